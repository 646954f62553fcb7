#pragma once
// Form 1125-A, cost of goods sold, and Form 1125-E, compensation of
// officers, as the corporation's return keeps them: the 1125-A lines the
// preparer enters, the section 263A costs and the other costs itemized in
// lists whose totals stand in for their lines, and the officers' list.

#include "host/runtime/calc/DataModule.h"

#include <QString>
#include <QStringList>

#include <memory>

class QObject;
class TclcSimple;

class TDm1125A final : public TControlledDataModule {
public:
    TDm1125A();
    ~TDm1125A() override;

    // "FORM1125A$" positions 1 to 6, entered.
    TSimpleHeader* io1125A = nullptr;
    TCalcElement* ce1125AInvBegin = nullptr;   // line 1: inventory at the beginning of the year
    TCalcElement* ce1125APurchases = nullptr;  // line 2
    TCalcElement* ce1125ALabor = nullptr;      // line 3: cost of labor
    TCalcElement* ce1125ASec263A = nullptr;    // line 4, when not itemized
    TCalcElement* ce1125AOtherCosts = nullptr; // line 5, when not itemized
    TCalcElement* ce1125AInvEnd = nullptr;     // line 7: inventory at the end of the year
    // Positions 7 on, entered: line 9's answers. Boxes hold "Y"; 9e and 9f
    // "Y" or "N" (blank: not answered).
    TCalcElement* ce1125AMethodCost = nullptr;         // 9a(i) cost
    TCalcElement* ce1125AMethodLowerCost = nullptr;    // 9a(ii) lower of cost or market
    TCalcElement* ce1125AMethodOther = nullptr;        // 9a(iii) other
    TCalcElement* ce1125AMethodOtherDesc = nullptr;    // 9a(iii) the method used
    TCalcElement* ce1125AMethodOtherExpl = nullptr;    // 9a(iii) its explanation
    TCalcElement* ce1125AMethodNonIncidental = nullptr;  // 9a(iv), forms from 2024
    TCalcElement* ce1125AMethodAFS = nullptr;            // 9a(v), forms from 2024
    TCalcElement* ce1125AMethodNonAFS = nullptr;         // 9a(vi), forms from 2024
    TCalcElement* ce1125ASubnormalGoods = nullptr;     // 9b writedown of subnormal goods
    TCalcElement* ce1125ALIFOAdopted = nullptr;        // 9c LIFO adopted this year (Form 970)
    TCalcElement* ce1125ALIFOInventory = nullptr;      // 9d(i) closing inventory under LIFO, amount
    TCalcElement* ce1125ALIFOInventoryPct = nullptr;   // ... or percentage
    TCalcElement* ce1125ALIFOReserve = nullptr;        // 9d(ii) closing LIFO reserve, forms from 2024
    TCalcElement* ce1125ALIFOReservePct = nullptr;
    TCalcElement* ce1125ASec263ARules = nullptr;       // 9e section 263A applies
    TCalcElement* ce1125AInvChange = nullptr;          // 9f change in determining inventory
    TCalcElement* ce1125AInvChangeExpl = nullptr;      // 9f its explanation
    // The itemized section 263A costs and other costs ("Description", "Amount").
    TEmbeddedSchHeader* io1125ASec263a = nullptr;  // "FORM1125ASEC263A$"
    TCalcSchedule* so1125ASec263a = nullptr;
    TEmbeddedSchHeader* io1125AOthCosts = nullptr;  // "FORM1125AOTHCOSTS$"
    TCalcSchedule* so1125AOthCosts = nullptr;
    // Calculated, empty while nothing they are made of holds a value.
    TCalcElement* ce1125ALine4 = nullptr;  // the list's total, else the line as entered
    TCalcElement* ce1125ALine5 = nullptr;
    TCalcElement* ce1125ALine6 = nullptr;  // lines 1 to 5
    TCalcElement* ce1125ACOGS = nullptr;   // line 8: cost of goods sold, line 6 less line 7

    // Form 1125-E. The officers ("OFFICERS$"): "Name", "SSN", "TimePct",
    // "CommonPct", "PreferredPct", "Compensation".
    TEmbeddedSchHeader* io1125E = nullptr;
    TCalcSchedule* so1125E = nullptr;
    // "FORM1125EMISC$" position 1, entered: line 3, the officers'
    // compensation claimed on Form 1125-A or elsewhere on the return.
    TSimpleHeader* io1125EMisc = nullptr;
    TCalcElement* ce1125ELine3 = nullptr;
    // Handed over by the return: its total receipts (the form is required from 500,000).
    TCalcElement* ce1125ETotalReceipts = nullptr;
    // Calculated: line 2, the officers' compensation, and line 4, what the
    // return deducts as officers' compensation (line 2 less line 3).
    TCalcElement* ce1125ELine2 = nullptr;
    TCalcElement* ce1125ELine4 = nullptr;

    std::unique_ptr<TclcSimple> cs1125ASec263a, cs1125AOthCosts, cs1125E;

    // The officers' columns in the form's order, with the form's captions.
    static const QStringList& OfficerColumns();
    static const QStringList& OfficerCaptions();
    // What refuses an officer's entry, "" for one the form takes: the
    // social security number holds 9 digits, the percentages run from 0 to
    // 100, the compensation is no negative figure. The message names the
    // field (the officer's line and the form's column).
    static QString OfficerEntryProblem(int row, const QString& column, const QString& entry);

    // Both forms' lines from the entries and the lists.
    void Calc1125A();
    // The lists the sender concerns, then both forms' lines.
    void CalculateAllSchedules(QObject* sender);
    // The ending inventory is next year's beginning; the year's costs and
    // compensation go, the officers stay listed with their shares. The
    // methods of valuing closing inventory (9a) and the section 263A answer
    // (9e) stay: they hold from year to year. What happened this year (9b,
    // 9c, 9d and a change, 9f) goes.

    void Rollover();
};

extern TDm1125A* Dm1125A;
