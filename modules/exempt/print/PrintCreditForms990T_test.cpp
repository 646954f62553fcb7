// The demo museum's 990-T with credit forms entered through their modules,
// printed with "Print Return" into a PDF: every credit form's pages are in
// the PDF with their figures, and none is named as not printed.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/print/PrintReturnBed_fixture.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PrintCreditForms990T, TheMuseumsCreditFormsPrintWithTheirFiguresAndNoneIsLeftOut)
{
    TPrintReturnBed bed(u"BAYSIDEM"_s);
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    ASSERT_TRUE(Dm3800 && Dm3468 && Dm4136 && Dm4255 && Dm6765 && DmFed);
    Dm3468->ce3468CreditEntered->SetText(u"4100"_s);
    Dm3800->ce3800OtherCredits->SetText(u"1500"_s);
    Dm3800->ce3800Carryforward->SetText(u"2600"_s);
    Dm3800->ce8844CreditEntered->SetText(u"3300"_s);
    Dm4136->ce4136CreditEntered->SetText(u"875"_s);
    Dm4255->ce4255TaxEntered->SetText(u"1920"_s);
    Dm6765->ce6765CreditAB->SetText(u"6200"_s);
    const int note = DmFed->soNotes->AddRow();
    DmFed->soNotes->GetSchItem(note, u"Group")->SetText(u"6765"_s);
    DmFed->soNotes->GetSchItem(note, u"Description")->SetText(u"Research supplies capitalized"_s);
    DmFed->soNotes->GetSchItem(note, u"Amount1")->SetText(u"48000"_s);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"Museum 990-T credits.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << bed.Demo.TakeMessages().toStdString();
    const QString messages = bed.Demo.TakeMessages();
    for (const QString& form : {u"3468"_s, u"3800"_s, u"4136"_s, u"4255"_s, u"6765"_s, u"8844"_s})
        EXPECT_FALSE(messages.contains(form)) << messages.toStdString();

    // Pages of forms printed elsewhere that this version does not print yet
    // are named in the message and are not in the PDF.
    const TPrintedReturn printed(pdf, messages);
    const auto shown = [&printed](const QString& page) { return printed.Shown(page); };
    const struct {
        QString Page;
        QStringList Texts;
    } expected[] = {
        {u"3468 p1"_s, {u"Form 3468"_s, u"Bayside Maritime Museum"_s, u"4,100"_s}},
        // Line 1: the year's credits (Forms 3468, 6765, 8844 and the other
        // credits); line 4 the carryforward; line 6 both.
        {u"Form 3800 p1"_s, {u"General Business Credit"_s, u"15,100"_s, u"2,600"_s, u"17,700"_s}},
        {u"Form 3800 p2"_s, {u"Section D"_s}},
        {u"Form 3800 p3"_s, {u"4,100"_s, u"6,200"_s, u"1,500"_s, u"11,800"_s}},
        {u"Form 3800 p4"_s, {u"Form 8844 3,300"_s}},
        {u"Form 3800 p5"_s, {u"Carryovers of General Business Credits"_s}},
        {u"Form 3800 p6"_s, {u"Form 8845"_s}},
        {u"Form 4136 p4"_s, {u"Total income tax credit claimed"_s, u"875"_s}},
        {u"Form 4255"_s, {u"Total increase in tax 1,920"_s}},
        {u"Form 6765 p1"_s, {u"6,200"_s}},
        {u"Form 6765 p2"_s, {u"Current Year Credit"_s, u"6,200"_s}},
        {u"6765 Stmt p1"_s, {u"Research supplies capitalized"_s, u"48,000"_s}},
        {u"Form 8844"_s, {u"Empowerment Zone Employment Credit"_s, u"3,300"_s}},
    };
    for (const auto& e : expected) {
        const QString page = shown(e.Page);
        for (const QString& s : e.Texts)
            EXPECT_TRUE(page.contains(s)) << e.Page.toStdString() << ": " << s.toStdString() << ":\n"
                                          << page.toStdString();
    }
    // The form's pages in the form's order, the statement after them.
    EXPECT_LT(printed.Pages.indexOf(u"Form 3800 p1"_s), printed.Pages.indexOf(u"Form 3800 p6"_s));
    EXPECT_EQ(printed.Pages.indexOf(u"6765 Stmt p1"_s), printed.Pages.indexOf(u"Form 6765 p2"_s) + 1);
}

// The trust's 990-T: the same pages, the credits of a trust's return.
TEST(PrintCreditForms990T, TheTrustsCreditFormsPrintWithTheirFigures)
{
    TPrintReturnBed bed(u"MILLWORK"_s);
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    ASSERT_TRUE(Dm3800 && Dm4136 && Dm6765);
    Dm3800->ce3800Carryforward->SetText(u"1250"_s);
    Dm4136->ce4136CreditEntered->SetText(u"312"_s);
    Dm6765->ce6765CreditAB->SetText(u"2750"_s);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"Trust 990-T credits.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << bed.Demo.TakeMessages().toStdString();
    const QString messages = bed.Demo.TakeMessages();
    for (const QString& form : {u"3800"_s, u"4136"_s, u"6765"_s})
        EXPECT_FALSE(messages.contains(form)) << messages.toStdString();
    const TPrintedReturn printed(pdf, messages);
    const auto shown = [&printed](const QString& page) { return printed.Shown(page); };
    const QString name = DmNClc->ceGenName->Text();
    // Line 1 the research credit, line 4 the carryforward, line 6 both.
    const QString page1 = shown(u"Form 3800 p1"_s);
    for (const QString& s : {name, u"2,750"_s, u"1,250"_s, u"4,000"_s})
        EXPECT_TRUE(page1.contains(s)) << s.toStdString() << ":\n" << page1.toStdString();
    EXPECT_TRUE(shown(u"Form 3800 p5"_s).contains(u"Carryovers"_s));
    EXPECT_TRUE(shown(u"Form 4136 p4"_s).contains(u"312"_s));
    EXPECT_TRUE(shown(u"Form 6765 p2"_s).contains(u"2,750"_s));
    EXPECT_FALSE(printed.Pages.contains(u"Form 8827"_s)) << "a corporation's form";
}

}  // namespace
