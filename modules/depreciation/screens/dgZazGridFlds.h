#pragma once
// The grid fields dialog: which columns the asset grid shows and how wide
// some of them are, kept in the preparer's settings as the grid field list.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

#include <vector>

class QCheckBox;
class QLineEdit;

class TFmDgZazGridFlds final : public TQoDialog {
public:
    explicit TFmDgZazGridFlds(QWidget* parent = nullptr);

    struct TBox {
        QCheckBox* Box;
        QString Token;
        QLineEdit* Width;  // none: the column's width is fixed
        QString DefaultWidth;
    };
    // In component order: the list is built and read in it.
    const std::vector<TBox>& Boxes() const { return FBoxes; }
    QCheckBox* Box(const QString& token) const;
    QLineEdit* WidthEdit(const QString& token) const;
    QLineEdit* SEdit17 = nullptr;  // the description's width

    void SetFields(const QString& active, const QString& inactive);
    QString GetFields(bool active) const;
    void bbDefaultsClick();

    void QoDialogShow() override;
    void QoDialogClose() override;

private:
    void EnableEdit(const TBox& box, bool on);
    std::vector<TBox> FBoxes;
};
