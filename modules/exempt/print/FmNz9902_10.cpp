/*
 * Lays out Part III of Form 990 on page 2 by driving one TPrintLayout from top to bottom: the
 * header, the part title and check box, the mission lines, two yes/no questions, the three largest
 * programs and then the totals. Values come from numbered slots and from named fields passed
 * through N. The slot numbers run without a gap from 1 to 57 across the page.
 */
#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

// Registers the page under its own class name, with a factory that builds it on the given parent;
// the object sits at namespace scope, so its constructor runs during static initialization.
const TVelmoClass RegisteredFmNz9902_10(u"TFmNz9902_10", [](QWidget* parent) -> QWidget* { return new TFmNz9902_10(parent); });

}  // namespace

TFmNz9902_10::TFmNz9902_10(QWidget* parent)
    : TFmNz990Page(parent, u"990 p2"_s, u"2023"_s, u"Form 990"_s, u"Page 2"_s)
{
    // The layout is built on this page and lives only while the constructor runs, so the order of
    // the calls below is the printed order.
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part III"_s, u"Statement of Program Service Accomplishments"_s);
    // The Schedule O check box takes slot 57, the highest number on the page.
    l.Check(QString(), u"Check if Schedule O contains a response or note to any line in this Part III"_s, Slot(57));
    l.Lines(u"1"_s, u"Briefly describe the organization's mission:"_s, {Slot(1), Slot(2), Slot(3), Slot(4)}, 64);
    l.YesNo(u"2"_s,
            u"Did the organization undertake any significant program services during the year which were not "
            u"listed on the prior Form 990 or 990-EZ? (If \"Yes\", describe them on Schedule O.)"_s,
            N(u"cepsaNewProgramServices"_s));
    l.YesNo(u"3"_s,
            u"Did the organization cease conducting, or make significant changes in how it conducts, any program "
            u"services? (If \"Yes\", describe them on Schedule O.)"_s,
            N(u"cepsaSignificantChanges"_s));
    l.Lines(u"4"_s,
            u"Program service accomplishments of the three largest program services, by expenses. Section 501(c)(3) "
            u"and 501(c)(4) organizations report the grants and allocations to others, the total expenses and the "
            u"revenue, if any, of each."_s,
            {});
    l.Columns({u"Code"_s, u"Expenses"_s, u"Including grants of"_s, u"Revenue"_s}, 96);
    // Each program: its code and amounts on one row, its description below
    // in the smaller type, twelve lines as the print event lays them out.
    const int bases[] = {5, 21, 37};
    const char16_t* lines[] = {u"4a", u"4b", u"4c"};
    for (int p = 0; p < 3; ++p) {
        const int b = bases[p];
        const std::vector<TQoElement*> row =
            l.Amounts(QString::fromUtf16(lines[p]), u"Program service"_s,
                      {Slot(b), Slot(b + 1), Slot(b + 2), Slot(b + 3)});
        row.front()->Currency = false;  // the activity code
        QStringList description;
        // For b = 5 this collects slots 9 through 20, twelve in all.
        for (int n = b + 4; n <= b + 15; ++n)
            description << Slot(n);
        l.Lines(QString(), QString(), description, 86, 9, 14);
    }
    // The empty first entry leaves the code column blank for 4d, and 4e fills only the expenses
    // column.
    l.Amounts(u"4d"_s, u"Other program services (describe on Schedule O)"_s,
              {QString(), Slot(53), Slot(54), Slot(55)});
    l.Amounts(u"4e"_s, u"Total program service expenses"_s, {QString(), Slot(56)});
    BoldAll();
}
