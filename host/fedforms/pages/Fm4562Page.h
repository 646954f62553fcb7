#pragma once
// The entry page of a Form 4562 the preparer fills in by hand: the return's
// own forms and those of the 990-T's Schedule A activities, which the
// returns keep in their own files. The page reads like the IRS form: Part I
// (the return's Section 179 entries, the same on each of its forms), Parts
// II to IV of the form shown, its listed property with the vehicles' use and
// the employer's answers (Part V) and its amortization (Part VI); the lists
// are entered in grid dialogs. Which
// form it shows is the one Tdm4562::SetupInput4562 prepared last, so the
// place the page is opened from decides it.

#include "host/fedforms/pages/FedGridColumns.h"
#include "host/runtime/forms/PageForm.h"

#include <QString>
#include <QStringView>

class QLabel;
class TCalcSchedule;
class TSEdit;

// The check before a return prints: with line 11 blank and a Section 179
// deduction beyond the return's income (Tdm4562::Sec179BeyondIncomeWarning,
// `incomeAfterSec179` the return's taxable income as figured), the preparer
// is told and asked whether to print on. True when the preparer stopped.
bool Sec179BeyondIncomeStopsPrinting(qint64 incomeAfterSec179);

class TFmFed4562 final : public TPageForm {
public:
    explicit TFmFed4562(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmFed4562"); }

    // The edit of a column of the form, or of a Part I entry: "ed" + the
    // name ("edGDS5YrDeprec", "edBrdgOvrSec179Cost").
    static QString ControlName(QStringView column);
    // The figures the page computes for its form: "edLine1" .. "edLine13"
    // (Part I), "edLine21", "edLine22", "edLine26" to "edLine28", "edLine30"
    // (line 30 over the vehicles), "edLine14Elect" (the classes elected out
    // of the special allowance), "edLine42",
    // "edLine44".
    static QString FigureName(QStringView line);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // The grid dialogs of the form's lists: listed property used more than
    // 50 % (line 26) or not (line 27), and the amortization of line 42.
    void OpenListed(bool moreThan50);
    void OpenAmortization();
    // The vehicles of Section B, lines 30 to 36.
    void OpenVehicles();
    // The classes of property the form elects out of the special allowance.
    void OpenBonusElections();

private:
    // The entries follow the table of the activity the page shows.
    void BindToShownForm();
    void LineUpMacrsHeadings();
    void ShowFigures();
    void ShowFigure(QStringView line, const QString& amount);
    void OpenList(QStringView list, const QString& caption, const QString& dialogClass, QStringView line);
    TCalcSchedule* ShownList(QStringView list) const;

    QLabel* lbForm = nullptr;
};

// The grid dialogs of a form's listed property and of its amortization.
class TFmDg4562Listed : public TFedCheckedGridDlg {
public:
    explicit TFmDg4562Listed(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmDg4562Listed"); }
    void FormShow() override;

protected:
    void CheckRow(int row) const override;
};

class TFmDg4562Amort : public TFedCheckedGridDlg {
public:
    explicit TFmDg4562Amort(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmDg4562Amort"); }
    void FormShow() override;

protected:
    void CheckRow(int row) const override;
};

// The grid dialog of Section B: a line per vehicle.
class TFmDg4562Vehicles : public TFedCheckedGridDlg {
public:
    explicit TFmDg4562Vehicles(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmDg4562Vehicles"); }
    void FormShow() override;

protected:
    void CheckRow(int row) const override;
};

// The grid dialog of the classes of property elected out of the special
// allowance, one a line.
class TFmDg4562BonusElect : public TFedCheckedGridDlg {
public:
    explicit TFmDg4562BonusElect(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmDg4562BonusElect"); }
    void FormShow() override;

protected:
    void CheckRow(int) const override {}
};

void Register4562Page();
void UnRegister4562Page();
