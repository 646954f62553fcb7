/*
 * Sets up and reads the client's Form 4562 activities over the Form 4562 module's bridge
 * schedules, where each activity's bridge rows are its entries. An activity counts as in use when
 * the return type allows it and its bridge has rows. The set of activities in use and the default
 * activity are computed on first need and cached until Reset. The default is also written as text
 * to ceDefaultActivity, so it can be read back after a Reset. Schedule names and entry indexes
 * stored on asset groups and assets are resolved against these bridges, and Update4562Index maps
 * them onto entry positions through each entry's Print4562 tag. TZaz4562Figures only forwards
 * Section 179 figures from the Form 4562 data module.
 */
#include "modules/depreciation/engine/cl4562Zaz.h"

#include "modules/depreciation/engine/clAsset.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

namespace {

// A stored index: its number, 0 when it is not one.
int IndexOf(const QString& text)
{
    // Surrounding blanks are ignored, and empty or non-integer text gives 0, so a missing index
    // reads as the first entry.
    bool ok = false;
    const int index = text.trimmed().toInt(&ok);
    return ok ? index : 0;
}

}  // namespace

TZazBridgeAccess::TZazBridgeAccess(Tdm4562& dm, TCalcComponent& dmDClc)
    : TBridgeAccess(dm), FLayer(dmDClc)
{
    // The names are in activity-index order: flags[a] is the data-module flag of activity a, so
    // this list must stay aligned with the activity numbering.
    static const char16_t* const flags[BridgeActivityCount] = {u"ceActReturn", u"ceActSchC", u"ceActSchE",
                                                                u"ceActSchF",   u"ceAct2106", u"ceAct4835",
                                                                u"ceActSchA"};
    for (int a = 0; a < BridgeActivityCount; ++a)
        FFlags[size_t(a)] = dmDClc.Element(QStringView(flags[a]));
    // Through dynamic_cast, a missing table and one that is not a schedule fail alike with the
    // same exception; every later use dereferences FGroups without a check.
    FGroups = dynamic_cast<TCalcSchedule*>(dmDClc.GetCalcObject(u"soAssetGroups"));
    if (!FGroups)
        throw ECalcError(u"%1 has no table soAssetGroups"_s.arg(dmDClc.Name()));
}

void TZazBridgeAccess::Reset()
{
    FDefaultActivity = actNone;
    FUserActivities.Clear();
}

bool TZazBridgeAccess::Usable(int activity) const
{
    // An activity is usable only when its bridge exists, the return type allows it and the bridge
    // has at least one entry.
    const TCalcSchedule* bridge = TBridgeAccess::GetBridgeSch(activity);
    return bridge && GetClientActivities().Contains(activity) && bridge->RowCount() > 0;
}

bool TZazBridgeAccess::EmptyBridge(int activity) const
{
    // This is false when the activity has no bridge at all, so callers can call AddRow on the
    // bridge after it without a null check.
    const TCalcSchedule* bridge = TBridgeAccess::GetBridgeSch(activity);
    return bridge && bridge->RowCount() == 0;
}

void TZazBridgeAccess::SetDefault(int activity)
{
    FDefaultActivity = activity;
    // The default is kept both in memory and as text, and GetDefaultActivity reads the text back
    // after a Reset.
    Dm4562().ceDefaultActivity->SetText(QString::number(activity));
}

void TZazBridgeAccess::SetUserActivities()
{
    FUserActivities.Clear();
    FDefaultActivity = actNone;
    Dm4562().ceDefaultActivity->SetText(QString());
    // Every index up to and including actNone is scanned, and the first usable one, the lowest
    // index, becomes the default. With none usable, the default stays actNone and the stored text
    // stays empty.
    for (int a = 0; a <= actNone; ++a) {
        if (!Usable(a))
            continue;
        FUserActivities.Include(a);
        if (FDefaultActivity == actNone)
            SetDefault(a);
    }
}

T4562Activities TZazBridgeAccess::GetUserActivities()
{
    // An empty set is recomputed on every call, so for a client with no usable activity the
    // bridges are scanned each time.
    if (FUserActivities.IsEmpty())
        SetUserActivities();
    return FUserActivities;
}

int TZazBridgeAccess::DefaultByClientType()
{
    int activity = actReturn;
    const QChar type = Dm4562().ClientType();
    if (type == u'F' || type == u'I')
        activity = actSchC;
    else if (type == u'E')
        activity = Dm4562().ReturnYear() >= 2020 ? actSchA : actReturn;
    Dm4562().ceDefaultActivity->SetText(QString::number(activity));
    return activity;
}

int TZazBridgeAccess::GetDefaultActivity()
{
    if (FDefaultActivity != actNone)
        return FDefaultActivity;
    // Stored text that is not a number reads as activity 0 through IndexOf, and is kept only if
    // that activity is usable.
    const QString stored = Dm4562().ceDefaultActivity->Text().trimmed();
    int activity;
    if (!stored.isEmpty()) {
        const int a = IndexOf(stored);
        activity = Usable(a) ? a : DefaultByClientType();
    } else {
        activity = DefaultByClientType();
        // Only the already computed FUserActivities is consulted, so before a first computation
        // the client type alone decides. Otherwise the lowest-index user activity wins, while
        // ceDefaultActivity keeps the client type's number.
        if (!FUserActivities.IsEmpty())
            for (int a = 0; a <= actNone; ++a)
                if (FUserActivities.Contains(a)) {
                    activity = a;
                    break;
                }
    }
    // The default is cached until Reset, so a later change to the bridges does not move it.
    FDefaultActivity = activity;
    return activity;
}

int TZazBridgeAccess::NumActivities() const
{
    const T4562Activities client = GetClientActivities();
    int count = 0;
    // Only activities below BridgeActivityCount have flags. The count reads those flags rather
    // than the bridges.
    for (int a = 0; a < BridgeActivityCount; ++a)
        if (client.Contains(a) && FFlags[size_t(a)]->AsBoolean())
            ++count;
    return count;
}

bool TZazBridgeAccess::ReturnIsTheOnlyActivity() { return Dm4562().actReturnIsTheOnlyOne(); }

bool TZazBridgeAccess::NoActivitiesDefined()
{
    const bool returnOnly = ReturnIsTheOnlyActivity();
    bool found = false;
    for (int a = 0; a <= actNone && !found; ++a)
        found = Usable(a);

    bool added = false;
    // With no usable activity, a first entry is created. A return-only client gets it on the
    // return; any other client gets it on the bridge of GetDefaultActivity, which also caches that
    // default.
    if (!found) {
        added = true;
        if (returnOnly) {
            if (EmptyBridge(actReturn))
                TBridgeAccess::GetBridgeSch(actReturn)->AddRow();
            SetDefault(actReturn);
        } else if (TCalcSchedule* bridge = TBridgeAccess::GetBridgeSch(GetDefaultActivity())) {
            bridge->AddRow();
        }
    } else if (FDefaultActivity == actNone) {
        int activity;
        if (returnOnly)
            activity = actReturn;
        else if (Dm4562().ceDefaultActivity->AsAmount() != 0)
            activity = GetDefaultActivity();
        else if (GetClientActivities().Contains(actReturn))
            activity = actReturn;
        else
            activity = GetDefaultActivity();
        SetDefault(activity);
        if (EmptyBridge(activity))
            TBridgeAccess::GetBridgeSch(activity)->AddRow();
    }

    bool result = added;
    const int activity = FDefaultActivity;
    const TCalcSchedule* bridge = TBridgeAccess::GetBridgeSch(activity);
    // An unnamed first entry on the default's bridge gets its standard name. The preparer is then
    // asked to set up unless the return is the only activity, so a return-only client is never
    // asked.
    if (bridge && (bridge->RowCount() == 0 || bridge->Row(0)->Cell(bridge->ColumnIndex(u"Description")).Text().isEmpty())) {
        SetNewActivityName(activity);
        result = !returnOnly;
    }
    // Flags are only set here and never cleared, so an activity that lost its entries keeps its
    // flag.
    for (int a = 0; a < BridgeActivityCount; ++a)
        if (Usable(a))
            FFlags[size_t(a)]->SetBoolean(true);
    return result;
}

void TZazBridgeAccess::SetNewActivityName(int activity)
{
    TCalcSchedule* bridge = TBridgeAccess::GetBridgeSch(activity);
    if (!bridge)
        return;
    if (bridge->RowCount() == 0)
        bridge->AddRow();
    // The return's first entry is named Page 1, Form 2106's is named Taxpayer, and every other
    // activity's is named New Activity; only row 0 is named.
    const QString name = activity == actReturn ? u"Page 1"_s : activity == act2106 ? u"Taxpayer"_s : u"New Activity"_s;
    bridge->GetSchItem(0, u"Description")->SetText(name);
}

int TZazBridgeAccess::SchToAct(QStringView name)
{
    const int activity = ::SchToAct(name);
    // A name whose activity the client does not use, including an empty or unknown name, falls
    // back to the default activity.
    return GetUserActivities().Contains(activity) ? activity : GetDefaultActivity();
}

int TZazBridgeAccess::SchsInActivity(int activity)
{
    // An activity the return type does not allow counts 0 entries, even if its bridge has rows.
    if (!GetClientActivities().Contains(activity))
        return 0;
    const TCalcSchedule* bridge = TBridgeAccess::GetBridgeSch(activity);
    return bridge ? bridge->RowCount() : 0;
}

int TZazBridgeAccess::GetActIndex(QStringView schName, QStringView indexName)
{
    if (ReturnIsTheOnlyActivity())
        return 0;
    const TCalcSchedule* bridge = TBridgeAccess::GetBridgeSch(SchToAct(schName));
    if (!bridge)
        return 0;
    // Names must match exactly, case included. Both no match and a match on the first row give 0.
    const int c = bridge->ColumnIndex(u"Description");
    for (int r = 0; r < bridge->RowCount(); ++r)
        if (bridge->Row(r)->Cell(c).Text() == indexName)
            return r;
    return 0;
}

QString TZazBridgeAccess::GetIndex4562Name(QStringView schName, int index)
{
    if (ReturnIsTheOnlyActivity() || schName.isEmpty())
        return QString();
    const TCalcSchedule* bridge = TBridgeAccess::GetBridgeSch(SchToAct(schName));
    if (!bridge || bridge->RowCount() == 0)
        return QString();
    const int c = bridge->ColumnIndex(u"Description");
    // An entry that is gone reports on the activity's first entry.
    const int row = index >= 0 && index < bridge->RowCount() ? index : 0;
    return bridge->Row(row)->Cell(c).Text();
}

TZazComboItems TZazBridgeAccess::SetupComboBox()
{
    TZazComboItems combo;
    // A return-only client gets a disabled, empty choice.
    combo.Enabled = !ReturnIsTheOnlyActivity();
    if (!combo.Enabled)
        return combo;
    const T4562Activities user = GetUserActivities();
    // Schedule names are listed in activity-index order.
    for (int a = 0; a <= actNone; ++a)
        if (user.Contains(a))
            combo.Items.append(GetScheduleName(a));
    return combo;
}

TZazComboItems TZazBridgeAccess::SetupIndexComboBox(QStringView schName)
{
    TZazComboItems combo;
    combo.Enabled = !ReturnIsTheOnlyActivity() && !schName.isEmpty();
    if (!combo.Enabled)
        return combo;
    const TCalcSchedule* bridge = TBridgeAccess::GetBridgeSch(SchToAct(schName));
    if (!bridge)
        return combo;
    const int c = bridge->ColumnIndex(u"Description");
    for (int r = 0; r < bridge->RowCount(); ++r)
        combo.Items.append(bridge->Row(r)->Cell(c).Text() + u'\t' + QString::number(r));
    return combo;
}

int TZazBridgeAccess::Renumbered(int activity, int index) const
{
    const TCalcSchedule* bridge = TBridgeAccess::GetBridgeSch(activity);
    if (!bridge)
        return 0;
    const int c = bridge->ColumnIndex(u"Print4562");
    // A blank Print4562 tag reads as -1, so it cannot match any index IndexOf produces. Any other
    // text reads through IndexOf, with non-numbers giving 0.
    auto tag = [&](int r) {
        const QString& text = bridge->Row(r)->Cell(c).Text();
        return text.trimmed().isEmpty() ? -1 : IndexOf(text);
    };
    // An entry still tagged with its old position keeps its index. Otherwise the first row tagged
    // with the old index gives the new position, and an index that no row carries maps to 0. For
    // example, with tags 2 and 0 and a stored index of 2, row 0 matches and the result is 0.
    if (index >= 0 && index < bridge->RowCount() && tag(index) == index)
        return index;
    for (int r = 0; r < bridge->RowCount(); ++r)
        if (tag(r) == index)
            return r;
    return 0;
}

void TZazBridgeAccess::Update4562Index()
{
    const T4562Activities user = GetUserActivities();
    TCalcSchedule& groups = *FGroups;
    const int cSch = groups.ColumnIndex(u"DefaultSch4562");
    const int cIndex = groups.ColumnIndex(u"DefaultIndex4562");
    // A cell is written only when its text differs, so unchanged cells are not set.
    auto setIfChanged = [](TCalcCell& cell, const QString& value) {
        if (cell.Text() != value)
            cell.SetText(value);
    };
    for (int g = 0; g < groups.RowCount(); ++g) {
        TCalcRow& group = *groups.Row(g);
        // A schedule of an activity no longer in use is judged by its own
        // activity: mapped to the default it would never be moved off it.
        int groupActivity = ::SchToAct(group.Cell(cSch).Text());
        // A group whose activity is still in use has its default index renumbered; any other group
        // moves to the default activity's first entry.
        if (user.Contains(groupActivity)) {
            const int index = IndexOf(group.Cell(cIndex).Text());
            const int renumbered = Renumbered(groupActivity, index);
            if (renumbered != index)
                setIfChanged(group.Cell(cIndex), QString::number(renumbered));
        } else {
            groupActivity = GetDefaultActivity();
            setIfChanged(group.Cell(cSch), GetScheduleName(groupActivity));
            setIfChanged(group.Cell(cIndex), u"0"_s);
        }

        // The group's assets are held in embedded schedule 0 of its row.
        TCalcSchedule& assets = *groups.GetEmbSch(g, 0);
        const int aSch = assets.ColumnIndex(u"Sch4562");
        const int aIndex = assets.ColumnIndex(u"Index4562");
        for (int a = 0; a < assets.RowCount(); ++a) {
            TCalcRow& asset = *assets.Row(a);
            const QString& sch = asset.Cell(aSch).Text();
            // An asset without a schedule has no activity and is left as it is.
            if (sch.isEmpty())
                continue;
            const int activity = ::SchToAct(sch);
            // An asset whose activity is no longer in use follows its group's activity, which may
            // just have moved to the default, at entry 0.
            if (!user.Contains(activity)) {
                setIfChanged(asset.Cell(aSch), GetScheduleName(groupActivity));
                setIfChanged(asset.Cell(aIndex), u"0"_s);
                continue;
            }
            const int index = IndexOf(asset.Cell(aIndex).Text());
            const int renumbered = Renumbered(activity, index);
            if (renumbered != index)
                setIfChanged(asset.Cell(aIndex), QString::number(renumbered));
        }
    }
}

// ---------------------------------------------------------------- figures

qint64 TZaz4562Figures::Sec179MaxValue(int taxYear) { return GetSec179MaxValue(taxYear); }

qint64 TZaz4562Figures::Sec179TotalCost() { return FDm.ceBrdgSec179CostClc->AsAmount(); }

qint64 TZaz4562Figures::Threshold() { return Get4562Threshhold(FDm.TaxYear()); }

QString TZaz4562Figures::Line6Figure() { return QString::number(FDm.GetUnlistedSec179()); }

QString TZaz4562Figures::Line7Figure() { return QString::number(FDm.GetListedSec179()); }

qint64 TZaz4562Figures::Sec179BeforeIncomeLimit()
{
    // The summary is computed before its fields are read, and the result adds the prior disallowed
    // amount to the tentative deduction.
    FDm.CalculateSec179Summary();
    return FDm.Sec179Summary.TentDeduc + FDm.Sec179Summary.PriorDisallowed;
}
