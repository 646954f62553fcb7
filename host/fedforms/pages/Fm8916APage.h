#pragma once
// Form 8916-A's entry page: each line's columns (a) per income statement,
// (b) temporary difference and (c) permanent difference typed, (d) per tax
// return and the totals shown as the Schedule M-3 module figures them.
// Schedule M-3 Parts II and III take the totals of cost of goods sold,
// interest income and interest expense from here.

#include "host/fedforms/pages/FmFedFormPage.h"

#include <vector>

std::vector<TFedFormPage> SchM3FedFormPages();
