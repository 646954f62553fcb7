#pragma once
// Form 3800 from return year 2023: the breakdown of Part III's line 1zz,
// "Other credits". The credit of Form 5884-A has no line of its own on
// Part III any more and goes to line 1zz with the other credits entered;
// the breakdown names each, so that the figure on the form can be followed.
// (Form 8845's credit ended before 2023: the years of this page take none.)

#include <functional>

class TQoformInfo;

// "Form 3800 Breakdown" after the pages listed so far, when line 1zz holds
// the credit of Form 5884-A or line detail rows; none
// otherwise (other credits alone are the line itself). linkForm, when given, answers the page a
// printed page leads back to.
void PrintPrepare3800Breakdown(std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});

// Fills line 1zz's total; the parts the page reads from the module.
void Print3800BreakdownPrint(TQoformInfo* sender);
