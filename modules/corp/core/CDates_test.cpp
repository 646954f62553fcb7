#include "modules/corp/core/DmCCalc.h"

#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TDatesForms {
    TDatesForms() { CreateFederalForms(); }
    ~TDatesForms() { FreeFederalForms(); }
};

struct TDatesDueCase {
    QDate FYEnd;
    int Extended;
    const char16_t* Due;
};

}  // namespace

// IRC 6072(a) and 6081 as amended in 2015: the 15th of the 4th month, the
// 3rd for a June 30 year beginning before 2026; extended to the 10th month
// (6 months, 7 for that June 30 year); then the next business day.
TEST(CorpDates, DueDatesByYearEnd)
{
    TDatesForms forms;
    const TDatesDueCase cases[] = {
        {QDate(2024, 12, 31), 0, u"04/15/25"},  {QDate(2024, 12, 31), -1, u"10/15/25"},
        {QDate(2024, 6, 30), 0, u"09/16/24"},   // September 15, 2024 is a Sunday
        {QDate(2024, 6, 30), -1, u"04/15/25"},  {QDate(2024, 6, 29), 0, u"10/15/24"},
        {QDate(2024, 6, 29), -1, u"04/15/25"},  {QDate(2024, 9, 30), 0, u"01/15/25"},
        {QDate(2024, 9, 30), -1, u"07/15/25"},
        // Saturday April 15, 2023, and Emancipation Day observed Monday the 17th.
        {QDate(2022, 12, 31), 0, u"04/18/23"},  {QDate(2022, 12, 31), -1, u"10/16/23"},
        // Emancipation Day observed Friday April 15, 2022.
        {QDate(2021, 12, 31), 0, u"04/18/22"},
        // The 2020 pandemic postponement.
        {QDate(2019, 12, 31), 0, u"07/15/20"},
        // A June 30 year beginning in 2026 is due like any other.
        {QDate(2027, 6, 30), 0, u"10/15/27"},   {QDate(2027, 6, 30), -1, u"04/18/28"},
        {QDate(2026, 6, 30), 0, u"09/15/26"},
        // A value that is neither -1 nor 0 asks for the unextended date.
        {QDate(2024, 12, 31), 1, u"04/15/25"},
    };
    for (const TDatesDueCase& c : cases)
        EXPECT_EQ(TDmCClc::GetDueDate(c.FYEnd, c.Extended), QString::fromUtf16(c.Due))
            << c.FYEnd.toString(u"MM/dd/yyyy"_s).toStdString() << " " << c.Extended;
    EXPECT_EQ(TDmCClc::GetDueDate(QDate(), 0), QString()) << "no year end, no due date";
}

TEST(CorpDates, ExtendedOnlyWhenTheExtensionIsFiled)
{
    TDatesForms forms;
    TDmCClc dm;
    dm.SetReturnYear(2024);
    dm.ceFYEnd->SetText(u"12/31/24"_s);
    EXPECT_EQ(dm.DueDate(true), u"04/15/25"_s);
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    EXPECT_EQ(dm.DueDate(true), u"10/15/25"_s);
    EXPECT_EQ(dm.DueDate(false), u"04/15/25"_s);
}

TEST(CorpDates, TaxYearAndPageOneFiscalYear)
{
    struct TCase {
        const char16_t *End, *WeekBegin, *WeekEnd, *ShortBegin;
        QDate Begin, EndDate;
        const char16_t *Pg1Begin, *Pg1EndMo, *Pg1EndYr;
    };
    const TCase cases[] = {
        {u"12/31/2024", u"", u"", u"", QDate(2024, 1, 1), QDate(2024, 12, 31), u"", u"", u""},
        {u"02/28/2025", u"", u"", u"", QDate(2024, 3, 1), QDate(2025, 2, 28), u"03/01", u"02/28", u"25"},
        {u"01/31/2025", u"", u"", u"", QDate(2024, 2, 1), QDate(2025, 1, 31), u"02/01", u"01/31", u"25"},
        {u"06/30/2024", u"", u"", u"", QDate(2023, 7, 1), QDate(2024, 6, 30), u"07/01", u"06/30", u"24"},
        // A short year ending in December is fiscal on page 1.
        {u"12/31/2024", u"", u"", u"07/01/2024", QDate(2024, 7, 1), QDate(2024, 12, 31), u"07/01", u"12/31", u"24"},
        // The 52-53-week dates win over a short year's begin.
        {u"09/30/2024", u"10/01/2023", u"09/28/2024", u"01/15/2024", QDate(2023, 10, 1), QDate(2024, 9, 28),
         u"10/01", u"09/28", u"24"},
        // Half of them is no 52-53-week year.
        {u"09/30/2024", u"10/01/2023", u"", u"01/15/2024", QDate(2024, 1, 15), QDate(2024, 9, 30), u"01/15",
         u"09/30", u"24"},
        {u"09/30/2024", u"10/01/2023", u"", u"", QDate(2023, 10, 1), QDate(2024, 9, 30), u"10/01", u"09/30",
         u"24"},
    };
    TDatesForms forms;
    for (const TCase& c : cases) {
        TDmCClc dm;
        dm.SetReturnYear(2024);
        dm.ceFYEnd->SetText(QString::fromUtf16(c.End));
        dm.ce5253weekBegin->SetText(QString::fromUtf16(c.WeekBegin));
        dm.ce5253weekEnd->SetText(QString::fromUtf16(c.WeekEnd));
        dm.ceShortYearBegin->SetText(QString::fromUtf16(c.ShortBegin));
        // Left over from an earlier fiscal year: a calendar year clears them.
        dm.cePg1FYBegin->SetText(u"04/01"_s);
        dm.CalcDates();
        const std::string label = QString::fromUtf16(c.End).toStdString() + " " +
                                  QString::fromUtf16(c.ShortBegin).toStdString();
        EXPECT_EQ(dm.dtFYBegin, c.Begin) << label;
        EXPECT_EQ(dm.dtFYEnd, c.EndDate) << label;
        EXPECT_EQ(dm.cePg1FYBegin->Text(), QString::fromUtf16(c.Pg1Begin)) << label;
        EXPECT_EQ(dm.cePg1FYEndMo->Text(), QString::fromUtf16(c.Pg1EndMo)) << label;
        EXPECT_EQ(dm.cePg1FYEndYr->Text(), QString::fromUtf16(c.Pg1EndYr)) << label;
        EXPECT_EQ(DmFed->GenInfo.FYBegin, c.Begin) << label;
        EXPECT_EQ(DmFed->GenInfo.FYEnd, c.EndDate) << label;
    }
}

TEST(CorpDates, DisasterReliefEntriesForEveryReturnOf2021)
{
    TDatesForms forms;
    TDmCClc dm;
    dm.SetReturnYear(2021);
    DmFed->GenInfo.State = u"XX"_s;  // a state no relief covers
    EXPECT_TRUE(TDmCClc::QualifiesForFEMAFilingRelief());
    dm.SetReturnYear(2024);
    EXPECT_FALSE(TDmCClc::QualifiesForFEMAFilingRelief());
}
