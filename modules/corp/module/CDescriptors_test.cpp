#include "modules/corp/module/CDescriptors.h"
#include "modules/foreign/common/Ovaris.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm3468.h"
#include "host/fedforms/Dm6252.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/Dm8697.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"

#include <QStringList>

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The descriptors over a return of their own, with the federal forms'
// modules and the 1120-H module beside it, as the library loads them.
class CorpDescriptors : public ::testing::Test {
protected:
    CorpDescriptors()
    {
        Bed.Api();
        // The federal forms' pages, as the host registers them with their library.
        if (!FindClass(u"TFmFed2220"_s)) {
            RegisterFedFormPages();
            FedPagesRegistered = true;
        }
        CreateFederalForms();
        C = std::make_unique<TDmCClc>();
        H = std::make_unique<TDm1120H>();
        Forms = std::make_unique<TCDescriptors>(nullptr);
    }
    ~CorpDescriptors() override
    {
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
        Forms.reset();
        H.reset();
        C.reset();
        FreeFederalForms();
        if (FedPagesRegistered)
            UnRegisterFedFormPages();
    }

    TQoformInfo* Page(QStringView name)
    {
        TQoformInfo* page = Forms->ByName(name);
        EXPECT_NE(page, nullptr) << name.toString().toStdString();
        return page;
    }
    TQoformInfo* LinkOf(TQoformInfo* page) { return page->OnGetLinkForm ? page->OnGetLinkForm(page) : nullptr; }

    TAppTestBed Bed;
    bool FedPagesRegistered = false;
    std::unique_ptr<TDmCClc> C;
    std::unique_ptr<TDm1120H> H;
    std::unique_ptr<TCDescriptors> Forms;
};

// A print page made for this print, as the federal forms make theirs.
TQoformInfo* CorpDesc_Made(QObject* owner, const QString& description, int index)
{
    auto* page = new TQoformInfo(owner);
    page->Kind = pkForm;
    page->Description = description;
    page->PageParam = index;
    return page;
}

}  // namespace

TEST_F(CorpDescriptors, AreTheModulesInputDetailAndPrintPagesInTheOrderOfTheForm)
{
    std::map<TPageKind, int> kinds;
    for (TQoformInfo* page : Forms->All())
        ++kinds[page->Kind];
    EXPECT_EQ(kinds[pkInput] + kinds[pkSchedule], 54);
    EXPECT_EQ(kinds[pkSchedule], 4);
    EXPECT_EQ(kinds[pkForm], 64);

    // Input pages follow their order; two share 29, the first declared first.
    QStringList inputs;
    int last = 0;
    for (TQoformInfo* page : Forms->All())
        if (page->Kind == pkInput || page->Order > 0) {
            EXPECT_GE(page->Order, last) << page->objectName().toStdString();
            last = page->Order;
            inputs << page->objectName();
        }
    EXPECT_EQ(inputs.first(), u"InputGen"_s);
    EXPECT_EQ(inputs.last(), u"InputCompare"_s);
    EXPECT_EQ(inputs.indexOf(u"Input6252"_s), inputs.indexOf(u"Detail8916A"_s) + 1);
    EXPECT_EQ(Forms->Detail8916A->Order, 29);
    EXPECT_EQ(Forms->Input6252->Order, 29);

    EXPECT_EQ(Forms->ByName(u"InputSchJ"), Forms->InputSchJ);
    EXPECT_EQ(Forms->InputM3Part2->Hint, Forms->InputM3Part1->Hint);
    EXPECT_EQ(Forms->PrintPg1->Description, u"1120 - Page 1"_s);
    EXPECT_EQ(Forms->Print89902->Description, u"Form 8990 p2"_s);
    EXPECT_EQ(Forms->Detail3800Line->Kind, pkSchedule);
    EXPECT_EQ(Forms->Detail3800Line->Tag, 128);
    EXPECT_EQ(Forms->Detail8609A->Tag, 1);
    for (TQoformInfo* page : Forms->All())
        EXPECT_EQ(page->HelpContext, 0);
    // Only three print pages answer whether they are in use.
    QStringList printInUse;
    for (TQoformInfo* page : Forms->All())
        if (page->Kind == pkForm && page->OnGetInUse)
            printInUse << page->objectName();
    EXPECT_EQ(printInUse, (QStringList{u"Print7004"_s, u"Print1120H"_s, u"Print982"_s}));
}

TEST_F(CorpDescriptors, NameTheirPageClassByReturnYear)
{
    struct CorpDesc_Case {
        const char16_t* Page;
        int Year;
        const char16_t* Class;
    };
    const CorpDesc_Case cases[] = {
        {u"InputPg1", 2020, u"TFm11201_20"},      {u"InputPg1", 2021, u"TFm11201_21"},
        {u"InputPg1", 2022, u"TFm11201_21"},      {u"InputPg1", 2023, u"TFm11201_23"},
        {u"InputPg1", 2024, u"TFm11201_23"},      {u"InputPg1", 2031, u"TFm11201_23"},
        {u"InputSchJ", 2020, u"TFm1120SchJ_20"},  {u"InputSchJ", 2021, u"TFm1120SchJ_21"},
        {u"InputSchJ", 2022, u"TFm1120SchJ_21"},  {u"InputSchJ", 2023, u"TFm1120SchJ_23"},
        {u"InputSchJ", 2024, u"TFm1120SchJ_23"},  {u"InputSchK", 2022, u"TFm1120SchK_20"},
        {u"InputSchK", 2023, u"TFm1120SchK_23"},  {u"InputSchK", 2024, u"TFm1120SchK_24"},
        {u"Input1120H", 2022, u"TFm1120H"},
        {u"Input1120H", 2023, u"TFm1120H_23"},    {u"PrintPg3", 2022, u"TFmCz11203_20"},
        {u"PrintPg3", 2023, u"TFmCz11203_23"},    {u"PrintPg3", 2024, u"TFmCz11203_24"},    {u"PrintPg5", 2022, u"TFmCz11205_19"},
        {u"PrintPg5", 2023, u"TFmCz11205_23"},    {u"Print1120H", 2022, u"TFmCz1120H_03"},
        {u"Print1120H", 2023, u"TFmCz1120H_23"},  {u"Print1120w", 2021, u"TFmCz1120W_18"},
        {u"Print1120w", 2022, u"TFmCz1120W_22"},  {u"Print1120w", 2024, u"TFmCz1120W_22"},
        // one class for every year
        {u"InputGen", 2020, u"Tfm1120Gen_13"},    {u"InputPg2", 2024, u"TFm11202_18"},
        {u"Input1120X", 2024, u"Tfm1120X"},       {u"Print1120X2", 2024, u"TfmCz1120X2"},
        {u"PrintPg1", 2020, u"TFmCz11201_18"},
    };
    for (const CorpDesc_Case& c : cases) {
        C->SetReturnYear(c.Year);
        EXPECT_EQ(Page(c.Page)->GetFormClass().compare(QString::fromUtf16(c.Class), Qt::CaseInsensitive), 0)
            << QString::fromUtf16(c.Page).toStdString() << " in " << c.Year << ": "
            << Page(c.Page)->GetFormClass().toStdString();
    }

    // Form 8879-C: the module's page in 2021, the federal forms' after.
    for (const auto& [year, pageClass] : {std::pair{2021, u"TFmCz8879C"_s}, std::pair{2022, u"TFmz8879C"_s}}) {
        C->SetReturnYear(year);
        TfiList::GetInstance().SetupPrinting(false);
        Forms->PrintPrepare8879();
        TQoformInfo* made = Forms->GetIndexedPrintForm(u"Form 8879-C"_s, 0);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->PageForm, pageClass) << year;
        TfiList::GetInstance().MoveToPrintList();
        TfiList::GetInstance().PrintList().FreeOwned();
    }
}

TEST_F(CorpDescriptors, FederalFormsOpenOnTheirPagesOfLines)
{
    // Each federal form the 1120 attaches whose module keeps its figures
    // opens on its page; the others have none to offer.
    for (TQoformInfo* page : {Forms->InputSchD, Forms->Input1125A, Forms->Input1125E, Forms->Input2220,
                              Forms->Input3468, Forms->Input3800, Forms->Input4136, Forms->Input4255,
                              Forms->Input4626, Forms->Input4797, Forms->Input5884, Forms->Input5884A,
                              Forms->Input6252, Forms->Input6765, Forms->Input7004, Forms->Input7205,
                              Forms->Input8586, Forms->Input8697, Forms->Input8824, Forms->Input8826,
                              Forms->Input8844, Forms->Input8845, Forms->Input8846, Forms->Input8866,
                              Forms->Input8881, Forms->Input8882, Forms->Input8941, Forms->Input3115List, Forms->Input970List, Forms->Detail8916A,
                              Forms->Input46842List, Forms->Input982, Forms->Input8936, Forms->Input8994,
                              Forms->InputContrib, Forms->Detail8609A, Forms->Detail4626SchA})
        EXPECT_NE(FindClass(page->GetFormClass()), nullptr)
            << page->objectName().toStdString() << " " << page->GetFormClass().toStdString();
    // Form 1118 has pages of its own, which come with the foreign-reporting library.
    OvarisInitialize();
    EXPECT_EQ(Forms->Input1118List->GetFormClass(), u"TFm1118List"_s);
    EXPECT_NE(FindClass(Forms->Input1118List->GetFormClass()), nullptr);
    OvarisFinalize();
    std::vector<TQoformInfo*> offered = Forms->InputScreens();
    for (TQoformInfo* page : {Forms->Input5884A, Forms->Input8881, Forms->Input7004, Forms->Input46842List,
                              Forms->Input982, Forms->Input8936, Forms->Input8994, Forms->InputContrib})
        EXPECT_NE(std::find(offered.begin(), offered.end(), page), offered.end()) << page->objectName().toStdString();
    // A page the return names by the form's other class keeps that name.
    EXPECT_EQ(Forms->Input8994->GetFormClass(), u"TFm8994"_s);
    EXPECT_EQ(Forms->Detail8609A->GetFormClass(), u"TFm8609A"_s);
}

TEST_F(CorpDescriptors, SchedulesM3FollowTheFilerAndItsChoiceOfScheduleM1)
{
    struct CorpDesc_M3Case {
        const char* Name;
        const char16_t *Assets, *Voluntary, *UseM1;
        bool Part1, Part23;
    };
    const CorpDesc_M3Case cases[] = {
        {"below $10 million", u"9999999", u"", u"", false, false},
        {"voluntary filer", u"9999999", u"Y", u"", true, true},
        {"voluntary, reporting on M-1", u"9999999", u"Y", u"Y", true, false},
        {"$10 million", u"10000000", u"", u"", true, true},
        {"$10 million, reporting on M-1", u"10000000", u"", u"Y", true, false},
        {"$50 million cannot report on M-1", u"50000000", u"", u"Y", true, true},
    };
    for (const CorpDesc_M3Case& c : cases) {
        C->cePg4TotAssetsD->SetText(QString::fromUtf16(c.Assets));
        C->ceGenVoluntaryM3->SetText(QString::fromUtf16(c.Voluntary));
        C->ceM31UseSchM1->SetText(QString::fromUtf16(c.UseM1));
        EXPECT_EQ(Forms->InputM3Part1->InUse(), c.Part1) << c.Name;
        EXPECT_EQ(Forms->InputM3Part2->InUse(), c.Part23) << c.Name;
        EXPECT_EQ(Forms->InputM3Part3->InUse(), c.Part23) << c.Name;
        EXPECT_FALSE(Forms->Detail8916A->InUse()) << c.Name << ": Form 8916-A has no entries";
    }
}

// The 1120-W page holds the preparer's overrides of the estimate: it is in
// use as soon as one of its ten entries holds something (the AMT is none of them).
TEST_F(CorpDescriptors, Form1120WIsInUseOnceOneOfItsTenEntriesHoldsSomething)
{
    EXPECT_FALSE(Forms->Input1120W->InUse()) << "nothing entered";
    C->ceWAltMin->SetText(u"500"_s);
    EXPECT_FALSE(Forms->Input1120W->InUse()) << "the AMT is not one of the ten";
    for (TCalcElement* entry : {C->ceWTaxIncOvr, C->ceWEstTaxCred, C->ceWRecapTax, C->ceWFuelTaxCred,
                                C->ceWPriorYrTaxOvr, C->ceWYrlyPayOvr, C->ceWOvr1, C->ceWOvr2, C->ceWOvr3,
                                C->ceWOvr4}) {
        entry->SetText(u"1"_s);
        EXPECT_TRUE(Forms->Input1120W->InUse()) << entry->Name().toStdString();
        entry->SetText(QString());
        EXPECT_FALSE(Forms->Input1120W->InUse()) << entry->Name().toStdString();
    }
}

TEST_F(CorpDescriptors, Form1120XIsInUseOnceAnAmountAsReportedIsGiven)
{
    EXPECT_FALSE(Forms->Input1120X->InUse());
    for (TCalcElement* reported : {C->ceXTotIncRep, C->ceXTotDedRep, C->ceXTaxRep, C->ceXPriorYrRep, C->ceXEstTaxRep,
                                   C->ceXRefundRep, C->ceX7004Rep, C->ceXInvCoRep, C->ceXFuelCredRep, C->ceXTaxPaid,
                                   C->ceXoverpay}) {
        reported->SetText(u"0"_s);
        EXPECT_TRUE(Forms->Input1120X->InUse()) << reported->Name().toStdString();
        reported->SetText(QString());
    }
    EXPECT_FALSE(Forms->Input1120X->InUse());
}

TEST_F(CorpDescriptors, Form1120HIsInUseAtSixtyAndNinetyPercent)
{
    struct CorpDesc_HCase {
        const char16_t *Exempt, *OpExp;
        bool InUse;
    };
    const CorpDesc_HCase cases[] = {
        {u"60", u"90", true}, {u"59", u"90", false}, {u"60", u"89", false}, {u"100", u"100", true}, {u"", u"", false},
    };
    for (const CorpDesc_HCase& c : cases) {
        H->ceHOAPERExempt->SetText(QString::fromUtf16(c.Exempt));
        H->ceHOAPERGross->SetText(u"100"_s);
        H->ceHOAPEROpExp->SetText(QString::fromUtf16(c.OpExp));
        H->ceHOAPERTotExp->SetText(u"100"_s);
        const std::string label =
            QString::fromUtf16(c.Exempt).toStdString() + "/" + QString::fromUtf16(c.OpExp).toStdString();
        EXPECT_EQ(Forms->Print1120H->InUse(), c.InUse) << label;
        EXPECT_EQ(Forms->Input1120H->InUse(), c.InUse) << label;
    }
}

TEST_F(CorpDescriptors, ScheduleGAndForm4626AnswerFromScheduleK)
{
    EXPECT_FALSE(TCDescriptors::Input1120SchGGetInUse());
    C->cePg3KIndOwnsMe->SetText(u"Y"_s);
    EXPECT_TRUE(TCDescriptors::Input1120SchGGetInUse());
    C->cePg3KIndOwnsMe->SetText(u"N"_s);
    C->cePg3KCorpOwnsMe->SetText(u"Y"_s);
    EXPECT_TRUE(TCDescriptors::Input1120SchGGetInUse());

    struct CorpDesc_4626Case {
        const char16_t *SafeHarbor, *PriorYear, *CurrentYear;
        bool Required;
    };
    const CorpDesc_4626Case cases[] = {
        {u"N", u"", u"", true},    {u"N", u"N", u"N", true},  {u"Y", u"Y", u"Y", true}, {u"Y", u"Y", u"N", false},
        {u"", u"Y", u"Y", true},   {u"", u"Y", u"", false},   {u"", u"", u"", false},   {u"n", u"", u"", false},
    };
    for (const CorpDesc_4626Case& c : cases) {
        C->ceK4626SafeHarbor->SetText(QString::fromUtf16(c.SafeHarbor));
        C->ceKPYSec59k1->SetText(QString::fromUtf16(c.PriorYear));
        C->ceKCY4626Required->SetText(QString::fromUtf16(c.CurrentYear));
        EXPECT_EQ(TCDescriptors::Is4626Required(), c.Required)
            << "[" << QString::fromUtf16(c.SafeHarbor).toStdString() << "] "
            << QString::fromUtf16(c.PriorYear).toStdString() << "/" << QString::fromUtf16(c.CurrentYear).toStdString();
    }
}

TEST_F(CorpDescriptors, FindAPrintPageByDescriptionAndIndex)
{
    EXPECT_EQ(Forms->GetIndexedPrintForm(u"Form 6252"_s, 0), nullptr) << "nothing printed yet";
    QObject printed;
    TQoformInfo* firstZero = CorpDesc_Made(&printed, u"Form 6252"_s, 0);
    TQoformInfo* two = CorpDesc_Made(&printed, u"Form 6252 (2)"_s, 2);
    TQoformInfo* lastZero = CorpDesc_Made(&printed, u"Form 6252 (b)"_s, 0);
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    for (TQoformInfo* page : {firstZero, two, lastZero})
        list.Add(page);
    list.MoveToPrintList();

    EXPECT_EQ(Forms->GetIndexedPrintForm(u"Form 6252"_s, 2), two) << "the exact index wins wherever it stands";
    EXPECT_EQ(Forms->GetIndexedPrintForm(u"Form 6252"_s, 5), lastZero) << "else the last of index 0";
    EXPECT_EQ(Forms->GetIndexedPrintForm(u"Form 6252"_s, 0), firstZero) << "index 0: the first of index 0";
    EXPECT_EQ(Forms->GetIndexedPrintForm(u"6252"_s, 2), nullptr) << "the prefix stands at the beginning";
    EXPECT_EQ(Forms->GetIndexedPrintForm(u"Form 6252"_s, 2, pkSchedule), nullptr) << "of the kind asked";
    EXPECT_EQ(LinkOf(Forms->Input6252), firstZero);
    // The installment sales' page leads to the form of its current sale.
    ASSERT_NE(Dm6252, nullptr);
    while (Dm6252->so6252->RowCount() < 3)
        Dm6252->so6252->AddRow();
    Dm6252->so6252->SetCurrent(2);
    EXPECT_EQ(LinkOf(Forms->Input6252), two);
    Dm6252->so6252->SetCurrent(0);
    EXPECT_EQ(LinkOf(Forms->Input6252), firstZero);
    // A declared page comes before the pages made while printing.
    EXPECT_EQ(Forms->GetIndexedPrintForm(u"Form 3468 p"_s, 0), Forms->Print34681);
}

// Form 3468's page leads to its first page before 2023 and from 2023 to
// the copy of the form current in the federal list.
TEST_F(CorpDescriptors, Form3468LeadsToTheCopyOfItsCurrentForm)
{
    ASSERT_NE(Dm3468, nullptr);
    QObject printed;
    TQoformInfo* first = CorpDesc_Made(&printed, u"3468 p1"_s, 0);
    TQoformInfo* second = CorpDesc_Made(&printed, u"3468 p1 (2)"_s, 1);
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    for (TQoformInfo* page : {first, second})
        list.Add(page);
    list.MoveToPrintList();
    while (Dm3468->so3468->RowCount() < 2)
        Dm3468->so3468->AddRow();
    Dm3468->so3468->SetCurrent(1);
    C->SetReturnYear(2022);
    EXPECT_EQ(LinkOf(Forms->Input3468), Forms->Print34681);
    C->SetReturnYear(2023);
    EXPECT_EQ(LinkOf(Forms->Input3468), second);
    Dm3468->so3468->SetCurrent(0);
    EXPECT_EQ(LinkOf(Forms->Input3468), first);
}

// Form 8697's page leads to the page of the part in use: Part II once it
// alone holds a year, else Part I.
TEST_F(CorpDescriptors, Form8697LeadsToThePartInUse)
{
    ASSERT_TRUE(Dm8697);
    QObject printed;
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    TQoformInfo* part1 = CorpDesc_Made(&printed, u"Form 8697 p1"_s, 0);
    TQoformInfo* part2 = CorpDesc_Made(&printed, u"Form 8697 p2"_s, 0);
    list.Add(part1);
    list.Add(part2);
    list.MoveToPrintList();
    const auto clear = [] {
        Dm8697->so8697Years->Clear(true);
        Dm8697->so8697Simplified->Clear(true);
    };
    const auto restore = qScopeGuard(clear);
    const struct {
        const char* Case;
        bool PartI, PartII;
        TQoformInfo* To;
    } cases[] = {
        {"nothing entered", false, false, part1},
        {"Part II alone", false, true, part2},
        {"both parts", true, true, part1},
        {"Part I alone", true, false, part1},
    };
    for (const auto& c : cases) {
        clear();
        if (c.PartI) {
            Dm8697->so8697Years->EnsureRow(0);
            Dm8697->so8697Years->GetSchItem(0, u"TaxShown")->SetText(u"21000"_s);
        }
        if (c.PartII) {
            Dm8697->so8697Simplified->EnsureRow(0);
            Dm8697->so8697Simplified->GetSchItem(0, u"RegularAdj")->SetText(u"15000"_s);
        }
        EXPECT_EQ(LinkOf(Forms->Input8697), c.To) << c.Case;
    }
}

TEST_F(CorpDescriptors, LinkInputPagesAndPrintPagesBothWays)
{
    const std::pair<TQoformInfo*, TQoformInfo*> links[] = {
        {Forms->InputGen, Forms->PrintPg1},         {Forms->InputSchJ, Forms->PrintPg3},
        {Forms->InputSchK, Forms->PrintPg4},        {Forms->InputBalSheet, Forms->PrintPg5},
        {Forms->PrintPg4, Forms->InputSchJ},        {Forms->PrintSchG, Forms->InputSchJ},
        {Forms->Print8827, Forms->InputSchJ},       {Forms->PrintPg5, Forms->InputBalSheet},
        {Forms->PrintSchB, Forms->InputM3Part1},    {Forms->Input4626, Forms->Print4626p3},
        {Forms->Print22202, Forms->Input2220},      {Forms->Print1120ph2, Forms->Input1120ph},
        {Forms->Detail3800Line, Forms->Print38001}, {Forms->Print8916A2, Forms->Detail8916A},
        {Forms->Input1120W, Forms->Print1120w},     {Forms->Print1120X2, Forms->Input1120X},
        {Forms->Print2439, Forms->InputSchJ},
    };
    for (const auto& [from, to] : links)
        EXPECT_EQ(LinkOf(from), to) << from->objectName().toStdString();
    EXPECT_FALSE(Forms->PrintPg6->OnGetLinkForm);

    // Form 3468: its first page up to 2022; from 2023 the copy of the
    // current property, else the last copy of index 0.
    C->SetReturnYear(2022);
    EXPECT_EQ(LinkOf(Forms->Input3468), Forms->Print34681);
    C->SetReturnYear(2023);
    EXPECT_EQ(LinkOf(Forms->Input3468), nullptr) << "no copy printed";
    QObject printed;
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    TQoformInfo* copy = CorpDesc_Made(&printed, u"3468 (1)"_s, 0);
    list.Add(copy);
    list.MoveToPrintList();
    EXPECT_EQ(LinkOf(Forms->Input3468), copy);

    // Form 1125-E: its copy of index 1.
    list.SetupPrinting(false);
    TQoformInfo* officers = CorpDesc_Made(&printed, u"Form 1125-E"_s, 1);
    list.Add(officers);
    list.MoveToPrintList();
    EXPECT_EQ(LinkOf(Forms->Input1125E), officers);
}

TEST_F(CorpDescriptors, CompareYearsLinksToTheFourYearPagesElseTheTwoYearPages)
{
    EXPECT_EQ(LinkOf(Forms->InputCompare), nullptr);
    TfiList& list = TfiList::GetInstance();
    QObject printed;
    // A comparison printer lists its own pages, as the statement framework does.
    const auto lister = [&printed, &list](const QString& prefix, int pages) {
        return [&printed, &list, prefix, pages] {
            for (int n = 1; n <= pages; ++n)
                list.AddTemp(CorpDesc_Made(&printed, prefix + QString::number(n), 0));
            list.AddTempToList();
            return pages;
        };
    };

    list.SetupPrinting(false);
    Forms->List2YearComparisonPages = lister(u"2 Year Comparison p."_s, 2);
    Forms->PrintPrepare2YearComparison();
    list.MoveToPrintList();
    TQoformInfo* two = LinkOf(Forms->InputCompare);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Description, u"2 Year Comparison p.1"_s);

    list.SetupPrinting(false);
    Forms->List4YearComparisonPages = lister(u"4 Year Comparison p."_s, 3);
    Forms->PrintPrepare4YearComparison();
    Forms->PrintPrepare2YearComparison();
    list.MoveToPrintList();
    EXPECT_EQ(LinkOf(Forms->InputCompare)->Description, u"4 Year Comparison p.1"_s);
}

TEST_F(CorpDescriptors, AFailingStatementPrinterSaysWhyAndTheBlank1120XPage2IsForAllFormsWithoutExplanations)
{
    TfiList& list = TfiList::GetInstance();
    // No printer yet: no pages. One that fails says why, for the print
    // list to name the statement it leaves out, and lists nothing.
    list.SetupPrinting(false);
    Forms->PrintPrepareSupplementalSchedules();
    Forms->ListM1M2SupplementalPages = []() -> int { throw std::runtime_error("printer failed"); };
    try {
        Forms->PrintPrepareM1M2SupplementalSchedules();
        ADD_FAILURE() << "a failing statement printer must not pass for one with nothing to print";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"printer failed"_s);
    }
    Forms->PrintPrepare1120xPg2();
    list.MoveToPrintList();
    EXPECT_EQ(list.PrintList().GetPrintListCount(), 0);

    // Printing every form: a 1120-X without explanations gets its blank page 2 ...
    list.SetupPrinting(true);
    Forms->PrintPrepare1120xPg2();
    list.MoveToPrintList();
    EXPECT_EQ(list.PrintList().Descriptions(), QStringList{u"Blank 1120X pg 2"_s});

    // ... and one with explanations does not.
    list.SetupPrinting(true);
    Forms->ListAmendedExplanationPages = [] { return 2; };
    Forms->PrintPrepare1120xPg2();
    list.MoveToPrintList();
    EXPECT_EQ(list.PrintList().GetPrintListCount(), 0);
}

// A form whose record the corporation keeps is in use once the record holds
// an entry; Form 3468 so until 2023, by its form's entries after.
TEST_F(CorpDescriptors, FormsKeptInTheCorporationsFileAreInUseOnceTheirRecordHoldsAnEntry)
{
    C->SetReturnYear(2022);
    struct CorpDesc_RecordCase {
        TQoformInfo* Page;
        TCalcElement* Entry;
    };
    const CorpDesc_RecordCase cases[] = {
        {Forms->Input5884, DmFed->ce5884CreditEntered},
        {Forms->Input8846, DmFed->ce8846CreditEntered},
        {Forms->Input7004, Dm7004->ce7004FileIt},
        {Forms->Input3468, Dm3468->ce3468CreditEntered},
        {Forms->InputGen, C->cePg1Name},
    };
    for (const CorpDesc_RecordCase& c : cases) {
        c.Entry->SetText(QString());
        EXPECT_FALSE(c.Page->InUse()) << c.Page->objectName().toStdString();
        c.Entry->SetText(u"1000"_s);
        EXPECT_TRUE(c.Page->InUse()) << c.Page->objectName().toStdString();
    }

    // Form 1125-E: an officer listed is enough.
    EXPECT_FALSE(Forms->Input1125E->InUse());
    Dm1125A->so1125E->AddRow();
    EXPECT_TRUE(Forms->Input1125E->InUse());
}
