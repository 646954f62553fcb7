#pragma once
// The Georgia tangible personal property listing: for one tangible location
// and one book, the assets in four life groups, each split into prior-year
// acquisitions, additions and removals, with a summary by year of
// acquisition. Each listing is a statement of its own (one print-list page
// per printed page).

#include "modules/depreciation/engine/clZaz.h"

#include "host/app/print/SuppSch.h"

#include <QString>

// The listing a statement prints: the book and the location's file id.
class TGATangFreeMe : public TSuppSchFreeMe {
public:
    TGATangFreeMe(TBookIndex bi, QString TangLoc);
    TBookIndex bi;
    QString TangLoc;
};

class TPrintSuppGATang : public TPrintSuppBase {
public:
    // parameters: a TGATangFreeMe (the framework frees it).
    explicit TPrintSuppGATang(TClassParameters* parameters);
    void PrintAllPages() override;
    // "GA Tangible Personal Property(<location>-Reg) pg n".
    void SetFormInfo(TQoformInfo* info) override;

    TBookIndex BookIndex = biReg;
    QString TangFileID;
};
