/*
 * Builds a demo page declaratively: BuildPage turns the nested Page/Section/Row description into
 * widgets bound to DmNClc calc elements, and the To() calls store the created widgets in the
 * members used later. The asset-sales section drives one schedule three ways: the tabbed list, the
 * detail edits for the schedule's current row, and the grid. lsClick moves the schedule's current
 * row, and the grid's OnSelect moves the list back to it. Recalculate writes each row's gain and
 * the three totals. FillDemoData seeds the fixture data module, and RegisterDemoPage makes the
 * page creatable by class name.
 */
#include "host/runtime/forms/DemoPage_fixture.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Returns null when the DmNClc layer is not found, the schedule item is missing, or the item is
// not a schedule.
TCalcSchedule* Sales()
{
    TCalcComponent* layer = FindCalcLayer(u"DmNClc");
    TCalcItem* item = layer ? layer->GetCalcObject(u"soAssetSales") : nullptr;
    return item && item->Kind() == TCalcKind::Schedule ? static_cast<TCalcSchedule*>(item) : nullptr;
}

// Each entry is the display text, a tab, then the stored value. The fixture data stores the short
// form, for example 501(c)(3), for the mapped combo. The final "\t" entry has empty text and an
// empty value.
const QStringList& ExemptStatuses()
{
    static const QStringList items = {
        u"501(c)(2) - Title Holding Companies\t501(c)(2)"_s,
        u"501(c)(3) - Charitable, Religious, Educational, Scientific, etc.\t501(c)(3)"_s,
        u"501(c)(4) - Civic Leagues, Social Welfare Organizations\t501(c)(4)"_s,
        u"501(c)(6) - Business Leagues, etc.\t501(c)(6)"_s,
        u"501(c)(7) - Social and Recreation Clubs\t501(c)(7)"_s,
        u"527 - Political Organizations\t527"_s,
        u"4947(a)(1) - Nonexempt Charitable Trust\t4947(a)(1)"_s,
        u"\t"_s,
    };
    return items;
}

// Focus goes back to the edit before the throw, so the user stays in the field with the bad date.
void CheckDate(TSEdit* edit)
{
    if (!edit->ValidDate()) {
        edit->ResumeFocus();
        throw EInvalidEntry(u"Invalid date - Try again"_s);
    }
}

}  // namespace

TFmDemoPage::TFmDemoPage(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFmDemoPage"_s);
    setWindowTitle(u"TFmDemoPage"_s);
    const QString dm = u"DmNClc."_s;
    // Each control names its object and a calc path of "DmNClc." plus an element. Check boxes
    // sharing a Group and an element write that element's Checked value, for example State or
    // Country, Y or N. Members filled through To() are null until BuildPage returns, so every use
    // of them comes after this call.
    BuildPage(this, Page(u"Form 990 - General Information"_s, {
        Section(u"Organization"_s, {
            Row(u"Name:"_s, {Edit(u"QoCorpName"_s, dm + u"ceGenName"_s).Length(36).To(&QoCorpName)}),
            Row(u"Second Name:"_s, {Edit(u"QoSecondName"_s, dm + u"ceGenName2"_s).Length(36)}),
            Row(u"Address:"_s, {Edit(u"QoAddress"_s, dm + u"ceGenAddr"_s).Length(36)}),
            Row(u"City, State, ZIP:"_s,
                {Edit(u"edCity"_s, dm + u"ceGenCity"_s).Length(27), StateCombo(u"cmState"_s, dm + u"ceGenState"_s),
                 Edit(u"edZip"_s, dm + u"ceGenZip"_s).Mask(u"99999-9999"_s).To(&edZip).Exit([](TSEdit* e) {
                     // Abort() rejects the exit when the ZIP fails GoodZip.
                     if (!GoodZip(e))
                         Abort();
                 })}),
            Row(u"FEIN:"_s, {Edit(u"QoFEIN"_s, dm + u"ceGenEIN"_s).Mask(u"99-9999999"_s).To(&QoFEIN).Exit([](TSEdit* e) {
                     // The FEIN and telephone edits use the same pattern, with MaskMatches given a
                     // label for each kind of number.
                     if (!MaskMatches(e, u"EIN"_s))
                         Abort();
                 })}),
            Row(u"Telephone:"_s, {Edit(u"edPhone"_s, dm + u"ceGenPhone"_s).Mask(u"(999)999-9999"_s).Exit([](TSEdit* e) {
                     if (!MaskMatches(e, u"phone #"_s))
                         Abort();
                 })}),
            Row(u"Web Site:"_s, {Edit(u"SEdit2"_s, dm + u"ceGenWebSite"_s).Length(32)}),
        }),
        Section(u"Return"_s, {
            Row({Check(u"QoCheckBox3"_s, dm + u"ceGenInitRet"_s, u"Initial Return"_s),
                 Check(u"cbFinal"_s, dm + u"ceGenFinalRet"_s, u"Final Return"_s),
                 Check(u"QoCheckBox1"_s, dm + u"ceGenAmendRet"_s, u"Amended Return"_s)}),
            Row(u"Tax-exempt status:"_s, {Combo(u"cmExempt"_s, dm + u"ceGenExemptStatus"_s, ExemptStatuses())
                                              .Mapped()
                                              .Chars(30)
                                              .DropWidth(420)}),
            Row(u"Kind of organization:"_s,
                {Combo(u"cmType"_s, dm + u"ceGenOrgType"_s,
                       {u"Corporation"_s, u"Trust"_s, u"Association"_s, u"Other"_s, QString()}),
                 Label(u"lbOther"_s, u"Other:"_s), Edit(u"SEdit1"_s, dm + u"ceGenOrgTypeOtherType"_s).Length(10)}),
            Row(u"Year of formation:"_s, {Edit(u"SEdit3"_s, dm + u"ceGenYearOfFormation"_s).Type(ftOrdinal).Length(4)}),
            Row(u"Legal domicile:"_s,
                {Check(u"QoCheckBox6"_s, dm + u"ceGenStateOrCountry"_s, u"State:"_s).Checked(u"State"_s).Group(u"Domicile"_s),
                 StateCombo(u"QoStateComboBox1"_s, dm + u"ceGenDomicileState"_s),
                 Check(u"QoCheckBox8"_s, dm + u"ceGenStateOrCountry"_s, u"Country:"_s).Checked(u"Country"_s).Group(u"Domicile"_s),
                 Edit(u"edCountry"_s, dm + u"ceGenDomicileCountry"_s).Length(2).Upper()}),
            Row(u"If short year, year begins:"_s, {Date(u"QoShort"_s, dm + u"ceGenShort"_s).To(&QoShort).Exit(CheckDate)}),
            Row(u"Accounting method (C, A or O):"_s, {Edit(u"edMethod"_s, dm + u"ceGenMeth"_s).Special(u"CAO"_s).Upper().Length(1)}),
            Row(u"Is this a group return for affiliates?"_s,
                {Check(u"cbGroupY"_s, dm + u"ceGenGroupRet"_s, u"Yes"_s).Checked(u"Y"_s).Group(u"Group"_s)
                     .To(&cbGroupY).Click([this](TQoCheckBox*) { cbGroupClick(); }),
                 Check(u"cbGroupN"_s, dm + u"ceGenGroupRet"_s, u"No"_s).Checked(u"N"_s).Group(u"Group"_s)
                     .To(&cbGroupN).Click([this](TQoCheckBox*) { cbGroupClick(); })}),
            Row(u"Group Exemption Number:"_s, {Edit(u"SEdit4"_s, dm + u"ceGen4Gen"_s).Type(ftOrdinal).Length(4).To(&SEdit4)})
                .Named(u"GenLabel13"_s),
            Row(u"Gross receipts:"_s, {Amount(u"SEdit10"_s, dm + u"ceGenGrossRec1"_s).ZeroIfEmpty()}),
            Row(u"Average hours per week (first officer):"_s, {Edit(u"edAvgHrs"_s, dm + u"soEmpComp.AvgHrs"_s).Type(ftReal).Chars(7)}),
        }),
        Section(u"Sales of Assets Other Than Inventory"_s, {
            Row({List(u"ls"_s, {39, 57, 75}).Rows(4).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row(u"Description:"_s, {Edit(u"SEdit10a"_s, dm + u"soAssetSales.Desc"_s).Length(29)}),
            Row(u"Gross sales price:"_s,
                {Amount(u"SEdit11"_s, dm + u"soAssetSales.Price"_s).To(&SEdit11).Detail(u"sbPrice"_s).EnterDetail([this](TSEdit*) {
                     // Details counts detail-button entries for the tests. Grid may still be null
                     // if this fires during construction, hence the check.
                     ++Details;
                     if (Grid)
                         Grid->setFocus(Qt::OtherFocusReason);
                 })}),
            Row(u"Cost or other basis:"_s, {Amount(u"SEdit5"_s, dm + u"soAssetSales.Cost"_s)}),
            Row(u"Date acquired:"_s, {Date(u"SEdit3a"_s, dm + u"soAssetSales.DateAcq"_s).Exit(CheckDate),
                                      Label(u"lbSold"_s, u"Date sold:"_s),
                                      Date(u"SEdit4a"_s, dm + u"soAssetSales.DateSold"_s).Exit(CheckDate)}),
            Row(u"Gain or (loss):"_s, {Amount(u"SEdit9"_s, dm + u"soAssetSales.Gain"_s).Display()}),
            Row({PageDef::Grid(u"Grid"_s, dm + u"soAssetSales"_s, {u"Desc"_s, u"DateAcq"_s, u"DateSold"_s, u"Price"_s, u"Cost"_s, u"Gain"_s},
                      {u"Description"_s, u"Acquired"_s, u"Sold"_s, u"Price"_s, u"Cost"_s, u"Gain"_s})
                     .Rows(4)
                     .To(&Grid)})
                .Across(),
            Row(u"Totals:"_s, {Label(u"lbSales"_s).To(&lbSales), Label(u"lbBasis"_s).To(&lbBasis),
                               Label(u"lbGainLoss"_s).To(&lbGainLoss)}),
        }),
    }));
    // Row::Named gave the Group Exemption Number row's label this object name. It is fetched here
    // so cbGroupClick can enable and disable it along with SEdit4.
    GenLabel13 = FindControl<QLabel>(this, u"GenLabel13"_s);
    // Column indexes follow the Grid column list from 0: Desc, DateAcq, DateSold, Price, Cost,
    // Gain. Gain (5) is read-only because Recalculate writes it.
    Grid->SetColumnFormat(1, ftDate, u"99/99/99"_s);
    Grid->SetColumnFormat(2, ftDate, u"99/99/99"_s);
    Grid->SetColumnFormat(3, ftInteger);
    Grid->SetColumnFormat(4, ftInteger);
    Grid->SetColumnFormat(5, ftInteger);
    Grid->SetColumnReadOnly(5, true);
    // The list row is set only when it differs from the schedule's current row.
    Grid->OnSelect = [this](TQoGrid*) {
        if (TCalcSchedule* table = Sales(); table && ls->currentRow() != table->Current())
            ls->setCurrentRow(table->Current());
    };
}

void TFmDemoPage::PageCreate() { SetCurrentControl(QoCorpName); }

// Enabling the group-number row from the stored answer and rebuilding the list happen before the
// base PageTurn.
void TFmDemoPage::PageTurn(QObject* sender)
{
    cbGroupClick();
    FillList();
    TPageForm::PageTurn(sender);
}

// For each row, Gain = Price - (Cost + Depr + Exp). With the demo data and Depr and Exp at zero,
// the van gives 9500 - 31200 = -21700. The totals come to sales 189750, basis 141100 and gain
// 48650.
void TFmDemoPage::Recalculate(QObject* sender)
{
    ++Recalculations;
    LastSender = sender;
    TCalcSchedule* table = Sales();
    if (!table)
        return;
    qint64 sales = 0, basis = 0, gain = 0;
    for (int row = 0; row < table->RowCount(); ++row) {
        const qint64 price = table->GetSchItem(row, u"Price")->AsAmount();
        const qint64 cost = table->GetSchItem(row, u"Cost")->AsAmount() + table->GetSchItem(row, u"Depr")->AsAmount() +
                            table->GetSchItem(row, u"Exp")->AsAmount();
        table->GetSchItem(row, u"Gain")->SetAmount(price - cost);
        sales += price;
        basis += cost;
        gain += price - cost;
    }
    lbSales->setText(QString::number(sales));
    lbBasis->setText(QString::number(basis));
    lbGainLoss->setText(QString::number(gain));
    // Only rows present in both the list and the schedule are refreshed, and a row's text is
    // replaced only when it changed. FillList builds the list from scratch.
    for (int row = 0; row < ls->count() && row < table->RowCount(); ++row)
        if (ls->item(row)->text() != MakeListEntry(row))
            ls->item(row)->setText(MakeListEntry(row));
}

void TFmDemoPage::cbGroupClick()
{
    // The group number is enabled only when cbGroupY has a calc element and that element reads
    // true.
    const bool group = cbGroupY->Calc() && cbGroupY->Calc()->AsBoolean();
    EnableControls({GenLabel13, SEdit4}, group);
}

QString TFmDemoPage::MakeListEntry(int row) const
{
    TCalcSchedule* table = Sales();
    // The lambda captures row and table by reference, so every field comes from the same row.
    const auto field = [&](const char16_t* name) { return table->GetSchItem(row, QStringView(name))->Text(); };
    // Positive field widths right-align the amounts in 9 characters, tab-separated to match the
    // list's tab stops, for example "Delivery van\t     9500\t    31200\t   -21700".
    return field(u"Desc") + u'\t' + u"%1"_s.arg(field(u"Price"), 9) + u'\t' + u"%1"_s.arg(field(u"Cost"), 9) + u'\t' +
           u"%1"_s.arg(field(u"Gain"), 9);
}

void TFmDemoPage::FillList()
{
    TCalcSchedule* table = Sales();
    QStringList lines;
    // Testing table in the loop condition yields an empty list when the schedule is absent.
    for (int row = 0; table && row < table->RowCount(); ++row)
        lines << MakeListEntry(row);
    ls->SetLines(lines);
    if (table && table->RowCount() > 0)
        ls->setCurrentRow(std::min(table->Current(), table->RowCount() - 1));
    // Calling lsClick here sets the schedule's current row from the list selection.
    lsClick();
}

void TFmDemoPage::lsClick()
{
    TCalcSchedule* table = Sales();
    const int row = ls->currentRow();
    // There is nothing to change when no row is selected or the selection is past the schedule's
    // end.
    if (!table || row < 0 || row >= table->RowCount())
        return;
    // The current row changes between releasing and setting up the calc layer, so the
    // soAssetSales.* edits are set up against the newly selected row.
    ReleaseCalcLayer();
    table->SetCurrent(row);
    SetupCalcLayer();
}

// Writes the organization's text into the general elements by name. Each name must exist in the
// layer, since the result of Element() is used without a check.
void FillDemoData(TDmFixtureNClc& dm)
{
    const auto set = [&dm](const char16_t* name, const QString& value) {
        dm.CalcLayer->Element(QStringView(name))->SetText(value);
    };
    set(u"ceGenName", u"Harbor Community Foundation"_s);
    set(u"ceGenAddr", u"1200 Wharf Street"_s);
    set(u"ceGenCity", u"Portland"_s);
    set(u"ceGenState", u"ME"_s);
    set(u"ceGenZip", u"04101-2209"_s);
    set(u"ceGenEIN", u"01-0456789"_s);
    set(u"ceGenPhone", u"(207)555-0143"_s);
    set(u"ceGenWebSite", u"www.harborcommunity.org"_s);
    set(u"ceGenExemptStatus", u"501(c)(3)"_s);
    set(u"ceGenOrgType", u"Corporation"_s);
    set(u"ceGenYearOfFormation", u"1987"_s);
    set(u"ceGenStateOrCountry", u"State"_s);
    set(u"ceGenDomicileState", u"ME"_s);
    set(u"ceGenMeth", u"A"_s);
    set(u"ceGenGroupRet", u"N"_s);
    set(u"ceGenGrossRec1", u"1845210"_s);

    // The officer's row is made current because the page's AvgHrs edit binds soEmpComp.AvgHrs
    // through the current row.
    TCalcSchedule* officers = dm.soEmpComp;
    officers->AddRow();
    officers->GetSchItem(0, u"Name")->SetText(u"Margaret Ellison"_s);
    officers->GetSchItem(0, u"Title")->SetText(u"Executive Director"_s);
    officers->GetSchItem(0, u"AvgHrs")->SetText(u"40.5"_s);
    officers->SetCurrent(0);

    struct TSale {
        const char16_t* Desc;
        const char16_t* Acquired;
        const char16_t* Sold;
        const char16_t* Price;
        const char16_t* Cost;
    };
    // Depr and Exp are not set for these three sales.
    const TSale sales[] = {
        {u"100 sh Casco Bay Utilities", u"03/14/16", u"06/02/24", u"18250", u"11400"},
        {u"Delivery van", u"09/01/19", u"11/15/24", u"9500", u"31200"},
        {u"Parcel 14 Back Cove Rd", u"05/20/08", u"08/30/24", u"162000", u"98500"},
    };
    TCalcSchedule* table = dm.soAssetSales;
    for (const TSale& sale : sales) {
        // AddRow returns the new row's index, and that index is used for every field written
        // below.
        const int row = table->AddRow();
        table->GetSchItem(row, u"Desc")->SetText(QString::fromUtf16(sale.Desc));
        table->GetSchItem(row, u"AssetType")->SetText(u"O"_s);
        table->GetSchItem(row, u"DateAcq")->SetText(QString::fromUtf16(sale.Acquired));
        table->GetSchItem(row, u"DateSold")->SetText(QString::fromUtf16(sale.Sold));
        table->GetSchItem(row, u"Price")->SetText(QString::fromUtf16(sale.Price));
        table->GetSchItem(row, u"Cost")->SetText(QString::fromUtf16(sale.Cost));
    }
    // The first sale becomes current, so the detail edits and the list start on it.
    table->SetCurrent(0);
}

void RegisterDemoPage()
{
    // The registered name matches the page's objectName, and the factory passes the parent through
    // to the constructor.
    RegisterClass(u"TFmDemoPage"_s, [](QWidget* parent) -> QWidget* { return new TFmDemoPage(parent); });
}
