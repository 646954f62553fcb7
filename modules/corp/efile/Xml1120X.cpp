/*
 * Builds the amended-return XML document from the corporation calculation object and checks the
 * preparer's entries on the Form 1120-X page. GenXML writes these parts in order: the tax year end
 * and the optional phone, then the same-address code or the old name and address, then three
 * elements for each row of the eleven-row column table, then the payment totals, the overpayment
 * and credit election, and one explanation group per note of the 1120X notes group. CheckForErrors
 * walks the same column table plus three single entries and refuses any typed amount or old name
 * the helpers reject. It returns whether anything was refused. Both methods read the global
 * DmCClc, which must be set before either runs.
 */
#include "modules/corp/efile/Xml1120X.h"

#include "host/app/DmCommon.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/Notes.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/efile/Xml1120Stmts.h"
#include "modules/corp/module/CDescriptors.h"

using namespace Qt::StringLiterals;

namespace {

using X1120XElement = TCalcElement* TDmCClc::*;

// One line of the form in its three columns, the columns the preparer
// types with the page's edits ("" for a column the module figures).
struct X1120XLine {
    // Prefix of the three element names: "TotalIncome" yields TotalIncomeOriginallyRptAmt,
    // TotalIncomeNetChangeAmt and TotalIncomeCorrectAmt.
    const char16_t* Stem;
    const char16_t* Label;
    // Members of TDmCClc reached through c.*member; GenXML writes Reported as the originally
    // reported amount, Change as the net change and Correct as the correct amount, in that order.
    X1120XElement Reported, Change, Correct;
    const char16_t *ReportedEdit, *CorrectEdit;
};

// GenXML writes the rows in this order, and the expected leaf list in the tests follows it.
const X1120XLine kX1120XLines[] = {
    {u"TotalIncome", u"1", &TDmCClc::ceXTotIncClc, &TDmCClc::ceXTotIncChg, &TDmCClc::ceXTotIncRep, u"SEdit6", u"SEdit7"},
    {u"TotalDeduction", u"2", &TDmCClc::ceXTotDedClc, &TDmCClc::ceXTotDedChg, &TDmCClc::ceXTotDedRep, u"SEdit8",
     u"SEdit3"},
    {u"TaxableIncome", u"3", &TDmCClc::ceXTaxIncClc, &TDmCClc::ceXTaxIncChg, &TDmCClc::ceXTaxIncRep, u"", u""},
    {u"TotalTax", u"4", &TDmCClc::ceXTaxClc, &TDmCClc::ceXTaxChg, &TDmCClc::ceXTaxRep, u"SEdit10", u"SEdit5"},
    {u"PYOvpmtCr", u"5a", &TDmCClc::ceXPriorYrClc, &TDmCClc::ceXPriorYrChg, &TDmCClc::ceXPriorYrRep, u"SEdit15",
     u"SEdit23"},
    {u"EsPayments", u"5b", &TDmCClc::ceXEstTaxClc, &TDmCClc::ceXEstTaxChg, &TDmCClc::ceXEstTaxRep, u"SEdit16",
     u"SEdit24"},
    {u"RefundForm4466", u"5c", &TDmCClc::ceXRefundClc, &TDmCClc::ceXRefundChg, &TDmCClc::ceXRefundRep, u"SEdit17",
     u"SEdit25"},
    {u"Difference", u"5d", &TDmCClc::ceXPaidClc, &TDmCClc::ceXPaidChg, &TDmCClc::ceXPaidRep, u"", u""},
    {u"TxPaidForm7004", u"5e", &TDmCClc::ceX7004Clc, &TDmCClc::ceX7004Chg, &TDmCClc::ceX7004Rep, u"SEdit27",
     u"SEdit35"},
    {u"Form2439Credit", u"5f", &TDmCClc::ceXInvCoClc, &TDmCClc::ceXInvCoChg, &TDmCClc::ceXInvCoRep, u"SEdit28",
     u"SEdit36"},
    {u"CrFedTaxFuels", u"5g", &TDmCClc::ceXFuelCredClc, &TDmCClc::ceXFuelCredChg, &TDmCClc::ceXFuelCredRep,
     u"SEdit29", u"SEdit37"},
};

// The single amounts the preparer types below the columns.
const struct {
    // Each entry is used only by CheckForErrors, with Label as the message text and Edit as the
    // control the message points at.
    const char16_t* Label;
    X1120XElement Element;
    const char16_t* Edit;
} kX1120XEntries[] = {
    {u"line 6", &TDmCClc::ceXTaxPaid, u"SEdit30"},
    {u"line 8", &TDmCClc::ceXoverpay, u"SEdit38"},
    {u"line 12, credited to estimated tax", &TDmCClc::ceXCreditedOvr, u"SEdit42"},
};

// A null element reads as empty; trimming means " OC " still counts as foreign and an entry of
// spaces as blank.
QString X1120XText(const TCalcElement* e) { return e ? e->Text().trimmed() : QString(); }

// Chooses the ForeignAddress branch in GenXML; any other state, blank included, takes the US
// branch.
bool X1120XForeign(const TDmCClc& c) { return X1120XText(c.ceXOldState) == u"OC"_s; }

// The preparer's telephone goes through the print slot the printed form
// reads, so both show the same number.
QString X1120XPhone()
{
    // Empty when there is no API or no parameter file.
    const QString phone = TaxApi && TaxApi->PrmFile() ? TaxApi->PrmFile()->GetPhone() : QString();
    // Without DmCommon the number goes out as the parameter file holds it.
    if (!DmCommon)
        return phone;
    // The text sent is what the slot holds after SetText, not the raw number, and the slot keeps
    // it afterwards.
    DmCommon->cePrint(1)->SetText(phone);
    return DmCommon->cePrint(1)->Text();
}

}  // namespace

const QString& TIRS1120X::NotesGroup()
{
    // Built once on first call; the returned reference stays valid for the rest of the program.
    static const QString group = u"1120X"_s;
    return group;
}

bool TIRS1120X::Needed() { return TCDescriptors::Input1120XGetInUse(); }

void TIRS1120X::GenXML()
{
    const TDmCClc& c = *DmCClc;
    // An invalid date writes no year end; 2023-12-31 becomes "2023-12".
    if (c.dtFYEnd.isValid())
        AddIt(u"TaxYearEndMonthYr"_s, c.dtFYEnd.toString(u"yyyy-MM"_s));
    if (c.ceXPrintPhone->AsBoolean())
        AddPhone(u"PhoneNum"_s, X1120XPhone());

    // With no change only SameAsAboveCd=SAME goes out, and the old entries are not read at all.
    if (!c.ceXAddrChange->AsBoolean()) {
        AddIt(u"SameAsAboveCd"_s, u"SAME"_s);
    } else if (!X1120XForeign(c)) {
        // The old state alone is not enough: an address change with state MD and nothing else
        // writes neither SAME nor a NameAndAddress group.
        if (HasValues({c.ceXOldName, c.ceXOldAddr, c.ceXOldCity, c.ceXOldZip})) {
            StartElement(u"NameAndAddress"_s);
            AddBusName(u"BusinessName"_s, c.ceXOldName);
            AddAddress(u"USAddress"_s, c.ceXOldAddr, c.ceXOldCity, c.ceXOldState, c.ceXOldZip);
            EndElement(u"NameAndAddress"_s);
        }
    } else if (HasValues({c.ceXOldName, c.ceXOldAddr, c.ceXOldCountry})) {
        StartElement(u"NameAndAddress"_s);
        AddBusName(u"BusinessName"_s, c.ceXOldName);
        // The old state is not passed here; the province and the foreign postal code take its
        // place.
        AddForeignAddr(u"ForeignAddress"_s, X1120XText(c.ceXOldAddr), X1120XText(c.ceXOldCity),
                       X1120XText(c.ceXOldProvince), X1120XText(c.ceXOldCountry), X1120XText(c.ceXOldForZip));
        EndElement(u"NameAndAddress"_s);
    }
    AddIt(u"ServiceCenterWhereRetFiledCd"_s, c.ceXIRSCenter);

    // Eleven rows of three give up to 33 elements; rows the fixture leaves blank (5c, 5e to 5g)
    // are absent from the test's expected leaves, while zero amounts are written.
    for (const X1120XLine& line : kX1120XLines) {
        const QString stem = QString::fromUtf16(line.Stem);
        AddIt(stem + u"OriginallyRptAmt"_s, c.*line.Reported);
        AddIt(stem + u"NetChangeAmt"_s, c.*line.Change);
        AddIt(stem + u"CorrectAmt"_s, c.*line.Correct);
    }
    AddIt(u"OriginalReturnTaxPaidAmt"_s, c.ceXTaxPaid);
    AddIt(u"SubtotalPaymentsAndCreditsAmt"_s, c.ceXPayAndCred);
    AddIt(u"OriginalReturnOverpaymentAmt"_s, c.ceXoverpay);
    AddIt(u"TotalPaymentsAndCreditsAmt"_s, c.ceXOwe);
    AddIt(u"TaxDueAmt"_s, c.ceXDue);

    // An amended return that owes has no overpayment to speak of, and a
    // credit election year with nothing credited is an election nobody made.
    const qint64 credited = Xml1120Amount(c.ceXCredited);
    if (const qint64 overpaid = credited + Xml1120Amount(c.ceXRefund); overpaid != 0)
        AddIt(u"OverpaymentAmt"_s, QString::number(overpaid));
    if (credited != 0) {
        // The overpayment goes to the estimated tax of the year after the
        // one amended, as the printed form says.
        AddIt(u"CreditElectionYr"_s, QString::number(Xml1120Year(*this) + 1));
        AddIt(u"CreditElectionAmt"_s, c.ceXCredited);
    }
    AddIt(u"RefundAmt"_s, c.ceXRefund);
    CheckYes(u"CarrybackClaimsInd"_s, c.ceXDueToNOL);

    // With no federal calculation object the reader is given no table.
    TCalcSchedule* notes = DmFed ? DmFed->soNotes : nullptr;
    TProgramNote reader(notes, -1);
    // Rows come in the order the reader returns them, and -1 ends the walk; the tests show a note
    // with empty text writes no group and its line breaks become spaces.
    for (int row = reader.GetFirstNote(NotesGroup()); row >= 0; row = reader.GetNextNote(row))
        AddExplanation(ScheduleCell(notes, row, u"LineRef"_s).trimmed(), reader.GetXmlText(),
                       u"ChangeExplanationGrp"_s, u"ChangeItemLineNum"_s, u"ChangeExplanationTxt"_s);
}

bool TIRS1120X::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    const TDmCClc& c = *DmCClc;
    // The page the refusals point at, taken from the Input1120X descriptor.
    TQoformInfo* page = Xml1120CheckedPage(errors, &TCDescriptors::Input1120X);
    // Each refusal is ORed in, so one refused entry makes the method return true while the later
    // entries are still checked and reported.
    bool refused = false;
    const auto amount = [&](const char16_t* edit, const QString& what, const TCalcElement* e) {
        if (*edit)
            refused |= Xml1120Refuse(errors, page, QString::fromUtf16(edit), u"Form 1120-X, "_s + what,
                                     Xml1120AmountRefusal(X1120XText(e)));
    };
    // Only columns (a) and (c) are checked, through the edits named in the table.
    for (const X1120XLine& line : kX1120XLines) {
        const QString label = u"line "_s + QString::fromUtf16(line.Label);
        amount(line.ReportedEdit, label + u", column (a)"_s, c.*line.Reported);
        amount(line.CorrectEdit, label + u", column (c)"_s, c.*line.Correct);
    }
    for (const auto& entry : kX1120XEntries)
        amount(entry.Edit, QString::fromUtf16(entry.Label), c.*entry.Element);
    // The old name is checked only when the address-change box is on, the same condition under
    // which GenXML may write it.
    if (c.ceXAddrChange->AsBoolean())
        refused |= Xml1120Refuse(errors, page, u"QoCorpName"_s, u"Form 1120-X, name on the original return"_s,
                                 Xml1120NameRefusal(X1120XText(c.ceXOldName)));
    if (const QString check = c.AmendedTaxableIncomeCheck(); !check.isEmpty())
        errors.AddWarning(page, u"SEdit3"_s, check);
    return refused;
}
