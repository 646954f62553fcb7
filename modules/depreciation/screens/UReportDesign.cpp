/*
 * Builds and runs the page where custom reports are designed: a list of saved reports and, for the
 * selected one, its name, its type, the fields that type offers and the fields it uses. Each used
 * field carries a two-line column heading, a width and the space between columns. A report's used
 * fields are tab-separated lines in its slFields, kept row for row alike with lsRight, so every
 * change is made to both. The page reads the report file on activation and saves on leaving, on
 * New, on Delete and on choosing another report. When ReportFileHasChanged reports true, saving
 * goes through MatchReportsAndWriteFile and the list is refilled, keeping the same report selected
 * where it can.
 */
#include "modules/depreciation/screens/UReportDesign.h"
#include "host/app/Help.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/reports/DzCustomBooks.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using DzCustReports::TCatalogueField;

namespace {

// Pairs the class name with a maker of the page for a given parent, so the page can be made by its
// name.
const TSkarboClass RegisteredFmReportDesign(u"TFmReportDesign", [](QWidget* p) { return new TFmReportDesign(p); });

// Total width for columns; lbAvailWidth shows this minus the widths and spaces in use.
constexpr int AvailableWidth = 136;

// The four types a report may have, in the order the combo box offers them. cmReportTypeClick asks
// before clearing fields only when the stored type is one of these.
const QStringList& ReportTypes()
{
    static const QStringList types = {u"Schedule"_s, u"Book Comparison"_s, u"Schedule Summary"_s,
                                      u"Book Comparison Summary"_s};
    return types;
}

// The fields of a line, completed to the six a line holds.
QStringList LineFields(const QString& line)
{
    // For example, "Cost\t12\tCost" becomes six fields with the last three empty, so callers may
    // index 0 to 5 on any line. Field 0 is the label, 1 the width, 2 the key, 3 and 4 the heading
    // lines, and 5 the space.
    QStringList fields = line.split(u'\t');
    while (fields.size() < 6)
        fields << QString();
    return fields;
}

// A whole number from 1 to 99, as the width and the blanks must be to print.
bool ColumnNumber(const QString& entry)
{
    bool ok = false;
    // The entry is trimmed before toInt, so " 07" gives 7 and passes, while "0", "100", "7.5" and
    // "" fail.
    const int value = entry.trimmed().toInt(&ok);
    return ok && value >= 1 && value <= 99;
}

}  // namespace

// Each add walks the whole catalogue, so fields come in catalogue order within one call. Detail
// types start with the identifying fields; summary types start with Description relabelled "Group
// Name", its key still Description. Each type then adds its amounts, book comparisons through
// DzCustomBooks::OfferedBookFields. An unknown or empty type offers nothing.
std::vector<TCatalogueField> TFmReportDesign::FieldsOffered(const QString& reportType)
{
    std::vector<TCatalogueField> offered;
    const auto add = [&](const QString& keys) {
        for (const TCatalogueField& field : DzCustReports::Catalogue())
            if (DzCustReports::Listed(keys, field.Key))
                offered.push_back(field);
    };
    const bool detail = reportType == u"Schedule" || reportType == u"Book Comparison";
    const bool summary = reportType == u"Schedule Summary" || reportType == u"Book Comparison Summary";
    if (detail) {
        // The tangible line and location fields are offered only when an engine is linked and
        // IsFLInstalled is true. The 4562 activity fields are offered only when
        // ReturnIsTheOnlyActivity is false.
        const bool florida = DmDClc && DmDClc->EngineLinked() && DmDClc->Engine().Tang().IsFLInstalled();
        const bool one4562 = DmDClc && DmDClc->cs4562Zaz && DmDClc->cs4562Zaz->ReturnIsTheOnlyActivity();
        add(u"$AssetID$Description$DateAcq$Sold$AssetType$"_s);
        if (florida)
            add(u"$TangLine$TangLoc$"_s);
        if (!one4562)
            add(u"$Sch4562$Index4562$"_s);
        add(u"$Convention$AltRecov$ITC$AmortCode$VIN$PercentBus$BusMiles$TotMiles$CommMiles$OthMiles$PrinUse$"
            u"PersUse$OtherVeh$MidQtrInd$SoldInd$SpecAllInd$"_s);
    } else if (summary) {
        TCatalogueField group = *DzCustReports::CatalogueField(u"Description"_s);
        group.Label = u"Group Name"_s;
        offered.push_back(group);
        add(u"$BusMiles$TotMiles$CommMiles$OthMiles$"_s);
    }
    if (reportType == u"Schedule")
        add(u"$Cost$Method$Life$Prior$Sec179$Zaz0$Accum$Zaz1$Zaz2$Zaz3$Zaz4$Zaz5$SpecAllowance$"_s);
    else if (reportType == u"Schedule Summary")
        add(u"$Cost$Prior$Sec179$Zaz0$Accum$Zaz1$Zaz2$Zaz3$Zaz4$Zaz5$"_s);
    else if (reportType == u"Book Comparison")
        for (TCatalogueField& field : DzCustomBooks::OfferedBookFields(
                 u"$Cost$Method$Life$Prior$Sec179$Zaz0$Accum$Zaz1$Zaz2$Zaz3$Zaz4$Zaz5$SpecAllowance$"_s))
            offered.push_back(std::move(field));
    else if (reportType == u"Book Comparison Summary")
        for (TCatalogueField& field : DzCustomBooks::OfferedBookFields(
                 u"$Cost$Prior$Sec179$Zaz0$Accum$Zaz1$Zaz2$Zaz3$Zaz4$Zaz5$SpecAllowance$"_s))
            offered.push_back(std::move(field));
    return offered;
}

TFmReportDesign::TFmReportDesign(QWidget* parent)
    : TPageForm(parent), ls(new TRkTabbedListBox), bbNew(new QPushButton(u"New Report"_s)),
      bbDelete(new QPushButton(u"Delete Report"_s)), BitBtn5(new QPushButton(u"Close"_s)),
      bbHelp(new QPushButton(u"Help"_s)), edName(new TSEdit), cmReportType(new TQoComboBox),
      lsLeft(new TRkTabbedListBox), BtLeftToRight(new QPushButton(u">"_s)), lsRight(new TRkTabbedListBox),
      BtRightToLeft(new QPushButton(u"<"_s)), sbPrior(new QToolButton), sbNext(new QToolButton), SEdit3(new TSEdit),
      SEdit2(new TSEdit), SEdit1(new TSEdit), SEdit5(new TSEdit), lbTotWidth(new QLabel(u"0"_s)),
      lbAvailWidth(new QLabel(QString::number(AvailableWidth)))
{
    setObjectName(u"FmReportDesign"_s);
    setWindowTitle(u"Designing Custom Reports"_s);
    resize(600, 355);
    HelpContext = 20;

    // Each control's object name is set to its member's name.
    for (auto [widget, name] : std::initializer_list<std::pair<QWidget*, const char16_t*>>{
             {ls, u"ls"}, {bbNew, u"bbNew"}, {bbDelete, u"bbDelete"}, {BitBtn5, u"BitBtn5"}, {bbHelp, u"bbHelp"},
             {edName, u"edName"}, {cmReportType, u"cmReportType"}, {lsLeft, u"lsLeft"},
             {BtLeftToRight, u"BtLeftToRight"}, {lsRight, u"lsRight"}, {BtRightToLeft, u"BtRightToLeft"},
             {sbPrior, u"sbPrior"}, {sbNext, u"sbNext"}, {SEdit3, u"SEdit3"}, {SEdit2, u"SEdit2"},
             {SEdit1, u"SEdit1"}, {SEdit5, u"SEdit5"}, {lbTotWidth, u"lbTotWidth"},
             {lbAvailWidth, u"lbAvailWidth"}})
        widget->setObjectName(QString::fromUtf16(name));

    // The name takes up to 30 characters; the width and space edits take two, which covers the 1
    // to 99 range ColumnNumber checks.
    edName->SetMaxLength(30);
    SEdit1->SetMaxLength(2);
    SEdit5->SetMaxLength(2);
    cmReportType->SetStyle(csDropDown);
    cmReportType->SetItems(ReportTypes());
    // The filter sees the combo box losing focus, which is when a typed type is taken; see
    // eventFilter.
    cmReportType->installEventFilter(this);
    lsLeft->SetMultiSelect(true);
    // Each list shows its labels (and the widths); the keys and the rest of
    // a field line are kept out of sight past the last stop.
    constexpr int Hidden = 400;
    lsLeft->SetTabStops({Hidden});
    lsRight->SetTabStops({22, Hidden, Hidden, Hidden, Hidden});
    for (TRkTabbedListBox* list : {lsLeft, lsRight})
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ls->setMaximumWidth(140);
    for (TSEdit* edit : {SEdit3, SEdit2})
        edit->setMinimumWidth(140);
    for (TSEdit* edit : {SEdit1, SEdit5})
        edit->setMaximumWidth(40);
    sbPrior->setArrowType(Qt::UpArrow);
    sbNext->setArrowType(Qt::DownArrow);
    sbPrior->setToolTip(u"Move the selected field up (to the left on the report)"_s);
    sbNext->setToolTip(u"Move the selected field down (to the right on the report)"_s);

    // Every click and pick handler runs through Guarded, so an EAbort ends it silently and any
    // other Exception is shown instead of leaving the Qt slot. The edit exits below are not
    // wrapped.
    ls->OnClick = [this](TRkTabbedListBox*) { Guarded([this] { lsClick(ls); }); };
    lsRight->OnClick = [this](TRkTabbedListBox*) { Guarded([this] { lsRightClick(); }); };
    const auto button = [this](QAbstractButton* b, void (TFmReportDesign::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    button(bbNew, &TFmReportDesign::bbNewClick);
    button(bbDelete, &TFmReportDesign::bbDeleteClick);
    button(BitBtn5, &TFmReportDesign::bbGotoSchClick);
    button(bbHelp, &TFmReportDesign::bbHelpClick);
    button(BtLeftToRight, &TFmReportDesign::BtLeftToRightClick);
    button(BtRightToLeft, &TFmReportDesign::BtRightToLeftClick);
    button(sbPrior, &TFmReportDesign::sbPriorClick);
    button(sbNext, &TFmReportDesign::sbNextClick);
    connect(cmReportType, &QComboBox::activated, this,
            [this] { Guarded([this] { cmReportTypeClick(cmReportType); }); });
    edName->OnExit = [this](TSEdit*) { edNameExit(); };
    for (TSEdit* edit : {SEdit3, SEdit2, SEdit1, SEdit5}) {
        edit->OnExit = [this](TSEdit* e) { ColumnEditExit(e); };
        // textEdited fires only for the user's typing, not for setText, so EditChanged marks a
        // real edit and lsRightClick filling the edits does not count as one.
        connect(edit, &QLineEdit::textEdited, this, [this] { EditChanged = true; });
    }

    // Layout: the reports on the left, the report's name, type and fields on the right.
    auto* root = new QVBoxLayout(this);
    auto* title = new QLabel(u"Designing Custom Reports"_s);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    root->addWidget(title);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    root->addWidget(rule);
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    auto* reports = new QVBoxLayout;
    reports->addWidget(new QLabel(u"Reports:"_s));
    reports->addWidget(ls, 1);
    for (QPushButton* b : {bbNew, bbDelete, BitBtn5, bbHelp})
        reports->addWidget(b);
    body->addLayout(reports);

    auto* design = new QGridLayout;
    body->addLayout(design, 3);
    design->setColumnStretch(0, 1);
    design->setColumnStretch(2, 2);
    design->addWidget(new QLabel(u"Report Name:"_s), 0, 0);
    design->addWidget(edName, 0, 1, 1, 2);
    design->addWidget(new QLabel(u"Report Type:"_s), 1, 0);
    design->addWidget(cmReportType, 1, 1, 1, 2);
    design->addWidget(new QLabel(u"Fields Available"_s), 2, 0);
    design->addWidget(lsLeft, 3, 0, 4, 1);
    design->addWidget(BtLeftToRight, 3, 1);
    design->addWidget(BtRightToLeft, 4, 1);
    auto* usedHeading = new QHBoxLayout;
    usedHeading->addWidget(new QLabel(u"Fields Used"_s));
    usedHeading->addStretch();
    usedHeading->addWidget(new QLabel(u"Width"_s));
    design->addLayout(usedHeading, 2, 2);
    design->addWidget(lsRight, 3, 2, 4, 1);
    auto* order = new QVBoxLayout;
    order->addWidget(sbPrior);
    order->addWidget(sbNext);
    order->addStretch();
    design->addLayout(order, 3, 3, 4, 1);

    auto* column = new QGridLayout;
    column->setColumnStretch(1, 1);
    column->addWidget(new QLabel(u"Column Description:"_s), 0, 0);
    column->addWidget(SEdit3, 0, 1);
    column->addWidget(SEdit2, 1, 1);
    column->addWidget(new QLabel(u"Width:"_s), 0, 2);
    column->addWidget(SEdit1, 0, 3);
    column->addWidget(new QLabel(u"Space\nbetween\ncolumns:"_s), 1, 2);
    column->addWidget(SEdit5, 1, 3);
    column->addWidget(new QLabel(u"Total Width:"_s), 0, 4);
    column->addWidget(lbTotWidth, 0, 5);
    column->addWidget(new QLabel(u"Available:"_s), 1, 4);
    column->addWidget(lbAvailWidth, 1, 5);
    design->addLayout(column, 7, 0, 1, 4);

    // Enter and Tab go from the name down the page.
    setTabOrder(ls, edName);
    setTabOrder(edName, cmReportType);
    setTabOrder(cmReportType, lsLeft);
    setTabOrder(lsLeft, BtLeftToRight);
    setTabOrder(BtLeftToRight, lsRight);
    setTabOrder(lsRight, SEdit3);
    setTabOrder(SEdit3, SEdit2);
    setTabOrder(SEdit2, SEdit1);
    setTabOrder(SEdit1, SEdit5);
    // The report list holds focus first; with no report selected yet, EnableFields disables the
    // design controls.
    SetCurrentControl(ls);
    EnableFields();
}

void TFmReportDesign::Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowException(e);
    }
}

bool TFmReportDesign::eventFilter(QObject* watched, QEvent* event)
{
    // Focus lost to the combo's own drop-down or to another window does not count as leaving the
    // box; any other loss runs cmReportTypeExit. The event still goes on to TPageForm.
    if (watched == cmReportType && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Guarded([this] { cmReportTypeExit(); });
    }
    return TPageForm::eventFilter(watched, event);
}

// A row counts only if it is current and also selected. With no reports read, a row out of range
// or an unselected current row, nothing is selected and the design controls are disabled.
TZazCustomReport* TFmReportDesign::SelectedReport() const
{
    const int row = ls->currentRow();
    if (!Reports || row < 0 || row >= Reports->Count() || !ls->item(row)->isSelected())
        return nullptr;
    return Reports->GetReport(row);
}

// Throws when no report set is open; otherwise it rereads the file each time the page opens and
// selects the first report, or, with none, empties the available fields.
void TFmReportDesign::PageFormActivate()
{
    if (!Reports)
        throw Exception(u"The custom reports are not read for this client"_s);
    Reports->ReadFile();
    FillListBox();
    if (Reports->Count() > 0) {
        ls->setCurrentRow(0);
        FillInControls();
    } else {
        lsLeft->clear();
        EnableFields();
    }
}

void TFmReportDesign::PageFormDeactivate()
{
    if (Reports)
        SaveReports();
}

// Returns true only when the file changed since it was read and the reports went through
// MatchReportsAndWriteFile, the one case in which the list must be refilled. Unmodified reports
// write nothing and return false.
bool TFmReportDesign::SaveReports()
{
    if (!Reports->Modified())
        return false;
    if (Reports->ReportFileHasChanged()) {
        Reports->MatchReportsAndWriteFile();
        return true;
    }
    Reports->WriteFile();
    return false;
}

// Remembers the selected row and its name before saving, so FillListAndSetItemIndex can find the
// report again. Returning true tells lsClick that QOREDOLISTBOX will fill the controls later;
// false tells it to fill them now.
bool TFmReportDesign::SaveReportsAndMadeNewList(QObject* Sender)
{
    TZazCustomReport* selected = SelectedReport();
    OldItemIndex = selected ? ls->currentRow() : -1;
    OldListItem = selected ? ls->currentItem()->text() : QString();
    if (!SaveReports())
        return false;
    if (Sender == ls) {
        // The list is refilled once its own click is over.
        QMetaObject::invokeMethod(this, [this] { Guarded([this] { QOREDOLISTBOX(); }); }, Qt::QueuedConnection);
        return true;
    }
    FillListAndSetItemIndex();
    return false;
}

void TFmReportDesign::QOREDOLISTBOX()
{
    FillListAndSetItemIndex();
    FillInControls();
}

void TFmReportDesign::FillListBox()
{
    ls->clear();
    for (int i = 0; i < Reports->Count(); ++i)
        ls->addItem(Reports->GetReport(i)->Name);
}

// Picks the row after a refill, in this order: the last row when New has focus, since a new report
// is appended; the old row if it still has the old name; the old name anywhere; otherwise the old
// row clamped to the list. If "Fixed" was row 3 and moved to 4, the name search finds 4; if it is
// gone from a list now of 2, row 1 is taken. With no old selection, no row is made current.
void TFmReportDesign::FillListAndSetItemIndex()
{
    FillListBox();
    const int count = ls->count();
    if (count == 0)
        return;
    if (QWidget::focusWidget() == bbNew) {
        ls->setCurrentRow(count - 1);
        return;
    }
    if (OldItemIndex >= 0 && OldItemIndex < count && ls->item(OldItemIndex)->text() == OldListItem) {
        ls->setCurrentRow(OldItemIndex);
        return;
    }
    for (int i = 0; i < count; ++i)
        if (!OldListItem.isEmpty() && ls->item(i)->text() == OldListItem) {
            ls->setCurrentRow(i);
            return;
        }
    if (OldItemIndex >= 0)
        ls->setCurrentRow(std::min(OldItemIndex, count - 1));
}

void TFmReportDesign::lsClick(QObject* Sender)
{
    if (!SaveReportsAndMadeNewList(Sender))
        FillInControls();
}

// Empties the used fields and column edits, then loads the selected report. With no report
// selected, the type and the available list are cleared instead.
void TFmReportDesign::FillInControls()
{
    lsRight->clear();
    for (TSEdit* edit : {SEdit3, SEdit2, SEdit1, SEdit5})
        edit->clear();
    TZazCustomReport* report = SelectedReport();
    if (!report) {
        cmReportType->setCurrentIndex(-1);
        cmReportType->setEditText(QString());
        lsLeft->clear();
    } else {
        edName->setText(report->Name);
        cmReportType->setEditText(report->ReportType);
        // A line with fewer than six fields is padded in the report itself, with the sixth field,
        // the space, set to "1": "Cost\t12\tCost" becomes "Cost\t12\tCost\t\t\t1".
        for (QString& line : report->slFields) {
            QStringList fields = line.split(u'\t');
            if (fields.size() < 6) {
                while (fields.size() < 5)
                    fields << QString();
                fields << u"1"_s;
                line = fields.join(u'\t');
            }
            lsRight->addItem(line);
        }
        // Called with no sender, so no question is asked and the fields are kept; it only refills
        // the available list for the shown type.
        cmReportTypeClick(nullptr);
    }
    RecalcFieldWidths();
    EnableFields();
}

// Sums each used line's width (field 1) and space (field 5). Width " 8" with space 1 plus width
// "12" with space 2 uses 23, leaving 136 - 23 = 113, which goes negative once the columns are
// wider than the total.
void TFmReportDesign::RecalcFieldWidths()
{
    int used = 0;
    for (const QString& line : lsRight->Lines()) {
        const QStringList fields = LineFields(line);
        used += fields[1].trimmed().toInt() + fields[5].trimmed().toInt();
    }
    lbTotWidth->setText(QString::number(used));
    lbAvailWidth->setText(QString::number(AvailableWidth - used));
}

// Delete needs any report. Name, type and adding a field need a selected report. Moving needs that
// report to have fields. Removing a field and the column edits also need a current used-field row.
void TFmReportDesign::EnableFields()
{
    TZazCustomReport* report = SelectedReport();
    const bool lines = report && !report->slFields.isEmpty();
    const bool line = lines && lsRight->currentRow() >= 0;
    bbDelete->setEnabled(Reports && Reports->Count() > 0);
    for (QWidget* w : std::initializer_list<QWidget*>{edName, cmReportType, BtLeftToRight})
        w->setEnabled(report != nullptr);
    sbPrior->setEnabled(lines);
    sbNext->setEnabled(lines);
    for (QWidget* w : std::initializer_list<QWidget*>{BtRightToLeft, SEdit3, SEdit2, SEdit1, SEdit5})
        w->setEnabled(line);
}

// The new report is appended and its row made current before lsClick, which saves and shows it;
// focus then goes to the name edit.
void TFmReportDesign::bbNewClick()
{
    const QString name = Reports->GetUniqueReportName();
    Reports->Add(name)->ReportType = u"Schedule"_s;
    ls->addItem(name);
    ls->setCurrentRow(ls->count() - 1);
    lsClick(bbNew);
    edName->setFocus(Qt::OtherFocusReason);
}

// After the report and its row are removed, the same row is selected if one remains, otherwise the
// new last row: deleting row 2 of 3 selects row 1. lsClick then saves the reports without the
// deleted one.
void TFmReportDesign::bbDeleteClick()
{
    if (!SelectedReport()) {
        MessageDlg(u"A Report must be selected first"_s, TMsgDlgType::mtInformation, mbOK);
        return;
    }
    const int row = ls->currentRow();
    Reports->Delete(row);
    delete ls->takeItem(row);
    if (ls->count() > 0)
        ls->setCurrentRow(std::min(row, ls->count() - 1));
    lsClick(bbDelete);
}

void TFmReportDesign::bbHelpClick() { ShowHelpFor(this); }

// Goes back through the menu when it allows going back, otherwise to the input summary page.
void TFmReportDesign::bbGotoSchClick()
{
    if (IZazMenu* menu = ZazMenu(); menu && menu->BackEnabled()) {
        menu->OnBackClick();
        return;
    }
    if (TaxApi)
        TaxApi->SetActivePage(ZazPages().InputSummary);
}

void TFmReportDesign::edNameExit()
{
    TZazCustomReport* report = SelectedReport();
    if (!report)
        return;
    const QString name = edName->text();
    // The name is checked together with the current row. If it is refused, the edit shows the
    // stored name again and keeps focus before the message is thrown.
    if (!Reports->IsUniqueName(ls->currentRow(), name)) {
        edName->setText(report->Name);
        edName->ResumeFocus();
        throw EInvalidEntry(u"The name you have chosen for your report is the same as the name of an already "
                            u"existing report.  Please choose another name for your report."_s);
    }
    report->Name = name;
    ls->currentItem()->setText(name);
}

// A non-null sender marks a choice made by the user. Changing the known type of a report that has
// fields then asks first: No puts the stored type back in the box and leaves the lists as they
// were, and Yes clears the fields. The stored ReportType is not changed here.
void TFmReportDesign::cmReportTypeClick(QObject* Sender)
{
    TZazCustomReport* report = SelectedReport();
    const QString type = cmReportType->currentText();
    if (Sender && report && ReportTypes().contains(report->ReportType) && report->ReportType != type &&
        !report->slFields.isEmpty()) {
        if (MessageDlg(u"Changing the report type will clear all \"Fields Used\" in the report.  Continue?"_s,
                       TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
            cmReportType->setEditText(report->ReportType);
            return;
        }
        lsRight->clear();
        for (TSEdit* edit : {SEdit3, SEdit2, SEdit1, SEdit5})
            edit->clear();
        report->slFields.clear();
    }
    lsLeft->clear();
    FOffered.clear();
    // Fields already used, keyed by field 2 of each line, stay out of the available list but still
    // go into FOffered, so a field sent back by BtRightToLeftClick can be added again by its key.
    QStringList used;
    if (report)
        for (const QString& line : report->slFields)
            used << LineFields(line)[2];
    for (const TCatalogueField& field : FieldsOffered(type)) {
        FOffered[field.Key] = field;
        if (!used.contains(field.Key))
            lsLeft->addItem(field.Label + u'\t' + field.Key);
    }
    EnableFields();
}

// An empty box on a report with fields runs the same question. If the fields are kept, focus goes
// back to the box, and with either answer the empty type is not stored.
void TFmReportDesign::cmReportTypeExit()
{
    TZazCustomReport* report = SelectedReport();
    if (!report)
        return;
    if (cmReportType->currentText().isEmpty() && !report->slFields.isEmpty()) {
        cmReportTypeClick(cmReportType);
        if (!report->slFields.isEmpty())
            cmReportType->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A type typed rather than picked asks and offers its fields as a pick
    // does; answered No, the box shows the stored type again.
    if (cmReportType->currentText() != report->ReportType)
        cmReportTypeClick(cmReportType);
    report->ReportType = cmReportType->currentText();
}

// Keys are read before any row is removed, and rows are removed in reverse of the order
// SelectedRows gives, so indices still to be removed stay valid: rows 1 and 4 remove 4 first. Each
// key then gets DefaultFieldLine's line in both the report and lsRight; a key not in FOffered is
// dropped.
void TFmReportDesign::BtLeftToRightClick()
{
    TZazCustomReport* report = SelectedReport();
    if (!report)
        return;
    const QList<int> rows = lsLeft->SelectedRows();
    QStringList keys;
    for (int row : rows)
        keys << lsLeft->GetField(row, 1);
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        delete lsLeft->takeItem(*it);
    for (const QString& key : keys) {
        const auto found = FOffered.find(key);
        if (found == FOffered.end())
            continue;
        const QString line = DzCustReports::DefaultFieldLine(found->second);
        report->slFields << line;
        lsRight->addItem(line);
    }
    RecalcFieldWidths();
    EnableFields();
}

// The field goes back to the end of the available list as its label and key, and the same row is
// removed from slFields and lsRight. The same row, or the new last one, is then loaded. With no
// row left the edits are emptied, because lsRightClick loads nothing then.
void TFmReportDesign::BtRightToLeftClick()
{
    TZazCustomReport* report = SelectedReport();
    const int row = lsRight->currentRow();
    if (!report || row < 0)
        return;
    const QStringList fields = LineFields(lsRight->item(row)->text());
    lsLeft->addItem(fields[0] + u'\t' + fields[2]);
    report->slFields.removeAt(row);
    delete lsRight->takeItem(row);
    if (lsRight->count() > 0)
        lsRight->setCurrentRow(std::min(row, lsRight->count() - 1));
    lsRightClick();
    RecalcFieldWidths();
    if (lsRight->currentRow() < 0)
        for (TSEdit* edit : {SEdit3, SEdit2, SEdit1, SEdit5})
            edit->clear();
}

// Loads the current line's heading lines, width and space into the edits, showing a missing space
// as "1". Clearing EditChanged stops an edit typed for an earlier row from being stored when an
// edit is left without typing.
void TFmReportDesign::lsRightClick()
{
    const int row = lsRight->currentRow();
    if (row >= 0) {
        const QStringList fields = LineFields(lsRight->item(row)->text());
        SEdit3->setText(fields[3].trimmed());
        SEdit2->setText(fields[4].trimmed());
        SEdit1->setText(fields[1].trimmed());
        SEdit5->setText(fields[5].trimmed().isEmpty() ? u"1"_s : fields[5].trimmed());
        EditChanged = false;
    }
    EnableFields();
}

// Moves the current line by one in both slFields and lsRight, so the report and the list stay
// aligned. A move past either end does nothing.
void TFmReportDesign::MoveFieldLine(int by)
{
    TZazCustomReport* report = SelectedReport();
    const int row = lsRight->currentRow();
    if (!report || row < 0) {
        MessageDlg(u"You must make a selection first"_s, TMsgDlgType::mtInformation, mbOK);
        return;
    }
    const int to = row + by;
    if (to < 0 || to >= lsRight->count())
        return;
    report->slFields.swapItemsAt(row, to);
    lsRight->insertItem(to, lsRight->takeItem(row));
    lsRight->setCurrentRow(to);
}

void TFmReportDesign::sbPriorClick() { MoveFieldLine(-1); }
void TFmReportDesign::sbNextClick() { MoveFieldLine(1); }

// Clears EditChanged even when nothing is stored. It rewrites one field of the line in the report
// and shows the same text in lsRight; only the width and the space change the totals.
void TFmReportDesign::StoreColumnEdit(TSEdit* edit, int field, const QString& value)
{
    TZazCustomReport* report = SelectedReport();
    const int row = lsRight->currentRow();
    EditChanged = false;
    if (!report || row < 0 || row >= report->slFields.size())
        return;
    QStringList fields = LineFields(report->slFields[row]);
    fields[field] = value;
    report->slFields[row] = fields.join(u'\t');
    lsRight->item(row)->setText(report->slFields[row]);
    if (edit == SEdit1 || edit == SEdit5)
        RecalcFieldWidths();
}

// Nothing typed since the row was loaded means nothing to store. Width and space pass ColumnNumber
// and are stored as plain numbers, the width right-justified to two: "07" and "7" both become "
// 7", and a space of "03" becomes "3". Headings are stored as typed.
void TFmReportDesign::ColumnEditExit(TSEdit* edit)
{
    if (!EditChanged)
        return;
    const QString entry = edit->text();
    if (edit == SEdit1 || edit == SEdit5) {
        // A width or a space the report could not print with is refused here,
        // not when the report is printed; the field keeps what it had.
        if (!ColumnNumber(entry)) {
            const int row = lsRight->currentRow();
            const QStringList fields = LineFields(row >= 0 ? lsRight->item(row)->text() : QString());
            const QString old = (edit == SEdit1 ? fields[1] : fields[5]).trimmed();
            // A refused space whose line holds none shows "1", the same default lsRightClick
            // shows.
            edit->setText(edit == SEdit5 && old.isEmpty() ? u"1"_s : old);
            EditChanged = false;
            edit->ResumeFocus();
            throw EInvalidEntry((edit == SEdit1 ? u"Width"_s : u"Space between columns"_s) +
                                u" must be a whole number from 1 to 99."_s);
        }
        const QString number = QString::number(entry.trimmed().toInt());
        StoreColumnEdit(edit, edit == SEdit1 ? 1 : 5, edit == SEdit1 ? number.rightJustified(2) : number);
        return;
    }
    StoreColumnEdit(edit, edit == SEdit3 ? 3 : 4, entry);
}
