// The print events of the comparisons of years.
#include "modules/corp/print/CzComparePrint.h"
#include "modules/corp/print/CzPrintEvents.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppSch.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

#include <QPointer>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int CzCompareAmountWidth = 11;
constexpr int CzCompareFirstLine = 2;
constexpr int CzCompareLastDataLine = 61;

// The amount columns' left edges: the compared years oldest first, then the
// change of the two-year comparison.
std::vector<int> CzCompareColumns(int years)
{
    return years == 2 ? std::vector<int>{45, 57, 69} : std::vector<int>{34, 46, 58, 70};
}

QString CzCompareName()
{
    QString name = DmFed ? DmFed->GenInfo.Name.trimmed() : QString();
    if (name.isEmpty() && DmCClc)
        name = DmCClc->cePg1Name->Text().trimmed();
    return name.left(50);
}

// The page heading: the corporation, the title and the years, a rule across
// the page, and the years over their columns. Answers the first data line.
int CzCompareHeader(const TCompareYearsReport& report, const std::vector<int>& columns)
{
    const int width = GetLineWidthChars();
    int line = CzCompareFirstLine;
    for (const QString& text : {CzCompareName(), u"Tax Return Summary"_s, report.Period()})
        PrCJ(1, line++, width, text);
    SetPenSize(0);
    PrLine(1, line - 1, 0, width);
    SetPenSize(1);
    line += 1;
    for (size_t year = 0; year < report.Years.size(); ++year) {
        // The two-year comparison names a prior year only when the history
        // has it; the four-year one heads every column.
        if (report.WithChange && year == 0 && report.Rows[year] < 0)
            continue;
        PrintColumnHeader(columns[year], line, CzCompareAmountWidth, {QString::number(report.Years[year])});
    }
    if (report.WithChange)
        PrintColumnHeader(columns.back(), line, CzCompareAmountWidth, {u"Change"_s});
    return line + 2;
}

void CzComparePageFooter()
{
    TPrintCon* con = TPrintCon::Current();
    PrCJ(1, con->Document().Lines(), con->Document().Columns(), u"Page "_s + QString::number(con->PageNumber()));
}

void CzCompareBold(const std::function<void()>& print)
{
    SaveFontInfo();
    SetFontInfo(Pr->Font.Name, Pr->Font.Size, fsBold);
    print();
    RestoreFontInfo();
}

void CzCompareAmounts(const TCompareYearsReport::TLine& line, const std::vector<int>& columns)
{
    // The report leaves blank what prints blank: a detail's zero, a year
    // without a row.
    for (size_t year = 0; year < line.Amounts.size(); ++year)
        if (!line.Amounts[year].isEmpty())
            PrRJ(columns[year], 0, CzCompareAmountWidth, fmt(line.Amounts[year]));
    if (!line.Change.isEmpty())
        PrRJ(columns.back(), 0, CzCompareAmountWidth, fmt(line.Change));
}

// A rule under each amount column of the line just printed: the columns of
// the years the history has, and the change. A year without a row stays an
// empty column, without rules that would suggest figures of nothing.
void CzCompareUnderline(const TCompareYearsReport& report, const std::vector<int>& columns)
{
    for (size_t year = 0; year < report.Rows.size(); ++year)
        if (report.Rows[year] >= 0)
            PrLine(columns[year], 0, 0, CzCompareAmountWidth);
    if (report.WithChange)
        PrLine(columns.back(), 0, 0, CzCompareAmountWidth);
}

void CzComparePrint(int years)
{
    if (!Dm1120CmpYrs || !DmCClc)
        return;
    const TCompareYearsReport report = Dm1120CmpYrs->Comparison(years);
    const std::vector<int> columns = CzCompareColumns(years);
    SetHdrFtr([&report, &columns] { return CzCompareHeader(report, columns); }, CzComparePageFooter,
              CzCompareFirstLine, CzCompareLastDataLine);
    Pr->EnsurePage();

    // A group opens with its title or its dotted caption; a rule closes it,
    // and a rule sets its total off from its details.
    const std::vector<TCompareYearsReport::TLine>& lines = report.Lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TCompareYearsReport::TLine& line = lines[i];
        switch (line.Kind) {
        case TCompareYearsReport::lkTitle:
            CzCompareBold([&] { Print(1, -1, line.Label); });
            break;
        case TCompareYearsReport::lkCaptionTotal:
            CzCompareBold([&] { Print(1, -1, line.Label); });
            CzCompareAmounts(line, columns);
            break;
        case TCompareYearsReport::lkTotal:
            CzCompareUnderline(report, columns);
            [[fallthrough]];
        case TCompareYearsReport::lkDetail:
            Print(1, -1, line.Label);
            CzCompareAmounts(line, columns);
            break;
        }
        const bool groupEnds = i + 1 == lines.size() || lines[i + 1].Kind == TCompareYearsReport::lkTitle
                            || lines[i + 1].Kind == TCompareYearsReport::lkCaptionTotal;
        if (groupEnds)
            CzCompareUnderline(report, columns);
    }
    CzComparePageFooter();
    SetHdrFtr(nullptr, nullptr, -1, -1);
}

// The pages of one comparison as statement pages of the print list, each
// linked back to the compare-years page; the page number stays in Tag.
class TCzComparePages final : public TPrintSuppBase {
public:
    struct TWhich final : TClassParameters {
        TWhich(int years, TQoformInfo* link) : Years(years), Link(link) {}
        int Years;
        QPointer<TQoformInfo> Link;
    };
    using TPrintSuppBase::TPrintSuppBase;
    void PrintAllPages() override { CzComparePrint(Which().Years); }
    void SetFormInfo(TQoformInfo* info) override
    {
        info->Kind = pkForm;
        info->Tag = info->PrintIndex;
        info->Description = QString::number(Which().Years) + u" Year Comparison p."_s + QString::number(info->Tag);
        QPointer<TQoformInfo> link = Which().Link;
        info->OnGetLinkForm = [link](TQoformInfo*) -> TQoformInfo* { return link.data(); };
    }

private:
    const TWhich& Which() const { return static_cast<const TWhich&>(*Parameters()); }
};

int CzCompareList(int years, TQoformInfo* link)
{
    // Nothing to compare without the corporation's return and its history.
    if (!Dm1120CmpYrs || !DmCClc)
        return 0;
    return TPrintSuppBase::PrintPrepare<TCzComparePages>(new TCzComparePages::TWhich(years, link));
}

}  // namespace

void Print2YearComparison() { CzComparePrint(2); }
void Print4YearComparison() { CzComparePrint(4); }

void BindComparisonPrinters(TCDescriptors& forms)
{
    QPointer<TCDescriptors> set(&forms);
    forms.List4YearComparisonPages = [set] { return CzCompareList(4, set ? set->InputCompare : nullptr); };
    forms.List2YearComparisonPages = [set] { return CzCompareList(2, set ? set->InputCompare : nullptr); };
}
