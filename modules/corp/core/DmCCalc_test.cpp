#include "modules/corp/core/DmCCalc.h"

#include "host/runtime/calc/CalcFileBytes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Record tags of the 1120 file as the engine writes them, in order.
QStringList TagsOf(const TCalcFile& file)
{
    QStringList tags;
    for (int i = 0; i < file.ChildCount(); ++i)
        if (const auto* record = dynamic_cast<const TCalcHeader*>(file.Child(i)); record && !record->Tag().isEmpty())
            tags << record->Tag();
    return tags;
}

}  // namespace

TEST(DmCClcTree, RecordsInFileOrderWithTheirTags)
{
    TDmCClc dm;
    EXPECT_EQ(DmCClc, &dm);
    const QStringList tags = TagsOf(*dm.dfC1120);
    // The five blocks carry no tag of their own; the e-file set-up is kept
    // after the bill, so that older files read every record where it was.
    ASSERT_EQ(tags.size(), 169 - 5 + 1);
    EXPECT_EQ(tags.first(), u"CGENSCRN$"_s);
    EXPECT_EQ(tags[4], u"DIVIDENDS$"_s);
    EXPECT_EQ(tags[tags.size() - 2], u"PRNTbILL$"_s);
    EXPECT_EQ(tags.last(), u"EFILESIGN$"_s);
    EXPECT_EQ(dm.ioGen->ChildCount(), 32);
    EXPECT_EQ(dm.ioOther2->ChildCount(), 40);
    EXPECT_EQ(dm.soM3Part3->Def().Columns().size(), 39u);
}

// Every position of a record keeps its place through a save and a load, the
// retired ones included.
TEST(DmCClcTree, FieldsReadBackIntoTheSameElements)
{
    QByteArray bytes;
    {
        TDmCClc dm;
        dm.cePg1Name->SetText(u"Harbor Marine Supply Inc"_s);
        dm.ceGenVoluntaryM3->SetText(u"Y"_s);
        dm.cePg3KForAt25Coun->SetText(u"CA"_s);
        dm.soNOL->EnsureRow(1);
        dm.soNOL->GetSchItem(1, u"LossCO")->SetText(u"12000"_s);
        dm.ceBill->SetText(u"150"_s);
        bytes = CalcFileBytes::Save(*dm.dfC1120);
    }
    TDmCClc dm;
    CalcFileBytes::Load(*dm.CalcLayer, *dm.dfC1120, bytes, u"test"_s, -1);
    EXPECT_EQ(dm.cePg1Name->Text(), u"Harbor Marine Supply Inc"_s);
    EXPECT_EQ(dm.ceGenVoluntaryM3->Text(), u"Y"_s);
    EXPECT_EQ(dm.cePg3KForAt25Coun->Text(), u"CA"_s);
    ASSERT_EQ(dm.soNOL->RowCount(), 2);
    EXPECT_EQ(dm.soNOL->GetSchItem(1, u"LossCO")->Text(), u"12000"_s);
    EXPECT_EQ(dm.ceBill->Text(), u"150"_s);
}
