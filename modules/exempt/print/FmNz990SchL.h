#pragma once
// The print pages of Schedule L (see FmNz990SchL.cpp).

#include "modules/exempt/print/FmNz990Pages.h"

// What the Schedule L pages share: the header band.
class TFmNz990SchLPage : public TFmNz990Page {
protected:
    TFmNz990SchLPage(QWidget* parent, const QString& taxForm, const QString& pageCaption);
    // The Yes and No boxes of an answer a row holds in one slot.
    static void YesNoBoxes(TQoElement* yes, TQoElement* no);
};

// Page 1: Part I (6 transactions and the section 4958 taxes), Part II (10
// loans and their total) and Part III (10 grants).
class TFmNz990SchL1_12 final : public TFmNz990SchLPage {
public:
    explicit TFmNz990SchL1_12(QWidget* parent = nullptr);
    // The To and From boxes of a loan share its one slot.
    bool LoanToPrintX(ICalcElement* value) const;
    bool LoanFromPrintX(ICalcElement* value) const;
};

// Page 2: Part IV (10 transactions); the statement's first page below it.
class TFmNz990SchL2_10 final : public TFmNz990SchLPage {
public:
    explicit TFmNz990SchL2_10(QWidget* parent = nullptr);
};

// The statement's later pages.
class TFmNz990SchL3 final : public TFmNz990SchLPage {
public:
    explicit TFmNz990SchL3(QWidget* parent = nullptr);
};
