#pragma once
// Form 8949, sales and other dispositions of capital assets: the sales the
// preparer lists with Schedule D ("FORM8949SALE$", added by this build), a
// row each, by the box of the form they were reported in; the sales table a
// fuller layout stored under "FORM8949INPUT$" and "FORM8949$" is kept as
// read and counts as well. Each box's totals go to its line of Schedule D.

#include "host/fedforms/FedFormRecords.h"
#include "host/runtime/calc/DataModule.h"

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

class TCalcSchedule;
class TEmbeddedSchHeader;

class TDm8949 final : public TControlledDataModule {
public:
    TDm8949();
    TSimpleHeader* io8949Input = nullptr;
    TSimpleHeader* io8949 = nullptr;
    TEmbeddedSchHeader* io8949Sales = nullptr;
    TCalcSchedule* so8949 = nullptr;

    // The sales list's columns: the box ("Box", A to F), then the form's
    // columns (a) to (h); (h) is figured.
    static const std::vector<TListColumn>& SaleColumns();
    // Refuses a cell of the sales list with a message naming the sale and
    // its column; "" takes the entry.
    static QString SaleEntryProblem(int row, const QString& column, const QString& entry);
    // Column (h) of each listed sale: (d) less (e) plus (g).
    void Calc8949();
    void Rollover();
    // The dates acquired and sold of the sales (the list's and the table a
    // fuller layout stored) move on one year.
    void BumpDates();
};

// One sale as the form reports it.
struct T8949Sale {
    QString Description, Acquired, Sold, Proceeds, Cost, Code, Adjustment, Gain;
    // The box of the form the sale belongs in ('A' to 'F'), null when the
    // row names none: the page of such sales prints with no box checked,
    // for the preparer to choose, never a box nobody gave.
    QChar Box;
    // Part II: box D, E or F; without a box, held more than one year by its
    // dates (a sale whose dates do not tell stays short-term).
    bool LongTerm = false;
};

// Both dates are days and the sale's comes first: a sale no form can show,
// refused at the row and named by the e-file's check.
bool Form8949SoldBeforeAcquired(const QString& acquired, const QString& sold);

// The sales of Form 8949 in their order: the list's, then those of the
// table kept as read ("FORM8949INPUT$" first). A row with nothing in it is
// no sale.
std::vector<T8949Sale> Form8949Sales();

// Column (h) of a sale: (d) less (e) plus (g), as the form figures it; the
// gain the row keeps when it holds none of those; empty when it holds none
// of them either.
QString Form8949Gain(const T8949Sale& sale);

// The Form 8949 sales of one part and box ('A' to 'F'; none: those that
// name no box), with the totals of their columns (d), (e), (g) and (h):
// line 2 of the form, and the line of Schedule D the box goes to. A total
// no sale holds a figure of stays empty.
struct T8949Box {
    std::vector<const T8949Sale*> Sales;
    std::optional<qint64> Proceeds, Cost, Adjustment, Gain;
};
T8949Box Form8949Box(const std::vector<T8949Sale>& sales, bool longTerm, QChar box);
