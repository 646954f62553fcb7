/*
 * Keeps the tangible-property business locations and Florida return lines for combo boxes.
 * TTangLoc fills its rows of name and state-prefixed file id through ITangHost for the Florida and
 * Georgia programs; its lookups and combo fills read those rows. TTangProgram asks the host once,
 * at construction, which programs are present, and passes those flags on each read. TTangLine
 * serves one fixed list of Florida lines.
 */
#include "modules/depreciation/engine/clTang.h"

#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

const QString kFL = u"FL"_s;
const QString kGA = u"GA"_s;

}  // namespace

// ---------------------------------------------------------------- TTangLoc

void TTangLoc::ReadTangibleLocations(ITangHost& host, bool hasFL, bool hasGA, ICalcElement* ceWhichTang)
{
    FRows.clear();
    bool loadedFL = false;
    bool loadedGA = false;
    // With more than one location all are added. Otherwise a row is added only when the client's
    // data file is in the archive. Returns whether rows were added.
    auto read = [&](int program, const QString& state) {
        const std::vector<TTangHostLocation> locations = host.Locations(program);
        if (locations.size() > 1) {
            for (const TTangHostLocation& l : locations)
                FRows.push_back({l.Name, state + l.FileID});
            return true;
        }
        // A client of one location has no location file worth the name: the
        // program's own data file in the archive says the client uses it.
        if (!host.ClientDataFileInArchive(program))
            return false;
        // With no locations the single row is unnamed with file id "1", so the state code is
        // followed by "1".
        const TTangHostLocation first = locations.empty() ? TTangHostLocation{QString(), u"1"_s} : locations.front();
        FRows.push_back({first.Name, state + first.FileID});
        return true;
    };
    if (hasFL)
        loadedFL = read(TangProgramFL, kFL);
    if (hasGA)
        loadedGA = read(TangProgramGA, kGA);

    // ceWhichTang is left alone when absent, already set, or when the host asks to keep it.
    if (!ceWhichTang || !ceWhichTang->Text().isEmpty() || host.KeepWhichTang())
        return;
    QString which;
    // With both programs, the only one that loaded rows is chosen. If both or neither loaded, the
    // home state is used when it is FL or GA, and FL otherwise.
    if (hasFL && hasGA) {
        if (loadedFL && !loadedGA)
            which = kFL;
        else if (loadedGA && !loadedFL)
            which = kGA;
        else {
            const QString home = host.StateSetting().trimmed().toUpper();
            which = home == kFL || home == kGA ? home : kFL;
        }
    } else if (hasFL) {
        which = kFL;
    } else if (hasGA) {
        which = kGA;
    }
    if (!which.isEmpty())
        ceWhichTang->SetText(which);
}

QString TTangLoc::GetLocationNames() const
{
    QStringList names;
    names.reserve(qsizetype(FRows.size()));
    for (const TRow& row : FRows)
        names.append(row.Name);
    return names.join(u'\r');
}

int TTangLoc::GetNumLocs(QStringView state) const
{
    int n = 0;
    for (const TRow& row : FRows)
        if (row.FileID.startsWith(state))
            ++n;
    return n;
}

QString TTangLoc::GetName(const QString& indexOrFileID) const
{
    // A file id match wins over a position, so "2" names row two only when no row has file id "2".
    for (const TRow& row : FRows)
        if (row.FileID == indexOrFileID)
            return row.Name;
    bool ok = false;
    const int n = indexOrFileID.toInt(&ok);
    if (ok && n >= 1 && n <= Count())
        return FRows[size_t(n - 1)].Name;
    return {};
}

QString TTangLoc::GetFileID(int listIndex) const
{
    if (listIndex < 0 || listIndex >= Count())
        return {};
    return FRows[size_t(listIndex)].FileID;
}

QString TTangLoc::GetLocIndex(const QString& locName) const
{
    // A single location gives an empty index, the same as no match.
    if (locName.isEmpty() || Count() <= 1)
        return {};
    for (const TRow& row : FRows)
        if (row.Name == locName)
            return row.FileID;
    return {};
}

TComboFill TTangLoc::SetupComboBox(bool keepsItemCodes) const
{
    TComboFill fill;
    fill.Enabled = Count() > 1;
    if (!fill.Enabled)
        return fill;
    // The first item is the blank choice; with item codes it carries code 0.
    fill.Items.append(keepsItemCodes ? u"\t0"_s : QString());
    for (const TRow& row : FRows)
        fill.Items.append(keepsItemCodes ? row.Name + u'\t' + row.FileID : row.Name);
    return fill;
}

// ---------------------------------------------------------------- TTangLine

const QStringList& TTangLine::Lines()
{
    static const QStringList lines = {
        u"10. Office Furniture & Equipment\t10"_s,
        u"11. EDP Equipment, Computers, etc.\t11"_s,
        u"12. Store, Bar & Restaurant Equipment\t12"_s,
        u"13. Machinery & Manufacturing Equipment\t13"_s,
        u"14. Farm, Grove & Dairy Equipment\t14"_s,
        u"15. Professional, Medical, Dental, & Lab\t15"_s,
        u"16. Hotel, Motel, & Apt Complex\t16"_s,
        u"16a. Rental Units - Stove, Refrig, etc.\t16a"_s,
        u"17. Mobil Home Attachments\t17"_s,
        u"18. Service Station & Bulk Plant Eqpmnt\t18"_s,
        u"19. Signs, Billboards, etc.\t19"_s,
        u"20. Leasehold Improvements\t20"_s,
        u"21. Pollution Control Equipment\t21"_s,
        u"22. Equipment Owned but Held by Others\t22"_s,
        u"23. Supplies - Not for Resale\t23"_s,
        u"24. Renewable energy source devices\t24"_s,
        u"25. Other\t25"_s,
    };
    return lines;
}

TComboFill TTangLine::SetupComboBox(bool floridaPresent)
{
    TComboFill fill;
    fill.Enabled = floridaPresent;
    if (!floridaPresent)
        return fill;
    // A "\t" item, empty text and empty code, is the blank choice before the lines.
    fill.Items.append(u"\t"_s);
    fill.Items.append(Lines());
    return fill;
}

// ---------------------------------------------------------------- TTangProgram

TTangProgram::TTangProgram(ITangHost& host)
    : FHost(host), FHasFL(host.HasProgram(TangProgramFL)), FHasGA(host.HasProgram(TangProgramGA))
{
}

void TTangProgram::ReadTangibleLocations(ICalcElement* ceWhichTang)
{
    // The program flags were read at construction, so a change to the host's program set is not
    // seen here.
    FLoc.ReadTangibleLocations(FHost, FHasFL, FHasGA, ceWhichTang);
}
