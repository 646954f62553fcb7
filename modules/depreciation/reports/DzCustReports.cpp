/*
 * Prints the preparer's two custom-report kinds, the asset list and the group summary, and
 * supplies the field catalogue and the per-asset value of each catalogue key. PrintCustomAssetList
 * and PrintCustomGroupSummary first read the active report's name, type and parsed field lines.
 * They then build a statement and run it through PrintStatement, which sets the file-level Sch and
 * Active that the page and column heading routines read. The schedule routine lays out columns
 * from the field lines, adds up totals, prints the header, the rows and the totals. Each cell
 * comes from AssetValue on the current asset of the linked register's context.
 */
#include "modules/depreciation/reports/DzCustReports.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/reports/DzSuppKinds.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DzCustReports {

namespace {

// The register context whose current asset CurrentAsset and the statements' TCurrentAsset read.
TZazContext& Ctx()
{
    return LinkedRegister(u"The custom reports have no client's register to print"_s).Ctx();
}

// The asset's own row of its group, read by column name.
QString RowText(const TAsset& asset, QStringView column)
{
    // A negative group or asset index leaves no schedule row to read, so the value is empty text
    // instead of an indexed lookup.
    if (asset.gi < 0 || asset.ai < 0)
        return {};
    return DmDClc->soAssetGroups->GetEmbSch(asset.gi, 0)->GetSchItem(asset.ai, column)->Text();
}

// Miles print only for the vehicle asset types; any other asset gets an empty cell.
QString MilesText(const TAsset& asset, qint64 miles) { return IsVehicle(asset) ? QString::number(miles) : QString(); }

// Which year of the projection a key "Zaz1" to "Zaz5" names; 0 for another key.
int ProjectedYear(QStringView key)
{
    // "Zaz3" gives 3; "Zaz0" gives 0, so the current year never counts as a projection; "Zaz9" and
    // "Zaz12" also give 0.
    if (key.size() != 4 || !key.startsWith(u"Zaz"))
        return 0;
    const int y = key.back().digitValue();
    return y >= 1 && y <= 5 ? y : 0;
}

// The convention is read from the register book whichever book is printing. Only methods '2', '3'
// and 'M' get one. For example, method '2', life 5 and MidQtr false give "HY".
QString Convention(const TAsset& asset)
{
    const QChar method = asset.bkMethod[biReg].AsChar();
    if (method != u'2' && method != u'3' && method != u'M')
        return {};
    const qint64 life = asset.bkLife[biReg].AsInt();
    if (life == 27 || life == 31 || life == 39)
        return u"MM"_s;
    return asset.MidQtr ? u"MQ"_s : u"HY"_s;
}

QString Activity4562Name(const TAsset& asset)
{
    // With no bridge there is no activity name. A return with a single activity is always named
    // "Page 1".
    TZazBridgeAccess* bridge = DmDClc->cs4562Zaz;
    if (!bridge)
        return {};
    if (bridge->ReturnIsTheOnlyActivity())
        return u"Page 1"_s;
    // The asset's Index4562 picks the row of its activity's table. An index that does not parse or
    // falls outside the table falls back to row 0; for example, " 7 " on a three-row table reads
    // row 0.
    TCalcSchedule* table = bridge->GetBridgeSch(asset.Form4562.Activity());
    if (!table || table->RowCount() == 0)
        return {};
    bool ok = false;
    int row = asset.Form4562.Index4562.trimmed().toInt(&ok);
    if (!ok || row < 0 || row >= table->RowCount())
        row = 0;
    return table->GetSchItem(row, u"Description")->Text();
}

}  // namespace

// Throws when the context has no current asset, so every caller can hold a reference.
TAsset& CurrentAsset()
{
    TAsset* asset = Ctx().Asset;
    if (!asset)
        throw Exception(u"The custom report has no current asset"_s);
    return *asset;
}

// Fourteen at-signs make an unknown key stand out on the printed page.
QString UnknownFieldText() { return QString(14, u'@'); }

bool IsVehicle(const TAsset& asset) { return QStringView(u"AENST").contains(asset.AssetType.AsChar()); }

const std::vector<TCatalogueField>& Catalogue()
{
    // Built once on first call; CatalogueField hands out pointers into this static table, which
    // stay valid for the program's life. Each entry is key, label, default width, first heading,
    // second heading.
    static const std::vector<TCatalogueField> fields = {
        {u"AssetID"_s, u"AssetID"_s, 8, {}, {}},
        {u"Description"_s, u"Description"_s, 30, {}, u"Description"_s},
        {u"DateAcq"_s, u"Date Acquired"_s, 8, u"Date"_s, u"Acquired"_s},
        {u"Sold"_s, u"Date Sold"_s, 8, u"Date"_s, u"Sold"_s},
        {u"AssetType"_s, u"Asset Type"_s, 4, {}, u"Type"_s},
        {u"TangLine"_s, u"Tangible Line Number"_s, 4, u"Tang"_s, u"Line"_s},
        {u"TangLoc"_s, u"Tangible Location"_s, 20, {}, u"Tangible Location"_s},
        {u"Sch4562"_s, u"Form 4562 Form/Schedule"_s, 5, u"4562"_s, u"Form"_s},
        {u"Index4562"_s, u"Form 4562 Index/Name"_s, 20, {}, u"Business Activity"_s},
        {u"Convention"_s, u"Convention"_s, 4, {}, u"Conv"_s},
        {u"AltRecov"_s, u"Alternate Recovery Period"_s, 5, u"Alt"_s, u"Recov"_s},
        {u"ITC"_s, u"ITC"_s, 8, {}, u"ITC"_s},
        {u"AmortCode"_s, u"Amortization Code"_s, 5, u"Amort"_s, u"Code"_s},
        {u"VIN"_s, u"VIN #"_s, 17, {}, u"VIN #"_s},
        {u"PercentBus"_s, u"Percent Business"_s, 5, u"%"_s, u"Bus"_s},
        {u"BusMiles"_s, u"Business Miles"_s, 6, u"Bus."_s, u"Miles"_s},
        {u"TotMiles"_s, u"Total Miles"_s, 6, u"Total"_s, u"Miles"_s},
        {u"CommMiles"_s, u"Commuting Miles"_s, 6, u"Comm."_s, u"Miles"_s},
        {u"OthMiles"_s, u"Other Miles"_s, 6, u"Other"_s, u"Miles"_s},
        {u"PrinUse"_s, u"Principal Use of Vehicle"_s, 4, u"Prin"_s, u"Use"_s},
        {u"PersUse"_s, u"Personal Use of Vehicle"_s, 4, u"Pers"_s, u"Use"_s},
        {u"OtherVeh"_s, u"Other Vehicle Available"_s, 4, u"Other"_s, u"Veh"_s},
        {u"MidQtrInd"_s, u"MidQtr Indicator"_s, 1, {}, {}},
        {u"SoldInd"_s, u"Date Sold Indicator"_s, 1, {}, {}},
        {u"SpecAllInd"_s, u"Special Allowance Indicator"_s, 1, {}, {}},
        {u"Cost"_s, u"Cost"_s, 8, {}, u"Cost"_s},
        {u"Method"_s, u"Method"_s, 4, {}, u"Meth"_s},
        {u"Life"_s, u"Life"_s, 4, {}, u"Life"_s},
        {u"Prior"_s, u"Prior Depreciation"_s, 8, u"Prior"_s, u"Deprec"_s},
        {u"Sec179"_s, u"Section 179"_s, 6, u"Sec"_s, u"179"_s},
        {u"Zaz0"_s, u"Current Depreciation"_s, 8, u"Current"_s, u"Deprec"_s},
        {u"Accum"_s, u"Accumulated Depreciation"_s, 8, u"Accum"_s, u"Deprec"_s},
        {u"Zaz1"_s, u"Depreciation Next Year"_s, 8, u"Deprec"_s, u"Next Year"_s},
        {u"Zaz2"_s, u"Depreciation Year2"_s, 8, u"Deprec"_s, u"Year 2"_s},
        {u"Zaz3"_s, u"Depreciation Year3"_s, 8, u"Deprec"_s, u"Year 3"_s},
        {u"Zaz4"_s, u"Depreciation Year4"_s, 8, u"Deprec"_s, u"Year 4"_s},
        {u"Zaz5"_s, u"Depreciation Year5"_s, 8, u"Deprec"_s, u"Year 5"_s},
        {u"SpecAllowance"_s, u"Special Allowance"_s, 8, u"Special"_s, u"Allowance"_s},
    };
    return fields;
}

const TCatalogueField* CatalogueField(const QString& key)
{
    // Linear search that returns the first entry with the key.
    for (const TCatalogueField& field : Catalogue())
        if (field.Key == key)
            return &field;
    return nullptr;
}

// The line's tab-separated parts are label, width, key, the two headings and the blank count, in
// the order FieldLines reads them back. For example, Zaz1 with width 8 and heading "Next Year" (9
// characters) gives width 9.
QString DefaultFieldLine(const TCatalogueField& field)
{
    // A heading wider than its column would run into the next column's.
    const qsizetype width = std::max({qsizetype(field.Width), field.Heading1.size(), field.Heading2.size()});
    return QStringList{field.Label, QString::number(width).rightJustified(2), field.Key, field.Heading1,
                       field.Heading2, u"1"_s}
        .join(u'\t');
}

QString AssetValue(const QString& key, TAsset& asset, TBookIndex book)
{
    // Book fields index the book's value array; the other keys ignore the book.
    const auto bookText = [&](const TBookValues& values) { return values[book].AsStr(); };
    if (key == u"AssetID")
        return asset.AssetID;
    if (key == u"Description")
        return asset.Description;
    if (key == u"DateAcq")
        return asset.DateAcq.AsStr();
    if (key == u"Sold")
        return asset.DateSold.AsStr();
    if (key == u"AssetType")
        return asset.AssetType.Empty() ? QString() : QString(asset.AssetType.AsChar());
    // TangLine and VIN are read from the asset's group row under the key as column name.
    if (key == u"TangLine" || key == u"VIN")
        return RowText(asset, key);
    if (key == u"TangLoc")
        return DmDClc->Engine().Tang().Loc().GetName(RowText(asset, key));
    if (key == u"Sch4562")
        return asset.Form4562.Sch4562();
    if (key == u"Index4562")
        return Activity4562Name(asset);
    if (key == u"Convention")
        return Convention(asset);
    if (key == u"AltRecov")
        return asset.AltRecov.AsStr();
    if (key == u"ITC")
        return asset.ITC > 0 ? QString::number(asset.ITC) : QString();
    if (key == u"AmortCode")
        return asset.AmortCode;
    // Full business use (1) prints nothing; any other value prints with a percent sign.
    if (key == u"PercentBus")
        return asset.PercentBus.AsReal() == 1 ? QString() : asset.PercentBus.AsStr() + u'%';
    if (key == u"BusMiles")
        return MilesText(asset, asset.Auto.BusMiles());
    if (key == u"TotMiles")
        return MilesText(asset, asset.Auto.TotMiles());
    if (key == u"CommMiles")
        return MilesText(asset, asset.Auto.CommMiles);
    if (key == u"OthMiles")
        return MilesText(asset, asset.Auto.OtherMiles());
    if (key == u"PrinUse" || key == u"PersUse" || key == u"OtherVeh")
        return IsVehicle(asset) ? RowText(asset, key) : QString();
    if (key == u"MidQtrInd")
        return asset.MidQtr ? u"M"_s : QString();
    // '#' marks a disposal in the next year, '*' one in the current year.
    if (key == u"SoldInd")
        return asset.CurrDisp() == caNext ? u"#"_s : asset.CurrDisp() == caCurrent ? u"*"_s : QString();
    if (key == u"SpecAllInd")
        return asset.bkSpecAllowance[book].AsInt() > 0 ? u"S"_s : QString();
    if (key == u"Cost")
        return bookText(asset.bkCost);
    if (key == u"Method")
        return asset.bkMethod[book].Empty() ? QString() : QString(asset.bkMethod[book].AsChar());
    if (key == u"Life")
        return asset.bkLife[book].AsStr();
    if (key == u"Prior")
        return TextOr0(bookText(asset.bkPrior));
    if (key == u"Sec179")
        return bookText(asset.bkSec179);
    if (key == u"Zaz0")
        return TextOr0(asset.bkZaz[book][0].AsStr());
    if (key == u"Accum")
        return TextOr0(bookText(asset.bkAccum));
    // For a projection year y, an asset acquired next year whose acquisition date falls inside
    // year y shows that year's depreciation plus its Section 179 and special allowance. For
    // example, 1000 + 500 + 200 prints "1700". A zero date never takes this path.
    if (const int y = ProjectedYear(key)) {
        const TProgramDates& dates = *asset.Ctx.ProgDates;
        const TZazDay acquired = asset.DateAcq.AsDate();
        // An asset bought after this year shows, in its year, all it deducts then.
        if (asset.CurrAcq() == caNext && acquired != 0 && acquired >= dates.YearStart(y).AsDate() &&
            acquired <= dates.YearEnd(y).AsDate())
            return QString::number(asset.bkZaz[book][size_t(y)].AsInt() + asset.bkSec179[book].AsInt() +
                                   asset.bkSpecAllowance[book].AsInt());
        return TextOr0(asset.bkZaz[book][size_t(y)].AsStr());
    }
    if (key == u"SpecAllowance")
        return bookText(asset.bkSpecAllowance);
    return UnknownFieldText();
}

// Each definition line is split on tabs. A missing part reads as empty, so a short line gets an
// empty key and headings rather than failing.
std::vector<TFieldLine> FieldLines(const QString& reportName, const QStringList& lines)
{
    std::vector<TFieldLine> fields;
    for (const QString& text : lines) {
        const QStringList parts = text.split(u'\t');
        TFieldLine line;
        line.Key = parts.value(2);
        line.Headings = {parts.value(3), parts.value(4)};
        // An empty entry takes the given default before parsing. For example, " 12" gives 12,
        // "abc" or "0" for a width raises, and an empty blank count gives 1. The message names the
        // report, the field's label and the entry as typed.
        const auto number = [&](int index, const QString& what, int low, const QString& empty) {
            const QString entry = parts.value(index).trimmed();
            bool ok = false;
            const int value = (entry.isEmpty() ? empty : entry).toInt(&ok);
            if (!ok || value < low || value > 99)
                throw Exception(u"The custom report \"%1\" cannot print: the %2 of its field \"%3\" is \"%4\", "
                                u"not a whole number from %5 to 99. Correct it on the report designer."_s
                                    .arg(reportName, what, parts.value(0), entry)
                                    .arg(low));
            return value;
        };
        // The width has no default, so an empty width always raises.
        line.Width = number(1, u"width"_s, 1, {});
        // A line the designer has not completed yet has one blank before the next column.
        line.Blanks = number(5, u"space between columns"_s, 0, u"1"_s);
        fields.push_back(std::move(line));
    }
    return fields;
}

// ---------------------------------------------------------------- columns

TColAlignment TReportCol::GetAlignment() const
{
    // The alignment comes from the key lists of centered and left-justified fields.
    return KeyAlignment(fieldName, CenteredFields(), LeftJustifiedFields());
}

// Only left-aligned text is cut to the width. For example, a 40-character description in a 30-wide
// column prints its first 30 characters.
void TReportCol::PrintText(int y, const QString& text) const
{
    const TColAlignment alignment = GetAlignment();
    // A left-aligned value never runs into the next column.
    PrintAligned(y, alignment == taLeftJustify ? text.left(Width) : text, alignment);
}

void TReportCol::PrintHeadings(int y, bool fromMargin) const
{
    // From the margin, the headings span from column 1 to the column's end. For example, Left 10
    // and Width 8 give width 17 from column 1.
    const int left = fromMargin ? 1 : Left;
    const int width = fromMargin ? Left + Width - 1 : Width;
    QStringList headings{TitleLine[0], TitleLine[1]};
    // Empty headings stay empty so they print nothing.
    if (fromMargin || GetAlignment() == taLeftJustify)
        for (QString& heading : headings)
            if (!heading.isEmpty())
                heading = heading.leftJustified(width, u' ');
    PrintColumnHeader(left, y, width, headings);
}


// The value is read in the current asset's own book.
QString TAssetListReportCol::GetValue() const
{
    TAsset& asset = CurrentAsset();
    return AssetValue(fieldName, asset, asset.BookIndex);
}

void TAssetListReportCol::UpdateTotal()
{
    // Adds only for a totaled column and an asset the query passes. The printed text is turned
    // back into a whole number.
    if (ShowTotal && AssetQualifies())
        Total += WholeNumber(GetValue());
}

bool TGroupSumReportCol::SummedPerGroup() const
{
    // Miles columns sum per group even without a total, so each group row shows its miles.
    return ShowTotal || Listed(u"$BusMiles$TotMiles$CommMiles$OthMiles$", fieldName);
}

TBookIndex TGroupSumReportCol::AmountBook() const { return CurrentAsset().BookIndex; }

qint64 TGroupSumReportCol::GetAssetValue() const
{
    static const QString amounts = u"$Accum$Cost$Zaz0$Zaz1$Zaz2$Zaz3$Zaz4$Zaz5$Prior$Sec179$SpecAllowance$"_s;
    TAsset& asset = CurrentAsset();
    const TBookIndex book = AmountBook();
    // AmountKey is virtual, so a subclass column may sum a key other than its own.
    const QString key = AmountKey();
    // The stored projections: a summary leaves out the next-year sum of the list.
    if (const int y = ProjectedYear(key))
        return asset.bkZaz[book][size_t(y)].AsInt();
    if (Listed(u"$BusMiles$TotMiles$CommMiles$OthMiles$", key) || Listed(amounts, key))
        return WholeNumber(AssetValue(key, asset, book));
    // Any other key raises. SumPerGroup calls this only for columns that sum per group.
    throw Exception(u"Bad field name in GetAssetValue"_s);
}

QString TGroupSumReportCol::GetValue(int i) const { return GroupRowText(fieldName, FclValue, i); }

void TGroupSumReportCol::UpdateTotal()
{
    // Reset first, so recomputing never counts a group twice.
    Total = 0;
    for (qint64 value : FclValue)
        Total += value;
}

// at() raises for a group index beyond FclValue, which SumPerGroup sizes to the group count.
void TGroupSumReportCol::UpdateValue(int i) { FclValue.at(size_t(i)) += GetAssetValue(); }

namespace {

// The asset list totals the special allowance; the group summary does not.
const QString AssetListTotals = u"$Cost$Prior$Sec179$SpecAllowance$Zaz0$Zaz1$Zaz2$Zaz3$Zaz4$Zaz5$Accum$"_s;
const QString GroupSumTotals = u"$Cost$Prior$Sec179$Zaz0$Zaz1$Zaz2$Zaz3$Zaz4$Zaz5$Accum$"_s;

}  // namespace

TAssetListReportCols::TAssetListReportCols(const std::vector<TFieldLine>& lines)
{
    LayOut(lines, AssetListTotals);
}

TGroupSumReportCols::TGroupSumReportCols(const std::vector<TFieldLine>& lines)
{
    LayOut(lines, GroupSumTotals);
}

// ---------------------------------------------------------------- shared

TActiveReport ActiveReport()
{
    // Raises when no custom reports are loaded for the client. Parsing the field lines here makes
    // a bad width or blank count raise before any statement is built.
    if (!Reports)
        throw Exception(u"The custom reports are not read for this client"_s);
    const TZazCustomReport* report = Reports->GetReport(Reports->ActiveIndex());
    TActiveReport active;
    active.Name = report->Name;
    active.Type = report->ReportType;
    active.Lines = FieldLines(report->Name, report->slFields);
    return active;
}

// No active query means every asset passes.
bool QueryActive() { return Querys && Querys->ActiveIndex() >= 0; }
bool QueryPasses() { return !QueryActive() || Querys->AssetQualifies(); }

QStringList TitleLines(const QString& first, const QString& second)
{
    QStringList lines{first, second};
    // One title line per condition of the active query follows the two given lines.
    if (QueryActive()) {
        TZazCustomQuery* query = Querys->GetQuery(Querys->ActiveIndex());
        for (int c = 0; c < query->slFields.size(); ++c)
            lines << query->MakeQueryLine(c);
    }
    return lines;
}

// ---------------------------------------------------------------- statements

namespace {

// Lines per page, which GroupFits measures against.
constexpr int PageLines = 63;

// The statement being printed, its report and its columns, for the page
// and column heading routines (none outside the print routines).
TCustomSch* Sch = nullptr;
// Set only inside PrintStatement and cleared by its scope guard, so PageHeading and ColumnHeading
// may run only within a print routine.
const TActiveReport* Active = nullptr;

// The title lines on every page; each page names itself for the print list.
int PageHeading(TRegSuppSch& report)
{
    PrintHeadingLines(report);
    // Each page entry in the print list is tab-separated: report name, group description (empty
    // for a summary) and the book number. An unknown report type raises.
    const QString book = QString::number(int(CurrentAsset().BookIndex));
    if (Active->Type == u"Schedule")
        DPrint->slGroupNames() << Active->Name + u'\t' +
                                      GroupDescription(static_cast<TAssetListSch&>(report).GroupIndex) + u'\t' + book;
    else if (Active->Type == u"Schedule Summary")
        DPrint->slGroupNames() << Active->Name + u"\t\t"_s + book;
    else
        throw Exception(u"ReportType not recognized in CustomReportsPageHeader"_s);
    return report.Header.FirstDataLine;
}

// The line above the column headings, a rule and the headings. Answers the
// first line below them.
template <class TCols>
int ColumnHeading(const TCols& cols)
{
    // Steps up a line so the rest-of-header lines start where the heading left off. The rule goes
    // on line c, the two headings on c+1 and c+2, and data starts at c+3.
    SetYPos(GetYPos() - 1);
    for (const QString& line : Sch->slRestOfHeader)
        Print(1, -1, line);
    const int c = GetYPos();
    PrintFullRule(c);
    for (int i = 0; i < cols.Count(); ++i) {
        const auto& col = cols.GetReportCols(i);
        if (col.HasHeadings())
            col.PrintHeadings(c + 1);
    }
    SetYPos(c + 3);
    return c + 3;
}

void AssetListSchedule()
{
    auto& sch = static_cast<TAssetListSch&>(*Sch);
    TAssetListReportCols cols(Active->Lines);
    // A report with no field lines prints no schedule.
    if (cols.Count() == 0)
        return;
    sch.ReportCols = &cols;
    // The statement points at these stack-held columns only while the schedule prints; the guard
    // clears the pointer on return or throw.
    const auto done = qScopeGuard([&sch] { sch.ReportCols = nullptr; });
    const int g = sch.GroupIndex;
    cols.CalcTotals(g);
    // The group's count of passing assets plus two; for example, 12 assets give 14.
    sch.ScheduleLineCount = sch.ilLineCount[size_t(g)] + 2;
    const int y = sch.PrintScheduleHeader(crSupp, [&cols] { return ColumnHeading(cols); });
    SetYPos(y - 1);
    // Assets the active query rejects are skipped row by row.
    PrintAssetRows(cols, g, [] { return !QueryPasses(); });
    PrintColumnTotals(cols, true);
}

void GroupSummarySchedule()
{
    auto& sch = static_cast<TGroupSumSch&>(*Sch);
    TGroupSumReportCols cols(Active->Lines);
    if (cols.Count() == 0)
        return;
    sch.ReportCols = &cols;
    const auto done = qScopeGuard([&sch] { sch.ReportCols = nullptr; });
    cols.CalcTotals();
    // One line per group plus two.
    sch.ScheduleLineCount = GroupCount() + 2;
    const int y = sch.PrintScheduleHeader(crSupp, [&cols] { return ColumnHeading(cols); });
    SetYPos(y - 1);
    PrintGroupRows(cols, false);
    PrintColumnTotals(cols, true);
}

// Runs a print routine with the statement and the report it prints.
void PrintStatement(TCustomSch& sch, const TActiveReport& report, const std::function<void()>& print)
{
    // Raises before touching the statics when there are no print choices.
    if (!DPrint)
        throw Exception(u"The custom reports have no print choices to print"_s);
    Sch = &sch;
    Active = &report;
    const auto done = qScopeGuard([] {
        Sch = nullptr;
        Active = nullptr;
    });
    print();
}

}  // namespace

void TAssetListSch::SetLineCounts()
{
    // Counts, per group, the assets of chosen groups that pass the query.
    ilLineCount = CountPassingAssets([](int g) { return GroupChosen(g) && QueryPasses(); });
    // A query no asset passes prints nothing at all.
    if (QueryActive() && std::all_of(ilLineCount.begin(), ilLineCount.end(), [](int n) { return n == 0; }))
        ilLineCount.clear();
}

bool TAssetListSch::GroupFits() const
{
    if (!DmDClc->ceSavePaper->AsBoolean())
        return false;
    return PageLines - int(Footer.Lines.size()) >= ilLineCount.at(size_t(GroupIndex)) + GetYPos() + 2 * BlankLines;
}

void TAssetListSch::PrintSch()
{
    if (ilLineCount.empty())
        return;
    // Groups without passing assets are skipped.
    InstallPageHooks();
    TCurrentAsset asset(Ctx());
    for (int g = 0; g < int(ilLineCount.size()); ++g) {
        if (ilLineCount[size_t(g)] == 0)
            continue;
        // Set before printing because AssetListSchedule, PageHeading and GroupFits read the group
        // from the statement.
        GroupIndex = g;
        PrintEachBook(crSupp, [g](TBookIndex book) {
            return QStringList{TDPrint::GetBookName(book) + u" - "_s + GroupDescription(g)};
        });
    }
    EndReport();
}

void TGroupSumSch::PrintSch()
{
    InstallPageHooks();
    TCurrentAsset asset(Ctx());
    // The summary prints once per book, all groups together.
    PrintEachBook(crSupp, [](TBookIndex book) { return QStringList{TDPrint::GetBookName(book)}; });
    EndReport();
}

}  // namespace DzCustReports

// The printing routines take the namespace in their bodies, not at file scope:
// the files compiled in one unit after this one have their own GroupCount,
// CurrentAsset and report columns.
void PrintCustomAssetList()
{
    using namespace DzCustReports;
    // Read before the statement is built, so a bad field line raises before anything reaches the
    // print list.
    const TActiveReport report = ActiveReport();
    TAssetListSch sch({4}, PageHeading, TRegSuppSch::PageFooter);
    PrintStatement(sch, report, [&] {
        // Must run before SetPrintingInfo, which receives whether any group has lines.
        sch.SetLineCounts();
        sch.Header.FirstLine = ReportTopLine();
        sch.Header.Lines = TitleLines(DPrint->GetCompanyInfo() + TDPrint::GetReportDate(), report.Name);
        // A blank line between the title and the first schedule.
        sch.Header.SetOnFirstDataLine(1);
        // The rest-of-header starts with the first group's description.
        if (GroupCount() > 0)
            sch.slRestOfHeader = {GroupDescription(0)};
        sch.SetPrintingInfo(crSupp, !sch.ilLineCount.empty(), AssetListSchedule);
        sch.PrintSch();
    });
}

void PrintCustomGroupSummary()
{
    using namespace DzCustReports;
    const TActiveReport report = ActiveReport();
    TGroupSumSch sch({3}, PageHeading, TRegSuppSch::PageFooter);
    PrintStatement(sch, report, [&] {
        sch.Header.FirstLine = ReportTopLine();
        // The summary's second title line carries the report date after the report name.
        sch.Header.Lines = TitleLines(DPrint->GetCompanyInfo() + TDPrint::GetReportDate(),
                                      report.Name + TDPrint::GetReportDate());
        sch.Header.SetOnFirstDataLine(1);
        sch.slRestOfHeader = {u"BookName"_s};
        sch.SetPrintingInfo(crSupp, true, GroupSummarySchedule);
        sch.PrintSch();
    });
}
