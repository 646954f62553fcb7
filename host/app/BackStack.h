#pragma once
// The back button's memory: every page turn pushes the page being left; Back
// pops it. A refresh callback (the side list's SyncList) runs after changes.
//
// The application object hands the stack the way to show a popped page
// (SetShowPage), so that Pop both takes the page off and turns to it without
// pushing the page being left: going back twice must not ping-pong between
// two pages.

#include <functional>
#include <vector>

class TQoformInfo;

class TBackStack {
public:
    // Empties the stack and sets the refresh callback (none: no refresh); a
    // module resets the stack this way when its client starts and closes.
    void Init(std::function<void()> refresh);
    // Ignores none and the page already on top (a module pushes before it asks
    // the host to turn, and the host pushes as it turns).
    void PushPage(TQoformInfo* page);
    // Takes the last page pushed off and, with a show routine set, turns to
    // it; none when empty. When the page being left refuses (the show routine
    // raises), the popped page goes back on and the exception passes on.
    TQoformInfo* Pop();
    TQoformInfo* Top() const { return FPages.empty() ? nullptr : FPages.back(); }
    int Count() const { return int(FPages.size()); }
    int GetCount() const { return Count(); }
    void Clear();
    // Forgets a page that goes away (a module unloads, a page leaves the list).
    void Remove(const TQoformInfo* page);

    void SetShowPage(std::function<void(TQoformInfo*)> show) { FShow = std::move(show); }
    // While previewing, the side list walks the print pages.
    void SetPreviewing(bool previewing) { FPreviewing = previewing; }
    bool Previewing() const { return FPreviewing; }

private:
    void Refresh() const;

    std::vector<TQoformInfo*> FPages;
    std::function<void()> FRefresh;
    std::function<void(TQoformInfo*)> FShow;
    bool FPreviewing = false;
};
