// Schedule M on paper: page 1 reads each fixed line from its own row
// whatever the rows' order, lines 25 to 28 hold four other types and a
// fifth sends them all to the statement, which also prints the
// explanations of lines 30, 32 and 33.

#include "modules/exempt/print/NPrintSchM.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPage.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintFill_fixture.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class SchMPrint : public ::testing::Test {
protected:
    TPrintFill R;
    TDm990SchM M;

    void SetUp() override
    {
        TestApplication();
        SetScheduleEvents(R.Forms);
        R.N.cersNonCash->SetText(u"Y"_s);
    }

    void Line(TSchMID id, const QString& count, const QString& amount, const QString& method)
    {
        const int row = M.soSchM->AddRow();
        TPrintFill::SetRow(M.soSchM, row,
                           {{u"ID", QString::number(int(id))}, {u"NumItems", count}, {u"Amount", amount},
                            {u"Method", method}});
    }
    void Others(int count)
    {
        for (int i = 1; i <= count; ++i)
            TPrintFill::SetRow(M.soSchMOther, M.soSchMOther->RowCount(),
                               {{u"Description", u"Type "_s + QString::number(i)}, {u"NumItems", u"1"_s},
                                {u"Amount", QString::number(100 * i)}, {u"Method", u"Comparable sales"_s}});
        M.CalculateAllSchedules(nullptr);
    }
    void SetNote(const QString& key, const QString& text)
    {
        const int row = DmFed->soNotes->AddRow();
        DmFed->soNotes->GetSchItem(row, u"FormID")->SetText(key);
        DmFed->soNotes->GetSchItem(row, u"Explanation")->SetText(text);
    }

    // The statement pages' lines, or none when nothing was printed.
    QStringList Statement()
    {
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(false);
        PrintPrepareSchedule(u"M"_s, R.Forms, list, false);
        list.MoveToPrintList();
        QStringList lines;
        TPrintList& printed = list.PrintList();
        for (int i = 0; i < printed.GetPrintListCount(); ++i) {
            TQoformInfo* info = printed.GetfiPrintForm(i);
            EXPECT_EQ(info->Description, u"Sch M - Supp "_s + QString::number(i + 1));
            EXPECT_EQ(info->PageForm, u"TFmNz990SchM2"_s);
            if (auto* image = dynamic_cast<TImageFormInfo*>(info))
                lines += image->Document()->PageLines(image->Page());
        }
        return lines;
    }
    static bool Has(const QStringList& lines, const QString& text)
    {
        return std::any_of(lines.begin(), lines.end(), [&text](const QString& line) { return line.contains(text); });
    }
};

TEST_F(SchMPrint, EachFixedLinePrintsFromItsOwnRow)
{
    // Rows in the order they were made: food before works of art.
    Line(idFood, u"312"_s, u"1250000"_s, u"Fair market value"_s);
    Line(idArtWork, QString(), QString(), u"Expert opinions"_s);
    Line(idBooks, u"40"_s, u"2600"_s, QString());
    Line(idDrugs, QString(), QString(), QString());
    R.Forms.PrintSchM1->DoOnPrint();
    ExpectSlots(R, {
        // Line 1: a method alone marks the box.
        {1, u"Y"_s}, {2, u""_s}, {3, u""_s}, {4, u"Expert opinions"_s},
        // Line 4 (books): its count fills slot 14, which the page does not print.
        {13, u"Y"_s}, {14, u"40"_s}, {15, u"2600"_s}, {16, u""_s},
        // Line 19 (food): slots 73 to 76.
        {73, u"Y"_s}, {74, u"312"_s}, {75, u"1250000"_s}, {76, u"Fair market value"_s},
        // Line 20 has a row without values; line 24 none at all.
        {77, u"N"_s}, {78, u""_s}, {93, u""_s}, {96, u""_s},
        {97, u""_s},
    });
}

TEST_F(SchMPrint, FourOtherTypesPrintOnTheirLinesAndFiveGoToTheStatement)
{
    const struct {
        int Others;
        TSlots Expected;
        bool Statement;
    } cases[] = {
        {0, {{97, u""_s}, {100, u""_s}}, false},
        {4,
         {{97, u"Type 1"_s}, {98, u"Y"_s}, {99, u"1"_s}, {100, u"100"_s}, {101, u"Comparable sales"_s},
          {112, u"Type 4"_s}, {115, u"400"_s}},
         false},
        // The total of all five on line 25, nothing else on lines 25 to 28.
        {5,
         {{97, u"Schedule attached"_s}, {98, u""_s}, {99, u""_s}, {100, u"1500"_s}, {101, u""_s}, {102, u""_s},
          {112, u""_s}, {115, u""_s}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Others);
        M.soSchMOther->Clear();
        Others(c.Others);
        R.Forms.PrintSchM1->DoOnPrint();
        ExpectSlots(R, c.Expected, std::to_string(c.Others));
        const QStringList lines = Statement();
        EXPECT_EQ(Has(lines, u"Schedule M, Lines 25 - 28, Other"_s), c.Statement) << lines.join(u'\n').toStdString();
        if (c.Statement) {
            for (const QString& type : {u"Type 1"_s, u"Type 5"_s})
                EXPECT_TRUE(Has(lines, type)) << type.toStdString();
            EXPECT_TRUE(Has(lines, u"1,500"_s));
        }
    }
}

TEST_F(SchMPrint, StatementPrintsTheExplanationsUnderTheirLines)
{
    EXPECT_TRUE(Statement().isEmpty());
    SetNote(TDm990SchM::HoldFor3YearsKey, u"Land held for a future pantry."_s);
    SetNote(TDm990SchM::ZeroAmountKey, u"Line 8: software licences of no market value."_s);
    const QStringList lines = Statement();
    EXPECT_TRUE(Has(lines, u"Schedule M, Line 30 - Contributions with 3 year holding period"_s));
    EXPECT_TRUE(Has(lines, u"Land held for a future pantry."_s));
    EXPECT_FALSE(Has(lines, u"Ln 32"_s));
    EXPECT_TRUE(Has(lines, u"Sch M, Ln 33 - A zero amount was reported on the following line(s) because:"_s));
    EXPECT_TRUE(Has(lines, u"software licences"_s));
}

// The demo food bank opened through the host.
using SchMPages = TDemoPagesTest;

TEST_F(SchMPages, BothPagesAreRegisteredReadTheirSlotsAndFitTheSheet)
{
    ExpectSchedulePrintPages({
        {u"TFmNz990SchM1", u"990 - Sch M p1", u"1-13, 15-17, 19-116"_s, 7},
        {u"TFmNz990SchM2", u"990 - Sch M p2", u""_s, 0},
    }, u"Dm990SchM."_s);
    EXPECT_EQ(NForms->PrintSchM1->GetFormClass(), u"TFmNz990SchM1"_s);
}

}  // namespace
