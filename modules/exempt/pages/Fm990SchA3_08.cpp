#include "modules/exempt/pages/Fm990SchA3_08.h"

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
const TVelmoClass RegisteredFm990SchA3_08(u"TFm990SchA3_08", [](QWidget* parent) -> QWidget* { return new TFm990SchA3_08(parent); });

// Object names of the Section A year headings, passed both to YearHeadings and to the base.
const QStringList kA3SectionA = {u"GenLabel1"_s, u"GenLabel2"_s, u"GenLabel4"_s, u"GenLabel3"_s, u"GenLabel6"_s};
// The Section B headings, with names distinct from Section A's.
const QStringList kA3SectionB = {u"GenLabel61"_s, u"GenLabel62"_s, u"GenLabel64"_s, u"GenLabel63"_s, u"GenLabel66"_s};
const QStringList kA3Captions = {u"GenLabel91"_s, u"GenLabel110"_s, u"GenLabel118"_s,
                                 u"GenLabel120"_s, u"GenLabel124"_s, u"GenLabel128"_s};
// Year suffixes in column order, four years back to this year; they read PrYr where Part II's read
// Prior.
const QStringList kYears = {u"PrYr4"_s, u"PrYr3"_s, u"PrYr2"_s, u"PrYr1"_s, u"CurYr"_s};

// Builds consecutive edit names: Names(13, 6) gives SEdit13 to SEdit18, and a count of 0 gives an
// empty list.
QStringList Names(int first, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.push_back(u"SEdit%1"_s.arg(first + i));
    return names;
}

// A line whose five years are entries and whose total (f) is computed.
std::vector<TControlDef> FiveYearLine(int firstEdit, const QString& stem, const QString& total)
{
    // Six names starting at firstEdit, the sixth being the total. For example, 86 gives SEdit86 to
    // SEdit91, with SEdit90 as this year.
    return SchAPageParts::FiveYears(Names(firstEdit, 6), stem, kYears, total);
}

// A computed percentage, shown but not entered, eight characters wide.
TControlDef Percent(const QString& name, const QString& element)
{
    return Edit(name, kSchADm + element).Chars(8).Display();
}

}  // namespace

// The base gets the Section A and B headings followed by the six named rows.
TFm990SchA3_08::TFm990SchA3_08(QWidget* parent) : TSupportPage(parent, kA3SectionA + kA3SectionB + kA3Captions)
{
    // Opened here, not for the whole file: the folder's files are compiled
    // together, and other schedules' page helpers bear the same names.
    using namespace SchAPageParts;
    setObjectName(u"TFm990SchA3_08"_s);
    setWindowTitle(u"TFm990SchA3_08"_s);
    HelpContext = 30;
    InsContext = 9022;

    // Adapts the edit callback to SpeedButton2Click; the edit passed in is ignored.
    const auto otherIncome = [this](TSEdit*) { SpeedButton2Click(); };
    // Builds the two prior-year percentage entries: digits and a point only, at most eight
    // characters, each with its own exit check.
    const auto prior = [](const QString& name, const QString& element, std::function<void(TSEdit*)> exit) {
        return Edit(name, kSchADm + element).Special(u"0123456789."_s).Length(8).Chars(8).Exit(std::move(exit));
    };

    // Covers SEdit86 to SEdit91; index 4, SEdit90, is the current year, matching the order of
    // kYears.
    auto line12 = FiveYearLine(86, u"ceA3TSOtherInc"_s, u"ceA3ceA3TSOtherIncTot"_s);
    // This year's other income is the total of its itemized grid.
    line12[4].Display().To(&SEdit90).EnterDetail(otherIncome);
    line12.push_back(Speed(u"SpeedButton2"_s, u"Schedule"_s));

    const QString line6 = u"ceAA3PubSupTot"_s;
    const QStringList line6Elements = {line6 + u"PrYr4"_s, line6 + u"PrYr3"_s, line6 + u"PrYr2"_s,
                                       line6 + u"PrYr1"_s, line6 + u"CurYr"_s, line6};
    const QString line7c = u"ceA3AmtDisqExcsTot"_s;
    const QString line10c = u"ceA3TSGrIncUnrlBTxTot"_s;

    BuildPage(this, Page(u"Schedule A, Part III    Support Schedule for Organizations Described in Section "
                         u"509(a)(2)"_s, {
        Section(QString(), {Row({Label(u"lbYear"_s).To(&lbYear)})}),
        Section(u"Section A. Public Support"_s, {
            YearHeadings(kA3SectionA),
            Row(u"1 Gifts, grants, contributions, and membership fees received. (Do not include any \"unusual "
                u"grants.\")"_s,
                FiveYears({u"SEdit12"_s, u"SEdit1"_s, u"SEdit2"_s, u"SEdit3"_s, u"SEdit4"_s, u"SEdit5"_s},
                          u"ceA3GiftGrantRcvd"_s, kYears, u"ceA3GiftGrantRcvdTot"_s)),
            Row(u"2 Gross receipts from admissions, merchandise sold or services performed, or facilities furnished "
                u"in any activity that is related to the organization's tax-exempt purpose"_s,
                FiveYears({u"SEdit6"_s, u"SEdit8"_s, u"SEdit9"_s, u"SEdit10"_s, u"SEdit11"_s, u"SEdit7"_s},
                          u"ceA3GrosRcptRelTxExmp"_s, kYears, u"ceA3GrosRcptRelTxExmpTot"_s)),
            Row(u"3 Gross receipts from activities that are not an unrelated trade or business under section 513"_s,
                FiveYearLine(13, u"ceA3GrosRcptAct"_s, u"ceA3GrosRcptActTot"_s)),
            Row(u"4 Tax revenues levied for the organization's benefit and either paid to or expended on its "
                u"behalf"_s,
                FiveYearLine(19, u"ceA3TxRevLvy"_s, u"ceA3TxRevLvyTot"_s)),
            Row(u"5 The value of services or facilities furnished by a governmental unit to the organization "
                u"without charge"_s,
                FiveYearLine(25, u"ceA3ValSvcNoCh"_s, u"ceA3ValSvcNoChTot"_s)),
            Row(u"6 Total. Add lines 1 through 5"_s, FiveYears(Names(31, 6), line6Elements, true)),
            Row(u"7a Amounts included on lines 2 and 3 received from disqualified persons"_s,
                FiveYearLine(37, u"ceA3AmtFrDisqualPers"_s, u"ceA3AmtFrDisqualPersTot"_s)),
            Row(u"7b Amounts included on lines 2 and 3 received from other than disqualified persons that exceed "
                u"the greater of $5,000 or 1% of the amount on line 13 for the year"_s,
                FiveYearLine(43, u"ceA3AmtsInclExceed"_s, u"ceA3AmtsInclExceedTot"_s)),
            Row(u"7c Add lines 7a and 7b"_s,
                FiveYears(Names(49, 6), {line7c + u"PrYr4"_s, line7c + u"PrYr3"_s, line7c + u"PrYr2"_s,
                                         line7c + u"PrYr1"_s, line7c + u"CurYr"_s, line7c},
                          true)),
            Row(u"8 Public support. (Subtract line 7c from line 6.)"_s,
                TotalOnly(YearAmount(u"SEdit55"_s, u"ceA3PublicSupTotal"_s, true))),
        }),
        Section(u"Section B. Total Support"_s, {
            YearHeadings(kA3SectionB),
            Row(u"9 Amounts from line 6"_s, FiveYears(Names(56, 6), line6Elements, true)),
            Row(u"10a Gross income from interest, dividends, payments received on securities loans, rents, "
                u"royalties, and income from similar sources"_s,
                FiveYearLine(62, u"ceA3TSGrosIncome"_s, u"ceA3TSGrosIncomeTot"_s)),
            Row(u"10b Unrelated business taxable income (less section 511 taxes) from businesses acquired after "
                u"June 30, 1975"_s,
                FiveYearLine(68, u"ceA3TSUnrelBusTxInc"_s, u"ceA3TSUnrelBusTxIncTot"_s)),
            Row(u"10c Add lines 10a and 10b"_s,
                FiveYears(Names(74, 6), {line10c + u"Pr4"_s, line10c + u"Pr3"_s, line10c + u"Pr2"_s,
                                         line10c + u"Pr1"_s, line10c + u"Cur"_s, line10c},
                          true)),
            Row(u"11 Net income from unrelated business activities not included in line 10b, whether or not the "
                u"business is regularly carried on"_s,
                FiveYearLine(80, u"ceA3TSNetIncFrBus"_s, u"ceA3ceA3TSNetIncFrBusTot"_s)),
            Row(u"12 Other income. Do not include gain or loss from the sale of capital assets"_s, std::move(line12)),
            Row(u"13 Total support. (Add lines 9, 10c, 11, and 12.)"_s,
                TotalOnly(YearAmount(u"SEdit92"_s, u"ceA3TotalSupTot"_s, true))),
            Row(u"14 First five years. If the Form 990 is for the organization's first, second, third, fourth, or "
                u"fifth tax year as a section 501(c)(3) organization, check this box and stop here"_s,
                {SchABox(u"QoCheckBox6"_s, u"ceA3First5StopTest"_s)}),
        }),
        Section(u"Section C. Computation of Public Support Percentage"_s, {
            Row(u"15 Public support percentage for $$$$ (line 8, column (f), divided by line 13, column (f))"_s,
                {Percent(u"SEdit93"_s, u"ceA3PubSupPctCurYr"_s), Label(QString(), u"%"_s)})
                .Named(u"GenLabel91"_s),
            Row(u"16 Public support percentage from **** Schedule A, Part III, line 15"_s,
                {prior(u"SEdit94"_s, u"ceA3PubSupPctPrYr"_s, [this](TSEdit* edit) { SEdit94Exit(edit); }),
                 Label(QString(), u"%"_s)})
                .Named(u"GenLabel110"_s),
        }),
        Section(u"Section D. Computation of Investment Income Percentage"_s, {
            Row(u"17 Investment income percentage for $$$$ (line 10c, column (f), divided by line 13, column (f))"_s,
                {Percent(u"SEdit95"_s, u"ceA3PubSupInvPctCurYr"_s), Label(QString(), u"%"_s)})
                .Named(u"GenLabel118"_s),
            Row(u"18 Investment income percentage from **** Schedule A, Part III, line 17"_s,
                {prior(u"SEdit96"_s, u"ceA3PubSupInvPctPrYr"_s, [this](TSEdit* edit) { SEdit96Exit(edit); }),
                 Label(QString(), u"%"_s)})
                .Named(u"GenLabel120"_s),
            Row(u"19a 33 1/3% support tests - $$$$. If the organization did not check the box on line 14, and line "
                u"15 is more than 33 1/3%, and line 17 is not more than 33 1/3%, check this box and stop here. The "
                u"organization qualifies as a publicly supported organization"_s,
                {SchABox(u"QoCheckBox1"_s, u"ceA3Stop33TestCurYr"_s)})
                .Named(u"GenLabel124"_s),
            Row(u"19b 33 1/3% support tests - ****. If the organization did not check a box on line 14 or line 19a, "
                u"and line 16 is more than 33 1/3%, and line 18 is not more than 33 1/3%, check this box and stop "
                u"here. The organization qualifies as a publicly supported organization"_s,
                {SchABox(u"QoCheckBox2"_s, u"ceA3Stop33TestPrYr"_s)})
                .Named(u"GenLabel128"_s),
            Row(u"20 Private foundation. If the organization did not check a box on line 14, 19a, or 19b, check "
                u"this box and see instructions"_s,
                {SchABox(u"QoCheckBox5"_s, u"ceA3PrivFoundation"_s)}),
        }),
    }));
    // Follows BuildPage, since SEdit90 is set by To during the build.
    FinishColumns(SEdit90);
}

namespace {

// The return year minus one, or 0 without a tax interface, for the two messages below. It is
// defined after the constructor and before its first user.
QString PriorYear() { return QString::number(TaxApi ? TaxApi->GetReturnYear().GetAsInt() - 1 : 0); }

}  // namespace

void TFm990SchA3_08::SEdit94Exit(TSEdit* edit)
{
    SchAPageParts::CheckPercentage(edit, u"Line 16, the public support percentage for "_s + PriorYear());
}

void TFm990SchA3_08::SEdit96Exit(TSEdit* edit)
{
    SchAPageParts::CheckPercentage(edit, u"Line 18, the investment income percentage for "_s + PriorYear());
}

void TFm990SchA3_08::SpeedButton2Click() { SchAPageParts::OtherIncome(this, SEdit90, Dm990SchA->csSchAOtherIncome590); }
