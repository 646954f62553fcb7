#pragma once
// Form 7205, the energy efficient commercial buildings deduction: each
// building is a row of the buildings list ("FORM7205BLDG$", so7205Buildings)
// with its lines of Parts I to IV; line 3, the deduction the return takes,
// is the buildings' column 2(k). A deduction entered ("FORM7205$" position
// 1) stands for line 3: a file that kept the year's total alone keeps it so.

#include "host/fedforms/FedFormRecords.h"
#include "host/runtime/calc/DataModule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TCalcSchedule;
class TEmbeddedSchHeader;

class TDm7205 final : public TControlledDataModule {
public:
    TDm7205();
    ~TDm7205() override;
    TSimpleHeader* io7205 = nullptr;
    TEmbeddedSchHeader* io7205Buildings = nullptr;
    TCalcSchedule* so7205Buildings = nullptr;
    TCalcElement* ce7205DeductionEntered = nullptr;
    // Who claims the deduction ("FORM7205$" positions 2-3): boxes.
    TCalcElement* ce7205Owner = nullptr;
    TCalcElement* ce7205Designer = nullptr;
    TCalcElement* ce7205Deduction = nullptr;  // calculated: the deduction the return takes

    static const std::vector<TListColumn>& BuildingColumns();
    // Refuses a cell of the buildings list with a message naming the
    // building and its column; "" takes the entry.
    static QString BuildingEntryProblem(int row, const QString& column, const QString& entry);
    // The rows of the list that hold an entry: the form's buildings A, B ...
    QList<int> BuildingRows() const;
    // The form has room for four buildings; the rest go on its statement.
    static constexpr int RowsOnForm = 4;

    void Calc7205();
    // The deduction is the year's, for property placed in service in it.
    void Rollover();

private:
    void CalcBuilding(int row);
};

extern TDm7205* Dm7205;
