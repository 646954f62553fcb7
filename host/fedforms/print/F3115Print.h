#pragma once
// Forms 3115 (change in accounting method) and 970 (LIFO election) on
// paper: a page for every form of the client's lists, each with what the
// list keeps of it, added to a return's print list by its print preparation.

#include "host/fedforms/print/FedPrintPage.h"

#include <functional>

class TQoformInfo;

// One application for a change in accounting method.
class TFmz3115 final : public TFmzPage {
public:
    explicit TFmz3115(QWidget* parent = nullptr);
    // The change described runs over so many lines of so many characters.
    static constexpr int DescriptionLines = 3;
    static constexpr int DescriptionChars = 90;
    enum TSlot : int { sDCN = 1, sYearOfChange, sSec481Adj, sDateFiled, sDescription };
    static constexpr int DescriptionSlot(int line) { return sDescription + line; }
};

// One election of the LIFO inventory method.
class TFmz970 final : public TFmzPage {
public:
    explicit TFmz970(QWidget* parent = nullptr);
    static constexpr int TextLines = 3;
    static constexpr int TextChars = 90;
    enum TSlot : int { sFirstYear = 1, sDescription, sGoods = sDescription + TextLines };
    static constexpr int DescriptionSlot(int line) { return sDescription + line; }
    static constexpr int GoodsSlot(int line) { return sGoods + line; }
};

// One page "F3115 p1", "F3115 p1 (2)" ... per line of the client's Form
// 3115 list, in the list's order; a blank form when every form prints (all)
// and the list is empty. Each page's PageParam is its line; linkForm, when
// given, answers the page a printed page leads back to.
void PrintPrepare3115s(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
// The same for the Form 970 list: "F970 p1", "F970 p1 (2)" ...
void PrintPrepare970(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});

// Fill the page sender stands for from its line of the list; raise when the
// line is no longer there.
void Print3115Print(TQoformInfo* sender);
void Print970Print(TQoformInfo* sender);
