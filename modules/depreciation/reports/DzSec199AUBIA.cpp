/*
 * Prints the Section 199A UBIA statement from the linked register. The statement has a list of
 * every qualifying asset over the total the Form 4562 calculation holds, then one block per Form
 * 4562 entry for each of five activities. TPrintUBIABase walks the register, keeps the assets its
 * subclass's Qualifies accepts and prints them over the subclass's Total. TPrintUBIAAll qualifies
 * an asset on its UBIA flag alone; TPrintUBIAActivityRecord also checks CurrAct and CurrIndex4562,
 * which TPrintUBIAActivity sets for each entry before it prints through that record. Every printer
 * reaches the register through UbiaRegister, so a statement without a loaded, linked register and
 * its Form 4562 calculation throws instead of printing.
 */
#include "modules/depreciation/reports/DzSec199AUBIA.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/reports/DzSuppKinds.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/app/print/PrintCon.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

namespace {

TDmDClc& UbiaRegister()
{
    if (!DmDClc || !DmDClc->EngineLinked() || !DmDClc->cs4562Zaz)
        throw Exception(u"The Section 199A statement has no client's register to print"_s);
    return *DmDClc;
}

// The letter is upper-cased, so a lower-case client type such as 'f' still matches the upper-case
// tests below.
QChar UbiaClientType() { return UbiaRegister().Ctx().Host.ClientType.toUpper(); }

// An asset's Form 4562 entry number is read from its text with blanks trimmed. Text that is not a
// number, including an empty field, counts as entry 0, so such an asset joins entry 0's block.
int IndexOf(const TAsset& asset)
{
    bool ok = false;
    const int index = asset.Form4562.Index4562.trimmed().toInt(&ok);
    return ok ? index : 0;
}

// Every asset of the register in turn as the current asset.
void ForEachAsset(const std::function<void(int, TAsset&)>& visit) { ForEachRegisterAsset(UbiaRegister(), visit); }

// The group's printed name is the Description cell of row g of the register's asset groups.
QString UbiaGroupName(int g) { return UbiaRegister().soAssetGroups->GetSchItem(g, u"Description")->Text(); }

}  // namespace

// ---------------------------------------------------------------- TPrintUBIABase

std::vector<TUBIAItem> TPrintUBIABase::Items()
{
    // Rows come in register order, and the life and cost are taken from the regular book (biReg).
    std::vector<TUBIAItem> items;
    ForEachAsset([&](int g, TAsset& a) {
        if (Qualifies(a))
            items.push_back({g, a.Description, a.DateAcq.AsStr(), a.bkLife[biReg].AsStr(), a.bkCost[biReg].AsInt()});
    });
    return items;
}

int TPrintUBIABase::GetCount()
{
    // This counts the same assets Items keeps, without building their rows.
    int count = 0;
    ForEachAsset([&](int, TAsset& a) { count += Qualifies(a) ? 1 : 0; });
    return count;
}

void TPrintUBIABase::PrintColumnHeadings(int y)
{
    PrintColHeader(1, y, u"Asset"_s.leftJustified(25));
    PrintColHeader(32, y, u"Date Acq"_s);
    PrintColHeader(41, y, u"Life"_s);
    PrintColHeader(59, y, u"Group"_s.leftJustified(10));
}

void TPrintUBIABase::PrintIt(TObjSuppSchs* sender)
{
    // With no sender, the printer's own set prints the header.
    TObjSuppSchs* set = sender ? sender : Set();
    const std::vector<TUBIAItem> items = Items();
    // The rows plus the total stay together. For 4 assets that gives 5 lines kept together and 7
    // planned: the rows, the rule, the total and the double rule.
    KeepTogether = int(items.size()) + 1;
    PlannedLines = int(items.size()) + 3;
    set->PrintScheduleHeader();
    int lastGroup = -1, lastPage = -1;
    for (const TUBIAItem& item : items) {
        Print(1, -1, item.Description.left(30));
        // The page is read after the row's first Print, which moves to a new line and may turn the
        // page, so the number is the row's own page.
        const int page = TPrintCon::Current()->PageNumber();
        Print(32, 0, item.DateAcq);
        PrCJ(41, 0, 4, item.Life);
        PrRJ(46, 0, 12, fmt(item.Cost));
        // The group is named where it begins and again at the top of a page.
        if (item.Group != lastGroup || page != lastPage)
            Print(59, 0, UbiaGroupName(item.Group).left(30));
        lastGroup = item.Group;
        lastPage = page;
    }
    // The rule, the total and the double rule all sit under the cost column only.
    PrLine(46, 0, 0, 12);
    PrRJ(46, -1, 12, fmt(Total()));
    PrDblLine(46, 0, 0, 12);
}

// ---------------------------------------------------------------- TPrintUBIAAll

TPrintUBIAAll::TPrintUBIAAll(TObjSuppSchs* set, TClassParameters* parameters) : TPrintUBIABase(set, parameters)
{
    HdrSize = 3;
    SetsoTemp(UbiaRegister().soAssetGroups);
}

bool TPrintUBIAAll::Qualifies(const TAsset& asset) { return asset.IsSec199AUBIAAsset(); }

bool TPrintUBIAAll::Needed()
{
    // The register figures the basis only for the returns that pass the
    // deduction on; another return's statement would list assets over a
    // total of nothing.
    return QStringLiteral("FIPS").contains(UbiaClientType()) && TPrintUBIABase::Needed();
}

// This is the return's figure from the Form 4562 calculation, not a sum of the rows printed above
// it.
qint64 TPrintUBIAAll::Total() { return UbiaRegister().cs4562Zaz->Dm4562().ceSec199UBIA->AsAmount(); }

int TPrintUBIAAll::PrintHdr(TObjSuppSchs*)
{
    const int y = GetYPos();
    // The two-line amount heading starts on y, so its second line, "basis", shares line y + 1 with
    // the other headings.
    PrintColumnHeader(46, y, 12, {u"Unadjusted"_s, u"basis"_s});
    PrintColumnHeadings(y + 1);
    SetYPos(y + 1);
    return y + 2;
}

// ---------------------------------------------------------------- TPrintUBIAActivityRecord

TPrintUBIAActivityRecord::TPrintUBIAActivityRecord(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintUBIABase(set, parameters)
{
    HdrSize = 4;
    SetsoTemp(UbiaRegister().soAssetGroups);
}

bool TPrintUBIAActivityRecord::Qualifies(const TAsset& asset)
{
    // The entry is matched on number text: IndexOf yields an int, and PrintIt fills CurrIndex4562
    // with QString::number of one, so "01" and "1" both match entry 1.
    return asset.IsSec199AUBIAAsset() && asset.Form4562.Activity() == CurrAct &&
           QString::number(IndexOf(asset)) == CurrIndex4562;
}

qint64 TPrintUBIAActivityRecord::Total()
{
    TCalcSchedule* bridge = UbiaRegister().cs4562Zaz->GetBridgeSch(CurrAct);
    const int index = CurrIndex4562.toInt();
    // A missing bridge schedule, or an entry number past its rows (entry 3 of a two-row bridge),
    // totals 0.
    if (!bridge || index < 0 || index >= bridge->RowCount())
        return 0;
    return bridge->GetSchItem(index, u"Sec199AUBIA")->AsAmount();
}

QString TPrintUBIAActivityRecord::Caption() const
{
    QString prefix;
    switch (CurrAct) {
    case actReturn:
        // On the return's own activity, only a partnership (P) or an S corporation (S) gets a form
        // prefix; every other client type gets none.
        prefix = UbiaClientType() == u'P' ? u"1065 - "_s : UbiaClientType() == u'S' ? u"1120S - "_s : QString();
        break;
    case actSchC:
        prefix = u"Schedule C - "_s;
        break;
    case actSchE:
        prefix = u"Schedule E p1 - "_s;
        break;
    case actSchF:
        prefix = u"Schedule F - "_s;
        break;
    case act4835:
        prefix = u"Form 4835 - "_s;
        break;
    case actSchA:
        prefix = u"990T, Sch A - "_s;
        break;
    default:
        break;
    }
    TCalcSchedule* bridge = UbiaRegister().cs4562Zaz->GetBridgeSch(CurrAct);
    const int index = CurrIndex4562.toInt();
    if (!bridge || index < 0 || index >= bridge->RowCount())
        return prefix;
    // A non-blank override description wins over the entry's own description.
    const QString own = bridge->GetSchItem(index, u"DescripOvr")->Text().trimmed();
    return prefix + (own.isEmpty() ? bridge->GetSchItem(index, u"Description")->Text() : own);
}

int TPrintUBIAActivityRecord::PrintHdr(TObjSuppSchs*)
{
    const int y = GetYPos();
    // The caption sits on y, the amount heading starts on y + 1, and the other headings sit on y +
    // 2.
    Print(1, y, Caption());
    PrintColumnHeader(46, y + 1, 12, {u"Unadjusted"_s, u"basis"_s});
    PrintColumnHeadings(y + 2);
    SetYPos(y + 2);
    return y + 3;
}

// ---------------------------------------------------------------- TPrintUBIAActivity

TPrintUBIAActivity::TPrintUBIAActivity(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintGeneric(set, parameters), FRecord(std::make_unique<TPrintUBIAActivityRecord>(set, nullptr))
{
    // The activity comes only from TUBIAActivityParameters; any other parameters throw.
    const auto* p = dynamic_cast<TUBIAActivityParameters*>(parameters);
    if (!p)
        throw Exception(u"TPrintUBIAActivity needs TUBIAActivityParameters"_s);
    CurrAct = p->act;
    HdrSize = FRecord->HdrSize;
    ForEachAsset([this](int, TAsset& a) {
        if (!a.IsSec199AUBIAAsset() || a.Form4562.Activity() != CurrAct)
            return;
        const int index = IndexOf(a);
        // Each entry number is kept once, in the order first met, so a second asset of entry 1
        // adds nothing.
        if (std::find(ilRecord.begin(), ilRecord.end(), index) == ilRecord.end())
            ilRecord.push_back(index);
    });
}

bool TPrintUBIAActivity::Needed()
{
    const QChar type = UbiaClientType();
    // Only individuals and trusts get the per-entry blocks, and only when some qualifying asset
    // belongs to this activity.
    return (type == u'F' || type == u'I') && !ilRecord.empty();
}

// The statement heads the entry being printed, on its first page and on
// every page it runs onto.
int TPrintUBIAActivity::PrintHdr(TObjSuppSchs* sender) { return FRecord->PrintHdr(sender); }

void TPrintUBIAActivity::PrintIt(TObjSuppSchs* sender)
{
    for (int index : ilRecord) {
        // The shared record is re-aimed at each entry before it is tested and printed, so its
        // Qualifies and Total see that entry only.
        FRecord->CurrAct = CurrAct;
        FRecord->CurrIndex4562 = QString::number(index);
        if (!FRecord->Needed())
            continue;
        // The set keeps this printer's lines together with the heading.
        KeepTogether = FRecord->GetCount() + 1;
        // This equals the count plus three, the same line plan TPrintUBIABase::PrintIt makes.
        PlannedLines = KeepTogether + 2;
        FRecord->PrintIt(sender);
    }
}

void PrintSec199AUBIA()
{
    // The heading needs the print choices for the company information and the report date.
    if (!DPrint)
        throw Exception(u"The Section 199A statement has no print choices to print"_s);
    TObjSuppSchs set(6);
    const int top = ReportTopLine();
    QStringList heading;
    // With a top line of 3 this adds two blank lines, so the company lines begin on the report's
    // top line.
    for (int line = 1; line < top; ++line)
        heading << QString();
    heading << DPrint->CompanyInfo() << u"Sec 199A UBIA"_s + TDPrint::GetReportDate();
    set.HeadingLines = heading;
    // A blank line under the title.
    set.FirstDataLine = top + 3;
    set.LastDataLine = 60;
    set.SetupPrinting<TPrintUBIAAll>(0);
    // The full list is item 0, and the five activities take items 2 through 6 in the order listed.
    int number = 2;
    for (int act : {actSchC, actSchE, actSchF, act4835, actSchA})
        set.SetupPrinting<TPrintUBIAActivity>(number++, new TUBIAActivityParameters(act));
    set.PrintSch();
}
