/*
 * Tests the Schedule O e-file section for Form 990 and 990-EZ returns. Each test fills a fresh
 * TEfileReturn fixture with answers, explanation notes and grid rows. It then builds the section
 * inside a small TxmlReturn subclass: Schedule O alone, with the 990-EZ, or with the Form 990. The
 * tests check the collected note keys, the written detail groups, schema and XPath results, error
 * and warning lines, and agreement with the printed Schedule O. Keys and Details reduce the
 * section to comparable string lists, and calling Make again after changing an entry rebuilds the
 * return from the fixture's current state.
 */
#include "modules/exempt/efile/XmlSchO.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/Xml990.h"
#include "modules/exempt/efile/Xml990EZ.h"
#include "modules/exempt/print/NSuppSchO.h"
#include "modules/exempt/print/SchOReturn_fixture.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A return of Schedule O alone.
class TSchOOnly : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    // Only Schedule O is set up, so a test sees its collection and its own checks without any main
    // form's.
    void GenFormList() override { SetupSection<TIRS990ScheduleO>(u"IRS990ScheduleO"_s, u"IRS990ScheduleO"_s); }
};

// The 990-EZ with its Schedule O.
class TEZWithSchO : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override
    {
        // The 990-EZ section sits beside Schedule O so its own checks run; the header says they
        // raise the Part V warnings when Schedule O is left out.
        SetupSection<TIRS990EZMain>(u"IRS990EZ"_s);
        SetupSection<TIRS990ScheduleO>(u"IRS990ScheduleO"_s, u"IRS990ScheduleO"_s);
    }
};

// The Form 990 with its Schedule O.
class T990WithSchO : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override
    {
        SetupSection<TIRS990Main>(u"IRS990"_s);
        SetupSection<TIRS990ScheduleO>(u"IRS990ScheduleO"_s, u"IRS990ScheduleO"_s);
    }
};

// Null when the return left Schedule O out; the 990-EZ tests read that as "not needed".
TIRS990ScheduleO* SchO(TxmlReturn& r) { return r.FindClassInstance<TIRS990ScheduleO>(); }

// Each NoteIDs entry is key TAB description TAB line reference; only the first field, the note
// key, is kept, in collection order.
QStringList Keys(const TIRS990ScheduleO& schO)
{
    QStringList keys;
    for (const QString& entry : schO.NoteIDs())
        keys << entry.section(u'\t', 0, 0);
    return keys;
}

// The detail groups of the written Schedule O: reference, a bar, explanation
// as a parser reads them.
QStringList Details(const QByteArray& xml)
{
    QStringList details;
    const QByteArray open = "<SupplementalInformationDetail>";
    // The search restarts one byte past each opening tag, so every group is visited once and in
    // document order.
    for (qsizetype at = xml.indexOf(open); at >= 0; at = xml.indexOf(open, at + 1)) {
        const qsizetype end = xml.indexOf("</SupplementalInformationDetail>", at);
        // The closing tag is appended again so FirstText is given a whole element, and parser
        // decoding of entities applies to both texts.
        const QByteArray group = xml.mid(at, end - at) + "</SupplementalInformationDetail>";
        details << FirstText(group, u"FormAndLineReferenceDesc"_s) + u" | "_s + FirstText(group, u"ExplanationTxt"_s);
    }
    return details;
}

// A 990-EZ without anything for Schedule O: no Part V answer that asks for
// an explanation, no grants, no other expenses, assets or liabilities, of
// its own or of a Form 990.
void QuietEZ(TEfileReturn& f)
{
    f.MakeEZ();
    f.DropForm990Figures();
    f.N.soOthExp->Clear();
    f.N.soOthAss->Clear();
    f.N.soOthLiab->Clear();
    f.N.soGrantAlloc->Clear();
}

void Grant(TEfileReturn& f, int row, TEfileReturn::TValues values)
{
    // Fills one row of the grants and allocations grid; the column names are those the 990-EZ
    // detail tests use.
    TEfileReturn::SetRow(f.N.soGrantAlloc, row, values);
}

// Every Form 990 and 990-EZ answer that asks for an explanation on
// Schedule O.
void AskEveryExplanation(TDmNClc& n)
{
    // The answers that ask for an explanation when they are "Y".
    for (TCalcElement* yes :
         {n.cepsaNewProgramServices, n.cepsaSignificantChanges, n.ceifUnrelatedBusIncome, n.ce990IndoorTan,
          n.cegvOfficerRelationship, n.cegvOffRespOutsourced, n.cegvOrgDocumentChanges, n.cegvDiversionOfAssets,
          n.cegvMembersOrSH, n.cegvMembersCanElect, n.cegvDecisSubjToApprov, n.cegvOfficerNotAtOffice, n.cegvHasAffil,
          n.cedsOther, n.cefsAuditRequired, n.ceplConflictOfInterest, n.ceplMonitorCompliance,
          n.ceplCEOsalaryReviewed, n.ceplOffSalaryReviewed, n.cefsReviewedByAccountant, n.ce5IRSActivity,
          n.ce5DocChanges, n.ceEZ3Tanning})
        yes->SetText(u"Y"_s);
    // The answers that ask for one when they are "N".
    for (TCalcElement* no : {n.ceifFiled990ThisYear, n.ce990IndoorTan720, n.cegvRecordsOnGovBody,
                             n.cegvRecordsOnCommittee, n.cegvHasAffilPolicy, n.cefsUnderwentAudit, n.ceEZ3Form720})
        no->SetText(u"N"_s);
}

// ---------------------------------------------------------------- Form 990

TEST(ScheduleO990, WithoutTheTwoRequiredExplanationsBothAreFatalAndTheScheduleStays)
{
    TEfileReturn f;
    f.RemoveNote(u"Review Process"_s);
    f.RemoveNote(u"PublicDocs"_s);
    auto r = f.Make<TSchOOnly>();
    // The errors come from Schedule O's own checks, so the section must still be set up.
    ASSERT_NE(SchO(*r), nullptr);
    EXPECT_EQ(TEfileReturn::SectionProblems(*r),
              (QStringList{u"InputPart6 SEdit6: Error: Line 11b must have an explanation on the Govrnce, Mgt, "
                           u"Disclosure screen"_s,
                           u"InputPart6 SEdit9: Error: Line 19 must have an explanation on the Govrnce, Mgt, "
                           u"Disclosure screen"_s}));
}

TEST(ScheduleO990, CollectsTheExplanationsWhoseAnswersAskForThem)
{
    // The expected lists are compared in order, so this is also Schedule O's collection order for
    // a Form 990.
    const QStringList everyKey = {
        u"ActivityNotReported"_s, u"psaChanges"_s,      u"ReasonNo990T"_s,        u"No720Filed"_s,
        u"Officer Relationship"_s, u"Delegate Mgt"_s,   u"Change Org Docs"_s,     u"Material Diversion"_s,
        u"Members And SH"_s,      u"Elect Gov Body"_s,  u"Member Approval"_s,     u"Gov Body Docs"_s,
        u"Committee Docs"_s,      u"Mailing Addresses"_s, u"Affiliate Policy"_s,  u"Review Process"_s,
        u"Conflict Policy"_s,     u"Compensation Review"_s, u"PublicDocsOth"_s,   u"PublicDocs"_s,
        u"ReconcilChanges"_s,     u"AcctMethChange"_s,  u"OversightProcess"_s,    u"AuditProcess"_s};
    // The fixture's own answers ask for these seven only.
    const QStringList demo = {u"Review Process"_s, u"Conflict Policy"_s, u"Compensation Review"_s,
                              u"PublicDocs"_s, u"ReconcilChanges"_s, u"AcctMethChange"_s,
                              u"OversightProcess"_s};
    struct {
        const char* Name;
        std::function<void(TDmNClc&)> Answers;
        QStringList Keys;
    } cases[] = {
        {"the demo's answers", {}, demo},
        {"every answer that asks", AskEveryExplanation, everyKey},
        {"unanswered is no \"N\"",
         [](TDmNClc& n) {
             // Measured against the demo list, only Conflict Policy drops out. An empty gov body
             // records answer does not count as "N", and "Y" for unrelated income alone collects
             // nothing more.
             n.cegvRecordsOnGovBody->SetText({});
             n.ceifUnrelatedBusIncome->SetText(u"Y"_s);
             n.ceplMonitorCompliance->SetText(u"N"_s);
             n.ceplCEOsalaryReviewed->SetText(u"N"_s);
         },
         {u"Review Process"_s, u"Compensation Review"_s, u"PublicDocs"_s, u"ReconcilChanges"_s,
          u"AcctMethChange"_s, u"OversightProcess"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TEfileReturn f;
        // Every key has a note, so only the answers decide which keys are collected.
        for (const QString& key : everyKey)
            f.SetNote(key, u"Explained."_s);
        if (c.Answers)
            c.Answers(f.N);
        auto r = f.Make<TSchOOnly>();
        EXPECT_EQ(Keys(*SchO(*r)), c.Keys);
    }
}

TEST(ScheduleO990, AnAnswerWithoutItsNoteCollectsNothing)
{
    TEfileReturn f;
    // An "N" here asks for the gov body note, but with no note written nothing is added.
    f.N.cegvRecordsOnGovBody->SetText(u"N"_s);
    auto r = f.Make<TSchOOnly>();
    EXPECT_EQ(SchO(*r)->NoteIDs(), (QStringList{
                                       u"Review Process\tProcess used by the organization to review this 990 return\t"
                                       u"Part 6, Line 11b"_s,
                                       u"PublicDocs\tHow org makes Documentation, Policies, and Statements public\t"
                                       u"Part 6, Line 19"_s}));
    f.SetNote(u"Gov Body Docs"_s, u"Minutes are kept by the secretary."_s);
    r = f.Make<TSchOOnly>();
    EXPECT_EQ(SchO(*r)->NoteIDs().at(0), u"Gov Body Docs\tIncomplete gov body meetings/actions undertaken "
                                         u"documentation\tPart 6, Line 8a"_s);
}

TEST(ScheduleO990, WritesEachExplanationUnderItsLineAndFitsTheSchema)
{
    TEfileReturn f;
    // The line break inside the note reaches the XML as a single blank.
    f.SetNote(u"Review Process"_s, u"The board read the return.\nThe treasurer signed it."_s);
    // The markup is dropped, and the entity reads back as "&" through the parser.
    f.SetNote(u"AcctMethChange"_s, u"<p>Accrual since <b>2019</b> &amp; no change.</p>"_s);
    auto r = f.Make<TSchOOnly>();
    const QByteArray xml = r->GenXmlBytes();
    EXPECT_EQ(Details(xml), (QStringList{u"Part 6, Line 11b | The board read the return. The treasurer signed it."_s,
                                         u"Part 6, Line 19 | The governing documents are available on request at the "
                                         u"office."_s,
                                         u"Part 12, Line 1 | Accrual since 2019 & no change."_s}));
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleO"_s), QStringList());
    EXPECT_EQ(XPathProblems(xml, u"IRS990ScheduleO"_s), QStringList());
}

// The IRS explanation type holds 9,000 characters: a longer explanation
// continues in further details of its line, broken between words.
TEST(ScheduleO990, AnExplanationPastTheTypesLengthContinuesUnderTheSameLine)
{
    // Each word is "word" plus five zero-padded digits and a blank, ten characters in all. The
    // loop stops at 12000 characters, and trimming leaves 11999.
    const QString words = u"word%1 "_s;
    QString text;
    for (int i = 0; text.size() < 12000; ++i)
        text += words.arg(i, 5, 10, QChar(u'0'));
    text = text.trimmed();
    TEfileReturn f;
    f.SetNote(u"Review Process"_s, text);
    auto r = f.Make<TSchOOnly>();
    const QByteArray xml = r->GenXmlBytes();
    QStringList parts;
    for (const QString& detail : Details(xml))
        if (detail.startsWith(u"Part 6, Line 11b | "_s))
            parts << detail.section(u" | "_s, 1);
    // 11999 characters split once near 9000, giving two parts.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_LE(parts[0].size(), 9000);
    // A break falls between words, so the first part is short of 9000 by less than one
    // ten-character word.
    EXPECT_GT(parts[0].size(), 9000 - 11);
    // Rejoining with one blank gives back the text, so the blank where the text was broken appears
    // in neither part.
    EXPECT_EQ(parts.join(u' '), text);
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleO"_s), QStringList());

    // A text of the length exactly is one part; a word longer than it is cut.
    EXPECT_EQ(TIRS990ScheduleO::ExplanationParts(QString(9000, u'x')), QStringList{QString(9000, u'x')});
    EXPECT_EQ(TIRS990ScheduleO::ExplanationParts(QString(9001, u'x')),
              (QStringList{QString(9000, u'x'), u"x"_s}));
    EXPECT_EQ(TIRS990ScheduleO::ExplanationParts(u"  "_s), QStringList());
}

TEST(ScheduleO990, ANoteEmptiedAfterItWasCollectedWritesNoDetail)
{
    TEfileReturn f;
    auto r = f.Make<TSchOOnly>();
    // The fixture's answers collect only these two keys.
    ASSERT_EQ(Keys(*SchO(*r)), (QStringList{u"Review Process"_s, u"PublicDocs"_s}));
    // The note is emptied after collection. GenXML reads the text when it writes, so the empty
    // text writes no detail even though the key is still collected.
    f.SetNote(u"PublicDocs"_s, {});
    EXPECT_EQ(Details(r->GenXmlBytes()),
              QStringList{u"Part 6, Line 11b | The finance committee reviewed the return before it was filed."_s});
}

// The other expenses past the four lines Part IX gives them (line 24e), and
// every other fee (line 11g), are listed under their line once they are more
// than a tenth of the total functional expenses, with the amounts entered in
// each column.
TEST(ScheduleO990, PartIXListsPastTheFormAreListedAboveATenthOfTheExpenses)
{
    // With the functional expenses total at 10000, a tenth is 1000. The rows sum to 600 + 400 =
    // 1000, which is not listed, or to 600 + 401 = 1001, which is.
    const QString expenses = TIRS990ScheduleO::Form990OtherExpensesReference;
    const QString fees = TIRS990ScheduleO::Form990OtherFeesReference;
    struct TCase {
        const char* Name;
        bool Fees;     // the rows are line 11g's rather than line 24e's
        QString Rest;  // the last row's total, beside 600
        QStringList Details;
    } cases[] = {
        {"other expenses, a tenth exactly", false, u"400"_s, {}},
        {"other expenses above a tenth", false, u"401"_s,
         {expenses + u" | Description: Postage, Program services: 500, Management and general: 100, Total: 600; "
                     u"Description: Misc, Total: 401"_s}},
        {"other fees, a tenth exactly", true, u"400"_s, {}},
        {"other fees above a tenth", true, u"401"_s,
         {fees + u" | Description: Postage, Program services: 500, Management and general: 100, Total: 600; "
                 u"Description: Misc, Total: 401"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TEfileReturn f;
        f.N.soFuncExp->GetSchItem(0, u"Total")->SetText(u"10000"_s);
        // Line 24e's first four rows have lines of their own; every fee is listed.
        TCalcSchedule* grid = c.Fees ? f.N.soOthFees : f.N.soOthExp;
        // The fees grid is emptied in every case, so the expense cases list no fees and the fee
        // cases hold only these two rows.
        TEfileReturn::ClearRows(f.N.soOthFees);
        const int first = c.Fees ? 0 : 4;
        TEfileReturn::SetRow(
            grid, first, {{u"Desc", u"Postage"_s}, {u"PrgSrv", u"500"_s}, {u"Mgt", u"100"_s}, {u"Total", u"600"_s}});
        // A blank description is written as "Misc". Only the entered Total column appears, not the
        // empty Program services or Management columns.
        TEfileReturn::SetRow(grid, first + 1, {{u"Desc", u" "_s}, {u"Total", c.Rest}});
        auto r = f.Make<TSchOOnly>();
        const QByteArray xml = r->GenXmlBytes();
        QStringList listed;
        for (const QString& detail : Details(xml))
            if (detail.startsWith(expenses) || detail.startsWith(fees))
                listed << detail;
        EXPECT_EQ(listed, c.Details);
        // The Part IX response flag follows whether a list was written.
        EXPECT_EQ(SchO(*r)->RespondsToPart(9), !c.Details.isEmpty());
        EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleO"_s), QStringList());
    }
}

// ---------------------------------------------------------------- printed and e-filed alike

// Schedule O as the print list gets it.
TPrintedStatements PrintedScheduleO()
{
    // The statements are collected while Schedule O's supplement is prepared for printing, and the
    // print list is then set up and moved.
    TPrintedStatements printed = PrintStatements([] { return TPrintSuppBase::PrintPrepare<TSuppSchSchO>(); });
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    list.MoveToPrintList();
    return printed;
}

// The text of every element of a return, one blank between texts and
// between words.
QString XmlTexts(const QByteArray& xml)
{
    // Only character nodes are kept. Simplifying collapses the whitespace between and inside them,
    // matching the simplified typed texts.
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::Characters)
            texts << reader.text().toString();
    return texts.join(u' ').simplified();
}

// Whatever the preparer typed that the printed Schedule O shows, the e-filed
// return holds: every explanation Schedule O prints for its answers, with
// every answer that asks for one, and the lists of the lines that send
// their rows to Schedule O.
TEST(ScheduleOPrintedAndFiled, EveryTypedTextPrintedIsInTheReturn)
{
    // The Form 990 keys plus Purpose and ReasonNo720.
    const QStringList keys = {
        u"Purpose"_s,           u"ActivityNotReported"_s, u"psaChanges"_s,        u"ReasonNo990T"_s,
        u"No720Filed"_s,        u"ReasonNo720"_s,         u"Officer Relationship"_s, u"Delegate Mgt"_s,
        u"Change Org Docs"_s,   u"Material Diversion"_s,  u"Members And SH"_s,    u"Elect Gov Body"_s,
        u"Member Approval"_s,   u"Gov Body Docs"_s,       u"Committee Docs"_s,    u"Mailing Addresses"_s,
        u"Affiliate Policy"_s,  u"Review Process"_s,      u"Conflict Policy"_s,   u"Compensation Review"_s,
        u"PublicDocsOth"_s,     u"PublicDocs"_s,          u"ReconcilChanges"_s,   u"AcctMethChange"_s,
        u"OversightProcess"_s,  u"AuditProcess"_s};
    struct TCase {
        const char* Name;
        bool EZ;
        QString Status;
    } cases[] = {
        {"a charity's Form 990", false, u"501(c)(3)"_s},
        {"a social club's Form 990", false, u"501(c)(7)"_s},
        {"a 990-EZ", true, u"501(c)(3)"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TEfileReturn f;
        if (c.EZ)
            f.FillEZPages();
        f.N.ceGenExemptStatus->SetText(c.Status);
        AskEveryExplanation(f.N);
        QStringList typed;
        for (const QString& key : keys) {
            // Long enough for the mission to outgrow the form's lines.
            const QString text = u"Typed for %1: "_s.arg(key) + u"the board explained this at length. "_s.repeated(6);
            f.SetNote(key, text);
            typed << text.simplified();
        }
        // Other expenses past the form's four lines, above a tenth of the
        // expenses, and programs past the form's three.
        f.N.soFuncExp->GetSchItem(0, u"Total")->SetText(u"10000"_s);
        // Row five's 1500 is above a tenth of the 10000 total, so the row is listed on Schedule O.
        TEfileReturn::SetRow(f.N.soOthExp, 4, {{u"Desc", u"Typed expense of row five"_s}, {u"Total", u"1500"_s}});
        TCalcSchedule* programs = f.N.sopsaExemptPurpose;
        for (int row = 2; row < 5; ++row) {
            const QString n = QString::number(row + 1);
            TEfileReturn::SetRow(programs, row, {{u"Code", u"10"_s + n}, {u"Description", u"Typed program "_s + n}});
            TEfileReturn::SetRow(programs->GetEmbSch(row, 0), 0, {{u"Line", u"Typed achievement of program "_s + n}});
        }
        typed << u"Typed expense of row five"_s << u"Typed program 4"_s << u"Typed achievement of program 4"_s
              << u"Typed program 5"_s << u"Typed achievement of program 5"_s;
        // The first program's achievements past the form's room.
        TCalcSchedule* achievements = programs->GetEmbSch(0, 0);
        // Fourteen more achievement rows are appended to the first program's list.
        for (int line = 1; line <= 14; ++line) {
            const QString text = u"Typed achievement %1 of program 1"_s.arg(line);
            TEfileReturn::SetRow(achievements, achievements->RowCount(), {{u"Line", text}});
            typed << text;
        }
        // The 990-EZ's primary exempt purpose past its line and its own
        // program list.
        const QString purpose = u"Typed exempt purpose of the short form, longer than its line"_s;
        f.N.ce2IIIExemptPurpose->SetText(purpose);
        // The 990-EZ's own list of other program services.
        TEfileReturn::SetRow(f.N.soOthPrgSrv, 0, {{u"Desc", u"Typed other program of the short form"_s},
                                                  {u"Exp", u"100"_s}});
        typed << purpose << u"Typed other program of the short form"_s;

        const QString printed = PrintedScheduleO().Text().join(u' ').simplified();
        QString xml;
        if (c.EZ)
            xml = XmlTexts(f.Make<TEZWithSchO>()->GenXmlBytes());
        else
            xml = XmlTexts(f.Make<T990WithSchO>()->GenXmlBytes());
        int walked = 0;
        for (const QString& text : typed) {
            // The printed lines break a text where they wrap: compared word by word.
            if (!printed.contains(text))
                continue;
            ++walked;
            EXPECT_TRUE(xml.contains(text)) << text.toStdString();
        }
        // The count guards against a print that matches nothing: 44 texts for each Form 990 case
        // and 7 for the 990-EZ.
        EXPECT_EQ(walked, c.EZ ? 7 : 44);
    }
}

// ---------------------------------------------------------------- 990-EZ: whether it is written

TEST(ScheduleOEZ, WhenTheReturnNeedsIt)
{
    // Starting from a quiet 990-EZ, each case adds one entry and says whether Schedule O is
    // needed.
    struct {
        const char* Name;
        std::function<void(TEfileReturn&)> Entries;
        bool Needed;
    } cases[] = {
        {"nothing to say", {}, false},
        {"the notes of a Form 990 only", [](TEfileReturn& f) { f.SetNote(u"Gov Body Docs"_s, u"Kept."_s); }, false},
        {"why no 990-T was filed", [](TEfileReturn& f) { f.SetNote(u"ReasonNo990T"_s, u"Below $1,000."_s); }, true},
        {"activities explained but not reported as such",
         [](TEfileReturn& f) { f.SetNote(u"ActivityNotReported"_s, u"A thrift store."_s); }, false},
        {"only a negative other expense",
         [](TEfileReturn& f) { TEfileReturn::SetRow(f.N.soOthExp, 0, {{u"Desc", u"Refund"_s}, {u"Total", u"-50"_s}}); },
         false},
        {"another expense",
         [](TEfileReturn& f) { TEfileReturn::SetRow(f.N.soOthExp, 0, {{u"Total", u"50"_s}}); }, true},
        {"other assets of zero", [](TEfileReturn& f) { TEfileReturn::SetRow(f.N.soOthAss, 0, {{u"Amount", u"0"_s}}); },
         false},
        {"other liabilities", [](TEfileReturn& f) { TEfileReturn::SetRow(f.N.soOthLiab, 0, {{u"Amount", u"-1"_s}}); },
         true},
        {"a grants row without an amount", [](TEfileReturn& f) { Grant(f, 0, {{u"Name", u"Pantry"_s}}); }, false},
        {"a paid grants row without an amount",
         [](TEfileReturn& f) { Grant(f, 0, {{u"Name", u"Pantry"_s}, {u"PaidByExt", u"Y"_s}}); }, false},
        {"a noncash grants row without an amount",
         [](TEfileReturn& f) { Grant(f, 0, {{u"Name", u"Pantry"_s}, {u"NonCash", u"Y"_s}}); }, true},
        {"a grant", [](TEfileReturn& f) { Grant(f, 0, {{u"Name", u"Pantry"_s}, {u"Amount", u"10"_s}}); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TEfileReturn f;
        QuietEZ(f);
        if (c.Entries)
            c.Entries(f);
        auto r = f.Make<TEZWithSchO>();
        // Both whether the section is set up and whether its element is written follow Needed.
        EXPECT_EQ(SchO(*r) != nullptr, c.Needed);
        EXPECT_EQ(r->GenXmlBytes().contains("<IRS990ScheduleO"), c.Needed);
    }
}

// The explanation of line 34 reaches the 990-EZ's Schedule O under its
// line, in Part V's order, once line 34 is answered "Yes".
TEST(ScheduleOEZ, TheLine34ExplanationIsWrittenUnderItsLine)
{
    TEfileReturn f;
    QuietEZ(f);
    f.SetNote(u"Change Org Docs"_s, u"The bylaws now allow\nremote board meetings."_s);
    f.SetNote(u"ReasonNo990T"_s, u"Below $1,000."_s);
    EXPECT_EQ(Details(f.Make<TEZWithSchO>()->GenXmlBytes()), QStringList{u"Form 990-EZ, Line 35 | Below $1,000."_s})
        << "line 34 unanswered asks nothing";
    f.N.ce5DocChanges->SetText(u"Y"_s);
    const QByteArray xml = f.Make<TEZWithSchO>()->GenXmlBytes();
    EXPECT_EQ(Details(xml), (QStringList{u"Form 990-EZ, Line 34 | The bylaws now allow remote board meetings."_s,
                                         u"Form 990-EZ, Line 35 | Below $1,000."_s}));
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleO"_s), QStringList());
}

TEST(ScheduleOEZ, PartFiveAnswersWithoutTheirExplanationWarn)
{
    // The same two warnings are expected whether or not Schedule O is in the return, since the
    // 990-EZ's own checks cover the case where it is absent.
    const QStringList both = {
        u"InputZ3 SEdit1: Warning: Form 990-EZ, Line 33 has been answered yes but there is no explanation attached"_s,
        u"InputZ3 SEdit3: Warning: Form 990-EZ, Line 44c has been answered \"Yes\", but there is no explanation "
        u"attached when line 44d (filed Form 720) is answered \"No\""_s};
    for (bool otherContent : {true, false}) {
        SCOPED_TRACE(otherContent ? "Schedule O in the return" : "Schedule O not needed");
        TEfileReturn f;
        QuietEZ(f);
        if (otherContent)
            TEfileReturn::SetRow(f.N.soOthLiab, 0, {{u"Description", u"Deposits held"_s}, {u"Amount", u"900"_s}});
        f.N.ce5IRSActivity->SetText(u"Y"_s);
        f.N.ceEZ3Tanning->SetText(u"Y"_s);
        f.N.ceEZ3Form720->SetText(u"N"_s);
        auto r = f.Make<TEZWithSchO>();
        ASSERT_EQ(SchO(*r) != nullptr, otherContent);
        QStringList warnings;
        // The warnings of Part V's explanations (the food bank's size is
        // warned of beside them).
        for (const QString& line : TEfileReturn::SectionProblems(*r))
            if (line.contains(u"Warning: Form 990-EZ, Line"))
                warnings << line;
        EXPECT_EQ(warnings, both);

        // Writing both notes silences both warnings, with or without Schedule O.
        f.SetNote(u"ActivityNotReported"_s, u"A thrift store."_s);
        f.SetNote(u"ReasonNo720"_s, u"No tanning beds were used."_s);
        r = f.Make<TEZWithSchO>();
        for (const QString& line : TEfileReturn::SectionProblems(*r))
            EXPECT_FALSE(line.contains(u"Warning: Form 990-EZ, Line")) << line.toStdString();
    }
}

// ---------------------------------------------------------------- 990-EZ: the details

class ScheduleOEZDetails : public ::testing::Test {
protected:
    // Each test starts from a 990-EZ with nothing for Schedule O.
    void SetUp() override { QuietEZ(F); }
    QByteArray Xml() { return F.Make<TEZWithSchO>()->GenXmlBytes(); }
    TIRS990ScheduleO& Made()
    {
        // The return is kept in R so the reference returned stays valid after Made returns.
        R = F.Make<TEZWithSchO>();
        if (!SchO(*R))
            throw Exception(u"Schedule O is not in the return"_s);
        return *SchO(*R);
    }
    TEfileReturn F;
    std::unique_ptr<TEZWithSchO> R;
};

TEST_F(ScheduleOEZDetails, TheGrantsSummaryOfFiveLines)
{
    // The trace: paid cash 100 (Eastside) and paid noncash 50 (Shelter); Youth's 25 is not paid.
    // Total cash is 100 + 25 = 125 and total noncash is 50.
    Grant(F, 0, {{u"Name", u"Eastside Pantry"_s}, {u"Amount", u"100"_s}, {u"PaidByExt", u"Y"_s}});
    Grant(F, 1, {{u"Name", u"Shelter House"_s}, {u"Amount", u"50"_s}, {u"PaidByExt", u"Y"_s}, {u"NonCash", u"Y"_s}});
    Grant(F, 2, {{u"Name", u"Youth League"_s}, {u"Amount", u"25"_s}});
    // Only paid rows get a line of their own, with the type in the label: "(Cash)" or "(nonCash)".
    const QStringList lines = {u"Donee's name: Eastside Pantry; Paid by due date (Cash): 100"_s,
                               u"Donee's name: Shelter House; Paid by due date (nonCash): 50"_s,
                               u"Total paid by due date (cash): 100; Total paid by due date (noncash): 50"_s,
                               u"Total not paid by due date (cash): 25"_s,
                               u"Total cash: 125; Total noncash: 50"_s};
    // In the built text the lines end in kLineBreak, except the last.
    EXPECT_EQ(Made().GrantsSummaryText(), lines.join(TIRS990ScheduleO::kLineBreak));

    // The IRS text type holds no line break: the lines reach the XML one
    // blank apart, as a parser reads them, and the schedule validates.
    const QByteArray xml = Xml();
    // Neither a carriage return nor its character reference may reach the XML.
    EXPECT_FALSE(xml.contains('\r') || xml.contains("&#13;") || xml.contains("&#xD;"));
    const QStringList details = Details(xml);
    ASSERT_FALSE(details.isEmpty());
    // In the XML the same five lines are joined by single blanks.
    EXPECT_EQ(details.first(),
              u"Form 990-EZ, Line 10 - Summary of cash and noncash grants and allocations | "_s + lines.join(u' '));
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleO"_s), QStringList());
    EXPECT_EQ(XPathProblems(xml, u"IRS990ScheduleO"_s), QStringList());
}

TEST_F(ScheduleOEZDetails, TheSummaryOfPaidGrantsOnly)
{
    Grant(F, 0, {{u"Name", u"Eastside Pantry"_s}, {u"Amount", u"100"_s}, {u"PaidByExt", u"Y"_s}});
    // A paid row of zero gets no line. With no noncash and no unpaid grant, only the row's line
    // and the cash total remain.
    Grant(F, 1, {{u"Name", u"Shelter House"_s}, {u"Amount", u"0"_s}, {u"PaidByExt", u"Y"_s}});
    EXPECT_EQ(Made().GrantsSummaryText(), u"Donee's name: Eastside Pantry; Paid by due date (Cash): 100\n"
                                          u"Total cash: 100"_s);
}

TEST_F(ScheduleOEZDetails, GrantTotalsBeyondThirtyTwoBits)
{
    // 2000000000 + 1500000000 = 3500000000 and 6500000000 overflow a 32-bit int, so the totals
    // need a wider sum.
    Grant(F, 0, {{u"Name", u"A"_s}, {u"Amount", u"2000000000"_s}, {u"PaidByExt", u"Y"_s}});
    Grant(F, 1, {{u"Name", u"B"_s}, {u"Amount", u"1500000000"_s}, {u"PaidByExt", u"Y"_s}});
    Grant(F, 2, {{u"Name", u"C"_s}, {u"Amount", u"3000000000"_s}});
    EXPECT_TRUE(Made().GrantsSummaryText().endsWith(u"Total paid by due date (cash): 3500000000\n"
                                                    u"Total not paid by due date (cash): 3000000000\n"
                                                    u"Total cash: 6500000000"_s));
}

TEST_F(ScheduleOEZDetails, UnpaidGrantsKeepEveryLabel)
{
    // The unpaid detail keeps every label even where the value is empty. The paid row is left out,
    // and the unpaid noncash row appears with "(nonCash)".
    Grant(F, 0,
          {{u"Name", u"Youth League"_s}, {u"Amount", u"25"_s}, {u"Class", u"Sports"_s}, {u"Relation", u"None"_s}});
    Grant(F, 1, {{u"Name", u"Eastside Pantry"_s}, {u"Amount", u"100"_s}, {u"PaidByExt", u"Y"_s}});
    Grant(F, 2, {{u"Name", u"Shelter House"_s}, {u"Amount", u"40"_s}, {u"NonCash", u"Y"_s}, {u"Addr1", u"2 Elm St"_s},
                 {u"Addr2", u"Dover, DE"_s}});
    EXPECT_EQ(Made().GrantsNotPaidText(),
              u"Donee's name: Youth League; Not paid by due date (Cash): 25; Donee Address: ; Donee Address (cont): ; "
              u"Class of Activity: Sports; Relationship: None\n"
              u"Donee's name: Shelter House; Not paid by due date (nonCash): 40; Donee Address: 2 Elm St; Donee "
              u"Address (cont): Dover, DE; Class of Activity: ; Relationship: "_s);
}

TEST_F(ScheduleOEZDetails, NoncashDetailOfEveryNoncashRow)
{
    // Each row marked noncash gets a line, whatever its amount. The cash row is skipped, and empty
    // values keep their labels.
    Grant(F, 0, {{u"Name", u"Shelter House"_s}, {u"NonCash", u"Y"_s}, {u"NCDesc", u"Blankets"_s},
                 {u"NCDate", u"03/01/23"_s}, {u"NCBook", u"400"_s}, {u"NCBookHow", u"Cost"_s}, {u"NCFMV", u"350"_s},
                 {u"NCFMVHow", u"Appraisal"_s}});
    Grant(F, 1, {{u"Name", u"Eastside Pantry"_s}, {u"Amount", u"100"_s}});
    Grant(F, 2, {{u"Name", u"Food Co-op"_s}, {u"NonCash", u"Y"_s}, {u"Amount", u"90"_s}});
    EXPECT_EQ(Made().NonCashDetailText(),
              u"Donee's name: Shelter House; Prop Description: Blankets; Date of gift: 03/01/23; Book Value: 400; How "
              u"Book Value Determined: Cost; Fair Market Value: 350; How FMV Determined: Appraisal\n"
              u"Donee's name: Food Co-op; Prop Description: ; Date of gift: ; Book Value: ; How Book Value Determined: "
              u"; Fair Market Value: ; How FMV Determined: "_s);
}

TEST_F(ScheduleOEZDetails, OtherListsInTheirOrderWithMiscForABlankDescription)
{
    TEfileReturn::SetRow(F.N.soOthExp, 0, {{u"Desc", u"Bank fees"_s}, {u"Total", u"120"_s}});
    // The -50 refund is listed, while the zero row and the asset row with an empty amount are not.
    TEfileReturn::SetRow(F.N.soOthExp, 1, {{u"Desc", u"Refund"_s}, {u"Total", u"-50"_s}});
    TEfileReturn::SetRow(F.N.soOthExp, 2, {{u"Desc", u"Nothing"_s}, {u"Total", u"0"_s}});
    // A blank description becomes "Misc".
    TEfileReturn::SetRow(F.N.soOthAss, 0, {{u"Description", u"   "_s}, {u"Amount", u"6500"_s}});
    TEfileReturn::SetRow(F.N.soOthAss, 1, {{u"Description", u"Prepaid rent"_s}, {u"Amount", u""_s}});
    TEfileReturn::SetRow(F.N.soOthLiab, 0, {{u"Description", u"Deposits held"_s}, {u"Amount", u"900"_s}});
    F.SetNote(u"ReasonNo990T"_s, u"Unrelated income below $1,000."_s);
    const QByteArray xml = Xml();
    // The Part V explanation comes first, then the other expenses, assets and liabilities.
    // Expenses show the bare amount; assets and liabilities are labelled "Amount:".
    EXPECT_EQ(Details(xml),
              (QStringList{u"Form 990-EZ, Line 35 | Unrelated income below $1,000."_s,
                           u"Part 1, line 16 - Other Expenses | Description: Bank fees, 120; Description: Refund, "
                           u"-50"_s,
                           u"Part 2, line 24 - Other Assets | Description: Misc, Amount: 6500"_s,
                           u"Part 2, line 26 - Other Liabilities | Description: Deposits held, Amount: 900"_s}));
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleO"_s), QStringList());
}

// The food bank turned to the short form: its lines 8, 16, 24 and 26 take in
// Form 990 lines beside their own lists, and Schedule O names each.
TEST(ScheduleOEZ, TheForm990LinesALineTakesInAreDescribedBeforeItsList)
{
    TEfileReturn f;
    f.MakeEZ();
    f.N.soOthAss->Clear();
    TEfileReturn::SetRow(f.N.soOthAss, 0, {{u"Description", u"Deposits"_s}, {u"Amount", u"2500"_s}});
    // Recalculating brings the 990-EZ lines up to date before the section reads them.
    f.Recalc();
    auto r = f.Make<TSchOOnly>();
    const QStringList details = Details(r->GenXmlBytes());
    const auto detail = [&details](const QString& reference) {
        for (const QString& d : details)
            if (d.startsWith(reference + u" | "_s))
                return d.mid(reference.size() + 3);
        return QString();
    };
    EXPECT_EQ(detail(u"Part 1, line 8 - Other Revenue"_s).section(u"Amount: "_s, -1).toLongLong(),
              f.N.cePg1OtherRev->AsAmount());
    const QString expenses = detail(u"Part 1, line 16 - Other Expenses"_s);
    EXPECT_TRUE(expenses.contains(u"Description: Depreciation, depletion, and amortization, "_s +
                                  f.N.soFuncExp->GetSchItem(0, u"Depreciation")->Text()))
        << expenses.toStdString();
    const QString assets = detail(u"Part 2, line 24 - Other Assets"_s);
    EXPECT_TRUE(assets.endsWith(u"; Description: Deposits, Amount: 2500"_s)) << assets.toStdString();
    EXPECT_TRUE(assets.startsWith(u"Description: "_s)) << assets.toStdString();
    // Every figure described adds up to the line.
    const auto sum = [](const QString& text) {
        qint64 total = 0;
        for (const QString& item : text.split(u"; "_s))
            total += item.section(u' ', -1).toLongLong();
        return total;
    };
    // Each detail's amounts must add up to its 990-EZ line.
    EXPECT_EQ(sum(expenses), f.N.cePgZ1OtherExp->AsAmount());
    EXPECT_EQ(sum(assets), f.N.cePgZ1EndOther->AsAmount());
    EXPECT_EQ(sum(detail(u"Part 2, line 26 - Other Liabilities"_s)), f.N.cePgZ1EndLiab->AsAmount());
}

TEST_F(ScheduleOEZDetails, AListWithoutRowsRepeatsNoEarlierDetail)
{
    // The row is noncash without an amount, and the asset is zero. The unpaid detail and the lists
    // hold nothing, so only the noncash detail is written, and its text is not written again under
    // an empty list.
    Grant(F, 0, {{u"Name", u"Shelter House"_s}, {u"NonCash", u"Y"_s}, {u"NCDesc", u"Blankets"_s}});
    TEfileReturn::SetRow(F.N.soOthAss, 0, {{u"Description", u"Deposits"_s}, {u"Amount", u"0"_s}});
    // The unpaid detail is empty (no amount) and the lists hold nothing:
    // only the noncash detail is written, once.
    const QStringList details = Details(Xml());
    ASSERT_EQ(details.size(), 1);
    EXPECT_TRUE(details[0].startsWith(u"Form 990-EZ, Line 10 - Noncash grant and allocation detail | "_s));
}

}  // namespace
