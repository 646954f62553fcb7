// The Form 1118 list page driven as the preparer drives it, on the demo
// museum's 990-T and on a demo corporation: reached from the return, 1118s
// added, changed and deleted through the category dialog, the 1118 worked on
// kept in step with the list, the fields below Schedule B Part II enabled
// only while there is one, and nothing a preparer entered lost when they are
// disabled.

#include "modules/foreign/f1118/U1118List.h"

#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/f1118/Dg1118Category.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every Form 1118 record gone and no 1118 worked on: a return new to the form.
void List1118Clear()
{
    for (TCalcSchedule* table : {Dm1118->so1118, Dm1118->so1118Corp, Dm1118->so1118SchL})
        while (table->RowCount() > 0)
            table->DeleteRecord(0);
    for (TCalcElement* element : {Dm1118->ce1118CurrCategory, Dm1118->ce1118CurrCountry, Dm1118->ce1118CurrPaidOrAccrued})
        element->SetText(QString());
}

// A country picked from the long list as the mouse picks it (the open list
// cannot be scrolled to a far entry without a screen).
void List1118PickCountry(TQoComboBox* combo, const QString& name)
{
    int index = 0;
    while (index < combo->count() && !combo->itemText(index).startsWith(name))
        ++index;
    ASSERT_LT(index, combo->count()) << name.toStdString();
    ASSERT_TRUE(combo->isEnabled());
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// The category dialog as "New" or "Edit" opens it: the boxes clicked, the
// country picked when given, then OK.
void List1118Choose(TFmDg1118Category& d, const QString& category, const QString& countryName = {},
                    const QString& basis = u"Paid"_s)
{
    TDemoPageBed::Click(d.findChild<TQoCheckBox*>(u"cb"_s + QString(category).remove(u' ')));
    if (!countryName.isEmpty())
        List1118PickCountry(d.cbCountry, countryName);
    if (!basis.isEmpty())
        TDemoPageBed::Click(d.findChild<TQoCheckBox*>(u"cb"_s + basis));
    TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s));
}

QStringList List1118Lines(const TFm1118List* page) { return page->ls->Lines(); }

class Form1118List : public ::testing::Test {
protected:
    Form1118List()
    {
        Dm990T->ceGenTaxedAs->SetText(u"Corp"_s);
        FYear = Bed.Demo.Api().GetReturnYear().GetAsInt();
        if (FYear < 2023)
            Bed.Demo.Api().SetReturnYear(2023);
        List1118Clear();
    }
    ~Form1118List() override { Bed.Demo.Api().SetReturnYear(FYear); }

    // The list turned to afresh: its own turn runs even when it is shown.
    TFm1118List* Turn()
    {
        return dynamic_cast<TFm1118List*>(Bed.TurnFrom(Bed.Forms().InputT1, Bed.Forms().Input1118List));
    }
    // "New" with the dialog's choice made.
    void New(const QString& category, const QString& countryName = {})
    {
        InDialog<TFmDg1118Category>([&](TFmDg1118Category& d) { List1118Choose(d, category, countryName); },
                                    [&] { Bed.Click(u"bbNew"); });
    }

    T990T1118Bed Bed;
    int FYear = 0;
};

// The 990-T's Part III foreign tax credit leads to the list, and "New" there
// adds the 1118 the list then shows; the corporation's own descriptor the same.
TEST_F(Form1118List, TheReturnsLeadToTheListWhereNewAddsA1118)
{
    EXPECT_TRUE(Bed.InFormsMenu(Bed.Forms().Input1118List));
    Bed.Turn(Bed.Forms().InputT1);
    Bed.Detail(u"SEdit10");
    EXPECT_NE(dynamic_cast<TFm1118List*>(Bed.Page()), nullptr) << "the credit's detail key leads to the list";
    Bed.Turn(Bed.Forms().InputT1);
    Bed.Click(u"sb1118");
    auto* page = dynamic_cast<TFm1118List*>(Bed.Page());
    ASSERT_NE(page, nullptr) << "the 990-T's foreign tax credit button turns to the Form 1118 list";
    EXPECT_EQ(page->Descriptor(), Bed.Forms().Input1118List);
    EXPECT_TRUE(Bed.Forms().Input1118List->InUse());
    New(u"GEN"_s);
    ASSERT_EQ(Dm1118->so1118->RowCount(), 1);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"Category")->Text(), u"GEN"_s);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"PaidOrAccrued")->Text(), u"Paid"_s);
    EXPECT_EQ(List1118Lines(page), QStringList{u"GEN\t"_s});
    EXPECT_EQ(Dm1118->ce1118CurrCategory->Text(), u"GEN"_s);
    EXPECT_TRUE(Bed.Enabled(u"bbSchA"));
}

TEST(Form1118ListCorporation, TheCorporationsListPageAddsA1118)
{
    TCorp1118Bed bed;
    List1118Clear();
    EXPECT_TRUE(bed.Forms().Input1118List->InUse());
    EXPECT_TRUE(bed.InFormsMenu(bed.Forms().Input1118List));
    auto* page = dynamic_cast<TFm1118List*>(bed.TurnToList());
    ASSERT_NE(page, nullptr);
    InDialog<TFmDg1118Category>([](TFmDg1118Category& d) { List1118Choose(d, u"901j"_s, u"Cuba"_s, u"Accrued"_s); },
                                [&] { bed.Click(u"bbNew"); });
    ASSERT_EQ(Dm1118->so1118->RowCount(), 1);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"CategoryCountry")->Text(), u"CU"_s);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"PaidOrAccrued")->Text(), u"Accrued"_s);
    EXPECT_EQ(List1118Lines(page), QStringList{u"901j\tCU"_s});
    EXPECT_EQ(page->findChild<QLabel*>(u"lbHeader"_s)->text(), u"Foreign Tax Credit (901j - CU)"_s);
}

// The category dialog's close rules: what it refuses keeps it open with the
// message; a duplicate closes it as cancelled with the message and adds nothing.
TEST_F(Form1118List, TheCategoryDialogRefusesWhatCannotBeA1118)
{
    const struct {
        const char* Case;
        const char16_t* Existing;  // category, then country, of a 1118 already there
        const char16_t* ExistingCountry;
        const char16_t* Category;  // the choice; none: no box clicked
        const char16_t* CountryName;
        const char16_t* Message;   // none: accepted
        bool StaysOpen;
    } cases[] = {
        {"no category", u"", u"", u"", u"", u"No category selected. Please select a category", true},
        {"RBT without a country", u"", u"", u"RBT PAS", u"", u"A sanctioned/treaty country is required when using this category.", true},
        {"PAS twice", u"PAS", u"", u"PAS", u"",
         u"You are trying to add a category of income (PAS) that already exists. Canceling add", false},
        {"901j twice for one country", u"901j", u"CU", u"901j", u"Cuba",
         u"You are trying to add a category of income (901j) and Sanctioned/Treaty country (CU) that already exists. Canceling add",
         false},
        {"901j for another country", u"901j", u"CU", u"901j", u"Iran", u"", false},
        {"RBT GEN with a country", u"", u"", u"RBT GEN", u"Cuba", u"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        List1118Clear();
        const QString existing = QString::fromUtf16(c.Existing);
        if (!existing.isEmpty())
            Bed1118::Add1118(existing, QString::fromUtf16(c.ExistingCountry));
        const int before = Dm1118->so1118->RowCount();
        Turn();
        TMessageRecorder messages;
        bool open = false;
        InDialog<TFmDg1118Category>(
            [&](TFmDg1118Category& d) {
                const QString category = QString::fromUtf16(c.Category);
                if (category.isEmpty())
                    TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s));
                else
                    List1118Choose(d, category, QString::fromUtf16(c.CountryName));
                open = d.isVisible();
                if (open)
                    TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbCancel"_s));
            },
            [&] { Bed.Click(u"bbNew"); });
        const QString message = QString::fromUtf16(c.Message);
        EXPECT_EQ(open, c.StaysOpen);
        EXPECT_EQ(messages.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(Dm1118->so1118->RowCount(), before + (message.isEmpty() ? 1 : 0));
        // Refused or cancelled, the 1118 worked on is the one it was.
        if (!message.isEmpty())
            EXPECT_EQ(Dm1118->ce1118CurrCategory->Text(), existing);
    }
}

// "Edit" skips the 1118's own row: its own category is no duplicate, another's is.
TEST_F(Form1118List, EditingA1118ComparesItWithTheOthersOnly)
{
    const struct {
        const char16_t* Category;
        const char16_t* Message;
        const char16_t* Stored;
    } cases[] = {
        {u"GEN", u"", u"GEN"},
        {u"PAS",
         u"You are trying to change the current record to a category of income (PAS) that already exists. Canceling add",
         u"GEN"},
        {u"FB", u"", u"FB"},
    };
    for (const auto& c : cases) {
        List1118Clear();
        Bed1118::Add1118(u"PAS"_s);
        Bed1118::Add1118(u"GEN"_s);
        TFm1118List* page = Turn();
        Bed.Select(u"ls", 1);
        TMessageRecorder messages;
        InDialog<TFmDg1118Category>(
            [&](TFmDg1118Category& d) {
                EXPECT_TRUE(d.findChild<TQoCheckBox*>(u"cbGEN"_s)->isChecked()) << "the 1118's own category shown";
                List1118Choose(d, QString::fromUtf16(c.Category), {}, u"Accrued"_s);
            },
            [&] { Bed.Click(u"bbEdit"); });
        const QString message = QString::fromUtf16(c.Message);
        EXPECT_EQ(messages.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(Dm1118->so1118->GetSchItem(1, u"Category")->Text(), QString::fromUtf16(c.Stored));
        EXPECT_EQ(List1118Lines(page).value(1), QString::fromUtf16(c.Stored) + u"\t"_s);
        EXPECT_EQ(Dm1118->ce1118CurrCategory->Text(), QString::fromUtf16(c.Stored));
        EXPECT_EQ(Dm1118->so1118->RowCount(), 2);
    }
}

// What needs a selected 1118 says so and does nothing else.
TEST_F(Form1118List, WithNo1118TheActionsShowTheirMessagesAndTheFieldsAreDisabled)
{
    Turn();
    const struct {
        const char16_t* Button;
        const char16_t* Message;
    } cases[] = {
        {u"bbEdit", u"Please select an item in the list"},
        {u"bbSchL", u"Please select a category"},
    };
    for (const auto& c : cases) {
        TMessageRecorder messages;
        Bed.Click(c.Button);
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf16(c.Message)});
        EXPECT_EQ(Bed.Page()->objectName(), u"TFm1118List"_s);
    }
    EXPECT_EQ(Dm1118->so1118SchL->RowCount(), 0);
    for (const char16_t* name : {u"bbSchA", u"edPYTaxSuspended", u"edCarryBack", u"edCreditIncrease", u"sbB1a",
                                 u"sbB3", u"sbSchH2", u"edSchIFrgnTaxCO", u"sbI1"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    for (const char16_t* name : {u"edBoycott", u"bbNew", u"bbCorps"})
        EXPECT_TRUE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
}

// Selecting a 1118 makes it the one worked on: a category without a
// country leaves the current country empty; the fields follow.
TEST_F(Form1118List, SelectingA1118MakesItTheOneWorkedOn)
{
    Bed1118::Add1118(u"901j"_s, u"CU"_s, u"Accrued"_s);
    Bed1118::Add1118(u"PAS"_s, u"CU"_s, u"Paid"_s);  // a country the category does not take
    TFm1118List* page = Turn();
    EXPECT_EQ(List1118Lines(page), (QStringList{u"901j\tCU"_s, u"PAS\t"_s}));
    const struct {
        int Line;
        const char16_t *Category, *Country, *Basis, *Header;
    } cases[] = {
        {0, u"901j", u"CU", u"Accrued", u"Foreign Tax Credit (901j - CU)"},
        {1, u"PAS", u"", u"Paid", u"Foreign Tax Credit (PAS)"},
    };
    for (const auto& c : cases) {
        Bed.Select(u"ls", c.Line);
        EXPECT_EQ(Dm1118->ce1118CurrCategory->Text(), QString::fromUtf16(c.Category));
        EXPECT_EQ(Dm1118->ce1118CurrCountry->Text(), QString::fromUtf16(c.Country));
        EXPECT_EQ(Dm1118->ce1118CurrPaidOrAccrued->Text(), QString::fromUtf16(c.Basis));
        EXPECT_EQ(Dm1118->so1118->Current(), c.Line);
        for (const char16_t* header : {u"lbHeader", u"lbHeaderB", u"lbHeaderI"})
            EXPECT_EQ(Bed.Control<QLabel>(header)->text(), QString::fromUtf16(c.Header));
        EXPECT_TRUE(Bed.Enabled(u"edCarryBack"));
        EXPECT_TRUE(Bed.Enabled(u"bbSchA"));
    }
}

// Entries on the page land in the selected 1118; the top's in the module.
TEST_F(Form1118List, EntriesLandInTheSelected1118)
{
    Bed1118::Add1118(u"PAS"_s);
    Bed1118::Add1118(u"GEN"_s);
    Turn();
    Bed.Select(u"ls", 1);
    Bed.Type(u"edCarryBack", u"1,500"_s);
    Bed.Type(u"edIncomeFromReturn", u"250000"_s);
    Bed.Type(u"edBoycott", u"75"_s);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(1, u"CarryBack")->Text(), u"1500"_s);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(1, u"IncomeFromReturn")->Text(), u"250000"_s);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"CarryBack")->Text(), QString());
    EXPECT_EQ(Dm1118->ce1118Boycott->Text(), u"75"_s);
    EXPECT_EQ(Bed.Edit(u"edIncomeFromReturn")->text(), u"250,000"_s);
    EXPECT_EQ(Bed.Edit(u"edIncomeFromReturn")->alignment() & Qt::AlignRight, Qt::AlignRight);
}

// Line 8a is the return's taxable income before the NOL deduction, followed
// as the return is figured again; a typed figure stands in its place, shown
// beside the return's, and leaves when it is cleared.
TEST_F(Form1118List, Line8aIsTheReturnsIncomeUnlessTyped)
{
    Bed1118::Add1118(u"GEN"_s);
    Turn();
    Bed.Select(u"ls", 0);
    Bed.Type(u"edCarryBack", u"100"_s);
    const QString fromReturn = AmountDisplay(Dm990T->ceT2BeforeNOL->Text());
    ASSERT_FALSE(fromReturn.isEmpty()) << "the museum's 990-T has an unrelated business income";
    const struct {
        const char16_t *Typed, *Stored, *Line8a;
    } cases[] = {
        {u"", u"", nullptr},
        {u"1,000,000", u"1000000", u"1,000,000"},
        {u"", u"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        Bed.Type(u"edIncomeFromReturn", QString::fromUtf16(c.Typed));
        EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"IncomeFromReturn")->Text(), QString::fromUtf16(c.Stored));
        EXPECT_EQ(Bed.Edit(u"edIncomeFromReturnClc")->text(), fromReturn);
        EXPECT_EQ(Bed.Edit(u"edIncomeAllSources")->text(), c.Line8a ? QString::fromUtf16(c.Line8a) : fromReturn);
        EXPECT_TRUE(Bed.Edit(u"edIncomeAllSources")->isReadOnly());
    }
}

// A page with nothing worked on disables its fields and shows them empty,
// but what the rows hold stays: turning the page and clicking erases nothing.
TEST_F(Form1118List, DisabledFieldsEraseNothing)
{
    const int row = Bed1118::Add1118(u"GEN"_s);
    const QStringList fields = {u"PYTaxSuspended"_s, u"HighTaxKickout"_s, u"CarryBack"_s, u"IncomeFromSchAOvr"_s,
                                u"IncomeFromReturn"_s, u"OtherAdj"_s, u"CreditIncrease"_s, u"SchISec907Recap"_s,
                                u"SchIFrgnTaxCO"_s};
    for (int i = 0; i < fields.size(); ++i)
        Dm1118->so1118->GetSchItem(row, fields[i])->SetText(QString::number(100 * (i + 1)));
    // A 1118 whose category was never set: nothing is worked on.
    Dm1118->so1118->GetSchItem(row, u"Category")->SetText(QString());
    TFm1118List* page = Turn();
    EXPECT_FALSE(Bed.Enabled(u"edCarryBack"));
    EXPECT_EQ(Bed.Edit(u"edCarryBack")->text(), QString());
    Bed.Select(u"ls", 0);
    Bed.Click(u"edCarryBack");
    InDialog<TFmDg1118Category>([](TFmDg1118Category& d) { d.CancelClick(); }, [&] { Bed.Click(u"bbEdit"); });
    page = Turn();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(Dm1118->so1118->GetSchItem(row, fields[i])->Text(), QString::number(100 * (i + 1)))
            << fields[i].toStdString();
}

// The question names the 1118 by its long name (and country); only OK deletes.
TEST_F(Form1118List, DeleteAsksByTheLongNameAndOnlyOKDeletes)
{
    const struct {
        const char16_t *Category, *Country;
        int Answer;
        const char16_t* Question;
    } cases[] = {
        {u"GEN", u"", mrCancel, u"Delete the 1118 for \"General category income\"\rAre you sure?"},
        {u"901j", u"CU", mrOk,
         u"Delete the 1118 for \"Section 901(j) income\" associated with \"Cuba\"\rAre you sure?"},
        {u"GEN", u"", mrOk, u"Delete the 1118 for \"General category income\"\rAre you sure?"},
    };
    for (const auto& c : cases) {
        List1118Clear();
        Bed1118::Add1118(QString::fromUtf16(c.Category), QString::fromUtf16(c.Country));
        TFm1118List* page = Turn();
        TMessageRecorder messages;
        messages.Answers = {c.Answer};
        Bed.Click(u"bbDelete");
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf16(c.Question)});
        const bool deleted = c.Answer == mrOk;
        EXPECT_EQ(Dm1118->so1118->RowCount(), deleted ? 0 : 1);
        EXPECT_EQ(page->ls->count(), deleted ? 0 : 1);
        // No 1118 left: none is worked on, and the fields say so.
        EXPECT_EQ(Dm1118->ce1118CurrCategory->Text().isEmpty(), deleted);
        EXPECT_EQ(Bed.Enabled(u"edCarryBack"), !deleted);
    }
}

// Schedule L's row for the category (and country) is made once; the second
// use finds it. Both times the page turns to Schedule L.
TEST_F(Form1118List, TheScheduleLButtonAddsItsRowOnce)
{
    Bed1118::Add1118(u"GEN"_s);
    Bed1118::Add1118(u"901j"_s, u"CU"_s);
    for (int pass = 0; pass < 2; ++pass) {
        for (int line = 0; line < 2; ++line) {
            Turn();
            Bed.Select(u"ls", line);
            Bed.Click(u"bbSchL");
            EXPECT_EQ(Bed.Page()->Descriptor(), Dm1118->Input1118SchL);
        }
    }
    TCalcSchedule* schL = Dm1118->so1118SchL;
    ASSERT_EQ(schL->RowCount(), 2);
    EXPECT_EQ(schL->GetSchItem(0, u"Category")->Text(), u"GEN"_s);
    EXPECT_EQ(schL->GetSchItem(0, u"CategoryCountry")->Text(), QString());
    EXPECT_EQ(schL->GetSchItem(1, u"Category")->Text(), u"901j"_s);
    EXPECT_EQ(schL->GetSchItem(1, u"CategoryCountry")->Text(), u"CU"_s);
    EXPECT_EQ(schL->Current(), 1);
}

// The jumps of the page, each with Back to the line left but Schedule H's.
TEST_F(Form1118List, JumpsTurnToTheSchedules)
{
    const struct {
        const char16_t* Button;
        TQoformInfo* TDm1118::*Page;
        const char16_t* Focus;
    } cases[] = {
        {u"bbSchA", &TDm1118::Input1118SchA, u""},
        {u"sbSchA17", &TDm1118::Input1118SchA, u"edTotalIncomeLoss"},
        {u"sbB7", &TDm1118::Input1118SchA, u"edTotalIncomeLoss"},
        {u"sbB1a", &TDm1118::Input1118SchA, u"edSchBPart1PorA"},
        {u"sbB2", &TDm1118::Input1118SchA, u"edSchBPart1Deemed"},
        {u"sbB3", &TDm1118::Input1118SchG, u"edSchGTotal"},
        {u"sbI1", &TDm1118::Input1118SchI, u"edSchIOilAndGasInc"},
        {u"sbI3", &TDm1118::Input1118SchI, u"edSchITaxFromPart1"},
        {u"sbSchH2", &TDm1118::Input1118SchHPart2, u"edSchHPart2Sec245A"},
    };
    Bed1118::Add1118(u"GEN"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Button).toStdString());
        TFm1118List* page = Turn();
        Bed.Click(c.Button);
        ASSERT_NE(Bed.Page(), nullptr);
        EXPECT_EQ(Bed.Page()->Descriptor(), Dm1118->*c.Page);
        const QString focus = QString::fromUtf16(c.Focus);
        if (!focus.isEmpty()) {
            ASSERT_NE(page->CurrentControl(), nullptr);
            EXPECT_EQ(page->CurrentControl()->objectName(), focus);
        }
    }
}

// The hint of the list follows the entry under the pointer.
TEST_F(Form1118List, TheListsHintNamesTheEntry)
{
    Bed1118::Add1118(u"GEN"_s);
    Bed1118::Add1118(u"901j"_s, u"CU"_s);
    TFm1118List* page = Turn();
    const auto pointAt = [page](int line) {
        QMouseEvent move(QEvent::MouseMove, page->ls->visualItemRect(page->ls->item(line)).center(),
                         page->ls->viewport()->mapToGlobal(QPoint()), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page->ls->viewport(), &move);
    };
    pointAt(1);
    EXPECT_EQ(page->ls->toolTip(), u"Section 901(j) income associated with Cuba"_s);
    pointAt(0);
    EXPECT_EQ(page->ls->toolTip(), u"General category income"_s);
}

}  // namespace
