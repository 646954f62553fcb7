// The road a preparer takes with Form 1118 in the real main window, on the
// demo museum's 990-T (a corporation) and on the demo corporation: from the
// return's foreign tax credit to the list of 1118s, a foreign corporation
// added, a general-category 1118 made, its income and foreign taxes entered
// on Schedule A and in the currency conversion grid, the credit limited and
// carried to the return, and all of it there again once the client is saved
// and opened the next day.

#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/f1118/Dg1118Category.h"
#include "modules/foreign/f1118/Dg1118Corp.h"
#include "modules/foreign/f1118/Dg1118CorpMgr.h"
#include "modules/foreign/f1118/Dg1118PickCorp.h"
#include "modules/foreign/f1118/Dg1118SchBCurrConv.h"
#include "modules/foreign/f1118/U1118List.h"
#include "modules/foreign/f1118/U1118SchA.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void Road1118_PickCountry(TQoComboBox* combo, const QString& name)
{
    int index = 0;
    while (index < combo->count() && !combo->itemText(index).startsWith(name))
        ++index;
    ASSERT_LT(index, combo->count()) << name.toStdString();
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

void Road1118_TypeCell(TFmDg1118SchBCurrConv& d, int row, int column, const QString& text)
{
    d.Grid->setCurrentCell(row, column);
    d.Grid->item(row, column)->setText(text);
    d.Grid->setCurrentCell(row, column + 1 < d.Grid->columnCount() ? column + 1 : 0);
    QApplication::processEvents();
}

// The credit of line 14: the smaller of the foreign taxes and the tax times
// the foreign income over the taxable income, rounded as the form rounds.
qint64 Road1118_Credit(qint64 taxes, qint64 tax, qint64 foreignIncome, qint64 taxableIncome)
{
    const qint64 limit = (2 * tax * foreignIncome + taxableIncome) / (2 * taxableIncome);
    return std::min(taxes, limit);
}

// From the list page shown: the corporation, the 1118, Schedule A and the
// currency grid, as the preparer fills them in.
void Road1118_Enter(TDemoPageBed& bed)
{
    ASSERT_NE(dynamic_cast<TFm1118List*>(bed.Page()), nullptr);
    InDialog<TFmDg1118CorpMgr>(
        [](TFmDg1118CorpMgr& manager) {
            InDialog<TFmDg1118Corp>(
                [](TFmDg1118Corp& corp) {
                    TDemoPageBed::Type(corp.findChild<TSEdit*>(u"edName"_s), u"Nordlys Trading AS"_s);
                    Road1118_PickCountry(corp.cbCountry, u"Norway"_s);
                    TDemoPageBed::Click(corp.findChild<QAbstractButton*>(u"bbOK"_s));
                },
                [&] { TDemoPageBed::Click(manager.findChild<QAbstractButton*>(u"bbNew"_s)); });
            TDemoPageBed::Click(manager.findChild<QAbstractButton*>(u"bbClose"_s));
        },
        [&] { bed.Click(u"bbCorps"); });
    ASSERT_EQ(Dm1118->so1118Corp->RowCount(), 1);
    EXPECT_EQ(Dm1118->so1118Corp->GetSchItem(0, u"Currency")->Text(), u"NOK"_s);

    InDialog<TFmDg1118Category>(
        [](TFmDg1118Category& category) {
            TDemoPageBed::Click(category.findChild<TQoCheckBox*>(u"cbGEN"_s));
            TDemoPageBed::Click(category.findChild<TQoCheckBox*>(u"cbPaid"_s));
            TDemoPageBed::Click(category.findChild<QAbstractButton*>(u"bbOK"_s));
        },
        [&] { bed.Click(u"bbNew"); });
    ASSERT_EQ(Dm1118->so1118->RowCount(), 1);
    bed.Type(u"edIncomeFromReturn", u"1200000"_s);

    bed.Click(u"bbSchA");
    ASSERT_NE(dynamic_cast<TFm1118SchA*>(bed.Page()), nullptr);
    InDialog<TFmDg1118PickCorp>(
        [](TFmDg1118PickCorp& pick) {
            pick.ls->setCurrentRow(0);
            pick.ls->item(0)->setSelected(true);
            pick.OkClick();
        },
        [&] { bed.Click(u"bbNew"); });
    ASSERT_EQ(Dm1118->Getso1118SchAandSchB(0)->RowCount(), 1);
    bed.Type(u"edDividends", u"150000"_s);
    bed.Type(u"edInterest", u"50000"_s);
    InDialog<TFmDg1118SchBCurrConv>(
        [](TFmDg1118SchBCurrConv& grid) {
            EXPECT_TRUE(grid.lbCurrency->text().startsWith(u"NOK"_s)) << grid.lbCurrency->text().toStdString();
            if (grid.Grid->rowCount() == 0)
                TDemoPageBed::Click(grid.sbInsert);
            ASSERT_GE(grid.Grid->rowCount(), 1);
            Road1118_TypeCell(grid, 0, 0, u"Withholding on dividends"_s);
            Road1118_TypeCell(grid, 0, 1, Dm1118->GetAllSchBFormsAndLines().value(0));
            Road1118_TypeCell(grid, 0, 2, u"215000"_s);
            Road1118_TypeCell(grid, 0, 3, u"10.75"_s);
            grid.OkClick();
        },
        [&] { bed.Click(u"bbCurrConv"); });
    EXPECT_EQ(bed.ShownAmount(u"edTotalTaxPorA"), 20000) << "215,000 kroner at 10.75 to the dollar";
}

// What the road leaves in the module: the corporation, the 1118 and its row
// with the taxes converted; and its credit.
void Road1118_ExpectEntered(qint64 tax)
{
    ASSERT_EQ(Dm1118->so1118->RowCount(), 1);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"Category")->Text(), u"GEN"_s);
    TCalcSchedule* rows = Dm1118->Getso1118SchAandSchB(0);
    ASSERT_EQ(rows->RowCount(), 1);
    EXPECT_EQ(rows->GetSchItem(0, u"CorpID")->Text(), Dm1118->so1118Corp->GetSchItem(0, u"ID")->Text());
    EXPECT_EQ(rows->GetSchItem(0, u"Dividends")->Text(), u"150000"_s);
    EXPECT_EQ(Dm1118->GetsoSchBCurrConv(0, 0)->GetSchItem(0, u"DollarAmt")->Text(), u"20000"_s);
    const qint64 credit = Road1118_Credit(20000, tax, 200000, 1200000);
    EXPECT_GT(credit, 0);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"Credit")->AsAmount(), credit);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"Excess")->AsAmount(), 20000 - credit) << "the taxes left are carried";
    EXPECT_EQ(Dm1118->ce1118TaxCredit->AsAmount(), credit);
}

TEST(Form1118Road, TheMuseumsForeignTaxesReachTheCreditOfIts990TAndStayThereTheNextDay)
{
    T990T1118Bed bed;
    ASSERT_EQ(Dm990T->ceGenTaxedAs->Text(), u"Corp"_s) << "the demo museum's 990-T is a corporation's";
    ASSERT_GE(bed.Demo.Api().GetReturnYear().GetAsInt(), 2023);
    ASSERT_EQ(Dm1118->so1118->RowCount(), 0);
    bed.Turn(bed.Forms().InputT1);
    bed.Click(u"sb1118");
    Road1118_Enter(bed);
    bed.TurnToList();
    Road1118_ExpectEntered(Dm990T->ceT2SubTot->AsAmount());
    EXPECT_EQ(Dm990T->ceT2ForTaxCred->AsAmount(), Dm1118->ce1118TaxCredit->AsAmount()) << "Part III, line 6a";
    const qint64 credit = Dm1118->ce1118TaxCredit->AsAmount();
    bed.Turn(bed.Forms().InputT1);
    EXPECT_EQ(bed.ShownAmount(u"SEdit10"), credit);

    bed.SaveAndReopen();
    bed.Turn(bed.Forms().Input1118List);
    Road1118_ExpectEntered(Dm990T->ceT2SubTot->AsAmount());
    EXPECT_EQ(Dm990T->ceT2ForTaxCred->AsAmount(), credit);
}

TEST(Form1118Road, TheCorporationsForeignTaxesReachScheduleJAndStayThereTheNextDay)
{
    TCorp1118Bed bed;
    ASSERT_EQ(Dm1118->so1118->RowCount(), 0);
    bed.TurnToList();
    Road1118_Enter(bed);
    bed.TurnToList();
    Road1118_ExpectEntered(DmCClc->cePg3JSubtot->AsAmount());
    EXPECT_EQ(DmCClc->ceSchJ1118->AsAmount(), Dm1118->ce1118TaxCredit->AsAmount()) << "Schedule J, line 5a";
    const qint64 credit = Dm1118->ce1118TaxCredit->AsAmount();

    bed.SaveAndReopen();
    bed.TurnToList();
    Road1118_ExpectEntered(DmCClc->cePg3JSubtot->AsAmount());
    EXPECT_EQ(DmCClc->ceSchJ1118->AsAmount(), credit);
}

}  // namespace
