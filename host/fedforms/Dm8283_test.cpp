// Form 8283's Section B: what the return file keeps of it, what it adds to
// the year's gifts of property, how its items are lettered and what the
// next year starts with.
#include "host/fedforms/Dm8283.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void Dm8283_SetCells(TCalcSchedule* table, int row, std::initializer_list<std::pair<const char16_t*, QString>> cells)
{
    table->EnsureRow(row);
    for (const auto& [column, text] : cells)
        table->GetSchItem(row, QStringView(column))->SetText(text);
}

QString Dm8283_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, QStringView(column))->Text();
}

// The return's data file keeping the block, as the returns declare it.
class TDm8283FileBed final : public TControlledDataModule {
public:
    TDm8283FileBed() : TControlledDataModule(u"Dm8283FileBed"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({File(u"df8283"_s, &df, {RemoteBlock(u"hb8283"_s, &hb, u"Dm8283"_s, u"hb8283"_s)})});
    }
    TCalcFile* df = nullptr;
    TRemoteHeaderBlock* hb = nullptr;
};

}  // namespace

TEST(Dm8283, SectionBIsKeptWithTheClient)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CLIENT24C"_s);
    TDm8283 f;
    TDm8283FileBed file;
    Dm8283_SetCells(f.so8283B, 1, {{u"Description", u"Bronze sculpture"_s}, {u"Appraised", u"42000"_s},
                                   {u"Acquired", u"03/2011"_s}, {u"Claimed", u"42000"_s},
                                   {u"Restricted", u"Y"_s}, {u"Terms", u"Displayed for ten years"_s}});
    Dm8283_SetCells(f.so8283Orig, 0, {{u"Name", u"Harbour Holdings Inc"_s}, {u"Id", u"12-3456789"_s}});
    f.SectionBLine(u"ce8283B2a"_s)->SetText(u"Y"_s);
    f.SectionBLine(u"ce8283BAppraiserName"_s)->SetText(u"Ada Quill"_s);
    f.SectionBLine(u"ce8283BDoneeUnrelated"_s)->SetText(u"N"_s);
    // Part III's items and the addresses abroad.
    Dm8283_SetCells(f.so8283P3, 0, {{u"Letter", u"B"_s}, {u"Description", u"Pewter candlestick"_s}});
    Dm8283_SetCells(f.so8283B, 1, {{u"PriorOrgCity", u"Toronto"_s}, {u"PriorOrgState", u"Ontario"_s},
                                   {u"PriorOrgZip", u"M5V 2T6"_s}, {u"PriorOrgCountry", u"CA"_s}});
    f.SectionBLine(u"ce8283BAppraiserCountry"_s)->SetText(u"UK"_s);
    f.SectionBLine(u"ce8283BDoneeCountry"_s)->SetText(u"FR"_s);

    file.df->SetEncryptionType(2024, true);
    file.CalcLayer->SaveFile(file.df, path);
    f.CalcLayer->ClearCalcElements();
    ASSERT_EQ(f.so8283B->RowCount(), 0);
    file.df->SetEncryptionType(2024, false);
    file.CalcLayer->LoadFile(file.df, path);

    ASSERT_EQ(f.so8283B->RowCount(), 2);
    EXPECT_EQ(Dm8283_Cell(f.so8283B, 1, u"Description"), u"Bronze sculpture"_s);
    EXPECT_EQ(Dm8283_Cell(f.so8283B, 1, u"Acquired"), u"03/2011"_s);
    EXPECT_EQ(Dm8283_Cell(f.so8283B, 1, u"Restricted"), u"Y"_s);
    EXPECT_EQ(Dm8283_Cell(f.so8283B, 1, u"Terms"), u"Displayed for ten years"_s);
    ASSERT_EQ(f.so8283Orig->RowCount(), 1);
    EXPECT_EQ(Dm8283_Cell(f.so8283Orig, 0, u"Id"), u"12-3456789"_s);
    EXPECT_EQ(f.SectionBLine(u"ce8283B2a"_s)->Text(), u"Y"_s);
    EXPECT_EQ(f.SectionBLine(u"ce8283BAppraiserName"_s)->Text(), u"Ada Quill"_s);
    EXPECT_EQ(f.SectionBLine(u"ce8283BDoneeUnrelated"_s)->Text(), u"N"_s);
    EXPECT_EQ(f.SectionBRows(), QList<int>{1}) << "the empty row 0 is no item";
    ASSERT_EQ(f.PartThreeRows(), QList<int>{0});
    EXPECT_EQ(Dm8283_Cell(f.so8283P3, 0, u"Letter"), u"B"_s);
    EXPECT_EQ(Dm8283_Cell(f.so8283P3, 0, u"Description"), u"Pewter candlestick"_s);
    const TPostalAddress prior = f.PriorOrgAddress(1);
    EXPECT_EQ(prior.State, u"Ontario"_s);
    EXPECT_EQ(prior.Zip, u"M5V 2T6"_s);
    EXPECT_EQ(prior.Country, u"CA"_s);
    EXPECT_TRUE(prior.Abroad());
    EXPECT_EQ(f.AppraiserAddress().Country, u"UK"_s);
    EXPECT_EQ(f.DoneeAddress().Country, u"FR"_s);
}

// An item of Section B is a gift of property of the year: its amount claimed
// counts with Section A's gifts, and it alone files the form.
TEST(Dm8283, SectionBItemsCountWithTheYearsPropertyAndFileTheForm)
{
    const struct {
        const char* Name;
        QString SectionA;   // one gift of property in Section A
        QString Claimed;    // Section B's item, column (h)
        QString Appraised;  // Section B's item, column (c)
        QString TotalCY;
        bool Files;
    } cases[] = {
        {"nothing given", {}, {}, {}, {}, false},
        {"Section A under the minimum", u"400"_s, {}, {}, u"400"_s, false},
        {"an item of Section B", {}, u"9000"_s, u"9500"_s, u"9000"_s, true},
        {"both sections", u"400"_s, u"9000"_s, u"9500"_s, u"9400"_s, true},
        {"an item entered without its amount yet", {}, {}, u"7000"_s, {}, true},
    };
    for (const auto& c : cases) {
        TDm8283 f;
        if (!c.SectionA.isEmpty())
            Dm8283_SetCells(f.so8283, 0, {{u"Kind", u"Property"_s}, {u"Amount", c.SectionA}});
        if (!c.Claimed.isEmpty() || !c.Appraised.isEmpty())
            Dm8283_SetCells(f.so8283B, 0, {{u"Claimed", c.Claimed}, {u"Appraised", c.Appraised}});
        EXPECT_EQ(f.cs8283->GetTotalCY(), c.TotalCY) << c.Name;
        EXPECT_EQ(f.Needs8283(), c.Files) << c.Name;
    }
}

TEST(Dm8283, ItemsAreLetteredAsTheFormLettersThem)
{
    const std::pair<int, QString> cases[] = {{0, u"A"_s}, {3, u"D"_s}, {25, u"Z"_s}, {26, u"AA"_s}, {27, u"AB"_s},
                                             {51, u"AZ"_s}, {52, u"BA"_s}};
    for (const auto& [n, letter] : cases)
        EXPECT_EQ(TDm8283::PropertyLetter(n), letter) << n;
}

// Part II is answered item by item: an item is among them once one of its
// Part II columns holds something, and its answers come with their captions.
TEST(Dm8283, PartTwoIsAnsweredForEachItemApart)
{
    TDm8283 f;
    Dm8283_SetCells(f.so8283B, 0, {{u"Description", u"Painting"_s}, {u"Claimed", u"30000"_s}});
    Dm8283_SetCells(f.so8283B, 1, {{u"Description", u"Land"_s}});
    Dm8283_SetCells(f.so8283B, 2, {{u"Description", u"Manuscript"_s}, {u"ThisYear", u"12000"_s},
                                   {u"UseLimited", u"Y"_s}});
    EXPECT_EQ(f.PartTwoItems(), QList<int>{2});
    const QStringList answers = f.PartTwoAnswers(2);
    ASSERT_EQ(answers.size(), 2);
    EXPECT_TRUE(answers[0].startsWith(u"4b(1) Total amount claimed"_s)) << answers[0].toStdString();
    EXPECT_TRUE(answers[0].endsWith(u": 12000"_s)) << answers[0].toStdString();
    EXPECT_TRUE(answers[1].startsWith(u"5c "_s) && answers[1].endsWith(u": Y"_s)) << answers[1].toStdString();
    EXPECT_EQ(f.PartTwoAnswers(7), QStringList()) << "no such item";
}

// The year's items go with the year; a module with Section B entries and no
// worksheet to carry the year's gifts refuses, emptying nothing.
TEST(Dm8283, TheRolloverStartsTheYearWithoutSectionB)
{
    TDm8283 f;
    Dm8283_SetCells(f.so8283B, 0, {{u"Description", u"Painting"_s}, {u"Claimed", u"30000"_s}});
    Dm8283_SetCells(f.so8283Orig, 0, {{u"Name", u"Harbour Holdings Inc"_s}});
    f.SectionBLine(u"ce8283BDoneeName"_s)->SetText(u"City Museum"_s);
    f.SectionBLine(u"ce8283BDoneeCountry"_s)->SetText(u"FR"_s);
    Dm8283_SetCells(f.so8283P3, 0, {{u"Letter", u"A"_s}, {u"Description", u"Frame"_s}});
    EXPECT_ANY_THROW(f.Rollover());
    EXPECT_EQ(f.so8283B->RowCount(), 1) << "nothing is emptied by a refusal";
    EXPECT_EQ(f.PartThreeRows(), QList<int>{0});

    TclcPub526 worksheet(1000000, *f.cs8283, *f.csContribCO);
    worksheet.SetYear(2024);
    worksheet.SetCorporation(true);
    worksheet.LimitContrib();
    worksheet.RollAndDistributeCarryover();
    f.csContribCO->SetPub526(&worksheet);
    f.Rollover();
    f.csContribCO->SetPub526(nullptr);
    EXPECT_EQ(f.SectionBRows(), QList<int>());
    EXPECT_EQ(f.OriginalReturnRows(), QList<int>());
    EXPECT_EQ(f.SectionBLine(u"ce8283BDoneeName"_s)->Text(), QString());
    EXPECT_EQ(f.SectionBLine(u"ce8283BDoneeCountry"_s)->Text(), QString());
    EXPECT_EQ(f.PartThreeRows(), QList<int>());
}
