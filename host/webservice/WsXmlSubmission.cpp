/*
 * Builds an IRS e-file submission package and puts it in the outbox. CreateSubmissionFile reads
 * the return XML, gets its facts through Facts (the MEF class fills gaps from its info object and
 * originator), checks EFIN, EIN and type, reads the attachments, picks an unused submission id,
 * has GenManifest write the manifest into a local TxmlDocument, and zips manifest, return and
 * attachments in memory. TransmitFile makes the package when none is held yet, writes it under the
 * id's name, appends a "Prepared" record to the transmission history and tells the preparer it has
 * not gone to the IRS.
 */
#include "host/webservice/WsXmlSubmission.h"

#include "host/runtime/archive/SafeWrite.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/IrsTypes.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/webservice/WsEFileInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <zip.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TEntries = std::vector<std::pair<QString, QByteArray>>;

// The message is taken before zip_error_fini, so each error is finalized once, after it is read.
QString ZipError(zip_error_t* error)
{
    const QString text = QString::fromUtf8(zip_error_strerror(error));
    zip_error_fini(error);
    return text;
}

// The package in memory: it reaches the outbox in one atomic write.
QByteArray ZipEntries(const TEntries& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        throw Exception(u"The submission package cannot be made: "_s + ZipError(&error));
    // The extra reference keeps the buffer alive after zip_close releases the archive's own, so
    // the finished zip can be read back from it.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        throw Exception(u"The submission package cannot be made: "_s + ZipError(&error));
    }
    // fail discards the archive, drops the extra buffer reference and throws; it never returns, so
    // the loop only goes on after a success.
    auto fail = [&](const QString& what) {
        const QString why = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        throw Exception(u"The submission package cannot be made (%1): %2"_s.arg(what, why));
    };
    for (const auto& [name, bytes] : entries) {
        // With freep 0 the source refers to the entry's bytes without owning them; they must live
        // until zip_close writes them, which they do since entries outlives the archive.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source)
            fail(name);
        // Names are stored as UTF-8; ZIP_FL_OVERWRITE makes a repeated name replace the earlier
        // entry instead of failing.
        if (zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // A source that zip_file_add refused still belongs to the caller and is freed here.
            zip_source_free(source);
            fail(name);
        }
    }
    // zip_close writes the whole archive into the buffer source.
    if (zip_close(archive) < 0)
        fail(u"closing"_s);

    QByteArray bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size comes from the source's stat; a failed stat or open, or a short read, leaves bytes
    // empty, which raises below.
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        bytes.resize(qsizetype(stat.size));
        const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
        zip_source_close(buffer);
        if (read != zip_int64_t(stat.size))
            bytes.clear();
    }
    zip_source_free(buffer);
    if (bytes.isEmpty())
        throw Exception(u"The submission package cannot be made: the zip could not be read back"_s);
    return bytes;
}

QByteArray ReadWhole(const QString& path, const QString& what)
{
    // what names the file in the messages, e.g. "attachment"; an empty path means none was given.
    QFile file(path);
    if (path.isEmpty())
        throw Exception(u"No %1 was given for the submission"_s.arg(what));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(u"The %1 %2 cannot be read: %3"_s.arg(what, QDir::toNativeSeparators(path), file.errorString()));
    return file.readAll();
}

// The facts of a return's header, and whether the whole return is XML.
TSubmissionFacts HeaderFacts(const QByteArray& xml, const QString& path)
{
    // open is the stack of element names; only elements somewhere inside ReturnHeader are taken,
    // and EIN or EFIN only under Filer or OriginatorGrp respectively.
    TSubmissionFacts facts;
    QXmlStreamReader reader(xml);
    QStringList open;
    // take keeps the first value of each field; readElementText stops at the end element, so the
    // loop never sees it and the name is popped here.
    auto take = [&](QString& field) {
        const QString text = reader.readElementText();
        if (field.isEmpty())
            field = text.trimmed();
        open.removeLast();  // readElementText consumed the end
    };
    QString year, begin, end;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            open.append(reader.name().toString());
            if (!open.contains(u"ReturnHeader"))
                continue;
            // The parent is the second-last name of the stack, the element enclosing the current
            // one.
            const QString parent = open.size() > 1 ? open[open.size() - 2] : QString();
            const QStringView name = reader.name();
            if (name == u"ReturnTypeCd")
                take(facts.SubmissionType);
            else if (name == u"TaxYr")
                take(year);
            else if (name == u"TaxPeriodBeginDt")
                take(begin);
            else if (name == u"TaxPeriodEndDt")
                take(end);
            else if (name == u"EIN" && parent == u"Filer")
                take(facts.TIN);
            else if (name == u"EFIN" && parent == u"OriginatorGrp")
                take(facts.EFIN);
        } else if (reader.isEndElement() && !open.isEmpty()) {
            open.removeLast();
        }
    }
    // The reader runs through the whole document, so malformed XML anywhere, not only in the
    // header, raises.
    if (reader.hasError())
        throw Exception(u"The e-file return %1 is no well-formed XML (line %2: %3)"_s.arg(
            QDir::toNativeSeparators(path), QString::number(reader.lineNumber()), reader.errorString()));
    // A missing or non-numeric year gives 0 and missing dates give invalid QDates, the states the
    // MEF Facts fills in from its info object.
    facts.TaxYear = year.toInt();
    facts.TaxPeriodBegin = QDate::fromString(begin, Qt::ISODate);
    facts.TaxPeriodEnd = QDate::fromString(end, Qt::ISODate);
    return facts;
}

void CheckFacts(TSubmissionFacts& facts)
{
    // The EFIN passes only when IrsDigits gives six characters equal to the trimmed entry; the EIN
    // below only needs nine from IrsDigits, its entered form is not compared. Both are then stored
    // in the IrsDigits form.
    const QString efin = IrsDigits(facts.EFIN);
    if (efin.size() != 6 || efin != facts.EFIN.trimmed())
        throw Exception(u"The submission needs the originator's EFIN of 6 digits, not \"%1\""_s.arg(facts.EFIN));
    facts.EFIN = efin;
    const QString tin = IrsDigits(facts.TIN);
    if (tin.size() != 9)
        throw Exception(u"The submission needs the filer's EIN of 9 digits, not \"%1\""_s.arg(facts.TIN));
    facts.TIN = tin;
    // The type must be one TMEFEFileInfo knows.
    if (!TMEFEFileInfo::KnownSubmissionType(facts.SubmissionType))
        throw Exception(u"No e-file submission is made for the return type \"%1\""_s.arg(facts.SubmissionType));
}

}  // namespace

// ------------------------------------------------------- TxmlIRSSubmission

TxmlIRSSubmission::TxmlIRSSubmission(QString xmlTag) : FXmlTag(std::move(xmlTag)) {}

TxmlIRSSubmission::~TxmlIRSSubmission() = default;

QString TxmlIRSSubmission::Outbox() const
{
    // A given outbox is cleaned of doubled or trailing separators; otherwise "outbox" in the data
    // folder, and without an application object there is none, so it raises.
    if (!FOutbox.isEmpty())
        return QDir::cleanPath(FOutbox);
    if (!TaxApi)
        throw Exception(u"No outbox folder was given for the e-file submission"_s);
    return TaxApi->DataFolder() + u"/outbox"_s;
}

QString TxmlIRSSubmission::NewSubmissionId(const QString& efin, const QDate& day,
                                           const std::function<bool(const QString&)>& taken)
{
    // The id is 13 digits then 7 random characters: 6 EFIN digits, the 4-digit year and the
    // 3-digit day of year. Example: EFIN 123456 on 1 February 2025 gives the prefix
    // "1234562025032".
    const QString digits = IrsDigits(efin);
    if (digits.size() != 6 || !day.isValid())
        throw Exception(u"A submission id needs an EFIN of 6 digits, not \"%1\""_s.arg(efin));
    const QString prefix = digits + u"%1%2"_s.arg(day.year(), 4, 10, QLatin1Char('0'))
                                        .arg(day.dayOfYear(), 3, 10, QLatin1Char('0'));
    static constexpr char16_t kChars[] = u"abcdefghijklmnopqrstuvwxyz0123456789";
    QRandomGenerator* random = QRandomGenerator::system();
    // Up to 1000 draws until taken rejects none; without taken the first draw is used.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QString id = prefix;
        for (int i = 0; i < 7; ++i)
            id += QChar(kChars[random->bounded(36)]);
        if (!taken || !taken(id))
            return id;
    }
    throw Exception(u"No unused submission id is left for EFIN %1 today"_s.arg(digits));
}

bool TxmlIRSSubmission::ValidSubmissionId(const QString& id)
{
    // Matches exactly the form NewSubmissionId produces: 13 digits, then 7 lower-case letters or
    // digits.
    static const QRegularExpression pattern(u"^[0-9]{13}[a-z0-9]{7}$"_s);
    return pattern.match(id).hasMatch();
}

void TxmlIRSSubmission::CreateSubmissionFile()
{
    const QString path = ReturnXmlFile();
    const QByteArray returnXml = ReadWhole(path, u"e-file return"_s);
    TSubmissionFacts facts = Facts(returnXml);
    // The facts are checked before FFacts is replaced, so a refused return leaves the held facts
    // as they were.
    CheckFacts(facts);
    FFacts = facts;

    TEntries entries;
    QSet<QString> names;
    // Attachments share the zip's "attachment/" folder, so names are compared case-insensitively
    // and two files of the same name from different folders are refused.
    for (const QString& attachment : std::as_const(FAttachments)) {
        const QString name = QFileInfo(attachment).fileName();
        if (names.contains(name.toLower()))
            throw Exception(u"Two attachments of the submission are named %1"_s.arg(name));
        names.insert(name.toLower());
        entries.emplace_back(u"attachment/"_s + name, ReadWhole(attachment, u"attachment"_s));
    }

    const QString outbox = Outbox();
    const TTransmissionHistory history(outbox);
    // An id counts as taken when its package is in the outbox or the history names it, even after
    // that package was removed.
    FSubmissionId = NewSubmissionId(facts.EFIN, QDate::currentDate(), [&](const QString& id) {
        return QFileInfo::exists(outbox + u'/' + id + u".zip"_s) || history.Contains(id);
    });

    // The generator writes into doc only during GenManifest; SetDocument(nullptr) on both paths
    // keeps it from holding a pointer to this local.
    TxmlDocument doc;
    SetDocument(&doc);
    try {
        GenManifest(FFacts);
        FManifest = doc.Finish();
    } catch (...) {
        SetDocument(nullptr);
        throw;
    }
    SetDocument(nullptr);

    // Manifest and return go first, then the attachments in their given order.
    entries.insert(entries.begin(), {{u"manifest/manifest.xml"_s, FManifest}, {u"xml/submission.xml"_s, returnXml}});
    FPackage = ZipEntries(entries);
    // The new package has not been written yet, so no file is named for it.
    FPackageFile.clear();
    LogData(u"E-file submission %1 made of %2"_s.arg(FSubmissionId, path));
}

TTransmissionRecord TxmlIRSSubmission::TransmitFile()
{
    // The package is made only once: a second call reuses package and id, and then the existing
    // file stops it below.
    if (FPackage.isEmpty())
        CreateSubmissionFile();
    const QString outbox = Outbox();
    if (!QDir().mkpath(outbox))
        throw Exception(u"The outbox %1 cannot be made"_s.arg(QDir::toNativeSeparators(outbox)));
    const QString name = FSubmissionId + u".zip"_s;
    const QString path = outbox + u'/' + name;
    // An existing package file is never overwritten.
    if (QFileInfo::exists(path))
        throw Exception(u"The outbox already holds the submission %1; it is left as it is"_s.arg(name));
    WriteFileWhole(path, FPackage, u"The submission"_s);
    FPackageFile = path;

    TTransmissionRecord record;
    record.SubmissionId = FSubmissionId;
    record.ReturnType = FFacts.SubmissionType;
    record.Time = QDateTime::currentDateTime();
    record.Status = TTransmissionHistory::Prepared();
    record.Package = name;
    record.TIN = FFacts.TIN;
    record.TaxYear = FFacts.TaxYear;
    // If the history cannot be written, the package stays in the outbox and the message says it is
    // unrecorded.
    try {
        TTransmissionHistory(outbox).Add(record);
    } catch (const Exception& e) {
        throw Exception(u"The submission %1 is in the outbox, but it is not recorded. %2"_s.arg(name, e.Message()));
    }
    LogData(u"E-file submission %1 prepared in %2"_s.arg(FSubmissionId, path));
    // The preparer is told the submission is only prepared; no acknowledgement is claimed.
    ShowHostMessage(TTaxInterface::TMessageKind::Information,
                    u"The e-file submission %1 (Form %2) is prepared and in the outbox:\n%3\n\nIt has not been "
                    u"sent to the IRS yet; the IRS has accepted it only once it acknowledges it."_s
                        .arg(FSubmissionId, FFacts.SubmissionType, QDir::toNativeSeparators(path)));
    return record;
}

// ------------------------------------------------------- TxmlMEFSubmission

TxmlMEFSubmission::TxmlMEFSubmission(const QString& xmlTag, IMEFEFileInfo* info)
    : TxmlIRSSubmission(xmlTag), FInfo(info)
{
}

QString TxmlMEFSubmission::ReturnXmlFile() const
{
    // A path set on the submission itself wins; only when it is empty does the info object give
    // one.
    const QString own = TxmlIRSSubmission::ReturnXmlFile();
    if (!own.isEmpty() || !FInfo)
        return own;
    return FInfo->ReturnXmlFile();
}

TSubmissionFacts TxmlMEFSubmission::Facts(const QByteArray& returnXml) const
{
    // The header's values win; the info object fills only what the header left empty, zero or
    // invalid, and FOriginator the EFIN last of all.
    TSubmissionFacts facts = HeaderFacts(returnXml, ReturnXmlFile());
    if (FInfo) {
        if (facts.EFIN.isEmpty())
            facts.EFIN = FInfo->EFIN();
        if (facts.TIN.isEmpty())
            facts.TIN = FInfo->TIN();
        if (facts.SubmissionType.isEmpty())
            facts.SubmissionType = FInfo->SubmissionType();
        if (facts.TaxYear == 0)
            facts.TaxYear = FInfo->TaxYear();
        if (!facts.TaxPeriodBegin.isValid())
            facts.TaxPeriodBegin = FInfo->TaxPeriodBegin();
        if (!facts.TaxPeriodEnd.isValid())
            facts.TaxPeriodEnd = FInfo->TaxPeriodEnd();
    }
    if (facts.EFIN.isEmpty())
        facts.EFIN = FOriginator;
    return facts;
}

void TxmlMEFSubmission::GenManifest(const TSubmissionFacts& facts)
{
    StartElement(XmlTag());
    AddElement(u"SubmissionId"_s, SubmissionId());
    AddElement(u"EFIN"_s, facts.EFIN);
    // The tax year element is written only for a positive year, so an unknown year (0) leaves it
    // out.
    if (facts.TaxYear > 0)
        AddElement(u"TaxYr"_s, QString::number(facts.TaxYear));
    AddElement(u"GovernmentCd"_s, u"IRS"_s);
    AddElement(u"FederalSubmissionTypeCd"_s, facts.SubmissionType);
    AddDate(u"TaxPeriodBeginDt"_s, facts.TaxPeriodBegin);
    AddDate(u"TaxPeriodEndDt"_s, facts.TaxPeriodEnd);
    AddElement(u"TIN"_s, facts.TIN);
    EndElement(XmlTag());
}

void TxmlMEFSubmission::CreateSubmissionFile()
{
    // The info object learns the new id only after the base has made the package without raising.
    TxmlIRSSubmission::CreateSubmissionFile();
    if (FInfo)
        FInfo->SetSubmissionId(SubmissionId());
}
