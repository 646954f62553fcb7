/*
 * Shows the Schedule I Part 1 rows of the current 1118 as a tabbed list, with the selected row's
 * amounts edited below it through data paths under Dm1118.so1118.soSchI. On a page turn soThis is
 * taken for the current 1118, and the list is filled and a row selected; leaving packs that 1118's
 * records and clears soThis. Selecting a row switches the detail controls after lbPart1 and marks
 * whether an explanation exists. After a recalculation the selected list line is rewritten only
 * when its taxable or total text no longer matches. New and Delete add or remove rows and refill
 * the list, and Delete releases the calc layer around the removal.
 */
#include "modules/foreign/f1118/U1118SchI.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that makes the page on the given parent.
const TOvarisClass RegisteredFm1118SchI(u"TFm1118SchI", [](QWidget* p) -> QWidget* { return new TFm1118SchI(p); });

// Prefix of every amount's data path, for example Dm1118.so1118.soSchI.Taxable.
const QString SchI_Path = u"Dm1118.so1118.soSchI."_s;
constexpr int SchI_AmountWidth = 14;

// Tab stops of the list; the headings use them too so each heading starts over its column.
const QList<int> SchI_Stops = {38, 47, 63};

QString SchI_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, column)->Text();
}

// The headings over the list, each where its field starts.
QString SchI_Headings()
{
    // Taxable and Total are right-justified in 14 characters, as Entry does for the amounts below
    // them.
    const QStringList texts = {u"Corporation or code"_s, u"Country"_s, F1118::rjn(u"Taxable"_s, SchI_AmountWidth),
                               F1118::rjn(u"Total"_s, SchI_AmountWidth)};
    QString line = texts.front();
    // Pads or cuts the line to the next stop: Corporation or code, at 19 characters, is padded to
    // 38, Country brings it to 45, it is padded to 47 before Taxable, and that brings it to 61,
    // padded to 63 before Total.
    for (int i = 1; i < texts.size(); ++i)
        line = line.leftJustified(SchI_Stops[i - 1], u' ', true) + texts[i];
    return line;
}

}  // namespace

TFm1118SchI::TFm1118SchI(QWidget* parent) : TFm1118Page(parent, u"TFm1118SchI"_s, 20219)
{
    const auto entry = [](const QString& name, const char16_t* field) {
        return Amount(name, SchI_Path + QString::fromUtf16(field));
    };
    const auto figure = [](const QString& name, const char16_t* field) {
        return Amount(name, SchI_Path + QString::fromUtf16(field)).Display();
    };

    BuildPage(this, Page(u"Form 1118, Schedule I"_s, {
        Section({}, {
            Row({Label(u"lbYear"_s), Label(u"lbHeader"_s, u"Foreign Tax Credit ()"_s)}),
            Row({Button(u"bbCorporations"_s, u"Foreign Corporations"_s).Pressed([this](QAbstractButton*) {
                bbCorporationsClick();
            })}),
        }),
        Section(u"Schedule I, Part 1"_s, {
            Note(u"Reduction of Foreign Oil and Gas Taxes"_s),
            Row({Label(u"lbListHeadings"_s, SchI_Headings())}).Across(),
            Row({List(u"ls"_s, SchI_Stops).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })})
                .Across(),
            Row({Button(u"bbNew"_s, u"New"_s).Pressed([this](QAbstractButton*) { bbNewClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteClick(); })}),
            Row(u"2  Oil and gas extraction income"_s, {entry(u"edExtractionInc"_s, u"ExtractionInc")}),
            Row(u"3  Related income"_s, {entry(u"edRelatedIncome"_s, u"RelatedIncome")}),
            Row(u"4  Inclusions"_s, {entry(u"edInclusions"_s, u"Inclusions")}),
            Row(u"5  Other income"_s, {entry(u"edOtherIncome"_s, u"OtherIncome")}),
            Row(u"6  Total income (add lines 2 through 5)"_s, {figure(u"edTotalIncome"_s, u"TotalIncome")}),
            Row(u"7  Definitely allocable deductions"_s, {entry(u"edAllocableDeduc"_s, u"AllocableDeduc")}),
            Row(u"8  Apportioned deductions"_s, {entry(u"edApportioned"_s, u"Apportioned")}),
            Row(u"9  Total deductions (add lines 7 and 8)"_s, {figure(u"edTotalDeduc"_s, u"TotalDeduc")}),
            Row(u"10  Taxable income (subtract line 9 from line 6)"_s, {figure(u"edTaxable"_s, u"Taxable")}),
            Row(u"11  Taxes paid or accrued"_s, {entry(u"edPaidOrAccrued"_s, u"PaidOrAccrued")}),
            Row(u"12  Taxes deemed paid"_s, {entry(u"edDeemedPaid"_s, u"DeemedPaid")}),
            Row(u"Explain Line 11 and/or 12"_s,
                {Edit(u"edExplain"_s).Display().Chars(10).To(&edExplain),
                 Speed(u"sbExplain"_s, u"Explain"_s)
                     .WithHint(u"Explain how taxes paid or accrued, or deemed paid were figured"_s)
                     .Pressed([this](QAbstractButton*) { sbExplainClick(); })}),
            Row(u"13  Total (add lines 11 and 12)"_s, {figure(u"edTotal"_s, u"Total")}),
        }).Named(u"lbPart1"_s),
    }));
    FindFrameLabels();
    // lbPart1 marks where the detail controls begin for EnableDetail.
    lbPart1 = findChild<QLabel*>(u"lbPart1"_s);
    if (auto* headings = findChild<QLabel*>(u"lbListHeadings"_s)) {
        // Plain text and the list's own font keep the padded headings in line with the list's tab
        // stops.
        headings->setTextFormat(Qt::PlainText);
        headings->setFont(ls->font());
    }
}

TFm1118SchI::~TFm1118SchI() = default;

void TFm1118SchI::PageTurn(QObject* sender)
{
    ShowYearAndHeader();
    // soThis is null without Dm1118; the row handlers check it before reading rows.
    soThis = Dm1118 ? Dm1118->GetsoSchI(F1118::Current1118()) : nullptr;
    FillAndSelect();
    TFm1118Page::PageTurn(sender);
}

void TFm1118SchI::PageTurning(QObject*, QObject*)
{
    // Rows the preparer added and left blank go as the page is left.
    if (Dm1118 && F1118::Current1118() >= 0)
        Dm1118->PackSchIPart1Records(F1118::Current1118());
    // Cleared on leaving; PageTurn sets it again for whichever 1118 is current.
    soThis = nullptr;
}

QString TFm1118SchI::Entry(int row) const
{
    // An out-of-range row or a missing schedule gives an empty line instead of reading a missing
    // cell.
    if (!soThis || row < 0 || row >= soThis->RowCount())
        return {};
    const QString code = SchI_Cell(soThis, row, u"SingleLineCode").trimmed();
    const QString id = SchI_Cell(soThis, row, u"CorpID");
    // A row with a single-line code shows the code and no country; otherwise the name and country
    // come from the corporation that CorpID names.
    const QString name = code.isEmpty() ? F1118::CorpName(id) : code;
    const QString country = code.isEmpty() ? F1118::CorpCountry(id) : QString();
    // Tab-separated to match the list's stops; fields 2 and 3 are the ones AfterRecalculate
    // compares.
    return name + u'\t' + country + u'\t' + F1118::rjn(SchI_Cell(soThis, row, u"Taxable"), SchI_AmountWidth) + u'\t' +
           F1118::rjn(SchI_Cell(soThis, row, u"Total"), SchI_AmountWidth);
}

void TFm1118SchI::FillAndSelect()
{
    F1118::FillList(ls, soThis, [this](int row) { return Entry(row); });
    F1118::SelectRow(ls, soThis);
}

void TFm1118SchI::lsClick()
{
    ListClick(ls, soThis, {}, [this](bool selected) { EnableDetail(selected); });
}

void TFm1118SchI::EnableDetail(bool selected)
{
    // Every edit and speed button after lbPart1 is enabled together with the row's selection.
    F1118::EnableDetail(F1118::ControlsBetween(this, lbPart1, nullptr, F1118::ckSpeeds | F1118::ckEdits), selected);
    if (!selected || !soThis)
        return;
    const int row = soThis->Current();
    // Marks edExplain by whether this row's notes hold a PdorAccrd explanation.
    UpdateAttached(HasExplanation(Dm1118->GetsoSchINotes(F1118::Current1118(), row), u"PdorAccrd"_s), edExplain);
}

void TFm1118SchI::AfterRecalculate(QObject*)
{
    const int row = F1118::SelectedRow(ls);
    if (!soThis || row < 0 || row >= soThis->RowCount())
        return;
    // Compares list fields 2 and 3 with the trimmed cells and rewrites the line only when one of
    // them differs.
    if (F1118::EntryField(ls, row, 2) != SchI_Cell(soThis, row, u"Taxable").trimmed() ||
        F1118::EntryField(ls, row, 3) != SchI_Cell(soThis, row, u"Total").trimmed())
        F1118::SetEntry(ls, row, Entry(row));
}

void TFm1118SchI::bbNewClick()
{
    if (!soThis)
        return;
    // A single-line code needs no Foreign Corporations record: the pick is
    // offered with none, and tells what a line of income needs.
    F1118::TPicked picked;
    // Nothing is added when the pick is cancelled.
    if (!F1118::PickCorporation(this, false, picked))
        return;
    F1118::AddPickedRow(soThis, picked);
    FillAndSelect();
}

void TFm1118SchI::bbDeleteClick()
{
    const int row = F1118::SelectedRow(ls);
    if (!soThis || row < 0 || row >= soThis->RowCount())
        return;
    // The question names both the row and the 1118 it belongs to.
    if (!F1118::AskDelete(u"Delete Schedule I for "_s + F1118::RowDescription(soThis, row) +
                          u" for the following 1118: "_s + F1118::Form1118Description(F1118::Current1118()) +
                          u". Are you sure?"_s))
        return;
    // The edits show the row's cells: they let go before it is freed.
    ReleaseCalcLayer();
    soThis->DeleteRecord(row);
    // If the deleted row was the last and current, the current row moves back to the new last row;
    // with no rows left it becomes -1.
    if (soThis->Current() >= soThis->RowCount())
        soThis->SetCurrent(soThis->RowCount() - 1);
    // Rebuilt after the delete so the edits bind to the rows that remain.
    SetupCalcLayer();
    FillAndSelect();
}

void TFm1118SchI::sbExplainClick()
{
    const int row = F1118::SelectedRow(ls);
    // There is nothing to explain without a selected row.
    if (!soThis || row < 0)
        return;
    Explain(u"Explain how taxes paid or accrued, or deemed paid were figured"_s, u"SchI"_s, u"PdorAccrd"_s,
            Dm1118->GetsoSchINotes(F1118::Current1118(), row), edExplain);
}

void TFm1118SchI::bbCorporationsClick()
{
    F1118::ShowForeignCorporations(this);
    // Refilled because the list's names and countries come from the corporation records that can
    // be edited there.
    FillAndSelect();
}
