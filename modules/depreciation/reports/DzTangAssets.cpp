/*
 * Helpers for the tangible property listings, read from the open register. Most go through
 * TangRegister, which throws when no register is open, while Program answers null instead. Dates
 * are placed against the calendar return year, typed dates are cut to eight columns, italics last
 * for the life of a TItalics, and group and asset cells come out of soAssetGroups and its nested
 * asset rows.
 */
#include "modules/depreciation/reports/DzTangAssets.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"

#include "host/app/print/PrintCon.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace TangAssets {

namespace {

TDmDClc& TangRegister()
{
    if (!DmDClc)
        throw Exception(u"The tangible property listing has no client's register to print"_s);
    return *DmDClc;
}

}  // namespace

int ReturnYear() { return TangRegister().Host.Zaz.ReturnYear; }

TCurrAcq ReturnYearPeriod(TZazDay day)
{
    // Zero or less stands for no date.
    if (day <= 0)
        return caUndefined;
    const int year = ReturnYear();
    // The next year is tested first, then the current year, with everything else prior. For 2024,
    // 02/01/25 is next, 08/15/24 is current and 05/01/23 is prior.
    if (day > DayOf(QDate(year, 12, 31)))
        return caNext;
    if (day >= DayOf(QDate(year, 1, 1)))
        return caCurrent;
    return caPrior;
}

TCurrAcq ReturnYearPeriod(const QString& mdy)
{
    bool ok = false;
    const TZazDay day = DayOfText(mdy.trimmed(), ReturnYear(), &ok);
    // Text that does not parse becomes day 0, and so caUndefined.
    return ReturnYearPeriod(ok ? day : 0);
}

QString DateText8(const QString& mdy)
{
    const QString text = mdy.trimmed();
    // "03/01/2005" becomes "03/01/05". Any other shape is returned trimmed but otherwise
    // unchanged.
    return text.size() == 10 && text[2] == u'/' && text[5] == u'/' ? text.left(6) + text.right(2) : text;
}

TItalics::TItalics()
{
    // The font is saved before it changes and restored by the destructor. Italic replaces the
    // current styles rather than adding to them.
    SaveFontInfo();
    const TPrintCon* con = TPrintCon::Current();
    SetFontInfo(con->Font.Name, con->Font.Size, fsItalic);
}

TItalics::~TItalics() { RestoreFontInfo(); }

TTangProgram* Program()
{
    // Answers null when no engine is linked, where the other helpers would throw.
    if (!DmDClc || !DmDClc->EngineLinked())
        return nullptr;
    return &DmDClc->Engine().Tang();
}

QString GroupText(int g, const QString& column) { return TangRegister().soAssetGroups->GetSchItem(g, column)->Text(); }

QString AssetText(int g, int a, const QString& column)
{
    // Asset text comes back trimmed, but GroupText does not trim, so callers trim group cells
    // themselves.
    return TangRegister().soAssetGroups->GetEmbSch(g, 0)->GetSchItem(a, column)->Text().trimmed();
}

int GroupCount() { return TangRegister().soAssetGroups->RowCount(); }

int AssetCount(int g) { return TangRegister().soAssetGroups->GetEmbSch(g, 0)->RowCount(); }

QString AssetLocation(int g, int a, const QString& fallback)
{
    const QString own = AssetText(g, a, u"TangLoc"_s);
    if (!own.isEmpty())
        return own;
    // An asset keeps its group's location unless the preparer gave it its own.
    const QString group = GroupText(g, u"DefaultTangLoc"_s).trimmed();
    // A group location of only blanks counts as empty, and fallback is used.
    return group.isEmpty() ? fallback : group;
}

}  // namespace TangAssets
