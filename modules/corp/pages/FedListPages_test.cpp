// The list pages of the federal forms (a form per row, or a list under the
// form's lines) as the preparer meets them on the returns that show them:
// what is typed shows its figures at once, as Schedule D's page always did.
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/fedforms/pages/PageBed_fixture.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/FormTestKit_fixture.h"

#include <QAbstractButton>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// The page of a form its descriptor opens; none for another page.
const TFedFormPage* FedPageOf(TQoformInfo* descriptor)
{
    const QString name = descriptor->GetFormClass();
    for (const TFedFormPage& page : FedFormPages())
        if (name.compare(page.ClassName, Qt::CaseInsensitive) == 0 ||
            (!page.Alias.isEmpty() && name.compare(page.Alias, Qt::CaseInsensitive) == 0))
            return &page;
    return nullptr;
}

bool HasList(const TFedFormPage& page)
{
    for (const TFedSection& section : page.Sections)
        if (!section.Grids.empty())
            return true;
    return false;
}

// What the page shows that the return figured: the lines only shown, and
// the cells of the lists' figured columns.
std::map<QString, QString> ShownFigures(const QWidget* page)
{
    std::map<QString, QString> shown;
    for (const TSEdit* edit : page->findChildren<TSEdit*>())
        if (edit->isReadOnly())
            shown[edit->objectName()] = edit->text();
    for (const TQoGrid* grid : page->findChildren<TQoGrid*>())
        for (int column = 0; column < grid->columnCount(); ++column)
            if (grid->ColumnReadOnly(column))
                for (int row = 0; row < grid->rowCount(); ++row)
                    if (const QTableWidgetItem* cell = grid->item(row, column))
                        shown[u"%1 row %2 %3"_s.arg(grid->objectName()).arg(row + 1).arg(
                            grid->ColumnNames().value(column))] = cell->text();
    return shown;
}

std::string Differences(const std::map<QString, QString>& typed, const std::map<QString, QString>& turned)
{
    std::string out;
    for (const auto& [name, text] : turned) {
        const auto at = typed.find(name);
        const QString before = at == typed.end() ? u"(none)"_s : at->second;
        if (before != text)
            out += "  " + name.toStdString() + ": \"" + before.toStdString() + "\" as typed, \"" +
                   text.toStdString() + "\" after a page turn\n";
    }
    return out;
}

// What a column or line takes where an amount would tell the form nothing.
QString EntryFor(const QString& form, const QString& column)
{
    const struct {
        const char16_t* Form;
        const char16_t* Column;
        const char16_t* Text;
    } entries[] = {
        {u"3800Line", u"Line", u"1b"},
        {u"1116", u"Category", u"a"},
    };
    for (const auto& e : entries)
        if (form == QStringView(e.Form) && column == QStringView(e.Column))
            return QString::fromUtf16(e.Text);
    return {};
}

// A row added to each list of the page with its add button, each cell the
// preparer may type filled (a date where the column takes one, else an
// amount), then the lines of the row selected typed: amounts and dates.
void TypeIntoTheLists(TPageForm* page, const TFedFormPage& form)
{
    for (const TFedSection& section : form.Sections)
        for (const TFedGrid& list : section.Grids) {
            // Rows made on another page (the register's sales) are only shown here.
            if (!list.MadeIn.isEmpty())
                continue;
            const QString table = list.TablePath.section(u'.', -1);
            auto* grid = page->findChild<TQoGrid*>(u"gr"_s + table);
            auto* add = page->findChild<QAbstractButton*>(u"bbAdd"_s + table);
            ASSERT_TRUE(grid && add) << table.toStdString();
            if (!add->isVisibleTo(page))
                continue;
            add->click();
            if (!grid->Schedule() || grid->rowCount() == 0)
                continue;
            const int row = grid->currentRow() >= 0 ? grid->currentRow() : grid->rowCount() - 1;
            for (int column = 0; column < grid->columnCount(); ++column) {
                if (grid->ColumnReadOnly(column) || !grid->item(row, column))
                    continue;
                QString text = EntryFor(form.Form, grid->ColumnNames().value(column));
                if (text.isEmpty())
                    text = grid->Format(column).Type == ftDate ? u"01/15/2024"_s : u"1,000"_s;
                grid->item(row, column)->setText(text);
            }
        }
    for (const TFedSection& section : form.Sections)
        for (const TFedLine& line : section.Lines) {
            if (!line.Entered || line.YesNo || line.Box || line.IsText || line.IsDate || line.Explanation ||
                !line.Choices.empty() || line.CalcPath.count(u'.') != 2 || line.CalcPath.contains(u'#'))
                continue;
            auto* edit = page->findChild<TSEdit*>(TFmFedForm::ControlName(line));
            if (edit && edit->isVisibleTo(page) && dynamic_cast<TCalcColumn*>(edit->Calc()))
                TDemoPageBed::Type(edit, u"1,000"_s);
        }
}

// Every list page of the federal forms, on the demo returns that show them
// (the corporation's 1120, the trust's and the corporation's 990-T): a row
// typed into each list shows the figures it makes at once, the same the
// page shows after a turn to another page and back.
TEST(FedListPages, EveryListPagesFiguresFollowWhatIsTyped)
{
    const struct {
        const char16_t* Client;
        int Program;
        char16_t Letter;
    } clients[] = {
        {u"HARBORMA", prCorporation, u'C'},
        {u"MILLWORK", prExempt, u'N'},
        {u"BAYSIDEM", prExempt, u'N'},
    };
    QSet<QString> reached, figured;
    for (const auto& c : clients) {
        SCOPED_TRACE(QString::fromUtf16(c.Client).toStdString());
        TDemoDataClient demo(QString::fromUtf16(c.Client), c.Program, QChar(c.Letter));
        ASSERT_TRUE(demo.Open()) << demo.TakeMessages().toStdString();
        TReturn* ret = demo.Api().ActiveReturn();
        ASSERT_NE(ret, nullptr);
        ASSERT_FALSE(ret->InputForms().empty());
        TQoformInfo* elsewhere = ret->InputForms().front();
        TMessageCatcher refusals;
        for (TQoformInfo* descriptor : ret->PageDescriptors()) {
            const TFedFormPage* form = FedPageOf(descriptor);
            if (!form || !HasList(*form) || descriptor == elsewhere)
                continue;
            SCOPED_TRACE(form->Title.toStdString());
            reached.insert(form->Form);
            TPageForm* page = TurnToShownPage(demo.Api(), descriptor);
            ASSERT_NE(page, nullptr);
            const std::map<QString, QString> before = ShownFigures(page);
            TypeIntoTheLists(page, *form);
            const std::map<QString, QString> typed = ShownFigures(page);
            TurnToShownPage(demo.Api(), elsewhere);
            page = TurnToShownPage(demo.Api(), descriptor);
            ASSERT_NE(page, nullptr);
            const std::map<QString, QString> turned = ShownFigures(page);
            if (turned != before)
                figured.insert(form->Form);
            EXPECT_EQ(Differences(typed, turned), std::string()) << "figures that waited for a page turn";
        }
        EXPECT_TRUE(demo.Close());
    }
    for (const TFedFormPage& page : FedFormPages())
        if (HasList(page))
            EXPECT_TRUE(reached.contains(page.Form)) << page.Title.toStdString() << ": no demo return shows it";
    // What was typed made figures at least on the lists that give totals.
    for (const QString& form : {u"SchD1120"_s, u"6252"_s, u"8824"_s, u"4684"_s, u"3800Line"_s, u"1116"_s})
        EXPECT_TRUE(figured.contains(form)) << form.toStdString() << ": what was typed made no figure";
}

}  // namespace
