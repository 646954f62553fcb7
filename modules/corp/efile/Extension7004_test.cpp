// The marina's extension of time to file (Form 7004) as its own e-file
// return: what it says, what stops it, and what its payment asks for.
#include "host/fedforms/efile/Xml7004.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/WsEFileInfo.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/CompanyNameCases_fixture.h"
#include "modules/corp/module/Ret1120c.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QXmlStreamReader>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh page bed. SetUp marks Form 7004 to be filed with a tentative tax of 5000
// and payments of 3200, which Calc7004 turns into the balance due of 1800 that the payment test
// expects. Info carries the EFIN 123456 that the header writes.
class Extension7004 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Dm7004, nullptr);
        Bed.Return().HandCorporationToFederalForms();
        Dm7004->ce7004FileIt->SetText(u"Y"_s);
        Dm7004->ce7004UseHOA->SetText(QString());
        Dm7004->ce7004TentTax->SetText(u"5000"_s);
        Dm7004->ce7004Payments->SetText(u"3200"_s);
        // Calc7004 runs after the three lines are set, so the balance due is derived from them.
        Dm7004->Calc7004();
        Info = std::make_unique<TMEFEFileInfo>(DmCClc, 20);
        Info->SetEFIN(u"123456"_s);
    }
    // The problems the extension's checks list.
    QStringList Problems(bool supplement = false)
    {
        T7004xmlReturn xml(u"Return"_s, DmCClc, supplement);
        xml.SetEFileInfo(Info.get());
        // The list is regenerated before the checks run. Written only generates the bytes and uses
        // the default supplement flag.
        xml.RegenList();
        xml.GenerateErrorsAndWarnings();
        return xml.GetErrorsAndWarnings();
    }
    QByteArray Written()
    {
        T7004xmlReturn xml(u"Return"_s, DmCClc);
        xml.SetEFileInfo(Info.get());
        return xml.GenXmlBytes();
    }

    TCorpPageBed Bed;
    std::unique_ptr<TMEFEFileInfo> Info;
};

TEST_F(Extension7004, SaysWhichReturnItExtendsAndItsThreeLines)
{
    // For each case: its label, the Form 1120-H box, the tax and payments typed, and the form's
    // leaves expected in document order.
    const struct {
        const char* What;
        const char16_t* For1120H;
        const char16_t* Tax;
        const char16_t* Payments;
        QStringList Leaves;
    } cases[] = {
        {"a balance due", u"", u"5000", u"3200",
         {u"ExtensionReturnCd=12"_s, u"TentativeTaxAmt=5000"_s, u"EstTaxPymtAndRfdblCreditAmt=3200"_s,
          u"BalanceDueAmt=1800"_s}},
        {"paid in full: the form's zero lines", u"", u"", u"",
         {u"ExtensionReturnCd=12"_s, u"TentativeTaxAmt=0"_s, u"EstTaxPymtAndRfdblCreditAmt=0"_s,
          u"BalanceDueAmt=0"_s}},
        {"Form 1120-H", u"Y", u"700", u"900",
         {u"ExtensionReturnCd=17"_s, u"TentativeTaxAmt=700"_s, u"EstTaxPymtAndRfdblCreditAmt=900"_s,
          u"BalanceDueAmt=0"_s}},
    };
    // Every case sets all three fields before Calc7004, so nothing carries over from the previous
    // case. In the first case, 5000 - 3200 = 1800. Empty lines are written as 0. For 1120-H, 700
    // tax less 900 paid gives a balance due of 0, not -200, and the return code is 17 instead of
    // 12.
    for (const auto& c : cases) {
        Dm7004->ce7004UseHOA->SetText(QString::fromUtf16(c.For1120H));
        Dm7004->ce7004TentTax->SetText(QString::fromUtf16(c.Tax));
        Dm7004->ce7004Payments->SetText(QString::fromUtf16(c.Payments));
        Dm7004->Calc7004();
        const QByteArray xml = Written();
        EXPECT_EQ(XmlLeavesOf(xml, u"IRS7004"_s), c.Leaves) << c.What;
        // The header names the corporation and the return as an extension.
        EXPECT_TRUE(xml.contains("<ReturnTypeCd>7004</ReturnTypeCd>")) << c.What;
        EXPECT_TRUE(xml.contains("<EFIN>123456</EFIN>")) << c.What;
        // The header's EIN is the corporation's page 1 EIN with its dashes removed.
        EXPECT_TRUE(xml.contains(QByteArray("<EIN>") + QString(DmCClc->cePg1EIN->Text()).remove(u'-').toUtf8() + "</EIN>"))
            << c.What;
    }
}

TEST_F(Extension7004, WhatStopsIt)
{
    // The fixture's state alone yields no problems, so each case's problem comes from its Break.
    EXPECT_EQ(Problems(), QStringList());
    const struct {
        const char* What;
        std::function<void()> Break;
        bool Supplement;
        const char16_t* Problem;
    } cases[] = {
        {"not filed", [] { Dm7004->ce7004FileIt->SetText(QString()); }, false, u"Form 7004 is not marked to be filed"},
        {"no EIN", [] { DmFed->GenInfo.EIN.clear(); }, false, u"Company EIN"},
        {"no name", [] { DmFed->GenInfo.Name.clear(); }, false, u"Company Name"},
        {"no city", [] { DmFed->GenInfo.City.clear(); }, false, u"Company Address"},
        {"an EIN of nines", [] { DmFed->GenInfo.EIN = u"99-9999999"_s; }, false, u"cannot be all nines"},
        {"no EFIN", [this] { Info->SetEFIN(QString()); }, false, u"EFIN"},
        {"the group's members asked for without line 3", [] {}, true, u"line 3 is not checked"},
        {"line 3 with nobody listed", [] { Dm7004->ce7004ConsolParent->SetText(u"Y"_s); }, false,
         u"Line 3, Line 3 is checked but no member of the group is listed"},
        {"a member without an EIN",
         [] {
             // The member has every column but EIN.
             Dm7004->ce7004ConsolParent->SetText(u"Y"_s);
             const int row = Dm7004->so7004Members->AddRow();
             for (const auto& [column, text] : {std::pair{u"Name", u"Acme Sub Inc"}, {u"Address", u"1 Main St"},
                                                {u"City", u"Dover"}, {u"State", u"DE"}, {u"Zip", u"19901"}})
                 Dm7004->so7004Members->GetSchItem(row, QString::fromUtf16(column))->SetText(QString::fromUtf16(text));
         },
         false, u"Line 3, Member 1: the EIN is missing"},
    };
    for (const auto& c : cases) {
        SetUp();
        Dm7004->ce7004ConsolParent->SetText(QString());
        Dm7004->so7004Members->Clear();
        c.Break();
        // Only containment is checked, so other problems may appear alongside the expected one.
        const QString problems = Problems(c.Supplement).join(u'\n');
        EXPECT_TRUE(problems.contains(QString::fromUtf16(c.Problem))) << c.What << ": " << problems.toStdString();
    }
}

// The corporation's name on the extension: a name the IRS takes only
// changed is told, showing it as it goes out, and written so; one the IRS
// cannot take stops the extension.
TEST_F(Extension7004, ACompanyNameChangedOnTheWayOutIsToldAsItGoesOut)
{
    // The shared cases are extended by one name the expected message says the IRS cannot take. It
    // is reported as an Error rather than a Warning and goes out as "Marine".
    std::vector<TCompanyNameCase> cases = CompanyNamesChangedOnTheWayOut();
    cases.push_back({u"\u6e2f\u53e3 Marine"_s, u"Marine"_s,
                     {u"Error: Company Name: \"\u6e2f\u53e3 Marine\" cannot be e-filed as a business name, the IRS "
                      u"cannot take \"\u6e2f\u53e3\". The IRS takes letters A-Z, digits, blanks and # - ( ) & '"_s}});
    for (const TCompanyNameCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        DmFed->GenInfo.Name = c.Typed;
        QStringList told;
        // The filter is case-insensitive on "ompany name", so it keeps both "Company Name"
        // problems. The unchanged name expects an empty list.
        for (const QString& line : Problems())
            if (line.contains(u"ompany name"_s, Qt::CaseInsensitive))
                told << line;
        EXPECT_EQ(told, c.Told);
        const QByteArray xml = Written();
        const qsizetype filer = xml.indexOf("<Filer>");
        // 22 is the length of "<BusinessNameLine1Txt>". The search starts at <Filer>, so the value
        // read is the filer's name.
        const qsizetype start = xml.indexOf("<BusinessNameLine1Txt>", filer) + 22;
        EXPECT_EQ(QString::fromUtf8(xml.mid(start, xml.indexOf("</BusinessNameLine1Txt>", start) - start)), c.Written);
    }
}

// A company name the IRS cannot take is told once, by the extension's own
// check, and picking it opens the general information at the line at fault;
// the writer, refusing the name too, does not tell it again.
TEST_F(Extension7004, ACompanyNameTheIrsCannotTakeIsToldOnceAtItsLine)
{
    // The cases compare each problem's Page with the bed's InputGen.
    Bed.Forms().SetFedFormInfos();
    const struct {
        // In the second case the name is acceptable but the unacceptable text sits in the second
        // name line, so the expected control is QoSecondName.
        QString Name, Name2;
        const char* Control;
    } cases[] = {
        {u"\u6e2f\u53e3 Marine"_s, QString(), "QoCorpName"},
        {u"Harbor Marine"_s, u"d/b/a \u6e2f\u53e3"_s, "QoSecondName"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Control);
        DmFed->GenInfo.Name = c.Name;
        DmFed->GenInfo.Name2 = c.Name2;
        T7004xmlReturn xml(u"Return"_s, DmCClc);
        xml.SetEFileInfo(Info.get());
        xml.RegenList();
        // TheOneProblemNaming clears the errors and runs both the return's checks and the
        // written-value check. It expects exactly one item naming the text, so a second report
        // from the writer fails the test.
        const TErrorItem* told = TheOneProblemNaming(xml, u"\u6e2f\u53e3"_s);
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->Kind, TErrorKind::Fatal);
        EXPECT_EQ(told->Page, Bed.Forms().InputGen);
        EXPECT_EQ(told->Control, QString::fromLatin1(c.Control));
    }
    DmFed->GenInfo.Name2.clear();
}

// Line 3 sends the statement of the group's members with the extension,
// the form's box pointing at it; without line 3 the members stay home.
TEST_F(Extension7004, Line3SendsTheMembersOfTheGroup)
{
    const auto clear = qScopeGuard([] {
        Dm7004->ce7004ConsolParent->SetText(QString());
        Dm7004->so7004Members->Clear();
    });
    // Values fill the columns in MemberColumns order, and a shorter list leaves the trailing
    // columns empty. Gamma's seventh value, CA, makes its address foreign (province ON, postal
    // code M5H 1J9), while Acme's has six values and goes out as a US address.
    const auto add = [](const QStringList& member) {
        const int row = Dm7004->so7004Members->AddRow();
        for (qsizetype i = 0; i < member.size(); ++i)
            Dm7004->so7004Members->GetSchItem(row, TDm7004::MemberColumns()[i])->SetText(member[i]);
    };
    add({u"Acme Sub Inc"_s, u"12-3456789"_s, u"1 Main St"_s, u"Dover"_s, u"DE"_s, u"19901"_s});
    add({u"Gamma Ltd"_s, u"98-7654321"_s, u"3 King St"_s, u"Toronto"_s, u"ON"_s, u"M5H 1J9"_s, u"CA"_s});
    QByteArray xml = Written();
    EXPECT_FALSE(xml.contains("AffiliatedGroupSchedule")) << "line 3 not checked";
    EXPECT_FALSE(xml.contains("OrgConsolidatedRetToBeFiledInd"));

    Dm7004->ce7004ConsolParent->SetText(u"Y"_s);
    EXPECT_EQ(Problems(true), QStringList());
    xml = Written();
    const QStringList form = XmlLeavesOf(xml, u"IRS7004"_s);
    // The indicator is expected as the form's second leaf.
    ASSERT_GE(form.size(), 2);
    EXPECT_EQ(form[1], u"OrgConsolidatedRetToBeFiledInd=X"_s);
    // The whole document is scanned. The indicator's referenceDocumentId must equal the
    // statement's documentId.
    QXmlStreamReader r(xml);
    QString statementId, reference;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) {
            if (r.name() == u"AffiliatedGroupSchedule")
                statementId = r.attributes().value(u"documentId"_s).toString();
            if (r.name() == u"OrgConsolidatedRetToBeFiledInd")
                reference = r.attributes().value(u"referenceDocumentId"_s).toString();
        }
    EXPECT_FALSE(statementId.isEmpty());
    EXPECT_EQ(reference, statementId);
    // Membership is checked rather than order.
    const QStringList members = XmlLeavesOf(xml, u"AffiliatedGroupSchedule"_s);
    for (const QString& leaf :
         {u"AffiliatedScheduleGrp/BusinessName/BusinessNameLine1Txt=Acme Sub Inc"_s,
          u"AffiliatedScheduleGrp/EIN=123456789"_s, u"AffiliatedScheduleGrp/USAddress/CityNm=Dover"_s,
          u"AffiliatedScheduleGrp/BusinessName/BusinessNameLine1Txt=Gamma Ltd"_s,
          u"AffiliatedScheduleGrp/ForeignAddress/ProvinceOrStateNm=ON"_s,
          u"AffiliatedScheduleGrp/ForeignAddress/ForeignPostalCd=M5H 1J9"_s})
        EXPECT_TRUE(members.contains(leaf)) << leaf.toStdString() << "\n" << members.join(u'\n').toStdString();
}

// The extension's payment is asked as the extension's: due on the
// return's unextended due date.
TEST_F(Extension7004, ItsPaymentIsDueWhenTheReturnIs)
{
    // The payment is built on the 7004's balance due, which is 1800 from the fixture's 5000 -
    // 3200.
    T7004BankInfo payment(Dm7004->ce7004BalDue);
    EXPECT_EQ(payment.FormName(), u"Form 7004"_s);
    EXPECT_EQ(payment.DocumentWord(), u"extension"_s);
    EXPECT_EQ(payment.AmountDue(), 1800);
    ASSERT_NE(Dm2220, nullptr);
    // The requested date is the due date from Form 2220's element.
    EXPECT_EQ(payment.RequestedPaymentDate(), Dm2220->ce2220DueDate->AsDate());
}

}  // namespace
