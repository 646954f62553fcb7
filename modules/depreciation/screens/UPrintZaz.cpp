#include "modules/depreciation/screens/UPrintZaz.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clZazCalc.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/TaxInterface.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const TSkarboClass reg(u"TFmPrintZaz", [](QWidget* p) { return new TFmPrintZaz(p); });

constexpr int StandardHelp = 15;
constexpr int TaxFormsHelp = 30;

const std::array<const char16_t*, BookCount> BookCaptions = {u"Regular Tax", u"AMT", u"ACE",
                                                             u"Internal", u"State", u"Other"};

QListWidget* MultiList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    return list;
}

bool ClientKeeps(TBookIndex book) { return DmDClc->Ctx().CalcOps.BooksToKeep.Contains(book); }

}  // namespace

std::function<void(TPrintReturnSetup&)> TFmPrintZaz::OnSetupPrint;

TFmPrintZaz::TFmPrintZaz(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"FmPrintZaz"_s);
    resize(609, 348);
    HelpContext = 14;
    auto* root = new QVBoxLayout(this);
    pc = new QTabWidget(this);
    root->addWidget(pc);

    auto* standard = new QWidget(pc);
    auto* grid = new QGridLayout(standard);
    cbYearEnd = new QRadioButton(u"Year End Reports"_s, standard);
    cbInterim = new QRadioButton(u"Interim Reports thru"_s, standard);
    cmInterim = new QComboBox(standard);
    QoCheckBox1 = new QCheckBox(u"Print multiple reports per page"_s, standard);
    SEdit5 = new QLineEdit(standard);
    SEdit5->setMaxLength(2);
    SEdit5->setMaximumWidth(40);
    grid->addWidget(cbYearEnd, 0, 0);
    grid->addWidget(cbInterim, 1, 0);
    grid->addWidget(cmInterim, 1, 1);
    grid->addWidget(QoCheckBox1, 2, 0, 1, 2);
    auto* topLine = new QHBoxLayout;
    topLine->addWidget(new QLabel(u"Top Line:"_s, standard));
    topLine->addWidget(SEdit5);
    topLine->addStretch();
    grid->addLayout(topLine, 3, 0, 1, 2);
    grid->addWidget(new QLabel(u"Select Reports"_s, standard), 4, 0);
    grid->addWidget(new QLabel(u"Select Asset Groups"_s, standard), 4, 1);
    lsByGroup = MultiList(standard);
    lsGroup = MultiList(standard);
    grid->addWidget(lsByGroup, 5, 0);
    grid->addWidget(lsGroup, 5, 1);
    auto* books = new QGroupBox(u"Print Reports for:"_s, standard);
    auto* bookLayout = new QVBoxLayout(books);
    for (int b = 0; b < BookCount; ++b) {
        cbBooks[size_t(b)] = new QCheckBox(QString::fromUtf16(BookCaptions[size_t(b)]), books);
        cbBooks[size_t(b)]->setObjectName(u"QoCheckBox%1"_s.arg(b + 4));
        bookLayout->addWidget(cbBooks[size_t(b)]);
    }
    grid->addWidget(books, 0, 2, 6, 1);
    pc->addTab(standard, u"Standard Reports"_s);

    auto* taxForms = new QWidget(pc);
    auto* taxLayout = new QVBoxLayout(taxForms);
    taxLayout->addWidget(new QLabel(u"Tax Forms"_s, taxForms));
    lsTaxForms = MultiList(taxForms);
    taxLayout->addWidget(lsTaxForms);
    pc->addTab(taxForms, u"Tax Forms"_s);

    auto* buttons = new QHBoxLayout;
    bbPreview = new QPushButton(u"Preview"_s, this);
    bbAll = new QPushButton(u"Print"_s, this);
    bbPDF = new QPushButton(u"Save as PDF"_s, this);
    BitBtn5 = new QPushButton(u"Close"_s, this);
    for (QPushButton* b : {bbPreview, bbAll, bbPDF, BitBtn5})
        buttons->addWidget(b);
    root->addLayout(buttons);

    for (QListWidget* list : {lsByGroup, lsGroup, lsTaxForms}) {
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
    connect(pc, &QTabWidget::currentChanged, this, [this] { pcChange(); });
    connect(QoCheckBox1, &QCheckBox::toggled, this, [this] { WriteSettings(); });
    connect(SEdit5, &QLineEdit::editingFinished, this, [this] { WriteSettings(); });
    for (QCheckBox* box : cbBooks)
        connect(box, &QCheckBox::toggled, this, [this] { WriteSettings(); });
    connect(bbPreview, &QPushButton::clicked, this, [this] { bbPreviewClick(); });
    connect(bbAll, &QPushButton::clicked, this, [this] { bbAllClick(); });
    connect(bbPDF, &QPushButton::clicked, this, [this] { bbPDFClick(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
}

TCalcElement* TFmPrintZaz::BookFlag(int book) const
{
    const std::array<TCalcElement*, BookCount> flags = {DmDClc->cePrintReg, DmDClc->cePrintAMT,
                                                        DmDClc->cePrintACE, DmDClc->cePrintInt,
                                                        DmDClc->cePrintState, DmDClc->cePrintOther};
    return flags[size_t(book)];
}

void TFmPrintZaz::DoActivate() { PageFormActivate(); }

void TFmPrintZaz::PageFormActivate()
{
    if (!DmDClc)
        return;
    if (!DPrint)
        CreateDPrint();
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

    if (DmDClc->ClearReports || lsByGroup->count() == 0) {
        SetupInterimMoAndYr();
        UpdateTaxForms();
        lsGroup->clear();
        for (int g = 0; g < DmDClc->soAssetGroups->RowCount(); ++g)
            lsGroup->addItem(DmDClc->soAssetGroups->GetSchItem(g, u"Description")->Text());
        // Only the reports this version prints are offered.
        lsByGroup->clear();
        lsByGroup->addItem(TDPrint::DepreciationScheduleName());
        lsByGroup->setCurrentRow(0);
        lsByGroup->item(0)->setSelected(true);
        if (!cbYearEnd->isChecked() && !cbInterim->isChecked())
            cbYearEnd->setChecked(true);
        pc->setCurrentIndex(0);
        pcChange();
        DmDClc->ClearReports = false;
    }
    cmInterim->setVisible(cbInterim->isChecked());
    NormalizeBooks();
    ReadSettings();
}

void TFmPrintZaz::NormalizeBooks()
{
    bool anyTicked = false;
    for (TBookIndex b : AllBooks)
        if (ClientKeeps(b) && BookFlag(b)->Text() == u"Y"_s)
            anyTicked = true;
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
    const QSignalBlocker saving(QoCheckBox1), top(SEdit5);
    QoCheckBox1->setChecked(DmDClc->ceSavePaper->AsBoolean());
    SEdit5->setText(DmDClc->ceTopLine->Text());
    for (TBookIndex b : AllBooks) {
        const QSignalBlocker block(cbBooks[b]);
        cbBooks[b]->setChecked(BookFlag(b)->Text() == u"Y"_s);
        cbBooks[b]->setEnabled(ClientKeeps(b));
    }
}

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
    const TZazDay limit = dates.YearEnd(1).AsDate() - 31;
    if (!start)
        return;
    int year = YearOf(start), month = MonthOf(start);
    for (;;) {
        const TZazDay monthEnd = LastDayOfMonth(year, month);
        if (monthEnd != yearEnd)
            cmInterim->addItem(DateOfDay(monthEnd).toString(u"MMM yyyy"_s));
        if (monthEnd >= limit)
            break;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

void TFmPrintZaz::cbInterimClick()
{
    if (!DPrint)
        CreateDPrint();
    DPrint->InterimReports = cbInterim->isChecked();
    cmInterim->setVisible(cbInterim->isChecked());
}

void TFmPrintZaz::cmInterimClick()
{
    const QString text = cmInterim->currentText();
    if (!text.isEmpty())
        DmDClc->Ctx().ProgDates->SetInterimDate(text);
}

void TFmPrintZaz::pcChange() { HelpContext = pc->currentIndex() == 0 ? StandardHelp : TaxFormsHelp; }

void TFmPrintZaz::UpdateTaxForms()
{
    DPrint->SetPrintingGroup(pgTaxForms);
    DPrint->Reset();
    lsTaxForms->clear();
    if (!AReturn)
        return;
    for (const QString& line : AReturn->GetPrintable())
        lsTaxForms->addItem(line.section(u'\t', 0, 0));
}

QString TFmPrintZaz::GetFirstSelection(const QListWidget* ls)
{
    for (int i = 0; i < ls->count(); ++i)
        if (ls->item(i)->isSelected())
            return ls->item(i)->text();
    return {};
}

bool TFmPrintZaz::StandardTab() const { return pc->currentIndex() == 0; }

bool TFmPrintZaz::GoodSelections()
{
    if (!StandardTab()) {
        if (GetFirstSelection(lsTaxForms).isEmpty()) {
            ShowInformation(u"You must make a selection from the list in order to print"_s);
            return false;
        }
        return true;
    }
    if (GetFirstSelection(lsByGroup).isEmpty() || GetFirstSelection(lsGroup).isEmpty()) {
        ShowInformation(u"You must make a selection from each list and check at least one book in order to print"_s);
        return false;
    }
    if (MakeBookList().isEmpty()) {
        ShowInformation(u"You must check at least one book in order to print"_s);
        return false;
    }
    return true;
}

QString TFmPrintZaz::MakeBookList() const
{
    if (!StandardTab())
        return u"F"_s;
    QString letters;
    for (TBookIndex b : AllBooks)
        if (cbBooks[b]->isChecked() && cbBooks[b]->isEnabled())
            letters += BookLetter[b];
    return letters;
}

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

bool TFmPrintZaz::PrepareChoice()
{
    if (!DPrint)
        CreateDPrint();
    WriteSettings();
    if (StandardTab()) {
        if (!GoodSelections())
            return false;
        DPrint->InterimReports = cbInterim->isChecked();
        DPrint->SetPrintingGroup(pgGroup);
        DPrint->SetupGroups(lsByGroup, lsGroup, MakeBookList());
        RecalcInterimReports();
        return true;
    }
    DPrint->SetPrintingGroup(pgTaxForms);
    DPrint->Reset();
    return true;
}

void TFmPrintZaz::bbPreviewClick()
{
    if (!PrepareChoice())
        return;
    if (AReturn)
        AReturn->DoPrintPreview();
}

void TFmPrintZaz::RunPrint(int action)
{
    TPrintReturnSetup setup;
    setup.SetReturn(AReturn);
    setup.SetTitle(u"Depreciation Reports"_s);
    setup.SetAction(action);
    setup.OnSetReturnCopies = [](QObject*, const TPrintChoice& choice) { AReturn->SetCopies(choice.Copies); };
    setup.OnSetPDFCopies = [](TPrintReturnSetup*) { AReturn->SetCopies(1); };
    setup.OnPrintAllPages = [](QObject* sender) {
        AReturn->PrintAll(static_cast<TPrintReturnSetup*>(sender)->Counter() == 1);
    };
    if (action == paSaveAsPDF) {
        const QString client = DmDClc ? DmDClc->Host.ClientName : QString();
        auto target = std::make_unique<TSaveAsPDF>(GetPDFFolder(), client.isEmpty() ? u"Client"_s : client);
        target->FormName = u"Skarbo"_s + (StandardTab() ? u"StdRpts"_s : u"Forms"_s);
        target->Year = QString::number(DmDClc ? DmDClc->Ctx().Host.ReturnYear : 2024);
        setup.SetPDFTarget(std::move(target));
    }
    if (OnSetupPrint)
        OnSetupPrint(setup);
    FLastPDF = setup.Run();
}

void TFmPrintZaz::bbAllClick()
{
    if (!AReturn || (!StandardTab() && !GoodSelections()) || !PrepareChoice())
        return;
    RunPrint(paPrintReturn);
}

QString TFmPrintZaz::bbPDFClick()
{
    if (!AReturn || (!StandardTab() && !GoodSelections()) || !PrepareChoice())
        return {};
    RunPrint(paSaveAsPDF);
    if (!FLastPDF.isEmpty())
        ShowPDFFile(FLastPDF);
    return FLastPDF;
}

void TFmPrintZaz::BitBtn5Click()
{
    if (IZazMenu* menu = ZazMenu(); menu && menu->BackEnabled()) {
        menu->OnBackClick();
        return;
    }
    if (TaxApi)
        TaxApi->SetActivePage(ZazPages().InputSummary);
}

void TFmPrintZaz::mnSelectAllClick()
{
    for (QListWidget* list : {lsByGroup, lsGroup, lsTaxForms})
        if (list->hasFocus())
            list->selectAll();
}
