// The page test bed itself: the demo client opens on a page the host shows.
#include "modules/exempt/pages/PageBed_fixture.h"

#include "modules/exempt/module/NDescriptors.h"

#include <gtest/gtest.h>

TEST(PageBed, TurnsToAPageOfTheDemoClient)
{
    TPageBed bed;
    EXPECT_NE(bed.Turn(bed.Forms().InputPart1), nullptr);
}
