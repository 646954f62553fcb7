#pragma once
// Where the IRS takes a paper Form 1120: the service centre by the
// corporation's state and size. The transmittal letter prints the address;
// the amended return names the centre the original went to, which is the
// same one unless the preparer says otherwise.

#include <QString>

class TDmCClc;

namespace Rastin {

// The address by the corporation's state and whether it is a large one
// (threshold: total assets, or the Schedule M-3 filing threshold when it
// files Schedule M-3): a post-office box for a corporation abroad or in a
// U.S. possession, else the service centre's city and ZIP. An unknown state
// has no address.
struct TIrsAddress {
    QString POBox;
    QString City;
    QString Zip;
    static TIrsAddress ForState(const QString& state, qint64 threshold);
    // The open return's: its state, and large when it files Schedule M-3.
    static TIrsAddress ForReturn(const TDmCClc& c);
    // The centre as Form 1120-X names it: the city without its state
    // ("Kansas City"); "" without an address.
    QString Centre() const;
};

}  // namespace Rastin
