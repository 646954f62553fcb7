#pragma once
// Form 4626, the corporate alternative minimum tax, and Form 8801, the
// credit for prior-year minimum tax: the pages that carry the lines their
// modules keep.

#include "host/fedforms/print/FedPrintPage.h"

class TQoformInfo;

// Form 4626 page 3: the tax computation (lines 8 to 11), read straight
// from the module.
class TFmz4626p3 final : public TFmzPage {
public:
    explicit TFmz4626p3(QWidget* parent = nullptr);
};

// Form 8801 Part II: the minimum tax credit and its carryforward.
class TFmz88011 final : public TFmzPage {
public:
    explicit TFmz88011(QWidget* parent = nullptr);
};

// The slots of TFmz88011: the lines the form figures from the module's.
enum : int {
    s8801Line28 = 1,  // regular tax less the tentative minimum tax, not below zero
    s8801Line30 = 2,  // the credit available less the credit allowed
};

void Print88011Print(TQoformInfo* sender);
