#pragma once
// Two realistic Forms 990-T as their preparers would have entered them; only
// entries are filled, every figure the computation derives stays empty.
//
// The museum is a 501(c)(3) corporation with two unrelated trades or
// businesses: its store's sales of merchandise unrelated to the collection
// (with the losses of the years it was closed, carried per activity) and the
// advertising in its members' magazine; losses of 2016 and 2017 are pooled.
//
// The trust is a voluntary employees' beneficiary association (501(c)(9))
// taxed as a trust: its unrelated business income is the investment income
// of its benefit fund that is not set aside for benefits.

#include <QtGlobal>

class TDm990T;

namespace Demo990T {

// The organization's identity goes into the 990 data module (reached by
// calc path, "DmNClc"), the estimated tax paid into Form 2220's module when
// the federal forms are there, the rest into the 990-T module.
void FillMuseum(TDm990T& t);
void FillTrust(TDm990T& t);

// The museum's figures the demo's checks rely on.
constexpr qint64 MuseumStoreBeforeNOL = 31750;
constexpr qint64 MuseumStoreSiloedLosses = 18500;
constexpr qint64 MuseumPooledLosses = 12200;

}  // namespace Demo990T
