/*
 * Lays out the Schedule B print pages and registers each page class under its name, with a factory
 * that builds it for a parent widget. Each constructor runs a single TPrintLayout from top to
 * bottom: optional top-right boxes, the name and EIN, then parts, checks, tables and rows, ending
 * with BoldAll. Page 1 binds its rule checks straight to Dm990SchB elements through B(), while the
 * table pages bind to numbered print slots. Their slot numbers come from the row index with a
 * fixed stride per row block, which the worked examples below trace.
 */
#include "modules/exempt/print/FmNz990SchB.h"

#include "host/runtime/calc/CalcElement.h"
#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

// The string is the name the host creates the page by, so it has to stay equal to the class name
// it registers.
const TVelmoClass RegisteredFmNz990SchB1(u"TFmNz990SchB1", [](QWidget* parent) -> QWidget* { return new TFmNz990SchB1(parent); });
const TVelmoClass RegisteredFmNz990SchB2(u"TFmNz990SchB2", [](QWidget* parent) -> QWidget* { return new TFmNz990SchB2(parent); });
const TVelmoClass RegisteredFmNz990SchB3(u"TFmNz990SchB3", [](QWidget* parent) -> QWidget* { return new TFmNz990SchB3(parent); });
const TVelmoClass RegisteredFmNz990SchB4_14(u"TFmNz990SchB4_14",
                               [](QWidget* parent) -> QWidget* { return new TFmNz990SchB4_14(parent); });

using TColumn = TPrintLayout::TColumn;

}  // namespace

// Every Schedule B page is fixed to tax year 2023 and to the form title "Schedule B (Form 990)";
// only the caption for the form list and the page caption vary.
TFmNz990SchBPage::TFmNz990SchBPage(QWidget* parent, const QString& taxForm, const QString& pageCaption)
    : TFmNz990Page(parent, taxForm, u"2023"_s, u"Schedule B (Form 990)"_s, pageCaption)
{
    SetHeader(u"Schedule B (Form 990)"_s, u"Schedule of Contributors"_s, pageCaption);
}

// Only prefixes the module name; it does not check that such an element exists.
QString TFmNz990SchBPage::B(const QString& name) { return u"Dm990SchB."_s + name; }

void TFmNz990SchBPage::TopRight(TPrintLayout& l, int first, int second)
{
    // Two small boxes of the official sheet's top right; they stay as the
    // page's print event leaves them.
    const int top = l.Top();
    // Both boxes sit at the layout's current top, 32 units apart across the page. Because TopRight
    // reads Top() and then skips a row, it has to be called before NameAndEIN for the boxes to sit
    // above the name row.
    l.Place(Slot(first), TPrintLayout::Right - 60, top, 24, taRightJustify, 9);
    l.Place(Slot(second), TPrintLayout::Right - 28, top, 24, taRightJustify, 9);
    // Moves the layout down by one row so the next content starts below the two boxes instead of
    // over them.
    l.Skip(TPrintLayout::RowHeight);
}

TFmNz990SchB1::TFmNz990SchB1(QWidget* parent) : TFmNz990SchBPage(parent, u"990 - Sch B p1"_s, u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Note(u"Organization type (check one):"_s);
    // The fields appear on the line in the form's order, not in slot order: the 501(c) box reads
    // slot 1, its section number slot 4, the 4947(a)(1) box slot 2 and the 527 box slot 3.
    const std::vector<TQoElement*> kind = l.Fields(
        QString(), {Box(u"501(c)"_s, Slot(1)), Value(u"( ) (enter number)"_s, Slot(4), 2),
                    Box(u"4947(a)(1) nonexempt charitable trust not treated as a private foundation"_s, Slot(2)),
                    Box(u"527 political organization"_s, Slot(3))});
    (void)kind;
    l.Part(QString(), u"General Rule"_s);
    // These four checks read their module elements through B() directly rather than a print slot.
    l.Check(QString(), u"For an organization filing Form 990, 990-EZ, or 990-PF that received, during the year, "
                       u"contributions totaling $5,000 or more (in money or property) from any one contributor. "
                       u"Complete Parts I and II."_s,
            B(u"ceBRbGen"_s));
    l.Part(QString(), u"Special Rules"_s);
    l.Check(QString(), u"For an organization described in section 501(c)(3) filing Form 990 or 990-EZ that met the "
                       u"33 1/3% support test of the regulations under sections 509(a)(1) and 170(b)(1)(A)(vi), "
                       u"that checked Schedule A (Form 990), Part II, line 13, 16a, or 16b, and that received from "
                       u"any one contributor, during the year, total contributions of the greater of (1) $5,000; or "
                       u"(2) 2% of the amount on (i) Form 990, Part VIII, line 1h; or (ii) Form 990-EZ, line 1. "
                       u"Complete Parts I and II."_s,
            B(u"ceBrbSpec1"_s));
    l.Check(QString(), u"For an organization described in section 501(c)(7), (8), or (10) filing Form 990 or 990-EZ "
                       u"that received from any one contributor, during the year, total contributions of more than "
                       u"$1,000 exclusively for religious, charitable, scientific, literary, or educational purposes, "
                       u"or for the prevention of cruelty to children or animals. Complete Parts I (entering "
                       u"\"N/A\" in column (b) instead of the contributor name and address), II, and III."_s,
            B(u"ceBrbSpec2"_s));
    l.Check(QString(), u"For an organization described in section 501(c)(7), (8), or (10) filing Form 990 or 990-EZ "
                       u"that received from any one contributor, during the year, contributions exclusively for "
                       u"religious, charitable, etc., purposes, but no such contributions totaled more than $1,000. "
                       u"If this box is checked, enter here the total contributions that were received during the "
                       u"year for an exclusively religious, charitable, etc., purpose."_s,
            B(u"ceBrbSpec3"_s));
    // The one amount on this page comes from slot 7, the only slot it reads besides 1 to 4.
    l.Amount(QString(), u"Total contributions for an exclusively religious, charitable, etc., purpose"_s, Slot(7));
    BoldAll();
}

TFmNz990SchB2::TFmNz990SchB2(QWidget* parent) : TFmNz990SchBPage(parent, u"990 - Sch B p2"_s, u"Page 2"_s)
{
    TPrintLayout l(*this);
    // Slot 38 falls between the row blocks: six contributors use 6k + 2 up to 6k + 7, that is
    // slots 2 to 37, and the extra lines use 39 + k, slots 39 to 44.
    TopRight(l, 1, 38);
    NameAndEIN(l);
    l.Part(u"Part I"_s, u"Contributors"_s);
    l.Table(QString(), QString(),
            {{u"(a)\nNo."_s, 34, TColumn::ckNumber},
             {u"(b)\nName, address, and ZIP + 4"_s, 300},
             {u"(c)\nTotal contributions"_s, 110, TColumn::ckAmount},
             {u"(d)\nPerson"_s, 56, TColumn::ckBox},
             {u"(d)\nPayroll"_s, 56, TColumn::ckBox},
             {u"(d)\nNoncash"_s, 56, TColumn::ckBox}});
    // Worked for k = 1: the number reads slot 8, the name 9, the amount 12 and the three type
    // boxes 13; the second list puts slot 10 under the name column, and the next row puts 11 and
    // 40 there.
    for (int k = 0; k < Rows; ++k) {
        const QString type = Slot(6 * k + 7);
        const std::vector<TQoElement*> first =
            l.Row({Slot(6 * k + 2), Slot(6 * k + 3), Slot(6 * k + 6), type, type, type}, {QString(), Slot(6 * k + 4)});
        // The three boxes share the type: each marks its own.
        // Named in the capture: clang before 16 cannot capture a structured binding.
        for (auto [index, mark] : {std::pair{3, u"Person"}, std::pair{4, u"Payroll"}, std::pair{5, u"NonCash"}})
            first[index]->OnPrintX = [mark = mark](ICalcElement* value) { return value && value->Text() == mark; };
        l.Row({QString(), Slot(6 * k + 5)}, {QString(), Slot(39 + k)});
        // A fixed gap of 4 separates one contributor's block from the next.
        l.Skip(4);
    }
    BoldAll();
}

TFmNz990SchB3::TFmNz990SchB3(QWidget* parent) : TFmNz990SchBPage(parent, u"990 - Sch B p3"_s, u"Page 3"_s)
{
    TPrintLayout l(*this);
    // Slot 50 follows the rows: with s = 8k + 2 for k from 0 to 5, the last row reaches s + 7 =
    // 49.
    TopRight(l, 1, 50);
    NameAndEIN(l);
    l.Part(u"Part II"_s, u"Noncash Property"_s);
    l.Table(QString(), QString(),
            {{u"(a) No.\nfrom Part I"_s, 50, TColumn::ckNumber},
             {u"(b)\nDescription of noncash property given"_s, 320},
             {u"(c)\nFMV (or estimate)"_s, 110, TColumn::ckAmount},
             {u"(d)\nDate received"_s, 80}});
    for (int k = 0; k < Rows; ++k) {
        // Worked for k = 2: s = 18, so the number reads 18, the description 19, the value 24 and
        // the date 25, with 20 to 23 on the description's further lines.
        const int s = 8 * k + 2;
        l.Row({Slot(s), Slot(s + 1), Slot(s + 6), Slot(s + 7)}, {QString(), Slot(s + 2)});
        l.Row({QString(), Slot(s + 3)}, {QString(), Slot(s + 4)});
        l.Row({QString(), Slot(s + 5)});
        l.Skip(4);
    }
    BoldAll();
}

TFmNz990SchB4_14::TFmNz990SchB4_14(QWidget* parent) : TFmNz990SchBPage(parent, u"990 - Sch B p4"_s, u"Page 4"_s)
{
    TPrintLayout l(*this);
    // Four gifts of 21 slots each, starting at 2, end at 85 (for k = 3, s = 65 and s + 20 = 85),
    // so the amount takes 86 and the top-right box 87.
    TopRight(l, 1, 87);
    NameAndEIN(l);
    l.Part(u"Part III"_s, u"Exclusively religious, charitable, etc., contributions"_s);
    l.Note(u"To organizations described in section 501(c)(7), (8), or (10) that total more than $1,000 for the "
           u"year from any one contributor."_s);
    l.Amount(QString(), u"For organizations completing Part III, the total of exclusively religious, charitable, "
                        u"etc., contributions of $1,000 or less for the year"_s,
             Slot(86));
    for (int k = 0; k < Rows; ++k) {
        const int s = 21 * k + 2;
        // Both tables are laid out again for each gift, so each gift block carries its own column
        // headings.
        l.Table(QString(), QString(),
                {{u"(a) No.\nfrom Part I"_s, 50, TColumn::ckNumber},
                 {u"(b) Purpose of gift"_s, 170},
                 {u"(c) Use of gift"_s, 160},
                 {u"(d) Description of how gift is held"_s, 160}});
        // Each gift uses slots s to s + 12 in the first table and s + 13 to s + 20 in the transfer
        // table below it.
        l.Row({Slot(s), Slot(s + 1), Slot(s + 5), Slot(s + 9)}, {QString(), Slot(s + 2), Slot(s + 6), Slot(s + 10)});
        l.Row({QString(), Slot(s + 3), Slot(s + 7), Slot(s + 11)},
              {QString(), Slot(s + 4), Slot(s + 8), Slot(s + 12)});
        l.Table(QString(), QString(),
                {{QString(), 50},
                 {u"(e) Transfer of gift: transferee's name, address, and ZIP + 4"_s, 250},
                 {u"Relationship of transferor to transferee"_s, 240}});
        l.Row({QString(), Slot(s + 13), Slot(s + 17)}, {QString(), Slot(s + 14), Slot(s + 18)});
        l.Row({QString(), Slot(s + 15), Slot(s + 19)}, {QString(), Slot(s + 16), Slot(s + 20)});
        l.Skip(4);
    }
    BoldAll();
}
