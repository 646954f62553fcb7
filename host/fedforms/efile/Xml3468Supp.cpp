/*
 * Writes the statements that go with Form 3468 and, from 2023, the form itself as one document per
 * facility built from its lines. Each statement class reads the table or text its data object
 * refers to, and Gen3468SupportingXML puts those data objects on the return's list. Each class has
 * the same pair of calls: CheckForErrors adds a fatal entry for each problem it finds and returns
 * whether any was found, and GenXML writes rows in schema order. TIRS3468 works with facility
 * lines only when X3468_LinesRow gives a row; otherwise it hands each call to TxmFedFigures.
 */
#include "host/fedforms/efile/Xml3468Supp.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/app/efile/XmlForm.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/PostalAddress.h"
#include "host/fedforms/efile/FedXmlCorpB.h"
#include "host/fedforms/efile/FedXmlForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Most rows with entries one building list may hold; CheckForErrors reports any list longer than
// this.
constexpr int X3468_MaxBuildings = 100;
// Most characters of a lessee property description; the error text spells out 100 by itself, so
// the two must change together.
constexpr int X3468_MaxPropertyDesc = 100;

// A null table, a missing cell and a blank cell all give an empty string, so callers can test
// isEmpty() alone.
QString X3468_Cell(TCalcSchedule* table, int row, const QString& column)
{
    const ICalcElement* cell = table ? table->GetSchItem(row, column) : nullptr;
    return cell ? cell->Text().trimmed() : QString();
}

// Gives null when the data object is not a TxmlTableRef, and X3468_Cell then reads every cell as
// empty.
TCalcSchedule* X3468_Table(const TxmlFreeMe* data)
{
    const auto* ref = dynamic_cast<const TxmlTableRef*>(data);
    return ref ? ref->Table : nullptr;
}

// The tag goes on listed before the section is set up, so listed keeps the order of calls in
// Gen3468SupportingXML; the section takes ownership of param.
template <class T>
void X3468_List(TxmForm& list, QStringList& listed, const QString& tag, const QString& name,
                std::unique_ptr<TxmlFreeMe> param)
{
    listed.append(tag);
    list.SetupSection<T>(tag, name, std::move(param));
}

}  // namespace

// ----------------------------------------------- TxmRehabBuildingSchedule

TCalcSchedule* TxmRehabBuildingSchedule::Table() const { return X3468_Table(DataObject()); }

// Only the subclass's own columns decide whether a row counts as holding an entry.
QList<int> TxmRehabBuildingSchedule::Rows() const { return RowsWithEntries(Table(), Columns()); }

// A list with no filled rows is not sent at all.
bool TxmRehabBuildingSchedule::Needed() { return !Rows().isEmpty(); }

// Both checks run without stopping at the first failure, so one pass reports every problem; the
// result is true if any fatal entry was added.
bool TxmRehabBuildingSchedule::CheckForErrors()
{
    const QList<int> rows = Rows();
    bool failed = false;
    // For example, 101 filled rows give "101 buildings are listed; the IRS takes 100 at most".
    if (rows.size() > X3468_MaxBuildings) {
        GetErrorObj()->AddFatal(u"Form 3468, %1: %2 buildings are listed; the IRS takes %3 at most"_s.arg(What())
                                    .arg(rows.size())
                                    .arg(X3468_MaxBuildings));
        failed = true;
    }
    // One to eighteen letters, digits, hyphens or spaces, checked against the whole string; "A-12
    // B" passes, while "12/34" fails on its slash. Being static, it is compiled once.
    static const QRegularExpression projectNumber(u"^[A-Za-z0-9\\- ]{1,18}$"_s);
    // A pre-1936 building has no project number to check.
    for (const int row : Columns().contains(u"NPSProjectNum"_s) ? rows : QList<int>()) {
        const QString number = X3468_Cell(Table(), row, u"NPSProjectNum"_s);
        // A blank number is not refused here; only a number that is present must match.
        if (number.isEmpty() || projectNumber.match(number).hasMatch())
            continue;
        // row + 1 gives the 1-based row the preparer sees in the list.
        GetErrorObj()->AddFatal(u"Form 3468, %1 %2: the NPS project number \"%3\" may hold only letters, digits, "
                                u"hyphens and spaces, 18 at most"_s.arg(What())
                                    .arg(row + 1)
                                    .arg(number));
        failed = true;
    }
    return failed;
}

// Each filled row becomes one group, with its elements in the schema's order.
void TxmRehabBuildingSchedule::GenXML()
{
    TCalcSchedule* table = Table();
    // A column the list does not have is left out.
    const QStringList& columns = Columns();
    for (const int row : Rows()) {
        // A column outside Columns() reads as empty, exactly like a blank cell, so the same calls
        // work for all three lists.
        const auto cell = [table, row, &columns](const QString& column) {
            return columns.contains(column) ? X3468_Cell(table, row, column) : QString();
        };
        StartElement(GroupName());
        AddIt(CreditName(), cell(u"Credit"_s));
        AddIt(u"NPSProjectNum"_s, cell(u"NPSProjectNum"_s));
        AddDate(u"NPSApprovalDt"_s, cell(u"NPSApprovalDt"_s));
        // The schema's element names differ from the table's column names: column RehabBeginDt
        // feeds RehabilitationPeriodBeginDt.
        AddDate(u"RehabilitationPeriodBeginDt"_s, cell(u"RehabBeginDt"_s));
        AddDate(u"RehabilitationPeriodEndDt"_s, cell(u"RehabEndDt"_s));
        AddIt(u"AdjustedBasisOfBuildingAmt"_s, cell(u"AdjBasis"_s));
        AddIt(u"QlfyRehbltExpendIncurredAmt"_s, cell(u"QualExpend"_s));
        AddIt(u"ExplanationTxt"_s, cell(u"Explanation"_s));
        AddDate(u"PriorYearCreditDt"_s, cell(u"PriorYearCreditDt"_s));
        EndElement(GroupName());
    }
}

// The three building lists differ only in these four answers; the base class does all the reading,
// checking and writing.
QString TxmCertifiedHistoricStructuresSchedule::GroupName() const { return u"CertifiedHistoricStructure"_s; }
QString TxmCertifiedHistoricStructuresSchedule::CreditName() const { return u"CertHistoricStructureCrAmt"_s; }
const QStringList& TxmCertifiedHistoricStructuresSchedule::Columns() const { return TDm3468::BuildingColumns(); }
QString TxmCertifiedHistoricStructuresSchedule::What() const { return u"certified historic structure"_s; }

QString TxmOtherCertHistoricStructuresSch::GroupName() const { return u"OtherCertHistoricStructures"_s; }
QString TxmOtherCertHistoricStructuresSch::CreditName() const { return u"OtherCertifiedHistStrctrCrAmt"_s; }
const QStringList& TxmOtherCertHistoricStructuresSch::Columns() const { return TDm3468::OtherBuildingColumns(); }
QString TxmOtherCertHistoricStructuresSch::What() const { return u"other certified historic structure"_s; }

QString TxmPre1936BuildingsSchedule::GroupName() const { return u"Pre1936BuildingCreditsGrp"_s; }
QString TxmPre1936BuildingsSchedule::CreditName() const { return u"Pre1936BuildingCreditAmt"_s; }
const QStringList& TxmPre1936BuildingsSchedule::Columns() const { return TDm3468::Pre1936Columns(); }
QString TxmPre1936BuildingsSchedule::What() const { return u"pre-1936 building"_s; }

// ------------------------------------------------- TxmMultiLesseePropStmt

TCalcSchedule* TxmMultiLesseePropStmt::Table() const { return X3468_Table(DataObject()); }

// Needed when any row holds an entry in the lessee columns.
bool TxmMultiLesseePropStmt::Needed() { return !RowsWithEntries(Table(), TDm3468::LesseeColumns()).isEmpty(); }

// Each row reports at most one problem: an incomplete address is reported before a description
// that is too long.
bool TxmMultiLesseePropStmt::CheckForErrors()
{
    TCalcSchedule* table = Table();
    bool failed = false;
    for (const int row : RowsWithEntries(table, TDm3468::LesseeColumns())) {
        const TPostalAddress address = PostalAddressOfRow(table, row);
        QString problem;
        // An address left wholly empty passes; only a partly filled one is refused.
        if (!address.Empty() && !address.Complete())
            problem = u"the lessor's address is incomplete"_s;
        else if (X3468_Cell(table, row, u"PropertyDesc"_s).size() > X3468_MaxPropertyDesc)
            problem = u"the description of the property takes 100 characters at most"_s;
        if (problem.isEmpty())
            continue;
        // For example, a 120-character description in the second row gives "Form 3468, multiple
        // lessee property 2: the description of the property takes 100 characters at most".
        GetErrorObj()->AddFatal(u"Form 3468, multiple lessee property %1: "_s.arg(row + 1) + problem);
        failed = true;
    }
    return failed;
}

// The same filled rows that CheckForErrors checked each become one MultipleLesseeProperty group.
void TxmMultiLesseePropStmt::GenXML()
{
    TCalcSchedule* table = Table();
    for (const int row : RowsWithEntries(table, TDm3468::LesseeColumns())) {
        StartElement(u"MultipleLesseeProperty"_s);
        AddBusName(u"LessorBusinessName"_s, X3468_Cell(table, row, u"Name"_s));
        // Both the US and the foreign tag names are passed, and AddPostalAddress writes the row's
        // address under one of them.
        AddPostalAddress(*this, u"LessorUSAddress"_s, u"LessorForeignAddress"_s, PostalAddressOfRow(table, row));
        AddIt(u"PropertyDesc"_s, X3468_Cell(table, row, u"PropertyDesc"_s));
        AddIt(u"TreatedAsAcquiredPropertyAmt"_s, X3468_Cell(table, row, u"AcquiredAmt"_s));
        EndElement(u"MultipleLesseeProperty"_s);
    }
}

// ------------------------------------------------------------ explanations

QString TxmRehabilitationCrExplanation::Title() const
{
    // Title of the explanation that takes TxmlTextRef text.
    return u"Form 3468, rehabilitation credit claimed in a prior year"_s;
}

// The IRS takes this explanation in as many texts as it needs.
bool TxmRehabilitationCrExplanation::CheckForErrors() { return false; }

// The text is broken by BreakupString with a limit of 1000, and each piece goes out as its own
// ShortExplanationTxt element, in order.
void TxmRehabilitationCrExplanation::GenXML()
{
    for (const QString& part : BreakupString(Text(), 1000))
        AddIt(u"ShortExplanationTxt"_s, part);
}

// Only the title is its own; checking and writing come from TxmShortExplanationStmt.
QString TxmSect14812b2viiiAdjBssBldgStmt::Title() const
{
    return u"Form 3468, adjusted basis of building (Regulations section 1.48-12(b)(2)(viii))"_s;
}

// ------------------------------------------------------------- the list

void Gen3468SupportingXML(TxmForm& list, QStringList& listed)
{
    // Dm3468 may be null; each reference then gets a null pointer, but all six sections are still
    // listed.
    TDm3468* f = Dm3468;
    // The pointer to member picks which schedule of the form the reference holds.
    const auto table = [f](TCalcSchedule* TDm3468::* member) {
        return std::make_unique<TxmlTableRef>(f ? f->*member : nullptr);
    };
    const auto text = [f](TCalcElement* TDm3468::* member) {
        return std::make_unique<TxmlTextRef>(f ? f->*member : nullptr);
    };
    // The order of these calls fixes both the order of sections on the list and the order of tags
    // in listed.
    X3468_List<TxmCertifiedHistoricStructuresSchedule>(list, listed, u"CertifiedHistoricStructuresSch"_s,
                                                       u"CertifiedHistoricStructuresSchedule"_s,
                                                       table(&TDm3468::so3468Buildings));
    X3468_List<TxmMultiLesseePropStmt>(list, listed, u"MultiLesseePropStmt"_s, u"MultipleLesseePropertyStatement"_s,
                                       table(&TDm3468::so3468Lessee));
    X3468_List<TxmOtherCertHistoricStructuresSch>(list, listed, u"OtherCertHistoricStructuresSch"_s,
                                                  u"OtherCertifiedHistoricStructuresSchedule"_s,
                                                  table(&TDm3468::so3468Other));
    X3468_List<TxmPre1936BuildingsSchedule>(list, listed, u"Pre1936BuildingsSchedule"_s,
                                            u"Pre1936BuildingsSchedule"_s, table(&TDm3468::so3468Pre1936));
    X3468_List<TxmRehabilitationCrExplanation>(list, listed, u"RehabilitationCrExplanation"_s,
                                               u"RehabilitationCreditClaimedInPriorYearExplanation"_s,
                                               text(&TDm3468::ce3468PriorYearExpln));
    X3468_List<TxmSect14812b2viiiAdjBssBldgStmt>(list, listed, u"Sect14812b2viiiAdjBssBldgStmt"_s,
                                                 u"Sect14812b2viiiAdjBasisOfBuildingStatement"_s,
                                                 text(&TDm3468::ce3468AdjBasisStmt));
}

// ------------------------------------------------- TIRS3468, 2023 on

namespace {

// The facility's row the document writes by its lines, from 2023; -1
// before, for the return's one form, or for a facility of 2023 with its
// credit only, which goes out as the form's total.
int X3468_LinesRow(const TxmlFreeMe* dataObject)
{
    // -1 sends the caller to the older handling: no form, no lines for this year, or no facility
    // rows.
    if (!Dm3468 || !TDm3468::FormLinesOfYear() || Dm3468->FormRows().isEmpty())
        return -1;
    const int row = DataObjectRow(dataObject, Dm3468->so3468);
    // In 2023 a facility row that holds only its credit is also sent as the form's total.
    if (TDm3468::LinesYear() == 2023 && !Dm3468->RowHoldsLines(row))
        return -1;
    return row;
}

// Precondition: Dm3468 is not null; callers use this only once X3468_LinesRow has returned a row,
// which needs Dm3468.
QString X3468_Text(int row, const QString& column)
{
    const ICalcElement* cell = Dm3468->so3468->GetSchItem(row, column);
    return cell ? cell->Text().trimmed() : QString();
}

// An identifying number written as a social security number ("123-45-6789").
QString X3468_Group(const QString& element)
{
    // Gives the element path's first segment when it has a slash and an empty string otherwise:
    // "Grp/LeafAmt" gives "Grp", while "LeafAmt" gives "".
    return element.contains(u'/') ? element.section(u'/', 0, 0) : QString();
}

// A facility's lessor has a US address or a foreign one: its street and
// city, and the state and ZIP code, or the province and postal code with
// the country.
struct X3468_LessorAddress {
    // US never has a country; its last part is left empty.
    TPostalAddress US, Abroad;
    // Only used to name the line in error messages: "2" in 2023, "13b" from 2024.
    QString Line;  // the form's line of the address
};

// The lessor's address in `table`'s row (a facility's, whose columns of
// 2023 are named by that year's lines, or a further lessor's of 2024 on).
X3468_LessorAddress X3468_LessorAddressOf(TCalcSchedule* table, int row, int year)
{
    // In 2023 the columns are named by that year's lines, so each logical name is mapped with
    // FacilityColumnOf; in other years the name is the column itself.
    const auto of = [table, row, year](const QString& name) {
        return X3468_Cell(table, row, year == 2023 ? TDm3468::FacilityColumnOf(name, 2023) : name);
    };
    return {{of(u"LessorStreet"_s), of(u"LessorCity"_s), of(u"LessorState"_s), of(u"LessorZip"_s), QString()},
            {of(u"LessorForeignStreet"_s), of(u"LessorForeignCity"_s), of(u"LessorProvince"_s),
             of(u"LessorPostalCode"_s), of(u"LessorCountry"_s)},
            year == 2023 ? u"2"_s : u"13b"_s};
}

// The first lessor's address, read from the facility's own row.
X3468_LessorAddress X3468_LessorAddressOf(int row, int year)
{
    return X3468_LessorAddressOf(Dm3468->so3468, row, year);
}

// The further lessors of a facility that hold an entry: from 2024 each goes
// out in its own group after the first lessor's.
QList<int> X3468_FurtherLessorRows(int row, int year)
{
    // Before 2024 there is no further-lessors list, so the result is empty.
    TCalcSchedule* lessors = year >= 2024 ? Dm3468->FacilityLessors(row) : nullptr;
    return lessors ? RowsWithEntries(lessors, TDm3468::LessorColumns()) : QList<int>();
}

// What of the lessor's address the IRS would refuse; "" for nothing.
QString X3468_LessorAddressProblem(const X3468_LessorAddress& address)
{
    // Only a foreign address is checked; with none, nothing is refused, not even a partly filled
    // US address.
    if (address.Abroad.Empty())
        return {};
    if (!address.US.Empty())
        return u"enter the lessor's US address or its foreign address, not both"_s;
    if (address.Abroad.Country.isEmpty())
        return u"the lessor's foreign address takes its country"_s;
    // The entered country is converted by IrsCountry before GoodCountryCode checks it.
    if (!GoodCountryCode(IrsCountry(address.Abroad.Country)))
        return u"\"%1\" is no country the IRS knows"_s.arg(address.Abroad.Country);
    return {};
}

}  // namespace

// A facility row is needed only while it is still among the form's rows.
bool TIRS3468::Needed()
{
    const int row = X3468_LinesRow(DataObject());
    if (row < 0)
        return TxmFedFigures::Needed();
    return Dm3468->FormRows().contains(row);
}

bool TIRS3468::CheckForErrors()
{
    // With no form, or no lines for the year, there is nothing to check.
    if (!Dm3468 || !TDm3468::FormLinesOfYear())
        return false;
    const int year = TDm3468::LinesYear();
    const int row = X3468_LinesRow(DataObject());
    // Without a lines row, only a credit entered from 2024 on is refused; a form of 2023 or an
    // empty credit passes.
    if (row < 0) {
        // The one form of an older layout has no element of the form of
        // 2024; the form of 2023 takes its total.
        if (year == 2023 || Dm3468->ce3468CreditEntered->IsEmpty())
            return false;
        GetErrorObj()->AddFatal(u"Form 3468: from 2024 the IRS takes a form for each facility or property by its "
                                u"lines; enter the facilities in the list and their lines in Parts I to VII"_s);
        return true;
    }
    bool failed = false;
    bool anyLine = false;
    // anyLine becomes true only through a column that is not Figured, so figured totals alone
    // never count as entering lines.
    for (const TListColumn& c : TDm3468::FacilityColumns(year)) {
        const QString text = X3468_Text(row, c.Name);
        if (text.isEmpty())
            continue;
        anyLine = anyLine || !c.Figured;
        // A box the page unchecked keeps "N": no mark.
        if (c.Kind == TListColumn::lcBox && text.compare(u"N"_s, Qt::CaseInsensitive) == 0)
            continue;
        // Each filled column gets its own check, and every problem found is reported.
        if (const QString problem = TDm3468::FacilityEntryProblem(row, c.Name, text); !problem.isEmpty()) {
            GetErrorObj()->AddFatal(problem);
            failed = true;
        }
    }
    // The first lessor's address is checked under the year's line, "2" or "13b".
    const X3468_LessorAddress lessor = X3468_LessorAddressOf(row, year);
    if (const QString problem = X3468_LessorAddressProblem(lessor); !problem.isEmpty()) {
        GetErrorObj()->AddFatal(u"Form 3468, facility %1, line %2: "_s.arg(row + 1).arg(lessor.Line) + problem);
        failed = true;
    }
    // A further lessor is named by its row in the page's list under line 13.
    for (const int further : X3468_FurtherLessorRows(row, year)) {
        const X3468_LessorAddress address = X3468_LessorAddressOf(Dm3468->FacilityLessors(row), further, year);
        if (const QString problem = X3468_LessorAddressProblem(address); !problem.isEmpty()) {
            GetErrorObj()->AddFatal(u"Form 3468, facility %1, further lessor %2, line %3: "_s.arg(row + 1)
                                        .arg(further + 1)
                                        .arg(address.Line) +
                                    problem);
            failed = true;
        }
    }
    // Line 11h of 2023 takes the project's number or the entity's EIN.
    if (year == 2023 && !X3468_Text(row, TDm3468::FacilityColumnOf(u"NPSProjectNum"_s, 2023)).isEmpty() &&
        !X3468_Text(row, TDm3468::FacilityColumnOf(u"EIN"_s, 2023)).isEmpty()) {
        GetErrorObj()->AddFatal(u"Form 3468, facility %1, line 11h: enter the NPS project number or the pass-through "
                                u"entity's EIN, not both"_s.arg(row + 1));
        failed = true;
    }
    const QString credit = X3468_Text(row, u"Credit"_s);
    const QString figured = X3468_Text(row, u"LinesCredit"_s);
    // A facility without lines is refused even if a credit is entered; the credit is compared with
    // the lines only when some line exists.
    if (!anyLine) {
        GetErrorObj()->AddFatal(u"Form 3468, facility %1: from 2024 the IRS takes the form by its lines; enter the "
                                u"lines of Parts I to VII that give its credit"_s.arg(row + 1));
        failed = true;
    } else if (!credit.isEmpty() && Dm3468->so3468->GetSchItem(row, u"Credit"_s)->AsAmount() !=
                                        Dm3468->so3468->GetSchItem(row, u"LinesCredit"_s)->AsAmount()) {
        // For example, an entered 5000 against lines giving 4800 names both numbers; an empty
        // figured credit prints "none".
        GetErrorObj()->AddFatal(u"Form 3468, facility %1: the total investment credit entered (%2) is not the credit "
                                u"its lines give (%3); the IRS reads the lines"_s.arg(row + 1)
                                    .arg(credit, figured.isEmpty() ? u"none"_s : figured));
        failed = true;
    }
    return failed;
}

// Without a facility row, the form goes out as TxmFedFigures writes it.
void TIRS3468::GenXML()
{
    const int row = X3468_LinesRow(DataObject());
    if (row < 0) {
        TxmFedFigures::GenXML();
        return;
    }
    const int year = TDm3468::LinesYear();
    // The lines are in schema order; consecutive lines with the same first path segment share one
    // enclosing element.
    const std::vector<T3468Line>& lines = TDm3468::FacilityLines(year);
    const auto text = [row](const QString& column) { return X3468_Text(row, column); };
    // A group goes out around the lines of it that hold a value; an empty
    // one would fail.
    const auto groupHolds = [&](size_t from, const QString& group) {
        for (size_t i = from; i < lines.size() && X3468_Group(lines[i].Element) == group; ++i)
            if (!text(lines[i].Column.Name).isEmpty() &&
                !(lines[i].Column.Kind == TListColumn::lcBox && text(lines[i].Column.Name) != u"Y"_s))
                return true;
        return false;
    };
    // One address goes out, the US one where both are (the check refuses that).
    const auto addLessorAddress = [&](const X3468_LessorAddress& lessor) {
        const TPostalAddress& abroad = lessor.Abroad;
        if (lessor.US.Empty() && !abroad.Empty())
            AddForeignAddr(u"LessorForeignAddress"_s, abroad.Street, abroad.City, abroad.State, abroad.Country,
                           abroad.Zip);
        else
            AddAddress(u"LessorUSAddress"_s, lessor.US.Street, lessor.US.City, lessor.US.State, lessor.US.Zip);
    };
    // Name of the group element currently open, or empty when none is open.
    QString open;
    for (size_t i = 0; i < lines.size(); ++i) {
        const T3468Line& line = lines[i];
        const QString group = X3468_Group(line.Element);
        // A change of group closes the open one first, so groups never nest.
        if (group != open) {
            if (!open.isEmpty())
                EndElement(open);
            // A group whose lines hold no value is never opened, since an empty group element
            // would fail.
            open = group.isEmpty() || !groupHolds(i, group) ? QString() : group;
            if (!open.isEmpty())
                StartElement(open);
            else if (!group.isEmpty()) {
                // Skip the group's lines: none holds a value.
                while (i + 1 < lines.size() && X3468_Group(lines[i + 1].Element) == group)
                    ++i;
                continue;
            }
        }
        // The element's last path segment: the whole name for a line outside any group.
        const QString leaf = line.Element.section(u'/', -1);
        const QString value = text(line.Column.Name);
        const TListColumn& c = line.Column;
        // Elements starting with "@" stand for composite entries and are handled even when their
        // own cell is empty.
        if (line.Element == u"@Owner"_s) {
            const QString tin = text(u"OwnerTIN"_s);
            if (IsSSNFormat(tin)) {
                AddPerson(u"FacilityOwnerPersonNm"_s, value);
                // Hyphens are removed, so "123-45-6789" becomes "123456789".
                AddIt(u"FacilityOwnerSSN"_s, QString(tin).remove(u'-'));
            } else {
                AddBusName(u"FacilityOwnerBusinessName"_s, value);
                AddEIN(u"FacilityOwnerEIN"_s, tin);
            }
        } else if (line.Element == u"@Address"_s) {
            // The line's own value is the street; city, state and ZIP come from their own columns.
            AddAddress(u"FacilityUSAddress"_s, value, text(u"FacilityCity"_s), text(u"FacilityState"_s),
                       text(u"FacilityZip"_s));
        } else if (line.Element == u"@Lessor2023"_s) {
            // Part I of 2023: the lessor's name and address, each its own line.
            AddBusName(u"LessorBusinessName"_s, value);
            addLessorAddress(X3468_LessorAddressOf(row, year));
        } else if (line.Element == u"@Lessor"_s) {
            // A group per lessor: line 13's first, then each further one.
            const auto addLessor = [&](TCalcSchedule* table, int at) {
                const auto cell = [&](const QString& column) { return X3468_Cell(table, at, column); };
                const X3468_LessorAddress address = X3468_LessorAddressOf(table, at, year);
                // A lessor with nothing entered at all writes no group.
                bool any = !address.US.Empty() || !address.Abroad.Empty();
                for (const QString& column : {u"LessorName"_s, u"LessorPropertyDesc"_s, u"LessorAcquiredAmt"_s,
                                              u"LessorInclusionAmt"_s})
                    any = any || !cell(column).isEmpty();
                if (!any)
                    return;
                StartElement(u"InvstCreditLesseeSect48dGrp"_s);
                AddBusName(u"LessorBusinessName"_s, cell(u"LessorName"_s));
                addLessorAddress(address);
                AddIt(u"PropertyDesc"_s, cell(u"LessorPropertyDesc"_s));
                AddIt(u"TreatedAsAcquiredPropertyAmt"_s, cell(u"LessorAcquiredAmt"_s));
                AddIt(u"Sect48dCreditRegs1501InclsnAmt"_s, cell(u"LessorInclusionAmt"_s));
                EndElement(u"InvstCreditLesseeSect48dGrp"_s);
            };
            addLessor(Dm3468->so3468, row);
            for (const int further : X3468_FurtherLessorRows(row, year))
                addLessor(Dm3468->FacilityLessors(row), further);
        } else if (line.Element.isEmpty() || value.isEmpty()) {
            continue;
        } else if (c.Kind == TListColumn::lcBox) {
            CheckYes(leaf, value);
        } else if (c.Kind == TListColumn::lcYesNo) {
            YesOrNo(leaf, value);
        } else if (c.Kind == TListColumn::lcDate) {
            AddDate(leaf, value);
        } else if (c.Kind == TListColumn::lcPercent) {
            // The last argument tells a percent column apart from the Rt/Pct numbers on the next
            // branch.
            AddRatio(leaf, value, 5, true);
        } else if (c.Kind == TListColumn::lcNumber && (leaf.endsWith(u"Rt"_s) || leaf.endsWith(u"Pct"_s))) {
            AddRatio(leaf, value, 5, false);
        } else if (c.Kind == TListColumn::lcNumber && !leaf.endsWith(u"Amt"_s)) {
            // For example, "12.7" goes out as "13" in 2023 and "12.7" later; text that
            // FedRecords::NumberEntered cannot read goes out as typed.
            const std::optional<double> number = FedRecords::NumberEntered(value);
            // The kilowatts of 2023 are whole numbers (the entry refuses others).
            if (number && year == 2023)
                AddIt(leaf, QString::number(std::llround(*number)));
            else
                AddIt(leaf, number ? QString::number(*number, 'f', -1) : value);
        } else if (leaf.endsWith(u"EIN"_s)) {
            AddEIN(leaf, value);
        } else if (leaf == u"NetOutLess1MWOrThermalEgyCd"_s) {
            // The entry is replaced by the code that TDm3468::NetOutputCode gives for it.
            AddIt(leaf, TDm3468::NetOutputCode(value));
        } else {
            AddIt(leaf, value);
        }
    }
    // Closes the group still open after the last line.
    if (!open.isEmpty())
        EndElement(open);
}
