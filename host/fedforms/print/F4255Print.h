#pragma once
// Form 4255, the recapture of investment credit: one copy of the form per
// record the module keeps (one), added by PrintPrepare4255s.

#include <functional>

class TQoformInfo;

void Print4255Print(TQoformInfo* sender);

// The copies ("Form 4255"), when the module holds the recapture tax or
// every form prints; linkForm answers each copy's link.
void PrintPrepare4255s(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
