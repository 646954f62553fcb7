#include "host/app/BackStack.h"

#include "host/runtime/forms/PageForm.h"

#include <algorithm>

void TBackStack::Init(std::function<void()> refresh)
{
    FEntries.clear();
    FPreviewing = false;
    FRefresh = std::move(refresh);
    Refresh();
}

void TBackStack::PushPage(TQoformInfo* page)
{
    if (page)
        PushPage(std::make_shared<TBackEntry>(page));
}

void TBackStack::PushPage(const IBackEntry& entry)
{
    if (!entry || !entry->Page)
        return;
    if (Top() == entry->Page) {
        // The host's own push after a module's: the module's knows the row.
        const bool specific = entry->Row >= 0 || !entry->Control.isEmpty();
        if (!specific)
            return;
        FEntries.back() = entry;
    } else {
        FEntries.push_back(entry);
    }
    Refresh();
}

TQoformInfo* TBackStack::Pop()
{
    if (FEntries.empty())
        return nullptr;
    IBackEntry entry = FEntries.back();
    FEntries.pop_back();
    if (FShow) {
        try {
            FShow(*entry);
        } catch (...) {
            // The page shown still refuses to be left: Back stays possible.
            FEntries.push_back(entry);
            throw;
        }
    }
    Refresh();
    return entry->Page;
}

TQoformInfo* TBackStack::Top() const { return FEntries.empty() ? nullptr : FEntries.back()->Page; }

void TBackStack::Clear()
{
    FEntries.clear();
    Refresh();
}

void TBackStack::Remove(const TQoformInfo* page)
{
    const auto end = std::remove_if(FEntries.begin(), FEntries.end(),
                                    [page](const IBackEntry& entry) { return entry->Page == page; });
    if (end == FEntries.end())
        return;
    FEntries.erase(end, FEntries.end());
    // Taking a page out can leave the same page twice in a row; Back would
    // then seem to do nothing once.
    FEntries.erase(std::unique(FEntries.begin(), FEntries.end(),
                               [](const IBackEntry& a, const IBackEntry& b) { return a->Page == b->Page; }),
                   FEntries.end());
    Refresh();
}

void TBackStack::Refresh() const
{
    if (FRefresh)
        FRefresh();
}
