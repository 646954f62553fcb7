#pragma once
// The print pages of Form 990-T and Form 990-W: page 1 in its layouts up to
// 2022 and from 2023, page 2 in its layouts up to 2020, 2021-2022 and from
// 2023, the four Schedule A pages and the 990-W worksheet. Each reads the
// print slots its print event fills (NPrint990T) and the elements of the
// 990-T data module the form shows as they stand.

#include "modules/exempt/print/FmNz990Pages.h"

class ICalcElement;
namespace T990Print {
struct TPartIIISlots;
}

// What every 990-T page shares: the form's header band and the 990-T
// module's elements.
class TFmNz990TPage : public TFmNz990Page {
public:
    // An element of the 990-T data module ("Dm990T." + name).
    static QString T(const QString& name);

protected:
    TFmNz990TPage(QWidget* parent, const QString& taxForm, const QString& taxYear, const QString& formName,
                  const QString& title, const QString& pageCaption);
    // Part III's head: its title, the credits (lines 1a to 1e) and line 2.
    static void Credits(TPrintLayout& l, const T990Print::TPartIIISlots& slots);
    // Part III's line 4 (the section 1294 box and amount, the total tax) and
    // line 5.
    static void TotalTax(TPrintLayout& l, const T990Print::TPartIIISlots& slots);
};

// Page 1: the heading, Part I (total UBTI) and Part II (tax computation);
// from 2023 also Part III's credits and taxes. The boxes of the
// organization's type, its exempt section and the refund-only forms share
// one element each, and each box's handler decides its X.
class TFmNzTPage1 : public TFmNz990TPage {
public:
    // The first type box: a corporation by the module's own answer, not by
    // comparing the text.
    bool QoElement17PrintX(ICalcElement* value) const;
    bool QoElement18PrintX(ICalcElement* value) const;
    bool QoElement19PrintX(ICalcElement* value) const;
    bool QoElement20PrintX(ICalcElement* value) const;
    bool QoElement46PrintX(ICalcElement* value) const;
    bool QoElement70PrintX(ICalcElement* value) const;
    // The exempt section boxes.
    bool QoElement23PrintX(ICalcElement* value) const;
    bool QoElement24PrintX(ICalcElement* value) const;
    bool QoElement25PrintX(ICalcElement* value) const;
    bool QoElement26PrintX(ICalcElement* value) const;
    bool QoElement27PrintX(ICalcElement* value) const;
    bool QoElement28PrintX(ICalcElement* value) const;
    bool QoElement44PrintX(ICalcElement* value) const;
    // The forms a refund-only return files.
    bool QoElement49PrintX(ICalcElement* value) const;
    bool QoElement50PrintX(ICalcElement* value) const;
    bool QoElement69PrintX(ICalcElement* value) const;

protected:
    TFmNzTPage1(QWidget* parent, const QString& taxYear, bool from2023);
};

class TFmNzTPage1_20 final : public TFmNzTPage1 {
public:
    explicit TFmNzTPage1_20(QWidget* parent = nullptr);
};

class TFmNzTPage1_23 final : public TFmNzTPage1 {
public:
    explicit TFmNzTPage1_23(QWidget* parent = nullptr);
};

// Page 2: tax and payments, statements regarding certain activities and
// the signature block; which lines the page has depends on its layout.
class TFmNzTPage2 : public TFmNz990TPage {
public:
    enum TLayout { l2020, l2021, l2023 };
    // Gives the preparer's signature the firm's signature type.
    void PageFormCreate(QObject* sender);
    void PageCreate() override { PageFormCreate(this); }

protected:
    TFmNzTPage2(QWidget* parent, TLayout layout);
};

class TFmNzTPage2_20 final : public TFmNzTPage2 {
public:
    explicit TFmNzTPage2_20(QWidget* parent = nullptr) : TFmNzTPage2(parent, l2020) {}
};

class TFmNzTPage2_21 final : public TFmNzTPage2 {
public:
    explicit TFmNzTPage2_21(QWidget* parent = nullptr) : TFmNzTPage2(parent, l2021) {}
};

class TFmNzTPage2_23 final : public TFmNzTPage2 {
public:
    explicit TFmNzTPage2_23(QWidget* parent = nullptr) : TFmNzTPage2(parent, l2023) {}
};
