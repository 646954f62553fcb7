// The print events of Schedule B and its continuation pages, with the events
// of the page descriptors the Schedule B module answers.

#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"

using namespace Qt::StringLiterals;
using namespace PrintSlots;

namespace {

// Lines from the first slot on; those beyond the room are dropped.
void FillLines(int first, const QStringList& lines, int room)
{
    // Puts lines[i] into slot first+i, stopping at whichever runs out first. For example, seven
    // lines with room 5 fill five slots and drop the last two.
    for (int i = 0; i < room && i < lines.size(); ++i)
        Put(first + i, lines[i]);
}

// Rows whose kind is a business or person name print name and address. Any other kind prints its
// own text or N/A in the name slot.
bool IsName(const QString& kind) { return kind == BUS_NAME() || kind == PERSON_NAME(); }

// The page index a continuation page's descriptor carries.
int PageOf(const TQoformInfo* sender) { return sender ? sender->PageParam : 0; }

// Continuation pages go back to the input page as page 1 does.
TQoformInfo* LinkOfPage1(TQoformInfo*)
{
    // NForms may be null, and then so is the link. Otherwise page 1's own link event is asked when
    // it is set.
    TQoformInfo* page1 = NForms ? NForms->PrintSchB1 : nullptr;
    return page1 && page1->OnGetLinkForm ? page1->OnGetLinkForm(page1) : nullptr;
}

// Describes one kind of continuation page: its caption, which gets the page number appended, its
// form class, the print event called on the live module, and the blank form and caption used when
// there are no rows.
struct TSchBContinuation {
    const char16_t* Caption;
    const char16_t* PageClass;
    void (TDm990SchB::*Print)(TQoformInfo*);
    const char16_t* BlankForm;
    const char16_t* BlankCaption;
};

// One descriptor per page of `rows` rows; the tag, when set, counts the rows.
void AddPages(const TSchBContinuation& c, int rows, int perPage, bool tagRows)
{
    TfiList& list = TfiList::GetInstance();
    // This rounds up: 13 rows at 4 per page give (13+3)/4 = 4 pages, and 0 rows give no page at
    // all.
    const int pages = (rows + perPage - 1) / perPage;
    for (int k = 0; k < pages; ++k) {
        auto* info = new TQoformInfo(nullptr);
        info->Kind = pkForm;
        // PageParam carries the page index that PageOf reads back when the page prints, and the
        // description numbers pages from 1.
        info->PageParam = k;
        info->Description = QString::fromUtf16(c.Caption) + QString::number(k + 1);
        info->PageForm = QString::fromUtf16(c.PageClass);
        if (tagRows)
            info->Tag = rows;
        // The list may keep the page after the module is gone: ask for it
        // when the page is printed.
        info->OnPrint = [print = c.Print](TQoformInfo* sender) {
            if (Dm990SchB)
                (Dm990SchB->*print)(sender);
        };
        info->OnGetLinkForm = LinkOfPage1;
        list.AddTemp(info);
    }
    // A blank page is added only when there are no rows and every form is being printed.
    if (pages == 0 && list.PrintAllForms())
        list.AddBlankPages(NForms, {QString::fromUtf16(c.BlankForm)}, {QString::fromUtf16(c.BlankCaption)});
    list.AddTempToList();
}

// The rows that pass the test, numbered from 0 among themselves: fn gets
// the grid row and its place on the page for those of that page.
template <class Test, class Fn>
void EachRowOnPage(const TDm990SchB& b, Test test, int perPage, int page, Fn fn)
{
    // Counts only passing rows, so the place on the page comes from that count and not from the
    // grid row. For example, with perPage 3 and page 1, the fourth to sixth passing rows print at
    // places 0, 1 and 2.
    int count = 0;
    for (int row = 0; row < b.soSchBDonors->RowCount(); ++row) {
        if (!(b.*test)(row))
            continue;
        const int c = count++;
        if (c / perPage == page)
            fn(row, c % perPage);
    }
}

// Counts the grid rows that pass the test, giving the row total that AddPages divides into pages.
int CountRows(const TDm990SchB& b, bool (TDm990SchB::*test)(int) const)
{
    int rows = 0;
    for (int row = 0; row < b.soSchBDonors->RowCount(); ++row)
        rows += (b.*test)(row) ? 1 : 0;
    return rows;
}

// The first callback wires the input and page-1 descriptors to the live module. The second
// prepares the continuation pages when a Schedule B module exists.
const TSchedulePagesRegistrar RegisteredSchB({
    u"B"_s,
    [](TNDescriptors& forms) {
        forms.InputSchB->OnGetClassName = [](TQoformInfo*) { return TDm990SchB::InputSchBGetClassName(); };
        forms.InputSchB->OnGetInUse = [&forms](TQoformInfo*) {
            // Without a module, the in-use answer comes from the descriptors themselves.
            return Dm990SchB ? Dm990SchB->InputSchBGetInUse() : forms.InputSchBGetInUse();
        };
        forms.PrintSchB1->OnPrint = [](TQoformInfo* sender) {
            if (Dm990SchB)
                Dm990SchB->PrintSchB1Print(sender);
        };
    },
    [](TNDescriptors&, TfiList&, bool blankForms) {
        if (!Dm990SchB)
            return false;
        TDm990SchB& b = *Dm990SchB;
        // Pages 2 and 3 are prepared for blank forms or when any of the three rule flags is set.
        // Page 4 needs blank forms or ceBrbSpec2.
        if (blankForms || b.ceBrbGen->AsBoolean() || b.ceBrbSpec1->AsBoolean() || b.ceBrbSpec2->AsBoolean()) {
            b.PrintPrepareSchB2();
            b.PrintPrepareSchB3();
        }
        if (blankForms || b.ceBrbSpec2->AsBoolean())
            b.PrintPrepareSchB4();
        return false;  // no statement pages
    },
});

}  // namespace

void TDm990SchB::PrintSchB1Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    const QString status = DmNClc ? DmNClc->ExemptStatus() : QString();
    PutFlag(1, status.contains(u"501(c)"));
    PutFlag(2, status == u"4947(a)(1)");
    PutFlag(3, status == u"527");
    // The section number is read from the two characters after 501(c)(. For 501(c)(3) these are 3)
    // and the slot gets 3, while 501(c)(10) gives 10.
    if (status.left(7) == u"501(c)(") {
        const QString number = status.mid(7, 2);
        Put(4, number.contains(u')') ? number.left(1) : number);
    }
    // The amount for the special rule in ceBrbSpec3 prints only when that rule is set.
    if (ceBrbSpec3->AsBoolean())
        Put(7, ceBrbSpec3Amt);
}

void TDm990SchB::PrintSchB2Print(TQoformInfo* Sender)
{
    Common().ClearPrintElements();
    // The page covers grid rows from first up to the next page's start or the last row. Since
    // first is a multiple of ContributorsPerPage, row % ContributorsPerPage is the row's place on
    // the page.
    const int first = PageOf(Sender) * ContributorsPerPage;
    const int last = std::min(first + ContributorsPerPage, soSchBDonors->RowCount());
    for (int row = first; row < last; ++row) {
        const int p = row % ContributorsPerPage;
        // Each contributor takes six slots from slot 2, starting at 2+6*p. Row numbers are grid
        // rows counted from 1.
        Put(2 + 6 * p, QString::number(row + 1));
        const QString kind = Cell(row, u"TypeOfName");
        if (IsName(kind)) {
            Put(3 + 6 * p, Cell(row, u"Name"));
            Put(4 + 6 * p, Cell(row, u"Addr1"));
            // State code OC marks a foreign address: the city line carries the province and
            // foreign postal code, and the country's name goes to its own slot, 39+p.
            if (Cell(row, u"State") == u"OC") {
                Put(5 + 6 * p, cpz(Cell(row, u"City"), Cell(row, u"Province"), Cell(row, u"ForZip")));
                Put(39 + p, CountryCodeToName(Cell(row, u"Country")));
            } else {
                Put(5 + 6 * p, csz(Cell(row, u"City"), Cell(row, u"State"), Cell(row, u"Zip")));
            }
        } else {
            // Only the kinds Pd. 527(j)(1) and Anonymous print as themselves, and every other kind
            // prints N/A. An anonymous row also prints N/A for its address.
            Put(3 + 6 * p, kind == u"Pd. 527(j)(1)" || kind == u"Anonymous" ? kind : u"N/A"_s);
            if (kind == u"Anonymous")
                Put(4 + 6 * p, u"N/A"_s);
        }
        Put(6 + 6 * p, Cell(row, u"Cont"));
        Put(7 + 6 * p, Cell(row, u"Type"));
    }
}

void TDm990SchB::PrintSchB3Print(TQoformInfo* Sender)
{
    Common().ClearPrintElements();
    EachRowOnPage(*this, &TDm990SchB::IsNonCash, NonCashPerPage, PageOf(Sender), [this](int row, int p) {
        // Each non-cash row takes eight slots: the grid row number, five description lines of up
        // to 33 characters, the fair market value and the date.
        const int s = 2 + 8 * p;
        Put(s, QString::number(row + 1));
        FillLines(s + 1, BreakupString(Cell(row, u"Desc1"), 33), 5);
        Put(s + 6, Cell(row, u"FMV"));
        Put(s + 7, Cell(row, u"Date"));
    });
}

void TDm990SchB::PrintSchB4Print(TQoformInfo* Sender)
{
    Common().ClearPrintElements();
    const int page = PageOf(Sender);
    // The amount for the special rule in ceBrbSpec2 prints once, on the first Part III page only.
    if (page == 0)
        Put(86, ceBrbSpec2Amt);
    EachRowOnPage(*this, &TDm990SchB::IsPartIII, PartIIIPerPage, page, [this](int row, int p) {
        // Each row takes 21 slots: the number, then four lines each for purpose, use, held and
        // transferee, and four more for the relationship.
        const int s = 2 + 21 * p;
        Put(s, QString::number(row + 1));
        FillLines(s + 1, BreakupString(Cell(row, u"Purpose1"), 22), 4);
        FillLines(s + 5, BreakupString(Cell(row, u"Use1"), 20), 4);
        FillLines(s + 9, BreakupString(Cell(row, u"Held1"), 20), 4);

        const QString name = Cell(row, u"Transferee1"), addr = Cell(row, u"TransfereeAddr");
        const QString city = Cell(row, u"TransfereeCity"), province = Cell(row, u"TransfereeProvince");
        const QString country = Cell(row, u"TransfereeCountry"), forZip = Cell(row, u"TransfereeForZip");
        const bool foreign = Cell(row, u"TransfereeState") == u"OC";
        const QString cityLine = foreign ? cpcz(city, province, country, forZip)
                                         : csz(city, Cell(row, u"TransfereeState"), Cell(row, u"TransfereeZip"));
        QStringList block;
        // The transferee block has room for four lines. A long address or a long name takes two
        // lines, leaving one each for the other field and the city line. Otherwise a foreign
        // address splits its city line from the country name, and a domestic one uses three lines.
        if (addr.size() > 30)
            block << name << BreakupString(addr, 30).mid(0, 2) << cityLine;
        else if (name.size() > 30)
            block << BreakupString(name, 30).mid(0, 2) << addr << cityLine;
        else if (foreign)
            block << name << addr << cpz(city, province, forZip) << CountryCodeToName(country);
        else
            block << name << addr << cityLine;
        FillLines(s + 13, block, 4);
        FillLines(s + 17, BreakupString(Cell(row, u"Relation1"), 30), 4);
    });
}

void TDm990SchB::PrintPrepareSchB2()
{
    // Contributors are counted from every grid row and no row count is kept in the tag, unlike
    // pages 3 and 4, which count only matching rows.
    AddPages({u"Sch B - Contributors p.", u"TFmNz990SchB2", &TDm990SchB::PrintSchB2Print, u"990 - Sch B pg2",
              u"Blank Sch B pg 2"},
             soSchBDonors->RowCount(), ContributorsPerPage, false);
}

void TDm990SchB::PrintPrepareSchB3()
{
    const int rows = CountRows(*this, &TDm990SchB::IsNonCash);
    AddPages({u"Sch B - Non-cash p.", u"TFmNz990SchB3", &TDm990SchB::PrintSchB3Print, u"990 - Sch B pg3",
              u"Blank Sch B pg 3"},
             rows, NonCashPerPage, true);
}

void TDm990SchB::PrintPrepareSchB4()
{
    const int rows = CountRows(*this, &TDm990SchB::IsPartIII);
    AddPages({u"Sch B - Part III p.", u"TFmNz990SchB4_14", &TDm990SchB::PrintSchB4Print, u"990 - Sch B p4",
              u"Blank Sch B pg 4"},
             rows, PartIIIPerPage, true);
}
