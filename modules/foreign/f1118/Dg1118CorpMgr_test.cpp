// The foreign corporations: the manager's list, New and Edit through the
// corporation dialog (Cancel leaves no corporation behind), the currency of
// the country chosen, and Delete, which keeps a corporation a schedule row
// still names.

#include "modules/foreign/f1118/Dg1118Corp.h"
#include "modules/foreign/f1118/Dg1118CorpMgr.h"

#include "modules/foreign/common/Bed1118_fixture.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/exempt/module/NDescriptors.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void CorpMgrTestClear()
{
    for (TCalcSchedule* table : {Dm1118->so1118, Dm1118->so1118Corp, Dm1118->so1118SchL})
        while (table->RowCount() > 0)
            table->DeleteRecord(0);
}

void CorpMgrTestPress(QWidget* dialog, const QString& name)
{
    auto* button = dialog->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    TDemoPageBed::Click(button);
}

void CorpMgrTestPickCountry(TQoComboBox* combo, const QString& name)
{
    int index = 0;
    while (index < combo->count() && !combo->itemText(index).startsWith(name))
        ++index;
    ASSERT_LT(index, combo->count()) << name.toStdString();
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

QString CorpMgrTestCell(int row, const char16_t* column) { return Dm1118->so1118Corp->GetSchItem(row, column)->Text(); }

class Form1118Corporations : public ::testing::Test {
protected:
    Form1118Corporations() { CorpMgrTestClear(); }

    // The manager shown from the list page's button, act done inside it.
    void InManager(const std::function<void(TFmDg1118CorpMgr&)>& act)
    {
        InDialog<TFmDg1118CorpMgr>(
            [&](TFmDg1118CorpMgr& d) {
                act(d);
                if (d.isVisible())
                    CorpMgrTestPress(&d, u"bbClose"_s);
            },
            [&] { Bed.Click(u"bbCorps"); });
    }

    T990T1118Bed Bed;
};

// New: the corporation gets the next number; OK keeps what was typed,
// Cancel takes the row away again.
TEST_F(Form1118Corporations, NewKeepsTheCorporationOnOKOnly)
{
    Bed1118::AddCorporation(u"Kept Ltd"_s);
    Bed.TurnToList();
    const struct {
        const char* Button;
        int Rows;
    } cases[] = {{"bbCancel", 1}, {"bbOK", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        InManager([&](TFmDg1118CorpMgr& m) {
            InDialog<TFmDg1118Corp>(
                [&](TFmDg1118Corp& d) {
                    EXPECT_EQ(d.findChild<TSEdit*>(u"edID"_s)->text(), u"2"_s);
                    TDemoPageBed::Type(d.findChild<TSEdit*>(u"edName"_s), u"Nordhavn ApS"_s, Qt::Key_Tab);
                    TDemoPageBed::Type(d.findChild<TSEdit*>(u"edEIN"_s), u"981234567"_s, Qt::Key_Tab);
                    CorpMgrTestPress(&d, QString::fromLatin1(c.Button));
                },
                [&] { CorpMgrTestPress(&m, u"bbNew"_s); });
            EXPECT_EQ(m.ls->count(), c.Rows);
        });
        ASSERT_EQ(Dm1118->so1118Corp->RowCount(), c.Rows);
    }
    EXPECT_EQ(CorpMgrTestCell(1, u"ID").trimmed(), u"2"_s);
    EXPECT_EQ(CorpMgrTestCell(1, u"Name"), u"Nordhavn ApS"_s);
    EXPECT_EQ(CorpMgrTestCell(1, u"EIN"), u"98-1234567"_s);
}

// Edit: the selected corporation's own row; Cancel puts back what was
// typed; without a selection only the message.
TEST_F(Form1118Corporations, EditWorksOnTheSelectedCorporation)
{
    Bed1118::AddCorporation(u"First SA"_s);
    Bed1118::AddCorporation(u"Second GmbH"_s);
    Bed.TurnToList();
    const struct {
        const char* Button;
        const char16_t* Stored;
    } cases[] = {{"bbCancel", u"Second GmbH"}, {"bbOK", u"Zweite GmbH"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        InManager([&](TFmDg1118CorpMgr& m) {
            m.ls->setCurrentRow(1);
            InDialog<TFmDg1118Corp>(
                [&](TFmDg1118Corp& d) {
                    EXPECT_EQ(d.RecID, 2);
                    EXPECT_EQ(d.findChild<TSEdit*>(u"edName"_s)->text(), u"Second GmbH"_s);
                    TDemoPageBed::Type(d.findChild<TSEdit*>(u"edName"_s), u"Zweite GmbH"_s, Qt::Key_Tab);
                    CorpMgrTestPress(&d, QString::fromLatin1(c.Button));
                },
                [&] { CorpMgrTestPress(&m, u"bbEdit"_s); });
            EXPECT_EQ(m.ls->GetField(1, 1), QString::fromUtf16(c.Stored));
        });
        EXPECT_EQ(CorpMgrTestCell(1, u"Name"), QString::fromUtf16(c.Stored));
        EXPECT_EQ(CorpMgrTestCell(0, u"Name"), u"First SA"_s);
    }
    CorpMgrTestClear();
    TMessageRecorder messages;
    InManager([&](TFmDg1118CorpMgr& m) { CorpMgrTestPress(&m, u"bbEdit"_s); });
    EXPECT_EQ(messages.Texts(), QStringList{u"Please select a foreign corporation to change"_s});
}

// Choosing a country sets the currency and shows its name at once.
TEST_F(Form1118Corporations, TheCountrysCurrencyIsShownAtOnce)
{
    Bed.TurnToList();
    InManager([&](TFmDg1118CorpMgr& m) {
        InDialog<TFmDg1118Corp>(
            [&](TFmDg1118Corp& d) {
                CorpMgrTestPickCountry(d.cbCountry, u"Japan"_s);
                const int row = Dm1118->so1118Corp->Current();
                EXPECT_EQ(CorpMgrTestCell(row, u"Country"), u"JA"_s);
                EXPECT_EQ(CorpMgrTestCell(row, u"Currency"), Dm1118->GetCurrency(u"JA"_s, u"Abbr"_s));
                EXPECT_EQ(d.findChild<TSEdit*>(u"edCurrency"_s)->text(), Dm1118->GetCurrency(u"JA"_s, u"Abbr"_s));
                EXPECT_EQ(d.lbCurrencyName->text(), Dm1118->GetCurrency(u"JA"_s, u"Name"_s));
                CorpMgrTestPress(&d, u"bbOK"_s);
            },
            [&] { CorpMgrTestPress(&m, u"bbNew"_s); });
    });
    EXPECT_EQ(Dm1118->so1118Corp->RowCount(), 1);
}

// Delete refuses while a row of Schedule A, I or L names the corporation,
// saying where; otherwise it asks, and only OK deletes.
TEST_F(Form1118Corporations, DeleteKeepsACorporationASchedulesRowNames)
{
    const struct {
        const char* Case;
        const char* NamedOn;  // "A", "I", "L+", "L-" or none
        int Answer;
        const char16_t* Message;
        bool Deleted;
    } cases[] = {
        {"Schedule A", "A", mrOk,
         u"\"Nordhavn ApS\" is used on Schedule A of the 1118 for \"General category income\". Remove it from there "
         u"before deleting the corporation.",
         false},
        {"Schedule I", "I", mrOk,
         u"\"Nordhavn ApS\" is used on Schedule I of the 1118 for \"Section 901(j) income\" associated with \"Cuba\". "
         u"Remove it from there before deleting the corporation.",
         false},
        {"Schedule L increase", "L+", mrOk,
         u"\"Nordhavn ApS\" is used on Schedule L for \"General category income\". Remove it from there before "
         u"deleting the corporation.",
         false},
        {"Schedule L decrease", "L-", mrOk,
         u"\"Nordhavn ApS\" is used on Schedule L for \"General category income\". Remove it from there before "
         u"deleting the corporation.",
         false},
        {"named nowhere, cancelled", "", mrCancel, u"Delete Nordhavn ApS\rAre you sure?", false},
        {"named nowhere", "", mrOk, u"Delete Nordhavn ApS\rAre you sure?", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        CorpMgrTestClear();
        const QString other = Bed1118::AddCorporation(u"Other Oy"_s);
        const QString id = Bed1118::AddCorporation(u"Nordhavn ApS"_s);
        const int gen = Bed1118::Add1118(u"GEN"_s);
        const int cuba = Bed1118::Add1118(u"901j"_s, u"CU"_s);
        Bed1118::AddSchARow(gen, other);
        TCalcSchedule* schL = Dm1118->so1118SchL;
        const int lRow = schL->AddRow();
        schL->GetSchItem(lRow, u"Category")->SetText(u"GEN"_s);
        const std::string on = c.NamedOn;
        TCalcSchedule* names = on == "A"    ? Dm1118->Getso1118SchAandSchB(gen)
                               : on == "I"  ? Dm1118->GetsoSchI(cuba)
                               : on == "L+" ? Dm1118->Getso1118SchLIncrease(lRow)
                               : on == "L-" ? Dm1118->Getso1118SchLDecrease(lRow)
                                            : nullptr;
        if (names)
            names->GetSchItem(names->AddRow(), u"CorpID")->SetText(id);
        Bed.TurnFrom(Bed.Forms().InputT1, Bed.Forms().Input1118List);
        TMessageRecorder messages;
        messages.Answers = {c.Answer};
        InManager([&](TFmDg1118CorpMgr& m) {
            m.ls->setCurrentRow(1);
            CorpMgrTestPress(&m, u"bbDelete"_s);
            EXPECT_EQ(m.ls->count(), c.Deleted ? 1 : 2);
        });
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf16(c.Message)});
        EXPECT_EQ(Dm1118->GetCorpIndex(id) < 0, c.Deleted);
        EXPECT_GE(Dm1118->GetCorpIndex(other), 0);
    }
}

}  // namespace
