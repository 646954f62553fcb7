/*
 * Builds the Schedule H category choices from the module's categories and from the suffixes of
 * record IDs. Binds each page edit to a field of the record whose ID is the line's ID, with "-"
 * and the category appended for category lines, and releases those bindings again. Also maps a
 * category text to a row of so1118 and gives amount edits and marked column labels one width.
 * MarkColumnCell must run on the labels before LineUpColumns, which finds them by the property it
 * sets. BindRecords needs the records to exist already.
 */
#include "modules/foreign/f1118/U1118SchHCommon.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace SchH {

namespace {

// Property name that MarkColumnCell sets and LineUpColumns reads back, telling column cells apart
// from the page's other labels.
constexpr char kSchHColumnCell[] = "schHColumnCell";

}  // namespace

QStringList CategoryItems(const QStringList& moduleCategories, const QStringList& recordIds, const QString& chosen)
{
    // The leading empty item is the "no category" choice, which BindRecords answers by leaving the
    // category lines unbound.
    QStringList items{QString()};
    // Blanks and repeats are dropped, so the first appearance fixes the order: the module list
    // {GEN, PAS} with the ID "FrgnSrcTotal-GEN" gives {"", GEN, PAS}.
    const auto add = [&items](const QString& category) {
        if (!category.trimmed().isEmpty() && !items.contains(category))
            items << category;
    };
    for (const QString& category : moduleCategories)
        add(category);
    // Everything after the first dash is taken, so "FrgnSrcTpGross-901j - Cuba" yields "901j -
    // Cuba". IDs without a dash add nothing.
    for (const QString& id : recordIds)
        if (const qsizetype dash = id.indexOf(u'-'); dash >= 0)
            add(id.mid(dash + 1));
    // A category kept from an earlier choice stays visible in the box even
    // when no 1118 and no record names it any more.
    add(chosen);
    return items;
}

QStringList RecordIds(const TCalcSchedule* records)
{
    QStringList ids;
    if (!records)
        return ids;
    // RowCount and GetSchItem are called on the non-const table; the loop only reads.
    auto* table = const_cast<TCalcSchedule*>(records);
    for (int row = 0; row < table->RowCount(); ++row)
        ids << table->GetSchItem(row, u"ID")->Text();
    return ids;
}

void BindRecords(const QList<TRecordEdit>& edits, TCalcSchedule* records, const QString& category,
                 const std::function<int(const QString& id)>& find)
{
    // Edits bind in list order, so a throw part way through leaves the earlier edits bound and the
    // later ones untouched.
    for (const TRecordEdit& line : edits) {
        if (!line.Edit)
            continue;
        // With no category there is no record ID to form, so the edit is detached and blanked
        // instead of raising.
        if (line.CategoryLine && category.isEmpty()) {
            line.Edit->SetCalc(nullptr);
            F1118::ClearShown(line.Edit);
            continue;
        }
        // Id "FrgnSrcTpGross" with category "GEN" looks up "FrgnSrcTpGross-GEN".
        const QString id = line.CategoryLine ? line.Id + u"-"_s + category : line.Id;
        // A null table gives row -1, so the check below throws before records is used.
        const int row = records ? find(id) : -1;
        if (row < 0 || row >= records->RowCount())
            throw Exception(u"Invalid ID ("_s + id + u") in HookupEdits"_s);
        line.Edit->SetCalc(records->GetSchItem(row, line.Field));
    }
}

void UnbindRecords(const QList<TRecordEdit>& edits)
{
    for (const TRecordEdit& line : edits)
        if (line.Edit) {
            line.Edit->SetCalc(nullptr);
            F1118::ClearShown(line.Edit);
        }
}

int FormOfCategory(const QString& category)
{
    if (!Dm1118 || category.trimmed().isEmpty())
        return -1;
    // The list shows a category with its country; the code alone finds the
    // first 1118 of the category, which is another country's.
    for (int row = 0; row < Dm1118->so1118->RowCount(); ++row)
        if (Dm1118->GetCategoryAndCountry(row) == category)
            return row;
    return Dm1118->FindCategory(category);
}

QList<QWidget*> CategoryEdits(const QList<TRecordEdit>& edits)
{
    QList<QWidget*> controls;
    for (const TRecordEdit& line : edits)
        if (line.CategoryLine && line.Edit)
            controls << line.Edit;
    return controls;
}

void SetListHeading(QLabel* label, const TRkTabbedListBox* list, const QList<QStringList>& lines,
                    const QList<int>& rightJustified)
{
    if (!label || !list)
        return;
    QStringList texts;
    for (const QStringList& fields : lines) {
        QString text;
        for (int i = 0; i < fields.size(); ++i) {
            // The text so far is padded out to the stop before field i, and text already past the
            // stop is not cut. With stops {6, 36}, "SIC" is padded to 6 characters and then to 36.
            if (i > 0 && i - 1 < list->TabStops.size())
                text = text.leftJustified(list->TabStops.at(i - 1), u' ');
            const int width = i < rightJustified.size() ? rightJustified.at(i) : 0;
            text += width > 0 ? fields.at(i).rightJustified(width, u' ') : fields.at(i);
        }
        texts << text;
    }
    label->setFont(list->font());
    label->setTextFormat(Qt::PlainText);
    label->setIndent(list->frameWidth() + 2);
    label->setText(texts.join(u'\n'));
}

void MarkColumnCell(QWidget* label)
{
    if (label)
        label->setProperty(kSchHColumnCell, true);
}

void LineUpColumns(QWidget* page, int amountChars)
{
    // A throwaway integer edit of amountChars characters, in the page's font, gives the one width
    // that the matching edits and the marked cells are fixed to.
    TSEdit probe;
    probe.setFont(page->font());
    probe.SetFieldType(ftInteger);
    probe.SetDisplayWidth(amountChars);
    const int width = probe.sizeHint().width();
    for (TSEdit* edit : page->findChildren<TSEdit*>())
        if (edit->DisplayWidth() == amountChars)
            edit->setFixedWidth(width);
    for (QLabel* cell : page->findChildren<QLabel*>())
        if (cell->property(kSchHColumnCell).toBool()) {
            cell->setFixedWidth(width);
            cell->setWordWrap(true);
            cell->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        }
}

}  // namespace SchH
