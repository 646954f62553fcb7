#pragma once
// The back button's memory: every page turn pushes the page being left; Back
// pops it. A refresh callback (the side list's SyncList) runs after changes.
//
// The application object hands the stack the way to show a popped entry
// (SetShowPage), so that Pop both takes the entry off and turns to it without
// pushing the page being left: going back twice must not ping-pong between
// two pages.

#include <functional>
#include <memory>
#include <vector>

class TQoformInfo;
struct TBackEntry;
using IBackEntry = std::shared_ptr<TBackEntry>;

class TBackStack {
public:
    // Empties the stack and sets the refresh callback (none: no refresh); a
    // module resets the stack this way when its client starts and closes.
    void Init(std::function<void()> refresh);
    // Ignores none and the page already on top (a module pushes before it asks
    // the host to turn, and the host pushes as it turns); an entry that names
    // a row or a control takes the place of a plain one of the same page.
    void PushPage(TQoformInfo* page);
    void PushPage(const IBackEntry& entry);
    // Takes the last entry pushed off and, with a show routine set, turns to
    // it; answers its page, none when empty. When the page being left refuses
    // (the show routine raises), the entry goes back on and the exception
    // passes on.
    TQoformInfo* Pop();
    TQoformInfo* Top() const;
    IBackEntry TopEntry() const { return FEntries.empty() ? nullptr : FEntries.back(); }
    int Count() const { return int(FEntries.size()); }
    int GetCount() const { return Count(); }
    void Clear();
    // Forgets a page that goes away (a module unloads, a page leaves the list).
    void Remove(const TQoformInfo* page);

    void SetShowPage(std::function<void(const TBackEntry&)> show) { FShow = std::move(show); }
    // While previewing, the side list walks the print pages.
    void SetPreviewing(bool previewing) { FPreviewing = previewing; }
    bool Previewing() const { return FPreviewing; }

private:
    void Refresh() const;

    std::vector<IBackEntry> FEntries;
    std::function<void()> FRefresh;
    std::function<void(const TBackEntry&)> FShow;
    bool FPreviewing = false;
};
