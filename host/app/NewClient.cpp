/*
 * Checks, stores and edits a client's identifying entry. CheckNewClient returns the first outright
 * problem with the object name of its field, and NewClientQuestions returns yes-or-no doubts:
 * another client of the same type with the same number, or a ZIP code outside the state.
 * NewClientBaseName derives a free eight-character base name from the client's name. CreateClient
 * reserves the permanent file under that name before saving, and UpdateClient rewrites an existing
 * file, keeping its type. The TfmNewClient dialog serves both creating and editing: TryAccept runs
 * the checks, asks the questions in order, then creates or updates, and Enter moves through the
 * fields.
 */
#include "host/app/NewClient.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/app/Programs.h"
#include "host/app/email/EMailAddress.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/ZipStates.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Base names never exceed this; when digits are added to tell clients apart, they replace trailing
// letters rather than lengthening the name.
constexpr int BaseNameLength = 8;

// The digits of an entry typed with dashes or spaces; "" when anything else
// is in it.
QString DigitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        // Only ASCII digits count, since QChar::isDigit also accepts other scripts' digits.
        // "12-345 6789" gives "123456789"; "12/3456789" gives "" because of the slash.
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c != u'-' && c != u' ')
            return {};
    }
    return digits;
}

bool IsZeros(const QString& digits)
{
    // An empty string counts as all zeros, so callers check the length first.
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'0'; });
}

// Nine digits, not all zero: no EIN or SSN is 00-0000000, and a return
// filed under it reaches no one.
bool IsIdentifyingNumber(const QString& digits) { return digits.size() == 9 && !IsZeros(digits); }

// Accepts the lower-case letter too.
bool IsIndividual(QChar clientType) { return clientType.toUpper() == u'I'; }

// How the number is grouped: nine digits together, or as an EIN (12-3456789)
// or an SSN (123-45-6789), with dashes or blanks.
enum class TNumberPattern { Plain, EIN, SSN, Other };

TNumberPattern PatternOf(const QString& number)
{
    // The patterns are compiled once and anchored at both ends. In the SSN form each separator may
    // be a dash or a blank independently, so "123-45 6789" matches.
    static const QRegularExpression plain(u"^\\d{9}$"_s);
    static const QRegularExpression ein(u"^\\d{2}[- ]\\d{7}$"_s);
    static const QRegularExpression ssn(u"^\\d{3}[- ]\\d{2}[- ]\\d{4}$"_s);
    if (plain.match(number).hasMatch())
        return TNumberPattern::Plain;
    if (ein.match(number).hasMatch())
        return TNumberPattern::EIN;
    if (ssn.match(number).hasMatch())
        return TNumberPattern::SSN;
    return TNumberPattern::Other;
}

// The name of the number the client type uses, for the duplicate question's wording.
QString NumberName(QChar clientType) { return IsIndividual(clientType) ? u"social security number"_s : u"EIN"_s; }

QString FormatEIN(const QString& digits, QChar clientType)
{
    // Expects nine digits: "123456789" becomes "123-45-6789" for an individual and "12-3456789"
    // for any other type.
    if (IsIndividual(clientType))
        return digits.left(3) + u'-' + digits.mid(3, 2) + u'-' + digits.mid(5);
    return digits.left(2) + u'-' + digits.mid(2);
}

QString FormatZip(const QString& digits)
{
    // Nine digits become "12345-6789"; five are kept as they are.
    return digits.size() == 9 ? digits.left(5) + u'-' + digits.mid(5) : digits;
}

// Base names in use in the folder: of permanent files, and of archives,
// data files and lock files left without one ("ACME24Z", "ACME24Z.lck").
QSet<QString> TakenBaseNames(const QString& folder)
{
    // A base name, two digits, one letter and an optional ".lck". The greedy group takes all it
    // can, so "ACME24Z" yields "ACME" while "ACME2024Z" yields "ACME20". Names are upper-cased, so
    // taken names compare without regard to case.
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

QString StateText(const QString& code)
{
    // The code followed by its name in parentheses; an unknown code is shown bare.
    const QString name = StateCodeToName(code);
    return name.isEmpty() ? code : u"%1 (%2)"_s.arg(code, name);
}

// The entry's values as the permanent file keeps them.
void PutEntry(TPrmFile& prm, const TNewClientEntry& entry)
{
    // Trims every text and upper-cases the state. The number is regrouped by prm.ClientType, so
    // callers set the type before this. Callers run Refuse first, so a non-empty number or ZIP
    // holds only digits, dashes and blanks.
    prm.Name = entry.Name.trimmed();
    prm.FYEndMonth = entry.FYEndMonth;
    prm.Address = entry.Address.trimmed();
    prm.City = entry.City.trimmed();
    prm.State = entry.State.trimmed().toUpper();
    const QString ein = DigitsOf(entry.EIN.trimmed());
    // DigitsOf yields "" for an empty entry, so the stored number is cleared rather than
    // formatted.
    prm.SSNorFEIN = ein.isEmpty() ? QString() : FormatEIN(ein, prm.ClientType);
    const QString zip = DigitsOf(entry.Zip.trimmed());
    prm.Zip = zip.isEmpty() ? QString() : FormatZip(zip);
    prm.EMail = entry.EMail.trimmed();
    prm.Addressee = entry.Addressee.trimmed();
    prm.SalutationName = entry.SalutationName.trimmed();
}

void Refuse(const TNewClientEntry& entry)
{
    // Throws EInvalidEntry with the dialog's own message, so CreateClient and UpdateClient never
    // store an entry the dialog would refuse.
    if (const TEntryProblem problem = CheckNewClient(entry); !problem.Message.isEmpty())
        throw EInvalidEntry(problem.Message);
}

}  // namespace

bool AskYesNo(const QString& question)
{
    // The host's Confirm hook answers when one is installed; otherwise the plain confirmation
    // dialog asks.
    if (TaxApi && TaxApi->Confirm)
        return TaxApi->Confirm(question);
    return Confirm(question);
}

// Returns the first problem in field order, or an empty Message when there is none. The Field
// values are the object names Build gives the widgets, so FocusField can find them.
TEntryProblem CheckNewClient(const TNewClientEntry& entry)
{
    const QString name = entry.Name.trimmed();
    if (name.isEmpty())
        return {u"Enter the client's name."_s, u"edName"_s};
    // The length is counted after trimming, so surrounding blanks do not count against the limit.
    if (name.size() > ClientNameLength)
        return {u"The client's name may have at most %1 characters, as the returns print it; this one has %2."_s.arg(
                    ClientNameLength)
                    .arg(name.size()),
            u"edName"_s};
    // A null type is what Entry yields when the type combo box has nothing chosen.
    if (entry.ClientType.isNull() || !TPrmFile::ClientTypes().contains(entry.ClientType))
        return {u"Choose the client's type."_s, u"cmClientType"_s};
    const QString ein = entry.EIN.trimmed();
    if (!ein.isEmpty()) {
        const TNumberPattern pattern = PatternOf(ein);
        const bool individual = IsIndividual(entry.ClientType);
        // A business number grouped as an SSN gets its own message naming the type, rather than
        // the generic one below.
        if (!individual && pattern == TNumberPattern::SSN)
            return {u"%1 is a social security number. A client of type %2 is known by its EIN, as 12-3456789."_s.arg(
                        ein, TPrmFile::ClientTypeName(entry.ClientType)),
                u"edEIN"_s};
        // Nine plain digits suit any type; grouped digits must use the type's own grouping.
        // "12-3456789" for an individual matches the EIN pattern, not SSN, so it is refused, while
        // "123456789" passes for any type.
        const bool grouped = pattern == TNumberPattern::Plain
            || pattern == (individual ? TNumberPattern::SSN : TNumberPattern::EIN);
        // Nine digits, none of them non-zero, is refused too: "000-00-0000" fits the grouping but
        // fails IsIdentifyingNumber.
        if (!grouped || !IsIdentifyingNumber(DigitsOf(ein))) {
            if (individual)
                return {u"The social security number must have nine digits, as 123-45-6789."_s, u"edEIN"_s};
            return {u"The EIN must have nine digits, as 12-3456789."_s, u"edEIN"_s};
        }
    }
    if (entry.FYEndMonth < 1 || entry.FYEndMonth > 12)
        return {u"The fiscal year must end in a month from 1 to 12."_s, u"cmFYEnd"_s};
    const QString state = entry.State.trimmed();
    if (!state.isEmpty() && !GoodStateCode(state))
        return {u"\"%1\" is not a state code."_s.arg(state), u"edState"_s};
    const QString zip = entry.Zip.trimmed();
    if (!zip.isEmpty()) {
        const QString digits = DigitsOf(zip);
        // 5 or 9 digits, the first five not all zeros: "00000-1234" is refused. Letters make
        // DigitsOf return "", whose size 0 is refused as well.
        if ((digits.size() != 5 && digits.size() != 9) || IsZeros(digits.left(5)))
            return {u"The ZIP code must have 5 or 9 digits, as 12345 or 12345-6789."_s, u"edZip"_s};
    }
    const QString email = entry.EMail.trimmed();
    if (!email.isEmpty() && !ValidEMailAddress(email))
        return {u"The E-mail address \"%1\" is not a valid e-mail address, as jane.doe@example.org."_s.arg(email),
                u"edEMail"_s};
    return {};
}

// Returns doubts to ask, not errors. ownClientFile is empty when creating; when editing it names
// the client being edited, which is skipped so it never matches itself.
std::vector<TEntryProblem> NewClientQuestions(const QString& folder, const TNewClientEntry& entry,
    const QString& ownClientFile)
{
    std::vector<TEntryProblem> questions;
    const bool editing = !ownClientFile.isEmpty();

    const QString digits = DigitsOf(entry.EIN.trimmed());
    if (!digits.isEmpty()) {
        const QChar type = entry.ClientType.toUpper();
        // A client whose file cannot be loaded is skipped here.
        for (const QString& clientFile : TPrmFile::ClientFiles(folder)) {
            if (clientFile == ownClientFile)
                continue;
            TPrmFile other;
            try {
                other.Load(clientFile);
            } catch (const Exception&) {
                continue;  // the list shows why; it names no number to compare
            }
            // Both the type and the bare digits must match, so "52-1234567" and "521234567" are
            // the same number, while a different type never makes a duplicate.
            if (other.ClientType != type || DigitsOf(other.SSNorFEIN) != digits)
                continue;
            const QString number = FormatEIN(digits, type);
            QString question = u"The client %1 (%2) has the same client type, %3, and the same %4, %5."_s.arg(
                other.Name, QFileInfo(clientFile).fileName(), TPrmFile::ClientTypeName(type), NumberName(type), number);
            question += editing ? u" Give this client that %1 as well?"_s.arg(NumberName(type))
                                : u" Create another client with this %1?"_s.arg(NumberName(type));
            questions.push_back({question, u"edEIN"_s});
            // Stops at the first match, so at most one duplicate question is asked.
            break;
        }
    }

    if (!ZipFitsState(entry.Zip, entry.State)) {
        const QString zip = entry.Zip.trimmed();
        const QStringList states = StatesOfZip(zip);
        QStringList named;
        for (const QString& state : states)
            named << StateText(state);
        // "no state" when StatesOfZip finds none for the ZIP code.
        const QString where = named.isEmpty() ? u"no state"_s : named.join(u", "_s);
        questions.push_back({u"The ZIP code %1 is not one of %2: ZIP codes beginning %3 are in %4. Keep this ZIP code?"_s
                                 .arg(zip, StateText(entry.State.trimmed().toUpper()), zip.left(3), where),
            u"edZip"_s});
    }
    return questions;
}

QString NewClientBaseName(const QString& folder, const QString& name)
{
    // Accented letters count as their plain letter: "Café" gives "CAFE".
    QString stem;
    // Compatibility decomposition splits an accented letter into its plain letter and a combining
    // mark; the mark, being non-ASCII, is dropped along with blanks and punctuation.
    for (const QChar c : name.normalized(QString::NormalizationForm_KD))
        if (c.unicode() < 128 && (c.isLetter() || c.isDigit()))
            stem += c.toUpper();
    // A name with no ASCII letter or digit left still gets a base name.
    if (stem.isEmpty())
        stem = u"CLIENT"_s;

    const QSet<QString> taken = TakenBaseNames(folder);
    QString candidate = stem.left(BaseNameLength);
    // Worked through: "Harbor Marine Supply" gives the stem "HARBORMARINESUPPLY". If HARBORMA is
    // taken, HARBORM1 through HARBORM9 are tried, then HARBOR10, the digits always replacing the
    // last letters. A short stem "ACME" becomes ACME1.
    for (int number = 1; taken.contains(candidate); ++number) {
        const QString digits = QString::number(number);
        candidate = stem.left(BaseNameLength - digits.size()) + digits;
    }
    return candidate;
}

QString CreateClient(const QString& folder, const TNewClientEntry& entry)
{
    // The entry is judged before any folder or file is made.
    Refuse(entry);
    if (!QDir().mkpath(folder))
        throw Exception(u"The client folder %1 cannot be made."_s.arg(QDir::toNativeSeparators(folder)));

    TPrmFile prm;
    // The type is set before PutEntry, which groups the number by it.
    prm.ClientType = entry.ClientType.toUpper();
    PutEntry(prm, entry);

    // The name is taken by making the file, so that a second manager creating
    // a client at the same moment cannot take it too.
    for (int attempt = 0; attempt < 100; ++attempt) {
        prm.ClientFile = QDir(folder).filePath(NewClientBaseName(folder, prm.Name));
        QFile reserve(prm.Path());
        // NewOnly fails when the file already exists, which is the case that retries; any other
        // failure to open is an error.
        if (!reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (reserve.exists())
                continue;
            throw Exception(u"The client's permanent file %1 cannot be made: %2"_s.arg(
                QDir::toNativeSeparators(prm.Path()), reserve.errorString()));
        }
        // The empty file is closed before Save writes the permanent file.
        reserve.close();
        try {
            prm.Save();
        } catch (...) {
            // A failed save removes the reserved empty file, so no empty permanent file keeps the
            // name.
            QFile::remove(prm.Path());
            throw;
        }
        LogData(u"Client created: "_s + prm.ClientFile);
        return prm.ClientFile;
    }
    // Reached only after 100 names, each taken between derivation and creation.
    throw Exception(u"No free client file name for %1 in %2."_s.arg(prm.Name, QDir::toNativeSeparators(folder)));
}

void UpdateClient(const QString& clientFile, const TNewClientEntry& entry)
{
    TPrmFile prm;
    prm.Load(clientFile);
    // The client's type always comes from the stored file: the entry is judged and stored with it,
    // whatever type the entry holds.
    TNewClientEntry judged = entry;
    judged.ClientType = prm.ClientType;
    Refuse(judged);
    PutEntry(prm, judged);
    // The file keeps its name and base name whatever the new client name is.
    prm.Save();
    LogData(u"Client changed: "_s + clientFile);
}

// ---------------------------------------------------------- TfmNewClient

TfmNewClient::TfmNewClient(const QString& folder, QWidget* parent)
    : QDialog(parent), FFolder(folder), edName(new QLineEdit), cmClientType(new QComboBox), edEIN(new QLineEdit),
      cmFYEnd(new QComboBox), edAddress(new QLineEdit), edCity(new QLineEdit), edState(new QLineEdit),
      edZip(new QLineEdit), edEMail(new QLineEdit), edAddressee(new QLineEdit), edSalutation(new QLineEdit)
{
    setWindowTitle(u"New Client"_s);
    // A preparer used to a package of every return looks for the others. A
    // partnership or S corporation has its Schedules K-2 and K-3 here, not
    // its return: the note says which is which.
    const auto joined = [](const QStringList& names) {
        // "A", "A and B" or "A, B and C"; an empty list gives an empty string.
        return names.size() > 1 ? names.mid(0, names.size() - 1).join(u", "_s) + u" and "_s + names.last()
                                : names.value(0);
    };
    QStringList returns;
    QStringList schedules;
    for (const QChar type : ShippedClientTypes())
        (ProgramOfClientType(type) == prPassThrough ? schedules : returns) << TPrmFile::ClientTypeName(type);
    QString note = u"Returns are prepared here for %1 clients."_s.arg(joined(returns));
    if (!schedules.isEmpty())
        note = u"Returns are prepared here for %1 clients, Schedules K-2 and K-3 for %2 clients."_s.arg(
            joined(returns), joined(schedules));
    Build(ShippedClientTypes(), note);
    // Exempt is preselected when it is among the types; otherwise findData returns -1 and the
    // first type is chosen.
    cmClientType->setCurrentIndex(std::max(0, cmClientType->findData(u"E"_s)));
}

TfmNewClient::TfmNewClient(const TPrmFile& client, QWidget* parent)
    : QDialog(parent), FFolder(QFileInfo(client.ClientFile).path()), FEditing(client.ClientFile),
      edName(new QLineEdit), cmClientType(new QComboBox), edEIN(new QLineEdit), cmFYEnd(new QComboBox),
      edAddress(new QLineEdit), edCity(new QLineEdit), edState(new QLineEdit), edZip(new QLineEdit),
      edEMail(new QLineEdit), edAddressee(new QLineEdit), edSalutation(new QLineEdit)
{
    setWindowTitle(u"Edit Client"_s);
    // The combo box holds only the client's own type and is disabled, since UpdateClient keeps the
    // stored type anyway.
    Build(QString(client.ClientType));
    cmClientType->setEnabled(false);
    // A name longer than the returns take, kept from an older file, is shown
    // whole: the preparer shortens it, nothing is cut unseen.
    edName->setMaxLength(std::max<int>(ClientNameLength, client.Name.size()));
    TNewClientEntry entry;
    entry.Name = client.Name;
    entry.ClientType = client.ClientType;
    entry.EIN = client.SSNorFEIN;
    entry.FYEndMonth = client.FYEndMonth;
    entry.Address = client.Address;
    entry.City = client.City;
    entry.State = client.State;
    entry.Zip = client.Zip;
    entry.EMail = client.EMail;
    entry.Addressee = client.Addressee;
    entry.SalutationName = client.SalutationName;
    SetEntry(entry);
}

void TfmNewClient::Build(const QString& types, const QString& note)
{
    // The object names match the Field values CheckNewClient and NewClientQuestions return, and
    // the names by which widgets are looked up.
    setObjectName(u"TfmNewClient"_s);
    edName->setObjectName(u"edName"_s);
    cmClientType->setObjectName(u"cmClientType"_s);
    edEIN->setObjectName(u"edEIN"_s);
    cmFYEnd->setObjectName(u"cmFYEnd"_s);
    edAddress->setObjectName(u"edAddress"_s);
    edCity->setObjectName(u"edCity"_s);
    edState->setObjectName(u"edState"_s);
    edZip->setObjectName(u"edZip"_s);
    edEMail->setObjectName(u"edEMail"_s);
    edAddressee->setObjectName(u"edAddressee"_s);
    edSalutation->setObjectName(u"edSalutation"_s);

    for (const QChar type : types)
        cmClientType->addItem(u"%1 - %2"_s.arg(type).arg(TPrmFile::ClientTypeName(type)), QString(type));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The item data is the month number 1 to 12, under English month names whatever the system
    // locale.
    for (int month = 1; month <= 12; ++month)
        cmFYEnd->addItem(english.monthName(month), month);
    // Index 11, December, is the year end preselected for a new client.
    cmFYEnd->setCurrentIndex(11);
    edName->setMaxLength(ClientNameLength);
    edName->setToolTip(u"At most %1 characters: the returns print no more."_s.arg(ClientNameLength));
    // Eleven characters hold an SSN with both separators, as "123-45-6789".
    edEIN->setMaxLength(11);
    edEIN->setPlaceholderText(u"12-3456789"_s);
    edState->setMaxLength(2);
    edState->setMaximumWidth(edState->fontMetrics().horizontalAdvance(u"WWWW"_s));
    // Ten characters hold a nine-digit ZIP code with its dash.
    edZip->setMaxLength(10);
    edEMail->setMaxLength(254);
    edEMail->setPlaceholderText(u"jane.doe@example.org"_s);
    edAddressee->setToolTip(u"How letters address the client, as Ms. Jane Doe."_s);
    edSalutation->setToolTip(u"The name after \"Dear\" in letters, as Jane."_s);
    // Wide enough for a name of the full length with some room to spare.
    edName->setMinimumWidth(edName->fontMetrics().averageCharWidth() * (ClientNameLength + 8));

    auto* form = new QFormLayout;
    form->addRow(u"&Name:"_s, edName);
    form->addRow(u"Client &type:"_s, cmClientType);
    if (!note.isEmpty()) {
        auto* label = new QLabel(note);
        label->setObjectName(u"lbReturnPrograms"_s);
        label->setWordWrap(true);
        form->addRow(QString(), label);
    }
    form->addRow(u"&EIN or SSN:"_s, edEIN);
    form->addRow(u"&Fiscal year ends in:"_s, cmFYEnd);
    form->addRow(u"&Address:"_s, edAddress);
    form->addRow(u"&City:"_s, edCity);
    form->addRow(u"&State:"_s, edState);
    form->addRow(u"&ZIP code:"_s, edZip);
    form->addRow(u"E-&mail address:"_s, edEMail);
    form->addRow(u"A&ddressee:"_s, edAddressee);
    form->addRow(u"Sa&lutation:"_s, edSalutation);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    btOK = buttons->button(QDialogButtonBox::Ok);
    btOK->setObjectName(u"btOK"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // OK runs TryAccept instead of accept, so the dialog closes only once the checks, questions
    // and save succeed.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { TryAccept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TNewClientEntry TfmNewClient::Entry() const
{
    TNewClientEntry entry;
    entry.Name = edName->text();
    // An empty data value gives a null type, which CheckNewClient refuses.
    const QString type = cmClientType->currentData().toString();
    entry.ClientType = type.isEmpty() ? QChar() : type[0];
    entry.EIN = edEIN->text();
    entry.FYEndMonth = cmFYEnd->currentData().toInt();
    entry.Address = edAddress->text();
    entry.City = edCity->text();
    entry.State = edState->text();
    entry.Zip = edZip->text();
    entry.EMail = edEMail->text();
    entry.Addressee = edAddressee->text();
    entry.SalutationName = edSalutation->text();
    return entry;
}

void TfmNewClient::SetEntry(const TNewClientEntry& entry)
{
    edName->setText(entry.Name);
    // A type or month not among the items gives findData -1, which leaves that combo box with
    // nothing chosen.
    cmClientType->setCurrentIndex(cmClientType->findData(QString(entry.ClientType)));
    edEIN->setText(entry.EIN);
    cmFYEnd->setCurrentIndex(cmFYEnd->findData(entry.FYEndMonth));
    edAddress->setText(entry.Address);
    edCity->setText(entry.City);
    edState->setText(entry.State);
    edZip->setText(entry.Zip);
    edEMail->setText(entry.EMail);
    edAddressee->setText(entry.Addressee);
    edSalutation->setText(entry.SalutationName);
}

void TfmNewClient::FocusField(const QString& name)
{
    // A name with no matching child does nothing.
    if (auto* field = findChild<QWidget*>(name))
        field->setFocus(Qt::OtherFocusReason);
}

bool TfmNewClient::TryAccept()
{
    // The order is: outright problems, then each question, then the save. A problem or a No stops
    // with the dialog open and the focus on the field concerned.
    const TNewClientEntry entry = Entry();
    if (const TEntryProblem problem = CheckNewClient(entry); !problem.Message.isEmpty()) {
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, problem.Message);
        FocusField(problem.Field);
        return false;
    }
    for (const TEntryProblem& question : NewClientQuestions(FFolder, entry, FEditing)) {
        if (!AskYesNo(question.Message)) {
            FocusField(question.Field);
            return false;
        }
    }
    try {
        if (FEditing.isEmpty()) {
            // FCreated holds the client file, new or edited, for the caller once the dialog is
            // accepted.
            FCreated = CreateClient(FFolder, entry);
        } else {
            UpdateClient(FEditing, entry);
            FCreated = FEditing;
        }
    } catch (const Exception& e) {
        // A failed create or update is reported and the dialog stays open with the entry as typed.
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
        return false;
    }
    accept();
    return true;
}

void TfmNewClient::keyPressEvent(QKeyEvent* event)
{
    // Enter moves on from field to field, as on every page; from the last
    // field it reaches OK, where Enter accepts. A button takes it as usual.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier);
    QWidget* focused = focusWidget();
    if (enter && focused && !qobject_cast<QPushButton*>(focused)) {
        QWidget* const fields[] = {edName,  cmClientType, edEIN,  cmFYEnd,     edAddress,   edCity,
                                   edState, edZip,        edEMail, edAddressee, edSalutation};
        // A focused widget outside the list, or the last field, goes straight to OK.
        const auto at = std::find(std::begin(fields), std::end(fields), focused);
        QWidget* next = btOK;
        if (at != std::end(fields))
            for (auto later = at + 1; later != std::end(fields); ++later)
                if ((*later)->isEnabled()) {
                    next = *later;
                    break;
                }
        next->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
