/*
 * Shows the register's diagnostics in one dialog with two views, picked by radio button: per-asset
 * lines from the calculator's diagnostic table, or the engine's general diagnostic text.
 * QoDialogShow fills the tabbed list and the general memo. lsClick copies the current line's
 * detail into the memo and the date and type labels. sbFindClick finds the line's asset in its
 * group, sets the screen group and book, records the row in ZazDiagnosticsRow and activates the
 * input grid. FFilled ties filling to showing: showEvent fills only when it is false, and
 * hideEvent clears it, so each showing reads the table again. Print sends the diagnostics report
 * through the return's print set-up.
 */
#include "modules/depreciation/screens/dgDDiags.h"
#include "host/app/Help.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ScheduleCells.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/TaxInterface.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Registers a factory under the dialog's class name; the tests open the dialog by this same name
// through ShowZazDialog.
const TSkarboClass RegisteredFmDgDDiags(u"TFmDgDDiags", [](QWidget* p) { return new TFmDgDDiags(p); });

// Null when no calculator module exists, so every caller checks the result before reading rows.
TCalcSchedule* DiagTable() { return DmDClc ? DmDClc->soAssetDiag : nullptr; }

}  // namespace

// The grid page places its cursor on a jump's row only while the dialog
// that asked for it lives.
TFmDgDDiags::~TFmDgDDiags() { SetZazDiagnosticsOpen(false); }

TFmDgDDiags::TFmDgDDiags(QWidget* parent) : TQoDialog(parent)
{
    // Raised for the dialog's whole life and lowered only in the destructor.
    SetZazDiagnosticsOpen(true);
    setObjectName(u"TFmDgDDiags"_s);
    setWindowTitle(u"Diagnostics"_s);
    HelpContext = 50;

    const auto label = [this](const QString& name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        return l;
    };
    lbGroupName = label(u"lbGroupName"_s, u"Group Name"_s);
    lbAssetDescription = label(u"lbAssetDescription"_s, u"Asset Description"_s);
    lbDiagnostic = label(u"lbDiagnostic"_s, u"Diagnostic"_s);
    lbComplete = label(u"lbComplete"_s, u"Complete Diagnostic"_s);
    lbDateAcqCaption = label(u"lbDateAcqCaption"_s, u"Date Acquired:"_s);
    lbDateAcq = label(u"lbDateAcq"_s, QString());
    lbAssetTypeCaption = label(u"lbAssetTypeCaption"_s, u"Asset Type:"_s);
    lbAssetType = label(u"lbAssetType"_s, QString());

    ls = new TRkTabbedListBox(this);
    ls->setObjectName(u"ls"_s);
    // The stops separate the three tab-joined fields QoDialogShow writes into each line: group
    // name, description, diagnostic.
    ls->SetTabStops({22, 46});
    // About 90 average characters wide and 12 text lines high, whatever the font.
    ls->setMinimumSize(ls->fontMetrics().averageCharWidth() * 90, ls->fontMetrics().height() * 12);
    ls->OnClick = [this](TRkTabbedListBox*) { lsClick(); };
    // A double click jumps to the asset, the same as Go To Error.
    ls->OnDblClick = [this](TRkTabbedListBox*) { sbFindClick(); };
    // The keyboard moves the selection too; the detail follows it.
    connect(ls, &QListWidget::currentRowChanged, this, [this] { lsClick(); });

    memo1 = new QPlainTextEdit(this);
    memo1->setObjectName(u"memo1"_s);
    memo1->setReadOnly(true);
    memo1->setMinimumHeight(memo1->fontMetrics().height() * 5);
    mm = new QPlainTextEdit(this);
    mm->setObjectName(u"mm"_s);
    mm->setReadOnly(true);
    // Starts hidden because rbAsset starts checked; rbAssetClick swaps it with the list
    // afterwards.
    mm->setVisible(false);

    rbAsset = new QRadioButton(u"Asset Diagnostics"_s, this);
    rbAsset->setObjectName(u"rbAsset"_s);
    rbAsset->setChecked(true);
    rbGen = new QRadioButton(u"General Diagnostics"_s, this);
    rbGen->setObjectName(u"rbGen"_s);
    // Only rbAsset's toggle is connected: the two buttons share a parent and are exclusive, so
    // clicking either one toggles rbAsset and runs rbAssetClick.
    connect(rbAsset, &QRadioButton::toggled, this, [this] { rbAssetClick(); });

    const auto button = [this](const QString& name, const QString& caption) {
        return ZazDialogButton(this, name, caption);
    };
    sbFind = button(u"sbFind"_s, u"Go To Error"_s);
    bbClose = button(u"bbClose"_s, u"&Close"_s);
    QoButton1 = button(u"QoButton1"_s, u"Print"_s);
    QoButton2 = button(u"QoButton2"_s, u"Help"_s);
    connect(sbFind, &QPushButton::clicked, this, [this] { sbFindClick(); });
    connect(bbClose, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(QoButton1, &QPushButton::clicked, this, [this] { QoButton1Click(); });
    connect(QoButton2, &QPushButton::clicked, this, [this] { QoButton2Click(); });

    // The general text takes the place of the list and the detail memo.
    auto* body = new QGridLayout;
    body->addWidget(lbGroupName, 0, 0);
    body->addWidget(lbAssetDescription, 0, 1);
    body->addWidget(lbDiagnostic, 0, 2);
    body->addWidget(ls, 1, 0, 1, 3);
    body->addWidget(lbComplete, 2, 0, 1, 3);
    body->addWidget(memo1, 3, 0, 1, 3);
    // Spans rows 1 to 3, the same cells as ls, lbComplete and memo1.
    body->addWidget(mm, 1, 0, 3, 3);
    auto* facts = new QHBoxLayout;
    facts->addWidget(lbDateAcqCaption);
    facts->addWidget(lbDateAcq);
    facts->addSpacing(24);
    facts->addWidget(lbAssetTypeCaption);
    facts->addWidget(lbAssetType, 1);
    auto* views = new QHBoxLayout;
    views->addWidget(rbAsset);
    views->addWidget(rbGen);
    views->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sbFind);
    buttons->addStretch(1);
    buttons->addWidget(QoButton1);
    buttons->addWidget(bbClose);
    buttons->addWidget(QoButton2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(views);
    top->addLayout(body, 1);
    top->addLayout(facts);
    top->addLayout(buttons);

    setTabOrder(rbAsset, rbGen);
    setTabOrder(rbGen, ls);
    setTabOrder(ls, memo1);
    setTabOrder(memo1, mm);
    setTabOrder(mm, sbFind);
    setTabOrder(sbFind, QoButton1);
    setTabOrder(QoButton1, bbClose);
    setTabOrder(bbClose, QoButton2);
}

void TFmDgDDiags::QoDialogCreate()
{
    TQoDialog::QoDialogCreate();
    // -1 clears any row an earlier jump left, so a fresh dialog carries no pending jump.
    ZazDiagnosticsRow() = -1;
    mm->clear();
}

void TFmDgDDiags::QoDialogShow()
{
    // Set before filling so that showEvent, which fills only while FFilled is false, does not fill
    // a second time.
    FFilled = true;
    QStringList lines;
    // One line per table row, e.g. "Furniture and Equipment\tOffice desks\tLife is not valid for
    // the method".
    if (TCalcSchedule* diags = DiagTable())
        for (int r = 0; r < diags->RowCount(); ++r)
            lines << CellAt(*diags, r, u"GroupName") + u'\t' + CellAt(*diags, r, u"Description") + u'\t' +
                         CellAt(*diags, r, u"Diagnostic");
    {
        // Blocks currentRowChanged while the lines are replaced, so lsClick does not run against a
        // half-filled list.
        const QSignalBlocker quiet(ls);
        ls->SetLines(lines);
    }
    QString general;
    // Without a linked engine the general view stays empty.
    if (DmDClc && DmDClc->EngineLinked())
        general = DmDClc->Engine().Diags.GenDiag.slDiags().join(u'\n');
    mm->setPlainText(general);
    // With no lines, the labels and memo are cleared so nothing from an earlier showing remains on
    // screen.
    if (lines.isEmpty()) {
        lbDateAcq->clear();
        lbAssetType->clear();
        memo1->clear();
    } else {
        // The first line is selected silently and lsClick is then called once, directly.
        const QSignalBlocker quiet(ls);
        ls->setCurrentRow(0);
        lsClick();
    }
}

void TFmDgDDiags::showEvent(QShowEvent* event)
{
    // Shown beside the pages (not through exec), the list is filled here.
    if (!FFilled) {
        // Resets the jump row and the general text before filling, as a modal showing does.
        QoDialogCreate();
        QoDialogShow();
    }
    TQoDialog::showEvent(event);
}

void TFmDgDDiags::hideEvent(QHideEvent* event)
{
    // Cleared so that the next showing reads the table again and picks up a later recalculation's
    // diagnostics.
    FFilled = false;
    TQoDialog::hideEvent(event);
}

void TFmDgDDiags::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    // Beside the pages the dialog is the menu's; closing it releases it.
    if (!isModal())
        deleteLater();
}

// An exact, case-sensitive lookup: "P" gives "P - Personal Property", while an unknown or empty
// letter such as "Q" gives "Asset Type is not defined".
QString TFmDgDDiags::AssetTypeCaption(const QString& type)
{
    static const QHash<QString, QString> captions = {
        {u"A"_s, u" - Luxury Auto"_s},          {u"C"_s, u" - Computer Software"_s},
        {u"E"_s, u" - Electric Vehicle"_s},     {u"L"_s, u" - Low Income Housing"_s},
        {u"M"_s, u" - Amortizable Property"_s}, {u"N"_s, u" - Non-Luxury Auto"_s},
        {u"O"_s, u" - Other Listed Property"_s}, {u"P"_s, u" - Personal Property"_s},
        {u"R"_s, u" - Real Property"_s},        {u"S"_s, u" - SUV"_s},
        {u"T"_s, u" - Truck or Van"_s},
    };
    const auto it = captions.find(type);
    return it == captions.end() ? u"Asset Type is not defined"_s : type + *it;
}

void TFmDgDDiags::lsClick()
{
    TCalcSchedule* diags = DiagTable();
    const int row = ls->currentRow();
    // Does nothing in the general view, or when no line is selected (row -1), or when the row is
    // beyond the table.
    if (!rbAsset->isChecked() || !diags || row < 0 || row >= diags->RowCount())
        return;
    memo1->setPlainText(CellAt(*diags, row, u"Diagnostic"));
    lbDateAcq->setText(CellAt(*diags, row, u"DateAcq"));
    // Trimmed so that a padded letter such as "P " still finds its caption.
    lbAssetType->setText(AssetTypeCaption(CellAt(*diags, row, u"AssetType").trimmed()));
}

void TFmDgDDiags::rbAssetClick()
{
    // In the general view every asset-line widget is hidden, and Go To Error is disabled because
    // no line can be chosen; lbGroupName stays visible and becomes the general view's heading.
    const bool asset = rbAsset->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lbAssetDescription, lbDiagnostic, lbComplete, lbDateAcqCaption,
                                                      lbDateAcq, lbAssetTypeCaption, lbAssetType, ls, memo1})
        w->setVisible(asset);
    mm->setVisible(!asset);
    sbFind->setEnabled(asset);
    lbGroupName->setText(asset ? u"Group Name"_s : u"Diagnostics"_s);
}

void TFmDgDDiags::sbFindClick()
{
    TCalcSchedule* diags = DiagTable();
    const int row = ls->currentRow();
    // Returns without a message when nothing can be looked up; the empty-table test expects no
    // message.
    if (!diags || !DmDClc || row < 0 || row >= diags->RowCount())
        return;
    const QString description = CellAt(*diags, row, u"Description");
    // GroupIndex is a row of soAssetGroups; text that is not a number becomes 0.
    const int group = CellAt(*diags, row, u"GroupIndex").toInt();
    TCalcSchedule& groups = *DmDClc->soAssetGroups;
    int found = -1;
    // Only the first asset in the group whose description matches exactly is found; a second asset
    // with the same description is never reached.
    if (group >= 0 && group < groups.RowCount()) {
        TCalcSchedule& assets = *groups.Row(group)->Nested(0);
        for (int a = 0; a < assets.RowCount() && found < 0; ++a)
            if (CellAt(assets, a, u"Description") == description)
                found = a;
    }
    // A group index outside the groups also ends here, with the same message.
    if (found < 0) {
        ShowInformation(u"Asset not found - "_s + description);
        return;
    }
    // The current group and the screen-group text are both set to the same index.
    groups.SetCurrent(group);
    // The grid shows the group the screen group names; both must agree.
    DmDClc->ceScreenGroup->SetText(QString::number(group));
    const int book = CellAt(*diags, row, u"Book").toInt();
    // The book number is clamped into the letter table, so any stored number maps to a letter;
    // book 1 gives "A" in the tests.
    DmDClc->ceScreenBook->SetText(QString(BookLetter[size_t(std::clamp(book, 0, int(BookCount) - 1))]));
    // Stored as the zero-based row plus one; -1 means no jump.
    ZazDiagnosticsRow() = found + 1;
    TQoformInfo* grid = ZazPages().InputGrid;
    // The page is activated through TaxApi when the grid is already active, and through the open
    // return otherwise.
    if (ZazPageActive(grid)) {
        if (TaxApi)
            TaxApi->SetActivePage(grid);
    } else if (AReturn) {
        AReturn->SetActivePage(grid);
    }
}

// Null unless a test sets it.
std::function<void(TPrintReturnSetup&)> TFmDgDDiags::OnSetupPrint;

void TFmDgDDiags::QoButton1Click()
{
    // Without an open return there is nothing to print.
    if (!AReturn)
        return;
    if (!DPrint)
        CreateDPrint();
    // The return's print list now holds the diagnostics report alone; the
    // report page chooses its own group again before it prints.
    DPrint->SetPrintingGroup(pgDiagnostics);
    // Reset follows the group change, so the report list is rebuilt for diagnostics alone.
    DPrint->Reset();
    TPrintReturnSetup setup;
    setup.SetReturn(AReturn);
    setup.SetTitle(u"Depreciation Diagnostics"_s);
    setup.SetAction(paPrintReturn);
    // Each copy count chosen in the print dialog is passed to the return.
    setup.OnSetReturnCopies = [](QObject*, const TPrintChoice& choice) { AReturn->SetCopies(choice.Copies); };
    setup.OnPrintAllPages = [](QObject* sender) {
        // PrintAll gets true only when the set-up's counter is 1.
        AReturn->PrintAll(static_cast<TPrintReturnSetup*>(sender)->Counter() == 1);
    };
    // Runs after every field is set, so the hook can override any of them before Run.
    if (OnSetupPrint)
        OnSetupPrint(setup);
    setup.Run();
}

void TFmDgDDiags::QoButton2Click() { ShowHelpFor(this); }
