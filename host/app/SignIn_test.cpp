/*
 * Drives both dialogs without showing them, through SelectCode, SetPassword, SetEntry and
 * TryAccept, against the test bed's preparer file. The bed records each message shown to the
 * preparer.
 */
#include "host/app/SignIn.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/FirmInfo.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TfmSignIn, AsksThePasswordOnlyOfARecordThatHasOne)
{
    TAppTestBed bed;
    bed.Api();
    bed.AddPreparer(u"OPEN"_s, u"Open Preparer"_s);
    bed.AddPreparer(u"LOCKED"_s, u"Careful Preparer"_s, u"s3cret"_s);

    TfmSignIn dialog(bed.PreparerIni());
    // Lower case selects "OPEN", because SelectCode ignores case while Code answers the code as
    // stored.
    dialog.SelectCode(u"open"_s);
    EXPECT_EQ(dialog.Code(), u"OPEN"_s);
    EXPECT_FALSE(dialog.PasswordShown());
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_TRUE(bed.Messages.empty());

    TfmSignIn second(bed.PreparerIni());
    second.SelectCode(u"LOCKED"_s);
    EXPECT_TRUE(second.PasswordShown());
    // An empty password, a different case and a trailing space are each refused, so the password
    // must match exactly.
    for (const QString& wrong : {u""_s, u"S3CRET"_s, u"s3cret "_s}) {
        second.SetPassword(wrong);
        EXPECT_FALSE(second.TryAccept()) << wrong.toStdString();
        EXPECT_EQ(bed.LastMessage(), u"The password is not correct."_s);
    }
    // The refusals never accepted the dialog.
    EXPECT_EQ(second.result(), QDialog::Rejected);
    second.SetPassword(u"s3cret"_s);
    EXPECT_TRUE(second.TryAccept());
}

TEST(TfmNewPreparer, CreatesTheFirstPreparerOrSaysWhatIsWrong)
{
    TAppTestBed bed;
    bed.Api();
    TfmNewPreparer dialog(bed.PreparerIni());

    dialog.SetEntry(u"bad code"_s, u"Ann Smith"_s);
    EXPECT_FALSE(dialog.TryAccept());
    // A name of spaces alone is refused as no name; with the bad code, that makes two messages.
    dialog.SetEntry(u"AS"_s, u"  "_s);
    EXPECT_FALSE(dialog.TryAccept());
    EXPECT_EQ(bed.Messages.size(), 2u);
    EXPECT_TRUE(TFirmInfo::Codes(bed.PreparerIni()).isEmpty()) << "nothing written on refusal";

    // A lower-case code is saved and answered upper-cased.
    dialog.SetEntry(u"as"_s, u"Ann Smith"_s);
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(dialog.Code(), u"AS"_s);
    TFirmInfo record;
    record.Load(bed.PreparerIni(), u"AS"_s);
    EXPECT_EQ(record.PreparerName, u"Ann Smith"_s);
    EXPECT_FALSE(record.HasPassword());
}

}  // namespace
