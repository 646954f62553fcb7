#include "host/webservice/WsEFileInfo.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(EFileInfo, ReturnTypeCodesNameTheSubmissionType)
{
    const std::pair<int, QString> codes[] = {
        {18, u"1120"_s}, {20, u"7004"_s}, {23, u"990"_s}, {24, u"990N"_s}, {25, u"990T"_s}, {26, u"8868"_s},
    };
    for (const auto& [code, type] : codes)
        EXPECT_EQ(TMEFEFileInfo(nullptr, code).SubmissionType(), type) << code;
    EXPECT_THROW(TMEFEFileInfo(nullptr, 19), Exception);

    TMEFEFileInfo info(nullptr, 23);
    info.SetKind(u"990ez"_s);
    EXPECT_EQ(info.SubmissionType(), u"990EZ"_s);
    EXPECT_THROW(info.SetKind(u"1040"_s), Exception);
    EXPECT_EQ(info.SubmissionType(), u"990EZ"_s) << "a refused kind changes nothing";
}

TEST(EFileInfo, TheInformationOfTheCommandUnderWayIsTheCurrentOne)
{
    EXPECT_EQ(CurrentEFileInfo(), nullptr);
    {
        TMEFEFileInfo info(nullptr, 18);
        EXPECT_EQ(CurrentEFileInfo(), &info);
    }
    EXPECT_EQ(CurrentEFileInfo(), nullptr) << "none between commands";
}

TEST(EFileInfo, TheGoAheadIsAskedOfThePreparer)
{
    TAppTestBed bed;
    bed.Api().SetReturnYear(2023);
    TMEFEFileInfo info(nullptr, 25);
    EXPECT_EQ(info.TaxYear(), 2023) << "the host's return year";
    bed.ConfirmAnswer = false;
    EXPECT_FALSE(info.ConfirmTransmission());
    bed.ConfirmAnswer = true;
    EXPECT_TRUE(info.ConfirmTransmission());
    ASSERT_FALSE(bed.Questions.isEmpty());
    EXPECT_TRUE(bed.Questions.back().startsWith(u"Create the e-file submission of Form 990T for tax year 2023?"_s))
        << bed.Questions.back().toStdString();

    info.OnConfirm = [](const QString&) { return false; };
    EXPECT_FALSE(info.ConfirmTransmission());
}

}  // namespace
