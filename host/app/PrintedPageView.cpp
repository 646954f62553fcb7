/*
 * Holds one process-wide page view maker; without a maker or a page, MakePrintedPageView answers
 * null.
 */
#include "host/app/PrintedPageView.h"

namespace {

TPrintedPageViewMaker& Maker()
{
    static TPrintedPageViewMaker maker;
    return maker;
}

}  // namespace

void SetPrintedPageViewMaker(TPrintedPageViewMaker make) { Maker() = std::move(make); }

TPageForm* MakePrintedPageView(TQoformInfo* page) { return Maker() && page ? Maker()(page) : nullptr; }
