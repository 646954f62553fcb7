#pragma once
// What the corporation's pages share: the main data module's paths, its
// amounts as entries and as figures the program works out, the whole-return
// recalculation every entry ends in, and the registration of a page class.

#include "host/runtime/forms/PageDef.h"
#include "modules/corp/module/Ret1120c.h"

#include <QString>

class TParvenForm;
class TQoformInfo;
class TSEdit;
class TclcSchedule;

// An amount of the corporation's pages holds whole dollars of up to 12
// digits: all of them show in the edit, separators included.
inline constexpr int kCorpAmountChars = 15;
inline constexpr int kCorpAmountDigits = 12;

inline QString CorpPath(const QString& element) { return QStringLiteral("DmCClc.") + element; }

// An amount the preparer types, named "ed" + the element.
inline TControlDef CorpEntry(const QString& element)
{
    return PageDef::Amount(QStringLiteral("ed") + element, CorpPath(element)).Chars(kCorpAmountChars);
}
// A figure the computation gives: shown, never typed, passed over by Tab.
inline TControlDef CorpShown(const QString& element)
{
    return PageDef::Amount(QStringLiteral("ed") + element, CorpPath(element)).Display().Chars(kCorpAmountChars);
}
// An amount of another data module the page also takes ("Dm2220.ceEstTaxPaid1").
inline TControlDef CorpModuleEntry(const QString& path)
{
    return PageDef::Amount(QStringLiteral("ed") + path.section(u'.', 1), path).Chars(kCorpAmountChars);
}
inline TControlDef CorpText(const QString& element, int chars = 40)
{
    return PageDef::Edit(QStringLiteral("ed") + element, CorpPath(element)).Chars(chars);
}

// The whole return recalculated: what every entry of a corporation page
// ends in, so that each total follows as the preparer types.
void RecalcCorpReturn();

// A detail page the corporation's descriptors do not list (a federal form's
// page a line of page 1 leads to: Forms 4562, 8990, 8827, 2439 ...): made
// once for the return, so that Back comes to it and from it like to any
// other page; linked to page 1, which the side list marks while it shows.
TQoformInfo* CorpDetailPage(const QString& pageClass, const QString& description);

// A list of the return shown in its grid dialog over the page: the line's
// edit reflects it, its totals follow each change, a row added and left
// empty is not kept, and the page recalculates once the dialog closes.
void ShowCorpList(TParvenForm* page, const QString& caption, const QString& dialogClass, TclcSchedule* calculator,
                  TSEdit* edit);

// Every amount the preparer types on the page refuses more digits than
// kCorpAmountDigits, naming its line; the amount before stays.
void LimitCorpAmounts(QWidget* page);

// Registers a page or dialog class by name for the library's life.
template <class T>
TRastinClass RegisterCorpClass(const char16_t* name)
{
    return TRastinClass(name, [](QWidget* parent) -> QWidget* {
        auto* page = new T(parent);
        LimitCorpAmounts(page);
        return page;
    });
}
