#pragma once
// The XML writer base of every e-file writer: the return, its sections, the
// submission manifest. Writers call the helpers in document order; each helper
// puts its value into the IRS type of its element and leaves the element out
// when it has no value, and QXmlStreamWriter escapes every text once, so a
// writer never escapes anything itself.
//
// Elements go into the IRS namespace "http://www.irs.gov/efile", declared as
// the default namespace of the document's first element.

#include <QByteArray>
#include <QBuffer>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <memory>
#include <vector>

class ICalcElement;
class TCalcSchedule;
class TQoformInfo;

inline const QString& IrsEfileNamespace()
{
    static const QString ns = QStringLiteral("http://www.irs.gov/efile");
    return ns;
}

// One XML document being written: the writer, the open elements and the
// attributes staged for the next element.
class TxmlDocument {
public:
    explicit TxmlDocument(bool autoFormatting = false);
    TxmlDocument(const TxmlDocument&) = delete;
    TxmlDocument& operator=(const TxmlDocument&) = delete;

    // Raises Exception for a name that is no XML name: such a document would
    // not even parse.
    void StartElement(const QString& name);
    // Raises Exception when the name is not that of the open element.
    void EndElement(const QString& name);
    // An element holding text, written as given (only what XML cannot carry
    // is dropped).
    void WriteElement(const QString& name, const QString& text);

    // Staged attributes go onto the next element started; a second stage of
    // the same attribute replaces the first.
    void StageAttribute(const QString& name, const QString& value);
    // Adds document ids to a staged "referenceDocumentId".
    void StageReference(const QString& ids);
    // Forgets what was staged: the element it was for was left out.
    void DropStaged() { FStaged.clear(); }
    bool HasStaged() const { return !FStaged.isEmpty(); }

    // A value the IRS type of its element refuses, noted where the writer
    // met it ("IRS1120/TotalAssetsAmt"), so that the return's checks can
    // stop the file before the IRS rejects it.
    void NoteRefusal(const QString& name, const QString& value, const QString& problem);
    struct TRefusal {
        QString Path;
        QString Value;
        QString Problem;
    };
    const std::vector<TRefusal>& Refusals() const { return FRefusals; }

    int Depth() const { return int(FOpen.size()); }
    int ElementCount() const { return FElements; }
    // Ends the document and answers its bytes (UTF-8 with the XML
    // declaration). Raises Exception while elements are still open.
    QByteArray Finish();

private:
    void Start(const QString& name);

    QByteArray FBytes;
    QBuffer FDevice;
    QXmlStreamWriter FWriter;
    QXmlStreamAttributes FStaged;
    QStringList FOpen;
    std::vector<TRefusal> FRefusals;
    bool FRootWritten = false;
    bool FFinished = false;
    int FElements = 0;
};

// A parameter object handed to a section ("data object"): the section's list
// owns it and frees it with the section.
class TxmlFreeMe {
public:
    TxmlFreeMe() = default;
    explicit TxmlFreeMe(QString text) : Text(std::move(text)) {}
    virtual ~TxmlFreeMe();
    QString Text;
};

// A table handed to a section. The table belongs to its data module; only
// this reference is freed with the section.
class TxmlTableRef : public TxmlFreeMe {
public:
    explicit TxmlTableRef(TCalcSchedule* table, QString text = {}) : TxmlFreeMe(std::move(text)), Table(table) {}
    TCalcSchedule* Table;
};

class TxmlBaseClass {
public:
    TxmlBaseClass() = default;
    virtual ~TxmlBaseClass();
    TxmlBaseClass(const TxmlBaseClass&) = delete;
    TxmlBaseClass& operator=(const TxmlBaseClass&) = delete;

    // The document the helpers write to. A section writes to its return's.
    virtual TxmlDocument* Out() const { return FDoc; }
    void SetDocument(TxmlDocument* doc) { FDoc = doc; }

    // ---- groups
    void StartElement(const QString& name);
    void EndElement(const QString& name);

    // ---- elements; each answers whether it wrote the element
    // Always writes, the text as given.
    bool AddElement(const QString& name, const QString& text);
    // Nothing for an empty value. The element's name gives the IRS type
    // (names ending in "Amt" whole dollars, "Cnt" counts, "Dt" dates, "EIN"
    // and "SSN" digits, "PhoneNum" phone numbers, "ZIPCd" ZIP codes); any
    // other element holds text.
    bool AddIt(const QString& name, const QString& text);
    bool AddIt(const QString& name, const ICalcElement* element);
    // "true" or "false". A Boolean the writer decided is written either way;
    // an answer as stored ("Y", "X" yes, any other text no) is left out while
    // it is blank, since nobody gave it.
    bool YesOrNo(const QString& name, bool value);
    bool YesOrNo(const QString& name, const QString& text);
    bool YesOrNo(const QString& name, const ICalcElement* element);
    // "X", only when marked.
    bool CheckYes(const QString& name, bool value);
    bool CheckYes(const QString& name, const QString& text);
    bool CheckYes(const QString& name, const ICalcElement* element);
    bool AddDate(const QString& name, const QString& text);
    bool AddDate(const QString& name, const QDate& date);
    bool AddDate(const QString& name, const ICalcElement* element);
    // A ratio with `decimals` places: a percentage ("45.5" gives 0.45500) or,
    // with isPercent false, a fraction. An empty value writes nothing unless
    // omitEmpty is false, when it writes zero.
    bool AddRatio(const QString& name, const QString& text, int decimals = 5, bool isPercent = true,
                  bool omitEmpty = true);
    bool AddRatio(const QString& name, const ICalcElement* element, int decimals = 5, bool isPercent = true,
                  bool omitEmpty = true);
    bool AddEIN(const QString& name, const QString& text);
    bool AddEIN(const QString& name, const ICalcElement* element);
    // A business-name group: BusinessNameLine1Txt and, when there is one,
    // BusinessNameLine2Txt.
    bool AddBusName(const QString& name, const QString& line1, const QString& line2 = {});
    bool AddBusName(const QString& name, const ICalcElement* line1, const ICalcElement* line2 = nullptr);
    // The business name control of a name (or a name control itself).
    bool AddNmCtrlB(const QString& name, const QString& businessName);
    // A person's name: PersonFirstNameType or PersonLastNameType for an
    // element whose name ends in "FirstNm" or "LastNm", PersonNameType for
    // any other. The section's checks have made sure it fits
    // (TErrorEntry::CheckPersonName); it is never cut here.
    bool AddPerson(const QString& name, const QString& text);
    bool AddPerson(const QString& name, const ICalcElement* element);
    bool AddPhone(const QString& name, const QString& text);
    bool AddPhone(const QString& name, const ICalcElement* element);
    // A US address group (AddressLine1Txt, AddressLine2Txt, CityNm,
    // StateAbbreviationCd, ZIPCd); nothing when every part is empty.
    bool AddAddress(const QString& name, const QString& line1, const QString& city, const QString& state,
                    const QString& zip, const QString& line2 = {});
    bool AddAddress(const QString& name, const ICalcElement* line1, const ICalcElement* city,
                    const ICalcElement* state, const ICalcElement* zip, const ICalcElement* line2 = nullptr);
    // A foreign address group (AddressLine1Txt, AddressLine2Txt, CityNm,
    // ProvinceOrStateNm, CountryCd, ForeignPostalCd).
    bool AddForeignAddr(const QString& name, const QString& line1, const QString& city, const QString& province,
                        const QString& country, const QString& postalCode, const QString& line2 = {});
    // The US group under usName, or, for the state "OC" or a country other
    // than the US, the foreign group under foreignName.
    bool AddAddressGrp(const QString& usName, const QString& foreignName, const QString& line1,
                       const QString& city, const QString& state, const QString& zip, const QString& province,
                       const QString& country, const QString& postalCode, const QString& line2 = {});
    // One group per row with a description or an amount: the description
    // element, then the amount element. maxRows -1 writes every row.
    int GenSimple(TCalcSchedule* grid, const QString& groupName, int maxRows, const QString& amountName,
                  const QString& descName, const QString& amountColumn = QStringLiteral("Amount"),
                  const QString& descColumn = QStringLiteral("Description"));
    // The explanation group of a line: reference and explanation text; nothing
    // when the explanation is empty.
    bool AddExplanation(const QString& lineReference, const QString& explanation,
                        const QString& groupName = QStringLiteral("SupplementalInformationDetail"),
                        const QString& referenceName = QStringLiteral("FormAndLineReferenceDesc"),
                        const QString& textName = QStringLiteral("ExplanationTxt"));
    // Stage an attribute, or document ids as "referenceDocumentId", for the
    // next element written; when that element is left out, they go with it.
    void AddAttr(const QString& name, const QString& value);
    void AddRefDocID(const QString& ids);

    // ---- tests on values
    static bool HasValues(std::initializer_list<const ICalcElement*> elements);
    static bool HasValues(const QStringList& texts);
    static bool HasValues(TCalcSchedule* table, int row, const QStringList& columns);
    static bool AllHaveValues(std::initializer_list<const ICalcElement*> elements);
    static bool AllHaveValues(const QStringList& texts);
    static bool AllHaveValues(TCalcSchedule* table, int row, const QStringList& columns);
    // The text of an element, "0" when it is blank.
    static QString OrZero(const QString& text);
    static QString OrZero(const ICalcElement* element);
    // YYYY-MM-DD, "" for no date.
    static QString yyyymmdd(const QString& text);

    // Raises the page's print event, which fills the print slots the writer
    // then reads.
    static void PrintThisPage(TQoformInfo* page);

private:
    TxmlDocument& Doc() const;
    bool Write(const QString& name, const QString& value);

    TxmlDocument* FDoc = nullptr;
};
