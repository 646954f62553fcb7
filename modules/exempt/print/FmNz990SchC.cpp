#include "modules/exempt/print/FmNz990SchC.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

// Each string is the name the host creates the page by and must equal the class it registers.
const TVelmoClass RegisteredFmNz990SchC1_08(u"TFmNz990SchC1_08",
                              [](QWidget* parent) -> QWidget* { return new TFmNz990SchC1_08(parent); });
const TVelmoClass RegisteredFmNz990SchC2_11(u"TFmNz990SchC2_11",
                              [](QWidget* parent) -> QWidget* { return new TFmNz990SchC2_11(parent); });
const TVelmoClass RegisteredFmNz990SchC3_08(u"TFmNz990SchC3_08",
                              [](QWidget* parent) -> QWidget* { return new TFmNz990SchC3_08(parent); });
const TVelmoClass RegisteredFmNz990SchC4_08(u"TFmNz990SchC4_08",
                              [](QWidget* parent) -> QWidget* { return new TFmNz990SchC4_08(parent); });

using C = TFmNz990SchCPage;

// Adds the "Dm990SchC." prefix, so callers pass only the bare element name.
void YesNo(TPrintLayout& l, const QString& line, const QString& caption, const QString& element)
{
    l.YesNo(line, caption, C::C(element));
}

// The same prefixing as YesNo, for an amount line; an empty line and caption give an amount row
// under the line before it.
void AmountLine(TPrintLayout& l, const QString& line, const QString& caption, const QString& element)
{
    l.Amount(line, caption, C::C(element));
}

}  // namespace

// Builds the element path; nothing here checks that the element exists in the module.
QString TFmNz990SchCPage::C(const QString& name) { return u"Dm990SchC."_s + name; }

// Every Schedule C page is tied to tax year 2023 and the title "Schedule C (Form 990)"; only the
// caption for the form list and the page caption differ.
TFmNz990SchCPage::TFmNz990SchCPage(QWidget* parent, const QString& taxForm, const QString& pageCaption)
    : TFmNz990Page(parent, taxForm, u"2023"_s, u"Schedule C (Form 990)"_s, pageCaption)
{
    SetHeader(u"Schedule C (Form 990)"_s, u"Political Campaign and Lobbying Activities"_s, pageCaption);
}

// Works from whatever Elements() holds when it is called, so it must run after the page's last
// layout call; elements added later would not be in the list.
void TFmNz990SchCPage::BoldHeader()
{
    QStringList plain;
    // Starting at index 2 leaves out the first two elements, which NameAndEIN places first on each
    // page, so every element after them goes into the list passed to BoldAll.
    for (qsizetype i = 2; i < Elements().size(); ++i)
        plain << Elements()[i]->objectName();
    BoldAll(plain);
}

TFmNz990SchC1_08::TFmNz990SchC1_08(QWidget* parent) : TFmNz990SchCPage(parent, u"990 - Sch C p1"_s, u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part I-A"_s, u"Complete if the organization is exempt under section 501(c) or is a section 527 "
                          u"organization."_s);
    // The same Columns(1, 104) call follows each multi-column block further down, to return to
    // this arrangement for the lines after it.
    l.Columns(1, 104);
    // An empty list gives a caption-only line with no field; its description is printed in Part IV
    // instead.
    l.Lines(u"1"_s, u"Provide a description of the organization's direct and indirect political campaign activities "
                    u"in Part IV."_s, {});
    AmountLine(l, u"2"_s, u"Political campaign activity expenditures"_s, u"ceC1aPoliticalExp"_s);
    l.Number(u"3"_s, u"Volunteer hours for political campaign activities"_s, C(u"ceC1aVolunteerHrs"_s));
    l.Part(u"Part I-B"_s, u"Complete if the organization is exempt under section 501(c)(3)."_s);
    AmountLine(l, u"1"_s, u"Enter the amount of any excise tax incurred by the organization under section 4955"_s,
               u"ceC1bAmtExciseTaxOrg"_s);
    AmountLine(l, u"2"_s, u"Enter the amount of any excise tax incurred by organization managers under section 4955"_s,
               u"ceC1bAmtExciseTaxOrgMgr"_s);
    YesNo(l, u"3"_s, u"If the organization incurred a section 4955 tax, did it file Form 4720 for this year?"_s,
          u"ceC1bFile4720ThisYrYN"_s);
    YesNo(l, u"4a"_s, u"Was a correction made?"_s, u"ceC1bCorrectionMadeYN"_s);
    l.Lines(u"b"_s, u"If \"Yes,\" describe in Part IV."_s, {});
    l.Part(u"Part I-C"_s, u"Complete if the organization is exempt under section 501(c), except section "
                          u"501(c)(3)."_s);
    AmountLine(l, u"1"_s, u"Enter the amount directly expended by the filing organization for section 527 exempt "
                          u"function activities"_s,
               u"ceC1cAmtDirctlyExpended"_s);
    AmountLine(l, u"2"_s, u"Enter the amount of the filing organization's funds contributed to other organizations for "
                          u"section 527 exempt function activities"_s,
               u"ceC1cAmtOrgInternalFunds"_s);
    AmountLine(l, u"3"_s, u"Total exempt function expenditures. Add lines 1 and 2."_s, u"ceC1cAmtOrgFundsTot"_s);
    YesNo(l, u"4"_s, u"Did the filing organization file Form 1120-POL for this year?"_s,
          u"ceC1cFile1120PolThisYrYN"_s);
    using TColumn = TPrintLayout::TColumn;
    // The only table on these pages bound to print slots rather than to module elements; its five
    // headings give the column widths.
    l.Table(u"5"_s,
            u"Enter the names, addresses and employer identification number (EIN) of all section 527 political "
            u"organizations to which the filing organization made payments."_s,
            {{u"(a) Name"_s, 160},
             {u"(b) Address"_s, 160},
             {u"(c) EIN"_s, 80},
             {u"(d) Amount paid from filing organization's funds"_s, 100, TColumn::ckAmount},
             {u"(e) Amount of political contributions received and promptly and directly delivered to a "
              u"separate political organization"_s,
              100, TColumn::ckAmount}});
    // Six rows of seven slots each, so first = 7 × row + 1. Worked for row 0: name 1, address 3,
    // EIN 5, the two amounts 6 and 7, and the second list puts slots 2 and 4 on a further line
    // under name and address. Row 5 uses 36 to 42, the last slot the table reads.
    for (int row = 0; row < 6; ++row) {
        const int first = row * 7 + 1;
        l.Row({Slot(first), Slot(first + 2), Slot(first + 4), Slot(first + 5), Slot(first + 6)},
              {Slot(first + 1), Slot(first + 3)});
    }
    BoldAll();
}

TFmNz990SchC2_11::TFmNz990SchC2_11(QWidget* parent) : TFmNz990SchCPage(parent, u"990 - Sch C p2"_s, u"Page 2"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part II-A"_s, u"Lobbying activities with the section 501(h) election"_s);
    l.Note(u"Complete if the organization is exempt under section 501(c)(3) and filed Form 5768 (election under "
           u"section 501(h))."_s);
    l.Check(u"A"_s, u"Check if the filing organization belongs to an affiliated group (and list in Part IV each "
                    u"affiliated group member's name, address, EIN, expenses, and share of excess lobbying "
                    u"expenditures)."_s,
            C(u"ceC2aBilOrgBlongAfilGrp"_s));
    l.Check(u"B"_s, u"Check if the filing organization checked box A and \"limited control\" provisions apply."_s,
            C(u"ceC2aLimitContrlProv"_s));
    // The lines from 1a to 1i each fill both columns, the filing organization's figure and the
    // affiliated group's figure.
    l.Columns({u"(a) Filing organization's totals"_s, u"(b) Affiliated group totals"_s});
    const struct {
        const char16_t *Line, *Caption, *Filing, *Group;
    } lines[] = {
        {u"1a", u"Total lobbying expenditures to influence public opinion (grassroots lobbying)",
         u"ceC2aFilingOrgGrassRtLobby", u"ceC2aAfilGrpGrassRtLobby"},
        {u"b", u"Total lobbying expenditures to influence a legislative body (direct lobbying)",
         u"ceC2aFilingOrgDirectLobby", u"ceC2aAfilGrpDirectLobby"},
        {u"c", u"Total lobbying expenditures (add lines 1a and 1b)", u"ceC2aFilingOrgLobTot", u"ceC2aAfilGrpLobTot"},
        {u"d", u"Other exempt purpose expenditures", u"ceC2aFilingOrgOthrExmpt", u"ceC2aAfilGrpOthrExmpt"},
        {u"e", u"Total exempt purpose expenditures (add lines 1c and 1d)", u"ceC2aFilingOrgExmptTot",
         u"ceC2aAfilGrpExmptTot"},
        {u"f", u"Lobbying nontaxable amount (from the section 4911 table)", u"ceC2aFilingOrgNonTxTot",
         u"ceC2aAfilGrpNonTxTot"},
        {u"g", u"Grassroots nontaxable amount (enter 25% of line 1f)", u"ceC2aFilingOrgGrRtTot",
         u"ceC2aAfilGrpGrRtTot"},
        {u"h", u"Subtract line 1g from line 1a. If zero or less, enter -0-", u"ceC2aFilingOrgCalc1",
         u"ceC2aAfilGrpCalc1"},
        {u"i", u"Subtract line 1f from line 1c. If zero or less, enter -0-", u"ceC2aFilingOrgCalc2",
         u"ceC2aAfilGrpCalc2"},
    };
    // Each table row gives the two element names in column order, filing organization first, group
    // second.
    for (const auto& line : lines)
        l.Amounts(QString::fromUtf16(line.Line), QString::fromUtf16(line.Caption),
                  {C(QString::fromUtf16(line.Filing)), C(QString::fromUtf16(line.Group))});
    l.Columns(1, 104);
    // The answer to line j is a single yes/no, so the single arrangement is restored before it.
    YesNo(l, u"j"_s, u"If there is an amount other than zero on either line 1h or line 1i, did the organization "
                     u"file Form 4720 reporting section 4911 tax for this year?"_s,
          u"ceC2aFile4720Rep4911YN"_s);
    l.Note(u"4-Year Averaging Period Under Section 4911(b) (Some organizations that made a section 501(h) election "
           u"do not have to complete all of the five columns below.)"_s);
    // Five columns for the four-year averaging table, four years and a total.
    l.Columns({u"(a) Year 1"_s, u"(b) Year 2"_s, u"(c) Year 3"_s, u"(d) Year 4"_s, u"(e) Total"_s}, 80);
    // An empty name passes through as an empty entry instead of being prefixed, so that column
    // stays blank and the other figures keep their column places.
    const auto years = [&l](const QString& line, const QString& caption, const QStringList& elements) {
        QStringList calcs;
        for (const QString& e : elements)
            calcs << (e.isEmpty() ? QString() : C(e));
        l.Amounts(line, caption, calcs);
    };
    // Year 1 reads the element for three years before (PrYr3) and Year 4 the current year, so the
    // columns run from the oldest year to the newest, with the total last.
    years(u"2a"_s, u"Lobbying nontaxable amount"_s,
          {u"ceC2aLobbyNonTxAmtPrYr3"_s, u"ceC2aLobbyNonTxAmtPrYr2"_s, u"ceC2aLobbyNonTxAmtPrYr1"_s,
           u"ceC2aLobbyNonTxAmtCurYr"_s, u"ceC2aLobbyNonTxAmtTot"_s});
    // Lines b and e have a figure only in the total column, the ceiling amount.
    years(u"b"_s, u"Lobbying ceiling amount (150% of line 2a, column (e))"_s,
          {QString(), QString(), QString(), QString(), u"ceC2aLobbyCeilAmtTot"_s});
    years(u"c"_s, u"Total lobbying expenditures"_s,
          {u"ceC2aLobbyExpTotPr3"_s, u"ceC2aLobbyExpTotPr2"_s, u"ceC2aLobbyExpTotPr1"_s, u"ceC2aLobbyExpTotCur"_s,
           u"ceC2aLobbyExpTot"_s});
    years(u"d"_s, u"Grassroots nontaxable amount"_s,
          {u"ceC2aGrassRtNonTxAmtPrYr3"_s, u"ceC2aGrassRtNonTxAmtPrYr2"_s, u"ceC2aGrassRtNonTxAmtPrYr1"_s,
           u"ceC2aGrassRtNonTxAmtCurYr"_s, u"ceC2aGrassRtNonTxAmtTot"_s});
    years(u"e"_s, u"Grassroots ceiling amount (150% of line 2d, column (e))"_s,
          {QString(), QString(), QString(), QString(), u"ceC2aGrassRtCeilAmtTot"_s});
    years(u"f"_s, u"Grassroots lobbying expenditures"_s,
          {u"ceC2aTotGrassRtPr3"_s, u"ceC2aTotGrassRtPr2"_s, u"ceC2aTotGrassRtPr1"_s, u"ceC2aTotGrassRtCur"_s,
           u"ceC2aTotGrassRtTot"_s});
    // Here BoldHeader is used, so the two heading elements are kept out of the list given to
    // BoldAll.
    BoldHeader();
}

TFmNz990SchC3_08::TFmNz990SchC3_08(QWidget* parent) : TFmNz990SchCPage(parent, u"990 - Sch C p3"_s, u"Page 3"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part II-B"_s, u"Lobbying activities without the section 501(h) election"_s);
    l.Note(u"Complete if the organization is exempt under section 501(c)(3) and has NOT filed Form 5768 (election "
           u"under section 501(h))."_s);
    // Part II-B pairs an answer column with an amount column.
    l.Columns({u"(a) Yes / No"_s, u"(b) Amount"_s});
    l.Lines(u"1"_s, u"During the year, did the filing organization attempt to influence foreign, national, state, "
                    u"or local legislation, including any attempt to influence public opinion on a legislative "
                    u"matter or referendum, through the use of:"_s,
            {});
    const struct {
        const char16_t *Line, *Caption, *Answer, *Amount;
    } lines[] = {
        {u"a", u"Volunteers?", u"ceC2bInfluThruVolYN", nullptr},
        {u"b", u"Paid staff or management (include compensation in expenses reported on lines 1c through 1i)?",
         u"ceC2bInfluThruPdStaffYN", u"ceC2bInfluThruPdStaffAmt"},
        {u"c", u"Media advertisements?", u"ceC2bInfluThruMediaYN", u"ceC2bInfluThruMediaAmt"},
        {u"d", u"Mailings to members, legislators, or the public?", u"ceC2bInfluThruMailYN",
         u"ceC2bInfluThruMailAmt"},
        {u"e", u"Publications, or published or broadcast statements?", u"ceC2bInfluThruPublcatnYN",
         u"ceC2bInfluThruPublcatnAmt"},
        {u"f", u"Grants to other organizations for lobbying purposes?", u"ceC2bInfluThruGrantYN",
         u"ceC2bInfluThruGrantAmt"},
        {u"g", u"Direct contact with legislators, their staffs, government officials, or a legislative body?",
         u"ceC2bInfluThruDirContYN", u"ceC2bInfluThruDirContAmt"},
        {u"h", u"Rallies, demonstrations, seminars, conventions, speeches, lectures, or any similar means?",
         u"ceC2bInfluThruRalliesYN", u"ceC2bInfluThruRalliesAmt"},
        {u"i", u"Other activities?", u"ceC2bInfluThruOtherYN", u"ceC2bInfluThruOtherAmt"},
    };
    // Each line prints its yes/no answer, and, when it has one, its amount on an unnumbered row
    // right under it. Line a has a null Amount, so it gets only the answer.
    for (const auto& line : lines) {
        YesNo(l, QString::fromUtf16(line.Line), QString::fromUtf16(line.Caption), QString::fromUtf16(line.Answer));
        if (line.Amount)
            AmountLine(l, QString(), QString(), QString::fromUtf16(line.Amount));
    }
    AmountLine(l, u"j"_s, u"Total. Add lines 1c through 1i"_s, u"ceC2bInflunceTot"_s);
    YesNo(l, u"2a"_s, u"Did the activities in line 1 cause the organization to be not described in section "
                      u"501(c)(3)?"_s,
          u"ceC2bActvtyNotDescYN"_s);
    AmountLine(l, u"b"_s, u"If \"Yes,\" enter the amount of any tax incurred under section 4912"_s,
               u"ceC2bActvtyNDescTx4912"_s);
    AmountLine(l, u"c"_s, u"If \"Yes,\" enter the amount of any tax incurred by organization managers under section "
                          u"4912"_s,
               u"ceC2bActvtyNDescOrgTx4912"_s);
    YesNo(l, u"d"_s, u"If the filing organization incurred a section 4912 tax, did it file Form 4720 for this "
                     u"year?"_s,
          u"ceC2bIncur4912TxFile4720YN"_s);
    l.Part(u"Part III-A"_s, u"Lobbying and political expenditures"_s);
    l.Note(u"Complete if the organization is exempt under section 501(c)(4), section 501(c)(5), or section "
           u"501(c)(6)."_s);
    // Part III-A has only yes/no answers, so the single arrangement is restored before it.
    l.Columns(1, 104);
    YesNo(l, u"1"_s, u"Were substantially all (90% or more) dues received nondeductible by members?"_s,
          u"ceC3AllRecvdNondedudctYN"_s);
    YesNo(l, u"2"_s, u"Did the organization make only in-house lobbying expenditures of $2,000 or less?"_s,
          u"ceC3OnlyInHouseLobbyExYN"_s);
    YesNo(l, u"3"_s, u"Did the organization agree to carry over lobbying and political campaign activity "
                     u"expenditures from the prior year?"_s,
          u"ceC3CarryOverExpendPrYrYN"_s);
    l.Part(u"Part III-B"_s, u"Dues and nondeductible expenditures"_s);
    l.Note(u"Complete if the organization is exempt under section 501(c)(4), section 501(c)(5), or section "
           u"501(c)(6) and if either (a) BOTH Part III-A, lines 1 and 2, are answered \"No\" OR (b) Part III-A, "
           u"line 3, is answered \"Yes.\""_s);
    AmountLine(l, u"1"_s, u"Dues, assessments and similar amounts from members"_s, u"ceC3DuesAssessAmtsFrMember"_s);
    l.Lines(u"2"_s, u"Section 162(e) nondeductible lobbying and political expenditures:"_s, {});
    AmountLine(l, u"a"_s, u"Current year"_s, u"ceC3NonDeductLobbyExpCurYr"_s);
    AmountLine(l, u"b"_s, u"Carryover from last year"_s, u"ceC3NonDeductLobbyExpLastYr"_s);
    AmountLine(l, u"c"_s, u"Total"_s, u"ceC3NonDductLobbyTot"_s);
    AmountLine(l, u"3"_s, u"Aggregate amount reported in section 6033(e)(1)(A) notices of nondeductible section 162(e) "
                          u"dues"_s,
               u"ceC3AggregateAmtReported"_s);
    AmountLine(l, u"4"_s, u"If notices were sent and the amount on line 2c exceeds the amount on line 3, what portion "
                          u"of the excess does the organization agree to carry over to the reasonable estimate of "
                          u"nondeductible lobbying and political expenditure next year?"_s,
               u"ceC3AmtCarryOverNextYr"_s);
    AmountLine(l, u"5"_s, u"Taxable amount of lobbying and political expenditures"_s, u"ceC3TaxAmtLobbyExp"_s);
    // Only the heading is laid out for Part IV on this page; the page after carries its
    // continuation.
    l.Part(u"Part IV"_s, u"Supplemental Information"_s);
    // BoldHeader is called last so that it lists every element placed on this page.
    BoldHeader();
}

// The statement pages after the third: the band and the name row, then the
// statement's lines.
TFmNz990SchC4_08::TFmNz990SchC4_08(QWidget* parent)
    : TFmNz990SchCPage(parent, u"990 - Sch C p4"_s, u"(continued)"_s)
{
    // This page holds only the name and EIN row and the Part IV band.
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part IV"_s, u"Supplemental Information (continued)"_s);
    // Uses BoldAll with no list, where pages 2 and 3 use BoldHeader.
    BoldAll();
}
