/*
 * Carries the depreciation data module into the next tax year. Rollover first keeps the year's
 * lasting settings, sets each book's print flag from the books kept and moves the short-year
 * dates. RolloverAssets then walks every group's assets from last to first. Each asset disposed of
 * in the current year is deleted; for the others, each kept book's current-year depreciation is
 * folded into its prior depreciation. Disposed assets held on January 1 that a Georgia or Florida
 * tangible program reports become CSV lines, written as one file named by TangibleListName, and
 * the Form 4797 sales are emptied last.
 */
#include "modules/depreciation/engine/ZazRollover.h"

#include "host/fedforms/Dm4797.h"
#include "host/runtime/archive/SafeWrite.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

QString TangibleListName(const QString& clientBaseName, int closingTaxYear)
{
    // Only the last digit of the next year is kept: closing 2024 gives "TN5", and closing 2029
    // wraps to "TN0".
    return clientBaseName + u"TN"_s + QString::number((closingTaxYear + 1) % 10);
}

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields) {
        // Only a field holding a comma, a quote, a CR or an LF is quoted; any other field, empty
        // ones included, passes through as is, so a trailing empty field leaves a trailing comma.
        if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r')) {
            QString text = field;
            // Quotes are doubled before wrapping, so say "hi" becomes "say ""hi""".
            text.replace(u"\""_s, u"\"\""_s);
            quoted << u'"' + text + u'"';
        } else {
            quoted << field;
        }
    }
    return quoted.join(u',');
}

namespace {

QString Cell(TCalcSchedule& table, int row, const QString& column)
{
    // Reads an asset-level cell by column name from the group's asset table; the item is
    // dereferenced without a check, so the column must exist.
    return table.GetSchItem(row, column)->Text();
}

// What is left of a book's basis after its Section 179 and its depreciation
// to the year's end; never below nothing.
qint64 RemainingBasis(TAsset& asset, TBookIndex book)
{
    // With the test's regular book (cost 10000, no Section 179, prior 1000, this year 250) this
    // gives 8750; the test's asset has no Int book, and that figure comes out as 0.
    const qint64 left = asset.bkCost[book].AsInt() - asset.bkSec179[book].AsInt() - asset.bkPrior[book].AsInt() -
                        asset.bkZaz[book][0].AsInt();
    return std::max<qint64>(left, 0);
}

}  // namespace

void TDmDClc::Rollover(const QString& OutputPath)
{
    CalcLayer->SetState(0);
    JDebug.Send(u"Trace"_s, u"In DmDClc.Rollover"_s);
    TZazContext& ctx = Ctx();

    // The year's choices that stand until the preparer changes them; the
    // screen's book and group and the year's special fixes start afresh.
    ioSettings->Rollover({ceSLOption, ceMidQtrOption, ceUseTaxTables, ceActReturn, ceActSchC, ceActSchE, ceActSchF,
                          ceAct2106, ceAct4835, ceActSchA, ceSpecAllLives, ceSpecAllPercent, ceWhichTang,
                          ceLastAssetID});

    // BooksToKeep decides next year's print flags: the regular register always prints, and every
    // other book prints only if kept, so a state book printed this year but not kept is switched
    // off.
    const TBookIndexSet kept = ctx.CalcOps.BooksToKeep;
    cePrintReg->SetBoolean(true);
    cePrintAMT->SetBoolean(kept.Contains(biAMT));
    cePrintACE->SetBoolean(kept.Contains(biACE));
    cePrintInt->SetBoolean(kept.Contains(biInt));
    cePrintState->SetBoolean(kept.Contains(biState));
    cePrintOther->SetBoolean(kept.Contains(biOther));

    // Without program dates the kind counts as none and the short-year fields stay as they were. A
    // current short year becomes next year's prior short year. A short year due next year keeps
    // only its begin month, the first two characters of the fiscal-year begin.
    switch (ctx.ProgDates ? ctx.ProgDates->ShortYear().syKind : syNone) {
    case syCurr:
        cePriorShortYearBegin->SetText(ceFYBegin->Text());
        cePriorShortYearEnd->SetText(ceFYEnd->Text());
        ceCurrentShortYearBeginMo->SetText(QString());
        ceNextYearsShortYearEndMo->SetText(QString());
        break;
    case syNext:
        ceCurrentShortYearBeginMo->SetText(ceFYBegin->Text().left(2));
        cePriorShortYearBegin->SetText(QString());
        cePriorShortYearEnd->SetText(QString());
        ceNextYearsShortYearEndMo->SetText(QString());
        break;
    default:
        break;
    }
    // The fiscal-year dates are blanked only after the switch above has read them.
    ceFYBegin->SetText(QString());
    ceFYEnd->SetText(QString());

    RolloverAssets(OutputPath);
    // The year's sales went with the links to them.
    if (Dm4797)
        Dm4797->EmptySales();
}

void TDmDClc::RolloverAssets(const QString& OutputPath)
{
    JDebug.Send(u"Trace"_s, u"In DmDClc.RolloverAssets"_s);
    TZazContext& ctx = Ctx();
    // The name uses the client file's base name alone; the stale copy is removed beside the client
    // file, while the new list goes under OutputPath.
    const QString base = QFileInfo(Host.ClientFile).fileName();
    // ctx.Host.TaxYear is the year being closed, so closing 2024 names the file for 2025.
    const QString listName = TangibleListName(base, ctx.Host.TaxYear);
    // A list left by an earlier rollover of this client must not be taken
    // for this one's.
    if (!Host.ClientFile.isEmpty())
        QFile::remove(QFileInfo(Host.ClientFile).absolutePath() + u'/' + listName);

    QStringList list;
    {
        // The current-asset holder lives only for the walk, which ends before the file is written.
        TCurrentAsset asset(ctx);
        for (int g = 0; g < soAssetGroups->RowCount(); ++g) {
            TCalcSchedule& assets = *soAssetGroups->GetEmbSch(g, 0);
            // Last to first: a deleted asset does not move the assets not yet walked.
            for (int a = assets.RowCount() - 1; a >= 0; --a) {
                asset->LoadRecord(g, a);
                RolloverAsset(g, a, list);
            }
        }
    }
    // With no asset listed no file is written, and the stale list was already removed above, so
    // none is left.
    if (list.isEmpty())
        return;
    QByteArray bytes;
    for (const QString& line : list)
        bytes += (line + u"\r\n"_s).toUtf8();
    // The path and the name are joined directly, so OutputPath must end in a separator, as the
    // test's ".../next/" does.
    WriteFileWhole(OutputPath + listName, bytes, u"The list of disposed assets"_s);
}

void TDmDClc::RolloverAsset(int GroupIndex, int AssetIndex, QStringList& List)
{
    TZazContext& ctx = Ctx();
    TAsset& asset = *ctx.Asset;
    TCalcSchedule& assets = *soAssetGroups->GetEmbSch(GroupIndex, 0);
    TCalcSchedule& books = *assets.GetEmbSch(AssetIndex, 0);

    // An asset disposed of in the current year is always deleted. Only one held on January 1, with
    // a tangible program present, is listed first.
    if (asset.CurrDisp() == caCurrent) {
        TTangProgram& tang = Engine().Tang();
        const TZazDay jan1 = ZazDay(ctx.Host.TaxYear, 1, 1);
        // Held on January 1: sold on or after it, and acquired on a real date on or before it. For
        // 2024, an asset bought 02/01/24 and sold 06/30/24 fails the test and is not listed.
        const bool heldOnJan1 = asset.DateSold.AsDate() >= jan1 && asset.DateAcq.AsDate() != 0 &&
                                asset.DateAcq.AsDate() <= jan1;
        if (tang.HasProgram() && heldOnJan1) {
            const QString loc = Cell(assets, AssetIndex, u"TangLoc"_s).trimmed();
            const QString line = Cell(assets, AssetIndex, u"TangLine"_s).trimmed();
            // The fields both states share: the ID, the location, the description cut to 18
            // characters and the last two characters of the acquisition date, which are its year.
            const QString common[] = {asset.AssetID.trimmed(), loc, asset.Description.left(18).trimmed(),
                                      asset.DateAcq.AsStr().right(2).trimmed()};
            // A location starting "GA" goes to Georgia whenever that program is installed,
            // whatever its line. Any other location goes to Florida only with a line that is
            // neither empty nor "NO".
            if (loc.startsWith(u"GA"_s) && tang.IsGAInstalled()) {
                // Georgia's record: the common fields, the regular cost, then the remaining
                // regular and Int basis.
                List << CsvLine({common[0], common[1], common[2], common[3], asset.bkCost[biReg].AsStr().trimmed(),
                                 QString::number(RemainingBasis(asset, biReg)),
                                 QString::number(RemainingBasis(asset, biInt))});
            } else if (tang.IsFLInstalled() && !line.isEmpty() && line != u"NO"_s) {
                // Florida's record: the common fields, the costs of the regular, Int, state and
                // other books, their four lives, then the sale date. A book the asset lacks gives
                // an empty field, as in "10000,,10000,".
                QStringList fields(std::begin(common), std::end(common));
                for (TBookIndex b : {biReg, biInt, biState, biOther})
                    fields << asset.bkCost[b].AsStr().trimmed();
                for (TBookIndex b : {biReg, biInt, biState, biOther})
                    fields << asset.bkLife[b].AsStr().trimmed();
                fields << (asset.DateSold.AsDate() ? asset.DateSold.AsStr() : QString());
                List << CsvLine(fields);
            }
        }
        // Deleting this row shifts only rows after it, which the last-to-first walk has already
        // passed.
        assets.DeleteRecord(AssetIndex);
        return;
    }

    // Only kept books roll. A book not kept keeps its prior and current figures for a year in
    // which it is kept again.
    for (TBookIndex b : AllBooks) {
        if (!ctx.CalcOps.BooksToKeep.Contains(b))
            continue;
        const int row = FindBook(books, b);
        if (row < 0)
            continue;
        // Prior absorbs this year's depreciation: 1000 + 250 = 1250 in the test's regular book.
        const qint64 prior = books.GetSchItem(row, u"Prior"_s)->AsAmount() + books.GetSchItem(row, u"Zaz0"_s)->AsAmount();
        books.GetSchItem(row, u"Prior"_s)->SetAmount(prior);
        // Every current-year and later-year column is then blanked, Zaz0 included, so the new year
        // starts with no depreciation taken.
        for (const QString& column : {u"Accum"_s, u"Interim"_s, u"ZazClc"_s, u"ZazOvr"_s, u"Zaz0"_s, u"Zaz1"_s,
                                      u"Zaz2"_s, u"Zaz3"_s, u"Zaz4"_s, u"Zaz5"_s})
            books.GetSchItem(row, column)->SetText(QString());
    }
    // Every asset that stays loses its mileage, its business-use figures, its special-allowance
    // figure and its Form 4797 link, whatever books are kept.
    for (const QString& column : {u"TotMiles"_s, u"BusMiles"_s, u"CommMiles"_s, u"PercentBusClc"_s, u"PercentBus"_s,
                                  u"SpecAllClc"_s, u"Temp"_s, u"CRF4797"_s})
        assets.GetSchItem(AssetIndex, column)->SetText(QString());
}
