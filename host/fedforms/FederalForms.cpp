#include "host/fedforms/FederalForms.h"

#include "host/fedforms/PostalAddress.h"
#include "host/fedforms/FedPageLinks.h"

#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4797calc.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/Dm8586.h"
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FedPrint.h"
#include "host/fedforms/LineMath.h"
#include "host/fedforms/DueDates.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"

#include <QHash>
#include <QJsonArray>
#include <QPointer>

#include <algorithm>

#include <functional>
#include <memory>
#include <vector>

using namespace CalcDef;
using namespace Qt::StringLiterals;

// The modules' global pointers, null until their constructor passes them to Register.
// GetProgAndExtID and TDm8868::Rollover read DmFed only after checking it for null.
TDmFed* DmFed = nullptr;
TDm8868* Dm8868 = nullptr;
TDmSchK1* DmSchK1 = nullptr;
TControlledDataModule* DmReturn = nullptr;
TDm1041SchI* Dm1041SchI = nullptr;
TDm1116* Dm1116 = nullptr;
TDm8801* Dm8801 = nullptr;
TDm8995* Dm8995 = nullptr;

namespace {

using FedRecords::EmptyRecord;
using FedRecords::Headers;
using FedRecords::KeptPartHoldsEntries;
using FedRecords::Loose;
using FedRecords::Rec;
using FedRecords::RefuseKeptAsRead;
using FedRecords::RefuseWithEntries;
using FedRecords::Register;
using FedRecords::Unregister;

// Compares a remote record's location with the module's name, ignoring case, so "dm1116" and
// "Dm1116" name the same module.
bool SameModule(const QString& location, const TControlledDataModule& module)
{
    return location.compare(module.Name(), Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---------------------------------------------------------------- rollover

bool RecordHoldsEntries(TCalcHeader* record)
{
    // Reports, recursively, whether a record holds anything worth keeping. A null record holds
    // nothing, and any other members count at once. A remote header answers for its target when it
    // has one, and otherwise by what it carries or its extra members. A block holds entries if any
    // of its targets does, or if it carries something. An embedded schedule needs a non-empty row.
    // Any other record needs extra members or a non-empty element among its children.
    if (!record)
        return false;
    if (!record->OtherMembers().isEmpty())
        return true;
    switch (record->Kind()) {
    case TCalcKind::RemoteHeader: {
        auto* remote = static_cast<TRemoteHeader*>(record);
        // A remote header with a target defers wholly to it, so what the header itself carries is
        // then not looked at.
        if (TCalcHeader* target = remote->Target())
            return RecordHoldsEntries(target);
        return !remote->Carried().isEmpty() || !remote->Extra().isEmpty();
    }
    case TCalcKind::RemoteHeaderBlock: {
        auto* block = static_cast<TRemoteHeaderBlock*>(record);
        for (TCalcHeader* target : block->Targets())
            if (RecordHoldsEntries(target))
                return true;
        return !block->Carried().isEmpty() || !block->Extra().isEmpty();
    }
    case TCalcKind::EmbeddedSchHeader: {
        const TCalcSchedule* table = static_cast<TEmbeddedSchHeader*>(record)->Schedule();
        for (int row = 0; table && row < table->RowCount(); ++row)
            if (!table->EmptyRecord(row))
                return true;
        return false;
    }
    default:
        if (!record->Extra().isEmpty())
            return true;
        for (const auto& child : record->Children())
            if (const auto* element = dynamic_cast<const TCalcElement*>(child.get()); element && !element->IsEmpty())
                return true;
        return false;
    }
}

// Moves dates in a table kept among the record's other members, stored as {"columns": [names],
// "rows": [[cells]]}. Columns are matched by name, ignoring case. For example, names
// ["Name","Due"] and columns {"due"} select index 1, and every non-blank string in cell 1 is
// replaced by BumpDate(date, 1). A record with no "table" object is left alone.
void BumpKeptTableDates(TCalcHeader* record, const QStringList& columns)
{
    if (!record || !record->OtherMembers().value(u"table").isObject())
        return;
    QJsonObject table = record->OtherMembers().value(u"table").toObject();
    const QJsonArray names = table.value(u"columns").toArray();
    std::vector<qsizetype> dated;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (columns.contains(names[i].toString(), Qt::CaseInsensitive))
            dated.push_back(i);
    QJsonArray rows = table.value(u"rows").toArray();
    bool moved = false;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QJsonArray row = rows[r].toArray();
        for (const qsizetype i : dated) {
            // Rows shorter than a dated column, and cells that are not strings, are skipped rather
            // than indexed.
            if (i >= row.size() || !row[i].isString())
                continue;
            const QString date = row[i].toString();
            const QString next = IsBlank(date) ? date : BumpDate(date, 1);
            if (next != date) {
                row[i] = next;
                moved = true;
            }
        }
        // The row is a copy taken from the array, so it has to be written back. The table and rows
        // are copies in the same way, which is why both are reinserted below.
        rows[r] = row;
    }
    // When no cell changed, the record is neither rewritten nor marked modified.
    if (!moved)
        return;
    table.insert(u"rows"_s, rows);
    record->OtherMembers().insert(u"table"_s, table);
    record->MarkModified();
}

// Scans every calculation layer for remote records located in this module. A block counts when it
// carries anything or has extra members. A single remote header counts only when it has no current
// target and still carries values.
bool KeptAsReadHoldsEntries(const TControlledDataModule& module)
{
    for (TCalcComponent* layer : CalcLayers()) {
        for (TRemoteHeaderBlock* block : layer->RemoteBlocks())
            if (SameModule(block->Location(), module) && (!block->Carried().isEmpty() || !block->Extra().isEmpty()))
                return true;
        for (TRemoteHeader* remote : layer->RemoteHeaders())
            if (SameModule(remote->Location(), module) && !remote->CurrentTarget() && !remote->Carried().isEmpty())
                return true;
    }
    return false;
}

// Four header records (the first holds three named elements) and thirteen loose elements, then
// Register.
TDm1041SchI::TDm1041SchI() : TControlledDataModule(u"Dm1041SchI"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM1041SCHI1$"_s, u"ioAltMin1"_s, &ioAltMin1,
                     {El(u"ce1041SchIAdjTotalIncOvr"_s, &ce1041SchIAdjTotalIncOvr),
                      El(u"ce1041SchITentMinTax"_s, &ce1041SchITentMinTax), El(u"ce1041SchIAMT"_s, &ce1041SchIAMT)}),
                 Rec(u"FORM1041SCHI2$"_s, u"ioAltMin2"_s, &ioAltMin2),
                 Rec(u"FORM1041SCHI3$"_s, u"ioAltMin3"_s, &ioAltMin3),
                 Rec(u"FORM1041SCHIADJ$"_s, u"ioAltMinAdj"_s, &ioAltMinAdj)}),
        Loose({El(u"ceSchIGrantorTrust"_s, &ceSchIGrantorTrust),
               El(u"ce1041SchIAdjTotalInc"_s, &ce1041SchIAdjTotalInc), El(u"ce1041SchITaxes"_s, &ce1041SchITaxes),
               El(u"ce1041SchIOtherAdj1"_s, &ce1041SchIOtherAdj1), El(u"ce1041SchIOtherAdj2"_s, &ce1041SchIOtherAdj2),
               El(u"ce1041SchIExemptInt"_s, &ce1041SchIExemptInt), El(u"ce1041SchICapGain"_s, &ce1041SchICapGain),
               El(u"ce1041SchICapLoss"_s, &ce1041SchICapLoss), El(u"ce1041SchIRegTax"_s, &ce1041SchIRegTax),
               El(u"ce1041SchIForTaxCred"_s, &ce1041SchIForTaxCred),
               El(u"ce1041SchITaxableInc"_s, &ce1041SchITaxableInc),
               El(u"ce1041SchIRegTaxLessFTC"_s, &ce1041SchIRegTaxLessFTC),
               El(u"ce1041SchIAltMinTax"_s, &ce1041SchIAltMinTax)}),
    });
    Register(Dm1041SchI, this);
}

TDm1041SchI::~TDm1041SchI() { Unregister(Dm1041SchI, this); }

// Only the four header records are emptied; the loose elements are not touched here.
void TDm1041SchI::Rollover()
{
    // The year's alternative minimum tax: the credit it gives later years is
    // Form 8801's, not this schedule's.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{ioAltMin1, ioAltMin2, ioAltMin3, ioAltMinAdj})
        EmptyRecord(record);
}

// The list table's columns are the entered columns followed by the figured ones, built by the
// lambda below. The single-form record "FORM1116$" holds the same three entered values outside the
// list.
TDm1116::TDm1116() : TControlledDataModule(u"Dm1116"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM1116MISC$"_s, u"io1116Misc"_s, &io1116Misc),
                 Rec(u"FORM1116$"_s, u"io1116"_s, &io1116,
                     {El(u"ce1116ForeignIncome"_s, &ce1116ForeignIncome),
                      El(u"ce1116TaxesAvail"_s, &ce1116TaxesAvail), El(u"ce1116Category"_s, &ce1116Category)}),
                 Table(u"FORM1116LIST$"_s, u"io1116List"_s, &io1116List, u"so1116"_s, &so1116,
                       [] {
                           std::vector<TCalcDef> columns;
                           for (const QString& column : EnteredColumns() + FiguredColumns())
                               columns.push_back(Col(column));
                           return columns;
                       }())}),
        Loose({El(u"ce1116Input1"_s, &ce1116Input1), El(u"ce1116TaxableIncome"_s, &ce1116TaxableIncome),
               El(u"ce1116TotalTax"_s, &ce1116TotalTax), El(u"ce1116Input2"_s, &ce1116Input2),
               El(u"ce1116Input3"_s, &ce1116Input3), El(u"ce1116Input4"_s, &ce1116Input4),
               El(u"ce1116Limitation"_s, &ce1116Limitation), El(u"ce1116Credit"_s, &ce1116Credit)}),
    });
    Register(Dm1116, this);
}

TDm1116::~TDm1116() { Unregister(Dm1116, this); }

// The index of a category here is the index PartIVLines passes to CategoryLetter, and the index of
// its line in the result.
const QStringList& TDm1116::Categories()
{
    static const QStringList categories{u"Section 951A category income"_s,
                                        u"Foreign branch category income"_s,
                                        u"Passive category income"_s,
                                        u"General category income"_s,
                                        u"Section 901(j) income"_s,
                                        u"Certain income re-sourced by treaty"_s,
                                        u"Lump-sum distributions"_s};
    return categories;
}

const QStringList& TDm1116::EnteredColumns()
{
    static const QStringList columns{u"Category"_s, u"TaxesAvail"_s, u"ForeignIncome"_s};
    return columns;
}

const QStringList& TDm1116::FiguredColumns()
{
    static const QStringList columns{u"Limitation"_s, u"Credit"_s};
    return columns;
}

// The list rows that have something in an entered column; figured columns alone do not make a row
// a form.
QList<int> TDm1116::FormRows() const { return RowsWithEntries(so1116, EnteredColumns()); }

// Returns Categories().size() + 1 texts: one per category, then the total. With fewer than two
// forms, every text is empty. Otherwise each category sums the Credit of the forms whose trimmed
// Category equals CategoryLetter(i). For example, credits of 100 under index 0 and 50 under index
// 2 give lines[0] for 100, lines[2] for 50 and the last line for 150.
QStringList TDm1116::PartIVLines() const
{
    const QList<int> forms = FormRows();
    QStringList lines(Categories().size() + 1);
    if (forms.size() < 2)
        return lines;
    // A form whose category is not chosen has no line of its own here.
    TFigure total;
    for (int i = 0; i < Categories().size(); ++i) {
        TFigure category;
        for (const int form : forms)
            if (so1116->GetSchItem(form, u"Category")->Text().trimmed() == CategoryLetter(i))
                category.Add(so1116->GetSchItem(form, u"Credit"));
        lines[i] = category.Text();
        total.Add(category);
    }
    lines.back() = total.Text();
    return lines;
}

// Puts the single-form entry ahead of the listed forms when any of its three elements holds
// something. After AddRow, each row's entered columns are copied into the next row from the bottom
// up, so no row is overwritten before it is copied. Row 0 then takes the single form, and the
// three elements are blanked so the form is not moved twice.
void TDm1116::MoveSingleFormIntoList()
{
    if (ce1116ForeignIncome->IsEmpty() && ce1116TaxesAvail->IsEmpty() && ce1116Category->IsEmpty())
        return;
    // First in the list: the forms entered since move down a row.
    so1116->AddRow();
    for (int row = so1116->RowCount() - 1; row > 0; --row)
        for (const QString& column : EnteredColumns())
            so1116->GetSchItem(row, column)->SetText(so1116->GetSchItem(row - 1, column)->Text());
    so1116->GetSchItem(0, u"Category")->SetText(ce1116Category->Text().trimmed());
    so1116->GetSchItem(0, u"TaxesAvail")->SetText(ce1116TaxesAvail->Text());
    so1116->GetSchItem(0, u"ForeignIncome")->SetText(ce1116ForeignIncome->Text());
    for (TCalcElement* moved : {ce1116Category, ce1116TaxesAvail, ce1116ForeignIncome})
        moved->SetText(QString());
    so1116->MarkModified();
    io1116->MarkModified();
}

// The Refuse checks come first. The single form is then moved into the list so that its carryover
// is figured along with the others in the loop below.
void TDm1116::Rollover()
{
    RefuseWithEntries(*this, {io1116Misc}, u"Form 1116"_s, u"foreign tax carryover"_s);
    RefuseKeptAsRead(*this, {io1116, io1116List}, u"Form 1116"_s, u"foreign tax carryover"_s);
    MoveSingleFormIntoList();
    // Each form's taxes its credit did not take carry into next year's
    // taxes available of its category (line 14, where line 10 brings
    // them); the income was the year's. A form left with nothing to carry
    // keeps its category for next year.
    for (int row = 0; row < so1116->RowCount(); ++row) {
        // The carryover comes from the form's taxes available and the credit taken, and replaces
        // the taxes available in place.
        const QString carried =
            CreditCarryover(so1116->GetSchItem(row, u"TaxesAvail"), so1116->GetSchItem(row, u"Credit"));
        so1116->GetSchItem(row, u"TaxesAvail")->SetText(carried);
        for (const QString& column : QStringList{u"ForeignIncome"_s} + FiguredColumns())
            so1116->GetSchItem(row, column)->SetText(QString());
    }
    so1116->MarkModified();
}

// The Part III record is given no member pointer, so its six elements are reached only through
// CalcLayer->FindElement, as Rollover does.
TDm8801::TDm8801() : TControlledDataModule(u"Dm8801"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM8801$"_s, u"io8801"_s, &io8801, {El(u"ce8801Available"_s, &ce8801Available)}),
                 // Parts I and II: last year's figures ("FORM8801P1$"
                 // positions 1-7, added by this build; "FORM8801$" keeps
                 // fields of other layouts at its other positions).
                 Rec(u"FORM8801P1$"_s, u"io8801Part1"_s, &io8801Part1,
                     {El(u"ce8801Line1"_s, &ce8801Line1), El(u"ce8801Line2"_s, &ce8801Line2),
                      El(u"ce8801Line3"_s, &ce8801Line3), El(u"ce8801Line12"_s, &ce8801Line12),
                      El(u"ce8801Line14"_s, &ce8801Line14), El(u"ce8801Line16"_s, &ce8801Line16),
                      El(u"ce8801Line20"_s, &ce8801Line20)}),
                 // Part III: the figures of last year's return and worksheets
                 // it starts from ("FORM8801P3$" positions 1-6, added by this
                 // build), reached by name.
                 Rec(u"FORM8801P3$"_s, u"io8801Part3"_s, nullptr,
                     {El(u"ce8801Line27"_s), El(u"ce8801Line28"_s), El(u"ce8801Line29"_s),
                      El(u"ce8801SchDws10"_s), El(u"ce8801Line35"_s), El(u"ce8801Line42"_s)})}),
        Loose({El(u"ce8801EntityType"_s, &ce8801EntityType), El(u"ce8801RegTax"_s, &ce8801RegTax),
               El(u"ce8801TentMinTax"_s, &ce8801TentMinTax), El(u"ce8801Credit"_s, &ce8801Credit)}),
    });
    Register(Dm8801, this);
}

TDm8801::~TDm8801() { Unregister(Dm8801, this); }

// Elements not found, or already empty, are left as they are, so repeated rollovers set nothing.
void TDm8801::Rollover()
{
    // Last year's figures of Part III are no figures of the next year.
    for (const char16_t* entry : {u"ce8801Line27", u"ce8801Line28", u"ce8801Line29", u"ce8801SchDws10",
                                  u"ce8801Line35", u"ce8801Line42"})
        if (ICalcElement* element = CalcLayer->FindElement(entry); element && !element->IsEmpty())
            element->SetText(QString());
}

// Tclc8868 is built after Build, which has been given &so8868, so that it receives the table
// rather than a null pointer.
TDm8868::TDm8868() : TControlledDataModule(u"Dm8868"_s)
{
    // The columns the returns read and write; "ID" is the program and
    // extension identifier a row is found by.
    CalcLayer->Build({
        Headers({Table(u"FORM8868$"_s, u"io8868"_s, &io8868, u"so8868"_s, &so8868,
                       {Col(u"ID"_s), Col(u"FileIt"_s), Col(u"ExtType"_s), Col(u"ExtDate"_s), Col(u"BalDue"_s),
                        Col(u"Payment5330"_s), Col(u"InitialRet"_s), Col(u"FinalRet"_s), Col(u"AcctPer"_s),
                        Col(u"FYBegin"_s), Col(u"Printed"_s), Col(u"BooksBus"_s), Col(u"Books"_s),
                        Col(u"BooksAddress"_s), Col(u"BooksCity"_s), Col(u"BooksState"_s), Col(u"BooksZip"_s),
                        Col(u"TelNo"_s), Col(u"FaxNo"_s), Col(u"NoUSAoffice"_s), Col(u"GroupNum"_s),
                        Col(u"TentTaxClc"_s), Col(u"TentTaxOvr"_s), Col(u"TentTax"_s), Col(u"PriorOverpayClc"_s),
                        Col(u"PriorOverpayOvr"_s), Col(u"PriorOverpay"_s), Col(u"EstTaxClc"_s), Col(u"EstTaxOvr"_s),
                        Col(u"EstTax"_s), Col(u"CreditsClc"_s), Col(u"CreditsOvr"_s), Col(u"Credits"_s),
                        Col(u"BalDueClc"_s), Col(u"BooksProvince"_s), Col(u"BooksCountry"_s),
                        Col(u"BooksForZip"_s),
                        // The members of a group an extension for part of the group is for.
                        Nested(u"so8868Groups"_s, nullptr, {Col(u"Name"_s), Col(u"FEIN"_s)})})}),
    });
    cs8868 = std::make_unique<Tclc8868>(so8868);
    Register(Dm8868, this);
}

TDm8868::~TDm8868() { Unregister(Dm8868, this); }

// Null when there is no table, the row is out of range, or the table has no embedded schedules;
// otherwise the row's first embedded schedule.
TCalcSchedule* TDm8868::GroupMembers(int row) const
{
    if (!so8868 || row < 0 || row >= so8868->RowCount() || so8868->GetEmbSchCount() == 0)
        return nullptr;
    return so8868->GetEmbSch(row, 0);
}

// True once any member row has a non-blank Name. A member entered with only a FEIN does not count.
bool TDm8868::ForPartOfGroup(int row) const
{
    TCalcSchedule* members = GroupMembers(row);
    for (int member = 0; members && member < members->RowCount(); ++member)
        if (!IsBlank(members->GetSchItem(member, u"Name")->Text()))
            return true;
    return false;
}

// For return years 1 to 2022 the identifier is prog + "1"; for 2023 on, or when the year is
// unknown (DmFed null or year 0), it is "990" + prog. For example, "T" gives "T1" in 2022 and
// "990T" in 2023, and "" gives "1" and "990".
QString TDm8868::GetProgAndExtID(const QString& prog)
{
    const int year = DmFed ? DmFed->ReturnYear : 0;
    if (year > 0 && year < 2023)
        return prog + u'1';
    return u"990"_s + prog;
}

// Each row keeps only the organization's books, contact, group and ID columns and loses its extra
// members. When next year names rows by return, the IDs "1" and "T1" become "990" and "990T".
void TDm8868::Rollover()
{
    static const QStringList kept = {u"ID"_s,          u"BooksBus"_s,     u"Books"_s,       u"BooksAddress"_s,
                                     u"BooksCity"_s,   u"BooksState"_s,   u"BooksZip"_s,    u"BooksProvince"_s,
                                     u"BooksCountry"_s, u"BooksForZip"_s, u"TelNo"_s,       u"FaxNo"_s,
                                     u"NoUSAoffice"_s, u"GroupNum"_s};
    // The form of 2023 names its rows by return, the forms before it by
    // program and extension: next year's row must be found by next year's name.
    const int nextYear = DmFed && DmFed->ReturnYear > 0 ? DmFed->ReturnYear + 1 : 0;
    // An unknown next year counts as renamed, matching GetProgAndExtID, which uses the "990" form
    // when the year is unknown.
    const bool renamed = nextYear == 0 || nextYear >= 2023;
    const auto hasRow = [this](const QString& id) { return cs8868->FindProgAndExtPage(id) >= 0; };
    for (int row = 0; row < so8868->RowCount(); ++row) {
        so8868->ClearIndexedRecord(row, kept, false);
        TCalcRow* r = so8868->Row(row);
        if (!r->Extra().isEmpty()) {
            r->Extra() = QJsonObject();
            so8868->MarkModified();
        }
        ICalcElement* id = so8868->GetSchItem(row, u"ID");
        if (!renamed)
            continue;
        // A row is renamed only when no row already carries the new name, so two rows never end
        // with one ID; break stops after the first match.
        for (const QString& prog : {QString(), u"T"_s})
            if (id->Text() == prog + u'1' && !hasRow(u"990"_s + prog)) {
                id->SetText(u"990"_s + prog);
                break;
            }
    }
    so8868->Pack({u"ID"_s});
}

// Two header records, "QBI$" holding the income and loss-carryover elements, and eleven loose
// elements.
TDm8995::TDm8995() : TControlledDataModule(u"Dm8995"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"QBI$"_s, u"ioQBI"_s, &ioQBI,
                     {El(u"ce8995QBI"_s, &ce8995QBI), El(u"ce8995QBILossCO"_s, &ce8995QBILossCO),
                      El(u"ce8995REIT"_s, &ce8995REIT), El(u"ce8995REITLossCO"_s, &ce8995REITLossCO)}),
                 Rec(u"QBISCH$"_s, u"ioQBISch"_s, &ioQBISch)}),
        Loose({El(u"ce8995Input1"_s, &ce8995Input1), El(u"ce8995Input2"_s, &ce8995Input2),
               El(u"ce8995CapGain1"_s, &ce8995CapGain1), El(u"ce8995CapGain2"_s, &ce8995CapGain2),
               El(u"ce8995QualDiv"_s, &ce8995QualDiv), El(u"ce8995TaxableIncome"_s, &ce8995TaxableIncome),
               El(u"ce8995NetCapGain"_s, &ce8995NetCapGain), El(u"ce8995IncomeLimit"_s, &ce8995IncomeLimit),
               El(u"ce8995Deduction"_s, &ce8995Deduction), El(u"ce8995QBILossNext"_s, &ce8995QBILossNext),
               El(u"ce8995REITLossNext"_s, &ce8995REITLossNext)}),
    });
    Register(Dm8995, this);
}

TDm8995::~TDm8995() { Unregister(Dm8995, this); }

// Computes the loss carryforwards before EmptyRecord(ioQBI), because that record holds both the
// income and the carried-in elements the computation reads.
void TDm8995::Rollover()
{
    RefuseKeptAsRead(*this, {ioQBI, ioQBISch}, u"Form 8995"_s, u"qualified business loss carryforward"_s);
    RefuseWithEntries(*this, {ioQBISch}, u"Form 8995"_s, u"qualified business loss carryforward"_s);
    // A net loss of either kind, after the loss carried in, is next year's carryforward.
    const auto lossOf = [](const ICalcElement* income, const ICalcElement* carriedIn) {
        // Net of the income less the loss carried in; only a negative net is a loss. For example,
        // an income of -3000 with 2000 carried in gives -5000, so 5000 carries forward; an income
        // of 4000 with 1000 carried in gives 0.
        const qint64 net = income->AsAmount() - carriedIn->AsAmount();
        return net < 0 ? -net : 0;
    };
    const qint64 qbiLoss = lossOf(ce8995QBI, ce8995QBILossCO);
    const qint64 reitLoss = lossOf(ce8995REIT, ce8995REITLossCO);
    EmptyRecord(ioQBI);
    if (qbiLoss > 0)
        ce8995QBILossCO->SetAmount(qbiLoss);
    if (reitLoss > 0)
        ce8995REITLossCO->SetAmount(reitLoss);
    // The record is marked modified only when a carryforward was written into it.
    if (qbiLoss > 0 || reitLoss > 0)
        ioQBI->MarkModified();
}

// Two header records; no loose elements.
TDmSchK1::TDmSchK1() : TControlledDataModule(u"DmSchK1"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"PSK1$"_s, u"ioPSK1"_s, &ioPSK1), Rec(u"ETK1$"_s, u"ioETK1"_s, &ioETK1)}),
    });
    Register(DmSchK1, this);
}

TDmSchK1::~TDmSchK1() { Unregister(DmSchK1, this); }

void TDmSchK1::CalcTotals() {}

// Both K-1 records are emptied whole; nothing carries into next year.
void TDmSchK1::Rollover()
{
    EmptyRecord(ioPSK1);
    EmptyRecord(ioETK1);
}

// The shared federal records: e-file responsibility and signature, attached PDFs, transmission
// history, notes, common elections, the 5884 and 8846 credit screens, preparation time, and five
// loose elements.
TDmFed::TDmFed() : TControlledDataModule(u"DmFed"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"EFILE$"_s, u"ioEFileResponsibility"_s, &ioEFileResponsibility),
                 // One row per PDF file attached to a return: the return it goes with ("990",
                 // "990T", "8868"), the preparer's description (the IRS reads it), the file.
                 Table(u"PDFFILES$"_s, u"ioPDFFiles"_s, &ioPDFFiles, u"soPDFFiles"_s, &soPDFFiles,
                       {Col(u"Prog"_s), Col(u"Description"_s), Col(u"FileName"_s)}),
                 // One row per submission made of the return: what was filed ("990",
                 // "990EZ", "990N", "990T", "8868"), when, its submission id, the package
                 // written and its state ("Prepared" until an acknowledgement says more);
                 // the digest of the return's data it was made from, and the day the
                 // preparer was told the return had changed since.
                 Table(u"TRANSHISTORY$"_s, u"ioTransHistory"_s, &ioTransHistory, u"soTransHistory"_s,
                       &soTransHistory,
                       {Col(u"Kind"_s), Col(u"Date"_s), Col(u"SubmissionId"_s), Col(u"Package"_s),
                        Col(u"Status"_s), Col(u"Digest"_s), Col(u"Changed"_s)}),
                 Rec(u"EFILESIGN$"_s, u"ioEFileSign"_s, &ioEFileSign,
                     {El(u"ceEFileIt"_s, &ceEFileIt), El(u"ceEFOfficerFirst"_s, &ceEFOfficerFirst),
                      El(u"ceEFOfficerLast"_s, &ceEFOfficerLast), El(u"ceEFOfficerTitle"_s, &ceEFOfficerTitle),
                      El(u"ceEFOfficerPIN"_s, &ceEFOfficerPIN), El(u"ceEFOfficerEMail"_s, &ceEFOfficerEMail),
                      El(u"ceEFSignatureDate"_s, &ceEFSignatureDate), El(u"ceEFIN"_s, &ceEFIN),
                      El(u"ceEFEROPIN"_s, &ceEFEROPIN), El(u"ceEFSignatureOption"_s, &ceEFSignatureOption),
                      El(u"ceEFPayByWithdrawal"_s, &ceEFPayByWithdrawal),
                      El(u"ceEFOfficerPhone"_s, &ceEFOfficerPhone), El(u"ceEFSignFirst"_s, &ceEFSignFirst),
                      El(u"ceEFSignLast"_s, &ceEFSignLast), El(u"ceEFSignSSN"_s, &ceEFSignSSN),
                      El(u"ceEFPrepDate"_s, &ceEFPrepDate), El(u"ceEFIRSRespParty"_s, &ceEFIRSRespParty),
                      El(u"ceEFTaxpayerPIN"_s, &ceEFTaxpayerPIN), El(u"ceSubmissionID"_s, &ceSubmissionID)}),
                 // One row per note; "FormID" keys it, "Group" gathers the notes of one purpose.
                 Table(u"NOTES$"_s, u"ioNotes"_s, &ioNotes, u"soNotes"_s, &soNotes,
                       {Col(u"FormID"_s), Col(u"Group"_s), Col(u"Description"_s), Col(u"LineRef"_s),
                        Col(u"RegRef"_s), Col(u"Amount1"_s), Col(u"Amount2"_s), Col(u"Explanation"_s)}),
                 // The elections the preparer makes on the Common Elections dialog.
                 Rec(u"USERELECTIONS$"_s, u"ioUserElections"_s, &ioUserElections,
                     {El(u"ceElectDeMinimis"_s, &ceElectDeMinimis), El(u"ceElect179f"_s, &ceElect179f),
                      El(u"ceElect179fProperty"_s, &ceElect179fProperty),
                      El(u"ceElectCapRepairs"_s, &ceElectCapRepairs),
                      El(u"ceElectSmallTaxpayer"_s, &ceElectSmallTaxpayer),
                      El(u"ceElectSmallTaxpayerBuildings"_s, &ceElectSmallTaxpayerBuildings)}),
                 Rec(u"C5884SCRN$"_s, u"io5884"_s, &io5884, {El(u"ce5884CreditEntered"_s, &ce5884CreditEntered)}),
                 Rec(u"C8846SCRN$"_s, u"io8846"_s, &io8846,
                     {El(u"ce8846CreditEntered"_s, &ce8846CreditEntered),
                      El(u"ce8846ComputationExpln"_s, &ce8846ComputationExpln)}),
                 Rec(u"PREPTIME$"_s, u"ioPrepTime"_s, &ioPrepTime, {El(u"cePrepTime"_s, &cePrepTime)})}),
        Loose({El(u"ceNameOnReturn"_s, &ceNameOnReturn), El(u"ceFEIN"_s, &ceFEIN),
               El(u"ceefPYIncome"_s, &ceefPYIncome), El(u"ce5884Credit"_s, &ce5884Credit),
               El(u"ce8846Credit"_s, &ce8846Credit)}),
    });
    Register(DmFed, this);
}

TDmFed::~TDmFed() { Unregister(DmFed, this); }

// The base class empties the records; GenInfo lives outside them and is reset separately.
void TDmFed::EmptyForNextClient()
{
    TControlledDataModule::EmptyForNextClient();
    GenInfo.Clear();
}

namespace {

// Page objects keyed by form name. A QPointer becomes null when its object is destroyed, so
// FedPageLink returns null for a deleted page as well as for an unknown form.
QHash<QString, QPointer<QObject>>& FF_PageLinks()
{
    static QHash<QString, QPointer<QObject>> pages;
    return pages;
}

}  // namespace

// Replaces the whole map on each call; pairs with a null page are left out, so their forms read
// back as null.
void SetFedPageLinks(std::initializer_list<std::pair<QString, QObject*>> pages)
{
    FF_PageLinks().clear();
    for (const auto& [form, page] : pages)
        if (page)
            FF_PageLinks().insert(form, page);
}

QObject* FedPageLink(const QString& form) { return FF_PageLinks().value(form).data(); }

// The figured credit is the entered credit, taken as a figure.
void TDmFed::Calc5884() { SetFigure(ce5884Credit, TFigure::Of(ce5884CreditEntered)); }

void TDmFed::Calc8846() { SetFigure(ce8846Credit, TFigure::Of(ce8846CreditEntered)); }

void TDmFed::RolloverCredits()
{
    EmptyRecord(io5884);
    EmptyRecord(io8846);
}

// Attachments, transmission history and preparation time start empty next year. The officer's
// name, title, e-mail, phone and the EFIN stay in ioEFileSign.
void TDmFed::RolloverEFile()
{
    EmptyRecord(ioPDFFiles);
    EmptyRecord(ioTransHistory);
    EmptyRecord(ioPrepTime);
    // A signature is given for one return: next year's is signed anew.
    BlankOutElements({ceEFOfficerPIN, ceEFSignatureDate, ceEFEROPIN, ceEFPayByWithdrawal, ceSubmissionID});
}

QString TDmFed::BumpupFriday415(const QString& due) const { return BumpupFriday415Rule(due); }

// With useHurricaneDueDate false the date comes back unchanged; otherwise the postponement is
// looked up by the return's state in GenInfo.
QString TDmFed::BumpupDueDateForHurricaneToNextYear(const QString& due, bool useHurricaneDueDate) const
{
    return useHurricaneDueDate ? PostponeForDisaster(due, GenInfo.State) : due;
}

QString TDmFed::BumpupDueDateForCoronaVirus(const QString& due) const { return PostponeForCoronaVirus(due); }

// Decided by the return's state in GenInfo and the given return year.
bool TDmFed::QualifiesForFEMAFilingRelief(int returnYear) const
{
    return DisasterReliefCoversFilingSeason(GenInfo.State, returnYear);
}

// ---------------------------------------------------------------- general information

void TGenInfo::SetCorpInfo(const QString& name, const QString& name2, const QString& ein, const QString& fourth,
                           const QString& fifth)
{
    Name = name;
    Name2 = name2;
    EIN = ein;
    Fourth = fourth;
    Fifth = fifth;
}

void TGenInfo::SetTpInfo(const QString& first, const QString& last, const QString& nameLine, const QString& ssn)
{
    TpFirst = first;
    TpLast = last;
    TpNameLine = nameLine;
    TpSSN = ssn;
}

void TGenInfo::SetSpInfo(const QString& first, const QString& last, const QString& nameLine, const QString& ssn)
{
    SpFirst = first;
    SpLast = last;
    SpNameLine = nameLine;
    SpSSN = ssn;
}

void TGenInfo::SetAddress(const QString& addr, const QString& city, const QString& state, const QString& zip,
                          const QString& foreignProvince, const QString& foreignCountry, const QString& foreignZip)
{
    Address = addr;
    City = city;
    State = state;
    Zip = zip;
    ForeignProvince = foreignProvince;
    ForeignCountry = foreignCountry;
    ForeignZip = foreignZip;
}

void TGenInfo::SetFYDates(const QDate& begin, const QDate& end)
{
    FYBegin = begin;
    FYEnd = end;
}

// Assigning a default-constructed value resets every field, the fiscal-year dates included.
void TGenInfo::Clear() { *this = TGenInfo{}; }

// ---------------------------------------------------------------- creation

namespace {

// A module's layer name, checked before making it, and the factory that makes it.
struct TFederalForm {
    const char16_t* Layer;
    std::function<std::unique_ptr<TControlledDataModule>()> Make;
};

template <class T>
std::unique_ptr<TControlledDataModule> Make()
{
    return std::make_unique<T>();
}

// The order here is the order of creation, and FreeFederalForms frees in the reverse order.
const std::vector<TFederalForm>& FederalFormList()
{
    static const std::vector<TFederalForm> list = {
        {u"DmSchD", Make<TDmSchD>}, {u"Dm1041SchI", Make<TDm1041SchI>}, {u"Dm1116", Make<TDm1116>}, {u"Dm1118", Make<TDm1118>},
        {u"Dm2220", Make<TDm2220>}, {u"Dm2439", Make<TDm2439>},         {u"Dm3468", Make<TDm3468>},
        {u"Dm3800", Make<TDm3800>}, {u"Dm4136", Make<TDm4136>},         {u"Dm4255", Make<TDm4255>},
        {u"Dm4562", Make<Tdm4562>}, {u"Dm4626", Make<TDm4626>},         {u"Dm4684", Make<TDm4684>},
        {u"Dm4797", Make<TDm4797>}, {u"Dm4952", Make<TDm4952>},         {u"Dm6252", Make<TDm6252>},
        {u"Dm6765", Make<TDm6765>}, {u"Dm8283", Make<TDm8283>},         {u"Dm8801", Make<TDm8801>},
        {u"Dm8824", Make<TDm8824>}, {u"Dm8826", Make<TDm8826>},         {u"Dm8827", Make<TDm8827>},
        {u"Dm8868", Make<TDm8868>}, {u"Dm8936", Make<TDm8936>},         {u"Dm8941", Make<TDm8941>},
        {u"Dm8949", Make<TDm8949>}, {u"Dm8995", Make<TDm8995>},         {u"DmSchK1", Make<TDmSchK1>},
        {u"DmFed", Make<TDmFed>},   {u"Dm3115", Make<TDm3115>},
        {u"Dm1125A", Make<TDm1125A>}, {u"Dm7205", Make<TDm7205>}, {u"Dm8990", Make<TDm8990>},
        {u"Dm982", Make<TDm982>},
        {u"Dm7004", Make<TDm7004>}, {u"Dm8586", Make<TDm8586>}, {u"Dm8697", Make<TDm8697>},
        {u"Dm8866", Make<TDm8866>},
        {u"DmSchM3", Make<TDmSchM3>}, {u"DmSchK2", Make<TDmSchK2>}, {u"DmSchK3", Make<TDmSchK3>},
    };
    return list;
}

// Owns only the modules CreateFederalForms made. Modules whose layer was already there are never
// added, so they are not freed here.
std::vector<std::unique_ptr<TControlledDataModule>>& Created()
{
    static std::vector<std::unique_ptr<TControlledDataModule>> created;
    return created;
}

}  // namespace

// Each listed module is made only when no calculation layer of its name exists yet. The print
// pages are registered after all modules are made.
void CreateFederalForms()
{
    // A module already there (a test's own, or one a module library brought)
    // keeps its layer: two layers of one name would split the records kept for it.
    for (const TFederalForm& form : FederalFormList())
        if (!FindCalcLayer(QStringView(form.Layer)))
            Created().push_back(form.Make());
    RegisterFederalPrintPages();
}

// pop_back destroys each module through its unique_ptr, running its destructor and so its
// Unregister call.
void FreeFederalForms()
{
    // Last made, first freed: the returns carry each one's records again as it goes.
    auto& created = Created();
    while (!created.empty())
        created.pop_back();
}

// Before 2023 the lines are 54 for the tentative minimum tax, 55 for the regular tax and 56 for
// any other line. From 2023 each is two lower, for example 52 for the tentative minimum tax.
int ScheduleILine(TSchILine line, int year)
{
    const int before2023 = line == TSchILine::TentativeMinTax ? 54 : line == TSchILine::RegularTax ? 55 : 56;
    return year >= 2023 ? before2023 - 2 : before2023;
}
