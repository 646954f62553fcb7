#include "modules/exempt/module/NDescriptors.h"
#include "modules/foreign/common/Ovaris.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/DmCommon.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm3468.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QScopeGuard>
#include <QStringList>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The descriptors over a data module of their own, with the host's
// application object for the return year.
class Descriptors : public ::testing::Test {
protected:
    void SetUp() override
    {
        Bed.Api();
        ASSERT_EQ(DmNClc, &N) << "another data module is the module's";
    }

    TQoformInfo* Page(QStringView name)
    {
        TQoformInfo* page = Forms.ByName(name);
        EXPECT_NE(page, nullptr) << name.toString().toStdString();
        return page;
    }

    TAppTestBed Bed;
    TDmNClc N;
    TDm990T T;
    TDmCommon Common;
    TNDescriptors Forms;
};

// A print copy made for this print, as the federal forms make theirs.
TQoformInfo* NDesc_Copy(QObject* owner, const QString& description, int param)
{
    auto* page = new TQoformInfo(owner);
    page->Kind = pkForm;
    page->Description = description;
    page->PageParam = param;
    return page;
}

TEST_F(Descriptors, AreThoseOfTheModuleByKindWithTheirOrderAndNames)
{
    std::map<TPageKind, int> kinds;
    for (TQoformInfo* page : Forms.All())
        ++kinds[page->Kind];
    EXPECT_EQ(kinds[pkInput], 74);
    EXPECT_EQ(kinds[pkForm], 101);
    EXPECT_EQ(kinds[pkSchedule], 7);

    // Input pages are numbered 1 to 74 in declaration order.
    int order = 0;
    for (TQoformInfo* page : Forms.All()) {
        if (page->Kind == pkInput) {
            EXPECT_EQ(page->Order, ++order) << page->objectName().toStdString();
        }
    }

    // Each published reference is the descriptor of its name.
    EXPECT_EQ(Forms.ByName(u"InputPart1"), Forms.InputPart1);
    EXPECT_EQ(Forms.InputPart1->Description, u"990 - Page 1"_s);
    EXPECT_EQ(Forms.InputPart5->Description, u"IRS && Tax Compliance"_s);
    EXPECT_EQ(Forms.PrintT1->Description, u"990-T  Page 1"_s);
    EXPECT_EQ(Forms.PrintZ1->Hint, u"Exempt Organization - Short Form"_s);
    EXPECT_EQ(Forms.PrintPage3->Hint, u"Organization Exempt from Income Tax"_s);
    EXPECT_TRUE(Forms.InputTSchA->Hint.isEmpty());
    EXPECT_EQ(Forms.DetailAssetSales->PageForm, u"TfmAssetSales"_s);
    // A list page's tab names its list.
    EXPECT_EQ(Forms.DetailGrantAlloc->Description, u"Grants"_s);
    EXPECT_EQ(Forms.DetailAssetSales->Description, u"Asset Sales"_s);
}

TEST_F(Descriptors, NameTheirPageClassByReturnYear)
{
    struct TCase {
        const char16_t* Page;
        int Year;
        const char16_t* Class;
    };
    const TCase cases[] = {
        {u"PrintPage5", 2020, u"TFmNz9905_18"},     {u"PrintPage5", 2021, u"TFmNz9905_21"},
        {u"PrintSchA5", 2021, u"TFmNz990SchA5"},    {u"PrintSchA5", 2022, u"TFmNz990SchA5_22"},
        {u"PrintSchE", 2021, u"TFmNz990SchE_20"},   {u"PrintSchE", 2022, u"TFmNz990SchE_22"},
        {u"InputT1", 2020, u"TFm990T"},             {u"InputT1", 2021, u"TFm990T_21"},
        {u"InputT1", 2022, u"TFm990T_21"},          {u"InputT1", 2023, u"TFm990T_23"},
        {u"InputT1", 2031, u"TFm990T_23"},          {u"PrintT1", 2022, u"TFmNzTPage1_20"},
        {u"PrintT1", 2023, u"TFmNzTPage1_23"},      {u"PrintT2", 2020, u"TFmNzTPage2_20"},
        {u"PrintT2", 2022, u"TFmNzTPage2_21"},      {u"PrintT2", 2024, u"TFmNzTPage2_23"},
        // one class for every year
        {u"PrintPage1", 2019, u"TFmNz9901_10"},     {u"InputPart8", 2024, u"TFm990Part8_19"},
        {u"DemoType", 2024, u"Tfm990Dem_13"},
    };
    for (const TCase& c : cases) {
        Bed.Api().SetReturnYear(c.Year);
        EXPECT_EQ(Page(c.Page)->GetFormClass(), QString::fromUtf16(c.Class))
            << QString::fromUtf16(c.Page).toStdString() << " in " << c.Year;
    }
}

TEST_F(Descriptors, FindAPrintCopyByDescriptionAndRecord)
{
    const auto copy = [this](const QString& description, int param) { return NDesc_Copy(&Forms, description, param); };
    // Nothing printed yet: no copy to link to.
    EXPECT_EQ(Forms.GetIndexedPrintForm(u"Form 8283"_s, 0), nullptr);

    TQoformInfo* second = copy(u"Form 8283 (2)"_s, 2);
    TQoformInfo* first = copy(u"Form 8283 (1)"_s, 1);
    EXPECT_EQ(Forms.GetIndexedPrintForm(u"Form 8283"_s, 0), nullptr) << "no copy of record 0, none with 0";
    EXPECT_EQ(Forms.GetIndexedPrintForm(u"Form 8283"_s, 1), first);

    TQoformInfo* zero = copy(u"Form 8283"_s, 0);
    EXPECT_EQ(Forms.GetIndexedPrintForm(u"Form 8283"_s, 0), zero);
    EXPECT_EQ(Forms.GetIndexedPrintForm(u"Form 8283"_s, 2), second) << "an exact record wins over a 0 seen first";
    EXPECT_EQ(Forms.GetIndexedPrintForm(u"Form 8283"_s, 7), zero) << "no such record: the copy with 0";
    EXPECT_EQ(Forms.GetIndexedPrintForm(u"Form 828"_s, 1), first) << "descriptions match by their beginning";
    EXPECT_EQ(Forms.GetIndexedPrintForm(u"8283"_s, 1), nullptr) << "only at the beginning";

    // Schedule C part III: its own page stands for the first copy.
    EXPECT_EQ(Forms.InputSchC3->OnGetLinkForm(Forms.InputSchC3), Forms.PrintSchC3);
}

TEST_F(Descriptors, LinkInputPagesAndPrintPagesBothWays)
{
    const std::pair<TQoformInfo*, TQoformInfo*> links[] = {
        {Forms.InputPart1, Forms.PrintPage1},  {Forms.PrintPage1, Forms.InputPart1},
        {Forms.InputPart8, Forms.PrintPage9},  {Forms.PrintPage8, Forms.InputPart7},
        {Forms.InputSchA5, Forms.PrintSchA6},  {Forms.PrintSchA7, Forms.InputSchA4},
        {Forms.InputZ3, Forms.PrintZ3},        {Forms.PrintT2, Forms.InputT1},
        {Forms.Print22202, Forms.Print22201},  {Forms.Print1041SchI3, Forms.Print1041SchI1},
        {Forms.Print4562Sum, Forms.InputTSchA}, {Forms.Print2439, Forms.InputT1},
    };
    for (const auto& [from, to] : links) {
        ASSERT_TRUE(from->OnGetLinkForm) << from->objectName().toStdString();
        EXPECT_EQ(from->OnGetLinkForm(from), to) << from->objectName().toStdString();
    }

    // Schedule D of the 990-T: the trust's form or the corporation's.
    T.ceGenTaxedAs->SetText(u"Trust"_s);
    EXPECT_EQ(Forms.InputSchD->OnGetLinkForm(Forms.InputSchD), Forms.Print1041D1);
    T.ceGenTaxedAs->SetText(u"Corp"_s);
    EXPECT_EQ(Forms.InputSchD->OnGetLinkForm(Forms.InputSchD), Forms.Print1120D);

    // Form 3468: its first page up to 2022, a copy per property after.
    Bed.Api().SetReturnYear(2022);
    EXPECT_EQ(Forms.Input3468->OnGetLinkForm(Forms.Input3468), Forms.Print34681);
    Bed.Api().SetReturnYear(2023);
    EXPECT_EQ(Forms.Input3468->OnGetLinkForm(Forms.Input3468), nullptr);
    // and to the copy of the form current in the federal list, which this
    // test makes when no earlier one left the forms made.
    const bool makeForms = Dm3468 == nullptr;
    if (makeForms)
        CreateFederalForms();
    const auto freeForms = qScopeGuard([makeForms] {
        if (makeForms)
            FreeFederalForms();
    });
    ASSERT_NE(Dm3468, nullptr);
    TDm3468& f3468 = *Dm3468;
    const auto clear = qScopeGuard([&f3468] { f3468.so3468->Clear(); });
    const auto copy = [this](const QString& description, int param) { return NDesc_Copy(&Forms, description, param); };
    TQoformInfo* first = copy(u"3468 p1"_s, 0);
    TQoformInfo* second = copy(u"3468 p1 (2)"_s, 1);
    f3468.so3468->AddRow();
    f3468.so3468->AddRow();
    f3468.so3468->SetCurrent(1);
    EXPECT_EQ(Forms.Input3468->OnGetLinkForm(Forms.Input3468), second);
    f3468.so3468->SetCurrent(0);
    EXPECT_EQ(Forms.Input3468->OnGetLinkForm(Forms.Input3468), first);

    // The client's Forms 3115 and 970: the page of the line current in its list.
    ASSERT_NE(Dm3115, nullptr);
    for (TCalcSchedule* list : {Dm3115->so3115List, Dm3115->so970List}) {
        const bool changes = list == Dm3115->so3115List;
        SCOPED_TRACE(changes ? "3115" : "970");
        const QString name = changes ? u"F3115 p1"_s : u"F970 p1"_s;
        TQoformInfo* input = changes ? Forms.Input3115List : Forms.Input970List;
        const auto empty = qScopeGuard([list] { list->Clear(); });
        TQoformInfo* page1 = copy(name, 0);
        TQoformInfo* page2 = copy(name + u" (2)"_s, 1);
        list->AddRow();
        list->AddRow();
        list->SetCurrent(1);
        EXPECT_EQ(input->OnGetLinkForm(input), page2);
        list->SetCurrent(0);
        EXPECT_EQ(input->OnGetLinkForm(input), page1);
    }
}

// The federal forms as the return meets them, made by the test when no
// earlier one left them made.
class TFederalForms {
public:
    TFederalForms() : FMade(Dm3115 == nullptr)
    {
        if (FMade)
            CreateFederalForms();
    }
    ~TFederalForms()
    {
        if (FMade)
            FreeFederalForms();
    }
    TFederalForms(const TFederalForms&) = delete;
    TFederalForms& operator=(const TFederalForms&) = delete;

private:
    bool FMade;
};

// A page of a form printed once per row of the client's list (or per
// extension) leads to the copy of the row the preparer is on.
TEST_F(Descriptors, LinkAListsPageToTheCopyOfItsCurrentRow)
{
    const TFederalForms federal;
    ASSERT_NE(Dm3115, nullptr);
    ASSERT_NE(Dm8868, nullptr);
    const auto copy = [this](const QString& description, int param) { return NDesc_Copy(&Forms, description, param); };
    struct TCase {
        TQoformInfo* Page;
        QString Form;
        TCalcSchedule* List;
    };
    const TCase cases[] = {
        {Forms.Input970List, u"F970 p1"_s, Dm3115->so970List},
        {Forms.Input3115List, u"F3115 p1"_s, Dm3115->so3115List},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Form.toStdString());
        const auto clear = qScopeGuard([&c] { c.List->Clear(); });
        TQoformInfo* first = copy(c.Form, 0);
        TQoformInfo* second = copy(c.Form + u" (2)"_s, 1);
        c.List->AddRow();
        c.List->AddRow();
        c.List->SetCurrent(1);
        EXPECT_EQ(c.Page->OnGetLinkForm(c.Page), second);
        c.List->SetCurrent(0);
        EXPECT_EQ(c.Page->OnGetLinkForm(c.Page), first);
    }

    // The extension of the 990 the return is, listed after the 990-T's.
    TCalcSchedule& extensions = *Dm8868->so8868;
    const auto clear = qScopeGuard([&extensions] { extensions.Clear(); });
    for (const QString& program : {u"T"_s, QString()})
        extensions.GetSchItem(extensions.AddRow(), u"ID")->SetText(TDm8868::GetProgAndExtID(program));
    ASSERT_EQ(Dm8868->cs8868->GetProg(), QString());
    copy(u"Form 8868"_s, 0);
    TQoformInfo* the990s = copy(u"Form 8868 (2)"_s, 1);
    EXPECT_EQ(Forms.Input8868->OnGetLinkForm(Forms.Input8868), the990s);
}

// Forms 1116, 3800, 4626 and 8995 decide themselves where their pages lead:
// the pages the return handed the federal forms, the form's printed copy,
// Form 8995-A when the income asks for it.
TEST_F(Descriptors, AskTheFederalFormsWhereTheirPagesLead)
{
    const TFederalForms federal;
    ASSERT_NE(DmFed, nullptr);
    ASSERT_NE(Dm8995, nullptr);
    Forms.SetFedFormInfos();
    const auto handedBack = qScopeGuard([] { DmFed->FormInfos = {}; });
    const auto link = [](TQoformInfo* page) -> TQoformInfo* {
        EXPECT_TRUE(page->OnGetLinkForm) << page->objectName().toStdString() << " has no link";
        return page->OnGetLinkForm ? page->OnGetLinkForm(page) : nullptr;
    };
    EXPECT_EQ(link(Forms.Print38001), Forms.Input3800);
    EXPECT_EQ(link(Forms.Print3800p5), Forms.Input3800);
    EXPECT_EQ(link(Forms.Print4626p3), Forms.Input4626);
    EXPECT_EQ(link(Forms.Print8995ASchC), Forms.Input8995);

    // Pages the federal forms hold for another return's view of them.
    auto* credits = new TQoformInfo(&Forms);
    auto* minimumTax = new TQoformInfo(&Forms);
    auto* qbi = new TQoformInfo(&Forms);
    DmFed->FormInfos.Input3800 = nullptr;
    DmFed->FormInfos.Detail3800Line = credits;
    DmFed->FormInfos.Input4626 = minimumTax;
    DmFed->FormInfos.Input8995 = qbi;
    EXPECT_EQ(link(Forms.Print38002), credits);
    EXPECT_EQ(link(Forms.Print4626p1), minimumTax);
    EXPECT_EQ(link(Forms.Print8995), qbi);

    // The 1116 list leads to the form as printed.
    EXPECT_EQ(link(Forms.Input1116List), nullptr) << "nothing printed yet";
    TQoformInfo* form1116 = NDesc_Copy(&Forms, u"Form 1116 p1"_s, 0);
    NDesc_Copy(&Forms, u"Form 1116 p2"_s, 0);
    EXPECT_EQ(link(Forms.Input1116List), form1116);

    // Form 8995, or 8995-A above the year's threshold.
    TQoformInfo* formA = NDesc_Copy(&Forms, u"8995-A p1-1"_s, 0);
    const auto income = qScopeGuard([] {
        Dm8995->ce8995TaxableIncome->SetText(QString());
        Dm8995->ce8995QBI->SetText(QString());
    });
    Dm8995->ce8995QBI->SetText(u"40000"_s);  // a deduction to figure
    const int year = DmFed->ReturnYear;
    const auto restoreYear = qScopeGuard([year] { DmFed->ReturnYear = year; });
    DmFed->ReturnYear = 2024;
    for (const auto& [taxable, expected] : {std::pair{u"191950"_s, Forms.Print8995}, {u"191951"_s, formA}}) {
        Dm8995->ce8995TaxableIncome->SetText(taxable);
        EXPECT_EQ(link(Forms.Input8995), expected) << taxable.toStdString();
    }
    DmFed->ReturnYear = 2022;
    Dm8995->ce8995TaxableIncome->SetText(u"170051"_s);
    EXPECT_EQ(link(Forms.Input8995), formA) << "2022's threshold";
}

TEST_F(Descriptors, AnswerWhetherASchedulePageIsInUse)
{
    const auto exempt = [this](const QString& status) { N.ceGenExemptStatus->SetText(status); };

    // Part III of Schedule C: (c)(4), (5) and (6) organizations only.
    N.cersSec6033->SetText(u"Y"_s);
    exempt(u"501(c)(3)"_s);
    EXPECT_FALSE(Forms.InputSchC3->InUse());
    exempt(u"501(c)(4)"_s);
    EXPECT_TRUE(Forms.InputSchC3->InUse());
    N.ceFile990EZ->SetText(u"Y"_s);
    EXPECT_FALSE(Forms.InputSchC3->InUse()) << "a 990-EZ filer answers on its own page";
    N.cePgZ3UBI1000NeedSchC->SetText(u"Y"_s);
    EXPECT_TRUE(Forms.InputSchC3->InUse());

    // Schedule G part II of a 990-EZ filer: more than $15,000 of special
    // events and gaming, not $15,000 itself.
    N.cePg1GrossSpecCont->SetText(u"5000"_s);
    N.cePg1GrossSpec->SetText(u"6000"_s);
    N.ceGEVTotalGaming->SetText(u"4000"_s);
    EXPECT_FALSE(Forms.InputSchG2->InUse());
    N.ceGEVTotalGaming->SetText(u"4001"_s);
    EXPECT_TRUE(Forms.InputSchG2->InUse());

    // A 990-EZ filer never has the Schedule D, G part I or M pages.
    for (TCalcElement* answer : {N.cersDonorAdvised, N.cersArtCollection, N.cerscbLandBE, N.cersGAAP,
                                 N.cersFundraisingFE, N.cersNonCash})
        answer->SetText(u"Y"_s);
    for (TQoformInfo* page : {Forms.InputSchD1, Forms.InputSchD3, Forms.InputSchD6, Forms.InputSchD11,
                              Forms.InputSchG1, Forms.InputSchM})
        EXPECT_FALSE(page->InUse()) << page->objectName().toStdString();
    N.ceFile990EZ->SetText(u"N"_s);
    for (TQoformInfo* page : {Forms.InputSchD1, Forms.InputSchD3, Forms.InputSchD6, Forms.InputSchD11,
                              Forms.InputSchG1, Forms.InputSchM})
        EXPECT_TRUE(page->InUse()) << page->objectName().toStdString();

    // Schedule A: public charities and charitable trusts.
    exempt(u"501(c)(4)"_s);
    EXPECT_FALSE(Forms.InputSchA1->InUse());
    exempt(u"4947(a)(1)"_s);
    EXPECT_TRUE(Forms.InputSchA1->InUse());
    exempt(u"501(e)"_s);
    EXPECT_TRUE(Forms.InputSchA1->InUse());

    // The 990-T's Schedule A page: once an activity is entered.
    EXPECT_FALSE(Forms.InputTSchA->InUse());
    T.so990TSchA->AddRow();
    EXPECT_TRUE(Forms.InputTSchA->InUse());

    // Form 990-W: an installment the preparer overrode.
    EXPECT_FALSE(Forms.Input990W->InUse());
    T.ceWInstCOvr->SetText(u"0"_s);
    EXPECT_TRUE(Forms.Input990W->InUse());
}

TEST_F(Descriptors, RestoreADetailPageAtAnExistingRowAndNeverAddRows)
{
    TCalcSchedule* sales = N.soAssetSales;
    for (int row = 0; row < 4; ++row)
        sales->AddRow();
    N.df990->SetModified(false);
    struct TCase {
        const char16_t* Saved;
        int Row;
    };
    const TCase cases[] = {
        {u"3", 3},
        {u"0", 0},
        // what the host hands back: the page's class, then the text
        {u"TfmAssetSales\r2", 2},
        // a row this client does not have: the page's start
        {u"4", 0},
        {u"TfmAssetSales\r250", 0},
        // a text that names no row opens the first, it does not fail
        {u"", 0},
        {u"three", 0},
        {u"-4", 0},
        {u"TfmAssetSales", 0},
    };
    for (const TCase& c : cases) {
        const QString saved = QString::fromUtf16(c.Saved);
        sales->SetCurrent(1);
        ASSERT_NO_THROW(Forms.DetailAssetSales->SetPageSetupString(saved)) << saved.toStdString();
        EXPECT_EQ(sales->Current(), c.Row) << saved.toStdString();
        EXPECT_EQ(sales->RowCount(), 4) << "navigating added rows: " << saved.toStdString();
        EXPECT_EQ(Forms.DetailAssetSales->GetPageSetupString(), QString::number(c.Row));
    }
    EXPECT_FALSE(N.df990->Modified()) << "restoring a page changed the client's data";

    // An empty table stays empty.
    ASSERT_EQ(N.soGrantAlloc->RowCount(), 0);
    Forms.DetailGrantAlloc->SetPageSetupString(u"TfmGrantAlloc\r5"_s);
    EXPECT_EQ(N.soGrantAlloc->RowCount(), 0);
    EXPECT_EQ(N.soGrantAlloc->Current(), 0);
    EXPECT_FALSE(N.df990->Modified());
}

TEST_F(Descriptors, TheTaxWorksheetPrintsOnlyItsYear)
{
    Common.cePrint(1)->SetText(u"old"_s);
    Common.cePrint(2)->SetText(u"kept"_s);
    Bed.Api().SetReturnYear(2023);
    Forms.Print1041DTaxws->DoOnPrint();
    EXPECT_EQ(Common.cePrint(1)->Text(), u"2023"_s);
    EXPECT_EQ(Common.cePrint(2)->Text(), u"kept"_s);
}

}  // namespace

// The 990-T activity's detail page: Back returns to the activity it was
// opened on, its print link is that activity's first Schedule A page; the
// Schedule D page's help follows how the 990-T is taxed.
TEST_F(Descriptors, The990TActivityDetailPageFollowsTheCurrentActivity)
{
    for (int row = 0; row < 3; ++row)
        T.so990TSchA->AddRow();
    // Print pages made while printing: two pages for each activity.
    for (int activity = 0; activity < 3; ++activity)
        for (int page = 1; page <= 2; ++page) {
            auto* info = new TQoformInfo(&Forms);
            info->Kind = pkForm;
            info->Description = u"990T Sch A p%1 (Shop %2)"_s.arg(page).arg(activity);
            info->PrintIndex = activity;
        }
    T.so990TSchA->SetCurrent(2);
    TQoformInfo* link = Forms.DetailSchASupport->OnGetLinkForm(Forms.DetailSchASupport);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Description, u"990T Sch A p1 (Shop 2)"_s);

    IBackEntry back = Forms.DetailSchASupport->GetBackButtonEntry();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Page, Forms.DetailSchASupport);
    EXPECT_EQ(back->Row, 2);
    EXPECT_EQ(back->Table, T.so990TSchA);

    EXPECT_EQ(Forms.Detail3800Line->OnGetLinkForm(Forms.Detail3800Line), Forms.Print38001);
    EXPECT_EQ(Forms.Detail3800Line->Tag, 128);

    Forms.UpdateSchDHelpContext();
    EXPECT_EQ(Forms.InputSchD->HelpContext, 54) << "before the 990-T says how it is taxed";
    T.ceGenTType->SetText(u"501(c) corporation"_s);
    T.Calc990T();
    EXPECT_EQ(Forms.InputSchD->HelpContext, 54) << "the computation does not touch pages";
    Forms.UpdateSchDHelpContext();
    EXPECT_EQ(Forms.InputSchD->HelpContext, 65);
    T.ceGenTType->SetText(u"501(c) trust"_s);
    T.Calc990T();
    T.UpdateSchDHelpContext();
    EXPECT_EQ(Forms.InputSchD->HelpContext, 54);
}

// The federal forms the 990-T reads open a page of their lines, not a page
// saying the form is not available; Schedule D is the one of how the 990-T
// is taxed.
TEST_F(Descriptors, The990TsFederalFormsOpenThePageOfTheirLines)
{
    RegisterFedFormPages();
    const auto unregister = qScopeGuard([] { UnRegisterFedFormPages(); });
    for (TQoformInfo* page : {Forms.Input1041SchI, Forms.Input1116List, Forms.Input2220,
                              Forms.Input3468, Forms.Input3800, Forms.Input4136, Forms.Input4255, Forms.Input4626,
                              Forms.Input4797, Forms.Input4952, Forms.Input6252, Forms.Input6765, Forms.Input8801,
                              Forms.Input8824, Forms.Input8844, Forms.Input8845, Forms.Input8941, Forms.Input8995}) {
        const QString className = page->GetFormClass();
        // A return may name the page by the form's other class name.
        const auto& fedPages = FedFormPages();
        const bool ofLines = className.startsWith(u"TFmFed") ||
                             std::any_of(fedPages.begin(), fedPages.end(), [&className](const TFedFormPage& p) {
                                 return p.Alias.compare(className, Qt::CaseInsensitive) == 0;
                             });
        EXPECT_TRUE(ofLines) << page->objectName().toStdString() << ": " << className.toStdString();
        EXPECT_TRUE(FindClass(className)) << className.toStdString();
    }
    // Form 1118 has pages of its own, which come with the foreign-reporting library.
    OvarisInitialize();
    EXPECT_EQ(Forms.Input1118List->GetFormClass(), u"TFm1118List"_s);
    EXPECT_TRUE(FindClass(Forms.Input1118List->GetFormClass()));
    OvarisFinalize();
    T.ceGenTaxedAs->SetText(u"Corp"_s);
    EXPECT_EQ(Forms.InputSchD->GetFormClass(), u"TFmFedSchD1120"_s);
    T.ceGenTaxedAs->SetText(u"Trust"_s);
    EXPECT_EQ(Forms.InputSchD->GetFormClass(), u"TFmFedSchD1041"_s);
    EXPECT_FALSE(Forms.Input2220->InUse()) << "no entry of Form 2220 holds a figure";
}
