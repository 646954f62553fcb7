#include "modules/exempt/module/Ret990.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/exempt/module/Ret990Units.h"

#include "host/runtime/calc/DataModule.h"
#include "host/app/BackStack.h"
#include "host/app/Calculator.h"
#include "host/app/DmCommon.h"
#include "host/app/FirmInfo.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/archive/WriteFailure.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FedPageLinks.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/EFileChanged.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/NDates.h"
#include "modules/exempt/module/FedLinks.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/schedules/SchModules.h"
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

T990Return* AReturn = nullptr;

namespace {

// The side list of the module's return, made by the first Start. The main
// window may take it down first; the pointer then reads none.
QPointer<TfmSide> SideBar;


bool RecordEmpty(const TCalcHeader* record)
{
    if (!record)
        return true;
    for (const auto& field : record->Children())
        if (const auto* element = dynamic_cast<const TCalcElement*>(field.get()); element && !element->IsEmpty())
            return false;
    return true;
}

QString LoadFailedText()
{
    return u"The return's data file could not be read, so this return will not be saved: the client's archive "
           u"keeps the data file as it was."_s;
}

// ---- page classes of the module

struct TClassEntry {
    QString Name;
    std::function<QWidget*(QWidget*)> Factory;
};

std::vector<TClassEntry>& VelmoClasses()
{
    static std::vector<TClassEntry> classes;
    return classes;
}

}  // namespace

TVelmoClass::TVelmoClass(const char16_t* name, std::function<QWidget*(QWidget*)> factory)
{
    VelmoClasses().push_back({QString::fromUtf16(name), std::move(factory)});
}

// ------------------------------------------------------------------ life

namespace {

// The 990-T's part of the return's recalculation and rollover, each
// reaching the module at the time of the call.
void Connect990TToReturn(TDmNClc& main)
{
    Connect990T(main.Neighbours);
    main.RolloverSteps.RollValuesTo8801 = [] {
        if (Dm990T)
            Dm990T->RollValuesTo8801();
        else if (Dm8801)
            Dm8801->Rollover();
    };
    main.RolloverSteps.Rollover990T = [] {
        if (Dm990T)
            Dm990T->Rollover();
    };
    if (Dm990T)
        Dm990T->OnGetDueMonths = [](const QString& id) { return GetDueMonthsAfterFYEnd(id); };
}

// Line 1 of Form 8868 says to when the return is extended: a filed row not
// yet printed, other than a plan's (Form 5330), is dated the return's due
// date six months on unless the preparer typed a date; and the 990's row
// asks whether the return is the first or the last as the return says,
// until the preparer ticks one of its three boxes. A row the preparer only
// looked at gets nothing, so that leaving the page without an entry leaves
// no row behind.
void DateExtensionRow(int row)
{
    if (!Dm8868 || !Dm8868->so8868 || !DmNClc || !Dm8868->cs8868->RowNeedsRecalc(row) || Dm8868->cs8868->Is5330(row))
        return;
    TCalcSchedule& rows = *Dm8868->so8868;
    if (!rows.GetSchItem(row, u"FileIt")->AsBoolean())
        return;
    ICalcElement* extDate = rows.GetSchItem(row, u"ExtDate");
    if (!extDate->AsDate().isValid()) {
        // Rows of the forms before 2023 name the 990-T "T1".
        const QString id = rows.GetSchItem(row, u"ID")->Text();
        extDate->SetText(GetDueDate(DmNClc->ceFYEnd->AsDate(), 6, id.startsWith(u'T') ? u"T"_s : id));
    }
    ICalcElement* initial = rows.GetSchItem(row, u"InitialRet");
    ICalcElement* final = rows.GetSchItem(row, u"FinalRet");
    if (Dm8868->cs8868->GetProg().isEmpty() && initial->IsEmpty() && final->IsEmpty()
        && rows.GetSchItem(row, u"AcctPer")->IsEmpty()) {
        initial->SetText(DmNClc->ceGenInitRet->Text());
        final->SetText(DmNClc->ceGenFinalRet->Text());
    }
}

}  // namespace

T990Return::T990Return()
{
    WhichReturn.clear();
    SetProgram(prExempt);
    JDebug.Send(u"Trace"_s, u"In T990Return.Create"_s);
    OnSetReturnDueDates = [this](QObject* sender) { SetReturnDueDates(sender); };
    OnBumpUpDates = [this](const QString& folder) { BumpUpDates(folder); };
    OnSkipDataModule = [this](const TControlledDataModule* module) { return SkipDataMoudle(module); };
    FForms = new TNDescriptors(this);
    SetScheduleEvents(*FForms);
    for (TQoformInfo* descriptor : FForms->All())
        AddPageDescriptor(descriptor);
    // The global is cleared before the loader starts, so the loader's
    // assignment is never overwritten.
    DmNClc = nullptr;
    LoadDataModuleThread([this] { DoLoading(); });
}

T990Return::~T990Return()
{
    // The builder may still be making the data module.
    JoinLoaderThread();
    if (AReturn == this)
        AReturn = nullptr;
}

void T990Return::DoLoading()
{
    LogData(u"In T990Return.DoLoading"_s);
    auto* module = new TDmNClc;
    ConnectFederalForms(module->Neighbours);
    ConnectScheduleModules(*module);
    if (Dm990T)
        Connect990TToReturn(*module);
    // After every load, also of an empty file, before the file's repairs:
    // the federal figures the file's records give are there before anything
    // reads them.
    module->AfterLoadSteps.push_back([this] {
        FForms->UpdateSchDHelpContext();
        if (DmSchK1)
            DmSchK1->CalcTotals();
        if (Dm4797)
            Dm4797->CalcTotals();
        if (Dm4952)
            Dm4952->Calc4952();
        if (Dm4684) {
            Dm4684->TakeOneCasualtyIntoList();
            Dm4684->Calc4684();
        }
        if (Dm3468)
            Dm3468->TakeOneFormIntoList(TNDescriptors::ReturnYear());
    });
    DmNClc = module;
    LoadDataModule(module);
    LogData(u"Leaving T990Return.DoLoading"_s);
}

bool T990Return::GetLoaded()
{
    WaitForDataModuleToBeLoaded();
    return true;
}

TfmSide* T990Return::SideList() const { return SideBar; }

QString T990Return::DataFileName()
{
    const TPackage* pack = Api().GetPack(prExempt);
    return Api().GetClFile() + TwoDigitTaxYear() + QString(pack ? pack->Letter() : u'N');
}

QString T990Return::ArchiveName() const { return Api().GetClFile() + TwoDigitTaxYear() + u'Z'; }

QString T990Return::DataFileBase() { return Api().GetClFile() + TwoDigitTaxYear(); }

// ------------------------------------------------------------------ Start

void T990Return::Start()
{
    LogData(u"1. In T990Return.Start"_s);
    WaitForDataModuleToBeLoaded();
    if (CheckedOut())
        throw EClientLocked(CheckOutMessage());
    LogData(u"2. In T990Return.Start"_s);
    FChangeSaved = false;

    TTaxInterface& api = Api();
    const QString clientFile = api.GetClFile();
    const QString yy = TwoDigitTaxYear();
    if (!ClZip)
        throw Exception(u"The exempt-organization return needs the client archive."_s);
    ClZip->SetFilename(ArchiveName());

    // The depreciation module refreshes the client's depreciation and its
    // bridge before this return reads the bridge.
    RefreshDepreciationForStart();

    api.SetUseSidePanel(true);
    if (!SideBar) {
        LogData(u"Create Sidebar"_s);
        SideBar = new TfmSide(this);
        SideBar->SetFirstPageInfo(FForms->InputPart1);
    }
    api.BackStack()->Init([] {
        if (SideBar)
            SideBar->SyncList();
    });
    if (QToolBar* other = api.MainControls().Other)
        other->show();
    if (QToolBar* tools = api.MainControls().Tools)
        tools->show();
    SetProgramCaption(u"PARVEN 990"_s);

    CreateMenu();
    SetupInputForms();
    FmMenu()->QuitIt = false;
    api.Merge(FmMenu()->MainMenu1);

    DmReturn = &Dm();
    if (DmFed)
        DmFed->ReturnYear = TNDescriptors::ReturnYear();
    FForms->SetFedFormInfos();
    // Nothing the previous client left in the other modules' records
    // may reach this one.
    ClearRemoteDataModules(Dm(), true);
    AddRemoteDetailForms(Dm(), [this](TQoformInfo* descriptor) { LoadRemoteDetailList(descriptor); });

    if (DmCommon)
        DmCommon->InitializeReturnDates();
    SetDataFile(DataFileName());
    LoadAndRecalculate();

    LogData(u"Before Redo"_s);
    FStarting = true;
    {
        const auto started = qScopeGuard([this] { FStarting = false; });
        RedoFormsMenu();
    }

    LogData(u"Before LastProgramPage"_s);
    bool found = !LastPageString().isEmpty() && SetLastProgramPage(LastPageString());
    LogData(u"Before SettingActivePage"_s);
    if (!found) {
        TDmNClc& n = Dm();
        TQoformInfo* first = FForms->InputPart1;
        if (n.ceFirstTime->Text() != u"N")
            first = FForms->DemoType;
        else if (n.ceGenReturnType->Text() == u"990T")
            first = FForms->InputT1;
        else if (n.ceFile990EZ->AsBoolean())
            first = FForms->InputZ1;
        SetActivePage(first);
    }

    SideBar->MyShow();
    SideBar->SyncList();
    ShowToolBarButtons();
    SetCaption();
    // A return new to the client is saved at its first close, with the
    // preparer's defaults it was given.
    if (!FLoadFailed && Dm().df990->Loaded())
        MarkChangedSinceOpened(FilesSaved());
}

std::vector<TCalcFile*> T990Return::FilesSaved() const
{
    return {Dm().df990, Dm3115 ? Dm3115->df3115 : nullptr};
}

void T990Return::LoadAndRecalculate()
{
    TDmNClc& n = Dm();
    FLoadFailed = false;
    bool loaded = false;
    try {
        // Calculations stay on while the return loads and computes: the
        // recalculation below is the return's first.
        n.CalcLayer->SetState(0);
        LogData(u"Before LoadDataFile"_s);
        LoadDataFile();
        loaded = true;
        LogData(u"After LoadDataFile"_s);
        SetFirmInformation();
        n.AssignPermanentInformation();
        CalculateDepreciation();
        LogData(u"Before CalculateAllSchedules"_s);
        n.CalculateAllSchedules(nullptr);
        LogData(u"Before RecalcAll"_s);
        n.RecalcAll();
    } catch (const Exception& e) {
        // An opening the disk has no room to save is refused whole, with the
        // reason, rather than left open with a close that would be refused.
        if (IsNoRoomToSave(e))
            throw;
        // A return whose data file could not be read holds what was left of
        // it: saving it would replace the client's data in the archive.
        FLoadFailed = !loaded;
        QString text = u"Load and Recalculate Exception: %1"_s.arg(e.Message());
        if (FLoadFailed)
            text += u"\n\n"_s + LoadFailedText();
        LogData(text);
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, text);
    }
}

// ------------------------------------------------------------------ loading

void T990Return::LoadDataFile()
{
    TDmNClc& n = Dm();
    try {
        ReadDepreciationBridge();
        n.LoadF(DataFile());
        // Before the register's figures and the calculations reach it.
        if (n.df990->Loaded())
            KeepAsOpened({n.df990});
        SetPermanentFileInfo();
        if (n.csFuncExp)
            n.csFuncExp->ClientInit(false);
        // The extension's figures are this return's.
        if (Dm8868 && Dm8868->cs8868) {
            Dm8868->cs8868->OnGetReturnValues = [](int row) {
                DateExtensionRow(row);
                if (Dm990T)
                    Dm990T->Get8868ReturnValuesRec(row);
            };
            Dm8868->cs8868->CallbackObject = this;
        }
    } catch (const EMissingFile&) {
        // A client new to this module starts empty, as the host's client.
        n.CalcLayer->SetClientType(QString(Api().GetClType()));
        n.CalcLayer->SetClientName(Api().GetClName());
    }
    TakeRegister4797Sales();
    if (Dm3115) {
        Dm3115->Load3115(DataFileBase());
        KeepAsOpened({Dm3115->df3115});
    }
}

void T990Return::CalculateDepreciation()
{
    if (Dm4797)
        Dm4797->CalcZaz4797();
    if (dm4562)
        dm4562->CalculateAll4562s();
}

void T990Return::ReadDepreciationBridge()
{
    // The exempt organization's forms are the return's own and its 990-T activities'.
    ReadClientBridge(u'E', TNDescriptors::ReturnYear(), DataFileBase());
}

void T990Return::SetPermanentFileInfo()
{
    TDmNClc& n = Dm();
    TTaxInterface& api = Api();
    if (RecordEmpty(n.ioGen)) {
        // A client new to this module takes the signed-in preparer's defaults.
        if (const TFirmInfo* preparer = api.FirmInfo()) {
            if (preparer->PrintPreparer)
                n.ceGenIRSDiscuss->SetText(u"Y"_s);
            n.ceGenPrepSSN->SetText(!preparer->PTIN.isEmpty() ? preparer->PTIN : preparer->SSN);
            n.ceGenSelfEmployed->SetText(YorN(preparer->SelfEmployed));
        }
    }
    if (n.ceGenReturnType->IsEmpty())
        n.ceGenReturnType->SetText(u"990"_s);
    n.AssignPermanentInformation();
    const QDate yearEnd = api.GetFYEnd();
    n.ceFYEnd->SetText(yearEnd.isValid() ? DateIntoMDY(yearEnd) : QString());
}

void T990Return::SetFirmInformation() { SetPreparerAndFirmElements(nullptr); }

void T990Return::SetPreparerAndFirmElements(QObject*)
{
    TDmNClc& n = Dm();
    TTaxInterface& api = Api();
    std::unique_ptr<TFirmInfo> lookedUp;
    const TFirmInfo* preparer = api.PreparerOfPTIN(n.ceGenPrepSSN->Text(), lookedUp);
    if (!preparer)
        return;

    if (DmCommon)
        DmCommon->SetPreparerInformation(*preparer);
    // The paid-preparer block the forms print is the common data module's.
    if (!preparer->PrintPreparer) {
        if (DmCommon)
            for (TCalcElement* element :
                 {DmCommon->cePrepName, DmCommon->cePrepSSN, DmCommon->cePrepPTIN, DmCommon->cePrepSelfEmployed,
                  DmCommon->cePrepPhone, DmCommon->ceFirmName, DmCommon->ceFirmAddr, DmCommon->ceFirmCity,
                  DmCommon->ceFirmEIN, DmCommon->ceFirmPhone})
                element->SetText(QString());
    }
}

void T990Return::LoadAndRecalc(const QString& id)
{
    WaitForDataModuleToBeLoaded();
    EmptyEveryDataModule();
    TDmNClc& n = Dm();
    if (DmCommon)
        DmCommon->InitializeReturnDates();
    SetDataFile(DataFileName());
    // The extension calculator asks the current return which program it is,
    // and files by the return's year.
    DmReturn = &n;
    if (DmFed)
        DmFed->ReturnYear = TNDescriptors::ReturnYear();
    FLoadFailed = false;
    bool loaded = false;
    try {
        LoadDataFile();
        loaded = true;
        SetFirmInformation();
        CreateMenu();
        FmMenu()->QuitIt = false;
        n.AssignPermanentInformation();
        n.ceHasReturn->SetText(QString());
        bool isNumber = false;
        int kind = id.toInt(&isNumber);
        if (!isNumber)
            kind = -1;
        if (kind >= 2) {
            n.ceGenReturnType->SetText(u"990"_s);
            n.ceHasReturn->SetBoolean(!n.ExemptStatus().isEmpty());
        } else if (kind >= 0) {
            n.ceGenReturnType->SetText(u"990T"_s);
            n.ceHasReturn->SetBoolean(Dm990T && !Dm990T->ceGenTType->IsEmpty());
        }
        if (kind >= 0 && !n.ceHasReturn->AsBoolean())
            return;
        const bool extension = kind == 1 || kind == 3;
        if (n.ceHasReturn->AsBoolean() && extension)
            MarkExtensionFiled();
        CalculateDepreciation();
        n.CalculateAllSchedules(nullptr);
        n.RecalcAll();
        if (n.ceHasReturn->AsBoolean() && kind == 3 && TNDescriptors::ReturnYear() >= 2023 && Dm8868
            && Dm8868->cs8868)
            Dm8868->cs8868->DropInFYBegin(TDm8868::GetProgAndExtID(Dm8868->cs8868->GetProg()));
    } catch (const Exception& e) {
        FLoadFailed = !loaded;
        const QString text = u"Load and Recalculate Exception: %1"_s.arg(e.Message());
        LogData(text);
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, text);
    }
}

void T990Return::MarkExtensionFiled()
{
    if (!Dm8868 || !Dm8868->cs8868 || !Dm8868->so8868)
        return;
    Tclc8868& extension = *Dm8868->cs8868;
    TCalcSchedule& rows = *Dm8868->so8868;
    const QString id = TDm8868::GetProgAndExtID(extension.GetProg());
    int row = extension.FindProgAndExtPage(id);
    if (row < 0) {
        row = rows.AddRow();
        rows.GetSchItem(row, u"ID")->SetText(id);
    }
    ICalcElement* fileIt = rows.GetSchItem(row, u"FileIt");
    if (!fileIt->AsBoolean()) {
        fileIt->SetBoolean(true);
        extension.DropInLessThan12mo(row);
    }
}

// ------------------------------------------------------------------ saving and closing

void T990Return::SaveDataFile(int dosOrZipFormat)
{
    TDmNClc& n = Dm();
    if (FLoadFailed)
        throw Exception(LoadFailedText());
    // A figure cleared and computed anew (a preview, a PDF) is no change to save.
    ForgetUndoneChanges(FilesSaved());
    const bool modified = n.df990->Modified();
    JDebug.Send(u"DmNClc.df990.Modified"_s, modified);
    const bool change = modified && dosOrZipFormat == -1;
    if (change)
        n.ceFirstTime->SetText(u"N"_s);
    n.SaveF(DataFile(), dosOrZipFormat);
    n.df990->SetModified(false);
    FChangeSaved = FChangeSaved || change;
    if (Dm3115)
        Dm3115->Save3115(DataFileBase());
    if (OnSetReturnDueDates)
        OnSetReturnDueDates(this);
}

bool T990Return::CanClose()
{
    if (!LeavePageForClose())
        return false;
    TDmNClc& n = Dm();
    ForgetUndoneChanges(FilesSaved());
    const bool modified = n.df990->Modified();
    FStatusTickled = modified || FChangeSaved || Api().ClientDueDatesChanged() || Api().ClientStatusChanged();
    // A change of accounting method is the client's, kept apart from the
    // return: it alone is reason enough to save.
    const bool changed = modified || (Dm3115 && Dm3115->Modified());
    if (!(FmMenu() && FmMenu()->QuitIt) && changed) {
        if (FLoadFailed)
            ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                            u"The changes to this return were not saved. "_s + LoadFailedText());
        else {
            TellOfChangesSinceEFilePrepared();
            SaveDataFile(-1);
        }
    }
    CleanUp(-1);
    return true;
}

void T990Return::CleanUp(int dosOrZipFormat) { CleanUpLooseFiles(dosOrZipFormat); }

QString T990Return::OtherReturnsOnClose() const
{
    if (Api().GetTaxYear().GetAsInt() < 2022)
        return {};
    // The 990-T is filed with the 990 when it reports any of these.
    for (const char16_t* path :
         {u"Dm990T.ceT1AllUnrelated", u"Dm990T.ceT2SubTot", u"Dm990T.ceT2TotTax", u"Dm990T.ceT2Payments"})
        if (const ICalcElement* amount = FindCalcPath(QStringView(path)); amount && amount->AsAmount() > 0)
            return u"$%1$"_s.arg(int(fpd990T));
    return {};
}

void T990Return::Close()
{
    TTaxInterface& api = Api();
    ShowStatusUpdateWindow(FStatusTickled, OtherReturnsOnClose());
    ClearInputForms();
    if (FmMenu())
        api.UnMerge(FmMenu()->MainMenu1);
    ColdStoreForms();
    if (SideBar)
        SideBar->close();
    if (FmMenu())
        FmMenu()->close();
    RemoveToolBarButtons();
    FinishClose();
}

void T990Return::SetCaption()
{
    QMainWindow* window = Api().MainControls().MainForm;
    if (!window)
        return;
    // The day the return's year begins: a fiscal or short year's own, the
    // first of January only for a calendar year.
    const QDate begin = DmNClc ? DmNClc->ceFYBegin->AsDate() : QDate();
    window->setWindowTitle(u"PARVEN 990/990-T "_s + u" - "_s + Api().GetClName() + u" - "_s
                           + (begin.isValid() ? begin.toString(u"MM/dd/yy"_s) : u"01/01/"_s + TwoDigitTaxYear()));
}

void T990Return::Recalculate() { Dm().RecalcAll(); }

void T990Return::CreateMenu()
{
    if (FmMenu())
        return;
    QWidget* panel = TaxApi ? TaxApi->MainControls().SidePanel : nullptr;
    SetFmMenu(new TFmMenuVelmo(panel));
}

// ------------------------------------------------------------------ input pages

std::vector<TQoformInfo*> T990Return::GetInputScreens() const
{
    const TNDescriptors& f = *FForms;
    std::vector<TQoformInfo*> list;
    const auto add = [&list](TQoformInfo* page) { list.push_back(page); };
    const auto addIf = [&list](TQoformInfo* page, bool include) {
        if (include)
            list.push_back(page);
    };
    const auto inUse = [&list](TQoformInfo* page) {
        if (page->InUse())
            list.push_back(page);
    };

    add(f.DemoType);
    const TDmNClc& n = Dm();
    if (n.Doing990()) {
        const bool ez = n.ceFile990EZ->AsBoolean();
        if (ez)
            for (TQoformInfo* page : {f.GenInfoZ, f.InputZ1, f.InputZ2, f.InputZ3, f.InputZ4})
                add(page);
        else
            for (TQoformInfo* page : {f.GenInfo, f.InputPart1, f.InputPart3, f.InputPart4, f.InputPart5,
                                      f.InputPart6, f.InputPart7, f.InputPart8, f.InputPart9, f.InputBalSheet,
                                      f.InputPart11, f.InputPart12})
                add(page);
        if (f.IsSchAInUse()) {
            add(f.InputSchA1);
            for (TQoformInfo* page : {f.InputSchA2, f.InputSchA3, f.InputSchA4, f.InputSchA5})
                inUse(page);
        }
        add(f.InputSchB);
        for (TQoformInfo* page : {f.InputSchC1, f.InputSchC2, f.InputSchC3})
            inUse(page);
        if (!ez)
            for (TQoformInfo* page : {f.InputSchD1, f.InputSchD3, f.InputSchD6, f.InputSchD11})
                inUse(page);
        for (TQoformInfo* page : {f.InputSchE, f.InputSchF1, f.InputSchF2, f.InputSchG1, f.InputSchG2, f.InputSchG3,
                                  f.InputSchI})
            inUse(page);
        if (f.InputSchJ2GetInUse()) {
            add(f.InputSchJ1);
            add(f.InputSchJ2);
        }
        for (TQoformInfo* page : {f.InputSchL, f.InputSchM, f.InputSchN})
            inUse(page);
    } else {
        const int year = TNDescriptors::ReturnYear();
        const bool trust = TNDescriptors::TaxedAsATrust();
        for (TQoformInfo* page : {f.GenInfoT, f.InputT1, f.InputTSchA, f.InputContrib, f.InputSchD})
            add(page);
        addIf(f.Input1041SchI, trust);
        addIf(f.Input1116List, trust && year >= 2021);
        addIf(f.Input1118List, !trust && year >= 2023);
        for (TQoformInfo* page : {f.Input2220, f.Input3468, f.Input3800, f.Input4136, f.Input4255})
            add(page);
        addIf(f.Input4626, year > 2022 && TNDescriptors::OrgedAsACorp());
        add(f.Input4797);
        addIf(f.Input4952, trust);
        for (TQoformInfo* page : {f.Input5884, f.Input6252, f.Input6765})
            add(page);
        addIf(f.Input8801, trust);
        for (TQoformInfo* page : {f.Input8824, f.Input8844})
            add(page);
        addIf(f.Input8845, TDm3800::Form8845Files(year));
        for (TQoformInfo* page : {f.Input8936, f.Input8941, f.Input8994})
            add(page);
        addIf(f.Input8995, trust);
        add(f.Input990W);
    }
    for (TQoformInfo* page : {f.Input970List, f.Input3115List, f.Input8868})
        add(page);
    return list;
}

void T990Return::SetupInputForms() { SetInputForms(GetInputScreens()); }

void T990Return::SetActivePage(TQoformInfo* page)
{
    if (!TaxApi || page == TaxApi->ActivePage())
        return;
    // A page left for another goes on the back stack as the host turns.
    TaxApi->SetActivePage(page);
    if (SideBar)
        SideBar->SyncList();
    if (QToolButton* back = TaxApi->GetTool(u"BM_BACK"_s))
        back->setEnabled(TaxApi->BackStack()->Count() > 0);
    UpdatePrintPageButtons();
}

bool T990Return::SetLastProgramPage(const QString& text) { return OpenPageOfSetupText(FForms->All(), text); }

void T990Return::RedoFormsMenu()
{
    TTaxInterface& api = Api();
    TReturn::RedoFormsMenu();
    LogData(u"In RedoForms"_s);
    TQoformInfo* active = api.ActivePage();
    TPageForm* extension = nullptr;
    if (active && active == FForms->Input8868)
        extension = api.FormByClass(active->GetFormClass());
    if (extension)
        extension->DoDeactivate();

    LogData(u"Unmerge"_s);
    CreateMenu();
    api.UnMerge(FmMenu()->MainMenu1);
    ClearInputForms();
    SetupInputForms();
    LogData(u"SetFormsMenu"_s);
    api.Merge(FmMenu()->MainMenu1);
    LogData(u"InitMenuITems"_s);
    FmMenu()->InitMenuItems();
    UpdatePrintButtons();
    LogData(u"Refresh"_s);
    if (SideBar)
        SideBar->RefreshAvailable();

    if (InputFormIndexOf(active) < 0) {
        // While the client starts, its first page is chosen right after.
        if (!FStarting && SideBar) {
            LogData(u"Setting first page info"_s);
            const TDmNClc& n = Dm();
            SideBar->SetFirstPageInfo(n.ceGenReturnType->Text() != u"990" ? FForms->InputT1
                                      : n.ceFile990EZ->AsBoolean()        ? FForms->InputZ1
                                                                          : FForms->InputPart1);
            LogData(u"myShow"_s);
            SideBar->MyShow();
            LogData(u"goto first page"_s);
            FirstPage();
        }
    } else {
        if (SideBar)
            SideBar->SyncList();
        if (extension)
            extension->DoActivate();
    }
    LogData(u"Leaving Redo"_s);
}

void T990Return::FirstPage()
{
    if (SideBar)
        SideBar->FirstPage();
}

void T990Return::LastPage()
{
    if (SideBar)
        SideBar->LastPage();
}

void T990Return::NextPage()
{
    if (SideBar)
        SideBar->NextPage();
}

void T990Return::PrevPage()
{
    if (SideBar)
        SideBar->PrevPage();
}

void T990Return::Toggle990TClick(bool down)
{
    Dm().ceGenReturnType->SetText(down ? u"990T"_s : u"990"_s);
    // The 990-T's computation says how the organization is taxed, and with
    // it which federal forms' pages the list offers.
    if (down)
        Dm().RecalcAll();
    RedoFormsMenu();
}

// ------------------------------------------------------------------ tool buttons

void T990Return::ShowTool(const QString& name, const QString& hint, std::function<void()> onClick)
{
    Api().ShowTool(name, hint, true, std::move(onClick));
}

void T990Return::ShowToolBarButtons()
{
    TTaxInterface& api = Api();
    api.ShowBackTool();
    ShowTool(u"BM_SAVE"_s, u"Save"_s, [] {
        if (FmMenu())
            FmMenu()->mnSaveClick();
    });
    ShowTool(u"BM_PRINT"_s, u"Print Return"_s, [] {
        if (FmMenu())
            FmMenu()->mnPrintReturnClick();
    });
    ShowTool(u"BM_PFORMS"_s, u"Print Selected Forms"_s, [] {
        if (FmMenu())
            FmMenu()->mnPrintFormsClick();
    });
    // The business edition has no letters or bills: its menu hides the bill.
    const bool business = api.IsBusinessEdition();
    if (FmMenu())
        FmMenu()->mnClientBill->setVisible(!business);
    if (!business) {
        ShowTool(u"BM_LETTER"_s, u"Transmittal letters"_s, [] {
            if (FmMenu())
                FmMenu()->mnTransmittalClick();
        });
        ShowTool(u"BM_BILL"_s, u"Client Bill"_s, [] {
            if (FmMenu())
                FmMenu()->mnClientBillClick();
        });
    }
    ShowTool(u"BM_CALC"_s, u"Calculator"_s, [] {
        if (FmMenu())
            FmMenu()->mnCalculatorClick();
    });
    FButtonsShown = true;
    UpdatePrintButtons();
    UpdatePrintPageButtons();
}

void T990Return::UpdatePrintButtons()
{
    if (!FButtonsShown || !FmMenu())
        return;
    const bool printable = FmMenu()->mnPrintReturn->isEnabled();
    for (const QString& name : {u"BM_PRINT"_s, u"BM_PFORMS"_s})
        Api().GetTool(name)->setEnabled(printable);
}

void T990Return::UpdatePrintPageButtons()
{
    // Until Start shows the buttons there are none to trade.
    if (!FButtonsShown)
        return;
    TTaxInterface& api = Api();
    const TQoformInfo* active = api.ActivePage();
    if (active && active->Kind == pkForm) {
        api.RemoveTool(u"BM_990T"_s);
        ShowTool(u"BM_PFORM"_s, u"Print current page"_s, [this] { PrintOneForm(); });
        ShowTool(u"BM_ZOOMIN"_s, u"Zoom in on preview page"_s, [] {
            if (TaxApi && TaxApi->Callbacks().ChangeZoom)
                TaxApi->Callbacks().ChangeZoom(1);
        });
        ShowTool(u"BM_ZOOMOUT"_s, u"Zoom out on preview page"_s, [] {
            if (TaxApi && TaxApi->Callbacks().ChangeZoom)
                TaxApi->Callbacks().ChangeZoom(-1);
        });
        return;
    }
    for (const QString& name : {u"BM_PFORM"_s, u"BM_ZOOMIN"_s, u"BM_ZOOMOUT"_s})
        api.RemoveTool(name);
    QToolButton* toggle = api.GetTool(u"BM_990T"_s);
    QObject::disconnect(toggle, &QToolButton::clicked, nullptr, nullptr);
    toggle->setCheckable(true);
    toggle->setChecked(DmNClc && DmNClc->ceGenReturnType->Text() == u"990T");
    QObject::connect(toggle, &QToolButton::clicked, toggle, [this](bool down) {
        try {
            Toggle990TClick(down);
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
        }
    });
    toggle->setToolTip(u"990/990-T"_s);
    toggle->show();
}

void T990Return::RemoveToolBarButtons()
{
    TTaxInterface& api = Api();
    FButtonsShown = false;
    for (const QString& name : {u"BM_BACK"_s, u"BM_SAVE"_s, u"BM_PRINT"_s, u"BM_PFORMS"_s, u"BM_CALC"_s,
                                u"BM_LETTER"_s, u"BM_BILL"_s, u"BM_990T"_s, u"BM_PFORM"_s, u"BM_ZOOMIN"_s,
                                u"BM_ZOOMOUT"_s})
        api.RemoveTool(name);
}

void T990Return::PrintOneForm()
{
    if (FmMenu() && SideBar)
        FmMenu()->PrintOnePage(SideBar->SelectedIndex());
}

// ------------------------------------------------------------------ print preview

void T990Return::DoPrintPreview()
{
    // The pages previewed are the pages printed: the return is brought up
    // to date, with its Schedule O boxes, as a print or an e-file brings it.
    if (FmMenu())
        FmMenu()->ReadyToEFile();
    if (SideBar)
        SideBar->SetMode(TfmSide::rmPreview);
}

void T990Return::DoUserInput()
{
    if (SideBar)
        SideBar->SetMode(TfmSide::rmInput);
}

// ------------------------------------------------------------------ the library

namespace {

std::unique_ptr<TDm990T> OwnDm990T;

void InitializeUnits()
{
    for (const TClassEntry& entry : VelmoClasses())
        RegisterClass(entry.Name, entry.Factory);
    // The 990-T's Form 1118 pages.
    OvarisInitialize();
    // The 990-T keeps its records in the 990 data file: it is there before
    // the first client's file is read.
    if (!Dm990T)
        OwnDm990T = std::make_unique<TDm990T>();
    CreateScheduleModules();
    AReturn = new T990Return;
    SideBar = nullptr;
    SetFmMenu(nullptr);
}

void FinalizeUnits()
{
    // What the module handed the federal forms points into this library:
    // it goes before the library does, or the program would call into, or
    // free through, code that is no longer loaded.
    if (Dm8868 && Dm8868->cs8868) {
        Dm8868->cs8868->OnGetReturnValues = nullptr;
        Dm8868->cs8868->OnGetDueMonths = nullptr;
        Dm8868->cs8868->CallbackObject = nullptr;
    }
    if (DmFed)
        DmFed->FormInfos = {};
    SetFedPageLinks({});
    if (DmReturn && DmReturn == DmNClc)
        DmReturn = nullptr;
    // The return object first: its destructor waits for the loader, which
    // may still be making the data module.
    delete AReturn;
    AReturn = nullptr;
    delete FmMenu();
    SetFmMenu(nullptr);
    delete SideBar.data();
    SideBar = nullptr;
    delete DmNClc;
    DmNClc = nullptr;
    FreeScheduleModules();
    OwnDm990T.reset();
    for (const TClassEntry& entry : VelmoClasses())
        UnRegisterClass(entry.Name);
    OvarisFinalize();
}

}  // namespace

PARVEN_PACKAGE_ENTRIES(InitializeUnits, FinalizeUnits, AReturn)
