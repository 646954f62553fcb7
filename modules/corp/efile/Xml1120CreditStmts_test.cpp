// The explanations Forms 4255, 6252, 8824 and 8846 ask to attach go out with the
// corporation's return as the preparer wrote them on the form's page, each
// under its own statement and valid against the IRS's schema of it.

#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Xml1120CreditStmts, EachFormsExplanationGoesOutUnderItsStatement)
{
    Xml1120FormBed bed;
    ASSERT_TRUE(Dm4255 && Dm6252 && Dm8824 && DmFed);
    const struct {
        const char* Form;
        ICalcElement* Figure;       // what sends the form
        TCalcElement* Explanation;  // what the page takes
        QString Tag, Xsd;
        int Year;
        // The element of the form that refers to the statement, where the
        // form's schema has one ("" none).
        QString RefersFrom = {};
    } cases[] = {
        {"4255", Dm4255->ce4255TaxEntered, Dm4255->ce4255TherapeuticExpln, u"QlfyThrputicDiscvProjectCrStmt"_s,
         u"IRS4255/RecaptureQualifyingTherapeuticDiscoveryProjectCreditStmt.xsd"_s, 2022},
        {"6252", [] {
             Dm6252->so6252->EnsureRow(0);
             return Dm6252->so6252->GetSchItem(0, u"To4797LT");
         }(), Dm6252->ce6252NotAvoidTaxExpln, u"ExplnDisposNotToAvoidTaxStmt"_s,
         u"IRS6252/ExplanationOfDisposNotToAvoidTaxStatement.xsd"_s, 2023},
        {"8824", [] {
             Dm8824->so8824->EnsureRow(0);
             return Dm8824->so8824->GetSchItem(0, u"To4797LT");
         }(), Dm8824->ce8824PrincipalPurposeExpln, u"PrincipalPrpsRltdPartyExchStmt"_s,
         u"IRS8824/PrincipalPurposeOfRelatedPartyExchangeStatement.xsd"_s, 2023},
        {"8846", DmFed->ce8846CreditEntered, DmFed->ce8846ComputationExpln, u"ComputationForTippedEmplSch"_s,
         u"IRS8846/ComputationForTippedHighWagesEmployeesSchedule.xsd"_s, 2023, u"EmplWageExceededMaxAmtInd"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Form);
        c.Figure->SetText(u"1200"_s);
        const auto written = [&c] {
            Xml1120Sections r(u"Return"_s, DmCClc);
            r.SetReturnYear(c.Year);
            return r.GenXmlBytes();
        };
        EXPECT_FALSE(written().contains(c.Tag.toUtf8())) << "nothing explained, no statement";
        c.Explanation->SetText(u"The buyer resold the land\nafter the county condemned it."_s);
        const QByteArray xml = written();
        EXPECT_EQ(XmlLeavesOf(xml, c.Tag),
                  QStringList{u"ShortExplanationTxt=The buyer resold the land after the county condemned it."_s});
        // The statement is the form's: the form's line refers to it (line 4's box of Form 8846).
        if (!c.RefersFrom.isEmpty()) {
            const QRegularExpressionMatch id =
                QRegularExpression(u"<%1 [^>]*documentId=\"(\\w+)\""_s.arg(c.Tag)).match(QString::fromUtf8(xml));
            ASSERT_TRUE(id.hasMatch()) << xml.constData();
            EXPECT_TRUE(xml.contains(u"<%1 referenceDocumentId=\"%2\">X</%1>"_s.arg(c.RefersFrom, id.captured(1)).toUtf8()))
                << xml.constData();
        }
        if (const QString folder = IrsSchemaFolder(); !folder.isEmpty()) {
            const QString document = Xml1120FormDocument(xml, c.Tag);
            ASSERT_FALSE(document.isEmpty());
            EXPECT_EQ(XsdErrors(document.toUtf8(), folder + u"/CorporateIncomeTax/Common/"_s + c.Xsd), QStringList());
        }
        c.Figure->SetText(QString());
        c.Explanation->SetText(QString());
    }
}

// Form 3468's certified historic structures go with the form, after the
// return's list, each building as a group of what was entered of it.
TEST(Xml1120CreditStmts, Form3468sBuildingsGoOutWithTheForm)
{
    Xml1120FormBed bed;
    ASSERT_NE(Dm3468, nullptr);
    TCalcSchedule* buildings = Dm3468->so3468Buildings;
    buildings->Clear(true);
    const int row = buildings->AddRow();
    buildings->GetSchItem(row, u"NPSProjectNum")->SetText(u"45123"_s);
    buildings->GetSchItem(row, u"Credit")->SetText(u"36000"_s);
    const auto written = [] {
        Xml1120Sections r(u"Return"_s, DmCClc);
        r.SetReturnYear(2023);
        return r.GenXmlBytes();
    };
    EXPECT_FALSE(written().contains("CertifiedHistoricStructuresSch")) << "no Form 3468";
    Dm3468->ce3468CreditEntered->SetText(u"36000"_s);
    Dm3468->Calc3468();
    EXPECT_EQ(XmlLeavesOf(written(), u"CertifiedHistoricStructuresSch"_s),
              (QStringList{u"CertifiedHistoricStructure/CertHistoricStructureCrAmt=36000"_s,
                           u"CertifiedHistoricStructure/NPSProjectNum=45123"_s}));
    Dm3468->ce3468CreditEntered->SetText(QString());
    Dm3468->Calc3468();
    buildings->Clear(true);
}

// A return with two like-kind exchanges sends a Form 8824 for each, every
// element one the IRS's stylesheet of the year reads (lines 12a, 15a and
// 25a-c from 2024 only), the 2022 forms valid against the schema; Form
// 4797 takes the exchanges' totals.
TEST(Xml1120CreditStmts, EachLikeKindExchangeIsAFormOfItsOwn)
{
    Xml1120FormBed bed;
    ASSERT_TRUE(Dm8824 && Dm4797);
    Xml1120FormRows(Dm8824->so8824,
                    {{{u"Desc", u"Warehouse, 12 Dock St"}, {u"DescRcvd", u"Office building, 40 Main St"},
                      {u"DateAcq", u"03/01/2012"}, {u"DateGiven", u"05/02/2023"}, {u"DateIdent", u"05/20/2023"},
                      {u"DateRcvd", u"08/15/2023"}, {u"Related", u"Y"}, {u"RelName", u"Pier Holdings LLC"},
                      {u"Relationship", u"Subsidiary"}, {u"RelTIN", u"98-7654321"}, {u"RelStreet", u"40 Main St"},
                      {u"RelCity", u"Portland"}, {u"RelState", u"ME"}, {u"RelZip", u"04101"}, {u"RelSold", u"N"},
                      {u"YouSold", u"N"}, {u"OtherFMV", u"10000"}, {u"OtherGivenDesc", u"Forklift"},
                      {u"OtherBasis", u"4000"}, {u"Cash", u"20000"}, {u"OtherRcvdDesc", u"Note receivable"},
                      {u"LikeKindFMV", u"500000"}, {u"Basis", u"300000"}, {u"To4797ST", u"5000"},
                      {u"Basis1250", u"250000"}, {u"Basis1245", u"40000"}, {u"BasisIntangible", u"10000"}},
                     {{u"Desc", u"Lot 7, Harbor Rd"}, {u"DescRcvd", u"Lot 9, Harbor Rd"}, {u"Related", u"Y"},
                      {u"RelName", u"Ann Lee"}, {u"RelTIN", u"123-45-6789"}, {u"Relationship", u"Shareholder"},
                      {u"RelSold", u"Y"}, {u"YouSold", u"N"}, {u"AfterDeath", u"Y"}, {u"To4797LT", u"1200"}}});
    DmCClc->RecalcAll();
    EXPECT_EQ(Dm4797->ce47978824LT->Text(), u"16200"_s);
    EXPECT_EQ(Dm4797->ce47978824ST->Text(), u"5000"_s);
    for (int year = 2020; year <= 2025; ++year) {
        SCOPED_TRACE(year);
        Xml1120Sections r(u"Return"_s, DmCClc);
        r.SetReturnYear(year);
        const QByteArray xml = r.GenXmlBytes();
        ASSERT_EQ(xml.count("<IRS8824 "), 2);
        const qsizetype second = xml.indexOf("</IRS8824>") + 10;
        for (const QByteArray& from : {xml, xml.mid(second)}) {
            EXPECT_EQ(Xml1120FormUnknownNames(from, u"IRS8824"_s, u"IRS8824"_s, year), QStringList());
            EXPECT_EQ(from.left(from.indexOf("</IRS8824>")).contains("OtherPropertyGivenUpDesc"),
                      year >= 2024 && from.size() == xml.size());
            if (const QString folder = IrsSchemaFolder(); year == 2022 && !folder.isEmpty())
                EXPECT_EQ(XsdErrors(Xml1120FormDocument(from, u"IRS8824"_s).toUtf8(),
                                    folder + u"/CorporateIncomeTax/Common/IRS8824/IRS8824.xsd"_s),
                          QStringList());
        }
    }
    Dm8824->so8824->Clear();
    DmCClc->RecalcAll();
}
