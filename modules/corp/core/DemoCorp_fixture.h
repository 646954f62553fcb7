#pragma once
// The demo corporations' entries, as a preparer would type them: the
// marine supplier's full calendar-year Form 1120, a homeowners association
// filing Form 1120-H and a manufacturer with assets over $10 million that
// files Schedule M-3. The demo tool writes their archives; the tests and the
// benchmark fill a data module with them.

class TDmCClc;

void FillHarborMarine(TDmCClc& c);
void FillLakesideHOA(TDmCClc& c);
void FillContinentalM3(TDmCClc& c);
