#include "host/runtime/util/ZipStates.h"

#include "host/runtime/util/AsciiDigit.h"

#include <iterator>

namespace {

struct TPrefixRange {
    short First;
    short Last;
    char16_t State[3];
};

// Ascending by first prefix. The gaps are prefixes no state uses.
constexpr TPrefixRange PrefixRanges[] = {
    {5, 5, u"NY"},       // the IRS at Holtsville
    {6, 7, u"PR"},     {8, 8, u"VI"},     {9, 9, u"PR"},     {10, 27, u"MA"},   {28, 29, u"RI"},
    {30, 38, u"NH"},   {39, 49, u"ME"},   {50, 54, u"VT"},   {55, 55, u"MA"},   {56, 59, u"VT"},
    {60, 69, u"CT"},   {70, 89, u"NJ"},   {90, 99, u"AE"},   {100, 149, u"NY"}, {150, 196, u"PA"},
    {197, 199, u"DE"}, {200, 200, u"DC"}, {201, 201, u"VA"}, {202, 205, u"DC"}, {206, 219, u"MD"},
    {220, 246, u"VA"}, {247, 268, u"WV"}, {270, 289, u"NC"}, {290, 299, u"SC"}, {300, 319, u"GA"},
    {320, 339, u"FL"}, {340, 340, u"AA"}, {341, 349, u"FL"}, {350, 369, u"AL"}, {370, 385, u"TN"},
    {386, 397, u"MS"}, {398, 399, u"GA"}, {400, 427, u"KY"}, {430, 459, u"OH"}, {460, 479, u"IN"},
    {480, 499, u"MI"}, {500, 528, u"IA"}, {530, 549, u"WI"}, {550, 567, u"MN"}, {569, 569, u"DC"},
    {570, 577, u"SD"}, {580, 588, u"ND"}, {590, 599, u"MT"}, {600, 629, u"IL"}, {630, 658, u"MO"},
    {660, 679, u"KS"}, {680, 693, u"NE"}, {700, 714, u"LA"}, {716, 729, u"AR"}, {730, 731, u"OK"},
    {733, 733, u"TX"}, {734, 749, u"OK"}, {750, 799, u"TX"}, {800, 816, u"CO"}, {820, 831, u"WY"},
    {832, 838, u"ID"}, {840, 847, u"UT"}, {850, 865, u"AZ"}, {870, 884, u"NM"}, {885, 885, u"TX"},
    {889, 898, u"NV"}, {900, 961, u"CA"}, {962, 966, u"AP"}, {967, 968, u"HI"}, {967, 967, u"AS"},
    {969, 969, u"GU"}, {969, 969, u"MP"}, {969, 969, u"PW"}, {969, 969, u"FM"}, {969, 969, u"MH"},
    {970, 979, u"OR"}, {980, 994, u"WA"}, {995, 999, u"AK"},
};

// The first three digits as a number; -1 when the text does not begin so.
int PrefixOf(const QString& zip)
{
    const QString text = zip.trimmed();
    if (text.size() < 3)
        return -1;
    int prefix = 0;
    for (int i = 0; i < 3; ++i) {
        if (!IsAsciiDigit(text[i]))
            return -1;
        prefix = prefix * 10 + (text[i].unicode() - u'0');
    }
    return prefix;
}

bool StateInTable(const QString& state)
{
    for (const TPrefixRange& range : PrefixRanges)
        if (state == QStringView(range.State))
            return true;
    return false;
}

}  // namespace

QStringList StatesOfZip(const QString& zip)
{
    QStringList states;
    const int prefix = PrefixOf(zip);
    if (prefix < 0)
        return states;
    for (const TPrefixRange& range : PrefixRanges) {
        if (range.First > prefix)
            break;
        if (prefix <= range.Last)
            states << QString::fromUtf16(range.State);
    }
    return states;
}

bool ZipFitsState(const QString& zip, const QString& state)
{
    const QString code = state.trimmed().toUpper();
    QString digits;
    for (const QChar c : zip.trimmed())
        if (IsAsciiDigit(c))
            digits += c;
        else if (c != u'-' && c != u' ')
            return true;  // not a ZIP code: its own check says so
    if (code.isEmpty() || (digits.size() != 5 && digits.size() != 9) || !StateInTable(code))
        return true;
    return StatesOfZip(digits).contains(code);
}
