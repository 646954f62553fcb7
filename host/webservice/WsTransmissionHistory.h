#pragma once
// The record of the submissions put in an outbox, one JSON line each, kept
// beside the packages. Lines are only ever appended: an earlier record is
// never rewritten, and a line a crash cut short is skipped when read, not a
// reason to lose the others.

#include <QDateTime>
#include <QString>

#include <vector>

struct TTransmissionRecord {
    QString SubmissionId;
    QString ReturnType;   // the IRS submission type, "990", "1120" ...
    QDateTime Time;
    QString Status;       // "Prepared": in the outbox, not yet acknowledged
    QString Package;      // the package's file name in the outbox
    QString TIN;
    int TaxYear = 0;
};

class TTransmissionHistory {
public:
    explicit TTransmissionHistory(QString folder);

    static QString Prepared() { return QStringLiteral("Prepared"); }
    QString FileName() const;

    // Raises Exception when the record cannot be written.
    void Add(const TTransmissionRecord& record);
    // In the order added; lines that are no record are skipped and counted.
    std::vector<TTransmissionRecord> Records() const;
    int UnreadableLines() const { return FUnreadable; }
    bool Contains(const QString& submissionId) const;

private:
    QString FFolder;
    mutable int FUnreadable = 0;
};
