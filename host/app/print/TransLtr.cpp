#include "host/app/print/TransLtr.h"

#include "host/app/ClientFilesOfYear.h"
#include "host/app/DmCommon.h"
#include "host/app/FirmInfo.h"
#include "host/app/IniText.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/ClientEntry.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/PersonName.h"
#include "host/runtime/util/StrFuncs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- default texts
//
// The default paragraphs are compiled into the program rather than kept as a
// file in the data folder: a season's wording ships with the build that
// computes that season's returns, there is no file to go missing or be
// damaged on a preparer's machine, and what a preparer changes for a client
// lives in that client's copy, which keeps only the changed paragraphs (a
// paragraph the preparer never touched follows the program's wording).

const QString AddressBlock = u"@Date@\n"
                             "\n"
                             "@AddresseeAndCorpName@\n"
                             "@AddresseeAndCorpName2@\n"
                             "@AddresseeAndCorpName3@\n"
                             "@AddressAndCity@\n"
                             "@AddressAndCity2@\n"
                             "\n"
                             "Dear @SalutationName@:\n"
                             "\n"_s;

// The corporation's address may take a third line: a foreign one's country
// and postal code.
const QString CorpAddressBlock = QString(AddressBlock).replace(u"@AddressAndCity2@\n"_s,
                                                               u"@AddressAndCity2@\n@AddressAndCity3@\n"_s);

const QString IrsAddress = u"          Department of the Treasury\n"
                           "          @IRS@\n"
                           "          @IRS2@"_s;

// The corporation's IRS address has three lines: a return from abroad goes
// to a post-office box, and a line the address does not have is dropped.
const QString CorpIrsAddress = u"          @IRS@\n"
                               "          @IRS2@\n"
                               "          @IRS3@"_s;

// The paragraphs both programs word alike but for what the return is and who
// files it.
QString PaperOpening(const QString& addressBlock, const QString& what, const QString& signWhere,
                     const QString& irsAddress)
{
    return addressBlock + u"Enclosed is the "_s + what +
           u" of @corpname@ for the tax year ended @TAX-YEAR-END@, prepared from the information you provided. "
           "Please review it, have an officer sign and date "_s +
           signWhere +
           u", and mail it @OnOrBeforeDueDate/ASAP@ to:\n"
           "\n"_s +
           irsAddress +
           u"\n"
           "\n"
           "The return is due @MMMM/DD/YYYY@. Please keep the copy marked for your files."_s;
}

QString EfiledOpening(const QString& addressBlock, const QString& what, const QString& authorization)
{
    return addressBlock + u"Enclosed is a copy of the "_s + what +
           u" of @corpname@ for the tax year ended @TAX-YEAR-END@, prepared from the information you provided. "
           "We file this return electronically. Please review it, have an officer sign "_s +
           authorization +
           u" and return it to us @OnOrBeforeDueDate/ASAP@: we cannot transmit the return until we have it. "
           "Do not mail the return itself.\n"
           "\n"
           "The return is due @MMMM/DD/YYYY@. Please keep the copy for your files."_s;
}

QString EstimatedTax(const QString& filer)
{
    return u"The "_s + filer +
           u"'s estimated tax for next year is @TOTALEST@. Please pay it through the Electronic Federal Tax "
           "Payment System (EFTPS) in these installments:\n"
           "\n"
           "     @INSTALLMENTS@\n"
           "     @INSTALLMENTS2@\n"
           "     @INSTALLMENTS3@\n"
           "     @INSTALLMENTS4@"_s;
}

QString WithdrawnTaxDue(const QString& filer, const QString& dateMnemonic)
{
    return u"The return shows tax due of @TAXDUE@, which will be withdrawn electronically from the "_s + filer +
           u"'s bank account on "_s + dateMnemonic + u". Please make sure the funds are available on that date."_s;
}

const QString NoTaxDue = u"No tax is due with the return."_s;

const QString Overpayment = u"The return shows an overpayment of @OVERPAID@. Of it, @APPLIED@ is applied to next "
                            "year's estimated tax and @REFUND@ is to be refunded."_s;

const QString Closing = u"Thank you for letting us serve @corpname@. If you have any questions about the return, "
                        "please call us.\n"
                        "\n"
                        "Sincerely,\n"
                        "\n"
                        "\n"
                        "\n"
                        "@FirmNameAddrPhone@\n"
                        "@FirmNameAddrPhone2@\n"
                        "@FirmNameAddrPhone3@\n"
                        "@FirmNameAddrPhone4@"_s;

const std::map<int, QString>& ExemptDefaults()
{
    static const std::map<int, QString> texts = {
        {1, PaperOpening(AddressBlock, u"@YY@ Form @990FORM@"_s, u"@990SIGNPAGE@"_s, IrsAddress)},
        {2, PaperOpening(AddressBlock, u"@YY@ Form 990-T"_s, u"it"_s, IrsAddress)},
        {3, u"The return shows tax due of @TAXDUE@. Please mail a check for that amount, payable to "
            "\"United States Treasury\", with the return, or pay it through the Electronic Federal Tax "
            "Payment System (EFTPS) @OnOrBeforeDueDate/ASAP@."_s},
        {4, NoTaxDue},
        {5, Overpayment},
        {6, EstimatedTax(u"organization"_s)},
        {7, Closing},
        {8, QString()},
        {9, EfiledOpening(AddressBlock, u"@YY@ Form @990FORM@"_s, u"Form 8879-TE"_s)},
        {10, EfiledOpening(AddressBlock, u"@YY@ Form 990-T"_s, u"Form 8879-TE"_s)},
        {11, WithdrawnTaxDue(u"organization"_s, u"@PAYDATE@"_s)},
    };
    return texts;
}

const std::map<int, QString>& CorporationDefaults()
{
    static const std::map<int, QString> texts = {
        {1, PaperOpening(CorpAddressBlock, u"@YY@ federal income tax return"_s, u"it"_s, CorpIrsAddress)},
        {2, u"The return shows tax due of @TAXDUE@. Please deposit it through the Electronic Federal Tax "
            "Payment System (EFTPS) @OnOrBeforeDueDate/ASAP@."_s},
        {3, NoTaxDue},
        {4, Overpayment},
        {5, EstimatedTax(u"corporation"_s)},
        {6, Closing},
        {7, QString()},
        {8, u"The return is filed after its due date. Counted to @LATEDATE@, the late filing penalty is "
            "@LATEFILEPEN@, the late payment penalty @LATEPAYPEN@ and the interest on the late payment "
            "@LATEPAYINT@: @LATEFEES@ in all. The IRS will bill the corporation for them."_s},
        {9, CorpAddressBlock +
                u"Enclosed is the amended return (Form 1120-X) of @corpname@ for the tax year ended "
                "@TAX-YEAR-END@, prepared from the information you provided. Please review it, have an officer "
                "sign and date it, and mail it to:\n"
                "\n"_s +
                CorpIrsAddress +
                u"\n"
                "\n"
                "Please keep the copy marked for your files."_s},
        {10, u"The amended return shows additional tax of @ATAXDUE@. Please deposit it through the Electronic "
             "Federal Tax Payment System (EFTPS) when you file the amended return."_s},
        {11, u"The amended return shows an overpayment of @AOVERPAID@. Of it, @AAPPLIED@ is applied to "
             "estimated tax and @AREFUND@ is to be refunded."_s},
        {12, EfiledOpening(CorpAddressBlock, u"@YY@ federal income tax return"_s, u"@8879@"_s)},
        {13, WithdrawnTaxDue(u"corporation"_s, u"@DATETOPAY@"_s)},
    };
    return texts;
}

const std::map<int, QString>* DefaultsOf(int program)
{
    switch (program) {
    case prExempt:
        return &ExemptDefaults();
    case prCorporation:
        return &CorporationDefaults();
    default:
        return nullptr;
    }
}

std::map<int, TTransLtr::TFactory>& LetterClasses()
{
    static std::map<int, TTransLtr::TFactory> classes;
    return classes;
}

// ---------------------------------------------------------------- the client's copy

const QString LetterFormat = u"ParvenLetter"_s;
constexpr int LetterVersion = 1;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Lines at most width characters long, broken at blanks; a line's leading
// blanks indent its continuation lines too, so an indented list stays one.
QStringList Wrap(const QString& line, int width)
{
    QString rest = line;
    while (rest.endsWith(u' '))
        rest.chop(1);
    if (rest.size() <= width)
        return {rest};
    qsizetype indentSize = 0;
    while (indentSize < rest.size() && rest.at(indentSize) == u' ')
        ++indentSize;
    if (indentSize > width / 2)
        indentSize = 0;
    const QString indent(indentSize, u' ');
    QStringList lines;
    while (rest.size() > width) {
        qsizetype cut = rest.lastIndexOf(u' ', width);
        if (cut <= indentSize)
            cut = width;  // a word longer than the line breaks where it must
        lines << rest.left(cut);
        qsizetype next = cut;
        while (next < rest.size() && rest.at(next) == u' ')
            ++next;
        rest = indent + rest.mid(next);
    }
    if (!rest.trimmed().isEmpty())
        lines << rest;
    return lines;
}

// The stem of a mnemonic, by which the lines of a group find their first:
// "@FirmNameAddr3@" -> "FirmNameAddr".
QString Stem(const QString& mnemonic)
{
    QString stem = mnemonic.mid(1, mnemonic.size() - 2);
    while (!stem.isEmpty() && stem.back().isDigit())
        stem.chop(1);
    return stem.toLower();
}

}  // namespace

// ---------------------------------------------------------------- settings

TTransLtrSettings TTransLtrSettings::Load(const QString& iniFile, const QString& preparer)
{
    TTransLtrSettings settings;
    if (preparer.trimmed().isEmpty() || !QFileInfo(iniFile).isFile())
        return settings;
    QSettings ini(iniFile, PlainIniFormat());
    for (const QString& group : ini.childGroups()) {
        if (group.compare(preparer.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        const QString dated = ini.value(group + u"/DatedLetters"_s).toString().trimmed();
        if (!dated.isEmpty())
            settings.DatedLetters = dated.compare(u"N"_s, Qt::CaseInsensitive) != 0;
    }
    return settings;
}

void TTransLtrSettings::Save(const QString& iniFile, const QString& preparer) const
{
    if (preparer.trimmed().isEmpty())
        throw Exception(u"The letter settings belong to a preparer; none is signed in."_s);
    QString section = preparer.trimmed();
    TIniFile ini(iniFile, SettingsFileWhat);
    for (const QString& group : ini.childGroups())
        if (group.compare(section, Qt::CaseInsensitive) == 0)
            section = group;
    ini.setValue(section + u"/DatedLetters"_s, DatedLetters ? u"Y"_s : u"N"_s);
    ini.Save();
}

TTransLtrSettings TransLtrSettings(const TReturn*)
{
    if (!TaxApi)
        return {};
    return TTransLtrSettings::Load(TaxApi->GetPreparerIniFile(), TaxApi->CurrentPreparer());
}

// ---------------------------------------------------------------- the letter

TTransLtr::TTransLtr(int program, TTransLtrSettings settings, TControlledDataModule* dataModule)
    : FProgram(program), FSettings(settings), FDataModule(dataModule)
{
}

TTransLtr::~TTransLtr() = default;

void TTransLtr::Add(const QString& mnemonic, const QString& value, bool firstOfGroup)
{
    for (TMnemonic& known : FMnemonics)
        if (known.Name.compare(mnemonic, Qt::CaseInsensitive) == 0) {
            known.Value = value;
            known.FirstOfGroup = firstOfGroup;
            return;
        }
    FMnemonics.push_back({mnemonic, value, QString(), firstOfGroup});
}

void TTransLtr::SetHint(const QString& mnemonic, const QString& hint)
{
    for (TMnemonic& known : FMnemonics)
        if (known.Name.compare(mnemonic, Qt::CaseInsensitive) == 0)
            known.Hint = hint;
}

const TTransLtr::TMnemonic* TTransLtr::FindMnemonic(const QString& mnemonic) const
{
    for (const TMnemonic& known : FMnemonics)
        if (known.Name.compare(mnemonic, Qt::CaseInsensitive) == 0)
            return &known;
    return nullptr;
}

QString TTransLtr::Value(const QString& mnemonic) const
{
    const TMnemonic* known = FindMnemonic(mnemonic);
    return known ? known->Value : QString();
}

void TTransLtr::AddMgrLetterMnemonics(const ICalcElement* name, const ICalcElement* name2,
                                      const ICalcElement* address, const QString& cityLine)
{
    const TPrmFile* client = TaxApi ? TaxApi->PrmFile() : nullptr;
    const TFirmInfo* firm = TaxApi ? TaxApi->FirmInfo() : nullptr;
    const QString addressee = client ? client->Addressee.trimmed() : QString();
    const QString first = ReturnOrPrm(u"1st"_s, name);
    const QString second = ReturnOrPrm(u"2nd"_s, name2);
    const QString street = address && !address->IsEmpty() ? address->Text().trimmed()
                                                           : (client ? client->Address.trimmed() : QString());
    QString city = cityLine.trimmed();
    if (city.isEmpty() && client) {
        const QString stateZip = (client->State.trimmed() + u' ' + client->Zip.trimmed()).trimmed();
        city = client->City.trimmed().isEmpty() ? stateZip : client->City.trimmed() + u", "_s + stateZip;
    }
    const QString firmName = GetFirmNameOrNull();
    const QString firmAddress = firm ? firm->Address.trimmed() : QString();
    const QString firmCity = firm ? firm->GetCityLine() : QString();
    const QString firmPhone = firm ? PhoneDisplay(firm->GetFirmPhone()) : QString();

    Add(u"@Date@"_s, GetPrintDate(DmCommon ? DmCommon->cePrintDate : nullptr), false);
    Add(u"@Addressee@"_s, addressee, false);
    // A letter never opens "Dear :": without a salutation it greets the
    // addressee by name, as "Ms. Lee" - the office the address block adds
    // after the name ("Ms. Ann Lee, Treasurer") is no part of a greeting.
    QString salutation = client ? client->SalutationName.trimmed() : QString();
    if (salutation.isEmpty())
        salutation = TPersonName::Parse(addressee).Salutation();
    if (salutation.isEmpty())
        salutation = u"Sir or Madam"_s;
    Add(u"@SalutationName@"_s, salutation, false);
    Add(u"@corpname@"_s, first, true);
    Add(u"@corpname2@"_s, second, false);
    Add(u"@AddressAndCity@"_s, street, true);
    Add(u"@AddressAndCity2@"_s, city, false);
    Add(u"@AddresseeAndCorpName@"_s, addressee, true);
    Add(u"@AddresseeAndCorpName2@"_s, first, false);
    Add(u"@AddresseeAndCorpName3@"_s, second, false);
    Add(u"@FirmNameAddr@"_s, firmName, true);
    Add(u"@FirmNameAddr2@"_s, firmAddress, false);
    Add(u"@FirmNameAddr3@"_s, firmCity, false);
    Add(u"@FirmNameAddrPhone@"_s, firmName, true);
    Add(u"@FirmNameAddrPhone2@"_s, firmAddress, false);
    Add(u"@FirmNameAddrPhone3@"_s, firmCity, false);
    Add(u"@FirmNameAddrPhone4@"_s, firmPhone, false);
}

QString TTransLtr::Fill(const QString& text) const
{
    // Grouped mnemonics: those whose stem is the stem of a group's first.
    QStringList groupStems;
    for (const TMnemonic& known : FMnemonics)
        if (known.FirstOfGroup)
            groupStems << Stem(known.Name);
    const auto grouped = [&](const TMnemonic& known) { return groupStems.contains(Stem(known.Name)); };

    QStringList out;
    for (const QString& line : text.split(u'\n')) {
        QString filled;
        bool onlyEmptyGrouped = true;
        bool anyGrouped = false;
        qsizetype i = 0;
        while (i < line.size()) {
            const QChar c = line.at(i);
            if (c == u'@') {
                const qsizetype end = line.indexOf(u'@', i + 1);
                if (end > i) {
                    if (const TMnemonic* known = FindMnemonic(line.mid(i, end - i + 1))) {
                        if (grouped(*known)) {
                            anyGrouped = true;
                            if (!known->Value.trimmed().isEmpty())
                                onlyEmptyGrouped = false;
                        } else {
                            onlyEmptyGrouped = false;
                        }
                        filled += known->Value;
                        i = end + 1;
                        continue;
                    }
                }
            }
            if (!c.isSpace())
                onlyEmptyGrouped = false;
            filled += c;
            ++i;
        }
        if (anyGrouped && onlyEmptyGrouped)
            continue;  // an address or firm line the client or firm does not have
        out << filled;
    }
    return out.join(u'\n');
}

QString TTransLtr::GetTabDescriptions() { return {}; }

QString TTransLtr::TabDescription(int paragraph)
{
    const QStringList names = GetTabDescriptions().split(u'\r');
    return paragraph >= 1 && paragraph <= names.size() ? names.at(paragraph - 1) : QString();
}

std::vector<int> TTransLtr::PrintOrder() const { return {FParagraphs.begin(), FParagraphs.end()}; }

QString TTransLtr::TabDescriptions(const QStringList& names, std::span<const THint> hints)
{
    if (FForDialog)
        for (const auto& [mnemonic, hint] : hints)
            SetHint(QString::fromUtf16(mnemonic), QString::fromUtf16(hint));
    return names.join(u'\r');
}

std::vector<int> TTransLtr::ParagraphsInOrder(std::initializer_list<int> order) const
{
    std::vector<int> result;
    for (int paragraph : order)
        if (FParagraphs.count(paragraph))
            result.push_back(paragraph);
    return result;
}

QString TTransLtr::DefaultText(int program, int paragraph)
{
    const std::map<int, QString>* defaults = DefaultsOf(program);
    if (!defaults)
        return {};
    const auto it = defaults->find(paragraph);
    return it == defaults->end() ? QString() : it->second;
}

QString TTransLtr::DefaultText(int paragraph) const { return DefaultText(FProgram, paragraph); }

QString TTransLtr::ParagraphText(int paragraph) const
{
    const auto it = FClientTexts.find(paragraph);
    return it == FClientTexts.end() ? DefaultText(paragraph) : it->second;
}

void TTransLtr::SetParagraphText(int paragraph, const QString& text)
{
    if (text == ParagraphText(paragraph))
        return;
    if (text == DefaultText(paragraph))
        FClientTexts.erase(paragraph);
    else
        FClientTexts[paragraph] = text;
    FModified = true;
}

bool TTransLtr::IsEdited(int paragraph) const { return FClientTexts.count(paragraph) > 0; }

QString TTransLtr::LetterText() const
{
    QStringList parts;
    for (int paragraph : PrintOrder()) {
        QString text = Fill(PrintedText(paragraph));
        while (text.endsWith(u'\n') || text.endsWith(u' '))
            text.chop(1);
        if (!text.trimmed().isEmpty())
            parts << text;
    }
    return parts.join(u"\n\n"_s);
}

void TTransLtr::StampPrintDate(const QString& date)
{
    const QString stamp = RawDate(date);
    if (stamp == FStamped)
        return;
    FStamped = stamp;
    FModified = true;
}

// ---------------------------------------------------------------- the client's copy

QString TTransLtr::ClientLetterEntry(int program)
{
    const TProgramInfo* info = FindProgram(program);
    if (!TaxApi || !info || TaxApi->GetClFile().isEmpty())
        return {};
    return LetterEntryName(TaxApi->GetClFile() + TaxApi->GetTaxYear().GetAs2str(), info->Letter);
}

void TTransLtr::Load()
{
    const QString entry = ClientLetterEntry(FProgram);
    if (entry.isEmpty())
        return;
    // The archive alone: a copy kept elsewhere by this run could be another
    // client's of the same name, or older than what another program saved.
    const QString archive = ClientArchivePath();
    QByteArray bytes;
    if (!ReadClientEntry(archive, entry, bytes))
        return;
    const QString source = u"%1 of the client archive %2"_s.arg(entry, Native(archive));

    const QJsonObject root = ClientEntryDocument(bytes, LetterFormat, LetterVersion, u"letter"_s, source);

    std::map<int, QString> texts;
    for (const QJsonValue& value : root.value(u"paragraphs"_s).toArray()) {
        const QJsonObject paragraph = value.toObject();
        const int number = paragraph.value(u"number"_s).toInt();
        if (number > 0)
            texts[number] = paragraph.value(u"text"_s).toString();
    }
    FClientTexts = std::move(texts);
    FStamped = RawDate(root.value(u"printDate"_s).toString());
    FModified = false;
}

void TTransLtr::Save()
{
    const QString entry = ClientLetterEntry(FProgram);
    if (entry.isEmpty())
        throw Exception(u"The letter cannot be kept: no client is open."_s);

    QJsonArray paragraphs;
    for (const auto& [number, text] : FClientTexts)
        paragraphs.append(QJsonObject{{u"number"_s, number}, {u"text"_s, text}});
    QJsonObject root{{u"format"_s, LetterFormat}, {u"version"_s, LetterVersion}, {u"program"_s, FProgram},
                     {u"paragraphs"_s, paragraphs}};
    if (!FStamped.isEmpty())
        root.insert(u"printDate"_s, FStamped);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);

    // Zip is all or nothing, so a failure leaves the client's earlier letter there.
    const QString archive = ClientArchivePath();
    try {
        WriteClientEntry(archive, entry, bytes);
    } catch (const Exception& e) {
        throw EArchiveError(u"The client's letter was not saved in %1: %2 The earlier letter is kept."_s.arg(
            Native(archive), e.Message()));
    }
    FModified = false;
}

// ---------------------------------------------------------------- printing

namespace {

constexpr int LetterColumn = 6;        // left margin: five columns of the grid
constexpr int LetterWidth = 70;        // characters a line
constexpr int FirstPageTop = 7;        // room for the firm's letterhead
constexpr int NextPageTop = 4;
constexpr int LastLetterLine = 58;

}  // namespace

QStringList TTransLtr::WrapLine(const QString& line, int width) { return Wrap(line, width); }

std::shared_ptr<TmetafileSupp> TTransLtr::PrintPages() const
{
    QStringList lines;
    for (const QString& line : LetterText().split(u'\n'))
        lines << Wrap(line, LetterWidth);
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();

    auto document = std::make_shared<TmetafileSupp>(-63.0, 80, 12);
    if (lines.isEmpty())
        return document;
    {
        TPrintCon con(*document);
        int y = FirstPageTop;
        bool pageBegun = false;
        for (const QString& line : lines) {
            if (y > LastLetterLine) {
                con.BreakPage();
                y = NextPageTop;
                pageBegun = false;
                if (line.trimmed().isEmpty())
                    continue;  // no page starts with a gap
            }
            if (!pageBegun) {
                con.EnsurePage();
                pageBegun = true;
            }
            if (!line.trimmed().isEmpty())
                Print(LetterColumn, y, line);
            ++y;
        }
    }
    document->Finish();
    return document;
}

int TTransLtr::PrintPrepare(const QString& description, bool addToList) const
{
    const std::shared_ptr<TmetafileSupp> document = PrintPages();
    const int pages = document->GetCount();
    if (pages == 0 || !addToList)
        return pages;
    TfiList& list = TfiList::GetInstance();
    for (int page = 0; page < pages; ++page) {
        auto info = std::make_unique<TImageFormInfo>(nullptr, document, page);
        info->PrintIndex = page + 1;
        // Every page carries the letter's name: the copies of a letter are
        // set by it, whatever its length.
        info->Description = description;
        list.AddTemp(info.release());
    }
    list.AddTempToList();
    return pages;
}

// ---------------------------------------------------------------- formatting

QString TTransLtr::Dollars(qint64 amount)
{
    const QString digits = QLocale(QLocale::English, QLocale::UnitedStates).toString(amount < 0 ? -amount : amount);
    return (amount < 0 ? u"-$"_s : u"$"_s) + digits;
}

QString TTransLtr::Dollars(const ICalcElement* element) { return Dollars(element ? element->AsAmount() : 0); }

QString TTransLtr::FieldOrNone(const ICalcElement* element)
{
    return element && element->AsAmount() > 0 ? Dollars(element) : u"None"_s;
}

QString TTransLtr::LongDate(const QDate& date)
{
    return date.isValid() ? QLocale(QLocale::English, QLocale::UnitedStates).toString(date, u"MMMM d, yyyy"_s)
                          : QString();
}

QString TTransLtr::LongDate(const QString& dateText)
{
    const QString text = dateText.trimmed();
    QDate date = mdyToDateTime(text);
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    return LongDate(date);
}

QString TTransLtr::DueOrNull(const QString& dueDate) { return RawDate(dueDate); }

QString TTransLtr::GetOnOrBefore(const QString& dueDate, const QDateTime& now)
{
    // A due date that falls on a weekend or holiday moves to the next
    // business day; within four days of it the client cannot get the return
    // back in time, and "as soon as possible" is what the letter can ask.
    const QDate due = mdyToDateTime(GoodBusinessDay(dueDate, 1));
    if (due.isValid() && now < QDateTime(due.addDays(-4), QTime(0, 0)))
        return u"on or before "_s + LongDate(due);
    return u"as soon as possible"_s;
}

QString TTransLtr::ReturnOrPrm(const QString& which, const ICalcElement* element)
{
    if (element && !element->IsEmpty())
        return element->Text().trimmed();
    const TPrmFile* client = TaxApi ? TaxApi->PrmFile() : nullptr;
    if (!client)
        return {};
    return (which == u"2nd" ? client->Name2 : client->Name).trimmed();
}

QString TTransLtr::GetFirmNameOrNull()
{
    const TFirmInfo* firm = TaxApi ? TaxApi->FirmInfo() : nullptr;
    if (!firm)
        return {};
    const QString other = firm->AltFirmName.trimmed();
    return (firm->UseAltFirmName && !other.isEmpty() ? other : firm->FirmName).trimmed();
}

QString TTransLtr::GetPrintDate(const ICalcElement* printDate) const
{
    if (!FSettings.DatedLetters)
        return {};
    return printDate ? LongDate(printDate->Text()) : QString();
}

// ---------------------------------------------------------------- the wildcard letter

TTransLtr::TParagraphs TTransLtr::GetWildcardParagraphs(int program)
{
    switch (program) {
    case prExempt:
        return {8};
    case prCorporation:
        return {7};
    default:
        return {};
    }
}

bool TTransLtr::HasWildcardLetter(int program)
{
    const TParagraphs wildcard = GetWildcardParagraphs(program);
    if (wildcard.empty())
        return false;
    TTransLtr letter(program, TransLtrSettings(), nullptr);
    try {
        letter.Load();
    } catch (const Exception&) {
        // The transmittal letter of the same copy says why it is unreadable.
        return false;
    }
    for (int paragraph : wildcard)
        if (!letter.ParagraphText(paragraph).trimmed().isEmpty())
            return true;
    return false;
}

std::unique_ptr<TTransLtr> TTransLtr::CreateWildcardLetter()
{
    const int program = TaxApi ? TaxApi->GetActiveProgram() : 0;
    std::unique_ptr<TTransLtr> letter;
    if (const TFactory create = LetterClass(program))
        letter = create();
    if (!letter) {
        letter = std::make_unique<TTransLtr>(program, TransLtrSettings(), nullptr);
        letter->AddMgrLetterMnemonics(nullptr, nullptr, nullptr, QString());
        letter->Load();
    }
    letter->SetParagraphs(GetWildcardParagraphs(letter->Program()));
    return letter;
}

void TTransLtr::RegisterLetterClass(int program, TFactory create) { LetterClasses()[program] = std::move(create); }

void TTransLtr::UnregisterLetterClass(int program) { LetterClasses().erase(program); }

TTransLtr::TFactory TTransLtr::LetterClass(int program)
{
    const auto it = LetterClasses().find(program);
    return it == LetterClasses().end() ? TFactory() : it->second;
}

// ---------------------------------------------------------------- the return's letters

void TReturn::PrintPrepareTrans(const QString& description, bool addToList,
                                const std::function<std::unique_ptr<TTransLtr>()>& create)
{
    if (!create)
        return;
    // A letter that cannot be made holds up nothing else of the return:
    // the preparer is told, and the return prints without it.
    try {
        const std::unique_ptr<TTransLtr> letter = create();
        if (letter)
            letter->PrintPrepare(description, addToList);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                        u"The %1 is not printed with the return. %2"_s.arg(description, e.Message()));
    }
}

void TReturn::UpdateTransWithPrintDate(const QString& description,
                                       const std::function<std::unique_ptr<TTransLtr>()>& create)
{
    if (!create || !DmCommon)
        return;
    try {
        const std::unique_ptr<TTransLtr> letter = create();
        if (!letter || !letter->Settings().DatedLetters)
            return;
        const QString printed = RawDate(DmCommon->cePrintDate->Text());
        if (printed.isEmpty() || printed == letter->StampedDate())
            return;
        letter->StampPrintDate(printed);
        letter->Save();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The print itself is done; only its date is not recorded.
        ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                        u"The print date of the %1 was not recorded. %2"_s.arg(description, e.Message()));
    }
}
