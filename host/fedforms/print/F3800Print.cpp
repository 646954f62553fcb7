#include "host/fedforms/print/F3800Print.h"

#include "host/fedforms/Dm8586.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/runtime/calc/CalcElement.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// The slots of the Form 3800 pages.
enum F3800_Slot {
    s3800Line1 = 1,
    s3800Line9,
    s3800Line10c,
    s3800Line11,
    s3800Line12,
    s3800Line13,
    s3800Line15,
    s3800Line28,
    s3800Line38,
    s3800P3Invest,
    s3800P3Research,
    s3800P3Pension,
    s3800P3ChildCare,
    s3800P3Access,
    s3800P3Other,
    s3800P3Line2,
    s3800P3Line3,
    s3800P3WorkOpp,
    s3800P3Housing,
    s3800P3Tips,
    s3800P3Health,
    s3800P3Line5,
    s3800P3Line6,
    s3800P3Elective,
    s3800P3Vehicle,     // Form 8936, Part II
    s3800P3Commercial,  // Form 8936, Part V
    s3800P3Leave,       // Form 8994
    // Part III's lines without a credit of the module's own: slot of the
    // line's place among the lines, for the line detail rows on it.
    s3800P3LineBase = 100,
};

QString F3800_Slot(int n) { return TFmzPage::Slot(n); }
QString F3800_El(const char16_t* name) { return u"Dm3800."_s + QString::fromUtf16(name); }

// The credits the return figures on its own forms, which the module takes
// as one figure: printed on their lines only when the return gave them.
const ICalcElement* F3800_ReturnCredit(const ICalcElement* credit)
{
    return Dm3800 && !Dm3800->ce3800ReturnCredits->IsEmpty() ? credit : nullptr;
}

struct F3800_Lines {
    TFigure Other, Line2, Line3, Line5, Line6;
};

F3800_Lines F3800_PartIII()
{
    F3800_Lines f;
    const TDm3800& c = *Dm3800;
    // Form 8845's credit and Form 5884-A's have no line of their own on
    // Part III any more: they are other credits.
    f.Other = TFigure::Sum({c.ce3800OtherCredits, c.ce8845Credit, c.ce5884ACredit});
    f.Other.Add(c.LineDetailCredit(u"1zz"_s));
    f.Line2 = TFigure::Sum({c.ce3800InvestCredit, c.ce3800ResearchCredit, c.ce8881Credit, c.ce8882Credit,
                            c.ce3800VehicleCredit, F3800_ReturnCredit(Dm8826 ? Dm8826->ce8826Credit : nullptr)});
    f.Line2.Add(f.Other);
    f.Line5 = TFigure::Sum({F3800_ReturnCredit(DmFed ? DmFed->ce5884Credit : nullptr),
                            F3800_ReturnCredit(Dm8586 ? Dm8586->ce8586Credit : nullptr),
                            F3800_ReturnCredit(DmFed ? DmFed->ce8846Credit : nullptr),
                            F3800_ReturnCredit(Dm8941 ? Dm8941->ce8941Credit : nullptr)});
    f.Line5.Add(TFigure::Of(c.ce8994Credit));
    f.Line3 = TFigure::Of(c.ce8844Credit);
    // The line detail rows on the other lines of Part III.
    for (const T3800Line& line : TDm3800::Part3Lines()) {
        if (line.Line == u"1zz"_s)
            continue;
        const TFigure detail = c.LineDetailCredit(line.Line);
        (line.Line.startsWith(u'1') ? f.Line2 : line.Line.startsWith(u'4') ? f.Line5 : f.Line3).Add(detail);
    }
    f.Line6 = f.Line2;
    f.Line6.Add(f.Line3);
    f.Line6.Add(f.Line5);
    return f;
}

std::vector<TCreditLine> F3800_Page1()
{
    return {
        CreditPart(u"Part I"_s, u"Current Year Credit for Credits Not Allowed Against Tentative Minimum Tax (TMT)"_s),
        CreditAmount(u"1"_s, u"Current year credits from Part III"_s, F3800_Slot(s3800Line1)),
        CreditAmount(u"2"_s, u"Passive credits from Part III"_s),
        CreditAmount(u"3"_s, u"Passive activity credits allowed for the year"_s),
        CreditAmount(u"4"_s, u"Carryforward of general business credit to the year"_s,
                     F3800_El(u"ce3800Carryforward")),
        CreditAmount(u"5"_s, u"Carryback of general business credit from next year"_s),
        CreditAmount(u"6"_s, u"Add lines 1, 3, 4, and 5"_s, F3800_El(u"ce3800Available")),
        CreditPart(u"Part II"_s, u"Allowable Credit"_s),
        CreditPart(QString(), u"Section A - Credit allowed after the section 38(c)(1) limitation based on the amount of tax"_s),
        CreditAmount(u"7"_s, u"Regular tax before credits"_s, F3800_El(u"ce3800RegTax")),
        CreditAmount(u"8"_s, u"Alternative minimum tax"_s, F3800_El(u"ce3800AltMin")),
        CreditAmount(u"9"_s, u"Add lines 7 and 8"_s, F3800_Slot(s3800Line9)),
        CreditAmount(u"10a"_s, u"Foreign tax credit"_s, F3800_El(u"ce3800ForTaxCred")),
        CreditAmount(u"b"_s, u"Certain allowable credits"_s, F3800_El(u"ce3800NonBusCredits")),
        CreditAmount(u"c"_s, u"Add lines 10a and 10b"_s, F3800_Slot(s3800Line10c)),
        CreditAmount(u"11"_s, u"Net income tax. Subtract line 10c from line 9"_s, F3800_Slot(s3800Line11)),
        CreditAmount(u"12"_s, u"Net regular tax. Subtract line 10c from line 7 (not less than zero)"_s,
                     F3800_Slot(s3800Line12)),
        CreditAmount(u"13"_s, u"25% of the excess of line 12 over $25,000"_s, F3800_Slot(s3800Line13)),
        CreditAmount(u"14"_s, u"Tentative minimum tax"_s, F3800_El(u"ce3800TentMinTax")),
        CreditAmount(u"15"_s, u"Enter the greater of line 13 or line 14"_s, F3800_Slot(s3800Line15)),
        CreditAmount(u"16"_s, u"Subtract line 15 from line 11 (not less than zero)"_s, F3800_El(u"ce3800Limit")),
        CreditAmount(u"17"_s, u"Enter the smaller of line 6 or line 16: the credit allowed after section 38(c)(1)"_s,
                     F3800_El(u"ce3800Allowed")),
    };
}

std::vector<TCreditLine> F3800_Page2()
{
    return {
        CreditPart(u"Part II"_s, u"Allowable Credit (continued)"_s),
        CreditPart(QString(), u"Section B - Empowerment zone and renewal community employment credit allowed"_s),
        CreditAmount(u"18"_s, u"Multiply line 14 by 75%"_s),
        CreditAmount(u"19"_s, u"Enter the greater of line 13 or line 18"_s),
        CreditAmount(u"20"_s, u"Subtract line 19 from line 11 (not less than zero)"_s),
        CreditAmount(u"21"_s, u"Subtract line 17 from line 20 (not less than zero)"_s),
        CreditAmount(u"22"_s, u"Empowerment zone and renewal community employment credit from Part III, line 3"_s),
        CreditAmount(u"23"_s, u"Passive activity credit from Part III, line 3"_s),
        CreditAmount(u"24"_s, u"Passive activity credit allowed for the year"_s),
        CreditAmount(u"25"_s, u"Add lines 22 and 24"_s),
        CreditAmount(u"26"_s, u"Empowerment zone and renewal community employment credit allowed"_s),
        CreditPart(QString(), u"Section C - Specified credit amount allowed under section 38(c)(4)"_s),
        CreditAmount(u"27"_s, u"Subtract line 13 from line 11 (not less than zero)"_s),
        CreditAmount(u"28"_s, u"Add lines 17 and 26"_s, F3800_Slot(s3800Line28)),
        CreditAmount(u"29"_s, u"Subtract line 28 from line 27 (not less than zero)"_s),
        CreditAmount(u"30"_s, u"Specified credits from Part III, line 5"_s),
        CreditAmount(u"31"_s, u"Reserved"_s),
        CreditAmount(u"32"_s, u"Passive activity specified credits from Part III, line 5"_s),
        CreditAmount(u"33"_s, u"Passive activity specified credits allowed for the year"_s),
        CreditAmount(u"34"_s, u"Carryforward of business credit to the year"_s),
        CreditAmount(u"35"_s, u"Carryback of business credit from next year"_s),
        CreditAmount(u"36"_s, u"Add lines 30, 33, 34, and 35"_s),
        CreditAmount(u"37"_s, u"Enter the smaller of line 29 or line 36"_s),
        CreditPart(QString(), u"Section D - Credit allowed after limitations"_s),
        CreditAmount(u"38"_s, u"Credit allowed for the current year. Add lines 28 and 37"_s, F3800_Slot(s3800Line38)),
    };
}

// The slot of a Part III line: the module's own credit's where it keeps
// one, else the line's place among the lines.
int F3800_SlotOf(const QString& line)
{
    static const std::pair<const char16_t*, int> own[] = {
        {u"1a", s3800P3Invest},   {u"1c", s3800P3Research},  {u"1e", s3800P3Access},
        {u"1j", s3800P3Pension},  {u"1k", s3800P3ChildCare}, {u"1y", s3800P3Vehicle},
        {u"1aa", s3800P3Commercial}, {u"1zz", s3800P3Other}, {u"3", s3800P3Line3},
        {u"4b", s3800P3WorkOpp},  {u"4d", s3800P3Housing},   {u"4f", s3800P3Tips},
        {u"4h", s3800P3Health},   {u"4j", s3800P3Leave}};
    for (const auto& [number, slot] : own)
        if (line == QStringView(number))
            return slot;
    const std::vector<T3800Line>& lines = TDm3800::Part3Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Line == line)
            return s3800P3LineBase + int(i);
    return 0;
}

// Line 1's lines as the form numbers them: "1a", then the letter alone.
std::vector<T3800Line> F3800_Line1Forms()
{
    std::vector<T3800Line> lines;
    for (const T3800Line& line : TDm3800::Part3Lines())
        if (line.Line.startsWith(u'1'))
            lines.push_back(line);
    return lines;
}

QString F3800_Number(const QString& line)
{
    return line.size() < 2 || line == u"1a"_s || line == u"4a"_s ? line : line.mid(1);
}

// Part III's lines of the credits of the year (from 2023).
std::vector<TCreditLine> F3800_Page3()
{
    std::vector<TCreditLine> lines = {CreditPart(u"Part III"_s, u"Current Year General Business Credits"_s),
                                      CreditColumn(u"Credit"_s)};
    for (const T3800Line& line : F3800_Line1Forms())
        lines.push_back(CreditAmount(F3800_Number(line.Line), line.Form, F3800_Slot(F3800_SlotOf(line.Line))));
    lines.push_back(CreditAmount(u"2"_s, u"Add lines 1a through 1zz"_s, F3800_Slot(s3800P3Line2)));
    return lines;
}

std::vector<TCreditLine> F3800_Page4()
{
    std::vector<TCreditLine> lines = {CreditPart(u"Part III"_s, u"Current Year General Business Credits (continued)"_s),
                                      CreditColumn(u"Credit"_s)};
    for (const T3800Line& line : TDm3800::Part3Lines()) {
        if (line.Line.startsWith(u'1'))
            continue;
        if (line.Line == u"4a"_s)
            lines.push_back(CreditNote(u"Specified credits"_s));
        lines.push_back(CreditAmount(F3800_Number(line.Line), line.Form, F3800_Slot(F3800_SlotOf(line.Line))));
    }
    lines.push_back(CreditAmount(u"5"_s, u"Add lines 4a through 4z"_s, F3800_Slot(s3800P3Line5)));
    lines.push_back(CreditAmount(u"6"_s, u"Add lines 2, 3, and 5"_s, F3800_Slot(s3800P3Line6)));
    lines.push_back(CreditAmount(QString(), u"Net elective payment election amount, column (j)"_s,
                                 F3800_Slot(s3800P3Elective)));
    return lines;
}

// Part IV, the carryovers by credit: the module keeps one carryforward for
// all of them (Part I, line 4), so the lines stay for the preparer.
std::vector<TCreditLine> F3800_Page5()
{
    std::vector<TCreditLine> lines = {CreditPart(u"Part IV"_s, u"Carryovers of General Business Credits"_s),
                                      CreditColumn(u"Carryover"_s)};
    for (const T3800Line& line : F3800_Line1Forms())
        lines.push_back(CreditAmount(F3800_Number(line.Line), line.Form));
    return lines;
}

std::vector<TCreditLine> F3800_Page6()
{
    std::vector<TCreditLine> lines = {
        CreditPart(u"Part IV"_s, u"Carryovers of General Business Credits (continued)"_s),
        CreditColumn(u"Carryover"_s)};
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"2a", u"Form 5884-A"},        {u"b", u"Form 8586 (pre-2008)"},  {u"c", u"Form 8845"},
        {u"d", u"Form 8907"},           {u"e", u"Form 8909"},             {u"f", u"Form 8923"},
        {u"g", u"Form 8834"},           {u"h", u"Form 8931"},             {u"i", u"Form 1065-B"},
        {u"j", u"Form 5884 (pre-2007)"}, {u"k", u"Form 6478 (pre-2005)"}, {u"l", u"Form 8846 (pre-2007)"},
        {u"m", u"Form 8900 (pre-2008)"}, {u"n", u"Trans-Alaska pipeline liability"},
        {u"o", u"Form 5884-A, Section A"}, {u"p", u"Form 5884-A, Section B"},
        {u"q", u"Form 5884-A, Section A"}, {u"r", u"Form 5884-A, Section B"},
        {u"s", u"Form 5884-B"},         {u"t", u"Form 8847"},             {u"u", u"Form 8861"},
        {u"v", u"Form 8884"},           {u"w", u"Form 8942"},             {u"x", u"Form 8910"},
        {u"y", u"Reserved"},            {u"z", u"Reserved"},              {u"zz", u"Other credits"},
        {u"3", u"Form 8844"}};
    for (const auto& [number, form] : rows)
        lines.push_back(CreditAmount(QString::fromUtf16(number), QString::fromUtf16(form)));
    return lines;
}

// Part III before 2023: the credits the module holds, by form.
std::vector<TCreditLine> F3800_Page3Before23()
{
    const auto line = [](const QString& number, const char16_t* caption, int slot) {
        return CreditAmount(number, QString::fromUtf16(caption), F3800_Slot(slot));
    };
    return {CreditPart(u"Part III"_s, u"General Business Credits or Eligible Small Business Credits"_s),
            CreditColumn(u"Credit"_s),
            line(QString(), u"Investment credit (Form 3468, Part II)", s3800P3Invest),
            line(QString(), u"Credit for increasing research activities (Form 6765)", s3800P3Research),
            line(QString(), u"Disabled access credit (Form 8826)", s3800P3Access),
            line(QString(), u"Small employer pension plan startup costs (Form 8881, Part I)", s3800P3Pension),
            line(QString(), u"Employer-provided child care facilities and services (Form 8882)", s3800P3ChildCare),
            line(QString(), u"Qualified plug-in electric drive motor vehicle credit (Form 8936, Part II)",
                 s3800P3Vehicle),
            line(QString(), u"Other credits, Indian employment (Form 8845) and employee retention (Form 5884-A) "
                            u"credits among them", s3800P3Other),
            line(u"2"_s, u"Add the lines of line 1", s3800P3Line2),
            line(u"3"_s, u"Empowerment zone and renewal community employment credit (Form 8844)", s3800P3Line3),
            line(QString(), u"Work opportunity credit (Form 5884)", s3800P3WorkOpp),
            line(QString(), u"Low-income housing credit (Form 8586)", s3800P3Housing),
            line(QString(), u"Employer social security and Medicare taxes paid on tips (Form 8846)", s3800P3Tips),
            line(QString(), u"Small employer health insurance premiums (Form 8941)", s3800P3Health),
            line(QString(), u"Employer credit for paid family and medical leave (Form 8994)", s3800P3Leave),
            line(u"5"_s, u"Add the lines of line 4 (specified credits)", s3800P3Line5),
            line(u"6"_s, u"Add lines 2, 3, and 5", s3800P3Line6)};
}

template <std::vector<TCreditLine> (*Lines)(), int Page>
QWidget* F3800_Make(QWidget* parent)
{
    const bool before23 = Lines == &F3800_Page3Before23;
    const QString page = QString::number(Page);
    return new TFmzCreditPage(parent, {u"3800 p"_s + page, before23 ? 2020 : Page > 2 ? 2023 : 2020,
                                       u"Form 3800"_s, u"General Business Credit"_s, u"Page "_s + page, Lines()});
}

const TFedPrintClass F3800_Class1(u"TFmz38001", &F3800_Make<F3800_Page1, 1>);
const TFedPrintClass F3800_Class2(u"TFmz38002", &F3800_Make<F3800_Page2, 2>);
const TFedPrintClass F3800_Class3(u"TFmz38003_23", &F3800_Make<F3800_Page3, 3>);
const TFedPrintClass F3800_Class4(u"TFmz38004", &F3800_Make<F3800_Page4, 4>);
const TFedPrintClass F3800_Class5(u"TFmz38005", &F3800_Make<F3800_Page5, 5>);
const TFedPrintClass F3800_Class6(u"TFmz38006", &F3800_Make<F3800_Page6, 6>);
const TFedPrintClass F3800_Class3_20(u"TFmz38003_20", &F3800_Make<F3800_Page3Before23, 3>);

QString F3800_Named(const char16_t* name) { return QString::fromUtf16(name); }

const TFedPrintDescriptor F3800_Print38001(u"Print38001", &Print3800GetClassName, &Print3800Print);
const TFedPrintDescriptor F3800_Print38002(u"Print38002", &Print38002GetClassName, &Print3800Print);
const TFedPrintDescriptor F3800_Print3800p3(u"Print3800p3", [] { return F3800_Named(u"TFmz38003_23"); },
                                            &Print3800Print);
const TFedPrintDescriptor F3800_Print3800p4(u"Print3800p4", [] { return F3800_Named(u"TFmz38004"); },
                                            &Print3800Print);
const TFedPrintDescriptor F3800_Print3800p5(u"Print3800p5", [] { return F3800_Named(u"TFmz38005"); });
const TFedPrintDescriptor F3800_Print3800p6(u"Print3800p6", [] { return F3800_Named(u"TFmz38006"); });

}  // namespace

bool Has3800Part3() { return Dm3800 && F3800_PartIII().Line6.Any; }

bool Has3800Part4() { return Dm3800 && !Dm3800->ce3800Carryforward->IsEmpty(); }

QString Print3800GetClassName() { return u"TFmz38001"_s; }
QString Print38002GetClassName() { return u"TFmz38002"_s; }

void Print3800Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!Dm3800)
        return;
    const TDm3800& c = *Dm3800;
    const F3800_Lines partIII = F3800_PartIII();
    PutSlot(s3800Line1, partIII.Line6.Text());

    // Part II, section A, as the form figures it from the lines the return gave.
    TFigure line9 = TFigure::Sum({c.ce3800RegTax, c.ce3800AltMin});
    const TFigure line10c = TFigure::Sum({c.ce3800ForTaxCred, c.ce3800NonBusCredits});
    TFigure line11 = line9;
    line11.Add(TFigure(-line10c.Amount, line10c.Any));
    TFigure line12 = TFigure::Of(c.ce3800RegTax);
    line12.Add(TFigure(-line10c.Amount, line10c.Any));
    line12 = line12.NotBelowZero();
    const TFigure line13(line12.Amount > 25000 ? PercentOf(line12.Amount - 25000, 25) : 0, line12.Any);
    const TFigure line14 = TFigure::Of(c.ce3800TentMinTax);
    const TFigure line15(std::max(line13.Amount, line14.Amount), line13.Any || line14.Any);
    PutSlot(s3800Line9, line9.Text());
    PutSlot(s3800Line10c, line10c.Text());
    PutSlot(s3800Line11, line11.Text());
    PutSlot(s3800Line12, line12.Text());
    PutSlot(s3800Line13, line13.Text());
    PutSlot(s3800Line15, line15.Text());
    // Sections B and C take no credit: lines 28 and 38 are line 17.
    PutAmount(s3800Line28, c.ce3800Allowed);
    PutAmount(s3800Line38, c.ce3800Allowed);

    // Each line's credit: the module's own, with the line detail rows on it.
    std::map<int, TFigure> lineFigures = {
        {s3800P3Invest, TFigure::Of(c.ce3800InvestCredit)},
        {s3800P3Research, TFigure::Of(c.ce3800ResearchCredit)},
        {s3800P3Pension, TFigure::Of(c.ce8881Credit)},
        {s3800P3ChildCare, TFigure::Of(c.ce8882Credit)},
        {s3800P3Access, TFigure::Of(F3800_ReturnCredit(Dm8826 ? Dm8826->ce8826Credit : nullptr))},
        {s3800P3Line3, TFigure::Of(c.ce8844Credit)},
        {s3800P3WorkOpp, TFigure::Of(F3800_ReturnCredit(DmFed ? DmFed->ce5884Credit : nullptr))},
        {s3800P3Housing, TFigure::Of(F3800_ReturnCredit(Dm8586 ? Dm8586->ce8586Credit : nullptr))},
        {s3800P3Tips, TFigure::Of(F3800_ReturnCredit(DmFed ? DmFed->ce8846Credit : nullptr))},
        {s3800P3Health, TFigure::Of(F3800_ReturnCredit(Dm8941 ? Dm8941->ce8941Credit : nullptr))},
        {s3800P3Leave, TFigure::Of(c.ce8994Credit)}};
    // Form 8936's two credits as the module takes them (the commercial one
    // left out before 2023).
    if (Dm8936 && !c.ce3800VehicleCredit->IsEmpty()) {
        lineFigures[s3800P3Vehicle] = TFigure::Of(Dm8936->ce8936Line8);
        if (TDm8936::HasCommercialCredit(DmFed ? DmFed->ReturnYear : 0))
            lineFigures[s3800P3Commercial] = TFigure::Of(Dm8936->ce8936Line21);
    }
    for (const T3800Line& line : TDm3800::Part3Lines())
        if (line.Line != u"1zz"_s)
            lineFigures[F3800_SlotOf(line.Line)].Add(c.LineDetailCredit(line.Line));
    for (const auto& [slot, figure] : lineFigures)
        PutSlot(slot, figure.Text());
    PutSlot(s3800P3Other, partIII.Other.Text());
    PutSlot(s3800P3Line2, partIII.Line2.Text());
    PutSlot(s3800P3Line5, partIII.Line5.Text());
    PutSlot(s3800P3Line6, partIII.Line6.Text());
    PutEither(s3800P3Elective, c.ce3800ElectivePay, c.ce3800ElectivePayEntered);
}

void PrintPrepare3800Credits(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (!all && !Has3800Part3())
        return;
    AddFormCopy(u"Form 3800 Part III"_s, u"General Business Credit"_s, u"TFmz38003_20"_s, &Print3800Print,
                  std::move(linkForm));
}
