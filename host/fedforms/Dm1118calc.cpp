#include "host/fedforms/Dm1118calc.h"

#include "host/app/Return.h"
#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/StateCodes.h"

#include <QObject>

#include <algorithm>
#include <functional>
#include <utility>

using namespace CalcDef;
using namespace Qt::StringLiterals;

// The module's instance pointer, passed with this to FedRecords::Register in the constructor and
// to FedRecords::Unregister in the destructor.
TDm1118* Dm1118 = nullptr;

namespace {

std::vector<TCalcDef> NotesColumns() { return Cols({kNoteGroup, kNoteKey, kNoteDescription, kNoteExplanation}); }

// Layout of one Schedule A row, which also carries its Schedule B Part I, C, D and E lines.
// M1118CalcSchARow reads and writes these columns by name, so a name changed here must change
// there too.
std::vector<TCalcDef> SchAandSchBColumns()
{
    // Each row has four nested tables. soCurrConv converts foreign tax amounts into DollarAmt for
    // the Schedule B line totals. soTiered lists Schedule E's tiered corporations. soOthInc and
    // soOthDeduc itemize the other income and deductions that are summed into ItemizedIncome and
    // OtherDeduc.
    return Cols({u"SingleLineCode", u"CorpID",
                 // Schedule A
                 u"InclusionsGrossUpExcl", u"InclusionsGrossUp", u"SchCCYTaxes", u"SchDToGrossUp", u"Dividends",
                 u"Interest", u"Rents", u"Sales", u"Performance", u"CurrencyGain", u"Sec986cGain", u"Sec987Gain",
                 u"Sec988Gain", u"ItemizedIncome", u"TotalIncome", u"DivReceived", u"FrgnIntang", u"LowTaxed",
                 u"Depreciation", u"OtherRentalExp", u"SalesExp", u"PerformanceExp", u"CurrencyLoss", u"Sec986cLoss",
                 u"Sec987Loss", u"Sec988Loss", u"OtherDeduc", u"OtherAllocable", u"TotalAllocable", u"SchHPart1",
                 u"SchHPart2", u"SchHPart3", u"Apportioned", u"NOL", u"TotalDeduc", u"TotalIncomeLoss",
                 // Schedule B Part I
                 u"TaxPaidDate", u"TaxAccruedDate", u"FuncCurrCode", u"TotalTaxPorA", u"WHDate", u"WHVarious",
                 u"DividendsWH", u"DistWH", u"BranchRemit", u"InterestWH", u"RentsWH", u"OtherWH", u"OtherPorADate",
                 u"OtherPorAVarious", u"SalesTax", u"ServicesTax", u"OtherTax", u"SchCDeemedPaid", u"SchDDeemedPaid",
                 u"SchEDeemedPaid", u"TaxDeemedPaid",
                 // Schedule C
                 u"SchCSubpartFGroup", u"SchCSubsec", u"SchCNetFrgnInc", u"SchCFrgnInclusion", u"SchCInclusion",
                 u"SchCDivide",
                 // Schedule D
                 u"SchDTestIncProRata", u"SchDTestInc", u"SchD5471SchQ", u"SchDFrom8992Part2", u"SchDDivide",
                 u"SchDTaxesPorA", u"SchDInclusion",
                 // Schedule E Part I
                 u"SchEIncorpCountry", u"SchEGroupCode", u"SchEYear", u"SchEPTEPPTEPClc", u"SchEPTEPPTEPOther",
                 u"SchEPTEPPTEP", u"SchEPTEPTaxesClc", u"SchEPTEPTaxesOther", u"SchEPTEPTaxes", u"SchEPTEPDistClc",
                 u"SchEPTEPDistOther", u"SchEPTEPDist", u"SchEDivide"},
                {Nested(u"soCurrConv"_s, nullptr,
                        Cols({u"Description", u"FormAndLine", u"FrgnCurrAmt", u"ConversionRate", u"DollarAmt",
                              u"ShortExpl"})),
                 Nested(u"soTiered"_s, nullptr,
                        Cols({u"Name", u"EIN", u"RefIDNum", u"TaxYearEnd", u"Country", u"Currency", u"GroupCode",
                              u"PTEPYear", u"PTEPPTEP", u"PTEPTaxes", u"PTEPDist", u"Divide", u"DeemedPaid"})),
                 Nested(u"soOthInc"_s, nullptr, Cols({u"Description", u"Amount"})),
                 Nested(u"soOthDeduc"_s, nullptr, Cols({u"Description", u"Amount"}))});
}

std::vector<TCalcDef> SchIColumns()
{
    return Cols({u"SingleLineCode", u"CorpID", u"ExtractionInc", u"RelatedIncome", u"Inclusions", u"OtherIncome",
                 u"TotalIncome", u"AllocableDeduc", u"Apportioned", u"TotalDeduc", u"Taxable", u"PaidOrAccrued",
                 u"DeemedPaid", u"Total"},
                {Nested(u"soNotes"_s, nullptr, NotesColumns())});
}

// Layout of one so1118 row, one per category and, where the category needs one, per country. The
// Schedule A columns are sums over its nested Schedule A rows; the rest hold its Schedule B Part
// II, I, G and D figures.
std::vector<TCalcDef> Form1118Columns()
{
    // Columns named like the Schedule A row's (Dividends, TotalIncome and so on) receive that
    // column's sum in CalculateAllSchedules, so both lists must keep those names equal.
    // OtherIncome is the exception: it takes the sum of ItemizedIncome.
    return Cols({u"Category", u"CategoryCountry", u"PaidOrAccrued",
                 // Schedule A totals
                 u"InclusionsGrossUpExcl", u"InclusionsGrossUp", u"Dividends", u"Interest", u"Rents", u"Sales",
                 u"Performance", u"CurrencyGain", u"OtherIncome", u"TotalIncome", u"DivReceived", u"FrgnIntang",
                 u"LowTaxed", u"Depreciation", u"OtherRentalExp", u"SalesExp", u"PerformanceExp", u"CurrencyLoss",
                 u"OtherAllocable", u"TotalAllocable", u"Apportioned", u"NOL", u"TotalDeduc", u"TotalIncomeLoss",
                 // Schedule B Part II
                 u"SchBPart1PorA", u"PYTaxSuspended", u"SchBPart1Deemed", u"SchGTotal", u"HighTaxKickout",
                 u"CarryBack", u"SchILimitation", u"COandCB", u"FrgnTaxTotal", u"IncomeFromSchA",
                 u"IncomeFromSchAOvr", u"IncomeFromSch", u"IncomeFromReturn", u"OtherAdj", u"SchHPart2Sec245A",
                 u"SchHPart3Sec245A", u"Income", u"USFraction", u"TaxOnReturn", u"CreditLimit", u"CreditIncrease",
                 u"CreditAllowed", u"Credit", u"Excess",
                 // Schedule I Parts II and III
                 u"SchIOilAndGasInc", u"SchISec907Recap", u"SchILessRecap", u"SchIHighTaxRate", u"SchITaxFromPart1",
                 u"SchIReduction", u"SchIExcess", u"SchIFrgnTaxCO",
                 // Schedule G
                 u"SchGSec901e", u"SchGFromSchI", u"SchG5713SchC", u"SchGSec6038c", u"SchGSec909", u"SchGSec965g",
                 u"SchGSec245A", u"SchGOther", u"SchGSec901m", u"SchGSec901j",
                 // Schedule D Part I of the 1118
                 u"SchDTestIncProRata", u"SchDTaxesPorA",
                 // Line 8a: the return's figure and the one taken (the return's or the typed)
                 u"IncomeFromReturnClc", u"IncomeAllSources"},
                {Nested(u"soSchAandSchB"_s, nullptr, SchAandSchBColumns()),
                 Nested(u"soSchI"_s, nullptr, SchIColumns()), Nested(u"soNotes"_s, nullptr, NotesColumns())});
}

// Schedule L's increase and decrease tables share ten leading columns. increase picks the tail
// with the added tax, otherwise the tail with the refunded tax. Both tails hold LocalConvRate,
// ReturnAmt and RevisedTax, which M1118CalcSchL reads and writes.
std::vector<TCalcDef> RedeterminationColumns(bool increase)
{
    std::vector<TCalcDef> columns = Cols({u"CorpID", u"BackYear", u"OwnerTypeOfName", u"OwnerName", u"OwnerRefID",
                                          u"OwnerEIN", u"Country", u"FrgnTaxDate", u"FrgnTaxYear", u"Income"});
    const auto more = increase ? Cols({u"AddlTaxLocal", u"AddlTaxFunc", u"LocalConvRate", u"AddlTaxDollars",
                                       u"ReturnAmt", u"RevisedTax", u"ContestedTaxRefID", u"Sec954"})
                               : Cols({u"RefundedLocal", u"RefundedFunc", u"LocalConvRate", u"RefundedDollars",
                                       u"ReturnAmt", u"RevisedTax", u"TwoYear", u"Sec954"});
    // Appends the chosen tail after the common columns, so both tables open with the same column
    // order.
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

// The codes of the year's Form 1118 instructions, with the captions the
// category dialog gives them.
const QStringList& CategoryList()
{
    // Each entry is a code, a tab, then a caption; callers split on the first tab, so a code must
    // hold no tab. The order here is also the sort order of GetAllCategoriesAndCountries.
    static const QStringList list = {
        u"951A\tSection 951A Income"_s,       u"FB\tForeign branch income"_s,
        u"PAS\tPassive category income"_s,    u"GEN\tGeneral category income"_s,
        u"901j\tSection 901(j) income"_s,     u"RBT 951A\tSection 951A Income"_s,
        u"RBT FB\tForeign branch income"_s,   u"RBT PAS\tPassive Category Income"_s,
        u"RBT GEN\tGeneral Category Income"_s,
    };
    // Built on the first call and kept for the program's life, which is what lets CategoryCodes
    // return a reference to it.
    return list;
}

// Finds the nested table in one cell. The column name gives a column index, the table definition
// maps that column to its nested ordinal, and GetEmbSch returns that row's table. Chained lookups
// such as GetsoSchINotes therefore return nullptr when any level is absent.
TCalcSchedule* NestedOf(TCalcSchedule* table, int row, QStringView name)
{
    // Range check before any table access; it also turns a null parent from a chained lookup into
    // nullptr.
    if (!table || row < 0 || row >= table->RowCount())
        return nullptr;
    const int column = table->ColumnIndex(name);
    if (column < 0)
        return nullptr;
    // NestedOrdinal is negative for a column that carries no nested table.
    const int ordinal = table->Def().NestedOrdinal(column);
    return ordinal < 0 ? nullptr : table->GetEmbSch(row, ordinal);
}

// Text of one cell, or empty text for a null table or a row outside it, so callers such as
// GetEINorRefID can pass the -1 that the Find functions return.
QString CellOf(const TCalcSchedule* table, int row, QStringView column)
{
    if (!table || row < 0 || row >= table->RowCount())
        return {};
    return const_cast<TCalcSchedule*>(table)->GetSchItem(row, column)->Text();
}

// Makes the descriptor of one schedule page as an input page (pkInput) under the form's caption;
// all nine share the one owner object held in FDescriptors.
TQoformInfo* Descriptor(QObject* owner, const char16_t* name, const char16_t* description, const char16_t* page)
{
    return MakeDescriptor(owner, name, pkInput, 0, description, u"Foreign Tax Credit - Corporations", page);
}

}  // namespace

// Builds the calc layout, creates and registers the nine schedule page descriptors, creates the
// Schedule H Part 1 and Part 2 helpers, and records every element for Snapshot. The element list
// is gathered after Build, so it covers every element the layout declares.
TDm1118::TDm1118() : TControlledDataModule(u"Dm1118"_s), FDescriptors(std::make_unique<QObject>())
{
    // One block, hb1118, holds a record of single elements (F1118MISC$) and five tables: category
    // rows, corporations, Schedule H Parts 1 and 2, and Schedule L. The loose elements after it
    // are the figures CalculateAllSchedules writes, plus the tax and income inputs handed over by
    // the return.
    CalcLayer->Build({
        Nul(u"hb1118"_s,
            {FedRecords::Rec(u"F1118MISC$"_s, u"io1118Misc"_s, &io1118Misc,
                             {El(u"ce1118Boycott"_s, &ce1118Boycott), El(u"ce1118SchHCategory"_s, &ce1118SchHCategory),
                              El(u"ce1118SchHPart2Method"_s, &ce1118SchHPart2Method),
                              El(u"ce1118CurrCategory"_s, &ce1118CurrCategory),
                              El(u"ce1118CurrCountry"_s, &ce1118CurrCountry),
                              El(u"ce1118CurrPaidOrAccrued"_s, &ce1118CurrPaidOrAccrued)}),
             Table(u"F1118CAT$"_s, u"io1118"_s, &io1118, u"so1118"_s, &so1118, Form1118Columns()),
             Table(u"F1118CORP$"_s, u"io1118Corp"_s, &io1118Corp, u"so1118Corp"_s, &so1118Corp,
                   Cols({u"ID", u"Branch", u"Name", u"RefIDNum", u"EIN", u"Country", u"TaxYearEnd", u"QBUName",
                         u"QBURefID", u"QBUBranchName", u"Currency"})),
             Table(u"F1118SCHH1$"_s, u"io1118SchHPart1"_s, &io1118SchHPart1, u"so1118SchHPart1"_s,
                   &so1118SchHPart1,
                   Cols({u"SIC", u"ProductLine", u"ExclApporLetter"},
                        {Nested(u"soRecs"_s, nullptr, Cols({u"ID", u"GII", u"Receipts", u"RandE"}))})),
             Table(u"F1118SCHH2$"_s, u"io1118SchHPart2"_s, &io1118SchHPart2, u"so1118SchHPart2"_s,
                   &so1118SchHPart2,
                   Cols({u"ID", u"AvgValueNonFi", u"InterestNonFi", u"AvgValueFinan", u"InterestFinan",
                         u"Stewardship", u"IndusDamages", u"Part2Other", u"CompExpense", u"Amort", u"Depletion",
                         u"ProductDamages", u"Part3Other"})),
             Table(u"F1118SCHL$"_s, u"io1118SchL"_s, &io1118SchL, u"so1118SchL"_s, &so1118SchL,
                   Cols({u"Category", u"CategoryCountry", u"Sec19055e"},
                        {Nested(u"soIncrease"_s, nullptr, RedeterminationColumns(true)),
                         Nested(u"soDecrease"_s, nullptr, RedeterminationColumns(false)),
                         Nested(u"soChanges"_s, nullptr,
                                Cols({u"BackYear"},
                                     {Nested(u"soTaxTypes"_s, nullptr,
                                             Cols({u"TaxType", u"Redetermined", u"Return", u"Difference"}))})),
                         Nested(u"soContested"_s, nullptr,
                                Cols({u"BackYear", u"CorpID", u"RefID", u"Country", u"Claimed", u"Ongoing",
                                      u"Resolved", u"ResolvedDate", u"Refund"}))}))},
            &hb1118),
        FedRecords::Loose({El(u"ce1118TaxCredit"_s, &ce1118TaxCredit), El(u"ce1118951A"_s, &ce1118951A),
                           El(u"ce1118FB"_s, &ce1118FB), El(u"ce1118PAS"_s, &ce1118PAS), El(u"ce1118GEN"_s, &ce1118GEN),
                           El(u"ce1118901j"_s, &ce1118901j), El(u"ce1118RBT"_s, &ce1118RBT),
                           El(u"ce1118CategoryTotal"_s, &ce1118CategoryTotal),
                           El(u"ce1118CreditBeforeBoycott"_s, &ce1118CreditBeforeBoycott),
                           El(u"ce1118SchHPart2Deducs"_s, &ce1118SchHPart2Deducs),
                           El(u"ce1118SchHPart2Sec245A"_s, &ce1118SchHPart2Sec245A),
                           El(u"ce1118SchHPart3Sec245A"_s, &ce1118SchHPart3Sec245A),
                           El(u"ce1118TaxInput"_s, &ce1118TaxInput),
                           El(u"ce1118IncomeInput"_s, &ce1118IncomeInput)}),
    });
    QObject* owner = FDescriptors.get();
    Input1118SchA = Descriptor(owner, u"Input1118SchA", u"Form 1118, Schedule A", u"TFm1118SchA");
    Input1118SchC = Descriptor(owner, u"Input1118SchC", u"Form 1118, Schedule C", u"TFm1118SchC");
    Input1118SchD = Descriptor(owner, u"Input1118SchD", u"Form 1118, Schedule D", u"TFm1118SchD");
    Input1118SchE = Descriptor(owner, u"Input1118SchE", u"Form 1118, Schedule E", u"TFm1118SchE");
    Input1118SchG = Descriptor(owner, u"Input1118SchG", u"Form 1118, Schedule G", u"TFm1118SchG");
    Input1118SchHPart1 = Descriptor(owner, u"Input1118SchHPart1", u"Form 1118, Schedule H, Part 1", u"TFm1118SchHPart1");
    Input1118SchHPart2 = Descriptor(owner, u"Input1118SchHPart2", u"Form 1118, Schedule H, Part 2", u"TFm1118SchHPart2");
    Input1118SchI = Descriptor(owner, u"Input1118SchI", u"Form 1118, Schedule I", u"TFm1118SchI");
    Input1118SchL = Descriptor(owner, u"Input1118SchL", u"Form 1118, Schedule L", u"TFm1118SchL");
    // Each page is registered as a remote detail form under this module's name. The destructor
    // unregisters the same nine pages, so a new page must be added to both lists.
    for (TQoformInfo* page : {Input1118SchA, Input1118SchC, Input1118SchD, Input1118SchE, Input1118SchG,
                              Input1118SchHPart1, Input1118SchHPart2, Input1118SchI, Input1118SchL})
        RegisterRemoteDetailForm(Name(), page);
    // The Schedule H helpers keep a reference to this module and read its tables through it, so
    // they are made after Build has set the table pointers.
    clcSchHPart1 = std::make_unique<Tclc1118SchHPart1>(*this);
    clcSchHPart2 = std::make_unique<Tclc1118SchHPart2>(*this);
    // Every element, whether the calculation reads or writes it: a change to
    // any of them outside the calculation calls for it again.
    const std::function<void(const TCalcItem&)> collect = [&](const TCalcItem& item) {
        // Walks the calc tree depth first. std::function lets the lambda call itself for each
        // child. Only items of kind Element are kept, cast so Snapshot can read their Text.
        if (item.Kind() == TCalcKind::Element)
            FElements.push_back(static_cast<const TCalcElement*>(&item));
        for (const auto& child : item.Children())
            collect(*child);
    };
    // Starting at the layer root covers both the hb1118 block and the loose elements.
    collect(*CalcLayer);
    // Registration comes last, once every table pointer, descriptor and helper is in place.
    FedRecords::Register(Dm1118, this);
}

// Undoes the constructor's registrations: first the same nine pages, then the module entry.
TDm1118::~TDm1118()
{
    for (TQoformInfo* page : {Input1118SchA, Input1118SchC, Input1118SchD, Input1118SchE, Input1118SchG,
                              Input1118SchHPart1, Input1118SchHPart2, Input1118SchI, Input1118SchL})
        UnregisterRemoteDetailForm(page);
    FedRecords::Unregister(Dm1118, this);
}

// ------------------------------------------------------------------ rows

int TDm1118::GetCorpIndex(const QString& id) const
{
    // Corporation IDs are stored as text. Blanks around them are ignored, and a blank or
    // non-numeric ID gives -1 instead of matching the number 0.
    bool ok = false;
    const int number = id.trimmed().toInt(&ok);
    return ok ? FindCorpIDIndex(number) : -1;
}

int TDm1118::FindCorpIDIndex(int id) const
{
    // Linear search; the first row whose trimmed ID parses to id wins, so duplicate IDs resolve to
    // the earliest row.
    for (int row = 0; row < so1118Corp->RowCount(); ++row) {
        bool ok = false;
        // ok is tested as well because toInt returns 0 when it fails, which would otherwise let a
        // blank or non-numeric cell match an id of 0.
        if (CellOf(so1118Corp, row, u"ID").trimmed().toInt(&ok) == id && ok)
            return row;
    }
    return -1;
}

int TDm1118::FindCategory(const QString& code) const
{
    // Compares the Category text exactly, without trimming, and returns the first match or -1.
    for (int row = 0; row < so1118->RowCount(); ++row)
        if (CellOf(so1118, row, u"Category") == code)
            return row;
    return -1;
}

int TDm1118::FindSchLCategory(const QString& category, const QString& country) const
{
    // The country counts only for codes that need one (901j and the RBT codes). For any other
    // code, the first row with that category matches whatever its country.
    const bool withCountry = NeedsCatCountry(category);
    for (int row = 0; row < so1118SchL->RowCount(); ++row)
        if (CellOf(so1118SchL, row, u"Category") == category &&
            (!withCountry || CellOf(so1118SchL, row, u"CategoryCountry") == country))
            return row;
    return -1;
}

// ------------------------------------------------------------------ texts

QString TDm1118::GetCategoryAndCountry(int row, TCalcSchedule* table) const
{
    // table lets a caller read another table that has Category and CategoryCountry columns, such
    // as so1118SchL; without it the category rows of so1118 are read.
    TCalcSchedule* from = table ? table : so1118;
    QString category;
    QString country;
    // A negative row means the category being edited, taken from the current-category elements
    // instead of a table row.
    if (row < 0) {
        category = ce1118CurrCategory->Text();
        country = ce1118CurrCountry->Text();
    } else {
        category = CellOf(from, row, u"Category");
        country = CellOf(from, row, u"CategoryCountry");
    }
    // Example: 'GEN' gives 'GEN' even when a country is entered; 'RBT PAS' with a country gives
    // 'RBT PAS - ' followed by the country; a needed but empty country gives the bare code. These
    // texts become the category suffixes of the Schedule H record IDs, so their format must stay
    // stable.
    if (!NeedsCatCountry(category) || country.isEmpty())
        return category;
    return category + u" - "_s + country;
}

// Hover text: the category's long caption and, for a code that needs a country, ' associated with
// ' followed by the name CountryCodeToName gives.
QString TDm1118::GetCategoryAndCountryHint(int row) const
{
    const QString category = row < 0 ? ce1118CurrCategory->Text() : CellOf(so1118, row, u"Category");
    const QString country = row < 0 ? ce1118CurrCountry->Text() : CellOf(so1118, row, u"CategoryCountry");
    QString hint = GetLongCategoryName(category);
    if (NeedsCatCountry(category) && !country.isEmpty())
        hint += u" associated with "_s + CountryCodeToName(country);
    return hint;
}

QString TDm1118::GetLongCategoryName(const QString& code) const
{
    // Scans the tab-separated list for an exact code match; the caption is everything after the
    // first tab.
    for (const QString& line : CategoryList()) {
        if (line.section(u'\t', 0, 0) != code)
            continue;
        const QString caption = line.section(u'\t', 1);
        // Example: 'RBT GEN' gives 'General Category Income resourced by treaty'.
        return code.startsWith(u"RBT "_s) ? caption + u" resourced by treaty"_s : caption;
    }
    // An unknown code, blank included, is returned unchanged as its own caption.
    return code;
}

QString TDm1118::GetEINorRefID(int corpRow) const
{
    // Prefers the EIN. A blank EIN falls back to the reference number, and a row of -1 gives empty
    // text through CellOf.
    const QString ein = CellOf(so1118Corp, corpRow, u"EIN").trimmed();
    return ein.isEmpty() ? CellOf(so1118Corp, corpRow, u"RefIDNum").trimmed() : ein;
}

// An ID that matches no corporation gives row -1, and so an empty currency.
QString TDm1118::GetCorpCurrency(const QString& id) const { return CellOf(so1118Corp, GetCorpIndex(id), u"Currency"); }

// ------------------------------------------------------------------ answers

bool TDm1118::NeedsCatCountry(const QString& code) const { return code == u"901j"_s || code.startsWith(u"RBT"_s); }

// Only FB and GEN qualify. The test is exact, so the RBT forms and untrimmed codes do not qualify.
bool TDm1118::QualifyingB2GCategory(const QString& code) const { return code == u"FB"_s || code == u"GEN"_s; }

// The passive and general categories and their RBT forms qualify, by exact comparison.
bool TDm1118::QualifyingHTKOCategory(const QString& code) const
{
    return code == u"PAS"_s || code == u"GEN"_s || code == u"RBT PAS"_s || code == u"RBT GEN"_s;
}

// Only 951A and its RBT form qualify.
bool TDm1118::QualifyingSchDCategory(const QString& code) const { return code == u"951A"_s || code == u"RBT 951A"_s; }

// Always reports the list as in use, whatever the return holds.
bool TDm1118::Input1118ListGetInUse() const { return true; }

// Next free corporation ID, one above the highest. An empty table gives 1. A blank or non-numeric
// ID parses as 0 and never raises the result. Gaps left by deleted rows are not reused.
int TDm1118::GetNewCorpID() const
{
    int highest = 0;
    for (int row = 0; row < so1118Corp->RowCount(); ++row)
        highest = std::max(highest, CellOf(so1118Corp, row, u"ID").trimmed().toInt());
    return highest + 1;
}

// Returns the same static list CategoryList builds: codes with their captions, tab-separated.
const QStringList& TDm1118::CategoryCodes() { return CategoryList(); }

// ------------------------------------------------------------------ nested tables

TCalcSchedule* TDm1118::Getso1118SchAandSchB(int row) const { return NestedOf(so1118, row, u"soSchAandSchB"); }

// Sums one column over the nested Schedule A rows of a category row. A missing nested table
// contributes no items to AddEm.
QString TDm1118::SchAandSchBTotal(int row, QStringView column) const
{
    TCalcSchedule* rows = Getso1118SchAandSchB(row);
    std::vector<const ICalcElement*> items;
    for (int r = 0; rows && r < rows->RowCount(); ++r)
        items.push_back(rows->GetSchItem(r, column));
    return AddEm(items);
}
TCalcSchedule* TDm1118::Getso1118Notes(int row) const { return NestedOf(so1118, row, u"soNotes"); }
TCalcSchedule* TDm1118::GetsoSchI(int row) const { return NestedOf(so1118, row, u"soSchI"); }
TCalcSchedule* TDm1118::GetsoSchINotes(int row, int schIRow) const
{
    return NestedOf(GetsoSchI(row), schIRow, u"soNotes");
}
// schARow indexes the nested Schedule A rows of category row row; the getters that follow use the
// same pattern for the row's other nested tables.
TCalcSchedule* TDm1118::GetsoSchAOthInc(int row, int schARow) const
{
    return NestedOf(Getso1118SchAandSchB(row), schARow, u"soOthInc");
}
TCalcSchedule* TDm1118::GetsoSchAOthDeduc(int row, int schARow) const
{
    return NestedOf(Getso1118SchAandSchB(row), schARow, u"soOthDeduc");
}
TCalcSchedule* TDm1118::GetsoSchBCurrConv(int row, int schARow) const
{
    return NestedOf(Getso1118SchAandSchB(row), schARow, u"soCurrConv");
}
TCalcSchedule* TDm1118::GetsoSchETiered(int row, int schARow) const
{
    return NestedOf(Getso1118SchAandSchB(row), schARow, u"soTiered");
}
// productLine is a row of so1118SchHPart1. Its soRecs are the ID-keyed records that
// Tclc1118SchHPart1 creates and M1118CalcSchHPart1Line fills.
TCalcSchedule* TDm1118::GetsoSchHPart1Recs(int productLine) const
{
    return NestedOf(so1118SchHPart1, productLine, u"soRecs");
}
TCalcSchedule* TDm1118::Getso1118SchLIncrease(int row) const { return NestedOf(so1118SchL, row, u"soIncrease"); }
TCalcSchedule* TDm1118::Getso1118SchLDecrease(int row) const { return NestedOf(so1118SchL, row, u"soDecrease"); }
TCalcSchedule* TDm1118::Getso1118SchLChanges(int row) const { return NestedOf(so1118SchL, row, u"soChanges"); }
TCalcSchedule* TDm1118::Getso1118SchLContested(int row) const { return NestedOf(so1118SchL, row, u"soContested"); }
// Takes the changes table itself, because soTaxTypes sits one level below a row of a Schedule L
// row's soChanges.
TCalcSchedule* TDm1118::GetsoSchLTaxTypes(TCalcSchedule* changes, int row) const
{
    return NestedOf(changes, row, u"soTaxTypes");
}

// ------------------------------------------------------------------ computation helpers

namespace {

// The columns of Schedule H Part 2 by part, as the deductions dialog adds
// them up; Part 2 apportions interest with its specified deductions.
constexpr QStringView M1118Part2Columns = u"$InterestNonFi$InterestFinan$Stewardship$IndusDamages$Part2Other$";
// Both column strings are '$'-delimited lists that M1118SplitColumns breaks up.
// GetTotalOtherApportionment picks this one only for part '3'.
constexpr QStringView M1118Part3Columns = u"$CompExpense$Amort$Depletion$ProductDamages$Part3Other$";

// Shorthand for handing a cell to AddEm, Subtract or the fraction helpers.
ICalcElement* M1118Item(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column); }

// Writes a figure only when it changed, so a recalculation that changes
// nothing leaves the return unmodified.
void M1118Put(TCalcSchedule* table, int row, QStringView column, const QString& value)
{
    ICalcElement* item = table->GetSchItem(row, column);
    if (item->Text() != value)
        item->SetText(value);
}

void M1118Put(ICalcElement* element, const QString& value)
{
    if (element->Text() != value)
        element->SetText(value);
}

// Adds the named cells of one row with AddEm, the way the form adds lines; for example,
// CurrencyGain adds the three sections' gains.
QString M1118RowSum(TCalcSchedule* table, int row, std::initializer_list<QStringView> columns)
{
    std::vector<const ICalcElement*> items;
    for (QStringView column : columns)
        items.push_back(table->GetSchItem(row, column));
    return AddEm(items);
}

// Adds one column down every row. A null table, meaning a nested table that does not exist, gives
// AddEm no items.
QString M1118ColumnSum(TCalcSchedule* table, QStringView column)
{
    std::vector<const ICalcElement*> items;
    if (table)
        for (int row = 0; row < table->RowCount(); ++row)
            items.push_back(table->GetSchItem(row, column));
    return AddEm(items);
}

// a x b / c in whole dollars, halves away from zero, without the rounding of
// a fraction in between. c must not be 0.
qint64 M1118MulDiv(qint64 a, qint64 b, qint64 c)
{
    // The product is formed in 128 bits, so a x b cannot overflow before the division even when
    // both are near the largest amount.
    const __int128 product = static_cast<__int128>(a) * b;
    // The sign is worked out apart from the magnitudes and put back at the end, so rounding is
    // symmetric: 7 x 1 / 2 gives 4 and -7 x 1 / 2 gives -4.
    const bool negative = (product < 0) != (c < 0);
    const __int128 p = product < 0 ? -product : product;
    const __int128 d = c < 0 ? -static_cast<__int128>(c) : c;
    // (2p + d) / 2d is p / d plus one half, truncated. With p = 7 and d = 2 that is 16 / 4 = 4;
    // with p = 6 and d = 4 it is 16 / 8 = 2, so 1.5 becomes 2.
    const __int128 quotient = (2 * p + d) / (2 * d);
    const __int128 result = negative ? -quotient : quotient;
    // A result outside plus or minus MaxAmount throws ECalcError naming the three operands, so it
    // is never cut down to 64 bits.
    if (result > MaxAmount || result < -MaxAmount)
        throw ECalcError(u"%1 x %2 / %3 is beyond the largest amount"_s.arg(a).arg(b).arg(c));
    return static_cast<qint64>(result);
}

// The fraction the form's "divide" lines show: numerator over divisor, kept
// between 0 and 1, four places. No figure without both entries or with a
// divisor of 0.
QString M1118Fraction(const ICalcElement* numerator, const ICalcElement* divisor)
{
    // Examples: 250 over 1000 gives '0.2500'; 1500 over 1000 is clamped to '1.0000'; a negative
    // ratio gives '0.0000'.
    if (numerator->IsEmpty() || divisor->IsEmpty() || divisor->AsAmount() == 0)
        return {};
    const double value = std::clamp(double(numerator->AsAmount()) / double(divisor->AsAmount()), 0.0, 1.0);
    // Four fixed decimals. The products that use the fraction multiply by this rounded text.
    return QString::number(value, 'f', 4);
}

// The amount times the fraction shown, as the form multiplies them; no figure
// without both.
QString M1118Times(const ICalcElement* amount, const QString& fraction)
{
    // Multiply gets the fraction text back as a double, so the product uses the four-place figure;
    // for example, 1000 times '0.2500'.
    if (fraction.isEmpty() || amount->IsEmpty())
        return {};
    return Multiply(amount, fraction.toDouble());
}

// Foreign currency over the rate (units to the dollar); no dollars without an
// amount or a rate above 0.
QString M1118Dollars(const ICalcElement* foreign, const ICalcElement* rate)
{
    if (foreign->IsEmpty() || rate->IsEmpty())
        return {};
    // Dollars are the amount divided by the rate: 1000 units at 4 gives 250, rounded by RoundIt.
    const double units = rate->AsNumber();
    // Written as !(units > 0) so that a zero, negative or NaN rate all give no figure.
    if (!(units > 0))
        return {};
    return QString::number(RoundIt(foreign->AsNumber() / units));
}

// Schedule B Part I line 2's lines, each with the column its dollars go to.
struct TM1118SchBLine {
    // Item is both the text the drop-down offers (GetAllSchBFormsAndLines) and, through its first
    // word, the key each conversion row is matched on.
    const char16_t* Item;
    // The Schedule A row's column that receives the line's dollar total.
    const char16_t* Column;
};
// This order is the order of the drop-down and of the lines added into TotalTaxPorA.
constexpr TM1118SchBLine M1118SchBLines[] = {
    {u"2a Withheld: dividends", u"DividendsWH"},
    {u"2b Withheld: PTEP distrib.", u"DistWH"},
    {u"2c Withheld: branch remit.", u"BranchRemit"},
    {u"2d Withheld: interest", u"InterestWH"},
    {u"2e Withheld: rents, royalty", u"RentsWH"},
    {u"2f Withheld: other", u"OtherWH"},
    {u"2g Other taxes: sales", u"SalesTax"},
    {u"2h Other taxes: services", u"ServicesTax"},
    {u"2i Other taxes: other", u"OtherTax"},
};

// The line a grid row names: its first word ("2a"), so a row typed with the
// line alone counts as well as the drop-down's item.
QString M1118LineKey(const QString& formAndLine)
{
    // ' 2A Withheld' and '2a' both give '2a': the text is trimmed, cut at the first space and
    // lowered.
    return formAndLine.trimmed().section(u' ', 0, 0).toLower();
}

// Converts each row of a currency grid and, when total is given, returns their dollar sum through
// it. A null grid leaves the sum 0.
void M1118ConvertRows(TCalcSchedule* grid, qint64* total)
{
    qint64 sum = 0;
    if (grid)
        for (int row = 0; row < grid->RowCount(); ++row) {
            const QString dollars = M1118Dollars(M1118Item(grid, row, u"FrgnCurrAmt"),
                                                 M1118Item(grid, row, u"ConversionRate"));
            // The row's converted dollars replace DollarAmt, and an empty figure is written when
            // the amount or rate is missing.
            M1118Put(grid, row, u"DollarAmt", dollars);
            // Reads the stored DollarAmt back, so the sum is of what each row now shows.
            AddAmount(sum, M1118Item(grid, row, u"DollarAmt")->AsAmount(), M1118Item(grid, row, u"DollarAmt"));
        }
    if (total)
        *total = sum;
}

// ISO 4217 code of the currency of every country of the IRS country list.
struct TM1118Pair {
    // The lookup key; both tables below are searched linearly, and the first equal key wins.
    const char16_t* Key;
    const char16_t* Value;
};
// Searched by GetCurrency with the country trimmed and upper-cased. A value must also appear in
// M1118CurrencyNames for GetCurrency to return its name.
constexpr TM1118Pair M1118CountryCurrency[] = {
    {u"AF", u"AFN"}, {u"AX", u"EUR"}, {u"AL", u"ALL"}, {u"AG", u"DZD"}, {u"AQ", u"USD"}, {u"AN", u"EUR"},
    {u"AO", u"AOA"}, {u"AV", u"XCD"}, {u"AY", u"USD"}, {u"AC", u"XCD"}, {u"AR", u"ARS"}, {u"AM", u"AMD"},
    {u"AA", u"AWG"}, {u"AT", u"AUD"}, {u"AS", u"AUD"}, {u"AU", u"EUR"}, {u"AJ", u"AZN"}, {u"BF", u"BSD"},
    {u"BA", u"BHD"}, {u"FQ", u"USD"}, {u"BG", u"BDT"}, {u"BB", u"BBD"}, {u"BO", u"BYN"}, {u"BE", u"EUR"},
    {u"BH", u"BZD"}, {u"BN", u"XOF"}, {u"BD", u"BMD"}, {u"BT", u"BTN"}, {u"BL", u"BOB"}, {u"BK", u"BAM"},
    {u"BC", u"BWP"}, {u"BV", u"NOK"}, {u"BR", u"BRL"}, {u"IO", u"USD"}, {u"VI", u"USD"}, {u"BX", u"BND"},
    {u"BU", u"BGN"}, {u"UV", u"XOF"}, {u"BM", u"MMK"}, {u"BY", u"BIF"}, {u"CB", u"KHR"}, {u"CM", u"XAF"},
    {u"CA", u"CAD"}, {u"CV", u"CVE"}, {u"CJ", u"KYD"}, {u"CT", u"XAF"}, {u"CD", u"XAF"}, {u"CI", u"CLP"},
    {u"CH", u"CNY"}, {u"KT", u"AUD"}, {u"IP", u"EUR"}, {u"CK", u"AUD"}, {u"CO", u"COP"}, {u"CN", u"KMF"},
    {u"CF", u"XAF"}, {u"CG", u"CDF"}, {u"CW", u"NZD"}, {u"CR", u"AUD"}, {u"CS", u"CRC"}, {u"IV", u"XOF"},
    {u"HR", u"EUR"}, {u"CU", u"CUP"}, {u"UC", u"ANG"}, {u"CY", u"EUR"}, {u"EZ", u"CZK"}, {u"DA", u"DKK"},
    {u"DX", u"EUR"}, {u"DJ", u"DJF"}, {u"DO", u"XCD"}, {u"DR", u"DOP"}, {u"TT", u"USD"}, {u"EC", u"USD"},
    {u"EG", u"EGP"}, {u"ES", u"USD"}, {u"EK", u"XAF"}, {u"ER", u"ERN"}, {u"EN", u"EUR"}, {u"ET", u"ETB"},
    {u"FK", u"FKP"}, {u"FO", u"DKK"}, {u"FM", u"USD"}, {u"FJ", u"FJD"}, {u"FI", u"EUR"}, {u"FR", u"EUR"},
    {u"FP", u"XPF"}, {u"FS", u"EUR"}, {u"GB", u"XAF"}, {u"GA", u"GMD"}, {u"GG", u"GEL"}, {u"GM", u"EUR"},
    {u"GH", u"GHS"}, {u"GI", u"GIP"}, {u"GR", u"EUR"}, {u"GL", u"DKK"}, {u"GJ", u"XCD"}, {u"GQ", u"USD"},
    {u"GT", u"GTQ"}, {u"GK", u"GBP"}, {u"GV", u"GNF"}, {u"PU", u"XOF"}, {u"GY", u"GYD"}, {u"HA", u"HTG"},
    {u"HM", u"AUD"}, {u"VT", u"EUR"}, {u"HO", u"HNL"}, {u"HK", u"HKD"}, {u"HQ", u"USD"}, {u"HU", u"HUF"},
    {u"IC", u"ISK"}, {u"IN", u"INR"}, {u"ID", u"IDR"}, {u"IR", u"IRR"}, {u"IZ", u"IQD"}, {u"EI", u"EUR"},
    {u"IS", u"ILS"}, {u"IT", u"EUR"}, {u"JM", u"JMD"}, {u"JN", u"NOK"}, {u"JA", u"JPY"}, {u"DQ", u"USD"},
    {u"JE", u"GBP"}, {u"JQ", u"USD"}, {u"JO", u"JOD"}, {u"KZ", u"KZT"}, {u"KE", u"KES"}, {u"KQ", u"USD"},
    {u"KR", u"AUD"}, {u"KN", u"KPW"}, {u"KS", u"KRW"}, {u"KV", u"EUR"}, {u"KU", u"KWD"}, {u"KG", u"KGS"},
    {u"LA", u"LAK"}, {u"LG", u"EUR"}, {u"LE", u"LBP"}, {u"LT", u"LSL"}, {u"LI", u"LRD"}, {u"LY", u"LYD"},
    {u"LS", u"CHF"}, {u"LH", u"EUR"}, {u"LU", u"EUR"}, {u"MC", u"MOP"}, {u"MK", u"MKD"}, {u"MA", u"MGA"},
    {u"MI", u"MWK"}, {u"MY", u"MYR"}, {u"MV", u"MVR"}, {u"ML", u"XOF"}, {u"MT", u"EUR"}, {u"IM", u"GBP"},
    {u"RM", u"USD"}, {u"MR", u"MRU"}, {u"MP", u"MUR"}, {u"MX", u"MXN"}, {u"MQ", u"USD"}, {u"MD", u"MDL"},
    {u"MN", u"EUR"}, {u"MG", u"MNT"}, {u"MJ", u"EUR"}, {u"MH", u"XCD"}, {u"MO", u"MAD"}, {u"MZ", u"MZN"},
    {u"WA", u"NAD"}, {u"NR", u"AUD"}, {u"BQ", u"USD"}, {u"NP", u"NPR"}, {u"NL", u"EUR"}, {u"NC", u"XPF"},
    {u"NZ", u"NZD"}, {u"NU", u"NIO"}, {u"NG", u"XOF"}, {u"NI", u"NGN"}, {u"NE", u"NZD"}, {u"NF", u"AUD"},
    {u"CQ", u"USD"}, {u"NO", u"NOK"}, {u"MU", u"OMR"}, {u"OC", u"USD"}, {u"PK", u"PKR"}, {u"PS", u"USD"},
    {u"LQ", u"USD"}, {u"PM", u"PAB"}, {u"PP", u"PGK"}, {u"PF", u"CNY"}, {u"PA", u"PYG"}, {u"PE", u"PEN"},
    {u"RP", u"PHP"}, {u"PC", u"NZD"}, {u"PL", u"PLN"}, {u"PO", u"EUR"}, {u"RQ", u"USD"}, {u"QA", u"QAR"},
    {u"RO", u"RON"}, {u"RS", u"RUB"}, {u"RW", u"RWF"}, {u"TB", u"EUR"}, {u"RN", u"EUR"}, {u"WS", u"WST"},
    {u"SM", u"EUR"}, {u"TP", u"STN"}, {u"SA", u"SAR"}, {u"SG", u"XOF"}, {u"RI", u"RSD"}, {u"SE", u"SCR"},
    {u"SL", u"SLE"}, {u"SN", u"SGD"}, {u"NN", u"ANG"}, {u"LO", u"EUR"}, {u"SI", u"EUR"}, {u"BP", u"SBD"},
    {u"SO", u"SOS"}, {u"SF", u"ZAR"}, {u"SX", u"GBP"}, {u"OD", u"SSP"}, {u"SP", u"EUR"}, {u"PG", u"CNY"},
    {u"CE", u"LKR"}, {u"SH", u"SHP"}, {u"SC", u"XCD"}, {u"ST", u"XCD"}, {u"SB", u"EUR"}, {u"VC", u"XCD"},
    {u"SU", u"SDG"}, {u"NS", u"SRD"}, {u"SV", u"NOK"}, {u"WZ", u"SZL"}, {u"SW", u"SEK"}, {u"SZ", u"CHF"},
    {u"SY", u"SYP"}, {u"TW", u"TWD"}, {u"TI", u"TJS"}, {u"TZ", u"TZS"}, {u"TH", u"THB"}, {u"TO", u"XOF"},
    {u"TL", u"NZD"}, {u"TN", u"TOP"}, {u"TD", u"TTD"}, {u"TS", u"TND"}, {u"TU", u"TRY"}, {u"TX", u"TMT"},
    {u"TK", u"USD"}, {u"TV", u"AUD"}, {u"UG", u"UGX"}, {u"UP", u"UAH"}, {u"AE", u"AED"}, {u"UK", u"GBP"},
    {u"UY", u"UYU"}, {u"UZ", u"UZS"}, {u"NH", u"VUV"}, {u"VE", u"VES"}, {u"VM", u"VND"}, {u"VQ", u"USD"},
    {u"WQ", u"USD"}, {u"WF", u"XPF"}, {u"WI", u"MAD"}, {u"YM", u"YER"}, {u"ZA", u"ZMW"}, {u"ZI", u"ZWL"},
};

// Code-to-name list used by GetCurrencyName and, in this order, by GetAllCurrencyCodes.
constexpr TM1118Pair M1118CurrencyNames[] = {
    {u"AED", u"UAE Dirham"}, {u"AFN", u"Afghani"}, {u"ALL", u"Lek"}, {u"AMD", u"Armenian Dram"},
    {u"ANG", u"Netherlands Antillean Guilder"}, {u"AOA", u"Kwanza"}, {u"ARS", u"Argentine Peso"},
    {u"AUD", u"Australian Dollar"}, {u"AWG", u"Aruban Florin"}, {u"AZN", u"Azerbaijan Manat"},
    {u"BAM", u"Convertible Mark"}, {u"BBD", u"Barbados Dollar"}, {u"BDT", u"Taka"}, {u"BGN", u"Bulgarian Lev"},
    {u"BHD", u"Bahraini Dinar"}, {u"BIF", u"Burundi Franc"}, {u"BMD", u"Bermudian Dollar"},
    {u"BND", u"Brunei Dollar"}, {u"BOB", u"Boliviano"}, {u"BRL", u"Brazilian Real"},
    {u"BSD", u"Bahamian Dollar"}, {u"BTN", u"Ngultrum"}, {u"BWP", u"Pula"}, {u"BYN", u"Belarusian Ruble"},
    {u"BZD", u"Belize Dollar"}, {u"CAD", u"Canadian Dollar"}, {u"CDF", u"Congolese Franc"},
    {u"CHF", u"Swiss Franc"}, {u"CLP", u"Chilean Peso"}, {u"CNY", u"Yuan Renminbi"}, {u"COP", u"Colombian Peso"},
    {u"CRC", u"Costa Rican Colon"}, {u"CUP", u"Cuban Peso"}, {u"CVE", u"Cabo Verde Escudo"},
    {u"CZK", u"Czech Koruna"}, {u"DJF", u"Djibouti Franc"}, {u"DKK", u"Danish Krone"},
    {u"DOP", u"Dominican Peso"}, {u"DZD", u"Algerian Dinar"}, {u"EGP", u"Egyptian Pound"}, {u"ERN", u"Nakfa"},
    {u"ETB", u"Ethiopian Birr"}, {u"EUR", u"Euro"}, {u"FJD", u"Fiji Dollar"},
    {u"FKP", u"Falkland Islands Pound"}, {u"GBP", u"Pound Sterling"}, {u"GEL", u"Lari"}, {u"GHS", u"Ghana Cedi"},
    {u"GIP", u"Gibraltar Pound"}, {u"GMD", u"Dalasi"}, {u"GNF", u"Guinean Franc"}, {u"GTQ", u"Quetzal"},
    {u"GYD", u"Guyana Dollar"}, {u"HKD", u"Hong Kong Dollar"}, {u"HNL", u"Lempira"}, {u"HTG", u"Gourde"},
    {u"HUF", u"Forint"}, {u"IDR", u"Rupiah"}, {u"ILS", u"New Israeli Sheqel"}, {u"INR", u"Indian Rupee"},
    {u"IQD", u"Iraqi Dinar"}, {u"IRR", u"Iranian Rial"}, {u"ISK", u"Iceland Krona"},
    {u"JMD", u"Jamaican Dollar"}, {u"JOD", u"Jordanian Dinar"}, {u"JPY", u"Yen"}, {u"KES", u"Kenyan Shilling"},
    {u"KGS", u"Som"}, {u"KHR", u"Riel"}, {u"KMF", u"Comorian Franc"}, {u"KPW", u"North Korean Won"},
    {u"KRW", u"Won"}, {u"KWD", u"Kuwaiti Dinar"}, {u"KYD", u"Cayman Islands Dollar"}, {u"KZT", u"Tenge"},
    {u"LAK", u"Lao Kip"}, {u"LBP", u"Lebanese Pound"}, {u"LKR", u"Sri Lanka Rupee"},
    {u"LRD", u"Liberian Dollar"}, {u"LSL", u"Loti"}, {u"LYD", u"Libyan Dinar"}, {u"MAD", u"Moroccan Dirham"},
    {u"MDL", u"Moldovan Leu"}, {u"MGA", u"Malagasy Ariary"}, {u"MKD", u"Denar"}, {u"MMK", u"Kyat"},
    {u"MNT", u"Tugrik"}, {u"MOP", u"Pataca"}, {u"MRU", u"Ouguiya"}, {u"MUR", u"Mauritius Rupee"},
    {u"MVR", u"Rufiyaa"}, {u"MWK", u"Malawi Kwacha"}, {u"MXN", u"Mexican Peso"}, {u"MYR", u"Malaysian Ringgit"},
    {u"MZN", u"Mozambique Metical"}, {u"NAD", u"Namibia Dollar"}, {u"NGN", u"Naira"}, {u"NIO", u"Cordoba Oro"},
    {u"NOK", u"Norwegian Krone"}, {u"NPR", u"Nepalese Rupee"}, {u"NZD", u"New Zealand Dollar"},
    {u"OMR", u"Rial Omani"}, {u"PAB", u"Balboa"}, {u"PEN", u"Sol"}, {u"PGK", u"Kina"},
    {u"PHP", u"Philippine Peso"}, {u"PKR", u"Pakistan Rupee"}, {u"PLN", u"Zloty"}, {u"PYG", u"Guarani"},
    {u"QAR", u"Qatari Rial"}, {u"RON", u"Romanian Leu"}, {u"RSD", u"Serbian Dinar"}, {u"RUB", u"Russian Ruble"},
    {u"RWF", u"Rwanda Franc"}, {u"SAR", u"Saudi Riyal"}, {u"SBD", u"Solomon Islands Dollar"},
    {u"SCR", u"Seychelles Rupee"}, {u"SDG", u"Sudanese Pound"}, {u"SEK", u"Swedish Krona"},
    {u"SGD", u"Singapore Dollar"}, {u"SHP", u"Saint Helena Pound"}, {u"SLE", u"Leone"},
    {u"SOS", u"Somali Shilling"}, {u"SRD", u"Surinam Dollar"}, {u"SSP", u"South Sudanese Pound"},
    {u"STN", u"Dobra"}, {u"SYP", u"Syrian Pound"}, {u"SZL", u"Lilangeni"}, {u"THB", u"Baht"},
    {u"TJS", u"Somoni"}, {u"TMT", u"Turkmenistan New Manat"}, {u"TND", u"Tunisian Dinar"}, {u"TOP", u"Pa'anga"},
    {u"TRY", u"Turkish Lira"}, {u"TTD", u"Trinidad and Tobago Dollar"}, {u"TWD", u"New Taiwan Dollar"},
    {u"TZS", u"Tanzanian Shilling"}, {u"UAH", u"Hryvnia"}, {u"UGX", u"Uganda Shilling"}, {u"USD", u"US Dollar"},
    {u"UYU", u"Peso Uruguayo"}, {u"UZS", u"Uzbekistan Sum"}, {u"VES", u"Bolivar Soberano"}, {u"VND", u"Dong"},
    {u"VUV", u"Vatu"}, {u"WST", u"Tala"}, {u"XAF", u"CFA Franc BEAC"}, {u"XCD", u"East Caribbean Dollar"},
    {u"XOF", u"CFA Franc BCEAO"}, {u"XPF", u"CFP Franc"}, {u"YER", u"Yemeni Rial"}, {u"ZAR", u"Rand"},
    {u"ZMW", u"Zambian Kwacha"}, {u"ZWL", u"Zimbabwe Dollar"},
};

// The corporate rate the oil and gas limitation applies (section 907(a)):
// the highest rate of section 11(b), 21 % from 2018; no figure for a year
// the program has no rate for.
double M1118HighestCorporateRate(int year) { return year >= 2018 ? 0.21 : -1.0; }

int M1118ReturnYear() { return DmFed ? DmFed->ReturnYear : 0; }

// '$A$B$' gives A and B. Empty pieces from leading, trailing or doubled '$' are skipped, and each
// name is trimmed.
QStringList M1118SplitColumns(QStringView columns)
{
    QStringList names;
    for (QStringView name : columns.split(u'$', Qt::SkipEmptyParts))
        names << name.trimmed().toString();
    return names;
}

// The figures of the records of so1118SchHPart2 whose ID is `id` (exact) or
// begins with it, in the named columns.
std::vector<const ICalcElement*> M1118Part2Items(TCalcSchedule* table, const QString& id, bool exact,
                                                 QStringView columns)
{
    // The column string is split once, before the rows are scanned.
    std::vector<const ICalcElement*> items;
    const QStringList names = M1118SplitColumns(columns);
    for (int row = 0; row < table->RowCount(); ++row) {
        const QString rowID = table->GetSchItem(row, u"ID")->Text();
        // exact compares whole IDs; otherwise any ID starting with id counts, so 'Sec245A-' takes
        // every category's section 245A record.
        if (exact ? rowID != id : !rowID.startsWith(id))
            continue;
        // A name the table lacks is skipped before lookup, so the Part 2 and Part 3 strings can be
        // used on any table.
        for (const QString& name : names)
            if (table->ColumnIndex(name) >= 0)
                items.push_back(table->GetSchItem(row, name));
    }
    return items;
}

// Adds the amounts with AddAmount, starting from 0; an empty list gives 0.
qint64 M1118Total(const std::vector<const ICalcElement*>& items)
{
    qint64 total = 0;
    for (const ICalcElement* item : items)
        AddAmount(total, item->AsAmount(), item);
    return total;
}

// The categories with a record of their own: the text after the first "-" of
// every ID that holds one, each once.
QStringList M1118RecordCategories(TCalcSchedule* records)
{
    // A null table gives an empty list.
    QStringList categories;
    if (!records)
        return categories;
    for (int row = 0; row < records->RowCount(); ++row) {
        const QString id = records->GetSchItem(row, u"ID")->Text();
        // IDs without a '-' are the fixed records (Worldwide, Total and the like) and carry no
        // category.
        const int dash = id.indexOf(u'-');
        if (dash < 0)
            continue;
        // Everything after the first dash, so 'Sec245A-RBT GEN - ' followed by a country yields
        // 'RBT GEN - ' followed by that country, the same text GetCategoryAndCountry builds. A
        // category that appears under several prefixes is listed once.
        const QString category = id.mid(dash + 1);
        if (!category.isEmpty() && !categories.contains(category))
            categories << category;
    }
    return categories;
}

const QStringList& M1118Part1FixedIDs()
{
    // Records every product line has whatever the categories are; CreateAllRecords makes these
    // before the per-category ones.
    static const QStringList ids = {u"Worldwide"_s,       u"USSrcGII"_s,         u"FrgnSrcGII"_s,
                                    u"RandEAppor"_s,      u"USSrcTpGross"_s,     u"USSrcCtrlGross"_s,
                                    u"USSrcUnctrlGross"_s, u"USSrcTotal"_s,      u"FrgnSrcTpGross"_s,
                                    u"FrgnSrcCtrlGross"_s, u"FrgnSrcUnctrlGross"_s, u"FrgnSrcTotal"_s,
                                    u"FrgnSrcCategoryTotal"_s};
    return ids;
}

const QStringList& M1118Part1CategoryIDs()
{
    // Prefixes that a category text is appended to, such as 'FrgnSrcTotAppor-' + 'GEN'. The
    // trailing dash is what M1118RecordCategories splits on.
    static const QStringList ids = {u"FrgnSrcTpGross-"_s,   u"FrgnSrcCtrlGross-"_s,  u"FrgnSrcUnctrlGross-"_s,
                                    u"FrgnSrcTotal-"_s,     u"FrgnSrcLn3Appor-"_s,   u"FrgnSrcLn2bAppor-"_s,
                                    u"FrgnSrcTotAppor-"_s};
    return ids;
}

const QStringList& M1118Part2FixedIDs()
{
    // Schedule H Part 2's fixed records; M1118CalcSchHPart2 computes Apportion from the other
    // four.
    static const QStringList ids = {u"Total"_s, u"Sec1861"_s, u"OtherSpec"_s, u"Excluded"_s, u"Apportion"_s};
    return ids;
}

// Exact, linear search on ID. The first equal ID wins, and a null table gives -1.
int M1118FindRecord(TCalcSchedule* records, const QString& id)
{
    if (!records)
        return -1;
    for (int row = 0; row < records->RowCount(); ++row)
        if (records->GetSchItem(row, u"ID")->Text() == id)
            return row;
    return -1;
}

// Returns the row with the ID, appending a row with only that ID set when none exists, so repeated
// calls never add a second record for one ID.
int M1118EnsureRecord(TCalcSchedule* records, const QString& id)
{
    int row = M1118FindRecord(records, id);
    if (row < 0) {
        row = records->AddRow();
        records->GetSchItem(row, u"ID")->SetText(id);
    }
    return row;
}

// A computed figure of a record: made only when it holds one.
void M1118PutRecord(TCalcSchedule* records, const QString& id, QStringView column, const QString& value)
{
    // A computed empty value leaves an absent record absent instead of adding an empty row. An
    // existing record still gets its figure, empty included.
    int row = M1118FindRecord(records, id);
    if (row < 0) {
        if (value.isEmpty())
            return;
        row = M1118EnsureRecord(records, id);
    }
    M1118Put(records, row, column, value);
}

// A record that is not there reads as nothing entered.
class TM1118None final : public ICalcElement {
public:
    // Always empty text, shared by every lookup of a missing record.
    const QString& Text() const override { return FEmpty; }
    // Writes are ignored, so nothing can be stored into a missing record through it.
    void SetText(const QString&) override {}
    // No calc path, since the figure belongs to no element of the layout.
    QString CalcPath() const override { return {}; }

private:
    QString FEmpty;
};

const ICalcElement* M1118RecordItem(TCalcSchedule* records, const QString& id, QStringView column)
{
    // One static instance serves every missing record; it holds no state beyond its empty text.
    static const TM1118None none;
    const int row = M1118FindRecord(records, id);
    // A missing record gives the empty element, not nullptr, so callers can read Text or AsAmount
    // without checking.
    return row < 0 ? static_cast<const ICalcElement*>(&none) : records->GetSchItem(row, column);
}

QString M1118RecordText(TCalcSchedule* records, const QString& id, QStringView column)
{
    return M1118RecordItem(records, id, column)->Text();
}

}  // namespace

// ------------------------------------------------------------------ Schedule A and B rows

namespace {

// One Schedule A row with its Schedule B Part I and Schedules C, D and E.
// schDTestedIncome: the 1118's Schedule D Part I line 5, the U.S.
// shareholder's tested income over all its corporations.
void M1118CalcSchARow(TDm1118& dm, int form, int row, const ICalcElement* schDTestedIncome)
{
    // form picks the so1118 category row, and row picks the nested Schedule A row. The steps run
    // in this order because each schedule's figures feed later Schedule A lines.
    TCalcSchedule* t = dm.Getso1118SchAandSchB(form);
    // Trimmed line code; 'NOL' and 'HTKO' change what the row computes below.
    const QString code = t->GetSchItem(row, u"SingleLineCode")->Text().trimmed();

    // Schedule B Part I line 2: the converted taxes by line.
    TCalcSchedule* grid = dm.GetsoSchBCurrConv(form, row);
    // Fills DollarAmt in every conversion row before the lines below read those cells.
    M1118ConvertRows(grid, nullptr);
    // Each grid row's line read once, not once for every line it might be.
    std::vector<std::pair<QString, const ICalcElement*>> converted;
    if (grid) {
        // The column indexes are found once for the grid and reused for every row.
        const int lineColumn = grid->ColumnIndex(u"FormAndLine");
        const int dollarColumn = grid->ColumnIndex(u"DollarAmt");
        for (int g = 0; g < grid->RowCount(); ++g)
            converted.emplace_back(M1118LineKey(grid->GetSchItem(g, lineColumn)->Text()),
                                   grid->GetSchItem(g, dollarColumn));
    }
    std::vector<const ICalcElement*> lines;
    // For each of the nine lines, the dollars of every grid row naming that line are added. A grid
    // row whose key matches no line goes into no line. Each line's total is written even when
    // empty, which clears an earlier figure.
    for (const TM1118SchBLine& line : M1118SchBLines) {
        const QString key = M1118LineKey(QString::fromUtf16(line.Item));
        std::vector<const ICalcElement*> dollars;
        for (const auto& [lineKey, amount] : converted)
            if (lineKey == key)
                dollars.push_back(amount);
        M1118Put(t, row, line.Column, AddEm(dollars));
        lines.push_back(t->GetSchItem(row, line.Column));
    }
    // TotalTaxPorA adds the nine line cells as they now stand.
    M1118Put(t, row, u"TotalTaxPorA", AddEm(lines));

    // The deemed-paid figures are entries of the Schedule A page as well: a
    // schedule writes its figure only once its own lines give one, so an
    // amount typed there without the schedule stays.
    // Schedule C: the inclusion's share of the current year taxes.
    const QString schC = M1118Fraction(M1118Item(t, row, u"SchCInclusion"), M1118Item(t, row, u"SchCFrgnInclusion"));
    // Example: an inclusion of 400 over a foreign inclusion of 1000 gives '0.4000'; with
    // current-year taxes of 500 the deemed paid is 200.
    M1118Put(t, row, u"SchCDivide", schC);
    if (!schC.isEmpty())
        M1118Put(t, row, u"SchCDeemedPaid", M1118Times(M1118Item(t, row, u"SchCCYTaxes"), schC));

    // Schedule D Part I: the shareholder's pro rata share of the
    // corporation's tested income (5) over that tested income (6) gives the
    // share (7) of the corporation's tested foreign income taxes (8) that are
    // the shareholder's (9). Part 2: the GILTI inclusion from Form 8992 Part
    // II (1) over the shareholder's tested income of all its corporations
    // (the 1118's line 5) is the inclusion percentage (2); that share of the
    // taxes (3) is the section 78 gross-up, 80 % of it deemed paid (4).
    const QString schD7 = M1118Fraction(M1118Item(t, row, u"SchDTestIncProRata"), M1118Item(t, row, u"SchDTestInc"));
    // Example: pro rata tested income of 300 out of 1200 gives '0.2500', and Form 5471 Schedule Q
    // taxes of 800 then give SchDTaxesPorA of 200.
    M1118Put(t, row, u"SchDDivide", schD7);
    M1118Put(t, row, u"SchDTaxesPorA", M1118Times(M1118Item(t, row, u"SchD5471SchQ"), schD7));
    // schDTestedIncome is the category row's SchDTestIncProRata, the same divisor for every
    // Schedule A row of the category.
    const QString schD2 = M1118Fraction(M1118Item(t, row, u"SchDFrom8992Part2"), schDTestedIncome);
    M1118Put(t, row, u"SchDInclusion", schD2);
    // Example: taxes of 200 with an inclusion of '0.5000' give a gross-up of 100 and a deemed paid
    // of 80. With no inclusion, both columns keep whatever was typed.
    const QString grossUp = M1118Times(M1118Item(t, row, u"SchDTaxesPorA"), schD2);
    if (!grossUp.isEmpty()) {
        M1118Put(t, row, u"SchDToGrossUp", grossUp);
        M1118Put(t, row, u"SchDDeemedPaid", Multiply(grossUp, 0.8));
    }

    // Schedule E: Part 2's tiered corporations, their totals into Part 1.
    TCalcSchedule* tiered = dm.GetsoSchETiered(form, row);
    // Each tiered corporation's share is its distribution over its PTEP, applied to its own taxes.
    if (tiered)
        for (int r = 0; r < tiered->RowCount(); ++r) {
            const QString share = M1118Fraction(M1118Item(tiered, r, u"PTEPDist"), M1118Item(tiered, r, u"PTEPPTEP"));
            M1118Put(tiered, r, u"Divide", share);
            M1118Put(tiered, r, u"DeemedPaid", M1118Times(M1118Item(tiered, r, u"PTEPTaxes"), share));
        }
    struct TPart {
        QStringView Tiered, Clc, Other, Total;
    };
    // For each of the three Part 1 lines, the tiered column's sum goes to the Clc column, and the
    // line is Clc plus the typed Other amount.
    for (const TPart& p : {TPart{u"PTEPPTEP", u"SchEPTEPPTEPClc", u"SchEPTEPPTEPOther", u"SchEPTEPPTEP"},
                           TPart{u"PTEPTaxes", u"SchEPTEPTaxesClc", u"SchEPTEPTaxesOther", u"SchEPTEPTaxes"},
                           TPart{u"PTEPDist", u"SchEPTEPDistClc", u"SchEPTEPDistOther", u"SchEPTEPDist"}}) {
        M1118Put(t, row, p.Clc, M1118ColumnSum(tiered, p.Tiered));
        M1118Put(t, row, p.Total, M1118RowSum(t, row, {p.Clc, p.Other}));
    }
    // As with Schedules C and D, distribution over PTEP gives the share, and the row's deemed paid
    // is written only when that share exists.
    const QString schE = M1118Fraction(M1118Item(t, row, u"SchEPTEPDist"), M1118Item(t, row, u"SchEPTEPPTEP"));
    M1118Put(t, row, u"SchEDivide", schE);
    if (!schE.isEmpty())
        M1118Put(t, row, u"SchEDeemedPaid", M1118Times(M1118Item(t, row, u"SchEPTEPTaxes"), schE));
    // Total of the three schedules' deemed-paid amounts, later summed into the category's
    // SchBPart1Deemed.
    M1118Put(t, row, u"TaxDeemedPaid", M1118RowSum(t, row, {u"SchCDeemedPaid", u"SchDDeemedPaid", u"SchEDeemedPaid"}));

    // Schedule A.
    M1118Put(t, row, u"InclusionsGrossUp", M1118RowSum(t, row, {u"SchCCYTaxes", u"SchDToGrossUp"}));
    // Currency gains, and below them currency losses, add the three sections' figures; itemized
    // income and other deductions are the sums of the row's own nested lists.
    M1118Put(t, row, u"CurrencyGain", M1118RowSum(t, row, {u"Sec986cGain", u"Sec987Gain", u"Sec988Gain"}));
    M1118Put(t, row, u"ItemizedIncome", M1118ColumnSum(dm.GetsoSchAOthInc(form, row), u"Amount"));
    M1118Put(t, row, u"CurrencyLoss", M1118RowSum(t, row, {u"Sec986cLoss", u"Sec987Loss", u"Sec988Loss"}));
    M1118Put(t, row, u"OtherDeduc", M1118ColumnSum(dm.GetsoSchAOthDeduc(form, row), u"Amount"));
    // Other allocable deductions repeat the itemized other deductions just summed.
    M1118Put(t, row, u"OtherAllocable", t->GetSchItem(row, u"OtherDeduc")->Text());
    // For a net operating loss row the three totals are cleared, so its TotalDeduc holds only the
    // NOL.
    if (code == u"NOL"_s) {
        // A net operating loss row carries lines 15 to 17 only.
        for (QStringView column : {u"TotalIncome", u"TotalAllocable", u"Apportioned"})
            M1118Put(t, row, column, QString());
    } else {
        M1118Put(t, row, u"TotalIncome",
                 M1118RowSum(t, row,
                             {u"InclusionsGrossUpExcl", u"InclusionsGrossUp", u"Dividends", u"Interest", u"Rents",
                              u"Sales", u"Performance", u"CurrencyGain", u"ItemizedIncome"}));
        M1118Put(t, row, u"TotalAllocable",
                 M1118RowSum(t, row,
                             {u"DivReceived", u"FrgnIntang", u"LowTaxed", u"Depreciation", u"OtherRentalExp",
                              u"SalesExp", u"PerformanceExp", u"CurrencyLoss", u"OtherAllocable"}));
        M1118Put(t, row, u"Apportioned", M1118RowSum(t, row, {u"SchHPart1", u"SchHPart2", u"SchHPart3"}));
    }
    // TotalDeduc is allocable plus apportioned plus NOL, for every row.
    M1118Put(t, row, u"TotalDeduc", M1118RowSum(t, row, {u"TotalAllocable", u"Apportioned", u"NOL"}));
    // The high-tax kickout's line 17 is the preparer's own figure.
    if (code != u"HTKO"_s)
        M1118Put(t, row, u"TotalIncomeLoss",
                 Subtract(M1118Item(t, row, u"TotalIncome"), M1118Item(t, row, u"TotalDeduc")));
}

void M1118CalcSchI(TDm1118& dm, int form)
{
    TCalcSchedule* f = dm.so1118;
    TCalcSchedule* t = dm.GetsoSchI(form);
    if (t)
        for (int row = 0; row < t->RowCount(); ++row) {
            M1118Put(t, row, u"TotalIncome",
                     M1118RowSum(t, row, {u"ExtractionInc", u"RelatedIncome", u"Inclusions", u"OtherIncome"}));
            M1118Put(t, row, u"TotalDeduc", M1118RowSum(t, row, {u"AllocableDeduc", u"Apportioned"}));
            M1118Put(t, row, u"Taxable", Subtract(M1118Item(t, row, u"TotalIncome"), M1118Item(t, row, u"TotalDeduc")));
            M1118Put(t, row, u"Total", M1118RowSum(t, row, {u"PaidOrAccrued", u"DeemedPaid"}));
        }
    M1118Put(f, form, u"SchIOilAndGasInc", M1118ColumnSum(t, u"Taxable"));
    // Oil and gas income less the section 907 recapture typed on the category row.
    M1118Put(f, form, u"SchILessRecap",
             Subtract(M1118Item(f, form, u"SchIOilAndGasInc"), M1118Item(f, form, u"SchISec907Recap")));
    // A rate of -1 (a year with no known rate) leaves the limit empty.
    const double rate = M1118HighestCorporateRate(M1118ReturnYear());
    // Example: income of 100,000 at 21 % gives a limit of 21,000; a loss of 5,000 gives 0.
    const ICalcElement* income = M1118Item(f, form, u"SchILessRecap");
    // No limit on a loss: the limit is the rate times the income, never below 0.
    M1118Put(f, form, u"SchIHighTaxRate",
             rate < 0 || income->IsEmpty()
                 ? QString()
                 : QString::number(RoundIt(double(std::max<qint64>(0, income->AsAmount())) * rate)));
    // Taxes of all rows, paid or accrued plus deemed paid.
    M1118Put(f, form, u"SchITaxFromPart1", M1118ColumnSum(t, u"Total"));
    const ICalcElement* limit = M1118Item(f, form, u"SchIHighTaxRate");
    const ICalcElement* taxes = M1118Item(f, form, u"SchITaxFromPart1");
    const bool known = !limit->IsEmpty();
    // Both need a known limit. The reduction is the taxes over the limit, and the excess is the
    // limit over the taxes; each is passed 0 as Subtract's third argument. Example: taxes of
    // 25,000 against a limit of 21,000 give a reduction of 4,000.
    M1118Put(f, form, u"SchIReduction", known && !taxes->IsEmpty() ? Subtract(taxes, limit, 0) : QString());
    M1118Put(f, form, u"SchIExcess", known ? Subtract(limit, taxes, 0) : QString());
    const ICalcElement* carryover = M1118Item(f, form, u"SchIFrgnTaxCO");
    const ICalcElement* room = M1118Item(f, form, u"SchIExcess");
    // The carryover usable this year is the smaller of the carryover and the room, never below 0:
    // 5,000 of carryover with 3,000 of room gives 3,000. Either figure blank gives no limitation.
    M1118Put(f, form, u"SchILimitation",
             carryover->IsEmpty() || room->IsEmpty()
                 ? QString()
                 : QString::number(std::max<qint64>(0, std::min(carryover->AsAmount(), room->AsAmount()))));
}

// Schedule B Part II: the taxes against the limitation of the category.
void M1118CalcSchBPart2(TDm1118& dm, int form)
{
    // Runs after M1118CalcSchI for the same form and after the category's Schedule A totals are
    // written, because it reads SchIReduction, SchILimitation and TotalIncomeLoss.
    TCalcSchedule* f = dm.so1118;
    TCalcSchedule* rows = dm.Getso1118SchAandSchB(form);
    M1118Put(f, form, u"SchGFromSchI", f->GetSchItem(form, u"SchIReduction")->Text());
    M1118Put(f, form, u"SchGTotal",
             M1118RowSum(f, form,
                         {u"SchGSec901e", u"SchGFromSchI", u"SchG5713SchC", u"SchGSec6038c", u"SchGSec909",
                          u"SchGSec965g", u"SchGSec245A", u"SchGOther"}));

    // Taxes paid or accrued and taxes deemed paid are column sums over the nested Schedule A/B
    // rows.
    M1118Put(f, form, u"SchBPart1PorA", M1118ColumnSum(rows, u"TotalTaxPorA"));
    M1118Put(f, form, u"SchBPart1Deemed", M1118ColumnSum(rows, u"TaxDeemedPaid"));
    M1118Put(f, form, u"COandCB", M1118RowSum(f, form, {u"CarryBack", u"SchILimitation"}));
    // Foreign taxes before reductions: paid or accrued, suspended from the prior year, deemed
    // paid, the high-tax kickout, and carryover with carryback. Schedule G's total is then taken
    // off.
    const QString before = M1118RowSum(f, form, {u"SchBPart1PorA", u"PYTaxSuspended", u"SchBPart1Deemed",
                                                 u"HighTaxKickout", u"COandCB"});
    M1118Put(f, form, u"FrgnTaxTotal", Subtract(before, f->GetSchItem(form, u"SchGTotal")->Text()));

    M1118Put(f, form, u"IncomeFromSchA", f->GetSchItem(form, u"TotalIncomeLoss")->Text());
    M1118Put(f, form, u"IncomeFromSch",
             clcOvr(M1118Item(f, form, u"IncomeFromSchA"), M1118Item(f, form, u"IncomeFromSchAOvr")));
    // This text must match the suffix the Part 2 records were created with, since their lookup
    // below is exact.
    const QString category = dm.GetCategoryAndCountry(form);
    TCalcSchedule* part2 = dm.so1118SchHPart2;
    M1118Put(f, form, u"SchHPart2Sec245A",
             AddEm(M1118Part2Items(part2, u"Sec245A-"_s + category, true, M1118Part2Columns)));
    M1118Put(f, form, u"SchHPart3Sec245A",
             AddEm(M1118Part2Items(part2, u"Sec245A-"_s + category, true, M1118Part3Columns)));
    // Line 8a is the return's own figure; a typed one stands in its place
    // and is kept when the return changes.
    M1118Put(f, form, u"IncomeFromReturnClc", dm.ce1118IncomeInput->Text());
    M1118Put(f, form, u"IncomeAllSources",
             clcOvr(M1118Item(f, form, u"IncomeFromReturnClc"), M1118Item(f, form, u"IncomeFromReturn")));
    // Worldwide income is the income from all sources plus both Schedule H section 245A amounts,
    // less OtherAdj.
    M1118Put(f, form, u"Income",
             Subtract(M1118RowSum(f, form, {u"IncomeAllSources", u"SchHPart2Sec245A", u"SchHPart3Sec245A"}),
                      f->GetSchItem(form, u"OtherAdj")->Text()));

    const ICalcElement* foreign = M1118Item(f, form, u"IncomeFromSch");
    const ICalcElement* worldwide = M1118Item(f, form, u"Income");
    // No fraction only when both incomes are blank. Once either is entered, a numerator or divisor
    // of 0 or less gives '0'.
    const bool noFraction = foreign->IsEmpty() && worldwide->IsEmpty();
    const qint64 numerator = foreign->AsAmount();
    const qint64 divisor = worldwide->AsAmount();
    QString fraction;
    // Examples: foreign income of 300 out of worldwide 1,000 gives '0.3000'; foreign 1,500 out of
    // 1,000 is capped at '1.0000'; a worldwide loss gives '0'.
    if (!noFraction)
        fraction = divisor <= 0 || numerator <= 0
                       ? u"0"_s
                       : QString::number(std::min(1.0, double(numerator) / double(divisor)), 'f', 4);
    M1118Put(f, form, u"USFraction", fraction);
    M1118Put(f, form, u"TaxOnReturn", dm.ce1118TaxInput->Text());
    const ICalcElement* tax = M1118Item(f, form, u"TaxOnReturn");
    QString limit;
    // A limit is shown when either the incomes or the tax are given; a negative tax counts as 0.
    if (!noFraction || !tax->IsEmpty()) {
        // Line 10 times line 7 over line 8c, not times the rounded fraction.
        const qint64 t = std::max<qint64>(0, tax->AsAmount());
        // Example: a tax of 500 with 300 out of 1,000 gives M1118MulDiv(500, 300, 1000) = 150.
        // Going through the rounded fraction would differ: 1 out of 3 with a tax of 900,000 gives
        // 300,000 here, against 0.3333 x 900,000 = 299,970.
        if (divisor <= 0 || numerator <= 0)
            limit = u"0"_s;
        else if (numerator >= divisor)
            limit = QString::number(t);
        else
            limit = QString::number(M1118MulDiv(t, numerator, divisor));
    }
    M1118Put(f, form, u"CreditLimit", limit);
    // The allowed credit is the limit plus any typed increase.
    M1118Put(f, form, u"CreditAllowed", M1118RowSum(f, form, {u"CreditLimit", u"CreditIncrease"}));
    const ICalcElement* taxes = M1118Item(f, form, u"FrgnTaxTotal");
    const ICalcElement* allowed = M1118Item(f, form, u"CreditAllowed");
    QString credit;
    // The credit is the smaller of the taxes and the allowed credit, floored at 0: taxes of 200
    // against 150 allowed give 150.
    if (!taxes->IsEmpty() || !allowed->IsEmpty())
        credit = QString::number(std::max<qint64>(0, std::min(taxes->AsAmount(), allowed->AsAmount())));
    M1118Put(f, form, u"Credit", credit);
    // The excess is taxes less credit (50 in that example), and Rollover carries it into the next
    // year's CarryBack.
    M1118Put(f, form, u"Excess", taxes->IsEmpty() ? QString() : Subtract(taxes, M1118Item(f, form, u"Credit"), 0));
}

}  // namespace

// ------------------------------------------------------------------ Schedule H

namespace {

// Part 1 of one product line. Half the research and experimental deductions
// go to the source the preparer chose for exclusive apportionment (line 2a
// or 2b, "b" when no choice is made); the rest (line 3) is apportioned by
// gross receipts: to U.S. source (4d), foreign source (5d) and each category
// (6 (5)), each by its receipts' share of the worldwide receipts.
void M1118CalcSchHPart1Line(TDm1118& dm, int productLine)
{
    // The product line's soRecs hold its rows keyed by ID. Without them there is nothing to
    // compute.
    TCalcSchedule* recs = dm.GetsoSchHPart1Recs(productLine);
    if (!recs)
        return;
    const ICalcElement* world = M1118RecordItem(recs, u"Worldwide"_s, u"RandE");
    // Only an 'a' sends the half to U.S. source; any other text, blank included, sends it to
    // foreign source.
    const bool toUS = dm.so1118SchHPart1->GetSchItem(productLine, u"ExclApporLetter")->Text().trimmed() == u"a"_s;
    // Half in whole dollars, rounded half away from zero: 1,001 gives 501, and RandEAppor gets the
    // other 500.
    const QString half = world->IsEmpty() ? QString() : QString::number(M1118MulDiv(world->AsAmount(), 1, 2));
    // The unchosen line is cleared, or left absent when its record does not exist.
    M1118PutRecord(recs, u"USSrcGII"_s, u"RandE", toUS ? half : QString());
    M1118PutRecord(recs, u"FrgnSrcGII"_s, u"RandE", toUS ? QString() : half);
    M1118PutRecord(recs, u"RandEAppor"_s, u"RandE", world->IsEmpty() ? QString() : Subtract(world->Text(), half));

    const QString line3 = M1118RecordText(recs, u"RandEAppor"_s, u"RandE");
    const qint64 worldReceipts = M1118RecordItem(recs, u"Worldwide"_s, u"Receipts")->AsAmount();
    auto share = [&](const QString& id) -> QString {
        const ICalcElement* receipts = M1118RecordItem(recs, id, u"Receipts");
        if (IsEmpty(line3) || receipts->IsEmpty() || worldReceipts == 0)
            return {};
        return QString::number(M1118MulDiv(AmountOf(line3), receipts->AsAmount(), worldReceipts));
    };
    // Writes the GII and Receipts of id as sums of the same columns of the parts; absent parts
    // read as empty.
    auto total = [&](const QString& id, std::initializer_list<QString> parts) {
        for (QStringView column : {u"GII", u"Receipts"}) {
            std::vector<const ICalcElement*> items;
            for (const QString& part : parts)
                items.push_back(M1118RecordItem(recs, part, column));
            M1118PutRecord(recs, id, column, AddEm(items));
        }
    };
    total(u"USSrcTotal"_s, {u"USSrcTpGross"_s, u"USSrcCtrlGross"_s, u"USSrcUnctrlGross"_s});
    M1118PutRecord(recs, u"USSrcTotal"_s, u"RandE", share(u"USSrcTotal"_s));
    total(u"FrgnSrcTotal"_s, {u"FrgnSrcTpGross"_s, u"FrgnSrcCtrlGross"_s, u"FrgnSrcUnctrlGross"_s});
    M1118PutRecord(recs, u"FrgnSrcTotal"_s, u"RandE", share(u"FrgnSrcTotal"_s));

    std::vector<const ICalcElement*> categories;
    // The categories come from the record IDs present, not from the category rows, so a category
    // counts here only once its records exist.
    QStringList names = M1118RecordCategories(recs);
    for (const QString& category : names) {
        total(u"FrgnSrcTotal-"_s + category, {u"FrgnSrcTpGross-"_s + category, u"FrgnSrcCtrlGross-"_s + category,
                                              u"FrgnSrcUnctrlGross-"_s + category});
        M1118PutRecord(recs, u"FrgnSrcLn3Appor-"_s + category, u"RandE", share(u"FrgnSrcTotal-"_s + category));
        M1118PutRecord(recs, u"FrgnSrcTotAppor-"_s + category, u"RandE",
                       AddEm({M1118RecordItem(recs, u"FrgnSrcLn3Appor-"_s + category, u"RandE"),
                              M1118RecordItem(recs, u"FrgnSrcLn2bAppor-"_s + category, u"RandE")}));
    }
    // Read only after every category's TotAppor is written, so the overall total sees the new
    // figures.
    for (const QString& category : names)
        categories.push_back(M1118RecordItem(recs, u"FrgnSrcTotAppor-"_s + category, u"RandE"));
    M1118PutRecord(recs, u"FrgnSrcCategoryTotal"_s, u"RandE", AddEm(categories));
}

// Parts 2 and 3: line 2 is line 1a less what is allocated directly or
// excluded (1b to 1d); each category's total is its section 245A part and
// its other part.
void M1118CalcSchHPart2(TDm1118& dm)
{
    // Works on every column except ID, so a column added to the table is apportioned and totalled
    // without changes here.
    TCalcSchedule* t = dm.so1118SchHPart2;
    QStringList columns;
    for (int c = 0; c < t->Def().Count(); ++c)
        if (t->Def().Columns()[size_t(c)]->Name() != u"ID"_s)
            columns << t->Def().Columns()[size_t(c)]->Name();
    for (const QString& column : columns) {
        // Apportion is Total less Sec1861, OtherSpec and Excluded, column by column: 1,000 less
        // 200, 100 and 50 gives 650.
        QString apportion = M1118RecordText(t, u"Total"_s, column);
        for (const QString& id : {u"Sec1861"_s, u"OtherSpec"_s, u"Excluded"_s})
            apportion = Subtract(apportion, M1118RecordText(t, id, column));
        M1118PutRecord(t, u"Apportion"_s, column, apportion);
    }
    QStringList categories;
    for (const QString& category : M1118RecordCategories(t))
        if (!categories.contains(category))
            categories << category;
    // Each category's Total record is its Sec245A record plus its Other record, column by column,
    // made only where the sum has a figure or the record already exists.
    for (const QString& category : categories)
        for (const QString& column : columns)
            M1118PutRecord(t, u"Total-"_s + category, column,
                           AddEm({M1118RecordItem(t, u"Sec245A-"_s + category, column),
                                  M1118RecordItem(t, u"Other-"_s + category, column)}));
}

}  // namespace

// Makes the fixed records, then each category prefix for each category in the sorted category
// order, without a U.S. source entry. Records that already exist are left as they are.
void Tclc1118SchHPart1::CreateAllRecords(int productLine)
{
    TCalcSchedule* recs = FOwner.GetsoSchHPart1Recs(productLine);
    if (!recs)
        return;
    for (const QString& id : M1118Part1FixedIDs())
        M1118EnsureRecord(recs, id);
    for (const QString& category : FOwner.GetAllCategoriesAndCountries(false, true))
        for (const QString& id : M1118Part1CategoryIDs())
            M1118EnsureRecord(recs, id + category);
}

int Tclc1118SchHPart1::FindID(int productLine, const QString& id) const
{
    return M1118FindRecord(FOwner.GetsoSchHPart1Recs(productLine), id);
}

// Sums one category's apportioned R&E over all product lines; a line without that record adds an
// empty figure.
qint64 Tclc1118SchHPart1::GetTotalRandE(const QString& category) const
{
    std::vector<const ICalcElement*> items;
    for (int line = 0; line < FOwner.so1118SchHPart1->RowCount(); ++line)
        items.push_back(M1118RecordItem(FOwner.GetsoSchHPart1Recs(line), u"FrgnSrcTotAppor-"_s + category, u"RandE"));
    return M1118Total(items);
}

// Part 2's fixed records, then Sec245A-, Other- and Total- records for each category. The category
// list is asked for its 'US Src' entry too, so that entry gets records of its own.
void Tclc1118SchHPart2::CreateAllRecords()
{
    TCalcSchedule* t = FOwner.so1118SchHPart2;
    for (const QString& id : M1118Part2FixedIDs())
        M1118EnsureRecord(t, id);
    for (const QString& category : FOwner.GetAllCategoriesAndCountries(true, true))
        for (const QString& prefix : {u"Sec245A-"_s, u"Other-"_s, u"Total-"_s})
            M1118EnsureRecord(t, prefix + category);
}

int Tclc1118SchHPart2::FindID(const QString& id) const { return M1118FindRecord(FOwner.so1118SchHPart2, id); }

// idPrefix matches by prefix, and columns is a '$'-delimited list like M1118Part2Columns.
qint64 Tclc1118SchHPart2::GetColumnTotal(const QString& idPrefix, const QString& columns) const
{
    return M1118Total(M1118Part2Items(FOwner.so1118SchHPart2, idPrefix, false, columns));
}

qint64 Tclc1118SchHPart2::GetTotalOtherApportionment(const QString& part, const QString& category) const
{
    // '3', after trimming, selects Part 3's columns; any other text selects Part 2's.
    const QStringView columns = part.trimmed() == u"3"_s ? M1118Part3Columns : M1118Part2Columns;
    return M1118Total(M1118Part2Items(FOwner.so1118SchHPart2, u"Other-"_s + category, true, columns));
}

// ------------------------------------------------------------------ Schedule L

const QStringList& Tclc1118SchLChanges::TaxTypeCodes()
{
    // Rows are created in this order, and GetTaxTypes lists types in it.
    static const QStringList codes = {u"901"_s,    u"951(a)"_s, u"960(a)"_s, u"951A"_s, u"960(d)"_s,
                                      u"960(b)"_s, u"902"_s,    u"FTC"_s,    u"US"_s};
    return codes;
}

void Tclc1118SchLChanges::CreateAllTaxTypes(int row)
{
    // With no changes table or a row out of range, nothing is added.
    if (!FChanges || row < 0 || row >= FChanges->RowCount())
        return;
    TCalcSchedule* types = NestedOf(FChanges, row, u"soTaxTypes");
    // Adds only the types not yet present, so repeated calls keep one row per type.
    for (const QString& type : TaxTypeCodes())
        if (FindTaxType(row, type) < 0) {
            const int added = types->AddRow();
            types->GetSchItem(added, u"TaxType")->SetText(type);
        }
}

int Tclc1118SchLChanges::FindTaxType(int row, const QString& type) const
{
    TCalcSchedule* types = NestedOf(FChanges, row, u"soTaxTypes");
    if (!types)
        return -1;
    for (int r = 0; r < types->RowCount(); ++r)
        if (types->GetSchItem(r, u"TaxType")->Text() == type)
            return r;
    return -1;
}

QString Tclc1118SchLChanges::GetTaxTypes(int row) const
{
    TCalcSchedule* types = NestedOf(FChanges, row, u"soTaxTypes");
    QStringList held;
    // Lists, in TaxTypeCodes order, the types whose row has a redetermined or return figure,
    // joined by ', '; none gives empty text.
    if (types)
        for (const QString& type : TaxTypeCodes()) {
            const int r = FindTaxType(row, type);
            if (r >= 0 &&
                (!types->GetSchItem(r, u"Redetermined")->IsEmpty() || !types->GetSchItem(r, u"Return")->IsEmpty()))
                held << type;
        }
    return held.join(u", "_s);
}

qint64 Tclc1118SchLChanges::GetTotal(int row, const QString& column) const
{
    TCalcSchedule* types = NestedOf(FChanges, row, u"soTaxTypes");
    // An absent table or unknown column totals 0.
    if (!types || types->ColumnIndex(column) < 0)
        return 0;
    std::vector<const ICalcElement*> items;
    for (int r = 0; r < types->RowCount(); ++r)
        items.push_back(types->GetSchItem(r, column));
    return M1118Total(items);
}

namespace {

// For each Schedule L row: increases add the converted dollars to the return amount, decreases
// take the refunds off it, and each changed tax type's difference is the redetermined figure less
// the return's.
void M1118CalcSchL(TDm1118& dm)
{
    for (int row = 0; row < dm.so1118SchL->RowCount(); ++row) {
        if (TCalcSchedule* inc = dm.Getso1118SchLIncrease(row))
            for (int r = 0; r < inc->RowCount(); ++r) {
                // Example: 800 local units at 4 to the dollar give 200, added to a return amount
                // of 1,000 for a revised tax of 1,200.
                M1118Put(inc, r, u"AddlTaxDollars",
                         M1118Dollars(M1118Item(inc, r, u"AddlTaxLocal"), M1118Item(inc, r, u"LocalConvRate")));
                M1118Put(inc, r, u"RevisedTax", M1118RowSum(inc, r, {u"ReturnAmt", u"AddlTaxDollars"}));
            }
        if (TCalcSchedule* dec = dm.Getso1118SchLDecrease(row))
            for (int r = 0; r < dec->RowCount(); ++r) {
                M1118Put(dec, r, u"RefundedDollars",
                         M1118Dollars(M1118Item(dec, r, u"RefundedLocal"), M1118Item(dec, r, u"LocalConvRate")));
                M1118Put(dec, r, u"RevisedTax",
                         Subtract(M1118Item(dec, r, u"ReturnAmt"), M1118Item(dec, r, u"RefundedDollars")));
            }
        if (TCalcSchedule* changes = dm.Getso1118SchLChanges(row))
            for (int r = 0; r < changes->RowCount(); ++r)
                if (TCalcSchedule* types = dm.GetsoSchLTaxTypes(changes, r))
                    for (int k = 0; k < types->RowCount(); ++k)
                        M1118Put(types, k, u"Difference",
                                 Subtract(M1118Item(types, k, u"Redetermined"), M1118Item(types, k, u"Return")));
    }
}

}  // namespace

// ------------------------------------------------------------------ the whole form

void TDm1118::CalculateAllSchedules(QObject*)
{
    // Schedule H first: the categories' section 245A deductions reach
    // Schedule B Part II line 8b.
    for (int line = 0; line < so1118SchHPart1->RowCount(); ++line)
        M1118CalcSchHPart1Line(*this, line);
    // Part 2 runs after every Part 1 line, and both run before the loop below, whose Schedule B
    // Part II reads the Part 2 section 245A records.
    M1118CalcSchHPart2(*this);

    // Columns copied from the nested Schedule A rows to the category row as column sums; each name
    // must exist in both layouts.
    static const QStringView totals[] = {
        u"InclusionsGrossUpExcl", u"InclusionsGrossUp", u"Dividends", u"Interest", u"Rents", u"Sales",
        u"Performance", u"CurrencyGain", u"TotalIncome", u"DivReceived", u"FrgnIntang", u"LowTaxed",
        u"Depreciation", u"OtherRentalExp", u"SalesExp", u"PerformanceExp", u"CurrencyLoss", u"OtherAllocable",
        u"TotalAllocable", u"Apportioned", u"NOL", u"TotalDeduc", u"TotalIncomeLoss"};
    // Collects each category's currency loss and other allocable deductions for the return's
    // Schedule H Part 2 deductions figure.
    std::vector<const ICalcElement*> schHDeducs;
    for (int form = 0; form < so1118->RowCount(); ++form) {
        TCalcSchedule* rows = Getso1118SchAandSchB(form);
        // Every Schedule A row of the category is computed before its column sums are taken.
        for (int row = 0; rows && row < rows->RowCount(); ++row)
            M1118CalcSchARow(*this, form, row, so1118->GetSchItem(form, u"SchDTestIncProRata"));
        for (QStringView column : totals)
            M1118Put(so1118, form, column, M1118ColumnSum(rows, column));
        M1118Put(so1118, form, u"OtherIncome", M1118ColumnSum(rows, u"ItemizedIncome"));
        schHDeducs.push_back(so1118->GetSchItem(form, u"CurrencyLoss"));
        schHDeducs.push_back(so1118->GetSchItem(form, u"OtherAllocable"));
        // Schedule I, then Schedule B Part II, in this order, for this category only.
        M1118CalcSchI(*this, form);
        M1118CalcSchBPart2(*this, form);
    }

    // The credit by category, and the credit the return takes.
    std::vector<const ICalcElement*> byCategory[6];
    // Six slots, in the order of categoryTotals below: 951A, FB, PAS, GEN, 901j, and all RBT codes
    // together.
    for (int form = 0; form < so1118->RowCount(); ++form) {
        // Trimmed before matching. Any other code, blank included, goes into no slot and so into
        // no total.
        const QString category = so1118->GetSchItem(form, u"Category")->Text().trimmed();
        const ICalcElement* credit = so1118->GetSchItem(form, u"Credit");
        int slot = -1;
        if (category == u"951A"_s)
            slot = 0;
        else if (category == u"FB"_s)
            slot = 1;
        else if (category == u"PAS"_s)
            slot = 2;
        else if (category == u"GEN"_s)
            slot = 3;
        else if (category == u"901j"_s)
            slot = 4;
        else if (category.startsWith(u"RBT "_s))
            slot = 5;
        if (slot >= 0)
            byCategory[slot].push_back(credit);
    }
    // Same slot order as byCategory; each slot's credits are added into its element.
    TCalcElement* const categoryTotals[6] = {ce1118951A, ce1118FB, ce1118PAS, ce1118GEN, ce1118901j, ce1118RBT};
    for (int slot = 0; slot < 6; ++slot)
        M1118Put(categoryTotals[slot], AddEm(byCategory[slot]));
    // Sum of the six slot totals just written.
    M1118Put(ce1118CategoryTotal, AddEm({ce1118951A, ce1118FB, ce1118PAS, ce1118GEN, ce1118901j, ce1118RBT}));
    // The credits of the categories together never exceed the tax they are
    // allowed against: each category's limit is its own share of the tax,
    // and with a U.S. source loss the shares can add up to more than all.
    QString beforeBoycott = ce1118CategoryTotal->Text();
    // Example: category credits of 600 against a tax of 500 give 500. Without both figures, the
    // sum stands unchanged.
    if (!ce1118CategoryTotal->IsEmpty() && !ce1118TaxInput->IsEmpty())
        beforeBoycott = QString::number(
            std::min(ce1118CategoryTotal->AsAmount(), std::max<qint64>(0, ce1118TaxInput->AsAmount())));
    M1118Put(ce1118CreditBeforeBoycott, beforeBoycott);
    // The boycott reduction comes off last, with 0 as Subtract's third argument.
    M1118Put(ce1118TaxCredit, Subtract(ce1118CreditBeforeBoycott, ce1118Boycott, 0));

    M1118Put(ce1118SchHPart2Deducs, AddEm(schHDeducs));
    // The prefix 'Sec245A-' takes every category's section 245A record, here in Part 2's columns
    // and below in Part 3's.
    M1118Put(ce1118SchHPart2Sec245A, AddEm(M1118Part2Items(so1118SchHPart2, u"Sec245A-"_s, false, M1118Part2Columns)));
    M1118Put(ce1118SchHPart3Sec245A, AddEm(M1118Part2Items(so1118SchHPart2, u"Sec245A-"_s, false, M1118Part3Columns)));

    M1118CalcSchL(*this);
    // Taken after every write, so CalculateUnlessCurrent compares against the state this run left
    // behind.
    FCalculated = Snapshot();
}

// clock starts at 0, so tables that never changed give 0, which CalculateUnlessCurrent treats as
// never calculated.
TDm1118::TCalculated TDm1118::Snapshot() const
{
    // A table's rows carry the clock of their last change, nested tables'
    // changes included: the latest of them is when the module's tables last
    // changed, whatever the rest of the return did since.
    quint64 clock = 0;
    // Each of the five tables contributes its row-set clock and the clock of every row.
    for (const TCalcSchedule* table : {so1118, so1118Corp, so1118SchHPart1, so1118SchHPart2, so1118SchL}) {
        clock = std::max(clock, table->RowsChanged());
        for (int row = 0; row < table->RowCount(); ++row)
            clock = std::max(clock, table->Row(row)->Changed());
    }
    // The year is part of the snapshot, so a change of return year alone forces a new calculation.
    TCalculated now{clock, M1118ReturnYear(), {}};
    now.Texts.reserve(FElements.size());
    // The texts follow FElements' order, so two snapshots compare element by element.
    for (const TCalcElement* element : FElements)
        now.Texts.push_back(element->Text());
    return now;
}

void TDm1118::CalculateUnlessCurrent()
{
    const TCalculated now = Snapshot();
    // Skips only when a run has been recorded and the clock, the year and every element's text all
    // match; any difference calls CalculateAllSchedules.
    if (FCalculated.Clock != 0 && now.Clock == FCalculated.Clock && now.Year == FCalculated.Year &&
        now.Texts == FCalculated.Texts)
        return;
    CalculateAllSchedules();
}

// Converts the table's rows and keeps their dollar sum in FTotal.
void Tclc1118SchBCurrConv::CalcTotals() { M1118ConvertRows(FTable, &FTotal); }

// ------------------------------------------------------------------ lists and texts

QString TDm1118::GetSchCSubsectionText(const QString& code) const
{
    // Indexed 1 to 4 by the typed subsection code.
    static const QStringList texts = {
        u"Passive income subject to a withholding tax of fifteen percent or greater"_s,
        u"Passive income subject to a withholding tax of less than fifteen percent (but greater than zero)"_s,
        u"Passive income subject to no withholding tax or other foreign tax"_s,
        u"Passive income subject to no withholding tax but subject to a foreign tax other than a withholding tax"_s,
    };
    bool ok = false;
    const int index = code.trimmed().toInt(&ok);
    // '2' gives the second text; '0', '5' or a non-number gives empty text.
    return ok && index >= 1 && index <= texts.size() ? texts[index - 1] : QString();
}

QString TDm1118::GetCurrencyName(const QString& currency) const
{
    // Case and blanks are ignored, so ' eur' finds EUR; an unknown code gives empty text.
    const QString code = currency.trimmed().toUpper();
    for (const TM1118Pair& pair : M1118CurrencyNames)
        if (code == QStringView(pair.Key))
            return QString::fromUtf16(pair.Value);
    return {};
}

QString TDm1118::GetCurrency(const QString& country, const QString& what) const
{
    const QString code = country.trimmed().toUpper();
    for (const TM1118Pair& pair : M1118CountryCurrency)
        if (code == QStringView(pair.Key)) {
            const QString abbr = QString::fromUtf16(pair.Value);
            // what equal to 'Name' in any case returns the currency's name; any other value
            // returns its code. An unknown country gives empty text.
            return what.compare(u"Name"_s, Qt::CaseInsensitive) == 0 ? GetCurrencyName(abbr) : abbr;
        }
    return {};
}

// Codes in the name table's order.
QStringList TDm1118::GetAllCurrencyCodes() const
{
    QStringList codes;
    for (const TM1118Pair& pair : M1118CurrencyNames)
        codes << QString::fromUtf16(pair.Key);
    return codes;
}

// The drop-down items of the conversion grid's FormAndLine column, in line order.
QStringList TDm1118::GetAllSchBFormsAndLines() const
{
    QStringList items;
    for (const TM1118SchBLine& line : M1118SchBLines)
        items << QString::fromUtf16(line.Item);
    return items;
}

// combo gives codes only; otherwise each entry is the code, a tab and its description.
QStringList TDm1118::GetAllSchCIncomeGroupNames(bool combo) const
{
    // The groups of subpart F income a deemed-paid tax is assigned to.
    static const TM1118Pair groups[] = {
        {u"FPHCDIV", u"Foreign personal holding company income: dividends"},
        {u"FPHCINT", u"Foreign personal holding company income: interest"},
        {u"FPHCRENT", u"Foreign personal holding company income: rents"},
        {u"FPHCROY", u"Foreign personal holding company income: royalties"},
        {u"FPHCPROP", u"Foreign personal holding company income: net gains from certain property transactions"},
        {u"FPHCCOMM", u"Foreign personal holding company income: net gains from commodities transactions"},
        {u"FPHCCURR", u"Foreign personal holding company income: net foreign currency gains"},
        {u"FPHCEQUIV", u"Foreign personal holding company income: income equivalent to interest"},
        {u"FPHCNPC", u"Foreign personal holding company income: income from notional principal contracts"},
        {u"FPHCSUB", u"Foreign personal holding company income: payments in lieu of dividends"},
        {u"FPHCPSC", u"Foreign personal holding company income: personal service contracts"},
        {u"SALES", u"Foreign base company sales income"},
        {u"SERV", u"Foreign base company services income"},
        {u"INS", u"Insurance income"},
        {u"BOYCOTT", u"International boycott income"},
        {u"BRIBES", u"Illegal bribes, kickbacks and other payments"},
        {u"901J", u"Section 901(j) income"},
    };
    QStringList lines;
    for (const TM1118Pair& group : groups)
        lines << (combo ? QString::fromUtf16(group.Key)
                        : QString::fromUtf16(group.Key) + u'\t' + QString::fromUtf16(group.Value));
    return lines;
}

// One entry per distinct category text of so1118, skipping blank categories, optionally sorted and
// preceded by 'US Src'. These texts are the category suffixes of the Schedule H record IDs.
QStringList TDm1118::GetAllCategoriesAndCountries(bool withUSSource, bool sorted) const
{
    struct TEntry {
        int Order;
        QString Country;
        QString Text;
    };
    std::vector<TEntry> entries;
    for (int form = 0; form < so1118->RowCount(); ++form) {
        const QString category = CellOf(so1118, form, u"Category").trimmed();
        if (category.isEmpty())
            continue;
        const QString text = GetCategoryAndCountry(form);
        // Duplicates are judged on the combined text, so one category with two countries gives two
        // entries.
        if (std::any_of(entries.begin(), entries.end(), [&](const TEntry& e) { return e.Text == text; }))
            continue;
        // A code not in the list sorts after all listed ones.
        int order = int(CategoryList().size());
        for (int i = 0; i < CategoryList().size(); ++i)
            if (CategoryList()[i].section(u'\t', 0, 0) == category)
                order = i;
        entries.push_back({order, CellOf(so1118, form, u"CategoryCountry"), text});
    }
    if (sorted)
        std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
            return a.Order != b.Order ? a.Order < b.Order : a.Country < b.Country;
        });
    QStringList lines;
    if (withUSSource)
        lines << u"US Src"_s;
    for (const TEntry& entry : entries)
        lines << entry.Text;
    return lines;
}

// ------------------------------------------------------------------ compaction

void TDm1118::PackSchHPart1Records()
{
    // Compacts each product line's records, with ID as the one column named to Pack.
    for (int line = 0; line < so1118SchHPart1->RowCount(); ++line)
        if (TCalcSchedule* recs = GetsoSchHPart1Recs(line))
            recs->Pack({u"ID"_s});
}

// Compacts Part 2's records in the same way.
void TDm1118::PackSchHPart2Records() { so1118SchHPart2->Pack({u"ID"_s}); }

void TDm1118::PackSchIPart1Records(int row)
{
    // A row keeps its corporation or code only with a figure or a note in it;
    // the computed lines follow from the entries.
    if (TCalcSchedule* t = GetsoSchI(row))
        t->Pack({u"SingleLineCode"_s, u"CorpID"_s, u"TotalIncome"_s, u"TotalDeduc"_s, u"Taxable"_s, u"Total"_s});
}

// ------------------------------------------------------------------ next year

void TDm1118::Rollover()
{
    // Empties a nested table; used for the year's detail rows that do not carry forward.
    const auto emptyNested = FedRecords::EmptyTable;
    for (int form = 0; form < so1118->RowCount(); ++form) {
        // Read before the row is cleared, because ClearIndexedRecord below empties Excess.
        const QString carried = CellOf(so1118, form, u"Excess");
        if (TCalcSchedule* rows = Getso1118SchAandSchB(form)) {
            for (int row = 0; row < rows->RowCount(); ++row) {
                // Each Schedule A row is cleared except for its line code, corporation and
                // functional currency, and its detail grids are emptied.
                rows->ClearIndexedRecord(row, {u"SingleLineCode"_s, u"CorpID"_s, u"FuncCurrCode"_s});
                emptyNested(GetsoSchBCurrConv(form, row));
                emptyNested(GetsoSchAOthInc(form, row));
                emptyNested(GetsoSchAOthDeduc(form, row));
                // Tiered corporations keep their identifying columns; their amounts go.
                if (TCalcSchedule* tiered = GetsoSchETiered(form, row))
                    tiered->KeepColumns({u"Name"_s, u"EIN"_s, u"RefIDNum"_s, u"TaxYearEnd"_s, u"Country"_s,
                                         u"Currency"_s, u"GroupCode"_s});
            }
        }
        if (TCalcSchedule* schI = GetsoSchI(form)) {
            for (int row = 0; row < schI->RowCount(); ++row) {
                schI->ClearIndexedRecord(row, {u"SingleLineCode"_s, u"CorpID"_s});
                emptyNested(GetsoSchINotes(form, row));
            }
        }
        emptyNested(Getso1118Notes(form));
        // The category row keeps its category, country and paid-or-accrued choice.
        so1118->ClearIndexedRecord(form, {u"Category"_s, u"CategoryCountry"_s, u"PaidOrAccrued"_s});
        // The foreign taxes the limitation left are next year's line 5.
        so1118->GetSchItem(form, u"CarryBack")->SetText(carried);
    }
    // The Schedule H records of every product line, and all of Part 2, are emptied.
    for (int line = 0; line < so1118SchHPart1->RowCount(); ++line)
        emptyNested(GetsoSchHPart1Recs(line));
    emptyNested(so1118SchHPart2);
    for (int row = 0; row < so1118SchL->RowCount(); ++row) {
        so1118SchL->ClearIndexedRecord(row, {u"Category"_s, u"CategoryCountry"_s});
        emptyNested(Getso1118SchLIncrease(row));
        emptyNested(Getso1118SchLDecrease(row));
        emptyNested(Getso1118SchLChanges(row));
        // A contested tax is reported each year until its contest ends: it
        // stays, and how the contest stood was the year's.
        if (TCalcSchedule* contested = Getso1118SchLContested(row); contested && contested->RowCount() > 0) {
            // The contest's identity and claim stay; MarkModified flags the table as changed after
            // its columns are cleared.
            contested->ClearColumns({u"Ongoing"_s, u"Resolved"_s, u"ResolvedDate"_s, u"Refund"_s});
            contested->MarkModified();
        }
    }
    // The boycott entry and every loose figure, including the return's tax and income inputs, are
    // cleared.
    ce1118Boycott->SetText(QString());
    for (TCalcElement* figure : {ce1118TaxCredit, ce1118951A, ce1118FB, ce1118PAS, ce1118GEN, ce1118901j, ce1118RBT,
                                 ce1118CategoryTotal, ce1118CreditBeforeBoycott, ce1118SchHPart2Deducs, ce1118SchHPart2Sec245A,
                                 ce1118SchHPart3Sec245A, ce1118TaxInput, ce1118IncomeInput})
        figure->SetText(QString());
}
