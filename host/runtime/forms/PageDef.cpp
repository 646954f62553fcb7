/*
 * Turns TPageDef data into live widgets. The PageDef functions build control, row, section and
 * page descriptions by value. TPageBuilder then walks them in order into a two-column QGridLayout
 * on the form: labels go in column 0 and controls in column 1, while wide rows span both columns.
 * Each section title is tagged with the grid row just past its last row, and ShowSection later
 * uses that tag to hide or show the rows the section spans. BuildPage drives the builder, checks
 * names for case-insensitive duplicates through it, and deletes what it made if any step throws.
 */
#include "host/runtime/forms/PageDef.h"

#include "host/runtime/util/Exceptions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>

using namespace Qt::StringLiterals;

// TControlDef::Cast calls this when the made widget fails the dynamic_cast to the member's class.
void RaiseWrongControlClass(const QString& name)
{
    throw Exception(u"The control %1 is not of the class its page expects"_s.arg(name));
}

namespace PageDef {

namespace {

// Every control of a page has a kind and a name; most have an element and a caption.
TControlDef Control(TControlKind kind, const QString& name, const QString& calcNm = {}, const QString& caption = {})
{
    TControlDef def;
    def.Kind = kind;
    def.Name = name;
    def.CalcNm = calcNm;
    def.Caption = caption;
    return def;
}

}  // namespace

TControlDef Edit(const QString& name, const QString& calcNm) { return Control(TControlKind::Edit, name, calcNm); }

// An Amount is an Edit with the ftInteger field type. EditWidth gives it 13 characters unless a
// width, mask or length is set.
TControlDef Amount(const QString& name, const QString& calcNm) { return Edit(name, calcNm).Type(ftInteger); }

TControlDef Date(const QString& name, const QString& calcNm)
{
    // The mask has eight characters, so EditWidth gives the date 9 character widths.
    return Edit(name, calcNm).Type(ftDate).Mask(u"99/99/99"_s);
}

TControlDef Check(const QString& name, const QString& calcNm, const QString& caption)
{
    return Control(TControlKind::CheckBox, name, calcNm, caption);
}

std::vector<TControlDef> YesNo(const QString& yesName, const QString& noName, const QString& calcNm)
{
    // Both boxes bind the same element and share a radio group named after that element's path.
    // Each box carries its own checked value.
    return {Check(yesName, calcNm, u"Yes"_s).Checked(u"Y"_s).Group(calcNm),
            Check(noName, calcNm, u"No"_s).Checked(u"N"_s).Group(calcNm)};
}

TControlDef Combo(const QString& name, const QString& calcNm, const QStringList& items)
{
    TControlDef def = Control(TControlKind::ComboBox, name, calcNm);
    def.Items = items;
    return def;
}

TControlDef StateCombo(const QString& name, const QString& calcNm)
{
    return Control(TControlKind::StateComboBox, name, calcNm);
}

TControlDef List(const QString& name, const QList<int>& tabStops)
{
    // The tab stops go to SetTabStops. Make marks a list as expanding, so it fills its cell.
    TControlDef def = Control(TControlKind::ListBox, name);
    def.TabStops = tabStops;
    return def;
}

TControlDef Grid(const QString& name, const QString& tablePath, const QStringList& columns, const QStringList& captions)
{
    // A grid keeps its table path in CalcNm, which is later passed to SetCalcNm.
    TControlDef def = Control(TControlKind::Grid, name, tablePath);
    def.Columns = columns;
    def.ColumnCaptions = captions;
    return def;
}

TControlDef Label(const QString& name, const QString& caption) { return Control(TControlKind::Label, name, {}, caption); }

TControlDef Speed(const QString& name, const QString& caption)
{
    return Control(TControlKind::SpeedButton, name, {}, caption);
}

TControlDef Button(const QString& name, const QString& caption)
{
    return Control(TControlKind::Button, name, {}, caption);
}

TRowDef Row(const QString& label, std::vector<TControlDef> controls)
{
    TRowDef row;
    row.Label = label;
    row.Controls = std::move(controls);
    return row;
}

// With an empty label, AddRow makes no label, so column 0 of that grid row stays empty.
TRowDef Row(std::vector<TControlDef> controls) { return Row(QString(), std::move(controls)); }

TRowDef Note(const QString& text, const QString& labelName)
{
    // A note is a wide row with no controls. AddRow makes it a caption of up to 110 characters per
    // line across both columns, showing "&&" as "&".
    TRowDef row = Row(text, {});
    row.LabelName = labelName;
    row.Wide = true;
    return row;
}

TSectionDef Section(const QString& title, std::vector<TRowDef> rows)
{
    TSectionDef section;
    section.Title = title;
    section.Rows = std::move(rows);
    return section;
}

TPageDef Page(const QString& title, std::vector<TSectionDef> sections)
{
    TPageDef page;
    page.Title = title;
    page.Sections = std::move(sections);
    return page;
}

TPageDef QuestionsAbove(TPageDef page)
{
    // Only rows with controls and a label over 60 characters are moved. For example, a
    // 75-character question becomes wide: AddRow puts its label across both columns and its
    // controls on the next grid row, starting at column 0.
    for (TSectionDef& section : page.Sections)
        for (TRowDef& row : section.Rows)
            if (row.Label.size() > 60 && !row.Controls.empty())
                row.Across();
    return page;
}

}  // namespace PageDef

namespace {

// The property of a section's title holding the grid row past its last row.
constexpr const char* kSectionEnd = "pageSectionEnd";

}  // namespace

namespace {

// Labels without a buddy show "&&" as it is written; the forms mean one "&".
QString PlainCaption(const QString& caption)
{
    QString text = caption;
    text.replace(u"&&"_s, u"&"_s);
    return text;
}

QString HintText(const QString& hint)
{
    QString text = hint;
    // Hints write their line breaks as "~", and each one becomes a newline in the tooltip.
    text.replace(u'~', u'\n');
    return text;
}

int EditWidth(const TControlDef& def, const QString& mask)
{
    // The width is in characters and the first rule that applies wins. An explicit Width comes
    // first. Next comes the mask's first ';' part plus one ("99-9999999" gives 11), then MaxLength
    // capped at 40 plus one (36 gives 37), then a default by field type.
    if (def.Width > 0)
        return def.Width;
    if (!mask.isEmpty())
        return int(mask.section(u';', 0, 0).size()) + 1;
    if (def.MaxLength > 0)
        return std::min(def.MaxLength, 40) + 1;
    switch (def.FieldType) {
    case ftInteger:
    case ftReal:
        return 13;
    case ftDate:
        return 11;
    default:
        return 0;  // as wide as the row lets it
    }
}

int ItemsWidth(const QStringList& items)
{
    // Only the display text before a tab counts, and the result never falls below 4 or rises above
    // 40. For example, "Texas\tTX" counts as 5 characters.
    qsizetype widest = 4;
    for (const QString& item : items)
        widest = std::max(widest, item.indexOf(u'\t') < 0 ? item.size() : item.indexOf(u'\t'));
    return int(std::min<qsizetype>(widest, 40));
}

// A caption that wraps. The grid sizes its row from the label's size hint,
// which Qt guesses for wrapped text at a width the label may not get: the
// last lines were cut off. The hint here is the width the label asks for (at
// most a line of the form) and the height its text takes at that width, and
// it follows the font, so a zoomed page wraps again. Beside a control the
// caption fills its cell (see AddRow): the grid reserves the row for the
// text at the cell's width.
class TWrappedCaption final : public QLabel {
public:
    TWrappedCaption(const QString& text, QWidget* parent, int maxChars) : QLabel(text, parent), FMaxChars(maxChars)
    {
        setWordWrap(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    QSize sizeHint() const override
    {
        // The width is the text on one line plus margins and 4 pixels, capped at FMaxChars average
        // characters. heightForWidth then gives the height the wrapped text needs at that width.
        const QFontMetrics metrics(font());
        const int width = std::min(metrics.horizontalAdvance(text()) + 2 * margin() + 4,
                                   metrics.averageCharWidth() * FMaxChars);
        return {width, heightForWidth(width)};
    }
    // Making the minimum equal to the hint stops the grid from squeezing the label below the
    // height its wrapped lines need.
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int FMaxChars;
};

class TPageBuilder {
public:
    explicit TPageBuilder(QWidget* form) : FForm(form), FGrid(new QGridLayout(form))
    {
        // Column 1, which holds the controls, takes all extra width; column 0 keeps the width of
        // its labels.
        FGrid->setColumnStretch(1, 1);
        FGrid->setVerticalSpacing(4);
    }

    void Build(const TPageDef& def)
    {
        if (!def.Title.isEmpty()) {
            // "&&" is turned into "&" and the text is HTML-escaped before it goes into the
            // rich-text markup, so a "<" or "&" in a title shows as written.
            auto* title = new QLabel(u"<big><b>%1</b></big>"_s.arg(PlainCaption(def.Title).toHtmlEscaped()), FForm);
            title->setObjectName(u"lbPageTitle"_s);
            FGrid->addWidget(title, FRow++, 0, 1, 2);
        }
        for (const TSectionDef& section : def.Sections) {
            QLabel* title = nullptr;
            if (!section.Title.isEmpty()) {
                title = new QLabel(u"<b>%1</b>"_s.arg(PlainCaption(section.Title).toHtmlEscaped()), FForm);
                // The title takes the section's Name; ShowSection looks the title up by that name.
                Claim(section.Name, title);
                // The first grid row gets no top gap, and each later section title gets 10 pixels
                // above it.
                title->setContentsMargins(0, FRow ? 10 : 0, 0, 2);
                FGrid->addWidget(title, FRow++, 0, 1, 2);
            }
            for (const TRowDef& row : section.Rows)
                AddRow(row);
            // ShowSection finds the section's rows by its title.
            if (title)
                title->setProperty(kSectionEnd, FRow);
        }
        // The rows keep to the top; the space below is the page's.
        FGrid->setRowStretch(FRow, 1);
    }

private:
    void Claim(const QString& name, QWidget* widget)
    {
        if (name.isEmpty())
            return;
        // Names are compared in lower case, so "QoName" and "qoname" clash, while the object name
        // keeps its written case. An empty name skips both the check and the object name.
        const QString key = name.toLower();
        if (FNames.contains(key))
            throw Exception(u"Two controls of the page are named %1"_s.arg(name));
        FNames.insert(key);
        widget->setObjectName(name);
    }

    void AddRow(const TRowDef& row)
    {
        QLabel* label = nullptr;
        if (!row.Label.isEmpty()) {
            // Labels over 60 characters and wide rows wrap: a wide row allows up to 110 characters
            // per line and other rows allow 60.
            if (row.Label.size() > 60 || row.Wide) {
                label = new TWrappedCaption(row.Label, FForm, row.Wide ? 110 : 60);
                if (row.Controls.empty())
                    label->setText(PlainCaption(row.Label));
            } else {
                label = new QLabel(row.Label, FForm);
            }
            Claim(row.LabelName, label);
        }
        std::vector<QWidget*> widgets;
        bool expanding = false;
        for (const TControlDef& def : row.Controls)
            Make(def, widgets, expanding);

        // The first focusable widget becomes the buddy, so the label's "&" shortcut moves focus
        // there. A label with no such partner shows "&&" as a plain "&".
        if (label) {
            for (QWidget* w : widgets)
                if (w->focusPolicy() != Qt::NoFocus) {
                    label->setBuddy(w);
                    break;
                }
            if (!label->buddy())
                label->setText(PlainCaption(row.Label));
        }

        const bool wide = row.Wide;
        if (label) {
            if (wide)
                FGrid->addWidget(label, FRow++, 0, 1, 2);
            else if (label->wordWrap())
                // The grid sets the row's height from the caption's height at
                // the column's width; a caption kept to its own narrower hint
                // wraps to more lines than that and loses the last.
                FGrid->addWidget(label, FRow, 0, Qt::AlignVCenter);
            else
                FGrid->addWidget(label, FRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        // A row with only a narrow label still uses up its grid row here. A wide label already
        // advanced FRow when it was placed.
        if (widgets.empty()) {
            if (label && !wide)
                ++FRow;
            return;
        }
        // A wide row's controls start in column 0 and span both columns, on the grid row after its
        // label. Other rows put their controls in column 1, beside the label.
        const int column = wide ? 0 : 1;
        const int span = wide ? 2 : 1;
        // A single expanding control (an edit with no width, a list or a grid) goes straight into
        // the grid cell so it fills the cell.
        if (widgets.size() == 1 && expanding) {
            FGrid->addWidget(widgets.front(), FRow++, column, 1, span);
            return;
        }
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        for (QWidget* w : widgets)
            line->addWidget(w);
        // A trailing stretch packs fixed-width controls to the left. When the row is expanding,
        // its controls share the whole width instead.
        if (!expanding)
            line->addStretch(1);
        FGrid->addLayout(line, FRow++, column, 1, span);
    }

    // Common runs after each control's own setup and applies the name, hint, focus, enabled and
    // visible settings, then calls Assign. Claim throws on a duplicate name before Assign is
    // reached.
    void Common(QWidget* w, const TControlDef& def)
    {
        Claim(def.Name, w);
        if (!def.Hint.isEmpty())
            w->setToolTip(HintText(def.Hint));
        // With TabStop off, a control can still take focus by mouse but is left out of the Tab
        // chain. Widgets that take no focus are left as they are.
        if (!def.TabStop && w->focusPolicy() != Qt::NoFocus)
            w->setFocusPolicy(Qt::ClickFocus);
        if (!def.Enabled)
            w->setEnabled(false);
        if (!def.Visible)
            w->setVisible(false);
        // Assign may throw through Cast when the member's class does not fit the widget. BuildPage
        // then removes the partly built page.
        if (def.Assign)
            def.Assign(w);
    }

    void Make(const TControlDef& def, std::vector<QWidget*>& widgets, bool& expanding)
    {
        switch (def.Kind) {
        case TControlKind::Edit: {
            auto* edit = new TSEdit(FForm);
            // Each setter is called only when the definition differs from the default, so TSEdit
            // otherwise keeps its own defaults.
            if (def.FieldType != ftGeneral)
                edit->SetFieldType(def.FieldType);
            if (!def.SpecialSet.isEmpty())
                edit->SetSpecialSet(def.SpecialSet);
            if (def.CharCase != ecNormal)
                edit->SetCharCase(def.CharCase);
            if (!def.EditMask.isEmpty())
                edit->SetEditMask(def.EditMask);
            if (def.MaxLength > 0)
                edit->SetMaxLength(def.MaxLength);
            edit->ZeroOnEmpty = def.ZeroOnEmpty;
            edit->Tag = def.Tag;
            // Result wins over ReadOnly: Display sets both flags, yet only SetResult is called.
            if (def.Result)
                edit->SetResult(true);
            else if (def.ReadOnly)
                edit->SetReadOnly(true);
            // When EditWidth gives 0, the edit has no fixed width and the row is marked expanding.
            const int width = EditWidth(def, def.EditMask);
            if (width > 0)
                edit->SetDisplayWidth(width);
            else
                expanding = true;
            if (!def.CalcNm.isEmpty())
                edit->SetCalcNm(def.CalcNm);
            edit->OnExit = def.OnExit;
            edit->OnEnterDetail = def.OnEnterDetail;
            edit->OnKeyDown = def.OnKeyDown;
            Common(edit, def);
            widgets.push_back(edit);
            // The detail button is claimed under its own name and follows the edit's visibility.
            // Common is never applied to it, so the definition's hint, tab-stop and enabled
            // settings don't reach it.
            if (!def.DetailName.isEmpty()) {
                auto* button = new TSpeedButton(FForm);
                if (!def.DetailCaption.isEmpty())
                    button->setText(def.DetailCaption);
                Claim(def.DetailName, button);
                edit->SetDetailButton(button);
                if (!def.Visible)
                    button->setVisible(false);
                widgets.push_back(button);
            }
            return;
        }
        case TControlKind::CheckBox: {
            auto* box = new TQoCheckBox(FForm);
            box->setText(def.Caption);
            box->CheckedValue = def.CheckedValue;
            box->RadioGroup = def.RadioGroup;
            box->AllowClear = def.AllowClear;
            if (def.ReadOnly)
                box->SetReadOnly(true);
            if (!def.CalcNm.isEmpty())
                box->SetCalcNm(def.CalcNm);
            box->OnClick = def.OnCheckClick;
            Common(box, def);
            widgets.push_back(box);
            return;
        }
        case TControlKind::ComboBox:
        case TControlKind::StateComboBox: {
            // A state combo gets no items and no computed width; only an explicit Width sizes it.
            TQoComboBox* combo = def.Kind == TControlKind::StateComboBox ? new TQoStateComboBox(FForm)
                                                                           : new TQoComboBox(FForm);
            if (def.Kind == TControlKind::ComboBox) {
                combo->MapList = def.MapList;
                combo->SetItems(def.Items);
                // A plain combo with no Width is sized to its widest item, between 4 and 40
                // characters as ItemsWidth gives.
                combo->SetDisplayWidth(def.Width > 0 ? def.Width : ItemsWidth(def.Items));
            } else if (def.Width > 0) {
                combo->SetDisplayWidth(def.Width);
            }
            combo->DropDownWidth = def.DropDownWidth;
            if (def.ReadOnly)
                combo->SetReadOnly(true);
            if (!def.CalcNm.isEmpty())
                combo->SetCalcNm(def.CalcNm);
            combo->OnChange = def.OnChange;
            combo->OnDropDown = def.OnDropDown;
            Common(combo, def);
            widgets.push_back(combo);
            return;
        }
        case TControlKind::ListBox: {
            auto* list = new TRkTabbedListBox(FForm);
            list->SetTabStops(def.TabStops);
            if (!def.Items.isEmpty())
                list->SetLines(def.Items);
            list->SetMultiSelect(def.MultiSelect);
            // The minimum height fits Lines text lines (6 when unset) plus 6 pixels. For example,
            // a 16-pixel line height and 6 lines give 102.
            list->setMinimumHeight(list->fontMetrics().height() * (def.Lines > 0 ? def.Lines : 6) + 6);
            list->OnClick = def.OnListClick;
            list->OnDblClick = def.OnListDblClick;
            Common(list, def);
            widgets.push_back(list);
            expanding = true;
            return;
        }
        case TControlKind::Grid: {
            auto* grid = new TQoGrid(FForm);
            // On a page Tab walks the page's fields; the arrows walk the cells.
            grid->setTabKeyNavigation(false);
            grid->SetColumns(def.Columns, def.ColumnCaptions);
            if (def.ReadOnly)
                grid->SetReadOnly(true);
            grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
            // The minimum height leaves room for Lines rows (6 when unset) plus one more, each a
            // line height plus 6, then adds 4. For example, 14-pixel lines give 20 × 7 + 4 = 144.
            grid->setMinimumHeight((grid->fontMetrics().height() + 6) * ((def.Lines > 0 ? def.Lines : 6) + 1) + 4);
            if (!def.CalcNm.isEmpty())
                grid->SetCalcNm(def.CalcNm);
            Common(grid, def);
            widgets.push_back(grid);
            expanding = true;
            return;
        }
        case TControlKind::Label: {
            auto* label = new TQoLabel(FForm);
            label->setText(PlainCaption(def.Caption));
            Common(label, def);
            widgets.push_back(label);
            return;
        }
        case TControlKind::SpeedButton: {
            auto* button = new TSpeedButton(FForm);
            if (!def.Caption.isEmpty())
                button->setText(def.Caption);
            button->Tag = def.Tag ? def.Tag : 99;
            // The handler receives the button itself. The button is also the connection's context,
            // so the connection ends when the button is deleted.
            if (def.OnButtonClick)
                QObject::connect(button, &QAbstractButton::clicked, button,
                                 [button, handler = def.OnButtonClick] { handler(button); });
            Common(button, def);
            widgets.push_back(button);
            return;
        }
        case TControlKind::Button: {
            auto* button = new QPushButton(def.Caption, FForm);
            // Enter walks the fields; it never presses a button by default.
            button->setAutoDefault(false);
            if (def.OnButtonClick)
                QObject::connect(button, &QAbstractButton::clicked, button,
                                 [button, handler = def.OnButtonClick] { handler(button); });
            Common(button, def);
            widgets.push_back(button);
            return;
        }
        }
    }

    QWidget* FForm;
    QGridLayout* FGrid;
    QSet<QString> FNames;
    int FRow = 0;
};

}  // namespace

// Finds the title label by object name, reads the grid row it sits on, then shows or hides every
// widget from that row up to the stored end row, going into nested row layouts. A form with no
// grid layout, or a label that isn't in that grid, leaves the page unchanged.
void ShowSection(QWidget* form, const QString& name, bool shown)
{
    auto* grid = form ? qobject_cast<QGridLayout*>(form->layout()) : nullptr;
    auto* title = FindControl<QLabel>(form, name);
    const int index = grid && title ? grid->indexOf(title) : -1;
    if (index < 0)
        return;
    int first = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &first, &column, &rows, &columns);
    // A named label with no stored end reads as 0, such as a row label set with Named, so the loop
    // touches no rows.
    const int end = title->property(kSectionEnd).toInt();
    // The lambda is held in a std::function so it can call itself for nested layouts.
    const std::function<void(QLayoutItem*)> show = [&](QLayoutItem* item) {
        if (!item)
            return;
        if (QWidget* widget = item->widget())
            widget->setVisible(shown);
        else if (QLayout* inner = item->layout())
            for (int n = 0; n < inner->count(); ++n)
                show(inner->itemAt(n));
    };
    // The loop walks every column of each row. A widget spanning two columns is met once per
    // column and is given the same visibility twice.
    for (int row = first; row < end; ++row)
        for (int c = 0; c < grid->columnCount(); ++c)
            show(grid->itemAtPosition(row, c));
}

void BuildPage(QWidget* form, const TPageDef& def)
{
    if (!form)
        return;
    // Refusing a form that already has a layout means the grid made here is the only layout
    // ShowSection reads.
    if (form->layout())
        throw Exception(u"The page %1 is laid out already"_s.arg(form->objectName()));
    // The direct children that existed before building are remembered, so a failure deletes only
    // the widgets made here.
    const QList<QWidget*> before = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    TPageBuilder builder(form);
    try {
        builder.Build(def);
    } catch (...) {
        // A page that could not be made whole is not left half made.
        delete form->layout();
        for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!before.contains(child))
                delete child;
        throw;
    }
}

// Each name gives exactly one entry, null where the page has no such control, so the list lines up
// with the names.
QList<QWidget*> FindControls(const QWidget* form, std::initializer_list<const char16_t*> names)
{
    QList<QWidget*> controls;
    for (const char16_t* name : names)
        controls << FindControl<QWidget>(form, QString::fromUtf16(name));
    return controls;
}
