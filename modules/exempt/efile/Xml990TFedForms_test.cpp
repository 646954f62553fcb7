// The federal forms of the 990-T return: which are listed by year and
// taxation, each written form against its IRS schema (the 2022 package's
// where it has the form, else the IRS types by element name), and the
// Form 4562 that Schedule A's depreciation asks for.

#include "modules/exempt/efile/Xml990T.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/efile/FedXmlForms.h"
#include "host/fedforms/Dm2439.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm6252.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm3468.h"
#include "host/fedforms/Dm4255.h"
#include "host/fedforms/Dm6765.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/efile/FedXmlCorpB.h"
#include "host/fedforms/Dm8936.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/print/NSuppSchs990T.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Sets elements and gives them back their text at the end: the federal
// modules outlive the test.
class TEntries {
public:
    ~TEntries()
    {
        for (auto it = FOld.rbegin(); it != FOld.rend(); ++it)
            it->first->SetText(it->second);
    }
    void Set(ICalcElement* element, const QString& text)
    {
        FOld.emplace_back(element, element->Text());
        element->SetText(text);
    }

private:
    std::vector<std::pair<ICalcElement*, QString>> FOld;
};

// Form 1116's category boxes: the IRS's stylesheet shows them checked on
// "X" only, a checkbox's value, where other indicators are Yes or No.
bool Form1116CategoryBox(const QString& name)
{
    for (int i = 0; i < TDm1116::Categories().size(); ++i)
        if (name == Form1116CategoryTag(TDm1116::CategoryLetter(i)))
            return true;
    return false;
}

// The first `tag` document against a schema of the IRS types: every leaf
// declared by the type its name ends in, any group holding any of them.
// For the forms the 2022 package does not have.
QStringList IrsTypeErrors(const QByteArray& xml, const QString& tag)
{
    if (IrsSchemaFolder().isEmpty())
        return {};
    QString text = QString::fromUtf8(xml);
    const qsizetype start = text.indexOf(u'<' + tag + u' ');
    const qsizetype end = text.indexOf(u"</"_s + tag + u'>');
    if (start < 0 || end < 0)
        return {u"no "_s + tag};
    QString document = text.mid(start, end - start + tag.size() + 3);
    document.insert(tag.size() + 1, u" xmlns=\"http://www.irs.gov/efile\""_s);
    QSet<QString> names;
    static const QRegularExpression open(u"<(\\w+)[ >]"_s);
    for (auto it = open.globalMatch(document); it.hasNext();)
        names.insert(it.next().captured(1));
    QString xsd = uR"(<xsd:schema xmlns="http://www.irs.gov/efile" xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
                  uR"(targetNamespace="http://www.irs.gov/efile" elementFormDefault="qualified">)"
                  uR"(<xsd:include schemaLocation="../Common/efileTypes.xsd"/>)"_s;
    for (const QString& name : names) {
        QString type;
        // Form 1118's line 9 is a fraction, though its name says amount.
        if (name == u"NumLimitationFractionAmt"_s)
            type = u"Decimal4RatioType"_s;
        else if (name.endsWith(u"Amt"_s))
            type = u"USAmountType"_s;
        else if (Form1116CategoryBox(name))
            type = u"CheckboxType"_s;
        else if (name.endsWith(u"Ind"_s))
            type = u"BooleanType"_s;
        else if (name.endsWith(u"Txt"_s))
            type = u"StringType"_s;
        else if (name.endsWith(u"Dt"_s))
            type = u"DateType"_s;
        else if (name.endsWith(u"EIN"_s))
            type = u"EINType"_s;
        // Codes, row letters, reference numbers and the fractions a form
        // figured: texts the IRS types each its own way.
        else if (name.endsWith(u"Cd"_s) || name.endsWith(u"Id"_s) || name.endsWith(u"Num"_s) ||
                 name.endsWith(u"Rt"_s))
            type = u"StringType"_s;
        if (type.isEmpty())
            xsd += u"<xsd:element name=\"%1\"><xsd:complexType><xsd:sequence><xsd:any namespace=\"##targetNamespace\" "
                   u"minOccurs=\"0\" maxOccurs=\"unbounded\"/></xsd:sequence><xsd:anyAttribute processContents=\"lax\"/>"
                   u"</xsd:complexType></xsd:element>"_s.arg(name);
        else
            xsd += u"<xsd:element name=\"%1\" type=\"%2\"/>"_s.arg(name, type);
    }
    xsd += u"</xsd:schema>"_s;
    return XsdErrors(document.toUtf8(), WriteTestSchema(u"Test/Fed"_s + tag + u".xsd"_s, xsd.toUtf8()));
}

// Form 8949's sales as its record keeps them, while it lives.
class TSales8949 {
public:
    explicit TSales8949(const QJsonArray& rows) : Form(dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949")))
    {
        if (Form && !rows.isEmpty())
            Form->io8949->OtherMembers()[u"table"_s] =
                QJsonObject{{u"columns"_s, QJsonArray{u"Description"_s, u"DateAcq"_s, u"Sold"_s, u"SalesPrice"_s,
                                                      u"Cost"_s, u"AdjCode"_s, u"Adjustment"_s, u"Gain"_s, u"Box"_s}},
                            {u"rows"_s, rows}};
    }
    ~TSales8949()
    {
        if (Form)
            Form->io8949->OtherMembers().remove(u"table"_s);
    }
    TSales8949(const TSales8949&) = delete;
    TSales8949& operator=(const TSales8949&) = delete;
    TDm8949* Form;
};

struct TFedReturn {
    TFedReturn(int year, const QString& taxedAs)
    {
        F.SetYear(year);
        E.Set(F.T.ceGenTType, taxedAs == u"Trust"_s ? u"501(c) trust"_s : u"501(c) corporation"_s);
        E.Set(F.T.ceGenTaxedAs, taxedAs);
    }
    QStringList Listed() { return F.Make<T990TxmlReturn>()->ListedSections(); }
    QByteArray Xml() { return F.Make<T990TxmlReturn>()->GenXmlBytes(); }
    TEfileReturn F;
    TEntries E;
};

}  // namespace

TEST(T990TFederalForms, TheFormListFollowsYearAndTaxation)
{
    struct TCase {
        int Year;
        const char16_t* TaxedAs;
        QStringList Listed;
        QStringList NotListed;
    };
    const QStringList trustForms{u"IRS1041ScheduleD"_s, u"IRS1041ScheduleI"_s, u"IRS1116"_s};
    const QStringList corpForms{u"IRS1118"_s, u"IRS1118ScheduleI"_s, u"IRS1118ScheduleL"_s, u"IRS1120ScheduleD"_s};
    const TCase cases[] = {
        {2022, u"Trust", trustForms + QStringList{u"IRS4562"_s, u"IRS2220"_s}, corpForms + QStringList{u"IRS4626"_s}},
        {2023, u"Trust", trustForms + QStringList{u"IRS4626"_s, u"IRS8995"_s}, corpForms},
        {2020, u"Trust", {u"IRS1041ScheduleD"_s, u"IRS1041ScheduleI"_s}, {u"IRS1116"_s}},
        {2023, u"Corp", corpForms + QStringList{u"IRS3468"_s, u"IRS4626"_s}, trustForms},
        {2022, u"Corp", {u"IRS1120ScheduleD"_s},
         {u"IRS1118"_s, u"IRS1118ScheduleI"_s, u"IRS1118ScheduleL"_s, u"IRS4626"_s}},
        {2023, u"", {u"IRS4562"_s, u"IRS4797"_s}, trustForms + corpForms + QStringList{u"IRS8995"_s}},
    };
    for (const TCase& c : cases) {
        TFedReturn r(c.Year, QString::fromUtf16(c.TaxedAs));
        const QStringList listed = r.Listed();
        for (const QString& tag : c.Listed)
            EXPECT_TRUE(listed.contains(tag)) << c.Year << " " << QString::fromUtf16(c.TaxedAs).toStdString() << ": " << tag.toStdString();
        for (const QString& tag : c.NotListed)
            EXPECT_FALSE(listed.contains(tag)) << c.Year << " " << QString::fromUtf16(c.TaxedAs).toStdString() << ": " << tag.toStdString();
        // In the form list's order: Schedule A, the forms, then the 990-T's statements.
        EXPECT_LT(listed.indexOf(u"IRS990TScheduleA"_s), listed.indexOf(u"IRS2220"_s));
        EXPECT_LT(listed.indexOf(u"IRS4797"_s), listed.indexOf(u"AmendedReturnChanges2"_s));
    }
}

// Every form with figures, written in a 990-T, against its schema.
TEST(T990TFederalForms, EachFormIsValidAgainstItsSchema)
{
    for (const char16_t* taxedAs : {u"Corp", u"Trust"}) {
        // Schedule D figured again once the entries are undone: no sale stays behind.
        struct TRefigure {
            ~TRefigure()
            {
                DmSchD->Calc1120D();
                DmSchD->Calc1041D();
            }
        } refigure;
        TFedReturn r(2023, QString::fromUtf16(taxedAs));
        TEntries& e = r.E;
        // The corporation's sales, by the box of their Forms 1099-B: the IRS
        // takes the schedule's sales by box.
        const TSales8949 sales(taxedAs == std::u16string_view(u"Corp")
                                   ? QJsonArray{QJsonArray{u"Fund shares"_s, u"02/01/2023"_s, u"05/01/2023"_s,
                                                           u"1000"_s, u"2500"_s, QString(), QString(), QString(),
                                                           u"A"_s},
                                                QJsonArray{u"Lot"_s, u"01/10/2015"_s, u"07/01/2023"_s, u"9000"_s,
                                                           u"3000"_s, QString(), QString(), QString(), u"D"_s}}
                                   : QJsonArray());
        ASSERT_TRUE(sales.Form);
        // The trust's sales of Forms 1099-B with basis reported: line 8a.
        e.Set(DmSchD->ce1041D8aProceeds, u"9000"_s);
        e.Set(DmSchD->ce1041D8aCost, u"3000"_s);
        e.Set(DmSchD->ce1041DUnrecap1250, u"800"_s);
        DmSchD->Calc1120D();
        DmSchD->Calc1041D();
        e.Set(Dm1041SchI->ce1041SchIAMT, u"120"_s);
        TEfileReturn::SetRow(Dm1116->so1116, 0, {{u"Category", u"c"_s}, {u"TaxesAvail", u"340"_s}});
        // Last year's minimum tax on exclusion items and its carryforward.
        e.Set(Dm8801->ce8801Line1, u"150000"_s);
        e.Set(Dm8801->ce8801Line16, u"30000"_s);
        e.Set(Dm8801->ce8801Available, u"12000"_s);
        // A general category 1118 with 340 dollars of taxes withheld on the
        // dividends of its one Schedule A row.
        const int f1118 = Dm1118->so1118->AddRow();
        TEfileReturn::SetRow(Dm1118->so1118, f1118, {{u"Category", u"GEN"_s}, {u"IncomeFromReturn", u"90000"_s}});
        TEfileReturn::SetRow(Dm1118->Getso1118SchAandSchB(f1118), 0, {{u"CorpID", u"1"_s}, {u"Dividends", u"12000"_s}});
        TEfileReturn::SetRow(Dm1118->GetsoSchBCurrConv(f1118, 0), 0,
                             {{u"FormAndLine", u"2a"_s}, {u"FrgnCurrAmt", u"340"_s}, {u"ConversionRate", u"1"_s}});
        e.Set(Dm1118->ce1118TaxInput, u"18900"_s);
        Dm1118->CalculateAllSchedules();
        // A penalty is owed only on a tax of 500 dollars or more.
        e.Set(Dm2220->ce2220Tax, u"2400"_s);
        Dm2220->Calc2220();
        e.Set(Dm2220->ce2220PenaltyClc, u"85"_s);
        e.Set(Dm2220->ceEstTaxPaid1, u"400"_s);
        e.Set(Dm2220->ceEstTaxPaid3, u"400"_s);
        e.Set(Dm4797->ce4797Sec1231Net, u"2500"_s);
        e.Set(Dm4797->ce4797OrdinaryGain, u"-300"_s);
        e.Set(Dm4626->ce4626TentMinTax, u"900"_s);
        // The typed tax stands in for the form's line 9 once the form is figured.
        Dm4626->Calc4626();
        e.Set(Dm3800->ce3800Carryforward, u"650"_s);
        e.Set(Dm3468->ce3468CreditEntered, u"1100"_s);
        e.Set(Dm4136->ce4136CreditEntered, u"75"_s);
        e.Set(Dm4255->ce4255TaxEntered, u"210"_s);
        e.Set(Dm6765->ce6765CreditAB, u"3300"_s);
        e.Set(Dm3800->ce8844CreditEntered, u"500"_s);
        e.Set(Dm8941->ce8941CreditEntered, u"700"_s);
        e.Set(Dm4952->ce4952Line1, u"1200"_s);
        e.Set(Dm8995->ce8995QBI, u"15000"_s);
        TCalcSchedule* gifts = Dm8283->so8283;
        TEfileReturn::SetRow(gifts, 0, {{u"Kind", u"Property"_s}, {u"Amount", u"2500"_s},
                                        {u"Description", u"Display cases"_s}, {u"Donee", u"Harbor Arts Council"_s}});
        // A painting over $5,000 given on the condition that it is shown: Section
        // B, and the terms of the restriction in a statement after the forms.
        TEfileReturn::SetRow(Dm8283->so8283B, 0, {{u"Description", u"Harbor painting"_s}, {u"Appraised", u"8000"_s},
                                                  {u"Acquired", u"05/2015"_s}, {u"Claimed", u"8000"_s},
                                                  {u"Restricted", u"Y"_s}, {u"Terms", u"Shown for five years"_s}});
        e.Set(Dm8283->SectionBLine(u"ce8283B2d"_s), u"Y"_s);
        TEfileReturn::SetRow(Dm4797->so4797Sch, 0, {{u"Description", u"Delivery van"_s}, {u"DateAcq", u"03/01/2019"_s},
                                                    {u"Sold", u"06/30/2023"_s}, {u"Cost", u"30000"_s},
                                                    {u"Deprec", u"24000"_s}, {u"SalesPrice", u"5000"_s}});
        TEfileReturn::SetRow(Dm4797->so4797Sch, 1, {{u"Description", u"Display case"_s}, {u"DateAcq", u"02/01/2023"_s},
                                                    {u"Sold", u"11/15/2023"_s}, {u"Cost", u"4000"_s},
                                                    {u"SalesPrice", u"3500"_s}, {u"SalesExpense", u"100"_s}});
        struct TClearLists {
            std::vector<TCalcSchedule*> Lists;
            ~TClearLists()
            {
                for (TCalcSchedule* list : Lists)
                    list->Clear();
            }
        } clearLists{{gifts, Dm8283->so8283B, Dm4797->so4797Sch, Dm1118->so1118, Dm1116->so1116}};
        const QByteArray xml = r.Xml();
        ASSERT_EQ(XmlParseError(xml), QString());
        // The investment interest deduction reaches a trust's Schedule D
        // only: a corporation's return goes without the form.
        EXPECT_EQ(ChildNames(xml, u"ReturnData"_s).contains(u"IRS4952"_s), taxedAs == std::u16string_view(u"Trust"))
            << QString::fromUtf16(taxedAs).toStdString();
        EXPECT_EQ(ChildNames(xml, u"IRS4797"_s),
                  (QStringList{u"PropertySaleOrExchange"_s, u"TotalPropertyGainLossAmt"_s, u"OrdinaryGainLoss"_s,
                               u"TotalOrdinaryGainLossAmt"_s}));
        EXPECT_EQ(FirstText(xml, u"GainOrLossAmt"_s), u"-1000"_s) << "5,000 + 24,000 - 30,000";
        EXPECT_TRUE(xml.contains("<ExplanationTxt>Shown for five years</ExplanationTxt>"));
        // The 990-T's filer is a tax-exempt employer: Form 8941's credit is its last line.
        EXPECT_TRUE(xml.contains("<SmllEmplrHIPTaxExemptCreditAmt>700</SmllEmplrHIPTaxExemptCreditAmt>"))
            << QString::fromUtf16(taxedAs).toStdString();
        EXPECT_EQ(SectionSchemaErrors(xml, u"RestrictedUseStatement"_s,
                                      u"CorporateIncomeTax/Common/IRS8283/RestrictedUseStatement.xsd"_s),
                  QStringList());

        for (const QString& tag : {u"IRS2220"_s, u"IRS8283"_s, u"IRS4797"_s, u"IRS3468"_s, u"IRS4255"_s,
                                   u"IRS6765"_s, u"IRS8844"_s}) {
            EXPECT_EQ(SectionSchemaErrors(xml, tag, u"CorporateIncomeTax/Common/"_s + tag + u'/' + tag + u".xsd"_s),
                      QStringList())
                << QString::fromUtf16(taxedAs).toStdString() << " " << tag.toStdString();
        }
        QStringList later = {u"IRS3800"_s, u"IRS4136"_s, u"IRS4626"_s, u"IRS8941"_s};
        later += taxedAs == std::u16string_view(u"Corp")
                     ? QStringList{u"IRS1120ScheduleD"_s, u"IRS1118"_s}
                     : QStringList{u"IRS1041ScheduleD"_s, u"IRS1041ScheduleI"_s, u"IRS1116"_s, u"IRS4952"_s,
                                   u"IRS8801"_s, u"IRS8995"_s};
        for (const QString& tag : later)
            EXPECT_EQ(IrsTypeErrors(xml, tag), QStringList()) << QString::fromUtf16(taxedAs).toStdString() << " " << tag.toStdString();
        // The whole return, its forms of the 2022 package among it.
        EXPECT_EQ(ValidateReturn(xml).Errors, QStringList()) << QString::fromUtf16(taxedAs).toStdString();
    }
}

// The forms a 990-T carries as an 1120 does: the notice of undistributed
// capital gains, the work opportunity credit, an installment sale and a
// like-kind exchange each with its statement, and the sales of Form 8949,
// for a corporation and a trust alike; each holds to its 2022 schema where
// the package has one.
TEST(T990TFederalForms, TheFormsAnIncomeTaxReturnCarriesGoWithThe990T)
{
    for (const char16_t* taxedAs : {u"Corp", u"Trust"}) {
        SCOPED_TRACE(QString::fromUtf16(taxedAs).toStdString());
        TFedReturn r(2023, QString::fromUtf16(taxedAs));
        TEntries& e = r.E;
        e.Set(Dm2439->ce2439Amount2, u"310"_s);
        e.Set(Dm2439->ce2439Amount1, u"87"_s);
        e.Set(DmFed->ce5884CreditEntered, u"2400"_s);
        TCalcSchedule* sales = Dm6252->so6252;
        TEfileReturn::SetRow(sales, 0, {{u"Desc", u"Parking lot"_s}, {u"DateAcq", u"04/01/2015"_s},
                                        {u"Sold", u"06/30/2021"_s}, {u"To4797ST", u"1500"_s},
                                        {u"ToSchDLT", u"2500"_s}});
        e.Set(Dm6252->ce6252NotAvoidTaxExpln, u"The buyer resold the lot after an involuntary conversion"_s);
        TCalcSchedule* exchanges = Dm8824->so8824;
        TEfileReturn::SetRow(exchanges, 0, {{u"Desc", u"Warehouse"_s}, {u"DescRcvd", u"Office building"_s},
                                            {u"To4797LT", u"3000"_s}});
        e.Set(Dm8824->ce8824PrincipalPurposeExpln, u"The exchange was not made to avoid tax"_s);
        struct TClear {
            TCalcSchedule* Sales;
            TCalcSchedule* Exchanges;
            ~TClear()
            {
                Sales->Clear();
                Exchanges->Clear();
            }
        } clear{sales, exchanges};
        // One sale: appended, as a list of one list would be taken for a copy of it.
        QJsonArray oneSale;
        oneSale.append(QJsonArray{u"Fund shares"_s, u"02/01/2023"_s, u"05/01/2023"_s, u"1000"_s, u"2500"_s, QString(),
                                  QString(), QString(), u"A"_s});
        const TSales8949 sales8949(oneSale);
        ASSERT_TRUE(sales8949.Form);
        const QByteArray xml = r.Xml();
        ASSERT_EQ(XmlParseError(xml), QString());
        const QStringList documents = ChildNames(xml, u"ReturnData"_s);
        for (const QString& tag : {u"IRS2439"_s, u"IRS5884"_s, u"IRS6252"_s, u"IRS8824"_s, u"IRS8949"_s,
                                   u"ExplnDisposNotToAvoidTaxStmt"_s, u"PrincipalPrpsRltdPartyExchStmt"_s})
            EXPECT_TRUE(documents.contains(tag)) << tag.toStdString() << " in " << documents.join(u' ').toStdString();
        const std::pair<QString, QString> schemas[] = {
            {u"IRS2439"_s, u"CorporateIncomeTax/Common/IRS2439/IRS2439.xsd"_s},
            {u"IRS5884"_s, u"CorporateIncomeTax/Common/IRS5884/IRS5884.xsd"_s},
            {u"IRS8824"_s, u"CorporateIncomeTax/Common/IRS8824/IRS8824.xsd"_s},
            {u"IRS8949"_s, u"IndividualIncomeTax/Common/IRS8949/IRS8949.xsd"_s},
            {u"ExplnDisposNotToAvoidTaxStmt"_s,
             u"CorporateIncomeTax/Common/IRS6252/ExplanationOfDisposNotToAvoidTaxStatement.xsd"_s},
            {u"PrincipalPrpsRltdPartyExchStmt"_s,
             u"CorporateIncomeTax/Common/IRS8824/PrincipalPurposeOfRelatedPartyExchangeStatement.xsd"_s},
        };
        for (const auto& [tag, schema] : schemas)
            EXPECT_EQ(SectionSchemaErrors(xml, tag, schema), QStringList()) << tag.toStdString();
        EXPECT_EQ(ValidateReturn(xml).Errors, QStringList());
    }
}

// The trust's deduction goes out on the form it is figured on: the
// simplified Form 8995 at or under the year's threshold, Form 8995-A above
// it with its total lines (Part III's within the phase-in range) and its
// Schedule C when a loss is carried, each naming only what that year's
// stylesheet reads, and page 1's deduction refers to the form.
TEST(T990TFederalForms, TheTrustsDeductionGoesOutOnTheFormItIsFiguredOn)
{
    struct TCase {
        const char* What;
        const char16_t* Taxable;
        const char16_t* LossCarriedIn;
        QStringList Documents;
        QStringList Leaves;  // of Form 8995-A
    };
    // 2023's threshold is 182,100, its phase-in range 50,000.
    const TCase cases[] = {
        {"under the threshold", u"150000", u"", {u"IRS8995"_s}, {}},
        {"above the range", u"250000", u"",
         {u"IRS8995A"_s},
         {u"TotalQBIComponentAmt=18000"_s, u"TaxableIncomeBeforeQBIDedAmt=250000"_s,
          u"QBIDedBfrIncomeLimitationAmt=18000"_s, u"AdjustedTaxableIncomeAmt=250000"_s}},
        {"within the range, a loss carried in", u"200000", u"10000",
         {u"IRS8995A"_s, u"IRS8995AScheduleC"_s},
         {u"TotalQBIComponentAmt=16000"_s, u"TaxableIncomeBeforeQBIDedAmt=200000"_s,
          u"TXIBfrQBIDedLessThresholdAmt=17900"_s, u"QBIDedBfrIncomeLimitationAmt=16000"_s,
          u"AdjustedTaxableIncomeAmt=200000"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TFedReturn r(2023, u"Trust"_s);
        r.E.Set(Dm8995->ce8995QBI, u"90000"_s);
        r.E.Set(Dm8995->ce8995QBILossCO, QString::fromUtf16(c.LossCarriedIn));
        r.E.Set(Dm8995->ce8995TaxableIncome, QString::fromUtf16(c.Taxable));
        r.E.Set(r.F.T.ceTSec199A, u"16000"_s);
        const QByteArray xml = r.Xml();
        ASSERT_EQ(XmlParseError(xml), QString());
        QStringList documents = ChildNames(xml, u"ReturnData"_s).filter(u"IRS8995"_s);
        EXPECT_EQ(documents, c.Documents);
        EXPECT_EQ(c.Leaves.isEmpty() ? QStringList() : XmlLeavesOf(xml, u"IRS8995A"_s), c.Leaves);
        for (const QString& form : documents)
            EXPECT_EQ(NamesTheIrsDoesNotRead(xml, form, 2023), QStringList()) << form.toStdString();
        const QString form = u"IRS8995"_s + (c.Documents.contains(u"IRS8995A"_s) ? u"A"_s : QString());
        QString id;
        for (QXmlStreamReader reader(xml); !reader.atEnd() && id.isEmpty();)
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == form)
                id = reader.attributes().value(u"documentId"_s).toString();
        ASSERT_FALSE(id.isEmpty());
        EXPECT_TRUE(xml.contains((u"referenceDocumentId=\""_s + id + u'"').toUtf8())) << "page 1 refers to its form";
    }
}

// The clean vehicle credit with a Schedule A per vehicle (from 2023) and the
// paid leave credit go out with the 990-T, each year's documents naming
// only what that year's stylesheet reads.
TEST(T990TFederalForms, TheCleanVehicleAndPaidLeaveFormsGoOutWithTheReturn)
{
    for (const int year : {2022, 2023, 2024}) {
        SCOPED_TRACE(year);
        TFedReturn r(year, u"Corp"_s);
        r.E.Set(Dm3800->ce8994PolicyTwoWeeks, u"Y"_s);
        r.E.Set(Dm3800->ce8994CreditEntered, u"1250"_s);
        r.E.Set(Dm8936->ce8936BusinessPassThrough, u"300"_s);
        struct TClear {
            ~TClear() { Dm8936->so8936Veh->Clear(); }
        } clear;
        for (const QString& vin : {u"1HGBH41JXMN109186"_s, u"2HGBH41JXMN109187"_s})
            TEfileReturn::SetRow(Dm8936->so8936Veh, Dm8936->so8936Veh->RowCount(),
                                 {{u"VIN", vin}, {u"Tentative", u"7500"_s}, {u"BusinessPct", u"50"_s}});
        const QByteArray xml = r.Xml();
        ASSERT_EQ(XmlParseError(xml), QString());
        EXPECT_EQ(xml.count("<IRS8936 "), 1);
        EXPECT_EQ(xml.count("<IRS8936ScheduleA "), year >= 2023 ? 2 : 0);
        EXPECT_EQ(xml.count("<IRS8994 "), 1);
        if (year >= 2023)
            for (const QString& form : {u"IRS8936"_s, u"IRS8936ScheduleA"_s, u"IRS8994"_s})
                EXPECT_EQ(NamesTheIrsDoesNotRead(xml, form, year), QStringList()) << form.toStdString();
        EXPECT_EQ(IrsTypeErrors(xml, u"IRS8994"_s), QStringList());
    }
}

// Schedule A's depreciation needs the activity's own Form 4562: a form of
// the 4562 module for that activity row satisfies it, also behind a row
// without depreciation; an override of the line does not.
TEST(T990TFederalForms, ScheduleADepreciationFindsTheActivitysForm4562)
{
    TFedReturn r(2023, u"Corp"_s);
    TCalcSchedule* schA = r.F.T.so990TSchA;
    TEfileReturn::SetRow(schA, 0, {{u"BusCode", u"453220"_s}, {u"TradeDesc", u"Museum gift shop"_s}});
    TEfileReturn::SetRow(schA, 1, {{u"BusCode", u"541800"_s}, {u"TradeDesc", u"Advertising"_s},
                                   {u"ZazClc", u"2000"_s}, {u"Zaz", u"2000"_s}});
    dm4562->SetClient(u'E', 2023, 2023);
    struct TClear {
        ~TClear()
        {
            dm4562->so4562SchABridge->Clear();
            dm4562->CalculateAll4562s();
        }
    } clear;
    TEfileReturn::SetRow(dm4562->so4562SchABridge, 1,
                         {{u"GDS5YrBasis", u"10000"_s}, {u"GDS5YrDeprec", u"2000"_s}});
    dm4562->CalculateAll4562s();
    auto depreciationProblems = [](T990TxmlReturn& ret) {
        return TEfileReturn::SectionProblems(ret).filter(u"Form 4562"_s);
    };

    auto ret = r.F.Make<T990TxmlReturn>();
    EXPECT_EQ(depreciationProblems(*ret), QStringList());
    const QString id = Form4562OfActivity(*ret, 1);
    ASSERT_FALSE(id.isEmpty());
    const QByteArray xml = ret->GenXmlBytes();
    EXPECT_TRUE(xml.contains((u"referenceDocumentId=\""_s + id + u"\""_s).toUtf8())) << "line 7 refers to the form";
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS4562"_s, u"CorporateIncomeTax/Common/IRS4562/IRS4562.xsd"_s),
              QStringList());

    // A figure of the form typed over, depreciation or amortization: the
    // activity's form is not the return's, and it goes out no more than it
    // prints.
    const struct {
        const char16_t* Column;
        QString Zaz;
    } overrides[] = {{u"ZazOvr", u"2500"_s}, {u"AmortOvr", u"2000"_s}};
    for (const auto& [column, zaz] : overrides) {
        SCOPED_TRACE(QString::fromUtf16(column).toStdString());
        TEfileReturn::SetRow(schA, 1, {{u"ZazOvr", QString()}, {u"AmortOvr", QString()}, {column, u"2500"_s},
                                       {u"Zaz", zaz}});
        auto overridden = r.F.Make<T990TxmlReturn>();
        EXPECT_EQ(Form4562OfActivity(*overridden, 1), QString());
        EXPECT_FALSE(overridden->DocumentsSent().contains(u"IRS4562"_s));
        EXPECT_EQ(depreciationProblems(*overridden),
                  QStringList{u"InputTSchA 1,edZazOvrD: Error: When 990T, Schedule A, Part 2, line 7, Depreciation for "
                              u"the business code 541800 has a value, Form 4562 must be attached and not overridden"_s});
    }
}

// The Indian employment credit ended with the tax years of 2021: from 2023
// an entry kept on Form 8845 stays, but Form 3800 takes no credit from it
// and the form is not sent.
TEST(T990TFederalForms, Form8845CountsAndGoesOutThrough2022Only)
{
    for (const int year : {2022, 2023, 2024}) {
        SCOPED_TRACE(year);
        TFedReturn r(year, u"Corp"_s);
        // The figures the calculation writes are given back with the entry.
        for (TCalcElement* figure : {Dm3800->ce8845Credit, Dm3800->ce3800Available})
            r.E.Set(figure, figure->Text());
        r.E.Set(Dm3800->ce8845CreditEntered, u"450"_s);
        Dm3800->CalculateAllSchedules(nullptr);
        Dm3800->Calc3800({});
        const bool files = year <= 2022;
        EXPECT_EQ(Dm3800->ce8845Credit->Text(), files ? u"450"_s : QString());
        EXPECT_EQ(Dm3800->ce3800Available->Text(), files ? u"450"_s : QString());
        EXPECT_EQ(r.F.Make<T990TxmlReturn>()->DocumentsSent().contains(u"IRS8845"_s), files);
        if (files)
            EXPECT_EQ(SectionSchemaErrors(r.Xml(), u"IRS8845"_s, u"CorporateIncomeTax/Common/IRS8845/IRS8845.xsd"_s),
                      QStringList());
        EXPECT_EQ(Dm3800->ce8845CreditEntered->Text(), u"450"_s) << "the entry is kept";
    }
}

// From 2023 a Form 3468 per facility or property: one document per form of
// the list, each with its own credit; a return whose one form is not in
// the list sends that form.
TEST(T990TFederalForms, Form3468GoesOutOncePerFormOfTheList)
{
    TFedReturn r(2023, u"Corp"_s);
    const auto written = [&r] {
        static const QRegularExpression credit(u"<TotalInvestmentCreditAmt>([^<]*)<"_s);
        QStringList credits;
        for (const QRegularExpressionMatch& m : credit.globalMatch(QString::fromUtf8(r.Xml())))
            credits << m.captured(1);
        return credits;
    };
    r.E.Set(Dm3468->ce3468CreditEntered, u"1100"_s);
    EXPECT_EQ(written(), QStringList{u"1100"_s});

    struct TClearForms {
        ~TClearForms() { Dm3468->so3468->Clear(); }
    } clearForms;
    TEfileReturn::SetRow(Dm3468->so3468, 0, {{u"PropertyDesc", u"Solar array"_s}, {u"Credit", u"600"_s}});
    TEfileReturn::SetRow(Dm3468->so3468, 1, {{u"PropertyDesc", u"Wind turbine"_s}, {u"Credit", u"1400"_s}});
    EXPECT_EQ(r.Listed().count(u"IRS3468"_s), 2);
    EXPECT_EQ(written(), (QStringList{u"600"_s, u"1400"_s}));
    const QByteArray xml = r.Xml();
    ASSERT_EQ(XmlParseError(xml), QString());
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS3468"_s, u"CorporateIncomeTax/Common/IRS3468/IRS3468.xsd"_s),
              QStringList());
    EXPECT_EQ(ValidateReturn(xml).Errors, QStringList());
}

// Form 3468's statements go with the 990-T's Form 3468, each only when
// something of it was entered, each as its IRS schema takes it.
TEST(T990TFederalForms, Form3468GoesOutWithItsStatements)
{
    TFedReturn r(2023, u"Corp"_s);
    r.E.Set(Dm3468->ce3468CreditEntered, u"1100"_s);
    const QStringList statements = {u"CertifiedHistoricStructuresSch"_s, u"MultiLesseePropStmt"_s,
                                    u"OtherCertHistoricStructuresSch"_s, u"Pre1936BuildingsSchedule"_s,
                                    u"RehabilitationCrExplanation"_s, u"Sect14812b2viiiAdjBssBldgStmt"_s};
    QByteArray xml = r.Xml();
    for (const QString& tag : statements)
        EXPECT_FALSE(xml.contains(tag.toUtf8() + ' ')) << "nothing entered: " << tag.toStdString();

    TEfileReturn::SetRow(Dm3468->so3468Buildings, 0, {{u"NPSProjectNum", u"45123"_s}, {u"Credit", u"600"_s}});
    TEfileReturn::SetRow(Dm3468->so3468Other, 0, {{u"NPSProjectNum", u"45-777"_s}, {u"Credit", u"200"_s}});
    TEfileReturn::SetRow(Dm3468->so3468Pre1936, 0, {{u"AdjBasis", u"80000"_s}, {u"Credit", u"300"_s}});
    TEfileReturn::SetRow(Dm3468->so3468Lessee, 0, {{u"Name", u"Bayside Holdings LLC"_s}, {u"AcquiredAmt", u"6500"_s}});
    r.E.Set(Dm3468->ce3468PriorYearExpln, u"Credit claimed in 2022"_s);
    r.E.Set(Dm3468->ce3468AdjBasisStmt, u"Basis figured on acquisition"_s);
    struct TClearLists {
        ~TClearLists()
        {
            for (TCalcSchedule* list : {Dm3468->so3468Buildings, Dm3468->so3468Other, Dm3468->so3468Pre1936,
                                        Dm3468->so3468Lessee})
                list->Clear();
        }
    } clearLists;
    const QStringList listed = r.Listed();
    for (const QString& tag : statements)
        EXPECT_GT(listed.indexOf(tag), listed.indexOf(u"IRS3468"_s)) << tag.toStdString();
    xml = r.Xml();
    ASSERT_EQ(XmlParseError(xml), QString());
    const QStringList files = {u"CertifiedHistoricStructuresSchedule"_s, u"MultipleLesseePropertyStatement"_s,
                               u"OtherCertifiedHistoricStructuresSchedule"_s, u"Pre1936BuildingsSchedule"_s,
                               u"RehabilitationCreditClaimedInPriorYearExplanation"_s,
                               u"Sect14812b2viiiAdjBasisOfBuildingStatement"_s};
    for (qsizetype i = 0; i < statements.size(); ++i)
        EXPECT_EQ(SectionSchemaErrors(xml, statements[i], u"CorporateIncomeTax/Common/IRS3468/"_s + files[i] + u".xsd"_s),
                  QStringList())
            << statements[i].toStdString();
    EXPECT_EQ(ValidateReturn(xml).Errors, QStringList());
}

// Forms 3468 and 3800 go out in the layout of the return's year: before
// 2023 the one Form 3468 and the Form 3800 of those years' lines, from 2023
// a Form 3468 per facility and the Form 3800 of Parts III and IV.
TEST(T990TFederalForms, TheCreditFormsOfTheYearsBefore2023GoOutInTheirLayout)
{
    for (const int year : {2021, 2022, 2023, 2024}) {
        SCOPED_TRACE(year);
        TFedReturn r(year, u"Corp"_s);
        r.E.Set(Dm3800->ce3800Carryforward, u"650"_s);
        r.E.Set(Dm3468->ce3468CreditEntered, u"1100"_s);
        struct TClearLines {
            ~TClearLines() { Dm3800->so3800Lines->Clear(); }
        } clearLines;
        TEfileReturn::SetRow(Dm3800->so3800Lines, 0, {{u"Line", u"1zz"_s}, {u"Credit", u"300"_s}});
        const auto list = r.F.Make<T990TxmlReturn>();
        EXPECT_EQ(list->FindClassInstance<TIRS3800Old>() != nullptr, year < 2023);
        EXPECT_EQ(list->FindClassInstance<TIRS3468Old>() != nullptr, year < 2023);
        EXPECT_EQ(list->FindClassInstance<TIRS3800>() != nullptr, year >= 2023);
        const QByteArray xml = r.Xml();
        ASSERT_EQ(XmlParseError(xml), QString());
        EXPECT_EQ(FirstText(xml, u"CYGeneralBusCrCarryforwardAmt"_s), u"650"_s);
        // Part III's groups by line are the later form's: the older one takes
        // the credit allowed alone.
        EXPECT_EQ(xml.contains("<GenBusCYOtherCreditsGrp>"), year >= 2023);
    }
}

// The statements of the federal forms go with the 990-T as with the 1120,
// each when its form goes and what it holds was entered: a trust's
// unrealized appreciation of collectibles (Schedule D line 18c), the
// therapeutic discovery credit's recapture (Form 4255, before 2023) and the
// research expenses capitalized or deducted (Form 6765's notes).
TEST(T990TFederalForms, TheFormsStatementsGoWithTheirForms)
{
    struct TCase {
        const char* What;
        int Year;
        const char16_t* TaxedAs;
        const char16_t* Document;
        bool Written;
        QByteArray Holds;
    };
    const TCase cases[] = {
        {"a trust's collectibles", 2022, u"Trust", u"UnrlzdApprcnCollectiblesStmt", true,
         "<MediumExplanationTxt>Gold coins held since 2010 rose 40,000 in value</MediumExplanationTxt>"},
        {"a corporation has no line 18c", 2022, u"Corp", u"UnrlzdApprcnCollectiblesStmt", false, {}},
        {"the therapeutic discovery credit, 2022", 2022, u"Corp", u"QlfyThrputicDiscvProjectCrStmt", true,
         "<ShortExplanationTxt>The project ceased in 2022</ShortExplanationTxt>"},
        {"no such credit from 2023", 2023, u"Corp", u"QlfyThrputicDiscvProjectCrStmt", false, {}},
        {"capitalized research expenses", 2023, u"Trust", u"CapExpensesDedAmountsSch", true,
         "<CapitalizedExpnssDeductionGrp><CapExpensesDedType>Supplies used in research</CapExpensesDedType>"
         "<Amt>4800</Amt><LineNum>7</LineNum></CapitalizedExpnssDeductionGrp>"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TFedReturn r(c.Year, QString::fromUtf16(c.TaxedAs));
        TEntries& e = r.E;
        struct TUndo {
            TEfileReturn& F;
            ~TUndo()
            {
                F.RemoveNote(QString::fromUtf16(TSuppSch990T::CollectiblesKey));
                F.RemoveNote(u"6765-1"_s);
                DmSchD->Calc1041D();
            }
        } undo{r.F};
        // Schedule D of the trust: a sale of Form 8949's box A.
        e.Set(DmSchD->ce1041D8aProceeds, u"9000"_s);
        e.Set(DmSchD->ce1041D8aCost, u"3000"_s);
        DmSchD->Calc1041D();
        r.F.SetNote(QString::fromUtf16(TSuppSch990T::CollectiblesKey),
                    u"Gold coins held since 2010 rose 40,000 in value"_s);
        e.Set(Dm4255->ce4255TaxEntered, u"210"_s);
        e.Set(Dm4255->ce4255TherapeuticExpln, u"The project ceased in 2022"_s);
        e.Set(Dm6765->ce6765CreditAB, u"3300"_s);
        r.F.SetNote(u"6765-1"_s, QString(), u"6765"_s);
        TCalcSchedule* notes = DmFed->soNotes;
        for (int row = 0; row < notes->RowCount(); ++row)
            if (notes->GetSchItem(row, u"FormID")->AsText() == u"6765-1"_s)
                TEfileReturn::SetRow(notes, row, {{u"Description", u"Supplies used in research"_s},
                                                  {u"LineRef", u"7"_s}, {u"Amount1", u"4800"_s}});
        const QByteArray xml = r.Xml();
        ASSERT_EQ(XmlParseError(xml), QString());
        const QString document = QString::fromUtf16(c.Document);
        EXPECT_EQ(ChildNames(xml, u"ReturnData"_s).contains(document), c.Written);
        if (c.Written)
            EXPECT_TRUE(xml.contains(c.Holds)) << xml.toStdString();
    }
}
