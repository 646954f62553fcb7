/*
 * Shows Form 1118 Schedule D as a tab-stopped list with one entry per Schedule A row of the
 * current 1118. The Part 1 and Part 2 entries are bound to the selected row, and two totals are
 * bound to the 1118 record itself. PageTurn enables the totals only when a current 1118 exists,
 * keeps the row schedule in soThis and refills the list. Selecting an entry runs ListClick, which
 * enables the row fields, and AfterRecalculate rewrites the selected entry once its amounts no
 * longer match.
 */
#include "modules/foreign/f1118/U1118SchD.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/f1118/U1118SchParts.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TOvarisClass RegisteredFm1118SchD(u"TFm1118SchD", [](QWidget* p) -> QWidget* { return new TFm1118SchD(p); });

// The totals bind to the 1118's own record, and the row fields bind to its Schedule A row.
const QString kSchDForm = u"Dm1118.so1118."_s;
const QString kSchDRow = u"Dm1118.so1118.soSchAandSchB."_s;
// The amounts of an entry, in the order of its fields after the name.
const QStringList kSchDShown = {u"SchDTestIncProRata"_s, u"SchDTaxesPorA"_s, u"SchDToGrossUp"_s, u"SchDDeemedPaid"_s};
// Five stops split each entry into six fields: the name, the four amounts of kSchDShown and the
// country. The headings use the same stops.
const QList<int> kSchDStops = {32, 45, 58, 71, 84};

}  // namespace

TFm1118SchD::TFm1118SchD(QWidget* parent) : TFm1118Page(parent, u"TFm1118SchD"_s, 20215)
{
    using F1118Sch::THeading;
    const QString groups = F1118Sch::HeadingText({{}, {u"Part 1"_s, 25}, {}, {u"Part 2"_s, 25}}, kSchDStops);
    const QString headings = F1118Sch::HeadingText(
        {{u"Corporation"_s}, {u"Line 5"_s, 12}, {u"Line 9"_s, 12}, {u"Line 3"_s, 12}, {u"Line 4"_s, 12}, {u"Country"_s}},
        kSchDStops);

    BuildPage(this, Page(u"Schedule D (Form 1118)"_s, {
        Section(u"Tax Deemed Paid with respect to Sec 951A Income by Dom Corp filing the return (Sec 960(d))"_s, {
            Row({Label(u"lbYear"_s)}),
            Row({Label(u"lbHeader"_s)}),
            Row({Label(u"lbGroups"_s, groups)}).Across(),
            Row({Label(u"lbHeadings"_s, headings)}).Across(),
            Row({List(u"ls"_s, kSchDStops).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"btForeignCorps"_s, u"Foreign Corporations"_s).Pressed([this](QAbstractButton*) {
                ForeignCorporationsClick();
            })}),
            Row(u"Part 1, line 5 total:"_s, {Amount(u"edFormSchDTestIncProRata"_s, kSchDForm + u"SchDTestIncProRata"_s)}),
            Row(u"Part 1, line 9 total:"_s, {Amount(u"edFormSchDTaxesPorA"_s, kSchDForm + u"SchDTaxesPorA"_s)}),
        }),
        Section(u"Part 1"_s, {
            Row(u"5  Pro rata share of tested income in the tested income group"_s,
                {Amount(u"edSchDTestIncProRata"_s, kSchDRow + u"SchDTestIncProRata"_s)}),
            Row(u"6  Tested income in the tested income group"_s,
                {Amount(u"edSchDTestInc"_s, kSchDRow + u"SchDTestInc"_s)}),
            Row(u"7  Divide line 5 by line 6"_s, {Edit(u"edSchDDivide"_s, kSchDRow + u"SchDDivide"_s).Display().Chars(12)}),
            Row(u"8  Tested foreign income taxes (Form 5471, Schedule Q)"_s,
                {Amount(u"edSchD5471SchQ"_s, kSchDRow + u"SchD5471SchQ"_s)}),
            Row(u"9  Multiply line 7 by line 8"_s,
                {Amount(u"edSchDTaxesPorA"_s, kSchDRow + u"SchDTaxesPorA"_s).Display()}),
        }).Named(u"lbPart1"_s),
        Section(u"Part 2"_s, {
            Row(u"1  From Form 8992, Part II"_s, {Amount(u"edSchDFrom8992Part2"_s, kSchDRow + u"SchDFrom8992Part2"_s)}),
            Row(u"2  Inclusion"_s, {Amount(u"edSchDInclusion"_s, kSchDRow + u"SchDInclusion"_s).Display()}),
            Row(u"3  Gross-up (to Schedule A, line 3b)"_s,
                {Amount(u"edSchDToGrossUp"_s, kSchDRow + u"SchDToGrossUp"_s).Display()}),
            Row(u"4  Multiply Part 2, line 3 by 80%."_s,
                {Amount(u"edSchDDeemedPaid"_s, kSchDRow + u"SchDDeemedPaid"_s).Display()}),
        }).Named(u"lbPart2"_s),
    }));
    FindFrameLabels();
    lbPart1 = FindControl<QLabel>(this, u"lbPart1"_s);
    // The heading labels take the list's font, so their text, laid out on the same stops, lines up
    // with the entries.
    F1118Sch::UseListFont(FindControl<QLabel>(this, u"lbGroups"_s), ls);
    F1118Sch::UseListFont(FindControl<QLabel>(this, u"lbHeadings"_s), ls);
    // The two totals are kept apart so they can be enabled separately from the row fields.
    FFormFields = FindControls(this, {u"edFormSchDTestIncProRata", u"edFormSchDTaxesPorA"});
}

TFm1118SchD::~TFm1118SchD() = default;

void TFm1118SchD::PageTurn(QObject* sender)
{
    ShowYearAndHeader();
    // The totals belong to the 1118: without one there is nothing to enter them in.
    F1118::EnableDetail(FFormFields, F1118::Current1118() >= 0);
    // The row schedule is fetched again on each turn, before the list is filled from it.
    soThis = F1118Sch::SchARows();
    FillAndSelect();
    TFm1118Page::PageTurn(sender);
}

QString TFm1118SchD::Entry(int row) const
{
    const QString id = soThis->GetSchItem(row, u"CorpID")->Text();
    QString entry = F1118::CorpName(id);
    for (const QString& column : kSchDShown)
        entry += u'\t' + F1118::rjn(soThis->GetSchItem(row, column)->Text());
    return entry + u'\t' + F1118::CorpCountry(id);
}

void TFm1118SchD::FillAndSelect()
{
    F1118::FillList(ls, soThis, [this](int row) { return Entry(row); });
    // After the fill, the entry of the schedule's current row is selected.
    F1118::SelectRow(ls, soThis);
}

void TFm1118SchD::lsClick()
{
    ListClick(ls, soThis, {}, [this](bool selected) { EnableRowFields(selected); });
}

void TFm1118SchD::EnableRowFields(bool selected)
{
    // The edit and ckSpeeds controls from the Part 1 label to the end of the page, Part 2
    // included, follow the selection.
    F1118::EnableDetail(F1118::ControlsBetween(this, lbPart1, nullptr, F1118::ckSpeeds | F1118::ckEdits), selected);
}

void TFm1118SchD::AfterRecalculate(QObject*)
{
    // Nothing is done before the first turn has set soThis, or when no valid entry is selected.
    if (!soThis)
        return;
    const int row = F1118::SelectedRow(ls);
    if (row < 0 || row >= soThis->RowCount())
        return;
    for (int field = 0; field < kSchDShown.size(); ++field)
        if (soThis->GetSchItem(row, kSchDShown.at(field))->Text().trimmed() != F1118::EntryField(ls, row, field + 1)) {
            F1118::SetEntry(ls, row, Entry(row));
            return;
        }
}

void TFm1118SchD::ForeignCorporationsClick()
{
    F1118::ShowForeignCorporations(this);
    // Refilled so that a rename made in the dialog shows, with the current row selected again.
    FillAndSelect();
}
