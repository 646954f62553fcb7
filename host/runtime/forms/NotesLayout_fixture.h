#pragma once
// Where a notes editor's layout callback put the amount: on the line of the
// description's caption, and still there after the editor is laid out anew;
// and the edit the preparer finds beside a caption.

#include "host/runtime/forms/Notes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

inline void ExpectAmountBesideDescription(TFmNoteGroupEditor& editor)
{
    ASSERT_NE(editor.edExtra, nullptr);
    ASSERT_NE(editor.lbExtra, nullptr);
    for (const QSize size : {editor.size(), editor.size() + QSize(160, 120)}) {
        editor.resize(size);
        QApplication::processEvents();
        const int line = editor.lbDescription->geometry().center().y();
        EXPECT_NEAR(editor.lbExtra->geometry().center().y(), line, 1) << size.width();
        EXPECT_NEAR(editor.edExtra->geometry().center().y(), line, 1) << size.width();
        const int captionEnd =
            editor.lbDescription->x() + editor.lbDescription->fontMetrics().horizontalAdvance(editor.lbDescription->text());
        EXPECT_GT(editor.lbExtra->x(), captionEnd) << "beside the caption, not over it";
        EXPECT_LT(editor.edExtra->geometry().bottom(), editor.edDescription->y()) << "clear of the description";
    }
}

// The editor's edit beside the caption, as the preparer finds it; none when
// the editor shows no such caption or nothing to type in beside it.
inline QLineEdit* NoteEditCaptioned(const QWidget& editor, const QString& caption)
{
    for (QLabel* label : editor.findChildren<QLabel*>())
        if (label->text() == caption && label->isVisibleTo(&editor))
            return qobject_cast<QLineEdit*>(label->buddy());
    return nullptr;
}
