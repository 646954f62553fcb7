#include "host/app/efile/ErrorEntry.h"

#include "host/app/efile/IrsTypes.h"
#include "host/runtime/forms/PageForm.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct TZipRange {
    const char16_t* State;
    int Low;   // five-digit ZIP codes, both ends included
    int High;
};

// The ZIP code ranges the Postal Service gives each state, territory and
// armed-forces code. Ranges shared across a state line (Fishers Island NY in
// Connecticut's, Alta WY in Idaho's, American Samoa in Hawaii's) are listed
// for both.
constexpr TZipRange kZipRanges[] = {
    {u"AL", 35000, 36999}, {u"AK", 99500, 99999}, {u"AZ", 85000, 86599}, {u"AR", 71600, 72999},
    {u"CA", 90000, 96199}, {u"CO", 80000, 81699}, {u"CT", 6000, 6999},   {u"DE", 19700, 19999},
    {u"DC", 20000, 20099}, {u"DC", 20200, 20599}, {u"DC", 56900, 56999}, {u"FL", 32000, 33999},
    {u"FL", 34100, 34999}, {u"GA", 30000, 31999}, {u"GA", 39800, 39999}, {u"HI", 96700, 96899},
    {u"ID", 83200, 83899}, {u"IL", 60000, 62999}, {u"IN", 46000, 47999}, {u"IA", 50000, 52899},
    {u"KS", 66000, 67999}, {u"KY", 40000, 42799}, {u"LA", 70000, 71499}, {u"ME", 3900, 4999},
    {u"MD", 20600, 21999}, {u"MA", 1000, 2799},   {u"MA", 5500, 5599},   {u"MI", 48000, 49999},
    {u"MN", 55000, 56799}, {u"MS", 38600, 39799}, {u"MO", 63000, 65899}, {u"MT", 59000, 59999},
    {u"NE", 68000, 69399}, {u"NV", 88900, 89899}, {u"NH", 3000, 3899},   {u"NJ", 7000, 8999},
    {u"NM", 87000, 88499}, {u"NY", 500, 599},     {u"NY", 6390, 6390},   {u"NY", 10000, 14999},
    {u"NC", 27000, 28999}, {u"ND", 58000, 58899}, {u"OH", 43000, 45999}, {u"OK", 73000, 73199},
    {u"OK", 73400, 74999}, {u"OR", 97000, 97999}, {u"PA", 15000, 19699}, {u"RI", 2800, 2999},
    {u"SC", 29000, 29999}, {u"SD", 57000, 57799}, {u"TN", 37000, 38599}, {u"TX", 73300, 73399},
    {u"TX", 75000, 79999}, {u"TX", 88500, 88599}, {u"UT", 84000, 84799}, {u"VT", 5000, 5499},
    {u"VT", 5600, 5999},   {u"VA", 20100, 20199}, {u"VA", 22000, 24699}, {u"WA", 98000, 99499},
    {u"WV", 24700, 26899}, {u"WI", 53000, 54999}, {u"WY", 82000, 83199}, {u"WY", 83414, 83414},
    {u"AS", 96799, 96799}, {u"GU", 96910, 96932}, {u"MP", 96950, 96952}, {u"FM", 96941, 96944},
    {u"MH", 96960, 96970}, {u"PW", 96939, 96940}, {u"PR", 600, 799},     {u"PR", 900, 999},
    {u"VI", 800, 899},     {u"AA", 34000, 34099}, {u"AE", 9000, 9999},   {u"AP", 96200, 96699},
};

bool SameItem(const TErrorItem& a, const TErrorItem& b)
{
    return a.Kind == b.Kind && a.Page == b.Page && a.Control == b.Control && a.Message == b.Message &&
           a.Screen == b.Screen && a.Dialog == b.Dialog;
}

void AddOnce(std::vector<TErrorItem>& items, TErrorItem item)
{
    for (const TErrorItem& existing : items)
        if (SameItem(existing, item))
            return;
    items.push_back(std::move(item));
}

}  // namespace

QString TErrorItem::Text() const
{
    switch (Kind) {
    case TErrorKind::Fatal:
        return u"Error: "_s + Message;
    case TErrorKind::Warning:
        return u"Warning: "_s + Message;
    case TErrorKind::Missing:
        return u"Missing: "_s + Message + (Screen.isEmpty() ? QString() : u" ("_s + Screen + u')');
    }
    return Message;
}

QString TErrorEntry::ScreenOf(const TQoformInfo* page)
{
    if (!page || page->Description.isEmpty())
        return {};
    // The description doubles an ampersand for the menus.
    return QString(page->Description).replace(u"&&"_s, u"&"_s) + u" screen"_s;
}

QString TErrorEntry::ScreenFor(const TQoformInfo* page) const { return FScreen.isEmpty() ? ScreenOf(page) : FScreen; }

QString TErrorEntry::Complete(const QString& message) const
{
    if (message.endsWith(u"on the ") && !FScreen.isEmpty())
        return message + FScreen;
    return message;
}

QString TErrorEntry::PersonNameError(const QString& field, const QString& name, TPersonNameType type)
{
    const QString problem = IrsPersonNameProblem(name, type);
    if (problem.isEmpty())
        return {};
    return u"%1: \"%2\" cannot be e-filed as a person's name, %3. The IRS takes a name of %4"_s.arg(
        field, XmlSafeText(name).simplified(), problem, IrsPersonNameRule(type));
}

bool TErrorEntry::CheckPersonNameAt(TQoformInfo* page, const QString& dialog, const QString& control,
                                    const QString& field, const QString& name, TPersonNameType type)
{
    if (const QString error = PersonNameError(field, name, type); !error.isEmpty()) {
        AddOnce(FItems, {TErrorKind::Fatal, page, control, Complete(error), ScreenFor(page), dialog});
        return false;
    }
    // Blanks the preparer cannot see on the screen are no reason to send
    // a name other than the one typed without a word.
    if (const QString written = IrsPersonName(name, type); !written.isEmpty() && written != name)
        AddOnce(FItems, {TErrorKind::Warning, page, control,
                         Complete(u"%1: \"%2\" is e-filed as \"%3\"; a person's name holds single blanks and none "
                                  u"at either end"_s.arg(field, XmlSafeText(name), written)),
                         ScreenFor(page), dialog});
    return true;
}

bool TErrorEntry::CheckPersonName(TQoformInfo* page, const QString& control, const QString& field,
                                  const QString& name, TPersonNameType type)
{
    return CheckPersonNameAt(page, {}, control, field, name, type);
}

bool TErrorEntry::CheckPersonNameInDialog(const QString& dialog, const QString& control, const QString& field,
                                          const QString& name, TPersonNameType type)
{
    return CheckPersonNameAt(nullptr, dialog, control, field, name, type);
}

QString TErrorEntry::BusinessNameChangeWarning(const QString& field, const QString& line1, const QString& line2,
                                               const QString& written)
{
    // As typed, blanks at either end included: they may be all that changed.
    const QString typed = line2.trimmed().isEmpty() ? u'"' + line1 + u'"' : u"\"%1\" / \"%2\""_s.arg(line1, line2);
    return u"%1: %2 is e-filed as %3; a business name holds only the letters A-Z, digits, single blanks and "
           u"# - ( ) & '"_s.arg(field, XmlSafeText(typed), written);
}

bool TErrorEntry::CheckBusinessName(TQoformInfo* page, const QString& control, const QString& field,
                                    const QString& line1, const QString& line2)
{
    const QString problem = IrsBusinessNameProblem(line1, line2);
    if (problem.isEmpty()) {
        if (const QString written = IrsBusinessNameChange(line1, line2); !written.isEmpty())
            AddWarning(page, control, BusinessNameChangeWarning(field, line1, line2, written));
        return true;
    }
    NoteRefusal(line1 + u' ' + line2, problem);
    AddFatal(page, control,
             u"%1: \"%2\" cannot be e-filed as a business name, %3"_s.arg(
                 field, XmlSafeText((line1 + u' ' + line2).trimmed()).simplified(), problem));
    return false;
}

bool TErrorEntry::CheckBusinessName(TQoformInfo* page, const QString& control1, const QString& control2,
                                    const QString& field, const QString& line1, const QString& line2)
{
    const bool second = !line1.trimmed().isEmpty() && IrsBusinessNameProblem(line1).isEmpty();
    return CheckBusinessName(page, second ? control2 : control1, field, line1, line2);
}

bool TErrorEntry::CheckEIN(TQoformInfo* page, const QString& control, const QString& field, const QString& ein)
{
    const QString problem = IrsValueProblem(u"EIN", ein);
    if (problem.isEmpty())
        return true;
    NoteRefusal(ein, problem);
    AddFatal(page, control,
             u"%1: \"%2\" cannot be e-filed as an EIN, %3"_s.arg(field, XmlSafeText(ein).simplified(), problem));
    return false;
}

bool TErrorEntry::CheckAmount(TQoformInfo* page, const QString& control, const QString& field, const QString& amount)
{
    const QString problem = IrsValueProblem(u"Amt", amount);
    if (problem.isEmpty())
        return true;
    NoteRefusal(amount, problem);
    AddFatal(page, control,
             u"%1: \"%2\" cannot be e-filed as an amount, %3"_s.arg(field, XmlSafeText(amount).simplified(),
                                                                       problem));
    return false;
}

void TErrorEntry::AddFatal(TQoformInfo* page, const QString& control, const QString& message)
{
    AddOnce(FItems, {TErrorKind::Fatal, page, control, Complete(message), ScreenFor(page)});
}

void TErrorEntry::AddFatal(const QString& message) { AddFatal(nullptr, {}, message); }

void TErrorEntry::AddFatalInDialog(const QString& dialog, const QString& control, const QString& message)
{
    AddOnce(FItems, {TErrorKind::Fatal, nullptr, control, Complete(message), FScreen, dialog});
}

void TErrorEntry::AddWarning(TQoformInfo* page, const QString& control, const QString& message)
{
    AddOnce(FItems, {TErrorKind::Warning, page, control, Complete(message), ScreenFor(page)});
}

void TErrorEntry::AddWarning(const QString& message) { AddWarning(nullptr, {}, message); }

void TErrorEntry::MissingCtrl(TQoformInfo* page, const QString& control, const QString& label)
{
    AddOnce(FPending, {TErrorKind::Missing, page, control, label, {}});
}

void TErrorEntry::AppendMissing(const QString& label) { MissingCtrl(nullptr, {}, label); }

void TErrorEntry::AddMissing(const QString& screen)
{
    for (TErrorItem& item : FPending) {
        item.Screen = screen.isEmpty() ? ScreenOf(item.Page) : screen;
        AddOnce(FItems, std::move(item));
    }
    FPending.clear();
}

bool TErrorEntry::HasErrors() const
{
    if (!FPending.empty())
        return true;
    for (const TErrorItem& item : FItems)
        if (item.Kind != TErrorKind::Warning)
            return true;
    return false;
}

bool TErrorEntry::HasWarnings() const { return Count(TErrorKind::Warning) > 0; }

int TErrorEntry::Count(TErrorKind kind) const
{
    int count = kind == TErrorKind::Missing ? int(FPending.size()) : 0;
    for (const TErrorItem& item : FItems)
        if (item.Kind == kind)
            ++count;
    return count;
}

void TErrorEntry::NoteRefusal(const QString& value, const QString& problem)
{
    FRefused.emplace_back(value.simplified(), problem);
}

bool TErrorEntry::ToldRefusal(const QString& value, const QString& problem) const
{
    return std::find(FRefused.begin(), FRefused.end(), std::pair{value.simplified(), problem}) != FRefused.end();
}

void TErrorEntry::Clear()
{
    FItems.clear();
    FPending.clear();
    FRefused.clear();
    FScreen.clear();
}

// ------------------------------------------------------------------ tests

bool TErrorEntry::AllNines(const QString& number)
{
    const QString digits = IrsDigits(number);
    return !digits.isEmpty() && digits.count(u'9') == digits.size();
}

bool TErrorEntry::AllZerosOrNines(const QString& number)
{
    const QString digits = IrsDigits(number);
    return !digits.isEmpty() && (digits.count(u'9') == digits.size() || digits.count(u'0') == digits.size());
}

bool TErrorEntry::ValidForArmedForces(const QString& city, const QString& state)
{
    const QString s = state.trimmed().toUpper();
    const QString c = city.trimmed().toUpper();
    const bool militaryState = s == u"AA" || s == u"AE" || s == u"AP";
    const bool militaryCity = c == u"APO" || c == u"FPO" || c == u"DPO";
    return militaryState == militaryCity;
}

bool TErrorEntry::ValidTaxPeriodEndDate(bool shortPeriod, const QDate& endDate)
{
    if (!endDate.isValid())
        return false;
    if (shortPeriod)
        return true;
    return endDate.day() >= endDate.daysInMonth() - 6 || endDate.day() <= 3;
}

bool TErrorEntry::ValidTaxPeriodEndDate(bool shortPeriod, const QString& endDate)
{
    const QString iso = IrsDate(endDate);
    return ValidTaxPeriodEndDate(shortPeriod, QDate::fromString(iso, Qt::ISODate));
}

bool TErrorEntry::ZipMatchesState(const QString& zip, const QString& state)
{
    const QString digits = IrsDigits(zip);
    if (digits.size() < 5)
        return false;
    const int zip5 = digits.left(5).toInt();
    const QString code = state.trimmed().toUpper();
    for (const TZipRange& range : kZipRanges)
        if (code == QStringView(range.State) && zip5 >= range.Low && zip5 <= range.High)
            return true;
    return false;
}

bool TErrorEntry::ZipEndsIn00(const QString& zip)
{
    const QString digits = IrsDigits(zip);
    return digits.size() >= 5 && digits.mid(3, 2) == u"00";
}

bool TErrorEntry::GoodPTIN(const QString& ptin)
{
    const QString t = ptin.trimmed().toUpper();
    if (t.size() != 9 || t[0] != u'P')
        return false;
    for (qsizetype i = 1; i < t.size(); ++i)
        if (!t[i].isDigit() || t[i].unicode() > 0x7F)
            return false;
    return true;
}

bool TErrorEntry::CheckInternetAppEFIN(const QString& efin)
{
    const QString t = efin.trimmed();
    const bool good = t.size() == 6 && IrsDigits(t) == t && t != u"000000";
    if (!good)
        AddFatal(u"EFIN must be 6 digits and not all zeros on the "_s);
    return good;
}
