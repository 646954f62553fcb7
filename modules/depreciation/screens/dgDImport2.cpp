/*
 * The "Import Setup" dialog: two panes of the same shape, one matching the file's asset-type
 * values and one matching its method values, plus an entry for the recovery period format and a
 * choice between matching locations by name or by address. On each showing, every right-hand row
 * is reset to an empty value. The file named by filename is then read to list each distinct value
 * of the asset-type column and of the method columns. After that, the matchings of the format in
 * use are copied in from fmtMgr, and the values they use are taken off the left-hand lists. The
 * arrow buttons move values through the shared MoveLeftToRight and MoveRightToLeft. The widgets
 * themselves hold the result; nothing else keeps the dialog's state.
 */
#include "modules/depreciation/screens/dgDImport2.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/QoFuncs.h"
#include "modules/depreciation/screens/dgDImport.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

using namespace Qt::StringLiterals;

namespace {

// Recovery period formats are written with the letters Y and M only, in capitals.
class TLifeFormatValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // The input is upper-cased in place, so typing "ym" shows "YM". Any other character refuses
    // the keystroke, and empty text is Acceptable. Only the letters are checked: "YM" passes here
    // even though it is none of Y, YMM or M.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        for (QChar c : input)
            if (c != u'Y' && c != u'M')
                return Invalid;
        return Acceptable;
    }
};

void AddUnique(QListWidget* list, const QString& value)
{
    // An exact-text check keeps each file value in the list once. Cells left empty add one empty
    // item, which can then be matched like any other value.
    if (list->findItems(value, Qt::MatchExactly).isEmpty())
        list->addItem(value);
}

// The format's file values into the rows; each leaves the values not yet matched.
void ShowMatchings(const QStringList& matchings, TRkTabbedListBox* rows, QListWidget* unmatched)
{
    // Bounded by both sizes, so surplus matchings are ignored. Rows past the end of a short format
    // keep the empty value that QoDialogShow gave them.
    for (qsizetype i = 0; i < matchings.size() && i < rows->count(); ++i) {
        const QString value = RowValue(matchings.at(i));
        // Only field 0 is replaced; field 1, the name, stays.
        rows->item(int(i))->setText(WithRowValue(rows->item(int(i))->text(), value));
        // An empty matching takes nothing off the left, so an empty file value stays there to be
        // matched.
        if (value.isEmpty())
            continue;
        // Only the first equal item is removed; AddUnique guarantees there is no second.
        const QList<QListWidgetItem*> found = unmatched->findItems(value, Qt::MatchExactly);
        if (!found.isEmpty())
            delete unmatched->takeItem(unmatched->row(found.first()));
    }
}

// Each row is "\tName", that is, an empty file value in field 0. The rows keep the order of the
// names list, and that order is what lines a row up with its format entry.
QStringList EmptyRows(const QStringList& names)
{
    QStringList rows;
    for (const QString& name : names)
        rows << u"\t"_s + name;
    return rows;
}

// The first text is shown when nothing is selected on the left, the second when nothing is
// selected on the right; what names the kind of value being matched.
TMatchMessages Messages(const QString& what)
{
    return {u"You must select an item in the list on the left in order to match your import file values to PARVEN "_s +
                what + u" values"_s,
            u"You must select an item in the list on the right in order to match your import file values on the left to PARVEN "_s +
                what + u" values"_s};
}

}  // namespace

TFmDgDImport2::TFmDgDImport2(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgDImport2"_s);
    setWindowTitle(u"Import Setup"_s);

    // Returns the control, so creating and naming fit in one expression.
    auto named = [this](auto* control, const QString& name) {
        control->setObjectName(name);
        return control;
    };
    lsAssetType = named(new QListWidget(this), u"lsAssetType"_s);
    lsAssetTypeValue = named(new TRkTabbedListBox(this), u"lsAssetTypeValue"_s);
    lsMethod = named(new QListWidget(this), u"lsMethod"_s);
    lsMethodValue = named(new TRkTabbedListBox(this), u"lsMethodValue"_s);
    // Field 1 of each row starts at the second tab stop, which keeps the value and the name in
    // separate columns.
    lsAssetTypeValue->SetTabStops({0, 16});
    lsMethodValue->SetTabStops({0, 16});
    btAssetTypeLtoR = named(new QPushButton(u">"_s, this), u"btAssetTypeLtoR"_s);
    BtAssetTypeRtoL = named(new QPushButton(u"<"_s, this), u"BtAssetTypeRtoL"_s);
    btMethodLtoR = named(new QPushButton(u">"_s, this), u"btMethodLtoR"_s);
    btMethod = named(new QPushButton(u"<"_s, this), u"btMethod"_s);
    edLife = named(new QLineEdit(this), u"edLife"_s);
    edLife->setMaxLength(4);
    // The validator is parented to edLife and is destroyed with it.
    edLife->setValidator(new TLifeFormatValidator(edLife));
    rbName = named(new QRadioButton(u"Match Tangible Locations by Name"_s, this), u"rbName"_s);
    rbAddress = named(new QRadioButton(u"Match Tangible Locations by Address"_s, this), u"rbAddress"_s);

    // Grid column 0 holds the value lists, column 1 the arrow buttons and column 2 the matched
    // rows.
    auto* grid = new QGridLayout(this);
    // Each pair takes two grid rows: labels on row, lists and buttons on row + 1.
    auto pair = [&](int row, const QString& left, QListWidget* values, const QString& right,
                    TRkTabbedListBox* matched, QPushButton* toRight, QPushButton* toLeft) {
        grid->addWidget(new QLabel(left, this), row, 0);
        grid->addWidget(new QLabel(right, this), row, 2);
        grid->addWidget(values, row + 1, 0);
        auto* moves = new QVBoxLayout;
        moves->addStretch();
        moves->addWidget(toRight);
        moves->addWidget(toLeft);
        moves->addStretch();
        grid->addLayout(moves, row + 1, 1);
        grid->addWidget(matched, row + 1, 2);
    };
    // Asset types use grid rows 0 and 1, methods rows 2 and 3, and the life entry, radio buttons
    // and note span all three columns from row 4 down.
    pair(0, u"Asset Type Value"_s, lsAssetType, u"Value in File\tAsset Type"_s, lsAssetTypeValue, btAssetTypeLtoR,
         BtAssetTypeRtoL);
    pair(2, u"Method Value"_s, lsMethod, u"Value in File\tMethod of Depreciation"_s, lsMethodValue, btMethodLtoR, btMethod);
    auto* life = new QHBoxLayout;
    auto* lifeLabel = new QLabel(u"Recovery Period Format:"_s, this);
    lifeLabel->setBuddy(edLife);
    life->addWidget(lifeLabel);
    life->addWidget(edLife);
    life->addWidget(new QLabel(u"( i.e. Y = Years\nYMM = Years & Months\nM = Months )"_s, this));
    grid->addLayout(life, 4, 0, 1, 3);
    grid->addWidget(rbName, 5, 0, 1, 3);
    grid->addWidget(rbAddress, 6, 0, 1, 3);
    grid->addWidget(new QLabel(u"Note: All locations must already exist in the Tangible program"_s, this), 7, 0, 1, 3);

    connect(btAssetTypeLtoR, &QPushButton::clicked, this, [this] { btAssetTypeLtoRClick(); });
    connect(BtAssetTypeRtoL, &QPushButton::clicked, this, [this] { BtAssetTypeRtoLClick(); });
    connect(btMethodLtoR, &QPushButton::clicked, this, [this] { btMethodLtoRClick(); });
    connect(btMethod, &QPushButton::clicked, this, [this] { btMethodClick(); });
}

const QStringList& TFmDgDImport2::AssetTypeNames()
{
    // 11 names. A stored entry at index 4 is the file value for "Truck or Van"; for example,
    // "Equip~~~~Truck~~~~~~" matches Equip to Personal Property and Truck to Truck or Van.
    static const QStringList names = {u"Personal Property"_s,   u"Real Property"_s,         u"Automobile (Luxury)"_s,
                                      u"Automobile (Non-Luxury)"_s, u"Truck or Van"_s,     u"SUV (Heavy)"_s,
                                      u"Electric Vehicles"_s,   u"Other Listed Property"_s, u"Low Income Housing"_s,
                                      u"Amortizable Property"_s, u"Computer Software"_s};
    return names;
}

const QStringList& TFmDgDImport2::MethodNames()
{
    // 10 names. In "~~~~~~DB150~DB125~SL~", indexes 6, 7 and 8 match DB150, DB125 and SL to 150%
    // DB, 125% DB and Straight Line.
    static const QStringList names = {u"200% MACRS"_s, u"150% MACRS"_s, u"SL MACRS"_s,      u"ACRS"_s,
                                      u"SL ACRS"_s,    u"200% DB"_s,    u"150% DB"_s,       u"125% DB"_s,
                                      u"Straight Line"_s, u"No Depreciation"_s};
    return names;
}

void TFmDgDImport2::QoDialogShow()
{
    // The rows are reset first so that matchings from an earlier showing do not outlive a format
    // change.
    lsAssetTypeValue->SetLines(EmptyRows(AssetTypeNames()));
    lsMethodValue->SetLines(EmptyRows(MethodNames()));
    lsAssetType->clear();
    lsMethod->clear();

    TQoTextFile file(filename);
    QStringList header;
    // The first line is the header. It is read only to bound the method columns below.
    ParseLine(file, header);
    QStringList cells;
    while (ParseLine(file, cells)) {
        // An AssetTypeIndex of -1 means there is no such column; rows too short to reach it are
        // skipped.
        if (AssetTypeIndex >= 0 && AssetTypeIndex < cells.size())
            AddUnique(lsAssetType, cells.at(AssetTypeIndex));
        // Cells past the header's columns, and positions above 255, are never read as methods.
        for (qsizetype i = 0; i < cells.size() && i < header.size() && i <= 255; ++i)
            if (MethodIndexes.contains(int(i)))
                AddUnique(lsMethod, cells.at(i));
    }

    // fmtMgr is null when no import dialog exists. The lists are then left unmatched, with name
    // matching chosen.
    if (fmtMgr) {
        ShowMatchings(fmtMgr->slAssetTypes, lsAssetTypeValue, lsAssetType);
        ShowMatchings(fmtMgr->slMethods, lsMethodValue, lsMethod);
        edLife->setText(fmtMgr->LifeFormat);
        (fmtMgr->MatchTangLoc == u"Address"_s ? rbAddress : rbName)->setChecked(true);
    } else {
        rbName->setChecked(true);
    }
}

// Whether a value moved is not used here; the helpers show their own messages.
void TFmDgDImport2::btAssetTypeLtoRClick() { MoveLeftToRight(lsAssetType, lsAssetTypeValue, Messages(u"Asset Type"_s)); }

void TFmDgDImport2::btMethodLtoRClick()
{
    MoveLeftToRight(lsMethod, lsMethodValue, Messages(u"Method of Depreciation"_s));
}

void TFmDgDImport2::BtAssetTypeRtoLClick() { MoveRightToLeft(lsAssetType, lsAssetTypeValue); }

void TFmDgDImport2::btMethodClick() { MoveRightToLeft(lsMethod, lsMethodValue); }
