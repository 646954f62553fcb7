// The federal forms' e-file sections: when each is needed, what it writes,
// and the Forms 4562 of the return and of each Schedule A activity.

#include "host/fedforms/efile/FedXmlForms.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedReturn_fixture.h"
#include "host/fedforms/efile/SideFormPaths_fixture.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QFile>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// The element names directly inside the first element of that name, each
// with its text when it has no children ("Name=text").
QStringList ChildLines(const QByteArray& xml, const QString& parent)
{
    // Walks the reader with depth as a counter: -1 until the parent opens, 0 inside it, 1 for a
    // direct child, and higher for anything nested deeper. Only depth 1 feeds the list. For
    // <P><A>5</A><B><C>1</C></B></P> with parent P the result is "A=5", "B": C's text arrives at
    // depth 2 and is ignored, so B stays bare.
    QStringList lines;
    QXmlStreamReader reader(xml);
    int depth = -1;
    // QXmlStreamReader's atEnd is also true once a parse error occurs, so bytes that do not parse
    // give whatever was gathered before the error.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The parent is matched only while nothing is open yet. An element of the same name
            // inside it then falls to the depth branch and counts as an ordinary child, so only
            // the first matching element in the bytes is read.
            if (depth < 0 && reader.name() == parent)
                depth = 0;
            else if (depth >= 0 && ++depth == 1)
                lines.append(reader.name().toString());
        } else if (token == QXmlStreamReader::Characters && depth == 1 && !reader.isWhitespace()) {
            // A child that has children of its own never gets text at depth 1, so it stays a bare
            // name, as GeneralDepreciationSystem or PropertyInformation in the tests. Whitespace
            // between tags is skipped, so indentation adds nothing to any line.
            lines.last() += u'=' + reader.text().toString();
        } else if (token == QXmlStreamReader::EndElement && depth >= 0) {
            // Post-decrement: the end tag seen while depth is still 0 is the parent's own. The
            // walk stops there, so a later element of the parent's name, such as a second form of
            // the same kind in one return, is never read.
            if (depth-- == 0)
                break;
        }
    }
    // Empty when the parent never appears or holds no elements at all.
    return lines;
}

// Form 8283 with the statements it calls for, as the IRS's schema takes them.
QString X8283T_Schema()
{
    // WriteTestSchema writes the text under the given name, and what it returns is what the tests
    // hand XsdErrors as the schema. The Return root takes one IRS8283 and then each kind of
    // statement in turn, so a return whose statements come out of this order, or that has no form,
    // fails validation.
    return WriteTestSchema(u"Test/Form8283SectionB.xsd"_s, R"(<?xml version="1.0" encoding="UTF-8"?>
<xsd:schema targetNamespace="http://www.irs.gov/efile" xmlns="http://www.irs.gov/efile"
  xmlns:xsd="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified" attributeFormDefault="unqualified">
  <xsd:include schemaLocation="../CorporateIncomeTax/Common/IRS8283/IRS8283.xsd"/>
  <xsd:include schemaLocation="../CorporateIncomeTax/Common/IRS8283/RestrictedUseStatement.xsd"/>
  <xsd:include schemaLocation="../CorporateIncomeTax/Common/Dependencies/GeneralDependencySmall.xsd"/>
  <xsd:element name="Return">
    <xsd:complexType><xsd:sequence>
      <xsd:element ref="IRS8283"/>
      <xsd:element ref="RestrictedUseStatement" minOccurs="0" maxOccurs="unbounded"/>
      <xsd:element ref="GeneralDependencySmall" minOccurs="0" maxOccurs="unbounded"/>
    </xsd:sequence></xsd:complexType>
  </xsd:element>
</xsd:schema>
)");
}

// Form 8283's checks run on the return: whether they stop it as expected
// ("control|message start", "" for none) says, each error found is
// "control|message", the message cut to the expected start where it begins
// so, and on the page given. xml, when given, takes what the form writes.
QStringList X8283T_Problems(const QString& expected, const TQoformInfo* page, QByteArray* xml = nullptr)
{
    // A return that lists IRS8283 alone. The Form 8283 module's rows come from the TModules the
    // caller keeps alive, not from anything passed here.
    TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS8283>(u"IRS8283"_s, u"IRS8283"_s); });
    // RegenList decides from the module whether the section is listed. When it is not, the count
    // is 0 and the case reports that in place of any errors.
    r.RegenList();
    if (r.FormListCount() != 1)
        return {u"the form is not listed"_s};
    // Whether CheckForErrors found a stopping problem must match whether the case expects one. A
    // clean case that stops, or a bad case that passes, fails here even when the lists below
    // agree.
    EXPECT_EQ(r.FormListItem(0)->CheckForErrors(), !expected.isEmpty());
    QStringList found;
    for (const TErrorItem& item : r.Errors().Items()) {
        EXPECT_EQ(item.Page, page);
        // The message part of the expectation; a message is cut to it only when it starts with it.
        // With no expectation the start is empty, every message starts with an empty string, and
        // an unexpected error comes back as "control|", which still differs from the caller's
        // empty list.
        const QString start = expected.section(u'|', 1);
        // Every error is kept, so a case that expects one problem fails when the form raises two.
        found << item.Control + u'|' + (item.Message.startsWith(start) ? start : item.Message);
    }
    // Filled after the checks, so a case that passes can also be held against the IRS schema
    // without building the return a second time.
    if (xml)
        *xml = r.GenXmlBytes();
    return found;
}

// Every federal module the figure forms read.
struct TModules {
    TDmSchD SchD;
    TDm1041SchI SchI;
    TDm1116 F1116;
    TDm4626 F4626;
    TDm1118 F1118;  // with one 1118, a row to hold its figures
    // Members initialise in declaration order, so F1118 exists when this runs. The 1118 tests
    // address this first row directly as row 0.
    int Form1118 = F1118.so1118->AddRow();
    // Declared after F1116 for the same reason. The 1116 case reads its own figure from this row
    // of so1116.
    int Form1116 = F1116.so1116->AddRow();
    TDm2220 F2220;
    TDm4797 F4797;
    TDm3800 F3800;
    TDm3468 F3468;
    TDm4136 F4136;
    TDm4255 F4255;
    TDm6765 F6765;
    TDm8941 F8941;
    TDm4952 F4952;
    TDm8995 F8995;
    TDm8283 F8283;
};

// In a return of year (the fixture's own year when 0).
template <class T, int Year = 0>
bool Listed()
{
    // SetupSection's pointer is only tested for being non-null. The helper therefore reports no
    // more than whether the section would be set up and the form go out.
    bool listed = false;
    TFedReturn r([&](TFedReturn& ret) { listed = ret.SetupSection<T>(u"Form"_s, u"Form"_s) != nullptr; });
    // 0 keeps the fixture's year. The year is set before RegenList so the listing is judged for
    // it; this is how Form 8845 is tried as a 2022 form.
    if (Year)
        r.SetReturnYear(Year);
    r.RegenList();
    // No XML is written; the helper only answers whether the section was set up.
    return listed;
}

}  // namespace

// A form goes out for a figure of its own, never for an empty module, a
// zero, or a figure the return merely hands it.
TEST(FedXmlForms, AFormIsNeededOnlyForAFigureOfItsOwn)
{
    // One TModules serves all cases. Each case clears what it set, because a figure left behind
    // would list the next form too.
    TModules m;
    struct TCase {
        const char* Form;
        std::function<bool()> IsListed;
        // The form's own figure. Entering it alone, even as a loss, must list the form.
        ICalcElement* Own;
        ICalcElement* Given;  // none: the form has no figure from the return
    };
    // Forms with no Given figure take nothing from the return, so the loop skips their "only the
    // return's figure" step.
    const TCase cases[] = {
        {"1120 Sch D", Listed<TIRS1120SchD>, m.SchD.ce1120DLTSales, m.SchD.ce1120DNetCapGain},
        // A gain through Form 4797 reaches page 1 line 8 through the
        // schedule: the return needs the schedule for it.
        {"1120 Sch D from Form 4797", Listed<TIRS1120SchD>, m.SchD.ce1120D4797, nullptr},
        {"1041 Sch D", Listed<TIRS1041SchD>, m.SchD.ce1041DSTCarryover, m.SchD.ce1041DTaxableIncome},
        // So does a trust's gain through Form 4797 or an installment sale,
        // which reaches the 990-T through the schedule.
        {"1041 Sch D from Form 4797", Listed<TIRS1041SchD>, m.SchD.ce1041D4797, nullptr},
        {"1041 Sch D from a short-term installment sale", Listed<TIRS1041SchD>, m.SchD.ce1041D6252ST, nullptr},
        {"1041 Sch D from a long-term installment sale", Listed<TIRS1041SchD>, m.SchD.ce1041D6252LT, nullptr},
        {"1041 Sch I", Listed<TIRS1041SchI>, m.SchI.ce1041SchIAMT, m.SchI.ce1041SchITaxes},
        {"1116", Listed<TIRS1116>, m.F1116.so1116->GetSchItem(m.Form1116, u"TaxesAvail"), m.F1116.ce1116TotalTax},
        {"1118", Listed<TIRS1118>, m.F1118.so1118->GetSchItem(m.Form1118, u"Credit"),
         m.F1118.so1118->GetSchItem(m.Form1118, u"TaxOnReturn")},
        {"4797", Listed<TIRS4797>, m.F4797.ce4797OrdinaryGain, nullptr},
        {"4626", Listed<TIRS4626>, m.F4626.ce4626L1a, m.F4626.ce4626RegTax},
        {"3800", Listed<TIRS3800>, m.F3800.ce3800Carryforward, m.F3800.ce3800InvestCredit},
        {"3468", Listed<TIRS3468>, m.F3468.ce3468CreditEntered, nullptr},
        {"4136", Listed<TIRS4136>, m.F4136.ce4136CreditEntered, nullptr},
        {"4255", Listed<TIRS4255>, m.F4255.ce4255TaxEntered, nullptr},
        {"6765", Listed<TIRS6765>, m.F6765.ce6765CreditAB, nullptr},
        {"8844", Listed<TIRS8844>, m.F3800.ce8844CreditEntered, nullptr},
        // The form of the years it was still filed.
        {"8845", Listed<TIRS8845, 2022>, m.F3800.ce8845CreditEntered, nullptr},
        {"8941", Listed<TIRS8941>, m.F8941.ce8941CreditEntered, nullptr},
        {"4952", Listed<TIRS4952>, m.F4952.ce4952Line1, m.F4952.ce4952Line8},
        {"8995", Listed<TIRS8995>, m.F8995.ce8995QBI, m.F8995.ce8995TaxableIncome},
    };
    // Each case steps in a fixed order: empty, then the return's figure alone, then a zero and a
    // loss in the form's own figure while the return's figure is still set. This shows the listing
    // follows the form's own figure even beside one from the return.
    for (const TCase& c : cases) {
        EXPECT_FALSE(c.IsListed()) << c.Form << ": empty module";
        if (c.Given) {
            // 5000 handed over by the return must not list the form by itself.
            c.Given->SetText(u"5000"_s);
            EXPECT_FALSE(c.IsListed()) << c.Form << ": only the return's figure";
        }
        // A typed zero is text, not an empty cell, and it still lists nothing.
        c.Own->SetText(u"0"_s);
        EXPECT_FALSE(c.IsListed()) << c.Form << ": a zero";
        // -1200 lists the form, so the rule is a non-zero figure, not a positive one.
        c.Own->SetText(u"-1200"_s);
        EXPECT_TRUE(c.IsListed()) << c.Form << ": a loss is a figure";
        // Empty QStrings clear both cells, leaving the module as the next case expects it.
        c.Own->SetText(QString());
        if (c.Given)
            c.Given->SetText(QString());
    }
}

// Form 4797's lines 7 and 17 add in Form 4684's gain (line 3) and net
// loss (line 14): the IRS gets each line its totals are made of.
TEST(FedXmlForms, Form4797SendsTheLinesItsTotalsAreMadeOf)
{
    TModules m;
    TDm4797& f = m.F4797;
    f.ce47974684LT->SetText(u"3000"_s);
    f.ce47978824LT->SetText(u"16200"_s);
    f.ce47974684ST->SetText(u"-9000"_s);
    f.ce47978824ST->SetText(u"500"_s);
    // Calc4797 must run before the return is built, because the totals are figured, not entered:
    // 3,000 + 16,200 = 19,200 for the property total and -9,000 + 500 = -8,500 for the ordinary
    // total.
    f.Calc4797();
    TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS4797>(u"IRS4797"_s, u"IRS4797"_s); });
    const QStringList lines = ChildLines(r.GenXmlBytes(), u"IRS4797"_s);
    // std::map's operator[] yields 0 for a name never sent. The installment-sale lines, absent in
    // this return, therefore count as zero in the sums.
    std::map<QString, qint64> sent;
    for (const QString& line : lines)
        sent[line.section(u'=', 0, 0)] = line.section(u'=', 1).toLongLong();
    // Each total must equal the parts the IRS receives, so a total figured from a part that is not
    // written fails here.
    EXPECT_EQ(sent[u"TotalPropertyGainLossAmt"_s],
              sent[u"GainForm4684Amt"_s] + sent[u"GainInstallmentSalesFrm6252Amt"_s] + sent[u"GainLossForm8824Amt"_s])
        << lines.join(u' ').toStdString();
    // The same check for the ordinary total: the net 4684 loss plus the installment and 8824
    // ordinary lines.
    EXPECT_EQ(sent[u"TotalOrdinaryGainLossAmt"_s], sent[u"NetGainLossForm4684Amt"_s]
                                                        + sent[u"OrdnryGainInstalSaleFrm6252Amt"_s]
                                                        + sent[u"OrdinaryGainLossForm8824Amt"_s])
        << lines.join(u' ').toStdString();
    // In the schema's order: line 3 before line 4, line 14 after line 9.
    EXPECT_EQ(lines, (QStringList{u"GainForm4684Amt=3000"_s, u"GainLossForm8824Amt=16200"_s,
                                  u"TotalPropertyGainLossAmt=19200"_s, u"NetGainLossForm4684Amt=-9000"_s,
                                  u"OrdinaryGainLossForm8824Amt=500"_s, u"TotalOrdinaryGainLossAmt=-8500"_s}));
}

// Form 4626 goes out with Part II as the module figures it: the entries,
// the lines figured from them and the tentative minimum tax of line 9,
// the preparer's when typed; under the names the IRS's 2023 stylesheet
// reads, every one of them.
// Form 4255 of 2024 has no total increase in tax: its total line splits the
// tax into chapter 1 tax and the rest, and the recapture is chapter 1 tax.
TEST(FedXmlForms, Form4255WritesItsTotalUnderItsYearsLine)
{
    TModules m;
    // The one entry. Only the element it lands under changes with the year.
    m.F4255.ce4255TaxEntered->SetText(u"640"_s);
    const std::pair<int, QStringList> cases[] = {
        {2023, {u"TotalIncreaseInTaxAmt=640"_s}},
        {2024, {u"TotalAmountsPYCreditsGrp/TotalChapter1TaxAmt=640"_s}},
        {2025, {u"TotalAmountsPYCreditsGrp/TotalChapter1TaxAmt=640"_s}},
    };
    // A fresh return for each year. SetReturnYear, called before GenXmlBytes, picks the layout of
    // that year.
    for (const auto& [year, leaves] : cases) {
        SCOPED_TRACE(year);
        TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS4255>(u"IRS4255"_s, u"IRS4255"_s); });
        r.SetReturnYear(year);
        // XmlLeavesOf gives each leaf's path below IRS4255 with '/' between nested names, so the
        // value of 2024 and later shows its group.
        EXPECT_EQ(XmlLeavesOf(r.GenXmlBytes(), u"IRS4255"_s), leaves);
    }
}

TEST(FedXmlForms, Form4626WritesPartTwoWithTheTentativeMinimumTaxItFigures)
{
    TModules m;
    TDm4626& f = m.F4626;
    f.ce4626L1a->SetText(u"2000000"_s);
    f.ce4626L2z->SetText(u"-100000"_s);
    f.ce4626L5->SetText(u"300000"_s);
    f.ce4626RegTax->SetText(u"100000"_s);
    // Holds the bytes of the latest call of written, for the stylesheet checks that follow each
    // call.
    QByteArray xml;
    // Types the tentative minimum tax, recalculates and writes a fresh 2023 return. An empty text
    // leaves the tax to the module, so calls can switch between a typed tax and a figured one on
    // the same entries.
    const auto written = [&f, &xml](const QString& typed) {
        f.ce4626TentMinTax->SetText(typed);
        f.Calc4626();
        TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS4626>(u"IRS4626"_s, u"IRS4626"_s); });
        r.SetReturnYear(2023);
        r.RegenList();
        xml = r.GenXmlBytes();
        return XmlLeavesOf(xml, u"IRS4626"_s);
    };
    // 15 % of the 1,600,000 of income after the loss carryover.
    EXPECT_EQ(written(QString()),
              (QStringList{u"CAMTGrp/CnsldtNetIncmLossPerAFSAmt=2000000"_s, u"CAMTGrp/AFSNetIncmLossBfrAdjAmt=2000000"_s,
                           u"CAMTGrp/OtherAmt=-100000"_s, u"CAMTGrp/TotalAdjustmentsAmt=-100000"_s,
                           u"CAMTGrp/AFSIBeforeFSNOLCarryoverAmt=1900000"_s, u"CAMTGrp/FSNOLAmt=300000"_s,
                           u"CAMTGrp/AFSIAmt=1600000"_s, u"CAMTGrp/BaseAFSIMinimumTaxAmt=240000"_s,
                           u"CAMTGrp/TentativeMinimumTaxAmt=240000"_s, u"CAMTGrp/RegularTaxLiabilityAmt=100000"_s,
                           u"CAMTGrp/CombinedTaxLiabilityAmt=100000"_s,
                           u"CAMTGrp/CorpAlternativeMinimumTaxAmt=140000"_s}));
    // SideFormUnknownPaths lists each path below IRS4626 that the year's stylesheet data does not
    // hold. An empty list means every leaf written is one the display reads.
    EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS4626"_s, 2023), QStringList());
    // A typed 250,000 stands in for the figured 240,000, and the minimum tax follows it: 250,000 -
    // 100,000 = 150,000.
    const QStringList typed = written(u"250000"_s);
    EXPECT_TRUE(typed.contains(u"CAMTGrp/TentativeMinimumTaxAmt=250000"_s)) << typed.join(u' ').toStdString();
    EXPECT_TRUE(typed.contains(u"CAMTGrp/CorpAlternativeMinimumTaxAmt=150000"_s)) << typed.join(u' ').toStdString();

    // The 2023 form's Parts III and IV and its line 2e, each under its 2023 name.
    f.ce4626L2e->SetText(u"70000"_s);
    // Part III's 5,000 comes out twice below, as the current foreign provision and as the certain
    // taxes total.
    f.ce4626P3L1->SetText(u"5000"_s);
    f.ce4626P4L1a->SetText(u"8000"_s);
    f.ce4626P4L3e->SetText(u"60000"_s);
    // EnsureRow(0) creates the first row of the adjustment list before its cells are reached.
    f.so4626FTCAdj->EnsureRow(0);
    f.so4626FTCAdj->GetSchItem(0, u"Description"_s)->SetText(u"Withholding"_s);
    f.so4626FTCAdj->GetSchItem(0, u"Amount"_s)->SetText(u"-500"_s);
    // An empty typed tax returns to the figured one, while the Part III and IV entries made above
    // stay.
    const QStringList parts = written(QString());
    // Part IV traced: 8,000 of foreign taxes with the -500 adjustment gives 7,500. 15 % of the
    // 60,000 pro rata share is the 9,000 limitation, and the credit comes out at 7,500.
    for (const QString& leaf :
         {u"CAMTGrp/ProRataShrIncmCFCUSShrAmt=70000"_s, u"CurrentITProvisionForeignAmt=5000"_s,
          u"CertainTaxesAmt=5000"_s, u"TotalForeignTaxesPaidOrAccrAmt=8000"_s,
          u"DomCorpAMTFrgnIncmTxsAdjGrp/AdjustmentTypeDesc=Withholding"_s,
          u"DomCorpAMTFrgnIncmTxsAdjGrp/AdjustmentAmt=-500"_s, u"TotDomCorpAMTFrgnIncmTxsAmt=7500"_s,
          u"ProRataShareCFCNetIncomeAmt=60000"_s, u"CFCAMTForeignTxCrLimitationAmt=9000"_s,
          u"TotalAMTFTCAmt=7500"_s})
        EXPECT_TRUE(parts.contains(leaf)) << leaf.toStdString() << "\n" << parts.join(u'\n').toStdString();
    // Checked again because Parts III and IV add names the first check did not meet.
    EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS4626"_s, 2023), QStringList());
}

// From 2024 Form 4626 goes out under the names of its year, with Part VI
// and the corporations of Schedule A, which goes out as its own document;
// a 2023 return keeps the 2023 form and no Schedule A. Each document of
// each year is one the IRS's stylesheet of that year reads in full.
TEST(FedXmlForms, Form4626OfTwentyTwentyFourOnWritesPartSixAndScheduleA)
{
    TModules m;
    TDm4626& f = m.F4626;
    f.ce4626L1a->SetText(u"2000000"_s);
    f.ce4626P3L1->SetText(u"5000"_s);
    f.ce4626P4L3bOther->SetText(u"700"_s);
    f.ce4626P6L2->SetText(u"-50000"_s);
    f.ce4626RegTax->SetText(u"100000"_s);
    TCalcSchedule* schA = f.so4626SchA;
    // EnsureRow(2) makes rows 0 to 2. Row 1 stays empty and must become no corporation in either
    // document.
    schA->EnsureRow(2);
    // Takes a row's cells as pairs of UTF-16 literals, so each corporation reads as one list.
    const auto cells = [schA](int row, std::initializer_list<std::pair<const char16_t*, const char16_t*>> list) {
        for (const auto& [column, text] : list)
            schA->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(text));
    };
    // The country is typed in lower case and the EIN with its hyphen; the output shows UK and the
    // nine digits alone.
    cells(0, {{u"Name", u"Brixham Shipping Ltd"}, {u"EIN", u"98-7654321"}, {u"Country", u"uk"},
              {u"NetIncome", u"400000"}, {u"Adjustments", u"-20000"}, {u"ProRata", u"190000"}});
    // The third row has a reference number in place of an EIN, which goes out in the foreign
    // entity group, and a loss of 30,000.
    cells(2, {{u"Name", u"Nordsee Handel GmbH"}, {u"RefId", u"NH-77"}, {u"Country", u"GM"},
              {u"NetIncome", u"-30000"}, {u"ProRata", u"-30000"}});
    // Part VI's and Schedule A's totals are figured, so the calculation comes after the grid is
    // filled and before any return is built.
    f.Calc4626();
    // Both sections are set up in every year; the year alone decides whether Schedule A is
    // written.
    const auto xmlOf = [](int year) {
        TFedReturn r([](TFedReturn& ret) {
            ret.SetupSection<TIRS4626>(u"IRS4626"_s, u"IRS4626"_s);
            ret.SetupSection<TIRS4626ScheduleA>(u"IRS4626ScheduleA"_s, u"IRS4626ScheduleA"_s);
        });
        r.SetReturnYear(year);
        r.RegenList();
        return r.GenXmlBytes();
    };
    for (int year : {2024, 2025}) {
        SCOPED_TRACE(year);
        const QByteArray xml = xmlOf(year);
        // Only the IRS4626 document's leaves. Schedule A's own document is read separately below,
        // so its rows do not show here.
        const QStringList form = XmlLeavesOf(xml, u"IRS4626"_s);
        // Part VI: 160,000 of shares less last year's 50,000 negative adjustment.
        for (const QString& leaf :
             {u"CAMTGrp/CnsldtNetIncmLossPerAFSAmt=2000000"_s, u"CAMTGrp/TotalAdjustmentsAmt=115000"_s,
              u"CurrentITProvisionForeignAmt=5000"_s, u"CertainTaxesAmt=5000"_s, u"OtherCAMTFrgnIncmTxsAmt=700"_s,
              u"AggrgtProRataAdjNetIncmLossGrp/CFCName/BusinessNameLine1Txt=Brixham Shipping Ltd"_s,
              u"AggrgtProRataAdjNetIncmLossGrp/CFCEIN=987654321"_s,
              u"AggrgtProRataAdjNetIncmLossGrp/CountryCd=UK"_s,
              u"AggrgtProRataAdjNetIncmLossGrp/ForeignEntityIdentificationGrp/ForeignEntityReferenceIdNum=NH-77"_s,
              u"AggrgtProRataAdjNetIncmLossGrp/ProRataShrIncmCFCUSShrAmt=-30000"_s,
              u"TotProRataShrIncmCFCUSShrAmt=160000"_s, u"PrecYrCyovSect56Ac3BNegAdjAmt=-50000"_s,
              u"AggrgtProRataShrAdjCFCAmt=110000"_s, u"CyovSect56Ac3BNegAdjAmt=0"_s})
            EXPECT_TRUE(form.contains(leaf)) << leaf.toStdString() << "\n" << form.join(u'\n').toStdString();
        // The first corporation's 190,000 appears exactly once in Part VI, so no corporation is
        // written twice.
        EXPECT_EQ(form.count(u"AggrgtProRataAdjNetIncmLossGrp/ProRataShrIncmCFCUSShrAmt=190000"_s), 1);
        // Schedule A's totals trace the rows: 400,000 + (-30,000) = 370,000 of net income, -20,000
        // of adjustments from the first row alone, 380,000 + (-30,000) = 350,000 adjusted, and
        // 190,000 + (-30,000) = 160,000 of shares, the same total Part VI carries.
        EXPECT_EQ(XmlLeavesOf(xml, u"IRS4626ScheduleA"_s),
                  (QStringList{u"ProRataShrAdjNetIncmLossCFCGrp/CFCName/BusinessNameLine1Txt=Brixham Shipping Ltd"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/CFCEIN=987654321"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/CountryCd=UK"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/CFCNetIncomeOrLossAmt=400000"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/Section56Ac3AdjustmentsAmt=-20000"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/CFCNetIncomeOrLossAdjAmt=380000"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/ProRataShrIncmCFCUSShrAmt=190000"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/CFCName/BusinessNameLine1Txt=Nordsee Handel GmbH"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/ForeignEntityIdentificationGrp/"
                               u"ForeignEntityReferenceIdNum=NH-77"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/CountryCd=GM"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/CFCNetIncomeOrLossAmt=-30000"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/CFCNetIncomeOrLossAdjAmt=-30000"_s,
                               u"ProRataShrAdjNetIncmLossCFCGrp/ProRataShrIncmCFCUSShrAmt=-30000"_s,
                               u"TotCFCNetIncomeOrLossAmt=370000"_s, u"TotSection56Ac3AdjustmentsAmt=-20000"_s,
                               u"TotCFCNetIncomeOrLossAdjAmt=350000"_s, u"TotProRataShrIncmCFCUSShrAmt=160000"_s}));
        // Each document is held against the stylesheet of its own year.
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS4626"_s, year), QStringList());
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS4626ScheduleA"_s, year), QStringList());
    }
    const QByteArray of2023 = xmlOf(2023);
    EXPECT_TRUE(XmlLeavesOf(of2023, u"IRS4626ScheduleA"_s).isEmpty());
    EXPECT_TRUE(XmlLeavesOf(of2023, u"IRS4626"_s).contains(u"CAMTGrp/CnsldtNetIncmLossPerAFSAmt=2000000"_s));
    // Searched in the raw bytes, so a name that only 2024 has, anywhere in the return and in
    // either document, fails.
    for (const char* only2024 : {"AggrgtProRataAdjNetIncmLossGrp", "OtherCAMTFrgnIncmTxsAmt", "CyovSect56Ac3BNegAdjAmt"})
        EXPECT_FALSE(of2023.contains(only2024)) << only2024;
    EXPECT_EQ(SideFormUnknownPaths(of2023, u"IRS4626"_s, 2023), QStringList());
}

namespace {

// Form 4626 with Part I's three preceding years, the first ending the year
// before `year`, each with $1.2 billion of AFS income: over line 8's
// $1 billion.
TCalcSchedule* Fill4626PrecedingYears(TDm4626& f, int year)
{
    f.ce4626L1a->SetText(u"2000000"_s);
    f.ce4626RegTax->SetText(u"100000"_s);
    TCalcSchedule* p1 = f.so4626Part1;
    // EnsureRow(2) makes the three preceding-year rows, 0 to 2.
    p1->EnsureRow(2);
    for (int row = 0; row < 3; ++row) {
        // Row 0 is the first preceding year: for a 2024 return the rows end 12/31/2023, 12/31/2022
        // and 12/31/2021, and the XML writes them as 2023-12-31 and so on.
        p1->GetSchItem(row, u"YearEnd"_s)->SetText(u"12/31/%1"_s.arg(year - 1 - row));
        // 1,200,000,000 a year, so the three years combine to 3,600,000,000 and average
        // 1,200,000,000.
        p1->GetSchItem(row, u"L1a"_s)->SetText(u"1200000000"_s);
    }
    return p1;
}

// The IRS4626 a return of `year` writes, line 9 answered `fpmg`.
QByteArray Form4626Xml(TDm4626& f, int year, const QString& fpmg)
{
    f.ce4626FPMG->SetText(fpmg);
    f.Calc4626();
    // A fresh return each call. The module keeps its cells between calls, so the caller can
    // compare answers on the same entries.
    TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS4626>(u"IRS4626"_s, u"IRS4626"_s); });
    r.SetReturnYear(year);
    r.RegenList();
    return r.GenXmlBytes();
}

}  // namespace

// Part I by preceding year under the 2024 form's names, its lines 2c and
// 11b as the form takes them; the $100 million test's lines only for a
// foreign-parented group; nothing once the corporation is found applicable.
TEST(FedXmlForms, Form4626OfTwentyTwentyFourOnWritesPartOneByPrecedingYear)
{
    TModules m;
    TDm4626& f = m.F4626;
    TCalcSchedule* p1 = Fill4626PrecedingYears(f, 2024);
    p1->GetSchItem(0, u"L2cAggr"_s)->SetText(u"-300"_s);
    p1->GetSchItem(0, u"L11a"_s)->SetText(u"-5"_s);
    p1->GetSchItem(0, u"L11bAggr"_s)->SetText(u"700"_s);
    // The calls share f, so each one recalculates the module for its own year and answer.
    const auto xmlOf = [&f](int year, const QString& fpmg) { return Form4626Xml(f, year, fpmg); };
    // Part I's paths start with the determination group, and the first preceding year has a group
    // of its own inside it.
    const QString group = u"ApplcblCorpDeterminationGrp/"_s;
    const QString first = group + u"FirstPrecYrAnnualAFSIGrp/"_s;
    for (int year : {2024, 2025}) {
        SCOPED_TRACE(year);
        const QByteArray xml = xmlOf(year, u"Y"_s);
        const QStringList form = XmlLeavesOf(xml, u"IRS4626"_s);
        for (const QString& leaf :
             {first + u"TaxYearEndDt=2023-12-31"_s, first + u"CnsldtNetIncmLossPerAFSAmt=1200000000"_s,
              first + u"AggrgtProRataShrAdjCFCAmt=0"_s, first + u"AFSIAmt=1200000000"_s,
              first + u"IncomeNECUSTradeOrBusAmt=-5"_s, first + u"FPMGAggrgtProRataShrAdjCFCAmt=700"_s,
              first + u"TotalAFSIAdjTestPrpsAmt=695"_s, first + u"TotalAFSITestPrpsAmt=1200000695"_s,
              group + u"ThirdPrecYrAnnualAFSIGrp/TaxYearEndDt=2021-12-31"_s,
              group + u"AFSICombinedPrecedingTYAmt=3600000000"_s, group + u"ThrYrAvgAnnlAFSIAmt=1200000000"_s,
              group + u"AFSICombinedPrecTYTestPrpsAmt=3600000695"_s})
            EXPECT_TRUE(form.contains(leaf)) << leaf.toStdString() << "\n" << form.join(u'\n').toStdString();
        // The indicators are checked by name only; their values are not asserted here.
        EXPECT_TRUE(xml.contains("ThrYrAvgAnnlAFSIGrtrBillionInd"));
        EXPECT_TRUE(xml.contains("CorpMemFPMGSect59k2BInd"));
        EXPECT_TRUE(xml.contains("ThrYrAvgAnnlAFSIAtAboveLmtInd"));
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS4626"_s, year), QStringList());
        // Outside a foreign-parented group the part ends at line 9.
        const QByteArray domestic = xmlOf(year, u"N"_s);
        EXPECT_TRUE(domestic.contains("CorpMemFPMGSect59k2BInd"));
        for (const char* testLine : {"FPMGAggrgtProRataShrAdjCFCAmt", "TotalAFSITestPrpsAmt", "ThrYrAvgAnnlAFSIAtAboveLmtInd"})
            EXPECT_FALSE(domestic.contains(testLine)) << testLine;
    }
    f.ce4626Applicable->SetText(u"Y"_s);
    EXPECT_FALSE(xmlOf(2024, u"Y"_s).contains("ApplcblCorpDeterminationGrp")) << "Part I skipped";
}

// A 2023 return writes Part I under the 2023 form's names: every line the
// preparer fills, its lines 2c and 11b as entered under their own names, the
// lines it figures; a line left empty, the 2024 form's lines 2c and 11b and,
// outside a foreign-parented group, the $100 million test stay out.
TEST(FedXmlForms, Form4626OfTwentyTwentyThreeWritesPartOneUnderItsOwnNames)
{
    // The federal data module's year is set too, separately from the return's year that
    // Form4626Xml sets.
    TDmFed fed;
    fed.ReturnYear = 2023;
    TModules m;
    TDm4626& f = m.F4626;
    TCalcSchedule* p1 = Fill4626PrecedingYears(f, 2023);
    const struct {
        const char16_t *Column, *Amount, *Tag;
    } entered[] = {
        {u"L1b", u"101", u"AFSNetIncmLossOtherIncldEntAmt"},
        {u"L1c", u"102", u"AFSNetIncmLossExcldEntAmt"},
        {u"L1d", u"103", u"CertainCnsldtEntriesAdjAmt"},
        {u"L2a", u"201", u"FinancialStmtDiffTYAmt"},
        {u"L2b", u"202", u"CorpNotIncldCnsldtReturnAmt"},
        {u"L2c", u"203", u"ProRataShrIncmCFCUSShrAmt"},
        {u"L2d", u"204", u"AmountsNECUSTrdOrBusAmt"},
        {u"L2e", u"205", u"CertainTaxesAmt"},
        {u"L2f", u"206", u"PatrDivPerUnitRtnAllocnAmt"},
        {u"L2g", u"207", u"AlaskaNativeCorporationsAmt"},
        {u"L2h", u"208", u"CertainCreditsAmt"},
        {u"L2i", u"209", u"MortgageServicingIncomeAmt"},
        {u"L2j", u"210", u"TaxExemptEntSubjTxSect511Amt"},
        {u"L2k", u"211", u"DepreciationAmt"},
        {u"L2l", u"212", u"QualifiedWirelessSpectrumAmt"},
        {u"L2m", u"213", u"CoveredTransactionsAmt"},
        {u"L2n", u"214", u"BankruptcyAndInsolvencyAdjAmt"},
        {u"L2o", u"215", u"CertainInsuranceCompanyAdjAmt"},
        {u"L2z", u"216", u"OtherAmt"},
        {u"L10b", u"301", u"AggregationDifferencesAmt"},
        {u"L11a", u"302", u"IncomeNECUSTradeOrBusAmt"},
        {u"L11b", u"303", u"ProRataShrAdjCFCAmt"},
    };
    // The amounts are all different, so a value that lands in the wrong element shows which column
    // it came from.
    for (const auto& line : entered)
        p1->GetSchItem(0, QString::fromUtf16(line.Column))->SetText(QString::fromUtf16(line.Amount));
    // The 2024 form's lines, kept from a later year's entry, are no 2023 line.
    p1->GetSchItem(0, u"L2cAggr"_s)->SetText(u"999"_s);
    p1->GetSchItem(0, u"L11bAggr"_s)->SetText(u"888"_s);
    const auto xmlOf = [&f](const QString& fpmg) { return Form4626Xml(f, 2023, fpmg); };
    const QString group = u"ApplcblCorpDeterminationGrp/"_s;
    const QString first = group + u"FirstPrecYrAnnualAFSIGrp/"_s;
    const QString second = group + u"SecondPrecYrAnnualAFSIGrp/"_s;
    const QByteArray xml = xmlOf(u"Y"_s);
    const QStringList form = XmlLeavesOf(xml, u"IRS4626"_s);
    QStringList expected = {
        first + u"TaxYearEndDt=2022-12-31"_s,
        first + u"CnsldtNetIncmLossPerAFSAmt=1200000000"_s,
        first + u"AFSNetIncmLossAllEntBfrAdjAmt=1200000203"_s,
        first + u"TotalAdjustmentsAmt=3336"_s,
        first + u"AFSIAmt=1200003539"_s,
        first + u"TotalAFSIBeforeAdjustmentsAmt=1200003840"_s,
        first + u"TotalAFSIAdjTestPrpsAmt=605"_s,
        first + u"TotalAFSITestPrpsAmt=1200004445"_s,
        second + u"TaxYearEndDt=2021-12-31"_s,
        group + u"ThirdPrecYrAnnualAFSIGrp/TaxYearEndDt=2020-12-31"_s,
        group + u"AFSICombinedPrecedingTYAmt=3600003539"_s,
        group + u"ThrYrAvgAnnlAFSIGrtrBillionInd=true"_s,
        group + u"CorpMemFPMGSect59k2BInd=true"_s,
        group + u"AFSICombinedPrecTYTestPrpsAmt=3600004445"_s,
    };
    // Each entered amount must come out under its own 2023 element in the first year's group.
    for (const auto& line : entered)
        expected += first + QString::fromUtf16(line.Tag) + u'=' + QString::fromUtf16(line.Amount);
    for (const QString& leaf : expected)
        EXPECT_TRUE(form.contains(leaf)) << leaf.toStdString() << "\n" << form.join(u'\n').toStdString();
    EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS4626"_s, 2023), QStringList());
    // Only row 0 was filled, so the second year writes no pro rata share. Nothing named Aggrgt may
    // appear either, though the 999 and 888 are still kept in the list.
    for (const QString& leaf : form)
        EXPECT_FALSE(leaf.startsWith(second + u"ProRataShr"_s) || leaf.contains(u"Aggrgt"_s))
            << leaf.toStdString() << ": nobody entered it";
    // Outside a foreign-parented group the determination group still goes out, but without 10b,
    // 11b and the test lines.
    const QByteArray domestic = xmlOf(u"N"_s);
    EXPECT_TRUE(domestic.contains("ApplcblCorpDeterminationGrp"));
    for (const char* testLine : {"AggregationDifferencesAmt", "ProRataShrAdjCFCAmt", "TotalAFSITestPrpsAmt",
                                 "ThrYrAvgAnnlAFSIAtAboveLmtInd"})
        EXPECT_FALSE(domestic.contains(testLine)) << testLine;
}

TEST(FedXmlForms, Form2220GoesOutOnlyForAPenaltyDue)
{
    TModules m;
    TDm2220& p = m.F2220;
    struct TCase {
        const char16_t* NoPenalty;
        const char16_t* Calculated;
        const char16_t* Override;
        bool Listed;
    };
    // In order: nothing entered lists nothing; a figured 120 lists the form; a Y for no penalty
    // outweighs the figure; a typed 0 outweighs the figured 120; a typed 75 lists the form with
    // nothing figured.
    const TCase cases[] = {
        {u"", u"", u"", false},     {u"", u"120", u"", true},   {u"Y", u"120", u"", false},
        {u"", u"120", u"0", false},  // the preparer's zero stands
        {u"", u"", u"75", true},
    };
    p.ceEstTaxPaid1->SetText(u"500"_s);  // payments alone are no penalty
    p.ce2220Tax->SetText(u"5000"_s);
    // Figured once, before the loop. The loop only changes the penalty cells, so the listing is
    // decided from those cells as they stand.
    p.Calc2220();
    for (const TCase& c : cases) {
        p.ce2220NoPenalty->SetText(QString::fromUtf16(c.NoPenalty));
        p.ce2220PenaltyClc->SetText(QString::fromUtf16(c.Calculated));
        p.ce2220PenaltyOvr->SetText(QString::fromUtf16(c.Override));
        // The message names the three texts, so a failing case can be told apart from the others.
        EXPECT_EQ(Listed<TIRS2220>(), c.Listed) << QString::fromUtf16(c.NoPenalty).toStdString() << "/"
                                                << QString::fromUtf16(c.Calculated).toStdString() << "/"
                                                << QString::fromUtf16(c.Override).toStdString();
    }
    // Under 500 dollars of tax the return owes no penalty: the form stays home.
    p.ce2220PenaltyClc->SetText(u"120"_s);
    p.ce2220PenaltyOvr->SetText(QString());
    p.ce2220NoPenalty->SetText(QString());
    // 499 with the figured 120 back and every other penalty cell empty: now the tax alone must
    // keep the form off.
    p.ce2220Tax->SetText(u"499"_s);
    // Recalculated so the module sees the new tax before the listing.
    p.Calc2220();
    EXPECT_FALSE(Listed<TIRS2220>());
}

TEST(FedXmlForms, Form8283ListsThePropertyGivenOnceItIsOver500Dollars)
{
    TModules m;
    TCalcSchedule* list = m.F8283.so8283;
    // Every row shares one donee, so only kind, amount and description vary between rows.
    auto row = [&](int r, const QString& kind, const QString& amount, const QString& description) {
        list->EnsureRow(r);
        list->GetSchItem(r, u"Kind")->SetText(kind);
        list->GetSchItem(r, u"Amount")->SetText(amount);
        list->GetSchItem(r, u"Description")->SetText(description);
        list->GetSchItem(r, u"Donee")->SetText(u"City Food Pantry"_s);
    };
    row(0, u"Cash"_s, u"9000"_s, u"Check"_s);
    row(1, u"Property"_s, u"500"_s, u"Office furniture"_s);
    EXPECT_FALSE(Listed<TIRS8283>()) << "cash is not on the form, and 500 is not over 500";
    // With the stock, the reportable property comes to 500 + 1 = 501, over 500, so the form is
    // listed. The row with no value adds nothing.
    row(2, u"Stock"_s, u"1"_s, u"10 shares"_s);
    row(3, u"Property"_s, QString(), u"A gift without a value"_s);
    ASSERT_TRUE(Listed<TIRS8283>());
    TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS8283>(u"IRS8283"_s, u"IRS8283"_s); });
    // The section writes from the rows as they stand.
    const QByteArray xml = r.GenXmlBytes();
    // Two items, the furniture and the stock. Cash and the row without a value are not written.
    EXPECT_EQ(xml.count("<InformationOnDonatedProperty>"), 2);
    // ChildLines reads the first item only. The donee's name is a parent element, so it shows
    // bare.
    EXPECT_EQ(ChildLines(xml, u"InformationOnDonatedProperty"_s),
              (QStringList{u"DoneeOrganizationName"_s, u"DonatedPropertyDesc=Office furniture"_s,
                           u"FairMarketValueAmt=500"_s}));
}

// A donation of property the form reports stops the return while it lacks
// what Section A needs or a donee the IRS refuses, each problem naming
// the row of the contributions list the preparer mends; rows the form does
// not report (cash, no value) are not asked about.
TEST(FedXmlForms, Form8283StopsARowWithoutItsDoneeOrDescription)
{
    TModules m;
    TDmFed fed;
    // The page the errors must point at. Its address is stored in the federal module's form infos
    // and compared by pointer below.
    TQoformInfo contributions;
    fed.FormInfos.InputContrib = &contributions;
    TCalcSchedule* list = m.F8283.so8283;
    // Each row gives kind, donee, description, amount and the problems expected for it, in order.
    const struct {
        const char16_t *Kind, *Donee, *Description, *Amount;
        const char* Problems;  // "control|message start", one a line
    } rows[] = {
        {u"Property", u"City Food Pantry", u"Office furniture", u"900", ""},
        {u"Cash", u"", u"", u"9000", ""},
        {u"Property", u"", u"A gift without a value", u"", ""},
        {u"Stock", u"", u"10 shares", u"2500",
         "3,Donee|Form 8283, Section A, line 1, row 4, (a) Name of donee organization must be entered"},
        {u"Property", u"Harbor Museum", u"  ", u"1200",
         "4,Description|Form 8283, Section A, line 1, row 5, (c) Description of donated property must be entered"},
        {u"Art", u"Tokyo Museum \u6771\u4eac", u"", u"3000",
         "5,Donee|Form 8283, Section A, line 1, row 6, (a) Name of donee organization: \"Tokyo Museum \n"
         "5,Description|Form 8283, Section A, line 1, row 6, (c) Description of donated property must be entered"},
    };
    QStringList expected;
    // Controls name the zero-based row and its column, as "3,Donee", while messages count from 1,
    // so index 3 is row 4. A description of only spaces counts as none. The row whose donee holds
    // characters that are refused has its message cut after the name's start.
    for (int r = 0; r < int(std::size(rows)); ++r) {
        list->EnsureRow(r);
        list->GetSchItem(r, u"Kind")->SetText(QString::fromUtf16(rows[r].Kind));
        list->GetSchItem(r, u"Donee")->SetText(QString::fromUtf16(rows[r].Donee));
        list->GetSchItem(r, u"Description")->SetText(QString::fromUtf16(rows[r].Description));
        list->GetSchItem(r, u"Amount")->SetText(QString::fromUtf16(rows[r].Amount));
        // An empty Problems string begins with its terminating NUL, so the row adds no
        // expectation.
        if (*rows[r].Problems)
            expected += QString::fromUtf8(rows[r].Problems).split(u'\n');
    }
    TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS8283>(u"IRS8283"_s, u"IRS8283"_s); });
    r.RegenList();
    ASSERT_EQ(r.FormListCount(), 1);
    // The first three rows pass: the cash row and the row without a value are not asked about,
    // though both lack fields.
    EXPECT_TRUE(r.FormListItem(0)->CheckForErrors());
    QStringList found;
    for (const TErrorItem& item : r.Errors().Items()) {
        // Every problem stops the return; one reported as any other kind fails here.
        EXPECT_EQ(item.Kind, TErrorKind::Fatal) << item.Message.toStdString();
        EXPECT_EQ(item.Page, &contributions) << item.Message.toStdString();
        // Compared by position: the n-th error is cut to the n-th expected start, so order matters
        // as well as text. Past the end, value() gives an empty start, and a surplus error shows
        // as its control alone.
        const QString& start = expected.value(int(found.size())).section(u'|', 1);
        found.append(item.Control + u'|' + (item.Message.startsWith(start) ? start : item.Message));
    }
    EXPECT_EQ(found, expected);

    // Mended, the rows pass.
    for (int row : {3, 5})
        list->GetSchItem(row, u"Donee")->SetText(u"Harbor Museum"_s);
    for (int row : {4, 5})
        list->GetSchItem(row, u"Description")->SetText(u"Painting"_s);
    // The error list keeps earlier items, so it is emptied before the second check.
    r.Errors().Clear();
    // Rows 3 and 5 now have a donee and rows 4 and 5 a description; row 5's refused donee is
    // replaced.
    EXPECT_FALSE(r.FormListItem(0)->CheckForErrors());
    EXPECT_TRUE(r.Errors().IsEmpty());
}

// The lines go out in schema order, each only with a value, an override in
// its figure's place.
TEST(FedXmlForms, TheFigureLinesInOrderWithTheOverrideInPlace)
{
    TModules m;
    // Adjusted total income figured at 5000 and typed as 4500: only 4500 goes out, in the figure's
    // place in the order.
    m.SchI.ce1041SchIAdjTotalInc->SetText(u"5000"_s);
    m.SchI.ce1041SchIAdjTotalIncOvr->SetText(u"4500"_s);
    m.SchI.ce1041SchIAMT->SetText(u"120"_s);
    m.SchI.ce1041SchITentMinTax->SetText(u"900"_s);
    TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS1041SchI>(u"IRS1041ScheduleI"_s, u"I"_s); });
    // The AMT of 120 goes out after the tentative tax of 900. The order written is the schema's,
    // and empty lines of the schedule write nothing.
    EXPECT_EQ(ChildLines(r.GenXmlBytes(), u"IRS1041ScheduleI"_s),
              (QStringList{u"AdjustedTotalIncomeAmt=4500"_s, u"TentativeAlternativeMinTaxAmt=900"_s,
                           u"AlternativeMinimumTaxAmt=120"_s}));
}

// Each 1118 is a document of its own; the first also sums up the credits.
TEST(FedXmlForms, Form1118WritesEachCategorysScheduleBAndTheSummaryOnce)
{
    TModules m;
    TDm1118& f = m.F1118;
    f.ce1118TaxInput->SetText(u"21000"_s);
    f.so1118->GetSchItem(0, u"Category")->SetText(u"GEN"_s);
    f.so1118->GetSchItem(0, u"IncomeFromReturn")->SetText(u"100000"_s);
    // The row's Schedule A and B list starts empty. AddRow gives it row 0, which the next lines
    // address.
    f.Getso1118SchAandSchB(0)->AddRow();
    f.Getso1118SchAandSchB(0)->GetSchItem(0, u"Dividends")->SetText(u"40000"_s);
    f.Getso1118SchAandSchB(0)->GetSchItem(0, u"SchEDeemedPaid")->SetText(u"500"_s);
    // A second 1118 row, for passive income; its index is reused for the cells below.
    const int pas = f.so1118->AddRow();
    f.so1118->GetSchItem(pas, u"Category")->SetText(u"PAS"_s);
    f.so1118->GetSchItem(pas, u"CarryBack")->SetText(u"300"_s);
    f.so1118->GetSchItem(pas, u"IncomeFromSchAOvr")->SetText(u"10000"_s);
    f.so1118->GetSchItem(pas, u"IncomeFromReturn")->SetText(u"100000"_s);
    // Figures both rows. General income of 40,000 out of 100,000 gives 0.4000, 21,000 × 0.4 =
    // 8,400 of limitation, and a credit of the 500 deemed paid. Passive income gives a credit of
    // its 300 carryback, and the summary adds 300 + 500 = 800.
    f.CalculateAllSchedules();
    TFedReturn r([&](TFedReturn& ret) {
        // One section per 1118 row, each tagged with its row index as text. RowCount is read when
        // the callback runs, so both rows are there.
        for (int row = 0; row < f.so1118->RowCount(); ++row)
            ret.SetupSection<TIRS1118>(u"IRS1118"_s, u"IRS1118"_s, std::make_unique<TxmlFreeMe>(QString::number(row)));
    });
    const QByteArray xml = r.GenXmlBytes();
    // The first Schedule B is the general row's, and it ends with the summary, which only this one
    // holds.
    EXPECT_EQ(ChildLines(xml, u"IRS1118ScheduleB"_s),
              (QStringList{u"TotalTaxesDeemedPaidAmt=500"_s, u"TotalForeignTaxesAmt=500"_s,
                           u"ScheduleJOrTotalIncmBfrAdjAmt=40000"_s, u"TotalTaxableIncomeAmt=100000"_s,
                           u"NetTotalTaxableIncomeAdjAmt=100000"_s, u"NumLimitationFractionAmt=0.4000"_s,
                           u"TotalUSIncomeTaxCrAllowedAmt=21000"_s, u"LmtFrctnTimesTotUSIncmTaxCrAmt=8400"_s,
                           u"CreditLimitationAmt=8400"_s, u"SeparateForeignTaxCreditAmt=500"_s,
                           u"SummaryOfSeparateCredits"_s}));
    EXPECT_EQ(ChildLines(xml, u"SummaryOfSeparateCredits"_s),
              (QStringList{u"ForeignPassiveIncTaxCreditAmt=300"_s, u"ForeignGeneralIncTaxCreditAmt=500"_s,
                           u"RelatedTaxAdjustmentAmt=800"_s, u"ForeignTaxCreditAmt=800"_s}));
    // Two Schedule Bs, one per row, and the summary only once.
    EXPECT_EQ(xml.count("<IRS1118ScheduleB>"), 2) << "one per 1118";
    EXPECT_EQ(xml.count("<SummaryOfSeparateCredits>"), 1);
}

// Schedule B opens with Part I: the box of the basis the credit is claimed
// on, as checked, and line 2's taxes totalled by kind over the rows, a kind
// nobody entered left out; the figures follow.
TEST(FedXmlForms, Form1118ScheduleBOpensWithPartIsTotalsByKind)
{
    const struct {
        const char16_t* Basis;
        QStringList Opening;
    } cases[] = {
        {u"Accrued",
         {u"ForeignTaxesAccruedCreditInd=X"_s, u"TotalTaxWithheldDividendsAmt=650"_s,
          u"TotalTaxWithheldInterestAmt=75"_s, u"TotalTxPdOrAccrOtherIncmAmt=100"_s}},
        {u"Paid",
         {u"ForeignTaxesPaidCreditInd=X"_s, u"TotalTaxWithheldDividendsAmt=650"_s,
          u"TotalTaxWithheldInterestAmt=75"_s, u"TotalTxPdOrAccrOtherIncmAmt=100"_s}},
        {u"",
         {u"TotalTaxWithheldDividendsAmt=650"_s, u"TotalTaxWithheldInterestAmt=75"_s,
          u"TotalTxPdOrAccrOtherIncmAmt=100"_s}},
    };
    for (const auto& c : cases) {
        // A fresh module set for each case, so the rows one case adds do not carry into the next.
        TModules m;
        TDm1118& f = m.F1118;
        f.so1118->GetSchItem(0, u"Category")->SetText(u"GEN"_s);
        // The basis as typed. An empty one checks no box and leaves only the three totals in the
        // opening.
        f.so1118->GetSchItem(0, u"PaidOrAccrued")->SetText(QString::fromUtf16(c.Basis));
        TCalcSchedule* rows = f.Getso1118SchAandSchB(0);
        // Each tax by the line of Schedule B it is for, in dollars at a rate of 1.
        const auto tax = [&f](int row, const QString& line, const QString& amount) {
            // The conversion grid of the Schedule A and B row `row` of 1118 row 0. The amount is
            // in foreign currency and becomes dollars at the rate given.
            TCalcSchedule* grid = f.GetsoSchBCurrConv(0, row);
            const int r = grid->AddRow();
            grid->GetSchItem(r, u"FormAndLine")->SetText(line);
            grid->GetSchItem(r, u"FrgnCurrAmt")->SetText(amount);
            grid->GetSchItem(r, u"ConversionRate")->SetText(u"1"_s);
        };
        // AddRow returns the new row's index, 0 the first time. Row 0 holds 2a 400 and 2i 100, row
        // 1 holds 2a 250 and 2d 75, so by kind 2a gives 400 + 250 = 650, 2d gives 75 and 2i 100,
        // and no other kind gets a total.
        tax(rows->AddRow(), u"2a"_s, u"400"_s);
        tax(0, u"2i"_s, u"100"_s);
        tax(rows->AddRow(), u"2a"_s, u"250"_s);
        tax(1, u"2d"_s, u"75"_s);
        f.CalculateAllSchedules();
        TFedReturn r([](TFedReturn& ret) {
            ret.SetupSection<TIRS1118>(u"IRS1118"_s, u"IRS1118"_s, std::make_unique<TxmlFreeMe>(u"0"_s));
        });
        const QStringList lines = ChildLines(r.GenXmlBytes(), u"IRS1118ScheduleB"_s);
        SCOPED_TRACE(QString::fromUtf16(c.Basis).toStdString());
        // At least one line must follow the opening, and that line must be the aggregate total of
        // foreign taxes.
        ASSERT_GT(lines.size(), c.Opening.size()) << lines.join(u' ').toStdString();
        EXPECT_EQ(lines.mid(0, c.Opening.size()), c.Opening) << lines.join(u' ').toStdString();
        EXPECT_TRUE(lines[c.Opening.size()].startsWith(u"AggrtTotFrgnTaxesPaidOrAccrAmt="_s))
            << lines.join(u' ').toStdString();
    }
}

// Line 9 of Schedule B Part II goes out as the fraction the module
// figured, a decimal to four places between line 8c and line 10: one when
// the foreign income is the larger, zero for a foreign loss, and nothing
// when neither income was entered.
TEST(FedXmlForms, Form1118ScheduleBWritesLine9sFractionAsADecimal)
{
    const struct {
        const char16_t* Foreign;
        const char16_t* Worldwide;
        QStringList Lines;  // from line 8c to line 10
    } cases[] = {
        {u"40000", u"150000",
         {u"NetTotalTaxableIncomeAdjAmt=150000"_s, u"NumLimitationFractionAmt=0.2667"_s,
          u"TotalUSIncomeTaxCrAllowedAmt=21000"_s}},
        {u"90000", u"60000",
         {u"NetTotalTaxableIncomeAdjAmt=60000"_s, u"NumLimitationFractionAmt=1.0000"_s,
          u"TotalUSIncomeTaxCrAllowedAmt=21000"_s}},
        {u"-5000", u"60000",
         {u"NetTotalTaxableIncomeAdjAmt=60000"_s, u"NumLimitationFractionAmt=0.0000"_s,
          u"TotalUSIncomeTaxCrAllowedAmt=21000"_s}},
        {u"", u"", {u"TotalUSIncomeTaxCrAllowedAmt=21000"_s}},
    };
    for (const auto& c : cases) {
        TModules m;
        TDm1118& f = m.F1118;
        f.ce1118TaxInput->SetText(u"21000"_s);
        f.so1118->GetSchItem(0, u"Category")->SetText(u"GEN"_s);
        f.so1118->GetSchItem(0, u"CarryBack")->SetText(u"300"_s);
        f.so1118->GetSchItem(0, u"IncomeFromSchAOvr")->SetText(QString::fromUtf16(c.Foreign));
        f.so1118->GetSchItem(0, u"IncomeFromReturn")->SetText(QString::fromUtf16(c.Worldwide));
        f.CalculateAllSchedules();
        TFedReturn r([](TFedReturn& ret) {
            ret.SetupSection<TIRS1118>(u"IRS1118"_s, u"IRS1118"_s, std::make_unique<TxmlFreeMe>(u"0"_s));
        });
        const QStringList lines = ChildLines(r.GenXmlBytes(), u"IRS1118ScheduleB"_s);
        const qsizetype line10 = lines.indexOf(u"TotalUSIncomeTaxCrAllowedAmt=21000"_s);
        SCOPED_TRACE(QString::fromUtf16(c.Foreign).toStdString());
        ASSERT_GE(line10 + 1, c.Lines.size()) << lines.join(u' ').toStdString();
        EXPECT_EQ(lines.mid(line10 + 1 - c.Lines.size(), c.Lines.size()), c.Lines) << lines.join(u' ').toStdString();
        // size() - 2 is signed: it is 1 for the three-line cases and -1 for the one-line case, so
        // the fraction must appear exactly once or not at all.
        EXPECT_EQ(lines.filter(u"NumLimitationFractionAmt"_s).size(), c.Lines.size() - 2 > 0 ? 1 : 0);
    }
}

// Line 5 of Schedule B Part II, the carryovers and carrybacks to the year,
// goes between the high-tax kickout and the total of the foreign taxes.
TEST(FedXmlForms, Form1118ScheduleBWritesLine5sCarryoverAndCarryback)
{
    TModules m;
    TDm1118& f = m.F1118;
    // A passive row with nothing but a carryback of 300.
    f.so1118->GetSchItem(0, u"Category")->SetText(u"PAS"_s);
    f.so1118->GetSchItem(0, u"CarryBack")->SetText(u"300"_s);
    f.CalculateAllSchedules();
    TFedReturn r([](TFedReturn& ret) {
        ret.SetupSection<TIRS1118>(u"IRS1118"_s, u"IRS1118"_s, std::make_unique<TxmlFreeMe>(u"0"_s));
    });
    const QStringList lines = ChildLines(r.GenXmlBytes(), u"IRS1118ScheduleB"_s);
    const qsizetype line5 = lines.indexOf(u"TotCYCarryoverFrgnOilAndTxAmt=300"_s);
    ASSERT_GE(line5, 0) << lines.join(u' ').toStdString();
    ASSERT_LT(line5 + 1, lines.size());
    EXPECT_EQ(lines[line5 + 1], u"TotalForeignTaxesAmt=300"_s) << lines.join(u' ').toStdString();
}

// ------------------------------------------------------------------ 4562

namespace {

// An exempt organization's Form 4562 module with the Schedule A grid of
// a 990-T (its depreciation override column).
struct T4562Bed {
    // The grid is built in the constructor, so every test gets a fresh activity list. Build fills
    // Header and Grid through the pointers passed to it.
    T4562Bed()
    {
        // Set before the grid is built; the hand-filled test calls SetClient again with its own
        // year.
        Dm.SetClient(u'E', 2023, 2023);
        using namespace CalcDef;
        // One embedded table, SCHA$, with two columns: the activity's trade name and its override.
        Activities.CalcLayer->Build({Table(u"SCHA$"_s, u"ioSchA"_s, &Header, u"soSchA"_s, &Grid,
                                           {Col(u"TradeDesc"_s), Col(u"ZazOvr"_s)})});
    }
    void Form(TCalcSchedule* forms, int row, std::map<QString, QString> cells)
    {
        // EnsureRow comes first, so GetSchItem has a row to reach. The cells are set in the map's
        // order, which is by column name.
        forms->EnsureRow(row);
        for (const auto& [column, text] : cells)
            forms->GetSchItem(row, column)->SetText(text);
    }
    // An empty override clears the column, so an activity is overridden only when a text is given.
    void Activity(int row, const QString& trade, const QString& override_ = {})
    {
        Grid->EnsureRow(row);
        Grid->GetSchItem(row, u"TradeDesc")->SetText(trade);
        Grid->GetSchItem(row, u"ZazOvr")->SetText(override_);
    }
    void List(TFedReturn& ret)
    {
        // Two sections of the same form. One, keyed Return and without a grid, is for the return's
        // own forms; the other, keyed SchA, carries the activity grid so its forms are tied to the
        // grid's rows.
        ret.SetupSection<TIRS4562>(u"IRS4562"_s, u"Return"_s,
                                   std::make_unique<T4562xmlFreeMe>(u"4562 Pg 1 - Section 179 Summary"_s, nullptr));
        ret.SetupSection<TIRS4562>(u"IRS4562"_s, u"SchA"_s,
                                   std::make_unique<T4562xmlFreeMe>(u"4562 Pg 1 - Section 179 Summary"_s, Grid));
    }
    // The Form 4562 module; its lists hold the forms the tests fill.
    Tdm4562 Dm;
    class TActivities final : public TControlledDataModule {
    public:
        // Only the module's name is given; the class hosts the grid and nothing more.
        TActivities() : TControlledDataModule(u"DmFedXml4562Activities"_s) {}
    } Activities;
    // Default member initializers run before the constructor body, so Build's writes to these
    // pointers stand.
    TEmbeddedSchHeader* Header = nullptr;
    TCalcSchedule* Grid = nullptr;
};

}  // namespace

TEST(FedXml4562, EachActivityRowFindsItsOwnFormAndAnOverriddenRowHasNone)
{
    T4562Bed bed;
    bed.Activity(0, u"Parking lot"_s);  // no form
    bed.Activity(1, u"Gift shop"_s);
    bed.Activity(2, u"Cafe"_s, u"900"_s);  // the preparer overrode the depreciation
    bed.Activity(3, u"Advertising"_s);
    // The form rows go with the activity rows of the same index. Row 0 has only a description, row
    // 1 has seven-year figures, row 2 has five-year depreciation under an overridden activity, and
    // row 3 has only prior depreciation.
    bed.Form(bed.Dm.so4562SchABridge, 0, {{u"Description"_s, u"Parking lot"_s}});
    bed.Form(bed.Dm.so4562SchABridge, 1, {{u"GDS7YrBasis"_s, u"14000"_s}, {u"GDS7YrDeprec"_s, u"2000"_s}});
    bed.Form(bed.Dm.so4562SchABridge, 2, {{u"GDS5YrDeprec"_s, u"800"_s}});
    bed.Form(bed.Dm.so4562SchABridge, 3, {{u"PriorGDSandADS"_s, u"350"_s}});
    // Figures every form before any return reads them.
    bed.Dm.CalculateAll4562s();

    TFedReturn r([&](TFedReturn& ret) { bed.List(ret); });
    r.RegenList();
    // No return form was filled, so the Return section has no document.
    EXPECT_EQ(r.GetScheduleDocIDNamed(u"IRS4562"_s, u"Return"_s), QString()) << "the return has no form of its own";
    // Form4562OfActivity gives the document id of an activity row's form, or empty when the row
    // has none. The two activities with forms get different ids.
    const QString row1 = Form4562OfActivity(r, 1);
    const QString row3 = Form4562OfActivity(r, 3);
    EXPECT_FALSE(row1.isEmpty());
    EXPECT_FALSE(row3.isEmpty());
    EXPECT_NE(row1, row3);
    EXPECT_EQ(Form4562OfActivity(r, 0), QString()) << "a form without figures";
    EXPECT_EQ(Form4562OfActivity(r, 2), QString()) << "overridden";
    // Row 4 is past the grid's last row.
    EXPECT_EQ(Form4562OfActivity(r, 4), QString());
    // The return data counts the forms written, not the activities.
    int counted = 0;
    // The DocumentCount of every section is added up; the two counted are the forms of rows 1 and
    // 3.
    r.ForEachSection([&counted](TxmForm* section) { counted += section->DocumentCount(); });
    EXPECT_EQ(counted, 2);

    const QByteArray xml = r.GenXmlBytes();
    // The first form is the gift shop's: its activity name comes from the grid, and its total is
    // the 2,000 of seven-year property.
    EXPECT_EQ(ChildLines(xml, u"IRS4562"_s),
              (QStringList{u"BusinessOrActivityTxt=Gift shop"_s, u"GeneralDepreciationSystem"_s,
                           u"TotalDepreciationAmt=2000"_s}));
    // The seven-year group carries the basis and the deduction as entered.
    EXPECT_EQ(ChildLines(xml, u"GDS7YearProperty"_s),
              (QStringList{u"BasisForDepreciationAmt=14000"_s, u"DepreciationDeductionAmt=2000"_s}));
}

// The preparer's forms stand in for the register's once any holds a
// figure, as the return takes them; Part I goes on the first form only.
TEST(FedXml4562, ThePreparersFormsBeforeTheRegistersAndPartIOnce)
{
    T4562Bed bed;
    bed.Activity(0, u"Gift shop"_s);
    // A return form of 700 and an activity form of 300, both from the bridge.
    bed.Form(bed.Dm.so4562RetBridge, 0, {{u"Description"_s, u"Office"_s}, {u"GDS5YrDeprec"_s, u"700"_s}});
    bed.Form(bed.Dm.so4562SchABridge, 0, {{u"GDS5YrDeprec"_s, u"300"_s}});
    bed.Dm.CalculateAll4562s();
    auto write = [&] {
        TFedReturn r([&](TFedReturn& ret) { bed.List(ret); });
        return r.GenXmlBytes();
    };
    // Both forms go out, the return's first.
    QByteArray xml = write();
    EXPECT_EQ(ChildLines(xml, u"IRS4562"_s).first(), u"BusinessOrActivityTxt=Office"_s);
    EXPECT_TRUE(xml.contains("<TotalDepreciationAmt>700<")) << xml.constData();
    EXPECT_TRUE(xml.contains("<TotalDepreciationAmt>300<"));

    // The form filled by hand for the return. The second call adds a Section 179 override to the
    // same row 0 and keeps the first call's cells.
    bed.Form(bed.Dm.so4562RetManual, 0, {{u"Description"_s, u"Office by hand"_s}, {u"GDS7YrDeprec"_s, u"650"_s}});
    bed.Form(bed.Dm.so4562RetManual, 0, {{u"S179DeductionOvr"_s, u"1000"_s}});
    // Recalculated so the module sees the hand-filled form before the bytes are written.
    bed.Dm.CalculateAll4562s();
    xml = write();
    EXPECT_EQ(ChildLines(xml, u"IRS4562"_s).first(), u"BusinessOrActivityTxt=Office by hand"_s);
    // 650 of seven-year property plus the 1,000 override makes 1,650.
    EXPECT_TRUE(xml.contains("<TotalDepreciationAmt>1650<")) << xml.constData();
    EXPECT_FALSE(xml.contains("<TotalDepreciationAmt>700<")) << "the register's form is left out";
    EXPECT_EQ(xml.count("<MaximumDollarLimitationAmt>"), 0) << "no Section 179 property, no Part I";

    bed.Dm.ceBrdgLastYearsDisallowed->SetText(u"500"_s);
    xml = write();
    EXPECT_EQ(xml.count("<DisallowedDeductionCyovAmt>500<"), 1) << "Part I on the first form only";
    EXPECT_TRUE(ChildLines(xml, u"IRS4562"_s).contains(u"DisallowedDeductionCyovAmt=500"_s)) << "the return's form";
}

namespace {

// The first Form 4562 of the return against the IRS's 2022 schema of the form.
QStringList X4562T_SchemaErrors(const QByteArray& xml)
{
    // Without the IRS schema folder there is nothing to check against, and the helper reports no
    // errors.
    if (IrsSchemaFolder().isEmpty())
        return {};
    // The form's own attributes keep their place after the IRS namespace.
    const QString form = QString::fromUtf8(xml).section(u"<IRS4562 "_s, 1, 1).section(u"</IRS4562>"_s, 0, 0);
    // The text after the first opening tag, up to the next form's tag if there is one, cut at its
    // first closing tag: the first form's attributes and body without its name. It is empty when
    // the bytes hold no IRS4562.
    if (form.isEmpty())
        return {u"no IRS4562"_s};
    // The fragment is rebuilt as a document of its own, with the efile namespace as its default,
    // so the form validates without the rest of the return.
    const QString document = u"<IRS4562 xmlns=\"http://www.irs.gov/efile\" "_s + form + u"</IRS4562>"_s;
    // A wrapper schema that only includes the form's schema, so IRS4562 can stand as the root.
    const QString xsd = WriteTestSchema(
        u"Test/Fed4562.xsd"_s,
        QByteArrayLiteral(R"(<xsd:schema xmlns="http://www.irs.gov/efile" xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
                          R"(targetNamespace="http://www.irs.gov/efile" elementFormDefault="qualified">)"
                          R"(<xsd:include schemaLocation="../CorporateIncomeTax/Common/IRS4562/IRS4562.xsd"/>)"
                          R"(</xsd:schema>)"));
    return XsdErrors(document.toUtf8(), xsd);
}

// The names of the form's leaves that the IRS's 2024 stylesheet of the form
// never reads.
QStringList X4562T_UnknownNames(const QByteArray& xml)
{
    // The vocabulary file lies beside the schemas' folder, under element-names.
    QFile f(IrsSchemasDir() + u"/../element-names/mef-stylesheet-vocab-TY2023-2025.csv"_s);
    if (!f.open(QIODevice::ReadOnly))
        return {u"no stylesheet names at "_s + f.fileName()};
    QSet<QString> names;
    QTextStream in(&f);
    while (!in.atEnd())
        if (const QString line = in.readLine(); line.startsWith(u"2024,IRS4562.xsl,"_s))
            names.insert(line.section(u',', 2, 2));
    QStringList unknown;
    // Every segment of every path is checked, group names as well as leaves, and each unknown name
    // is reported once.
    for (const QString& leaf : XmlLeavesOf(xml, u"IRS4562"_s))
        for (const QString& name : leaf.section(u'=', 0, 0).split(u'/'))
            if (!names.contains(name) && !unknown.contains(name))
                unknown << name;
    return unknown;
}

TCalcSchedule* X4562T_List(TCalcSchedule* forms, int entry, const char16_t* name)
{
    // The list named `name` inside form entry `entry` of a forms schedule; Bridge4562 supplies the
    // names.
    return Tdm4562::FormList(*forms, entry, QStringView(name));
}

}  // namespace

// Each column of lines 19 and 20 as the forms keep it, and what the IRS
// gets of it: the month and year in its own form, the period as a number,
// the convention and method as its codes, and nothing where a line of
// several assets says they differ.
TEST(FedXml4562, TheColumnsOfLines19And20AsTheIrsTypesTakeThem)
{
    // The cases trace each conversion. 03/23 and 7/23 become 2023-03 and 2023-07, and a four-digit
    // year or a whole date gives the same year and month. A value already in year-month form
    // stays, while VARS or a thirteenth month gives no date. 200DB gains its space and S/L loses
    // the spaces round it, and a class whose life, convention and method vary keeps only Various
    // for the method.
    const struct {
        const char* Why;
        std::map<QString, QString> Cells;
        // The element whose direct children are compared with Lines.
        QString Group;
        QStringList Lines;
    } cases[] = {
        {"month and year as the register keeps them",
         {{u"GDSResDateAcq1"_s, u"03/23"_s}, {u"GDSResBasis1"_s, u"275000"_s}, {u"GDSResDeprec1"_s, u"7917"_s}},
         u"GDSResidentialRentalProperty"_s,
         {u"MonthAndYearPlacedInServiceDt=2023-03"_s, u"BasisForDepreciationAmt=275000"_s,
          u"DepreciationDeductionAmt=7917"_s}},
        {"a month without its leading zero",
         {{u"GDSResDateAcq1"_s, u"7/23"_s}, {u"GDSResBasis1"_s, u"1000"_s}},
         u"GDSResidentialRentalProperty"_s,
         {u"MonthAndYearPlacedInServiceDt=2023-07"_s, u"BasisForDepreciationAmt=1000"_s}},
        {"a four-digit year",
         {{u"ADS30YrDateAcq"_s, u"11/2023"_s}, {u"ADS30YrBasis"_s, u"5000"_s}},
         u"ADS30YearProperty"_s,
         {u"MonthAndYearPlacedInServiceDt=2023-11"_s, u"BasisForDepreciationAmt=5000"_s}},
        {"a whole date typed by the preparer",
         {{u"ADS40YrDateAcq"_s, u"02/15/2023"_s}, {u"ADS40YrBasis"_s, u"9000"_s}},
         u"ADS40YearProperty"_s,
         {u"MonthAndYearPlacedInServiceDt=2023-02"_s, u"BasisForDepreciationAmt=9000"_s}},
        {"the year and month already",
         {{u"GDSNonResDateAcq1"_s, u"2023-09"_s}, {u"GDSNonResBasis1"_s, u"390000"_s}},
         u"GDSNonRsdntlRealProp"_s,
         {u"MonthAndYearPlacedInServiceDt=2023-09"_s, u"BasisForDepreciationAmt=390000"_s}},
        {"assets of different months",
         {{u"GDSResDateAcq2"_s, u" VARS "_s}, {u"GDSResBasis2"_s, u"800"_s}},
         u"GDSResidentialRentalProperty"_s,
         {u"BasisForDepreciationAmt=800"_s}},
        {"no month of the year",
         {{u"GDSResDateAcq1"_s, u"13/23"_s}, {u"GDSResBasis1"_s, u"800"_s}},
         u"GDSResidentialRentalProperty"_s,
         {u"BasisForDepreciationAmt=800"_s}},
        {"period, convention and method of a class",
         {{u"GDS5YrBasis"_s, u"40000"_s}, {u"GDS5YrLife"_s, u"5"_s}, {u"GDS5YrConvention"_s, u"HY"_s},
          {u"GDS5YrMethod"_s, u"200DB"_s}, {u"GDS5YrDeprec"_s, u"8000"_s}},
         u"GDS5YearProperty"_s,
         {u"BasisForDepreciationAmt=40000"_s, u"RecoveryPrd=5"_s, u"DepreciationConventionCd=HY"_s,
          u"DepreciationMethodCd=200 DB"_s, u"DepreciationDeductionAmt=8000"_s}},
        {"a class of assets whose columns differ",
         {{u"GDS7YrBasis"_s, u"30000"_s}, {u"GDS7YrLife"_s, u" VAR "_s}, {u"GDS7YrConvention"_s, u"vars"_s},
          {u"GDS7YrMethod"_s, u" VAR "_s}, {u"GDS7YrDeprec"_s, u"4287"_s}},
         u"GDS7YearProperty"_s,
         {u"BasisForDepreciationAmt=30000"_s, u"DepreciationMethodCd=Various"_s,
          u"DepreciationDeductionAmt=4287"_s}},
        {"straight line at mid-quarter",
         {{u"GDS15YrBasis"_s, u"20000"_s}, {u"GDS15YrLife"_s, u"15"_s}, {u"GDS15YrConvention"_s, u"MQ"_s},
          {u"GDS15YrMethod"_s, u" S/L "_s}, {u"GDS15YrDeprec"_s, u"1250"_s}},
         u"GDS15YearProperty"_s,
         {u"BasisForDepreciationAmt=20000"_s, u"RecoveryPrd=15"_s, u"DepreciationConventionCd=MQ"_s,
          u"DepreciationMethodCd=S/L"_s, u"DepreciationDeductionAmt=1250"_s}},
        {"nonresidential property of another period",
         {{u"GDSNonResDateAcq2"_s, u"05/23"_s}, {u"GDSNonResBasis2"_s, u"310000"_s}, {u"GDSNonResLife"_s, u"31"_s},
          {u"GDSNonResDeprec2"_s, u"5417"_s}},
         u"GDSNonRsdntlRealPropSpecify"_s,
         {u"MonthAndYearPlacedInServiceDt=2023-05"_s, u"BasisForDepreciationAmt=310000"_s, u"RecoveryPrd=31"_s,
          u"DepreciationDeductionAmt=5417"_s}},
        {"a class life",
         {{u"ADSClassBasis"_s, u"12000"_s}, {u"ADSClassLife"_s, u"9.5"_s}, {u"ADSClassConvention"_s, u"HY"_s},
          {u"ADSClassDeprec"_s, u"632"_s}},
         u"ADSClassLifeProperty"_s,
         {u"BasisForDepreciationAmt=12000"_s, u"RecoveryPrd=9.5"_s, u"DepreciationConventionCd=HY"_s,
          u"DepreciationDeductionAmt=632"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        T4562Bed bed;
        // A copy, since the case is const and every case needs the same two cells added.
        std::map<QString, QString> cells = c.Cells;
        cells[u"Description"_s] = u"Office"_s;
        cells[u"OtherDeprec"_s] = u"100"_s;  // a form with depreciation to file
        // Row 0 of the return's bridge forms, which the Return section writes.
        bed.Form(bed.Dm.so4562RetBridge, 0, cells);
        bed.Dm.CalculateAll4562s();
        TFedReturn r([&](TFedReturn& ret) { bed.List(ret); });
        const QByteArray xml = r.GenXmlBytes();
        // ChildLines reads the first element of the group, the one the case filled.
        EXPECT_EQ(ChildLines(xml, c.Group), c.Lines) << xml.constData();
        // Both checks run for every case, so each conversion must also fit the schema's type and
        // use the 2024 stylesheet's names.
        EXPECT_EQ(X4562T_SchemaErrors(xml), QStringList());
        EXPECT_EQ(X4562T_UnknownNames(xml), QStringList());
    }
}

// Section 179 property (line 6), listed property (lines 24 to 29), the use
// of each vehicle (lines 30 to 36), the employer's answers (37 to 41) and
// the amortization that begins this year (line 42) go out as the form shows
// them, each a name the IRS reads and of its type.
TEST(FedXml4562, ThePropertyListsOfTheFormGoOutWithIt)
{
    T4562Bed bed;
    // The Section 179 cost the module figures, a module line beside the form.
    bed.Dm.ceBrdgSec179CostClc->SetText(u"52000"_s);
    // The form's questions answered Y or N, the box for grouping assets and a Section 263A cost.
    bed.Form(bed.Dm.so4562RetBridge, 0,
             {{u"Description"_s, u"Office"_s}, {u"BusUseProof"_s, u"Y"_s}, {u"WrittenBusUseProof"_s, u"N"_s},
              {u"Sep11Listed"_s, u"0"_s}, {u"ProhibitAllPers"_s, u"Y"_s}, {u"MoreThan5Veh"_s, u"N"_s},
              {u"Sec168GroupAssets"_s, u"Y"_s}, {u"Sec263Costs"_s, u"1200"_s}});
    TCalcSchedule* forms = bed.Dm.so4562RetBridge;
    bed.Form(X4562T_List(forms, 0, Bridge4562::soSec179), 0,
             {{u"Description"_s, u"Forklift"_s}, {u"Cost"_s, u"40000"_s}, {u"Sec179"_s, u"40000"_s}});
    // Listed property used more than half for business. Its long description comes out cut to
    // "Delivery truck for".
    bed.Form(X4562T_List(forms, 0, Bridge4562::soListed179), 0,
             {{u"Description"_s, u"Delivery truck for the east route"_s}, {u"DateAcq"_s, u"04/01/23"_s},
              {u"Percent"_s, u"80"_s}, {u"Cost"_s, u"45000"_s}, {u"Basis"_s, u"24000"_s}, {u"Life"_s, u"5"_s},
              {u"Method"_s, u"M"_s}, {u"Deprec"_s, u"4800"_s}, {u"Sec179"_s, u"12000"_s}});
    // Listed property used less than half for business; method 3 with convention Y goes out as MQ.
    bed.Form(X4562T_List(forms, 0, Bridge4562::soListed), 0,
             {{u"Description"_s, u"Sedan"_s}, {u"DateAcq"_s, u"10/20/23"_s}, {u"Percent"_s, u"40"_s},
              {u"Cost"_s, u"30000"_s}, {u"Basis"_s, u"12000"_s}, {u"Life"_s, u"5"_s}, {u"Method"_s, u"3"_s},
              {u"Deprec"_s, u"600"_s}, {u"Convention"_s, u"Y"_s}});
    TCalcSchedule* vehicles = X4562T_List(forms, 0, Bridge4562::soAutoUse);
    // 20,000 miles in all, 16,000 for business and 1,000 commuting, so 20,000 - 16,000 - 1,000 =
    // 3,000 of other personal miles.
    bed.Form(vehicles, 0,
             {{u"Description"_s, u"Delivery truck"_s}, {u"TotMiles"_s, u"20000"_s}, {u"BusMiles"_s, u"16000"_s},
              {u"CommMiles"_s, u"1000"_s}, {u"PersUse"_s, u"N"_s}, {u"PrinUse"_s, u"Y"_s}, {u"OthVeh"_s, u"Y"_s}});
    // The use given as a share: no miles the IRS could count.
    bed.Form(vehicles, 1, {{u"Description"_s, u"Sedan"_s}, {u"TotMiles"_s, u"40%"_s}, {u"PersUse"_s, u"Y"_s}});
    bed.Form(X4562T_List(forms, 0, Bridge4562::soAmort), 0,
             {{u"Description"_s, u"Start-up costs"_s}, {u"DateAcq"_s, u"01/02/23"_s}, {u"Cost"_s, u"18000"_s},
              {u"AmortCode"_s, u"195"_s}, {u"Life"_s, u"180"_s}, {u"Deprec"_s, u"1200"_s}});
    bed.Dm.CalculateAll4562s();

    TFedReturn r([&](TFedReturn& ret) { bed.List(ret); });
    const QByteArray xml = r.GenXmlBytes();
    // ChildLines reads the first element of each list, which is the only row of each.
    EXPECT_EQ(ChildLines(xml, u"ElectedProperty"_s),
              (QStringList{u"PropertyDesc=Forklift"_s, u"CostForBusinessUseOnlyAmt=40000"_s, u"ElectedCostAmt=40000"_s}));
    // The 80 goes out as 0.80000, and method M with life 5 becomes 200 DB-HY.
    EXPECT_EQ(ChildLines(xml, u"MoreThanHalfBusinessUseProp"_s),
              (QStringList{u"PropertyDesc=Delivery truck for"_s, u"PlacedInServiceDt=2023-04-01"_s,
                           u"BusinessInvestmentUsePct=0.80000"_s, u"CostOrOtherBasisAmt=45000"_s,
                           u"BasisForDepreciationAmt=24000"_s, u"RecoveryPrd=5"_s,
                           u"DeprecMthdAndConventionTypeCd=200 DB-HY"_s, u"DepreciationDeductionAmt=4800"_s,
                           u"ElectedSection179CostAmt=12000"_s}));
    EXPECT_EQ(ChildLines(xml, u"LessThanHalfBusinessUseProp"_s),
              (QStringList{u"PropertyDesc=Sedan"_s, u"PlacedInServiceDt=2023-10-20"_s,
                           u"BusinessInvestmentUsePct=0.40000"_s, u"CostOrOtherBasisAmt=30000"_s,
                           u"BasisForDepreciationAmt=12000"_s, u"RecoveryPrd=5"_s,
                           u"DepreciationConventionAndPreCd=MQ"_s, u"DepreciationDeductionAmt=600"_s}));
    EXPECT_EQ(ChildLines(xml, u"AmortizationInfoTable"_s),
              (QStringList{u"CostDesc=Start-up costs"_s, u"AmortizationBeginDt=2023-01-02"_s,
                           u"AmortizableAmt=18000"_s, u"CodeSectionTxt=195"_s,
                           u"AmortizationPeriodOrPctTxt=180"_s, u"AmortizationThisYearAmt=1200"_s}));
    const QStringList form = ChildLines(xml, u"IRS4562"_s);
    // Boxes go out as X, and Y and N as true and false. Listed depreciation is 4,800 + 600 =
    // 5,400, and the listed Section 179 is 12,000.
    for (const QString& line : {u"GeneralAssetAccountElectionInd=X"_s, u"Section263ACurrentYearCostAmt=1200"_s,
                                u"EvidenceToSupportDeductionInd=true"_s, u"EvidenceWrittenInd=false"_s,
                                u"TotalSpecialDeprecAllwncAmt=0"_s, u"TotalListedDepreciationAmt=5400"_s,
                                u"TotalSection179ExpenseAmt=12000"_s, u"PolicyNoPrsnlOrCmmtngUseInd=true"_s,
                                u"ProvideOverNumVehAndHaveRecInd=false"_s})
        EXPECT_TRUE(form.contains(line)) << line.toStdString() << "\n" << form.join(u'\n').toStdString();
    // Unanswered questions are left out: nobody said No.
    EXPECT_FALSE(xml.contains("<TreatAllVehUseAsPrsnlUseInd>")) << xml.constData();
    // Both vehicles, line 32 the rest of line 33's miles.
    const QString text = QString::fromUtf8(xml);
    // The sedan's group is written too, though its use is only a share, so two groups appear.
    EXPECT_EQ(text.count(u"<VehicleUsage>"_s), 2);
    // The first group, the truck's; ChildLines reads no further.
    EXPECT_EQ(ChildLines(xml, u"VehicleUsage"_s),
              (QStringList{u"BusinessMilesCnt=16000"_s, u"CommutingMilesCnt=1000"_s, u"OtherPersonalMilesCnt=3000"_s,
                           u"TotalMilesCnt=20000"_s, u"VehicleAvailableOffDutyHrsInd=false"_s,
                           u"UsedPrimarilyByOwnerInd=true"_s, u"AnotherVehicleForPrsnlUseInd=true"_s}));
    // The share is written nowhere, neither as miles nor as any other text.
    EXPECT_FALSE(xml.contains("40%"));
    EXPECT_EQ(X4562T_SchemaErrors(xml), QStringList());
    EXPECT_EQ(X4562T_UnknownNames(xml), QStringList());
}

// The form the preparer fills in by hand files its vehicles (lines 30 to
// 36) and the employer's answers (37 to 41) as the register's form does,
// under the paths each year's stylesheet reads; a question nobody
// answered, and a vehicle with nothing entered, are left out.
TEST(FedXml4562, TheHandFilledFormsVehicleAnswersGoOutAsTheRegistersDo)
{
    for (const int year : {2023, 2024, 2025}) {
        SCOPED_TRACE(year);
        T4562Bed bed;
        // SetClient again for the loop's year, since the bed's constructor set 2023.
        bed.Dm.SetClient(u'E', year, year);
        TCalcSchedule* forms = bed.Dm.so4562RetManual;
        // AllowCommuting Y, AllIsPersUse N and QualAutoDemoUse Y answer three of the employer's
        // questions; the rest stay unanswered.
        bed.Form(forms, 0,
                 {{u"Description"_s, u"Delivery"_s}, {u"OtherDeprec"_s, u"100"_s}, {u"AllowCommuting"_s, u"Y"_s},
                  {u"AllIsPersUse"_s, u"N"_s}, {u"QualAutoDemoUse"_s, u"Y"_s}});
        TCalcSchedule* vehicles = X4562T_List(forms, 0, Bridge4562::soAutoUse);
        bed.Form(vehicles, 0,
                 {{u"Description"_s, u"Van"_s}, {u"BusMiles"_s, u"12000"_s}, {u"CommMiles"_s, u"500"_s},
                  {u"TotMiles"_s, u"14000"_s}, {u"PersUse"_s, u"N"_s}, {u"OthVeh"_s, u"Y"_s}});
        // A vehicle with nothing but a description.
        bed.Form(vehicles, 1, {{u"Description"_s, u"Spare van"_s}});
        bed.Dm.CalculateAll4562s();
        // The hand-filled return form is the one the return uses, so the vehicles come from it.
        ASSERT_TRUE(bed.Dm.UsesManualForms(actReturn));

        TFedReturn r([&](TFedReturn& ret) { bed.List(ret); });
        const QByteArray xml = r.GenXmlBytes();
        // One group only: the spare van, having nothing but a name, writes none.
        EXPECT_EQ(xml.count("<VehicleUsage>"), 1) << xml.constData();
        // 14,000 - 12,000 - 500 = 1,500 other personal miles.
        EXPECT_EQ(ChildLines(xml, u"VehicleUsage"_s),
                  (QStringList{u"BusinessMilesCnt=12000"_s, u"CommutingMilesCnt=500"_s,
                               u"OtherPersonalMilesCnt=1500"_s, u"TotalMilesCnt=14000"_s,
                               u"VehicleAvailableOffDutyHrsInd=false"_s, u"AnotherVehicleForPrsnlUseInd=true"_s}));
        const QStringList form = ChildLines(xml, u"IRS4562"_s);
        for (const QString& line : {u"PolicyNoPrsnlExcCmmtngUseInd=true"_s, u"TreatAllVehUseAsPrsnlUseInd=false"_s,
                                    u"MeetRqrForAutoDemoUseInd=true"_s})
            EXPECT_TRUE(form.contains(line)) << line.toStdString() << "\n" << form.join(u'\n').toStdString();
        for (const char* unanswered : {"<PolicyNoPrsnlOrCmmtngUseInd>", "<ProvideOverNumVehAndHaveRecInd>",
                                       "<UsedPrimarilyByOwnerInd>"})
            EXPECT_FALSE(xml.contains(unanswered)) << unanswered;
        EXPECT_EQ(X4562T_SchemaErrors(xml), QStringList());
        // Checked against the paths file as well as the names file, so each element must sit where
        // that year's stylesheet reads it.
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS4562"_s, year, u"mef-stylesheet-paths-TY2023-2025.csv"_s,
                                       u"mef-stylesheet-vocab-TY2023-2025.csv"_s),
                  QStringList());
    }
}

// Section B goes out item by item, each with its own answers to Part II,
// after the kinds of property, then the appraiser and the donee, valid
// against the IRS's schema; the statements the form asks for go with it
// only where the entries call for them: the terms of a restriction with an
// item whose line 5 says Yes, Part II apart for each item once it is
// answered for more than one, the return where the gift was first reported.
TEST(FedXmlForms, Form8283SectionBGoesOutItemByItemWithTheStatementsItCallsFor)
{
    TModules m;
    TDm8283& f = m.F8283;
    // EnsureRow comes first. Row 1 is never set and stays empty, which makes the third row item B.
    const auto set = [&](int row, std::initializer_list<std::pair<const char16_t*, QString>> cells) {
        f.so8283B->EnsureRow(row);
        for (const auto& [column, text] : cells)
            f.so8283B->GetSchItem(row, QStringView(column))->SetText(text);
    };
    set(0, {{u"Description", u"Bronze sculpture"_s}, {u"Condition", u"Good"_s}, {u"Appraised", u"42000"_s},
            {u"Acquired", u"03/2011"_s}, {u"HowAcquired", u"Purchase"_s}, {u"Basis", u"15000"_s},
            {u"Claimed", u"42000"_s}, {u"Date", u"06/15/2023"_s}, {u"ThisYear", u"42000"_s},
            {u"Location", u"Harbor Arts gallery"_s}, {u"Restricted", u"Y"_s}, {u"UseLimited", u"N"_s},
            {u"Terms", u"To be shown to the public for ten years"_s}});
    set(2, {{u"Description", u"Farmland"_s}, {u"Appraised", u"90000"_s}, {u"Acquired", u"Various"_s},
            {u"Claimed", u"85000"_s}, {u"PriorYears", u"5000"_s}, {u"PriorOrg", u"County Land Trust"_s},
            {u"PriorOrgAddress", u"12 Mill Road"_s}, {u"PriorOrgCity", u"Dover"_s}, {u"PriorOrgState", u"DE"_s},
            {u"PriorOrgZip", u"19901"_s}});
    // Section B's lines by their short names; the loop prefixes ce8283B to reach each module line.
    for (const auto& [line, text] :
         {std::pair{u"2a", u"Y"_s}, std::pair{u"2e", u"Y"_s}, std::pair{u"AppraiserName", u"Ada B Quill"_s},
          std::pair{u"AppraiserTitle", u"Certified appraiser"_s}, std::pair{u"AppraiserAddress", u"4 Elm St"_s},
          std::pair{u"AppraiserCity", u"Newark"_s}, std::pair{u"AppraiserState", u"DE"_s},
          std::pair{u"AppraiserZip", u"19711"_s}, std::pair{u"AppraiserId", u"AQ-1234"_s},
          std::pair{u"AppraiserDate", u"07/01/2023"_s}, std::pair{u"DoneeName", u"Harbor Arts Council"_s},
          std::pair{u"DoneeEIN", u"12-3456789"_s}, std::pair{u"DoneeAddress", u"1 Quay St"_s},
          std::pair{u"DoneeCity", u"Lewes"_s}, std::pair{u"DoneeState", u"DE"_s}, std::pair{u"DoneeZip", u"19958"_s},
          std::pair{u"DoneeReceived", u"06/15/2023"_s}, std::pair{u"DoneeUnrelated", u"N"_s}})
        f.SectionBLine(u"ce8283B"_s + QString::fromUtf16(line))->SetText(text);
    // The return where the gift was first reported, with its EIN; the hyphen is dropped in the
    // output.
    f.so8283Orig->EnsureRow(0);
    f.so8283Orig->GetSchItem(0, u"Name")->SetText(u"Harbour Holdings Inc"_s);
    f.so8283Orig->GetSchItem(0, u"Id")->SetText(u"98-7654321"_s);
    ASSERT_TRUE(Listed<TIRS8283>()) << "Section B alone files the form";

    // Form 8283, its supporting statements for an 1120 and its notes go into one return. `listed`
    // is a scratch list the test does not read.
    const auto write = [] {
        QStringList listed;
        TFedReturn r([&](TFedReturn& ret) {
            ret.SetupSection<TIRS8283>(u"IRS8283"_s, u"IRS8283"_s);
            Gen8283SupportingXML(&ret, u"1120"_s);
            Gen8283Notes(&ret, listed);
        });
        return r.GenXmlBytes();
    };
    const QByteArray xml = write();
    // The boxes for the kinds of property, then an item per filled row, then the appraiser and the
    // donee. Y and N go out as true and false, dates as YYYY-MM-DD, and the EIN without its
    // hyphen.
    EXPECT_EQ(ChildLines(xml, u"IRS8283"_s),
              (QStringList{u"ArtWorthAtLeast20000DollarsInd=X"_s, u"OtherRealEstateInd=X"_s, u"PropertyInformation"_s,
                           u"PropertyInformation"_s, u"AppraiserName"_s, u"AppraiserTitleTxt=Certified appraiser"_s,
                           u"AppraiserSignedDt=2023-07-01"_s, u"AppraiserUSAddress"_s,
                           u"AppraiserIdentifyingNum=AQ-1234"_s, u"ReceivedDt=2023-06-15"_s,
                           u"UsePropertyForUnrelatedUseInd=false"_s, u"DoneeName"_s, u"DoneeEIN=123456789"_s,
                           u"DoneeUSAddress"_s}));
    EXPECT_EQ(ChildLines(xml, u"PropertyInformation"_s),
              (QStringList{u"PropertyId=A"_s, u"DonatedPropertyDesc=Bronze sculpture"_s,
                           u"DonatedPropertyPhysicalCondTxt=Good"_s, u"AppraisedFairMarketValueAmt=42000"_s,
                           u"DonorAcquiredDt=2011-03"_s, u"DonorAcquisitionDesc=Purchase"_s,
                           u"DonorCostOrAdjustedBasisAmt=15000"_s, u"DeductionClaimedAmt=42000"_s,
                           u"ContributionDt=2023-06-15"_s, u"TotalDeductionClaimedThisTYAmt=42000"_s,
                           u"TangiblePropertyLocationTxt=Harbor Arts gallery"_s,
                           u"DonatedPropertyRestrictionInd=true"_s, u"DonatedPropertyLimitingRstrInd=false"_s}));
    EXPECT_TRUE(xml.contains("<PropertyId>B</PropertyId>")) << "the empty row is no item: the next is B";
    EXPECT_TRUE(xml.contains("<DonorAcquiredDt>VARIOUS</DonorAcquiredDt>"));
    EXPECT_EQ(xml.count("<RestrictedUseStatement "), 1);
    EXPECT_EQ(ChildLines(xml, u"RestrictedUseAgreementDetail"_s),
              QStringList{u"ExplanationTxt=To be shown to the public for ten years"_s});
    // The first return the gift was reported on, then items A and B apart.
    EXPECT_EQ(xml.count("<GeneralDependencySmall "), 3);
    // The first statement of this kind is the original return's, with the business name and EIN
    // from the list.
    EXPECT_EQ(ChildLines(xml, u"GeneralDependencySmall"_s),
              (QStringList{u"BusinessName"_s, u"EIN=987654321"_s, u"FormLineOrInstructionRefTxt=Form 8283"_s,
                           u"Desc=Tax return where the noncash charitable contribution was originally reported"_s}));
    EXPECT_TRUE(xml.contains("<Desc>Property B</Desc>"));

    // Schema validation is skipped when the IRS schema folder is absent; the checks above have
    // already run.
    QString why;
    if (IrsSchemaFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString xsd = X8283T_Schema();
    EXPECT_EQ(XsdErrors(xml, xsd), QStringList()) << xml.constData();

    // Terms without a Yes on line 5 call for no statement; Part II answered
    // for one item is the form's own.
    f.so8283B->GetSchItem(0, u"Restricted")->SetText(u"N"_s);
    // Clears every Part II entry of item B, so only item A answers Part II.
    for (const char16_t* column : {u"PriorYears", u"PriorOrg", u"PriorOrgAddress", u"PriorOrgCity", u"PriorOrgState",
                                   u"PriorOrgZip"})
        f.so8283B->GetSchItem(2, QStringView(column))->SetText(QString());
    const QByteArray fewer = write();
    EXPECT_EQ(fewer.count("<RestrictedUseStatement "), 0);
    // Only the original return's statement remains.
    EXPECT_EQ(fewer.count("<GeneralDependencySmall "), 1);
    EXPECT_EQ(XsdErrors(fewer, xsd), QStringList()) << fewer.constData();
}

// A Section B item stops the return while it lacks its description, holds a
// date acquired that is no month and year, or a text longer than the IRS
// takes, each problem naming the item's row and column of Section B's list;
// what the IRS takes passes.
TEST(FedXmlForms, Form8283StopsASectionBItemTheIRSWouldNotTakeWhole)
{
    TModules m;
    TDmFed fed;
    TQoformInfo contributions;
    fed.FormInfos.InputContrib = &contributions;
    TCalcSchedule* items = m.F8283.so8283B;
    // 36 characters, one more than the 35 the Location case shows passing.
    const QString longText = QString(36, u'x');
    const struct {
        const char16_t* Column;
        QString Text;
        const char* Problem;  // "control|message start"; "" for none
    } cases[] = {
        {u"Acquired", u"03/2011"_s, ""},
        {u"Acquired", u"various"_s, ""},
        {u"Acquired", u"2011-03"_s, ""},
        {u"Acquired", u"long ago"_s, "0,Acquired,grso8283B|Form 8283, Section B, item A, (d) Date acquired by donor"},
        {u"Location", QString(35, u'x'), ""},
        {u"Location", longText, "0,Location,grso8283B|Form 8283, Section B, item A, 4d For tangible property"},
        {u"HowAcquired", longText, "0,HowAcquired,grso8283B|Form 8283, Section B, item A, (e) How acquired by donor"},
        {u"Description", QString(), "0,Description,grso8283B|Form 8283, Section B, item A, (a) Description of donated property must be entered"},
        {u"PriorOrgCity", u"Dover"_s, "0,PriorOrgAddress,grso8283B|Form 8283, Section B, item A, 4c Address (number, street, and room or suite no.): the address is incomplete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Column).toStdString() + " " + c.Text.toStdString());
        // Cleared and refilled for each case, so a single item with a description and a claim is
        // the only entry.
        items->Clear();
        items->EnsureRow(0);
        items->GetSchItem(0, u"Description")->SetText(u"Bronze sculpture"_s);
        items->GetSchItem(0, u"Claimed")->SetText(u"42000"_s);
        // The case's cell is set last, so the empty-description case overwrites the description
        // set just above.
        items->GetSchItem(0, QStringView(c.Column))->SetText(c.Text);
        const QString expected = QString::fromUtf8(c.Problem);
        // A passing case expects an empty list, a failing one exactly its single problem.
        EXPECT_EQ(X8283T_Problems(expected, &contributions), expected.isEmpty() ? QStringList() : QStringList{expected});
    }
}

// Part III lists the items of $500 or less after Section B's property, and
// Section A's donee, the appraiser, the donee and line 4c's organization
// abroad go out with their foreign addresses, the province and postal code
// where the state and ZIP code go; the IRS's schema takes them.
TEST(FedXmlForms, Form8283PartThreeAndAddressesAbroadGoOutWhereTheIRSTakesThem)
{
    TModules m;
    TDm8283& f = m.F8283;
    // Section A's row: a donee abroad, with province and postal code.
    f.so8283->EnsureRow(0);
    for (const auto& [column, text] :
         {std::pair{u"Kind", u"Property"_s}, std::pair{u"Amount", u"900"_s}, std::pair{u"Description", u"Chairs"_s},
          std::pair{u"Donee", u"Lakeside Hospice"_s}, std::pair{u"DoneeAddress", u"9 Bay Rd"_s},
          std::pair{u"DoneeCity", u"Kingston"_s}, std::pair{u"DoneeState", u"Ontario"_s},
          std::pair{u"DoneeZip", u"K7L 2V7"_s}, std::pair{u"DoneeCountry", u"CA"_s}})
        f.so8283->GetSchItem(0, QStringView(column))->SetText(text);
    f.so8283B->EnsureRow(0);
    for (const auto& [column, text] :
         {std::pair{u"Description", u"Antique furniture"_s}, std::pair{u"Claimed", u"12000"_s},
          std::pair{u"PriorOrg", u"Maple Heritage Society"_s}, std::pair{u"PriorOrgAddress", u"80 Front St"_s},
          std::pair{u"PriorOrgCity", u"Toronto"_s}, std::pair{u"PriorOrgState", u"Ontario"_s},
          std::pair{u"PriorOrgZip", u"M5V 2T6"_s}, std::pair{u"PriorOrgCountry", u"Canada"_s}})
        f.so8283B->GetSchItem(0, QStringView(column))->SetText(text);
    // The appraiser abroad with no state, and the donee in the United States.
    for (const auto& [line, text] :
         {std::pair{u"AppraiserName", u"Ada Quill"_s}, std::pair{u"AppraiserAddress", u"4 Elm St"_s},
          std::pair{u"AppraiserCity", u"London"_s}, std::pair{u"AppraiserZip", u"SW1A 1AA"_s},
          std::pair{u"AppraiserCountry", u"UK"_s}, std::pair{u"DoneeName", u"Harbor Arts Council"_s},
          std::pair{u"DoneeAddress", u"1 Quay St"_s}, std::pair{u"DoneeCity", u"Lewes"_s},
          std::pair{u"DoneeState", u"DE"_s}, std::pair{u"DoneeZip", u"19958"_s}, std::pair{u"DoneeCountry", u"US"_s}})
        f.SectionBLine(u"ce8283B"_s + QString::fromUtf16(line))->SetText(text);
    // Part III rows 0 and 2; row 1 stays empty.
    f.so8283P3->EnsureRow(2);
    for (const auto& [row, letter, description] :
         {std::tuple{0, u"a"_s, u"Pine footstool"_s}, std::tuple{2, u"A"_s, u"Brass lamp"_s}}) {
        f.so8283P3->GetSchItem(row, u"Letter")->SetText(letter);
        f.so8283P3->GetSchItem(row, u"Description")->SetText(description);
    }
    TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS8283>(u"IRS8283"_s, u"IRS8283"_s); });
    r.RegenList();
    ASSERT_EQ(r.FormListCount(), 1);
    // The foreign addresses pass the checks.
    EXPECT_FALSE(r.FormListItem(0)->CheckForErrors());
    const QByteArray xml = r.GenXmlBytes();
    // Part III's groups follow Section B's property and come before the appraiser. The appraiser's
    // address goes out as foreign and the donee's as US.
    EXPECT_EQ(ChildLines(xml, u"IRS8283"_s),
              (QStringList{u"InformationOnDonatedProperty"_s, u"PropertyInformation"_s,
                           u"PropertyIdLetterAndDescGrp"_s, u"PropertyIdLetterAndDescGrp"_s, u"AppraiserName"_s,
                           u"AppraiserForeignAddress"_s, u"DoneeName"_s, u"DoneeUSAddress"_s}));
    EXPECT_EQ(ChildLines(xml, u"InformationOnDonatedProperty"_s),
              (QStringList{u"DoneeOrganizationName"_s, u"DoneeOrganizationFrgnAddress"_s,
                           u"DonatedPropertyDesc=Chairs"_s, u"FairMarketValueAmt=900"_s}));
    // The province and postal code take the places of the state and ZIP code.
    EXPECT_EQ(ChildLines(xml, u"DoneeOrganizationFrgnAddress"_s),
              (QStringList{u"AddressLine1Txt=9 Bay Rd"_s, u"CityNm=Kingston"_s, u"ProvinceOrStateNm=Ontario"_s,
                           u"CountryCd=CA"_s, u"ForeignPostalCd=K7L 2V7"_s}));
    EXPECT_EQ(ChildLines(xml, u"PropertyIdLetterAndDescGrp"_s),
              (QStringList{u"PropertyId=A"_s, u"DonatedPropertyDesc=Pine footstool"_s}))
        << "the empty row between them is no item";
    EXPECT_TRUE(xml.contains("<DonatedPropertyDesc>Brass lamp</DonatedPropertyDesc>"));
    EXPECT_EQ(ChildLines(xml, u"OrganizationForeignAddress"_s),
              (QStringList{u"AddressLine1Txt=80 Front St"_s, u"CityNm=Toronto"_s, u"ProvinceOrStateNm=Ontario"_s,
                           u"CountryCd=CA"_s, u"ForeignPostalCd=M5V 2T6"_s}));
    // An address with no province writes none.
    EXPECT_EQ(ChildLines(xml, u"AppraiserForeignAddress"_s),
              (QStringList{u"AddressLine1Txt=4 Elm St"_s, u"CityNm=London"_s, u"CountryCd=UK"_s,
                           u"ForeignPostalCd=SW1A 1AA"_s}));
    EXPECT_EQ(ChildLines(xml, u"DoneeUSAddress"_s),
              (QStringList{u"AddressLine1Txt=1 Quay St"_s, u"CityNm=Lewes"_s, u"StateAbbreviationCd=DE"_s,
                           u"ZIPCd=19958"_s}));

    QString why;
    if (IrsSchemaFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    // Validated only where the schema folder is found.
    EXPECT_EQ(XsdErrors(xml, X8283T_Schema()), QStringList()) << xml.constData();
}

// An address or a Part III row the IRS would not take whole stops the
// return, naming the field on the contributions page: the row and column
// of Section A's, Section B's or Part III's list, or the appraiser's or
// donee's line.
TEST(FedXmlForms, Form8283StopsAnAddressOrAPartThreeItemTheIRSWouldNotTakeWhole)
{
    TModules m;
    TDmFed fed;
    TQoformInfo contributions;
    fed.FormInfos.InputContrib = &contributions;
    TDm8283& f = m.F8283;
    using TCells = std::vector<std::pair<QString, QString>>;
    // A foreign address with every part filled; cases change one part of a copy.
    const TCells abroad{{u"Address"_s, u"80 Front St"_s}, {u"City"_s, u"Toronto"_s}, {u"State"_s, u"Ontario"_s},
                        {u"Zip"_s, u"M5V 2T6"_s}, {u"Country"_s, u"CA"_s}};
    // Takes the cells by value and returns the changed copy, so `abroad` stays whole for the next
    // case.
    const auto with = [](TCells cells, const QString& part, const QString& text) {
        for (auto& [name, value] : cells)
            if (name == part)
                value = text;
        return cells;
    };
    const struct {
        const char* Case;
        QString Who;  // "SectionA" (the donee of Section A's gift), "PriorOrg" (item A's line 4c), "Appraiser" or "Donee"
        TCells Address;
        TCells PartThree;  // letter and description, a row each
        const char* Problem;  // "control|message start"; "" for none
    } cases[] = {
        {"Section A's donee abroad", u"SectionA"_s, abroad, {}, ""},
        {"Section A's donee in the United States", u"SectionA"_s,
         {{u"Address"_s, u"1 Main St"_s}, {u"City"_s, u"Austin"_s}, {u"State"_s, u"TX"_s}, {u"Zip"_s, u"78701"_s}}, {},
         ""},
        {"Section A's donee without a street", u"SectionA"_s, with(abroad, u"Address"_s, QString()), {},
         "0,DoneeAddress|Form 8283, Section A, line 1, row 1, (a) Donee's address (number, street, and room or suite no.): the address is incomplete"},
        {"Section A's donee in a state that is no code", u"SectionA"_s,
         {{u"Address"_s, u"1 Main St"_s}, {u"City"_s, u"Austin"_s}, {u"State"_s, u"Texas"_s}, {u"Zip"_s, u"78701"_s}}, {},
         "0,DoneeState|Form 8283, Section A, line 1, row 1, (a) Donee's state or province: \"Texas\" is no state code"},
        {"4c abroad", u"PriorOrg"_s, abroad, {}, ""},
        {"4c in a country the IRS does not know", u"PriorOrg"_s, with(abroad, u"Country"_s, u"Atlantis"_s), {},
         "0,PriorOrgCountry,grso8283B|Form 8283, Section B, item A, 4c Country: \"Atlantis\" is no country the IRS knows"},
        {"4c without its city", u"PriorOrg"_s, with(abroad, u"City"_s, QString()), {},
         "0,PriorOrgAddress,grso8283B|Form 8283, Section B, item A, 4c Address (number, street, and room or suite no.): the address is incomplete"},
        {"a province too long", u"Appraiser"_s, with(abroad, u"State"_s, u"Newfoundland and Labrador"_s), {},
         "edce8283BAppraiserState|Form 8283, Section B, Part IV, State or province: the IRS takes a province of 17 characters at most"},
        {"a postal code too long", u"Donee"_s, with(abroad, u"Zip"_s, QString(17, u'9')), {},
         "edce8283BDoneeZip|Form 8283, Section B, Part V, ZIP or foreign postal code: the IRS takes a foreign postal code of 16 characters at most"},
        {"the appraiser's city alone abroad", u"Appraiser"_s, {{u"City"_s, u"Paris"_s}, {u"Country"_s, u"France"_s}}, {}, ""},
        {"a state that is no code", u"Donee"_s,
         {{u"City"_s, u"Austin"_s}, {u"State"_s, u"Texas"_s}, {u"Zip"_s, u"78701"_s}}, {},
         "edce8283BDoneeState|Form 8283, Section B, Part V, State or province: \"Texas\" is no state code"},
        {"a ZIP code of four digits", u"Donee"_s, {{u"State"_s, u"TX"_s}, {u"Zip"_s, u"7870"_s}}, {},
         "edce8283BDoneeZip|Form 8283, Section B, Part V, ZIP or foreign postal code: \"7870\" is no ZIP code"},
        {"Part III of item A", u"Donee"_s, {}, {{u"a"_s, u"Brass lamp"_s}}, ""},
        {"Part III without its letter", u"Donee"_s, {}, {{QString(), u"Brass lamp"_s}},
         "0,Letter,grso8283P3|Form 8283, Section B, Part III, row 1, Letter from Part I that identifies the property must be entered"},
        {"Part III of an item Part I does not have", u"Donee"_s, {}, {{u"C"_s, u"Brass lamp"_s}},
         "0,Letter,grso8283P3|Form 8283, Section B, Part III, row 1, Letter from Part I that identifies the property: \"C\" is no property of Part I"},
        {"Part III without its description", u"Donee"_s, {}, {{u"A"_s, QString()}},
         "0,Description,grso8283P3|Form 8283, Section B, Part III, row 1, Property item description must be entered"},
        {"Part III's description too long", u"Donee"_s, {}, {{u"A"_s, QString(26, u'x')}},
         "0,Description,grso8283P3|Form 8283, Section B, Part III, row 1, Property item description: the IRS takes 25 characters at most"},
    };
    // Limits traced from the cases: the 25 characters of the province against 17, a postal code of
    // 17 nines against 16, a 26-character Part III description against 25. A four-digit ZIP code
    // and a state's full name are refused, while a city and country alone abroad pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The lists are cleared so each case starts with no rows.
        f.so8283->Clear();
        f.so8283B->Clear();
        f.so8283P3->Clear();
        // Section A gets a property row only when the case is about its donee.
        if (c.Who == u"SectionA") {
            f.so8283->EnsureRow(0);
            for (const auto& [column, text] : {std::pair{u"Kind", u"Property"_s}, std::pair{u"Amount", u"900"_s},
                                               std::pair{u"Description", u"Chairs"_s},
                                               std::pair{u"Donee", u"Lakeside Hospice"_s}})
                f.so8283->GetSchItem(0, QStringView(column))->SetText(text);
        }
        // Section B always has item A, so its lines are checked in every case.
        f.so8283B->EnsureRow(0);
        f.so8283B->GetSchItem(0, u"Description")->SetText(u"Antique furniture"_s);
        f.so8283B->GetSchItem(0, u"Claimed")->SetText(u"12000"_s);
        // The appraiser's and donee's lines are module lines, not list cells, so each case empties
        // them itself.
        for (const QString& who : {u"Appraiser"_s, u"Donee"_s})
            for (const QString& part : {u"Address"_s, u"City"_s, u"State"_s, u"Zip"_s, u"Country"_s})
                f.SectionBLine(u"ce8283B"_s + who + part)->SetText(QString());
        for (const auto& [part, text] : c.Address) {
            if (c.Who == u"SectionA")
                f.so8283->GetSchItem(0, u"Donee"_s + part)->SetText(text);
            else if (c.Who == u"PriorOrg")
                f.so8283B->GetSchItem(0, u"PriorOrg"_s + part)->SetText(text);
            else
                f.SectionBLine(u"ce8283B"_s + c.Who + part)->SetText(text);
        }
        // Part III rows as the case lists them; most cases have none.
        for (int row = 0; row < int(c.PartThree.size()); ++row) {
            f.so8283P3->EnsureRow(row);
            f.so8283P3->GetSchItem(row, u"Letter")->SetText(c.PartThree[size_t(row)].first);
            f.so8283P3->GetSchItem(row, u"Description")->SetText(c.PartThree[size_t(row)].second);
        }
        const QString expected = QString::fromUtf8(c.Problem);
        QByteArray xml;
        EXPECT_EQ(X8283T_Problems(expected, &contributions, &xml),
                  expected.isEmpty() ? QStringList() : QStringList{expected});
        // Only a passing case's XML is validated against the schema.
        if (!expected.isEmpty())
            continue;
        QString why;
        if (IrsSchemaFolder(&why).isEmpty())
            continue;
        EXPECT_EQ(XsdErrors(xml, X8283T_Schema()), QStringList()) << xml.constData();
    }
}

// The appraiser's name goes out as a first and a last name: a character
// either type refuses stops the return on the appraiser's entry of Form
// 8283's page, naming the part it is in; what they take is written as typed.
TEST(FedXmlForms, Form8283StopsAnAppraisersNameTheIRSWouldNotTake)
{
    TModules m;
    TDmFed fed;
    TQoformInfo contributions;
    fed.FormInfos.InputContrib = &contributions;
    const struct {
        QString Name;
        const char* Problem;  // the start of the message; "" for none
    } cases[] = {
        {u"Mary Ann   Lee-Hart"_s, ""},
        {u"Lee"_s, ""},
        {u"Mary & Ann Lee"_s, "Form 8283, Section B, Part IV, Appraiser name (first name): \"Mary & Ann\""},
        {u"Ann O'Hara"_s, "Form 8283, Section B, Part IV, Appraiser name (last name, its last word): \"O'Hara\""},
    };
    // One Section B item, so the form is filed and its appraiser checked.
    m.F8283.so8283B->EnsureRow(0);
    m.F8283.so8283B->GetSchItem(0, u"Description")->SetText(u"Bronze sculpture"_s);
    m.F8283.so8283B->GetSchItem(0, u"Claimed")->SetText(u"42000"_s);
    // The last word is taken as the last name and the rest as the first name. "Mary & Ann Lee"
    // splits into "Mary & Ann" and "Lee", and "Ann O'Hara" into "Ann" and "O'Hara". Extra spaces
    // and a hyphen pass, and so does a single word.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        // One name per case on the same module line; a fresh return reads it.
        m.F8283.SectionBLine(u"ce8283BAppraiserName"_s)->SetText(c.Name);
        TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS8283>(u"IRS8283"_s, u"IRS8283"_s); });
        r.RegenList();
        ASSERT_EQ(r.FormListCount(), 1);
        const QString expected = QString::fromUtf8(c.Problem);
        EXPECT_EQ(r.FormListItem(0)->CheckForErrors(), !expected.isEmpty());
        if (expected.isEmpty()) {
            EXPECT_TRUE(r.Errors().IsEmpty());
            continue;
        }
        // A refused name raises exactly one problem.
        ASSERT_EQ(r.Errors().Items().size(), 1u);
        const TErrorItem& item = r.Errors().Items().front();
        EXPECT_EQ(item.Page, &contributions);
        EXPECT_EQ(item.Control, u"edce8283BAppraiserName"_s);
        EXPECT_TRUE(item.Message.startsWith(expected)) << item.Message.toStdString();
    }
}

// Form 4136's line 17 follows the fuels listed; a fuel on no line of the
// form, or without gallons that are a number, stops the return naming its
// row, since line 17 would leave it out.
TEST(FedXmlForms, Form4136TakesItsFuelsAndStopsOneItCannotCount)
{
    TModules m;
    TCalcSchedule* fuels = m.F4136.so4136Fuel;
    const struct {
        const char16_t *Line, *Gallons;
        const char* Problem;
    } rows[] = {
        {u"1b", u"2000", ""},
        {u"", u"", ""},
        {u"10a", u"50", "Form 4136, fuel 3: line \"10a\" is no line of the form that takes a credit"},
        {u"2a", u"many", "Form 4136, fuel 4: (c) gallons \"many\" must be a number"},
    };
    QStringList expected;
    // Row 1 is empty and is skipped without a problem. Problems count fuels from 1, so row index 2
    // is fuel 3.
    for (int r = 0; r < int(std::size(rows)); ++r) {
        fuels->EnsureRow(r);
        fuels->GetSchItem(r, u"Line"_s)->SetText(QString::fromUtf16(rows[r].Line));
        fuels->GetSchItem(r, u"Gallons"_s)->SetText(QString::fromUtf16(rows[r].Gallons));
        if (*rows[r].Problem)
            expected << QString::fromUtf8(rows[r].Problem);
    }
    // Only the first fuel counts: its 2,000 gallons.
    m.F4136.Calc4136();
    EXPECT_EQ(m.F4136.ce4136Credit->Text(), u"366"_s);  // 2,000 x $.183
    TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS4136>(u"IRS4136"_s, u"IRS4136"_s); });
    r.RegenList();
    ASSERT_EQ(r.FormListCount(), 1);
    // The form is listed, yet refused for the two bad fuels.
    EXPECT_TRUE(r.FormListItem(0)->CheckForErrors());
    QStringList found;
    for (const TErrorItem& item : r.Errors().Items())
        found << item.Message;
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(XmlLeavesOf(r.GenXmlBytes(), u"IRS4136"_s).contains(u"TotalFuelTaxCreditAmt=366"_s));

    fuels->GetSchItem(2, u"Line"_s)->SetText(u"11a"_s);
    fuels->GetSchItem(3, u"Gallons"_s)->SetText(u"100"_s);
    // Cleared, since the list keeps earlier problems.
    r.Errors().Clear();
    // The check reads the cells as they stand, before the module is recalculated.
    EXPECT_FALSE(r.FormListItem(0)->CheckForErrors());
    m.F4136.Calc4136();
    EXPECT_EQ(m.F4136.ce4136Credit->Text(), u"390"_s);  // 366.00 + 9.15 + 15.00
}

// Form 4136 writes each line of the fuels listed at the rates of the
// return's year, under the names that year's IRS display reads: a line's
// gallons added up, a group per fuel where the claimant states the type of
// use, one credit for the lines a bracket holds, and line 17. A year whose
// rates are not known counts no fuel and stops the return.
TEST(FedXmlForms, Form4136WritesEachLineAtTheRatesOfTheYear)
{
    TDmFed fed;
    TModules m;
    TCalcSchedule* fuels = m.F4136.so4136Fuel;
    // Gallons typed with a thousands comma count as numbers. Rows of the same line add up, and
    // each type of use gets a group of its own: 1a's 1,000 + 200 go out as 1,200.
    const std::vector<std::tuple<const char16_t*, const char16_t*, const char16_t*>> listed = {
        {u"1a", u"", u"1,000"}, {u"1c", u"4", u"500"}, {u"1c", u"6", u"100"}, {u"1a", u"", u"200"},
        {u"3a", u"7", u"300"},  {u"3b", u"", u"50"},   {u"10a", u"", u"40"},
    };
    for (int r = 0; r < int(listed.size()); ++r) {
        fuels->EnsureRow(r);
        const auto& [line, use, gallons] = listed[r];
        fuels->GetSchItem(r, u"Line"_s)->SetText(QString::fromUtf16(line));
        fuels->GetSchItem(r, u"UseType"_s)->SetText(QString::fromUtf16(use));
        fuels->GetSchItem(r, u"Gallons"_s)->SetText(QString::fromUtf16(gallons));
    }
    // 1,800 gallons at $.183 (329.40); 350 at $.243 (85.05); 40 at $1.00.
    const QStringList lines = {
        u"OffHwyBusUseGasolineGalsQty=1200"_s,
        u"OtherNontaxableUseOfGasoline/NontaxableUseOfFuelTypeCd=4"_s,
        u"OtherNontaxableUseOfGasoline/GallonsQty=500"_s,
        u"OtherNontaxableUseOfGasoline/NontaxableUseOfFuelTypeCd=6"_s,
        u"OtherNontaxableUseOfGasoline/GallonsQty=100"_s,
        u"NontaxableUseOfGasolineCrAmt=329"_s,
        u"NontaxableUseOfUndyedDiesel/NontaxableUseOfFuelTypeCd=7"_s,
        u"NontaxableUseOfUndyedDiesel/GallonsQty=300"_s,
        u"FarmPrpsUndyedDslFuelGalsQty=50"_s,
        u"FarmPrpsUndyedDslFuelCrAmt=85"_s,
    };
    const struct {
        int Year;
        QStringList Leaves;
        const char* Refused;
    } cases[] = {
        {2023, lines + QStringList{u"BiodieselMixtureGallonsQty=40"_s, u"BiodieselMixtureCreditAmt=40"_s,
                                   u"TotalFuelTaxCreditAmt=454"_s}, ""},
        {2024, lines + QStringList{u"BiodieselMixtureGallonsQty=40"_s, u"BiodieselMixtureCreditAmt=40"_s,
                                   u"TotalFuelTaxCreditAmt=454"_s}, ""},
        // Line 10 is reserved on the 2025 form.
        {2025, lines + QStringList{u"TotalFuelTaxCreditAmt=414"_s},
         "Form 4136, fuel 7: line \"10a\" is no line of the form that takes a credit"},
        {2021, {}, "Form 4136: the rates of the 2021 form are not known to this program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        // The federal module's year chooses the rates Calc4136 uses; the return's year, set below,
        // chooses what is written.
        fed.ReturnYear = c.Year;
        m.F4136.Calc4136();
        TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS4136>(u"IRS4136"_s, u"IRS4136"_s); });
        r.SetReturnYear(c.Year);
        r.RegenList();
        // A year with no refusal must write exactly the leaves listed.
        if (!*c.Refused) {
            ASSERT_EQ(r.FormListCount(), 1);
            EXPECT_FALSE(r.FormListItem(0)->CheckForErrors());
            const QByteArray xml = r.GenXmlBytes();
            EXPECT_EQ(XmlLeavesOf(xml, u"IRS4136"_s), c.Leaves);
            EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS4136"_s, c.Year), QStringList());
            continue;
        }
        // No zero stands in for a credit the fuels cannot give; the form
        // comes to be refused all the same.
        if (c.Leaves.isEmpty()) {
            EXPECT_TRUE(m.F4136.ce4136Credit->Text().isEmpty()) << m.F4136.ce4136Credit->Text().toStdString();
        }
        ASSERT_EQ(r.FormListCount(), 1);
        EXPECT_TRUE(r.FormListItem(0)->CheckForErrors());
        ASSERT_FALSE(r.Errors().Items().empty());
        // The first problem must be the year's refusal.
        EXPECT_TRUE(r.Errors().Items().front().Message.startsWith(QString::fromUtf8(c.Refused)))
            << r.Errors().Items().front().Message.toStdString();
        // 2025 is refused but still writes its leaves; 2021 has none to compare.
        if (!c.Leaves.isEmpty()) {
            EXPECT_EQ(XmlLeavesOf(r.GenXmlBytes(), u"IRS4136"_s), c.Leaves);
        }
    }
}

namespace {

// An entry on every line of the first facility's form of `year` that the
// form does not figure, of the kind the line takes.
void X3468_FillEveryLine(TCalcSchedule* forms, int year)
{
    // FacilityColumns(year) describes each column of a facility's form. Figured ones are left to
    // the module.
    for (const TListColumn& c : TDm3468::FacilityColumns(year)) {
        if (c.Figured)
            continue;
        // One text per kind of column. The date falls in the year, and any other kind, a box, gets
        // Y.
        const QString text = c.Kind == TListColumn::lcAmount    ? u"1000"_s
                             : c.Kind == TListColumn::lcPercent ? u"10"_s
                             : c.Kind == TListColumn::lcNumber  ? u"1"_s
                             : c.Kind == TListColumn::lcDate    ? u"06/30/%1"_s.arg(year)
                             : c.Kind == TListColumn::lcText    ? u"A1"_s
                                                                : u"Y"_s;
        forms->GetSchItem(0, c.Name)->SetText(text);
    }
}

// The documents of Form 3468 a return of `year` lists, a facility each.
std::unique_ptr<TFedReturn> X3468_Return(int year)
{
    // One section per index up to TIRS3468::Forms(), each tagged with its index as text.
    auto r = std::make_unique<TFedReturn>([](TFedReturn& ret) {
        for (int row = 0; row < TIRS3468::Forms(); ++row)
            ret.SetupSection<TIRS3468>(u"IRS3468"_s, u"IRS3468"_s, std::make_unique<TxmlFreeMe>(QString::number(row)));
    });
    // The year is set before RegenList, so the listing is judged for it.
    r->SetReturnYear(year);
    r->RegenList();
    // Returned in a unique_ptr, so the caller owns the return once the helper has finished.
    return r;
}

}  // namespace

// From 2024 the IRS's form has no total of its own: a facility with a
// credit and none of its lines is refused, naming the facility, where it
// went out under the total of the form of 2023, which the year's form does
// not have. 2023 keeps that total.
TEST(FedXmlForms, Form3468OfAFacilityWithoutItsLinesIsRefusedFrom2024)
{
    TDmFed fed;
    TModules m;
    // One facility with a description and a credit of 6,000, and no lines.
    TCalcSchedule* forms = m.F3468.so3468;
    forms->EnsureRow(0);
    forms->GetSchItem(0, u"PropertyDesc"_s)->SetText(u"Solar array"_s);
    forms->GetSchItem(0, u"Credit"_s)->SetText(u"6000"_s);
    for (const int year : {2023, 2024, 2025}) {
        SCOPED_TRACE(year);
        fed.ReturnYear = year;
        // The federal year is set and Calc3468 run first, so the module figures for the year
        // written.
        m.F3468.Calc3468();
        const std::unique_ptr<TFedReturn> r = X3468_Return(year);
        ASSERT_EQ(r->FormListCount(), 1);
        // Checked before writing; a refused form is still written below for the path check.
        const bool refused = r->FormListItem(0)->CheckForErrors();
        const QByteArray xml = r->GenXmlBytes();
        if (year == 2023) {
            EXPECT_FALSE(refused);
            EXPECT_EQ(XmlLeavesOf(xml, u"IRS3468"_s), QStringList{u"TotalInvestmentCreditAmt=6000"_s});
        } else {
            EXPECT_TRUE(refused);
            ASSERT_FALSE(r->Errors().Items().empty());
            EXPECT_TRUE(r->Errors().Items().front().Message.startsWith(
                u"Form 3468, facility 1: from 2024 the IRS takes the form by its lines"_s))
                << r->Errors().Items().front().Message.toStdString();
        }
        // Checked in every year, so even a refused form writes only names of its year.
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS3468"_s, year), QStringList());
    }
}

// From 2024 each facility's Form 3468 goes out by its lines, under the names
// the year's IRS display reads: a group around those of its lines that hold
// a value, a box only when checked, a rate as a fraction, the owner by the
// kind of number, the lessor's group; every path is one the year reads. A
// credit entered that the lines do not give is refused.
TEST(FedXmlForms, Form3468GoesOutByTheLinesOfEachFacilityFrom2024)
{
    TDmFed fed;
    TModules m;
    TCalcSchedule* forms = m.F3468.so3468;
    // FacilityColumn maps a part and a line of the form to a list column; an empty name means the
    // part has no such line.
    const auto set = [forms](int row, int part, const char16_t* line, const QString& text) {
        const QString column = TDm3468::FacilityColumn(part, QString::fromUtf16(line));
        ASSERT_FALSE(column.isEmpty()) << part << ":" << QString::fromUtf16(line).toStdString();
        forms->GetSchItem(row, column)->SetText(text);
    };
    forms->EnsureRow(1);
    forms->GetSchItem(0, u"PropertyDesc"_s)->SetText(u"Solar array"_s);
    set(0, 1, u"3a", u"solar"_s);
    // The owner is a business, so it goes out by name and EIN, the EIN without its hyphen.
    forms->GetSchItem(0, u"OwnerName"_s)->SetText(u"Sun Farm LLC"_s);
    forms->GetSchItem(0, u"OwnerTIN"_s)->SetText(u"12-3456789"_s);
    forms->GetSchItem(0, u"FacilityStreet"_s)->SetText(u"1 Ray Road"_s);
    forms->GetSchItem(0, u"FacilityCity"_s)->SetText(u"Tucson"_s);
    forms->GetSchItem(0, u"FacilityState"_s)->SetText(u"AZ"_s);
    forms->GetSchItem(0, u"FacilityZip"_s)->SetText(u"85701"_s);
    set(0, 1, u"5", u"06/30/2024"_s);
    set(0, 1, u"6", u"N"_s);
    set(0, 1, u"7", u"yes"_s);
    set(0, 1, u"8b", u"Y"_s);
    set(0, 1, u"8c", u"N"_s);  // a box unchecked
    set(0, 1, u"12a(i)", u"1,250.5"_s);
    forms->GetSchItem(0, u"LessorName"_s)->SetText(u"Lease Co"_s);
    forms->GetSchItem(0, u"LessorAcquiredAmt"_s)->SetText(u"200000"_s);
    set(0, 6, u"3a", u"200000"_s);
    set(0, 6, u"3b", u"30"_s);
    set(0, 6, u"3k", u"10"_s);
    // A person owns the second, a rehabilitated building.
    forms->GetSchItem(1, u"PropertyDesc"_s)->SetText(u"Mill building"_s);
    forms->GetSchItem(1, u"OwnerName"_s)->SetText(u"Ann Miller"_s);
    forms->GetSchItem(1, u"OwnerTIN"_s)->SetText(u"123-45-6789"_s);
    set(1, 7, u"1g", u"50000"_s);
    set(1, 7, u"1j", u"2000"_s);
    set(1, 7, u"1k(i)", u"45-1234"_s);
    // Traced: 200,000 × 30 % = 60,000 and the 10 % bonus on 200,000 is 20,000, so 60,000 + 20,000
    // = 80,000. The 30 goes out as 0.30000, the 1,250.5 kilowatts as 1250.500000, "yes" as YES,
    // and the unchecked box not at all.
    const QStringList solar = {
        u"FacilityTypeDesc=solar"_s,
        u"FacilityOwnerBusinessName/BusinessNameLine1Txt=Sun Farm LLC"_s,
        u"FacilityOwnerEIN=123456789"_s,
        u"FacilityUSAddress/AddressLine1Txt=1 Ray Road"_s,
        u"FacilityUSAddress/CityNm=Tucson"_s,
        u"FacilityUSAddress/StateAbbreviationCd=AZ"_s,
        u"FacilityUSAddress/ZIPCd=85701"_s,
        u"FacilityPlacedInServiceDt=2024-06-30"_s,
        u"ExistingFacilityExpansionInd=false"_s,
        u"NetOutLess1MWOrThermalEgyCd=YES"_s,
        u"ProjWageRqrSect48a10And11Ind=X"_s,
        u"DCNameplateCapKWQty=1250.500000"_s,
        u"InvstCreditLesseeSect48dGrp/LessorBusinessName/BusinessNameLine1Txt=Lease Co"_s,
        u"InvstCreditLesseeSect48dGrp/TreatedAsAcquiredPropertyAmt=200000"_s,
        u"SolarEnergyPropCrGrp/PropSolarIllmntnOrEgyBssAmt=200000"_s,
        u"SolarEnergyPropCrGrp/NetOutLss1MWACOrStsfdWgReqPct=0.30000"_s,
        u"SolarEnergyPropCrGrp/CalcPropSolarIllmntnOrEgyAmt=60000"_s,
        u"SolarEnergyPropCrGrp/DomContentBonusCreditPct=0.10000"_s,
        u"SolarEnergyPropCrGrp/CalcDomContentBonusCreditAmt=20000"_s,
        u"SolarEnergyPropCrGrp/TotalSolarEnergyPropCrAmt=80000"_s,
        u"TotalEnergyCreditsAmt=80000"_s,
        u"FacilityTaxExemptBondFncAmt=80000"_s,
        u"ReportableEnergyCreditAmt=80000"_s,
    };
    // The person owner goes out by name and SSN. The building's credit is the 2,000 of 1j.
    const QStringList mill = {
        u"FacilityOwnerPersonNm=Ann Miller"_s,     u"FacilityOwnerSSN=123456789"_s,
        u"QlfyRehabilitationExpendAmt=50000"_s,    u"OtherCertifiedHistStrctrCrAmt=2000"_s,
        u"NPSProjectNum=45-1234"_s,                u"TotQlfyRehabilitationExpendAmt=2000"_s,
    };
    for (const int year : {2024, 2025}) {
        SCOPED_TRACE(year);
        fed.ReturnYear = year;
        m.F3468.Calc3468();
        // 80,000 for the first facility plus 2,000 for the second.
        EXPECT_EQ(m.F3468.ce3468Credit->Text(), u"82000"_s);
        const std::unique_ptr<TFedReturn> r = X3468_Return(year);
        ASSERT_EQ(r->FormListCount(), 2);
        EXPECT_FALSE(r->FormListItem(0)->CheckForErrors());
        EXPECT_FALSE(r->FormListItem(1)->CheckForErrors());
        EXPECT_TRUE(r->Errors().Items().empty());
        const QByteArray xml = r->GenXmlBytes();
        EXPECT_EQ(XmlLeavesOf(xml, u"IRS3468"_s), solar);
        // The second document begins at the first opening tag after the first closing one.
        const qsizetype second = xml.indexOf("<IRS3468 ", xml.indexOf("</IRS3468>"));
        ASSERT_GT(second, 0);
        EXPECT_EQ(XmlLeavesOf(xml.mid(second), u"IRS3468"_s), mill);
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS3468"_s, year), QStringList());
        EXPECT_EQ(SideFormUnknownPaths(xml.mid(second), u"IRS3468"_s, year), QStringList());
    }
    // The credit the preparer entered for the mill is not what its lines give.
    forms->GetSchItem(1, u"Credit"_s)->SetText(u"2500"_s);
    // 2,500 entered against the 2,000 the lines give.
    m.F3468.Calc3468();
    const std::unique_ptr<TFedReturn> r = X3468_Return(2025);
    EXPECT_TRUE(r->FormListItem(1)->CheckForErrors());
    ASSERT_FALSE(r->Errors().Items().empty());
    EXPECT_EQ(r->Errors().Items().front().Message,
              u"Form 3468, facility 2: the total investment credit entered (2500) is not the credit its lines give "
              u"(2000); the IRS reads the lines"_s);
}

// Every line of the form goes out under a name the year's IRS display
// reads: a facility whose every line holds an entry leaves no path unknown
// to the stylesheet of 2024 or of 2025.
TEST(FedXmlForms, EveryLineOfForm3468GoesOutUnderANameOfTheYear)
{
    TDmFed fed;
    TModules m;
    TCalcSchedule* forms = m.F3468.so3468;
    forms->EnsureRow(0);
    forms->GetSchItem(0, u"PropertyDesc"_s)->SetText(u"Plant"_s);
    // Every line the form does not figure gets an entry of its kind.
    X3468_FillEveryLine(forms, 2024);
    forms->GetSchItem(0, TDm3468::FacilityColumn(1, u"7"_s))->SetText(u"N/A"_s);
    for (const int year : {2024, 2025}) {
        SCOPED_TRACE(year);
        fed.ReturnYear = year;
        m.F3468.Calc3468();
        const std::unique_ptr<TFedReturn> r = X3468_Return(year);
        ASSERT_EQ(r->FormListCount(), 1);
        const QByteArray xml = r->GenXmlBytes();
        // More than 250 leaves, so most lines did go out.
        EXPECT_GT(XmlLeavesOf(xml, u"IRS3468"_s).size(), 250);
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS3468"_s, year), QStringList());
    }
}

namespace {

// The `nth` IRS3468 of the return (from 0) against the IRS's 2022 schema of
// the form, whose names the form of 2023 keeps.
QStringList X3468_SchemaErrors(const QByteArray& xml, int nth)
{
    const QString folder = IrsSchemaFolder();
    if (folder.isEmpty())
        return {};
    // Field nth + 1 of the text split at opening tags is the nth form, cut at its closing tag.
    const QString form = QString::fromUtf8(xml).section(u"<IRS3468 "_s, nth + 1, nth + 1).section(u"</IRS3468>"_s, 0, 0);
    if (form.isEmpty())
        return {u"no IRS3468"_s};
    const QString document = u"<IRS3468 xmlns=\"http://www.irs.gov/efile\" "_s + form + u"</IRS3468>"_s;
    // The form's own schema is used as it stands, with IRS3468 as the root.
    return XsdErrors(document.toUtf8(), folder + u"/CorporateIncomeTax/Common/IRS3468/IRS3468.xsd"_s);
}

// The IRS3468 documents of the return, one by one.
QList<QByteArray> X3468_Forms(const QByteArray& xml)
{
    QList<QByteArray> forms;
    // Each search begins one past the last match, so every opening tag is found once.
    for (qsizetype at = xml.indexOf("<IRS3468 "); at >= 0; at = xml.indexOf("<IRS3468 ", at + 1))
        forms << xml.mid(at, xml.indexOf("</IRS3468>", at) + 10 - at);
    return forms;
}

}  // namespace

// In 2023 a facility with lines goes out by the lines of the form of 2023,
// under the names of the year's IRS display, in the form's order: the
// lessor's name and address, each basis with its product, the totals, a box
// only when checked, no amount for line 12dd's product, which the form
// counts in line 14 only; a facility with its credit only goes out as
// before. Each is valid against the IRS's schema of the form, and both
// line 11h's number and EIN, or a credit its lines do not give, are refused.
TEST(FedXmlForms, Form3468Of2023GoesOutByTheLinesOfEachFacility)
{
    TDmFed fed;
    fed.ReturnYear = 2023;
    TModules m;
    TCalcSchedule* forms = m.F3468.so3468;
    // The 2023 columns carry a TY2023_ prefix before the element name.
    const auto set = [forms](int row, const char16_t* element, const QString& text) {
        forms->GetSchItem(row, u"TY2023_"_s + QString::fromUtf16(element))->SetText(text);
    };
    forms->EnsureRow(1);
    forms->GetSchItem(0, u"PropertyDesc"_s)->SetText(u"Solar array"_s);
    // Facility 1 has a credit alone; facility 2 has lines.
    forms->GetSchItem(0, u"Credit"_s)->SetText(u"6000"_s);
    forms->GetSchItem(1, u"PropertyDesc"_s)->SetText(u"Power plant"_s);
    const std::pair<const char16_t*, const char16_t*> entered[] = {
        {u"LessorName", u"Lease Co"},
        {u"LessorStreet", u"9 Elm St"},
        {u"LessorCity", u"Tucson"},
        {u"LessorState", u"AZ"},
        {u"LessorZip", u"85701"},
        {u"PropertyDesc", u"Turbines"},
        {u"TreatedAsAcquiredPropertyAmt", u"200000"},
        {u"InvstIntgrtGasCombCycPropAmt", u"100000"},
        {u"RehabilitationExpendElectInd", u"Y"},
        {u"RehabilitationPeriodBeginDt", u"01/01/2022"},
        {u"RehabilitationPeriodEndDt", u"12/31/2023"},
        {u"CertifiedHistoricStructureAmt", u"100000"},
        {u"NPSProjectNum", u"45-1234"},
        {u"NPSApprovalDt", u"06/30/2023"},
        {u"BasisOfHeatAndPowerPropAmt", u"200000"},
        {u"HeatAndPowerAfter2023Ind", u"Y"},
        {u"MegaHorsepowerPct", u"0.5"},
        {u"GthrmlHeatPumpAfter2023Ind", u"N"},  // a box unchecked
        {u"BssOfPropPlacedInSrvcAmt", u"10000"},
        {u"CalcBssWindPropPlcdSrvcYr4Amt", u"250"},
    };
    for (const auto& [element, text] : entered)
        set(1, element, QString::fromUtf16(text));
    m.F3468.Calc3468();
    // The first facility's 6,000 plus 73,250 from the second's lines, the figure the refusal below
    // names.
    EXPECT_EQ(m.F3468.ce3468Credit->Text(), u"79250"_s);
    const std::unique_ptr<TFedReturn> r = X3468_Return(2023);
    ASSERT_EQ(r->FormListCount(), 2);
    EXPECT_FALSE(r->FormListItem(0)->CheckForErrors());
    EXPECT_FALSE(r->FormListItem(1)->CheckForErrors());
    EXPECT_TRUE(r->Errors().Items().empty());
    const QByteArray xml = r->GenXmlBytes();
    const QList<QByteArray> documents = X3468_Forms(xml);
    ASSERT_EQ(documents.size(), 2);
    // The credit-only facility goes out with its total alone.
    EXPECT_EQ(XmlLeavesOf(documents[0], u"IRS3468"_s), QStringList{u"TotalInvestmentCreditAmt=6000"_s});
    // The box's Y goes out as X, dates as YYYY-MM-DD and 0.5 as 0.50000. The unchecked box and
    // 12dd's product have no element.
    EXPECT_EQ(XmlLeavesOf(documents[1], u"IRS3468"_s),
              (QStringList{
                  u"LessorBusinessName/BusinessNameLine1Txt=Lease Co"_s,
                  u"LessorUSAddress/AddressLine1Txt=9 Elm St"_s,
                  u"LessorUSAddress/CityNm=Tucson"_s,
                  u"LessorUSAddress/StateAbbreviationCd=AZ"_s,
                  u"LessorUSAddress/ZIPCd=85701"_s,
                  u"PropertyDesc=Turbines"_s,
                  u"TreatedAsAcquiredPropertyAmt=200000"_s,
                  u"InvstIntgrtGasCombCycPropAmt=100000"_s,
                  u"CalcGasCombCycPropInvstCrAmt=20000"_s,
                  u"TotalQlfyAdvncCoalProjCrAmt=20000"_s,
                  u"TotAdvncCoalGasAndEnergyCrAmt=20000"_s,
                  u"RehabilitationExpendElectInd=X"_s,
                  u"RehabilitationPeriodBeginDt=2022-01-01"_s,
                  u"RehabilitationPeriodEndDt=2023-12-31"_s,
                  u"CertifiedHistoricStructureAmt=100000"_s,
                  u"CertHistoricStructureCrAmt=20000"_s,
                  u"NPSProjectNum=45-1234"_s,
                  u"NPSApprovalDt=2023-06-30"_s,
                  u"BasisOfHeatAndPowerPropAmt=200000"_s,
                  u"CalcBasisOfHeatAndPowerPropAmt=60000"_s,
                  u"MegaHorsepowerPct=0.50000"_s,
                  u"AdjHeatAndPowerSysPropCrAmt=30000"_s,
                  u"BssOfPropPlacedInSrvcAmt=10000"_s,
                  u"CalcBssWindPropPlcdSrvcYr4Amt=250"_s,
                  u"TotalInvestmentCreditAmt=53250"_s,
              }));
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(SideFormUnknownPaths(documents[n], u"IRS3468"_s, 2023), QStringList());
        // Each document is checked against the schema; the helper finds it by position.
        EXPECT_EQ(X3468_SchemaErrors(xml, n), QStringList());
    }

    // Kilowatts not whole, both of line 11h's answers, and a credit entered
    // the lines do not give.
    set(1, u"BetweenLmtFuelCellPropKwCapQty", u"12.5"_s);
    set(1, u"EIN", u"12-3456789"_s);
    // 70,000 entered against the 73,250 the lines give.
    forms->GetSchItem(1, u"Credit"_s)->SetText(u"70000"_s);
    m.F3468.Calc3468();
    const std::unique_ptr<TFedReturn> refused = X3468_Return(2023);
    EXPECT_TRUE(refused->FormListItem(1)->CheckForErrors());
    QStringList messages;
    for (const auto& e : refused->Errors().Items())
        messages << e.Message;
    EXPECT_EQ(messages,
              (QStringList{u"Form 3468, facility 2, line 12f: \"12.5\" is no whole number of kilowatts"_s,
                           u"Form 3468, facility 2, line 11h: enter the NPS project number or the pass-through entity's "
                           u"EIN, not both"_s,
                           u"Form 3468, facility 2: the total investment credit entered (70000) is not the credit its "
                           u"lines give (73250); the IRS reads the lines"_s}));
}

// Every line of the form of 2023 goes out under a name the year's IRS
// display reads, valid against the IRS's schema of the form: a facility
// whose every line holds an entry (line 11h's number, then its EIN) leaves
// no path unknown, and each line with an element of its own is there.
TEST(FedXmlForms, EveryLineOfForm3468Of2023GoesOutUnderANameOfTheYear)
{
    TDmFed fed;
    fed.ReturnYear = 2023;
    TModules m;
    TCalcSchedule* forms = m.F3468.so3468;
    forms->EnsureRow(0);
    forms->GetSchItem(0, u"PropertyDesc"_s)->SetText(u"Plant"_s);
    X3468_FillEveryLine(forms, 2023);
    // The lessor's address is US or foreign: the US one here.
    for (const char16_t* part :
         {u"LessorForeignStreet", u"LessorForeignCity", u"LessorProvince", u"LessorCountry", u"LessorPostalCode"})
        forms->GetSchItem(0, u"TY2023_"_s + QString::fromUtf16(part))->SetText(QString());
    // AZ and 85701 replace the fill's texts for the US state and ZIP code.
    forms->GetSchItem(0, u"TY2023_LessorState"_s)->SetText(u"AZ"_s);
    forms->GetSchItem(0, u"TY2023_LessorZip"_s)->SetText(u"85701"_s);
    // The EIN starts empty; the loop fills one of the pair on each pass.
    forms->GetSchItem(0, u"TY2023_EIN"_s)->SetText(QString());
    QStringList elements;
    // Lines with no element, or whose element starts with '@', are not expected among the leaves.
    for (const T3468Line& line : TDm3468::FacilityLines(2023))
        if (!line.Element.isEmpty() && !line.Element.startsWith(u'@'))
            elements << line.Element;
    // Two passes: the project number without an EIN, then the EIN without a project number.
    for (const char16_t* number : {u"NPSProjectNum", u"EIN"}) {
        SCOPED_TRACE(QString::fromUtf16(number).toStdString());
        forms->GetSchItem(0, u"TY2023_NPSProjectNum"_s)->SetText(number == std::u16string_view(u"EIN") ? QString()
                                                                                                       : u"A1"_s);
        forms->GetSchItem(0, u"TY2023_EIN"_s)->SetText(number == std::u16string_view(u"EIN") ? u"12-3456789"_s
                                                                                           : QString());
        m.F3468.Calc3468();
        const std::unique_ptr<TFedReturn> r = X3468_Return(2023);
        ASSERT_EQ(r->FormListCount(), 1);
        EXPECT_FALSE(r->FormListItem(0)->CheckForErrors());
        const QByteArray xml = r->GenXmlBytes();
        QStringList written;
        for (const QString& leaf : XmlLeavesOf(xml, u"IRS3468"_s))
            written << leaf.section(u'=', 0, 0);
        QStringList missing;
        // Each pass excuses whichever of the pair it left empty.
        for (const QString& element : elements)
            if (!written.contains(element) && element != (number == std::u16string_view(u"EIN") ? u"NPSProjectNum"_s
                                                                                                 : u"EIN"_s))
                missing << element;
        EXPECT_EQ(missing, QStringList());
        EXPECT_TRUE(written.contains(u"LessorUSAddress/ZIPCd"_s));
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS3468"_s, 2023), QStringList());
        EXPECT_EQ(X3468_SchemaErrors(xml, 0), QStringList());
    }
}

// A lessor abroad goes out under its foreign address, its country as the IRS
// codes it, in the form of each year (2023's Part I line 2, from 2024 Part I
// line 13b in the lessee's group), under names the year's IRS display reads;
// an address both US and foreign, or a country the IRS does not know, is
// refused naming the facility and the line.
TEST(FedXmlForms, Form3468LessorAbroadGoesOutUnderItsForeignAddress)
{
    TDmFed fed;
    TModules m;
    TCalcSchedule* forms = m.F3468.so3468;
    forms->EnsureRow(0);
    forms->GetSchItem(0, u"PropertyDesc"_s)->SetText(u"Turbines"_s);
    const std::pair<const char16_t*, const char16_t*> foreign[] = {
        {u"LessorName", u"Lease Co"},          {u"LessorForeignStreet", u"5 King St"},
        {u"LessorForeignCity", u"Toronto"},   {u"LessorProvince", u"ON"},
        {u"LessorCountry", u"CA"},            {u"LessorPostalCode", u"M5H 2N2"},
    };
    const QStringList address = {
        u"LessorBusinessName/BusinessNameLine1Txt=Lease Co"_s,  u"LessorForeignAddress/AddressLine1Txt=5 King St"_s,
        u"LessorForeignAddress/CityNm=Toronto"_s,               u"LessorForeignAddress/ProvinceOrStateNm=ON"_s,
        u"LessorForeignAddress/CountryCd=CA"_s,                 u"LessorForeignAddress/ForeignPostalCd=M5H 2N2"_s,
    };
    for (const int year : {2023, 2024, 2025}) {
        SCOPED_TRACE(year);
        fed.ReturnYear = year;
        const QString prefix = year == 2023 ? u"TY2023_"_s : QString();
        const QString group = year == 2023 ? QString() : u"InvstCreditLesseeSect48dGrp/"_s;
        const QString line = year == 2023 ? u"2"_s : u"13b"_s;
        const auto set = [&](const char16_t* column, const QString& text) {
            forms->GetSchItem(0, prefix + QString::fromUtf16(column))->SetText(text);
        };
        // Every facility column is cleared, so each year starts from the foreign address alone.
        forms->ClearColumns(FedRecords::ListColumnNames(TDm3468::AllFacilityColumns()));
        for (const auto& [column, text] : foreign)
            set(column, QString::fromUtf16(text));
        m.F3468.Calc3468();
        const std::unique_ptr<TFedReturn> r = X3468_Return(year);
        ASSERT_EQ(r->FormListCount(), 1);
        EXPECT_FALSE(r->FormListItem(0)->CheckForErrors());
        EXPECT_TRUE(r->Errors().Items().empty());
        const QByteArray xml = r->GenXmlBytes();
        QStringList expected;
        for (const QString& leaf : address)
            expected << group + leaf;
        EXPECT_EQ(XmlLeavesOf(xml, u"IRS3468"_s), expected);
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS3468"_s, year), QStringList());
        if (year == 2023) {
            EXPECT_EQ(X3468_SchemaErrors(xml, 0), QStringList());
        }

        // Refused: a US address beside the foreign one; a country unknown.
        struct Refusal {
            const char16_t* Column;
            const char16_t* Text;
            QString Message;
        };
        const Refusal refusals[] = {
            {u"LessorStreet", u"9 Elm St",
             u"Form 3468, facility 1, line %1: enter the lessor's US address or its foreign address, not both"_s.arg(
                 line)},
            {u"LessorCountry", u"Atlantis",
             u"Form 3468, facility 1, line %1: \"Atlantis\" is no country the IRS knows"_s.arg(line)},
            {u"LessorCountry", u"", u"Form 3468, facility 1, line %1: the lessor's foreign address takes its country"_s.arg(line)},
        };
        // Each refusal sets one cell, checks, and then puts it back: the country to CA, the street
        // to empty.
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(QString::fromUtf16(refusal.Text).toStdString());
            set(refusal.Column, QString::fromUtf16(refusal.Text));
            const std::unique_ptr<TFedReturn> refused = X3468_Return(year);
            EXPECT_TRUE(refused->FormListItem(0)->CheckForErrors());
            QStringList messages;
            for (const auto& e : refused->Errors().Items())
                messages << e.Message;
            EXPECT_EQ(messages, QStringList{refusal.Message});
            set(refusal.Column, refusal.Column == std::u16string_view(u"LessorCountry") ? u"CA"_s : QString());
        }
    }
}

// A facility leased from more than one lessor files a group per lessor from
// 2024: line 13's first, then each further one that holds an entry, in the
// order kept. A further lessor's address is checked as the first one's,
// naming the lessor.
TEST(FedXmlForms, Form3468FurtherLessorsGoOutAGroupEach)
{
    TDmFed fed;
    TModules m;
    TCalcSchedule* forms = m.F3468.so3468;
    forms->EnsureRow(0);
    forms->GetSchItem(0, u"PropertyDesc"_s)->SetText(u"Turbines"_s);
    forms->GetSchItem(0, u"LessorName"_s)->SetText(u"Lease Co"_s);
    forms->GetSchItem(0, u"LessorAcquiredAmt"_s)->SetText(u"200000"_s);
    // The further lessors of facility 0; the list must exist.
    TCalcSchedule* lessors = m.F3468.FacilityLessors(0);
    ASSERT_NE(lessors, nullptr);
    const auto set = [&](int row, const char16_t* column, const QString& text) {
        lessors->EnsureRow(row);
        lessors->GetSchItem(row, QString::fromUtf16(column))->SetText(text);
    };
    set(0, u"LessorName", u"Wind Partners"_s);
    set(0, u"LessorStreet", u"9 Elm St"_s);
    set(0, u"LessorCity", u"Tucson"_s);
    set(0, u"LessorState", u"AZ"_s);
    set(0, u"LessorZip", u"85701"_s);
    set(0, u"LessorPropertyDesc", u"Blades"_s);
    set(0, u"LessorAcquiredAmt", u"50000"_s);
    set(0, u"LessorInclusionAmt", u"1200"_s);
    // An empty row between lessors writes nothing.
    lessors->EnsureRow(1);
    set(2, u"LessorName", u"North Lease"_s);
    set(2, u"LessorForeignStreet", u"5 King St"_s);
    set(2, u"LessorForeignCity", u"Toronto"_s);
    set(2, u"LessorProvince", u"ON"_s);
    set(2, u"LessorCountry", u"CA"_s);
    set(2, u"LessorPostalCode", u"M5H 2N2"_s);
    const QString g = u"InvstCreditLesseeSect48dGrp/"_s;
    const QStringList expected = {
        g + u"LessorBusinessName/BusinessNameLine1Txt=Lease Co"_s,
        g + u"TreatedAsAcquiredPropertyAmt=200000"_s,
        g + u"LessorBusinessName/BusinessNameLine1Txt=Wind Partners"_s,
        g + u"LessorUSAddress/AddressLine1Txt=9 Elm St"_s,
        g + u"LessorUSAddress/CityNm=Tucson"_s,
        g + u"LessorUSAddress/StateAbbreviationCd=AZ"_s,
        g + u"LessorUSAddress/ZIPCd=85701"_s,
        g + u"PropertyDesc=Blades"_s,
        g + u"TreatedAsAcquiredPropertyAmt=50000"_s,
        g + u"Sect48dCreditRegs1501InclsnAmt=1200"_s,
        g + u"LessorBusinessName/BusinessNameLine1Txt=North Lease"_s,
        g + u"LessorForeignAddress/AddressLine1Txt=5 King St"_s,
        g + u"LessorForeignAddress/CityNm=Toronto"_s,
        g + u"LessorForeignAddress/ProvinceOrStateNm=ON"_s,
        g + u"LessorForeignAddress/CountryCd=CA"_s,
        g + u"LessorForeignAddress/ForeignPostalCd=M5H 2N2"_s,
    };
    for (const int year : {2024, 2025}) {
        SCOPED_TRACE(year);
        fed.ReturnYear = year;
        m.F3468.Calc3468();
        const std::unique_ptr<TFedReturn> r = X3468_Return(year);
        ASSERT_EQ(r->FormListCount(), 1);
        EXPECT_FALSE(r->FormListItem(0)->CheckForErrors());
        EXPECT_TRUE(r->Errors().Items().empty());
        const QByteArray xml = r->GenXmlBytes();
        QStringList lessorLeaves;
        for (const QString& leaf : XmlLeavesOf(xml, u"IRS3468"_s))
            if (leaf.startsWith(g))
                lessorLeaves << leaf;
        EXPECT_EQ(lessorLeaves, expected);
        EXPECT_EQ(xml.count("<InvstCreditLesseeSect48dGrp>"), 3);
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS3468"_s, year), QStringList());

        // A US street beside the foreign address is refused, naming the further lessor by
        // its row in the list (the empty row counts).
        set(2, u"LessorStreet", u"1 Bay St"_s);
        // The lessor in row 2 is named further lessor 3.
        const std::unique_ptr<TFedReturn> refused = X3468_Return(year);
        EXPECT_TRUE(refused->FormListItem(0)->CheckForErrors());
        QStringList messages;
        for (const auto& e : refused->Errors().Items())
            messages << e.Message;
        EXPECT_EQ(messages, QStringList{u"Form 3468, facility 1, further lessor 3, line 13b: enter the lessor's US "
                                        u"address or its foreign address, not both"_s});
        set(2, u"LessorStreet", QString());
    }
}

// Form 4136's registration numbers head the lines that hold fuel, in the
// IRS's capitals and digits; line 10d's sustainable aviation fuel goes at the
// rate the claimant states, into line 17. A number of another form, or a
// rate outside the law's, stops the return naming its line.
TEST(FedXmlForms, Form4136WritesRegistrationNumbersAndSustainableAviationFuel)
{
    TDmFed fed;
    TModules m;
    TCalcSchedule* fuels = m.F4136.so4136Fuel;
    const std::pair<const char16_t*, const char16_t*> listed[] = {
        {u"6a", u"1,000"}, {u"10a", u"40"}, {u"10d", u"2,000"}, {u"10d", u"500"}};
    for (int r = 0; r < int(std::size(listed)); ++r) {
        fuels->EnsureRow(r);
        fuels->GetSchItem(r, u"Line"_s)->SetText(QString::fromUtf16(listed[r].first));
        fuels->GetSchItem(r, u"Gallons"_s)->SetText(QString::fromUtf16(listed[r].second));
    }
    // Letters are raised and the hyphen and space dropped, so "uv-123 456" goes out as UV123456.
    m.F4136.RegNumOf(u"6"_s)->SetText(u"uv-123 456"_s);
    m.F4136.RegNumOf(u"7"_s)->SetText(u"UK999"_s);  // line 7 holds no fuel
    m.F4136.RegNumOf(u"10"_s)->SetText(u"BB12345"_s);
    // The rate the claimant states for 10d: 2,000 + 500 = 2,500 gallons at 1.30 make 3,250.
    m.F4136.ce4136SafRate->SetText(u"1.30"_s);
    // 1,000 x $.243 = 243.00; 40 x $1.00; 2,500 x $1.30 = 3,250.00.
    const QStringList mixtures = {
        u"UndyedDieselRegistrationNum=UV123456"_s,
        u"SlsUndyedDslStLclGovtGalsQty=1000"_s,
        u"SlsUndyedDslUseStLclGovtCrAmt=243"_s,
        u"BiodieselRnwblRegistrationNum=BB12345"_s,
        u"BiodieselMixtureGallonsQty=40"_s,
        u"BiodieselMixtureCreditAmt=40"_s,
        u"SustainableAviationFuelDetail/Rt=1.3"_s,
        u"SustainableAviationFuelDetail/GallonsQty=2500"_s,
        u"SustainableAviationFuelCrAmt=3250"_s,
        u"TotalFuelTaxCreditAmt=3533"_s,
    };
    // 243 + 40 + 3,250 = 3,533 in both 2023 and 2024.
    for (const int year : {2023, 2024}) {
        SCOPED_TRACE(year);
        fed.ReturnYear = year;
        m.F4136.Calc4136();
        TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS4136>(u"IRS4136"_s, u"IRS4136"_s); });
        r.SetReturnYear(year);
        r.RegenList();
        ASSERT_EQ(r.FormListCount(), 1);
        EXPECT_FALSE(r.FormListItem(0)->CheckForErrors());
        const QByteArray xml = r.GenXmlBytes();
        EXPECT_EQ(XmlLeavesOf(xml, u"IRS4136"_s), mixtures);
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS4136"_s, year), QStringList());
    }
    // The 2025 form reserves line 10: its number stays kept but unwritten.
    fed.ReturnYear = 2025;
    // Deleted from the end so each index still names its own row; only row 0's 6a remains.
    for (int r = int(std::size(listed)) - 1; r >= 1; --r)
        fuels->DeleteRecord(r);
    m.F4136.Calc4136();
    {
        TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS4136>(u"IRS4136"_s, u"IRS4136"_s); });
        r.SetReturnYear(2025);
        r.RegenList();
        ASSERT_EQ(r.FormListCount(), 1);
        EXPECT_FALSE(r.FormListItem(0)->CheckForErrors());
        const QByteArray xml = r.GenXmlBytes();
        EXPECT_EQ(XmlLeavesOf(xml, u"IRS4136"_s),
                  (QStringList{u"UndyedDieselRegistrationNum=UV123456"_s, u"SlsUndyedDslStLclGovtGalsQty=1000"_s,
                               u"SlsUndyedDslUseStLclGovtCrAmt=243"_s, u"TotalFuelTaxCreditAmt=243"_s}));
        EXPECT_EQ(SideFormUnknownPaths(xml, u"IRS4136"_s, 2025), QStringList());
    }

    fed.ReturnYear = 2024;
    // EnsureRow(1) brings back a second row, now 10d with 100 gallons, so the rate is checked.
    fuels->EnsureRow(1);
    fuels->GetSchItem(1, u"Line"_s)->SetText(u"10d"_s);
    fuels->GetSchItem(1, u"Gallons"_s)->SetText(u"100"_s);
    const struct {
        const char16_t *RegNum, *Rate;
        QStringList Problems;
    } refused[] = {
        {u"UK-99/1", u"1.30", {u"Form 4136, line 7: registration number \"UK-99/1\" must be 1 to 20 letters and digits"_s}},
        {u"UK991234567890123456789", u"1.30",
         {u"Form 4136, line 7: registration number \"UK991234567890123456789\" must be 1 to 20 letters and digits"_s}},
        {u"UK99", u"2.00", {u"Form 4136, fuel 2: line 10d's (b) rate \"2.00\" must be $1.25 to $1.75 a gallon"_s}},
        {u"UK99", u"", {u"Form 4136, fuel 2: line 10d's (b) rate \"\" must be $1.25 to $1.75 a gallon"_s}},
        {u"UK99", u"1.20", {u"Form 4136, fuel 2: line 10d's (b) rate \"1.20\" must be $1.25 to $1.75 a gallon"_s}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(QString::fromUtf16(c.RegNum).toStdString() + " " + QString::fromUtf16(c.Rate).toStdString());
        m.F4136.RegNumOf(u"7"_s)->SetText(QString::fromUtf16(c.RegNum));
        m.F4136.ce4136SafRate->SetText(QString::fromUtf16(c.Rate));
        TFedReturn r([](TFedReturn& ret) { ret.SetupSection<TIRS4136>(u"IRS4136"_s, u"IRS4136"_s); });
        r.SetReturnYear(2024);
        r.RegenList();
        ASSERT_EQ(r.FormListCount(), 1);
        EXPECT_TRUE(r.FormListItem(0)->CheckForErrors());
        QStringList found;
        for (const TErrorItem& item : r.Errors().Items())
            found << item.Message;
        EXPECT_EQ(found, c.Problems);
    }
}
