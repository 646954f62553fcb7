#include "modules/writers/AllWritersFill_fixture.h"

#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/core/DmCCalc.h"

using namespace Qt::StringLiterals;

namespace allwriters {

namespace {

QString Pick(std::initializer_list<const char16_t*> choices, int at)
{
    return QString::fromUtf16(choices.begin()[at % int(choices.size())]);
}

void Set(TCalcElement* e, const QString& text)
{
    if (e)
        e->SetText(text);
}

// The explanations the preparer writes for a line, added to the notes of
// the federal module: the 1120-X's
// explanation of a changed line, the restated income statements of
// Schedule M-3, Form 6765's capitalized expenses and Form 8827's
// computation.
void FillNotes(const TFill& fill, int year)
{
    TCalcSchedule* notes = DmFed ? DmFed->soNotes : nullptr;
    if (!notes)
        return;
    struct TKept {
        const char16_t *Key, *Group, *Description, *Line;
    };
    const TKept kept[] = {
        {u"1120X-1", u"1120X", u"Line 1", u"1"},
        {u"SchM3CurrRestate", u"SchM3CurrRestate", u"Restated income statement", u""},
        {u"SchM3PriorRestate", u"SchM3PriorRestate", u"Restated income statement", u""},
        {u"6765-1", u"6765", u"Supplies capitalized", u"48"},
        {u"F8827Computation", u"F8827Computation", u"Minimum tax credit", u""},
    };
    for (const TKept& k : kept)
        AddNote(notes, {.Group = QString::fromUtf16(k.Group),
                        .Key = QString::fromUtf16(k.Key),
                        .Description = QString::fromUtf16(k.Description),
                        .Explanation = u"Changed as the books of %1 show"_s.arg(year),
                        .Line = QString::fromUtf16(k.Line),
                        .Before = fill.Plain == u"Y"_s || fill.Plain == u"N"_s ? u"1250"_s : fill.Plain});
}

// Schedule M-3 as a filer of it answers Part I: filed by choice below the
// assets that require it, Parts II and III reported (not on Schedule M-1)
// by the fill of amounts, whose figures the parts' lines take; the income
// statement's questions each answered so that the next is asked, and its
// accounting standard changing with the fill and the year.
void FillM3(const TFill& fill, int year)
{
    TDmCClc& c = *DmCClc;
    const int way = FillWay(fill);
    if (way == 0) {
        Set(c.ceGenVoluntaryM3, u"Y"_s);
        Set(c.ceM31UseSchM1, u"N"_s);
    }
    Set(c.ceM31FileSEC10K, way == 1 ? u"Y"_s : u"N"_s);
    Set(c.ceM31AuditedIncome, (way + year) % 2 ? u"Y"_s : u"N"_s);
    Set(c.ceM31IncomeStatement, u"Y"_s);
    Set(c.ceM31IncomeRestated, u"Y"_s);
    Set(c.ceM31PriorRestated, u"Y"_s);
    Set(c.ceM31StmtIncAcctMeth, Pick({u"GAAP", u"IFRS", u"Statutory", u"Tax-basis", u"Other"}, way + year));
    Set(c.ceM31StmtIncAcctMethOther, u"Cash receipts"_s);
    // Parts II and III and Form 8916-A's parts hold a row per column of the
    // form, (a) to (d), as the module makes them.
    std::vector<TCalcSchedule*> parts = {c.soM3Part2, c.soM3Part3};
    if (DmSchM3)
        parts.insert(parts.end(), {DmSchM3->so8916ACOG, DmSchM3->so8916AIntInc, DmSchM3->so8916AIntExp});
    // Every column of them is an amount, whatever its name says.
    for (TCalcSchedule* part : parts)
        if (part) {
            TDmSchM3::CreateScheduleRecords({part});
            for (int row = 0; row < part->RowCount(); ++row)
                for (int column = 0; column < part->Def().Count(); ++column)
                    part->GetSchItem(row, column)->SetText(fill.Plain);
        }
}

// Schedule O of a member of a controlled group: its kind of group, the
// part of the year it was a member, its consent to an apportionment plan
// or, consenting to none, the plan's status, and (adopting or amending a
// plan) the statute of limitations, each changing with the fill and the
// year; the filer is a row of the members' list, by its name, and each
// member's year ends as the list takes it (yy/mm).
void FillSchO(const TFill& fill, int year)
{
    TDm1120SchO* o = DmSchO();
    if (!o)
        return;
    const int way = FillWay(fill);
    const QString yearEnd = u"12/31/%1"_s.arg(year);
    Set(DmCClc->cePg3JCtrlGrp, way == 2 ? u"N"_s : u"Y"_s);
    Set(o->ceSchOGroupType, Pick({u"Parent", u"Brother", u"Combined", u"Life"}, way + year));
    const bool partYear = (way + year) % 2;
    Set(o->ceSchOCalenderYear, partYear ? u"N"_s : u"Y"_s);
    Set(o->ceSchOYearStart, partYear ? u"07/01/%1"_s.arg(year) : QString());
    Set(o->ceSchOYearEnd, partYear ? yearEnd : QString());
    const int consent = (way + year) % 5;
    Set(o->ceSchOConsent, Pick({u"Adopt", u"Amend", u"Terminate", u"Redo", u""}, consent));
    Set(o->ceSchOAppPlanEnd, consent == 2 || consent == 4 ? QString() : yearEnd);
    Set(o->ceSchOVoluntary, consent == 2 || consent == 3 ? (year % 2 ? u"V"_s : u"I"_s) : QString());
    Set(o->ceSchOAppPlan, consent == 4 ? (year % 2 ? u"Exists"_s : u"None"_s) : QString());
    Set(o->ceSchOAppAdoptedDate, consent == 4 && year % 2 ? u"12/31/%1"_s.arg(year - 3) : QString());
    const bool adopting = consent < 2;
    Set(o->ceSchOOneYearRemaining, adopting ? u"Y"_s : u"N"_s);
    Set(o->ceSchOExtendSOL, adopting ? (year % 2 ? u"N"_s : u"Y"_s) : QString());
    Set(o->ceSchOStatuteDate, adopting && year % 2 ? u"04/15/%1"_s.arg(year + 1) : QString());
    if (TCalcSchedule* members = o->soSchOother) {
        for (int row = 0; row < members->RowCount(); ++row)
            members->GetSchItem(row, u"YearEnd")->SetText(u"%1/12"_s.arg(year % 100, 2, 10, QChar(u'0')));
        if (members->RowCount() > 0)
            members->GetSchItem(0, u"Name")->SetText(DmCClc->cePg1Name->Text());
    }
}

}  // namespace

// The corporation's choices of a list and its records of a kind, which no
// column's value says, as a preparer leaves them.
void FillCorp(const TFill& fill, int year)
{
    if (!DmCClc)
        return;
    TDmCClc& c = *DmCClc;
    const int way = FillWay(fill);
    // Page 1's boxes of a changed name and address (their names would
    // take the fill's text).
    Set(c.cePg1NameChange, way == 2 ? u"N"_s : u"Y"_s);
    Set(c.cePg1AddrChange, way == 2 ? u"N"_s : u"Y"_s);
    Set(c.ceXAddrChange, way % 2 ? u"Y"_s : u"N"_s);
    // The former address abroad where the addresses are ("OC" for the
    // state, as the page takes it).
    if (way == 3)
        Set(c.ceXOldState, u"OC"_s);
    // The 1120-X's box asking for the telephone, whose name reads as a
    // number to the fill.
    Set(c.ceXPrintPhone, (way + year) % 2 ? u"Y"_s : u"N"_s);
    Set(c.ceXIRSCenter, Pick({u"Cincinnati", u"Kansas City", u"Ogden", u"Philadelphia", u"efile"}, way + year));
    // The fill of noes goes as a superseded return (the runs' choice),
    // which amends nothing: no figure of the original return is given.
    if (way == 2)
        for (TCalcElement* reported : {c.ceXTotIncRep, c.ceXTotDedRep, c.ceXTaxRep, c.ceXPriorYrRep, c.ceXEstTaxRep,
                                       c.ceXRefundRep, c.ceX7004Rep, c.ceXInvCoRep, c.ceXFuelCredRep, c.ceXTaxPaid,
                                       c.ceXoverpay})
            Set(reported, QString());
    // Schedule K's method of accounting, by its first letter; the parent
    // of an affiliated group whose EIN was applied for; Schedule G's
    // individual owners, one by a social security number, one without a
    // number.
    Set(c.cePg3AcctMethod, Pick({u"Accrual", u"Cash", u"Other"}, way + year));
    Set(c.cePg3AffGrp, u"Y"_s);
    Set(c.cePg3ParentCorp, u"Harbor Holdings"_s);
    if (way == 3)
        Set(c.cePg3ParentFEIN, u"APPLD FOR"_s);
    Set(c.cePg3KIndOwnsMe, u"Y"_s);
    if (c.soIndOwnsMe && c.soIndOwnsMe->RowCount() > 1) {
        c.soIndOwnsMe->GetSchItem(0, u"EIN")->SetText(u"123-45-6789"_s);
        c.soIndOwnsMe->GetSchItem(1, u"EIN")->SetText(QString());
    }
    // A personal holding company's Schedule PH with its statements' figures.
    Set(c.cePg1HoldingCo, way == 2 ? u"N"_s : u"Y"_s);
    // Noncash contributions of $500 or less each, listed in a statement
    // where no Form 8283 is filed.
    if (way == 0 || way == 3) {
        Set(c.cePg18283, QString());
        Set(c.cePg1NoncashSmall, u"Y"_s);
    }
    // An overpayment, part of it credited to the next year's estimated
    // tax, where the fills of amounts owe a balance.
    if (way == 3) {
        Set(c.cePg1TaxDue, QString());
        Set(c.cePg1Overpayment, u"2500"_s);
        Set(c.cePg1Credited, u"1250"_s);
        Set(c.cePg1Refund, u"1250"_s);
    }
    // A PDF the preparer attaches to the 1120, below the rows the fill
    // gave every column.
    if (TCalcSchedule* pdfs = DmFed ? DmFed->soPDFFiles : nullptr; pdfs && (way == 0 || way == 3)) {
        while (pdfs->RowCount() < 3)
            pdfs->AddRow();
        pdfs->GetSchItem(2, u"Prog")->SetText(u"1120"_s);
        pdfs->GetSchItem(2, u"Description")->SetText(u"Board resolution"_s);
        pdfs->GetSchItem(2, u"FileName")->SetText(u"resolution.pdf"_s);
    }
    FillNotes(fill, year);
    FillM3(fill, year);
    FillSchO(fill, year);
}

}  // namespace allwriters
