/*
 * Splits a Section 179 limit across Form 4562 bridge entries. CreateEntrys empties the table and
 * adds one row per qualifying entry, storing its schedule name and index so that
 * GetActivityAndIndex can map a row back. CalcTotals reads each entry's elected Section 179,
 * unlisted plus listed, from the bridge and shares out Limitation in proportion. The rounding
 * difference is pushed onto the last share that is not zero, and a preparer's override is used
 * where one is present. The row fields are used only after LoadRecord has pointed them at that
 * row.
 */
#include "modules/depreciation/engine/cl4562Alloc.h"

#include "modules/depreciation/engine/cl4562Zaz.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <vector>

using namespace Qt::StringLiterals;

// No table at construction: SetTable must come before CreateEntrys, which throws without one.
TclcZaz4562Alloc::TclcZaz4562Alloc(TZazBridgeAccess& activities) : TclcSchedule(nullptr), FActivities(activities) {}

void TclcZaz4562Alloc::CreateEntrys()
{
    if (!Table())
        throw ECalcError(u"The Section 179 allocation has no table"_s);
    TCalcSchedule& table = *Table();
    table.Clear();
    const T4562Activities user = FActivities.GetUserActivities();
    auto addRow = [&](int activity, int entry) {
        const TCalcSchedule& bridge = *FActivities.GetBridgeSch(activity);
        const int r = table.AddRow();
        table.GetSchItem(r, u"Schedule")->SetText(FActivities.GetScheduleName(activity));
        table.GetSchItem(r, u"Description")->SetText(bridge.Row(entry)->Cell(bridge.ColumnIndex(u"Description")).Text());
        table.GetSchItem(r, u"Ovr")->SetText(bridge.Row(entry)->Cell(bridge.ColumnIndex(u"S179DeductionOvr")).Text());
        // SyncIndex holds the entry's row in its bridge, which is not the table row once unnamed
        // entries are skipped.
        table.GetSchItem(r, u"SyncIndex")->SetText(QString::number(entry));
    };
    // The return's own entry is always entry 0 and gets a row whenever it exists, even with no
    // description.
    if (user.Contains(actReturn) && FActivities.GetBridgeSch(actReturn)->RowCount() > 0)
        addRow(actReturn, 0);
    // Activities from actSchC through actNone, in numeric order. An activity not in use or without
    // a bridge is skipped, and so is each entry with an empty description.
    for (int a = actSchC; a <= actNone; ++a) {
        const TCalcSchedule* bridge = FActivities.GetBridgeSch(a);
        if (!user.Contains(a) || !bridge)
            continue;
        const int c = bridge->ColumnIndex(u"Description");
        for (int e = 0; e < bridge->RowCount(); ++e)
            if (!bridge->Row(e)->Cell(c).Text().isEmpty())
                addRow(a, e);
    }
}

void TclcZaz4562Alloc::LoadRecord(int row)
{
    TclcSchedule::LoadRecord(row);
    // Points the four fields at the row just loaded; CalcTotals reloads before it writes each row.
    FElected = Field(u"Elected");
    FClc = Field(u"Clc");
    FOvr = Field(u"Ovr");
    FAlloc = Field(u"Alloc");
}

void TclcZaz4562Alloc::GetActivityAndIndex(int row, int& activity, int& index)
{
    activity = FActivities.SchToAct(Table()->GetSchItem(row, u"Schedule")->Text());
    bool ok = false;
    // A blank or unparsable SyncIndex falls back to entry 0.
    index = Table()->GetSchItem(row, u"SyncIndex")->Text().trimmed().toInt(&ok);
    if (!ok)
        index = 0;
}

void TclcZaz4562Alloc::CalcTotals()
{
    // Totals are reset on every run; an empty table leaves all three at zero.
    FTotalElected = 0;
    FTotalClc = 0;
    FTotalAlloc = 0;
    if (RowCount() == 0)
        return;

    std::vector<qint64> elected(static_cast<size_t>(RowCount()));
    for (int r = 0; r < RowCount(); ++r) {
        int activity = 0;
        int entry = 0;
        GetActivityAndIndex(r, activity, entry);
        TCalcSchedule* bridge = FActivities.GetBridgeSch(activity);
        // A row whose activity has no bridge counts as electing nothing.
        elected[size_t(r)] =
            bridge ? Tdm4562::EntrySec179Total(*bridge, entry) + Tdm4562::EntryListedSec179Total(*bridge, entry) : 0;
        LoadRecord(r);
        FElected->SetAmount(elected[size_t(r)]);
        FTotalElected += elected[size_t(r)];
    }

    // The ratio is Limitation / TotalElected only when the limit is smaller, and 1 otherwise.
    // Elections of 30000 and 10000 against 20000 give shares of 15000 and 5000.
    const long double ratio =
        Limitation < FTotalElected ? static_cast<long double>(Limitation) / FTotalElected : 1.0L;
    std::vector<qint64> clc(elected.size());
    // last is the last row with a share that is not zero, and stays 0 when every share is zero.
    int last = 0;
    for (size_t r = 0; r < clc.size(); ++r) {
        clc[r] = RoundIt(double(elected[r] * ratio));
        FTotalClc += clc[r];
        if (clc[r] != 0)
            last = int(r);
    }
    qint64 difference = Limitation - FTotalClc;
    // A shortfall goes wholly to the last share. Three shares of 100 against 100 round to 33 each,
    // and the missing 1 makes the last 34. A limit above the total elected lands here too: 500 and
    // 300 against 1000 give 500 and 500.
    if (difference > 0) {
        clc[size_t(last)] += difference;
    } else {
        // Shares that rounded up can together exceed the amount by more than
        // the last share holds; no entry may be given less than nothing, so
        // the excess comes off the later shares in turn.
        for (int r = last; r >= 0 && difference < 0; --r) {
            // Ten shares of 1 against 5 each round 0.5 up to 1; the excess of 5 comes off rows 9
            // down to 5, one each.
            const qint64 take = std::min(clc[size_t(r)], -difference);
            if (take <= 0)
                continue;
            clc[size_t(r)] -= take;
            difference += take;
        }
    }
    // The calculated total is reported as the limit itself, whatever the shares came to.
    if (Limitation != FTotalClc)
        FTotalClc = Limitation;

    for (int r = 0; r < RowCount(); ++r) {
        LoadRecord(r);
        FClc->SetAmount(clc[size_t(r)]);
        const QString ovr = FOvr->Text().trimmed();
        // An override, trimmed and read as an amount, replaces the calculated share. The allocated
        // total can then differ from the calculated one, and GetNeedToBalance shows the gap.
        const qint64 alloc = ovr.isEmpty() ? clc[size_t(r)] : AmountOf(ovr);
        FAlloc->SetAmount(alloc);
        FTotalAlloc += alloc;
    }
}
