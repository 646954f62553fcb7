/*
 * Renders the depreciation reports into page images of one grid and adds each page to the form
 * list as a temporary page. RenderReportPages sets the global mfDoc and print variables only while
 * a report routine runs. PrintPrepareSchPages then names pages by the group the routine recorded
 * for each page in DPrint's slGroupNames. PrintPrepareNumberedPages just numbers them. The file
 * also hooks the input pages' enter event and the report page's link, and holds the print frame
 * and preview hooks.
 */
#include "modules/depreciation/module/ZazPrintPrepare.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/reports/DzGroupProj.h"
#include "modules/depreciation/reports/DzGroupProjSum.h"
#include "modules/depreciation/reports/DzGroupAdd.h"
#include "modules/depreciation/reports/DzGroupDelete.h"
#include "modules/depreciation/reports/DzGroupExpense.h"
#include "modules/depreciation/reports/DzFLTangAssets.h"
#include "modules/depreciation/reports/DzGATangAssets.h"
#include "modules/depreciation/reports/DzGroupSchs.h"
#include "modules/depreciation/reports/DzGroupSum.h"
#include "modules/depreciation/reports/DzSec199AUBIA.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/print/PrintCon.h"
#include "host/fedforms/print/F4562Print.h"
#include "host/fedforms/print/F4797Print.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/SuppSch.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/util/Exceptions.h"

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The grid of every report: 138 columns by 63 lines in small type.
constexpr double ReportLines = -63.0;
// RenderReportPages and the Florida statement share these values, so every report page has the
// same grid.
constexpr int ReportColumns = 138;
constexpr int ReportPoints = 7;

}  // namespace

// Description fields are split on tabs, with field 2 read as a book code. Example: fields "Group
// A", "Sch", code, "2" give "Group A~Sch~" plus the book's name and "~p. 2". value() gives empty
// text for missing fields.
QString GroupBookPageHint(const QString& description)
{
    const QStringList f = description.split(u'\t');
    return f.value(0) + u'~' + f.value(1) + u'~' + TDPrint::GetBookName(f.value(2)) + u"~p. "_s + f.value(3);
}

// Field 1 is left out, and field 2 is read as a set of books whose names are listed.
QString AllBooksPageHint(const QString& description)
{
    const QStringList f = description.split(u'\t');
    return f.value(0) + u'~' + TDPrint::GetBookNames(f.value(2)) + u"~p."_s + f.value(3);
}

// Only the report name, the first field, decides which hint form applies.
QString GroupReportPageHint(const QString& description)
{
    const QString report = description.section(u'\t', 0, 0);
    if (report == u"Current Additions"_s || report == u"Current Deletions"_s ||
        report == u"Expense/Projection Report"_s)
        return AllBooksPageHint(description);
    return GroupBookPageHint(description);
}

namespace {

// Renders a report routine into page images of the report grid.
std::shared_ptr<TmetafileSupp> RenderReportPages(const TPrintSuppSchs& PrintRoutine)
{
    QCoreApplication::processEvents();
    auto doc = std::make_shared<TmetafileSupp>(ReportLines, ReportColumns, ReportPoints);
    {
        // mfDoc points at the document only while the routine runs. The guard ends the print
        // variables and clears mfDoc even when the routine throws, and then the exception skips
        // Finish.
        mfDoc = doc.get();
        const auto release = qScopeGuard([] {
            DonePrintVariablesAndProcedures();
            mfDoc = nullptr;
        });
        // Bold print, when the preparer's print settings ask for it, is the
        // grid font's own.
        InitPrintVariablesAndProcedures(1);
        PrintRoutine();
    }
    doc->Finish();
    return doc;
}

}  // namespace

int PrintPrepareSchPages(const TPrintSuppSchs& PrintRoutine, const TPageHint& hintOf, int tag)
{
    if (!DPrint)
        throw Exception(u"The depreciation reports have no print choices"_s);
    // The list is cleared so that its entry j is page j's group. Pages beyond the names recorded
    // get an empty group.
    DPrint->slGroupNames().clear();
    const std::shared_ptr<TmetafileSupp> doc = RenderReportPages(PrintRoutine);

    const QStringList& names = DPrint->slGroupNames();
    QString previous;
    int number = 0;
    for (int j = 0; j < doc->GetCount(); ++j) {
        const QString group = names.value(j);
        // Numbering restarts whenever the group changes. Example: groups A, A, B, A number 1, 2,
        // 1, 1.
        number = j > 0 && group == previous ? number + 1 : 1;
        previous = group;
        auto* page = new TImageFormInfo(nullptr, doc, j);
        page->Kind = pkForm;
        page->PrintIndex = j;
        page->Tag = tag;
        page->Description = group + u'\t' + QString::number(number);
        // A given hint routine wins; otherwise the report name picks the hint form.
        page->Hint = hintOf ? hintOf(page->Description) : GroupReportPageHint(page->Description);
        TfiList::GetInstance().AddTemp(page);
    }
    return doc->GetCount();
}

// These use the declared defaults for the hint routine and tag.
int PrintPrepareGroupSchs() { return PrintPrepareSchPages(PrintGroupSchs); }
int PrintPrepareGroupProj() { return PrintPrepareSchPages(PrintGroupProjection); }
int PrintPrepareGroupSum() { return PrintPrepareSchPages(PrintGroupSummary); }
int PrintPrepareGroupProjSum() { return PrintPrepareSchPages(PrintGroupProjSummary); }
int PrintPrepareGroupAdditions() { return PrintPrepareSchPages(PrintGroupAdditions); }
int PrintPrepareGroupDeletions() { return PrintPrepareSchPages(PrintGroupDeletions); }
int PrintPrepareGroupExpenses() { return PrintPrepareSchPages(PrintGroupExpenses); }

int PrintPrepareNumberedPages(const TPrintSuppSchs& PrintRoutine, const QString& caption)
{
    const std::shared_ptr<TmetafileSupp> doc = RenderReportPages(PrintRoutine);
    for (int j = 0; j < doc->GetCount(); ++j) {
        auto* page = new TImageFormInfo(nullptr, doc, j);
        page->Kind = pkForm;
        page->PrintIndex = j;
        // PrintIndex counts from 0, while captions count from 1: page 0 is "Diagnostics pg 1".
        page->Description = caption + QString::number(j + 1);
        page->Hint = page->Description;
        TfiList::GetInstance().AddTemp(page);
    }
    return doc->GetCount();
}

int PrintPrepareSec199UBIA() { return PrintPrepareNumberedPages(PrintSec199AUBIA, u"Sec 199A UBIA pg "_s); }

namespace {

// The Florida listing as a statement: its pages are captioned by number.
class TPrintSuppFLTang : public TPrintSuppBase {
public:
    // The class parameters are not used; only the grid is set, to that of the other reports.
    explicit TPrintSuppFLTang(TClassParameters*)
    {
        GridLines = ReportLines;
        GridColumns = ReportColumns;
        GridPointSize = ReportPoints;
    }
    void PrintAllPages() override { PrintFLTangAssets(); }
    void SetFormInfo(TQoformInfo* info) override
    {
        info->Kind = pkForm;
        info->Description = u"FL Tangible Personal Property pg "_s + QString::number(info->PrintIndex);
    }
};

const TTangProgram* TangPrograms()
{
    // No register, or one without a linked engine, gives none, and the tangible pages and checks
    // then report nothing.
    return DmDClc && DmDClc->EngineLinked() ? &DmDClc->Engine().Tang() : nullptr;
}

}  // namespace

int PrintPrepareFLTangibleSupport() { return TPrintSuppBase::PrintPrepare<TPrintSuppFLTang>(); }

int PrintPrepareGATangibleSupport()
{
    const TTangProgram* tang = TangPrograms();
    if (!DPrint || !tang)
        return 0;
    int pages = 0;
    // One statement is made per included book and Georgia location. Example: two books and three
    // locations, one of them Georgia, give two statements, and their pages are summed.
    for (TBookIndex bi : {biReg, biInt, biState, biOther}) {
        if (!DPrint->BookIndexes().Contains(bi))
            continue;
        for (int i = 0; i < tang->Loc().Count(); ++i) {
            // A Florida location has no Georgia return.
            const QString fileID = tang->Loc().GetFileID(i);
            if (fileID.startsWith(u"GA"_s))
                pages += TPrintSuppBase::PrintPrepare<TPrintSuppGATang>(new TGATangFreeMe(bi, fileID));
        }
    }
    return pages;
}

bool FLTangibleListingAvailable()
{
    const TTangProgram* tang = TangPrograms();
    return tang && tang->IsFLInstalled();
}

bool GATangibleListingAvailable()
{
    const TTangProgram* tang = TangPrograms();
    return tang && tang->IsGAInstalled();
}

void InputScreenEnter(TQoformInfo*)
{
    // Entering an input page marks the register's reports to be cleared.
    if (DmDClc)
        DmDClc->ClearReports = true;
}

TQoformInfo* InputReportsGetLinkForm(TQoformInfo*)
{
    if (!AReturn)
        return nullptr;
    // The tax forms start on the form the report page chose (none: the side
    // list starts on the first page); the reports on their first page.
    if (DPrint && DPrint->PrintingGroup() == pgTaxForms)
        return AReturn->GetInitialTaxForm();
    return AReturn->GetfiPrintForm(0);
}

void SetupZazPrintEvents()
{
    TZazPageDescriptors& pages = ZazPages();
    // Only null-free pages without a handler get one, so handlers already set are kept.
    for (TQoformInfo* input : {pages.InputSummary, pages.InputGrid, pages.InputReportDesign, pages.InputQueryDesign,
                               pages.InputForm4797, pages.DummyPage1})
        if (input && !input->OnEnter)
            input->OnEnter = InputScreenEnter;
    if (pages.InputReports && !pages.InputReports->OnGetLinkForm)
        pages.InputReports->OnGetLinkForm = InputReportsGetLinkForm;
    // The Form 4562 summary and Form 4797 page 1 are the federal forms' pages.
    if (pages.Print4562Sum) {
        pages.Print4562Sum->OnGetClassName = [](TQoformInfo*) { return Print4562Pg1GetClassName(); };
        pages.Print4562Sum->OnPrint = Print4562Pg1Print;
    }
    if (pages.Print47971) {
        pages.Print47971->OnGetClassName = [](TQoformInfo*) { return Print47971GetClassName(); };
        pages.Print47971->OnPrint = Print47971Print;
    }
}

namespace {
// This stays null until SetZazPrintFrame is called.
IZazPrintFrame* PrintFrame = nullptr;
}

IZazPrintFrame* ZazPrintFrame() { return PrintFrame; }
void SetZazPrintFrame(IZazPrintFrame* frame) { PrintFrame = frame; }

// This is a replaceable hook. By default it shows the preview as a modal dialog and returns when
// that closes.
std::function<void(QPrinter*, TPrintList&)> ShowZazPreviewWindow = [](QPrinter* printer, TPrintList& list) {
    MakePreviewDialog(printer, list)->exec();
};
