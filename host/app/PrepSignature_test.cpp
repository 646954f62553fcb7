/*
 * Tests of the signature dialog on a test bed with one preparer, JD. The first test walks through
 * OK, Cancel and a return to the default family. It checks that only the three settings change in
 * the file, that other keys survive and that the signed-in record follows. The second test keeps a
 * family this computer lacks.
 */
#include "host/app/PrepSignature.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/FirmInfo.h"
#include "host/app/Programs.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QSettings>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An installed family other than the default one: what a preparer picks.
QString AnotherFamily()
{
    // Answers the first installed, non-private family that is not the default, or empty when there
    // is none; the caller asserts against the empty case.
    for (const QString& family : QFontDatabase::families())
        if (family != TFirmInfo::DefaultSignatureFamily() && !QFontDatabase::isPrivateFamily(family))
            return family;
    return {};
}

TEST(TfmPrepSignature, KeepsTheThreeSettingsOnOkAndNothingElseOfTheRecord)
{
    TAppTestBed bed;
    bed.AddPreparer(u"JD"_s, u"Jane Doe"_s);
    {
        // These keys are written straight to the file and flushed when the QSettings leaves the
        // scope, so the dialog's reload sees them and the test can check they survive.
        QSettings ini(bed.PreparerIni(), QSettings::IniFormat);
        ini.setValue(u"JD/PTIN"_s, u"P01234567"_s);
        ini.setValue(u"JD/StateSetting"_s, u"Iowa"_s);
    }
    // The bed answers JD when asked, so after Initialize2 the signed-in record is JD's, as the
    // asserts below require.
    bed.AskAnswer = u"JD"_s;
    TTaxInterface& api = bed.Api();
    api.Initialize2(prManager);
    ASSERT_TRUE(api.FirmInfo());
    ASSERT_EQ(api.FirmInfo()->Code, u"JD"_s);
    const QString family = AnotherFamily();
    ASSERT_FALSE(family.isEmpty());

    {
        // The dialog is scoped so it is gone before the file is read back.
        TfmPrepSignature dialog(bed.PreparerIni(), *api.FirmInfo());
        EXPECT_TRUE(dialog.PrintDateBox()->isChecked()) << "a new record prints the date";
        EXPECT_FALSE(dialog.NameAsSignatureBox()->isChecked());
        EXPECT_EQ(dialog.SigFont(), QString()) << "no family chosen: the default";
        dialog.PrintDateBox()->setChecked(false);
        dialog.NameAsSignatureBox()->setChecked(true);
        dialog.SelectSigFont(family);
        EXPECT_TRUE(dialog.TryAccept());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    TFirmInfo kept;
    kept.Load(bed.PreparerIni(), u"JD"_s);
    EXPECT_FALSE(kept.PrintDate);
    EXPECT_TRUE(kept.PrintNameAsSignature);
    EXPECT_EQ(kept.SigFont, family);
    EXPECT_EQ(kept.SignatureFamily(), family);
    // Keys the dialog does not edit come through its save unchanged.
    EXPECT_EQ(kept.PTIN, u"P01234567"_s);
    EXPECT_EQ(kept.FirmName, u"Test Firm"_s);
    EXPECT_EQ(QSettings(bed.PreparerIni(), QSettings::IniFormat).value(u"JD/StateSetting"_s).toString(), u"Iowa"_s);
    // The returns printed from now on take the settings without a new sign-in.
    EXPECT_FALSE(api.FirmInfo()->PrintDate);
    EXPECT_TRUE(api.FirmInfo()->PrintNameAsSignature);
    EXPECT_EQ(api.FirmInfo()->SignatureFamily(), family);

    {
        // Cancel keeps nothing.
        TfmPrepSignature dialog(bed.PreparerIni(), *api.FirmInfo());
        EXPECT_FALSE(dialog.PrintDateBox()->isChecked());
        EXPECT_TRUE(dialog.NameAsSignatureBox()->isChecked());
        EXPECT_EQ(dialog.SigFont(), family);
        // The choice is changed and then rejected; reject does not call TryAccept, so the file
        // keeps the family.
        dialog.SelectSigFont({});
        dialog.reject();
    }
    kept.Load(bed.PreparerIni(), u"JD"_s);
    EXPECT_EQ(kept.SigFont, family);

    {
        // Back to the default family: the record names none.
        TfmPrepSignature dialog(bed.PreparerIni(), *api.FirmInfo());
        dialog.SelectSigFont({});
        EXPECT_TRUE(dialog.TryAccept());
    }
    kept.Load(bed.PreparerIni(), u"JD"_s);
    // Choosing the default removes the key rather than keeping an empty value.
    EXPECT_EQ(kept.SigFont, QString());
    EXPECT_FALSE(QSettings(bed.PreparerIni(), QSettings::IniFormat).contains(u"JD/SigFont"_s));
    EXPECT_EQ(api.FirmInfo()->SignatureFamily(), TFirmInfo::DefaultSignatureFamily());
    // No step raised a host message.
    EXPECT_TRUE(bed.Messages.empty()) << bed.LastMessage().toStdString();
}

// A record brought from another computer may name a family this one lacks:
// the signature prints in the default family, and the record keeps its
// choice until the preparer makes another.
TEST(TfmPrepSignature, AFamilyThisComputerLacksIsKeptAndPrintsInTheDefault)
{
    TAppTestBed bed;
    bed.Api();
    bed.AddPreparer(u"JD"_s, u"Jane Doe"_s);
    TFirmInfo record;
    record.Load(bed.PreparerIni(), u"JD"_s);
    record.SigFont = u"No Such Family Here"_s;
    record.Save(bed.PreparerIni());
    // Saved with a family no machine has, the record reads back the same name, while
    // SignatureFamily resolves to the default.
    record.Load(bed.PreparerIni(), u"JD"_s);
    EXPECT_EQ(record.SigFont, u"No Such Family Here"_s);
    EXPECT_EQ(record.SignatureFamily(), TFirmInfo::DefaultSignatureFamily());
    // The default must be installed for that fallback to be a real family.
    EXPECT_TRUE(QFontDatabase::families().contains(TFirmInfo::DefaultSignatureFamily()))
        << TFirmInfo::DefaultSignatureFamily().toStdString();

    TfmPrepSignature dialog(bed.PreparerIni(), record);
    EXPECT_EQ(dialog.SigFont(), u"No Such Family Here"_s);
    // The dialog shows the kept name as its own entry, and OK with another change leaves that name
    // in the record.
    EXPECT_TRUE(dialog.SigFontBox()->currentText().contains(u"not on this computer"_s));
    dialog.NameAsSignatureBox()->setChecked(true);
    EXPECT_TRUE(dialog.TryAccept());
    record.Load(bed.PreparerIni(), u"JD"_s);
    EXPECT_EQ(record.SigFont, u"No Such Family Here"_s);
    EXPECT_TRUE(record.PrintNameAsSignature);
}

}  // namespace
