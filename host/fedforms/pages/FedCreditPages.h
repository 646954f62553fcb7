#pragma once
// The entry pages of the federal forms a corporation's Schedule J reads
// beyond those the 990-T shares: the extension, the look-back interest
// and the general business credits figured on forms of their own.

#include "host/fedforms/pages/FmFedFormPage.h"

#include <vector>

std::vector<TFedFormPage> CorpCreditFormPages();
