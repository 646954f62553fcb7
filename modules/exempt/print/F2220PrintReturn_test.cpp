// The museum's 990-T with an underpayment penalty, printed as its preparer
// prints it: "Print Return" from the main window into a PDF, and Form 2220
// read back from the paper with the figures the return carries.
#include "modules/exempt/print/PrintReturnBed_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm2220.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PrintReturn990TForm2220, TheMuseumsPenaltyPrintsOnForm2220AndNoPageIsLeftOut)
{
    TPrintReturnBed bed(u"BAYSIDEM"_s);
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    ASSERT_TRUE(Dm2220 && Dm990T);
    // Last year's tax, the four installments paid and the penalty the preparer figured.
    Dm2220->ce2220PriorYearTax->SetText(u"1200"_s);
    Dm2220->ceEstTaxPaid1->SetText(u"300"_s);
    Dm2220->ceEstTaxPaid2->SetText(u"300"_s);
    Dm2220->ceEstTaxPaid3->SetText(u"300"_s);
    Dm2220->ceEstTaxPaid4->SetText(u"1150"_s);
    Dm2220->ce2220PenaltyClc->SetText(u"17"_s);
    bed.Demo.TakeMessages();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"Museum 990-T.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString messages = bed.Demo.TakeMessages();
    EXPECT_FALSE(messages.contains(u"2220"_s)) << messages.toStdString();

    const QStringList pages = TfiList::GetInstance().PrintList().Descriptions();
    const qsizetype first = pages.indexOf(u"Form 2220 p1"_s);
    ASSERT_GE(first, 0) << pages.join(u", "_s).toStdString();
    EXPECT_EQ(pages.value(first + 1), u"Form 2220 p2"_s);
    // The federal forms follow the return's own pages.
    EXPECT_GT(first, pages.indexOf(u"990-T  Page 2"_s));

    const TPdfText text = ReadPdfText(pdf);
    ASSERT_EQ(text.Pages, pages.size());
    const QString page1 = PageText(text.Words, int(first) + 1);
    // The tax the return hands over, last year's smaller tax as the required
    // payment, a quarter of it each installment, and the payments.
    const QString tax = Dm2220->ce2220Line3->Text();
    ASSERT_GE(AmountOf(tax), 1200) << "the museum's tax is the one the demo return figures";
    for (const QString& s : {u"Bayside Maritime Museum"_s, u"Form 2220"_s, u"Required annual payment"_s,
                             u"1,200"_s, u"300 300 300 300"_s, u"300 300 300 1,150"_s})
        EXPECT_TRUE(page1.contains(s)) << s.toStdString() << ":\n" << page1.toStdString();
    const QString page2 = PageText(text.Words, int(first) + 2);
    EXPECT_TRUE(page2.contains(u"Figuring the Penalty"_s)) << page2.toStdString();
    EXPECT_TRUE(page2.contains(u"17"_s)) << page2.toStdString();
}

}  // namespace
