// The corporation's transmittal letters over a small return: which
// paragraphs go with a paper, e-filed, 1120-H and amended return, what every
// mnemonic stands for, and where a paper return is mailed.
#include "modules/corp/print/TransRastin.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/DmCommon.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/DmCCalc.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Rastin::TTransLtrRet;

// Fixture over a 2024 return of a Delaware corporation with addressee, salutation name and print
// date set; C holds the 1120's figures and H the 1120-H's. Table tests call Reset between cases
// because their arrange steps write into the shared DmFed, DmCommon, Dm7004 and Dm2220 modules,
// which would otherwise carry into the next case.
class RastinTransLetter : public ::testing::Test {
public:  // the table cases arrange the return through it
    // Order matters: the application and the test bed's API are set up before any module, and C
    // and H are made only after the federal forms exist.
    void SetUp() override
    {
        TestApplication();
        Bed.Api();
        // A common module is made only when none exists; the fixture then owns it through Common,
        // which Reset drops before it calls SetUp again.
        if (!DmCommon)
            Common = std::make_unique<TDmCommon>();
        // The federal forms an earlier test's host made give way to this
        // test's own.
        FreeFederalForms();
        CreateFederalForms();
        C = std::make_unique<TDmCClc>();
        H = std::make_unique<TDm1120H>();
        // The year is set on both the API and C; expected values below rely on 2024, e.g. @YY@
        // reads "2024" and the year end 12/31/2024 gives a due date of 04/15/25.
        Bed.Api().SetReturnYear(2024);
        C->SetReturnYear(2024);
        // The client is made the temporary client file before PrmFile is written, so the addressee
        // and salutation name set next are the ones @Addressee@, @SalutationName@ and the printed
        // salutation later show.
        Bed.Api().SetTempClFile(Bed.AddClient(u"ACMETOOL"_s, u"Acme Tool Corporation"_s, u'C'));
        Bed.Api().PrmFile()->Addressee = u"Ms. Jane Doe"_s;
        Bed.Api().PrmFile()->SalutationName = u"Jane"_s;
        // The print date becomes @Date@, printed as "March 14, 2025".
        DmCommon->cePrintDate->SetText(u"03/14/2025"_s);
        C->cePg1Name->SetText(u"Acme Tool Corporation"_s);
        C->cePg1Addr->SetText(u"12 Elm Road"_s);
        C->ceGenCity->SetText(u"Dover"_s);
        C->ceGenState->SetText(u"DE"_s);
        C->ceGenZip->SetText(u"19901"_s);
        C->ceFYEnd->SetText(u"12/31/2024"_s);
    }
    // C and H are released before the federal forms are freed, the reverse of the order SetUp
    // makes them in.
    void TearDown() override
    {
        H.reset();
        C.reset();
        FreeFederalForms();
    }
    // Rebuilds the whole return, including a fresh common module, so a table case starts with none
    // of the previous case's settings.
    void Reset()
    {
        TearDown();
        Common.reset();
        SetUp();
    }

    // The association's exempt function income and expenditures: 90 % and
    // 95 % of the whole qualify it for Form 1120-H, 50 % each do not.
    void Qualify(bool qualifies)
    {
        // Only exempt income and operating expenses change between the two; gross income 10,000
        // and total expenditures 1,000 stay fixed as the denominators.
        H->ceHOAPERGross->SetText(u"10000"_s);
        H->ceHOAPERExempt->SetText(qualifies ? u"9000"_s : u"5000"_s);
        H->ceHOAPERTotExp->SetText(u"1000"_s);
        H->ceHOAPEROpExp->SetText(qualifies ? u"950"_s : u"500"_s);
    }

    // Looks a mnemonic such as "@TAXDUE@" up in a letter and returns its formatted value.
    static QString Value(const std::unique_ptr<TTransLtr>& letter, const char16_t* mnemonic)
    {
        return letter->Value(QString::fromUtf16(mnemonic));
    }

    TAppTestBed Bed;
    std::unique_ptr<TDmCommon> Common;
    std::unique_ptr<TDmCClc> C;
    std::unique_ptr<TDm1120H> H;
};

// ---------------------------------------------------------------- paragraphs

TEST_F(RastinTransLetter, TheMainLetterFollowsTheReturnItsFilingAndWhatIsDue)
{
    // Each case names a situation, arranges the return through the fixture and lists the
    // paragraphs the main letter must hold, numbered as in the class's enum: 1 paper opening, 2
    // tax due, 3 no tax due, 4 overpayment, 5 estimated tax, 6 closing, 8 delinquent, 12 e-file
    // opening, 13 tax due paid electronically.
    const struct {
        const char* Name;
        std::function<void(RastinTransLetter*)> Arrange;
        TTransLtr::TParagraphs Expected;
    } cases[] = {
        {"paper, tax due", [](RastinTransLetter* t) { t->C->cePg1TaxDue->SetText(u"2500"_s); }, {1, 2, 6}},
        {"e-filed, tax due, paid electronically",
         [](RastinTransLetter* t) {
             // E-filed with direct debit: the e-file opening 12 replaces 1 and paragraph 13
             // replaces 2, giving {6, 12, 13}.
             t->C->cePg1TaxDue->SetText(u"2500"_s);
             DmFed->ceEFileIt->SetBoolean(true);
             DmCommon->ceBankDirectDebit->SetBoolean(true);
         },
         {6, 12, 13}},
        {"e-filed, tax due, paid by the client",
         [](RastinTransLetter* t) {
             // Without direct debit the e-filed letter keeps the ordinary tax due paragraph 2 next
             // to the e-file opening.
             t->C->cePg1TaxDue->SetText(u"2500"_s);
             DmFed->ceEFileIt->SetBoolean(true);
         },
         {2, 6, 12}},
        {"paper, electronic payment asked", [](RastinTransLetter* t) {
             // Direct debit alone does not change a paper return's letter: it still gets 1 and 2.
             t->C->cePg1TaxDue->SetText(u"2500"_s);
             DmCommon->ceBankDirectDebit->SetBoolean(true);
         },
         {1, 2, 6}},
        {"overpaid", [](RastinTransLetter* t) { t->C->cePg1Overpayment->SetText(u"300"_s); }, {1, 4, 6}},
        {"nothing due or overpaid", [](RastinTransLetter*) {}, {1, 3, 6}},
        {"estimated tax of 500 with an instalment",
         [](RastinTransLetter* t) {
             // Paragraph 5 appears with an estimated tax of 500 and an amount in the second
             // instalment; the next two cases show that 500 with no instalment, and 499 with a
             // first instalment, both leave it out.
             t->C->ceWEstTaxClc->SetText(u"500"_s);
             t->C->ceWInstb->SetText(u"125"_s);
         },
         {1, 3, 5, 6}},
        {"estimated tax of 500 without an instalment",
         [](RastinTransLetter* t) { t->C->ceWEstTaxClc->SetText(u"500"_s); }, {1, 3, 6}},
        {"estimated tax of 499",
         [](RastinTransLetter* t) {
             t->C->ceWEstTaxClc->SetText(u"499"_s);
             t->C->ceWInsta->SetText(u"125"_s);
         },
         {1, 3, 6}},
        {"filed late", [](RastinTransLetter*) { Dm2220->ce2220LateFilingDate->SetText(u"06/02/2025"_s); },
         {1, 3, 6, 8}},
        {"no real late filing date", [](RastinTransLetter*) { Dm2220->ce2220LateFilingDate->SetText(u"13/45/2025"_s); },
         {1, 3, 6}},
        // The 1120-H's own figures decide, and it is opened as a paper return.
        {"1120-H with tax due, e-filed",
         [](RastinTransLetter* t) {
             // The 1120-H box makes its figures decide and opens the letter as paper, so e-filing
             // and direct debit are ignored: 1 and 2, not 12 and 13.
             Dm7004->ce7004UseHOA->SetBoolean(true);
             DmFed->ceEFileIt->SetBoolean(true);
             DmCommon->ceBankDirectDebit->SetBoolean(true);
             t->H->ceHOATOTdue->SetText(u"400"_s);
         },
         {1, 2, 6}},
        {"1120-H overpaid, whatever page 1 says",
         [](RastinTransLetter* t) {
             // The 1120-H overpayment of 90 gives paragraph 4 even though page 1 of the 1120 shows
             // 2,500 due.
             Dm7004->ce7004UseHOA->SetBoolean(true);
             t->C->cePg1TaxDue->SetText(u"2500"_s);
             t->H->ceHOATOToverpay->SetText(u"90"_s);
         },
         {1, 4, 6}},
        {"1120-H with nothing due", [](RastinTransLetter*) { Dm7004->ce7004UseHOA->SetBoolean(true); }, {1, 3, 6}},
        // The preparer's box decides, not whether the association qualifies:
        // one that qualifies may still file Form 1120.
        {"qualifying association filing the 1120-H, tax due on it",
         [](RastinTransLetter* t) {
             // Qualifying plus the preparer's box switches to the 1120-H, whose 660 due gives
             // paragraph 2 on a paper letter despite e-filing.
             t->Qualify(true);
             Dm7004->ce7004UseHOA->SetBoolean(true);
             DmFed->ceEFileIt->SetBoolean(true);
             t->H->ceHOATOTdue->SetText(u"660"_s);
         },
         {1, 2, 6}},
        {"qualifying association filing Form 1120, e-filed",
         [](RastinTransLetter* t) {
             // Qualifying without the box leaves the 1120's empty figures in charge, so the
             // 1120-H's 660 due is ignored and the e-filed letter shows no tax due (3).
             t->Qualify(true);
             DmFed->ceEFileIt->SetBoolean(true);
             t->H->ceHOATOTdue->SetText(u"660"_s);
         },
         {3, 6, 12}},
        {"association that does not qualify, e-filed",
         [](RastinTransLetter* t) {
             // Not qualifying gives the same letter as qualifying without the box.
             t->Qualify(false);
             DmFed->ceEFileIt->SetBoolean(true);
             t->H->ceHOATOTdue->SetText(u"660"_s);
         },
         {3, 6, 12}},
    };
    // Each case is checked against both letters; the dialog letter always adds 3, 6, 7 and 9 to
    // the main letter's, e.g. paper with tax due {1, 2, 6} becomes {1, 2, 3, 6, 7, 9}.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Arrange(this);
        EXPECT_EQ(TTransLtrRet::CreateMainLetter()->Paragraphs(), c.Expected);
        TTransLtr::TParagraphs dialog = c.Expected;
        dialog.merge(TTransLtr::TParagraphs{3, 6, 7, 9});  // the wild card and the amended return's
        EXPECT_EQ(TTransLtrRet::CreateLetterDialog()->Paragraphs(), dialog);
        // Clears the globals the arrange step wrote into before the next case.
        Reset();
    }
}

// The overpayment is told as a sentence however it is split; the
// preparer's own wording is printed as written.
TEST_F(RastinTransLetter, TheOverpaymentReadsAsASentenceWhenOnePartIsNothing)
{
    // Applied goes to the credited field and Refunded to the refund field, against a fixed
    // overpayment of 1,300; "0" and "" both count as nothing, so either part alone yields an "all
    // of which" sentence.
    const struct {
        const char* Name;
        const char16_t* Applied;
        const char16_t* Refunded;
        const char16_t* Expected;
    } cases[] = {
        {"all refunded", u"0", u"1300", u"The return shows an overpayment of $1,300, all of which is to be refunded."},
        {"all applied", u"1300", u"", u"The return shows an overpayment of $1,300, all of which is applied to next "
                                      "year's estimated tax."},
        {"split", u"300", u"1000", u"The return shows an overpayment of $1,300. Of it, $300 is applied to next "
                                   "year's estimated tax and $1,000 is to be refunded."},
    };
    // No Reset is needed between these cases: every case writes all three fields.
    for (const auto& k : cases) {
        C->cePg1Overpayment->SetText(u"1300"_s);
        C->cePg1Credited->SetText(QString::fromUtf16(k.Applied));
        C->cePg1Refund->SetText(QString::fromUtf16(k.Refunded));
        const QString text = TTransLtrRet::CreateMainLetter()->LetterText();
        EXPECT_TRUE(text.contains(QString::fromUtf16(k.Expected))) << k.Name << "\n" << text.toStdString();
        // The built-in paragraph never prints "None", though the bare mnemonic of a zero part
        // does, as the edited paragraph below shows.
        EXPECT_FALSE(text.contains(u"None"_s)) << k.Name;
    }

    // The amended letter takes its overpayment from the amended credited and refund fields: 0 + 60
    // gives $60.
    C->ceXCredited->SetText(u"0"_s);
    C->ceXRefund->SetText(u"60"_s);
    const QString amended = TTransLtrRet::CreateAmendedLetter()->LetterText();
    EXPECT_TRUE(amended.contains(u"The amended return shows an overpayment of $60, all of which is to be refunded."_s))
        << amended.toStdString();

    C->cePg1Credited->SetText(u"0"_s);
    C->cePg1Refund->SetText(u"1300"_s);
    auto edited = TTransLtrRet::CreateMainLetter();
    // Replacing the paragraph text keeps mnemonic substitution: @REFUND@ gives $1,300 and the zero
    // credited part @APPLIED@ gives "None".
    edited->SetParagraphText(TTransLtrRet::pOverpayment, u"Refund: @REFUND@; applied: @APPLIED@."_s);
    EXPECT_TRUE(edited->LetterText().contains(u"Refund: $1,300; applied: None."_s)) << edited->LetterText().toStdString();
}

TEST_F(RastinTransLetter, TheAmendedLetterFollowsWhatTheAmendedReturnShows)
{
    // Each case sets the amended return's due, credited and refund fields; 9 is always there, 10
    // comes with a positive amount due, 11 with an amount credited or refunded, and 3 when neither
    // applies.
    const struct {
        const char *Due, *Credited, *Refund;
        TTransLtr::TParagraphs Expected;
    } cases[] = {
        {"", "", "", {3, 6, 9}},
        {"700", "", "", {6, 9, 10}},
        {"700", "50", "50", {6, 9, 10}},
        {"", "50", "", {6, 9, 11}},
        {"", "", "80", {6, 9, 11}},
        {"-20", "", "", {3, 6, 9}},
    };
    // Due takes precedence: 700 due with 50 credited and 50 refunded still gives only 10, and a
    // negative due such as -20 counts as nothing due; all three fields are rewritten each time, so
    // no Reset is needed.
    for (const auto& c : cases) {
        C->ceXDue->SetText(QString::fromLatin1(c.Due));
        C->ceXCredited->SetText(QString::fromLatin1(c.Credited));
        C->ceXRefund->SetText(QString::fromLatin1(c.Refund));
        EXPECT_EQ(TTransLtrRet::CreateAmendedLetter()->Paragraphs(), c.Expected)
            << c.Due << " " << c.Credited << " " << c.Refund;
    }
}

// The tab descriptions come back as one string separated by carriage returns, in enum order,
// thirteen in all.
TEST_F(RastinTransLetter, TheDialogNamesEveryParagraphAndOnlyItsLetterHasHints)
{
    const auto dialog = TTransLtrRet::CreateLetterDialog();
    EXPECT_EQ(dialog->GetTabDescriptions(),
              u"Opening (P)\rTax Due (not paid)\rNo Tax Due\rOverpayment\rEstimated Tax\rClosing\rWild card letter\r"
              u"Delinquent return\rOpening (Amended return)\rTax Due (Amended return)\r"
              u"Overpayment (Amended return)\rOpening (E)\rTax Due (E paid)"_s);
    // The first line of a multi-line value such as @IRS@ or @INSTALLMENTS@ carries a hint; its
    // later lines (@IRS3@, @INSTALLMENTS4@) carry none, and neither does @Addressee@.
    const std::pair<const char16_t*, const char16_t*> hints[] = {
        {u"@AAPPLIED@", u"Amended Amount Applied to next year's return"},
        {u"@APRIORTAXDUE@", u"Amended return prior tax due"},
        {u"@DATETOPAY@", u"Settlement Date"},
        {u"@LATEFEES@", u"Late fees (penalty & interest)"},
        {u"@MMMM/DD/YYYY@", u"Return Due Date or Extended Due Date"},
        {u"@YY@", u"Return Year"},
        {u"@IRS@", u"IRS Address"},
        {u"@INSTALLMENTS@", u"List of Installments"},
        {u"@IRS3@", u""},
        {u"@INSTALLMENTS4@", u""},
        {u"@Addressee@", u""},
    };
    // FindMnemonic's result is dereferenced directly, so every listed mnemonic must exist in the
    // dialog letter.
    for (const auto& [mnemonic, hint] : hints)
        EXPECT_EQ(dialog->FindMnemonic(QString::fromUtf16(mnemonic))->Hint, QString::fromUtf16(hint))
            << QString::fromUtf16(mnemonic).toStdString();

    const auto main = TTransLtrRet::CreateMainLetter();
    // Tab descriptions are asked for first, so the check below shows that doing so gives the main
    // letter no hints.
    main->GetTabDescriptions();
    for (const TTransLtr::TMnemonic& mnemonic : main->Mnemonics())
        EXPECT_TRUE(mnemonic.Hint.isEmpty()) << mnemonic.Name.toStdString();
    // LetterClass must answer true for the corporation program.
    EXPECT_TRUE(TTransLtr::LetterClass(prCorporation)) << "the host's wild card letter is the corporation's";
}

// ---------------------------------------------------------------- mnemonics

TEST_F(RastinTransLetter, EveryMnemonicHasTheReturnsValue)
{
    // Derived values below: @AOVERPAID@ is amended credited 40 plus refund 60 = $100, and @REFUND@
    // reads "None" because the refund is 0.
    C->cePg1TaxDue->SetText(u"2500"_s);
    C->cePg1Overpayment->SetText(u"1300"_s);
    C->cePg1Credited->SetText(u"300"_s);
    C->cePg1Refund->SetText(u"0"_s);
    // The yearly payment of 12,000 is what @TOTALEST@ shows.
    C->ceWYrlyPay->SetText(u"12000"_s);
    C->ceXDue->SetText(u"700"_s);
    C->ceXCredited->SetText(u"40"_s);
    C->ceXRefund->SetText(u"60"_s);
    // @APAYMENTS@ comes from ceXOwe and @APRIORTAXDUE@ from ceXTaxRep.
    C->ceXOwe->SetText(u"9100"_s);
    C->ceXTaxRep->SetText(u"8400"_s);
    C->ceWDueDatea->SetText(u"04/15/2025"_s);
    C->ceWInsta->SetText(u"3000"_s);
    Dm2220->ce2220LateFilingDate->SetText(u"06/02/2025"_s);
    Dm2220->ce2220LateFees->SetText(u"185"_s);
    Dm2220->ce2220LateFilePenalty->SetText(u"125"_s);
    Dm2220->ce2220LatePayInterest->SetText(u"20"_s);
    Dm2220->ce2220LatePayPenalty->SetText(u"40"_s);
    // The two-digit-year debit date "04/10/25" becomes @DATETOPAY@, "April 10, 2025".
    DmCommon->ceBankDebitDate->SetText(u"04/10/25"_s);
    // Create gives every mnemonic and no paragraph, which is enough for Value lookups.
    const auto letter = TTransLtrRet::Create();

    // @INSTALLMENTS2@ with no date or amount keeps the blank date between its double spaces and
    // shows $0; @IRS@ to @IRS3@ are the Delaware, non-M-3 address; a domestic address leaves
    // @AddressAndCity3@ empty.
    const std::pair<const char16_t*, const char16_t*> values[] = {
        {u"@AAPPLIED@", u"$40"},
        {u"@AOVERPAID@", u"$100"},
        {u"@APAYMENTS@", u"$9,100"},
        {u"@APPLIED@", u"$300"},
        {u"@APRIORTAXDUE@", u"$8,400"},
        {u"@AREFUND@", u"$60"},
        {u"@ATAXDUE@", u"$700"},
        {u"@DATETOPAY@", u"April 10, 2025"},
        {u"@LATEDATE@", u"June 2, 2025"},
        {u"@LATEFEES@", u"$185"},
        {u"@LATEFILEPEN@", u"$125"},
        {u"@LATEPAYINT@", u"$20"},
        {u"@LATEPAYPEN@", u"$40"},
        {u"@MMMM/DD/YYYY@", u"April 15, 2025"},
        {u"@OVERPAID@", u"$1,300"},
        {u"@REFUND@", u"None"},
        {u"@TAX-YEAR-END@", u"December 31, 2024"},
        {u"@TAXDUE@", u"$2,500"},
        {u"@TOTALEST@", u"$12,000"},
        {u"@YY@", u"2024"},
        {u"@IRS@", u"Department of the Treasury"},
        {u"@IRS2@", u"Internal Revenue Service"},
        {u"@IRS3@", u"Kansas City, MO  64999-0012"},
        {u"@INSTALLMENTS@", u"Installment 1  04/15/2025  $3,000."},
        {u"@INSTALLMENTS2@", u"Installment 2    $0."},
        {u"@Date@", u"March 14, 2025"},
        {u"@Addressee@", u"Ms. Jane Doe"},
        {u"@SalutationName@", u"Jane"},
        {u"@corpname@", u"Acme Tool Corporation"},
        {u"@AddressAndCity@", u"12 Elm Road"},
        {u"@AddressAndCity2@", u"Dover, DE 19901"},
        {u"@AddressAndCity3@", u""},
        {u"@AddresseeAndCorpName@", u"Ms. Jane Doe"},
        {u"@AddresseeAndCorpName2@", u"Acme Tool Corporation"},
    };
    for (const auto& [mnemonic, value] : values)
        EXPECT_EQ(Value(letter, mnemonic), QString::fromUtf16(value)) << QString::fromUtf16(mnemonic).toStdString();
    // @YR@ is checked against the API's tax year rather than a fixed number.
    EXPECT_EQ(Value(letter, u"@YR@"), QString::number(TaxApi->GetTaxYear().GetAsInt()));

    // Without a settlement date the tax is paid by the due date; the 1120-H
    // reports its own figures.
    DmCommon->ceBankDebitDate->SetText(QString());
    // With the 1120-H box set, tax due, overpaid, applied and refund come from H's fields, and the
    // cleared debit date makes @DATETOPAY@ the due date, April 15, 2025.
    Dm7004->ce7004UseHOA->SetBoolean(true);
    H->ceHOATOTdue->SetText(u"410"_s);
    H->ceHOATOToverpay->SetText(u"75"_s);
    H->ceHOATOTcredited->SetText(u"25"_s);
    H->ceHOATOTrefund->SetText(u"50"_s);
    const auto hoa = TTransLtrRet::Create();
    const std::pair<const char16_t*, const char16_t*> hoaValues[] = {
        {u"@DATETOPAY@", u"April 15, 2025"}, {u"@TAXDUE@", u"$410"}, {u"@OVERPAID@", u"$75"},
        {u"@APPLIED@", u"$25"},               {u"@REFUND@", u"$50"},
    };
    for (const auto& [mnemonic, value] : hoaValues)
        EXPECT_EQ(Value(hoa, mnemonic), QString::fromUtf16(value)) << QString::fromUtf16(mnemonic).toStdString();
}

// The letter of an association quotes the return the preparer says it
// files: its Form 1120-H's tax at 30 %, not the 21 % a Form 1120 would owe;
// qualifying for the 1120-H does not switch the letter by itself.
TEST_F(RastinTransLetter, AnAssociationsLetterQuotesTheFormItFiles)
{
    // The two forms hold different figures in every case, so each expected value shows which form
    // the letter read; Overpaid is $0 for Form 1120 because its overpayment field is never set.
    const struct {
        const char* Name;
        bool Qualifies;
        bool Files1120H;
        const char16_t *TaxDue, *Overpaid, *Applied, *Refund;
    } cases[] = {
        {"qualifies, files the 1120-H", true, true, u"$660", u"$75", u"$25", u"$50"},
        {"qualifies, files Form 1120", true, false, u"$483", u"$0", u"$10", u"$20"},
        {"does not qualify", false, false, u"$483", u"$0", u"$10", u"$20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        C->cePg1TaxDue->SetText(u"483"_s);
        C->cePg1Credited->SetText(u"10"_s);
        C->cePg1Refund->SetText(u"20"_s);
        H->ceHOATOTdue->SetText(u"660"_s);
        H->ceHOATOToverpay->SetText(u"75"_s);
        H->ceHOATOTcredited->SetText(u"25"_s);
        H->ceHOATOTrefund->SetText(u"50"_s);
        // Qualification is set, but only the 7004 module's 1120-H box switches the form: 660 due
        // rather than 483.
        Qualify(c.Qualifies);
        Dm7004->ce7004UseHOA->SetBoolean(c.Files1120H);
        const auto letter = TTransLtrRet::Create();
        EXPECT_EQ(Value(letter, u"@TAXDUE@"), QString::fromUtf16(c.TaxDue));
        EXPECT_EQ(Value(letter, u"@OVERPAID@"), QString::fromUtf16(c.Overpaid));
        EXPECT_EQ(Value(letter, u"@APPLIED@"), QString::fromUtf16(c.Applied));
        EXPECT_EQ(Value(letter, u"@REFUND@"), QString::fromUtf16(c.Refund));
        // Reset clears the box and the qualification for the next case.
        Reset();
    }
}

TEST_F(RastinTransLetter, AForeignAddressSpreadsOverTwoLines)
{
    C->ceGenState->SetText(u"OC"_s);
    C->ceGenCity->SetText(u"Toronto"_s);
    C->ceGenForeignProvince->SetText(u"Ontario"_s);
    C->ceGenForeignCountry->SetText(u"Canada"_s);
    C->ceGenForeignZip->SetText(u"M5V 2T6"_s);
    const auto letter = TTransLtrRet::Create();
    EXPECT_EQ(Value(letter, u"@AddressAndCity2@"), u"Toronto, Ontario"_s);
    EXPECT_EQ(Value(letter, u"@AddressAndCity3@"), u"Canada M5V 2T6"_s);
    // Every letter's address block has room for the third line, and drops it
    // for an address without one.
    for (const auto& create : {&TTransLtrRet::CreateMainLetter, &TTransLtrRet::CreateAmendedLetter}) {
        // Both letters must show the three address lines followed by one blank line and the
        // salutation.
        EXPECT_TRUE(create()->LetterText().contains(u"12 Elm Road\nToronto, Ontario\nCanada M5V 2T6\n\nDear Jane:"_s))
            << create()->LetterText().toStdString();
    }
    // The e-filed main letter uses the same address block.
    DmFed->ceEFileIt->SetBoolean(true);
    EXPECT_TRUE(TTransLtrRet::CreateMainLetter()->LetterText().contains(u"Canada M5V 2T6\n\nDear Jane:"_s));
    // Back at a domestic address the third line goes away, and the city line is followed directly
    // by the blank line before the salutation.
    C->ceGenState->SetText(u"DE"_s);
    C->ceGenCity->SetText(u"Dover"_s);
    EXPECT_TRUE(TTransLtrRet::CreateMainLetter()->LetterText().contains(u"12 Elm Road\nDover, DE 19901\n\nDear Jane:"_s))
        << TTransLtrRet::CreateMainLetter()->LetterText().toStdString();
}

TEST_F(RastinTransLetter, TheDueDateIsTheExtendedOneWhenForm7004IsFiled)
{
    // Built straight over C with default settings; the same letter object then reflects later
    // changes to Dm7004 and the year end, so its results are computed on each call.
    const TTransLtrRet letter(TTransLtrSettings{}, C.get());
    // From a year end of 12/31/2024 the due date is 04/15/25; with Form 7004 filed it moves six
    // months to 10/15/25.
    EXPECT_EQ(letter.GetDueDate(), u"04/15/25"_s);
    EXPECT_EQ(letter.GetOnOrBefore(QDateTime(QDate(2025, 4, 1), QTime(9, 0))), u"on or before April 15, 2025"_s);
    // On April 12, three days before the due date, the letter already says "as soon as possible"
    // instead of "on or before".
    EXPECT_EQ(letter.GetOnOrBefore(QDateTime(QDate(2025, 4, 12), QTime(9, 0))), u"as soon as possible"_s);
    Dm7004->ce7004FileIt->SetBoolean(true);
    EXPECT_EQ(letter.GetDueDate(), u"10/15/25"_s);
    // Without a year end there is no due date, and the letter falls back to "as soon as possible"
    // even on April 1.
    C->ceFYEnd->SetText(QString());
    EXPECT_EQ(letter.GetDueDate(), QString()) << "no year end, no due date";
    EXPECT_EQ(letter.GetOnOrBefore(QDateTime(QDate(2025, 4, 1), QTime(9, 0))), u"as soon as possible"_s);
}

TEST_F(RastinTransLetter, InstallmentLinesNameTheirDateAndAmount)
{
    // Installments 1 and 4 get dates and amounts; 2 and 3 are left empty.
    C->ceWDueDatea->SetText(u"04/15/2025"_s);
    C->ceWInsta->SetText(u"1250"_s);
    C->ceWDueDated->SetText(u"12/15/2025"_s);
    C->ceWInstd->SetText(u"1234567"_s);
    const TTransLtrRet letter(TTransLtrSettings{}, C.get());
    // An empty installment keeps its spacing with a blank date and $0; amounts are grouped with
    // commas; numbers outside 1 to 4 give an empty string.
    const std::pair<int, const char16_t*> cases[] = {
        {1, u"Installment 1  04/15/2025  $1,250."},
        {2, u"Installment 2    $0."},
        {4, u"Installment 4  12/15/2025  $1,234,567."},
        {0, u""},
        {5, u""},
    };
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(letter.InstallmentLine(n), QString::fromUtf16(expected)) << n;
}

// ---------------------------------------------------------------- the IRS's address

TEST_F(RastinTransLetter, APaperReturnIsMailedToTheCentreOfItsStateAndSize)
{
    const struct {
        const char* State;
        bool M3;  // files Schedule M-3
        const char16_t *Irs, *Line2, *Line3;
    } cases[] = {
        {"DE", false, u"Department of the Treasury", u"Internal Revenue Service", u"Kansas City, MO  64999-0012"},
        {"DE", true, u"Department of the Treasury", u"Internal Revenue Service", u"Ogden, UT  84201-0012"},
        {"ny", false, u"Department of the Treasury", u"Internal Revenue Service", u"Kansas City, MO  64999-0012"},
        {"CA", false, u"Department of the Treasury", u"Internal Revenue Service", u"Ogden, UT  84201-0012"},
        {"TX", true, u"Department of the Treasury", u"Internal Revenue Service", u"Ogden, UT  84201-0012"},
        {"GU", false, u"Internal Revenue Service", u"PO Box 409101", u"Ogden, UT  84409"},
        {"PR", true, u"Internal Revenue Service", u"PO Box 409101", u"Ogden, UT  84409"},
        {"OC", false, u"Internal Revenue Service", u"PO Box 409101", u"Ogden, UT  84409"},
        {"", false, u"Department of the Treasury", u"Internal Revenue Service", u""},
    };
    for (const auto& c : cases) {
        C->ceGenState->SetText(QString::fromLatin1(c.State));
        C->ceGenVoluntaryM3->SetBoolean(c.M3);
        const TTransLtrRet letter(TTransLtrSettings{}, C.get());
        // Both out-parameters start as "stale", so the test shows GetIRSAddress overwrites them,
        // even with an empty string.
        QString line2 = u"stale"_s;
        QString line3 = u"stale"_s;
        EXPECT_EQ(letter.GetIRSAddress(line2, line3), QString::fromUtf16(c.Irs)) << c.State;
        EXPECT_EQ(line2, QString::fromUtf16(c.Line2)) << c.State;
        EXPECT_EQ(line3, QString::fromUtf16(c.Line3)) << c.State;
    }
    // Assets of $10 million make the return a large one without the box.
    C->ceGenState->SetText(u"OH"_s);
    C->ceGenVoluntaryM3->SetBoolean(false);
    // Total assets of 10,000,000 with the M-3 box off still route Ohio to Ogden.
    C->cePg4TotAssetsD->SetText(u"10000000"_s);
    QString line2, line3;
    TTransLtrRet(TTransLtrSettings{}, C.get()).GetIRSAddress(line2, line3);
    EXPECT_EQ(line3, u"Ogden, UT  84201-0012"_s);
}

// ---------------------------------------------------------------- the printed letter

TEST_F(RastinTransLetter, ThePrintedLetterHoldsTheReturnsValuesInItsOrder)
{
    // Each case lists strings that must appear in the printed pages in this order and one that
    // must not: paper letters name no Form 8879-C, e-filed letters give no Kansas City mailing
    // address, amended letters list no installments.
    const struct {
        const char* Name;
        bool EFiled;
        bool Amended;
        std::vector<const char16_t*> InOrder;
        const char16_t* Absent;
    } cases[] = {
        {"on paper",
         false,
         false,
         {u"March 14, 2025", u"Ms. Jane Doe", u"Dear Jane:", u"2024 federal income tax return of Acme Tool",
          u"Department of the Treasury", u"Kansas City, MO  64999-0012", u"$2,500", u"$5,000",
          u"Installment 1  04/15/2025  $1,250.",
          u"Sincerely"},
         u"Form 8879-C"},
        {"e-filed",
         true,
         false,
         {u"Dear Jane:", u"sign Form 8879-CORP and return it", u"$2,500", u"withdrawn electronically", u"April 10, 2025",
          u"Installment 1", u"Sincerely"},
         u"Kansas City"},
        {"amended",
         false,
         true,
         {u"Dear Jane:", u"Form 1120-X", u"Kansas City", u"additional tax of $700", u"Sincerely"},
         u"Installment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case fills both the 1120 and the amended figures and turns on direct debit with a
        // date; only the e-file box and which letter is built differ.
        C->cePg1TaxDue->SetText(u"2500"_s);
        C->ceXDue->SetText(u"700"_s);
        C->ceWEstTaxClc->SetText(u"5000"_s);
        C->ceWYrlyPay->SetText(u"5000"_s);
        C->ceWDueDatea->SetText(u"04/15/2025"_s);
        C->ceWInsta->SetText(u"1250"_s);
        DmFed->ceEFileIt->SetBoolean(c.EFiled);
        DmCommon->ceBankDirectDebit->SetBoolean(true);
        DmCommon->ceBankDebitDate->SetText(u"04/10/25"_s);
        const auto letter = c.Amended ? TTransLtrRet::CreateAmendedLetter() : TTransLtrRet::CreateMainLetter();
        // The letter is printed to pages; at least one page must exist before they are read.
        const auto document = letter->PrintPages();
        ASSERT_GE(document->GetCount(), 1);
        QString text;
        for (int page = 0; page < document->GetCount(); ++page)
            text += document->PageLines(page).join(u'\n') + u'\n';
        // Whitespace is collapsed on both sides, so a phrase matches even when the page breaks it
        // over lines.
        const QString flat = text.simplified();
        qsizetype at = -1;
        for (const char16_t* expected : c.InOrder) {
            const QString wanted = QString::fromUtf16(expected).simplified();
            // Each search starts just after the previous match, so the strings must occur in the
            // listed order; a miss leaves the position unchanged, so later strings are still
            // checked.
            const qsizetype found = flat.indexOf(wanted, at + 1);
            EXPECT_GT(found, at) << wanted.toStdString() << "\n" << text.toStdString();
            if (found > at)
                at = found;
        }
        EXPECT_FALSE(flat.contains(QString::fromUtf16(c.Absent))) << text.toStdString();
        // An '@' left in the text means a mnemonic was not replaced.
        EXPECT_FALSE(text.contains(u'@')) << text.toStdString();
        Reset();
    }
}

}  // namespace
