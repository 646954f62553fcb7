#pragma once
// Schedule K-3 of a partnership or S corporation: each partner's or
// shareholder's share of the items of Schedule K-2. The partners or
// shareholders are entered on the pass-through client with their identifying
// number and percentage. For every section the module keeps an outer table
// with one row per shareholder (SHID), whose row embeds that shareholder's
// table of K-3 rows, one per K-2 row (K2ID). Each K-3 amount is a triple: the
// share the module calculates (Clc), the preparer's override (Ovr, empty for
// none) and the amount that goes to the shareholder (the override when there
// is one, else the share). A calculation never touches an override.
//
// The records are the block "hbSchK3", which a pass-through client's data
// file keeps.

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/DataModule.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class ICalcElement;
class QObject;
class TQoformInfo;
class TCalcSchedule;
class TDmSchK2;
class TDmSchK3;

// A figure the module hands out that no record keeps.
class TK3Value final : public ICalcElement {
public:
    const QString& Text() const override { return FText; }
    void SetText(const QString& value) override { FText = value; }
    QString CalcPath() const override { return {}; }

private:
    QString FText;
};

// One shareholder of the K-3 module, pointed at by ID.
class TSHIntf {
public:
    explicit TSHIntf(TDmSchK3& owner) : FOwner(owner) {}
    void SetSHID(const QString& id);
    const QString& GetSHID() const { return FSHID; }
    // The shareholder's row in the shareholders table, -1 for none.
    int Row() const;
    QString GetSHName() const;
    QString GetSHNumber() const;
    // The percentage element of the shareholder; with no such shareholder an
    // empty element that is no one's, so a page shows nothing and writes
    // nowhere.
    ICalcElement* GetdeSHPct() const;

    // The shareholders by row, for the lists that offer them.
    int Count() const;
    QString NameOf(int row) const;
    QString NumberOf(int row) const;

private:
    TDmSchK3& FOwner;
    QString FSHID;
    std::unique_ptr<TK3Value> FNoPct = std::make_unique<TK3Value>();
};

// The current shareholder's other-category totals of the assets section:
// the sum of the shareholder's amounts over a line's categories that have no
// column of their own.
class TK3AssetOthCatHelper {
public:
    explicit TK3AssetOthCatHelper(const QString& shID, TDmSchK3* owner = nullptr);
    // category: a category, or OTHER_CAT for the sum over the other ones.
    ICalcElement* GetdeTotal(const QString& lineID, const QString& category);
    ICalcElement* GetdeTotal6a(const QString& category);

private:
    TDmSchK3* FOwner;
    QString FSHID;
    std::vector<std::unique_ptr<TK3Value>> FTotals;
};

class TDmSchK3 final : public TControlledDataModule {
public:
    TDmSchK3();
    ~TDmSchK3() override;

    TCalcNul* hbSchK3 = nullptr;

    TSimpleHeader* ioK3Misc = nullptr;
    // The shareholders' ID counter: an ID is never handed out twice.
    TCalcElement* ceK3SHID = nullptr;

    // The partners or shareholders: SHID, Name, IDNumber, Pct.
    TEmbeddedSchHeader* ioK3Shareholders = nullptr;
    TCalcSchedule* soK3Shareholders = nullptr;
    // Per shareholder (SHID): UseOtherIntlK2orK3 ("K2" or "K3").
    TEmbeddedSchHeader* ioK3Attached = nullptr;
    TCalcSchedule* soK3Attached = nullptr;

    // The outer tables, one row per shareholder, each with its inner table.
    TEmbeddedSchHeader* ioK3Income = nullptr;
    TCalcSchedule* soK3Income = nullptr;  // soIncome
    TEmbeddedSchHeader* ioK3IncomeOther = nullptr;
    TCalcSchedule* soK3IncomeOther = nullptr;  // soOther
    TEmbeddedSchHeader* ioK3Deducs = nullptr;
    TCalcSchedule* soK3Deducs = nullptr;  // soDeduc
    TEmbeddedSchHeader* ioK3DeducsRandE = nullptr;
    TCalcSchedule* soK3DeducsRandE = nullptr;  // soRandE
    TEmbeddedSchHeader* ioK3DeducsOther = nullptr;
    TCalcSchedule* soK3DeducsOther = nullptr;  // soOther
    TEmbeddedSchHeader* ioK3TaxTrans = nullptr;
    TCalcSchedule* soK3TaxTrans = nullptr;  // soTaxTrans
    TEmbeddedSchHeader* ioK3Taxes = nullptr;
    TCalcSchedule* soK3Taxes = nullptr;  // soTax
    TEmbeddedSchHeader* ioK3Reduc = nullptr;
    TCalcSchedule* soK3Reduc = nullptr;  // soReduc
    TEmbeddedSchHeader* ioK3Redeter = nullptr;
    TCalcSchedule* soK3Redeter = nullptr;  // soRedeter
    TEmbeddedSchHeader* ioK3SplitSus = nullptr;
    TCalcSchedule* soK3SplitSus = nullptr;  // soSplitSus
    TEmbeddedSchHeader* ioK3SplitUn = nullptr;
    TCalcSchedule* soK3SplitUn = nullptr;  // soSplitUn
    TEmbeddedSchHeader* ioK3RandERcpts = nullptr;
    TCalcSchedule* soK3RandERcpts = nullptr;  // soRcpts
    TEmbeddedSchHeader* ioK3SICTotals = nullptr;
    TCalcSchedule* soK3SICTotals = nullptr;  // soSICTotals
    TEmbeddedSchHeader* ioK3HighTax = nullptr;
    TCalcSchedule* soK3HighTax = nullptr;  // soHighTax: one row per K-2 item and amount
    TEmbeddedSchHeader* ioK3Assets = nullptr;
    TCalcSchedule* soK3Assets = nullptr;  // soAssets
    TEmbeddedSchHeader* ioK3PersProp = nullptr;
    TCalcSchedule* soK3PersProp = nullptr;  // soPersProp
    TEmbeddedSchHeader* ioK3GasNOil = nullptr;
    TCalcSchedule* soK3GasNOil = nullptr;  // soGasNOil, each with soPart1, each with soLines
    TEmbeddedSchHeader* ioK3OtherIntlNotes = nullptr;
    TCalcSchedule* soK3OtherIntlNotes = nullptr;  // soNotes
    TEmbeddedSchHeader* ioK3OtherIntlOvr = nullptr;
    TCalcSchedule* soK3OtherIntlOvr = nullptr;  // soOvr

    // The K-3 pages, shown for the current shareholder; after the K-2 pages
    // in a side list.
    TQoformInfo* InputK3Income = nullptr;
    TQoformInfo* InputK3Deducs = nullptr;
    TQoformInfo* InputK3Taxes = nullptr;
    TQoformInfo* InputK3Splitter = nullptr;
    TQoformInfo* InputK3HighTax = nullptr;
    TQoformInfo* InputK3Loans = nullptr;
    TQoformInfo* InputK3PersProp = nullptr;
    TQoformInfo* InputK3RandE = nullptr;
    TQoformInfo* InputK3Assets = nullptr;
    TQoformInfo* InputK3GasNOil = nullptr;
    std::vector<TQoformInfo*> Pages() const;

    // The current shareholder's ID as text; the pages read it at every page turn.
    TCalcElement* ceK3CurrentSHID = nullptr;
    std::unique_ptr<TSHIntf> SHIntf;

    // The K-2 module the shares are taken from: the one given, else the
    // federal forms' own.
    void SetK2(TDmSchK2* k2) { FK2 = k2; }
    TDmSchK2* K2() const;

    // Shareholders. A new one gets the next ID; its row.
    QString NewSHID();
    int AddShareholder(const QString& name, const QString& idNumber, const QString& pct);
    // The shareholder and every row of theirs go.
    void DeleteShareholder(const QString& shID);
    QString GetCurrentSHID() const;
    // Makes the shareholder current: every outer table's current row is
    // theirs, so that a path through an outer table reaches their rows.
    void SetCurrentSHID(const QString& shID);
    // The current shareholder stays while listed, else the first listed
    // becomes current (none with none listed).
    void KeepCurrentSHID();

    // For each shareholder and each K-2 row, the K-3 row of its share: the
    // share calculated, the override kept, the amount to the shareholder.
    // sender: unused, the pages pass none.
    void CalculateAllSchedules(QObject* sender = nullptr);
    // The share of a K-2 amount at a percentage, whole dollars, halves away
    // from zero; empty for an empty amount or a percentage that is no number
    // from 0 to 100.
    static QString Share(const QString& k2Amount, const QString& pct);

    // The shares of one K-2 amount across the shareholders, found by the
    // override element of one of them: what the amounts to the shareholders
    // add to, and what their percentages give. False for an element that is
    // no override of a share.
    struct TShareTotals {
        qint64 Shares = 0;
        qint64 Figured = 0;
    };
    bool ShareTotalsOf(const ICalcElement* overrideElement, TShareTotals& totals) const;

    // The override column's mark: "O" when any of the named amounts of the
    // row (the empty name: the row's one amount) has an override, else empty.
    static QString OverrideMark(TCalcSchedule* inner, int row, const QStringList& amounts = {QString()});

    // Which list entry to select and which row to make current, so that a
    // list's selection and its table's current row stay together. Item -1:
    // nothing to select.
    struct TSelection {
        int Item = -1;
        int Current = -1;
        bool operator==(const TSelection&) const = default;
    };
    // For a list that may be filtered or show a row more than once
    // (entryRows: the row of each entry, in list order): the first entry of
    // the current row, else the first entry, whose row becomes current.
    static TSelection SelectRuleA(const std::vector<int>& entryRows, int current, int rowCount);
    // For a list of every row once in table order: the current row's entry,
    // else row 0 made current and, when there are rows, its entry.
    static TSelection SelectRuleB(int current, int rowCount);

    // The shareholder's row of an outer table, negative when absent.
    int FindSHID(TCalcSchedule* outer, const QString& shID) const;

    // Inner tables of an outer table's row. A row that is not there (as
    // FindSHID's answer for a shareholder without one) gives an empty table
    // of the same columns that is no one's: it lists nothing, and what is
    // written into it is not kept.
    TCalcSchedule* GetsoSHAssets(int row);
    TCalcSchedule* GetsoSHDeducs(int row);
    TCalcSchedule* GetsoSHDeducsOther(int row);
    TCalcSchedule* GetsoSHDeducsRandE(int row);
    TCalcSchedule* GetsoSHGasNOil(int row);
    TCalcSchedule* GetsoSHHighTax(int row);
    TCalcSchedule* GetsoSHIncome(int row);
    TCalcSchedule* GetsoSHIncomeOther(int row);
    TCalcSchedule* GetsoSHOtherIntlNotes(int row);
    TCalcSchedule* GetsoSHOtherIntlOvr(int row);
    TCalcSchedule* GetsoSHPersProp(int row);
    TCalcSchedule* GetsoSHRandERcpts(int row);
    TCalcSchedule* GetsoSHRedeter(int row);
    TCalcSchedule* GetsoSHReduc(int row);
    TCalcSchedule* GetsoSHSICTotals(int row);
    TCalcSchedule* GetsoSHSplitSus(int row);
    TCalcSchedule* GetsoSHSplitUn(int row);
    TCalcSchedule* GetsoSHTaxTrans(int row);
    TCalcSchedule* GetsoSHTaxes(int row);
    // The corporations of a shareholder's oil and gas row; a corporation's lines.
    TCalcSchedule* GetsoSHGasNOilPart1(TCalcSchedule* gasNOil, int row);
    TCalcSchedule* GetsoSHGasNOilLines(TCalcSchedule* part1, int row);

    // Rows, negative when absent.
    // The shareholder's assets row of a K-2 asset row.
    int FindAssetID(const QString& shID, const QString& k2ID);
    int FindGasNOilLineID(TCalcSchedule* lines, const QString& lineID) const;
    int FindHighTaxLineID(TCalcSchedule* highTax, const QString& k2ID, const QString& amountName) const;
    // The row of an inner table sharing a K-2 row: found by its K2ID, else
    // added with it.
    int CreateK3Record(TCalcSchedule* inner, const QString& k2ID);

    // Next year: the shareholders with their identities and the rows they
    // share stay; the year's figures and overrides go.
    void Rollover();

private:
    struct TSection;
    TDmSchK2* FK2 = nullptr;
    std::unique_ptr<QObject> FDescriptors;
    TCalcSchedule* soK3NoSH = nullptr;
    std::vector<TSection> Sections() const;
    TCalcSchedule* Inner(TCalcSchedule* outer, int row, const char16_t* standIn);
    void EnsureShareholderRows();
    struct TK2Shares;
    TK2Shares K2SharesOf(const TSection& section) const;
    void CalcSection(const TSection& section, const TK2Shares& k2, TCalcSchedule* inner, std::optional<double> fraction);
    void CalcHighTax(TCalcSchedule* inner, const QString& pct);
    void CalcGasNOil(TCalcSchedule* inner, const QString& pct);
    void CalcAssetTotals(TCalcSchedule* inner);
};

extern TDmSchK3* DmSchK3;
