#include "host/fedforms/print/F8697Print.h"

#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/print/DeprecListStatement.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace {

const TFedPrintClass F8697_Class1(u"TFmz86971", [](QWidget* parent) -> QWidget* { return new TFmz86971(parent); });
const TFedPrintClass F8697_Class2(u"TFmz86972", [](QWidget* parent) -> QWidget* { return new TFmz86972(parent); });
const TFedPrintClass F8866_Class(u"TFmz8866", [](QWidget* parent) -> QWidget* { return new TFmz8866(parent); });

const QString F8697_Title = u"Interest Computation Under the Look-Back Method for Completed Long-Term Contracts"_s;
const QString F8866_Title = u"Interest Computation Under the Look-Back Method for Property Depreciated Under the "
                            u"Income Forecast Method"_s;
// The revisions of December 2018 (8697) and December 2016 (8866) still serve.
constexpr int F8697_LayoutYear = 2018;
constexpr int F8866_LayoutYear = 2016;

// The statements' label column: a longer label is cut there.
constexpr int F8697_LabelChars = 60;

// The form's full title does not fit the statements' 80 columns.
QString F8697_ShortTitle(const QString& form) { return form + u" - Interest Computation Under the Look-Back Method"_s; }

// The interest computation of one module, line by line, as a statement.
int F8697_InterestStatement(const TLookBackLines& lines, const QString& form, const QString& interestTo,
                            std::function<TQoformInfo*(TQoformInfo*)> linkForm,
                            const std::vector<TFedFigureLine>& years = {},
                            const std::vector<TFedFigureLine>& contracts = {})
{
    if (!LookBackHoldsEntry(lines) && years.empty())
        return 0;
    TDeprecListPart part;
    part.Title = u"The return's look-back computation"_s;
    part.Columns = {{u"Description"_s, F8697_LabelChars}, {u"Amount"_s, 14, true}};
    for (const TFedFigureLine& line : LookBackFigureLines(lines, interestTo))
        part.Rows.push_back({line.Label, line.Figure});
    std::vector<TDeprecListPart> parts = {part};
    for (const auto& [title, rows] : {std::pair{u"Prior years redetermined"_s, &years},
                                      std::pair{u"Adjustments to Long-Term Contracts"_s, &contracts}}) {
        if (rows->empty())
            continue;
        TDeprecListPart more;
        more.Title = title;
        more.Columns = part.Columns;
        for (const TFedFigureLine& line : *rows)
            more.Rows.push_back({line.Label, line.Figure});
        parts.push_back(std::move(more));
    }
    auto* parameters = new TDeprecListParameters(F8697_ShortTitle(form), form + u" Interest"_s, std::move(parts));
    parameters->OnGetLinkForm = std::move(linkForm);
    return PrintPrepareDeprecLists(parameters);
}

QString F8697_Cell(TCalcSchedule* table, int row, const QString& column)
{
    const ICalcElement* cell = table ? table->GetSchItem(row, column) : nullptr;
    return cell ? cell->Text().simplified() : QString();
}

}  // namespace

TFmzLookBackPage::TFmzLookBackPage(QWidget* parent, const QString& taxForm, int layoutYear, const QString& formName,
                                   const QString& title, const QString& pageCaption, const QString& module,
                                   const QString& line2Caption)
    : TFmzPage(parent, taxForm, layoutYear, formName, title, pageCaption)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part I"_s, u"Regular Method"_s);
    l.Columns(1, 112);
    l.Amount(u"1"_s, u"Taxable income (or loss) for the prior years shown on tax return (or as previously "
                     u"adjusted) before net operating or capital loss carrybacks"_s,
             module + u"Income"_s);
    l.Amount(u"2"_s, line2Caption, module + u"Adjustment"_s);
    l.Amount(u"3"_s, u"Recomputed taxable income (or loss). Combine lines 1 and 2"_s, module + u"Recomputed"_s);
    l.Amount(u"4"_s, u"Income tax liability on line 3 amount using tax rates in effect for the prior years"_s,
             module + u"Tax"_s);
    l.Amounts(u"5"_s, u"Income tax liability shown on return (or as previously adjusted) for the prior years"_s, {});
    l.Amounts(u"6"_s, u"Increase (or decrease) in tax for the prior years on which interest is due (or is to be "
                      u"refunded). Subtract line 5 from line 4"_s,
              {});
    l.Amount(u"7"_s, u"Interest due on increase, if any, shown on line 6"_s, Slot(sInterestDue));
    l.Amount(u"8"_s, u"Interest to be refunded on decrease, if any, shown on line 6"_s, Slot(sInterestRefunded));
    l.Amount(u"9"_s, u"Net amount of interest to be refunded to you. If line 8 exceeds line 7, enter the excess"_s,
             Slot(sNetRefunded));
    l.Amount(u"10"_s, u"Net amount of interest you owe. If line 7 exceeds line 8, enter the excess"_s,
             Slot(sNetOwed));
    BoldAll();
}

TFmz86971::TFmz86971(QWidget* parent)
    : TFmzLookBackPage(parent, u"8697 p1"_s, F8697_LayoutYear, u"Form 8697"_s, F8697_Title, u"Page 1"_s,
                       u"Dm8697.ce8697"_s,
                       u"Adjustment to income to reflect the difference between the contract income reported and "
                       u"the income the actual contract price and costs allocate to the prior years"_s)
{
}

TFmz86972::TFmz86972(QWidget* parent)
    : TFmzPage(parent, u"8697 p2"_s, F8697_LayoutYear, u"Form 8697"_s, F8697_Title, u"Page 2"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part II"_s, u"Simplified Marginal Impact Method"_s);
    l.Columns({u"(a)"_s, u"(b)"_s, u"(c)"_s, u"(d) Total"_s}, 112);
    // The lines as the 2022 schema of the form words them.
    const QString captions[] = {
        u"Adjustment to regular taxable income"_s,
        u"Increase (or decrease) in regular tax for the prior year(s)"_s,
        u"Adjustment to alternative minimum taxable income"_s,
        u"Increase (or decrease) in alternative minimum tax for the prior year(s)"_s,
        u"Adjustment to taxable income"_s,
        u"Overpayment ceiling"_s,
        u"Increase (or decrease) in tax for the prior year(s)"_s,
        u"Interest due on increase, if any, shown on line 7"_s,
        u"Interest to be refunded on decrease, if any, shown on line 7"_s,
    };
    const auto years = [](int line) {
        QStringList slots;
        for (int column = 0; column < sYearColumns; ++column)
            slots << Slot(YearSlot(line, column));
        return slots;
    };
    l.Amounts(QString(), u"Year ended (mo./yr.)"_s, years(0));
    for (int line = 1; line <= 9; ++line) {
        QStringList slots = years(line);
        if (line == 8 || line == 9)
            slots << Slot(line == 8 ? sTotalDue : sTotalRefunded);
        l.Amounts(QString::number(line), captions[line - 1], slots);
    }
    l.Amounts(u"10"_s, u"Net amount of interest to be refunded to you. If line 9 exceeds line 8, enter the excess"_s,
              {QString(), QString(), QString(), Slot(sNetRefunded)});
    l.Amounts(u"11"_s, u"Net amount of interest you owe. If line 8 exceeds line 9, enter the excess"_s,
              {QString(), QString(), QString(), Slot(sNetOwed)});
    BoldAll();
}

TFmz8866::TFmz8866(QWidget* parent)
    : TFmzLookBackPage(parent, u"8866"_s, F8866_LayoutYear, u"Form 8866"_s, F8866_Title, u"Page 1"_s,
                       u"Dm8866.ce8866"_s,
                       u"Adjustment to income to reflect the difference between the depreciation deducted and the "
                       u"depreciation the actual and revised forecast income allow for the prior years"_s)
{
}

bool LookBackHoldsEntry(const TLookBackLines& lines)
{
    return lines.Adjustment && (!lines.Adjustment->IsEmpty() || !lines.InterestEntered->IsEmpty() ||
                                !lines.Interest->IsEmpty());
}

void PrintLookBackInterest(const TLookBackLines& lines, const QString& totalDue, const QString& totalRefunded)
{
    ClearFedPrintSlots();
    if (!totalDue.isEmpty() || !totalRefunded.isEmpty()) {
        PutSlot(TFmzLookBackPage::sInterestDue, totalDue);
        PutSlot(TFmzLookBackPage::sInterestRefunded, totalRefunded);
    }
    if (!lines.Interest || lines.Interest->IsEmpty())
        return;
    const qint64 interest = lines.Interest->AsAmount();
    const QString magnitude = QString::number(qAbs(interest));
    const bool byYears = !totalDue.isEmpty() || !totalRefunded.isEmpty();
    if (interest < 0) {
        if (!byYears)
            PutSlot(TFmzLookBackPage::sInterestRefunded, magnitude);
        PutSlot(TFmzLookBackPage::sNetRefunded, magnitude);
    } else {
        if (!byYears)
            PutSlot(TFmzLookBackPage::sInterestDue, magnitude);
        PutSlot(TFmzLookBackPage::sNetOwed, magnitude);
    }
}

bool Form8697HoldsEntry()
{
    return Dm8697 && (LookBackHoldsEntry(Dm8697->Lines) || !TDm8697::RowsWithEntries(Dm8697->so8697Years).isEmpty() ||
                      !TDm8697::RowsWithEntries(Dm8697->so8697Simplified).isEmpty());
}

namespace {

// Each year of a part under its year ended, with the lines it holds.
void F8697_YearLines(std::vector<TFedFigureLine>& out, TCalcSchedule* part, const QString& partName,
                     const std::vector<std::pair<QString, QString>>& lines)
{
    for (int row : TDm8697::RowsWithEntries(part)) {
        const QString year = F8697_Cell(part, row, u"Year"_s);
        out.push_back({partName + u", year ended "_s + (year.isEmpty() ? u"(not given)"_s : year), QString(), false});
        for (const auto& [column, caption] : lines)
            if (const QString figure = F8697_Cell(part, row, column); !figure.isEmpty())
                out.push_back({u"  "_s + caption, figure});
    }
}

// Part I's prior years of a look-back form (8697, 8866).
void F8697_PartILines(std::vector<TFedFigureLine>& out, TCalcSchedule* years)
{
    F8697_YearLines(out, years, u"Part I"_s,
                    {{u"Income"_s, u"1 Taxable income (or loss) shown on tax return"_s},
                     {u"Adjustment"_s, u"2 Adjustment to income"_s},
                     {u"Recomputed"_s, u"3 Recomputed taxable income (or loss)"_s},
                     {u"Tax"_s, u"4 Income tax liability on line 3 amount"_s},
                     {u"TaxShown"_s, u"5 Income tax liability shown on return"_s},
                     {u"Change"_s, u"6 Increase (or decrease) in tax"_s},
                     {u"InterestDue"_s, u"7 Interest due on increase"_s},
                     {u"InterestRefunded"_s, u"8 Interest to be refunded on decrease"_s}});
}

}  // namespace

std::vector<TFedFigureLine> Form8697PriorYearLines()
{
    std::vector<TFedFigureLine> out;
    if (!Dm8697)
        return out;
    F8697_PartILines(out, Dm8697->so8697Years);
    F8697_YearLines(out, Dm8697->so8697Simplified, u"Part II"_s,
                    {{u"RegularAdj"_s, u"1 Adjustment to regular taxable income"_s},
                     {u"RegularTax"_s, u"2 Increase (or decrease) in regular tax"_s},
                     {u"AMTAdj"_s, u"3 Adjustment to alternative minimum taxable income"_s},
                     {u"AMTTax"_s, u"4 Increase (or decrease) in alternative minimum tax"_s},
                     {u"Adjustment"_s, u"5 Adjustment to taxable income"_s},
                     {u"Ceiling"_s, u"6 Overpayment ceiling"_s},
                     {u"Change"_s, u"7 Increase (or decrease) in tax"_s},
                     {u"InterestDue"_s, u"8 Interest due on increase"_s},
                     {u"InterestRefunded"_s, u"9 Interest to be refunded on decrease"_s}});
    return out;
}

void Print8697Part1Print(TQoformInfo*)
{
    if (Dm8697)
        PrintLookBackInterest(Dm8697->Lines, Dm8697->TotalInterestDue(), Dm8697->TotalInterestRefunded());
    else
        ClearFedPrintSlots();
}

void Print8866Print(TQoformInfo*)
{
    if (Dm8866)
        PrintLookBackInterest(Dm8866->Lines, Dm8866->TotalInterestDue(), Dm8866->TotalInterestRefunded());
    else
        ClearFedPrintSlots();
}

void PrintPrepare8697Part1(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (all || Form8697HoldsEntry())
        AddFormCopy(u"Form 8697 p1"_s, F8697_Title, u"TFmz86971"_s, &Print8697Part1Print, std::move(linkForm));
}

void Print8697Part2Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    TCalcSchedule* part = Dm8697 ? Dm8697->so8697Simplified : nullptr;
    if (!part)
        return;
    const QStringList columns = TDm8697::SimplifiedColumns();
    const QList<int> rows = TDm8697::RowsWithEntries(part);
    for (int column = 0; column < TFmz86972::sYearColumns && column < rows.size(); ++column)
        for (int line = 0; line < columns.size(); ++line)
            PutSlot(TFmz86972::YearSlot(line, column), F8697_Cell(part, rows[column], columns[line]));
    const QString due = TDm8697::Total(part, u"InterestDue"_s);
    const QString refunded = TDm8697::Total(part, u"InterestRefunded"_s);
    PutSlot(TFmz86972::sTotalDue, due);
    PutSlot(TFmz86972::sTotalRefunded, refunded);
    if (due.isEmpty() && refunded.isEmpty())
        return;
    const qint64 net = due.toLongLong() - refunded.toLongLong();
    PutSlot(net < 0 ? TFmz86972::sNetRefunded : TFmz86972::sNetOwed, QString::number(qAbs(net)));
}

void PrintPrepare8697Part2(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (all || (Dm8697 && !TDm8697::RowsWithEntries(Dm8697->so8697Simplified).isEmpty()))
        AddFormCopy(u"Form 8697 p2"_s, F8697_Title, u"TFmz86972"_s, &Print8697Part2Print, std::move(linkForm));
}

void PrintPrepare8866(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (all || (Dm8866 && (LookBackHoldsEntry(Dm8866->Lines) || !TDm8697::RowsWithEntries(Dm8866->so8866Years).isEmpty())))
        AddFormCopy(u"Form 8866"_s, F8866_Title, u"TFmz8866"_s, &Print8866Print, std::move(linkForm));
}

int PrintPrepare8697InterestCalc(std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (!Dm8697)
        return 0;
    return F8697_InterestStatement(Dm8697->Lines, u"Form 8697"_s, Dm8697->ce8697DueDate->Text(),
                                   std::move(linkForm), Form8697PriorYearLines(), Form8697ContractLines());
}

int PrintPrepare8866InterestCalc(std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (!Dm8866)
        return 0;
    std::vector<TFedFigureLine> years;
    F8697_PartILines(years, Dm8866->so8866Years);
    return F8697_InterestStatement(Dm8866->Lines, u"Form 8866"_s, QString(), std::move(linkForm), years);
}

std::vector<TFedFigureLine> LookBackFigureLines(const TLookBackLines& lines, const QString& interestTo)
{
    const auto amount = [](const TCalcElement* e) { return e->Text().trimmed(); };
    std::vector<TFedFigureLine> out = {
        {u"Taxable income as reported"_s, amount(lines.Income)},
        {u"Net change of income under the look-back method"_s, amount(lines.Adjustment)},
        {u"Recomputed taxable income"_s, amount(lines.Recomputed)},
        {u"Income tax on the recomputed taxable income"_s, amount(lines.RecomputedTax)}};
    const qint64 interest = lines.Interest->AsAmount();
    QString interestCaption = interest < 0 ? u"Interest to be refunded"_s : u"Interest due"_s;
    if (!interestTo.trimmed().isEmpty())
        interestCaption += u", figured to "_s + interestTo.trimmed();
    out.push_back({interestCaption, lines.Interest->IsEmpty() ? QString() : QString::number(qAbs(interest))});
    return out;
}

bool TPrintLookBack::Needed() { return Lines() && LookBackHoldsEntry(*Lines()); }

QString TPrintLookBack::Title() const { return F8697_ShortTitle(Form()); }

std::vector<TFedFigureLine> TPrintLookBack::FigureLines() const
{
    return Lines() ? LookBackFigureLines(*Lines(), InterestTo()) : std::vector<TFedFigureLine>{};
}

namespace {

struct F8697_Column {
    QString Name, Caption;
    bool Amount = false;
};

// The lines of a table's rows holding an entry under a heading: each column
// with its caption, an amount in the amount column, a text after its caption.
void F8697_TableLines(std::vector<TFedFigureLine>& out, TCalcSchedule* table, const QString& heading,
                      const std::vector<F8697_Column>& columns)
{
    const QList<int> rows = TDm8697::RowsWithEntries(table);
    if (rows.isEmpty())
        return;
    out.push_back({heading, QString(), false});
    for (int row : rows)
        for (const F8697_Column& column : columns)
            if (const QString text = F8697_Cell(table, row, column.Name); text.isEmpty())
                continue;
            else if (column.Amount)
                out.push_back({u"  "_s + column.Caption, text});
            else
                for (const QString& line : WrapFedText(column.Caption + u": "_s + text, F8697_LabelChars - 2))
                    out.push_back({u"  "_s + line, QString(), false});
}

// A statement of label and figure lines, one part.
int F8697_LinesStatement(const QString& form, const QString& title, const std::vector<TFedFigureLine>& lines,
                         std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    TDeprecListPart part;
    part.Title = title;
    part.Columns = {{u"Description"_s, F8697_LabelChars}, {u"Amount"_s, 14, true}};
    for (const TFedFigureLine& line : lines)
        part.Rows.push_back({line.Label, line.Figure});
    auto* parameters = new TDeprecListParameters(F8697_ShortTitle(form), form + u" Statements"_s, {part});
    parameters->OnGetLinkForm = std::move(linkForm);
    return PrintPrepareDeprecLists(parameters);
}

// A label wider than the label column on lines of its own, the figure on
// the last.
void F8697_Wrapped(std::vector<TFedFigureLine>& out, const QString& indent, const QString& label,
                   const QString& figure)
{
    const QStringList lines = WrapFedText(label, F8697_LabelChars - int(indent.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        out.push_back({indent + lines[i], i + 1 == lines.size() ? figure : QString(), i + 1 == lines.size()});
}

}  // namespace

std::vector<TFedFigureLine> Form8697ContractLines()
{
    std::vector<TFedFigureLine> out;
    if (!Dm8697)
        return out;
    using TSchedule = TDm8697::TContractSchedule;
    TCalcSchedule* contracts = Dm8697->so8697Contracts;
    for (TSchedule schedule : {TSchedule::Regular, TSchedule::RegularFromK1, TSchedule::Simplified,
                               TSchedule::SimplifiedFromK1, TSchedule::AMT, TSchedule::AMTFromK1}) {
        const QList<int> rows = Dm8697->ContractRows(schedule);
        if (rows.isEmpty())
            continue;
        F8697_Wrapped(out, QString(), TDm8697::ScheduleCaption(schedule), QString());
        out.back().Amount = false;
        for (int row : rows) {
            for (const QString& column : TDm8697::ContractColumns())
                if (const QString text = F8697_Cell(contracts, row, column); !text.isEmpty() && column != u"AMT")
                    for (const QString& line :
                         WrapFedText(TDm8697::ContractYearCaption(column) + u": "_s + text, F8697_LabelChars - 2))
                        out.push_back({u"  "_s + line, QString(), false});
            TCalcSchedule* years = Dm8697->ContractYears(row);
            for (int year : TDm8697::RowsWithEntries(years)) {
                const QString yr = F8697_Cell(years, year, u"Year"_s);
                out.push_back({u"  Year "_s + (yr.isEmpty() ? u"(not given)"_s : yr), QString(), false});
                // Every amount entered prints, the schedule's or not.
                for (const QString& column : TDm8697::ContractYearColumns())
                    if (const QString figure = F8697_Cell(years, year, column); !figure.isEmpty() && column != u"Year")
                        F8697_Wrapped(out, u"    "_s, TDm8697::ContractYearCaption(column), figure);
            }
        }
    }
    return out;
}

std::vector<TFedFigureLine> Form8697StatementLines()
{
    std::vector<TFedFigureLine> out = Form8697PriorYearLines();
    if (!Dm8697)
        return out;
    for (TFedFigureLine& line : Form8697ContractLines())
        out.push_back(std::move(line));
    F8697_TableLines(out, Dm8697->so8697AltMethod, u"Alternative Method of Interest Computation"_s,
                     {{u"Explanation"_s, u"Explanation"_s}, {u"Amount"_s, u"Amount"_s, true}});
    F8697_TableLines(out, Dm8697->so8697PassThruEntities, u"Identification of Pass-Through Entities"_s,
                     {{u"Name"_s, u"Name of pass-through entity"_s}, {u"EIN"_s, u"Employer identification number"_s}});
    return out;
}

std::vector<TFedFigureLine> Form8866StatementLines()
{
    std::vector<TFedFigureLine> out;
    if (Dm8866)
        F8697_TableLines(out, Dm8866->so8866Sch, u"Adjustment to Taxable Income"_s,
                         {{u"Year"_s, u"Year"_s},
                          {u"Property"_s, u"Name of property"_s},
                          {u"Deducted"_s, u"Column A: depreciation previously deducted"_s, true},
                          {u"Allowable"_s, u"Column B: depreciation allowable for prior year"_s, true}});
    return out;
}

int PrintPrepare8697FiledApart(std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (!Dm8697 || !Dm8697->FilingSeparately() || !Form8697HoldsEntry())
        return 0;
    std::vector<TFedFigureLine> lines = LookBackFigureLines(Dm8697->Lines, Dm8697->ce8697DueDate->Text());
    for (TFedFigureLine& line : Form8697StatementLines())
        lines.push_back(std::move(line));
    return F8697_LinesStatement(u"Form 8697"_s, u"Statements of the form filed separately"_s, lines,
                                std::move(linkForm));
}

int PrintPrepare8866FiledApart(std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (!Dm8866 || !Dm8866->FilingSeparately() || !LookBackHoldsEntry(Dm8866->Lines))
        return 0;
    std::vector<TFedFigureLine> lines = LookBackFigureLines(Dm8866->Lines, QString());
    for (TFedFigureLine& line : Form8866StatementLines())
        lines.push_back(std::move(line));
    if (const QString explanation = Dm8866->ce8866Explanation->Text().simplified(); !explanation.isEmpty())
        for (const QString& line : WrapFedText(u"Explanation of computed interest: "_s + explanation, F8697_LabelChars))
            lines.push_back({line, QString(), false});
    return F8697_LinesStatement(u"Form 8866"_s, u"Statements of the form filed separately"_s, lines,
                                std::move(linkForm));
}

bool TPrint8697::Needed() { return Form8697HoldsEntry(); }

std::vector<TFedFigureLine> TPrint8697::FigureLines() const
{
    std::vector<TFedFigureLine> out = TPrintLookBack::FigureLines();
    for (TFedFigureLine& line : Form8697StatementLines())
        out.push_back(std::move(line));
    return out;
}

std::vector<TFedFigureLine> TPrint8866::FigureLines() const
{
    std::vector<TFedFigureLine> out = TPrintLookBack::FigureLines();
    for (TFedFigureLine& line : Form8866StatementLines())
        out.push_back(std::move(line));
    return out;
}

const TLookBackLines* TPrint8697::Lines() const { return Dm8697 ? &Dm8697->Lines : nullptr; }

QString TPrint8697::InterestTo() const { return Dm8697 ? Dm8697->ce8697DueDate->Text() : QString(); }

const TLookBackLines* TPrint8866::Lines() const { return Dm8866 ? &Dm8866->Lines : nullptr; }

bool TPrint8697Deminimus::Needed() { return Dm8697 && Dm8697->DeminimusElected() && !FigureLines().empty(); }

std::vector<TFedFigureLine> TPrint8697Deminimus::FigureLines() const
{
    std::vector<TFedFigureLine> out;
    TCalcSchedule* table = Dm8697 ? Dm8697->so8697DeminimusTrades : nullptr;
    for (int row = 0; table && row < table->RowCount(); ++row) {
        const QString name = F8697_Cell(table, row, u"Name"_s);
        QString tin = F8697_Cell(table, row, u"EIN"_s);
        if (tin.isEmpty())
            tin = F8697_Cell(table, row, u"SSN"_s);
        const QString business = F8697_Cell(table, row, u"Business"_s);
        if (name.isEmpty() && tin.isEmpty() && business.isEmpty())
            continue;
        out.push_back({tin.isEmpty() ? name : name + u"   "_s + tin, QString(), false});
        if (!business.isEmpty())
            out.push_back({u"  "_s + business, QString(), false});
    }
    return out;
}
