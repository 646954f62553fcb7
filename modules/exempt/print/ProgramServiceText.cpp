#include "modules/exempt/print/ProgramServiceText.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ProgramServiceText {

namespace {

bool ProgramRowThere(TCalcSchedule* programs, int row)
{
    return programs && row >= 0 && row < programs->RowCount();
}

}  // namespace

QStringList NameLines(TCalcSchedule* programs, int row)
{
    if (!ProgramRowThere(programs, row))
        return {};
    return BustupNote(programs->GetSchItem(row, u"Description")->Text().trimmed(), LineWidth, LineWidth);
}

TCalcSchedule* Achievements(TCalcSchedule* programs, int row)
{
    if (!ProgramRowThere(programs, row) || programs->GetEmbSchCount() == 0)
        return nullptr;
    return programs->GetEmbSch(row, 0);
}

int AchievementRoom(TCalcSchedule* programs, int row)
{
    // A name longer than the form keeps one line for the "Attached" mark.
    return std::max(1, LinesOnForm - int(NameLines(programs, row).size()));
}

QString Text(TCalcSchedule* programs, int row)
{
    QStringList texts;
    if (TCalcSchedule* lines = Achievements(programs, row))
        for (int line = 0; line < lines->RowCount(); ++line)
            texts << lines->GetSchItem(line, u"Line")->Text();
    const QString name =
        ProgramRowThere(programs, row) ? programs->GetSchItem(row, u"Description")->Text().trimmed() : QString();
    if (!name.isEmpty()) {
        // Read as one line the name runs into the first achievement: a colon
        // keeps them apart, unless the name ends in its own punctuation.
        const bool separate = !texts.join(QString()).trimmed().isEmpty() && name.back().isLetterOrNumber();
        texts.prepend(separate ? name + u':' : name);
    }
    return texts.join(u'\n');
}

}  // namespace ProgramServiceText
