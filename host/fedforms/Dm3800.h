#pragma once
// Form 3800 with the credits it gathers (Forms 5884-A, 8844, 8845, 8881,
// 8882, 8994, and Form 8936's credit). The credits are entered on their forms; the allowed credit
// is the credits available limited by the net income tax less the greater
// of the tentative minimum tax and 25 % of the net regular tax above 25,000.

#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/DataModule.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QObject;
class TCalcSchedule;
class TEmbeddedSchHeader;

// A line of Form 3800's Part III (2023 on): its number and the form whose
// credit it carries.
struct T3800Line {
    QString Line;  // "1a", "1zz", "3", "4b"
    QString Form;  // "Form 3468, Part II"
};

class TDm3800 final : public TControlledDataModule {
public:
    TDm3800();
    ~TDm3800() override;
    TCalcNul* hb3800 = nullptr;
    TSimpleHeader* io3800 = nullptr;
    TSimpleHeader* io3800Sch = nullptr;
    TSimpleHeader* io8844 = nullptr;
    TSimpleHeader* io8845 = nullptr;
    TSimpleHeader* io8994 = nullptr;
    TSimpleHeader* io8994Sch = nullptr;  // "FORM8994SCH$", kept as read
    TSimpleHeader* io5884A = nullptr;    // "FORM5884A$"
    TSimpleHeader* io8881 = nullptr;     // "FORM8881$"
    TSimpleHeader* io8882 = nullptr;     // "FORM8882$"
    // "FORM3800LINES$": the credits behind Part III's lines, one row each
    // (a pass-through entity's share, a credit bought or elected paid).
    // Columns as the form's: "Line" (the Part III line), "RegNum" (b)
    // elective payment or transfer registration number, "EIN" (c)
    // pass-through or transferor credit entity EIN, "Credit" (e) credits not
    // subject to the passive activity limits, "Transfer" (f) credit transfer
    // election amount, "GrossEPE" (h) gross elective payment election amount.
    TEmbeddedSchHeader* io3800Lines = nullptr;
    TCalcSchedule* so3800Lines = nullptr;
    // Entered ("FORM3800$" positions 1-4; "FORM8844$", "FORM8845$",
    // "FORM5884A$", "FORM8881$", "FORM8882$", "FORM8994$" position 1):
    TCalcElement* ce3800OtherCredits = nullptr;   // other current-year general business credits
    TCalcElement* ce3800Carryforward = nullptr;   // credits carried forward from earlier years
    TCalcElement* ce3800TentMinTax = nullptr;     // line 15: tentative minimum tax
    TCalcElement* ce3800ElectivePayEntered = nullptr;  // Part III: elective payment (return years from 2023)
    TCalcElement* ce8844CreditEntered = nullptr;  // Form 8844: empowerment zone employment credit
    TCalcElement* ce8845CreditEntered = nullptr;  // Form 8845: Indian employment credit
    TCalcElement* ce5884ACreditEntered = nullptr; // Form 5884-A: employee retention credit of disaster areas
    TCalcElement* ce8881CreditEntered = nullptr;  // Form 8881: small employer pension plan credits
    TCalcElement* ce8882CreditEntered = nullptr;  // Form 8882: employer-provided child care credit
    // Form 8994, employer credit for paid family and medical leave: line 1,
    // the credit figured for wages paid (position 1 of a file that kept the
    // credit alone, which reads as line 1), then ("FORM8994$" positions 2-6)
    // the answers A to D and line 2, the credit from partnerships and S
    // corporations; line 3 is the credit (ce8994Credit).
    TCalcElement* ce8994CreditEntered = nullptr;
    TCalcElement* ce8994PolicyTwoWeeks = nullptr;
    TCalcElement* ce8994PolicyHalfWages = nullptr;
    TCalcElement* ce8994LeavePaid = nullptr;
    TCalcElement* ce8994NonInterference = nullptr;
    TCalcElement* ce8994PassThrough = nullptr;
    // Handed over by the return:
    TCalcElement* ce3800RegTax = nullptr;
    TCalcElement* ce3800AltMin = nullptr;
    TCalcElement* ce3800ForTaxCred = nullptr;
    TCalcElement* ce3800Input1 = nullptr;        // emptied by the return
    TCalcElement* ce3800InvestCredit = nullptr;  // Form 3468's credit
    // The return's other credits that come off the regular tax before this
    // one (a corporation's Form 8834 credit); empty for a return without them.
    TCalcElement* ce3800NonBusCredits = nullptr;
    // The credits of the forms the return figures itself (Forms 5884,
    // 8826, 8846, 8941 and the like for a corporation); emptied before each
    // calculation, so only the return whose routine gives them has them.
    TCalcElement* ce3800ReturnCredits = nullptr;
    // Calculated:
    TCalcElement* ce8844Credit = nullptr;
    TCalcElement* ce8845Credit = nullptr;
    TCalcElement* ce5884ACredit = nullptr;
    TCalcElement* ce8881Credit = nullptr;
    TCalcElement* ce8882Credit = nullptr;
    TCalcElement* ce8994Credit = nullptr;
    TCalcElement* ce3800VehicleCredit = nullptr;   // Form 8936's credit, read when the 3800 calculates
    TCalcElement* ce3800ResearchCredit = nullptr;  // Form 6765's credit, read when the 3800 calculates
    TCalcElement* ce3800Available = nullptr;       // the credits available
    TCalcElement* ce3800Limit = nullptr;           // line 17: the limit on the credit
    TCalcElement* ce3800Allowed = nullptr;         // the allowed general business credit
    TCalcElement* ce3800ElectivePay = nullptr;     // the elective payment the return takes
    TCalcElement* ce3800LineDetail = nullptr;      // the credits of the line detail rows, column (g)

    // Form 8994's lines A to D, 1 and 2 in the order of the form.
    static const std::vector<TFormLine>& Lines8994();

    // Part III's lines 1a to 1zz, 3 and 4a to 4z, in the order of the form.
    static const std::vector<T3800Line>& Part3Lines();
    // A line detail row names a line of Part III.
    static bool IsPart3Line(const QString& line);
    // A line of Part III the year's form reserves, every column shaded
    // (2023: 1q, 1z and 1gg; from 2024: 1r and 1z): the IRS reads nothing
    // there, so a row naming it takes no credit and goes on no line.
    static bool IsReservedLine(const QString& line, int year);
    // The credit of the line detail rows of one line ("1zz"): columns (e)
    // and (f), the credit the line takes; rows naming no line of Part III
    // are left out.
    TFigure LineDetailCredit(const QString& line) const;
    // The line detail rows whose line is not one of Part III: each message
    // names the row and what it holds; the row is kept and left out of the
    // figures.
    QStringList LineDetailProblems() const;

    // Recomputes what the credit forms hold (Forms 5884-A, 8844, 8845, 8881, 8882, 8994).
    void CalculateAllSchedules(QObject* sender);
    void Calc5884A();
    void Calc8844();
    // The Indian employment credit ended with the tax years of 2021: Form
    // 8845 is a return's through return year 2022. A later return keeps an
    // entry on it but takes no credit from it and files no form.
    static bool Form8845Files(int returnYear) { return returnYear <= 2022; }
    // The credit of the return year DmFed holds.
    void Calc8845();
    void Calc3800(const std::function<void()>& getReturnValues);
    // False when a form that transfers its credit to Form 3800 holds one but
    // Form 3800 is not generated (`generated`: the return carries it): the
    // credit, or its carryforward, would go unreported.
    bool CreditsGenerate3800(bool generated) const;
    void CalcElectivePayment(int returnYear);
    void Rollover();
};

extern TDm3800* Dm3800;
