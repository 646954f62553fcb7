/*
 * Tests TSuppSchSchO and the two box functions through TSchOReturn. The fixture builds a return,
 * enters notes and rows, prints Schedule O, and reports pages, page forms, descriptions and line
 * text. The page tests check where headings and text land, the line-10 and line-7 headings, and
 * the "(Continued on next page)" marker. The box tests are table-driven: they first seed the
 * global sets with flags, then check that each Part is marked exactly when its statement prints.
 * SchOFrom, SchOFromEZ and DmNClc are globals, so the tests reset or restore them.
 */
#include "modules/exempt/print/NSuppSchO.h"

#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/log/Log.h"
#include "modules/exempt/print/NSchOFrom.h"
#include "modules/exempt/print/SchOReturn_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString MissionHeading = u"Part 1, Line 1 and Part III line 1 - Organization's Mission"_s;

// Words "w1 w2 ..." that wrap into about n lines of the 80-column grid.
QString NumberedWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << u"word%1"_s.arg(i, 4, 10, QChar(u'0'));
    return words.join(u' ');
}

// ---------------------------------------------------------------- pages and texts

TEST(SchOPages, AMissionThatOutgrowsTheFormPrintsFromLineTenOfTheFirstSchOPage)
{
    TSchOReturn r;
    // The sentence is 43 characters, so eight copies make 344 characters, more than page 1's three
    // lines of 64.
    r.SetNote(u"Purpose"_s, u"To feed every hungry family in the county. "_s.repeated(8));
    const auto printed = r.PrintSchO();
    ASSERT_EQ(printed.Pages, 1);
    EXPECT_EQ(printed.Descriptions, QStringList{u"Sch O - Page 1"_s});
    EXPECT_EQ(printed.PageForms, QStringList{u"TFmNz990SchO1"_s});
    EXPECT_EQ(printed.Find(MissionHeading), std::make_pair(1, 10));
    EXPECT_EQ(printed.Find(u"To feed every hungry family"_s), std::make_pair(1, 11));
}

TEST(SchOPages, NotesPrintOnlyPastTheRoomTheFormGivesThem)
{
    struct TCase {
        const char* Name;
        bool EZ;
        bool MissionStmt;
        QString Text;
        bool Printed;
        // The default member initializer copies Printed, so only the four-line case states a
        // different box.
        bool PartIIIBox = Printed;
    };
    // 63 letters and a space fill one 64-column line. Repeating it n times and trimming gives text
    // that wraps into exactly n lines.
    const QString line64 = QString(63, u'm') + u' ';
    const TCase cases[] = {
        // Form 990: three lines of 64 on page 1, four in Part III. A mission
        // page 1 cannot hold is attached, though Part III holds it whole.
        {"990 three lines", false, false, line64.repeated(3).trimmed(), false},
        {"990 four lines", false, false, line64.repeated(4).trimmed(), true, false},
        {"990 five lines", false, false, line64.repeated(5).trimmed(), true},
        // 990-EZ with the mission statement: one line of 30.
        {"EZ 30", true, true, QString(30, u'p'), false},
        {"EZ 31", true, true, QString(15, u'p') + u' ' + QString(15, u'q'), true},
    };
    for (const TCase& c : cases) {
        // true makes a 990-EZ return, false a Form 990.
        TSchOReturn r(c.EZ);
        r.N.ceEZUseMissionStmt->SetBoolean(c.MissionStmt);
        r.SetNote(u"Purpose"_s, c.Text);
        const auto printed = r.PrintSchO();
        const QString heading = c.EZ ? u"Part 3 - Organization's primary exempt purpose"_s : MissionHeading;
        EXPECT_EQ(printed.Has(heading), c.Printed) << c.Name;
        EXPECT_EQ(printed.Pages, c.Printed ? 1 : 0) << c.Name;
        if (c.EZ) {
            EXPECT_EQ(SchOFromEZ.testFlag(opEZ3), c.Printed) << c.Name;
        } else {
            EXPECT_EQ(SchOFrom.testFlag(opPart3), c.PartIIIBox) << c.Name;
        }
    }
}

TEST(SchOPages, AnEZPrimaryPurposeOfThirtyCharactersStaysOnTheFormAndThirtyOneGoToScheduleO)
{
    for (const int length : {30, 31}) {
        TSchOReturn r(true);
        // The prefix is 25 characters, so length 30 adds 5 x's and 31 adds 6.
        const QString purpose = u"Relief of poverty in the "_s + QString(length - 25, u'x');
        ASSERT_EQ(purpose.size(), length);
        r.N.ce2IIIExemptPurpose->SetText(purpose);
        const auto printed = r.PrintSchO();
        EXPECT_EQ(printed.Has(u"Part 3 - Organization's primary exempt purpose"_s), length == 31) << length;
        EXPECT_EQ(printed.Has(purpose), length == 31) << length;
        EXPECT_EQ(SchOFromEZ.testFlag(opEZ3), length == 31) << length;
    }
}

TEST(SchOPages, ANoteThatRunsOverAPageContinuesOnLineSevenOfTheNextWithItsHeadingRepeated)
{
    TSchOReturn r;
    const QString text = NumberedWords(700);
    r.SetNote(u"Review Process"_s, text);
    const auto printed = r.PrintSchO();
    ASSERT_GE(printed.Pages, 2);
    ASSERT_EQ(int(printed.Lines.size()), printed.Pages);
    EXPECT_EQ(printed.Descriptions.mid(0, 2), (QStringList{u"Sch O - Page 1"_s, u"Sch O - Page 2"_s}));
    EXPECT_EQ(printed.PageForms.mid(0, 2), (QStringList{u"TFmNz990SchO1"_s, u"TFmNz990SchO2"_s}));
    const QString heading = u"Part 6, Line 11b - Process used by the organization to review this 990 return"_s;

    // Page 1: heading on line 10; page 2 and later: heading again on line 7,
    // "(continued)" on the next, as the two together are wider than the page.
    EXPECT_EQ(printed.Lines[0][9], heading);
    for (int p = 1; p < printed.Pages; ++p) {
        EXPECT_EQ(printed.Lines[size_t(p)][6], heading) << p + 1;
        EXPECT_EQ(printed.Lines[size_t(p)][7], u"(continued)"_s) << p + 1;
    }

    // Every word once, in order, between the data lines of its page.
    QStringList words;
    for (int p = 0; p < printed.Pages; ++p) {
        const QStringList& lines = printed.Lines[size_t(p)];
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines[i].startsWith(u"word"_s))
                continue;
            EXPECT_GE(i + 1, p == 0 ? 11 : 8) << "page " << p + 1;
            EXPECT_LE(i + 1, 58) << "page " << p + 1;
            words << lines[i].split(u' ');
        }
        const bool last = p == printed.Pages - 1;
        EXPECT_EQ(lines[58] == u"(Continued on next page)"_s, !last) << "page " << p + 1;
    }
    // Joining every page's words rebuilds the text, which proves no word is lost, repeated or
    // reordered at a break.
    EXPECT_EQ(words.join(u' '), text);
}

TEST(SchOPages, ListsAndNotesPrintInKindOrderUnderTheirHeadings)
{
    TSchOReturn r;
    r.N.ceifUnrelatedBusIncome->SetBoolean(true);
    // No() reads the answer's text, so "N" is entered as text.
    r.N.ceifFiled990ThisYear->SetText(u"N"_s);
    r.SetNote(u"ReasonNo990T"_s, u"Income below the filing threshold."_s);
    r.SetNote(u"AcctMethChange"_s, u"Changed to accrual."_s);
    r.SetNote(u"Reg 1"_s, u"Election under Reg. 1.6033-2."_s, u"IRS Reg"_s);
    TSchOReturn::AddRow(r.N.soOthAss, {{u"Description", u"Deposits"_s}, {u"Amount", u"2500"_s}});
    TSchOReturn::AddRow(r.N.soContractor, {{u"Name", u"Builders Inc"_s},
                                           {u"Address", u"1 Main St"_s},
                                           {u"City", u"Springfield"_s},
                                           {u"State", u"IL"_s},
                                           {u"Zip", u"62701"_s},
                                           {u"Services", u"Construction"_s},
                                           {u"Comp", u"150000"_s}});
    const auto printed = r.PrintSchO();
    // These are kinds 25, 44, 47 and 50, then an "IRS Reg" note of kind 53. The contractor heading
    // has no table entry, so it comes from its printer.
    const QStringList order = {u"Part 5, Line 3b - Reason Form 990-T not filed"_s,
                               u"Part 7, Section B - Independent Contractors"_s,
                               u"Part 10, Line 15 - Other Assets"_s,
                               u"Part 12, Line 1 - Accounting method change or \"other\" accounting method"_s,
                               u"Election under Reg. 1.6033-2."_s};
    int last = 0;
    for (const QString& heading : order) {
        const auto [page, line] = printed.Find(heading);
        ASSERT_EQ(page, 1) << heading.toStdString();
        EXPECT_GT(line, last) << heading.toStdString();
        last = line;
    }
    EXPECT_TRUE(printed.Has(u"Builders Inc"_s));
    // Each entered statement checks its own Part.
    EXPECT_EQ(SchOFrom, TSchOFromPageSet(opPart5 | opPart7 | opPart10 | opPart12));
}

TEST(SchOPages, NothingToSayMakesNoSchedulePageAndEmptiesBothSets)
{
    // Stale flags are seeded first, so the test shows an empty return clears them.
    SchOFrom = opPart3 | opPart12;
    SchOFromEZ = opEZ1;
    for (const bool ez : {false, true}) {
        TSchOReturn r(ez);
        EXPECT_EQ(r.PrintSchO().Pages, 0) << ez;
        EXPECT_EQ(SchOFrom, TSchOFromPageSet()) << ez;
        // Only an EZ print rewrites SchOFromEZ, so it is checked only in that pass.
        if (ez) {
            EXPECT_EQ(SchOFromEZ, TSchOEZPageSet());
        }
    }
}

TEST(SchOPages, WithoutTheDataModuleNoPageIsMadeAndTheReasonIsGiven)
{
    TSchOReturn r;
    r.SetNote(u"Review Process"_s, u"The board reviews it."_s);
    ASSERT_EQ(DmNClc, &r.N);
    // The module is detached after the fixture set it, and restored before TempCount is read. That
    // count shows no temporary print file remains.
    DmNClc = nullptr;
    try {
        r.PrintSchO();
        ADD_FAILURE() << "printed without the data module";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Schedule O printed without the 990 data module"_s);
    }
    DmNClc = &r.N;
    EXPECT_EQ(TfiList::GetInstance().TempCount(), 0);
}

// ---------------------------------------------------------------- Schedule O boxes of Form 990

TEST(SetSchOFrom, EachPartIsMarkedOnlyWhenItsStatementHasSomethingToSay)
{
    struct TCase {
        const char* Name;
        std::function<void(TSchOReturn&)> Enter;
        TSchOFromPageSet Expected;
        // Whether Schedule O prints: -1 when it agrees with the boxes.
        int Prints = -1;
    };
    // Each row is one program service. Rows past the third overflow Part III.
    auto services = [](TSchOReturn& r, int rows) {
        for (int i = 0; i < rows; ++i)
            TSchOReturn::AddRow(r.N.sopsaExemptPurpose, {{u"Description", u"Program %1"_s.arg(i + 1)}});
    };
    // "three program services" is exactly PsaRowsOnForm, so it stays on the form.
    const TCase cases[] = {
        {"nothing", [](TSchOReturn&) {}, {}},
        {"three program services", [&](TSchOReturn& r) { services(r, 3); }, {}},
        {"four program services", [&](TSchOReturn& r) { services(r, 4); }, opPart3},
        // The service's name takes the first of the form's twelve lines.
        {"eleven achievement lines under the name",
         [&](TSchOReturn& r) {
             services(r, 2);
             // GetEmbSch(1, 0) is the achievement table of the second service, 4b.
             TSchOReturn::AddLines(r.N.sopsaExemptPurpose->GetEmbSch(1, 0), 11);
         },
         {}},
        {"twelve achievement lines under the name",
         [&](TSchOReturn& r) {
             services(r, 2);
             TSchOReturn::AddLines(r.N.sopsaExemptPurpose->GetEmbSch(1, 0), 12);
         },
         opPart3},
        {"twelve achievement lines without a name",
         [&](TSchOReturn& r) {
             // Without a name the service's room grows to twelve lines. So twelve stay on the form
             // and thirteen overflow.
             services(r, 2);
             r.N.sopsaExemptPurpose->GetSchItem(1, u"Description")->SetText(QString());
             TSchOReturn::AddLines(r.N.sopsaExemptPurpose->GetEmbSch(1, 0), 12);
         },
         {}},
        {"thirteen achievement lines without a name",
         [&](TSchOReturn& r) {
             services(r, 2);
             r.N.sopsaExemptPurpose->GetSchItem(1, u"Description")->SetText(QString());
             TSchOReturn::AddLines(r.N.sopsaExemptPurpose->GetEmbSch(1, 0), 13);
         },
         opPart3},
        {"new services answered without a note",
         [](TSchOReturn& r) { r.N.cepsaNewProgramServices->SetBoolean(true); }, {}},
        {"new services explained",
         [](TSchOReturn& r) {
             r.N.cepsaNewProgramServices->SetBoolean(true);
             r.SetNote(u"ActivityNotReported"_s, u"A mobile pantry."_s);
         },
         opPart3},
        {"990-T reason although one was filed",
         [](TSchOReturn& r) {
             r.N.ceifUnrelatedBusIncome->SetBoolean(true);
             // A 990-T answered as filed needs no reason, even when the note has text.
             r.N.ceifFiled990ThisYear->SetText(u"Y"_s);
             r.SetNote(u"ReasonNo990T"_s, u"Below threshold."_s);
         },
         {}},
        {"indoor tanning without a 720",
         [](TSchOReturn& r) {
             r.N.ce990IndoorTan->SetBoolean(true);
             r.N.ce990IndoorTan720->SetText(u"N"_s);
             r.SetNote(u"No720Filed"_s, u"Not liable."_s);
         },
         opPart5},
        {"governing body records not kept, explained",
         [](TSchOReturn& r) {
             r.N.cegvRecordsOnGovBody->SetText(u"N"_s);
             r.SetNote(u"Gov Body Docs"_s, u"Minutes were lost."_s);
         },
         opPart6},
        {"books phone holds only its mask",
         [](TSchOReturn& r) { r.N.cedsBooksPhone->SetText(u"(   )    -    "_s); }, {}},
        {"books phone entered",
         [](TSchOReturn& r) { r.N.cedsBooksPhone->SetText(u"(217) 555-1234"_s); }, opPart6},
        {"review process", [](TSchOReturn& r) { r.SetNote(u"Review Process"_s, u"The board reviews it."_s); },
         opPart6},
        {"a contractor", [](TSchOReturn& r) { TSchOReturn::AddRow(r.N.soContractor, {{u"Name", u"Ace"_s}}); },
         opPart7},
        // The list shows the row, but an other asset of no amount is no
        // answer to Part X.
        {"other assets without an amount",
         [](TSchOReturn& r) { TSchOReturn::AddRow(r.N.soOthAss, {{u"Description", u"Deposits"_s}}); }, {}, 1},
        {"other liabilities", [](TSchOReturn& r) { TSchOReturn::AddRow(r.N.soOthLiab, {{u"Amount", u"10"_s}}); },
         opPart10},
        {"federal income taxes on Schedule D", [](TSchOReturn& r) { r.SetFedIncomeTax(u"700"_s); }, opPart10},
        {"reconciliation", [](TSchOReturn& r) { r.SetNote(u"ReconcilChanges"_s, u"Unrealized gains."_s); },
         opPart11},
        {"oversight note without review or audit",
         [](TSchOReturn& r) { r.SetNote(u"OversightProcess"_s, u"None."_s); }, {}},
        {"audit required, not undergone, explained",
         [](TSchOReturn& r) {
             r.N.cefsAuditRequired->SetBoolean(true);
             r.N.cefsUnderwentAudit->SetBoolean(false);
             r.SetNote(u"AuditProcess"_s, u"The auditor withdrew."_s);
         },
         opPart12},
    };
    for (const TCase& c : cases) {
        // Every box is seeded before each case, so a wrongly kept flag would show in the
        // comparison.
        SchOFrom = opPart3 | opPart5 | opPart6 | opPart7 | opPart10 | opPart11 | opPart12;
        TSchOReturn r;
        c.Enter(r);
        SetSchOFrom();
        EXPECT_EQ(SchOFrom, c.Expected) << c.Name;
        // The statement says what the box promises.
        const bool prints = c.Prints < 0 ? c.Expected != TSchOFromPageSet() : c.Prints == 1;
        EXPECT_EQ(r.PrintSchO().Pages > 0, prints) << c.Name;
    }
}

TEST(SetSchOFrom, ProgramServiceDescriptionsPastTheFormsLinesPrintWhole)
{
    // Each name takes a line of the twelve: eleven achievements fit under
    // it, twelve do not.
    TSchOReturn r;
    TSchOReturn::AddRow(r.N.sopsaExemptPurpose, {{u"Description", u"Food"_s}});
    TSchOReturn::AddRow(r.N.sopsaExemptPurpose, {{u"Description", u"Shelter"_s}});
    // Service 4a with eleven lines stays on the form. 4b with twelve prints as kind 22, its lines
    // directly under the heading, at line + 1 to line + 12.
    TSchOReturn::AddLines(r.N.sopsaExemptPurpose->GetEmbSch(0, 0), 11, u"Food line"_s);
    TSchOReturn::AddLines(r.N.sopsaExemptPurpose->GetEmbSch(1, 0), 12, u"Shelter line"_s);
    const auto printed = r.PrintSchO();
    EXPECT_FALSE(printed.Has(u"Part 3, Line 4a"_s));
    EXPECT_FALSE(printed.Has(u"Food line 1"_s));
    const auto [page, line] = printed.Find(u"Part 3, Line 4b - Exempt purpose achievements"_s);
    ASSERT_EQ(page, 1);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(printed.Find(u"Shelter line %1"_s.arg(i)), std::make_pair(1, line + i)) << i;
}

TEST(SetSchOFrom, EveryStepIsTracedToTheDebugSink)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(u"Parven24.log"_s);
    SetLogFile(log);
    // The earlier debug state is saved and put back, so other tests keep their logging.
    const bool was = TJDebug::Enabled();
    TJDebug::SetEnabled(true);
    {
        TSchOReturn r;
        TSchOReturn::AddRow(r.N.soContractor, {{u"Name", u"Ace"_s}});
        SetSchOFrom();
    }
    TJDebug::SetEnabled(was);
    SetLogFile(QString());
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList traced;
    // Captures the message and the value after " = ". They are joined with '=' and no spaces for
    // the comparison.
    static const QRegularExpression entry(u"debug: (.*SetSchOFrom - SchOFrom) = (.*)$"_s);
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (const auto m = entry.match(line); m.hasMatch())
            traced << m.captured(1) + u'=' + m.captured(2);
    // Only a contractor is entered, so steps 1 to 3 trace an empty set. Step 4 (Part VII) adds
    // opPart7, and the final line repeats the stored set.
    EXPECT_EQ(traced, (QStringList{u"1. SetSchOFrom - SchOFrom=[]"_s, u"2. SetSchOFrom - SchOFrom=[]"_s,
                                   u"3. SetSchOFrom - SchOFrom=[]"_s, u"4. SetSchOFrom - SchOFrom=[opPart7]"_s,
                                   u"5. SetSchOFrom - SchOFrom=[opPart7]"_s, u"6. SetSchOFrom - SchOFrom=[opPart7]"_s,
                                   u"7. SetSchOFrom - SchOFrom=[opPart7]"_s, u"SetSchOFrom - SchOFrom=[opPart7]"_s}));
}

// ---------------------------------------------------------------- Schedule O boxes of Form 990-EZ

TEST(SetSchOFromEZ, EachPartIsMarkedOnlyWhenItsStatementHasSomethingToSay)
{
    struct TCase {
        const char* Name;
        std::function<void(TSchOReturn&)> Enter;
        TSchOEZPageSet Expected;
    };
    auto persons = [](TSchOReturn& r, int rows) {
        for (int i = 0; i < rows; ++i)
            TSchOReturn::AddRow(r.N.soEmpComp, {{u"Name", u"Person %1"_s.arg(i + 1)}});
    };
    const TCase cases[] = {
        {"nothing", [](TSchOReturn&) {}, {}},
        {"only publicly traded securities",
         [](TSchOReturn& r) {
             // A publicly traded security alone checks no EZ box and prints nothing.
             TSchOReturn::AddRow(r.N.soAssetSales,
                                 {{u"AssetType", u"S"_s}, {u"PubTrade", u"Y"_s}, {u"Price", u"1000"_s}});
         },
         {}},
        {"a security not publicly traded",
         [](TSchOReturn& r) { TSchOReturn::AddRow(r.N.soAssetSales, {{u"AssetType", u"S"_s}, {u"PubTrade", u"N"_s}}); },
         opEZ1},
        {"a grant", [](TSchOReturn& r) { TSchOReturn::AddRow(r.N.soGrantAlloc, {{u"Name", u"Shelter"_s}}); }, opEZ1},
        {"other assets", [](TSchOReturn& r) { TSchOReturn::AddRow(r.N.soOthAss, {{u"Amount", u"5"_s}}); }, opEZ2},
        {"other program services",
         [](TSchOReturn& r) { TSchOReturn::AddRow(r.N.soOthPrgSrv, {{u"Desc", u"Tutoring"_s}}); }, opEZ3},
        {"twelve persons", [&](TSchOReturn& r) { persons(r, 12); }, {}},
        {"thirteen persons", [&](TSchOReturn& r) { persons(r, 13); }, opEZ4},
        {"activity not reported, unanswered",
         [](TSchOReturn& r) { r.SetNote(u"ActivityNotReported"_s, u"A thrift shop."_s); }, {}},
        {"activity not reported, explained",
         [](TSchOReturn& r) {
             r.N.ce5IRSActivity->SetBoolean(true);
             r.SetNote(u"ActivityNotReported"_s, u"A thrift shop."_s);
         },
         opEZ5},
        {"changed documents, unanswered",
         [](TSchOReturn& r) { r.SetNote(u"Change Org Docs"_s, u"New bylaws."_s); }, {}},
        {"changed documents, explained",
         [](TSchOReturn& r) {
             r.N.ce5DocChanges->SetBoolean(true);
             r.SetNote(u"Change Org Docs"_s, u"New bylaws."_s);
         },
         opEZ5},
        {"reason no 990-T", [](TSchOReturn& r) { r.SetNote(u"ReasonNo990T"_s, u"Below threshold."_s); }, opEZ5},
        {"indoor tanning explained",
         [](TSchOReturn& r) {
             r.N.ceEZ3Tanning->SetBoolean(true);
             r.SetNote(u"ReasonNo720"_s, u"Not liable."_s);
         },
         opEZ5},
        {"contractors fit on the form",
         [](TSchOReturn& r) {
             // Seven contractors still give no box, because opEZ6 is never set.
             for (int i = 0; i < 7; ++i)
                 TSchOReturn::AddRow(r.N.soContractor, {{u"Name", u"Contractor %1"_s.arg(i + 1)}});
         },
         {}},
    };
    for (const TCase& c : cases) {
        // opEZ6 is seeded too, to show SetSchOFromEZ clears it.
        SchOFromEZ = opEZ1 | opEZ2 | opEZ3 | opEZ4 | opEZ5 | opEZ6;
        TSchOReturn r(true);
        c.Enter(r);
        const auto printed = r.PrintSchO();
        EXPECT_EQ(SchOFromEZ, c.Expected) << c.Name;
        EXPECT_EQ(printed.Pages > 0, c.Expected != TSchOEZPageSet()) << c.Name;
    }
}

// The explanation of line 34 prints in Part V's order, after line 33 and
// before line 35b, under its own heading.
// A 990-EZ whose lines 8, 16, 24 and 26 take in Form 990 lines beside their own
// lists prints each such line, with its amount, in the line's statement.
TEST(SchOPages, TheEZStatementsNameTheForm990LinesTheirLinesTakeIn)
{
    TSchOReturn r(true);
    r.N.ceDeprOvr->SetText(u"7725"_s);
    r.N.ce3IVInvenB->SetText(u"4100"_s);
    r.N.ce3IVAcctsPayableB->SetText(u"3300"_s);
    TSchOReturn::AddRow(r.N.soMiscRev, {{u"Description", u"Vending"_s}, {u"Total", u"640"_s}});
    TSchOReturn::AddRow(r.N.soOthExp, {{u"Desc", u"Bank fees"_s}, {u"Total", u"120"_s}});
    TSchOReturn::AddRow(r.N.soOthAss, {{u"Description", u"Deposits"_s}, {u"Amount", u"2500"_s}});
    // Schedules are calculated and the return recalculated so the form lines hold the totals each
    // statement must repeat. The sums are 640, 7725 + 120 = 7845, 4100 + 2500 = 6600, and 3300.
    r.N.CalculateAllSchedules(nullptr);
    r.N.RecalcAll();
    ASSERT_EQ(r.N.cePg1OtherRev->Text(), u"640"_s);
    ASSERT_EQ(r.N.cePgZ1OtherExp->Text(), u"7845"_s);
    ASSERT_EQ(r.N.cePgZ1EndOther->Text(), u"6600"_s);
    ASSERT_EQ(r.N.cePgZ1EndLiab->Text(), u"3300"_s);

    // Each statement in order: its heading, the 990's lines, the list's own
    // rows and the total the form's line shows.
    const QStringList text = r.PrintSchO().Text();
    const QStringList expected[] = {
        {u"Part 1, Line 8 - Other Revenue"_s, u"Vending 640"_s, u"Total 640"_s},
        {u"Part 1, Line 16 - Other Expenses"_s, u"Depreciation, depletion, and amortization 7,725"_s,
         u"Bank fees 120"_s, u"Totals: 7,845"_s},
        {u"Part 2, Line 24 - Other Assets"_s, u"Inventories for sale or use 4,100"_s, u"Deposits 2,500"_s,
         u"Total 6,600"_s},
        {u"Part 2, Line 26 - Other Liabilities"_s, u"Accounts payable and accrued expenses 3,300"_s,
         u"Total 3,300"_s},
    };
    for (const QStringList& statement : expected) {
        const qsizetype at = text.indexOf(statement.first());
        ASSERT_GE(at, 0) << statement.first().toStdString();
        QStringList lines;
        // Collects the lines after the heading, skipping "Description" column headers, until it
        // has one fewer line than the expected statement. simplified() collapses the tabs so "Bank
        // fees<tab>120" compares as "Bank fees 120".
        for (qsizetype k = at + 1; k < text.size() && lines.size() < statement.size() - 1; ++k)
            if (!text[k].startsWith(u"Description"_s))
                lines << text[k].simplified();
        EXPECT_EQ(lines, statement.mid(1));
    }
    EXPECT_EQ(SchOFromEZ & (opEZ1 | opEZ2), TSchOEZPageSet(opEZ1 | opEZ2));
}

TEST(SchOPages, TheEZLine34ExplanationPrintsBetweenLines33And35b)
{
    TSchOReturn r(true);
    r.N.ce5IRSActivity->SetBoolean(true);
    r.N.ce5DocChanges->SetBoolean(true);
    r.SetNote(u"ActivityNotReported"_s, u"A thrift shop."_s);
    r.SetNote(u"Change Org Docs"_s, u"The bylaws now allow remote board meetings."_s);
    r.SetNote(u"ReasonNo990T"_s, u"Below threshold."_s);
    const auto printed = r.PrintSchO();
    int last = 0;
    for (const QString& heading : {u"Part 5, Line 33 - Activities not previously reported to the IRS"_s,
                                   u"Part 5, Line 34 - Changes to organizing or governing documents"_s,
                                   u"The bylaws now allow remote board meetings."_s,
                                   u"Part 5, Line 35b - Reason Form 990-T not filed"_s}) {
        const auto [page, line] = printed.Find(heading);
        ASSERT_EQ(page, 1) << heading.toStdString();
        EXPECT_GT(line, last) << heading.toStdString();
        last = line;
    }
    // Answered "No", line 34 has nothing to explain.
    r.N.ce5DocChanges->SetBoolean(false);
    EXPECT_FALSE(r.PrintSchO().Has(u"The bylaws now allow remote board meetings."_s));
}

// The printed Part X box promises what the printed Schedule O holds: a
// Part X statement exactly when the box is checked.
TEST(SetSchOFrom, ThePartXBoxAndThePartXStatementsGoTogether)
{
    struct TCase {
        const char* Name;
        std::function<void(TSchOReturn&)> Enter;
        bool Box;
    };
    const TCase cases[] = {
        {"nothing", [](TSchOReturn&) {}, false},
        {"a note of another Part", [](TSchOReturn& r) { r.SetNote(u"ReconcilChanges"_s, u"Gains."_s); }, false},
        {"other assets", [](TSchOReturn& r) { TSchOReturn::AddRow(r.N.soOthAss, {{u"Amount", u"5"_s}}); }, true},
        {"other liabilities", [](TSchOReturn& r) { TSchOReturn::AddRow(r.N.soOthLiab, {{u"Amount", u"7"_s}}); },
         true},
        {"federal income taxes", [](TSchOReturn& r) { r.SetFedIncomeTax(u"700"_s); }, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Part X is seeded checked, so the cases that expect no box show it is cleared.
        SchOFrom = opPart10;
        TSchOReturn r;
        c.Enter(r);
        const auto printed = r.PrintSchO();
        EXPECT_EQ(SchOFrom.testFlag(opPart10), c.Box);
        // Either Part X heading counts, because assets and liabilities each make their own
        // statement.
        EXPECT_EQ(printed.Has(u"Part 10, Line 15 - Other Assets"_s) ||
                      printed.Has(u"Part 10, Line 25 - Other Liabilities"_s),
                  c.Box);
    }
}

TEST(SetSchOFromEZ, TheReasonNo990TIsAlwaysSetUpAndPrintsOnlyWithText)
{
    const QString heading = u"Part 5, Line 35b - Reason Form 990-T not filed"_s;
    for (const QString& text : {QString(), u"   "_s, u"Gross income under $1,000."_s}) {
        TSchOReturn r(true);
        // A null QString leaves the note unset, which differs from an entered blank note.
        if (!text.isNull())
            r.SetNote(u"ReasonNo990T"_s, text);
        const auto printed = r.PrintSchO();
        const bool hasText = !text.trimmed().isEmpty();
        EXPECT_EQ(printed.Has(heading), hasText) << text.toStdString();
        if (hasText) {
            // The reason prints on the line right after its heading.
            EXPECT_EQ(printed.Find(text).second, printed.Find(heading).second + 1);
        }
    }
}

TEST(SetSchOFromEZ, AForm990LeavesTheEZSetAsItWas)
{
    // After a Form 990 print, the EZ set must still hold its seeded value.
    SchOFromEZ = opEZ2;
    TSchOReturn r;
    r.SetNote(u"ReasonNo990T"_s, u"Below threshold."_s);
    r.PrintSchO();
    EXPECT_EQ(SchOFromEZ, TSchOEZPageSet(opEZ2));
}

}  // namespace
