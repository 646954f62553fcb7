// Schedule M-3 Part I of the demo corporation that files it: the lines
// lines 1a to 1c open (at page turn and as the preparer answers), the
// election to report Schedule M-1 instead of Parts II and III, entries and
// their refusals, line 11 as it follows, and the Schedule B dialog.
#include "modules/corp/pages/Fm1120M3Bed_fixture.h"

#include "host/fedforms/DmSchM3.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/pages/Fm1120M3.h"

#include "host/runtime/forms/FormTestKit_fixture.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// The tests write data directly and then call Part1Again, so the checks see the page as a page
// turn leaves it, or they click controls to see the page's own reactions.
class Fm1120M3Part1Page : public TFm1120M3Test {
protected:
    void Answer(const char16_t* sec10K, const char16_t* audited, const char16_t* statement)
    {
        DmCClc->ceM31FileSEC10K->SetText(QString::fromUtf16(sec10K));
        DmCClc->ceM31AuditedIncome->SetText(QString::fromUtf16(audited));
        DmCClc->ceM31IncomeStatement->SetText(QString::fromUtf16(statement));
    }
    // What lines 1b to 10 show open, by group.
    struct TOpen {
        bool Line1b, Line1c, Answered, Statement;
        bool operator==(const TOpen&) const = default;
    };
    // A group counts as open only if every sampled control in it is enabled. The income statement
    // group is also checked the other way, so a page that opens some of those controls and not
    // others fails instead of reading as closed.
    TOpen Open() const
    {
        const bool b = Bed.Enabled(u"cb1bY") && Bed.Enabled(u"cb1bN");
        const bool c = Bed.Enabled(u"cb1cY") && Bed.Enabled(u"cb1cN");
        const bool answered = Bed.Enabled(u"SEdit11") && Bed.Enabled(u"SEdit15");
        bool statement = true, closed = true;
        for (const char16_t* name : {u"SEdit1", u"SEdit2", u"cb2bY", u"cb2cN", u"cb3aY", u"SEdit5", u"SEdit8",
                                     u"SEdit10", u"SEdit12", u"SEdit13", u"SEdit14", u"SpeedButton2"}) {
            statement = statement && Bed.Enabled(name);
            closed = closed && !Bed.Enabled(name);
        }
        EXPECT_TRUE(statement || closed) << "the lines of the income statement open and close together";
        return {b, c, answered, statement};
    }
};

struct Fm1120M3Part1MatrixCase {
    const char16_t *Sec10K, *Audited, *Statement;
    bool Line1b, Line1c, Answered, StatementLines;
};

// Line 1a's "Yes" skips 1b and 1c; 1b's "Yes" skips 1c; the lines of the
// income statement hold with any "Yes"; a "No" on all three keeps 4a and
// line 11 (the books' net income) and closes the rest.
const Fm1120M3Part1MatrixCase kFm1120M3Part1Matrix[] = {
    {u"Y", u"", u"", false, false, true, true},
    {u"Y", u"N", u"N", false, false, true, true},
    {u"N", u"Y", u"", true, false, true, true},
    {u"N", u"N", u"Y", true, true, true, true},
    {u"N", u"N", u"N", true, true, true, false},
    {u"N", u"", u"", true, false, false, false},
    {u"", u"", u"", false, false, false, false},
};

}  // namespace

TEST_F(Fm1120M3Part1Page, Line1MatrixHoldsAtPageTurn)
{
    Part1();
    for (const Fm1120M3Part1MatrixCase& c : kFm1120M3Part1Matrix) {
        Answer(c.Sec10K, c.Audited, c.Statement);
        Part1Again();
        // A trace such as "N/N/Y" names the failing row of the matrix.
        const std::string trace = QString::fromUtf16(c.Sec10K).toStdString() + "/" +
                                  QString::fromUtf16(c.Audited).toStdString() + "/" +
                                  QString::fromUtf16(c.Statement).toStdString();
        EXPECT_EQ(Open(), (TOpen{c.Line1b, c.Line1c, c.Answered, c.StatementLines})) << trace;
    }
}

TEST_F(Fm1120M3Part1Page, AnswersOpenTheLinesAsTheyAreClicked)
{
    Answer(u"", u"", u"");
    Part1Again();
    EXPECT_EQ(Open(), (TOpen{false, false, false, false}));

    Bed.Click(u"cb1aN");
    EXPECT_EQ(DmCClc->ceM31FileSEC10K->Text(), u"N"_s);
    EXPECT_EQ(Open(), (TOpen{true, false, false, false}));
    Bed.Click(u"cb1bN");
    EXPECT_EQ(DmCClc->ceM31AuditedIncome->Text(), u"N"_s);
    EXPECT_EQ(Open(), (TOpen{true, true, false, false}));
    Bed.Click(u"cb1cN");
    EXPECT_EQ(Open(), (TOpen{true, true, true, false}));
    Bed.Click(u"cb1cY");
    EXPECT_EQ(DmCClc->ceM31IncomeStatement->Text(), u"Y"_s);
    EXPECT_EQ(Open(), (TOpen{true, true, true, true}));
    Bed.Click(u"cb1aY");
    EXPECT_EQ(DmCClc->ceM31FileSEC10K->Text(), u"Y"_s);
    EXPECT_EQ(Open(), (TOpen{false, false, true, true}));

    // 3b and 3c follow 3a.
    Bed.Click(u"cb3aY");
    EXPECT_EQ(DmCClc->ceM31PubliclyTraded->Text(), u"Y"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit3") && Bed.Enabled(u"SEdit4"));
    Bed.Click(u"cb3aN");
    EXPECT_FALSE(Bed.Enabled(u"SEdit3") || Bed.Enabled(u"SEdit4"));
    // An answer given is changed, never taken back by a second click.
    Bed.Click(u"cb3aN");
    EXPECT_EQ(DmCClc->ceM31PubliclyTraded->Text(), u"N"_s);
}

TEST_F(Fm1120M3Part1Page, TheSpecifiedStandardIsOpenForOtherOnly)
{
    // The standard is checked both at page turn and on click. QoCheckBox5, 8 and 9 write "GAAP",
    // "Tax-basis" and "Other". Only "Other" opens SEdit20, whose text lands in
    // ceM31StmtIncAcctMethOther.
    DmCClc->ceM31StmtIncAcctMeth->SetText(u"GAAP"_s);
    Part1Again();
    EXPECT_FALSE(Bed.Enabled(u"SEdit20")) << "at page turn";
    DmCClc->ceM31StmtIncAcctMeth->SetText(u"Other"_s);
    Part1Again();
    EXPECT_TRUE(Bed.Enabled(u"SEdit20")) << "at page turn";
    Bed.Click(u"QoCheckBox5");
    EXPECT_EQ(DmCClc->ceM31StmtIncAcctMeth->Text(), u"GAAP"_s);
    EXPECT_FALSE(Bed.Enabled(u"SEdit20"));
    Bed.Click(u"QoCheckBox8");
    EXPECT_EQ(DmCClc->ceM31StmtIncAcctMeth->Text(), u"Tax-basis"_s);
    Bed.Click(u"QoCheckBox9");
    EXPECT_EQ(DmCClc->ceM31StmtIncAcctMeth->Text(), u"Other"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit20"));
    Bed.Type(u"SEdit20", u"Local GAAP"_s);
    EXPECT_EQ(DmCClc->ceM31StmtIncAcctMethOther->Text(), u"Local GAAP"_s);
}

TEST_F(Fm1120M3Part1Page, EntriesLandAndLine11Follows)
{
    Part1();
    Bed.Type(u"SEdit11", u"2,500,000"_s);
    EXPECT_EQ(DmCClc->ceM31StatementIncome->Text(), u"2500000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit15"), 2500000) << "line 11 is line 4a with nothing to adjust";
    EXPECT_TRUE(Bed.Edit(u"SEdit15")->IsResult()) << "the calculated line 11 is never typed";
    Bed.Type(u"SEdit16", u"2,400,000"_s);
    EXPECT_EQ(DmCClc->ceM31NetIncomeOvr->Text(), u"2400000"_s);
    EXPECT_EQ(DmCClc->ceM31NetIncome->Text(), u"2400000"_s) << "the override wins";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit15"), 2500000) << "and the calculation stays shown";

    Bed.Type(u"SEdit22", u"15000000"_s);
    Bed.Type(u"SEdit23", u"7000000"_s);
    EXPECT_EQ(DmSchM3->ceM3IncStmtAssets->Text(), u"15000000"_s);
    EXPECT_EQ(DmSchM3->ceM3IncStmtLiab->Text(), u"7000000"_s);
    Bed.Click(u"cb3aY");
    Bed.Type(u"SEdit3", u"cfh"_s);
    Bed.Type(u"SEdit4", u"123456789"_s);
    EXPECT_EQ(DmCClc->ceM31StockSymbol->Text(), u"CFH"_s);
    EXPECT_EQ(DmCClc->ceM31Cusip->Text(), u"123456789"_s);
}

TEST_F(Fm1120M3Part1Page, EntriesThatAreNoNumberOrDateAreRefusedAndTheOldValueStays)
{
    Part1();
    Bed.Type(u"SEdit11", u"2500000"_s);
    Bed.Type(u"SEdit1", u"01/01/24"_s);
    const struct {
        const char16_t* Control;
        const char16_t* Typed;
        TCalcElement* Element;
        const char16_t* Kept;
        const char16_t* Names;  // what the message names
    } cases[] = {
        {u"SEdit11", u"12x", DmCClc->ceM31StatementIncome, u"2500000", u"4a"},
        {u"SEdit22", u"lots", DmSchM3->ceM3IncStmtAssets, u"", u"12a"},
        {u"SEdit1", u"13/45/24", DmCClc->ceM31IncomeStartDate, u"01/01/24", u"line 2a"},
    };
    // Each case reads the messages raised so far with Take, so the count covers only its own
    // entry.
    TMessageCatcher messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Control).toStdString());
        Bed.Type(c.Control, QString::fromUtf16(c.Typed));
        EXPECT_EQ(c.Element->Text(), QString::fromUtf16(c.Kept));
        const QStringList told = messages.Take();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(QString::fromUtf16(c.Names))) << told[0].toStdString();
        Bed.Type(c.Control, QString::fromUtf16(c.Kept));  // put right before the next
        EXPECT_TRUE(messages.Take().isEmpty());
    }
}

TEST_F(Fm1120M3Part1Page, TheElectionToReportScheduleM1TakesPartsIIAndIIIAway)
{
    Part1();
    // The demo qualifies, so both election boxes are open. MarkSideList before the click lets
    // SideListRebuilt show that the click itself rebuilt the side list.
    ASSERT_TRUE(DmCClc->QualifiesToReportM3onM1()) << "the demo's assets are under the M-1 threshold";
    EXPECT_TRUE(Bed.Shown<QLabel>(u"lbQualifies"));
    EXPECT_TRUE(Bed.Enabled(u"cbUseM1") && Bed.Enabled(u"cbUseM1Also"));
    EXPECT_TRUE(Bed.Control<QLabel>(u"GenLabel80")->text().contains(u"Part II, line 30"_s));
    EXPECT_TRUE(Bed.InFormsMenu(Bed.Forms().InputM3Part2));

    Bed.MarkSideList();
    Bed.Click(u"cbUseM1");
    EXPECT_EQ(DmCClc->ceM31UseSchM1->Text(), u"Y"_s);
    EXPECT_TRUE(Bed.Control<QLabel>(u"GenLabel80")->text().contains(u"Sch M-1, line 1"_s));
    EXPECT_TRUE(Bed.SideListRebuilt());
    EXPECT_FALSE(Bed.InFormsMenu(Bed.Forms().InputM3Part2));
    EXPECT_FALSE(Bed.InFormsMenu(Bed.Forms().InputM3Part3));
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"cbUseM1Also")->isChecked()) << "both boxes show the one election";

    // The second box clears the election it shares with cbUseM1, and Parts II and III return to
    // the forms menu.
    Bed.Click(u"cbUseM1Also");
    EXPECT_TRUE(Bed.InFormsMenu(Bed.Forms().InputM3Part2));
    EXPECT_TRUE(Bed.InFormsMenu(Bed.Forms().InputM3Part3));
}

TEST_F(Fm1120M3Part1Page, AReturnThatDoesNotQualifyKeepsTheElectionClosed)
{
    // Assets of $60 million at the end of the year: over the M-1 threshold.
    DmCClc->cePg4LandD->SetText(u"50000000"_s);
    DmCClc->ceM31UseSchM1->SetText(u"Y"_s);
    // RecalcAll must run after the land figure is raised so that the qualification sees it. After
    // that, the stored "Y" is ignored: the label is hidden and both boxes are closed.
    DmCClc->RecalcAll();
    ASSERT_FALSE(DmCClc->QualifiesToReportM3onM1());
    Part1Again();
    EXPECT_FALSE(Bed.Shown<QLabel>(u"lbQualifies"));
    EXPECT_FALSE(Bed.Enabled(u"cbUseM1") || Bed.Enabled(u"cbUseM1Also"));
    EXPECT_TRUE(Bed.Control<QLabel>(u"GenLabel80")->text().contains(u"Part II, line 30"_s))
        << "a stored election does not count for a return that does not qualify";
}

TEST_F(Fm1120M3Part1Page, ScheduleBAnswersAreKeptOnOkAndPutBackOnCancel)
{
    Part1();
    DmCClc->ceM3VEBA->SetText(u"N"_s);
    // The dialog opens through bbSchB. Its answers reach the data as they are clicked, as the
    // checks made before OK show. Cancel puts back what was there, blank for two lines and "N" for
    // ceM3VEBA. OK keeps them, and cb1 turns ceM3VEBA to "Y".
    const auto answer = [this](bool ok) {
        InDialog<TFmdg1120SchB>([ok](TFmdg1120SchB& d) {
            EXPECT_EQ(d.windowTitle(), u"Form 1120, Schedule B - Additional Information for Schedule M-3 Filers"_s);
            TCorpPageBed::ExpectHelpButtonOpensItsSection(d, u"bbHelp"_s);
            TDemoPageBed::Click(FindControl<QWidget>(&d, u"cb3"_s));
            TDemoPageBed::Click(FindControl<QWidget>(&d, u"cb4bN"_s));
            TDemoPageBed::Click(FindControl<QWidget>(&d, u"cb1"_s));
            EXPECT_EQ(DmCClc->ceM3DisproRatio->Text(), u"Y"_s);
            EXPECT_EQ(DmCClc->ceM3Form5471b->Text(), u"N"_s);
            TDemoPageBed::Click(FindControl<QWidget>(&d, ok ? u"bbOK"_s : u"bbCancel"_s));
        }, [this] { Bed.Click(u"bbSchB"); });
    };
    answer(false);
    EXPECT_EQ(DmCClc->ceM3DisproRatio->Text(), QString());
    EXPECT_EQ(DmCClc->ceM3Form5471b->Text(), QString());
    EXPECT_EQ(DmCClc->ceM3VEBA->Text(), u"N"_s);
    answer(true);
    EXPECT_EQ(DmCClc->ceM3DisproRatio->Text(), u"Y"_s);
    EXPECT_EQ(DmCClc->ceM3Form5471b->Text(), u"N"_s);
    EXPECT_EQ(DmCClc->ceM3VEBA->Text(), u"Y"_s);
}
