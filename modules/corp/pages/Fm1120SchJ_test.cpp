// Schedule J as the preparer works it: the layout of the return year, the
// entries and the tax they make on page 1, the controlled-group answer with
// Schedule O in the forms menu, the annualization box, the lines of the
// section 965 years, the jumps to the forms the credits come from, and the
// other refundable credits' list.
#include "modules/corp/pages/Fm1120SchJ.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm2439.h"
#include "host/fedforms/Dm8827.h"
#include "host/fedforms/pages/PageBed_fixture.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpLineDetails_fixture.h"
#include "modules/corp/pages/CorpYearPage_fixture.h"
#include "modules/corp/pages/FmDgSimpleReg.h"

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The rows of the lines the 2024 form added: their captions and entries.
const std::pair<const char16_t*, const char16_t*> Form1120SchJ_Lines2024[] = {
    {u"lbJ1b", u"ed1120L"},        {u"lbJ1c", u"ed1291"},          {u"lbJ1d", u"ed8978Tax"},
    {u"lbJ1e", u"ed197f"},         {u"lbJ1g", u"ed4255q"},         {u"lbJ1z", u"edOthCh1"},
    {u"lbJ5f", u"ed8978Cred"},     {u"lbJ11b", u"edQEFDeferred"}, {u"lbJ11c", u"edLIFODeferred"},
    {u"lbJ20c", u"edCh3Withheld"}};

// The fixture turns Schedule J by its InputSchJ descriptor, with InputPg2 as its second
// descriptor; TurnIn, Turn, TurnAgain and ReopenIn come from the base and leave the page in Bed.
class Form1120SchJPage : public TCorpYearPageTest {
protected:
    Form1120SchJPage() : TCorpYearPageTest(&TCDescriptors::InputSchJ, &TCDescriptors::InputPg2) {}
};

// Each year is matched to its layout class by the page's object name, so 2022 must come up as the
// 2021 layout and 2024 as the 2023 layout.
TEST_F(Form1120SchJPage, TheLayoutFollowsTheReturnYear)
{
    const struct {
        int Year;
        const char16_t* Layout;
        bool ControlledGroupBox;  // from 2023 the question is Schedule K's
    } cases[] = {{2020, u"TFm1120SchJ_20", true}, {2021, u"TFm1120SchJ_21", true}, {2022, u"TFm1120SchJ_21", true},
                 {2023, u"TFm1120SchJ_23", false}, {2024, u"TFm1120SchJ_23", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        TPageForm* page = TurnIn(c.Year);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), QString::fromUtf16(c.Layout));
        // cbCtrlGrp and SEdit14 exist exactly when ed4626 does not: for 2023 the case expects no
        // controlled-group box and no SEdit14, but an ed4626 edit.
        EXPECT_EQ(FindControl<TQoCheckBox>(page, u"cbCtrlGrp"_s) != nullptr, c.ControlledGroupBox);
        EXPECT_EQ(FindControl<TSEdit>(page, u"ed4626"_s) != nullptr, !c.ControlledGroupBox);
        EXPECT_EQ(FindControl<TSEdit>(page, u"SEdit14"_s) != nullptr, c.ControlledGroupBox);
        EXPECT_EQ(Bed.Control<QLabel>(u"lbYear")->text(), QString::number(c.Year));
        // The names the e-file checks jump to stand in every layout.
        for (const char16_t* name : {u"SEdit3", u"SEdit6", u"SEdit7", u"SEdit8", u"SEdit10", u"SEdit15", u"SEdit16",
                                     u"SEdit18", u"SEdit25", u"SEdit26", u"SEdit28", u"SEdit32", u"SEdit34", u"ed2439"})
            EXPECT_NE(FindControl<TSEdit>(page, QString::fromUtf16(name)), nullptr) << QString::fromUtf16(name).toStdString();
    }
}

// The page reads as the form of the return's year: from 2024 the income
// taxes are lines 1a to 1z totalled on line 2 and the total tax is line 12.
TEST_F(Form1120SchJPage, TheLinesAreTheReturnYearsForm)
{
    // The cases are grouped by year, so each year's page is turned once and its shown and hidden
    // lines are checked before its captions.
    const struct {
        int Year;
        const char16_t *Label, *Caption;
    } cases[] = {
        {2023, u"lbJIncomeTax", u"1  Income tax"},
        {2023, u"lbJ8991", u"2  Base erosion minimum tax (Form 8991)"},
        {2023, u"lbJLine4", u"4  Add lines 1 through 3"},
        {2023, u"lbJTotalTax", u"11  Total tax. Add lines 7, 8, and 10. Enter here and on page 1, line 31"},
        {2023, u"lbJLine20Other", u"20z  Other (attach statement - see instructions)"},
        {2023, u"lbJLine21", u"21  Total credits. Add lines 20a through 20z"},
        {2024, u"lbJIncomeTax", u"1a  Income tax"},
        {2024, u"lbJ8991", u"1f  Base erosion minimum tax from Form 8991"},
        {2024, u"lbJTotIncomeTax", u"2  Total income tax. Add lines 1a through 1z"},
        {2024, u"lbJLine4", u"4  Add lines 2 and 3"},
        {2024, u"lbJLine6", u"6  Total credits. Add lines 5a through 5f"},
        {2024, u"lbJLine11a", u"11a  Total tax before deferred taxes. Add lines 7, 8, and 10"},
        {2024, u"lbJTotalTax",
         u"12  Total tax. Subtract the sum of lines 11b and 11c from line 11a. Enter here and on page 1, line 31"},
        {2024, u"lbJLine16", u"16  Reserved for future use"},
        {2024, u"lbJLine19", u"19  Total payments. Combine lines 13 through 18"},
        {2024, u"lbJLine20Other", u"20z  Other (attach statement - see instructions)"},
        {2024, u"lbJLine21", u"21  Total credits. Add lines 20a through 20z"},
        {2024, u"lbJ1b", u"1b  Tax from Form 1120-L (see instructions)"},
        {2024, u"lbJ1c", u"1c  Section 1291 tax from Form 8621"},
        {2024, u"lbJ1d", u"1d  Tax adjustment from Form 8978"},
        {2024, u"lbJ1e", u"1e  Additional tax under section 197(f)"},
        {2024, u"lbJ1g", u"1g  Amount from Form 4255, Part I, line 3, column (q)"},
        {2024, u"lbJ1z", u"1z  Other chapter 1 tax"},
        {2024, u"lbJ5f", u"5f  Adjustment from Form 8978"},
        {2024, u"lbJ11b",
         u"11b  Deferred tax on the corporation's share of undistributed earnings of a qualified electing fund"},
        {2024, u"lbJ11c", u"11c  Deferred LIFO recapture tax (section 1363(d))"},
        {2024, u"lbJ20c",
         u"20c  Credit for tax withheld under chapter 3 or 4 from Form 1042-S, Form 8805, or Form 8288"},
    };
    // Zero matches no case, so the first case always turns; a year appearing again after another
    // year would turn again and repeat the visibility checks.
    int turned = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        if (c.Year != turned) {
            ASSERT_NE(TurnIn(c.Year), nullptr);
            turned = c.Year;
            const bool from2024 = c.Year >= 2024;
            for (const char16_t* name : {u"lbJTotIncomeTax", u"edTotIncomeTax", u"lbJLine11a", u"edTaxBeforeDeferred"})
                EXPECT_EQ(Bed.Shown(name), from2024) << QString::fromUtf16(name).toStdString();
            for (const auto& [label, edit] : Form1120SchJ_Lines2024)
                for (const char16_t* name : {label, edit})
                    EXPECT_EQ(Bed.Shown(name), from2024) << QString::fromUtf16(name).toStdString();
            // These three go the other way: shown in 2023, hidden from 2024.
            for (const char16_t* name : {u"SEdit20", u"lb8827R", u"SEdit2"})
                EXPECT_EQ(Bed.Shown(name), !from2024) << QString::fromUtf16(name).toStdString();
            if (from2024) {
                Bed.Type(u"SEdit16", u"1,000"_s);
                EXPECT_EQ(Bed.ShownAmount(u"edTotIncomeTax"), DmCClc->cePg3JTax->AsAmount() + 1000);
                EXPECT_EQ(Bed.ShownAmount(u"edTaxBeforeDeferred"), DmCClc->cePg1Tax->AsAmount());
                EXPECT_EQ(Bed.ShownAmount(u"SEdit17"),
                          Bed.ShownAmount(u"edTotIncomeTax") + DmCClc->ceSchJ4626Part2->AsAmount());
            }
        }
        // Checked after the year's turn, so each caption is the one that year's layout shows.
        EXPECT_EQ(Bed.Control<QLabel>(c.Label)->text(), QString::fromUtf16(c.Caption));
    }
}

TEST_F(Form1120SchJPage, EntriesLandAndTheTotalTaxIsPage1sTax)
{
    ASSERT_NE(Turn(), nullptr);
    // The credit of 100 must be smaller than the tax after credits, or a cap could hide it in the
    // totals below.
    ASSERT_GT(DmCClc->cePg3JTaxAfterCred->AsAmount(), 1000) << "the marina owes tax to take a credit from";
    // Page 1's tax and payments are read before any entry, so the checks below are differences
    // from them.
    const qint64 tax = DmCClc->cePg1Tax->AsAmount();
    const qint64 payments = DmCClc->cePg1Payments->AsAmount();
    // Each row is the edit, what the preparer types, the element it must reach and the text stored
    // there; a typed "1,000" is kept as "1000".
    Bed.ExpectEntriesLand({
        {u"SEdit18", u"100", &TDmCClc::cePg3JZoneCred, u"100"},
        {u"SEdit26", u"250", &TDmCClc::cePg3J8611, u"250"},
        {u"SEdit33", u"300", &TDmCClc::cePg3JOther, u"300"},
        {u"SEdit13", u"1,000", &TDmCClc::cePg3JPHCoTax, u"1000"},
        {u"SEdit25", u"2,000", &TDmCClc::ceSchJWH, u"2000"},
    });
    EXPECT_EQ(Bed.ShownAmount(u"SEdit35"), 1000) << "the override is the line's tax";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit19"), DmCClc->cePg3JRecapTax->AsAmount());
    // The zone credit of 100 lowers the tax, the 250, 300 and 1,000 raise it, and the calculated
    // personal holding company tax drops out because the 1,000 overrides it; with a calculated
    // figure of 400, the tax rises by 1,050.
    EXPECT_EQ(DmCClc->cePg1Tax->AsAmount(), tax - 100 + 250 + 300 + 1000 - DmCClc->cePg3JPHTaxClc->AsAmount());
    EXPECT_EQ(Bed.ShownAmount(u"SEdit24"), DmCClc->cePg1Tax->AsAmount()) << "line 11 is page 1, line 31";
    EXPECT_EQ(DmCClc->cePg1Payments->AsAmount(), payments + 2000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit1"), DmCClc->cePg1Payments->AsAmount()) << "line 23 is page 1, line 33";
}

// The 2024 form's new lines take the preparer's figures, each where the
// form sums it: the taxes of chapter 1 in line 2 and on to line 4, the Form
// 8978 adjustment in the credits of line 6, the deferred taxes off line 11a,
// the chapter 3 or 4 credit in line 21; the total tax is page 1's tax and
// the payments and credits page 1's line 33.
TEST_F(Form1120SchJPage, The2024LinesAreTypedAndCountInTheirTotals)
{
    ASSERT_NE(TurnIn(2024), nullptr);
    // The totals are read before typing, because they already hold the return's own figures.
    const qint64 incomeTax = Bed.ShownAmount(u"edTotIncomeTax");
    const qint64 line4 = Bed.ShownAmount(u"SEdit17");
    const qint64 credits = Bed.ShownAmount(u"SEdit11");
    const qint64 refundable = Bed.ShownAmount(u"SEdit31");
    const qint64 payments = DmCClc->cePg1Payments->AsAmount();
    // The 700 credit and the deferrals need a tax this large so that no total is cut off at zero.
    ASSERT_GT(DmCClc->cePg3JTaxAfterCred->AsAmount(), 10000) << "the marina owes tax to take a credit from";
    Bed.ExpectEntriesLand({
        {u"ed1120L", u"10", &TDmCClc::ceSchJ1120LTax, u"10"},
        {u"ed1291", u"20", &TDmCClc::ceSchJSec1291Tax, u"20"},
        {u"ed8978Tax", u"30", &TDmCClc::ceSchJ8978Tax, u"30"},
        {u"ed197f", u"40", &TDmCClc::ceSchJSec197Tax, u"40"},
        {u"ed4255q", u"50", &TDmCClc::ceSchJ4255Ch1Tax, u"50"},
        {u"edOthCh1", u"1,060", &TDmCClc::ceSchJOthCh1Tax, u"1060"},
        {u"ed8978Cred", u"700", &TDmCClc::ceSchJ8978Cred, u"700"},
        {u"edQEFDeferred", u"300", &TDmCClc::ceSchJQEFDeferred, u"300"},
        {u"edLIFODeferred", u"400", &TDmCClc::ceSchJLIFODeferred, u"400"},
        {u"edCh3Withheld", u"2,800", &TDmCClc::ceSchJCh3Withheld, u"2800"},
    });
    EXPECT_EQ(Bed.ShownAmount(u"edTotIncomeTax"), incomeTax + 1210);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit17"), line4 + 1210);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit11"), credits + 700);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit24"), Bed.ShownAmount(u"edTaxBeforeDeferred") - 700) << "line 12";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit24"), DmCClc->cePg1Tax->AsAmount()) << "line 12 is page 1, line 31";
    // The 2,800 withheld under chapter 3 adds to the refundable credits and, through them, to page
    // 1's payments.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit31"), refundable + 2800);
    EXPECT_EQ(DmCClc->cePg1Payments->AsAmount(), payments + 2800);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit1"), DmCClc->cePg1Payments->AsAmount()) << "line 23 is page 1, line 33";
    // Every line the 2024 form added takes typing; none of them is computed.
    for (const auto& [label, edit] : Form1120SchJ_Lines2024)
        EXPECT_FALSE(Bed.Edit(edit)->isReadOnly()) << QString::fromUtf16(edit).toStdString();
    // The page with the lines filled in, for the eye.
    if (const QString picture = qEnvironmentVariable("FM1120SCHJ_PNG"); !picture.isEmpty())
        Bed.Page()->grab().save(picture);
    // Each row gives the edit, the entry it holds, the text to refuse, the element, the text that
    // must stay there, and the caption the refusal message must name.
    ExpectRefused({{u"ed8978Cred", u"700", u"7o0", &TDmCClc::ceSchJ8978Cred, u"700", u"5f  Adjustment from Form 8978"},
                   {u"edQEFDeferred", u"300", u"3oo", &TDmCClc::ceSchJQEFDeferred, u"300", u"11b  Deferred tax"}});
}

TEST_F(Form1120SchJPage, WhatTheReturnFiguresIsShownNeverTyped)
{
    // 2022 and 2024 are covered, which spans the 2021 layout and the 2023 layout.
    for (const int year : {2022, 2024}) {
        SCOPED_TRACE(year);
        ASSERT_NE(TurnIn(year), nullptr);
        for (const char16_t* name : {u"SEdit5", u"SEdit17", u"SEdit3", u"SEdit10", u"SEdit11", u"SEdit12", u"SEdit34",
                                     u"SEdit35", u"SEdit15", u"SEdit37", u"SEdit27", u"SEdit39", u"SEdit38", u"SEdit19",
                                     u"SEdit24", u"SEdit22", u"SEdit20", u"SEdit9", u"SEdit29", u"ed2439", u"SEdit8",
                                     u"SEdit30", u"SEdit31", u"SEdit1"})
            EXPECT_TRUE(Bed.Edit(name)->isReadOnly()) << QString::fromUtf16(name).toStdString();
        for (const char16_t* name : {u"SEdit16", u"SEdit7", u"SEdit18", u"SEdit13", u"SEdit26", u"SEdit28", u"SEdit32",
                                     u"SEdit36", u"SEdit40", u"SEdit33", u"SEdit23", u"SEdit21", u"SEdit25"})
            EXPECT_FALSE(Bed.Edit(name)->isReadOnly()) << QString::fromUtf16(name).toStdString();
        // SEdit6 is typed before 2023, and from 2023 it is read-only because it carries the figure
        // Form 1118 works out.
        EXPECT_EQ(Bed.Edit(u"SEdit6")->isReadOnly(), year >= 2023) << "Form 1118 figures it from 2023";
    }
}

TEST_F(Form1120SchJPage, ANonNumberIsRefusedNamingItsLineAndTheEntryStays)
{
    ASSERT_NE(Turn(), nullptr);
    // Each line first takes 75, then refuses 7o with a message naming its caption, and its element
    // keeps 75.
    ExpectRefused({{u"SEdit26", u"75", u"7o", &TDmCClc::cePg3J8611, u"75", u"9b  Recapture of low-income housing credit"},
                   {u"SEdit13", u"75", u"7o", &TDmCClc::cePg3JPHCoTax, u"75", u"8  Personal holding company tax"},
                   {u"SEdit25", u"75", u"7o", &TDmCClc::ceSchJWH, u"75", u"18  Withholding"}});
}

TEST_F(Form1120SchJPage, TheControlledGroupAnswerShowsScheduleOAndRebuildsTheMenuOnEachChange)
{
    // The 2022 layout is the one that still has the cbCtrlGrp box.
    ReopenIn(2022);
    // The answer is set before the turn, so the button's visibility at turn is read from the
    // stored Y.
    DmCClc->cePg3JCtrlGrp->SetText(u"Y"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_TRUE(Bed.Shown(u"sbSchO")) << "at page turn";
    // The first click flips the stored Y to N, so the order false then true follows the box's
    // states; every click must rebuild the side list.
    for (const bool controlled : {false, true}) {
        SCOPED_TRACE(controlled);
        Bed.MarkSideList();
        Bed.Click(u"cbCtrlGrp");
        EXPECT_EQ(DmCClc->cePg3JCtrlGrp->Text(), controlled ? u"Y"_s : u"N"_s);
        EXPECT_EQ(Bed.Shown(u"sbSchO"), controlled);
        EXPECT_TRUE(Bed.SideListRebuilt());
    }
    // A turn back with the answer unchanged leaves the menu alone.
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.MarkSideList();
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_FALSE(Bed.SideListRebuilt());

    // The Schedule O button shows its page, or says this build lacks it.
    TMessageRecorder messages;
    TPageForm* page = Bed.Page();
    Bed.Click<QAbstractButton>(u"sbSchO");
    ASSERT_NE(Bed.Page(), nullptr);
    // Whether Schedule O exists depends on the build's class registry: if it is registered the
    // button turns to its page, and if not the page stays and a single message names the form.
    if (ClassRegistered(Bed.Forms().InputSchO->GetFormClass())) {
        EXPECT_EQ(Bed.Page()->Descriptor(), Bed.Forms().InputSchO);
    } else {
        EXPECT_EQ(Bed.Page(), page);
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts().front().contains(Bed.Forms().InputSchO->Description));
    }
}

TEST_F(Form1120SchJPage, OnlyAShortYearOfAnUncontrolledOrdinaryCorporationMayAnnualize)
{
    const struct {
        const char16_t* ShortYear;
        const char16_t* Controlled;
        const char16_t* ServiceCorp;
        bool Shown;
    } cases[] = {{u"07/01/24", u"N", u"N", true},  {u"", u"N", u"N", false},     {u"  /  /  ", u"N", u"N", false},
                 {u"07/01/24", u"Y", u"N", false}, {u"07/01/24", u"N", u"Y", false}};
    // The 2024 layout has no box, so the answer comes only from the stored element; in 2022 the
    // same cases also pass through the box.
    for (const int year : {2024, 2022}) {
        ReopenIn(year);
        for (const auto& c : cases) {
            SCOPED_TRACE(QString(u"%1 %2 %3 %4"_s)
                             .arg(year)
                             .arg(QString::fromUtf16(c.ShortYear), QString::fromUtf16(c.Controlled),
                                  QString::fromUtf16(c.ServiceCorp))
                             .toStdString());
            // The three elements are set before TurnAgain, because the annualize box's visibility
            // is worked out at turn; an empty short-year text and a blank "  /  /  " mask both
            // count as a full year.
            DmCClc->ceShortYearBegin->SetText(QString::fromUtf16(c.ShortYear));
            DmCClc->cePg3JCtrlGrp->SetText(QString::fromUtf16(c.Controlled));
            DmCClc->cePg1PersServiceCorp->SetText(QString::fromUtf16(c.ServiceCorp));
            ASSERT_NE(TurnAgain(), nullptr);
            EXPECT_EQ(Bed.Shown(u"cbAnnualize"), c.Shown);
        }
    }
    // The last ReopenIn left the 2022 layout, and this is the one case where the box shows, so the
    // clicks below start from the box being visible.
    DmCClc->ceShortYearBegin->SetText(u"07/01/24"_s);
    DmCClc->cePg3JCtrlGrp->SetText(u"N"_s);
    DmCClc->cePg1PersServiceCorp->SetText(u"N"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    // Marking the corporation as controlled hides the box straight away; clearing it shows the box
    // again, without a turn.
    Bed.Click(u"cbCtrlGrp");
    EXPECT_FALSE(Bed.Shown(u"cbAnnualize")) << "on the click as well";
    Bed.Click(u"cbCtrlGrp");
    EXPECT_TRUE(Bed.Shown(u"cbAnnualize"));
    Bed.Click(u"cbAnnualize");
    // Checking the box stores Y in the tax computation element.
    EXPECT_EQ(DmCClc->ceTAXCOMPAnnualizeTax->Text(), u"Y"_s);
}

TEST_F(Form1120SchJPage, TheSection965LinesAndTheYearCaptionsFollowTheYear)
{
    const struct {
        int Year;
        bool Open;
        const char16_t* Line12;
        const char16_t* Line22;
    } cases[] = {{2020, true, u"12  2018 net 965 tax liabilty paid from Form 965-B, Part 2, col (k)",
                  u"22  2018 net 965 tax liability from Form 965-B, Part 1, col (d)"},
                 {2021, false, u"12  Reserved", u"22  Reserved"},
                 {2022, false, u"12  Reserved", u"22  Reserved"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        ASSERT_NE(TurnIn(c.Year), nullptr);
        EXPECT_EQ(Bed.Enabled(u"SEdit4"), c.Open);
        EXPECT_EQ(Bed.Enabled(u"SEdit14"), c.Open);
        EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel75")->text(), QString::fromUtf16(c.Line12));
        EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel2")->text(), QString::fromUtf16(c.Line22));
        // The year captions follow the return year: 2020 reads "13  2019 overpayment credited" and
        // "14  2020 estimated tax paid".
        EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel44")->text(),
                  u"13  %1 overpayment credited"_s.arg(c.Year - 1));
        EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel25")->text(), u"14  %1 estimated tax paid"_s.arg(c.Year));
        EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel9")->text(), u"15  Less %1 refund applied for"_s.arg(c.Year));
    }
    // From 2023 line 9g is section 453(l) interest, an entry like any other.
    ASSERT_NE(TurnIn(2024), nullptr);
    // From 2023, SEdit4 is open again and lands in the section 453 element.
    EXPECT_TRUE(Bed.Enabled(u"SEdit4"));
    Bed.ExpectEntriesLand({{u"SEdit4", u"640", &TDmCClc::ceSchJSec453, u"640"}});
}

TEST_F(Form1120SchJPage, TheCreditAndTaxLinesJumpToTheirForms)
{
    using TDescriptor = TQoformInfo* TCDescriptors::*;
    // Form is a pointer to a member of TCDescriptors, resolved against Bed.Forms() inside the
    // loop.
    const struct {
        int Year;
        const char16_t* Edit;
        TDescriptor Form;
    } cases[] = {{2022, u"SEdit3", &TCDescriptors::Input3800},  {2022, u"SEdit15", &TCDescriptors::Input4255},
                 {2022, u"SEdit36", &TCDescriptors::Input4255}, {2022, u"SEdit37", &TCDescriptors::Input8697},
                 {2022, u"SEdit39", &TCDescriptors::Input8866}, {2022, u"SEdit9", &TCDescriptors::Input7004},
                 {2022, u"SEdit8", &TCDescriptors::Input4136},  {2024, u"ed4626", &TCDescriptors::Input4626},
                 {2024, u"SEdit6", &TCDescriptors::Input1118List}, {2024, u"ed3800Pymt", &TCDescriptors::Input3800}};
    // Zero matches no year, so the first case reopens; after that, the return is reopened only
    // when the year changes.
    int year = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        if (c.Year != year)
            ReopenIn(year = c.Year);
        ASSERT_NE(TurnAgain(), nullptr);
        TQoformInfo* form = Bed.Forms().*c.Form;
        ASSERT_NE(form, nullptr);
        // Unlike the Schedule O button, these jumps require the form's class to be registered, so
        // the test stops early rather than taking a branch.
        ASSERT_TRUE(ClassRegistered(form->GetFormClass())) << form->GetFormClass().toStdString();
        // The detail of the edit opens the page of the form it came from, and that page's
        // descriptor must be the expected form.
        Bed.Detail(c.Edit);
        ASSERT_NE(Bed.Page(), nullptr);
        EXPECT_EQ(Bed.Page()->Descriptor(), form);
    }
}

// Form 8827's credit, the instalments paid and Form 2439's credit are
// entered in their forms' dialogs over the line: OK carries the figure to
// the line, Cancel leaves every entry and the line as they were.
struct TSchJCreditDialog {
    // Line is the Schedule J edit whose detail opens the dialog.
    const char16_t* Line;
    const char16_t* DialogClass;
    std::vector<std::pair<const char16_t*, const char16_t*>> Typed;  // edit, entry
    const char16_t* Figure;  // the dialog's edit showing what the line takes
    qint64 Expected;
    // Entry is a function so that the global data module is read when the case runs, not at static
    // initialisation; the Form 2439 test sets Dm2439 to null and back.
    ICalcElement* (*Entry)();  // an element the first entry lands in
};

// The figures the dialogs must show are 1,250 from Form 8827; 1,000 + 2,500 + 3,000 + 4,500 =
// 11,000 from the four instalments, where "$3,000" is accepted; and 5,600 from Form 2439's ed2,
// not ed1a.
const TSchJCreditDialog SchJ_CreditDialogs[] = {
    {u"SEdit10", u"TFmDg8827", {{u"edAvailable", u"1,250"}}, u"edCredit", 1250,
     []() -> ICalcElement* { return Dm8827->ce8827Available; }},
    {u"SEdit22", u"TFmDg2220EstTax",
     {{u"edPaid1", u"1000"}, {u"edPaid2", u"2,500"}, {u"edPaid3", u"$3,000"}, {u"edPaid4", u"4500"}}, u"edTotal",
     11000, []() -> ICalcElement* { return Dm2220->ceEstTaxPaid1; }},
    {u"ed2439", u"TFmDg2439", {{u"ed1a", u"20,000"}, {u"ed2", u"5,600"}}, u"edCredit", 5600,
     []() -> ICalcElement* { return Dm2439->ce2439Amount2; }},
};

TEST_F(Form1120SchJPage, CreditDialogsCarryTheirFigureToTheLineAndCancelLeavesAll)
{
    ASSERT_NE(Turn(), nullptr);
    // The tax after credits must exceed 1,250 so that the Form 8827 credit is not cut off.
    ASSERT_GT(DmCClc->cePg3JTaxAfterCred->AsAmount(), 1250) << "the marina owes tax to take a credit from";
    for (const TSchJCreditDialog& c : SchJ_CreditDialogs) {
        // Cancel runs before OK for each dialog, so Cancel is measured against the entries as they
        // were before this dialog's run.
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(QString(u"%1 %2"_s).arg(QString::fromUtf16(c.DialogClass), ok ? u"OK"_s : u"Cancel"_s).toStdString());
            ASSERT_NE(Turn(), nullptr);
            const QString entryBefore = c.Entry()->Text();
            const qint64 lineBefore = Bed.ShownAmount(c.Line);
            const qint64 payments = DmCClc->cePg1Payments->AsAmount();
            QString shown;
            Qt::Alignment alignment;
            TMessageRecorder messages;
            // The driver runs its callback when a dialog is shown, types the entries, reads the
            // figure and its alignment, then clicks OK or Cancel.
            TDialogDriver driver([&](TQoDialog* dialog) {
                EXPECT_EQ(dialog->objectName(), QString::fromUtf16(c.DialogClass));
                for (const auto& [name, text] : c.Typed) {
                    auto* edit = dialog->findChild<TSEdit*>(QString::fromUtf16(name));
                    ASSERT_NE(edit, nullptr) << QString::fromUtf16(name).toStdString();
                    TDemoPageBed::Type(edit, QString::fromUtf16(text));
                }
                auto* figure = dialog->findChild<TSEdit*>(QString::fromUtf16(c.Figure));
                ASSERT_NE(figure, nullptr);
                shown = figure->text();
                alignment = figure->alignment();
                dialog->findChild<QPushButton*>(ok ? u"bbOK"_s : u"bbCancel"_s)->click();
            });
            Bed.Detail(c.Line);
            ASSERT_EQ(driver.Shown, 1) << messages.Texts().join(u" | "_s).toStdString();
            EXPECT_EQ(messages.Texts(), QStringList());
            // The figure is shown with English grouping, so 11000 must read "11,000".
            EXPECT_EQ(shown, QLocale(QLocale::English).toString(c.Expected)) << "the figure follows the entries";
            EXPECT_TRUE(alignment & Qt::AlignRight);
            // After Cancel, the entry, the line and page 1's payments must all be unchanged.
            if (!ok) {
                EXPECT_EQ(c.Entry()->Text(), entryBefore);
                EXPECT_EQ(Bed.ShownAmount(c.Line), lineBefore);
                EXPECT_EQ(DmCClc->cePg1Payments->AsAmount(), payments);
                continue;
            }
            EXPECT_EQ(Bed.ShownAmount(c.Line), c.Expected);
            // After OK, focus returns to the Schedule J line the dialog was opened from.
            EXPECT_EQ(QApplication::focusWidget(), Bed.Edit(c.Line)) << "back on the line";
        }
    }
    // Only the OK runs stored anything, so each element holds its dialog's figure.
    EXPECT_EQ(DmCClc->cePg3JPriorMinTax->AsAmount(), 1250);
    EXPECT_EQ(DmCClc->cePg1EstTax->AsAmount(), 11000);
    EXPECT_EQ(DmCClc->cePg1UndisCGs->AsAmount(), 5600);
}

TEST_F(Form1120SchJPage, ACreditDialogRefusesANonNumberNamingItsFieldAndKeepsTheOldEntry)
{
    ASSERT_NE(Turn(), nullptr);
    // The second instalment starts at 2500, so the refusal can be seen to leave the old text in
    // place.
    Dm2220->ceEstTaxPaid2->SetText(u"2500"_s);
    QStringList refused;
    QString kept;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* edit = dialog->findChild<TSEdit*>(u"edPaid2"_s);
        ASSERT_NE(edit, nullptr);
        // The catcher lives inside the dialog's callback, so it takes only the message that the
        // bad entry raises.
        TMessageCatcher messages;
        TDemoPageBed::Type(edit, u"25oo"_s);
        refused = messages.Take();
        kept = Dm2220->ceEstTaxPaid2->Text();
        // The valid entry is typed again before OK so that the dialog closes normally.
        TDemoPageBed::Type(edit, u"2,500"_s);
        dialog->findChild<QPushButton*>(u"bbOK"_s)->click();
    });
    Bed.Detail(u"SEdit22");
    ASSERT_EQ(driver.Shown, 1);
    EXPECT_EQ(kept, u"2500"_s);
    ASSERT_EQ(refused.size(), 1);
    // The message names the field by its caption, "Second installment".
    EXPECT_TRUE(refused.front().contains(u"Second installment"_s)) << refused.front().toStdString();
}

TEST_F(Form1120SchJPage, EnterAndTabReachEveryEntryOfACreditDialog)
{
    ASSERT_NE(Turn(), nullptr);
    QStringList reached;
    TDialogDriver driver([&](TQoDialog* dialog) {
        ShowActive(dialog);
        // Return and Tab alternate, Return on even steps and Tab on odd ones; the focus is
        // recorded before each key, so the four names are where each press starts from.
        for (int step = 0; step < 4; ++step) {
            if (QWidget* focus = QApplication::focusWidget())
                reached << focus->objectName();
            PressKeyOnFocus(step % 2 ? Qt::Key_Tab : Qt::Key_Return);
        }
        dialog->findChild<QPushButton*>(u"bbCancel"_s)->click();
    });
    Bed.Detail(u"SEdit22");
    ASSERT_EQ(driver.Shown, 1);
    EXPECT_EQ(reached, (QStringList{u"edPaid1"_s, u"edPaid2"_s, u"edPaid3"_s, u"edPaid4"_s}));
}

// Without Form 2439 there is no dialog to open: the line is the preparer's
// entry, kept through the recalculation, and its detail does nothing.
TEST_F(Form1120SchJPage, WithoutForm2439TheLineIsTypedAndKept)
{
    TDm2439* form = Dm2439;
    ASSERT_NE(form, nullptr);
    // Setting Dm2439 to null makes the page act as if there were no Form 2439; the scope guard
    // restores it even if an ASSERT leaves the test early.
    Dm2439 = nullptr;
    const auto restore = qScopeGuard([form] { Dm2439 = form; });
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_FALSE(Bed.Shown(u"sb2439"));
    EXPECT_FALSE(Bed.Edit(u"ed2439")->isReadOnly());
    // Without the form, the line takes typing, and 3,100 must survive a full recalculation.
    Bed.ExpectEntriesLand({{u"ed2439", u"3,100", &TDmCClc::cePg1UndisCGs, u"3100"}});
    DmCClc->RecalcAll();
    EXPECT_EQ(DmCClc->cePg1UndisCGs->Text(), u"3100"_s);
    // The driver would reject any dialog, so a count of zero shows that the detail opened nothing.
    TDialogDriver driver([](TQoDialog* dialog) { dialog->reject(); });
    Bed.Detail(u"ed2439");
    EXPECT_EQ(driver.Shown, 0);
    // The form is restored before the guard runs, so the next turn shows the button and makes the
    // line read-only again.
    Dm2439 = form;
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_TRUE(Bed.Shown(u"sb2439"));
    EXPECT_TRUE(Bed.Edit(u"ed2439")->isReadOnly()) << "the form's figure again";
}

TEST_F(Form1120SchJPage, OtherRefundableCreditsAddToTheLineAndCancelLeavesEverything)
{
    ASSERT_NE(Turn(), nullptr);
    TCalcSchedule& credits = *DmCClc->soSchJRefundable;
    const int rows = credits.RowCount();
    const qint64 line20d = DmCClc->ceSchJOthRefundable->AsAmount();
    const qint64 payments = DmCClc->cePg1Payments->AsAmount();
    TMessageRecorder messages;
    // Cancel runs first, so it is measured against the untouched schedule; OK then adds the single
    // row.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QString caption, status;
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* grid = dynamic_cast<TFmDgSimpleReg*>(dialog);
            ASSERT_NE(grid, nullptr);
            caption = grid->windowTitle();
            // After insert, the status bar names the new row's first column.
            grid->sbInsert->click();
            EXPECT_EQ(grid->PnStatusBar->text(), u"Description"_s) << "the new line's first column";
            const int row = grid->Grid->currentRow();
            grid->Grid->item(row, 0)->setText(u"Section 1341 credit"_s);
            grid->Grid->item(row, 1)->setText(u"1.1341-1"_s);
            // Moving to column 1 makes the status bar name that column, "Regulations Reference".
            grid->Grid->setCurrentCell(row, 1);
            status = grid->PnStatusBar->text();
            grid->Grid->item(row, 2)->setText(u"4200"_s);
            grid->Grid->setCurrentCell(row, 0);
            (ok ? grid->sbOkay : grid->sbCancel)->click();
        });
        Bed.Detail(u"SEdit30");
        ASSERT_EQ(driver.Shown, 1) << messages.Texts().join(u" | "_s).toStdString();
        EXPECT_EQ(caption, u"Other Refundable Credits"_s);
        EXPECT_EQ(status, u"Regulations Reference"_s);
        EXPECT_EQ(credits.RowCount(), rows + (ok ? 1 : 0));
        EXPECT_EQ(DmCClc->ceSchJOthRefundable->AsAmount(), line20d + (ok ? 4200 : 0));
        EXPECT_EQ(Bed.ShownAmount(u"SEdit30"), line20d + (ok ? 4200 : 0));
        EXPECT_EQ(Bed.ShownAmount(u"SEdit1"), payments + (ok ? 4200 : 0)) << "line 23 followed";
    }
    EXPECT_EQ(messages.Texts(), QStringList());
    // The new row sits at index rows, the old count, and holds the regulations reference typed in
    // the grid.
    EXPECT_EQ(credits.GetSchItem(rows, u"RegRef"_s)->Text(), u"1.1341-1"_s);
}

TEST_F(Form1120SchJPage, ACreditLineAddedAndLeftEmptyIsNotKept)
{
    ASSERT_NE(Turn(), nullptr);
    const int rows = DmCClc->soSchJRefundable->RowCount();
    TDialogDriver driver([&](TQoDialog* dialog) {
        // The cast is static, taken straight from the dialog pointer; only sbInsert and sbOkay are
        // used.
        auto* grid = static_cast<TFmGridDlg*>(dialog);
        grid->sbInsert->click();
        grid->sbOkay->click();
    });
    Bed.Detail(u"SEdit30");
    ASSERT_EQ(driver.Shown, 1);
    // A row that was inserted and left empty before OK is dropped, so the count stays the same.
    EXPECT_EQ(DmCClc->soSchJRefundable->RowCount(), rows);
}

// The payment lines a preparer may itemize open their rows and are marked
// at each turn; the Form 2439 line keeps its own detail, the form's page.
TEST_F(Form1120SchJPage, ThePaymentLinesMayBeItemized)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // The line details are cleared, so the detail rows checked below are only the ones made here.
    DmCClc->soLineDetails->Clear();
    EXPECT_EQ(ItemizeLine(Bed.Edit(u"SEdit23"), {{u"From 2022"_s, u"1,000"_s}, {u"From the amended 2021"_s, u"250"_s}}), 1);
    EXPECT_EQ(ItemizeLine(Bed.Edit(u"SEdit21"), {{u"Form 4466"_s, u"300"_s}}, true, true), 1);
    // The two rows of SEdit23 sum to 1,000 + 250 = 1,250; the one row of SEdit21 gives 300.
    EXPECT_EQ(DmCClc->cePg1PriorOverpayment->AsAmount(), 1250);
    EXPECT_EQ(DmCClc->cePg1PriorRefund->AsAmount(), 300);
    // The rows are stored under the key "C1,32a" as description|amount pairs joined by " / ".
    EXPECT_EQ(CorpDetailRows(u"C1,32a"_s), "From 2022|1000 / From the amended 2021|250");
    // ItemizeLine returns 1 for the two payment lines and 0 for ed2439, whose detail stays the
    // Form 2439 page.
    EXPECT_EQ(ItemizeLine(Bed.Edit(u"ed2439"), {{u"Fund"_s, u"5"_s}}), 0);
    ASSERT_NE(TurnAgain(), nullptr);
    // After a turn, each itemized line is bold and counts as a result.
    for (const char16_t* name : {u"SEdit23", u"SEdit21"}) {
        EXPECT_TRUE(Bed.Edit(name)->font().bold()) << QString::fromUtf16(name).toStdString();
        EXPECT_TRUE(Bed.Edit(name)->IsResult());
    }
}

}  // namespace
