#pragma once
// What the corporation's column pages share: lines of a form with amounts
// in columns ((a) to (d) of Schedule L, the three columns of Form 1120-X),
// each column under its heading on every line, where a line leaves it empty
// and where another line's column carries a button; the names a refused
// entry is told by; the turn to the top of the page.

#include "host/runtime/forms/PageDef.h"

#include <initializer_list>
#include <optional>
#include <vector>

class QWidget;

// An amount of a column page, by control name and element of the main data
// module: four columns fit beside a line's caption, each amount still whole
// with separators up to a billion.
inline constexpr int kCorpColumnChars = 13;
TControlDef CorpColumnEntry(const QString& name, const QString& element);
// A figure the program works out: shown, never typed, passed over by Tab.
TControlDef CorpColumnShown(const QString& name, const QString& element);

// The columns of one line in order, an empty one where the line has none;
// buttonRoom lists the columns after which some line of the page has a
// button. key makes the names of the room keepers (labels "lbSlot" and
// "lbButtonGap" + key + column) differ from line to line.
TRowDef CorpColumnsLine(const QString& caption, const QString& key, std::vector<std::optional<TControlDef>> columns,
                        std::initializer_list<int> buttonRoom);

// Once the page is built: the room keepers take the width of an amount and
// of a button.
void CorpLineUpColumns(QWidget* page, int amountWidth, int buttonWidth);

// The field a refused entry of an edit is told by, where the line's caption
// alone would not name it (a second column, an override).
struct TCorpFieldName {
    const char16_t* Edit;
    const char16_t* Field;
};
void CorpNameFields(QWidget* page, std::initializer_list<TCorpFieldName> fields);

// A page turned to is shown from its top.
void CorpScrollToTop(QWidget* page);
