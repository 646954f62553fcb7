// The print pages of Schedule D: pages 1 to 4 and the page its statements
// continue on. Pages 1 and 4 read the schedule's elements only; pages 2 and
// 3 also read the slots their print events fill (NSuppSch990SchD.cpp).

#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

// Qualifies an element name with the Schedule D data module: "ceD1TotNumDonorFnd" becomes
// "Dm990SchD.ceD1TotNumDonorFnd". Every schedule binding on these pages goes through it, while
// print slots come from Slot instead.
QString D(const QString& name) { return u"Dm990SchD."_s + name; }

// Base of the five Schedule D pages. It sets the header band and the name and EIN lines, and it
// owns the layout that the derived constructors add their lines to.
class TFmNz990SchDPage : public TFmNz990Page {
protected:
    // This runs before the derived page's constructor body. So when the bold loop walks
    // Elements(), it sees only the elements made so far, among them the header band and the name
    // and EIN. The form lines the derived page adds later get no print hook. Passing false leaves
    // even those first elements without the hook, as the continuation page does.
    TFmNz990SchDPage(QWidget* parent, const QString& taxForm, const QString& pageCaption, bool boldHeader = true)
        : TFmNz990Page(parent, taxForm, u"2023"_s, u"Schedule D (Form 990)"_s, pageCaption), Layout(*this)
    {
        SetHeader(u"Schedule D (Form 990)"_s, u"Supplemental Financial Statements"_s, pageCaption);
        NameAndEIN(Layout);
        // Only the name and EIN ask about bold print.
        if (boldHeader)
            for (TQoElement* element : Elements())
                element->OnPrint = [this](TQoElement* sender) { ShouldBeBold(sender); };
    }
    // Built in the initializer list from *this before the constructor body runs, so NameAndEIN and
    // every derived constructor can already place lines through it.
    TPrintLayout Layout;

    // Rows of amounts (or counts) by column, one element per column.
    void Rows(std::initializer_list<std::pair<const char16_t*, std::vector<const char16_t*>>> rows,
              std::initializer_list<const char16_t*> lines)
    {
        // Steps through the line numbers alongside the rows without a bounds check. The lines list
        // must therefore hold at least as many entries as there are rows, and extra entries are
        // ignored. A row with no number on the form still needs an entry, such as the empty one
        // for Part VI's total.
        auto line = lines.begin();
        for (const auto& [caption, elements] : rows) {
            QStringList calcs;
            // A null element gives an empty path for that column, so later figures stay in their
            // own columns. Part VI uses this for column (c) of Land and for columns (a) to (c) of
            // its total.
            for (const char16_t* element : elements)
                calcs << (element ? D(QString::fromUtf16(element)) : QString());
            // One Amounts line per row: the number, the caption, then one path per column in
            // column order.
            Layout.Amounts(QString::fromUtf16(*line++), QString::fromUtf16(caption), calcs);
        }
    }
};

// ---------------------------------------------------------------- page 1: Parts I, II and III line 1

class TFmNz990SchD1_10 final : public TFmNz990SchDPage {
public:
    explicit TFmNz990SchD1_10(QWidget* parent = nullptr) : TFmNz990SchDPage(parent, u"990 - Sch D p1"_s, u"Page 1"_s)
    {
        TPrintLayout& l = Layout;
        l.Part(u"Part I"_s, u"Organizations Maintaining Donor Advised Funds or Other Similar Funds or Accounts"_s);
        l.Columns({u"(a) Donor advised funds"_s, u"(b) Funds and other accounts"_s}, 130);
        Rows({{u"Total number at end of year", {u"ceD1TotNumDonorFnd", u"ceD1TotNumOthrFnd"}},
              {u"Aggregate value of contributions to (during year)", {u"ceD1AgContrDonorFnd", u"ceD1AgContrOthrFnd"}},
              {u"Aggregate value of grants from (during year)", {u"ceD1AgGrantDonorFnd", u"ceD1AgGrantOthrFnd"}},
              {u"Aggregate value at end of year", {u"ceD1AgValDonorFnd", u"ceD1AgValOthrFnd"}}},
             {u"1", u"2", u"3", u"4"});
        l.YesNo(u"5"_s, u"Did the organization inform all donors and donor advisors in writing that the assets held "
                        u"in donor advised funds are the organization's property, subject to the organization's "
                        u"exclusive legal control?"_s,
                D(u"ceD1InformDonorAssetYN"_s));
        l.YesNo(u"6"_s, u"Did the organization inform all grantees, donors, and donor advisors in writing that grant "
                        u"funds can be used only for charitable purposes and not for the benefit of the donor or "
                        u"donor advisor, or for any other purpose conferring impermissible private benefit?"_s,
                D(u"ceD1InformGranteeYN"_s));

        l.Part(u"Part II"_s, u"Conservation Easements"_s);
        l.Note(u"1 Purpose(s) of conservation easements held by the organization (check all that apply):"_s);
        l.Check(u"a"_s, u"Preservation of land for public use (for example, recreation or education)"_s,
                D(u"ceD2PurpPresrvLand"_s));
        l.Check(u"b"_s, u"Protection of natural habitat"_s, D(u"ceD2PurpProtectNatHab"_s));
        l.Check(u"c"_s, u"Preservation of open space"_s, D(u"ceD2PurpProtectOpenSpc"_s));
        l.Check(u"d"_s, u"Preservation of a historically important land area"_s, D(u"ceD2PurpPresrvHistLand"_s));
        l.Check(u"e"_s, u"Preservation of a certified historic structure"_s, D(u"ceD2PurpPresrvHistStruct"_s));
        l.Columns(1, 104);
        // Six rows take six numbers: 2a, b, c, d, 3 and 4 pair with the rows in order.
        Rows({{u"Total number of conservation easements", {u"ceD2TotConsrvtnEasmnt"}},
              {u"Total acreage restricted by conservation easements", {u"ceD2TotAcreEasmnt"}},
              {u"Number of conservation easements on a certified historic structure included in (a)",
               {u"ceD2NumCertHistoric"}},
              {u"Number of conservation easements included in (c) acquired after July 25, 2006, and not on a "
               u"historic structure listed in the National Register",
               {u"ceD2NumEasmntAquird"}},
              {u"Number of conservation easements modified, transferred, released, extinguished, or terminated by "
               u"the organization during the tax year",
               {u"ceD2NumEasmntMod"}},
              {u"Number of states where property subject to conservation easement is located",
               {u"ceD2NumStOrgEasement"}}},
             {u"2a", u"b", u"c", u"d", u"3", u"4"});
        l.YesNo(u"5"_s, u"Does the organization have a written policy regarding the periodic monitoring, inspection, "
                        u"handling of violations, and enforcement of the conservation easements it holds?"_s,
                D(u"ceD2WritPolicyMonitorYN"_s));
        Rows({{u"Staff and volunteer hours devoted to monitoring, inspecting, handling of violations, and enforcing "
               u"conservation easements during the year",
               {u"ceD2StaffHrsMonitoring"}},
              {u"Amount of expenses incurred in monitoring, inspecting, handling of violations, and enforcing "
               u"conservation easements during the year",
               {u"ceD2AmtExpMonitorEsmt"}}},
             {u"6", u"7"});
        l.YesNo(u"8"_s, u"Does each conservation easement reported on line 2(d) above satisfy the requirements of "
                        u"section 170(h)(4)(B)(i) and section 170(h)(4)(B)(ii)?"_s,
                D(u"ceD2EasementSatsfyReqsYN"_s));

        l.Part(u"Part III"_s, u"Organizations Maintaining Collections of Art, Historical Treasures, or Other "
                              u"Similar Assets"_s);
        // The caption "Assets included in Form 990, Part X" appears twice. Only the numbers 1b(ii)
        // and 2b and the bound elements tell the two rows apart.
        Rows({{u"Revenue included on Form 990, Part VIII, line 1 (works held for public exhibition)",
               {u"ceD3SFAS116ReportRevIncl"}},
              {u"Assets included in Form 990, Part X", {u"ceD3SFAS116RepportAssetIncl"}},
              {u"Revenue included on Form 990, Part VIII, line 1 (works held for financial gain)",
               {u"ceD3SFAS116RevIncluded"}},
              {u"Assets included in Form 990, Part X", {u"ceD3SFAS116AssetIncluded"}}},
             {u"1b(i)", u"(ii)", u"2a", u"b"});
    }
};

// ---------------------------------------------------------------- page 2: Parts III to VI

class TFmNz990SchD2_13 final : public TFmNz990SchDPage {
public:
    // Page 2 mixes schedule elements with print slots 1 and 2, which the page's print event fills.
    explicit TFmNz990SchD2_13(QWidget* parent = nullptr) : TFmNz990SchDPage(parent, u"990 - Sch D p2"_s, u"Page 2"_s)
    {
        TPrintLayout& l = Layout;
        l.Part(u"Part III"_s, u"Organizations Maintaining Collections of Art (continued)"_s);
        l.Note(u"3 Using the organization's acquisition, accession, and other records, check any of the following "
               u"that make significant use of its collection items:"_s);
        l.Check(u"a"_s, u"Public exhibition"_s, D(u"ceD3SignifUsePublicExhib"_s));
        l.Check(u"b"_s, u"Scholarly research"_s, D(u"ceD3SignifUseScholResearch"_s));
        l.Check(u"c"_s, u"Preservation for future generations"_s, D(u"ceD3SignifUsePresFutureGen"_s));
        l.Check(u"d"_s, u"Loan or exchange program"_s, D(u"ceD3SignifUseLoanExchProg"_s));
        l.Check(u"e"_s, u"Other"_s, D(u"ceD3SignificantUseOther"_s));
        // The text for 3e reads print slot 1 rather than a schedule element. It has no number
        // because it continues line e.
        l.Text(QString(), u"Other use"_s, Slot(1), 20);
        l.YesNo(u"5"_s, u"During the year, did the organization solicit or receive donations of art, historical "
                        u"treasures, or other similar assets to be sold to raise funds rather than to be maintained "
                        u"as part of the organization's collection?"_s,
                D(u"ceD3DonateYN"_s));

        l.Part(u"Part IV"_s, u"Escrow and Custodial Arrangements"_s);
        l.YesNo(u"1a"_s, u"Is the organization an agent, trustee, custodian or other intermediary for contributions "
                         u"or other assets not included on Form 990, Part X?"_s,
                D(u"ceD4IntermediaryYN"_s));
        l.Columns(1, 104);
        Rows({{u"Beginning balance", {u"ceD4BeginAssetBal"}},
              {u"Additions during the year", {u"ceD4AddAssetYr"}},
              {u"Distributions during the year", {u"ceD4DestribAssetYr"}},
              {u"Ending balance", {u"ceD4EndAssetBal"}}},
             {u"c", u"d", u"e", u"f"});
        l.YesNo(u"2a"_s, u"Did the organization include an amount on Form 990, Part X, line 21, for escrow or "
                         u"custodial account liability?"_s,
                D(u"ceD4IncludAmtYN"_s));
        // The 2b check mark reads print slot 2, not a schedule element.
        l.Check(u"b"_s, u"If \"Yes,\" explanation of the arrangement is in Part XIII"_s, Slot(2));

        l.Part(u"Part V"_s, u"Endowment Funds"_s);
        // Five year columns, each 92 wide, for the endowment table. years() below supplies its
        // five paths in this same order.
        l.Columns({u"(a) Current year"_s, u"(b) Prior year"_s, u"(c) Two years back"_s, u"(d) Three years back"_s,
                   u"(e) Four years back"_s},
                  92);
        // Builds the five column paths of one endowment line. With a stem, the suffixes CurrYr and
        // YrBack1 to YrBack4 follow it, so "ceD5EndowmntBeg" gives "ceD5EndowmntBegCurrYr" through
        // "ceD5EndowmntBegYrBack4". With an end name, the stem is not read. The current year is
        // the end name itself, and the prior years append Bk1 to Bk4.
        const auto years = [](const char16_t* stem, const char16_t* end = nullptr) {
            const QString s = QString::fromUtf16(stem);
            if (end) {
                const QString e = QString::fromUtf16(end);
                return QStringList{D(e), D(e + u"Bk1"_s), D(e + u"Bk2"_s), D(e + u"Bk3"_s), D(e + u"Bk4"_s)};
            }
            return QStringList{D(s + u"CurrYr"_s), D(s + u"YrBack1"_s), D(s + u"YrBack2"_s), D(s + u"YrBack3"_s),
                               D(s + u"YrBack4"_s)};
        };
        l.Amounts(u"1a"_s, u"Beginning of year balance"_s, years(u"ceD5EndowmntBeg"));
        l.Amounts(u"b"_s, u"Contributions"_s, years(u"ceD5EndowmntContr"));
        l.Amounts(u"c"_s, u"Net investment earnings, gains, and losses"_s, years(u"ceD5EndowmntInvest"));
        l.Amounts(u"d"_s, u"Grants or scholarships"_s, years(u"ceD5EndowmntGrant"));
        l.Amounts(u"e"_s, u"Other expenditures for facilities and programs"_s, years(u"ceD5EndowmntOther"));
        l.Amounts(u"f"_s, u"Administrative expenses"_s, years(u"ceD5EndowmntAdmin"));
        l.Amounts(u"g"_s, u"End of year balance"_s, years(nullptr, u"ceD5EndowmntEOYBal"));
        l.Note(u"2 Provide the estimated percentage of the current year end balance (line 1g, column (a)) held as:"_s);
        // Back to a single 104-wide column for the three percentages, after Part V's five year
        // columns.
        l.Columns(1, 104);
        l.Number(u"a"_s, u"Board designated or quasi-endowment (%)"_s, D(u"ceD5EstHeldQuassiEndow"_s));
        l.Number(u"b"_s, u"Permanent endowment (%)"_s, D(u"ceD5EstHeldPermantEndow"_s));
        l.Number(u"c"_s, u"Term endowment (%)"_s, D(u"ceD5EstHeldTermEndow"_s));
        l.Note(u"The percentages on lines 2a, 2b, and 2c should equal 100%."_s);
        l.YesNo(u"3a(i)"_s, u"Are there endowment funds not in the possession of the organization that are held and "
                            u"administered for the organization by unrelated organizations?"_s,
                D(u"ceD5EndowmntUnrelatedYN"_s));
        l.YesNo(u"(ii)"_s, u"... by related organizations?"_s, D(u"ceD5EndowmntRelatedYN"_s));
        l.YesNo(u"b"_s, u"If \"Yes\" on line 3a(ii), are the related organizations listed as required on "
                        u"Schedule R?"_s,
                D(u"ceD5ListSchdRYN"_s));

        l.Part(u"Part VI"_s, u"Land, Buildings, and Equipment"_s);
        l.Columns({u"(a) Cost or other basis (investment)"_s, u"(b) Cost or other basis (other)"_s,
                   u"(c) Accumulated depreciation"_s, u"(d) Book value"_s},
                  104);
        // Four columns per row, with nullptr for a cell that has no element. The total's line
        // number is the empty string, which still gives Rows a sixth number to read.
        Rows({{u"Land", {u"ceD6LandCostInv", u"ceD6LandCostOthr", nullptr, u"ceD6LandBookVal"}},
              {u"Buildings", {u"ceD6BldsCostInv", u"ceD6LBldsCostOthr", u"ceD6LBldsDesc", u"ceD6LBldsBookVal"}},
              {u"Leasehold improvements",
               {u"ceD6LeasImpCostInv", u"ceD6LeasImpCostOthr", u"ceD6LeasImpDesc", u"ceD6LeasImpBookVal"}},
              {u"Equipment", {u"ceD6EquipCostInv", u"ceD6EquipCostOthr", u"ceD6EquipDesc", u"ceD6EquipBookval"}},
              {u"Other", {u"ceD6OtherCostInv", u"ceD6OtherCostOthr", u"ceD6OtherDepr", u"ceD6OtherBookval"}},
              {u"Total. Add lines 1a through 1e. (Column (d) must equal Form 990, Part X, column (B), line 10c.)",
               {nullptr, nullptr, nullptr, u"ceD6BookvalTot"}}},
             {u"1a", u"b", u"c", u"d", u"e", u""});
    }
};

// ---------------------------------------------------------------- page 3: Parts VII to X

class TFmNz990SchD3_20 final : public TFmNz990SchDPage {
public:
    // Apart from the first two Part VII rows and the totals, page 3 reads print slots: 1 to 27, 31
    // to 57, 61 to 78, 81 to 96, 101 and 102. The print event must fill the same numbering.
    explicit TFmNz990SchD3_20(QWidget* parent = nullptr) : TFmNz990SchDPage(parent, u"990 - Sch D p3"_s, u"Page 3"_s)
    {
        TPrintLayout& l = Layout;
        // Opens a three-column table and places nine rows of slots, three per row, starting from
        // firstSlot. A firstSlot of 1 covers slots 1 to 27, and 31 covers slots 31 to 57.
        const auto investments = [&l](int firstSlot) {
            l.Table(QString(), QString(), {{u"(a) Description of security or category"_s, 250},
                                           {u"(b) Book value"_s, 104, TPrintLayout::TColumn::ckAmount},
                                           {u"(c) Method of valuation"_s, 80}});
            // Row k reads firstSlot + 3k and the two slots after it. For example, row 8 from
            // firstSlot 31 reads slots 55, 56 and 57.
            for (int row = 0; row < 9; ++row)
                l.Row({Slot(firstSlot + 3 * row), Slot(firstSlot + 3 * row + 1), Slot(firstSlot + 3 * row + 2)});
        };
        l.Part(u"Part VII"_s, u"Investments - Other Securities"_s);
        l.Table(QString(), QString(), {{u"(a) Description of security or category"_s, 250},
                                       {u"(b) Book value"_s, 104, TPrintLayout::TColumn::ckAmount},
                                       {u"(c) Method of valuation"_s, 80}});
        // The first two Part VII rows have no description path and bind their book value and
        // method of valuation to schedule elements.
        l.Row({QString(), D(u"ceD7FinDerivBookVal"_s), D(u"ceD7FinDerivMthdVal"_s)});
        l.Row({QString(), D(u"ceD7HldEqtyIntBookVal"_s), D(u"ceD7HldEqtyIntMthdVal"_s)});
        // Slots 1 to 27 hold the nine listed Part VII rows that follow the two element rows.
        investments(1);
        l.Columns(1, 104);
        l.Amount(QString(), u"Total. (Column (b) must equal Form 990, Part X, column (B) line 12.)"_s,
                 D(u"ceD7BookValTot"_s));

        l.Part(u"Part VIII"_s, u"Investments - Program Related"_s);
        // Part VIII's nine rows read slots 31 to 57.
        investments(31);
        l.Columns(1, 104);
        l.Amount(QString(), u"Total. (Column (b) must equal Form 990, Part X, column (B) line 13.)"_s,
                 D(u"ceD8InvstProgRelTot"_s));

        l.Part(u"Part IX"_s, u"Other Assets"_s);
        l.Table(QString(), QString(), {{u"(a) Description"_s, 330}, {u"(b) Book value"_s, 104,
                                                                     TPrintLayout::TColumn::ckAmount}});
        // Two slots per row: the description at 61 + 2k and the book value at 62 + 2k. Rows 0 to 8
        // therefore cover slots 61 to 78.
        for (int row = 0; row < 9; ++row)
            l.Row({Slot(61 + 2 * row), Slot(62 + 2 * row)});
        l.Columns(1, 104);
        l.Amount(QString(), u"Total. (Column (b) must equal Form 990, Part X, column (B) line 15.)"_s,
                 D(u"ceD9OthrAsstDtl"_s));

        l.Part(u"Part X"_s, u"Other Liabilities"_s);
        l.Columns(1, 104);
        l.Amount(u"1"_s, u"(1) Federal income taxes"_s, Slot(101));
        l.Table(QString(), QString(), {{u"(a) Description of liability"_s, 330}, {u"(b) Book value"_s, 104,
                                                                              TPrintLayout::TColumn::ckAmount}});
        // Eight rows, with row k reading slots 81 + 2k and 82 + 2k. The last row reads slots 95
        // and 96.
        for (int row = 0; row < 8; ++row)
            l.Row({Slot(81 + 2 * row), Slot(82 + 2 * row)});
        l.Columns(1, 104);
        l.Amount(QString(), u"Total. (Column (b) must equal Form 990, Part X, column (B) line 25.)"_s,
                 D(u"ceD10OthrLiabAmt"_s));
        l.Check(u"2"_s, u"Liability for uncertain tax positions: the text of the footnote is in Part XIII"_s,
                Slot(102));
    }
};

// ---------------------------------------------------------------- page 4: Parts XI and XII, then statements

class TFmNz990SchD4_13 final : public TFmNz990SchDPage {
public:
    // Page 4 reads schedule elements only: the two reconciliations, then the Part XIII heading.
    explicit TFmNz990SchD4_13(QWidget* parent = nullptr) : TFmNz990SchDPage(parent, u"990 - Sch D p4"_s, u"Page 4"_s)
    {
        TPrintLayout& l = Layout;
        l.Part(u"Part XI"_s, u"Reconciliation of Revenue per Audited Financial Statements With Revenue per Return"_s);
        l.Columns(1, 104);
        // Eleven rows pair in order with the eleven numbers from 1 to 5. A row added here needs
        // its number added to the list below.
        Rows({{u"Total revenue, gains, and other support per audited financial statements", {u"ceD12TotRevGain"}},
              {u"Net unrealized gains (losses) on investments", {u"ceD12UnrealizedGains"}},
              {u"Donated services and use of facilities", {u"ceD12DonatdSvc"}},
              {u"Recoveries of prior year grants", {u"ceD12RecovPrGrant"}},
              {u"Other (Describe in Part XIII.)", {u"ceD12Other"}},
              {u"Add lines 2a through 2d", {u"ceD12RecnRevAudtSum1"}},
              {u"Subtract line 2e from line 1", {u"ceD12RecnRevAudtDiff1"}},
              {u"Investment expenses not included on Form 990, Part VIII, line 7b", {u"ceD12InvestExpense"}},
              {u"Other (Describe in Part XIII.)", {u"ceD12Other2"}},
              {u"Add lines 4a and 4b", {u"ceD12RecnRevAudtSum2"}},
              {u"Total revenue. Add lines 3 and 4c. (This must equal Form 990, Part I, line 12.)",
               {u"ceD12RecnRevAudtDiff2"}}},
             {u"1", u"2a", u"b", u"c", u"d", u"e", u"3", u"4a", u"b", u"c", u"5"});
        l.Part(u"Part XII"_s,
               u"Reconciliation of Expenses per Audited Financial Statements With Expenses per Return"_s);
        l.Columns(1, 104);
        Rows({{u"Total expenses and losses per audited financial statements", {u"ceD13TotExpensLoss"}},
              {u"Donated services and use of facilities", {u"ceD13DoantedSvcFac"}},
              {u"Prior year adjustments", {u"ceD13PriorYrAdj"}},
              {u"Other losses", {u"ceD13LossRetd"}},
              {u"Other (Describe in Part XIII.)", {u"ceD13Other"}},
              {u"Add lines 2a through 2d", {u"ceD13RecnExpAudtSum1"}},
              {u"Subtract line 2e from line 1", {u"ceD13RecnExpAudtDiff1"}},
              {u"Investment expenses not included on Form 990, Part VIII, line 7b", {u"ceD13InvestExpense"}},
              {u"Other (Describe in Part XIII.)", {u"ceD13Other2"}},
              {u"Add lines 4a and 4b", {u"ceD13RecnExpAudtSum2"}},
              {u"Total expenses. Add lines 3 and 4c. (This must equal Form 990, Part I, line 18.)",
               {u"ceD13RecnExpAudtDiff2"}}},
             {u"1", u"2a", u"b", u"c", u"d", u"e", u"3", u"4a", u"b", u"c", u"5"});
        // Part XIII gets only its heading on this page.
        l.Part(u"Part XIII"_s, u"Supplemental Information"_s);
    }
};

// The statements' continuation page: the heading only.
class TFmNz990SchD5 final : public TFmNz990SchDPage {
public:
    // Passes false for boldHeader, so not even its name and EIN get the bold hook. The page holds
    // only what the base constructor lays out.
    explicit TFmNz990SchD5(QWidget* parent = nullptr)
        : TFmNz990SchDPage(parent, u"990 - Sch D p5"_s, u"(continued)"_s, false)
    {
    }
};

// Each page registers under its class name through RegisterPrintPage when this file's statics are
// initialized.
const TVelmoClass RegisteredFmNz990SchD1 = RegisterPrintPage<TFmNz990SchD1_10>(u"TFmNz990SchD1_10");
const TVelmoClass RegisteredFmNz990SchD2 = RegisterPrintPage<TFmNz990SchD2_13>(u"TFmNz990SchD2_13");
const TVelmoClass RegisteredFmNz990SchD3 = RegisterPrintPage<TFmNz990SchD3_20>(u"TFmNz990SchD3_20");
const TVelmoClass RegisteredFmNz990SchD4 = RegisterPrintPage<TFmNz990SchD4_13>(u"TFmNz990SchD4_13");
const TVelmoClass RegisteredFmNz990SchD5 = RegisterPrintPage<TFmNz990SchD5>(u"TFmNz990SchD5");

}  // namespace
