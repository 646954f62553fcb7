#pragma once
// The corporation's jump from an e-file error to its field. Beyond what the
// host does (show the page, focus the control), an error on a page over one
// row of a federal form's list names that row ("row,control" or "row,first,
// second,control"): the row is made current, so the page opens on it, and a
// detail page puts its list on the back stack, so that Back returns to the
// list.
//
// The federal forms' pages that have no descriptor in this program yet are
// told by their component names below; the grids of federal modules that
// keep none yet are looked up when the jump is made, and without them the
// jump is the host's alone.

#include "host/app/efile/FormJumper.h"
#include "host/runtime/forms/PageForm.h"

#include <QString>
#include <QStringView>

#include <functional>

class QObject;
class TCalcSchedule;

namespace Rastin {

class TFormJumper : public TFormJumperBase {
public:
    using TFormJumperBase::TFormJumperBase;
    void SetJumpParameters(const TErrorItem& entry) override;

    static constexpr QStringView Detail8283VehicleName = u"Detail8283Vehicle";
    static constexpr QStringView Detail3115Name = u"Detail3115";
    static constexpr QStringView Detail3115Page2Name = u"Detail3115Page2";
    static constexpr QStringView Detail3115SchCName = u"Detail3115SchC";
    static constexpr QStringView Detail6252Name = u"Detail6252";
    static constexpr QStringView Detail8283Name = u"Detail8283";
    static constexpr QStringView Detail8283Page2Name = u"Detail8283Page2";
    static constexpr QStringView Detail8824Name = u"Detail8824";

    // The back entry of the vehicle a VIN names on the vehicle page, which
    // the module sets when it loads; none while it answers none. Answers
    // the lookup it replaces.
    using TVehicleBackEntry = std::function<IBackEntry(TQoformInfo* vehiclePage, const QString& vin)>;
    static TVehicleBackEntry SetVehicleBackEntry(TVehicleBackEntry lookup);
    // The module's answer: the row of the Form 8283 vehicle table that holds
    // the VIN, on the vehicle page; none when no row holds it.
    static IBackEntry VehicleBackEntry(TQoformInfo* vehiclePage, const QString& vin);
    // The same in a vehicle table given.
    static IBackEntry VehicleOfVin(TCalcSchedule* vehicles, TQoformInfo* vehiclePage, const QString& vin);

    // A grid of another module by its data module's and its own name; none
    // while that module or grid is not there.
    static TCalcSchedule* FindGrid(const QString& module, const QString& grid);

private:
    bool Named(const QObject* descriptor) const;
    // Makes the row current in the grid when the grid has it; answers
    // whether it did.
    bool MakeCurrent(TCalcSchedule* grid, int row) const;
    bool MakeCurrent(TCalcSchedule* grid) const { return MakeCurrent(grid, Row()); }
    static void Push(const IBackEntry& entry);
    static void PushBackButtonEntry(QObject* descriptor);
    static void PushListEntry(QObject* listDescriptor, TCalcSchedule* grid);
    void JumpToVehicle8283(QObject* listPage) const;
    void JumpTo3115SchC(TCalcSchedule* list, QObject* listPage) const;
};

}  // namespace Rastin
