// The multi-state selector on its own: reading typed codes, moving states
// between the lists, and what OK and Cancel hand back.
#include "modules/exempt/pages/FmDgSelStates.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/StateCodes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList Codes(const QStringList& entries)
{
    QStringList codes;
    for (const QString& entry : entries)
        codes << entry.section(u'\t', 1, 1);
    return codes;
}

TEST(SelStates, TypedCodesAreReadAndAWrongOneIsFlagged)
{
    const struct {
        const char* Text;
        const char* Codes;
        bool Invalid;
    } cases[] = {
        {"CA, NY", "CA,NY", false},
        {"ca,ny", "CA,NY", false},
        {"", "", false},
        {"ZZ", "", true},               // two letters that are no state
        {"NY,ZZ,CA", "NY,CA", true},    // a wrong code before the last
        {"ZZ,N", "", false},            // one letter: still being typed
        {"ZZ,NY", "NY", true},          // the wrong code still counts
        {"CA,NYC", "CA", false},        // a last code too long is left as it is
        {"CA,CA", "CA", false},         // a state filed with once
        {"OC", "", true},               // a foreign address is no state to file with
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        bool invalid = !c.Invalid;
        const QStringList entries = TFmDgSelStates::GetStatesSelected(QString::fromLatin1(c.Text), invalid);
        EXPECT_EQ(Codes(entries).join(u','), QString::fromLatin1(c.Codes));
        EXPECT_EQ(invalid, c.Invalid);
    }
    bool invalid = false;
    EXPECT_EQ(TFmDgSelStates::GetStatesSelected(u"NY"_s, invalid).value(0), u"New York\tNY"_s);
}

class SelStatesDialog : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }
    // Shows the selector over the codes, lets act work in it, answers the
    // modal result and what it hands back.
    std::pair<int, QString> Run(const QString& codes, const std::function<void(TFmDgSelStates*)>& act)
    {
        TFmDgSelStates dialog;
        dialog.StateAbbrs = codes;
        TDialogDriver driver([&](TQoDialog* shown) { act(static_cast<TFmDgSelStates*>(shown)); });
        const int result = dialog.ShowModal();
        return {result, dialog.StateAbbrs};
    }
};

TEST_F(SelStatesDialog, ShowsTheCodesHandedInAndTheRestAsAvailable)
{
    Run(u"NY,CA"_s, [](TFmDgSelStates* d) {
        EXPECT_EQ(Codes(d->lsRight->Lines()).join(u','), u"CA,NY"_s) << "in the list's order";
        EXPECT_EQ(d->Edit1->text(), u"CA,NY"_s);
        EXPECT_EQ(d->lsLeft->findItems(u"California"_s, Qt::MatchStartsWith).size(), 0);
        EXPECT_EQ(d->lsLeft->count() + d->lsRight->count(), StateCodes().size()) << "every state in one list";
        d->CancelClick();
    });
}

TEST_F(SelStatesDialog, TypingFillsTheFiledListAndOkHandsBackItsCodes)
{
    const auto [result, codes] = Run(u""_s, [](TFmDgSelStates* d) {
        d->Edit1->setFocus();
        QTest::keyClicks(d->Edit1, u"ny, ca"_s);
        EXPECT_EQ(d->lsRight->count(), 2);
        EXPECT_FALSE(d->lbInvalid->isVisibleTo(d));
        d->BitBtn1->click();
    });
    EXPECT_EQ(result, int(mrOk));
    EXPECT_EQ(codes, u"CA,NY"_s) << "list order, commas, no blanks";
}

TEST_F(SelStatesDialog, TheInvalidMarkFollowsTheTyping)
{
    Run(u""_s, [](TFmDgSelStates* d) {
        const struct {
            const char* Text;
            bool Shown;
        } steps[] = {{"XX", true}, {"XX,", false}, {"XX,N", false}, {"XX,NY", true}, {"NY", false}};
        for (const auto& step : steps) {
            d->Edit1->setText(QString::fromLatin1(step.Text));
            EXPECT_EQ(d->lbInvalid->isVisibleTo(d), step.Shown) << step.Text;
        }
        d->CancelClick();
    });
}

TEST_F(SelStatesDialog, DoubleClickMovesAStateAndCancelHandsBackNothing)
{
    const auto [result, codes] = Run(u"TX"_s, [](TFmDgSelStates* d) {
        const QList<QListWidgetItem*> ohio = d->lsLeft->findItems(u"Ohio\tOH"_s, Qt::MatchExactly);
        ASSERT_EQ(ohio.size(), 1);
        d->lsLeft->setCurrentItem(ohio.front());
        d->lsLeft->OnDblClick(d->lsLeft);
        EXPECT_EQ(d->Edit1->text(), u"OH,TX"_s);
        EXPECT_TRUE(d->lsLeft->findItems(u"Ohio\tOH"_s, Qt::MatchExactly).isEmpty());
        // Back again from the filed list.
        d->lsRight->setCurrentRow(1);
        d->lsRight->OnDblClick(d->lsRight);
        EXPECT_EQ(d->Edit1->text(), u"OH"_s);
        // Nothing selected: nothing moves.
        d->lsLeft->clearSelection();
        d->lsLeft->setCurrentRow(-1);
        const int available = d->lsLeft->count();
        d->lsLeft->OnDblClick(d->lsLeft);
        EXPECT_EQ(d->lsLeft->count(), available);
        d->BitBtn2->click();
    });
    EXPECT_EQ(result, int(mrCancel));
    EXPECT_EQ(codes, u"TX"_s) << "Cancel hands back what came in";
}

}  // namespace
