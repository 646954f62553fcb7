#pragma once
// The general information of Form 990-T: the exempt section, the kind of
// organization (which decides whether it is taxed as a corporation or a
// trust), the change and amended-return boxes with the amended return's
// explanations, the refund-only filing, the affiliated group and who keeps
// the books. A change of the taxation rebuilds the forms menu and makes the
// Schedule D page be built anew for the new kind.

#include "host/runtime/forms/PageForm.h"

#include <QString>

class QAbstractButton;
class QLabel;
class TQoCheckBox;
class TQoComboBox;
class TSEdit;
class TSpeedButtonHelper;

class TFm990TGen_20 final : public TPageForm {
public:
    explicit TFm990TGen_20(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;
    void DoDeactivate() override;

    // The amended mark: bold while amended-return explanations exist.
    void cbAmendedClick();
    void sbAmendedClick();
    void sbForeignClick();
    void ShowForeignCountry(bool foreign);
    // The notes group the amended-return explanations are kept under.
    static const QString AmendedGroup;

    QLabel* lbYear = nullptr;
    TQoComboBox* cmOrgType = nullptr;
    TQoComboBox* cmState = nullptr;
    TQoCheckBox* cbAmended = nullptr;
    TQoCheckBox* cb3800 = nullptr;
    QAbstractButton* sbAmended = nullptr;
    QAbstractButton* sbForeign = nullptr;
    TSEdit* edZip = nullptr;

private:
    void StateChanged();
    QString OldTaxedAs;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
