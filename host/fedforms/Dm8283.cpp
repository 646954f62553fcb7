/*
 * Holds Form 8283's noncash gift tables and the charitable contribution limit and carryover math.
 * Section A rows split into cash and property by their Kind column, and Section B rows are
 * property gifts whose column (h) joins the year's property total. Tclc8283 turns those tables
 * into totals, and TclcContribCO sums the carryover table by year. TclcPub526 applies the yearly
 * percentage limits to those totals, or hands corporations to TclcCorpContribLimit, and then
 * spreads what was not used into next year's carryover rows. Rollover writes those rows back into
 * the carryover table and empties the other records.
 */
#include "host/fedforms/Dm8283.h"

#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;
using FedRecords::EmptyRecord;
using FedRecords::Loose;
using FedRecords::RefuseWithEntries;
using FedRecords::Register;
using FedRecords::Unregister;

// The constructor passes this pointer to Register and the destructor to Unregister with the module
// itself.
TDm8283* Dm8283 = nullptr;

namespace {

// Every row whose Kind is not "Cash" (trimmed, any case) counts as property, including rows with
// Kind left empty; a null table gives an empty figure.
TFigure ContribGiftsOf(TCalcSchedule* table, bool cash)
{
    TFigure total;
    if (!table)
        return total;
    for (int row = 0; row < table->RowCount(); ++row) {
        const bool isCash = table->GetSchItem(row, u"Kind")->Text().trimmed().compare(u"Cash", Qt::CaseInsensitive) == 0;
        if (isCash == cash)
            total.Add(table->GetSchItem(row, u"Amount"));
    }
    return total;
}

// Adds column (h), the amount claimed, of every Section B row; a null table yields an empty
// figure.
TFigure Dm8283_SectionBClaimed(TCalcSchedule* table)
{
    TFigure total;
    for (int row = 0; table && row < table->RowCount(); ++row)
        total.Add(table->GetSchItem(row, u"Claimed"));
    return total;
}

// Section A's address columns come from the same list that SectionADoneeAddress reads through the
// "Donee" prefix, so a column renamed there changes both.
std::vector<TCalcDef> Dm8283_SectionAColumnDefs()
{
    std::vector<TCalcDef> columns{Col(u"Description"_s), Col(u"Donee"_s), Col(u"Date"_s), Col(u"Kind"_s),
                                  Col(u"Amount"_s)};
    for (const TDm8283::TColumnCaption& column : TDm8283::SectionADoneeAddressColumns())
        columns.push_back(Col(QString::fromUtf16(column.Name)));
    return columns;
}

// The table's columns are built from SectionBColumns, so the captions, the stored fields and the
// Part II filter all share one list of names.
std::vector<TCalcDef> Dm8283_SectionBColumnDefs()
{
    std::vector<TCalcDef> columns;
    for (const TDm8283::TColumnCaption& column : TDm8283::SectionBColumns())
        columns.push_back(Col(QString::fromUtf16(column.Name)));
    return columns;
}

}  // namespace

// A name not in the list comes back unchanged as its own caption.
QString TDm8283::ColumnCaption(const std::vector<TColumnCaption>& columns, QStringView name)
{
    for (const TColumnCaption& column : columns)
        if (QStringView(column.Name) == name)
            return QString::fromUtf16(column.Caption);
    return name.toString();
}

const std::vector<TDm8283::TColumnCaption>& TDm8283::SectionADoneeAddressColumns()
{
    static const std::vector<TColumnCaption> columns{
        {u"DoneeAddress", u"(a) Donee's address (number, street, and room or suite no.)"},
        {u"DoneeCity", u"(a) Donee's city or town"},
        {u"DoneeState", u"(a) Donee's state or province"},
        {u"DoneeZip", u"(a) Donee's ZIP or foreign postal code"},
        {u"DoneeCountry", u"(a) Donee's country"},
    };
    return columns;
}

const std::vector<TDm8283::TColumnCaption>& TDm8283::SectionBColumns()
{
    // The columns of Section B, Part I, line 3, then the property's answers
    // to Part II, each property its own.
    static const std::vector<TColumnCaption> columns{
        {u"Description", u"(a) Description of donated property"},
        {u"Condition", u"(b) If any tangible personal property or real property was donated, a brief summary of "
                       u"the overall physical condition of the property at the time of the gift"},
        {u"Appraised", u"(c) Appraised fair market value"},
        {u"Acquired", u"(d) Date acquired by donor (mo., yr.)"},
        {u"HowAcquired", u"(e) How acquired by donor"},
        {u"Basis", u"(f) Donor's cost or adjusted basis"},
        {u"Bargain", u"(g) For bargain sales, enter amount received"},
        {u"Claimed", u"(h) Amount claimed as a deduction"},
        {u"Date", u"(i) Date of contribution"},
        {u"ThisYear", u"4b(1) Total amount claimed as a deduction for the property: For this tax year", u"4b(1)"},
        {u"PriorYears", u"4b(2) For any prior tax years", u"4b(2)"},
        {u"PriorOrg", u"4c Name of each organization to which any such contribution was made in a prior year "
                      u"(complete only if different from the donee organization)", u"4c"},
        {u"PriorOrgAddress", u"4c Address (number, street, and room or suite no.)", u"4c"},
        {u"PriorOrgCity", u"4c City or town", u"4c"},
        {u"PriorOrgState", u"4c State or province", u"4c"},
        {u"PriorOrgZip", u"4c ZIP or foreign postal code", u"4c"},
        {u"PriorOrgCountry", u"4c Country", u"4c"},
        {u"Location", u"4d For tangible property, enter the place where the property is located or kept", u"4d"},
        {u"Possessor", u"4e Name of any person, other than the donee organization, having actual possession of the "
                       u"property", u"4e"},
        {u"Restricted", u"5a Is there a restriction, either temporary or permanent, on the donee's right to use or "
                        u"dispose of the donated property? (Y/N)", u"5a"},
        {u"RightsGiven", u"5b Did you give to anyone (other than the donee organization or another organization "
                         u"participating with the donee organization in cooperative fundraising) the right to the "
                         u"income from the donated property or to the possession of the property? (Y/N)", u"5b"},
        {u"UseLimited", u"5c Is there a restriction limiting the donated property for a particular use? (Y/N)",
         u"5c"},
        {u"Terms", u"Terms of the agreement or understanding regarding the restriction", u"5"},
    };
    return columns;
}

// Built once, on first use. The boxes are part 1 with numbers 2a to 2k and elements "ce8283B2a"
// onward. The appraiser and donee lines are parts 4 and 5, named "ce8283B" plus their element.
// Dm8283_LinesAddress builds names such as "ce8283BAppraiserCity" from the same suffixes, so the
// two must agree.
const std::vector<TFormLine>& TDm8283::SectionBLines()
{
    static const std::vector<TFormLine> lines = [] {
        const auto box = [](const char16_t* letter, const char16_t* caption) {
            const QString number = u"2"_s + QString::fromUtf16(letter);
            return TFormLine{1, number, QString::fromUtf16(caption), u"ce8283B"_s + number, TFormLine::flBox};
        };
        const auto line = [](int part, const char16_t* caption, const char16_t* element, TFormLine::TKind kind) {
            return TFormLine{part, QString(), QString::fromUtf16(caption), u"ce8283B"_s + QString::fromUtf16(element),
                             kind};
        };
        using K = TFormLine;
        return std::vector<TFormLine>{
            box(u"a", u"Art (contribution of $20,000 or more)"),
            box(u"b", u"Qualified conservation contribution"),
            box(u"c", u"Equipment"),
            box(u"d", u"Art (contribution of less than $20,000)"),
            box(u"e", u"Other real estate"),
            box(u"f", u"Securities"),
            box(u"g", u"Collectibles"),
            box(u"h", u"Intellectual property"),
            box(u"i", u"Vehicles"),
            box(u"j", u"Clothing and household items"),
            box(u"k", u"Other"),
            line(4, u"Appraiser name", u"AppraiserName", K::flText),
            line(4, u"Title", u"AppraiserTitle", K::flText),
            line(4, u"Business address (including room or suite no.)", u"AppraiserAddress", K::flText),
            line(4, u"City or town", u"AppraiserCity", K::flText),
            line(4, u"State or province", u"AppraiserState", K::flText),
            line(4, u"ZIP or foreign postal code", u"AppraiserZip", K::flText),
            line(4, u"Country", u"AppraiserCountry", K::flText),
            line(4, u"Identifying number", u"AppraiserId", K::flText),
            line(4, u"Date signed by appraiser", u"AppraiserDate", K::flText),
            line(5, u"Name of charitable organization (donee)", u"DoneeName", K::flText),
            line(5, u"Employer identification number", u"DoneeEIN", K::flText),
            line(5, u"Address (number, street, and room or suite no.)", u"DoneeAddress", K::flText),
            line(5, u"City or town", u"DoneeCity", K::flText),
            line(5, u"State or province", u"DoneeState", K::flText),
            line(5, u"ZIP or foreign postal code", u"DoneeZip", K::flText),
            line(5, u"Country", u"DoneeCountry", K::flText),
            line(5, u"Date the organization received the donated property", u"DoneeReceived", K::flText),
            line(5, u"Does the organization intend to use the property for an unrelated use?", u"DoneeUnrelated",
                 K::flYesNo),
        };
    }();
    return lines;
}

// Element names are looked up as written, so callers pass the full name with its "ce8283B" prefix.
ICalcElement* TDm8283::SectionBLine(const QString& element) const { return CalcLayer->Element(element); }

const std::vector<TDm8283::TColumnCaption>& TDm8283::PartThreeColumns()
{
    static const std::vector<TColumnCaption> columns{
        {u"Letter", u"Letter from Part I that identifies the property"},
        {u"Description", u"Property item description"},
    };
    return columns;
}

// Only the Letter and Description columns decide whether a Part III row counts as filled.
QList<int> TDm8283::PartThreeRows() const
{
    QStringList columns;
    for (const TColumnCaption& column : PartThreeColumns())
        columns << QString::fromUtf16(column.Name);
    return RowsWithEntries(so8283P3, columns);
}

TPostalAddress TDm8283::SectionADoneeAddress(int row) const { return PostalAddressOfRow(so8283, row, u"Donee"_s); }

TPostalAddress TDm8283::PriorOrgAddress(int row) const { return PostalAddressOfRow(so8283B, row, u"PriorOrg"_s); }

namespace {

// Reads the five address lines of one party, in the order address, city, state, ZIP, country, each
// trimmed.
TPostalAddress Dm8283_LinesAddress(const TDm8283& f, const QString& who)
{
    const auto line = [&](const char16_t* part) {
        return f.SectionBLine(u"ce8283B"_s + who + QString::fromUtf16(part))->Text().trimmed();
    };
    return {line(u"Address"), line(u"City"), line(u"State"), line(u"Zip"), line(u"Country")};
}

}  // namespace

TPostalAddress TDm8283::AppraiserAddress() const { return Dm8283_LinesAddress(*this, u"Appraiser"_s); }

TPostalAddress TDm8283::DoneeAddress() const { return Dm8283_LinesAddress(*this, u"Donee"_s); }

namespace {

bool Dm8283_RowHolds(TCalcSchedule* table, int row, bool partTwoOnly)
{
    for (const TDm8283::TColumnCaption& column : TDm8283::SectionBColumns())
        if ((!partTwoOnly || column.Line) && !table->GetSchItem(row, QStringView(column.Name))->Text().trimmed().isEmpty())
            return true;
    return false;
}

}  // namespace

QList<int> TDm8283::SectionBRows() const
{
    QList<int> rows;
    for (int r = 0; so8283B && r < so8283B->RowCount(); ++r)
        if (Dm8283_RowHolds(so8283B, r, false))
            rows.append(r);
    return rows;
}

// Returns positions within SectionBRows, not table rows: with filled rows {0, 2, 5} and only row 2
// holding Part II answers, the result is {1}. PartTwoAnswers takes the same kind of position.
QList<int> TDm8283::PartTwoItems() const
{
    QList<int> items;
    const QList<int> rows = SectionBRows();
    for (int n = 0; n < rows.size(); ++n)
        if (Dm8283_RowHolds(so8283B, rows[n], true))
            items.append(n);
    return items;
}

// An item outside the filled rows gives an empty list. Each answer is written as its caption, ": "
// and the trimmed text, and blank answers are left out.
QStringList TDm8283::PartTwoAnswers(int item) const
{
    QStringList answers;
    const QList<int> rows = SectionBRows();
    if (item < 0 || item >= rows.size())
        return answers;
    for (const TColumnCaption& column : SectionBColumns()) {
        if (!column.Line)
            continue;
        const QString text = so8283B->GetSchItem(rows[item], QStringView(column.Name))->Text().trimmed();
        if (!text.isEmpty())
            answers << QString::fromUtf16(column.Caption) + u": "_s + text;
    }
    return answers;
}

// A row counts when either the name or the identifying number is filled.
QList<int> TDm8283::OriginalReturnRows() const
{
    QList<int> rows;
    for (int r = 0; so8283Orig && r < so8283Orig->RowCount(); ++r)
        if (!so8283Orig->GetSchItem(r, u"Name")->Text().trimmed().isEmpty() ||
            !so8283Orig->GetSchItem(r, u"Id")->Text().trimmed().isEmpty())
            rows.append(r);
    return rows;
}

// Letters count from zero without a zero digit, like spreadsheet columns. For 25: ++n makes 26,
// (26 - 1) % 26 = 25 gives 'Z', and n becomes 0, so "Z". For 26: n = 27 gives 'A', then n = 1
// gives 'A', so "AA".
QString TDm8283::PropertyLetter(int n)
{
    QString letters;
    for (++n; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// A property row needs a Kind other than cash and a non-blank, non-zero amount; a blank Kind
// counts as property.
QList<int> TDm8283::PropertyRows() const
{
    QList<int> rows;
    for (int r = 0; so8283 && r < so8283->RowCount(); ++r) {
        const QString kind = so8283->GetSchItem(r, u"Kind")->Text().trimmed();
        const ICalcElement* amount = so8283->GetSchItem(r, u"Amount");
        if (kind.compare(u"Cash", Qt::CaseInsensitive) != 0 && !amount->Text().trimmed().isEmpty() &&
            amount->AsAmount() != 0)
            rows.append(r);
    }
    return rows;
}

// Any filled Section B row needs the form at once. Otherwise the Section A property amounts must
// add up to more than FilingMinimum; a total exactly equal to it does not need the form.
bool TDm8283::Needs8283() const
{
    if (!SectionBRows().isEmpty())
        return true;
    qint64 total = 0;
    for (int r : PropertyRows())
        total += so8283->GetSchItem(r, u"Amount")->AsAmount();
    return total > FilingMinimum;
}

// The year's property total is Section A's noncash rows plus Section B's claimed amounts; cash is
// reported separately.
QString Tclc8283::GetTotalCY() const
{
    TFigure total = ContribGiftsOf(FTable, false);
    total.Add(Dm8283_SectionBClaimed(FSectionB));
    return total.Text();
}

QString Tclc8283::GetTotalCash() const { return ContribGiftsOf(FTable, true).Text(); }

QString TclcContribCO::GetTotal() const { return GetTotalFor(0); }

// A year of zero or less adds every row. A row whose year is not a whole number is also always
// added. Otherwise a row counts only while it is not Expired for the given year.
QString TclcContribCO::GetTotalFor(int year) const
{
    TFigure total;
    for (int row = 0; FTable && row < FTable->RowCount(); ++row) {
        bool ok = false;
        const int giftYear = FTable->GetSchItem(row, u"Year")->Text().trimmed().toInt(&ok);
        if (year <= 0 || !ok || !Expired(giftYear, year))
            total.Add(FTable->GetSchItem(row, u"Amount"));
    }
    return total.Text();
}

TclcCorpContribLimit::TclcCorpContribLimit(qint64 totalIncome, qint64 reduction, qint64 cash, qint64 cash25,
                                           qint64 cash100)
    : FIncome(totalIncome), FReduction(reduction), FCash(cash), FCash25(cash25), FCash100(cash100)
{
}

// Income less the reduction, never below zero, is the base for every room. Ordinary cash and, with
// UseNoncash, noncash gifts fill the 10 % room first, and the carryover takes what is left of it.
// The 25 % gifts fit into 25 % less both, and the 100 % gifts into the whole income less all of
// those. For 2021 with income 100000, ordinary gifts 8000, cash25 20000 (cash 28000) and carryover
// 5000: 8000, then 2000 of carryover, then min(20000, 15000) = 15000, so the deduction is 25000
// and the excess 8000.
void TclcCorpContribLimit::CalcCYDeduct()
{
    const qint64 income = std::max<qint64>(0, FIncome - FReduction);
    const qint64 cash = std::max<qint64>(0, FCash);
    // The 25 % and 100 % rooms were for gifts made in 2020 and 2021 only;
    // later the same gifts are ordinary cash gifts.
    const bool specialRooms = FYear == 2020 || FYear == 2021;
    const qint64 cash25 = specialRooms ? std::max<qint64>(0, FCash25) : 0;
    const qint64 cash100 = specialRooms ? std::max<qint64>(0, FCash100) : 0;
    // The special amounts are parts of the cash total, so their sum may not exceed it.
    if (cash25 + cash100 > cash)
        throw Exception(u"The cash contributions qualifying for the 25 % and 100 % limits (%1) are more than the "
                        u"cash contributions in total (%2)."_s.arg(cash25 + cash100).arg(cash));
    const qint64 carryover = std::max<qint64>(0, FCarryover);
    FCYContribs = cash - cash25 - cash100 + (UseNoncash ? std::max<qint64>(0, Noncash) : 0);
    FOtherCash = cash25 + cash100;
    FLimit = PercentOf(income, 10);
    const qint64 allowed10 = std::min(FCYContribs, FLimit);
    const qint64 allowedCarryover = std::min(carryover, FLimit - allowed10);
    const qint64 allowed25 =
        std::min(cash25, std::max<qint64>(0, PercentOf(income, 25) - allowed10 - allowedCarryover));
    const qint64 allowed100 = std::min(cash100, std::max<qint64>(0, income - allowed10 - allowedCarryover - allowed25));
    FAllowedCY = allowed10 + allowed25 + allowed100;
    FDeduction = FAllowedCY + allowedCarryover;
    FExcess = FCYContribs + FOtherCash + carryover - FDeduction;
}

// Stores the answer as the Y or N text of the element.
void TDm8283::SetOrgedAsCorp(bool corp) { ce8283IsCorp->SetText(corp ? u"Y"_s : u"N"_s); }

// Copies the three computed totals into their elements; the carryover total uses year 0, so every
// row counts whatever its year.
void TDm8283::CalculateAllSchedules(QObject*)
{
    ce8283TotalCY->SetText(cs8283->GetTotalCY());
    ce8283TotalCash->SetText(cs8283->GetTotalCash());
    ce8283ContribCOAll->SetText(csContribCO->GetTotal());
}


TDm8283::TDm8283()
    : TControlledDataModule(u"Dm8283"_s), cs8283(std::make_unique<Tclc8283>()),
      csContribCO(std::make_unique<TclcContribCO>())
{
    // Build fills io8283, so8283 and the other pointers passed by address, so the SetTable calls
    // below must come after it.
    CalcLayer->Build({
        Nul(u"hb8283"_s,
            {Table(u"CONTRIB8283$"_s, u"io8283"_s, &io8283, u"so8283"_s, &so8283,
                   Dm8283_SectionAColumnDefs()),
             Table(u"CONTRIBCOYEARS$"_s, u"ioContribCO"_s, &ioContribCO, u"soContribCO"_s, &soContribCO,
                   {Col(u"Year"_s), Col(u"Amount"_s)}),
             Table(u"CONTRIB8283B$"_s, u"io8283B"_s, &io8283B, u"so8283B"_s, &so8283B, Dm8283_SectionBColumnDefs()),
             Table(u"CONTRIB8283ORIG$"_s, u"io8283Orig"_s, &io8283Orig, u"so8283Orig"_s, &so8283Orig,
                   {Col(u"Name"_s), Col(u"Id"_s)}),
             FedRecords::Rec(u"CONTRIB8283B$LINES"_s, u"io8283BLines"_s, &io8283BLines,
                             FedRecords::LineFields(SectionBLines())),
             Table(u"CONTRIB8283P3$"_s, u"io8283P3"_s, &io8283P3, u"so8283P3"_s, &so8283P3,
                   {Col(u"Letter"_s), Col(u"Description"_s)})},
            &hb8283),
        Loose({El(u"ce8283ContribCOAll"_s, &ce8283ContribCOAll), El(u"ce8283IsCorp"_s, &ce8283IsCorp),
               El(u"ce8283IsSCorp"_s, &ce8283IsSCorp), El(u"ce8283TotalCY"_s, &ce8283TotalCY),
               El(u"ce8283TotalCash"_s, &ce8283TotalCash)}),
    });
    cs8283->SetTable(so8283);
    cs8283->SetSectionB(so8283B);
    csContribCO->SetTable(soContribCO);
    Register(Dm8283, this);
}

TDm8283::~TDm8283() { Unregister(Dm8283, this); }

// Without a worksheet, the module refuses to roll while any of its records hold entries, and
// returns before anything is cleared. With one, the carryover table is replaced by the worksheet's
// next-year gifts and the other five records are emptied. MarkModified flags the refilled table.
void TDm8283::Rollover()
{
    RefuseWithEntries(*this, {}, u"Form 8283"_s, u"charitable contribution carryover"_s);
    TclcPub526* worksheet = csContribCO->Pub526();
    if (!worksheet) {
        // What carries is what the limit of the year left over: without the
        // worksheet that figured it, this year's gifts cannot be carried.
        RefuseWithEntries(*this, {io8283, ioContribCO, io8283B, io8283Orig, io8283BLines, io8283P3}, u"Form 8283"_s,
                          u"charitable contribution carryover"_s);
        return;
    }
    soContribCO->Clear();
    for (const TclcPub526::TCarriedGift& gift : worksheet->NextYearCarryover()) {
        const int row = soContribCO->AddRow();
        soContribCO->GetSchItem(row, u"Year")->SetText(QString::number(gift.Year));
        soContribCO->GetSchItem(row, u"Amount")->SetAmount(gift.Amount);
    }
    soContribCO->MarkModified();
    EmptyRecord(io8283);
    EmptyRecord(io8283B);
    EmptyRecord(io8283Orig);
    EmptyRecord(io8283BLines);
    EmptyRecord(io8283P3);
}

TclcPub526::TclcPub526(qint64 contributionBase, Tclc8283& contributions, TclcContribCO& carryover)
    : FBase(contributionBase), FContributions(contributions), FCarryover(carryover)
{
}

// An explicit year wins; otherwise the return year of DmFed when that module exists, else 0.
int TclcPub526::Year() const { return FYear > 0 ? FYear : DmFed ? DmFed->ReturnYear : 0; }

// All inputs are floored at zero. Corporations go through TclcCorpContribLimit with no reduction,
// all cash treated as ordinary and property counted as noncash. For others, property takes up to
// half the base and cash what its percentage leaves. For 2022 with base 100000, property 70000 and
// cash 30000: property 50000, cash min(30000, 60000 - 50000) = 10000, so 60000 allowed and 40000
// unused. The carryover then gets max(0, 50000 - 60000) = 0.
void TclcPub526::LimitContrib()
{
    const int year = Year();
    const qint64 base = std::max<qint64>(0, FBase);
    const qint64 property = std::max<qint64>(0, AmountOf(FContributions.GetTotalCY()));
    const qint64 cash = std::max<qint64>(0, AmountOf(FContributions.GetTotalCash()));
    const qint64 carryover = std::max<qint64>(0, AmountOf(FCarryover.GetTotalFor(year)));
    if (FCorporation) {
        TclcCorpContribLimit limit(base, 0, cash, 0, 0);
        limit.UseNoncash = true;
        limit.Noncash = property;
        limit.SetCarryover(carryover);
        limit.SetYear(year);
        limit.CalcCYDeduct();
        TakeCorpLimit(limit);
        return;
    }
    // Cash gifts: 100 % of the base in 2020 and 2021, 60 % from 2018 on
    // (P.L. 119-21 made it permanent), 50 % before; property gifts 50 %, and
    // they come first.
    const int cashPercent = year == 2020 || year == 2021 ? 100 : year >= 2018 ? 60 : 50;
    const qint64 allowedProperty = std::min(property, PercentOf(base, 50));
    const qint64 allowedCash = std::min(cash, std::max<qint64>(0, PercentOf(base, cashPercent) - allowedProperty));
    FAllowedCY = allowedProperty + allowedCash;
    FUnusedCY = property + cash - FAllowedCY;
    // The carryover is deducted after the year's gifts, within what the 50 % limit leaves.
    FAllowedCarryover = std::min(carryover, std::max<qint64>(0, PercentOf(base, 50) - FAllowedCY));
    FUnusedCarryover = carryover - FAllowedCarryover;
}

// Throws when the year is unknown but there is something to carry, and throws for a filled row
// without a readable year. The error names the row from one.
void TclcPub526::RollAndDistributeCarryover()
{
    FNext.clear();
    const int year = Year();
    TCalcSchedule* table = FCarryover.Table();
    const bool anyCarryover = !FCarryover.GetTotal().isEmpty();
    if (year <= 0 && (anyCarryover || FUnusedCY > 0))
        throw Exception(u"The charitable contribution carryover cannot be distributed: the return year is not known."_s);
    std::vector<TCarriedGift> gifts;
    for (int row = 0; table && row < table->RowCount(); ++row) {
        const ICalcElement* amount = table->GetSchItem(row, u"Amount");
        if (amount->IsEmpty())
            continue;
        bool ok = false;
        const int giftYear = table->GetSchItem(row, u"Year")->Text().trimmed().toInt(&ok);
        if (!ok)
            throw Exception(u"The charitable contribution carryover on line %1 has no year."_s.arg(row + 1));
        gifts.push_back({giftYear, amount->AsAmount()});
    }
    // The stable sort puts the oldest gifts first and keeps table order for gifts of the same
    // year, so the deducted carryover is charged to the earliest gifts.
    std::stable_sort(gifts.begin(), gifts.end(), [](const TCarriedGift& a, const TCarriedGift& b) { return a.Year < b.Year; });
    // The carryover deducted this year came from the oldest gifts still
    // within their five years; what is left of a gift in its fifth year,
    // or of one already past it, goes no further, and the log says so.
    qint64 used = FAllowedCarryover;
    // For example, with 3000 deducted and unexpired gifts of 2000 and 5000 from two years, the
    // older one is used up and 4000 of the newer one remains. Expired gifts give nothing here, and
    // what is left goes to the log if the gift has expired by next year, or else to FNext.
    for (TCarriedGift& gift : gifts) {
        if (!TclcContribCO::Expired(gift.Year, year)) {
            const qint64 take = std::clamp<qint64>(gift.Amount, 0, used);
            gift.Amount -= take;
            used -= take;
        }
        if (gift.Amount <= 0)
            continue;
        if (TclcContribCO::Expired(gift.Year, year + 1))
            LogValue(u"Charitable contribution carryover of %1 expired, not carried to %2"_s.arg(gift.Year).arg(year + 1),
                     gift.Amount);
        else
            FNext.push_back(gift);
    }
    // The year's unused gifts join the carryover under this year's year, after the older gifts.
    if (FUnusedCY > 0)
        FNext.push_back({year, FUnusedCY});
}

// The unused part of this year counts ordinary and special cash alike, and the unused carryover is
// figured from the carryover floored at zero.
void TclcPub526::TakeCorpLimit(const TclcCorpContribLimit& limit)
{
    FAllowedCY = limit.AllowedCY();
    FUnusedCY = limit.CYContribs() + limit.OtherCashContrib() - FAllowedCY;
    FAllowedCarryover = limit.AllowedCarryover();
    FUnusedCarryover = std::max<qint64>(0, limit.Carryover()) - FAllowedCarryover;
}
