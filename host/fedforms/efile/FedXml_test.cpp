/*
 * Tests the federal e-file XML sections: the affiliate listing, binary attachments, general
 * dependency statements, Forms 970 and 3115, Form 8868 and the IRS payment. Each test fills
 * schedule rows on a TBed with AddRow and builds a TFedReturn whose setup callback registers
 * sections through SetupSection. It then calls RegenList to see which sections are attached,
 * CheckForErrors to read the error lines, or GenXmlBytes to read the XML through the Texts,
 * Children and Attributes helpers. The bank fields live on the global DmCommon, so the payment
 * tests set them in TPaymentBed and blank them again when it is destroyed.
 */
#include "host/fedforms/efile/FedXml.h"

#include "host/app/DmCommon.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/F970And3115Schema_fixture.h"
#include "host/fedforms/efile/FedReturn_fixture.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/WsPayment.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using TCells = std::map<QString, QString>;

// The federal modules the sections read, the host's common module with the
// bank record, and a return year that names the extension rows "990"/"990T".
struct TBed {
    // Members are built in declaration order (Fed, Ext, Lists), then Common stays null unless the
    // body below creates it.
    TBed()
    {
        // The tests read and write DmCommon right after making a bed, so they depend on this
        // module becoming the global one when none existed yet. When one already exists, Common
        // stays null and the bed owns nothing shared.
        if (!DmCommon)
            Common = std::make_unique<TDmCommon>();
        // The tests that need another year override this: the 8868 test of older row names sets
        // 2022, and T8868Case sets the form's own year separately through SetReturnYear.
        Fed.ReturnYear = 2023;
        // The hyphenated EIN "12-3456789" is expected back as "123456789" in every EIN element the
        // dependency statements write.
        Fed.GenInfo.SetCorpInfo(u"Hope & Help Foundation"_s, QString(), u"12-3456789"_s, {}, {});
        // The fiscal year's end, 2024-06-30, becomes the Form 970 election date and the fyEnd the
        // 8868 due-date callback is asked with. Its start, 2023-07-01, is each Form 3115's
        // TaxYearBeginDt.
        Fed.GenInfo.SetFYDates(QDate(2023, 7, 1), QDate(2024, 6, 30));
    }
    // Holds the PDF list (soPDFFiles) and the notes (soNotes) that the attachment and dependency
    // sections read.
    TDmFed Fed;
    // Holds the 8868 extension rows (so8868), looked up by their ID column, which the 8868,
    // payment and extension listing read.
    TDm8868 Ext;
    // Holds the client's Form 970 and Form 3115 lists that TxmlFedFormList and the sections
    // without a table read.
    TDm3115 Lists;
    // Destroyed with the bed, so a global module made here lasts only as long as this bed does.
    std::unique_ptr<TDmCommon> Common;
};

// A group return's affiliates, in the columns the listing reads.
class TAffiliates final : public TControlledDataModule {
public:
    // Builds a one-table module so a test can hand the affiliate listing a grid of its own through
    // TxmlTableRef.
    TAffiliates() : TControlledDataModule(u"DmFedXmlAffiliates"_s)
    {
        using namespace CalcDef;
        // Build is given the addresses of ioAffiliates and Grid and fills them in. The column
        // names are the keys AddRow's cells must use for the listing to find the text.
        CalcLayer->Build({Table(u"AFFILIATES$"_s, u"ioAffiliates"_s, &ioAffiliates, u"soAffiliates"_s, &Grid,
                                {Col(u"Name"_s), Col(u"FEIN"_s), Col(u"Address"_s), Col(u"City"_s), Col(u"State"_s),
                                 Col(u"Zip"_s), Col(u"Province"_s), Col(u"Country"_s), Col(u"ForZip"_s)})});
    }
    // Null until Build runs in the constructor.
    TEmbeddedSchHeader* ioAffiliates = nullptr;
    // The schedule the tests add affiliate rows to; a null grid would make every AddRow call fail.
    TCalcSchedule* Grid = nullptr;
};

// Appends one row and sets only the named cells, so an empty map gives a blank row. A std::map
// visits keys alphabetically, so cells are set in column-name order rather than the order written
// at the call. Returns the new row's index, which the 8868 and payment tests use to reach that
// row's cells.
int AddRow(TCalcSchedule* table, const TCells& cells)
{
    const int row = table->AddRow();
    for (const auto& [column, text] : cells)
        table->GetSchItem(row, column)->SetText(text);
    return row;
}

// The texts of every element of that name, in document order.
QStringList Texts(const QByteArray& xml, const QString& name)
{
    // Matches on the local name, so a namespace prefix does not matter.
    QStringList found;
    // Reads the XML as written, without checking it against any schema.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            found.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    return found;
}

// The element names directly inside the first element of that name.
QStringList Children(const QByteArray& xml, const QString& parent)
{
    // Lists only the first matching parent. For Children(xml, "IRS3115") with two Form 3115s, only
    // the first form's children come back.
    QStringList names;
    QXmlStreamReader reader(xml);
    // A depth of -1 means the parent has not been seen yet, 0 means the reader is inside it, and 1
    // means a direct child.
    int depth = -1;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Once depth is 0 or more, a start element named like the parent counts as a child or
            // grandchild, not as a second parent.
            if (depth < 0 && reader.name() == parent)
                depth = 0;
            else if (depth >= 0 && ++depth == 1)
                names.append(reader.name().toString());
        } else if (token == QXmlStreamReader::EndElement && depth >= 0) {
            // Start and end tags keep the depth balanced, so only the parent's own end brings it
            // back below zero. Reading stops there. For <Return><IRS970><A/></IRS970></Return>,
            // IRS970 is listed at depth 1, A is skipped at depth 2, and Return's end stops the
            // loop.
            if (depth-- == 0)
                break;
        }
    }
    return names;
}

// Returns one entry per element of that name. QXmlStreamAttributes::value gives an empty view for
// a missing attribute, so an element without it adds an empty string and keeps the list aligned
// with the elements.
QStringList Attributes(const QByteArray& xml, const QString& element, const QString& attribute)
{
    QStringList found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            found.append(reader.attributes().value(attribute).toString());
    return found;
}

// Keeps the error texts in the order Items() yields them, so the expected lists in the tests are
// order-sensitive.
QStringList ErrorLines(const TErrorEntry& errors)
{
    QStringList lines;
    for (const TErrorItem& item : errors.Items())
        lines.append(item.Text());
    return lines;
}

// ------------------------------------------------------------ the schemas

const char kSectionsXsd[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<xsd:schema targetNamespace="http://www.irs.gov/efile" xmlns="http://www.irs.gov/efile"
  xmlns:xsd="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified" attributeFormDefault="unqualified">
  <xsd:include schemaLocation="../Common/BinaryAttachment.xsd"/>
  <xsd:include schemaLocation="../CorporateIncomeTax/Common/Dependencies/GeneralDependencySmall.xsd"/>
  <xsd:include schemaLocation="../CorporateIncomeTax/Common/Dependencies/IRSPayment.xsd"/>
  <xsd:include schemaLocation="../TEGE/Common/Dependencies/AffiliateListing.xsd"/>
  <xsd:element name="Return">
    <xsd:complexType>
      <xsd:choice maxOccurs="unbounded">
        <xsd:element ref="AffiliateListing"/>
        <xsd:element ref="IRSPayment"/>
        <xsd:element ref="GeneralDependencySmall"/>
        <xsd:element ref="BinaryAttachment"/>
      </xsd:choice>
    </xsd:complexType>
  </xsd:element>
</xsd:schema>
)";

// Validates one return holding all four sections against a wrapper schema. Its Return accepts any
// mix of those sections and pulls in their definitions by paths relative to where WriteTestSchema
// places the file.
TEST(FedXmlSchema, EverySectionHoldsToItsIrsSchema)
{
    QString why;
    // The check needs the IRS schema files on disk. Without them the test is skipped with the
    // reason IrsSchemaFolder puts in why.
    if (IrsSchemaFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString xsd = WriteTestSchema(u"Test/FedSections.xsd"_s, kSectionsXsd);

    TBed bed;
    // Curly quotes, angle brackets, an ampersand and a long name, together with a care-of line,
    // are there so the schema sees how escaping and long names come out.
    bed.Fed.GenInfo.SetCorpInfo(u"The \u201cOpen\u201d Door <Shelter> & Kitchen of the Greater Riverside Valley "
                                u"Community Services Association"_s,
                                u"c/o Dana Reyes"_s, u"12-3456789"_s, {}, {});
    // A path with blanks and an ampersand, so the attachment's location is written from a file
    // name the XML has to escape.
    AddRow(bed.Fed.soPDFFiles, {{u"Prog"_s, u"990"_s},
                                {u"Description"_s, u"Subordinates Not Included"_s},
                                {u"FileName"_s, u"/home/prep/clients/Hope & Help/subs list.pdf"_s}});
    AddRow(bed.Fed.soPDFFiles, {{u"Prog"_s, u"990"_s},
                                {u"Description"_s, u"8453 Signature Document"_s},
                                {u"FileName"_s, u"8453-TE.pdf"_s}});
    // The explanation carries '<' and a newline, and every reference column is filled, so all of
    // the statement's optional elements are written.
    AddRow(bed.Fed.soNotes, {{u"Group"_s, u"IRS Reg"_s},
                             {u"LineRef"_s, u"Form 990, Part VI, line 12"_s},
                             {u"RegRef"_s, u"Reg. 1.6033-2(a)(2)(ii)(j)"_s},
                             {u"Description"_s, u"Election & statement"_s},
                             {u"Explanation"_s, u"The organization elects <under> section 6033\nto report ..."_s}});
    // A note that has only an explanation gives a statement with no line, regulation or
    // description reference.
    AddRow(bed.Fed.soNotes, {{u"Group"_s, u"IRS Reg"_s}, {u"Explanation"_s, u"A note with nothing but its text"_s}});

    TAffiliates module;
    TCalcSchedule* affiliates = module.Grid;
    // One US address, one foreign address and one with no address at all. All three have names, so
    // the count check below expects 3 groups.
    AddRow(affiliates, {{u"Name"_s, u"Hope & Help of Dover"_s}, {u"FEIN"_s, u"98-7654321"_s},
                         {u"Address"_s, u"12 Elm St."_s}, {u"City"_s, u"Dover"_s}, {u"State"_s, u"DE"_s},
                         {u"Zip"_s, u"19901-1234"_s}});
    AddRow(affiliates, {{u"Name"_s, u"Hope and Help Ontario"_s}, {u"FEIN"_s, u"98-7654322"_s},
                         {u"Address"_s, u"1 King St W"_s}, {u"City"_s, u"Toronto"_s}, {u"State"_s, u"OC"_s},
                         {u"Province"_s, u"Ontario"_s}, {u"Country"_s, u"CA"_s}, {u"ForZip"_s, u"M5H 1A1"_s}});
    AddRow(affiliates, {{u"Name"_s, u"Hope & Help Unlisted Address"_s}, {u"FEIN"_s, u"98-7654323"_s}});

    // The balance due of 1,250 on the extension row is the cell the bank record is tied to. With
    // direct debit set to "Y", that makes the payment section needed.
    const int ext = AddRow(bed.Ext.so8868, {{u"ID"_s, u"990"_s}, {u"BalDue"_s, u"1,250"_s}});
    // The bank record is built on the BalDue cell of the 990 extension row, so the payment section
    // reads its amount from that row.
    TBankInformation bank(u"Extension"_s, u"990"_s, bed.Ext.so8868->GetSchItem(ext, u"BalDue"));
    bank.SetRequestedPaymentDate(QDate(2024, 11, 15));
    // These settings stay on DmCommon after this test; TPaymentBed sets all of them again whenever
    // it is built.
    DmCommon->ceBankDirectDebit->SetText(u"Y"_s);
    DmCommon->ceBankRTN->SetText(u"021000021"_s);
    DmCommon->ceBankAcctNo->SetText(u"0012-3456789"_s);
    DmCommon->ceBankAcctType->SetText(u"2"_s);
    DmCommon->ceBankPhone->SetText(u"(302) 555-0147"_s);

    // The setup callback registers each section with a name, an element name and an optional
    // parameter whose ownership moves into the section.
    TFedReturn r([&](TFedReturn& ret) {
        ret.SetupSection<TxmAffiliateListing>(u"AffiliateListing"_s, u"AffiliateListing"_s,
                                              std::make_unique<TxmlTableRef>(affiliates));
        ret.SetupSection<TIRSPayment>(u"IRSPayment"_s, u"IRSPayment"_s);
        ret.SetupSection<TxmGeneralDependencySmall>(
            u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s,
            std::make_unique<TxmGeneralDependencyParam>(bed.Fed.soNotes, u"IRS Reg"_s, true));
        ret.SetupSection<TxmBinaryAttachment>(u"BinaryAttachment"_s, u"BinaryAttachment"_s,
                                              std::make_unique<TxmlFreeMeAttachment>(u"990"_s));
    });
    const QByteArray xml = r.GenXmlBytes();
    // On failure the whole XML is printed beside the schema errors.
    EXPECT_EQ(XsdErrors(xml, xsd), QStringList()) << xml.constData();
    // Each kind of section is there, so the schema saw every one of them.
    EXPECT_EQ(Texts(xml, u"AffiliateListingGrp"_s).size(), 3);
    EXPECT_EQ(Texts(xml, u"RoutingTransitNum"_s), QStringList{u"021000021"_s});
    // One description for each of the two IRS Reg notes.
    EXPECT_EQ(Texts(xml, u"AttachmentInformationSmllDesc"_s).size(), 2);
    // Only the two "990" PDFs are attachments of this return.
    EXPECT_EQ(Texts(xml, u"DocumentTypeCd"_s), (QStringList{u"PDF"_s, u"PDF"_s}));
}

// ------------------------------------------------------ binary attachments

TEST(FedXmlBinaryAttachment, OneDocumentPerAttachmentOfTheProgram)
{
    TBed bed;
    // Every attachment row goes to the same PDF list, and only Prog decides which return it
    // belongs to.
    const auto attach = [&](const QString& prog, const QString& description, const QString& file) {
        AddRow(bed.Fed.soPDFFiles, {{u"Prog"_s, prog}, {u"Description"_s, description}, {u"FileName"_s, file}});
    };
    // A Windows path and a Unix path, so the location check below covers both kinds of folder
    // separator.
    attach(u"990"_s, u"Subordinates Included"_s, u"C:\\Clients\\Hope\\subs.pdf"_s);
    attach(u"8868"_s, u"Extension statement"_s, u"/tmp/ext.pdf"_s);
    attach(u"990"_s, u"8453 Signature Document"_s, u"/home/prep/8453 signed.pdf"_s);
    attach(u"990T"_s, u"8453 Signature Document"_s, u"/home/prep/8453-T.pdf"_s);

    // Starts null so ASSERT_NE can catch a SetupSection that returned nothing before the pointer
    // is used.
    TxmBinaryAttachment* section = nullptr;
    TFedReturn r([&](TFedReturn& ret) {
        section = ret.SetupSection<TxmBinaryAttachment>(u"BinaryAttachment"_s, u"BinaryAttachment"_s,
                                                        std::make_unique<TxmlFreeMeAttachment>(u"990"_s));
    });
    // RegenList runs before the section is used and before doc IDs are read, here and in the loop
    // below.
    r.RegenList();
    ASSERT_NE(section, nullptr);
    const QByteArray xml = r.GenXmlBytes();
    // Only the 990 rows are written, in row order; the 8868 and 990T rows are skipped.
    EXPECT_EQ(Texts(xml, u"Desc"_s), (QStringList{u"Subordinates Included"_s, u"8453 Signature Document"_s}));
    // The location is the file's own name, whichever system's folder it came from.
    EXPECT_EQ(Texts(xml, u"AttachmentLocationTxt"_s), (QStringList{u"subs.pdf"_s, u"8453 signed.pdf"_s}));
    // Document IDs are numbered in the order the documents are written, starting at RetDoc1 here
    // because no other section comes first.
    EXPECT_EQ(Attributes(xml, u"BinaryAttachment"_s, u"documentId"_s), (QStringList{u"RetDoc1"_s, u"RetDoc2"_s}));
    // Describes the first attachment only, as Children stops at the first BinaryAttachment.
    EXPECT_EQ(Children(xml, u"BinaryAttachment"_s),
              (QStringList{u"DocumentTypeCd"_s, u"Desc"_s, u"AttachmentLocationTxt"_s}));

    // The other programs' attachments and a program with none.
    for (const auto& [prog, count] : {std::pair{u"8868"_s, 1}, {u"990T"_s, 1}, {u"990N"_s, 0}}) {
        // Named in the capture: clang before 16 cannot capture a structured binding.
        TFedReturn other([prog = prog](TFedReturn& ret) {
            // The loop variables are copied into the capture, so each return is set up for its own
            // program.
            ret.SetupSection<TxmBinaryAttachment>(u"BinaryAttachment"_s, u"BinaryAttachment"_s,
                                                  std::make_unique<TxmlFreeMeAttachment>(prog));
        });
        other.RegenList();
        // The IDs come back as one string joined by blanks. SkipEmptyParts makes an empty string
        // count as 0, which is what 990N, with no rows, expects.
        EXPECT_EQ(other.GetAllScheduleDocIDs(u"BinaryAttachment"_s).split(u' ', Qt::SkipEmptyParts).size(), count)
            << prog.toStdString();
    }
}

TEST(FedXmlBinaryAttachment, DocIDOfDescriptionFindsTheAttachmentWrittenUnderIt)
{
    TBed bed;
    // An 8868 row with the same description as a 990 row. A 990 section must not match it.
    AddRow(bed.Fed.soPDFFiles,
           {{u"Prog"_s, u"8868"_s}, {u"Description"_s, u"Subordinates Included"_s}, {u"FileName"_s, u"x.pdf"_s}});
    AddRow(bed.Fed.soPDFFiles,
           {{u"Prog"_s, u"990"_s}, {u"Description"_s, u"Subordinates Included"_s}, {u"FileName"_s, u"a.pdf"_s}});
    // Two 990 attachments with different descriptions, which become RetDoc2 and RetDoc3.
    AddRow(bed.Fed.soPDFFiles,
           {{u"Prog"_s, u"990"_s}, {u"Description"_s, u"Subordinates Not Included"_s}, {u"FileName"_s, u"b.pdf"_s}});

    TxmBinaryAttachment* section = nullptr;
    TFedReturn r([&](TFedReturn& ret) {
        // IDs are numbered across the whole return, so the 8868 taking RetDoc1 pushes the
        // attachments to RetDoc2 and RetDoc3.
        ret.SetupSection<TIRS8868>(u"IRS8868"_s, u"IRS8868"_s);  // takes RetDoc1
        section = ret.SetupSection<TxmBinaryAttachment>(u"BinaryAttachment"_s, u"BinaryAttachment"_s,
                                                        std::make_unique<TxmlFreeMeAttachment>(u"990"_s));
    });
    r.RegenList();
    ASSERT_NE(section, nullptr);
    // Blanks and case are ignored but the whole description has to match. A description with no
    // attachment, or an empty one, gives an empty QString.
    const std::pair<QString, QString> cases[] = {
        {u"Subordinates Included"_s, u"RetDoc2"_s},
        {u"  subordinates not INCLUDED "_s, u"RetDoc3"_s},  // case and blanks aside
        {u"Subordinates"_s, QString()},                      // no partial match
        {u"8453 Signature Document"_s, QString()},
        {QString(), QString()},
    };
    // On failure the description is printed, so the failing case can be told apart.
    for (const auto& [description, id] : cases)
        EXPECT_EQ(section->DocIDOfDescription(description), id) << description.toStdString();
}

// ---------------------------------------------------------- explanations

TEST(FedXmlGeneralDependency, OneDocumentPerNoteOfTheGroupThatSaysSomething)
{
    // Four notes; only the first and last produce a statement.
    TBed bed;
    AddRow(bed.Fed.soNotes, {{u"Group"_s, u"IRS Reg"_s},
                             {u"LineRef"_s, u"Part VI, line 12"_s},
                             {u"RegRef"_s, u"Reg. 1.6033-2"_s},
                             {u"Description"_s, u"Election"_s},
                             {u"Explanation"_s, u"The election & why"_s}});
    // A note of another group, even one with an explanation, is not written.
    AddRow(bed.Fed.soNotes, {{u"Group"_s, u"Other"_s}, {u"Explanation"_s, u"not this group"_s}});
    // Amount1 is filled, but the statement writes none of the amount columns, so this note
    // produces nothing.
    AddRow(bed.Fed.soNotes, {{u"Group"_s, u"IRS Reg"_s}, {u"Amount1"_s, u"500"_s}});  // says nothing the section writes
    // The group "irs reg " still matches "IRS Reg", so case and trailing blanks are ignored when
    // matching the group.
    AddRow(bed.Fed.soNotes, {{u"Group"_s, u"irs reg "_s}, {u"Description"_s, u"Second"_s}});

    TFedReturn r([&](TFedReturn& ret) {
        ret.SetupSection<TxmGeneralDependencySmall>(
            u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s,
            std::make_unique<TxmGeneralDependencyParam>(bed.Fed.soNotes, u"IRS Reg"_s, true));
    });
    const QByteArray xml = r.GenXmlBytes();
    // Two statements, RetDoc1 and RetDoc2, from the first and fourth notes.
    EXPECT_EQ(Attributes(xml, u"GeneralDependencySmall"_s, u"documentId"_s),
              (QStringList{u"RetDoc1"_s, u"RetDoc2"_s}));
    // The first statement, in schema order, with every optional element present because that note
    // fills them all.
    EXPECT_EQ(Children(xml, u"GeneralDependencySmall"_s),
              (QStringList{u"BusinessName"_s, u"EIN"_s, u"FormLineOrInstructionRefTxt"_s,
                           u"RegulationReferenceTxt"_s, u"Desc"_s, u"AttachmentInformationSmllDesc"_s}));
    // Both statements repeat the return's own name and EIN, taken from the bed's corporation info.
    EXPECT_EQ(Texts(xml, u"BusinessNameLine1Txt"_s),
              (QStringList{u"Hope & Help Foundation"_s, u"Hope & Help Foundation"_s}));
    EXPECT_EQ(Texts(xml, u"EIN"_s), (QStringList{u"123456789"_s, u"123456789"_s}));
    // Only the first note has line and regulation references, so each shows up once.
    EXPECT_EQ(Texts(xml, u"FormLineOrInstructionRefTxt"_s), QStringList{u"Part VI, line 12"_s});
    EXPECT_EQ(Texts(xml, u"RegulationReferenceTxt"_s), QStringList{u"Reg. 1.6033-2"_s});
    EXPECT_EQ(Texts(xml, u"Desc"_s), (QStringList{u"Election"_s, u"Second"_s}));
    // The second note has no explanation, so its statement leaves out
    // AttachmentInformationSmllDesc rather than writing an empty one.
    EXPECT_EQ(Texts(xml, u"AttachmentInformationSmllDesc"_s), QStringList{u"The election & why"_s});
}

TEST(FedXmlGeneralDependency, NotListedWhenNotNeededOrWithoutNotes)
{
    // The note has an explanation, so only the section's parameters can keep it off the list.
    TBed bed;
    AddRow(bed.Fed.soNotes, {{u"Group"_s, u"IRS Reg"_s}, {u"Explanation"_s, u"text"_s}});
    // Each case changes one parameter: the needed flag, a missing notes table, or a group that has
    // no notes.
    const std::tuple<const char*, TCalcSchedule*, QString, bool> cases[] = {
        {"not needed", bed.Fed.soNotes, u"IRS Reg"_s, false},
        {"no notes table", nullptr, u"IRS Reg"_s, true},
        {"another group", bed.Fed.soNotes, u"State"_s, true},
    };
    for (const auto& [what, notes, group, needed] : cases) {
        // The structured bindings are copied into the capture by name.
        TFedReturn r([notes = notes, group = group, needed = needed](TFedReturn& ret) {
            ret.SetupSection<TxmGeneralDependencySmall>(
                u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s,
                std::make_unique<TxmGeneralDependencyParam>(notes, group, needed));
        });
        r.RegenList();
        // FormListCount is 0 in each case, so the section is left off the list altogether.
        EXPECT_EQ(r.FormListCount(), 0) << what;
    }
}

// ------------------------------------------------------- affiliate listing

TEST(FedXmlAffiliateListing, NeededWhenARowHasAName)
{
    TBed bed;
    TAffiliates module;
    TCalcSchedule& grid = *module.Grid;
    // Builds a fresh return around the given parameter and reports whether exactly one section
    // made it onto the list.
    const auto listed = [&](std::unique_ptr<TxmlFreeMe> data) {
        TFedReturn r([&](TFedReturn& ret) {
            ret.SetupSection<TxmAffiliateListing>(u"AffiliateListing"_s, u"AffiliateListing"_s, std::move(data));
        });
        r.RegenList();
        return r.FormListCount() == 1;
    };
    // Without a parameter the section has no grid to read.
    EXPECT_FALSE(listed(nullptr)) << "no grid";
    EXPECT_FALSE(listed(std::make_unique<TxmlTableRef>(&grid))) << "no rows";
    // A FEIN and a state without a name do not count as an affiliate.
    AddRow(&grid, {{u"FEIN"_s, u"98-7654321"_s}, {u"State"_s, u"DE"_s}});
    EXPECT_FALSE(listed(std::make_unique<TxmlTableRef>(&grid))) << "a row without a name";
    AddRow(&grid, {{u"Name"_s, u"Hope & Help of Dover"_s}});
    EXPECT_TRUE(listed(std::make_unique<TxmlTableRef>(&grid)));
    // An extension's identifier whose row keeps no members.
    AddRow(bed.Ext.so8868, {{u"ID"_s, u"990"_s}});
    EXPECT_FALSE(listed(std::make_unique<TxmlFreeMe>(u"990"_s)));
}

TEST(FedXmlAffiliateListing, WritesNamedAffiliatesWithTheirAddressKind)
{
    TBed bed;
    TAffiliates module;
    TCalcSchedule& grid = *module.Grid;
    // A named US affiliate, an unnamed row, and a named affiliate with a foreign address.
    AddRow(&grid, {{u"Name"_s, u"The Hope Center"_s}, {u"FEIN"_s, u"98-7654321"_s}, {u"Address"_s, u"12 Elm St."_s},
                   {u"City"_s, u"Dover"_s}, {u"State"_s, u"DE"_s}, {u"Zip"_s, u"19901"_s}});
    AddRow(&grid, {{u"FEIN"_s, u"11-1111111"_s}});  // no name: not an affiliate
    AddRow(&grid, {{u"Name"_s, u"Hope Ontario"_s}, {u"FEIN"_s, u"98-7654322"_s}, {u"Address"_s, u"1 King St W"_s},
                   {u"City"_s, u"Toronto"_s}, {u"State"_s, u"OC"_s}, {u"Province"_s, u"Ontario"_s},
                   {u"Country"_s, u"CA"_s}, {u"ForZip"_s, u"M5H 1A1"_s}});

    TFedReturn r([&](TFedReturn& ret) {
        ret.SetupSection<TxmAffiliateListing>(u"AffiliateListing"_s, u"AffiliateListing"_s,
                                              std::make_unique<TxmlTableRef>(&grid));
    });
    const QByteArray xml = r.GenXmlBytes();
    // The unnamed row is skipped and the others keep their row order.
    EXPECT_EQ(Texts(xml, u"BusinessNameLine1Txt"_s), (QStringList{u"The Hope Center"_s, u"Hope Ontario"_s}));
    EXPECT_EQ(Texts(xml, u"EIN"_s), (QStringList{u"987654321"_s, u"987654322"_s}));
    // "The Hope Center" is expected to give the control "HOPE", so a leading "The" is passed over.
    EXPECT_EQ(Texts(xml, u"BusinessNameControlTxt"_s), (QStringList{u"HOPE"_s, u"HOPE"_s}));
    // For a US row the group is ordered name, address, EIN, then name control.
    EXPECT_EQ(Children(xml, u"AffiliateListingGrp"_s),
              (QStringList{u"BusinessName"_s, u"USAddress"_s, u"EIN"_s, u"BusinessNameControlTxt"_s}));
    // Only the US row writes a state code. The foreign row's "OC" is not written as a state; its
    // province and country are written instead.
    EXPECT_EQ(Texts(xml, u"StateAbbreviationCd"_s), QStringList{u"DE"_s});
    EXPECT_EQ(Texts(xml, u"CountryCd"_s), QStringList{u"CA"_s});
    EXPECT_EQ(Texts(xml, u"ProvinceOrStateNm"_s), QStringList{u"Ontario"_s});
}

// ------------------------------------------------------- Forms 970 and 3115

// The client's lists as a 2023 return (the bed's year) files them, a
// fiscal year from July 2023: the forms of 2023, each with its description.
TFedReturn F970And3115_Return(TBed& bed, int maxForms = 0)
{
    // The callback holds bed by reference, and each caller keeps the bed alive for as long as it
    // uses the return. A maxForms of 0 lets two Forms 3115 through, as the "two with an 1120" case
    // shows, while 1 stops the second.
    return TFedReturn([&bed, maxForms](TFedReturn& ret) {
        // The dates match the bed's fiscal year, so only list rows of 2023 fall within this
        // return.
        const QDate begin(2023, 7, 1), end(2024, 6, 30);
        ret.SetupSection<TIRS970>(u"IRS970"_s, u"IRS970"_s,
                                  std::make_unique<TxmlFedFormList>(bed.Lists.so970List, begin, end, maxForms));
        ret.SetupSection<TIRS3115>(u"IRS3115"_s, u"IRS3115"_s,
                                   std::make_unique<TxmlFedFormList>(bed.Lists.so3115List, begin, end, maxForms));
        // Adds the supporting statements for the listed forms. These are the
        // GeneralDependencySmall documents the tests find, one for each Form 3115 description.
        Gen970SupportingXML(&ret, u"1120"_s);
        Gen3115SupportingXML(&ret, u"1120"_s);
    });
}

// Each form of the return's year is a document of its own with the lines
// the list keeps, a Form 3115's description a statement the form names (a
// Form 970 names no such statement: a description sent for it would be
// referred to by nothing); a form of an earlier year was that year's, and a
// line that says nothing is no form. Every document holds to the IRS's
// 2022 schemas.
TEST(FedXml970And3115, EachFormOfTheReturnsYearIsADocumentWithItsDescription)
{
    TBed bed;
    // A blank row says nothing, so it is not a form.
    AddRow(bed.Lists.so970List, {});
    // An election first made in 2019 belongs to that year's return and is left out here.
    AddRow(bed.Lists.so970List, {{u"Description"_s, u"LIFO for the hardware stock"_s}, {u"FirstYear"_s, u"2019"_s}});
    AddRow(bed.Lists.so970List, {{u"Description"_s, u"LIFO for the grocery stock"_s},
                                 {u"FirstYear"_s, u"2023"_s},
                                 {u"Goods"_s, u"Canned & dry groceries held for sale"_s}});
    // The adjustment -1,200 is expected to be written as 1200 with a "-" attribute; 5000 below
    // gets "+".
    AddRow(bed.Lists.so3115List, {{u"Description"_s, u"Change to the accrual method"_s},
                                  {u"DCN"_s, u"233"_s},
                                  {u"YearOfChange"_s, u"2023"_s},
                                  {u"Sec481Adj"_s, u"-1,200"_s}});
    // No DCN, so this change is filed as "Other", with its description in the indicator's
    // attribute.
    AddRow(bed.Lists.so3115List, {{u"Description"_s, u"Capitalize the dock repairs"_s},
                                  {u"YearOfChange"_s, u"2023"_s},
                                  {u"Sec481Adj"_s, u"5000"_s}});
    // The year of change 2021 falls before this return, so the row is not filed even though it has
    // a DCN.
    AddRow(bed.Lists.so3115List, {{u"DCN"_s, u"7"_s}, {u"YearOfChange"_s, u"2021"_s}});
    TFedReturn r = F970And3115_Return(bed);
    // On failure every error line is printed, one per line.
    EXPECT_FALSE(r.CheckForErrors()) << ErrorLines(r.Errors()).join(u'\n').toStdString();
    const QByteArray xml = r.GenXmlBytes();
    // Documents are in this order: the one 970, the two 3115s, then their two statements.
    EXPECT_EQ(Children(xml, u"Return"_s),
              (QStringList{u"IRS970"_s, u"IRS3115"_s, u"IRS3115"_s, u"GeneralDependencySmall"_s,
                           u"GeneralDependencySmall"_s}));
    // Only the 2023 election is written; the blank row and the 2019 row produce nothing.
    EXPECT_EQ(Children(xml, u"IRS970"_s),
              (QStringList{u"ElectsLIFOMethodForFrstTYEndDt"_s, u"LIFOMthdGoodsForFirstTYTxt"_s}));
    EXPECT_EQ(Texts(xml, u"ElectsLIFOMethodForFrstTYEndDt"_s), QStringList{u"2024-06-30"_s});
    EXPECT_EQ(Texts(xml, u"LIFOMthdGoodsForFirstTYTxt"_s), QStringList{u"Canned & dry groceries held for sale"_s});
    // This is the first Form 3115, the one with a DCN. The other one writes the Other indicator in
    // place of the DCN.
    EXPECT_EQ(Children(xml, u"IRS3115"_s),
              (QStringList{u"BusinessName"_s, u"EIN"_s, u"TaxYearBeginDt"_s, u"TaxYearEndDt"_s,
                           u"DesignatedAccountingMthdChgNum"_s, u"NetSectionAdjustmentAmt"_s}));
    EXPECT_EQ(Texts(xml, u"TaxYearBeginDt"_s), (QStringList{u"2023-07-01"_s, u"2023-07-01"_s}));
    EXPECT_EQ(Texts(xml, u"DesignatedAccountingMthdChgNum"_s), QStringList{u"233"_s});
    // The change without a DCN is "Other", described on line 1b.
    EXPECT_EQ(Texts(xml, u"MethodOfAccountingOtherInd"_s), QStringList{u"X"_s});
    EXPECT_EQ(Attributes(xml, u"MethodOfAccountingOtherInd"_s, u"methodOfAccountingOtherDesc"_s),
              QStringList{u"Capitalize the dock repairs"_s});
    // Line 26: the adjustment's size, and whether it decreases income.
    EXPECT_EQ(Texts(xml, u"NetSectionAdjustmentAmt"_s), (QStringList{u"1200"_s, u"5000"_s}));
    EXPECT_EQ(Attributes(xml, u"NetSectionAdjustmentAmt"_s, u"increaseOrDecreaseCd"_s),
              (QStringList{u"-"_s, u"+"_s}));
    // Each description a statement, which its Form 3115 names.
    EXPECT_EQ(Texts(xml, u"AttachmentInformationSmllDesc"_s),
              (QStringList{u"Change to the accrual method"_s, u"Capitalize the dock repairs"_s}));
    EXPECT_EQ(Texts(xml, u"FormLineOrInstructionRefTxt"_s), (QStringList{u"Form 3115"_s, u"Form 3115"_s}));
    // The statement IDs are compared with each form's referenceDocumentId in order, so the first
    // 3115 names the first statement.
    const QStringList statements = Attributes(xml, u"GeneralDependencySmall"_s, u"documentId"_s);
    ASSERT_EQ(statements.size(), 2);
    EXPECT_EQ(Attributes(xml, u"IRS3115"_s, u"referenceDocumentId"_s), statements);

    // Checks the XML against the IRS schemas for these forms.
    EXPECT_EQ(F970And3115SchemaErrors(xml), QStringList()) << xml.constData();
}

// What stops a form of the list from going, each named with its line and
// sent to the list: its year left out, a DCN the IRS cannot take, a change
// neither numbered nor described or described beyond line 1b's room, an
// adjustment that is no amount, more forms than the return's kind takes.
TEST(FedXml970And3115, AFormTheIrsCannotTakeIsNamedWithItsLine)
{
    // Each case adds one Form 3115 row after a valid one, with a form limit and the exact errors
    // expected.
    struct TCase {
        const char* What;
        TCells F3115;
        int MaxForms;
        QStringList Errors;
    };
    // The two 2023 forms in the last two cases differ only in the limit: 1 gives the error, 0 lets
    // both through.
    const TCase cases[] = {
        {"the year left out", {{u"Description"_s, u"Accrual"_s}, {u"DCN"_s, u"233"_s}}, 0,
         {u"Error: Form 3115 \"Accrual\": enter the year of change; the return files the forms of its own year"_s}},
        {"a DCN with a letter", {{u"Description"_s, u"Accrual"_s}, {u"DCN"_s, u"23a"_s}, {u"YearOfChange"_s, u"2023"_s}},
         0, {u"Error: Form 3115 \"Accrual\": the DCN \"23a\" must be the change's number, of up to four digits (line 1a)"_s}},
        {"neither DCN nor description", {{u"YearOfChange"_s, u"2023"_s}, {u"Sec481Adj"_s, u"10"_s}}, 0,
         {u"Error: Form 3115 line 2: enter the DCN of the change (line 1a), or describe the change (line 1b)"_s}},
        {"line 1b's room", {{u"Description"_s, QString(101, u'x')}, {u"YearOfChange"_s, u"2023"_s}}, 0,
         {u"Error: Form 3115 \""_s + QString(101, u'x') +
          u"\": without a DCN the description goes on line 1b, which takes 100 characters; shorten it or enter "
          u"the DCN"_s}},
        {"no amount", {{u"DCN"_s, u"7"_s}, {u"YearOfChange"_s, u"2023"_s}, {u"Sec481Adj"_s, u"about 5k"_s}}, 0,
         {u"Error: Form 3115 line 2: the section 481(a) adjustment \"about 5k\" is not an amount"_s}},
        {"two with a 990", {{u"DCN"_s, u"7"_s}, {u"YearOfChange"_s, u"2023"_s}}, 1,
         {u"Error: The IRS takes one Form 3115 with this return; the client's list holds 2 for 2023"_s}},
        {"two with an 1120", {{u"DCN"_s, u"7"_s}, {u"YearOfChange"_s, u"2023"_s}}, 0, {}},
    };
    for (const TCase& c : cases) {
        TBed bed;
        // A valid 2023 form first, so each case's row is the second form in the list and the form
        // count is 2.
        AddRow(bed.Lists.so3115List, {{u"Description"_s, u"Cash to accrual"_s}, {u"DCN"_s, u"233"_s},
                                      {u"YearOfChange"_s, u"2023"_s}});
        AddRow(bed.Lists.so3115List, c.F3115);
        TFedReturn r = F970And3115_Return(bed, c.MaxForms);
        // CheckForErrors returns true exactly when some error is expected.
        EXPECT_EQ(r.CheckForErrors(), !c.Errors.isEmpty()) << c.What;
        EXPECT_EQ(ErrorLines(r.Errors()), c.Errors) << c.What;
    }
}

// Sections set up without a parameter read the client's lists in the bed directly.
TEST(FedXml970And3115, WithoutATableTheClientsListsAreRead)
{
    TBed bed;
    // A description alone is enough to attach the 3115, while the empty 970 list leaves the 970
    // off.
    AddRow(bed.Lists.so3115List, {{u"Description"_s, u"Change to accrual method"_s}});
    TFedReturn r([&](TFedReturn& ret) {
        ret.SetupSection<TIRS970>(u"IRS970"_s, u"IRS970"_s);
        ret.SetupSection<TIRS3115>(u"IRS3115"_s, u"IRS3115"_s);
    });
    r.RegenList();
    EXPECT_FALSE(r.IsAttached<TIRS970>());
    EXPECT_TRUE(r.IsAttached<TIRS3115>());
}

// ---------------------------------------------------------------- Form 8868

struct T8868Case {
    // The bed whose 8868 rows the form reads; DueDateAsked gathers each due-date question the form
    // asks.
    TBed Bed;
    // Set to -1 and not read by any test here.
    int Row = -1;
    QList<std::pair<QDate, int>> DueDateAsked;
    // Picks the layout the form is written in. The bed's own ReturnYear still decides which row ID
    // is looked up.
    int Year = 2024;  // the form with the Form 5330 extension beside the exempt organization's

    // Builds a return with one 8868 section and returns its XML. The form asks for the extended
    // due date only through the callback given here.
    QByteArray Xml()
    {
        TFedReturn r([&](TFedReturn& ret) {
            ret.SetupSection<TIRS8868>(u"IRS8868"_s, u"IRS8868"_s,
                                       std::make_unique<TxmlFreeMe8868>([this](const QDate& fyEnd, int months) {
                                           // Records the fiscal-year end and month count the form
                                           // asked with. A fixed "05/15/2025" comes back, so the
                                           // written ExtensionDt shows whether this callback's
                                           // date was used.
                                           DueDateAsked.append({fyEnd, months});
                                           return u"05/15/2025"_s;
                                       }));
        });
        // Set after construction, so it overrides the year for the form's layout only.
        r.SetReturnYear(Year);
        return r.GenXmlBytes();
    }
};

TEST(FedXml8868, ChecksForTheExtensionRowAndItsType)
{
    // BooksAbroad puts "OC" in the books' state; BooksPerson marks the books as kept by a person
    // with that name.
    struct TCase {
        const char* What;
        QString ID, Type;
        QStringList Errors;
        bool BooksAbroad = false;
        QString BooksPerson = {};  // the books kept by a person of this name
    };
    const TCase cases[] = {
        {"no row", u"990T"_s, u"Form 990"_s, {u"Error: Extension record for 8868 not found"_s}},
        {"no type", u"990"_s, QString(), {u"Missing: Type of return extended (Form 8868 screen)"_s}},
        {"a type no code belongs to", u"990"_s, u"Form 990-X"_s,
         {u"Missing: Type of return extended (Form 8868 screen)"_s}},
        {"complete", u"990"_s, u"Form 990/Form 990-EZ"_s, {}},
        {"books abroad without their country", u"990"_s, u"Form 990/Form 990-EZ"_s,
         {u"Missing: Books in care of: foreign country (Form 8868 screen)"_s}, true},
        {"books kept by a person named in Chinese characters", u"990"_s, u"Form 990/Form 990-EZ"_s,
         {u"Error: Form 8868, Books are in care of, Name: \"\u674e\u5c0f\u9f8d\" cannot be e-filed as a person's "
          u"name, the IRS cannot take \"\u674e\", \"\u5c0f\" or \"\u9f8d\". The IRS takes a name of at most 35 "
          u"characters: letters A-Z, digits, hyphens, apostrophes and single blanks"_s},
         false, u"\u674e\u5c0f\u9f8d"_s},
        {"books kept by a person of a name the type takes", u"990"_s, u"Form 990/Form 990-EZ"_s, {}, false,
         u"Jose O'Brien-Smith 3"_s},
        {"books kept by a person of a name with a period and an accent", u"990"_s, u"Form 990/Form 990-EZ"_s,
         {u"Error: Form 8868, Books are in care of, Name: \"Jos\u00e9 O'Brien, Jr.\" cannot be e-filed as a "
          u"person's name, the IRS cannot take \"\u00e9\", \",\" or \".\". The IRS takes a name of at most 35 "
          u"characters: letters A-Z, digits, hyphens, apostrophes and single blanks"_s},
         false, u"Jos\u00e9 O'Brien, Jr."_s},
    };
    for (const TCase& c : cases) {
        TBed bed;
        const int row = AddRow(bed.Ext.so8868, {{u"ID"_s, c.ID}, {u"ExtType"_s, c.Type}});
        if (c.BooksAbroad)
            bed.Ext.so8868->GetSchItem(row, u"BooksState"_s)->SetText(u"OC"_s);
        if (!c.BooksPerson.isEmpty()) {
            bed.Ext.so8868->GetSchItem(row, u"BooksBus"_s)->SetText(u"Person's Name:"_s);
            bed.Ext.so8868->GetSchItem(row, u"Books"_s)->SetText(c.BooksPerson);
        }
        // No parameter, so the section finds the extension row by itself.
        TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS8868>(u"IRS8868"_s, u"IRS8868"_s); });
        EXPECT_EQ(r.CheckForErrors(), !c.Errors.isEmpty()) << c.What;
        EXPECT_EQ(ErrorLines(r.Errors()), c.Errors) << c.What;
    }
}

TEST(FedXml8868, TheRowOfTheReturnYearsIdentifierIsWritten)
{
    T8868Case t;
    // With the bed's year at 2022, the row with ID "1" is the one written. Its 990-T type gives
    // "07", where the "990" row's 990-PF would give "04".
    t.Bed.Fed.ReturnYear = 2022;  // the rows were named by program and extension then
    AddRow(t.Bed.Ext.so8868, {{u"ID"_s, u"990"_s}, {u"ExtType"_s, u"Form 990-PF"_s}});
    AddRow(t.Bed.Ext.so8868, {{u"ID"_s, u"1"_s}, {u"ExtType"_s, u"Form 990-T - Corporation"_s}});
    // Xml still writes the 2024 layout, because T8868Case.Year stays 2024.
    EXPECT_EQ(Texts(t.Xml(), u"ExtensionReturnCd"_s), QStringList{u"07"_s});
}

// The form of 2023 and before keeps the return's code inside its one group;
// the form of 2024 has the code first and the group under its new name.
TEST(FedXml8868, WritesTheGroupOfTheYearsForm)
{
    // Form holds the children of IRS8868; Group holds the children of Form's last element.
    const struct {
        int Year;
        QStringList Form, Group;
    } cases[] = {
        {2022, {u"Automatic6MonthExtensionOfTime"_s}, {u"ExtensionReturnCd"_s, u"ExtensionDt"_s}},
        {2023, {u"Automatic6MonthExtensionOfTime"_s}, {u"ExtensionReturnCd"_s, u"ExtensionDt"_s}},
        {2024, {u"ExtensionReturnCd"_s, u"EOAutomaticExtensionFileTmGrp"_s}, {u"ExtensionDt"_s}},
        {2025, {u"ExtensionReturnCd"_s, u"EOAutomaticExtensionFileTmGrp"_s}, {u"ExtensionDt"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        T8868Case t;
        t.Year = c.Year;
        AddRow(t.Bed.Ext.so8868, {{u"ID"_s, u"990"_s}, {u"ExtType"_s, u"Form 990-PF"_s}});
        const QByteArray xml = t.Xml();
        EXPECT_EQ(Children(xml, u"IRS8868"_s), c.Form);
        // The last child of IRS8868 is the group for that year, so the group's own children are
        // checked beneath it.
        EXPECT_EQ(Children(xml, c.Form.last()), c.Group);
        // In both layouts the 990-PF type gives the code "04".
        EXPECT_EQ(Texts(xml, u"ExtensionReturnCd"_s), QStringList{u"04"_s});
    }
}

TEST(FedXml8868, WritesTheExtensionOfTheRow)
{
    T8868Case t;
    // Business books with a US address, a group number, the row's own extension date, and both
    // calculated and overridden tax figures.
    AddRow(t.Bed.Ext.so8868, {{u"ID"_s, u"990"_s},
                              {u"ExtType"_s, u"Form 990-PF"_s},
                              {u"BooksBus"_s, u"Business Name:"_s},
                              {u"Books"_s, u"Reyes & Sons CPAs"_s},
                              {u"BooksAddress"_s, u"40 Main St."_s},
                              {u"BooksCity"_s, u"Dover"_s},
                              {u"BooksState"_s, u"DE"_s},
                              {u"BooksZip"_s, u"19901"_s},
                              {u"TelNo"_s, u"302-555-0100"_s},
                              {u"FaxNo"_s, u"302-555-0101"_s},
                              {u"GroupNum"_s, u" 234"_s},
                              {u"ExtDate"_s, u"05/15/25"_s},
                              {u"FinalRet"_s, u"Y"_s},
                              {u"TentTaxClc"_s, u"5,000"_s},
                              {u"TentTaxOvr"_s, u"4,800"_s},
                              {u"PriorOverpayClc"_s, u"300"_s},
                              {u"EstTax"_s, u"1,200"_s},
                              {u"CreditsOvr"_s, u"0"_s},
                              {u"BalDueClc"_s, u"3,300"_s}});
    const QByteArray xml = t.Xml();
    EXPECT_EQ(Children(xml, u"IRS8868"_s),
              (QStringList{u"ExtensionReturnCd"_s, u"EOAutomaticExtensionFileTmGrp"_s}));
    EXPECT_EQ(Texts(xml, u"ExtensionReturnCd"_s), QStringList{u"04"_s});
    // A group number with no named members gives WholeGroupInd. The indicators for no US office,
    // initial return and accounting period are left out because they are not set.
    EXPECT_EQ(Children(xml, u"EOAutomaticExtensionFileTmGrp"_s),
              (QStringList{u"BooksInCareOfDetail"_s, u"GroupExemptionNum"_s, u"WholeGroupInd"_s, u"ExtensionDt"_s,
                           u"FinalReturnInd"_s, u"TentativeTaxAmt"_s, u"EstTaxPymtAndRfdblCreditAmt"_s,
                           u"BalanceDueAmt"_s}));
    EXPECT_EQ(Children(xml, u"BooksInCareOfDetail"_s),
              (QStringList{u"BusinessName"_s, u"USAddress"_s, u"PhoneNum"_s, u"FaxNum"_s}));
    EXPECT_EQ(Texts(xml, u"BusinessNameLine1Txt"_s), QStringList{u"Reyes & Sons CPAs"_s});
    // Punctuation is dropped and only the ten digits of the phone number are written.
    EXPECT_EQ(Texts(xml, u"PhoneNum"_s), QStringList{u"3025550100"_s});
    // " 234" is trimmed and padded to four digits, giving "0234".
    EXPECT_EQ(Texts(xml, u"GroupExemptionNum"_s), QStringList{u"0234"_s}) << "four digits, leading zero kept";
    EXPECT_EQ(Texts(xml, u"WholeGroupInd"_s), QStringList{u"X"_s});
    // "05/15/25" is read as 2025-05-15, and the callback is never asked.
    EXPECT_EQ(Texts(xml, u"ExtensionDt"_s), QStringList{u"2025-05-15"_s});
    EXPECT_TRUE(t.DueDateAsked.isEmpty()) << "the row's own date is used";
    // The preparer's override wins over the calculated figure; line 3b adds
    // the prior overpayment, the estimated tax and the credits.
    EXPECT_EQ(Texts(xml, u"TentativeTaxAmt"_s), QStringList{u"4800"_s});
    EXPECT_EQ(Texts(xml, u"EstTaxPymtAndRfdblCreditAmt"_s), QStringList{u"1500"_s});
    // The calculated balance, 3,300, is written as 3300.
    EXPECT_EQ(Texts(xml, u"BalanceDueAmt"_s), QStringList{u"3300"_s});
}

TEST(FedXml8868, APersonKeepsTheBooksAndTheDueDateIsTheReturnsExtended)
{
    T8868Case t;
    // A person's name, no US office, an initial return and a changed accounting period, with no
    // extension date of its own.
    AddRow(t.Bed.Ext.so8868, {{u"ID"_s, u"990"_s},
                              {u"ExtType"_s, u"Form 990/Form 990-EZ"_s},
                              {u"BooksBus"_s, u"Person's Name:"_s},
                              {u"Books"_s, u"Dana Reyes"_s},
                              {u"NoUSAoffice"_s, u"Y"_s},
                              {u"InitialRet"_s, u"Y"_s},
                              {u"AcctPer"_s, u"Y"_s}});
    const QByteArray xml = t.Xml();
    // The 990/990-EZ type gives the code "01".
    EXPECT_EQ(Texts(xml, u"ExtensionReturnCd"_s), QStringList{u"01"_s});
    EXPECT_EQ(Texts(xml, u"PersonNm"_s), QStringList{u"Dana Reyes"_s});
    EXPECT_EQ(Children(xml, u"EOAutomaticExtensionFileTmGrp"_s),
              (QStringList{u"BooksInCareOfDetail"_s, u"OrgHasNoOfficeInUSInd"_s, u"ExtensionDt"_s,
                           u"InitialReturnInd"_s, u"AccountingPeriodChangeInd"_s}));
    ASSERT_EQ(t.DueDateAsked.size(), 1);
    // With no date in the row, the form asks once, for six months past the fiscal year's end on
    // 2024-06-30. The answer becomes ExtensionDt.
    EXPECT_EQ(t.DueDateAsked[0], (std::pair{QDate(2024, 6, 30), 6}));
    EXPECT_EQ(Texts(xml, u"ExtensionDt"_s), QStringList{u"2025-05-15"_s});
}

TEST(FedXml8868, BooksKeptAbroadAndTheMembersOfPartOfAGroupAreWritten)
{
    T8868Case t;
    // Books kept abroad by a business, under group number 1234.
    const int row = AddRow(t.Bed.Ext.so8868, {{u"ID"_s, u"990"_s},
                                              {u"ExtType"_s, u"Form 990/Form 990-EZ"_s},
                                              {u"BooksBus"_s, u"Business Name:"_s},
                                              {u"Books"_s, u"Reyes & Sons CPAs"_s},
                                              {u"BooksAddress"_s, u"1 King St W"_s},
                                              {u"BooksCity"_s, u"Toronto"_s},
                                              {u"BooksState"_s, u"OC"_s},
                                              {u"BooksProvince"_s, u"Ontario"_s},
                                              {u"BooksCountry"_s, u"CA"_s},
                                              {u"BooksForZip"_s, u"M5H 1A1"_s},
                                              {u"GroupNum"_s, u"1234"_s}});
    // Each extension row has its own member schedule, reached through the row's index.
    TCalcSchedule* members = t.Bed.Ext.GroupMembers(row);
    ASSERT_NE(members, nullptr);
    // A member without a name does not count, so the extension still covers the whole group.
    AddRow(members, {{u"FEIN"_s, u"11-1111111"_s}});  // no name: no member
    EXPECT_EQ(Texts(t.Xml(), u"WholeGroupInd"_s), QStringList{u"X"_s}) << "no member named: the whole group";
    // Two named members make this an extension for part of the group, so PartialGroupInd replaces
    // WholeGroupInd.
    AddRow(members, {{u"Name"_s, u"Riverside Pantry East"_s}, {u"FEIN"_s, u"98-7654321"_s}});
    AddRow(members, {{u"Name"_s, u"Riverside Pantry West"_s}, {u"FEIN"_s, u"98-7654322"_s}});

    const QByteArray xml = t.Xml();
    // The "OC" state makes the books' address foreign, so ForeignAddress replaces USAddress and no
    // phone or fax is written.
    EXPECT_EQ(Children(xml, u"BooksInCareOfDetail"_s), (QStringList{u"BusinessName"_s, u"ForeignAddress"_s}));
    EXPECT_EQ(Texts(xml, u"CityNm"_s), QStringList{u"Toronto"_s});
    EXPECT_EQ(Texts(xml, u"ProvinceOrStateNm"_s), QStringList{u"Ontario"_s});
    EXPECT_EQ(Texts(xml, u"CountryCd"_s), QStringList{u"CA"_s});
    EXPECT_EQ(Texts(xml, u"ForeignPostalCd"_s), QStringList{u"M5H 1A1"_s});
    EXPECT_EQ(Texts(xml, u"PartialGroupInd"_s), QStringList{u"X"_s});
    EXPECT_EQ(Texts(xml, u"WholeGroupInd"_s), QStringList());

    // The members go in the extension's affiliate listing.
    TFedReturn listing([](TFedReturn& ret) {
        ret.SetupSection<TxmAffiliateListing>(u"AffiliateListing"_s, u"AffiliateListing"_s,
                                              std::make_unique<TxmlFreeMe>(u"990"_s));
    });
    const QByteArray listed = listing.GenXmlBytes();
    EXPECT_EQ(Texts(listed, u"BusinessNameLine1Txt"_s),
              (QStringList{u"Riverside Pantry East"_s, u"Riverside Pantry West"_s}));
    EXPECT_EQ(Texts(listed, u"EIN"_s), (QStringList{u"987654321"_s, u"987654322"_s}));
}

TEST(FedXml8868, AFigureThatIsNoAmountIsHandedOnNotTurnedIntoZero)
{
    T8868Case t;
    // The estimated tax override is text rather than an amount, and the balance due is written in
    // parentheses.
    AddRow(t.Bed.Ext.so8868, {{u"ID"_s, u"990"_s},
                              {u"ExtType"_s, u"Form 990-PF"_s},
                              {u"PriorOverpay"_s, u"300"_s},
                              {u"EstTaxOvr"_s, u"see stmt"_s},
                              {u"BalDue"_s, u"(40)"_s}});
    const QByteArray xml = t.Xml();
    // Text that is not an amount is written as it stands rather than becoming 0, and the prior
    // overpayment is not added to it.
    EXPECT_EQ(Texts(xml, u"EstTaxPymtAndRfdblCreditAmt"_s), QStringList{u"see stmt"_s});
    // A balance in parentheses is read as negative: "(40)" becomes -40.
    EXPECT_EQ(Texts(xml, u"BalanceDueAmt"_s), QStringList{u"-40"_s});
    // No tentative tax figure, so its element is left out rather than written as 0.
    EXPECT_TRUE(Texts(xml, u"TentativeTaxAmt"_s).isEmpty());
}

// ------------------------------------------------------------------ payment

struct TPaymentBed {
    // By default this gives a complete payment: direct debit "Y", 1,250 due on the 990 extension
    // row, a debit date three days from today, and a requested date thirty days from today as the
    // fallback.
    TPaymentBed(const QString& balanceDue = u"1,250"_s, const QString& directDebit = u"Y"_s)
    {
        const int row = AddRow(Bed.Ext.so8868, {{u"ID"_s, u"990"_s}, {u"BalDue"_s, balanceDue}});
        // The bank record is tied to this row's BalDue cell, so the balance due passed in is the
        // amount the payment reads.
        Bank = std::make_unique<TBankInformation>(u"Extension"_s, u"990"_s,
                                                  Bed.Ext.so8868->GetSchItem(row, u"BalDue"));
        Bank->SetCanSettleOnSameDay(true);
        Bank->SetRequestedPaymentDate(QDate::currentDate().addDays(30));
        DmCommon->ceBankDirectDebit->SetText(directDebit);
        DmCommon->ceBankRTN->SetText(u"011000015"_s);
        DmCommon->ceBankAcctNo->SetText(u"AB-1234567"_s);
        DmCommon->ceBankAcctType->SetText(u"1"_s);
        // DateIntoMDY formats the date as the dialog field holds it, which the payment date test
        // then expects back as yyyy-MM-dd.
        DmCommon->ceBankDebitDate->SetText(DateIntoMDY(QDate::currentDate().addDays(3), true));
        // Cleared so that only the owed amount can decide PaymentAmt.
        DmCommon->ceBankDebitAmount->SetText(QString());
        DmCommon->ceBankPhone->SetText(u"302-555-0147"_s);
    }
    // The body runs before Bank and Bed are destroyed, so DmCommon is still there to blank. This
    // leaves the next case's bank fields empty.
    ~TPaymentBed()
    {
        for (TCalcElement* e : {DmCommon->ceBankRTN, DmCommon->ceBankAcctNo, DmCommon->ceBankAcctType,
                                DmCommon->ceBankDirectDebit, DmCommon->ceBankDebitDate, DmCommon->ceBankDebitAmount,
                                DmCommon->ceBankPhone})
            e->SetText(QString());
    }
    // No parameter, so the payment section reads the extension row and the bank fields on
    // DmCommon.
    TFedReturn Return()
    {
        return TFedReturn([](TFedReturn& ret) { ret.SetupSection<TIRSPayment>(u"IRSPayment"_s, u"IRSPayment"_s); });
    }
    TBed Bed;
    std::unique_ptr<TBankInformation> Bank;
};

TEST(FedXmlPayment, NeededForAWithdrawalOfAnAmountDue)
{
    // Each case gives the balance due, the direct-debit answer, and whether the payment is
    // expected on the list.
    const std::tuple<const char*, QString, QString, bool> cases[] = {
        {"withdrawal, amount due", u"1,250"_s, u"Y"_s, true},
        {"no withdrawal", u"1,250"_s, u"N"_s, false},
        {"not answered", u"1,250"_s, QString(), false},
        {"nothing due", u"0"_s, u"Y"_s, false},
        {"an overpayment", u"-40"_s, u"Y"_s, false},
    };
    for (const auto& [what, due, debit, needed] : cases) {
        TPaymentBed bed(due, debit);
        TFedReturn r = bed.Return();
        r.RegenList();
        EXPECT_EQ(r.IsAttached<TIRSPayment>(), needed) << what;
    }
    // No payment record at all.
    TBed bed;
    TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRSPayment>(u"IRSPayment"_s, u"IRSPayment"_s); });
    r.RegenList();
    EXPECT_FALSE(r.IsAttached<TIRSPayment>());
}

TEST(FedXmlPayment, RoutingNumbersMustHoldTheirCheckDigit)
{
    // Each routing number is 9 digits, weighted 3, 7, 1 in turn, and the sum must be a multiple of
    // 10. For 021000021: 3(0+0+0) + 7(2+0+2) + (1+0+1) = 30.
    const std::pair<QString, bool> cases[] = {
        {u"011000015"_s, true},   // 3(0+0+0) + 7(1+0+1) + (1+0+5) = 20
        {u"021000021"_s, true},
        {u"322271627"_s, true},
        {u"011000016"_s, false},  // the check digit off by one
        {u"021000012"_s, false},  // two digits swapped
        {u"131000015"_s, false},  // the check digit holds, but no bank district begins with 13
        {u"000000000"_s, false},
        {u"01100001"_s, false},   // eight digits
        {u"0110000155"_s, false},
        {u"01100001X"_s, false},
    };
    for (const auto& [rtn, valid] : cases) {
        TPaymentBed bed;
        // Replaces the valid routing number the bed set, so that number is the only error the
        // return can have.
        DmCommon->ceBankRTN->SetText(rtn);
        TFedReturn r = bed.Return();
        r.CheckForErrors();
        const QStringList errors = ErrorLines(r.Errors());
        EXPECT_EQ(errors.isEmpty(), valid) << rtn.toStdString() << ": " << errors.join(u'|').toStdString();
        if (!valid) {
            ASSERT_EQ(errors.size(), 1) << rtn.toStdString();
            // Only the start and the end of the message are pinned, since the text between them
            // can differ from case to case.
            EXPECT_TRUE(errors[0].startsWith(u"Error: Routing number "_s + rtn + u" is not a bank routing number"_s))
                << errors[0].toStdString();
            EXPECT_TRUE(errors[0].endsWith(u"on the Electronic payment dialog"_s)) << errors[0].toStdString();
        }
    }
}

TEST(FedXmlPayment, AnIncompleteAccountStopsTheReturn)
{
    struct TCase {
        const char* What;
        // A pointer to a member of TDmCommon, so each case can blank or change one bank field on
        // the global module.
        TCalcElement* TDmCommon::*Element;
        QString Text;
        QString Error;
    };
    const TCase cases[] = {
        {"routing number", &TDmCommon::ceBankRTN, u" "_s, u"Missing: Routing number (Electronic payment dialog)"_s},
        {"account number", &TDmCommon::ceBankAcctNo, QString(),
         u"Missing: Bank account number (Electronic payment dialog)"_s},
        {"account type", &TDmCommon::ceBankAcctType, QString(),
         u"Missing: Account type (checking or savings) (Electronic payment dialog)"_s},
        {"account type not offered", &TDmCommon::ceBankAcctType, u"3"_s,
         u"Missing: Account type (checking or savings) (Electronic payment dialog)"_s},
        {"phone", &TDmCommon::ceBankPhone, u"(   )    -    "_s,
         u"Missing: Daytime phone number (Electronic payment dialog)"_s},
        {"short phone", &TDmCommon::ceBankPhone, u"555-0147"_s,
         u"Error: Daytime phone number must have 10 digits on the Electronic payment dialog"_s},
        {"account number too long", &TDmCommon::ceBankAcctNo, u"123456789012345678"_s,
         u"Error: Bank account number 123456789012345678 must be up to 17 letters, digits and hyphens on the "
         u"Electronic payment dialog"_s},
    };
    for (const TCase& c : cases) {
        TPaymentBed bed;
        (DmCommon->*c.Element)->SetText(c.Text);
        TFedReturn r = bed.Return();
        EXPECT_TRUE(r.CheckForErrors()) << c.What;
        EXPECT_TRUE(r.IsAttached<TIRSPayment>()) << c.What << ": an incomplete payment is reported, not left out";
        EXPECT_EQ(ErrorLines(r.Errors()), QStringList{c.Error}) << c.What;
    }
}

// A balance above what the record takes stops the return: the IRS would
// refuse the withdrawal, and a part of it would leave the rest unpaid.
TEST(FedXmlPayment, AnAmountAboveTheLargestPaymentStopsTheReturn)
{
    const std::pair<QString, bool> cases[] = {{u"999,999"_s, false}, {u"1,000,000"_s, true}};
    for (const auto& [due, refused] : cases) {
        TPaymentBed bed(due);
        // The largest payment is given in cents: 99,999,999 cents is the $999,999.99 in the
        // message. 999,999 is under it, and 1,000,000 is over it.
        bed.Bank->SetLargestPayment(99999999);
        TFedReturn r = bed.Return();
        EXPECT_EQ(r.CheckForErrors(), refused) << due.toStdString();
        // Checks only the part of the message that names the amount and the limit.
        EXPECT_EQ(ErrorLines(r.Errors()).join(u'|').contains(u"Payment amount: $1,000,000 is more than the $999,999.99"_s),
                  refused)
            << ErrorLines(r.Errors()).join(u'|').toStdString();
    }
}

TEST(FedXmlPayment, ThePaymentDateIsTheOneAskedForElseTheDueDate)
{
    {
        // The debit date on the dialog, three days from today, is written ahead of the bank
        // record's requested date.
        TPaymentBed bed;
        TFedReturn r = bed.Return();
        EXPECT_FALSE(r.CheckForErrors()) << ErrorLines(r.Errors()).join(u'|').toStdString();
        EXPECT_EQ(Texts(r.GenXmlBytes(), u"RequestedPaymentDt"_s),
                  QStringList{QDate::currentDate().addDays(3).toString(u"yyyy-MM-dd"_s)});
    }
    {
        TPaymentBed bed;
        // With the dialog date empty, the requested date on the bank record, thirty days from
        // today, is used.
        DmCommon->ceBankDebitDate->SetText(QString());
        TFedReturn r = bed.Return();
        EXPECT_FALSE(r.CheckForErrors()) << ErrorLines(r.Errors()).join(u'|').toStdString();
        EXPECT_EQ(Texts(r.GenXmlBytes(), u"RequestedPaymentDt"_s),
                  QStringList{QDate::currentDate().addDays(30).toString(u"yyyy-MM-dd"_s)});
    }
    {
        TPaymentBed bed;
        DmCommon->ceBankDebitDate->SetText(QString());
        // With both dates empty, the payment date is reported as missing.
        bed.Bank->SetRequestedPaymentDate(QDate());
        TFedReturn r = bed.Return();
        EXPECT_TRUE(r.CheckForErrors());
        EXPECT_EQ(ErrorLines(r.Errors()),
                  QStringList{u"Missing: Requested payment date (Electronic payment dialog)"_s});
    }
    {
        TPaymentBed bed;
        // A date two days ago gives exactly one fatal error, so the check is only on the start of
        // that error.
        DmCommon->ceBankDebitDate->SetText(DateIntoMDY(QDate::currentDate().addDays(-2), true));
        TFedReturn r = bed.Return();
        EXPECT_TRUE(r.CheckForErrors()) << "a date that has passed";
        ASSERT_EQ(r.Errors().Count(TErrorKind::Fatal), 1);
        EXPECT_TRUE(ErrorLines(r.Errors())[0].startsWith(u"Error: Requested payment date: "_s));
    }
}

TEST(FedXmlPayment, WritesTheWithdrawalInSchemaOrder)
{
    // "$1,250.40" is expected as PaymentAmt 1250, so the dollar sign, the comma and the cents are
    // dropped.
    TPaymentBed bed(u"$1,250.40"_s);
    // The dialog's amount is not written; the amount comes from the balance on the extension row.
    DmCommon->ceBankDebitAmount->SetText(u"99"_s);  // stale: what is owed now is written
    TFedReturn r = bed.Return();
    const QByteArray xml = r.GenXmlBytes();
    // The schema's element order: the account first, then the amount, the date and the phone.
    EXPECT_EQ(Children(xml, u"IRSPayment"_s),
              (QStringList{u"RoutingTransitNum"_s, u"BankAccountNum"_s, u"BankAccountTypeCd"_s, u"PaymentAmt"_s,
                           u"RequestedPaymentDt"_s, u"TaxpayerDaytimePhoneNum"_s}));
    EXPECT_EQ(Texts(xml, u"RoutingTransitNum"_s), QStringList{u"011000015"_s});
    EXPECT_EQ(Texts(xml, u"BankAccountNum"_s), QStringList{u"AB-1234567"_s});
    EXPECT_EQ(Texts(xml, u"BankAccountTypeCd"_s), QStringList{u"1"_s});
    EXPECT_EQ(Texts(xml, u"PaymentAmt"_s), QStringList{u"1250"_s});
    // "302-555-0147" is written as its ten digits alone.
    EXPECT_EQ(Texts(xml, u"TaxpayerDaytimePhoneNum"_s), QStringList{u"3025550147"_s});
}

}  // namespace
