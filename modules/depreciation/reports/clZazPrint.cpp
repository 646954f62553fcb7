/*
 * Keeps the print settings that report preparation shares in one TDPrint object, reached through
 * the global DPrint and owned by a function-local pointer that CreateDPrint and FreeDPrint replace
 * and release. SetupGroups records the chosen reports, the group limit and the book letters, and
 * from the letters it builds the set of book indexes. Reset clears these settings and rebuilds the
 * page heading. The heading takes the client's name from the host tax interface when one is
 * present, and otherwise from the depreciation engine. PrintPrepareGroups runs the preparation of
 * each chosen standard report in the fixed standard order, and PrintPrepare4562s sets up the
 * federal Form 4562 pages and queues them.
 */
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/module/TellPreparer.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"

#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/print/F4562Print.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QDate>
#include <QListWidget>

#include <memory>

using namespace Qt::StringLiterals;

// Follows the owned instance: it is null before CreateDPrint and after FreeDPrint.
TDPrint* DPrint = nullptr;

namespace {

// The owner of the one TDPrint; the static lives until the program ends unless FreeDPrint resets
// it.
std::unique_ptr<TDPrint>& Instance()
{
    static std::unique_ptr<TDPrint> instance;
    return instance;
}

// A null list gives an empty result; otherwise the texts come in row order.
QStringList SelectedTexts(const QListWidget* list)
{
    QStringList texts;
    if (!list)
        return texts;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            texts << list->item(i)->text();
    return texts;
}

// The tax interface's client type, upper-cased, comes first. If it is absent, the type comes from
// the engine's host when the engine is linked. Otherwise it is 'C'.
QChar HostClientType()
{
    if (TaxApi && !TaxApi->GetClType().isNull())
        return TaxApi->GetClType().toUpper();
    return DmDClc && DmDClc->EngineLinked() ? DmDClc->Ctx().Host.ClientType : QChar(u'C');
}

// The client's name as the reports and the federal forms head their pages.
QString ClientHeadingName()
{
    // With a parameter file, an 'I' client is headed by the taxpayer's full name and any other
    // client by the file's name. Without one, the engine's client name is used, or an empty string
    // when there is no engine.
    const TPrmFile* prm = TaxApi ? TaxApi->PrmFile() : nullptr;
    if (prm)
        return HostClientType() == u'I' ? prm->GetTpFullName() : prm->Name;
    return DmDClc ? DmDClc->Host.ClientName : QString();
}

}  // namespace

void CreateDPrint()
{
    // A second call destroys the earlier instance, and DPrint then moves to the new one.
    Instance() = std::make_unique<TDPrint>();
    DPrint = Instance().get();
}

void FreeDPrint()
{
    // DPrint is cleared first, so it never points at the destroyed object.
    DPrint = nullptr;
    Instance().reset();
}

TDPrint::TDPrint() : FCompanyInfo(GetCompanyInfo(false)) {}

void TDPrint::Reset()
{
    FslReports.clear();
    FslLimit.clear();
    FslGroupNames.clear();
    // With no books given, Reset falls back to "F".
    FBooks = u"F"_s;
    FCompanyInfo = GetCompanyInfo(InterimReports);
}

void TDPrint::SetupGroups(const QListWidget* lsRep, const QListWidget* lsLim, const QString& bks)
{
    SetupGroups(SelectedTexts(lsRep), SelectedTexts(lsLim), bks);
}

// Reset runs first, so every new selection also refreshes the heading. A letter that matches no
// entry of Book adds no index.
void TDPrint::SetupGroups(const QStringList& reports, const QStringList& limit, const QString& bks)
{
    Reset();
    FslReports = reports;
    FslLimit = limit;
    FBooks = bks;
    // Reset leaves the book set alone, so it is emptied here before it is rebuilt.
    FBookIndexes = {};
    for (TBookIndex bi : AllBooks)
        if (bks.contains(Book[bi]))
            FBookIndexes.Include(bi);
}

QString TDPrint::GetBookName(TBookIndex bi)
{
    // The names are indexed in TBookIndex order, for example index 1 gives "AMT".
    static const std::array<QString, BookCount> names = {u"Tax"_s, u"AMT"_s, u"ACE"_s,
                                                         u"Internal"_s, u"State"_s, u"Other"_s};
    return names[size_t(bi)];
}

QString TDPrint::GetBookName(const QString& bi)
{
    bool ok = false;
    // "1" gives "AMT". Both "9" and "x" give the name of biReg.
    const int index = bi.trimmed().toInt(&ok);
    // A number that is no book reads as the regular book, as text that is no number does.
    return GetBookName(ok && index >= 0 && index < BookCount ? TBookIndex(index) : biReg);
}

// Each character is read as one book index, so "01" gives "Tax, AMT" and an empty string gives an
// empty result.
QString TDPrint::GetBookNames(const QString& indexes)
{
    QStringList names;
    for (QChar digit : indexes)
        names << GetBookName(QString(digit));
    return names.join(u", "_s);
}

// Without a linked engine the heading is only the name. For interim reports it adds the interim
// start and stop dates. Otherwise it adds "Short Year" or "Year", then "Ended" and the current
// year's stop date.
QString TDPrint::GetCompanyInfo(bool PrintingInterimReports) const
{
    QString info = ClientHeadingName();
    if (!DmDClc || !DmDClc->EngineLinked())
        return info;
    const TProgramDates& dates = *DmDClc->Ctx().ProgDates;
    if (PrintingInterimReports)
        return info + u" - Interim Reports ("_s + dates.InterimDate().Start().AsStr() + u'-' +
               dates.InterimDate().Stop().AsStr() + u')';
    info += dates.ShortYear().syKind == syCurr ? u" - Short Year"_s : u" - Year"_s;
    return info + u" Ended "_s + dates.CurrYear().Stop().AsStr();
}

QString TDPrint::GetReportDate()
{
    // Today's date as two-digit month, day and year, with leading spaces and in parentheses after
    // "Printed".
    return u"   (Printed "_s + QDate::currentDate().toString(u"MM/dd/yy"_s) + u')';
}

// The reports print in this order, whatever order the user chose them in.
const QStringList& TDPrint::StandardReports()
{
    static const QStringList names = {u"Depreciation Schedule"_s,
                                      u"Expense/Projection Report"_s,
                                      u"Current Additions"_s,
                                      u"Current Deletions"_s,
                                      u"Asset/Accum Deprec Summary"_s,
                                      u"5-year Depreciation Projection"_s,
                                      u"5-year Projection Summary"_s,
                                      u"Sec 199A UBIA support"_s,
                                      u"FL Tangible Personal Property"_s,
                                      u"GA Tangible Personal Property"_s};
    return names;
}

namespace {

// The preparation of each standard report, one line per report that
// prints; a report without one is offered nowhere.
using TPrepareReport = void (*)();
// The name is matched without regard to letter case; an unknown name gives null.
TPrepareReport Preparation(const QString& report)
{
    static const std::pair<QString, TPrepareReport> table[] = {
        {u"Depreciation Schedule"_s, [] { PrintPrepareGroupSchs(); }},
        {u"Expense/Projection Report"_s, [] { PrintPrepareGroupExpenses(); }},
        {u"Current Additions"_s, [] { PrintPrepareGroupAdditions(); }},
        {u"Current Deletions"_s, [] { PrintPrepareGroupDeletions(); }},
        {u"Asset/Accum Deprec Summary"_s, [] { PrintPrepareGroupSum(); }},
        {u"5-year Depreciation Projection"_s, [] { PrintPrepareGroupProj(); }},
        {u"5-year Projection Summary"_s, [] { PrintPrepareGroupProjSum(); }},
        {u"Sec 199A UBIA support"_s, [] { PrintPrepareSec199UBIA(); }},
        {u"FL Tangible Personal Property"_s, [] { PrintPrepareFLTangibleSupport(); }},
        {u"GA Tangible Personal Property"_s, [] { PrintPrepareGATangibleSupport(); }},
    };
    for (const auto& [name, prepare] : table)
        if (name.compare(report, Qt::CaseInsensitive) == 0)
            return prepare;
    return nullptr;
}

}  // namespace

bool TDPrint::Prints(const QString& report) { return Preparation(report) != nullptr; }

QStringList TDPrint::PrintPrepareGroups()
{
    QStringList missing;
    // The selection is matched without regard to case. A chosen name that is not a standard report
    // is ignored.
    for (const QString& report : StandardReports()) {
        if (FslReports.contains(report, Qt::CaseInsensitive)) {
            if (const TPrepareReport prepare = Preparation(report))
                prepare();
            else
                missing << report;
        }
        // The Georgia listings add their own entries after everything before them.
        if (report == u"FL Tangible Personal Property"_s)
            TfiList::GetInstance().AddTempToList();
    }
    // The preparer is told only when something is missing; the caller gets the same names back.
    if (!missing.isEmpty())
        TellPreparer(u"These reports are not available in this version and are not printed: "_s +
                     missing.join(u", "_s) + u'.');
    return missing;
}

QStringList TDPrint::PrintPrepare4562s()
{
    // Without the federal module nothing is queued, and "Form 4562" comes back as the one report
    // that did not print.
    if (!dm4562) {
        TellPreparer(u"The Form 4562 pages cannot be printed: the federal Form 4562 module is not loaded."_s);
        return {u"Form 4562"_s};
    }
    // The heading of the federal pages: the client's name and number.
    const TPrmFile* prm = TaxApi ? TaxApi->PrmFile() : nullptr;
    SetFedNameOnReturn(ClientHeadingName(), prm ? prm->GetSSNorFEIN() : QString());
    T4562PrintSetup setup;
    // The summary description is copied only when a summary page exists.
    if (DmDClc && ZazPages().Print4562Sum)
        setup.SummaryDescription = ZazPages().Print4562Sum->Description;
    dm4562->PrintSetup = setup;
    // Every row of every activity of the client is to print with the forms.
    if (DmDClc && DmDClc->cs4562Zaz) {
        TZazBridgeAccess& access = *DmDClc->cs4562Zaz;
        const auto activities = access.GetClientActivities();
        // For each activity the client has, every row of its bridge schedule gets "Y" in
        // Print4562. Schedules that are missing, or that have no such column, are skipped.
        for (int act = 0; act < 8; ++act) {
            if (!activities.Contains(act))
                continue;
            TCalcSchedule* rows = access.GetBridgeSch(act);
            if (!rows || rows->ColumnIndex(u"Print4562"_s) < 0)
                continue;
            for (int r = 0; r < rows->RowCount(); ++r)
                rows->GetSchItem(r, u"Print4562"_s)->SetText(u"Y"_s);
        }
    }
    TfiList& list = TfiList::GetInstance();
    // The summary page is added before the forms are prepared. The temporary entries are then
    // moved onto the list.
    if (Should4562SummaryPrint() && ZazPages().Print4562Sum)
        list.Add(ZazPages().Print4562Sum);
    ::PrintPrepare4562s();
    list.AddTempToList();
    // An empty result means the forms were prepared.
    return {};
}
