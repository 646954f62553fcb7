#include "host/app/BackStack.h"

#include <algorithm>

void TBackStack::Init(std::function<void()> refresh)
{
    FPages.clear();
    FPreviewing = false;
    FRefresh = std::move(refresh);
    Refresh();
}

void TBackStack::PushPage(TQoformInfo* page)
{
    if (!page || Top() == page)
        return;
    FPages.push_back(page);
    Refresh();
}

TQoformInfo* TBackStack::Pop()
{
    if (FPages.empty())
        return nullptr;
    TQoformInfo* page = FPages.back();
    FPages.pop_back();
    if (FShow) {
        try {
            FShow(page);
        } catch (...) {
            // The page shown still refuses to be left: Back stays possible.
            FPages.push_back(page);
            throw;
        }
    }
    Refresh();
    return page;
}

void TBackStack::Clear()
{
    FPages.clear();
    Refresh();
}

void TBackStack::Remove(const TQoformInfo* page)
{
    const auto end = std::remove(FPages.begin(), FPages.end(), page);
    if (end == FPages.end())
        return;
    FPages.erase(end, FPages.end());
    // Taking a page out can leave the same page twice in a row; Back would
    // then seem to do nothing once.
    FPages.erase(std::unique(FPages.begin(), FPages.end()), FPages.end());
    Refresh();
}

void TBackStack::Refresh() const
{
    if (FRefresh)
        FRefresh();
}
