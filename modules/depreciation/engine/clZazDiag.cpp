/*
 * Gathers diagnostic findings for the Form 4562 overrides and for each asset's books.
 * TGeneralDiagnostics keeps its findings as a list of lines. TAssetDiagnostics either appends
 * lines to its own list, when detached or without a table, or adds table rows that carry the group
 * and asset columns. GenerateDiagnostics checks a stored asset, while the GetCurrent overloads
 * check one record detached and hand the lines back. CheckAsset runs the general checks once, then
 * the book checks for the regular book and each kept book. The book checks call the method,
 * amortization and life checks in an order that passes flags such as FSkipDate and
 * FMethodDiagnostic from one to the next.
 */
#include "modules/depreciation/engine/clZazDiag.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/Zaz4562Link.h"
#include "modules/depreciation/engine/ZazTypeLetters.h"
#include "modules/depreciation/engine/clTang.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A blank letter never matches, even if the letter set held a space.
bool In(QChar c, QStringView letters) { return c != u' ' && letters.contains(c); }

QString Quoted(QStringView text) { return u'"' + text.toString() + u'"'; }

// Each check reads the context's current asset, so a missing one stops the check with an exception
// instead of reading through null.
TAsset& Current(TZazContext& ctx)
{
    if (!ctx.Asset)
        throw Exception(u"No asset is loaded to check"_s);
    return *ctx.Asset;
}

// Puts a value back when the scope ends, whatever ends it.
template <typename T>
class TRestore {
public:
    // The value to restore is taken at construction; passing the current value undoes whatever the
    // scope changes, whatever way the scope ends.
    TRestore(T& value, T restored) : FValue(value), FRestored(restored) {}
    ~TRestore() { FValue = FRestored; }
    TRestore(const TRestore&) = delete;
    TRestore& operator=(const TRestore&) = delete;

private:
    T& FValue;
    T FRestored;
};

}  // namespace

// ---------------------------------------------------------------- TGeneralDiagnostics

void TGeneralDiagnostics::Add(const QString& message)
{
    // Each message is followed by an empty line, so the list holds two entries per message.
    Fsl.append(message);
    Fsl.append(QString());
}

void TGeneralDiagnostics::LoadAndClear4562Diags(bool removeForm4562)
{
    // With true, the Form 4562 lines are dropped and everything else stays. With false, only Form
    // 4562 lines stay, and the blank separators go too.
    Fsl.removeIf([&](const QString& line) { return line.startsWith(u"Form 4562") == removeForm4562; });
}

void TGeneralDiagnostics::Generate4562Diags(IZaz4562Figures& figures, IZaz4562Link* activities)
{
    // Reads a named element of the Dm4562 data, or empty text when no such element exists.
    auto entry = [](QStringView name) {
        const ICalcElement* element = FindCalcPath(u"Dm4562."_s + name.toString());
        return element ? element->Text() : QString();
    };
    const QString line1 = entry(u"ceBrdgOvrMaxDollarLimit");
    const QString limit = QString::number(figures.Sec179MaxValue(FCtx.Host.TaxYear));
    // The override is compared as trimmed text against the computed figure written as a plain
    // number, so any other spelling of the same amount counts as an override.
    if (!line1.trimmed().isEmpty() && line1.trimmed() != limit)
        Add(u"Form 4562 - Line 1. Maximum dollar limitation $"_s + limit + u" is overridden by $"_s + line1);
    const QString line2 = entry(u"ceBrdgOvrSec179Cost");
    const QString cost = QString::number(figures.Sec179TotalCost());
    if (!line2.trimmed().isEmpty() && line2.trimmed() != cost)
        Add(u"Form 4562 - Line 2. Total cost of Sec 179 property $"_s + cost + u" is overridden by $"_s + line2);
    const QString line3 = entry(u"ceBrdgOvrThreshholdCost");
    const QString threshold = QString::number(figures.Threshold());
    if (!line3.trimmed().isEmpty() && line3.trimmed() != threshold)
        Add(u"Form 4562 - Line 3. Threshhold cost of property before limitation of $"_s + threshold +
            u" is overridden by $"_s + line3);
    const QString line6 = entry(u"ceBrdgOvrSec179");
    if (!line6.trimmed().isEmpty())
        Add(u"Form 4562 - Line 6. Sec 179 property (Elected Cost) "_s + figures.Line6Figure() +
            u" is overridden by $"_s + line6);
    const QString line7 = entry(u"ceBrdgOvrSec179Listed");
    if (!line7.trimmed().isEmpty())
        Add(u"Form 4562 - Line 7. Sec 179 listed property (Elected Cost) "_s + figures.Line7Figure() +
            u" is overridden by $"_s + line7);
    const QString line11 = entry(u"ceBrdgIncomeLimitation");
    if (!line11.trimmed().isEmpty() && AmountOf(line11) < figures.Sec179BeforeIncomeLimit())
        Add(u"Form 4562 - Line 11. Sec 179 deduction is limited by "_s + line11 +
            u" taxable income for the current year"_s);

    if (FCtx.Host.ClientType != u'I' || !activities)
        return;
    static const QString lives[] = {u"ADSClassLife"_s, u"GDS3YrLife"_s,  u"GDS5YrLife"_s,  u"GDS7YrLife"_s,
                                    u"GDS10YrLife"_s,  u"GDS15YrLife"_s, u"GDS20YrLife"_s, u"GDSNonResLife"_s};
    // Activities 0 to 6 inclusive are checked, skipping those not in use or without a bridge
    // table.
    for (int activity = 0; activity <= 6; ++activity) {
        if (!activities->IsUserActivity(activity))
            continue;
        TCalcSchedule* table = activities->GetBridgeSch(activity);
        if (!table)
            continue;
        for (int r = 0; r < table->RowCount(); ++r) {
            // A row is flagged when any of the eight life columns that the table has contains VAR.
            // The message is added once per flagged row, so several rows repeat it.
            const bool various = std::any_of(std::begin(lives), std::end(lives), [&](const QString& column) {
                const int c = table->Def().IndexOf(column);
                return c >= 0 && table->Row(r)->Cell(c).Text().contains(u"VAR");
            });
            if (various)
                Add(u"Form 4562 - Various ADS/GDS lives cannot be e-filed"_s);
        }
    }
}

void TZazDiagnostics::Generate4562Diags()
{
    if (Figures)
        GenDiag.Generate4562Diags(*Figures, AssetDiag.Activities);
}

// ---------------------------------------------------------------- TAssetDiagnostics

QString TAssetDiagnostics::GetBookColumn(TBookIndex book)
{
    // Indexed by the book's numeric value, so this order must match TBookIndex.
    static const QString names[] = {u"regular tax"_s, u"AMT"_s, u"ACE"_s, u"internal books"_s, u"state"_s,
                                    u"other"_s};
    return names[size_t(book)];
}

int TAssetDiagnostics::Count() const
{
    // A detached list counts its blank separators, two entries per message.
    if (FDetached || !FSchObj)
        return int(FslAsset.size());
    return FSchObj->RowCount();
}

void TAssetDiagnostics::Clear()
{
    // Only the table is cleared; the detached list is emptied by GetCurrent instead.
    if (FSchObj)
        FSchObj->Clear(true);
}

void TAssetDiagnostics::Add(const QString& message)
{
    if (FDetached || !FSchObj) {
        FslAsset.append(message);
        FslAsset.append(QString());
        return;
    }
    const TAsset& a = Current(FCtx);
    const TCalcSchedule& groups = *FCtx.Dm.soAssetGroups;
    // The group name comes out empty when the group index is outside the groups table.
    const QString groupName = FGroupIndex >= 0 && FGroupIndex < groups.RowCount()
                                  ? groups.Row(FGroupIndex)->Cell(groups.ColumnIndex(u"Description")).Text()
                                  : QString();
    const int r = FSchObj->AddRow();
    auto set = [&](QStringView column, const QString& value) { FSchObj->GetSchItem(r, column)->SetText(value); };
    set(u"GroupIndex", QString::number(FGroupIndex));
    set(u"GroupName", groupName);
    set(u"Book", QString::number(int(a.BookIndex)));
    set(u"Description", a.Description);
    set(u"DateAcq", a.DateAcq.AsStr());
    set(u"AssetType", a.AssetType.Empty() ? QString() : QString(a.AssetType.AsChar()));
    set(u"Method", a.Method().Empty() ? QString() : QString(a.Method().AsChar()));
    set(u"Life", a.Life().AsStr());
    set(u"Diagnostic", message);
}

void TAssetDiagnostics::SetDateTypes()
{
    const TAsset& a = Current(FCtx);
    FDateTypes = GetDateTypes(a.DateAcq.AsStr(), FCtx.ProgDates->ReferenceYear());
}

void TAssetDiagnostics::GenerateDiagnostics(int gi, int ai)
{
    TAsset& a = Current(FCtx);
    // The checks change BookIndex book by book; this puts the caller's book back.
    TRestore<TBookIndex> book(a.BookIndex, a.BookIndex);
    FGroupIndex = gi;
    // A refused entry gets no checks, but its calculation messages are still listed.
    if (!FCtx.Refused(gi, ai)) {
        const QString tangLoc = FCtx.Dm.soAssetGroups->GetEmbSch(gi, 0)->GetSchItem(ai, u"TangLoc")->Text();
        CheckAsset(tangLoc, true);
    }
    AddCalcMessages(gi, ai);
}

void TAssetDiagnostics::ComputeInMemory()
{
    TAsset& a = Current(FCtx);
    TRestore<TBookIndex> book(a.BookIndex, a.BookIndex);
    a.SetSpecAllClc();
    a.SetStimulusClc();
    for (TBookIndex b : AllBooks) {
        // The regular book is always computed and the others only when kept. Nothing is written
        // back.
        if (b != biReg && !FCtx.CalcOps.BooksToKeep.Contains(b))
            continue;
        a.BookIndex = b;
        RecalcAssetZaz(FCtx, {acCurrent, acNext});
    }
}

void TAssetDiagnostics::AddCalcMessages(int gi, int ai)
{
    for (const TZazCalcMessage& m : FCtx.CalcMessages)
        if (m.gi == gi && m.ai == ai)
            Add(m.Message);
}

void TAssetDiagnostics::GetCurrent(int gi, int ai, QStringList& lines)
{
    FslAsset.clear();
    FDetached = true;
    // On every exit, including the early return below, FDetached becomes false, not whatever it
    // was before the call.
    TRestore<bool> attach(FDetached, false);
    TCurrentAsset asset(FCtx);
    FGroupIndex = gi;
    // What the asset holds now decides its messages, not the last run.
    FCtx.ForgetCalcMessages(gi, ai);
    try {
        asset->LoadRecord(gi, ai);
    } catch (const EInvalidEntry& e) {
        FCtx.AddRefusedEntry(gi, ai, e.Message());
        AddCalcMessages(gi, ai);
        lines = FslAsset;
        return;
    }
    // Computed for its messages, then read again: the findings are of what is stored.
    ComputeInMemory();
    asset->LoadRecord(gi, ai);
    CheckAsset(FCtx.Dm.soAssetGroups->GetEmbSch(gi, 0)->GetSchItem(ai, u"TangLoc")->Text(), true);
    AddCalcMessages(gi, ai);
    lines = FslAsset;
}

void TAssetDiagnostics::GetCurrent(int gridRow, QStringList& lines)
{
    if (!FCtx.Dm.soAssetGrid)
        throw ECalcError(u"The depreciation data module has no asset grid"_s);
    FslAsset.clear();
    FDetached = true;
    TRestore<bool> attach(FDetached, false);
    TCurrentAsset asset(FCtx);
    // The grid record is checked for the one book shown on screen, with allBooks false.
    asset->BookIndex = GetBookIndex(FCtx.Dm.ceScreenBook->Text());
    asset->LoadGridRecord(gridRow);
    FGroupIndex = FCtx.Dm.soAssetGroups->Current();
    CheckAsset(FCtx.Dm.soAssetGrid->GetSchItem(gridRow, u"TangLoc")->Text(), false);
    lines = FslAsset;
}

void TAssetDiagnostics::CheckAsset(const QString& tangLoc, bool allBooks)
{
    TAsset& a = Current(FCtx);
    SetDateTypes();
    // The general checks run for the regular book, so the real-property Section 179 check sees
    // regular figures.
    if (allBooks)
        a.BookIndex = biReg;
    FBookColumn = GetBookColumn(a.BookIndex);
    GeneralChecks(tangLoc);
    if (!allBooks) {
        BookChecks();
        return;
    }
    for (TBookIndex book : AllBooks) {
        if (book != biReg && !FCtx.CalcOps.BooksToKeep.Contains(book))
            continue;
        a.BookIndex = book;
        FBookColumn = GetBookColumn(book);
        BookChecks();
    }
}

void TAssetDiagnostics::GeneralChecks(const QString& tangLoc)
{
    TAsset& a = Current(FCtx);
    // FSkipDate is set here and read by the book checks that follow, so it must be reset for each
    // asset.
    FSkipDate = false;
    const QChar type = a.AssetType.AsChar();
    if (a.DateAcq.Empty()) {
        Add(u"Date Acquired not entered"_s);
        FSkipDate = true;
    }
    if (a.AssetType.Empty()) {
        Add(u"Asset Type not entered"_s);
        FSkipDate = true;
    } else if (type == u'R' && a.BookIndex == biReg && a.Sec179().AsInt() > 0) {
        Add(u"Real property asset reflects a Section 179 deduction"_s);
    }

    const int activity = a.Form4562.Activity();
    IZaz4562Link* links = Activities;
    const bool several = links && !links->ReturnIsTheOnlyActivity();
    bool isIndex = false;
    // A non-numeric 4562 index counts as 0.
    int index = a.Form4562.Index4562.trimmed().toInt(&isIndex);
    if (!isIndex)
        index = 0;
    // At most one activity finding is added; the first condition that holds wins.
    if (several && !links->IsClientActivity(activity))
        Add(u"Asset has invalid business activity entered"_s);
    else if (several && !links->IsUserActivity(activity))
        Add(u"Business activity for asset no longer in use"_s);
    else if (several && activity != 0 && index >= links->SchsInActivity(activity))
        Add(u"Business activity for asset has been deleted"_s);
    else if (activity == 4 && IsVehicle(type))
        Add(u"Auto Depreciation not included on 4562.  Auto information should be entered directly on 2106"_s);

    // The location number is checked only when there is more than one location.
    if (Locations && Locations->Count() > 1 && Locations->GetName(tangLoc).isEmpty())
        Add(u"Tangible location number is invalid"_s);
}

void TAssetDiagnostics::BookChecks()
{
    TAsset& a = Current(FCtx);
    const QString& col = FBookColumn;
    QString Col = col;
    // A capitalized copy starts sentences, e.g. "AMT cost differs from regular cost".
    Col[0] = Col[0].toUpper();

    if (a.Cost().AsStr().trimmed().isEmpty())
        Add(u"Cost not entered or zero cost in "_s + col);
    else if (!FSkipDate && a.Cost().AsInt() != a.bkCost[biReg].AsInt())
        Add(Col + u" cost differs from regular cost"_s);

    // Reset for each book; MethodChecks sets it and NonAmortizationChecks reads it.
    FMethodDiagnostic = false;
    // Land is entered as not depreciated for regular tax; the rules of
    // methods, lives and depreciation taken do not apply to it in any book.
    const bool land = a.bkMethod[biReg].AsChar() == u'N';
    if (!land)
        MethodAndLifeChecks();

    if (!a.ZazOvr().AsStr().trimmed().isEmpty())
        Add(u"Asset has forced entry in "_s + col + u" column"_s);

    const qint64 prior = a.Prior().AsInt();
    const qint64 sec179 = a.Sec179().AsInt();
    const qint64 special = a.SpecAllowance().AsInt();
    // A current acquisition must have no prior depreciation, and no Section 179 when it is also
    // disposed of this year, unless it is real property.
    if (a.CurrAcq() == caCurrent) {
        if (prior > 0)
            Add(u"Current Acquisition cannot have prior depreciation in "_s + col + u" column"_s);
        if (sec179 > 0 && a.CurrDisp() == caCurrent && a.AssetType.AsChar() != u'R')
            Add(u"Section 179 should be empty in "_s + col + u" column. A disposal"_s +
                u" which was acquired in the current year does not qualify as a Section"_s + u" 179 asset"_s);
    } else if (!land && a.CurrAcq() == caPrior && a.CurrDisp() != caPrior && prior == 0 &&
               a.ApplicSec179(InOrBeforeYearIndexEnd) == 0 &&
               (a.BookIndex == biState || a.BookIndex == biOther || special == 0)) {
        Add(u"Prior year acquisition has no prior depreciation in "_s + col + u" book"_s);
    }

    // Prior, Section 179, this year and the allowance together may not exceed cost less salvage.
    if (a.Cost().AsInt() - a.Salvage().AsInt() < prior + sec179 + a.GetZaz(0).AsInt() + special)
        Add(u"Asset's total accumulated depreciation is greater than its cost in "_s + col +
            u" column (Prior Deprec + Sec 179 + Current Deprec > Cost - Salvage Value)"_s);
}

void TAssetDiagnostics::MethodAndLifeChecks()
{
    TAsset& a = Current(FCtx);
    const QString& col = FBookColumn;
    const QChar method = a.Method().AsChar();
    // A book that follows the regular one needs no method or life typed.
    const bool followsRegular = AmtFollowsRegularBook(a.BookIndex, FDateTypes, FCtx.Host.ClientType);
    if (a.Method().Empty()) {
        if (!followsRegular)
            Add(u"Method not entered in "_s + col + u" column"_s);
    } else if (method == u'N') {
        Add(u"Method for "_s + col + u" column is  \"No Depreciation\""_s);
    } else {
        // MethodChecks runs before the amortization split so FMethodDiagnostic is set before
        // NonAmortizationChecks reads it.
        if (!FSkipDate)
            MethodChecks();
        const QChar type = a.AssetType.AsChar();
        if (type == u'C' || type == u'M')
            AmortizationChecks();
        else
            NonAmortizationChecks();
    }

    if (a.Life().AsStr().trimmed().isEmpty()) {
        if (!followsRegular)
            Add(u"Life not entered in "_s + col);
    } else if (!a.Method().Empty() && !FSkipDate)
        LifeChecks();
}

void TAssetDiagnostics::MethodChecks()
{
    TAsset& a = Current(FCtx);
    const QString& col = FBookColumn;
    const QChar m = a.Method().AsChar();
    const QChar type = a.AssetType.AsChar();
    const TBookIndex book = a.BookIndex;
    const bool taxBook = book == biReg || book == biAMT || book == biACE || book == biState;

    // Before 1981 only D, B, 5 and S are accepted, and a finding here ends the method checks.
    if (FDateTypes.Contains(Pre81) && !In(m, u"DB5S")) {
        Add(u"Pre 1981 methods (DB5S) not used in "_s + col + u" column when"_s +
            u" acquisition date is before 1981"_s);
        return;
    }
    // The ACRS rule holds only in tax books and not for type M.
    if (FDateTypes.Contains(ACRS) && m != u'A' && m != u'O' && taxBook && type != u'M') {
        Add(u"ACRS method (AO) not used in "_s + col + u" column when"_s + u" acquisition date is within ACRS period"_s);
        return;
    }
    // Amortization types and assets outside the MACRS period get no MACRS rules.
    if (!FDateTypes.Contains(MACRS) || type == u'C' || type == u'M')
        return;
    if (!In(m, u"M23")) {
        if (taxBook)
            Add(u"MACRS method (M23) not used in "_s + col + u" column when"_s +
                u" acquisition date is within MACRS period"_s);
        return;
    }

    // Low use includes exactly 50 percent.
    const bool lowUse = a.PercentBus.AsReal() <= 0.5L;
    const QChar reg = a.bkMethod[biReg].AsChar();
    auto finding = [&](const QString& message) {
        Add(message);
        FMethodDiagnostic = true;
    };
    const QString three = Quoted(u"3");
    const QString two = Quoted(u"2");
    // Only the regular, AMT and ACE books have method rules; other books pass.
    switch (book) {
    case biReg: {
        const qint64 regLife = a.bkLife[biReg].AsInt();
        if (type == u'R' && m != u'3')
            finding(u"Regular Method for Real property should be Method "_s + three);
        else if ((type == u'A' || type == u'O') && lowUse && m != u'3')
            finding(u"Regular Method for Listed property which has a business usage of less than or equal to 50% "
                    u"should be depreciated using Method "_s + three);
        else if ((regLife == 15 || regLife == 20) && m == u'M')
            finding(u"If 15 or 20 year class life, "_s + col + u" method should be "_s + two);
        break;
    }
    case biAMT:
        if (type == u'R' && m != u'3') {
            finding(u"AMT Method for Real property should be Method "_s + three);
        } else if ((type == u'N' || type == u'O') && lowUse && m != u'3') {
            finding(u"AMT Method for Listed property which has a business usage of less than or equal to 50% "
                    u"should be depreciated using Method "_s + three);
        } else if (!FDateTypes.Contains(AMTsameAsReg)) {
            // Before AMT follows the regular book, a regular M or 2 needs AMT method 2.
            if ((reg == u'M' || reg == u'2') && m != u'2')
                finding(u"AMT Method for personal property acquired before 1999 should be Method "_s + two);
        } else if (reg != u'M' && m != reg) {
            finding(u"AMT method should be same as regular tax method for assets acquired after 12/31/98"_s);
        } else if (reg == u'M' && m != u'2') {
            const qint64 regLife = a.bkLife[biReg].AsInt();
            const bool classes = regLife == 3 || regLife == 5 || regLife == 7 || regLife == 10;
            finding(u"For %1 property acquired after 1998, if regular tax method is %2 then AMT Method should be "
                    u"Method %3"_s.arg(classes ? u"3, 5, 7 and 10"_s : u"MACRS"_s, Quoted(u"M"), two));
        }
        break;
    case biACE: {
        const QChar amt = a.bkMethod[biAMT].AsChar();
        if ((type == u'N' || type == u'O') && lowUse && m != u'3')
            finding(u"ACE Method for Listed property which has a business usage of less than or equal to 50% "
                    u"should be depreciated using Method "_s + three);
        else if (type == u'R' && m != u'3')
            finding(u"ACE Method for Real property should be Method "_s + three);
        else if (!FDateTypes.Contains(ACEsameAsAMT)) {
            if (m != u'3')
                finding(u"ACE Method for personal property acquired before 1994 should be Method "_s + three);
        } else if (m != amt) {
            finding(u"ACE method should be same as AMT method for assets acquired after 12/31/93"_s);
        }
        break;
    }
    default:
        break;
    }
}

void TAssetDiagnostics::AmortizationChecks()
{
    TAsset& a = Current(FCtx);
    const QChar m = a.Method().AsChar();
    const qint64 life = a.Life().AsInt();
    if (m != u'S')
        Add(u"Method for Amortization in "_s + FBookColumn + u" column is not straight line"_s);
    if (a.Sec179().AsInt() > 0 && life != 3)
        Add(u"Amortization should not claim Section 179"_s);
    if (a.AssetType.AsChar() == u'C') {
        if (m != u'S')
            Add(u"Computer software should use straight line method"_s);
        if (life != 3)
            Add(u"Computer software should have a 3 year life"_s);
    } else if (a.BookIndex == biReg && a.AmortCode.trimmed().isEmpty()) {
        Add(u"Amortization code section not entered"_s);
    }
}

void TAssetDiagnostics::NonAmortizationChecks()
{
    TAsset& a = Current(FCtx);
    const QChar m = a.Method().AsChar();
    // Skipped when MethodChecks already reported, so one book gets at most one method complaint of
    // this kind.
    if (!FMethodDiagnostic && (a.BookIndex == biAMT || a.BookIndex == biACE)) {
        // A book may not depreciate faster than the book it follows.
        const TBookIndex other = a.BookIndex == biAMT ? biReg : biAMT;
        const QChar o = a.bkMethod[other].AsChar();
        // Within a family, an earlier letter is the faster method. For example, AMT M against
        // regular 2 puts 0 before 1 and is reported. Letters from different families are not
        // compared.
        for (QStringView family : {QStringView(u"M23"), QStringView(u"AO"), QStringView(u"DB5S")}) {
            const qsizetype mine = m == u' ' ? -1 : family.indexOf(m);
            const qsizetype theirs = o == u' ' ? -1 : family.indexOf(o);
            if (mine >= 0 && theirs >= 0 && mine < theirs)
                Add(FBookColumn + u" method should be less than or equal to "_s + GetBookColumn(other) +
                    u" method"_s);
        }
    }
    // Methods 3, O and S are the accepted ones at 50 percent business use or less.
    if (a.PercentBus.AsReal() <= 0.5L && !In(m, u"3OS"))
        Add(u"Property with less than or equal to 50% business use should be depreciated under the appropriate "
            u"straight line method (3/O) in "_s + FBookColumn + u" column"_s);
}

void TAssetDiagnostics::LifeChecks()
{
    TAsset& a = Current(FCtx);
    const QString& col = FBookColumn;
    const QChar m = a.Method().AsChar();
    const QChar type = a.AssetType.AsChar();
    const qint64 life = a.Life().AsInt();
    const bool macrs = FDateTypes.Contains(MACRS);

    // A vehicle under any MACRS or ACRS letter must have a life of 5, and that finding ends the
    // life checks.
    if (IsVehicle(type) && In(m, u"M23AO") && life != 5) {
        Add(u"Auto's life is not 5 in "_s + col + u" column"_s);
    } else if ((a.BookIndex == biAMT || a.BookIndex == biACE) && macrs) {
        // AMT follows the regular life for property placed in service after
        // 1998, ACE follows AMT after 1993; before those years real property
        // takes the 40-year ADS life.
        const bool amt = a.BookIndex == biAMT;
        const TBookIndex followed = amt ? biReg : biAMT;
        if (FDateTypes.Contains(amt ? AMTsameAsReg : ACEsameAsAMT)) {
            if (life != a.bkLife[followed].AsInt())
                Add(col + u" Life should be same as "_s + GetBookColumn(followed) +
                    u" life for assets acquired after "_s + (amt ? u"12/31/98"_s : u"12/31/93"_s));
        } else if (type == u'R' && life != 40) {
            Add(u"Life for "_s + col + u" should be 40"_s);
        }
    } else if (type == u'R') {
        if (m == u'A' || m == u'O') {
            struct TWindow {
                TDateType Type;
                const char16_t* After;
                const char16_t* Before;
                int Life;
            };
            static const TWindow windows[] = {{ACRS15, u"12/31/80", u"03/16/84", 15},
                                              {ACRS19, u"05/08/85", u"01/01/87", 19},
                                              {ACRS18, u"03/15/84", u"05/09/85", 18}};
            // Only the first window the date falls in is reported, since the loop stops there.
            for (const TWindow& w : windows)
                if (FDateTypes.Contains(w.Type) && life != w.Life) {
                    Add(u"Real property acquired after "_s + QString::fromUtf16(w.After) + u" and before "_s +
                        QString::fromUtf16(w.Before) + u" should have a life of "_s + QString::number(w.Life) +
                        u" in "_s + col + u" column"_s);
                    break;
                }
        } else if (In(m, u"M23")) {
            if (FDateTypes.Contains(NewMidMonth)) {
                // Lives 27 and 39 are accepted here, and 31 is accepted in the earlier MACRS
                // years.
                if (life != 27 && life != 39)
                    Add(u"Life should be 27 or 39 after 01/01/94 in "_s + col + u" column"_s);
            } else if (macrs && life != 27 && life != 31 && life != 39) {
                Add(u"Life should be 27, 31, or 39 between 01/01/87 and 12/31/93 in "_s + col + u" column"_s);
            }
        }
    } else if (type == u'L' && (m == u'A' || m == u'O') && life != 15) {
        Add(u"Low income housing should have life of 15 in "_s + col + u" column"_s);
    }
}

void TAssetDiagnostics::Sort()
{
    // With fewer than two rows there is nothing to order.
    if (!FSchObj || FSchObj->RowCount() < 2)
        return;
    TCalcSchedule& table = *FSchObj;
    const int columns = table.Def().Count();
    const int groupColumn = table.ColumnIndex(u"GroupIndex");
    const int descriptionColumn = table.ColumnIndex(u"Description");
    const int bookColumn = table.ColumnIndex(u"Book");
    struct TRow {
        QString Key;
        QStringList Cells;
    };
    std::vector<TRow> rows;
    rows.reserve(size_t(table.RowCount()));
    for (int r = 0; r < table.RowCount(); ++r) {
        const TCalcRow& row = *table.Row(r);
        TRow sorted;
        // The key is the group index zero-padded to 8, the description space-padded to 30, then
        // the book. Group "3" comes before group "12" as "00000003" before "00000012". Longer
        // descriptions are not cut, and keys compare without case.
        sorted.Key = row.Cell(groupColumn).Text().rightJustified(8, u'0') +
                     row.Cell(descriptionColumn).Text().leftJustified(30, u' ') + row.Cell(bookColumn).Text();
        for (int c = 0; c < columns; ++c)
            sorted.Cells.append(row.Cell(c).Text());
        // Each row goes before the first row whose key is not less: rows of
        // one key end in the reverse of their order.
        auto at = std::lower_bound(rows.begin(), rows.end(), sorted.Key, [](const TRow& r, const QString& key) {
            return QString::compare(r.Key, key, Qt::CaseInsensitive) < 0;
        });
        // Each insert shifts the rows after it, so the sort grows with the square of the row
        // count.
        rows.insert(at, std::move(sorted));
    }
    // The table is rebuilt from the copied text, so every column of every row is kept.
    table.Clear(true);
    for (const TRow& row : rows) {
        const int r = table.AddRow();
        for (int c = 0; c < columns; ++c)
            table.Row(r)->Cell(c).SetText(row.Cells[c]);
    }
}
