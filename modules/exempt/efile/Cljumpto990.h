#pragma once
// The exempt-organization module's jump from an e-file error to its field.
// Beyond what the host does (show the page, focus the control), an error on
// a page over one row of a list names that row ("row,control", "row,grid,
// control" or "row,kind,nested row,control"): the row is made current in its
// grid, so the page opens on it, and a detail page puts its list on the back
// stack, so that Back returns to the list.
//
// An error on the Form 4562 page names its form: "n,control" the form of
// Schedule A activity n, "n,Return,control" the return's own form n, a
// control alone the return's first form.
//
// The grids of modules that are not loaded (the schedules, the federal
// forms' lists) are looked up when the jump is made; without them the jump
// is the host's alone.

#include "host/app/efile/FormJumper.h"

#include <QString>
#include <QStringView>

class QObject;
class TCalcSchedule;
class TQoformInfo;

class TFormJumper : public TFormJumperBase {
public:
    using TFormJumperBase::TFormJumperBase;
    void SetJumpParameters(const TErrorItem& entry) override;

    // The component names of the pages that have no descriptor of their
    // own in this program yet (the 990-T's supporting-statement page, the
    // federal forms' detail pages): an error naming a page by one of these
    // is placed as on that page.
    static constexpr QStringView DetailSchASupportName = u"DetailSchASupport";
    static constexpr QStringView Detail3115Name = u"Detail3115";
    static constexpr QStringView Detail3115Page2Name = u"Detail3115Page2";
    static constexpr QStringView Detail3115SchCName = u"Detail3115SchC";
    static constexpr QStringView Detail6252Name = u"Detail6252";
    static constexpr QStringView Detail8824Name = u"Detail8824";

    // A grid of another module by its data module's and its own name; none
    // while that module or grid is not there.
    static TCalcSchedule* FindGrid(const QString& module, const QString& grid);

private:
    bool Named(const QObject* descriptor) const;
    // The Form 4562 the error is about becomes the one its page shows.
    void Prepare4562() const;
    void PrepareInput4562Form() const;
    // Makes the jump's row current in the grid, when the grid has it.
    void MakeCurrent(TCalcSchedule* grid) const;
    void MakeCurrent(TCalcSchedule* grid, int row) const;
    // Back returns to the descriptor's own back entry, or to a list page on
    // the grid's current row.
    static void PushBackEntry(TQoformInfo* descriptor);
    static void PushListEntry(QObject* listDescriptor, TCalcSchedule* grid);
    // The nested grid of the current Schedule A activity for a kind ("Rent",
    // "Debt" ...); none for another kind.
    static TCalcSchedule* ScheduleANested(TCalcSchedule* activities, const QString& kind);
};
