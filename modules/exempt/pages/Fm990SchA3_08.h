#pragma once
// Schedule A, Part III: the five-year support schedule of section 509(a)(2)
// organizations, in columns (a) (four years back) to (e) (this year); the
// totals, the public support and investment income percentages follow every
// entry. The prior year's two percentages are the preparer's, checked when
// they are left.

#include "modules/exempt/pages/SchAPageParts.h"

class TSEdit;

class TFm990SchA3_08 final : public SchAPageParts::TSupportPage {
public:
    explicit TFm990SchA3_08(QWidget* parent = nullptr);


    void SEdit94Exit(TSEdit* edit);
    void SEdit96Exit(TSEdit* edit);
    // The other income of this year's column (line 12), itemized.
    void SpeedButton2Click();

    TSEdit* SEdit90 = nullptr;
};
