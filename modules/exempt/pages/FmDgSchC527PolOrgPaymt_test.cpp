// The section 527 organizations' grid dialog driven as the preparer drives
// it: the address panel under the grid follows the row and writes it, a new
// organization's address comes before its EIN, and an incomplete EIN is
// refused with the one the row held kept.
#include "modules/exempt/pages/FmDgSchC527PolOrgPaymt.h"

#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Holds the text of one organization's six fields, in the order Fill writes them.
struct TOrg {
    const char16_t *Name, *Ein, *Address, *City, *State, *Zip;
};

class SchC527Dialog : public TPageTest {
protected:
    SchC527Dialog() : TPageTest(&TNDescriptors::InputSchC1, &TNDescriptors::InputPart4)
    {
        // Each test sets the campaign flag and empties the schedule, so it starts from only the
        // rows it fills.
        DmNClc->cersCampaign->SetBoolean(true);
        Orgs().Clear();
    }
    TCalcSchedule& Orgs() { return *Dm990SchC->soSchC527PolOrgPaymt; }
    QString Field(int row, const QString& field) { return Orgs().GetSchItem(row, field)->Text(); }
    // Each entry appends a new row and sets the six fields by name, so rows keep the order given.
    void Fill(std::initializer_list<TOrg> orgs)
    {
        for (const TOrg& org : orgs) {
            const int row = Orgs().AddRow();
            const std::pair<const char16_t*, const char16_t*> fields[] = {
                {u"Name", org.Name}, {u"EIN", org.Ein}, {u"Address", org.Address},
                {u"City", org.City}, {u"State", org.State}, {u"Zip", org.Zip}};
            for (const auto& [field, value] : fields)
                Orgs().GetSchItem(row, QString::fromUtf16(field))->SetText(QString::fromUtf16(value));
        }
    }
    // Opens the dialog from the Part I page's line 5 and acts in it.
    int Open(const std::function<void(TFmDgSchC527PolOrgPaymt&)>& act)
    {
        Turn();
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = dynamic_cast<TFmDgSchC527PolOrgPaymt*>(dialog);
            ASSERT_NE(d, nullptr);
            // Activating the window and processing events lets the show's focus and panel binding
            // settle before act inspects the dialog.
            d->activateWindow();
            QApplication::processEvents();
            act(*d);
        });
        Bed.Edit(u"SEdit8")->EnterDetail();
        return driver.Shown;
    }
    // Two event-loop passes let the two nested zero-delay timers in FocusAddress fire before the
    // test checks the focus.
    static void Key(QWidget* control, Qt::Key key)
    {
        QTest::keyClick(control, key);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    TMessageCatcher Caught;
};

TEST_F(SchC527Dialog, ThePanelFollowsTheRowAndWritesItsAddress)
{
    Fill({{u"River PAC", u"12-3456789", u"1 River Rd", u"Akron", u"OH", u"44301"},
          {u"Valley PAC", u"98-7654321", u"2 Valley Rd", u"Dayton", u"OH", u"45402"}});
    Open([&](TFmDgSchC527PolOrgPaymt& d) {
        EXPECT_EQ(d.Fields(), (QStringList{u"Name"_s, u"EIN"_s, u"AmtPdFilingOrg"_s, u"AmtPd2SepOrg"_s}))
            << "the amounts are entered in the grid";
        // Two rows were filled, so the dialog opens on row 1 and its panel shows that row's
        // address.
        EXPECT_EQ(d.SEdit1->text(), u"2 Valley Rd"_s) << "opened on the last row";
        d.Grid->setCurrentCell(0, 0);
        EXPECT_EQ(d.SEdit1->text(), u"1 River Rd"_s);
        EXPECT_EQ(d.SEdit2->text(), u"Akron"_s);
        EXPECT_EQ(d.cmState->Value(), u"OH"_s);

        // Editing in the panel writes only the current row, which the checks on row 1 confirm.
        TPageBed::Type(d.SEdit2, u"Canton"_s);
        TPageBed::Pick(d.cmState, u"Indiana"_s);
        EXPECT_EQ(d.cmState->findText(u"Guam"_s), -1) << "no territories";
        TPageBed::Type(d.SEdit3, u"46204"_s);
        EXPECT_EQ(Field(0, u"City"_s), u"Canton"_s);
        EXPECT_EQ(Field(0, u"State"_s), u"IN"_s);
        EXPECT_EQ(Field(0, u"Zip"_s), u"46204"_s);
        EXPECT_EQ(Field(1, u"City"_s), u"Dayton"_s) << "the other row is untouched";

        // A ZIP of neither five nor nine digits stays out of the row.
        TPageBed::Type(d.SEdit3, u"462"_s);
        // 462 has three digits, neither five nor nine, so the message appears and the row keeps
        // 46204.
        EXPECT_EQ(Caught.Take(), QStringList{u"Invalid ZIP code - Try again"_s});
        EXPECT_EQ(Field(0, u"Zip"_s), u"46204"_s);
        TPageBed::Type(d.SEdit3, u"46204"_s);

        // A new organization's panel is open and empty; with no row it is closed.
        d.sbInsertClick();
        EXPECT_TRUE(d.SEdit1->isEnabled());
        EXPECT_EQ(d.SEdit1->text(), QString());
        d.OkClick();
    });
    // The two filled rows plus the inserted one give three.
    ASSERT_EQ(Orgs().RowCount(), 3);
    EXPECT_EQ(Field(0, u"City"_s), u"Canton"_s);
    EXPECT_EQ(Dm990SchC->ceC1cDetail527Orgs->Text(), u"See Detail"_s);
}

TEST_F(SchC527Dialog, AnEmptyListClosesThePanelAndEmptiesTheIndicator)
{
    // The indicator is preset so the test shows that opening an empty list clears it.
    Dm990SchC->ceC1cDetail527Orgs->SetText(u"See Detail"_s);
    Open([&](TFmDgSchC527PolOrgPaymt& d) {
        for (QWidget* control : {static_cast<QWidget*>(d.SEdit1), static_cast<QWidget*>(d.SEdit2),
                                 static_cast<QWidget*>(d.cmState), static_cast<QWidget*>(d.SEdit3)})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        d.CancelClick();
    });
    EXPECT_EQ(Dm990SchC->ceC1cDetail527Orgs->Text(), QString());
}

TEST_F(SchC527Dialog, ANewOrganizationsAddressComesBeforeItsEin)
{
    // The row has a name but no address or EIN, so a Tab from the name must go to the panel.
    Fill({{u"River PAC", u"", u"", u"", u"", u""}});
    Open([&](TFmDgSchC527PolOrgPaymt& d) {
        d.Grid->setFocus();
        d.Grid->setCurrentCell(0, 0);
        // After the Tab the focus is in the address edit while the grid cursor stays on the name
        // column.
        Key(d.Grid, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.SEdit1);
        EXPECT_EQ(d.Grid->currentColumn(), 0);

        // Through the panel in order, and out of it to the row's EIN.
        TPageBed::Type(d.SEdit1, u"1 River Rd"_s, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.SEdit2);
        TPageBed::Type(d.SEdit2, u"Akron"_s, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.cmState);
        Key(d.cmState, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.SEdit3);
        // The Tab out of the ZIP ends the address request and puts the cursor on the row's EIN.
        TPageBed::Type(d.SEdit3, u"44301"_s, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), d.Grid);
        EXPECT_EQ(d.Grid->currentRow(), 0);
        EXPECT_EQ(d.Grid->currentColumn(), 1);
        EXPECT_EQ(d.PnStatusBar->text(), u"EIN of Section 527 Organization"_s);

        // With an address the same Tab goes on to the EIN.
        d.Grid->setCurrentCell(0, 0);
        Key(d.Grid, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.Grid);
        EXPECT_EQ(d.Grid->currentColumn(), 1);
        d.OkClick();
    });
    EXPECT_EQ(Field(0, u"Address"_s), u"1 River Rd"_s);
    EXPECT_EQ(Field(0, u"City"_s), u"Akron"_s);
    EXPECT_EQ(Field(0, u"Zip"_s), u"44301"_s);
}

TEST_F(SchC527Dialog, AnIncompleteEinIsRefusedAndTheRowKeepsItsEin)
{
    struct TCase {
        QString Typed;
        bool Moves;
        QString Kept;
    };
    // The cases are a complete EIN, which moves and is kept, an empty EIN, which moves and stays
    // empty, and a seven-digit EIN, which is refused and gives way to the row's 98-7654321.
    const TCase cases[] = {{u"12-3456789"_s, true, u"12-3456789"_s},
                           {QString(), true, QString()},
                           {u"12-34567"_s, false, u"98-7654321"_s}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Orgs().Clear();
        Fill({{u"River PAC", u"98-7654321", u"1 River Rd", u"Akron", u"OH", u"44301"}});
        TMessageRecorder messages;
        Open([&](TFmDgSchC527PolOrgPaymt& d) {
            d.Grid->setCurrentCell(0, 1);
            // Setting the item text stands for typing, and moving to column 2 then triggers the
            // check.
            d.Grid->item(0, 1)->setText(c.Typed);
            d.Grid->setCurrentCell(0, 2);
            QApplication::processEvents();
            EXPECT_EQ(d.Grid->currentColumn(), c.Moves ? 2 : 1);
            EXPECT_EQ(d.Grid->item(0, 1)->text(), c.Kept);
            d.OkClick();
        });
        // Only the refused case reports a message.
        EXPECT_EQ(messages.Texts(), c.Moves ? QStringList() : QStringList{u"FEIN must be complete"_s});
        EXPECT_EQ(Field(0, u"EIN"_s), c.Kept);
    }
}

}  // namespace
