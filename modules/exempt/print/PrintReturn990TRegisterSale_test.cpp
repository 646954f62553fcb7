// A sale a preparer makes in the museum's depreciation register, in the
// real main window: the register opened from the client list for the first
// time, the land it sold moved to Form 4797 on the register's Form 4797
// page and priced in its dialog, File > Exit; then the 990-T opened from
// the client list takes the sale on Form 4797 and Schedule D, prints it and
// e-files it.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/print/PrintReturnBed_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "shell/ClientList_fixture.h"
#include "shell/RegisterSale_fixture.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PrintReturn990TRegisterSale, LandSoldInTheRegisterIsOnForm4797ScheduleDThePrintAndTheEFile)
{
    TPrintReturnBed bed(u"BAYSIDEM"_s);
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    ASSERT_TRUE(Dm4797 && DmSchD && Dm990T && DmNClc);
    ASSERT_EQ(Dm990T->ceGenTaxedAs->Text(), u"Corp"_s);
    const qint64 line7 = Dm4797->ce4797Sec1231Net->AsAmount();
    const qint64 line11 = DmSchD->ce1120D4797->AsAmount();
    const int items = Dm4797->so4797Sch->RowCount();
    ASSERT_TRUE(TaxApi->CloseClient());

    // The museum's first register, from the client list's Depreciation:
    // the land sold on its Form 4797 page, then File > Exit.
    ASSERT_EQ(SellLandThroughTheRegister(bed.Window->xMainMenu1, bed.Demo.ClientFile()), QString());

    // The 990-T, from the client list.
    ASSERT_TRUE(OpenFromClientList(bed.Demo.ClientFile(), prExempt)) << bed.Demo.TakeMessages().toStdString();
    ASSERT_EQ(Dm4797->so4797Sch->RowCount(), items + 1) << "the register's sale is not on the 990-T's Form 4797";
    EXPECT_EQ(Dm4797->ce4797Sec1231Net->AsAmount(), line7 + 10000) << "Form 4797 line 7";
    EXPECT_EQ(DmSchD->ce1120D4797->AsAmount(), line11 + 10000) << "Schedule D (Form 1120) line 11";

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"museum.pdf"_s);
    bed.Demo.TakeMessages();
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    const TPrintedReturn printed(pdf, bed.Demo.TakeMessages());
    printed.ExpectWords({
        {u"Form 4797 p1"_s,
         {u"Parcel 7 land"_s, u"50,000"_s, u"40,000"_s, QLocale(QLocale::English).toString(line7 + 10000)}},
        {u"1120 Sch D"_s, {u"Schedule D (Form 1120)"_s, QLocale(QLocale::English).toString(line11 + 10000)}},
    });

    T990TxmlReturn r(u"Return"_s, DmNClc);
    r.SetReturnYear(2024);
    r.RegenList();
    const QString xml = QString::fromUtf8(r.GenXmlBytes());
    for (const QString& element : LandSaleXmlElements(line7 + 10000, line11 + 10000))
        EXPECT_TRUE(xml.contains(element)) << element.toStdString();
}
