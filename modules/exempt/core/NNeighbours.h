#pragma once
// What the return's recalculation asks of the modules around it: the
// schedule modules, the 990-T and the federal forms library. Each module
// fills in its operations when it is made. An operation left empty does the
// least its module would do with no data of its own (see each group), so a
// return computes whole before its neighbours exist and each one plugs in
// without a change here.
//
// Values the neighbours keep (Schedule D's other assets and liabilities and
// escrow balances, Schedule G's gaming income, the 990-T's organization type
// and exempt section) are read and written by calc path, as the data file
// reaches their records: absent until their module is loaded.

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>

struct TExemptNeighbours {
    using TStep = std::function<void()>;
    using TGridStep = std::function<void(QObject* sender)>;
    using TTest = std::function<bool()>;

    // Schedule A (public support). Absent: nothing to compute.
    struct {
        TStep CalcSchAPart2, CalcSchAPart3, CalcSchAPart5;
        TGridStep CalcSimpleSchedules, CalculateAllSchedules;
    } SchA;

    // Schedule B (contributors). Absent: the return's own answer to
    // "Schedule B required" stands.
    struct {
        TTest FileB;
    } SchB;

    // Schedule C (political and lobbying activities). Absent: nothing to
    // compute; the in-use tests answer from the return's own entries as the
    // Schedule C module does, so a module need only bring its parts.
    struct {
        TTest InputSchC1GetInUse, InputSchC2GetInUse, InputSchC3GetInUse;
        TStep CalcSchCpart1, CalcSchCpart2, CalcSchCpart3;
    } SchC;

    // Schedule D (supplemental financial statements). Absent: land,
    // buildings and equipment are the cost and accumulated depreciation
    // entered on the return, their book value the difference.
    struct {
        TStep CalcSchD3to5, CalcSchD6to10, CalcSchD11to13;
        TGridStep CalculateAllSchedules;
    } SchD;

    // Schedules F, G, L and M: their grids. Absent: nothing to compute.
    struct {
        TGridStep CalculateAllSchedules;
    } SchF, SchG, SchL, SchM;

    // The 990-T module. Absent: the Form 990's depreciation is the
    // preparer's override, else the manual figure, else the calculated one;
    // nothing else to compute.
    struct {
        TStep Calc4562ForPage1990T, Calc990T;
        TGridStep CalcSimpleSchedules, CalculateAllSchedules;
    } Ubit;

    // The federal forms library. Absent: no shared identity or dates to
    // hand over, due dates stay where the business-day rule puts them, no
    // disaster relief beyond the module's own, no federal grids.
    struct {
        std::function<void(const QString& name, const QString& name2, const QString& ein, const QString& fourth,
                           const QString& fifth)>
            SetCorpInfo;
        std::function<void(const QString& addr, const QString& city, const QString& state, const QString& zip,
                           const QString& foreignProvince, const QString& foreignCountry, const QString& foreignZip)>
            SetAddress;
        std::function<void(const QDate& begin, const QDate& end)> SetFYDates;
        std::function<QString(const QString& dueDate, bool useHurricaneDueDate)> BumpupDueDateForHurricaneToNextYear;
        std::function<QString(const QString& dueDate)> BumpupDueDateForCoronaVirus;
        TTest QualifiesForFEMAFilingRelief;
        // Form 3115 is always recalculated whole (no sender); 8936 and 8941
        // receive the sender.
        TGridStep Calculate3115Schedules, Calculate8936Schedules, Calculate8941Sch;
    } Fed;
};
