#include "modules/exempt/print/Trans990.h"

#include "host/app/DmCommon.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/print/PrintCon.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptArchive_fixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

#define EL(name) CalcDef::El(QStringLiteral(#name), &name)

namespace {

// The 990-T's computed figures the letter reads, under the 990-T module's
// name: the 990-T computation that fills them is not this test's.
class TDm990TFigures final : public TControlledDataModule {
public:
    TDm990TFigures() : TControlledDataModule(u"Dm990T"_s)
    {
        CalcLayer->Build({CalcDef::Limbo(u"ioLetterFigures"_s, &ioFigures,
                                {EL(ceT2CreditedApplied), EL(ceT2OverPayment), EL(ceT2Refund), EL(ceT2TaxDue),
                                 EL(ceWEstTaxClc), EL(ceWAmountDueA), EL(ceWAmountDueB), EL(ceWAmountDueC),
                                 EL(ceWAmountDueD), EL(ceWDueDateA), EL(ceWDueDateB), EL(ceWDueDateC),
                                 EL(ceWDueDateD), EL(ceWInstA), EL(ceWInstB), EL(ceWInstC), EL(ceWInstD)})});
    }
    TLimboHeader* ioFigures = nullptr;
    TCalcElement *ceT2CreditedApplied = nullptr, *ceT2OverPayment = nullptr, *ceT2Refund = nullptr, *ceT2TaxDue = nullptr,
                 *ceWEstTaxClc = nullptr, *ceWAmountDueA = nullptr, *ceWAmountDueB = nullptr,
                 *ceWAmountDueC = nullptr, *ceWAmountDueD = nullptr, *ceWDueDateA = nullptr, *ceWDueDateB = nullptr,
                 *ceWDueDateC = nullptr, *ceWDueDateD = nullptr, *ceWInstA = nullptr, *ceWInstB = nullptr,
                 *ceWInstC = nullptr, *ceWInstD = nullptr;
};

class Trans990 : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        if (!DmCommon)
            Common = std::make_unique<TDmCommon>();
        DmCommon->cePrintDate->SetText(u"03/14/2025"_s);
        Fed.ReturnYear = 2024;
        DmReturn = &N;
        N.ceGenReturnType->SetText(u"990"_s);
        N.ceGenName->SetText(u"Acme Foundation"_s);
        N.ceGenAddr->SetText(u"12 Elm Road"_s);
        N.ceGenCity->SetText(u"Dover"_s);
        N.ceGenState->SetText(u"DE"_s);
        N.ceGenZip->SetText(u"19901"_s);
        N.ceFYEnd->SetText(u"12/31/2024"_s);
        Bed.Api.PrmFile()->Addressee = u"Ms. Jane Doe"_s;
        Bed.Api.PrmFile()->SalutationName = u"Jane"_s;
    }
    void TearDown() override { DmReturn = nullptr; }

    void File8868(const QString& id, const QString& extDate)
    {
        const int row = Ext.so8868->AddRow();
        Ext.so8868->GetSchItem(row, u"ID")->SetText(id);
        Ext.so8868->GetSchItem(row, u"FileIt")->SetText(u"Y"_s);
        Ext.so8868->GetSchItem(row, u"ExtDate")->SetText(extDate);
    }
    static TTransLtrRet& Ret(const std::unique_ptr<TTransLtr>& letter) { return static_cast<TTransLtrRet&>(*letter); }

    // The program's federal forms, made by an earlier test's host, give way
    // to this test's own.
    struct TOwnFederalForms {
        TOwnFederalForms() { FreeFederalForms(); }
    } OwnFederalForms;
    TExemptBed Bed;
    std::unique_ptr<TDmCommon> Common;
    TDmFed Fed;
    TDm8868 Ext;
    TDmNClc N;
    TDm990TFigures T;
};

// ---------------------------------------------------------------- paragraphs

TEST_F(Trans990, TheParagraphsFollowTheReturnItsFilingAndWhatIsDue)
{
    struct TCase {
        const char* Name;
        const char* Type;
        bool EFiled, Withdrawal;
        const char* PayDate;
        const char *TaxDue, *Overpaid, *AmountDueB, *EstTax;
        TTransLtr::TParagraphs Expected;
    };
    const TCase cases[] = {
        {"990 on paper", "990", false, false, "", "", "", "", "", {1, 7}},
        {"990 e-filed", "990", true, false, "", "", "", "", "", {7, 9}},
        {"990 whatever the 990-T holds", "990", false, true, "04/15/2025", "2500", "300", "900", "3600", {1, 7}},
        {"990-T on paper, tax due", "990T", false, false, "", "2500", "", "", "", {2, 3, 7}},
        {"990-T e-filed, withdrawn on a date", "990T", true, true, "04/15/2025", "2500", "", "", "", {7, 10, 11}},
        {"990-T e-filed, withdrawal without a date", "990T", true, true, "", "2500", "", "", "", {3, 7, 10}},
        {"990-T e-filed, withdrawal on no real date", "990T", true, true, "13/45/2025", "2500", "", "", "", {3, 7, 10}},
        {"990-T e-filed, paid by check", "990T", true, false, "04/15/2025", "2500", "", "", "", {3, 7, 10}},
        {"990-T on paper, withdrawal asked", "990T", false, true, "04/15/2025", "2500", "", "", "", {2, 3, 7}},
        {"990-T no tax, overpaid", "990T", false, false, "", "0", "300", "", "", {2, 5, 7}},
        {"990-T no tax, nothing overpaid", "990T", false, false, "", "", "", "", "", {2, 4, 7}},
        {"estimated tax 499", "990T", false, false, "", "", "", "125", "499", {2, 4, 7}},
        {"estimated tax 500", "990T", false, false, "", "", "", "125", "500", {2, 4, 6, 7}},
        {"estimated tax without an instalment due", "990T", false, false, "", "", "", "0", "900", {2, 4, 7}},
    };
    for (const TCase& c : cases) {
        N.ceGenReturnType->SetText(QString::fromLatin1(c.Type));
        Fed.ceEFileIt->SetBoolean(c.EFiled);
        Fed.ceEFPayByWithdrawal->SetBoolean(c.Withdrawal);
        N.ce990TEFilePayDate->SetText(QString::fromLatin1(c.PayDate));
        T.ceT2TaxDue->SetText(QString::fromLatin1(c.TaxDue));
        T.ceT2OverPayment->SetText(QString::fromLatin1(c.Overpaid));
        T.ceWAmountDueB->SetText(QString::fromLatin1(c.AmountDueB));
        T.ceWEstTaxClc->SetText(QString::fromLatin1(c.EstTax));
        const auto main = TTransLtrRet::CreateMainLetter();
        EXPECT_EQ(main->Paragraphs(), c.Expected) << c.Name;
        TTransLtr::TParagraphs dialog = c.Expected;
        dialog.insert(8);
        EXPECT_EQ(TTransLtrRet::CreateLetterDialog()->Paragraphs(), dialog) << c.Name;
    }
}

TEST_F(Trans990, AReturnTheIRSTakesOnlyElectronicallyHasTheEFileWordingUnlessThePreparerSaysPaper)
{
    struct TCase {
        const char* Type;
        const char* EFileIt;  // the set-up's answer; "" never answered
        const char *FYBegin, *FYEnd;
        TTransLtr::TParagraphs Expected;
    };
    const TCase cases[] = {
        {"990", "", "01/01/2024", "12/31/2024", {7, 9}},
        {"990", "", "", "06/30/2025", {7, 9}},         // a June year-end, begun July 1, 2024
        {"990T", "", "07/01/2023", "06/30/2024", {4, 7, 10}},
        {"990", "", "07/02/2019", "06/30/2020", {7, 9}},   // the first year the IRS took it only e-filed
        {"990", "", "07/01/2019", "06/30/2020", {1, 7}},   // begun before: paper was still taken
        {"990", "", "", "12/31/2018", {1, 7}},
        {"990", "", "", "", {1, 7}},                       // no year to tell by
        {"990", "N", "01/01/2024", "12/31/2024", {1, 7}},  // the preparer files on paper
        {"990", "Y", "", "12/31/2018", {7, 9}},
    };
    for (const TCase& c : cases) {
        N.ceGenReturnType->SetText(QString::fromLatin1(c.Type));
        Fed.ceEFileIt->SetText(QString::fromLatin1(c.EFileIt));
        N.ceFYBegin->SetText(QString::fromLatin1(c.FYBegin));
        N.ceFYEnd->SetText(QString::fromLatin1(c.FYEnd));
        EXPECT_EQ(TTransLtrRet::CreateMainLetter()->Paragraphs(), c.Expected)
            << c.Type << " " << c.EFileIt << " " << c.FYBegin << "-" << c.FYEnd;
    }
    // The opening it prints asks for the signed authorization, not the return by mail.
    N.ceGenReturnType->SetText(u"990"_s);
    Fed.ceEFileIt->SetText(QString());
    N.ceFYEnd->SetText(u"06/30/2025"_s);
    const QString text = TTransLtrRet::CreateMainLetter()->LetterText();
    EXPECT_TRUE(text.contains(u"sign Form 8879-TE"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Ogden"_s)) << text.toStdString();
}

TEST_F(Trans990, TheDialogNamesEveryParagraphAndOnlyItsLetterHasHints)
{
    const auto dialog = TTransLtrRet::CreateLetterDialog();
    EXPECT_EQ(dialog->GetTabDescriptions(),
              u"990 Opening (P)\r990-T Opening (P)\r990-T Tax Due (P)\r990-T No Tax Due\r990-T Overpayment\r"
              u"990-T Estimated Tax\rClosing\rWild card letter\r990 Opening (E)\r990-T Opening (E)\r"
              u"990-T Tax Due (E)"_s);
    const std::pair<const char16_t*, const char16_t*> hints[] = {
        {u"@APPLIED@", u"Amount Applied to next year's return"},
        {u"@MMMM/DD/YYYY@", u"Return Due Date or Extended Due Date"},
        {u"@OnOrBeforeDueDate/ASAP@", u"on or before due date/ASAP"},
        {u"@PAYDATE@", u"efile payment date"},
        {u"@TOTALEST@", u"Total Estimated Tax Next Year"},
        {u"@YR@", u"Program Year"},
        {u"@IRS@", u"IRS Address"},
        {u"@INSTALLMENTS@", u"List of Installments"},
        {u"@IRS2@", u""},
        {u"@INSTALLMENTS2@", u""},
        {u"@Addressee@", u""},
    };
    for (const auto& [mnemonic, hint] : hints)
        EXPECT_EQ(dialog->FindMnemonic(QString::fromUtf16(mnemonic))->Hint, QString::fromUtf16(hint))
            << QString::fromUtf16(mnemonic).toStdString();

    const auto main = TTransLtrRet::CreateMainLetter();
    main->GetTabDescriptions();
    for (const TTransLtr::TMnemonic& mnemonic : main->Mnemonics())
        EXPECT_TRUE(mnemonic.Hint.isEmpty()) << mnemonic.Name.toStdString();
}

// ---------------------------------------------------------------- mnemonics

TEST_F(Trans990, EveryMnemonicIsThereInOrderWithItsGroupAndValue)
{
    N.ceGenReturnType->SetText(u"990T"_s);
    N.ce990TEFilePayDate->SetText(u"04/15/2025"_s);
    T.ceT2TaxDue->SetText(u"2500"_s);
    T.ceT2OverPayment->SetText(u"1300"_s);
    T.ceT2CreditedApplied->SetText(u"300"_s);
    T.ceT2Refund->SetText(u"0"_s);
    T.ceWEstTaxClc->SetText(u"12000"_s);
    const auto letter = TTransLtrRet::Create();

    QStringList names;
    QStringList firsts;
    for (const TTransLtr::TMnemonic& m : letter->Mnemonics()) {
        names << m.Name;
        if (m.FirstOfGroup)
            firsts << m.Name;
    }
    EXPECT_EQ(names.mid(0, 18),
              (QStringList{u"@APPLIED@"_s, u"@firm@"_s, u"@MMMM/DD/YYYY@"_s, u"@OnOrBeforeDueDate/ASAP@"_s,
                           u"@OVERPAID@"_s, u"@PAYDATE@"_s, u"@REFUND@"_s, u"@TAX-YEAR-END@"_s, u"@TAXDUE@"_s,
                           u"@TOTALEST@"_s, u"@YR@"_s, u"@YY@"_s, u"@IRS@"_s, u"@IRS2@"_s, u"@INSTALLMENTS@"_s,
                           u"@INSTALLMENTS2@"_s, u"@INSTALLMENTS3@"_s, u"@INSTALLMENTS4@"_s}));
    EXPECT_EQ(names.at(18), u"@Date@"_s) << "the manager's mnemonics come last";
    EXPECT_EQ(firsts, (QStringList{u"@IRS@"_s, u"@INSTALLMENTS@"_s, u"@corpname@"_s, u"@AddressAndCity@"_s,
                                   u"@AddresseeAndCorpName@"_s, u"@FirmNameAddr@"_s, u"@FirmNameAddrPhone@"_s}));

    const std::pair<const char16_t*, const char16_t*> values[] = {
        {u"@APPLIED@", u"$300"},
        {u"@REFUND@", u"None"},
        {u"@OVERPAID@", u"$1,300"},
        {u"@TAXDUE@", u"$2,500"},
        {u"@TOTALEST@", u"$12,000"},
        {u"@PAYDATE@", u"04/15/2025"},
        {u"@TAX-YEAR-END@", u"December 31, 2024"},
        {u"@MMMM/DD/YYYY@", u"May 15, 2025"},
        {u"@YR@", u"2024"},
        {u"@IRS@", u"Internal Revenue Service"},
        {u"@IRS2@", u"Ogden, UT  84201-0027"},
        {u"@Date@", u"March 14, 2025"},
        {u"@corpname@", u"Acme Foundation"},
        {u"@AddresseeAndCorpName@", u"Ms. Jane Doe"},
        {u"@AddresseeAndCorpName2@", u"Acme Foundation"},
        {u"@AddressAndCity2@", u"Dover, DE  19901"},
        {u"@SalutationName@", u"Jane"},
    };
    for (const auto& [mnemonic, value] : values)
        EXPECT_EQ(letter->Value(QString::fromUtf16(mnemonic)), QString::fromUtf16(value))
            << QString::fromUtf16(mnemonic).toStdString();
}

TEST_F(Trans990, TheDueDateIsTheExtendedOneWhenAnExtensionIsFiled)
{
    EXPECT_EQ(TTransLtrRet(TTransLtrSettings{}, &N).GetDueDate(), u"05/15/25"_s);
    File8868(u"990T"_s, u"11/16/2025"_s);
    EXPECT_EQ(TTransLtrRet(TTransLtrSettings{}, &N).GetDueDate(), u"05/15/25"_s) << "the 990-T's extension";
    N.ceGenReturnType->SetText(u"990T"_s);
    EXPECT_EQ(TTransLtrRet(TTransLtrSettings{}, &N).GetDueDate(), u"11/16/2025"_s);

    // Filed before the extension was figured: the due date six months on,
    // never "The return is due ."
    N.ceGenReturnType->SetText(u"990"_s);
    File8868(u"990"_s, QString());
    EXPECT_EQ(TTransLtrRet(TTransLtrSettings{}, &N).GetDueDate(), u"11/17/25"_s);
}

TEST_F(Trans990, OnOrBeforeWhileTheDueDateIsMoreThanFourDaysAway)
{
    struct TCase {
        const char* ExtDate;
        QDateTime Now;
        const char* Expected;
    };
    // Wednesday May 14, 2025; Saturday November 15, 2025 is due Monday the 17th.
    const TCase cases[] = {
        {"05/14/2025", QDateTime(QDate(2025, 5, 9), QTime(12, 0)), "on or before May 14, 2025"},
        {"05/14/2025", QDateTime(QDate(2025, 5, 9), QTime(23, 59)), "on or before May 14, 2025"},
        {"05/14/2025", QDateTime(QDate(2025, 5, 10), QTime(0, 0)), "as soon as possible"},
        {"05/14/2025", QDateTime(QDate(2025, 5, 10), QTime(8, 0)), "as soon as possible"},
        {"05/14/2025", QDateTime(QDate(2025, 6, 1), QTime(8, 0)), "as soon as possible"},
        {"11/15/2025", QDateTime(QDate(2025, 11, 12), QTime(9, 0)), "on or before November 17, 2025"},
        {"11/15/2025", QDateTime(QDate(2025, 11, 13), QTime(9, 0)), "as soon as possible"},
        // not dated yet: the extended due date
        {"", QDateTime(QDate(2025, 1, 2), QTime(9, 0)), "on or before November 17, 2025"},
    };
    for (const TCase& c : cases) {
        Ext.CalcLayer->ClearCalcElements();
        File8868(u"990"_s, QString::fromLatin1(c.ExtDate));
        const TTransLtrRet letter(TTransLtrSettings{}, &N);
        EXPECT_EQ(letter.GetOnOrBefore(c.Now), QString::fromLatin1(c.Expected))
            << c.ExtDate << " " << c.Now.toString().toStdString();
    }
}

TEST_F(Trans990, InstallmentLinesNameTheirDateAndAmount)
{
    T.ceWDueDateA->SetText(u"04/15/2025"_s);
    T.ceWInstA->SetText(u"1250"_s);
    T.ceWDueDateD->SetText(u"12/15/2025"_s);
    T.ceWInstD->SetText(u"1234567"_s);
    const TTransLtrRet letter(TTransLtrSettings{}, &N);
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

// ---------------------------------------------------------------- the printed letter

TEST_F(Trans990, ThePrintedLetterHoldsTheReturnsValuesInItsOrder)
{
    N.ceGenReturnType->SetText(u"990T"_s);
    Fed.ceEFileIt->SetBoolean(true);
    Fed.ceEFPayByWithdrawal->SetBoolean(true);
    N.ce990TEFilePayDate->SetText(u"04/15/2025"_s);
    T.ceT2TaxDue->SetText(u"2500"_s);
    T.ceWEstTaxClc->SetText(u"5000"_s);
    T.ceWAmountDueA->SetText(u"1250"_s);
    T.ceWDueDateA->SetText(u"04/15/2025"_s);
    T.ceWInstA->SetText(u"1250"_s);
    const auto letter = TTransLtrRet::CreateMainLetter();
    const auto document = letter->PrintPages();
    ASSERT_GE(document->GetCount(), 1);
    QString text;
    for (int page = 0; page < document->GetCount(); ++page)
        text += document->PageLines(page).join(u'\n') + u'\n';
    const QString inOrder[] = {u"March 14, 2025"_s, u"Ms. Jane Doe"_s, u"Dear Jane:"_s, u"Form 990-T of Acme Foundation"_s,
                               u"$2,500"_s,  u"04/15/2025"_s, u"$5,000"_s, u"Installment 1  04/15/2025  $1,250."_s,
                               u"Sincerely"_s};
    qsizetype at = -1;
    for (const QString& expected : inOrder) {
        const qsizetype found = text.indexOf(expected, at + 1);
        EXPECT_GT(found, at) << expected.toStdString() << "\n" << text.toStdString();
        if (found > at)
            at = found;
    }
    EXPECT_FALSE(text.contains(u'@')) << text.toStdString();
}

// A 990-EZ's letter speaks of the Form 990-EZ, on paper signed on its page
// 4; a 990's of the Form 990, signed on page 1. E-filed, each names its form.
TEST_F(Trans990, TheLetterNamesTheFormTheOrganizationFilesAndItsSignaturePage)
{
    const struct {
        const char16_t* Ez;
        const char16_t* EFileIt;
        const char16_t* Form;
        const char16_t* Sign;
    } cases[] = {{u"Y", u"N", u"2024 Form 990-EZ of Acme Foundation", u"sign and date page 4"},
                 {u"N", u"N", u"2024 Form 990 of Acme Foundation", u"sign and date page 1"},
                 {u"Y", u"Y", u"2024 Form 990-EZ of Acme Foundation", u"sign Form 8879-TE"},
                 {u"N", u"Y", u"2024 Form 990 of Acme Foundation", u"sign Form 8879-TE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Ez).toStdString() + " " + QString::fromUtf16(c.EFileIt).toStdString());
        N.ceFile990EZ->SetText(QString::fromUtf16(c.Ez));
        Fed.ceEFileIt->SetText(QString::fromUtf16(c.EFileIt));
        const QString text = TTransLtrRet::CreateMainLetter()->LetterText().simplified();
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.Form))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.Sign))) << text.toStdString();
        EXPECT_FALSE(text.contains(u'@')) << text.toStdString();
    }
}

// ---------------------------------------------------------------- the client's letter

TEST_F(Trans990, AnEditedLetterGoesWithTheReturnsArchiveAndComesBack)
{
    auto letter = TTransLtrRet::CreateLetterDialog();
    letter->SetParagraphText(TTransLtrRet::pClosing, u"With thanks, @firm@"_s);
    letter->Save();

    // The return saved and loaded again: its save never drops the letter
    // from the archive, and the letter reads it from there.
    N.ceGenPhone->SetText(u"(302)555-0100"_s);
    N.SaveF(Bed.DataFile(), -1);
    N.LoadF(Bed.DataFile());
    EXPECT_EQ(TTransLtrRet::CreateMainLetter()->ParagraphText(TTransLtrRet::pClosing), u"With thanks, @firm@"_s);
    N.ceGenPhone->SetText(u"(302)555-0199"_s);
    N.SaveF(Bed.DataFile(), -1);
    EXPECT_EQ(TTransLtrRet::CreateMainLetter()->ParagraphText(TTransLtrRet::pClosing), u"With thanks, @firm@"_s);
}

}  // namespace
