// A new corporation's 2024 return as a preparer finishes it: its owners
// listed on Schedule K's dialogs with their countries picked by typing go out
// on Schedule G and in line 5a's table with those countries, and dividends
// whose deduction turns the year into a loss carry that loss into next year's
// NOL table and Schedule K line 12 through the real rollover.

#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/corp/pages/FmDgKOwners.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One owner typed into a list's dialog: the cells by column, the country
// typed into its list as a preparer types it.
struct CorpWalk2024_Owner {
    const char16_t* Yes;     // the line's "Yes" box
    const char16_t* Button;  // the button that opens its list
    QStringList Cells;       // from the first column; the country's cell empty
    int CountryColumn;
    const char* CountryTyped;
};

void CorpWalk2024_List(TCorpPageBed& bed, const CorpWalk2024_Owner& owner)
{
    bed.Click(owner.Yes);
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgKOwnership*>(dialog);
        ASSERT_NE(d, nullptr);
        d->sbInsert->click();
        const int row = d->Grid->currentRow();
        for (int column = 0; column < owner.Cells.size(); ++column) {
            d->Grid->setCurrentCell(row, column);
            if (column == owner.CountryColumn) {
                d->Grid->editItem(d->Grid->item(row, column));
                auto* combo = d->Grid->findChild<QComboBox*>(u"cmCountry"_s);
                ASSERT_NE(combo, nullptr);
                QTest::keyClicks(combo, QString::fromLatin1(owner.CountryTyped));
            } else {
                d->Grid->item(row, column)->setText(owner.Cells[column]);
            }
        }
        d->Grid->setCurrentCell(row, 0);
        QApplication::processEvents();
        d->sbOkay->click();
    });
    bed.Click<QAbstractButton>(owner.Button);
    ASSERT_EQ(driver.Shown, 1);
}

// The text of each element of that name, in document order.
QStringList CorpWalk2024_All(const QByteArray& xml, const QString& tag)
{
    QStringList found;
    const QRegularExpression re(u"<%1>([^<]*)</%1>"_s.arg(tag));
    for (auto it = re.globalMatch(QString::fromUtf8(xml)); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

TEST(CorpWalk2024, OwnersGoOutWithTheirCountriesAndTheDividendsLossRollsIntoNextYear)
{
    TCorpPageBed bed;
    bed.StartNewCorporation();
    ASSERT_EQ(DmCClc->ReturnYear(), 2024);

    // Schedule K: a parent corporation (4a, Schedule G Part I), a person (4b,
    // Part II) and a company the corporation owns (5a), each country typed.
    ASSERT_NE(bed.Turn(bed.Forms().InputSchK), nullptr);
    const CorpWalk2024_Owner owners[] = {
        {u"QoCheckBox15", u"SpeedButton6", {u"Harbor Holdings Inc"_s, u"52-1234567"_s, u"Corporation"_s, {}, u"60"_s}, 3, "US"},
        {u"QoCheckBox17", u"SpeedButton7", {u"Ann Lee"_s, u"123-45-6789"_s, {}, u"30"_s}, 2, "Can"},
        {u"QoCheckBox11", u"SpeedButton8", {u"Dock Parts Inc"_s, u"52-7654321"_s, {}, u"80"_s}, 2, "US"},
    };
    for (const CorpWalk2024_Owner& owner : owners) {
        SCOPED_TRACE(QString::fromUtf16(owner.Button).toStdString());
        CorpWalk2024_List(bed, owner);
    }
    EXPECT_EQ(DmCClc->soCorpOwnsMe->GetSchItem(0, u"Country"_s)->Text(), u"US"_s);
    EXPECT_EQ(DmCClc->soIndOwnsMe->GetSchItem(0, u"Country"_s)->Text(), u"CA"_s);
    EXPECT_EQ(DmCClc->soiOwnCorp->GetSchItem(0, u"Country"_s)->Text(), u"US"_s);

    // Dividends from a 20%-owned company, 300,000 (page 2's line 2), and
    // 150,000 of deductions: 150,000 before the 195,000 deduction, a loss of
    // 45,000 on line 30.
    ASSERT_NE(bed.Turn(bed.Forms().InputPg2), nullptr);
    bed.Type(u"SEdit5", u"300,000"_s);
    ASSERT_NE(bed.Turn(bed.Forms().InputPg1), nullptr);
    bed.Type(u"SEdit26", u"150,000"_s);
    bed.Return().Recalculate();
    EXPECT_EQ(DmCClc->cePg1BeforeNetOpLoss->AsAmount(), 150000);
    EXPECT_EQ(DmCClc->cePg1SpecialDed->AsAmount(), 195000);
    EXPECT_EQ(DmCClc->ceNOLCarryover->AsAmount(), 45000) << "the year's loss is line 30's";

    // The e-file: Schedule G's owners and line 5a's company with their countries.
    {
        Xml1120Sections r(u"Return"_s, DmCClc);
        r.SetReturnYear(2024);
        const QByteArray xml = r.GenXmlBytes();
        EXPECT_FALSE(r.GetScheduleDocID(u"IRS1120ScheduleG"_s).isEmpty()) << xml.constData();
        EXPECT_EQ(CorpWalk2024_All(xml, u"BusinessNameLine1Txt"_s).filter(u"Harbor Holdings Inc"_s).size(), 1)
            << xml.constData();
        EXPECT_EQ(CorpWalk2024_All(xml, u"IndividualEstateNm"_s), QStringList{u"Ann Lee"_s});
        EXPECT_EQ(CorpWalk2024_All(xml, u"CitizenCountryCd"_s), QStringList{u"CA"_s}) << xml.constData();
        EXPECT_EQ(CorpWalk2024_All(xml, u"IncorporationCountryCd"_s), QStringList{u"US"_s}) << xml.constData();
        EXPECT_EQ(CorpWalk2024_All(xml, u"CorporationEIN"_s), QStringList{u"527654321"_s}) << xml.constData();
        EXPECT_EQ(CorpWalk2024_All(xml, u"OrganizationCountryCd"_s), QStringList{u"US"_s}) << xml.constData();
    }

    // Saved, closed and rolled: next year's table holds 2024's loss, and
    // Schedule K line 12 says it is available.
    ASSERT_TRUE(bed.Demo.Close());
    QTemporaryDir nextYear;
    bed.Demo.Api().SetTempClFile(bed.Demo.ClientFile());
    bed.Return().Rollover(QString(), nextYear.path(), QString());
    ASSERT_TRUE(QFileInfo::exists(QDir(nextYear.path()).filePath(u"HARBORMA25Z"_s)));
    qint64 carried = 0;
    for (int row = 0; row < DmCClc->soNOL->RowCount(); ++row)
        if (DmCClc->soNOL->GetSchItem(row, u"Year"_s)->Text() == u"2024"_s)
            carried = DmCClc->soNOL->GetSchItem(row, u"LossCO"_s)->AsAmount();
    EXPECT_EQ(carried, 45000);
    EXPECT_EQ(DmCClc->cePg3KNOLCarryover->AsAmount(), 45000);
}

}  // namespace
