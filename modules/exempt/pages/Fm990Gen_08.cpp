/*
 * Builds the Form 990 general information page: heading rows, the principal officer's address, the
 * group-return items H(a) to H(c), status, website, form of organization, year of formation, legal
 * domicile and the closing sections. cbGroupClick sets the group items' enabling and runs on each
 * page turn, each group or affiliate click and each status pick. Picking 527 clears the group
 * answers, year of formation and group number, then redraws the page. Officer state "OC" shows the
 * foreign-address button and disables the ZIP code. The affiliates edit shows the state of
 * soAffiliates through UpdateAttached after the grid dialog.
 */
#include "modules/exempt/pages/Fm990Gen_08.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Items are "text\tcode"; the trailing item is empty on both sides of the tab, which gives the
// list an empty choice at its end.
QStringList CountryItems()
{
    QStringList items = CountryCodes();
    items << u"\t"_s;
    return items;
}

}  // namespace

// 75 is the page's help context, as the test reads back.
TFm990Gen_08::TFm990Gen_08(QWidget* parent) : TGenInfoPage(parent, u"TFm990Gen_08"_s, 75)
{
    const QString dm = u"DmNClc."_s;
    const auto widen = [](TQoComboBox* combo) { GenInfo::WidenDropDown(combo); };
    // The one handler serves Change, OnCloseUp and OnKeyPress, so the foreign-address button
    // follows the state however it is chosen.
    const auto officerState = [this](TQoComboBox*) { OfficerStateChanged(); };
    const auto group = [this](TQoCheckBox*) { cbGroupClick(); };

    // The boxes are bound by index before the caption label is inserted at the front; inserting
    // first would shift them to indices 1 and 2.
    std::vector<TControlDef> groupAnswers = YesNo(u"cbGroupY"_s, u"cbGroupN"_s, dm + u"ceGenGroupRet"_s);
    groupAnswers[0].To(&cbGroupY).Click(group);
    groupAnswers[1].To(&cbGroupN).Click(group);
    groupAnswers.insert(groupAnswers.begin(), Label(u"GenLabel12"_s, u"Is this a group return for affiliates?"_s));
    std::vector<TControlDef> affilAnswers = YesNo(u"cbAffilY"_s, u"cbAffilN"_s, dm + u"ceGenAffilIncl"_s);
    affilAnswers[0].To(&cbAffilY).Click(group);
    affilAnswers[1].To(&cbAffilN).Click(group);
    // The label starts without text; PageTurn gives it the caption for the return year.
    affilAnswers.insert(affilAnswers.begin(), Label(u"lbSubordinates"_s).To(&lbSubordinates));

    TPageDef page = Page(u"Form 990 - General Information"_s, {
        Section({}, HeadingRows(u"cbFinal"_s)),
        Section(u"F  Name and address of principal officer"_s, {
            Row(u"Name:"_s, {Edit(u"QoCorpName"_s, dm + u"ceGenOfficer"_s).Length(36)}),
            Row(u"Address:"_s, {Edit(u"QoAddress"_s, dm + u"ceGenOfficerAddress"_s).Length(36)}),
            Row(u"City, state, ZIP code:"_s,
                {Edit(u"edCity"_s, dm + u"ceGenOfficerCity"_s).Length(27),
                 StateCombo(u"cmState"_s, dm + u"ceGenOfficerState"_s).To(&cmState).Change(officerState),
                 Edit(u"edZip"_s, dm + u"ceGenOfficerZip"_s).Mask(u"99999-9999"_s).To(&edZip).Exit(GenInfo::CheckZip),
                 Speed(u"sbForeign"_s, u"Foreign address"_s).Hidden().To(&sbForeign).Pressed([this](QAbstractButton*) {
                     GenInfo::Guarded(this, [this] { sbForeignClick(); });
                 })}),
        }),
        Section(u"H  Group return"_s, {
            Row(u"H(a)"_s, groupAnswers),
            Row(u"H(b)"_s, affilAnswers),
            Row({Label(u"GenLabel6"_s, u"Affiliates included:"_s).To(&GenLabel6),
                 Edit(u"SEdit7"_s).Length(8).Display().To(&SEdit7).Detail(u"sbFEIN"_s).EnterDetail([this](TSEdit*) {
                     sbFEINClick();
                 })}),
            Row(u"H(c)"_s, {Label(u"GenLabel13"_s, u"Group Exemption Number:"_s).To(&GenLabel13),
                            Edit(u"SEdit4"_s, dm + u"ceGen4Gen"_s).Type(ftOrdinal).Length(4).To(&SEdit4)}),
        }),
        Section({}, {
            Row(u"I  Tax-exempt status:"_s,
                {Combo(u"cmExempt"_s, dm + u"ceGenExemptStatus"_s, GenInfo::ExemptStatusItems(true))
                     .Mapped()
                     .Chars(58)
                     .To(&cmExempt)
                     .Change([this](TQoComboBox*) { cmExemptChange(); })
                     .DropDown(widen)}),
            Row(u"J  Website:"_s, {Edit(u"SEdit2"_s, dm + u"ceGenWebSite"_s).Length(32)}),
            Row(u"K  Form of organization:"_s,
                {Combo(u"cmType"_s, dm + u"ceGenOrgType"_s, GenInfo::OrgTypeItems()).To(&cmType).DropDown(widen),
                 Label(u"lbOther"_s, u"Other:"_s),
                 Edit(u"SEdit1"_s, dm + u"ceGenOrgTypeOtherType"_s).Length(10).To(&SEdit1)}),
            Row(u"L  Year of formation:"_s,
                {Edit(u"SEdit3"_s, dm + u"ceGenYearOfFormation"_s).Type(ftOrdinal).Length(4).To(&SEdit3)}),
            Row(u"M  State of legal domicile:"_s,
                {Check(u"QoCheckBox6"_s, dm + u"ceGenStateOrCountry"_s, u"State:"_s).Checked(u"State"_s).Group(u"Domicile"_s),
                 StateCombo(u"QoStateComboBox1"_s, dm + u"ceGenDomicileState"_s),
                 Check(u"QoCheckBox8"_s, dm + u"ceGenStateOrCountry"_s, u"Country:"_s)
                     .Checked(u"Country"_s)
                     .Group(u"Domicile"_s),
                 Combo(u"QoStateComboBox2"_s, dm + u"ceGenDomicileCountry"_s, CountryItems()).Mapped().Chars(24)}),
        }),
    });
    for (TSectionDef& section : ClosingSections(u"PARVEN Note: This page pertains to Form 990. A Form 990-T or a Form "
                                                u"990-EZ return is chosen on the Demographics - Return type page."_s))
        page.Sections.push_back(std::move(section));
    // cbFinal and sbFEIN are created inside HeadingRows and by Detail, so they are found by name
    // only after the build.
    BuildPage(this, page);
    cbFinal = FindControl<TQoCheckBox>(this, u"cbFinal"_s);
    sbFEIN = FindControl<TSpeedButton>(this, u"sbFEIN"_s);
    cmState->OnCloseUp = officerState;
    cmState->OnKeyPress = [this](TQoComboBox*, QKeyEvent*) { OfficerStateChanged(); };
}

// Years before 2022 ask about affiliates and later years ask about subordinates. Without a TaxApi
// the later wording is used.
void TFm990Gen_08::PageTurn(QObject*)
{
    TurnHeading();
    OfficerStateChanged();
    UpdateAttached(DmNClc->soAffiliates, SEdit7);
    cbGroupClick();
    lbSubordinates->setText(TaxApi && TaxApi->GetReturnYear().GetAsInt() < 2022 ? u"Are all affiliates included?"_s
                                                                                : u"Are all subordinates included?"_s);
    // No recalculation while the page is shown: the return is recalculated
    // when it is left.
}

// Example: group "Y" with all included "N" enables the number and the list; group "Y" with "Y" or
// no answer enables the number only; group "N" enables neither. A 527 status closes all of them
// and SEdit3 as well.
void TFm990Gen_08::cbGroupClick()
{
    const TDmNClc& n = *DmNClc;
    const bool answerable = !StatusIs527();
    const bool group = n.ceGenGroupRet->AsBoolean();
    EnableControls({cbGroupY, cbGroupN, cbAffilY, cbAffilN, SEdit3}, answerable);
    EnableControls({GenLabel13, SEdit4}, answerable && group);
    // A group return that does not include all affiliates lists those it includes.
    EnableControls({GenLabel6, SEdit7, sbFEIN}, answerable && group && n.ceGenAffilIncl->Text() == u"N");
}

void TFm990Gen_08::cmExemptChange()
{
    // A change with no status picked clears nothing, so an opened 527 return keeps its answers
    // while cbGroupClick still closes the controls at the turn.
    if (!StatusPicked())
        return;
    if (StatusIs527()) {
        TDmNClc& n = *DmNClc;
        for (TCalcElement* element : {n.ceGenGroupRet, n.ceGenAffilIncl, n.ceGenYearOfFormation, n.ceGen4Gen})
            element->SetText(QString());
        // The elements were cleared directly, so the page is redrawn before the enabling is
        // reapplied.
        ForceUpdate();
    }
    cbGroupClick();
}

// The grid dialog edits soAffiliates rows with the TFmDgNameFEIN dialog class. Afterwards
// UpdateAttached shows "Attached" in SEdit7 when rows remain, and empty text otherwise, as the
// test shows after OK and after Cancel.
void TFm990Gen_08::sbFEINClick()
{
    TGridDialog dialog(this);
    dialog.SetCaption(u"Name and EIN of groups to be included in this return"_s);
    dialog.SetDialogClass(u"TFmDgNameFEIN"_s);
    dialog.SetEdit(SEdit7);
    dialog.ShowGridDialog(DmNClc->soAffiliates);
    UpdateAttached(DmNClc->soAffiliates, SEdit7);
}

// GetForeignAddress fills the officer's city, province, country and foreign postal code elements;
// ForceUpdate shows them on the page.
void TFm990Gen_08::sbForeignClick()
{
    TDmNClc& n = *DmNClc;
    GetForeignAddress(n.ceGenOfficerCity, n.ceGenOfficerProvince, n.ceGenOfficerCountry, n.ceGenOfficerForZip, this);
    ForceUpdate();
}

void TFm990Gen_08::OfficerStateChanged()
{
    // "OC" is the state code that shows sbForeign, and the test then finds the ZIP code disabled.
    GenInfo::ShowForeignCountry(sbForeign, edZip, DmNClc->ceGenOfficerState->Text() == u"OC");
}

static const TVelmoClass Fm990Gen08Class(u"TFm990Gen_08", [](QWidget* parent) -> QWidget* {
    return new TFm990Gen_08(parent);
});
