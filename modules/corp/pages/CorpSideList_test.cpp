// The side list follows the answers that bring a schedule into the return or
// take it out, as they are given, not only when the client is opened again.

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ParvenForm.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QCheckBox>

namespace {

// The check box of a page bound to this element, whatever its name.
QCheckBox* CorpSideListBox(TPageForm* page, ICalcElement* element)
{
    for (IBoundControl* control : page->Binding().Controls())
        if (control->Calc() == element)
            if (auto* box = dynamic_cast<QCheckBox*>(control->Widget()))
                return box;
    return nullptr;
}

}  // namespace

TEST(CorpSideList, ThePersonalHoldingCompanyBoxBringsScheduleIntoTheListAndTakesItOut)
{
    TCorpPageBed bed;
    TPageForm* page = bed.Turn(bed.Forms().InputGen);
    ASSERT_NE(page, nullptr);
    QCheckBox* box = CorpSideListBox(page, DmCClc->cePg1HoldingCo);
    ASSERT_NE(box, nullptr) << "the General page has no personal holding company box";
    ASSERT_FALSE(bed.InFormsMenu(bed.Forms().Input1120ph));

    bed.Click(box);
    EXPECT_TRUE(DmCClc->cePg1HoldingCo->AsBoolean());
    EXPECT_TRUE(bed.InFormsMenu(bed.Forms().Input1120ph)) << "Schedule PH is filed from now on";
    EXPECT_TRUE(bed.SideListShows(bed.Forms().Input1120ph));
    EXPECT_EQ(bed.Page(), page) << "the preparer stays where the box is";

    bed.MarkSideList();
    bed.Click(box);
    EXPECT_FALSE(bed.InFormsMenu(bed.Forms().Input1120ph));
    EXPECT_TRUE(bed.SideListRebuilt());
}
