#include "modules/corp/pages/Fm11202.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/corp/core/DmCCalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Both layouts are registered under their class names. TFm11202_23 adds nothing but its own object
// name to TFm11202_18.
const TRastinClass RegisteredFm11202_18 = RegisterCorpClass<TFm11202_18>(u"TFm11202_18");
const TRastinClass RegisteredFm11202_23 = RegisterCorpClass<TFm11202_23>(u"TFm11202_23");

// One line of the schedule: the dividends (a), the percentage (b) and the
// special deduction (c). A deduction the law figures from the dividends is
// shown, never typed; no control where the form has no box.
struct SchC_Line {
    // Caption's first word is the line number used in the names of the row's labels.
    const char16_t* Caption;
    // A null DivName leaves an empty gap as wide as an amount in column (a).
    const char16_t* DivName;
    const char16_t* DivElement;
    // Shown as the (b) label, and may be empty; the label is still added so column (c) stays in
    // place.
    const char16_t* Percent;
    // A null DedName gives the row no column (c) control.
    const char16_t* DedName;
    const char16_t* DedElement;
    // True makes the deduction display-only, because the return computes it from the dividends.
    bool DedFigured;
};

const SchC_Line kSchC_Lines[] = {
    {u"1  Dividends from less-than-20%-owned domestic corporations (other than debt-financed stock)", u"SEdit3",
     u"cePg2CDom70Div", u"50", u"SEdit26", u"cePg2CDom70Ded", true},
    {u"2  Dividends from 20%-or-more-owned domestic corporations (other than debt-financed stock)", u"SEdit5",
     u"cePg2CDom80Div", u"65", u"SEdit4", u"cePg2CDom80Ded", true},
    {u"3  Dividends on certain debt-financed stock of domestic and foreign corporations", u"SEdit7",
     u"cePg2CDebtFinanceDiv", u"see instructions", u"SEdit6", u"cePg2CDebtFinanceDed", false},
    {u"4  Dividends on certain preferred stock of less-than-20%-owned public utilities", u"SEdit9",
     u"cePg2CPreferredDiv", u"23.3", u"SEdit8", u"cePg2CPreferredDed", true},
    {u"5  Dividends on certain preferred stock of 20%-or-more-owned public utilities", u"SEdit17",
     u"cePg2CPrefMoreDiv", u"26.7", u"SEdit10", u"cePg2CPrefMoreDed", true},
    {u"6  Dividends from less-than-20%-owned foreign corporations and certain FSCs", u"SEdit19",
     u"cePg2CFor70Div", u"50", u"SEdit18", u"cePg2CFor70Ded", true},
    {u"7  Dividends from 20%-or-more-owned foreign corporations and certain FSCs", u"SEdit22",
     u"cePg2CFor80Div", u"65", u"SEdit21", u"cePg2CFor80Ded", true},
    {u"8  Dividends from wholly owned foreign subsidiaries", u"SEdit24", u"cePg2CForSubsidDiv", u"100", u"SEdit23",
     u"cePg2CForSubsidDed", true},
};

const SchC_Line kSchC_LinesAfter9[] = {
    {u"10  Dividends from domestic corporations received by a small business investment company operating under "
     u"the Small Business Investment Act of 1958",
     u"SEdit28", u"cePg2C1958Div", u"100", u"SEdit27", u"cePg2C1958Ded", true},
    {u"11  Dividends from affiliated group members", u"SEdit32", u"cePg2CAffGrpDiv", u"100", u"SEdit31",
     u"cePg2CAffGrpDed", true},
    {u"12  Dividends from certain FSCs", u"SEdit30", u"cePg2CFSCDiv", u"100", u"SEdit29", u"cePg2CFSCDed", true},
    {u"13  Foreign-source portion of dividends received from a specified 10%-owned foreign corporation "
     u"(excluding hybrid dividends)",
     u"SEdit2", u"cePg2CFrgn10perDiv", u"100", u"SEdit1", u"cePg2CFrgn10perDed", true},
    {u"14  Dividends from foreign corporations not included on line 3, 6, 7, 8, 11, 12, or 13 (including any "
     u"hybrid dividends)",
     u"SEdit34", u"cePg2COthForDiv", u"", nullptr, nullptr, false},
};

const SchC_Line kSchC_LinesAfter15[] = {
    {u"16a  Subpart F inclusions derived from the sale by a controlled foreign corporation (CFC) of the stock of a "
     u"lower-tier foreign corporation treated as a dividend",
     u"SEdit14", u"cePg2CSubpartFDiv", u"100", u"SEdit13", u"cePg2CSubpartFDed", true},
    {u"16b  Subpart F inclusions derived from hybrid dividends of tiered corporations", u"SEdit15",
     u"cePg2CSubpartFHybrid", u"", nullptr, nullptr, false},
    {u"16c  Other inclusions from CFCs under subpart F not included on line 16a, 16b, or 17", u"SEdit16",
     u"cePg2CSubpartFOther", u"", nullptr, nullptr, false},
    {u"17  Global Intangible Low-Taxed Income (GILTI)", u"SEdit20", u"cePg2CGILTI", u"", nullptr, nullptr, false},
    {u"18  Gross-up for foreign taxes deemed paid", u"SEdit35", u"cePg2CForGrossUp", u"", nullptr, nullptr, false},
    {u"19  IC-DISC and former DISC dividends not included on line 1, 2, or 3", u"SEdit36", u"cePg2CDISC", u"",
     nullptr, nullptr, false},
    {u"20  Other dividends", u"SEdit37", u"cePg2COthDiv", u"", nullptr, nullptr, false},
    {u"21  Deduction for dividends paid on certain preferred stock of public utilities", nullptr, nullptr, u"",
     u"SEdit38", u"cePg2CUtilitiesDed", false},
    {u"22  Section 250 deduction (attach Form 8993)", nullptr, nullptr, u"", u"SEdit41", u"cePg2CSec250", false},
};

// The percentage column and the gaps of the columns keep their width, so
// that every (a) and every (c) stands under its heading.
constexpr int kSchC_PercentChars = 16;

// Binds the amount to its element at the standard amount width; Display makes a figured amount
// shown only.
TControlDef SchC_Amount(const QString& name, const QString& element, bool figured)
{
    TControlDef def = Amount(name, CorpPath(element)).Chars(kCorpAmountChars);
    return figured ? def.Display() : def;
}

// An empty label that only keeps its column's width.
TControlDef SchC_Gap(const QString& name, int chars)
{
    return Label(name, QString()).Chars(chars);
}

TRowDef SchC_Row(const SchC_Line& line)
{
    const QString caption = QString::fromUtf16(line.Caption);
    // Takes the text before the first space, so "16a  Subpart F…" gives "16a" and the labels
    // lbSchCNoDiv16a and lbSchCPct16a. Names stay unique only while each caption starts with its
    // own line number.
    const QString number = caption.section(u' ', 0, 0);
    std::vector<TControlDef> controls;
    controls.push_back(line.DivName ? SchC_Amount(QString::fromUtf16(line.DivName), QString::fromUtf16(line.DivElement), false)
                                    : SchC_Gap(u"lbSchCNoDiv"_s + number, kCorpAmountChars));
    // The percentage label is added in every row, even when its text is empty, so every deduction
    // stands in the third column.
    controls.push_back(Label(u"lbSchCPct"_s + number, QString::fromUtf16(line.Percent)).Chars(kSchC_PercentChars));
    if (line.DedName)
        controls.push_back(
            SchC_Amount(QString::fromUtf16(line.DedName), QString::fromUtf16(line.DedElement), line.DedFigured));
    return Row(caption, std::move(controls));
}

}  // namespace

// Builds the Schedule C rows top to bottom in form order, lays them out with BuildPage, then finds
// and sizes the controls it needs afterwards.
TFm11202_18::TFm11202_18(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm11202_18"_s);
    // The helper is handed to ShowMagGlass in PageCreate.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    std::vector<TRowDef> rows;
    // To stores the built label in lbYear, which PageTurn fills with the return year.
    rows.push_back(Row(u"Tax year"_s, {Label(u"lbYear"_s).To(&lbYear)}));
    rows.push_back(Row(u"Dividends, Inclusions, and Special Deductions"_s,
                       {Label(u"lbSchCColA"_s, u"(a) Dividends Received"_s).Chars(kCorpAmountChars),
                        Label(u"lbSchCColB"_s, u"(b) %"_s).Chars(kSchC_PercentChars),
                        Label(u"lbSchCColC"_s, u"(c) Special deductions: (a) x (b)"_s)}));
    for (const SchC_Line& line : kSchC_Lines)
        rows.push_back(SchC_Row(line));
    rows.push_back(Row(u"9  Total. Add lines 1 through 8. See instructions for limitations"_s,
                       {SchC_Amount(u"SEdit12"_s, u"cePg2CDivSubtot"_s, true),
                        Label(u"lbSchCPct9"_s, u"see instructions"_s).Chars(kSchC_PercentChars),
                        SchC_Amount(u"SEdit25"_s, u"cePg2CDedSubtot"_s, true)}));
    // The limit the return figures, and the preparer's in its place.
    rows.push_back(Row(u"      Special deduction limitation (see instructions), calculated"_s,
                       {SchC_Gap(u"lbSchCNoDiv9C"_s, kCorpAmountChars), SchC_Gap(u"lbSchCPct9C"_s, kSchC_PercentChars),
                        SchC_Amount(u"SEdit43"_s, u"ceDIVSpecLimitClc"_s, true)}));
    rows.push_back(Row(u"      Special deduction limitation, override"_s,
                       {SchC_Gap(u"lbSchCNoDiv9L"_s, kCorpAmountChars), SchC_Gap(u"lbSchCPct9L"_s, kSchC_PercentChars),
                        SchC_Amount(u"SEdit42"_s, u"ceDIVSpecLimit"_s, false)}));
    for (const SchC_Line& line : kSchC_LinesAfter9)
        rows.push_back(SchC_Row(line));
    rows.push_back(Row(u"15  Section 965(a) inclusion"_s,
                       {SchC_Amount(u"SEdit33"_s, u"cePg2CSec965aDiv"_s, false),
                        Label(u"lbSchCPct15"_s, u"see instructions"_s).Chars(kSchC_PercentChars),
                        SchC_Amount(u"SEdit11"_s, u"cePg2CSec965aDed"_s, false)})
                       .Named(u"GenLabel69"_s));
    for (const SchC_Line& line : kSchC_LinesAfter15)
        rows.push_back(SchC_Row(line));
    rows.push_back(Row(u"23  Total dividends and inclusions. Add column (a), lines 9 through 20. Enter here and on "
                       u"page 1, line 4"_s,
                       {SchC_Amount(u"SEdit39"_s, u"cePg2CTotDiv"_s, true)}));
    rows.push_back(Row(u"24  Total special deductions. Add column (c), lines 9 through 22. Enter here and on page 1, "
                       u"line 29b"_s,
                       {SchC_Gap(u"lbSchCNoDiv24"_s, kCorpAmountChars), SchC_Gap(u"lbSchCPct24"_s, kSchC_PercentChars),
                        SchC_Amount(u"SEdit40"_s, u"cePg2CDedTot"_s, true)}));

    BuildPage(this, Page(u"Form 1120    Page 2 - Schedule C"_s, {Section(QString(), std::move(rows))}));
    // May come back null; PageTurn checks before changing the caption.
    GenLabel69 = FindControl<QLabel>(this, u"GenLabel69"_s);
    // The deductions typed beside another line's dividends are named by
    // their line in a message.
    FindControl<TSEdit>(this, u"SEdit6"_s)->setAccessibleName(u"3  Debt-financed stock, column (c)"_s);
    FindControl<TSEdit>(this, u"SEdit11"_s)->setAccessibleName(u"15  Section 965(a) deduction, column (c)"_s);
    // Gaps as wide as an amount, percentages as wide as their heading.
    const int amountWidth = FindControl<TSEdit>(this, u"SEdit3"_s)->sizeHint().width();
    // Sixteen average characters: with an average width of 7 pixels the percentage column is 112
    // pixels wide.
    const int percentWidth = fontMetrics().averageCharWidth() * kSchC_PercentChars;
    for (QLabel* label : findChildren<QLabel*>()) {
        // The (a) heading and the gaps are held to an amount's width; word wrap lets "(a)
        // Dividends Received" break over lines instead of widening the column.
        if (label->objectName().startsWith(u"lbSchCNoDiv"_s) || label->objectName() == u"lbSchCColA"_s) {
            label->setFixedWidth(amountWidth);
            label->setWordWrap(true);
        }
        else if (label->objectName().startsWith(u"lbSchCPct"_s) || label->objectName() == u"lbSchCColB"_s)
            label->setFixedWidth(percentWidth);
    }
}

void TFm11202_18::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm11202_18::PageTurn(QObject* sender)
{
    // Takes the year from the corporation module when it exists, and otherwise from the page's own
    // return year.
    const int year = DmCClc ? DmCClc->ReturnYear() : PageReturnYear();
    lbYear->setText(QString::number(year));
    // The section 965(a) inclusion belonged to the years of the transition
    // tax; later forms keep the line "Reserved".
    const bool transition = year <= 2020;
    for (QWidget* control : FindControls(this, {u"SEdit33", u"SEdit11"}))
        EnableControl(control, transition);
    if (GenLabel69)
        GenLabel69->setText(u"15  "_s + (transition ? u"Section 965(a) inclusion"_s : u"Reserved"_s));
    // The base turn runs after this page's enabling and caption are set.
    TPageForm::PageTurn(sender);
}

// Any change on the page refigures the whole corporation return, not just Schedule C.
void TFm11202_18::Recalculate(QObject*) { RecalcCorpReturn(); }

// Everything but the object name comes from the 2018 layout's constructor.
TFm11202_23::TFm11202_23(QWidget* parent) : TFm11202_18(parent) { setObjectName(u"TFm11202_23"_s); }
