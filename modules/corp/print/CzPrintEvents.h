#pragma once
// Each unit of the corporation's printed return binds its own print events
// to the module's page descriptors when the descriptors are made: the pages
// of Form 1120, of Schedule M-3 and Form 8879-C, of the side forms, the
// statements and the comparisons of years. A unit that prints nothing yet
// binds nothing, and its pages print only what their layout binds.

class TCDescriptors;

// Form 1120 pages 1 to 6 and Schedule G.
void BindForm1120PrintEvents(TCDescriptors& forms);
// Schedule M-3 Parts I to III, Form 8879-C and the attached federal forms'
// pages the return forwards to the module that owns their figures.
void BindM3PrintEvents(TCDescriptors& forms);
// Forms 1120-H, 1120-PH, 1120-W and 1120-X and Schedule O.
void BindSideFormPrintEvents(TCDescriptors& forms);
// The supplemental statements and their pages.
void BindStatementPrinters(TCDescriptors& forms);
// The two- and four-year comparisons.
void BindComparisonPrinters(TCDescriptors& forms);
