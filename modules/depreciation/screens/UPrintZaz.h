#pragma once
// "Print Reports": the depreciation module's page for previewing, printing,
// saving as PDF and e-mailing the reports of the chosen asset groups and
// books (year-end or interim), the tax forms, and the preparer's custom
// reports under a query. The choice becomes the print state DPrint; the
// return object rebuilds its print list from it and prints it.

#include "host/runtime/forms/PageForm.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TCalcElement;
class TPrintReturnSetup;

class TFmPrintZaz : public TPageForm {
public:
    explicit TFmPrintZaz(QWidget* parent = nullptr);

    enum TTab { tabStandard, tabTaxForms, tabCustom };

    QTabWidget* pc;
    QWidget* tsStandard;
    QWidget* tsTaxForms;
    QWidget* tsCustom;
    // "Standard Reports"
    QRadioButton* cbYearEnd;
    QRadioButton* cbInterim;
    QComboBox* cmInterim;
    QCheckBox* QoCheckBox1;  // "Print multiple reports per page"
    QLineEdit* SEdit5;       // "Top Line:"
    QListWidget* lsByGroup;
    QListWidget* lsGroup;
    // The books, regular to other.
    std::array<QCheckBox*, 6> cbBooks;
    // "Tax Forms"
    QListWidget* lsTaxForms;
    // "Custom Reports"
    QListWidget* lsCustomReport;
    std::array<QCheckBox*, 6> cbCustomBooks;
    QListWidget* lsCustomGroup;
    QComboBox* cmQuery;

    QPushButton* bbPreview;
    QPushButton* bbAll;
    QPushButton* bbPDF;
    QPushButton* bbEMail;
    QPushButton* bbDiagnostics;
    QPushButton* BitBtn5;
    QPushButton* bbHelp;

    void DoActivate() override;
    void PageFormActivate();
    void cbInterimClick();
    void cmInterimClick();
    void cmQueryClick();
    void pcChange();
    void bbPreviewClick();
    void bbAllClick();
    // Saves the chosen reports as a PDF in the client's PDF folder, tells the
    // preparer where, and answers its path.
    QString bbPDFClick();
    // Saves the chosen reports as one PDF and opens the send dialog with it;
    // answers the PDF's path ("" when nothing was made).
    QString bbEMailClick();
    void bbDiagnosticsClick();
    void BitBtn5Click();
    void bbHelpClick();
    void mnSelectAllClick();

    static QString GetFirstSelection(const QListWidget* ls);
    bool GoodSelections();
    QString MakeBookList() const;
    void RecalcInterimReports();
    void SetupInterimMoAndYr();
    void UpdateTaxForms();
    TTab ActiveTab() const;

    // What the platform does for a print; tests replace it (print dialog
    // answer, printer).
    static std::function<void(TPrintReturnSetup&)> OnSetupPrint;

private:
    // Fills DPrint from the active tab; false when nothing may print.
    bool PrepareChoice();
    void FillStandardReports();
    // The year-end items go or come back with the interim choice.
    void OfferYearEndItems(bool yearEnd);
    void NormalizeBooks();
    void ReadSettings();
    void WriteSettings();
    TCalcElement* BookFlag(int book) const;
    // Prints the choice on paper (the print dialog asks), or as the PDF
    // "Skarbo" + kind with the return year; answers the PDF, "" when
    // nothing printed.
    QString RunPrint(int action, const QString& kind, const QString& title);
    QString FLastPDF;
};
