// Form 8995-A on paper: when the deduction leaves the simplified form for
// it, which of its pages and schedules go with the return, and the figures
// each page prints in its lines.
#include "host/fedforms/print/F8995APrint.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/PageForm.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class F8995APrint : public ::testing::Test {
protected:
    // Each test starts from blank inputs and a recalculated module, so figures left by an earlier
    // test cannot leak into it.
    void SetUp() override { Enter({}, {}, {}, {}); }
    void TearDown() override
    {
        // Clearing the inputs, restoring the year saved in KeptYear and resetting the print list
        // leave the shared module and printing state as the test found them.
        Enter({}, {}, {}, {});
        DmFed->ReturnYear = KeptYear;
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    // Also empties the REIT loss carryforward, both capital gains and the qualified dividends, so
    // these stay blank in every case. Calc8995 must run after the four SetText calls, or the
    // module's derived elements (income limit, deduction, carryforwards) would still hold the
    // previous case's figures.
    static void Enter(const QString& qbi, const QString& lossCO, const QString& reit, const QString& taxable)
    {
        TDm8995& q = *Dm8995;
        TFedFormsBed::Empty({q.ce8995REITLossCO, q.ce8995CapGain1, q.ce8995CapGain2, q.ce8995QualDiv});
        q.ce8995QBI->SetText(qbi);
        q.ce8995QBILossCO->SetText(lossCO);
        q.ce8995REIT->SetText(reit);
        q.ce8995TaxableIncome->SetText(taxable);
        q.Calc8995({});
    }
    // Keeps the prepared pages' descriptions in their order, so a comparison checks both which
    // pages go and their sequence.
    static QStringList Descriptions(const std::vector<TQoformInfo*>& pages)
    {
        QStringList names;
        for (const TQoformInfo* page : pages)
            names << page->Description;
        return names;
    }
    TFedFormsBed Bed;
    // Read when the fixture is built, before any test changes ReturnYear, so TearDown can put it
    // back.
    const int KeptYear = DmFed->ReturnYear;
};

// With 48,000 of income, taxable income of exactly 191,950 stays on the simplified form in 2024,
// and 191,951 moves to 8995-A. The same income with 180,000 of taxable income in 2022 already
// moves. Schedule C goes with a 3,000 carryforward or a -5,000 year's loss, but only above the
// threshold.
TEST_F(F8995APrint, TheFormTakesOverAboveTheYearsThreshold)
{
    const struct {
        const char* What;
        int Year;
        QString QBI, LossCO, Taxable;
        bool Using, SchC;
    } cases[] = {
        {"no qualified business income", 2024, {}, {}, u"400000"_s, false, false},
        {"at the threshold of 2024", 2024, u"48000"_s, {}, u"191950"_s, false, false},
        {"a dollar above it", 2024, u"48000"_s, {}, u"191951"_s, true, false},
        {"the same income in 2022, whose threshold is lower", 2022, u"48000"_s, {}, u"180000"_s, true, false},
        {"last year's loss is netted on Schedule C", 2024, u"48000"_s, u"3000"_s, u"250000"_s, true, true},
        {"the year's loss is carried on Schedule C", 2024, u"-5000"_s, {}, u"250000"_s, true, true},
        {"below the threshold no schedule goes", 2024, u"48000"_s, u"3000"_s, u"100000"_s, false, false},
    };
    // The input page is parented to owner, so Qt deletes it when the test ends. The link lambda
    // answers it for any page, and the loop checks that every prepared page leads back to it.
    QObject owner;
    auto* input = new TQoformInfo(&owner);
    const auto link = [input](TQoformInfo*) { return input; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        DmFed->ReturnYear = c.Year;
        Enter(c.QBI, c.LossCO, {}, c.Taxable);
        EXPECT_EQ(Using8995A(), c.Using);
        EXPECT_EQ(Print8995ASchCGetInUse(), c.SchC);
        const std::vector<TQoformInfo*> pages = PreparedPages([&link] { PrintPrepare8995A(false, link); });
        const QStringList expected = c.Using ? QStringList{u"8995-A p1"_s, u"8995-A p2"_s} : QStringList();
        EXPECT_EQ(Descriptions(pages), expected);
        for (TQoformInfo* page : pages)
            EXPECT_EQ(page->OnGetLinkForm(page), input);
    }
    // Every form: the schedules the module has no figure for print blank.
    Enter({}, {}, {}, {});
    const std::vector<TQoformInfo*> all = PreparedPages([&link] {
        PrintPrepare8995A(true, link);
        PrintPrepare8995ASchD(true, link);
    });
    EXPECT_EQ(Descriptions(all),
              (QStringList{u"8995-A p1"_s, u"8995-A p2"_s, u"8995-A Sch A"_s, u"8995-A Sch D"_s}));
    EXPECT_TRUE(PreparedPages([&link] { PrintPrepare8995ASchD(false, link); }).empty());
}

TEST_F(F8995APrint, EachPagePrintsTheLinesTheReturnFigured)
{
    DmFed->ReturnYear = 2024;
    // Within the phase-in range of 2024 (191,950 to 241,950).
    Enter(u"48000"_s, u"3000"_s, u"2000"_s, u"200000"_s);
    const struct {
        const char* PageClass;
        void (*Print)(TQoformInfo*);
        // Each pair names the calc or slot a line binds to and the text the page shows, with
        // thousands separators.
        std::vector<std::pair<QString, QString>> Values;  // calc, as printed
    } pages[] = {
        {"TFmz8995A1",
         &Print8995A1Print,
         {{TFmzPage::Slot(s8995APart2Line2), u"45,000"_s},
          {TFmzPage::Slot(s8995APart2Line3), u"9,000"_s},
          {TFmzPage::Slot(s8995APart2Line16), u"9,000"_s}}},
        {"TFmz8995A2",
         &Print8995A2Print,
         {{TFmzPage::Slot(s8995ALine20), u"200,000"_s},
          {TFmzPage::Slot(s8995ALine21), u"191,950"_s},
          {TFmzPage::Slot(s8995ALine22), u"8,050"_s},
          {TFmzPage::Slot(s8995ALine23), u"50,000"_s},
          {TFmzPage::Slot(s8995ALine27), u"9,000"_s},
          {u"Dm8995.ce8995REIT"_s, u"2,000"_s},
          {TFmzPage::Slot(s8995ALine30), u"2,000"_s},
          {TFmzPage::Slot(s8995ALine31), u"400"_s},
          {TFmzPage::Slot(s8995ALine32), u"9,400"_s},
          {u"Dm8995.ce8995TaxableIncome"_s, u"200,000"_s},
          {TFmzPage::Slot(s8995ALine35), u"200,000"_s},
          {u"Dm8995.ce8995IncomeLimit"_s, u"40,000"_s},
          {u"Dm8995.ce8995Deduction"_s, u"9,400"_s}}},
        {"TFmz8995ASchC",
         &Print8995ASchCPrint,
         {{TFmzPage::Slot(s8995ASchCIncome), u"48,000"_s},
          {TFmzPage::Slot(s8995ASchCReduction), u"-3,000"_s},
          {TFmzPage::Slot(s8995ASchCAdjusted), u"45,000"_s},
          {TFmzPage::Slot(s8995ASchCCarryIn), u"-3,000"_s}}},
    };
    for (const auto& p : pages)
        ExpectPagePrints(QString::fromLatin1(p.PageClass), p.Print, p.Values);
    // Above the phase-in range Part III is not the form's: its lines stay empty.
    Enter(u"48000"_s, {}, {}, u"300000"_s);
    Print8995A2Print(nullptr);
    EXPECT_EQ(Bed.Slot(s8995ALine20), QString());
    EXPECT_EQ(Bed.Slot(s8995ALine27), u"9600"_s);
}

// Schedules A and D carry no figures, but each page must still build and pass the probe with no
// problems.
TEST_F(F8995APrint, TheBlankSchedulesAreReadablePages)
{
    for (const QString& pageClass : {u"TFmz8995ASchA"_s, u"TFmz8995ASchD"_s}) {
        TFedPageProbe probe(pageClass);
        ASSERT_TRUE(probe.Page) << pageClass.toStdString();
        EXPECT_EQ(probe.Problems(), QStringList()) << pageClass.toStdString();
    }
}

}  // namespace
