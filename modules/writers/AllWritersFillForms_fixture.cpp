#include "modules/writers/AllWritersFill_fixture.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm3468.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm4136.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4626.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8990.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FedLinkAnswers.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace allwriters {

namespace {

// A fill whose values are figures, where a form's amounts count.
bool OfAmounts(const TFill& fill) { return !fill.Plain.isEmpty() && fill.Plain.front().isDigit(); }

// What no column of a table says, set as the preparer's entries leave it:
// the sales Form 8949 keeps as a record of its own, and the depreciation
// module's forms, found by activity (0, the return's own) and form number.
void FillRecords(const TFill& fill, int year)
{
    if (auto* f8949 = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"))) {
        // A short-term and a long-term sale of the boxes the fill takes (all
        // six in the last); a long-term sale bought at several dates or
        // inherited, a short-term one of a bankrupt or worthless security,
        // by the year.
        const int way = FillWay(fill);
        const QString boxes = way < 3 ? QString(QChar(u'A' + way)) + QChar(u'D' + way) : u"ABCDEF"_s;
        static const char16_t* const acquired[] = {nullptr, u"VARIOUS", u"INHERITED"};
        static const char16_t* const sold[] = {nullptr, u"BANKRUPT", u"WORTHLESS"};
        const int code = (way + year) % 3;
        QJsonArray rows;
        for (const QChar box : boxes) {
            const bool longTerm = box >= u'D';
            rows.append(QJsonArray{
                u"Harbor Marine"_s,
                longTerm && acquired[code] ? QString::fromUtf16(acquired[code]) : ValueFor(u"DateAcq"_s, fill, year - 2),
                !longTerm && sold[code] ? QString::fromUtf16(sold[code]) : ValueFor(u"Sold"_s, fill, year), fill.Plain,
                fill.Plain, u"B"_s, fill.Plain, fill.Plain, QString(box)});
        }
        f8949->io8949->OtherMembers()[u"table"_s] =
            QJsonObject{{u"columns"_s, QJsonArray{u"Description"_s, u"DateAcq"_s, u"Sold"_s, u"SalesPrice"_s,
                                                  u"Cost"_s, u"AdjCode"_s, u"Adjustment"_s, u"Gain"_s, u"Box"_s}},
                        {u"rows"_s, rows}};
    }
    if (dm4562)
        for (Tclc4562Assets* assets : {dm4562->csCalculatedAssets(), dm4562->csManualAssets()})
            if (TCalcSchedule* rows = assets ? assets->Table() : nullptr)
                for (int r = 0; r < rows->RowCount(); ++r) {
                    rows->GetSchItem(r, 0)->SetText(u"0"_s);
                    rows->GetSchItem(r, 1)->SetText(QString::number(r));
                }
}

// Each column of a table and of the tables nested in it whose name `choice`
// answers, set to its answer for the row and the column's place.
void SetChoices(TCalcSchedule* table, const std::function<std::optional<QString>(const QString&, int)>& choice)
{
    if (!table)
        return;
    const TColumnList& def = table->Def();
    for (int row = 0; row < table->RowCount(); ++row)
        for (int c = 0; c < def.Count(); ++c) {
            const TCalcColumn* column = def.Columns()[size_t(c)];
            if (column->IsNested())
                SetChoices(table->GetEmbSch(row, def.NestedOrdinal(c)), choice);
            else if (const std::optional<QString> text = choice(column->Name(), row + c))
                table->GetSchItem(row, c)->SetText(*text);
        }
}

// Form 4562 as the depreciation module's forms leave it, which no column's
// value says: each line's convention and method by the register's codes or
// the preparer's words, its recovery period in years, the general asset
// account election made in one fill and not in the other, and the miles
// of a vehicle beyond its business and commuting miles.
void Fill4562(const TFill& fill, int year)
{
    if (!dm4562)
        return;
    const int way = FillWay(fill);
    static const char16_t* const conventions[] = {u"HY", u"MQ", u"MM", u"S/L", u"Y", u""};
    static const char16_t* const methods[] = {u"200DB", u"150DB", u"DB", u"S/L", u"M", u"2", u"3", u"Various"};
    static const char16_t* const periods[] = {u"5", u"7 yrs.", u"27.5", u"39 years"};
    const auto pick = [&](const auto& list, int place) {
        return QString::fromUtf16(list[size_t(place + way + year) % std::size(list)]);
    };
    const auto choice = [&](const QString& column, int place) -> std::optional<QString> {
        if (column.endsWith(u"Convention"_s))
            return pick(conventions, place);
        if (column.endsWith(u"Method"_s))
            return pick(methods, place);
        if (column.endsWith(u"Life"_s))
            return pick(periods, place);
        if (column == u"Sec168GroupAssets"_s)
            return way % 2 ? u"N"_s : u"Y"_s;
        if (column == u"TotMiles"_s && OfAmounts(fill))
            return u"15000"_s;
        return std::nullopt;
    };
    for (TCalcSchedule* forms : {dm4562->so4562RetBridge, dm4562->so4562SchABridge, dm4562->so4562RetManual,
                                 dm4562->so4562SchAManual})
        SetChoices(forms, choice);
}


// Form 1118 as a preparer leaves it, which no column's value of the fill
// says: the foreign corporations by IDs of their own, the second by its
// reference ID alone; each Schedule A row after the first a single line of
// a code that changes with the fill and the year (the first row and those
// of Schedule I a corporation's); Schedule H's records under the IDs the
// module gives them and its method by the fill; Schedule L's owners a
// business or a person, the second by reference ID, and every tax type of
// each back year.
void Fill1118(const TFill& fill, int year)
{
    if (!Dm1118)
        return;
    TDm1118& f = *Dm1118;
    const int way = FillWay(fill);
    const auto set = [](TCalcSchedule* t, int row, QStringView column, const QString& text) {
        t->GetSchItem(row, column)->SetText(text);
    };
    for (int r = 0; r < f.so1118Corp->RowCount(); ++r) {
        set(f.so1118Corp, r, u"ID", QString::number(r + 1));
        if (r % 2)
            set(f.so1118Corp, r, u"EIN", QString());
    }
    static const char16_t* const codes[] = {u"NOL", u"RIC", u"HTKO", u"951A", u"863(B)"};
    static const char16_t* const categories[] = {u"GEN", u"PAS", u"901j", u"FB", u"951A", u"RBT GEN"};
    const auto category = [&](int row) { return QString::fromUtf16(categories[(2 * row + way + year) % 6]); };
    for (int form = 0; form < f.so1118->RowCount(); ++form) {
        set(f.so1118, form, u"Category", category(form));
        for (const char16_t* box : {u"SchGSec901m", u"SchGSec901j"})
            set(f.so1118, form, box, way % 2 ? u"X"_s : QString());
        // Schedule B's box: the credit for taxes paid, or accrued.
        set(f.so1118, form, u"PaidOrAccrued", (form + way + year) % 2 ? u"Accrued"_s : u"Paid"_s);
        TCalcSchedule* rows = f.Getso1118SchAandSchB(form);
        for (int r = 0; rows && r < rows->RowCount(); ++r) {
            set(rows, r, u"CorpID", QString::number(1 + (r + way) % 2));
            set(rows, r, u"SingleLineCode", r == 0 ? QString() : QString::fromUtf16(codes[(way + year) % 5]));
        }
        TCalcSchedule* schI = f.GetsoSchI(form);
        for (int r = 0; schI && r < schI->RowCount(); ++r) {
            set(schI, r, u"CorpID", QString::number(1 + (r + way) % 2));
            set(schI, r, u"SingleLineCode", r == 0 ? QString() : u"863(B)"_s);
        }
    }
    f.ce1118SchHPart2Method->SetText(way % 2 ? u"Alt"_s : u"Tax"_s);
    f.clcSchHPart2->CreateAllRecords();
    for (int r = 0; r < f.so1118SchHPart2->RowCount(); ++r)
        for (const TCalcColumn* column : f.so1118SchHPart2->Def().Columns())
            if (!column->IsNested() && column->Name() != u"ID"_s)
                set(f.so1118SchHPart2, r, column->Name(), fill.Plain);
    for (int row = 0; row < f.so1118SchL->RowCount(); ++row) {
        set(f.so1118SchL, row, u"Category", category(row));
        for (TCalcSchedule* part : {f.Getso1118SchLIncrease(row), f.Getso1118SchLDecrease(row)})
            for (int r = 0; part && r < part->RowCount(); ++r) {
                set(part, r, u"CorpID", QString::number(1 + r % 2));
                set(part, r, u"OwnerTypeOfName", (r + way) % 2 ? PERSON_NAME() : BUS_NAME());
                if (r % 2)
                    set(part, r, u"OwnerEIN", QString());
            }
        TCalcSchedule* changes = f.Getso1118SchLChanges(row);
        Tclc1118SchLChanges clc(changes);
        for (int r = 0; changes && r < changes->RowCount(); ++r) {
            clc.CreateAllTaxTypes(r);
            TCalcSchedule* types = f.GetsoSchLTaxTypes(changes, r);
            for (int t = 0; types && t < types->RowCount(); ++t)
                for (const char16_t* column : {u"Redetermined", u"Return", u"Difference"})
                    set(types, t, column, fill.Plain);
        }
    }
}

// The other federal forms' choices and records as a preparer leaves them,
// which no column's value says, each made in some run: Form 1116's
// category, Form 8801's Part I of an income above the exemption, Form
// 4626's three preceding years of a foreign-parented group past the $1
// billion test, a Form 4797 sale held long, Schedule D's Part V figured on
// the form (no 28% or section 1250 gain), Form 3800's line detail of every
// line (a credit of the corporation or one transferred to it), Form 4136's
// fuels of a stated type of use and sustainable aviation fuel at its rate,
// and a trust's taxable income on Form 8995-A, above the threshold's
// phase-in range in one fill and inside it in another's odd years (in the
// other fills and years Form 8995's).
void FillFederal(const TFill& fill, int year)
{
    const int way = FillWay(fill);
    const bool amounts = OfAmounts(fill);
    if (Dm1116)
        for (int r = 0; r < Dm1116->so1116->RowCount(); ++r)
            Dm1116->so1116->GetSchItem(r, u"Category")->SetText(TDm1116::CategoryLetter((2 * r + way + year) % 7));
    if (Dm8801 && way == 0)
        Dm8801->ce8801Line1->SetText(u"250000"_s);
    if (Dm4626 && amounts) {
        TDm4626& f = *Dm4626;
        f.ce4626Applicable->SetText(u"N"_s);
        f.ce4626FPMG->SetText(way == 0 ? u"Y"_s : u"N"_s);
        // The averages as the preceding years give them.
        f.ce4626P1L7Ovr->SetText(QString());
        f.ce4626P1L15Ovr->SetText(QString());
        while (f.so4626Part1->RowCount() < 3)
            f.so4626Part1->AddRow();
        FillTable(f.so4626Part1, fill, year);
        for (int r = 0; r < 3; ++r) {
            f.so4626Part1->GetSchItem(r, u"YearEnd")->SetText(ValueFor(u"Date"_s, fill, year - 1 - r));
            f.so4626Part1->GetSchItem(r, u"L1a")->SetText(u"2000000000"_s);
        }
        f.Calc4626();
    }
    if (Dm4797 && Dm4797->so4797Sch->RowCount() > 0)
        Dm4797->so4797Sch->GetSchItem(0, u"DateAcq")->SetText(ValueFor(u"DateAcq"_s, fill, year - 3));
    if (DmSchD && way == 3) {
        DmSchD->ce1041D28Rate->SetText(QString());
        DmSchD->ce1041DUnrecap1250->SetText(QString());
        DmSchD->ce1041DTaxMethod->SetText(u"D"_s);
    }
    if (Dm3800) {
        TCalcSchedule* rows = Dm3800->so3800Lines;
        const std::vector<T3800Line>& lines = TDm3800::Part3Lines();
        while (rows->RowCount() < int(lines.size()))
            rows->AddRow();
        FillTable(rows, fill, year);
        for (int r = 0; r < int(lines.size()); ++r) {
            rows->GetSchItem(r, u"Line")->SetText(lines[size_t(r)].Line);
            // A credit transferred to the corporation is no elective payment of its own.
            const bool transferred = (r + way) % 2;
            rows->GetSchItem(r, u"Transfer")->SetText(transferred ? fill.Plain : QString());
            if (transferred)
                rows->GetSchItem(r, u"GrossEPE")->SetText(QString());
        }
    }
    if (Dm4136 && amounts) {
        static const char16_t* const typed[] = {u"1c", u"3a", u"4a", u"11a", u"14a"};
        TCalcSchedule* fuels = Dm4136->so4136Fuel;
        while (fuels->RowCount() < 2)
            fuels->AddRow();
        fuels->GetSchItem(0, u"Line")->SetText(QString::fromUtf16(typed[size_t(way + year) % std::size(typed)]));
        fuels->GetSchItem(0, u"UseType")->SetText(QString::number(1 + (way + year) % 16));
        fuels->GetSchItem(1, u"Line")->SetText(u"10d"_s);
        Dm4136->ce4136SafRate->SetText(u"1.50"_s);
    }
    if (Dm8995 && way == 0)
        Dm8995->ce8995TaxableIncome->SetText(u"250000"_s);
    else if (Dm8995 && way == 3 && year % 2)
        Dm8995->ce8995TaxableIncome->SetText(QString::number(QBIThreshold(year) + 25000));
}

// The corporation's federal forms as a preparer leaves them, each choice
// made in some run: Form 1125-A's LIFO inventory and reserve as percentages
// in place of amounts, Form 8990's other adjustments a net reduction, Form
// 8916-A's columns (c) and (d), Form 8697's prior years ended in a month,
// by the regular method in one fill and the simplified one (a contract of
// each schedule: the corporation's own and one of a Schedule K-1, for the
// regular tax and the alternative minimum tax) in another, and its de
// minimis election by a corporation and by a person, a member of Form
// 7004's affiliated group abroad, Form 4684's casualties held short or
// long of income-producing or business property, the kind of each Form
// 6765 expense capitalized and deducted, Form 3468's facility owner a
// business, a PDF attached to each return, and the return each Form 8868
// extends.
void FillCorpForms(const TFill& fill, int year)
{
    const int way = FillWay(fill);
    if (Dm1125A && way == 3) {
        Dm1125A->ce1125ALIFOInventory->SetText(QString());
        Dm1125A->ce1125ALIFOReserve->SetText(QString());
    }
    if (Dm8990 && way == 3)
        Dm8990->ce8990ATIAdjust->SetText(u"-"_s + fill.Plain);
    if (DmSchM3)
        for (TCalcSchedule* part : {DmSchM3->so8916ACOG, DmSchM3->so8916AIntInc, DmSchM3->so8916AIntExp}) {
            while (part->RowCount() < 4)
                part->AddRow();
            FillTable(part, fill, year);
        }
    if (Dm8697) {
        TDm8697& f = *Dm8697;
        for (TCalcSchedule* years : {f.so8697Years, f.so8697Simplified})
            for (int r = 0; r < years->RowCount(); ++r)
                years->GetSchItem(r, u"Year")->SetText(u"12/%1"_s.arg(year - 1 - r));
        if (way == 3) {
            f.ce8697Adjustment->SetText(QString());
            for (int r = 0; r < f.so8697Years->RowCount(); ++r)
                f.so8697Years->ClearIndexedRecord(r, {}, false);
        }
        // The de minimis election's second owner a person, known by a
        // social security number alone.
        SetCell(f.so8697DeminimusTrades, 1, u"EIN", QString());
        TCalcSchedule* contracts = f.so8697Contracts;
        while (contracts->RowCount() < 4)
            contracts->AddRow();
        FillTable(contracts, fill, year);
        for (int r = 0; r < 4; ++r) {
            const bool fromK1 = r % 2;
            for (const char16_t* column : {u"ContractNum", u"JobName", u"OtherInfo"})
                if (fromK1)
                    contracts->GetSchItem(r, column)->SetText(QString());
            if (!fromK1)
                contracts->GetSchItem(r, u"EntityName")->SetText(QString());
            contracts->GetSchItem(r, u"AMT")->SetText(r >= 2 ? u"Y"_s : QString());
            TCalcSchedule* years = f.ContractYears(r);
            for (int y = 0; years && y < years->RowCount(); ++y)
                years->GetSchItem(y, u"Year")->SetText(QString::number(year - 1 - y));
        }
    }
    // A member of the extension's affiliated group abroad: its province
    // and postal code in the state and ZIP code fields.
    if (Dm7004 && Dm7004->so7004Members->RowCount() > 1) {
        SetCell(Dm7004->so7004Members, 1, u"State", u"ON"_s);
        SetCell(Dm7004->so7004Members, 1, u"Zip", u"K1A 0B1"_s);
        SetCell(Dm7004->so7004Members, 1, u"Country", u"CA"_s);
    }
    if (Dm4684)
        for (int r = 0; r < Dm4684->so4684->RowCount(); ++r) {
            const bool held = (r + way) % 2;
            Dm4684->so4684->GetSchItem(r, u"ShortTerm")->SetText(held ? u"N"_s : u"Y"_s);
            Dm4684->so4684->GetSchItem(r, u"IncomeProducing")->SetText((r + way / 2) % 2 ? u"N"_s : u"Y"_s);
        }
    if (DmFed) {
        TCalcSchedule* notes = DmFed->soNotes;
        const int row = notes->AddRow();
        notes->GetSchItem(row, u"Group")->SetText(u"6765"_s);
        notes->GetSchItem(row, u"Description")->SetText(u"Supplies used in research"_s);
        notes->GetSchItem(row, u"LineRef")->SetText(u"7"_s);
        notes->GetSchItem(row, u"Amount1")->SetText(fill.Plain);
        // A PDF for each return, in the fills of amounts.
        static const char16_t* const programs[] = {u"1120", u"990", u"990T", u"8868"};
        TCalcSchedule* files = DmFed->soPDFFiles;
        while (files->RowCount() < int(std::size(programs)))
            files->AddRow();
        FillTable(files, fill, year);
        for (int r = 0; r < files->RowCount(); ++r) {
            const bool attached = way == 0 || way == 3;
            files->GetSchItem(r, u"Prog")->SetText(attached ? QString::fromUtf16(programs[size_t(r) % std::size(programs)]) : QString());
            files->GetSchItem(r, u"FileName")->SetText(u"attachments/harbor-marine-%1.pdf"_s.arg(r));
        }
    }
    if (Dm3468)
        for (TCalcSchedule* list : {Dm3468->so3468})
            for (int r = 0; r < list->RowCount(); ++r)
                if (list->Def().IndexOf(u"OwnerTIN") >= 0)
                    list->GetSchItem(r, u"OwnerTIN")->SetText((r + way) % 2 ? u"12-3456789"_s : u"123-45-6789"_s);
    // Form 8868 for the 990 (whose group's members listed with it go as a
    // list of their own) or a 990-T, of the whole group in the last fill.
    static const char16_t* const extended[] = {u"Form 990", u"Form 990-T - Corporation", u"Form 990-T - Other Trust",
                                               u"Form 990/Form 990-EZ"};
    if (Dm8868)
        for (int r = 0; r < Dm8868->so8868->RowCount(); ++r) {
            Dm8868->so8868->GetSchItem(r, u"ExtType")->SetText(QString::fromUtf16(extended[way]));
            if (TCalcSchedule* members = way == 3 ? Dm8868->GroupMembers(r) : nullptr)
                for (int m = 0; m < members->RowCount(); ++m)
                    members->GetSchItem(m, u"Name")->SetText(QString());
        }
}

}  // namespace

void FillForms(const TFill& fill, int year)
{
    FillRecords(fill, year);
    Fill4562(fill, year);
    Fill1118(fill, year);
    FillFederal(fill, year);
    FillCorpForms(fill, year);
}

}  // namespace allwriters
