#include "modules/corp/pages/CorpRefusals_fixture.h"

#include "host/fedforms/pages/PageBed_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/FormTestKit_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void ExpectNumbersRefused(TDemoPageBed& bed, TMessageCatcher& refused, const QString& good,
                          std::initializer_list<TCorpRefusal> cases)
{
    // A letter typed for a digit, as a slip of the hand makes it.
    QString garbled = good;
    garbled[garbled.size() - 1] = u'o';
    for (const TCorpRefusal& c : cases) {
        const QString name = QString::fromUtf16(c.Edit);
        SCOPED_TRACE(name.toStdString());
        bed.Type(name, good);
        const QString kept = bed.Edit(name)->Calc()->Text();
        refused.Take();
        bed.Type(name, garbled, Qt::Key_Tab);
        const QStringList told = refused.Take();
        ASSERT_EQ(told.size(), 1) << told.join(u" | "_s).toStdString();
        EXPECT_TRUE(told.front().contains(QString::fromUtf16(c.Field))) << told.front().toStdString();
        EXPECT_EQ(bed.Edit(name)->Calc()->Text(), kept);
        bed.Type(name, good, Qt::Key_Tab);
        EXPECT_EQ(refused.Take(), QStringList());
        EXPECT_EQ(bed.Edit(name)->Calc()->Text(), kept);
    }
}
