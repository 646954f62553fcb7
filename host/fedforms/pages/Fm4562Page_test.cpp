// The entry page of a Form 4562 filled in by hand: entries land in the form
// the page was prepared for (the return's own or a 990-T activity's), the
// form's line 22 and Part I are figured as typed, Tab reaches every entry
// in the form's order, and the listed property grid refuses a use that is
// no percentage.
#include "host/fedforms/pages/Fm4562Page.h"

#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridTyping_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class Form4562EntryPage : public ::testing::Test {
protected:
    Form4562EntryPage()
    {
        // The application has to exist before any widget, and the federal forms before the page,
        // because PageCreate binds the page's controls to dm4562's elements and tables.
        TestApplication();
        CreateFederalForms();
        dm4562->SetClient(u'E', 2024, 2024);
        Page = std::make_unique<TFmFed4562>();
        Page->PageCreate();
        // Gives the page a fixed size, so each test lays it out the same way.
        Page->resize(1100, 900);
    }
    ~Form4562EntryPage() override
    {
        // The page goes first, so that it never outlives the forms its controls are bound to.
        Page.reset();
        FreeFederalForms();
    }

    // The page turned to once the form was prepared, as the host turns it.
    void Show(int activity, int index)
    {
        // The order follows the host: prepare the form, rebuild the calc layer for it, turn the
        // page, then make the page active so that focus and Tab work on it.
        dm4562->SetupInput4562(activity, index);
        Page->SetupCalcLayer();
        Page->PageTurn(Page.get());
        ShowActive(Page.get());
    }
    TSEdit* Edit(const QString& name) const
    {
        // A missing edit is reported under its own name, and null is returned.
        auto* edit = Page->findChild<TSEdit*>(name);
        EXPECT_NE(edit, nullptr) << name.toStdString();
        return edit;
    }
    void Type(const QString& name, const QString& text)
    {
        // Edit has already recorded the failure for a missing name, so there is nothing to type
        // into.
        TSEdit* edit = Edit(name);
        if (!edit)
            return;
        // Select all so the typing replaces what the edit held. Tab leaves the edit so it hands
        // its text on, and processEvents lets the queued handling run before the test reads
        // anything.
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        TypeText(edit, text);
        PressKey(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static QString Cell(TCalcSchedule* forms, int row, const char16_t* column)
    {
        // A row past the end reads as "(none)", so a missing form fails the comparison with a
        // readable value rather than reaching past the table.
        return row < forms->RowCount() ? forms->GetSchItem(row, QStringView(column))->Text() : u"(none)"_s;
    }

    std::unique_ptr<TFmFed4562> Page;
};

TEST_F(Form4562EntryPage, EntriesLandInTheFormThePageWasPreparedFor)
{
    // Forms and Other are pointers to members, so one loop can pick the table that must receive
    // the entries and the one that must stay empty.
    struct TCase {
        const char* What;
        int Activity;
        int Index;
        TCalcSchedule* Tdm4562::*Forms;
        TCalcSchedule* Tdm4562::*Other;
    };
    // The third case shows the return's own form again after Schedule A's, so it checks that the
    // page binds afresh rather than keeping the previous table.
    const TCase cases[] = {
        {"the return's own first form", actReturn, 0, &Tdm4562::so4562RetManual, &Tdm4562::so4562SchAManual},
        {"Schedule A's third activity", actSchA, 2, &Tdm4562::so4562SchAManual, &Tdm4562::so4562RetManual},
        {"back to the return's own", actReturn, 0, &Tdm4562::so4562RetManual, &Tdm4562::so4562SchAManual},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Both tables are emptied on each pass, so the Other table's row count of 0 means nothing
        // typed in this pass reached it.
        dm4562->so4562RetManual->Clear();
        dm4562->so4562SchAManual->Clear();
        Show(c.Activity, c.Index);
        Type(u"edGDS5YrDeprec"_s, u"1200"_s);
        Type(u"edGDSResDateAcq1"_s, u"060124"_s);
        Type(u"edDescripOvr"_s, u"Rental of the hall"_s);
        Type(u"edS179DeductionOvr"_s, u"800"_s);
        TCalcSchedule* forms = dm4562->*c.Forms;
        EXPECT_EQ(Cell(forms, c.Index, u"GDS5YrDeprec"), u"1200"_s);
        // Digits alone come in as mm/dd/yy: 060124 becomes 06/01/24.
        EXPECT_EQ(Cell(forms, c.Index, u"GDSResDateAcq1"), u"06/01/24"_s);
        EXPECT_EQ(Cell(forms, c.Index, u"DescripOvr"), u"Rental of the hall"_s);
        EXPECT_EQ(Cell(forms, c.Index, u"S179DeductionOvr"), u"800"_s);
        EXPECT_EQ((dm4562->*c.Other)->RowCount(), 0) << "the other activity's forms are untouched";
        // 1200 on the MACRS line plus the 800 of Section 179 gives 2,000, shown with a thousands
        // separator and right aligned.
        EXPECT_EQ(Edit(u"edLine22"_s)->text(), u"2,000"_s) << "line 22: the MACRS line and the form's section 179";
        EXPECT_EQ(Edit(u"edLine22"_s)->alignment() & Qt::AlignRight, Qt::AlignRight);
    }
}

TEST_F(Form4562EntryPage, PartIIsFiguredFromTheReturnsEntries)
{
    dm4562->so4562RetManual->Clear();
    Show(actReturn, 0);
    Type(u"edBrdgOvrSec179Cost"_s, u"3200000"_s);
    Type(u"edBrdgOvrSec179"_s, u"500000"_s);
    Type(u"edBrdgIncomeLimitation"_s, u"300000"_s);
    const qint64 limit = GetSec179MaxValue(2024), threshold = Get4562Threshhold(2024);
    const qint64 reduced = std::max<qint64>(0, limit - std::max<qint64>(0, 3200000 - threshold));
    // Commas are stripped before parsing, because the figures are shown with thousands separators.
    const auto shown = [this](const QString& line) { return Edit(TFmFed4562::FigureName(line))->text().remove(u',').toLongLong(); };
    EXPECT_EQ(shown(u"1"_s), limit);
    EXPECT_EQ(shown(u"5"_s), reduced);
    EXPECT_EQ(shown(u"9"_s), std::min<qint64>(reduced, 500000));
    EXPECT_EQ(shown(u"12"_s), std::min<qint64>({reduced, 500000, 300000}));
    EXPECT_EQ(shown(u"13"_s), std::min<qint64>(reduced, 500000) - std::min<qint64>({reduced, 500000, 300000}));
    for (ICalcElement* entry : {static_cast<ICalcElement*>(dm4562->ceBrdgOvrSec179Cost),
                                static_cast<ICalcElement*>(dm4562->ceBrdgOvrSec179),
                                static_cast<ICalcElement*>(dm4562->ceBrdgIncomeLimitation)})
        entry->SetText(QString());
}

TEST_F(Form4562EntryPage, TabReachesEveryEntryInTheFormsOrder)
{
    // The expected order is the binding's order of controls: each enabled, writable edit and each
    // check box.
    Show(actSchA, 0);
    QStringList entries;
    for (IBoundControl* control : Page->Binding().Controls())
        if (auto* edit = dynamic_cast<TSEdit*>(control->Widget()); edit && !edit->isReadOnly() && edit->isEnabled())
            entries << edit->objectName();
        else if (auto* box = dynamic_cast<TQoCheckBox*>(control->Widget()))
            entries << box->objectName();
    // More than 50 entries, with the description first, keeps the comparison from passing on a
    // page that bound almost nothing.
    ASSERT_GT(entries.size(), 50);
    ASSERT_EQ(entries.front(), u"edDescripOvr"_s);
    Edit(entries.front())->setFocus(Qt::OtherFocusReason);
    QStringList reached{entries.front()};
    // Tab is pressed once fewer times than there are entries, and the name of the focused widget
    // is recorded after each press; no focus records an empty name.
    for (int i = 1; i < entries.size(); ++i) {
        PressKeyOnFocus(Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        reached << (focused ? focused->objectName() : QString());
    }
    EXPECT_EQ(reached, entries);
}

TEST_F(Form4562EntryPage, TheListedPropertyGridRefusesAUseThatIsNoPercentage)
{
    dm4562->so4562RetManual->Clear();
    Show(actReturn, 0);
    TCalcSchedule* listed = Tdm4562::FormList(*dm4562->so4562RetManual, 0, Bridge4562::soListed179);
    ASSERT_NE(listed, nullptr);
    // Row 0 must exist before its Percent cell can be set.
    listed->EnsureRow(0);
    TFmDg4562Listed dialog;
    dialog.SetTable(listed);
    dialog.FormShow();
    const struct {
        const char16_t* Percent;
        bool Refused;
    } cases[] = {{u"", false}, {u"75", false}, {u"100", false}, {u"150", true}, {u"-5", true}, {u"most", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Percent).toStdString());
        listed->GetSchItem(0, u"Percent")->SetText(QString::fromUtf16(c.Percent));
        bool canClose = true;
        // The close query is made as if OK were pressed, so the rows are checked.
        dialog.SetResultByte(2);  // OK pressed
        if (c.Refused) {
            try {
                dialog.QoDialogCloseQuery(canClose);
                // Reaching this line means the close query threw nothing.
                ADD_FAILURE() << "accepted";
            } catch (const EInvalidEntry& e) {
                // The refusal has to name the column by its heading.
                EXPECT_TRUE(e.Message().contains(u"Business use %"_s)) << e.Message().toStdString();
            }
        } else {
            EXPECT_NO_THROW(dialog.QoDialogCloseQuery(canClose));
        }
    }
}

// Section C's answers land in the form shown, and the page shows that
// form's answers, not the previous form's; line 30 adds up the business
// miles of the form's vehicles.
TEST_F(Form4562EntryPage, TheVehicleAnswersLandInTheFormShown)
{
    struct TCase {
        const char* What;
        int Activity;
        int Index;
        TCalcSchedule* Tdm4562::*Forms;
        const char16_t* Miles[2];
        const char16_t* Line30;
    };
    const TCase cases[] = {
        {"the return's own first form", actReturn, 0, &Tdm4562::so4562RetManual, {u"16000", u"2500"}, u"18,500"},
        {"Schedule A's third activity", actSchA, 2, &Tdm4562::so4562SchAManual, {u"900", u""}, u"900"},
        {"a form without vehicles", actSchA, 0, &Tdm4562::so4562SchAManual, {nullptr, nullptr}, u""},
    };
    // Cleared once, not per case, so the answers given on earlier forms stay in the table while
    // the next form is checked for blank boxes.
    dm4562->so4562RetManual->Clear();
    dm4562->so4562SchAManual->Clear();
    const auto box = [this](const char16_t* name) {
        auto* b = Page->findChild<TQoCheckBox*>(QString::fromUtf16(name));
        EXPECT_NE(b, nullptr) << QString::fromUtf16(name).toStdString();
        return b;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Show(c.Activity, c.Index);
        // Each of the five questions has a Y box and an N box, and on a freshly shown form none of
        // the ten may be checked.
        for (const char16_t* name : {u"cbBusUseProofY", u"cbBusUseProofN", u"cbWrittenBusUseProofY",
                                     u"cbWrittenBusUseProofN", u"cbProhibitAllPersY", u"cbProhibitAllPersN",
                                     u"cbMoreThan5VehY", u"cbMoreThan5VehN", u"cbQualAutoDemoUseY",
                                     u"cbQualAutoDemoUseN"})
            if (TQoCheckBox* b = box(name))
                EXPECT_FALSE(b->isChecked()) << "nothing answered on this form: " << QString::fromUtf16(name).toStdString();
        TCalcSchedule* forms = dm4562->*c.Forms;
        TCalcSchedule* vehicles = Tdm4562::FormList(*forms, c.Index, Bridge4562::soAutoUse);
        ASSERT_NE(vehicles, nullptr);
        // A null entry means no vehicle. The empty string in the second case still creates a
        // second row, with blank miles.
        for (int v = 0; v < 2; ++v)
            if (c.Miles[v]) {
                vehicles->EnsureRow(v);
                vehicles->GetSchItem(v, u"BusMiles")->SetText(QString::fromUtf16(c.Miles[v]));
            }
        // Only three questions are answered, so the unanswered ones can be checked to stay blank
        // rather than turning into N.
        if (TQoCheckBox* b = box(u"cbBusUseProofY"))
            b->click();
        if (TQoCheckBox* b = box(u"cbProhibitAllPersY"))
            b->click();
        if (TQoCheckBox* b = box(u"cbMoreThan5VehN"))
            b->click();
        QApplication::processEvents();
        Page->Recalculate(Page.get());
        EXPECT_EQ(Cell(forms, c.Index, u"BusUseProof"), u"Y"_s);
        EXPECT_EQ(Cell(forms, c.Index, u"WrittenBusUseProof"), QString()) << "24b unanswered stays blank";
        EXPECT_EQ(Cell(forms, c.Index, u"ProhibitAllPers"), u"Y"_s);
        EXPECT_EQ(Cell(forms, c.Index, u"MoreThan5Veh"), u"N"_s);
        EXPECT_EQ(Cell(forms, c.Index, u"QualAutoDemoUse"), QString()) << "a question nobody answered stays blank";
        EXPECT_EQ(Edit(TFmFed4562::FigureName(u"30"))->text(), QString::fromUtf16(c.Line30));
    }
}

// A vehicle's answers to lines 34 to 36 are Y or N, and line 33's total
// holds lines 30 and 31; a refusal names the column and the line.
TEST_F(Form4562EntryPage, TheVehicleGridRefusesAnAnswerThatIsNoYesOrNoAndATotalShortOfItsMiles)
{
    dm4562->so4562RetManual->Clear();
    Show(actReturn, 0);
    TCalcSchedule* vehicles = Tdm4562::FormList(*dm4562->so4562RetManual, 0, Bridge4562::soAutoUse);
    ASSERT_NE(vehicles, nullptr);
    vehicles->EnsureRow(1);
    TFmDg4562Vehicles dialog;
    dialog.SetTable(vehicles);
    dialog.FormShow();
    const struct {
        const char* What;
        std::map<QString, QString> Cells;
        const char16_t* Refusal;  // none: accepted
    } cases[] = {
        {"nothing entered", {}, nullptr},
        {"miles within the total, answers Y and n",
         {{u"BusMiles"_s, u"16000"_s}, {u"CommMiles"_s, u"1000"_s}, {u"TotMiles"_s, u"17000"_s},
          {u"PersUse"_s, u"Y"_s}, {u"OthVeh"_s, u"n"_s}},
         nullptr},
        {"no total: nothing to hold the miles", {{u"BusMiles"_s, u"16000"_s}}, nullptr},
        {"an answer that is no Y or N", {{u"PrinUse"_s, u"maybe"_s}},
         u"35 Used by a more than 5% owner on line 2 is answered Y or N, not \"maybe\""},
        {"a total short of lines 30 and 31",
         {{u"BusMiles"_s, u"16000"_s}, {u"CommMiles"_s, u"1000"_s}, {u"TotMiles"_s, u"15000"_s}},
         u"33 Total miles driven on line 2 (15,000) is less than lines 30 and 31 together (17,000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Every cell of the row is blanked, so no entry from the previous case carries over.
        for (int col = 0; col < vehicles->Def().Count(); ++col)
            vehicles->Row(1)->Cell(col).SetText(QString());
        for (const auto& [column, text] : c.Cells)
            vehicles->GetSchItem(1, column)->SetText(text);
        bool canClose = true;
        dialog.SetResultByte(2);  // OK pressed
        if (c.Refusal) {
            try {
                dialog.QoDialogCloseQuery(canClose);
                ADD_FAILURE() << "accepted";
            } catch (const EInvalidEntry& e) {
                // The whole message is compared. It gives the line number, the column's heading,
                // the line in the grid, and the offending value or totals, for example 15,000
                // against 16,000 + 1,000.
                EXPECT_EQ(e.Message(), QString::fromUtf16(c.Refusal));
            }
        } else {
            EXPECT_NO_THROW(dialog.QoDialogCloseQuery(canClose));
        }
    }
}

// The classes of property a form elects out of the special allowance are
// the form's: typed in its grid, shown beside line 14 of that form only.
TEST_F(Form4562EntryPage, TheElectionsOutOfTheSpecialAllowanceAreTheFormsShown)
{
    // Registering lets OpenBonusElections and the other Open calls create their grid dialogs. The
    // registration is undone at the end of the test.
    Register4562Page();
    dm4562->so4562RetManual->Clear();
    dm4562->so4562SchAManual->Clear();
    Show(actSchA, 1);
    TCalcSchedule* elections = Tdm4562::FormList(*dm4562->so4562SchAManual, 1, Bridge4562::soBonusElect);
    ASSERT_NE(elections, nullptr);
    // InDialog runs the first lambda on the dialog that the second lambda opens.
    InDialog<TFedCheckedGridDlg>(
        [&](TFedCheckedGridDlg& d) {
            EXPECT_EQ(d.Grid->horizontalHeaderItem(0)->text().simplified(), u"Class of property"_s);
            elections->EnsureRow(1);
            elections->GetSchItem(0, u"Description")->SetText(u"5-year property"_s);
            elections->GetSchItem(1, u"Description")->SetText(u"7-year property"_s);
            d.OkClick();
        },
        [this] { Page->OpenBonusElections(); });
    Page->Recalculate(Page.get());
    EXPECT_EQ(Edit(TFmFed4562::FigureName(u"14Elect"))->text(), u"5-year property, 7-year property"_s);

    // The elections belong to Schedule A's second form, so the return's own form must show none.
    Show(actReturn, 0);
    Page->Recalculate(Page.get());
    EXPECT_EQ(Edit(TFmFed4562::FigureName(u"14Elect"))->text(), QString()) << "the return's form elected nothing";
    UnRegister4562Page();
}

// A date typed in either grid as digits alone comes in as mm/dd/yy, as in
// every other grid's date cell. One that is no date, typed over the date the
// line had, and left by Tab: one message, the one naming the column and the
// line, and the cell open again with the date selected, so the next typing
// replaces it; one with more digits than the date takes is refused by its
// column's name and the line keeps its date.
TEST_F(Form4562EntryPage, ADateIsTypedByItsDigitsAndARefusedOneIsToldOnce)
{
    Register4562Page();
    dm4562->so4562RetManual->Clear();
    Show(actReturn, 0);
    const struct {
        const char* Name;
        const char16_t* List;
        std::function<void()> Open;
        QString Column;
    } cases[] = {
        {"listed", Bridge4562::soListed179, [this] { Page->OpenListed(true); }, u"(b) Date placed in service"_s},
        {"amortization", Bridge4562::soAmort, [this] { Page->OpenAmortization(); }, u"(b) Date amortization begins"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCalcSchedule* list = Tdm4562::FormList(*dm4562->so4562RetManual, 0, c.List);
        ASSERT_NE(list, nullptr);
        list->EnsureRow(0);
        list->GetSchItem(0, u"Description")->SetText(u"Pickup truck"_s);
        // The line starts with a valid date, which the refused entries must not lose.
        list->GetSchItem(0, u"DateAcq")->SetText(u"01/15/24"_s);
        InDialog<TFedCheckedGridDlg>(
            [&](TFedCheckedGridDlg& d) {
                const QHeaderView* header = d.Grid->horizontalHeader();
                // Every line of each heading, split at its line breaks, must be narrower than its
                // column so it reads whole.
                for (int column = 0; column < d.Grid->columnCount(); ++column)
                    for (const QString& line : d.Grid->horizontalHeaderItem(column)->text().split(u'\n'))
                        EXPECT_GT(header->sectionSize(column), header->fontMetrics().horizontalAdvance(line))
                            << "the heading reads whole: " << line.toStdString();
                // 023024 comes in as 02/30/24, which is no date, so it is refused with the column
                // and line named. Retyping 022924 gives 02/29/24, valid because 2024 has a leap
                // day.
                ExpectRefusedEntryRetyped(d, 0, 1, u"023024"_s, u"02/30/24"_s,
                                          c.Column + u" on line 1 is not a date"_s, u"022924"_s);
                EXPECT_EQ(list->GetSchItem(0, u"DateAcq")->Text().toStdString(), "02/29/24");

                d.activateWindow();
                d.Grid->setFocus();
                MoveGridCursor(d, 0, 1);
                // Eight digits come in as 05/01/2025, which does not fit mm/dd/yy. Exactly one
                // message is expected, and it names the column in quotes.
                EXPECT_EQ(TypeThenTab(u"05012025"_s),
                          QStringList{u"\""_s + c.Column +
                                      u"\" on line 1 holds a date as mm/dd/yy: \"05/01/2025\" does not fit - Try again"_s});
                EXPECT_EQ(list->GetSchItem(0, u"DateAcq")->Text().toStdString(), "02/29/24") << "the line keeps its date";
                // Cancel closes the dialog without checking its rows again.
                d.CancelClick();
            },
            c.Open);
    }
    UnRegister4562Page();
}

}  // namespace
