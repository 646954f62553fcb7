#pragma once
// Form 4626's entry page: the questions, Part I by preceding year, Parts II
// and III, Part IV with its lists of adjustments and controlled foreign
// corporations and the carryover by year, and the members of Part V. What
// the form figures is shown, never typed over, but for the tentative
// minimum tax and Part I's averages, which the preparer may type in place
// of the figure.

#include "host/fedforms/pages/FmFedFormPage.h"

TFedFormPage Form4626Page();
// Schedule A (Form 4626), from 2024 a form of its own: the controlled
// foreign corporations' adjusted net income and pro-rata shares, and their
// totals (line 31). The 4626 page opens it.
TFedFormPage Form4626ScheduleAPage();
