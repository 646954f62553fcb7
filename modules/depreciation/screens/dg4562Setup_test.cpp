// The Form 4562 set-up as the preparer uses it: the boxes and tabs of each
// client type, the checks on OK, and what OK does to the bridge and to the
// assets that point into it.

#include "modules/depreciation/screens/dg4562Setup.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The bed's client as another client type, its activities and bridge entries set.
class TSetupBed : public TZazScreenBed {
public:
    // The client type is set first and the bed is then reloaded, so everything the reload builds
    // is built for that type.
    explicit TSetupBed(QChar type)
    {
        TaxApi->PrmFile()->ClientType = type;
        Reload();
    }
    // The bridge schedule that holds the entries of one activity.
    TCalcSchedule& Forms(int activity) { return *Dm().cs4562Zaz->GetBridgeSch(activity); }
    void AddEntries(int activity, std::initializer_list<QString> names)
    {
        // Each name becomes one new bridge row with that Description, appended after any rows
        // already there, in the order given.
        for (const QString& name : names)
            Forms(activity).GetSchItem(Forms(activity).AddRow(), u"Description"_s)->SetText(name);
    }
    // An activity element holding "Y" marks the activity as in use.
    void Flag(TCalcElement* flag) { flag->SetText(u"Y"_s); }
    // The activities the bridge now holds.
    void Settle()
    {
        // Tests call this after flagging activities and adding entries, so that the dialog opens
        // on them.
        Dm().cs4562Zaz->Reset();
        Dm().cs4562Zaz->SetUserActivities();
    }
    QStringList Names(int activity)
    {
        QStringList names;
        // Descriptions in row order; an activity with no rows gives an empty list.
        for (int r = 0; r < Forms(activity).RowCount(); ++r)
            names << Forms(activity).GetSchItem(r, u"Description"_s)->Text();
        return names;
    }
    // Nested schedule 0 of a group row holds that group's assets.
    TCalcSchedule& Assets(int group) { return *Dm().soAssetGroups->Row(group)->Nested(0); }

    // Shows the set-up; the hook acts on it as the preparer would.
    int Show(const std::function<void(TFmDg4562Setup&)>& act, bool cancelEnabled = true)
    {
        // The driver hands the shown dialog to the hook, which drives it and must close it before
        // Show returns.
        TDialogDriver driver([&act](TQoDialog* d) { act(*dynamic_cast<TFmDg4562Setup*>(d)); });
        TZazDialogParam param;
        // Passing false mimics the first start, when Cancel is disabled.
        param.CancelEnabled = cancelEnabled;
        // Returns the dialog's modal result, mrOk or mrCancel.
        return ShowZazDialog(u"TFmDg4562Setup"_s, param);
    }
};

// Describes what is visible as "boxes | tabs": the boxes in a fixed order, and the tabs only while
// the tab widget itself shows. A client of type C with nothing visible gives " | ".
QString Shown(TFmDg4562Setup& d)
{
    QStringList boxes;
    for (TQoCheckBox* b : {d.cbPage1, d.cb2106, d.cbJoint, d.cbSchC, d.cbSchE, d.cbSchF, d.cb4835, d.cbSchA})
        if (!b->isHidden())
            boxes << b->text();
    QStringList tabs;
    for (int i = 0; i < d.pc->count(); ++i)
        if (d.pc->isTabVisible(i) && !d.pc->isHidden())
            tabs << d.pc->tabText(i);
    return boxes.join(u", "_s) + u" | "_s + tabs.join(u", "_s);
}

}  // namespace

TEST(dg4562Setup, ShowsTheBoxesAndTabsOfTheClientType)
{
    struct TCase {
        QChar Type;
        QString Shown;
    };
    // Schedule C (F, I) or Schedule E (P, S) is in use, so its tab shows.
    const TCase cases[] = {
        {u'E', u"990T Schedule A | 990T, Schedule A"_s},
        {u'F', u"Schedule C, Schedule E, Schedule F | Schedule C"_s},
        {u'I', u"Form 2106, Schedule C, Schedule E, Schedule F, Form 4835 | Schedule C"_s},
        {u'P', u"Form 1065 - Page 1, Form 8825, Schedule F | Form 8825"_s},
        {u'S', u"Form 1120S - Page 1, Form 8825 | Form 8825"_s},
        {u'C', u" | "_s},
    };
    for (const TCase& c : cases) {
        TSetupBed bed(c.Type);
        // Partnerships and S corporations (P, S) flag Schedule E, every other type Schedule C.
        bed.Flag(c.Type == u'P' || c.Type == u'S' ? bed.Dm().ceActSchE : bed.Dm().ceActSchC);
        QString shown;
        bed.Show([&shown](TFmDg4562Setup& d) {
            shown = Shown(d);
            // Cancel leaves without changing anything, so the next case starts clean.
            d.CancelClick();
        });
        EXPECT_EQ(shown, c.Shown) << "client type " << QString(c.Type).toStdString();
    }
}

// The first Cancel is disabled: OK with nothing checked shows one message and stays, and Cancel
// also stays; once Schedule E is checked, OK closes with mrOk and the bridge gets a single default
// entry.
TEST(dg4562Setup, RefusesOkWithoutAnActivityAndCannotBeCancelledAtTheFirstStart)
{
    TSetupBed bed(u'I');
    TMessageRecorder messages;
    bool stayed = false;
    bool cancelStayed = false;
    const int result = bed.Show(
        [&](TFmDg4562Setup& d) {
            EXPECT_FALSE(d.bbCancel->isEnabled());
            d.OkClick();
            stayed = d.isVisible();
            d.CancelClick();
            cancelStayed = d.isVisible();
            d.cbSchE->click();
            d.OkClick();
        },
        false);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(cancelStayed);
    EXPECT_EQ(messages.Texts(), QStringList{u"You must have at least one activity checked"_s});
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(bed.Names(actSchE), QStringList{u"New Activity"_s});
}

TEST(dg4562Setup, UncheckingActivitiesAsksOnceAboutTheFirstAndDecliningKeepsEverything)
{
    // Runs once declining the question (mrCancel) and once accepting it (mrOk).
    for (const int answer : {int(mrCancel), int(mrOk)}) {
        TSetupBed bed(u'I');
        bed.AddEntries(actSchC, {u"Bakery"_s});
        bed.AddEntries(actSchE, {u"Duplex"_s});
        bed.AddEntries(actSchF, {u"Orchard"_s});
        for (TCalcElement* flag : {bed.Dm().ceActSchC, bed.Dm().ceActSchE, bed.Dm().ceActSchF})
            bed.Flag(flag);
        bed.Settle();
        TMessageRecorder messages;
        messages.Answers = {answer};
        bool stayed = false;
        const int result = bed.Show([&](TFmDg4562Setup& d) {
            // Schedule F is unchecked before Schedule C, yet the only question names Schedule C.
            d.cbSchF->click();
            d.cbSchC->click();
            d.OkClick();
            stayed = d.isVisible();
        });
        EXPECT_EQ(messages.Texts(),
                  QStringList{u"Any assets with a Schedule C activity will be defaulted to the group's default activity. Continue?"_s});
        EXPECT_EQ(stayed, answer == mrCancel);
        EXPECT_EQ(result, answer == mrOk ? mrOk : mrCancel);
        // Declined: the dialog was then left by Cancel, which puts it all back.
        EXPECT_EQ(bed.Names(actSchC), answer == mrOk ? QStringList() : QStringList{u"Bakery"_s});
        EXPECT_EQ(bed.Names(actSchF), answer == mrOk ? QStringList() : QStringList{u"Orchard"_s});
        // Schedule E stays checked, so its entry survives either way.
        EXPECT_EQ(bed.Names(actSchE), QStringList{u"Duplex"_s});
    }
}

TEST(dg4562Setup, OkRepointsTheAssetsOfRemovedAndMovedEntries)
{
    TSetupBed bed(u'I');
    bed.AddEntries(actSchC, {u"Bakery"_s, u"Catering"_s});
    bed.AddEntries(actSchF, {u"Orchard"_s, u"Dairy"_s});
    for (TCalcElement* flag : {bed.Dm().ceActSchC, bed.Dm().ceActSchF})
        bed.Flag(flag);
    TCalcSchedule& groups = *bed.Dm().soAssetGroups;
    for (int g = 0; g < groups.RowCount(); ++g) {
        // Every group's default activity is Schedule C entry 0, where assets of a removed activity
        // are expected to go.
        groups.GetSchItem(g, u"DefaultSch4562"_s)->SetText(u"Sch C"_s);
        groups.GetSchItem(g, u"DefaultIndex4562"_s)->SetText(u"0"_s);
    }
    TCalcSchedule& furniture = bed.Assets(0);
    const auto point = [&](int asset, const QString& sch, const QString& index) {
        furniture.GetSchItem(asset, u"Sch4562"_s)->SetText(sch);
        furniture.GetSchItem(asset, u"Index4562"_s)->SetText(index);
    };
    point(0, u"Sch F"_s, u"1"_s);     // the dairy's cooler
    point(1, u"Sch C"_s, u"1"_s);     // catering's desks
    point(2, u"Sch C"_s, u"0"_s);     // the bakery's building
    bed.Settle();
    TMessageRecorder messages;
    messages.Answers = {mrOk};
    const int result = bed.Show([](TFmDg4562Setup& d) {
        d.cbSchF->click();
        // A new business before the bakery: both move down a row.
        d.pc->setCurrentWidget(d.tsSchC);
        d.GridC->setCurrentCell(0, 0);
        // Tag 1 names GridC; the row is inserted at the current row, 0.
        d.sbInsertClick(1);
        d.GridC->Schedule()->GetSchItem(0, u"Description"_s)->SetText(u"Food truck"_s);
        // The text goes straight into the schedule, so the grid is refreshed to show it.
        d.GridC->Refresh();
        d.OkClick();
    });
    // On failure the recorded messages are printed to show why OK was refused.
    ASSERT_EQ(result, mrOk) << messages.Texts().join(u'\n').toStdString();
    EXPECT_EQ(bed.Names(actSchC), (QStringList{u"Food truck"_s, u"Bakery"_s, u"Catering"_s}));
    EXPECT_TRUE(bed.Names(actSchF).isEmpty());
    const auto pointed = [&](int asset) {
        return furniture.GetSchItem(asset, u"Sch4562"_s)->Text() + u'/' +
               furniture.GetSchItem(asset, u"Index4562"_s)->Text();
    };
    // The dairy's cooler pointed at Schedule F entry 1; with Schedule F removed it falls to the
    // group default, Sch C/0.
    EXPECT_EQ(pointed(0), u"Sch C/0"_s);
    // Catering moved from row 1 to row 2 after the insert, and its desks follow it; the bakery
    // moved from 0 to 1.
    EXPECT_EQ(pointed(1), u"Sch C/2"_s);
    EXPECT_EQ(pointed(2), u"Sch C/1"_s);
}

TEST(dg4562Setup, TheSpouseBoxKeepsOrDropsTheSpousesForm2106)
{
    TSetupBed bed(u'I');
    bed.AddEntries(act2106, {u"Taxpayer"_s, u"Spouse"_s});
    bed.Flag(bed.Dm().ceAct2106);
    bed.Settle();
    bool jointShown = false;
    bool jointChecked = false;
    const int result = bed.Show([&](TFmDg4562Setup& d) {
        // With two Form 2106 entries the spouse box is shown and starts checked.
        jointShown = !d.cbJoint->isHidden();
        jointChecked = d.cbJoint->isChecked();
        d.cbJoint->click();
        d.OkClick();
    });
    EXPECT_TRUE(jointShown);
    EXPECT_TRUE(jointChecked);
    EXPECT_EQ(result, mrOk);
    // Unchecking the box drops the second entry, so only "Taxpayer" is left.
    EXPECT_EQ(bed.Names(act2106), QStringList{u"Taxpayer"_s});

    // Checked again, the spouse gets a form of his own.
    bed.Show([](TFmDg4562Setup& d) {
        d.cbJoint->click();
        d.OkClick();
    });
    EXPECT_EQ(bed.Names(act2106), (QStringList{u"Taxpayer"_s, u"Spouse"_s}));
}

TEST(dg4562Setup, DeleteRecordAsksFirst)
{
    TSetupBed bed(u'F');
    bed.AddEntries(actSchC, {u"Bakery"_s, u"Catering"_s});
    bed.Flag(bed.Dm().ceActSchC);
    bed.Settle();
    TMessageRecorder messages;
    // The first delete is declined and keeps both rows; the second is accepted and removes the
    // current row, Catering.
    messages.Answers = {mrCancel, mrOk};
    bed.Show([](TFmDg4562Setup& d) {
        d.GridC->setCurrentCell(1, 0);
        d.sbDeleteClick(1);
        EXPECT_EQ(d.GridC->Schedule()->RowCount(), 2);
        d.sbDeleteClick(1);
        EXPECT_EQ(d.GridC->Schedule()->RowCount(), 1);
        // Tag 9 names no grid, so the call throws.
        EXPECT_THROW(d.sbDeleteClick(9), std::exception);
        d.OkClick();
    });
    // One question for each of the two delete attempts.
    ASSERT_EQ(messages.Messages.size(), 2u);
    EXPECT_TRUE(messages.Texts().at(0).startsWith(u"All Assets associated with this activity"_s));
    EXPECT_EQ(bed.Names(actSchC), QStringList{u"Bakery"_s});
}
