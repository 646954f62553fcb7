/*
 * Sets up a calendar-year client on a temporary disk: a Clients folder for the archive, a Work
 * folder for the loose file, and the bed's own archive object installed as the process archive
 * until the bed is destroyed. The bed's helpers open the archive file afresh for each read or
 * write, and they fill the register's three nested levels (group rows, each holding an asset
 * table, each asset row holding a book table) by column name. DumpDataFile flattens every stored
 * value into "path=value" lines so two loads can be compared. TDm4562Fake builds one bridge table
 * for each of seven activities, plus an overrides group, for the conversion code to read and
 * change.
 */
#include "modules/depreciation/engine/DmDCalc_fixture.h"

#include "modules/depreciation/engine/RegisterRows_fixture.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Walks the table row by row and column by column. A plain cell gives a line such as
// "path#1.Cost=12500". A nested column recurses with "path#1." plus the column name as the new
// path, so every book cell gets a unique path built from its group, asset and book row numbers.
void DumpTable(const TCalcSchedule& table, const QString& path, QStringList& out)
{
    const TColumnList& def = table.Def();
    for (int r = 0; r < table.RowCount(); ++r) {
        const QString rowPath = path + u'#' + QString::number(r);
        for (int c = 0; c < def.Count(); ++c) {
            // Nested tables are reached through their ordinal among the nested columns, not
            // through the column index c, so the two numbers are kept apart here.
            const TCalcColumn* column = def.Columns()[size_t(c)];
            if (column->IsNested())
                DumpTable(*table.Row(r)->Nested(def.NestedOrdinal(c)), rowPath + u'.' + column->Name(), out);
            else
                out.append(rowPath + u'.' + column->Name() + u'=' + table.Row(r)->Cell(c).Text());
        }
    }
}

}  // namespace

// The previous process archive is saved first so the destructor can put it back. Beds made one
// after another in a loop or a scope, as several tests do, therefore leave no dangling pointer
// behind.
TDClcTestBed::TDClcTestBed(int taxYear, QChar clientType) : FPreviousZip(ClZip)
{
    QDir(Dir.path()).mkpath(u"Clients"_s);
    QDir(Dir.path()).mkpath(u"Work"_s);
    // A calendar year: the fiscal year ends on December 31 with end month "12". Return year and
    // tax year are equal, and the processing year is the following one (2024 gives 2025).
    Dm.Host.Zaz.FYEnd = QDate(taxYear, 12, 31);
    Dm.Host.Zaz.FYEmo = u"12"_s;
    Dm.Host.Zaz.ClientType = clientType;
    Dm.Host.Zaz.TaxYear = taxYear;
    Dm.Host.Zaz.ReturnYear = taxYear;
    Dm.Host.Zaz.ProcessingYear = taxYear + 1;
    Dm.Host.ClientName = u"Acme Supply Inc"_s;
    // Taken from Dir, which already exists when the members are built, so the module's loose file
    // lands inside the temporary folder.
    Dm.Host.WorkingFolder = WorkingFolder();
    // Done last, after the folders and host facts exist, so nothing uses the bed's archive before
    // the bed is complete.
    ClZip = &Zip;
}

TDClcTestBed::~TDClcTestBed() { ClZip = FPreviousZip; }

QString TDClcTestBed::ClientFolder() const { return Dir.filePath(u"Clients"_s); }
QString TDClcTestBed::WorkingFolder() const { return Dir.filePath(u"Work"_s); }

QString TDClcTestBed::DataFile() const
{
    // The two-digit year is zero-padded. For tax year 2024, 2024 % 100 = 24 and the name ends
    // "24D"; for 2005 the result 5 becomes "05".
    return ClientFolder() + u"/ACME"_s + QString::number(Dm.Host.Zaz.TaxYear % 100).rightJustified(2, u'0') + u'D';
}

// Uses the module's own naming rule, so the tests always look in the archive that LoadF and SaveF
// use.
QString TDClcTestBed::ArchiveFile() const { return TDmDClc::ArchiveNameOf(DataFile()); }

// Where the module would put the loose file: the working folder plus the data file's bare name.
// Tests use it to check that no plain copy is left lying there.
QString TDClcTestBed::LooseFile() const { return QDir(WorkingFolder()).filePath(QFileInfo(DataFile()).fileName()); }

QStringList TDClcTestBed::ArchiveEntries()
{
    // A fresh archive object is opened on the file each time, so the result shows what is on disk,
    // whatever state the process archive is in.
    TClientZipFile zip(ArchiveFile());
    QStringList names = zip.EntryNames();
    names.sort();
    return names;
}

QByteArray TDClcTestBed::Entry(const QString& name)
{
    TClientZipFile zip(ArchiveFile());
    return zip.ReadEntry(name);
}

// The archive adds entries from files on disk, so the bytes are first written to a staging file
// named after the entry. A short or failed write raises instead of storing a partial entry, and
// the staging file is removed after zipping.
void TDClcTestBed::PutEntry(const QString& name, const QByteArray& bytes)
{
    const QString staging = Dir.filePath(u"staging"_s);
    QDir().mkpath(staging);
    const QString path = QDir(staging).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Exception(u"cannot stage "_s + path);
    file.close();
    TClientZipFile zip(ArchiveFile());
    zip.AddFileToProcess(path);
    zip.Zip();
    QFile::remove(path);
}

void TDClcTestBed::Set(QStringView element, const QString& value) { Dm.CalcLayer->Element(element)->SetText(value); }

QString TDClcTestBed::Get(QStringView element) { return Dm.CalcLayer->Element(element)->Text(); }

int TDClcTestBed::AddGroup(const TCells& cells)
{
    // A new group row brings its own empty asset table, embedded table 0, which AddAsset fills.
    const int g = Dm.soAssetGroups->AddRow();
    FillScheduleRow(*Dm.soAssetGroups, g, cells);
    return g;
}

int TDClcTestBed::AddAsset(int group, const TCells& cells, const std::vector<TCells>& books)
{
    // Embedded table 0 of a group row holds its assets; embedded table 0 of an asset row holds its
    // books. Books are appended in the order given.
    TCalcSchedule& assets = *Dm.soAssetGroups->GetEmbSch(group, 0);
    const int a = assets.AddRow();
    FillScheduleRow(assets, a, cells);
    TCalcSchedule& bookTable = *assets.GetEmbSch(a, 0);
    for (const TCells& book : books)
        FillScheduleRow(bookTable, bookTable.AddRow(), book);
    return a;
}

QString TDClcTestBed::GroupCell(int group, QStringView column)
{
    return Dm.soAssetGroups->GetSchItem(group, column)->Text();
}

QString TDClcTestBed::AssetCell(int group, int asset, QStringView column)
{
    return Dm.soAssetGroups->GetEmbSch(group, 0)->GetSchItem(asset, column)->Text();
}

QString TDClcTestBed::BookCell(int group, int asset, int bookRow, QStringView column)
{
    return Dm.soAssetGroups->GetEmbSch(group, 0)->GetEmbSch(asset, 0)->GetSchItem(bookRow, column)->Text();
}

// Sums the asset rows over every group, counting empty groups as zero. Tests use it to check that
// no asset is lost on load.
int TDClcTestBed::AssetCount()
{
    int n = 0;
    for (int g = 0; g < Dm.soAssetGroups->RowCount(); ++g)
        n += Dm.soAssetGroups->GetEmbSch(g, 0)->RowCount();
    return n;
}

// Fills a bare module, not a bed, so the lambdas below repeat the bed's AddGroup and AddAsset.
// ceLastAssetID is set to 7, the highest AssetID used (1, 2, 3, 6, 7); this keeps the load's
// numbering of assets from renumbering them.
void FillRegister(TDmDClc& dm)
{
    const TCells settings = {
        {u"ceSLOption"_s, u"N"_s},        {u"ceMidQtrOption"_s, u"N"_s},   {u"ceUseTaxTables"_s, u"Y"_s},
        {u"ceActReturn"_s, u"Y"_s},       {u"ceScreenBook"_s, u"F"_s},     {u"ceScreenGroup"_s, u"1"_s},
        {u"ceSpecAllLives"_s, u"$"_s},    {u"ceSpecAllPercent"_s, u"60"_s}, {u"ceStimulusLives"_s, u"$15$20$"_s},
        {u"ceWhichTang"_s, u"FL"_s},      {u"ceLastAssetID"_s, u"7"_s},    {u"ceFixSpecAll2023"_s, u"Y"_s},
        {u"ceKeepAMT"_s, u"Y"_s},         {u"ceKeepACE"_s, u"N"_s},        {u"ceKeepInt"_s, u"N"_s},
        {u"ceKeepState"_s, u"Y"_s},       {u"ceKeepOther"_s, u"N"_s},      {u"cePrintReg"_s, u"Y"_s},
        {u"cePrintAMT"_s, u"Y"_s},        {u"cePrintState"_s, u"N"_s},     {u"ceSavePaper"_s, u"Y"_s},
        {u"ceTopLine"_s, u"Acme Supply Inc - Fixed assets"_s},             {u"ceFYBegin"_s, u"01/01/24"_s},
        {u"ceFYEnd"_s, u"12/31/24"_s},    {u"ceSpecMidQtrMonths"_s, u"3"_s},
    };
    // Each setting is set by element name through the layer, so a misspelled name here shows up as
    // a failed lookup and not as a silent skip.
    for (const auto& [element, value] : settings)
        dm.CalcLayer->Element(element)->SetText(value);

    auto group = [&](const TCells& cells) {
        const int g = dm.soAssetGroups->AddRow();
        FillScheduleRow(*dm.soAssetGroups, g, cells);
        return g;
    };
    auto asset = [&](int g, const TCells& cells, const std::vector<TCells>& books) {
        TCalcSchedule& assets = *dm.soAssetGroups->GetEmbSch(g, 0);
        const int a = assets.AddRow();
        FillScheduleRow(assets, a, cells);
        TCalcSchedule& bookTable = *assets.GetEmbSch(a, 0);
        for (const TCells& book : books)
            FillScheduleRow(bookTable, bookTable.AddRow(), book);
    };

    const int office = group({{u"Description"_s, u"Office equipment"_s}, {u"DefaultAssetType"_s, u"P"_s},
                              {u"DefaultTangLine"_s, u"10"_s}, {u"DefaultTangLoc"_s, u"FL1"_s},
                              {u"DefaultSch4562"_s, u"Page 1"_s}, {u"DefaultIndex4562"_s, u"0"_s},
                              {u"DefaultMethod"_s, u"M"_s}, {u"DefaultLife"_s, u"7"_s}, {u"DefaultMethodA"_s, u"2"_s},
                              {u"DefaultLifeA"_s, u"7"_s}, {u"DefaultMethodS"_s, u"S"_s}, {u"DefaultLifeS"_s, u"7"_s},
                              {u"Sec179"_s, u"2500"_s}});
    // The F and A books are fully depreciated (Prior = Accum = Cost = 12500). The S book is
    // partway through: Prior 3572 + ZazClc 1786 = Accum 5358, and its Zaz1 to Zaz4 carry the
    // remaining years.
    asset(office,
          {{u"AssetID"_s, u"1"_s}, {u"Description"_s, u"Desks and chairs"_s}, {u"DateAcq"_s, u"03/15/22"_s},
           {u"AssetType"_s, u"P"_s}, {u"TangLine"_s, u"10"_s}, {u"TangLoc"_s, u"FL1"_s}, {u"Sch4562"_s, u"Page 1"_s},
           {u"Index4562"_s, u"0"_s}, {u"PercentBus"_s, u"100"_s}, {u"SpecAllClc"_s, u"N"_s},
           {u"StimulusClc"_s, u"Y"_s}, {u"BonusZaz"_s, u"100"_s}, {u"UsedProperty"_s, u"N"_s}},
          {{{u"Book"_s, u"F"_s}, {u"Cost"_s, u"12500"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"7"_s},
            {u"Prior"_s, u"12500"_s}, {u"ZazClc"_s, u"0"_s}, {u"Zaz0"_s, u"0"_s}, {u"Accum"_s, u"12500"_s},
            {u"SpecAllowance"_s, u"0"_s}},
           {{u"Book"_s, u"A"_s}, {u"Cost"_s, u"12500"_s}, {u"Method"_s, u"2"_s}, {u"Life"_s, u"7"_s},
            {u"Prior"_s, u"12500"_s}, {u"Accum"_s, u"12500"_s}},
           {{u"Book"_s, u"S"_s}, {u"Cost"_s, u"12500"_s}, {u"Method"_s, u"S"_s}, {u"Life"_s, u"7"_s},
            {u"Prior"_s, u"3572"_s}, {u"ZazClc"_s, u"1786"_s}, {u"Zaz0"_s, u"1786"_s}, {u"Accum"_s, u"5358"_s},
            {u"Zaz1"_s, u"1786"_s}, {u"Zaz2"_s, u"1786"_s}, {u"Zaz3"_s, u"1786"_s}, {u"Zaz4"_s, u"1785"_s}}});
    // A mid-quarter asset whose F book takes Section 179. Sec179 2500 + ZazClc 34080 = Accum
    // 36580, and the S book holds only an override (ZazOvr).
    asset(office,
          {{u"AssetID"_s, u"2"_s}, {u"Description"_s, u"Server, rack and switches"_s},
           {u"DateAcq"_s, u"11/02/24"_s}, {u"AssetType"_s, u"P"_s}, {u"TangLine"_s, u"11"_s},
           {u"TangLoc"_s, u"FL2"_s}, {u"Sch4562"_s, u"Page 1"_s}, {u"Index4562"_s, u"0"_s}, {u"MidQtr"_s, u"Y"_s},
           {u"Zone179"_s, u"Ent"_s}},
          {{{u"Book"_s, u"F"_s}, {u"Cost"_s, u"48200"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"5"_s},
            {u"Sec179"_s, u"2500"_s}, {u"ZazClc"_s, u"34080"_s}, {u"Zaz0"_s, u"34080"_s}, {u"Accum"_s, u"36580"_s},
            {u"SpecAllowance"_s, u"27420"_s}, {u"Interim"_s, u"0"_s}},
           {{u"Book"_s, u"A"_s}, {u"Cost"_s, u"48200"_s}, {u"Method"_s, u"2"_s}, {u"Life"_s, u"5"_s},
            {u"Sec179"_s, u"2500"_s}},
           {{u"Book"_s, u"S"_s}, {u"Cost"_s, u"48200"_s}, {u"Method"_s, u"S"_s}, {u"Life"_s, u"5"_s},
            {u"ZazOvr"_s, u"9640"_s}}});

    const int vehicles = group({{u"Description"_s, u"Vehicles"_s}, {u"DefaultAssetType"_s, u"T"_s},
                                {u"DefaultSch4562"_s, u"Page 1"_s}, {u"DefaultMethod"_s, u"M"_s},
                                {u"DefaultLife"_s, u"5"_s}, {u"DefaultMethodA"_s, u"2"_s},
                                {u"DefaultLifeA"_s, u"5"_s}, {u"GoZone"_s, u"0"_s}});
    // A sold van linked to a Form 4797 item. 18000 business miles of 20000 total gives
    // PercentBusClc 90. The F book adds up: Prior 29520 + 3543 = Accum 33063.
    asset(vehicles,
          {{u"AssetID"_s, u"3"_s}, {u"Description"_s, u"Delivery van"_s}, {u"DateAcq"_s, u"06/01/21"_s},
           {u"AssetType"_s, u"T"_s}, {u"Sold"_s, u"08/31/24"_s}, {u"BusMiles"_s, u"18000"_s},
           {u"TotMiles"_s, u"20000"_s}, {u"CommMiles"_s, u"1200"_s}, {u"VIN"_s, u"1FTBW3XM5HKA12345"_s},
           {u"PersUse"_s, u"N"_s}, {u"PrinUse"_s, u"Y"_s}, {u"OtherVeh"_s, u"N"_s}, {u"PercentBusClc"_s, u"90"_s},
           {u"CRF4797"_s, u"4797-1"_s}},
          {{{u"Book"_s, u"F"_s}, {u"Cost"_s, u"41000"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"5"_s},
            {u"Prior"_s, u"29520"_s}, {u"ZazClc"_s, u"3543"_s}, {u"Zaz0"_s, u"3543"_s}, {u"Accum"_s, u"33063"_s}},
           {{u"Book"_s, u"A"_s}, {u"Cost"_s, u"41000"_s}, {u"Method"_s, u"2"_s}, {u"Life"_s, u"5"_s},
            {u"Prior"_s, u"25830"_s}}});
    // Listed property with a business-use override matching its miles (9000 / 15000 = 60 percent).
    // It keeps only an F book, and its Temp column is filled so the round trip covers that column
    // too.
    asset(vehicles,
          {{u"AssetID"_s, u"6"_s}, {u"Description"_s, u"Owner's car"_s}, {u"DateAcq"_s, u"02/10/24"_s},
           {u"AssetType"_s, u"A"_s}, {u"BusMiles"_s, u"9000"_s}, {u"TotMiles"_s, u"15000"_s},
           {u"PercentBusOvr"_s, u"60"_s}, {u"SpecAllOvr"_s, u"N"_s}, {u"StimulusOvr"_s, u"NYL"_s},
           {u"AltRecov"_s, u"5"_s}, {u"ITC"_s, u"0"_s}, {u"Temp"_s, u"x"_s}},
          {{{u"Book"_s, u"F"_s}, {u"Cost"_s, u"52000"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"5"_s},
            {u"ZazClc"_s, u"7296"_s}, {u"Zaz0"_s, u"7296"_s}, {u"Salvage"_s, u"0"_s}}});

    const int building = group({{u"Description"_s, u"Warehouse"_s}, {u"DefaultAssetType"_s, u"R"_s},
                                {u"DefaultMethod"_s, u"3"_s}, {u"DefaultLife"_s, u"39"_s},
                                {u"DefaultMethodA"_s, u"3"_s}, {u"DefaultLifeA"_s, u"40"_s},
                                {u"DefaultMethodC"_s, u"3"_s}, {u"DefaultLifeC"_s, u"40"_s},
                                {u"DefaultMethodI"_s, u"S"_s}, {u"DefaultLifeI"_s, u"40"_s},
                                {u"DefaultMethodO"_s, u"S"_s}, {u"DefaultLifeO"_s, u"39"_s}, {u"EntZone"_s, u"0"_s},
                                {u"NYLZone"_s, u"0"_s}, {u"DAZone"_s, u"0"_s}});
    // DateAcq is stored with a four-digit year, unlike the other assets, and AmortCode is set
    // empty. The F book adds up: Prior 276709 + 32051 = Accum 308760.
    asset(building,
          {{u"AssetID"_s, u"7"_s}, {u"Description"_s, u"Warehouse, 12 Dock Rd"_s}, {u"DateAcq"_s, u"07/01/2015"_s},
           {u"AssetType"_s, u"R"_s}, {u"AmortCode"_s, u""_s}},
          {{{u"Book"_s, u"F"_s}, {u"Cost"_s, u"1250000"_s}, {u"Method"_s, u"3"_s}, {u"Life"_s, u"39"_s},
            {u"Prior"_s, u"276709"_s}, {u"ZazClc"_s, u"32051"_s}, {u"Zaz0"_s, u"32051"_s},
            {u"Accum"_s, u"308760"_s}},
           {{u"Book"_s, u"A"_s}, {u"Cost"_s, u"1250000"_s}, {u"Method"_s, u"3"_s}, {u"Life"_s, u"39"_s}},
           {{u"Book"_s, u"S"_s}, {u"Cost"_s, u"1250000"_s}, {u"Method"_s, u"3"_s}, {u"Life"_s, u"39"_s}}});
}

// Groups hold at most 250 assets each, so 3000 assets fill 12 groups and 600 fill groups of 250,
// 250 and 100. Asset IDs run from 1 up to the count, days cycle through 01 to 28, and costs and
// priors rise with the row number so rows differ.
void FillLargeRegister(TDmDClc& dm, int assets)
{
    int added = 0;
    for (int g = 0; added < assets; ++g) {
        const int group = dm.soAssetGroups->AddRow();
        FillScheduleRow(*dm.soAssetGroups, group,
                        {{u"Description"_s, u"Store "_s + QString::number(g + 1)}, {u"DefaultAssetType"_s, u"P"_s},
                         {u"DefaultMethod"_s, u"M"_s}, {u"DefaultLife"_s, u"7"_s}});
        TCalcSchedule& table = *dm.soAssetGroups->GetEmbSch(group, 0);
        for (int i = 0; i < 250 && added < assets; ++i, ++added) {
            const int a = table.AddRow();
            FillScheduleRow(table, a,
                            {{u"AssetID"_s, QString::number(added + 1)},
                             {u"Description"_s, u"Shelving unit, aisle "_s + QString::number(i + 1)},
                             {u"DateAcq"_s, u"04/%1/23"_s.arg(i % 28 + 1, 2, 10, QChar(u'0'))},
                             {u"AssetType"_s, u"P"_s}});
            TCalcSchedule& books = *table.GetEmbSch(a, 0);
            FillScheduleRow(books, books.AddRow(),
                            {{u"Book"_s, u"F"_s}, {u"Cost"_s, QString::number(1000 + i)}, {u"Method"_s, u"M"_s},
                             {u"Life"_s, u"7"_s}, {u"Prior"_s, QString::number(143 + i)}});
        }
    }
    // The counter equals the highest ID given, so loading keeps these numbers.
    dm.ceLastAssetID->SetAmount(assets);
}

QStringList DumpDataFile(TDmDClc& dm)
{
    QStringList out;
    // The client type and name are stored on the layer, not in any record, so they are dumped
    // first to make a round trip cover them too.
    out.append(u"clientType="_s + dm.CalcLayer->ClientType());
    out.append(u"clientName="_s + dm.CalcLayer->ClientName());
    // Records are visited in tree order. Simple headers give one line per element, embedded tables
    // give their whole nested contents, and any other header kind adds nothing.
    for (TCalcHeader* header : dm.dfZaz->Records()) {
        if (auto* simple = dynamic_cast<TSimpleHeader*>(header)) {
            for (int i = 0; i < simple->ChildCount(); ++i) {
                auto* element = static_cast<TCalcElement*>(simple->Child(i));
                out.append(header->Tag() + u'.' + element->Name() + u'=' + element->Text());
            }
        } else if (auto* table = dynamic_cast<TEmbeddedSchHeader*>(header)) {
            // The table path starts with the record's tag followed by the schedule's name, so
            // values of different records cannot share a path.
            DumpTable(*table->Schedule(), header->Tag() + table->Schedule()->Name(), out);
        }
    }
    return out;
}

// Seven bridge tables, one per activity 0 to 6, each with the same ten columns. Table() is handed
// &Tables[a], which is where GetBridgeSch and AddForm later find each table.
TDm4562Fake::TDm4562Fake() : TControlledDataModule(u"Dm4562"_s)
{
    using namespace CalcDef;
    std::vector<TCalcDef> tables;
    for (int a = 0; a < 7; ++a) {
        std::vector<TCalcDef> columns;
        for (const QString& name : {u"Description"_s, u"Print4562"_s, u"ADSClassLife"_s, u"GDS3YrLife"_s,
                                    u"GDS5YrLife"_s, u"GDS7YrLife"_s, u"GDS10YrLife"_s, u"GDS15YrLife"_s,
                                    u"GDS20YrLife"_s, u"GDSNonResLife"_s})
            columns.push_back(Col(name));
        tables.push_back(Table(QString(), u"ioBridge"_s + QString::number(a), nullptr,
                               u"soBridge"_s + QString::number(a), &Tables[size_t(a)], columns));
    }
    CalcLayer->Build({
        Nul(u"ncOverrides"_s, {Group(u"ioOverrides"_s, nullptr,
                                     {El(u"ceBrdgOvrMaxDollarLimit"_s), El(u"ceBrdgOvrSec179Cost"_s),
                                      El(u"ceBrdgOvrThreshholdCost"_s), El(u"ceBrdgOvrSec179"_s),
                                      El(u"ceBrdgOvrSec179Listed"_s), El(u"ceBrdgIncomeLimitation"_s)})}),
        Nul(u"ncBridges"_s, tables),
    });
}

int TDm4562Fake::AddForm(int activity, const QString& description, const TCells& cells)
{
    TCalcSchedule& table = *Tables[size_t(activity)];
    const int r = table.AddRow();
    // The description is written before the cells, so a "Description" among the cells overrides
    // it.
    table.GetSchItem(r, u"Description")->SetText(description);
    FillScheduleRow(table, r, cells);
    return r;
}

TCalcSchedule* TDm4562Fake::GetBridgeSch(int activity)
{
    // Answers null for an activity outside 0 to 6 instead of reading past the array.
    return activity >= 0 && activity < 7 ? Tables[size_t(activity)] : nullptr;
}

void TDm4562Fake::SetNewActivityName(int activity)
{
    // Activity 0 is named "Page 1" and activity 4 "Taxpayer"; the rest are named "New Activity".
    static const QString names[] = {u"Page 1"_s,   u"New Activity"_s, u"New Activity"_s, u"New Activity"_s,
                                    u"Taxpayer"_s, u"New Activity"_s, u"New Activity"_s};
    // Only the first form of the activity is renamed, and an activity with no form is left as it
    // is. The conversion tests read this name back from row 0.
    if (activity >= 0 && activity < 7 && Tables[size_t(activity)]->RowCount() > 0)
        Tables[size_t(activity)]->GetSchItem(0, u"Description")->SetText(names[activity]);
}

// An activity counts as in use only when SchsInActivity finds at least one form in it.
bool TDm4562Fake::IsUserActivity(int activity) { return SchsInActivity(activity) > 0; }

int TDm4562Fake::SchsInActivity(int activity)
{
    // Zero for an activity that is not among ClientActivities or is outside 0 to 6; otherwise the
    // number of forms in its table.
    return IsClientActivity(activity) && activity >= 0 && activity < 7 ? Tables[size_t(activity)]->RowCount() : 0;
}
