#pragma once
// The federal Form 4562 data module, as far as the depreciation module and
// the returns that store its records need it: the bridge (one table per
// activity, one row per Form 4562 of that activity, with the figures of
// Parts I to VI and the lists behind them), the Section 179 entries of Part I
// and the return's Section 179 figures, and the Part I computation (lines 1
// to 13) by the published Form 4562 rules.
//
// The depreciation module computes the bridge from the client's asset
// register and stores it in the client archive as its own file (client file
// + yy + "B"); the returns read it from there. The forms a preparer fills in
// by hand for assets the register does not hold (the return's and Schedule
// A's) are the returns' own: they keep them in their own files under their
// tags ("MANUAL4562RETT$", "MANUAL4562SCHA$") as records of this module. The
// bridge's forms and the preparer's never share a table, so loading one can
// never overwrite the other. The preparer's Part I entries ("MANUAL179SUM$")
// travel with both: the return's file has the last word when it loads.

#include "host/fedforms/Access4562.h"

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TQoformInfo;

// Part I of Form 4562, computed from the bridge and the preparer's entries.
struct T4562Sec179Summary {
    qint64 DollarLimit = 0;      // line 1
    qint64 Sec179Cost = 0;       // line 2
    qint64 Threshhold = 0;       // line 3
    qint64 LimitReduction = 0;   // line 4
    qint64 DollarLimitTot = 0;   // line 5
    qint64 UnlistedSec179 = 0;   // line 6
    qint64 ListedSec179 = 0;     // line 7
    qint64 ElectedCost = 0;      // line 8
    qint64 TentDeduc = 0;        // line 9
    qint64 PriorDisallowed = 0;  // line 10
    qint64 IncomeLimit = 0;      // line 11
    qint64 Sec179Deduc = 0;      // line 12
    qint64 NextDisallowed = 0;   // line 13

    void CalculateBridge(const Tdm4562& dm);
};

// The depreciation and amortization of a set of Form 4562 tables, form by
// form: one row per form (activity, its row, description, depreciation of
// line 22, amortization of Part VI) in the calculator's own table, and the
// totals over every form of the client's activities. The calculated-asset
// calculator reads the bridge, where the depreciation module already wrote
// each form's line 22 ("TotalZaz"); the manual-asset calculator reads the
// forms the preparer filled in and adds their lines itself, with the Section
// 179 deduction the preparer gave the form.
class Tclc4562Assets final : public TclcSchedule {
public:
    Tclc4562Assets(const Tdm4562& dm, std::array<TCalcSchedule*, 7> forms, TCalcSchedule* table, bool manual);

    void CalcTotals() override;
    // The totals as text: empty when no form holds a figure ("0" is a figure).
    QString Depreciation() const { return FAnyDeprec ? QString::number(FDeprec) : QString(); }
    QString Amortization() const { return FAnyAmort ? QString::number(FAmort) : QString(); }
    bool Manual() const { return FManual; }

private:
    const Tdm4562& FDm;
    std::array<TCalcSchedule*, 7> FForms;
    bool FManual;
    qint64 FDeprec = 0;
    qint64 FAmort = 0;
    bool FAnyDeprec = false;
    bool FAnyAmort = false;
};

// What a return hands the Form 4562 pages before they are prepared: the
// description of its Section 179 summary page, the page a printed form
// links to, and the forms it prints none of (its own figure overrides the
// form's). The Form 4562 print preparation records whether the summary
// carries Part I.
struct T4562PrintSetup {
    QString SummaryDescription;
    std::function<TQoformInfo*(TQoformInfo*)> OnGetLinkForm;
    // (activity, entry); entry -1: every form of the activity.
    std::vector<std::pair<int, int>> NoForms;
    bool SummaryCarriesPartI = false;
};

class Tdm4562 final : public TControlledDataModule {
public:
    Tdm4562();
    ~Tdm4562() override;

    // The client the bridge is for, as the host hands it to the federal forms.
    void SetClient(QChar clientType, int taxYear, int returnYear);
    QChar ClientType() const { return FClientType; }
    int TaxYear() const { return FTaxYear; }
    int ReturnYear() const { return FReturnYear; }

    // The activities the client's return type allows.
    T4562Activities ClientActivities() const;
    // The return itself is the client's only possible activity.
    bool actReturnIsTheOnlyOne() const;
    QString ScheduleName(int activity) const;
    // The bridge table of activity 0 to 6, in activity order.
    const std::array<TCalcSchedule*, BridgeActivityCount>& BridgeTables() const { return FBridges; }

    // Section 179 elected in one entry: its Section 179 property, and its
    // listed property.
    static qint64 EntrySec179Total(TCalcSchedule& bridge, int entry);
    static qint64 EntryListedSec179Total(TCalcSchedule& bridge, int entry);
    // The same over every entry of every client activity.
    qint64 GetUnlistedSec179() const;
    qint64 GetListedSec179() const;

    // The bridge's own totals: each entry's total depreciation of lines 14
    // to 17 and 19 to 21 ("TotalZaz"), with the entry's Section 179
    // deduction where the return deducts it (client types C, E and I).
    void CalculateBridgeTotals();
    // Part I from the bridge and the entries.
    void CalculateSec179Summary() { Sec179Summary.CalculateBridge(*this); }
    T4562Sec179Summary Sec179Summary;
    // Line 11 left blank sets no business income limit, so the whole Section
    // 179 deduction goes through even where the return has no income to take
    // it, which IRC 179(b)(3) does not allow. The warning, naming line 11,
    // when line 11 is blank and the deduction is more than the return's
    // taxable income figured before it (the income as the return figures it,
    // `incomeAfterSec179`, with the deduction added back); empty otherwise.
    // Recalculates Part I.
    QString Sec179BeyondIncomeWarning(qint64 incomeAfterSec179);
    // Every Form 4562 of the bridge recomputed from what it holds: the
    // bridge's totals and Part I, then both calculators and the summary grid.
    void CalculateAll4562s();
    // Recomputes the summary grid from both calculators' forms.
    void CalculateSummary();
    // Spreads one calculator's depreciation and amortization onto the rows of
    // a return's activity grid: a form of the activity (form code, actSchA
    // for the 990-T's Schedule A) goes to the row of the same index. A row
    // without a form, or whose form has no figure, is emptied: the columns
    // are the calculator's, never the preparer's.
    void SpreadToActivityRows(const Tclc4562Assets& assets, int formCode, TCalcSchedule* rows,
                              const QString& amortColumn, const QString& deprecColumn) const;

    // ---- the forms as they print
    // The forms of an activity a return files: the preparer's forms when one
    // of them holds a figure (they replace the register's), else the bridge.
    bool UsesManualForms(int activity) const;
    TCalcSchedule* FormsOf(int activity) const;
    // What the calculator of those forms gives a form ("Deprec": line 22,
    // "Amort": Part VI total); empty when it gives no figure.
    QString FormFigure(int activity, int entry, QStringView column) const;
    // Part I holds a figure the return reports.
    bool HasPartI() const;
    T4562PrintSetup PrintSetup;

    // ---- the bridge file
    // The loose bridge file: client file name + yy + "B". Its archive is the
    // same name with "Z" in place of the last character; its entry there has
    // the loose file's name.
    void SetBridgeFile(const QString& file);
    const QString& BridgeFile() const { return FBridgeFile; }
    // Reads the bridge out of the client archive (ClZip). A bridge that is
    // missing raises EMissingFile, one that cannot be read EBadDataFile, each
    // naming it; the bridge is then left empty.
    void LoadBridge();
    // Writes the bridge when it changed and stores it in the archive. A
    // bridge rolled over into the next year is open again (status cleared).
    // A failed store leaves the bridge marked changed and its loose file in place.
    void SaveBridge(bool rollingOver);
    // The status text the loaded bridge carries ("BRIDGE4562$"). "C" is a
    // closed bridge: the return it feeds was filed with its figures, so the
    // depreciation module must not refresh it from the register. Only the
    // preparer closes a bridge (element ceBridgeStatus); rolling the bridge
    // over into the next year opens it again.
    QString BridgeStatus() const;
    static inline const QString ClosedBridge = QStringLiteral("C");
    // Empties the tables computed from the forms (the summary grid and both
    // calculators' tables); they are never stored.
    void ClearComputedTables();
    // Empties every record of the bridge: a client without a bridge must
    // never show the previous client's depreciation.
    void ClearBridge();

    // The calculated-asset calculator (the bridge the register fed) and the
    // manual-asset calculator (the forms the preparer filled in).
    Tclc4562Assets* csCalculatedAssets() const { return FCalculatedAssets.get(); }
    Tclc4562Assets* csManualAssets() const { return FManualAssets.get(); }
    // The preparer's forms of the return and of Schedule A; the other
    // activities have none.
    std::array<TCalcSchedule*, BridgeActivityCount> ManualTables() const;

    // ---- the entry page of the preparer's forms
    // Makes form `index` of an activity's preparer's forms the one the entry
    // page shows (its table's current row), adding the rows up to it: the
    // return's own forms (actReturn) or those of the 990-T's Schedule A
    // activities (actSchA, row n for activity row n). A form without a name
    // takes the description given. Answers the table; none for an activity
    // without forms of the preparer or a negative index.
    TCalcSchedule* SetupInput4562(int activity, int index, const QString& description = {});
    // The activity and the table of the form the entry page shows.
    int InputActivity() const { return FInputActivity; }
    TCalcSchedule* InputForms() const { return ManualTables()[size_t(FInputActivity)]; }
    // A nested list of one form ("soListed179", "soAmort" ...); none when
    // the form or the list is not there.
    static TCalcSchedule* FormList(TCalcSchedule& forms, int entry, QStringView name);
    // What the manual-asset calculator gives one of the preparer's forms
    // ("Deprec": its line 22, "Amort": its Part VI total); empty when it
    // gives no figure.
    QString ManualFormFigure(int activity, int entry, QStringView column) const;

    // The year-end rollover of what the returns keep of this module (the
    // bridge is the depreciation module's to roll): Part I's disallowed
    // Section 179 deduction (line 13) becomes next year's carryover (line
    // 10) and the other Part I entries go; the preparer's forms keep their
    // answers, the listed property and the amortization still running, and
    // lose the year's figures and the property placed in service in it.
    void Rollover();
    // The year-end rollover of the bridge, which the depreciation module
    // writes into the next year after computing the closing year: each
    // activity's forms stay with their names and the preparer's answers to
    // the vehicle questions of Part V, and lose the year's figures and lists
    // (the register fills them again); Part I's disallowed Section 179
    // deduction (line 13) becomes next year's carryover (line 10) and the
    // other Part I entries go; the bridge is open again. The default
    // activity and the elections stay: they are the preparer's choices, and
    // the special allowance election still decides old assets' depreciation.
    void RolloverBridge();

    // ---- the tree
    TCalcFile* dfBridge = nullptr;

    // "BRIDGE4562$": the return's figures the depreciation module writes.
    TSimpleHeader* ioBridge4562 = nullptr;
    TCalcElement* ceDefaultActivity = nullptr;      // the default activity's number
    TCalcElement* ceBrdgSec179CostClc = nullptr;    // line 2 as the assets give it
    TCalcElement* ceBrdgSec179Cost = nullptr;       // line 2: the override, else the calculated cost
    TCalcElement* ceBrdgMaxDollarLimit = nullptr;   // line 1 raised by zone property; empty otherwise
    TCalcElement* ceBrdgThreshholdCost = nullptr;   // line 3 raised by zone property; empty otherwise
    TCalcElement* ceSec199UBIA = nullptr;           // Section 199A basis of the return's assets
    TCalcElement* ceBrdgRegMACRS = nullptr;         // current MACRS depreciation, regular book
    TCalcElement* ceBrdgAMTMACRS = nullptr;         // the same in the AMT book
    TCalcElement* ceSpecAllRetro50 = nullptr;       // 50 % instead of 100 % after 09/27/17
    TCalcElement* ceSec179RealProp = nullptr;       // election for qualified real property
    TCalcElement* ceSec179Leasehold = nullptr;
    TCalcElement* ceSec179Restaurant = nullptr;
    TCalcElement* ceSec179Retail = nullptr;
    TCalcElement* ceBridgeStatus = nullptr;         // "C": closed, not to be refreshed

    // "MANUAL179SUM$": the preparer's entries of Part I.
    TSimpleHeader* io4562Sec179 = nullptr;
    TCalcElement* ceBrdgOvrMaxDollarLimit = nullptr;    // line 1
    TCalcElement* ceBrdgOvrSec179Cost = nullptr;        // line 2
    TCalcElement* ceBrdgOvrThreshholdCost = nullptr;    // line 3
    TCalcElement* ceBrdgOvrSec179 = nullptr;            // line 6
    TCalcElement* ceBrdgOvrSec179Listed = nullptr;      // line 7
    TCalcElement* ceBrdgLastYearsDisallowed = nullptr;  // line 10
    TCalcElement* ceBrdgIncomeLimitation = nullptr;     // line 11; blank is no limit

    // The activity bridges, in activity order.
    TEmbeddedSchHeader* io4562RetBridge = nullptr;
    TEmbeddedSchHeader* io4562SchC = nullptr;
    TEmbeddedSchHeader* io4562SchE = nullptr;
    TEmbeddedSchHeader* io4562SchF = nullptr;
    TEmbeddedSchHeader* io45622106 = nullptr;
    TEmbeddedSchHeader* io45624835 = nullptr;
    TEmbeddedSchHeader* io4562SchABridge = nullptr;
    TCalcSchedule* so4562RetBridge = nullptr;
    TCalcSchedule* so4562SchCBridge = nullptr;
    TCalcSchedule* so4562SchEBridge = nullptr;
    TCalcSchedule* so4562SchFBridge = nullptr;
    TCalcSchedule* so45622106Bridge = nullptr;
    TCalcSchedule* so45624835Bridge = nullptr;
    TCalcSchedule* so4562SchABridge = nullptr;

    // Property in the zones that raise the Section 179 limits, listed for the return.
    TEmbeddedSchHeader* io4562ZoneProperty = nullptr;
    TCalcSchedule* so4562ZoneProperty = nullptr;

    // The preparer's own forms, kept by the returns' files ("MANUAL4562RETT$"
    // the return's, "MANUAL4562SCHA$" Schedule A's); not part of the bridge.
    TEmbeddedSchHeader* io4562Ret = nullptr;
    TEmbeddedSchHeader* io4562SchA = nullptr;
    TCalcSchedule* so4562RetManual = nullptr;
    TCalcSchedule* so4562SchAManual = nullptr;

    // Computed, never stored: the summary grid (one row per form of either
    // kind) and the calculators' own tables.
    TCalcSchedule* so4562Summary = nullptr;
    TCalcSchedule* so4562CalcAssets = nullptr;
    TCalcSchedule* so4562ManualAssets = nullptr;

private:
    std::array<TCalcSchedule*, BridgeActivityCount> FBridges{};
    QChar FClientType = u'C';
    int FTaxYear = 2024;
    int FReturnYear = 2024;
    QString FBridgeFile;
    int FInputActivity = actReturn;
    std::unique_ptr<Tclc4562Assets> FCalculatedAssets;
    std::unique_ptr<Tclc4562Assets> FManualAssets;
};

// The federal Form 4562 module; none until it is created.
extern Tdm4562* dm4562;

// The IRS's codes of a Form 4562 method and convention, from what a form
// holds: the register's method codes ("M", "2", "3") or the preparer's text
// ("200DB", "S/L"); empty when the text is none of them. The print and the
// e-file read a form's lines the same way through these.
QString Form4562Method(const QString& text);         // "200 DB", "150 DB", "DB", "S/L", "Various"
QString Form4562Convention(const QString& text);     // "HY", "MQ", "MM", "S/L"
// Listed property's convention: the register marks a mid-quarter asset "Y"
// and leaves a half-year one blank.
QString Form4562ListedConvention(const QString& convention, const QString& method);

// The Forms 4562 of every activity, as a whole.
struct TWhich4562 {
    // Moves the dates the preparer's forms hold (placed in service,
    // acquired) on by one year: the date bump-up of a return.
    static void BumpManualDates();
    // The return overrides the depreciation or amortization of these forms
    // with its own figure, so none of them prints: each row of `rows` (a row
    // per form of the activity) whose override column holds a figure.
    static void No4562s(int activity, TCalcSchedule* rows, const QString& deprecOvr, const QString& amortOvr);
    // The same for every form of the activity, by the return's own override elements.
    static void No4562s(int activity, const ICalcElement* deprecOvr, const ICalcElement* amortOvr);
    // Whether the return typed over the figure of a form (a row of `rows`),
    // or of all its forms: such a form is not the return's, on paper or in
    // the e-file, as its figure is not the one the return takes.
    static bool Overridden(TCalcSchedule* rows, int row, const QString& deprecOvr, const QString& amortOvr);
    static bool Overridden(const ICalcElement* deprecOvr, const ICalcElement* amortOvr);
};

// Reads the open client's depreciation bridge (dataFileBase + "B" in the
// archive dataFileBase + "Z") into the Form 4562 module, for the return of
// clientType and returnYear. A client without a bridge, or without the
// depreciation program to have written it, shows none (never the previous
// client's); a bridge that cannot be read is dropped and the preparer told,
// and the return opens without the depreciation it would have brought.
void ReadClientBridge(QChar clientType, int returnYear, const QString& dataFileBase);

// Once a return has read its own file: a client whose bridge was read has
// the Form 4797 items and sales the register wrote into it, whatever copies
// the return's file kept (the sales are made in the register alone). A
// client without a bridge keeps its file's.
void TakeRegister4797Sales();

