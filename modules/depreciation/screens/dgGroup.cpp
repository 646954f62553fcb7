/*
 * Edits the current row of the asset-groups schedule: the group name, asset type, a method and
 * life for each of six books, a 4562 activity schedule and entry, and the tangible line and
 * location. Most controls are bound to columns of that row through calc names. Focus-out of the
 * type, method and life boxes is caught in eventFilter, which writes derived defaults into the row
 * and then calls ForceUpdate. QoDialogCreate builds the drop-down lists and QoDialogShow sets the
 * enabled state of each book. Profiles are "~"-separated records under numbered ini keys, written
 * by Save Profile and applied from the profile dialog.
 */
#include "modules/depreciation/screens/dgGroup.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clDInputChecker.h"
#include "modules/depreciation/screens/ZazScreens.h"
#include "modules/depreciation/screens/dgGroupProfile.h"

#include "host/app/IniText.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Registers the dialog's constructor under its class name.
const TSkarboClass RegisteredFmDgGroup(u"TFmDgGroup", [](QWidget* p) { return new TFmDgGroup(p); });

// The object-name suffix for each book index 0 to 5. Index 0 gets none, giving cmMethod, and index
// 1 gives cmAMethod.
const char16_t* const BookNames[6] = {u"", u"A", u"C", u"B", u"S", u"O"};

// Keys are GroupName1, GroupName2 and so on.
QString ProfileKey(int n) { return u"GroupName"_s + QString::number(n); }

QSettings ProductSettings() { return QSettings(TaxApi->ProductIniFile(), PlainIniFormat()); }

// A host combo box as the method and life lists see it.
class TComboAdapter final : public IZazComboBox {
public:
    // The adapter does not own the box; it forwards to it.
    explicit TComboAdapter(TQoComboBox* box) : FBox(box) {}
    QString Text() const override { return FBox->currentText(); }
    void SetItems(const QStringList& lines) override { FBox->SetItems(lines); }
    // Matches text against the part of each item before the tab and selects the part after it. For
    // example, "P - Personal Property" selects value "P". An item without a tab is selected whole,
    // and no match changes nothing.
    void SelectText(const QString& text) override
    {
        for (const QString& line : FBox->Items())
            if (line.section(u'\t', 0, 0) == text) {
                FBox->SetValue(line.contains(u'\t') ? line.section(u'\t', 1) : line);
                return;
            }
    }

private:
    TQoComboBox* FBox;
};

// An exit handler's refusal shown as the host shows an entry's.
template <typename F>
void Guarded(F&& run)
{
    // Exceptions from an exit handler run inside eventFilter are shown here instead of leaving the
    // event handler.
    try {
        run();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

// A box with no bound element reads as empty.
QString ElementText(TQoComboBox* box) { return box->Calc() ? box->Calc()->Text().trimmed() : QString(); }

}  // namespace

// ---------------------------------------------------------------- profiles

QStringList ReadGroupProfiles()
{
    // Reading stops at the first empty or missing key, so a gap ends the list. For example, with
    // keys 1, 2 and 4, only 1 and 2 are read.
    const QSettings ini = ProductSettings();
    QStringList records;
    for (int n = 1;; ++n) {
        const QString record = IniText(ini, ProfileKey(n));
        if (record.isEmpty())
            break;
        records << record;
    }
    return records;
}

// Records are written to keys 1 to n, then any following keys that still exist are removed.
// Without that, a shorter list would leave old records behind for ReadGroupProfiles to pick up;
// for example, writing 2 records over 3 removes GroupName3.
void WriteGroupProfiles(const QStringList& records)
{
    TIniFile ini(TaxApi->ProductIniFile(), u"The program's settings file"_s);
    int n = 1;
    for (const QString& record : records)
        ini.setValue(ProfileKey(n++), record);
    while (ini.contains(ProfileKey(n)))
        ini.remove(ProfileKey(n++));
    // The preparer's choice stays on screen; what could not be kept is said.
    try {
        ini.Save();
    } catch (const Exception& e) {
        ShowError(e.Message());
    }
}

// ---------------------------------------------------------------- filling a new group's books

bool TGroupDefaults::FillInDefaults()
{
    // Returns false and fills nothing while the regular book's life is empty. Otherwise, each
    // other book takes DefaultBookEntry's method and life only where its box is enabled, bound and
    // still empty, and the value is not empty, so nothing typed is ever overwritten.
    const QString life = ElementText(lstLife[biReg]);
    if (life.isEmpty())
        return false;
    const QString method = ElementText(lstMethod[biReg]);
    const QString type = ElementText(cmAssetType);
    const auto fill = [](TQoComboBox* box, const QString& value) {
        if (box->isEnabled() && box->Calc() && box->Calc()->Text().trimmed().isEmpty() && !value.isEmpty())
            box->Calc()->SetText(value);
    };
    // The regular book is not filled, since its type, method and life are the inputs.
    for (TBookIndex book : {biAMT, biACE, biInt, biState, biOther}) {
        const TBookEntry entry = DefaultBookEntry(book, type, method, life);
        fill(lstMethod[size_t(book)], entry.Method);
        fill(lstLife[size_t(book)], entry.Life);
    }
    return true;
}

// ---------------------------------------------------------------- the dialog

TFmDgGroup::TFmDgGroup(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgGroup"_s);
    setWindowTitle(u"Group Defaults"_s);
    HelpContext = 33;
    // Each control's calc name is this prefix plus a column, which binds it to that column of the
    // group schedule.
    const QString group = u"DmDClc.soAssetGroups."_s;
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    cmGroupName = new TSEdit(this);
    cmGroupName->setObjectName(u"cmGroupName"_s);
    cmGroupName->SetMaxLength(33);
    cmGroupName->SetCalcNm(group + u"Description"_s);
    cmGroupName->OnExit = [this](TSEdit*) { cmGroupNameExit(); };
    btGroupName = new QToolButton(this);
    btGroupName->setObjectName(u"btGroupName"_s);
    btGroupName->setText(u"..."_s);
    btGroupName->setToolTip(u"Group Profiles"_s);
    connect(btGroupName, &QToolButton::clicked, this, [this] { cmGroupNameCustomDlg(); });
    auto* nameLabel = new QLabel(u"Group Name:"_s, this);
    nameLabel->setBuddy(cmGroupName);
    grid->addWidget(nameLabel, 0, 0);
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(cmGroupName, 1);
    nameLine->addWidget(btGroupName);
    grid->addLayout(nameLine, 0, 1, 1, 6);

    cmKind = new TQoComboBox(this);
    cmKind->setObjectName(u"cmKind"_s);
    // Items are "caption\tcode" pairs, and the key filter's eleven letters are the eleven codes.
    cmKind->MapList = true;
    cmKind->SetItems({u"P - Personal Property\tP"_s, u"R - Real Property\tR"_s, u"A - Automobile (Luxury)\tA"_s,
                      u"N - Automobile (Non-Luxury)\tN"_s, u"T - Truck or Van\tT"_s, u"S - SUV (Heavy)\tS"_s,
                      u"E - Electric Vehicles\tE"_s, u"O - Other Listed Property\tO"_s,
                      u"L - Low Income Housing\tL"_s, u"M - Amortizable Property\tM"_s,
                      u"C - Computer Software\tC"_s});
    cmKind->SetCalcNm(group + u"DefaultAssetType"_s);
    cmKind->SetKeyFilter(u"PRANETSOLMC"_s, true);
    // The filter routes this box's focus-out to eventFilter and cmKindExit.
    cmKind->installEventFilter(this);
    auto* kindLabel = new QLabel(u"Asset Type:"_s, this);
    kindLabel->setBuddy(cmKind);
    grid->addWidget(kindLabel, 1, 0);
    grid->addWidget(cmKind, 1, 1, 1, 6);

    grid->addWidget(new QLabel(u"Method:"_s, this), 3, 0);
    grid->addWidget(new QLabel(u"Life:"_s, this), 4, 0);
    // Book b occupies grid column b + 1, with its caption in row 2, method in row 3 and life in
    // row 4.
    for (int b = 0; b < 6; ++b) {
        const QString suffix = QString::fromUtf16(BookNames[b]);
        lbBooks[size_t(b)] = new QLabel(QString::fromUtf16(GroupBookCaptions[b]), this);
        lbBooks[size_t(b)]->setObjectName(QString::fromUtf16(GroupBookLabels[b]));
        auto* method = new TQoComboBox(this);
        method->setObjectName(u"cm"_s + suffix + u"Method"_s);
        method->SetStyle(csDropDown);
        method->MapList = true;
        method->SetCalcNm(group + GetDefaultField(TBookIndex(b), u"Method"_s));
        // The lambda captures b, so opening a list fills it for that book only.
        method->OnDropDown = [this, b](TQoComboBox*) { cmMethodDropDown(b); };
        method->SetKeyFilter(u"M23AOD5BSN"_s, true);
        AddZazMethodPopup(method);
        method->installEventFilter(this);
        auto* life = new TQoComboBox(this);
        life->setObjectName(u"cm"_s + suffix + u"Life"_s);
        life->SetStyle(csDropDown);
        life->SetCalcNm(group + GetDefaultField(TBookIndex(b), u"Life"_s));
        life->OnDropDown = [this, b](TQoComboBox*) { cmLifeDropDown(b); };
        life->SetKeyFilter(u"0123456789"_s, false);
        life->installEventFilter(this);
        cmMethods[size_t(b)] = method;
        cmLifes[size_t(b)] = life;
        grid->addWidget(lbBooks[size_t(b)], 2, b + 1);
        grid->addWidget(method, 3, b + 1);
        grid->addWidget(life, 4, b + 1);
    }

    // The visible schedule box and the entry-name box are filled in QoDialogShow. The entry index
    // is stored by the hidden cmIndex4562, which is bound to DefaultIndex4562; the name box is
    // unbound and is written through cmIndex4562NameClick.
    cmSch4562 = new TQoComboBox(this);
    // These lists clear with Backspace; typed keys reach only their numbered lines.
    cmSch4562->BackspaceSelectsEmpty = true;
    cmSch4562->SetKeyFilter(u"0123456789"_s, false);
    cmSch4562->setObjectName(u"cmSch4562"_s);
    cmSch4562->SetCalcNm(group + u"DefaultSch4562"_s);
    cmSch4562->OnChange = [this](TQoComboBox*) { cmSch4562Click(); };
    cmIndex4562 = new TQoComboBox(this);
    cmIndex4562->setObjectName(u"cmIndex4562"_s);
    cmIndex4562->MapList = true;
    cmIndex4562->SetCalcNm(group + u"DefaultIndex4562"_s);
    cmIndex4562->setVisible(false);
    cmIndex4562Name = new TQoComboBox(this);
    cmIndex4562Name->BackspaceSelectsEmpty = true;
    cmIndex4562Name->SetKeyFilter(u"0123456789"_s, false);
    cmIndex4562Name->setObjectName(u"cmIndex4562Name"_s);
    cmIndex4562Name->OnChange = [this](TQoComboBox*) { cmIndex4562NameClick(); };
    auto* activity = new QLabel(u"Activity:"_s, this);
    activity->setBuddy(cmSch4562);
    grid->addWidget(activity, 5, 0);
    grid->addWidget(cmSch4562, 5, 1, 1, 2);
    grid->addWidget(cmIndex4562Name, 5, 3, 1, 4);

    // cmTangLoc is unbound; the location it shows is written to the row only in QoDialogClose.
    cmTangLine = new TQoComboBox(this);
    cmTangLine->BackspaceSelectsEmpty = true;
    cmTangLine->SetKeyFilter(u"0123456789"_s, false);
    cmTangLine->setObjectName(u"cmTangLine"_s);
    cmTangLine->MapList = true;
    cmTangLine->SetCalcNm(group + u"DefaultTangLine"_s);
    cmTangLoc = new TQoComboBox(this);
    cmTangLoc->BackspaceSelectsEmpty = true;
    cmTangLoc->SetKeyFilter(u"0123456789"_s, false);
    cmTangLoc->setObjectName(u"cmTangLoc"_s);
    auto* line = new QLabel(u"Tangible Line #:"_s, this);
    line->setBuddy(cmTangLine);
    auto* loc = new QLabel(u"Location:"_s, this);
    loc->setBuddy(cmTangLoc);
    grid->addWidget(line, 6, 0);
    grid->addWidget(cmTangLine, 6, 1, 1, 2);
    grid->addWidget(loc, 6, 3);
    grid->addWidget(cmTangLoc, 6, 4, 1, 3);

    bbOK = ZazDialogButton(this, u"bbOK"_s, u"&OK"_s);
    bbCancel = ZazDialogButton(this, u"bbCancel"_s, u"&Cancel"_s);
    bbSave = ZazDialogButton(this, u"bbSave"_s, u"&Save Profile"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbSave);
    buttons->addStretch(1);
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    layout->addLayout(buttons);
    connect(bbOK, &QPushButton::clicked, this, [this] { bbOKClick(); });
    // Cancel goes through CancelClick, not bbCancelClick.
    connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(bbSave, &QPushButton::clicked, this, [this] { bbSaveClick(); });
}

TFmDgGroup::~TFmDgGroup() = default;

// Every read and write of the dialog targets the schedule's current row.
int TFmDgGroup::GroupRow() const { return DmDClc->soAssetGroups->Current(); }

QString TFmDgGroup::GroupValue(const QString& column) const
{
    return DmDClc->soAssetGroups->GetSchItem(GroupRow(), column)->Text();
}

void TFmDgGroup::SetGroupValue(const QString& column, const QString& value)
{
    DmDClc->soAssetGroups->GetSchItem(GroupRow(), column)->SetText(value);
}

void TFmDgGroup::QoDialogCreate()
{
    // NewGroup changes only when the parameter is a TZazDialogParam.
    if (auto* param = dynamic_cast<TZazDialogParam*>(Parameter()))
        NewGroup = param->NewGroup;
    TQoDialog::QoDialogCreate();
    // FAdapters owns the adapters, and DropDownLists receives raw pointers to them, so they must
    // stay alive as long as the lists do. Method and life adapters are added in book order 0 to 5.
    FAdapters.push_back(std::make_unique<TComboAdapter>(cmKind));
    DropDownLists = std::make_unique<TDropDownLists>(DmDClc->Ctx(), nullptr, FAdapters.back().get());
    std::vector<IZazComboBox*> methods, lives;
    for (int b = 0; b < 6; ++b) {
        FAdapters.push_back(std::make_unique<TComboAdapter>(cmMethods[size_t(b)]));
        methods.push_back(FAdapters.back().get());
        FAdapters.push_back(std::make_unique<TComboAdapter>(cmLifes[size_t(b)]));
        lives.push_back(FAdapters.back().get());
    }
    DropDownLists->SetupMethodCombos(methods);
    DropDownLists->SetupLifeCombos(lives);
}

namespace {

// A disabled box is also given the button background so it looks greyed; enabling it clears the
// sheet.
void PaintEnabled(QWidget* box, bool enabled)
{
    box->setEnabled(enabled);
    box->setStyleSheet(enabled ? QString() : u"background-color: palette(button)"_s);
}

}  // namespace

void TFmDgGroup::QoDialogShow()
{
    // A new group gets a pending TGroupDefaults over the same boxes, which fills the other books
    // once the regular life is entered.
    if (NewGroup) {
        FGroupDefaults = std::make_unique<TGroupDefaults>();
        FGroupDefaults->cmAssetType = cmKind;
        FGroupDefaults->lstMethod.assign(cmMethods.begin(), cmMethods.end());
        FGroupDefaults->lstLife.assign(cmLifes.begin(), cmLifes.end());
    }
    const TBookIndexSet kept = DmDClc->Ctx().CalcOps.BooksToKeep;
    // The loop starts at 1, so the regular book's label and boxes are never disabled here.
    for (int b = 1; b < 6; ++b) {
        const bool on = kept.Contains(TBookIndex(b));
        lbBooks[size_t(b)]->setEnabled(on);
        PaintEnabled(cmMethods[size_t(b)], on);
        PaintEnabled(cmLifes[size_t(b)], on);
    }

    TTangProgram& tang = DmDClc->Engine().Tang();
    const TComboFill lines = tang.SetupLineComboBox();
    cmTangLine->SetItems(lines.Items);
    PaintEnabled(cmTangLine, lines.Enabled);
    const TComboFill locs = tang.Loc().SetupComboBox(false);
    cmTangLoc->SetItems(locs.Items);
    PaintEnabled(cmTangLoc, locs.Enabled);
    // The row stores the location key, but the box shows its name. An empty or unknown location
    // gives findText -1, leaving no selection.
    const QString loc = GroupValue(u"DefaultTangLoc"_s);
    const QString locName = loc.isEmpty() ? QString() : tang.Loc().GetName(loc);
    cmTangLoc->setCurrentIndex(cmTangLoc->findText(locName));

    TZazBridgeAccess& access = *DmDClc->cs4562Zaz;
    cmIndex4562Name->SetItems({});
    const TZazComboItems schedules = access.SetupComboBox();
    cmSch4562->SetItems(schedules.Items);
    PaintEnabled(cmSch4562, schedules.Enabled);
    // A new group starts with the default activity's schedule, written into the row before the box
    // reads it.
    if (NewGroup)
        SetGroupValue(u"DefaultSch4562"_s, access.GetScheduleName(access.GetDefaultActivity()));
    cmSch4562->UpdateFromElement();
    // The schedule box has no focus here, so cmSch4562Click fills the entry lists without
    // resetting the entry.
    cmSch4562Click();
    // A new group takes entry 0 and writes it. An existing group uses its stored index as the row
    // to show, and an index outside the list leaves no selection.
    const int entry = NewGroup ? 0 : GroupValue(u"DefaultIndex4562"_s).trimmed().toInt();
    if (entry >= 0 && entry < cmIndex4562Name->count()) {
        cmIndex4562Name->setCurrentIndex(entry);
        if (NewGroup)
            cmIndex4562NameClick();
    }
    // The name box follows the enabled state that cmSch4562Click gave the hidden index box.
    PaintEnabled(cmIndex4562Name, cmIndex4562->isEnabled());
}

void TFmDgGroup::cmSch4562Click()
{
    const TZazComboItems entries = DmDClc->cs4562Zaz->SetupIndexComboBox(GroupValue(u"DefaultSch4562"_s));
    cmIndex4562->SetItems(entries.Items);
    cmIndex4562->setEnabled(entries.Enabled);
    QStringList names;
    for (const QString& item : entries.Items)
        names << item.section(u'\t', 0, 0);
    cmIndex4562Name->SetItems(names);
    // Only a schedule changed by the preparer (the box has focus) selects and writes the first
    // entry. During QoDialogShow the stored entry is kept.
    if (cmSch4562->hasFocus() && !names.isEmpty()) {
        cmIndex4562Name->setCurrentIndex(0);
        cmIndex4562NameClick();
    }
}

void TFmDgGroup::cmIndex4562NameClick()
{
    // The stored index is looked up from the schedule and the entry name, not taken from the row
    // in the list.
    const int index =
        DmDClc->cs4562Zaz->GetActIndex(GroupValue(u"DefaultSch4562"_s), cmIndex4562Name->currentText());
    SetGroupValue(u"DefaultIndex4562"_s, QString::number(index));
    cmIndex4562->UpdateFromElement();
}

void TFmDgGroup::cmMethodDropDown(int book)
{
    DropDownLists->SetDropDownList(ddfMethod, TBookIndex(book));
}

void TFmDgGroup::cmLifeDropDown(int book) { DropDownLists->SetDropDownList(ddfLife, TBookIndex(book)); }

void TFmDgGroup::cmKindExit()
{
    // Types A, E, N, S and T give book methods M, 2, 2, S, 2, S and life 5. C gives all S with
    // life 3, M gives all S and leaves lives alone, and any other type changes nothing. The size
    // check matters because contains() is true for an empty code.
    const QString code = GroupValue(u"DefaultAssetType"_s).trimmed();
    QStringList methods;
    QString life;
    if (code.size() == 1 && u"AENST"_s.contains(code)) {
        methods = {u"M"_s, u"2"_s, u"2"_s, u"S"_s, u"2"_s, u"S"_s};
        life = u"5"_s;
    } else if (code == u"C") {
        methods = QStringList(6, u"S"_s);
        life = u"3"_s;
    } else if (code == u"M") {
        methods = QStringList(6, u"S"_s);
    } else {
        return;
    }
    // Only the regular book and kept books are written. For example, type T with one other kept
    // book at index 1 gives the regular book M and 5, and book 1 gets 2 and 5.
    const TBookIndexSet kept = DmDClc->Ctx().CalcOps.BooksToKeep;
    for (int b = 0; b < 6; ++b) {
        if (b != biReg && !kept.Contains(TBookIndex(b)))
            continue;
        SetGroupValue(GetDefaultField(TBookIndex(b), u"Method"_s), methods[b]);
        if (!life.isEmpty())
            SetGroupValue(GetDefaultField(TBookIndex(b), u"Life"_s), life);
    }
    ForceUpdate();
}

void TFmDgGroup::cmFillInDefaultsExit()
{
    // The fill runs only while a new group's defaults are pending and the regular life is set.
    // Resetting FGroupDefaults afterwards makes it run once.
    if (!FGroupDefaults || ElementText(cmLifes[biReg]).isEmpty())
        return;
    FGroupDefaults->FillInDefaults();
    FGroupDefaults.reset();
    ForceUpdate();
}

bool TFmDgGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == cmKind)
            Guarded([this] { cmKindExit(); });
        else if (std::find(cmMethods.begin(), cmMethods.end(), watched) != cmMethods.end() ||
                 std::find(cmLifes.begin(), cmLifes.end(), watched) != cmLifes.end())
            Guarded([this, watched] {
                // The box stores what it shows only in its own focus-out,
                // after this one: the books are filled from what it shows,
                // and the refresh that follows must not take back what was
                // typed.
                static_cast<TQoComboBox*>(watched)->MakeExit();
                cmFillInDefaultsExit();
            });
    }
    return TQoDialog::eventFilter(watched, event);
}

void TFmDgGroup::cmGroupNameExit()
{
    // Leaving the name for Cancel skips validation, so an empty or duplicate name does not block
    // cancelling.
    if (QApplication::focusWidget() == bbCancel)
        return;
    const QString name = cmGroupName->text().trimmed();
    if (name.isEmpty()) {
        // Focus is restored before throwing, so the refused name stays in the edit. Other rows are
        // compared without regard to case, and the group's own row is skipped.
        cmGroupName->ResumeFocus();
        throw EInvalidEntry(u"Group Name cannot be empty"_s);
    }
    TCalcSchedule& groups = *DmDClc->soAssetGroups;
    for (int g = 0; g < groups.RowCount(); ++g) {
        if (g == GroupRow())
            continue;
        if (groups.GetSchItem(g, u"Description")->Text().trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            cmGroupName->ResumeFocus();
            throw EInvalidEntry(u"You already have a group with this name. Try again."_s);
        }
    }
}

void TFmDgGroup::bbSaveClick()
{
    const QString name = cmGroupName->text().trimmed();
    if (name.isEmpty()) {
        ShowInformation(u"You must enter a group name in order for this profile to be saved"_s);
        return;
    }
    // Profiles are matched on their first field without regard to case. A match is replaced;
    // otherwise the record is appended.
    QStringList records = ReadGroupProfiles();
    int at = 0;
    while (at < records.size() && records[at].section(u'~', 0, 0).toUpper() != name.toUpper())
        ++at;
    // Every record has 14 fields: the name, the type, six methods (fields 2 to 7) and six lives (8
    // to 13). resize pads a missing or short record with empty fields, so a disabled book keeps
    // the value it had, or an empty one.
    QStringList old = at < records.size() ? records[at].split(u'~') : QStringList();
    old.resize(14);
    QStringList fields{name, ElementText(cmKind)};
    for (int b = 0; b < 6; ++b)
        fields << (lbBooks[size_t(b)]->isEnabled() ? ElementText(cmMethods[size_t(b)]) : old[2 + b]);
    for (int b = 0; b < 6; ++b)
        fields << (lbBooks[size_t(b)]->isEnabled() ? ElementText(cmLifes[size_t(b)]) : old[8 + b]);
    const QString record = fields.join(u'~');
    if (at < records.size())
        records[at] = record;
    else
        records << record;
    WriteGroupProfiles(records);
}

void TFmDgGroup::cmGroupNameCustomDlg()
{
    TFmDgGroupProfile profiles(this);
    // The regular book is always enabled; only books 1 to 5 pass on the dialog's own state.
    for (int b = 1; b < 6; ++b)
        profiles.SetBookEnabled(b, lbBooks[size_t(b)]->isEnabled());
    // A profile is applied only after OK with a row selected. The pending new-group fill is
    // dropped, so it cannot overwrite the profile's values.
    if (profiles.ShowModal() == mrOk && profiles.ls->count() > 0 && profiles.ls->currentRow() >= 0 &&
        profiles.ls->currentItem()->isSelected()) {
        FGroupDefaults.reset();
        SetGroupValue(u"Description"_s, profiles.ls->GetField(profiles.ls->currentRow(), 0));
        SetGroupValue(u"DefaultAssetType"_s, profiles.lbKind->text());
        for (int b = 0; b < 6; ++b) {
            // Books disabled in the profile dialog keep their current values in the row.
            if (b != biReg && !profiles.lbBooks[size_t(b)]->isEnabled())
                continue;
            SetGroupValue(GetDefaultField(TBookIndex(b), u"Method"_s), profiles.lbMeth[size_t(b)]->text());
            SetGroupValue(GetDefaultField(TBookIndex(b), u"Life"_s), profiles.lbLife[size_t(b)]->text());
        }
        ForceUpdate();
    }
    QCoreApplication::processEvents();
}

void TFmDgGroup::bbOKClick()
{
    // Result byte 1 marks a new group closed without a name, and 2 marks any other OK.
    SetResultByte(NewGroup && GroupValue(u"Description"_s).trimmed().isEmpty() ? 1 : 2);
    Close();
}

void TFmDgGroup::QoDialogCloseQuery(bool& canClose)
{
    canClose = QueryUserToSave(false);
    // An OK with an empty name resets the byte to 0 and is refused with an error.
    if (ResultByte() == 2 && cmGroupName->text().trimmed().isEmpty()) {
        SetResultByte(0);
        throw EInvalidEntry(u"Group Name cannot be empty"_s);
    }
}

void TFmDgGroup::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    // Byte 1 ends the dialog as cancelled without storing the location. Any other byte closes with
    // mrOk.
    if (ResultByte() == 1) {
        SetModalResult(mrCancel);
        return;
    }
    SetModalResult(mrOk);
    const TTangLoc& locs = DmDClc->Engine().Tang().Loc();
    // The location is stored as its index only when more than one location exists; otherwise it is
    // left empty.
    SetGroupValue(u"DefaultTangLoc"_s, locs.Count() > 1 ? locs.GetLocIndex(cmTangLoc->currentText()) : QString());
}
