/*
 * Lays out Form 8283's two pages and fills them from the Dm8283 module, with one copy of a page
 * for each page's worth of its list. PrintPrepare8283 adds Section A pages for the property rows
 * and Section B pages sized by TFmz8283p2::Pages. A page's PageParam times its rows per page gives
 * the first row it prints, and F8283_FirstRow throws when the list no longer reaches that row.
 * Print8283Print and Print8283SectionB clear the print slots, then write a page's slice to the
 * slot numbers the constructors lay out. Two statements hold what the form cannot: the original
 * return's rows and the Part II answers.
 */
#include "host/fedforms/print/F8283Print.h"

#include "host/fedforms/Dm8283.h"
#include "host/fedforms/print/CreditSuppStatements.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The registered names are the form classes PrintPrepare8283 passes to AddListPages.
const TFedPrintClass F8283_PageClass(u"TFmz8283", [](QWidget* parent) -> QWidget* { return new TFmz8283(parent); });

const TFedPrintClass F8283_Page2Class(u"TFmz8283p2", [](QWidget* parent) -> QWidget* { return new TFmz8283p2(parent); });

const QString F8283_Description = u"Form 8283"_s;
const QString F8283_SectionBDescription = u"Form 8283 Section B"_s;

// A page's first row of a list, raising when the list no longer reaches it.
qsizetype F8283_FirstRow(TQoformInfo* sender, qsizetype rows, int perPage, const QString& description)
{
    // Called without a sender, as the tests do, it prints the first page.
    const int page = sender ? sender->PageParam : 0;
    // PageParam 2 with 4 rows a page gives first row 8. A list now down to 8 rows throws rather
    // than printing an empty page.
    const qsizetype first = qsizetype(page) * perPage;
    // A page without its gifts must not go out as if the return had none.
    if (page < 0 || first >= rows)
        throw Exception(u"The gifts printed on \"%1\" are no longer in the return"_s.arg(
            sender ? sender->Description : description));
    return first;
}

// Column (a)'s lines: the name on the lines the address leaves it, at
// least one, then the street and the place.
QStringList F8283_NameAndAddress(const QString& name, const TPostalAddress& address)
{
    // Street and place line are wrapped first. The name gets the lines they leave, at least one;
    // if TextLines were 4 and the address took 4 lines, the name keeps 1 line and the address is
    // cut to the 3 left.
    const int chars = TFmz8283::DoneeChars;
    QStringList place = WrapFedText(address.Street, chars, 0) + WrapFedText(address.PlaceLine(), chars, 0);
    const int nameLines = std::max(1, TFmz8283::TextLines - int(place.size()));
    QStringList lines = WrapFedText(name, chars, nameLines);
    const int left = TFmz8283::TextLines - int(lines.size());
    // When the address is cut, its last kept line ends in "..." within DoneeChars: its first
    // DoneeChars − 3 characters, then the dots.
    if (place.size() > left) {
        place.resize(left);
        if (left > 0)
            place[left - 1] = place[left - 1].left(chars - 3) + u"..."_s;
    }
    return lines + place;
}

}  // namespace

// Section A's page: Rows gifts, each on TextLines lines, with the donee and description running
// down all of them and the date and value on the first only.
TFmz8283::TFmz8283(QWidget* parent)
    : TFmzPage(parent, u"8283 p1"_s, 2020, u"Form 8283"_s, u"Noncash Charitable Contributions"_s, u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Section A"_s, u"Donated Property of $5,000 or Less and Publicly Traded Securities"_s);
    l.Part(u"Part I"_s, u"Information on Donated Property"_s);
    l.Table(u"1"_s, u"Gifts of property listed by the return"_s,
            {{u"(a) Name and address of the\ndonee organization"_s, 210},
             {u"(c) Description and condition of\ndonated property"_s, 300},
             {u"(d) Date of the\ncontribution"_s, 90},
             {u"(h) Fair market\nvalue"_s, 110, TColumn::ckAmount}});
    const QString letters = u"ABCD"_s;
    for (int row = 0; row < Rows; ++row) {
        l.Label(letters.mid(row, 1), TPrintLayout::Left + 16, l.Top() + 2, 16);
        // TextSlot gives each line of a text column its own slot, so the print event writes a
        // wrapped text one line per slot.
        const auto text = [row](TColumnSlot column, int line) { return Slot(TextSlot(row, column, line)); };
        const int first = FirstSlot(row);
        std::vector<TQoElement*> lines =
            l.Row({text(csDonee, 0), text(csDescription, 0), Slot(first + csDate), Slot(first + csValue)},
                  {text(csDonee, 1), text(csDescription, 1)});
        for (int line = 2; line < TextLines; ++line) {
            const std::vector<TQoElement*> more = l.Row({text(csDonee, line), text(csDescription, line)});
            lines.insert(lines.end(), more.begin(), more.end());
        }
        // The lines of a text are cut where the print event wraps them.
        for (TQoElement* element : lines)
            for (int line = 0; line < TextLines; ++line) {
                if (element->CalcNm == text(csDonee, line))
                    element->MaxLength = DoneeChars;
                if (element->CalcNm == text(csDescription, line))
                    element->MaxLength = DescriptionChars;
            }
        l.Skip(4);
    }
    BoldAll();
}

TFmz8283p2::TFmz8283p2(QWidget* parent)
    : TFmzPage(parent, u"8283 p2"_s, 2020, u"Form 8283"_s, u"Noncash Charitable Contributions"_s, u"Page 2"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Section B"_s, u"Donated Property Over $5,000"_s);
    l.Note(u"(Except Publicly Traded Securities, Vehicles, Intellectual Property or Inventory Reportable in "
           u"Section A)"_s);
    l.Part(u"Part I"_s, u"Information on Donated Property"_s);
    std::vector<TField> kinds;
    for (const TFormLine& line : TDm8283::SectionBLines())
        if (line.Kind == TFormLine::flBox)
            kinds.push_back(Box(line.Line.mid(1) + u" "_s + line.Caption, u"Dm8283."_s + line.Element));
    l.Fields(u"2"_s, kinds);
    l.Table(u"3"_s, u"Donated property"_s,
            {{u"(a) Description of donated\nproperty / (b) condition"_s, 170},
             {u"(c) Appraised\nfair market value"_s, 72, TColumn::ckAmount},
             {u"(d) Date\nacquired"_s, 50},
             {u"(e) How\nacquired"_s, 64},
             {u"(f) Donor's cost or\nadjusted basis"_s, 72, TColumn::ckAmount},
             {u"(g) Bargain sales,\namount received"_s, 68, TColumn::ckAmount},
             {u"(h) Amount\nclaimed"_s, 70, TColumn::ckAmount},
             {u"(i) Date of\ncontribution"_s, 62}});
    for (int row = 0; row < Rows; ++row) {
        const int first = FirstSlot(row);
        const auto at = [first](TColumnSlot column) { return Slot(first + column); };
        // The item's letter is placed left of the row from its own slot, which Print8283SectionB
        // fills.
        l.Place(at(csLetter), TPrintLayout::Left + 12, l.Top() + 2, 22, taLeftJustify, 11);
        l.Row({at(csDescription), at(csAppraised), at(csAcquired), at(csHowAcquired), at(csBasis), at(csBargain),
               at(csClaimed), at(csDate)},
              {at(csCondition)});
        l.Skip(4);
    }
    l.Part(u"Part II"_s, u"Partial Interests and Restricted Use Property"_s);
    // Part II's fields sit at fixed offsets from PartTwoSlot.
    const auto two = [](TPartTwoSlot slot) { return Slot(PartTwoSlot + slot); };
    l.Text(u"4a"_s, u"Letter from Part I that identifies the property"_s, two(psLetter), 20);
    l.Amount(u"4b"_s, u"Total amount claimed as a deduction for the property: (1) For this tax year"_s,
             two(psThisYear));
    l.Amount(QString(), u"(2) For any prior tax years"_s, two(psPriorYears));
    l.Text(u"4c"_s, u"Name of each organization to which any such contribution was made in a prior year"_s, two(psOrg));
    l.Text(QString(), u"Address (number, street, and room or suite no.)"_s, two(psOrgAddress));
    l.Text(QString(), u"City or town, state, and ZIP code"_s, two(psOrgCity));
    l.Text(u"4d"_s, u"Place where the tangible property is located or kept"_s, two(psLocation));
    l.Text(u"4e"_s, u"Person, other than the donee, having actual possession of the property"_s, two(psPossessor));
    l.YesNo(u"5a"_s, u"Restriction on the donee's right to use or dispose of the donated property?"_s,
            two(psRestricted));
    l.YesNo(u"5b"_s, u"Right to the income from or possession of the donated property given to anyone?"_s,
            two(psRightsGiven));
    l.YesNo(u"5c"_s, u"Restriction limiting the donated property for a particular use?"_s, two(psUseLimited));
    l.Part(u"Part III"_s, u"Taxpayer (Donor) Statement"_s);
    l.Table(QString(), u"Each item included in Part I above that the appraisal identifies as having a value of $500 "
                       u"or less"_s,
            {{u"Letter"_s, 40}, {u"Property item description"_s, 200}, {u"Letter"_s, 40},
             {u"Property item description"_s, 200}});
    // Each row holds two Part III entries of two slots each, letter then description. k = 0 fills
    // slots +0 to +3 (entries 0 and 1) and k = 2 fills +4 to +7 (entries 2 and 3), matching
    // PartThreeSlot + 2 × k in Print8283SectionB.
    for (int k = 0; k < PartThreeRows; k += 2)
        l.Row({Slot(PartThreeSlot + 2 * k), Slot(PartThreeSlot + 2 * k + 1), Slot(PartThreeSlot + 2 * k + 2),
               Slot(PartThreeSlot + 2 * k + 3)});
    l.Part(u"Part IV"_s, u"Declaration of Appraiser"_s);
    // Parts IV and V read Dm8283 elements by name, so the print events leave them alone.
    const auto line = [](const char16_t* element) { return u"Dm8283.ce8283B"_s + QString::fromUtf16(element); };
    l.Fields(QString(), {Value(u"Appraiser name"_s, line(u"AppraiserName"), 30),
                         Value(u"Title"_s, line(u"AppraiserTitle"), 20)});
    l.Fields(QString(), {Value(u"Business address"_s, line(u"AppraiserAddress"), 30),
                         Value(u"Identifying number"_s, line(u"AppraiserId"), 15)});
    l.Fields(QString(), {Value(u"City or town"_s, line(u"AppraiserCity"), 20), Value(u"State"_s, line(u"AppraiserState"), 3),
                         Value(u"ZIP code"_s, line(u"AppraiserZip"), 10), Value(u"Country"_s, line(u"AppraiserCountry"), 12),
                         Value(u"Date"_s, line(u"AppraiserDate"), 10)});
    l.Part(u"Part V"_s, u"Donee Acknowledgment"_s);
    l.Text(QString(), u"Date the organization received the donated property"_s, line(u"DoneeReceived"), 12);
    l.YesNo(QString(), u"Does the organization intend to use the property for an unrelated use?"_s,
            line(u"DoneeUnrelated"));
    l.Fields(QString(), {Value(u"Name of charitable organization (donee)"_s, line(u"DoneeName"), 30),
                         Value(u"Employer identification number"_s, line(u"DoneeEIN"), 10)});
    l.Fields(QString(), {Value(u"Address"_s, line(u"DoneeAddress"), 30), Value(u"City or town"_s, line(u"DoneeCity"), 20),
                         Value(u"State"_s, line(u"DoneeState"), 3), Value(u"ZIP code"_s, line(u"DoneeZip"), 10),
                         Value(u"Country"_s, line(u"DoneeCountry"), 12)});
    BoldAll();
}

// Without `all`, the form goes out only when the module exists and Needs8283 is true.
void PrintPrepare8283(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (!all && !(Dm8283 && Dm8283->Needs8283()))
        return;
    // With no module, the blank form of every form gets zero gifts, a list of nothing.
    const qsizetype gifts = Dm8283 ? Dm8283->PropertyRows().size() : 0;
    // The blank form of every form's print lists nothing.
    AddListPages(int(gifts), TFmz8283::Rows, F8283_Description, u"Noncash Charitable Contributions"_s, u"TFmz8283"_s,
                 &Print8283Print, linkForm);
    // Section B's page goes out with its items; the blank form stays the list.
    if (const int pages = TFmz8283p2::Pages(); pages > 0)
        AddListPages(pages * TFmz8283p2::Rows, TFmz8283p2::Rows, F8283_SectionBDescription,
                     u"Noncash Charitable Contributions"_s, u"TFmz8283p2"_s, &Print8283SectionB, linkForm);
}

// Section B's page count: enough pages for the items and enough for Part III's rows, whichever is
// more. With 3 items on 4-row pages and 9 Part III rows on 8-row tables it is max(1, 2) = 2. With
// no items it is 0 whatever Part III holds.
int TFmz8283p2::Pages()
{
    const qsizetype items = Dm8283 ? Dm8283->SectionBRows().size() : 0;
    if (items == 0)
        return 0;
    const auto pages = [](qsizetype rows, int perPage) { return int((rows + perPage - 1) / perPage); };
    return std::max(pages(items, Rows), pages(Dm8283->PartThreeRows().size(), PartThreeRows));
}

void Print8283SectionB(TQoformInfo* sender)
{
    ClearFedPrintSlots();
    const QList<int> rows = Dm8283 ? Dm8283->SectionBRows() : QList<int>();
    // The limit is the pages' row capacity, not the item count, so a page holding only Part III
    // rows past the items still passes F8283_FirstRow.
    const qsizetype first = F8283_FirstRow(sender, qsizetype(TFmz8283p2::Pages()) * TFmz8283p2::Rows,
                                           TFmz8283p2::Rows, F8283_SectionBDescription);
    TCalcSchedule& table = *Dm8283->so8283B;
    for (int k = 0; k < TFmz8283p2::Rows && first + k < rows.size(); ++k) {
        const int row = rows[first + k];
        const int slot = TFmz8283p2::FirstSlot(k);
        const auto cell = [&](const char16_t* column) { return table.GetSchItem(row, QStringView(column)); };
        // The letter counts items across pages: the second page's first item gets the letter of
        // index Rows.
        PutSlot(slot + TFmz8283p2::csLetter, TDm8283::PropertyLetter(int(first) + k));
        for (const auto& [column, name] :
             {std::pair{TFmz8283p2::csDescription, u"Description"}, std::pair{TFmz8283p2::csCondition, u"Condition"},
              std::pair{TFmz8283p2::csAcquired, u"Acquired"}, std::pair{TFmz8283p2::csHowAcquired, u"HowAcquired"},
              std::pair{TFmz8283p2::csDate, u"Date"}})
            PutSlot(slot + column, cell(name)->Text().trimmed());
        // Money columns go through PutAmount; the others print as trimmed text.
        for (const auto& [column, name] :
             {std::pair{TFmz8283p2::csAppraised, u"Appraised"}, std::pair{TFmz8283p2::csBasis, u"Basis"},
              std::pair{TFmz8283p2::csBargain, u"Bargain"}, std::pair{TFmz8283p2::csClaimed, u"Claimed"}})
            PutAmount(slot + column, cell(name));
    }
    // A page past the items lists the rest of Part III.
    const QList<int> partThree = Dm8283->PartThreeRows();
    // first / Rows is the page's index; times PartThreeRows, it is the page's first Part III row.
    // The second page starts at PartThreeRows.
    const qsizetype firstOfPartThree = first / TFmz8283p2::Rows * TFmz8283p2::PartThreeRows;
    for (int k = 0; k < TFmz8283p2::PartThreeRows && firstOfPartThree + k < partThree.size(); ++k) {
        const int row = partThree[firstOfPartThree + k];
        const int slot = TFmz8283p2::PartThreeSlot + 2 * k;
        // The letter is upper-cased, so an entered "a" prints as "A".
        PutSlot(slot, Dm8283->so8283P3->GetSchItem(row, u"Letter")->Text().trimmed().toUpper());
        PutSlot(slot + 1, Dm8283->so8283P3->GetSchItem(row, u"Description")->Text().trimmed());
    }
    // Part II is the form's for one item; for more the statement holds each.
    const QList<int> partTwo = Dm8283->PartTwoItems();
    const int two = TFmz8283p2::PartTwoSlot;
    if (partTwo.size() > 1) {
        PutSlot(two + TFmz8283p2::psLetter, u"See statement"_s);
        return;
    }
    if (partTwo.isEmpty())
        return;
    // PartTwoItems holds indexes into SectionBRows, like the letter's index. Every Section B page
    // repeats the one item's Part II.
    const int row = rows[partTwo.first()];
    const auto cell = [&](const char16_t* column) { return table.GetSchItem(row, QStringView(column)); };
    const auto text = [&](const char16_t* column) { return cell(column)->Text().trimmed(); };
    PutSlot(two + TFmz8283p2::psLetter, TDm8283::PropertyLetter(partTwo.first()));
    PutAmount(two + TFmz8283p2::psThisYear, cell(u"ThisYear"));
    PutAmount(two + TFmz8283p2::psPriorYears, cell(u"PriorYears"));
    PutSlot(two + TFmz8283p2::psOrg, text(u"PriorOrg"));
    const TPostalAddress address = Dm8283->PriorOrgAddress(row);
    PutSlot(two + TFmz8283p2::psOrgAddress, address.Street);
    PutSlot(two + TFmz8283p2::psOrgCity, address.PlaceLine());
    PutSlot(two + TFmz8283p2::psLocation, text(u"Location"));
    PutSlot(two + TFmz8283p2::psPossessor, text(u"Possessor"));
    // A question left blank stays unanswered; only an entered answer marks yes or no.
    for (const auto& [slot, name] : {std::pair{TFmz8283p2::psRestricted, u"Restricted"},
                                     std::pair{TFmz8283p2::psRightsGiven, u"RightsGiven"},
                                     std::pair{TFmz8283p2::psUseLimited, u"UseLimited"}})
        if (!text(name).isEmpty())
            PutBool(two + slot, cell(name)->AsBoolean());
}

// Section A's print event: each gift's donee name and address and its description are wrapped into
// TextLines slot lines, with the date and value on the first line.
void Print8283Print(TQoformInfo* sender)
{
    ClearFedPrintSlots();
    const QList<int> rows = Dm8283 ? Dm8283->PropertyRows() : QList<int>();
    // The row count passed is the gift list's own, so a Section A page past the last gift throws.
    const qsizetype first = F8283_FirstRow(sender, rows.size(), TFmz8283::Rows, F8283_Description);
    TCalcSchedule& table = *Dm8283->so8283;
    for (int k = 0; k < TFmz8283::Rows && first + k < rows.size(); ++k) {
        const int row = rows[first + k];
        const int slot = TFmz8283::FirstSlot(k);
        // Lines past TextLines are dropped, and slots past a text's last line stay cleared.
        const auto put = [k](TFmz8283::TColumnSlot column, const QStringList& lines) {
            for (int line = 0; line < TFmz8283::TextLines && line < lines.size(); ++line)
                PutSlot(TFmz8283::TextSlot(k, column, line), lines[line]);
        };
        put(TFmz8283::csDonee, F8283_NameAndAddress(table.GetSchItem(row, u"Donee")->Text(),
                                                     Dm8283->SectionADoneeAddress(row)));
        put(TFmz8283::csDescription, WrapFedText(table.GetSchItem(row, u"Description")->Text(),
                                                 TFmz8283::DescriptionChars, TFmz8283::TextLines));
        PutSlot(slot + TFmz8283::csDate, table.GetSchItem(row, u"Date")->Text().trimmed());
        PutAmount(slot + TFmz8283::csValue, table.GetSchItem(row, u"Amount"));
    }
}

// ------------------------------------------------------------ statements

bool TPrint8283OrigRpt::Needed() { return Dm8283 && !Dm8283->OriginalReturnRows().isEmpty(); }

// The heading of the statement of the returns where the gifts were first reported.
QString TPrint8283OrigRpt::Title() const
{
    return u"Form 8283 - Tax Return Where the Noncash Charitable Contribution Was Originally Reported"_s;
}

// Two lines for each original-return row: its name and its identifying number, both trimmed.
std::vector<TFedFigureLine> TPrint8283OrigRpt::FigureLines() const
{
    std::vector<TFedFigureLine> lines;
    if (!Dm8283)
        return lines;
    TCalcSchedule& table = *Dm8283->so8283Orig;
    for (int row : Dm8283->OriginalReturnRows()) {
        lines.push_back({u"  Name"_s, table.GetSchItem(row, u"Name")->Text().trimmed(), false});
        lines.push_back({u"  Identifying number"_s, table.GetSchItem(row, u"Id")->Text().trimmed(), false});
    }
    return lines;
}

// The form's Part II holds one item without its terms. The statement is needed for more than one
// item, or for one whose Terms cell is not blank.
bool TPrint8283::Needed()
{
    if (!Dm8283)
        return false;
    const QList<int> items = Dm8283->PartTwoItems();
    if (items.size() > 1)
        return true;
    const QList<int> rows = Dm8283->SectionBRows();
    return items.size() == 1 && !Dm8283->so8283B->GetSchItem(rows[items.first()], u"Terms")->Text().trimmed().isEmpty();
}

// The heading of the statement of Section B's Part II answers.
QString TPrint8283::Title() const
{
    return u"Form 8283, Section B, Part II - Partial Interests and Restricted Use Property"_s;
}

// For each Part II item, a heading with its letter, then every answer split into lines by
// TPrintFedExplanation::TextLines.
std::vector<TFedFigureLine> TPrint8283::FigureLines() const
{
    std::vector<TFedFigureLine> lines;
    for (int item : Dm8283 ? Dm8283->PartTwoItems() : QList<int>()) {
        lines.push_back({u"Property "_s + TDm8283::PropertyLetter(item), QString()});
        for (const QString& answer : Dm8283->PartTwoAnswers(item))
            for (const QString& line : TPrintFedExplanation::TextLines(answer))
                lines.push_back({line, QString(), false});
    }
    return lines;
}
