/*
 * Appends to and reads back the outbox's transmission history, a file of one compact JSON object
 * per line. Add turns a record into one line, opens the file for appending, makes sure the file's
 * last line ended in a newline, then writes, flushes and fsyncs before returning. Records reads
 * the lines back in file order, skips blank ones and counts in FUnreadable each line that yields
 * no submissionId; the counter is mutable so a const read can set it. Contains scans a fresh
 * Records each time, and every call reopens the file, so several history objects over one folder
 * see each other's lines.
 */
#include "host/webservice/WsTransmissionHistory.h"

#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

using namespace Qt::StringLiterals;

TTransmissionHistory::TTransmissionHistory(QString folder) : FFolder(std::move(folder)) {}

QString TTransmissionHistory::FileName() const { return FFolder + u"/TransmissionHistory.jsonl"_s; }

void TTransmissionHistory::Add(const TTransmissionRecord& record)
{
    QJsonObject line;
    line.insert(u"submissionId"_s, record.SubmissionId);
    line.insert(u"returnType"_s, record.ReturnType);
    line.insert(u"time"_s, record.Time.toString(Qt::ISODate));
    line.insert(u"status"_s, record.Status);
    line.insert(u"package"_s, record.Package);
    line.insert(u"tin"_s, record.TIN);
    line.insert(u"taxYear"_s, record.TaxYear);
    // Compact JSON holds no newline, so the trailing '\n' makes each record exactly one line.
    QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';

    // A missing outbox folder is made first; if that fails, the open below reports it.
    QDir().mkpath(FFolder);
    QFile file(FileName());
    // Read access is needed besides Append so the last byte can be checked below.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        throw Exception(u"The transmission history %1 cannot be opened: %2"_s.arg(
            QDir::toNativeSeparators(FileName()), file.errorString()));
    // A line cut short by a crash must not swallow the record that follows.
    if (file.size() > 0) {
        // Example: the file ends in a fragment with no newline; the new record gets a leading
        // '\n', so it starts its own line and the fragment stays a single unreadable line.
        file.seek(file.size() - 1);
        if (file.read(1) != "\n")
            bytes.prepend('\n');
    }
    // fsync after flush puts the record on disk before Add returns; a short write or a failed
    // flush or fsync raises.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    if (!written)
        throw Exception(u"The transmission history %1 cannot be written: %2"_s.arg(
            QDir::toNativeSeparators(FileName()), file.errorString()));
}

std::vector<TTransmissionRecord> TTransmissionHistory::Records() const
{
    std::vector<TTransmissionRecord> records;
    // Reset on each read, so UnreadableLines counts only the last Records call.
    FUnreadable = 0;
    QFile file(FileName());
    // A missing or unopenable file gives an empty list with nothing counted.
    if (!file.open(QIODevice::ReadOnly))
        return records;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        // A line that is no JSON object gives an empty object, whose empty submissionId counts it
        // as unreadable below.
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        TTransmissionRecord record;
        record.SubmissionId = o.value(u"submissionId").toString();
        if (record.SubmissionId.isEmpty()) {
            ++FUnreadable;
            continue;
        }
        record.ReturnType = o.value(u"returnType").toString();
        // An unparsable time leaves an invalid QDateTime; the record is still kept.
        record.Time = QDateTime::fromString(o.value(u"time").toString(), Qt::ISODate);
        record.Status = o.value(u"status").toString();
        record.Package = o.value(u"package").toString();
        record.TIN = o.value(u"tin").toString();
        record.TaxYear = o.value(u"taxYear").toInt();
        records.push_back(std::move(record));
    }
    return records;
}

bool TTransmissionHistory::Contains(const QString& submissionId) const
{
    // Each call rereads the whole file and so also resets the unreadable count.
    for (const TTransmissionRecord& record : Records())
        if (record.SubmissionId == submissionId)
            return true;
    return false;
}
