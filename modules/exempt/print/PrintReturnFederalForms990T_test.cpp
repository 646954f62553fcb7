// A 990-T carrying the federal forms a preparer meets most, printed with
// Print Return into a PDF from the real main window: Schedule D, Form 3800,
// the Form 4562 of an unrelated business and Form 4797 each reach the
// client with their figures, and the return names no page as left out.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "modules/exempt/print/PrintReturnBed_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void FederalForms990T_Cells(TCalcSchedule* table, int row, std::initializer_list<std::pair<const char16_t*, QString>> cells)
{
    ASSERT_NE(table, nullptr);
    table->EnsureRow(row);
    for (const auto& [column, text] : cells)
        table->GetSchItem(row, QStringView(column))->SetText(text);
}

TEST(PrintReturnFederalForms990T, ScheduleDForms38004562And4797PrintWithTheirFiguresAndNoneIsLeftOut)
{
    TPrintReturnBed bed(u"BAYSIDEM"_s);
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    ASSERT_TRUE(Dm990T && DmSchD && Dm3800 && Dm4797 && dm4562);
    ASSERT_EQ(Dm990T->ceGenTaxedAs->Text(), u"Corp"_s);
    // A stock sold at a gain, a credit carried forward, the magazine's
    // equipment depreciated on its own Form 4562, a display case sold.
    DmSchD->ce1120DLTGain->SetText(u"12400"_s);
    Dm3800->ce3800Carryforward->SetText(u"900"_s);
    FederalForms990T_Cells(dm4562->SetupInput4562(actSchA, 1, u"Magazine advertising"_s), 1,
                           {{u"GDS5YrBasis", u"8000"_s}, {u"GDS5YrDeprec", u"1600"_s}, {u"GDS5YrMethod", u"200DB"_s},
                            {u"GDS5YrConvention", u"HY"_s}, {u"GDS5YrLife", u"5"_s}});
    FederalForms990T_Cells(Dm4797->so4797Sch, 0,
                           {{u"Description", u"Display case"_s}, {u"DateAcq", u"03/01/2016"_s},
                            {u"Sold", u"08/15/2024"_s}, {u"SalesPrice", u"4200"_s}, {u"Cost", u"9000"_s},
                            {u"Deprec", u"6300"_s}});

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"Museum 990-T federal forms.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << bed.Demo.TakeMessages().toStdString();
    const QString messages = bed.Demo.TakeMessages();
    EXPECT_FALSE(messages.contains(u"not printed"_s)) << messages.toStdString();

    // A look at the pages as a preparer sees them, where asked for.
    if (const QString pictures = qEnvironmentVariable("FEDFORMS_PRINT_PNG"); !pictures.isEmpty())
        QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"70"_s, u"-png"_s, pdf, pictures + u"/fedforms"_s});

    const TPrintedReturn printed(pdf, messages);
    printed.ExpectWords({
        {u"1120 Sch D"_s, {u"Schedule D (Form 1120)"_s, u"Bayside Maritime Museum"_s, u"12,400"_s}},
        {u"Form 3800 p1"_s, {u"Form 3800"_s, u"General Business Credit"_s, u"900"_s}},
        {u"4562 Pg 1 - Magazine advertising"_s, {u"Form 4562"_s, u"Magazine advertising"_s, u"8,000"_s, u"1,600"_s}},
        {u"Form 4797 p1"_s, {u"Form 4797"_s, u"Display case"_s, u"4,200"_s}},
    });
}

}  // namespace
