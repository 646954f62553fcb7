// The demo trust's Form 1116 page as its preparer works it in the main
// window: the credit the page shows follows each entry as it is typed, and
// the category of income is a box of the form's to check.
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class Trust1116Page : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Dm990T->ceGenTaxedAs->Text(), u"Trust"_s);
        ASSERT_NE(Dm1116, nullptr);
        ASSERT_NE(Bed.Turn(Bed.Forms().Input1116List), nullptr);
    }
    TPageBed Bed{u"MILLWORK"_s};
};

TEST_F(Trust1116Page, TheCreditShownFollowsEachEntryAsItIsTyped)
{
    // All of the trust's income from abroad: the limit is the whole tax.
    ASSERT_GT(Dm1116->ce1116TaxableIncome->AsAmount(), 0) << "the demo trust's taxable income";
    Bed.Type(u"edce1116TaxesAvail", u"1"_s);
    Bed.Type(u"edce1116ForeignIncome", Dm1116->ce1116TaxableIncome->Text());
    const qint64 limit = Bed.ShownAmount(u"edce1116Limitation");
    ASSERT_GT(limit, 2468) << "the demo trust's tax";
    EXPECT_EQ(limit, Dm1116->ce1116TotalTax->AsAmount());

    struct TCase {
        const char16_t* Typed;
        qint64 Credit;
    };
    for (const TCase& c : {TCase{u"2468", 2468}, TCase{u"2000", 2000}, TCase{u"", 0}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        Bed.Type(u"edce1116TaxesAvail", QString::fromUtf16(c.Typed));
        EXPECT_EQ(Bed.ShownAmount(u"edce1116Credit"), c.Credit);
        EXPECT_EQ(Dm990T->ce990TFrom1116->AsAmount(), c.Credit) << "the 990-T's line 1a takes it as well";
    }
}

TEST_F(Trust1116Page, TheCategoryIsOneBoxOfTheFormsSevenAndIsKeptAsItsLetter)
{
    const QString boxes = u"abcdefg"_s;
    for (const QChar letter : boxes) {
        auto* box = Bed.Control<QCheckBox>(u"edce1116Category"_s + letter);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
    }
    Bed.Click<QCheckBox>(u"edce1116Categoryd");
    EXPECT_EQ(Dm1116->ce1116Category->Text(), u"d"_s);
    const QList<QLabel*> labels = Bed.Page()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* label) { return label->text() == u"d  General category income"_s; }))
        << "each box is captioned as the form captions it";

    // Another box takes the place of the first: the form is for one category.
    Bed.Click<QCheckBox>(u"edce1116Categoryc");
    EXPECT_EQ(Dm1116->ce1116Category->Text(), u"c"_s);
    EXPECT_FALSE(Bed.Control<QCheckBox>(u"edce1116Categoryd")->isChecked());
    EXPECT_TRUE(Bed.Control<QCheckBox>(u"edce1116Categoryc")->isChecked());

    const QString picture = qEnvironmentVariable("TRUST1116_PNG");
    if (!picture.isEmpty()) {
        Bed.Type(u"edce1116TaxesAvail", u"2000"_s);
        Bed.Type(u"edce1116ForeignIncome", u"15000"_s);
        Bed.Page()->window()->resize(1000, 760);
        QApplication::processEvents();
        Bed.Page()->window()->grab().save(picture);
    }

    // Kept with the client.
    Bed.SaveAndReopen();
    EXPECT_EQ(Dm1116->ce1116Category->Text(), u"c"_s);
}

}  // namespace
