#pragma once
// The two- and four-year comparisons of the corporation's main figures
// ("Tax Return Summary"), printed from the compare-years history on the
// statement grid: the return year against the year before with the change,
// or the return year with the three years before it.

// Each prints the whole comparison into the current print context (Pr),
// page headings and page numbers included; nothing when no corporation
// return is open.
void Print2YearComparison();
void Print4YearComparison();
