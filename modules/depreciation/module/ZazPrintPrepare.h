#pragma once
// The depreciation module's print preparations: a report routine draws all
// its pages into page images (138 columns by 63 lines), and every image
// becomes a temporary print-list page with a caption and a hint; and the
// events of the module's page descriptors that printing and the report page
// rely on.

#include <QString>

#include <functional>

class TQoformInfo;

// A report routine that prints every page with the print routines.
using TPrintSuppSchs = std::function<void()>;

// Renders one group report and hands its pages to the form list as
// temporary pages, captioned by the group and book each page names.
// Answers the number of pages. A report that captions its pages otherwise
// gives its own hint of a page's description. Each page's tag is `tag`: a
// custom report's index, by which its type is found while it prints.
using TPageHint = std::function<QString(const QString& description)>;
int PrintPrepareSchPages(const TPrintSuppSchs& PrintRoutine, const TPageHint& hintOf = {}, int tag = 0);
int PrintPrepareGroupSchs();
int PrintPrepareGroupProj();
int PrintPrepareGroupSum();
int PrintPrepareGroupProjSum();
int PrintPrepareGroupAdditions();
int PrintPrepareGroupDeletions();
int PrintPrepareGroupExpenses();
// Renders a report routine and hands each page to the form list as a
// temporary page described by caption and the page number from 1.
int PrintPrepareNumberedPages(const TPrintSuppSchs& PrintRoutine, const QString& caption);
int PrintPrepareSec199UBIA();
// The Florida tangible property listing, one print-list page per page.
int PrintPrepareFLTangibleSupport();
// The Georgia listings: one statement per chosen book (tax, internal, state,
// other) and Georgia location.
int PrintPrepareGATangibleSupport();
// Whether the host's program set holds the Florida / Georgia tangible
// property program, so that the report page offers that listing.
bool FLTangibleListingAvailable();
bool GATangibleListingAvailable();

// The caption hint of a group report page from its caption (report, group,
// book digits and page number, tab separated).
QString GroupReportPageHint(const QString& description);
// The two hints it chooses between: the report, group, book and page; or,
// for a report whose pages name no group, the report, the names of all the
// page's books and the page.
QString GroupBookPageHint(const QString& description);
QString AllBooksPageHint(const QString& description);

// The descriptors' events: entering an input page asks the report page to
// rebuild its lists; the report page links to the first page to preview;
// the Form 4562 and 4797 pages hand their print to the federal forms.
void InputScreenEnter(TQoformInfo* sender);
TQoformInfo* InputReportsGetLinkForm(TQoformInfo* sender);
// Hooks the events above onto the module's page descriptors (once).
void SetupZazPrintEvents();

class IZazPrintFrame;

class QPrinter;
class TPrintList;
// The host's print preview window over the print list, where no side list
// previews it; tests replace it.
extern std::function<void(QPrinter*, TPrintList&)> ShowZazPreviewWindow;
