#pragma once
// A return changed after its e-file was prepared. Each submission the
// return records ("TRANSHISTORY$") keeps a digest of the data it was made
// from ("Digest"); the return's data at a later save is compared with it.
//
// The data is the return's data file as it is stored, without what only
// says how the return was handled: the transmission record itself, the
// time spent, the print marks, whether the return was ever saved, the
// submission id and the withdrawal date the preparing wrote. Opening,
// moving from page to page, printing and recalculating an unchanged return
// leave the digest as it was; an entry that changes the return changes it.
//
// The extension (Form 7004) and the 990-T are filed from a module's records
// of the return's file: their data is those records with the return's
// general record (name, EIN, address, year) and the e-file signature. The
// return itself (1120, 990, 990-EZ, 990-N) is every other record, the
// 8868's aside.

#include <QString>
#include <QStringView>

// The digest of the data a submission of the kind is made from, as the
// current return holds it now; empty when no return's data file is there.
QString EFileDataDigest(QStringView kind);

// Whether the submission of a "TRANSHISTORY$" row is prepared and waits for
// the IRS: neither accepted nor rejected.
bool EFileAwaitsAcknowledgement(const QString& status);

// Whether the return's data has changed since the submission of the row
// was prepared: a row still waiting for the IRS whose digest differs from
// the data now. A row of an earlier version of the program (no digest) is
// never taken for changed.
bool EFileChangedSincePrepared(int row);

// "Form 1120", "Form 990-EZ", "Form 7004" ... of a recorded kind.
QString EFileFormName(const QString& kind);

// Told once per submission, before a save the preparer makes: the latest
// submission of each return or extension that is prepared and waits, whose
// return has changed since. Its row keeps the day it was told ("Changed"),
// cleared again when the data is back as it was prepared. Answers the text
// told, empty when nothing was.
QString TellOfChangesSinceEFilePrepared();
