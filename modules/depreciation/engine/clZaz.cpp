/*
 * Date arithmetic on whole-day serials, m/d/y text parsing, book-letter lookup, the year table and
 * the calculation options read from the data module. SetShortYearInfo is the entry point for the
 * years: it reads the host's fiscal-year end and the short-year entries in TZazDataLink, writes
 * the year's begin and end texts back, and fills the short year and the current year. It then
 * calls SetupCalculationYearPeriods, which builds the table outward from index 0. YearIndexOf,
 * MonthsInYear and SetInterimDate read that table and the current year, so they give meaningful
 * results only after it has been filled. TProgramSettings reloads the book and option flags from
 * the same data module.
 */
#include "modules/depreciation/engine/clZaz.h"

#include "modules/depreciation/engine/ZazContext.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// Letters of the books in TBookIndex order; they match BookLetter.
const std::array<QString, BookCount> Book = {u"F"_s, u"A"_s, u"C"_s, u"B"_s, u"S"_s, u"O"_s};

QString BookName(TBookIndex book)
{
    static const std::array<QString, BookCount> names = {u"biReg"_s,   u"biAMT"_s,   u"biACE"_s,
                                                         u"biInt"_s,   u"biState"_s, u"biOther"_s};
    // Indexed by the enumerator's value, so the array order must follow TBookIndex.
    return names[size_t(book)];
}

TBookIndex GetBookIndex(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return biReg;
    // Only the first character is compared: " A " and "Axyz" both give biAMT.
    for (int b = 0; b < BookCount; ++b)
        if (t[0] == BookLetter[size_t(b)])
            return TBookIndex(b);
    // The check is against the untrimmed text, so " 0" gets the general message.
    if (text == u"0")
        throw Exception(u"Invalid BookIndex letter (zero)"_s);
    throw Exception(u"Invalid BookIndex letter ("_s + text.toString() + u')');
}

// ---------------------------------------------------------------- dates

TZazYmd YmdOf(TZazDay serial)
{
    // Civil date of a day count (proleptic Gregorian).
    int z = serial - 25569 + 719468;
    // Floor division into 400-year eras of 146097 days, so serials before the era's start still
    // round down. The serial is first shifted from the 12/30/1899 base to 03/01/0000. For example,
    // 45292 gives z = 739191, era 5 and doe 8706, which works out to 01/01/2024.
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    // Year within the era (0..399); the subtractions remove the leap days counted in doe.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March = 0, so February, with its leap day, comes last in the computed
    // year.
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the next civil year in this March-based count.
    const int y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {y, m, d};
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 get 29 days; 1900 gets 28.
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    return days[(month - 1 + 12) % 12];
}

TZazDay LastDayOfMonth(int year, int month) { return ZazDay(year, month, DaysInMonth(year, month)); }

TZazDay DayOf(const QDate& date)
{
    // An invalid QDate maps to 0, the no-date serial; DateOfDay maps 0 back to an invalid QDate.
    return date.isValid() ? ZazDay(date.year(), date.month(), date.day()) : 0;
}

QDate DateOfDay(TZazDay day)
{
    if (!day)
        return {};
    const TZazYmd d = YmdOf(day);
    return QDate(d.Year, d.Month, d.Day);
}

bool IsEmptyDateText(QStringView text)
{
    // True for empty text, blanks and a bare mask such as "  /  /  ".
    for (QChar c : text)
        if (c != u'/' && !c.isSpace())
            return false;
    return true;
}

int ExpandTwoDigitYear(int twoDigitYear, int referenceYear)
{
    // The year ending in those digits among the hundred that end six years
    // after the reference.
    const int last = referenceYear + 6;
    // With a reference year of 2024, last is 2030. Then 80 gives 2030 - 50 = 1980, 26 gives 2030 -
    // 4 = 2026, 30 gives 2030 and 31 gives 1931. The +100 keeps the remainder non-negative when
    // the digits exceed last.
    return last - ((last - twoDigitYear) % 100 + 100) % 100;
}

TZazDay DayOfText(QStringView text, int referenceYear, bool* ok)
{
    // Set before the empty check, so blank text returns 0 with ok still true.
    if (ok)
        *ok = true;
    if (IsEmptyDateText(text))
        return 0;
    // "m/d/yy", "mm/dd/yyyy" (or with "-"), read in place: every asset's two
    // dates pass here on every load.
    const QStringView t = text.trimmed();
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    QChar separator;
    bool good = true;
    for (QChar c : t) {
        if (c >= u'0' && c <= u'9') {
            // A part longer than a year is no date; it is not read on, so
            // that ten digits do not overflow the part.
            if (++digits[part] > 4)
                good = false;
            else
                parts[part] = parts[part] * 10 + (c.unicode() - u'0');
        } else if ((c == u'/' || c == u'-') && part < 2 && (separator.isNull() || c == separator)) {
            separator = c;
            ++part;
        } else {
            good = false;
        }
    }
    // Month and day need one or two digits, and the year two or four: "1/2/024" and "1/2" are
    // rejected.
    good = good && part == 2 && digits[0] >= 1 && digits[0] <= 2 && digits[1] >= 1 && digits[1] <= 2 &&
           (digits[2] == 2 || digits[2] == 4);
    int year = parts[2];
    if (good && digits[2] == 2)
        year = ExpandTwoDigitYear(year, referenceYear);
    const int month = parts[0];
    const int day = parts[1];
    // The month range is tested before DaysInMonth is called, so that function only sees 1..12.
    // "2/29/23" fails because 2023's February has 28 days.
    if (!good || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || year < 1) {
        if (ok)
            *ok = false;
        return 0;
    }
    return ZazDay(year, month, day);
}

QString MdyText(TZazDay day)
{
    if (!day)
        return {};
    const TZazYmd d = YmdOf(day);
    // Two-digit fields; the year keeps only its last two digits, so 01/01/2024 prints "01/01/24".
    // Reading that text back relies on ExpandTwoDigitYear.
    return u"%1/%2/%3"_s.arg(d.Month, 2, 10, QLatin1Char('0'))
        .arg(d.Day, 2, 10, QLatin1Char('0'))
        .arg(((d.Year % 100) + 100) % 100, 2, 10, QLatin1Char('0'));
}

TZazDay AddYears(TZazDay day, int years)
{
    if (!day)
        return 0;
    TZazYmd d = YmdOf(day);
    d.Year += years;
    // The day is capped at the target month's length: 02/29/24 plus one year gives 02/28/25.
    return ZazDay(d.Year, d.Month, std::min(d.Day, DaysInMonth(d.Year, d.Month)));
}

// ---------------------------------------------------------------- TFYEmo

TFYEmo::TFYEmo(const QString& text) : FAsStr(text)
{
    bool ok = false;
    // Surrounding blanks are allowed, while "0", "13" and "x" raise; FAsStr keeps the text as
    // given.
    const int month = text.trimmed().toInt(&ok);
    if (!ok || month < 1 || month > 12)
        throw Exception(u"The client's fiscal year end month is not a month: \"%1\""_s.arg(text));
    FAsInt = month;
}

// ---------------------------------------------------------------- TZazYearDate

void TZazYearDate::SetAsStr(const QString& text, int referenceYear)
{
    // A blank or mask-only text is stored as empty. Text that does not parse is kept, but its day
    // is 0, because DayOfText returns 0 on failure.
    FVal = IsEmptyDateText(text) ? QString() : text;
    FAsDate = DayOfText(FVal, referenceYear);
}

void TZazYearDate::SetAsDate(TZazDay day)
{
    FAsDate = day;
    FVal = MdyText(day);
}

QString TZazYearDate::As8Str() const
{
    // A ten-character "12/31/2024" becomes "12/31/" + "24".
    if (FVal.size() <= 8)
        return FVal;
    return FVal.left(6) + FVal.right(2);
}

void TZazYearDate::Clear()
{
    FAsDate = 0;
    FVal.clear();
}

int TZazShortYearDates::ExactMonths() const
{
    if (Index != 0 || syKind != syCurr)
        return 0;
    const TZazYmd start = YmdOf(Start().AsDate());
    const TZazYmd stop = YmdOf(Stop().AsDate());
    // A start of 04/01/24 and a stop of 12/31/24 give 9 months; 07/01/23 to 06/30/24 gives 6 + 12
    // - 7 + 1 = 12.
    return stop.Month + (stop.Year > start.Year ? 12 : 0) - start.Month + 1;
}

bool TZazInterimYearDates::SetInterimDate(QStringView text, const TProgramDates& dates)
{
    // Each name is wrapped in "$" so only a whole three-letter name matches. "$Mar$" is found at
    // 8, and 8 / 4 + 1 = 3. The match is case-sensitive, and the text must be at least 8
    // characters long.
    static const QString months = u"$Jan$Feb$Mar$Apr$May$Jun$Jul$Aug$Sep$Oct$Nov$Dec$"_s;
    const QStringView t = text.trimmed();
    const qsizetype at = t.size() >= 8 ? months.indexOf(u'$' + t.left(3).toString() + u'$') : -1;
    bool ok = false;
    const int year = t.right(4).toInt(&ok);
    if (at < 0 || !ok || year < 1900)
        throw EInvalidEntry(u"Not a month and year such as Mar 2025: \"%1\""_s.arg(text.toString()));
    const int month = int(at / 4) + 1;
    // The same month and year leave every date as it is.
    if (month == FMonth && year == FYear)
        return false;
    FMonth = month;
    FYear = year;
    Stop().SetAsDate(LastDayOfMonth(year, month));
    // A period ending after the current year belongs to the next one.
    Start().SetAsDate(Stop().AsDate() > dates.CurrYear().Stop().AsDate() ? dates.YearStart(1).AsDate()
                                                                          : dates.CurrYear().Start().AsDate());
    const int startMonth = MonthOf(Start().AsDate());
    // For a start in July and an interim month of March: 3 - 7 + 1 + 12 = 9 months.
    FMonths = month - startMonth + 1 + (month < startMonth ? 12 : 0);
    FDayAfterInterimPeriodEnd.SetAsDate(Stop().AsDate() + 1);
    return true;
}

// ---------------------------------------------------------------- TProgramDates

TProgramDates::TProgramDates(const TZazHost& host) : FHost(host), FFYEmo(host.FYEmo) {}

size_t TProgramDates::Slot(int index)
{
    // Index -111 maps to slot 0 and index 5 to slot 116; anything outside that range raises.
    if (index < FirstIndex || index > LastIndex)
        throw Exception(u"Year index %1 is outside the year table"_s.arg(index));
    return size_t(index - FirstIndex);
}

int TProgramDates::MonthsInYear(int index) const
{
    // Counts from the month of the day before the start, which is the previous year's last month.
    // For 01/01/24 to 12/31/24, that gives 12 + 12 - 12 = 12; for 04/01/24 to 12/31/24, it gives
    // 12 - 3 = 9.
    const int m1 = MonthOf(YearStart(index).AsDate() - 1);
    const int m2 = MonthOf(YearEnd(index).AsDate());
    return m1 < m2 ? m2 - m1 : m2 + 12 - m1;
}

int TProgramDates::YearIndexOf(TZazDay day) const
{
    // 0 and days outside the table's whole span give -1 without searching.
    if (!day || day < YearStart(FirstIndex).AsDate() || day > YearEnd(LastIndex).AsDate())
        return -1;
    // The years follow one another without gaps: the last one starting on or before the day.
    int lo = FirstIndex;
    int hi = LastIndex;
    while (lo < hi) {
        // mid rounds up, so lo = mid always moves forward and the loop ends.
        const int mid = lo + (hi - lo + 1) / 2;
        if (YearStart(mid).AsDate() <= day)
            lo = mid;
        else
            hi = mid - 1;
    }
    return YearEnd(lo).AsDate() >= day ? lo : -1;
}

namespace {

// One year before the end of a fiscal year; a year ending on the last day of
// a month ended on the last day of that month a year earlier (02/28/25 after
// 02/29/24), so the year after it starts on the 1st.
TZazDay YearBeforeEnd(TZazDay end)
{
    // Not at a month's end, the same day a year back is used: 12/15/25 gives 12/15/24.
    const TZazYmd d = YmdOf(end);
    if (d.Day == DaysInMonth(d.Year, d.Month))
        return LastDayOfMonth(d.Year - 1, d.Month);
    return AddYears(end, -1);
}

// A month number element: 0 when empty; a text that is no month raises.
int MonthElement(const ICalcElement* element, const QString& what)
{
    // A missing or empty element means no entry.
    if (!element || element->IsEmpty())
        return 0;
    bool ok = false;
    const int month = element->Text().trimmed().toInt(&ok);
    if (!ok || month < 1 || month > 12)
        throw EInvalidEntry(u"%1 must be a month from 1 to 12: \"%2\""_s.arg(what, element->Text()));
    return month;
}

}  // namespace

void TProgramDates::SetShortYearInfo(TZazDataLink& dm)
{
    // Every later date is derived from this end, so an unknown end stops here.
    const TZazDay fyEnd = DayOf(FHost.FYEnd);
    if (!fyEnd)
        throw Exception(u"The client's fiscal year end is not known"_s);
    const int ref = FHost.TaxYear;
    dm.ceFYEnd->SetText(MdyText(fyEnd));
    // The day after the year before the end: an end of 12/31/24 gives 12/31/23 + 1 = 01/01/24.
    dm.ceFYBegin->SetText(MdyText(YearBeforeEnd(fyEnd) + 1));

    // Reset first, so a short year from the previous client or entry does not survive when no
    // entry applies.
    FShortYear.syKind = syNone;
    FShortYear.Start().Clear();
    FShortYear.Stop().Clear();

    const int beginMo = MonthElement(dm.ceCurrentShortYearBeginMo, u"The current short year's first month"_s);
    const int endMo = MonthElement(dm.ceNextYearsShortYearEndMo, u"The next year's short year's last month"_s);
    // Priority: a filled prior-short-year pair wins over the current year's begin month, which
    // wins over the next year's end month.
    if (!IsEmptyDateText(dm.cePriorShortYearBegin->Text()) && !IsEmptyDateText(dm.cePriorShortYearEnd->Text())) {
        FShortYear.syKind = syPrior;
        FShortYear.Start().SetAsStr(dm.cePriorShortYearBegin->Text(), ref);
        FShortYear.Stop().SetAsStr(dm.cePriorShortYearEnd->Text(), ref);
    } else if (beginMo) {
        // The short year begins on the 1st of its month inside the fiscal year
        // that ends on the fiscal-year end.
        FShortYear.syKind = syCurr;
        const TZazYmd end = YmdOf(fyEnd);
        // With an end of 06/30/25, month 9 gives 09/01/24 and month 3 gives 03/01/25.
        const int year = beginMo <= end.Month ? end.Year : end.Year - 1;
        // ceFYBegin is overwritten, so the current year starts where the short year starts.
        dm.ceFYBegin->SetText(MdyText(ZazDay(year, beginMo, 1)));
        FShortYear.Start().SetAsStr(dm.ceFYBegin->Text(), ref);
        FShortYear.Stop().SetAsStr(dm.ceFYEnd->Text(), ref);
    } else if (endMo) {
        // Next year's short year starts where the current year ends.
        FShortYear.syKind = syNext;
        const TZazDay start = fyEnd + 1;
        const TZazYmd s = YmdOf(start);
        // An end of 06/30/24 starts the next year on 07/01/24; end month 3 is earlier than 7, so
        // the short year stops on 03/31/25.
        const int year = endMo >= s.Month ? s.Year : s.Year + 1;
        FShortYear.Start().SetAsDate(start);
        FShortYear.Stop().SetAsDate(LastDayOfMonth(year, endMo));
    }

    // The federal forms' return dates follow the same two texts; the bridge
    // to the federal forms sets them from ceFYBegin and ceFYEnd.
    FCurrYear.Start().SetAsStr(dm.ceFYBegin->Text(), ref);
    FCurrYear.Stop().SetAsStr(dm.ceFYEnd->Text(), ref);
    SetupCalculationYearPeriods();
}

void TProgramDates::SetupCalculationYearPeriods()
{
    FYearStart[Slot(0)].SetAsDate(FCurrYear.Start().AsDate());
    FYearEnd[Slot(0)].SetAsDate(FCurrYear.Stop().AsDate());
    // 6 lies outside the table and means no year holds the short year; the loops below replace it
    // when one does.
    FShortYear.Index = FShortYear.syKind == syCurr ? 0 : 6;
    const TZazDay shortStart = FShortYear.Start().AsDate();
    const TZazDay shortStop = FShortYear.Stop().AsDate();

    for (int k = -1; k >= FirstIndex; --k) {
        // Years run back without gaps: each ends the day before the following one starts.
        const TZazDay end = FYearStart[Slot(k + 1)].AsDate() - 1;
        TZazDay start;
        // A year ending where the short year ends takes the short year's start, so the short year
        // fills one slot.
        if (shortStop && end == shortStop) {
            start = shortStart;
        } else {
            const TZazDay after = end + 1;
            const TZazYmd a = YmdOf(after);
            // When the day after the end falls on February 28 or 29, the start becomes the last
            // day of February a year earlier. For example, 02/28/25 gives 02/29/24, where AddYears
            // would give 02/28/24.
            start = a.Month == 2 && a.Day >= 28 ? LastDayOfMonth(a.Year - 1, 2) : AddYears(after, -1);
        }
        FYearEnd[Slot(k)].SetAsDate(end);
        FYearStart[Slot(k)].SetAsDate(start);
        if (shortStart && start == shortStart)
            FShortYear.Index = k;
    }
    for (int k = 1; k <= LastIndex; ++k) {
        const TZazDay prevEnd = FYearEnd[Slot(k - 1)].AsDate();
        const TZazYmd p = YmdOf(prevEnd);
        // An end on February 28 or 29 moves to the last day of the next February: 02/28/23 gives
        // 02/29/24.
        const TZazDay end = p.Month == 2 && p.Day >= 28 ? LastDayOfMonth(p.Year + 1, 2) : AddYears(prevEnd, 1);
        FYearStart[Slot(k)].SetAsDate(prevEnd + 1);
        FYearEnd[Slot(k)].SetAsDate(end);
        // Only the index is recorded for a later short year; its slot's end still comes from the
        // one-year step.
        if (shortStart && prevEnd + 1 == shortStart)
            FShortYear.Index = k;
    }
}

// ---------------------------------------------------------------- TProgramSettings

void TProgramSettings::ResetValuesFromClientFile(const TZazDataLink& dm)
{
    UpdateBooksToKeep(dm);
    SetOver40PercentInLastQtr(dm.ceOver40PercentInLastQtr->AsBoolean());
    UpdateOtherOptions(dm);
}

void TProgramSettings::UpdateBooksToKeep(const TZazDataLink& dm)
{
    // The regular book is always kept, and the set is rebuilt, so a cleared flag drops its book.
    BooksToKeep = TBookIndexSet{biReg};
    const std::array<std::pair<TBookIndex, const ICalcElement*>, 5> flags = {{{biAMT, dm.ceKeepAMT},
                                                                              {biACE, dm.ceKeepACE},
                                                                              {biInt, dm.ceKeepInt},
                                                                              {biState, dm.ceKeepState},
                                                                              {biOther, dm.ceKeepOther}}};
    for (const auto& [book, element] : flags)
        if (element->AsBoolean())
            BooksToKeep.Include(book);
    // The trace lists the kept books in book order, only while debugging is on.
    if (TJDebug::Enabled()) {
        QStringList names;
        for (TBookIndex b : AllBooks)
            if (BooksToKeep.Contains(b))
                names << BookName(b);
        JDebug.Send(u"BooksToKeep"_s, names.join(u", "_s));
    }
}

void TProgramSettings::UpdateOtherOptions(const TZazDataLink& dm)
{
    UseIRSTables = dm.ceUseTaxTables->AsBoolean();
    StraightLineOption = dm.ceSLOption->AsBoolean();
    // The element's flag has the opposite sense: set means the program does not decide
    // mid-quarter.
    ProgramDeterminesMidQtr = !dm.ceMidQtrOption->AsBoolean();
}
