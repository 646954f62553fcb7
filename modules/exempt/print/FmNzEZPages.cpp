// The print pages of the short form (Form 990-EZ pages 1 to 4), of the
// 990-N print-out, of the 8879-EO, of the Form 8868 and of the Schedule O
// statement pages. Each is layout data laid out as its form reads, with the
// few handlers its elements name: bold print, the boxes of a group that
// shares one value, and the preparer's signature type.
#include "host/app/print/PrepSigFont.h"
#include "host/fedforms/FedPrint.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPage.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/FmNz990Pages.h"
#include "modules/exempt/print/FmNzPageHelpers.h"
#include "modules/exempt/print/PrintSlots.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using FmNzPage::S;
// Builds a full calc path by putting "DmNClc." before the element name, so N(u"ceGenEIN"_s) gives
// "DmNClc.ceGenEIN". Paths that belong to another data module, such as the Schedule L amounts on
// page 3, are written out whole instead.
QString N(const QString& name) { return u"DmNClc."_s + name; }

using TField = TPrintLayout::TField;
using TColumn = TPrintLayout::TColumn;

// A field with no calc path: it prints its caption only, and the Fields calls below leave it out
// of the element vector they return.
TField Say(const QString& caption) { return {caption, QString()}; }
TField Value(const QString& caption, const QString& calc, int chars) { return {caption, calc, chars}; }
// A 12-character amount unless told otherwise. The amount kind is what makes the layout treat the
// value as money rather than text.
TField Money(const QString& caption, const QString& calc, int chars = 12)
{
    return {caption, calc, chars, TField::fkAmount};
}
// A plain number such as a count of employees, kept apart from amounts so that it gets no currency
// formatting.
TField Count(const QString& caption, const QString& calc, int chars)
{
    return {caption, calc, chars, TField::fkNumber};
}
// A check box is one character wide. The X it prints comes from the calc value, or from a
// predicate bound to it, as on page 1.
TField Box(const QString& caption, const QString& calc) { return {caption, calc, 1, TField::fkBox}; }

using FmNzPage::TextIs;

// Shared by all four 990-EZ pages, so every page carries the same form name and title in its
// header band.
const QString kEZ = u"Form 990-EZ"_s;
const QString kEZTitle = u"Short Form Return of Organization Exempt From Income Tax"_s;

// What the pages share: the background, the header band, the name and EIN.
class TFmNzFormPage : public TPrintPageForm {
protected:
    // The scroll-back key (for example "990-EZ p1") and the tax year are set before the header. A
    // subclass constructor can then lay its elements on a page whose band already exists.
    TFmNzFormPage(QWidget* parent, const QString& taxForm, const QString& taxYear, const QString& formName,
                  const QString& title, const QString& pageCaption)
        : TPrintPageForm(parent)
    {
        SetScrollBack(taxForm, taxYear);
        SetHeader(formName, title, pageCaption);
    }

    // Places the organization's name, limited to nameLength characters, and its EIN, then aligns
    // the EIN. The EIN is left-justified on the 990-EZ pages and on Form 8868, and right-justified
    // on 990-N and Schedule O.
    void Heading(TPrintLayout& l, int nameLength, TAlignment einAlignment)
    {
        l.NameAndEIN(N(u"ceGenName"_s), N(u"ceGenEIN"_s), nameLength);
        // This relies on NameAndEIN adding the EIN element last. Calling anything that places an
        // element between the two lines would realign the wrong element.
        Elements().last()->Alignment = einAlignment;
    }

    // Every element asks the host about bold print, but those named.
    void BoldAll(const std::vector<const TQoElement*>& except = {})
    {
        // Only elements that exist at the time of the call get the handler, so each page calls
        // this after its last placement. The handler replaces any OnPrint set earlier. Excluded
        // elements are left exactly as they were.
        for (TQoElement* element : Elements())
            if (std::find(except.begin(), except.end(), element) == except.end())
                element->OnPrint = [this](TQoElement* sender) { ShouldBeBold(sender); };
    }
};

// ---------------------------------------------------------------- tables

// A table whose rows stand closer than the builder's: a page that lists a
// dozen persons of two lines each fits its sheet only so. The columns are
// the builder's (TPrintLayout::Table draws their headings).
class TCloseRows {
public:
    // Fifteen units per text line gives two lines per person. Pitch of 30 is the distance from one
    // row's top to the next.
    static constexpr int LineHeight = 15;
    static constexpr int Pitch = 2 * LineHeight;

    // Computes each column's left edge once. Cell then only looks it up.
    explicit TCloseRows(std::vector<TColumn> columns) : FColumns(std::move(columns))
    {
        // Columns run left to right from the caption edge with a 4-unit gap. For page 2's widths
        // 232, 70, 60, 104, 104, 104, the offsets from CaptionLeft are 0, 236, 310, 374, 482 and
        // 590.
        int left = TPrintLayout::CaptionLeft;
        for (const TColumn& column : FColumns) {
            FLefts.push_back(left);
            left += column.Width + 4;
        }
    }
    const std::vector<TColumn>& Columns() const { return FColumns; }

    // One row: a path per column on its first line and on its second ("" leaves a cell empty).
    void Row(TPrintLayout& l, const QStringList& first, const QStringList& second)
    {
        // Both lines are measured from the same top, so the second line sits exactly LineHeight
        // lower. Paths beyond the column count are ignored.
        const int top = l.Top();
        for (int i = 0; i < first.size() && i < int(FColumns.size()); ++i)
            Cell(l, i, first[i], top);
        for (int i = 0; i < second.size() && i < int(FColumns.size()); ++i)
            Cell(l, i, second[i], top + LineHeight);
        // The row always advances a full Pitch, even when every path is empty. Twelve rows
        // therefore take 360 units whatever they hold.
        l.SetTop(top + Pitch);
    }

private:
    // An empty path places nothing, so blank cells cost no element.
    void Cell(TPrintLayout& l, int column, const QString& calc, int top)
    {
        if (calc.isEmpty())
            return;
        const TColumn& c = FColumns[size_t(column)];
        const bool amount = c.Kind == TColumn::ckAmount;
        // Text columns are left-justified; number and amount columns are right-justified. Amount
        // cells ask for size 10 and all others for 9. Only amount cells are flagged as currency.
        TQoElement* element = l.Place(calc, FLefts[size_t(column)], top, c.Width,
                                      c.Kind == TColumn::ckText ? taLeftJustify : taRightJustify, amount ? 10 : 9);
        // Height is forced to LineHeight so the two lines of a row do not overlap.
        element->pHeight = LineHeight;
        element->Currency = amount;
        // Courier's characters are six tenths of the type's height wide.
        element->MaxLength = std::max(1, int(c.Width / (element->pPoint * 4.0 / 3.0 * 0.6)));
    }

    std::vector<TColumn> FColumns;
    std::vector<int> FLefts;
};

// An amount in the value column on the row just placed, with its line
// number before it (the form's "28a" beside the expenses of a program).
TQoElement* AmountBeside(TPrintLayout& l, const QString& line, const QString& calc, int width)
{
    // Steps back one RowHeight from the current top. The caller must therefore have just placed a
    // row of exactly that height, or the amount lands on the wrong line.
    const int top = l.Top() - TPrintLayout::RowHeight;
    const int left = l.ValueLeft();
    // The line number sits 34 units left of the value column in a 30-wide right-justified label,
    // leaving a 4-unit gap before the amount.
    if (!line.isEmpty())
        l.Label(line, left - 34, top + 2, 30, 11, true, taRightJustify);
    // The expense amount is always size 10, right-justified and marked as currency, whatever the
    // value column's own settings.
    TQoElement* element = l.Place(calc, left, top, width, taRightJustify, 10);
    element->Currency = true;
    // Allows eight units per character, so a 110-wide amount holds 13 characters (110 / 8 = 13.75,
    // truncated).
    element->MaxLength = int(width / 8.0);
    return element;
}

// ================================================================ Form 990-EZ page 1

class TFmNzPage1Z_13 final : public TFmNzFormPage {
public:
    // All layout work is done in the constructor. The PrintX methods below are called per box at
    // print time through the handlers Bind installs.
    explicit TFmNzPage1Z_13(QWidget* parent = nullptr);

    // Method of accounting (line G).
    bool QoElement20PrintX(ICalcElement* value) const { return TextIs(value, u"C"); }
    bool QoElement21PrintX(ICalcElement* value) const { return TextIs(value, u"A"); }
    // Tax-exempt status (line J).
    bool QoElement23PrintX(ICalcElement* value) const { return TextIs(value, u"501(c)(3)"); }
    bool QoElement24PrintX(ICalcElement* value) const { return TextIs(value, u"4947(a)(1)"); }
    bool QoElement25PrintX(ICalcElement* value) const { return TextIs(value, u"527"); }
    // Checks the "501(c) (  )" box for any 501(c) status except (3). For example, "501(c)(4)"
    // starts with "501(c)" and lacks "501(c)(3)", so it prints X, while "501(c)(3)" does not. A
    // null value prints nothing.
    bool QoElement49PrintX(ICalcElement* value) const
    {
        return value && value->Text().startsWith(u"501(c)") && !value->Text().contains(u"501(c)(3)");
    }
    // Form of organization (line K).
    bool QoElement27PrintX(ICalcElement* value) const { return TextIs(value, u"Corporation"); }
    bool QoElement55PrintX(ICalcElement* value) const { return TextIs(value, u"Trust"); }
    bool QoElement56PrintX(ICalcElement* value) const { return TextIs(value, u"Association"); }
    bool QoElement57PrintX(ICalcElement* value) const { return TextIs(value, u"Other"); }

private:
    using TPredicate = bool (TFmNzPage1Z_13::*)(ICalcElement*) const;
    // Gives the box a name and routes its print-X query to the given member predicate of this
    // page. Several boxes can then read one value and each decide for itself whether it is the one
    // to check.
    void Bind(TPrintLayout& l, TQoElement* box, const QString& name, TPredicate predicate)
    {
        l.Name(box, name);
        // The lambda captures this, and the predicate is a const member pointer, so the box asks
        // this very page each time it prints.
        box->OnPrintX = [this, predicate](ICalcElement* value) { return (this->*predicate)(value); };
    }
};

TFmNzPage1Z_13::TFmNzPage1Z_13(QWidget* parent)
    : TFmNzFormPage(parent, u"990-EZ p1"_s, u"2023"_s, kEZ, kEZTitle, u"Page 1"_s)
{
    // Only page 1 sets the exempt-return notice on its scroll-back.
    xScrollBack1.Notice = ExemptReturnNotice();
    TPrintLayout l(*this);
    Heading(l, 36, taLeftJustify);
    l.Fields(u"A"_s, {Value(u"For the calendar year, or tax year beginning"_s, N(u"cePg1FYBegin"_s), 5),
                      Value(u","_s, S(PrintSlots::FYBeginYearSlot), 4), Value(u", and ending"_s, N(u"cePg1FYEndMo"_s), 5),
                      Value(u", 20"_s, N(u"cePg1FYEndYr"_s), 2)});
    l.Fields(u"B"_s, {Say(u"Check if applicable:"_s), Box(u"Address change"_s, N(u"ceGenAddrChg"_s)),
                      Box(u"Name change"_s, N(u"ceGenNameChg"_s)), Box(u"Initial return"_s, N(u"ceGenInitRet"_s)),
                      Box(u"Final return/terminated"_s, N(u"ceGenFinalRet"_s)),
                      Box(u"Amended return"_s, N(u"ceGenAmendRet"_s)),
                      Box(u"Application pending"_s, N(u"ceGenAppPend"_s))});
    l.Fields(u"C"_s, {Value(u"Address"_s, S(1), 36), Value(QString(), S(2), 36)});
    l.Fields(QString(), {Value(u"Address"_s, S(3), 36), Value(QString(), S(16), 36)});
    l.Fields(u"E"_s, {TField::Phone(u"Telephone number"_s, N(u"ceGenPhone"_s), 14),
                      Value(u"F   Group exemption number"_s, N(u"ceGen4Gen"_s), 4)});
    // Both boxes read the same method value. The predicates bound at the end decide which one
    // prints X: "C" checks Cash, "A" checks Accrual, and any other value checks neither. The
    // "Other (specify)" text prints on its own.
    const std::vector<TQoElement*> method =
        l.Fields(u"G"_s, {Say(u"Accounting method:"_s), Box(u"Cash"_s, N(u"ceGenMeth"_s)),
                          Box(u"Accrual"_s, N(u"ceGenMeth"_s)), Value(u"Other (specify)"_s, S(5), 16)});
    l.Check(u"H"_s, u"Check if the organization is not required to attach Schedule B (Form 990)"_s, S(15));
    l.Fields(u"I"_s, {Value(u"Website:"_s, S(6), 40)});
    // The returned vector holds only the boxes and values, not the Say captions. Here index 2 is
    // the insert-number value, so the 4947(a)(1) box is index 3 and the 527 box is index 4. All
    // four boxes read S(7), so one status value checks at most one of them.
    const std::vector<TQoElement*> status =
        l.Fields(u"J"_s, {Say(u"Tax-exempt status (check only one):"_s), Box(u"501(c)(3)"_s, S(7)),
                          Box(u"501(c) ("_s, S(7)), Value(QString(), S(4), 3), Say(u")  (insert no.)"_s),
                          Box(u"4947(a)(1)  or"_s, S(7)), Box(u"527"_s, S(7))});
    // The four organization-type boxes share ceGenOrgType and match "Corporation", "Trust",
    // "Association" and "Other" exactly. The trailing value holds the other type's description.
    const std::vector<TQoElement*> kind =
        l.Fields(u"K"_s, {Say(u"Form of organization:"_s), Box(u"Corporation"_s, N(u"ceGenOrgType"_s)),
                          Box(u"Trust"_s, N(u"ceGenOrgType"_s)), Box(u"Association"_s, N(u"ceGenOrgType"_s)),
                          Box(u"Other"_s, N(u"ceGenOrgType"_s)), Value(QString(), S(10), 12)});
    // One value column 110 wide. It must be set before the first Amount call, because that call
    // places its value in this column.
    l.Columns(1, 110);
    l.Amount(u"L"_s,
             u"Add lines 5b, 6c, and 7b to line 9 to determine gross receipts. If gross receipts are $200,000 or "
             u"more, or if total assets (Part II, column (B)) are $500,000 or more, file Form 990 instead of "
             u"Form 990-EZ"_s,
             N(u"cePgZ1TotLines"_s));

    l.Part(u"Part I"_s, u"Revenue, Expenses, and Changes in Net Assets or Fund Balances"_s);
    l.Check(QString(), u"Check if the organization used Schedule O to respond to any question in this Part I"_s, S(9));
    l.Amount(u"1"_s, u"Contributions, gifts, grants, and similar amounts received"_s, N(u"ccPg1TotCont"_s));
    l.Amount(u"2"_s, u"Program service revenue including government fees and contracts"_s, N(u"cePg1PrgSrvRev"_s));
    l.Amount(u"3"_s, u"Membership dues and assessments"_s, N(u"cePg1MemberDues"_s));
    l.Amount(u"4"_s, u"Investment income"_s, N(u"cePgZ1InvestInc"_s));
    l.InnerAmounts(u"5a"_s, u"Gross amount from sale of assets other than inventory"_s, {N(u"cePgZ1GrossOther"_s)});
    l.InnerAmounts(u"5b"_s, u"Less: cost or other basis and sales expenses"_s, {N(u"cePgZ1CostOther"_s)});
    l.Amount(u"5c"_s, u"Gain or (loss) from sale of assets other than inventory (subtract line 5b from line 5a)"_s,
             N(u"ccPg1NetFromSales"_s));
    l.Fields(u"6"_s, {Say(u"Gaming and fundraising events:"_s)});
    l.InnerAmounts(u"6a"_s, u"Gross income from gaming (attach Schedule G if greater than $15,000)"_s,
                   {N(u"ceGEVTotalGaming"_s)});
    // A money field inside the caption row rather than an inner amount, matching where the form
    // prints the 6b contributions figure.
    l.Fields(u"6b"_s, {Money(u"Contributions from fundraising events reported on line 1 (not included below)"_s,
                             N(u"cePg1GrossSpecCont"_s))});
    l.InnerAmounts(QString(), u"Gross income from fundraising events, not including those contributions"_s,
                   {N(u"cePg1GrossSpec"_s)});
    l.InnerAmounts(u"6c"_s, u"Less: direct expenses from gaming and fundraising events"_s, {N(u"cePg1ExpSpec"_s)});
    l.Amount(u"6d"_s, u"Net income or (loss) from gaming and fundraising events (add lines 6a and 6b and subtract "
                      u"line 6c)"_s,
             N(u"cePg1NetFromSpec"_s));
    l.InnerAmounts(u"7a"_s, u"Gross sales of inventory, less returns and allowances"_s, {N(u"cePg1GrossInven"_s)});
    l.InnerAmounts(u"7b"_s, u"Less: cost of goods sold"_s, {N(u"cePg1GrossCGS"_s)});
    l.Amount(u"7c"_s, u"Gross profit or (loss) from sales of inventory (subtract line 7b from line 7a)"_s,
             N(u"ccPg1NetFromInven"_s));
    l.Amount(u"8"_s, u"Other revenue (describe in Schedule O)"_s, N(u"cePg1OtherRev"_s));
    l.Amount(u"9"_s, u"Total revenue. Add lines 1, 2, 3, 4, 5c, 6d, 7c, and 8"_s, N(u"cePgZ1TotRev"_s));
    l.Amount(u"10"_s, u"Grants and similar amounts paid (list in Schedule O)"_s, N(u"ce2IIGrantsA"_s));
    l.Amount(u"11"_s, u"Benefits paid to or for members"_s, N(u"ce2IIMemberBeneA"_s));
    l.Amount(u"12"_s, u"Salaries, other compensation, and employee benefits"_s, N(u"cePgZ1Salaries"_s));
    l.Amount(u"13"_s, u"Professional fees and other payments to independent contractors"_s, N(u"cePgZ1ProfFees"_s));
    l.Amount(u"14"_s, u"Occupancy, rent, utilities, and maintenance"_s, N(u"cePgZ1Rent"_s));
    l.Amount(u"15"_s, u"Printing, publications, postage, and shipping"_s, N(u"cePgZ1Print"_s));
    l.Amount(u"16"_s, u"Other expenses (describe in Schedule O)"_s, N(u"cePgZ1OtherExp"_s));
    l.Amount(u"17"_s, u"Total expenses. Add lines 10 through 16"_s, N(u"cePgZ1TotExp"_s));
    l.Amount(u"18"_s, u"Excess or (deficit) for the year (subtract line 17 from line 9)"_s, N(u"ccPg1ExcessDeficit"_s));
    l.Amount(u"19"_s, u"Net assets or fund balances at beginning of year (from line 27, column (A)) (must agree with "
                      u"end-of-year figure reported on prior year's return)"_s,
             N(u"ccPg1NetBeg"_s));
    l.Amount(u"20"_s, u"Other changes in net assets or fund balances (explain in Schedule O)"_s, N(u"ccPg1Changes"_s));
    l.Amount(u"21"_s, u"Net assets or fund balances at end of year. Combine lines 18 through 20"_s,
             N(u"ccPg1NetEnd"_s));

    // Binding happens after every Fields call, once the vectors hold their elements. It must come
    // before BoldAll, which adds its own print handler to every element.
    Bind(l, method[0], u"QoElement20"_s, &TFmNzPage1Z_13::QoElement20PrintX);
    Bind(l, method[1], u"QoElement21"_s, &TFmNzPage1Z_13::QoElement21PrintX);
    Bind(l, status[0], u"QoElement23"_s, &TFmNzPage1Z_13::QoElement23PrintX);
    Bind(l, status[1], u"QoElement49"_s, &TFmNzPage1Z_13::QoElement49PrintX);
    Bind(l, status[3], u"QoElement24"_s, &TFmNzPage1Z_13::QoElement24PrintX);
    Bind(l, status[4], u"QoElement25"_s, &TFmNzPage1Z_13::QoElement25PrintX);
    Bind(l, kind[0], u"QoElement27"_s, &TFmNzPage1Z_13::QoElement27PrintX);
    Bind(l, kind[1], u"QoElement55"_s, &TFmNzPage1Z_13::QoElement55PrintX);
    Bind(l, kind[2], u"QoElement56"_s, &TFmNzPage1Z_13::QoElement56PrintX);
    Bind(l, kind[3], u"QoElement57"_s, &TFmNzPage1Z_13::QoElement57PrintX);
    // Called with no exceptions, so every element on page 1, the bound boxes included, asks the
    // host about bold print.
    BoldAll();
}

// Registers, under the class's own name, a factory that builds this page with the given parent.
// The other pages register the same way below.
const TVelmoClass RegisteredFmNzPage1Z_13(u"TFmNzPage1Z_13",
                                   [](QWidget* parent) -> QWidget* { return new TFmNzPage1Z_13(parent); });

// ================================================================ Form 990-EZ page 2

// The slots of person k of Part IV: seven from 1 + 7k for the first four,
// from 3 + 7k after them (the page leaves slots 29 and 30 out).
int PersonSlot(int k) { return k <= 3 ? 1 + 7 * k : 3 + 7 * k; }

class TFmNzPage2Z_13 final : public TFmNzFormPage {
public:
    explicit TFmNzPage2Z_13(QWidget* parent = nullptr);

private:
    // A program of Part III: three lines of description, then its grants,
    // the foreign-grants box and its expenses.
    void Program(TPrintLayout& l, const QString& line, const QString& letter, const QString& expenseLine);
};

// Three description lines share one line number, drawn as a label right-justified against
// LineNumberRight. The grants row and the expense amount then follow on the next row.
void TFmNzPage2Z_13::Program(TPrintLayout& l, const QString& line, const QString& letter, const QString& expenseLine)
{
    // A 14-unit line spacing, tighter than the builder's rows, fits three description lines into
    // the program's block.
    constexpr int lineHeight = 14;
    const int top = l.Top();
    l.Label(line, TPrintLayout::Left, top + 1, TPrintLayout::LineNumberRight - TPrintLayout::Left, 11, true,
            taRightJustify);
    // The description stops 8 units short of the value column so the text cannot run into the
    // amounts.
    const int width = l.ValueLeft() - 8 - TPrintLayout::CaptionLeft;
    // The element names append the program letter and line index. Program A reads ce2IIIPurposeA1,
    // ce2IIIPurposeA2 and ce2IIIPurposeA3.
    for (int i = 1; i <= 3; ++i) {
        TQoElement* text = l.Place(N(u"ce2IIIPurpose"_s + letter + QString::number(i)), TPrintLayout::CaptionLeft,
                                   top + (i - 1) * lineHeight, width, taLeftJustify, 9);
        text->pHeight = lineHeight;
        text->MaxLength = int(width / 7.2);
    }
    // Moves the top past the three 14-unit lines plus one unit, so the grants row starts 43 units
    // below the block's top.
    l.SetTop(top + 3 * lineHeight + 1);
    l.Fields(QString(), {Money(u"(Grants  $"_s, N(u"ce2IIIGrants"_s + letter)),
                         Box(u")  If this amount includes foreign grants, check here"_s,
                             N(u"ce2IIIForGrants"_s + letter))});
    // The grants row is the row just placed, so AmountBeside puts the 28a, 29a or 30a expense on
    // that same row, in the value column.
    AmountBeside(l, expenseLine, N(u"ce2IIIExpenses"_s + letter), 110);
}

// Page 2 stacks Part II, Part III and then the twelve persons of Part IV.
TFmNzPage2Z_13::TFmNzPage2Z_13(QWidget* parent)
    : TFmNzFormPage(parent, u"990-EZ p2"_s, u"2023"_s, kEZ, kEZTitle, u"Page 2"_s)
{
    TPrintLayout l(*this);
    Heading(l, 40, taLeftJustify);

    l.Part(u"Part II"_s, u"Balance Sheets (see the instructions for Part II)"_s);
    l.Check(QString(), u"Check if the organization used Schedule O to respond to any question in this Part II"_s,
            S(96));
    // Two 110-wide value columns, beginning and end of year. Each Amounts call below passes its
    // two paths in that order.
    l.Columns({u"(A) Beginning of year"_s, u"(B) End of year"_s}, 110);
    l.Amounts(u"22"_s, u"Cash, savings, and investments"_s, {N(u"cePgZ1BegCash"_s), N(u"cePgZ1EndCash"_s)});
    l.Amounts(u"23"_s, u"Land and buildings"_s, {N(u"cePgZ1BegLand"_s), N(u"cePgZ1EndLand"_s)});
    l.Amounts(u"24"_s, u"Other assets (describe in Schedule O)"_s, {N(u"cePgZ1BegOther"_s), N(u"cePgZ1EndOther"_s)});
    l.Amounts(u"25"_s, u"Total assets"_s, {N(u"cePgZ1BegAssets"_s), N(u"cePgZ1EndAssets"_s)});
    l.Amounts(u"26"_s, u"Total liabilities (describe in Schedule O)"_s, {N(u"cePgZ1BegLiab"_s), N(u"cePgZ1EndLiab"_s)});
    l.Amounts(u"27"_s, u"Net assets or fund balances (line 27 of column (B) must agree with line 21)"_s,
              {N(u"cePgZ1BegNet"_s), N(u"cePgZ1EndNet"_s)});

    l.Part(u"Part III"_s, u"Statement of Program Service Accomplishments (see the instructions for Part III)"_s);
    l.Check(QString(), u"Check if the organization used Schedule O to respond to any question in this Part III"_s,
            S(95));
    l.Text(QString(), u"What is the organization's primary exempt purpose?"_s, S(97), 30);
    l.Note(u"The three largest program services by expenses, each with its expenses at the right (required for "
           u"section 501(c)(3) and 501(c)(4) organizations)"_s);
    l.Columns(1, 110);
    Program(l, u"28"_s, u"A"_s, u"28a"_s);
    Program(l, u"29"_s, u"B"_s, u"29a"_s);
    Program(l, u"30"_s, u"C"_s, u"30a"_s);
    l.Fields(u"31"_s, {Say(u"Other program services (describe in Schedule O)"_s)});
    l.Fields(QString(), {Money(u"(Grants  $"_s, N(u"cc2IIIGrantsE"_s)),
                         Box(u")  If this amount includes foreign grants, check here"_s, N(u"ce2IIIForGrantsD"_s))});
    // As with the programs, this steps back onto the grants row just placed.
    AmountBeside(l, u"31a"_s, N(u"cc2IIIExpensesE"_s), 110);
    l.Amount(u"32"_s, u"Total program service expenses (add lines 28a through 31a)"_s, N(u"cc2IIITotExp"_s));

    l.Part(u"Part IV"_s, u"List of Officers, Directors, Trustees, and Key Employees (list each one even if not "
                         u"compensated)"_s);
    l.Check(QString(), u"Check if the organization used Schedule O to respond to any question in this Part IV"_s,
            S(94));
    // Six columns; the untitled 70-wide second column holds the title's second part. Their widths
    // add up to 674 plus five 4-unit gaps, ending 694 units right of CaptionLeft.
    TCloseRows persons({{u"(a) Name and title"_s, 232},
                        {QString(), 70},
                        {u"(b) Average hours per week"_s, 60, TColumn::ckNumber},
                        {u"(c) Reportable compensation"_s, 104, TColumn::ckAmount},
                        {u"(d) Health benefits, benefit plans, deferred pay"_s, 104, TColumn::ckAmount},
                        {u"(e) Estimated other compensation"_s, 104, TColumn::ckAmount}});
    // Table draws the column headings and leaves the top below them. The rows must come after it,
    // since Row starts at the current top.
    l.Table(QString(), QString(), persons.Columns());
    // Twelve persons at Pitch 30 take 360 units. The last person, k = 11, uses slots 80 to 86.
    for (int k = 0; k < 12; ++k) {
        const int b = PersonSlot(k);
        // The name's line carries a second part of column (a): a list that
        // goes to Schedule O reads "Schedule" "Attached" across it.
        persons.Row(l, {S(b), S(b + 2), S(b + 3), S(b + 4), S(b + 5), S(b + 6)}, {S(b + 1)});
    }
    BoldAll();
}

const TVelmoClass RegisteredFmNzPage2Z_13(u"TFmNzPage2Z_13",
                                   [](QWidget* parent) -> QWidget* { return new TFmNzPage2Z_13(parent); });

// ================================================================ Form 990-EZ page 3

class TFmNzPage3Z_11 final : public TFmNzFormPage {
public:
    explicit TFmNzPage3Z_11(QWidget* parent = nullptr);
};

TFmNzPage3Z_11::TFmNzPage3Z_11(QWidget* parent)
    : TFmNzFormPage(parent, u"990-EZ p3"_s, u"2023"_s, kEZ, kEZTitle, u"Page 3"_s)
{
    TPrintLayout l(*this);
    Heading(l, 40, taLeftJustify);
    l.Part(u"Part V"_s, u"Other Information (see the Schedule A and personal benefit contract requirements)"_s);
    l.Check(QString(), u"Check if the organization used Schedule O to respond to any question in this Part V"_s,
            S(1));
    l.YesNo(u"33"_s, u"Did the organization engage in any significant activity not previously reported to the IRS? "
                     u"If \"Yes,\" provide a detailed description of each activity in Schedule O"_s,
            N(u"ce5IRSActivity"_s));
    l.YesNo(u"34"_s, u"Were any significant changes made to the organizing or governing documents? If \"Yes,\" "
                     u"attach a conformed copy of the amended documents if they reflect a change to the "
                     u"organization's name; otherwise explain the change on Schedule O"_s,
            N(u"ce5DocChanges"_s));
    l.YesNo(u"35a"_s, u"Did the organization have unrelated business gross income of $1,000 or more during the "
                      u"year from business activities (such as those reported on lines 2, 6a, and 7a, among others)?"_s,
            N(u"cePgZ2UBI1000"_s));
    l.YesNo(u"35b"_s, u"If \"Yes\" to line 35a, has the organization filed a Form 990-T for the year? If \"No,\" "
                      u"provide an explanation in Schedule O"_s,
            N(u"cePgZ2UBI1000Yes"_s));
    l.YesNo(u"35c"_s, u"Was the organization a section 501(c)(4), 501(c)(5), or 501(c)(6) organization subject to "
                      u"section 6033(e) notice, reporting, and proxy tax requirements during the year? If \"Yes,\" "
                      u"complete Schedule C, Part III"_s,
            N(u"cePgZ3UBI1000NeedSchC"_s));
    l.YesNo(u"36"_s, u"Did the organization undergo a liquidation, dissolution, termination, or significant "
                     u"disposition of net assets during the year? If \"Yes,\" complete Schedule N"_s,
            N(u"ce5Liquidation"_s));
    // The value column is set only when the first amount (37a) appears. The Yes/No lines above do
    // not use it.
    l.Columns(1, 110);
    l.Amount(u"37a"_s, u"Enter amount of political expenditures, direct or indirect, as described in the "
                       u"instructions"_s,
             N(u"ce5PoliticalExp"_s));
    l.YesNo(u"37b"_s, u"Did the organization file Form 1120-POL for this year?"_s, N(u"ce5File1120POL"_s));
    l.YesNo(u"38a"_s, u"Did the organization borrow from, or make any loans to, any officer, director, trustee, or "
                      u"key employee; or were any such loans made in a prior year and still outstanding at the end of "
                      u"the tax year covered by this return?"_s,
            N(u"cePgZ2Loans"_s));
    l.Amount(u"38b"_s, u"If \"Yes,\" complete Schedule L, Part II, and enter the total amount involved"_s, S(26));
    l.Amount(u"39a"_s, u"Section 501(c)(7) organizations. Initiation fees and capital contributions included on "
                       u"line 9"_s,
             S(15));
    l.Amount(u"39b"_s, u"Gross receipts, included on line 9, for public use of club facilities"_s, S(16));
    l.Fields(u"40a"_s, {Say(u"Section 501(c)(3) organizations. Tax imposed on the organization during the year "
                            u"under:"_s)});
    l.Fields(QString(), {Money(u"section 4911"_s, S(19)), Money(u"section 4912"_s, S(20)),
                         Money(u"section 4955"_s, S(21))});
    l.YesNo(u"40b"_s, u"Section 501(c)(3), 501(c)(4), and 501(c)(29) organizations. Did the organization engage in "
                      u"any section 4958 excess benefit transaction during the year, or in one in a prior year not "
                      u"yet reported on any of its prior Forms 990 or 990-EZ? If \"Yes,\" complete Schedule L, Part I"_s,
            S(22));
    // A path in the Schedule L data module, written out in full because N would put the wrong
    // module name before it.
    l.Amount(u"40c"_s, u"Amount of tax imposed on organization managers or disqualified persons during the year "
                       u"under sections 4912, 4955, and 4958"_s,
             u"Dm990SchL.ceLp1AmtTxImposed"_s);
    l.Amount(u"40d"_s, u"Amount of tax on line 40c reimbursed by the organization"_s,
             u"Dm990SchL.ceLp1AmtTxReimbrs"_s);
    l.YesNo(u"40e"_s, u"All organizations. At any time during the tax year, was the organization a party to a "
                      u"prohibited tax shelter transaction? If \"Yes,\" complete Form 8886-T"_s,
            N(u"ce5prohibTransac"_s));
    l.Text(u"41"_s, u"List the states with which a copy of this return is filed"_s, N(u"ce5States"_s), 40);
    l.Fields(u"42a"_s, {Value(u"The organization's books are in care of"_s, N(u"ce5HasBooksName"_s), 30),
                        TField::Phone(u"Telephone no."_s, N(u"ce5HasBooksPhone"_s), 12)});
    l.Fields(QString(), {Value(u"Located at"_s, S(27), 50), Value(u"ZIP + 4"_s, S(25), 10)});
    l.Fields(QString(), {Value(u"Foreign country and postal code"_s, S(28), 50)});
    l.YesNo(u"42b"_s, u"At any time during the calendar year, did the organization have an interest in or a "
                      u"signature or other authority over a financial account in a foreign country (such as a bank "
                      u"account, securities account, or other financial account)?"_s,
            N(u"cePgZ3ForBank"_s));
    l.Text(QString(), u"If \"Yes,\" enter the name of the foreign country"_s, N(u"cePgZ3ForBankCountry"_s), 30);
    l.YesNo(u"42c"_s, u"At any time during the calendar year, did the organization maintain an office outside the "
                      u"United States?"_s,
            N(u"cePgZ3ForOffice"_s));
    l.Text(QString(), u"If \"Yes,\" enter the name of the foreign country"_s, N(u"cePgZ3ForOffCountry"_s), 30);
    l.Check(u"43"_s, u"Section 4947(a)(1) nonexempt charitable trusts filing Form 990-EZ in lieu of Form 1041: "
                     u"check here"_s,
            S(23));
    l.Amount(QString(), u"and enter the amount of tax-exempt interest received or accrued during the tax year"_s,
             S(24));
    l.YesNo(u"44a"_s, u"Did the organization maintain any donor advised funds during the year? If \"Yes,\" Form 990 "
                      u"must be completed instead of Form 990-EZ"_s,
            N(u"cersDonorAdvised"_s));
    l.YesNo(u"44b"_s, u"Did the organization operate one or more hospital facilities during the year? If \"Yes,\" "
                      u"Form 990 must be completed instead of Form 990-EZ"_s,
            N(u"cersHospital"_s));
    l.YesNo(u"44c"_s, u"Did the organization receive any payments for indoor tanning services during the year?"_s,
            N(u"ceEZ3Tanning"_s));
    l.YesNo(u"44d"_s, u"If \"Yes\" to line 44c, has the organization filed a Form 720 to report these payments? "
                      u"If \"No,\" provide an explanation in Schedule O"_s,
            S(2));
    l.YesNo(u"45a"_s, u"Did the organization have a controlled entity within the meaning of section 512(b)(13)?"_s,
            N(u"cersControlledEntity"_s));
    l.YesNo(u"45b"_s, u"Did the organization receive any payment from or engage in any transaction with a controlled "
                      u"entity within the meaning of section 512(b)(13)? If \"Yes,\" Form 990 and Schedule R may "
                      u"need to be completed instead of Form 990-EZ"_s,
            S(6));
    // No element on this page is exempt from the bold handler.
    BoldAll();
}

const TVelmoClass RegisteredFmNzPage3Z_11(u"TFmNzPage3Z_11",
                                   [](QWidget* parent) -> QWidget* { return new TFmNzPage3Z_11(parent); });

// ================================================================ Form 990-EZ page 4

class TFmNzPage4Z_11 final : public TFmNzFormPage {
public:
    explicit TFmNzPage4Z_11(QWidget* parent = nullptr);
    // Gives the preparer's signature its signature type.
    void PageFormCreate(QObject* sender);
};

// Page 4 finishes Part V, then lays out Part VI with its two tables, and ends with the officer and
// preparer blocks.
TFmNzPage4Z_11::TFmNzPage4Z_11(QWidget* parent)
    : TFmNzFormPage(parent, u"990-EZ p4"_s, u"2023"_s, kEZ, kEZTitle, u"Page 4"_s)
{
    TPrintLayout l(*this);
    Heading(l, 40, taLeftJustify);
    l.Part(u"Part V"_s, u"Other Information (continued)"_s);
    l.YesNo(u"46"_s, u"Did the organization engage, directly or indirectly, in political campaign activities on "
                     u"behalf of or in opposition to candidates for public office? If \"Yes,\" complete Schedule C, "
                     u"Part I"_s,
            S(2));
    l.Part(u"Part VI"_s, u"Section 501(c)(3) Organizations Only (all must answer 47 to 49b and 52, and complete "
                         u"50 and 51)"_s);
    l.Check(QString(), u"Check if the organization used Schedule O to respond to any question in this Part VI"_s,
            S(7));
    l.YesNo(u"47"_s, u"Did the organization engage in lobbying activities or have a section 501(h) election in "
                     u"effect during the tax year? If \"Yes,\" complete Schedule C, Part II"_s,
            S(3));
    l.YesNo(u"48"_s, u"Is the organization a school as described in section 170(b)(1)(A)(ii)? If \"Yes,\" complete "
                     u"Schedule E"_s,
            S(4));
    l.YesNo(u"49a"_s, u"Did the organization make any transfers to an exempt non-charitable related organization?"_s,
            S(5));
    l.YesNo(u"49b"_s, u"If \"Yes,\" was the related organization a section 527 organization?"_s, S(1));

    l.Text(u"50"_s, u"The five highest compensated employees (other than officers, directors, trustees, and key "
                    u"employees) who each received more than $100,000 of compensation from the organization; if "
                    u"there is none, \"None.\""_s,
           S(30), 4);
    // Same column widths as page 2's persons, so both tables share the same left edges.
    TCloseRows employees({{u"(a) Name and title of each employee"_s, 232},
                          {QString(), 70},
                          {u"(b) Average hours per week"_s, 60, TColumn::ckNumber},
                          {u"(c) Reportable compensation (W-2, 1099)"_s, 104, TColumn::ckAmount},
                          {u"(d) Health benefits, benefit plans, deferred pay"_s, 104, TColumn::ckAmount},
                          {u"(e) Estimated other compensation"_s, 104, TColumn::ckAmount}});
    l.Table(QString(), QString(), employees.Columns());
    // Employee r uses seven slots from 31 + 7r, so the five employees cover slots 31 to 65. The
    // name is on the first line and slot b + 1 goes under it.
    for (int r = 0; r < 5; ++r) {
        const int b = 31 + 7 * r;
        employees.Row(l, {S(b), S(b + 2), S(b + 3), S(b + 4), S(b + 5), S(b + 6)}, {S(b + 1)});
    }
    l.Fields(u"f"_s, {Count(u"Total number of other employees paid over $100,000"_s, N(u"ceecOver100GOth"_s), 6)});

    // Three columns totalling 626 plus two gaps. The name column carries the business address on
    // its second line.
    TCloseRows contractors({{u"(a) Name and business address of each independent contractor"_s, 376},
                            {u"(b) Type of service"_s, 140},
                            {u"(c) Compensation"_s, 110, TColumn::ckAmount}});
    // Unlike the employees table, this one has a line number and caption in the Table call itself.
    l.Table(u"51"_s, u"The five highest compensated independent contractors who each received more than $100,000 "
                     u"of compensation from the organization; if there is none, \"None.\""_s,
            contractors.Columns());
    for (int r = 0; r < 5; ++r)
        contractors.Row(l, {S(100 + 4 * r), S(102 + 4 * r), S(103 + 4 * r)},
                        {S(101 + 4 * r), S(121 + r)});
    l.Fields(u"d"_s, {Count(u"Total number of other independent contractors each receiving over $100,000"_s,
                            N(u"ceccOver100GOth"_s), 6)});
    l.YesNo(u"52"_s, u"Did the organization complete Schedule A? Note: All section 501(c)(3) organizations must "
                     u"attach a completed Schedule A"_s,
            S(120));

    l.Part(u"Sign Here"_s, QString());
    // The officer signature row has two cells: the signature, 420 wide, and the date, 140 wide.
    OfficerSignature(l, u"officer"_s, {{u"Signature of officer"_s, 420}, {u"Date"_s, 140}});
    l.Fields(QString(), {Value(u"Type or print name and title"_s, S(161), 60)});
    l.Part(u"Paid Preparer"_s, u"Use Only"_s);
    l.Fields(QString(), {Value(u"Print/type preparer's name"_s, S(163), 21), Value(QString(), S(164), 21),
                         Value(u"PTIN"_s, S(158), 11)});
    // The signature row's first element is the preparer's signature value. It is picked from the
    // returned vector just below.
    const std::vector<TQoElement*> signature =
        l.Fields(QString(), {Value(u"Preparer's signature"_s, S(165), 30), Value(u"Date"_s, S(153), 10),
                             Box(u"Check if self-employed"_s, S(157))});
    l.Fields(QString(), {Value(u"Firm's name"_s, S(154), 36), Value(u"Firm's EIN"_s, S(159), 11)});
    l.Fields(QString(), {Value(u"Firm's address"_s, S(155), 36), TField::Phone(u"Phone no."_s, S(160), 14)});
    l.Fields(QString(), {Value(u"City, state, ZIP"_s, S(156), 36)});
    l.YesNo(QString(), u"May the IRS discuss this return with the preparer shown above? See instructions"_s, S(162));

    // front() relies on the signature value being the first non-caption field in the Fields call
    // above.
    TQoElement* prepSig = signature.front();
    l.Name(prepSig, u"elPrepSig"_s);
    // Caps the signature at 30 characters, the width of its field.
    prepSig->MaxLength = 30;
    // A signature is the preparer's own hand, never bold.
    BoldAll({prepSig});
    // Must follow l.Name, because PageFormCreate finds the signature by the name "elPrepSig". It
    // is called last, after BoldAll has skipped the signature.
    PageFormCreate(this);
}

// The sender is unused; the method works on this page's own element.
void TFmNzPage4Z_11::PageFormCreate(QObject*)
{
    // Looks up the element by the name set in the constructor and hands it to SetPrepSigFont.
    SetPrepSigFont(Element(u"elPrepSig"_s));
}

const TVelmoClass RegisteredFmNzPage4Z_11(u"TFmNzPage4Z_11",
                                   [](QWidget* parent) -> QWidget* { return new TFmNzPage4Z_11(parent); });

// ================================================================ Form 990-N

class TFmNz990N_20 final : public TFmNzFormPage {
public:
    explicit TFmNz990N_20(QWidget* parent = nullptr);
};

// The 990-N print-out has three numbered parts and a "Prepared by" block, each a stack of text and
// field rows.
TFmNz990N_20::TFmNz990N_20(QWidget* parent)
    : TFmNzFormPage(parent, u"990-N"_s, u"2023"_s, u"Form 990-N"_s,
                    u"Electronic Notice (e-Postcard) for Tax-Exempt Organizations Not Required to File Form 990 or "
                    u"990-EZ"_s,
                    u"Page 1"_s)
{
    TPrintLayout l(*this);
    // The EIN is right-justified here, as on the Schedule O pages.
    Heading(l, 36, taRightJustify);
    l.Part(u"1"_s, u"Tax year"_s);
    // The tax year begins and ends with the same month elements as 990-EZ page 1, so both forms
    // print the same period.
    l.Fields(QString(), {Value(u"Tax year"_s, S(10), 4), Value(u"beginning"_s, N(u"cePg1FYBegin"_s), 5),
                         Value(u"and ending"_s, N(u"cePg1FYEndMo"_s), 5)});
    l.Part(u"2"_s, u"Organization"_s);
    l.Text(QString(), u"Doing business as (other names of the organization)"_s, N(u"ceGenName2"_s), 36);
    l.Text(QString(), u"Mailing address"_s, N(u"ceGenAddr"_s), 36);
    l.Text(QString(), u"City, state and ZIP code, or foreign city, province and postal code"_s, S(1), 40);
    l.Text(QString(), u"Country"_s, S(16), 40);
    l.Text(QString(), u"Website address"_s, N(u"ceGenWebSite"_s), 40);
    l.Text(QString(), u"Name of a principal officer"_s, S(9), 40);
    l.Part(u"3"_s, u"Confirmations"_s);
    l.Check(QString(), u"The organization's annual gross receipts are normally $50,000 or less"_s,
            N(u"ce990NQualifies"_s));
    l.Check(QString(), u"The organization has terminated or is terminating (going out of business)"_s,
            N(u"ceGenFinalRet"_s));
    l.Part(u"Prepared by"_s, QString());
    l.Fields(QString(), {Value(u"Preparer"_s, S(3), 30), TField::Phone(u"Telephone"_s, S(4), 14)});
    l.Fields(QString(), {Value(u"Firm"_s, S(5), 36), TField::Phone(u"Telephone"_s, S(8), 14)});
    l.Fields(QString(), {Value(u"Address"_s, S(6), 36)});
    l.Fields(QString(), {Value(u"City, state, ZIP"_s, S(7), 36)});
    l.Fields(QString(), {Value(QString(), S(2), 24)});
    BoldAll();
}

const TVelmoClass RegisteredFmNz990N_20(u"TFmNz990N_20", [](QWidget* parent) -> QWidget* { return new TFmNz990N_20(parent); });

// ================================================================ Form 8879-EO (return years up to 2020)

class TFmNz8879E_20 final : public TPrintPageForm {
public:
    // Derives from TPrintPageForm directly, not from TFmNzFormPage. It gets no shared header, name
    // row or bold handler; Lay8879Page lays the whole page from the values passed to it.
    explicit TFmNz8879E_20(QWidget* parent = nullptr) : TPrintPageForm(parent)
    {
        // The three period paths are the same begin-month, end-month and end-year elements the
        // 990-EZ uses. The last value is passed empty.
        Lay8879Page(*this, {u"Form 8879-EO"_s, u"IRS e-file Signature Authorization for an Exempt Organization"_s,
                            u"8879-EO"_s, u"2020"_s, N(u"cePg1FYBegin"_s), N(u"cePg1FYEndMo"_s),
                            N(u"cePg1FYEndYr"_s), QString()});
    }
};

const TVelmoClass RegisteredFmNz8879E_20(u"TFmNz8879E_20",
                                  [](QWidget* parent) -> QWidget* { return new TFmNz8879E_20(parent); });

// ================================================================ Form 8868

class TFmNz8868_16 final : public TFmNzFormPage {
public:
    explicit TFmNz8868_16(QWidget* parent = nullptr);
};

TFmNz8868_16::TFmNz8868_16(QWidget* parent)
    : TFmNzFormPage(parent, u"8868"_s, u"2022"_s, u"Form 8868"_s,
                    u"Application for Automatic Extension of Time To File an Exempt Organization Return"_s,
                    u"Page 1"_s)
{
    TPrintLayout l(*this);
    Heading(l, 36, taLeftJustify);
    l.Text(QString(), u"Number, street, and room or suite no."_s, N(u"ceGenAddr"_s), 36);
    // The slot constants used here come from PrintSlots, not plain numbers.
    l.Text(QString(), u"City, town or post office, state, and ZIP code"_s, S(s8868CityLine), 40);
    l.Text(QString(), u"Foreign country"_s, S(s8868Country), 40);
    l.Fields(QString(), {Value(u"Return code of the return this application is for"_s, S(s8868ReturnCode), 2),
                         Value(QString(), S(s8868ReturnType), 30)});
    l.Note(u"Return codes: 01 Form 990 or 990-EZ, 02 Form 990-BL, 03 Form 4720 (individual), 04 Form 990-PF, "
           u"05 Form 990-T (sec. 401(a) or 408(a) trust), 06 Form 990-T (trust other than above), 07 Form 990-T "
           u"(corporation), 08 Form 1041-A, 09 Form 4720 (other than individual), 10 Form 5227, 11 Form 6069, "
           u"12 Form 8870."_s);
    l.Text(QString(), u"The books are in the care of"_s, S(s8868BooksName), 36);
    l.Text(QString(), u"Address"_s, S(s8868BooksAddress), 36);
    l.Text(QString(), u"City, state and ZIP code"_s, S(s8868BooksCity), 40);
    l.Fields(QString(), {TField::Phone(u"Telephone No."_s, S(s8868Telephone), 12), TField::Phone(u"Fax No."_s, S(s8868Fax), 12)});
    l.Check(QString(), u"If the organization does not have an office or place of business in the United States, "
                       u"check this box"_s,
            S(s8868NoUSOffice));
    l.Text(QString(), u"If this is for a Group Return, enter the organization's four digit Group Exemption Number "
                      u"(GEN)"_s,
           S(s8868GroupNumber), 4);
    l.Check(QString(), u"If this is for the whole group, check this box"_s, S(s8868WholeGroup));
    l.Check(QString(), u"If it is for part of the group, check this box and attach a list with the names and EINs "
                       u"of all members the extension is for"_s,
            S(s8868PartOfGroup));

    l.Part(u"Part I"_s, u"Automatic 6-Month Extension"_s);
    l.Text(u"1"_s, u"I request an automatic 6-month extension of time until"_s, S(s8868ExtendedTo), 10);
    l.Note(u"to file the exempt organization return for the organization named above. The extension is for the "
           u"organization's return for:"_s);
    // Calendar year and tax year share one row, each with its own box. Both boxes can print;
    // nothing on this page makes them exclusive.
    l.Fields(QString(), {Box(u"calendar year"_s, S(s8868CalendarBox)), Value(QString(), S(s8868CalendarYear), 4),
                         Say(u"or"_s), Box(u"tax year beginning"_s, S(s8868TaxYearBox)),
                         Value(QString(), S(s8868TaxYearBegin), 10),
                         Value(u"and ending"_s, S(s8868TaxYearEnd), 10)});
    l.Fields(u"2"_s, {Say(u"If the tax year entered in line 1 is for less than 12 months, check reason:"_s)});
    l.Fields(QString(), {Box(u"Initial return"_s, S(s8868InitialReturn)),
                         Box(u"Final return"_s, S(s8868FinalReturn)),
                         Box(u"Change in accounting period"_s, S(s8868ChangeInPeriod))});
    l.Columns(1, 120);
    l.Amount(u"3a"_s, u"If this application is for Forms 990-BL, 990-PF, 990-T, 4720, or 6069, enter the tentative "
                      u"tax, less any nonrefundable credits"_s,
             S(s8868TentativeTax));
    l.Amount(u"3b"_s, u"If this application is for Forms 990-PF, 990-T, 4720, or 6069, enter any refundable credits "
                      u"and estimated tax payments made, including any prior year overpayment allowed as a credit"_s,
             S(s8868Payments));
    l.Amount(u"3c"_s, u"Balance due. Subtract line 3b from line 3a. Include your payment with this form, if "
                      u"required, by using EFTPS (Electronic Federal Tax Payment System)"_s,
             S(s8868BalanceDue));
    BoldAll();
}

const TVelmoClass RegisteredFmNz8868_16(u"TFmNz8868_16", [](QWidget* parent) -> QWidget* { return new TFmNz8868_16(parent); });

// ================================================================ Schedule O statement pages

// The statement framework prints the statement's text over these pages from
// line 10 of its grid on the first page and from line 7 on the others: the
// band and the name row stand above both.
class TFmNz990SchOPage : public TFmNzFormPage {
protected:
    // All Schedule O pages share the title, form name and year. They differ only in scroll-back
    // key and page caption.
    TFmNz990SchOPage(QWidget* parent, const QString& taxForm, const QString& pageCaption)
        : TFmNzFormPage(parent, taxForm, u"2023"_s, u"Schedule O (Form 990)"_s,
                        u"Supplemental Information to Form 990 or 990-EZ"_s, pageCaption)
    {
        TPrintLayout l(*this);
        // Only the heading is laid out; the statement text is placed by the framework, not here.
        Heading(l, 36, taRightJustify);
        // Runs after Heading, so the name and EIN ask the host about bold print like the other
        // pages.
        BoldAll();
    }
};

// The first Schedule O page.
class TFmNz990SchO1 final : public TFmNz990SchOPage {
public:
    // The first page's caption is "Page 1", under the key "990 - Sch O p1".
    explicit TFmNz990SchO1(QWidget* parent = nullptr) : TFmNz990SchOPage(parent, u"990 - Sch O p1"_s, u"Page 1"_s) {}
};

// Every later Schedule O page.
class TFmNz990SchO2 final : public TFmNz990SchOPage {
public:
    // Later pages differ only in the "990 - Sch O p2" key and the "(continued)" caption.
    explicit TFmNz990SchO2(QWidget* parent = nullptr)
        : TFmNz990SchOPage(parent, u"990 - Sch O p2"_s, u"(continued)"_s)
    {
    }
};

// The two Schedule O pages are registered separately, so each can be built by its own class name.
const TVelmoClass RegisteredFmNz990SchO1(u"TFmNz990SchO1",
                                  [](QWidget* parent) -> QWidget* { return new TFmNz990SchO1(parent); });
const TVelmoClass RegisteredFmNz990SchO2(u"TFmNz990SchO2",
                                  [](QWidget* parent) -> QWidget* { return new TFmNz990SchO2(parent); });

}  // namespace
