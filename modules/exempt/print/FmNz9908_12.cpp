#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

const TVelmoClass RegisteredFmNz9908_12(u"TFmNz9908_12", [](QWidget* parent) -> QWidget* { return new TFmNz9908_12(parent); });

}  // namespace

TFmNz9908_12::TFmNz9908_12(QWidget* parent)
    : TFmNz990Page(parent, u"990 p8"_s, u"2023"_s, u"Form 990"_s, u"Page 8"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part VII"_s,
           u"Section A. Officers, Directors, Trustees, Key and Highest Compensated Employees (continued)"_s);
    // With Persons = 11, the rows read slots 1 to 132 and 241 to 251. Page 7 starts from these
    // same slot numbers, so whatever fills the slots before this page prints decides which persons
    // it shows.
    PersonsTable(l, Persons);

    // The totals stand under the amount columns of the persons: a caption in
    // the name's place, the three amounts in columns (D) to (F).
    const auto totals = [&l](const QString& line, const QString& caption, const QStringList& amounts) {
        // Both labels take l.Top() before l.Row moves the layout down, so they stand on the row's
        // line. The line letter is right-justified in the band from Left to LineNumberRight.
        l.Label(line, TPrintLayout::Left, l.Top() + 2, TPrintLayout::LineNumberRight - TPrintLayout::Left, 11, true,
                taRightJustify);
        l.Label(caption, TPrintLayout::CaptionLeft, l.Top() + 2, 300, 11);
        // Eight empty cells cover the name, the hours and the six position boxes of the persons
        // table. The appended amounts then fall in columns (D) to (F): for the subtotal, Slot(145)
        // is the ninth cell, column (D).
        QStringList row(8);
        row << amounts;
        l.Row(row);
    };
    totals(u"1b"_s, u"Subtotal"_s, {Slot(145), Slot(146), Slot(147)});
    totals(u"c"_s, u"Total from continuation sheets to Part VII, Section A"_s, {Slot(148), Slot(149), Slot(150)});
    totals(u"d"_s, u"Total (add lines 1b and 1c)"_s,
           {N(u"ceecTotComp"_s), N(u"ceecTotRelatedComp"_s), N(u"ceecTotOtherComp"_s)});

    l.Columns(1, 60);
    l.Number(u"2"_s,
             u"Total number of individuals (including but not limited to those listed above) who received more than "
             u"$100,000 of reportable compensation from the organization"_s,
             Slot(205));
    l.YesNo(u"3"_s,
            u"Did the organization list any former officer, director, trustee, key employee, or highest compensated "
            u"employee on line 1a? If \"Yes\", complete Schedule J for such individual"_s,
            N(u"ceecFormerOfficersListed"_s));
    l.YesNo(u"4"_s,
            u"For any individual listed on line 1a, is the sum of reportable compensation and other compensation from "
            u"the organization and related organizations greater than $150,000? If \"Yes\", complete Schedule J"_s,
            N(u"ceecGT150G"_s));
    l.YesNo(u"5"_s,
            u"Did any person listed on line 1a receive or accrue compensation from any unrelated organization or "
            u"individual for services rendered to the organization? If \"Yes\", complete Schedule J"_s,
            N(u"ceecPaidBothWays"_s));

    l.Skip(4);
    l.Note(u"Section B. Independent Contractors"_s);
    using TColumn = TPrintLayout::TColumn;
    l.Table(u"1"_s,
            u"Your five highest compensated independent contractors that received more than $100,000 of "
            u"compensation from the organization."_s,
            {{u"(A) Name and business address"_s, 330}, {u"(B) Description of services"_s, 150},
             {u"(C) Compensation"_s, 110, TColumn::ckAmount}});
    // Contractor j reads three consecutive slots from 207 + 3j: j = 0 reads 207 to 209 and j = 4
    // reads 219 to 221. That leaves 222 and 223 for the note line below.
    for (int j = 0; j < 5; ++j)
        l.Row({Slot(207 + 3 * j), Slot(208 + 3 * j), Slot(209 + 3 * j)});
    // Where the table holds more contractors than the form, the print event
    // says the complete list is attached.
    l.Fields(QString(), {Value(QString(), Slot(222), 16), Value(QString(), Slot(223), 16)});
    l.Number(u"2"_s,
             u"Total number of independent contractors (including but not limited to those listed above) who received "
             u"more than $100,000 of compensation from the organization"_s,
             Slot(206));
    BoldAll();
}
