/*
 * Tests the e-file return writer through TTestReturn, a TxmlReturn whose List callback sets up the
 * sections and whose GenInfo callback plays the return's own checks. The tests call RegenList,
 * GenXmlBytes, GenFile, CheckForErrors and Diagnostics, then compare document ids, the written
 * XML, the error list and how often the preparer's dialog was shown. The helper sections take
 * their behaviour from words in their parameter object's text, so one case can make a section
 * unneeded, failing or refused just by its text. Three pieces of state are shared across tests:
 * Calls (check order), ScreenPages (pages by form) and TCountedFreeMe::Alive (live parameter
 * objects). Each test that reads one of them clears or balances it.
 */
#include "host/app/efile/XmlReturn.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// What the sections below were asked, in order.
QStringList Calls;

// A parameter object that says when it is freed.
class TCountedFreeMe : public TxmlFreeMe {
public:
    // Raising the count here and lowering it in the destructor lets a test read how many parameter
    // objects the section list still holds after each RegenList.
    explicit TCountedFreeMe(QString text) : TxmlFreeMe(std::move(text)) { ++Alive; }
    ~TCountedFreeMe() override { --Alive; }
    // Static, so one count serves every instance and every test; it must be back at 0 once a
    // return is destroyed, or an object outlived its list.
    static inline int Alive = 0;
};

class THeader : public TxmForm {
public:
    // The written header carries binaryAttachmentCnt="0", which the frame schema below marks as
    // required.
    void AddOtherFormLevelAttributes() override { AddAttr(u"binaryAttachmentCnt"_s, u"0"_s); }
    void GenXML() override { AddIt(u"ReturnTypeCd"_s, u"990"_s); }
};

// A document whose data object says whether it is needed ("no" is not) and
// whether its check fails ("fatal", "warn", "missing").
class TDoc : public TxmFormDocID {
public:
    // With no data object the section is needed; any text containing "no" makes it unneeded, so it
    // is neither attached nor given an id.
    bool Needed() override { return !DataObject() || !DataObject()->Text.contains(u"no"); }
    bool CheckForErrors() override
    {
        // Records the tag so the check-order test can compare the sequence of checks across
        // sections.
        Calls.append(u"check "_s + XmlTag());
        const QString what = DataObject() ? DataObject()->Text : QString();
        if (what.contains(u"fatal"))
            GetErrorObj()->AddFatal(u"Fatal in "_s + XmlTag());
        if (what.contains(u"warn"))
            GetErrorObj()->AddWarning(u"Warning in "_s + XmlTag());
        if (what.contains(u"missing"))
            GetErrorObj()->AppendMissing(u"Missing in "_s + XmlTag());  // queued, never filed
        // Reports whatever the error object now holds, not only what this call added.
        return GetErrorObj()->HasErrors();
    }
    void GenXML() override
    {
        const QString what = DataObject() ? DataObject()->Text : QString();
        // A "throw" text makes writing fail; the checks are expected to report this as "The e-file
        // return cannot be written: ..." rather than let it escape.
        if (what.contains(u"throw"))
            throw Exception(u"No schemaversion for 2019"_s);
        // A "refuse" text writes three values the IRS types reject; each is reported with its path
        // under the section tag, e.g. IRS990ScheduleB/DonorGrp/TotalAmt.
        if (what.contains(u"refuse")) {
            StartElement(u"DonorGrp"_s);
            AddIt(u"TotalAmt"_s, u"12a"_s);
            AddEIN(u"EIN"_s, u"12-34567890"_s);
            AddBusName(u"BusinessName"_s, u"\u4e2d\u6587"_s);
            AddIt(u"RentAmt"_s, u"$1,234.60"_s);  // whole dollars: the type takes it
            EndElement(u"DonorGrp"_s);
            return;
        }
        // Comes out as <TotalAmt>1000</TotalAmt> in the expected XML: the amount writer drops the
        // dollar sign and the comma.
        AddIt(u"TotalAmt"_s, u"$1,000"_s);
    }
};

// The main form: refers to Schedule B, and holds two nested sections.
class TMain : public TxmFormDocID {
public:
    // Nested sections are set up only while the list is empty, so a repeated call adds no
    // duplicates; Schedule J gets "no" and is dropped, which leaves 2 nested sections.
    bool Needed() override
    {
        if (FormListCount() == 0) {
            SetupSection<TDoc>(u"IRS1120ScheduleC"_s);
            SetupSection<TDoc>(u"IRS1120ScheduleJ"_s, {}, std::make_unique<TxmlFreeMe>(u"no"_s));
            SetupSection<TDoc>(u"IRS1120ScheduleK"_s);
        }
        return true;
    }
    // Puts referenceDocumentId="RetDoc3 RetDoc4 RetDoc5" on the IRS990 element itself, listing
    // every IRS4562 document.
    void AddOtherFormLevelAttributes() override { AddRefDocID(GetAllScheduleDocIDs(u"IRS4562"_s)); }
    void GenXML() override
    {
        // The reference goes on the element written next, so ContributionsAmt gets
        // referenceDocumentId="RetDoc2"; the call has to come before the AddIt it belongs to.
        AddRefDocID(GetScheduleDocID(u"IRS990ScheduleB"_s));
        AddIt(u"ContributionsAmt"_s, u"7"_s);
        AddRefDocID(GetScheduleDocID(u"IRS990ScheduleC"_s));  // not in the return: no reference
        AddIt(u"LobbyingAmt"_s, u"8"_s);
    }
};

// One document per activity it needs: activities 0 and 2 of three.
class TActivities : public TxmScheduleDocID {
public:
    // Three items, of which item 1 is not needed, so two IRS4562 documents are written: "Activity
    // 0" and "Activity 2".
    int GetItemCount() override { return 3; }
    bool NeedItem(int index) override { return index != 1; }
    void GenXMLItem(int index) override { AddIt(u"ActivityTxt"_s, u"Activity %1"_s.arg(index)); }
};

class TTestReturn : public TxmlReturn {
public:
    // The year 2023 is the prefix of the full schema version, giving "2023v5.1" for version 5.1.
    TTestReturn() : TxmlReturn(u"Return"_s, nullptr) { SetReturnYear(2023); }
    // Left empty, the return lists no sections and writes a bare Return element.
    std::function<void(TTestReturn&)> List;
    std::function<void(TTestReturn&)> GenInfo;
    void GenFormList() override
    {
        if (List)
            List(*this);
    }
    // The check test shows this runs before any section is checked; its result is whether the
    // shared error list holds errors afterwards.
    bool ErrorInGenInfo() override
    {
        if (GenInfo)
            GenInfo(*this);
        return Errors().HasErrors();
    }
    // Stands in for the preparer's dialog: each call is counted, and Accept decides whether
    // warnings are let through.
    bool ShowErrorDialog() override
    {
        ++Shown;
        return Accept;
    }
    int Shown = 0;
    bool Accept = false;
};

// Lists six sections but attaches five, because Schedule C's "no" drops it. Ids are then given in
// list order: IRS990 RetDoc1, Schedule B RetDoc2, activities RetDoc3 and RetDoc4, summary RetDoc5.
// The header gets no id. The scheduleB text chooses how Schedule B behaves.
void ListUsual(TTestReturn& r, const QString& scheduleB = u"yes"_s)
{
    r.SetupSection<THeader>(u"ReturnHeader"_s);
    r.SetupSection<TMain>(u"IRS990"_s);
    r.SetupSection<TDoc>(u"IRS990ScheduleB"_s, u"IRS990ScheduleB"_s, std::make_unique<TCountedFreeMe>(scheduleB));
    r.SetupSection<TDoc>(u"IRS990ScheduleC"_s, u"IRS990ScheduleC"_s, std::make_unique<TCountedFreeMe>(u"no"_s));
    r.SetupSection<TActivities>(u"IRS4562"_s, u"Return"_s);
    r.SetupSection<TDoc>(u"IRS4562"_s, u"Summary"_s);
}

TEST(XmlReturnList, OnlyNeededSectionsAreAttachedAndTakeTheirIdsInListOrder)
{
    TTestReturn r;
    r.List = [](TTestReturn& ret) { ListUsual(ret); };
    r.RegenList();

    // The five are the header, IRS990, Schedule B, the activities and the summary.
    EXPECT_EQ(r.FormListCount(), 5) << "Schedule C is not needed";
    EXPECT_TRUE(r.IsAttached<TActivities>());
    EXPECT_TRUE(r.IsAttachedTag(u"IRS990ScheduleB"_s));
    EXPECT_FALSE(r.IsAttachedTag(u"IRS990ScheduleC"_s));
    EXPECT_FALSE(r.IsAttachedTag(u"IRS1120ScheduleJ"_s)) << "a nested section that is not needed";
    EXPECT_TRUE(r.IsAttachedTag(u"IRS1120ScheduleK"_s));
    EXPECT_EQ(r.FindClassInstance<TMain>()->FormListCount(), 2);

    EXPECT_EQ(r.GetScheduleDocID(u"ReturnHeader"_s), u""_s) << "the header is no document";
    EXPECT_EQ(r.GetScheduleDocID(u"IRS990"_s), u"RetDoc1"_s);
    EXPECT_EQ(r.GetScheduleDocID(u"IRS990ScheduleB"_s), u"RetDoc2"_s);
    EXPECT_EQ(r.GetScheduleDocID(u"IRS990ScheduleC"_s), u""_s);
    EXPECT_EQ(r.GetScheduleDocID(u"IRS4562"_s, 0), u"RetDoc3"_s);
    EXPECT_EQ(r.GetScheduleDocID(u"IRS4562"_s, 1), u"RetDoc4"_s);
    EXPECT_EQ(r.GetScheduleDocID(u"IRS4562"_s, 2), u"RetDoc5"_s);
    EXPECT_EQ(r.GetScheduleDocID(u"IRS4562"_s, 3), u""_s);
    // Looks up by the name given at setup: "Summary" is RetDoc5, and the second document of
    // "Return" is RetDoc4.
    EXPECT_EQ(r.GetScheduleDocIDNamed(u"IRS4562"_s, u"Summary"_s), u"RetDoc5"_s);
    EXPECT_EQ(r.GetScheduleDocIDNamed(u"IRS4562"_s, u"Return"_s, 1), u"RetDoc4"_s);
    EXPECT_EQ(r.GetAllScheduleDocIDs(u"IRS4562"_s), u"RetDoc3 RetDoc4 RetDoc5"_s);
    // The index counts items, not documents: item 1 is skipped, so item 2 is the second activity
    // document, RetDoc4.
    EXPECT_EQ(r.FindClassInstance<TActivities>()->GetDocIDReference(2), u"RetDoc4"_s);
    EXPECT_FALSE(r.FindClassInstance<TActivities>()->ValidRef(1)) << "an item not needed";
    // A nested section counts no document of its own.
    EXPECT_EQ(r.FindClassInstance<TMain>()->FormListItem(0)->DocumentCount(), 0) << "a nested section is no document";
}

// Only Schedule B and Schedule C carry a TCountedFreeMe, so Alive tracks those two alone.
TEST(XmlReturnList, TheListOwnsTheParameterObjectsAndANewListStartsAfresh)
{
    {
        TTestReturn r;
        QString scheduleB = u"yes"_s;
        r.List = [&](TTestReturn& ret) { ListUsual(ret, scheduleB); };
        r.RegenList();
        // Schedule C's object was freed when its section was dropped; only Schedule B's remains.
        EXPECT_EQ(TCountedFreeMe::Alive, 1) << "the unneeded section's object went with it";
        scheduleB = u"no"_s;
        r.RegenList();
        EXPECT_EQ(TCountedFreeMe::Alive, 0);
        EXPECT_FALSE(r.IsAttachedTag(u"IRS990ScheduleB"_s));
        // Without Schedule B, the first activity document moves up to RetDoc2.
        EXPECT_EQ(r.GetScheduleDocID(u"IRS4562"_s), u"RetDoc2"_s) << "ids counted anew";
        scheduleB = u"yes"_s;
        r.RegenList();
        EXPECT_EQ(TCountedFreeMe::Alive, 1);
    }
    // Destroying the return frees the last parameter object.
    EXPECT_EQ(TCountedFreeMe::Alive, 0);
}

// GenXmlBytes is called without RegenList and still writes every listed section.
TEST(XmlReturnWrite, SectionsAreWrittenInOrderWithTheirIdsAndReferences)
{
    TTestReturn r;
    r.List = [](TTestReturn& ret) { ListUsual(ret); };
    const QString xml = QString::fromUtf8(r.GenXmlBytes());
    // Nested sections are written inside IRS990 after its own elements, without a documentId; the
    // output ends with a newline.
    EXPECT_EQ(xml,
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              u"<Return xmlns=\"http://www.irs.gov/efile\">"
              u"<ReturnHeader binaryAttachmentCnt=\"0\"><ReturnTypeCd>990</ReturnTypeCd></ReturnHeader>"
              u"<IRS990 documentId=\"RetDoc1\" referenceDocumentId=\"RetDoc3 RetDoc4 RetDoc5\">"
              u"<ContributionsAmt referenceDocumentId=\"RetDoc2\">7</ContributionsAmt><LobbyingAmt>8</LobbyingAmt>"
              u"<IRS1120ScheduleC><TotalAmt>1000</TotalAmt></IRS1120ScheduleC>"
              u"<IRS1120ScheduleK><TotalAmt>1000</TotalAmt></IRS1120ScheduleK></IRS990>"
              u"<IRS990ScheduleB documentId=\"RetDoc2\"><TotalAmt>1000</TotalAmt></IRS990ScheduleB>"
              u"<IRS4562 documentId=\"RetDoc3\"><ActivityTxt>Activity 0</ActivityTxt></IRS4562>"
              u"<IRS4562 documentId=\"RetDoc4\"><ActivityTxt>Activity 2</ActivityTxt></IRS4562>"
              u"<IRS4562 documentId=\"RetDoc5\"><TotalAmt>1000</TotalAmt></IRS4562>"
              u"</Return>\n"_s);
}

// bed.Api() sets up TaxApi, whose temp folder receives the file.
TEST(XmlReturnWrite, GenFileWritesTheFileWholeOrNotAtAll)
{
    TAppTestBed bed;
    bed.Api();
    TTestReturn r;
    r.List = [](TTestReturn& ret) { ListUsual(ret); };
    // Only "xml" is an accepted kind; "pdf" throws.
    EXPECT_THROW(r.GenFile(u"pdf"_s), Exception);

    const QString path = r.GenFile(u"xml"_s);
    EXPECT_EQ(QFileInfo(path).absolutePath(), TaxApi->TempFolder() + u"/efile"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), r.XmlBytes());
    // An empty parse error means the written bytes are well-formed XML.
    EXPECT_EQ(XmlParseError(r.XmlBytes()), QString());

    // A section that fails while writing: the exception reaches the caller,
    // the earlier file stays as it was, and the return can write again.
    class TFailing : public TxmFormDocID {
        void GenXML() override { throw Exception(u"No schema version for 2025"_s); }
    };
    TTestReturn failing;
    // Aims the failing return at the file just written, so the test can see that it is left
    // unchanged.
    failing.SetFileName(path);
    failing.List = [](TTestReturn& ret) {
        ret.SetupSection<THeader>(u"ReturnHeader"_s);
        ret.SetupSection<TFailing>(u"IRS990"_s);
    };
    EXPECT_THROW(failing.GenFile(u"xml"_s), Exception);
    file.seek(0);
    EXPECT_EQ(file.readAll(), r.XmlBytes());
    // After the exception no output document is left on the return.
    EXPECT_EQ(failing.Out(), nullptr) << "no document left attached";
    failing.List = [](TTestReturn& ret) { ret.SetupSection<THeader>(u"ReturnHeader"_s); };
    // A new list is needed first, since the old one still holds the failing section.
    failing.RegenList();
    EXPECT_NO_THROW(failing.GenFile(u"xml"_s));
}

TEST(XmlReturnWrite, SchemaVersionAndReturnYear)
{
    TTestReturn r;
    // Throws while no schema version is set; afterwards the full version is the year, "v", and the
    // version.
    EXPECT_THROW(r.FullSchemaVersion(), Exception) << "no version";
    r.SetSchemaVersion(u"5.1"_s);
    EXPECT_EQ(r.FullSchemaVersion(), u"2023v5.1"_s);
    class TVersioned : public TTestReturn {
        // Adds the returnVersion attribute before the base class writes; with no sections the
        // Return element closes on itself.
        void GenReturn() override
        {
            AddReturnAttributes(FullSchemaVersion());
            TTestReturn::GenReturn();
        }
    } versioned;
    versioned.SetSchemaVersion(u"5.1"_s);
    EXPECT_TRUE(QString::fromUtf8(versioned.GenXmlBytes()).contains(u"<Return xmlns=\"http://www.irs.gov/efile\" "
                                                                     u"returnVersion=\"2023v5.1\"/>"_s));
}

TEST(XmlReturnWrite, ASectionOfNoReturnHasNoErrorList)
{
    TDoc loose;
    // A section set up outside any return has no error list to report to, so asking for one
    // throws.
    EXPECT_THROW(loose.GetErrorObj(), Exception);
    EXPECT_EQ(loose.GetxmlReturn(), nullptr);
}

// ------------------------------------------------------------------ checks

struct TCheckCase {
    const char* what;
    QString scheduleB;  // what Schedule B's check finds
    bool accept;        // the preparer accepts warnings
    // The value CheckForErrors is expected to return, i.e. whether the return must not be sent.
    bool stop;
    // How often the dialog is expected to be shown.
    int shown;
};

TEST(XmlReturnChecks, WhatStopsTheReturnAndWhenThePreparerIsAsked)
{
    // Traced cases: with nothing found no dialog is shown. A fatal error or a queued missing entry
    // stops the return even when the preparer accepts. A warning stops it only when declined.
    const TCheckCase cases[] = {
        {"nothing found", u"yes"_s, false, false, 0},
        {"a fatal error", u"fatal"_s, true, true, 1},
        {"a warning accepted", u"warn"_s, true, false, 1},
        {"a warning declined", u"warn"_s, false, true, 1},
        {"a warning accepted beside an error", u"warn fatal"_s, true, true, 1},
        {"a missing entry queued and never filed", u"missing"_s, true, true, 1},
    };
    for (const TCheckCase& c : cases) {
        TTestReturn r;
        r.Accept = c.accept;
        // Captures c by reference; the lambda is used only within this loop pass.
        r.List = [&](TTestReturn& ret) { ListUsual(ret, c.scheduleB); };
        EXPECT_EQ(r.CheckForErrors(), c.stop) << c.what;
        EXPECT_EQ(r.Shown, c.shown) << c.what;
    }
}

// The summary IRS4562 is checked because it is a TDoc; IRS990 and the activities do not override
// CheckForErrors, so they add nothing to Calls.
TEST(XmlReturnChecks, EverySectionIsCheckedOnceAfterTheReturnsOwnChecks)
{
    Calls.clear();
    TTestReturn r;
    r.List = [](TTestReturn& ret) { ListUsual(ret, u"missing"_s); };
    r.GenInfo = [](TTestReturn& ret) {
        Calls.append(u"gen info"_s);
        // The screen is set before the error is added, and the listed message ends in that
        // screen's name: "...all nines on the General information screen".
        ret.Errors().SetScreen(u"General information screen"_s);
        ret.Errors().AddFatal(u"EIN of the filer cannot be all nines on the "_s);
    };
    EXPECT_TRUE(r.CheckForErrors());
    // The return's own checks come first. The sections follow in list order, with IRS990's nested
    // sections in IRS990's place and Schedule C skipped because it is not attached.
    EXPECT_EQ(Calls, (QStringList{u"gen info"_s, u"check IRS1120ScheduleC"_s, u"check IRS1120ScheduleK"_s,
                                  u"check IRS990ScheduleB"_s, u"check IRS4562"_s}));
    EXPECT_EQ(r.GetErrorsAndWarnings(),
              (QStringList{u"Error: EIN of the filer cannot be all nines on the General information screen"_s,
                           u"Missing: Missing in IRS990ScheduleB"_s}));

    // A second run starts with an empty list.
    Calls.clear();
    r.List = [](TTestReturn& ret) { ListUsual(ret); };
    r.GenInfo = nullptr;
    // RegenList replaces the list; the following check starts with an empty error list.
    r.RegenList();
    EXPECT_FALSE(r.CheckForErrors());
    EXPECT_TRUE(r.Errors().IsEmpty());
}

namespace {

// The pages the sections below raise their problems on, by form.
std::map<QString, TQoformInfo*> ScreenPages;

// A section whose check names the screen its data object gives first ("":
// none) and raises one error on the page of the form it gives second ("":
// none), "screen|form"; with a third piece it lists a section inside it
// made of that piece ("|8824|nested:Form 3115 screen|").
class TScreenDoc : public TxmFormDocID {
public:
    // Reads DataObject() without a null check, so each TScreenDoc needs a parameter object. The
    // nested section only ever gets text with fewer than three pieces, so nesting goes one level
    // deep.
    bool Needed() override
    {
        const QStringList what = DataObject()->Text.split(u'|');
        if (FormListCount() == 0 && what.size() > 2 && what[2].startsWith(u"nested:"))
            SetupSection<TScreenDoc>(u"Nested"_s, {},
                                     std::make_unique<TxmlFreeMe>(what.mid(3).join(u'|')));
        return true;
    }
    bool CheckForErrors() override
    {
        const QStringList what = DataObject()->Text.split(u'|');
        if (!what.value(0).isEmpty())
            GetErrorObj()->SetScreen(what.value(0));
        const auto page = ScreenPages.find(what.value(1));
        // Without a known form the error is added with no page.
        GetErrorObj()->AddFatal(page == ScreenPages.end() ? nullptr : page->second, u"SEdit1"_s,
                                u"Error of "_s + XmlTag());
        // Always true, so every TScreenDoc adds exactly one error.
        return true;
    }
};

}  // namespace

// The screen a problem is listed under is the one of the writer whose check
// raised it: one that names its screen, its own; one that names none, the
// screen of the page the problem opens, or none without a page; a section
// written inside another, that one's. Never the screen the writer checked
// before it named.
TEST(XmlReturnChecks, EachWritersProblemsNameItsOwnScreenNeverTheOneBefore)
{
    // The pages are children of owner and are freed at the end of the test; ScreenPages is cleared
    // first so the map holds no freed pointers.
    QObject owner;
    for (const char16_t* form : {u"3115", u"8824", u"4684"}) {
        auto* page = new TQoformInfo(&owner);
        page->Description = u"Form "_s + QString::fromUtf16(form);
        ScreenPages[QString::fromUtf16(form)] = page;
    }
    TTestReturn r;
    r.List = [](TTestReturn& ret) {
        const auto doc = [&ret](const QString& tag, const QString& what) {
            ret.SetupSection<TScreenDoc>(tag, tag, std::make_unique<TxmlFreeMe>(what));
        };
        doc(u"IRS3115"_s, u"Form 3115 screen|3115"_s);
        doc(u"IRS8824"_s, u"|8824"_s);
        doc(u"IRS4684"_s, u"|4684|nested:|"_s);
        doc(u"IRS8990"_s, u"|"_s);
        // Splits into "Cost of goods sold screen", "", "nested:", "", "4684". The nested section
        // gets "|4684", which names no screen, yet it is listed under the outer section's screen.
        doc(u"IRS1125A"_s, u"Cost of goods sold screen||nested:||4684"_s);
    };
    // Accepting keeps the dialog from deciding the result, so only the errors count.
    r.Accept = true;
    EXPECT_TRUE(r.CheckForErrors());
    QStringList listed;
    for (const TErrorItem& item : r.Errors().Items())
        listed << item.Message + u" | "_s + item.Screen;
    EXPECT_EQ(listed, (QStringList{u"Error of IRS3115 | Form 3115 screen"_s, u"Error of IRS8824 | Form 8824 screen"_s,
                                   u"Error of IRS4684 | Form 4684 screen"_s, u"Error of Nested | "_s,
                                   u"Error of IRS8990 | "_s, u"Error of IRS1125A | Cost of goods sold screen"_s,
                                   u"Error of Nested | Cost of goods sold screen"_s}));
    // Empties the shared map before owner frees the pages.
    ScreenPages.clear();
}

TEST(XmlReturnChecks, AValueTheIrsTypeRefusesStopsTheReturnBeforeItIsWritten)
{
    TTestReturn r;
    r.Accept = true;
    r.List = [](TTestReturn& ret) { ListUsual(ret, u"refuse"_s); };
    // The refused values are found by the checks, before any file is written.
    EXPECT_TRUE(r.CheckForErrors());
    EXPECT_EQ(r.GetErrorsAndWarnings(),
              (QStringList{
                  u"Error: IRS990ScheduleB/DonorGrp/TotalAmt: the IRS refuses \"12a\" there, it is no amount"_s,
                  u"Error: IRS990ScheduleB/DonorGrp/EIN: the IRS refuses \"12-34567890\" there, it has 10 digits "
                  "where the IRS takes nine"_s,
                  u"Error: IRS990ScheduleB/DonorGrp/BusinessName: the IRS refuses \"\u4e2d\u6587\" there, none of "
                  "its characters is one a business name may hold"_s}));

    // A return that cannot be written at all is stopped by the checks, not
    // after the preparer has confirmed the transmission.
    r.List = [](TTestReturn& ret) { ListUsual(ret, u"throw"_s); };
    // The list has to be rebuilt for the new text to take effect.
    r.RegenList();
    EXPECT_TRUE(r.CheckForErrors());
    EXPECT_EQ(r.GetErrorsAndWarnings(),
              (QStringList{u"Error: The e-file return cannot be written: No schemaversion for 2019"_s}));
}

TEST(XmlReturnChecks, DiagnosticsChecksWithTheFlagSetAndWritesNothing)
{
    TAppTestBed bed;
    bed.Api();
    bool flagSeen = false;
    TTestReturn r;
    r.SetFileName(bed.Folder() + u"/diag.xml"_s);
    r.List = [](TTestReturn& ret) { ListUsual(ret); };
    r.GenInfo = [&](TTestReturn& ret) { flagSeen = ret.Errors().Diagnostics(); };
    // Runs the checks with the Diagnostics flag set on the error list. With nothing found it shows
    // no dialog, only the message below, and writes no file even though a file name is set.
    r.Diagnostics();
    EXPECT_TRUE(flagSeen);
    EXPECT_EQ(r.Shown, 0);
    EXPECT_EQ(bed.LastMessage(), u"No e-file errors were found."_s);
    EXPECT_FALSE(QFileInfo::exists(bed.Folder() + u"/diag.xml"_s));

    r.List = [](TTestReturn& ret) { ListUsual(ret, u"warn"_s); };
    r.Diagnostics();
    // A warning shows the dialog once; still no file is written.
    EXPECT_EQ(r.Shown, 1);
    EXPECT_FALSE(QFileInfo::exists(bed.Folder() + u"/diag.xml"_s));
}

// ------------------------------------------------ the document's structure

// The return's frame as the IRS has it: the header, then the documents,
// each with a documentId unique in the return and references of the IRS
// id type.
const char kReturnXsd[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<xsd:schema targetNamespace="http://www.irs.gov/efile" xmlns="http://www.irs.gov/efile"
  xmlns:efile="http://www.irs.gov/efile" xmlns:xsd="http://www.w3.org/2001/XMLSchema"
  elementFormDefault="qualified" attributeFormDefault="unqualified">
  <xsd:include schemaLocation="../Common/efileTypes.xsd"/>
  <xsd:complexType name="AmountRef">
    <xsd:simpleContent>
      <xsd:extension base="USAmountType">
        <xsd:attribute name="referenceDocumentId" type="IdListType"/>
      </xsd:extension>
    </xsd:simpleContent>
  </xsd:complexType>
  <xsd:complexType name="Nested">
    <xsd:sequence><xsd:element name="TotalAmt" type="USAmountType"/></xsd:sequence>
  </xsd:complexType>
  <xsd:complexType name="Doc">
    <xsd:sequence><xsd:any processContents="lax" minOccurs="0" maxOccurs="unbounded"/></xsd:sequence>
    <xsd:attributeGroup ref="DocumentAttributes"/>
    <xsd:attribute name="referenceDocumentId" type="IdListType"/>
  </xsd:complexType>
  <xsd:element name="TotalAmt" type="USAmountType"/>
  <xsd:element name="ActivityTxt" type="ShortExplanationType"/>
  <xsd:element name="ContributionsAmt" type="AmountRef"/>
  <xsd:element name="LobbyingAmt" type="AmountRef"/>
  <xsd:element name="IRS1120ScheduleC" type="Nested"/>
  <xsd:element name="IRS1120ScheduleK" type="Nested"/>
  <xsd:element name="Return">
    <xsd:complexType>
      <xsd:sequence>
        <xsd:element name="ReturnHeader">
          <xsd:complexType>
            <xsd:sequence><xsd:element name="ReturnTypeCd" type="StringType"/></xsd:sequence>
            <xsd:attribute name="binaryAttachmentCnt" type="IntegerNNType" use="required"/>
          </xsd:complexType>
        </xsd:element>
        <xsd:choice maxOccurs="unbounded">
          <xsd:element name="IRS990" type="Doc"/>
          <xsd:element name="IRS990ScheduleB" type="Doc"/>
          <xsd:element name="IRS4562" type="Doc"/>
        </xsd:choice>
      </xsd:sequence>
    </xsd:complexType>
    <xsd:unique name="documentId">
      <xsd:selector xpath="efile:*"/>
      <xsd:field xpath="@documentId"/>
    </xsd:unique>
  </xsd:element>
</xsd:schema>
)";

// Skipped where the IRS schema folder cannot be found; why holds the reason.
TEST(XmlReturnWrite, TheReturnHoldsToTheIrsFrameAndTypes)
{
    QString why;
    if (IrsSchemaFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString xsd = WriteTestSchema(u"Test/ReturnFrame.xsd"_s, kReturnXsd);
    TTestReturn r;
    r.List = [](TTestReturn& ret) { ListUsual(ret); };
    const QByteArray xml = r.GenXmlBytes();
    // Prints the written XML when the schema reports errors.
    EXPECT_EQ(XsdErrors(xml, xsd), QStringList()) << xml.constData();
}

}  // namespace
