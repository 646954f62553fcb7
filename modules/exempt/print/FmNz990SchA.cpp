// The print pages of Schedule A (Form 990): Parts I to V on pages 1 to 7
// and the page its statements print on. The print events of the schedule's
// data module fill the slots these pages read; the rest comes straight from
// the schedule's elements.
#include "modules/exempt/print/FmNz990Pages.h"

#include "host/runtime/calc/CalcElement.h"
#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

// Qualifies an element name with the schedule's data module. For example, A(u"ceA4InGovDocs"_s)
// gives "Dm990SchA.ceA4InGovDocs". Every element read by name on these pages goes through it,
// either here, in Years, or in a caller's own A() call.
QString A(const QString& name) { return u"Dm990SchA."_s + name; }

// What every Schedule A page shares: its header band and the name and EIN.
class TFmNz990SchAPage : public TFmNz990Page {
protected:
    // Every Schedule A page passes the same title both to the base and to SetHeader. Only the form
    // key, the tax year and the page caption differ from page to page, for example u"990 - Sch A
    // p4"_s with u"Page 4"_s.
    TFmNz990SchAPage(QWidget* parent, const QString& taxForm, const QString& taxYear, const QString& pageCaption)
        : TFmNz990Page(parent, taxForm, taxYear, u"Schedule A (Form 990)"_s, pageCaption)
    {
        SetHeader(u"Schedule A (Form 990)"_s, u"Public Charity Status and Public Support"_s, pageCaption);
    }

    // Each page here calls this right after constructing its layout, before its Part title, so the
    // name and EIN row is the first thing laid out.
    void Heading(TPrintLayout& l)
    {
        // Right after this call, Elements().back() is the last element NameAndEIN added, and the
        // next line treats it as the EIN. Nothing may be laid out between the two statements, or a
        // different element would be the one right-justified.
        l.NameAndEIN(N(u"ceGenName"_s), N(u"ceGenEIN"_s), 36);
        // The EIN stands at the right of its box, as amounts do.
        Elements().back()->Alignment = taRightJustify;
    }

    // The five years of a support schedule, oldest first, then the total.
    static constexpr int YearWidth = 84;
    // Gives each of the six heads the same width, 84, so the columns take 504 in all. Years passes
    // six element names in the same order, one under each head.
    static void YearColumns(TPrintLayout& l)
    {
        l.Columns({u"(a) 4th prior year"_s, u"(b) 3rd prior year"_s, u"(c) 2nd prior year"_s,
                   u"(d) Prior year"_s, u"(e) Tax year"_s, u"(f) Total"_s},
                  YearWidth);
    }
    // A line of the five years and its total: elements named by a stem and
    // the endings of the five years, then the total's own name.
    static void Years(TPrintLayout& l, const QString& line, const QString& caption, const QString& stem,
                      const QStringList& endings, const QString& total)
    {
        // Builds one qualified name per ending, in the order the endings are given, then appends
        // the total last so it falls under column (f). With stem ceA2PubSupGiftGrant and Part II's
        // endings this gives Dm990SchA.ceA2PubSupGiftGrantPrior4 through
        // Dm990SchA.ceA2PubSupGiftGrantCurYr, then Dm990SchA.ceA2PubSupGiftGrantTot. The endings
        // list must hold five entries to match the five year heads, and every caller here passes
        // five.
        QStringList calcs;
        for (const QString& ending : endings)
            calcs << A(stem + ending);
        calcs << A(total);
        l.Amounts(line, caption, calcs);
    }
    // The total column alone.
    static void Total(TPrintLayout& l, const QString& line, const QString& caption, const QString& calc)
    {
        // Unlike Years, this takes a name that is already qualified, so callers wrap it in A()
        // themselves.
        l.Amount(line, caption, calc);
    }
    // A percentage from a print slot, with its sign.
    static void Percent(TPrintLayout& l, const QString& line, const QString& caption, int slot)
    {
        // Three fields on one row: the caption, the slot's value, and a literal percent sign after
        // the value. The slot number is the page's own, so it is 5 or 6 on page 2 and 3 to 6 on
        // page 3.
        l.Fields(line, {Caption(caption), Value(QString(), Slot(slot), 7), Caption(u"%"_s)});
        // Every percentage line ends with the same Skip(17), so all of them are spaced alike.
        l.Skip(17);
    }
};

// ================================================================ page 1

class TFmNz990SchA1_16 final : public TFmNz990SchAPage {
public:
    // The whole page is built in this constructor, from the heading down, with the calls running
    // in the form's line order.
    explicit TFmNz990SchA1_16(QWidget* parent = nullptr)
        : TFmNz990SchAPage(parent, u"990 - Sch A p1"_s, u"2023"_s, u"Page 1"_s)
    {
        // The layout is a local bound to this page, so every l call, and every lambda that
        // captures l on the later pages, must run inside the constructor while it lives.
        TPrintLayout l(*this);
        Heading(l);
        l.Part(u"Part I"_s, u"Reason for Public Charity Status"_s);
        l.Note(u"The organization is not a private foundation because it is: (For lines 1 through 12, check only "
               u"one box.)"_s);
        l.Check(u"1"_s, u"A church, convention of churches, or association of churches described in section "
                        u"170(b)(1)(A)(i)."_s,
                Slot(1));
        l.Check(u"2"_s, u"A school described in section 170(b)(1)(A)(ii). (Attach Schedule E (Form 990).)"_s, Slot(2));
        l.Check(u"3"_s, u"A hospital or a cooperative hospital service organization described in section "
                        u"170(b)(1)(A)(iii)."_s,
                Slot(3));
        l.Check(u"4"_s, u"A medical research organization operated in conjunction with a hospital described in "
                        u"section 170(b)(1)(A)(iii)."_s,
                Slot(4));
        l.Text(QString(), u"Hospital's name, city, and state"_s, Slot(12), 60);
        l.Check(u"5"_s, u"An organization operated for the benefit of a college or university owned or operated by "
                        u"a governmental unit described in section 170(b)(1)(A)(iv). (Complete Part II.)"_s,
                Slot(5));
        l.Check(u"6"_s, u"A federal, state, or local government or governmental unit described in section "
                        u"170(b)(1)(A)(v)."_s,
                Slot(6));
        l.Check(u"7"_s, u"An organization that normally receives a substantial part of its support from a "
                        u"governmental unit or from the general public described in section 170(b)(1)(A)(vi). "
                        u"(Complete Part II.)"_s,
                Slot(7));
        l.Check(u"8"_s, u"A community trust described in section 170(b)(1)(A)(vi). (Complete Part II.)"_s, Slot(8));
        l.Check(u"9"_s, u"An agricultural research organization described in section 170(b)(1)(A)(ix) operated in "
                        u"conjunction with a land-grant college or university or a non-land-grant college of "
                        u"agriculture."_s,
                Slot(59));
        l.Text(QString(), u"College or university's name, city, and state"_s, Slot(60), 60);
        l.Check(u"10"_s, u"An organization that normally receives more than 33 1/3% of its support from "
                         u"contributions, membership fees, and gross receipts from activities related to its exempt "
                         u"functions, and no more than 33 1/3% from gross investment income and unrelated business "
                         u"taxable income. See section 509(a)(2). (Complete Part III.)"_s,
                Slot(9));
        l.Check(u"11"_s, u"An organization organized and operated exclusively to test for public safety. See "
                         u"section 509(a)(4)."_s,
                Slot(10));
        l.Check(u"12"_s, u"An organization organized and operated exclusively for the benefit of, to perform the "
                         u"functions of, or to carry out the purposes of one or more publicly supported organizations "
                         u"described in section 509(a)(1) or section 509(a)(2). See section 509(a)(3). Check the box "
                         u"on lines 12a through 12d that describes the type of supporting organization and complete "
                         u"lines 12e, 12f, and 12g."_s,
                Slot(11));
        // Boxes 12a to 12d read slots 13 to 16, and 12e reads slot 18. Each is a separate box with
        // its own slot, so nothing here stops more than one from printing.
        l.Check(u"a"_s, u"Type I. Operated, supervised, or controlled by its supported organization(s). Complete "
                        u"Part IV, Sections A and B."_s,
                Slot(13));
        l.Check(u"b"_s, u"Type II. Supervised or controlled in connection with its supported organization(s). "
                        u"Complete Part IV, Sections A and C."_s,
                Slot(14));
        l.Check(u"c"_s, u"Type III functionally integrated. Operated in connection with, and functionally "
                        u"integrated with, its supported organization(s). Complete Part IV, Sections A, D, and E."_s,
                Slot(15));
        l.Check(u"d"_s, u"Type III non-functionally integrated. Operated in connection with its supported "
                        u"organization(s), not functionally integrated. Complete Part IV, Sections A and D, and "
                        u"Part V."_s,
                Slot(16));
        l.Check(u"e"_s, u"Check this box if the organization received a written determination from the IRS that it "
                        u"is a Type I, Type II, Type III functionally integrated, or Type III non-functionally "
                        u"integrated supporting organization."_s,
                Slot(18));
        l.Columns(1, 60);
        // Line f prints a count rather than an amount, from slot 19.
        l.Number(u"f"_s, u"Enter the number of supported organizations"_s, Slot(19));

        using TColumn = TPrintLayout::TColumn;
        // Seven columns, 612 wide in all (194 + 80 + 70 + 60 + 24 + 92 + 92). Item (iv) is split
        // into a Yes box and a narrower No box, so each row has seven cells for six headed items.
        l.Table(u"g"_s, u"Provide the following information about the supported organization(s)."_s,
                {{u"(i) Name of supported organization"_s, 194},
                 {u"(ii) EIN"_s, 80, TColumn::ckNumber},
                 {u"(iii) Type of organization (lines 1-10 above)"_s, 70, TColumn::ckNumber},
                 {u"(iv) Listed in governing document? Yes"_s, 60, TColumn::ckBox},
                 {u"No"_s, 24, TColumn::ckBox},
                 {u"(v) Amount of monetary support"_s, 92, TColumn::ckAmount},
                 {u"(vi) Amount of other support"_s, 92, TColumn::ckAmount}});
        // There are five rows for up to five supported organizations, and each row takes its slots
        // from the base b.
        for (int row = 0; row < 5; ++row) {
            // Row 0 starts at slot 22 and row 4 at slot 50, so the rows reach up to slot 56, and
            // 57 and 58 are left for the Total row.
            const int b = 22 + 7 * row;
            // Both boxes of item (iv) read slot b + 3, so a single value drives the Yes/No pair.
            // The cells come back in the order the slots are passed, which makes cells[4] the No
            // box. With bpXFalse, that box marks X when the shared value is false, while the Yes
            // box keeps its default printing.
            const std::vector<TQoElement*> cells =
                l.Row({Slot(b), Slot(b + 1), Slot(b + 2), Slot(b + 3), Slot(b + 3), Slot(b + 5), Slot(b + 6)});
            // The second box of the pair answers No.
            cells[4]->BoolPrint = bpXFalse;
        }
        // The Total caption is placed by hand, two below the layout's current top, 200 wide and 11
        // high. The final true makes it bold.
        l.Label(u"Total"_s, TPrintLayout::CaptionLeft, l.Top() + 2, 200, 11, true);
        // The five blank names leave the first five cells empty, so slots 57 and 58 land under (v)
        // and (vi), the two amount columns.
        l.Row({QString(), QString(), QString(), QString(), QString(), Slot(57), Slot(58)});
        // Called last in every constructor here, once all of the page's elements exist.
        BoldAll();
    }
};

// ================================================================ page 2

class TFmNz990SchA2_08 final : public TFmNz990SchAPage {
public:
    explicit TFmNz990SchA2_08(QWidget* parent = nullptr)
        : TFmNz990SchAPage(parent, u"990 - Sch A p2"_s, u"2023"_s, u"Page 2"_s)
    {
        const QStringList prior{u"Prior4"_s, u"Prior3"_s, u"Prior2"_s, u"Prior1"_s, u"CurYr"_s};
        const QStringList totals{u"PrYr4"_s, u"PrYr3"_s, u"PrYr2"_s, u"PrYr1"_s, u"CurYr"_s};
        TPrintLayout l(*this);
        Heading(l);
        l.Part(u"Part II"_s, u"Support Schedule for Organizations Described in Sections 170(b)(1)(A)(iv) and "
                             u"170(b)(1)(A)(vi)"_s);
        l.Note(u"(Complete only if you checked the box on line 5, 7, or 8 of Part I or if the organization failed "
               u"to qualify under Part III. If the organization fails to qualify under the tests listed below, "
               u"please complete Part III.)"_s);
        l.Note(u"Section A. Public Support. Calendar year (or fiscal year beginning in)"_s);
        YearColumns(l);
        Years(l, u"1"_s, u"Gifts, grants, contributions, and membership fees received"_s, u"ceA2PubSupGiftGrant"_s,
              prior, u"ceA2PubSupGiftGrantTot"_s);
        Years(l, u"2"_s, u"Tax revenues levied for the organization's benefit"_s, u"ceA2PubSupTaxRev"_s, prior,
              u"ceA2PubSupTaxRevTot"_s);
        Years(l, u"3"_s, u"Services or facilities furnished by a governmental unit without charge"_s,
              u"ceA2PubSupValSVC"_s, prior, u"ceA2PubSupValSVCTot"_s);
        // Here the stem is also the total. With the totals endings the years read
        // Dm990SchA.ceA2PubSupTotPrYr4 through Dm990SchA.ceA2PubSupTotCurYr, and column (f) reads
        // Dm990SchA.ceA2PubSupTot itself.
        Years(l, u"4"_s, u"Total. Add lines 1 through 3"_s, u"ceA2PubSupTot"_s, totals, u"ceA2PubSupTot"_s);
        Total(l, u"5"_s, u"The portion of total contributions by each person included on line 1 that exceeds 2% "
                         u"of the amount shown on line 11, column (f)"_s,
              A(u"ceA2ExceedsPers2Pct"_s));
        Total(l, u"6"_s, u"Public support. Subtract line 5 from line 4"_s, A(u"ceA2PubSupTotL2"_s));
        l.Note(u"Section B. Total Support"_s);
        Years(l, u"7"_s, u"Amounts from line 4"_s, u"ceA2PubSupTot"_s, totals, u"ceA2PubSupTot"_s);
        Years(l, u"8"_s, u"Gross income from interest, dividends, rents, royalties, and similar sources"_s,
              u"ceA2TotSupGrosInc"_s, prior, u"ceA2TotSupGrosInc"_s);
        Years(l, u"9"_s, u"Net income from unrelated business activities"_s, u"ceA2TotSupNetInc"_s, prior,
              u"ceA2TotSupNetInc"_s);
        Years(l, u"10"_s, u"Other income (explained in Part VI)"_s, u"ceA2TotSupOthrInc"_s, prior,
              u"ceA2TotSupOthrInc"_s);
        Total(l, u"11"_s, u"Total support. Add lines 7 through 10"_s, A(u"ceA2TotSupAll"_s));
        Total(l, u"12"_s, u"Gross receipts from related activities, etc."_s, A(u"ceA2GrossRcptFrRelAct"_s));
        l.Check(u"13"_s, u"First 5 years. If the Form 990 is for the organization's first, second, third, fourth, "
                         u"or fifth tax year as a section 501(c)(3) organization, check this box and stop here"_s,
                A(u"ceA2FirstFiveTest"_s));
        l.Note(u"Section C. Computation of Public Support Percentage"_s);
        Percent(l, u"14"_s, u"Public support percentage for the tax year (line 6, column (f), divided by line 11, "
                            u"column (f))"_s,
                5);
        Percent(l, u"15"_s, u"Public support percentage from the prior year's Schedule A, Part II, line 14"_s, 6);
        l.Check(u"16a"_s, u"33 1/3% support test, tax year. If the organization did not check the box on line 13, "
                          u"and line 14 is 33 1/3% or more, check this box and stop here. The organization "
                          u"qualifies as a publicly supported organization"_s,
                Slot(7));
        l.Check(u"b"_s, u"33 1/3% support test, prior year. If the organization did not check a box on line 13 or "
                        u"16a, and line 15 is 33 1/3% or more, check this box and stop here. The organization "
                        u"qualifies as a publicly supported organization"_s,
                Slot(1));
        l.Check(u"17a"_s, u"10%-facts-and-circumstances test, tax year. If the organization did not check a box on "
                          u"line 13, 16a, or 16b, and line 14 is 10% or more, and if the organization meets the "
                          u"facts-and-circumstances test, check this box and stop here. Explain in Part VI how the "
                          u"organization meets the test."_s,
                Slot(2));
        l.Check(u"b"_s, u"10%-facts-and-circumstances test, prior year. If the organization did not check a box on "
                        u"line 13, 16a, 16b, or 17a, and line 15 is 10% or more, and if the organization meets the "
                        u"facts-and-circumstances test, check this box and stop here. Explain in Part VI how the "
                        u"organization meets the test."_s,
                Slot(3));
        l.Check(u"18"_s, u"Private foundation. If the organization did not check a box on line 13, 16a, 16b, 17a, "
                         u"or 17b, check this box and see instructions"_s,
                Slot(4));
        BoldAll();
    }
};

// ================================================================ page 3

class TFmNz990SchA3_08 final : public TFmNz990SchAPage {
public:
    explicit TFmNz990SchA3_08(QWidget* parent = nullptr)
        : TFmNz990SchAPage(parent, u"990 - Sch A p3"_s, u"2023"_s, u"Page 3"_s)
    {
        // Part III uses a single ending list, PrYr4 to CurYr, for both its input lines and its
        // computed lines.
        const QStringList years{u"PrYr4"_s, u"PrYr3"_s, u"PrYr2"_s, u"PrYr1"_s, u"CurYr"_s};
        TPrintLayout l(*this);
        Heading(l);
        l.Part(u"Part III"_s, u"Support Schedule for Organizations Described in Section 509(a)(2)"_s);
        l.Note(u"(Complete only if you checked the box on line 10 of Part I or if the organization failed to "
               u"qualify under Part II. If the organization fails to qualify under the tests listed below, please "
               u"complete Part II.)"_s);
        l.Note(u"Section A. Public Support. Calendar year (or fiscal year beginning in)"_s);
        YearColumns(l);
        Years(l, u"1"_s, u"Gifts, grants, contributions, and membership fees received"_s, u"ceA3GiftGrantRcvd"_s,
              years, u"ceA3GiftGrantRcvdTot"_s);
        Years(l, u"2"_s, u"Gross receipts from admissions, merchandise, services, or facilities in related "
                         u"activities"_s,
              u"ceA3GrosRcptRelTxExmp"_s, years, u"ceA3GrosRcptRelTxExmpTot"_s);
        Years(l, u"3"_s, u"Gross receipts from activities that are not an unrelated trade or business"_s,
              u"ceA3GrosRcptAct"_s, years, u"ceA3GrosRcptActTot"_s);
        Years(l, u"4"_s, u"Tax revenues levied for the organization's benefit"_s, u"ceA3TxRevLvy"_s, years,
              u"ceA3TxRevLvyTot"_s);
        Years(l, u"5"_s, u"Services or facilities furnished by a governmental unit without charge"_s,
              u"ceA3ValSvcNoCh"_s, years, u"ceA3ValSvcNoChTot"_s);
        Years(l, u"6"_s, u"Total. Add lines 1 through 5"_s, u"ceAA3PubSupTot"_s, years, u"ceAA3PubSupTot"_s);
        Years(l, u"7a"_s, u"Amounts on lines 2 and 3 received from disqualified persons"_s,
              u"ceA3AmtFrDisqualPers"_s, years, u"ceA3AmtFrDisqualPersTot"_s);
        Years(l, u"b"_s, u"Amounts on lines 2 and 3 from others exceeding $5,000 or 1% of line 13"_s,
              u"ceA3AmtsInclExceed"_s, years, u"ceA3AmtsInclExceedTot"_s);
        Years(l, u"c"_s, u"Add lines 7a and 7b"_s, u"ceA3AmtDisqExcsTot"_s, years, u"ceA3AmtDisqExcsTot"_s);
        Total(l, u"8"_s, u"Public support. Subtract line 7c from line 6"_s, A(u"ceA3PublicSupTotal"_s));
        l.Note(u"Section B. Total Support"_s);
        Years(l, u"9"_s, u"Amounts from line 6"_s, u"ceAA3PubSupTot"_s, years, u"ceAA3PubSupTot"_s);
        Years(l, u"10a"_s, u"Gross income from interest, dividends, rents, royalties, and similar sources"_s,
              u"ceA3TSGrosIncome"_s, years, u"ceA3TSGrosIncomeTot"_s);
        Years(l, u"b"_s, u"Unrelated business taxable income from businesses acquired after June 30, 1975"_s,
              u"ceA3TSUnrelBusTxInc"_s, years, u"ceA3TSUnrelBusTxIncTot"_s);
        l.Amounts(u"c"_s, u"Add lines 10a and 10b"_s,
                  {A(u"ceA3TSGrIncUnrlBTxTotPr4"_s), A(u"ceA3TSGrIncUnrlBTxTotPr3"_s),
                   A(u"ceA3TSGrIncUnrlBTxTotPr2"_s), A(u"ceA3TSGrIncUnrlBTxTotPr1"_s),
                   A(u"ceA3TSGrIncUnrlBTxTotCur"_s), A(u"ceA3TSGrIncUnrlBTxTot"_s)});
        Years(l, u"11"_s, u"Net income from unrelated business activities not on line 10b"_s,
              u"ceA3TSNetIncFrBus"_s, years, u"ceA3ceA3TSNetIncFrBusTot"_s);
        Years(l, u"12"_s, u"Other income (explained in Part VI)"_s, u"ceA3TSOtherInc"_s, years,
              u"ceA3ceA3TSOtherIncTot"_s);
        Years(l, u"13"_s, u"Total support. Add lines 9, 10c, 11, and 12"_s, u"ceA3TotalSup"_s, years,
              u"ceA3TotalSupTot"_s);
        l.Check(u"14"_s, u"First 5 years. If the Form 990 is for the organization's first, second, third, fourth, "
                         u"or fifth tax year as a section 501(c)(3) organization, check this box and stop here"_s,
                A(u"ceA3First5StopTest"_s));
        l.Note(u"Section C. Computation of Public Support Percentage"_s);
        Percent(l, u"15"_s, u"Public support percentage for the tax year (line 8, column (f), divided by line 13, "
                            u"column (f))"_s,
                3);
        Percent(l, u"16"_s, u"Public support percentage from the prior year's Schedule A, Part III, line 15"_s, 4);
        // Section D's two percentages continue the page's numbering with slots 5 and 6.
        l.Note(u"Section D. Computation of Investment Income Percentage"_s);
        Percent(l, u"17"_s, u"Investment income percentage for the tax year (line 10c, column (f), divided by "
                            u"line 13, column (f))"_s,
                5);
        Percent(l, u"18"_s, u"Investment income percentage from the prior year's Schedule A, Part III, line 17"_s, 6);
        l.Check(u"19a"_s, u"33 1/3% support tests, tax year. If the organization did not check the box on line 14, "
                          u"and line 15 is more than 33 1/3%, and line 17 is not more than 33 1/3%, check this box "
                          u"and stop here. The organization qualifies as a publicly supported organization"_s,
                Slot(7));
        l.Check(u"b"_s, u"33 1/3% support tests, prior year. If the organization did not check a box on line 14 or "
                        u"19a, and line 16 is more than 33 1/3%, and line 18 is not more than 33 1/3%, check this "
                        u"box and stop here. The organization qualifies as a publicly supported organization"_s,
                Slot(1));
        l.Check(u"20"_s, u"Private foundation. If the organization did not check a box on line 14, 19a, or 19b, "
                         u"check this box and see instructions"_s,
                Slot(2));
        BoldAll();
    }
};

// ================================================================ page 4

class TFmNz990SchA4 final : public TFmNz990SchAPage {
public:
    explicit TFmNz990SchA4(QWidget* parent = nullptr)
        : TFmNz990SchAPage(parent, u"990 - Sch A p4"_s, u"2023"_s, u"Page 4"_s)
    {
        TPrintLayout l(*this);
        Heading(l);
        l.Part(u"Part IV"_s, u"Supporting Organizations"_s);
        l.Note(u"(Complete only if you checked a box on line 12 of Part I. If you checked box 12a, Part I, "
               u"complete Sections A and B. If you checked box 12b, Part I, complete Sections A and C. If you "
               u"checked box 12c, Part I, complete Sections A, D, and E. If you checked box 12d, Part I, complete "
               u"Sections A and D, and complete Part V.)"_s);
        l.Note(u"Section A. All Supporting Organizations"_s);
        // Captures l by reference, so it is only usable while l lives, which is for the rest of
        // this constructor.
        const auto ask = [&l](const QString& line, const QString& caption, const QString& calc) {
            l.YesNo(line, caption, calc);
        };
        ask(u"1"_s, u"Are all of the organization's supported organizations listed by name in the organization's "
                    u"governing documents? If \"No,\" describe in Part VI how the supported organizations are "
                    u"designated."_s,
            A(u"ceA4InGovDocs"_s));
        ask(u"2"_s, u"Did the organization have any supported organization that does not have an IRS "
                    u"determination of status under section 509(a)(1) or (2)? If \"Yes,\" explain in Part VI how "
                    u"the organization determined that it was so described."_s,
            A(u"ceA4NoStatus"_s));
        ask(u"3a"_s, u"Did the organization have a supported organization described in section 501(c)(4), (5), or "
                     u"(6)? If \"Yes,\" answer lines 3b and 3c below."_s,
            A(u"ceA4SuppC4"_s));
        // The follow-up questions 3b, 3c, 4b, 4c, 5b and 10b read slots 1 to 4, then 6 for 5b and
        // 5 for 10b. The lead-in and stand-alone questions read their elements through A().
        ask(u"b"_s, u"Did the organization confirm that each supported organization qualified under section "
                    u"501(c)(4), (5), or (6) and satisfied the public support tests under section 509(a)(2)? If "
                    u"\"Yes,\" describe in Part VI when and how."_s,
            Slot(1));
        ask(u"c"_s, u"Did the organization ensure that all support to such organizations was used exclusively for "
                    u"section 170(c)(2)(B) purposes? If \"Yes,\" explain in Part VI what controls the organization "
                    u"put in place."_s,
            Slot(2));
        ask(u"4a"_s, u"Was any supported organization not organized in the United States (\"foreign supported "
                     u"organization\")? If \"Yes,\" and if you checked box 12a or 12b in Part I, answer lines 4b "
                     u"and 4c below."_s,
            A(u"ceA4Foreign"_s));
        ask(u"b"_s, u"Did the organization have ultimate control and discretion in deciding whether to make grants "
                    u"to the foreign supported organization? If \"Yes,\" describe in Part VI how."_s,
            Slot(3));
        ask(u"c"_s, u"Did the organization support any foreign supported organization that does not have an IRS "
                    u"determination under sections 501(c)(3) and 509(a)(1) or (2)? If \"Yes,\" explain in Part VI "
                    u"what controls the organization used."_s,
            Slot(4));
        ask(u"5a"_s, u"Did the organization add, substitute, or remove any supported organizations during the tax "
                     u"year? If \"Yes,\" answer lines 5b and 5c below (if applicable) and provide detail in "
                     u"Part VI."_s,
            A(u"ceA4ChgInSupp"_s));
        ask(u"b"_s, u"Type I or Type II only. Was any added or substituted supported organization part of a class "
                    u"already designated in the organization's organizing document?"_s,
            Slot(6));
        ask(u"c"_s, u"Substitutions only. Was the substitution the result of an event beyond the organization's "
                    u"control?"_s,
            A(u"ceA4Substitute"_s));
        ask(u"6"_s, u"Did the organization provide support to anyone other than its supported organizations, "
                    u"individuals of the charitable class they benefit, or other supporting organizations of the "
                    u"same supported organizations? If \"Yes,\" provide detail in Part VI."_s,
            A(u"ceA4SupportForOth"_s));
        ask(u"7"_s, u"Did the organization provide a grant, loan, compensation, or other similar payment to a "
                    u"substantial contributor, a family member of one, or a 35% controlled entity with regard to "
                    u"one? If \"Yes,\" complete Part I of Schedule L (Form 990)."_s,
            A(u"ceA4GrantToContrib"_s));
        ask(u"8"_s, u"Did the organization make a loan to a disqualified person (as defined in section 4958) not "
                    u"described on line 7? If \"Yes,\" complete Part I of Schedule L (Form 990)."_s,
            A(u"ceA4LoanToDisqual"_s));
        ask(u"9a"_s, u"Was the organization controlled directly or indirectly at any time during the tax year by "
                     u"one or more disqualified persons as defined in section 4946? If \"Yes,\" provide detail in "
                     u"Part VI."_s,
            A(u"ceA4CtrlByDisqual"_s));
        ask(u"b"_s, u"Did one or more disqualified persons (as defined on line 9a) hold a controlling interest in "
                    u"any entity in which the supporting organization had an interest? If \"Yes,\" provide detail in "
                    u"Part VI."_s,
            A(u"ceA4DisqualInSupp"_s));
        ask(u"c"_s, u"Did a disqualified person (as defined on line 9a) have an ownership interest in, or derive "
                    u"any personal benefit from, assets in which the supporting organization also had an interest? "
                    u"If \"Yes,\" provide detail in Part VI."_s,
            A(u"ceA4DisqualBenefits"_s));
        ask(u"10a"_s, u"Was the organization subject to the excess business holdings rules of section 4943 because "
                      u"of section 4943(f)? If \"Yes,\" answer line 10b below."_s,
            A(u"ceA4HoldingRule"_s));
        ask(u"b"_s, u"Did the organization have any excess business holdings in the tax year? (Use Schedule C, Form "
                    u"4720, to determine whether the organization had excess business holdings.)"_s,
            Slot(5));
        BoldAll();
    }
};

// ================================================================ page 5

// Part IV continued: the gifts of line 11 and Sections B to E, which ask
// only the types of supporting organization they name; the print event
// leaves the other sections empty.
class TFmNz990SchA5Page : public TFmNz990SchAPage {
public:
    // The Integral Part Test's method (Section E, line 1), one box each.
    bool QoElement21PrintX(ICalcElement* value) const { return value && value->Text() == u"A"; }
    bool QoElement18PrintX(ICalcElement* value) const { return value && value->Text() == u"B"; }
    bool QoElement17PrintX(ICalcElement* value) const { return value && value->Text() == u"C"; }

protected:
    // Protected, so it is built only through the two year variants below. Those differ only in the
    // tax year they pass on, and both use the form key u"990 - Sch A p5"_s.
    TFmNz990SchA5Page(QWidget* parent, const QString& taxYear)
        : TFmNz990SchAPage(parent, u"990 - Sch A p5"_s, taxYear, u"Page 5"_s)
    {
        TPrintLayout l(*this);
        Heading(l);
        l.Part(u"Part IV"_s, u"Supporting Organizations (continued)"_s);
        const auto ask = [&l](const QString& line, const QString& caption, const QString& calc) {
            l.YesNo(line, caption, calc);
        };
        l.Lines(u"11"_s, u"Has the organization accepted a gift or contribution from any of the following "
                         u"persons?"_s,
                {});
        ask(u"a"_s, u"A person who directly or indirectly controls, either alone or together with persons "
                    u"described on lines 11b and 11c below, the governing body of a supported organization?"_s,
            A(u"ceA4ContribByPers"_s));
        ask(u"b"_s, u"A family member of a person described on line 11a above?"_s, A(u"ceA4ContribByFam"_s));
        ask(u"c"_s, u"A 35% controlled entity of a person described on line 11a or 11b above? If \"Yes\" to line "
                    u"11a, 11b, or 11c, provide detail in Part VI."_s,
            A(u"ceA4ContribBy35"_s));

        l.Note(u"Section B. Type I Supporting Organizations"_s);
        // Sections B to D read slots 1 to 6 in the order they appear, and Section E continues with
        // slots 7 to 11.
        ask(u"1"_s, u"Did the governing body of the supported organization(s) have the power to regularly appoint "
                    u"or elect at least a majority of the organization's officers, directors, or trustees at all "
                    u"times during the tax year? If \"No,\" describe in Part VI how the supported organization(s) "
                    u"effectively operated, supervised, or controlled the organization's activities."_s,
            Slot(1));
        ask(u"2"_s, u"Did the organization operate for the benefit of any supported organization other than the "
                    u"supported organization(s) that operated, supervised, or controlled it? If \"Yes,\" explain in "
                    u"Part VI how providing such benefit carried out their purposes."_s,
            Slot(2));

        l.Note(u"Section C. Type II Supporting Organizations"_s);
        ask(u"1"_s, u"Were a majority of the organization's directors or trustees during the tax year also a majority "
                    u"of the directors or trustees of each of the organization's supported organization(s)? If "
                    u"\"No,\" describe in Part VI how control or management was vested in the same persons."_s,
            Slot(3));

        l.Note(u"Section D. All Type III Supporting Organizations"_s);
        ask(u"1"_s, u"Did the organization provide to each of its supported organizations, by the last day of the "
                    u"fifth month of its tax year, a written notice of the support provided during the prior tax "
                    u"year, a copy of its most recent Form 990, and copies of its governing documents?"_s,
            Slot(4));
        ask(u"2"_s, u"Were any of the organization's officers, directors, or trustees either appointed or elected by "
                    u"the supported organization(s) or serving on the governing body of a supported organization? If "
                    u"\"No,\" explain in Part VI how the organization maintained a close and continuous working "
                    u"relationship."_s,
            Slot(5));
        ask(u"3"_s, u"By reason of the relationship described on line 2, did the organization's supported "
                    u"organizations have a significant voice in its investment policies and in directing the use of "
                    u"its income or assets at all times during the tax year? If \"Yes,\" describe their role in "
                    u"Part VI."_s,
            Slot(6));

        l.Note(u"Section E. Type III Functionally Integrated Supporting Organizations"_s);
        // The three methods are drawn as three boxes that all read slot 7. Each box's OnPrintX
        // then decides from the slot's text whether that box marks X.
        l.Lines(u"1"_s, u"Check the box next to the method that the organization used to satisfy the Integral Part "
                        u"Test during the year:"_s,
                {});
        // Pairs each box's element name with its caption, in the order a, b, c. The names must
        // match the Element() lookups below, or those lookups would not find these boxes.
        const std::pair<const char16_t*, const char16_t*> methods[] = {
            {u"QoElement21", u"The organization satisfied the Activities Test. Complete line 2 below."},
            {u"QoElement18", u"The organization is the parent of each of its supported organizations. Complete line 3 "
                             u"below."},
            {u"QoElement17", u"The organization supported a governmental entity. Describe in Part VI how you "
                             u"supported a governmental entity."},
        };
        const char16_t* letters[] = {u"a", u"b", u"c"};
        // Each box is named right after it is made, so all three names exist by the time Element()
        // looks them up below.
        for (int i = 0; i < 3; ++i) {
            TQoElement* box = l.Check(QString::fromUtf16(letters[i]), QString::fromUtf16(methods[i].second), Slot(7));
            l.Name(box, QString::fromUtf16(methods[i].first));
        }
        // The handlers test the shared slot 7 value. Text "A" marks only 1a, "B" only 1b and "C"
        // only 1c, while any other text or a null value leaves all three blank. For example, a
        // value of "B" prints X on the parent box alone.
        Element(u"QoElement21"_s)->OnPrintX = [this](ICalcElement* value) { return QoElement21PrintX(value); };
        Element(u"QoElement18"_s)->OnPrintX = [this](ICalcElement* value) { return QoElement18PrintX(value); };
        Element(u"QoElement17"_s)->OnPrintX = [this](ICalcElement* value) { return QoElement17PrintX(value); };

        l.Lines(u"2"_s, u"Activities Test. Answer lines 2a and 2b below."_s, {});
        ask(u"a"_s, u"Did substantially all of the organization's activities during the tax year directly further "
                    u"the exempt purposes of the supported organization(s) to which it was responsive? If \"Yes,\" "
                    u"identify them in Part VI and explain how."_s,
            Slot(8));
        ask(u"b"_s, u"Did the activities described on line 2a constitute activities that, but for the "
                    u"organization's involvement, one or more of its supported organization(s) would have been "
                    u"engaged in? If \"Yes,\" explain in Part VI."_s,
            Slot(9));
        l.Lines(u"3"_s, u"Parent of Supported Organizations. Answer lines 3a and 3b below."_s, {});
        ask(u"a"_s, u"Did the organization have the power to regularly appoint or elect a majority of the officers, "
                    u"directors, or trustees of each of the supported organizations? Provide details in Part VI."_s,
            Slot(10));
        ask(u"b"_s, u"Did the organization exercise a substantial degree of direction over the policies, programs, "
                    u"and activities of each of its supported organizations? If \"Yes,\" describe its role in "
                    u"Part VI."_s,
            Slot(11));
        BoldAll();
    }
};

// Returns up to 2021.
class TFmNz990SchA5 final : public TFmNz990SchA5Page {
public:
    // Builds page 5 with tax year u"2021"_s. The layout is identical to TFmNz990SchA5_22's.
    explicit TFmNz990SchA5(QWidget* parent = nullptr) : TFmNz990SchA5Page(parent, u"2021"_s) {}
};

// Returns from 2022.
class TFmNz990SchA5_22 final : public TFmNz990SchA5Page {
public:
    // The same page with tax year u"2023"_s, the year every other page in this file passes.
    explicit TFmNz990SchA5_22(QWidget* parent = nullptr) : TFmNz990SchA5Page(parent, u"2023"_s) {}
};

// ================================================================ page 6

class TFmNz990SchA6 final : public TFmNz990SchAPage {
public:
    explicit TFmNz990SchA6(QWidget* parent = nullptr)
        : TFmNz990SchAPage(parent, u"990 - Sch A p6"_s, u"2023"_s, u"Page 6"_s)
    {
        TPrintLayout l(*this);
        Heading(l);
        l.Part(u"Part V"_s, u"Type III Non-Functionally Integrated 509(a)(3) Supporting Organizations"_s);
        l.Check(u"1"_s, u"Check here if the organization satisfied the Integral Part Test as a qualifying trust on "
                        u"Nov. 20, 1970 (explain in Part VI). All other Type III non-functionally integrated "
                        u"supporting organizations must complete Sections A through E."_s,
                A(u"ceA51970Qualifier"_s));
        const auto both = [&l](const QString& line, const QString& caption, int slot) {
            l.Amounts(line, caption, {Slot(slot), Slot(slot + 1)});
        };
        l.Note(u"Section A. Adjusted Net Income"_s);
        l.Columns({u"(A) Prior Year"_s, u"(B) Current Year (optional)"_s}, 110);
        both(u"1"_s, u"Net short-term capital gain"_s, 1);
        both(u"2"_s, u"Recoveries of prior-year distributions"_s, 3);
        both(u"3"_s, u"Other gross income"_s, 5);
        both(u"4"_s, u"Add lines 1 through 3"_s, 7);
        both(u"5"_s, u"Depreciation and depletion"_s, 9);
        both(u"6"_s, u"Portion of operating expenses paid or incurred for production or collection of gross income "
                     u"or for management, conservation, or maintenance of property held for production of income"_s,
             11);
        both(u"7"_s, u"Other expenses"_s, 13);
        both(u"8"_s, u"Adjusted Net Income (subtract lines 5, 6, and 7 from line 4)"_s, 15);
        l.Note(u"Section B. Minimum Asset Amount"_s);
        // The column heads are laid out again for Section B, after its note.
        l.Columns({u"(A) Prior Year"_s, u"(B) Current Year (optional)"_s}, 110);
        l.Lines(u"1"_s, u"Aggregate fair market value of all non-exempt-use assets:"_s, {});
        both(u"a"_s, u"Average monthly value of securities"_s, 17);
        both(u"b"_s, u"Average monthly cash balances"_s, 19);
        both(u"c"_s, u"Fair market value of other non-exempt-use assets"_s, 21);
        both(u"d"_s, u"Total (add lines 1a, 1b, and 1c)"_s, 23);
        l.InnerAmounts(u"e"_s, u"Discount claimed for blockage or other factors (explain in detail in Part VI)"_s,
                       {Slot(46)});
        both(u"2"_s, u"Acquisition indebtedness applicable to non-exempt-use assets"_s, 25);
        both(u"3"_s, u"Subtract line 2 from line 1d"_s, 27);
        both(u"4"_s, u"Cash deemed held for exempt use. Enter 0.015 of line 3 (for greater amount, see "
                     u"instructions)"_s,
             29);
        both(u"5"_s, u"Net value of non-exempt-use assets (subtract line 4 from line 3)"_s, 31);
        both(u"6"_s, u"Multiply line 5 by 0.035"_s, 33);
        both(u"7"_s, u"Recoveries of prior-year distributions"_s, 35);
        both(u"8"_s, u"Minimum Asset Amount (add line 7 to line 6)"_s, 37);
        l.Note(u"Section C. Distributable Amount"_s);
        // Section C titles only its second head and leaves the first blank.
        l.Columns({QString(), u"Current Year"_s}, 110);
        // Single-slot lines: Section C's six amounts read slots 39 to 44 in order, and the
        // first-year box after them reads 45.
        const auto current = [&l](const QString& line, const QString& caption, int slot) {
            l.Amount(line, caption, Slot(slot));
        };
        current(u"1"_s, u"Adjusted net income for prior year (from Section A, line 8, column A)"_s, 39);
        current(u"2"_s, u"Enter 0.85 of line 1"_s, 40);
        current(u"3"_s, u"Minimum asset amount for prior year (from Section B, line 8, column A)"_s, 41);
        current(u"4"_s, u"Enter greater of line 2 or line 3"_s, 42);
        current(u"5"_s, u"Income tax imposed in prior year"_s, 43);
        current(u"6"_s, u"Distributable Amount. Subtract line 5 from line 4, unless subject to emergency temporary "
                        u"reduction (see instructions)"_s,
                44);
        l.Check(u"7"_s, u"Check here if the current year is the organization's first as a non-functionally "
                        u"integrated Type III supporting organization (see instructions)."_s,
                Slot(45));
        BoldAll();
    }
};

// ================================================================ page 7

class TFmNz990SchA7 final : public TFmNz990SchAPage {
public:
    explicit TFmNz990SchA7(QWidget* parent = nullptr)
        : TFmNz990SchAPage(parent, u"990 - Sch A p7"_s, u"2023"_s, u"Page 7"_s)
    {
        TPrintLayout l(*this);
        Heading(l);
        l.Part(u"Part V"_s, u"Type III Non-Functionally Integrated 509(a)(3) Supporting Organizations "
                            u"(continued)"_s);
        l.Note(u"Section D. Distributions"_s);
        l.Columns({u"Current Year"_s}, 110);
        // Qualifies the element name here, so callers pass bare names.
        const auto amount = [&l](const QString& line, const QString& caption, const QString& element) {
            l.Amount(line, caption, A(element));
        };
        amount(u"1"_s, u"Amounts paid to supported organizations to accomplish exempt purposes"_s,
               u"ceA5PaidToSuppOrg"_s);
        amount(u"2"_s, u"Amounts paid to perform activity that directly furthers exempt purposes of supported "
                       u"organizations, in excess of income from activity"_s,
               u"ceA5PaidForSuppOrg"_s);
        amount(u"3"_s, u"Administrative expenses paid to accomplish exempt purposes of supported organizations"_s,
               u"ceA5AdminExp"_s);
        amount(u"4"_s, u"Amounts paid to acquire exempt-use assets"_s, u"ceA5PaidExemptUse"_s);
        amount(u"5"_s, u"Qualified set-aside amounts (prior IRS approval required; provide details in Part VI)"_s,
               u"ceA5SetAside"_s);
        amount(u"6"_s, u"Other distributions (describe in Part VI)"_s, u"ceA5OthDistrib"_s);
        amount(u"7"_s, u"Total annual distributions. Add lines 1 through 6"_s, u"ceA5AnnualDistrib"_s);
        amount(u"8"_s, u"Distributions to attentive supported organizations to which the organization is "
                       u"responsive (provide details in Part VI)"_s,
               u"ceA5AttentiveOrg"_s);
        amount(u"9"_s, u"Distributable amount for the tax year from Section C, line 6"_s, u"ceA5Distrib"_s);
        l.Number(u"10"_s, u"Line 8 amount divided by line 9 amount"_s, A(u"ceA5Divide2"_s));

        l.Note(u"Section E. Distribution Allocations"_s);
        // Three heads of 100 each, 300 in all.
        l.Columns({u"(i) Excess Distributions"_s, u"(ii) Underdistributions Pre-tax year"_s,
                   u"(iii) Distributable Amount for the tax year"_s},
                  100);
        const auto in = [&l](const QString& line, const QString& caption, int column, const QString& calc) {
            QStringList calcs{QString(), QString(), QString()};
            calcs[column] = calc;
            l.Amounts(line, caption, calcs);
        };
        in(u"1"_s, u"Distributable amount for the tax year from Section C, line 6"_s, 2, A(u"ceA5Distrib"_s));
        in(u"2"_s, u"Underdistributions, if any, for years prior to the tax year (reasonable cause required; "
                   u"explain in Part VI)"_s,
           1, A(u"ceA5Underdist"_s));
        l.Lines(u"3"_s, u"Excess distributions carryover, if any, to the tax year"_s, {});
        const char16_t* carriedIn[] = {u"From 5 years before the tax year", u"From 4 years before",
                                       u"From 3 years before", u"From 2 years before", u"From the prior year"};
        const char16_t* letters[] = {u"a", u"b", u"c", u"d", u"e"};
        for (int i = 0; i < 5; ++i)
            in(QString::fromUtf16(letters[i]), QString::fromUtf16(carriedIn[i]), 0, Slot(6 + i));
        in(u"f"_s, u"Total of lines 3a through 3e"_s, 0, A(u"ceA5ExcessDistCO"_s));
        in(u"g"_s, u"Applied to underdistributions of prior years"_s, 0, A(u"ceA5AppliedToPYCO"_s));
        in(u"h"_s, u"Applied to the tax year's distributable amount"_s, 0, A(u"ceA5AppliedToCYCO"_s));
        in(u"i"_s, u"Carryover from 5 years before not applied"_s, 0, A(u"ceA5AncientExcess"_s));
        in(u"j"_s, u"Remainder. Subtract lines 3g, 3h, and 3i from line 3f"_s, 0, A(u"ceA5RemainderCO"_s));
        l.InnerAmounts(u"4"_s, u"Distributions for the tax year from Section D, line 7: $"_s,
                       {A(u"ceA5AnnualDistrib"_s)});
        // 4a goes to column (ii) and 4b to column (iii), beside the underdistributions and the
        // distributable amount they are applied to. 4c's remainder goes back to column (i).
        in(u"a"_s, u"Applied to underdistributions of prior years"_s, 1, A(u"ceA5AppliedToPY"_s));
        in(u"b"_s, u"Applied to the tax year's distributable amount"_s, 2, A(u"ceA5AppliedToCY"_s));
        in(u"c"_s, u"Remainder. Subtract lines 4a and 4b from line 4"_s, 0, A(u"ceA5Remainder"_s));
        in(u"5"_s, u"Remaining underdistributions for years prior to the tax year. Subtract lines 3g and 4a from "
                   u"line 2 (explain in Part VI)"_s,
           1, A(u"ceA5Subtract2"_s));
        in(u"6"_s, u"Remaining underdistributions for the tax year. Subtract lines 3h and 4b from line 1 (explain "
                   u"in Part VI)"_s,
           2, A(u"ceA5Subtract3"_s));
        in(u"7"_s, u"Excess distributions carryover to the next year. Add lines 3j and 4c"_s, 0, A(u"ceA5Add1"_s));
        l.Lines(u"8"_s, u"Breakdown of line 7:"_s, {});
        const char16_t* carriedOn[] = {u"Excess from 4 years before", u"Excess from 3 years before",
                                       u"Excess from 2 years before", u"Excess from the prior year",
                                       u"Excess from the tax year"};
        for (int i = 0; i < 5; ++i)
            in(QString::fromUtf16(letters[i]), QString::fromUtf16(carriedOn[i]), 0, Slot(1 + i));
        BoldAll();
    }
};

// ================================================================ statement pages

// The statements print from line 8 of their grid, below the band and the
// name row.
class TFmNz990SchASupp final : public TFmNz990SchAPage {
public:
    // Lays out only the header band and the name and EIN row; no lines are added on this page.
    explicit TFmNz990SchASupp(QWidget* parent = nullptr)
        : TFmNz990SchAPage(parent, u"990 - Sch A Supp"_s, u"2023"_s, u"Part VI - Supplemental Information"_s)
    {
        TPrintLayout l(*this);
        Heading(l);
        BoldAll();
    }
};

// Registers nine page types, each under a name spelled the same as its class. Both page 5 variants
// are listed, one for each tax year they pass.
const TVelmoClass RegisteredFmNz990SchA[] = {
    RegisterPrintPage<TFmNz990SchA1_16>(u"TFmNz990SchA1_16"),
    RegisterPrintPage<TFmNz990SchA2_08>(u"TFmNz990SchA2_08"),
    RegisterPrintPage<TFmNz990SchA3_08>(u"TFmNz990SchA3_08"),
    RegisterPrintPage<TFmNz990SchA4>(u"TFmNz990SchA4"),
    RegisterPrintPage<TFmNz990SchA5>(u"TFmNz990SchA5"),
    RegisterPrintPage<TFmNz990SchA5_22>(u"TFmNz990SchA5_22"),
    RegisterPrintPage<TFmNz990SchA6>(u"TFmNz990SchA6"),
    RegisterPrintPage<TFmNz990SchA7>(u"TFmNz990SchA7"),
    RegisterPrintPage<TFmNz990SchASupp>(u"TFmNz990SchASupp"),
};

}  // namespace
