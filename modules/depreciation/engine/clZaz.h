#pragma once
// What every depreciation calculation needs about the client's years and
// options: the books, the table of tax-year periods from 111 years back to 5
// ahead, the short-year and interim-period dates, and the calculation options.
//
// Dates inside the engine are whole-day serials (TZazDay): days since
// 12/30/1899, 0 for no date. They compare and subtract as the method rules do
// ("sale date - first day + 1") and an empty date sorts before every real one.

#include <QDate>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

class TZazDataLink;

// ---------------------------------------------------------------- books

enum TBookIndex : int { biReg, biAMT, biACE, biInt, biState, biOther };
inline constexpr int BookCount = 6;
inline constexpr std::array<TBookIndex, BookCount> AllBooks = {biReg, biAMT, biACE, biInt, biState, biOther};

// A set of books in book order.
class TBookIndexSet {
public:
    constexpr TBookIndexSet() = default;
    constexpr TBookIndexSet(std::initializer_list<TBookIndex> books)
    {
        for (TBookIndex b : books)
            FBits |= Bit(b);
    }
    constexpr bool Contains(TBookIndex b) const { return (FBits & Bit(b)) != 0; }
    constexpr void Include(TBookIndex b) { FBits |= Bit(b); }
    constexpr void Exclude(TBookIndex b) { FBits &= std::uint8_t(~Bit(b)); }
    constexpr bool IsEmpty() const { return FBits == 0; }
    friend constexpr bool operator==(TBookIndexSet, TBookIndexSet) = default;

private:
    static constexpr std::uint8_t Bit(TBookIndex b) { return std::uint8_t(1u << unsigned(b)); }
    std::uint8_t FBits = 0;
};

// The letter a book row's "Book" column holds, in book order.
inline constexpr std::array<char16_t, BookCount> BookLetter = {u'F', u'A', u'C', u'B', u'S', u'O'};
extern const std::array<QString, BookCount> Book;
// The enumeration's names, for traces.
QString BookName(TBookIndex book);

// The book of a letter: the first character after trimming; empty or blank
// gives the regular book. Any other text raises.
TBookIndex GetBookIndex(QStringView text);

// ---------------------------------------------------------------- periods

// Where a date falls against the year being computed.
enum TCurrAcq { caPrior, caCurrent, caNext, caUndefined };
enum TShortYearKind { syNone, syPrior, syCurr, syNext };

// Sections of the Form 4562 support schedules and report groups of the print page.
enum TSupport4562 {
    spCost, sp3yr, sp5yr, sp7yr, sp10yr, sp15yr, sp20yr, sp25yr, spRes, spNon, spClass, sp12yr, sp30Yr, sp40yr,
    spPrior, spACRS
};
enum TPrintingGroup { pgGroup, pgTaxForms, pgCustom, pgDiagnostics };

// ---------------------------------------------------------------- dates

using TZazDay = int;

// Days since 03/01/0000 arithmetic (proleptic Gregorian), usable for constants.
constexpr TZazDay ZazDay(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yoe = year - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 25569;  // 25569: 12/30/1899 to 01/01/1970
}

struct TZazYmd {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};
TZazYmd YmdOf(TZazDay day);
inline int YearOf(TZazDay day) { return YmdOf(day).Year; }
inline int MonthOf(TZazDay day) { return YmdOf(day).Month; }
inline int DayOfMonth(TZazDay day) { return YmdOf(day).Day; }
int DaysInMonth(int year, int month);
TZazDay LastDayOfMonth(int year, int month);

TZazDay DayOf(const QDate& date);  // 0 for an invalid date
QDate DateOfDay(TZazDay day);      // invalid for 0

// The one rule for a two-digit year, wherever one is typed or stored: it is
// placed in the century that puts it at most six years past referenceYear
// (the tax year), so 80 is 1980 and 26 is 2026 for a 2024 return. Read
// against the return's year, not today's date, a register computes the same
// next year.
int ExpandTwoDigitYear(int twoDigitYear, int referenceYear);

// "mm/dd/yy" or "mm/dd/yyyy" text as a day, a two-digit year widened by
// ExpandTwoDigitYear: "12/31/80" is 1980 and "06/30/26" 2026 for a 2024 return. *ok is false for a
// text that holds something other than a date; an empty text gives 0 and ok.
TZazDay DayOfText(QStringView text, int referenceYear, bool* ok = nullptr);
// "mm/dd/yy"; empty for 0.
QString MdyText(TZazDay day);
// The same calendar day some years on (back when negative); a 29 February
// that does not exist becomes the 28th.
TZazDay AddYears(TZazDay day, int years);
// The text without its "/" characters is empty.
bool IsEmptyDateText(QStringView text);

// ---------------------------------------------------------------- year table

class TFYEmo {
public:
    // The fiscal-year-end month as the permanent client file holds it; a text
    // that is not a month 1 to 12 raises.
    explicit TFYEmo(const QString& text);
    const QString& AsStr() const { return FAsStr; }
    int AsInt() const { return FAsInt; }

private:
    QString FAsStr;
    int FAsInt = 12;
};

class TZazYearDate {
public:
    const QString& AsStr() const { return FVal; }
    // A text without anything but "/" is cleared; the day is its conversion.
    void SetAsStr(const QString& text, int referenceYear);
    TZazDay AsDate() const { return FAsDate; }
    // Stores the day and sets the text to "mm/dd/yy".
    void SetAsDate(TZazDay day);
    // The text shortened to "mm/dd/yy" when it holds a four-digit year.
    QString As8Str() const;
    int GetYr() const { return FAsDate ? YearOf(FAsDate) : 0; }
    void Clear();

private:
    TZazDay FAsDate = 0;
    QString FVal;
};

class TZazYearDates {
public:
    TZazYearDate& Start() { return FStart; }
    TZazYearDate& Stop() { return FEnd; }
    const TZazYearDate& Start() const { return FStart; }
    const TZazYearDate& Stop() const { return FEnd; }

private:
    TZazYearDate FStart;
    TZazYearDate FEnd;
};

class TZazShortYearDates : public TZazYearDates {
public:
    // Year index of the short year; 6 when no year of the table starts on it.
    int Index = 6;
    TShortYearKind syKind = syNone;
    // Months of a current short year, else 0.
    int ExactMonths() const;
};

class TProgramDates;

class TZazInterimYearDates : public TZazYearDates {
public:
    int Month() const { return FMonth; }
    int Months() const { return FMonths; }
    int Year() const { return FYear; }
    const TZazYearDate& DayAfterInterimPeriodEnd() const { return FDayAfterInterimPeriodEnd; }
    // "Mar 2025": the interim period ends with that month. False when it is
    // the period already set; a text that names no month and year raises.
    bool SetInterimDate(QStringView text, const TProgramDates& dates);

private:
    int FMonth = 0;
    int FMonths = 0;
    int FYear = 0;
    TZazYearDate FDayAfterInterimPeriodEnd;
};

// What the host tells the engine about the client and the program's years.
struct TZazHost {
    QDate FYEnd;                                 // end of the client's fiscal year of this return
    QString FYEmo = QStringLiteral("12");        // fiscal-year-end month, as the client file holds it
    QChar ClientType = u'C';
    int TaxYear = 2024;
    int ReturnYear = 2024;
    int ProcessingYear = 2025;
};

class TProgramDates {
public:
    static constexpr int FirstIndex = -111;
    static constexpr int LastIndex = 5;

    explicit TProgramDates(const TZazHost& host);

    const TFYEmo& FYEmo() const { return FFYEmo; }
    TZazYearDates& CurrYear() { return FCurrYear; }
    const TZazYearDates& CurrYear() const { return FCurrYear; }
    TZazShortYearDates& ShortYear() { return FShortYear; }
    const TZazShortYearDates& ShortYear() const { return FShortYear; }
    TZazInterimYearDates& InterimDate() { return FInterimDate; }
    const TZazInterimYearDates& InterimDate() const { return FInterimDate; }

    const TZazYearDate& YearStart(int index) const { return FYearStart[Slot(index)]; }
    const TZazYearDate& YearEnd(int index) const { return FYearEnd[Slot(index)]; }
    int MonthsInYear(int index) const;
    // The index of the year holding the day, -1 when none does.
    int YearIndexOf(TZazDay day) const;

    // Recomputes the current year, the short year and the year table from the
    // host's fiscal-year end and the short-year entries, and writes the
    // current year's begin and end back into the data module.
    void SetShortYearInfo(TZazDataLink& dm);
    void SetupCalculationYearPeriods();
    bool SetInterimDate(QStringView text) { return FInterimDate.SetInterimDate(text, *this); }

    int ReferenceYear() const { return FHost.TaxYear; }

private:
    static size_t Slot(int index);
    TZazHost FHost;
    TFYEmo FFYEmo;
    TZazYearDates FCurrYear;
    TZazShortYearDates FShortYear;
    TZazInterimYearDates FInterimDate;
    std::array<TZazYearDate, LastIndex - FirstIndex + 1> FYearStart;
    std::array<TZazYearDate, LastIndex - FirstIndex + 1> FYearEnd;
};

class TProgramSettings {
public:
    TBookIndexSet BooksToKeep{biReg};
    bool UseIRSTables = false;
    bool StraightLineOption = false;
    bool ProgramDeterminesMidQtr = true;
    bool RecalcBridge = false;
    bool NeedRecalcAll = false;

    bool Over40PercentInLastQtr() const { return ProgramDeterminesMidQtr && FOver40PercentInLastQtr; }
    void SetOver40PercentInLastQtr(bool value) { FOver40PercentInLastQtr = ProgramDeterminesMidQtr && value; }

    void ResetValuesFromClientFile(const TZazDataLink& dm);
    void UpdateBooksToKeep(const TZazDataLink& dm);
    void UpdateOtherOptions(const TZazDataLink& dm);

private:
    bool FOver40PercentInLastQtr = false;
};
