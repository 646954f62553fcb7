/*
 * Checks 990-T entries one at a time: each is typed and left with Tab, then its element must hold
 * the text as typed while the edit shows its own form.
 */
#include "modules/exempt/pages/Pages990T_fixture.h"

#include "host/runtime/forms/BoundControls.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

void ExpectEntriesLand(TPageBed& bed, std::initializer_list<T990TEntry> entries)
{
    for (const T990TEntry& e : entries) {
        const QString name = QString::fromUtf16(e.Edit);
        // The edit's name labels every failure of this entry, and a missing edit ends the whole
        // check.
        SCOPED_TRACE(name.toStdString());
        bed.Type(name, QString::fromUtf16(e.Typed), Qt::Key_Tab);
        EXPECT_EQ((Dm990T->*e.Element)->Text(), QString::fromUtf16(e.Typed));
        TSEdit* edit = bed.Edit(name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromUtf16(e.Shown));
        EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    }
}
