#include "host/runtime/calc/TestModules_fixture.h"

using namespace CalcDef;

TDmFixtureSchC::TDmFixtureSchC() : TControlledDataModule(QStringLiteral("Dm990SchC"))
{
    CalcLayer->Build({
        Nul(QStringLiteral("Headers"), {
            Table(QStringLiteral("AFFILIATES$"), QStringLiteral("ioSchCAffil"), &ioSchCAffil,
                  QStringLiteral("soSchCAffil"), &soSchCAffil,
                  {Col(QStringLiteral("Name")), Col(QStringLiteral("FEIN")), Col(QStringLiteral("Address")),
                   Col(QStringLiteral("City")), Col(QStringLiteral("State")), Col(QStringLiteral("Zip"))}),
        }),
    });
}

TDmFixture2439::TDmFixture2439() : TControlledDataModule(QStringLiteral("Dm2439"))
{
    CalcLayer->Build({
        Nul(QStringLiteral("Headers"), {
            Simple(QString(), QStringLiteral("io2439"), &io2439,
                   {El(QStringLiteral("ce2439Amount1"), &ce2439Amount1), El(QStringLiteral("ce2439Amount2"), &ce2439Amount2),
                    El(QStringLiteral("ce2439Tax"))}),
            Simple(QString(), QStringLiteral("io2439Misc"), &io2439Misc,
                   {El(QStringLiteral("ce2439RIC")), El(QStringLiteral("ce2439RICAddr"))}),
        }),
    });
}

TDmFixture3800::TDmFixture3800() : TControlledDataModule(QStringLiteral("Dm3800"))
{
    CalcLayer->Build({
        Nul(QStringLiteral("hb3800"), {
            Simple(QStringLiteral("FORM3800PART1$"), QStringLiteral("io3800Part1"), &io3800Part1,
                   {El(QStringLiteral("ce3800Line1"), &ce3800Line1), El(QStringLiteral("ce3800Line2"))}),
            Table(QStringLiteral("FORM3800CREDITS$"), QStringLiteral("io3800Sch"), &io3800Sch,
                  QStringLiteral("so3800Sch"), &so3800Sch, {Col(QStringLiteral("Credit")), Col(QStringLiteral("Amount"))}),
        }),
    });
}

TDmFixtureNClc::TDmFixtureNClc() : TControlledDataModule(QStringLiteral("DmNClc"))
{
    std::vector<TCalcDef> general;
    const QStringList names = {
        QStringLiteral("ceGenName"), QStringLiteral("ceGenAddr"), QStringLiteral("ceUseHurricaneDueDate"),
        QStringLiteral("ceGenEIN"), QStringLiteral("ceGenPhone"), QStringLiteral("ceGenMeth"),
        QStringLiteral("ceGenMethOther"), QStringLiteral("ceGenShort"), QStringLiteral("ceGenAddrChg"),
        QStringLiteral("ceGenNameChg"), QStringLiteral("ceGenInitRet"), QStringLiteral("ceGenFinalRet"),
        QStringLiteral("ceGenAmendRet"), QStringLiteral("ceGenAppPend"), QStringLiteral("ceGenWebSite"),
        QStringLiteral("ceGenOrgType"), QStringLiteral("ceGenRecTest"), QStringLiteral("ceGenRecFile"),
        QStringLiteral("ceGenNoData"), QStringLiteral("ceGenGroupRet"), QStringLiteral("ce990NQualifies"),
        QStringLiteral("ceGenAffilIncl"), QStringLiteral("ceGenAcctPeriodApprvd"), QStringLiteral("ceGen4Gen"),
        QStringLiteral("ceGenSchB"), QStringLiteral("ceGenPrepSSN"), QStringLiteral("ceGenSelfEmployed"),
        QStringLiteral("cePrmFileOvr"), QStringLiteral("ceGenIRSDiscuss"), QStringLiteral("ceGenReturnType"),
        QStringLiteral("ceGenGrossRec1"), QStringLiteral("ceGenGrossRec2"), QStringLiteral("ceGenGrossRec3"),
        QStringLiteral("ceGenForeignProvince"), QStringLiteral("ceGenForeignCountry"),
        QStringLiteral("ceGenForeignZip"), QString(), QStringLiteral("ceGenName2"), QStringLiteral("ceFirstTime"),
        QStringLiteral("ceFile990EZ"), QStringLiteral("ceGenCity"), QStringLiteral("ceGenState"),
        QStringLiteral("ceGenZip"), QStringLiteral("ceGenExemptStatus"), QStringLiteral("ceGenYearOfFormation"),
        QStringLiteral("ceGenOfficer"), QStringLiteral("ceGenOfficerAddress"), QStringLiteral("ceGenOfficerCity"),
        QStringLiteral("ceGenOfficerState"), QStringLiteral("ceGenOfficerZip"),
        QStringLiteral("ceGenOrgTypeOtherType"), QStringLiteral("ceGenDomicileState"),
        QStringLiteral("ceGenDomicileCountry"), QStringLiteral("ceGenStateOrCountry"),
        QStringLiteral("ceGenSigningOfficer"), QStringLiteral("ceGenSigningOfficerTitle"),
        QStringLiteral("ceGenOfficerProvince"), QStringLiteral("ceGenOfficerCountry"),
        QStringLiteral("ceGenOfficerForZip")};
    for (const QString& name : names) {
        TCalcElement** bind = nullptr;
        if (name == u"ceGenName")
            bind = &ceGenName;
        else if (name == u"ceGenEIN")
            bind = &ceGenEIN;
        else if (name == u"ceGenForeignZip")
            bind = &ceGenForeignZip;
        else if (name == u"ceGenName2")
            bind = &ceGenName2;
        else if (name == u"ceGenReturnType")
            bind = &ceGenReturnType;
        else if (name == u"ceGenOfficerForZip")
            bind = &ceGenOfficerForZip;
        general.push_back(name.isEmpty() ? Reusable() : El(name, bind));
    }

    CalcLayer->Build({
        Nul(QStringLiteral("Loose_Headers"), {
            Limbo(QStringLiteral("ioPg1Clc"), &ioPg1Clc, {El(QStringLiteral("cePg1Total"), &cePg1Total)}),
        }),
        Nul(QStringLiteral("Loose_Elements"), {El(QStringLiteral("ceHasReturn"), &ceHasReturn)}),
        File(QStringLiteral("df990"), &df990, {
            Simple(QStringLiteral("NGENSCRN$"), QStringLiteral("ioGen"), &ioGen, general),
            Simple(QStringLiteral("PG1$"), QStringLiteral("ioPg1Old"), &ioPg1Old,
                   {El(QStringLiteral("ceFuncExpSOP982"), &ceFuncExpSOP982), El(QStringLiteral("ceFuncExpEducCampaign")),
                    Reusable(4), El(QStringLiteral("cePg1PrgSrvRev")), El(QStringLiteral("cePg1MemberDues")), Reusable(6),
                    El(QStringLiteral("cePg1GrossSpecCont")), El(QStringLiteral("cePg1GrossSpec")),
                    El(QStringLiteral("cePg1ExpSpec")), El(QStringLiteral("cePg1NetFromSpec")),
                    El(QStringLiteral("cePg1GrossInven")), El(QStringLiteral("cePg1GrossCGS")), Reusable(4),
                    El(QStringLiteral("ceSumC3FRExpenseOvr"), &ceSumC3FRExpenseOvr)}),
            Table(QStringLiteral("AssetSales$"), QStringLiteral("ioAssetSales"), &ioAssetSales,
                  QStringLiteral("soAssetSales"), &soAssetSales,
                  {Col(QStringLiteral("Desc")), Col(QStringLiteral("AssetType")), Col(QStringLiteral("PubTrade")),
                   Col(QStringLiteral("DateAcq")), Col(QStringLiteral("DateSold")), Col(QStringLiteral("HowAcq")),
                   Col(QStringLiteral("SoldTo")), Col(QStringLiteral("HowBasis")), Col(QStringLiteral("Price"), &colPrice),
                   Col(QStringLiteral("Cost")), Col(QStringLiteral("Depr")), Col(QStringLiteral("Exp")),
                   Col(QStringLiteral("Gain")), Col(QStringLiteral("IncomeType")), Col(QStringLiteral("BsnsCode")),
                   Col(QStringLiteral("ExclCode"))}),
            Table(QStringLiteral("PSAEXEMPTPURPOSE$"), QStringLiteral("io990psaExemptPurpose"), &io990psaExemptPurpose,
                  QStringLiteral("sopsaExemptPurpose"), &sopsaExemptPurpose,
                  {Col(QStringLiteral("Description")), Col(QStringLiteral("Code")), Col(QStringLiteral("Expense")),
                   Col(QStringLiteral("Grants")), Col(QStringLiteral("Revenue")), Col(QStringLiteral("Net")),
                   Nested(QStringLiteral("soExplain"), nullptr, {Col(QStringLiteral("Line"))})}),
            Table(QStringLiteral("EMPCOMP$"), QStringLiteral("ioEmpComp"), &ioEmpComp, QStringLiteral("soEmpComp"),
                  &soEmpComp,
                  {Col(QStringLiteral("TypeOfName")), Col(QStringLiteral("Name")), Col(QStringLiteral("Title")),
                   Col(QStringLiteral("AvgHrs")), Col(QStringLiteral("Comp")),
                   Nested(QStringLiteral("soSchJ"), nullptr,
                          {Col(QStringLiteral("BaseOrg")), Col(QStringLiteral("BonusOrg")),
                           Col(QStringLiteral("TotColsOrg")), Col(QStringLiteral("PrevOrg"))})}),
            Table(QStringLiteral("FUNCTIONALEXPENSE$"), QStringLiteral("ioFunctionalExpense"), &ioFunctionalExpense,
                  QStringLiteral("soFuncExp"), &soFuncExp,
                  {Col(QStringLiteral("GrantsInUS")), Col(QStringLiteral("Benefits")), Col(QStringLiteral("Fundraising")),
                   Col(QStringLiteral("Total"))}),
            Remote(QStringLiteral("SCHCAFFIL$"), QStringLiteral("ioSchCAffil"), &ioSchCAffil,
                   QStringLiteral("Dm990SchC"), QStringLiteral("ioSchCAffil")),
            Remote(QString(), QStringLiteral("io2439"), &io2439, QStringLiteral("Dm2439"), QStringLiteral("io2439")),
            Remote(QString(), QStringLiteral("io2439Misc"), &io2439Misc, QStringLiteral("Dm2439"),
                   QStringLiteral("io2439Misc")),
            RemoteBlock(QStringLiteral("hb3800"), &hb3800, QStringLiteral("Dm3800"), QStringLiteral("hb3800")),
            OneLine(QStringLiteral("PRNTBILL$"), QStringLiteral("ioBill"), &ioBill, El(QStringLiteral("ceBill"), &ceBill)),
        }),
    });
}

TDmFixtureDClc::TDmFixtureDClc() : TControlledDataModule(QStringLiteral("DmDClc"))
{
    CalcLayer->Build({
        File(QStringLiteral("dfZaz"), &dfZaz, {
            Simple(QStringLiteral("PROGRAMSETTINGS$"), QStringLiteral("ioSettings"), &ioSettings,
                   {El(QStringLiteral("ceSLOption")), El(QStringLiteral("ceMidQtrOption")), El(QStringLiteral("ceUseTaxTables")),
                    El(QStringLiteral("ceActReturn")), El(QStringLiteral("ceActSchC")), El(QStringLiteral("ceActSchE")),
                    El(QStringLiteral("ceActSchF")), El(QStringLiteral("ceAct2106")),
                    El(QStringLiteral("ceScreenBook"), &ceScreenBook), El(QStringLiteral("ceScreenGroup")),
                    El(QStringLiteral("ceSpecAllLives")), El(QStringLiteral("ceAct4835")), El(QStringLiteral("ceSpecAllPercent")),
                    El(QStringLiteral("ceStimulusLives")), El(QStringLiteral("ceActSchA")), El(QStringLiteral("ceWhichTang")),
                    El(QStringLiteral("ceLastAssetID"), &ceLastAssetID), El(QStringLiteral("ceFixSpecAll2023"))}),
            Simple(QStringLiteral("BOOKSTOKEEP$"), QStringLiteral("ioBooksToKeep"), &ioBooksToKeep,
                   {El(QStringLiteral("ceKeepAMT"), &ceKeepAMT), El(QStringLiteral("ceKeepACE")), El(QStringLiteral("ceKeepInt")),
                    El(QStringLiteral("ceKeepState")), El(QStringLiteral("ceKeepOther"))}),
            Table(QStringLiteral("ASSETS$"), QStringLiteral("ioAssetGroup"), &ioAssetGroup, QStringLiteral("soAssetGroups"),
                  &soAssetGroups,
                  {Col(QStringLiteral("Description")), Col(QStringLiteral("DefaultMethod")), Col(QStringLiteral("DefaultLife")),
                   Nested(QStringLiteral("soAssets"), nullptr,
                          {Col(QStringLiteral("AssetID")), Col(QStringLiteral("Description")), Col(QStringLiteral("DateAcq")),
                           Col(QStringLiteral("AssetType")), Col(QStringLiteral("Sold")),
                           Nested(QStringLiteral("soAssetBooks"), nullptr,
                                  {Col(QStringLiteral("Book")), Col(QStringLiteral("Cost")), Col(QStringLiteral("Method")),
                                   Col(QStringLiteral("Life")), Col(QStringLiteral("Prior")), Col(QStringLiteral("ZazClc"))})})}),
        }),
    });
}
