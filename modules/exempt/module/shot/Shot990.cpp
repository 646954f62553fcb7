// The screenshot run of the exempt-organization module: the shell's main
// window signs the preparer in, opens the 990 client from the client list as
// the preparer would, walks the forms menu (the next-page key, then a line of
// the side list), saves from the merged File menu, and writes a picture of
// the window.
//
//   velmoshot --screenshot=OUT.png [--client=CLIENT_FILE] [--pages=FOLDER] [--print-pdf=FILE] [--short-form]
//             [--schedules=FOLDER] [--efile=FOLDER] [--extension=FOLDER] [--preview=FOLDER] [--zoom=PERCENT]
//
// With --pages the run also turns to every page of the side list, first of
// the 990 and then of the same client made a 990-EZ (not saved), and writes
// a picture of each whole page into the folder: "990-07-Stmt of Revenue.png".
// With --print-pdf it prints the return with "Print Return" of the File menu
// into that PDF file, as a preparer without a printer would; with
// --short-form the client is made a 990-EZ first (not saved).
// With --extension it files the return's extension on the Form 8868 page
// (before the preview) and pictures the page before and after.
// With --preview it starts "Print Preview" of the File menu and writes a
// picture of each print page the side list then offers into the folder:
// "preview-02-990 - Page 1.png".
// With --schedules it puts every input page of Schedules A to N in
// use on the return (not saved) and writes a picture of each into the
// folder: "sch-05-Sch B.png".
// With --efile it walks the e-file road of the menus and writes a picture of
// each window met on it into the folder: the problem list after
// "Diagnostics", the e-file set-up, the PDF attachments, the payment by
// withdrawal, the transmission settings (from the Setup menu and as asked
// before the first transmission of a season) and the web-service window
// after the return was transmitted. The return is filed for 2023, the last
// year of the IRS schema versions the program knows: the data folder must
// hold that year's archive of the client (makedemo FOLDER 2023).
// With --roll-over it rolls the client over into that folder with the
// client list's "Roll Over to Next Year..." (the folder given where the
// preparer would choose it) and stops. With --tax-year it works as the
// program of that season: the year after this one opens a rolled client as
// next year's program would. With --bump-up it selects the food bank and
// the demo corporation in the client list, advances their dates one year
// into copies in that folder with "Advance Dates One Year..." and stops;
// --report then writes a picture of the report the list shows.
//
// PARVEN_DATA_DIR names the data folder (the screenshot script hands it a
// scratch copy of the demo data) and PARVEN_PREPARER the preparer; the
// client defaults to the demo food bank of that folder.

#include "host/app/DmCommon.h"
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/DgEfileErrors.h"
#include "host/app/print/ClientBill.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/EFileSetupDlg.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/PdfAttachDlg.h"
#include "host/fedforms/efile/PublicAddressDlg.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/PagesIn.h"
#include "host/runtime/util/Exceptions.h"
#include "host/webservice/DgPayment.h"
#include "host/webservice/DgTransSettings.h"
#include "host/webservice/DgWebService.h"
#include "host/webservice/WsPayment.h"
#include "host/webservice/WsSettings.h"
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "shell/HostServices.h"
#include "shell/mainform.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void Say(const QString& text) { std::fprintf(stderr, "velmoshot: %s\n", qPrintable(text)); }

QAction* MergedItem(QMenuBar* menu, const QString& name)
{
    for (QAction* top : menu->actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->objectName() == name)
                    return item;
    return nullptr;
}

TfmSide* SideListOf(TfmParven& window)
{
    const auto sides = PagesIn<TfmSide>(*window.pnSide, Qt::FindDirectChildrenOnly);
    return sides.isEmpty() ? nullptr : sides.first();
}

// Clicks each line of the side list (those `only` keeps, all when it is
// none) and writes the whole page it shows (not only what the window's
// scroll area lets through).
bool PicturePages(TfmParven& window, const QString& folder, const QString& prefix,
                  const std::function<bool(const QString&)>& only = {})
{
    TfmSide* side = SideListOf(window);
    if (!side) {
        Say(u"the side list is not in the side panel"_s);
        return false;
    }
    QListWidget* list = side->List();
    bool written = true;
    int pictured = 0;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (only && !only(item->text()))
            continue;
        ++pictured;
        list->setCurrentRow(row);
        Q_EMIT list->itemClicked(item);
        QCoreApplication::processEvents();
        TQoTabSheet* sheet = TaxApi->PageControl() ? TaxApi->PageControl()->GetActivePage() : nullptr;
        QWidget* page = sheet ? static_cast<QWidget*>(sheet->PageForm()) : nullptr;
        if (!page) {
            Say(u"no page shown for "_s + item->text());
            written = false;
            continue;
        }
        QString name = item->text();
        name.replace(u'/', u'-');
        const QString file = u"%1/%2-%3-%4.png"_s.arg(folder, prefix).arg(row + 1, 2, 10, QChar(u'0')).arg(name);
        if (!page->grab().save(file, "PNG")) {
            Say(u"the picture could not be written to "_s + file);
            written = false;
        }
    }
    Say(u"%1 pages of the %2 pictured"_s.arg(pictured).arg(prefix));
    return written;
}

// Files the return's extension as the preparer does: the "Yes" box of the
// Form 8868 page ticked, then the page turned to again. Pictures the page
// before and after into the folder ("8868-1-...", "8868-2-...").
bool FileExtension(TfmParven& window, const QString& folder)
{
    const auto extension = [](const QString& line) { return line.contains(u"8868"_s); };
    if (!PicturePages(window, folder, u"8868-1"_s, extension))
        return false;
    TQoformInfo* shown = TaxApi->ActivePage();
    QCheckBox* fileIt = shown && shown->GetPageForm() ? shown->GetPageForm()->findChild<QCheckBox*>(u"cbFileY"_s)
                                                       : nullptr;
    if (!fileIt) {
        Say(u"the Form 8868 page has no \"Yes\" box to file the extension"_s);
        return false;
    }
    fileIt->click();
    QCoreApplication::processEvents();
    return PicturePages(window, folder, u"8868-2"_s, extension);
}

// The side list's pages of Schedules A to E, I and M: "Sch A - Part 1", "Schedule E" ...
bool IsSchedulePage(const QString& line)
{
    for (const char16_t* start : {u"Sch A", u"Sch B", u"Sch C", u"Sch D", u"Schedule "})
        if (line.startsWith(QStringView(start)))
            return true;
    return false;
}

void Answer(QStringView path, const QString& value)
{
    if (ICalcElement* element = FindCalcPath(path))
        element->SetText(value);
}

void Recalculate()
{
    DmNClc->RecalcAll();
    TaxApi->GetPack(prExempt)->GetRet()->RedoFormsMenu();
    QCoreApplication::processEvents();
}

// Every input page of the 990's Schedules A to N, on the open return
// (not saved): the Part IV answers that call for them, then Schedule A under
// each reason its pages depend on, and Schedule C Part III of an
// organization of section 501(c)(4).
bool PictureSchedulePages(TfmParven& window, const QString& folder)
{
    TDmNClc& n = *DmNClc;
    for (TCalcElement* answer :
         {n.cersCampaign, n.cersLobby, n.cersSchool, n.cersDonorAdvised, n.cersEasement, n.cersArtCollection,
          n.cersCreditRepair, n.cersQuasiEndowments, n.cerscbLandBE, n.cerscbInvOthrSec, n.cerscbInvProgRel,
          n.cerscbOthrAsset, n.cerscbOthrLiab, n.cerscbFIN48, n.cersGAAP, n.cersGovtGrantsFE, n.cersGrantsToIndFE,
          n.cersNonCash, n.cersForeignRevenue, n.cersForeignOrg, n.cersForeignInd, n.cersFundraisingFE,
          n.cersFundraisingRV, n.cersGamingRV, n.cersEmpComp, n.cersExcessBenefitCurrent, n.cersLoanOutstanding,
          n.cersGrantToOfficer, n.cersBusRelationship, n.cersOrgTerminated, n.cersSellOffAssets})
        answer->SetText(u"Y"_s);
    bool written = true;
    struct TRound {
        const char16_t* Prefix;
        const char16_t* Reason;
        const char16_t* Type;
        std::function<bool(const QString&)> Only;
    };
    const TRound rounds[] = {
        {u"sch", u"Support", u"", IsSchedulePage},
        {u"sch-509a2", u"Charity", u"", [](const QString& line) { return line == u"Sch A - Part 3"; }},
        {u"sch-supporting", u"Disqual", u"4",
         [](const QString& line) { return line == u"Sch A - Part 4" || line == u"Sch A - Part 5"; }},
    };
    for (const TRound& round : rounds) {
        Answer(u"Dm990SchA.ceSchANonPriv", QString::fromUtf16(round.Reason));
        Answer(u"Dm990SchA.ceA1TypeSupportOrg", QString::fromUtf16(round.Type));
        Recalculate();
        written = PicturePages(window, folder, QString::fromUtf16(round.Prefix), round.Only) && written;
    }
    n.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    n.cersSec6033->SetText(u"Y"_s);
    Recalculate();
    return PicturePages(window, folder, u"sch-c4"_s, [](const QString& line) { return line == u"Sch C - Part 3"; })
        && written;
}

// The same client as a 990-EZ, for the pictures only: the change is never saved.
void MakeShortForm()
{
    DmNClc->ceFile990EZ->SetText(u"Y"_s);
    // As the Demographics page does when the answer changes: every table first.
    DmNClc->CalculateAllSchedules(nullptr);
    DmNClc->RecalcAll();
    TaxApi->GetPack(prExempt)->GetRet()->RedoFormsMenu();
    QCoreApplication::processEvents();
}

// The steps of the run; false (with why) as soon as one fails.
bool Walk(TfmParven& window, const QString& clientFile)
{
    if (TaxApi->CurrentPreparer().isEmpty()) {
        Say(u"no preparer signed in (PARVEN_PREPARER)"_s);
        return false;
    }
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    if (!clients) {
        Say(u"the client list is not shown"_s);
        return false;
    }
    clients->SelectClient(clientFile);
    clients->OpenSelected();
    QCoreApplication::processEvents();
    TPackage* exempt = TaxApi->GetPack(prExempt);
    if (!exempt || !exempt->ClientOpen()) {
        Say(u"the client %1 did not open"_s.arg(clientFile));
        return false;
    }
    Say(u"opened on %1"_s.arg(TaxApi->ActivePage() ? TaxApi->ActivePage()->Description : u"no page"_s));

    TaxApi->NextPage();
    TaxApi->NextPage();
    Say(u"next page, next page: %1"_s.arg(TaxApi->ActivePage()->Description));

    TfmSide* side = SideListOf(window);
    if (!side) {
        Say(u"the side list is not in the side panel"_s);
        return false;
    }
    QListWidget* list = side->List();
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == u"Balance Sheets") {
            list->setCurrentRow(row);
            Q_EMIT list->itemClicked(list->item(row));
        }
    Say(u"forms menu, Balance Sheets: %1"_s.arg(TaxApi->ActivePage()->Description));

    QAction* save = MergedItem(window.xMainMenu1, u"mnSave"_s);
    if (!save) {
        Say(u"the module's File menu is not merged"_s);
        return false;
    }
    save->trigger();
    const bool saved = DmNClc && !DmNClc->df990->Modified();
    Say(saved ? u"saved"_s : u"not saved"_s);
    return saved;
}

// "Print Return" of the merged File menu into a PDF file: the print dialog
// answered with the PDF file and its name.
bool PrintReturnToPdf(TfmParven& window, const QString& pdf)
{
    QAction* print = MergedItem(window.xMainMenu1, u"mnPrintReturn"_s);
    if (!print) {
        Say(u"the module's Print Return is not merged"_s);
        return false;
    }
    QFile::remove(pdf);
    const bool answered = TFmPrDlg::PrintIntoPdf([print] { print->trigger(); }, pdf);
    if (!answered || !QFileInfo::exists(pdf)) {
        Say(u"the return was not printed to "_s + pdf);
        return false;
    }
    Say(u"printed to "_s + pdf);
    return true;
}

// ------------------------------------------------------------------ e-file

bool Picture(QWidget* window, const QString& file)
{
    if (!window->grab().save(file, "PNG")) {
        Say(u"the picture could not be written to "_s + file);
        return false;
    }
    Say(u"pictured %1 (%2 x %3)"_s.arg(QFileInfo(file).fileName()).arg(window->width()).arg(window->height()));
    return true;
}

// Answers the modal windows opened while it lives: `answer` gets each one
// once it has been shown and painted, and closes it (after picturing it when
// it is one of the pictures). A window it does not take, or leaves open, is
// closed and named: the run never waits on a window no one answers.
class TModalAnswers {
public:
    using TAnswer = std::function<bool(QWidget* window)>;
    explicit TModalAnswers(TAnswer answer) : FAnswer(std::move(answer))
    {
        QObject::connect(&FWatch, &QTimer::timeout, [this] { Look(); });
        FWatch.start(40);
    }

private:
    void Look()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || FAnswering.contains(window)) {
            FSeen = nullptr;
            return;
        }
        // A window is answered at the look after the one that saw it first:
        // by then it is laid out and painted.
        if (window != FSeen) {
            FSeen = window;
            return;
        }
        FSeen = nullptr;
        const QPointer<QWidget> guard(window);
        FAnswering.append(window);
        bool answered = false;
        try {
            answered = FAnswer(window);
        } catch (const std::exception& error) {
            Say(u"answering %1: %2"_s.arg(window->windowTitle(), QString::fromUtf8(error.what())));
        }
        FAnswering.removeAll(window);
        if (guard && guard->isVisible()) {
            Say((answered ? u"left open, closed: "_s : u"not expected, closed: "_s) + guard->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
                dialog->reject();
            else
                guard->close();
        }
    }

    TAnswer FAnswer;
    QTimer FWatch;
    QPointer<QWidget> FSeen;
    QList<QWidget*> FAnswering;
};


// Setup > Client Bill: the bill's lines typed into its dialog, which is
// pictured, and the bill asked for with the return.
bool FillClientBill(TfmParven& window, const QString& picture)
{
    QAction* item = MergedItem(window.xMainMenu1, u"mnClientBill"_s);
    if (!item) {
        Say(u"the menu item mnClientBill is not merged"_s);
        return false;
    }
    bool pictured = false;
    TModalAnswers answers([&](QWidget* shown) {
        auto* dialog = dynamic_cast<TFmDgClientBill*>(shown);
        if (!dialog)
            return false;
        const std::pair<const char16_t*, const char16_t*> lines[] = {
            {u"Preparation of Form 990 and Schedules A, B, D and O", u"2850"},
            {u"Form 990-T, unrelated business income", u"975"},
            {u"Form 8868, extension of time to file", u"125"},
            {u"Consultation on the public support test", u"1612.5"},
        };
        for (int row = 0; row < int(std::size(lines)); ++row) {
            if (dialog->Grid->rowCount() <= row)
                dialog->AddLine();
            dialog->Grid->item(row, 0)->setText(QString::fromUtf16(lines[row].first));
            dialog->Grid->item(row, 1)->setText(QString::fromUtf16(lines[row].second));
        }
        dialog->cbPrintBill->setChecked(true);
        dialog->Grid->setCurrentCell(1, 0);
        QCoreApplication::processEvents();
        pictured = Picture(dialog, picture);
        dialog->accept();
        return true;
    });
    item->trigger();
    QCoreApplication::processEvents();
    return pictured;
}

// The e-file road of the module's menus, a picture of each window on it.
class TEfileWalk {
public:
    TEfileWalk(TfmParven& window, QString folder) : FWindow(window), FFolder(std::move(folder)) {}

    bool Run()
    {
        if (!DmNClc || !DmFed || !DmCommon) {
            Say(u"the e-file road needs the open return and the federal forms"_s);
            return false;
        }
        QDir().mkpath(FFolder);
        ProblemList();
        Setup();
        Attachments();
        Payment();
        Settings();
        TransmitWithErrors();
        if (Transmit())
            WebService();
        for (const QString& name : FExpected)
            if (!QFileInfo::exists(File(name))) {
                Say(u"no picture of "_s + name);
                FGood = false;
            }
        return FGood;
    }

private:
    QString File(const QString& name) const { return FFolder + u'/' + name + u".png"_s; }

    void Take(QWidget* window, const QString& name)
    {
        FExpected.removeAll(name);
        FExpected.append(name);
        if (!Picture(window, File(name)))
            FGood = false;
    }

    // Clicks the merged menu item while its windows are answered.
    bool RunItem(const QString& name, const TModalAnswers::TAnswer& answer)
    {
        QAction* item = MergedItem(FWindow.xMainMenu1, name);
        if (!item) {
            Say(u"the menu item %1 is not merged"_s.arg(name));
            FGood = false;
            return false;
        }
        TModalAnswers answers(answer);
        item->trigger();
        QCoreApplication::processEvents();
        return true;
    }

    // Tools > Diagnostics on the return with two entries left out, as a
    // preparer might leave them: Part IV's excess benefit questions and the
    // executive director's compensation from related organizations (the
    // demo as shipped has no problem to list).
    void ProblemList()
    {
        for (ICalcElement* entry : LeftOut())
            FKept << entry->Text();
        for (ICalcElement* entry : LeftOut())
            entry->SetText(QString());
        DmNClc->RecalcAll();
        FExpected.append(u"1-problem-list"_s);
        RunItem(u"mnDiagnostics"_s, [this](QWidget* window) {
            auto* list = dynamic_cast<TFmDgEfileErrors*>(window);
            if (!list)
                return false;
            Take(list, u"1-problem-list"_s);
            list->reject();
            return true;
        });
        // Go To from a problem of Part IV and one of Part VII: the page with
        // the field the problem names in view and focused.
        const std::pair<QString, QString> jumps[] = {{u"line 25a and 25b"_s, u"1a-goto-part4"_s},
                                                     {u"Key Employee schedule"_s, u"1b-goto-part7"_s}};
        for (const auto& jump : jumps) {
            // Named copies: a lambda cannot capture a structured binding
            // with every compiler the program is built with.
            const QString problem = jump.first;
            const QString picture = jump.second;
            bool chosen = false;
            RunItem(u"mnDiagnostics"_s, [&chosen, problem](QWidget* window) {
                auto* list = dynamic_cast<TFmDgEfileErrors*>(window);
                if (!list)
                    return false;
                for (int i = 0; i < list->lvErrors->topLevelItemCount() && !chosen; ++i)
                    if (list->lvErrors->topLevelItem(i)->text(2).contains(problem)) {
                        list->lvErrors->setCurrentItem(list->lvErrors->topLevelItem(i));
                        chosen = true;
                    }
                if (chosen)
                    list->btGoTo->click();
                else
                    list->reject();
                return true;
            });
            if (!chosen)
                continue;
            FExpected.append(picture);
            QCoreApplication::processEvents();
            Take(&FWindow, picture);
        }
    }

    // Setup > EFile Client Setup with the signature of the return entered
    // as the officer signed Form 8879-TE; the officer's name and title are
    // the return's own. OK keeps it for the transmission.
    void Setup()
    {
        const std::pair<TCalcElement*, QString> entries[] = {
            {DmFed->ceEFIN, u"123456"_s},
            {DmFed->ceEFEROPIN, u"54321"_s},
            {DmFed->ceEFOfficerPIN, u"24680"_s},
            {DmFed->ceEFOfficerPhone, u"4105550123"_s},
            {DmFed->ceEFOfficerEMail, u"director@riversidefoodbank.org"_s},
            {DmFed->ceEFSignatureDate, u"05/01/24"_s},
            {DmFed->ceEFPrepDate, u"04/29/24"_s},
            {DmFed->ceEFIRSRespParty, u"Y"_s},
        };
        for (const auto& [element, text] : entries)
            element->SetText(text);
        FExpected.append(u"2-efile-setup"_s);
        RunItem(u"mnEFileSetup"_s, [this](QWidget* window) {
            auto* setup = dynamic_cast<TFmDgEFileSetup*>(window);
            if (!setup)
                return false;
            Take(setup, u"2-efile-setup"_s);
            setup->bbOKClick();
            return true;
        });
    }

    // e-File > Attach PDF document to return: one document added, a second
    // described and named but not added yet; nothing is kept.
    void Attachments()
    {
        const QString statements = TaxApi->DataFolder() + u"/Audited financial statements 2023.pdf"_s;
        const QString letter = TaxApi->DataFolder() + u"/Form 8453-TE signed.pdf"_s;
        for (const QString& path : {statements, letter}) {
            QFile pdf(path);
            if (pdf.open(QIODevice::WriteOnly))
                pdf.write("%PDF-1.4\n%%EOF\n");
        }
        FExpected.append(u"3-pdf-attachments"_s);
        RunItem(u"mnAttachPDF"_s, [&](QWidget* window) {
            auto* attach = dynamic_cast<TFmDgPdfAttachment*>(window);
            if (!attach)
                return false;
            attach->cmDescription->setEditText(u"Audited financial statements"_s);
            attach->edFileName->setText(QDir::toNativeSeparators(statements));
            attach->bbAddClick();
            attach->cmDescription->setCurrentIndex(0);
            attach->edFileName->setText(QDir::toNativeSeparators(letter));
            QCoreApplication::processEvents();
            Take(attach, u"3-pdf-attachments"_s);
            attach->CancelClick();
            return true;
        });
    }

    // The payment dialog of an extension with a balance due, shown directly:
    // the food bank's 8868 takes no payment, as the IRS takes none with it.
    void Payment()
    {
        TCalcElement due(u"BalDue"_s);
        due.SetText(u"12345"_s);
        TBankInformation record(u"Extension"_s, u"990"_s, &due);
        record.SetFormName(u"Form 8868"_s);
        record.SetDocumentWord(u"extension"_s);
        record.SetCanSettleOnSameDay(true);
        const QDate today = QDate::currentDate();
        record.SetRequestedPaymentDate(QDate(today.year(), today.month(), 15).addMonths(1));
        const std::pair<TCalcElement*, QString> entries[] = {
            {DmCommon->ceBankDirectDebit, u"Y"_s},    {DmCommon->ceBankRTN, u"123456780"_s},
            {DmCommon->ceBankAcctNo, u"0047113582"_s}, {DmCommon->ceBankAcctType, u"1"_s},
            {DmCommon->ceBankPhone, u"4105550142"_s},
        };
        std::vector<QString> before;
        for (const auto& [element, text] : entries) {
            before.push_back(element->Text());
            element->SetText(text);
        }
        FExpected.append(u"4-payment"_s);
        TModalAnswers answers([this](QWidget* window) {
            auto* payment = dynamic_cast<TFmDgPayment*>(window);
            if (!payment)
                return false;
            Take(payment, u"4-payment"_s);
            payment->CancelClick();
            return true;
        });
        record.ShowPayment();
        size_t i = 0;
        for (const auto& entry : entries)
            entry.first->SetText(before[i++]);
    }

    // Setup > EFile Transmission Settings: the menus show both windows.
    void Settings()
    {
        FExpected.append(u"5-transmission-settings"_s);
        RunItem(u"EFileTransmissionSettings1"_s, [this](QWidget* window) {
            auto* settings = dynamic_cast<TFmDgTransSettings*>(window);
            if (!settings)
                return false;
            Take(settings, u"5-transmission-settings"_s);
            settings->cbLaunchEI->setChecked(true);
            settings->cbLaunchWebservice->setChecked(true);
            settings->OkClick();
            return true;
        });
    }

    // e-File > 990 - Transmit Return on the return with its entries still
    // left out: the list of its errors is all that is shown, nothing is
    // asked.
    void TransmitWithErrors()
    {
        FExpected.append(u"5-transmit-with-errors"_s);
        RunItem(u"mnTransmitReturn"_s, [this](QWidget* window) {
            if (auto* list = dynamic_cast<TFmDgEfileErrors*>(window)) {
                Take(list, u"5-transmit-with-errors"_s);
                list->reject();
            } else {
                Say(u"asked before the errors were shown: "_s + window->windowTitle());
                FGood = false;
                return false;
            }
            return true;
        });
        // The entries made: the return as the demo holds it goes out.
        const QList<ICalcElement*> entries = LeftOut();
        for (int i = 0; i < entries.size() && i < FKept.size(); ++i)
            entries[i]->SetText(FKept[i]);
        DmNClc->RecalcAll();
    }

    static QList<ICalcElement*> LeftOut()
    {
        return {DmNClc->cersExcessBenefitCurrent, DmNClc->cersExcessBenefitPrior,
                DmNClc->soEmpComp->GetSchItem(0, u"RelatedComp")};
    }

    // e-File > 990 - Transmit Return, the go-ahead given; the settings are
    // asked first, as before every first transmission of a season.
    bool Transmit()
    {
        // The run asks no service on the network for the sender's address:
        // the one set up answers nothing, and the preparer types the address.
        const QString oldService = wsInfo().IPAddressService;
        const auto oldConfirm = TaxApi->Confirm;
        TaxApi->Confirm = [](const QString& question) {
            Say(u"question answered Yes: "_s + question);
            return true;
        };
        FExpected.append(u"5-transmission-settings-asked"_s);
        FExpected.append(u"5-public-address"_s);
        bool stopped = false;
        RunItem(u"mnTransmitReturn"_s, [this, &stopped](QWidget* window) {
            if (auto* settings = dynamic_cast<TFmDgTransSettings*>(window)) {
                Take(settings, u"5-transmission-settings-asked"_s);
                settings->edIPService->setText(u"http://127.0.0.1:9/ip"_s);
                settings->OkClick();
            } else if (auto* address = dynamic_cast<TFmDgPublicAddress*>(window)) {
                address->edAddress->setText(u"192.0.2.10"_s);
                Take(address, u"5-public-address"_s);
                address->OkClick();
            } else if (auto* setup = dynamic_cast<TFmDgEFileSetup*>(window)) {
                setup->bbOKClick();
            } else if (auto* list = dynamic_cast<TFmDgEfileErrors*>(window)) {
                stopped = true;
                Take(list, u"1-problem-list-at-transmit"_s);
                for (int i = 0; i < list->lvErrors->topLevelItemCount(); ++i)
                    Say(u"stopped by: "_s + list->lvErrors->topLevelItem(i)->text(2));
                list->reject();
            } else {
                return false;
            }
            return true;
        });
        TaxApi->Confirm = oldConfirm;
        wsInfo().IPAddressService = oldService;
        wsInfo().Save();
        const QStringList packages = QDir(wsInfo().OutboxFolder()).entryList({u"*.zip"_s}, QDir::Files);
        if (stopped || packages.isEmpty()) {
            Say(u"the return was not transmitted"_s);
            FGood = false;
            return false;
        }
        Say(u"transmitted: "_s + packages.join(u", "_s));
        return true;
    }

    // e-File > Launch Web Service after the transmission.
    void WebService()
    {
        FExpected.append(u"6-web-service"_s);
        RunItem(u"mnWebService"_s, [this](QWidget* window) {
            auto* service = dynamic_cast<TFmWebService*>(window);
            if (!service)
                return false;
            Take(service, u"6-web-service"_s);
            service->bbClose->click();
            return true;
        });
    }

    TfmParven& FWindow;
    QString FFolder;
    QStringList FExpected;
    QStringList FKept;  // the entries left out, as the demo holds them
    bool FGood = true;
};

}  // namespace

// Rolls the client over into the folder from the client list; says what
// was offered and what the folder holds afterwards.
bool RollOverFromList(const QString& clientFile, const QString& folder)
{
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    if (!clients) {
        Say(u"the client list is not shown"_s);
        return false;
    }
    clients->SelectClient(clientFile);
    clients->AskRolloverFolder = [folder](const QString& offered) {
        Say(u"Next Year's Client Folder offered: "_s + offered);
        return folder;
    };
    clients->RolloverAction()->trigger();
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    Say(u"next year's folder holds: "_s + files.join(u", "_s));
    return files.contains(QFileInfo(clientFile).fileName() + u".prm"_s);
}

// Selects the clients in the client list and advances their dates into
// copies in the folder; answers the report the list showed (empty when it
// showed none).
QString BumpUpFromList(const QStringList& clientFiles, const QString& folder)
{
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    if (!clients) {
        Say(u"the client list is not shown"_s);
        return {};
    }
    QTreeWidget* list = clients->ClientList();
    list->clearSelection();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (clientFiles.contains(list->topLevelItem(i)->data(0, Qt::UserRole).toString()))
            list->topLevelItem(i)->setSelected(true);
    clients->AskBumpUpFolder = [folder](const QString& offered) {
        Say(u"Folder of the copies offered: "_s + offered);
        return folder;
    };
    QString report;
    const auto shown = TaxApi->ShowMessage;
    TaxApi->ShowMessage = [&report, shown](TTaxInterface::TMessageKind kind, const QString& text) {
        report = text;
        shown(kind, text);
    };
    clients->findChild<QAction*>(u"acBumpUp"_s)->trigger();
    TaxApi->ShowMessage = shown;
    Say(u"the copies' folder holds: "_s + QDir(folder).entryList(QDir::Files, QDir::Name).join(u", "_s));
    return report;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption screenshotOption(u"screenshot"_s, u"Where the picture goes."_s, u"file"_s);
    const QCommandLineOption clientOption(u"client"_s, u"The client file to open."_s, u"file"_s);
    const QCommandLineOption pagesOption(u"pages"_s, u"Where the pictures of the pages go."_s, u"folder"_s);
    parser.addOption(screenshotOption);
    parser.addOption(clientOption);
    parser.addOption(pagesOption);
    const QCommandLineOption pdfOption(u"print-pdf"_s, u"Prints the return into this PDF file."_s, u"file"_s);
    parser.addOption(pdfOption);
    const QCommandLineOption shortFormOption(u"short-form"_s, u"Prints the client as a 990-EZ (not saved)."_s);
    parser.addOption(shortFormOption);
    const QCommandLineOption efileOption(u"efile"_s, u"Where the pictures of the e-file windows go."_s, u"folder"_s);
    parser.addOption(efileOption);
    const QCommandLineOption schedulesOption(u"schedules"_s, u"Where the pictures of the schedule pages go."_s,
                                             u"folder"_s);
    parser.addOption(schedulesOption);
    const QCommandLineOption pages990TOption(u"pages990t"_s, u"Where the pictures of a 990-T client's pages go."_s,
                                             u"folder"_s);
    parser.addOption(pages990TOption);
    const QCommandLineOption rollOption(u"roll-over"_s, u"Rolls the client over into this folder and stops."_s,
                                        u"folder"_s);
    parser.addOption(rollOption);
    const QCommandLineOption bumpOption(u"bump-up"_s,
                                        u"Advances the dates of two demo clients into copies in this folder and stops."_s,
                                        u"folder"_s);
    parser.addOption(bumpOption);
    const QCommandLineOption reportOption(u"report"_s, u"Where the picture of the bump-up's report goes."_s, u"file"_s);
    parser.addOption(reportOption);
    const QCommandLineOption yearOption(u"tax-year"_s, u"Works as the program of this tax year."_s, u"year"_s);
    parser.addOption(yearOption);
    const QCommandLineOption previewOption(u"preview"_s, u"Where the pictures of the print preview go."_s,
                                           u"folder"_s);
    parser.addOption(previewOption);
    const QCommandLineOption billOption(u"bill"_s,
                                        u"Fills the client bill, pictures its dialog into this file and asks for the "
                                        u"bill with the return."_s,
                                        u"file"_s);
    parser.addOption(billOption);
    const QCommandLineOption zoomOption(u"zoom"_s, u"The zoom of the pages pictured, in percent."_s, u"percent"_s);
    parser.addOption(zoomOption);
    const QCommandLineOption extensionOption(
        u"extension"_s, u"Files the extension on the Form 8868 page; where the pictures of the page go."_s,
        u"folder"_s);
    parser.addOption(extensionOption);
    parser.process(app);
    QApplication::setApplicationDisplayName(u"PARVEN"_s);

    const THostServices host;
    TTaxInterface* api = &host.Api();
    host.Unattended(Say);
    // The IRS schema versions the program knows end with 2023.
    if (parser.isSet(efileOption))
        api->SetTaxYear(2023);
    if (parser.isSet(yearOption)) {
        const int year = parser.value(yearOption).toInt();
        api->SetTaxYear(year);
        api->SetReturnYear(year);
        api->SetProcessingYear(year + 1);
    }

    const QString clientFile =
        parser.isSet(clientOption) ? parser.value(clientOption) : api->ClientFolder() + u"/DEMOFOUN"_s;
    int exitCode = 0;
    {
        TfmParven window(u'N');
        window.resize(1180, 760);
        window.show();
        QCoreApplication::processEvents();
        if (parser.isSet(bumpOption)) {
            const QString report =
                BumpUpFromList({clientFile, api->ClientFolder() + u"/HARBORMA"_s}, parser.value(bumpOption));
            if (report.isEmpty())
                exitCode = 1;
            if (exitCode == 0 && parser.isSet(reportOption)) {
                QMessageBox box(QMessageBox::Information, u"PARVEN"_s, report, QMessageBox::Ok, &window);
                box.show();
                QCoreApplication::processEvents();
                if (!box.grab().save(parser.value(reportOption), "PNG"))
                    exitCode = 1;
            }
        } else if (parser.isSet(rollOption)) {
            if (!RollOverFromList(clientFile, parser.value(rollOption)))
                exitCode = 1;
        } else if (!Walk(window, clientFile)) {
            exitCode = 1;
        }
        // As the preparer's zoom keys leave it for the pages turned to next.
        if (parser.isSet(zoomOption))
            window.ppZoom = parser.value(zoomOption).toInt();
        QCoreApplication::processEvents();
        if (parser.isSet(screenshotOption)) {
            const QString file = parser.value(screenshotOption);
            if (!window.grab().save(file, "PNG")) {
                Say(u"the picture could not be written to "_s + file);
                exitCode = 1;
            }
        }
        if (exitCode == 0 && parser.isSet(billOption) && !FillClientBill(window, parser.value(billOption)))
            exitCode = 1;
        if (exitCode == 0 && parser.isSet(pdfOption)) {
            if (parser.isSet(shortFormOption))
                MakeShortForm();
            if (!PrintReturnToPdf(window, parser.value(pdfOption)))
                exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(pagesOption)) {
            const QString folder = parser.value(pagesOption);
            QDir().mkpath(folder);
            if (!PicturePages(window, folder, u"990"_s))
                exitCode = 1;
            MakeShortForm();
            if (!PicturePages(window, folder, u"990EZ"_s))
                exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(pages990TOption)) {
            const QString folder = parser.value(pages990TOption);
            QDir().mkpath(folder);
            if (!PicturePages(window, folder, u"990T"_s))
                exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(extensionOption)) {
            const QString folder = parser.value(extensionOption);
            QDir().mkpath(folder);
            if (!FileExtension(window, folder))
                exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(previewOption)) {
            const QString folder = parser.value(previewOption);
            QDir().mkpath(folder);
            QAction* preview = MergedItem(window.xMainMenu1, u"mnPrintPreview"_s);
            if (!preview) {
                Say(u"the File menu has no Print Preview"_s);
                exitCode = 1;
            } else {
                preview->trigger();
                QCoreApplication::processEvents();
            }
            if (exitCode == 0 && !PicturePages(window, folder, u"preview"_s))
                exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(schedulesOption)) {
            const QString folder = parser.value(schedulesOption);
            QDir().mkpath(folder);
            if (!PictureSchedulePages(window, folder))
                exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(efileOption)
            && !TEfileWalk(window, QDir(parser.value(efileOption)).absolutePath()).Run())
            exitCode = 1;
        TaxApi->CloseClient();
        TaxApi->Shutdown();
    }
    return exitCode;
}
