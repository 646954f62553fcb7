/*
 * Runs the depreciation print page, which has three tabs: standard reports, tax forms and custom
 * reports. Activation recalculates the register and rebuilds the lists when the engine asks for
 * it. It also brings the per-book print flags into line and then shows them in both tabs' book
 * boxes, which mirror each other. Preview, Print, PDF and E-mail all pass through PrepareChoice,
 * which writes the settings, checks the selections and sets DPrint's printing group. RunPrint then
 * builds a TPrintReturnSetup that sets copies per tab, saves the client once printing is chosen,
 * and shows the module's own progress window. Shared state is the globals DmDClc, DPrint, AReturn,
 * Reports and Querys.
 */
#include "modules/depreciation/screens/UPrintZaz.h"
#include "host/app/Help.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clZazCalc.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/module/MenuZaz.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/email/DgSendEMail.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Registers the page under the class name TFmPrintZaz, so it can be created by name with a parent
// widget.
const TSkarboClass RegisteredFmPrintZaz(u"TFmPrintZaz", [](QWidget* p) { return new TFmPrintZaz(p); });

// Help contexts that pcChange gives each tab, and that RunPrint gives the print dialog.
constexpr int StandardHelp = 15;
constexpr int TaxFormsHelp = 30;
constexpr int CustomHelp = 28;
constexpr int PrintDialogHelp = 53;

// One caption per book, in the same book-index order that BookFlag and BookLetter use.
const std::array<const char16_t*, BookCount> BookCaptions = {u"Regular Tax", u"AMT", u"ACE",
                                                             u"Internal", u"State", u"Other"};

const QString Sec199A = u"Sec 199A UBIA support"_s;
const QString FLTang = u"FL Tangible Personal Property"_s;
const QString GATang = u"GA Tangible Personal Property"_s;

// The standard reports in the order the list offers them.
const QStringList& StandardChoices()
{
    // Built once on first use. Its order is the order FillStandardReports adds the reports to the
    // list.
    static const QStringList names = {u"Depreciation Schedule"_s,         u"Expense/Projection Report"_s,
                                      u"Current Additions"_s,             u"Current Deletions"_s,
                                      u"Asset/Accum Deprec Summary"_s,    u"5-year Depreciation Projection"_s,
                                      u"5-year Projection Summary"_s};
    return names;
}

// The items only year-end figures print. "Form 4562 - Detail Backup" is not
// among them: it prints with the tax forms, and the standard list offers
// only what prints from it.
const QStringList& YearEndOnly()
{
    // Hidden while interim reports are chosen; OfferYearEndItems adds or removes these.
    static const QStringList names = {u"5-year Depreciation Projection"_s, u"5-year Projection Summary"_s};
    return names;
}

QListWidget* MultiList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    // Under MultiSelection each click toggles an item. The actions context menu makes the
    // constructor's Select All action appear on right-click.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    return list;
}

// The reports list and the asset groups list side by side, captions above.
std::pair<QListWidget*, QListWidget*> ReportAndGroupLists(QGridLayout* grid, int row,
                                                          std::pair<QString, QString> reports,
                                                          std::pair<QString, QString> groups)
{
    QWidget* parent = grid->parentWidget();
    std::pair<QListWidget*, QListWidget*> lists;
    int column = 0;
    // Column 0 gets the reports list and column 1 the groups list, each with its caption on the
    // given row and the list on the row below. For example, row 4 puts the captions on row 4 and
    // the lists on row 5.
    for (auto [caption, name] : {reports, groups}) {
        grid->addWidget(new QLabel(caption, parent), row, column);
        QListWidget* list = MultiList(parent, name);
        grid->addWidget(list, row + 1, column);
        (column == 0 ? lists.first : lists.second) = list;
        ++column;
    }
    return lists;
}

// The books the client keeps, from the engine's calc options. Books not kept get disabled boxes,
// and NormalizeBooks clears their flags.
bool ClientKeeps(TBookIndex book) { return DmDClc->Ctx().CalcOps.BooksToKeep.Contains(book); }

QListWidgetItem* FindItem(const QListWidget* list, const QString& text)
{
    // Matching ignores case and returns the first match.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return list->item(i);
    return nullptr;
}

void AddIfAbsent(QListWidget* list, const QString& text)
{
    if (!FindItem(list, text))
        list->addItem(text);
}

void RemoveItem(QListWidget* list, const QString& text)
{
    // Deleting a QListWidgetItem takes it out of its list, so the loop removes every match,
    // duplicates included.
    while (QListWidgetItem* item = FindItem(list, text))
        delete item;
}

QList<int> SelectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            rows << i;
    return rows;
}

bool TangibleAvailable(const QString& item)
{
    // Every name other than FLTang is checked as the GA listing; callers pass only FLTang or
    // GATang.
    return item == FLTang ? FLTangibleListingAvailable() : GATangibleListingAvailable();
}

QChar PrintClientType()
{
    // Order of sources: the tax program's client type in upper case, then the linked engine's
    // client type, and 'C' when neither is available.
    if (TaxApi && !TaxApi->GetClType().isNull())
        return TaxApi->GetClType().toUpper();
    return DmDClc && DmDClc->EngineLinked() ? DmDClc->Ctx().Host.ClientType : QChar(u'C');
}

// The client as the e-mail and its PDF name it: the taxpayer for a person,
// the client file's name otherwise.
QString ClientName()
{
    const TPrmFile* prm = TaxApi ? TaxApi->PrmFile() : nullptr;
    if (prm) {
        // Type 'I' takes the taxpayer's full name; every other type takes the client file's name.
        // A blank name falls through to the engine's client name, then to "Client".
        const QString name = PrintClientType() == u'I' ? prm->GetTpFullName() : prm->Name;
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    }
    const QString name = DmDClc ? DmDClc->Host.ClientName : QString();
    return name.isEmpty() ? u"Client"_s : name;
}

// 2024 is used when no engine is loaded.
QString PrintReturnYear() { return QString::number(DmDClc ? DmDClc->Ctx().Host.ReturnYear : 2024); }

void SaveClient()
{
    if (TFmMenuZaz* menu = FmMenuZaz())
        menu->mnSaveClick();
}

// What a tab's PDF holds: its file's name and its e-mail's subject.
QString PdfTitle(const QString& kind)
{
    // Any kind other than "Forms" and "CustRpts", the empty kind included, gets the
    // standard-reports title.
    return kind == u"Forms"_s      ? u"Depreciation Forms"_s
           : kind == u"CustRpts"_s ? u"Depreciation Custom Reports"_s
                                   : u"Depreciation Standard Reports"_s;
}

}  // namespace

// Called with the setup after its defaults are filled in and before it runs, so a caller can
// replace any of them.
std::function<void(TPrintReturnSetup&)> TFmPrintZaz::OnSetupPrint;

// Builds the widgets and wiring only. The lists are filled by PageFormActivate.
TFmPrintZaz::TFmPrintZaz(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"FmPrintZaz"_s);
    resize(609, 348);
    HelpContext = 14;
    auto* root = new QVBoxLayout(this);
    pc = new QTabWidget(this);
    root->addWidget(pc);

    // Each book box is named QoCheckBox followed by firstNumber plus the book index: 4 to 9 on the
    // standard tab, 10 to 15 on the custom tab.
    const auto bookBox = [](QWidget* parent, std::array<QCheckBox*, 6>& boxes, const QString& caption, int firstNumber) {
        auto* books = new QGroupBox(caption, parent);
        auto* bookLayout = new QVBoxLayout(books);
        for (int b = 0; b < BookCount; ++b) {
            boxes[size_t(b)] = new QCheckBox(QString::fromUtf16(BookCaptions[size_t(b)]), books);
            boxes[size_t(b)]->setObjectName(u"QoCheckBox%1"_s.arg(firstNumber + b));
            bookLayout->addWidget(boxes[size_t(b)]);
        }
        return books;
    };

    tsStandard = new QWidget(pc);
    auto* grid = new QGridLayout(tsStandard);
    cbYearEnd = new QRadioButton(u"Year End Reports"_s, tsStandard);
    cbInterim = new QRadioButton(u"Interim Reports thru"_s, tsStandard);
    cmInterim = new QComboBox(tsStandard);
    QoCheckBox1 = new QCheckBox(u"Print multiple reports per page"_s, tsStandard);
    SEdit5 = new QLineEdit(tsStandard);
    SEdit5->setMaxLength(2);
    SEdit5->setMaximumWidth(40);
    grid->addWidget(cbYearEnd, 0, 0);
    grid->addWidget(cbInterim, 1, 0);
    grid->addWidget(cmInterim, 1, 1);
    grid->addWidget(QoCheckBox1, 2, 0, 1, 2);
    auto* topLine = new QHBoxLayout;
    topLine->addWidget(new QLabel(u"Top Line:"_s, tsStandard));
    topLine->addWidget(SEdit5);
    topLine->addStretch();
    grid->addLayout(topLine, 3, 0, 1, 2);
    std::tie(lsByGroup, lsGroup) = ReportAndGroupLists(grid, 4, {u"Select Reports"_s, u"lsByGroup"_s},
                                                       {u"Select Asset Groups"_s, u"lsGroup"_s});
    grid->addWidget(bookBox(tsStandard, cbBooks, u"Print Reports for:"_s, 4), 0, 2, 6, 1);
    pc->addTab(tsStandard, u"Standard Reports"_s);

    tsTaxForms = new QWidget(pc);
    auto* taxLayout = new QVBoxLayout(tsTaxForms);
    taxLayout->addWidget(new QLabel(u"Tax Forms"_s, tsTaxForms));
    lsTaxForms = MultiList(tsTaxForms, u"lsTaxForms"_s);
    taxLayout->addWidget(lsTaxForms);
    pc->addTab(tsTaxForms, u"Tax Forms"_s);

    tsCustom = new QWidget(pc);
    auto* custom = new QGridLayout(tsCustom);
    std::tie(lsCustomReport, lsCustomGroup) = ReportAndGroupLists(
        custom, 0, {u"Select Report"_s, u"lsCustomReport"_s}, {u"Asset Groups"_s, u"lsCustomGroup"_s});
    // The custom tab's books are numbered as the form numbers them.
    auto* customBooks = bookBox(tsCustom, cbCustomBooks, u"Books"_s, 10);
    // The custom tab's first two boxes are renamed, so its names run QoCheckBox2, QoCheckBox3,
    // then 12 to 15.
    cbCustomBooks[0]->setObjectName(u"QoCheckBox2"_s);
    cbCustomBooks[1]->setObjectName(u"QoCheckBox3"_s);
    custom->addWidget(customBooks, 0, 2, 3, 1);
    auto* query = new QHBoxLayout;
    query->addWidget(new QLabel(u"Apply Query"_s, tsCustom));
    cmQuery = new QComboBox(tsCustom);
    cmQuery->setObjectName(u"cmQuery"_s);
    query->addWidget(cmQuery, 1);
    custom->addLayout(query, 2, 0, 1, 2);
    pc->addTab(tsCustom, u"Custom Reports"_s);

    auto* buttons = new QHBoxLayout;
    bbPreview = new QPushButton(u"Preview"_s, this);
    bbAll = new QPushButton(u"Print"_s, this);
    bbPDF = new QPushButton(u"Save as PDF"_s, this);
    bbEMail = new QPushButton(u"EMail to client"_s, this);
    bbDiagnostics = new QPushButton(u"Diagnostics"_s, this);
    BitBtn5 = new QPushButton(u"Close"_s, this);
    bbHelp = new QPushButton(u"Help"_s, this);
    for (QPushButton* b : {bbPreview, bbAll, bbPDF, bbEMail, bbDiagnostics, BitBtn5, bbHelp})
        buttons->addWidget(b);
    root->addLayout(buttons);

    // A Select All action on each list's context menu; focusing the list first keeps the selection
    // visibly in the list being acted on.
    for (QListWidget* list : {lsByGroup, lsGroup, lsTaxForms, lsCustomReport, lsCustomGroup}) {
        auto* selectAll = new QAction(u"Select All"_s, list);
        list->addAction(selectAll);
        connect(selectAll, &QAction::triggered, list, [list] {
            list->setFocus();
            list->selectAll();
        });
    }
    connect(cbYearEnd, &QRadioButton::clicked, this, [this] { cbInterimClick(); });
    connect(cbInterim, &QRadioButton::clicked, this, [this] { cbInterimClick(); });
    connect(cmInterim, &QComboBox::activated, this, [this] { cmInterimClick(); });
    connect(cmQuery, &QComboBox::activated, this, [this] { cmQueryClick(); });
    connect(pc, &QTabWidget::currentChanged, this, [this] { pcChange(); });
    connect(QoCheckBox1, &QCheckBox::toggled, this, [this] { WriteSettings(); });
    connect(SEdit5, &QLineEdit::editingFinished, this, [this] { WriteSettings(); });
    // Blocking the other box's signals stops the mirrored setChecked from firing back into this
    // lambda. The mirror is set before WriteSettings, because WriteSettings reads only cbBooks;
    // when a custom box changes, the standard box must already agree.
    for (int b = 0; b < BookCount; ++b) {
        // Both tabs tick the same print flag: a book ticked on one is ticked on the other.
        QCheckBox* standardBox = cbBooks[size_t(b)];
        QCheckBox* customBox = cbCustomBooks[size_t(b)];
        connect(standardBox, &QCheckBox::toggled, this, [this, customBox](bool on) {
            const QSignalBlocker block(customBox);
            customBox->setChecked(on);
            WriteSettings();
        });
        connect(customBox, &QCheckBox::toggled, this, [this, standardBox](bool on) {
            const QSignalBlocker block(standardBox);
            standardBox->setChecked(on);
            WriteSettings();
        });
    }
    connect(bbPreview, &QPushButton::clicked, this, [this] { bbPreviewClick(); });
    connect(bbAll, &QPushButton::clicked, this, [this] { bbAllClick(); });
    connect(bbPDF, &QPushButton::clicked, this, [this] { bbPDFClick(); });
    connect(bbEMail, &QPushButton::clicked, this, [this] { bbEMailClick(); });
    connect(bbDiagnostics, &QPushButton::clicked, this, [this] { bbDiagnosticsClick(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(bbHelp, &QPushButton::clicked, this, [this] { bbHelpClick(); });
}

// Built on each call from the engine's print flags, indexed by book number 0 to BookCount-1.
// DmDClc must be set.
TCalcElement* TFmPrintZaz::BookFlag(int book) const
{
    const std::array<TCalcElement*, BookCount> flags = {DmDClc->cePrintReg, DmDClc->cePrintAMT,
                                                        DmDClc->cePrintACE, DmDClc->cePrintInt,
                                                        DmDClc->cePrintState, DmDClc->cePrintOther};
    return flags[size_t(book)];
}

TFmPrintZaz::TTab TFmPrintZaz::ActiveTab() const
{
    // Any other current widget, none included, counts as the standard tab.
    QWidget* shown = pc->currentWidget();
    if (shown == tsTaxForms)
        return tabTaxForms;
    if (shown == tsCustom)
        return tabCustom;
    return tabStandard;
}

void TFmPrintZaz::DoActivate() { PageFormActivate(); }

// With no engine loaded, nothing is done. Otherwise it recalculates every section, diagnostics
// included, prompting only if something changed. Failures of the Form 4562 update are logged
// rather than raised. The lists are rebuilt only when the engine sets ClearReports or the reports
// list is still empty. Book normalizing and reading the settings run on every activation,
// normalizing first so the boxes show the corrected flags.
void TFmPrintZaz::PageFormActivate()
{
    if (!DmDClc)
        return;
    if (!DPrint)
        CreateDPrint();
    if (!Reports || !Querys)
        CreateZazCustomLists();
    if (DmDClc->csZaz) {
        DmDClc->csZaz->CalcSections = {clcAll, clcCurrSec179, clcDiag};
        DmDClc->csZaz->UserPrompt = ccpIfChanged;
    }
    DmDClc->RecalcAll();
    // The reports need the register, not the Form 4562 figures: a client
    // whose activities are not set up yet still prints its schedule, and is
    // told what the forms lack when it prints them.
    try {
        DmDClc->CalculateDepreciation4562s();
        DmDClc->Update4797FromDepreciation();
    } catch (const Exception& e) {
        LogData(u"Print Reports: the Form 4562 figures were not brought up to date: "_s + e.Message());
    }

    // If no standard report is printable, lsByGroup stays empty, and the lists are rebuilt on
    // every activation.
    if (DmDClc->ClearReports || lsByGroup->count() == 0) {
        SetupInterimMoAndYr();
        // The tax forms are listed when their tab is opened, from the print
        // list they make then.
        lsTaxForms->clear();
        lsGroup->clear();
        lsCustomGroup->clear();
        for (int g = 0; g < DmDClc->soAssetGroups->RowCount(); ++g) {
            const QString group = DmDClc->soAssetGroups->GetSchItem(g, u"Description")->Text();
            lsGroup->addItem(group);
            lsCustomGroup->addItem(group);
        }
        // When neither radio button is checked, year-end is the default.
        if (!cbYearEnd->isChecked() && !cbInterim->isChecked())
            cbYearEnd->setChecked(true);
        FillStandardReports();
        if (lsByGroup->count() > 0) {
            lsByGroup->setCurrentRow(0);
            lsByGroup->item(0)->setSelected(true);
        }

        cmQuery->clear();
        cmQuery->addItem(u"All Assets"_s);
        lsCustomReport->clear();
        if (Querys) {
            Querys->ReadFile();
            for (int q = 0; q < Querys->Count(); ++q)
                cmQuery->addItem(Querys->GetQuery(q)->Name);
            // Query index -1 is the "All Assets" entry. Combo index = query index + 1, which
            // cmQueryClick relies on.
            Querys->SetActiveIndex(-1);
        }
        cmQuery->setCurrentIndex(0);
        if (Reports) {
            Reports->ReadFile();
            for (int r = 0; r < Reports->Count(); ++r)
                lsCustomReport->addItem(Reports->GetReport(r)->Name);
        }
        // The custom tab is hidden when no custom report exists.
        pc->setTabVisible(pc->indexOf(tsCustom), lsCustomReport->count() > 0);
        if (lsCustomReport->count() > 0) {
            lsCustomReport->setCurrentRow(0);
            lsCustomReport->item(0)->setSelected(true);
        }
        pc->setCurrentIndex(0);
        // setCurrentIndex(0) emits currentChanged only if the index changes, so pcChange is called
        // here to set the help context in every case.
        pcChange();
        DmDClc->ClearReports = false;
    }
    cmInterim->setVisible(cbInterim->isChecked());
    NormalizeBooks();
    ReadSettings();
}

// Lists the standard reports DPrint can print, leaving out the year-end-only ones while interim is
// chosen. The Sec 199A report is added only for client types F, I, P and S.
void TFmPrintZaz::FillStandardReports()
{
    lsByGroup->clear();
    for (const QString& report : StandardChoices())
        if (TDPrint::Prints(report) && (cbYearEnd->isChecked() || !YearEndOnly().contains(report)))
            lsByGroup->addItem(report);
    const QChar type = PrintClientType();
    if ((type == u'F' || type == u'I' || type == u'P' || type == u'S') && TDPrint::Prints(Sec199A))
        AddIfAbsent(lsByGroup, Sec199A);
    if (cbYearEnd->isChecked())
        OfferYearEndItems(true);
}

// With false, removes the year-end-only reports, the 4562 backup and both tangible listings. With
// true, adds the year-end-only reports that DPrint prints, and adds or removes each tangible
// listing by its availability. It never adds the 4562 backup.
void TFmPrintZaz::OfferYearEndItems(bool yearEnd)
{
    if (!yearEnd) {
        for (const QString& item : YearEndOnly())
            RemoveItem(lsByGroup, item);
        for (const QString& item : {u"Form 4562 - Detail Backup"_s, FLTang, GATang})
            RemoveItem(lsByGroup, item);
        return;
    }
    for (const QString& item : YearEndOnly())
        if (TDPrint::Prints(item))
            AddIfAbsent(lsByGroup, item);
    for (const QString& item : {FLTang, GATang}) {
        if (TangibleAvailable(item) && TDPrint::Prints(item))
            AddIfAbsent(lsByGroup, item);
        else
            RemoveItem(lsByGroup, item);
    }
}

void TFmPrintZaz::NormalizeBooks()
{
    // Only books the client keeps count towards "anything ticked".
    bool anyTicked = false;
    for (TBookIndex b : AllBooks)
        if (ClientKeeps(b) && BookFlag(b)->Text() == u"Y"_s)
            anyTicked = true;
    // The regular book is set to "Y" when nothing is ticked, and otherwise left alone. Books not
    // kept are emptied. When nothing is ticked, every kept book becomes "Y". Otherwise a kept book
    // keeps its first character, or " " when empty. Example: Regular and AMT kept, both " ", so
    // both become "Y".
    for (TBookIndex b : AllBooks) {
        if (b == biReg) {
            if (!anyTicked)
                BookFlag(b)->SetText(u"Y"_s);
            continue;
        }
        if (!ClientKeeps(b))
            BookFlag(b)->SetText(QString());
        else if (!anyTicked)
            BookFlag(b)->SetText(u"Y"_s);
        else
            BookFlag(b)->SetText(BookFlag(b)->Text().isEmpty() ? u" "_s : BookFlag(b)->Text().left(1));
    }
}

void TFmPrintZaz::ReadSettings()
{
    // Signals are blocked so that loading values does not run WriteSettings through the toggled
    // and editingFinished connections.
    const QSignalBlocker saving(QoCheckBox1), top(SEdit5);
    QoCheckBox1->setChecked(DmDClc->ceSavePaper->AsBoolean());
    SEdit5->setText(DmDClc->ceTopLine->Text());
    for (TBookIndex b : AllBooks)
        for (QCheckBox* box : {cbBooks[b], cbCustomBooks[b]}) {
            const QSignalBlocker block(box);
            // Only "Y" ticks a box; " " and an empty flag both show it unticked.
            box->setChecked(BookFlag(b)->Text() == u"Y"_s);
            box->setEnabled(ClientKeeps(b));
        }
}

// Writes the boxes back to the engine. Books not kept are left untouched. Ticked books get "Y" and
// the others " ", the same blank that NormalizeBooks uses. Only cbBooks is read; the custom boxes
// mirror it.
void TFmPrintZaz::WriteSettings()
{
    if (!DmDClc)
        return;
    DmDClc->ceSavePaper->SetText(QoCheckBox1->isChecked() ? u"Y"_s : u"N"_s);
    DmDClc->ceTopLine->SetText(SEdit5->text().trimmed());
    for (TBookIndex b : AllBooks)
        if (ClientKeeps(b))
            BookFlag(b)->SetText(cbBooks[b]->isChecked() ? u"Y"_s : u" "_s);
}

void TFmPrintZaz::SetupInterimMoAndYr()
{
    cmInterim->clear();
    const TProgramDates& dates = *DmDClc->Ctx().ProgDates;
    const TZazDay start = dates.CurrYear().Start().AsDate();
    const TZazDay yearEnd = dates.CurrYear().Stop().AsDate();
    // The loop stops at the first month end on or after this date, 31 days before YearEnd(1).
    const TZazDay limit = dates.YearEnd(1).AsDate() - 31;
    // A null start date leaves the period list empty.
    if (!start)
        return;
    int year = YearOf(start), month = MonthOf(start);
    for (;;) {
        const TZazDay monthEnd = LastDayOfMonth(year, month);
        // The current year's own end is not offered as an interim period. Entries read like "Mar
        // 2024".
        if (monthEnd != yearEnd)
            cmInterim->addItem(DateOfDay(monthEnd).toString(u"MMM yyyy"_s));
        if (monthEnd >= limit)
            break;
        // Month 12 rolls over to January of the next year.
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

// Both radio buttons land here. Checking interim hides the year-end items; checking year-end
// offers them again.
void TFmPrintZaz::cbInterimClick()
{
    if (!DPrint)
        CreateDPrint();
    DPrint->InterimReports = cbInterim->isChecked();
    cmInterim->setVisible(cbInterim->isChecked());
    OfferYearEndItems(!cbInterim->isChecked());
}

void TFmPrintZaz::cmInterimClick()
{
    const QString text = cmInterim->currentText();
    // The combo's "MMM yyyy" text becomes the program's interim date; an empty combo changes
    // nothing.
    if (!text.isEmpty())
        DmDClc->Ctx().ProgDates->SetInterimDate(text);
}

void TFmPrintZaz::cmQueryClick()
{
    if (Querys)
        Querys->SetActiveIndex(cmQuery->currentIndex() - 1);
}

void TFmPrintZaz::pcChange()
{
    // The help context follows the tab. The tax forms list is rebuilt every time its tab is shown.
    switch (ActiveTab()) {
    case tabStandard: HelpContext = StandardHelp; break;
    case tabTaxForms:
        HelpContext = TaxFormsHelp;
        UpdateTaxForms();
        break;
    case tabCustom: HelpContext = CustomHelp; break;
    }
}

// Sets DPrint to the tax-forms group and resets it before listing. Without a return the list stays
// empty. Each row's index is the index of its print-list page, which RunPrint's per-form copies
// and the preview's start form rely on.
void TFmPrintZaz::UpdateTaxForms()
{
    if (!DPrint)
        CreateDPrint();
    DPrint->SetPrintingGroup(pgTaxForms);
    DPrint->Reset();
    lsTaxForms->clear();
    if (!AReturn)
        return;
    // The list offers the pages the tax forms print now, not those of the
    // last print of another tab: each row is the print-list page of its index.
    AReturn->UpdatePrintList(false);
    for (const QString& line : AReturn->GetPrintable())
        lsTaxForms->addItem(GetTabbedField(line, 0));
}

// Returns the first selected item in list order, not the current item; an empty string means
// nothing is selected.
QString TFmPrintZaz::GetFirstSelection(const QListWidget* ls)
{
    for (int i = 0; i < ls->count(); ++i)
        if (ls->item(i)->isSelected())
            return ls->item(i)->text();
    return {};
}

bool TFmPrintZaz::GoodSelections()
{
    // Tax forms need only a selected form; the books don't apply there.
    switch (ActiveTab()) {
    case tabTaxForms:
        if (GetFirstSelection(lsTaxForms).isEmpty()) {
            ShowInformation(u"You must make a selection from the list in order to print"_s);
            return false;
        }
        return true;
    case tabStandard:
    case tabCustom:
        break;
    }
    // Standard and custom need a report, a group and at least one book, each checked in turn with
    // its own message.
    const bool custom = ActiveTab() == tabCustom;
    if (GetFirstSelection(custom ? lsCustomReport : lsByGroup).isEmpty() ||
        GetFirstSelection(custom ? lsCustomGroup : lsGroup).isEmpty()) {
        ShowInformation(u"You must make a selection from each list and check at least one book in order to print"_s);
        return false;
    }
    if (MakeBookList().isEmpty()) {
        ShowInformation(u"You must check at least one book in order to print"_s);
        return false;
    }
    return true;
}

// Returns "F" on the tax forms tab. Otherwise it gives one BookLetter per book that is both ticked
// and enabled, in book order; ticking Regular and AMT gives BookLetter[0] followed by
// BookLetter[1].
QString TFmPrintZaz::MakeBookList() const
{
    if (ActiveTab() == tabTaxForms)
        return u"F"_s;
    const std::array<QCheckBox*, 6>& boxes = ActiveTab() == tabCustom ? cbCustomBooks : cbBooks;
    QString letters;
    for (TBookIndex b : AllBooks)
        if (boxes[b]->isChecked() && boxes[b]->isEnabled())
            letters += BookLetter[b];
    return letters;
}

// Does nothing for year-end reports. Throws when no period is chosen; that exception reaches
// PrepareChoice's caller. Otherwise it recalculates only the interim section.
void TFmPrintZaz::RecalcInterimReports()
{
    if (!cbInterim->isChecked())
        return;
    if (cmInterim->currentText().trimmed().isEmpty())
        throw Exception(u"You must enter the ending period for your Interim Reports"_s);
    cmInterimClick();
    if (DmDClc->csZaz) {
        DmDClc->csZaz->CalcSections = {clcInterim};
        DmDClc->csZaz->UserPrompt = ccpIfChanged;
    }
    DmDClc->RecalcAll();
}

// The settings are written first so the engine's print flags match the boxes. Returns false when
// the selections or the custom formats fail their checks. DPrint is left set up for the active
// tab.
bool TFmPrintZaz::PrepareChoice()
{
    if (!DPrint)
        CreateDPrint();
    WriteSettings();
    if (!GoodSelections())
        return false;
    switch (ActiveTab()) {
    case tabStandard:
        // The interim period is set before the heading is taken, so the
        // heading names the period the figures are of.
        RecalcInterimReports();
        DPrint->InterimReports = cbInterim->isChecked();
        DPrint->SetPrintingGroup(pgGroup);
        DPrint->SetupGroups(lsByGroup, lsGroup, MakeBookList());
        return true;
    case tabTaxForms:
        DPrint->SetPrintingGroup(pgTaxForms);
        DPrint->Reset();
        return true;
    case tabCustom:
        if (!Reports || !Querys || Reports->BadReportFormat(lsCustomReport) || Querys->BadQueryFormat())
            return false;
        // A negative active index falls back to showing "All Assets".
        if (Querys->ActiveIndex() < 0)
            cmQuery->setCurrentIndex(0);
        DPrint->InterimReports = false;
        DPrint->SetPrintingGroup(pgCustom);
        DPrint->SetupGroups(lsCustomReport, lsCustomGroup, MakeBookList());
        return true;
    }
    return false;
}

void TFmPrintZaz::bbPreviewClick()
{
    if (!AReturn)
        return;
    // Tax forms skip PrepareChoice, so a preview needs no selection. PreviewFormIndex -1 starts at
    // the first form.
    if (ActiveTab() == tabTaxForms) {
        // The preview starts on the first chosen form; none chosen, on the first.
        if (!DPrint)
            CreateDPrint();
        DPrint->SetPrintingGroup(pgTaxForms);
        DPrint->Reset();
        const QList<int> rows = SelectedRows(lsTaxForms);
        AReturn->PreviewFormIndex = rows.isEmpty() ? -1 : rows.first();
    } else if (!PrepareChoice()) {
        return;
    }
    AReturn->DoPrintPreview();
}

// Returns what setup.Run returns, which bbPDFClick and bbEMailClick treat as the PDF's path, with
// empty meaning nothing was saved.
QString TFmPrintZaz::RunPrint(int action, const QString& kind, const QString& title)
{
    const TTab tab = ActiveTab();
    const QList<int> forms = SelectedRows(lsTaxForms);
    // A tax-forms print holds the chosen forms only; the reports print every page.
    const auto copies = [tab, forms](int count) {
        if (tab != tabTaxForms) {
            AReturn->SetCopies(count);
            return;
        }
        AReturn->SetCopies(0);
        for (int form : forms)
            AReturn->SetPrintFormCopies(form, count);
    };

    TPrintReturnSetup setup;
    setup.SetReturn(AReturn);
    setup.SetTitle(title);
    setup.SetHelpContext(PrintDialogHelp);
    setup.SetAction(action);
    setup.OnSetReturnCopies = [copies](QObject*, const TPrintChoice& choice) { copies(choice.Copies); };
    setup.OnSetPDFCopies = [copies](TPrintReturnSetup*) { copies(1); };
    setup.OnPrintAllPages = [](QObject* sender) {
        AReturn->PrintAll(static_cast<TPrintReturnSetup*>(sender)->Counter() == 1);
    };
    // The default print dialog suggests the file path PDF folder/client name + caption + ".pdf".
    // FmPrDlg points at the dialog while it runs, and the scope guard clears it even if exec
    // throws.
    setup.AskPrintChoice = [](const QString& caption, const QStringList&) {
        TFmPrDlg dialog(caption, {}, QDir(GetPDFFolder()).filePath(ClientName() + u' ' + caption + u".pdf"_s));
        dialog.SetHelpContext(PrintDialogHelp);
        dialog.AdjustPrntDlgFormat(false);
        dialog.SetCopiesCaption(u"Copies"_s);
        FmPrDlg = &dialog;
        const auto release = qScopeGuard([] { FmPrDlg = nullptr; });
        dialog.exec();
        return dialog.Choice();
    };
    if (action == paSaveAsPDF) {
        auto target = std::make_unique<TSaveAsPDF>(GetPDFFolder(), ClientName());
        target->FormName = PdfTitle(kind);
        target->Year = PrintReturnYear();
        setup.SetPDFTarget(std::move(target));
    }
    // Runs after every default is set, so the hook can replace any of them.
    if (OnSetupPrint)
        OnSetupPrint(setup);

    // The module's own progress window names the report, group and book of
    // each page as it prints; it comes up once the preparer chose to print.
    const bool showProgress = setup.ShowProgress;
    // The setup's own progress is turned off; when the setup asked for progress, the module's
    // window is shown instead. done is declared after progress, so it runs first on return:
    // FmAbortDlg is put back before the window it pointed to is destroyed.
    setup.ShowProgress = false;
    std::unique_ptr<TFmAbortDlg> progress;
    TFmAbortDlg* const outer = FmAbortDlg;
    const auto done = qScopeGuard([outer] { FmAbortDlg = outer; });
    const QString first = GetFirstSelection(tab == tabStandard ? lsByGroup : tab == tabCustom ? lsCustomReport : lsTaxForms);
    const auto startProgress = [&progress, showProgress, first] {
        if (!showProgress)
            return;
        progress = std::make_unique<TFmAbortDlg>();
        progress->SetPrintItems(3);
        progress->SetLine(0, first);
        progress->show();
        FmAbortDlg = progress.get();
        QCoreApplication::processEvents();
    };
    // A PDF asks for no dialog here, so the client is saved and progress starts at once.
    if (action == paSaveAsPDF) {
        SaveClient();
        startProgress();
    } else {
        // The wrapped dialog is whatever AskPrintChoice holds now, OnSetupPrint's replacement
        // included.
        setup.AskPrintChoice = [ask = setup.AskPrintChoice, startProgress](const QString& caption,
                                                                           const QStringList& list) {
            const TPrintChoice choice = ask(caption, list);
            // Saved only once the preparer chose to print; a cancelled
            // dialog leaves everything as it was.
            if (choice.Accepted) {
                SaveClient();
                startProgress();
            }
            return choice;
        };
    }
    return setup.Run();
}

void TFmPrintZaz::bbAllClick()
{
    // Nothing prints without a return or when PrepareChoice refuses.
    if (!AReturn || !PrepareChoice())
        return;
    RunPrint(paPrintReturn, QString(), u"Depreciation Reports"_s);
}

QString TFmPrintZaz::bbPDFClick()
{
    if (!AReturn || !PrepareChoice())
        return {};
    const TTab tab = ActiveTab();
    // FLastPDF takes the result even when it is empty. The kind picks the PDF's title through
    // PdfTitle.
    FLastPDF = RunPrint(paSaveAsPDF,
                       tab == tabStandard ? u"StdRpts"_s : tab == tabTaxForms ? u"Forms"_s : u"CustRpts"_s,
                       u"Depreciation Reports"_s);
    if (!FLastPDF.isEmpty()) {
        // A viewer may not open, or open it where nothing says which file it is.
        ShowInformation(u"The reports were saved as %1"_s.arg(QDir::toNativeSeparators(FLastPDF)));
        ShowPDFFile(FLastPDF);
    }
    return FLastPDF;
}

QString TFmPrintZaz::bbEMailClick()
{
    if (!AReturn)
        return {};
    QString why;
    // The PDF writer is checked before anything is saved or printed, and its reason is shown.
    if (!PDFWriterWorks(&why)) {
        ShowInformation(u"The PDF writer is necessary for this program to save reports before being emailed. "
                        u"Exiting.\n\n"_s + why);
        return {};
    }
    if (!PrepareChoice())
        return {};
    // Each tab's kind names both its PDF and the e-mail's subject.
    QString kind;
    switch (ActiveTab()) {
    case tabStandard: kind = u"StdRpts"_s; break;
    case tabTaxForms: kind = u"Forms"_s; break;
    case tabCustom: kind = u"CustRpts"_s; break;
    }
    const QString title = PdfTitle(kind);
    // The PDF is handed over only once its writer finished and it took its
    // name: a file still being written is never attached.
    const QString pdf = RunPrint(paSaveAsPDF, kind, title);
    if (pdf.isEmpty())
        return {};
    // A missing or empty file stops before the e-mail dialog opens.
    if (!QFileInfo(pdf).isFile() || QFileInfo(pdf).size() == 0) {
        ShowInformation(u"filename ("_s + QDir::toNativeSeparators(pdf) + u") does not exist, exiting"_s);
        return {};
    }
    FLastPDF = pdf;

    const TPrmFile* prm = TaxApi ? TaxApi->PrmFile() : nullptr;
    // Starts from the client file's data when there is one, otherwise from empty data. The client
    // name, subject and body are then set here.
    TPARVENEMailData data = prm ? TPARVENEMailData(*prm) : TPARVENEMailData();
    const QString client = ClientName();
    data.ClientName = client;
    data.Subject = title;
    data.Body = u"Attached are the "_s + title + u" for:\r\n  "_s + client + u'.';
    data.PDFFolder = GetPDFFolder();
    data.FileFilter = u"*.pdf"_s;
    // One PDF holds every chosen report: it goes once, however many were chosen.
    data.AddAttachment(pdf, title, PrintReturnYear());
    TFmDgSendEMail send(data, this);
    send.setWindowTitle(u"Sending "_s + title + u" to client ("_s + client + u')');
    send.ShowModal();
    return pdf;
}

void TFmPrintZaz::bbDiagnosticsClick()
{
    if (TFmMenuZaz* menu = FmMenuZaz())
        menu->mnViewDiagnosticsClick();
}

void TFmPrintZaz::BitBtn5Click()
{
    // Goes back when the menu allows it; otherwise shows the input summary page.
    if (IZazMenu* menu = ZazMenu(); menu && menu->BackEnabled()) {
        menu->OnBackClick();
        return;
    }
    if (TaxApi)
        TaxApi->SetActivePage(ZazPages().InputSummary);
}

void TFmPrintZaz::bbHelpClick() { ShowHelpFor(this); }

void TFmPrintZaz::mnSelectAllClick()
{
    // Only the list that has focus is selected in full.
    for (QListWidget* list : {lsByGroup, lsGroup, lsTaxForms, lsCustomReport, lsCustomGroup})
        if (list->hasFocus())
            list->selectAll();
}
