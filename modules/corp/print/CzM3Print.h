#pragma once
// Schedule M-3's three printed parts and the corporation's e-file signature
// authorization (Form 8879-C, return years before 2022): the page classes,
// laid out element for field so that the IRS's revision of December 2019
// takes the same elements through its map, and the print events that fill
// the print slots the pages read.

#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPage.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class ICalcElement;
class TQoformInfo;

// Part I: the financial statements the reconciliation starts from, the
// net income of the includible corporations and the entities' assets and
// liabilities.
class TFmCzM3p1_08 final : public TPrintPageForm {
public:
    explicit TFmCzM3p1_08(QWidget* parent = nullptr);
    // The five boxes of the accounting standard (line 4b), each an X when
    // slot 22 reads its standard.
    static bool QoElement35PrintX(ICalcElement* value);
    static bool QoElement36PrintX(ICalcElement* value);
    static bool QoElement37PrintX(ICalcElement* value);
    static bool QoElement38PrintX(ICalcElement* value);
    static bool QoElement39PrintX(ICalcElement* value);
};

// Part II: the income and loss items, four amount columns a line.
class TFmCzM3p2_10 final : public TPrintPageForm {
public:
    explicit TFmCzM3p2_10(QWidget* parent = nullptr);
};

// Part III: the expense and deduction items, four amount columns a line.
class TFmCzM3p3_18 final : public TPrintPageForm {
public:
    explicit TFmCzM3p3_18(QWidget* parent = nullptr);
};

// The top of Parts II and III as the form has it: the corporation's name
// and EIN, the group's boxes, the part's band with its note, and the four
// amount columns under their headings.
void CzM3PartHeading(TPrintLayout& l, const QString& part, const QString& note, const QStringList& columns);

// Form 8879-C of the return years before 2022.
class TFmCz8879C final : public TPrintPageForm {
public:
    explicit TFmCz8879C(QWidget* parent = nullptr);
};

// A line of Part II: the schedule column it prints (with a second column
// added to it where the form's line takes two), the form's line and
// caption, the form's columns it prints ("abcd", "bcd" ...) and the slot of
// the first of them; the others follow.
struct TCzM3Part2Line {
    const char16_t* Column;
    const char16_t* Added;
    const char16_t* Line;
    const char16_t* Caption;
    const char16_t* Columns;
    int FirstSlot;
    // The line's columns (a) and (d) print as deductions, negated.
    bool Deducted = false;
};

// The print events of these pages.
struct TCzM3Print {
    // Part I: the answers of line 1 decide how much of the page prints.
    static void PrintM3Part1Print(TQoformInfo* sender);
    // Part II: each line's columns in the slots the page reads.
    static void PrintM3Part2Print(TQoformInfo* sender);
    // Part III: line k of column (a) in slot k, (b) in 40 + k, (c) in
    // 80 + k, (d) in 120 + k, with the last three lines in the slots the
    // page gives them.
    static void PrintM3Part3Print(TQoformInfo* sender);
    // The page class of Form 8879-C by return year.
    static QString Print8879GetClassName(TQoformInfo* sender = nullptr);
    // The officer's and the ERO's entries on Form 8879-C.
    static void Print8879DlgPrint(TQoformInfo* sender);

    // Part II's lines in the order of the form's lines.
    static const std::vector<TCzM3Part2Line>& Part2Lines();
    // The slot of Part III's line at position k (1 to 39) in column 0 to 3;
    // 0 for a cell the form leaves shaded or reserved.
    static int Part3Slot(int position, int column);
    // Part III's line names in the order of the form's lines.
    static const std::array<const char16_t*, 39>& Part3Lines();
};
