// Schedule E page: which explanations the answers call for, at page turn
// and as the answers change, answers cleared back to unanswered, line 7's
// wording by year, the explanation editor and the order Tab takes.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/Fm990SchE.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/schedules/Dm990SchECalc.h"

#include <QApplication>
#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

class SchEPage : public TPageTest {
protected:
    // Every test starts with the school question answered "Y" on top of the two input descriptors.
    SchEPage() : TPageTest(&TNDescriptors::InputSchE, &TNDescriptors::InputPart9)
    {
        DmNClc->cersSchool->SetText(u"Y"_s);
    }

    // Reference to the global Schedule E data module that the page reads its answers from.
    TDm990SchE& E = *Dm990SchE;

    // Which of the five explanations (in the order of the page's table)
    // may be opened: button and indicator together.
    std::vector<bool> Open() const
    {
        // A row counts as open from its button's state, and each indicator must agree; a mismatch
        // is reported with the indicator's name.
        std::vector<bool> open;
        for (const auto& explained : TFm990SchE::Explanations()) {
            const bool button = Bed.Enabled(explained.Button);
            EXPECT_EQ(Bed.Enabled(explained.Indicator), button) << explained.Indicator.toStdString();
            open.push_back(button);
        }
        return open;
    }

    void Answer(std::initializer_list<std::pair<TCalcElement* TDm990SchE::*, const char16_t*>> answers)
    {
        // Clears every answer first, so a table case never inherits answers from the one before
        // it.
        for (const TDm990SchE::TQuestion& q : E.Questions())
            q.Answer->SetText(QString());
        for (const auto& [element, value] : answers)
            (E.*element)->SetText(QString::fromUtf16(value));
    }

    // Writes an explanation through its editor and OK.
    void Explain(const TFm990SchE::TExplained& explained, const QString& text)
    {
        // The driver handles the next dialog shown: it types the text and presses OK.
        TDialogDriver driver([&](TQoDialog* dialog) {
            dialog->findChild<QTextEdit*>()->setPlainText(text);
            dialog->OkClick();
        });
        Bed.Click(Bed.Control<QWidget>(explained.Button));
        // The button click must show exactly one dialog.
        EXPECT_EQ(driver.Shown, 1);
    }
};

TEST_F(SchEPage, EachExplanationIsOpenExactlyWhenAnAnswerAsksForItAtPageTurn)
{
    using E = TDm990SchE;
    const struct {
        const char* Name;
        std::initializer_list<std::pair<TCalcElement* E::*, const char16_t*>> Answers;
        // Expected states, in the order of TFm990SchE::Explanations().
        std::vector<bool> Open;  // publicity, records, discrimination, aid, compliance
    } cases[] = {
        {"nothing answered", {}, {true, false, false, false, false}},
        {"a model school",
         {{&E::ceERecRaclDemogrYN, u"Y"}, {&E::ceERecRaclFinAwrdYN, u"Y"}, {&E::ceECpyWrittenPubsYN, u"Y"},
          {&E::ceECpyMatrlSolcitYN, u"Y"}, {&E::ceEOrgDscrmStudYN, u"N"}, {&E::ceEOrgDscrmOthrXcurYN, u"N"},
          {&E::ceEOrgRecvGovFinAidYN, u"N"}, {&E::ceEGovFinAidRevokSuspYN, u"N"}, {&E::ceEOrgCertComplyYN, u"Y"}},
         {true, false, false, false, false}},
        {"copies of communications not kept", {{&E::ceERecRaclDemogrYN, u"Y"}, {&E::ceECpyWrittenPubsYN, u"N"}},
         {true, true, false, false, false}},
        {"discrimination in athletics", {{&E::ceEOrgDscrmAthltProgYN, u"Y"}}, {true, false, true, false, false}},
        {"aid revoked", {{&E::ceEOrgRecvGovFinAidYN, u"N"}, {&E::ceEGovFinAidRevokSuspYN, u"Y"}},
         {true, false, false, true, false}},
        {"government aid", {{&E::ceEOrgRecvGovFinAidYN, u"Y"}}, {true, false, false, true, false}},
        {"no certification", {{&E::ceEOrgCertComplyYN, u"N"}}, {true, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Answer(c.Answers);
        // Turning the page again re-reads the answers; a null result stops this case.
        ASSERT_NE(TurnAgain(), nullptr);
        EXPECT_EQ(Open(), c.Open);
    }
}

TEST_F(SchEPage, AClickedAnswerOpensItsExplanationAndClearingItClosesItWithTheTextKept)
{
    Answer({});
    ASSERT_NE(TurnAgain(), nullptr);
    const auto& records = TFm990SchE::Explanations()[1];
    const auto& racism = TFm990SchE::Explanations()[2];

    // Clicking the No box of 4c stores "N" and opens the records row at once, before any page
    // turn.
    Bed.Click<TQoCheckBox>(u"QoCheckBox10");  // 4c No
    EXPECT_EQ(E.ceECpyWrittenPubsYN->Text(), u"N"_s);
    EXPECT_TRUE(Bed.Enabled(records.Button));
    Explain(records, u"Brochures before 2019 were discarded in a flood."_s);
    EXPECT_EQ(Bed.Edit(records.Indicator)->text(), u"Attached"_s);

    // Clicking the same box a second time takes 4c back to unanswered.
    Bed.Click<TQoCheckBox>(u"QoCheckBox10");  // the answer cleared
    EXPECT_TRUE(E.ceECpyWrittenPubsYN->Text().isEmpty());
    EXPECT_FALSE(Bed.Enabled(records.Button));
    EXPECT_FALSE(Bed.Enabled(records.Indicator));
    // Disabling the row keeps both the note and the indicator's "Attached" text.
    EXPECT_EQ(Bed.Edit(records.Indicator)->text(), u"Attached"_s);
    EXPECT_TRUE(TProgramNote::HasExplanation(DmFed->soNotes, records.Key));

    Bed.Click<TQoCheckBox>(u"QoCheckBox27");  // 5g Yes
    EXPECT_TRUE(Bed.Enabled(racism.Button));
    // Switching 5g from Yes to No closes the discrimination row again.
    Bed.Click<TQoCheckBox>(u"QoCheckBox28");  // 5g No instead
    EXPECT_EQ(E.ceEOrgDscrmAthltProgYN->Text(), u"N"_s);
    EXPECT_FALSE(Bed.Enabled(racism.Button));

    Bed.Click<TQoCheckBox>(u"QoCheckBox36");  // 7 No
    EXPECT_EQ(Open(), (std::vector<bool>{true, false, false, false, true}));
}

TEST_F(SchEPage, Line7NamesTheModifyingRevenueProcedureFrom2022)
{
    const struct {
        int Year;
        const char16_t* Ending;
    } cases[] = {{2021, u"nondiscrimination"},
                 {2022, u"nondiscrimination (as modified by Rev. Proc 2019-22, 2019-22 IRB 1260)"},
                 {2024, u"nondiscrimination (as modified by Rev. Proc 2019-22, 2019-22 IRB 1260)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        Bed.Demo.Api().SetReturnYear(c.Year);
        ASSERT_NE(TurnAgain(), nullptr);
        EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel63")->text(), QString::fromUtf16(c.Ending));
        // lbYear shows the year as four digits, e.g. "2021".
        EXPECT_EQ(Bed.Control<QLabel>(u"lbYear")->text(), QString::number(c.Year));
    }
    Bed.Demo.Api().SetReturnYear(2024);
}

TEST_F(SchEPage, AnExplanationOpensFromItsIndicatorAndACancelledOneLeavesNothing)
{
    ASSERT_NE(TurnAgain(), nullptr);
    const auto& publicity = TFm990SchE::Explanations()[0];
    // Cancel runs first, so its check for no stored note comes before OK stores one.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QString title;
        TDialogDriver driver([&](TQoDialog* dialog) {
            title = dialog->windowTitle();
            dialog->findChild<QTextEdit*>()->setPlainText(u"Notices in the Capital Gazette each August."_s);
            ok ? dialog->OkClick() : dialog->CancelClick();
        });
        // Opens the editor from the indicator's detail instead of the button.
        Bed.Detail(publicity.Indicator);
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(title, u"Publicization of discrimination"_s);
        EXPECT_EQ(TProgramNote::HasExplanation(DmFed->soNotes, TDm990SchE::PubDiscrimKey), ok);
        // After Cancel the indicator stays blank; after OK it reads "Attached".
        EXPECT_EQ(Bed.Edit(publicity.Indicator)->text(), ok ? u"Attached"_s : QString());
    }
    ASSERT_NE(TurnAgain(), nullptr);
    // A fresh page turn still finds the note and shows "Attached".
    EXPECT_EQ(Bed.Edit(publicity.Indicator)->text(), u"Attached"_s);
}

TEST_F(SchEPage, TabTakesEveryAnswerInLineOrder)
{
    ASSERT_NE(TurnAgain(), nullptr);
    QStringList expected;
    for (int yes : {17, 1, 5, 3, 7, 9, 11, 13, 15, 19, 21, 23, 25, 27, 29, 31, 33, 35})
        expected << u"QoCheckBox%1"_s.arg(yes) << u"QoCheckBox%1"_s.arg(yes + 1);
    Bed.Control<QWidget>(u"QoCheckBox17")->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int step = 0; step < expected.size(); ++step) {
        // Records the focused control before each Tab; an empty name means nothing had focus.
        order << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        PressKeyOnFocus(Qt::Key_Tab);
    }
    EXPECT_EQ(order, expected);
}

}  // namespace
