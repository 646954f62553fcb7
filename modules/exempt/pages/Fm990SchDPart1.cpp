#include "modules/exempt/pages/Fm990SchDPart1.h"

#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/Fm990Part8_19.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registered under the same string the constructor passes to TSchDPage as the page's name.
const TVelmoClass RegisteredFm990SchDPart1(u"TFm990SchDPart1", [](QWidget* parent) -> QWidget* { return new TFm990SchDPart1(parent); });

TControlDef Purpose(const QString& name, const QString& element, const QString& caption)
{
    return Check(name, SchDPages::kDm + element, caption);
}

}  // namespace

TFm990SchDPart1::TFm990SchDPart1(QWidget* parent)
    : TSchDPage(parent, u"TFm990SchDPart1"_s, 140, 9028,
                {{u"SpeedButton3"_s, u"SEdit17"_s, u"Reporting of conservation easements in Revenue & Expense stmt"_s,
                  u"SchDConservation"_s}})
{
    // Opened here, not for the whole file: the folder's files are compiled
    // together, and other schedules' page helpers bear the same names.
    using namespace SchDPages;
    // Numbers of funds, easements, acres, states and hours use Count cells; amounts use Money.
    // Each yes/no question binds a pair of boxes to one answer element, and YearRow heads Part I.
    BuildPage(this, QuestionsAbove(Page(u"Schedule D (Form 990)    Supplemental Financial Statements"_s, {
        Section(u"Part I  Organizations Maintaining Donor Advised Funds or Other Similar Funds or Accounts"_s, {
            YearRow(),
            Row(QString(), {StatementColumns::Heading(u"(a) Donor advised funds"_s),
                            StatementColumns::Heading(u"(b) Funds and other accounts"_s)}),
            Row(u"1  Total number at end of year"_s,
                {Count(u"SEdit1"_s, u"ceD1TotNumDonorFnd"_s), Count(u"SEdit2"_s, u"ceD1TotNumOthrFnd"_s)}),
            Row(u"2  Aggregate value of contributions to (during year)"_s,
                {Money(u"SEdit3"_s, u"ceD1AgContrDonorFnd"_s), Money(u"SEdit4"_s, u"ceD1AgContrOthrFnd"_s)}),
            Row(u"3  Aggregate value of grants from (during year)"_s,
                {Money(u"SEdit5"_s, u"ceD1AgGrantDonorFnd"_s), Money(u"SEdit6"_s, u"ceD1AgGrantOthrFnd"_s)}),
            Row(u"4  Aggregate value at end of year"_s,
                {Money(u"SEdit7"_s, u"ceD1AgValDonorFnd"_s), Money(u"SEdit8"_s, u"ceD1AgValOthrFnd"_s)}),
            Ask(u"5  Did the organization inform all donors and donor advisors in writing that the assets held in "
                u"donor advised funds are the organization's property, subject to the organization's exclusive "
                u"legal control?"_s,
                u"QoCheckBox14"_s, u"QoCheckBox15"_s, u"ceD1InformDonorAssetYN"_s),
            Ask(u"6  Did the organization inform all grantees, donors, and donor advisors in writing that grant funds "
                u"can be used only for charitable purposes and not for the benefit of the donor or donor advisor, "
                u"or for any other purpose conferring impermissible private benefit?"_s,
                u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"ceD1InformGranteeYN"_s),
        }),
        Section(u"Part II  Conservation Easements"_s, {
            Note(u"1  Purpose(s) of conservation easements held by the organization (check all that apply)"_s),
            Row(QString(), {Purpose(u"QoCheckBox3"_s, u"ceD2PurpPresrvLand"_s,
                                    u"Preservation of land for public use (for example, recreation or education)"_s)}),
            Row(QString(), {Purpose(u"QoCheckBox4"_s, u"ceD2PurpPresrvHistLand"_s,
                                    u"Preservation of a historically important land area"_s)}),
            Row(QString(), {Purpose(u"QoCheckBox5"_s, u"ceD2PurpProtectNatHab"_s,
                                    u"Protection of natural habitat"_s)}),
            Row(QString(), {Purpose(u"QoCheckBox6"_s, u"ceD2PurpPresrvHistStruct"_s,
                                    u"Preservation of a certified historic structure"_s)}),
            Row(QString(), {Purpose(u"QoCheckBox7"_s, u"ceD2PurpProtectOpenSpc"_s,
                                    u"Preservation of open space"_s)}),
            Note(u"2  Complete lines 2a through 2d if the organization held a qualified conservation contribution in "
                 u"the form of a conservation easement on the last day of the tax year."_s),
            Row(u"2a Total number of conservation easements"_s, {Count(u"SEdit9"_s, u"ceD2TotConsrvtnEasmnt"_s)}),
            Row(u" b Total acreage restricted by conservation easements"_s,
                {Count(u"SEdit10"_s, u"ceD2TotAcreEasmnt"_s)}),
            Row(u" c Number of conservation easements on a certified historic structure included in (a)"_s,
                {Count(u"SEdit11"_s, u"ceD2NumCertHistoric"_s)}),
            Row(u" d Number of conservation easements included in (c) acquired after July 25, 2006, and not on a "
                u"historic structure listed in the National Register"_s,
                {Count(u"SEdit12"_s, u"ceD2NumEasmntAquird"_s)}),
            Row(u"3  Number of conservation easements modified, transferred, released, extinguished, or terminated "
                u"by the organization during the tax year"_s,
                {Count(u"SEdit13"_s, u"ceD2NumEasmntMod"_s)}),
            Row(u"4  Number of states where property subject to conservation easement is located"_s,
                {Count(u"SEdit14"_s, u"ceD2NumStOrgEasement"_s)}),
            Ask(u"5  Does the organization have a written policy regarding the periodic monitoring, inspection, "
                u"handling of violations, and enforcement of the conservation easements it holds?"_s,
                u"QoCheckBox8"_s, u"QoCheckBox9"_s, u"ceD2WritPolicyMonitorYN"_s),
            Row(u"6  Staff and volunteer hours devoted to monitoring, inspecting, handling of violations, and "
                u"enforcing conservation easements during the year"_s,
                {Count(u"SEdit15"_s, u"ceD2StaffHrsMonitoring"_s)}),
            Row(u"7  Amount of expenses incurred in monitoring, inspecting, handling of violations, and enforcing "
                u"conservation easements during the year"_s,
                {Money(u"SEdit16"_s, u"ceD2AmtExpMonitorEsmt"_s)}),
            Ask(u"8  Does each conservation easement reported on line 2(d) above satisfy the requirements of section "
                u"170(h)(4)(B)(i) and section 170(h)(4)(B)(ii)?"_s,
                u"QoCheckBox10"_s, u"QoCheckBox11"_s, u"ceD2EasementSatsfyReqsYN"_s),
            Row(u"9  In Part XIII, describe how the organization reports conservation easements in its revenue and "
                u"expense statement and balance sheet, and include, if applicable, the text of the footnote to the "
                u"organization's financial statements that describes the organization's accounting for "
                u"conservation easements"_s,
                {Indicator(u"SchDConservation"_s)}),
        }),
        Section(u"Part XIII  Supplemental Information"_s, {Supplemental()}),
    })));
    // Run after BuildPage because it aligns the headings with cells the build created; here it
    // happens in the constructor rather than in a PageCreate.
    StatementColumns::LineUp(this);
}

void TFm990SchDPart1::Recalculate(QObject*)
{
    // Skipped when no calculation module exists; otherwise the whole return is recalculated.
    if (DmNClc)
        DmNClc->RecalcAll();
}
