// The federal Form 4562 the preparer fills in by hand, in the real main
// window: reached from Part IX line 22's manual depreciation, from a 990-T
// Schedule A activity's "Form 4562 entered" buttons and from an e-file
// error; each place opens its own form, and what is typed there reaches
// Part IX line 22, the activity's line 7 and the e-file's Forms 4562. A
// jump to a page the program does not have says so.
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/pages/PageJump.h"

#include "host/app/TaxInterface.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Cljumpto990.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString k4562Page = u"FmFed4562"_s;

class Form4562Page : public ::testing::Test {
protected:
    Form4562Page() : Bed(u"BAYSIDEM"_s)
    {
        // Nothing the museum's file brought: each test enters its own forms.
        for (TCalcSchedule* forms : {dm4562->so4562RetManual, dm4562->so4562SchAManual})
            forms->Clear();
        DmNClc->ceDeprOvr->SetText(QString());
    }

    QString ShownPage() const { return Bed.Page() ? Bed.Page()->objectName() : QString(); }
    QString FormShown() const
    {
        const auto* label = Bed.Control<QLabel>(u"lbForm");
        return label ? label->text() : QString();
    }
    static QString Manual(TCalcSchedule* forms, int row, const char16_t* column)
    {
        return row < forms->RowCount() ? forms->GetSchItem(row, QStringView(column))->Text() : u"(no form)"_s;
    }
    // The museum's activity of that row made the Schedule A page's current one.
    void TurnToActivity(int row)
    {
        ASSERT_GT(Dm990T->so990TSchA->RowCount(), row);
        ASSERT_NE(Bed.Turn(Bed.Forms().InputTSchA), nullptr);
        Bed.Select(u"ls", row);
        ASSERT_EQ(Dm990T->so990TSchA->Current(), row);
    }
    // The 990-T's e-file as the transmission writes it.
    static QString Xml990T()
    {
        T990TxmlReturn ret(u"Return"_s, DmNClc);
        ret.SetReturnYear(2023);
        ret.RegenList();
        return QString::fromUtf8(ret.GenXmlBytes());
    }

    TPageBed Bed;
};

// ---------------------------------------------------------------- the three ways in

TEST_F(Form4562Page, PartIXLine22OpensTheReturnsOwnFormAndTakesItsFigure)
{
    ASSERT_NE(Bed.Turn(Bed.Forms().InputPart9), nullptr);
    Bed.Click(u"sbDeprec");
    ASSERT_EQ(ShownPage(), k4562Page) << Bed.Demo.TakeMessages().toStdString();
    EXPECT_TRUE(FormShown().contains(u"return's own"_s)) << FormShown().toStdString();
    EXPECT_EQ(Bed.Edit(u"edDescription")->text(), u"Part 9"_s);

    Bed.Type(u"edGDS5YrBasis", u"60000"_s, Qt::Key_Tab);
    Bed.Type(u"edGDS5YrDeprec", u"12000"_s, Qt::Key_Tab);
    Bed.Type(u"edOtherDeprec", u"345"_s, Qt::Key_Tab);
    EXPECT_EQ(Manual(dm4562->so4562RetManual, 0, u"GDS5YrDeprec"), u"12000"_s);
    EXPECT_EQ(Bed.Edit(u"edGDS5YrDeprec")->text(), u"12,000"_s) << "amounts read with their separators";
    EXPECT_EQ(Bed.Edit(u"edLine22")->text(), u"12,345"_s) << "line 22 adds the form's lines";

    // Back on Part IX: line 22's manual figure and the expense line take it.
    ASSERT_NE(Bed.Turn(Bed.Forms().InputPart9), nullptr);
    EXPECT_EQ(DmNClc->ceDeprMan->Text(), u"12345"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit118"), 12345);
    EXPECT_EQ(DmNClc->soFuncExp->GetSchItem(0, u"Depreciation")->Text(), u"12345"_s);

    // A double click on the manual figure opens the same form again.
    Bed.Detail(u"SEdit118");
    ASSERT_EQ(ShownPage(), k4562Page);
    EXPECT_EQ(Bed.ShownAmount(u"edGDS5YrDeprec"), 12000);
    EXPECT_EQ(dm4562->so4562RetManual->RowCount(), 1) << "one form, not one per visit";
}

TEST_F(Form4562Page, AnActivitysButtonsOpenItsOwnFormWhichReachesItsLine7)
{
    ASSERT_GE(Dm990T->so990TSchA->RowCount(), 2);
    TurnToActivity(1);
    Bed.Click(u"sbZazManualD");
    ASSERT_EQ(ShownPage(), k4562Page) << Bed.Demo.TakeMessages().toStdString();
    EXPECT_TRUE(FormShown().contains(u"trade or business 2"_s)) << FormShown().toStdString();
    EXPECT_EQ(Bed.Edit(u"edDescription")->text(),
              Dm990T->so990TSchA->GetSchItem(1, u"TradeDesc")->Text().trimmed());

    Bed.Type(u"edGDS7YrBasis", u"28000"_s, Qt::Key_Tab);
    Bed.Type(u"edGDS7YrDeprec", u"4000"_s, Qt::Key_Tab);
    Bed.Type(u"edPriorAmort", u"250"_s, Qt::Key_Tab);
    EXPECT_EQ(Manual(dm4562->so4562SchAManual, 1, u"GDS7YrDeprec"), u"4000"_s);
    EXPECT_EQ(Manual(dm4562->so4562SchAManual, 0, u"GDS7YrDeprec"), QString()) << "the other activity's form";
    EXPECT_EQ(dm4562->so4562RetManual->RowCount(), 0) << "nothing went to the return's own form";

    // Back to the activity: line 7 and the amortization take the form's figures.
    Bed.GoBack();
    ASSERT_EQ(ShownPage(), u"TFm990TSchA"_s);
    EXPECT_EQ(Dm990T->so990TSchA->GetSchItem(1, u"ZazManual")->Text(), u"4000"_s);
    EXPECT_EQ(Dm990T->so990TSchA->GetSchItem(1, u"AmortManual")->Text(), u"250"_s);
    EXPECT_EQ(Dm990T->so990TSchA->GetSchItem(0, u"ZazManual")->Text(), QString());
    EXPECT_EQ(Bed.ShownAmount(u"edZazManualD"), 4000);

    // The amortization button opens the same activity's form.
    Bed.Click(u"sbAmortManualA");
    ASSERT_EQ(ShownPage(), k4562Page);
    EXPECT_EQ(Bed.ShownAmount(u"edPriorAmort"), 250);
    EXPECT_EQ(Bed.ShownAmount(u"edGDS7YrDeprec"), 4000);
}

TEST_F(Form4562Page, AnEfileErrorOpensTheFormItNames)
{
    ASSERT_GE(Dm990T->so990TSchA->RowCount(), 2);
    dm4562->SetupInput4562(actSchA, 1)->GetSchItem(1, u"GDS7YrDeprec")->SetText(u"4000"_s);
    dm4562->SetupInput4562(actReturn, 0)->GetSchItem(0, u"GDS5YrDeprec")->SetText(u"12000"_s);

    // Each from another page, then one after another with the form's page
    // shown already.
    struct TCase {
        const char16_t* Control;
        bool FromAnotherPage;
        const char16_t* Focused;
        qint64 Shown;
        const char16_t* FormText;
    };
    const TCase cases[] = {
        {u"1,edGDS7YrDeprec", true, u"edGDS7YrDeprec", 4000, u"trade or business 2"},
        {u"edGDS5YrDeprec", true, u"edGDS5YrDeprec", 12000, u"return's own"},
        {u"0,Return,edGDS5YrDeprec", true, u"edGDS5YrDeprec", 12000, u"return's own"},
        {u"1,edGDS7YrDeprec", false, u"edGDS7YrDeprec", 4000, u"trade or business 2"},
        {u"edGDS5YrDeprec", false, u"edGDS5YrDeprec", 12000, u"return's own"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Control).toStdString() + (c.FromAnotherPage ? " from Part I" : " on the form"));
        if (c.FromAnotherPage)
            ASSERT_NE(Bed.Turn(Bed.Forms().InputPart1), nullptr);
        TErrorItem error;
        error.Page = Bed.Forms().Input4562;
        error.Control = QString::fromUtf16(c.Control);
        TFormJumper jumper(DmNClc, &Bed.Demo.Return());
        EXPECT_TRUE(jumper.JumpTo(error));
        ASSERT_EQ(ShownPage(), k4562Page);
        EXPECT_TRUE(FormShown().contains(QString::fromUtf16(c.FormText))) << FormShown().toStdString();
        EXPECT_EQ(Bed.ShownAmount(c.Focused), c.Shown);
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromUtf16(c.Focused));
    }
}

// ---------------------------------------------------------------- the e-file reads the page

TEST_F(Form4562Page, TheEfilesFormsCarryWhatThePageTook)
{
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    TurnToActivity(1);
    Bed.Click(u"sbZazManualD");
    ASSERT_EQ(ShownPage(), k4562Page);
    Bed.Type(u"edGDS7YrBasis", u"28000"_s, Qt::Key_Tab);
    Bed.Type(u"edGDS7YrDeprec", u"4000"_s, Qt::Key_Tab);
    Bed.GoBack();
    ASSERT_NE(Bed.Turn(Bed.Forms().InputPart9), nullptr);
    Bed.Click(u"sbDeprec");
    ASSERT_EQ(ShownPage(), k4562Page);
    Bed.Type(u"edGDS5YrBasis", u"60000"_s, Qt::Key_Tab);
    Bed.Type(u"edGDS5YrDeprec", u"12000"_s, Qt::Key_Tab);
    Bed.GoBack();

    const QString xml = Xml990T();
    // The return's own form, under the name Part IX gave it.
    const qsizetype own = xml.indexOf(u"<BusinessOrActivityTxt>Part 9</BusinessOrActivityTxt>"_s);
    ASSERT_GE(own, 0) << "the return's own form went out";
    const QString ownForm = xml.mid(own, xml.indexOf(u"</IRS4562>"_s, own) - own);
    EXPECT_TRUE(ownForm.contains(u"<DepreciationDeductionAmt>12000</DepreciationDeductionAmt>"_s));
    EXPECT_TRUE(ownForm.contains(u"<TotalDepreciationAmt>12000</TotalDepreciationAmt>"_s));

    const qsizetype form = xml.indexOf(u"<GDS7YearProperty>"_s);
    ASSERT_GE(form, 0) << "Schedule A's form went out";
    const QString property = xml.mid(form, xml.indexOf(u"</GDS7YearProperty>"_s, form) - form);
    EXPECT_TRUE(property.contains(u"<BasisForDepreciationAmt>28000</BasisForDepreciationAmt>"_s));
    EXPECT_TRUE(property.contains(u"<DepreciationDeductionAmt>4000</DepreciationDeductionAmt>"_s));
    EXPECT_TRUE(xml.contains(u"<TotalDepreciationAmt>4000</TotalDepreciationAmt>"_s));
}

// ---------------------------------------------------------------- a page that is not there

TEST_F(Form4562Page, AJumpToAPageThatIsNotThereSaysSoNamingIt)
{
    ASSERT_NE(Bed.Turn(Bed.Forms().InputPart9), nullptr);
    TQoformInfo noClass;
    noClass.setObjectName(u"InputNoSuchForm"_s);
    noClass.Description = u"Form 0000"_s;
    noClass.PageForm = u"TFmNoSuchForm"_s;

    struct TCase {
        const char* What;
        std::function<void()> Jump;
        const char16_t* Named;
    };
    const TCase cases[] = {
        {"a name the return has no page for", [] { JumpToPageNamed(u"InputNoSuchPage"_s); }, u"\"InputNoSuchPage\""},
        {"a page whose class the program lacks", [&noClass] { JumpToPage(&noClass); },
         u"\"Form 0000\" (InputNoSuchForm)"},
        {"no page at all", [] { JumpToPage(nullptr); }, u"this line leads to"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Bed.Demo.TakeMessages();
        c.Jump();
        const QString told = Bed.Demo.TakeMessages();
        EXPECT_TRUE(told.contains(QString::fromUtf16(c.Named))) << told.toStdString();
        EXPECT_TRUE(told.contains(u"not available"_s)) << told.toStdString();
        EXPECT_EQ(ShownPage(), u"TFm990Part9_14"_s) << "the page stays";
    }
}

}  // namespace
