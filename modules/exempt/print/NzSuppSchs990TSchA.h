#pragma once
// The statements of one 990-T Schedule A activity: the lists that do not fit
// on the form (partnerships, S corporations, rents, investment income,
// exploited activities, consolidated periodicals, officers), the itemized
// simple lines, the activity's post-2017 NOL summary, the column blocks of
// debt-financed property, controlled organizations and advertising once
// there are more than the form's four, the worksheets behind single cells
// (debt-financed property, investment income) and the activity's notes.
// They print as plain statement pages after the activity's form pages.

#include "host/app/print/SuppSch.h"

#include <QList>
#include <QString>

class TQoformInfo;

// Adds the statement pages of Schedule A activity `activity` (a row of
// Dm990T->so990TSchA) to the print list after the page being prepared;
// answers how many pages it made (0: the activity needs no statement).
int PrintPrepare990TSchAStatements(int activity);

// The activity's debt-financed properties that print (gross income above
// zero), in grid order. A property's letter is its place in this list: the
// form's columns, the column statement and the worksheets all use it, so
// the worksheet of property "B" is the property "B" of the form.
QList<int> DebtFinLetteredRows(int activity);
// The letter of grid row `row` ("" for a property that does not print).
QString DebtFinLetter(int activity, int row);

// The percentage of time an officer devoted, as the statement prints it:
// "25." prints "25%", "12.5" "12.5%"; nothing but points prints nothing.
QString OfficerPercentText(const QString& stored);

class TSuppSch990TSchA final : public TPrintSuppBase {
public:
    // The parameters are a TSuppSchFreeMe holding the activity's row.
    explicit TSuppSch990TSchA(TClassParameters* parameters = nullptr);
    void PrintAllPages() override;
    // "990T Sch A supp p<n> (<business code>)", tagged with the activity and
    // linked to the Schedule A input page.
    void SetFormInfo(TQoformInfo* info) override;
    int Activity() const { return FActivity; }

    // The items of the statement set, in print order.
    enum TItem {
        Pships = 0,
        SCorps,
        OtherIncome,
        OtherInterest,
        Depreciation4562,
        OtherDeductions,
        PostNOL,
        OpeningInventory,
        Section263A,
        OtherCosts,
        Rents,
        RentDeductions,
        DebtFin,
        DebtFinWorksheets,
        CtrlOrgs,
        InvInc,
        InvIncWorksheets,
        Exploited,
        Adver,
        AdverConsol,
        Officers,
        Notes,
        HighestItem = Notes
    };

private:
    int FActivity = -1;
};
