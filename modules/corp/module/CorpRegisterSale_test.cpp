// A sale a preparer makes in the marina's depreciation register, in the
// real main window: the register opened from the client list, the land it
// sold moved to Form 4797 on the register's Form 4797 page and priced in
// its dialog, File > Exit; then the 1120 opened from the client list takes
// the sale on Form 4797 and Schedule D, prints it and e-files it.
#include "modules/corp/module/CorpPrintBed_fixture.h"

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"
#include "shell/ClientList_fixture.h"
#include "shell/RegisterSale_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The return's documents as it lists them, without the return header.
class CorpRegisterSale_Xml final : public T1120xmlReturn {
public:
    using T1120xmlReturn::T1120xmlReturn;
    void GenReturn() override { TxmlReturn::GenReturn(); }
};

}  // namespace

TEST(CorpRegisterSale, LandSoldInTheRegisterIsOnForm4797ScheduleDThePrintAndTheEFile)
{
    TCorpPrintBed bed;
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    ASSERT_TRUE(Dm4797 && DmSchD && DmCClc);
    // What the return carries from Form 4797 before the sale.
    const qint64 line7 = Dm4797->ce4797Sec1231Net->AsAmount();
    const qint64 line11 = DmSchD->ce1120D4797->AsAmount();
    const int items = Dm4797->so4797Sch->RowCount();
    ASSERT_TRUE(TaxApi->CloseClient());

    // The register, from the client list's Depreciation: the land sold on
    // its Form 4797 page, then File > Exit.
    ASSERT_EQ(SellLandThroughTheRegister(bed.Window->xMainMenu1, bed.Demo.ClientFile()), QString())
        << bed.Boxes.join(u'\n').toStdString();

    // The 1120, from the client list.
    ASSERT_TRUE(OpenFromClientList(bed.Demo.ClientFile(), prCorporation)) << bed.Demo.TakeMessages().toStdString();
    ASSERT_EQ(Dm4797->so4797Sch->RowCount(), items + 1) << "the register's sale is not on the return's Form 4797";
    // 50,000 less its 40,000 basis: section 1231 gain, to Schedule D line 11.
    EXPECT_EQ(Dm4797->ce4797Sec1231Net->AsAmount(), line7 + 10000) << "Form 4797 line 7";
    EXPECT_EQ(DmSchD->ce1120D4797->AsAmount(), line11 + 10000) << "Schedule D line 11";
    const QString line7Text = QLocale(QLocale::English).toString(line7 + 10000);

    // The return's own Form 4797 page lists it, where it is made said below.
    auto* ret = dynamic_cast<T1120CReturn*>(TaxApi->GetPack(prCorporation)->GetRet());
    ASSERT_NE(ret, nullptr);
    ret->SetActivePage(ret->Forms()->Input4797);
    QApplication::processEvents();
    auto* sold = bed.Window->findChild<TQoGrid*>(u"grso4797Sch"_s);
    ASSERT_NE(sold, nullptr) << "no list of the property sold";
    QStringList listed;
    for (int row = 0; row < sold->rowCount(); ++row)
        listed << (sold->item(row, 0) ? sold->item(row, 0)->text() : QString());
    EXPECT_TRUE(listed.contains(u"Parcel 7 land"_s)) << listed.join(u", "_s).toStdString();
    EXPECT_EQ(bed.Window->findChild<QAbstractButton*>(u"bbAddso4797Sch"_s), nullptr) << "made in the register alone";

    // On paper.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"return.pdf"_s);
    bed.Demo.TakeMessages();
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    const TCorpPrintedReturn printed(pdf, bed.Demo.TakeMessages());
    const QString form = printed.Shown(u"Form 4797 p1"_s);
    for (const QString& word : {u"Parcel 7 land"_s, u"50,000"_s, u"40,000"_s, line7Text})
        EXPECT_TRUE(form.contains(word)) << word.toStdString() << " not on Form 4797:\n" << form.toStdString();
    const QString scheduleD = printed.Shown(u"1120 - Sch D"_s);
    EXPECT_TRUE(scheduleD.contains(QLocale(QLocale::English).toString(line11 + 10000))) << scheduleD.toStdString();

    // In the e-file.
    CorpRegisterSale_Xml r(u"Return"_s, DmCClc);
    r.SetReturnYear(2024);
    const QString xml = QString::fromUtf8(r.GenXmlBytes());
    for (const QString& element : LandSaleXmlElements(line7 + 10000, line11 + 10000))
        EXPECT_TRUE(xml.contains(element)) << element.toStdString();
}
