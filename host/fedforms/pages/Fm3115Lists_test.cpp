// The pages of the client's Forms 3115 and 970, made by the class names the
// returns' descriptors give them: a form added on the page is a line of the
// client's list, typed into where the page shows it, deleted only when the
// preparer says so, and saved with the client's lists.
#include "host/fedforms/pages/Fm3115Lists.h"

#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QTableWidgetItem>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class FormListPages : public ::testing::Test {
protected:
    FormListPages()
    {
        // The application comes first, since the pages are widgets. Then come the federal forms
        // the pages bind to, and then the pages' classes, so FindClass can make them.
        TestApplication();
        CreateFederalForms();
        RegisterFedFormPages();
    }
    ~FormListPages() override
    {
        // The page is destroyed first, while the forms and class registrations it was made with
        // still exist; the rest is undone in reverse order.
        Page.reset();
        UnRegisterFedFormPages();
        FreeFederalForms();
    }

    // The page of a class name, turned to as the host turns it.
    TFmFedFormList* Open(const QString& className)
    {
        // Gives the factory registered under the name. An empty one fails the test and yields
        // null, so callers assert on Open's result.
        const TClassFactory make = FindClass(className);
        EXPECT_TRUE(make) << className.toStdString();
        if (!make)
            return nullptr;
        // dynamic_cast yields null for a registered class that is not a TFmFedFormList, and the
        // next check reports it.
        Page.reset(dynamic_cast<TFmFedFormList*>(make(nullptr)));
        EXPECT_NE(Page, nullptr) << className.toStdString();
        if (!Page)
            return nullptr;
        // Grid() is null until PageCreate has built the page; binding and the page turn come
        // before it is shown.
        Page->PageCreate();
        Page->SetupCalcLayer();
        Page->PageTurn(Page.get());
        ShowActive(Page.get());
        return Page.get();
    }
    void Click(const QString& button)
    {
        // Buttons are found by object name. processEvents lets work posted by the click finish
        // before the test looks at the list.
        auto* b = Page->findChild<QAbstractButton*>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        b->click();
        QApplication::processEvents();
    }
    // Typed into a cell of the grid, as the grid's editor commits it.
    void TypeCell(int row, int column, const QString& text)
    {
        // Setting the text commits it: QTableWidget reports an item change, as it does after the
        // editor closes.
        QTableWidgetItem* item = Page->Grid()->item(row, column);
        ASSERT_NE(item, nullptr);
        item->setText(text);
    }

    // Owns the page that is open; Open replaces it and the destructor releases it.
    std::unique_ptr<TFmFedFormList> Page;
};

TEST_F(FormListPages, AFormAddedOnThePageIsALineOfTheClientsList)
{
    // Each case holds a page class, the TDm3115 member that holds its list, the grid headings in
    // order, and a description to type.
    struct TCase {
        QString ClassName;
        TCalcSchedule* TDm3115::*List;
        QStringList Headings;
        QString Typed;
    } cases[] = {
        {u"TFm3115List"_s, &TDm3115::so3115List,
         {u"Change of method"_s, u"DCN"_s, u"Year of change"_s, u"Section 481(a) adjustment"_s, u"Date filed"_s},
         u"Cash to accrual"_s},
        {u"TFm970List"_s, &TDm3115::so970List,
         {u"Description"_s, u"First tax year LIFO is used"_s, u"Goods to which LIFO applies"_s},
         u"Hardware inventory"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClassName.toStdString());
        // The list is read through the member pointer from the live Dm3115, so each case checks
        // the list its page edits.
        TCalcSchedule* list = Dm3115->*c.List;
        ASSERT_NE(Open(c.ClassName), nullptr);
        QStringList headings;
        // The headings are compared whole and in order, so a column added, dropped or moved fails
        // the case.
        for (int column = 0; column < Page->Grid()->columnCount(); ++column)
            headings << Page->Grid()->horizontalHeaderItem(column)->text();
        EXPECT_EQ(headings, c.Headings);
        const QHeaderView* header = Page->Grid()->horizontalHeader();
        // Each column must be wider than its heading in the header's font.
        for (int column = 0; column < header->count(); ++column)
            EXPECT_GT(header->sectionSize(column), header->fontMetrics().horizontalAdvance(headings.value(column)))
                << "the heading reads whole: " << headings.value(column).toStdString();
        // Each list starts empty, because the forms are created afresh for the test and the two
        // cases use different lists.
        EXPECT_EQ(Page->Grid()->rowCount(), 0);

        // One click puts one row in the client's list and in the grid, and makes it the current
        // row.
        Click(u"bbAdd"_s);
        ASSERT_EQ(list->RowCount(), 1);
        EXPECT_EQ(Page->Grid()->rowCount(), 1);
        EXPECT_EQ(Page->Grid()->currentRow(), 0) << "the new form is where the typing goes";
        TypeCell(0, 0, c.Typed);
        // Column 0 of both pages is the list's Description.
        EXPECT_EQ(list->GetSchItem(0, u"Description")->Text(), c.Typed);
        // Adding a form marks the client's lists modified and puts that list in use.
        EXPECT_TRUE(Dm3115->Modified()) << "the lists are saved with the client";
        EXPECT_TRUE(c.ClassName == u"TFm3115List"_s ? Dm3115->Input3115ListGetInUse()
                                                     : Dm3115->Input970ListGetInUse());

        // Kept unless the preparer says yes.
        {
            // The recorder answers the confirmation with the queued answer. The question must name
            // the typed description, so the preparer sees which form would go.
            TMessageRecorder told;
            told.Answers = {mrNo};
            Click(u"bbDelete"_s);
            ASSERT_EQ(told.Messages.size(), 1u);
            EXPECT_TRUE(told.Texts().value(0).contains(c.Typed)) << told.Texts().join(u'\n').toStdString();
        }
        EXPECT_EQ(list->RowCount(), 1);
        {
            // A Yes answer removes the row from both the list and the grid.
            TMessageRecorder told;
            told.Answers = {mrYes};
            Click(u"bbDelete"_s);
        }
        EXPECT_EQ(list->RowCount(), 0);
        EXPECT_EQ(Page->Grid()->rowCount(), 0);
    }
}

}  // namespace
