/*
 * Computes a SHA-256 digest of the return's stored records for one submission kind and compares it
 * with the digest kept in each transmission-history row. InData chooses the records a kind covers.
 * RecordData serializes a record as the file stores it, with the handling fields removed.
 * EFileDataDigest hashes each record's tag and data in file order. The last two functions read
 * DmFed's history schedule, and TellOfChangesSinceEFilePrepared also writes each row's "Changed"
 * date and shows one warning for all returns.
 */
#include "host/fedforms/efile/EFileChanged.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcFileFormat.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/DataModule.h"

#include <QCryptographicHash>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// A submission filed from one module's records of the return's file.
struct TPartOfFile {
    // The kind as the history records it, and the name of the module whose records that kind's
    // submission is made from.
    QStringView Kind;
    QStringView Module;
};
constexpr TPartOfFile PartsOfFile[] = {{u"7004", u"Dm7004"}, {u"990T", u"Dm990T"}};
// Records no recorded submission is made of: the 8868 goes out unrecorded.
constexpr QStringView ApartModules[] = {u"Dm8868"};
// What a part's submission takes from the rest of the return.
constexpr QStringView SharedRecords[] = {u"CGENSCRN$", u"NGENSCRN$", u"EFILESIGN$"};
// How the return was handled, not what it says.
constexpr QStringView HandlingRecords[] = {u"TRANSHISTORY$", u"PREPTIME$", u"FORM7004PRINTED$"};
// Fields whose values are dropped from a record's payload, so writing them never changes the
// digest.
constexpr QStringView HandlingElements[] = {u"ceFirstTime", u"ceSubmissionID", u"ce990TEFilePayDate"};

template <typename List>
bool Names(const List& list, QStringView name)
{
    // Matching ignores case, so "dm7004" names "Dm7004".
    return std::any_of(std::begin(list), std::end(list),
                       [name](QStringView item) { return item.compare(name, Qt::CaseInsensitive) == 0; });
}

const TPartOfFile* PartOf(QStringView kind)
{
    // Unlike Names, this matches kinds exactly and with case: only "7004" and "990T".
    for (const TPartOfFile& part : PartsOfFile)
        if (part.Kind == kind)
            return &part;
    return nullptr;
}

// The module a record of the file belongs to.
QString OwnerOf(TCalcHeader& header, const TCalcFile& file)
{
    // A remote header names its module by its location. Any other record belongs to the file's
    // layer, or to no module when the file has none.
    if (header.Kind() == TCalcKind::RemoteHeader)
        return static_cast<TRemoteHeader&>(header).Location();
    if (header.Kind() == TCalcKind::RemoteHeaderBlock)
        return static_cast<TRemoteHeaderBlock&>(header).Location();
    return file.Layer() ? file.Layer()->Name() : QString();
}

bool InData(QStringView kind, TCalcHeader& header, const TCalcFile& file)
{
    // Handling records are left out for every kind, even where a part shares records.
    if (Names(HandlingRecords, header.Tag()))
        return false;
    const QString owner = OwnerOf(header, file);
    // For "7004" or "990T": the module's own records plus the shared general and signature
    // records. For any other kind: every record not owned by the 8868 or by either part's module.
    // A Dm990T record counts for "990T" but not for "1120".
    if (const TPartOfFile* part = PartOf(kind))
        return owner.compare(part->Module, Qt::CaseInsensitive) == 0 || Names(SharedRecords, header.Tag());
    if (Names(ApartModules, owner))
        return false;
    return std::none_of(std::begin(PartsOfFile), std::end(PartsOfFile), [&owner](const TPartOfFile& part) {
        return owner.compare(part.Module, Qt::CaseInsensitive) == 0;
    });
}

// The record's content as the file stores it, less the handling fields.
QByteArray RecordData(TCalcHeader& header)
{
    // An empty payload stores nothing, and the record is left out of the hash.
    QJsonObject payload = WriteHeaderPayload(header);
    if (payload.isEmpty())
        return {};
    TCalcHeader* stored = &header;
    // A remote header stores the fields of the header it currently points to, so the handling
    // fields are looked up on that target.
    if (header.Kind() == TCalcKind::RemoteHeader)
        stored = static_cast<TRemoteHeader&>(header).CurrentTarget();
    if (stored && (stored->Kind() == TCalcKind::SimpleHeader || stored->Kind() == TCalcKind::OneLineHeader)
        && payload.contains(u"fields")) {
        auto* simple = static_cast<TSimpleHeader*>(stored);
        QJsonObject fields = payload.value(u"fields").toObject();
        // Fields are keyed by their 1-based position as text: a handling element at position 3
        // removes the key "3".
        for (int p = 1; p <= simple->MaxP1(); ++p)
            if (Names(HandlingElements, simple->Field(p)->Name()))
                fields.remove(QString::number(p));
        // When every field was a handling field, the "fields" key goes too. A record with nothing
        // else then yields empty and is skipped, so saving only a submission id leaves the digest
        // as it was.
        if (fields.isEmpty())
            payload.remove(u"fields");
        else
            payload.insert(u"fields", fields);
    }
    // Compact form keeps spacing out of the bytes, so the hash follows the content alone.
    return payload.isEmpty() ? QByteArray() : QJsonDocument(payload).toJson(QJsonDocument::Compact);
}

// The current return's data file: the one of the return's module among
// those that store the transmission record, else the only one.
TCalcFile* ReturnDataFile()
{
    if (!DmFed || !DmFed->ioTransHistory)
        return nullptr;
    // The file of DmReturn's layer is preferred among the files that store the history. With no
    // DmReturn or no match, a lone file is used, and several files give none.
    const std::vector<TCalcFile*>& files = DmFed->ioTransHistory->StoredIn();
    for (TCalcFile* file : files)
        if (DmReturn && file->Layer() == DmReturn->CalcLayer)
            return file;
    return files.size() == 1 ? files.front() : nullptr;
}

QString Cell(int row, QStringView column)
{
    return DmFed->soTransHistory->GetSchItem(row, column)->Text().trimmed();
}

// The returns whose latest submission stands for them: a 990 prepared
// again as a 990-EZ is the same return.
QString ReturnOfKind(const QString& kind)
{
    return kind == u"990EZ" || kind == u"990N" ? u"990"_s : kind;
}

}  // namespace

QString EFileDataDigest(QStringView kind)
{
    TCalcFile* file = ReturnDataFile();
    if (!file)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (TCalcHeader* header : file->Records()) {
        if (!InData(kind, *header, *file))
            continue;
        const QByteArray data = RecordData(*header);
        if (data.isEmpty())
            continue;
        // The tag, or the item path of an untagged record, goes in before the data, so the same
        // content under another record changes the digest.
        hash.addData(header->Tag().isEmpty() ? header->ItemPath().toUtf8() : header->Tag().toUtf8());
        hash.addData(data);
    }
    // With no record counted this is still the digest of no data, not empty; only a missing file
    // gives empty.
    return QString::fromLatin1(hash.result().toHex());
}

bool EFileAwaitsAcknowledgement(const QString& status)
{
    const QString s = status.trimmed();
    // Any other status, an empty one included, counts as waiting.
    return !s.startsWith(u"Accepted", Qt::CaseInsensitive) && !s.startsWith(u"Rejected", Qt::CaseInsensitive);
}

bool EFileChangedSincePrepared(int row)
{
    // A row outside the schedule, or no DmFed, is never taken for changed.
    if (!DmFed || row < 0 || row >= DmFed->soTransHistory->RowCount())
        return false;
    const QString prepared = Cell(row, u"Digest");
    // A row without a digest, or one already accepted or rejected, stops here before any hashing.
    if (prepared.isEmpty() || !EFileAwaitsAcknowledgement(Cell(row, u"Status")))
        return false;
    const QString now = EFileDataDigest(Cell(row, u"Kind"));
    // An empty digest now (no data file) counts as unchanged.
    return !now.isEmpty() && now != prepared;
}

QString EFileFormName(const QString& kind)
{
    static const std::pair<QStringView, QStringView> named[] = {
        {u"990EZ", u"990-EZ"}, {u"990N", u"990-N"}, {u"990T", u"990-T"}};
    for (const auto& [recorded, form] : named)
        if (kind == recorded)
            return u"Form "_s + form.toString();
    // A kind not in the table is named as recorded: "7004" gives "Form 7004".
    return u"Form "_s + kind;
}

QString TellOfChangesSinceEFilePrepared()
{
    if (!DmFed)
        return {};
    TCalcSchedule* history = DmFed->soTransHistory;
    QSet<QString> seen;
    QStringList told;
    // Rows are walked from the last to the first, so each return is judged by its latest
    // submission; a 990-EZ row after a 990 row stands for both.
    for (int row = history->RowCount() - 1; row >= 0; --row) {
        const QString kind = Cell(row, u"Kind");
        if (kind.isEmpty() || seen.contains(ReturnOfKind(kind)))
            continue;
        seen.insert(ReturnOfKind(kind));
        ICalcElement* changedOn = history->GetSchItem(row, u"Changed");
        // A row not changed (settled, without a digest, or with its data back as prepared) loses
        // its date, so a later change is told again.
        if (!EFileChangedSincePrepared(row)) {
            if (!changedOn->Text().isEmpty())
                changedOn->SetText(QString());
            continue;
        }
        // Already told of this change: silent until the date is cleared.
        if (!changedOn->Text().isEmpty())
            continue;
        changedOn->SetText(QDate::currentDate().toString(u"MM/dd/yyyy"_s));
        // Prepending restores row order, earliest first, though the rows are walked backwards.
        told.prepend(u"The e-file of %1 was prepared on %2; the return has changed since: prepare it again "
                     u"before it is sent."_s.arg(EFileFormName(kind), Cell(row, u"Date")));
    }
    if (!told.isEmpty())
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, told.join(u"\n\n"_s));
    return told.join(u"\n\n"_s);
}
