#pragma once
// The entry pages of the federal forms the corporation's income and
// deduction lines read: Forms 1125-A and 1125-E, 7205, 8990, the
// casualties and thefts of Form 4684, and the late-return penalties of
// Form 2220.

#include "host/fedforms/pages/FmFedFormPage.h"

#include <vector>

std::vector<TFedFormPage> CorpIncomeFormPages();
