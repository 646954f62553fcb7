#include "modules/corp/module/CDescriptors.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/corp/core/DmCCalc.h"

using namespace Qt::StringLiterals;

namespace {

int CorpReturnYear() { return DmCClc ? DmCClc->ReturnYear() : (TaxApi ? TaxApi->GetReturnYear().GetAsInt() : 0); }

// A page is offered only when this build has its class: a line in the side
// list that cannot open would leave the preparer on a blank screen.
bool PageBuilt(TQoformInfo* page) { return page && FindClass(page->GetFormClass()) != nullptr; }

}  // namespace

TQoformInfo* TCDescriptors::Make(int kind, int order, const QString& description, const QString& hint,
                                 const QString& form)
{
    auto* info = new TQoformInfo(this);
    info->Kind = TPageKind(kind);
    info->Order = order;
    info->Description = description;
    info->Hint = hint;
    info->PageForm = form;
    FAll.push_back(info);
    return info;
}

TCDescriptors::TCDescriptors(QObject* owner) : QObject(owner)
{
    const auto in = [this](int order, const QString& description, const QString& hint, const QString& form = {}) {
        return Make(pkInput, order, description, hint, form);
    };
    // A federal form's page of lines, where the federal forms have one.
    const auto fed = [&in](int order, const QString& description, const QString& hint, const QString& form) {
        TQoformInfo* info = in(order, description, hint);
        AttachFedFormPage(info, form);
        return info;
    };

    InputGen = in(1, u"General"_s, u"General Information"_s, u"Tfm1120Gen_13"_s);
    InputPg1 = in(2, u"1120 - Page 1"_s, u"Form 1120 - Page 1"_s);
    InputPg1->OnGetClassName = [](TQoformInfo*) { return Page1Class(CorpReturnYear()); };
    InputPg2 = in(3, u"1120 - Page 2"_s, u"Form 1120 - Page 2"_s, u"TFm11202_18"_s);
    InputSchJ = in(4, u"1120 - Sch J"_s, u"Form 1120, Page 3, Schedule J"_s);
    InputSchJ->OnGetClassName = [](TQoformInfo*) {
        const int year = CorpReturnYear();
        return year < 2021 ? u"TFm1120SchJ_20"_s : year < 2023 ? u"TFm1120SchJ_21"_s : u"TFm1120SchJ_23"_s;
    };
    InputSchK = in(5, u"1120 - Sch K"_s, u"Form 1120, Schedule K - Other Information"_s);
    InputSchK->OnGetClassName = [](TQoformInfo*) {
        return CorpReturnYear() < 2023 ? u"TFm1120SchK_20"_s : u"TFm1120SchK_23"_s;
    };
    InputBalSheet = in(6, u"1120 - Page 6"_s, u"Form 1120 - Page 6"_s, u"TFm1120BalSheet"_s);
    InputContrib = in(7, u"Contributions"_s, u"Charitable Contributions"_s);
    InputSchD = fed(8, u"1120 - Sch D"_s, u"Capital Gains and Losses"_s, u"SchD1120"_s);
    const QString m3Hint = u"Net Income/Loss Reconciliation for Corporations with Total Assets of $10 million or more"_s;
    InputM3Part1 = in(9, u"Sch M-3, Part I"_s, m3Hint, u"TFm1120M3p1_08"_s);
    InputM3Part2 = in(10, u"Sch M-3, Part 2"_s, m3Hint, u"TFm1120M3p2_10"_s);
    InputM3Part3 = in(11, u"Sch M-3, Part 3"_s, m3Hint, u"TFm1120M3p3_18"_s);
    InputSchO = in(12, u"Schedule O"_s, u"Consent Plan and Apportionment Schedule for a Controlled Group"_s,
                   u"TFmSchO_09"_s);
    Input970List = in(13, u"Form 970"_s, u"Application to use LIFO Inventory Method"_s, u"TFm970List"_s);
    Input982 = fed(14, u"Form 982"_s, u"Reduction of Tax Attributes Due to Discharge of Indebtedness"_s, u"982"_s);
    Input1118List = in(15, u"Form 1118"_s, u"Foreign Tax Credit - Corporations"_s, u"TFm1118List"_s);
    Input1125A = fed(16, u"Form 1125-A"_s, u"Cost of Goods Sold"_s, u"1125A"_s);
    Input1125E = fed(17, u"Form 1125-E"_s, u"Compensation of Officers"_s, u"1125E"_s);
    Input2220 = fed(18, u"Form 2220"_s, u"Underpayment of Estimated Tax"_s, u"2220"_s);
    Input3115List = in(19, u"Form 3115"_s, u"Change in Accounting Method"_s, u"TFm3115List"_s);
    Input3468 = fed(20, u"Form 3468"_s, u"Investment Credit"_s, u"3468"_s);
    Input3800 = fed(21, u"Form 3800"_s, u"General Business Credit"_s, u"3800"_s);
    Input4136 = fed(22, u"Form 4136"_s, u"Fuel Tax Credit"_s, u"4136"_s);
    Input4255 = fed(23, u"Form 4255"_s, u"Recapture of Investment Credit"_s, u"4255"_s);
    Input4626 = fed(24, u"Form 4626"_s, u"Alternative Minimum Tax - Corporations"_s, u"4626"_s);
    Input46842List = fed(25, u"Form 4684"_s, u"Casualties and Thefts"_s, u"4684"_s);
    Input4797 = fed(26, u"Form 4797"_s, u"Sales of Business Property"_s, u"4797"_s);
    Input5884 = fed(27, u"Form 5884"_s, u"Work Opportunity Credit"_s, u"5884"_s);
    Input5884A = fed(28, u"Form 5884-A"_s, u"Credits for Affected Disaster Area Employers"_s, u"5884A"_s);
    Detail8916A = fed(29, u"Form 8916-A"_s, u"Supplemental Attachment to Schedule M-3"_s, u"8916A"_s);
    Input6252 = fed(29, u"Form 6252"_s, u"Installment Sales"_s, u"6252"_s);
    Input6765 = fed(30, u"Form 6765"_s, u"Credit for Increasing Research Activities"_s, u"6765"_s);
    Input7004 = fed(31, u"Form 7004"_s, u"Application for Extension of Time to File"_s, u"7004"_s);
    Input7205 = fed(32, u"Form 7205"_s, u"Energy Efficient Commercial Buildings Deduction"_s, u"7205"_s);
    Input8586 = fed(33, u"Form 8586"_s, u"Form 8586 - Low Income Housing Credit"_s, u"8586"_s);
    Input8697 = fed(34, u"Form 8697"_s,
                    u"Form 8697 - Interest Computation Under the Look-Back Method for Completed Long-Term "
                    u"Contracts"_s,
                    u"8697"_s);
    Input8824 = fed(35, u"Form 8824"_s, u"Like-Kind Exchanges"_s, u"8824"_s);
    Input8826 = fed(36, u"Form 8826"_s, u"Disabled Access Credit"_s, u"8826"_s);
    Input8844 = fed(37, u"Form 8844"_s, u"Empowerment Zone Employment Credit"_s, u"8844"_s);
    Input8845 = fed(38, u"Form 8845"_s, u"Indian Employment Credit"_s, u"8845"_s);
    Input8846 = fed(39, u"Form 8846"_s, u"Credit for Taxes Paid on Tips"_s, u"8846"_s);
    Input8866 = fed(40, u"Form 8866"_s,
                    u"Interest Computation Under the Look-Back Method for Property Depreciated Under the Income "
                    u"Forecast Method"_s,
                    u"8866"_s);
    Input8881 = fed(41, u"Form 8881"_s, u"Credit for small employer pension plan startup costs"_s, u"8881"_s);
    Input8882 = fed(42, u"Form 8882"_s, u"Credit for Employer provided childcare"_s, u"8882"_s);
    Input8936 = fed(43, u"Form 8936"_s, u"Qualified Plug-In Electric Drive Motor Vehicle Credit"_s, u"8936"_s);
    Input8941 = fed(44, u"Form 8941"_s, u"Credit for small employer health insurance premiums"_s, u"8941"_s);
    Input8994 = fed(45, u"Form 8994"_s, u"Employer Credit for Paid Family and Medical Leave"_s, u"8994"_s);
    Input1120W = in(46, u"Form 1120W"_s, u"Estimated Tax for Corporations"_s, u"TFm1120W_18"_s);
    Input1120H = in(47, u"Form 1120-H"_s, u"Tax Return for Homeowners Associations"_s);
    Input1120H->OnGetClassName = [](TQoformInfo*) {
        return CorpReturnYear() < 2023 ? u"Tfm1120H"_s : u"TFm1120H_23"_s;
    };
    Input1120ph = in(48, u"Form 1120-PH"_s, u"Tax Return for Personal Holding Companies"_s, u"TFm1120ph_15"_s);
    Input1120X = in(49, u"Form 1120X"_s, u"Amended Return for Corporations"_s, u"Tfm1120X"_s);
    InputCompare = in(50, u"Compare Years"_s, u"Compare Years"_s, u"TfmCompare"_s);

    PrintPg1 = Make(pkForm, 0, u"1120 pg1"_s, u"Form 1120 - Page 1"_s, u"TFmCz11201_18"_s);
}

QString TCDescriptors::Page1Class(int returnYear)
{
    return returnYear < 2021 ? u"TFm11201_20"_s : returnYear < 2023 ? u"TFm11201_21"_s : u"TFm11201_23"_s;
}

std::vector<TQoformInfo*> TCDescriptors::InputScreens() const
{
    std::vector<TQoformInfo*> list;
    for (TQoformInfo* page : FAll)
        if (page->Kind == pkInput && PageBuilt(page))
            list.push_back(page);
    return list;
}

void TCDescriptors::SetFedFormInfos() const
{
    if (!DmFed)
        return;
    auto& infos = DmFed->FormInfos;
    infos = {};
    infos.Input1118List = Input1118List;
    infos.InputSchD = InputSchD;
    infos.Input3115List = Input3115List;
    infos.Input970List = Input970List;
    infos.Input3468 = Input3468;
    infos.Input4136 = Input4136;
    infos.Input4255 = Input4255;
    infos.Input4626 = Input4626;
    infos.Input4797 = Input4797;
    infos.Input5884 = Input5884;
    infos.Input6252 = Input6252;
    infos.Input6765 = Input6765;
    infos.InputContrib = InputContrib;
    infos.Input8824 = Input8824;
    infos.Input8844 = Input8844;
    infos.Input8845 = Input8845;
    infos.Input8936 = Input8936;
    infos.Input8941 = Input8941;
    infos.Input8994 = Input8994;
    infos.Input982 = Input982;
    infos.Input3800 = Input3800;
    infos.Input46842List = Input46842List;
    infos.Input7205 = Input7205;
    infos.Input8586 = Input8586;
    infos.Input8697 = Input8697;
    infos.Input8826 = Input8826;
    infos.Input8846 = Input8846;
    infos.Input8866 = Input8866;
    infos.Input8881 = Input8881;
    infos.Input8882 = Input8882;
}
