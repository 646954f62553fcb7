#include "host/runtime/util/StateCodes.h"

#include <QHash>
#include <QStringView>

namespace {

struct CodeName {
    const char16_t* code;
    const char16_t* name;
};

// From the IRS e-file schema types StateType and CountryType (efileTypes.xsd),
// in the schema's order.
constexpr CodeName kStates[] = {
    {u"AL", u"Alabama"},
    {u"AK", u"Alaska"},
    {u"AS", u"American Samoa"},
    {u"AZ", u"Arizona"},
    {u"AR", u"Arkansas"},
    {u"CA", u"California"},
    {u"CO", u"Colorado"},
    {u"MP", u"Commonwealth of the Northern Mariana Islands"},
    {u"CT", u"Connecticut"},
    {u"DE", u"Delaware"},
    {u"DC", u"District of Columbia"},
    {u"FM", u"Federated States of Micronesia"},
    {u"FL", u"Florida"},
    {u"GA", u"Georgia"},
    {u"GU", u"Guam"},
    {u"HI", u"Hawaii"},
    {u"ID", u"Idaho"},
    {u"IL", u"Illinois"},
    {u"IN", u"Indiana"},
    {u"IA", u"Iowa"},
    {u"KS", u"Kansas"},
    {u"KY", u"Kentucky"},
    {u"LA", u"Louisiana"},
    {u"ME", u"Maine"},
    {u"MH", u"Marshall Islands"},
    {u"MD", u"Maryland"},
    {u"MA", u"Massachusetts"},
    {u"MI", u"Michigan"},
    {u"MN", u"Minnesota"},
    {u"MS", u"Mississippi"},
    {u"MO", u"Missouri"},
    {u"MT", u"Montana"},
    {u"NE", u"Nebraska"},
    {u"NV", u"Nevada"},
    {u"NH", u"New Hampshire"},
    {u"NJ", u"New Jersey"},
    {u"NM", u"New Mexico"},
    {u"NY", u"New York"},
    {u"NC", u"North Carolina"},
    {u"ND", u"North Dakota"},
    {u"OH", u"Ohio"},
    {u"OK", u"Oklahoma"},
    {u"OR", u"Oregon"},
    {u"PW", u"Palau"},
    {u"PA", u"Pennsylvania"},
    {u"PR", u"Puerto Rico"},
    {u"RI", u"Rhode Island"},
    {u"SC", u"South Carolina"},
    {u"SD", u"South Dakota"},
    {u"TN", u"Tennessee"},
    {u"TX", u"Texas"},
    {u"VI", u"U.S. Virgin Islands"},
    {u"UT", u"Utah"},
    {u"VT", u"Vermont"},
    {u"VA", u"Virginia"},
    {u"WA", u"Washington"},
    {u"WV", u"West Virginia"},
    {u"WI", u"Wisconsin"},
    {u"WY", u"Wyoming"},
    {u"AA", u"Armed Forces the Americas"},
    {u"AE", u"Armed Forces Europe"},
    {u"AP", u"Armed Forces Pacific"},
};

constexpr CodeName kCountries[] = {
    {u"AF", u"Afghanistan"},
    {u"AX", u"Akrotiri"},
    {u"AL", u"Albania"},
    {u"AG", u"Algeria"},
    {u"AQ", u"American Samoa"},
    {u"AN", u"Andorra"},
    {u"AO", u"Angola"},
    {u"AV", u"Anguilla"},
    {u"AY", u"Antarctica"},
    {u"AC", u"Antigua and Barbuda"},
    {u"AR", u"Argentina"},
    {u"AM", u"Armenia"},
    {u"AA", u"Aruba"},
    {u"AT", u"Ashmore and Cartier Islands"},
    {u"AS", u"Australia"},
    {u"AU", u"Austria"},
    {u"AJ", u"Azerbaijan"},
    {u"BF", u"Bahamas"},
    {u"BA", u"Bahrain"},
    {u"FQ", u"Baker Island"},
    {u"BG", u"Bangladesh"},
    {u"BB", u"Barbados"},
    {u"BO", u"Belarus"},
    {u"BE", u"Belgium"},
    {u"BH", u"Belize"},
    {u"BN", u"Benin"},
    {u"BD", u"Bermuda"},
    {u"BT", u"Bhutan"},
    {u"BL", u"Bolivia"},
    {u"BK", u"Bosnia-Herzegovina"},
    {u"BC", u"Botswana"},
    {u"BV", u"Bouvet Island"},
    {u"BR", u"Brazil"},
    {u"IO", u"British Indian Ocean Territory"},
    {u"VI", u"British Virgin Islands"},
    {u"BX", u"Brunei"},
    {u"BU", u"Bulgaria"},
    {u"UV", u"Burkina Faso"},
    {u"BM", u"Burma"},
    {u"BY", u"Burundi"},
    {u"CB", u"Cambodia"},
    {u"CM", u"Cameroon"},
    {u"CA", u"Canada"},
    {u"CV", u"Cape Verde"},
    {u"CJ", u"Cayman Islands"},
    {u"CT", u"Central African Republic"},
    {u"CD", u"Chad"},
    {u"CI", u"Chile"},
    {u"CH", u"China"},
    {u"KT", u"Christmas Island"},
    {u"IP", u"Clipperton Island"},
    {u"CK", u"Cocos (Keeling) Islands"},
    {u"CO", u"Colombia"},
    {u"CN", u"Comoros"},
    {u"CF", u"Congo (Brazzaville)"},
    {u"CG", u"Congo (Kinshasa)"},
    {u"CW", u"Cook Islands"},
    {u"CR", u"Coral Sea Islands"},
    {u"CS", u"Costa Rica"},
    {u"IV", u"Cote D'Ivoire (Ivory Coast)"},
    {u"HR", u"Croatia"},
    {u"CU", u"Cuba"},
    {u"UC", u"Curacao"},
    {u"CY", u"Cyprus"},
    {u"EZ", u"Czech Republic"},
    {u"DA", u"Denmark"},
    {u"DX", u"Dhekelia"},
    {u"DJ", u"Djibouti"},
    {u"DO", u"Dominica"},
    {u"DR", u"Dominican Republic"},
    {u"TT", u"East Timor"},
    {u"EC", u"Ecuador"},
    {u"EG", u"Egypt"},
    {u"ES", u"El Salvador"},
    {u"EK", u"Equatorial Guinea"},
    {u"ER", u"Eritrea"},
    {u"EN", u"Estonia"},
    {u"ET", u"Ethiopia"},
    {u"FK", u"Falkland Islands (Islas Malvinas)"},
    {u"FO", u"Faroe Islands"},
    {u"FM", u"Federated States of Micronesia"},
    {u"FJ", u"Fiji"},
    {u"FI", u"Finland"},
    {u"FR", u"France"},
    {u"FP", u"French Polynesia"},
    {u"FS", u"French Southern and Antarctic Lands"},
    {u"GB", u"Gabon"},
    {u"GA", u"The Gambia"},
    {u"GG", u"Georgia"},
    {u"GM", u"Germany"},
    {u"GH", u"Ghana"},
    {u"GI", u"Gibraltar"},
    {u"GR", u"Greece"},
    {u"GL", u"Greenland"},
    {u"GJ", u"Grenada"},
    {u"GQ", u"Guam"},
    {u"GT", u"Guatemala"},
    {u"GK", u"Guernsey"},
    {u"GV", u"Guinea"},
    {u"PU", u"Guinea-Bissau"},
    {u"GY", u"Guyana"},
    {u"HA", u"Haiti"},
    {u"HM", u"Heard Island and McDonald Islands"},
    {u"VT", u"Holy See"},
    {u"HO", u"Honduras"},
    {u"HK", u"Hong Kong"},
    {u"HQ", u"Howland Island"},
    {u"HU", u"Hungary"},
    {u"IC", u"Iceland"},
    {u"IN", u"India"},
    {u"ID", u"Indonesia"},
    {u"IR", u"Iran"},
    {u"IZ", u"Iraq"},
    {u"EI", u"Ireland"},
    {u"IS", u"Israel"},
    {u"IT", u"Italy"},
    {u"JM", u"Jamaica"},
    {u"JN", u"Jan Mayen"},
    {u"JA", u"Japan"},
    {u"DQ", u"Jarvis Island"},
    {u"JE", u"Jersey"},
    {u"JQ", u"Johnston Atoll"},
    {u"JO", u"Jordan"},
    {u"KZ", u"Kazakhstan"},
    {u"KE", u"Kenya"},
    {u"KQ", u"Kingman Reef"},
    {u"KR", u"Kiribati"},
    {u"KN", u"Korea, Democratic People's Republic of (North)"},
    {u"KS", u"Korea, Republic of (South)"},
    {u"KV", u"Kosovo"},
    {u"KU", u"Kuwait"},
    {u"KG", u"Kyrgyzstan"},
    {u"LA", u"Laos"},
    {u"LG", u"Latvia"},
    {u"LE", u"Lebanon"},
    {u"LT", u"Lesotho"},
    {u"LI", u"Liberia"},
    {u"LY", u"Libya"},
    {u"LS", u"Liechtenstein"},
    {u"LH", u"Lithuania"},
    {u"LU", u"Luxembourg"},
    {u"MC", u"Macau"},
    {u"MK", u"Macedonia"},
    {u"MA", u"Madagascar"},
    {u"MI", u"Malawi"},
    {u"MY", u"Malaysia"},
    {u"MV", u"Maldives"},
    {u"ML", u"Mali"},
    {u"MT", u"Malta"},
    {u"IM", u"Man, Isle of"},
    {u"RM", u"Marshall Islands"},
    {u"MR", u"Mauritania"},
    {u"MP", u"Mauritius"},
    {u"MX", u"Mexico"},
    {u"MQ", u"Midway Islands"},
    {u"MD", u"Moldova"},
    {u"MN", u"Monaco"},
    {u"MG", u"Mongolia"},
    {u"MJ", u"Montenegro"},
    {u"MH", u"Montserrat"},
    {u"MO", u"Morocco"},
    {u"MZ", u"Mozambique"},
    {u"WA", u"Namibia"},
    {u"NR", u"Nauru"},
    {u"BQ", u"Navassa Island"},
    {u"NP", u"Nepal"},
    {u"NL", u"Netherlands"},
    {u"NC", u"New Caledonia"},
    {u"NZ", u"New Zealand"},
    {u"NU", u"Nicaragua"},
    {u"NG", u"Niger"},
    {u"NI", u"Nigeria"},
    {u"NE", u"Niue"},
    {u"NF", u"Norfolk Island"},
    {u"CQ", u"Northern Mariana Islands"},
    {u"NO", u"Norway"},
    {u"MU", u"Oman"},
    {u"OC", u"Other Country"},
    {u"PK", u"Pakistan"},
    {u"PS", u"Palau"},
    {u"LQ", u"Palmyra Atoll"},
    {u"PM", u"Panama"},
    {u"PP", u"Papua-New Guinea"},
    {u"PF", u"Paracel Islands"},
    {u"PA", u"Paraguay"},
    {u"PE", u"Peru"},
    {u"RP", u"Philippines"},
    {u"PC", u"Pitcairn Islands"},
    {u"PL", u"Poland"},
    {u"PO", u"Portugal"},
    {u"RQ", u"Puerto Rico"},
    {u"QA", u"Qatar"},
    {u"RO", u"Romania"},
    {u"RS", u"Russia"},
    {u"RW", u"Rwanda"},
    {u"TB", u"Saint Barthelemy"},
    {u"RN", u"Saint Martin"},
    {u"WS", u"Samoa"},
    {u"SM", u"San Marino"},
    {u"TP", u"Sao Tome and Principe"},
    {u"SA", u"Saudi Arabia"},
    {u"SG", u"Senegal"},
    {u"RI", u"Serbia"},
    {u"SE", u"Seychelles"},
    {u"SL", u"Sierra Leone"},
    {u"SN", u"Singapore"},
    {u"NN", u"Sint Maarten"},
    {u"LO", u"Slovakia"},
    {u"SI", u"Slovenia"},
    {u"BP", u"Solomon Islands"},
    {u"SO", u"Somalia"},
    {u"SF", u"South Africa"},
    {u"SX", u"South Georgia and the South Sandwich Islands"},
    {u"OD", u"South Sudan"},
    {u"SP", u"Spain"},
    {u"PG", u"Spratly Islands"},
    {u"CE", u"Sri Lanka"},
    {u"SH", u"St. Helena"},
    {u"SC", u"St. Kitts and Nevis"},
    {u"ST", u"St. Lucia Island"},
    {u"SB", u"St. Pierre and Miquelon"},
    {u"VC", u"St. Vincent and the Grenadines"},
    {u"SU", u"Sudan"},
    {u"NS", u"Suriname"},
    {u"SV", u"Svalbard"},
    {u"WZ", u"Swaziland"},
    {u"SW", u"Sweden"},
    {u"SZ", u"Switzerland"},
    {u"SY", u"Syria"},
    {u"TW", u"Taiwan"},
    {u"TI", u"Tajikistan"},
    {u"TZ", u"Tanzania"},
    {u"TH", u"Thailand"},
    {u"TO", u"Togo"},
    {u"TL", u"Tokelau"},
    {u"TN", u"Tonga"},
    {u"TD", u"Trinidad and Tobago"},
    {u"TS", u"Tunisia"},
    {u"TU", u"Turkey"},
    {u"TX", u"Turkmenistan"},
    {u"TK", u"Turks and Caicos Islands"},
    {u"TV", u"Tuvalu"},
    {u"UG", u"Uganda"},
    {u"UP", u"Ukraine"},
    {u"AE", u"United Arab Emirates"},
    {u"UK", u"United Kingdom (England, Northern Ireland, Scotland, and Wales)"},
    {u"UY", u"Uruguay"},
    {u"UZ", u"Uzbekistan"},
    {u"NH", u"Vanuatu"},
    {u"VE", u"Venezuela"},
    {u"VM", u"Vietnam"},
    {u"VQ", u"Virgin Islands"},
    {u"WQ", u"Wake Island"},
    {u"WF", u"Wallis and Futuna"},
    {u"WI", u"Western Sahara"},
    {u"YM", u"Yemen (Aden)"},
    {u"ZA", u"Zambia"},
    {u"ZI", u"Zimbabwe"},
};

// Every code is two letters, so a code packs into one integer: lookups on
// page checks then need no string allocation.
bool PackCode(QStringView code, quint32* key)
{
    const QStringView t = code.trimmed();
    if (t.size() != 2)
        return false;
    *key = (quint32(t[0].toUpper().unicode()) << 16) | t[1].toUpper().unicode();
    return true;
}

class CodeTable {
public:
    template <qsizetype N>
    explicit CodeTable(const CodeName (&rows)[N])
    {
        FEntries.reserve(N);
        FNames.reserve(N);
        FIndex.reserve(N);
        for (const CodeName& row : rows) {
            const QString code = QString::fromUtf16(row.code);
            const QString name = QString::fromUtf16(row.name);
            quint32 key = 0;
            PackCode(code, &key);
            FIndex.insert(key, FNames.size());
            FNames << name;
            FEntries << name + u'\t' + code;
        }
    }

    const QStringList& Entries() const { return FEntries; }

    bool Contains(QStringView code) const
    {
        quint32 key = 0;
        return PackCode(code, &key) && FIndex.contains(key);
    }

    QString Name(QStringView code) const
    {
        quint32 key = 0;
        if (!PackCode(code, &key))
            return {};
        const auto it = FIndex.constFind(key);
        return it == FIndex.constEnd() ? QString() : FNames.at(*it);
    }

private:
    QStringList FEntries;
    QStringList FNames;
    QHash<quint32, qsizetype> FIndex;
};

const CodeTable& States()
{
    static const CodeTable table(kStates);
    return table;
}

const CodeTable& Countries()
{
    static const CodeTable table(kCountries);
    return table;
}

} // namespace

const QStringList& StateCodes()
{
    return States().Entries();
}

bool GoodStateCode(const QString& code, bool allowForeign)
{
    if (States().Contains(code))
        return true;
    return allowForeign && QStringView(code).trimmed().compare(u"OC", Qt::CaseInsensitive) == 0;
}

QString StateCodeToName(const QString& code)
{
    return States().Name(code);
}

const QStringList& CountryCodes()
{
    return Countries().Entries();
}

bool GoodCountryCode(const QString& code)
{
    return Countries().Contains(code);
}

QString CountryCodeToName(const QString& code)
{
    return Countries().Name(code);
}

namespace {

bool IsUnitedStates(QStringView code) { return code.trimmed().compare(u"US", Qt::CaseInsensitive) == 0; }

} // namespace

const QStringList& AllCountryCodes()
{
    static const QStringList list = QStringList{QStringLiteral("United States\tUS")} + CountryCodes();
    return list;
}

bool GoodAllCountriesCode(const QString& code)
{
    return IsUnitedStates(code) || GoodCountryCode(code);
}

QString ExpandCountryNames(const QString& code, int width)
{
    // Too narrow a column shows the United States by its code, which every
    // reader knows, rather than a cut name.
    if (IsUnitedStates(code))
        return width > 0 && width < 13 ? QStringLiteral("US") : QStringLiteral("United States");
    QString name = CountryCodeToName(code.trimmed());
    if (name.isEmpty())
        name = code.trimmed();
    return width > 0 ? name.left(width) : name;
}
