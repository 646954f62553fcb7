// Forms 8936 with its Schedules A, 8994 and 7205 as the corporation's
// return writes them: each year's document names only what the IRS's
// display stylesheet of that year reads, every value holds to the IRS
// types, and the return lists a Schedule A per vehicle.

#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm7205.h"
#include "host/fedforms/Dm8936.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedXmlCorpA.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A return made of the three forms' documents alone, for any year the
// stylesheets cover.
class XSF_Return final : public TxmlReturn {
public:
    // The year is set in the constructor because GenFormList reads ReturnYear to decide which
    // documents to add.
    explicit XSF_Return(int year) : TxmlReturn(u"Return"_s, DmCClc) { SetReturnYear(year); }
    void GenFormList() override
    {
        // As the return lists them: Form 7205 and the schedules from 2023.
        SetupSection<TIRS8936>(u"IRS8936"_s, u"IRS8936"_s);
        // One Schedule A is added per vehicle; each gets the vehicle's index as text in its data
        // object, which is how it picks its own row.
        if (ReturnYear() >= 2023)
            for (int n = 0; n < TIRS8936SchA::Forms(); ++n)
                SetupSection<TIRS8936SchA>(u"IRS8936ScheduleA"_s, u"IRS8936ScheduleA"_s,
                                           std::make_unique<TxmlFreeMe>(QString::number(n)));
        SetupSection<TIRS8994>(u"IRS8994"_s, u"IRS8994"_s);
        if (ReturnYear() >= 2023)
            SetupSection<TIRS7205>(u"IRS7205"_s, u"Return"_s);
    }
};

// The marina's truck and van, its paid leave and its lit and insulated boat shed.
void XSF_Enter()
{
    Xml1120FormRows(Dm8936->so8936Veh,
                    {{{u"Year", u"2024"}, {u"Make", u"Harbor Motors"}, {u"Model", u"E-Haul"}, {u"VIN", u"1HGBH41JXMN109186"},
                      {u"InService", u"03/15/2024"}, {u"OutsideUS", u"N"}, {u"NewVehicle", u"Y"}, {u"PrevOwned", u"N"},
                      {u"Commercial", u"Y"}, {u"NotForResale", u"Y"}, {u"Tentative", u"7500"}, {u"BusinessPct", u"80"},
                      {u"Depreciable", u"Y"}, {u"CmrclNotForResale", u"Y"}, {u"GasOrDiesel", u"N"}, {u"Basis", u"62000"},
                      {u"Sec179", u"2000"}, {u"Incremental", u"15000"}, {u"MaxCredit", u"7500"}},
                     {{u"Make", u"Dock Vans"}, {u"VIN", u"2HGBH41JXMN109187"}, {u"Tentative", u"3750"},
                      {u"BusinessPct", u"100"}}});
    Dm8936->ce8936BusinessPassThrough->SetText(u"400"_s);
    Dm3800->ce8994PolicyTwoWeeks->SetText(u"Y"_s);
    Dm3800->ce8994PolicyHalfWages->SetText(u"Y"_s);
    Dm3800->ce8994LeavePaid->SetText(u"Y"_s);
    Dm3800->ce8994NonInterference->SetText(u"N"_s);
    Dm3800->ce8994CreditEntered->SetText(u"1250"_s);
    Dm3800->ce8994PassThrough->SetText(u"300"_s);
    Dm7205->ce7205Owner->SetText(u"Y"_s);
    Xml1120FormRows(Dm7205->so7205Buildings,
                    {{{u"Street", u"12 Marina Way"}, {u"City", u"Harbor City"}, {u"State", u"ME"}, {u"Zip", u"04101"},
                      {u"InService", u"06/01/2024"}, {u"Savings", u"42"}, {u"Increased", u"Y"}, {u"PerSqFt", u"2.68"},
                      {u"SqFt", u"10000"}, {u"PriorPerSqFt", u"0"}, {u"Remaining", u"5.36"}, {u"Cost", u"30000"},
                      {u"QualName", u"Robin Lake"}, {u"CertDate", u"05/20/2024"}, {u"Employer", u"Coastal Energy Audits"},
                      {u"QualStreet", u"4 Pier St"}, {u"QualCity", u"Harbor City"}, {u"QualState", u"ME"},
                      {u"QualZip", u"04101"}},
                     {{u"Street", u"14 Marina Way"}, {u"City", u"Harbor City"}, {u"State", u"ME"}, {u"Zip", u"04101"},
                      {u"PerSqFt", u"1.07"}, {u"SqFt", u"5000"}, {u"Remaining", u"0.50"}, {u"Cost", u"4000"},
                      {u"Owner", u"Harbor Holdings"}, {u"AllocDate", u"07/01/2024"}, {u"RepName", u"Sam Pike"},
                      {u"RepStreet", u"9 Quay Rd"}, {u"RepCity", u"Harbor City"}, {u"RepState", u"ME"},
                      {u"RepZip", u"04101"}}});
}

// Empties the grids and every single entry that XSF_Enter sets, so the shared demo return is left
// as it was found.
void XSF_Clear()
{
    Dm8936->so8936Veh->Clear();
    Dm7205->so7205Buildings->Clear();
    for (ICalcElement* e : std::initializer_list<ICalcElement*>{
             Dm8936->ce8936BusinessPassThrough, Dm3800->ce8994PolicyTwoWeeks, Dm3800->ce8994PolicyHalfWages,
             Dm3800->ce8994LeavePaid, Dm3800->ce8994NonInterference, Dm3800->ce8994CreditEntered,
             Dm3800->ce8994PassThrough, Dm7205->ce7205Owner})
        e->SetText(QString());
}

// The documents of a tag in the return.
int XSF_Count(const QByteArray& xml, const QString& tag) { return int(xml.count((u'<' + tag + u' ').toUtf8())); }

}  // namespace

TEST(Xml1120SideForms, EachYearsDocumentsNameWhatThatYearsStylesheetReads)
{
    Xml1120FormBed bed;
    TTaxInterface& api = bed.Bed.Demo.Api();
    const int demoYear = api.GetReturnYear().GetAsInt();
    XSF_Enter();
    // The span runs one year on each side of the years the return prepares, so the stylesheet
    // checks also cover those edge years.
    for (int year = 2019; year <= 2025; ++year) {
        SCOPED_TRACE(year);
        // The return itself prepares 2020 to 2024: its forms are figured on their own.
        api.SetReturnYear(year);
        // The federal forms' own year is set alongside the interface's, since the federal
        // calculations take their year from there.
        DmFed->ReturnYear = year;
        Dm3800->Calc3800({});
        Dm7205->Calc7205();
        XSF_Return r(year);
        const QByteArray xml = r.GenXmlBytes();
        // Stops at a parse error, since none of the checks that follow mean anything on XML that
        // does not parse.
        ASSERT_EQ(XmlParseError(xml), QString());
        // Form 7205 and the schedules of each vehicle came with 2023.
        const struct {
            QString Tag;
            int Documents;
        } forms[] = {{u"IRS8936"_s, 1},
                     {u"IRS8936ScheduleA"_s, year >= 2023 ? 2 : 0},
                     {u"IRS8994"_s, 1},
                     {u"IRS7205"_s, year >= 2023 ? 1 : 0}};
        for (const auto& f : forms) {
            SCOPED_TRACE(f.Tag.toStdString());
            EXPECT_EQ(XSF_Count(xml, f.Tag), f.Documents);
            // When a form is expected to be absent, only its count is checked, because there is no
            // document to check names in.
            if (f.Documents == 0)
                continue;
            // The year is passed so that names are checked against the stylesheet of that same
            // year.
            EXPECT_EQ(Xml1120FormUnknownNames(xml, f.Tag, f.Tag, year), QStringList());
            // The Yes/No answers of Form 8994 and Schedule A are Booleans,
            // which the check by name takes for boxes.
            if (f.Tag == u"IRS8936"_s || f.Tag == u"IRS7205"_s)
                EXPECT_EQ(Xml1120FormTypeErrors(xml, f.Tag), QStringList());
        }
    }
    // Resets the data and the year and recalculates, so that later tests see the demo return
    // unchanged.
    XSF_Clear();
    api.SetReturnYear(demoYear);
    DmCClc->RecalcAll();
}

// What each form writes for 2024, in the order of its lines.
TEST(Xml1120SideForms, TheLinesOf2024)
{
    Xml1120FormBed bed;
    TTaxInterface& api = bed.Bed.Demo.Api();
    const int demoYear = api.GetReturnYear().GetAsInt();
    XSF_Enter();
    api.SetReturnYear(2024);
    // The whole return is recalculated for 2024, and then Form 3800's side is figured explicitly
    // before generating.
    DmCClc->RecalcAll();
    Dm3800->Calc3800({});
    XSF_Return r(2024);
    const QByteArray xml = r.GenXmlBytes();
    // 9750 is 80 % of 7500 (6000) plus 100 % of 3750. Adding the 400 pass-through gives 10150.
    EXPECT_EQ(XmlLeavesOf(xml, u"IRS8936"_s),
              (QStringList{u"BusinessInvestmentUseAmt=9750"_s, u"NewCleanVehCrPrtshpSCorpAmt=400"_s,
                           u"BusinessInvstUsePartOfCrAmt=10150"_s, u"QlfyCmrclCleanVehicleCrAmt=7500"_s,
                           u"TotalQlfyCmrclCleanVehCrAmt=7500"_s}));
    // Only the first vehicle's values appear here; Y and N are written as true and false, the
    // business percentage becomes the rate 0.80000, and basis less section 179 is 62000 − 2000 =
    // 60000.
    EXPECT_EQ(XmlLeavesOf(xml, u"IRS8936ScheduleA"_s),
              (QStringList{u"VehicleDescriptionGrp/VehicleModelYr=2024"_s,
                           u"VehicleDescriptionGrp/VehicleMakeNameTxt=Harbor Motors"_s,
                           u"VehicleDescriptionGrp/VehicleModelNameTxt=E-Haul"_s, u"VIN=1HGBH41JXMN109186"_s,
                           u"VehiclePlacedInServiceDt=2024-03-15"_s, u"VehicleUsedOutsideUSInd=false"_s,
                           u"VINNewClnVehInServiceTYInd=true"_s, u"PrevOwnClnVehInServiceTYInd=false"_s,
                           u"VINQlfyCmrclClnVehInSrvcTYInd=true"_s, u"AcqVehUseOrLeaseNotResaleInd=true"_s,
                           u"TentativeCreditAmt=7500"_s, u"BusinessInvestmentUsePct=0.80000"_s,
                           u"BusinessInvestmentUseAmt=6000"_s, u"VehOfCharSubjToAllwncDeprecInd=true"_s,
                           u"AcqCmrclClnVehUseNotResaleInd=true"_s, u"VehicleCostOrOtherBasisAmt=62000"_s,
                           u"Section179ExpenseDeductionAmt=2000"_s, u"NetSect179ExpenseDedAmt=60000"_s,
                           u"NetSect179ExpenseDedPctAmt=18000"_s, u"VehicleIncrementalCostAmt=15000"_s,
                           u"TentQlfyCmrclCleanVehicleCrAmt=15000"_s, u"MaxQlfyCmrclCleanVehCrAmt=7500"_s,
                           u"QlfyCmrclCleanVehicleCrAmt=7500"_s}));
    // The credit line adds the pass-through: 1250 + 300 = 1550.
    EXPECT_EQ(XmlLeavesOf(xml, u"IRS8994"_s),
              (QStringList{u"WrttnPlcy2WksPdFamMedLvInd=true"_s, u"WrttnPlcyPdFamMedLv50PctInd=true"_s,
                           u"PaidFamilyMedLeaveInd=true"_s, u"WrttnPolicyNoninterferenceInd=false"_s,
                           u"TotPaidFamilyMedicalLeaveCrAmt=1250"_s, u"EmplrCrPrtshpSCorpAmt=300"_s,
                           u"EmplrCrPdFamilyMedLeaveAmt=1550"_s}));
    const QStringList buildings = XmlLeavesOf(xml, u"IRS7205"_s);
    // The owner box is written as X, unlike the Boolean true/false answers on the other forms.
    EXPECT_EQ(buildings.first(), u"BuildingOwnerInd=X"_s);
    EXPECT_TRUE(buildings.contains(u"EnergyBuildingDeductionGrp/PotPerSqFtAmt=3"_s))
        << "2.68 in the IRS's whole dollars";
    EXPECT_TRUE(buildings.contains(u"EnergyBuildingDeductionGrp/Potential179DGrp/PotSect179DDedOrEnterZeroAmt=26800"_s));
    // 2500 is the second building's 0.50 remaining per square foot times its 5000 square feet.
    EXPECT_TRUE(buildings.contains(u"EnergyBuildingDeductionGrp/BuildingSquareFootageGrp/CYSqFootTimesBldgSqFtAmt=2500"_s));
    // The second building names an owner, so its designer allocation group carries the owner's
    // business name.
    EXPECT_TRUE(buildings.contains(
        u"EnergyBuildingDeductionGrp/DesignerAllocationInfoPropGrp/BuildingOwnerName/BusinessNameLine1Txt=Harbor Holdings"_s));
    EXPECT_EQ(buildings.last(), u"EnergyEffcntCmrclBldgDedAmt=29300"_s) << "26,800 and the lesser of 2,500 and 4,000";
    XSF_Clear();
    api.SetReturnYear(demoYear);
    DmCClc->RecalcAll();
}

// A building goes out only with its whole address; the message names the
// building and what it lacks.
TEST(Xml1120SideForms, ABuildingWithoutItsAddressStopsTheFile)
{
    Xml1120FormBed bed;
    // Only the street and a cost are entered, so city, state and ZIP are all missing.
    Xml1120FormRows(Dm7205->so7205Buildings, {{{u"Street", u"12 Marina Way"}, {u"Cost", u"3000"}}});
    XSF_Return r(2024);
    r.RegenList();
    r.Errors().Clear();
    // FindClassInstance works only after RegenList has created the form's document.
    TIRS7205* form = r.FindClassInstance<TIRS7205>();
    ASSERT_NE(form, nullptr);
    // CheckForErrors returns true here because it found errors.
    EXPECT_TRUE(form->CheckForErrors());
    // All messages are joined into one string so that each expected phrase can be found with
    // contains.
    const QString messages = Xml1120FormMessages(r).join(u'\n');
    for (const char* lacking : {"building 1, column 1(a): the building's city or town",
                                "building 1, column 1(a): the building's state",
                                "building 1, column 1(a): the building's ZIP code"})
        EXPECT_TRUE(messages.contains(QString::fromLatin1(lacking))) << lacking << "\n" << messages.toStdString();
    // The street was entered, so no message may ask for the number and street.
    EXPECT_FALSE(messages.contains(u"number and street"_s));
    // Clears the rows this test entered, since it does not call XSF_Clear.
    Dm7205->so7205Buildings->Clear();
}
