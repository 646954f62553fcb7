/*
 * Shares helpers and a base page between the general information pages. The helpers give the item
 * lists for the status and organization-type combos, the Schedule A status test, a combo widener,
 * and year and amount formatting. TGenInfoPage builds its heading and closing rows from DmNClc
 * cells and records the status at page turn in FOldOrgType. On each recalculation it rebuilds the
 * forms menu only when whether that recorded status files Schedule A differs from whether the
 * return uses Schedule A now. Leaving the page recalculates the whole return.
 */
#include "modules/exempt/pages/GenInfoCommon.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"

#include <QAbstractItemView>
#include <QLocale>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace GenInfo {

QStringList ExemptStatusItems(bool withC28C29)
{
    // Each entry is display text, a tab, then the stored code. The final "\t" entry is the blank
    // choice, with an empty code.
    QStringList items = {
        u"501(c)(1) - Corporations Organized Under Act of Congress\t501(c)(1)"_s,
        u"501(c)(2) - Title Holding Companies\t501(c)(2)"_s,
        u"501(c)(3) - Charitable, Religious, Educational, Scientific, etc.\t501(c)(3)"_s,
        u"501(c)(4) - Civic Leagues, Social Welfare Organizations\t501(c)(4)"_s,
        u"501(c)(5) - Labor, Agricultural, Horticultural Organizations\t501(c)(5)"_s,
        u"501(c)(6) - Business Leagues, etc.\t501(c)(6)"_s,
        u"501(c)(7) - Social and Recreation Clubs\t501(c)(7)"_s,
        u"501(c)(8) - Frat Bene & Domestic Frat Societies & Assoc\t501(c)(8)"_s,
        u"501(c)(9) - Voluntary Employees' Beneficiary Associations\t501(c)(9)"_s,
        u"501(c)(10) - Frat Bene & Domestic Frat Societies & Assoc\t501(c)(10)"_s,
        u"501(c)(11) - Teachers' Retirement Fund Associations\t501(c)(11)"_s,
        u"501(c)(12) - Benevolent Life Insurance Assns, Mutuals, etc.\t501(c)(12)"_s,
        u"501(c)(13) - Cemetery Companies\t501(c)(13)"_s,
        u"501(c)(14) - State Chartered CU's, Mutual Reserve Funds\t501(c)(14)"_s,
        u"501(c)(15) - Mutual Insurance Companies or Associations\t501(c)(15)"_s,
        u"501(c)(16) - Co-op Organizations to Finance Crop Operations\t501(c)(16)"_s,
        u"501(c)(17) - Supplemental Unemployment Benefit Trusts\t501(c)(17)"_s,
        u"501(c)(18) - Employee Funded Pension Trusts (before 6/25/59)\t501(c)(18)"_s,
        u"501(c)(19) - Org of Members of the Armed Forces (post 1879)\t501(c)(19)"_s,
        u"501(c)(21) - Black Lung Benefit Trusts\t501(c)(21)"_s,
        u"501(c)(22) - Withdrawal Liability Payment Funds\t501(c)(22)"_s,
        u"501(c)(23) - Org of Members of the Armed Forces (pre 1880)\t501(c)(23)"_s,
        u"501(c)(25) - Title Holding Corporations or Trusts\t501(c)(25)"_s,
        u"501(c)(26) - State Health Coverage for High Risk Individuals\t501(c)(26)"_s,
        u"501(c)(27) - State Workmen's Comp, Insurance & Reinsurance\t501(c)(27)"_s,
        u"501(c)(28) - National Railroad Retirement Investment Trust\t501(c)(28)"_s,
        u"501(c)(29) - \"CO-OP\" Health Insurance Issuer\t501(c)(29)"_s,
        u"501(d) - Religious and Apostolic Associations\t501(d)"_s,
        u"501(e) - Cooperative Hospital Service Organizations\t501(e)"_s,
        u"501(f) - Cooperative Service Org of Oper Educational Orgs\t501(f)"_s,
        u"501(k) - Child Care Organizations \t501(k)"_s,
        u"501(n) - Charitable Risk Pools\t501(n)"_s,
        u"527 - Political Organizations\t527"_s,
        u"4947(a)(1) - Nonexempt Charitable Trust\t4947(a)(1)"_s,
        u"\t"_s,
    };
    // Matches on the code after the tab, so exactly the 501(c)(28) and 501(c)(29) entries go and
    // the list drops from 35 items to 33.
    if (!withC28C29)
        items.removeIf([](const QString& item) {
            return item.endsWith(u"\t501(c)(28)"_s) || item.endsWith(u"\t501(c)(29)"_s);
        });
    return items;
}

QStringList OrgTypeItems() { return {u"Corporation"_s, u"Trust"_s, u"Association"_s, u"Other"_s}; }

// The status must equal a code exactly, so text with extra spaces, any other status and the empty
// status all answer false.
bool StatusFilesSchA(const QString& status)
{
    // The statuses the return object's own Schedule A test takes: 501(c)(3),
    // those treated alike, and the nonexempt charitable trust.
    for (const char16_t* code : {u"501(c)(3)", u"4947(a)(1)", u"501(e)", u"501(f)", u"501(k)", u"501(n)"})
        if (status == QStringView(code))
            return true;
    return false;
}

void WidenDropDown(TQoComboBox* combo)
{
    if (!combo)
        return;
    // Measures in the popup view's font when the combo has a view, otherwise in the combo's own
    // font.
    const QFontMetrics metrics(combo->view() ? combo->view()->font() : combo->font());
    int widest = combo->width();
    // The width never drops below the combo's own, and each item adds 40 pixels to its text width:
    // an item 300 pixels wide asks for 340.
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)) + 40);
    combo->SetDropDownWidth(widest);
}

// Empty when there is no TaxApi.
QString ReturnYear4() { return TaxApi ? TaxApi->GetReturnYear().GetAs4str() : QString(); }

// Uses United States English grouping whatever the user's locale is: 200000 gives "200,000" and
// -1500 gives "-1,500".
QString Commas(qint64 amount) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(amount); }

}  // namespace GenInfo

// ------------------------------------------------------------------ TGenInfoPage

TGenInfoPage::TGenInfoPage(QWidget* parent, const QString& className, int helpContext) : TPageForm(parent)
{
    // The class name is both the object name and the window title. InsContext is the same for
    // every general information page.
    setObjectName(className);
    setWindowTitle(className);
    HelpContext = helpContext;
    InsContext = 9005;
    // Created with the page as parent and handed to ShowMagGlass in PageCreate.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    SpeedButtonHelper1->setObjectName(u"SpeedButtonHelper1"_s);
}

void TGenInfoPage::PageCreate()
{
    ShowMagGlass(this, SpeedButtonHelper1);
    // Set again on every create, so StatusPicked counts the next status change as the combo's own.
    Init = true;
}

std::vector<TRowDef> TGenInfoPage::HeadingRows(const QString& finalReturnName)
{
    // Each binding path is "DmNClc." plus the cell name. To(&lbYear) stores the year label in
    // lbYear for TurnHeading to fill.
    const QString dm = u"DmNClc."_s;
    // In the order of the form's item B.
    return {Row(u"Year Ended"_s, {Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"B  Check if applicable:"_s,
                {Check(u"QoCheckBox5"_s, dm + u"ceGenAddrChg"_s, u"Address Change"_s),
                 Check(u"QoCheckBox7"_s, dm + u"ceGenNameChg"_s, u"Name Change"_s),
                 Check(u"QoCheckBox3"_s, dm + u"ceGenInitRet"_s, u"Initial Return"_s)}),
            Row({Check(finalReturnName, dm + u"ceGenFinalRet"_s, u"Final Return"_s),
                 Check(u"QoCheckBox1"_s, dm + u"ceGenAmendRet"_s, u"Amended Return"_s),
                 Check(u"QoCheckBox2"_s, dm + u"ceGenAppPend"_s, u"Application Pending"_s)})};
}

std::vector<TSectionDef> TGenInfoPage::ClosingSections(const QString& note)
{
    const QString dm = u"DmNClc."_s;
    return {Section(u"Signing officer"_s, {
                Row(u"Name:"_s, {Edit(u"SEdit5"_s, dm + u"ceGenSigningOfficer"_s).Length(36)}),
                Row(u"Title:"_s, {Edit(u"SEdit6"_s, dm + u"ceGenSigningOfficerTitle"_s).Length(26)}),
            }),
            Section({}, {Note(note)})};
}

void TGenInfoPage::TurnHeading()
{
    lbYear->setText(GenInfo::ReturnYear4());
    // FOldOrgType is the status the forms menu stands for, which Recalculate compares against.
    FOldOrgType = DmNClc->ExemptStatus();
}

void TGenInfoPage::Recalculate(QObject*)
{
    const QString status = DmNClc->ExemptStatus();
    // Statuses longer than ten characters, and a page with no return, are left alone. The longest
    // listed codes, such as 4947(a)(1) and 501(c)(10), are exactly ten.
    if (status.size() > 10 || !AReturn)
        return;
    // The comparison, not the entry, decides: a status that keeps Schedule A
    // as it was leaves the menu alone.
    if (GenInfo::StatusFilesSchA(FOldOrgType) != AReturn->Forms()->IsSchAInUse()) {
        // Example: FOldOrgType 501(c)(3) files Schedule A. If Schedule A is not in use the two
        // differ, so the menu is rebuilt and FOldOrgType takes the current status. On the next
        // pass they agree unless the status moves again.
        AReturn->RedoFormsMenu();
        FOldOrgType = DmNClc->ExemptStatus();
    }
}

void TGenInfoPage::DoDeactivate() { DmNClc->RecalcAll(); }

// std::exchange returns the old Init and clears it. The first call after PageCreate answers false,
// and every later call answers true until PageCreate sets Init again.
bool TGenInfoPage::StatusPicked() { return !std::exchange(Init, false); }

// An exact comparison with the code 527.
bool TGenInfoPage::StatusIs527() const { return DmNClc->ExemptStatus() == u"527"; }
