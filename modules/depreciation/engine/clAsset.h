#pragma once
// The asset and book model: one asset of the register, loaded from the data
// module's tables (groups, assets, book rows) or from a row of the asset grid,
// with its asset-level facts, six parallel books, the facts of the book
// currently selected and the results written back. Also the date windows of
// the special allowance and bonus, Section 179 qualification, group defaults
// and the date types of an acquisition date.

#include "modules/depreciation/engine/clZaz.h"

#include <QString>

#include <array>
#include <memory>

// The last day of the bonus depreciation period that began 01/01/08: none
// since P.L. 119-21 made the allowance permanent for property acquired after
// 01/19/25, so a day no asset reaches.
inline constexpr TZazDay kStimulusPeriodEnd = ZazDay(9999, 12, 31);

class TAsset;
class TCalcRow;
class TCalcSchedule;
class TZazContext;

// The election of 40 percent instead of 100 percent for property acquired
// after 01/19/25 is open: the current year is the first tax year ending
// after that day.
bool SpecAllElect40Year(const TZazContext& ctx);

// The longest life, and alternate recovery period, an asset takes, in years.
inline constexpr int kMaxLife = 60;
// The largest business-use percentage: all of the asset's use.
inline constexpr int kMaxPercentBus = 100;

// A business-use percentage as typed ("50", "62.5", "50%"), as a ratio.
// Anything but a percentage from 0 to kMaxPercentBus is refused with a
// message naming what was entered.
long double BusinessUseOf(const QString& text);

// Reads a whole number entered as text ("7", " 7 ", "7.0"); empty text is 0.
// Anything else is refused with a message naming what was entered.
qint64 WholeNumberOf(const QString& text, const QString& what);

// Whole dollars, or a whole-number life.
class TIntValue {
public:
    qint64 AsInt() const { return FValue; }
    void SetAsInt(qint64 value)
    {
        FValue = value;
        FStale = true;
    }
    // The text as stored, or the decimal text of a value set as a number.
    const QString& AsStr() const;
    // Amount text: "$1,234" reads 1234, a fraction rounds to the dollar.
    void SetAsStr(const QString& text);
    bool Empty() const { return !FStale && FsValue.isEmpty(); }
    // Whether AsStr() would equal the text, without building it.
    bool TextEquals(QStringView text) const;
    void Clear()
    {
        FValue = 0;
        FsValue.clear();
        FStale = false;
    }

protected:
    void Store(const QString& text, qint64 value)
    {
        FsValue = text;
        FValue = value;
        FStale = false;
    }

private:
    qint64 FValue = 0;
    mutable QString FsValue;
    mutable bool FStale = false;  // FsValue must be rebuilt from FValue
};

// A recovery life in whole years; 27 and 31 stand for 27.5 and 31.5.
class TZazLife : public TIntValue {
public:
    // Refuses text that is not a whole number of years.
    void SetAsStr(const QString& text);
    void Assign(const TIntValue& other) { Store(other.AsStr(), other.AsInt()); }
};

class TZazMethod {
public:
    QChar AsChar() const { return FValue; }
    bool Empty() const { return FValue == u' '; }
    void SetValue(const QString& text) { FValue = text.isEmpty() ? QChar(u' ') : text[0]; }

private:
    QChar FValue = u' ';
};

using TAssetType = TZazMethod;

class TAcquisitionPeriod {
public:
    TCurrAcq AsPer() const { return FCurrAcq; }
    bool AsBool() const { return FCurrAcq == caCurrent; }
    // Where the day falls against the asset's year being computed.
    void Update(TZazDay day, const TAsset& asset);

private:
    TCurrAcq FCurrAcq = caUndefined;
};

class TZazDate {
public:
    explicit TZazDate(TAsset& owner) : FOwner(owner) {}
    const QString& AsStr() const { return FDate; }
    // Only "/" (an empty mask) stores nothing; a text that is not a date is
    // refused with a message.
    void SetAsStr(const QString& text);
    TZazDay AsDate() const { return FAsDate; }
    bool Empty() const { return FDate.isEmpty(); }
    const TAcquisitionPeriod& Period() const { return FPeriod; }
    void UpdatePeriod();
    void Clear();

private:
    TAsset& FOwner;
    QString FDate;
    TZazDay FAsDate = 0;
    TAcquisitionPeriod FPeriod;
};

// The Form 4562 activity of a schedule name: 0 the return, 1 Schedule C,
// 2 Schedule E (and 8825), 3 Schedule F, 4 Form 2106, 5 Form 4835, 6 Schedule A.
int SchToAct(QStringView name);

class TActivity4562 {
public:
    const QString& Sch4562() const { return FSch4562; }
    void SetSch4562(const QString& name)
    {
        FSch4562 = name;
        FActivity = SchToAct(name);
    }
    QString Index4562;
    int Activity() const { return FActivity; }

private:
    QString FSch4562;
    int FActivity = 0;
};

// A business-use ratio, 1 for 100 %.
class TPercentBusiness {
public:
    long double AsReal() const { return FPercent; }
    void SetAsReal(long double ratio) { FPercent = ratio; }
    QString AsStr() const;           // "50.5"
    QString AsSinglePercent() const; // "50.0", "50.5"

private:
    long double FPercent = 1;
};

class TPercentBus : public TPercentBusiness {
public:
    explicit TPercentBus(TAsset& owner) : FOwner(owner) {}
    const QString& Ovr() const { return FOvr; }
    // The preparer's percentage ("50", "50.5"); a text that is not a
    // percentage from 0 to 100 is refused with a message.
    void SetOvr(const QString& text);
    void Update();

private:
    TAsset& FOwner;
    QString FOvr;
};

class TAuto {
public:
    explicit TAuto(TAsset& owner) : FOwner(owner) {}
    const TPercentBusiness& PercentBusClc() const { return FPercentBusClc; }
    qint64 BusMiles() const { return FBusMiles; }
    qint64 TotMiles() const { return FTotMiles; }
    qint64 CommMiles = 0;
    qint64 OtherMiles() const { return FTotMiles - FBusMiles - CommMiles; }
    void SetBusMiles(qint64 miles);
    void SetTotMiles(qint64 miles);
    // Business miles as read from a row, before the total is known.
    void StoreBusMiles(qint64 miles) { FBusMiles = miles; }

private:
    void Recompute();
    TAsset& FOwner;
    TPercentBusiness FPercentBusClc;
    qint64 FBusMiles = 0;
    qint64 FTotMiles = 0;
};

enum TSec179Year { InYearIndexYear, InOrBeforeYearIndexEnd };

enum TDateType {
    ResRental30, NoCorpAMT, STIM2008, SEP11, MACRS, ACEsameAsAMT, AMTsameAsReg, NewMidMonth, ACRS, ACRS15, ACRS18,
    ACRS19, Pre81
};

class TDateTypes {
public:
    constexpr TDateTypes() = default;
    constexpr TDateTypes(std::initializer_list<TDateType> types)
    {
        for (TDateType t : types)
            Include(t);
    }
    constexpr bool Contains(TDateType t) const { return (FBits & (1u << unsigned(t))) != 0; }
    constexpr void Include(TDateType t) { FBits |= 1u << unsigned(t); }
    constexpr bool IsEmpty() const { return FBits == 0; }
    friend constexpr bool operator==(TDateTypes, TDateTypes) = default;

private:
    unsigned FBits = 0;
};

// The date windows that decide which methods, lives and checks apply.
TDateTypes GetDateTypes(QStringView dateAcq, int referenceYear);
// Only individuals keep an AMT adjustment for property placed in service
// after 09/27/2017: for any other client the AMT and ACE books of such an
// asset take the regular book's methods and ask for nothing of their own.
bool AmtFollowsRegularBook(TBookIndex book, const TDateTypes& types, QChar clientType);

// "Default" + field + the book's suffix ("", "A", "C", "I", "S", "O").
QString GetDefaultField(TBookIndex book, const QString& field);

// A method and life of one book, as the records hold them.
struct TBookEntry {
    QString Method;
    QString Life;
    bool operator==(const TBookEntry&) const = default;
};
// What a book other than the regular one starts with, given the regular
// book's method and life: a new group's defaults, and a new asset's books
// the preparer has not filled. Empty until the regular book has a life (but
// "N", no depreciation, wants none: every book takes it as it is), and for
// a method it does not know.
bool MethodTakesNoLife(const QString& method);
TBookEntry DefaultBookEntry(TBookIndex book, const QString& assetType, const QString& regMethod,
                            const QString& regLife);
// Writes the current group's defaults into a new asset of that group.
void SetAssetDefaults(TZazContext& ctx, int assetRow);
// Writes the current group's defaults into a new row of the asset grid.
void SetAssetDefaultsGrid(TZazContext& ctx, int gridRow);

using TBookValues = std::array<TIntValue, BookCount>;

class TAsset {
public:
    explicit TAsset(TZazContext& ctx);
    TAsset(const TAsset&) = delete;
    TAsset& operator=(const TAsset&) = delete;

    TZazContext& Ctx;

    QString AssetID;
    QString Description;
    QString Zone179;
    QString AmortCode;
    TZazDate DateAcq{*this};
    TZazDate DateSold{*this};
    TAssetType AssetType;
    TActivity4562 Form4562;
    bool MidQtr = false;
    bool SpecAllClc = false;
    bool StimulusClc = false;
    bool UsedProperty = false;
    QString StimulusOvr;
    TIntValue BonusZaz;
    TZazLife AltRecov;
    qint64 ITC = 0;
    TPercentBus PercentBus{*this};
    TAuto Auto{*this};

    std::array<TZazMethod, BookCount> bkMethod;
    std::array<TZazLife, BookCount> bkLife;
    TBookValues bkCost;
    TBookValues bkSec179;
    TBookValues bkPrior;
    TBookValues bkSalvage;
    TBookValues bkZazClc;
    TBookValues bkZazOvr;
    TBookValues bkAccum;
    TBookValues bkInterim;
    TBookValues bkSpecAllowance;
    TBookValues bkAutoMaxSec179;
    std::array<std::array<TIntValue, 6>, BookCount> bkZaz;

    TBookIndex BookIndex = biReg;
    int gi = -1;
    int ai = -1;

    int YearIndex() const { return FYearIndex; }
    // A new index re-places the acquisition and sale dates against that year.
    void SetYearIndex(int index);
    TCurrAcq CurrAcq() const { return DateAcq.Period().AsPer(); }
    TCurrAcq CurrDisp() const { return DateSold.Period().AsPer(); }

    // The values of the current book.
    TZazMethod& Method() { return bkMethod[BookIndex]; }
    TZazLife& Life() { return bkLife[BookIndex]; }
    TIntValue& Cost() { return bkCost[BookIndex]; }
    TIntValue& Sec179() { return bkSec179[BookIndex]; }
    TIntValue& Prior() { return bkPrior[BookIndex]; }
    TIntValue& Salvage() { return bkSalvage[BookIndex]; }
    TIntValue& ZazClc() { return bkZazClc[BookIndex]; }
    TIntValue& ZazOvr() { return bkZazOvr[BookIndex]; }
    TIntValue& Accum() { return bkAccum[BookIndex]; }
    TIntValue& Interim() { return bkInterim[BookIndex]; }
    TIntValue& SpecAllowance() { return bkSpecAllowance[BookIndex]; }
    TIntValue& AutoMaxSec179() { return bkAutoMaxSec179[BookIndex]; }
    TIntValue& GetZaz(int year) { return bkZaz[BookIndex][size_t(year)]; }
    // The current year's figure: the preparer's override when entered, else the calculated one.
    void ClcOvrZaz0()
    {
        if (ZazOvr().Empty())
            GetZaz(0).SetAsInt(ZazClc().AsInt());
        else
            GetZaz(0).SetAsStr(ZazOvr().AsStr());
    }
    const TZazMethod& Method() const { return bkMethod[BookIndex]; }
    const TZazLife& Life() const { return bkLife[BookIndex]; }
    const TIntValue& Cost() const { return bkCost[BookIndex]; }
    const TIntValue& Sec179() const { return bkSec179[BookIndex]; }
    const TIntValue& SpecAllowance() const { return bkSpecAllowance[BookIndex]; }

    // Loads asset a of group g of the register. Book rows of books not kept
    // stay as stored; a kept book without a row gets one from the group's
    // defaults.
    // LoadRecord for a run over the register: an entry it cannot read is
    // noted against the asset (its group, asset and field) and answers false.
    bool TryLoadRecord(int g, int a);
    void LoadRecord(int g, int a);
    // Loads a row of the asset grid into the book BookIndex (the screen book).
    void LoadGridRecord(int row);
    // Writes the current book's results into book row r of asset a of group
    // g (-1 appends a row for the book); answers the row written.
    int UpdateDepreciationSch(int g, int a, int bookRow);
    // The first row of book table of asset a of group g holding the book, -1 when none does.
    int FindBookRow(int g, int a, TBookIndex book);
    // Whether that row and the asset row already hold every result that
    // UpdateDepreciationSch would write for the current book.
    bool StoredResultsEqual(int g, int a, int bookRow);
    void UpdateGridZaz(int row);

    // Section 179 qualification in the current book.
    bool ApplicSec179Cost(TSec179Year window) const;
    qint64 ApplicSec179(TSec179Year window) const;

    // Date windows of the special allowance and bonus.
    bool BeforeSpecAllPeriod() const;
    bool InSpecAllPeriod() const;
    bool AfterSpecAllPeriod() const;
    bool InStimulusPeriod() const;
    bool PriorToStimulusEnd() const;
    bool AfterStimulusPeriod() const;
    bool InBonusAllPeriod() const;
    bool IsAfterStimBonus50PerEndDate() const;
    bool IsAfterStimBonus100PerEndDate() const;
    bool IsAfterStimBonus80PerEndDate() const;
    bool IsRetroactive100PercentBonusPeriod() const;
    bool Is80PercentBonusPeriod() const;
    bool InGOZonePeriodOnly() const;
    bool HasBonusZaz() const;

    // Eligibility for the 2001-2004 special allowance and the bonus from 2008 on.
    bool IsSep11Asset() const;
    bool IsStimulusAsset() const;
    void SetSpecAllClc();
    void SetStimulusClc();
    bool SpecAll() const;
    bool GetSpecAllBook(TBookIndex book) const;
    // The bonus rate the MACRS rules give a current-year stimulus asset.
    int StimulusBonusRate() const;
    // The rate of a current-year acquisition after 09/27/17 before any
    // override: 100, 80, 60, the elections' 50, for 2025 40 or 100, and
    // 100 for property acquired from 2026 on.
    int BonusRateAfter092717() const;
    // A year's depreciation of the current book plus the allowance of the year of acquisition.
    qint64 ZazPlus30(int year);
    bool IsSec199AUBIAAsset() const;
    qint64 SUVSec179Limit() const;

    // The Form 4562 election of 50 percent after 09/27/17.
    bool SpecAllRetro50() const;
    // The election of 40 percent instead of 100 percent for property acquired
    // after 01/19/25, open only in the first tax year ending after that day.
    bool SpecAllElect40() const;

private:
    struct TLayout;
    const TLayout& Layout();
    const TLayout& GridLayout();
    void ReadAssetColumns(const TCalcRow& row, const TLayout& layout);
    void ClearBook(TBookIndex book);
    QString Where() const;
    int FYearIndex = 0;
    std::shared_ptr<TLayout> FLayout;
    std::shared_ptr<TLayout> FGridLayout;
};
