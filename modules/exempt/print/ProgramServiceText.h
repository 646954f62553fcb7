#pragma once
// The text of a program service of Part III line 4: the name the preparer
// typed in "Description", then the service's achievement lines. Lines 4a
// to 4c print it, Schedule O carries what they have no room for, and the
// e-file writes the same text, so paper and XML say the same.

#include <QString>
#include <QStringList>

class TCalcSchedule;

namespace ProgramServiceText {

// Lines of a service's text that each of lines 4a to 4c holds, and the
// characters of each.
constexpr int LinesOnForm = 12;
constexpr int LineWidth = 86;

// The service's name broken into the form's lines; none when blank or when
// the row is not there.
QStringList NameLines(TCalcSchedule* programs, int row);
// The table of the service's achievement lines; none when the row is not
// there.
TCalcSchedule* Achievements(TCalcSchedule* programs, int row);
// The lines the form leaves for the achievements under the name: more of
// them than this continue on Schedule O.
int AchievementRoom(TCalcSchedule* programs, int row);
// The whole text, one line after another: the name (with a colon when
// achievements follow it), then the achievements.
QString Text(TCalcSchedule* programs, int row);

}  // namespace ProgramServiceText
