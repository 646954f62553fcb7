/*
 * Builds and runs the K-2 categories page. It shows a list of the soK2Categories rows, each as the
 * category and its country joined by a tab, with New, Edit, Delete and Help buttons. Each turn to
 * the page refreshes the year and title, rebuilds the list from the table and selects a row
 * through F1118::SelectRow. New and Edit both go through EditRow, which shows the category dialog
 * and writes its choice into a new or existing row. Delete asks first, naming the category and,
 * for a category that takes one, its country.
 */
#include "modules/foreign/k2/UK2Categories.h"
#include "host/app/Help.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/k2/DgK2Category.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the page's class name with a factory that builds the page under a given parent.
const TOvarisClass RegisteredFmK2Categories(u"TFmK2Categories",
                                            [](QWidget* p) -> QWidget* { return new TFmK2Categories(p); });

}  // namespace

TFmK2Categories::TFmK2Categories(QWidget* parent) : TFmK2Page(parent, u"TFmK2Categories"_s, 21099)
{
    BuildPage(this, Page(u"Schedule K-2"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
        }),
        Section(u"Categories used"_s, {
            Note(u"Category &"_s, u"lbHeads"_s),
            Row({List(u"ls"_s, {30, 42}).Rows(9).To(&ls)}).Across(),
            Row({Button(u"bbEdit"_s, u"Edit"_s).Pressed([this](QAbstractButton*) { bbEditClick(); }),
                 Button(u"bbNew"_s, u"New"_s).Pressed([this](QAbstractButton*) { bbNewClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteClick(); }),
                 Button(u"bbHelp"_s, u"Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}),
        }),
    }));
    FindFrameLabels();
    // The heads stand over the list's columns: the list's own font and its
    // column start.
    if (auto* heads = findChild<QLabel*>(u"lbHeads"_s)) {
        // The list's first tab stop is used as a count of characters: "Category &" is padded to
        // that width and "Country" is indented by the same count on the second line, so both heads
        // start where the country column starts.
        const int country = ls->TabStops.value(0);
        heads->setFont(ls->font());
        // Plain text keeps the padding spaces and the newline exactly as built, instead of letting
        // the label treat the text as rich text.
        heads->setTextFormat(Qt::PlainText);
        heads->setText(u"Category &"_s.leftJustified(country) + u"Sanc/Treaty\n"_s + QString(country, u' ') +
                       u"Country"_s);
    }
}

TFmK2Categories::~TFmK2Categories() = default;

void TFmK2Categories::PageTurn(QObject* sender)
{
    ShowYearAndTitle();
    // The list is rebuilt from the table on every turn, and the selection is set only after the
    // entries are back in place.
    FillListBox();
    SelectListItem();
    TFmK2Page::PageTurn(sender);
}

QString TFmK2Categories::GetListEntry(int row) const
{
    TCalcSchedule* categories = DmSchK2->soK2Categories;
    // The tab puts the country under its head; a category with no country ends in a bare tab, e.g.
    // "PAS\t".
    return categories->GetSchItem(row, u"Category")->Text() + u"\t"_s +
           categories->GetSchItem(row, u"CategoryCountry")->Text();
}

void TFmK2Categories::FillListBox()
{
    F1118::FillList(ls, DmSchK2->soK2Categories, [this](int row) { return GetListEntry(row); });
}

void TFmK2Categories::SelectListItem() { F1118::SelectRow(ls, DmSchK2->soK2Categories); }

// recIndex tells the dialog which row it is editing (-1 for a new one). A row of -1 is added only
// after OK, so a cancelled dialog leaves the table as it was.
bool TFmK2Categories::EditRow(int recIndex, int row)
{
    TFmDgK2Category dialog(this);
    dialog.recIndex = recIndex;
    if (dialog.ShowModal() != mrOk)
        return false;
    TCalcSchedule* categories = DmSchK2->soK2Categories;
    if (row < 0) {
        row = categories->AddRow();
    }
    categories->GetSchItem(row, u"Category")->SetText(dialog.ThisCategory);
    // A country left from a category that took one does not stay with one that takes none.
    categories->GetSchItem(row, u"CategoryCountry")
        ->SetText(Dm1118->NeedsCatCountry(dialog.ThisCategory) ? dialog.ThisCountry : QString());
    // The written row becomes current, so SelectListItem lands on it after New.
    categories->SetCurrent(row);
    return true;
}

void TFmK2Categories::bbNewClick()
{
    // New passes -1 for both, so the dialog has no row of its own and no row exists until OK.
    if (!EditRow(-1, -1))
        return;
    FillListBox();
    SelectListItem();
}

void TFmK2Categories::bbEditClick()
{
    const int row = F1118::SelectedRow(ls);
    if (row < 0) {
        F1118::Inform(u"Please select an item in the list"_s);
        return;
    }
    const QString before = GetListEntry(row);
    // Only the edited entry is replaced, and only when its text changed; the other entries are
    // left alone.
    if (EditRow(row, row) && GetListEntry(row) != before)
        F1118::SetEntry(ls, row, GetListEntry(row));
}

void TFmK2Categories::bbDeleteClick()
{
    const int row = F1118::SelectedRow(ls);
    if (row < 0)
        return;
    TCalcSchedule* categories = DmSchK2->soK2Categories;
    const QString category = categories->GetSchItem(row, u"Category")->Text();
    // The question quotes the category's long name, and adds the country's name only when the
    // category takes a country, e.g. 901j with FR reads … associated with "France".
    QString description = u"\""_s + Dm1118->GetLongCategoryName(category) + u"\""_s;
    if (Dm1118->NeedsCatCountry(category))
        description += u" associated with \""_s +
                       CountryCodeToName(categories->GetSchItem(row, u"CategoryCountry")->Text()) + u"\""_s;
    if (!F1118::AskDelete(u"Delete "_s + description + u"\nAre you sure?"_s))
        return;
    // Rows after the deleted one shift down a place, so the list is rebuilt and the selection set
    // again.
    categories->DeleteRecord(row);
    FillListBox();
    SelectListItem();
}
