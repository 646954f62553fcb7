/*
 * Validates depreciation grid entries as they are typed, and builds the method and life choices of
 * the drop-down lists. TGridInputChecker takes a row, a field name and the typed text. It keeps
 * the text in Value, reads every other column of that row from the grid, and returns whether the
 * entry is accepted, sending refusals and advice through the OnNotice callback. Cross-field rules
 * compare cost with Section 179, salvage or prior depreciation, and compare vehicle entries with
 * the AutoMaxSec179 cap the automobile-limit code records. TDropDownLists reads each book's method
 * and life combos, the asset type and the date types of the acquisition date, and narrows each
 * book's choices from the regular book; built without an alternate-recovery combo, it runs in a
 * defaults mode that leaves the lists open.
 */
#include "modules/depreciation/engine/clDInputChecker.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clZazTotals.h"

#include "host/fedforms/Access4562.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TGridInputChecker* GridInputChecker = nullptr;

namespace {

// The 2001-2004 special allowance: its window, and the part of it that
// takes 50 percent (acquired after 05/05/2003, placed in service before 2005).
constexpr TZazDay SpecAllStart = ZazDay(2001, 9, 11);
// IsSep11Asset accepts dates from SpecAllStart through SpecAllEnd, both ends inclusive.
constexpr TZazDay SpecAllEnd = ZazDay(2004, 12, 31);
constexpr TZazDay SpecAll50Start = ZazDay(2003, 5, 6);
// Trucks and vans acquired after this day are named as such in the special-allowance message;
// earlier ones are called autos.
constexpr TZazDay TrucksAsAutosEnd = ZazDay(2003, 12, 31);

// Both ends count: 05/06/2003 and 12/31/2004 take 50 percent, while 05/05/2003 takes 30.
bool In50PercentWindow(TZazDay day) { return day >= SpecAll50Start && day <= SpecAllEnd; }

// A null character or a space never matches, so the space that FirstLetter returns for an empty
// cell fails every test.
bool OneOf(QChar c, QStringView letters) { return !c.isNull() && c != u' ' && letters.contains(c); }

QChar FirstLetter(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QChar(u' ') : t[0];
}

// A number as the preparer typed it, 0 when it is none.
double NumberOrZero(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Unparseable text, infinity and NaN all read as 0, which passes every upper-bound check that
    // uses this.
    return ok && std::isfinite(value) ? value : 0;
}

// Example: Range(2, 4, {30}) gives {2, 3, 4, 30}; when from exceeds to, only the extras remain.
std::set<int> Range(int from, int to, std::initializer_list<int> more = {})
{
    std::set<int> lives(more);
    for (int life = from; life <= to; ++life)
        lives.insert(life);
    return lives;
}

}  // namespace

// ---------------------------------------------------------------- TInputChecker

void TInputChecker::Notify(const QString& text, bool error) const
{
    // With no callback set, notices are dropped and only the return values report a refusal.
    if (OnNotice)
        OnNotice(text, error);
}

TZazDay TInputChecker::DayOf(const QString& text) const
{
    bool ok = false;
    // Unparseable text gives 0, which every caller treats as no date.
    const TZazDay day = DayOfText(text, FCtx.Host.TaxYear, &ok);
    return ok ? day : 0;
}

void TInputChecker::AlertUserToChangeDate(const QString& dateAcq, const QString& dateSold, bool showDateAcqMsg)
{
    const TZazDay acquired = DayOf(dateAcq);
    const TZazDay sold = DayOf(dateSold);
    // Silent unless both dates parse and the sale is strictly earlier; a sale on the acquisition
    // day passes.
    if (!acquired || !sold || sold >= acquired)
        return;
    Notify(showDateAcqMsg ? u"Date Acquired is later than Date Sold"_s : u"Date Sold is earlier than Date Acquired"_s);
}

bool TInputChecker::PercentBusInRange(const QString& value)
{
    // Read as a number, not a whole one: 100.5 percent is over 100 too.
    if (NumberOrZero(value) > kMaxPercentBus) {
        Notify(u"Percentage cannot be over %1%"_s.arg(kMaxPercentBus));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- TGridInputChecker

const QString TGridInputChecker::CheckedFields =
    u"$DateAcq$DateSold$Life$AltRecov$Sec179$SpecAllowance$Prior$ZazOvr$Salvage$ITC$PercentBusOvr$"_s;

TGridInputChecker::TGridInputChecker(TZazContext& ctx, TCalcSchedule& grid, TclcZazGrid& clc)
    : TInputChecker(ctx), FGrid(grid), Fclc(clc)
{
}

// Names are matched between dollar signs, so only whole names count: Sec would not match Sec179.
// An empty cell or name is never checked.
bool TGridInputChecker::NeedToValidateField(const QString& fieldName, const QString& cellText)
{
    return !cellText.isEmpty() && !fieldName.isEmpty() && CheckedFields.contains(u'$' + fieldName + u'$');
}

bool TGridInputChecker::ColumnInputValid(int row, const QString& fieldName, const QString& cellText)
{
    // Value and InputFieldName must be set before InputValid, because fldOrVal uses them to see
    // the typed entry before the grid holds it.
    Value = cellText;
    if (Value.isEmpty())
        return true;
    InputFieldName = u'$' + fieldName + u'$';
    return InputValid(row);
}

// Text and Amount read the row that InputValid stored in Findex.
QString TGridInputChecker::Text(const QString& column) const { return FGrid.GetSchItem(Findex, column)->Text(); }

qint64 TGridInputChecker::Amount(const QString& column) const
{
    return FGrid.GetSchItem(Findex, column)->AsAmount();
}

bool TGridInputChecker::PriorAcquisition() const
{
    const TZazDay acquired = DayOf(Text(u"DateAcq"_s));
    // An unparseable date is neither prior nor current, so every check that depends on either is
    // skipped.
    return acquired && acquired < FCtx.ProgDates->YearStart(0).AsDate();
}

bool TGridInputChecker::CurrentAcquisition() const
{
    // The year's last day belongs to the year: an asset placed in service on
    // 12/31 is a current-year asset and takes the current-year rules.
    const TZazDay acquired = DayOf(Text(u"DateAcq"_s));
    return acquired && acquired >= FCtx.ProgDates->YearStart(0).AsDate() &&
           acquired <= FCtx.ProgDates->YearEnd(0).AsDate();
}

qint64 TGridInputChecker::fldOrVal(const QString& name) const
{
    // The grid cell still holds the old value, so the field being edited is read from the typed
    // text: editing Sec179 to 5000 makes FixedZaz add 5000.
    if (InputFieldName == u'$' + name + u'$')
        return WholeNumberOf(Value, name);
    return Amount(name);
}

// Sums what the cost must cover by method family and leaves the matching wording in Fmsg.
// CostCovers and ITCValid read Fmsg in their messages, so this must run before them.
qint64 TGridInputChecker::FixedZaz(bool withPrior)
{
    const QChar method = FirstLetter(Text(u"Method"_s));
    const qint64 prior = withPrior ? fldOrVal(u"Prior"_s) : 0;
    const QString priorText = withPrior ? u" + Prior Depreciation"_s : QString();
    if (OneOf(method, u"23AMO")) {
        Fmsg = u"Section 179"_s + priorText + u" + Forced Depreciation"_s;
        return fldOrVal(u"Sec179"_s) + prior + fldOrVal(u"ZazOvr"_s);
    }
    if (OneOf(method, u"5BDS")) {
        Fmsg = u"Salvage Value"_s + priorText + u" + Forced Depreciation"_s;
        return fldOrVal(u"Salvage"_s) + prior + fldOrVal(u"ZazOvr"_s);
    }
    // Any other method, such as N, needs no cover: the total is 0 and Fmsg is emptied.
    Fmsg.clear();
    return 0;
}

qint64 TGridInputChecker::FixedZazPrior() { return FixedZaz(true); }

qint64 TGridInputChecker::FixedZazCurrent() { return FixedZaz(false); }

double TGridInputChecker::BusPercentage() const
{
    const QString override_ = Text(u"PercentBusOvr"_s).trimmed();
    if (!override_.isEmpty())
        return NumberOrZero(override_) / 100;
    const qint64 total = Amount(u"TotMiles"_s);
    // Vehicle types with miles use the miles ratio, e.g. 12,000 business miles of 15,000 gives
    // 0.80; everything else counts as fully business.
    if (OneOf(FirstLetter(Text(u"AssetType"_s)), u"AENST") && total > 0)
        return double(Amount(u"BusMiles"_s)) / double(total);
    return 1;
}

qint64 TGridInputChecker::GetAdjustedBasis() const
{
    const qint64 basis = Amount(u"Cost"_s) - Amount(u"ITC"_s);
    const double ratio = BusPercentage();
    // Only a ratio under 1 scales the basis, and the small addend rounds an exact half up: 10,001
    // at 0.5 gives 5,001 rather than the even 5,000.
    if (ratio < 1)
        return qint64(std::nearbyint(ratio * double(basis) + 0.00001));
    return basis;
}

qint64 TGridInputChecker::GetCalculatedSep11() const
{
    // The rate follows the row being checked, whatever asset the screen
    // loaded last.
    const double rate = In50PercentWindow(DayOf(Text(u"DateAcq"_s))) ? 0.5 : 0.3;
    // Example: adjusted basis 20,000, Section 179 4,000 and acquisition on 06/01/2003 give (20,000
    // − 4,000) × 0.5 = 8,000.
    return RoundIt(double(GetAdjustedBasis() - Amount(u"Sec179"_s)) * rate);
}

bool TGridInputChecker::DateValid(const QString& text) const
{
    if (IsEmptyDateText(text))
        return true;
    bool ok = false;
    // Text of five or fewer characters once the slashes are removed is refused without parsing,
    // e.g. 1/1/04 leaves 1104.
    if (QString(text).remove(u'/').size() > 5)
        DayOfText(text, FCtx.Host.TaxYear, &ok);
    // Refusals here are sent as errors, unlike the advisory notices elsewhere.
    if (!ok)
        Notify(u"Invalid Date - Try Again"_s, true);
    return ok;
}

bool TGridInputChecker::IsSep11Asset() const
{
    const TZazDay acquired = DayOf(Text(u"DateAcq"_s));
    // An unparseable date reads as 0 and falls before the window.
    if (acquired < SpecAllStart || acquired > SpecAllEnd)
        return false;
    // Business use must be over 50 percent; exactly 50 does not qualify.
    if (FGrid.GetSchItem(Findex, u"PercentBus"_s)->AsNumber() <= 50)
        return false;
    if (FGrid.GetSchItem(Findex, u"UsedProperty"_s)->AsBoolean())
        return false;
    const QString regMethod = Text(u"RegMeth"_s).trimmed();
    const QString method = Text(u"Method"_s).trimmed();
    // Type M qualifies only with S over 3 years in both the regular and the current method and
    // life columns.
    if (FirstLetter(Text(u"AssetType"_s)) == u'M')
        return regMethod == u"S" && Text(u"RegLife"_s).trimmed() == u"3" && method == u"S" &&
               Text(u"Life"_s).trimmed() == u"3";
    // Both method columns must hold a non-empty piece of M23, such as M, 2 or 3.
    const auto macrs = [](const QString& m) { return !m.isEmpty() && QStringView(u"M23").contains(m); };
    return macrs(regMethod) && macrs(method);
}

bool TGridInputChecker::CostCovers(qint64 fixed)
{
    if (Amount(u"Cost"_s) >= fixed)
        return true;
    Notify(u"Initial Cost cannot be less than "_s + Fmsg);
    return false;
}

bool TGridInputChecker::Sec179Valid()
{
    // For an earlier-year asset only the cost cover, including prior depreciation, is checked;
    // assets acquired after the current year are accepted.
    if (PriorAcquisition())
        return CostCovers(FixedZazPrior());
    if (!CurrentAcquisition())
        return true;
    const qint64 value = WholeNumberOf(Value, u"Sec179"_s);
    if (OneOf(FirstLetter(Text(u"AssetType"_s)), u"AET")) {
        const qint64 autoMax = Amount(u"AutoMaxSec179"_s);
        // For vehicle types, Section 179 plus forced depreciation may not exceed AutoMaxSec179,
        // the first-year limit stored by the automobile-limit calculation.
        if (Amount(u"ZazOvr"_s) + value > autoMax) {
            Notify(u"Total Auto Depreciation claimed cannot exceed "_s + QString::number(autoMax) +
                   u"(Sec 179 + Force Depreciation)."_s);
            return false;
        }
    }
    // The message names the tax-year maximum but shows the smaller of what remains for this asset
    // and its adjusted basis.
    const qint64 available = Fclc.Sec179().AvailableToAsset(Findex);
    if (value > available) {
        Notify(u"Total Section 179 cannot exceed "_s + QString::number(GetSec179MaxValue(FCtx.Host.TaxYear)) +
               u".  This asset has a total of "_s + QString::number(std::min(available, GetAdjustedBasis())) +
               u" Section 179 available"_s);
        return false;
    }
    return CostCovers(FixedZazCurrent());
}

bool TGridInputChecker::SpecAllowanceValid()
{
    const qint64 value = qint64(NumberOrZero(Value));
    // Zero, negative and unreadable entries pass, and only assets acquired before the processing
    // year are checked.
    if (value <= 0 || !PriorAcquisition())
        return true;
    if (!IsSep11Asset()) {
        Notify(u"This asset does not qualify to receive the special allowance.  To qualify, an asset must meet the "
               u"following criteria:  (1)Acquired between 9/11/2001 - 9/11/2004  (2)At least 50% business useage  "
               u"(3)MACRS methods only for Regular and current books  (4)Computer software amortized(SL) over 3 years"_s);
        return false;
    }
    const qint64 calculated = GetCalculatedSep11();
    const TZazDay acquired = DayOf(Text(u"DateAcq"_s));
    const QChar type = FirstLetter(Text(u"AssetType"_s));
    const bool fifty = In50PercentWindow(acquired);
    const QString rate = fifty ? u"50%"_s : u"30%"_s;
    // The caps are 7,650 in the 50 percent window and 4,600 otherwise; for electric vehicles they
    // are tripled to 22,950 and 13,800.
    qint64 limit = fifty ? 7650 : 4600;
    if (type == u'E')
        limit *= 3;
    // A cap applies only when the computed allowance reaches it; below the cap the entry is
    // compared with the computed figure instead.
    if (OneOf(type, u"AET") && calculated >= limit) {
        if (value <= limit)
            return true;
        const QString kind = type == u'E'                                  ? u"electric vehicles"_s
                             : type == u'T' && acquired > TrucksAsAutosEnd ? u"trucks and vans"_s
                                                                           : u"autos"_s;
        Notify(u"Special allowance for "_s + kind + u" is limited to "_s + QString::number(limit) + u" according to "_s +
               QString::number(FCtx.Host.TaxYear) + u" depreciation tables for "_s + kind);
        return false;
    }
    // A difference of up to 1 is accepted silently. A larger one, such as 8,500 claimed against
    // 8,000 computed, brings a notice, but the entry still stands.
    if (value > calculated + 1 || value < calculated - 1)
        Notify(u"Special allowance claimed should be "_s + rate + u" -->"_s + u" (((Cost - ITC) x Bus%) - Sec179) x "_s +
               rate + u" = "_s + QString::number(calculated));
    return true;
}

bool TGridInputChecker::ITCValid()
{
    // Unlike the other fields, ITC is read directly from the typed text.
    const qint64 value = WholeNumberOf(Value, u"ITC"_s);
    const qint64 cost = Amount(u"Cost"_s);
    if (value > cost) {
        Notify(u"ITC cannot be greater than Cost"_s);
        return false;
    }
    qint64 fixed = 0;
    // The cover is checked only for prior or current assets; later ones accept any ITC not over
    // cost.
    if (PriorAcquisition())
        fixed = FixedZazPrior();
    else if (CurrentAcquisition())
        fixed = FixedZazCurrent();
    else
        return true;
    // Example: cost 10,000, ITC 1,000 and 80 percent business use give 7,200, which must be at
    // least the fixed total.
    if (RoundIt(double(cost - value) * BusPercentage()) >= fixed)
        return true;
    Notify(u"Total Depreciation after ITC entered is greater than the Adjusted Basis of the Asset"_s + Fmsg +
           u" > ((Cost - ITC) * Bus%)"_s);
    return false;
}

bool TGridInputChecker::InputValid(int row)
{
    // Findex must be set first, because Text and Amount read this row.
    Findex = row;
    const QString& f = InputFieldName;
    if (f == u"$DateAcq$") {
        // A refused date says so once; the order of the dates waits for a real one.
        if (!DateValid(Value))
            return false;
        // The acquisition date is compared with the sale date already in the row; a conflict
        // brings only a notice, and the date is accepted.
        AlertUserToChangeDate(Value, Text(u"Sold"_s), true);
        return true;
    }
    if (f == u"$DateSold$") {
        if (!DateValid(Value))
            return false;
        AlertUserToChangeDate(Text(u"DateAcq"_s), Value, false);
        return true;
    }
    if (f == u"$Life$" || f == u"$AltRecov$") {
        const bool life = f == u"$Life$";
        // Life and alternate recovery share the kMaxLife bound.
        if (WholeNumberOf(Value, life ? u"Life"_s : u"AltRecov"_s) <= kMaxLife)
            return true;
        Notify((life ? u"Life cannot be greater than %1"_s : u"Alternate Recovery Period cannot be greater than %1"_s)
                   .arg(kMaxLife));
        return false;
    }
    if (f == u"$Sec179$")
        return Sec179Valid();
    if (f == u"$SpecAllowance$")
        return SpecAllowanceValid();
    // Prior depreciation matters only for earlier-year assets and forced depreciation only for
    // current-year ones; salvage matters for both.
    if (f == u"$Prior$")
        return !PriorAcquisition() || CostCovers(FixedZazPrior());
    if (f == u"$ZazOvr$")
        return !CurrentAcquisition() || CostCovers(FixedZazCurrent());
    if (f == u"$Salvage$") {
        if (PriorAcquisition())
            return CostCovers(FixedZazPrior());
        return !CurrentAcquisition() || CostCovers(FixedZazCurrent());
    }
    if (f == u"$ITC$")
        return ITCValid();
    if (f == u"$PercentBusOvr$")
        return PercentBusInRange(Value);
    // Fields not listed are accepted.
    return true;
}

// ---------------------------------------------------------------- TDropDownLists

TDropDownLists::TDropDownLists(TZazContext& ctx, IZazComboBox* cmAlt, IZazComboBox* cmKind)
    : FCtx(ctx), cmAltRecov(cmAlt), cmAssetType(cmKind), FDoingDefaults(cmAlt == nullptr)
{
}

void TDropDownLists::SetupMethodCombos(const std::vector<IZazComboBox*>& combos)
{
    // A combo's position is the book index that GetMethod and SetDropDownList use, so combos must
    // come in book order; a second call appends after the first.
    lstMethod.insert(lstMethod.end(), combos.begin(), combos.end());
}

void TDropDownLists::SetupLifeCombos(const std::vector<IZazComboBox*>& combos)
{
    lstLife.insert(lstLife.end(), combos.begin(), combos.end());
}

void TDropDownLists::SetDateTypes(const QString& dateAcq)
{
    FDateTypes = ::GetDateTypes(dateAcq, FCtx.Host.TaxYear);
}

TDateTypes TDropDownLists::GetDateTypes() const
{
    // Defaults mode ignores the acquisition date and acts as if every date type held.
    if (!FDoingDefaults)
        return FDateTypes;
    return {NoCorpAMT, STIM2008, SEP11, MACRS, ACEsameAsAMT, AMTsameAsReg, NewMidMonth, ACRS, ACRS15, ACRS18, ACRS19,
            Pre81};
}

QChar TDropDownLists::GetAssetType() const { return cmAssetType ? FirstLetter(cmAssetType->Text()) : QChar(u' '); }

bool TDropDownLists::Kept(int book) const
{
    // Books outside 0 to BookCount − 1, or not in BooksToKeep, count as absent.
    return book >= 0 && book < BookCount && FCtx.CalcOps.BooksToKeep.Contains(TBookIndex(book));
}

QChar TDropDownLists::GetMethod(int book) const
{
    // A missing book, combo or entry gives a space, which later code treats as no method chosen.
    if (!Kept(book) || size_t(book) >= lstMethod.size() || !lstMethod[size_t(book)])
        return u' ';
    const QString text = lstMethod[size_t(book)]->Text();
    return text.isEmpty() ? QChar(u' ') : text[0];
}

int TDropDownLists::GetLife(int book) const
{
    if (!Kept(book) || size_t(book) >= lstLife.size() || !lstLife[size_t(book)])
        return -1;
    bool ok = false;
    const int life = lstLife[size_t(book)]->Text().trimmed().toInt(&ok);
    // An empty or non-numeric life gives −1.
    return ok ? life : -1;
}

QString TDropDownLists::MethodText(QChar code)
{
    switch (code.unicode()) {
    case u'M': return u"M - 200% MACRS"_s;
    case u'2': return u"2 - 150% MACRS"_s;
    case u'3': return u"3 - SL MACRS"_s;
    case u'A': return u"A - ACRS"_s;
    case u'O': return u"O - SL ACRS"_s;
    case u'D': return u"D - 200% DB"_s;
    case u'5': return u"5 - 150% DB"_s;
    case u'B': return u"B - 125% DB"_s;
    case u'S': return u"S - Straight Line"_s;
    case u'N': return u"N - No Depreciation"_s;
    default: return {};
    }
}

// For a chosen code, returns the codes allowed with it, running from that method through the
// slower ones: M allows M, 2 and 3, and D allows D, 5, B and S. The MACRS and ACRS codes give
// nothing when the date types lack MACRS or ACRS.
QString TDropDownLists::AllowedMethods(QChar code) const
{
    const TDateTypes types = GetDateTypes();
    const bool macrs = types.Contains(MACRS);
    const bool acrs = types.Contains(ACRS);
    switch (code.unicode()) {
    case u'M': return macrs ? u"M23"_s : QString();
    case u'2': return macrs ? u"23"_s : QString();
    case u'3': return macrs ? u"3"_s : QString();
    case u'A': return acrs ? u"AO"_s : QString();
    case u'O': return acrs ? u"O"_s : QString();
    case u'D': return u"D5BS"_s;
    case u'5': return u"5BS"_s;
    case u'B': return u"BS"_s;
    case u'S': return u"S"_s;
    case u'N': return u"N"_s;
    default: return {};
    }
}

namespace {

// Returns the first of the candidates found in the list, or N if none is found.
QChar FirstMethodIn(QStringView candidates, const QString& list)
{
    for (QChar c : candidates)
        if (list.contains(c))
            return c;
    return u'N';
}

// The AMT and ACE books take 150 % where the regular book takes 200 %.
QString MacrsTo150(QString list)
{
    // Example: M23 becomes 223, and GetDropDownList drops the repeated 2 when it builds its lines.
    if (list.contains(u'M'))
        list = u'2' + list.remove(u'M');
    return list;
}

}  // namespace

QString TDropDownLists::RestrictByDateTypes(const QString& list) const
{
    // Outside defaults mode, picks the list's first code in the family the date types allow,
    // checking MACRS, then ACRS, then the rest, and returns the codes allowed from it: 3AOD5BS
    // under MACRS gives 3.
    const TDateTypes types = GetDateTypes();
    if (FDoingDefaults || types.IsEmpty())
        return list;
    if (types.Contains(MACRS))
        return AllowedMethods(FirstMethodIn(u"M23", list));
    if (types.Contains(ACRS))
        return AllowedMethods(FirstMethodIn(u"AO", list));
    return AllowedMethods(FirstMethodIn(u"D5BS", list));
}

QString TDropDownLists::GetRegMethodList(int book, int fallback) const
{
    // With no method on this book the fallback book's is used; with none at all, the full list is
    // narrowed by date type.
    QChar code = GetMethod(book);
    if (code == u' ' && fallback >= 0)
        code = GetMethod(fallback);
    if (code == u' ')
        return RestrictByDateTypes(u"M23AOD5BS"_s);
    return AllowedMethods(code);
}

QString TDropDownLists::ForcedMethod(const QString& list) const
{
    const QChar method = GetMethod(biReg);
    const int life = GetLife(biReg);
    // With a regular method of 2 or 3 and a life of 27, 31 or 39, only 3 is offered; ACRS A with a
    // life of 15, 18 or 19 gives only O.
    if ((method == u'2' || method == u'3') && (life == 27 || life == 31 || life == 39))
        return u"3"_s;
    if (method == u'A' && (life == 15 || life == 18 || life == 19))
        return u"O"_s;
    return list;
}

QString TDropDownLists::GetDropDownMethod(TBookIndex book) const
{
    QString list;
    const QChar type = GetAssetType();
    const TDateTypes types = GetDateTypes();
    const QChar regMethod = GetMethod(biReg);
    // A book that is not kept gets only N.
    if (!Kept(book)) {
        // nothing but "N" below
    } else if (type == u'M') {
        list = u"S"_s;
    } else {
        TBookIndex effective = book;
        // In defaults mode, or when the regular book governs, AMT and ACE take the regular book's
        // list through the default branch.
        if ((book == biAMT || book == biACE) &&
            (FDoingDefaults || AmtFollowsRegularBook(book, types, FCtx.Host.ClientType)))
            effective = biReg;
        const bool realOnS = type == u'R' && (regMethod == u'O' || regMethod == u'S');
        const auto residentialTo3 = [&](QString l) {
            // Outside defaults mode, real property under MACRS date types is limited to 3 whenever
            // 3 is offered.
            if (!FDoingDefaults && types.Contains(MACRS) && type == u'R' && l.contains(u'3'))
                return u"3"_s;
            return l;
        };
        switch (effective) {
        case biAMT:
            if (realOnS) {
                list = u"S"_s;
                break;
            }
            list = MacrsTo150(GetRegMethodList(biReg, -1));
            if (!FDoingDefaults) {
                list = residentialTo3(list);
                if (types.Contains(AMTsameAsReg)) {
                    // When AMT must match the regular book, only the first code of a MACRS list
                    // stays; otherwise a regular M or 2 leaves only 2.
                    if (OneOf(regMethod, u"M23") && !list.isEmpty())
                        list = list.left(1);
                } else if (regMethod == u'M' || regMethod == u'2') {
                    list = u"2"_s;
                }
            }
            list = ForcedMethod(list);
            break;
        case biACE:
            if (realOnS) {
                list = u"S"_s;
                break;
            }
            // ACE starts from the AMT choice, or from the regular one when AMT has none.
            list = MacrsTo150(GetRegMethodList(biAMT, biReg));
            if (!FDoingDefaults) {
                list = residentialTo3(list);
                // When ACE must match AMT, only the first code remains; otherwise MACRS codes
                // collapse to 3 and ACRS codes to O.
                if (types.Contains(ACEsameAsAMT)) {
                    if (!list.isEmpty())
                        list = list.left(1);
                } else if (list.contains(u'M') || list.contains(u'2') || list.contains(u'3')) {
                    list = u"3"_s;
                } else if (list.contains(u'A') || list.contains(u'O')) {
                    list = u"O"_s;
                } else if (!list.isEmpty()) {
                    list = list.left(1);
                }
            }
            list = ForcedMethod(list);
            break;
        case biInt:
            list = u"D5BS"_s;
            break;
        default:
            if (type == u'R') {
                list = RestrictByDateTypes(AllowedMethods(u'3') + AllowedMethods(u'A') + AllowedMethods(u'D'));
                // Real property on the regular book under MACRS date types is limited to 3.
                if (!FDoingDefaults && types.Contains(MACRS) && effective == biReg && list.contains(u'3'))
                    list = u"3"_s;
            } else if (FDoingDefaults) {
                list = u"M23AOD5BS"_s;
            } else {
                list = RestrictByDateTypes(AllowedMethods(u'M') + AllowedMethods(u'A') + AllowedMethods(u'D'));
            }
            break;
        }
        // State and other books always offer the declining-balance and straight-line codes as
        // well.
        if ((book == biState || book == biOther) && !FDoingDefaults)
            for (QChar c : u"D5BS"_s)
                if (!list.contains(c))
                    list += c;
    }
    // Outside defaults mode N ends every list, so even a book that is not kept offers N.
    if (!FDoingDefaults)
        list += u'N';
    return list;
}

// Only AMT and ACE are narrowed, and real property that holds one of its long lives keeps the
// lives given.
std::set<int> TDropDownLists::BookLives(TBookIndex book, const std::set<int>& lives) const
{
    if (book != biAMT && book != biACE)
        return lives;
    if (GetAssetType() == u'R' && std::any_of(lives.begin(), lives.end(), [](int l) {
            return l == 27 || l == 30 || l == 31 || l == 39 || l == 40;
        }))
        return lives;
    // Otherwise the lives given are replaced by this range, cut at a reference life: the regular
    // life for AMT, and the AMT life for ACE, or the regular one if AMT has none.
    std::set<int> range = Range(2, 20, {22, 24, 26, 28, 30, 35, 40, 45, 50});
    int reference = GetLife(book == biAMT ? biReg : biAMT);
    if (book == biACE && reference <= 0)
        reference = GetLife(biReg);
    if (reference <= 0)
        return range;
    const TDateTypes types = GetDateTypes();
    // When the book must match its reference, only that life is offered.
    if (!FDoingDefaults && types.Contains(book == biAMT ? AMTsameAsReg : ACEsameAsAMT))
        return {reference};
    // Example: a regular life of 7 leaves AMT with 7 through 20, then 22 up to 50.
    range.erase(range.begin(), range.lower_bound(reference));
    return range;
}

std::set<int> TDropDownLists::ResidentialAltLives(TDropDownField field) const
{
    // Alternate recovery takes 30 when ResRental30 holds; every other case takes 40.
    if (GetDateTypes().Contains(ResRental30) && field == ddfAltRecov)
        return {30};
    return {40};
}

std::set<int> TDropDownLists::GetDropDownLife(TBookIndex book, TDropDownField field) const
{
    // Books that are not kept get no lives, except on the alternate-recovery list.
    if (!Kept(book) && field != ddfAltRecov)
        return {};
    const bool amtOrAce = book == biAMT || book == biACE;
    const QChar type = GetAssetType();
    const QChar regMethod = GetMethod(biReg);
    const int regLife = GetLife(biReg);
    std::set<int> extra;
    // A regular method of 2 or 3 with life 27, 31 or 39 adds those three lives to the state book,
    // and the alternate lives to every other book except the regular one.
    if ((regMethod == u'2' || regMethod == u'3') && (regLife == 27 || regLife == 31 || regLife == 39)) {
        if (book == biState)
            extra = {27, 31, 39};
        else if (book != biReg)
            extra = BookLives(book, ResidentialAltLives(field));
    }
    std::set<int> lives;
    const QChar method = GetMethod(book);
    // Real property on 3: AMT and ACE take the alternate lives; the other books take 27 and 39,
    // plus 31 unless NewMidMonth applies outside defaults mode.
    if (method == u'3' && type == u'R') {
        if (amtOrAce)
            lives = BookLives(book, ResidentialAltLives(field));
        else if (!FDoingDefaults && GetDateTypes().Contains(NewMidMonth))
            lives = BookLives(book, {27, 39});
        else
            lives = BookLives(book, {27, 31, 39});
    } else if (OneOf(method, u"M23") && OneOf(type, u"ANETS")) {
        // Cars, light trucks and vans, and SUVs: 5-year property.
        lives = BookLives(book, {5});
    } else if (method == u'2' || method == u'3') {
        lives = amtOrAce ? BookLives(book, {3, 5, 7, 10, 15, 20, 40}) : BookLives(book, {3, 5, 7, 10, 15, 20, 27, 31, 39});
    } else if (method == u'M') {
        lives = BookLives(book, {3, 5, 7, 10});
    } else if (method == u'A' || method == u'O') {
        // Real property takes one ACRS life of 15, 18 or 19 by date type, or all three in defaults
        // mode.
        const TDateTypes types = GetDateTypes();
        std::set<int> acrs;
        if (type == u'L')
            acrs = {15};
        else if (type == u'R')
            acrs = FDoingDefaults             ? std::set<int>{15, 18, 19}
                   : types.Contains(ACRS15) ? std::set<int>{15}
                   : types.Contains(ACRS18) ? std::set<int>{18}
                                            : std::set<int>{19};
        else
            acrs = {3, 5, 10, 15, 18, 19};
        lives = BookLives(book, acrs);
    } else if (OneOf(method, u"5BDS")) {
        lives = BookLives(book, Range(2, 20, {25, 30, 33, 35, 40, 45, 50}));
    }
    lives.insert(extra.begin(), extra.end());
    // When nothing matched, the common lives are offered, and AMT and ACE also get 22, 24, 26 and
    // 28.
    if (lives.empty())
        lives = amtOrAce ? Range(2, 20, {22, 24, 25, 26, 27, 28, 30, 31, 33, 35, 39, 40, 45, 50})
                         : Range(2, 20, {25, 27, 30, 31, 33, 35, 39, 40, 45, 50});
    return lives;
}

QStringList TDropDownLists::GetDropDownList(TDropDownField field, TBookIndex book) const
{
    QStringList lines;
    // Each line reads label, tab, code; repeated codes are dropped in first-seen order.
    if (field == ddfMethod) {
        QString seen;
        for (QChar code : GetDropDownMethod(book)) {
            if (seen.contains(code))
                continue;
            seen += code;
            lines.append(MethodText(code) + u'\t' + code);
        }
        return lines;
    }
    // Lives come out in ascending order because they come from a set.
    if (field == ddfLife || field == ddfAltRecov)
        for (int life : GetDropDownLife(book, field))
            lines.append(QString::number(life));
    return lines;
}

void TDropDownLists::SetDropDownList(TDropDownField field, TBookIndex book)
{
    IZazComboBox* box = nullptr;
    if (field == ddfAltRecov)
        box = cmAltRecov;
    else if (field == ddfMethod && size_t(book) < lstMethod.size())
        box = lstMethod[size_t(book)];
    else if (field == ddfLife && size_t(book) < lstLife.size())
        box = lstLife[size_t(book)];
    if (!box)
        return;
    // The previous text is selected again only for life and recovery lists; method lists are left
    // as SetItems leaves them.
    const QString previous = box->Text().trimmed();
    box->SetItems(GetDropDownList(field, book));
    if (field != ddfMethod)
        box->SelectText(previous);
}
