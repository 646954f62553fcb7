// Where the 990-T's print list puts the capital gains and foreign tax
// credit forms, and when the trust's Schedule D worksheets go with it.
#include "modules/exempt/module/Ret990.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The demo trust's 990-T.
class CapGainsPrintList : public ::testing::Test {
protected:
    void SetUp() override
    {
        Demo.Client = u"MILLWORK"_s;
        ASSERT_TRUE(Demo.Open());
        ASSERT_EQ(Dm990T->ceGenTaxedAs->Text(), u"Trust"_s);
    }
    void TearDown() override
    {
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    QStringList Built(bool all = false)
    {
        TfiList::GetInstance().SetAllFormsRequested(all);
        Demo.Return().UpdatePrintList();
        TfiList::GetInstance().SetAllFormsRequested(false);
        return Demo.Return().GetPrintable();
    }
    TDemo990Client Demo;
};

TEST_F(CapGainsPrintList, TheTrustsWorksheetsGoWhereTheirGainsAre)
{
    const QString taxWs = u"Sch D, Tax ws"_s, ws1250 = u"Sch D 1250 Gain ws"_s;
    const struct {
        const char* Name;
        const char16_t *LTGain, *Rate28, *Unrecap, *TaxWs;
        bool All, Tax, Gain1250;
    } cases[] = {
        {"no Schedule D", u"", u"", u"", u"", false, false, false},
        {"every form", u"", u"", u"", u"", true, true, true},
        {"gains at the capital gain rates", u"12000", u"", u"", u"", false, false, false},
        {"28% rate gain, its tax figured", u"12000", u"2000", u"", u"1500", false, true, false},
        {"section 1250 gain, its tax figured", u"12000", u"", u"3000", u"1500", false, true, true},
        {"section 1250 gain, no tax figured yet", u"12000", u"", u"3000", u"", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DmSchD->ce1041DLTGain->SetText(QString::fromUtf16(c.LTGain));
        DmSchD->ce1041D28Rate->SetText(QString::fromUtf16(c.Rate28));
        DmSchD->ce1041DUnrecap1250->SetText(QString::fromUtf16(c.Unrecap));
        DmSchD->ce1041DTaxWSOvr->SetText(QString::fromUtf16(c.TaxWs));
        const QStringList list = Built(c.All);
        EXPECT_EQ(list.contains(taxWs), c.Tax) << list.join(u", ").toStdString();
        EXPECT_EQ(list.contains(ws1250), c.Gain1250) << list.join(u", ").toStdString();
        // The schedule itself goes with the return whenever it holds an entry.
        EXPECT_EQ(list.contains(u"1041 Sch D p1"_s), c.All || !QStringView(c.LTGain).isEmpty());
        // The worksheets follow the return's pages, before the 990-T's own worksheets.
        const qsizetype first = list.indexOf(c.Tax ? taxWs : ws1250);
        if (first >= 0) {
            for (qsizetype i = first; i < list.size(); ++i)
                EXPECT_TRUE(list[i] == taxWs || list[i] == ws1250 || list[i].startsWith(u"990T ws"_s))
                    << list[i].toStdString();
        }
    }
}

TEST_F(CapGainsPrintList, TheTrustsFormsFollowTheirStepsAndTheCorporationsStayOut)
{
    DmSchD->ce1041DLTGain->SetText(u"12000"_s);
    Dm1116->ce1116TaxesAvail->SetText(u"400"_s);
    Dm8824->so8824->EnsureRow(0);
    Dm8824->so8824->GetSchItem(0, u"To4797ST")->SetText(u"1200"_s);
    const QStringList list = Built();
    const QStringList order = {u"990-T  Page 2"_s,   u"1041 Sch D p1"_s, u"1041 Sch D p2"_s, u"1041 Sch I p1"_s,
                               u"1041 Sch I p3"_s,   u"Form 1116 p1"_s,  u"Form 1116 p2"_s,  u"Form 8824"_s,
                               u"Form 8824 p2"_s};
    qsizetype before = -1;
    for (const QString& page : order) {
        const qsizetype at = list.indexOf(page);
        EXPECT_GT(at, before) << page.toStdString() << ": " << list.join(u", ").toStdString();
        before = at;
    }
    for (const QString& page : {u"1120 Sch D"_s, u"Form 1118 Sch B"_s, u"Form 6252"_s})
        EXPECT_FALSE(list.contains(page)) << page.toStdString();
}

// A trust whose capital gain comes only from an installment sale, with
// nothing entered on its Schedule D page, and whose like-kind exchanges
// give ordinary income on Form 4797: the e-file sends Schedule D with line
// 11's gain and the forms it and the income came from, so the paper return
// carries every form of that package too.
TEST_F(CapGainsPrintList, ATrustsScheduleDOfAnInstallmentSaleAlonePrintsWithItsPackage)
{
    const auto addRow = [](TCalcSchedule* table,
                           std::initializer_list<std::pair<const char16_t*, const char16_t*>> cells) {
        const int row = table->AddRow();
        for (const auto& [column, text] : cells)
            table->GetSchItem(row, column)->SetText(QString::fromUtf16(text));
    };
    addRow(Dm6252->so6252,
           {{u"Desc", u"Parking lot"}, {u"DateAcq", u"04/01/2015"}, {u"Sold", u"06/30/2021"}, {u"ToSchDLT", u"2500"}});
    addRow(Dm8824->so8824, {{u"Desc", u"Warehouse"}, {u"DescRcvd", u"Office building"}, {u"To4797ST", u"9000"}});
    addRow(Dm8824->so8824, {{u"Desc", u"Dock crane"}, {u"DescRcvd", u"Travel lift"}, {u"To4797ST", u"7200"}});
    const QStringList list = Built();
    ASSERT_EQ(DmSchD->ce1041D6252LT->AsAmount(), 2500) << "Schedule D line 11 from Form 6252";
    ASSERT_FALSE(Demo.Forms().InputSchD->InUse()) << "nothing is entered on the Schedule D page";
    const QSet<QString> sent = ExemptDocumentsSent(u"990T"_s);
    for (const QString& tag : {u"IRS1041ScheduleD"_s, u"IRS4797"_s, u"IRS6252"_s, u"IRS8824"_s})
        EXPECT_TRUE(sent.contains(tag)) << tag.toStdString() << " is not sent";
    // Each form the e-file sends and the pages of it the print must hold.
    const struct {
        const char16_t* Tag;
        std::initializer_list<const char16_t*> Pages;
    } package[] = {
        {u"IRS990T", {u"990-T  Page 1", u"990-T  Page 2"}},
        {u"IRS990TScheduleA", {u"990T Sch A p1"}},
        {u"IRS1041ScheduleD", {u"1041 Sch D p1", u"1041 Sch D p2"}},
        {u"IRS1041ScheduleI", {u"1041 Sch I p1"}},
        {u"IRS4797", {u"Form 4797 p1"}},
        {u"IRS6252", {u"Form 6252"}},
        {u"IRS8824", {u"Form 8824", u"Form 8824 (2)"}},
    };
    for (const QString& tag : sent) {
        if (!tag.startsWith(u"IRS"_s) || tag == u"IRSPayment")
            continue;
        const auto form = std::find_if(std::begin(package), std::end(package),
                                       [&](const auto& f) { return tag == QStringView(f.Tag); });
        if (form == std::end(package)) {
            ADD_FAILURE() << tag.toStdString() << " is sent: name its pages";
            continue;
        }
        // An activity's Schedule A page is named with the activity too.
        for (const char16_t* name : form->Pages) {
            const QString page = QString::fromUtf16(name);
            EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const QString& p) { return p.startsWith(page); }))
                << tag.toStdString() << ": " << page.toStdString() << " not in: " << list.join(u", ").toStdString();
        }
    }
}

}  // namespace
