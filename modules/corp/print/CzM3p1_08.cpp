// Schedule M-3, Part I, laid out line by line as the form reads, each
// element where the IRS's form has a field of its own.
#include "modules/corp/print/CzM3Print.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/print/PrintElements.h"
#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {

const TRastinClass RegisteredFmCzM3p1_08 = RegisterCorpClass<TFmCzM3p1_08>(u"TFmCzM3p1_08");

QString CzM31_C(const char16_t* name) { return u"dmCClc."_s + QString::fromUtf16(name); }
QString CzM31_F(const char16_t* name) { return u"DmSchM3."_s + QString::fromUtf16(name); }
QString CzM31_S(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }

using CzM31_TField = TPrintLayout::TField;
CzM31_TField CzM31_Caption(const QString& text) { return {text, QString()}; }
CzM31_TField CzM31_Value(const QString& caption, const QString& calc, int chars)
{
    return {caption, calc, chars, CzM31_TField::fkText};
}
CzM31_TField CzM31_Box(const QString& caption, const QString& calc) { return {caption, calc, 1, CzM31_TField::fkBox}; }

bool CzM31_Reads(const ICalcElement* value, const char16_t* standard)
{
    return value && value->Text().trimmed() == QStringView(standard);
}

}  // namespace

bool TFmCzM3p1_08::QoElement35PrintX(ICalcElement* value) { return CzM31_Reads(value, u"GAAP"); }
bool TFmCzM3p1_08::QoElement36PrintX(ICalcElement* value) { return CzM31_Reads(value, u"IFRS"); }
bool TFmCzM3p1_08::QoElement37PrintX(ICalcElement* value) { return CzM31_Reads(value, u"Tax-basis"); }
bool TFmCzM3p1_08::QoElement38PrintX(ICalcElement* value) { return CzM31_Reads(value, u"Statutory"); }
bool TFmCzM3p1_08::QoElement39PrintX(ICalcElement* value) { return CzM31_Reads(value, u"Other"); }

TFmCzM3p1_08::TFmCzM3p1_08(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120 M-3 p1"_s, u"2022"_s);
    SetHeader(u"Schedule M-3 (Form 1120)"_s,
              u"Net Income (Loss) Reconciliation for Corporations With Total Assets of $10 Million or More"_s,
              u"Page 1"_s);
    TPrintLayout l(*this);

    l.Fields(QString(), {CzM31_Value(u"Name of corporation (common parent, if consolidated return)"_s,
                                     CzM31_C(u"cePg1Name"), 40),
                         CzM31_Value(u"EIN"_s, CzM31_C(u"cePg1EIN"), 11)});
    l.Fields(QString(), {CzM31_Caption(u"Check applicable box(es):"_s),
                         CzM31_Box(u"(1) Non-consolidated return"_s, CzM31_C(u"ceM31NonConsol")),
                         CzM31_Box(u"(2) Consolidated return (Form 1120 only)"_s, CzM31_C(u"ceM31Consol"))});
    l.Fields(QString(), {CzM31_Box(u"(3) Mixed 1120/L/PC group"_s, CzM31_C(u"ceM31MixedGroup")),
                         CzM31_Box(u"(4) Dormant subsidiaries schedule attached"_s, CzM31_C(u"ceM31Dormant"))});

    l.Part(u"Part I"_s, u"Financial Information and Net Income (Loss) Reconciliation"_s);
    l.YesNo(u"1a"_s,
            u"Did the corporation file SEC Form 10-K for its income statement period ending with or within "
            u"this tax year?"_s,
            CzM31_C(u"ceM31FileSEC10K"));
    l.YesNo(u"b"_s, u"Did the corporation prepare a certified audited non-tax-basis income statement for that period?"_s,
            CzM31_S(1));
    l.YesNo(u"c"_s, u"Did the corporation prepare a non-tax-basis income statement for that period?"_s, CzM31_S(2));
    l.Fields(u"2a"_s, {CzM31_Value(u"Income statement period: Beginning"_s, CzM31_S(3), 10),
                       CzM31_Value(u"Ending"_s, CzM31_S(4), 10)});
    l.YesNo(u"b"_s,
            u"Has the corporation's income statement been restated for the income statement period on line 2a?"_s,
            CzM31_S(5));
    l.YesNo(u"c"_s,
            u"Has the corporation's income statement been restated for any of the five income statement periods "
            u"immediately preceding the period on line 2a?"_s,
            CzM31_S(6));
    l.YesNo(u"3a"_s, u"Is any of the corporation's voting common stock publicly traded?"_s, CzM31_S(7));
    l.Text(u"b"_s, u"Symbol of the corporation's primary U.S. publicly traded voting common stock"_s, CzM31_S(8), 5);
    l.Text(u"c"_s, u"Nine-digit CUSIP number of the corporation's primary publicly traded voting common stock"_s,
           CzM31_S(9), 9);

    l.Columns(1, 126);
    l.Amount(u"4a"_s,
             u"Worldwide consolidated net income (loss) from income statement source identified in Part I, line 1"_s,
             CzM31_S(10));
    // One answer, five boxes: each box asks whether the answer is its own.
    const std::vector<TQoElement*> standard =
        l.Fields(u"b"_s, {CzM31_Caption(u"Accounting standard used for line 4a:"_s),
                          CzM31_Box(u"(1) GAAP"_s, CzM31_S(22)), CzM31_Box(u"(2) IFRS"_s, CzM31_S(22)),
                          CzM31_Box(u"(3) Statutory"_s, CzM31_S(22)), CzM31_Box(u"(4) Tax-basis"_s, CzM31_S(22)),
                          CzM31_Box(u"(5) Other (specify)"_s, CzM31_S(22)), CzM31_Value(QString(), CzM31_S(23), 10)});
    const std::pair<const char16_t*, bool (*)(ICalcElement*)> boxes[] = {
        {u"M3StdGAAP", &QoElement35PrintX},      {u"M3StdIFRS", &QoElement36PrintX},
        {u"M3StdStatutory", &QoElement38PrintX}, {u"M3StdTaxBasis", &QoElement37PrintX},
        {u"M3StdOther", &QoElement39PrintX},
    };
    for (size_t i = 0; i < std::size(boxes); ++i) {
        l.Name(standard[i], QString::fromUtf16(boxes[i].first));
        standard[i]->OnPrintX = boxes[i].second;
    }

    const auto amount = [&l](const char16_t* line, const char16_t* caption, const QString& calc) {
        l.Amount(QString::fromUtf16(line), QString::fromUtf16(caption), calc);
    };
    amount(u"5a", u"Net income from nonincludible foreign entities (attach statement)", CzM31_S(11));
    amount(u"b", u"Net loss from nonincludible foreign entities (attach statement and enter as a positive amount)",
           CzM31_S(12));
    amount(u"6a", u"Net income from nonincludible U.S. entities (attach statement)", CzM31_S(13));
    amount(u"b", u"Net loss from nonincludible U.S. entities (attach statement and enter as a positive amount)",
           CzM31_S(14));
    amount(u"7a", u"Net income (loss) of other includible foreign disregarded entities (attach statement)",
           CzM31_S(15));
    amount(u"b", u"Net income (loss) of other includible U.S. disregarded entities (attach statement)", CzM31_S(16));
    amount(u"c", u"Net income (loss) of other includible entities (attach statement)", CzM31_S(24));
    amount(u"8",
           u"Adjustment to eliminations of transactions between includible entities and nonincludible entities "
           u"(attach statement)",
           CzM31_S(17));
    amount(u"9", u"Adjustment to reconcile income statement period to tax year (attach statement)", CzM31_S(18));
    amount(u"10a", u"Intercompany dividend adjustments to reconcile to line 11 (attach statement)", CzM31_S(19));
    amount(u"b", u"Other statutory accounting adjustments to reconcile to line 11 (attach statement)", CzM31_S(20));
    amount(u"c", u"Other adjustments to reconcile to amount on line 11 (attach statement)", CzM31_S(21));
    amount(u"11", u"Net income (loss) per income statement of includible corporations. Combine lines 4 through 10",
           CzM31_C(u"ceM31NetIncome"));

    l.Skip(4);
    l.Note(u"Enter the total amount (not just the corporation's share) of the assets and liabilities of all "
           u"entities included or removed on the following lines."_s);
    l.Columns({u"Total Assets"_s, u"Total Liabilities"_s}, 120);
    l.Amounts(u"12a"_s, u"Included on Part I, line 4"_s,
              {CzM31_F(u"ceM3IncStmtAssets"), CzM31_F(u"ceM3IncStmtLiab")});
    l.Amounts(u"b"_s, u"Removed on Part I, line 5"_s,
              {CzM31_F(u"ceM3NonincForEntAssets"), CzM31_F(u"ceM3NonincForEntLiab")});
    l.Amounts(u"c"_s, u"Removed on Part I, line 6"_s,
              {CzM31_F(u"ceM3NonincUSentAssets"), CzM31_F(u"ceM3NonincUSentLiab")});
    l.Amounts(u"d"_s, u"Included on Part I, line 7"_s,
              {CzM31_F(u"ceM3IncOtherEntAssets"), CzM31_F(u"ceM3IncOtherEntLiab")});

    for (TQoElement* element : Elements())
        element->OnPrint = [this](TQoElement* sender) { ShouldBeBold(sender); };
}
