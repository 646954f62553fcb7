// The custom report and query definitions, their files and the query test
// of the current asset.

#include "host/runtime/archive/SafeWrite.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/reports/DzCustReports.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"

#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStringConverter>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

// Null until CreateZazCustomLists runs and again after FreeZazCustomLists; the lists themselves
// are owned by ReportsInstance and QuerysInstance, and code that reads these pointers, such as
// PrintPrepareReport and the free AssetQualifies, checks them for null first.
TZazCustomReports* Reports = nullptr;
TZazCustomQuerys* Querys = nullptr;

namespace {

// In the preparer's own folder; without a host, in the working folder.
QString UserFile(const QString& name)
{
    // An empty user path means no host folder is known; otherwise the name is appended directly,
    // so GetUserPath is relied on to end in a separator.
    const QString folder = GetUserPath();
    return folder.isEmpty() ? QDir::current().filePath(name) : folder + name;
}

// No escaping is done: a name holding quotes is written as is, and Unquoted strips only the outer
// pair on reading, so such a name still reads back unchanged.
QString Quoted(const QString& text) { return u'"' + text + u'"'; }

// A quoted line loses its first and last character.
QString Unquoted(const QString& line) { return line.size() <= 2 ? QString() : line.mid(1, line.size() - 2); }

// Reads one entry of either file: the name and further quoted lines, then
// the field lines. False when no entry keyword is left.
bool ReadEntry(QTextStream& in, const QString& keyword, QStringList& quoted, QStringList& fields)
{
    // Both lists are emptied first, so a false answer or a thrown count line leaves the caller
    // with empty lists rather than the previous entry's.
    quoted.clear();
    fields.clear();
    // Skips every line up to the next keyword line; lines of other entries or stray text are
    // passed over, and a keyword that is the very last line yields false below because no count
    // line follows it.
    while (!in.atEnd())
        if (in.readLine() == keyword)
            break;
        else if (in.atEnd())
            return false;
    if (in.atEnd())
        return false;
    // The count line holds the number of quoted lines and of field lines, e.g. "2,3" gives two
    // quoted lines (name, type) and three field lines.
    const QString counts = in.readLine();
    const int comma = counts.indexOf(u',');
    bool ok1 = false, ok2 = false;
    const int nQuoted = counts.left(comma).trimmed().toInt(&ok1);
    // A count line without a comma leaves ok2 false and so throws, as does any part that is not an
    // integer.
    const int nFields = comma < 0 ? 0 : counts.mid(comma + 1).trimmed().toInt(&ok2);
    if (!ok1 || !ok2)
        throw Exception(u"'%1' is not a valid count line of the custom definition file"_s.arg(counts));
    // A file cut short yields fewer lines than counted rather than an error; the entry is still
    // answered as read.
    for (int i = 0; i < nQuoted && !in.atEnd(); ++i)
        quoted << Unquoted(in.readLine());
    for (int i = 0; i < nFields && !in.atEnd(); ++i)
        fields << in.readLine();
    return true;
}

// The file in the system's single-byte code page, lines ended by CR LF.
struct TDefinitionFile {
    QFile File;
    QTextStream Stream;
    explicit TDefinitionFile(const QString& name) : File(name) {}
    bool OpenRead()
    {
        // A missing file answers false (callers treat it as no definitions); a file that exists
        // but cannot be opened throws instead.
        if (!File.exists())
            return false;
        if (!File.open(QIODevice::ReadOnly | QIODevice::Text))
            throw Exception(u"Cannot read %1: %2"_s.arg(File.fileName(), File.errorString()));
        Stream.setDevice(&File);
        // Latin-1 maps each byte to one character, so any byte of the file reads without a
        // decoding error.
        Stream.setEncoding(QStringConverter::Latin1);
        return true;
    }
};

void WriteLines(const QString& fileName, const std::function<void(QTextStream&)>& write)
{
    // Written whole to a temporary file and then put in place, so a failed
    // write leaves the previous definitions rather than half of them.
    QByteArray bytes;
    // The whole file is built in memory before WriteFileWhole is called, so the write callback
    // cannot leave a partial file behind by throwing.
    QTextStream out(&bytes, QIODevice::WriteOnly);
    out.setEncoding(QStringConverter::Latin1);
    write(out);
    out.flush();
    WriteFileWhole(fileName, bytes, u"The report design"_s);
}

void RemoveFile(const QString& fileName)
{
    // An absent file counts as already removed; only a failed delete of an existing file throws.
    if (QFile::exists(fileName) && !QFile::remove(fileName))
        throw Exception(u"Cannot delete %1"_s.arg(fileName));
}

template <class T>
bool SameLists(const std::vector<std::unique_ptr<T>>& a, const std::vector<std::unique_ptr<T>>& b)
{
    // Order matters: the same entries in another order count as different, so a reordering alone
    // makes the list Modified.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i]->IsEqual(*b[i]))
            return false;
    return true;
}

template <class T>
void CopyList(std::vector<std::unique_ptr<T>>& to, const std::vector<std::unique_ptr<T>>& from)
{
    // Each entry is copied into a new object, so the copy shares nothing with the source and later
    // edits to one leave the other as it was.
    to.clear();
    for (const auto& item : from)
        to.push_back(std::make_unique<T>(*item));
}

// The first of "base", "base #2", "base #3" ... no entry carries in any
// letter case, since the names must differ without regard to case.
template <class T>
QString UniqueName(const std::vector<std::unique_ptr<T>>& list, const QString& base)
{
    // Names are compared case-insensitively and without trimming, e.g. with "New Report" and "new
    // report #2" taken the answer is "New Report #3".
    const auto used = [&](const QString& name) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& item) { return item->Name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    QString name = base;
    for (int n = 2; used(name); ++n)
        name = base + u" #"_s + QString::number(n);
    return name;
}

template <class T>
bool NameIsUnique(const std::vector<std::unique_ptr<T>>& list, int index, const QString& value)
{
    // The entry at index is skipped so an entry may keep its own name while being edited; index -1
    // checks against every entry. Only the candidate is trimmed, not the stored names.
    for (int i = 0; i < int(list.size()); ++i)
        if (i != index && list[size_t(i)]->Name.compare(value.trimmed(), Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

template <class T>
int IndexOfName(const std::vector<std::unique_ptr<T>>& list, const QString& name)
{
    // The first case-insensitive match wins, so with duplicate names only the earliest is ever
    // found; -1 when none matches.
    for (int i = 0; i < int(list.size()); ++i)
        if (list[size_t(i)]->Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The merge of this copy's changes into the file as another copy left it.
// "Original" is the list as this copy last read or wrote it, "Current" this
// copy's list with each entry's position in Original (-1 for new ones),
// "Fresh" the file as read just now; answers the merged list.
template <class T>
std::vector<std::unique_ptr<T>> MergeLists(const std::vector<std::unique_ptr<T>>* original,
                                           const std::vector<std::unique_ptr<T>>& current,
                                           const std::vector<int>& originalIndex,
                                           std::vector<std::unique_ptr<T>> fresh)
{
    std::vector<const T*> added;
    std::vector<std::pair<const T*, const T*>> changed;  // saved copy, now
    // One flag per saved entry, set when some current entry still refers to it; an unset flag
    // after the loop means this copy deleted that entry.
    std::vector<bool> matched(original ? original->size() : 0, false);
    for (size_t i = 0; i < current.size(); ++i) {
        const int oi = originalIndex[i];
        // Without a saved list, or with an index of -1 or out of range, the entry is treated as
        // new and appended after the file's own entries.
        if (!original || oi < 0 || oi >= int(original->size())) {
            added.push_back(current[i].get());
            continue;
        }
        matched[size_t(oi)] = true;
        const T* saved = (*original)[size_t(oi)].get();
        // Only entries this copy actually changed are carried over; unchanged ones leave the other
        // copy's version in the file as it is.
        if (!current[i]->IsEqual(*saved))
            changed.emplace_back(saved, current[i].get());
    }
    for (const auto& [saved, now] : changed) {
        // Changes are located in the fresh file by the saved name, not the new name, so a rename
        // here replaces the entry the other copy still holds under the old name; if the other copy
        // deleted it, the changed entry is added back.
        const int at = IndexOfName(fresh, saved->Name);
        if (at >= 0)
            *fresh[size_t(at)] = *now;
        else
            fresh.push_back(std::make_unique<T>(*now));
    }
    for (size_t k = 0; k < matched.size(); ++k) {
        if (matched[k])
            continue;
        // Example: saved [A,B,C], current [A',D] with indexes [0,-1], fresh [A,C,E]. A' replaces A
        // giving [A',C,E]; B and C are unmatched, B is not in fresh, C is removed giving [A',E]; D
        // is appended giving [A',E,D].
        const int at = IndexOfName(fresh, (*original)[k]->Name);
        if (at >= 0)
            fresh.erase(fresh.begin() + at);
    }
    for (const T* item : added)
        fresh.push_back(std::make_unique<T>(*item));
    return fresh;
}

}  // namespace

// ---- reports

bool TZazCustomReport::IsEqual(const TZazCustomReport& source) const
{
    // OriginalIndex takes part, so renumbering in WriteFile is needed before the saved copy is
    // taken, or every entry would compare unequal to it.
    return Name == source.Name && ReportType == source.ReportType && OriginalIndex == source.OriginalIndex &&
           slFields == source.slFields;
}

namespace {
QString FieldOf(const QStringList& lines, int index, int field)
{
    // Field lines are tab-separated; a missing line or field gives an empty string, which the
    // integer getters below read as 0.
    return lines.value(index).split(u'\t').value(field);
}
}  // namespace

QString TZazCustomReport::GetColumnName(int index) const { return FieldOf(slFields, index, 2); }
int TZazCustomReport::GetColumnWidth(int index) const { return FieldOf(slFields, index, 1).trimmed().toInt(); }
QString TZazCustomReport::GetColumnHdr(int index, int WhichOne) const
{
    // WhichOne 0 reads field 3 and WhichOne 1 reads field 4; field 5 holds the spacing and field 2
    // the column name.
    return FieldOf(slFields, index, WhichOne + 3);
}
int TZazCustomReport::GetSpaceBetweenCols(int index) const { return FieldOf(slFields, index, 5).trimmed().toInt(); }

bool TZazCustomReport::ReadFileEntry(QTextStream& in)
{
    QStringList quoted;
    if (!ReadEntry(in, u"ReportEntry"_s, quoted, slFields))
        return false;
    Name = quoted.value(0);
    ReportType = quoted.value(1);
    // Types of reports saved by earlier versions.
    if (ReportType == u"Asset List"_s)
        ReportType = u"Schedule"_s;
    else if (ReportType == u"Group Summary"_s)
        ReportType = u"Schedule Summary"_s;
    return true;
}

void TZazCustomReport::WriteFileEntry(QTextStream& out) const
{
    // The "2" is the count of quoted lines, the name and the type, which ReadEntry reads back into
    // quoted.value(0) and value(1); lines end in CR LF as the reader expects.
    out << "ReportEntry\r\n2," << slFields.size() << "\r\n" << Quoted(Name) << "\r\n" << Quoted(ReportType) << "\r\n";
    for (const QString& line : slFields)
        out << line << "\r\n";
}

namespace {
bool IsBookComparison(const QString& type)
{
    return type == u"Book Comparison"_s || type == u"Book Comparison Summary"_s;
}
}  // namespace

void TZazCustomReport::PrintPrepareReport()
{
    // The table is keyed by the exact type text, after ReadFileEntry has renamed older types.
    static const std::map<QString, void (*)()> routines = {
        {u"Schedule"_s, &PrintCustomAssetList},
        {u"Schedule Summary"_s, &PrintCustomGroupSummary},
        {u"Book Comparison"_s, &PrintCustomBookComparison},
        {u"Book Comparison Summary"_s, &PrintCustomBookComparisonSummary}};
    const auto routine = routines.find(ReportType);
    // A report of an unknown or empty type prints nothing, and the group names left from a
    // previous report are cleared so they are not printed under this one.
    if (routine == routines.end()) {
        if (DPrint)
            DPrint->slGroupNames().clear();
        return;
    }
    // Chosen by the type, not the name: a custom report may carry any name.
    // The book comparisons show the names of all the page's books and no group.
    PrintPrepareSchPages(routine->second,
                         IsBookComparison(ReportType) ? TPageHint(AllBooksPageHint) : TPageHint(GroupBookPageHint),
                         Reports ? Reports->ActiveIndex() : 0);
}

// An empty name means the user's DReports.txt; tests and other callers can pass a file of their
// own.
TZazCustomReports::TZazCustomReports(QString fileName)
    : FFileName(fileName.isEmpty() ? UserFile(u"DReports.txt"_s) : std::move(fileName))
{
}

TZazCustomReports::~TZazCustomReports() = default;

TZazCustomReport* TZazCustomReports::Add(const QString& ReportName)
{
    auto report = std::make_unique<TZazCustomReport>();
    report->Name = ReportName;
    FList.push_back(std::move(report));
    return FList.back().get();
}

void TZazCustomReports::Delete(int index)
{
    // Called only for its bounds check: an index out of range throws before erase is reached.
    GetReport(index);
    FList.erase(FList.begin() + index);
}

void TZazCustomReports::Clear() { FList.clear(); }

TZazCustomReport* TZazCustomReports::GetReport(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(u"Index out of bounds (TZazCustomReports)"_s);
    return FList[size_t(index)].get();
}

void TZazCustomReports::Assign(const TZazCustomReports& source)
{
    if (&source != this)
        CopyList(FList, source.FList);
}

void TZazCustomReports::ReadInto(std::vector<std::unique_ptr<TZazCustomReport>>& result) const
{
    // A file that cannot be read leaves the list as it was, so that nothing
    // is saved over it.
    std::vector<std::unique_ptr<TZazCustomReport>> list;
    // OriginalIndex is numbered in file order, which is how MergeLists later finds each entry's
    // saved copy.
    TDefinitionFile file(FFileName);
    if (!file.OpenRead()) {
        result.clear();
        return;
    }
    for (;;) {
        auto report = std::make_unique<TZazCustomReport>();
        if (!report->ReadFileEntry(file.Stream))
            break;
        report->OriginalIndex = int(list.size());
        list.push_back(std::move(report));
    }
    result = std::move(list);
}

void TZazCustomReports::ReadFile()
{
    ReadInto(FList);
    // A missing file with no entries leaves no saved copy, so Modified then answers whether any
    // report was added; an existing but empty file still yields an empty saved copy.
    if (FList.empty() && !QFile::exists(FFileName)) {
        FOriginalReports.reset();
        return;
    }
    FOriginalReports = std::make_unique<TZazCustomReports>(FFileName);
    FOriginalReports->Assign(*this);
}

void TZazCustomReports::WriteFile()
{
    // The fresh read is used by one merge only; dropping it makes the next Save read the file
    // again.
    FNewReports.reset();
    if (FList.empty()) {
        // An empty list deletes the file instead of writing an empty one, and ReadFile then sees
        // no file as no reports.
        RemoveFile(FFileName);
        FOriginalReports.reset();
        return;
    }
    // Renumbered to file order before the saved copy is made, so each entry equals its saved copy
    // after writing.
    for (int i = 0; i < Count(); ++i)
        FList[size_t(i)]->OriginalIndex = i;
    WriteLines(FFileName, [this](QTextStream& out) {
        for (const auto& report : FList)
            report->WriteFileEntry(out);
    });
    FOriginalReports = std::make_unique<TZazCustomReports>(FFileName);
    FOriginalReports->Assign(*this);
}

bool TZazCustomReports::Modified() const
{
    // Without a saved copy only added reports count as a change.
    if (!FOriginalReports)
        return !FList.empty();
    return !SameLists(FList, FOriginalReports->FList);
}

void TZazCustomReports::ReadNewFileIntoNewReports()
{
    FNewReports = std::make_unique<TZazCustomReports>(FFileName);
    ReadInto(FNewReports->FList);
}

bool TZazCustomReports::ReportFileHasChanged()
{
    // Reads the file as it stands now and keeps it in FNewReports, where MatchReportsAndWriteFile
    // reuses it instead of reading again.
    ReadNewFileIntoNewReports();
    if (!FOriginalReports)
        return !FNewReports->FList.empty();
    return !SameLists(FNewReports->FList, FOriginalReports->FList);
}

void TZazCustomReports::MatchReportsAndWriteFile()
{
    // Read here only when Save did not already do it through ReportFileHasChanged.
    if (!FNewReports)
        ReadNewFileIntoNewReports();
    std::vector<int> originalIndex;
    for (const auto& report : FList)
        originalIndex.push_back(report->OriginalIndex);
    // The file's list is moved into the merge, which leaves FNewReports empty until WriteFile
    // resets it.
    FList = MergeLists(FOriginalReports ? &FOriginalReports->FList : nullptr, FList, originalIndex,
                       std::move(FNewReports->FList));
    WriteFile();
}

void TZazCustomReports::Save()
{
    // Nothing is written, and the file is not even read, when this copy made no change.
    if (!Modified())
        return;
    // When another copy changed the file since this one read or wrote it, both sets of changes are
    // merged; otherwise this list simply replaces the file.
    if (ReportFileHasChanged())
        MatchReportsAndWriteFile();
    else
        WriteFile();
}

QString TZazCustomReports::GetUniqueReportName() const { return UniqueName(FList, u"New Report"_s); }

bool TZazCustomReports::IsUniqueName(int index, const QString& Value) const
{
    return NameIsUnique(FList, index, Value);
}

bool TZazCustomReports::BadReportFormat(QListWidget* ls)
{
    // Without a list there is nothing to print, which counts as a bad format.
    if (!ls)
        return true;
    // Row i of the widget is taken to be report i; rows past the last report are not looked at.
    for (int i = 0; i < ls->count() && i < Count(); ++i) {
        QListWidgetItem* item = ls->item(i);
        if (!item->isSelected())
            continue;
        const TZazCustomReport& report = *GetReport(i);
        // A report needs a type and at least one field line to print; the others are offered for
        // unselecting.
        if (!report.ReportType.isEmpty() && !report.slFields.isEmpty())
            continue;
        // Cancel stops the printing at once; OK unselects this report and goes on with the rest.
        if (MessageDlg(u"You have selected a report("_s + report.Name + u") which has no used fields.  Unselect report"_s,
                       TMsgDlgType::mtInformation, mbOK | mbCancel) != mrOk)
            return true;
        item->setSelected(false);
    }
    // True when no selected report is left, including when every one was just unselected.
    return ls->selectedItems().isEmpty();
}

void TZazCustomReports::PrintPrepareCustomReports()
{
    for (int i = 0; i < Count(); ++i) {
        // Reports are matched to the names chosen for printing by exact text and printed in list
        // order, not in the order they were chosen.
        if (!DPrint || !DPrint->slReports().contains(FList[size_t(i)]->Name))
            continue;
        // Set before PrintPrepareReport, which passes ActiveIndex on to the print pages.
        FActiveIndex = i;
        FList[size_t(i)]->PrintPrepareReport();
    }
    // Runs once after all the chosen reports have been prepared.
    TfiList::GetInstance().AddTempToList();
}

// ---- queries

bool TZazCustomQuery::IsEqual(const TZazCustomQuery& source) const
{
    return Name == source.Name && slFields == source.slFields;
}

void TZazCustomQuery::BreakupFields(int index)
{
    // Field 0 of the line is not used; fields 1 to 4 fill ffld in order, and missing fields become
    // empty.
    const QStringList f = slFields.value(index).split(u'\t');
    for (int i = 0; i < 4; ++i)
        ffld[size_t(i)] = f.value(i + 1);
}

QString TZazCustomQuery::MakeQueryLine(int index)
{
    BreakupFields(index);
    const QString desc = GetColumnDesc(fieldName());
    // A range test names the field twice, e.g. "Cost >= 100 and Cost <= 500"; every other operator
    // gives one comparison such as "Cost = 100".
    if (Operator() == u">= and <="_s)
        return desc + u" >= "_s + Value1() + u" and "_s + desc + u" <= "_s + Value2();
    return desc + u' ' + Operator() + u' ' + Value1();
}

bool TZazCustomQuery::ReadFileEntry(QTextStream& in)
{
    QStringList quoted;
    if (!ReadEntry(in, u"QueryEntry"_s, quoted, slFields))
        return false;
    Name = quoted.value(0);
    return true;
}

void TZazCustomQuery::WriteFileEntry(QTextStream& out) const
{
    // A query has a single quoted line, its name, hence the "1" in the count line.
    out << "QueryEntry\r\n1," << slFields.size() << "\r\n" << Quoted(Name) << "\r\n";
    for (const QString& line : slFields)
        out << line << "\r\n";
}

TZazCustomQuerys::TZazCustomQuerys(QString fileName)
    : FFileName(fileName.isEmpty() ? UserFile(u"DQuerys.txt"_s) : std::move(fileName))
{
}

TZazCustomQuerys::~TZazCustomQuerys() = default;

TZazCustomQuery* TZazCustomQuerys::Add(const QString& QueryName)
{
    auto query = std::make_unique<TZazCustomQuery>();
    query->Name = QueryName;
    FList.push_back(std::move(query));
    // -1 marks a query the file did not have, which MergeLists adds as new; FOriginalIndex is kept
    // index for index with FList.
    FOriginalIndex.push_back(-1);
    return FList.back().get();
}

void TZazCustomQuerys::Delete(int index)
{
    // Called only for its bounds check: an index out of range throws before anything is erased.
    GetQuery(index);
    FList.erase(FList.begin() + index);
    FOriginalIndex.erase(FOriginalIndex.begin() + index);
    // Keeps the active query the same one, e.g. active 3 and deleting 1 makes it 2; deleting the
    // active query leaves none active.
    if (FActiveIndex == index)
        FActiveIndex = -1;
    else if (FActiveIndex > index)
        --FActiveIndex;
}

void TZazCustomQuerys::Clear()
{
    FList.clear();
    FOriginalIndex.clear();
    FActiveIndex = -1;
}

TZazCustomQuery* TZazCustomQuerys::GetQuery(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(u"Index out of bounds (TZazCustomQuerys)"_s);
    return FList[size_t(index)].get();
}

void TZazCustomQuerys::Assign(const TZazCustomQuerys& source)
{
    if (&source == this)
        return;
    CopyList(FList, source.FList);
    // The saved positions are copied with the entries so the copy can be merged the same way.
    FOriginalIndex = source.FOriginalIndex;
}

void TZazCustomQuerys::ReadInto(std::vector<std::unique_ptr<TZazCustomQuery>>& result) const
{
    // A file that cannot be read leaves the list as it was, so that nothing
    // is saved over it.
    std::vector<std::unique_ptr<TZazCustomQuery>> list;
    // A missing file clears result; a file that cannot be opened throws and leaves it as it was.
    TDefinitionFile file(FFileName);
    if (!file.OpenRead()) {
        result.clear();
        return;
    }
    for (;;) {
        auto query = std::make_unique<TZazCustomQuery>();
        if (!query->ReadFileEntry(file.Stream))
            break;
        list.push_back(std::move(query));
    }
    result = std::move(list);
}

void TZazCustomQuerys::NumberAsSaved()
{
    // Each query is numbered by its place in the file just read or written, which is what
    // MergeLists takes as its position in the saved list.
    FOriginalIndex.resize(FList.size());
    for (size_t i = 0; i < FList.size(); ++i)
        FOriginalIndex[i] = int(i);
}

void TZazCustomQuerys::ReadFile()
{
    ReadInto(FList);
    // Numbered straight after reading so the positions match the saved copy made below.
    NumberAsSaved();
    if (FList.empty() && !QFile::exists(FFileName)) {
        FOriginalQuerys.reset();
        return;
    }
    FOriginalQuerys = std::make_unique<TZazCustomQuerys>(FFileName);
    FOriginalQuerys->Assign(*this);
}

void TZazCustomQuerys::WriteFile()
{
    FNewQuerys.reset();
    if (FList.empty()) {
        // FActiveIndex is left as it is here; only the file, the saved copy and the saved
        // positions go.
        RemoveFile(FFileName);
        FOriginalQuerys.reset();
        FOriginalIndex.clear();
        return;
    }
    WriteLines(FFileName, [this](QTextStream& out) {
        for (const auto& query : FList)
            query->WriteFileEntry(out);
    });
    // Renumbered after writing, since the merge may have reordered, added or dropped queries.
    NumberAsSaved();
    FOriginalQuerys = std::make_unique<TZazCustomQuerys>(FFileName);
    FOriginalQuerys->Assign(*this);
}

bool TZazCustomQuerys::Modified() const
{
    if (!FOriginalQuerys)
        return !FList.empty();
    return !SameLists(FList, FOriginalQuerys->FList);
}

void TZazCustomQuerys::ReadNewFileIntoNewQuerys()
{
    FNewQuerys = std::make_unique<TZazCustomQuerys>(FFileName);
    ReadInto(FNewQuerys->FList);
}

bool TZazCustomQuerys::QueryFileHasChanged()
{
    // Reads the file as it stands now into FNewQuerys, where MatchQuerysAndWriteFile reuses it.
    ReadNewFileIntoNewQuerys();
    if (!FOriginalQuerys)
        return !FNewQuerys->FList.empty();
    return !SameLists(FNewQuerys->FList, FOriginalQuerys->FList);
}

void TZazCustomQuerys::MatchQuerysAndWriteFile()
{
    if (!FNewQuerys)
        ReadNewFileIntoNewQuerys();
    // The active query is remembered by name, since the merge can move it to another position.
    const QString active = FActiveIndex >= 0 && FActiveIndex < Count() ? FList[size_t(FActiveIndex)]->Name : QString();
    FList = MergeLists(FOriginalQuerys ? &FOriginalQuerys->FList : nullptr, FList, FOriginalIndex,
                       std::move(FNewQuerys->FList));
    // If the merge dropped the active query's name, no query is active afterwards.
    FActiveIndex = active.isEmpty() ? -1 : IndexOfName(FList, active);
    WriteFile();
}

void TZazCustomQuerys::Save()
{
    // Nothing is written, and the file is not read, when this copy made no change.
    if (!Modified())
        return;
    if (QueryFileHasChanged())
        MatchQuerysAndWriteFile();
    else
        WriteFile();
}

QString TZazCustomQuerys::GetUniqueQueryName() const { return UniqueName(FList, u"New Query"_s); }

bool TZazCustomQuerys::IsUniqueName(int index, const QString& Value) const
{
    return NameIsUnique(FList, index, Value);
}

bool TZazCustomQuerys::BadFieldValue(QStringList& sl) const
{
    // Operator is field 2 of a line and the bounds are fields 3 and 4; a range needs both bounds,
    // any other operator only the first.
    bool bad = false;
    for (const auto& query : FList) {
        for (int c = 0; c < query->slFields.size(); ++c) {
            const QStringList f = query->slFields[c].split(u'\t');
            const bool range = f.value(2) == u">= and <="_s;
            if (f.value(3).isEmpty() || (range && f.value(4).isEmpty())) {
                sl << u"   "_s + Quoted(query->Name);
                bad = true;
                // One bad line is enough: each query is listed at most once, as an indented quoted
                // name.
                break;
            }
        }
    }
    return bad;
}

bool TZazCustomQuerys::BadQueryFormat()
{
    // Only an active query without fields is questioned; no active query or one with fields passes
    // silently.
    if (FActiveIndex < 0 || FActiveIndex >= Count() || !FList[size_t(FActiveIndex)]->slFields.isEmpty())
        return false;
    if (MessageDlg(u"Query has no fields associated with it and will not be applied to selected reports.  Continue?"_s,
                   TMsgDlgType::mtConfirmation, mbOK | mbCancel) != mrOk)
        return true;
    // Going on drops the query for this printing by making none active, so AssetQualifies lets
    // every asset through.
    FActiveIndex = -1;
    return false;
}

// ---- the query test

namespace {

// How a field's value is read and compared; List, TangLoc and Text ignore the operator, which
// QueryFieldTakesOnlyEquality reports to callers.
enum class TTest { Integer, Float, Date, List, Text, TangLine, TangLoc };

struct TFieldTest {
    TTest Test;
    // True for fields kept per book, which pass when any book being printed passes; false fields
    // are read once, from the register book.
    bool PerBook;
};

const std::map<QString, TFieldTest>& FieldTests()
{
    // Field names outside this table are skipped by AssetQualifies and described as unknown by
    // GetColumnDesc.
    static const std::map<QString, TFieldTest> tests = {
        {u"Accum"_s, {TTest::Integer, true}},      {u"AltRecov"_s, {TTest::Integer, false}},
        {u"AmortCode"_s, {TTest::Text, false}},    {u"AssetType"_s, {TTest::List, false}},
        {u"BusMiles"_s, {TTest::Integer, false}},  {u"CommMiles"_s, {TTest::Integer, false}},
        {u"Convention"_s, {TTest::List, false}},   {u"Cost"_s, {TTest::Integer, true}},
        {u"DateAcq"_s, {TTest::Date, false}},      {u"Zaz0"_s, {TTest::Integer, true}},
        {u"Zaz1"_s, {TTest::Integer, true}},       {u"Zaz2"_s, {TTest::Integer, true}},
        {u"Zaz3"_s, {TTest::Integer, true}},       {u"Zaz4"_s, {TTest::Integer, true}},
        {u"Zaz5"_s, {TTest::Integer, true}},       {u"ITC"_s, {TTest::Integer, false}},
        {u"Life"_s, {TTest::Integer, true}},       {u"Method"_s, {TTest::List, true}},
        {u"OtherVeh"_s, {TTest::List, false}},     {u"OthMiles"_s, {TTest::Integer, false}},
        {u"PercentBus"_s, {TTest::Float, false}},  {u"PersUse"_s, {TTest::List, false}},
        {u"PrinUse"_s, {TTest::List, false}},      {u"Prior"_s, {TTest::Integer, true}},
        {u"Sold"_s, {TTest::Date, false}},         {u"Sch4562"_s, {TTest::List, false}},
        {u"Index4562"_s, {TTest::List, false}},
        {u"Sec179"_s, {TTest::Integer, true}},     {u"SpecAllowance"_s, {TTest::Integer, true}},
        {u"TangLine"_s, {TTest::TangLine, false}}, {u"TangLoc"_s, {TTest::TangLoc, false}},
        {u"TotMiles"_s, {TTest::Integer, false}},  {u"VIN"_s, {TTest::Text, false}}};
    return tests;
}

// The value compared with one or two bounds by the operator; a value or a
// bound that cannot be read fails.
template <class V>
bool Compare(const QString& op, std::optional<V> value, std::optional<V> v1, std::optional<V> v2)
{
    // An unreadable value or first bound fails every operator, e.g. a bound typed "12.5" for an
    // integer field matches no asset.
    if (!value || !v1)
        return false;
    if (op == u"="_s)
        return *value == *v1;
    if (op == u">="_s)
        return *value >= *v1;
    if (op == u"<="_s)
        return *value <= *v1;
    // Both ends are inclusive: value 300 with bounds 100 and 500 passes, as does 500. An unknown
    // operator always fails.
    if (op == u">= and <="_s)
        return v2 && *value >= *v1 && *value <= *v2;
    return false;
}

std::optional<qint64> IntOf(const QString& text)
{
    bool ok = false;
    // Thousands separators are dropped first, so "1,250" reads as 1250; a decimal point makes the
    // text unreadable.
    const qint64 v = QString(text).remove(u',').trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::optional<double> FloatOf(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<TZazDay> DateOf(const QString& text, int year)
{
    bool ok = false;
    // The current tax year is passed to DayOfText along with the text; a day of zero is treated as
    // unreadable, like a failed parse.
    const TZazDay day = DayOfText(text.trimmed(), year, &ok);
    return ok && day != 0 ? std::optional<TZazDay>(day) : std::nullopt;
}

bool InList(const QString& text, const QString& values)
{
    // Values are separated by '~' and matched whole, e.g. "B" is in "A~B" because "~A~B~" contains
    // "~B~", while "A~BC" does not hold "B".
    return (u'~' + values + u'~').contains(u'~' + text + u'~');
}

int TangLinePosition(const QString& line)
{
    // Positions follow this order, so "16a" sorts after "16" and before "17"; each line maps to
    // the index of "$line$" plus one, e.g. "10" gives 1 and "11" gives 4.
    static const QString order = u"$10$11$12$13$14$15$16$16a$17$18$19$20$21$22$23$24$25$"_s;
    if (line.isEmpty())
        return 0;
    // An empty line or one not in the order gives 0, which sorts below every known line.
    return std::max(0, int(order.indexOf(u'$' + line + u'$')) + 1);
}

class TQueryTest {
public:
    TQueryTest(TAsset& asset, const TZazCustomQuery& q) : A(asset), Q(q) {}

    bool Passes(const TFieldTest& test) const
    {
        if (!test.PerBook)
            return Passes(test.Test, biReg);
        // A per-book field cannot pass without a print setup to name the books.
        if (!DPrint)
            return false;
        for (TBookIndex b : AllBooks)
            if (DPrint->BookIndexes().Contains(b) && Passes(test.Test, b))
                return true;
        return false;
    }

private:
    TAsset& A;
    const TZazCustomQuery& Q;

    QString RowText(const QString& column) const
    {
        // Empty when there is no data module, the asset has no valid group or asset row, or the
        // schedule lacks the column.
        if (!DmDClc || !DmDClc->soAssetGroups || A.gi < 0 || A.ai < 0 ||
            A.gi >= DmDClc->soAssetGroups->RowCount())
            return {};
        // The group's assets live in the schedule nested under the group's row.
        TCalcSchedule* assets = DmDClc->soAssetGroups->Row(A.gi)->Nested(0);
        if (!assets || A.ai >= assets->RowCount() || assets->ColumnIndex(column) < 0)
            return {};
        return assets->GetSchItem(A.ai, column)->Text();
    }

    QString GroupText(const QString& column) const
    {
        if (!DmDClc || !DmDClc->soAssetGroups || A.gi < 0 || A.gi >= DmDClc->soAssetGroups->RowCount() ||
            DmDClc->soAssetGroups->ColumnIndex(column) < 0)
            return {};
        return DmDClc->soAssetGroups->GetSchItem(A.gi, column)->Text();
    }

    qint64 IntValue(TBookIndex b) const
    {
        const QString& f = Q.fieldName();
        if (f == u"Accum"_s) return A.bkAccum[b].AsInt();
        if (f == u"Cost"_s) return A.bkCost[b].AsInt();
        if (f == u"Life"_s) return A.bkLife[b].AsInt();
        if (f == u"Prior"_s) return A.bkPrior[b].AsInt();
        if (f == u"Sec179"_s) return A.bkSec179[b].AsInt();
        if (f == u"SpecAllowance"_s) return A.bkSpecAllowance[b].AsInt();
        // Zaz0 to Zaz5 pick the slot by the digits after "Zaz" from the book's bkZaz array.
        if (f.startsWith(u"Zaz"_s)) return A.bkZaz[b][size_t(f.mid(3).toInt())].AsInt();
        if (f == u"AltRecov"_s) return A.AltRecov.AsInt();
        if (f == u"BusMiles"_s) return A.Auto.BusMiles();
        if (f == u"CommMiles"_s) return A.Auto.CommMiles;
        if (f == u"TotMiles"_s) return A.Auto.TotMiles();
        if (f == u"OthMiles"_s) return A.Auto.OtherMiles();
        if (f == u"ITC"_s) return A.ITC;
        // A field name with no branch above reads as 0.
        return 0;
    }

    QString ListValue(TBookIndex b) const
    {
        const QString& f = Q.fieldName();
        if (f == u"AssetType"_s) return A.AssetType.Empty() ? QString() : QString(A.AssetType.AsChar());
        if (f == u"Method"_s) return A.bkMethod[b].Empty() ? QString() : QString(A.bkMethod[b].AsChar());
        if (f == u"Sch4562"_s) return A.Form4562.Sch4562();
        // The name of the entry the asset is reported on, as the Form 4562
        // run finds it (an index that is gone reports on the first entry).
        if (f == u"Index4562"_s)
            return DmDClc && DmDClc->cs4562Zaz
                       ? DmDClc->cs4562Zaz->GetIndex4562Name(A.Form4562.Sch4562(), A.Form4562.Index4562.toInt())
                       : QString();
        if (f == u"Convention"_s) {
            // The convention is derived, not stored: a register-book life of 27, 31 or 39 gives
            // "MM", any other life "HY", or "MQ" when the asset is marked mid-quarter.
            const qint64 life = A.bkLife[biReg].AsInt();
            if (life == 27 || life == 31 || life == 39)
                return u"MM"_s;
            return A.MidQtr ? u"MQ"_s : u"HY"_s;
        }
        // The remaining list fields are read as cell text from the asset's row in its group.
        return RowText(f);  // OtherVeh, PersUse, PrinUse
    }

    // Dates typed in a query take the year that ends the current tax year; 2000 serves when the
    // context has no program dates.
    int Year() const { return A.Ctx.ProgDates ? YearOf(A.Ctx.ProgDates->CurrYear().Stop().AsDate()) : 2000; }

    bool Passes(TTest test, TBookIndex b) const
    {
        const QString& op = Q.Operator();
        switch (test) {
        case TTest::Integer:
            return Compare<qint64>(op, IntValue(b), IntOf(Q.Value1()), IntOf(Q.Value2()));
        case TTest::Float: {
            // Only the overridden percentage is tested; an asset without an override passes every
            // query on it.
            const QString percent = A.PercentBus.Ovr().trimmed();
            if (percent.isEmpty())
                return true;
            return Compare<double>(op, FloatOf(percent), FloatOf(Q.Value1()), FloatOf(Q.Value2()));
        }
        case TTest::Date: {
            const TZazDate& date = Q.fieldName() == u"Sold"_s ? A.DateSold : A.DateAcq;
            // An asset without the date (never sold) passes no comparison.
            if (date.AsDate() == 0)
                return false;
            // Both the asset's date and the bounds are compared as day numbers.
            return Compare<TZazDay>(op, date.AsDate(), DateOf(Q.Value1(), Year()), DateOf(Q.Value2(), Year()));
        }
        case TTest::List:
            // The first value holds the allowed values separated by '~'; the operator is not used.
            return InList(ListValue(b), Q.Value1());
        case TTest::Text:
            // Exact, case-sensitive equality with the first value; AmortCode comes from the asset
            // itself and the other Text field from the asset's row.
            return (Q.fieldName() == u"AmortCode"_s ? A.AmortCode : RowText(Q.fieldName())) == Q.Value1();
        case TTest::TangLine: {
            // Without the engine linked or its FL program installed, no asset passes a line test.
            if (!DmDClc || !DmDClc->EngineLinked() || !DmDClc->Engine().Tang().IsFLInstalled())
                return false;
            return Compare<int>(op, TangLinePosition(RowText(u"TangLine"_s)), TangLinePosition(Q.Value1()),
                                TangLinePosition(Q.Value2()));
        }
        case TTest::TangLoc: {
            if (!DmDClc || !DmDClc->EngineLinked())
                return false;
            TTangProgram& tang = DmDClc->Engine().Tang();
            if (!tang.HasProgram())
                return false;
            // With FL installed but not GA, an asset with no line is excluded.
            if (tang.IsFLInstalled() && !tang.IsGAInstalled() && RowText(u"TangLine"_s).isEmpty())
                return false;
            // With fewer than two locations there is nothing to tell apart, so every asset passes.
            if (tang.Loc().Count() < 2)
                return true;
            // The location falls back from the asset's own cell to the group's default, then to
            // the ceWhichTang text with "1" appended.
            QString loc = RowText(u"TangLoc"_s);
            if (loc.isEmpty())
                loc = GroupText(u"DefaultTangLoc"_s);
            if (loc.isEmpty() && DmDClc->ceWhichTang)
                loc = DmDClc->ceWhichTang->Text() + u'1';
            return InList(loc, Q.Value1());
        }
        }
        return false;
    }
};

}  // namespace

bool TZazCustomQuerys::AssetQualifies()
{
    // No active query means no filtering: every asset qualifies.
    if (FActiveIndex < 0 || FActiveIndex >= Count())
        return true;
    TAsset* asset = DmDClc && DmDClc->EngineLinked() ? DmDClc->Ctx().Asset : nullptr;
    if (!asset)
        return true;
    TZazCustomQuery& query = *FList[size_t(FActiveIndex)];
    // The lines are joined by AND: the first line that fails rejects the asset.
    for (int c = 0; c < query.slFields.size(); ++c) {
        // Must run before each test, since fieldName, Operator and the values are read from what
        // BreakupFields stored.
        query.BreakupFields(c);
        const auto test = FieldTests().find(query.fieldName());
        if (test == FieldTests().end())
            continue;
        if (!TQueryTest(*asset, query).Passes(test->second))
            return false;
    }
    return true;
}

// With no query list set up, every asset qualifies.
bool AssetQualifies() { return !Querys || Querys->AssetQualifies(); }

QString GetColumnDesc(const QString& fieldName)
{
    // A field a query can test is described by its label in the designer's
    // catalogue; the rest (identity, indicators) are not query fields.
    if (FieldTests().contains(fieldName))
        if (const DzCustReports::TCatalogueField* field = DzCustReports::CatalogueField(fieldName))
            return field->Label;
    return DzCustReports::UnknownFieldText();
}

namespace {
bool QueryFieldTestIs(const QString& fieldName, std::initializer_list<TTest> tests)
{
    const auto test = FieldTests().find(fieldName);
    return test != FieldTests().end() && std::find(tests.begin(), tests.end(), test->second.Test) != tests.end();
}
}  // namespace

bool QueryFieldTakesOnlyEquality(const QString& fieldName)
{
    // True for fields whose test ignores the operator, which compare by equality or list
    // membership only.
    return QueryFieldTestIs(fieldName, {TTest::List, TTest::TangLoc, TTest::Text});
}

// True for fields whose first value is a '~'-separated list of allowed values.
bool QueryFieldIsList(const QString& fieldName) { return QueryFieldTestIs(fieldName, {TTest::List, TTest::TangLoc}); }

namespace {
std::unique_ptr<TZazCustomReports>& ReportsInstance()
{
    // A function-local static that owns the list, and the Reports pointer borrows it.
    static std::unique_ptr<TZazCustomReports> instance;
    return instance;
}
std::unique_ptr<TZazCustomQuerys>& QuerysInstance()
{
    static std::unique_ptr<TZazCustomQuerys> instance;
    return instance;
}
}  // namespace

void CreateZazCustomLists()
{
    // Replacing a previous list destroys it, and the globals are set again straight after, so they
    // point at the new lists.
    ReportsInstance() = std::make_unique<TZazCustomReports>();
    QuerysInstance() = std::make_unique<TZazCustomQuerys>();
    Reports = ReportsInstance().get();
    Querys = QuerysInstance().get();
}

void FreeZazCustomLists()
{
    // The globals are cleared before the lists are destroyed, so they are never left pointing at a
    // freed list.
    Reports = nullptr;
    Querys = nullptr;
    ReportsInstance().reset();
    QuerysInstance().reset();
}
