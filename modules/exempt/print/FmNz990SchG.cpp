// The print pages of Schedule G: page 1 (Part I, the professional
// fundraisers), page 2 (Part II, the events, and Part III lines 1 to 10),
// page 3 (Part III lines 11 to 17, with the statement below when there is
// one) and the statement page.

#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/NPrintSchG.h"

using namespace Qt::StringLiterals;
using namespace SchGPrint;

namespace {

// Prefixes a field name with the schedule's data module: G(u"ceGActMailSol"_s) gives
// "Dm990SchG.ceGActMailSol". Every field here that is not a Slot goes through it.
QString G(const QString& name) { return u"Dm990SchG."_s + name; }

// Shared base of the four Schedule G pages. It passes the tax year and schedule title to
// TFmNz990Page and sets the same header, so each page below only lays out its own body.
class TFmNz990SchGPage : public TFmNz990Page {
protected:
    // taxForm names the page, such as "990 - Sch G p1". pageCaption goes both to the base
    // constructor and to the header.
    TFmNz990SchGPage(QWidget* parent, const QString& taxForm, const QString& pageCaption)
        : TFmNz990Page(parent, taxForm, u"2023"_s, u"Schedule G (Form 990)"_s, pageCaption)
    {
        SetHeader(u"Schedule G (Form 990)"_s, u"Supplemental Information Regarding Fundraising or Gaming Activities"_s,
                  pageCaption);
    }
};

class TFmNz990SchG1 final : public TFmNz990SchGPage {
public:
    explicit TFmNz990SchG1(QWidget* parent = nullptr) : TFmNz990SchGPage(parent, u"990 - Sch G p1"_s, u"Page 1"_s)
    {
        using TColumn = TPrintLayout::TColumn;
        TPrintLayout l(*this);
        // Every page in these files starts with the name and EIN line before any Part.
        NameAndEIN(l);
        l.Part(u"Part I"_s, u"Fundraising Activities"_s);
        l.Note(u"1  Indicate whether the organization raised funds through any of the following activities. Check "
               u"all that apply."_s);
        l.Fields(u"a"_s, {Box(u"Mail solicitations"_s, G(u"ceGActMailSol"_s)),
                          Box(u"Internet and email solicitations"_s, G(u"ceGActEMailSol"_s)),
                          Box(u"Phone solicitations"_s, G(u"ceGActPhoneSol"_s)),
                          Box(u"In-person solicitations"_s, G(u"ceGActInPersSol"_s))});
        l.Fields(u"e"_s, {Box(u"Solicitation of non-government grants"_s, G(u"ceGActNonGovGrant"_s)),
                          Box(u"Solicitation of government grants"_s, G(u"ceGActGovGrant"_s)),
                          Box(u"Special fundraising events"_s, G(u"ceGActSpeEvent"_s))});
        l.Columns(1, 60);
        l.YesNo(u"2a"_s,
                u"Did the organization have a written or oral agreement with any individual (including officers, "
                u"directors, trustees, or key employees listed in Form 990, Part VII) or entity in connection with "
                u"professional fundraising services?"_s,
                G(u"ceGActAgreemnt"_s));
        l.Note(u"b  If \"Yes,\" list the 10 highest paid individuals or entities (fundraisers) pursuant to "
               u"agreements under which the fundraiser is to be compensated at least $5,000 by the organization."_s);
        // Column (iii) is two columns, "Yes" and "No", both fed from the same field. The widths
        // add up to 606: 180 + 76 + 56 + 30 + 3 × 88.
        l.Table(QString(), QString(),
                {{u"(i) Name and address of individual or entity (fundraiser)"_s, 180},
                 {u"(ii) Activity"_s, 76},
                 {u"(iii) Custody or control of funds? Yes"_s, 56, TColumn::ckBox},
                 {u"No"_s, 30, TColumn::ckBox},
                 {u"(iv) Gross receipts from activity"_s, 88, TColumn::ckAmount},
                 {u"(v) Amount paid to (or retained by) fundraiser"_s, 88, TColumn::ckAmount},
                 {u"(vi) Amount paid to (or retained by) organization"_s, 88, TColumn::ckAmount}});
        for (int k = 0; k < FundraiserRows; ++k) {
            // s turns a field index of fundraiser k into its slot, so each row reads only its own
            // fundraiser's fields.
            const auto s = [k](int field) { return Slot(FundraiserSlot(k, field)); };
            // The first list is the row's main line, in column order. Field 1 is left out of it
            // and goes on a second line under the name column. Field 3 appears twice, once for the
            // Yes box and once for the No box.
            const auto row = l.Row({s(0), s(2), s(3), s(3), s(4), s(5), s(6)}, {s(1)});
            // Index 3 is the second s(3), the No column. Setting bpXFalse on it is the only thing
            // that tells it apart from the Yes box beside it.
            row[3]->BoolPrint = bpXFalse;
        }
        // Three columns 88 wide match the widths of table columns (iv) to (vi), so the totals sit
        // under them.
        l.Columns(3, 88);
        l.Amounts(QString(), u"Total"_s,
                  {N(u"ceTotGrossRcpt"_s), N(u"ceTotAmtToCntr"_s), N(u"ceTotNetToOrg"_s)});
        l.Lines(u"3"_s,
                u"List all states in which the organization is registered or licensed to solicit contributions or "
                u"has been notified it is exempt from registration or licensing."_s,
                {Slot(71), Slot(72), Slot(73)}, StatesWidth + 1);
    }
};

class TFmNz990SchG2_12 final : public TFmNz990SchGPage {
public:
    explicit TFmNz990SchG2_12(QWidget* parent = nullptr)
        : TFmNz990SchGPage(parent, u"990 - Sch G p2"_s, u"Page 2"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part II"_s, u"Fundraising Events"_s);
        // Four columns, each 104 wide, for events (a) to (d); every Amounts call below fills them
        // in this order.
        l.Columns({u"(a) Event #1"_s, u"(b) Event #2"_s, u"(c) Other events"_s, u"(d) Total events"_s}, 104);
        // The events' names, on two lines, above their columns.
        for (const auto& names : {std::pair{1, 10}, std::pair{2, 11}}) {
            // Column (c) is names.first + 18, so the first pass uses slots 1, 10 and 19 and the
            // second uses 2, 11 and 20. Column (d) is left blank, and only the first line gets the
            // "(event type)" caption.
            const auto row = l.Amounts(QString(), names.first == 1 ? u"(event type)"_s : QString(),
                                       {Slot(names.first), Slot(names.second), Slot(names.first + 18), QString()});
            // Null entries in the returned row are skipped. Currency is turned off so event names
            // don't print as money.
            for (TQoElement* element : row)
                if (element)
                    element->Currency = false;
        }
        // Builds one Part II line from four slot numbers given in column order (a) to (d).
        const auto line = [&l](const QString& number, const QString& caption, std::initializer_list<int> slots) {
            QStringList calcs;
            for (int n : slots)
                calcs << Slot(n);
            l.Amounts(number, caption, calcs);
        };
        line(u"1"_s, u"Gross receipts"_s, {3, 12, 21, 28});
        line(u"2"_s, u"Less: Contributions"_s, {4, 13, 22, 29});
        line(u"3"_s, u"Gross income (line 1 minus line 2)"_s, {5, 14, 23, 30});
        line(u"4"_s, u"Cash prizes"_s, {6, 15, 24, 31});
        line(u"5"_s, u"Noncash prizes"_s, {7, 16, 25, 32});
        line(u"6"_s, u"Rent/facility costs"_s, {8, 17, 26, 33});
        line(u"7"_s, u"Food and beverages"_s, {35, 37, 39, 41});
        line(u"8"_s, u"Entertainment"_s, {36, 38, 40, 42});
        line(u"9"_s, u"Other direct expenses"_s, {9, 18, 27, 34});
        l.Amount(u"10"_s, u"Direct expense summary. Add lines 4 through 9 in column (d)"_s, Slot(71));
        l.Amount(u"11"_s, u"Net income summary. Subtract line 10 from line 3, column (d)"_s, Slot(72));

        l.Part(u"Part III"_s, u"Gaming"_s);
        l.Columns({u"(a) Bingo"_s, u"(b) Pull tabs/instant bingo/progressive bingo"_s, u"(c) Other gaming"_s,
                   u"(d) Total gaming"_s},
                  104);
        const auto gaming = [&l](const QString& number, const QString& caption, int offset, int total) {
            l.Amounts(number, caption, {Slot(43 + offset), Slot(51 + offset), Slot(59 + offset),
                                        total ? Slot(total) : QString()});
        };
        gaming(u"1"_s, u"Gross revenue"_s, 0, 73);
        gaming(u"2"_s, u"Cash prizes"_s, 1, 74);
        gaming(u"3"_s, u"Noncash prizes"_s, 2, 75);
        gaming(u"4"_s, u"Rent/facility costs"_s, 3, 76);
        gaming(u"5"_s, u"Other direct expenses"_s, 4, 77);
        // Per column, Yes and No read the same slot, and No is marked bpXFalse. The percentage
        // comes from the slot just before it: 48/49 for (a), 56/57 for (b) and 64/65 for (c).
        l.Fields(u"6"_s, {Caption(u"Volunteer labor (a):"_s), Box(u"Yes"_s, Slot(49)),
                          Box(u"No"_s, Slot(49), bpXFalse), Value(u"%"_s, Slot(48), 4),
                          Caption(u"(b):"_s), Box(u"Yes"_s, Slot(57)), Box(u"No"_s, Slot(57), bpXFalse),
                          Value(u"%"_s, Slot(56), 4), Caption(u"(c):"_s), Box(u"Yes"_s, Slot(65)),
                          Box(u"No"_s, Slot(65), bpXFalse), Value(u"%"_s, Slot(64), 4)});
        l.Amount(u"7"_s, u"Direct expense summary. Add lines 2 through 5 in column (d)"_s, Slot(78));
        l.Amount(u"8"_s, u"Net gaming income summary. Subtract line 7 from line 1, column (d)"_s, Slot(79));
        l.Text(u"9"_s, u"Enter the state(s) in which the organization conducts gaming activities"_s, Slot(50), 40);
        l.Columns(1, 60);
        l.YesNo(u"a"_s, u"Is the organization licensed to conduct gaming activities in each of these states?"_s,
                G(u"ceGameOrgLicensedYN"_s));
        l.Lines(u"b"_s, u"If \"No,\" explain:"_s, {Slot(58), Slot(66), Slot(67)}, NoteWidth);
        l.YesNo(u"10a"_s,
                u"Were any of the organization's gaming licenses revoked, suspended, or terminated during the tax "
                u"year?"_s,
                G(u"ceGameOrgLicRevokedYN"_s));
        l.Lines(u"b"_s, u"If \"Yes,\" explain:"_s, {Slot(68), Slot(69), Slot(70)}, NoteWidth);
    }
};

class TFmNz990SchG3 final : public TFmNz990SchGPage {
public:
    explicit TFmNz990SchG3(QWidget* parent = nullptr) : TFmNz990SchGPage(parent, u"990 - Sch G p3"_s, u"Page 3"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part III"_s, u"Gaming (continued)"_s);
        l.Columns(1, 60);
        l.YesNo(u"11"_s, u"Does the organization conduct gaming activities with nonmembers?"_s,
                G(u"ceGameOpNonMbrYN"_s));
        l.YesNo(u"12"_s,
                u"Is the organization a grantor, beneficiary or trustee of a trust, or a member of a partnership or "
                u"other entity formed to administer charitable gaming?"_s,
                G(u"ceGameOrgAMbrOfYN"_s));
        // In this file, width 60 is used for Yes/No lines and 104 for amounts, numbers and text.
        // The width is switched back and forth as the line kind changes.
        l.Columns(1, 104);
        l.Number(u"13a"_s, u"Percentage of gaming activity conducted in the organization's facility (%)"_s,
                 G(u"ceGamePctOpInFac"_s));
        l.Number(u"b"_s, u"Percentage of gaming activity conducted in an outside facility (%)"_s,
                 G(u"ceGamePctOpOutFac"_s));
        l.Text(u"14"_s, u"Name of the person who prepares the organization's gaming/special events books and records"_s,
               G(u"ceGameOpName"_s), 35);
        l.Text(QString(), u"Address"_s, Slot(1), 60);
        l.Columns(1, 60);
        l.YesNo(u"15a"_s,
                u"Does the organization have a contract with a third party from whom the organization receives gaming "
                u"revenue?"_s,
                G(u"ceGameOp3rdPartyYN"_s));
        l.Columns(1, 104);
        l.Amount(u"b"_s, u"Amount of gaming revenue received by the organization"_s, Slot(2));
        l.Amount(QString(), u"Amount of gaming revenue retained by the third party"_s, Slot(3));
        l.Text(u"c"_s, u"Name of the third party"_s, Slot(4), 35);
        l.Text(QString(), u"Address"_s, Slot(5), 60);
        l.Text(u"16"_s, u"Gaming manager's name"_s, G(u"ceGameMgrName"_s), 35);
        l.Amount(QString(), u"Gaming manager compensation"_s, G(u"ceGameMgrComp"_s));
        l.Text(QString(), u"Description of services provided"_s, Slot(6), ServicesWidth);
        l.Fields(QString(), {Box(u"Director/officer"_s, Slot(7)), Box(u"Employee"_s, Slot(8)),
                             Box(u"Independent contractor"_s, Slot(9))});
        l.Columns(1, 60);
        l.YesNo(u"17a"_s,
                u"Is the organization required under state law to make charitable distributions from the gaming "
                u"proceeds to retain the state gaming license?"_s,
                G(u"ceGameRqqCharityDistYN"_s));
        l.Columns(1, 104);
        l.Amount(u"b"_s, u"Amount of distributions required under state law to be distributed to other exempt "
                         u"organizations or spent in the organization's own exempt activities"_s,
                 G(u"ceGameRqqCharityDist"_s));
        // The statement's lines print below, from line 44 of its grid.
        l.Part(u"Part IV"_s, u"Supplemental Information"_s);
    }
};

// The statement's later pages: Part IV continued from the top.
class TFmNz990SchG4_10 final : public TFmNz990SchGPage {
public:
    explicit TFmNz990SchG4_10(QWidget* parent = nullptr)
        : TFmNz990SchGPage(parent, u"990 - Sch G p4"_s, u"Part IV (continued)"_s)
    {
        // This constructor lays out only the name and EIN line.
        TPrintLayout l(*this);
        NameAndEIN(l);
    }
};

// Each page class is registered under a string equal to its own class name. The constants exist
// only to run RegisterPrintPage while this file's statics are initialised.
const TVelmoClass RegisteredFmNz990SchG1 = RegisterPrintPage<TFmNz990SchG1>(u"TFmNz990SchG1");
const TVelmoClass RegisteredFmNz990SchG2_12 = RegisterPrintPage<TFmNz990SchG2_12>(u"TFmNz990SchG2_12");
const TVelmoClass RegisteredFmNz990SchG3 = RegisterPrintPage<TFmNz990SchG3>(u"TFmNz990SchG3");
const TVelmoClass RegisteredFmNz990SchG4_10 = RegisterPrintPage<TFmNz990SchG4_10>(u"TFmNz990SchG4_10");

}  // namespace
