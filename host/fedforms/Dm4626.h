#pragma once

#include "host/runtime/calc/DataModule.h"

#include <QString>

#include <initializer_list>

class TCalcSchedule;
class TDm1118;
class ICalcElement;

// Form 4626, the corporate alternative minimum tax, laid out as the 2023
// form: the questions A and B, Part I (whether the corporation is an
// applicable corporation, from the three preceding years), Part II (the
// tax), Part III (certain taxes), Part IV (the foreign tax credit with its
// controlled foreign corporations and carryover) and Part V (the members of
// the group). The tax is the tentative minimum tax over the regular tax and
// the base erosion minimum tax; the tentative minimum tax is figured from
// Part II unless the preparer typed it, which stands.
// The 2024 form adds Part VI (the aggregate pro-rata share of the adjusted
// net income of controlled foreign corporations, with the negative
// adjustment carried from year to year), the line "Other" of Part IV
// Section I (3b) and Schedule A (the corporations' adjusted net income);
// Part VI line 3 goes to Part II line 2e and Part IV Section I line 3f
// unless the preparer typed those lines (2023's 2e and 3e).
class TDm4626 final : public TControlledDataModule {
public:
    TDm4626();
    ~TDm4626() override;
    TCalcNul* hb4626 = nullptr;

    // "FORM4626$", entered: the tentative minimum tax as typed (Part II
    // line 9), all earlier builds kept; positions after it are kept as read.
    TSimpleHeader* io4626 = nullptr;
    TCalcElement* ce4626TentMinTax = nullptr;
    // "FORM4626P1$", entered: the questions and Part I's single lines.
    TSimpleHeader* io4626P1 = nullptr;
    TCalcElement* ce4626CtrlGroup = nullptr;   // A: member of a controlled group, "Y"/"N"
    TCalcElement* ce4626FPMG = nullptr;        // B: member of a foreign-parented multinational group (Part I line 9)
    TCalcElement* ce4626Applicable = nullptr;  // "Y": already determined an applicable corporation, Part I skipped
    TCalcElement* ce4626P1L7Ovr = nullptr;     // Part I line 7 as the preparer figured it
    TCalcElement* ce4626P1L15Ovr = nullptr;    // Part I line 15 as the preparer figured it

    // "FORM4626P2$", entered: Part II (the lines the form reserves are not kept).
    TSimpleHeader* io4626P2 = nullptr;
    TCalcElement *ce4626L1a = nullptr, *ce4626L1b = nullptr, *ce4626L1c = nullptr, *ce4626L1d = nullptr;
    TCalcElement *ce4626L2a = nullptr, *ce4626L2c = nullptr, *ce4626L2d = nullptr, *ce4626L2e = nullptr,
                 *ce4626L2f = nullptr, *ce4626L2h = nullptr, *ce4626L2i = nullptr, *ce4626L2j = nullptr,
                 *ce4626L2k = nullptr, *ce4626L2l = nullptr, *ce4626L2m = nullptr, *ce4626L2n = nullptr,
                 *ce4626L2o = nullptr, *ce4626L2p = nullptr, *ce4626L2q = nullptr, *ce4626L2r = nullptr,
                 *ce4626L2z = nullptr;
    TCalcElement* ce4626L5 = nullptr;  // financial statement net operating loss

    // "FORM4626P3$", entered: Part III lines 1 to 5 and 6z.
    TSimpleHeader* io4626P3 = nullptr;
    TCalcElement *ce4626P3L1 = nullptr, *ce4626P3L2 = nullptr, *ce4626P3L3 = nullptr, *ce4626P3L4 = nullptr,
                 *ce4626P3L5 = nullptr, *ce4626P3L6z = nullptr;

    // "FORM4626P4$", entered: Part IV Section I lines 1a and 3e, and the
    // headings of the adjustment columns (e) to (k) of Section II.
    TSimpleHeader* io4626P4 = nullptr;
    TCalcElement *ce4626P4L1a = nullptr, *ce4626P4L3e = nullptr;
    TCalcElement* ce4626CFCAdjDesc[7] = {};

    // "FORM4626P6$", entered (2024 on): Part IV Section I line 3b "Other",
    // Part VI line 1 as the preparer figured it, and line 2, the negative
    // adjustment available from the preceding year (next year's from this
    // year's line 4).
    TSimpleHeader* io4626P6 = nullptr;
    TCalcElement *ce4626P4L3bOther = nullptr, *ce4626P6L1Ovr = nullptr, *ce4626P6L2 = nullptr;
    // Schedule A (2024 on), one row per controlled foreign corporation:
    // "Name", "EIN" or "RefId" (its reference ID number), "Country", "NetIncome",
    // "Adjustments", the figured "AdjNet" (the two combined) and the
    // "ProRata" share of it; Part VI Section I lists the same corporations.
    TEmbeddedSchHeader* io4626SchA = nullptr;
    TCalcSchedule* so4626SchA = nullptr;

    // Part I by preceding year: rows 0, 1, 2 are columns (a), (b), (c);
    // "YearEnd" and the lines' entries, and the lines figured from them
    // ("L1f", "L4", "L5", "L10c", "L12", "L13"). The 2024 form's lines 2c
    // and 11b: "L2cAggr" and "L11bAggr" as entered, "L2cAggrTaken" and
    // "L11bAggrTaken" as the form takes them (not below zero).
    TEmbeddedSchHeader* io4626Part1 = nullptr;
    TCalcSchedule* so4626Part1 = nullptr;
    // Part IV Section I lines 1b to 1g: "Description", "Amount".
    TEmbeddedSchHeader* io4626FTCAdj = nullptr;
    TCalcSchedule* so4626FTCAdj = nullptr;
    // Part IV Section II, one row per controlled foreign corporation:
    // "Name", "EIN", "Income", "Taxes", "AdjE" .. "AdjK", "Pct"; figured:
    // "Total" (columns (d) to (k)) and "ProRata" (column (n)).
    TEmbeddedSchHeader* io4626CFC = nullptr;
    TCalcSchedule* so4626CFC = nullptr;
    // Part IV Section III: fixed rows (see the Cyov* rows), columns "Y5" ..
    // "Y1" (fifth to first preceding year), "Cur" and the figured "Total".
    TEmbeddedSchHeader* io4626Cyov = nullptr;
    TCalcSchedule* so4626Cyov = nullptr;
    enum TCarryoverRow : int { CyovLine1, CyovLine3, CyovLine4, CyovLine5, CyovLine6, CyovLine7, CyovLine8, CyovRows };
    // Section III lines 2a to 2g: "Description", "Y5" .. "Y1", figured "Total".
    TEmbeddedSchHeader* io4626CyovAdj = nullptr;
    TCalcSchedule* so4626CyovAdj = nullptr;
    // Part V: "Name", "EIN", "Group59k1D", "Group59k2B" (check boxes),
    // "ReturnEIN", "Income".
    TEmbeddedSchHeader* io4626Members = nullptr;
    TCalcSchedule* so4626Members = nullptr;

    // Handed over by the return: line 10 (regular tax) and line 11 (base
    // erosion minimum tax, which the 990-T empties).
    TCalcElement* ce4626RegTax = nullptr;
    TCalcElement* ce4626BEAT = nullptr;
    // Calculated, empty while nothing they are made of holds a value.
    TCalcElement *ce4626P1L6 = nullptr, *ce4626P1L7 = nullptr, *ce4626P1L8 = nullptr, *ce4626P1L14 = nullptr,
                 *ce4626P1L15 = nullptr, *ce4626P1L16 = nullptr;  // lines 8 and 16 "Y"/"N"
    TCalcElement *ce4626L1f = nullptr, *ce4626L2g = nullptr, *ce4626L3 = nullptr, *ce4626L4 = nullptr,
                 *ce4626L6 = nullptr, *ce4626L7 = nullptr, *ce4626L8 = nullptr;
    TCalcElement* ce4626L9 = nullptr;   // the tentative minimum tax as the form takes it
    TCalcElement* ce4626L12 = nullptr;  // lines 10 and 11
    TCalcElement* ce4626Tax = nullptr;  // line 13
    TCalcElement* ce4626P3L7 = nullptr;
    TCalcElement *ce4626P4L2 = nullptr, *ce4626P4L3a = nullptr, *ce4626P4L3b = nullptr, *ce4626P4L3c = nullptr,
                 *ce4626P4L3f = nullptr, *ce4626P4L3g = nullptr, *ce4626P4L6 = nullptr;
    // Schedule A's totals of its amount columns.
    TCalcElement *ce4626SchATotNet = nullptr, *ce4626SchATotAdj = nullptr, *ce4626SchATotAdjNet = nullptr,
                 *ce4626SchATotProRata = nullptr;
    // Part VI Section II lines 1, 3 and 4.
    TCalcElement *ce4626P6L1 = nullptr, *ce4626P6L3 = nullptr, *ce4626P6L4 = nullptr;
    // Part II line 2e and the pro-rata share of CFC income of Part IV
    // Section I (2023's 3e, 2024's 3f) as the form takes them: the
    // preparer's entry, else Part VI line 3.
    TCalcElement *ce4626L2eTaken = nullptr, *ce4626P4ProRataTaken = nullptr;

    // Form 1118's plain lines of earlier builds, which its own module
    // replaced: kept as read so that a file holding them loses nothing.
    TSimpleHeader* io1118Old = nullptr;

    // The columns of the Part I table the preparer types, in form order.
    static const QStringList& Part1EnteredColumns();
    // The Section II columns (e) to (k).
    static const QStringList& CFCAdjColumns();
    // The Section III year columns, (i) to (vi).
    static const QStringList& CarryoverYearColumns();
    // Schedule A's columns, in form order.
    static const QStringList& SchAColumns();
    // Schedule A's rows holding an entry.
    QList<int> SchARows() const;

    // Line 10 as a return hands it over: its regular tax (the cells, empty
    // when none holds a figure) less the foreign tax credit, which is figured
    // by Form 1118 (f1118, none without the form) against that regular tax,
    // incomeBeforeNOL going to its line 8a.
    void TakeRegularTax(std::initializer_list<const ICalcElement*> regular, TDm1118* f1118,
                        const QString& incomeBeforeNOL);
    // Every line of the form from the entries and the figures the return handed over.
    void Calc4626();
    // The tables the sender concerns are figured with the rest.
    void CalculateAllSchedules(QObject* sender);
    // Part I is to be filled in: the preparer has not said the corporation
    // was already found an applicable corporation, and Part I holds an entry.
    bool NeedsPart1() const;
    // A year-end: the preceding years move one column on and the foreign tax
    // carryover goes to next year's Section III line 1; the year's own
    // figures are emptied, the lists keep their names.
    void Rollover();
};

extern TDm4626* Dm4626;
