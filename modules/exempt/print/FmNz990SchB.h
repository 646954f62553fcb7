#pragma once
// The print pages of Schedule B (schedule of contributors): page 1 with the
// organization's kind and the rules, and the pages of Parts I, II and III,
// each printed as often as its rows need (six contributors, six non-cash
// gifts, four Part III gifts a page). The print events of
// TDm990SchB fill their slots.

#include "modules/exempt/print/FmNz990Pages.h"

class TFmNz990SchBPage : public TFmNz990Page {
protected:
    TFmNz990SchBPage(QWidget* parent, const QString& taxForm, const QString& pageCaption);
    // An element of the Schedule B module ("Dm990SchB." + name).
    static QString B(const QString& name);
    // The two small boxes at the top right of a continuation page.
    void TopRight(TPrintLayout& l, int first, int second);
};

// Page 1: the organization's kind and the general and special rules.
class TFmNz990SchB1 final : public TFmNz990SchBPage {
public:
    explicit TFmNz990SchB1(QWidget* parent = nullptr);
};

// Part I: contributors, six a page.
class TFmNz990SchB2 final : public TFmNz990SchBPage {
public:
    explicit TFmNz990SchB2(QWidget* parent = nullptr);
    static constexpr int Rows = 6;
};

// Part II: non-cash property, six gifts a page.
class TFmNz990SchB3 final : public TFmNz990SchBPage {
public:
    explicit TFmNz990SchB3(QWidget* parent = nullptr);
    static constexpr int Rows = 6;
};

// Part III: gifts for exclusively religious, charitable, etc., purposes of
// 501(c)(7), (8) and (10) organizations, four a page.
class TFmNz990SchB4_14 final : public TFmNz990SchBPage {
public:
    explicit TFmNz990SchB4_14(QWidget* parent = nullptr);
    static constexpr int Rows = 4;
};
