#pragma once
// "Common Elections": the elections a return makes by a statement attached
// to it, kept in the federal data module's "USERELECTIONS$" and printed and
// e-filed as those statements. Each is a box with the words the statement
// says; the section 179(f) election names the property it covers, the
// small taxpayers' safe harbor the buildings it is applied to (kept, though
// not printed, while the box is cleared). OK keeps the entries, Cancel
// puts back what the return held.

#include "host/runtime/forms/Dialogs.h"

class QPushButton;
class TQoCheckBox;
class TSEdit;

class TFmDgUsrElec final : public TQoDialog {
public:
    explicit TFmDgUsrElec(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmDgUsrElec"); }

    // Raises Exception when the federal forms are not loaded.
    void QoDialogCreate() override;
    // OK is refused, with a message naming the field, for a section 179(f)
    // election that does not say what property it covers, or a small
    // taxpayers' safe harbor election that does not describe its buildings.
    void QoDialogCloseQuery(bool& canClose) override;

    TQoCheckBox* cbDeMinimis = nullptr;
    TQoCheckBox* cb179f = nullptr;
    TSEdit* ed179fProperty = nullptr;
    TQoCheckBox* cbSmallTaxpayer = nullptr;
    TSEdit* edSmallTaxpayerBuildings = nullptr;
    TQoCheckBox* cbCapRepairs = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

private:
    void ShowState();
};

void RegisterUsrElecDialog();
void UnRegisterUsrElecDialog();
