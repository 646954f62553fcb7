#pragma once
// The back button's memory: every page turn pushes the page being left; Back
// pops it. A refresh callback (the side list's SyncList) runs after changes.

#include <functional>
#include <vector>

class TQoformInfo;

class TBackStack {
public:
    void Init(std::function<void()> refresh);
    void PushPage(TQoformInfo* page);
    // The last page pushed, none when empty.
    TQoformInfo* Pop();
    int Count() const { return int(FPages.size()); }
    void Clear();
    // Forgets a page that goes away (a module unloads, a page leaves the list).
    void Remove(const TQoformInfo* page);

private:
    std::vector<TQoformInfo*> FPages;
    std::function<void()> FRefresh;
};
