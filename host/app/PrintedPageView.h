#pragma once
// A page of a print list that is a picture the print drew (a statement, a
// letter, a report page, on a plain sheet or over a form's page whose class
// it names) is shown in the print preview as it prints, picture and form
// together. The print library draws such pages; it hands the host the view
// that draws them when it is loaded.

#include <functional>

class TPageForm;
class TQoformInfo;

using TPrintedPageViewMaker = std::function<TPageForm*(TQoformInfo* page)>;
void SetPrintedPageViewMaker(TPrintedPageViewMaker make);
// The view of the page, made for the host to own; none when the page is not
// one the print library draws.
TPageForm* MakePrintedPageView(TQoformInfo* page);
