#pragma once
// "Print Reports": the depreciation module's page for previewing, printing
// and saving as PDF the standard reports of the chosen asset groups and
// books, year-end or interim. The choice becomes the print state DPrint;
// the return object rebuilds its print list from it and prints it.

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
class TCalcElement;
class TPrintReturnSetup;

class TFmPrintZaz : public TPageForm {
public:
    explicit TFmPrintZaz(QWidget* parent = nullptr);

    QTabWidget* pc;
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
    QPushButton* bbPreview;
    QPushButton* bbAll;
    QPushButton* bbPDF;
    QPushButton* BitBtn5;

    void DoActivate() override;
    void PageFormActivate();
    void cbInterimClick();
    void cmInterimClick();
    void pcChange();
    void bbPreviewClick();
    void bbAllClick();
    // Saves the chosen reports as a PDF in the client's PDF folder; answers its path.
    QString bbPDFClick();
    void BitBtn5Click();
    void mnSelectAllClick();

    static QString GetFirstSelection(const QListWidget* ls);
    bool GoodSelections();
    QString MakeBookList() const;
    void RecalcInterimReports();
    void SetupInterimMoAndYr();
    void UpdateTaxForms();

    // What the platform does for a print; tests replace it (print dialog
    // answer, printer).
    static std::function<void(TPrintReturnSetup&)> OnSetupPrint;

private:
    bool StandardTab() const;
    // Fills DPrint from the active tab; false when nothing may print.
    bool PrepareChoice();
    void NormalizeBooks();
    void ReadSettings();
    void WriteSettings();
    TCalcElement* BookFlag(int book) const;
    void RunPrint(int action);
    QString FLastPDF;
};
