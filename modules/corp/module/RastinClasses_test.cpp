// The host makes the corporation's pages and grid dialogs from class names
// that descriptors and callers give as text, in any case: each is findable
// while the library is loaded, and none once it is unloaded.

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/runtime/forms/ClassRegistry.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The names as descriptors and callers write them, not always as the class
// is spelled.
const QStringList RastinRegisteredNames = {
    // input pages
    u"Tfm1120Gen_13"_s, u"Tfm1120H"_s, u"TFm1120H_23"_s, u"TFm1120M3p1_08"_s, u"TFm1120M3p2_10"_s,
    u"TFm1120M3p3_18"_s, u"TFm1120SchJ_20"_s, u"TFm1120SchJ_21"_s, u"TFm1120SchJ_23"_s, u"TFm1120SchK_20"_s,
    u"TFm1120SchK_23"_s, u"TFm1120SchK_24"_s, u"TFm1120W_18"_s, u"Tfm1120X"_s, u"TFm11201_20"_s, u"TFm11201_21"_s, u"TFm11201_23"_s,
    u"TFm11202_18"_s, u"TFm11202_23"_s, u"TFm1120BalSheet"_s, u"TfmCompare"_s, u"TFmSchO_09"_s,
    u"TFm1120ph_15"_s, u"TFm8827_19"_s,
    // grid dialogs
    u"TFmDgBigBalSheetBCD"_s, u"TFmDgKCorpOwnsMe"_s, u"TFmDgKiOwnPship"_s, u"TFmDgKVotingStock"_s,
    u"TFmDgM31DivAdj"_s, u"TFmDgNoncashContrib"_s, u"TFmDgPHExcessExp"_s, u"TFmDgPHSH"_s,
    u"TFmDgPHWarProfits"_s, u"TFmDgSchOIncome"_s, u"TFmDgSchOother_18"_s, u"TFmDgSchOTax"_s,
    u"tfmdgsimplereg"_s,
};

}  // namespace

TEST(RastinClasses, EveryPageAndGridDialogIsFoundByNameWhileTheLibraryIsLoaded)
{
    TDemoDataClient demo(u"HARBORMA"_s, prCorporation, u'C');
    TPackage* pack = demo.Api().GetPack(prCorporation);
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->GetRet(), nullptr);
    for (const QString& name : RastinRegisteredNames)
        EXPECT_NE(FindClass(name), nullptr) << name.toStdString();

    pack->Unload();
    for (const QString& name : RastinRegisteredNames)
        EXPECT_EQ(FindClass(name), nullptr) << name.toStdString() << " outlives the library";
}
