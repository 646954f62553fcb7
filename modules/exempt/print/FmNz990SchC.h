#pragma once
// The print pages of Schedule C (Form 990): Part I (page 1), Part II-A
// (page 2), Parts II-B and III with the first statement lines of Part IV
// (page 3) and the statement pages after it (page 4). The first page reads
// its section 527 list from print slots 1 to 42; the rest bind the
// schedule's elements.

#include "modules/exempt/print/FmNz990Pages.h"

class TFmNz990SchCPage : public TFmNz990Page {
public:
    // An element of the Schedule C data module ("Dm990SchC." + name).
    static QString C(const QString& name);

protected:
    TFmNz990SchCPage(QWidget* parent, const QString& taxForm, const QString& pageCaption);
    // Bold print for the name and EIN only, as the form's own entries print plain.
    void BoldHeader();
};

class TFmNz990SchC1_08 final : public TFmNz990SchCPage {
public:
    explicit TFmNz990SchC1_08(QWidget* parent = nullptr);
};

class TFmNz990SchC2_11 final : public TFmNz990SchCPage {
public:
    explicit TFmNz990SchC2_11(QWidget* parent = nullptr);
};

class TFmNz990SchC3_08 final : public TFmNz990SchCPage {
public:
    explicit TFmNz990SchC3_08(QWidget* parent = nullptr);
};

class TFmNz990SchC4_08 final : public TFmNz990SchCPage {
public:
    explicit TFmNz990SchC4_08(QWidget* parent = nullptr);
};
