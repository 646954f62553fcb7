/*
 * Builds and wires the page descriptors of the exempt-organization return. A static table of
 * input, detail and print rows is turned into descriptor objects, and the constructor then hangs
 * callbacks on them: class names by return year, in-use tests, links between input and print
 * pages, saved row positions, print, enter and exit events, and the 990-T's federal-form pages.
 * Each callback reads the data modules (DmNClc, Dm990T, Dm3115, DmSchD and others) at the moment
 * it is asked, so an answer follows the return as it stands. Create must run before every other
 * setup step, because they all dereference the descriptor members it fills. NForms points at the
 * first live instance.
 */
#include "modules/exempt/module/NDescriptors.h"

#include "host/app/DmCommon.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm6252.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/FedLinkAnswers.h"
#include "host/fedforms/FedPageLinks.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/Fm3115Lists.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/fedforms/print/F8995APrint.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/Dm990SchNCalc.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

// The first instance to be built takes this pointer, and only that instance clears it again, so a
// second instance never replaces or clears the first one's entry.
TNDescriptors* NForms = nullptr;

namespace {

// ---------------------------------------------------------------- the table

using TDescriptorDef = TDescriptorRow<TNDescriptors>;

// An input row: the member it fills, the member's own name as text (the same token, so the two
// cannot drift apart), the input kind, its place in the input order, description, hint and page
// class.
#define IN(name, order, description, hint, form) {&TNDescriptors::name, u"" #name, pkInput, order, description, hint, form}
// A detail row: the same fields as an input row, but with kind pkSchedule and an order of 0,
// because detail pages are not placed in the input order.
#define DETAIL(name, description, hint, form) {&TNDescriptors::name, u"" #name, pkSchedule, 0, description, hint, form}
// A print row: kind pkForm and order 0. Where the class is empty, some rows get a class from an
// OnGetClassName callback further down, such as PrintPage5 and PrintT1.
#define PRINT(name, description, hint, form) {&TNDescriptors::name, u"" #name, pkForm, 0, description, hint, form}

// The hint shared by the 990 and 990-EZ print pages that have no hint of their own.
const char16_t* const OrgExempt = u"Organization Exempt from Income Tax";
const char16_t* const EZHint = u"Revenues, Expenses, Fund Balances";

// Each row binds one TNDescriptors member, so a new page needs both a member in the class and a
// row here. Input orders run from 1 to 74 in table order. Rows with an empty class either get one
// from a class-name callback (InputT1, PrintPage5, PrintSchA5, PrintSchE, PrintT1, PrintT2) or are
// attached to the federal forms library by the setup steps below.
const TDescriptorDef Definitions[] = {
    IN(DemoType, 1, u"Demographics - Return type", u"Demographics - Return type", u"Tfm990Dem_13"),
    IN(GenInfoZ, 2, u"General Info - 990-EZ", u"General Information - 990-EZ", u"Tfm990EZGen"),
    IN(InputZ1, 3, u"990-EZ, Part 1", EZHint, u"Tfm990EZ1_10"),
    IN(InputZ2, 4, u"990-EZ, Part 2-4", EZHint, u"TFm990EZ2_14"),
    IN(InputZ3, 5, u"990-EZ, Part 5", EZHint, u"TFm990EZ3_11"),
    IN(InputZ4, 6, u"990-EZ, Part 6", EZHint, u"TFm990EZ4_11"),
    IN(GenInfo, 7, u"General Info - 990", u"General Information", u"Tfm990Gen_08"),
    IN(InputPart1, 8, u"990 - Page 1", u"Form 990, Part I - Summary", u"TFm990Part1"),
    IN(InputPart3, 9, u"Prg Service Accom", u"Form 990, Part III - Statement of Program Service Accomplishments",
       u"TFm990Part3"),
    IN(InputPart4, 10, u"Req Schedules", u"Form 990, Part IV - Checklist of Required Schedules", u"TFm990Part4_10"),
    IN(InputPart5, 11, u"IRS && Tax Compliance",
       u"Form 990, Part V - Statements re Other IRS Filings && Tax Compliance", u"TFm990Part5_10"),
    IN(InputPart6, 12, u"Govrnce, Mgt, Disclosure", u"Form 990, Part VI - Governance, Management, and Disclosure",
       u"TFm990Part6_11"),
    IN(InputPart7, 13, u"Compensation",
       u"Form 990, Part VII - Compensation of Officers, Directors, Trustees, Key Employees, Highest Compensated "
       u"Employees, and Independent Contractors",
       u"TFm990Part7_11"),
    IN(InputPart8, 14, u"Stmt of Revenue", u"Form 990, Part VIII - Statement of Revenue", u"TFm990Part8_19"),
    IN(InputPart9, 15, u"Functional Expenses", u"Form 990, Part IX - Statement of Functional Expenses",
       u"TFm990Part9_14"),
    IN(InputBalSheet, 16, u"Balance Sheets", u"Form 990, Part X - Balance Sheets", u"TFm990BalSheet_19"),
    IN(InputPart11, 17, u"Reconcil Net Assets", u"Form 990, Part XI - Reconciliation of Net Assets",
       u"TFm990Part11_12"),
    IN(InputPart12, 18, u"Finan Stmts && Reporting", u"Form 990, Part XII - Financial Statements and Reporting",
       u"TFm990Part12_12"),
    IN(InputSchA1, 19, u"Sch A - Part 1", u"Five Highest Paid Employees, Independent Contractors",
       u"TFm990SchA1_16"),
    IN(InputSchA2, 20, u"Sch A - Part 2", u"Activities / Non-Private Foundation Status", u"Tfm990SchA2_08"),
    IN(InputSchA3, 21, u"Sch A - Part 3", u"Support Schedule", u"Tfm990SchA3_08"),
    IN(InputSchA4, 22, u"Sch A - Part 4", u"Activities / Non-Private Foundation Status", u"TFm990SchA4"),
    IN(InputSchA5, 23, u"Sch A - Part 5", u"Support Schedule", u"TFm990SchA5"),
    IN(InputSchB, 24, u"Sch B", u"Schedule of Contributions", u"Tfm990SchB_10"),
    IN(InputSchC1, 25, u"Sch C - Part 1", u"Five Highest Paid Employees, Independent Contractors",
       u"Tfm990SchCPart1"),
    IN(InputSchC2, 26, u"Sch C - Part 2", u"Activities / Non-Private Foundation Status", u"TFm990SchCPart2"),
    IN(InputSchC3, 27, u"Sch C - Part 3", u"Support Schedule", u"TFm990SchCPart3"),
    IN(InputSchD1, 28, u"Sch D - Part 1, 2", u"Schedule D", u"TFm990SchDPart1"),
    IN(InputSchD3, 29, u"Sch D - Part 3-5", u"Schedule D", u"TFm990SchDPart3"),
    IN(InputSchD6, 30, u"Sch D - Part 6-10", u"Schedule D", u"TFm990SchDPart6_13"),
    IN(InputSchD11, 31, u"Sch D - Part 11-13", u"Schedule D", u"TFm990SchDPart11_13"),
    IN(InputSchE, 32, u"Schedule E", u"Five Highest Paid Employees, Independent Contractors", u"TFm990SchE"),
    IN(InputSchF1, 33, u"Schedule F1",
       u"Statement of Activities Outside US - Part I General Information on Activities", u"TFm990SchfPart1_10"),
    IN(InputSchF2, 34, u"Schedule F2",
       u"Statement of Activities Outside US - Parts II & III Grants and Other Assistance", u"TFm990SchfPart2_10"),
    IN(InputSchG1, 35, u"Schedule G1",
       u"Supplemental Information Regarding Fundraising or Gaming Activities - Part I Fundraising Activities.",
       u"TFm990SchGPart1_10"),
    IN(InputSchG2, 36, u"Schedule G2",
       u"Supplemental Information Regarding Fundraising or Gaming Activities - Part II Fundraising Events",
       u"TFm990SchGPart2_09"),
    IN(InputSchG3, 37, u"Schedule G3", u"Part III Gaming", u"TFm990SchGPart3_10"),
    IN(InputSchI, 38, u"Schedule I", u"Grants and Other Assistance to Organizations,", u"TFm990SchI_10"),
    IN(InputSchJ1, 39, u"Schedule J - Part 1", u"Compensation Information", u"TFm990SchJPart1_11"),
    IN(InputSchJ2, 40, u"Schedule J - Part 2", u"Compensation Information", u"TFm990SchJPart2_10"),
    IN(InputSchL, 41, u"Schedule L", u"Activities / Non-Private Foundation Status", u"TFm990SchL_12"),
    IN(InputSchM, 42, u"Schedule M", u"Noncash Contributions", u"TFm990SchM"),
    IN(InputSchN, 43, u"Schedule N",
       u"Liquidation, Termination, Dissolution, or Significant Disposition of Assets", u"TFm990SchN_10"),
    IN(GenInfoT, 44, u"990T - General", u"General Information", u"TFm990TGen_20"),
    IN(InputT1, 45, u"990T", u"Unrelated Business Income and Deductions", u""),
    IN(InputTSchA, 46, u"990T Sch A", u"", u"TFm990TSchA"),
    IN(InputContrib, 47, u"Contributions", u"Charitable Contributions", u""),
    IN(InputSchD, 48, u"Schedule D", u"Capital Gains and Losses", u""),
    IN(Input970List, 49, u"Form 970", u"Application to use LIFO Inventory Method", u"TFm970List"),
    IN(Input1041SchI, 50, u"1041, Sch I", u"Alternative Minimum Tax", u""),
    IN(Input1116List, 51, u"Form 1116", u"Foreign Tax Credit", u""),
    IN(Input1118List, 52, u"Form 1118", u"Foreign Tax Credit - Corporations", u"TFm1118List"),
    IN(Input2220, 53, u"Form 2220", u"Underpayment of Estimated Tax", u""),
    IN(Input3115List, 54, u"Form 3115", u"Change in Accounting Method", u"TFm3115List"),
    IN(Input3468, 55, u"Form 3468", u"Investment Credit", u""),
    IN(Input3800, 56, u"Form 3800", u"General Business Credit", u""),
    IN(Input4136, 57, u"Form 4136", u"Fuel Tax Credit", u""),
    IN(Input4255, 58, u"Form 4255", u"Recapture of Investment Credit", u""),
    IN(Input4626, 59, u"Form 4626", u"Recapture of Investment Credit", u"TFm4626"),
    IN(Input4797, 60, u"Form 4797", u"Sales of Business Property", u""),
    IN(Input4952, 61, u"Form 4952", u"Investment Interest Expense Deduction", u"TFm4952"),
    IN(Input5884, 62, u"Form 5884", u"Work Opportunity Credit", u""),
    IN(Input6252, 63, u"Form 6252", u"Installment Sales", u"TFm6252List"),
    IN(Input6765, 64, u"Form 6765", u"Credit for Increasing Research Activities", u""),
    IN(Input8801, 65, u"Form 8801", u"Credit for Prior Year Minimum Tax", u""),
    IN(Input8824, 66, u"Form 8824", u"Like-Kind Exchanges", u"TFm8824List"),
    IN(Input8844, 67, u"Form 8844", u"Empowerment Zone Employment Credit", u"TFm8844"),
    IN(Input8845, 68, u"Form 8845", u"Indian Employment Credit", u"TFm8845"),
    IN(Input8868, 69, u"Form 8868", u"Extension", u"TFm8868_16"),
    IN(Input8936, 70, u"Form 8936", u"Qualified Plug-In Electric Drive Motor Vehicle Credit", u""),
    IN(Input8941, 71, u"Form 8941", u"Credit for small employer health insurance premiums", u""),
    IN(Input8994, 72, u"Form 8994", u"Employer Credit for Paid Family and Medical Leave", u"TFm8994"),
    IN(Input8995, 73, u"Form 8995", u"Qualified Business Income Deduction Simplified Computation", u""),
    IN(Input990W, 74, u"Form 990W", u"Estimated Tax on Unrelated ~Business Taxable Income", u"TFm990W"),

    DETAIL(DetailGrantAlloc, u"Grants", u"Grants and Allocations", u"TfmGrantAlloc"),
    DETAIL(DetailAssetSales, u"Asset Sales", u"Asset Sales", u"TfmAssetSales"),
    DETAIL(DetailAffil, u"", u"", u"TFmSchCAffil"),
    DETAIL(DetailSchASupport, u"", u"", u"TFm990TSchASupport"),
    DETAIL(Input4562, u"Form 4562", u"Depreciation and Amortization", u"TFmFed4562"),
    DETAIL(Detail3800Line, u"Form 3800 Line Detail", u"", u"TFm3800LineDetail"),
    DETAIL(Detail4626SchA, u"Schedule A (Form 4626)", u"", u"TFmFed4626SchA"),

    PRINT(PrintPage1, u"990 - Page 1", OrgExempt, u"TFmNz9901_10"),
    PRINT(PrintPage2, u"990 - Page 2", OrgExempt, u"TFmNz9902_10"),
    PRINT(PrintPage3, u"990 - Page 3", OrgExempt, u"TFmNz9903_18"),
    PRINT(PrintPage4, u"990 - Page 4", OrgExempt, u"TFmNz9904_18"),
    PRINT(PrintPage5, u"990 - Page 5", OrgExempt, u""),
    PRINT(PrintPage6, u"990 - Page 6", OrgExempt, u"TFmNz9906_11"),
    PRINT(PrintPage7, u"990 - Page 7", OrgExempt, u"TFmNz9907_19"),
    PRINT(PrintPage8, u"990 - Page 8", OrgExempt, u"TFmNz9908_12"),
    PRINT(PrintPage9, u"990 - Page 9", OrgExempt, u"TFmNz9909_08"),
    PRINT(PrintPage10, u"990 - Page 10", OrgExempt, u"TFmNz99010_14"),
    PRINT(PrintPage11, u"990 - Page 11", OrgExempt, u"TFmNz99011_19"),
    PRINT(PrintPage12, u"990 - Page 12", OrgExempt, u"TFmNz99012_12"),
    PRINT(PrintZ1, u"990-EZ - Page 1", u"Exempt Organization - Short Form", u"TFmNzPage1Z_13"),
    PRINT(PrintZ2, u"990-EZ - Page 2", OrgExempt, u"TFmNzPage2Z_13"),
    PRINT(PrintZ3, u"990-EZ - Page 3", OrgExempt, u"TFmNzPage3Z_11"),
    PRINT(PrintZ4, u"990-EZ - Page 4", OrgExempt, u"TFmNzPage4Z_11"),
    PRINT(Print990N, u"990-N", u"Small Exempt Organization ($50,000 in receipts or less)", u"TFmNz990N_20"),

    PRINT(PrintSchA1, u"Sch A p1", u"", u"TFmNz990SchA1_16"),
    PRINT(PrintSchA2, u"Sch A p2", u"", u"TFmNz990SchA2_08"),
    PRINT(PrintSchA3, u"Sch A p3", u"", u"TFmNz990SchA3_08"),
    PRINT(PrintSchA4, u"Sch A p4", u"", u"TFmNz990SchA4"),
    PRINT(PrintSchA5, u"Sch A p5", u"", u""),
    PRINT(PrintSchA6, u"Sch A p6", u"", u"TFmNz990SchA6"),
    PRINT(PrintSchA7, u"Sch A p7", u"", u"TFmNz990SchA7"),
    PRINT(PrintSchB1, u"Sch B p1", u"Schedule B", u"TFmNz990SchB1"),
    PRINT(PrintSchC1, u"Sch C p1", u"", u"TFmNz990SchC1_08"),
    PRINT(PrintSchC2, u"Sch C p2", u"", u"TFmNz990SchC2_11"),
    PRINT(PrintSchC3, u"Sch C p3", u"", u"TFmNz990SchC3_08"),
    PRINT(PrintSchD1, u"Sch D p1", u"", u"TFmNz990SchD1_10"),
    PRINT(PrintSchD2, u"Sch D p2", u"", u"TFmNz990SchD2_13"),
    PRINT(PrintSchD3, u"Sch D p3", u"", u"TFmNz990SchD3_20"),
    PRINT(PrintSchD4, u"Sch D p4", u"", u"TFmNz990SchD4_13"),
    PRINT(PrintSchE, u"Sch E", u"", u""),
    PRINT(PrintSchF1, u"Sch F part 1", u"", u"TFmNz990SchF1"),
    PRINT(PrintSchF2, u"Sch F part 2", u"", u"TFmNz990SchF2"),
    PRINT(PrintSchF3, u"Sch F part 3", u"", u"TFmNz990SchF3"),
    PRINT(PrintSchF4, u"Sch F part 4", u"", u"TFmNz990SchF4"),
    PRINT(PrintSchG1, u"Sch G p1", u"", u"TFmNz990SchG1"),
    PRINT(PrintSchG2, u"Sch G p2", u"", u"TFmNz990SchG2_12"),
    PRINT(PrintSchG3, u"Sch G p3", u"", u"TFmNz990SchG3"),
    PRINT(PrintSchI1, u"Sch I p1", u"", u"TFmNz990SchI1_10"),
    PRINT(PrintSchI2, u"Sch I p2", u"", u"TFmNz990SchI2_10"),
    PRINT(PrintSchJp1, u"Schedule J p1", u"", u"TFmNz990SchJ1_11"),
    PRINT(PrintSchJp2, u"Schedule J p2", u"", u"TFmNz990SchJ2"),
    PRINT(PrintSchL, u"Sch L", u"", u"TFmNz990SchL1_12"),
    PRINT(PrintSchL2, u"Sch L2", u"", u"TFmNz990SchL2_10"),
    PRINT(PrintSchM1, u"Sch M p1", u"", u"TFmNz990SchM1"),
    PRINT(PrintSchN1, u"Sch N1", u"", u"TFmNz990SchN1"),
    PRINT(PrintSchN2, u"Sch N2", u"", u"TFmNz990SchN2"),

    PRINT(PrintT1, u"990-T  Page 1", u"", u""),
    PRINT(PrintT2, u"990-T  Page 2", u"", u""),
    PRINT(Print990W, u"990W", u"", u"TFmNz990W"),
    PRINT(Print4562Sum, u"4562 Pg 1 - Section 179 Summary", u"", u""),
    PRINT(Print8827, u"Form 8827", u"", u""),
    PRINT(PrintWSDivider, u"WS Divider", u"", u"TFmNzWSDivider"),

    // Federal forms: the federal forms library names most of their classes.
    PRINT(Print47971, u"Form 4797 p1", u"", u""),
    PRINT(Print38001, u"Form 3800 p1", u"", u""),
    PRINT(Print38002, u"Form 3800 p2", u"", u""),
    PRINT(Print3800p3, u"Form 3800 p3", u"", u"TFmz38003_23"),
    PRINT(Print3800p4, u"Form 3800 p4", u"", u"TFmz38004"),
    PRINT(Print3800p5, u"Form 3800 p5", u"", u"TFmz38005"),
    PRINT(Print3800p6, u"Form 3800 p6", u"", u"TFmz38006"),
    PRINT(Print1041D1, u"1041 Sch D p1", u"", u""),
    PRINT(Print1041D2, u"1041 Sch D p2", u"", u""),
    PRINT(Print1120D, u"1120 Sch D", u"", u""),
    PRINT(Print1041DTaxws, u"Sch D, Tax ws", u"", u""),
    PRINT(PrintSchD1250Gain, u"Sch D 1250 Gain ws", u"", u"TFmzSchD1250Gain_00"),
    PRINT(Print34681, u"Form 3468 p1", u"", u""),
    PRINT(Print34682, u"Form 3468 p2", u"", u""),
    PRINT(Print34683, u"Form 3468 p3", u"", u""),
    PRINT(Print22201, u"Form 2220 p1", u"", u""),
    PRINT(Print22202, u"Form 2220 p2", u"", u""),
    PRINT(Print41361, u"Form 4136 p1", u"", u""),
    PRINT(Print41362, u"Form 4136 p2", u"", u""),
    PRINT(Print41363, u"Form 4136 p3", u"", u""),
    PRINT(Print41364, u"Form 4136 p4", u"", u""),
    PRINT(Print4626p1, u"Form 4626 p1", u"", u"TFmz4626p1"),
    PRINT(Print4626p2, u"Form 4626 p2", u"", u"TFmz4626p2"),
    PRINT(Print4626p3, u"Form 4626 p3", u"", u"TFmz4626p3"),
    PRINT(Print4626p4, u"Form 4626 p4", u"", u"TFmz4626p4"),
    PRINT(Print4626p6, u"Form 4626 p6", u"", u"TFmz4626p6"),
    PRINT(Print88011, u"Form 8801 p1", u"", u"TFmz88011"),
    PRINT(Print88012, u"Form 8801 p2", u"", u"TFmz88012"),
    PRINT(Print88013, u"Form 8801 p3", u"", u""),
    PRINT(Print88014, u"Form 8801 p4", u"", u"TFmz88014"),
    PRINT(Print1041SchI1, u"1041 Sch I p1", u"", u""),
    PRINT(Print1041SchI2, u"1041 Sch I p2", u"", u""),
    PRINT(Print1041SchI3, u"1041 Sch I p3", u"", u""),
    PRINT(Print67651, u"Form 6765 p1", u"", u""),
    PRINT(Print67652, u"Form 6765 p2", u"", u""),
    PRINT(Print89361, u"Form 8936 p1", u"", u""),
    PRINT(Print89362, u"Form 8936 p2", u"", u""),
    PRINT(Print8941, u"Form 8941", u"", u""),
    PRINT(Print8844, u"Form 8844", u"", u"TFmz8844"),
    PRINT(Print8845, u"Form 8845", u"", u"TFmz8845"),
    PRINT(Print8994, u"Form 8994", u"", u"TFmz8994"),
    PRINT(Print8995, u"Form 8995", u"", u""),
    PRINT(Print8995ASchC, u"8995-A Sch C", u"", u""),
    PRINT(Print4952, u"Form 4952", u"", u""),
    PRINT(Print5884, u"Form 5884", u"", u""),
    PRINT(Print2439, u"Form 2439", u"Notice to Shareholder of Undistributed Long-Term Capital Gains", u"TFmz2439"),
};

#undef IN
#undef DETAIL
#undef PRINT

// ---------------------------------------------------------------- reading the return

// Each answer reads the data module as it is now: nothing is remembered
// between two questions, so a changed check box changes the next answer.
TDmNClc* DmOrNull() { return DmNClc; }

// A missing element counts as an unchecked box, so the tests below need no null checks of their
// own for elements.
bool Yes(const TCalcElement* element) { return element && element->AsBoolean(); }

// False while the data module is not loaded, so EZ-only pages are out of use and full-990-only
// tests go on to their own null checks.
bool EZFiler() { return DmOrNull() && Yes(DmOrNull()->ceFile990EZ); }

// Stops at the first checked box. An empty list, or a list of null elements only, gives false.
bool AnyYes(std::initializer_list<const TCalcElement*> elements)
{
    for (const TCalcElement* element : elements)
        if (Yes(element))
            return true;
    return false;
}

// A value another module keeps, by calc path; empty while that module is not loaded.
QString Kept(QStringView path)
{
    // The path names a module and an element, as in "Dm990SchA.ceSchANonPriv". An empty text
    // stands for both a missing module and an unanswered element.
    const ICalcElement* element = FindCalcPath(path);
    return element ? element->Text() : QString();
}

// Reads another module's check box through its text, so the answer is whatever BooleanOf makes of
// the text Kept returns.
bool KeptYes(QStringView path) { return BooleanOf(Kept(path)); }

// The table of another module that one of the 990 file's records keeps;
// none while that module is not loaded.
TCalcSchedule* KeptTable(TRemoteHeader* remote)
{
    // Only an embedded schedule header carries a table. A missing record, a target not yet loaded
    // or a target of any other kind gives null, and the Kind test is what makes the static_cast
    // sound.
    TCalcHeader* target = remote ? remote->Target() : nullptr;
    if (!target || target->Kind() != TCalcKind::EmbeddedSchHeader)
        return nullptr;
    return static_cast<TEmbeddedSchHeader*>(target)->Schedule();
}

int KeptRows(TRemoteHeader* remote)
{
    const TCalcSchedule* table = KeptTable(remote);
    // Zero rows both when the table is empty and when its module is not loaded, so a "> 0" test
    // covers both cases.
    return table ? table->RowCount() : 0;
}

// Whether some row of a kept table has `column` equal to `value` and, when
// `filled` is given, that column not empty.
bool KeptRowWith(TRemoteHeader* remote, QStringView column, QStringView value, QStringView filled = {})
{
    // No table means no row can match, so pages that depend on this test stay out of use while the
    // owning module is not loaded.
    TCalcSchedule* table = KeptTable(remote);
    if (!table)
        return false;
    for (int row = 0; row < table->RowCount(); ++row) {
        // Rows whose column holds another value are skipped, and the scan continues past them.
        if (table->GetSchItem(row, column)->Text() != value)
            continue;
        // For example, SourceCbox "Individual" with PurpOrType given: a row from an individual
        // with an empty purpose does not count, but a later row from an individual with a purpose
        // does. The test returns at the first such row.
        if (filled.isEmpty() || !table->GetSchItem(row, filled)->IsEmpty())
            return true;
    }
    return false;
}

// Whether any of a run of questions another module keeps is answered: the
// element named by `path` and the `after` elements that follow it in its record.
bool AnyAnsweredFrom(QStringView path, int after)
{
    // The path may resolve to an item that is not a plain element. In that case only that item's
    // own emptiness is tested.
    const ICalcElement* first = FindCalcPath(path);
    const auto* element = dynamic_cast<const TCalcElement*>(first);
    if (!element)
        return first && !first->IsEmpty();
    const TCalcItem* record = element->Parent();
    // An element without a parent record has no neighbours, so only the element itself is tested.
    if (!record)
        return !element->IsEmpty();
    // Stays -1 if the element is not among its parent's children. The loop below then fails its
    // first test and the answer is false.
    int start = -1;
    for (int i = 0; i < record->ChildCount(); ++i)
        if (record->Child(i) == element) {
            start = i;
            break;
        }
    // The range is inclusive. With after = 5 the test covers the named element and the five after
    // it (six in all), and it is cut off at the end of the record. Children that are not plain
    // elements, such as nested tables, never count as answered.
    for (int i = start; i >= 0 && i < record->ChildCount() && i <= start + after; ++i)
        if (const auto* field = dynamic_cast<const TCalcElement*>(record->Child(i)); field && !field->IsEmpty())
            return true;
    return false;
}

// Walks an item to any depth. An element counts when it is not empty, and a table counts when it
// has a row, even a row of empty cells. Any other kind counts when one of its children does. The
// item must not be null.
bool ItemHasData(const TCalcItem* item)
{
    if (item->Kind() == TCalcKind::Element)
        return !static_cast<const TCalcElement*>(item)->IsEmpty();
    if (item->Kind() == TCalcKind::Schedule)
        return static_cast<const TCalcSchedule*>(item)->RowCount() > 0;
    for (const auto& child : item->Children())
        if (ItemHasData(child.get()))
            return true;
    return false;
}

// Whether a record the 990 file keeps for another module holds anything:
// the owner's record when it is loaded, else what the file carried.
bool RecordHasData(TRemoteHeader* remote)
{
    // A null record never holds data.
    if (!remote)
        return false;
    // A loaded owner is checked in full through ItemHasData. The carried text is used only while
    // the owner is not loaded.
    if (const TCalcHeader* target = remote->Target())
        return ItemHasData(target);
    return !remote->Carried().isEmpty();
}

// False while the data module is not loaded. Callers rely on this to dereference DmOrNull() after
// the test.
bool IsC3or4947() { return DmOrNull() && (DmOrNull()->IsC3() || DmOrNull()->Is4947()); }

// A page class by return year: the first class whose last year is not
// before the return year, else the newest.
QString ByYear(std::initializer_list<std::pair<int, const char16_t*>> upTo, const char16_t* newest)
{
    // Returns the first entry whose year is at or after the return year, so entries must be listed
    // oldest first. For PrintT2, year 2021 skips 2020, matches 2022 and gives TFmNzTPage2_21,
    // while 2024 matches nothing and gives TFmNzTPage2_23.
    const int year = TNDescriptors::ReturnYear();
    for (const auto& [last, name] : upTo)
        if (year <= last)
            return QString::fromUtf16(name);
    return QString::fromUtf16(newest);
}

}  // namespace

// ---------------------------------------------------------------- life

TNDescriptors::TNDescriptors(QObject* owner) : QObject(owner)
{
    // The object name the module's descriptor owner is found by.
    setObjectName(u"NDescriptors"_s);
    // Create must come first: every later step assigns callbacks through the descriptor members it
    // fills, and these would still be null before it runs.
    Create();
    SetClassNames();
    SetInUse();
    SetLinks();
    SetPageSetupStrings();
    SetEnterExitEvents();
    SetPrintEvents();
    Set990TEvents();
    // The federal forms' pages the 990-T prints, with their print events.
    AttachFedPrintPages(FAll);
    // An instance built while another is registered leaves the global pointer alone.
    if (!NForms)
        NForms = this;
}

TNDescriptors::~TNDescriptors()
{
    // The page turner and the help-context callback set in Set990TEvents both capture this, so
    // both are cleared here so that neither can reach a destroyed object.
    SetFedDetailPageTurner(nullptr);
    if (Dm990T)
        Dm990T->OnSchDHelpContext = nullptr;
    // Clears the global pointer only if it points at this instance, which matches the
    // constructor's first-instance rule.
    if (NForms == this)
        NForms = nullptr;
}

// FAll is the descriptor list that ByName searches and that AttachFedPrintPages receives.
void TNDescriptors::Create() { FAll = MakeDescriptors(this, Definitions); }

// Names are the member names stringified by the table macros, for example "InputSchD".
TQoformInfo* TNDescriptors::ByName(QStringView name) const { return DescriptorByName(FAll, name); }

// Gives 0 without the tax interface. In ByYear that selects the oldest class, and in the year
// tests below it counts as a year before 2023.
int TNDescriptors::ReturnYear() { return TaxApi ? TaxApi->GetReturnYear().GetAsInt() : 0; }

TQoformInfo* TNDescriptors::GetIndexedPrintForm(const QString& formName, int recnum) const
{
    // The module's own descriptors, then the copies the last print list made
    // of a form printed once per row of a list.
    std::vector<TQoformInfo*> own;
    // The list is rebuilt on every call, so descriptors added or removed since the last lookup are
    // seen.
    for (QObject* child : children())
        if (auto* info = dynamic_cast<TQoformInfo*>(child))
            own.push_back(info);
    return FindIndexedPrintPage(own, formName, recnum);
}

// ---------------------------------------------------------------- page classes

void TNDescriptors::SetClassNames()
{
    // For example, 2020 gives TFmNz9905_18 and 2021 gives TFmNz9905_21.
    PrintPage5->OnGetClassName = [](TQoformInfo*) { return ByYear({{2020, u"TFmNz9905_18"}}, u"TFmNz9905_21"); };
    PrintSchA5->OnGetClassName = [](TQoformInfo*) {
        // Schedule A page 5 changes class after 2021, for example 2021 gives TFmNz990SchA5 and
        // 2022 gives TFmNz990SchA5_22.
        return ByYear({{2021, u"TFmNz990SchA5"}}, u"TFmNz990SchA5_22");
    };
    PrintSchE->OnGetClassName = [](TQoformInfo*) {
        return ByYear({{2021, u"TFmNz990SchE_20"}}, u"TFmNz990SchE_22");
    };
    InputT1->OnGetClassName = [](TQoformInfo*) {
        // Three classes: up to 2020, 2021 to 2022, and 2023 on. For example, 2022 gives
        // TFm990T_21.
        return ByYear({{2020, u"TFm990T"}, {2022, u"TFm990T_21"}}, u"TFm990T_23");
    };
    PrintT1->OnGetClassName = [](TQoformInfo*) { return ByYear({{2022, u"TFmNzTPage1_20"}}, u"TFmNzTPage1_23"); };
    PrintT2->OnGetClassName = [](TQoformInfo*) {
        return ByYear({{2020, u"TFmNzTPage2_20"}, {2022, u"TFmNzTPage2_21"}}, u"TFmNzTPage2_23");
    };
}

// ---------------------------------------------------------------- in use

bool TNDescriptors::TaxedAsATrust() { return Dm990T && Dm990T->ceGenTaxedAs->Text() == u"Trust"; }

// An exact text match. A null 990-T module or an unanswered question makes this false, and so does
// the trust test above, so both can be false at once.
bool TNDescriptors::TaxedAsACorp() { return Dm990T && Dm990T->ceGenTaxedAs->Text() == u"Corp"; }

// Also an exact text match. Any other organization type, an empty answer or a missing 990-T module
// gives false.
bool TNDescriptors::OrgedAsACorp() { return Dm990T && Dm990T->ceGenTType->Text() == u"501(c) corporation"; }

// Schedule A part 1 and the tests for the other Schedule A parts all start from this status test.
bool TNDescriptors::IsSchAInUse() const { return IsC3or4947(); }

bool TNDescriptors::InputSchA2GetInUse() const
{
    if (!IsSchAInUse())
        return false;
    const QString status = Kept(u"Dm990SchA.ceSchANonPriv");
    // Any one of the three non-private-foundation answers brings in part 2. An unloaded Schedule A
    // module gives an empty text, so the page is out of use.
    return status == u"College" || status == u"Support" || status == u"Trust";
}

bool TNDescriptors::InputSchA3GetInUse() const
{
    // Part 3 is in use only for the "Charity" answer.
    return IsSchAInUse() && Kept(u"Dm990SchA.ceSchANonPriv") == u"Charity";
}

bool TNDescriptors::InputSchA4GetInUse() const
{
    // Part 4 is in use only for the "Disqual" answer.
    return IsSchAInUse() && Kept(u"Dm990SchA.ceSchANonPriv") == u"Disqual";
}

bool TNDescriptors::InputSchA5GetInUse() const
{
    // Part 5 needs everything part 4 needs, and in addition a supporting-organization type of "4".
    return InputSchA4GetInUse() && Kept(u"Dm990SchA.ceA1TypeSupportOrg") == u"4";
}

bool TNDescriptors::InputSchBGetInUse() const
{
    // Any one of the four Schedule B boxes brings in the page. All four are read from the Schedule
    // B module, not from the 990's own data module.
    return KeptYes(u"Dm990SchB.ceBrbGen") || KeptYes(u"Dm990SchB.ceBrbSpec1") || KeptYes(u"Dm990SchB.ceBrbSpec2")
        || KeptYes(u"Dm990SchB.ceBrbSpec3");
}

bool TNDescriptors::InputSchC1GetInUse() const { return DmOrNull() && Yes(DmOrNull()->cersCampaign); }

// The left-hand test returns false without the data module, so the dereference on the right is
// reached only when the module is loaded.
bool TNDescriptors::InputSchC2GetInUse() const { return IsC3or4947() && Yes(DmOrNull()->cersLobby); }

bool TNDescriptors::InputSchC3GetInUse() const
{
    if (!DmOrNull())
        return false;
    // Only the three listed exempt statuses can use part 3. Every other status returns false
    // before the filer type is looked at.
    const QString status = DmOrNull()->ExemptStatus();
    if (status != u"501(c)(4)" && status != u"501(c)(5)" && status != u"501(c)(6)")
        return false;
    // EZ filers answer through the two EZ questions. Full 990 filers answer through the Part IV
    // question.
    if (EZFiler())
        return AnyYes({DmOrNull()->cePgZ2UBI1000, DmOrNull()->cePgZ3UBI1000NeedSchC});
    return Yes(DmOrNull()->cersSec6033);
}

bool TNDescriptors::InputSchD1GetInUse() const
{
    // Schedule D parts are never in use for EZ filers, whatever their answers.
    return DmOrNull() && !EZFiler() && AnyYes({DmOrNull()->cersDonorAdvised, DmOrNull()->cersEasement});
}

bool TNDescriptors::InputSchD3GetInUse() const
{
    return DmOrNull() && !EZFiler()
        && AnyYes({DmOrNull()->cersArtCollection, DmOrNull()->cersCreditRepair, DmOrNull()->cersQuasiEndowments});
}

bool TNDescriptors::InputSchD6GetInUse() const
{
    return DmOrNull() && !EZFiler()
        && AnyYes({DmOrNull()->cerscbLandBE, DmOrNull()->cerscbInvOthrSec, DmOrNull()->cerscbInvProgRel,
                   DmOrNull()->cerscbOthrAsset, DmOrNull()->cerscbOthrLiab, DmOrNull()->cerscbFIN48});
}

// Parts 11 to 13 of Schedule D follow the one GAAP question, again for full 990 filers only.
bool TNDescriptors::InputSchD11GetInUse() const { return DmOrNull() && !EZFiler() && Yes(DmOrNull()->cersGAAP); }

// As with Schedule C part 2, the status test guards the dereference that follows it.
bool TNDescriptors::InputSchEGetInUse() const { return IsC3or4947() && Yes(DmOrNull()->cersSchool); }

bool TNDescriptors::InputSchF1GetInUse() const { return DmOrNull() && Yes(DmOrNull()->cersForeignRevenue); }

bool TNDescriptors::InputSchF2GetInUse() const
{
    // Either of the two foreign questions brings in part 2.
    return DmOrNull() && AnyYes({DmOrNull()->cersForeignOrg, DmOrNull()->cersForeignInd});
}

bool TNDescriptors::InputSchG1GetInUse() const
{
    // For full 990 filers only.
    return DmOrNull() && !EZFiler() && Yes(DmOrNull()->cersFundraisingFE);
}

bool TNDescriptors::InputSchG2GetInUse() const
{
    if (!DmOrNull())
        return false;
    // Full 990 filers answer by check box. EZ filers answer by amount instead.
    if (!EZFiler())
        return Yes(DmOrNull()->cersFundraisingRV);
    // The test is strictly greater. For example, 8,000 + 4,000 + 3,500 = 15,500 brings the page
    // in, while a total of exactly 15,000 does not.
    return DmOrNull()->cePg1GrossSpecCont->AsAmount() + DmOrNull()->cePg1GrossSpec->AsAmount()
               + DmOrNull()->ceGEVTotalGaming->AsAmount()
        > 15000;
}

bool TNDescriptors::InputSchG3GetInUse() const
{
    if (!DmOrNull())
        return false;
    if (!EZFiler())
        return Yes(DmOrNull()->cersGamingRV);
    // For EZ filers only gaming counts here. For example, 15,000.01 brings the page in and 15,000
    // does not.
    return DmOrNull()->ceGEVTotalGaming->AsAmount() > 15000;
}

bool TNDescriptors::InputSchIGetInUse() const
{
    return DmOrNull() && AnyYes({DmOrNull()->cersGovtGrantsFE, DmOrNull()->cersGrantsToIndFE});
}

bool TNDescriptors::InputSchJ2GetInUse() const { return DmOrNull() && Yes(DmOrNull()->cersEmpComp); }

bool TNDescriptors::InputSchLGetInUse() const
{
    if (!DmOrNull())
        return false;
    // EZ filers answer through two questions. Full 990 filers answer through seven questions, and
    // any one of them is enough.
    if (EZFiler())
        return AnyYes({DmOrNull()->ce5ExcessBeneTrans, DmOrNull()->cePgZ2Loans});
    return AnyYes({DmOrNull()->cersExcessBenefitCurrent, DmOrNull()->cersExcessBenefitPrior,
                   DmOrNull()->cersLoanOutstanding, DmOrNull()->cersGrantToOfficer, DmOrNull()->cersBusRelationship,
                   DmOrNull()->cersFamilyBus, DmOrNull()->cersOnRelatedBoard});
}

bool TNDescriptors::InputSchMGetInUse() const
{
    return DmOrNull() && !EZFiler() && AnyYes({DmOrNull()->cersNonCash, DmOrNull()->cersArtContributions});
}

// The answer comes from the Schedule N module's own static test, so no data module is checked
// here.
bool TNDescriptors::InputSchNGetInUse() const { return TDm990SchN::InputSchNGetInUse(); }

// In use once the 990-T's Schedule A table has a row.
bool TNDescriptors::InputTSchAGetInUse() const { return Dm990T && Dm990T->so990TSchA->RowCount() > 0; }

bool TNDescriptors::Input990WGetInUse() const { return Dm990T && Dm990T->Input990WGetInUse(); }

bool TNDescriptors::Input3468GetInUse() const
{
    // From 2023 the federal Form 3468 module answers for its own list.
    if (ReturnYear() > 2022)
        return false;
    // For 2022 and earlier, and for year 0, the page is in use once the record kept for Form 3468
    // holds anything, whether that is the loaded owner's data or the carried text.
    return DmOrNull() && RecordHasData(DmOrNull()->io3468);
}

void TNDescriptors::SetInUse()
{
    // These pages are in use in every return.
    const auto always = [](TQoformInfo*) { return true; };
    for (TQoformInfo* info : {DemoType, GenInfoZ, GenInfo, GenInfoT, InputT1, Print4562Sum})
        info->OnGetInUse = always;
    for (TQoformInfo* info : {InputZ1, InputZ2, InputZ3, InputZ4})
        info->OnGetInUse = [](TQoformInfo*) { return EZFiler(); };

    // Turns a const member test into an in-use callback. Each such callback captures this.
    const auto by = [this](bool (TNDescriptors::*test)() const) {
        return [this, test](TQoformInfo*) { return (this->*test)(); };
    };
    InputSchA1->OnGetInUse = by(&TNDescriptors::IsSchAInUse);
    InputSchA2->OnGetInUse = by(&TNDescriptors::InputSchA2GetInUse);
    InputSchA3->OnGetInUse = by(&TNDescriptors::InputSchA3GetInUse);
    InputSchA4->OnGetInUse = by(&TNDescriptors::InputSchA4GetInUse);
    InputSchA5->OnGetInUse = by(&TNDescriptors::InputSchA5GetInUse);
    InputSchB->OnGetInUse = by(&TNDescriptors::InputSchBGetInUse);
    InputSchC1->OnGetInUse = by(&TNDescriptors::InputSchC1GetInUse);
    InputSchC2->OnGetInUse = by(&TNDescriptors::InputSchC2GetInUse);
    InputSchC3->OnGetInUse = by(&TNDescriptors::InputSchC3GetInUse);
    InputSchD1->OnGetInUse = by(&TNDescriptors::InputSchD1GetInUse);
    InputSchD3->OnGetInUse = by(&TNDescriptors::InputSchD3GetInUse);
    InputSchD6->OnGetInUse = by(&TNDescriptors::InputSchD6GetInUse);
    InputSchD11->OnGetInUse = by(&TNDescriptors::InputSchD11GetInUse);
    InputSchE->OnGetInUse = by(&TNDescriptors::InputSchEGetInUse);
    InputSchF1->OnGetInUse = by(&TNDescriptors::InputSchF1GetInUse);
    InputSchF2->OnGetInUse = by(&TNDescriptors::InputSchF2GetInUse);
    InputSchG1->OnGetInUse = by(&TNDescriptors::InputSchG1GetInUse);
    InputSchG2->OnGetInUse = by(&TNDescriptors::InputSchG2GetInUse);
    InputSchG3->OnGetInUse = by(&TNDescriptors::InputSchG3GetInUse);
    InputSchI->OnGetInUse = by(&TNDescriptors::InputSchIGetInUse);
    InputSchJ1->OnGetInUse = by(&TNDescriptors::InputSchJ2GetInUse);
    InputSchJ2->OnGetInUse = by(&TNDescriptors::InputSchJ2GetInUse);
    InputSchL->OnGetInUse = by(&TNDescriptors::InputSchLGetInUse);
    InputSchM->OnGetInUse = by(&TNDescriptors::InputSchMGetInUse);
    InputSchN->OnGetInUse = by(&TNDescriptors::InputSchNGetInUse);
    InputTSchA->OnGetInUse = by(&TNDescriptors::InputTSchAGetInUse);
    Input990W->OnGetInUse = by(&TNDescriptors::Input990WGetInUse);
    Input3468->OnGetInUse = by(&TNDescriptors::Input3468GetInUse);

    // Pages of the federal forms library without a page of lines: in use
    // only by its answer, which it gives once it provides the form.
    const auto federal = [](TQoformInfo*) { return false; };
    for (TQoformInfo* info : {Input8868, Input8994})
        info->OnGetInUse = federal;
    // The gifts of the year, as the corporation lists them.
    InputContrib->OnGetClassName = [](TQoformInfo*) { return TFm8283List::ClassName(); };
    // The answer comes from a free function, not from this class.
    Print8995ASchC->OnGetInUse = [](TQoformInfo*) { return Print8995ASchCGetInUse(); };
    // The client's lists of changes of method and LIFO elections.
    Input3115List->OnGetInUse = [](TQoformInfo*) { return Dm3115 && Dm3115->Input3115ListGetInUse(); };
    Input970List->OnGetInUse = [](TQoformInfo*) { return Dm3115 && Dm3115->Input970ListGetInUse(); };
    // The federal forms the 990-T reads, each a page of the form's lines,
    // in use once one of its entries holds a figure.
    const std::pair<TQoformInfo*, const char16_t*> formPages[] = {
        {Input1041SchI, u"1041SchI"}, {Input1116List, u"1116"}, {Input2220, u"2220"},
        {Input3800, u"3800"},         {Input4136, u"4136"},     {Input4255, u"4255"},     {Input4626, u"4626"},
        {Input4797, u"4797"},         {Input4952, u"4952"},     {Input5884, u"5884"},     {Input6252, u"6252"},
        {Input6765, u"6765"},         {Input8801, u"8801"},     {Input8824, u"8824"},     {Input8844, u"8844"},
        {Input8845, u"8845"},         {Input8936, u"8936"},     {Input8941, u"8941"},     {Input8995, u"8995"},
        {Detail4626SchA, u"4626SchA"}, {Detail3800Line, u"3800Line"}};
    // Each entry recalculates the return: the figures these pages show (a
    // credit, its limit, Schedule D's lines of the Form 8949 sales) are the
    // return's, and must follow what is typed.
    const auto recalcAll = [] {
        if (DmOrNull())
            DmOrNull()->RecalcAll();
    };
    for (const auto& [info, form] : formPages)
        AttachFedFormPage(info, QString::fromUtf16(form), recalcAll);
    // Schedule D gets only the recalculation, not a page attachment, because its class and in-use
    // answer are chosen further down.
    SetFedFormEntryRecalculation(InputSchD, recalcAll);
    // Form 3468 keeps its own in-use answer.
    const auto inUse3468 = Input3468->OnGetInUse;
    AttachFedFormPage(Input3468, u"3468"_s, recalcAll);
    Input3468->OnGetInUse = inUse3468;
    // Form 1118 is the corporation's foreign tax credit from 2023; before,
    // the credit is an entry of the 990-T.
    Input1118List->OnGetInUse = [](TQoformInfo*) {
        // Without the tax interface the year reads as 0, so the list is out of use. A return taxed
        // as a trust never uses this list.
        return TaxedAsACorp() && ReturnYear() >= 2023 && Dm1118 && Dm1118->Input1118ListGetInUse();
    };
    // The 990-T's charitable contributions: Form 8283's list, as the 1120's.
    InputContrib->OnGetClassName = [](TQoformInfo*) { return TFm8283List::ClassName(); };
    // Schedule D is the corporation's or the trust's, as the 990-T is taxed.
    InputSchD->OnGetClassName = [](TQoformInfo*) {
        // The 1120 schedule is used only for a corporation. Any other answer, including an empty
        // one, gives the 1041 schedule.
        return TaxedAsACorp() ? u"TFmFedSchD1120"_s : u"TFmFedSchD1041"_s;
    };
    // Line 11 carrying Form 4797's gain takes the schedule with the return,
    // entered on or not.
    InputSchD->OnGetInUse = [](TQoformInfo*) {
        // The 4797 line is read from the schedule that matches how the return is taxed. Without
        // the Schedule D module only the entries test counts.
        return FedFormPageHoldsEntries(TaxedAsACorp() ? u"SchD1120"_s : u"SchD1041"_s)
               || (DmSchD && !(TaxedAsACorp() ? DmSchD->ce1120D4797 : DmSchD->ce1041D4797)->IsEmpty());
    };

    PrintSchF1->OnGetInUse = [this](TQoformInfo*) {
        // InputSchF1GetInUse returns false without the data module, which guards the dereference.
        // KeptRows gives 0 while Schedule F is not loaded.
        return InputSchF1GetInUse() && KeptRows(DmOrNull()->ioSchFp1Activity) > 0;
    };
    PrintSchF2->OnGetInUse = [](TQoformInfo*) { return DmOrNull() && Yes(DmOrNull()->cersForeignOrg); };
    PrintSchF3->OnGetInUse = [](TQoformInfo*) {
        // For example, a grant row with source "Individual" and an empty purpose does not bring in
        // part 3, even when the box is checked.
        return DmOrNull() && Yes(DmOrNull()->cersForeignInd)
            && KeptRowWith(DmOrNull()->ioSchFp2Grants, u"SourceCbox", u"Individual", u"PurpOrType");
    };
    PrintSchF4->OnGetInUse = [this](TQoformInfo*) {
        // Looks at the transfer question and the five elements after it in its record, six in all.
        return (InputSchF1GetInUse() || InputSchF2GetInUse()) && AnyAnsweredFrom(u"Dm990SchF.ceOrgXferPropYN", 5);
    };
    // The print page is in use for either the fundraising input or the gaming input, and both
    // input pages link to it.
    PrintSchG2->OnGetInUse = [this](TQoformInfo*) { return InputSchG2GetInUse() || InputSchG3GetInUse(); };
    PrintSchG3->OnGetInUse = by(&TNDescriptors::InputSchG3GetInUse);
    PrintSchI1->OnGetInUse = [this](TQoformInfo*) {
        // The status test guards the dereference, and a grants table with no rows keeps the page
        // out of use.
        return InputSchIGetInUse() && KeptRows(DmOrNull()->ioSchIGrants) > 0;
    };
    PrintSchI2->OnGetInUse = [](TQoformInfo*) {
        // The same "Individual" row test as part 3 of Schedule F, here needing the grant type
        // column to be filled.
        return DmOrNull() && Yes(DmOrNull()->cersGrantsToIndFE)
            && KeptRowWith(DmOrNull()->ioSchIGrants, u"SourceCbox", u"Individual", u"NameTypeGrant");
    };
    PrintSchJp1->OnGetInUse = [this](TQoformInfo*) {
        // Looks at the travel-class question and the 25 elements after it, 26 in all.
        return InputSchJ2GetInUse() && AnyAnsweredFrom(u"Dm990SchJ.ceClassTrav", 25);
    };
    PrintSchJp2->OnGetInUse = [this](TQoformInfo*) {
        // InputSchJ2GetInUse returns false without the data module, so soEmpComp is reached only
        // when the module is loaded.
        return InputSchJ2GetInUse() && DmOrNull()->soEmpComp->RowCount() > 0;
    };
}

// ---------------------------------------------------------------- links

void TNDescriptors::SetLinks()
{
    // A link that always leads to the same page, whatever the sender.
    const auto to = [](TQoformInfo* target) { return [target](TQoformInfo*) { return target; }; };
    // The loop below assigns the links in array order, so a page assigned again further down keeps
    // the later callback. Some print pages lead to another print page, as Print22202 leads to
    // Print22201.
    const std::pair<TQoformInfo*, TQoformInfo*> fixed[] = {
        // input page to print page
        {InputZ1, PrintZ1}, {InputZ2, PrintZ2}, {InputZ3, PrintZ3}, {InputZ4, PrintZ4},
        {GenInfo, PrintPage1}, {InputPart1, PrintPage1}, {InputPart3, PrintPage2}, {InputPart4, PrintPage3},
        {InputPart5, PrintPage5}, {InputPart6, PrintPage6}, {InputPart7, PrintPage7}, {InputPart8, PrintPage9},
        {InputPart9, PrintPage10}, {InputBalSheet, PrintPage11}, {InputPart11, PrintPage12},
        {InputPart12, PrintPage12}, {InputSchA1, PrintSchA1}, {InputSchA2, PrintSchA2}, {InputSchA3, PrintSchA3},
        {InputSchA4, PrintSchA4}, {InputSchA5, PrintSchA6}, {InputSchB, PrintSchB1}, {InputSchC1, PrintSchC1},
        {InputSchC2, PrintSchC2}, {InputSchD1, PrintSchD1}, {InputSchD3, PrintSchD2}, {InputSchD6, PrintSchD3},
        {InputSchD11, PrintSchD4}, {InputSchE, PrintSchE}, {InputSchF1, PrintSchF1}, {InputSchG1, PrintSchG1},
        {InputSchG2, PrintSchG2}, {InputSchG3, PrintSchG2}, {InputSchI, PrintSchI1}, {InputSchJ1, PrintSchJp1},
        {InputSchJ2, PrintSchJp2}, {InputSchL, PrintSchL}, {InputSchM, PrintSchM1}, {InputT1, PrintT1},
        {Input1041SchI, Print1041SchI1}, {Input2220, Print22201}, {Input4136, Print41361}, {Input4626, Print4626p3},
        {Input4797, Print47971}, {Input4952, Print4952}, {Input5884, Print5884}, {Input6765, Print67651},
        {Input8801, Print88011}, {Input8844, Print8844}, {Input8845, Print8845}, {Input8936, Print89361},
        {Input8941, Print8941}, {Input8994, Print8994}, {Input990W, Print990W},
        // print page to input page
        {PrintPage1, InputPart1}, {PrintPage2, InputPart3}, {PrintPage3, InputPart4}, {PrintPage4, InputPart4},
        {PrintPage5, InputPart5}, {PrintPage6, InputPart6}, {PrintPage7, InputPart7}, {PrintPage8, InputPart7},
        {PrintPage9, InputPart8}, {PrintPage10, InputPart9}, {PrintPage11, InputBalSheet},
        {PrintPage12, InputPart11}, {PrintZ1, InputZ1}, {PrintZ2, InputZ2}, {PrintZ3, InputZ3}, {PrintZ4, InputZ4},
        {PrintSchA1, InputSchA1}, {PrintSchA2, InputSchA2}, {PrintSchA3, InputSchA3}, {PrintSchA4, InputSchA4},
        {PrintSchA5, InputSchA4}, {PrintSchA6, InputSchA4}, {PrintSchA7, InputSchA4}, {PrintSchB1, InputSchB},
        {PrintSchC1, InputSchC1}, {PrintSchC2, InputSchC2}, {PrintSchC3, InputSchC3}, {PrintSchD1, InputSchD1},
        {PrintSchD2, InputSchD3}, {PrintSchD3, InputSchD6}, {PrintSchD4, InputSchD11}, {PrintSchE, InputSchE},
        {PrintSchF1, InputSchF1}, {PrintSchF2, InputSchF2}, {PrintSchF3, InputSchF2}, {PrintSchF4, InputSchF2},
        {PrintSchG1, InputSchG1}, {PrintSchG2, InputSchG2}, {PrintSchG3, InputSchG3}, {PrintSchI1, InputSchI},
        {PrintSchI2, InputSchI}, {PrintSchJp1, InputSchJ1}, {PrintSchJp2, InputSchJ2}, {PrintSchL, InputSchL},
        {PrintSchL2, InputSchL}, {PrintSchM1, InputSchM}, {PrintSchN1, InputSchN}, {PrintSchN2, InputSchN},
        {PrintT1, InputT1}, {PrintT2, InputT1}, {Print990W, Input990W}, {Print4562Sum, InputTSchA},
        {Print8827, InputT1}, {Print47971, Input4797}, {Print1041D1, InputSchD}, {Print1041D2, InputSchD},
        {Print1120D, InputSchD}, {Print1041DTaxws, InputSchD}, {PrintSchD1250Gain, InputSchD},
        {Print34681, Input3468}, {Print34682, Input3468}, {Print34683, Input3468}, {Print22201, Input2220},
        {Print22202, Print22201}, {Print41361, Input4136}, {Print41362, Input4136}, {Print41363, Input4136},
        {Print41364, Input4136}, {Print88011, Input8801}, {Print88012, Input8801}, {Print88013, Input8801},
        {Print88014, Input8801}, {Print1041SchI1, Input1041SchI}, {Print1041SchI2, Print1041SchI1},
        {Print1041SchI3, Print1041SchI1}, {Print67651, Input6765}, {Print67652, Input6765},
        {Print89361, Input8936}, {Print89362, Input8936}, {Print8941, Input8941}, {Print8844, Input8844},
        {Print8845, Input8845}, {Print8994, Input8994}, {Print4952, Input4952}, {Print5884, Input5884},
        // Form 2439's figures are entered from page 1, where its payment is taken.
        {Print2439, InputT1},
    };
    // Every page in the array gets its own fixed link.
    for (const auto& [from, target] : fixed)
        from->OnGetLinkForm = to(target);

    // The federal forms library answers where these forms' pages lead.
    const auto federal = [](TQoformInfo* (*answer)()) { return [answer](TQoformInfo*) { return answer(); }; };
    for (TQoformInfo* page : {Print38001, Print38002, Print3800p3, Print3800p4, Print3800p5, Print3800p6})
        page->OnGetLinkForm = federal(&Print3800GetLinkForm);
    for (TQoformInfo* page : {Print4626p1, Print4626p2, Print4626p3, Print4626p4, Print4626p6})
        page->OnGetLinkForm = federal(&Print4626GetLinkForm);
    for (TQoformInfo* page : {Print8995, Print8995ASchC})
        page->OnGetLinkForm = federal(&Print8995GetLinkForm);
    Input1116List->OnGetLinkForm = [this](TQoformInfo*) {
        // The library picks the target and looks up the indexed print copy through this class's
        // own search.
        return Detail1116GetLinkForm(
            [this](const QString& form, int record) { return GetIndexedPrintForm(form, record); });
    };
    Input8995->OnGetLinkForm = [this](TQoformInfo*) -> TQoformInfo* {
        // Leads to the plain 8995 page unless the return uses the 8995-A.
        if (!Using8995A())
            return Print8995;
        // The 8995-A's first page as printed; the 8995 while it is not.
        TQoformInfo* formA = GetIndexedPrintForm(u"8995-A p1-1"_s, 0);
        return formA ? formA : Print8995;
    };

    // Pages of one copy per record: the copy of the current record, or the
    // first.
    const auto indexed = [this](const char16_t* form, int row) {
        return [this, form, row](TQoformInfo*) { return GetIndexedPrintForm(QString::fromUtf16(form), row); };
    };
    // The copy of the row current in the client's list of the form (the
    // first without one).
    const auto current = [this](const char16_t* form, TCalcSchedule* TDm3115::*list) {
        return [this, form, list](TQoformInfo*) {
            const TCalcSchedule* rows = Dm3115 ? Dm3115->*list : nullptr;
            // A missing list, or a current row below zero, falls back to copy 0.
            return GetIndexedPrintForm(QString::fromUtf16(form), rows ? std::max(0, rows->Current()) : 0);
        };
    };
    InputSchC3->OnGetLinkForm = indexed(u"Sch C p3", 1);
    InputContrib->OnGetLinkForm = indexed(u"Form 8283", 0);
    Input4255->OnGetLinkForm = indexed(u"Form 4255", 0);
    Input970List->OnGetLinkForm = current(u"F970 p1", &TDm3115::so970List);
    Input3115List->OnGetLinkForm = current(u"F3115 p1", &TDm3115::so3115List);
    Input6252->OnGetLinkForm = [this](TQoformInfo*) {
        // The form of the sale current in the federal list.
        return GetIndexedPrintForm(u"Form 6252"_s, Dm6252 ? Dm6252->so6252->Current() : 0);
    };
    Input8824->OnGetLinkForm = [this](TQoformInfo*) {
        // The form of the exchange current in the federal list.
        return GetIndexedPrintForm(u"Form 8824"_s, Dm8824 ? Dm8824->so8824->Current() : 0);
    };
    Input8868->OnGetLinkForm = [this](TQoformInfo*) {
        // The extension of the program the return is now (the 990's or the 990-T's).
        int row = -1;
        // The search result stays -1 when no page matches, and it is then clamped to copy 0.
        if (Dm8868 && Dm8868->cs8868)
            row = Dm8868->cs8868->FindProgAndExtPage(TDm8868::GetProgAndExtID(Dm8868->cs8868->GetProg()));
        return GetIndexedPrintForm(u"Form 8868"_s, std::max(row, 0));
    };
    Input3468->OnGetLinkForm = [this](TQoformInfo*) {
        // From 2023 the copy of the form current in the federal list.
        return ReturnYear() <= 2022 ? Print34681
                                    : GetIndexedPrintForm(u"3468"_s, Dm3468 ? Dm3468->so3468->Current() : 0);
    };
    // The 1041 schedule for a trust only. Any other answer, including an empty one, gives the 1120
    // schedule.
    InputSchD->OnGetLinkForm = [this](TQoformInfo*) { return TaxedAsATrust() ? Print1041D1 : Print1120D; };
    InputSchF2->OnGetLinkForm = [this](TQoformInfo*) -> TQoformInfo* {
        TCalcSchedule* grants = DmOrNull() ? KeptTable(DmOrNull()->ioSchFp2Grants) : nullptr;
        // With no grants table or no grant rows, the link goes to part 2.
        if (!grants || grants->RowCount() == 0)
            return PrintSchF2;
        for (int row = 0; row < grants->RowCount(); ++row) {
            const QString source = grants->GetSchItem(row, u"SourceCbox")->Text();
            // One row from an exempt body or an organization is enough to lead to part 2. For
            // example, rows Individual, Organization lead to part 2, while rows Individual,
            // Individual lead to part 3.
            if (source == u"TaxExempt" || source == u"Organization")
                return PrintSchF2;
        }
        return PrintSchF3;
    };
}

// ---------------------------------------------------------------- page positions

namespace {

// The row a detail page was left on is kept as a decimal text. The text
// the host hands back may still carry the page's class on its first line.
// A text that names no row (lost, or written by something else) opens the
// page on its first row rather than failing to open it.
int RowOfSetupString(const QString& text)
{
    // Only the text after the last carriage return is parsed, so a text with no carriage return is
    // parsed whole.
    const qsizetype lineBreak = text.lastIndexOf(u'\r');
    bool ok = false;
    // For example, "TFmGrantAlloc\r\n 7" leaves "\n 7", which trims to 7. "abc" fails to parse.
    const int row = (lineBreak < 0 ? text : text.mid(lineBreak + 1)).trimmed().toInt(&ok);
    // A failed parse or a negative number gives row 0. For example, "-1" becomes 0.
    return ok && row >= 0 ? row : 0;
}

void SaveRowOf(TQoformInfo* info, TCalcSchedule* TDmNClc::*table)
{
    info->OnGetPageSetupString = [table](TQoformInfo*) {
        // Saves the current row as a decimal. Without the data module the text is empty, and that
        // text reads back as row 0.
        return DmOrNull() ? QString::number((DmOrNull()->*table)->Current()) : QString();
    };
    info->OnSetPageSetupString = [table](TQoformInfo*, const QString& text) {
        if (!DmOrNull())
            return;
        // The row remembered may be one this client does not have (the text
        // may come from an earlier session or another client): the page
        // then opens at its start. Opening a page never adds rows: they
        // would be saved with the client's data.
        TCalcSchedule* rows = DmOrNull()->*table;
        const int row = RowOfSetupString(text);
        // For example, with 3 rows a kept row of 2 is restored, while a kept row of 3 or more
        // opens on row 0.
        rows->SetCurrent(row < rows->RowCount() ? row : 0);
    };
}

}  // namespace

void TNDescriptors::SetPageSetupStrings()
{
    // The two detail tables whose current row survives leaving and reopening the page.
    SaveRowOf(DetailGrantAlloc, &TDmNClc::soGrantAlloc);
    SaveRowOf(DetailAssetSales, &TDmNClc::soAssetSales);
}

// ---------------------------------------------------------------- print events

void TNDescriptors::SetPrintEvents()
{
    // The data module fills the slots of its own returns' pages.
    const std::pair<TQoformInfo*, void (TDmNClc::*)(TQoformInfo*)> own[] = {
        {PrintPage1, &TDmNClc::PrintPage1Print},   {PrintPage2, &TDmNClc::PrintPage2Print},
        {PrintPage3, &TDmNClc::PrintPage3Print},   {PrintPage4, &TDmNClc::PrintPage4Print},
        {PrintPage5, &TDmNClc::PrintPage5Print},   {PrintPage6, &TDmNClc::PrintPage6Print},
        {PrintPage7, &TDmNClc::PrintPage7Print},   {PrintPage8, &TDmNClc::PrintPage8Print},
        {PrintPage9, &TDmNClc::PrintPage9Print},   {PrintPage10, &TDmNClc::PrintPage10Print},
        {PrintPage11, &TDmNClc::PrintPage11Print}, {PrintPage12, &TDmNClc::PrintPage12Print},
        {PrintZ1, &TDmNClc::PrintZ1Print},         {PrintZ2, &TDmNClc::PrintZ2Print},
        {PrintZ3, &TDmNClc::PrintZ3Print},         {PrintZ4, &TDmNClc::PrintZ4Print},
        {Print990N, &TDmNClc::Print990NPrint},
    };
    // Named in the capture: clang before 16 cannot capture a structured binding.
    for (const auto& [page, print] : own)
        page->OnPrint = [print = print](TQoformInfo* sender) {
            // The data module is looked up when the page prints, not when this callback is set, so
            // a module loaded later is still used.
            if (DmOrNull())
                (DmOrNull()->*print)(sender);
        };

    // The worksheet prints the year it belongs to; every other slot stays
    // as the page before it left it.
    Print1041DTaxws->OnPrint = [](TQoformInfo*) {
        // For example, a return year of 2023 writes "2023", and without the tax interface it
        // writes "0".
        if (DmCommon)
            DmCommon->cePrint(1)->SetText(QString::number(ReturnYear()));
    };
}

// ---------------------------------------------------------------- enter and exit

void TNDescriptors::SetEnterExitEvents()
{
    // Form 6252 recalculates the return both on entry and on exit, so the installment-sale figures
    // are current in both directions.
    Input6252->OnEnter = [](TQoformInfo*) { CommonInputRecalcAll(); };
    Input6252->OnExit = [](TQoformInfo*) { CommonInputRecalcAll(); };
    // Sets the extension's caption before the page shows.
    Input8868->OnEnter = [](TQoformInfo*) { Input8868Enter(); };
    // Part IX line 22 and the 990-T's activities take the form's figures
    // once the preparer leaves it.
    Input4562->OnExit = [](TQoformInfo*) { CommonInputRecalcAll(); };
}

void TNDescriptors::CommonInputRecalcAll()
{
    // Does nothing while the data module is not loaded.
    if (DmOrNull())
        DmOrNull()->RecalcAll();
}

QString TNDescriptors::Form990TOrgCaption()
{
    // The corporation answer is checked first. Only returns not taxed as a corporation reach the
    // trust-type test.
    if (TaxedAsACorp())
        return u"Form 990-T - Corporation"_s;
    if (Dm990T && Dm990T->ceGenTType->Text() == u"401(a) trust")
        return u"Form 990-T - 401(a) or 401(b)"_s;
    // This caption is also used when the 990-T module is not loaded.
    return u"Form 990-T - Other Trust"_s;
}

void TNDescriptors::Input8868Enter()
{
    // Without the extension module there is nothing to caption.
    if (Dm8868)
        Dm8868->Caption990TOrgType = Form990TOrgCaption();
}

// ---------------------------------------------------------------- the federal forms

void TNDescriptors::UpdateSchDHelpContext() const
{
    // Takes the 990-T's answer. Without the 990-T module a fixed help context is used.
    InputSchD->HelpContext = Dm990T ? Dm990T->SchDHelpContext() : 54;
}

// ---------------------------------------------------------------- the 990-T's own pages

void TNDescriptors::Set990TEvents()
{
    Detail3800Line->Tag = 128;
    // Keeps the Schedule D page's help context in step whenever the 990-T reports a new one. The
    // callback captures this and is cleared in the destructor.
    if (Dm990T)
        Dm990T->OnSchDHelpContext = [this](int helpContext) { InputSchD->HelpContext = helpContext; };
    // Back from the activity's detail page returns to the activity it was opened on.
    DetailSchASupport->OnGetBackButtonEntry = [](TQoformInfo* sender) -> IBackEntry {
        if (!Dm990T)
            return nullptr;
        // Records the activity's current row and its table, so that going back can return to that
        // row.
        return std::make_shared<TBackEntry>(sender, Dm990T->so990TSchA->Current(), Dm990T->so990TSchA);
    };
    DetailSchASupport->OnGetLinkForm = [this](TQoformInfo*) -> TQoformInfo* {
        // Leads to the print pages of the current activity. Without the 990-T module there is no
        // link.
        return Dm990T ? Get990TSchAPrintForm(Dm990T->so990TSchA->Current()) : nullptr;
    };
    // The line-detail page always leads back to page 1 of Form 3800.
    Detail3800Line->OnGetLinkForm = [this](TQoformInfo*) { return Print38001; };
    // Form 4626's page turns to its Schedule A, Form 3800's to its line
    // detail; Back returns.
    SetFedDetailPageTurner([this](const QString& form) {
        // Form names other than the two listed choose no page, and the active page is then left as
        // it is.
        TQoformInfo* detail = form == u"4626SchA" ? Detail4626SchA : form == u"3800Line" ? Detail3800Line : nullptr;
        if (TaxApi && detail)
            TaxApi->SetActivePage(detail);
    });
}

TQoformInfo* TNDescriptors::Get990TSchAPrintForm(int activity) const
{
    // The activity's pages carry its row; its first page comes first.
    for (QObject* child : children()) {
        auto* info = dynamic_cast<TQoformInfo*>(child);
        // The first print page in child order whose description starts "990T Sch A" and whose
        // print index is the activity's row.
        if (info && info->Kind == pkForm && info->Description.startsWith(u"990T Sch A")
            && info->PrintIndex == activity)
            return info;
    }
    // When no such page exists among the children, the search falls back to the indexed print
    // copies.
    return GetIndexedPrintForm(u"990T Sch A"_s, activity);
}

void TNDescriptors::SetFedFormInfos() const
{
    // Without the federal data module there is nothing to fill in, and the page links are not
    // reset.
    if (!DmFed)
        return;
    TDmFed::TFedFormInfos& f = DmFed->FormInfos;
    // Hands the federal module the descriptors it needs for its own links and in-use answers.
    f.Input970List = Input970List;
    // Schedule D of both the trust and the corporation is the one page.
    f.InputSchD = InputSchD;
    f.InputSchD2 = InputSchD;
    // The remaining assignments each hand over the member of the same name.
    f.Input1041SchI = Input1041SchI;
    f.Input1116List = Input1116List;
    f.Input1118List = Input1118List;
    f.Input3115List = Input3115List;
    f.Input3468 = Input3468;
    f.Detail3800Line = Detail3800Line;
    f.Input3800 = Input3800;
    f.Input4136 = Input4136;
    f.Input4255 = Input4255;
    f.Input4626 = Input4626;
    f.Input4797 = Input4797;
    f.Input4952 = Input4952;
    f.Input5884 = Input5884;
    f.Input6252 = Input6252;
    f.Input6765 = Input6765;
    f.InputContrib = InputContrib;
    f.Input8824 = Input8824;
    f.Input8844 = Input8844;
    f.Input8845 = Input8845;
    f.Input8868 = Input8868;
    f.Input8936 = Input8936;
    f.Input8941 = Input8941;
    f.Input8994 = Input8994;
    f.Input8995 = Input8995;
    SetFedPageLinks({});
}
