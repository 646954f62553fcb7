#include "host/fedforms/pages/Fm4562Page.h"

#include "host/fedforms/pages/FedGridColumns.h"

#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Every column of the shown form is defined against this table. The Schedule A path below is only
// what BindToShownForm swaps in. Both paths end in a dot, so a column name appends straight on.
const QString kRetFormsPath = u"Dm4562.so4562RetManual."_s;
const QString kSchAFormsPath = u"Dm4562.so4562SchAManual."_s;

// Only actSchA picks the Schedule A table; every other activity is the return's.
QString FormsPathOf(int activity) { return activity == actSchA ? kSchAFormsPath : kRetFormsPath; }

// A column of the form shown; the page repoints it at the activity's table.
TControlDef FormAmount(QStringView column)
{
    // ControlName prefixes "ed": column "Deprec" becomes control edDeprec, bound to
    // Dm4562.so4562RetManual.Deprec until the page is turned to another activity.
    return Amount(TFmFed4562::ControlName(column), kRetFormsPath + column.toString()).Chars(12);
}
TControlDef FormText(QStringView column, int chars)
{
    return Edit(TFmFed4562::ControlName(column), kRetFormsPath + column.toString()).Chars(chars);
}
// A Part I entry, the return's.
TControlDef Sec179Entry(QStringView element)
{
    // The element keeps its two-letter prefix in the path but drops it from the control name. For
    // example, "ceBrdgOvrSec179" binds Dm4562.ceBrdgOvrSec179 and is named edBrdgOvrSec179. These
    // paths are not the forms table's, so the repointing leaves them alone.
    return Amount(TFmFed4562::ControlName(element.mid(2)), u"Dm4562."_s + element.toString()).Chars(12);
}
// A figure the page computes: shown, never typed over.
TControlDef Line4562Figure(QStringView line) { return Amount(TFmFed4562::FigureName(line)).Chars(12).Display(); }

// One row of lines 19 and 20: (b) month and year placed in service, (c)
// basis, (d) recovery period, (e) convention, (f) method, (g) deduction. A
// column the records do not keep shows what the IRS form prints there.
struct T4562MacrsLine {
    // The form's line, such as "19a". Its second character decides whether the row goes under
    // Section B or Section C.
    const char16_t* Line;
    const char16_t* Caption;
    // Null where the records keep no placed-in-service column; the row then gets a disabled, empty
    // cell.
    const char16_t* Date;
    const char16_t* Basis;
    const char16_t* Life;
    const char16_t* Convention;
    const char16_t* Method;
    // The deduction column. Besides its own edit, it names the row's printed cells, so it must
    // differ from row to row.
    const char16_t* Deprec;
    // Index 0, 1 and 2 go with Life, Convention and Method, and each is read only when that member
    // is null. A null entry leaves the cell blank: 20a prints only "S/L" under (f).
    const char16_t* Printed[3];  // life, convention, method where the form prints them
};

const T4562MacrsLine k4562MacrsLines[] = {
    {u"19a", u"3-year property", nullptr, u"GDS3YrBasis", u"GDS3YrLife", u"GDS3YrConvention", u"GDS3YrMethod",
     u"GDS3YrDeprec", {}},
    {u"19b", u"5-year property", nullptr, u"GDS5YrBasis", u"GDS5YrLife", u"GDS5YrConvention", u"GDS5YrMethod",
     u"GDS5YrDeprec", {}},
    {u"19c", u"7-year property", nullptr, u"GDS7YrBasis", u"GDS7YrLife", u"GDS7YrConvention", u"GDS7YrMethod",
     u"GDS7YrDeprec", {}},
    {u"19d", u"10-year property", nullptr, u"GDS10YrBasis", u"GDS10YrLife", u"GDS10YrConvention", u"GDS10YrMethod",
     u"GDS10YrDeprec", {}},
    {u"19e", u"15-year property", nullptr, u"GDS15YrBasis", u"GDS15YrLife", u"GDS15YrConvention", u"GDS15YrMethod",
     u"GDS15YrDeprec", {}},
    {u"19f", u"20-year property", nullptr, u"GDS20YrBasis", u"GDS20YrLife", u"GDS20YrConvention", u"GDS20YrMethod",
     u"GDS20YrDeprec", {}},
    {u"19g", u"25-year property", nullptr, u"GDS25YrBasis", nullptr, u"GDS25YrConvention", nullptr, u"GDS25YrDeprec",
     {u"25 yrs.", nullptr, u"S/L"}},
    {u"19h", u"Residential rental property", u"GDSResDateAcq1", u"GDSResBasis1", nullptr, nullptr, nullptr,
     u"GDSResDeprec1", {u"27.5 yrs.", u"MM", u"S/L"}},
    {u"19h", u"Residential rental property", u"GDSResDateAcq2", u"GDSResBasis2", nullptr, nullptr, nullptr,
     u"GDSResDeprec2", {u"27.5 yrs.", u"MM", u"S/L"}},
    {u"19i", u"Nonresidential real property", u"GDSNonResDateAcq1", u"GDSNonResBasis1", nullptr, nullptr, nullptr,
     u"GDSNonResDeprec1", {u"39 yrs.", u"MM", u"S/L"}},
    {u"19i", u"Nonresidential real property", u"GDSNonResDateAcq2", u"GDSNonResBasis2", nullptr, nullptr, nullptr,
     u"GDSNonResDeprec2", {u"39 yrs.", u"MM", u"S/L"}},
    {u"20a", u"Class life", nullptr, u"ADSClassBasis", u"ADSClassLife", u"ADSClassConvention", nullptr,
     u"ADSClassDeprec", {nullptr, nullptr, u"S/L"}},
    {u"20b", u"12-year", nullptr, u"ADS12YrBasis", nullptr, u"ADS12YrConvention", nullptr, u"ADS12YrDeprec",
     {u"12 yrs.", nullptr, u"S/L"}},
    {u"20c", u"30-year", u"ADS30YrDateAcq", u"ADS30YrBasis", nullptr, nullptr, nullptr, u"ADS30YrDeprec",
     {u"30 yrs.", u"MM", u"S/L"}},
    {u"20d", u"40-year", u"ADS40YrDateAcq", u"ADS40YrBasis", nullptr, nullptr, nullptr, u"ADS40YrDeprec",
     {u"40 yrs.", u"MM", u"S/L"}},
};

// Part V's questions of the evidence (24a, 24b), asked of every return with
// listed property.
const std::pair<const char16_t*, const char16_t*> k4562EvidenceQuestions[] = {
    {u"BusUseProof", u"24a  Do you have evidence to support the business/investment use claimed?"},
    {u"WrittenBusUseProof", u"24b  If \"Yes,\" is the evidence written?"},
};

// Section C: the employer's answers, each a question of the form.
const std::pair<const char16_t*, const char16_t*> k4562EmployerQuestions[] = {
    {u"ProhibitAllPers", u"37  Do you maintain a written policy statement that prohibits all personal use of "
                         u"vehicles, including commuting, by your employees?"},
    {u"AllowCommuting", u"38  Do you maintain a written policy statement that prohibits personal use of vehicles, "
                        u"except commuting, by your employees?"},
    {u"AllIsPersUse", u"39  Do you treat all use of vehicles by employees as personal use?"},
    {u"MoreThan5Veh", u"40  Do you provide more than five vehicles to your employees, obtain information about "
                      u"their use, and retain it?"},
    {u"QualAutoDemoUse", u"41  Do you meet the requirements concerning qualified automobile demonstration use?"},
};

// A Yes/No question of the form, kept in the form's column.
TRowDef FormQuestion(QStringView column, const char16_t* question)
{
    // The Yes and No boxes are cb<column>Y and cb<column>N, both bound to the one column of the
    // forms table. Like the other form columns, they are repointed when Schedule A is shown.
    return Row(QString::fromUtf16(question),
               YesNo(u"cb"_s + column.toString() + u"Y"_s, u"cb"_s + column.toString() + u"N"_s,
                     kRetFormsPath + column.toString()));
}

// Widths in characters, shared by the stored cells and the printed cells, so a column keeps its
// width whether or not a line keeps that column.
constexpr int kDateChars = 9, kLifeChars = 8, kConventionChars = 8, kMethodChars = 6;

// The cell of a printed column, or the place of a column the line lacks:
// named after the deduction's column so each is the page's own.
TControlDef PrintedCell(const T4562MacrsLine& line, QStringView what, int chars)
{
    return Edit(u"ed"_s + QString::fromUtf16(line.Deprec) + what.toString()).Chars(chars).Display();
}

// Each row gets exactly six cells, in the order of k4562MacrsHeadings, so the cells line up under
// the headings row.
TRowDef MacrsRow(const T4562MacrsLine& line)
{
    std::vector<TControlDef> cells;
    // A line with no date column still gets a cell here, so its basis lands under (c) like every
    // other row's.
    cells.push_back(line.Date ? Date(TFmFed4562::ControlName(line.Date), kRetFormsPath + QString::fromUtf16(line.Date))
                                    .Chars(kDateChars)
                              : PrintedCell(line, u"NoDate", kDateChars).Disabled());
    cells.push_back(FormAmount(line.Basis));
    cells.push_back(line.Life ? FormText(line.Life, kLifeChars) : PrintedCell(line, u"Life", kLifeChars));
    // Convention and method are typed in capitals, e.g. "HY", "MM", "DB".
    cells.push_back(line.Convention ? FormText(line.Convention, kConventionChars).Upper()
                                    : PrintedCell(line, u"Convention", kConventionChars));
    cells.push_back(line.Method ? FormText(line.Method, kMethodChars).Upper()
                                : PrintedCell(line, u"Method", kMethodChars));
    cells.push_back(FormAmount(line.Deprec));
    return Row(u"%1  %2"_s.arg(QString::fromUtf16(line.Line), QString::fromUtf16(line.Caption)), std::move(cells));
}

// Columns (b) to (g); column (a) is each row's caption.
const char16_t* const k4562MacrsHeadings[] = {u"(b) Month and year placed in service", u"(c) Basis for depreciation",
                                              u"(d) Recovery period", u"(e) Convention", u"(f) Method",
                                              u"(g) Depreciation deduction"};

// The column headings of line 19 or 20, lined up over the columns once the
// page is built.
TRowDef MacrsHeadings(QStringView line)
{
    std::vector<TControlDef> headings;
    // The labels are named lb19Column0 to lb19Column5 (or lb20…); LineUpMacrsHeadings finds them
    // by exactly these names.
    for (int i = 0; i < 6; ++i)
        headings.push_back(Label(u"lb%1Column%2"_s.arg(line).arg(i), QString::fromUtf16(k4562MacrsHeadings[i])));
    return Row(u"%1  (a) Classification of property"_s.arg(line), std::move(headings));
}

// Adds one column of a list. Blank cells are skipped, and only a non-blank cell sets any, so
// callers can tell an empty list from one that totals zero. Cells "1200", "" and "300" give 1500
// with any true. A null list, or a column the table lacks (IndexOf below zero), gives 0 with any
// untouched. any is never cleared, so callers start it false.
qint64 Sum4562List(TCalcSchedule* list, QStringView column, bool& any)
{
    qint64 sum = 0;
    if (!list)
        return sum;
    const int c = list->Def().IndexOf(column);
    for (int r = 0; c >= 0 && r < list->RowCount(); ++r) {
        const QString text = list->Row(r)->Cell(c).Text().trimmed();
        if (text.isEmpty())
            continue;
        any = true;
        sum += AmountOf(text);
    }
    return sum;
}

// Gives blank rather than "0" when no row has a deduction, so ShowFigure clears the line instead
// of printing zero.
QString Total4562List(TCalcSchedule* list)
{
    bool any = false;
    const qint64 sum = Sum4562List(list, u"Deprec", any);
    return any ? QString::number(sum) : QString();
}

}  // namespace

// ---------------------------------------------------------------- the page

TFmFed4562::TFmFed4562(QWidget* parent) : TPageForm(parent) { setObjectName(ClassName().mid(1)); }

QString TFmFed4562::ControlName(QStringView column) { return u"ed"_s + column.toString(); }

// A computed line's control is "edLine" plus the line, e.g. edLine12 or edLine14Elect. ShowFigure
// finds it by this name.
QString TFmFed4562::FigureName(QStringView line) { return u"edLine"_s + line.toString(); }

void TFmFed4562::PageCreate()
{
    // Each section starts with its own headings row, so the headings lead the rows they head.
    std::vector<TRowDef> macrsB, macrsC;
    macrsB.push_back(MacrsHeadings(u"19"));
    macrsC.push_back(MacrsHeadings(u"20"));
    for (const T4562MacrsLine& line : k4562MacrsLines)
        (line.Line[1] == u'9' ? macrsB : macrsC).push_back(MacrsRow(line));

    const auto sec179 = [](const QString& label, QStringView entry, QStringView line) {
        return Row(label, {Sec179Entry(entry), Line4562Figure(line)});
    };
    // A computed total that also opens the line's list. The button and the Enter key both call
    // open, which is one of the Open* methods below.
    const auto listButton = [this](QStringView line, const QString& button, std::function<void()> open) {
        return Line4562Figure(line).Detail(button).EnterDetail([open = std::move(open)](TSEdit*) { open(); });
    };

    BuildPage(this, Page(u"Form 4562 - Depreciation and Amortization"_s, {
        Section(QString(), {
            Row({Label(u"lbForm"_s).To(&lbForm)}),
            Row(u"Name of this form"_s, {FormText(u"Description", 40).Display()}),
            Row(u"Business or activity to which this form relates"_s, {FormText(u"DescripOvr", 40).Length(75)}),
        }),
        Section(u"Part I  Election To Expense Certain Property Under Section 179"_s, {
            Note(u"Part I is the return's: the same on each of its Forms 4562. An entry replaces the figure "
                 u"beside it; left blank, the figure is the year's or the forms'."_s),
            sec179(u"1  Maximum amount"_s, u"ceBrdgOvrMaxDollarLimit", u"1"),
            sec179(u"2  Total cost of section 179 property placed in service"_s, u"ceBrdgOvrSec179Cost", u"2"),
            sec179(u"3  Threshold cost of section 179 property before reduction in limitation"_s,
                   u"ceBrdgOvrThreshholdCost", u"3"),
            Row(u"4  Reduction in limitation"_s, {Line4562Figure(u"4")}),
            Row(u"5  Dollar limitation for tax year"_s, {Line4562Figure(u"5")}),
            sec179(u"6  Elected cost of section 179 property"_s, u"ceBrdgOvrSec179", u"6"),
            sec179(u"7  Listed property"_s, u"ceBrdgOvrSec179Listed", u"7"),
            Row(u"8  Total elected cost of section 179 property"_s, {Line4562Figure(u"8")}),
            Row(u"9  Tentative deduction"_s, {Line4562Figure(u"9")}),
            Row(u"10  Carryover of disallowed deduction from the prior year"_s,
                {Sec179Entry(u"ceBrdgLastYearsDisallowed")}),
            Row(u"11  Business income limitation (blank: none beyond line 5)"_s,
                {Sec179Entry(u"ceBrdgIncomeLimitation")}),
            Row(u"12  Section 179 expense deduction"_s, {Line4562Figure(u"12")}),
            Row(u"13  Carryover of disallowed deduction to next year"_s, {Line4562Figure(u"13")}),
            Row(u"Section 179 expense deduction of this form (its share of line 12)"_s,
                {FormAmount(u"S179DeductionOvr")}),
        }),
        Section(u"Part II  Special Depreciation Allowance and Other Depreciation"_s, {
            Row(u"14  Special depreciation allowance for qualified property (other than listed property)"_s,
                {FormAmount(u"Sep11Unlisted")}),
            Row(u"Classes of property elected out of the special depreciation allowance"_s,
                {Edit(FigureName(u"14Elect")).Chars(40).Display().Detail(u"sbBonusElect"_s).EnterDetail(
                    [this](TSEdit*) { OpenBonusElections(); })}),
            Row(u"15  Property subject to section 168(f)(1) election"_s, {FormAmount(u"Sec168Property")}),
            Row(u"16  Other depreciation (including ACRS)"_s, {FormAmount(u"OtherDeprec")}),
        }),
        Section(u"Part III  MACRS Depreciation"_s, {
            Row(u"17  MACRS deductions for assets placed in service in tax years beginning before this year"_s,
                {FormAmount(u"PriorGDSandADS")}),
        }),
        Section(u"Section B  Assets Placed in Service During the Tax Year Using the General Depreciation System"_s,
                std::move(macrsB)),
        Section(u"Section C  Assets Placed in Service During the Tax Year Using the Alternative Depreciation "
                u"System"_s,
                std::move(macrsC)),
        Section(u"Part IV  Summary"_s, {
            Row(u"21  Listed property (line 28)"_s, {Line4562Figure(u"21")}),
            Row(u"22  Total (lines 12, 14 through 17, 19 and 20 in column (g), and line 21)"_s, {Line4562Figure(u"22")}),
        }),
        Section(u"Part V  Listed Property"_s, {
            FormQuestion(k4562EvidenceQuestions[0].first, k4562EvidenceQuestions[0].second),
            FormQuestion(k4562EvidenceQuestions[1].first, k4562EvidenceQuestions[1].second),
            Row(u"25  Special depreciation allowance for qualified listed property"_s, {FormAmount(u"Sep11Listed")}),
            Row(u"26  Property used more than 50% in a qualified business use"_s,
                {listButton(u"26", u"sbListed179"_s, [this] { OpenListed(true); })}),
            Row(u"27  Property used 50% or less in a qualified business use"_s,
                {listButton(u"27", u"sbListed"_s, [this] { OpenListed(false); })}),
            Row(u"28  Add amounts in column (h), lines 25 through 27"_s, {Line4562Figure(u"28")}),
        }),
        Section(u"Section B  Information on Use of Vehicles"_s, {
            Note(u"Each vehicle (a) to (f) is a line of the list: its miles (lines 30, 31 and 33; line 32 is what "
                 u"line 33 leaves) and its answers to lines 34 to 36. Shown here: line 30 of all the vehicles."_s),
            Row(u"30 to 36  Vehicles: total business/investment miles driven during the year"_s,
                {listButton(u"30", u"sbAutoUse"_s, [this] { OpenVehicles(); })}),
        }),
        Section(u"Section C  Questions for Employers Who Provide Vehicles for Use by Their Employees"_s,
                [] {
                    std::vector<TRowDef> rows;
                    for (const auto& [column, question] : k4562EmployerQuestions)
                        rows.push_back(FormQuestion(column, question));
                    return rows;
                }()),
        Section(u"Part VI  Amortization"_s, {
            Row(u"42  Amortization of costs that begins during the tax year"_s,
                {listButton(u"42", u"sbAmort"_s, [this] { OpenAmortization(); })}),
            Row(u"43  Amortization of costs that began before the tax year"_s, {FormAmount(u"PriorAmort")}),
            Row(u"44  Total"_s, {Line4562Figure(u"44")}),
        }),
    }));

    // Runs only after BuildPage, because the headings take their widths from the cells the build
    // made.
    LineUpMacrsHeadings();
    ShowMagGlass(this);
    // The printed texts are written once, here. Their cells have no table column, so binding does
    // not fill them.
    for (const T4562MacrsLine& line : k4562MacrsLines) {
        const auto print = [this, &line](QStringView what, const char16_t* text) {
            if (auto* cell = FindControl<TSEdit>(this, u"ed"_s + QString::fromUtf16(line.Deprec) + what.toString()))
                cell->setText(text ? QString::fromUtf16(text) : QString());
        };
        if (!line.Life)
            print(u"Life", line.Printed[0]);
        if (!line.Convention)
            print(u"Convention", line.Printed[1]);
        if (!line.Method)
            print(u"Method", line.Printed[2]);
    }
}

void TFmFed4562::LineUpMacrsHeadings()
{
    // Each heading is as wide as the column under it, its text wrapped.
    for (const auto& [line, first] : {std::pair{u"19", 0}, std::pair{u"20", 11}}) {
        const T4562MacrsLine& row = k4562MacrsLines[first];
        const QString deprec = QString::fromUtf16(row.Deprec);
        const QString cells[] = {u"ed"_s + deprec + u"NoDate"_s, ControlName(row.Basis),
                                 row.Life ? ControlName(row.Life) : u"ed"_s + deprec + u"Life"_s,
                                 row.Convention ? ControlName(row.Convention) : u"ed"_s + deprec + u"Convention"_s,
                                 row.Method ? ControlName(row.Method) : u"ed"_s + deprec + u"Method"_s,
                                 ControlName(row.Deprec)};
        for (int i = 0; i < 6; ++i) {
            auto* heading = FindControl<QLabel>(this, u"lb%1Column%2"_s.arg(QStringView(line)).arg(i));
            auto* cell = FindControl<QWidget>(this, cells[i]);
            // A heading or cell that was not found keeps the width it was built with.
            if (!heading || !cell)
                continue;
            heading->setWordWrap(true);
            heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            // The label is fixed to the cell's preferred width, so the wrapped heading sits over
            // its column and grows downward, aligned to the bottom.
            heading->setFixedWidth(cell->sizeHint().width());
        }
    }
}

void TFmFed4562::BindToShownForm()
{
    if (!dm4562)
        return;
    // A form must be there to take the entries: the return's first when the
    // page is reached without one prepared.
    TCalcSchedule* forms = dm4562->InputForms();
    // When no form is current, or the index is past the last row, the activity's form 0 is set up
    // first. Otherwise the repointed controls would have no row to show.
    if (!forms || forms->Current() < 0 || forms->Current() >= forms->RowCount())
        dm4562->SetupInput4562(dm4562->InputActivity(), 0);
    const QString shown = FormsPathOf(dm4562->InputActivity());
    // Controls bound to the other activity's table move to the shown one and keep their column.
    // With Schedule A shown, Dm4562.so4562RetManual.Deprec becomes Dm4562.so4562SchAManual.Deprec.
    // Paths under neither prefix, such as Part I's, stay as they are.
    for (IBoundControl* control : Binding().Controls()) {
        const QString path = control->CalcNm();
        for (const QString& prefix : {kRetFormsPath, kSchAFormsPath})
            if (prefix != shown && path.startsWith(prefix))
                control->SetCalcNm(shown + path.mid(prefix.size()));
    }
    // Read again after the set-up above, so the label numbers the form that is current now.
    forms = dm4562->InputForms();
    const int row = forms->Current();
    if (lbForm) {
        // row is zero-based, and the label counts from 1, so form 0 reads "form 1".
        const QString which = dm4562->InputActivity() == actSchA
                                  ? u"Form 4562 of Schedule A (Form 990-T), trade or business %1"_s.arg(row + 1)
                                  : u"The return's own Form 4562, form %1"_s.arg(row + 1);
        lbForm->setText(which);
    }
}

void TFmFed4562::PageTurn(QObject* sender)
{
    // Repointed before the base page turn runs, so that turn works with the shown form's paths.
    BindToShownForm();
    TPageForm::PageTurn(sender);
}

void TFmFed4562::Recalculate(QObject*)
{
    if (!dm4562)
        return;
    // Section 179 first, then the forms' summary. ShowFigures reads both.
    dm4562->CalculateSec179Summary();
    dm4562->CalculateSummary();
    ShowFigures();
}

void TFmFed4562::ShowFigure(QStringView line, const QString& amount)
{
    // A blank or whitespace-only amount clears the figure instead of showing zero.
    if (auto* edit = FindControl<TSEdit>(this, FigureName(line)))
        edit->setText(amount.trimmed().isEmpty() ? QString() : AmountDisplay(amount));
}

TCalcSchedule* TFmFed4562::ShownList(QStringView list) const
{
    TCalcSchedule* forms = dm4562 ? dm4562->InputForms() : nullptr;
    // The named list of the input activity's current form; null when there is no dm4562 or no
    // forms table.
    return forms ? Tdm4562::FormList(*forms, forms->Current(), list) : nullptr;
}

void TFmFed4562::ShowFigures()
{
    // dm4562 is used here without a check. Recalculate, its caller in this file, returns before
    // this point when dm4562 is null.
    const T4562Sec179Summary& s = dm4562->Sec179Summary;
    const std::pair<const char16_t*, qint64> part1[] = {
        {u"1", s.DollarLimit},     {u"2", s.Sec179Cost},       {u"3", s.Threshhold},    {u"4", s.LimitReduction},
        {u"5", s.DollarLimitTot},  {u"6", s.UnlistedSec179},   {u"7", s.ListedSec179},  {u"8", s.ElectedCost},
        {u"9", s.TentDeduc},       {u"12", s.Sec179Deduc},     {u"13", s.NextDisallowed}};
    for (const auto& [line, amount] : part1)
        ShowFigure(line, QString::number(amount));

    const QString over50 = Total4562List(ShownList(Bridge4562::soListed179));
    const QString upTo50 = Total4562List(ShownList(Bridge4562::soListed));
    ShowFigure(u"26", over50);
    ShowFigure(u"27", upTo50);
    TCalcSchedule* forms = dm4562->InputForms();
    const int row = forms ? forms->Current() : -1;
    TFigure listed;
    for (const QString& part : {over50, upTo50})
        if (!part.isEmpty())
            listed.Add(TFigure(AmountOf(part), true));
    if (forms && row >= 0 && row < forms->RowCount())
        listed.Add(forms->GetSchItem(row, u"Sep11Listed"));
    ShowFigure(u"28", listed.Text());
    ShowFigure(u"21", listed.Text());
    ShowFigure(u"22", dm4562->ManualFormFigure(dm4562->InputActivity(), row, u"Deprec"));
    bool anyMiles = false;
    const qint64 miles = Sum4562List(ShownList(Bridge4562::soAutoUse), u"BusMiles", anyMiles);
    ShowFigure(u"30", anyMiles ? QString::number(miles) : QString());
    ShowFigure(u"42", Total4562List(ShownList(Bridge4562::soAmort)));
    // Shows the classes elected out, e.g. "7-year property, All class lives". Blank descriptions
    // are skipped.
    if (auto* elections = FindControl<TSEdit>(this, FigureName(u"14Elect"))) {
        QStringList classes;
        if (TCalcSchedule* list = ShownList(Bridge4562::soBonusElect))
            for (int r = 0; r < list->RowCount(); ++r)
                if (const QString text = list->GetSchItem(r, u"Description")->Text().trimmed(); !text.isEmpty())
                    classes << text;
        elections->setText(classes.join(u", "_s));
    }
    ShowFigure(u"44", dm4562->ManualFormFigure(dm4562->InputActivity(), row, u"Amort"));
}

void TFmFed4562::OpenList(QStringView list, const QString& caption, const QString& dialogClass, QStringView line)
{
    // With no forms or no current form there is no list, and no dialog opens.
    TCalcSchedule* table = ShownList(list);
    if (!table)
        return;
    TGridDialog dialog(this);
    dialog.SetCaption(caption);
    dialog.SetDialogClass(dialogClass);
    dialog.SetEdit(FindControl<TSEdit>(this, FigureName(line)));
    dialog.SetDataModule(dm4562);
    // Edits in the dialog rerun only the forms' summary. The lambda captures nothing and reads the
    // global dm4562 when it is called, so it checks the pointer again.
    dialog.SetRecalc([](QObject*) {
        if (dm4562)
            dm4562->CalculateSummary();
    });
    dialog.ShowGridDialog(table);
    RaiseRecalculate(this);
}

void TFmFed4562::OpenListed(bool moreThan50)
{
    // Both listed-property lines use the same dialog class; only the list, caption and figure line
    // differ.
    if (moreThan50)
        OpenList(Bridge4562::soListed179, u"Listed property used more than 50% in a qualified business use"_s,
                 TFmDg4562Listed::ClassName(), u"26");
    else
        OpenList(Bridge4562::soListed, u"Listed property used 50% or less in a qualified business use"_s,
                 TFmDg4562Listed::ClassName(), u"27");
}

void TFmFed4562::OpenVehicles()
{
    OpenList(Bridge4562::soAutoUse, u"Section B - Information on use of vehicles"_s, TFmDg4562Vehicles::ClassName(),
             u"30");
}

void TFmFed4562::OpenBonusElections()
{
    OpenList(Bridge4562::soBonusElect, u"Classes of property elected out of the special depreciation allowance"_s,
             TFmDg4562BonusElect::ClassName(), u"14Elect");
}

void TFmFed4562::OpenAmortization()
{
    OpenList(Bridge4562::soAmort, u"Amortization of costs that begins during the tax year"_s,
             TFmDg4562Amort::ClassName(), u"42");
}

// ---------------------------------------------------------------- the lists

namespace {

const TFedGridColumn k4562ListedColumns[] = {
    {u"Description", u"(a) Type of property", u"Type of property (list vehicles first)", ftGeneral},
    {u"DateAcq", u"(b) Date placed in service", u"Date placed in service (mm/dd/yy)", ftDate},
    {u"Percent", u"(c) Business use %", u"Business/investment use percentage, 0 to 100", ftInteger},
    {u"Cost", u"(d) Cost or other basis", u"Cost or other basis", ftInteger},
    {u"Basis", u"(e) Basis for depreciation", u"Basis for depreciation (business/investment use only)", ftInteger},
    {u"Life", u"(f) Recovery period", u"Recovery period", ftGeneral},
    {u"Method", u"(g) Method/Convention", u"Method and convention", ftGeneral},
    {u"Deprec", u"(h) Depreciation deduction", u"Depreciation deduction", ftInteger},
    {u"Sec179", u"(i) Elected section 179 cost", u"Elected section 179 cost", ftInteger},
};

const TFedGridColumn k4562AmortColumns[] = {
    {u"Description", u"(a) Description of costs", u"Description of costs", ftGeneral},
    {u"DateAcq", u"(b) Date amortization begins", u"Date amortization begins (mm/dd/yy)", ftDate},
    {u"Cost", u"(c) Amortizable amount", u"Amortizable amount", ftInteger},
    {u"AmortCode", u"(d) Code section", u"Code section", ftGeneral},
    {u"Life", u"(e) Amortization period", u"Amortization period or percentage", ftGeneral},
    {u"Deprec", u"(f) Amortization for this year", u"Amortization for this year", ftInteger},
};

// Lines 30 to 36 of one vehicle a line; line 32 is figured from line 33.
const TFedGridColumn k4562VehicleColumns[] = {
    {u"Description", u"Vehicle", u"The vehicle, as the listed property names it", ftGeneral},
    {u"BusMiles", u"30 Business/investment miles", u"Total business/investment miles driven during the year",
     ftInteger},
    {u"CommMiles", u"31 Commuting miles", u"Total commuting miles driven during the year", ftInteger},
    {u"TotMiles", u"33 Total miles driven", u"Total miles driven during the year (line 32 is the rest)", ftInteger},
    {u"PersUse", u"34 Available for personal use off duty", u"Y or N: available for personal use during off-duty hours",
     ftGeneral},
    {u"PrinUse", u"35 Used by a more than 5% owner", u"Y or N: used primarily by a more than 5% owner or related person",
     ftGeneral},
    {u"OthVeh", u"36 Another vehicle for personal use", u"Y or N: another vehicle available for personal use",
     ftGeneral},
};

const TFedGridColumn k4562BonusElectColumns[] = {
    {u"Description", u"Class of property", u"A class declined the special allowance: \"7-year property\", "
                                           u"\"All class lives\"", ftGeneral},
};

}  // namespace

TFmDg4562Listed::TFmDg4562Listed(QWidget* parent) : TFedCheckedGridDlg(parent)
{
    setObjectName(u"FmDg4562Listed"_s);
    // These lists show no totals panel, since the page shows each list's total on its line.
    pnTotals->hide();
}

void TFmDg4562Listed::FormShow()
{
    // Columns are set before the base FormShow, so they are in place when it shows the grid.
    SetUpFedGridColumns(*this, k4562ListedColumns);
    TFmGridDlg::FormShow();
}

void TFmDg4562Listed::CheckRow(int row) const
{
    // Dates are checked first, so a bad date is reported before a bad percentage.
    CheckFedGridDates(*this, row, k4562ListedColumns);
    TCalcSchedule* table = Table();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    const QString percent = table->GetSchItem(row, u"Percent")->Text().trimmed();
    // Blank passes. Otherwise only a whole number from 0 to 100 passes: "50" is accepted, while
    // "50%" or "101" throws with the 1-based line number.
    bool ok = percent.isEmpty();
    if (!ok) {
        const int value = percent.toInt(&ok);
        ok = ok && value >= 0 && value <= 100;
    }
    if (!ok)
        throw EInvalidEntry(u"(c) Business use % on line %1 must be a percentage from 0 to 100, not \"%2\""_s
                                .arg(row + 1)
                                .arg(percent));
}

TFmDg4562Amort::TFmDg4562Amort(QWidget* parent) : TFedCheckedGridDlg(parent)
{
    setObjectName(u"FmDg4562Amort"_s);
    pnTotals->hide();
}

void TFmDg4562Amort::FormShow()
{
    SetUpFedGridColumns(*this, k4562AmortColumns);
    TFmGridDlg::FormShow();
}

// Only the date columns are checked for amortization lines.
void TFmDg4562Amort::CheckRow(int row) const { CheckFedGridDates(*this, row, k4562AmortColumns); }

TFmDg4562Vehicles::TFmDg4562Vehicles(QWidget* parent) : TFedCheckedGridDlg(parent)
{
    setObjectName(u"FmDg4562Vehicles"_s);
    pnTotals->hide();
}

void TFmDg4562Vehicles::FormShow()
{
    SetUpFedGridColumns(*this, k4562VehicleColumns);
    TFmGridDlg::FormShow();
}

void TFmDg4562Vehicles::CheckRow(int row) const
{
    TCalcSchedule* table = Table();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    // Gives the trimmed text of a column of this row.
    const auto text = [&](const char16_t* column) { return table->GetSchItem(row, QStringView(column))->Text().trimmed(); };
    for (const TFedGridColumn& c : k4562VehicleColumns) {
        // Only the Y/N questions are checked: the ftGeneral columns other than Description, which
        // are PersUse, PrinUse and OthVeh.
        if (c.Type != ftGeneral || QStringView(c.Field) == u"Description")
            continue;
        // Upper-cased, so "y" and "n" pass; blank passes too. The message quotes the text as
        // typed.
        const QString answer = text(c.Field).toUpper();
        if (!answer.isEmpty() && answer != u"Y"_s && answer != u"N"_s)
            throw EInvalidEntry(u"%1 on line %2 is answered Y or N, not \"%3\""_s.arg(QString::fromUtf16(c.Caption))
                                    .arg(row + 1)
                                    .arg(text(c.Field)));
    }
    const QString total = text(u"TotMiles");
    if (total.isEmpty())
        return;
    const qint64 driven = AmountOf(text(u"BusMiles")) + AmountOf(text(u"CommMiles"));
    if (AmountOf(total) < driven)
        throw EInvalidEntry(u"33 Total miles driven on line %1 (%2) is less than lines 30 and 31 together (%3)"_s
                                .arg(row + 1)
                                .arg(AmountDisplay(total))
                                .arg(AmountDisplay(QString::number(driven))));
}

TFmDg4562BonusElect::TFmDg4562BonusElect(QWidget* parent) : TFedCheckedGridDlg(parent)
{
    setObjectName(u"FmDg4562BonusElect"_s);
    pnTotals->hide();
}

void TFmDg4562BonusElect::FormShow()
{
    SetUpFedGridColumns(*this, k4562BonusElectColumns);
    TFmGridDlg::FormShow();
}

// ---------------------------------------------------------------- registration

void Register4562Page()
{
    // Each class is registered under its ClassName, so descriptors and FindClass create it by that
    // name under the parent given.
    RegisterClass(TFmFed4562::ClassName(), [](QWidget* parent) -> QWidget* { return new TFmFed4562(parent); });
    RegisterClass(TFmDg4562Listed::ClassName(),
                  [](QWidget* parent) -> QWidget* { return new TFmDg4562Listed(parent); });
    RegisterClass(TFmDg4562Amort::ClassName(), [](QWidget* parent) -> QWidget* { return new TFmDg4562Amort(parent); });
    RegisterClass(TFmDg4562Vehicles::ClassName(),
                  [](QWidget* parent) -> QWidget* { return new TFmDg4562Vehicles(parent); });
    RegisterClass(TFmDg4562BonusElect::ClassName(),
                  [](QWidget* parent) -> QWidget* { return new TFmDg4562BonusElect(parent); });
}

// Unregisters the same five names that Register4562Page registered.
void UnRegister4562Page()
{
    UnRegisterClass(TFmFed4562::ClassName());
    UnRegisterClass(TFmDg4562Listed::ClassName());
    UnRegisterClass(TFmDg4562Amort::ClassName());
    UnRegisterClass(TFmDg4562Vehicles::ClassName());
    UnRegisterClass(TFmDg4562BonusElect::ClassName());
}

bool Sec179BeyondIncomeStopsPrinting(qint64 incomeAfterSec179)
{
    // Without dm4562 there is no warning. An empty warning means income covers the deduction.
    const QString beyond = dm4562 ? dm4562->Sec179BeyondIncomeWarning(incomeAfterSec179) : QString();
    // Returns true only when there is a warning and the preparer clicks Cancel; OK, or no warning,
    // lets printing go on.
    return !beyond.isEmpty()
           && MessageDlg(beyond + u" Click OK to continue printing or Cancel to quit printing and enter line 11."_s,
                         TMsgDlgType::mtWarning, mbOK | mbCancel)
                  == mrCancel;
}
