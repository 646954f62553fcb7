// Which fields of the asset dialog are open, shown and how, and what its
// date-bound choice lists offer. Every rule reads the engine's current asset
// loaded afresh from the row, never the controls' texts.

#include "modules/depreciation/screens/dgAsset.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clAsset.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Tests whether c is one of the code letters in set; a blank c is never a match, so a blank method
// or type letter fails every set test below.
bool In(QChar c, QStringView set) { return !c.isSpace() && set.contains(c); }

// Items whose date window holds the day; with no date every item.
struct TDatedItem {
    QString Item;
    TZazDay From;
    TZazDay To;
};

// Keeps the items whose From..To window holds the acquisition day, both ends inclusive, in table
// order. With no date every item passes. Example: 2006-01-01 in the zone table gives "Normal
// asset", "GO Zone" and "NYL Zone", because Enterprise starts 2006-12-21 and Disaster Assistance
// starts 2007-05-04.
QStringList Offered(const QString& dateAcq, int referenceYear, const std::vector<TDatedItem>& items)
{
    const bool undated = IsEmptyDateText(dateAcq);
    // Day 0 is never compared when the date is empty, because undated short-circuits the window
    // test.
    const TZazDay day = undated ? 0 : DayOfText(dateAcq, referenceYear);
    QStringList offered;
    for (const TDatedItem& item : items)
        if (undated || (item.From <= day && day <= item.To))
            offered << item.Item;
    return offered;
}

// The widest TZazDay window, so an item bounded by Always0 and Always1 is offered for every date.
constexpr TZazDay Always0 = std::numeric_limits<TZazDay>::min();
constexpr TZazDay Always1 = std::numeric_limits<TZazDay>::max();

}  // namespace

QStringList AssetZoneItems(const QString& dateAcq, int referenceYear)
{
    // Each item is the shown text, a tab, then the stored value. "Normal asset" stores an empty
    // value.
    return Offered(dateAcq, referenceYear,
                   {{u"Normal asset\t"_s, Always0, Always1},
                    {u"GO Zone\tGO"_s, ZazDay(2005, 8, 28), ZazDay(2010, 12, 31)},
                    {u"Disaster Assistance\tDA"_s, ZazDay(2007, 5, 4), ZazDay(2009, 12, 31)},
                    {u"Enterprise Zone\tEnt"_s, ZazDay(2006, 12, 21), ZazDay(2014, 12, 31)},
                    {u"NYL Zone\tNYL"_s, ZazDay(2001, 9, 11), ZazDay(2006, 12, 31)}});
}

QStringList AssetSpecAllOvrItems(const QString& dateAcq, int referenceYear)
{
    // These items carry no tab: the combo box holds the text alone, and SpecAllOvrValue maps it to
    // the stored value.
    return Offered(dateAcq, referenceYear,
                   {{u"Use Calculation"_s, Always0, Always1},
                    {u"Qualified GO Zone"_s, ZazDay(2005, 8, 28), ZazDay(2011, 12, 31)},
                    {u"Qualified Biomass"_s, ZazDay(2006, 12, 21), ZazDay(2013, 12, 31)},
                    {u"Qualified NYL"_s, ZazDay(2001, 9, 11), ZazDay(2009, 12, 31)},
                    {u"None/Non-qualifying"_s, Always0, Always1}});
}

QStringList AssetTypeItems(const QString& dateAcq, int referenceYear)
{
    QStringList items = {u"P - Personal Property\tP"_s,  u"R - Real Property\tR"_s,
                         u"A - Automobile (Luxury)\tA"_s, u"N - Automobile (Non-Luxury)\tN"_s,
                         u"T - Truck or Van\tT"_s,        u"S - SUV (Heavy)\tS"_s,
                         u"E - Electric Vehicles\tE"_s,   u"O - Other Listed Property\tO"_s,
                         u"L - Low Income Housing\tL"_s,  u"M - Amortizable Property\tM"_s,
                         u"C - Computer Software\tC"_s};
    // An empty date counts as not before 2007, so it drops the item just as a 2007-or-later date
    // does; only a date before 2007-01-01 keeps all eleven.
    const bool before2007 = !IsEmptyDateText(dateAcq) && DayOfText(dateAcq, referenceYear) < ZazDay(2007, 1, 1);
    // Index 6 is "E - Electric Vehicles" in the list above; reordering the list would remove a
    // different type.
    if (!before2007)
        items.removeAt(6);
    return items;
}

bool IsAutoAssetType(QChar type) { return In(type, u"AENST"); }

namespace {

// The override's items and what each stores.
const std::array<std::pair<QString, QString>, 4> SpecAllOvrChoices = {{{u"Qualified GO Zone"_s, u"GO"_s},
                                                                        {u"Qualified Biomass"_s, u"Bio"_s},
                                                                        {u"Qualified NYL"_s, u"NYL"_s},
                                                                        {u"None/Non-qualifying"_s, u"None"_s}}};

}  // namespace

// "Use Calculation" and any unknown text give an empty value.
QString SpecAllOvrValue(const QString& item)
{
    for (const auto& [text, value] : SpecAllOvrChoices)
        if (text == item)
            return value;
    return {};
}

// An empty or unknown stored value shows as "Use Calculation", so that item survives a round trip
// through SpecAllOvrValue.
QString SpecAllOvrItem(const QString& value)
{
    for (const auto& [text, stored] : SpecAllOvrChoices)
        if (stored == value)
            return text;
    return u"Use Calculation"_s;
}

// ------------------------------------------------------------------ whole asset

void TFmDgAsset::EnableRecordNavigation()
{
    // Example: with 5 rows and recnum 4, Next and Last are closed and First and Prior open. For a
    // new asset (recnum -1), Next and Last open once there are two rows. With a single row all
    // four stay closed.
    const int count = Assets().RowCount();
    const bool several = count >= 2;
    EnableControl(sbNext, several && recnum < count - 1);
    EnableControl(sbLast, several && recnum < count - 1);
    EnableControl(sbFirst, several && recnum > 0);
    EnableControl(sbPrior, several && recnum > 0);
    EnableControl(sbNewRec, !edDescrip->text().trimmed().isEmpty());
}

void TFmDgAsset::EnablepcFields()
{
    // The per-asset rules below read Current(Ctx()) without loading, so the asset must be loaded
    // from the row first.
    LoadAsset();
    EnableSec179Zone();
    EnableSep11Ovr();
    EnableAltRecov();
    EnableAmortCode();
    EnableITC();
    EnableDateSold();
    Enable4562();
    EnableTangible();
    // EnableAutoTab runs before the visibility test below, so the business-miles label follows the
    // tab as just set.
    EnableAutoTab();
    if (pcFields->isTabVisible(pcFields->indexOf(tsAuto)))
        LoadAsset(), lbBusMiles->setText(LoadAsset().Auto.PercentBusClc().AsSinglePercent() + u"%"_s);
    EnableMidQtr();
}

void TFmDgAsset::EnableBooks()
{
    LoadAsset();
    for (int b = 0; b < BookCount; ++b) {
        const size_t i = size_t(b);
        // A kept book first gets its basic controls opened, then the per-book rules may close some
        // of them again (EnablePrior may close edPrior). The rules must stay after the blanket
        // enable. A book not kept has every control closed, life through salvage included.
        if (Kept(b)) {
            EnableControl(lbBook[i], true);
            EnableControls({edCost[i], cmMethod[i], edPrior[i], edForce[i]}, true);
            EnableLife(b);
            EnableSec179(b);
            EnableSpecAllowance(b);
            EnablePrior(b);
            EnableSalvage(b);
        } else {
            EnableControls({lbBook[i], edCost[i], cmMethod[i], cmLife[i], edSec179[i], edSep11[i], edPrior[i],
                            edSalvage[i], edForce[i]},
                           false);
        }
    }
}

// With no groups the row is not even loaded. Example: arMethodChanged runs lives, Sec 179, special
// allowance, prior, salvage, Sep11 override, alternate recovery, ITC and mid-quarter, but not
// zone, amortization code, date sold or the auto tab.
void TFmDgAsset::RunRefresh(unsigned groups)
{
    if (!groups)
        return;
    LoadAsset();
    // Runs a per-book rule for each kept book only, in book order.
    auto books = [this](void (TFmDgAsset::*rule)(int)) {
        for (int b = 0; b < BookCount; ++b)
            if (Kept(b))
                (this->*rule)(b);
    };
    if (groups & arLifes)
        books(&TFmDgAsset::EnableLife);
    if (groups & arSec179s)
        books(&TFmDgAsset::EnableSec179);
    if (groups & arSec179Zone)
        EnableSec179Zone();
    if (groups & arSpecAllowances)
        books(&TFmDgAsset::EnableSpecAllowance);
    if (groups & arPriors)
        books(&TFmDgAsset::EnablePrior);
    if (groups & arSalvages)
        books(&TFmDgAsset::EnableSalvage);
    if (groups & arSep11Ovr)
        EnableSep11Ovr();
    if (groups & arAltRecov)
        EnableAltRecov();
    if (groups & arAmortCode)
        EnableAmortCode();
    if (groups & arITC)
        EnableITC();
    if (groups & arDateSold)
        EnableDateSold();
    if (groups & arMidQtr)
        EnableMidQtr();
    if (groups & arAutoTab)
        EnableAutoTab();
}

// ------------------------------------------------------------------ per book

namespace {

TAsset& Current(TZazContext& ctx) { return *ctx.Asset; }
// Strictly over half: exactly 50% business use fails here, while EnableSec179Zone accepts 0.5.
bool BusinessOver50(const TAsset& a) { return a.PercentBus.AsReal() > 0.5L; }

}  // namespace

void TFmDgAsset::EnableLife(int book)
{
    const QChar m = Current(Ctx()).bkMethod[size_t(book)].AsChar();
    // Life is open for any method except blank or 'N'.
    EnableControl(cmLife[size_t(book)], !m.isSpace() && m != u'N');
}

void TFmDgAsset::EnableSalvage(int book)
{
    EnableControl(edSalvage[size_t(book)], In(Current(Ctx()).bkMethod[size_t(book)].AsChar(), u"5BDS"));
}

void TFmDgAsset::EnablePrior(int book)
{
    const TCurrAcq period = Current(Ctx()).CurrAcq();
    // The prior depreciation entry is open only for assets acquired before the current period, or
    // when the period cannot be told.
    EnableControl(edPrior[size_t(book)], period == caPrior || period == caUndefined);
}

void TFmDgAsset::EnableSec179(int book)
{
    TAsset& a = Current(Ctx());
    bool on = false;
    // Software and amortizable types need method S with a 3-year life; other types need method 2,
    // 3, A, M or O. Either way, a current-period asset also needs over 50% business use. Example:
    // a current-year asset at 40% has gate false and stays closed.
    if (AllowSec179(Ctx(), a.DateAcq.AsDate())) {
        const QChar type = a.AssetType.AsChar();
        const QChar m = a.bkMethod[size_t(book)].AsChar();
        const bool gate = a.CurrAcq() != caCurrent || BusinessOver50(a);
        if (type == u'C' || type == u'M')
            on = m == u'S' && a.bkLife[size_t(book)].AsInt() == 3 && gate;
        else
            on = In(m, u"23AMO") && gate;
    }
    EnableControl(edSec179[size_t(book)], on);
}

void TFmDgAsset::EnableSpecAllowance(int book)
{
    TAsset& a = Current(Ctx());
    const QChar type = a.AssetType.AsChar();
    const QChar m = a.bkMethod[size_t(book)].AsChar();
    const int life = a.bkLife[size_t(book)].AsInt();
    const bool prior = a.CurrAcq() == caPrior;
    bool on = false;
    // After the special-allowance period the field is open when the asset has no bonus entry and
    // lies outside the stimulus period, or it is a prior-period asset. Otherwise it needs over 50%
    // business use, a book other than biInt, a type other than M, and either new property or a
    // date after the 50% bonus end date.
    if (a.AfterSpecAllPeriod()) {
        if (a.BonusZaz.Empty() && !a.InStimulusPeriod())
            on = true;
        else if (prior)
            on = true;
        else if (BusinessOver50(a) && book != biInt && type != u'M' &&
                 (a.IsAfterStimBonus50PerEndDate() || !a.UsedProperty))
            on = type == u'C' ? m == u'S' && life == 3 : In(m, u"M23");
    } else if (!a.IsSep11Asset()) {
        // Before or outside the period, only September 11 assets can have the field.
        on = false;
    } else if (prior) {
        on = true;
    } else if (a.SpecAll()) {
        // For software and amortizable types every book except biInt is open, whatever its method.
        on = type == u'C' || type == u'M' ? book != biInt : In(m, u"23M");
    }
    TSEdit* edit = edSep11[size_t(book)];
    EnableControl(edit, on);
    if (!on)
        return;
    // The engine's own figure for the first four books of a new asset: shown, not typed.
    const bool engines = !prior && book <= biInt;
    edit->SetReadOnly(engines);
    SetTabStop(edit, !engines);
    QFont font = edit->font();
    font.setBold(engines);
    edit->setFont(font);
}

// ------------------------------------------------------------------ the asset

void TFmDgAsset::EnableAltRecov()
{
    // Read from the regular book only; the other books' methods do not affect it.
    const bool on = In(Current(Ctx()).bkMethod[biReg].AsChar(), u"23MO");
    EnableControls({lbAltRecov, cmAltRecov}, on);
}

void TFmDgAsset::EnableAmortCode()
{
    const QChar type = Current(Ctx()).AssetType.AsChar();
    EnableControls({lbAmortCode, edAmortCode}, type == u'C' || type == u'M');
}

void TFmDgAsset::EnableITC()
{
    const TAsset& a = Current(Ctx());
    // A blank or zero regular-book cost keeps ITC closed even when the method qualifies.
    EnableControls({lbITC, edITC}, In(a.bkMethod[biReg].AsChar(), u"23AMO") && a.bkCost[biReg].AsInt() > 0);
}

void TFmDgAsset::EnableDateSold()
{
    EnableControls({lbDateSold, edDateSold}, !Current(Ctx()).DateAcq.Empty());
}

void TFmDgAsset::EnableMidQtr()
{
    const TAsset& a = Current(Ctx());
    const TProgramSettings& ops = Ctx().CalcOps;
    const int life = a.bkLife[biReg].AsInt();
    // Only methods 2, 3 and M count, and regular-book lives 27, 31 and 39 are left out.
    const bool macrs = In(a.bkMethod[biReg].AsChar(), u"23M") && life != 27 && life != 31 && life != 39;
    bool on = !a.DateAcq.Empty() && macrs;
    // Prior-period assets stay open; current and next-period ones are closed while the program
    // settings decide the mid-quarter choice.
    if (on && (a.CurrAcq() == caCurrent || a.CurrAcq() == caNext))
        on = !ops.ProgramDeterminesMidQtr;
    EnableControl(cbMidQtr, on);
    // The note's visibility is set on its own, whether or not the check box is open.
    ControlVisible(lbMidQtrNote, ops.ProgramDeterminesMidQtr && ops.Over40PercentInLastQtr() &&
                                     a.CurrAcq() == caCurrent && macrs);
}

void TFmDgAsset::EnableAutoTab()
{
    const TAsset& a = Current(Ctx());
    const int autoTab = pcFields->indexOf(tsAuto);
    const bool shown = IsAutoAssetType(a.AssetType.AsChar());
    const bool was = pcFields->isTabVisible(autoTab);
    pcFields->setTabVisible(autoTab, shown);
    // A newly shown auto tab is brought forward. When the tab is hidden, the page moves to
    // tsOther, also off the diagnostics page.
    if (shown && !was)
        pcFields->setCurrentWidget(tsAuto);
    else if (!shown && pcFields->currentWidget() != tsOther)
        pcFields->setCurrentWidget(tsOther);
    // Autos take business use from the Auto tab, so the plain percentage is closed for them.
    EnableControls({lbBusPercent, edBusPercent}, !shown);
    // An auto with no miles entered yet is best entered right after its type.
    TCalcSchedule& assets = Assets();
    // recnum must name an existing row here, since both cells are read from it.
    const bool early = shown && IsBlank(assets.GetSchItem(recnum, u"TotMiles")->Text()) &&
                       IsBlank(assets.GetSchItem(recnum, u"PercentBusOvr")->Text());
    if (early && ChangingRecords)
        pcFields->setCurrentWidget(tsAuto);
    // The tab order is rebuilt only when the early-auto state flips; an unset property reads as
    // false.
    if (property("TabsAfterKind").toBool() != early) {
        setProperty("TabsAfterKind", early);
        BuildTabOrder();
    }
}

void TFmDgAsset::EnableSec179Zone()
{
    const TAsset& a = Current(Ctx());
    // When hidden, the zone combo's enabled state is left as it was.
    const bool visible = AllowSec179(Ctx(), a.DateAcq.AsDate()) && a.AfterSpecAllPeriod();
    ControlsVisible({lbZone, cmZone}, visible);
    if (!visible)
        return;
    const QChar type = a.AssetType.AsChar();
    EnableControl(cmZone, a.PercentBus.AsReal() >= 0.5L && type != u'C' && type != u'M' &&
                              In(a.bkMethod[biReg].AsChar(), u"M23"));
}

void TFmDgAsset::EnableSep11Ovr()
{
    const TAsset& a = Current(Ctx());
    const QChar type = a.AssetType.AsChar();
    const int life = a.bkLife[biReg].AsInt();
    const QString lives = DmDClc->ceStimulusLives->Text();
    // Example: with lives "$5$7$" and a regular-book life of 7, "$7$" is found and the asset
    // counts as elected out. The full six-life list elects out every life.
    const bool electedOut =
        lives == u"$3$5$7$10$15$20$"_s || lives.contains(u"$"_s + QString::number(life) + u"$"_s);
    bool qualifies = false;
    if (a.InSpecAllPeriod() || a.InStimulusPeriod()) {
        ControlsVisible({lbSpecAll, lbSpecAllclc}, true);
        ControlsVisible({lbOverride, cmSep11Ovr}, a.IsStimulusAsset());
        ControlsVisible({lbRate, cb50Percent, cb30Percent}, false);
        // In the stimulus period the engine's stimulus figure counts unless elected out; otherwise
        // its special-allowance figure counts.
        qualifies = a.InStimulusPeriod() ? a.StimulusClc && !electedOut : a.SpecAllClc;
    } else {
        ControlsVisible({lbSpecAll, lbSpecAllclc, lbOverride, cmSep11Ovr}, false);
        const bool fifty = a.AfterSpecAllPeriod();
        ControlsVisible({lbRate, cb50Percent}, fifty);
        ControlVisible(cb30Percent, fifty && a.PriorToStimulusEnd());
    }
    const TZazDay day = a.DateAcq.AsDate();
    // The dialog's own eligibility test; it only chooses between the "Elected not to apply" and
    // "does not qualify" texts, never the qualified text.
    const bool ownTest = !a.DateAcq.Empty() && day >= ZazDay(2008, 1, 1) && day <= ZazDay(2024, 12, 31) &&
                         day >= Ctx().ProgDates->CurrYear().Start().AsDate() && BusinessOver50(a) &&
                         In(a.bkMethod[biReg].AsChar(), u"M23") && life < 21 &&
                         (!a.UsedProperty || a.IsAfterStimBonus50PerEndDate());
    if (qualifies)
        lbSpecAllclc->setText(u"Asset qualifies"_s);
    else if (type != u'M' && ownTest && electedOut)
        lbSpecAllclc->setText(u"Elected not to apply"_s);
    else
        lbSpecAllclc->setText(u"Asset does not qualify"_s);
    // Visibility was set above; this only opens the override for stimulus assets of the current or
    // next period.
    EnableControls({lbOverride, cmSep11Ovr},
                   a.IsStimulusAsset() && (a.CurrAcq() == caCurrent || a.CurrAcq() == caNext));
}

void TFmDgAsset::Enable4562()
{
    TZazBridgeAccess& access = *DmDClc->cs4562Zaz;
    const bool returnOnly = access.ReturnIsTheOnlyActivity();
    // A single activity, or a return that is the only activity, leaves nothing to choose.
    EnableControl(cmSch4562, !returnOnly && access.NumActivities() > 1);
    // Entries open only when the activity chosen in cmSch4562 holds more than one schedule.
    const bool entries = !returnOnly && access.SchsInActivity(access.SchToAct(cmSch4562->Value())) > 1;
    EnableControls({lbActivity, cmIndex4562Name}, entries);
}

void TFmDgAsset::EnableTangible()
{
    const QChar type = Current(Ctx()).AssetType.AsChar();
    const bool tangibleType = type != u'C' && type != u'M';
    TTangProgram& tang = DmDClc->Engine().Tang();
    // A location choice needs at least two locations; software and amortizable types have neither
    // field.
    EnableControls({lbTangLoc, cmTangLocName}, tang.HasProgram() && tang.Loc().Count() >= 2 && tangibleType);
    EnableControls({lbTangLine, cmTangLine}, tang.IsFLInstalled() && tangibleType);
}
