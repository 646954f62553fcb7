/*
 * Fills a 990-T data module with the entries of two demonstration returns: a museum with two
 * unrelated activities, and a benefit trust taxed on its fund's investment income. Identity fields
 * go by calc path into the 990 core, and estimated payments go by Form 2220's paths. The remaining
 * entries go into the 990-T module's own elements and Schedule A tables. Small helpers set one
 * element, one row or a run of loss years, and each skips an element that is not there. A Schedule
 * A row must be written before its nested tables are fetched, because the getters answer null for
 * a row that does not exist yet.
 */
#include "modules/exempt/ubit/DemoT_fixture.h"

#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

using namespace Qt::StringLiterals;

namespace {

using TValues = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;

// Columns and values come as UTF-16 literals and are turned into QString here; EnsureRow makes the
// row first when the table is shorter.
void SetRow(TCalcSchedule* table, int row, TValues values)
{
    table->EnsureRow(row);
    for (const auto& [column, value] : values)
        table->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(value));
}

// A null element is passed over, so an entry whose element the module or path lacks is simply not
// made.
void Set(ICalcElement* element, const char16_t* value)
{
    if (element)
        element->SetText(QString::fromUtf16(value));
}

// Reaches the 990 core's element by its calc path; a null answer from FindCalcPath is skipped by
// Set.
void SetCore(const char16_t* element, const char16_t* value)
{
    Set(FindCalcPath(u"DmNClc."_s + QString::fromUtf16(element)), value);
}

// The simple line of that ID is fetched or made, since create is true. Each pair is appended after
// the line's existing rows, so the lines keep the list's order.
void AddLines(TDm990T& t, int activity, const QString& lineID, TValues lines)
{
    TCalcSchedule* grid = t.Getso990TSchASimple(activity, lineID, true);
    for (const auto& [description, amount] : lines)
        SetRow(grid, grid->RowCount(), {{u"Description", description}, {u"Amount", amount}});
}

// Every year a dialog of the return shows, with the losses of the years that
// had one.
void LossYears(TCalcSchedule* years, int first, int last, std::initializer_list<std::pair<int, qint64>> losses)
{
    // One row per year from first to last inclusive, appended after any rows already there. 2018
    // to 2023 gives six rows, and only the rows whose year appears in losses get a LossCO.
    for (int year = first; year <= last; ++year) {
        const int row = years->AddRow();
        years->GetSchItem(row, u"Year")->SetText(QString::number(year));
        for (const auto& [lossYear, loss] : losses)
            if (lossYear == year)
                years->GetSchItem(row, u"LossCO")->SetText(QString::number(loss));
    }
}

// The year's estimated tax, one payment per instalment (Form 2220's record,
// which the 990 file keeps when the federal forms are there).
void EstimatedPayments(const char16_t* each)
{
    // The same amount goes into each of the four instalments: 400 each makes 1,600 paid for the
    // museum, and 1,200 each makes 4,800 for the trust.
    for (const char16_t* path :
         {u"Dm2220.ceEstTaxPaid1", u"Dm2220.ceEstTaxPaid2", u"Dm2220.ceEstTaxPaid3", u"Dm2220.ceEstTaxPaid4"})
        Set(FindCalcPath(QStringView(path)), each);
}

// The state, the return type and the IRS discussion answer are the same for both demos, and the
// officer entered is also the signing officer.
void Identity(const char16_t* name, const char16_t* ein, const char16_t* address, const char16_t* city,
              const char16_t* zip, const char16_t* officer, const char16_t* title)
{
    SetCore(u"ceGenName", name);
    SetCore(u"ceGenEIN", ein);
    SetCore(u"ceGenAddr", address);
    SetCore(u"ceGenCity", city);
    SetCore(u"ceGenState", u"MD");
    SetCore(u"ceGenZip", zip);
    SetCore(u"ceGenReturnType", u"990T");
    SetCore(u"ceGenOfficer", officer);
    SetCore(u"ceGenSigningOfficer", officer);
    SetCore(u"ceGenSigningOfficerTitle", title);
    SetCore(u"ceGenIRSDiscuss", u"Y");
}

}  // namespace

void Demo990T::FillMuseum(TDm990T& t)
{
    Identity(u"Bayside Maritime Museum", u"52-7654321", u"400 Pier Street", u"Baltimore", u"21202", u"Thomas Reyes",
             u"Treasurer");
    SetCore(u"ceGenExemptStatus", u"501(c)(3)");
    SetCore(u"ceGenPhone", u"(410)555-0190");

    Set(t.ceGenTExmptSec, u"501(c)(3)");
    Set(t.ceGenTType, u"501(c) corporation");
    Set(t.ceGenTBV, u"8450000");
    Set(t.ceGenTBooksICO, u"Thomas Reyes");
    Set(t.ceGenTBooksTel, u"(410)555-0190");
    Set(t.ceGenTBooksAddress, u"400 Pier Street");
    Set(t.ceGenTBooksCity, u"Baltimore");
    Set(t.ceGenTBooksState, u"MD");
    Set(t.ceGenTBooksZip, u"21202");
    Set(t.ceGenTNumUnrelated, u"2");
    Set(t.ceGenTAffil, u"N");
    Set(t.ceTSpecDedSmall, u"1000");
    // A prior-year overpayment applied this year, alongside the four estimated payments of 400 set
    // next.
    Set(t.ceT2PriorOverPayment, u"450");
    EstimatedPayments(u"400");
    // Part of the overpayment goes to next year's estimated tax.
    Set(t.ceT2Credited, u"100");
    Set(t.ceT2ForAcct, u"N");
    Set(t.ceT2ForTrust, u"N");

    // The store: its merchandise unrelated to the collection.
    TCalcSchedule* schA = t.so990TSchA;
    // These entries add up to MuseumStoreBeforeNOL. Receipts 184,500 less returns 2,300 is
    // 182,200; cost of goods 22,000 + 96,400 - 24,800 is 93,600, leaving 88,600. Less salaries
    // 41,200, repairs 1,800, taxes 3,650, depreciation 3,100 and other deductions 7,100 (56,850 in
    // all), that leaves 31,750.
    SetRow(schA, 0,
           {{u"ID", u"1"},
            {u"BusCode", u"453220"},
            {u"TradeDesc", u"Museum store sales of merchandise unrelated to the collection"},
            {u"Receipts", u"184500"},
            {u"Returns", u"2300"},
            {u"COGInvVal", u"Cost"},
            {u"COGBegInv", u"22000"},
            {u"COGPurchases", u"96400"},
            {u"COGEndInv", u"24800"},
            {u"COGSec263ARules", u"N"},
            {u"Salaries", u"41200"},
            {u"Repairs", u"1800"},
            {u"Taxes", u"3650"}});
    // The store's depreciation, 3,100 on fixtures placed in service in
    // earlier years, comes from its own Form 4562 (line 17), entered as the
    // preparer enters it on the form's page.
    if (TCalcSchedule* store = dm4562 ? dm4562->SetupInput4562(actSchA, 0, u"Museum store"_s) : nullptr)
        SetRow(store, 0, {{u"PriorGDSandADS", u"3100"}});
    // Activity 0's other deductions go in as a simple line of ID OthDeducs: 4,200 + 2,900 = 7,100.
    AddLines(t, 0, u"OthDeducs"_s,
             {{u"Credit card processing fees", u"4200"}, {u"Store supplies and packaging", u"2900"}});
    // Closed for most of 2020 and part of 2021.
    LossYears(t.Getso990TSchANOL(0), 2018, 2023, {{2020, 12000}, {2021, 6500}});

    // The members' magazine's advertising.
    SetRow(schA, 1,
           {{u"ID", u"2"},
            {u"BusCode", u"541800"},
            {u"TradeDesc", u"Advertising in the Tidewater Log members' magazine"}});
    // Row 1 was written just above, so its advertising table exists; fetched before that row was
    // set, the getter would answer null.
    SetRow(t.Getso990TSchAAdver(1), 0,
           {{u"Name", u"Tidewater Log"},
            {u"Gross", u"38000"},
            {u"Costs", u"21500"},
            {u"RshipCosts", u"29000"},
            {u"Circulation", u"18500"}});
    // Matches the two activity IDs entered, so GetNext990SchAID hands out 3 next.
    Set(t.ceSchALastID, u"2");

    // The magazine's losses before 2018, pooled for the organization.
    LossYears(t.so990TNOL, 2004, 2017, {{2016, 9000}, {2017, 3200}});
}

void Demo990T::FillTrust(TDm990T& t)
{
    Identity(u"Millworkers' Benefit Trust", u"52-6543210", u"75 Mill Race Lane", u"Ellicott City", u"21043",
             u"Patricia Nguyen", u"Trustee");
    SetCore(u"ceGenExemptStatus", u"501(c)(9)");
    SetCore(u"ceGenPhone", u"(410)555-0133");

    Set(t.ceGenTExmptSec, u"501(c)(9)");
    Set(t.ceGenTType, u"501(c) trust");
    Set(t.ceGenTBV, u"2310000");
    Set(t.ceGenTBooksICO, u"Patricia Nguyen");
    Set(t.ceGenTBooksTel, u"(410)555-0133");
    Set(t.ceGenTBooksAddress, u"75 Mill Race Lane");
    Set(t.ceGenTBooksCity, u"Ellicott City");
    Set(t.ceGenTBooksState, u"MD");
    Set(t.ceGenTBooksZip, u"21043");
    Set(t.ceGenTNumUnrelated, u"1");
    Set(t.ceTSpecDedSmall, u"1000");
    EstimatedPayments(u"1200");
    Set(t.ceT2ForAcct, u"N");
    Set(t.ceT2ForTrust, u"N");

    // The benefit fund's investment income beyond what it sets aside for
    // the members' benefits.
    SetRow(t.so990TSchA, 0,
           {{u"ID", u"1"},
            {u"BusCode", u"525100"},
            {u"TradeDesc", u"Investment income of the benefit fund not set aside for benefits"}});
    // Of 64,800 of income, 41,500 is set aside for benefits at a cost of 2,100. Schedule A row 0
    // must already exist, which the SetRow above ensures.
    SetRow(t.Getso990TSchAInvInc(0), 0,
           {{u"Description", u"Interest and dividends on the benefit fund's investments"},
            {u"Income", u"64800"},
            {u"SetAsideBene", u"41500"},
            {u"SetAsideBeneCost", u"2100"}});
    TCalcSchedule* deductions = t.Getso990TSchAInvIncDeducs(0, 0);
    SetRow(deductions, 0,
           {{u"Line", u"Other deductions"},
            {u"Desc", u"Investment advisory and custody fees"},
            {u"Percent", u"100"}});
    // Fetched only after deduction row 0 is set, since NestedOf answers null for a row that is not
    // there yet. The two fees add up to 4,600, taken at 100 percent.
    TCalcSchedule* expenses = t.Getso990TSchAInvIncDeducsExpSch(0, 0, 0);
    SetRow(expenses, 0, {{u"Description", u"Advisory fee"}, {u"Amount", u"3800"}});
    SetRow(expenses, 1, {{u"Description", u"Custody fee"}, {u"Amount", u"800"}});
    Set(t.ceSchALastID, u"1");
    // A 2019 loss of 1,850 among the six years 2018 to 2023, carried for this activity alone.
    LossYears(t.Getso990TSchANOL(0), 2018, 2023, {{2019, 1850}});
}
