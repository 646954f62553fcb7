// The 990-T's first page driven as the preparer drives it: the layout of the
// return year, the lines opened or closed by the taxation at page turn and
// by a click, captions and amounts as the form shows them, every field
// reached by Tab and Enter, the dialogs of its lines, its jumps, and the
// e-file checks' controls present under one name on every layout.

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/pages/Fm990T.h"
#include "modules/exempt/pages/Fm990TDialogs.h"

#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/pages/Pages990T_fixture.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/FmDgContribCO.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/NotesLayout_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QSet>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Returns an empty name when no widget has the focus, so a Tab walk can record every step without
// a null check.
QString Focused()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The fixture remembers the return year at construction and restores it on destruction, so a test
// that switches years leaves the next test in the year it found. It also starts each test as a
// 501(c) corporation with the proxy and accounting-method answers cleared.
class Form990TPage : public TPageTest {
protected:
    Form990TPage() : TPageTest(&TNDescriptors::InputT1, &TNDescriptors::GenInfoT)
    {
        FYear = Bed.Demo.Api().GetReturnYear().GetAsInt();
        SetTaxedAs(u"Corp"_s, u"501(c) corporation"_s);
        T().ceGenTProxyTaxOnly->SetText(QString());
        T().ceTAcctMethChg->SetText(QString());
        T().ceTAcctMethDesc->SetText(QString());
    }
    ~Form990TPage() override { Bed.Demo.Api().SetReturnYear(FYear); }

    // T is shorthand for the shared Dm990T. Values set through it are what the page reads at its
    // next turn.
    static TDm990T& T() { return *Dm990T; }
    // Both fields are set together because tests switch between the Corp/Trust pair and its
    // matching organization type.
    static void SetTaxedAs(const QString& taxedAs, const QString& type)
    {
        T().ceGenTaxedAs->SetText(taxedAs);
        T().ceGenTType->SetText(type);
    }
    // The page of a return of that year, made anew as opening such a return makes it.
    TFm990TPage* TurnInYear(int year)
    {
        // Turning to GenInfoT first means the page deleted next is not the one on display.
        // Deleting the held page form makes the following turn build InputT1's page anew, so its
        // layout class matches the year just set.
        Bed.Turn(Bed.Forms().GenInfoT);
        Bed.Demo.Api().SetReturnYear(year);
        if (TPageForm* held = Bed.Forms().InputT1->GetPageForm())
            delete held;
        return dynamic_cast<TFm990TPage*>(Bed.Turn(Bed.Forms().InputT1));
    }
    TFm990TPage* Page() const { return dynamic_cast<TFm990TPage*>(Bed.Page()); }
    // Has looks for a control by name anywhere on the current page, whether or not it is shown. It
    // tells which layout carries a line, unlike Bed.Shown.
    bool Has(QStringView name) const { return FindControl<QWidget>(Bed.Page(), name.toString()) != nullptr; }

    // Tests expect Caught.Messages to be empty, showing that no message box appeared during their
    // steps.
    TMessageCatcher Caught;

private:
    int FYear = 0;
};

TEST_F(Form990TPage, TheReturnYearChoosesTheLayout)
{
    // 2021 and 2022 share TFm990T_21, and 2023 and 2024 share TFm990T_23. SEdit49 exists only
    // before 2023, cbHurricane from 2021, ed3800 from 2023, and sbNOL2 whenever the year is after
    // 2020.
    const struct {
        int Year;
        const char* Class;
        bool Form4136Override, Hurricane, ElectivePayment;
    } cases[] = {
        {2020, "TFm990T", true, false, false},     {2021, "TFm990T_21", true, true, false},
        {2022, "TFm990T_21", true, true, false},   {2023, "TFm990T_23", false, true, true},
        {2024, "TFm990T_23", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        TFm990TPage* page = TurnInYear(c.Year);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), QString::fromLatin1(c.Class));
        EXPECT_EQ(page->lbYear->text(), QString::number(c.Year));
        EXPECT_EQ(Has(u"SEdit49"), c.Form4136Override);
        EXPECT_EQ(Has(u"cbHurricane"), c.Hurricane);
        EXPECT_EQ(Has(u"ed3800"), c.ElectivePayment);
        EXPECT_EQ(Has(u"sbNOL2"), c.Year > 2020) << "the NOL carryover lines of Part 4";
    }
}

// The NOL buttons open the loss dialog of the return year, whichever line they stand on.
TEST_F(Form990TPage, EachNOLButtonOpensTheYearsLossDialog)
{
    // Both NOL dialog classes are replaced with probes: plain dialogs named after the class they
    // stand for. The test then sees which class name the page asked for without building a real
    // loss dialog. The earlier factories are kept so they can be put back afterwards.
    const QStringList names = {u"TFmDg990TNOL"_s, u"TFmDg990TNOL_22"_s};
    std::map<QString, TClassFactory> kept;
    for (const QString& name : names) {
        kept[name] = FindClass(name);
        RegisterClass(name, [name](QWidget* parent) -> QWidget* {
            auto* probe = new TQoDialog(parent);
            probe->setObjectName(name);
            return probe;
        });
    }
    const struct {
        int Year;
        const char16_t* Button;
        const char* Dialog;
    } cases[] = {{2020, u"sbNOL", "TFmDg990TNOL"},    {2021, u"sbNOL", "TFmDg990TNOL"},
                 {2021, u"sbNOL3", "TFmDg990TNOL"},   {2022, u"sbNOL", "TFmDg990TNOL_22"},
                 {2022, u"sbNOL2", "TFmDg990TNOL_22"}, {2024, u"sbNOL3", "TFmDg990TNOL_22"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Year) + " " + QString::fromUtf16(c.Button).toStdString());
        ASSERT_NE(TurnInYear(c.Year), nullptr);
        QString opened;
        TDialogDriver driver([&](TQoDialog* dialog) {
            opened = dialog->objectName();
            dialog->CancelClick();
        });
        Bed.Click(c.Button);
        EXPECT_EQ(opened, QString::fromLatin1(c.Dialog));
    }
    // A class that had a factory before the test gets it back; one that had none is unregistered,
    // so the probes do not outlive the test.
    for (const QString& name : names)
        kept[name] ? RegisterClass(name, kept[name]) : UnRegisterClass(name);
    EXPECT_EQ(Caught.Messages, QStringList());
}

// Every control the e-file checks jump to is on every layout, under the same
// name, showing the same figure, and can take the focus.
TEST_F(Form990TPage, EveryControlTheEFileChecksNameIsOnEveryLayoutAsTheSameLine)
{
    // pathOf holds the calc binding first seen for each jump target. emplace keeps that first
    // value, so each later layout is compared against the first one.
    std::map<QString, QString> pathOf;
    for (const QString& className : {u"TFm990T"_s, u"TFm990T_21"_s, u"TFm990T_23"_s}) {
        SCOPED_TRACE(className.toStdString());
        // The lookup uses the lowercased class name, which passes only if class lookup ignores
        // case.
        const TClassFactory factory = FindClass(className.toLower());
        ASSERT_TRUE(factory) << "registered by name, found in any case";
        // Each layout is built with no parent and owned by the unique_ptr, so it is deleted at the
        // end of its iteration and never shown.
        std::unique_ptr<QWidget> page(factory(nullptr));
        for (const QString& name : TFm990TPage::JumpTargets()) {
            auto* edit = FindControl<TSEdit>(page.get(), name);
            ASSERT_NE(edit, nullptr) << name.toStdString();
            EXPECT_NE(edit->focusPolicy() & Qt::TabFocus, 0) << name.toStdString();
            const auto [known, added] = pathOf.emplace(name, edit->CalcNm());
            EXPECT_EQ(known->second, edit->CalcNm()) << name.toStdString();
        }
    }
    // SEdit10 is bound to the corporation's foreign tax credit field on every layout. SEdit4's
    // binding is empty because it carries only the note mark.
    EXPECT_EQ(pathOf[u"SEdit10"_s], u"Dm990T.ceT2ForTaxCred"_s);
    EXPECT_EQ(pathOf[u"SEdit4"_s], QString()) << "the accounting-method note's mark is bound to no figure";
}

TEST_F(Form990TPage, TheTaxationOpensItsLinesAtPageTurn)
{
    const struct {
        const char16_t* TaxedAs;
        const char16_t* Type;
        bool Corp;
    } cases[] = {{u"Corp", u"501(c) corporation", true}, {u"Trust", u"501(c) trust", false}};
    // Each case is turned in 2021. A trust opens the trust-only lines and the excess line, while a
    // corporation opens the print box and its own lines, SEdit10 among them.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.TaxedAs).toStdString());
        SetTaxedAs(QString::fromUtf16(c.TaxedAs), QString::fromUtf16(c.Type));
        ASSERT_NE(TurnInYear(2021), nullptr);
        EXPECT_EQ(Bed.Shown(u"cbPrint"), c.Corp);
        EXPECT_EQ(Bed.Shown(u"lbExcess"), !c.Corp);
        EXPECT_EQ(Bed.Shown(u"edExcess"), !c.Corp);
        for (const char16_t* trustOnly : {u"SEdit48", u"SpeedButton8", u"GenLabel124", u"SEdit46", u"SpeedButton6",
                                          u"GenLabel123", u"SEdit69", u"SpeedButton16"})
            EXPECT_EQ(Bed.Enabled(trustOnly), !c.Corp) << QString::fromUtf16(trustOnly).toStdString();
        for (const char16_t* corpOnly : {u"SEdit50", u"SpeedButton9", u"GenLabel125", u"SEdit10"})
            EXPECT_EQ(Bed.Enabled(corpOnly), c.Corp) << QString::fromUtf16(corpOnly).toStdString();
        // The trust's tax method: the rate schedule while Schedule D chose none.
        EXPECT_EQ(Bed.Shown(u"lbTrustTax"), !c.Corp);
        // lbSchD stays hidden in both cases, matching the rate-schedule method named in the
        // comment above.
        EXPECT_FALSE(Bed.Shown(u"lbSchD"));
    }

    // From 2023 the minimum tax is a corporation's as well: its source follows the organization.
    SetTaxedAs(u"Corp"_s, u"501(c) corporation"_s);
    // From 2023, lbAMT names the source that matches the organization. The trust case is checked
    // after TurnAgain because the caption is set when the page is turned.
    ASSERT_NE(TurnInYear(2023), nullptr);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbAMT")->text(), u"Form 4626"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit46"));
    SetTaxedAs(u"Trust"_s, u"501(c) trust"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbAMT")->text(), u"Form 1041, Schedule I"_s);
    EXPECT_FALSE(Bed.Enabled(u"SEdit10")) << "the corporate foreign tax credit";
}

TEST_F(Form990TPage, AClickOpensTheLinesItAnswers)
{
    ASSERT_NE(TurnInYear(2020), nullptr);
    EXPECT_FALSE(Bed.Shown(u"lbProxy"));
    // Each click on cbProxy toggles ceGenTProxyTaxOnly, and lbProxy follows it at once, with no
    // page turn.
    Bed.Click(u"cbProxy");
    EXPECT_TRUE(T().ceGenTProxyTaxOnly->AsBoolean());
    EXPECT_TRUE(Bed.Shown(u"lbProxy"));
    Bed.Click(u"cbProxy");
    EXPECT_FALSE(Bed.Shown(u"lbProxy"));

    // Line 4b is asked after a change of method, the explanation after its No.
    const struct {
        const char16_t* Box;
        bool AskDescribed, Explain;
    } clicks[] = {{u"cb4aY", true, false}, {u"cb4bN", true, true}, {u"cb4bY", true, false},
                  {u"cb4bN", true, true},  {u"cb4aN", false, false}};
    EXPECT_FALSE(Bed.Enabled(u"cb4bY"));
    // Trace: 4a Yes opens 4b; 4b No also opens the explanation; 4b Yes closes the explanation
    // again; 4b No reopens it; 4a No closes 4b and the explanation.
    for (const auto& c : clicks) {
        SCOPED_TRACE(QString::fromUtf16(c.Box).toStdString());
        Bed.Click(c.Box);
        EXPECT_EQ(Bed.Enabled(u"cb4bY"), c.AskDescribed);
        EXPECT_EQ(Bed.Enabled(u"cb4bN"), c.AskDescribed);
        EXPECT_EQ(Bed.Enabled(u"SEdit4"), c.Explain);
        EXPECT_EQ(Bed.Enabled(u"sbExplain1"), c.Explain);
    }
}

// The 2020 form took a fuel credit of the preparer's own in place of Form 4136's.
TEST_F(Form990TPage, An2020FuelCreditOfThePreparersOwnTakesTheForm4136Place)
{
    const struct {
        int Year;
        const char16_t* Own;
        bool OwnShown;
    } cases[] = {{2020, u"3200", true}, {2020, u"", false}, {2021, u"3200", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        // Worked cases: in 2020 an own figure of 3200 shows SEdit49 and hides the Form 4136 line
        // and button, while an empty one does the reverse. In 2021 the own-figure line does not
        // exist, so the 4136 line shows whatever is entered.
        T().ceT24136Ovr->SetText(QString::fromUtf16(c.Own));
        ASSERT_NE(TurnInYear(c.Year), nullptr);
        EXPECT_EQ(Bed.Shown(u"SEdit49"), c.OwnShown);
        EXPECT_EQ(Bed.Shown(u"SEdit65"), !c.OwnShown);
        EXPECT_EQ(Bed.Shown(u"sb4136"), !c.OwnShown);
    }
    // The own figure is cleared so later tests start without it.
    T().ceT24136Ovr->SetText(QString());
}

TEST_F(Form990TPage, TheYearCaptionsNameTheYears)
{
    const struct {
        int Year;
        const char* Line5;
    } cases[] = {
        {2020, "5  2020 net 965 tax liability paid from 965-A or 965-B, Part 2, column (k), line 3"},
        {2022, "5  2022 net 965 tax liability paid from 965-A, Part 2, column (k)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        TFm990TPage* page = TurnInYear(c.Year);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GenLabel94->text(), QString::fromLatin1(c.Line5));
        EXPECT_EQ(page->GenLabel49->text(), u"6a  %1 overpayment credited to %2"_s.arg(c.Year - 1).arg(c.Year));
        EXPECT_EQ(page->GenLabel51->text(), u"6b  %1 estimated tax payments"_s.arg(c.Year));
    }
    // The lines are captioned as the form words them.
    QStringList captions;
    // The labels are read from the page left by the loop's last turn, the 2022 layout.
    for (const QLabel* label : Bed.Page()->findChildren<QLabel*>())
        captions << label->text();
    for (const QString& line : {u"11  Unrelated business taxable income"_s, u"7  Total payments"_s,
                                u"8  Specific deduction"_s, u"1c  General business credit (Form 3800)"_s})
        EXPECT_TRUE(captions.contains(line)) << line.toStdString();
}

TEST_F(Form990TPage, AmountsStandRightWithSeparatorsAndEntriesReachTheReturn)
{
    ASSERT_NE(TurnInYear(2023), nullptr);
    // Each entry gives a control, the text typed, the Dm990T field it must land in and the text
    // shown afterwards. 12345678901 is beyond the 32-bit signed range of 2,147,483,647, yet it
    // must still land and show with its separators.
    ExpectEntriesLand(Bed, {
        {u"SEdit40", u"2500000", &TDm990T::ceT1ContribOvr, u"2,500,000"},
        {u"SEdit56", u"1000", &TDm990T::ceTSpecDedSmall, u"1,000"},
        {u"SEdit28", u"12345678901", &TDm990T::ceT2Credited, u"12,345,678,901"},
    });
    // The corporation's foreign tax credit is an entry up to 2022 (from 2023
    // it is Form 1118's).
    ASSERT_NE(TurnInYear(2022), nullptr);
    // In 2022, SEdit10 takes a typed 4200 into ceT2ForTaxCred and shows 4,200.
    ExpectEntriesLand(Bed, {{u"SEdit10", u"4200", &TDm990T::ceT2ForTaxCred, u"4,200"}});
    ASSERT_NE(TurnInYear(2023), nullptr);
    // A computed figure is shown the same way and cannot be typed over.
    T().ceT2CorpTax->SetText(u"1234567"_s);
    // The computed tax is set directly on Dm990T, then the page is turned again so it shows the
    // value. SEdit5 must format it as 1,234,567 and stay read-only.
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.Edit(u"SEdit5")->text(), u"1,234,567"_s);
    EXPECT_TRUE(Bed.Edit(u"SEdit5")->isReadOnly());
    EXPECT_EQ(Caught.Messages, QStringList());
}

// Enter moves on along the same chain as Tab in the main window (the
// window's own, not the page's), so a field Tab reaches, Enter reaches too.
TEST_F(Form990TPage, TabReachesEveryFieldOnEachLayout)
{
    // Three years cover the three layout classes, since 2022 and 2024 reuse the 21 and 23 layouts.
    for (int year : {2020, 2021, 2023}) {
        SCOPED_TRACE(year);
        ASSERT_NE(TurnInYear(year), nullptr);
        QWidget* page = Bed.Page();
        QSet<QString> fields;
        // Only enabled, visible edits and check boxes that accept Tab focus count as fields.
        // Labels, buttons and hidden or closed lines are left out.
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const bool field = dynamic_cast<TSEdit*>(w) || dynamic_cast<TQoCheckBox*>(w);
            if (field && w->isEnabled() && w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus))
                fields << w->objectName();
        }
        // Requiring more than 40 fields guards against a search that found too few controls for
        // the walk to mean anything.
        ASSERT_GT(fields.size(), 40);
        // The walk starts at edSchA. It is capped at three times the field count and stops as soon
        // as every field has been reached.
        Bed.Edit(u"edSchA")->setFocus(Qt::TabFocusReason);
        QSet<QString> reached{Focused()};
        for (int step = 0; step < 3 * fields.size() && !reached.contains(fields); ++step) {
            PressKeyOnFocus(Qt::Key_Tab);
            reached << Focused();
        }
        // The set difference lists each field the walk never reached. It must be empty.
        EXPECT_EQ(fields - reached, QSet<QString>());
        // The calculated figures are passed over.
        for (const char16_t* shown : {u"SEdit5", u"SEdit9", u"SEdit29", u"SEdit31"})
            EXPECT_FALSE(reached.contains(QString::fromUtf16(shown))) << QString::fromUtf16(shown).toStdString();
    }
}

// The federal forms' carryover dialog, registered as the program registers it.
class PriorYearCarryovers : public Form990TPage {
protected:
    // The carryover dialog is registered only if no class of that name exists yet, and FRegistered
    // makes sure the destructor unregisters only what this fixture added.
    PriorYearCarryovers()
    {
        if (!FindClass(TFmDgContribCO::ClassName())) {
            RegisterContribCODialog();
            FRegistered = true;
        }
    }
    ~PriorYearCarryovers() override
    {
        if (FRegistered)
            UnRegisterContribCODialog();
    }

    // Returns null while Dm8283 is null. Tests assert non-null before using it.
    TCalcSchedule* Carryovers() const { return Dm8283 ? Dm8283->soContribCO : nullptr; }

private:
    bool FRegistered = false;
};

TEST_F(PriorYearCarryovers, TheDialogMarksTheCarryoverNotTheCorporateTax)
{
    // The corporate tax of 84000 and one carryover row (2021, 15000) are set, then the page is
    // turned again so both show. ShowPYContrib is then called directly, with OK pressed in the
    // dialog.
    ASSERT_NE(TurnInYear(2023), nullptr);
    T().ceT2CorpTax->SetText(u"84000"_s);
    TCalcSchedule* carryovers = Carryovers();
    ASSERT_NE(carryovers, nullptr);
    carryovers->Clear();
    const int row = carryovers->AddRow();
    carryovers->GetSchItem(row, u"Year")->SetText(u"2021"_s);
    carryovers->GetSchItem(row, u"Amount")->SetText(u"15000"_s);
    ASSERT_NE(TurnAgain(), nullptr);

    TDialogDriver driver([](TQoDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), u"Prior year contribution carryovers"_s);
        dialog->OkClick();
    });
    Page()->ShowPYContrib(carryovers);
    EXPECT_EQ(driver.Shown, 1);
    TSEdit* corpTax = Bed.Edit(u"SEdit5");
    EXPECT_EQ(corpTax->text(), u"84,000"_s);
    // After the dialog, the corporate tax line must stay in its normal font. Only the carryover
    // line is marked, either bold or with "Attached".
    EXPECT_FALSE(corpTax->font().bold()) << "line 1's tax is no carryover";
    TSEdit* carryover = Bed.Edit(u"edPYContrib");
    EXPECT_TRUE(carryover->font().bold() || carryover->text() == u"Attached"_s);
    // The carryover schedule lives on the shared Dm8283, so it is cleared before the test ends.
    carryovers->Clear();
}

// The button opens the carryover years themselves: each year's amount in
// its own row, with their total.
TEST_F(PriorYearCarryovers, TheButtonShowsEachYearsCarryoverAndTheirTotal)
{
    // Worked total: 4000 for 2020 plus 1250 for 2022 gives 5250. The dialog shows it as "5,250",
    // and after OK ce8283ContribCOAll holds "5250".
    ASSERT_NE(TurnInYear(2023), nullptr);
    TCalcSchedule* carryovers = Carryovers();
    ASSERT_NE(carryovers, nullptr);
    carryovers->Clear();
    const std::pair<const char16_t*, const char16_t*> years[] = {{u"2020", u"4000"}, {u"2022", u"1250"}};
    for (const auto& [year, amount] : years) {
        const int row = carryovers->AddRow();
        carryovers->GetSchItem(row, u"Year")->SetText(QString::fromUtf16(year));
        carryovers->GetSchItem(row, u"Amount")->SetText(QString::fromUtf16(amount));
    }
    QStringList shown;
    TDialogDriver driver([&shown](TQoDialog* dialog) {
        EXPECT_NE(dynamic_cast<TFmDgContribCO*>(dialog), nullptr);
        for (QLabel* label : dialog->findChildren<QLabel*>())
            shown << label->text();
        dialog->OkClick();
    });
    Bed.Click(u"sbPYContrib");
    EXPECT_EQ(driver.Shown, 1);
    EXPECT_TRUE(Caught.Messages.isEmpty()) << Caught.Messages.join(u'\n').toStdString();
    EXPECT_TRUE(shown.contains(u"5,250"_s)) << shown.join(u" | ").toStdString();
    // Opening and confirming must not add a row, so the schedule still holds the two years
    // entered.
    EXPECT_EQ(carryovers->RowCount(), 2) << "looking adds no row";
    EXPECT_EQ(Dm8283->ce8283ContribCOAll->Text(), u"5250"_s) << "the page's carryover follows the dialog";
    carryovers->Clear();
}

TEST_F(Form990TPage, TheProxyTaxDialogKeepsItsEntriesUnlessCancelled)
{
    ASSERT_NE(TurnInYear(2021), nullptr);
    // Dues start at 50000, lobbying at 20000 and the nondeductible amount empty. Each pass types
    // new dues and 1000 into SEdit3.
    T().cePrxDues->SetText(u"50000"_s);
    T().cePrxLobby->SetText(u"20000"_s);
    T().cePrxNondeduc->SetText(QString());
    const struct {
        const char* How;
        std::function<void(T990TDialog*)> Close;
        const char16_t* Dues;
    } cases[] = {
        {"Cancel", [](T990TDialog* d) { d->bbCancelClick(); }, u"50000"},
        {"OK", [](T990TDialog* d) { d->bbOKClick(); }, u"65000"},
        {"the window's close box", [](T990TDialog* d) { d->close(); }, u"70000"},
    };
    // typed is indexed by i in step with cases. OK keeps 65000, so the close-box pass starts from
    // 65000 and types 70000, which it keeps. Cancel restores the 50000 held before that dialog
    // opened.
    const char16_t* typed[] = {u"65000", u"65000", u"70000"};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.How);
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = dynamic_cast<T990TDialog*>(dialog);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), u"Proxy Tax"_s);
            ShowActive(d);
            TPageBed::Type(d->findChild<TSEdit*>(u"SEdit1"_s), QString::fromUtf16(typed[i]), Qt::Key_Tab);
            TPageBed::Type(d->findChild<TSEdit*>(u"SEdit3"_s), u"1000"_s, Qt::Key_Tab);
            // While the dialog is open, the typed dues are already on Dm990T. The dialog writes
            // through as each entry is made, and Cancel must undo that.
            EXPECT_EQ(T().cePrxDues->Text(), QString::fromUtf16(typed[i]));
            c.Close(d);
        });
        // Detail on SEdit62 opens the proxy tax dialog for that line.
        Bed.Detail(u"SEdit62");
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(T().cePrxDues->Text(), QString::fromUtf16(c.Dues));
        EXPECT_EQ(T().cePrxLobby->Text(), u"20000"_s);
        // The nondeductible amount is kept after OK and after the close box, and dropped after
        // Cancel. It is cleared after each pass so the next one starts empty.
        EXPECT_EQ(T().cePrxNondeduc->Text(), std::string(c.How) == "Cancel" ? QString() : u"1000"_s);
        T().cePrxNondeduc->SetText(QString());
        ++i;
    }
}

TEST_F(Form990TPage, DetailButtonsTurnToTheFormsThatGiveTheirLines)
{
    const struct {
        // Page is a pointer to a TNDescriptors member, so each case names its target form's
        // descriptor, read through Bed.Forms() after the click.
        const char16_t* Type;
        const char16_t* Button;
        const char16_t* Line;
        TQoformInfo* TNDescriptors::*Page;
    } cases[] = {
        {u"501(c) corporation", u"SpeedButton6", u"SEdit46", &TNDescriptors::Input4626},
        {u"501(c) trust", u"SpeedButton6", u"SEdit46", &TNDescriptors::Input1041SchI},
        {u"501(c) corporation", u"sbSchA", u"edSchA", &TNDescriptors::InputTSchA},
        {u"501(c) corporation", u"sb1118", u"SEdit10", &TNDescriptors::Input1118List},
        {u"501(c) corporation", u"sb2220", u"SEdit30", &TNDescriptors::Input2220},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Button).toStdString());
        const bool corp = QString::fromUtf16(c.Type).endsWith(u"corporation");
        SetTaxedAs(corp ? u"Corp"_s : u"Trust"_s, QString::fromUtf16(c.Type));
        TFm990TPage* page = TurnInYear(2023);
        ASSERT_NE(page, nullptr);
        Bed.Click(c.Button);
        ASSERT_NE(Bed.Page(), nullptr);
        EXPECT_EQ(Bed.Page()->Descriptor(), Bed.Forms().*c.Page);
        ASSERT_NE(page->CurrentControl(), nullptr);
        // The old page's current control must be the line whose button was clicked, so going Back
        // returns the focus to it.
        EXPECT_EQ(page->CurrentControl()->objectName(), QString::fromUtf16(c.Line)) << "Back returns to the line";
    }
}

// The explanation of an accounting-method change is e-filed with the part
// and line it explains: the note editor shows both, a new note starting at
// line 4b, and keeps what the preparer typed there with the note.
TEST_F(Form990TPage, TheAccountingMethodExplanationTakesItsPartAndLineAndMarksItsEdit)
{
    // Every federal note is deleted first, so the method-change note starts absent and
    // references() starts empty.
    for (TCalcSchedule* notes = DmFed->soNotes; notes->RowCount() > 0;)
        notes->DeleteRecord(0);
    T().ceTAcctMethChg->SetText(u"Y"_s);
    T().ceTAcctMethDesc->SetText(u"N"_s);
    ASSERT_NE(TurnInYear(2021), nullptr);
    EXPECT_TRUE(Bed.Enabled(u"sbExplain1"));
    EXPECT_EQ(Bed.Edit(u"SEdit4")->text(), QString());
    // references returns an empty list while no note exists under the TAcctMethChg key. Otherwise
    // it returns the note's group, LineRef, RegRef and text, in that order.
    const auto references = [] {
        TProgramNote note(DmFed->soNotes, u"TAcctMethChg"_s);
        if (note.Row() < 0)
            return QStringList();
        return QStringList{note.Group(), DmFed->soNotes->GetSchItem(note.Row(), u"LineRef")->Text(),
                           DmFed->soNotes->GetSchItem(note.Row(), u"RegRef")->Text(), note.Text()};
    };

    // Opened and cancelled: the references a new note starts with are no entry.
    QStringList shown;
    // open clears shown, opens the editor with sbExplain1 and checks its title and the
    // 25-character limit on both reference edits. It records the part and line the editor started
    // with before handing over to act.
    const auto open = [&](const std::function<void(TFmNoteEditor&, QLineEdit* part, QLineEdit* line)>& act) {
        shown.clear();
        InDialog<TFmNoteEditor>(
            [&](TFmNoteEditor& editor) {
                EXPECT_EQ(editor.windowTitle(), u"Orgs change in accounting was not explained on federal return"_s);
                QLineEdit* part = NoteEditCaptioned(editor, u"Part number:"_s);
                QLineEdit* line = NoteEditCaptioned(editor, u"Line number:"_s);
                ASSERT_NE(part, nullptr);
                ASSERT_NE(line, nullptr);
                EXPECT_EQ(part->maxLength(), 25);
                EXPECT_EQ(line->maxLength(), 25);
                shown << part->text() << line->text();
                act(editor, part, line);
            },
            [&] { Bed.Click(u"sbExplain1"); });
    };
    // Each form's Part IV asks on its own line: 4b in 2020, 6b in 2021.
    for (const auto& [year, asks] : {std::pair{2020, u"Line 4b"_s}, std::pair{2021, u"Line 6b"_s}}) {
        // Cancelling the editor must create no note, even though it opened with the part and
        // year-specific line already filled in.
        ASSERT_NE(TurnInYear(year), nullptr);
        open([](TFmNoteEditor& editor, QLineEdit*, QLineEdit*) { editor.CancelClick(); });
        EXPECT_EQ(shown, (QStringList{u"990T, Part 4"_s, asks})) << year;
        EXPECT_EQ(references(), QStringList()) << year;
    }

    // What the preparer types there is kept.
    open([](TFmNoteEditor& editor, QLineEdit* part, QLineEdit* line) {
        // The keyboard path is checked: the editor opens on the part number, Enter moves to the
        // line number, and Tab moves to the note text.
        ShowActive(&editor);
        EXPECT_EQ(QApplication::focusWidget(), part) << "the editor opens in the part number";
        part->selectAll();
        TypeText(part, u"990T, Part IV"_s);
        PressKeyOnFocus(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), line) << "Enter moves on to the line number";
        line->selectAll();
        TypeText(line, u"Line 6b"_s);
        PressKeyOnFocus(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), editor.reNote) << "Tab moves on to the note";
        editor.reNote->setPlainText(u"Changed to accrual; Form 3115 not filed."_s);
        editor.OkClick();
    });
    // After OK the note holds group "990T", the typed part and line, and the text, and SEdit4
    // shows "Attached".
    EXPECT_EQ(references(), (QStringList{u"990T"_s, u"990T, Part IV"_s, u"Line 6b"_s,
                                         u"Changed to accrual; Form 3115 not filed."_s}));
    EXPECT_EQ(Bed.Edit(u"SEdit4")->text(), u"Attached"_s);

    // Opened again it shows what was typed; OK writes no start over it, and
    // a change cancelled leaves the note as it was.
    open([](TFmNoteEditor& editor, QLineEdit*, QLineEdit*) { editor.OkClick(); });
    // Reopened, the editor shows the typed references, not the starting ones, and OK with no
    // change keeps them.
    EXPECT_EQ(shown, (QStringList{u"990T, Part IV"_s, u"Line 6b"_s}));
    // Every field is changed and then Cancel is pressed. references() must still return the values
    // saved by the earlier OK.
    open([](TFmNoteEditor& editor, QLineEdit* part, QLineEdit* line) {
        part->setText(u"Part 9"_s);
        line->clear();
        editor.reNote->setPlainText(u"Other"_s);
        editor.CancelClick();
    });
    EXPECT_EQ(references(), (QStringList{u"990T"_s, u"990T, Part IV"_s, u"Line 6b"_s,
                                         u"Changed to accrual; Form 3115 not filed."_s}));

    // The 2023 form no longer asks, but the explanation stays where the e-file check looks.
    ASSERT_NE(TurnInYear(2023), nullptr);
    // Turned in 2023, SEdit4 still shows "Attached" and stays enabled, so the explanation remains
    // reachable.
    EXPECT_EQ(Bed.Edit(u"SEdit4")->text(), u"Attached"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit4"));
}

TEST_F(Form990TPage, TheReliefDueDateFollowsOnlyItsOwnBox)
{
    // The relief check is swapped for one that always answers true, and the original is kept to
    // restore at the end. The use-relief field is cleared so the box starts unchecked.
    const auto relief = DmNClc->Neighbours.Fed.QualifiesForFEMAFilingRelief;
    DmNClc->Neighbours.Fed.QualifiesForFEMAFilingRelief = [] { return true; };
    DmNClc->ceUseHurricaneDueDate->SetText(QString());
    ASSERT_NE(TurnInYear(2021), nullptr);
    EXPECT_EQ(Bed.Control<TQoCheckBox>(u"cbHurricane")->text(), u"Qualifies for Hurricane Relief"_s);
    EXPECT_FALSE(Bed.Shown(u"edDue"));
    Bed.Click(u"cbHurricane");
    EXPECT_TRUE(Bed.Shown(u"edDue"));
    EXPECT_TRUE(Bed.Shown(u"lbDue"));
    const QString due = Bed.Edit(u"edDue")->text();
    EXPECT_FALSE(due.isEmpty());
    // edDue is marked by hand and another line is then typed into. The mark surviving shows that
    // other entries do not recompute the due date.
    Bed.Edit(u"edDue")->setText(u"marked"_s);
    Bed.Type(u"SEdit36", u"10"_s);
    EXPECT_EQ(Bed.Edit(u"edDue")->text(), u"marked"_s) << "another entry leaves the due date";

    // With the check answering false, the page turned again hides both the box and the due date.
    DmNClc->Neighbours.Fed.QualifiesForFEMAFilingRelief = [] { return false; };
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_FALSE(Bed.Shown(u"cbHurricane"));
    EXPECT_FALSE(Bed.Shown(u"edDue"));
    // The original check and an empty use-relief field are restored, so later tests see neither
    // change.
    DmNClc->Neighbours.Fed.QualifiesForFEMAFilingRelief = relief;
    DmNClc->ceUseHurricaneDueDate->SetText(QString());
}

}  // namespace

// From 2023 a corporation's foreign tax credit is Form 1118's, written by the
// computation: the line takes no entry the next recalculation would replace.
TEST_F(Form990TPage, The2023CorporateForeignTaxCreditIsForm1118s)
{
    // In 2022 SEdit10 takes an entry. In 2023 it is read-only, because the computation writes it.
    const struct {
        int Year;
        bool Entry;
    } cases[] = {{2022, true}, {2023, false}};
    for (const auto& c : cases) {
        ASSERT_NE(TurnInYear(c.Year), nullptr);
        TSEdit* credit = Bed.Edit(u"SEdit10");
        ASSERT_NE(credit, nullptr);
        EXPECT_EQ(!credit->isReadOnly(), c.Entry) << c.Year;
    }
}
namespace {

// The activity box of the loss dialog reads the activity's whole name.
TEST_F(Form990TPage, TheLossDialogsActivityBoxReadsTheWholeName)
{
    // One activity row is ensured at index 0 and given a long trade description, which the loss
    // dialog's activity box must show in full.
    ASSERT_NE(TurnInYear(2024), nullptr);
    const QString name = u"Investment income from the endowment"_s;
    TCalcSchedule* activities = Dm990T->so990TSchA;
    activities->EnsureRow(0);
    activities->GetSchItem(0, u"TradeDesc")->SetText(name);
    int shown = -1, needed = 0;
    // The dialog is shown and the name selected so layout is final. The width of the combo's edit
    // field, taken from the style, is then compared with the width the font needs for the whole
    // name.
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* box = FindControl<TQoComboBox>(dialog, u"cmActivity"_s);
        dialog->show();
        QApplication::processEvents();
        box->setCurrentIndex(box->findText(name));
        QApplication::processEvents();
        QStyleOptionComboBox option;
        option.initFrom(box);
        shown = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        needed = box->fontMetrics().horizontalAdvance(name);
        dialog->CancelClick();
    });
    Bed.Click(u"sbNOL");
    // The edit field must be at least as wide as the name's advance width, or part of the name
    // would be cut off.
    EXPECT_GE(shown, needed);
}

}  // namespace
