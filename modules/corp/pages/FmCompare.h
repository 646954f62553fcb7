#pragma once
// The compare-years page: the main Form 1120 figures of the return year
// beside those of the three years before it, which the preparer types into
// the client's compare-years history; and the options of how the comparison
// reports print, the preparer's defaults and this client's choice.

#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageForm.h"

#include <QPointer>

class QAbstractButton;
class QLabel;
class TCalcRow;
class TQoCheckBox;
class TSpeedButtonHelper;

class TfmCompare final : public TPageForm {
public:
    explicit TfmCompare(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    // Opens the printing options.
    void sbExmpIntClick();

    QLabel* lbYear = nullptr;
    QLabel* GenLabel37 = nullptr;
    QLabel* GenLabel1 = nullptr;
    QLabel* GenLabel2 = nullptr;
    QLabel* GenLabel36 = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

private:
    // Binds the three prior-year columns to the history's rows of those
    // years, adding a row for a year the history lacks.
    void AttachCalcElements();
    // The prior-year cells let go of the history's rows.
    void DetachCalcElements();
};

// The comparison reports' printing options. The preparer's defaults live in
// the preparers' settings file, section "C1120" of the preparer's own
// settings, where the return reads them when a client opens; this client's
// choice lives in its compare-years history.
class TFmDgCompareOpt final : public TQoDialog {
public:
    explicit TFmDgCompareOpt(QWidget* parent = nullptr);

    void QoDialogCreate() override;
    void QoDialogClose() override;

    TQoCheckBox* cb4 = nullptr;
    TQoCheckBox* cb2 = nullptr;
    TQoCheckBox* cbSuppress = nullptr;
    TQoCheckBox* QoCheckBox3 = nullptr;
    TQoCheckBox* QoCheckBox4 = nullptr;

private:
    void cb4Click(TQoCheckBox* box);
    void cbSuppressClick();
};
