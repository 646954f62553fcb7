#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8866.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FedLookBack, RecomputedIncomeTaxAndInterest)
{
    struct TCase {
        const char16_t *Income, *Adjustment, *Interest, *Recomputed, *InterestOut;
    };
    const TCase cases[] = {
        {u"60000", u"10000", u"900", u"70000", u"900"},
        {u"60000", u"-70000", u"-40", u"-10000", u"-40"},  // a refund of interest
        {u"60000", u"", u"", u"", u""},
        {u"", u"500", u"", u"500", u""},
    };
    TDm8697 form;
    for (const TCase& c : cases) {
        form.ce8697Income->SetText(QString::fromUtf16(c.Income));
        form.ce8697Adjustment->SetText(QString::fromUtf16(c.Adjustment));
        form.ce8697InterestEntered->SetText(QString::fromUtf16(c.Interest));
        form.ce8697Tax->SetText(u"stale"_s);
        QString seen;
        form.Calc8697Part1([&] { seen = form.ce8697Recomputed->Text(); });
        const std::string label = QString::fromUtf16(c.Adjustment).toStdString();
        EXPECT_EQ(seen, QString::fromUtf16(c.Recomputed)) << "the return sees the recomputed income, " << label;
        EXPECT_EQ(form.ce8697Tax->Text(), QString()) << "a tax of a pass before never stays, " << label;
        EXPECT_EQ(form.Form8697InterestDue(), QString::fromUtf16(c.InterestOut)) << label;
    }
}

TEST(FedLookBack, RolloverEmptiesEveryRecordWithItsTables)
{
    TDm8697 f8697;
    TDm8866 f8866;
    f8697.ce8697InterestEntered->SetText(u"900"_s);
    f8697.io8697Contracts->OtherMembers()[u"Contracts"_s] = QJsonObject{{u"Rows"_s, 2}};
    f8866.ce8866Adjustment->SetText(u"10"_s);
    f8866.io8866Sch->OtherMembers()[u"Property"_s] = QJsonObject{{u"Rows"_s, 1}};
    f8697.Rollover();
    f8866.Rollover();
    EXPECT_TRUE(f8697.ce8697InterestEntered->IsEmpty());
    EXPECT_TRUE(f8697.io8697Contracts->OtherMembers().isEmpty());
    EXPECT_TRUE(f8866.ce8866Adjustment->IsEmpty());
    EXPECT_TRUE(f8866.io8866Sch->OtherMembers().isEmpty());
}
