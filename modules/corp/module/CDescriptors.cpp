/*
 * Builds the corporation return's page descriptors (input pages, detail pages and print pages)
 * from one static table, then wires each descriptor's callbacks. Those callbacks cover the class
 * chosen by return year, the test for whether the page belongs to the return, the page a link
 * opens, the recalculation on entry or exit, and the preparation of pages made while printing. The
 * constructor runs these steps in a fixed order, because each step after Create dereferences the
 * descriptors that Create filled. The callbacks read the global data modules (DmCClc, Dm3115 and
 * others) when they are called, so one set of descriptors follows whichever return is open. FAll
 * holds the table's descriptors, and FMade holds the pages created during printing.
 */
#include "modules/corp/module/CDescriptors.h"

#include "host/fedforms/print/FedPrintPage.h"

#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm6252.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm982.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/FedPageLinks.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/Fm3115Lists.h"
#include "host/fedforms/pages/Fm3800LineDetail.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/pages/CorpPageDefs.h"
#include "modules/corp/print/CzPrintEvents.h"
#include "modules/corp/print/CzM3Print.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- the table

using CDesc_Def = TDescriptorRow<TCDescriptors>;

// Each row holds the member to fill, the member's own identifier as a UTF-16 string, the kind, the
// side-list order, the description, the hint and the form class. The name is built by pasting the
// empty literal u"" onto the stringized identifier, so CDESC_IN(InputGen, 1, ...) yields
// {&TCDescriptors::InputGen, u"InputGen", pkInput, 1, ...}.
#define CDESC_IN(name, order, description, hint, form) \
    {&TCDescriptors::name, u"" #name, pkInput, order, description, hint, form}
// Detail rows use the same shape, with the kind pkSchedule.
#define CDESC_DETAIL(name, order, description, hint, form) \
    {&TCDescriptors::name, u"" #name, pkSchedule, order, description, hint, form}
// Print rows take no order argument and always get 0.
#define CDESC_PRINT(name, description, hint, form) \
    {&TCDescriptors::name, u"" #name, pkForm, 0, description, hint, form}

// Hint texts shared by several rows, so pages of one form show the same hint.
const char16_t* const CDesc_M3Hint =
    u"Net Income/Loss Reconciliation for Corporations~with Total Assets of $10 million or more";
const char16_t* const CDesc_Fuels1 = u"Credit for Federal Tax Paid on Fuels - Page 1";
const char16_t* const CDesc_Fuels2 = u"Credit for Federal Tax Paid on Fuels - Page 2";
const char16_t* const CDesc_Amt = u"Alternative Minimum Tax - Corporations";
const char16_t* const CDesc_Gbc = u"General Business Credit";
const char16_t* const CDesc_163j = u"Limitation on Business Interest Expense Under Section 163(j)";

// A row with an empty form class does not always stay classless. InputPg1, InputSchJ, InputSchK,
// InputContrib, PrintPg3, PrintPg5, Print1120H and Print1120w get their class in SetClassNames,
// and the federal-form rows get theirs from AttachFedFormPage.
const CDesc_Def CDesc_Definitions[] = {
    CDESC_IN(InputGen, 1, u"General", u"General Information", u"Tfm1120Gen_13"),
    CDESC_IN(InputPg1, 2, u"1120 - Page 1", u"Form 1120 - Page 1", u""),
    CDESC_IN(InputPg2, 3, u"1120 - Page 2", u"Form 1120 - Page 2", u"TFm11202_18"),
    CDESC_IN(InputSchJ, 4, u"1120 - Sch J", u"Form 1120, Page 3, Schedule J", u""),
    CDESC_IN(InputSchK, 5, u"1120 - Sch K", u"Form 1120, Schedule K - Other Information", u""),
    CDESC_IN(InputBalSheet, 6, u"1120 - Page 6", u"Form 1120 - Page 6", u"TFm1120BalSheet"),
    CDESC_IN(InputContrib, 7, u"Contributions", u"Charitable Contributions", u""),
    CDESC_IN(InputSchD, 8, u"1120 - Sch D", u"Capital Gains and Losses", u""),
    CDESC_IN(InputM3Part1, 9, u"Sch M-3, Part I", CDesc_M3Hint, u"TFm1120M3p1_08"),
    CDESC_IN(InputM3Part2, 10, u"Sch M-3, Part 2", CDesc_M3Hint, u"TFm1120M3p2_10"),
    CDESC_IN(InputM3Part3, 11, u"Sch M-3, Part 3", CDesc_M3Hint, u"TFm1120M3p3_18"),
    CDESC_IN(InputSchO, 12, u"Schedule O", u"Consent Plan and Apportionment Schedule for a Controlled Group",
             u"TFmSchO_09"),
    CDESC_IN(Input970List, 13, u"Form 970", u"Application to use LIFO Inventory Method", u"TFm970List"),
    CDESC_IN(Input982, 14, u"Form 982", u"Reduction of Tax Attributes Due to Discharge of Indebtedness", u""),
    CDESC_IN(Input1118List, 15, u"Form 1118", u"Foreign Tax Credit - Corporations", u"TFm1118List"),
    CDESC_IN(Input1125A, 16, u"Form 1125-A", u"Cost of Goods Sold", u"TFm1125A"),
    CDESC_IN(Input1125E, 17, u"Form 1125-E", u"Compensation of Officers", u"TFm1125E"),
    CDESC_IN(Input2220, 18, u"Form 2220", u"Underpayment of Estimated Tax", u""),
    CDESC_IN(Input3115List, 19, u"Form 3115", u"Change in Accounting Method", u"TFm3115List"),
    CDESC_IN(Input3468, 20, u"Form 3468", u"Investment Credit", u""),
    CDESC_IN(Input3800, 21, u"Form 3800", CDesc_Gbc, u""),
    CDESC_IN(Input4136, 22, u"Form 4136", u"Fuel Tax Credit", u""),
    CDESC_IN(Input4255, 23, u"Form 4255", u"Recapture of Investment Credit", u""),
    CDESC_IN(Input4626, 24, u"Form 4626", u"Sales of Business Property", u"TFm4626"),
    CDESC_IN(Input46842List, 25, u"Form 4684", u"Casualties and Thefts", u""),
    CDESC_IN(Input4797, 26, u"Form 4797", u"Sales of Business Property", u""),
    CDESC_IN(Input5884, 27, u"Form 5884", u"Work Opportunity Credit", u""),
    CDESC_IN(Input5884A, 28, u"Form 5884-A", u"Credits for Affected Disaster Area Employers", u""),
    CDESC_DETAIL(Detail8916A, 29, u"Form 8916-A", u"Supplemental Attachment to Schedule M-3", u"TFm8916A"),
    CDESC_IN(Input6252, 29, u"Form 6252", u"Installment Sales", u"TFm6252List"),
    CDESC_IN(Input6765, 30, u"Form 6765", u"Credit for Increasing Research Activities", u""),
    CDESC_IN(Input7004, 31, u"Form 7004", u"Application for Extension of Time to File", u""),
    CDESC_IN(Input7205, 32, u"Form 7205", u"Energy Efficient Commercial Buildings Deduction", u"TFm7205"),
    CDESC_IN(Input8586, 33, u"Form 8586", u"Form 8586 - Low Income Housing Credit", u""),
    CDESC_IN(Input8697, 34, u"Form 8697",
             u"Form 8697 - Interest Computation Under the Look-Back Method for Completed Long-Term Contracts", u""),
    CDESC_IN(Input8824, 35, u"Form 8824", u"Like-Kind Exchanges", u"TFm8824List"),
    CDESC_IN(Input8826, 36, u"Form 8826", u"Disabled Access Credit", u"TFm8826"),
    CDESC_IN(Input8844, 37, u"Form 8844", u"Empowerment Zone Employment Credit", u"TFm8844"),
    CDESC_IN(Input8845, 38, u"Form 8845", u"Indian Employment Credit", u"TFm8845"),
    CDESC_IN(Input8846, 39, u"Form 8846", u"Credit for Taxes Paid on Tips", u""),
    CDESC_IN(Input8866, 40, u"Form 8866",
             u"Interest Computation Under the Look-Back Method for Property Depreciated Under the Income Forecast "
             u"Method",
             u"TFm8866"),
    CDESC_IN(Input8881, 41, u"Form 8881", u"Credit for small employer pension plan startup costs", u""),
    CDESC_IN(Input8882, 42, u"Form 8882", u"Credit for Employer provided childcare", u"TFm8882"),
    CDESC_IN(Input8936, 43, u"Form 8936", u"Qualified Plug-In Electric Drive Motor Vehicle Credit", u""),
    CDESC_IN(Input8941, 44, u"Form 8941", u"Credit for small employer health insurance premiums", u""),
    CDESC_IN(Input8994, 45, u"Form 8994", u"Employer Credit for Paid Family and Medical Leave", u"TFm8994"),
    CDESC_IN(Input1120W, 46, u"Form 1120W", u"Estimated Tax for Corporations", u"TFm1120W_18"),
    CDESC_IN(Input1120H, 47, u"Form 1120-H", u"Tax Return for Homeowners Associations", u""),
    CDESC_IN(Input1120ph, 48, u"Form 1120-PH", u"Tax Return for Personal Holding Companies", u"TFm1120ph_15"),
    CDESC_IN(Input1120X, 49, u"Form 1120X", u"Amended Return for Corporations", u"Tfm1120X"),
    CDESC_IN(InputCompare, 50, u"Compare Years", u"Compare Years", u"TfmCompare"),
    CDESC_DETAIL(Detail3800Line, 0, u"Form 3800 Line Detail", u"", u"TFm3800LineDetail"),
    CDESC_DETAIL(Detail8609A, 0, u"Form 8609A", u"", u"TFm8609A"),
    CDESC_DETAIL(Detail4626SchA, 0, u"Schedule A (Form 4626)", u"", u"TFmFed4626SchA"),

    CDESC_PRINT(PrintPg1, u"1120 - Page 1", u"Form 1120 - Page 1", u"TFmCz11201_18"),
    CDESC_PRINT(PrintPg2, u"1120 - Page 2", u"Form 1120 - Page 2", u"TFmCz11202_18"),
    CDESC_PRINT(PrintPg3, u"1120 - Page 3", u"Form 1120 - Page 3", u""),
    CDESC_PRINT(PrintPg4, u"1120 - Page 4", u"Form 1120 - Page 4", u"TFmCz11204_18"),
    CDESC_PRINT(PrintSchD, u"1120 - Sch D", u"Capital Gains and Losses", u""),
    CDESC_PRINT(Print34681, u"Form 3468 p1", u"Investment Credit", u""),
    CDESC_PRINT(Print38001, u"Form 3800 p1", CDesc_Gbc, u""),
    CDESC_PRINT(Print41361, u"Form 4136 p1", CDesc_Fuels1, u""),
    CDESC_PRINT(Print41362, u"Form 4136 p2", CDesc_Fuels2, u""),
    CDESC_PRINT(Print5884, u"Form 5884", u"Work Opportunity Credit", u""),
    CDESC_PRINT(Print7004, u"Form 7004", u"Application for Extension of Time to File", u""),
    CDESC_PRINT(Print22201, u"Form 2220 p1", u"Underpayment of Estimated Tax - Page 1", u""),
    CDESC_PRINT(Print22202, u"Form 2220 p2", u"Underpayment of Estimated Tax - Page 2", u""),
    CDESC_PRINT(Print1120w, u"1120-W", u"Estimated Tax for Corporations", u""),
    CDESC_PRINT(Print1120H, u"1120-H", u"Income Tax for Homeowners Associations", u""),
    CDESC_PRINT(Print1120X1, u"1120X p1", u"Amended Return", u"TFmCz1120X1_01"),
    CDESC_PRINT(Print1120X2, u"1120X p2", u"Amended Return", u"TfmCz1120X2"),
    CDESC_PRINT(Print47971, u"Form 4797 p1", u"Sales of Business Property - Page 1", u""),
    CDESC_PRINT(Print8826, u"Form 8826", u"Disabled Access Credit", u""),
    CDESC_PRINT(Print1120ph1, u"1120-PH p1", u"Income Tax for Personal Holding Companies", u"TFmCz1120ph1_15"),
    CDESC_PRINT(Print1120ph2, u"1120-PH p2", u"Income Tax for Personal Holding Companies", u"TFmCz1120ph2_00"),
    CDESC_PRINT(PrintM3Part1, u"Sch M-3, Part I", CDesc_M3Hint, u"TFmCzM3p1_08"),
    CDESC_PRINT(PrintM3Part2, u"Sch M-3, Part 2", CDesc_M3Hint, u"TFmCzM3p2_10"),
    CDESC_PRINT(PrintM3Part3, u"Sch M-3, Part 3", CDesc_M3Hint, u"TFmCzM3p3_18"),
    CDESC_PRINT(Print8846, u"Form 8846", u"Credit for Taxes Paid on Tips", u""),
    CDESC_PRINT(Print38002, u"Form 3800 p2", CDesc_Gbc, u""),
    CDESC_PRINT(Print41363, u"Form 4136 p3", CDesc_Fuels1, u""),
    CDESC_PRINT(Print41364, u"Form 4136 p4", CDesc_Fuels2, u""),
    CDESC_PRINT(PrintSchO, u"Sch O p1", u"Consent Plan and Apportionment Schedule for a Controlled Group",
                u"TFmCzSchO_18"),
    CDESC_PRINT(PrintPg5, u"1120 - Page 5", u"Form 1120 - Page 5", u""),
    CDESC_PRINT(Print8827, u"Form 8827", u"Credit for Prior Year Minimum Tax - Corporations", u""),
    CDESC_PRINT(Print34682, u"Form 3468 p2", u"Investment Credit", u""),
    CDESC_PRINT(Print34683, u"Form 3468 p3", u"Investment Credit", u""),
    CDESC_PRINT(PrintSchG, u"1120 - Sch G", u"Info on Owning Corp's Voting Stock", u"TFmCzSchG"),
    CDESC_PRINT(Print8916A1, u"Form 8916-A p1", u"Supplemental Attachment to Schedule M-3", u""),
    CDESC_PRINT(Print8916A2, u"Form 8916-A p2", u"Supplemental Attachment to Schedule M-3", u""),
    CDESC_PRINT(PrintSchB, u"1120 - Sch B", u"Additional Information for Schedule M-3 Filers", u"TFmCzSchB"),
    CDESC_PRINT(Print982, u"Form 982", u"Reduction of Tax Attributes Due to Discharge of Indebtedness", u"TFmz982"),
    CDESC_PRINT(Print8882, u"Form 8882", u"Credits for Employer provided childcare facilities and services",
                u"TFmz8882"),
    CDESC_PRINT(Print8881, u"Form 8881", u"Credits for small employer pension plan startup costs", u""),
    CDESC_PRINT(Print8941, u"Form 8941", u"Credit for small employer health insurance premiums", u""),
    CDESC_PRINT(Print1125A, u"Form 1125-A", u"Cost of Goods Sold", u"TFmz1125A"),
    CDESC_PRINT(Print89362, u"Form 8936 p2", u"Credits for Employer provided childcare facilities and services",
                u""),
    CDESC_PRINT(Print89361, u"Form 8936 p1", u"", u""),
    CDESC_PRINT(Print8586, u"Form 8586", u"Low Income Housing Credit", u""),
    CDESC_PRINT(Print67651, u"Form 6765 p1", u"Credit for Increasing Research Activities", u""),
    CDESC_PRINT(Print67652, u"Form 6765 p2", u"Credit for Increasing Research Activities", u""),
    CDESC_PRINT(Print8845, u"Form 8845", u"Indian Employment Credit", u"TFmz8845"),
    CDESC_PRINT(Print8844, u"Form 8844", u"Empowerment Zone Employment Credit", u"TFmz8844"),
    CDESC_PRINT(Print5884A, u"Form 5884-A", u"Credits for Affected Disaster Area Employers", u""),
    CDESC_PRINT(PrintPg6, u"1120 - Page 6", u"Form 1120 - Page 6", u"TFmCz11206"),
    CDESC_PRINT(Print8994, u"Form 8994", u"Employer Credit for Paid Family and Medical Leave", u"TFmz8994"),
    CDESC_PRINT(Print4626p1, u"Form 4626 p1", CDesc_Amt, u"TFmz4626p1"),
    CDESC_PRINT(Print4626p2, u"Form 4626 p2", CDesc_Amt, u"TFmz4626p2"),
    CDESC_PRINT(Print4626p3, u"Form 4626 p3", CDesc_Amt, u"TFmz4626p3"),
    CDESC_PRINT(Print4626p4, u"Form 4626 p4", CDesc_Amt, u"TFmz4626p4"),
    CDESC_PRINT(Print4626p6, u"Form 4626 p6", CDesc_Amt, u"TFmz4626p6"),
    CDESC_PRINT(Print3800p3, u"Form 3800 p3", CDesc_Gbc, u"TFmz38003_23"),
    CDESC_PRINT(Print3800p4, u"Form 3800 p4", CDesc_Gbc, u"TFmz38004"),
    CDESC_PRINT(Print3800p5, u"Form 3800 p5", CDesc_Gbc, u"TFmz38005"),
    CDESC_PRINT(Print3800p6, u"Form 3800 p6", CDesc_Gbc, u"TFmz38006"),
    CDESC_PRINT(Print89901, u"Form 8990 p1", CDesc_163j, u"TFmz89901"),
    CDESC_PRINT(Print89902, u"Form 8990 p2", CDesc_163j, u"TFmz89902"),
    CDESC_PRINT(Print2439, u"Form 2439", u"Notice to Shareholder of Undistributed Long-Term Capital Gains",
                u"TFmz2439"),
};

#undef CDESC_IN
#undef CDESC_DETAIL
#undef CDESC_PRINT

// ---------------------------------------------------------------- reading the return

int CDesc_Year() { return TCDescriptors::ReturnYear(); }

// A page is offered only when this build has its class: a line in the side
// list that cannot open would leave the preparer on a blank screen.
bool CDesc_PageBuilt(TQoformInfo* page) { return page && FindClass(page->GetFormClass()) != nullptr; }

// Skips null pointers and returns true at the first element that is not empty. An empty list, or
// one holding only nulls or empty elements, gives false.
bool CDesc_AnyFilled(std::initializer_list<const TCalcElement*> elements)
{
    for (const TCalcElement* element : elements)
        if (element && !element->IsEmpty())
            return true;
    return false;
}

// A federal form's page of lines: an entry of it holds a figure.
bool CDesc_FedEntries(const char16_t* form) { return FedFormPageHoldsEntries(QString::fromUtf16(form)); }

}  // namespace

// ---------------------------------------------------------------- life

TCDescriptors::TCDescriptors(QObject* owner) : QObject(owner)
{
    // Create must run first. The rows point at members of this class, and every later step
    // dereferences those members (InputPg1 and the rest).
    setObjectName(u"CDescriptors"_s);
    Create();
    SetClassNames();
    // SetInUse must follow SetClassNames. Otherwise the in-use answers that AttachFedFormPage
    // installs would overwrite the return's own tests, such as Input3468's test by year.
    SetInUse();
    // SetLinks needs the print descriptors as well as the input ones, so it also depends on Create
    // having filled every member.
    SetLinks();
    SetEvents();
    // The federal forms' pages the return prints, with their print events.
    AttachFedPrintPages(FAll);
}

// The host's Form 3800 page outlives this library: its button must not keep
// code that goes when the library unloads.
TCDescriptors::~TCDescriptors() { SetFedDetailPageTurner(nullptr); }

// MakeDescriptors receives this together with the table, and FAll keeps the resulting descriptors
// for lookups, listing and link searches.
void TCDescriptors::Create() { FAll = MakeDescriptors(this, CDesc_Definitions); }

// Names are the stringized member identifiers from the table, so "InputGen" finds InputGen.
TQoformInfo* TCDescriptors::ByName(QStringView name) const { return DescriptorByName(FAll, name); }

int TCDescriptors::ReturnYear()
{
    // Prefers the corporation data module's year and falls back to the host's return year. With
    // neither it gives 0, and every year test in this class then takes its earliest branch; for
    // example Page1Class(0) gives TFm11201_20.
    return DmCClc ? DmCClc->ReturnYear() : (TaxApi ? TaxApi->GetReturnYear().GetAsInt() : 0);
}

QString TCDescriptors::Page1Class(int returnYear)
{
    // Before 2021 the class is _20, 2021 and 2022 give _21, and 2023 onward gives _23. For
    // example, 2022 passes the first test (2022 < 2021 is false) and then matches 2022 < 2023,
    // giving TFm11201_21.
    return returnYear < 2021 ? u"TFm11201_20"_s : returnYear < 2023 ? u"TFm11201_21"_s : u"TFm11201_23"_s;
}

std::vector<TQoformInfo*> TCDescriptors::InputScreens() const
{
    // Lists only input-kind pages whose class exists in this build, in FAll's order.
    std::vector<TQoformInfo*> list;
    for (TQoformInfo* page : FAll)
        if (page->Kind == pkInput && CDesc_PageBuilt(page))
            list.push_back(page);
    return list;
}

// ---------------------------------------------------------------- page classes

void TCDescriptors::SetClassNames()
{
    // Makes a class-name callback that reads the year each time it is called, not when it is
    // wired. byYear(2023, a, b) gives a for 2022 and b for 2023 and later.
    const auto byYear = [](int from, const char16_t* before, const char16_t* after) {
        return [from, before, after](TQoformInfo*) {
            return QString::fromUtf16(CDesc_Year() < from ? before : after);
        };
    };
    // Shares Page1Class with other callers, so the input screen and any other user of page 1's
    // class always agree.
    InputPg1->OnGetClassName = [](TQoformInfo*) { return Page1Class(CDesc_Year()); };
    InputSchJ->OnGetClassName = [](TQoformInfo*) {
        const int year = CDesc_Year();
        // Uses the same thresholds as page 1: 2020 gives _20, 2022 gives _21, and 2024 gives _23.
        return year < 2021 ? u"TFm1120SchJ_20"_s : year < 2023 ? u"TFm1120SchJ_21"_s : u"TFm1120SchJ_23"_s;
    };
    InputSchK->OnGetClassName = [](TQoformInfo*) {
        const int year = CDesc_Year();
        // Schedule K's thresholds differ from page 1's: up to 2022 gives _20, 2023 gives _23, and
        // 2024 onward gives _24.
        return year < 2023 ? u"TFm1120SchK_20"_s : year < 2024 ? u"TFm1120SchK_23"_s : u"TFm1120SchK_24"_s;
    };
    Input1120H->OnGetClassName = [](TQoformInfo*) {
        // The Form 1120-H data module chooses the class when it exists. Without it the year alone
        // decides, switching at 2023.
        return Dm1120H ? Dm1120H->Input1120HGetClassName()
                       : QString::fromUtf16(CDesc_Year() < 2023 ? u"Tfm1120H" : u"TFm1120H_23");
    };
    // Each year prints page 3 on the lines of its own form.
    PrintPg3->OnGetClassName = [](TQoformInfo*) {
        const int year = CDesc_Year();
        // For example, 2022 gives TFmCz11203_20, 2023 gives TFmCz11203_23, and 2025 gives
        // TFmCz11203_24.
        return year < 2023 ? u"TFmCz11203_20"_s : year < 2024 ? u"TFmCz11203_23"_s : u"TFmCz11203_24"_s;
    };
    // Page 5 switches its class at 2023.
    PrintPg5->OnGetClassName = byYear(2023, u"TFmCz11205_19", u"TFmCz11205_23");
    Print1120H->OnGetClassName = byYear(2023, u"TFmCz1120H_03", u"TFmCz1120H_23");
    // The 1120-W print page switches at 2022, a year earlier than the others.
    Print1120w->OnGetClassName = byYear(2022, u"TFmCz1120W_18", u"TFmCz1120W_22");

    // The federal forms' pages of lines: each form the corporation attaches
    // that has one takes its class (and its in-use answer, which SetInUse
    // replaces where the return answers for the form itself); each entry on
    // one recalculates the return, so the page's figures follow what is typed.
    const std::pair<TQoformInfo*, const char16_t*> federal[] = {
        {InputSchD, u"SchD1120"}, {Input1125A, u"1125A"}, {Input1125E, u"1125E"},
        {Input2220, u"2220"},     {Input3468, u"3468"},     {Input3800, u"3800"},   {Input4136, u"4136"},
        {Input4255, u"4255"},     {Input4626, u"4626"},     {Input46842List, u"4684"}, {Input4797, u"4797"},
        {Input5884, u"5884"},     {Input5884A, u"5884-A"},  {Detail8916A, u"8916A"}, {Input6252, u"6252"},
        {Input6765, u"6765"},     {Input7004, u"7004"},     {Input7205, u"7205"},   {Input8586, u"8586"},
        {Input8697, u"8697"},     {Input8824, u"8824"},     {Input8826, u"8826"},   {Input8844, u"8844"},
        {Input8845, u"8845"},     {Input8846, u"8846"},     {Input8866, u"8866"},   {Input8881, u"8881"},
        {Input8882, u"8882"},     {Input8936, u"8936"},     {Input8941, u"8941"},   {Input8994, u"8994"},
        {Input982, u"982"},       {Detail3800Line, u"3800Line"}, {Detail8609A, u"8609A"},
        {Detail4626SchA, u"4626SchA"},
    };
    // Each descriptor gets the federal page registered under the paired key, with
    // CommonInputRecalcAll as its entry handler. The detail pages for Form 3800's line detail,
    // Form 8609-A and Schedule A of Form 4626 are included here as well.
    for (const auto& [info, form] : federal)
        AttachFedFormPage(info, QString::fromUtf16(form), &CommonInputRecalcAll);
    // The contributions page takes its class from the Form 8283 list page.
    InputContrib->OnGetClassName = [](TQoformInfo*) { return TFm8283List::ClassName(); };
    // Form 1118 is out of use when its data module is absent.
    Input1118List->OnGetInUse = [](TQoformInfo*) { return Dm1118 && Dm1118->Input1118ListGetInUse(); };
}

// ---------------------------------------------------------------- in use

bool TCDescriptors::Input1120SchGGetInUse()
{
    // Schedule G belongs to the return when either ownership answer (a corporation or an
    // individual owns it) is checked. Without DmCClc the answer is false.
    return DmCClc && (DmCClc->cePg3KCorpOwnsMe->AsBoolean() || DmCClc->cePg3KIndOwnsMe->AsBoolean());
}

// False without DmCClc; otherwise the corporation data module decides.
bool TCDescriptors::Is4626Required() { return DmCClc && DmCClc->Is4626Required(); }

bool TCDescriptors::InputM3Part1GetInUse() { return DmCClc && (DmCClc->MustFileM3() || DmCClc->VoluntaryM3Filer()); }

// DmCClc is dereferenced safely here because InputM3Part1GetInUse returns false when it is null,
// and the && then stops evaluation.
bool TCDescriptors::InputM3Part2GetInUse() { return InputM3Part1GetInUse() && !DmCClc->ReportM3onM1(); }

bool TCDescriptors::Input1120WGetInUse()
{
    // The page is the preparer's overrides of the estimate: it belongs to
    // the return as soon as one of them is given.
    const TDmCClc* c = DmCClc;
    // Each listed element is one of the preparer's overrides for Form 1120-W, and any single one
    // filled brings the page into the return.
    return c
        && CDesc_AnyFilled({c->ceWTaxIncOvr, c->ceWEstTaxCred, c->ceWRecapTax, c->ceWFuelTaxCred, c->ceWPriorYrTaxOvr,
                            c->ceWYrlyPayOvr, c->ceWOvr1, c->ceWOvr2, c->ceWOvr3, c->ceWOvr4});
}

bool TCDescriptors::Input1120XGetInUse()
{
    const TDmCClc* c = DmCClc;
    // The page belongs to the return as soon as any amount reported on the original return, tax
    // paid or overpayment on the amended return is entered.
    return c
        && CDesc_AnyFilled({c->ceXTotIncRep, c->ceXTotDedRep, c->ceXTaxRep, c->ceXPriorYrRep, c->ceXEstTaxRep,
                            c->ceXRefundRep, c->ceX7004Rep, c->ceXInvCoRep, c->ceXFuelCredRep, c->ceXTaxPaid,
                            c->ceXoverpay});
}

// Input1120H reuses this test as well, so the 1120-H input page and its print page come and go
// together.
bool TCDescriptors::Print1120HGetInUse() { return Dm1120H && Dm1120H->Input1120HGetInUse(); }

void TCDescriptors::SetInUse()
{
    // These five pages are always part of the return.
    const auto always = [](TQoformInfo*) { return true; };
    for (TQoformInfo* info : {InputPg1, InputPg2, InputSchJ, InputSchK, InputBalSheet})
        info->OnGetInUse = always;
    // Adapts a plain static test to the descriptor's callback signature, which takes a
    // TQoformInfo* and ignores it here.
    const auto by = [](bool (*test)()) { return [test](TQoformInfo*) { return test(); }; };
    InputM3Part1->OnGetInUse = by(&InputM3Part1GetInUse);
    InputM3Part2->OnGetInUse = by(&InputM3Part2GetInUse);
    // Part 3 shares Part 2's test, so the two always appear together.
    InputM3Part3->OnGetInUse = by(&InputM3Part2GetInUse);
    // Form 8916-A needs both M-3 Part 2 and at least one entry on its federal page.
    Detail8916A->OnGetInUse = [](TQoformInfo*) { return InputM3Part2GetInUse() && CDesc_FedEntries(u"8916A"); };
    Input1120W->OnGetInUse = by(&Input1120WGetInUse);
    Input1120X->OnGetInUse = by(&Input1120XGetInUse);
    Print1120H->OnGetInUse = by(&Print1120HGetInUse);
    Input1120H->OnGetInUse = by(&Print1120HGetInUse);
    // False when the personal holding company data module is absent.
    Input1120ph->OnGetInUse = [](TQoformInfo*) { return Dm1120PH && Dm1120PH->Input1120phGetInUse(); };
    InputCompare->OnGetInUse = [](TQoformInfo*) { return Dm1120CmpYrs && Dm1120CmpYrs->InputCompareGetInUse(); };
    // Schedule O belongs to the return only when the controlled-group answer is checked.
    InputSchO->OnGetInUse = [](TQoformInfo*) { return DmCClc && DmCClc->cePg3JCtrlGrp->AsBoolean(); };

    // Records of the federal forms kept in the corporation's own file.
    InputGen->OnGetInUse = [](TQoformInfo*) { return DmCClc && RecordHoldsEntries(DmCClc->ioGen); };
    Input5884->OnGetInUse = [](TQoformInfo*) { return DmCClc && RecordHoldsEntries(DmCClc->io5884); };
    Input7004->OnGetInUse = [](TQoformInfo*) { return DmCClc && RecordHoldsEntries(DmCClc->io7004); };
    Input8846->OnGetInUse = [](TQoformInfo*) { return DmCClc && RecordHoldsEntries(DmCClc->io8846); };
    // Form 3468 answered by its record until 2023, by its form's entries after.
    Input3468->OnGetInUse = [](TQoformInfo*) {
        // For example, 2022 is tested against the io3468 record and 2023 against the federal 3468
        // page's entries.
        if (CDesc_Year() < 2023)
            return DmCClc && RecordHoldsEntries(DmCClc->io3468);
        return CDesc_FedEntries(u"3468");
    };
    // Form 1125-E lists the officers; its page holds what the list does not.
    Input1125E->OnGetInUse = [](TQoformInfo*) {
        // Either at least one officer row or any entry on the federal 1125-E page is enough.
        // Without Dm1125A only the federal page decides.
        return (Dm1125A && Dm1125A->so1125E->RowCount() > 0) || CDesc_FedEntries(u"1125E");
    };
    Input3115List->OnGetInUse = [](TQoformInfo*) { return Dm3115 && Dm3115->Input3115ListGetInUse(); };
    // Schedule D goes with the return that carries Form 4797's gain on its
    // line 11, entered on it or not.
    InputSchD->OnGetInUse = [](TQoformInfo*) {
        // Schedule D is in use when its own federal page has entries, or when Form 4797's gain
        // field on Schedule D is filled.
        return CDesc_FedEntries(u"SchD1120") || (DmSchD && !DmSchD->ce1120D4797->IsEmpty());
    };
    // Form 970 is decided by the same data module as Form 3115, and is false when that module is
    // absent.
    Input970List->OnGetInUse = [](TQoformInfo*) { return Dm3115 && Dm3115->Input970ListGetInUse(); };
    // Pages without an in-use answer of their own: always listed.
    for (TQoformInfo* info : {InputContrib, Input982, Input46842List, Detail3800Line, Detail8609A})
        info->OnGetInUse = nullptr;

    // The Form 7004 print page appears only when the extension is marked filed.
    Print7004->OnGetInUse = [](TQoformInfo*) { return Dm7004 && Dm7004->Filed(); };
    // The Form 982 print page appears when the discharge record holds any entry.
    Print982->OnGetInUse = [](TQoformInfo*) { return Dm982 && RecordHoldsEntries(Dm982->ioDischarge); };
}

// ---------------------------------------------------------------- links

TQoformInfo* TCDescriptors::GetIndexedPrintForm(const QString& prefix, int index, TPageKind kind) const
{
    // Searches the table's pages plus the pages made while printing. Made pages that have since
    // been deleted are null in their QPointer and are skipped.
    std::vector<TQoformInfo*> own(FAll.begin(), FAll.end());
    for (const QPointer<TQoformInfo>& made : FMade)
        if (made)
            own.push_back(made.data());
    // Finds the print page whose prefix and index match. For example, prefix "F3115 p1" with index
    // 2 asks for the copy of that form made for record 2.
    return FindIndexedPrintPage(own, prefix, index, kind);
}

void TCDescriptors::SetLinks()
{
    // Makes a link callback that always returns the same fixed target.
    const auto to = [](TQoformInfo* target) { return [target](TQoformInfo*) { return target; }; };
    // The from side of each pair gets the target as its link. If a page appeared twice, the later
    // pair would win, because each assignment replaces the one before.
    const std::pair<TQoformInfo*, TQoformInfo*> fixed[] = {
        // input page to print page
        {InputGen, PrintPg1}, {InputPg1, PrintPg1}, {InputPg2, PrintPg2}, {InputSchJ, PrintPg3},
        {InputSchK, PrintPg4}, {InputBalSheet, PrintPg5}, {InputSchD, PrintSchD}, {InputM3Part1, PrintM3Part1},
        {InputM3Part2, PrintM3Part2}, {InputM3Part3, PrintM3Part3}, {InputSchO, PrintSchO}, {Input982, Print982},
        {Input1125A, Print1125A}, {Input2220, Print22201}, {Input3800, Print38001}, {Input4136, Print41361},
        {Input4626, Print4626p3}, {Input4797, Print47971}, {Input5884, Print5884}, {Input5884A, Print5884A},
        {Detail8916A, Print8916A1}, {Input6765, Print67651}, {Input7004, Print7004}, {Input8586, Print8586},
        {Input8826, Print8826}, {Input8844, Print8844}, {Input8845, Print8845}, {Input8846, Print8846},
        {Input8881, Print8881}, {Input8882, Print8882}, {Input8936, Print89361}, {Input8941, Print8941},
        {Input8994, Print8994}, {Input1120W, Print1120w}, {Input1120H, Print1120H}, {Input1120ph, Print1120ph1},
        {Input1120X, Print1120X1}, {Detail3800Line, Print38001},
        // print page to input page
        {PrintPg1, InputPg1}, {PrintPg2, InputPg2}, {PrintPg3, InputSchJ}, {PrintPg4, InputSchJ},
        {PrintSchD, InputSchD}, {Print34681, Input3468}, {Print34682, Input3468}, {Print34683, Input3468},
        {Print41361, Input4136}, {Print41362, Input4136}, {Print41363, Input4136}, {Print41364, Input4136},
        {Print5884, Input5884}, {Print7004, Input7004}, {Print22201, Input2220}, {Print22202, Input2220},
        {Print1120w, Input1120W}, {Print1120H, Input1120H}, {Print1120X1, Input1120X}, {Print1120X2, Input1120X},
        {Print47971, Input4797}, {Print8826, Input8826}, {Print1120ph1, Input1120ph}, {Print1120ph2, Input1120ph},
        {PrintM3Part1, InputM3Part1}, {PrintM3Part2, InputM3Part2}, {PrintM3Part3, InputM3Part3},
        {Print8846, Input8846}, {PrintSchO, InputSchO}, {PrintPg5, InputBalSheet}, {Print8827, InputSchJ},
        {PrintSchG, InputSchJ}, {Print8916A1, Detail8916A}, {Print8916A2, Detail8916A}, {PrintSchB, InputM3Part1},
        {Print982, Input982}, {Print8882, Input8882}, {Print8881, Input8881}, {Print8941, Input8941},
        {Print1125A, Input1125A}, {Print89361, Input8936}, {Print89362, Input8936}, {Print8586, Input8586},
        {Print67651, Input6765}, {Print67652, Input6765}, {Print8845, Input8845}, {Print8844, Input8844},
        {Print5884A, Input5884A}, {Print8994, Input8994},
        // Form 2439's figures are entered from Schedule J, where its credit is taken.
        {Print2439, InputSchJ},
        // The federal Forms 3800 and 4626 lead back to their input page.
        {Print38001, Input3800}, {Print38002, Input3800}, {Print3800p3, Input3800}, {Print3800p4, Input3800},
        {Print3800p5, Input3800}, {Print3800p6, Input3800}, {Print4626p1, Input4626}, {Print4626p2, Input4626},
        {Print4626p3, Input4626}, {Print4626p4, Input4626}, {Print4626p6, Input4626},
    };
    // Every pair replaces whatever link callback the descriptor had before this point.
    for (const auto& [from, target] : fixed)
        from->OnGetLinkForm = to(target);

    // Forms printed once per record: the copy of the current record.
    const auto indexed = [this](const char16_t* prefix, std::function<int()> row) {
        // The row function runs at the moment the link is followed, so it picks the record current
        // at that time. A null row function means copy 0.
        return [this, prefix, row](TQoformInfo*) {
            return GetIndexedPrintForm(QString::fromUtf16(prefix), row ? row() : 0);
        };
    };
    // The link to Form 1125-E always asks for copy 1.
    Input1125E->OnGetLinkForm = indexed(u"Form 1125-E", [] { return 1; });
    // Links to the copy of Form 3115 for the record current in its list. Without Dm3115 it asks
    // for copy 0.
    Input3115List->OnGetLinkForm = indexed(u"F3115 p1", [] { return Dm3115 ? Dm3115->so3115List->Current() : 0; });
    Input970List->OnGetLinkForm = indexed(u"F970 p1", [] { return Dm3115 ? Dm3115->so970List->Current() : 0; });
    // A single-copy form, so the index is always 0.
    Input4255->OnGetLinkForm = indexed(u"Form 4255", nullptr);
    // Links to the Form 6252 copy of the current installment sale, or copy 0 without Dm6252.
    Input6252->OnGetLinkForm = indexed(u"Form 6252", [] { return Dm6252 ? Dm6252->so6252->Current() : 0; });
    Input7205->OnGetLinkForm = indexed(u"7205", nullptr);
    // Form 8697 leads to the part in use.
    Input8697->OnGetLinkForm = [this](TQoformInfo*) {
        // Links to page 2 when the simplified method is used, and to page 1 otherwise, including
        // when Dm8697 is absent.
        return GetIndexedPrintForm(Dm8697 && Dm8697->UsesSimplifiedMethod() ? u"Form 8697 p2"_s : u"Form 8697 p1"_s,
                                   0);
    };
    // Links to the Form 8824 copy of the current exchange, or copy 0 without Dm8824.
    Input8824->OnGetLinkForm = indexed(u"Form 8824", [] { return Dm8824 ? Dm8824->so8824->Current() : 0; });
    Input8866->OnGetLinkForm = indexed(u"Form 8866", nullptr);
    // Before 2023 the link is the fixed Print34681. From 2023 it is the copy found through the
    // federal 3468 list, or copy 0 without Dm3468.
    Input3468->OnGetLinkForm = [this](TQoformInfo*) {
        // From 2023 the copy of the form current in the federal list.
        return CDesc_Year() < 2023 ? Print34681
                                   : GetIndexedPrintForm(u"3468"_s, Dm3468 ? Dm3468->so3468->Current() : 0);
    };
    // The Form 8990 pages lead to the federal form's own page, the one page 1's
    // line 18 opens.
    for (TQoformInfo* page : {Print89901, Print89902})
        page->OnGetLinkForm = [](TQoformInfo*) { return CorpDetailPage(u"TFmFed8990"_s, u"Form 8990"_s); };
    // Prefers the 4-year comparison page and falls back to the 2-year page. If neither has been
    // made, the result is null.
    InputCompare->OnGetLinkForm = [this](TQoformInfo*) {
        TQoformInfo* four = GetIndexedPrintForm(u"4 Year Comparison"_s, 0);
        return four ? four : GetIndexedPrintForm(u"2 Year Comparison"_s, 0);
    };
}

// ---------------------------------------------------------------- events

void TCDescriptors::CommonInputRecalcAll()
{
    // Does nothing while no corporation data module is loaded.
    if (DmCClc)
        DmCClc->RecalcAll();
}

void TCDescriptors::SetEvents()
{
    // The callback ignores the page it is given and recalculates the whole return.
    const auto recalc = [](TQoformInfo*) { CommonInputRecalcAll(); };
    // Forms 3468 and 6252 recalculate both on entering and on leaving, so their pages open on
    // current figures and the return reflects what was typed.
    for (TQoformInfo* info : {Input3468, Input6252}) {
        info->OnEnter = recalc;
        info->OnExit = recalc;
    }
    // Forms 5884 and 8846 recalculate only on leaving.
    for (TQoformInfo* info : {Input5884, Input8846})
        info->OnExit = recalc;
    Detail3800Line->Tag = 128;
    // The 3800 line-detail page gets its own Back-button entry and its own page-setup string read
    // and write handlers.
    Detail3800Line->OnGetBackButtonEntry = &Detail3800LineGetBackButtonEntry;
    Detail3800Line->OnGetPageSetupString = &Detail3800LineGetPageSetupString;
    Detail3800Line->OnSetPageSetupString = &Detail3800LineSetPageSetupString;
    // The buttons of the federal forms' pages (Form 3800's line detail,
    // Form 8586's Form 8609-A, Form 4626's Schedule A) turn to their detail
    // pages; Back returns.
    SetFedDetailPageTurner([this](const QString& form) {
        // Maps the form key sent by a federal page's button to its detail page. An unknown key, or
        // a missing host interface, changes nothing.
        const std::pair<const char16_t*, TQoformInfo*> details[] = {
            {u"3800Line", Detail3800Line}, {u"8609A", Detail8609A}, {u"4626SchA", Detail4626SchA}};
        for (const auto& [name, page] : details)
            if (TaxApi && form == QStringView(name))
                TaxApi->SetActivePage(page);
    });
    Input7205->Tag = 128;
    Detail8609A->Tag = 1;
    // These binders take the whole descriptor set and attach print events to its print pages. They
    // run last, after classes, in-use tests and links are all in place.
    BindForm1120PrintEvents(*this);
    BindM3PrintEvents(*this);
    BindSideFormPrintEvents(*this);
    BindStatementPrinters(*this);
    BindComparisonPrinters(*this);
}

// ---------------------------------------------------------------- pages made while printing

namespace {

// A statement printer's page count. A printer that fails raises the host's
// exception naming the failure, so the print list leaves the statement out
// and says so instead of printing the return without it in silence.
int CDesc_List(const std::function<int()>& printer)
{
    // A missing printer counts as zero pages.
    if (!printer)
        return 0;
    try {
        // A negative count is raised to 0; for example, -3 becomes 0.
        return std::max(0, printer());
    } catch (const Exception&) {
        // The host's own exception passes on unchanged. Standard exceptions are rewrapped with
        // their what() text, and any other thrown type is not caught here at all.
        throw;
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(e.what()));
    }
}

}  // namespace

// The page count is discarded. The call matters for the pages the printer adds and for the
// exception it may raise.
void TCDescriptors::PrintPrepareSupplementalSchedules() { CDesc_List(ListSupplementalPages); }

void TCDescriptors::PrintPrepareM1M2SupplementalSchedules() { CDesc_List(ListM1M2SupplementalPages); }

void TCDescriptors::PrintPrepare4YearComparison() { CDesc_List(List4YearComparisonPages); }

void TCDescriptors::PrintPrepare2YearComparison() { CDesc_List(List2YearComparisonPages); }

void TCDescriptors::PrintPrepare1120xPg2()
{
    // Without explanations, the list of every form still shows the blank
    // page 2 the preparer may fill in by hand.
    TfiList& list = TfiList::GetInstance();
    // The blank page is added only when the explanation printer produced no pages and the print
    // list is printing every form.
    if (CDesc_List(ListAmendedExplanationPages) == 0 && list.PrintAllForms()) {
        // Adds the blank page 2 to the temporary list under its description, and AddTempToList
        // then moves the temporary pages into the print list.
        list.AddBlankPages(this, {u"1120x2"_s}, {u"Blank 1120X pg 2"_s});
        list.AddTempToList();
    }
}

void TCDescriptors::PrintPrepare8879()
{
    // Parented to this object, so it is deleted along with the descriptors. FMade only watches it
    // through a QPointer.
    auto* info = new TQoformInfo(this);
    info->Kind = pkForm;
    info->Description = u"Form 8879-C"_s;
    // The class comes from the M-3 print code's Form 8879 class-name function, which is given the
    // new page itself.
    info->PageForm = TCzM3Print::Print8879GetClassName(info);
    // Without a dialog print handler, the page keeps whatever default print behaviour a new
    // TQoformInfo has.
    if (OnPrint8879Dlg)
        info->OnPrint = OnPrint8879Dlg;
    // Recorded so that GetIndexedPrintForm can find the page until it is deleted.
    FMade.emplace_back(info);
    TfiList& list = TfiList::GetInstance();
    // Staged as a temporary page first, then moved into the print list by AddTempToList.
    list.AddTemp(info);
    list.AddTempToList();
}

// The dialog variant prepares the same page as PrintPrepare8879 does.
void TCDescriptors::PrintPrepare8879Dlg() { PrintPrepare8879(); }

// ---------------------------------------------------------------- the federal forms

void TCDescriptors::SetFedFormInfos() const
{
    // Without the federal data module, no descriptor is handed over.
    if (!DmFed)
        return;
    auto& infos = DmFed->FormInfos;
    // Resets every field first, so a pointer left over from an earlier call never survives and any
    // field not assigned below stays at its default.
    infos = {};
    infos.Input1118List = Input1118List;
    infos.InputSchD = InputSchD;
    infos.Input1125E = Input1125E;
    infos.Input3115List = Input3115List;
    infos.Input970List = Input970List;
    infos.Input3468 = Input3468;
    infos.Detail3800Line = Detail3800Line;
    infos.Input4136 = Input4136;
    infos.Input4255 = Input4255;
    infos.Input4626 = Input4626;
    infos.Input4797 = Input4797;
    infos.Input5884 = Input5884;
    infos.Input6252 = Input6252;
    infos.Input6765 = Input6765;
    infos.InputContrib = InputContrib;
    infos.Input8824 = Input8824;
    infos.Input8844 = Input8844;
    infos.Input8845 = Input8845;
    infos.Input8936 = Input8936;
    infos.Input8941 = Input8941;
    infos.Input8994 = Input8994;
    infos.Input982 = Input982;
    infos.Input3800 = Input3800;
    infos.Input46842List = Input46842List;
    infos.Input7205 = Input7205;
    infos.Input8586 = Input8586;
    infos.Input8697 = Input8697;
    infos.Input8826 = Input8826;
    infos.Input8846 = Input8846;
    infos.Input8866 = Input8866;
    infos.Input8881 = Input8881;
    infos.Input8882 = Input8882;
    // Registers Form 1125-A's page and the General page under the keys that federal pages use to
    // link to them.
    SetFedPageLinks({{u"1125A"_s, Input1125A}, {u"GenInfo"_s, InputGen}});
}
