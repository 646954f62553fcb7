// The writing of the "IRS990" section, run over the demo food bank: the
// whole return is written as the module menu writes it and read back; each
// case changes what the preparer entered and expects the elements the IRS
// receives. Every return written is also validated against the IRS schemas
// of its year and checked against the IRS xpath table.
#include "modules/exempt/efile/Xml990.h"

#include "host/app/DmCommon.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/efile/XmlSchO.h"
#include "modules/exempt/print/NSchOFrom.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- reading the XML back

struct TNode {
    // Local name of the element as the reader gives it, so any namespace prefix is not part of it
    // and lookups use bare names such as "IRS990".
    QString Name;
    QXmlStreamAttributes Attributes;
    // All character data met directly inside this element, appended token by token; whitespace
    // between child elements lands here too, so only leaf elements give a clean value.
    QString Text;
    // Owns the child nodes. Raw pointers handed out by All, At and FindFirst stay valid only while
    // the root that owns this tree is alive.
    std::vector<std::unique_ptr<TNode>> Children;

    // An attribute that is not there gives an empty string, so a test cannot tell a missing
    // attribute from an empty one.
    QString Attr(const QString& name) const { return Attributes.value(name).toString(); }
    // The children of a name, in document order.
    std::vector<const TNode*> All(const QString& name) const
    {
        // Looks only at direct children, never deeper. A repeated group such as
        // Form990PartVIISectionAGrp comes back once per occurrence.
        std::vector<const TNode*> found;
        for (const auto& child : Children)
            if (child->Name == name)
                found.push_back(child.get());
        return found;
    }
    // The first element down a path of names ("Grp/TotalAmt"); none when
    // it is not there.
    const TNode* At(const QString& path) const
    {
        // Each step takes the first child of that name. So "Grp/TotalAmt" finds nothing when the
        // first Grp lacks TotalAmt, even if a later Grp has one.
        const TNode* node = this;
        // An empty path splits into one empty name, which no element carries, so At returns
        // nullptr for it.
        for (const QString& name : path.split(u'/')) {
            const auto children = node->All(name);
            if (children.empty())
                return nullptr;
            // Descends into the first match only; later siblings of the same name are never
            // searched.
            node = children.front();
        }
        return node;
    }
    // True for an element written empty as well, which is what separates a required empty element
    // from one left out.
    bool Has(const QString& path) const { return At(path) != nullptr; }
    // The text down a path; "(none)" when the element is not written, so
    // an empty element and a missing one differ.
    QString operator[](const QString& path) const
    {
        // The sentinel is a text no IRS element carries in these tests. Expectations compare
        // against "(none)" for an element the writer omits and against "" for one written empty.
        const TNode* node = At(path);
        return node ? node->Text : u"(none)"_s;
    }
    // Names in document order, one entry per child, repeats kept. Tests compare the whole list to
    // check both which columns a group holds and their order.
    QStringList ChildNames() const
    {
        QStringList names;
        for (const auto& child : Children)
            names << child->Name;
        return names;
    }
};

// Builds the tree from the written bytes. The returned root is a nameless holder whose children
// are the document's top-level elements, so callers search from it rather than treat it as an
// element.
std::unique_ptr<TNode> Parse(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    auto root = std::make_unique<TNode>();
    // Stack of elements still open; the nameless root sits at the bottom so the document element
    // has a parent to be attached to.
    std::vector<TNode*> open{root.get()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto node = std::make_unique<TNode>();
            node->Name = reader.name().toString();
            node->Attributes = reader.attributes();
            TNode* raw = node.get();
            // The parent takes ownership first, and then the raw pointer becomes the new top of
            // the stack, so later text and children go to the new element.
            open.back()->Children.push_back(std::move(node));
            open.push_back(raw);
        } else if (reader.isEndElement()) {
            // Closing an element returns text and children to its parent.
            open.pop_back();
        } else if (reader.isCharacters()) {
            // Text may arrive as more than one characters token, for example around escaped
            // characters, so it is appended rather than assigned.
            open.back()->Text += reader.text();
        }
    }
    // A reader error is recorded as a test failure but does not stop the test; the tree built up
    // to the error is still returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return root;
}

// Depth-first search in document order: each child is tested before its own subtree and before its
// later siblings. The node passed in is never matched itself, so starting from the parsed root
// finds the IRS990 element wherever the return nests it.
const TNode* FindFirst(const TNode* node, const QString& name)
{
    for (const auto& child : node->Children) {
        if (child->Name == name)
            return child.get();
        // The first hit in a subtree wins and ends the search, so a later element of the same name
        // elsewhere is never returned.
        if (const TNode* found = FindFirst(child.get(), name))
            return found;
    }
    // No element of that name anywhere below the node.
    return nullptr;
}

// ---------------------------------------------------------------- checking against the IRS material

// Validity against the IRS schemas of the return's year and the xpath
// table.
void ExpectIrsValid(const QByteArray& xml)
{
    // Schema validation against the files of the return's year.
    const TIrsCheck check = ValidateReturn(xml);
    // A non-empty Unavailable text fails the test, so a missing schema set cannot let a return
    // pass unchecked.
    EXPECT_TRUE(check.Unavailable.isEmpty()) << check.Unavailable.toStdString();
    // Every schema error is printed, one per line, when the check fails.
    EXPECT_TRUE(check.Errors.isEmpty()) << check.Errors.join(u'\n').toStdString();
    // The xpath table is checked for the IRS990 section only; problems in other sections of the
    // return are not looked for here.
    const QStringList problems = XPathProblems(xml, u"IRS990"_s);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// ---------------------------------------------------------------- writing

struct TWritten {
    // Owns the built return, so DocID and AttachmentID can still ask it after the XML is written.
    std::unique_ptr<T990xmlReturn> Return;
    // The bytes exactly as written, kept for raw checks such as escaping, where the parsed text
    // would hide the difference.
    QByteArray Xml;
    // Owns the parsed tree; Form points into it and must not outlive it.
    std::unique_ptr<TNode> Root;
    const TNode* Form = nullptr;  // the IRS990 element

    // Write throws when no IRS990 element is found, so a TWritten made by Write always has Form
    // set.
    const TNode& F() const { return *Form; }
    QString DocID(const QString& tag) const { return Return->GetScheduleDocID(tag); }
    // Looks up the PDF attachment section of the return by its description. An empty string means
    // either no attachment section exists or none carries that description.
    QString AttachmentID(const QString& description) const
    {
        // An empty result also comes back when the return built no attachment section at all.
        const TxmBinaryAttachment* pdfs = Return->FindClassInstance<TxmBinaryAttachment>();
        return pdfs ? pdfs->DocIDOfDescription(description) : QString();
    }
};

// The demo food bank as the module menu hands it to the e-file build: its
// grids' rows and totals figured as the pages leave them after an entry, and
// the federal forms naming the organization as the return does.
class TDemo : public TEfileReturn {
public:
    // The year picks the schema set and the year-dependent rules. Most cases use 2023; a few pass
    // 2020, 2021 or 2022 to cross a rule's boundary.
    explicit TDemo(int returnYear = 2023) : TEfileReturn(returnYear)
    {
        // Open questions are answered No before the first recalculation, so the figures and
        // answers start out complete.
        AnswerOpenQuestionsNo();
        RecalcEntries(*this);
    }
    // Shared by the constructor and by Write. It runs again after a test changes entries, so grid
    // totals and the federal forms match what the preparer typed.
    static void RecalcEntries(TEfileReturn& fx)
    {
        TDmNClc& n = fx.N;
        // The grids are figured before the whole return is recalculated, so the recalculation sees
        // their new rows and totals.
        n.CalculateAllSchedules(nullptr);
        fx.Recalc();
        // Only the name and EIN are passed here; the other corporate fields are left empty.
        DmFed->GenInfo.SetCorpInfo(n.ceGenName->Text(), {}, n.ceGenEIN->Text(), {}, {});
        // Copies the address, both domestic and foreign parts, from the return's own fields.
        DmFed->GenInfo.SetAddress(n.ceGenAddr->Text(), n.ceGenCity->Text(), n.ceGenState->Text(),
                                  n.ceGenZip->Text(), n.ceGenForeignProvince->Text(),
                                  n.ceGenForeignCountry->Text(), n.ceGenForeignZip->Text());
        // The fiscal year dates come from the return as dates, not as text.
        DmFed->GenInfo.SetFYDates(n.ceFYBegin->AsDate(), n.ceFYEnd->AsDate());
    }
};

// Another exempt status; an organization that does not split its expenses
// into columns enters line 16b of Part I itself.
void SetStatus(TEfileReturn& fx, const QString& status)
{
    // A blank or unknown status is accepted here; the writer's handling of it is what the tests
    // observe.
    fx.N.ceGenExemptStatus->SetText(status);
    fx.N.ceSumC3FRExpenseOvr->SetText(u"0"_s);
}

// The demo's return as the menu writes it after the entries were changed;
// every return written must pass the IRS material.
TWritten Write(TEfileReturn& fx, bool recalc = true, bool validate = true)
{
    // Tests that set a total directly pass false, so a recalculation cannot overwrite the figure
    // they put in place.
    if (recalc)
        TDemo::RecalcEntries(fx);
    TWritten w;
    // A new return is built from the fixture for each write, so every case starts from the entries
    // as changed.
    w.Return = fx.Make<T990xmlReturn>();
    w.Xml = w.Return->GenXmlBytes();
    w.Root = Parse(w.Xml);
    // The IRS990 element is searched in the whole tree, wherever the return wraps it.
    w.Form = FindFirst(w.Root.get(), u"IRS990"_s);
    // Stops the test with a message rather than leave Form null for F to dereference.
    if (!w.Form)
        throw Exception(u"The return holds no IRS990"_s);
    // Tests that write a return the schema must refuse on purpose pass false here.
    if (validate)
        ExpectIrsValid(w.Xml);
    return w;
}

// Gives the tests a short name for the fixture's row clearing.
void ClearRows(TCalcSchedule* table) { TEfileReturn::ClearRows(table); }

// With no path, each node's own text; with a path, the text down that path from each node, and
// "(none)" for a node that lacks it, so the list keeps one entry per node.
QStringList Texts(const std::vector<const TNode*>& nodes, const QString& path = {})
{
    QStringList texts;
    for (const TNode* node : nodes)
        texts << (path.isEmpty() ? node->Text : (*node)[path]);
    return texts;
}

// ---------------------------------------------------------------- the demo

TEST(Xml990Write, DemoFoodBankIsValidAndCarriesItsEntries)
{
    // The demo as built, with no entries changed before writing.
    TDemo fx;
    const TWritten w = Write(fx);
    const TNode& f = w.F();

    // The heading and Part I.
    EXPECT_EQ(f[u"Organization501c3Ind"_s], u"X"_s);
    // Only the 501(c)(3) box is written; the general 501(c) box stays out.
    EXPECT_FALSE(f.Has(u"Organization501cInd"_s));
    EXPECT_EQ(f[u"PrincipalOfficerNm"_s], u"Maria Alvarez"_s);
    EXPECT_EQ(f[u"USAddress/CityNm"_s], u"Annapolis"_s);
    EXPECT_EQ(f[u"GroupReturnForAffiliatesInd"_s], u"false"_s);
    // Item H(b) asks a group return only.
    EXPECT_FALSE(f.Has(u"AllAffiliatesIncludedInd"_s));
    EXPECT_EQ(f[u"TypeOfOrganizationCorpInd"_s], u"X"_s);
    EXPECT_EQ(f[u"FormationYr"_s], u"1987"_s);
    EXPECT_EQ(f[u"LegalDomicileStateCd"_s], u"MD"_s);
    EXPECT_EQ(f[u"ActivityOrMissionDesc"_s], u"Collects and distributes donated food to families in need."_s);
    EXPECT_EQ(f[u"CYContributionsGrantsAmt"_s], fx.N.cecntTotal->Text());
    EXPECT_EQ(f[u"TotalGrossUBIAmt"_s], u"0"_s);
    EXPECT_EQ(f[u"PYContributionsGrantsAmt"_s], u"2512300"_s);

    // Part III: two programs, the first one directly in the form, and no
    // other program services beside them. Each is described by the name the
    // preparer typed and its achievements; the second has only its name.
    EXPECT_EQ(f[u"ExpenseAmt"_s], u"2078400"_s);
    EXPECT_EQ(f[u"Desc"_s], u"Food distribution to families in need: "
                            u"Distributed 2.4 million pounds of food through 38 partner pantries. "
                            u"Served an average of 6,200 households each month."_s);
    EXPECT_EQ(f[u"ProgSrvcAccomActy2Grp/ExpenseAmt"_s], u"441210"_s);
    EXPECT_EQ(f[u"ProgSrvcAccomActy2Grp/Desc"_s], u"Senior and child nutrition programs"_s);
    // Grants of the second program are written inside its group.
    EXPECT_EQ(f[u"ProgSrvcAccomActy2Grp/GrantAmt"_s], u"25000"_s);
    EXPECT_FALSE(f.Has(u"ProgSrvcAccomActy3Grp"_s));
    EXPECT_EQ(f[u"TotalOtherProgSrvcExpenseAmt"_s], u"0"_s);
    // The demo's two program expenses add up to 4e: 2078400 plus 441210 is 2519610.
    EXPECT_EQ(f[u"TotalProgramServiceExpensesAmt"_s], u"2519610"_s);

    // Part IV refers to the schedules the return holds; Schedule B's module
    // is not loaded, so line 2 carries no reference.
    EXPECT_EQ(f[u"ScheduleBRequiredInd"_s], u"true"_s);
    // The Schedule B indicator names the Schedule B document in its referenceDocumentId attribute.
    EXPECT_EQ(f.At(u"ScheduleBRequiredInd"_s)->Attr(u"referenceDocumentId"_s), w.DocID(u"IRS990ScheduleB"_s));
    EXPECT_EQ(f[u"ScheduleORequiredInd"_s], u"true"_s);

    // Part VI and Part VII.
    EXPECT_EQ(f[u"InfoInScheduleOPartVIInd"_s], u"X"_s);
    // A single state answer gives exactly one state code element.
    EXPECT_EQ(Texts(f.All(u"StatesWhereCopyOfReturnIsFldCd"_s)), QStringList{u"MD"_s});
    EXPECT_EQ(f[u"BooksInCareOfDetail/PersonNm"_s], u"Dana Okafor"_s);
    EXPECT_EQ(f[u"BooksInCareOfDetail/PhoneNum"_s], u"4105550142"_s);
    // The demo lists four persons in Part VII Section A, and each gets its own group.
    EXPECT_EQ(f.All(u"Form990PartVIISectionAGrp"_s).size(), 4u);
    EXPECT_EQ(f[u"ContractorCompensationGrp/ContractorName/BusinessName/BusinessNameLine1Txt"_s],
              u"Harbor Refrigeration Services"_s);

    // Parts VIII to XII.
    EXPECT_EQ(Texts(f.All(u"ProgramServiceRevenueGrp"_s), u"BusinessCd"_s),
              (QStringList{u"624210"_s, u"611710"_s}));
    EXPECT_EQ(f[u"NetIncmFromFundraisingEvtGrp/TotalRevenueColumnAmt"_s], u"36600"_s);
    // The fundraising group holds no related or exempt function income amount.
    EXPECT_FALSE(f.Has(u"NetIncmFromFundraisingEvtGrp/RelatedOrExemptFuncIncomeAmt"_s));
    // The demo has four other expense rows, each written as its own group.
    EXPECT_EQ(f.All(u"OtherExpensesGrp"_s).size(), 4u);
    EXPECT_EQ(f[u"OrganizationFollowsFASB117Ind"_s], u"X"_s);
    // The net assets without donor restriction line is written because the demo follows FASB 117.
    EXPECT_EQ(f[u"NoDonorRestrictionNetAssetsGrp/BOYAmt"_s], u"1083500"_s);
    EXPECT_FALSE(f.Has(u"OrgDoesNotFollowFASB117Ind"_s));
    EXPECT_EQ(f[u"MethodOfAccountingAccrualInd"_s], u"X"_s);
    EXPECT_EQ(f[u"FSAuditedInd"_s], u"true"_s);
    EXPECT_EQ(f[u"FSAuditedBasisGrp/SeparateBasisFinclStmtInd"_s], u"X"_s);
    EXPECT_EQ(f[u"AuditCommitteeInd"_s], u"true"_s);
    EXPECT_EQ(f[u"FederalGrantAuditRequiredInd"_s], u"false"_s);
    EXPECT_FALSE(f.Has(u"FederalGrantAuditPerformedInd"_s));
}

TEST(Xml990Write, RequiredElementsWithoutAnEntryAreWrittenEmpty)
{
    // Line 7a left blank, as the checks report it.
    TDemo fx;
    // The unrelated business line is cleared after the demo's recalculation.
    fx.N.cervTotalUn->SetText(QString());
    // No recalculation, so the blank reaches the writer as set; no IRS checks, since a required
    // element written empty is the expected outcome.
    const TWritten w = Write(fx, false, false);
    // Asserted first, because an absent element would read "(none)" and hide the difference the
    // next check needs.
    ASSERT_TRUE(w.F().Has(u"TotalGrossUBIAmt"_s));
    // Present but empty, which the "(none)" sentinel tells apart from missing.
    EXPECT_EQ(w.F()[u"TotalGrossUBIAmt"_s], QString());
    // An amount that may be left out is.
    EXPECT_FALSE(w.F().Has(u"NetUnrelatedBusTxblIncmAmt"_s));
}

TEST(Xml990Write, FormRefersToItsAttachmentsAndScheduleO)
{
    TDemo fx;
    // Two PDF rows tagged for the 990 program; their descriptions stay distinct so each gets its
    // own document.
    TEfileReturn::SetRow(DmFed->soPDFFiles, 0,
                         {{u"Prog", u"990"_s}, {u"Description", u"Board minutes"_s}, {u"FileName", u"/tmp/a.pdf"_s}});
    TEfileReturn::SetRow(DmFed->soPDFFiles, 1,
                         {{u"Prog", u"990"_s}, {u"Description", u"Audit report"_s}, {u"FileName", u"/tmp/b.pdf"_s}});
    // The approval text carries an ampersand, so the attribute must hold it as entered after
    // escaping and parsing.
    fx.N.ceGenAcctPeriodApprvd->SetText(u"Approved 03/01/2023 & filed"_s);
    // Written with recalculation but without the IRS checks.
    const TWritten w = Write(fx, true, false);

    QStringList expected;
    // The return lists attachment document IDs separated by spaces; empty pieces are dropped.
    for (const QString& id : w.Return->GetAllScheduleDocIDs(u"BinaryAttachment"_s).split(u' ', Qt::SkipEmptyParts))
        expected << id;
    // One document per attached PDF.
    ASSERT_EQ(expected.size(), 2);
    // Schedule O, when the return has one, is referred to after the attachments.
    if (const QString scheduleO = w.DocID(u"IRS990ScheduleO"_s); !scheduleO.isEmpty())
        expected << scheduleO;
    // The form element's reference list is the attachment IDs in the return's order, then Schedule
    // O, joined by single spaces.
    EXPECT_EQ(w.F().Attr(u"referenceDocumentId"_s), expected.join(u' '));
    // The change code attribute is a fixed text.
    EXPECT_EQ(w.F().Attr(u"accountingPeriodChangeCd"_s), u"CHANGE OF ACCOUNTING PERIOD"_s);
    // The approval attribute is the preparer's text unchanged.
    EXPECT_EQ(w.F().Attr(u"accountingPeriodChangeApprvCd"_s), u"Approved 03/01/2023 & filed"_s);
}

// ---------------------------------------------------------------- the heading

TEST(Xml990Write, ExemptStatusChoosesTheOrganizationBox)
{
    // One exempt status and the box it must produce.
    struct TCase {
        QString Status;
        QString Element;    // the box written; "" when the writing stops
        QString TypeText;   // organization501cTypeTxt
    };
    // A blank status and 501(d) both stop the writing with an exception.
    const TCase cases[] = {
        {u"501(c)(3)"_s, u"Organization501c3Ind"_s, {}},
        {u"501(c)(4)"_s, u"Organization501cInd"_s, u"4"_s},
        {u"501(c)(12)"_s, u"Organization501cInd"_s, u"12"_s},
        {u"4947(a)(1)"_s, u"Organization4947a1NotPFInd"_s, {}},
        {u"527"_s, u"Organization527Ind"_s, {}},
        {QString(), QString(), {}},
        {u"501(d)"_s, QString(), {}},
    };
    // Exactly one of these boxes may be written for any status that writes.
    static const QStringList boxes = {u"Organization501c3Ind"_s, u"Organization501cInd"_s,
                                      u"Organization4947a1NotPFInd"_s, u"Organization527Ind"_s};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Status.toStdString());
        TDemo fx;
        SetStatus(fx, c.Status);
        // Built and written directly, because Write would let the exception escape the loop.
        if (c.Element.isEmpty()) {
            TDemo::RecalcEntries(fx);
            auto r = fx.Make<T990xmlReturn>();
            try {
                r->GenXmlBytes();
                // Reached only when the writing went through, which these statuses must not allow.
                ADD_FAILURE() << "written without a type of organization";
            } catch (const Exception& e) {
                // The message is compared in full.
                EXPECT_EQ(e.Message(), u"Type of organization has not been entered"_s);
            }
            continue;
        }
        const TWritten w = Write(fx);
        // The chosen box carries X and every other box is absent, not empty.
        for (const QString& box : boxes)
            EXPECT_EQ(w.F()[box], box == c.Element ? u"X"_s : u"(none)"_s) << box.toStdString();
        // Only the 501(c) box carries the subsection number as an attribute; the 501(c)(3) box has
        // none.
        if (!c.TypeText.isEmpty()) {
            EXPECT_EQ(w.F().At(c.Element)->Attr(u"organization501cTypeTxt"_s), c.TypeText);
        }
    }
}

TEST(Xml990Write, GroupReturnRefersToTheListingAndTheSubordinatesAttachments)
{
    // One group return set-up and what the H(b) answer must refer to.
    struct TCase {
        QString AllAffiliates;
        QString Answer;
        QStringList Attached;    // PDF descriptions, in the order attached
        bool Listing;            // the affiliate listing among the references
        QStringList Referenced;  // PDF descriptions referred to, in order
    };
    // The two descriptions the writer looks for among the PDF rows.
    const QString included = u"Subordinates Included"_s, notIncluded = u"Subordinates Not Included"_s;
    // With all affiliates included only the "included" PDF is referred to. With some left out, the
    // affiliate listing comes first, then "not included", then "included"; other PDFs such as
    // board minutes are skipped.
    const TCase cases[] = {
        {u"Y"_s, u"true"_s, {included}, false, {included}},
        {u"N"_s, u"false"_s, {notIncluded}, true, {notIncluded}},
        // The listing first, then "not included", then "included", whatever
        // the order of the attachments.
        {u"N"_s, u"false"_s, {u"Board minutes"_s, included, notIncluded}, true, {notIncluded, included}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.AllAffiliates + u' ' + c.Attached.join(u'/')).toStdString());
        TDemo fx;
        // The group return answer makes H(b) and the group exemption number apply.
        fx.N.ceGenGroupRet->SetText(u"Y"_s);
        fx.N.ceGenAffilIncl->SetText(c.AllAffiliates);
        // Two digits entered, padded to four on output.
        fx.N.ceGen4Gen->SetText(u"12"_s);
        // One affiliate row, so the listing has content when it is required.
        TEfileReturn::SetRow(fx.N.soAffiliates, 0,
                             {{u"Name", u"Riverside Food Bank North"_s}, {u"FEIN", u"52-7654321"_s},
                              {u"Address", u"10 Pier St"_s}, {u"City", u"Annapolis"_s}, {u"State", u"MD"_s},
                              {u"Zip", u"21401"_s}});
        // Each PDF row gets its own file name, so the attachments are distinct documents.
        for (int row = 0; row < c.Attached.size(); ++row)
            TEfileReturn::SetRow(DmFed->soPDFFiles, row,
                                 {{u"Prog", u"990"_s}, {u"Description", c.Attached[row]},
                                  {u"FileName", u"/tmp/s"_s + QString::number(row) + u".pdf"_s}});
        const TWritten w = Write(fx);

        EXPECT_EQ(w.F()[u"GroupReturnForAffiliatesInd"_s], u"true"_s);
        EXPECT_EQ(w.F()[u"AllAffiliatesIncludedInd"_s], c.Answer);
        // "12" becomes "0012".
        EXPECT_EQ(w.F()[u"GroupExemptionNum"_s], u"0012"_s);
        QStringList expected;
        // The affiliate listing document must exist and comes first in the reference list.
        if (c.Listing) {
            ASSERT_FALSE(w.DocID(u"AffiliateListing"_s).isEmpty());
            expected << w.DocID(u"AffiliateListing"_s);
        }
        // The attachments follow in the case's order, not the order they were attached.
        for (const QString& description : c.Referenced) {
            ASSERT_FALSE(w.AttachmentID(description).isEmpty());
            expected << w.AttachmentID(description);
        }
        // The whole reference attribute is the IDs joined by single spaces.
        EXPECT_EQ(w.F().At(u"AllAffiliatesIncludedInd"_s)->Attr(u"referenceDocumentId"_s), expected.join(u' '));
    }
}

TEST(Xml990Write, GroupExemptionNumberIsFourDigitsOrNothing)
{
    // Digits up to four are padded with zeros after trimming, so " 7 " gives "0007". More than
    // four digits, a non-digit or a blank writes no element.
    const std::pair<QString, QString> cases[] = {
        {u"12"_s, u"0012"_s}, {u"1234"_s, u"1234"_s}, {u" 7 "_s, u"0007"_s},
        // What would have to be cut or changed is left for the checks.
        {u"123456"_s, u"(none)"_s}, {u"12a"_s, u"(none)"_s}, {QString(), u"(none)"_s},
    };
    // Each case starts from a fresh demo with a group return and all affiliates included.
    for (const auto& [entered, written] : cases) {
        SCOPED_TRACE(entered.toStdString());
        TDemo fx;
        fx.N.ceGenGroupRet->SetText(u"Y"_s);
        fx.N.ceGenAffilIncl->SetText(u"Y"_s);
        fx.N.ceGen4Gen->SetText(entered);
        EXPECT_EQ(Write(fx).F()[u"GroupExemptionNum"_s], written);
    }
}

// ---------------------------------------------------------------- Part III

TEST(Xml990Write, ProgramServicesBeyondThreeAreOtherProgramsOfCharities)
{
    // Status and the Part III figures expected for five program rows.
    struct TCase {
        QString Status;
        int OtherGroups;
        QString OtherExpenses;  // TotalOtherProgSrvcExpenseAmt
        QString TotalExpenses;  // TotalProgramServiceExpensesAmt
        // Where the form has no room for them, Schedule O describes them
        // under line 4d, and Part III says so.
        QString PartIIIBox;
    };
    const TCase cases[] = {
        {u"501(c)(3)"_s, 2, u"900"_s, u"1500"_s, u"(none)"_s},
        {u"501(c)(4)"_s, 2, u"900"_s, u"1500"_s, u"(none)"_s},
        {u"501(c)(7)"_s, 0, u"(none)"_s, u"(none)"_s, u"X"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Status.toStdString());
        TDemo fx;
        SetStatus(fx, c.Status);
        // The program service grid of Part III.
        TCalcSchedule* programs = fx.N.sopsaExemptPurpose;
        ClearRows(programs);
        // Row n gets code "10n", expense n times 100, grants n times 10 and revenue n; for row 4
        // that is code 104, expense 400, grants 40 and revenue 4.
        for (int row = 0; row < 5; ++row) {
            const QString n = QString::number(row + 1);
            TEfileReturn::SetRow(programs, row,
                                 {{u"Code", u"10"_s + n}, {u"Expense", n + u"00"_s}, {u"Grants", n + u"0"_s},
                                  {u"Revenue", n}});
            // Each program's first achievement line is its name, so Desc reads "Program n".
            TEfileReturn::SetRow(programs->GetEmbSch(row, 0), 0, {{u"Line", u"Program "_s + n}});
        }
        const TWritten w = Write(fx);
        const TNode& f = w.F();

        // The first program goes straight into the form, with no group around it.
        EXPECT_EQ(f[u"ActivityCd"_s], u"101"_s);
        EXPECT_EQ(f[u"ExpenseAmt"_s], u"100"_s);
        EXPECT_EQ(f[u"Desc"_s], u"Program 1"_s);
        EXPECT_EQ(f[u"ProgSrvcAccomActy2Grp/ActivityCd"_s], u"102"_s);
        EXPECT_EQ(f[u"ProgSrvcAccomActy3Grp/Desc"_s], u"Program 3"_s);
        // Other-program groups in row order.
        const auto others = f.All(u"ProgSrvcAccomActyOtherGrp"_s);
        ASSERT_EQ(int(others.size()), c.OtherGroups);
        if (c.OtherGroups == 2) {
            EXPECT_EQ(Texts(others, u"ActivityCd"_s), (QStringList{u"104"_s, u"105"_s}));
            EXPECT_EQ(Texts(others, u"Desc"_s), (QStringList{u"Program 4"_s, u"Program 5"_s}));
        }
        // Line 4d holds the programs of rows 4 and 5 only; 4e all of them.
        EXPECT_EQ(f[u"TotalOtherProgSrvcExpenseAmt"_s], c.OtherExpenses);
        // Grants of rows 4 and 5: 40 plus 50 is 90.
        EXPECT_EQ(f[u"TotalOtherProgSrvcGrantAmt"_s], c.OtherGroups ? u"90"_s : u"(none)"_s);
        // Revenue of rows 4 and 5: 4 plus 5 is 9.
        EXPECT_EQ(f[u"TotalOtherProgSrvcRevenueAmt"_s], c.OtherGroups ? u"9"_s : u"(none)"_s);
        EXPECT_EQ(f[u"TotalProgramServiceExpensesAmt"_s], c.TotalExpenses);
        EXPECT_EQ(f[u"InfoInScheduleOPartIIIInd"_s], c.PartIIIBox);
        // Schedule O is searched in the whole return, not inside IRS990.
        const TNode* scheduleO = FindFirst(w.Root.get(), u"IRS990ScheduleO"_s);
        ASSERT_NE(scheduleO, nullptr);
        QStringList details;
        // Only the details under the other program services reference are kept.
        for (const TNode* detail : scheduleO->All(u"SupplementalInformationDetail"_s))
            if ((*detail)[u"FormAndLineReferenceDesc"_s] == TIRS990ScheduleO::OtherProgramServicesReference)
                details << (*detail)[u"ExplanationTxt"_s];
        // For the 501(c)(7), one explanation lists both programs as "Code: …, Description: …"
        // joined by "; ". For the others there is no such detail.
        EXPECT_EQ(details, c.OtherGroups ? QStringList()
                                         : QStringList{u"Code: 104, Description: Program 4; "
                                                       u"Code: 105, Description: Program 5"_s});
    }
}

// ---------------------------------------------------------------- answers that depend on others

// Answers written only under the answer, status or year they follow, and the
// "Schedule O holds a response" boxes of the Parts.
// A program's description is the name the preparer typed and then its
// achievement lines, as the printed line shows them.
TEST(Xml990Write, ProgramServiceIsDescribedByItsNameThenItsAchievements)
{
    // One program name and its achievement lines, with the Desc expected.
    struct TCase {
        const char* What;
        QString Name;
        QStringList Lines;
        QString Desc;
    };
    // The name and the lines are joined by ": ", or by a space when the name already ends in a
    // period. Blank lines add nothing, and a blank name leaves only the lines.
    const TCase cases[] = {
        {"name only", u"Senior meals"_s, {}, u"Senior meals"_s},
        {"name and lines", u"Senior meals"_s, {u"Served 900 seniors."_s, u"Twice a week."_s},
         u"Senior meals: Served 900 seniors. Twice a week."_s},
        {"name ending in its own stop", u"Senior meals."_s, {u"Served 900 seniors."_s},
         u"Senior meals. Served 900 seniors."_s},
        {"name and blank lines", u"Senior meals"_s, {u" "_s}, u"Senior meals"_s},
        {"lines only", u"  "_s, {u"Served 900 seniors."_s}, u"Served 900 seniors."_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TDemo fx;
        TCalcSchedule* programs = fx.N.sopsaExemptPurpose;
        // Row 1 of the programs is the second program, written in ProgSrvcAccomActy2Grp.
        TCalcSchedule* lines = programs->GetEmbSch(1, 0);
        // The demo's own achievement lines for it are cleared first.
        ClearRows(lines);
        // The program name is the Description column of the program row, separate from its
        // achievement lines.
        programs->GetSchItem(1, u"Description")->SetText(c.Name);
        for (int k = 0; k < c.Lines.size(); ++k)
            TEfileReturn::SetRow(lines, k, {{u"Line", c.Lines[k]}});
        const TWritten w = Write(fx);
        EXPECT_EQ(w.F()[u"ProgSrvcAccomActy2Grp/Desc"_s], c.Desc);
    }
}

TEST(Xml990Write, AnswersFollowTheirConditions)
{
    using TChange = std::function<void(TEfileReturn&)>;
    // One condition: status and year, the change to the entries, and the element expected at a
    // path.
    struct TCase {
        const char* Why;
        QString Status;
        int Year;
        TChange Change;
        QString Path;
        QString Written;
        // Until 2021 a 501(c)(21) trust filed a Form 990-BL, not a 990: the
        // 2020 schema refuses its type.
        bool Validate = true;
    };
    // Makes a change that sets one field of the entries, named by a pointer to member, to the text
    // given.
    const auto set = [](TCalcElement* TDmNClc::*element, const QString& text) {
        return [element, text](TEfileReturn& fx) { (fx.N.*element)->SetText(text); };
    };
    // Applies two changes in order; nesting it chains three or more.
    const auto both = [](TChange first, TChange second) {
        return [first, second](TEfileReturn& fx) {
            first(fx);
            second(fx);
        };
    };
    // Sets a Schedule O note under the key given.
    const auto note = [](const QString& key) { return [key](TEfileReturn& fx) { fx.SetNote(key, u"See here."_s); }; };
    // Each case names the answer it depends on. "(none)" means the element is left out, and
    // "false" means a No is written.
    const TCase cases[] = {
        // Part IV
        {"lobbying is asked of charities only", u"501(c)(4)"_s, 2023, set(&TDmNClc::cersLobby, u"Y"_s),
         u"LobbyingActivitiesInd"_s, u"(none)"_s},
        {"a charity's lobbying", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::cersIsC3or4947, u"Y"_s), set(&TDmNClc::cersLobby, u"Y"_s)), u"LobbyingActivitiesInd"_s,
         u"true"_s},
        {"proxy tax of a 501(c)(4)", u"501(c)(4)"_s, 2023, set(&TDmNClc::cersSec6033, u"Y"_s),
         u"SubjectToProxyTaxInd"_s, u"true"_s},
        // Line 5 is a question of 501(c)(4), (5) and (6) organizations: any
        // other organization answers No, whatever was left in the field.
        {"no proxy tax for a charity", u"501(c)(3)"_s, 2023, set(&TDmNClc::cersSec6033, u"Y"_s),
         u"SubjectToProxyTaxInd"_s, u"false"_s},
        {"no proxy tax for a social club never asked", u"501(c)(7)"_s, 2023, set(&TDmNClc::cersSec6033, QString()),
         u"SubjectToProxyTaxInd"_s, u"false"_s},
        {"proxy tax of a 501(c)(6) answered No", u"501(c)(6)"_s, 2023, set(&TDmNClc::cersSec6033, u"N"_s),
         u"SubjectToProxyTaxInd"_s, u"false"_s},
        {"excess benefit of a 501(c)(29)", u"501(c)(29)"_s, 2023,
         set(&TDmNClc::cersExcessBenefitCurrent, u"Y"_s), u"EngagedInExcessBenefitTransInd"_s, u"true"_s},
        {"no excess benefit question for a 501(c)(7)", u"501(c)(7)"_s, 2023,
         set(&TDmNClc::cersExcessBenefitCurrent, u"Y"_s), u"EngagedInExcessBenefitTransInd"_s, u"(none)"_s},
        {"escrow only with tax-exempt bonds", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::cersExemptBonds, u"N"_s), set(&TDmNClc::cersEscrow, u"Y"_s)), u"EscrowAccountInd"_s,
         u"(none)"_s},
        {"Schedule O needs both governance notes", u"501(c)(3)"_s, 2023,
         [](TEfileReturn& fx) { fx.RemoveNote(u"PublicDocs"_s); }, u"ScheduleORequiredInd"_s, u"false"_s},
        // Part V
        {"no employees, no employment tax returns", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::ceifW2Emp, u"0"_s), set(&TDmNClc::ceifFiledEmploymentReturns, u"Y"_s)),
         u"EmploymentTaxReturnsFiledInd"_s, u"(none)"_s},
        {"990-T filed under unrelated income", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::ceifUnrelatedBusIncome, u"Y"_s), set(&TDmNClc::ceifFiled990ThisYear, u"Y"_s)),
         u"Form990TFiledInd"_s, u"true"_s},
        // An answer nobody gave is left out, never written "No"; an answer
        // "No" is written.
        {"990-T question unanswered under unrelated income", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::ceifUnrelatedBusIncome, u"Y"_s), set(&TDmNClc::ceifFiled990ThisYear, QString())),
         u"Form990TFiledInd"_s, u"(none)"_s},
        {"990-T not filed", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::ceifUnrelatedBusIncome, u"Y"_s), set(&TDmNClc::ceifFiled990ThisYear, u"N"_s)),
         u"Form990TFiledInd"_s, u"false"_s},
        {"donor advised fund question unanswered", u"501(c)(3)"_s, 2023,
         set(&TDmNClc::ceifExcessBusHoldings, QString()), u"DAFExcessBusinessHoldingsInd"_s, u"(none)"_s},
        {"a trust's Form 1041 question unanswered", u"4947(a)(1)"_s, 2023,
         set(&TDmNClc::ceif990InLieuOf1041, QString()), u"OrgFiledInLieuOfForm1041Ind"_s, u"(none)"_s},
        {"the Form 1041 question is a trust's", u"501(c)(3)"_s, 2023, set(&TDmNClc::ceif990InLieuOf1041, u"N"_s),
         u"OrgFiledInLieuOfForm1041Ind"_s, u"(none)"_s},
        {"line 15 unanswered", u"501(c)(3)"_s, 2023, set(&TDmNClc::ce9904960Tax, QString()),
         u"SubjToTaxRmnrtnExPrchtPymtInd"_s, u"(none)"_s},
        {"line 15 answered No", u"501(c)(3)"_s, 2023, set(&TDmNClc::ce9904960Tax, u"N"_s),
         u"SubjToTaxRmnrtnExPrchtPymtInd"_s, u"false"_s},
        // The schema wants line 7; the checks stop the return without it.
        {"a required question unanswered is left out too", u"501(c)(3)"_s, 2023,
         set(&TDmNClc::cersEasement, QString()), u"ConservationEasementsInd"_s, u"(none)"_s, false},
        {"bond question unanswered under bonds", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::cersExemptBonds, u"Y"_s), set(&TDmNClc::cersInvestBonds, QString())),
         u"InvestTaxExemptBondsInd"_s, u"(none)"_s},
        {"line 35b is asked after a Yes on 35a", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::cersControlledEntity, u"N"_s), set(&TDmNClc::cersControlledEntityPymt, u"N"_s)),
         u"TransactionWithControlEntInd"_s, u"(none)"_s},
        {"990-T answer without unrelated income", u"501(c)(3)"_s, 2023,
         set(&TDmNClc::ceifFiled990ThisYear, u"Y"_s), u"Form990TFiledInd"_s, u"(none)"_s},
        {"8282 count with its answer", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::ceifForm8282, u"Y"_s), set(&TDmNClc::ceifNumOf8282s, u"2"_s)), u"Form8282FiledCnt"_s,
         u"2"_s},
        {"8282 count without its answer", u"501(c)(3)"_s, 2023, set(&TDmNClc::ceifNumOf8282s, u"2"_s),
         u"Form8282FiledCnt"_s, u"(none)"_s},
        {"initiation fees of a social club", u"501(c)(7)"_s, 2023, set(&TDmNClc::ceifInitiationFees, u"4500"_s),
         u"InitiationFeesAndCapContriAmt"_s, u"4500"_s},
        {"initiation fees are a club's line", u"501(c)(3)"_s, 2023, set(&TDmNClc::ceifInitiationFees, u"4500"_s),
         u"InitiationFeesAndCapContriAmt"_s, u"(none)"_s},
        {"section 4951 taxes from 2021", u"501(c)(21)"_s, 2021, set(&TDmNClc::ce990Sec4951, u"Y"_s),
         u"ExcsTaxSect4951Or4952Or4953Ind"_s, u"true"_s, false},
        {"section 4951 taxes not in 2020", u"501(c)(21)"_s, 2020, set(&TDmNClc::ce990Sec4951, u"Y"_s),
         u"ExcsTaxSect4951Or4952Or4953Ind"_s, u"(none)"_s, false},
        // Part VI
        {"chapters' policy with chapters", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::cegvHasAffil, u"Y"_s), set(&TDmNClc::cegvHasAffilPolicy, u"N"_s)),
         u"PoliciesReferenceChaptersInd"_s, u"false"_s},
        {"chapters' policy without chapters", u"501(c)(3)"_s, 2023, set(&TDmNClc::cegvHasAffilPolicy, u"Y"_s),
         u"PoliciesReferenceChaptersInd"_s, u"(none)"_s},
        {"books kept by a firm", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::cedsBooksTypeOfName, u"Business Name:"_s),
              set(&TDmNClc::cedsBooksName, u"Ledger & Sons LLP"_s)),
         u"BooksInCareOfDetail/BusinessName/BusinessNameLine1Txt"_s, u"Ledger & Sons LLP"_s},
        // Part IX
        {"joint costs through 2022", u"501(c)(3)"_s, 2022,
         [](TEfileReturn& fx) { TEfileReturn::SetRow(fx.N.soFuncExp, 1, {{u"JointCosts", u"800"_s}}); },
         u"TotalJointCostsGrp/ProgramServicesAmt"_s, u"800"_s},
        {"joint costs from 2023 only for an educational campaign", u"501(c)(3)"_s, 2023,
         [](TEfileReturn& fx) { TEfileReturn::SetRow(fx.N.soFuncExp, 1, {{u"JointCosts", u"800"_s}}); },
         u"TotalJointCostsGrp"_s, u"(none)"_s},
        {"joint costs of an educational campaign", u"501(c)(3)"_s, 2023,
         [](TEfileReturn& fx) {
             // The educational campaign answer is what lets the 2023 writer keep the joint costs.
             fx.N.ceFuncExpEducCampaign->SetText(u"Y"_s);
             // Row 1 of the functional expenses is its program services column.
             TEfileReturn::SetRow(fx.N.soFuncExp, 1, {{u"JointCosts", u"800"_s}});
         },
         u"TotalJointCostsGrp/ProgramServicesAmt"_s, u"800"_s},
        // Schedule O boxes
        {"Part III: a new program explained", u"501(c)(3)"_s, 2023,
         both(set(&TDmNClc::cepsaNewProgramServices, u"Y"_s), note(u"ActivityNotReported"_s)),
         u"InfoInScheduleOPartIIIInd"_s, u"X"_s},
        {"Part III: a new program not explained", u"501(c)(3)"_s, 2023,
         set(&TDmNClc::cepsaNewProgramServices, u"Y"_s), u"InfoInScheduleOPartIIIInd"_s, u"(none)"_s},
        {"Part V: no 990-T explained", u"501(c)(3)"_s, 2023,
         both(both(set(&TDmNClc::ceifUnrelatedBusIncome, u"Y"_s), set(&TDmNClc::ceifFiled990ThisYear, u"N"_s)),
              note(u"ReasonNo990T"_s)),
         u"InfoInScheduleOPartVInd"_s, u"X"_s},
        {"Part VI: nothing explained", u"501(c)(3)"_s, 2023,
         [](TEfileReturn& fx) {
             // Both governance notes go, while a note for Part XI keeps Schedule O in the return,
             // so only the Part VI box is tested.
             fx.RemoveNote(u"Review Process"_s);
             fx.RemoveNote(u"PublicDocs"_s);
             fx.SetNote(u"ReconcilChanges"_s, u"Schedule O explains another Part."_s);
         },
         u"InfoInScheduleOPartVIInd"_s, u"(none)"_s},
        {"Part XI: changes in net assets explained", u"501(c)(3)"_s, 2023, note(u"ReconcilChanges"_s),
         u"InfoInScheduleOPartXIInd"_s, u"X"_s},
        {"Part XII: the missing single audit explained", u"501(c)(3)"_s, 2023,
         both(both(set(&TDmNClc::cefsAuditRequired, u"Y"_s), set(&TDmNClc::cefsUnderwentAudit, u"N"_s)),
              note(u"AuditProcess"_s)),
         u"InfoInScheduleOPartXIIInd"_s, u"X"_s},
        {"Part XII: the audit performed", u"501(c)(3)"_s, 2023,
         both(both(set(&TDmNClc::cefsAuditRequired, u"Y"_s), set(&TDmNClc::cefsUnderwentAudit, u"Y"_s)),
              note(u"AuditProcess"_s)),
         u"FederalGrantAuditPerformedInd"_s, u"true"_s},
    };
    // Every case gets a fresh demo of its year.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        TDemo fx(c.Year);
        // The status is set before the change, so a change can still override fields the status
        // touches.
        SetStatus(fx, c.Status);
        c.Change(fx);
        // Written with recalculation; the IRS checks run unless the case turns them off.
        EXPECT_EQ(Write(fx, true, c.Validate).F()[c.Path], c.Written);
    }
}

// The e-file's Schedule O lists nothing of Part X (the other assets and
// liabilities go to Schedule D): the Part X box stays empty even while the
// printed Schedule O lists them, and follows the explanations the e-file's
// Schedule O writes, Part by Part.
TEST(Xml990Write, PartXBoxFollowsTheScheduleOWritten)
{
    // The printed Schedule O's page set is global, so it is saved here and restored at the end.
    const TSchOFromPageSet before = SchOFrom;
    TDemo fx;
    // The demo has other liability rows, which is the Part X content the printed Schedule O would
    // list.
    ASSERT_GT(fx.N.soOthLiab->RowCount(), 0);
    // The printed Schedule O is told to include Part X.
    SchOFrom = TSchOFromPageSet(opPart10);
    // A Part XI note, so the e-file Schedule O has one response to look for.
    fx.SetNote(u"ReconcilChanges"_s, u"Unrealized gains on investments."_s);
    const TWritten w = Write(fx);
    // No Part X box, even with Part X on the printed page set.
    EXPECT_EQ(w.F()[u"InfoInScheduleOPartXInd"_s], u"(none)"_s);
    // The Part XI note sets the Part XI box.
    EXPECT_EQ(w.F()[u"InfoInScheduleOPartXIInd"_s], u"X"_s);
    const TNode* scheduleO = FindFirst(w.Root.get(), u"IRS990ScheduleO"_s);
    ASSERT_NE(scheduleO, nullptr);
    QStringList references;
    // Collects every detail's form-and-line reference.
    for (const TNode* detail : scheduleO->All(u"SupplementalInformationDetail"_s))
        references << (*detail)[u"FormAndLineReferenceDesc"_s];
    EXPECT_TRUE(references.contains(u"Part 11, Line 5"_s)) << references.join(u" | ").toStdString();
    // No detail refers to Part 10.
    for (const QString& reference : std::as_const(references))
        EXPECT_FALSE(reference.contains(u"Part 10"_s)) << reference.toStdString();

    // The Schedule O section object answers which parts it responds to.
    const TIRS990ScheduleO* section = w.Return->FindClassInstance<TIRS990ScheduleO>();
    ASSERT_NE(section, nullptr);
    // The section responds to the part of the note it holds.
    EXPECT_TRUE(section->RespondsToPart(11));
    // "Part 1," is not "Part 11,", nor "Part 10," or "Part 12,".
    for (const int part : {1, 10, 12})
        EXPECT_FALSE(section->RespondsToPart(part)) << part;
    // Restores the page set saved at the start.
    SchOFrom = before;
}

// ---------------------------------------------------------------- Part V

TEST(Xml990Write, ForeignAccountCountryIsWrittenAsItsCode)
{
    // Two-letter codes are upper-cased, and country names become their codes.
    const std::pair<QString, QString> cases[] = {
        {u"CA"_s, u"CA"_s}, {u"ca"_s, u"CA"_s}, {u"Canada"_s, u"CA"_s}, {u"Mexico"_s, u"MX"_s}};
    for (const auto& [entered, code] : cases) {
        SCOPED_TRACE(entered.toStdString());
        TDemo fx;
        // The foreign account answer must be Yes for a country to be written.
        fx.N.ceifForeignAuthority->SetText(u"Y"_s);
        fx.N.ceifForeignCountry->SetText(entered);
        const TWritten w = Write(fx);
        EXPECT_EQ(w.F()[u"ForeignFinancialAccountInd"_s], u"true"_s);
        EXPECT_EQ(w.F()[u"ForeignCountryCd"_s], code);
    }
    // Without the account the country entered earlier stays out.
    TDemo fx;
    // A No answer keeps the country out even when one is entered.
    fx.N.ceifForeignAuthority->SetText(u"N"_s);
    fx.N.ceifForeignCountry->SetText(u"Canada"_s);
    EXPECT_EQ(Write(fx).F()[u"ForeignCountryCd"_s], u"(none)"_s);
}

// ---------------------------------------------------------------- Part VI

TEST(Xml990Write, StatesWhereTheReturnIsFiled)
{
    // Answer to the multiple-states question, the single state, the list, and the codes expected.
    struct TCase {
        QString Multiple, Single, List;
        QStringList Written;
    };
    // On Yes, the list is split on commas and spaces, upper-cased and names turned into codes, and
    // pieces that are empty or not states are dropped. On No, only the single state is written. A
    // blank answer writes none.
    const TCase cases[] = {
        {u"Y"_s, u"VA"_s, u"MD, VA ,  dc"_s, {u"MD"_s, u"VA"_s, u"DC"_s}},
        {u"Y"_s, {}, u"pa,,maryland Narnia NY"_s, {u"PA"_s, u"MD"_s, u"NY"_s}},
        {u"N"_s, u"va"_s, u"MD, DC"_s, {u"VA"_s}},
        {QString(), u"VA"_s, u"MD"_s, {}},
    };
    for (const TCase& c : cases) {
        // The trace names the answer and the list of each case.
        SCOPED_TRACE((c.Multiple + u' ' + c.List).toStdString());
        TDemo fx;
        fx.N.cedsHasMultipleStates->SetText(c.Multiple);
        fx.N.cedsSingleState->SetText(c.Single);
        fx.N.cedsMultipleStates->SetText(c.List);
        // Each state is its own element, in the order entered.
        EXPECT_EQ(Texts(Write(fx).F().All(u"StatesWhereCopyOfReturnIsFldCd"_s)), c.Written);
    }
}

// ---------------------------------------------------------------- Part VII

TEST(Xml990Write, OnlyTheListedPersonsAmountsAreWrittenWhenEmpty)
{
    // Year, compensation answer, second-row completeness, and the row whose blank amounts must
    // show as 0.
    struct TCase {
        const char* Why;
        int Year;
        bool ZeroCompensation;
        bool CompleteSecondRow;
        int AlwaysRow;  // the row whose amounts are written even when empty; -1 none
    };
    // From 2021 with nobody paid, the first named person's blank amounts are written as 0. In
    // 2020, and whenever someone is paid, the first row with all three amounts entered is the one;
    // with no such row, no blanks are written.
    const TCase cases[] = {
        {"nobody paid, from 2021: the first named person", 2023, true, false, 0},
        {"nobody paid in 2020: the first complete row, none here", 2020, true, false, -1},
        {"nobody paid in 2020: the first complete row", 2020, true, true, 1},
        {"paid: the first complete row", 2023, false, true, 1},
        {"paid, no row complete: none", 2023, false, false, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        TDemo fx(c.Year);
        fx.N.ceecZeroCompensation->SetText(c.ZeroCompensation ? u"Y"_s : u"N"_s);
        TCalcSchedule* persons = fx.N.soEmpComp;
        ClearRows(persons);
        // Named and titled, but no hours and no amounts.
        TEfileReturn::SetRow(persons, 0, {{u"TypeOfName", u"Person's Name:"_s}, {u"Name", u"Ann Lee"_s},
                                          {u"Title", u"Director"_s}, {u"Director", u"Y"_s}});
        // Row 1 is a business trustee with hours and a compensation of 0, but its related and
        // other amounts are blank.
        TEfileReturn::SetRow(persons, 1, {{u"TypeOfName", u"Business Name:"_s}, {u"Name", u"Trust Co"_s},
                                          {u"Title", u"Trustee"_s}, {u"AvgHrs", u"2"_s},
                                          {u"InstTrustee", u"Y"_s}, {u"Comp", u"0"_s}});
        // Filling the other two amounts with 0 makes row 1 complete.
        if (c.CompleteSecondRow)
            TEfileReturn::SetRow(persons, 1, {{u"RelatedComp", u"0"_s}, {u"OtherComp", u"0"_s}});
        // Row 2 is an officer with hours, no title and no amounts.
        TEfileReturn::SetRow(persons, 2, {{u"Name", u"Bo Ng"_s}, {u"AvgHrs", u"1.5"_s}, {u"Officer", u"Y"_s}});
        const TWritten w = Write(fx);

        // All three rows are written, even the ones without amounts.
        const auto rows = w.F().All(u"Form990PartVIISectionAGrp"_s);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ((*rows[0])[u"PersonNm"_s], u"Ann Lee"_s);
        EXPECT_EQ((*rows[1])[u"BusinessName/BusinessNameLine1Txt"_s], u"Trust Co"_s);
        EXPECT_EQ((*rows[1])[u"InstitutionalTrusteeInd"_s], u"X"_s);
        // The trustee is not an officer, so no officer box is written.
        EXPECT_FALSE(rows[1]->Has(u"OfficerInd"_s));
        EXPECT_EQ((*rows[2])[u"AverageHoursPerWeekRt"_s], u"1.5"_s);
        // An untitled person gets no title element.
        EXPECT_FALSE(rows[2]->Has(u"TitleTxt"_s));
        EXPECT_EQ(w.F()[u"NoListedPersonsCompensatedInd"_s], c.ZeroCompensation ? u"X"_s : u"(none)"_s);

        // Row 0 has no amounts at all: they show only when it is the listed row.
        const QString rowZero = c.AlwaysRow == 0 ? u"0"_s : u"(none)"_s;
        EXPECT_EQ((*rows[0])[u"ReportableCompFromOrgAmt"_s], rowZero);
        EXPECT_EQ((*rows[0])[u"ReportableCompFromRltdOrgAmt"_s], rowZero);
        EXPECT_EQ((*rows[0])[u"OtherCompensationAmt"_s], rowZero);
        // Row 1's entered zero is written either way; its blanks only when listed.
        EXPECT_EQ((*rows[1])[u"ReportableCompFromOrgAmt"_s], u"0"_s);
        EXPECT_EQ((*rows[1])[u"OtherCompensationAmt"_s],
                  c.AlwaysRow == 1 || c.CompleteSecondRow ? u"0"_s : u"(none)"_s);
        // Row 2 is never the listed row in any case, so its amounts stay out.
        EXPECT_FALSE(rows[2]->Has(u"ReportableCompFromOrgAmt"_s));
    }
}

TEST(Xml990Write, ContractorsNameKindAndAddress)
{
    // Name kind, name and address entered, the path where the name should appear, and whether an
    // address group is expected.
    struct TCase {
        QString TypeOfName, Name, Address;
        QString NamePath;  // "" when no name group
        bool AddressGroup;
    };
    // "Person's Name:", "P" and a blank kind give a person's name; "B" gives a business name. A
    // blank name gives no name group, and a blank address gives no address group.
    const TCase cases[] = {
        {u"Person's Name:"_s, u"Lee Smith"_s, u"1 Main St"_s, u"ContractorName/PersonNm"_s, true},
        {u"P"_s, u"Lee Smith"_s, u"1 Main St"_s, u"ContractorName/PersonNm"_s, true},
        {u"B"_s, u"Smith LLC"_s, u"1 Main St"_s, u"ContractorName/BusinessName/BusinessNameLine1Txt"_s, true},
        {QString(), u"Lee Smith"_s, u"1 Main St"_s, u"ContractorName/PersonNm"_s, true},
        {u"B"_s, u"  "_s, QString(), QString(), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.TypeOfName + u'/' + c.Name).toStdString());
        TDemo fx;
        ClearRows(fx.N.soContractor);
        // City, state and ZIP are filled only when an address is, so the last case has no address
        // parts at all.
        TEfileReturn::SetRow(fx.N.soContractor, 0,
                             {{u"TypeOfName", c.TypeOfName}, {u"Name", c.Name}, {u"Address", c.Address},
                              {u"City", c.Address.isEmpty() ? QString() : u"Dover"_s},
                              {u"State", c.Address.isEmpty() ? QString() : u"DE"_s},
                              {u"Zip", c.Address.isEmpty() ? QString() : u"19901"_s},
                              {u"Services", u"Legal"_s}, {u"Comp", u"150000"_s}});
        const TWritten w = Write(fx);
        // The first contractor group.
        const TNode* group = w.F().At(u"ContractorCompensationGrp"_s);
        ASSERT_NE(group, nullptr);
        if (c.NamePath.isEmpty()) {
            EXPECT_FALSE(group->Has(u"ContractorName"_s));
        } else {
            EXPECT_EQ((*group)[c.NamePath], c.Name);
        }
        // An address group is present exactly when the case expects it.
        EXPECT_EQ(group->Has(u"ContractorAddress/USAddress"_s), c.AddressGroup);
        // The compensation is written whether or not the name or address are.
        EXPECT_EQ((*group)[u"CompensationAmt"_s], u"150000"_s);
    }
}

// Section B has the form's five rows: a sixth contractor is not written
// there, where the schema allows five.
TEST(Xml990Write, FiveContractorsAtMost)
{
    // Six contractors with falling pay, 200000 down to 199995, so the first five rows are also the
    // five highest paid.
    TDemo fx;
    ClearRows(fx.N.soContractor);
    for (int row = 0; row < 6; ++row)
        TEfileReturn::SetRow(fx.N.soContractor, row,
                             {{u"TypeOfName", u"B"_s}, {u"Name", u"Contractor "_s + QString::number(row + 1)},
                              {u"Services", u"Hauling"_s}, {u"Comp", QString::number(200000 - row)}});
    // Only the first five are written, in row order.
    const TWritten w = Write(fx);
    EXPECT_EQ(Texts(w.F().All(u"ContractorCompensationGrp"_s), u"ContractorName/BusinessName/BusinessNameLine1Txt"_s),
              (QStringList{u"Contractor 1"_s, u"Contractor 2"_s, u"Contractor 3"_s, u"Contractor 4"_s,
                           u"Contractor 5"_s}));
}

// ---------------------------------------------------------------- Part VIII

TEST(Xml990Write, RevenueRowsBeyondTheFormsLinesGoToTheirOtherLine)
{
    // Seven program service rows; row n has a total and related amount of 100 times n.
    TDemo fx;
    ClearRows(fx.N.soPrgSrvRev);
    for (int row = 0; row < 7; ++row)
        TEfileReturn::SetRow(fx.N.soPrgSrvRev, row,
                             {{u"Description", u"Service "_s + QString::number(row + 1)},
                              {u"BusCode", u"62421"_s + QString::number(row)},
                              {u"Total", QString::number(100 * (row + 1))},
                              {u"Rl", QString::number(100 * (row + 1))}});
    // The entered other line adds 50 of unrelated income.
    fx.N.cepsrOther->SetText(u"50"_s);
    fx.N.cepsrOtherUn->SetText(u"50"_s);
    // Four miscellaneous rows with totals of 10, 20, 30 and 40, all excluded.
    ClearRows(fx.N.soMiscRev);
    for (int row = 0; row < 4; ++row)
        TEfileReturn::SetRow(fx.N.soMiscRev, row,
                             {{u"Description", u"Misc "_s + QString::number(row + 1)}, {u"BusCode", u"900099"_s},
                              {u"Total", QString::number(10 * (row + 1))}, {u"Ex", QString::number(10 * (row + 1))}});
    const TWritten w = Write(fx);
    const TNode& f = w.F();

    // Five program revenue groups, one each for rows 1 to 5.
    const auto programs = f.All(u"ProgramServiceRevenueGrp"_s);
    ASSERT_EQ(programs.size(), 5u);
    EXPECT_EQ(Texts(programs, u"TotalRevenueColumnAmt"_s),
              (QStringList{u"100"_s, u"200"_s, u"300"_s, u"400"_s, u"500"_s}));
    EXPECT_EQ((*programs[4])[u"Desc"_s], u"Service 5"_s);
    // Rows 6 and 7 (600 + 700) with the entered other line (50).
    EXPECT_EQ(f[u"TotalOthProgramServiceRevGrp/TotalRevenueColumnAmt"_s], u"1350"_s);
    // Only the rows' related amounts go here: 600 plus 700 is 1300.
    EXPECT_EQ(f[u"TotalOthProgramServiceRevGrp/RelatedOrExemptFuncIncomeAmt"_s], u"1300"_s);
    // The other line's 50 is the only unrelated amount.
    EXPECT_EQ(f[u"TotalOthProgramServiceRevGrp/UnrelatedBusinessRevenueAmt"_s], u"50"_s);
    // The other line group carries no description.
    EXPECT_FALSE(f.Has(u"TotalOthProgramServiceRevGrp/Desc"_s));
    // All seven rows, 2800, plus the other line's 50, is 2850.
    EXPECT_EQ(f[u"TotalProgramServiceRevenueAmt"_s], u"2850"_s);

    EXPECT_EQ(f.All(u"OtherRevenueMiscGrp"_s).size(), 3u);
    EXPECT_EQ(f[u"MiscellaneousRevenueGrp/TotalRevenueColumnAmt"_s], u"40"_s);
    EXPECT_EQ(f[u"MiscellaneousRevenueGrp/ExclusionAmt"_s], u"40"_s);
    // All four rows together: 10 plus 20 plus 30 plus 40 is 100.
    EXPECT_EQ(f[u"OtherRevenueTotalAmt"_s], u"100"_s);
}

TEST(Xml990Write, RevenueGroupsNeedTheirTotal)
{
    TDemo fx;
    // Royalties of 700, all of it unrelated.
    fx.N.cervRoyalties->SetText(u"700"_s);
    fx.N.cervRoyaltiesUn->SetText(u"700"_s);
    // Only the personal column of gross rents is entered.
    fx.N.cervGrossRentsP->SetText(u"1200"_s);
    // Recalculated before the bonds line is cleared, so the blank total is not figured back in.
    TDemo::RecalcEntries(fx);
    // An unrelated amount without the line's total writes no group.
    fx.N.cervExemptBonds->SetText(QString());
    // The bonds line keeps an unrelated amount with no total.
    fx.N.cervExemptBondsUn->SetText(u"5"_s);
    // Written without recalculation, so the blank total stays blank.
    const TWritten w = Write(fx, false);
    const TNode& f = w.F();
    EXPECT_EQ(f[u"RoyaltiesRevenueGrp/TotalRevenueColumnAmt"_s], u"700"_s);
    EXPECT_EQ(f[u"RoyaltiesRevenueGrp/UnrelatedBusinessRevenueAmt"_s], u"700"_s);
    // No bonds group, even with an unrelated amount.
    EXPECT_FALSE(f.Has(u"IncmFromInvestBondProceedsGrp"_s));
    // The rents group holds only the column entered.
    EXPECT_EQ(f.At(u"GrossRentsGrp"_s)->ChildNames(), QStringList{u"PersonalAmt"_s});
    // Lines with nothing entered get no group.
    EXPECT_FALSE(f.Has(u"NetIncomeFromGamingGrp"_s));
}

// ---------------------------------------------------------------- Part IX

TEST(Xml990Write, OtherExpensesFourLinesAndTheRest)
{
    // Status and whether the column amounts are written.
    struct TCase {
        QString Status;
        bool Columns;  // program, management and fundraising amounts written
    };
    // A charity splits the columns; a 501(c)(7) writes totals only.
    for (const TCase& c : {TCase{u"501(c)(3)"_s, true}, TCase{u"501(c)(7)"_s, false}}) {
        SCOPED_TRACE(c.Status.toStdString());
        TDemo fx;
        SetStatus(fx, c.Status);
        TCalcSchedule* others = fx.N.soOthExp;
        ClearRows(others);
        // Where the split does not apply, the preparer enters the total.
        for (int row = 0; row < 6; ++row)
            TEfileReturn::SetRow(others, row,
                                 {{u"Desc", u"Expense "_s + QString::number(row + 1)},
                                  {u"PrgSrv", QString::number(1000 * (row + 1))},
                                  {u"Mgt", QString::number(10 * (row + 1))},
                                  {u"Total", QString::number(1010 * (row + 1))}});
        const TWritten w = Write(fx);
        const TNode& f = w.F();

        const auto lines = f.All(u"OtherExpensesGrp"_s);
        // Four lines go into the form as their own groups.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(Texts(lines, u"Desc"_s),
                  (QStringList{u"Expense 1"_s, u"Expense 2"_s, u"Expense 3"_s, u"Expense 4"_s}));
        // Row 4: 1010 times 4 is 4040.
        EXPECT_EQ((*lines[3])[u"TotalAmt"_s], u"4040"_s);
        // The program column is written only for the status that splits expenses.
        EXPECT_EQ((*lines[3])[u"ProgramServicesAmt"_s], c.Columns ? u"4000"_s : u"(none)"_s);
        // No fundraising amount was entered, so none is written.
        EXPECT_FALSE(lines[3]->Has(u"FundraisingAmt"_s));
        // Rows 5 and 6.
        EXPECT_EQ(f[u"AllOtherExpensesGrp/TotalAmt"_s], u"11110"_s);
        // 5000 plus 6000.
        EXPECT_EQ(f[u"AllOtherExpensesGrp/ProgramServicesAmt"_s], u"11000"_s);
        // 50 plus 60.
        EXPECT_EQ(f[u"AllOtherExpensesGrp/ManagementAndGeneralAmt"_s], u"110"_s);
        EXPECT_FALSE(f.Has(u"AllOtherExpensesGrp/FundraisingAmt"_s));
    }
}

TEST(Xml990Write, ScheduleOIndicatorOfPartIXAboveATenthOfTheExpenses)
{
    struct TCase {
        QString Rest;  // all other expenses (line 24e)
        QString Total;
        QString Indicator;
    };
    // The box is set when 24e is above a tenth of the total, rounded to whole dollars. 1000 gives
    // 100, so 101 sets it and 100 does not. 1005 gives 100.5, rounded to 101, so 101 does not.
    // 1004 gives 100.4, rounded to 100, so 101 does.
    const TCase cases[] = {
        {u"101"_s, u"1000"_s, u"X"_s},
        {u"100"_s, u"1000"_s, u"(none)"_s},
        // A tenth rounded: 100.5 is 101.
        {u"101"_s, u"1005"_s, u"(none)"_s},
        {u"101"_s, u"1004"_s, u"X"_s},
        {QString(), u"1000"_s, u"(none)"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Rest + u" of "_s + c.Total).toStdString());
        TDemo fx;
        // The figures as the recalculation would leave them, without the
        // rest of the return having to add up to them.
        TCalcSchedule* others = fx.N.soOthExp;
        // Other expenses are cleared so only the rows set below count.
        ClearRows(others);
        // Other fees are cleared too.
        ClearRows(fx.N.soOthFees);
        // Four lines of 1 fill 24a to 24d, so the fifth row is the rest.
        for (int row = 0; row < 4; ++row)
            TEfileReturn::SetRow(others, row, {{u"Desc", u"Line"_s}, {u"Total", u"1"_s}});
        TEfileReturn::SetRow(others, 4, {{u"Desc", u"Rest"_s}, {u"Total", c.Rest}});
        // Row 0 of the functional expenses is the total column.
        fx.N.soFuncExp->GetSchItem(0, u"Total")->SetText(c.Total);
        // No recalculation, so the figures stay as set; no IRS checks, since the return does not
        // add up.
        EXPECT_EQ(Write(fx, false, false).F()[u"InfoInScheduleOPartIXInd"_s], c.Indicator);
    }
}

TEST(Xml990Write, FunctionalExpenseLinesAndTheirColumns)
{
    TDemo fx;
    // Rows up to 3 must exist before row 3 is set.
    fx.N.soFuncExp->EnsureRow(3);
    // Row 1 is the program services column: a lobbying amount there.
    TEfileReturn::SetRow(fx.N.soFuncExp, 1, {{u"Lobbying", u"300"_s}});
    // Row 3 is the fundraising column: a professional fundraising amount there.
    TEfileReturn::SetRow(fx.N.soFuncExp, 3, {{u"Fundraising", u"900"_s}});
    const TWritten w = Write(fx);
    const TNode& f = w.F();
    // Domestic grants hold only the total and program amounts, the columns entered.
    EXPECT_EQ(f.At(u"GrantsToDomesticOrgsGrp"_s)->ChildNames(),
              (QStringList{u"TotalAmt"_s, u"ProgramServicesAmt"_s}));
    // The program column of lobbying fees holds the 300.
    EXPECT_EQ(f[u"FeesForServicesLobbyingGrp/ProgramServicesAmt"_s], u"300"_s);
    // The fundraising fees group holds the total and the fundraising amount only.
    EXPECT_EQ(f.At(u"FeesForServicesProfFundraising"_s)->ChildNames(),
              (QStringList{u"TotalAmt"_s, u"FundraisingAmt"_s}));
    // A line with nothing entered writes no group.
    EXPECT_FALSE(f.Has(u"RoyaltiesGrp"_s));
    // A charity with expenses reports all four columns of the total.
    EXPECT_EQ(f.At(u"TotalFunctionalExpensesGrp"_s)->ChildNames(),
              (QStringList{u"TotalAmt"_s, u"ProgramServicesAmt"_s, u"ManagementAndGeneralAmt"_s,
                           u"FundraisingAmt"_s}));
}

// A charity whose expenses fall in no column of one kind: the column's
// total is 0, which the schema takes where it refuses an empty amount.
TEST(Xml990Write, ExpenseColumnWithoutEntriesTotalsZero)
{
    // The column row to empty, the matching column of the other grids, and the element expected at
    // 0.
    struct TCase {
        int Row;  // of the functional expenses: 2 management, 3 fundraising
        const char16_t* OtherColumn;
        QString Element;
    };
    // Row 2 pairs with "Mgt" and row 3 with "FundRaise".
    const TCase cases[] = {
        {2, u"Mgt", u"ManagementAndGeneralAmt"_s},
        {3, u"FundRaise", u"FundraisingAmt"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Element.toStdString());
        TDemo fx;
        TCalcSchedule* expenses = fx.N.soFuncExp;
        // Every column of that row of the functional expenses is blanked.
        for (const TCalcColumn* column : expenses->Def().Columns())
            expenses->GetSchItem(c.Row, column->Index())->SetText(QString());
        // Depreciation is entered as a total and split by the program and
        // management columns: the program takes all but the management part.
        const qint64 depreciation = expenses->GetSchItem(0, u"Depreciation")->AsAmount();
        // Row 1 gets the total less row 2's part, so row 0 still adds up.
        expenses->GetSchItem(1, u"Depreciation")
            ->SetText(QString::number(depreciation - expenses->GetSchItem(2, u"Depreciation")->AsAmount()));
        // The same column is blanked in the other fees and other expenses grids, so nothing feeds
        // it.
        for (TCalcSchedule* grid : {fx.N.soOthFees, fx.N.soOthExp})
            for (int row = 0; row < grid->RowCount(); ++row)
                grid->GetSchItem(row, c.OtherColumn)->SetText(QString());
        // Written with recalculation and the IRS checks.
        const TWritten w = Write(fx);
        const TNode* total = w.F().At(u"TotalFunctionalExpensesGrp"_s);
        ASSERT_NE(total, nullptr);
        // The empty column totals 0, not left out.
        EXPECT_EQ((*total)[c.Element], u"0"_s);
        // TotalAmt is the total the recalculation figured.
        EXPECT_EQ((*total)[u"TotalAmt"_s], expenses->GetSchItem(0, u"Total")->Text());
    }
}

// ---------------------------------------------------------------- Part X

TEST(Xml990Write, BalanceSheetGroupsHoldTheColumnsEntered)
{
    // Column A is the beginning of the year and B the end.
    TDemo fx;
    fx.N.ce3IVCashA->SetText(u"500"_s);
    // Cash at the end of the year is blank.
    fx.N.ce3IVCashB->SetText(QString());
    fx.N.ce3IVSavingsA->SetText(QString());
    // Savings only at the end of the year.
    fx.N.ce3IVSavingsB->SetText(u"250"_s);
    fx.N.ce3IVInvenA->SetText(QString());
    // Inventories are blank in both columns.
    fx.N.ce3IVInvenB->SetText(QString());
    const TWritten w = Write(fx);
    const TNode& f = w.F();
    // Only the beginning-of-year amount is written.
    EXPECT_EQ(f.At(u"CashNonInterestBearingGrp"_s)->ChildNames(), QStringList{u"BOYAmt"_s});
    EXPECT_EQ(f[u"CashNonInterestBearingGrp/BOYAmt"_s], u"500"_s);
    // Only the end-of-year amount is written.
    EXPECT_EQ(f.At(u"SavingsAndTempCashInvstGrp"_s)->ChildNames(), QStringList{u"EOYAmt"_s});
    // A line blank in both columns writes no group.
    EXPECT_FALSE(f.Has(u"InventoriesForSaleOrUseGrp"_s));
    // Total assets holds both columns.
    EXPECT_EQ(f.At(u"TotalAssetsGrp"_s)->ChildNames(), (QStringList{u"BOYAmt"_s, u"EOYAmt"_s}));
}

// The total lines of the balance sheet are required in both columns: a
// column without entries totals 0.
TEST(Xml990Write, BalanceSheetTotalsOfAnEmptyColumnAreZero)
{
    TDemo fx;
    // The beginning-of-year columns of the four total lines are blanked.
    for (TCalcElement* TDmNClc::*total : {&TDmNClc::cc3IVTotAssetsA, &TDmNClc::cc3IVTotLiabA,
                                          &TDmNClc::cc3IVNetAssetsA, &TDmNClc::cc3IVTotLiabFundA})
        (fx.N.*total)->SetText(QString());
    // No recalculation, so the blanks stay blank.
    const TWritten w = Write(fx, false);
    for (const QString& group : {u"TotalAssetsGrp"_s, u"TotalLiabilitiesGrp"_s, u"TotalNetAssetsFundBalanceGrp"_s,
                                 u"TotLiabNetAssetsFundBalanceGrp"_s}) {
        SCOPED_TRACE(group.toStdString());
        // A blank beginning total is written as 0.
        EXPECT_EQ(w.F()[group + u"/BOYAmt"_s], u"0"_s);
        // The end-of-year totals the demo figured stay as they are.
        EXPECT_NE(w.F()[group + u"/EOYAmt"_s], u"0"_s);
    }
}

TEST(Xml990Write, NetAssetLinesFollowTheReportingStandard)
{
    TDemo fx;
    // Answering No to FASB 117 switches to the fund-based lines.
    fx.N.ce3IVSFAS117->SetText(u"N"_s);
    // Capital stock in both columns.
    fx.N.ce3IVStockA->SetText(u"1000"_s);
    fx.N.ce3IVStockB->SetText(u"1000"_s);
    // Retained earnings in both columns.
    fx.N.ce3IVRetainedEarningsA->SetText(u"297500"_s);
    fx.N.ce3IVRetainedEarningsB->SetText(u"400000"_s);
    // No IRS checks; the two new lines are not balanced elsewhere.
    const TWritten w = Write(fx, true, false);
    const TNode& f = w.F();
    // The FASB 117 box is left out.
    EXPECT_FALSE(f.Has(u"OrganizationFollowsFASB117Ind"_s));
    // The no-donor-restriction line belongs to FASB 117 only.
    EXPECT_FALSE(f.Has(u"NoDonorRestrictionNetAssetsGrp"_s));
    EXPECT_EQ(f[u"OrgDoesNotFollowFASB117Ind"_s], u"X"_s);
    EXPECT_EQ(f[u"CapStkTrPrinCurrentFundsGrp/EOYAmt"_s], u"1000"_s);
    EXPECT_EQ(f[u"RtnEarnEndowmentIncmOthFndsGrp/BOYAmt"_s], u"297500"_s);
    // Paid-in capital was not entered, so it writes no group.
    EXPECT_FALSE(f.Has(u"PdInCapSrplsLandBldgEqpFundGrp"_s));
}

// ---------------------------------------------------------------- Part XII

TEST(Xml990Write, AccountingMethodAndStatementBasis)
{
    // The accounting method and its other text, the box and attribute expected, the review answer,
    // and the statement basis.
    struct TCase {
        QString Method, Other;
        QString Box, OtherDesc;
        QString Reviewed, Basis;
        QString BasisBox;  // "" when no basis group
    };
    // "C" gives cash with a consolidated basis. "O" gives other, with the text in an attribute,
    // and both bases. "A" gives accrual; with no review there is no basis group.
    const TCase cases[] = {
        {u"C"_s, {}, u"MethodOfAccountingCashInd"_s, {}, u"Y"_s, u"con"_s, u"ConsolidatedBasisFinclStmtInd"_s},
        {u"O"_s, u"Modified cash basis with accruals at year end"_s, u"MethodOfAccountingOtherInd"_s,
         u"Modified cash basis"_s, u"Y"_s, u"both"_s, u"ConsolAndSepBasisFinclStmtInd"_s},
        {u"A"_s, {}, u"MethodOfAccountingAccrualInd"_s, {}, u"N"_s, u"sep"_s, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Method.toStdString());
        TDemo fx;
        // The method code.
        fx.N.ceGenMeth->SetText(c.Method);
        fx.N.ceGenMethOther->SetText(c.Other);
        fx.N.cefsReviewedByAccountant->SetText(c.Reviewed);
        // The basis entry is read only when the statements were reviewed.
        fx.N.cefsIssuedBasis->SetText(c.Basis);
        const TWritten w = Write(fx);
        const TNode& f = w.F();
        // The method box is written as X.
        EXPECT_EQ(f[c.Box], u"X"_s);
        if (!c.OtherDesc.isEmpty()) {
            // The other method text as the case expects it.
            EXPECT_EQ(f.At(c.Box)->Attr(u"methodOfAccountingOtherDesc"_s), c.OtherDesc);
        }
        // The review answer is written as true or false.
        EXPECT_EQ(f[u"AccountantCompileOrReviewInd"_s], c.Reviewed == u"Y" ? u"true"_s : u"false"_s);
        if (c.BasisBox.isEmpty()) {
            // With no review there is no basis group.
            EXPECT_FALSE(f.Has(u"AcctCompileOrReviewBasisGrp"_s));
        } else {
            // The basis group holds one box.
            EXPECT_EQ(f.At(u"AcctCompileOrReviewBasisGrp"_s)->ChildNames(), QStringList{c.BasisBox});
        }
    }
}

// ---------------------------------------------------------------- texts

TEST(Xml990Write, TextsAreEscapedOnceByTheWriter)
{
    TDemo fx;
    // The mission text carries &, <, > and quotes, plus a literal "&#x26;" that must stay as
    // typed.
    fx.SetNote(u"Purpose"_s, u"Food & shelter <for all>; \"A&#x26;B\" partners"_s);
    // A contractor's services with an ampersand.
    TEfileReturn::SetRow(fx.N.soContractor, 0, {{u"Services", u"Repairs & upkeep"_s}});
    const TWritten w = Write(fx);
    // After parsing, the text reads exactly as entered, so the literal "&#x26;" stayed text and
    // was not turned into a character.
    EXPECT_EQ(w.F()[u"ActivityOrMissionDesc"_s], u"Food & shelter <for all>; \"A&#x26;B\" partners"_s);
    EXPECT_EQ(w.F()[u"MissionDesc"_s], w.F()[u"ActivityOrMissionDesc"_s]);
    EXPECT_EQ(w.F()[u"ContractorCompensationGrp/ServicesDesc"_s], u"Repairs & upkeep"_s);
    // In the raw bytes each special character is escaped once.
    EXPECT_TRUE(w.Xml.contains("Food &amp; shelter &lt;for all&gt;"));
    // The typed entity's ampersand is escaped, so it is not read as a reference.
    EXPECT_TRUE(w.Xml.contains("A&amp;#x26;B"));
    // Nothing is escaped twice.
    EXPECT_FALSE(w.Xml.contains("&amp;amp;"));
}

}  // namespace
