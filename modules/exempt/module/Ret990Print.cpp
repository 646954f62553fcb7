// The print list of the exempt-organization return and its printing.
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/module/Ret990Units.h"

#include "host/app/BackStack.h"
#include "host/app/Calculator.h"
#include "host/app/DmCommon.h"
#include "host/app/FirmInfo.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/ClientBill.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/app/print/SuppSch.h"
#include "host/app/print/TransLtr.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4626.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FedPrint.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/fedforms/print/F8936SchAPrint.h"
#include "host/fedforms/print/F1116Print.h"
#include "host/fedforms/print/F4626Print.h"
#include "host/fedforms/print/F1118Print.h"
#include "host/fedforms/print/F1118SchHPrint.h"
#include "host/fedforms/print/F1118SchIPrint.h"
#include "host/fedforms/print/F1118SchLPrint.h"
#include "host/fedforms/print/F3115Print.h"
#include "host/fedforms/print/F3468Print.h"
#include "host/fedforms/print/F3800BreakdownPrint.h"
#include "host/fedforms/print/F3800Print.h"
#include "host/fedforms/print/F4255Print.h"
#include "host/fedforms/print/F4562Print.h"
#include "host/fedforms/print/F4797Print.h"
#include "host/fedforms/print/F6252Print.h"
#include "host/fedforms/print/F6765Print.h"
#include "host/fedforms/print/F8283Print.h"
#include "host/fedforms/print/F8801Part3Print.h"
#include "host/fedforms/print/F8824Print.h"
#include "host/fedforms/print/F8949Print.h"
#include "host/fedforms/print/F8995APrint.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/fedforms/print/SchDPrint.h"
#include "host/fedforms/FederalForms.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/NDates.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/module/FedLinks.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/NSuppSchO.h"
#include "modules/exempt/print/Trans990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMainWindow>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Ret990Units;

// ------------------------------------------------------------------ print list

void T990Return::UpdatePrintList()
{
    TReturn::UpdatePrintList();
    TDmNClc& n = Dm();
    n.CalcSimpleSchedules(nullptr);
    n.RecalcAll();
    // The federal forms print the organization as the return names it now.
    if (DmFed) {
        DmFed->GenInfo.SetCorpInfo(n.ceGenName->Text(), QString(), n.ceGenEIN->Text(), QString(), QString());
        DmFed->GenInfo.SetAddress(n.ceGenAddr->Text(), n.ceGenCity->Text(), n.ceGenState->Text(),
                                  n.ceGenZip->Text(), n.ceGenForeignProvince->Text(),
                                  n.ceGenForeignCountry->Text(), n.ceGenForeignZip->Text());
    }
    SetFedNameOnReturn(n.ceGenName->Text(), n.ceGenEIN->Text());

    // What the 990-T's e-file sends goes on paper too: a form is the
    // return's when it has figures to file, whether or not its page holds
    // an entry (a trust's Schedule D of a gain that came through an
    // installment sale alone). Listed before the print list is begun: the
    // e-file's sections add no page to it.
    const bool unrelated = n.ceGenReturnType->Text() != u"990";
    QSet<QString> sent;
    if (unrelated) {
        try {
            sent = ExemptDocumentsSent(u"990T"_s);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            LogData(u"T990Return.UpdatePrintList: the forms the e-file sends: "_s + e.Message());
            ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                            u"The forms the e-file sends could not be listed (%1): the printed return holds the "
                            "forms whose pages hold an entry."_s.arg(e.Message()));
        }
    }

    TfiList& list = fiList();
    list.SetupPrinting(false);
    // Whatever a preparation raised, the pages prepared so far become the
    // print list: the temporary pages handed over are the list's to free.
    const auto move = qScopeGuard([&list] { list.MoveToPrintList(); });

    PrintPrepareTrans(u"Transmittal Letter"_s, true, [] { return TTransLtrRet::CreateMainLetter(); });
    if (TTransLtr::HasWildcardLetter(prExempt))
        PrintPrepareTrans(u"Wild card letter"_s, true, [] { return TTransLtr::CreateWildcardLetter(); });

    if (unrelated)
        Update990TList(sent);
    else if (n.ce990NQualifies->AsBoolean())
        list.Add(FForms->Print990N);
    else
        Update990List();

    // The client's LIFO elections and changes of method, a page each, go
    // with whichever return is printed: they are filed on paper only.
    PrintPrepare970(list.PrintAllForms(), [page = FForms->Input970List](TQoformInfo*) { return page; });
    PrintPrepare3115s(list.PrintAllForms(), [page = FForms->Input3115List](TQoformInfo*) { return page; });
    PrintPrepare8868();

    // One authorization alone when the e-file set-up asks to print it.
    if (!SpecificPageID().isEmpty())
        n.PrintPrepare8879Dlg(SpecificPageID());
    else
        n.PrintPrepare8879();

    if (!n.ce990NQualifies->AsBoolean() && (list.PrintAllForms() || FForms->Input990W->InUse()))
        list.Add(FForms->Print990W);
    UpdateWorksheetList();

    TBillingReturnValues::SetNameInfo(n.ceGenName->Text(), n.ceGenName2->Text(), n.ceGenAddr->Text(),
                                      n.GetCityLine(), n.ceGenPhone->Text());
    TFDmBill::PrintPrepareBill(&n, n.ceBill, nullptr, true);
}

void T990Return::Update990List()
{
    TfiList& list = TfiList::GetInstance();
    const TNDescriptors& f = *FForms;
    const TDmNClc& n = Dm();
    const bool all = list.PrintAllForms();
    const bool ez = n.ceFile990EZ->AsBoolean();
    const auto add = [&list](TQoformInfo* page, bool include = true) {
        if (include)
            list.Add(page);
    };
    const auto yes = [](const TCalcElement* element) { return element->AsBoolean(); };
    const auto kept = [](QStringView path) {
        const ICalcElement* element = FindCalcPath(path);
        return element ? element->AsAmount() : 0;
    };

    if (ez)
        for (TQoformInfo* page : {f.PrintZ1, f.PrintZ2, f.PrintZ3, f.PrintZ4})
            add(page);
    else
        for (TQoformInfo* page : {f.PrintPage1, f.PrintPage2, f.PrintPage3, f.PrintPage4, f.PrintPage5, f.PrintPage6,
                                  f.PrintPage7, f.PrintPage8, f.PrintPage9, f.PrintPage10, f.PrintPage11,
                                  f.PrintPage12})
            add(page);

    if (f.IsSchAInUse()) {
        add(f.PrintSchA1);
        add(f.PrintSchA2, all || f.InputSchA2GetInUse());
        add(f.PrintSchA3, all || f.InputSchA3GetInUse());
        if (all || f.InputSchA4GetInUse()) {
            add(f.PrintSchA4);
            add(f.PrintSchA5);
        }
        if (all || f.InputSchA5GetInUse()) {
            add(f.PrintSchA6);
            const ICalcElement* qualifier = FindCalcPath(u"Dm990SchA.ceA51970Qualifier");
            add(f.PrintSchA7, all || !qualifier || !qualifier->AsBoolean());
        }
        PrintPrepareSchedule(u"A"_s, *FForms, list, all);
    }
    if (all || f.InputSchBGetInUse()) {
        add(f.PrintSchB1);
        PrintPrepareSchedule(u"B"_s, *FForms, list, all);
    }
    add(f.PrintSchC1, all || f.InputSchC1GetInUse());
    add(f.PrintSchC2, all || f.InputSchC2GetInUse());
    // Schedule C's statements take the place of its last page.
    if (!PrintPrepareSchedule(u"C"_s, *FForms, list, all))
        add(f.PrintSchC3, all || f.InputSchC2GetInUse() || f.InputSchC3GetInUse());

    if (!ez || all) {
        add(f.PrintSchD1, all || yes(n.cersDonorAdvised) || yes(n.cersEasement) || yes(n.cersArtCollection));
        add(f.PrintSchD2, all || yes(n.cersArtCollection) || yes(n.cersCreditRepair) || yes(n.cersQuasiEndowments)
                              || n.ce3IVFA->AsAmount() != 0 || n.ce3IVFAAccumDepr->AsAmount() != 0);
        add(f.PrintSchD3, all || kept(u"Dm990SchD.ceD7BookValTot") != 0 || kept(u"Dm990SchD.ceD8InvstProgRelTot") != 0
                              || kept(u"Dm990SchD.ceD9OthrAsstDtl") != 0
                              || kept(u"Dm990SchD.ceD10OthrLiabAmt") + kept(u"Dm990SchD.ceD10OthrLiabFedTax") != 0);
        if (!PrintPrepareSchedule(u"D"_s, *FForms, list, all))
            add(f.PrintSchD4, all || f.InputSchD11GetInUse());
    }
    if (all || f.InputSchEGetInUse()) {
        add(f.PrintSchE);
        PrintPrepareSchedule(u"E"_s, *FForms, list, all);
    }
    // Each Schedule F part's continuation pages follow its page; the
    // statements follow Part IV.
    const std::pair<TQoformInfo*, QString> schF[] = {{f.PrintSchF1, u"F part 1"_s}, {f.PrintSchF2, u"F part 2"_s},
                                                     {f.PrintSchF3, u"F part 3"_s}, {f.PrintSchF4, QString()}};
    for (const auto& [page, continuation] : schF)
        if (all || page->InUse()) {
            add(page);
            PrintPrepareSchedule(continuation, *FForms, list, all);
        }
    PrintPrepareSchedule(u"F"_s, *FForms, list, all);
    add(f.PrintSchG1, all || f.InputSchG1->InUse());
    add(f.PrintSchG2, all || f.PrintSchG2->InUse());
    // Schedule G's statements take the place of its last page.
    if (!PrintPrepareSchedule(u"G"_s, *FForms, list, all))
        add(f.PrintSchG3, all || f.PrintSchG3->InUse());
    add(f.PrintSchI1, all || f.PrintSchI1->InUse());
    if (!PrintPrepareSchedule(u"I"_s, *FForms, list, all))
        add(f.PrintSchI2, all || f.PrintSchI2->InUse());
    PrintPrepareSchedule(u"I continuation"_s, *FForms, list, all);
    add(f.PrintSchJp1, all || f.PrintSchJp1->InUse());
    add(f.PrintSchJp2, all || f.PrintSchJp2->InUse());
    PrintPrepareSchedule(u"J"_s, *FForms, list, all);
    // The Part VII persons past the form's room.
    Dm().PrintPrepareEmpComp();
    PrintPrepareSchedule(u"L"_s, *FForms, list, all);
    // Schedule M's Part II belongs to the return only with the schedule.
    if (all || f.InputSchMGetInUse()) {
        add(f.PrintSchM1);
        PrintPrepareSchedule(u"M"_s, *FForms, list, all);
    }
    add(f.PrintSchN1, all || f.PrintSchN1->InUse());
    add(f.PrintSchN2, all || f.PrintSchN2->InUse());
    PrintPrepareSchedule(u"N"_s, *FForms, list, all);

    TPrintSuppBase::PrintPrepare<TSuppSchSchO>();
}

void T990Return::Update990TList(const QSet<QString>& sent)
{
    TfiList& list = TfiList::GetInstance();
    const TNDescriptors& f = *FForms;
    const bool all = list.PrintAllForms();
    const int year = TNDescriptors::ReturnYear();
    const bool trust = TNDescriptors::TaxedAsATrust();
    const bool corp = TNDescriptors::TaxedAsACorp();
    const auto add = [&list](TQoformInfo* page, bool include = true) {
        if (include)
            list.Add(page);
    };
    const auto sends = [&sent](const char16_t* tag) { return sent.contains(QString::fromUtf16(tag)); };
    // A federal form prints when its page holds an entry or the e-file
    // sends it; one whose page cannot say, only when every form does.
    const auto needs = [all, &sends](TQoformInfo* input, const char16_t* tag) {
        return all || input->InUse() || sends(tag);
    };

    add(f.PrintT1);
    add(f.PrintT2);
    // Each activity's Schedule A pages, its statements after them; then
    // the return's statements.
    PrintPrepareSchedule(u"990T Sch A"_s, *FForms, list, all);
    PrintPrepareSchedule(u"990T"_s, *FForms, list, all);
    if (needs(f.InputSchD, corp ? u"IRS1120ScheduleD" : u"IRS1041ScheduleD")) {
        if (corp) {
            add(f.Print1120D);
        } else {
            add(f.Print1041D1);
            add(f.Print1041D2);
        }
    }
    if (trust)
        for (TQoformInfo* page : {f.Print1041SchI1, f.Print1041SchI2, f.Print1041SchI3})
            add(page);
    if (year >= 2021 && trust)
        PrintPrepare1116(all);
    if (year >= 2023 && corp) {
        PrintPrepare1118(all);
        PrintPrepare1118SchH(all);
        PrintPrepare1118SchI(all);
        PrintPrepare1118SchL(all);
    }
    // Form 2220 goes with the return once a penalty is due on it; its
    // second page carries the penalty unless the preparer says none is due.
    if (all || (Dm2220 && Dm2220->Should2220Print()) || sends(u"IRS2220")) {
        add(f.Print22201);
        add(f.Print22202, all || (Dm2220 && !Dm2220->ce2220NoPenalty->AsBoolean()));
    }
    add(f.Print2439, all || sends(u"IRS2439"));
    // The link a page made for this print takes: the one of the page named.
    const auto linkOf = [](TQoformInfo* page) {
        return [page](TQoformInfo*) { return page->OnGetLinkForm ? page->OnGetLinkForm(page) : nullptr; };
    };
    if (year < 2023) {
        if (needs(f.Input3468, u"IRS3468")) {
            add(f.Print34681, all || Has3468Page1());
            add(f.Print34682, all || Has3468Page2());
            add(f.Print34683, all || Has3468Page3());
        }
    } else {
        // The copy is made only when the federal module holds the credit
        // (its own in-use answer) or every form prints.
        PrintPrepare3468(all, [input = f.Input3468](TQoformInfo*) { return input; });
    }
    if (needs(f.Input3800, u"IRS3800")) {
        add(f.Print38001);
        add(f.Print38002);
        if (year >= 2023) {
            add(f.Print3800p3, all || Has3800Part3());
            add(f.Print3800p4, all || Has3800Part3());
            add(f.Print3800p5, all || Has3800Part4());
            add(f.Print3800p6, all || Has3800Part4());
            // Line 1zz's credits, named where the form gives them no line.
            PrintPrepare3800Breakdown(linkOf(f.Print38001));
        } else {
            PrintPrepare3800Credits(all, linkOf(f.Print38001));
        }
    }
    if (needs(f.Input4136, u"IRS4136"))
        for (TQoformInfo* page : {f.Print41361, f.Print41362, f.Print41363, f.Print41364})
            add(page);
    if (needs(f.Input4255, u"IRS4255"))
        PrintPrepare4255s(all, [input = f.Input4255](TQoformInfo*) { return input; });
    // Form 4562: the Schedule A activities' forms, less those whose
    // depreciation or amortization the return overrides; the Section 179
    // summary first when it prints.
    if (dm4562) {
        T4562PrintSetup setup;
        setup.SummaryDescription = f.Print4562Sum->Description;
        TQoformInfo* schA = f.InputTSchA;
        setup.OnGetLinkForm = [schA](TQoformInfo*) { return schA; };
        dm4562->PrintSetup = setup;
        if (Dm990T)
            TWhich4562::No4562s(actSchA, Dm990T->so990TSchA, u"ZazOvr"_s, u"AmortOvr"_s);
        if (Should4562SummaryPrint())
            add(f.Print4562Sum);
        PrintPrepare4562s();
    }
    if (all)
        AddBlank4562PagesWhereMissing(list, nullptr);
    list.AddTempToList();
    if (year > 2022 && needs(f.Input4626, u"IRS4626")) {
        const auto link = [input = f.Input4626](TQoformInfo*) { return input; };
        add(f.Print4626p1);
        add(f.Print4626p2, all || (Dm4626 && Dm4626->NeedsPart1()));
        add(f.Print4626p3);
        add(f.Print4626p4);
        PrintPrepare4626CFC(all, link);
        add(f.Print4626p6);
        PrintPrepare4626Members(all, link);
        if (year >= 2024) {
            PrintPrepare4626PartVI(all, link);
            PrintPrepare4626SchA(all, link);
        }
    }
    if (Dm4797 && (all || Dm4797->HasPage1() || Dm4797->HasPage2() || sends(u"IRS4797"))) {
        add(f.Print47971);
        TQoformInfo* input4797 = f.Input4797;
        const auto link = [input4797](TQoformInfo*) { return input4797; };
        if (all || Dm4797->HasPage2())
            PrintPrepare4797p2(link, all);
        PrintPrepare4797SupplementalSchs(link);
    }
    add(f.Print4952, trust && needs(f.Input4952, u"IRS4952"));
    add(f.Print5884, needs(f.Input5884, u"IRS5884"));
    PrintPrepare6252(all);
    if (needs(f.Input6765, u"IRS6765")) {
        add(f.Print67651);
        add(f.Print67652);
        PrintPrepare6765Statement();
    }
    // The gifts of property, a page per four, each leading back to the contributions page.
    PrintPrepare8283(all, [input = f.InputContrib](TQoformInfo*) { return input; });
    if (needs(f.Input8801, u"IRS8801")) {
        add(f.Print88011);
        add(f.Print88012);
        // Part III, last year's tax at the capital gain rates, takes pages 3 and 4.
        const bool page3 = all || (Dm8801 && Form8801NeedsPage3(*Dm8801));
        add(f.Print88013, page3);
        add(f.Print88014, page3);
    }
    PrintPrepare8824(all);
    add(f.Print8827, all || Print8827GetInUse());
    add(f.Print8844, needs(f.Input8844, u"IRS8844"));
    add(f.Print8845, TDm3800::Form8845Files(year) && needs(f.Input8845, u"IRS8845"));
    if (needs(f.Input8936, u"IRS8936")) {
        add(f.Print89361);
        add(f.Print89362, year < 2023);
        // A Schedule A per vehicle, leading back to the form's page.
        if (year >= 2023)
            PrintPrepare8936SchA(all, [input = f.Input8936](TQoformInfo*) { return input; });
    }
    add(f.Print8941, needs(f.Input8941, u"IRS8941"));
    // The sales lead back to Schedule D, where their gains are.
    PrintPrepare8949ST(linkOf(f.Print1041D1));
    PrintPrepare8949LT(linkOf(f.Print1041D1));
    add(f.Print8994, needs(f.Input8994, u"IRS8994"));
    // The deduction is figured on one of its two forms: Form 8995-A above
    // the year's threshold, the simplified Form 8995 below it.
    const bool use8995A = Using8995A();
    add(f.Print8995, all || (f.Input8995->InUse() && !use8995A) || sends(u"IRS8995"));
    const auto to8995 = [input = f.Input8995](TQoformInfo*) { return input; };
    PrintPrepare8995A(all, to8995);
    add(f.Print8995ASchC, all || f.Print8995ASchC->InUse() || sends(u"IRS8995AScheduleC"));
    PrintPrepare8995ASchD(all, to8995);
}

void T990Return::UpdateWorksheetList()
{
    if (Dm().ceGenReturnType->Text() == u"990")
        return;
    TfiList& list = TfiList::GetInstance();
    const bool all = list.PrintAllForms();
    // Which worksheets a trust's Schedule D needs is the federal Schedule D
    // module's answer.
    if (TNDescriptors::TaxedAsATrust()) {
        const bool schD = DmSchD && FForms->InputSchD->InUse();
        if (all || (schD && SchDNeedsTaxWorksheet(*DmSchD)))
            list.Add(FForms->Print1041DTaxws);
        if (all || (schD && SchDNeeds1250Worksheet(*DmSchD)))
            list.Add(FForms->PrintSchD1250Gain);
    }
    PrintPrepareSchedule(u"990T worksheets"_s, *FForms, list, all);
}


// ------------------------------------------------------------------ printing

void T990Return::UpdateBatchList()
{
    BatchList = {u"990T - Return"_s, u"990T - Extension"_s, u"990 - Return"_s, u"990 - Extension"_s};
}

void T990Return::BatchPrintForm(const QString& entry)
{
    bool number = false;
    const int n = entry.trimmed().toInt(&number);
    if (!number)
        return;
    // The pages taken in for this print go whatever happens: the next
    // client of the batch must not find them.
    const auto clear = qScopeGuard([this] { ClearDynoPrint(); });
    switch (n) {
    case 0:
    case 2: {
        SetAllPrintFormCopies(1);
        const int bill = fiList().PrintList().IndexOf(u"Client Bill"_s);
        if (bill >= 0)
            SetPrintFormCopies(bill, 0);
        PrintAll(true);
        break;
    }
    case 1:
    case 3:
        SetAllPrintFormCopies(0);
        if (FmMenu())
            FmMenu()->SetMenuFormCopies(1);
        for (int i = 0; i < GetPrintListCount(); ++i)
            if (Is8868Page(GetfiPrintForm(i)))
                SetPrintFormCopies(i, 1);
        PrintAll(true);
        break;
    default:
        break;
    }
}

void T990Return::PrintForm(TQoformInfo* page, bool SetPrintDate)
{
    TReturn::PrintForm(page, SetPrintDate);
    if (!SetPrintDate || !page)
        return;
    AppendPrintDate(page, {FForms->PrintPage1, FForms->PrintZ1}, fpd990);
    AppendPrintDate(page, {FForms->PrintT1}, fpd990T);
    if (!page->Description.startsWith(u"Form 8868") || !Dm8868 || !Dm8868->cs8868 || !Dm8868->so8868)
        return;
    // The page names the extension it is ("Form 8868 (990T)"): a 990's list
    // may hold the 990-T's extension too.
    QString prog = Dm8868->cs8868->GetProg();
    if (page->Description.contains(u"(990T)"))
        prog = u"T"_s;
    else if (page->Description.contains(u"(990)"))
        prog.clear();
    const int row = Dm8868->cs8868->FindProgAndExtPage(TDm8868::GetProgAndExtID(prog));
    if (row < 0)
        return;
    // Marked once: a second print must not make the return "changed".
    ICalcElement* printed = Dm8868->so8868->GetSchItem(row, u"Printed");
    if (printed && !printed->AsBoolean())
        printed->SetText(u"Y"_s);
}

void T990Return::PrintAll(bool FirstCopy)
{
    FDividerPrinted = false;
    OnBeforePrintPage = [this](TQoformInfo* page) { PrintwsDivider(page); };
    const auto clear = qScopeGuard([this] { OnBeforePrintPage = nullptr; });
    for (int i = 0; i < GetPrintListCount(); ++i) {
        TQoformInfo* page = GetfiPrintForm(i);
        const int copies = GetPrintFormCopies(i);
        if (!page || copies <= 0)
            continue;
        PrintForm(page, FirstCopy);
        SetPrintFormCopies(i, copies - 1);
    }
}

void T990Return::PrintOutPageToPrinter(TQoformInfo* Sender)
{
    for (int i = 0; i < GetPrintListCount(); ++i) {
        if (GetfiPrintForm(i) != Sender || GetPrintFormCopies(i) <= 0)
            continue;
        PrintForm(Sender, true);
        SetPrintFormCopies(i, GetPrintFormCopies(i) - 1);
        return;
    }
}

void T990Return::SetCopies(int value) { SetAllPrintFormCopies(value); }

void T990Return::Set990and990TPDFReturnCopies(TPrintReturnSetup* setup)
{
    SetAllPrintFormCopies(1);
    if (setup)
        setup->SetNonReturnCopiesToZero();
    for (int i = 0; i < GetPrintListCount(); ++i)
        if (Is8868Page(GetfiPrintForm(i)))
            SetPrintFormCopies(i, 0);
}

void T990Return::Set8868PDFReturnCopies(TPrintReturnSetup*)
{
    SetAllPrintFormCopies(0);
    for (int i = 0; i < GetPrintListCount(); ++i)
        if (Is8868Page(GetfiPrintForm(i)))
            SetPrintFormCopies(i, 1);
}

bool T990Return::IsWorksheet(const TQoformInfo* page)
{
    if (!page)
        return false;
    const QString& description = page->Description;
    return description.startsWith(u"990T ws p") || description == u"Sch D 1250 Gain ws"
        || description == u"Sch D, Tax ws";
}

bool T990Return::Is8868Page(const TQoformInfo* page) { return ::Is8868Page(page); }

void T990Return::PrintwsDivider(TQoformInfo* Sender)
{
    if (FDividerPrinted || !IsWorksheet(Sender))
        return;
    // The divider is a sheet of its own on the job: it takes no copy and no
    // print date, and the page after it starts a sheet of its own.
    if (HostPrintForm)
        HostPrintForm(FForms->PrintWSDivider);
    FDividerPrinted = true;
}

void T990Return::SetWorksheetCopies(int value)
{
    for (int i = 0; i < GetPrintListCount(); ++i)
        if (IsWorksheet(GetfiPrintForm(i)))
            SetPrintFormCopies(i, value);
}

void T990Return::UpdateLettersWithPrintDate()
{
    if (!TransLtrSettings(this).DatedLetters)
        return;
    UpdateTransWithPrintDate(u"Transmittal Letter"_s, [] { return TTransLtrRet::CreateMainLetter(); });
    UpdateTransWithPrintDate(u"Wild card letter"_s, [] { return TTransLtr::CreateWildcardLetter(); });
}
