#pragma once
// "Designing Custom Reports": the page on which the preparer creates, names
// and types custom reports and lays out their columns (which fields, in
// which order, how wide, under which headings, with how many blanks before
// the next column). It edits the preparer's report list and saves it to the
// report file when another report is chosen, one is created or deleted, or
// the page is left, merging with what another running copy saved meanwhile.

#include "host/runtime/forms/PageForm.h"

#include "modules/depreciation/reports/DzCustReports.h"

#include <QString>
#include <QStringList>

#include <map>

class QLabel;
class QPushButton;
class QToolButton;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;
class TZazCustomReport;

class TFmReportDesign : public TPageForm {
public:
    explicit TFmReportDesign(QWidget* parent = nullptr);

    TRkTabbedListBox* ls;
    QPushButton* bbNew;
    QPushButton* bbDelete;
    QPushButton* BitBtn5;  // "Close"
    QPushButton* bbHelp;
    TSEdit* edName;
    TQoComboBox* cmReportType;
    TRkTabbedListBox* lsLeft;
    QPushButton* BtLeftToRight;
    TRkTabbedListBox* lsRight;
    QPushButton* BtRightToLeft;
    QToolButton* sbPrior;
    QToolButton* sbNext;
    TSEdit* SEdit3;  // heading line 1
    TSEdit* SEdit2;  // heading line 2
    TSEdit* SEdit1;  // width
    TSEdit* SEdit5;  // blanks before the next column
    QLabel* lbTotWidth;
    QLabel* lbAvailWidth;

    bool EditChanged = false;
    int OldItemIndex = -1;
    QString OldListItem;

    void DoActivate() override { PageFormActivate(); }
    void DoDeactivate() override { PageFormDeactivate(); }
    void PageFormActivate();
    void PageFormDeactivate();
    void lsClick(QObject* Sender);
    void bbNewClick();
    void bbDeleteClick();
    void bbHelpClick();
    void bbGotoSchClick();
    void edNameExit();
    void cmReportTypeClick(QObject* Sender);
    void cmReportTypeExit();
    void BtLeftToRightClick();
    void BtRightToLeftClick();
    void lsRightClick();
    void sbPriorClick();
    void sbNextClick();
    // Leaving one of the four column edits stores its text in the field line.
    void ColumnEditExit(TSEdit* edit);
    // The refilled report list after a merge, once the list's own click is over.
    void QOREDOLISTBOX();

    void FillListBox();
    void FillListAndSetItemIndex();
    void FillInControls();
    void RecalcFieldWidths();
    void EnableFields();
    // Saves the list when it changed; true when it was merged with another
    // copy's changes.
    bool SaveReports();
    bool SaveReportsAndMadeNewList(QObject* Sender);

    // The report selected in the list; none when none is.
    TZazCustomReport* SelectedReport() const;
    // The fields offered for a report type, in the designer's order.
    static std::vector<DzCustReports::TCatalogueField> FieldsOffered(const QString& reportType);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs a handler as an event does: its message shown, nothing raised further.
    void Guarded(const std::function<void()>& command);
    void MoveFieldLine(int by);
    // The field line selected in lsRight with the edit's entry in its field.
    void StoreColumnEdit(TSEdit* edit, int field, const QString& value);
    std::map<QString, DzCustReports::TCatalogueField> FOffered;
};
