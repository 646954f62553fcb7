#pragma once
// The grid dialogs of the Schedule M-3 lists, registered with the host by
// class name: the lists of entities with one net amount (Part I), and the
// lists of items with the form's columns (a) to (d), or some of them (Parts
// II and III). The corporation's M-3 pages open them over the federal
// module's lists and over the return's own lists of the same shape.

#include "host/fedforms/pages/FedGridColumns.h"

#include <vector>

class TFmDgSchM3List : public TFedCheckedGridDlg {
public:
    TFmDgSchM3List(QString className, std::vector<TFedGridColumn> columns, QWidget* parent = nullptr);
    void FormShow() override;

    // The class names the dialogs are registered under.
    static QStringList ClassNames();

protected:
    // An amount that is no number is refused naming its column and line.
    void CheckRow(int row) const override;

private:
    std::vector<TFedGridColumn> FColumns;
};

void RegisterSchM3Dialogs();
void UnRegisterSchM3Dialogs();
