#pragma once
// Form 4684, casualties and thefts, of a business: Section B (business and
// income-producing property) and Section C (theft losses of Ponzi-type
// investment schemes under the safe harbor).
//
// Section B keeps a list of casualties ("FORM4684CASUALTY$"), each a Part I
// of its own: what the casualty or theft was (line 29a/34a), whether its
// property was held one year or less, whether it is income-producing
// property (column (b)(ii)) rather than trade, business, rental or royalty
// property, and its properties (the form's columns A, B, C, D ...) with
// lines 19 to 27. Part II sums the casualties into what goes to Form 4797.
// Section C keeps a list of schemes ("FORM4684PONZI$"), lines 40 to 51 each;
// a scheme's deductible theft loss (line 51) goes on as Section B takes a
// theft: line 28, then Part II as a theft of business property held more
// than a year (a corporation's property is all of its business), and so
// to Form 4797.
//
// The preparer's entries are the records' positions and columns; computed
// lines are never stored by hand and stay empty while none of their entries
// is given.

#include "host/runtime/calc/DataModule.h"

#include <QList>
#include <QStringList>

class TCalcSchedule;

class TDm4684 final : public TControlledDataModule {
public:
    TDm4684();
    ~TDm4684() override;
    TSimpleHeader* io4684 = nullptr;
    TEmbeddedSchHeader* io4684Casualties = nullptr;
    TEmbeddedSchHeader* io4684Ponzi = nullptr;
    TCalcSchedule* so4684 = nullptr;       // the casualties
    TCalcSchedule* so4684Ponzi = nullptr;  // the schemes of Section C

    // "FORM4684$" positions 1 to 5: the one property a file of the
    // one-casualty layout kept; read, it becomes the first casualty's first
    // property and these are emptied.
    TCalcElement* ce4684Line20 = nullptr;  // cost or adjusted basis
    TCalcElement* ce4684Line21 = nullptr;  // insurance or other reimbursement
    TCalcElement* ce4684Line23 = nullptr;  // fair market value before the casualty or theft
    TCalcElement* ce4684Line24 = nullptr;  // fair market value after
    TCalcElement* ce4684Destroyed = nullptr;
    // Position 6, entered: line 33, casualty or theft gains from Form 4797, line 32.
    TCalcElement* ce4684Line33 = nullptr;

    // A casualty's columns, its line 22 gains and line 28 loss figured;
    // "Properties" is its nested list of properties.
    static const QStringList& CasualtyColumns();
    static const QStringList& FiguredCasualtyColumns();
    // A property's columns, in the form's line order; the figured ones
    // (lines 22, 25, 26, 27) among them.
    static const QStringList& PropertyColumns();
    static const QStringList& FiguredPropertyColumns();
    // A scheme's columns of Section C, lines 40 to 51 (the figured ones:
    // 43, 45, 47, 50, 51), after the scheme's name.
    static const QStringList& SchemeColumns();
    static const QStringList& FiguredSchemeColumns();

    // The properties of casualty row (none for a row out of the list).
    TCalcSchedule* Properties(int row) const;
    // The casualties that hold an entry (their own or a property's), and
    // the rows of a casualty's properties that hold one.
    QList<int> CasualtyRows() const;
    static QList<int> PropertyRows(TCalcSchedule* properties);
    QList<int> SchemeRows() const;
    // The schemes with a deductible theft loss (line 51 above zero).
    QList<int> SchemeLosses() const;
    // The casualty's line 22 gains and line 28 loss, over its properties.
    QString CasualtyGain(int row) const;
    QString CasualtyLoss(int row) const;
    bool ShortTerm(int row) const;
    bool IncomeProducing(int row) const;

    // The casualties' line 28 losses, together.
    TCalcElement* ce4684Line28 = nullptr;
    // Part II, calculated. Columns (b)(i) and (b)(ii) hold the losses as
    // the form prints them, without a sign.
    TCalcElement* ce4684Line30i = nullptr;
    TCalcElement* ce4684Line30ii = nullptr;
    TCalcElement* ce4684Line30c = nullptr;
    TCalcElement* ce4684Line31 = nullptr;  // net gain or (loss), to Form 4797, line 14
    TCalcElement* ce4684Line32 = nullptr;  // income-producing loss held one year or less
    TCalcElement* ce4684Line35i = nullptr;
    TCalcElement* ce4684Line35ii = nullptr;
    TCalcElement* ce4684Line36 = nullptr;
    TCalcElement* ce4684Line37 = nullptr;
    TCalcElement* ce4684Line38b = nullptr;  // income-producing loss held more than a year
    // What goes to Form 4797 from property held more than a year: line 39
    // (the gains are the larger, to its line 3) or line 38a (the losses,
    // to its line 14).
    TCalcElement* ce4684To4797Gain = nullptr;
    TCalcElement* ce4684To4797Loss = nullptr;

    // A file of the one-casualty layout, as it is read: its property is the
    // first casualty's first, unless the list holds one already.
    void TakeOneCasualtyIntoList();
    void Calc4684();
    // A casualty, a scheme or line 33 holds an entry: the form goes with
    // the return.
    bool GetInUse() const;
    // A casualty is figured in the year it happens: nothing carries.
    void Rollover();
};

extern TDm4684* Dm4684;
