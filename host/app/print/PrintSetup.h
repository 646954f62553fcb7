#pragma once
// The print commands of a return: a module menu fills a TPrintReturnSetup
// (title, short name, return object, callbacks) and runs one print action;
// the set-up has the return rebuild its print list, asks the preparer (print
// dialog), prints the pages with their copy counts on paper or into a PDF,
// shows progress with a cancel button, and calls back when done.

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFileDevice;
class QLabel;
class QListWidget;
class QLockFile;
class QPagedPaintDevice;
class QPdfWriter;
class QPrintPreviewDialog;
class QPrinter;
class QSpinBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class TPrintList;
class TQoformInfo;
class TReturn;

// The folder PDF copies of returns go to: "PDF" in the data folder (the
// system's temporary folder when no application object runs). Made when
// missing.
QString GetPDFFolder();

// Whether PDF files can be written here: a one-page PDF is written to the
// temporary folder and read back (and removed). reason: why not.
bool PDFWriterWorks(QString* reason = nullptr);

// The preparer's own folder (custom reports, queries), with a trailing
// separator; empty when no preparer is signed in.
QString GetUserPath();

// Opens a PDF in the preparer's viewer. Answers false when the file is not
// there. Under the test platforms (offscreen, minimal) nothing is opened.
bool ShowPDFFile(const QString& path);

// The print preview of a print list: each time it repaints it prints the
// pages that have a copy to print through the same job and drawing routine
// as paper and PDF (PaintPreview).
std::unique_ptr<QPrintPreviewDialog> MakePreviewDialog(QPrinter* printer, TPrintList& list, QWidget* parent = nullptr);

// A PDF copy of a return for a client: "<client> <form name> <year>.pdf" in
// the folder. The PDF is written beside its final name ("<name>.pdf.part",
// locked for this process while it is written) and takes that name only when
// every byte reached the file, so a failed or cancelled print, a full disk or
// a killed program never replaces a good copy with a broken one. A ".part"
// whose program ended is removed when the next PDF is written to the folder.
class TSaveAsPDF {
public:
    TSaveAsPDF(QString folder, QString client);
    ~TSaveAsPDF();

    QString FormName;
    QString Year;
    QString FileName() const;

    // Starts the PDF (the folder is made when missing). Raises Exception
    // naming the file when it cannot be written.
    QPdfWriter& InitializeSaveAsPDF();
    QPdfWriter* Writer() const { return FWriter.get(); }
    // Gives the finished PDF its name, replacing an earlier copy; answers the
    // path. A PDF not written whole raises Exception naming the file and why,
    // and the earlier copy stays.
    QString Commit();
    // Drops what was written; an earlier copy stays.
    void Discard();

    // The file the PDF is written into; tests give one that fails.
    std::function<std::unique_ptr<QFileDevice>(const QString& path)> MakeFile;

private:
    class TCheckedDevice;
    QString FFolder;
    QString FClient;
    QString FPartFile;
    std::unique_ptr<QLockFile> FPartLock;
    std::unique_ptr<QFileDevice> FFile;
    std::unique_ptr<TCheckedDevice> FDevice;
    std::unique_ptr<QPdfWriter> FWriter;
};

// The progress window of a print: three lines and a cancel button.
class TFmAbortDlg : public QDialog {
public:
    explicit TFmAbortDlg(QWidget* parent = nullptr);
    void SetPrintItems(int lines);
    void SetLine(int index, const QString& text);
    bool Aborted() const { return FAborted; }
    void Abort() { FAborted = true; }

private:
    QList<QLabel*> FLines;
    bool FAborted = false;
};

// What the preparer chose in the print dialog.
struct TPrintChoice {
    bool Accepted = false;
    int Copies = 1;
    QList<int> Pages;      // print-list indexes, when the dialog lists forms
    QString PrinterName;   // empty: the default printer
    QString PdfFile;       // not empty: print into this PDF file instead
    // The counts of the copy lines a module asked apart, by copy identifier
    // (TFmPrDlg::CopyID); a line shown disabled counts 0.
    QHash<QString, int> KindCopies;
    // The count of a copy line; the dialog's own count when it had no such line.
    int CopiesOf(const QString& copyID) const { return KindCopies.value(copyID, Copies); }
};

// The host's print dialog: the forms to print (when it lists them), the
// number of copies and the printer. Besides the system's printers it offers
// "PDF file" (chosen when there is no printer), printing into the file named
// (pdfFile: the name it proposes).
class TFmPrDlg : public QDialog {
public:
    TFmPrDlg(const QString& title, const QStringList& forms, const QString& pdfFile = {}, QWidget* parent = nullptr);
    TPrintChoice Choice() const;
    // showForms false: the dialog asks only the copies and the printer (the
    // caller chose what prints).
    void AdjustPrntDlgFormat(bool showForms);
    void SetCopiesCaption(const QString& caption);
    void SetHelpContext(int context) { HelpContext = context; }
    // A "Diagnostics" button: it closes the dialog with nothing printed and
    // DiagnosticsChosen answers true, so the return's problems are listed
    // in place of the print.
    void OfferDiagnostics();
    bool DiagnosticsChosen() const { return FDiagnosticsChosen; }

    // The kinds of copies a return's print can ask apart, by position:
    // 0 the transmittal letter, 1 the return, 2 the bill, 3 the worksheets,
    // 4 the amended letter, 5 the wildcard letter.
    static const QStringList& CopyID();
    // The module's copy lines, CR between lines: label, TAB, copy identifier,
    // TAB, "Y" (asked) or "N" (shown disabled: nothing of it prints). The
    // lines take the place of the dialog's own copies. A line whose
    // identifier is not in CopyID, or that is not three fields, raises
    // Exception naming it.
    void SetCustomCopies(const QString& lines);
    // CR-separated lines: copy identifier, TAB, profile name. The count of
    // each line is kept under its profile name in the signed-in preparer's
    // settings when the preparer prints, and offered again the next time.
    void SetProfileMap(const QString& map);
    // The spin box of a copy line, none when the dialog has no such line.
    QSpinBox* CopyLine(const QString& copyID) const;
    int HelpContext = 0;
    static QString PdfFileChoice() { return QStringLiteral("PDF file"); }
    // Runs a command that opens the print dialog and answers the dialog with
    // the PDF file choice and that file, as a preparer saving the print
    // does (the shot tools and the print tests); true when it was answered.
    static bool PrintIntoPdf(const std::function<void()>& command, const QString& pdf);

    void accept() override;

private:
    void ApplyProfiles();
    QListWidget* FForms = nullptr;
    QFormLayout* FCopyLines = nullptr;
    QList<QPair<QString, QSpinBox*>> FKindCopies;
    QHash<QString, QString> FProfiles;  // copy identifier -> profile name
    QLabel* FCopiesLabel = nullptr;
    QSpinBox* FCopies = nullptr;
    QComboBox* FPrinter = nullptr;
    QLineEdit* FPdfFile = nullptr;
    QDialogButtonBox* FButtons = nullptr;
    bool FDiagnosticsChosen = false;
};

// The print dialog and the progress window of the print running now (none
// when nothing prints): whoever prints makes them and clears them after.
extern TFmPrDlg* FmPrDlg;
extern TFmAbortDlg* FmAbortDlg;

enum TPrintAction {
    paPrintReturn = 0,
    paPrintForms = 1,
    paPrintAnyForm = 2,
    paViewPDF = 3,
    paSaveAsPDF = 4,
    paPrintPage = 5,
    paPrintEFileAuthorization = 6,
};

class TPrintReturnSetup : public QObject {
public:
    explicit TPrintReturnSetup(QObject* owner = nullptr);
    ~TPrintReturnSetup() override;

    void SetNeedsBill(bool needsBill) { FNeedsBill = needsBill; }
    bool NeedsBill() const { return FNeedsBill; }
    void SetShortName(const QString& name) { FShortName = name; }
    const QString& ShortName() const { return FShortName; }
    void SetTitle(const QString& title) { FTitle = title; }
    const QString& Title() const { return FTitle; }
    void SetHelpContext(int context) { FHelpContext = context; }
    void SetReturn(TReturn* ret) { FReturn = ret; }
    void SetDiagnosticsID(int program, int tag);
    void SetAction(int action) { FAction = action; }
    int Action() const { return FAction; }
    // The letters of the return (not part of the return itself); the bill
    // ("Client Bill") is never part of it either.
    void SetLetterList(const QStringList& letters) { FLetters = letters; }
    // Action 5: the print-list index of the page.
    void SetPageIndex(int index) { FPageIndex = index; }
    // Action 6: the page to print, found by the description it begins with
    // ("Form 8879-TE") and, among several, the one naming the identifier.
    void SetSpecificPage(const QString& pageID, const QString& formName);
    // Action 4: where the PDF goes (the set-up takes it).
    void SetPDFTarget(std::unique_ptr<TSaveAsPDF> target);
    TSaveAsPDF* PDFTarget() const { return FPDF.get(); }
    // No PDF copy is made beside a paper print; kept for the callers.
    void SetNoPDFCopies(const QString& profile, int copies) {}
    // The letters and the bill get no copy: only the return prints.
    void SetNonReturnCopiesToZero();

    // The pass being printed: 1 for the first copy.
    int Counter() const { return FCounter; }
    // The page the set-up is printing (one-page and specific-page prints).
    TQoformInfo* ActivePage() const { return FActivePage; }
    // Whether the page printed by action 5 records its print date.
    bool SetPrintDate() const { return FSetPrintDate; }
    // The PDF that View as PDF made last.
    const QString& LastPDF() const { return FLastPDF; }

    // ---- callbacks of the module menu
    std::function<bool(QObject*)> OnOKtoPrint;
    std::function<void(QObject*)> OnPrintAllPages;
    std::function<void(QObject*)> OnAfterPrint;
    std::function<void(TPrintReturnSetup*)> OnSetPDFCopies;
    std::function<bool(QObject*)> OnShowPageDate;
    // Sets the copy counts from the dialog's choice (all pages get the
    // dialog's copies when unset).
    std::function<void(QObject*, const TPrintChoice&)> OnSetReturnCopies;
    // Print Return only: the copy lines the print dialog asks
    // (TFmPrDlg::SetCustomCopies); the callback may give the dialog its
    // profile map. Unset, the dialog asks one count for everything.
    std::function<QString(QObject*, TFmPrDlg*)> OnPrintReturnCustomSetup;
    // Set: the print dialog offers the diagnostics, which run once it is
    // closed for them.
    std::function<void(QObject*)> OnDiagnostics;
    // The IRS-centre check of a transmittal letter; true cancels. Print
    // Forms and Print Any Form hand it the descriptions of the pages chosen,
    // the other actions none (before anything is asked).
    std::function<bool(QObject*, const QStringList* chosen)> OnBadIRSCenter;

    // ---- the print actions
    void PrintThisReturn();            // 0
    void PrintFormList();              // 1 and 2
    void PrintPDF();                   // 3
    QString SaveAsPDF();               // 4: the PDF's path, "" when nothing printed
    void PrintSinglePage();            // 5
    void PrintSpecificPage();          // 6
    void PrintPreview();
    // Runs the stored action.
    QString Run();
    // Saves the return as PDF for whoever asked (the e-mail dialog): a PDF
    // that cannot be written is reported to the preparer, the copy saved
    // before stays, and the answer is "" as for a print the preparer stopped.
    QString RunSavingPdf();

    // ---- what the platform does; tests replace these
    std::function<TPrintChoice(const QString& title, const QStringList& forms)> AskPrintChoice;
    std::function<std::unique_ptr<QPrinter>(const TPrintChoice&)> MakePrinter;
    std::function<void(QPrinter*, TPrintList&)> ShowPreview;
    std::function<bool(const QString& path)> ShowPDF;
    bool ShowProgress = true;

private:
    TPrintList& List();
    // askCentre false: the IRS-centre check waits for the pages chosen.
    bool OKtoPrint(bool askCentre = true);
    void RebuildList(bool all);
    // Prints every copy of the list on the device: passes while copies are
    // left, the module's print-everything routine or the list's own.
    int PrintPasses(QPagedPaintDevice& device);
    void PrintOnPaper(const TPrintChoice& choice);
    TPrintChoice Ask(const QStringList& forms);
    QString PrintToPDF(TSaveAsPDF& target);

    bool FNeedsBill = false;
    QString FShortName;
    QString FTitle;
    int FHelpContext = 0;
    TReturn* FReturn = nullptr;
    int FDiagnosticsProgram = 0;
    int FDiagnosticsTag = 0;
    int FAction = paPrintReturn;
    QStringList FLetters;
    int FPageIndex = -1;
    QString FSpecificID;
    QString FSpecificForm;
    std::unique_ptr<TSaveAsPDF> FPDF;
    int FCounter = 0;
    TQoformInfo* FActivePage = nullptr;
    bool FSetPrintDate = true;
    QString FLastPDF;
    QStringList FNotPrinted;  // pages this build has no print form for
    // Set while Print Return asks: what the dialog is given before it shows.
    std::function<void(TFmPrDlg&)> FCustomizeDialog;
};
