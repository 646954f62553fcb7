// The marina's return (HARBORMA) with its cost of goods sold, officers and
// buildings deduction on their federal forms: page 1 of Form 1120 finds the
// documents its lines refer to, as the return lists them.

#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm7205.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Xml1120FedCorpA, PageOneFindsTheFormsItRefersTo)
{
    Xml1120FormBed bed;
    ASSERT_NE(Dm1125A, nullptr);
    ASSERT_NE(Dm7205, nullptr);
    TDmCClc& c = *DmCClc;
    Dm1125A->ce1125APurchases->SetText(u"40000"_s);
    // The row has to exist before its items can be fetched and filled.
    Dm1125A->so1125E->EnsureRow(0);
    Dm1125A->so1125E->GetSchItem(0, u"Name")->SetText(u"Dana Reyes"_s);
    Dm1125A->so1125E->GetSchItem(0, u"Compensation")->SetText(u"90000"_s);
    // Line 9 as the form before its 2024 revision asks it.
    const std::pair<TCalcElement*, QString> line9[] = {
        {Dm1125A->ce1125AMethodCost, u"Y"_s},          {Dm1125A->ce1125AMethodOther, u"Y"_s},
        {Dm1125A->ce1125AMethodOtherDesc, u"Retail"_s}, {Dm1125A->ce1125ALIFOInventoryPct, u"40"_s},
        {Dm1125A->ce1125ASec263ARules, u"N"_s},        {Dm1125A->ce1125AInvChange, u"Y"_s}};
    for (const auto& [element, text] : line9)
        element->SetText(text);
    // Recalculates the form's schedules from the entries above before any return is generated.
    Dm1125A->CalculateAllSchedules(nullptr);
    Dm7205->ce7205DeductionEntered->SetText(u"3333"_s);
    Dm7205->Calc7205();
    // The lines as the return's recalculation leaves them.
    c.cePg1CostOfGoods->SetText(u"40000"_s);
    c.cePg1OfficerComp->SetText(u"90000"_s);
    c.cePg17205->SetText(u"3333"_s);

    for (const int year : {2023, 2022}) {
        Xml1120Sections r(u"Return"_s, DmCClc);
        r.SetReturnYear(year);
        const QByteArray xml = r.GenXmlBytes();
        // Read from the same r after generation, so they are the ids this XML actually carries.
        const QString a = r.GetScheduleDocID(u"IRS1125A"_s), e = r.GetScheduleDocID(u"IRS1125E"_s);
        ASSERT_FALSE(a.isEmpty()) << year;
        ASSERT_FALSE(e.isEmpty()) << year;
        const QString root = Xml1120FormFirstTag(xml, u"IRS1120"_s);
        // The word boundaries make the id match whole within the space-separated list: an id "A1"
        // does not match inside "A12".
        EXPECT_TRUE(root.contains(QRegularExpression(u"referenceDocumentId=\"[^\"]*\\b"_s + a + u"\\b"_s)))
            << year << root.toStdString();
        EXPECT_TRUE(root.contains(QRegularExpression(u"referenceDocumentId=\"[^\"]*\\b"_s + e + u"\\b"_s)))
            << year << root.toStdString();
        EXPECT_TRUE(xml.contains(u"<CostOfGoodsSoldAmt referenceDocumentId=\"%1\">"_s.arg(a).toUtf8()))
            << year << xml.constData();
        EXPECT_TRUE(xml.contains(u"<OfficersCompensationAmt referenceDocumentId=\"%1\">90000<"_s.arg(e).toUtf8()))
            << year << xml.constData();
        EXPECT_EQ(Xml1120FormTypeErrors(xml, u"IRS1125A"_s), QStringList()) << year;
        // The 40 entered as the LIFO percentage goes out as the fraction 0.40000.
        EXPECT_TRUE(xml.contains("<LIFOClosingInventoryPercent>0.40000</LIFOClosingInventoryPercent>"))
            << year << xml.constData();
        const QString building = r.GetScheduleDocIDNamed(u"IRS7205"_s, u"Return"_s);
        // A 2022 return has no 7205 document, so the remaining checks apply to 2023 only.
        if (year == 2022) {
            EXPECT_TRUE(building.isEmpty()) << "no Form 7205 before 2023";
            continue;
        }
        ASSERT_FALSE(building.isEmpty());
        // The 3333 entered on Form 7205 is the figure page 1's line carries, referring to that
        // form's id.
        EXPECT_TRUE(xml.contains(u"<EnergyEffcntCmrclBldgDedAmt referenceDocumentId=\"%1\">3333<"_s.arg(building)
                                     .toUtf8()))
            << xml.constData();
        EXPECT_TRUE(xml.contains(u"<IRS7205 documentId=\"%1\""_s.arg(building).toUtf8())) << xml.constData();
        EXPECT_EQ(Xml1120FormTypeErrors(xml, u"IRS7205"_s), QStringList());
    }
}
