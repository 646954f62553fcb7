#include "modules/writers/AllWritersFill_fixture.h"

#include "host/fedforms/DmSchD.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/pages/FmDg990TGrids.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace allwriters {

namespace {

// The lines of an activity the preparer itemizes, by the line ID each
// itemized table is found by.
const char16_t* const kItemizedLines[] = {u"COG263a", u"COGCosts", u"Interest", u"OthInc", u"OthDeducs"};

// One Schedule A activity as its pages leave it: the inventory method
// picked, the lines itemized (the other deductions by each description
// the page offers and one typed), the activity's notes and the opening
// inventory's, a periodical consolidated and one not, and the second
// activity with a single exploited activity.
void FillActivity(TDm990T& t, int r, const TFill& fill, int year, int way)
{
    TCalcSchedule* a = t.so990TSchA;
    static const char16_t* const valuations[] = {u"Cost", u"LoCoM", u"Other"};
    SetCell(a, r, u"COGInvVal", QString::fromUtf16(valuations[(way + year + r) % 3]));
    // An amount, though its name ends as a date of sale does.
    SetCell(a, r, u"COGSold", fill.Plain);
    // With the fill of amounts the computed loss deduction is the one
    // carried by the activity's years, whose statement goes with it.
    if (way == 0)
        SetCell(a, r, u"NOLOvr", QString());

    if (TCalcSchedule* lines = t.Getso990TSchASimples(r)) {
        while (lines->RowCount() < int(std::size(kItemizedLines)))
            lines->AddRow();
        for (int k = 0; k < int(std::size(kItemizedLines)); ++k) {
            lines->GetSchItem(k, u"ID")->SetText(QString::fromUtf16(kItemizedLines[k]));
            FillTable(lines->GetEmbSch(k, 0), fill, year);
        }
    }
    if (TCalcSchedule* other = t.Getso990TSchASimple(r, u"OthDeducs"_s, false)) {
        const QStringList offered = TFmDg990TSchAOthDeducs::Descriptions();
        while (other->RowCount() < offered.size() + 1)
            other->AddRow();
        FillTable(other, fill, year);
        for (int n = 0; n < offered.size(); ++n)
            SetCell(other, n, u"Description", offered[n]);
    }

    TCalcSchedule* notes = t.Getso990TSchANotes(r);
    SetCell(notes, 0, kNoteGroup, u"990T Sch A"_s);
    SetCell(notes, 0, u"LineRef", u"Part 2"_s);
    SetCell(notes, 0, u"RegRef", u"Line 14"_s);
    SetCell(notes, 1, kNoteGroup, u"COG"_s);
    SetCell(notes, 1, kNoteKey, u"COGOpeningInven"_s);

    TCalcSchedule* adver = t.Getso990TSchAAdver(r);
    SetCell(adver, 0, u"Consol", u"Consol"_s);
    SetCell(adver, 1, u"Consol", QString());
    if (r == 1) {
        TCalcSchedule* exploit = t.Getso990TSchAExploit(r);
        SetCell(exploit, 1, u"Income", QString());
        SetCell(exploit, 1, u"Deducs", QString());
    }
}

}  // namespace

// The 990-T's answers that are choices of a list, which no value of the
// fill makes: the full return with the fills of amounts and addresses
// abroad, a refund claim with the others (the proxy tax alone with the
// noes), and the exempt section, the kind of organization and the form a
// refund is claimed on, each changing with the fill and the year so that
// every choice is made in some year that has it. With the fill of amounts
// the computed figures stand without their overrides (the loss deductions,
// the proxy tax), so that their statements go with the return.
void Fill990T(const TFill& fill, int year)
{
    if (!Dm990T)
        return;
    TDm990T& t = *Dm990T;
    const int way = FillWay(fill);
    static const char16_t* const sections[] = {u"501(c)(3)", u"501(a)", u"220(e)", u"408A",
                                               u"408(e)",    u"529(a)", u"529A",   u"530(a)"};
    static const char16_t* const kinds[] = {u"501(c) corporation",
                                            u"501(c) trust",
                                            u"401(a) trust",
                                            u"Applicable Reinsurance Entity",
                                            u"State college/university",
                                            u"6417(d)(1)(A) Applicable entity",
                                            u"Other trust"};
    static const char16_t* const refundForms[] = {u"8941", u"2439", u"3800"};
    t.ceGenTProxyTaxOnly->SetText(way == 2 ? u"Y"_s : u"N"_s);
    t.ceGenTOthTaxOnly->SetText(u"N"_s);
    t.ceGenTExmptSec->SetText(QString::fromUtf16(sections[(way + year) % 8]));
    t.ceGenTType->SetText(QString::fromUtf16(kinds[(6 * way + year) % 7]));
    t.ceGenTOtherType->SetText(way % 2 ? u"IRA"_s : u"Pension plan"_s);
    // A form named for a refund makes the return a claim of it alone.
    t.ceGenTRefundForm->SetText(way == 1 || way == 2 ? QString::fromUtf16(refundForms[(way + year) % 3]) : QString());
    // The boxes whose names read as a name and an address to the fill.
    t.ceGenTNameChg->SetText(way == 0 || way == 1 ? u"Y"_s : u"N"_s);
    t.ceGenTAddrChg->SetText(way == 0 || way == 2 ? u"Y"_s : u"N"_s);

    // Part IV's change of accounting method, described on a statement or
    // in a note of the part and line.
    t.ceTAcctMethChg->SetText(way == 0 ? u"Y"_s : u"N"_s);
    t.ceTAcctMethDesc->SetText(year % 2 ? u"N"_s : u"Y"_s);
    TCalcSchedule* notes = DmFed ? DmFed->soNotes : nullptr;
    if (way == 0)
        AddNote(notes,
                {.Key = u"TAcctMethChg"_s, .Explanation = u"Explained for TAcctMethChg"_s, .Line = u"990T, Part 4"_s});
    // An amended return's changes, line by line.
    if (way == 0 || way == 3)
        AddNote(notes, {.Group = u"AmendedChg"_s, .Key = u"AmendedChg1"_s, .Description = u"Part I"_s,
                        .Explanation = u"Explained for AmendedChg1"_s, .Line = u"Line 11"_s,
                        .Before = u"1000"_s, .After = u"1250"_s});
    // A trust's Schedule D line 18c: the unrealized appreciation of collectibles.
    if (way == 0 || way == 2)
        AddNote(notes, {.Key = u"ApprecOfCollec"_s, .Explanation = u"Explained for ApprecOfCollec"_s});
    // A PDF the preparer attaches to the 990-T.
    if (DmFed && way == 3) {
        SetCell(DmFed->soPDFFiles, 1, u"Prog", u"990T"_s);
        SetCell(DmFed->soPDFFiles, 1, u"FileName", u"/home/preparer/returns/Harbor Marine 990-T.pdf"_s);
    }

    if (way == 0) {
        t.ceT1NOLOvr->SetText(QString());
        t.ceT2ProxyTax->SetText(QString());
        t.cePrxRate->SetText(u"0.21"_s);
        // The trust's tax from the Schedule D worksheet in odd years, from
        // the rate schedule in the others.
        if (DmSchD)
            DmSchD->ce1041DTaxMethod->SetText(year % 2 ? u"D"_s : QString());
    }
    // The full return's subsidiary in a group with its parent, its account
    // abroad, in odd years; its books in the care of a person or a business.
    t.ceGenTAffil->SetText(year % 2 ? u"Y"_s : u"N"_s);
    t.ceT2ForAcct->SetText(year % 2 ? u"Y"_s : u"N"_s);
    t.ceT2ForCountry->SetText(u"CA"_s);
    t.ceGenTBooksTypeOfName->SetText((way + year) % 2 ? PERSON_NAME() : BUS_NAME());
    // The pooled losses spread over the activities in some years.
    t.ceNOLAllToSchA->SetText(way == 0 && year % 2 ? u"Y"_s : u"N"_s);

    for (int r = 0; r < t.so990TSchA->RowCount(); ++r)
        FillActivity(t, r, fill, year, way);
}


}  // namespace allwriters
