/*
 * Imports assets from a delimited text file into the depreciation register. The file's header row
 * fills the left list; the right tabbed list pairs each register field name ("file column\tfield")
 * with a file column, and TFormatManager saves these pairings as named formats in the preparer's
 * ini file. With them it saves the file-value matchings for asset types and methods, the life
 * format and the tangible-location match. Setup opens TFmDgDImport2 to match file values to the
 * engine's letters. Import converts and checks every row before touching the register; any problem
 * stops the whole import, and otherwise each row becomes an asset in the "Imported Items" group
 * and the format is saved.
 */
#include "modules/depreciation/screens/dgDImport.h"

#include "host/app/IniText.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QoFuncs.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clZazCalc.h"
#include "modules/depreciation/screens/ZazScreens.h"
#include "modules/depreciation/screens/dgDImport2.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

// Set in QoDialogCreate to the open dialog's manager and cleared by that dialog's destructor.
TFormatManager* fmtMgr = nullptr;

namespace {

const QString kDepreciation = u"Depreciation"_s;
const QString kZazFormat = u"ZazFormat"_s;
const QString kImportedItems = u"Imported Items"_s;
const QString kDescription = u"Description"_s;

// Index-aligned with BookLetters and with AllBooks in BookOfLetter: position i names the same book
// in all three, e.g. "AMT" and "A", so their orders must agree.
const QStringList& BookPrefixes()
{
    static const QStringList prefixes = {u"Federal"_s, u"AMT"_s, u"ACE"_s, u"Internal"_s, u"State"_s, u"Other"_s};
    return prefixes;
}

const QStringList& BookLetters()
{
    static const QStringList letters = {u"F"_s, u"A"_s, u"C"_s, u"B"_s, u"S"_s, u"O"_s};
    return letters;
}

// Book field suffixes and their register columns.
const QList<std::pair<QString, QString>>& BookFields()
{
    // A book field's display name is a prefix plus one of these suffixes, e.g. "Federal Cost", and
    // it writes the paired column of that book's row.
    static const QList<std::pair<QString, QString>> fields = {
        {u" Cost"_s, u"Cost"_s},           {u" Method"_s, u"Method"_s},
        {u" Life"_s, u"Life"_s},           {u" Sec 179"_s, u"Sec179"_s},
        {u" Spec Allow"_s, u"SpecAllowance"_s}, {u" Prior Depreciation"_s, u"Prior"_s},
        {u" Salvage Value"_s, u"Salvage"_s}};
    return fields;
}

const QList<std::pair<QString, QString>>& AssetFields()
{
    // Display names of the asset's own fields and the asset-row columns they write.
    static const QList<std::pair<QString, QString>> fields = {
        {u"Asset ID Number"_s, u"AssetID"_s},
        {u"Description"_s, u"Description"_s},
        {u"Date Acquired"_s, u"DateAcq"_s},
        {u"Asset Type"_s, u"AssetType"_s},
        {u"Date Sold"_s, u"Sold"_s},
        {u"Mid-Quarter Convention"_s, u"MidQtr"_s},
        {u"Alternate Recovery Period"_s, u"AltRecov"_s},
        {u"ITC"_s, u"ITC"_s},
        {u"Amortization Code"_s, u"AmortCode"_s},
        {u"Tangible Location"_s, u"TangLoc"_s},
        {u"FL Tangible Line #"_s, u"TangLine"_s},
        {u"Percent Business Use"_s, u"PercentBusOvr"_s},
        {u"Autos - Total Miles"_s, u"TotMiles"_s},
        {u"Autos - Business Miles"_s, u"BusMiles"_s},
        {u"Autos - Commuting Miles"_s, u"CommMiles"_s}};
    return fields;
}

TBookIndex BookOfLetter(const QString& letter)
{
    const qsizetype i = BookLetters().indexOf(letter);
    // A letter outside BookLetters throws.
    if (i < 0)
        throw Exception(u"Bad Book"_s);
    return AllBooks[size_t(i)];
}

// The letter of the matching whose file value is the value; none for an
// empty value or one no matching names.
std::optional<QString> MatchedLetter(const QStringList& matchings, const QString& value)
{
    if (value.isEmpty())
        return std::nullopt;
    // Rows are "file value\tletter" as SetLetters builds them; the comparison is exact and
    // case-sensitive, and the first matching row wins.
    for (const QString& row : matchings)
        if (RowValue(row) == value)
            return row.section(u'\t', 1, 1);
    return std::nullopt;
}

QStringList FileValues(const QStringList& matchings)
{
    // The file-value side of each row; empty rows keep their place.
    QStringList values;
    for (const QString& row : matchings)
        values << RowValue(row);
    return values;
}

// ---- converting and checking one cell of the file

struct TCellResult {
    QString Value;    // what goes into the register
    QString Problem;  // why the cell cannot be imported; empty when it can
    // Accepted, but nothing is written; for a book column the book's row is still made.
    bool Skip = false;
};
TCellResult Good(const QString& value) { return {value, QString(), false}; }
TCellResult Bad(const QString& problem) { return {QString(), problem, false}; }
TCellResult Skipped() { return {QString(), QString(), true}; }

// An amount as a spreadsheet writes it ("1,234", "-1234", "1234.56", the
// cents rounded to the dollar), no longer than an amount the preparer can type.
TCellResult AmountCell(const QString& text)
{
    // Commas go first and the text is then trimmed, so "1,234 " becomes "1234".
    QString plain = text;
    plain.remove(u',');
    plain = plain.trimmed();
    // A blank amount gives an empty value with no problem, so an empty text is written.
    if (plain.isEmpty())
        return {};
    static const QRegularExpression amount(u"^[-+]?([0-9]*)(\\.[0-9]*)?$"_s);
    const QRegularExpressionMatch match = amount.match(plain);
    // Refuses text without a digit: "-" and "." fail, while ".5" passes because its fraction part
    // has a digit.
    if (!match.hasMatch() || (match.capturedLength(1) == 0 && match.capturedLength(2) <= 1))
        return Bad(u"\"%1\" is not an amount"_s.arg(text));
    // Only the digits before the point count; the sign and the fraction do not.
    if (match.capturedLength(1) > kAmountDigits)
        return Bad(u"\"%1\" has more than %2 digits"_s.arg(text).arg(kAmountDigits));
    // A fraction is rounded with RoundIt; text without one is kept as written, sign included.
    if (match.capturedLength(2) > 0)
        return Good(QString::number(RoundIt(plain.toDouble())));
    return Good(plain);
}

// Blank text gives 0 and leaves ok as the caller set it.
int WholeOrZero(const QString& text, bool& ok)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    return t.toInt(&ok);
}

// A life in the file's format, as the whole years the register keeps: from
// one year (a life of none computes no depreciation) to kMaxLife.
TCellResult Life(const QString& text, const QString& format)
{
    // A blank life is skipped: the book row is made and the life left unwritten.
    if (text.isEmpty())
        return Skipped();
    const QString problem = format == u"M"_s    ? u"\"%1\" is not a recovery period in months"_s.arg(text)
                            : format == u"YMM"_s ? u"\"%1\" is not a recovery period in years and months (YMM)"_s.arg(text)
                                                 : u"\"%1\" is not a recovery period in years"_s.arg(text);
    const QString outOfRange = u"\"%1\" is not a recovery period from 1 to %2 years"_s.arg(text).arg(kMaxLife);
    qint64 years = 0;
    bool ok = true;
    if (format == u"Y"_s) {
        const double value = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return Bad(problem);
        if (value < 1 || value > kMaxLife)
            return Bad(outOfRange);
    } else if (format == u"M"_s) {
        const int months = text.trimmed().toInt(&ok);
        if (!ok)
            return Bad(problem);
        if (months < 1)
            return Bad(outOfRange);
        // 84 months gives 7 years; the max keeps a short period such as 3 months at 1 year.
        years = std::max<qint64>(1, RoundIt(months / 12.0));
    } else {
        // YMM format: the last two characters are months and the rest are years, so "1006" gives
        // 10 years and 6 months.
        years = WholeOrZero(text.left(text.size() - 2), ok);
        const int months = ok ? WholeOrZero(text.right(2), ok) : 0;
        if (!ok)
            return Bad(problem);
        // "000" has no period at all, and a negative part such as "-105" is refused as well.
        if (years < 0 || months < 0 || (years == 0 && months == 0))
            return Bad(outOfRange);
        // Six months or more add a year ("1006" becomes 11), except when the years are 27.
        if (months >= 6 && years != 27)
            ++years;
        years = std::max<qint64>(1, years);
    }
    if (years > kMaxLife)
        return Bad(outOfRange);
    // Only the years format writes the text itself; the others write the computed whole years.
    return Good(format == u"Y"_s ? text : QString::number(years));
}

TCellResult BusinessUse(const QString& text)
{
    // Blank use is written as given; any other text must be accepted by BusinessUseOf, whose
    // refusal message becomes the cell's problem.
    if (text.trimmed().isEmpty())
        return Good(text);
    try {
        BusinessUseOf(text);
    } catch (const EInvalidEntry& refused) {
        return Bad(refused.Message());
    }
    return Good(text);
}

TCellResult Date(const QString& text, int referenceYear)
{
    // GetDate returns empty for blank text, which then writes an empty value.
    const QString mdy = TFmDgDImport::GetDate(text);
    if (mdy.isEmpty())
        return {};
    // The register keeps two-digit years; a date whose four-digit year would
    // come back in another century is refused, not moved there.
    QString slashed = text.trimmed();
    slashed.replace(u'-', u'/');
    bool readOk = false;
    bool keptOk = false;
    const TZazDay read = DayOfText(slashed, referenceYear, &readOk);
    const TZazDay kept = DayOfText(mdy, referenceYear, &keptOk);
    if (!readOk || !keptOk)
        return Bad(u"\"%1\" is not a date"_s.arg(text));
    // The day read from the text as written and the day read from its two-digit form must agree;
    // any difference refuses the cell.
    if (read != kept)
        return Bad(u"the year of \"%1\" would be read as %2"_s.arg(text).arg(YearOf(kept)));
    return Good(mdy);
}

bool IsFloridaLine(const QString& value)
{
    // Each line is wrapped in '$' so that only whole entries match: "1" does not match inside
    // "10", and an empty value gives "$$", which never appears.
    return u"$10$11$12$13$14$15$16$16a$17$18$19$20$21$22$23$24$25$"_s.contains(u"$"_s + value + u"$"_s);
}

// One value for the register: a book's or the asset's own.
struct TCellWrite {
    QString Book;  // empty for the asset's own fields
    QString Column;
    QString Value;
    bool Set = true;  // false: the book's row is made, nothing is written
};

void AddLabelled(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control, int span = 1)
{
    // The caption goes in the given row and the control in the row below; the buddy lets the
    // caption's mnemonic focus the control.
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    grid->addWidget(label, row, column, 1, span);
    grid->addWidget(control, row + 1, column, 1, span);
}

QString ColumnMessages() { return u"PARVEN Asset fields/columns"_s; }

}  // namespace

// ---------------------------------------------------------------- matching lists

int SelectedRow(const QListWidget* list)
{
    // The row of the first selected item, or -1 when nothing is selected.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// The text before the first tab, or the whole text when there is no tab.
QString RowValue(const QString& row) { return row.section(u'\t', 0, 0); }

QString WithRowValue(const QString& row, const QString& value)
{
    const qsizetype tab = row.indexOf(u'\t');
    // Replaces only the first field: "\tDescription" with "Desc" gives "Desc\tDescription"; a row
    // without a tab gets value plus a tab.
    return value + (tab < 0 ? u"\t"_s : row.mid(tab));
}

// Needs a selection in both lists and an empty first field in the right row. On success the left
// item's text goes into that field and the item is deleted from the left list; otherwise a message
// is shown and false returned.
bool MoveLeftToRight(QListWidget* left, TRkTabbedListBox* right, const TMatchMessages& messages)
{
    const int from = SelectedRow(left);
    if (from < 0) {
        ShowInformation(messages.NoLeftItem);
        return false;
    }
    const int to = SelectedRow(right);
    if (to < 0) {
        ShowInformation(messages.NoRightRow);
        return false;
    }
    const QString defined = right->GetField(to, 0);
    if (!defined.isEmpty()) {
        ShowInformation(u"You must put the new column into an empty field.  The field on the right is already defined as "_s +
                        defined);
        return false;
    }
    right->item(to)->setText(WithRowValue(right->item(to)->text(), left->item(from)->text()));
    delete left->takeItem(from);
    return true;
}

bool MoveRightToLeft(QListWidget* left, TRkTabbedListBox* right)
{
    const int row = SelectedRow(right);
    if (row < 0) {
        ShowInformation(u"You must select an item in the list on the right in order to move it to the list on the left"_s);
        return false;
    }
    // The row's file column goes back to the end of the left list, and the row keeps only its
    // field name.
    left->addItem(right->GetField(row, 0));
    right->item(row)->setText(WithRowValue(right->item(row)->text(), QString()));
    return true;
}

// ---------------------------------------------------------------- TFormatManager

TFormatManager::TFormatManager(QComboBox* cmFormat, TRkTabbedListBox* matchList, QListWidget* importList)
    : lsRight(matchList), lsLeft(importList), cm(cmFormat),
      inifile(TaxApi ? TaxApi->GetPreparerIniFile() : QString())
{
    // With no TaxApi the ini path is empty and ReadFormats loads nothing.
    ReadFormats();
}

const QStringList& TFormatManager::AssetTypeLetters()
{
    // Position sets the row: row i of slAssetTypes holds the file value matched to letter i.
    static const QStringList letters = {u"P"_s, u"R"_s, u"A"_s, u"N"_s, u"T"_s, u"S"_s,
                                        u"E"_s, u"O"_s, u"L"_s, u"M"_s, u"C"_s};
    return letters;
}

const QStringList& TFormatManager::MethodLetters()
{
    // The engine's letters: 5 is 150 % declining balance, B 125 %.
    static const QStringList letters = {u"M"_s, u"2"_s, u"3"_s, u"A"_s, u"O"_s,
                                        u"D"_s, u"5"_s, u"B"_s, u"S"_s, u"N"_s};
    return letters;
}

void TFormatManager::ReadFormats()
{
    // slFormatNames and slFormats stay index-aligned: entry i of one belongs with entry i of the
    // other.
    slFormats.clear();
    slFormatNames.clear();
    if (inifile.isEmpty())
        return;
    QSettings ini(inifile, PlainIniFormat());
    ini.beginGroup(kDepreciation);
    for (const QString& key : ini.childKeys()) {
        // Only keys starting with "Format", in any case, are formats; other keys in the section
        // are ignored.
        if (!key.startsWith(u"Format"_s, Qt::CaseInsensitive))
            continue;
        slFormatNames << key;
        slFormats << IniText(ini, key);
    }
}

void TFormatManager::FillCombo()
{
    cm->clear();
    QStringList columns;
    // ProcessFileToImport refills the left list from the header just before this, so it holds
    // every column of the file.
    for (int i = 0; i < lsLeft->count(); ++i)
        columns << lsLeft->item(i)->text();
    for (qsizetype f = 0; f < slFormats.size(); ++f) {
        QStringList entries;
        BreakupFormat(slFormats.at(f), entries);
        // A format is offered only when every column it names is in the file; its empty entries
        // are rows it left unmatched.
        const bool fits = std::all_of(entries.cbegin(), entries.cend(), [&columns](const QString& entry) {
            return entry.isEmpty() || columns.contains(entry);
        });
        if (fits)
            cm->addItem(slFormatNames.at(f));
    }
    if (cm->count() > 0)
        cm->setCurrentIndex(0);
}

void TFormatManager::FillInSelection()
{
    const QString name = cm->currentText();
    const qsizetype f = slFormatNames.indexOf(name);
    if (f < 0)
        return;
    QStringList entries;
    BreakupFormat(slFormats.at(f), entries);
    // A format one entry shorter than the list gets an empty first entry, so each entry moves down
    // one row.
    if (entries.size() == lsRight->count() - 1)
        entries.prepend(QString());
    // Rows beyond the format's entries get an empty file column, which clears any earlier pairing.
    for (int row = 0; row < lsRight->count(); ++row)
        lsRight->item(row)->setText(WithRowValue(lsRight->item(row)->text(), entries.value(row)));

    QSettings ini(inifile, PlainIniFormat());
    ini.beginGroup(kZazFormat);
    QStringList types;
    QStringList methods;
    const QString typeText = IniText(ini, name + u"Type"_s);
    // Checked first because splitting an empty text gives one empty entry, not an empty list.
    if (!typeText.isEmpty())
        BreakupFormat(typeText, types);
    const QString methodText = IniText(ini, name + u"Meth"_s);
    if (!methodText.isEmpty())
        BreakupFormat(methodText, methods);
    // A format saved without a life format reads as years.
    const QString life = ini.contains(name + u"Life"_s) ? IniText(ini, name + u"Life"_s) : u"Y"_s;
    ChangeSetup(types, methods, IniText(ini, name + u"TangLoc"_s), life);
}

QString TFormatManager::MakeFormatString() const { return MakeIniStringEntry(lsRight->Lines()); }

QString TFormatManager::MakeIniStringEntry(const QStringList& fieldStrings)
{
    // One entry per row joined with '~', empty entries included, so that positions still line up
    // with rows when BreakupFormat splits the text again.
    return FileValues(fieldStrings).join(u'~');
}

void TFormatManager::SaveFormat()
{
    const QString mapping = MakeFormatString();
    QString name;
    TIniFile ini(inifile, u"The import formats file"_s);
    // A pairing already saved keeps its name: the combo's current text, or else the name stored
    // with that pairing.
    if (slFormats.contains(mapping)) {
        name = cm->currentText();
        if (name.isEmpty())
            name = slFormatNames.at(slFormats.indexOf(mapping));
    } else {
        // Otherwise the first unused "FormatN" from 1 is taken: with Format1 and Format3 saved,
        // the new one is Format2.
        for (int n = 1; name.isEmpty(); ++n)
            if (!slFormatNames.contains(u"Format%1"_s.arg(n), Qt::CaseInsensitive))
                name = u"Format%1"_s.arg(n);
        ini.setValue(kDepreciation + u"/"_s + name, mapping);
        // Known from now on, so a later save in the same showing makes a new format.
        slFormatNames << name;
        slFormats << mapping;
    }
    // The value matchings, life format and location choice are written under the name on every
    // save, new format or not.
    ini.beginGroup(kZazFormat);
    ini.setValue(name + u"Type"_s, MakeIniStringEntry(slAssetTypes));
    ini.setValue(name + u"Meth"_s, MakeIniStringEntry(slMethods));
    ini.setValue(name + u"Life"_s, LifeFormat);
    ini.setValue(name + u"TangLoc"_s, MatchTangLoc);
    ini.endGroup();
    // The preparer's choice stays on screen; what could not be kept is said.
    try {
        ini.Save();
    } catch (const Exception& e) {
        ShowError(e.Message());
    }
}

void TFormatManager::DeleteFormat(const QString& name)
{
    // Unknown names get a message and change nothing.
    const qsizetype f = slFormatNames.indexOf(name);
    if (f < 0) {
        ShowInformation(u"Format not found"_s);
        return;
    }
    slFormatNames.removeAt(f);
    slFormats.removeAt(f);
    TIniFile ini(inifile, u"The import formats file"_s);
    ini.remove(kDepreciation + u"/"_s + name);
    // Removes the pairing and all four of its set-up entries, so a later format with the same name
    // starts clean.
    for (const QString& suffix : {u"Type"_s, u"Meth"_s, u"Life"_s, u"TangLoc"_s})
        ini.remove(kZazFormat + u"/"_s + name + suffix);
    // The preparer's choice stays on screen; what could not be kept is said.
    try {
        ini.Save();
    } catch (const Exception& e) {
        ShowError(e.Message());
    }
}

void TFormatManager::BreakupFormat(const QString& text, QStringList& list) { list = text.split(u'~'); }

void TFormatManager::SetLetters(QStringList& rows, const QStringList& letters)
{
    // Pads with empty rows or cuts to one row per letter, then rewrites each row as "file
    // value\tletter", dropping whatever followed the first tab; 3 saved methods against 10 letters
    // get 7 empty rows.
    while (rows.size() < letters.size())
        rows << QString();
    rows = rows.mid(0, letters.size());
    for (qsizetype i = 0; i < letters.size(); ++i)
        rows[i] = RowValue(rows.at(i)) + u"\t"_s + letters.at(i);
}

void TFormatManager::ChangeSetup(const QStringList& types, const QStringList& methods, const QString& locationMatch,
                                 const QString& lifeFormat)
{
    slAssetTypes = types;
    SetLetters(slAssetTypes, AssetTypeLetters());
    slMethods = methods;
    SetLetters(slMethods, MethodLetters());
    // Any life format other than Y, YMM or M falls back to Y, so Life only ever sees these three.
    LifeFormat = lifeFormat == u"Y"_s || lifeFormat == u"YMM"_s || lifeFormat == u"M"_s ? lifeFormat : u"Y"_s;
    MatchTangLoc = locationMatch;
}

// ---------------------------------------------------------------- TFmDgDImport

static const TSkarboClass registration(u"TFmDgDImport", [](QWidget* owner) { return new TFmDgDImport(owner); });

TFmDgDImport::TFmDgDImport(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgDImport"_s);
    setWindowTitle(u"Import Data"_s);
    setSizeGripEnabled(false);

    auto named = [this](auto* control, const QString& name) {
        control->setObjectName(name);
        return control;
    };
    edSourceFile = named(new QLineEdit(this), u"edSourceFile"_s);
    sbSourceFile = named(new QToolButton(this), u"sbSourceFile"_s);
    sbSourceFile->setText(u"..."_s);
    cmFormat = named(new QComboBox(this), u"cmFormat"_s);
    cmFormat->setEditable(false);
    PopupMenu1 = new QMenu(this);
    QAction* mnDeleteFormat = PopupMenu1->addAction(u"Delete Format"_s);
    mnDeleteFormat->setObjectName(u"mnDeleteFormat"_s);
    cmFormat->setContextMenuPolicy(Qt::CustomContextMenu);
    bbSetup = named(new QPushButton(u"Setup"_s, this), u"bbSetup"_s);
    bbImport = named(new QPushButton(u"Import Assets"_s, this), u"bbImport"_s);
    lsImport = named(new QListWidget(this), u"lsImport"_s);
    lsMatch = named(new TRkTabbedListBox(this), u"lsMatch"_s);
    lsMatch->SetTabStops({0, 24});
    BtLeftToRight = named(new QPushButton(u">"_s, this), u"BtLeftToRight"_s);
    BtRightToLeft = named(new QPushButton(u"<"_s, this), u"BtRightToLeft"_s);

    auto* grid = new QGridLayout(this);
    AddLabelled(grid, 0, 0, u"File to Import"_s, edSourceFile, 2);
    grid->addWidget(sbSourceFile, 1, 2);
    AddLabelled(grid, 0, 3, u"Format"_s, cmFormat);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(BtLeftToRight);
    moves->addWidget(BtRightToLeft);
    moves->addStretch();
    AddLabelled(grid, 2, 0, u"Columns/Fields"_s, lsImport);
    grid->addLayout(moves, 3, 1, 1, 2);
    auto* headings = new QLabel(u"Import Column\tAsset Column"_s, this);
    grid->addWidget(headings, 2, 3);
    grid->addWidget(lsMatch, 3, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbSetup);
    buttons->addWidget(bbImport);
    grid->addLayout(buttons, 4, 0, 1, 4);

    connect(edSourceFile, &QLineEdit::editingFinished, this, [this] { edSourceFileExit(); });
    connect(sbSourceFile, &QToolButton::clicked, this, [this] { sbSourceFileClick(); });
    // activated fires only on the preparer's choice, not when FillCombo sets the index, so a
    // programmatic change does not reapply the format.
    connect(cmFormat, &QComboBox::activated, this, [this] { cmFormatClick(); });
    connect(cmFormat, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(cmFormat->mapToGlobal(at)); });
    connect(mnDeleteFormat, &QAction::triggered, this, [this] { mnDeleteFormatClick(); });
    connect(BtLeftToRight, &QPushButton::clicked, this, [this] { BtLeftToRightClick(); });
    connect(BtRightToLeft, &QPushButton::clicked, this, [this] { BtRightToLeftClick(); });
    connect(bbSetup, &QPushButton::clicked, this, [this] { bbSetupClick(); });
    connect(bbImport, &QPushButton::clicked, this, [this] { bbImportClick(); });
}

TFmDgDImport::~TFmDgDImport()
{
    // Cleared only if it still points at this dialog's manager.
    if (fmtMgr == FFormats.get())
        fmtMgr = nullptr;
}

const QStringList& TFmDgDImport::FieldNames()
{
    // The asset's 15 fields come first, then the 6 prefixes each with 7 suffixes: 57 names. This
    // order is the order of the right list's rows, which saved formats follow by position.
    static const QStringList names = [] {
        QStringList out;
        for (const auto& [name, column] : AssetFields())
            out << name;
        for (const QString& prefix : BookPrefixes())
            for (const auto& [suffix, column] : BookFields())
                out << prefix + suffix;
        return out;
    }();
    return names;
}

void TFmDgDImport::QoDialogCreate()
{
    TQoDialog::QoDialogCreate();
    // Each creation re-reads the saved formats through a new manager.
    FFormats = std::make_unique<TFormatManager>(cmFormat, lsMatch, lsImport);
    fmtMgr = FFormats.get();
    fsLocs.clear();
}

void TFmDgDImport::QoDialogShow()
{
    QStringList rows;
    for (const QString& name : FieldNames())
        rows << u"\t"_s + name;
    lsMatch->SetLines(rows);
    EnableImport();
}

void TFmDgDImport::edSourceFileExit()
{
    // An empty path is left without a message.
    if (QFileInfo::exists(edSourceFile->text()))
        ProcessFileToImport(edSourceFile->text());
    else if (!edSourceFile->text().isEmpty())
        ShowInformation(u"Could not find file"_s);
    EnableImport();
}

void TFmDgDImport::sbSourceFileClick()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), QFileInfo(edSourceFile->text()).absolutePath(),
        u"Comma delimited (*.csv);;Text files (*.txt);;All files (*)"_s);
    if (!path.isEmpty())
        ProcessFileToImport(path);
}

void TFmDgDImport::ProcessFileToImport(const QString& path)
{
    // The order matters: the header fills the left list, the combo is filtered against it, the
    // first format is applied, and then the left list keeps only unmatched columns.
    edSourceFile->setText(path);
    FillColumnList();
    FFormats->FillCombo();
    if (cmFormat->count() > 0) {
        FFormats->FillInSelection();
        AdjustImportList();
    }
    EnableImport();
}

void TFmDgDImport::cmFormatClick()
{
    // AdjustImportList rebuilds the left list from the header, so columns the old format used come
    // back.
    FFormats->FillInSelection();
    AdjustImportList();
}

void TFmDgDImport::mnDeleteFormatClick()
{
    FFormats->DeleteFormat(cmFormat->currentText());
    // Reprocessing the file refreshes the combo without the deleted format and rebuilds both
    // lists.
    ProcessFileToImport(edSourceFile->text());
}

QStringList TFmDgDImport::ReadHeader() const
{
    // The header is the file's first parsed line.
    TQoTextFile file(edSourceFile->text());
    QStringList header;
    ParseLine(file, header);
    return header;
}

void TFmDgDImport::FillColumnList()
{
    lsImport->clear();
    if (!QFileInfo::exists(edSourceFile->text())) {
        ShowInformation(u"File does not exist, check the spelling and try again"_s);
        return;
    }
    lsImport->addItems(ReadHeader());
}

void TFmDgDImport::AdjustImportList()
{
    QStringList matched;
    for (int row = 0; row < lsMatch->count(); ++row)
        matched << lsMatch->GetField(row, 0);
    // The left list becomes the header columns that no right row names.
    lsImport->clear();
    for (const QString& column : ReadHeader())
        if (!matched.contains(column))
            lsImport->addItem(column);
}

void TFmDgDImport::BtLeftToRightClick()
{
    const int at = SelectedRow(lsImport);
    const TMatchMessages messages{
        u"You must select an item in the Columns/Field list in order to match your import fields/columns to "_s +
            ColumnMessages(),
        u"You must select an item in the list on the right in order to match your import fields/columns on the left to "_s +
            ColumnMessages()};
    if (!MoveLeftToRight(lsImport, lsMatch, messages))
        return;
    // The next item, now at the same place or the last one, is selected so that repeated clicks
    // move consecutive columns.
    if (lsImport->count() > 0)
        lsImport->setCurrentRow(std::min(at, lsImport->count() - 1));
    // The right selection is cleared, so the next move needs a newly chosen field.
    lsMatch->clearSelection();
    lsMatch->setCurrentRow(-1);
    EnableImport();
}

void TFmDgDImport::BtRightToLeftClick()
{
    if (MoveRightToLeft(lsImport, lsMatch))
        EnableImport();
}

void TFmDgDImport::EnableImport()
{
    cmFormat->setEnabled(cmFormat->count() > 0);
    // Setup and Import need an existing file with Description matched to a column.
    const bool ready = QFileInfo::exists(edSourceFile->text()) && IsMapped(kDescription);
    bbSetup->setEnabled(ready);
    bbImport->setEnabled(ready);
}

bool TFmDgDImport::IsMapped(const QString& displayName) const { return GetIndexOf(1, displayName) >= 0; }

int TFmDgDImport::GetIndexOf(int field, const QString& displayName) const
{
    // The first row whose field number `field` equals the name; -1 when that row has no file
    // column.
    for (int row = 0; row < lsMatch->count(); ++row)
        if (lsMatch->GetField(row, field) == displayName)
            return lsMatch->GetField(row, 0).isEmpty() ? -1 : row;
    return -1;
}

QString TFmDgDImport::FirstMissingColumn(const QStringList& header, const QStringList& cells) const
{
    for (int row = 0; row < lsMatch->count(); ++row) {
        const QString column = lsMatch->GetField(row, 0);
        // A column missing from the header gives -1 and is never reported; with a 5-column header
        // and a 3-cell row, a matched column at index 4 is returned.
        if (!column.isEmpty() && header.indexOf(column) >= cells.size())
            return column;
    }
    return {};
}

void TFmDgDImport::GetFieldName(const QString& displayName, QString& book, QString& column)
{
    // An unknown name leaves both outputs empty.
    book.clear();
    column.clear();
    for (const auto& [name, own] : AssetFields())
        if (name == displayName) {
            column = own;
            return;
        }
    for (qsizetype b = 0; b < BookPrefixes().size(); ++b)
        for (const auto& [suffix, bookColumn] : BookFields())
            if (displayName == BookPrefixes().at(b) + suffix) {
                book = BookLetters().at(b);
                column = bookColumn;
                return;
            }
}

QString TFmDgDImport::GetDate(const QString& text)
{
    QString t = text;
    t.replace(u'-', u'/');
    // Text of only slashes or dashes gives an empty result.
    if (QString(t).remove(u'/').isEmpty())
        return {};
    const QString month = t.section(u'/', 0, 0);
    const QString day = t.section(u'/', 1, 1);
    const QString year = t.section(u'/', 2).right(2);
    auto two = [](const QString& part) { return QString(part).rightJustified(2, u'0').right(2); };
    // Each part is padded to two digits and only the year's last two are kept: "7-4-2024" gives
    // "07/04/24".
    return two(month) + u"/"_s + two(day) + u"/"_s + two(year);
}

void TFmDgDImport::bbSetupClick()
{
    if (!QFileInfo::exists(edSourceFile->text())) {
        ShowInformation(u"Import file does not exist, check the spelling and try again"_s);
        return;
    }
    const int ok = mbOK | mbCancel;
    // Each warning can be passed over with OK; Cancel stops before anything is saved.
    if (!IsMapped(u"Asset Type"_s) &&
        MessageDlg(u"You need to identify which column is the asset type column in order to match import values with PARVEN program values.  Continue?"_s,
                   TMsgDlgType::mtInformation, ok) != mrOk)
        return;
    QStringList methodColumns;
    for (const QString& prefix : BookPrefixes())
        if (const int row = GetIndexOf(1, prefix + u" Method"_s); row >= 0)
            methodColumns << lsMatch->GetField(row, 0);
    if (methodColumns.isEmpty() &&
        MessageDlg(u"You need to identify which column is the Depreciation Method column in order to match import values with PARVEN program values.  Continue?"_s,
                   TMsgDlgType::mtInformation, ok) != mrOk)
        return;
    // The pairing is saved before the set-up dialog opens.
    FFormats->SaveFormat();

    const QStringList header = ReadHeader();
    TFmDgDImport2 setup(this);
    setup.filename = edSourceFile->text();
    const int typeRow = GetIndexOf(1, u"Asset Type"_s);
    // -1 when no column is matched to Asset Type, or its column is not in the header.
    setup.AssetTypeIndex = typeRow < 0 ? -1 : int(header.indexOf(lsMatch->GetField(typeRow, 0)));
    for (const QString& column : methodColumns)
        if (const qsizetype at = header.indexOf(column); at >= 0 && at <= 255)
            setup.MethodIndexes.insert(int(at));
    setup.ShowModal();
    // The new matchings reach the ini file only at the next SaveFormat, such as the one after a
    // successful import.
    FFormats->ChangeSetup(setup.lsAssetTypeValue->Lines(), setup.lsMethodValue->Lines(),
                          setup.rbAddress->isChecked() ? u"Address"_s : u"Name"_s, setup.edLife->text());
}

void TFmDgDImport::PopulateTangibleLocations()
{
    fsLocs.clear();
    if (!DmDClc || !DmDClc->EngineLinked())
        return;
    TTangProgram& tang = DmDClc->Engine().Tang();
    if (!tang.HasProgram())
        return;
    tang.ReadTangibleLocations(nullptr);
    const TTangLoc& locs = tang.Loc();
    for (const QString& state : {u"FL"_s, u"GA"_s}) {
        // A state with exactly one location is matched by its state code; otherwise each location
        // is matched by its name in upper case.
        const bool single = locs.GetNumLocs(state) == 1;
        for (int i = 0; i < locs.Count(); ++i) {
            const QString id = locs.GetFileID(i);
            if (!id.startsWith(state))
                continue;
            // The host's location lists hold no address: a location is
            // matched by its name whichever way the format asks.
            const QString key = single ? state : locs.GetName(id).toUpper();
            // Each entry is "file id\tkey"; the import writes the id for a matching key.
            fsLocs << id + u"\t"_s + key;
        }
    }
}

void TFmDgDImport::bbImportClick()
{
    const QString path = edSourceFile->text();
    if (!QFileInfo::exists(path)) {
        ShowInformation(u"File does not exist, check the spelling and try again"_s);
        return;
    }
    // Locations are read only when a tangible column is matched.
    if (IsMapped(u"FL Tangible Line #"_s) || IsMapped(u"Tangible Location"_s))
        PopulateTangibleLocations();
    if (!DmDClc)
        throw Exception(u"No depreciation register is open"_s);
    // The engine's reference year when linked; otherwise the host's tax year.
    const int referenceYear = DmDClc->EngineLinked() ? DmDClc->Ctx().ProgDates->ReferenceYear()
                                                     : DmDClc->Host.Zaz.TaxYear;

    // Every row is converted and checked before the register is touched.
    TQoTextFile file(path);
    QStringList header;
    ParseLine(file, header);
    std::vector<std::vector<TCellWrite>> assets;
    QStringList problems;
    QStringList cells;
    // The header was parsed just above, so this loop reads data rows only.
    while (ParseLine(file, cells)) {
        for (QString& cell : cells)
            cell.replace(u'"', u'\'');
        // A row cut short (the file's last, written by a program that
        // stopped, or one an editor broke) would make an asset without the
        // values of its missing columns: without a cost, or none at all.
        // More cells than headings: a comma inside a value not in quotes
        // ("25,000", "Truck, blue") split it, and every value after it sits
        // under the wrong heading.
        if (cells.size() > header.size()) {
            // Empty cells alone past the headings are most often a comma at
            // the line's end, which no heading reads; a value split by an
            // unquoted comma can look the same, so both are named.
            const bool onlyEmptyPast = std::all_of(cells.begin() + header.size(), cells.end(),
                                                   [](const QString& cell) { return cell.trimmed().isEmpty(); });
            problems << (onlyEmptyPast
                             ? u"Line %1: the row has %2 cells, more than the file's %3 columns; it ends in a comma "
                               u"after its last value, which must be removed (and a value holding a comma must be "
                               u"in double quotes)"_s
                             : u"Line %1: the row has %2 cells, more than the file's %3 columns; a value holding a "
                               u"comma must be in double quotes"_s)
                            .arg(file.LineNo())
                            .arg(cells.size())
                            .arg(header.size());
            // A refused row adds no asset; checking goes on so that every problem is listed.
            continue;
        }
        // A short row is refused only when a matched column is missing; unmatched columns may be
        // missing.
        if (const QString missing = FirstMissingColumn(header, cells); !missing.isEmpty()) {
            problems << u"Line %1: the row ends after %2 of the file's %3 columns, before column \"%4\""_s
                            .arg(file.LineNo())
                            .arg(cells.size())
                            .arg(header.size())
                            .arg(missing);
            continue;
        }
        // The asset is added before its cells are checked; any problem stops the whole import, so
        // a partly filled asset is never written.
        std::vector<TCellWrite>& writes = assets.emplace_back();
        const auto problem = [&](const QString& column, const QString& text) {
            problems << u"Line %1, column \"%2\": %3"_s.arg(file.LineNo()).arg(column, text);
        };
        // What the row's values are checked against each other by: a book's
        // cost bounds its prior depreciation and Section 179, and a sale
        // comes after the purchase.
        struct TWithinCost {
            QString Book;
            QString Column;
            QString What;
            qint64 Amount;
        };
        // Keyed by book letter; the comparisons run after all cells are read, since the matched
        // rows need not come in any order.
        std::map<QString, qint64> costs;
        std::vector<TWithinCost> withinCost;
        TZazDay acquired = 0;
        struct {
            TZazDay Day = 0;
            QString Column;
            QString Text;
        } sold;
        for (int row = 0; row < lsMatch->count(); ++row) {
            const QString column = lsMatch->GetField(row, 0);
            if (column.isEmpty())
                continue;
            const qsizetype at = header.indexOf(column);
            // A matched column the header lacks is passed over.
            if (at < 0)
                continue;
            const QString value = cells.value(at);
            TCellWrite write;
            // The right list's second field names the register field; GetFieldName returns its
            // book letter (empty for the asset's own fields) and its column.
            GetFieldName(lsMatch->GetField(row, 1), write.Book, write.Column);
            TCellResult result = Good(value);
            if (write.Column == u"Method"_s || write.Column == u"AssetType"_s) {
                const bool method = write.Column == u"Method"_s;
                // The method list serves every book's Method column alike.
                const auto letter = MatchedLetter(method ? FFormats->slMethods : FFormats->slAssetTypes, value);
                // A value nobody matched would leave the asset without a type
                // or method, and so without depreciation.
                if (letter)
                    result = Good(*letter);
                else if (value.trimmed().isEmpty())
                    result = Skipped();
                else
                    result = Bad(u"\"%1\" is matched to no %2; match it in Setup"_s.arg(
                        value, method ? u"depreciation method"_s : u"asset type"_s));
            } else if (write.Column == u"Life"_s) {
                result = Life(value, FFormats->LifeFormat);
            } else if (write.Column == u"DateAcq"_s || write.Column == u"Sold"_s) {
                result = Date(value, referenceYear);
            } else if (write.Column == u"PercentBusOvr"_s) {
                result = BusinessUse(value);
            } else if (write.Column == u"TangLine"_s) {
                // A Florida line is written as given; any other value is skipped.
                result.Skip = !IsFloridaLine(value);
            } else if (write.Column == u"TangLoc"_s) {
                const QString key = value.toUpper();
                // Skipped unless a location's key matches; the last matching location wins, and an
                // empty value never matches.
                result.Skip = true;
                for (const QString& loc : fsLocs)
                    if (!key.isEmpty() && loc.section(u'\t', 1) == key)
                        result = Good(RowValue(loc));
            } else if (!write.Book.isEmpty() || write.Column == u"ITC"_s) {
                // The remaining book columns and ITC are amounts; other asset fields are written
                // as given.
                result = AmountCell(value);
                // A book's cost, Section 179 and prior depreciation are never
                // below zero on the asset screen; nor are they taken so here.
                static const std::map<QString, QString> notBelowZero = {
                    {u"Cost"_s, u"a cost of"_s}, {u"Sec179"_s, u"a Section 179 of"_s},
                    {u"Prior"_s, u"a prior depreciation of"_s}};
                const auto named = notBelowZero.find(write.Column);
                // Checked only for an amount that parsed: a cost of "-500" gives "a cost of -500
                // is below zero".
                if (named != notBelowZero.end() && result.Problem.isEmpty() && result.Value.toLongLong() < 0)
                    result = Bad(u"%1 %2 is below zero"_s.arg(named->second, value.trimmed()));
            }
            // A refused cell writes nothing and takes no part in the comparisons below.
            if (!result.Problem.isEmpty()) {
                problem(column, result.Problem);
                continue;
            }
            if (write.Column == u"Cost"_s)
                costs[write.Book] = result.Value.toLongLong();
            else if (write.Column == u"Prior"_s || write.Column == u"Sec179"_s)
                withinCost.push_back({write.Book, column, write.Column == u"Prior"_s ? u"prior depreciation"_s : u"Section 179"_s,
                                      result.Value.toLongLong()});
            else if (write.Column == u"DateAcq"_s)
                acquired = DayOfText(result.Value, referenceYear);
            else if (write.Column == u"Sold"_s)
                sold = {DayOfText(result.Value, referenceYear), column, value};
            write.Value = result.Value;
            write.Set = !result.Skip;
            // A skipped asset field is dropped; a skipped book cell is kept with Set false so that
            // the book's row is still made.
            if (write.Set || !write.Book.isEmpty())
                writes.push_back(write);
        }
        for (const TWithinCost& part : withinCost)
            if (const auto cost = costs.find(part.Book); cost != costs.end() && part.Amount > cost->second)
                problem(part.Column, u"%1 of %2 is more than the cost of %3"_s.arg(part.What)
                                         .arg(part.Amount)
                                         .arg(cost->second));
        // Both days must have been read; 0 means a date was absent or refused.
        if (acquired && sold.Day && sold.Day < acquired)
            problem(sold.Column, u"the sale on \"%1\" comes before the asset was acquired"_s.arg(sold.Text));
    }
    if (!problems.isEmpty()) {
        constexpr int shown = 15;
        // At most 15 problems are shown: 20 show 15 lines and "... and 5 more".
        QStringList lines = problems.mid(0, shown);
        if (problems.size() > shown)
            lines << u"... and %1 more"_s.arg(problems.size() - shown);
        ShowInformation(u"Nothing was imported. Correct these entries in the file and import again:\n"_s +
                        lines.join(u'\n'));
        return;
    }
    // No data row means a file that is empty or holds only its headings.
    if (assets.empty()) {
        ShowInformation(u"Nothing was imported: the file %1 %2."_s.arg(
            QDir::toNativeSeparators(path),
            header.isEmpty() ? u"is empty"_s : u"holds no asset, only the row of column headings"_s));
        return;
    }

    TCalcSchedule& groups = *DmDClc->soAssetGroups;
    int group = -1;
    // The first group whose description is "Imported Items" takes every asset; one is added when
    // none exists.
    for (int g = 0; g < groups.RowCount() && group < 0; ++g)
        if (groups.GetSchItem(g, kDescription)->Text() == kImportedItems)
            group = g;
    if (group < 0) {
        group = groups.AddRow();
        groups.GetSchItem(group, kDescription)->SetText(kImportedItems);
    }
    TCalcSchedule& register_ = *groups.Row(group)->Nested(0);
    for (const std::vector<TCellWrite>& writes : assets) {
        // Every imported row becomes a new asset; existing assets are never changed.
        const int asset = register_.AddRow();
        TCalcSchedule& books = *register_.Row(asset)->Nested(0);
        for (const TCellWrite& write : writes) {
            if (write.Book.isEmpty()) {
                register_.GetSchItem(asset, write.Column)->SetText(write.Value);
                continue;
            }
            // A book row is looked up by its book index and added with its letter the first time
            // that book appears.
            int book = FindBook(books, BookOfLetter(write.Book));
            if (book < 0) {
                book = books.AddRow();
                books.GetSchItem(book, u"Book"_s)->SetText(write.Book);
            }
            if (write.Set)
                books.GetSchItem(book, write.Column)->SetText(write.Value);
        }
    }
    // The pairing and its set-up are saved after the assets are written, and the dialog then
    // closes.
    FFormats->SaveFormat();
    OkClick();
}
