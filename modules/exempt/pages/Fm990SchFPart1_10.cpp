#include "modules/exempt/pages/Fm990SchFPart1_10.h"

#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/schedules/Dm990SchFCalc.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that builds the page on a given parent.
const TVelmoClass RegisteredFm990SchFPart1_10(u"TFm990SchFPart1_10",
                             [](QWidget* parent) -> QWidget* { return new TFm990SchFPart1_10(parent); });

// Field prefix for one region record; each input appends its field name, e.g. "Region" or
// "RegnExpend".
const QString kRegion = u"Dm990SchF.soSchFp1Activity."_s;

}  // namespace

TFm990SchFPart1_10::TFm990SchFPart1_10(QWidget* parent)
    : TFm990SchFPage(parent, u"TFm990SchFPart1_10"_s, u"A"_s)
{
    // Exit handler for the two inputs whose values the list shows, region and expenditures.
    const auto feedsLine = [this](TSEdit*) { ListFieldExit(); };
    std::vector<TRowDef> rows{
        Row(u"1  For grantmakers. Does the organization maintain records to substantiate the amount of its grants "
            u"and other assistance, the grantees' eligibility for the grants or assistance, and the selection "
            u"criteria used to award the grants or assistance?"_s,
            YesNo(u"QoCheckBox12"_s, u"QoCheckBox13"_s, u"Dm990SchF.ceSchFRecYN"_s)),
        Row(u"2  For grantmakers. Describe in Part V the organization's procedures for monitoring the use of its "
            u"grants and other assistance outside the United States."_s,
            {Indicator(u"SEdit8"_s, u"sb2"_s, &SEdit8, [this] { sb2Click(); })}),
        Note(u"3  Activities per region:"_s),
    };
    for (TRowDef& row : ListRows({42}))
        rows.push_back(std::move(row));
    for (TRowDef row : {
             Row(u"(a) Region"_s, {Edit(u"SEdit1"_s, kRegion + u"Region"_s).Length(35).To(&SEdit1).Exit(feedsLine)}),
             Row(u"(b) Number of offices in the region"_s,
                 {Edit(u"SEdit2"_s, kRegion + u"NumOffice"_s).Type(ftOrdinal).Length(9)}),
             Row(u"(c) Number of employees, agents, and independent contractors in the region"_s,
                 {Edit(u"SEdit3"_s, kRegion + u"NumEmploy"_s).Type(ftOrdinal).Length(9)}),
             Row(u"(d) Activities conducted in the region (by type) (such as fundraising, program services, "
                 u"investments, grants to recipients located in the region)"_s,
                 {Edit(u"SEdit4"_s, kRegion + u"ActivType"_s).Length(35)}),
             Row(u"(e) If activity listed in (d) is a program service, describe specific type of service(s) in "
                 u"the region"_s,
                 {Edit(u"SEdit5"_s, kRegion + u"PrgSvcDesc"_s).Length(35)}),
             Row(u"(f) Total expenditures for and investments in the region"_s,
                 {Amount(u"SEdit6"_s, kRegion + u"RegnExpend"_s).Chars(14).To(&SEdit6).Exit(feedsLine)}),
             Row(u"3c Totals: offices, employees, expenditures"_s,
                 {Edit(u"SEdit7"_s, u"Dm990SchF.ceTotOffice"_s).Type(ftOrdinal).Display().Chars(9),
                  Edit(u"SEdit9"_s, u"Dm990SchF.ceTotEmploy"_s).Type(ftOrdinal).Display().Chars(9),
                  Amount(u"SEdit10"_s, u"Dm990SchF.ceTotExpend"_s).Display().Chars(14)}),
             Row(u"Describe accounting method and amounts of investments vs. expenditures per region"_s,
                 {Indicator(u"SEdit11"_s, u"sbF"_s, &SEdit11, [this] { sbFClick(); })}),
         })
        rows.push_back(std::move(row));
    BuildPage(this, QuestionsAbove(Page(u"Schedule F (Form 990)"_s, {
        Heading(),
        Section(u"Part I  General Information on Activities Outside the United States"_s, rows),
    })));
    // These six inputs are the ones handed to the list binder at each page turn.
    FInputs = FindControls(this, {u"SEdit1", u"SEdit2", u"SEdit3", u"SEdit4", u"SEdit5", u"SEdit6"});
}

void TFm990SchFPart1_10::PageTurn(QObject* sender)
{
    // Each note key is tied to the indicator that shows whether a note exists under it.
    ShowIndicators({{&TDm990SchF::NotRequiredKey, SEdit25}, {&TDm990SchF::ProceduresKey, SEdit8},
                    {&TDm990SchF::PartIAcctMethKey, SEdit11}});
    // Each list entry shows its Region and RegnExpend fields, formatted with a tab between them;
    // SEdit1 and SEdit6 are the inputs for those two columns.
    StartList(Dm990SchF->soSchFp1Activity, u"%-s\t%8s"_s, {u"Region"_s, u"RegnExpend"_s}, {SEdit1, SEdit6},
              FInputs);
    TPageForm::PageTurn(sender);
}

void TFm990SchFPart1_10::PageTurning(QObject* sender, QObject* argument)
{
    // The base class handles the page turn first; then every schedule is calculated, and the whole
    // return is recalculated last.
    TFm990SchFPage::PageTurning(sender, argument);
    DmNClc->CalculateAllSchedules(nullptr);
    DmNClc->RecalcAll();
}

void TFm990SchFPart1_10::Recalculate(QObject*)
{
    DmNClc->CalculateAllSchedules(Dm990SchF->csSchFPart1.get());
    EnableControl(bbDelete, ls->count() > 0);
}

void TFm990SchFPart1_10::sb2Click()
{
    EditNote(u"Describe monitoring procedures of grant funds outside the United States."_s,
             TDm990SchF::ProceduresKey, SEdit8);
}

void TFm990SchFPart1_10::sbFClick()
{
    // Opens the accounting-method note under its own key, and shows the result on SEdit11.
    EditNote(u"Acct meth and amounts of invstmnts vs expenditures per region"_s, TDm990SchF::PartIAcctMethKey,
             SEdit11);
}
