/*
 * Prints the Georgia tangible personal property listing for one book and one tangible location as
 * one statement of four schedule items, one per life group. PrintAllPages builds the heading lines
 * and a TGATangSch, and registers one TPrintLifeGroup printer per item. Each printer's constructor
 * runs Collect. Collect loads every asset at the location into the context's asset and files
 * tab-joined lines into prior-year, additions, removed and per-year summary lists. PrintIt prints
 * those lists in that order under sub-headings. PrintHdr repeats the current sub-heading on each
 * new page and records where it printed it, so StartSection does not print it twice.
 */
#include "modules/depreciation/reports/DzGATangAssets.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clTang.h"
#include "modules/depreciation/reports/DzTangAssets.h"
#include "modules/depreciation/reports/DzSuppKinds.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/app/print/PrintCon.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

#include <QDate>
#include <QScopeGuard>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using namespace TangAssets;

namespace {

// The book's schedule in the title and its mark in the page captions.
struct TBookNames {
    QString Schedule;
    QString Caption;
};

// The regular book, and any book not listed, take the regular schedule's names.
TBookNames NamesOf(TBookIndex bi)
{
    switch (bi) {
    case biInt: return {u"Internal Schedule"_s, u"-Int"_s};
    case biState: return {u"State Schedule"_s, u"-State"_s};
    case biOther: return {u"Other Schedule"_s, u"-Other"_s};
    default: return {u"Regular Tax Schedule"_s, u"-Reg"_s};
    }
}

// Empty when no tangible program is loaded, so the title and caption then show no location name.
QString LocationName(const QString& fileID)
{
    const TTangProgram* tang = Program();
    return tang ? tang->Loc().GetName(fileID) : QString();
}

// The four life groups of one book and location.
class TGATangSch : public TObjSuppSchs {
public:
    TGATangSch(TBookIndex book, QString fileID) : TObjSuppSchs(3), BookIndex(book), TangFileID(std::move(fileID)) {}
    void SetupScheduleDescription() override
    {
        static const QString names[] = {u"Group 1 - Lives of 5-7 years"_s, u"Group 2 - Lives of 8-12 years"_s,
                                        u"Group 3 - Lives of 13 or more years"_s, u"Group 4 - Lives of 1-4 years"_s};
        // Item 3 is the 1-4 year group, matching TPrint1Yr's registration at index 3; the clamp
        // keeps any other item number inside the table.
        SetScheduleDescription(names[qBound(0, CurrentItem(), 3)]);
    }
    TBookIndex BookIndex;
    QString TangFileID;
};

const QString PriorSection = u"Prior year acquisitions"_s;
const QString AddSection = u"Additions"_s;
const QString RemSection = u"Removed or sold"_s;
const QString SumSection = u"Summary"_s;

enum TGACol { gcYear, gcGroup, gcDesc, gcID, gcCost, gcLife, gcAcq, gcSold };

class TPrintGATang : public TPrintGeneric {
public:
    TPrintGATang(TObjSuppSchs* set, TClassParameters* parameters, int minLife, int maxLife);
    // The summary need not be tested: it only gains rows when one of the three asset sections
    // gains a line.
    bool Needed() override { return !fsRem.isEmpty() || !fsAdd.isEmpty() || !fsReg.isEmpty(); }
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;

    TBookIndex FBook = biReg;
    QString FTangFileID;
    QString SubSch;
    int minLife;
    int maxLife;
    int SumCol1 = 0, SumCol2 = 0, SumCol3 = 0, SumCol4 = 0;
    QStringList fsRem, fsAdd, fsReg, fsSum;

private:
    void Collect();
    void PrintSubHeading(int line);
    // A section after the first: a blank line and its sub-heading, unless a
    // new page's heading just printed it.
    void StartSection(TObjSuppSchs* set, const QString& name, int lines);
    void PrintLines(const QStringList& lines);
    int FHdrPage = 0;
    int FHdrLine = 0;
};

// Collect runs here, so Needed can answer before printing; a set that is not a TGATangSch leaves
// the regular book and an empty location.
TPrintGATang::TPrintGATang(TObjSuppSchs* set, TClassParameters* parameters, int minLife, int maxLife)
    : TPrintGeneric(set, parameters), minLife(minLife), maxLife(maxLife)
{
    if (auto* sch = dynamic_cast<TGATangSch*>(set)) {
        FBook = sch->BookIndex;
        FTangFileID = sch->TangFileID;
    }
    HdrSize = 4;
    Collect();
}

void TPrintGATang::Collect()
{
    TAsset& asset = *DmDClc->Ctx().Asset;
    const QString which = DmDClc->ceWhichTang->Text().trimmed().toUpper();
    // The fallback location passed to AssetLocation: the chosen tangible, trimmed and uppercased,
    // with 1 appended; empty when none is chosen.
    const QString defaultLoc = which.isEmpty() ? QString() : which + u'1';
    const TZazDay y2000 = DayOf(QDate(2000, 1, 1));
    // Per year acquired: prior-year, additions and removed cost, each with
    // whether anything was added to it.
    struct TSum {
        qint64 Cost[3] = {0, 0, 0};
        bool Has[3] = {false, false, false};
    };
    // Keyed by the four-digit year text, so summary rows come out in ascending year order before
    // the reversal below.
    std::map<QString, TSum> sums;
    for (int g = 0; g < GroupCount(); ++g)
        for (int a = 0; a < AssetCount(g); ++a) {
            if (AssetLocation(g, a, defaultLoc) != FTangFileID)
                continue;
            asset.LoadRecord(g, a);
            asset.BookIndex = FBook;
            const TCurrAcq acq = ReturnYearPeriod(asset.DateAcq.AsDate());
            const TCurrAcq disp = ReturnYearPeriod(asset.DateSold.AsDate());
            if (acq != caPrior && acq != caCurrent)
                continue;
            // Property gone before the return year, or bought and gone within
            // it, is not on the return.
            if (disp == caPrior || (acq == caCurrent && disp == caCurrent))
                continue;
            const qint64 cost = asset.Cost().AsInt();
            const qint64 life = asset.Life().AsInt();
            // Assets without a positive cost, or whose life is outside this printer's range, are
            // left to another group or to none.
            if (cost <= 0 || life < minLife || life > maxLife)
                continue;
            // The century comes from comparing the date and the digits from the date text, so an
            // asset dated in 1998 whose text ends in 98 gets 1998.
            const QString year =
                (asset.DateAcq.AsDate() < y2000 ? u"19"_s : u"20"_s) + asset.DateAcq.AsStr().right(2);
            const QString line = QStringList{year, GroupText(g, u"Description"_s), asset.Description, asset.AssetID,
                                             asset.Cost().AsStr(), asset.Life().AsStr(), asset.DateAcq.AsStr()}
                                     .join(u'\t');
            TSum& sum = sums[year];
            auto add = [&](int field) {
                sum.Cost[field] += cost;
                sum.Has[field] = true;
            };
            // A current-year acquisition is only an addition. A prior-year asset is listed as held
            // and, if sold in the return year, also as removed, with the sold date as an eighth
            // field. Example: a 1,000 asset from 2015 sold this year gives the summary row 2015,
            // 1000, blank, 1000.
            if (acq == caCurrent) {
                fsAdd << line;
                add(1);
                continue;
            }
            fsReg << line;
            add(0);
            if (disp == caCurrent) {
                fsRem << line + u'\t' + asset.DateSold.AsStr();
                add(2);
            }
        }
    for (const auto& [year, sum] : sums) {
        QStringList fields{year};
        for (int f = 0; f < 3; ++f)
            fields << (sum.Has[f] ? QString::number(sum.Cost[f]) : QString());
        fsSum << fields.join(u'\t');
    }
    if (!Needed())
        return;
    // The newest years first.
    for (QStringList* list : {&fsRem, &fsAdd, &fsReg, &fsSum}) {
        // Every line begins with its year, so a text sort reversed puts the newest years first;
        // within a year, group and description text also run descending.
        list->sort();
        std::reverse(list->begin(), list->end());
    }
}

void TPrintGATang::PrintSubHeading(int line)
{
    const TItalics italics;
    // The summary's column heads print on the sub-heading's line, at fixed positions 48, 62 and 76
    // rather than at the asset columns.
    if (SubSch == SumSection) {
        SumCol1 = Col(gcDesc);
        SumCol2 = 48;
        SumCol3 = 62;
        SumCol4 = 76;
        Print(SumCol1, line, SumSection);
        PrCJ(SumCol2, 0, 10, u"Prior Yr"_s);
        PrCJ(SumCol3, 0, 10, u"Additions"_s);
        PrCJ(SumCol4, 0, 10, u"Removed"_s);
    } else {
        Print(Col(gcGroup), line, SubSch);
    }
}

int TPrintGATang::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int a = GetYPos();
    PrintColHeader(1, a, set->ScheduleDescription());
    PrintColumnHeader(Col(gcYear), a + 1, 8, {u"Year"_s, u"Acquired"_s});
    PrintColumnHeader(Col(gcAcq), a + 1, 8, {u"Date"_s, u"Acquired"_s});
    PrintColumnHeader(Col(gcSold), a + 1, 8, {u"Date"_s, u"Sold"_s});
    PrintColHeader(Col(gcGroup), a + 2, u"Group"_s);
    PrintColHeader(Col(gcDesc), a + 2, u"Description"_s);
    PrintColumnHeader(Col(gcID), a + 2, 10, {u"Asset ID"_s});
    PrintColumnHeader(Col(gcCost), a + 2, 8, {u"Cost"_s});
    PrintColHeader(Col(gcLife), a + 2, u"Life"_s);
    PrintSubHeading(a + 3);
    // The page and line of this sub-heading let StartSection skip repeating it when a section
    // begins right under a fresh page heading.
    FHdrPage = TPrintCon::Current()->PageNumber();
    FHdrLine = a + 3;
    SetYPos(a + 3);
    return a + 4;
}

void TPrintGATang::PrintLines(const QStringList& lines)
{
    for (const QString& text : lines) {
        // Absent fields come back empty from value(), so only removal lines, which have eight
        // fields, fill the sold column.
        const QStringList f = text.split(u'\t');
        PrCJ(Col(gcYear), -1, 8, f.value(0));
        Print(Col(gcGroup), 0, f.value(1).left(25));
        Print(Col(gcDesc), 0, f.value(2).left(25));
        PrRJ(Col(gcID), 0, 10, f.value(3));
        PrRJ(Col(gcCost), 0, AmountWidth, f.value(4));
        PrRJ(Col(gcLife), 0, 3, f.value(5));
        Print(Col(gcAcq), 0, DateText8(f.value(6)));
        if (f.size() > 7)
            Print(Col(gcSold), 0, DateText8(f.value(7)));
    }
}

void TPrintGATang::StartSection(TObjSuppSchs* set, const QString& name, int lines)
{
    // SubSch changes before the skip, so a page break inside SkipALineBetweenRecords heads the new
    // page with this section's name.
    SubSch = name;
    set->SkipALineBetweenRecords(1, lines, 0);
    const TPrintCon* con = TPrintCon::Current();
    if (con->PageNumber() == FHdrPage && GetYPos() == FHdrLine)
        return;
    PrintSubHeading(-1);
}

void TPrintGATang::PrintIt(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    Columns = {4, 13, 39, 65, 76, 85, 90, 99};
    AmountWidth = 8;
    // The line count kept together: a later section adds its lines plus two (a blank and its
    // sub-heading) only when something precedes it, and the summary always adds two. Example: 3
    // prior, no additions, 1 removal and 2 summary rows give 3 + 3 + 4 = 10.
    int keep = int(fsReg.size());
    for (const QStringList* section : {&fsAdd, &fsRem})
        if (!section->isEmpty())
            keep += int(section->size()) + (keep > 0 ? 2 : 0);
    if (!fsSum.isEmpty())
        keep += int(fsSum.size()) + 2;
    KeepTogether = keep;
    PlannedLines = keep;
    // The first non-empty section is named by the schedule header itself, so it gets no
    // StartSection below; Needed ensures one exists.
    SubSch = !fsReg.isEmpty() ? PriorSection : !fsAdd.isEmpty() ? AddSection : RemSection;

    set->PrintScheduleHeader();
    PrintLines(fsReg);
    if (SubSch != AddSection && !fsAdd.isEmpty())
        StartSection(set, AddSection, 1);
    PrintLines(fsAdd);
    if (SubSch != RemSection && !fsRem.isEmpty())
        StartSection(set, RemSection, 1);
    PrintLines(fsRem);
    if (fsSum.isEmpty())
        return;
    // The summary rows need SumCol1 to SumCol4, which PrintSubHeading sets either here or in the
    // page header that has just printed the summary heading.
    StartSection(set, SumSection, int(fsSum.size()));
    for (const QString& text : fsSum) {
        const QStringList f = text.split(u'\t');
        PrCJ(SumCol1, -1, 8, f.value(0));
        PrRJ(SumCol2, 0, 10, f.value(1));
        PrRJ(SumCol3, 0, 10, f.value(2));
        PrRJ(SumCol4, 0, 10, f.value(3));
    }
}

// Fixes a printer's life range so each one can be registered by type; the last group starts at 0,
// so zero lives land in it.
template <int MinLife, int MaxLife>
class TPrintLifeGroup : public TPrintGATang {
public:
    TPrintLifeGroup(TObjSuppSchs* set, TClassParameters* parameters)
        : TPrintGATang(set, parameters, MinLife, MaxLife)
    {
    }
};
using TPrint5Yr = TPrintLifeGroup<5, 7>;
using TPrint8Yr = TPrintLifeGroup<8, 12>;
using TPrint13Yr = TPrintLifeGroup<13, 99>;
using TPrint1Yr = TPrintLifeGroup<0, 4>;

}  // namespace

TGATangFreeMe::TGATangFreeMe(TBookIndex bi, QString TangLoc) : TSuppSchFreeMe(0, true), bi(bi), TangLoc(std::move(TangLoc))
{
}

TPrintSuppGATang::TPrintSuppGATang(TClassParameters* parameters) : TPrintSuppBase(parameters)
{
    GridColumns = 138;
    GridPointSize = 7;
    if (auto* listing = dynamic_cast<TGATangFreeMe*>(parameters)) {
        BookIndex = listing->bi;
        TangFileID = listing->TangLoc;
    }
}

void TPrintSuppGATang::PrintAllPages()
{
    if (!DPrint)
        throw Exception(u"The Georgia tangible property listing has no print choices to print"_s);
    LinkedRegister(u"The Georgia tangible property listing has no client's register to print"_s);
    TGATangSch sch(BookIndex, TangFileID);
    const int first = ReportTopLine();
    // Blank heading lines up to the report's top line put the company line on it and the title on
    // the next line, so with a top line of 3 the data starts at 6.
    for (int line = 1; line < first; ++line)
        sch.HeadingLines << QString();
    sch.HeadingLines << DPrint->CompanyInfo()
                     << u"GA Tangible Personal Property - "_s + LocationName(TangFileID) + u" - "_s +
                            NamesOf(BookIndex).Schedule + u"   "_s + TDPrint::GetReportDate();
    // A blank line under the title.
    sch.FirstDataLine = first + 3;
    // Holds the context's current asset while the printers, whose constructors load records into
    // it, are built and run.
    TCurrentAsset asset(DmDClc->Ctx());
    sch.SetupPrinting<TPrint5Yr>(0);
    sch.SetupPrinting<TPrint8Yr>(1);
    sch.SetupPrinting<TPrint13Yr>(2);
    sch.SetupPrinting<TPrint1Yr>(3);
    // Clears the header and footer hooks even when PrintSch throws.
    const auto unhook = qScopeGuard([] { SetHdrFtr(nullptr, nullptr, -1, -1); });
    sch.PrintSch();
}

void TPrintSuppGATang::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    info->Description = u"GA Tangible Personal Property("_s + LocationName(TangFileID) + NamesOf(BookIndex).Caption +
                        u") pg "_s + QString::number(info->PrintIndex);
}
