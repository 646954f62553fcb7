#pragma once
// Form 4136, the credit for federal tax paid on fuels. The fuels are a
// list ("FORM4136FUEL$"): a row each of the form's line (1a ... 16b), the
// type of use, the gallons and the actual fuel cost; the form's rate and
// credit reference number come with the line, and each row's credit is
// its rate times its gallons. Line 17 adds them; a return without fuels
// listed takes the credit as entered.

#include "host/runtime/calc/DataModule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class TCalcSchedule;

// A line of the form's Part II: its number, the IRS's caption (the
// line's heading and its row), the type of use the form prints (empty:
// the claimant enters it), the rate in thousandths of a dollar a gallon and
// the credit reference number; and the e-file's names of its gallons and
// of its credit. Lines the form brackets together share their credit's
// name; a line where the claimant states the type of use names a group
// written once per fuel listed (Typed).
struct TFuelLine {
    QString Line;  // "1a"
    QString Caption;
    QString Use;
    int RateMills;
    QString Crn;
    QString GallonsTag;
    QString CreditTag;
    bool Typed = false;
    // The claimant states the rate (line 10d's sustainable aviation fuel,
    // whose credit grows with the fuel's emissions reduction).
    bool RateEntered = false;
};

// A line whose heading asks for the claimant's IRS registration number, and
// the e-file's name of that number.
struct TFuelRegistration {
    QString Line;  // "6"
    QString Tag;
};

class TDm4136 final : public TControlledDataModule {
public:
    TDm4136();
    ~TDm4136() override;
    TSimpleHeader* io4136Sch = nullptr;
    TSimpleHeader* io4136RegNum = nullptr;
    // "FORM4136FUEL$": the fuels, a row each: "Line", "UseType", "Gallons", "FuelCost".
    TEmbeddedSchHeader* io4136Fuel = nullptr;
    TCalcSchedule* so4136Fuel = nullptr;
    static const QStringList& FuelColumns();
    // The year whose form counts the fuels: the return's, the latest
    // form's while no return is open.
    static int FormYear();
    // The lines of the year's form that take a credit, in its order; none
    // for a year whose rates are not known here.
    static const std::vector<TFuelLine>* FuelLinesOf(int year);
    // FormYear's lines (empty for a year whose rates are not known).
    static const std::vector<TFuelLine>& FuelLines();
    static bool RatesKnown() { return FuelLinesOf(FormYear()) != nullptr; }
    // The line of that number ("1a", " 1A ") on FormYear's form, none for a
    // number the form has not or reserves.
    static const TFuelLine* FindFuelLine(const QString& line);
    // Entered ("FORM4136SCH$" position 1, added by this build): the credit
    // of Form 4136, line 17, a figure of the year's fuel.
    TCalcElement* ce4136CreditEntered = nullptr;
    TCalcElement* ce4136Credit = nullptr;  // calculated
    // Entered ("FORM4136SCH$" position 2): line 10d's (b) rate a gallon,
    // "1.25" to "1.75".
    TCalcElement* ce4136SafRate = nullptr;
    // Entered ("FORM4136MISC$", the organization's and kept from year to
    // year): the registration numbers, in Registrations()'s order.
    static const std::vector<TFuelRegistration>& Registrations();
    std::array<TCalcElement*, 7> ce4136RegNum{};
    TCalcElement* RegNumOf(const QString& line) const;
    // A registration number as e-filed: capitals and digits, the spaces and
    // hyphens a preparer types dropped; none for another form.
    static std::optional<QString> RegNumText(const QString& typed);
    // Line 10d's rate in thousandths of a dollar (none: not entered, or
    // outside $1.25 to $1.75); a row's rate, the line's or that.
    std::optional<int> SafRateMills() const;
    std::optional<int> RowRateMills(int row) const;
    // A row's credit in cents (rate times gallons, to the nearest cent);
    // none for a row without gallons, a line of the form or readable gallons.
    // A row's gallons as a number (none: unreadable or empty).
    std::optional<double> RowGallons(int row) const;
    std::optional<qint64> RowCreditCents(int row) const;
    // The rows listed that hold a credit, and their total in cents.
    QList<int> CreditRows() const;
    qint64 TotalCreditCents() const;
    // "1,234.56"; "$.183", "$1.25" for a rate.
    static QString CentsText(qint64 cents);
    static QString RateText(int mills);
    void Calc4136();
    void Rollover();
};

extern TDm4136* Dm4136;
