#include "modules/exempt/pages/Fm990SchA2_08.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/Fm990Part8_19.h"
#include "modules/exempt/pages/SchAElements.h"
#include "modules/exempt/pages/SchAPageParts.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that builds this page under the parent it is given.
const TVelmoClass RegisteredFm990SchA2_08(u"TFm990SchA2_08", [](QWidget* parent) -> QWidget* { return new TFm990SchA2_08(parent); });

// Object names of the Section A year headings, passed both to YearHeadings and to the base.
const QStringList kA2SectionA = {u"GenLabel1"_s, u"GenLabel2"_s, u"GenLabel4"_s, u"GenLabel3"_s, u"GenLabel6"_s};
// The same for Section B, with names distinct from Section A's.
const QStringList kA2SectionB = {u"GenLabel43"_s, u"GenLabel44"_s, u"GenLabel47"_s, u"GenLabel46"_s, u"GenLabel49"_s};
const QStringList kA2Captions = {u"GenLabel80"_s, u"GenLabel83"_s, u"GenLabel86"_s,
                                 u"GenLabel92"_s, u"GenLabel100"_s, u"GenLabel106"_s};
// Year suffixes in column order, (a) four years back to (e) this year, so index 4 of a FiveYears
// row is the current year.
const QStringList kPrior = {u"Prior4"_s, u"Prior3"_s, u"Prior2"_s, u"Prior1"_s, u"CurYr"_s};

const QString kFactsKey = u"SchAFactsAndCircum"_s;

}  // namespace

// The base receives the headings of both sections followed by the six Section C row names.
TFm990SchA2_08::TFm990SchA2_08(QWidget* parent) : TSupportPage(parent, kA2SectionA + kA2SectionB + kA2Captions)
{
    // Opened here, not for the whole file: the folder's files are compiled
    // together, and other schedules' page helpers bear the same names.
    using namespace SchAPageParts;
    setObjectName(u"TFm990SchA2_08"_s);
    setWindowTitle(u"TFm990SchA2_08"_s);
    HelpContext = 27;
    InsContext = 9021;

    // These adapt the edit callback to the click handlers; otherIncome ignores which edit asked.
    const auto otherIncome = [this](TSEdit*) { SpeedButton2Click(); };
    const auto facts = [this](TSEdit* edit) { sb76Click(edit); };

    // SEdit45 to SEdit49 hold the five years and SEdit50 the total; here the stem and the total
    // element are the same string.
    auto line10 = FiveYears({u"SEdit45"_s, u"SEdit46"_s, u"SEdit47"_s, u"SEdit48"_s, u"SEdit49"_s, u"SEdit50"_s},
                            u"ceA2TotSupOthrInc"_s, kPrior, u"ceA2TotSupOthrInc"_s);
    // This year's other income is the total of its itemized grid.
    line10[4].Display().To(&SEdit49).EnterDetail(otherIncome);
    // The schedule button becomes the row's seventh control, after the total.
    line10.push_back(Speed(u"SpeedButton2"_s, u"Schedule"_s));

    const QString line4 = u"ceA2PubSupTot"_s;
    const QStringList line4Elements = {line4 + u"PrYr4"_s, line4 + u"PrYr3"_s, line4 + u"PrYr2"_s,
                                       line4 + u"PrYr1"_s, line4 + u"CurYr"_s, line4};

    BuildPage(this, Page(u"Schedule A, Part II    Support Schedule for Organizations Described in Sections "
                         u"170(b)(1)(A)(iv) and 170(b)(1)(A)(vi)"_s, {
        Section(QString(), {Row({Label(u"lbYear"_s).To(&lbYear)})}),
        Section(u"Section A. Public Support"_s, {
            YearHeadings(kA2SectionA),
            Row(u"1 Gifts, grants, contributions, and membership fees received. (Do not include any \"unusual "
                u"grants.\")"_s,
                FiveYears({u"SEdit12"_s, u"SEdit1"_s, u"SEdit2"_s, u"SEdit3"_s, u"SEdit4"_s, u"SEdit5"_s},
                          u"ceA2PubSupGiftGrant"_s, kPrior, u"ceA2PubSupGiftGrantTot"_s)),
            Row(u"2 Tax revenues levied for the organization's benefit and either paid to or expended on its "
                u"behalf"_s,
                FiveYears({u"SEdit6"_s, u"SEdit8"_s, u"SEdit9"_s, u"SEdit10"_s, u"SEdit11"_s, u"SEdit7"_s},
                          u"ceA2PubSupTaxRev"_s, kPrior, u"ceA2PubSupTaxRevTot"_s)),
            Row(u"3 The value of services or facilities furnished by a governmental unit to the organization "
                u"without charge"_s,
                FiveYears({u"SEdit13"_s, u"SEdit14"_s, u"SEdit15"_s, u"SEdit16"_s, u"SEdit17"_s, u"SEdit18"_s},
                          u"ceA2PubSupValSVC"_s, kPrior, u"ceA2PubSupValSVCTot"_s)),
            Row(u"4 Total. Add lines 1 through 3"_s,
                FiveYears({u"SEdit19"_s, u"SEdit20"_s, u"SEdit21"_s, u"SEdit22"_s, u"SEdit23"_s, u"SEdit24"_s},
                          line4Elements, true)),
            Row(u"5 The portion of total contributions by each person (other than a governmental unit or publicly "
                u"supported organization) included on line 1 that exceeds 2% of the amount shown on line 11, "
                u"column (f)"_s,
                TotalOnly(YearAmount(u"SEdit25"_s, u"ceA2ExceedsPers2Pct"_s))),
            Row(u"6 Public support. Subtract line 5 from line 4"_s,
                TotalOnly(YearAmount(u"SEdit26"_s, u"ceA2PubSupTotL2"_s, true))),
        }),
        Section(u"Section B. Total Support"_s, {
            YearHeadings(kA2SectionB),
            Row(u"7 Amounts from line 4"_s,
                FiveYears({u"SEdit27"_s, u"SEdit28"_s, u"SEdit29"_s, u"SEdit30"_s, u"SEdit31"_s, u"SEdit32"_s},
                          line4Elements, true)),
            Row(u"8 Gross income from interest, dividends, payments received on securities loans, rents, "
                u"royalties, and income from similar sources"_s,
                FiveYears({u"SEdit33"_s, u"SEdit34"_s, u"SEdit35"_s, u"SEdit36"_s, u"SEdit37"_s, u"SEdit38"_s},
                          u"ceA2TotSupGrosInc"_s, kPrior, u"ceA2TotSupGrosInc"_s)),
            Row(u"9 Net income from unrelated business activities, whether or not the business is regularly "
                u"carried on"_s,
                FiveYears({u"SEdit39"_s, u"SEdit40"_s, u"SEdit41"_s, u"SEdit42"_s, u"SEdit43"_s, u"SEdit44"_s},
                          u"ceA2TotSupNetInc"_s, kPrior, u"ceA2TotSupNetInc"_s)),
            Row(u"10 Other income. Do not include gain or loss from the sale of capital assets"_s, std::move(line10)),
            Row(u"11 Total support. Add lines 7 through 10"_s,
                TotalOnly(YearAmount(u"SEdit51"_s, u"ceA2TotSupAll"_s, true))),
            Row(u"12 Gross receipts from related activities, etc."_s,
                TotalOnly(YearAmount(u"SEdit52"_s, u"ceA2GrossRcptFrRelAct"_s).Length(9))),
            Row(u"13 First five years. If the Form 990 is for the organization's first, second, third, fourth, or "
                u"fifth tax year as a section 501(c)(3) organization, check this box and stop here"_s,
                {SchABox(u"QoCheckBox6"_s, u"ceA2FirstFiveTest"_s)}),
        }),
        Section(u"Section C. Computation of Public Support Percentage"_s, {
            Row(u"14 Public support percentage for $$$$ (line 6, column (f) divided by line 11, column (f))"_s,
                {Edit(u"SEdit53"_s, kSchADm + u"ceA2PublicSupCurYr"_s).Chars(8).Display(), Label(QString(), u"%"_s)})
                .Named(u"GenLabel80"_s),
            Row(u"15 Public support percentage from **** Schedule A, Part II, line 14"_s,
                {Edit(u"SEdit54"_s, kSchADm + u"ceA2PublicSupPriorYr"_s)
                     .Special(u"0123456789."_s)
                     .Length(8)
                     .Chars(8)
                     .Exit([this](TSEdit* edit) { SEdit54Exit(edit); }),
                 Label(QString(), u"%"_s)})
                .Named(u"GenLabel83"_s),
            Row(u"16a 33 1/3% support test - $$$$. If the organization did not check the box on line 13, and line 14 "
                u"is 33 1/3% or more, check this box and stop here. The organization qualifies as a publicly "
                u"supported organization"_s,
                {SchABox(u"QoCheckBox1"_s, u"ceA23rdTestStopCurYr"_s)})
                .Named(u"GenLabel86"_s),
            Row(u"16b 33 1/3% support test - ****. If the organization did not check a box on line 13 or 16a, and "
                u"line 15 is 33 1/3% or more, check this box and stop here. The organization qualifies as a publicly "
                u"supported organization"_s,
                {SchABox(u"QoCheckBox2"_s, u"ceA23rdTestStopPriorYr"_s)})
                .Named(u"GenLabel92"_s),
            Row(u"17a 10%-facts-and-circumstances test - $$$$. If the organization did not check a box on line 13, "
                u"16a, or 16b, and line 14 is 10% or more, and if the organization meets the \"facts-and-"
                u"circumstances\" test, check this box and stop here. Explain how the organization meets the "
                u"\"facts-and-circumstances\" test"_s,
                {SchABox(u"QoCheckBox3"_s, u"ceA2TenPctTestStopCurYr"_s),
                 Edit(u"SEdit55"_s).Display().Chars(8).To(&SEdit55).Detail(u"sb76"_s).EnterDetail(facts)})
                .Named(u"GenLabel100"_s),
            Row(u"17b 10%-facts-and-circumstances test - ****. If the organization did not check a box on line 13, "
                u"16a, 16b, or 17a, and line 15 is 10% or more, and if the organization meets the \"facts-and-"
                u"circumstances\" test, check this box and stop here. Explain how the organization meets the "
                u"\"facts-and-circumstances\" test"_s,
                {SchABox(u"QoCheckBox4"_s, u"ceA2TenPctTestStopPriorYr"_s),
                 Edit(u"SEdit56"_s).Display().Chars(8).To(&SEdit56).Detail(u"SpeedButton1"_s).EnterDetail(facts)})
                .Named(u"GenLabel106"_s),
            Row(u"18 Private foundation. If the organization did not check a box on line 13, 16a, 16b, 17a, or 17b, "
                u"check this box and see instructions"_s,
                {SchABox(u"QoCheckBox5"_s, u"ceA2PrivFoundation"_s)}),
        }),
    }));
    // Needs SEdit49, which To sets during the build, so it must follow BuildPage.
    FinishColumns(SEdit49);
}

// Both indicators are refreshed before the base class handles the turn.
void TFm990SchA2_08::PageTurn(QObject* sender)
{
    // Lines 17a and 17b share one explanation.
    const bool facts = SchAPageParts::HasNote(kFactsKey);
    UpdateAttached(facts, SEdit55);
    UpdateAttached(facts, SEdit56);
    TSupportPage::PageTurn(sender);
}

// The message names the year before the return year: return year N gives N − 1, and 0 when there
// is no tax interface.
void TFm990SchA2_08::SEdit54Exit(TSEdit* edit)
{
    SchAPageParts::CheckPercentage(edit, u"Line 15, the public support percentage for "_s +
                                             QString::number(TaxApi ? TaxApi->GetReturnYear().GetAsInt() - 1 : 0));
}

void TFm990SchA2_08::sb76Click(QObject* sender)
{
    TSEdit* anchor = sender == SEdit56 || sender == FindControl<QObject>(this, u"SpeedButton1"_s) ? SEdit56 : SEdit55;
    SchAPageParts::EditNote(this, u"Explain how the org meets the \"facts and circumstances\" test"_s, u"SchA"_s,
                            kFactsKey, anchor);
    // Both indicators are refreshed whichever line asked, because one note serves both.
    const bool facts = SchAPageParts::HasNote(kFactsKey);
    UpdateAttached(facts, SEdit55);
    UpdateAttached(facts, SEdit56);
}

void TFm990SchA2_08::SpeedButton2Click() { SchAPageParts::OtherIncome(this, SEdit49, Dm990SchA->csSchAOtherIncome170); }
