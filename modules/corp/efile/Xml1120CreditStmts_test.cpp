// The explanations Forms 4255, 6252 and 8824 ask to attach go out with the
// corporation's return as the preparer wrote them on the form's page, each
// under its own statement and valid against the IRS's schema of it.

#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Xml1120CreditStmts, EachFormsExplanationGoesOutUnderItsStatement)
{
    Xml1120FormBed bed;
    ASSERT_TRUE(Dm4255 && Dm6252 && Dm8824);
    const struct {
        const char* Form;
        ICalcElement* Figure;       // what sends the form
        TCalcElement* Explanation;  // what the page takes
        QString Tag, Xsd;
        int Year;
    } cases[] = {
        {"4255", Dm4255->ce4255TaxEntered, Dm4255->ce4255TherapeuticExpln, u"QlfyThrputicDiscvProjectCrStmt"_s,
         u"IRS4255/RecaptureQualifyingTherapeuticDiscoveryProjectCreditStmt.xsd"_s, 2022},
        {"6252", [] {
             Dm6252->so6252->EnsureRow(0);
             return Dm6252->so6252->GetSchItem(0, u"To4797LT");
         }(), Dm6252->ce6252NotAvoidTaxExpln, u"ExplnDisposNotToAvoidTaxStmt"_s,
         u"IRS6252/ExplanationOfDisposNotToAvoidTaxStatement.xsd"_s, 2023},
        {"8824", Dm8824->ce8824To4797LT, Dm8824->ce8824PrincipalPurposeExpln, u"PrincipalPrpsRltdPartyExchStmt"_s,
         u"IRS8824/PrincipalPurposeOfRelatedPartyExchangeStatement.xsd"_s, 2023},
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
