// The demo trust's 990-T with the side forms of a year of gains, printed
// with Print Return into a PDF from the real main window: Form 3800's
// breakdown of line 1zz, Form 8801's Part III, the sales of Form 8949 and
// Form 8995-A with its Schedule C each reach the client with their figures.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/F8801Part3Print.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "modules/exempt/print/PrintReturnBed_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PrintReturnSideForms990T, TheTrustsSideFormsPrintWithTheirFigures)
{
    TPrintReturnBed bed(u"MILLWORK"_s);
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    ASSERT_TRUE(Dm990T && Dm990T->TaxedAsATrust() && Dm3800 && Dm8801 && Dm8995);
    // A credit of Form 3800's line 1zz; last year's gains behind the minimum
    // tax credit; a stock sold this year and one held long; a mill large
    // enough to take the deduction above the threshold, with last year's loss.
    const int line = Dm3800->so3800Lines->AddRow();
    Dm3800->so3800Lines->GetSchItem(line, u"Line")->SetText(u"1zz"_s);
    Dm3800->so3800Lines->GetSchItem(line, u"Credit")->SetText(u"3000"_s);
    Dm8801->ce8801Available->SetText(u"2500"_s);
    const std::pair<int, const char16_t*> lastYear[] = {{27, u"60000"}, {28, u"40000"}, {29, u"5000"},
                                                        {30, u"42000"}, {35, u"20000"}, {42, u"20000"}};
    for (const auto& [line, amount] : lastYear)
        Entry8801Part3(*Dm8801, line)->SetText(QString::fromUtf16(amount));
    auto* sales = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"));
    ASSERT_TRUE(sales);
    sales->io8949->OtherMembers()[u"table"_s] = QJsonObject{
        {u"columns"_s, QJsonArray{u"Description"_s, u"DateAcq"_s, u"Sold"_s, u"SalesPrice"_s, u"Cost"_s, u"Box"_s}},
        {u"rows"_s, QJsonArray{QJsonArray{u"100 sh. Alder Corp"_s, u"02/01/2024"_s, u"11/15/2024"_s, u"5000"_s,
                                          u"4000"_s, u"A"_s},
                               QJsonArray{u"50 sh. Birch Inc"_s, u"02/01/2019"_s, u"11/15/2024"_s, u"9000"_s,
                                          u"3000"_s, u"D"_s}}}};
    Dm8995->ce8995QBI->SetText(u"48000"_s);
    Dm8995->ce8995QBILossCO->SetText(u"3000"_s);
    Dm990T->so990TSchA->EnsureRow(0);
    Dm990T->so990TSchA->GetSchItem(0, u"Receipts")->SetText(u"600000"_s);
    bed.Demo.TakeMessages();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"Millwork 990-T side forms.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << bed.Demo.TakeMessages().toStdString();
    const QString messages = bed.Demo.TakeMessages();
    for (const QString& page : {u"Form 3800 Breakdown"_s, u"Form 8801 p3"_s, u"Form 8801 p4"_s, u"Form 8949"_s,
                                u"8995-A"_s})
        EXPECT_FALSE(messages.contains(page)) << page.toStdString() << ": " << messages.toStdString();

    // A look at the pages as a preparer sees them, where asked for.
    if (const QString pictures = qEnvironmentVariable("SIDEFORMS_PRINT_PNG"); !pictures.isEmpty())
        QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"70"_s, u"-png"_s, pdf, pictures + u"/sideforms"_s});

    const TPrintedReturn printed(pdf, messages);
    printed.ExpectWords({
        {u"Form 3800 Breakdown"_s, {u"Form 3800"_s, u"Line detail rows"_s, u"3,000"_s}},
        {u"Form 8801 p3"_s, {u"Form 8801"_s, u"Part III"_s, u"60,000"_s, u"$220,700"_s, u"4,680"_s}},
        {u"Form 8801 p4"_s, {u"Form 8801"_s, u"13,180"_s}},
        {u"Form 8949 Box A"_s, {u"Form 8949"_s, u"100 sh. Alder Corp"_s, u"5,000"_s, u"1,000"_s}},
        {u"Form 8949 Box D"_s, {u"50 sh. Birch Inc"_s, u"9,000"_s, u"6,000"_s}},
        {u"8995-A p1"_s, {u"Form 8995-A"_s, u"45,000"_s, u"9,000"_s}},
        {u"8995-A p2"_s, {u"Form 8995-A"_s, u"Part IV"_s, u"9,000"_s}},
        {u"8995-A Sch C"_s, {u"Schedule C (Form 8995-A)"_s, u"48,000"_s, u"-3,000"_s, u"45,000"_s}},
    });
}

// Form 8801 whole: Part I from last year's figures on page 1, the credit on
// page 2; neither is reported as not printed.
TEST(PrintReturnSideForms990T, TheTrustsForm8801PrintsWhole)
{
    TPrintReturnBed bed(u"MILLWORK"_s);
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    ASSERT_TRUE(Dm990T && Dm990T->TaxedAsATrust() && Dm8801);
    Dm8801->ce8801Line1->SetText(u"150000"_s);
    Dm8801->ce8801Line2->SetText(u"20000"_s);
    Dm8801->ce8801Line14->SetText(u"5000"_s);
    Dm8801->ce8801Line16->SetText(u"30000"_s);
    Dm8801->ce8801Available->SetText(u"12000"_s);
    bed.Demo.TakeMessages();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"Millwork 8801.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << bed.Demo.TakeMessages().toStdString();
    const QString messages = bed.Demo.TakeMessages();
    for (const QString& page : {u"Form 8801 p1"_s, u"Form 8801 p2"_s})
        EXPECT_FALSE(messages.contains(page)) << page.toStdString() << ": " << messages.toStdString();
    if (const QString pictures = qEnvironmentVariable("SIDEFORMS_PRINT_PNG"); !pictures.isEmpty())
        QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"70"_s, u"-png"_s, pdf, pictures + u"/form8801"_s});

    const TPrintedReturn printed(pdf, messages);
    printed.ExpectWords({
        {u"Form 8801 p1"_s, {u"Form 8801"_s, u"Part I"_s, u"150,000"_s, u"170,000"_s}},
        {u"Form 8801 p2"_s, {u"Form 8801"_s, u"Part II"_s, u"30,000"_s, u"12,000"_s}},
    });
}

}  // namespace
