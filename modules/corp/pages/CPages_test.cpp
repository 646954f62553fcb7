#include "modules/corp/pages/CPages.h"

#include "host/runtime/forms/BoundControls.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

using namespace Qt::StringLiterals;

namespace {

class Form1120Page1 : public TCorpPageTest {
protected:
    Form1120Page1() : TCorpPageTest(&TCDescriptors::InputPg1, &TCDescriptors::InputGen) {}
};

}  // namespace

TEST_F(Form1120Page1, AnIncomeEntryFollowsToTheTaxableIncome)
{
    ASSERT_NE(Turn(), nullptr);
    // The marina's contributions stand at their 10 % limit: a thousand more
    // of income is nine hundred more of taxable income.
    const qint64 before = Bed.ShownAmount(u"edcePg1TaxableIncome") - Bed.ShownAmount(u"edcePg1GrossRoy") * 9 / 10;
    Bed.Type(u"edcePg1GrossRoy", u"1,000"_s);
    EXPECT_EQ(DmCClc->cePg1GrossRoy->Text(), u"1000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"edcePg1TaxableIncome"), before + 900);
}
