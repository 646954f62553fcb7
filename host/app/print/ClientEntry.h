#pragma once
// A file the program keeps for a client beside its returns (the client's
// letters, the client's bill) lives as an entry of the client's archive of
// the year: it goes and comes with the client, and a write replaces the
// entry whole or leaves the earlier one as it was.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The open client's archive of the year; "" when no client is open.
QString ClientArchivePath();
// The entry's bytes; false when there is no archive or no such entry. An
// archive that cannot be read raises Exception.
bool ReadClientEntry(const QString& archive, const QString& entry, QByteArray& bytes);
// Stores the bytes as the entry, creating the archive when missing; all or
// nothing: a failure raises Exception and leaves the archive as it was.
void WriteClientEntry(const QString& archive, const QString& entry, const QByteArray& bytes);
// The entry's JSON document, of the format and at most the version given.
// A document that is not raises EBadDataFile naming the client's file
// (what: "letter", "bill") and where it was read (source).
QJsonObject ClientEntryDocument(const QByteArray& bytes, const QString& format, int version, const QString& what,
                                const QString& source);
