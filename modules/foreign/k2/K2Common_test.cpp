// What every Schedule K-2 page leans on: the line filter of the "Show
// lines" boxes, a line row's category column by client type, rows sorted in
// the module's own table, and the demo pass-through clients opening on
// their K-2 pages.

#include "modules/foreign/k2/K2Common.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/passthru/RetPassThru.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(K2LineFilter, BoxesCheckedAndUncheckedKeepOneDollarListOfTheLinesShown)
{
    struct TCase {
        QString Before, Caption;
        bool Checked;
        QString After;
    } cases[] = {
        {{}, u"4"_s, true, u"$4$"_s},
        {u"$4$"_s, u"1"_s, true, u"$4$1$"_s},
        {u"$4$1$"_s, u"4"_s, true, u"$4$1$"_s},
        {u"$4$1$"_s, u"4"_s, false, u"$1$"_s},
        {u"$4$14$"_s, u"14"_s, false, u"$4$"_s},
        {u"$14$4$"_s, u"4"_s, false, u"$14$"_s},
        {u"$1$"_s, u"1"_s, false, QString()},
        {u"$1$"_s, u"7"_s, false, u"$1$"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Before + u" "_s + c.Caption).toStdString());
        EXPECT_EQ(K2::RestrictLines(c.Before, c.Caption, c.Checked), c.After);
    }
    EXPECT_TRUE(K2::InDollarList(u"$4$14$"_s, u"14"_s));
    EXPECT_FALSE(K2::InDollarList(u"$14$"_s, u"4"_s));
    EXPECT_FALSE(K2::InDollarList(u"$14$"_s, QString()));
}

class K2Rows : public ::testing::Test {
protected:
    explicit K2Rows(const QString& client = u"CEDARRID"_s) : Bed(client) {}
    static TCalcSchedule* Income() { return DmSchK2->soK2Income; }
    static int Add(const QString& line, const QString& country, const QString& category, const QString& source = {},
                   const QString& form = u"User"_s)
    {
        TCalcSchedule* t = Income();
        const int row = t->AddRow();
        t->GetSchItem(row, u"LineID")->SetText(TTransferToK2::GetLineID(line));
        t->GetSchItem(row, u"CodeCountryOrNA")->SetText(country);
        t->GetSchItem(row, u"Category")->SetText(category);
        t->GetSchItem(row, u"OtherFld")->SetText(source);
        t->GetSchItem(row, u"Form")->SetText(form);
        return row;
    }
    TK2Bed Bed;
};

class K2RowsOfAnSCorporation : public K2Rows {
protected:
    K2RowsOfAnSCorporation() : K2Rows(u"GRANITEP"_s) {}
};

namespace {

// The K-2 pages of the client's side list, by their descriptors' names (the
// K-3 pages that follow them are the K-3 tests' matter).
QStringList K2PagesListed(TK2Bed& bed)
{
    QStringList names;
    // The K-3 pages follow them, one per page class built so far.
    for (const TQoformInfo* page : bed.Return().ScheduleK2K3Pages())
        if (page->objectName().startsWith(u"InputK2"_s))
            names << page->objectName();
    return names;
}

}  // namespace

// Every K-2 page is offered to a partnership; an S corporation's schedule
// has no FDII or other-tax sections, so it is not offered their pages.
TEST_F(K2Rows, TheDemoPartnershipOpensWithEveryK2PageInItsSideList)
{
    EXPECT_TRUE(K2::IsPartnership());
    EXPECT_FALSE(K2::IsSCorp());
    EXPECT_EQ(K2PagesListed(Bed),
              (QStringList{u"InputK2Categories"_s, u"InputK2GasNOil"_s, u"InputK2Splitter"_s, u"InputK2HighTax"_s,
                           u"InputK2Income"_s, u"InputK2Deducs"_s, u"InputK2RandE"_s, u"InputK2Assets"_s,
                           u"InputK21065FDII"_s, u"InputK2Taxes"_s, u"InputK21065OthTax"_s}))
        << "the form's order";
    EXPECT_EQ(K2::Title(), u"Partners' Distributive Share Items - International"_s);
}

TEST_F(K2RowsOfAnSCorporation, TheDemoSCorporationIsNotOfferedThePartnershipsOwnSections)
{
    const QStringList listed = K2PagesListed(Bed);
    EXPECT_EQ(listed.size(), 9);
    EXPECT_FALSE(listed.contains(u"InputK21065OthTax"_s));
    EXPECT_FALSE(listed.contains(u"InputK21065FDII"_s));
}

TEST_F(K2Rows, TheCategoryColumnShowsTheCategoryElseTheSourcingOfAPartnership)
{
    const int gen = Add(u"1"_s, u"CA"_s, u"GEN"_s);
    const int us = Add(u"1"_s, u"CA"_s, {}, u"U.S. source"_s);
    const int bySH = Add(u"1"_s, u"CA"_s, {}, u"Sourced by SH"_s);
    const int none = Add(u"1"_s, u"CA"_s, {});
    const int fromForm = Add(u"1"_s, u"CA"_s, {}, u"Sourced by SH"_s, u"1118"_s);
    EXPECT_EQ(K2::CategoryShown(Income(), gen), u"GEN"_s);
    EXPECT_EQ(K2::CategoryShown(Income(), us), u"U.S. srcd"_s);
    EXPECT_EQ(K2::CategoryShown(Income(), bySH), u"Ptnr srcd"_s);
    EXPECT_EQ(K2::CategoryShown(Income(), none), QString());
    EXPECT_EQ(K2::CategoryShown(Income(), fromForm), QString()) << "a row of the 1118 shows its category as stored";
    EXPECT_EQ(K2::CountryShown(u"CA"_s), u"Canada"_s);
    EXPECT_EQ(K2::CountryShown(u"HTKO"_s), u"HTKO"_s);
    EXPECT_EQ(K2::CountryShown(u"QQ"_s), u"QQ"_s) << "a code no country has is not shown as nothing";
}

TEST_F(K2RowsOfAnSCorporation, TheSourcingByTheOwnersIsTheShareholders)
{
    EXPECT_TRUE(K2::IsSCorp());
    EXPECT_EQ(K2::CategoryShown(Income(), Add(u"1"_s, u"CA"_s, {}, u"Sourced by SH"_s)), u"Src by SH"_s);
    EXPECT_EQ(K2::Title(), u"Shareholders' Pro Rata Share Items - International"_s);
}

// Sorted by line number as numbers (10 after 9), rows of one line by
// country in their order before; the current row goes with its row.
TEST_F(K2Rows, SortingReordersTheModulesOwnRowsStablyAndKeepsTheCurrentRow)
{
    Add(u"10"_s, u"FR"_s, u"GEN"_s);
    Add(u"9"_s, u"DE"_s, u"GEN"_s);
    Add(u"10"_s, u"CA"_s, u"GEN"_s);
    Add(u"2"_s, u"MX"_s, u"GEN"_s);
    Add(u"10"_s, u"CA"_s, u"PAS"_s);
    Income()->SetCurrent(2);
    K2::SortRows(Income(), [](int a, int b) {
        const int byLine = K2::SortLineIDbyLineNum(Income()->GetSchItem(a, u"LineID")->Text(),
                                                   Income()->GetSchItem(b, u"LineID")->Text());
        if (byLine != 0)
            return byLine < 0;
        return Income()->GetSchItem(a, u"CodeCountryOrNA")->Text() < Income()->GetSchItem(b, u"CodeCountryOrNA")->Text();
    });
    QStringList order;
    for (int row = 0; row < Income()->RowCount(); ++row)
        order << TTransferToK2::GetLineNumber(Income()->GetSchItem(row, u"LineID")->Text()) + u" "_s +
                     Income()->GetSchItem(row, u"CodeCountryOrNA")->Text() + u" "_s +
                     Income()->GetSchItem(row, u"Category")->Text();
    EXPECT_EQ(order, (QStringList{u"2 MX GEN"_s, u"9 DE GEN"_s, u"10 CA GEN"_s, u"10 CA PAS"_s, u"10 FR GEN"_s}));
    EXPECT_EQ(Income()->Current(), 2) << "the line 10 Canada GEN row was current";
}

TEST_F(K2Rows, ASortHeadingSortsOnALeftClickOnly)
{
    QLabel head(u"Description"_s);
    int clicks = 0;
    K2::SortHeading(&head, [&clicks] { ++clicks; });
    EXPECT_EQ(head.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&head, Qt::RightButton);
    QTest::mouseClick(&head, Qt::MiddleButton);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&head, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // A heading that is not there is passed over.
    K2::SortHeading(nullptr, [&clicks] { ++clicks; });
    EXPECT_EQ(clicks, 1);
}
