#include "modules/exempt/print/Trans990.h"

#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/NDates.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The 990-T's figures, by calc path: the 990-T computation owns them, and a
// figure it has not computed reads as none.
const ICalcElement* T990(QStringView name) { return FindCalcPath(QString(u"Dm990T."_s + name.toString())); }

qint64 T990Amount(QStringView name)
{
    const ICalcElement* element = T990(name);
    return element ? element->AsAmount() : 0;
}

QString T990Text(QStringView name)
{
    const ICalcElement* element = T990(name);
    return element ? element->Text().trimmed() : QString();
}

const QString TabNames[] = {
    u"990 Opening (P)"_s,   u"990-T Opening (P)"_s, u"990-T Tax Due (P)"_s, u"990-T No Tax Due"_s,
    u"990-T Overpayment"_s, u"990-T Estimated Tax"_s, u"Closing"_s,       u"Wild card letter"_s,
    u"990 Opening (E)"_s,   u"990-T Opening (E)"_s, u"990-T Tax Due (E)"_s,
};

const std::pair<const char16_t*, const char16_t*> Hints[] = {
    {u"@APPLIED@", u"Amount Applied to next year's return"},
    {u"@firm@", u"Firm name"},
    {u"@MMMM/DD/YYYY@", u"Return Due Date or Extended Due Date"},
    {u"@OnOrBeforeDueDate/ASAP@", u"on or before due date/ASAP"},
    {u"@OVERPAID@", u"Overpaid"},
    {u"@PAYDATE@", u"efile payment date"},
    {u"@REFUND@", u"Refund"},
    {u"@TAX-YEAR-END@", u"Tax Year End"},
    {u"@TAXDUE@", u"Tax due with return"},
    {u"@TOTALEST@", u"Total Estimated Tax Next Year"},
    {u"@YR@", u"Program Year"},
    {u"@YY@", u"Return Year"},
    {u"@IRS@", u"IRS Address"},
    {u"@INSTALLMENTS@", u"List of Installments"},
};

// The module's letter class, for the host's wildcard letter.
const TTransLtr::TClassRegistration RegisteredTrans990(prExempt, &TTransLtrRet::Create);

}  // namespace

TTransLtrRet::TTransLtrRet(TTransLtrSettings settings, TControlledDataModule* dataModule)
    : TTransLtr(prExempt, settings, dataModule)
{
    Q_UNUSED(RegisteredTrans990)
}

std::unique_ptr<TTransLtr> TTransLtrRet::Create()
{
    if (!DmNClc)
        throw Exception(u"There is no exempt-organization return open to write a letter for."_s);
    auto letter = std::make_unique<TTransLtrRet>(TransLtrSettings(), DmNClc);
    letter->AddMnemonics();
    letter->Load();
    return letter;
}

std::unique_ptr<TTransLtr> TTransLtrRet::CreateMainLetter()
{
    return WithParagraphs(Create(), &TTransLtrRet::GetMainParagraphs);
}

std::unique_ptr<TTransLtr> TTransLtrRet::CreateLetterDialog()
{
    return WithParagraphs(Create(), &TTransLtrRet::GetDialogParagraphs, true);
}

const TDmNClc& TTransLtrRet::Dm() const
{
    if (!DataModule())
        throw Exception(u"There is no exempt-organization return open to write a letter for."_s);
    return static_cast<const TDmNClc&>(*DataModule());
}

void TTransLtrRet::AddMnemonics()
{
    const TDmNClc& n = Dm();
    const QString due = GetDueDate();
    Add(u"@APPLIED@"_s, FieldOrNone(T990(u"ceT2CreditedApplied")), false);
    Add(u"@firm@"_s, GetFirmNameOrNull(), false);
    Add(u"@MMMM/DD/YYYY@"_s, LongDate(DueOrNull(due)), false);
    Add(u"@OnOrBeforeDueDate/ASAP@"_s, GetOnOrBefore(), false);
    Add(u"@OVERPAID@"_s, Dollars(T990(u"ceT2OverPayment")), false);
    Add(u"@PAYDATE@"_s, n.ce990TEFilePayDate->Text().trimmed(), false);
    Add(u"@REFUND@"_s, FieldOrNone(T990(u"ceT2Refund")), false);
    Add(u"@TAX-YEAR-END@"_s, LongDate(n.ceFYEnd->Text()), false);
    Add(u"@TAXDUE@"_s, Dollars(T990(u"ceT2TaxDue")), false);
    Add(u"@TOTALEST@"_s, Dollars(T990(u"ceWEstTaxClc")), false);
    Add(u"@YR@"_s, TaxApi ? QString::number(TaxApi->GetTaxYear().GetAsInt()) : QString(), false);
    Add(u"@YY@"_s, TaxApi ? QString::number(TaxApi->GetReturnYear().GetAsInt()) : QString(), false);
    Add(u"@IRS@"_s, u"Internal Revenue Service"_s, true);
    Add(u"@IRS2@"_s, u"Ogden, UT  84201-0027"_s, false);
    Add(u"@INSTALLMENTS@"_s, InstallmentLine(1), true);
    Add(u"@INSTALLMENTS2@"_s, InstallmentLine(2), false);
    Add(u"@INSTALLMENTS3@"_s, InstallmentLine(3), false);
    Add(u"@INSTALLMENTS4@"_s, InstallmentLine(4), false);
    AddMgrLetterMnemonics(n.ceGenName, n.ceGenName2, n.ceGenAddr, n.GetCityLine());
    // The form the organization files, and the page its officer signs.
    const bool ez = n.ceFile990EZ->AsBoolean();
    Add(u"@990FORM@"_s, ez ? u"990-EZ"_s : u"990"_s, false);
    Add(u"@990SIGNPAGE@"_s, ez ? u"page 4"_s : u"page 1"_s, false);
}

TTransLtr::TParagraphs TTransLtrRet::GetMainParagraphs() const
{
    TParagraphs paragraphs{pClosing};
    const TDmNClc& n = Dm();
    const bool efiled = Efiled();
    if (n.ceGenReturnType->Text() != u"990T") {
        paragraphs.insert(efiled ? p990OpeningE : p990OpeningP);
        return paragraphs;
    }
    paragraphs.insert(efiled ? p990TOpeningE : p990TOpeningP);
    if (T990Amount(u"ceT2TaxDue") > 0) {
        const bool withdrawn = efiled && DmFed->ceEFPayByWithdrawal->AsBoolean() &&
                               !RawDate(n.ce990TEFilePayDate->Text()).isEmpty();
        paragraphs.insert(withdrawn ? p990TTaxDueE : p990TTaxDueP);
    } else {
        paragraphs.insert(T990Amount(u"ceT2OverPayment") > 0 ? p990TOverpayment : p990TNoTaxDue);
    }
    bool installments = false;
    for (const char16_t* name : {u"ceWAmountDueA", u"ceWAmountDueB", u"ceWAmountDueC", u"ceWAmountDueD"})
        installments = installments || T990Amount(name) > 0;
    if (installments && T990Amount(u"ceWEstTaxClc") >= 500)
        paragraphs.insert(p990TEstimatedTax);
    return paragraphs;
}

bool TTransLtrRet::Efiled() const
{
    // The preparer's answer in the e-file set-up decides: "No" stands for a
    // return the IRS has let go on paper.
    const QString answer = DmFed ? DmFed->ceEFileIt->Text().trimmed() : QString();
    if (!answer.isEmpty())
        return DmFed->ceEFileIt->AsBoolean();
    // Unanswered, a return of a tax year beginning after July 1, 2019 is
    // e-filed: the IRS takes no other.
    const TDmNClc& n = Dm();
    QDate begin = n.ceFYBegin->AsDate();
    if (!begin.isValid() && n.ceFYEnd->AsDate().isValid())
        begin = n.ceFYEnd->AsDate().addYears(-1).addDays(1);
    return begin.isValid() && begin > QDate(2019, 7, 1);
}

TTransLtr::TParagraphs TTransLtrRet::GetDialogParagraphs() const
{
    TParagraphs paragraphs = GetMainParagraphs();
    paragraphs.merge(GetWildcardParagraphs(Program()));
    return paragraphs;
}

QString TTransLtrRet::GetTabDescriptions()
{
    QStringList names;
    for (const QString& name : TabNames)
        names << name;
    return TabDescriptions(names, Hints);
}

std::vector<int> TTransLtrRet::PrintOrder() const
{
    // Opening, what is due or refunded, next year's instalments, closing.
    return ParagraphsInOrder({p990OpeningP, p990OpeningE, p990TOpeningP, p990TOpeningE, p990TTaxDueP, p990TTaxDueE,
                              p990TNoTaxDue, p990TOverpayment, p990TEstimatedTax, pClosing, pWildcard});
}

QString TTransLtrRet::GetDueDate() const
{
    const TDmNClc& n = Dm();
    QString due;
    if (Dm8868 && Dm8868->cs8868) {
        const QString id = TDm8868::GetProgAndExtID(Dm8868->cs8868->GetProg());
        if (Dm8868->cs8868->FileIt(id)) {
            due = Dm8868->so8868->GetSchItem(Dm8868->cs8868->FindProgAndExtPage(id), u"ExtDate")->Text().trimmed();
            // A row filed before the extension was figured has no date yet:
            // the extended due date, as the e-file sends it.
            if (!mdyToDateTime(due).isValid())
                due = ::GetDueDate(n.ceFYEnd->AsDate(), 6, QString());
        } else {
            due = ::GetDueDate(n.ceFYEnd->AsDate(), 0, QString());
        }
    } else {
        due = ::GetDueDate(n.ceFYEnd->AsDate(), 0, QString());
    }
    if (DmFed)
        due = DmFed->BumpupDueDateForHurricaneToNextYear(due, n.ceUseHurricaneDueDate->AsBoolean());
    return due;
}

QString TTransLtrRet::GetOnOrBefore() const { return GetOnOrBefore(QDateTime::currentDateTime()); }

QString TTransLtrRet::GetOnOrBefore(const QDateTime& now) const { return TTransLtr::GetOnOrBefore(GetDueDate(), now); }

QString TTransLtrRet::InstallmentLine(int n) const
{
    if (n < 1 || n > 4)
        return {};
    const QChar which(char16_t(u'A' + n - 1));
    const QString amount = QLocale(QLocale::English, QLocale::UnitedStates).toString(T990Amount(u"ceWInst"_s + which));
    return u"Installment %1  %2  $%3."_s.arg(n).arg(T990Text(u"ceWDueDate"_s + which), amount);
}
