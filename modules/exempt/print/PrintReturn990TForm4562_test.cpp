// The museum's 990-T printed with Print Return into a PDF, its preparer
// having filled in a Form 4562 for each unrelated business: the form of the
// business whose depreciation the return overrides does not print, the
// other reaches the client on its Form 4562 page with its figures, and the
// return names no Form 4562 among the pages it could not print.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "modules/exempt/print/PrintReturnBed_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A Form 4562 of a Schedule A activity as the entry page fills it in.
void Fill4562(int activity, const QString& name, std::initializer_list<std::pair<const char16_t*, QString>> cells)
{
    TCalcSchedule* forms = dm4562->SetupInput4562(actSchA, activity, name);
    ASSERT_NE(forms, nullptr);
    for (const auto& [column, text] : cells)
        forms->GetSchItem(activity, QStringView(column))->SetText(text);
}

TEST(PrintReturn990TForm4562, TheMuseumsForm4562PrintsForTheBusinessWhoseDepreciationItFigures)
{
    TPrintReturnBed bed(u"BAYSIDEM"_s);
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    ASSERT_TRUE(dm4562 && Dm990T);
    // The store's depreciation typed over Schedule A's line 7: the
    // preparer's own figure there.
    Dm990T->so990TSchA->GetSchItem(0, u"ZazOvr"_s)->SetText(u"3100"_s);
    Fill4562(0, u"Museum store"_s, {{u"GDS7YrBasis", u"21700"_s}, {u"GDS7YrDeprec", u"3100"_s}});
    Fill4562(1, u"Magazine advertising"_s,
             {{u"GDS5YrBasis", u"8000"_s}, {u"GDS5YrDeprec", u"1600"_s}, {u"GDS5YrMethod", u"200DB"_s},
              {u"GDS5YrConvention", u"HY"_s}, {u"GDS5YrLife", u"5"_s}, {u"PriorGDSandADS", u"2450"_s}});

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"Museum 990-T.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << bed.Demo.TakeMessages().toStdString();
    const QString messages = bed.Demo.TakeMessages();
    EXPECT_FALSE(messages.contains(u"4562"_s)) << messages.toStdString();

    const QStringList pages = TfiList::GetInstance().PrintList().Descriptions();
    EXPECT_FALSE(pages.contains(u"4562 Pg 1 - Museum store"_s)) << "the return overrides the store's depreciation";
    const qsizetype at = pages.indexOf(u"4562 Pg 1 - Magazine advertising"_s);
    ASSERT_GE(at, 0) << pages.join(u", "_s).toStdString();
    // The 4562 follows the 990-T's own pages and schedules.
    EXPECT_GT(at, pages.indexOf(u"990-T  Page 2"_s));
    EXPECT_FALSE(pages.contains(u"4562 Pg 2 - Magazine advertising"_s)) << "no listed property or amortization";

    // Pages other forms do not print yet are missing from the PDF: the
    // form's page is found by what it says.
    const TPdfText text = ReadPdfText(pdf);
    QString form;
    for (int p = 1; p <= text.Pages && form.isEmpty(); ++p)
        if (PageText(text.Words, p).contains(u"Form 4562 Depreciation and Amortization Page 1"_s))
            form = PageText(text.Words, p);
    ASSERT_FALSE(form.isEmpty()) << "no Form 4562 page in the PDF";
    for (const QString& s : {u"Form 4562"_s, u"Depreciation and Amortization"_s, u"Bayside Maritime Museum"_s,
                             u"Magazine advertising"_s, u"8,000 5 HY 200DB 1,600"_s, u"before this year 2,450"_s,
                             u"and line 21 4,050"_s})
        EXPECT_TRUE(form.contains(s)) << s.toStdString() << ":\n" << form.toStdString();
}

}  // namespace
