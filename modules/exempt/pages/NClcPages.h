#pragma once
// What the pages of the Form 990 data module share: the module's paths, the
// amounts bound to its elements, the lists of the people it pays and the note
// of the organization's mission.

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/EntryChecks.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StrFuncs.h"

#include <QString>

inline const QString kNClcDm = QStringLiteral("DmNClc.");
// The tables of the compensated people and of the contractors, and the list
// line both show: the name, then the compensation.
inline const QString kNClcEmpComp = QStringLiteral("DmNClc.soEmpComp.");
inline const QString kNClcContractor = QStringLiteral("DmNClc.soContractor.");
inline const QString kCompensationListFormat = QStringLiteral("%-s\t%9s");
// A paid person's name as long as the IRS takes it for the kind of name the
// row holds: a person's name (35 characters) or a business name's line (75).
// A longer one is refused, naming the field, before `then` runs.
inline std::function<void(TSEdit*)> PaidNameAtMost(const QString& field, std::function<QString()> kind,
                                                   std::function<void(TSEdit*)> then)
{
    return AtMostChars(field, [kind = std::move(kind)] { return kind() == PERSON_NAME() ? 35 : 75; },
                       std::move(then));
}
// Two pages write the mission's note: either shows it as attached.
inline const QString kMissionNoteKey = QStringLiteral("Purpose");

inline TControlDef NClcMoney(const QString& name, const QString& element)
{
    return PageDef::Amount(name, kNClcDm + element);
}
inline TControlDef NClcShown(const QString& name, const QString& element)
{
    return PageDef::Amount(name, kNClcDm + element).Display();
}

// An answer that is there and says Yes.
inline bool AnsweredYes(const ICalcElement* element) { return element && element->AsBoolean(); }
