#include "host/app/NewClient.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int BaseNameLength = 8;

// The digits of an entry typed with dashes or spaces; "" when anything else
// is in it.
QString DigitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c != u'-' && c != u' ')
            return {};
    }
    return digits;
}

bool IsZeros(const QString& digits)
{
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'0'; });
}

// Nine digits, not all zero: no EIN or SSN is 00-0000000, and a return
// filed under it reaches no one.
bool IsIdentifyingNumber(const QString& digits) { return digits.size() == 9 && !IsZeros(digits); }

QString FormatEIN(const QString& digits, QChar clientType)
{
    if (clientType == u'I')
        return digits.left(3) + u'-' + digits.mid(3, 2) + u'-' + digits.mid(5);
    return digits.left(2) + u'-' + digits.mid(2);
}

QString FormatZip(const QString& digits)
{
    return digits.size() == 9 ? digits.left(5) + u'-' + digits.mid(5) : digits;
}

// Base names in use in the folder: of permanent files, and of archives,
// data files and lock files left without one ("ACME24Z", "ACME24Z.lck").
QSet<QString> TakenBaseNames(const QString& folder)
{
    static const QRegularExpression clientEntry(u"^(.+)\\d\\d[A-Za-z](\\.lck)?$"_s);
    QSet<QString> taken;
    for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (file.endsWith(u".prm"_s, Qt::CaseInsensitive))
            taken.insert(file.chopped(4).toUpper());
        else if (const auto match = clientEntry.match(file); match.hasMatch())
            taken.insert(match.captured(1).toUpper());
    }
    return taken;
}

}  // namespace

TEntryProblem CheckNewClient(const TNewClientEntry& entry)
{
    if (entry.Name.trimmed().isEmpty())
        return {u"Enter the client's name."_s, u"edName"_s};
    if (entry.ClientType.isNull() || !TPrmFile::ClientTypes().contains(entry.ClientType))
        return {u"Choose the client's type."_s, u"cmClientType"_s};
    const QString ein = entry.EIN.trimmed();
    if (!ein.isEmpty() && !IsIdentifyingNumber(DigitsOf(ein))) {
        if (entry.ClientType == u'I')
            return {u"The social security number must have nine digits, as 123-45-6789."_s, u"edEIN"_s};
        return {u"The EIN must have nine digits, as 12-3456789."_s, u"edEIN"_s};
    }
    if (entry.FYEndMonth < 1 || entry.FYEndMonth > 12)
        return {u"The fiscal year must end in a month from 1 to 12."_s, u"cmFYEnd"_s};
    const QString state = entry.State.trimmed();
    if (!state.isEmpty() && !GoodStateCode(state))
        return {u"\"%1\" is not a state code."_s.arg(state), u"edState"_s};
    const QString zip = entry.Zip.trimmed();
    if (!zip.isEmpty()) {
        const QString digits = DigitsOf(zip);
        if ((digits.size() != 5 && digits.size() != 9) || IsZeros(digits.left(5)))
            return {u"The ZIP code must have 5 or 9 digits, as 12345 or 12345-6789."_s, u"edZip"_s};
    }
    return {};
}

QString NewClientBaseName(const QString& folder, const QString& name)
{
    // Accented letters count as their plain letter: "Café" gives "CAFE".
    QString stem;
    for (const QChar c : name.normalized(QString::NormalizationForm_KD))
        if (c.unicode() < 128 && (c.isLetter() || c.isDigit()))
            stem += c.toUpper();
    if (stem.isEmpty())
        stem = u"CLIENT"_s;

    const QSet<QString> taken = TakenBaseNames(folder);
    QString candidate = stem.left(BaseNameLength);
    for (int number = 1; taken.contains(candidate); ++number) {
        const QString digits = QString::number(number);
        candidate = stem.left(BaseNameLength - digits.size()) + digits;
    }
    return candidate;
}

QString CreateClient(const QString& folder, const TNewClientEntry& entry)
{
    if (const TEntryProblem problem = CheckNewClient(entry); !problem.Message.isEmpty())
        throw EInvalidEntry(problem.Message);
    if (!QDir().mkpath(folder))
        throw Exception(u"The client folder %1 cannot be made."_s.arg(QDir::toNativeSeparators(folder)));

    TPrmFile prm;
    prm.Name = entry.Name.trimmed();
    prm.ClientType = entry.ClientType;
    prm.FYEndMonth = entry.FYEndMonth;
    prm.Address = entry.Address.trimmed();
    prm.City = entry.City.trimmed();
    prm.State = entry.State.trimmed().toUpper();
    const QString ein = DigitsOf(entry.EIN.trimmed());
    prm.SSNorFEIN = ein.isEmpty() ? QString() : FormatEIN(ein, entry.ClientType);
    const QString zip = DigitsOf(entry.Zip.trimmed());
    prm.Zip = zip.isEmpty() ? QString() : FormatZip(zip);

    // The name is taken by making the file, so that a second manager creating
    // a client at the same moment cannot take it too.
    for (int attempt = 0; attempt < 100; ++attempt) {
        prm.ClientFile = QDir(folder).filePath(NewClientBaseName(folder, prm.Name));
        QFile reserve(prm.Path());
        if (!reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (reserve.exists())
                continue;
            throw Exception(u"The client's permanent file %1 cannot be made: %2"_s.arg(
                QDir::toNativeSeparators(prm.Path()), reserve.errorString()));
        }
        reserve.close();
        try {
            prm.Save();
        } catch (...) {
            QFile::remove(prm.Path());
            throw;
        }
        LogData(u"Client created: "_s + prm.ClientFile);
        return prm.ClientFile;
    }
    throw Exception(u"No free client file name for %1 in %2."_s.arg(prm.Name, QDir::toNativeSeparators(folder)));
}

// ---------------------------------------------------------- TfmNewClient

TfmNewClient::TfmNewClient(const QString& folder, QWidget* parent)
    : QDialog(parent), FFolder(folder), edName(new QLineEdit), cmClientType(new QComboBox), edEIN(new QLineEdit),
      cmFYEnd(new QComboBox), edAddress(new QLineEdit), edCity(new QLineEdit), edState(new QLineEdit),
      edZip(new QLineEdit)
{
    setObjectName(u"TfmNewClient"_s);
    setWindowTitle(u"New Client"_s);
    edName->setObjectName(u"edName"_s);
    cmClientType->setObjectName(u"cmClientType"_s);
    edEIN->setObjectName(u"edEIN"_s);
    cmFYEnd->setObjectName(u"cmFYEnd"_s);
    edAddress->setObjectName(u"edAddress"_s);
    edCity->setObjectName(u"edCity"_s);
    edState->setObjectName(u"edState"_s);
    edZip->setObjectName(u"edZip"_s);

    for (const QChar type : TPrmFile::ClientTypes())
        cmClientType->addItem(u"%1 - %2"_s.arg(type).arg(TPrmFile::ClientTypeName(type)), QString(type));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int month = 1; month <= 12; ++month)
        cmFYEnd->addItem(english.monthName(month), month);
    cmFYEnd->setCurrentIndex(11);
    edEIN->setMaxLength(11);
    edEIN->setPlaceholderText(u"12-3456789"_s);
    edState->setMaxLength(2);
    edState->setMaximumWidth(edState->fontMetrics().horizontalAdvance(u"WWWW"_s));
    edZip->setMaxLength(10);
    edName->setMinimumWidth(edName->fontMetrics().averageCharWidth() * 45);

    auto* form = new QFormLayout;
    form->addRow(u"&Name:"_s, edName);
    form->addRow(u"Client &type:"_s, cmClientType);
    form->addRow(u"&EIN or SSN:"_s, edEIN);
    form->addRow(u"&Fiscal year ends in:"_s, cmFYEnd);
    form->addRow(u"&Address:"_s, edAddress);
    form->addRow(u"&City:"_s, edCity);
    form->addRow(u"&State:"_s, edState);
    form->addRow(u"&ZIP code:"_s, edZip);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { TryAccept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TNewClientEntry TfmNewClient::Entry() const
{
    TNewClientEntry entry;
    entry.Name = edName->text();
    const QString type = cmClientType->currentData().toString();
    entry.ClientType = type.isEmpty() ? QChar() : type[0];
    entry.EIN = edEIN->text();
    entry.FYEndMonth = cmFYEnd->currentData().toInt();
    entry.Address = edAddress->text();
    entry.City = edCity->text();
    entry.State = edState->text();
    entry.Zip = edZip->text();
    return entry;
}

void TfmNewClient::SetEntry(const TNewClientEntry& entry)
{
    edName->setText(entry.Name);
    cmClientType->setCurrentIndex(cmClientType->findData(QString(entry.ClientType)));
    edEIN->setText(entry.EIN);
    cmFYEnd->setCurrentIndex(cmFYEnd->findData(entry.FYEndMonth));
    edAddress->setText(entry.Address);
    edCity->setText(entry.City);
    edState->setText(entry.State);
    edZip->setText(entry.Zip);
}

bool TfmNewClient::TryAccept()
{
    const TNewClientEntry entry = Entry();
    if (const TEntryProblem problem = CheckNewClient(entry); !problem.Message.isEmpty()) {
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, problem.Message);
        if (auto* field = findChild<QWidget*>(problem.Field))
            field->setFocus();
        return false;
    }
    try {
        FCreated = CreateClient(FFolder, entry);
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
        return false;
    }
    accept();
    return true;
}
