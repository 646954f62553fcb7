// Schedule K-3's gross income page on the demo partnership with a K-2 filled
// in and two partners at 25 % and 75 %: the first partner's share of each
// K-2 row, overrides typed and emptied, the line filter, the sorts with the
// selected row kept, and a partner the K-3 module keeps no rows for.

#include "modules/foreign/k3/USK3Income.h"

#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/passthru/RetPassThru.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/util/StateCodes.h"

#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture hands its base the K-2 income input page and this K-3 page. The tests then reach the
// built page through Page, the test bed through Bed and the two partners' IDs, in order, through
// Partners.
class SK3IncomePage : public TK3DemoPageTest<TFmSK3Income> {
protected:
    SK3IncomePage() : TK3DemoPageTest(&TDmSchK2::InputK2Income, &TDmSchK3::InputK3Income) {}

    // The shown columns of each entry; the row index and the stored code
    // left out.
    QStringList Income() const { return BedK2::EntriesShown(Page->lsIncome, 6); }
    QStringList Other() const { return BedK2::EntriesShown(Page->lsOther, 6); }
    // Gives the selected entry's first shownFields fields joined by '|', in the same form Income()
    // builds. The other-income sort test asks for just 2 fields, which gives description and code,
    // for example "Prizes|MX".
    static QString Selected(TRkTabbedListBox* list, int shownFields) { return BedK2::SelectedShown(list, shownFields); }
    // The first entry that starts so.
    int EntryOf(TRkTabbedListBox* list, const QString& start) const
    {
        const QStringList entries = BedK2::EntriesShown(list, 6);
        for (int item = 0; item < entries.size(); ++item)
            if (entries.at(item).startsWith(start))
                return item;
        // ADD_FAILURE marks the test failed but lets it run on. The caller then gets -1 and passes
        // it on unchanged.
        ADD_FAILURE() << "no entry " << start.toStdString();
        return -1;
    }
    // Every override of the partner's rows in one section, by K-2 ID.
    static QStringList Overrides(TCalcSchedule* outer, const QString& shID)
    {
        QStringList found;
        // The outer table decides which partner table is read: soK3Income gives the partner's
        // income rows, and any other table is read as the other-income section. FindSHID looks the
        // partner up in that same outer table.
        TCalcSchedule* inner = outer == DmSchK3->soK3Income ? DmSchK3->GetsoSHIncome(DmSchK3->FindSHID(outer, shID))
                                                            : DmSchK3->GetsoSHIncomeOther(DmSchK3->FindSHID(outer, shID));
        // Only rows with a non-empty Ovr cell count, each as K2ID=override. The tests compare the
        // stored text, which is "5000" after "5,000" is typed.
        for (int row = 0; row < inner->RowCount(); ++row)
            if (const QString ovr = K3::Cell(inner, row, u"Ovr"); !ovr.isEmpty())
                found << K3::Cell(inner, row, u"K2ID") + u'=' + ovr;
        return found;
    }
};

}  // namespace

// Each share is a quarter of its K-2 amount: 480,000 gives 120,000, 126,500 gives 31,625, 18,500
// gives 4,625, 9,200 gives 2,300, 4,100 gives 1,025, and 3,200 gives 800. The empty fifth field is
// the override column, blank where nothing is overridden.
TEST_F(SK3IncomePage, EachEntryShowsItsK2RowAndTheFirstPartnersQuarterShare)
{
    EXPECT_EQ(Bed.Control<QLabel>(u"lbSHInc")->text(), u"Alder Holdings LLC"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbSHOther")->text(), u"Alder Holdings LLC"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbSHPctInc")->text(), u"@25%"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbSHPctOther")->text(), u"@25%"_s);
    EXPECT_EQ(Income(), (QStringList{
                            u"1|Canada|GEN|480,000||120,000"_s,
                            u"1|Mexico|GEN|126,500||31,625"_s,
                            u"6|Germany|PAS|18,500||4,625"_s,
                            u"7|"_s + CountryCodeToName(u"UK"_s) + u"|Src by SH|9,200||2,300"_s,
                            u"17|"_s + TTransferToK2::GetLineDescription(u"17"_s) + u"|GEN|4,100||1,025"_s,
                        }));
    EXPECT_EQ(Other(), QStringList{u"Insurance recovery|CA|GEN|3,200||800"_s});
    // Amounts stand right-justified in their twelve characters.
    EXPECT_EQ(Page->lsIncome->GetField(0, 3), u"     480,000"_s);
}

TEST_F(SK3IncomePage, TheSideListOffersTheIncomeAndDeductionsPagesAfterTheK2Pages)
{
    QStringList names;
    for (const TQoformInfo* page : Bed.Return().ScheduleK2K3Pages())
        names << page->objectName();
    // lastIndexOf with the regular expression finds the last page whose name starts with InputK2.
    // So the income page must come after every K-2 page and before the deductions page.
    const qsizetype income = names.indexOf(u"InputK3Income"_s);
    ASSERT_GE(income, 0);
    EXPECT_GT(names.indexOf(u"InputK3Deducs"_s), income);
    EXPECT_GT(income, names.lastIndexOf(QRegularExpression(u"^InputK2"_s)));
}

TEST_F(SK3IncomePage, TheDetailFollowsTheSelectedEntry)
{
    struct Case {
        const char16_t* Start;
        bool CountryShown;
        QString Label, Country;
    };
    const Case cases[] = {
        {u"1|Mexico", true, u"Country:"_s, u"Mexico (MX)"_s},
        {u"7|", true, u"Country:"_s, CountryCodeToName(u"UK"_s) + u" (UK)"_s},
        // A totals-only line has no country.
        {u"17|", false, QString(), QString()},
    };
    // Each case selects its entry and checks three things: the line description follows field 0 of
    // the selection, the country edit is shown only where the line has a country, and the label
    // and text match that country.
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Start).toStdString());
        Bed.Select(u"lsIncome", EntryOf(Page->lsIncome, QString::fromUtf16(c.Start)));
        EXPECT_EQ(Page->lbLineDesc->text(), TTransferToK2::GetLineDescription(Page->lsIncome->GetField(
                                                F1118::SelectedRow(Page->lsIncome), 0)));
        EXPECT_EQ(Bed.Shown(u"edCountry"), c.CountryShown);
        if (c.CountryShown) {
            EXPECT_EQ(Page->lbCountryInc->text(), c.Label);
            EXPECT_EQ(Page->edCountry->text(), c.Country);
        }
        EXPECT_TRUE(Bed.Enabled(u"edOvr"));
        // The calculated share can never be typed into: the edit is either disabled or read-only.
        EXPECT_FALSE(Bed.Enabled(u"edClc") && !Page->edClc->isReadOnly());
    }
    // A code of more than two characters is shown as a code.
    const int row = DmSchK2->soK2Income->AddRow();
    DmSchK2->soK2Income->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2IncomeID));
    DmSchK2->soK2Income->GetSchItem(row, u"LineID")->SetText(TTransferToK2::GetLineID(u"2"_s));
    DmSchK2->soK2Income->GetSchItem(row, u"CodeCountryOrNA")->SetText(u"HTKO"_s);
    DmSchK2->soK2Income->GetSchItem(row, u"OtherFld")->SetText(u"U.S. source"_s);
    DmSchK2->soK2Income->GetSchItem(row, u"Ovr")->SetText(u"1000"_s);
    // The page turn refills both lists from the K-2 tables, so the new row appears.
    Turn();
    Bed.Select(u"lsIncome", EntryOf(Page->lsIncome, u"2|HTKO|U.S. srcd|1,000||250"_s));
    EXPECT_EQ(Page->lbCountryInc->text(), u"Code:"_s);
    EXPECT_EQ(Page->edCountry->text(), u"HTKO"_s);
    // The other list's detail.
    EXPECT_EQ(Page->lbCountryOth->text(), u"Canada"_s);
    EXPECT_EQ(Page->edDescrip->text(), u"Insurance recovery"_s);
}

TEST_F(SK3IncomePage, AnOverrideTypedShowsItsOAndAmountAndEmptiedGivesTheShareBack)
{
    struct Case {
        const char16_t* List;
        const char16_t* Start;
        const char16_t* Edit;
        TCalcSchedule* Outer;
        QString Overridden, Calculated, Note;
    };
    const Case cases[] = {
        {u"lsIncome", u"6|Germany", u"edOvr", DmSchK3->soK3Income, u"6|Germany|PAS|18,500|O|5,000"_s,
         u"6|Germany|PAS|18,500||4,625"_s,
         u"The partners' shares of this Schedule K-2 amount add to 18,875; their percentages give 18,500."_s},
        {u"lsOther", u"Insurance", u"edOvrOth", DmSchK3->soK3IncomeOther,
         u"Insurance recovery|CA|GEN|3,200|O|5,000"_s, u"Insurance recovery|CA|GEN|3,200||800"_s,
         u"The partners' shares of this Schedule K-2 amount add to 7,400; their percentages give 3,200."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        auto* list = Bed.Control<TRkTabbedListBox>(c.List);
        Bed.Select(c.List, EntryOf(list, QString::fromUtf16(c.Start)));
        {
            // Told beside the edit, never in a box the preparer must close.
            TMessageRecorder messages;
            Bed.Type(c.Edit, u"5,000"_s, Qt::Key_Tab);
            EXPECT_TRUE(messages.Texts().isEmpty());
        }
        // ShareNote can give no label, and an absent note reads as empty text.
        auto note = [&] {
            QLabel* label = K3::ShareNote(Bed.Control<TSEdit>(c.Edit));
            return label ? label->text() : QString();
        };
        EXPECT_EQ(note(), c.Note);
        EXPECT_EQ(Selected(list, 6), c.Overridden);
        // Exactly one override is stored, on the first partner's row for that K-2 ID.
        EXPECT_EQ(Overrides(c.Outer, Partners.at(0)).size(), 1);
        EXPECT_TRUE(Overrides(c.Outer, Partners.at(0)).front().endsWith(u"=5000"_s));
        // The other partner keeps the calculated share.
        EXPECT_EQ(Overrides(c.Outer, Partners.at(1)), QStringList());
        // Kept through the next turn.
        Turn();
        // The list is looked up again after the page turn instead of reusing the earlier pointer.
        list = Bed.Control<TRkTabbedListBox>(c.List);
        Bed.Select(c.List, EntryOf(list, QString::fromUtf16(c.Start)));
        EXPECT_EQ(Selected(list, 6), c.Overridden);
        EXPECT_EQ(Bed.ShownAmount(c.Edit), 5000);
        EXPECT_EQ(note(), c.Note) << "shown again when the row is chosen again";

        // Emptying the edit and tabbing out removes the override. The entry then shows the quarter
        // share again, 4,625 or 800, with no "O".
        Bed.Type(c.Edit, QString(), Qt::Key_Tab);
        EXPECT_EQ(note(), QString());
        EXPECT_EQ(Selected(list, 6), c.Calculated);
        EXPECT_EQ(Overrides(c.Outer, Partners.at(0)), QStringList());
    }
}

TEST_F(SK3IncomePage, TheLineBoxesNarrowTheListAndSelectTheFirstEntryShown)
{
    Bed.Select(u"lsIncome", EntryOf(Page->lsIncome, u"7|"_s));
    // The selected line-7 row is filtered out by the line-1 box. So the selection falls to the
    // first entry shown, soIncome's current row follows it, and edOvr is bound to that row's Ovr
    // item.
    Check(u"1"_s, true);
    EXPECT_EQ(Income(), (QStringList{u"1|Canada|GEN|480,000||120,000"_s, u"1|Mexico|GEN|126,500||31,625"_s}));
    // The line-7 row is filtered out: the first entry is selected and current.
    EXPECT_EQ(Selected(Page->lsIncome, 6), u"1|Canada|GEN|480,000||120,000"_s);
    EXPECT_EQ(Page->soIncome->Current(), Page->GetActiveRecIncome(0));
    ASSERT_NE(Page->edOvr->Calc(), nullptr);
    EXPECT_EQ(Page->edOvr->Calc()->CalcPath(),
              Page->soIncome->GetSchItem(Page->GetActiveRecIncome(0), u"Ovr")->CalcPath());
    Check(u"6"_s, true);
    EXPECT_EQ(Income().size(), 3);
    // The other-income list is not filtered.
    EXPECT_EQ(Other().size(), 1);

    Check(u"1"_s, false);
    Check(u"6"_s, false);
    // The demo has no line-11 rows. The list empties, both edits lose their binding and the
    // description label goes back to its placeholder.
    Check(u"11"_s, true);
    EXPECT_EQ(Income(), QStringList());
    EXPECT_FALSE(Bed.Enabled(u"edOvr"));
    EXPECT_EQ(Page->edOvr->Calc(), nullptr);
    EXPECT_EQ(Page->edClc->Calc(), nullptr);
    EXPECT_EQ(Page->lbLineDesc->text(), u"Line Description"_s);
    Check(u"11"_s, false);
    // With every box cleared, all five entries return and LineList is empty again.
    EXPECT_EQ(Income().size(), 5);
    EXPECT_TRUE(Page->LineList.isEmpty());
}

TEST_F(SK3IncomePage, SortsReorderThePartnersRowsAndKeepTheSelection)
{
    Bed.Select(u"lsIncome", EntryOf(Page->lsIncome, u"6|"_s));
    // Field 6 holds the country code. The line-17 row stores "N/A", so it is taken out before the
    // remaining codes are compared in alphabetical order.
    Bed.Click<QLabel>(u"lbByCountryDesc");
    // By country code; the line-17 row has none and sorts by its line's name.
    QStringList byCode = {u"CA"_s, u"GM"_s, u"MX"_s, u"UK"_s};
    QStringList shown;
    for (int item = 0; item < Page->lsIncome->count(); ++item)
        shown << Page->lsIncome->GetField(item, 6);
    EXPECT_TRUE(shown.contains(u"N/A"_s));
    shown.removeAll(u"N/A"_s);
    EXPECT_EQ(shown, byCode);
    EXPECT_EQ(Selected(Page->lsIncome, 6), u"6|Germany|PAS|18,500||4,625"_s);
    // The module keeps the new order: row 0 of the partner's table is Canada.
    EXPECT_EQ(Page->lsIncome->GetField(0, 7), u"0"_s);

    Bed.Click<QLabel>(u"lbByLine");
    shown.clear();
    for (int item = 0; item < Page->lsIncome->count(); ++item)
        shown << Page->lsIncome->GetField(item, 0) + Page->lsIncome->GetField(item, 6);
    EXPECT_EQ(shown, (QStringList{u"1CA"_s, u"1MX"_s, u"6GM"_s, u"7UK"_s, u"17N/A"_s}));
    EXPECT_EQ(Selected(Page->lsIncome, 6), u"6|Germany|PAS|18,500||4,625"_s);
    // The overrides still reach the selected row after the sort.
    Bed.Type(u"edOvr", u"7"_s, Qt::Key_Tab);
    EXPECT_EQ(Selected(Page->lsIncome, 6), u"6|Germany|PAS|18,500|O|7"_s);
}

TEST_F(SK3IncomePage, TheOtherIncomeSortsByDescriptionThenCode)
{
    // The helper adds a K-2 other-income row whose K-2 amount comes from its Ovr cell, 400, with
    // the GEN category.
    const auto add = [](const QString& description, const QString& code) {
        TCalcSchedule* other = DmSchK2->soK2IncomeOther;
        const int row = other->AddRow();
        other->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2IncomeOtherID));
        other->GetSchItem(row, u"Description")->SetText(description);
        other->GetSchItem(row, u"CodeOrCountry")->SetText(code);
        other->GetSchItem(row, u"Category")->SetText(u"GEN"_s);
        other->GetSchItem(row, u"Ovr")->SetText(u"400"_s);
    };
    add(u"Prizes"_s, u"MX"_s);
    add(u"prizes"_s, u"FR"_s);
    Turn();
    Bed.Select(u"lsOther", EntryOf(Page->lsOther, u"Prizes|MX"_s));
    Bed.Click<QLabel>(u"lbDescripSort");
    const auto order = [this] {
        QStringList shown;
        for (int item = 0; item < Page->lsOther->count(); ++item)
            shown << Page->lsOther->GetField(item, 0) + u'/' + Page->lsOther->GetField(item, 1);
        return shown;
    };
    // "prizes/FR" comes before "Prizes/MX". A case-sensitive compare would put the capital P
    // first, so descriptions compare without case and ties fall to the code, FR before MX.
    EXPECT_EQ(order(), (QStringList{u"Insurance recovery/CA"_s, u"prizes/FR"_s, u"Prizes/MX"_s}));
    EXPECT_EQ(Selected(Page->lsOther, 2), u"Prizes|MX"_s);
    Bed.Click<QLabel>(u"lbCodeSort");
    // By code the order is CA, FR, MX, which matches the description order here. The selection
    // stays on Prizes|MX through both sorts.
    EXPECT_EQ(order(), (QStringList{u"Insurance recovery/CA"_s, u"prizes/FR"_s, u"Prizes/MX"_s}));
    EXPECT_EQ(Selected(Page->lsOther, 2), u"Prizes|MX"_s);
}

TEST_F(SK3IncomePage, APartnerWithoutRowsSeesNothingAndWritesNowhere)
{
    struct Case {
        const char* Name;
        bool NoPartners;
    };
    for (const Case c : {Case{"a partner the module has no row for", false}, Case{"no partners at all", true}}) {
        SCOPED_TRACE(c.Name);
        if (c.NoPartners) {
            // The loop always deletes the first shareholder until the table is empty, so it relies
            // on DeleteShareholder removing that row.
            while (DmSchK3->soK3Shareholders->RowCount() > 0)
                DmSchK3->DeleteShareholder(DmSchK3->soK3Shareholders->GetSchItem(0, u"SHID")->Text());
            DmSchK3->SetCurrentSHID(QString());
        } else {
            // "999" names no partner, so the module keeps no rows for it.
            DmSchK3->SetCurrentSHID(u"999"_s);
        }
        // The counts are taken before the turn, so the later checks prove that neither the turn,
        // the boxes nor the sorts add rows.
        const int incomeRows = DmSchK3->soK3Income->RowCount();
        const int otherRows = DmSchK3->soK3IncomeOther->RowCount();
        Turn();
        EXPECT_EQ(Income(), QStringList());
        EXPECT_EQ(Other(), QStringList());
        for (const QString& edit : {u"edClc"_s, u"edOvr"_s, u"edClcOth"_s, u"edOvrOth"_s}) {
            EXPECT_FALSE(Bed.Enabled(edit)) << edit.toStdString();
            EXPECT_EQ(Bed.Edit(edit)->Calc(), nullptr) << edit.toStdString();
        }
        EXPECT_EQ(Page->lbLineDesc->text(), u"Line Description"_s);
        EXPECT_EQ(Page->lbCountryOth->text(), u"Code or Country"_s);
        // With no rows, the percentage label stays empty.
        EXPECT_EQ(Bed.Control<QLabel>(u"lbSHPctInc")->text(), QString());
        // The filter and the sorts find nothing to act on.
        Check(u"1"_s, true);
        Check(u"1"_s, false);
        Bed.Click<QLabel>(u"lbByLine");
        Bed.Click<QLabel>(u"lbDescripSort");
        EXPECT_EQ(DmSchK3->soK3Income->RowCount(), incomeRows);
        EXPECT_EQ(DmSchK3->soK3IncomeOther->RowCount(), otherRows);
        if (!c.NoPartners)
            for (const QString& id : Partners) {
                EXPECT_EQ(Overrides(DmSchK3->soK3Income, id), QStringList());
                EXPECT_EQ(Overrides(DmSchK3->soK3IncomeOther, id), QStringList());
            }
    }
}
