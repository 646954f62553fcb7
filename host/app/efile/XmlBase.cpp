/*
 * Writes an IRS e-file return as XML into an in-memory byte array. TxmlDocument wraps a
 * QXmlStreamWriter and keeps three pieces of state: the stack of open element names, attributes
 * staged for the next element, and a list of values their IRS type refuses. TxmlBaseClass turns
 * preparer text or calc elements into typed values and writes them through the document that Out()
 * gives. Attributes must be staged before their element starts, and elements must close in the
 * order they opened. Finish, called with nothing open, ends the document and returns its bytes.
 */
#include "host/app/efile/XmlBase.h"

#include "host/app/efile/IrsTypes.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Only ASCII names pass. The first character must be a letter or "_", and later ones may also be
// digits, "-" or ".". There is no colon, so prefixed names fail: "Line1Amt" passes, "1Amt" fails.
bool IsXmlName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        if (letter)
            continue;
        if (i > 0 && ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.'))
            continue;
        return false;
    }
    return true;
}

// An empty name fails here too, so a blank element or attribute name throws instead of writing
// broken XML.
void CheckName(const QString& name)
{
    if (!IsXmlName(name))
        throw Exception(u"\"%1\" is no XML element or attribute name"_s.arg(name));
}

// The value of an element in the IRS type its name gives; the IRS names
// every element by the kind of value it holds.
QString TypedValue(const QString& name, const QString& text)
{
    // A blank value gives an empty string, so Write leaves the element out instead of writing an
    // empty one.
    if (IsBlank(text))
        return {};
    // The name is matched by suffix: "TotalAmt" and "EmployeeCnt" both become whole-dollar
    // amounts, so "$1,234.49" goes out as "1234".
    if (name.endsWith(u"Amt") || name.endsWith(u"Cnt"))
        return IrsAmount(text);
    if (name.endsWith(u"Dt")) {
        const QString date = IrsDate(text);
        // A date that IrsDate cannot read, such as "soon", goes out as plain IRS text rather than
        // vanishing.
        return date.isEmpty() ? IrsText(text) : date;
    }
    // A suffix match, so "PartnershipEIN" is also cut down to its digits.
    if (name.endsWith(u"EIN") || name.endsWith(u"SSN"))
        return IrsDigits(text);
    if (name.endsWith(u"PhoneNum"))
        return IrsPhone(text);
    if (name == u"ZIPCd")
        return IrsDigits(text);
    return IrsText(text);
}

const QString& TextOf(const ICalcElement* element)
{
    // The empty string is static, so the reference returned for a null element stays valid after
    // the call.
    static const QString none;
    return element ? element->Text() : none;
}

}  // namespace

// ------------------------------------------------------------ TxmlDocument

TxmlDocument::TxmlDocument(bool autoFormatting) : FDevice(&FBytes)
{
    // The device is opened before the writer is bound. The XML declaration is then written at
    // construction, so every document starts with it.
    FDevice.open(QIODevice::WriteOnly);
    FWriter.setDevice(&FDevice);
    FWriter.setAutoFormatting(autoFormatting);
    FWriter.setAutoFormattingIndent(2);
    FWriter.writeStartDocument();
}

void TxmlDocument::Start(const QString& name)
{
    CheckName(name);
    if (FFinished)
        throw Exception(u"The XML document is finished; <%1> cannot be written"_s.arg(name));
    // With nothing open but a root already written, any new start would be a second top-level
    // element.
    if (FOpen.isEmpty() && FRootWritten)
        throw Exception(u"<%1> would be a second root element of the XML document"_s.arg(name));
    FWriter.writeStartElement(name);
    if (!FRootWritten) {
        // The IRS namespace is declared only on the root, and every child element inherits it.
        FWriter.writeDefaultNamespace(IrsEfileNamespace());
        FRootWritten = true;
    }
    // Staged attributes must be written straight after writeStartElement, before any text, so they
    // attach to this element and are then cleared.
    if (!FStaged.isEmpty()) {
        FWriter.writeAttributes(FStaged);
        FStaged.clear();
    }
    FOpen.append(name);
    // Counts every element started, including the ones WriteElement opens and closes.
    ++FElements;
}

void TxmlDocument::StartElement(const QString& name) { Start(name); }

void TxmlDocument::EndElement(const QString& name)
{
    // Closing must name the innermost open element. Any other name throws, and the message names
    // the element that is actually open.
    if (FOpen.isEmpty() || FOpen.last() != name)
        throw Exception(u"</%1> does not close the open element %2"_s.arg(
            name, FOpen.isEmpty() ? u"(none)"_s : u'<' + FOpen.last() + u'>'));
    FWriter.writeEndElement();
    FOpen.removeLast();
}

void TxmlDocument::WriteElement(const QString& name, const QString& text)
{
    Start(name);
    // XmlSafeText drops characters XML cannot carry, such as control characters and lone
    // surrogates, while tabs and line breaks stay.
    FWriter.writeCharacters(XmlSafeText(text));
    FWriter.writeEndElement();
    // Pops the name that Start pushed, so the stack stays balanced without going through
    // EndElement's check.
    FOpen.removeLast();
}

void TxmlDocument::StageAttribute(const QString& name, const QString& value)
{
    CheckName(name);
    // An attribute staged twice keeps only its later value. The new value is appended, so it moves
    // to the end of the staged list.
    for (qsizetype i = 0; i < FStaged.size(); ++i)
        if (FStaged[i].qualifiedName() == name) {
            FStaged.remove(i);
            break;
        }
    FStaged.append(name, XmlSafeText(value));
}

void TxmlDocument::StageReference(const QString& ids)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    const QString attribute = u"referenceDocumentId"_s;
    QStringList list;
    for (const QXmlStreamAttribute& staged : std::as_const(FStaged))
        if (staged.qualifiedName() == attribute)
            list = staged.value().toString().split(u' ', Qt::SkipEmptyParts);
    for (const QString& id : ids.split(blanks, Qt::SkipEmptyParts))
        if (!list.contains(id))
            list.append(id);
    // Blank ids stage nothing, so no empty referenceDocumentId attribute appears.
    if (!list.isEmpty())
        StageAttribute(attribute, list.join(u' '));
}

void TxmlDocument::NoteRefusal(const QString& name, const QString& value, const QString& problem)
{
    // The open elements without the return's own root.
    const QStringList path = FOpen.mid(1) << name;
    // For example, with Return, ReturnData and IRS990 open, a refusal for TotalAmt is recorded as
    // "ReturnData/IRS990/TotalAmt".
    FRefusals.push_back({path.join(u'/'), value.simplified(), problem});
}

QByteArray TxmlDocument::Finish()
{
    // Finish can be called more than once. Later calls write nothing and return the same bytes.
    if (!FFinished) {
        if (!FOpen.isEmpty())
            throw Exception(u"The XML document ends with <%1> still open"_s.arg(FOpen.last()));
        FWriter.writeEndDocument();
        FFinished = true;
        // Writer errors are checked only after the document is ended, so a failed write surfaces
        // here, not on each element.
        if (FWriter.hasError())
            throw Exception(u"The XML document could not be written"_s);
    }
    return FBytes;
}

// -------------------------------------------------------------- TxmlFreeMe

TxmlFreeMe::~TxmlFreeMe() = default;

// ----------------------------------------------------------- TxmlBaseClass

TxmlBaseClass::~TxmlBaseClass() = default;

TxmlDocument& TxmlBaseClass::Doc() const
{
    TxmlDocument* doc = Out();
    // Every writing helper goes through this, so writing with no document open throws instead of
    // dereferencing null.
    if (!doc)
        throw Exception(u"No XML document is being written"_s);
    return *doc;
}

bool TxmlBaseClass::Write(const QString& name, const QString& value)
{
    // An omitted element also drops the attributes staged for it, so they cannot land on the next
    // element written. The return value says whether anything was written.
    if (value.isEmpty()) {
        Doc().DropStaged();
        return false;
    }
    Doc().WriteElement(name, value);
    return true;
}

void TxmlBaseClass::StartElement(const QString& name) { Doc().StartElement(name); }

void TxmlBaseClass::EndElement(const QString& name) { Doc().EndElement(name); }

// Unlike Write, an empty text still writes the element.
bool TxmlBaseClass::AddElement(const QString& name, const QString& text)
{
    Doc().WriteElement(name, text);
    return true;
}

bool TxmlBaseClass::AddIt(const QString& name, const QString& text)
{
    // A refused value is only recorded. The typed value is still written, and the problem list
    // reports it to the preparer.
    if (const QString problem = IrsValueProblem(name, text); !problem.isEmpty())
        Doc().NoteRefusal(name, text, problem);
    return Write(name, TypedValue(name, text));
}

bool TxmlBaseClass::AddIt(const QString& name, const ICalcElement* element) { return AddIt(name, TextOf(element)); }

// Writes "true" or "false" whenever it is called, even for false.
bool TxmlBaseClass::YesOrNo(const QString& name, bool value)
{
    Doc().WriteElement(name, value ? u"true"_s : u"false"_s);
    return true;
}

bool TxmlBaseClass::YesOrNo(const QString& name, const QString& text)
{
    // Nobody answered: the return must not say No for the preparer.
    if (IsBlank(text))
        return Write(name, {});
    // Only "Y" or "X" count as yes, in either case and ignoring surrounding blanks. Anything else,
    // such as "Yes" or "1", is written as false.
    return YesOrNo(name, IsYes(text));
}

bool TxmlBaseClass::YesOrNo(const QString& name, const ICalcElement* element) { return YesOrNo(name, TextOf(element)); }

// A check box is written only when ticked, as "X". Unticked leaves the element out, and its staged
// attributes are dropped.
bool TxmlBaseClass::CheckYes(const QString& name, bool value) { return Write(name, value ? u"X"_s : QString()); }

bool TxmlBaseClass::CheckYes(const QString& name, const QString& text) { return CheckYes(name, IsYes(text)); }

bool TxmlBaseClass::CheckYes(const QString& name, const ICalcElement* element)
{
    return CheckYes(name, IsYes(TextOf(element)));
}

bool TxmlBaseClass::AddDate(const QString& name, const QString& text)
{
    QString value = IrsDate(text);
    if (value.isEmpty())
        value = IrsText(text);  // no date: passed on, never silently dropped
    return Write(name, value);
}

bool TxmlBaseClass::AddDate(const QString& name, const QDate& date) { return Write(name, IrsDate(date)); }

bool TxmlBaseClass::AddDate(const QString& name, const ICalcElement* element) { return AddDate(name, TextOf(element)); }

// A trailing "%" and thousands commas are removed before parsing. With isPercent set, "45.5%"
// becomes 0.455 and, at 5 decimals, goes out as "0.45500".
bool TxmlBaseClass::AddRatio(const QString& name, const QString& text, int decimals, bool isPercent, bool omitEmpty)
{
    QString t = text.trimmed();
    if (t.endsWith(u'%'))
        t.chop(1);
    if (IsBlank(t)) {
        // A blank value is either left out or written as a zero ratio, depending on omitEmpty.
        if (omitEmpty)
            return Write(name, {});
        return Write(name, IrsRatio(0.0, decimals));
    }
    bool ok = false;
    const double value = QString(t).remove(u',').toDouble(&ok);
    // Text that does not parse as a number goes out as plain text rather than being dropped.
    if (!ok)
        return Write(name, IrsText(t));
    return Write(name, IrsRatio(isPercent ? value / 100.0 : value, decimals));
}

bool TxmlBaseClass::AddRatio(const QString& name, const ICalcElement* element, int decimals, bool isPercent,
                             bool omitEmpty)
{
    return AddRatio(name, TextOf(element), decimals, isPercent, omitEmpty);
}

bool TxmlBaseClass::AddEIN(const QString& name, const QString& text)
{
    // The value is always checked against the EIN type, whatever the element is named, and is then
    // written as its digits alone.
    if (const QString problem = IrsValueProblem(u"EIN", text); !problem.isEmpty())
        Doc().NoteRefusal(name, text, problem);
    return Write(name, IrsDigits(text));
}

bool TxmlBaseClass::AddEIN(const QString& name, const ICalcElement* element) { return AddEIN(name, TextOf(element)); }

bool TxmlBaseClass::AddBusName(const QString& name, const QString& line1, const QString& line2)
{
    if (const QString problem = IrsBusinessNameProblem(line1, line2); !problem.isEmpty())
        Doc().NoteRefusal(name, (line1 + u' ' + line2).trimmed(), problem);
    const auto [first, second] = IrsBusinessName(line1, line2);
    if (first.isEmpty())
        return Write(name, {});
    StartElement(name);
    Doc().WriteElement(u"BusinessNameLine1Txt"_s, first);
    if (!second.isEmpty())
        Doc().WriteElement(u"BusinessNameLine2Txt"_s, second);
    EndElement(name);
    return true;
}

bool TxmlBaseClass::AddBusName(const QString& name, const ICalcElement* line1, const ICalcElement* line2)
{
    return AddBusName(name, TextOf(line1), TextOf(line2));
}

// The name control is derived from the business name. For example, "The Flower Shop" gives "FLOW".
bool TxmlBaseClass::AddNmCtrlB(const QString& name, const QString& businessName)
{
    return Write(name, IrsNameControl(businessName));
}

bool TxmlBaseClass::AddPerson(const QString& name, const QString& text)
{
    // Elements ending in FirstNm or LastNm take the stricter first-or-last type: letters and
    // hyphens only, at most 20 characters. Others take the 35-character name type.
    const bool part = name.endsWith(u"FirstNm") || name.endsWith(u"LastNm");
    return Write(name, IrsPersonName(text, part ? TPersonNameType::FirstOrLast : TPersonNameType::Name));
}

bool TxmlBaseClass::AddPerson(const QString& name, const ICalcElement* element)
{
    return AddPerson(name, TextOf(element));
}

bool TxmlBaseClass::AddPhone(const QString& name, const QString& text) { return Write(name, IrsPhone(text)); }

bool TxmlBaseClass::AddPhone(const QString& name, const ICalcElement* element) { return AddPhone(name, TextOf(element)); }

bool TxmlBaseClass::AddAddress(const QString& name, const QString& line1, const QString& city, const QString& state,
                               const QString& zip, const QString& line2)
{
    const auto [street1, street2] = IrsStreet(line1, line2);
    const QString cityName = IrsCity(city);
    const QString stateCode = IrsState(state);
    const QString zipCode = IrsDigits(zip);
    if (street1.isEmpty() && cityName.isEmpty() && stateCode.isEmpty() && zipCode.isEmpty())
        return Write(name, {});
    StartElement(name);
    // Each part goes through Write, so empty parts are left out of the group.
    Write(u"AddressLine1Txt"_s, street1);
    Write(u"AddressLine2Txt"_s, street2);
    Write(u"CityNm"_s, cityName);
    Write(u"StateAbbreviationCd"_s, stateCode);
    Write(u"ZIPCd"_s, zipCode);
    EndElement(name);
    return true;
}

bool TxmlBaseClass::AddAddress(const QString& name, const ICalcElement* line1, const ICalcElement* city,
                               const ICalcElement* state, const ICalcElement* zip, const ICalcElement* line2)
{
    return AddAddress(name, TextOf(line1), TextOf(city), TextOf(state), TextOf(zip), TextOf(line2));
}

bool TxmlBaseClass::AddForeignAddr(const QString& name, const QString& line1, const QString& city,
                                   const QString& province, const QString& country, const QString& postalCode,
                                   const QString& line2)
{
    const auto [street1, street2] = IrsStreet(line1, line2);
    const QString cityName = IrsForeignCity(city);
    const QString provinceName = IrsText(province);
    const QString countryCode = IrsCountry(country);
    const QString postal = IrsText(postalCode);
    if (street1.isEmpty() && cityName.isEmpty() && provinceName.isEmpty() && countryCode.isEmpty() &&
        postal.isEmpty())
        return Write(name, {});
    StartElement(name);
    Write(u"AddressLine1Txt"_s, street1);
    Write(u"AddressLine2Txt"_s, street2);
    Write(u"CityNm"_s, cityName);
    Write(u"ProvinceOrStateNm"_s, provinceName);
    Write(u"CountryCd"_s, countryCode);
    Write(u"ForeignPostalCd"_s, postal);
    EndElement(name);
    return true;
}

bool TxmlBaseClass::AddAddressGrp(const QString& usName, const QString& foreignName, const QString& line1,
                                  const QString& city, const QString& state, const QString& zip,
                                  const QString& province, const QString& country, const QString& postalCode,
                                  const QString& line2)
{
    const QString stateCode = IrsState(state);
    const QString countryCode = IrsCountry(country);
    // An address is foreign when its state code is "OC", or when it has no state and a country
    // other than US. For example, an empty state with "France" gives "FR" and counts as foreign,
    // while "NY" with "FR" stays a US address.
    const bool foreign =
        stateCode == u"OC" || (stateCode.isEmpty() && !countryCode.isEmpty() && countryCode != u"US");
    if (foreign)
        return AddForeignAddr(foreignName, line1, city, province, country, postalCode, line2);
    return AddAddress(usName, line1, city, state, zip, line2);
}

int TxmlBaseClass::GenSimple(TCalcSchedule* grid, const QString& groupName, int maxRows, const QString& amountName,
                             const QString& descName, const QString& amountColumn, const QString& descColumn)
{
    if (!grid)
        return 0;
    const int amount = grid->ColumnIndex(amountColumn);
    const int desc = grid->ColumnIndex(descColumn);
    // A negative maxRows takes every row. Rows skipped as blank still count toward the limit,
    // because only the first rows are scanned.
    const int rows = maxRows < 0 ? grid->RowCount() : std::min(maxRows, grid->RowCount());
    int written = 0;
    for (int row = 0; row < rows; ++row) {
        const QString& description = grid->Row(row)->Cell(desc).Text();
        const QString& value = grid->Row(row)->Cell(amount).Text();
        // A row is written when either its description or its amount holds text. The description
        // element is always written before the amount.
        if (IsBlank(description) && IsBlank(value))
            continue;
        StartElement(groupName);
        AddIt(descName, description);
        AddIt(amountName, value);
        EndElement(groupName);
        ++written;
    }
    return written;
}

bool TxmlBaseClass::AddExplanation(const QString& lineReference, const QString& explanation,
                                   const QString& groupName, const QString& referenceName, const QString& textName)
{
    const QString text = IrsText(explanation);
    if (text.isEmpty())
        return Write(groupName, {});
    StartElement(groupName);
    // The line reference is typed and checked like any element, while the explanation text is
    // written as already-cleaned IRS text.
    AddIt(referenceName, lineReference);
    Doc().WriteElement(textName, text);
    EndElement(groupName);
    return true;
}

void TxmlBaseClass::AddAttr(const QString& name, const QString& value)
{
    // Attribute values are typed by name just as elements are. An empty result stages nothing.
    const QString typed = TypedValue(name, value);
    if (!typed.isEmpty())
        Doc().StageAttribute(name, typed);
}

void TxmlBaseClass::AddRefDocID(const QString& ids) { Doc().StageReference(ids); }

bool TxmlBaseClass::HasValues(std::initializer_list<const ICalcElement*> elements)
{
    // Null elements count as empty. An empty list gives false here but true for AllHaveValues.
    for (const ICalcElement* element : elements)
        if (element && !element->IsEmpty())
            return true;
    return false;
}

bool TxmlBaseClass::HasValues(const QStringList& texts)
{
    for (const QString& text : texts)
        if (!IsBlank(text))
            return true;
    return false;
}

bool TxmlBaseClass::HasValues(TCalcSchedule* table, int row, const QStringList& columns)
{
    // A missing table or an out-of-range row counts as having no values.
    if (!table || row < 0 || row >= table->RowCount())
        return false;
    for (const QString& column : columns)
        if (!IsBlank(table->Row(row)->Cell(table->ColumnIndex(column)).Text()))
            return true;
    return false;
}

bool TxmlBaseClass::AllHaveValues(std::initializer_list<const ICalcElement*> elements)
{
    for (const ICalcElement* element : elements)
        if (!element || element->IsEmpty())
            return false;
    return true;
}

bool TxmlBaseClass::AllHaveValues(const QStringList& texts)
{
    for (const QString& text : texts)
        if (IsBlank(text))
            return false;
    return true;
}

bool TxmlBaseClass::AllHaveValues(TCalcSchedule* table, int row, const QStringList& columns)
{
    if (!table || row < 0 || row >= table->RowCount())
        return false;
    for (const QString& column : columns)
        if (IsBlank(table->Row(row)->Cell(table->ColumnIndex(column)).Text()))
            return false;
    return true;
}

// Non-blank text comes back unchanged, not typed as an amount.
QString TxmlBaseClass::OrZero(const QString& text) { return IsBlank(text) ? u"0"_s : text; }

QString TxmlBaseClass::OrZero(const ICalcElement* element) { return OrZero(TextOf(element)); }

// Returns IrsDate's dashed form, so "1/5/24" gives "2024-01-05". Unreadable text gives an empty
// string.
QString TxmlBaseClass::yyyymmdd(const QString& text) { return IrsDate(text); }

void TxmlBaseClass::PrintThisPage(TQoformInfo* page)
{
    // A null page is ignored.
    if (page)
        page->DoOnPrint();
}
