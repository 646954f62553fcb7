#pragma once
// The print-list pages of the statements that print with the tax forms and
// from the diagnostics dialog: each renders its statement into page images
// and hands every page to the form list as a temporary page. Each answers
// the number of pages (0: nothing to print).

// "Form 4562 - Detail Backup pg n": the Form 4562 supporting schedules.
int PrintPrepareForm4562DetailSupport();
// "Diagnostics pg n": the diagnostics report.
int PrintPrepareDiagnostics();
// "Elections": the Section 179(f) real property election with the assets
// it covers; no page when no asset of the year calls for it.
int PrintPrepareElections();
