#pragma once
// Schedule D of Forms 1120 and 1041: the corporation's and the trust's
// capital gains and losses, for the 1120 and the 990-T's trusts.

#include "host/fedforms/FedFormRecords.h"
#include "host/runtime/calc/DataModule.h"

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

// Schedule D of Forms 1041 and 1120, and the section 1250 worksheet.
//
// Entered figures are stored in the records' first positions (added by this
// build; the positions after them stay kept as read). The gains handed over
// by the returns (Forms 4797 and 6252) and the tax worksheet's inputs are
// calculated, never stored. Every figure is empty while nothing it is made
// of holds a value.
class TDmSchD final : public TControlledDataModule {
public:
    TDmSchD();
    ~TDmSchD() override;
    TSimpleHeader* io1041D = nullptr;
    TSimpleHeader* ioSchD1250ws = nullptr;
    TSimpleHeader* io1120D = nullptr;

    // ---- Form 1120 Schedule D. Entered ("FORM1120SCHD$" positions 1-4).
    // Lines 1a-3 and 8a-10 entered as one total each, as files of earlier
    // versions keep them: they count in the schedule, but the IRS takes the
    // sales by box, so the e-file refuses them.
    TCalcElement* ce1120DSTGain = nullptr;
    TCalcElement* ce1120DSTCarryover = nullptr;  // line 6: unused capital loss carryover, as a positive amount
    TCalcElement* ce1120DLTGain = nullptr;
    TCalcElement* ce1120DCapGainDist = nullptr;  // line 13: capital gain distributions
    // Entered (positions 5-6), for the carryover into next year: the part of
    // line 6 that arose in the fifth year before this one (it expires when
    // this year does not absorb it), and the part of this year's net capital
    // loss carried back to the three years before.
    TCalcElement* ce1120DExpiringCarryover = nullptr;
    TCalcElement* ce1120DCarriedBack = nullptr;
    // Lines 1a and 8a, the sales of Forms 1099-B with the basis reported and
    // no adjustment, as totals with no Form 8949 (positions 7-10): columns
    // (d) and (e); column (h) is figured.
    TCalcElement* ce1120D1aProceeds = nullptr;
    TCalcElement* ce1120D1aCost = nullptr;
    TCalcElement* ce1120D8aProceeds = nullptr;
    TCalcElement* ce1120D8aCost = nullptr;
    TCalcElement* ce1120D1aGain = nullptr;
    TCalcElement* ce1120D8aGain = nullptr;
    // Lines 1a-3 and 8a-10 in column (h): line 1a (8a), the Form 8949 sales
    // of the part and a total entered as one.
    TCalcElement* ce1120DSTSales = nullptr;
    TCalcElement* ce1120DLTSales = nullptr;
    // Handed over by the return:
    TCalcElement* ce1120D6252ST = nullptr;  // line 4: short-term gain from Form 6252
    TCalcElement* ce1120D6252LT = nullptr;  // line 12: long-term gain from Form 6252
    TCalcElement* ce1120D4797 = nullptr;    // line 11: gain from Form 4797
    // Calculated:
    TCalcElement* ce1120DNetST = nullptr;      // line 7: net short-term gain (loss)
    TCalcElement* ce1120DNetLT = nullptr;      // line 15: net long-term gain (loss)
    TCalcElement* ce1120DSTExcess = nullptr;   // line 16: net short-term gain over net long-term loss
    TCalcElement* ce1120DLTExcess = nullptr;   // line 17: net capital gain (long-term gain over short-term loss)
    TCalcElement* ce1120DNetCapGain = nullptr; // line 18: capital gain net income (0 for a net loss)
    // The capital loss carryover into next year's line 6; empty without a net capital loss.
    TCalcElement* ce1120DNextCarryover = nullptr;

    // ---- Form 1041 Schedule D. Entered ("FORM1041SCHD$" positions 1-10):
    TCalcElement* ce1041DSTGain = nullptr;       // lines 1a-3 entered as one total (as ce1120DSTGain)
    TCalcElement* ce1041DSTK1 = nullptr;         // line 5: short-term gain (loss) from Schedules K-1
    TCalcElement* ce1041DSTCarryover = nullptr;  // line 6: short-term capital loss carryover, positive
    TCalcElement* ce1041DLTGain = nullptr;       // lines 8a-10 entered as one total
    TCalcElement* ce1041DLTK1 = nullptr;         // line 12: long-term gain (loss) from Schedules K-1
    TCalcElement* ce1041DCapGainDist = nullptr;  // line 13: capital gain distributions
    TCalcElement* ce1041DLTCarryover = nullptr;  // line 15: long-term capital loss carryover, positive
    TCalcElement* ce1041D28Rate = nullptr;       // line 18c: 28% rate gain
    TCalcElement* ce1041DUnrecap1250 = nullptr;  // line 18b: unrecaptured section 1250 gain
    // The tax of the Schedule D Tax Worksheet of the instructions, which
    // replaces Part V when there is 28% rate gain or unrecaptured section
    // 1250 gain; entered, as that worksheet is figured off the form.
    TCalcElement* ce1041DTaxWSOvr = nullptr;
    // Lines 1a and 8a (positions 11-14, as the 1120's).
    TCalcElement* ce1041D1aProceeds = nullptr;
    TCalcElement* ce1041D1aCost = nullptr;
    TCalcElement* ce1041D8aProceeds = nullptr;
    TCalcElement* ce1041D8aCost = nullptr;
    TCalcElement* ce1041D1aGain = nullptr;
    TCalcElement* ce1041D8aGain = nullptr;
    TCalcElement* ce1041DSTSales = nullptr;
    TCalcElement* ce1041DLTSales = nullptr;
    // Handed over by the return:
    TCalcElement* ce1041D6252ST = nullptr;  // line 4: short-term gain from Form 6252
    TCalcElement* ce1041D6252LT = nullptr;  // line 11: long-term gain from Form 6252
    TCalcElement* ce1041D4797 = nullptr;    // line 11: gain from Form 4797, Part I
    TCalcElement* ce1041DTaxableIncome = nullptr;  // Part V line 21: taxable income
    TCalcElement* ce1041DInvIntElected = nullptr;  // Part V line 25: Form 4952 line 4g
    TCalcElement* ce1041DQualDiv = nullptr;        // Part V line 23: qualified dividends
    TCalcElement* ceSchDFinalReturn = nullptr;     // "Y" on the trust's final return
    TCalcElement* ceSchDGrantorTrust = nullptr;    // "Y" for a grantor trust
    // Calculated:
    TCalcElement* ce1041DNetST = nullptr;       // line 7: net short-term gain (loss)
    TCalcElement* ce1041DNetLT = nullptr;       // line 16: net long-term gain (loss)
    TCalcElement* ce1041DNetGain = nullptr;     // line 19: net gain (loss), may be negative
    TCalcElement* ce1041DLossAllowed = nullptr; // line 20: the loss allowed this year, as a positive amount
    TCalcElement* ce1041DTaxWS = nullptr;       // Part V line 45: tax on all taxable income
    // "D" when the tax is figured on the Schedule D worksheet (Part V applies
    // and the trust has taxable income); empty otherwise.
    TCalcElement* ce1041DTaxMethod = nullptr;

    // ---- The Form 8949 sales by box, both schedules' lines 1b to 3 and 8b
    // to 10 (calculated): columns (d), (e), (g) and (h) of boxes A to F.
    enum T8949Column { bcProceeds, bcCost, bcAdjustment, bcGain, bcColumns };
    TCalcElement* ceSchDBox[6][bcColumns] = {};
    // The element of a box ('A' to 'F') and column.
    TCalcElement* BoxTotal(QChar box, T8949Column column) const;

    // Corporate tax on a taxable income: 21 %, whole dollars; 0 for no income.
    static qint64 CorpTaxOn(qint64 taxableIncome, int year);
    // The trust rate schedule of the year (10 %, 24 %, 35 %, 37 %), whole
    // dollars; none for a year whose schedule this build does not hold.
    static std::optional<qint64> TrustTaxOn(qint64 taxableIncome, int year);
    static bool HasTrustRateSchedule(int year);
    // The same as text for the returns' elements: "0" for no income; the
    // trust tax is empty for a year without a rate schedule.
    QString CorpTax(qint64 taxableIncome, int year) const;
    QString TrustTax(qint64 taxableIncome, int year) const;

    void SetFinalReturn(bool final);
    void SetGrantorTrust(bool grantor);
    // Netting of the gains and losses of each schedule; the corporation's
    // with its carryover into next year: a net capital loss is carried
    // forward as a short-term loss, the oldest carryover used first, less
    // what was carried back and what expires unused.
    // Both first total the Form 8949 sales by box (CalcSales).
    void Calc1120D();
    void Calc1041D();
    void CalcSales();
    // Part V of the trust's Schedule D: the return's figures come through
    // getReturnValues (called first), the tax on ordinary income through tax;
    // capital gain rates of the year. Sets the tax-method indicator.
    void Calc1041DTaxWorksheet(int year, const TTaxRoutine& tax, const TReturnValues& getReturnValues);
    // Lines 21 to 27 of Part V as the module's figures give them, which the
    // worksheet tax starts from and the printed schedule shows.
    struct T1041DPartV {
        qint64 Line21 = 0, Line22 = 0, Line23 = 0, Line24 = 0, Line25 = 0, Line26 = 0, Line27 = 0;
    };
    T1041DPartV PartVLines() const;
    // The tax is figured on the instructions' worksheet, not in Part V:
    // there is 28 % rate gain or unrecaptured section 1250 gain.
    bool TaxOnInstructionsWorksheet() const;

    // The capital loss carryover into next year, from the unrelated business
    // taxable income (and a second income figure, none for the 990-T): the
    // trust's by the carryover worksheet of the instructions (short-term
    // loss first, each absorbed by the loss allowed and the other side's
    // gain), kept for Rollover. Records kept as read refuse.
    void Calc1041DCapLossCarryOverForNextYear(const ICalcElement* taxableIncome, const ICalcElement* second);
    // The year's sales go; for the program whose return keeps the records.
    // The trust's carryover figured above becomes next year's lines 6 and
    // 15; a corporation's, the 1120's (program CorpProgram) or a 990-T's
    // taxed as one (Form 1120's Schedule D holds its entries), its line 6:
    // this year's net capital loss less what expires and what was carried
    // back (Calc1120D).
    void Rollover(int program);
    static constexpr int CorpProgram = 4;

private:
    // The elements given, then those of the boxes' totals.
    std::vector<TCalcDef> WithBoxElements(std::vector<TCalcDef> elements);
    std::optional<qint64> FNextSTCarryover, FNextLTCarryover;
};

extern TDmSchD* DmSchD;
