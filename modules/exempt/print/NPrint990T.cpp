// The print events of Form 990-T pages 1 and 2. Slots are shared by every
// page, so each event starts from empty slots.
#include "modules/exempt/print/NPrint990T.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/NSuppSchs990T.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

using namespace Qt::StringLiterals;
using namespace PrintSlots;

namespace T990Print {

namespace {

// Returns the 990-T data module and throws when there is none, so a page printed without it stops
// with a message instead of reading a null module.
TDm990T& T()
{
    if (!Dm990T)
        throw Exception(u"Form 990-T printed without its data module"_s);
    return *Dm990T;
}

// Returns the return's own data module, which supplies the address, the fiscal-year start and the
// signature block. It throws the same way when that module is absent.
TDmNClc& N()
{
    if (!DmNClc)
        throw Exception(u"Form 990-T printed without the return's data module"_s);
    return *DmNClc;
}

// Whom the return is filed for, which decides the lines that print.
struct TFiling {
    // ProxyOnly comes from the proxy-tax-only box. EitherOnly is true for proxy-only or
    // other-tax-only, so ProxyOnly always implies EitherOnly. RefundOnly comes from ClaimARefund.
    bool ProxyOnly, EitherOnly, RefundOnly;
    static TFiling Of(const TDm990T& t)
    {
        const bool proxy = t.ceGenTProxyTaxOnly->AsBoolean();
        return {proxy, proxy || t.ceGenTOthTaxOnly->AsBoolean(), t.ClaimARefund()};
    }
};

// The federal Schedule D module's choice of the trust's tax worksheet ("D":
// the Schedule D worksheet figured the tax).
void PutIf(bool condition, int n, const ICalcElement* element)
{
    // Puts the element into slot n only when the condition holds. Because every event clears the
    // slots first, a false condition leaves the box empty.
    if (condition)
        Put(n, element);
}

// The organization's address under its name: empty lines close up.
void AddressLines()
{
    const TDmNClc& n = N();
    const bool foreign = n.ceGenState->Text() == u"OC";
    const QString cityLine = foreign ? cpz(n.ceGenCity->Text(), n.ceGenForeignProvince->Text(),
                                           n.ceGenForeignZip->Text())
                                     : n.GetCityLine();
    // The lines start at slot 38 and blank ones close up. With no second name line, the address
    // goes in 38, the city line in 39, and 40 stays empty. The country goes in 41 only for a state
    // of "OC".
    int slot = 38;
    for (const QString& line : {n.ceGenName2->Text(), n.ceGenAddr->Text(), cityLine})
        if (!IsBlank(line))
            Put(slot++, line.trimmed());
    if (foreign)
        Put(41, u"Ctry: "_s + CountryCodeToName(n.ceGenForeignCountry->Text()));
}

// "501(c)(7)": "c" in slot 1, "7" in slot 2 (only a whole number).
void ExemptSection(const QString& section)
{
    // Text without "501" prints nothing in either slot.
    if (!section.contains(u"501"_s))
        return;
    // The first parenthesised text goes to slot 1. For "501(c)(7)", open is 3 and close is 5, so
    // mid(4, 1) gives "c".
    const qsizetype open = section.indexOf(u'(');
    const qsizetype close = open < 0 ? -1 : section.indexOf(u')', open);
    if (open >= 0 && close > open)
        Put(1, section.mid(open + 1, close - open - 1));
    // The last parenthesised text goes to slot 2 only when it parses as an integer. "501(c)(7)"
    // gives "7". For "501(c)", the last pair is also the first, and "c" fails toInt, so slot 2
    // stays empty.
    const qsizetype lastOpen = section.lastIndexOf(u'(');
    const qsizetype lastClose = section.lastIndexOf(u')');
    if (lastOpen >= 0 && lastClose > lastOpen) {
        const QString number = section.mid(lastOpen + 1, lastClose - lastOpen - 1);
        bool whole = false;
        number.toInt(&whole);
        if (whole)
            Put(2, number);
    }
}

// A refund-only return prints its total tax and no credits.
void PutPartIII(const TDm990T& t, const TFiling& f, const TPartIIISlots& s)
{
    Put(s.DeferredBox, t.ceTInclDeferred);
    // The deferred amount is written only when the box just put reads true.
    if (Slot(s.DeferredBox)->AsBoolean())
        Put(s.Deferred, t.ceTDeferredTax);
    Put(s.Total, t.ceT2TotTax);
    // A refund-only return stops here, after the total tax.
    if (f.RefundOnly)
        return;
    const TCalcElement* const credits[] = {t.ce990TFrgnTaxCred, t.ceT2OthCred, t.ceT2BusCred,
                                           t.ceT2PriorMinTax, t.ceT2TotCred, t.ceT2TaxAfterCred};
    // Pairs each slot of s.Credits with the element at the same position in credits.
    for (size_t i = 0; i < s.Credits.size(); ++i)
        Put(s.Credits[i], credits[i]);
    Put(s.Net965, t.ceT2965TaxLiab);
}

}  // namespace

QList<TCarryover> CarryoversByActivity()
{
    // Each non-empty line of the activity text is split on tabs into a trimmed code and amount, so
    // "A1\t500" gives {"A1", "500"}. A line without a tab yields an empty amount.
    QList<TCarryover> carryovers;
    for (const QString& line : T().GetSiloedLossCOByActivity().split(u'\n', Qt::SkipEmptyParts))
        carryovers.append({line.section(u'\t', 0, 0).trimmed(), line.section(u'\t', 1, 1).trimmed()});
    return carryovers;
}

void PrintT1Print(TQoformInfo*)
{
    TDm990T& t = T();
    Common().ClearPrintElements();
    const TFiling f = TFiling::Of(t);
    const int year = t.ReturnYear();
    AddressLines();
    N().PrintFYBeginYear();
    ExemptSection(t.ceGenTExmptSec->Text());

    // The organization's detail lines print only on a full return, one that is neither
    // proxy/other-tax-only nor refund-only.
    const bool lines = !f.EitherOnly && !f.RefundOnly;
    if (lines) {
        // Slot 18 gets the count of rows in so990TSchA, written as a number.
        Put(18, QString::number(t.so990TSchA->RowCount()));
        Put(20, t.ceGenTAffil);
        // The parent's name and EIN print only under a ticked affiliation box.
        if (t.ceGenTAffil->AsBoolean()) {
            Put(21, t.ceGenTParent);
            Put(19, u"EIN of parent corp: "_s + t.ceGenTParentEIN->Text());
        }
    }
    PutIf(!f.EitherOnly, 22, t.ceT1AllUnrelated);
    for (const auto& [slot, element] : {std::pair{23, t.ceT1Contrib}, {24, t.ceT2BeforeNOL}, {25, t.ceT1NOL},
                                        {26, t.ceT1BeforeSpec}, {27, t.ceT1SpecDed}, {28, t.ceTSec199A},
                                        {29, t.ceTTotalDeduc}})
        PutIf(lines, slot, element);
    PutIf(!f.EitherOnly, 30, t.ceT1UBTI);

    // On a proxy-only return, only the proxy tax (11) and the subtotal (13) print among these
    // lines.
    if (!f.RefundOnly) {
        PutIf(!f.ProxyOnly, 7, t.ceT2CorpTax);
        // The two worksheet boxes apply only when the return is not taxed as "Corp". Exactly one
        // of them is ticked: 9 when the Schedule D worksheet figured the tax, otherwise 8.
        if (!f.ProxyOnly && t.ceGenTaxedAs->Text() != u"Corp") {
            const bool schD = t.TrustTaxFromSchDWorksheet();
            PutFlag(9, schD);
            PutFlag(8, !schD);
        }
        PutIf(!f.ProxyOnly, 10, t.ceT2TrustTax);
        Put(11, t.cePrxTax);
        PutIf(!f.ProxyOnly, 14, t.ceTOtherTaxes);
        PutIf(!f.ProxyOnly, 12, t.ce990TAltMin);
        PutIf(!f.ProxyOnly, 17, t.ceT2NonCompFacil);
        Put(13, t.ceT2SubTot);
    }

    // The 2023 page 1 carries the credits and other taxes.
    if (year > 2022) {
        // From 2023, Part III uses page 1's slots. PrintT2Print handles it on page 2 for earlier
        // years, so each year prints it once.
        PutPartIII(t, f, PartIIIOnPage1);
        if (!f.RefundOnly)
            for (const auto& [slot, element] : {std::pair{48, t.ceT24255}, {49, t.ceT28611}, {50, t.ceT28697},
                                                {51, t.ceT28866}, {52, t.ceT2OthTaxes}, {53, t.ceT2TotOthTaxes}})
                Put(slot, element);
    }
}

void PrintT2Print(TQoformInfo*)
{
    TDm990T& t = T();
    Common().ClearPrintElements();
    const TFiling f = TFiling::Of(t);
    const int year = t.ReturnYear();
    if (year <= 2022)
        PutPartIII(t, f, PartIIIOnPage2);
    for (const auto& [slot, element] : {std::pair{30, t.ceT2PriorOverPayment}, {31, t.ceT2EstTax},
                                        {32, t.ceT28868Tax}, {33, t.ceT2ForeignWH}, {34, t.ceT2BackupWH},
                                        {63, t.ceT2SmallEmpHI}})
        Put(slot, element);

    // Before 2023, each credit has a check box three slots on: 57 to 60, 58 to 61 and 59 to 62.
    // The box is ticked when the credit's slot received any text.
    if (year < 2023) {
        const std::pair<int, TCalcElement*> checked[] = {{57, t.ceT22439}, {58, t.ceT24136}, {59, t.ceT2OtherCred}};
        for (const auto& [slot, element] : checked) {
            Put(slot, element);
            PutFlag(slot + 3, !Slot(slot)->Text().isEmpty());
        }
        Put(35, t.ceT2OtherCredTot);
    } else {
        // From 2023, slot 35 carries the 3800 payment instead of the other-credit total.
        Put(35, t.ceT23800Payment);
        Put(57, t.ceT22439);
        Put(58, t.ceT24136);
        Put(59, t.ceT2OtherCred);
    }
    Put(36, t.ceT2Payments);
    Put(40, t.ceT2OverPayment);
    // What is credited: never more than the overpayment, whatever was entered.
    Put(41, t.ceT2CreditedApplied);
    Put(42, t.ceT2Refund);

    if (!f.RefundOnly) {
        if (year <= 2022) {
            Put(28, t.ceT2TotOthTaxes);
            PutFlag(23, !t.ceT24255->Text().isEmpty());
            PutFlag(24, !t.ceT28611->Text().isEmpty());
            PutFlag(25, !t.ceT28697->Text().isEmpty());
            PutFlag(26, !t.ceT28866->Text().isEmpty());
            // This box ticks on a positive amount, whereas the boxes above tick on any text.
            PutFlag(27, t.ceT2OthTaxes->AsAmount() > 0);
        }
        PutFlag(37, !t.ceT2Penalty->Text().isEmpty());
        Put(38, t.ceT2Penalty);
        Put(39, t.ceT2TaxDue);
    }

    if (!f.EitherOnly && !f.RefundOnly) {
        Put(43, t.ceT2ForAcct);
        if (Slot(43)->AsBoolean())
            Put(44, t.ceT2ForCountry);
        Put(45, t.ceT2ForTrust);
        Put(46, t.ceT2Exempt);
        // From 2021 returns, carryovers print. When there are more than CarryoverLinesOnForm, slot
        // 71 says so and none are listed. Otherwise each takes two slots from 72 on: the first
        // fills 72 and 73, the second 74 and 75.
        if (year > 2020) {
            Put(70, t.ceNOLTotCarryover);
            const QList<TCarryover> carryovers = CarryoversByActivity();
            if (carryovers.size() > CarryoverLinesOnForm) {
                Put(71, u"Schedule attached"_s);
            } else {
                int slot = 72;
                for (const auto& [code, amount] : carryovers) {
                    Put(slot, code);
                    Put(slot + 1, amount);
                    slot += 2;
                }
            }
        }
        if (year <= 2022) {
            Put(66, t.ceTAcctMethChg);
            if (Slot(66)->AsBoolean()) {
                Put(67, t.ceTAcctMethDesc);
                // An "N" description sends the accounting-method note over slots 68 and 69, 70
                // characters wide. Any overflow prints "See Attached".
                if (Slot(67)->Text() == u"N"_s)
                    TProgramNote(DmFed ? DmFed->soNotes : nullptr, QString::fromUtf16(TSuppSch990T::AcctMethChgKey))
                        .PrintOnForm({Slot(68), Slot(69)}, 70, u"See Attached"_s);
            }
        }
    }
    // The signature block comes from the return's data module and lands in that module's signature
    // slots.
    N().FillInSignatureArea();
}

}  // namespace T990Print

// ---------------------------------------------------------------- the return's descriptors and print list

namespace {

// Under "990T", binds the two page descriptors' print events to the functions above. Its prepare
// step reports whether the supplemental schedules prepared more than zero pages.
const TSchedulePagesRegistrar Registered990T({
    u"990T"_s,
    [](TNDescriptors& f) {
        f.PrintT1->OnPrint = T990Print::PrintT1Print;
        f.PrintT2->OnPrint = T990Print::PrintT2Print;
    },
    [](TNDescriptors&, TfiList&, bool) { return TPrintSuppBase::PrintPrepare<TSuppSch990T>() > 0; },
});

// The worksheets register no descriptor hook, only a prepare step that reports whether any
// worksheet pages were prepared.
const TSchedulePagesRegistrar Registered990TWorksheets({
    u"990T worksheets"_s,
    {},
    [](TNDescriptors&, TfiList&, bool) { return TPrintSuppBase::PrintPrepare<TSuppSch990TWorksheets>() > 0; },
});

}  // namespace
