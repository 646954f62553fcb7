#pragma once
// Captions kept as UTF-16 literals in the pages' tables of lines.

#include <QString>

inline QString CaptionText(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

// The line number in a column of its own width, so the captions line up.
inline QString LineCaption(const char16_t* line, const char16_t* caption)
{
    return QStringLiteral("%1 %2").arg(CaptionText(line), -4).arg(CaptionText(caption));
}
