#include "modules/corp/print/TransRastin.h"

#include "host/app/DmCommon.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/print/CzPages.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString CzTransTabNames[] = {
    u"Opening (P)"_s,          u"Tax Due (not paid)"_s,          u"No Tax Due"_s,
    u"Overpayment"_s,          u"Estimated Tax"_s,               u"Closing"_s,
    u"Wild card letter"_s,     u"Delinquent return"_s,           u"Opening (Amended return)"_s,
    u"Tax Due (Amended return)"_s, u"Overpayment (Amended return)"_s, u"Opening (E)"_s,
    u"Tax Due (E paid)"_s,
};

const std::pair<const char16_t*, const char16_t*> CzTransHints[] = {
    {u"@AAPPLIED@", u"Amended Amount Applied to next year's return"},
    {u"@AOVERPAID@", u"Amended Overpaid"},
    {u"@APAYMENTS@", u"Amended payments and credits"},
    {u"@APPLIED@", u"Amount Applied to next year's return"},
    {u"@APRIORTAXDUE@", u"Amended return prior tax due"},
    {u"@AREFUND@", u"Amended Refund"},
    {u"@ATAXDUE@", u"Amended Tax due with return"},
    {u"@DATETOPAY@", u"Settlement Date"},
    {u"@firm@", u"Firm name"},
    {u"@LATEDATE@", u"Late filing date"},
    {u"@LATEFEES@", u"Late fees (penalty & interest)"},
    {u"@LATEFILEPEN@", u"Late filing penalty"},
    {u"@LATEPAYINT@", u"Late payment interest"},
    {u"@LATEPAYPEN@", u"Late payment penalty"},
    {u"@MMMM/DD/YYYY@", u"Return Due Date or Extended Due Date"},
    {u"@OnOrBeforeDueDate/ASAP@", u"on or before due date/ASAP"},
    {u"@OVERPAID@", u"Overpaid"},
    {u"@REFUND@", u"Refund"},
    {u"@TAX-YEAR-END@", u"Tax Year End"},
    {u"@TAXDUE@", u"Tax due with return"},
    {u"@TOTALEST@", u"Total Estimated Tax Next Year"},
    {u"@YR@", u"Program Year"},
    {u"@YY@", u"Return Year"},
    {u"@8879@", u"E-file Authorization Form"},
    {u"@IRS@", u"IRS Address"},
    {u"@INSTALLMENTS@", u"List of Installments"},
};

// The module's letter class, for the host's wildcard letter.
const TTransLtr::TClassRegistration RegisteredTransRastin(prCorporation, &Rastin::TTransLtrRet::Create);

}  // namespace

namespace Rastin {

TTransLtrRet::TTransLtrRet(TTransLtrSettings settings, TControlledDataModule* dataModule)
    : TTransLtr(prCorporation, std::move(settings), dataModule)
{
    Q_UNUSED(RegisteredTransRastin)
}

std::unique_ptr<TTransLtr> TTransLtrRet::Create()
{
    if (!DmCClc)
        throw Exception(u"There is no corporation return open to write a letter for."_s);
    auto letter = std::make_unique<TTransLtrRet>(TransLtrSettings(), DmCClc);
    letter->AddMnemonics();
    letter->Load();
    return letter;
}

std::unique_ptr<TTransLtr> TTransLtrRet::CreateMainLetter()
{
    return WithParagraphs(Create(), &TTransLtrRet::GetMainParagraphs);
}

std::unique_ptr<TTransLtr> TTransLtrRet::CreateAmendedLetter()
{
    return WithParagraphs(Create(), &TTransLtrRet::GetAmendedParagraphs);
}

std::unique_ptr<TTransLtr> TTransLtrRet::CreateLetterDialog()
{
    return WithParagraphs(Create(), &TTransLtrRet::GetDialogParagraphs, true);
}

const TDmCClc& TTransLtrRet::Dm() const
{
    if (!DataModule())
        throw Exception(u"There is no corporation return open to write a letter for."_s);
    return static_cast<const TDmCClc&>(*DataModule());
}

bool TTransLtrRet::Is1120H() const
{
    // The preparer says which return the letter goes with; an association
    // that qualifies may still file Form 1120.
    return Dm1120H && Dm7004 && Dm7004->For1120H();
}

const ICalcElement* TTransLtrRet::TaxDue() const { return Is1120H() ? Dm1120H->ceHOATOTdue : Dm().cePg1TaxDue; }

const ICalcElement* TTransLtrRet::Overpayment() const
{
    return Is1120H() ? Dm1120H->ceHOATOToverpay : Dm().cePg1Overpayment;
}

const ICalcElement* TTransLtrRet::Credited() const
{
    return Is1120H() ? Dm1120H->ceHOATOTcredited : Dm().cePg1Credited;
}

const ICalcElement* TTransLtrRet::Refund() const { return Is1120H() ? Dm1120H->ceHOATOTrefund : Dm().cePg1Refund; }

void TTransLtrRet::AddMnemonics()
{
    const TDmCClc& c = Dm();
    const QString due = GetDueDate();
    const qint64 overpaid = std::max<qint64>(0, c.ceXCredited->AsAmount() + c.ceXRefund->AsAmount());
    const QString settlement = DmCommon ? RawDate(DmCommon->ceBankDebitDate->Text()) : QString();
    QDate yearEnd = DmFed ? DmFed->GenInfo.FYEnd : QDate();
    if (!yearEnd.isValid())
        yearEnd = c.ceFYEnd->AsDate();
    const int taxYear = TaxApi ? TaxApi->GetTaxYear().GetAsInt() : c.ReturnYear();
    const int returnYear = TaxApi ? TaxApi->GetReturnYear().GetAsInt() : c.ReturnYear();

    Add(u"@AAPPLIED@"_s, FieldOrNone(c.ceXCredited), false);
    Add(u"@AOVERPAID@"_s, Dollars(overpaid), false);
    Add(u"@APAYMENTS@"_s, Dollars(c.ceXOwe), false);
    Add(u"@APPLIED@"_s, FieldOrNone(Credited()), false);
    Add(u"@APRIORTAXDUE@"_s, Dollars(c.ceXTaxRep), false);
    Add(u"@AREFUND@"_s, FieldOrNone(c.ceXRefund), false);
    Add(u"@ATAXDUE@"_s, Dollars(c.ceXDue), false);
    Add(u"@DATETOPAY@"_s, LongDate(settlement.isEmpty() ? DueOrNull(due) : settlement), false);
    Add(u"@firm@"_s, GetFirmNameOrNull(), false);
    Add(u"@LATEDATE@"_s, Dm2220 ? LongDate(Dm2220->ce2220LateFilingDate->Text()) : QString(), false);
    Add(u"@LATEFEES@"_s, Dollars(Dm2220 ? Dm2220->ce2220LateFees : nullptr), false);
    Add(u"@LATEFILEPEN@"_s, Dollars(Dm2220 ? Dm2220->ce2220LateFilePenalty : nullptr), false);
    Add(u"@LATEPAYINT@"_s, Dollars(Dm2220 ? Dm2220->ce2220LatePayInterest : nullptr), false);
    Add(u"@LATEPAYPEN@"_s, Dollars(Dm2220 ? Dm2220->ce2220LatePayPenalty : nullptr), false);
    Add(u"@MMMM/DD/YYYY@"_s, LongDate(DueOrNull(due)), false);
    Add(u"@OnOrBeforeDueDate/ASAP@"_s, GetOnOrBefore(QDateTime::currentDateTime()), false);
    Add(u"@OVERPAID@"_s, Dollars(Overpayment()), false);
    Add(u"@REFUND@"_s, FieldOrNone(Refund()), false);
    Add(u"@TAX-YEAR-END@"_s, LongDate(yearEnd), false);
    Add(u"@TAXDUE@"_s, Dollars(TaxDue()), false);
    Add(u"@TOTALEST@"_s, Dollars(c.ceWYrlyPay), false);
    Add(u"@YR@"_s, taxYear > 0 ? QString::number(taxYear) : QString(), false);
    Add(u"@YY@"_s, returnYear > 0 ? QString::number(returnYear) : QString(), false);
    // The authorization the officer signs is the one the return prints:
    // Form 8879-CORP replaced Form 8879-C for 2022 returns on.
    Add(u"@8879@"_s, returnYear > 0 && returnYear < 2022 ? u"Form 8879-C"_s : u"Form 8879-CORP"_s, false);
    QString line2;
    QString line3;
    Add(u"@IRS@"_s, GetIRSAddress(line2, line3), true);
    Add(u"@IRS2@"_s, line2, false);
    Add(u"@IRS3@"_s, line3, false);
    Add(u"@INSTALLMENTS@"_s, InstallmentLine(1), true);
    Add(u"@INSTALLMENTS2@"_s, InstallmentLine(2), false);
    Add(u"@INSTALLMENTS3@"_s, InstallmentLine(3), false);
    Add(u"@INSTALLMENTS4@"_s, InstallmentLine(4), false);
    AddMgrLetterMnemonics();
}

void TTransLtrRet::AddMgrLetterMnemonics()
{
    const TDmCClc& c = Dm();
    // A foreign address takes two lines under the street: the city with the
    // province, then the country with the postal code.
    QString cityLine = TCzPrint::GetCityLine();
    QString thirdLine;
    if (c.ceGenState->Text().trimmed() == u"OC") {
        const QString province = c.ceGenForeignProvince->Text().trimmed();
        cityLine = c.ceGenCity->Text().trimmed() + (province.isEmpty() ? QString() : u", "_s + province);
        thirdLine = (c.ceGenForeignCountry->Text().trimmed() + u' ' + c.ceGenForeignZip->Text().trimmed()).trimmed();
    }
    TTransLtr::AddMgrLetterMnemonics(c.cePg1Name, c.cePg1Name2, c.cePg1Addr, cityLine);
    Add(u"@AddressAndCity3@"_s, thirdLine, false);
}

TTransLtr::TParagraphs TTransLtrRet::GetMainParagraphs() const
{
    TParagraphs paragraphs{pClosing};
    const TDmCClc& c = Dm();
    if (Is1120H()) {
        paragraphs.insert(pOpeningP);
        if (TaxDue()->AsAmount() > 0)
            paragraphs.insert(pTaxDue);
        else
            paragraphs.insert(Overpayment()->AsAmount() > 0 ? pOverpayment : pNoTaxDue);
    } else {
        const bool efiled = DmFed && DmFed->ceEFileIt->AsBoolean();
        paragraphs.insert(efiled ? pOpeningE : pOpeningP);
        if (TaxDue()->AsAmount() > 0) {
            const bool withdrawn = efiled && DmCommon && DmCommon->ceBankDirectDebit->AsBoolean();
            paragraphs.insert(withdrawn ? pTaxDueE : pTaxDue);
        } else {
            paragraphs.insert(Overpayment()->AsAmount() > 0 ? pOverpayment : pNoTaxDue);
        }
    }
    bool installments = false;
    for (const TCalcElement* instalment : {c.ceWInsta, c.ceWInstb, c.ceWInstc, c.ceWInstd})
        installments = installments || instalment->AsAmount() > 0;
    if (installments && c.ceWEstTaxClc->AsAmount() >= 500)
        paragraphs.insert(pEstimatedTax);
    if (Dm2220 && !RawDate(Dm2220->ce2220LateFilingDate->Text()).isEmpty())
        paragraphs.insert(pDelinquent);
    return paragraphs;
}

TTransLtr::TParagraphs TTransLtrRet::GetAmendedParagraphs() const
{
    const TDmCClc& c = Dm();
    TParagraphs paragraphs{pClosing, pOpeningAmended};
    if (c.ceXDue->AsAmount() > 0)
        paragraphs.insert(pTaxDueAmended);
    else if (c.ceXCredited->AsAmount() > 0 || c.ceXRefund->AsAmount() > 0)
        paragraphs.insert(pOverpaymentAmended);
    else
        paragraphs.insert(pNoTaxDue);
    return paragraphs;
}

TTransLtr::TParagraphs TTransLtrRet::GetDialogParagraphs() const
{
    TParagraphs paragraphs = GetMainParagraphs();
    paragraphs.merge(GetWildcardParagraphs(Program()));
    paragraphs.merge(GetAmendedParagraphs());
    return paragraphs;
}

QString TTransLtrRet::PrintedText(int paragraph) const
{
    // The program's overpayment paragraph splits the overpayment in two;
    // where one part is nothing it would say "Of it, None is applied". The
    // preparer's own wording is printed as written.
    const bool amended = paragraph == pOverpaymentAmended;
    if ((paragraph != pOverpayment && !amended) || IsEdited(paragraph))
        return TTransLtr::PrintedText(paragraph);
    const TDmCClc& c = Dm();
    const qint64 applied = amended ? c.ceXCredited->AsAmount() : Credited()->AsAmount();
    const qint64 refunded = amended ? c.ceXRefund->AsAmount() : Refund()->AsAmount();
    if (applied > 0 && refunded > 0)
        return TTransLtr::PrintedText(paragraph);
    const QString opening = amended ? u"The amended return shows an overpayment of @AOVERPAID@"_s
                                    : u"The return shows an overpayment of @OVERPAID@"_s;
    if (applied > 0)
        return opening + (amended ? u", all of which is applied to estimated tax."_s
                                  : u", all of which is applied to next year's estimated tax."_s);
    if (refunded > 0)
        return opening + u", all of which is to be refunded."_s;
    return opening + u"."_s;
}

QString TTransLtrRet::GetTabDescriptions()
{
    QStringList names;
    for (const QString& name : CzTransTabNames)
        names << name;
    return TabDescriptions(names, CzTransHints);
}

std::vector<int> TTransLtrRet::PrintOrder() const
{
    // Opening, what is due or refunded, what is owed for filing late, next
    // year's instalments, closing.
    return ParagraphsInOrder({pOpeningP, pOpeningE, pOpeningAmended, pTaxDue, pTaxDueE, pTaxDueAmended, pNoTaxDue,
                              pOverpayment, pOverpaymentAmended, pDelinquent, pEstimatedTax, pClosing, pWildcard});
}

QString TTransLtrRet::GetDueDate() const
{
    const bool extended = Dm7004 && Dm7004->Filed();
    return TDmCClc::GetDueDate(Dm().ceFYEnd->AsDate(), extended ? -1 : 0);
}

QString TTransLtrRet::GetOnOrBefore(const QDateTime& now) const { return TTransLtr::GetOnOrBefore(GetDueDate(), now); }

QString TTransLtrRet::GetIRSAddress(QString& line2, QString& line3) const
{
    const TIrsAddress address = TIrsAddress::ForReturn(Dm());
    line2 = address.POBox;
    line3 = address.City.isEmpty() ? QString() : address.City + u"  "_s + address.Zip;
    if (!line2.isEmpty())
        return u"Internal Revenue Service"_s;
    line2 = u"Internal Revenue Service"_s;
    return u"Department of the Treasury"_s;
}

QString TTransLtrRet::InstallmentLine(int n) const
{
    if (n < 1 || n > 4)
        return {};
    const TDmCClc& c = Dm();
    const TCalcElement* const dates[] = {c.ceWDueDatea, c.ceWDueDateb, c.ceWDueDatec, c.ceWDueDated};
    const TCalcElement* const amounts[] = {c.ceWInsta, c.ceWInstb, c.ceWInstc, c.ceWInstd};
    const QString amount = QLocale(QLocale::English, QLocale::UnitedStates).toString(amounts[n - 1]->AsAmount());
    return u"Installment %1  %2  $%3."_s.arg(n).arg(dates[n - 1]->Text().trimmed(), amount);
}

}  // namespace Rastin
