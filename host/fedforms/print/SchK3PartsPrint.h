#pragma once
// Schedule K-3's pages of Parts II and III: the partner's share of the
// schedule's tables, laid out and filled as the K-2 pages lay theirs.

#include <vector>

class QString;
class TPrintLayout;

// A page after the second: its class and its print event for a partner.
struct TSchK3PartsPage {
    const char16_t* Class;
    void (*Print)(const QString& shID);
};
// Pages 3 to 9, in print order.
const std::vector<TSchK3PartsPage>& SchK3PartsPages();

// The start of Part II on page 2, and its print event's share of the slots
// (the partner made current).
void SchK3LayPartIIStart(TPrintLayout& l);
void SchK3FillPartIIStart();
