// Schedule K-2's pages: the first with the questions and the Part I boxes,
// the others the tables of Parts II and III, laid by the builders both K-2
// and K-3 use.
#include "host/fedforms/print/SchK2Print.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/fedforms/print/SchK2K3Layout.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintLayout.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace SchK2K3;

namespace {

// Whether a page shared by both forms prints for the partnership. SetK2PrintPartnership sets it,
// and PrintPrepareK2 calls that before adding copies. It is read only through
// SchK2P_IsPartnership, for SchK2P_Shared pages.
bool SchK2P_Partnership = true;

// Which form's page list a spec belongs to: SchK2P_Shared pages appear for both forms, the others
// for their own form only.
enum SchK2P_Form { SchK2P_Shared, SchK2P_1065, SchK2P_1120S };

QString SchK2P_FormName(bool partnership)
{
    return partnership ? u"Schedule K-2 (Form 1065)"_s : u"Schedule K-2 (Form 1120-S)"_s;
}

QString SchK2P_Title(bool partnership)
{
    return partnership ? u"Partners' Distributive Share Items - International"_s
                       : u"Shareholders' Pro Rata Share Items - International"_s;
}

// Builds a module element path under DmSchK2 from an element name.
QString SchK2P_K2(const char16_t* element) { return u"DmSchK2."_s + QString::fromUtf16(element); }

// ---- where the module's tables hold their amounts

int SchK2P_LineValue(const QString& line) { return line.toInt(); }

std::vector<TSourceRow> SchK2P_Source(TTableKind kind)
{
    std::vector<TSourceRow> source;
    TDmSchK2* k2 = DmSchK2;
    if (!k2)
        return source;
    // Turns a grid into the lineNumber callback for Collect; with no grid, every line number comes
    // back empty.
    const auto gridLines = [](const TclcK2Grid* grid) {
        return [grid](const QString& id) { return grid ? grid->GetLineNumber(id) : QString(); };
    };
    TSourceColumns other;
    switch (kind) {
    case tkGrossIncome:
    case tkDeductions:
        Collect(source, k2->soK2Income, K2LineColumns(u"CodeCountryOrNA"_s));
        other = K2LineColumns(u"CodeOrCountry"_s);
        other.FixedLine = u"20"_s;
        other.Description = u"Description"_s;
        Collect(source, k2->soK2IncomeOther, other);
        if (kind == tkGrossIncome)
            break;
        // The deductions table reads the income only for line 55.
        Collect(source, k2->soK2Deduc, K2LineColumns());
        Collect(source, k2->soK2RandESH,
                {QString(), u"SIC"_s, QString(), QString(), u"ProductLine"_s, u"Amount"_s, u"32"_s});
        other = K2LineColumns();
        other.FixedLine = u"49"_s;
        other.Description = u"Description"_s;
        Collect(source, k2->soK2DeducOther, other);
        break;
    case tkRandE:
        Collect(source, k2->soK2RandERcptsFromSchH,
                {QString(), u"SIC"_s, u"CategoryUSorSHSrc"_s, QString(), u"ProductLine"_s, u"Amount"_s, u"1"_s});
        Collect(source, k2->soK2RandESICTotals,
                {QString(), u"SIC"_s, u"USSrc"_s, QString(), u"ProductLine"_s, u"Amount"_s, u"2"_s});
        break;
    case tkAssets:
        // The grid tables take their form line from the matching calculation grid's GetLineNumber,
        // not from Part II's numbering.
        Collect(source, k2->soK2Assets, GridColumns(),
                gridLines(k2->clcAssets.get()));
        break;
    case tkFDII:
        Collect(source, k2->soK2FDII, GridColumns(),
                gridLines(k2->clcFDII.get()));
        break;
    case tkOtherTax:
        Collect(source, k2->soK2OthTax, GridColumns(),
                gridLines(k2->clcOthTax.get()));
        break;
    case tkForeignTaxes:
        CollectTaxes(source, k2->soK2Taxes, u"1"_s);
        CollectTaxes(source, k2->soK2Reduc, u"2"_s);
        break;
    }
    return source;
}

// ---- the pages

struct SchK2P_Section {
    // Kind picks the builders' columns and captions. Title is the heading laid above the table,
    // and Rows is how many slot rows the page lays for it.
    TTableKind Kind;
    QString Title;
    int Rows;
    // The lines of the table this page takes; none: all.
    std::function<bool(const QString& line)> Takes;
};

// One printed page. Class is the print class name registered below, Page is the form's page
// number, and Part and PartTitle give the part heading. Sections lists the tables in the order
// they are laid; a spec with no sections is a first page. TaxBoxes adds the paid and accrued boxes
// above the first section.
struct SchK2P_PageSpec {
    const char16_t* Class;
    SchK2P_Form Form;
    int Page;
    QString Part, PartTitle;
    std::vector<SchK2P_Section> Sections;
    bool TaxBoxes = false;
};

std::function<bool(const QString&)> SchK2P_Lines(int first, int last)
{
    return [first, last](const QString& line) {
        const int n = SchK2P_LineValue(line);
        return n >= first && n <= last;
    };
}

const QString SchK2P_PartII = u"Foreign Tax Credit Limitation"_s;
const QString SchK2P_PartIII = u"Other Information for Preparation of Form 1116 or 1118"_s;

// Built once, on first use. The corporation gets pages 2 and 7 through their SchK2P_Shared
// entries. Its page 6 has no FDII table and its page 8 no other tax information, since those
// tables are the partnership's alone.
const std::vector<SchK2P_PageSpec>& SchK2P_Pages()
{
    static const std::vector<SchK2P_PageSpec> pages = [] {
        const SchK2P_Section income1{tkGrossIncome, u"Section 1 - Gross Income"_s, 21, SchK2P_Lines(1, 12)};
        const SchK2P_Section income2{tkGrossIncome, u"Section 1 - Gross Income (continued)"_s, 21,
                                     SchK2P_Lines(13, 24)};
        const SchK2P_Section deduc1{tkDeductions, u"Section 2 - Deductions"_s, 21, SchK2P_Lines(25, 41)};
        const SchK2P_Section deduc2{tkDeductions, u"Section 2 - Deductions (continued)"_s, 21, SchK2P_Lines(42, 55)};
        const auto randE = [](int rows) {
            return SchK2P_Section{tkRandE, u"Section 1 - R&E Expenses Apportionment Factors"_s, rows, {}};
        };
        const auto assets = [](int rows) {
            return SchK2P_Section{tkAssets, u"Section 2 - Interest Expense Apportionment Factors"_s, rows, {}};
        };
        const SchK2P_Section fdii{tkFDII, u"Section 3 - FDII Deduction Apportionment Factors"_s, 4, {}};
        const SchK2P_Section taxes{tkForeignTaxes, u"Section 4 - Foreign Taxes"_s, 20,
                                   [](const QString& line) { return line == u"1"_s; }};
        const auto reduc = [](int rows) {
            return SchK2P_Section{tkForeignTaxes, u"Section 4 - Foreign Taxes (continued): reductions of taxes"_s,
                                  rows, [](const QString& line) { return line.startsWith(u'2'); }};
        };
        const SchK2P_Section othTax{tkOtherTax, u"Section 5 - Other Tax Information"_s, 4, {}};
        return std::vector<SchK2P_PageSpec>{
            {u"TFmz1065K2p1", SchK2P_1065, 1, u"Part I"_s, u"Partnership's Other Current Year International Information"_s,
             {}},
            {u"TFmzSchK2p2", SchK2P_Shared, 2, u"Part II"_s, SchK2P_PartII, {income1}},
            {u"TFmz1065K2p3", SchK2P_1065, 3, u"Part II"_s, SchK2P_PartII, {income2}},
            {u"TFmz1065K2p4", SchK2P_1065, 4, u"Part II"_s, SchK2P_PartII, {deduc1}},
            {u"TFmz1065K2p5", SchK2P_1065, 5, u"Part II"_s, SchK2P_PartII, {deduc2}},
            {u"TFmz1065K2p6", SchK2P_1065, 6, u"Part III"_s, SchK2P_PartIII, {randE(5), assets(7), fdii}},
            {u"TFmzSchK2p7", SchK2P_Shared, 7, u"Part III"_s, SchK2P_PartIII, {taxes}, true},
            {u"TFmz1065K2p8", SchK2P_1065, 8, u"Part III"_s, SchK2P_PartIII, {reduc(11), othTax}},
            {u"TFmz1120SK2p1", SchK2P_1120S, 1, u"Part I"_s,
             u"Corporation's Other Current Year International Information"_s, {}},
            {u"TFmz1120SK2p3", SchK2P_1120S, 3, u"Part II"_s, SchK2P_PartII, {income2}},
            {u"TFmz1120SK2p4", SchK2P_1120S, 4, u"Part II"_s, SchK2P_PartII, {deduc1}},
            {u"TFmz1120SK2p5", SchK2P_1120S, 5, u"Part II"_s, SchK2P_PartII, {deduc2}},
            {u"TFmz1120SK2p6", SchK2P_1120S, 6, u"Part III"_s, SchK2P_PartIII, {randE(8), assets(10)}},
            {u"TFmz1120SK2p8", SchK2P_1120S, 8, u"Part III"_s, SchK2P_PartIII, {reduc(20)}},
        };
    }();
    return pages;
}

// Finds a spec by class name by walking the list, and gives nullptr when none matches. The callers
// here pass only names registered below or taken from the list, so each finds its spec.
const SchK2P_PageSpec* SchK2P_Spec(const QString& className)
{
    for (const SchK2P_PageSpec& spec : SchK2P_Pages())
        if (className == QStringView(spec.Class))
            return &spec;
    return nullptr;
}

// Shared pages follow the current SchK2P_Partnership; the other pages are fixed by their form.
bool SchK2P_IsPartnership(SchK2P_Form form)
{
    return form == SchK2P_Shared ? SchK2P_Partnership : form == SchK2P_1065;
}

// For example, page 3 of the 1065 gives "1065 K-2 p3".
QString SchK2P_TaxForm(const SchK2P_PageSpec& spec, bool partnership)
{
    return (partnership ? u"1065 K-2 p"_s : u"1120S K-2 p"_s) + QString::number(spec.Page);
}

// The section's slots: the sections of a page follow each other from slot 1.
std::vector<TTableSlots> SchK2P_Slots(const SchK2P_PageSpec& spec)
{
    // On the partnership's page 6, the R&E table gets slots 1 to 60 (5 rows of 12). The assets
    // table starts at 61, and FDII at 61 + 7 * 12 = 145. The constructor and the print event both
    // call this, so the laid slots and the filled slots agree.
    std::vector<TTableSlots> slots;
    int first = 1;
    for (const SchK2P_Section& section : spec.Sections) {
        slots.push_back({section.Kind, first, section.Rows});
        first += section.Rows * SlotsPerRow;
    }
    return slots;
}

std::vector<TTableRow> SchK2P_SectionRows(const SchK2P_Section& section)
{
    std::vector<TTableRow> rows = MakeRows(section.Kind, SchK2P_Source(section.Kind));
    if (section.Takes)
        std::erase_if(rows, [&section](const TTableRow& row) { return !section.Takes(row.Line); });
    return rows;
}

// ---- page 1

// The parts of the form and whether the module can tell they apply.
enum : int { SchK2P_PartsSlot = 1 };

const std::vector<std::pair<QString, const char16_t*>>& SchK2P_PartOneBoxes(bool partnership)
{
    static const std::vector<std::pair<QString, const char16_t*>> p = {
        {u"1. Gain on personal property sale"_s, u"ceK2PersPropSale"},
        {u"2. Foreign oil and gas taxes"_s, u"ceK2FrgnGasTax"},
        {u"3. Splitter arrangements"_s, u"ceK2Splitter"},
        {u"4. Foreign tax translation"_s, u"ceK2FrgnTaxTrans"},
        {u"5. High-taxed income"_s, u"ceK2HighTaxed"},
        {u"6. Section 267A disallowed deduction"_s, u"ceK2Sec267A"},
        {u"8. Form 5471 information"_s, u"ceK2Form5471"},
        {u"9. Other forms"_s, u"ceK2OtherForms"},
        {u"10. Partner loan transactions"_s, u"ceK2SHLoans"},
        {u"13. Other international items (attach description and statement)"_s, u"ceK2OtherInternational"},
    };
    static const std::vector<std::pair<QString, const char16_t*>> s = {
        {u"1. Gain on personal property sale"_s, u"ceK2PersPropSale"},
        {u"2. Foreign oil and gas taxes"_s, u"ceK2FrgnGasTax"},
        {u"3. Splitter arrangements"_s, u"ceK2Splitter"},
        {u"4. Foreign tax translation"_s, u"ceK2FrgnTaxTrans"},
        {u"5. High-taxed income"_s, u"ceK2HighTaxed"},
        {u"6. Section 267A disallowed deduction"_s, u"ceK2Sec267A"},
        {u"7. Form 8858 information"_s, u"ceK2Form8858"},
        {u"8. Form 5471 information"_s, u"ceK2Form5471"},
        {u"9. Other forms"_s, u"ceK2OtherForms"},
        {u"10. Shareholder loan transactions"_s, u"ceK2SHLoans"},
        {u"13. Other international items (attach description and statement)"_s, u"ceK2OtherInternational"},
    };
    return partnership ? p : s;
}

// The number of parts on each form's first-page checklist. SchK2P_Roman's table goes up to XII, so
// every part number here has its numeral.
int SchK2P_PartCount(bool partnership) { return partnership ? 12 : 7; }

QString SchK2P_Roman(int n)
{
    static const QStringList roman = {u"I"_s, u"II"_s,  u"III"_s, u"IV"_s, u"V"_s,   u"VI"_s,
                                      u"VII"_s, u"VIII"_s, u"IX"_s, u"X"_s, u"XI"_s, u"XII"_s};
    // QStringList::value gives an empty string for any n outside 1 to 12.
    return roman.value(n - 1);
}

// A Schedule K-2 page, laid once in its constructor from its spec. It lays the first page when the
// spec has no sections, and its tables otherwise.
class TFmzSchK2Page final : public TFmzPage {
public:
    TFmzSchK2Page(QWidget* parent, const SchK2P_PageSpec& spec, bool partnership)
        : TFmzPage(parent, SchK2P_TaxForm(spec, partnership), 2024, SchK2P_FormName(partnership),
                   SchK2P_Title(partnership), u"Page "_s + QString::number(spec.Page))
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        if (spec.Sections.empty())
            LayFirstPage(l, partnership);
        else
            LayTables(l, spec, partnership);
        BoldAll();
    }

private:
    void LayFirstPage(TPrintLayout& l, bool partnership)
    {
        if (partnership) {
            l.YesNo(u"A"_s, u"Is the partnership a withholding foreign partnership?"_s, SchK2P_K2(u"ceK2FrgnWHPship"),
                    bpXFalse);
            l.YesNo(u"B"_s,
                    u"Is the partnership (including the home office or any branch) a qualified derivatives dealer?"_s,
                    SchK2P_K2(u"ceK2DerivDealer"), bpXFalse);
        }
        l.Note(u"Check to indicate the parts of Schedule K-2 that apply."_s);
        for (int part = 1; part <= SchK2P_PartCount(partnership); ++part)
            l.YesNo(QString::number(part),
                    u"Does Part "_s + SchK2P_Roman(part) + u" apply? If \"Yes,\" complete and attach Part "_s +
                        SchK2P_Roman(part),
                    Slot(SchK2P_PartsSlot + part - 1), bpXFalse);
        l.Part(u"Part I"_s, partnership ? u"Partnership's Other Current Year International Information"_s
                                        : u"Corporation's Other Current Year International Information"_s);
        l.Note(u"Check box(es) for additional specified attachments."_s);
        for (const auto& [caption, element] : SchK2P_PartOneBoxes(partnership))
            l.Check(QString(), caption, SchK2P_K2(element));
    }

    void LayTables(TPrintLayout& l, const SchK2P_PageSpec& spec, bool partnership)
    {
        l.Part(spec.Part, spec.PartTitle);
        const std::vector<TTableSlots> slots = SchK2P_Slots(spec);
        for (size_t i = 0; i < spec.Sections.size(); ++i) {
            l.Label(spec.Sections[i].Title, TPrintLayout::Left, l.Top(), 500, 11, true);
            l.Skip(16);
            // Both boxes read the same element, ceK2TaxesPorA. Their OnPrintX callbacks check Paid
            // when it holds "P" and Accrued when it holds "A".
            if (spec.TaxBoxes && i == 0) {
                const std::vector<TQoElement*> boxes =
                    l.Checks(u"1"_s, u"Direct (section 901 or 903) foreign taxes:"_s,
                             {{u"Paid"_s, SchK2P_K2(u"ceK2TaxesPorA")}, {u"Accrued"_s, SchK2P_K2(u"ceK2TaxesPorA")}});
                boxes[0]->OnPrintX = &K2TaxesPaidX;
                boxes[1]->OnPrintX = &K2TaxesAccruedX;
                l.Name(boxes[0], u"TaxesPaid"_s);
                l.Name(boxes[1], u"TaxesAccrued"_s);
            }
            LayTable(l, spec.Sections[i].Kind, partnership ? enPartnership : enSCorporation, slots[i].FirstSlot,
                     slots[i].Rows);
            l.Skip(4);
        }
    }
};

// Lays the page for the form its spec belongs to; shared pages follow SchK2P_Partnership.
QWidget* SchK2P_Make(QWidget* parent, const char16_t* className)
{
    const SchK2P_PageSpec* spec = SchK2P_Spec(QString::fromUtf16(className));
    return new TFmzSchK2Page(parent, *spec, SchK2P_IsPartnership(spec->Form));
}

// Registers a print class under the page's class name, with a factory that builds the page through
// SchK2P_Make.
#define SCHK2P_CLASS(name)                                                                                            \
    const TFedPrintClass SchK2P_Class##name(u"" #name, [](QWidget* parent) { return SchK2P_Make(parent, u"" #name); })

SCHK2P_CLASS(TFmz1065K2p1);
SCHK2P_CLASS(TFmzSchK2p2);
SCHK2P_CLASS(TFmz1065K2p3);
SCHK2P_CLASS(TFmz1065K2p4);
SCHK2P_CLASS(TFmz1065K2p5);
SCHK2P_CLASS(TFmz1065K2p6);
SCHK2P_CLASS(TFmzSchK2p7);
SCHK2P_CLASS(TFmz1065K2p8);
SCHK2P_CLASS(TFmz1120SK2p1);
SCHK2P_CLASS(TFmz1120SK2p3);
SCHK2P_CLASS(TFmz1120SK2p4);
SCHK2P_CLASS(TFmz1120SK2p5);
SCHK2P_CLASS(TFmz1120SK2p6);
SCHK2P_CLASS(TFmz1120SK2p8);

#undef SCHK2P_CLASS

// ---- print events

bool SchK2P_AnyTrue(bool partnership)
{
    if (!DmSchK2)
        return false;
    for (const auto& [caption, element] : SchK2P_PartOneBoxes(partnership)) {
        const ICalcElement* value = FindCalcPath(SchK2P_K2(element));
        if (value && value->AsBoolean())
            return true;
    }
    return false;
}

// True when any of the kinds has at least one collected source row. It builds each kind's full
// source to find out.
bool SchK2P_HasRows(std::initializer_list<TTableKind> kinds)
{
    for (TTableKind kind : kinds)
        if (!SchK2P_Source(kind).empty())
            return true;
    return false;
}

void SchK2P_PrintFirst(bool partnership)
{
    ClearFedPrintSlots();
    if (!DmSchK2)
        return;
    DmSchK2->UpdatePart1Boxes();
    // What the module keeps tells whether Parts I to III apply; of the
    // other parts it knows nothing, and they print unanswered.
    PutBool(SchK2P_PartsSlot, SchK2P_AnyTrue(partnership));
    PutBool(SchK2P_PartsSlot + 1, SchK2P_HasRows({tkGrossIncome, tkDeductions}));
    // FDII and other tax information count only for the partnership, whose tables they are.
    const bool partIII = partnership ? SchK2P_HasRows({tkRandE, tkAssets, tkFDII, tkForeignTaxes, tkOtherTax})
                                     : SchK2P_HasRows({tkRandE, tkAssets, tkForeignTaxes});
    PutBool(SchK2P_PartsSlot + 2, partIII);
}

// Copy n of a page fills each section starting at row n times that section's Rows. FillTable
// blanks the slots of a section whose rows are used up.
void SchK2P_PrintTables(const SchK2P_PageSpec& spec, int copy)
{
    ClearFedPrintSlots();
    if (!DmSchK2)
        return;
    const std::vector<TTableSlots> slots = SchK2P_Slots(spec);
    for (size_t i = 0; i < spec.Sections.size(); ++i)
        FillTable(slots[i], SchK2P_SectionRows(spec.Sections[i]), copy * slots[i].Rows);
}

}  // namespace

// Print callbacks for the paid and accrued boxes laid on page 7. A null element checks neither
// box.
bool K2TaxesPaidX(ICalcElement* value) { return value && value->Text() == u"P"_s; }
bool K2TaxesAccruedX(ICalcElement* value) { return value && value->Text() == u"A"_s; }

void SetK2PrintPartnership(bool partnership) { SchK2P_Partnership = partnership; }

// The form's classes in page order. The list keeps shared pages at their own positions, so for the
// corporation it yields p2, p7, p1, p3 and so on. The stable_sort by page number then puts them in
// order from p1 to p8.
QStringList K2PrintClasses(bool partnership)
{
    QStringList classes;
    for (const SchK2P_PageSpec& spec : SchK2P_Pages())
        if (spec.Form == SchK2P_Shared || (spec.Form == SchK2P_1065) == partnership)
            classes << QString::fromUtf16(spec.Class);
    std::stable_sort(classes.begin(), classes.end(), [](const QString& a, const QString& b) {
        return SchK2P_Spec(a)->Page < SchK2P_Spec(b)->Page;
    });
    return classes;
}

void PrintPrepareK2(bool all, bool partnership)
{
    // Set before the copies are added, so that shared pages are laid for this form.
    SetK2PrintPartnership(partnership);
    if (!DmSchK2)
        return;
    const QString form = partnership ? u"Sch K-2 (1065)"_s : u"Sch K-2 (1120-S)"_s;
    const QString hint = SchK2P_Title(partnership);
    for (const QString& className : K2PrintClasses(partnership)) {
        const SchK2P_PageSpec& spec = *SchK2P_Spec(className);
        const QString description = form + u" p"_s + QString::number(spec.Page);
        if (spec.Sections.empty()) {
            AddFormCopy(description, hint, className, [partnership](TQoformInfo*) { SchK2P_PrintFirst(partnership); });
            continue;
        }
        const std::vector<TTableSlots> slots = SchK2P_Slots(spec);
        // A page needs as many copies as its longest section. Shorter sections print blank on the
        // later copies.
        int copies = 1;
        bool any = false;
        for (size_t i = 0; i < spec.Sections.size(); ++i) {
            const std::vector<TTableRow> rows = SchK2P_SectionRows(spec.Sections[i]);
            any = any || !rows.empty();
            copies = std::max(copies, CopiesFor(slots[i], rows));
        }
        // A table page with no rows in any section is left out unless all pages are asked for. The
        // first page is added whenever the module exists.
        if (!any && !all)
            continue;
        // The first copy carries the title as its hint, and later copies add "(continued)". spec
        // refers into the static page list, and copy is captured by value for the print event.
        for (int copy = 0; copy < copies; ++copy)
            AddFormCopy(description, copy == 0 ? hint : hint + u" (continued)"_s, className,
                        [&spec, copy](TQoformInfo*) { SchK2P_PrintTables(spec, copy); });
    }
}
