#include "host/fedforms/Dm1118calc.h"

#include "host/app/Return.h"
#include "host/fedforms/FedFormRecords.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/StateCodes.h"

#include <QObject>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm1118* Dm1118 = nullptr;

namespace {

std::vector<TCalcDef> NotesColumns() { return Cols({kNoteGroup, kNoteKey, kNoteDescription, kNoteExplanation}); }

std::vector<TCalcDef> SchAandSchBColumns()
{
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

std::vector<TCalcDef> Form1118Columns()
{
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
                 u"SchDTestIncProRata", u"SchDTaxesPorA"},
                {Nested(u"soSchAandSchB"_s, nullptr, SchAandSchBColumns()),
                 Nested(u"soSchI"_s, nullptr, SchIColumns()), Nested(u"soNotes"_s, nullptr, NotesColumns())});
}

std::vector<TCalcDef> RedeterminationColumns(bool increase)
{
    std::vector<TCalcDef> columns = Cols({u"CorpID", u"BackYear", u"OwnerTypeOfName", u"OwnerName", u"OwnerRefID",
                                          u"OwnerEIN", u"Country", u"FrgnTaxDate", u"FrgnTaxYear", u"Income"});
    const auto more = increase ? Cols({u"AddlTaxLocal", u"AddlTaxFunc", u"LocalConvRate", u"AddlTaxDollars",
                                       u"ReturnAmt", u"RevisedTax", u"ContestedTaxRefID", u"Sec954"})
                               : Cols({u"RefundedLocal", u"RefundedFunc", u"LocalConvRate", u"RefundedDollars",
                                       u"ReturnAmt", u"RevisedTax", u"TwoYear", u"Sec954"});
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

// The codes of the year's Form 1118 instructions, with the captions the
// category dialog gives them.
const QStringList& CategoryList()
{
    static const QStringList list = {
        u"951A\tSection 951A Income"_s,       u"FB\tForeign branch income"_s,
        u"PAS\tPassive category income"_s,    u"GEN\tGeneral category income"_s,
        u"901j\tSection 901(j) income"_s,     u"RBT 951A\tSection 951A Income"_s,
        u"RBT FB\tForeign branch income"_s,   u"RBT PAS\tPassive Category Income"_s,
        u"RBT GEN\tGeneral Category Income"_s,
    };
    return list;
}

TCalcSchedule* NestedOf(TCalcSchedule* table, int row, QStringView name)
{
    if (!table || row < 0 || row >= table->RowCount())
        return nullptr;
    const int column = table->ColumnIndex(name);
    if (column < 0)
        return nullptr;
    const int ordinal = table->Def().NestedOrdinal(column);
    return ordinal < 0 ? nullptr : table->GetEmbSch(row, ordinal);
}

QString CellOf(const TCalcSchedule* table, int row, QStringView column)
{
    if (!table || row < 0 || row >= table->RowCount())
        return {};
    return const_cast<TCalcSchedule*>(table)->GetSchItem(row, column)->Text();
}

TQoformInfo* Descriptor(QObject* owner, const char16_t* name, const char16_t* description, const char16_t* page)
{
    return MakeDescriptor(owner, name, pkInput, 0, description, u"Foreign Tax Credit - Corporations", page);
}

}  // namespace

TDm1118::TDm1118() : TControlledDataModule(u"Dm1118"_s), FDescriptors(std::make_unique<QObject>())
{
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
                                             Cols({u"TaxType", u"Redetermined", u"Return", u"Difference"}))}))}))},
            &hb1118),
        FedRecords::Loose({El(u"ce1118TaxCredit"_s, &ce1118TaxCredit), El(u"ce1118951A"_s, &ce1118951A),
                           El(u"ce1118FB"_s, &ce1118FB), El(u"ce1118PAS"_s, &ce1118PAS), El(u"ce1118GEN"_s, &ce1118GEN),
                           El(u"ce1118901j"_s, &ce1118901j), El(u"ce1118RBT"_s, &ce1118RBT),
                           El(u"ce1118CategoryTotal"_s, &ce1118CategoryTotal),
                           El(u"ce1118SchHPart2Deducs"_s, &ce1118SchHPart2Deducs),
                           El(u"ce1118SchHPart2Sec245A"_s, &ce1118SchHPart2Sec245A),
                           El(u"ce1118SchHPart3Sec245A"_s, &ce1118SchHPart3Sec245A),
                           El(u"ce1118TaxInput"_s, &ce1118TaxInput)}),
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
    for (TQoformInfo* page : {Input1118SchA, Input1118SchC, Input1118SchD, Input1118SchE, Input1118SchG,
                              Input1118SchHPart1, Input1118SchHPart2, Input1118SchI, Input1118SchL})
        RegisterRemoteDetailForm(Name(), page);
    clcSchHPart1 = std::make_unique<Tclc1118SchHPart1>(*this);
    clcSchHPart2 = std::make_unique<Tclc1118SchHPart2>(*this);
    FedRecords::Register(Dm1118, this);
}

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
    bool ok = false;
    const int number = id.trimmed().toInt(&ok);
    return ok ? FindCorpIDIndex(number) : -1;
}

int TDm1118::FindCorpIDIndex(int id) const
{
    for (int row = 0; row < so1118Corp->RowCount(); ++row) {
        bool ok = false;
        if (CellOf(so1118Corp, row, u"ID").trimmed().toInt(&ok) == id && ok)
            return row;
    }
    return -1;
}

int TDm1118::FindCategory(const QString& code) const
{
    for (int row = 0; row < so1118->RowCount(); ++row)
        if (CellOf(so1118, row, u"Category") == code)
            return row;
    return -1;
}

int TDm1118::FindSchLCategory(const QString& category, const QString& country) const
{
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
    TCalcSchedule* from = table ? table : so1118;
    QString category;
    QString country;
    if (row < 0) {
        category = ce1118CurrCategory->Text();
        country = ce1118CurrCountry->Text();
    } else {
        category = CellOf(from, row, u"Category");
        country = CellOf(from, row, u"CategoryCountry");
    }
    if (!NeedsCatCountry(category) || country.isEmpty())
        return category;
    return category + u" - "_s + country;
}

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
    for (const QString& line : CategoryList()) {
        if (line.section(u'\t', 0, 0) != code)
            continue;
        const QString caption = line.section(u'\t', 1);
        return code.startsWith(u"RBT "_s) ? caption + u" resourced by treaty"_s : caption;
    }
    return code;
}

QString TDm1118::GetEINorRefID(int corpRow) const
{
    const QString ein = CellOf(so1118Corp, corpRow, u"EIN").trimmed();
    return ein.isEmpty() ? CellOf(so1118Corp, corpRow, u"RefIDNum").trimmed() : ein;
}

QString TDm1118::GetCorpCurrency(const QString& id) const { return CellOf(so1118Corp, GetCorpIndex(id), u"Currency"); }

// ------------------------------------------------------------------ answers

bool TDm1118::NeedsCatCountry(const QString& code) const { return code == u"901j"_s || code.startsWith(u"RBT"_s); }

bool TDm1118::QualifyingB2GCategory(const QString& code) const { return code == u"FB"_s || code == u"GEN"_s; }

bool TDm1118::QualifyingHTKOCategory(const QString& code) const
{
    return code == u"PAS"_s || code == u"GEN"_s || code == u"RBT PAS"_s || code == u"RBT GEN"_s;
}

bool TDm1118::QualifyingSchDCategory(const QString& code) const { return code == u"951A"_s || code == u"RBT 951A"_s; }

bool TDm1118::Input1118ListGetInUse() const { return true; }

int TDm1118::GetNewCorpID() const
{
    int highest = 0;
    for (int row = 0; row < so1118Corp->RowCount(); ++row)
        highest = std::max(highest, CellOf(so1118Corp, row, u"ID").trimmed().toInt());
    return highest + 1;
}

const QStringList& TDm1118::CategoryCodes() { return CategoryList(); }

// ------------------------------------------------------------------ nested tables

TCalcSchedule* TDm1118::Getso1118SchAandSchB(int row) const { return NestedOf(so1118, row, u"soSchAandSchB"); }
TCalcSchedule* TDm1118::Getso1118Notes(int row) const { return NestedOf(so1118, row, u"soNotes"); }
TCalcSchedule* TDm1118::GetsoSchI(int row) const { return NestedOf(so1118, row, u"soSchI"); }
TCalcSchedule* TDm1118::GetsoSchINotes(int row, int schIRow) const
{
    return NestedOf(GetsoSchI(row), schIRow, u"soNotes");
}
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
TCalcSchedule* TDm1118::GetsoSchHPart1Recs(int productLine) const
{
    return NestedOf(so1118SchHPart1, productLine, u"soRecs");
}
TCalcSchedule* TDm1118::Getso1118SchLIncrease(int row) const { return NestedOf(so1118SchL, row, u"soIncrease"); }
TCalcSchedule* TDm1118::Getso1118SchLDecrease(int row) const { return NestedOf(so1118SchL, row, u"soDecrease"); }
TCalcSchedule* TDm1118::Getso1118SchLChanges(int row) const { return NestedOf(so1118SchL, row, u"soChanges"); }
TCalcSchedule* TDm1118::GetsoSchLTaxTypes(TCalcSchedule* changes, int row) const
{
    return NestedOf(changes, row, u"soTaxTypes");
}

// ------------------------------------------------------------------ to be computed

void TDm1118::CalculateAllSchedules(QObject*) {}
QString TDm1118::GetSchCSubsectionText(const QString&) const { return {}; }
QString TDm1118::GetCurrencyName(const QString&) const { return {}; }
QString TDm1118::GetCurrency(const QString&, const QString&) const { return {}; }
QStringList TDm1118::GetAllCategoriesAndCountries(bool, bool) const { return {}; }
QStringList TDm1118::GetAllSchCIncomeGroupNames(bool) const { return {}; }
QStringList TDm1118::GetAllSchBFormsAndLines() const { return {}; }
QStringList TDm1118::GetAllCurrencyCodes() const { return {}; }
void TDm1118::PackSchHPart1Records() {}
void TDm1118::PackSchHPart2Records() {}
void TDm1118::PackSchIPart1Records(int) {}
void TDm1118::Rollover() {}

void Tclc1118SchHPart1::CreateAllRecords(int) {}
int Tclc1118SchHPart1::FindID(int, const QString&) const { return -1; }
qint64 Tclc1118SchHPart1::GetTotalRandE(const QString&) const { return 0; }
void Tclc1118SchHPart2::CreateAllRecords() {}
int Tclc1118SchHPart2::FindID(const QString&) const { return -1; }
qint64 Tclc1118SchHPart2::GetColumnTotal(const QString&, const QString&) const { return 0; }
qint64 Tclc1118SchHPart2::GetTotalOtherApportionment(const QString&, const QString&) const { return 0; }
const QStringList& Tclc1118SchLChanges::TaxTypeCodes()
{
    static const QStringList codes = {u"901"_s,    u"951(a)"_s, u"960(a)"_s, u"951A"_s, u"960(d)"_s,
                                      u"960(b)"_s, u"902"_s,    u"FTC"_s,    u"US"_s};
    return codes;
}
void Tclc1118SchLChanges::CreateAllTaxTypes(int) {}
int Tclc1118SchLChanges::FindTaxType(int, const QString&) const { return -1; }
QString Tclc1118SchLChanges::GetTaxTypes(int) const { return {}; }
qint64 Tclc1118SchLChanges::GetTotal(int, const QString&) const { return 0; }
void Tclc1118SchBCurrConv::CalcTotals() { FTotal = 0; }
