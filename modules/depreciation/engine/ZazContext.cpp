/*
 * Holds the engine context's shared machinery: the message log, the lookup of data-module elements
 * and tables by name, client setup, the Section 179 and bonus-year tests, and the scoped current
 * asset. AddCalcMessage keys a message on the current asset, while AddRefusedEntry keys it on a
 * group and asset index. Both skip exact duplicates, and Refused and ForgetCalcMessages read and
 * prune that same vector. InitializeClient must run before anything that dereferences ProgDates,
 * such as the dated AllowSec179 and BonusDepreciationYear. TCurrentAsset sets ctx.Asset, which the
 * message functions read.
 */
#include "modules/depreciation/engine/ZazContext.h"

#include "modules/depreciation/engine/clAsset.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

void TZazContext::AddRefusedEntry(int gi, int ai, const QString& message)
{
    const TCalcSchedule* groups = Dm.soAssetGroups;
    // A group index outside the table, or a missing table, gives no description and so falls back
    // to the number.
    const QString group = groups && gi >= 0 && gi < groups->RowCount()
                              ? groups->Row(gi)->Cell(groups->ColumnIndex(u"Description")).Text().trimmed()
                              : QString();
    TZazCalcMessage m;
    m.gi = gi;
    m.ai = ai;
    m.Refused = true;
    // A group without a description is named by its 1-based number: gi 0 gives "Group 1, <message>
    // - the asset was not computed". A description of "Equipment" gives "Group Equipment, ...".
    m.Message = (group.isEmpty() ? QStringLiteral("Group %1").arg(gi + 1) : QStringLiteral("Group %1").arg(group)) +
                QStringLiteral(", ") + message + QStringLiteral(" - the asset was not computed");
    // The asset's ID and description are filled in only when the current asset is the one refused.
    if (Asset && Asset->gi == gi && Asset->ai == ai) {
        m.AssetID = Asset->AssetID;
        m.Description = Asset->Description;
    }
    // Duplicates are judged on group, asset and text only. Book is not compared, so the same
    // refusal in two books is kept once.
    for (const TZazCalcMessage& old : CalcMessages)
        if (old.gi == gi && old.ai == ai && old.Message == m.Message)
            return;
    CalcMessages.push_back(std::move(m));
}

void TZazContext::ForgetCalcMessages(int gi, int ai)
{
    // Removes every message of that asset, in every book, refused or not.
    std::erase_if(CalcMessages, [&](const TZazCalcMessage& m) { return m.gi == gi && m.ai == ai; });
}

bool TZazContext::Refused(int gi, int ai) const
{
    return std::any_of(CalcMessages.begin(), CalcMessages.end(),
                       [&](const TZazCalcMessage& m) { return m.gi == gi && m.ai == ai && m.Refused; });
}

namespace {

TCalcSchedule* Table(TCalcComponent& layer, QStringView name, bool required)
{
    // Gives null both when the name is missing and when the object is not a schedule. Only a
    // required table then throws.
    auto* table = dynamic_cast<TCalcSchedule*>(layer.GetCalcObject(name));
    if (!table && required)
        throw ECalcError(u"%1 has no table %2"_s.arg(layer.Name(), name.toString()));
    return table;
}

}  // namespace

TZazDataLink::TZazDataLink(TCalcComponent& layer)
    : ceFYBegin(layer.Element(u"ceFYBegin"))
    , ceFYEnd(layer.Element(u"ceFYEnd"))
    , ceCurrentShortYearBeginMo(layer.Element(u"ceCurrentShortYearBeginMo"))
    , ceNextYearsShortYearEndMo(layer.Element(u"ceNextYearsShortYearEndMo"))
    , cePriorShortYearBegin(layer.Element(u"cePriorShortYearBegin"))
    , cePriorShortYearEnd(layer.Element(u"cePriorShortYearEnd"))
    , ceKeepAMT(layer.Element(u"ceKeepAMT"))
    , ceKeepACE(layer.Element(u"ceKeepACE"))
    , ceKeepInt(layer.Element(u"ceKeepInt"))
    , ceKeepState(layer.Element(u"ceKeepState"))
    , ceKeepOther(layer.Element(u"ceKeepOther"))
    , ceSLOption(layer.Element(u"ceSLOption"))
    , ceMidQtrOption(layer.Element(u"ceMidQtrOption"))
    , ceUseTaxTables(layer.Element(u"ceUseTaxTables"))
    , ceScreenBook(layer.Element(u"ceScreenBook"))
    , ceSpecAllLives(layer.Element(u"ceSpecAllLives"))
    , ceSpecAllPercent(layer.Element(u"ceSpecAllPercent"))
    , ceStimulusLives(layer.Element(u"ceStimulusLives"))
    , ceFixSpecAll2023(layer.Element(u"ceFixSpecAll2023"))
    , ceSpecAllElect40(layer.Element(u"ceSpecAllElect40"))
    , ceSpecMidQtrMonths(layer.Element(u"ceSpecMidQtrMonths"))
    , ceOver40PercentInLastQtr(layer.Element(u"ceOver40PercentInLastQtr"))
    , soAssetGroups(Table(layer, u"soAssetGroups", true))
    , soAssetGrid(Table(layer, u"soAssetGrid", false))
{
}

TZazContext::TZazContext(const TZazHost& host, TZazDataLink dm) : Host(host), Dm(dm) {}

TZazContext::~TZazContext() = default;

void TZazContext::InitializeClient()
{
    // The year table is built anew from the host before SetShortYearInfo reads the short-year
    // elements into it. The options are read after that.
    ProgDates = std::make_unique<TProgramDates>(Host);
    ProgDates->SetShortYearInfo(Dm);
    CalcOps.ResetValuesFromClientFile(Dm);
}

void TZazContext::AddCalcMessage(const QString& message)
{
    // With no current asset, the message keeps gi and ai at -1 and the regular book.
    TZazCalcMessage m;
    if (Asset) {
        m.gi = Asset->gi;
        m.ai = Asset->ai;
        m.Book = Asset->BookIndex;
        m.AssetID = Asset->AssetID;
        m.Description = Asset->Description;
    }
    m.Message = message;
    // A message counts as a duplicate only when asset, book, asset ID and text all match.
    for (const TZazCalcMessage& old : CalcMessages)
        if (old.gi == m.gi && old.ai == m.ai && old.Book == m.Book && old.AssetID == m.AssetID &&
            old.Message == m.Message)
            return;
    CalcMessages.push_back(std::move(m));
}

namespace {

constexpr TZazDay kSec179TrustLimit = ZazDay(2011, 10, 31);

}  // namespace

bool AllowSec179(const TZazContext& ctx)
{
    // Only a fiduciary ('F') is ever restricted.
    if (ctx.Host.ClientType != u'F')
        return true;
    // Reads the year's start from ceFYBegin, parsed against the tax year, and allows it up to
    // 10/31/2011.
    return DayOfText(ctx.Dm.ceFYBegin->Text(), ctx.Host.TaxYear) <= kSec179TrustLimit;
}

bool AllowSec179(const TZazContext& ctx, TZazDay date)
{
    if (ctx.Host.ClientType != u'F')
        return true;
    const TProgramDates& pd = *ctx.ProgDates;
    // When the current year starts by the limit, the date's own year in the table decides. A date
    // outside every year of the table is allowed.
    if (pd.CurrYear().Start().AsDate() <= kSec179TrustLimit) {
        for (int i = 0; i <= TProgramDates::LastIndex; ++i)
            if (pd.YearStart(i).AsDate() <= date && date <= pd.YearEnd(i).AsDate())
                return pd.YearStart(i).AsDate() <= kSec179TrustLimit;
        return true;
    }
    int last = 0;
    // Otherwise, searches back up to 15 years for the latest year starting by the limit. With a
    // current year of 2024, index -13 (starting 01/01/11) is found, so 06/30/11 is allowed and
    // 06/30/12 is not. If none is found, last stays 0.
    for (int i = 0; i >= -15; --i)
        if (pd.YearStart(i).AsDate() <= kSec179TrustLimit) {
            last = i;
            break;
        }
    return date <= pd.YearEnd(last).AsDate();
}

bool BonusDepreciationYear(const TZazContext& ctx)
{
    // Takes the calendar year of the current year's start, so ProgDates must already be set.
    const int year = ctx.ProgDates->CurrYear().Start().GetYr();
    return year >= 2008 && year <= YearOf(kStimulusPeriodEnd);
}

TCurrentAsset::TCurrentAsset(TZazContext& ctx)
    : FCtx(ctx), FPrevious(ctx.Asset), FAsset(std::make_unique<TAsset>(ctx))
{
    // The context does not own the asset; FAsset does.
    FCtx.Asset = FAsset.get();
}

// Puts the earlier asset back before FAsset is destroyed, so nested scopes unwind in reverse
// order.
TCurrentAsset::~TCurrentAsset() { FCtx.Asset = FPrevious; }
