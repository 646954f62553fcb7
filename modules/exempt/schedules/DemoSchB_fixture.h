#pragma once
// Schedule B of the demo food bank: a 501(c)(3) public charity supported by
// the public (section 509(a)(1) and 170(b)(1)(A)(vi)) that meets the
// one-third support test, so it lists under the special rule only the
// contributors who gave more than the greater of $5,000 and 2% of its
// contributions (Form 990 line 1h). Its contributors: the county's grant,
// a family foundation, a credit union, one individual and a grocery chain
// whose donated food is the one non-cash gift.

#include <QtGlobal>

namespace DemoSchB {

// The food bank's contributions (Form 990 Part VIII line 1h) and the
// special rule's threshold from them.
constexpr qint64 Contributions = 36500 + 612000 + 2050000;
constexpr qint64 Threshold = Contributions * 2 / 100;  // 53,970: above $5,000
// The donated food of the grocery chain, part of the return's non-cash
// contributions (Part VIII line 1g, 1,250,000).
constexpr qint64 DonatedFood = 725000;

}  // namespace DemoSchB

// Fills the rules and the contributor list of Dm990SchB, which must exist.
void FillDemoSchB();
