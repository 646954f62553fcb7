// Form 3800 of return years 2023 on: each figure of the credit module on
// its own line, under the names the IRS's 2023 display of the form reads.

#include "host/fedforms/efile/FedXmlForms.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedReturn_fixture.h"
#include "host/fedforms/efile/SideFormPaths_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray X3800T_Xml(int year = 2023)
{
    TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS3800>(u"IRS3800"_s, u"IRS3800"_s); });
    r.SetReturnYear(year);
    return r.GenXmlBytes();
}

bool X3800T_Listed()
{
    bool listed = false;
    TFedReturn r([&](TFedReturn& ret) { listed = ret.SetupSection<TIRS3800>(u"IRS3800"_s, u"IRS3800"_s) != nullptr; });
    r.RegenList();
    return listed;
}

// What the 2023 stylesheet of the form reads: its absolute paths, and every
// name it reads anywhere. The paths stop at the Part III groups, whose
// lines it reads from inside each group, so a name inside a group is known
// when the group is a path and the name one the stylesheet reads.
QStringList X3800T_UnknownPaths(const QByteArray& xml, int year = 2023)
{
    QSet<QString> paths, names;
    const auto read = [](const QString& file, const QString& prefix, int column, QSet<QString>& into) {
        QFile f(IrsSchemasDir() + u"/../element-names/"_s + file);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QTextStream in(&f);
        while (!in.atEnd())
            if (const QString line = in.readLine(); line.startsWith(prefix))
                into.insert(line.section(u',', column, column));
        return true;
    };
    const QString prefix = QString::number(year) + u",IRS3800.xsl,"_s;
    if (!read(u"mef-stylesheet-paths-TY2023-2025.csv"_s, prefix, 3, paths) ||
        !read(u"mef-stylesheet-vocab-TY2023-2025.csv"_s, prefix, 2, names))
        return {u"no stylesheet names under "_s + IrsSchemasDir()};
    QStringList unknown;
    for (const QString& leaf : XmlLeavesOf(xml, u"IRS3800"_s)) {
        const QStringList path = leaf.section(u'=', 0, 0).split(u'/');
        const bool known = path.size() == 1 ? paths.contains(u"/IRS3800/"_s + path[0])
                           : path.size() == 2 ? paths.contains(u"/IRS3800/"_s + path[0]) && names.contains(path[1])
                                              : false;
        if (!known)
            unknown << path.join(u'/');
    }
    return unknown;
}

// The form against the IRS types: each leaf by the type its name ends in,
// the groups holding any of them.
QStringList X3800T_TypeErrors(const QByteArray& xml)
{
    if (IrsSchemaFolder().isEmpty())
        return {};
    const QString text = QString::fromUtf8(xml);
    const qsizetype start = text.indexOf(u"<IRS3800 "_s);
    const qsizetype end = text.indexOf(u"</IRS3800>"_s);
    if (start < 0 || end < 0)
        return {u"no IRS3800"_s};
    QString document = text.mid(start, end - start + 10);
    document.insert(8, u" xmlns=\"http://www.irs.gov/efile\""_s);
    QSet<QString> groups{u"IRS3800"_s}, leaves;
    for (const QString& leaf : XmlLeavesOf(xml, u"IRS3800"_s)) {
        QStringList path = leaf.section(u'=', 0, 0).split(u'/');
        leaves.insert(path.takeLast());
        for (const QString& group : path)
            groups.insert(group);
    }
    QString xsd = uR"(<xsd:schema xmlns="http://www.irs.gov/efile" xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
                  uR"(targetNamespace="http://www.irs.gov/efile" elementFormDefault="qualified">)"
                  uR"(<xsd:include schemaLocation="../Common/efileTypes.xsd"/>)"_s;
    for (const QString& group : groups)
        xsd += u"<xsd:element name=\"%1\"><xsd:complexType><xsd:sequence><xsd:any namespace=\"##targetNamespace\" "
               u"maxOccurs=\"unbounded\"/></xsd:sequence><xsd:anyAttribute processContents=\"lax\"/>"
               u"</xsd:complexType></xsd:element>"_s.arg(group);
    QStringList errors;
    for (const QString& leaf : leaves) {
        if (!leaf.endsWith(u"Amt"_s))
            errors << leaf + u": no IRS type known for the name"_s;
        xsd += u"<xsd:element name=\"%1\" type=\"USAmountType\"/>"_s.arg(leaf);
    }
    xsd += u"</xsd:schema>"_s;
    return errors + XsdErrors(document.toUtf8(), WriteTestSchema(u"Test/FedIRS3800.xsd"_s, xsd.toUtf8()));
}

}  // namespace

// Every figure the module holds goes to the line of the form it is, in the
// form's order, each a name the IRS reads and a valid amount.
TEST(FedXml3800, EachFigureOnItsLineUnderTheNamesTheIRSReads)
{
    TDm3800 c;
    struct TCase {
        TCalcElement* Figure;  // none: the line before's figure again
        const char16_t* Value;
        const char16_t* Leaf;  // none: the figure has no line on the form
    };
    // In the order the lines come on the form.
    const TCase cases[] = {
        {c.ce3800Carryforward, u"2600", u"CYGeneralBusCrCarryforwardAmt"},
        {c.ce3800Available, u"18050", u"CYCreditsNotAllwAgainstTMTAmt"},
        {c.ce3800RegTax, u"42000", u"RegularTaxBeforeCreditsAmt"},
        {c.ce3800AltMin, u"300", u"AlternativeMinimumTaxAmt"},
        {c.ce3800ForTaxCred, u"1500", u"ForeignTaxCreditAmt"},
        {c.ce3800NonBusCredits, u"250", u"CertainAllowableCreditsAmt"},
        {c.ce3800TentMinTax, u"0", u"TentativeMinimumTaxAmt"},
        {c.ce3800Limit, u"36112", u"AdjustedNetIncomeTaxAmt"},
        {c.ce3800Allowed, u"18050", u"CurrentYearCreditAllowedAmt"},
        {c.ce3800ResearchCredit, u"3300", u"Form6765CYCreditsGrp/GeneralBusCrFromNnPssvActyAmt"},
        {nullptr, u"3300", u"Form6765CYCreditsGrp/TotalGeneralBusCreditsAmt"},
        {c.ce8881Credit, u"500", u"Form8881PartICYCreditsGrp/GeneralBusCrFromNnPssvActyAmt"},
        {nullptr, u"500", u"Form8881PartICYCreditsGrp/TotalGeneralBusCreditsAmt"},
        {c.ce8882Credit, u"-150", u"Form8882CYCreditsGrp/GeneralBusCrFromNnPssvActyAmt"},
        {nullptr, u"-150", u"Form8882CYCreditsGrp/TotalGeneralBusCreditsAmt"},
        {c.ce3800OtherCredits, u"800", u"GenBusCYOtherCreditsGrp/GeneralBusCrFromNnPssvActyAmt"},
        {nullptr, u"800", u"GenBusCYOtherCreditsGrp/TotalGeneralBusCreditsAmt"},
        {c.ce8844Credit, u"1000", u"Form8844CYCreditsGrp/GeneralBusCrFromNnPssvActyAmt"},
        {nullptr, u"1000", u"Form8844CYCreditsGrp/TotalGeneralBusCreditsAmt"},
        {c.ce3800ElectivePay, u"900", u"TotGenBusCYCreditAmtGrp/NetElectivePymtElectionAmt"},
        {c.ce5884ACredit, u"650", u"Frm5884ACYCfwdAllwCrGrp/CYGeneralBusCrCarryforwardAmt"},
        // Form 8845's credit ended before the years of this form.
        {c.ce8845Credit, u"450", nullptr},
        // The investment credit, kept as one total, fits none of the lines
        // the form splits it over by the part of Form 3468.
        {c.ce3800InvestCredit, u"4200", nullptr},
        // The entries behind the calculated credits, in their place.
        {c.ce8844CreditEntered, u"1111", nullptr},
        {c.ce8845CreditEntered, u"2222", nullptr},
        {c.ce5884ACreditEntered, u"3333", nullptr},
        {c.ce8881CreditEntered, u"4444", nullptr},
        {c.ce8882CreditEntered, u"5555", nullptr},
        {c.ce3800ElectivePayEntered, u"6666", nullptr},
        // The return's own credit forms go out on their own: their sum is
        // no line of this form.
        {c.ce3800ReturnCredits, u"7777", nullptr},
    };
    QStringList expected;
    for (const TCase& line : cases) {
        if (line.Figure)
            line.Figure->SetText(QString::fromUtf16(line.Value));
        if (line.Leaf)
            expected << QString::fromUtf16(line.Leaf) + u'=' + QString::fromUtf16(line.Value);
    }
    const QByteArray xml = X3800T_Xml();
    EXPECT_EQ(XmlLeavesOf(xml, u"IRS3800"_s), expected);
    EXPECT_EQ(X3800T_UnknownPaths(xml), QStringList());
    EXPECT_EQ(X3800T_TypeErrors(xml), QStringList());
}

// A Part III line goes out only for a credit: no empty group, and the
// elective payment the preparer entered when none is calculated.
TEST(FedXml3800, OnlyTheCreditsHeldGoOut)
{
    TDm3800 c;
    c.ce3800ResearchCredit->SetText(u"3300"_s);
    c.ce3800ElectivePayEntered->SetText(u"900"_s);
    const QByteArray xml = X3800T_Xml();
    EXPECT_EQ(XmlLeavesOf(xml, u"IRS3800"_s),
              (QStringList{u"Form6765CYCreditsGrp/GeneralBusCrFromNnPssvActyAmt=3300"_s,
                           u"Form6765CYCreditsGrp/TotalGeneralBusCreditsAmt=3300"_s,
                           u"TotGenBusCYCreditAmtGrp/NetElectivePymtElectionAmt=900"_s}));
    EXPECT_FALSE(xml.contains("Form8844CYCreditsGrp")) << xml.constData();
}

// The form goes out for a figure of the module's own, never for what the
// return hands it or a credit it only passes on from its form.
TEST(FedXml3800, TheFormGoesOutForItsOwnFiguresOnly)
{
    TDm3800 c;
    struct TCase {
        TCalcElement* Figure;
        bool Own;
    };
    const TCase cases[] = {
        {c.ce3800Carryforward, true},     {c.ce3800OtherCredits, true},   {c.ce3800TentMinTax, true},
        {c.ce3800Allowed, true},          {c.ce3800ElectivePay, true},    {c.ce3800ElectivePayEntered, true},
        {c.ce3800RegTax, false},          {c.ce3800AltMin, false},        {c.ce3800ForTaxCred, false},
        {c.ce3800NonBusCredits, false},   {c.ce3800Available, false},     {c.ce3800Limit, false},
        {c.ce3800InvestCredit, false},    {c.ce3800ResearchCredit, false}, {c.ce8844Credit, false},
        {c.ce8845Credit, false},          {c.ce5884ACredit, false},       {c.ce8881Credit, false},
        {c.ce8882Credit, false},
    };
    for (const TCase& line : cases) {
        line.Figure->SetText(u"1200"_s);
        EXPECT_EQ(X3800T_Listed(), line.Own) << line.Figure->CalcPath().toStdString();
        line.Figure->SetText(QString());
    }
}

// The line detail rows go out one by one, each in the group of its line of
// Part III under the names of the return's year, after the module's own
// credit of that line: the registration number and the pass-through
// entity's EIN (a transferee's, by the credit transferred in, as the
// transfer's), columns (e), (f), (g) = (e) + (f) and (h). A row naming no
// line of Part III is left out (the return's checks name it).
TEST(FedXml3800, EachLineDetailRowGoesOutOnItsLineUnderTheYearsNames)
{
    TDm3800 c;
    c.ce3800OtherCredits->SetText(u"800"_s);
    const std::vector<std::vector<std::pair<const char16_t*, const char16_t*>>> rows = {
        {{u"Line", u"1zz"}, {u"RegNum", u"ABC123"}, {u"EIN", u"12-3456789"}, {u"Credit", u"700"}},
        {{u"Line", u"1q"}, {u"RegNum", u"EPE2024A1"}, {u"EIN", u"98-7654321"}, {u"Credit", u"400"},
         {u"GrossEPE", u"400"}},
        {{u"Line", u"4f"}, {u"RegNum", u"TRN9"}, {u"EIN", u"11-2233445"}, {u"Transfer", u"300"}},
        {{u"Line", u"9x"}, {u"Credit", u"50"}},
    };
    for (const auto& row : rows) {
        const int n = c.so3800Lines->AddRow();
        for (const auto& [column, text] : row)
            c.so3800Lines->GetSchItem(n, QStringView(column))->SetText(QString::fromUtf16(text));
    }
    const QStringList others = {u"GenBusCYOtherCreditsGrp/GeneralBusCrFromNnPssvActyAmt=800"_s,
                                u"GenBusCYOtherCreditsGrp/TotalGeneralBusCreditsAmt=800"_s,
                                u"GenBusCYOtherCreditsGrp/ElectivePaymentRegistrationNum=ABC123"_s,
                                u"GenBusCYOtherCreditsGrp/PassThroughEntityEIN=123456789"_s,
                                u"GenBusCYOtherCreditsGrp/GeneralBusCrFromNnPssvActyAmt=700"_s,
                                u"GenBusCYOtherCreditsGrp/TotalGeneralBusCreditsAmt=700"_s,
                                u"Form8846CYCreditsGrp/TransferRegistrationNum=TRN9"_s,
                                u"Form8846CYCreditsGrp/TransferCreditEntityEIN=112233445"_s,
                                u"Form8846CYCreditsGrp/CreditTransferElectionAmt=300"_s,
                                u"Form8846CYCreditsGrp/TotalGeneralBusCreditsAmt=300"_s};
    // Line 1q is Form 7218's from 2024; the form of 2023 reserves it.
    for (const auto& [year, line1q] : {std::pair{2023, QString()}, std::pair{2024, u"Form7218PartIICYCreditsGrp"_s},
                                       std::pair{2025, u"Form7218PartIICYCreditsGrp"_s}}) {
        SCOPED_TRACE(year);
        const QByteArray xml = X3800T_Xml(year);
        QStringList expected;
        if (!line1q.isEmpty())
            expected << line1q + u"/ElectivePaymentRegistrationNum=EPE2024A1"_s
                     << line1q + u"/PassThroughEntityEIN=987654321"_s
                     << line1q + u"/GeneralBusCrFromNnPssvActyAmt=400"_s
                     << line1q + u"/TotalGeneralBusCreditsAmt=400"_s
                     << line1q + u"/GrossElectivePymtElectionAmt=400"_s;
        EXPECT_EQ(XmlLeavesOf(xml, u"IRS3800"_s), expected + others);
        EXPECT_EQ(X3800T_UnknownPaths(xml, year), QStringList());
    }
}

// A line the year's form reserves (every column shaded) is read by the IRS
// nowhere: a row naming it would be a credit counted on Form 3800 that its
// lines do not show. The row is named and kept, its credit left out of the
// form's figures and its file.
TEST(FedXml3800, ARowOnALineTheYearsFormReservesIsNamedAndCountsNowhere)
{
    struct TCase {
        int Year;
        const char16_t* Line;
    };
    TestApplication();
    CreateFederalForms();
    for (const TCase& t : {TCase{2023, u"1q"}, TCase{2023, u"1gg"}, TCase{2023, u"1z"}, TCase{2024, u"1r"},
                           TCase{2024, u"1z"}, TCase{2025, u"1r"}}) {
        SCOPED_TRACE((QString::number(t.Year) + u" "_s + QString::fromUtf16(t.Line)).toStdString());
        DmFed->ReturnYear = t.Year;
        TDm3800& c = *Dm3800;
        c.ce3800OtherCredits->SetText(u"800"_s);
        while (c.so3800Lines->RowCount() > 0)
            c.so3800Lines->DeleteRecord(0);
        for (const auto& [line, credit] : {std::pair{u"1a", u"1000"}, std::pair{t.Line, u"400"}}) {
            const int n = c.so3800Lines->AddRow();
            c.so3800Lines->GetSchItem(n, u"Line")->SetText(QString::fromUtf16(line));
            c.so3800Lines->GetSchItem(n, u"Credit")->SetText(QString::fromUtf16(credit));
        }
        EXPECT_EQ(c.LineDetailCredit(QString()).Text(), u"1000"_s);
        EXPECT_EQ(c.LineDetailCredit(QString::fromUtf16(t.Line)).Text(), QString());
        const QStringList problems = c.LineDetailProblems();
        ASSERT_EQ(problems.size(), 1);
        EXPECT_EQ(problems[0], u"Form 3800 line detail, row 2: Line \"%1\" is reserved on the form of %2; the row is "
                               u"left out"_s.arg(QString::fromUtf16(t.Line)).arg(t.Year));
        EXPECT_EQ(XmlLeavesOf(X3800T_Xml(t.Year), u"IRS3800"_s),
                  (QStringList{u"Form3468PartIICYCreditsGrp/GeneralBusCrFromNnPssvActyAmt=1000"_s,
                               u"Form3468PartIICYCreditsGrp/TotalGeneralBusCreditsAmt=1000"_s,
                               u"GenBusCYOtherCreditsGrp/GeneralBusCrFromNnPssvActyAmt=800"_s,
                               u"GenBusCYOtherCreditsGrp/TotalGeneralBusCreditsAmt=800"_s}));
        EXPECT_EQ(c.so3800Lines->GetSchItem(1, u"Credit")->Text(), u"400"_s) << "the row is kept as typed";
    }
    FreeFederalForms();
}

// The credits that expired come to the year only as carryforwards, on
// Part IV lines 2a and 2c. The form of 2023 has one column for the
// carryforward; the form of 2024 on splits it by the passive activity
// limits, and the module's credit, held without that split, is one not
// subject to them (column (f)), as its Part III credits are.
TEST(FedXml3800, AnExpiredCreditsCarryforwardGoesInTheColumnOfTheYearsForm)
{
    TDm3800 c;
    // The form goes out for a figure of its own: Part I line 4.
    c.ce3800Carryforward->SetText(u"1100"_s);
    c.ce5884ACredit->SetText(u"650"_s);
    const struct {
        int Year;
        QString Column;
    } cases[] = {{2023, u"CYGeneralBusCrCarryforwardAmt"_s},
                 {2024, u"GeneralBusCrFromNnPssvActyAmt"_s},
                 {2025, u"GeneralBusCrFromNnPssvActyAmt"_s}};
    for (const auto& [year, column] : cases) {
        SCOPED_TRACE(year);
        const QByteArray xml = X3800T_Xml(year);
        EXPECT_EQ(XmlLeavesOf(xml, u"IRS3800"_s),
                  (QStringList{u"CYGeneralBusCrCarryforwardAmt=1100"_s,
                               u"Frm5884ACYCfwdAllwCrGrp/"_s + column + u"=650"_s}));
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS3800"_s, year, u"mef-stylesheet-paths-TY2023-2025.csv"_s,
                                       u"mef-stylesheet-vocab-TY2023-2025.csv"_s),
                  QStringList());
    }
}
