#pragma once
// Schedule A, Part II: the five-year support schedule of organizations
// described in sections 170(b)(1)(A)(iv) and (vi). The preparer enters each
// year's support in columns (a) (four years back) to (e) (this year); the
// totals, the public support and its percentage follow every entry. The
// prior year's percentage is the preparer's, checked when it is left.

#include "modules/exempt/pages/SchAPageParts.h"

class TSEdit;

class TFm990SchA2_08 final : public SchAPageParts::TSupportPage {
public:
    explicit TFm990SchA2_08(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;

    void SEdit54Exit(TSEdit* edit);
    // The facts-and-circumstances explanation of lines 17a and 17b, under
    // the indicator of the line asked from.
    void sb76Click(QObject* sender);
    // The other income of this year's column (line 10), itemized.
    void SpeedButton2Click();

    TSEdit* SEdit49 = nullptr;
    TSEdit* SEdit55 = nullptr;
    TSEdit* SEdit56 = nullptr;
};
