/*
 * Gives every element and table column of the open calc layers a value chosen by its name, then
 * lets each area's own fill set its choices. FillEverything walks each layer through FillItem,
 * which recurses through containers, sends elements to ValueFor and top-level tables to FillTable.
 * FillTable pads each table to two rows and recurses row by row into nested tables. Every name met
 * along the way is copied into the shared ModuleNames set. The area fills run after this generic
 * pass, so their values replace the plain ones.
 */
#include "modules/writers/AllWritersFill_fixture.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace allwriters {

// The order is relied on: FillWay returns the index, and the area fills branch on way 0, way 3 and
// the parity of the way, so "abroad" is way 3 and odd.
const TFill kFills[4] = {
    {u"amounts", u"1250"_s, false},
    {u"yes", u"Y"_s, false},
    {u"no", u"N"_s, false},
    {u"abroad", u"1250"_s, true},
};

// Matches by name text, not by address, so a copy of a fill still finds its place.
int FillWay(const TFill& fill)
{
    for (int i = 0; i < 4; ++i)
        if (QStringView(kFills[i].Name) == QStringView(fill.Name))
            return i;
    // A name that is not in the table counts as the first fill.
    return 0;
}

// The patterns are tried in the order below and the first match wins, so "MailingAddrZip" hits the
// zip test before the text one and gets "04101", or "K1A 0B1" when abroad. A name that matches no
// pattern gets fill.Plain.
QString ValueFor(const QString& name, const TFill& fill, int year)
{
    static const QRegularExpression date(u"(Date|Dt$|Dt[A-Z_]|InService|DateAcq|Acquired$|Sold$)"_s);
    static const QRegularExpression ein(u"(EIN|Fein|FEIN|Ein$)"_s);
    static const QRegularExpression ssn(u"(SSN|TIN$|Ssn$)"_s);
    static const QRegularExpression state(u"(State$|StateCd$|^St$|State[A-Z])"_s);
    static const QRegularExpression zip(u"(Zip|ZIP)"_s);
    static const QRegularExpression country(u"(Country|Cntry)"_s);
    static const QRegularExpression province(u"(Province|Prov$)"_s);
    static const QRegularExpression phone(u"(Phone|Fax)"_s);
    static const QRegularExpression mail(u"(EMail|Email|email)"_s);
    static const QRegularExpression percent(u"(Pct|Percent|Rate$)"_s);
    static const QRegularExpression text(
        u"(Name|Nm$|Desc|Street|Addr|City|Title|Txt|Explan|Memo|Comment|Reason|Purpose|Note)"_s);
    if (date.match(name).hasMatch())
        return u"03/15/%1"_s.arg(year);
    if (ein.match(name).hasMatch())
        return u"12-3456789"_s;
    if (ssn.match(name).hasMatch())
        return u"123-45-6789"_s;
    if (mail.match(name).hasMatch())
        return u"office@harbor.example"_s;
    if (country.match(name).hasMatch())
        return fill.Foreign ? u"CA"_s : u"US"_s;
    // A foreign fill gets a province and no state; a domestic fill gets the reverse.
    if (province.match(name).hasMatch())
        return fill.Foreign ? u"ON"_s : QString();
    if (zip.match(name).hasMatch())
        return fill.Foreign ? u"K1A 0B1"_s : u"04101"_s;
    if (state.match(name).hasMatch())
        return fill.Foreign ? QString() : u"ME"_s;
    if (phone.match(name).hasMatch())
        return u"2075550100"_s;
    if (percent.match(name).hasMatch())
        return u"25"_s;
    if (text.match(name).hasMatch())
        return u"Harbor Marine"_s;
    if (name == u"Year"_s || name.endsWith(u"TaxYear"_s) || name == u"FirstYear"_s || name == u"YearOfChange"_s)
        return QString::number(year);
    return fill.Plain;
}

QSet<QString>& ModuleNames()
{
    // A function-local static that lives for the whole process, so it collects names across every
    // fill and year.
    static QSet<QString> names;
    return names;
}

// Kept in ModuleNames as a copy of its own: a name written as a literal in
// a module the host loads (the depreciation program) points into that
// library, which is gone once the host unloads it.
void KeepModuleName(const QString& name) { ModuleNames().insert(QString(name.constData(), name.size())); }

void FillTable(TCalcSchedule* table, const TFill& fill, int year)
{
    // An empty table still gets two filled rows.
    while (table->RowCount() < 2)
        table->AddRow();
    const TColumnList& def = table->Def();
    for (int row = 0; row < table->RowCount(); ++row)
        for (int c = 0; c < def.Count(); ++c) {
            const TCalcColumn* column = def.Columns()[size_t(c)];
            KeepModuleName(column->Name());
            // A nested table is reached through each row, and FillTable pads it to two rows as
            // well.
            if (column->IsNested())
                FillTable(table->GetEmbSch(row, def.NestedOrdinal(c)), fill, year);
            else
                table->GetSchItem(row, c)->SetText(ValueFor(column->Name(), fill, year));
        }
}

void FillItem(TCalcItem* item, const TFill& fill, int year)
{
    KeepModuleName(item->Name());
    if (item->Kind() == TCalcKind::Element) {
        auto* element = static_cast<TCalcElement*>(item);
        element->SetText(ValueFor(item->Name(), fill, year));
        return;
    }
    if (item->Kind() == TCalcKind::Schedule) {
        auto* table = static_cast<TCalcSchedule*>(item);
        // Nested instances are skipped because they are filled through their parent's rows.
        if (!table->IsNestedInstance())
            FillTable(table, fill, year);
        return;
    }
    // Anything that is neither an element nor a schedule is treated as a container, and its
    // children are filled in turn.
    for (const auto& child : item->Children())
        FillItem(child.get(), fill, year);
}


void SetCell(TCalcSchedule* table, int row, QStringView column, const QString& value)
{
    // A null table, or a row at or past RowCount, leaves the table unchanged.
    if (table && row < table->RowCount())
        table->GetSchItem(row, column)->SetText(value);
}

void AddNote(TCalcSchedule* notes, const TNote& note)
{
    if (!notes)
        return;
    // A row is added even when every value of the note is empty. The note's Line fills both
    // LineRef and RegRef.
    const int row = notes->AddRow();
    // Only what the note has: the notes tables of the forms differ in their
    // columns of lines and amounts.
    for (const auto& [column, value] :
         {std::pair{QStringView(kNoteGroup), note.Group}, std::pair{QStringView(kNoteKey), note.Key},
          std::pair{QStringView(kNoteDescription), note.Description},
          std::pair{QStringView(kNoteExplanation), note.Explanation}, std::pair{QStringView(u"LineRef"), note.Line},
          std::pair{QStringView(u"RegRef"), note.Line}, std::pair{QStringView(u"Amount1"), note.Before},
          std::pair{QStringView(u"Amount2"), note.After}})
        if (!value.isEmpty())
            notes->GetSchItem(row, column)->SetText(value);
}

void FillEverything(const TFill& fill, int year)
{
    for (TCalcComponent* layer : CalcLayers())
        FillItem(layer, fill, year);
    // These run after the generic pass in this order, so a later area can overwrite a value set by
    // an earlier one.
    FillForms(fill, year);
    FillCorp(fill, year);
    FillExempt(fill, year);
    Fill990T(fill, year);
}

}  // namespace allwriters
