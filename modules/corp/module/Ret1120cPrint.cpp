// The print list of the corporation return and its printing: which forms a
// return prints and in which order, batch printing, print dates, the copy
// counts of the PDFs the e-mail saves, and the PDF of the main pages that
// goes with the e-file return.
#include "modules/corp/module/Ret1120c.h"

#include "host/app/DmCommon.h"
#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/ClientBill.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/app/print/TransLtr.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/print/F1118Print.h"
#include "host/fedforms/print/F1118SchHPrint.h"
#include "host/fedforms/print/F1118SchIPrint.h"
#include "host/fedforms/print/F1118SchLPrint.h"
#include "host/fedforms/print/F1125Print.h"
#include "host/fedforms/print/F3800BreakdownPrint.h"
#include "host/fedforms/print/F7004Print.h"
#include "host/fedforms/print/F7205Print.h"
#include "host/fedforms/print/F8916APrint.h"
#include "host/fedforms/print/F8936SchAPrint.h"
#include "host/fedforms/print/F8949Print.h"
#include "host/fedforms/print/F8990Print.h"
#include "host/fedforms/print/F3115Print.h"
#include "host/fedforms/print/F3468Print.h"
#include "host/fedforms/print/F3800Print.h"
#include "host/fedforms/print/F4255Print.h"
#include "host/fedforms/print/F4562Print.h"
#include "host/fedforms/print/F4626Print.h"
#include "host/fedforms/print/F4684Print.h"
#include "host/fedforms/print/F4797Print.h"
#include "host/fedforms/print/F6252Print.h"
#include "host/fedforms/print/F8283Print.h"
#include "host/fedforms/print/F8586Print.h"
#include "host/fedforms/print/F8697Print.h"
#include "host/fedforms/print/F8824Print.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/MenuRastin.h"
#include "modules/corp/print/CzPages.h"
#include "modules/corp/print/CzSidePrint.h"
#include "modules/corp/print/TransRastin.h"

#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A link-form callback that leads back to the page given.
std::function<TQoformInfo*(TQoformInfo*)> CorpLinkTo(TQoformInfo* page)
{
    return [page](TQoformInfo*) { return page; };
}

// The preparations of one print list that raised: each is named once when
// the list is made, and the list goes on without its pages.
class CorpPrintSteps {
public:
    explicit CorpPrintSteps(QStringList& failed) : FFailed(failed) {}
    template <typename Step>
    void Run(const QString& name, Step step)
    {
        try {
            step();
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            LogData(u"T1120CReturn.UpdatePrintList: "_s + name + u": "_s + e.Message());
            if (!FFailed.contains(name))
                FFailed << name;
        }
    }

private:
    QStringList& FFailed;
};

// The members' statement of Form 7004, its pages leading back to the 7004
// entry of this return.
class TPrintSupp7004X final : public TPrintSupp7004 {
public:
    TPrintSupp7004X(TClassParameters* parameters, TQoformInfo* entry) : TPrintSupp7004(parameters), FEntry(entry) {}
    void SetFormInfo(TQoformInfo* info) override
    {
        TPrintSupp7004::SetFormInfo(info);
        info->OnGetLinkForm = CorpLinkTo(FEntry);
    }

private:
    TQoformInfo* FEntry;
};

int PrintPrepareSupp7004X(TQoformInfo* entry)
{
    return PrintPrepareSupp7004([entry](TClassParameters* parameters) -> std::unique_ptr<TPrintSuppBase> {
        return std::make_unique<TPrintSupp7004X>(parameters, entry);
    });
}

}  // namespace

// ------------------------------------------------------------------ print list

void T1120CReturn::HandCorporationToFederalForms()
{
    // The federal forms print and file the corporation as the return names
    // it now.
    if (DmCClc)
        DmCClc->HandCorporationToFederalForms();
}

void T1120CReturn::UpdatePrintList() { UpdatePrintList(false); }

void T1120CReturn::UpdatePrintList(bool bAll)
{
    TReturn::UpdatePrintList();
    TDmCClc& c = *DmCClc;
    c.RecalcAll();
    if (Dm1120CmpYrs && Dm1120CmpYrs->AnyYearsToCompare())
        Dm1120CmpYrs->AddYearlyComparisonRecord();
    HandCorporationToFederalForms();
    // The federal forms' pages head themselves with it.
    SetFedNameOnReturn(c.cePg1Name->Text(), c.cePg1EIN->Text());
    c.ceHeader->SetText(c.cePg1Name->Text() + u"   "_s + c.cePg1EIN->Text());

    TfiList& list = fiList();
    list.SetupPrinting(bAll);
    // Whatever a preparation raised, the pages prepared so far become the
    // print list: the temporary pages handed over are the list's to free.
    const auto move = qScopeGuard([&list] { list.MoveToPrintList(); });
    QStringList failed;
    AddPrintListPages(failed);
    if (!failed.isEmpty())
        ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                        u"These forms could not be prepared and are left out of the printed return: "_s
                            + failed.join(u", "_s) + u'.');
}

void T1120CReturn::AddPrintListPages(QStringList& failed)
{
    CorpPrintSteps steps(failed);
    TfiList& list = fiList();
    TCDescriptors& f = *FForms;
    TDmCClc& c = *DmCClc;
    const bool all = list.PrintAllForms();
    const int year = c.ReturnYear();
    const auto add = [&list](TQoformInfo* page, bool include = true) {
        if (include)
            list.Add(page);
    };
    // What the return's e-file sends goes on paper too: a form is the
    // return's when it has figures to file, whether or not its page holds
    // an entry (a Schedule D of a gain that came through Form 4797 alone).
    // The main pages' PDF is made while the e-file is written: it takes
    // the forms by their pages only.
    QSet<QString> sent;
    if (!GeneratingF1120PDF)
        steps.Run(u"Forms the e-file sends"_s, [&sent] { sent = Form1120DocumentsSent(); });
    const auto sends = [&sent](const char16_t* tag) { return sent.contains(QString::fromUtf16(tag)); };
    // A federal form whose page cannot say whether it holds an entry, and
    // that the e-file does not send, is not the return's: its pages print
    // only when every form does, never as an empty form nobody filled in.
    const auto needs = [all, &sends](TQoformInfo* page, const char16_t* tag = nullptr) {
        return all || (page->OnGetInUse && page->InUse()) || (tag && sends(tag));
    };

    // Each form is a step of its own: a form whose figures or pages cannot
    // be made is left out and named, and the forms after it still print.
    const auto step = [&steps](const QString& name, const std::function<void()>& run) { steps.Run(name, run); };

    step(u"Transmittal Letter"_s, [this] {
        PrintPrepareTrans(u"Transmittal Letter"_s, true, [] { return Rastin::TTransLtrRet::CreateMainLetter(); });
        if (TTransLtr::HasWildcardLetter(prCorporation))
            PrintPrepareTrans(u"Wild card letter"_s, true, [] { return TTransLtr::CreateWildcardLetter(); });
    });
    step(u"Form 1120"_s, [&] {
        for (TQoformInfo* page : {f.PrintPg1, f.PrintPg2, f.PrintPg3, f.PrintPg4, f.PrintPg5})
            add(page);
        add(f.PrintPg6, Page6Prints());
    });
    // Schedule B goes with the M-3's Parts II and III.
    step(u"Schedule M-3"_s, [&] {
        if (!all && !f.InputM3Part1->InUse() && !sends(u"IRS1120ScheduleM3"))
            return;
        add(f.PrintM3Part1);
        if (all || f.InputM3Part2->InUse()) {
            add(f.PrintM3Part2);
            add(f.PrintM3Part3);
        }
        add(f.PrintSchB, all || f.InputM3Part2->InUse() || sends(u"IRS1120ScheduleB"));
    });
    step(u"Schedule O"_s, [&] {
        if (!needs(f.InputSchO, u"IRS1120ScheduleO"))
            return;
        add(f.PrintSchO);
        // The other apportionments, ten members a page.
        if (all || (Dm1120SchO && Dm1120SchO->soSchOother->RowCount() > 0))
            TCzSidePrint::PrintPrepareSchOOther();
    });
    // Schedule PH is the return's only when its page is.
    step(u"Form 1120-PH"_s, [&] {
        if (!f.Input1120ph->InUse() && !sends(u"IRS1120SchedulePH"))
            return;
        add(f.Print1120ph1);
        add(f.Print1120ph2);
    });
    step(u"Schedule D"_s, [&] { add(f.PrintSchD, needs(f.InputSchD, u"IRS1120ScheduleD")); });
    step(u"Schedule G"_s, [&] { add(f.PrintSchG, all || TCDescriptors::Input1120SchGGetInUse()); });
    // The client's LIFO elections and changes of method are filed apart
    // from the return: the e-file attachment of the main pages leaves them out.
    if (!GeneratingF1120PDF)
        step(u"Form 970"_s, [&] { PrintPrepare970(all, CorpLinkTo(f.Input970List)); });
    step(u"Form 982"_s, [&] { add(f.Print982, needs(f.Print982, u"IRS982")); });
    if (year >= 2023)
        step(u"Form 1118"_s, [all] {
            PrintPrepare1118(all);
            PrintPrepare1118SchH(all);
            PrintPrepare1118SchI(all);
            PrintPrepare1118SchL(all);
        });
    step(u"Form 1125-A"_s, [&] { add(f.Print1125A, needs(f.Input1125A, u"IRS1125A")); });
    step(u"Form 1125-E"_s, [&] {
        if (all || (Dm1125A && Dm1125A->so1125E->RowCount() > 0))
            PrintPrepare1125E(CorpLinkTo(f.Input1125E));
    });
    step(u"Form 2220"_s, [&] {
        if (!all && !(Dm2220 && Dm2220->Should2220Print()) && !sends(u"IRS2220"))
            return;
        add(f.Print22201);
        add(f.Print22202, all || (Dm2220 && !Dm2220->ce2220NoPenalty->AsBoolean()));
    });
    step(u"Form 2439"_s, [&] { add(f.Print2439, needs(f.Print2439, u"IRS2439")); });
    if (!GeneratingF1120PDF)
        step(u"Form 3115"_s, [&] { PrintPrepare3115s(all, CorpLinkTo(f.Input3115List)); });
    step(u"Form 3468"_s, [&] {
        if (!needs(f.Input3468, u"IRS3468"))
            return;
        if (year < 2023) {
            add(f.Print34681, all || Has3468Page1());
            add(f.Print34682, all || Has3468Page2());
            add(f.Print34683, all || Has3468Page3());
        } else {
            PrintPrepare3468(all);
        }
    });
    step(u"Form 3800"_s, [&] {
        if (!needs(f.Input3800, u"IRS3800"))
            return;
        add(f.Print38001);
        add(f.Print38002);
        if (year > 2022) {
            add(f.Print3800p3, all || Has3800Part3());
            add(f.Print3800p4, all || Has3800Part3());
            add(f.Print3800p5, all || Has3800Part4());
            add(f.Print3800p6, all || Has3800Part4());
            PrintPrepare3800Breakdown(CorpLinkTo(f.Input3800));
        } else {
            PrintPrepare3800Credits(all, CorpLinkTo(f.Input3800));
        }
    });
    step(u"Form 4136"_s, [&] {
        if (all || c.cePg1FuelCredit->AsAmount() > 0 || sends(u"IRS4136"))
            for (TQoformInfo* page : {f.Print41361, f.Print41362, f.Print41363, f.Print41364})
                add(page);
    });
    step(u"Form 4255"_s, [&] {
        if (needs(f.Input4255, u"IRS4255"))
            PrintPrepare4255s(all, CorpLinkTo(f.Input4255));
    });
    step(u"Form 4562"_s, [this, all] { PrintPrepare4562(all); });
    list.AddTempToList();

    step(u"Form 4626"_s, [&] {
        if (!needs(f.Input4626, u"IRS4626"))
            return;
        add(f.Print4626p1);
        add(f.Print4626p2, all || (Dm4626 && Dm4626->NeedsPart1()));
        add(f.Print4626p3);
        add(f.Print4626p4);
        PrintPrepare4626CFC(all, CorpLinkTo(f.Input4626));
        add(f.Print4626p6);
        PrintPrepare4626Members(all, CorpLinkTo(f.Input4626));
        if (year >= 2024) {
            PrintPrepare4626PartVI(all, CorpLinkTo(f.Input4626));
            PrintPrepare4626SchA(all, CorpLinkTo(f.Input4626));
        }
    });
    step(u"Form 4684"_s, [&] {
        if (!all && !(Dm4684 && Dm4684->GetInUse()) && !sends(u"IRS4684"))
            return;
        PrintPrepare46842(all, CorpLinkTo(f.Input46842List));
        PrintPrepare4684Ponzi(all, CorpLinkTo(f.Input46842List));
    });
    step(u"Form 4797"_s, [&] {
        if (!Dm4797 || !(all || Dm4797->HasPage1() || Dm4797->HasPage2() || sends(u"IRS4797")))
            return;
        add(f.Print47971);
        if (all || Dm4797->HasPage2())
            PrintPrepare4797p2(CorpLinkTo(f.Input4797), all);
    });
    step(u"Form 5884"_s, [&] {
        add(f.Print5884, needs(f.Input5884, u"IRS5884"));
        add(f.Print5884A, needs(f.Input5884A));
    });
    step(u"Form 6252"_s, [&] { PrintPrepare6252(all, CorpLinkTo(f.Input6252)); });
    step(u"Form 6765"_s, [&] {
        if (!needs(f.Input6765, u"IRS6765"))
            return;
        add(f.Print67651);
        add(f.Print67652);
    });
    step(u"Form 7004"_s, [&] {
        const bool files7004 = Dm7004 && Dm7004->Filed();
        add(f.Print7004, all || files7004);
        if (all || files7004)
            PrintPrepareSupp7004X(f.Input7004);
    });
    if (year >= 2023)
        step(u"Form 7205"_s, [all] { PrintPrepare7205(all); });
    step(u"Form 8283"_s, [&] { PrintPrepare8283(all, CorpLinkTo(f.InputContrib)); });
    step(u"Form 8586"_s, [&] { add(f.Print8586, needs(f.Input8586, u"IRS8586")); });
    step(u"Form 8609-A"_s, [&] { PrintPrepare8609A(all, CorpLinkTo(f.Detail8609A)); });
    // The interest computation prints with the form whether it goes with
    // the return or is filed apart; the return's statements carry it again
    // only for a form that goes with the return, a form filed apart takes
    // them in a set of its own.
    step(u"Form 8697"_s, [&] {
        PrintPrepare8697Part1(all, CorpLinkTo(f.Input8697));
        PrintPrepare8697Part2(all, CorpLinkTo(f.Input8697));
        PrintPrepare8697InterestCalc(CorpLinkTo(f.Input8697));
        PrintPrepare8697FiledApart(CorpLinkTo(f.Input8697));
    });
    step(u"Form 8824"_s, [all] { PrintPrepare8824(all); });
    step(u"Form 8826"_s, [&] { add(f.Print8826, needs(f.Input8826, u"IRS8826")); });
    step(u"Form 8827"_s, [&] { add(f.Print8827, all || Print8827GetInUse() || sends(u"IRS8827")); });
    step(u"Form 8844"_s, [&] { add(f.Print8844, needs(f.Input8844, u"IRS8844")); });
    step(u"Form 8845"_s, [&] { add(f.Print8845, TDm3800::Form8845Files(year) && needs(f.Input8845, u"IRS8845")); });
    step(u"Form 8846"_s, [&] { add(f.Print8846, needs(f.Input8846, u"IRS8846")); });
    // As Form 8697.
    step(u"Form 8866"_s, [&] {
        PrintPrepare8866(all, CorpLinkTo(f.Input8866));
        PrintPrepare8866InterestCalc(CorpLinkTo(f.Input8866));
        PrintPrepare8866FiledApart(CorpLinkTo(f.Input8866));
    });

    // One authorization alone when the e-file set-up asks to print it.
    step(u"Form 8879-C"_s, [&] {
        if (SpecificPageID() == u"8879")
            f.PrintPrepare8879Dlg();
        else if (all || (DmFed && DmFed->ceEFileIt->AsBoolean()))
            f.PrintPrepare8879();
    });
    step(u"Form 8881"_s, [&] { add(f.Print8881, needs(f.Input8881, u"IRS8881")); });
    step(u"Form 8882"_s, [&] { add(f.Print8882, needs(f.Input8882, u"IRS8882")); });
    step(u"Form 8916-A"_s, [&] {
        if (!sends(u"IRS8916A") && (!needs(f.Detail8916A) || (!all && !(DmSchM3 && DmSchM3->Form8916AHoldsAFigure()))))
            return;
        add(f.Print8916A1);
        add(f.Print8916A2, all || Print8916A2GetInUse());
    });
    step(u"Form 8936"_s, [&] {
        if (!needs(f.Input8936, u"IRS8936"))
            return;
        add(f.Print89361);
        if (year < 2023)
            add(f.Print89362, needs(f.Print89362));
        else
            PrintPrepare8936SchA(all, CorpLinkTo(f.Input8936));
    });
    step(u"Form 8941"_s, [&] { add(f.Print8941, needs(f.Input8941, u"IRS8941")); });
    // The sales of Form 8949 lead back to Schedule D, where they are entered.
    step(u"Form 8949"_s, [&] {
        PrintPrepare8949ST(CorpLinkTo(f.InputSchD));
        PrintPrepare8949LT(CorpLinkTo(f.InputSchD));
    });
    step(u"Form 8990"_s, [&] {
        if (year < 2023 || !(all || FedFormPageHoldsEntries(u"8990"_s) || sends(u"IRS8990")))
            return;
        add(f.Print89901);
        add(f.Print89902);
        PrintPrepare8990SchASchB(all);
    });
    step(u"Form 8994"_s, [&] { add(f.Print8994, needs(f.Input8994, u"IRS8994")); });
    step(u"Form 1120-W"_s, [&] { add(f.Print1120w, all || Form1120WPrints()); });
    step(u"Statements"_s, [&] { f.PrintPrepareSupplementalSchedules(); });
    step(u"Form 1120-H"_s, [&] {
        if (!all && !f.Print1120H->InUse())
            return;
        add(f.Print1120H);
        PrintPrepareSupp1120H();
    });
    step(u"Form 1120-X"_s, [&] {
        if (!all && !f.Input1120X->InUse() && !sends(u"IRS1120X"))
            return;
        PrintPrepareTrans(u"Amended Letter"_s, true, [] { return Rastin::TTransLtrRet::CreateAmendedLetter(); });
        add(f.Print1120X1);
        f.PrintPrepare1120xPg2();
    });
    step(u"Comparisons"_s, [&] {
        if (!Dm1120CmpYrs || !Dm1120CmpYrs->AnyYearsToCompare())
            return;
        const bool chosen = Dm1120CmpYrs->ceCYall->AsBoolean() || Dm1120CmpYrs->ceCYLast2->AsBoolean();
        if (all || (chosen ? Dm1120CmpYrs->ceCYall->AsBoolean() : c.ceCYAllDflt->AsBoolean()))
            f.PrintPrepare4YearComparison();
        if (all || (chosen ? Dm1120CmpYrs->ceCYLast2->AsBoolean() : c.ceCYLast2Dflt->AsBoolean()))
            f.PrintPrepare2YearComparison();
    });
    step(u"Client Bill"_s, [&c] {
        const TPrmFile* client = TaxApi ? TaxApi->PrmFile() : nullptr;
        TBillingReturnValues::SetNameInfo(c.cePg1Name->Text(), c.cePg1Name2->Text(), c.cePg1Addr->Text(),
                                          TCzPrint::GetCityLine(), client ? client->GetPhone() : QString());
        TFDmBill::PrintPrepareBill(&c, c.ceBill, nullptr, true);
    });
}

bool T1120CReturn::Page6Prints() const
{
    // Schedules L, M-1 and M-2 are not filed under $250,000 of receipts and
    // assets, unless the preparer asks for them.
    return !DmCClc->cePg3TotRec->AsBoolean() || DmCClc->ceM1ForcePrint->AsBoolean();
}

bool T1120CReturn::Form1120WPrints()
{
    const TDmCClc& c = *DmCClc;
    if (c.ceWEstTaxClc->AsAmount() >= 500 || !c.ceWYrlyPayOvr->Text().isEmpty())
        return true;
    for (const TCalcElement* instalment : {c.ceWOvr1, c.ceWOvr2, c.ceWOvr3, c.ceWOvr4})
        if (!instalment->Text().isEmpty())
            return true;
    return false;
}

void T1120CReturn::PrintPrepare4562(bool all)
{
    if (!dm4562)
        return;
    TDmCClc& c = *DmCClc;
    DmReturn = &c;
    Should4562SummaryPrint();
    T4562PrintSetup setup;
    // The forms lead back to page 1, where the depreciation is deducted.
    setup.OnGetLinkForm = CorpLinkTo(FForms->InputPg1);
    dm4562->PrintSetup = setup;
    TWhich4562::No4562s(0, c.ceDEDZazOvr, c.ceDEDAmortOvr);
    // The rows past the forms' room print among the 1120's statements, in
    // the reduced set as in the full one.
    PrintPrepare4562s(T4562Continued::ReturnStatements);
    if (!all)
        return;
    AddBlank4562PagesWhereMissing(fiList(), this);
}

QString T1120CReturn::PrintPrepareF1120FedForms()
{
    DmReturn = DmCClc;
    LogData(u"T1120CReturn.PrintPrepareF1120FedForms"_s);
    TfiList& list = fiList();
    TCDescriptors& f = *FForms;
    for (TQoformInfo* page : {f.PrintPg1, f.PrintPg2, f.PrintPg3, f.PrintPg4, f.PrintPg5})
        list.Add(page);
    if (Page6Prints())
        list.Add(f.PrintPg6);
    if (f.InputSchD->InUse())
        list.Add(f.PrintSchD);
    PrintPrepare4562(false);
    list.AddTempToList();
    try {
        f.PrintPrepareM1M2SupplementalSchedules();
    } catch (const Exception& e) {
        // The federal form prints with the pages it has; the preparer is told
        // which statements are missing.
        ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                        u"The statements of Schedules M-1 and M-2 could not be prepared and are left out: "_s
                            + e.Message());
    }
    const bool files7004 = Dm7004 && Dm7004->Filed();
    if (files7004) {
        list.Add(f.Print7004);
        PrintPrepareSupp7004X(f.Input7004);
    }
    QString names = u"$"_s;
    for (TQoformInfo* page : MainPages())
        names += page->Description + u'$';
    LogData(u"Leaving T1120CReturn.PrintPrepareF1120FedForms"_s);
    return names;
}

std::vector<TQoformInfo*> T1120CReturn::MainPages() const
{
    const TCDescriptors& f = *FForms;
    std::vector<TQoformInfo*> pages{f.PrintPg1, f.PrintPg2, f.PrintPg3, f.PrintPg4, f.PrintPg5};
    if (Dm7004 && Dm7004->Filed())
        pages.push_back(f.Print7004);
    return pages;
}

// ------------------------------------------------------------------ printing

void T1120CReturn::UpdateBatchList()
{
    const TPackage* pack = TaxApi ? TaxApi->GetPack(prCorporation) : nullptr;
    const QString name = pack ? pack->Name() : u"1120"_s;
    BatchList = {name + u" - Return"_s, name + u" - Extension"_s};
}

void T1120CReturn::BatchPrintForm(const QString& entry)
{
    bool number = false;
    const int n = entry.trimmed().toInt(&number);
    if (!number)
        throw Exception(u"'%1' is not a valid integer value"_s.arg(entry));
    // The pages taken in for this print go whatever happens: the next
    // client of the batch must not find them.
    const auto clear = qScopeGuard([this, n] {
        if (n == 0 || n == 1)
            ClearDynoPrint();
    });
    if (n == 0) {
        SetCopies(1);
        const int bill = fiList().PrintList().IndexOf(u"Client Bill"_s);
        if (bill >= 0)
            SetPrintFormCopies(bill, 0);
        PrintAll(true);
    } else if (n == 1) {
        // An extension not asked for on its page still prints when the
        // batch asks for it; only the 7004's pages print here.
        // The extension and its members' statement go whole: a list that
        // lacks either is made anew with both.
        bool lacksSupp = Dm7004 && Dm7004->HasMembersStatement();
        for (int i = 0; lacksSupp && i < GetPrintListCount(); ++i) {
            // A page its module freed since the list was made has no entry.
            const TQoformInfo* page = GetfiPrintForm(i);
            lacksSupp = !(page && page->Description.startsWith(u"7004 supp"_s));
        }
        if (fiList().PrintList().IndexOf(FForms->Print7004->Description) < 0 || lacksSupp) {
            TfiList& list = fiList();
            list.SetupPrinting(false);
            list.Add(FForms->Print7004);
            PrintPrepareSupp7004X(FForms->Input7004);
            list.MoveToPrintList();
        }
        for (int i = 0; i < GetPrintListCount(); ++i)
            SetPrintFormCopies(i, Is7004Page(GetfiPrintForm(i)) ? 1 : 0);
        PrintAll(true);
    }
}

void T1120CReturn::PrintForm(TQoformInfo* page, bool SetPrintDate)
{
    TReturn::PrintForm(page, SetPrintDate);
    if (!SetPrintDate || !page)
        return;
    AppendPrintDate(page, {FForms->PrintPg1}, fpd1120);
    AppendPrintDate(page, {FForms->Print1120H}, fpd1120H);
    // Printed once, the application keeps its figures as sent.
    if (page == FForms->Print7004 && Dm7004 && !Dm7004->Printed())
        Dm7004->ce7004Printed->SetText(u"Y"_s);
}

void T1120CReturn::PrintAll(bool FirstCopy)
{
    for (int i = 0; i < GetPrintListCount(); ++i) {
        TQoformInfo* page = GetfiPrintForm(i);
        const int copies = GetPrintFormCopies(i);
        if (!page || copies <= 0)
            continue;
        PrintForm(page, FirstCopy);
        SetPrintFormCopies(i, copies - 1);
    }
}

void T1120CReturn::SetCopies(int count) { SetAllPrintFormCopies(count); }

bool T1120CReturn::Is1120HPage(const TQoformInfo* page)
{
    return page && (page->Description.startsWith(u"1120-H") || page->Description.startsWith(u"1120H"));
}

bool T1120CReturn::Is7004Page(const TQoformInfo* page) { return ::Is7004Page(page); }

void T1120CReturn::Set1120PDFReturnCopies(TPrintReturnSetup* setup)
{
    SetAllPrintFormCopies(1);
    if (setup)
        setup->SetNonReturnCopiesToZero();
    for (int i = 0; i < GetPrintListCount(); ++i)
        if (Is1120HPage(GetfiPrintForm(i)) || Is7004Page(GetfiPrintForm(i)))
            SetPrintFormCopies(i, 0);
}

void T1120CReturn::Set1120HPDFReturnCopies(TPrintReturnSetup*)
{
    for (int i = 0; i < GetPrintListCount(); ++i)
        SetPrintFormCopies(i, Is1120HPage(GetfiPrintForm(i)) ? 1 : 0);
}

void T1120CReturn::Set7004PDFReturnCopies(TPrintReturnSetup*)
{
    for (int i = 0; i < GetPrintListCount(); ++i)
        SetPrintFormCopies(i, Is7004Page(GetfiPrintForm(i)) ? 1 : 0);
}

void T1120CReturn::UpdateLettersWithPrintDate()
{
    if (!TransLtrSettings(this).DatedLetters)
        return;
    UpdateTransWithPrintDate(u"Transmittal Letter"_s, [] { return Rastin::TTransLtrRet::CreateMainLetter(); });
    UpdateTransWithPrintDate(u"Wild card letter"_s, [] { return TTransLtr::CreateWildcardLetter(); });
    UpdateTransWithPrintDate(u"Amended Letter"_s, [] { return Rastin::TTransLtrRet::CreateAmendedLetter(); });
}

QString T1120CReturn::GenerateXMLAttachmentforMainPages()
{
    GeneratingF1120PDF = true;
    const auto done = qScopeGuard([this] { GeneratingF1120PDF = false; });
    CreateMenu();
    DmReturn = DmCClc;
    if (!TaxApi)
        return {};
    TPrintReturnSetup setup(FmMenuRastin());
    setup.SetReturn(this);
    setup.SetShortName(u"1120"_s);
    setup.SetTitle(u"1120 tax return"_s);
    setup.SetAction(paSaveAsPDF);
    setup.ShowProgress = false;
    setup.SetPDFTarget(std::make_unique<TSaveAsPDF>(TaxApi->TempFolder(), u"1120"_s));
    setup.OnSetPDFCopies = [this](TPrintReturnSetup*) {
        SetAllPrintFormCopies(0);
        for (TQoformInfo* page : MainPages())
            if (!page->Description.isEmpty())
                WithFormsNamed(page->Description, [this](int index) { SetPrintFormCopies(index, 1); });
    };
    const QString pdf = setup.Run();
    if (!WaitForF1120PDF(pdf))
        return {};
    QFile file(pdf);
    if (!ClZip || !file.open(QIODevice::ReadOnly))
        return {};
    ClZip->ClearFilesToProcess();
    ClZip->AddEntryToProcess(u"1120.pdf"_s, file.readAll());
    ClZip->Zip();
    return pdf;
}

bool T1120CReturn::WaitForF1120PDF(const QString& pdf)
{
    const auto appeared = [this, &pdf] {
        return !pdf.isEmpty() && (F1120PDFExists ? F1120PDFExists(pdf) : QFile::exists(pdf));
    };
    for (;;) {
        for (int wait = 0; wait < 10 && !appeared(); ++wait) {
            LogData(u"Waiting 1 second(file "_s + pdf + u" doesn't exist yet)..."_s);
            QEventLoop pause;
            QTimer::singleShot(F1120PDFWaitMs, &pause, &QEventLoop::quit);
            pause.exec();
        }
        if (appeared())
            return true;
        if (MessageDlg(u"Federal PDF file is having problems saving.  Continue waiting?"_s,
                       TMsgDlgType::mtConfirmation, mbYes | mbNo)
            != mrYes)
            break;
    }
    // The return may go without its pages, but only when the preparer says
    // so: a return sent without them silently would be missing what the
    // preparer believes it carries.
    LogData(u"PDF's for 1120 pages 1-5 will not be included in the F1120 efile"_s);
    if (MessageDlg(u"PDF's for 1120 pages 1-5 will not be included in the F1120 efile"_s, TMsgDlgType::mtWarning,
                   mbOK | mbCancel)
        != mrOk)
        throw EAbort(u"PDF's for 1120 pages 1-5 will not be included in the F1120 efile"_s);
    return false;
}

void T1120CReturn::PrintOneForm()
{
    if (FmMenuRastin() && SideList())
        FmMenuRastin()->PrintOnePage(SideList()->SelectedIndex());
}

void T1120CReturn::DoPrintPreview()
{
    if (SideList())
        SideList()->SetMode(TfmSide::rmPreview);
}

void T1120CReturn::DoUserInput()
{
    if (SideList())
        SideList()->SetMode(TfmSide::rmInput);
}

// ------------------------------------------------------------------ the Schedule D page

void T1120CReturn::AttachSchDPrintPage()
{
    // The federal library prints the 1120's Schedule D under its own
    // descriptor name: the corporation's descriptor takes its class and print
    // event from there.
    TQoformInfo& schD = *FForms->PrintSchD;
    if (!schD.PageForm.isEmpty() || schD.OnGetClassName)
        return;
    TQoformInfo federal;
    federal.setObjectName(u"Print1120D"_s);
    federal.Kind = pkForm;
    AttachFedPrintPages({&federal});
    schD.OnGetClassName = federal.OnGetClassName ? federal.OnGetClassName
                                                 : [](TQoformInfo*) { return u"TFmz1120D"_s; };
    if (!schD.OnPrint)
        schD.OnPrint = federal.OnPrint;
}
