#include "modules/exempt/print/NPrintSchE.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchECalc.h"

using namespace Qt::StringLiterals;

namespace {

using PrintNotes::Notes;

// An explanation in its area of the form: the slots from `first` on.
void Area(const QString& key, int first, int lines)
{
    // The area covers slots first to first + lines - 1, so Area(key, 5, 2) fills slots 5 and 6.
    QList<ICalcElement*> slots;
    for (int n = first; n < first + lines; ++n)
        slots << PrintSlots::Slot(n);
    TProgramNote(Notes(), key).PrintOnForm(slots, SchEPrint::AreaWidth, u"Attached"_s);
}

}  // namespace

void SchEPrint::PrintSchEPrint(TQoformInfo*)
{
    // Slots are cleared before the module check, so a page printed without the module comes out
    // empty.
    PrintSlots::Common().ClearPrintElements();
    if (!Dm990SchE)
        return;
    const TDm990SchE& e = *Dm990SchE;
    Area(TDm990SchE::PubDiscrimKey, 1, Line3Lines);
    if (e.RecordsNotKept())
        Area(TDm990SchE::MaintainRecsKey, 5, Line4Lines);
    if (e.Discriminates())
        Area(TDm990SchE::RacismKey, 7, Line5Lines);
}

TSuppSch990SchE::TSuppSch990SchE(TClassParameters* parameters) : TPrintSuppBase(parameters) {}

void TSuppSch990SchE::PrintAllPages()
{
    // A school files its statements even when its exempt status keeps the
    // schedule itself out of the return.
    if (!Dm990SchE || !DmNClc || !DmNClc->cersSchool->AsBoolean())
        return;
    const TDm990SchE& e = *Dm990SchE;
    // The order of these captions gives the item indices 0 to 4 used below.
    TDescribedSuppSchs set({
        u"Line 3 - Publicization of discrimination"_s,
        u"Line 4 - Maintenance of required records"_s,
        u"Line 5 - Organization's discrimination policies"_s,
        u"Line 6 - Government financial aid / Revocation"_s,
        u"Line 7 - Non-compliance regarding racial nondiscrimination"_s,
    });
    const TSuppSchPages pages(set, TopLine, PageLength);
    using SchEPrint::AreaWidth;
    // The first three go on only past their room on the form, as the form's
    // "Attached" says.
    set.SetupPrinting<TPrintNote>(
        0, new TPrintNoteParameters(Notes(), TDm990SchE::PubDiscrimKey, SchEPrint::Line3Lines, AreaWidth));
    if (e.RecordsNotKept())
        set.SetupPrinting<TPrintNote>(
            1, new TPrintNoteParameters(Notes(), TDm990SchE::MaintainRecsKey, SchEPrint::Line4Lines, AreaWidth));
    if (e.Discriminates())
        set.SetupPrinting<TPrintNote>(
            2, new TPrintNoteParameters(Notes(), TDm990SchE::RacismKey, SchEPrint::Line5Lines, AreaWidth));
    if (e.GovernmentAid())
        set.SetupPrinting<TPrintNote>(3, new TPrintNoteParameters(Notes(), TDm990SchE::ReceivesAidKey));
    if (e.NotCompliant())
        set.SetupPrinting<TPrintNote>(4, new TPrintNoteParameters(Notes(), TDm990SchE::RaceCompliantKey));
    set.PrintSch();
}

void TSuppSch990SchE::SetFormInfo(TQoformInfo* info)
{
    // The statement links to the PrintSchE page when the descriptors exist, and to no page
    // otherwise.
    SetStatementPage(info, u"Sch E - supp "_s, u"TFmNz990SchE2"_s, NForms ? NForms->PrintSchE : nullptr);
}

namespace {

// Schedule "E": the prepare step answers true only when PrintPrepare added at least one statement
// page.
const TSchedulePagesRegistrar RegisteredSchE({
    u"E"_s,
    [](TNDescriptors& f) {
        f.InputSchE->OnGetInUse = [](TQoformInfo*) { return TDm990SchE::InputSchEGetInUse(); };
        f.PrintSchE->OnGetClassName = [](TQoformInfo*) {
            // Returns before 2022 use the _20 page and later ones the _22 page; 2021 gives
            // TFmNz990SchE_20.
            return TNDescriptors::ReturnYear() < 2022 ? u"TFmNz990SchE_20"_s : u"TFmNz990SchE_22"_s;
        };
        f.PrintSchE->OnPrint = SchEPrint::PrintSchEPrint;
    },
    [](TNDescriptors&, TfiList&, bool) { return TPrintSuppBase::PrintPrepare<TSuppSch990SchE>() > 0; },
});

}  // namespace
