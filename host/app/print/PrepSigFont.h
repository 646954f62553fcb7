#pragma once
// The printed preparer's signature takes the family the signed-in preparer
// chose for it; every page with a paid preparer's signature asks here.

class TQoElement;

// Gives the page's signature element the signed-in preparer's family (the
// default family when none is signed in or none is chosen). Nothing for a
// page without one.
void SetPrepSigFont(TQoElement* signature);
