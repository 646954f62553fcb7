#pragma once
// Pages declared as data. A page unit lists its controls (name, kind, calc
// path, caption, entry rules, handlers) in sections and rows, and BuildPage
// makes them and lays them out: a title, sections with their titles, one row
// per line of the form with its label in the first column and its controls
// beside it (a Yes/No pair, an amount with its detail button), a table or a
// list across the page. The reading order of the data is the tab order.
//
//   BuildPage(this, Page(u"General Information"_s, {
//       Section(u"Organization"_s, {
//           Row(u"Name:"_s, {Edit(u"QoCorpName"_s, u"DmNClc.ceGenName"_s).Length(36)}),
//           Row(u"FEIN:"_s, {Edit(u"QoFEIN"_s, u"DmNClc.ceGenEIN"_s).Mask(u"99-9999999"_s)
//                                .Exit([this](TSEdit* e) { QoFEINExit(e); })}),
//           Row(u"Is this a group return?"_s, YesNo(u"cbGroupY"_s, u"cbGroupN"_s, u"DmNClc.ceGenGroupRet"_s)),
//       }),
//   }));
//
// Control names become object names: e-file errors and other pages find the
// controls by them, so two controls of a page never share a name.

#include "host/runtime/forms/BoundControls.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractButton;
class QLabel;

enum class TControlKind { Edit, CheckBox, ComboBox, StateComboBox, ListBox, Grid, Label, SpeedButton, Button };

struct TControlDef {
    TControlKind Kind = TControlKind::Edit;
    QString Name;
    QString CalcNm;   // an element's path; a grid's table path
    QString Caption;  // check box, label and button text
    TFieldType FieldType = ftGeneral;
    QString EditMask;
    QString SpecialSet;
    int MaxLength = 0;
    int Width = 0;  // in characters; 0: from the entry rules
    TEditCharCase CharCase = ecNormal;
    bool ZeroOnEmpty = false;
    QString CheckedValue;
    QString RadioGroup;
    bool AllowClear = true;
    QStringList Items;  // combo: "text" or "text" + tab + "code"; list: lines
    bool MapList = false;
    int DropDownWidth = 0;
    QStringList Columns;  // grid: table columns shown, with their captions
    QStringList ColumnCaptions;
    QList<int> TabStops;  // list
    bool MultiSelect = false;
    int Lines = 0;  // list and grid: the rows the control asks room for
    bool ReadOnly = false;
    bool Result = false;  // an edit: a figure the program works out (TSEdit::SetResult)
    bool TabStop = true;
    bool Visible = true;
    bool Enabled = true;
    QString Hint;
    int Tag = 0;
    // An edit's detail button, made beside it: a click does what F11 does.
    QString DetailName;
    QString DetailCaption;

    std::function<void(TSEdit*)> OnExit;
    std::function<void(TSEdit*)> OnEnterDetail;
    std::function<bool(TSEdit*, QKeyEvent*)> OnKeyDown;
    std::function<void(TQoCheckBox*)> OnCheckClick;
    std::function<void(TQoComboBox*)> OnChange;
    std::function<void(TQoComboBox*)> OnDropDown;
    std::function<void(QAbstractButton*)> OnButtonClick;
    std::function<void(TRkTabbedListBox*)> OnListClick;
    std::function<void(TRkTabbedListBox*)> OnListDblClick;
    // Hands the made control to the page's member.
    std::function<void(QWidget*)> Assign;

    TControlDef& Calc(const QString& path) { CalcNm = path; return *this; }
    TControlDef& Type(TFieldType type) { FieldType = type; return *this; }
    TControlDef& Mask(const QString& mask) { EditMask = mask; return *this; }
    TControlDef& Special(const QString& characters) { FieldType = ftSpecial; SpecialSet = characters; return *this; }
    TControlDef& Length(int length) { MaxLength = length; return *this; }
    TControlDef& Chars(int width) { Width = width; return *this; }
    TControlDef& Upper() { CharCase = ecUpperCase; return *this; }
    TControlDef& Lower() { CharCase = ecLowerCase; return *this; }
    TControlDef& ZeroIfEmpty() { ZeroOnEmpty = true; return *this; }
    TControlDef& Checked(const QString& value) { CheckedValue = value; return *this; }
    TControlDef& Group(const QString& group) { RadioGroup = group; return *this; }
    TControlDef& NoClear() { AllowClear = false; return *this; }
    TControlDef& Mapped() { MapList = true; return *this; }
    TControlDef& DropWidth(int pixels) { DropDownWidth = pixels; return *this; }
    TControlDef& Stops(const QList<int>& stops) { TabStops = stops; return *this; }
    TControlDef& Multi() { MultiSelect = true; return *this; }
    TControlDef& Rows(int lines) { Lines = lines; return *this; }
    // Shown, never typed: an edit shows a result; any other control is
    // read-only and out of the tab order.
    TControlDef& Display() { ReadOnly = true; Result = true; TabStop = false; return *this; }
    TControlDef& Read() { ReadOnly = true; return *this; }
    TControlDef& NoTab() { TabStop = false; return *this; }
    TControlDef& Hidden() { Visible = false; return *this; }
    TControlDef& Disabled() { Enabled = false; return *this; }
    TControlDef& WithHint(const QString& hint) { Hint = hint; return *this; }
    TControlDef& WithTag(int tag) { Tag = tag; return *this; }
    TControlDef& Detail(const QString& buttonName, const QString& caption = {})
    {
        DetailName = buttonName;
        DetailCaption = caption;
        return *this;
    }
    TControlDef& Exit(std::function<void(TSEdit*)> handler) { OnExit = std::move(handler); return *this; }
    TControlDef& EnterDetail(std::function<void(TSEdit*)> handler) { OnEnterDetail = std::move(handler); return *this; }
    TControlDef& KeyDown(std::function<bool(TSEdit*, QKeyEvent*)> handler) { OnKeyDown = std::move(handler); return *this; }
    TControlDef& Click(std::function<void(TQoCheckBox*)> handler) { OnCheckClick = std::move(handler); return *this; }
    TControlDef& Change(std::function<void(TQoComboBox*)> handler) { OnChange = std::move(handler); return *this; }
    TControlDef& DropDown(std::function<void(TQoComboBox*)> handler) { OnDropDown = std::move(handler); return *this; }
    TControlDef& Pressed(std::function<void(QAbstractButton*)> handler) { OnButtonClick = std::move(handler); return *this; }
    TControlDef& Select(std::function<void(TRkTabbedListBox*)> handler) { OnListClick = std::move(handler); return *this; }
    TControlDef& DblClick(std::function<void(TRkTabbedListBox*)> handler) { OnListDblClick = std::move(handler); return *this; }
    // The made control goes into the page's member (its class must fit the kind).
    template <class T>
    TControlDef& To(T** member)
    {
        Assign = [member, name = Name](QWidget* made) { *member = Cast<T>(made, name); };
        return *this;
    }

    template <class T>
    static T* Cast(QWidget* made, const QString& name);
};

// One line of the page: its label (none: the controls stand under the
// others) and its controls side by side. A wide row gives its controls the
// whole width (a table, a list, a note).
struct TRowDef {
    QString Label;
    QString LabelName;  // the label's object name, for pages that enable or hide it
    std::vector<TControlDef> Controls;
    bool Wide = false;
    TRowDef& Named(const QString& labelName) { LabelName = labelName; return *this; }
    TRowDef& Across() { Wide = true; return *this; }
};

struct TSectionDef {
    QString Title;
    QString Name;  // the title label's object name
    std::vector<TRowDef> Rows;
    TSectionDef& Named(const QString& name) { Name = name; return *this; }
};

struct TPageDef {
    QString Title;
    std::vector<TSectionDef> Sections;
};

namespace PageDef {

TControlDef Edit(const QString& name, const QString& calcNm = {});
// A whole-dollar amount, right-aligned.
TControlDef Amount(const QString& name, const QString& calcNm = {});
// A date "99/99/99", as the pages keep them.
TControlDef Date(const QString& name, const QString& calcNm = {});
TControlDef Check(const QString& name, const QString& calcNm, const QString& caption);
// The two boxes of a Yes/No question on one element ("Y", "N", one group).
std::vector<TControlDef> YesNo(const QString& yesName, const QString& noName, const QString& calcNm);
TControlDef Combo(const QString& name, const QString& calcNm, const QStringList& items);
TControlDef StateCombo(const QString& name, const QString& calcNm);
TControlDef List(const QString& name, const QList<int>& tabStops = {});
TControlDef Grid(const QString& name, const QString& tablePath, const QStringList& columns,
                 const QStringList& captions = {});
TControlDef Label(const QString& name, const QString& caption = {});
TControlDef Speed(const QString& name, const QString& caption = {});
TControlDef Button(const QString& name, const QString& caption);

TRowDef Row(const QString& label, std::vector<TControlDef> controls);
TRowDef Row(std::vector<TControlDef> controls);
// A line of text across the page.
TRowDef Note(const QString& text, const QString& labelName = {});
TSectionDef Section(const QString& title, std::vector<TRowDef> rows);
TPageDef Page(const QString& title, std::vector<TSectionDef> sections);
// The page with every question too long for the label column set across the
// page, its answers under it, so it reads whole on one line of the page.
TPageDef QuestionsAbove(TPageDef page);

}  // namespace PageDef

// Makes the page's controls inside form and lays them out. A name given to
// two controls (without regard to case), or a form that already has a
// layout, raises Exception naming it.
void BuildPage(QWidget* form, const TPageDef& def);
// Shows or hides a section BuildPage made, its title and every row under
// it, found by the section's name (TSectionDef::Named); nothing for a name
// the page has no titled section of.
void ShowSection(QWidget* form, const QString& name, bool shown);

// A control of a page by its exact name; none when there is none of that class.
template <class T>
T* FindControl(const QWidget* form, const QString& name)
{
    return form ? form->findChild<T*>(name) : nullptr;
}

// Controls of a page by their exact names, in the order named; none in the
// place of a name the page does not have.
QList<QWidget*> FindControls(const QWidget* form, std::initializer_list<const char16_t*> names);

// ---- template members

void RaiseWrongControlClass(const QString& name);

template <class T>
T* TControlDef::Cast(QWidget* made, const QString& name)
{
    auto* typed = dynamic_cast<T*>(made);
    if (!typed)
        RaiseWrongControlClass(name);
    return typed;
}
