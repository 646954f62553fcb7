/*
 * Tests the XML helpers by driving a TxmlBaseClass bound to a fresh TxmlDocument and checking what
 * the finished bytes hold. Most checks go through Inner, which wraps the calls in one element and
 * compares the inner text with an expected string. Other checks parse the bytes back, through
 * ReadBack, XmlParseError or XsdErrors. Each document is used once and finished only after every
 * element is closed. The table check builds its own small data module. The schema check is skipped
 * when no IRS schema folder is found.
 */
#include "host/app/efile/XmlBase.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/IrsTypes.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QDateTime>
#include <QTimeZone>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using TWrite = std::function<void(TxmlBaseClass&)>;

// What the calls write inside a wrapper element, without the wrapper.
QString Inner(const TWrite& write)
{
    // A new document per call, so attributes staged by one case can never reach the next case's
    // element.
    TxmlDocument doc;
    TxmlBaseClass writer;
    writer.SetDocument(&doc);
    // T is the document's first element, so it alone carries the default namespace declaration
    // that `open` matches below.
    writer.StartElement(u"T"_s);
    write(writer);
    writer.EndElement(u"T"_s);
    // Finish comes after EndElement, since it raises while any element is still open.
    const QString xml = QString::fromUtf8(doc.Finish());
    const QString open = u"<T xmlns=\"http://www.irs.gov/efile\">"_s;
    const qsizetype start = xml.indexOf(open);
    // When the calls wrote nothing, T closes as an empty element and its open tag never appears in
    // this form, so the search fails.
    if (start < 0)
        return {};  // <T .../>: nothing was written inside
    // The cut starts after the open tag and ends at the last closing tag. For example, with open
    // at index 40 and 36 characters long, and "</T>" at 90, it takes 90 - 40 - 36 = 14 characters
    // from index 76.
    return xml.mid(start + open.size(), xml.lastIndexOf(u"</T>"_s) - start - open.size());
}

// The text of the first element of that name, as a reader of the file sees it.
QString ReadBack(const QByteArray& xml, const QString& name)
{
    // The reader checks the bytes as a parser receiving the file would, which is how double
    // escaping would show up.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // IncludeChildElements lets a group element read back as the joined text of its children
        // instead of raising a reader error.
        if (reader.isStartElement() && reader.name() == name)
            return reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // The sentinel texts make a failure readable and can never equal a real expected text, so a
    // missing element does not pass as an empty one.
    return reader.hasError() ? u"(error: "_s + reader.errorString() + u')' : u"(missing)"_s;
}

// One table row: `what` labels a failure, `write` makes the calls, and `xml` is the exact inner
// text expected, empty for "left out".
struct THelperCase {
    const char* what;
    TWrite write;
    QString xml;
};

TEST(XmlHelpers, EachHelperWritesItsValueInTheIrsTypeOrNothing)
{
    // The cases are grouped by helper kind. Each expected string is byte-exact, so it fixes the
    // attribute order, escaping and empty-element form as well as the values.
    const THelperCase cases[] = {
        // amounts and counts: whole dollars whatever was typed
        {"amount with $ , and cents", [](auto& w) { w.AddIt(u"TotalAssetsAmt"_s, u"$1,234.60"_s); },
         u"<TotalAssetsAmt>1235</TotalAssetsAmt>"_s},
        {"negative amount in parentheses", [](auto& w) { w.AddIt(u"NetIncomeAmt"_s, u"(500)"_s); },
         u"<NetIncomeAmt>-500</NetIncomeAmt>"_s},
        {"zero is a value", [](auto& w) { w.AddIt(u"NetIncomeAmt"_s, u"0"_s); }, u"<NetIncomeAmt>0</NetIncomeAmt>"_s},
        {"empty amount left out", [](auto& w) { w.AddIt(u"TotalAssetsAmt"_s, u""_s); }, u""_s},
        {"blank amount left out", [](auto& w) { w.AddIt(u"TotalAssetsAmt"_s, u"   "_s); }, u""_s},
        {"OrZero writes 0 for blank", [](auto& w) { w.AddIt(u"SupportAmt"_s, TxmlBaseClass::OrZero(u" "_s)); },
         u"<SupportAmt>0</SupportAmt>"_s},
        {"amount that is no number stays visible", [](auto& w) { w.AddIt(u"TotalAssetsAmt"_s, u"see stmt"_s); },
         u"<TotalAssetsAmt>see stmt</TotalAssetsAmt>"_s},
        {"amount no 64-bit figure holds stays as typed",
         [](auto& w) { w.AddIt(u"TotalAssetsAmt"_s, u"9223372036854775808"_s); },
         u"<TotalAssetsAmt>9223372036854775808</TotalAssetsAmt>"_s},
        {"count", [](auto& w) { w.AddIt(u"OfficesCnt"_s, u"1,200"_s); }, u"<OfficesCnt>1200</OfficesCnt>"_s},
        // dates, identifiers, phone numbers by the element's name
        {"date from mm/dd/yy", [](auto& w) { w.AddIt(u"SignatureDt"_s, u"1/5/24"_s); },
         u"<SignatureDt>2024-01-05</SignatureDt>"_s},
        {"AddDate from mm/dd/yyyy", [](auto& w) { w.AddDate(u"IncorporationDt"_s, u"12/31/2023"_s); },
         u"<IncorporationDt>2023-12-31</IncorporationDt>"_s},
        {"AddDate keeps an IRS date", [](auto& w) { w.AddDate(u"IncorporationDt"_s, u"2023-12-31"_s); },
         u"<IncorporationDt>2023-12-31</IncorporationDt>"_s},
        {"AddDate of an impossible date passes it on", [](auto& w) { w.AddDate(u"IncorporationDt"_s, u"02/30/2023"_s); },
         u"<IncorporationDt>02/30/2023</IncorporationDt>"_s},
        {"AddDate of nothing", [](auto& w) { w.AddDate(u"IncorporationDt"_s, u""_s); }, u""_s},
        {"EIN digits", [](auto& w) { w.AddIt(u"EIN"_s, u"12-3456789"_s); }, u"<EIN>123456789</EIN>"_s},
        {"AddEIN of an applied-for EIN writes nothing", [](auto& w) { w.AddEIN(u"EIN"_s, u"Appld For"_s); }, u""_s},
        {"AddEIN", [](auto& w) { w.AddEIN(u"PreparerFirmEIN"_s, u"98-7654321"_s); },
         u"<PreparerFirmEIN>987654321</PreparerFirmEIN>"_s},
        {"phone number by name", [](auto& w) { w.AddIt(u"PhoneNum"_s, u"(555) 123-4567"_s); },
         u"<PhoneNum>5551234567</PhoneNum>"_s},
        {"AddPhone drops the long-distance 1", [](auto& w) { w.AddPhone(u"PhoneNum"_s, u"1-555-123-4567"_s); },
         u"<PhoneNum>5551234567</PhoneNum>"_s},
        // text
        {"text: line breaks and runs of blanks",
         [](auto& w) { w.AddIt(u"RegionTxt"_s, u"  Central\r\n America \t and\u00a0Caribbean "_s); },
         u"<RegionTxt>Central America and Caribbean</RegionTxt>"_s},
        {"text: markup characters escaped once", [](auto& w) { w.AddIt(u"DescriptionTxt"_s, u"A & B < C > \"D\""_s); },
         u"<DescriptionTxt>A &amp; B &lt; C &gt; &quot;D&quot;</DescriptionTxt>"_s},
        {"text: typographic quotes and dashes",
         [](auto& w) { w.AddIt(u"DescriptionTxt"_s, u"\u201cBest\u201d \u2013 it\u2019s\u2026"_s); },
         u"<DescriptionTxt>&quot;Best&quot; - it's...</DescriptionTxt>"_s},
        {"text: Spanish letters stay, others lose their accent",
         [](auto& w) { w.AddIt(u"DescriptionTxt"_s, u"Se\u00f1or Ni\u00f1o cr\u00e8me Stra\u00dfe"_s); },
         u"<DescriptionTxt>Se\u00f1or Ni\u00f1o creme Strasse</DescriptionTxt>"_s},
        {"text: control characters dropped", [](auto& w) { w.AddIt(u"DescriptionTxt"_s, u"Bell\u0007 end"_s); },
         u"<DescriptionTxt>Bell end</DescriptionTxt>"_s},
        {"AddElement always writes, as given", [](auto& w) { w.AddElement(u"GiftPurposeTxt"_s, u" as  typed "_s); },
         u"<GiftPurposeTxt> as  typed </GiftPurposeTxt>"_s},
        {"AddElement of nothing is an empty element", [](auto& w) { w.AddElement(u"GiftUseTxt"_s, u""_s); },
         u"<GiftUseTxt></GiftUseTxt>"_s},
        // yes/no and check boxes
        {"YesOrNo Y", [](auto& w) { w.YesOrNo(u"GrantRecordsMaintainedInd"_s, u"Y"_s); },
         u"<GrantRecordsMaintainedInd>true</GrantRecordsMaintainedInd>"_s},
        {"YesOrNo N", [](auto& w) { w.YesOrNo(u"GrantRecordsMaintainedInd"_s, u"N"_s); },
         u"<GrantRecordsMaintainedInd>false</GrantRecordsMaintainedInd>"_s},
        {"YesOrNo unanswered is left out", [](auto& w) { w.YesOrNo(u"BoycottCountriesInd"_s, u""_s); }, u""_s},
        {"YesOrNo of blanks is unanswered", [](auto& w) { w.YesOrNo(u"BoycottCountriesInd"_s, u"  "_s); }, u""_s},
        {"YesOrNo unanswered takes its staged reference with it",
         [](auto& w) {
             // The reference staged here belongs to the next element. That element is left out
             // because it is blank, so the reference is dropped with it and the later element gets
             // no attribute.
             w.AddRefDocID(u"Sch1"_s);
             // A blank answer means nothing was given, and the element is skipped.
             w.YesOrNo(u"BoycottCountriesInd"_s, u""_s);
             // Checks that the staged reference really was dropped: this element is written bare.
             w.YesOrNo(u"GrantRecordsMaintainedInd"_s, u"N"_s);
         },
         u"<GrantRecordsMaintainedInd>false</GrantRecordsMaintainedInd>"_s},
        {"YesOrNo of a decided Boolean is written either way",
         [](auto& w) { w.YesOrNo(u"MultSoftwarePackagesUsedInd"_s, false); },
         u"<MultSoftwarePackagesUsedInd>false</MultSoftwarePackagesUsedInd>"_s},
        {"CheckYes marked", [](auto& w) { w.CheckYes(u"InitialReturnInd"_s, u"Y"_s); },
         u"<InitialReturnInd>X</InitialReturnInd>"_s},
        {"CheckYes of a box storing X", [](auto& w) { w.CheckYes(u"InitialReturnInd"_s, u"X"_s); },
         u"<InitialReturnInd>X</InitialReturnInd>"_s},
        {"CheckYes not marked", [](auto& w) { w.CheckYes(u"InitialReturnInd"_s, u"N"_s); }, u""_s},
        {"CheckYes Boolean", [](auto& w) { w.CheckYes(u"ScheduleM3AttachedInd"_s, true); },
         u"<ScheduleM3AttachedInd>X</ScheduleM3AttachedInd>"_s},
        // ratios
        {"ratio from a percentage", [](auto& w) { w.AddRatio(u"VolunteerLaborBingoPct"_s, u"45.5"_s, 5, true, true); },
         u"<VolunteerLaborBingoPct>0.45500</VolunteerLaborBingoPct>"_s},
        {"ratio of a whole", [](auto& w) { w.AddRatio(u"VolunteerLaborBingoPct"_s, u"100%"_s); },
         u"<VolunteerLaborBingoPct>1.00000</VolunteerLaborBingoPct>"_s},
        {"ratio rounds to five places", [](auto& w) { w.AddRatio(u"OwnershipPct"_s, u"33.3333333"_s); },
         u"<OwnershipPct>0.33333</OwnershipPct>"_s},
        {"ratio given as a fraction", [](auto& w) { w.AddRatio(u"OwnershipPct"_s, u"0.25"_s, 5, false); },
         u"<OwnershipPct>0.25000</OwnershipPct>"_s},
        {"empty ratio left out", [](auto& w) { w.AddRatio(u"OwnershipPct"_s, u""_s); }, u""_s},
        {"empty ratio written as zero on request", [](auto& w) { w.AddRatio(u"OwnershipPct"_s, u""_s, 5, true, false); },
         u"<OwnershipPct>0.00000</OwnershipPct>"_s},
        // names
        {"business name", [](auto& w) { w.AddBusName(u"BusinessName"_s, u"Smith & Sons, Inc."_s); },
         u"<BusinessName><BusinessNameLine1Txt>Smith &amp; Sons Inc</BusinessNameLine1Txt></BusinessName>"_s},
        {"business name with markup, quotes and accents",
         [](auto& w) { w.AddBusName(u"BusinessName"_s, u"\"Caf\u00e9\" <M\u00fcller> O'Neil"_s); },
         u"<BusinessName><BusinessNameLine1Txt>Cafe Muller O'Neil</BusinessNameLine1Txt></BusinessName>"_s},
        {"business name with a second line",
         [](auto& w) { w.AddBusName(u"BusinessName"_s, u"Friends of the Park"_s, u"c/o J. Doe 100%"_s); },
         u"<BusinessName><BusinessNameLine1Txt>Friends of the Park</BusinessNameLine1Txt>"
         u"<BusinessNameLine2Txt>c/o J Doe 100%</BusinessNameLine2Txt></BusinessName>"_s},
        {"business name of nothing", [](auto& w) { w.AddBusName(u"BusinessName"_s, u" . "_s); }, u""_s},
        {"name control with & escaped once", [](auto& w) { w.AddNmCtrlB(u"BusinessNameControlTxt"_s, u"A & B Corp"_s); },
         u"<BusinessNameControlTxt>A&amp;BC</BusinessNameControlTxt>"_s},
        {"name control leaves out The", [](auto& w) { w.AddNmCtrlB(u"BusinessNameControlTxt"_s, u"The Flower Shop"_s); },
         u"<BusinessNameControlTxt>FLOW</BusinessNameControlTxt>"_s},
        {"person", [](auto& w) { w.AddPerson(u"PersonNm"_s, u" Ann   O'Brien-Smith 3 "_s); },
         u"<PersonNm>Ann O'Brien-Smith 3</PersonNm>"_s},
        // What the name check refuses is still written as typed, never
        // spelt out or dropped.
        {"person with characters the type refuses",
         [](auto& w) { w.AddPerson(u"PersonNm"_s, u"Jos\u00e9 O'Brien-Smith, Jr."_s); },
         u"<PersonNm>Jos\u00e9 O'Brien-Smith, Jr.</PersonNm>"_s},
        {"persons joined by &", [](auto& w) { w.AddPerson(u"PersonNm"_s, u"John & Mary <Roe>"_s); },
         u"<PersonNm>John &amp; Mary &lt;Roe&gt;</PersonNm>"_s},
        {"first name with an apostrophe", [](auto& w) { w.AddPerson(u"PersonFirstNm"_s, u"D'Arcy"_s); },
         u"<PersonFirstNm>D'Arcy</PersonFirstNm>"_s},
        // addresses
        {"US address",
         [](auto& w) { w.AddAddress(u"USAddress"_s, u"123 Main St., #5"_s, u"St. Louis"_s, u"mo"_s, u"63101-1234"_s); },
         u"<USAddress><AddressLine1Txt>123 Main St 5</AddressLine1Txt><CityNm>St Louis</CityNm>"
         u"<StateAbbreviationCd>MO</StateAbbreviationCd><ZIPCd>631011234</ZIPCd></USAddress>"_s},
        {"US address of nothing", [](auto& w) { w.AddAddress(u"USAddress"_s, u""_s, u""_s, u""_s, u""_s); }, u""_s},
        {"foreign address, country by name",
         [](auto& w) {
             w.AddForeignAddr(u"ForeignAddress"_s, u"10 Rue de la Paix"_s, u"Paris"_s, u""_s, u"France"_s, u"75002"_s);
         },
         u"<ForeignAddress><AddressLine1Txt>10 Rue de la Paix</AddressLine1Txt><CityNm>Paris</CityNm>"
         u"<CountryCd>FR</CountryCd><ForeignPostalCd>75002</ForeignPostalCd></ForeignAddress>"_s},
        {"foreign city: letters and single blanks, as the IRS city type",
         [](auto& w) {
             w.AddForeignAddr(u"ForeignAddress"_s, u"10 Rue de la Paix"_s, u"Montr\u00e9al-Nord"_s, u""_s, u"CA"_s,
                              u"H1H 1A1"_s);
         },
         u"<ForeignAddress><AddressLine1Txt>10 Rue de la Paix</AddressLine1Txt><CityNm>Montreal Nord</CityNm>"
         u"<CountryCd>CA</CountryCd><ForeignPostalCd>H1H 1A1</ForeignPostalCd></ForeignAddress>"_s},
        {"address group: state OC is foreign",
         [](auto& w) {
             w.AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, u"1 King St"_s, u"Toronto"_s, u"OC"_s, u""_s,
                             u"ON"_s, u"CA"_s, u"M5H 1A1"_s);
         },
         u"<ForeignAddress><AddressLine1Txt>1 King St</AddressLine1Txt><CityNm>Toronto</CityNm>"
         u"<ProvinceOrStateNm>ON</ProvinceOrStateNm><CountryCd>CA</CountryCd>"
         u"<ForeignPostalCd>M5H 1A1</ForeignPostalCd></ForeignAddress>"_s},
        {"address group: a US state",
         [](auto& w) {
             w.AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, u"1 Elm St"_s, u"Dover"_s, u"DE"_s, u"19901"_s,
                             u""_s, u""_s, u""_s);
         },
         u"<USAddress><AddressLine1Txt>1 Elm St</AddressLine1Txt><CityNm>Dover</CityNm>"
         u"<StateAbbreviationCd>DE</StateAbbreviationCd><ZIPCd>19901</ZIPCd></USAddress>"_s},
        // explanations
        {"explanation",
         [](auto& w) { w.AddExplanation(u"Form 990, Schedule F, Part 1, Line 2"_s, u"First line.\nSecond line."_s); },
         u"<SupplementalInformationDetail><FormAndLineReferenceDesc>Form 990, Schedule F, Part 1, Line 2"
         u"</FormAndLineReferenceDesc><ExplanationTxt>First line. Second line.</ExplanationTxt>"
         u"</SupplementalInformationDetail>"_s},
        {"explanation of nothing", [](auto& w) { w.AddExplanation(u"Form 990, Schedule F"_s, u" \n "_s); }, u""_s},
        // staged attributes and references
        {"reference goes onto the next element",
         [](auto& w) {
             // Runs of blanks and the trailing blank between ids collapse into a single-space
             // list, "RetDoc1 RetDoc2".
             w.AddRefDocID(u"RetDoc1  RetDoc2 "_s);
             w.AddIt(u"CostOfGoodsSoldAmt"_s, u"10"_s);
         },
         u"<CostOfGoodsSoldAmt referenceDocumentId=\"RetDoc1 RetDoc2\">10</CostOfGoodsSoldAmt>"_s},
        {"references staged twice join",
         [](auto& w) {
             // Two stages join instead of replacing each other. The repeated RetDoc4 appears once,
             // in the place where it was first staged.
             w.AddRefDocID(u"RetDoc4"_s);
             w.AddRefDocID(u"RetDoc5 RetDoc4"_s);
             // The Boolean is true, so the box is written and takes the joined reference.
             w.CheckYes(u"Form2220AttachedInd"_s, true);
         },
         u"<Form2220AttachedInd referenceDocumentId=\"RetDoc4 RetDoc5\">X</Form2220AttachedInd>"_s},
        {"reference of a left-out element goes with it",
         [](auto& w) {
             // CheckYes with false writes nothing, and the staged reference goes with the skipped
             // element.
             w.AddRefDocID(u"RetDoc3"_s);
             // Left out, so the reference goes with it.
             w.CheckYes(u"PersonalHoldingCompanyInd"_s, false);
             // Written bare, which shows the reference did not carry over.
             w.CheckYes(u"PersonalServiceCorporationInd"_s, true);
         },
         u"<PersonalServiceCorporationInd>X</PersonalServiceCorporationInd>"_s},
        {"an absent document leaves no reference",
         [](auto& w) {
             // An id list that is only blanks stages nothing, so no empty attribute appears.
             w.AddRefDocID(u" "_s);
             w.AddIt(u"OtherIncomeAmt"_s, u"7"_s);
         },
         u"<OtherIncomeAmt>7</OtherIncomeAmt>"_s},
        {"attribute with its value typed by name",
         [](auto& w) {
             // The attribute name ends in "Amt", so its value gets amount typing: "$1,000" becomes
             // 1000. The "Cd" attribute below keeps its text as given.
             w.AddAttr(u"totalFuelTaxCreditAmt"_s, u"$1,000"_s);
             w.AddAttr(u"form4684Cd"_s, u"FORM 4684"_s);
             // Both staged attributes land on this element in the order they were staged.
             w.AddIt(u"TotalOrdinaryGainLossAmt"_s, u"5"_s);
         },
         u"<TotalOrdinaryGainLossAmt totalFuelTaxCreditAmt=\"1000\" form4684Cd=\"FORM 4684\">5"
         u"</TotalOrdinaryGainLossAmt>"_s},
        {"group takes the staged attribute",
         [](auto& w) {
             // The quotes inside the attribute value come out as &quot;. The group has no
             // children, so it closes as an empty element.
             w.AddAttr(u"othInvntryValuationMethodDesc"_s, u"LIFO \"dollar\" value"_s);
             w.StartElement(u"InventoryGrp"_s);
             w.EndElement(u"InventoryGrp"_s);
         },
         u"<InventoryGrp othInvntryValuationMethodDesc=\"LIFO &quot;dollar&quot; value\"/>"_s},
    };
    // `what` is streamed into the failure message, so a failing case names itself while the loop
    // goes on.
    for (const THelperCase& c : cases)
        EXPECT_EQ(Inner(c.write), c.xml) << c.what;
}

TEST(XmlHelpers, LongNamesKeepEveryWordWithinTheirTypes)
{
    // 88 characters: the name continues on line 2 rather than being cut.
    const QString name = u"The International Brotherhood of Volunteer Firefighters and Emergency Medical Technicians"_s;
    const QString xml = Inner([&](auto& w) { w.AddBusName(u"BusinessName"_s, name); });
    EXPECT_EQ(xml, u"<BusinessName><BusinessNameLine1Txt>The International Brotherhood of Volunteer Firefighters "
                   u"and Emergency</BusinessNameLine1Txt><BusinessNameLine2Txt>Medical Technicians"
                   u"</BusinessNameLine2Txt></BusinessName>"_s);

    // IrsStreet splits a long street into two parts, and each part is checked against the
    // 35-character limit below.
    const auto [street1, street2] = IrsStreet(u"Building 12, Suite 400, 1234 North Riverside Industrial Parkway"_s);
    EXPECT_LE(street1.size(), 35);
    EXPECT_LE(street2.size(), 35);
    // Joining the parts with one blank gives the input back without its commas. This shows the
    // split only happens between words.
    EXPECT_EQ(street1 + u' ' + street2, u"Building 12 Suite 400 1234 North Riverside Industrial Parkway"_s);
}

TEST(XmlHelpers, TricksyTextsComeOutWellFormedAndEscapedOnce)
{
    // The texts look like markup, escapes, a character reference or a CDATA end. Each one must
    // read back as typed, not as decoded or doubly escaped text.
    const QString texts[] = {
        u"Smith & Sons"_s,       u"a < b > c"_s,         u"\"quoted\" and 'single'"_s, u"&amp; already escaped"_s,
        u"&#x26; a character reference"_s, u"]]> end of CDATA"_s, u"Ni\u00f1os \u00a7 5"_s,
    };
    for (const QString& text : texts) {
        // A fresh document per text, since each document is finished once.
        TxmlDocument doc;
        TxmlBaseClass w;
        w.SetDocument(&doc);
        // Return is the root, and the three helpers write into it.
        w.StartElement(u"Return"_s);
        w.AddIt(u"DescriptionTxt"_s, text);
        w.AddNmCtrlB(u"BusinessNameControlTxt"_s, text);
        w.AddBusName(u"BusinessName"_s, text);
        w.EndElement(u"Return"_s);
        const QByteArray xml = doc.Finish();
        // An empty parse error means the document is well-formed. The streamed text names the
        // input that broke it.
        EXPECT_EQ(XmlParseError(xml), QString()) << text.toStdString();
        // What a reader of the file gets back is the text as typed: escaped
        // once. Escaped twice, "Smith & Sons" would read back "Smith &amp;
        // Sons", and a typed "&amp;" would read back "&amp;amp;".
        EXPECT_EQ(ReadBack(xml, u"DescriptionTxt"_s), IrsText(text)) << text.toStdString();
        // The name control is read back and compared with IrsNameControl of the same input, the
        // helper AddNmCtrlB's output is expected to match.
        EXPECT_EQ(ReadBack(xml, u"BusinessNameControlTxt"_s), IrsNameControl(text)) << text.toStdString();
    }
    // IrsText does not unescape: "&amp;" typed by a preparer is ordinary text, and the writer
    // escapes it once.
    EXPECT_EQ(IrsText(u"&amp; already escaped"_s), u"&amp; already escaped"_s)
        << "text that looks escaped is still the preparer's text";
}

TEST(XmlHelpers, MisuseOfTheWriterIsRefusedRatherThanWrittenBroken)
{
    // Every misuse below raises Exception instead of writing broken XML.
    TxmlDocument doc;
    TxmlBaseClass w;
    // No document has been set yet.
    EXPECT_THROW(w.AddIt(u"TotalAmt"_s, u"1"_s), Exception) << "no document";
    w.SetDocument(&doc);
    // A name with a blank is no XML name.
    EXPECT_THROW(w.AddIt(u"Total Amt"_s, u"1"_s), Exception) << "no XML name";
    // A name that starts with a digit is no XML name.
    EXPECT_THROW(w.AddIt(u"1stAmt"_s, u"1"_s), Exception) << "no XML name";
    w.StartElement(u"Return"_s);
    w.StartElement(u"IRS990"_s);
    // The open element is IRS990, so closing Return here is refused.
    EXPECT_THROW(w.EndElement(u"Return"_s), Exception) << "closes the wrong element";
    // The refused Finish leaves the document usable: both elements are still closed below and
    // finished again at the end.
    EXPECT_THROW(doc.Finish(), Exception) << "elements still open";
    w.EndElement(u"IRS990"_s);
    w.EndElement(u"Return"_s);
    // Return was the root and is now closed, so any further element would be a second root.
    EXPECT_THROW(w.StartElement(u"Second"_s), Exception) << "a second root";
    // After all the refused calls, the document still parses, so none of them left partial output.
    EXPECT_EQ(XmlParseError(doc.Finish()), QString());
}

// ---------------------------------------------------------- table values

class TDmXmlTest final : public TControlledDataModule {
public:
    // This data module has one table with Description, Amount and Name columns, for the GenSimple
    // and HasValues checks.
    TDmXmlTest() : TControlledDataModule(u"DmXmlTest"_s)
    {
        using namespace CalcDef;
        // Build is given the address of soOther and sets it to the table. The member's nullptr
        // initializer runs before this constructor body, so it does not overwrite that value.
        CalcLayer->Build({File(u"dfXml"_s, nullptr,
                               {Table(u"OTHER$"_s, u"ioOther"_s, nullptr, u"soOther"_s, &soOther,
                                      {Col(u"Description"_s), Col(u"Amount"_s), Col(u"Name"_s)})})});
    }
    TCalcSchedule* soOther = nullptr;
};

TEST(XmlHelpers, GenSimpleWritesOneGroupPerRowWithAValue)
{
    TDmXmlTest dm;
    // Adds a row and sets its two cells. The Name column stays empty in every row.
    auto row = [&](const QString& desc, const QString& amount) {
        const int r = dm.soOther->AddRow();
        dm.soOther->GetSchItem(r, u"Description")->SetText(desc);
        dm.soOther->GetSchItem(r, u"Amount")->SetText(amount);
    };
    row(u"Legal fees"_s, u"1,500"_s);
    // Row 1 has no description and no amount, so it produces no group and counts as no item.
    row(u""_s, u""_s);  // an empty row is no item
    // Row 2 has only a description, so its group holds only Desc.
    row(u"Postage"_s, u""_s);
    // Row 3 has only an amount, so its group holds only Amt.
    row(u""_s, u"12"_s);

    int written = 0;
    const QString xml = Inner([&](auto& w) {
        // maxRows -1 asks for every row with a value.
        written = w.GenSimple(dm.soOther, u"ItemizedOtherDeduction2Grp"_s, -1, u"Amt"_s, u"Desc"_s);
    });
    // Three groups are written: rows 0, 2 and 3. Row 1 is skipped.
    EXPECT_EQ(written, 3);
    // Inside each group Desc comes before Amt. A missing part is left out, not written empty, and
    // "1,500" is amount-typed to 1500.
    EXPECT_EQ(xml, u"<ItemizedOtherDeduction2Grp><Desc>Legal fees</Desc><Amt>1500</Amt></ItemizedOtherDeduction2Grp>"
                   u"<ItemizedOtherDeduction2Grp><Desc>Postage</Desc></ItemizedOtherDeduction2Grp>"
                   u"<ItemizedOtherDeduction2Grp><Amt>12</Amt></ItemizedOtherDeduction2Grp>"_s);
    // Only the first row is written, while the rows with values after it are not.
    EXPECT_EQ(Inner([&](auto& w) { w.GenSimple(dm.soOther, u"G"_s, 1, u"Amt"_s, u"Desc"_s); }),
              u"<G><Desc>Legal fees</Desc><Amt>1500</Amt></G>"_s)
        << "at most the rows asked for";

    // True for row 2: Name is empty, but Description holds "Postage", and one value is enough.
    EXPECT_TRUE(TxmlBaseClass::HasValues(dm.soOther, 2, {u"Name"_s, u"Description"_s}));
    // Row 1 is empty in all three columns.
    EXPECT_FALSE(TxmlBaseClass::HasValues(dm.soOther, 1, {u"Name"_s, u"Description"_s, u"Amount"_s}));
    // Row 9 does not exist, and it answers false instead of raising.
    EXPECT_FALSE(TxmlBaseClass::HasValues(dm.soOther, 9, {u"Description"_s})) << "no such row";
    // Row 0 holds both a description and an amount.
    EXPECT_TRUE(TxmlBaseClass::AllHaveValues(dm.soOther, 0, {u"Description"_s, u"Amount"_s}));
    // Row 2 has no amount, so not all columns have values.
    EXPECT_FALSE(TxmlBaseClass::AllHaveValues(dm.soOther, 2, {u"Description"_s, u"Amount"_s}));
    // Blanks count as no value. "x" is the one value here.
    EXPECT_TRUE(TxmlBaseClass::HasValues(QStringList{u""_s, u" "_s, u"x"_s}));
    // " " counts as blank, so the list is not all values.
    EXPECT_FALSE(TxmlBaseClass::AllHaveValues(QStringList{u"x"_s, u" "_s}));
}

// ------------------------------------------------------ the IRS's types

// Every helper's output in the element type the IRS gives it, in one
// document, validated against the IRS types of efileTypes.xsd.
const char kSampleXsd[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<xsd:schema targetNamespace="http://www.irs.gov/efile" xmlns="http://www.irs.gov/efile"
  xmlns:xsd="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified" attributeFormDefault="unqualified">
  <xsd:include schemaLocation="../Common/efileTypes.xsd"/>
  <xsd:complexType name="ReferencedAmountType">
    <xsd:simpleContent>
      <xsd:extension base="USAmountType">
        <xsd:attribute name="referenceDocumentId" type="IdListType"/>
      </xsd:extension>
    </xsd:simpleContent>
  </xsd:complexType>
  <xsd:element name="HelperSample">
    <xsd:complexType>
      <xsd:sequence>
        <xsd:element name="TotalAmt" type="USAmountType" maxOccurs="unbounded"/>
        <xsd:element name="CostOfGoodsSoldAmt" type="ReferencedAmountType"/>
        <xsd:element name="OfficesCnt" type="IntegerNNType"/>
        <xsd:element name="AnswerInd" type="BooleanType" maxOccurs="unbounded"/>
        <xsd:element name="BoxInd" type="CheckboxType"/>
        <xsd:element name="SharePct" type="RatioType" maxOccurs="unbounded"/>
        <xsd:element name="EIN" type="EINType" maxOccurs="unbounded"/>
        <xsd:element name="BusinessName" type="BusinessNameType" maxOccurs="unbounded"/>
        <xsd:element name="BusinessNameControlTxt" type="BusinessNameControlType" maxOccurs="unbounded"/>
        <xsd:element name="PersonNm" type="PersonNameType" maxOccurs="unbounded"/>
        <xsd:element name="PersonTitleTxt" type="PersonTitleType"/>
        <xsd:element name="SignatureDt" type="DateType" maxOccurs="unbounded"/>
        <xsd:element name="ReturnTs" type="TimestampType"/>
        <xsd:element name="PhoneNum" type="PhoneNumberType" maxOccurs="unbounded"/>
        <xsd:element name="USAddress" type="USAddressType" maxOccurs="unbounded"/>
        <xsd:element name="ForeignAddress" type="ForeignAddressType"/>
        <xsd:element name="DescriptionTxt" type="ExplanationType" maxOccurs="unbounded"/>
        <xsd:element name="SupplementalInformationDetail" maxOccurs="unbounded">
          <xsd:complexType>
            <xsd:sequence>
              <xsd:element name="FormAndLineReferenceDesc" type="LineExplanationType"/>
              <xsd:element name="ExplanationTxt" type="ExplanationType"/>
            </xsd:sequence>
          </xsd:complexType>
        </xsd:element>
      </xsd:sequence>
    </xsd:complexType>
  </xsd:element>
</xsd:schema>
)";

// Every helper writes into one document, and that document is validated against the IRS element
// types.
TEST(XmlHelpers, WhatTheHelpersWriteHoldsToTheIrsTypes)
{
    QString why;
    // With no IRS schema folder, the test is skipped and reports the reason, instead of failing.
    if (IrsSchemaFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The schema's sequence fixes the element order. So the calls below follow that order, and
    // each element declared without maxOccurs gets exactly one written value.
    const QString xsd = WriteTestSchema(u"Test/HelperSample.xsd"_s, kSampleXsd);

    TxmlDocument doc;
    TxmlBaseClass w;
    w.SetDocument(&doc);
    w.StartElement(u"HelperSample"_s);
    // "-0" and a 15-digit figure test the ends of what USAmountType takes.
    for (const QString& amount : {u"$1,234.60"_s, u"(500)"_s, u"-0"_s, u"999999999999999"_s})
        w.AddIt(u"TotalAmt"_s, amount);
    // This attribute is allowed only on CostOfGoodsSoldAmt, through ReferencedAmountType, so it
    // must land on the very next element.
    w.AddRefDocID(u"RetDoc1 RetDoc2"_s);
    w.AddIt(u"CostOfGoodsSoldAmt"_s, u"10"_s);
    w.AddIt(u"OfficesCnt"_s, u"1,200"_s);
    // The blank answer writes nothing, so two AnswerInd elements are written.
    for (const QString& answer : {u"Y"_s, u"N"_s, u""_s})
        w.YesOrNo(u"AnswerInd"_s, answer);
    // BoxInd is declared once. An "X" answer marks it, so it is written.
    w.CheckYes(u"BoxInd"_s, u"X"_s);
    // The ratios range from a whole and zero down to values below five places, and each must still
    // fit RatioType.
    for (const QString& pct : {u"100"_s, u"0"_s, u"45.5"_s, u"33.333333"_s, u"0.001"_s, u"-0.000001"_s})
        w.AddRatio(u"SharePct"_s, pct);
    // The second EIN has surrounding and inner blanks, which must reduce to the nine digits.
    for (const QString& ein : {u"12-3456789"_s, u" 98 7654321 "_s})
        w.AddEIN(u"EIN"_s, ein);
    // The names hold markup, quotes, accents, a dash, parentheses, a 102-character name, loose
    // blanks, "/" and "%". Each must come out as a valid business name and as a valid name
    // control.
    const QString names[] = {
        u"Smith & Sons, Inc."_s,
        u"\"Caf\u00e9 M\u00fcller\" <Stiftung> \u2013 Z\u00fcrich"_s,
        u"St. Mary's Church (Parish #12)"_s,
        u"The International Brotherhood of Volunteer Firefighters and Emergency Medical Technicians of America"_s,
        u"  Leading   and trailing  "_s,
        u"A/B 50% Partners"_s,
    };
    for (const QString& name : names)
        w.AddBusName(u"BusinessName"_s, name, u"c/o Ma\u00f1ana & Sons 100%"_s);
    for (const QString& name : names)
        w.AddNmCtrlB(u"BusinessNameControlTxt"_s, name);
    // The names the person-name check lets through.
    for (const QString& person : {u"Jose O'Brien-Smith Jr"_s, u"  John   and Mary Roe 2nd "_s,
                                  u"Maximilian von Habsburg-Lothringen"_s})
        w.AddPerson(u"PersonNm"_s, person);
    // A title the title check lets through: "&" and "." are the type's own.
    w.AddIt(u"PersonTitleTxt"_s, IrsPersonTitle(u"President & C.E.O.  "_s));
    for (const QString& date : {u"1/5/24"_s, u"12/31/2023"_s, u"2023-06-30"_s})
        w.AddIt(u"SignatureDt"_s, date);
    // ReturnTs is declared once and must match TimestampType.
    w.AddIt(u"ReturnTs"_s, IrsTimestamp());
    for (const QString& phone : {u"(555) 123-4567"_s, u"1-555-123-4567"_s})
        w.AddPhone(u"PhoneNum"_s, phone);
    // Punctuation in the street and city, a lower-case state and a ZIP+4 with a hyphen.
    w.AddAddress(u"USAddress"_s, u"123 Main St., Apt. #5"_s, u"St. Louis"_s, u"mo"_s, u"63101-1234"_s);
    // This street is too long for one line, so the address also needs AddressLine2Txt.
    w.AddAddress(u"USAddress"_s, u"Building 12, Suite 400, 1234 North Riverside Industrial Parkway"_s,
                 u"Winston-Salem"_s, u"NC"_s, u"27101"_s);
    // A military address using APO and AE.
    w.AddAddress(u"USAddress"_s, u"PSC 123 Box 4567"_s, u"APO"_s, u"AE"_s, u"09012"_s);
    // The country is given by name and must come out as a country code. The city and province
    // carry accents.
    w.AddForeignAddr(u"ForeignAddress"_s, u"10, Rue de la Paix"_s, u"Montr\u00e9al-Nord"_s, u"Qu\u00e9bec"_s,
                     u"Canada"_s, u"H1H 1A1"_s);
    for (const QString& text : {u"A & B < C > \"D\" 'E'"_s, u"Line one\r\nLine two\ttabbed"_s,
                                u"\u201cSmart\u201d \u2013 quotes\u2026 and cr\u00e8me br\u00fbl\u00e9e"_s})
        w.AddIt(u"DescriptionTxt"_s, text);
    // Markup in an explanation is escaped as text, and its line break becomes a blank.
    w.AddExplanation(u"Form 990, Schedule F, Part 1, line 3f"_s, u"Grants are <b>monitored</b>\n & reviewed."_s);
    w.EndElement(u"HelperSample"_s);
    const QByteArray xml = doc.Finish();

    // An empty list means the document is valid. On failure, the whole document is printed with
    // the errors.
    EXPECT_EQ(XsdErrors(xml, xsd), QStringList()) << xml.constData();
}

}  // namespace
