/*
 * Edits one asset of the current asset group at a time: description, date and type; then, for each
 * book the return keeps, a column of cost, method, life, section 179, special allowance, prior,
 * salvage and forced depreciation; and tabs for other, auto and diagnostic data. Each control is
 * bound to a cell of the group's asset schedule or of the asset's nested book schedule, and Rebind
 * binds them again whenever the shown record changes. After each entry QoDialogRecalculate reruns
 * the engine for the record and shows its depreciation, section 179 totals and diagnostics; the
 * Refresh bits that exit handlers collect say which rules it must look at again, and it clears
 * them when done. Moving to another record, adding one or repeating one first warns when the
 * record being left lacks data depreciation needs, and closing deletes a record left empty.
 */
#include "modules/depreciation/screens/dgAsset.h"
#include "host/app/Help.h"

#include "host/fedforms/Access4562.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clDInputChecker.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZazCalc.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Column headings, indexed by book from regular (0) to other (5); BookMessageName and BookSuffix
// keep the same order.
const std::array<QString, BookCount> BookCaption = {u"Regular Tax"_s, u"AMT"_s,   u"ACE"_s,
                                                    u"Internal"_s,    u"State"_s, u"Other"_s};
// How messages name a book.
const std::array<QString, BookCount> BookMessageName = {u"Regular"_s, u"AMT"_s,   u"ACE"_s,
                                                        u"Books"_s,   u"State"_s, u"Other"_s};
// Goes into the control names: the regular book adds nothing ("edCost"), AMT gives "edACost", and
// so on; the regular book's heading label takes "F" instead ("lbBookF").
const std::array<QString, BookCount> BookSuffix = {QString(), u"A"_s, u"C"_s, u"B"_s, u"S"_s, u"O"_s};

// Columns a new asset gets from its group, the dialog or the engine: an
// asset holding nothing else was never entered. The asset number is drawn
// by the dialog and every figure the engine writes back is its own.
const QStringList EmptyAssetIgnored = {u"AssetID"_s,  u"AssetType"_s, u"TangLoc"_s,  u"TangLine"_s, u"Sch4562"_s,
                                       u"Index4562"_s, u"MidQtr"_s,   u"SpecAllClc"_s, u"CRF4797"_s, u"VIN"_s,
                                       u"Book"_s,     u"Method"_s,    u"Life"_s,     u"ZazClc"_s,   u"Zaz0"_s,
                                       u"Zaz1"_s,     u"Zaz2"_s,      u"Zaz3"_s,     u"Zaz4"_s,     u"Zaz5"_s,
                                       u"Accum"_s,    u"Interim"_s,   u"SpecAllowance"_s};

// Every method, so that a stored code shows its name before the list is
// narrowed to the book's valid methods at the drop-down.
QStringList MethodItems()
{
    // Each item is the method's name, a tab, then its one-letter code, in the order of the code
    // string.
    QStringList items;
    for (QChar code : QStringView(u"M23AOD5BSN"))
        items << TDropDownLists::MethodText(code) + u'\t' + code;
    return items;
}

// A combo box as the method and life lists see it.
class TListBox final : public IZazComboBox {
public:
    // Holds the combo box without owning it; the dialog owns both the box and this adapter.
    explicit TListBox(TQoComboBox* box) : FBox(box) {}
    QString Text() const override { return FBox->currentText(); }
    void SetItems(const QStringList& lines) override { FBox->SetItems(lines); }
    void SelectText(const QString& text) override
    {
        // A text not in the list leaves the current selection as it is.
        const int index = FBox->findText(text);
        if (index >= 0)
            FBox->setCurrentIndex(index);
    }

private:
    TQoComboBox* FBox;
};

// The blank item's code after the tab is empty, so choosing it clears the bound cell.
const QStringList YesNoItems = {u"Yes\tY"_s, u"No\tN"_s, u"Blank\t"_s};

// Uses English grouping whatever the system locale is: 1234567 shows as "1,234,567".
QString AmountText(qint64 value) { return QLocale(QLocale::English).toString(value); }

}  // namespace

// Registers a factory under the name "TFmDgAsset", by which the dialog is created.
static const TSkarboClass RegisteredFmDgAsset(u"TFmDgAsset", [](QWidget* p) { return new TFmDgAsset(p); });

// Joins with commas and puts "and " before the last of two or more: {"Description", "Asset Type"}
// gives "Description, and Asset Type"; one item comes back as it is and an empty list as an empty
// string.
QString JoinMissing(const QStringList& items)
{
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i + 1 == items.size() && items.size() >= 2)
            text += u"and "_s;
        text += items[i];
        if (i + 1 < items.size())
            text += u", "_s;
    }
    return text;
}

// ------------------------------------------------------------------ building

TFmDgAsset::TFmDgAsset(QWidget* parent) : TQoDialog(parent)
{
    // The order matters: the handlers and the tab order both need the widgets that BuildLayout
    // creates.
    setObjectName(u"TFmDgAsset"_s);
    setWindowTitle(u"Asset Maintenance"_s);
    HelpContext = 38;
    BuildLayout();
    WireHandlers();
    BuildTabOrder();
}

// The adapters live in FListBoxes for the dialog's lifetime; the pointer stays valid when the
// vector grows, because only the unique_ptr moves, not the object.
IZazComboBox* TFmDgAsset::ListBox(TQoComboBox* box)
{
    FListBoxes.push_back(std::make_unique<TListBox>(box));
    return FListBoxes.back().get();
}

TFmDgAsset::~TFmDgAsset()
{
    // Removes the application-wide filter installed in QoDialogCreate, so key presses no longer
    // reach a dialog being destroyed.
    qApp->removeEventFilter(this);
    // The engine's current asset goes back to what it was before the dialog.
    FAsset.reset();
}

// Book controls carry their book plus one in the "Tag" property; a null or untagged control gives
// -1. For example edACost has Tag 2 and gives 1, the AMT book.
int TFmDgAsset::GetBookIndex(const QWidget* control)
{
    const QVariant tag = control ? control->property("Tag") : QVariant();
    return tag.isValid() ? tag.toInt() - 1 : -1;
}

void TFmDgAsset::BuildLayout()
{
    auto label = [this](const QString& caption, const QString& name = {}) {
        auto* l = new QLabel(caption, this);
        if (!name.isEmpty())
            l->setObjectName(name);
        return l;
    };
    // The book is stored plus one, both in Tag and in the property that GetBookIndex reads.
    auto edit = [this](const QString& name, TFieldType type, int width, int book = -1) {
        auto* e = new TSEdit(this);
        e->setObjectName(name);
        e->SetFieldType(type);
        e->SetDisplayWidth(width);
        if (type == ftInteger || type == ftReal)
            e->setAlignment(Qt::AlignRight);
        if (book >= 0) {
            e->Tag = book + 1;
            e->setProperty("Tag", book + 1);
        }
        return e;
    };
    auto combo = [this](const QString& name, int width, int book = -1) {
        auto* c = new TQoComboBox(this);
        c->setObjectName(name);
        c->SetDisplayWidth(width);
        if (book >= 0)
            c->setProperty("Tag", book + 1);
        return c;
    };
    auto check = [this](const QString& name, const QString& caption) {
        auto* c = new TQoCheckBox(this);
        c->setObjectName(name);
        c->setText(caption);
        return c;
    };
    // Tool buttons take no focus, so clicking one leaves the focus in the field being edited.
    auto speed = [this](const QString& name, const QString& caption, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(caption);
        b->setToolTip(hint);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    // ---- the asset
    edAssetID = edit(u"edAssetID"_s, ftGeneral, 10);
    edAssetID->SetMaxLength(10);
    edDescrip = edit(u"edDescrip"_s, ftGeneral, 30);
    edDescrip->SetMaxLength(30);
    edDateAcq = edit(u"edDateAcq"_s, ftDate, 9);
    edDateAcq->SetEditMask(u"99/99/99"_s);
    cmKind = combo(u"cmKind"_s, 24);
    cmKind->MapList = true;
    lbRate = label(u"Enter rate to claim for special allowance:"_s, u"lbRate"_s);
    cb50Percent = check(u"cb50Percent"_s, u"50%"_s);
    cb30Percent = check(u"cb30Percent"_s, u"30%"_s);
    // Both boxes are bound to the same BonusZaz cell (see Setup) and act as one radio group, each
    // writing its own value, "50" or "30".
    for (TQoCheckBox* box : {cb50Percent, cb30Percent}) {
        box->RadioGroup = u"BonusZaz"_s;
        box->CheckedValue = box == cb50Percent ? u"50"_s : u"30"_s;
    }
    lbZone = label(u"Sec 179 type, if applicable:"_s, u"lbZone"_s);
    cmZone = combo(u"cmZone"_s, 20);
    cmZone->MapList = true;
    lbSpecAll = label(u"Special Allowance:"_s, u"lbSpecAll"_s);
    lbSpecAllclc = label(QString(), u"lbSpecAllclc"_s);
    lbOverride = label(u"Override:"_s, u"lbOverride"_s);
    cmSep11Ovr = combo(u"cmSep11Ovr"_s, 20);
    // A hidden, unfocusable edit bound to StimulusOvr; the preparer sets it through cmSep11Ovr,
    // and cmSep11OvrClick and edStimComboDSChange keep the two in step.
    edStimComboDS = edit(u"edStimComboDS"_s, ftGeneral, 4);
    edStimComboDS->setVisible(false);
    edStimComboDS->setFocusPolicy(Qt::NoFocus);

    // ---- the books
    for (int b = 0; b < BookCount; ++b) {
        const QString s = BookSuffix[size_t(b)];
        lbBook[size_t(b)] = label(BookCaption[size_t(b)], u"lbBook"_s + (s.isEmpty() ? u"F"_s : s));
        lbBook[size_t(b)]->setAlignment(Qt::AlignHCenter);
        // Per-book names such as "edCost" and "edACost"; each control is tagged with its book so
        // that handlers shared by every book can tell which one they serve.
        edCost[size_t(b)] = edit(u"ed"_s + s + u"Cost"_s, ftInteger, 11, b);
        // Wide enough for the method's name: "M - 200% MACRS" reads whole.
        cmMethod[size_t(b)] = combo(u"cm"_s + s + u"Method"_s, 15, b);
        cmMethod[size_t(b)]->MapList = true;
        cmMethod[size_t(b)]->SetStyle(csDropDown);
        cmMethod[size_t(b)]->SetItems(MethodItems());
        // The drop-down is wider than the box so that whole method names can be read.
        cmMethod[size_t(b)]->SetDropDownWidth(170);
        cmLife[size_t(b)] = combo(u"cm"_s + s + u"Life"_s, 4, b);
        cmLife[size_t(b)]->SetStyle(csDropDown);
        edSec179[size_t(b)] = edit(u"ed"_s + s + u"Sec179"_s, ftInteger, 11, b);
        edSep11[size_t(b)] = edit(u"ed"_s + s + u"Sep11"_s, ftInteger, 11, b);
        // Bound to the book's SpecAllowance cell but not editable here; an override is chosen
        // through cmSep11Ovr.
        edSep11[size_t(b)]->SetReadOnly(true);
        edPrior[size_t(b)] = edit(u"ed"_s + s + u"Prior"_s, ftInteger, 11, b);
        edPrior[size_t(b)]->SetHint(u"Press Ctrl-P to calculate Prior year depreciation"_s);
        edSalvage[size_t(b)] = edit(u"ed"_s + s + u"Salvage"_s, ftInteger, 11, b);
        // Shows the computed depreciation of the book; its tooltip, set by ShowProjected, lists
        // the years ahead and stays up for 10 seconds.
        lbZaz[size_t(b)] = label(QString(), u"lb"_s + s + u"Zaz"_s);
        lbZaz[size_t(b)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbZaz[size_t(b)]->setProperty("Tag", b + 1);
        lbZaz[size_t(b)]->setToolTipDuration(10000);
        edForce[size_t(b)] = edit(u"ed"_s + s + u"Force"_s, ftInteger, 11, b);
    }

    // ---- Other Information
    pcFields = new QTabWidget(this);
    pcFields->setObjectName(u"pcFields"_s);
    tsOther = new QWidget(pcFields);
    tsOther->setObjectName(u"tsOther"_s);
    tsAuto = new QWidget(pcFields);
    tsAuto->setObjectName(u"tsAuto"_s);
    tsDiagnostics = new QWidget(pcFields);
    tsDiagnostics->setObjectName(u"tsDiagnostics"_s);
    pcFields->addTab(tsOther, u"Other Information"_s);
    pcFields->addTab(tsAuto, u"Auto Information"_s);
    pcFields->addTab(tsDiagnostics, u"Diagnostics"_s);

    cbUsedProperty = check(u"cbUsedProperty"_s, u"Used Property"_s);
    lbBusPercent = label(u"Business use %:"_s, u"lbBusPercent"_s);
    edBusPercent = edit(u"edBusPercent"_s, ftInteger, 4);
    edBusPercent->SetMaxLength(3);
    lbActivity = label(u"Business Activity:"_s, u"lbActivity"_s);
    cmSch4562 = combo(u"cmSch4562"_s, 6);
    cmIndex4562Name = combo(u"cmIndex4562Name"_s, 24);
    // Hidden box bound to Index4562 that holds the entry number; the preparer picks by name in
    // cmIndex4562Name, and the two are synchronised in both directions by the handlers below.
    cmIndex4562 = combo(u"cmIndex4562"_s, 4);
    cmIndex4562->setVisible(false);
    cmIndex4562->SetStyle(csDropDown);
    lbAltRecov = label(u"Alt recovery\nperiod:"_s, u"lbAltRecov"_s);
    cmAltRecov = combo(u"cmAltRecov"_s, 4);
    cmAltRecov->SetStyle(csDropDown);
    lbITC = label(u"Other basis\nadjustment:"_s, u"lbITC"_s);
    edITC = edit(u"edITC"_s, ftInteger, 11);
    lbTangLoc = label(u"Tangible Location:"_s, u"lbTangLoc"_s);
    cmTangLocName = combo(u"cmTangLocName"_s, 20);
    // Hidden box bound to TangLoc that holds the location code, while cmTangLocName shows the
    // location names.
    cmTangLoc = combo(u"cmTangLoc"_s, 8);
    cmTangLoc->setVisible(false);
    cmTangLoc->SetStyle(csDropDown);
    lbAmortCode = label(u"Amort Code Section:"_s, u"lbAmortCode"_s);
    edAmortCode = edit(u"edAmortCode"_s, ftGeneral, 5);
    edAmortCode->SetMaxLength(4);
    lbDateSold = label(u"Date sold:"_s, u"lbDateSold"_s);
    edDateSold = edit(u"edDateSold"_s, ftDate, 9);
    edDateSold->SetEditMask(u"99/99/99"_s);
    lbTangLine = label(u"Tangible Line #:"_s, u"lbTangLine"_s);
    cmTangLine = combo(u"cmTangLine"_s, 5);
    cmTangLine->MapList = true;
    cbMidQtr = check(u"cbMidQtr"_s, u"Use Mid-quarter"_s);
    lbMidQtrNote = label(u"(Mid-quarter convention applies to currently acquired MACRS assets)"_s, u"lbMidQtrNote"_s);
    lbMidQtrNote->setVisible(false);

    auto* other = new QGridLayout(tsOther);
    other->addWidget(cbUsedProperty, 0, 0, 1, 2);
    other->addWidget(lbBusPercent, 1, 0);
    other->addWidget(edBusPercent, 1, 1, Qt::AlignLeft);
    other->addWidget(lbActivity, 2, 0);
    auto* activity = new QHBoxLayout;
    activity->addWidget(cmSch4562);
    activity->addWidget(cmIndex4562Name, 1);
    activity->addWidget(cmIndex4562);
    other->addLayout(activity, 2, 1);
    other->addWidget(lbAltRecov, 3, 0);
    other->addWidget(cmAltRecov, 3, 1, Qt::AlignLeft);
    other->addWidget(lbITC, 4, 0);
    other->addWidget(edITC, 4, 1, Qt::AlignLeft);
    other->addWidget(lbTangLoc, 0, 2);
    auto* location = new QHBoxLayout;
    location->addWidget(cmTangLocName, 1);
    location->addWidget(cmTangLoc);
    other->addLayout(location, 0, 3);
    other->addWidget(lbAmortCode, 1, 2);
    other->addWidget(edAmortCode, 1, 3, Qt::AlignLeft);
    other->addWidget(lbDateSold, 2, 2);
    other->addWidget(edDateSold, 2, 3, Qt::AlignLeft);
    other->addWidget(lbTangLine, 3, 2);
    other->addWidget(cmTangLine, 3, 3, Qt::AlignLeft);
    other->addWidget(cbMidQtr, 4, 2, 1, 2);
    other->addWidget(lbMidQtrNote, 5, 0, 1, 4);

    // ---- Auto Information
    edTotMiles = edit(u"edTotMiles"_s, ftInteger, 8);
    edBusMiles = edit(u"edBusMiles"_s, ftInteger, 8);
    edCommMiles = edit(u"edCommMiles"_s, ftInteger, 8);
    lbBusMiles = label(QString(), u"lbBusMiles"_s);
    edPercentBus = edit(u"edPercentBus"_s, ftInteger, 4);
    edPercentBus->SetMaxLength(3);
    SEdit1 = edit(u"SEdit1"_s, ftGeneral, 18);
    // The 17-digit mask is what SEdit1Exit checks the VIN against.
    SEdit1->SetEditMask(u"99999999999999999"_s);
    cmPersUse = combo(u"cmPersUse"_s, 6);
    cmPrinUse = combo(u"cmPrinUse"_s, 6);
    cmOtherVeh = combo(u"cmOtherVeh"_s, 6);
    for (TQoComboBox* box : {cmPersUse, cmPrinUse, cmOtherVeh}) {
        box->MapList = true;
        box->SetItems(YesNoItems);
    }
    auto* autos = new QGridLayout(tsAuto);
    autos->addWidget(label(u"Total miles:"_s), 0, 0);
    autos->addWidget(edTotMiles, 0, 1);
    autos->addWidget(label(u"Business/investment mileage:"_s), 1, 0);
    autos->addWidget(edBusMiles, 1, 1);
    autos->addWidget(lbBusMiles, 1, 2);
    autos->addWidget(label(u"Commuting miles:"_s), 2, 0);
    autos->addWidget(edCommMiles, 2, 1);
    autos->addWidget(label(u"Business Percent Override:"_s), 3, 0);
    autos->addWidget(edPercentBus, 3, 1);
    autos->addWidget(label(u"VIN #:"_s), 4, 0);
    autos->addWidget(SEdit1, 4, 1, 1, 2);
    autos->addWidget(label(u"Was vehicle available for personal use?"_s), 0, 3);
    autos->addWidget(cmPersUse, 0, 4);
    autos->addWidget(label(u"Primary use - 5% owner or related person?"_s), 1, 3);
    autos->addWidget(cmPrinUse, 1, 4);
    autos->addWidget(label(u"Is another vehicle available for personal use?"_s), 2, 3);
    autos->addWidget(cmOtherVeh, 2, 4);

    // ---- Diagnostics
    mmDiagnostics = new QPlainTextEdit(tsDiagnostics);
    mmDiagnostics->setObjectName(u"mmDiagnostics"_s);
    mmDiagnostics->setReadOnly(true);
    auto* diags = new QVBoxLayout(tsDiagnostics);
    diags->addWidget(mmDiagnostics);

    // Bound in QoDialogShow to an element of the data module, not to the asset, and shown only for
    // tax year 2023.
    cbSpecAllFix2023 = check(u"cbSpecAllFix2023"_s, u"Fix calculation of special allowance for autos in 2023 (all assets)"_s);
    lbSec179Tot = label(QString(), u"lbSec179Tot"_s);
    lbAvailable = label(QString(), u"lbAvailable"_s);
    for (QLabel* l : {lbSec179Tot, lbAvailable})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    sbFirst = speed(u"sbFirst"_s, u"|<"_s, u"First Asset"_s);
    sbPrior = speed(u"sbPrior"_s, u"<"_s, u"Previous Asset"_s);
    sbNext = speed(u"sbNext"_s, u">"_s, u"Next Asset"_s);
    sbLast = speed(u"sbLast"_s, u">|"_s, u"Last Asset"_s);
    sbNewRec = speed(u"sbNewRec"_s, u"+"_s, u"New Asset"_s);
    sbDelete = speed(u"sbDelete"_s, u"-"_s, u"Delete Asset"_s);
    sbCancel = speed(u"sbCancel"_s, u"X"_s, u"Cancel changes for current record only"_s);
    sbRepRec = speed(u"sbRepRec"_s, u"R"_s, u"Repeat record"_s);
    bbOK = new QPushButton(u"&OK"_s, this);
    bbOK->setObjectName(u"bbOK"_s);
    bbCancel = new QPushButton(u"&Cancel"_s, this);
    bbCancel->setObjectName(u"bbCancel"_s);
    bbHelp = new QPushButton(u"&Help"_s, this);
    bbHelp->setObjectName(u"bbHelp"_s);
    // Enter moves on to the next field; it must never close the dialog.
    for (QPushButton* button : {bbOK, bbCancel, bbHelp}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // ---- placing
    auto* main = new QHBoxLayout(this);
    // The record tool buttons stack in a column on the left, with the form to their right.
    auto* navigation = new QVBoxLayout;
    for (QToolButton* button : {sbFirst, sbPrior, sbNext, sbLast, sbNewRec, sbDelete, sbCancel, sbRepRec})
        navigation->addWidget(button);
    navigation->addStretch(1);
    main->addLayout(navigation);
    auto* body = new QVBoxLayout;
    main->addLayout(body, 1);

    auto* asset = new QGridLayout;
    asset->addWidget(label(u"Asset ID:"_s), 0, 0);
    asset->addWidget(edAssetID, 0, 1, Qt::AlignLeft);
    asset->addWidget(label(u"Description:"_s), 0, 2);
    asset->addWidget(edDescrip, 0, 3, 1, 3);
    asset->addWidget(label(u"Date acq:"_s), 1, 0);
    asset->addWidget(edDateAcq, 1, 1, Qt::AlignLeft);
    asset->addWidget(label(u"Asset type:"_s), 1, 2);
    asset->addWidget(cmKind, 1, 3, Qt::AlignLeft);
    asset->addWidget(lbRate, 2, 0, 1, 3);
    auto* rates = new QHBoxLayout;
    rates->addWidget(cb50Percent);
    rates->addWidget(cb30Percent);
    rates->addStretch(1);
    asset->addLayout(rates, 2, 3);
    asset->addWidget(lbSpecAll, 2, 4);
    auto* special = new QHBoxLayout;
    special->addWidget(lbSpecAllclc);
    special->addWidget(lbOverride);
    special->addWidget(cmSep11Ovr);
    special->addWidget(edStimComboDS);
    asset->addLayout(special, 2, 5);
    asset->addWidget(lbZone, 3, 0, 1, 3);
    asset->addWidget(cmZone, 3, 3, Qt::AlignLeft);
    body->addLayout(asset);

    auto* books = new QGridLayout;
    // Row 0 of the grid holds the book headings, so the caption at index r goes in row r + 1;
    // "Depreciation (Calc)" is the lbZaz row.
    const std::array<QString, 9> rowCaptions = {u"Cost:"_s,          u"Method:"_s,           u"Life:"_s,
                                                u"Section 179:"_s,   u"Special Allowance:"_s, u"Prior Depreciation:"_s,
                                                u"Salvage value:"_s, u"Depreciation (Calc):"_s, u"Force Depreciation:"_s};
    for (int r = 0; r < int(rowCaptions.size()); ++r)
        books->addWidget(label(rowCaptions[size_t(r)]), r + 1, 0);
    for (int b = 0; b < BookCount; ++b) {
        const size_t i = size_t(b);
        books->addWidget(lbBook[i], 0, b + 1);
        const std::array<QWidget*, 9> column = {edCost[i],  cmMethod[i], cmLife[i],  edSec179[i], edSep11[i],
                                                edPrior[i], edSalvage[i], lbZaz[i], edForce[i]};
        for (int r = 0; r < int(column.size()); ++r)
            books->addWidget(column[size_t(r)], r + 1, b + 1);
    }
    body->addLayout(books);

    auto* totals = new QHBoxLayout;
    totals->addWidget(label(u"Sec 179 Total:"_s));
    totals->addWidget(lbSec179Tot);
    totals->addSpacing(24);
    totals->addWidget(label(u"Available:"_s));
    totals->addWidget(lbAvailable);
    totals->addStretch(1);
    body->addLayout(totals);
    body->addWidget(pcFields);
    body->addWidget(cbSpecAllFix2023);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    buttons->addWidget(bbHelp);
    body->addLayout(buttons);
}

void TFmDgAsset::BuildTabOrder()
{
    // Reading order: the asset, the books row by row, then the tabs (or the
    // tabs right after the type for an auto with no miles entered yet).
    std::vector<QWidget*> head = {edAssetID, edDescrip, edDateAcq, cmKind, cb50Percent, cb30Percent, cmZone, cmSep11Ovr};
    std::vector<QWidget*> grid;
    // Goes row by row across the books: the cost of every book, then the method of every book, and
    // so on; lbZaz is left out because a label takes no focus.
    for (int r = 0; r < 8; ++r)
        for (int b = 0; b < BookCount; ++b) {
            const size_t i = size_t(b);
            QWidget* const cells[8] = {edCost[i], cmMethod[i], cmLife[i], edSec179[i], edSep11[i], edPrior[i], edSalvage[i], edForce[i]};
            grid.push_back(cells[r]);
        }
    std::vector<QWidget*> tabs = {pcFields,   cbUsedProperty, edBusPercent, cmSch4562,    cmIndex4562Name, cmAltRecov,
                                  edITC,      cmTangLocName,  edAmortCode,  edDateSold,   cmTangLine,      cbMidQtr,
                                  edTotMiles, edBusMiles,     edCommMiles,  edPercentBus, SEdit1,          cmPersUse,
                                  cmPrinUse,  cmOtherVeh,     mmDiagnostics};
    std::vector<QWidget*> tail = {cbSpecAllFix2023, bbOK, bbCancel, bbHelp};
    // When TabsAfterKind is set, the tab pages follow the first four head fields (ID, description,
    // date, type) instead of coming after the books.
    const bool early = property("TabsAfterKind").toBool();
    std::vector<QWidget*> order;
    order.insert(order.end(), head.begin(), head.begin() + 4);
    if (early)
        order.insert(order.end(), tabs.begin(), tabs.end());
    order.insert(order.end(), head.begin() + 4, head.end());
    order.insert(order.end(), grid.begin(), grid.end());
    if (!early)
        order.insert(order.end(), tabs.begin(), tabs.end());
    order.insert(order.end(), tail.begin(), tail.end());
    // Each widget is chained to the one before it, so calling this again fully replaces any
    // earlier order.
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TFmDgAsset::WireHandlers()
{
    connect(bbOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(bbHelp, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    // An exception thrown by a tool-button handler is shown as a message instead of escaping the
    // Qt slot.
    const auto guarded = [this](QToolButton* button, void (TFmDgAsset::*handler)()) {
        connect(button, &QToolButton::clicked, this, [this, handler] {
            try {
                (this->*handler)();
            } catch (const std::exception& error) {
                ShowException(error);
            }
        });
    };
    guarded(sbFirst, &TFmDgAsset::sbFirstClick);
    guarded(sbPrior, &TFmDgAsset::sbPriorClick);
    guarded(sbNext, &TFmDgAsset::sbNextClick);
    guarded(sbLast, &TFmDgAsset::sbLastClick);
    guarded(sbNewRec, &TFmDgAsset::sbNewRecClick);
    guarded(sbDelete, &TFmDgAsset::sbDeleteClick);
    guarded(sbCancel, &TFmDgAsset::sbCancelClick);
    guarded(sbRepRec, &TFmDgAsset::sbRepRecClick);

    // Exit handlers run when a field is left and refuse an entry by throwing (EInvalidEntry or
    // EAbort).
    edDateAcq->OnExit = [this](TSEdit*) { edDateAcqExit(); };
    edDateSold->OnExit = [this](TSEdit*) { edDateSoldExit(); };
    edBusPercent->OnExit = [this](TSEdit* e) { edBusPercentExit(e); };
    edPercentBus->OnExit = [this](TSEdit* e) { edBusPercentExit(e); };
    SEdit1->OnExit = [this](TSEdit*) { SEdit1Exit(); };
    for (int b = 0; b < BookCount; ++b) {
        edSec179[size_t(b)]->OnExit = [this](TSEdit* e) { edSec179Exit(e); };
        // Returns true only for Ctrl+P, which fills the prior depreciation instead of typing.
        edPrior[size_t(b)]->OnKeyDown = [this](TSEdit* e, QKeyEvent* k) { return edPriorKeyDown(e, k); };
        cmMethod[size_t(b)]->OnChange = [this](TQoComboBox* c) { MethodChange(c); };
        // Each book's lists are narrowed at drop-down time to that book's valid methods and lives,
        // using the book captured in the lambda.
        cmMethod[size_t(b)]->OnDropDown = [this, b](TQoComboBox*) {
            DropDownLists->SetDropDownList(ddfMethod, TBookIndex(b));
        };
        cmLife[size_t(b)]->OnDropDown = [this, b](TQoComboBox*) {
            DropDownLists->SetDropDownList(ddfLife, TBookIndex(b));
        };
        cmLife[size_t(b)]->OnChange = [this](TQoComboBox* c) { LifeChange(c); };
    }
    // New Asset is enabled only when the description is non-blank; the check is skipped while a
    // record is being loaded.
    connect(edDescrip, &QLineEdit::textChanged, this, [this] {
        if (!ChangingRecords)
            EnableControl(sbNewRec, !edDescrip->text().trimmed().isEmpty());
    });
    cmKind->OnChange = [this](TQoComboBox*) { cmKindChange(); };
    cmAltRecov->OnDropDown = [this](TQoComboBox*) { DropDownLists->SetDropDownList(ddfAltRecov, biAMT); };
    // The type list depends on the acquisition date and the reference year, so it is rebuilt at
    // each drop-down in case the date has changed.
    cmKind->OnDropDown = [this](TQoComboBox*) { cmKind->SetItems(AssetTypeItems(edDateAcq->text(), Ctx().ProgDates->ReferenceYear())); };
    cmTangLine->OnDropDown = [this](TQoComboBox* box) { box->SetDropDownWidth(box->fontMetrics().horizontalAdvance(u"16a. Rental Units - Stove, Refrig, etc."_s) + 40); };
    // Only the letters of the lists (and digits for lives) can be typed.
    cmKind->SetKeyFilter(u"PRANETSOLMC"_s, true);
    for (int b = 0; b < BookCount; ++b) {
        cmMethod[size_t(b)]->SetKeyFilter(u"M23AOD5BSN"_s, true);
        AddZazMethodPopup(cmMethod[size_t(b)]);
        cmLife[size_t(b)]->SetKeyFilter(u"0123456789"_s, false);
    }
    cmZone->OnDropDown = [this](TQoComboBox* box) {
        box->SetItems(AssetZoneItems(edDateAcq->text(), Ctx().ProgDates->ReferenceYear()));
        box->SetDropDownWidth(160);
    };
    // The list is rebuilt for the current date while the shown item is kept, with signals blocked
    // so the refill triggers no handler; if the shown text is not in the new list, findText gives
    // -1 and the selection is cleared.
    cmSep11Ovr->OnDropDown = [this](TQoComboBox* box) {
        const QString shown = box->currentText();
        const QSignalBlocker quiet(box);
        box->SetItems(AssetSpecAllOvrItems(edDateAcq->text(), Ctx().ProgDates->ReferenceYear()));
        box->setCurrentIndex(box->findText(shown));
        box->SetDropDownWidth(160);
    };
    // activated fires only when the user picks an item, not when code sets the index.
    connect(cmSep11Ovr, &QComboBox::activated, this, [this] { cmSep11OvrClick(); });
    connect(edStimComboDS, &QLineEdit::textChanged, this, [this] { edStimComboDSChange(); });
    cmSch4562->OnChange = [this](TQoComboBox*) { cmSch4562Change(); };
    // Changes made while the box has focus go through OnChange; this catches changes made by code,
    // so that the entry lists still follow.
    connect(cmSch4562, &QComboBox::currentTextChanged, this, [this] {
        if (!cmSch4562->hasFocus())
            cmSch4562Change();
    });
    connect(cmIndex4562, &QComboBox::currentTextChanged, this, [this] { cmIndex4562Change(); });
    connect(cmIndex4562Name, &QComboBox::activated, this, [this] { cmIndex4562NameClick(); });
    connect(cmTangLoc, &QComboBox::currentTextChanged, this, [this] { cmTangLocChange(); });
    connect(cmTangLocName, &QComboBox::activated, this, [this] { cmTangLocNameClick(); });
    // The early tab order lasts until the preparer reaches a page from outside the tab widget; it
    // is then dropped for good and the normal order rebuilt.
    connect(pcFields, &QTabWidget::currentChanged, this, [this] {
        if (property("TabsAfterKind").toBool() && !ChangingRecords && !pcFields->isAncestorOf(focusWidget())) {
            setProperty("TabsAfterKind", false);
            BuildTabOrder();
        }
    });
}

// ------------------------------------------------------------------ the register

TZazContext& TFmDgAsset::Ctx() const
{
    // Every engine access goes through here, so an unlinked engine shows up as a clear exception
    // instead of a null dereference.
    if (!DmDClc || !DmDClc->EngineLinked())
        throw Exception(u"The depreciation data is not loaded"_s);
    return DmDClc->Ctx();
}

int TFmDgAsset::GroupIndex() const { return DmDClc->soAssetGroups->Current(); }

// Nested schedule 0 of the current group row holds its assets; with no group selected this throws.
TCalcSchedule& TFmDgAsset::Assets() const
{
    TCalcSchedule& groups = *DmDClc->soAssetGroups;
    if (groups.Current() < 0 || groups.Current() >= groups.RowCount())
        throw Exception(u"Asset Group must be selected first"_s);
    return *groups.GetEmbSch(groups.Current(), 0);
}

// The nested schedule of the shown asset holds one row per book; recnum must be a valid row.
TCalcSchedule& TFmDgAsset::Books() const { return *Assets().GetEmbSch(recnum, 0); }

// The regular book is always kept; the others only when the calculation options keep them.
bool TFmDgAsset::Kept(int book) const
{
    return book == biReg || Ctx().CalcOps.BooksToKeep.Contains(TBookIndex(book));
}

// Loads the shown record into one engine asset for the given book, creating that asset on first
// use, and prepares its special-allowance and stimulus figures. Every call reloads the same
// object, so a reference from an earlier call now reflects the latest book.
TAsset& TFmDgAsset::LoadAsset(int book)
{
    if (!FAsset)
        FAsset = std::make_unique<TCurrentAsset>(Ctx());
    TAsset& a = **FAsset;
    a.BookIndex = TBookIndex(book);
    a.LoadRecord(GroupIndex(), recnum);
    a.SetSpecAllClc();
    a.SetStimulusClc();
    return a;
}

// ------------------------------------------------------------------ events

void TFmDgAsset::QoDialogCreate()
{
    // Saves the tooltip duration set in BuildLayout (10000 ms).
    TempHintHidePause = lbZaz[0]->toolTipDuration();
    csAsset = std::make_unique<TclcZazAsset>(Ctx());
    FAsset = std::make_unique<TCurrentAsset>(Ctx());
    InputChecker = std::make_unique<TInputChecker>(Ctx());
    InputChecker->OnNotice = [](const QString& text, bool error) { error ? ShowError(text) : ShowInformation(text); };
    // DropDownLists gets adapters for the alternate recovery and type boxes, then one method
    // adapter and one life adapter per book, in book order.
    DropDownLists = std::make_unique<TDropDownLists>(Ctx(), ListBox(cmAltRecov), ListBox(cmKind));
    std::vector<IZazComboBox*> methods, lives;
    for (int b = 0; b < BookCount; ++b) {
        methods.push_back(ListBox(cmMethod[size_t(b)]));
        lives.push_back(ListBox(cmLife[size_t(b)]));
    }
    DropDownLists->SetupMethodCombos(methods);
    DropDownLists->SetupLifeCombos(lives);
    // The section 179 used by other groups is computed once, when the dialog is created.
    csAsset->CalcSec179OtherGroups();
    const TZazComboItems activities = DmDClc->cs4562Zaz->SetupComboBox();
    cmSch4562->SetItems(activities.Items);
    TTangProgram& tang = DmDClc->Engine().Tang();
    const TComboFill locations = tang.Loc().SetupComboBox(true);
    cmTangLocName->SetItems(locations.Items);
    cmTangLocName->MapList = false;
    cmTangLine->SetItems(tang.SetupLineComboBox().Items);
    // The previewed keys: Enter moves on, Ctrl+P fills a prior, and any key
    // tells whether this asset has changes to cancel.
    qApp->installEventFilter(this);
}

void TFmDgAsset::QoDialogShow()
{
    // A negative recnum from the caller means a new asset is to be added.
    if (auto* param = dynamic_cast<TZazDialogParam*>(Parameter()))
        recnum = param->recnum;
    cbSpecAllFix2023->SetCalc(DmDClc->ceFixSpecAll2023);
    ControlVisible(cbSpecAllFix2023, Ctx().Host.TaxYear == 2023);
    IsNew = recnum < 0;
    if (IsNew) {
        // ChangingRecords stays true only while the new row is added and gets its defaults, then
        // returns to its previous value.
        const QScopedValueRollback loading(ChangingRecords, true);
        AppendNewAsset();
    } else if (recnum >= Assets().RowCount()) {
        // Rows are counted from 1 in the message: recnum 4 reads "asset 5".
        throw Exception(u"The group has no asset %1"_s.arg(recnum + 1));
    }
    Rebind(IsNew ? u"New Asset"_s : u"Asset Maintenance"_s);
}

// Appends a row, gives it the next asset ID from the data module and its defaults; recnum ends on
// the new row.
void TFmDgAsset::AppendNewAsset()
{
    TCalcSchedule& assets = Assets();
    recnum = assets.AddRow();
    assets.GetSchItem(recnum, u"AssetID")->SetText(QString::number(DmDClc->GetNewAssetID()));
    SetAssetDefaults(Ctx(), recnum);
}

void TFmDgAsset::Setup()
{
    TCalcSchedule& assets = Assets();
    auto cell = [&](const QString& column) { return assets.GetSchItem(recnum, column); };
    edAssetID->SetCalc(cell(u"AssetID"_s));
    edDescrip->SetCalc(cell(u"Description"_s));
    edDateAcq->SetCalc(cell(u"DateAcq"_s));
    // The type and zone lists are filled for the stored date before the boxes are bound, so the
    // stored value finds its item.
    cmKind->SetItems(AssetTypeItems(cell(u"DateAcq"_s)->Text(), Ctx().ProgDates->ReferenceYear()));
    cmKind->SetCalc(cell(u"AssetType"_s));
    cbUsedProperty->SetCalc(cell(u"UsedProperty"_s));
    cb50Percent->SetCalc(cell(u"BonusZaz"_s));
    cb30Percent->SetCalc(cell(u"BonusZaz"_s));
    cmZone->SetItems(AssetZoneItems(cell(u"DateAcq"_s)->Text(), Ctx().ProgDates->ReferenceYear()));
    if (DropDownLists)
        DropDownLists->SetDateTypes(cell(u"DateAcq"_s)->Text());
    cmZone->SetCalc(cell(u"Zone179"_s));

    TCalcSchedule& books = Books();
    for (int b = 0; b < BookCount; ++b) {
        const size_t i = size_t(b);
        QWidget* const controls[8] = {edCost[i], cmMethod[i], cmLife[i], edSec179[i], edSep11[i], edPrior[i], edSalvage[i], edForce[i]};
        // A book the return does not keep is unbound and blanked, so no value from the previous
        // record stays on screen.
        if (!Kept(b)) {
            for (QWidget* control : controls) {
                dynamic_cast<IBoundControl*>(control)->SetCalc(nullptr);
                if (auto* e = qobject_cast<QLineEdit*>(control))
                    e->clear();
                else if (auto* c = qobject_cast<QComboBox*>(control))
                    c->setCurrentIndex(-1), c->setEditText(QString());
            }
            continue;
        }
        // A kept book without a row gets one marked with its letter, so that every kept column has
        // cells to bind.
        int row = FindBook(books, TBookIndex(b));
        if (row < 0) {
            row = books.AddRow();
            books.GetSchItem(row, u"Book")->SetText(QString(BookLetter[i]));
        }
        edCost[i]->SetCalc(books.GetSchItem(row, u"Cost"));
        cmMethod[i]->SetCalc(books.GetSchItem(row, u"Method"));
        cmLife[i]->SetCalc(books.GetSchItem(row, u"Life"));
        edSec179[i]->SetCalc(books.GetSchItem(row, u"Sec179"));
        edSep11[i]->SetCalc(books.GetSchItem(row, u"SpecAllowance"));
        edPrior[i]->SetCalc(books.GetSchItem(row, u"Prior"));
        edSalvage[i]->SetCalc(books.GetSchItem(row, u"Salvage"));
        edForce[i]->SetCalc(books.GetSchItem(row, u"ZazOvr"));
    }

    edStimComboDS->SetCalc(cell(u"StimulusOvr"_s));
    edBusPercent->SetCalc(cell(u"PercentBusOvr"_s));
    cmAltRecov->SetCalc(cell(u"AltRecov"_s));
    edAmortCode->SetCalc(cell(u"AmortCode"_s));
    edITC->SetCalc(cell(u"ITC"_s));
    edDateSold->SetCalc(cell(u"Sold"_s));
    cmSch4562->SetCalc(cell(u"Sch4562"_s));
    cmIndex4562->SetCalc(cell(u"Index4562"_s));
    cmTangLoc->SetCalc(cell(u"TangLoc"_s));
    cmTangLine->SetCalc(cell(u"TangLine"_s));
    cbMidQtr->SetCalc(cell(u"MidQtr"_s));
    edTotMiles->SetCalc(cell(u"TotMiles"_s));
    edBusMiles->SetCalc(cell(u"BusMiles"_s));
    edCommMiles->SetCalc(cell(u"CommMiles"_s));
    edPercentBus->SetCalc(cell(u"PercentBusOvr"_s));
    SEdit1->SetCalc(cell(u"VIN"_s));
    cmPersUse->SetCalc(cell(u"PersUse"_s));
    cmPrinUse->SetCalc(cell(u"PrinUse"_s));
    cmOtherVeh->SetCalc(cell(u"OtherVeh"_s));
    // After binding, the name boxes and the override list are brought in line with the hidden code
    // fields they show.
    cmSch4562Change();
    cmTangLocChange();
    edStimComboDSChange();
}

void TFmDgAsset::QoDialogRecalculate(QObject* sender)
{
    // Nothing is computed without a valid record, for example while a deletion is in progress.
    if (recnum < 0 || !DmDClc || recnum >= Assets().RowCount())
        return;
    // What an entry changes decides which rules must be looked at again.
    const int book = GetBookIndex(qobject_cast<QWidget*>(sender));
    // The control that changed decides which Refresh bits are added: a type change, for example,
    // marks section 179, special allowance, the override, the amortisation code and the auto tab.
    if (sender == cbUsedProperty)
        Refresh |= arSpecAllowances | arSep11Ovr;
    else if (sender == cb50Percent || sender == cb30Percent)
        Refresh |= arSpecAllowances;
    else if (sender == cmKind)
        Refresh |= arSec179s | arSpecAllowances | arSep11Ovr | arAmortCode | arAutoTab;
    else if (book >= 0 && sender == cmMethod[size_t(book)])
        Refresh |= arMethodChanged;
    else if (book >= 0 && sender == cmLife[size_t(book)])
        Refresh |= arSec179s | arSpecAllowances | arSep11Ovr | arMidQtr;
    else if (sender == edCost[0])
        Refresh |= arITC;
    // Both edits are bound to PercentBusOvr: an entry in one is copied into the other unless the
    // other has focus.
    for (TSEdit* edit : {edBusPercent, edPercentBus})
        if (edit->Calc() && edit->text() != edit->DisplayText(edit->Calc()->Text()) && !edit->hasFocus())
            edit->UpdateFromElement();

    TAsset& a = LoadAsset();
    // For an asset that is new, whether shown as new or added with New Asset, the other books are
    // filled from the regular one before the calculation.
    if (IsNew || AddingNew) {
        // When methods were filled in, the engine asset is reloaded so that the calculation sees
        // them.
        if (FillNewAssetBooks()) {
            // Methods given count as methods chosen: their lives open.
            LoadAsset();
            Refresh |= arMethodChanged;
        }
        CopyNewAssetEntries();
    }
    csAsset->CalcRecord(GroupIndex(), recnum);
    ShowProjected();
    RunRefresh(Refresh);
    // The business-mileage percentage is shown only while the auto tab is visible.
    if (pcFields->isTabVisible(1))
        lbBusMiles->setText(a.Auto.PercentBusClc().AsSinglePercent() + u"%"_s);
    csAsset->CalcAvailableSec179(recnum);
    lbSec179Tot->setText(AmountText(csAsset->GetTotalUsed(biReg)));
    lbAvailable->setText(AmountText(csAsset->GetTotalAvailable(biReg)));
    Refresh = 0;
    ShowDiagnostics();
}

// Copies the regular cost (to every kept book) and the regular section 179 (to AMT and ACE) only
// when the regular value is positive and all the kept target books are still empty. A regular cost
// of 5000 with blank AMT and ACE books puts 5000 in each kept book; if AMT already holds 4000,
// nothing is copied.
void TFmDgAsset::CopyNewAssetEntries()
{
    TAsset& a = **FAsset;
    TCalcSchedule& books = Books();
    auto copy = [&](TBookValues TAsset::*values, const QString& column, std::initializer_list<int> targets) {
        const qint64 regular = (a.*values)[biReg].AsInt();
        if (regular <= 0)
            return;
        for (int b : targets)
            if (Kept(b) && !(a.*values)[size_t(b)].Empty())
                return;
        for (int b : targets) {
            if (!Kept(b))
                continue;
            (a.*values)[size_t(b)].SetAsInt(regular);
            const int row = FindBook(books, TBookIndex(b));
            // Without a book row, only the engine asset gets the value.
            if (row >= 0)
                books.GetSchItem(row, column)->SetText(QString::number(regular));
        }
    };
    copy(&TAsset::bkCost, u"Cost"_s, {biAMT, biACE, biInt, biState, biOther});
    copy(&TAsset::bkSec179, u"Sec179"_s, {biAMT, biACE});
}

// Proposes a method and life for every other kept book that has a row, but only where that book is
// blank or still holds what this method last wrote (FFilledBooks), so anything the preparer typed
// stays. Returns whether anything was written.
bool TFmDgAsset::FillNewAssetBooks()
{
    TCalcSchedule& books = Books();
    const int regular = FindBook(books, biReg);
    if (regular < 0)
        return false;
    const auto text = [&books](int row, const QString& column) { return books.GetSchItem(row, column)->Text().trimmed(); };
    const TBookEntry given{text(regular, u"Method"_s), text(regular, u"Life"_s)};
    TCalcSchedule& assets = Assets();
    const QString type = assets.GetSchItem(recnum, u"AssetType"_s)->Text().trimmed();
    const TDateTypes types =
        GetDateTypes(assets.GetSchItem(recnum, u"DateAcq"_s)->Text(), Ctx().ProgDates->ReferenceYear());
    bool filled = false;
    for (TBookIndex book : {biAMT, biACE, biInt, biState, biOther}) {
        const int row = FindBook(books, book);
        if (!Kept(book) || row < 0)
            continue;
        const TBookEntry held{text(row, u"Method"_s), text(row, u"Life"_s)};
        TBookEntry& last = FFilledBooks[size_t(book)];
        if (held != TBookEntry{} && held != last)
            continue;
        // Where the AMT book asks nothing of its own it is the regular book.
        const TBookEntry wanted = AmtFollowsRegularBook(book, types, Ctx().Host.ClientType)
                                      ? (given.Life.isEmpty() && !MethodTakesNoLife(given.Method) ? TBookEntry{}
                                                                                                 : given)
                                      : DefaultBookEntry(book, type, given.Method, given.Life);
        // Nothing is written when there is no proposal or it matches what the book already holds.
        if (wanted == TBookEntry{} || wanted == held)
            continue;
        books.GetSchItem(row, u"Method"_s)->SetText(wanted.Method);
        books.GetSchItem(row, u"Life"_s)->SetText(wanted.Life);
        // The entry is recorded so that a later change to the regular book may replace it again.
        last = wanted;
        filled = true;
    }
    return filled;
}

// Shows the current-year depreciation of each kept book; the tooltip gives next year's figure,
// then years 2 to 5, each headed by the end date of the year before it (year 2 under YearEnd(1)).
void TFmDgAsset::ShowProjected()
{
    TAsset& a = **FAsset;
    const TProgramDates& dates = *Ctx().ProgDates;
    for (int b = 0; b < BookCount; ++b) {
        const size_t i = size_t(b);
        if (!Kept(b)) {
            lbZaz[i]->clear();
            lbZaz[i]->setToolTip(QString());
            continue;
        }
        lbZaz[i]->setText(AmountText(a.bkZazClc[i].AsInt()));
        QString hint = u"Projected depreciation:\n  next year:  %1"_s.arg(AmountText(a.bkZaz[i][1].AsInt()));
        for (int year = 2; year <= 5; ++year)
            hint += u"\n  %1: %2"_s.arg(dates.YearEnd(year - 1).AsStr(), AmountText(a.bkZaz[i][size_t(year)].AsInt()));
        lbZaz[i]->setToolTip(hint);
    }
}

void TFmDgAsset::ShowDiagnostics()
{
    QStringList lines;
    DmDClc->Engine().Diags.AssetDiag.GetCurrent(GroupIndex(), recnum, lines);
    mmDiagnostics->setPlainText(lines.join(u'\n'));
    // The diagnostics tab is shown only when the engine reports something for this asset.
    pcFields->setTabVisible(pcFields->indexOf(tsDiagnostics), !lines.isEmpty());
}

// ------------------------------------------------------------------ moving about

void TFmDgAsset::Rebind(const QString& caption)
{
    // Cleared so that the books of the new record are not taken for entries that FillNewAssetBooks
    // wrote.
    FFilledBooks = {};
    {
        const QScopedValueRollback loading(ChangingRecords, true);
        // The record is bound, its snapshot is taken for Cancel and it is recalculated, all with
        // ChangingRecords set, so the handlers treat these steps as loading rather than as the
        // preparer's entries.
        Setup();
        SetupCalcLayer();
        SaveForCancel();
        EnableControl(sbCancel, false);
        EnableRecordNavigation();
        EnablepcFields();
        EnableBooks();
        Binding().Recalculate(this);
    }
    setWindowTitle(caption);
    // The caller's parameter always reflects the record now shown and whether it is new.
    if (auto* param = dynamic_cast<TZazDialogParam*>(Parameter())) {
        param->recnum = recnum;
        param->IsNew = IsNew;
    }
}

void TFmDgAsset::ChangeRecord(QObject* sender, int row)
{
    // Commits the field being edited first, and its exit check may throw; a warning about
    // incomplete data that the preparer does not answer with Ignore keeps the current record.
    Binding().MakeExit();
    if (DepreciationIncomplete(u"Writing record"_s))
        return;
    ShowRecord(sender, row);
}

void TFmDgAsset::ShowRecord(QObject* sender, int row)
{
    IsNew = false;
    AddingNew = sender == sbNewRec;
    AddedFrom = -1;
    edDescrip->setFocus();
    // The calc layer of the record being left is released before recnum moves on.
    ReleaseCalcLayer();
    recnum = row;
    Rebind(AddingNew ? u"New Asset"_s : u"Asset Maintenance"_s);
}

void TFmDgAsset::sbFirstClick() { ChangeRecord(sbFirst, 0); }
// Prior and Next are clamped: Prior on row 0 and Next on the last row stay where they are.
void TFmDgAsset::sbPriorClick() { ChangeRecord(sbPrior, std::max(0, recnum - 1)); }
void TFmDgAsset::sbNextClick() { ChangeRecord(sbNext, std::min(Assets().RowCount() - 1, recnum + 1)); }
void TFmDgAsset::sbLastClick() { ChangeRecord(sbLast, Assets().RowCount() - 1); }

void TFmDgAsset::sbNewRecClick()
{
    Binding().MakeExit();
    if (DepreciationIncomplete(u"Writing record"_s))
        return;
    // recnum goes back to the record being left until ShowRecord moves on, because ShowRecord
    // releases the layer of the current recnum before switching.
    const int current = recnum;
    AppendNewAsset();
    const int added = recnum;
    recnum = current;
    // The new row already passed the completeness test of the asset left.
    ShowRecord(sbNewRec, added);
    // Set after ShowRecord, which clears it; a cancel deletes the added row and returns to this
    // record.
    AddedFrom = current;
}

void TFmDgAsset::sbRepRecClick()
{
    // Asked before the copy is made: a refusal must not leave it behind.
    Binding().MakeExit();
    if (DepreciationIncomplete(u"Writing record"_s))
        return;
    TCalcSchedule& assets = Assets();
    const int source = recnum;
    const int copy = assets.AddRow();
    // The copy is the record as stored, book rows included.
    const TCalcRow& from = *assets.Row(source);
    TCalcRow& to = *assets.Row(copy);
    // Copies every plain column of the stored record, then every book row in the nested schedule,
    // cell by cell.
    for (int c = 0; c < assets.Def().Count(); ++c)
        if (assets.Def().NestedOrdinal(c) < 0)
            to.Cell(c).SetText(from.Cell(c).Text());
    const TCalcSchedule& fromBooks = *from.Nested(0);
    TCalcSchedule& toBooks = *to.Nested(0);
    for (int r = 0; r < fromBooks.RowCount(); ++r) {
        const int row = toBooks.AddRow();
        for (int c = 0; c < toBooks.Def().Count(); ++c)
            toBooks.Row(row)->Cell(c).SetText(fromBooks.Row(r)->Cell(c).Text());
    }
    ShowRecord(sbRepRec, copy);
    // As with a new asset, a cancel deletes the copy and returns to the source record.
    AddedFrom = source;
}

void TFmDgAsset::sbDeleteClick()
{
    // A deletion cannot be taken back by moving on: the preparer says so first.
    const QString name = edDescrip->text().trimmed();
    const QString question = name.isEmpty() ? u"Delete this asset?"_s : u"Delete the asset \"%1\"?"_s.arg(name);
    if (!Confirm(question))
        return;
    IsNew = false;
    AddedFrom = -1;
    Binding().MakeExit();
    {
        const QScopedValueRollback loading(ChangingRecords, true);
        // An emptied register gets an empty row so that there is always a record to show; a recnum
        // past the end moves back: deleting row 2 of 3 leaves recnum 1.
        DeleteShownRecord();
        TCalcSchedule& assets = Assets();
        if (assets.RowCount() == 0)
            assets.AddRow();
        if (recnum >= assets.RowCount())
            recnum = assets.RowCount() - 1;
    }
    // Rebound because DeleteShownRecord unbinds every control.
    cbSpecAllFix2023->SetCalc(DmDClc->ceFixSpecAll2023);
    Rebind(u"Asset Maintenance"_s);
}

void TFmDgAsset::DeleteShownRecord()
{
    // The layer is released and every control unbound before the row goes, so no control keeps a
    // cell of the deleted row.
    ReleaseCalcLayer();
    for (IBoundControl* control : Binding().Controls())
        control->SetCalc(nullptr);
    Assets().DeleteRecord(recnum);
}

void TFmDgAsset::sbCancelClick()
{
    // Undoes the shown record's changes only, then disables this button until a key press marks
    // changes again.
    CancelChanges();
    EnableControl(sbCancel, false);
    Binding().Recalculate(this);
}

// ------------------------------------------------------------------ completeness

QString TFmDgAsset::IncompleteMessage(const QString& action) const
{
    // Lists what is missing: the asset's description, date and type on one line, then one line for
    // each kept book whose method is not "N" (no depreciation). A missing book row counts as
    // missing cost, method and life. An example message: "Writing record with insufficient data to
    // calculate depreciation:" then "     Regular: Cost, and Life". The text is cut to 255
    // characters.
    TCalcSchedule& assets = Assets();
    auto text = [&](TCalcSchedule& table, int row, const QString& column) {
        return table.GetSchItem(row, column)->Text().trimmed();
    };
    QStringList lines;
    QStringList missing;
    if (text(assets, recnum, u"Description"_s).isEmpty())
        missing << u"Description"_s;
    // A date left as the bare mask ("  /  /  ") counts as missing once the slashes are removed.
    if (QString(text(assets, recnum, u"DateAcq"_s)).remove(u'/').trimmed().isEmpty())
        missing << u"Date acquired"_s;
    if (text(assets, recnum, u"AssetType"_s).isEmpty())
        missing << u"Asset Type"_s;
    if (!missing.isEmpty())
        lines << u"     "_s + JoinMissing(missing);
    TCalcSchedule& books = Books();
    for (int b = 0; b < BookCount; ++b) {
        if (!Kept(b))
            continue;
        const int row = FindBook(books, TBookIndex(b));
        const QString method = row < 0 ? QString() : text(books, row, u"Method"_s);
        if (method == u"N"_s)
            continue;
        QStringList gaps;
        if (row < 0 || text(books, row, u"Cost"_s).isEmpty())
            gaps << u"Cost"_s;
        if (method.isEmpty())
            gaps << u"Method"_s;
        if (row < 0 || text(books, row, u"Life"_s).isEmpty())
            gaps << u"Life"_s;
        if (!gaps.isEmpty())
            lines << u"     "_s + BookMessageName[size_t(b)] + u": "_s + JoinMissing(gaps);
    }
    if (lines.isEmpty())
        return {};
    return (action + u" with insufficient data to calculate depreciation:\n"_s + lines.join(u'\n')).left(255);
}

// Returns true, meaning stay, unless the preparer answers Ignore; Cancel stays.
bool TFmDgAsset::DepreciationIncomplete(const QString& action)
{
    const QString message = IncompleteMessage(action);
    if (message.isEmpty())
        return false;
    return MessageDlg(message, TMsgDlgType::mtWarning, mbCancel | mbIgnore) != mrIgnore;
}

// The ignored columns are filled from the group, the dialog or the engine, so a record holding
// only those counts as empty.
bool TFmDgAsset::AssetEmpty() const { return Assets().EmptyRecord(recnum, EmptyAssetIgnored); }

// ------------------------------------------------------------------ closing

void TFmDgAsset::QoDialogCloseQuery(bool& canClose)
{
    canClose = QueryUserToSave(true);
    // The field commit and the completeness check run only for a result byte of 2 with a record
    // shown; a commit that throws keeps the dialog open.
    if (!canClose || ResultByte() != 2 || recnum < 0)
        return;
    try {
        Binding().MakeExit();
    } catch (const std::exception& error) {
        ShowException(error);
        canClose = false;
        return;
    }
    // An empty asset closes without the completeness warning; QoDialogClose then handles it.
    if (!AssetEmpty() && DepreciationIncomplete(u"Exiting"_s))
        canClose = false;
}

void TFmDgAsset::QoDialogClose()
{
    auto* param = dynamic_cast<TZazDialogParam*>(Parameter());
    // A cancel, or a new asset left empty, puts the record back and returns mrCancel.
    if (ResultByte() == 1 || (IsNew && AssetEmpty())) {
        CancelChanges();
        // A record added here goes with the cancel; the caller comes back
        // to the asset the preparer was on.
        if (AddedFrom >= 0) {
            DeleteShownRecord();
            recnum = AddedFrom;
            AddedFrom = -1;
        }
        SetModalResult(mrCancel);
    } else if (AssetEmpty()) {
        DeleteShownRecord();
        if (recnum >= Assets().RowCount())
            recnum = std::max(0, recnum - 1);
        SetModalResult(mrOk);
    } else {
        SetModalResult(mrOk);
    }
    if (param) {
        param->recnum = recnum;
        param->IsNew = IsNew;
    }
}

// ------------------------------------------------------------------ keys

bool TFmDgAsset::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses while the dialog is visible, and only those aimed at a focused widget in
    // this window, are handled; all others pass through untouched.
    if (event->type() != QEvent::KeyPress || !isVisible())
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !widget->hasFocus())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QoDialogKeyPress(key);
    // Enter with no modifier other than the keypad moves focus, except on buttons and the
    // diagnostics text, where Enter keeps its normal meaning.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !(key->modifiers() & ~Qt::KeypadModifier) && !qobject_cast<QAbstractButton*>(widget) &&
        !qobject_cast<QPlainTextEdit*>(widget)) {
        // Enter moves on as Tab does; leaving the field commits and checks it.
        focusNextChild();
        return true;
    }
    return false;
}

void TFmDgAsset::QoDialogKeyPress(QKeyEvent*)
{
    // Cancel puts back the record on screen: only its rows are compared,
    // not the whole register, on every key.
    const TCalcSchedule& groups = *DmDClc->soAssetGroups;
    const int g = groups.Current();
    const TCalcSchedule* assets = g >= 0 && g < groups.RowCount() ? groups.Row(g)->Nested(0) : nullptr;
    // Compares only the shown asset's row when the group and row are valid, and falls back to the
    // whole binding's Modified otherwise.
    EnableControl(sbCancel, assets && recnum >= 0 && recnum < assets->RowCount() ? RowModified(*assets->Row(recnum))
                                                                                : Modified());
}

bool TFmDgAsset::edPriorKeyDown(TSEdit* edit, QKeyEvent* key)
{
    // Only Ctrl+P exactly: Ctrl+Shift+P is not handled.
    if (key->key() != Qt::Key_P || key->modifiers() != Qt::ControlModifier)
        return false;
    FillPrior(GetBookIndex(edit));
    return true;
}

void TFmDgAsset::FillPrior(int book)
{
    // Untagged controls and books the return does not keep are ignored.
    if (book < 0 || !Kept(book))
        return;
    TAsset& a = LoadAsset(book);
    RecalcAssetZaz(Ctx(), {acPrior});
    // The computed prior goes into the edit as text and is marked modified, so leaving the field
    // stores it as if typed.
    edPrior[size_t(book)]->setText(a.Prior().AsStr());
    edPrior[size_t(book)]->setModified(true);
}

// ------------------------------------------------------------------ exits

namespace {

// A date the asset cannot hold is refused by name, so that OK or leaving
// the field never fails without a word; the asset keeps its stored date.
void RefuseAssetDialogBadDate(TSEdit* edit, const QString& caption)
{
    // A valid date returns at once; otherwise focus goes back to the field and the entry is
    // refused with the text that was typed.
    if (edit->ValidDate())
        return;
    edit->ResumeFocus();
    throw EInvalidEntry(u"%1: \"%2\" is not a date - enter it as mm/dd/yy"_s.arg(caption, edit->text().trimmed()));
}

}  // namespace

void TFmDgAsset::edDateAcqExit()
{
    RefuseAssetDialogBadDate(edDateAcq, u"Date acquired"_s);
    TCalcSchedule& assets = Assets();
    const QString acquired = assets.GetSchItem(recnum, u"DateAcq")->Text();
    // The third argument is true for the acquisition date and false for the sale date (see
    // edDateSoldExit).
    InputChecker->AlertUserToChangeDate(acquired, assets.GetSchItem(recnum, u"Sold")->Text(), true);
    DropDownLists->SetDateTypes(acquired);
    // A new date touches most of the rules, so all these are rerun at the next recalculation.
    Refresh |= arSec179s | arSpecAllowances | arPriors | arSep11Ovr | arDateSold | arMidQtr | arSec179Zone;
}

void TFmDgAsset::edDateSoldExit()
{
    RefuseAssetDialogBadDate(edDateSold, u"Date sold"_s);
    TCalcSchedule& assets = Assets();
    InputChecker->AlertUserToChangeDate(assets.GetSchItem(recnum, u"DateAcq")->Text(),
                                        assets.GetSchItem(recnum, u"Sold")->Text(), false);
}

void TFmDgAsset::edBusPercentExit(TSEdit* edit)
{
    // EAbort refuses the exit without a message of its own.
    if (!InputChecker->PercentBusInRange(edit->EntryText()))
        throw EAbort();
    Refresh |= arSec179s | arSpecAllowances | arSep11Ovr | arSec179Zone;
}

void TFmDgAsset::SEdit1Exit()
{
    if (!MaskMatches(SEdit1, u"VIN #"_s))
        throw EAbort();
}

void TFmDgAsset::edSec179Exit(TSEdit* edit)
{
    // A blank entry is not checked; a non-number reads as 0 through toLongLong.
    const QString entry = edit->EntryText().trimmed();
    if (entry.isEmpty())
        return;
    const qint64 entered = entry.toLongLong();
    const TBookIndex book = TBookIndex(GetBookIndex(edit));
    TAsset& a = LoadAsset(book);
    // The record is recalculated first so that the availability figures include the current
    // entries of this asset.
    csAsset->CalcRecord(GroupIndex(), recnum);
    csAsset->CalcAvailableSec179(recnum);
    const qint64 available = csAsset->GetSec179AvailableToAsset(book);
    const QString limitation = csAsset->GetSec179Limitation(book);
    const int taxYear = Ctx().Host.TaxYear;
    const QChar type = a.AssetType.AsChar();
    const TZazDay acquired = a.DateAcq.AsDate();
    // Real property acquired during 2010 is also checked against the real-property section 179
    // still available, even when the entry fits the overall limit.
    const bool real2010 = type == u'R' && !a.DateAcq.Empty() && acquired >= ZazDay(2010, 1, 1) && acquired < ZazDay(2011, 1, 1);
    const auto realMessage = [&]() -> QString {
        const qint64 real = csAsset->GetSec179RealAvailableToAsset(book);
        if (real2010 && real < entered)
            return u"Entry exceeds available real property section 179 ( $ %1 ) for this book"_s.arg(AmountText(real));
        return {};
    };
    QString message;
    if (available < entered) {
        const QString costMessage = u"Section 179 expense cannot be greater than asset's Cost times the Business use percentage ("_s;
        // With available 10000 and 12000 entered, a "Cost" limitation gives "...percentage
        // (10000)".
        if (limitation == u"Cost"_s) {
            message = costMessage + QString::number(available) + u")"_s;
        } else if (a.CurrAcq() == caNext) {
            // For an asset acquired next year the limits are this book's cost times the business
            // percentage and next year's section 179 maximum; the second message, when it applies,
            // replaces the first.
            const qint64 business = qRound64(double(a.bkCost[book].AsInt()) * double(a.PercentBus.AsReal()));
            if (business < entered)
                message = costMessage + QString::number(business) + u")"_s;
            const qint64 nextMax = GetSec179MaxValue(taxYear + 1);
            if (nextMax < entered)
                message = u"Section 179 expense cannot exceed %1 according to next year's tables"_s.arg(nextMax);
        } else if (a.CurrAcq() == caCurrent) {
            if (limitation == u"Available Section 179"_s) {
                message = realMessage();
                if (message.isEmpty())
                    message =
                        u"Entry exceeds available Section 179 ( $ %1 ) for this book"_s.arg(AmountText(available));
            } else if (limitation == u"Heavy SUV"_s) {
                message = u"Entry exceeds allowable Section 179 (%1) for Heavy SUV's"_s.arg(a.SUVSec179Limit());
            } else {
                // Autos are type A, or type T acquired up to 2003; later T is trucks and vans, S
                // is SUVs, and any other type falls under electric vehicles.
                QString kind = u"electric vehicles"_s;
                if (type == u'A' || (type == u'T' && acquired <= ZazDay(2003, 12, 31)))
                    kind = u"autos"_s;
                else if (type == u'T')
                    kind = u"trucks and vans"_s;
                else if (type == u'S')
                    kind = u"SUV's"_s;
                message = u"Section 179 expense for this auto cannot exceed %1 according to the %2 depreciation tables for %3"_s
                              .arg(available)
                              .arg(taxYear)
                              .arg(kind);
            }
        }
    } else {
        message = realMessage();
    }
    if (!message.isEmpty()) {
        // The focus goes back to the field before the entry is refused.
        edit->setFocus();
        throw EInvalidEntry(message);
    }
}

// ------------------------------------------------------------------ choice handlers

void TFmDgAsset::cmKindChange()
{
    // Skipped while a record loads, so that showing an asset does not bring up the 2106 notice.
    if (ChangingRecords)
        return;
    Show2106AutoMessage(cmKind->Value(), cmSch4562->Value());
}

void TFmDgAsset::MethodChange(TQoComboBox*) {}
void TFmDgAsset::LifeChange(TQoComboBox*) {}

void TFmDgAsset::Show2106AutoMessage(const QString& assetType, const QString& schName)
{
    // The notice shows only for activity "2106" with a type that IsAutoAssetType accepts; case is
    // ignored.
    if (schName.trimmed() == u"2106"_s && !assetType.isEmpty() && IsAutoAssetType(assetType[0].toUpper()))
        ShowInformation(u"Autos for the 2106 should be entered directly on the form in the 1040, and will not appear on any 4562's"_s);
}

void TFmDgAsset::cmSch4562Change()
{
    TZazBridgeAccess& access = *DmDClc->cs4562Zaz;
    const QString schName = cmSch4562->Value();
    // The index list is refilled with its signals blocked; the name box gets the text before the
    // tab of each item.
    const TZazComboItems entries = access.SetupIndexComboBox(schName);
    {
        const QSignalBlocker quiet(cmIndex4562);
        cmIndex4562->SetItems(entries.Items);
    }
    QStringList names;
    for (const QString& item : entries.Items)
        names << item.section(u'\t', 0, 0);
    cmIndex4562Name->SetItems(names);
    // A choice the preparer makes in the activity box resets the asset to entry 0 of the new
    // activity; a change made by code only brings the name box in line.
    if (cmSch4562->hasFocus() && !ChangingRecords) {
        if (ICalcElement* index = cmIndex4562->Calc())
            index->SetText(u"0"_s);
        cmIndex4562->UpdateFromElement();
        cmIndex4562Change();
        Enable4562();
        Show2106AutoMessage(cmKind->Value(), schName);
        return;
    }
    cmIndex4562Change();
}

void TFmDgAsset::cmIndex4562Change()
{
    const QString schName = cmSch4562->Value();
    bool number = false;
    // A non-numeric index counts as 0, and a failed name lookup selects the first name, if there
    // is one.
    int index = cmIndex4562->Value().trimmed().toInt(&number);
    if (!number)
        index = 0;
    const QSignalBlocker quiet(cmIndex4562Name);
    QString name;
    try {
        name = DmDClc->cs4562Zaz->GetIndex4562Name(schName, index);
    } catch (const std::exception&) {
        name.clear();
    }
    const int found = name.isEmpty() ? -1 : cmIndex4562Name->findText(name);
    if (found >= 0)
        cmIndex4562Name->setCurrentIndex(found);
    else if (cmIndex4562Name->count() > 0)
        cmIndex4562Name->setCurrentIndex(0);
}

void TFmDgAsset::cmIndex4562NameClick()
{
    // The chosen name is turned back into its index and written to the bound cell; the
    // recalculation then runs as if cmIndex4562 had changed.
    const int index = DmDClc->cs4562Zaz->GetActIndex(cmSch4562->Value(), cmIndex4562Name->currentText());
    {
        const QSignalBlocker quiet(cmIndex4562);
        if (ICalcElement* element = cmIndex4562->Calc())
            element->SetText(QString::number(index));
        cmIndex4562->UpdateFromElement();
    }
    Binding().Recalculate(cmIndex4562);
}

void TFmDgAsset::cmTangLocChange()
{
    const QSignalBlocker quiet(cmTangLocName);
    const QString name = DmDClc->Engine().Tang().Loc().GetName(cmTangLoc->Value());
    // An unknown code gives a name that is not found, so findText returns -1 and the name box is
    // cleared.
    cmTangLocName->setCurrentIndex(cmTangLocName->findText(name));
}

void TFmDgAsset::cmTangLocNameClick()
{
    // The chosen name is turned into its location code, stored, and the recalculation runs as if
    // cmTangLoc had changed.
    const QString code = DmDClc->Engine().Tang().Loc().GetLocIndex(cmTangLocName->currentText());
    {
        const QSignalBlocker quiet(cmTangLoc);
        if (ICalcElement* element = cmTangLoc->Calc())
            element->SetText(code);
        cmTangLoc->UpdateFromElement();
    }
    Binding().Recalculate(cmTangLoc);
}

void TFmDgAsset::cmSep11OvrClick()
{
    const QString value = SpecAllOvrValue(cmSep11Ovr->currentText());
    {
        // FLoadingOvr stops edStimComboDSChange from echoing the written value back into the list.
        const QScopedValueRollback quiet(FLoadingOvr, true);
        if (ICalcElement* element = edStimComboDS->Calc())
            element->SetText(value);
        edStimComboDS->UpdateFromElement();
    }
    // While a record loads, the override marks no special-allowance refresh.
    if (!ChangingRecords)
        Refresh |= arSpecAllowances;
    Binding().Recalculate(cmSep11Ovr);
}

void TFmDgAsset::edStimComboDSChange()
{
    if (FLoadingOvr)
        return;
    const QSignalBlocker quiet(cmSep11Ovr);
    const QString item = SpecAllOvrItem(edStimComboDS->Calc() ? edStimComboDS->Calc()->Text() : QString());
    // When the stored value's item is not in the current list, the list is refilled from
    // AssetSpecAllOvrItems with no date and year 0; an item still missing leaves nothing selected.
    if (cmSep11Ovr->findText(item) < 0)
        cmSep11Ovr->SetItems(AssetSpecAllOvrItems(QString(), 0));
    cmSep11Ovr->setCurrentIndex(cmSep11Ovr->findText(item));
}
