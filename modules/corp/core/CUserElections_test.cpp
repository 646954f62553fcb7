// The elections made on the Common Elections dialog: kept in the 1120 file
// under its own tag and back in the federal forms when the file is read;
// they go on into the next year as the preparer left them.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcFileBytes.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Creates the shared federal forms for one test and frees them when the test ends. Each test
// declares it first, so every data module built after it is destroyed before the forms are freed.
struct TElectionForms {
    TElectionForms() { CreateFederalForms(); }
    ~TElectionForms() { FreeFederalForms(); }
};

// Writes the elections through the global DmFed, so the federal forms must already exist.
// CUE_ExpectElected checks the same six values.
void CUE_Elect()
{
    DmFed->ceElectDeMinimis->SetText(u"Y"_s);
    DmFed->ceElect179f->SetText(u"Y"_s);
    DmFed->ceElect179fProperty->SetText(u"Roof of the main store, placed in service 04/02/2024"_s);
    DmFed->ceElectSmallTaxpayer->SetText(u"Y"_s);
    DmFed->ceElectSmallTaxpayerBuildings->SetText(u"Main store, 4 Elm Street"_s);
    DmFed->ceElectCapRepairs->SetText(u"Y"_s);
}

void CUE_ExpectElected()
{
    EXPECT_EQ(DmFed->ceElectDeMinimis->Text(), u"Y"_s);
    EXPECT_EQ(DmFed->ceElect179f->Text(), u"Y"_s);
    EXPECT_EQ(DmFed->ceElect179fProperty->Text(), u"Roof of the main store, placed in service 04/02/2024"_s);
    EXPECT_EQ(DmFed->ceElectSmallTaxpayer->Text(), u"Y"_s);
    EXPECT_EQ(DmFed->ceElectSmallTaxpayerBuildings->Text(), u"Main store, 4 Elm Street"_s);
    EXPECT_EQ(DmFed->ceElectCapRepairs->Text(), u"Y"_s);
}

}  // namespace

// The first module is saved and then destroyed inside the block. Clearing DmFed's layer empties
// the elections, which the check after the clear confirms. The later check therefore proves that
// the values came back from the saved bytes rather than staying in memory.
TEST(CorpUserElections, KeptInTheReturnsFile)
{
    TElectionForms forms;
    QByteArray bytes;
    {
        TDmCClc dm;
        CUE_Elect();
        bytes = CalcFileBytes::Save(*dm.dfC1120);
        // The saved bytes must carry the elections' own tag; the load below reads them back from
        // it.
        EXPECT_TRUE(bytes.contains("USERELECTIONS$"));
    }
    // Without this clear, CUE_ExpectElected would pass even if the elections were never written to
    // or read from the file.
    DmFed->CalcLayer->Clear(true);
    EXPECT_TRUE(DmFed->ceElectDeMinimis->Text().isEmpty());
    TDmCClc dm;
    CalcFileBytes::Load(*dm.CalcLayer, *dm.dfC1120, bytes, u"test"_s, -1);
    CUE_ExpectElected();
}

TEST(CorpUserElections, GoOnIntoTheNextYear)
{
    TElectionForms forms;
    // The comparison, 1120-H, Schedule O and 1120-PH modules are built before the return's module,
    // as in the demo tests' bed. They are destroyed after it, in reverse order.
    TDm1120CmpYrs compare;
    TDm1120H association;
    TDm1120SchO scheduleO;
    TDm1120PH holding;
    TDmCClc dm;
    dm.SetReturnYear(2024);
    CUE_Elect();
    // Rollover runs with the elections set just before it, and the check after it requires all six
    // to be unchanged.
    dm.Rollover();
    CUE_ExpectElected();
}
