// Form 1120, page 4: Schedule K, questions 1 to 12, with the corporations
// and partnerships the corporation owns in the form's three rows each.
#include "modules/corp/print/CzPages.h"

#include "host/runtime/calc/CalcItem.h"
#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {
const TRastinClass RegisteredFmCz11204_18 = RegisterCorpClass<TFmCz11204_18>(u"TFmCz11204_18");
}  // namespace

TFmCz11204_18::TFmCz11204_18(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120 pg4"_s, u"2023"_s);
    SetHeader(u"Form 1120"_s, u"Schedule K  Other Information (see instructions)"_s, u"Page 4"_s);
    TPrintLayout l(*this);
    using CzPage::Calc;
    using CzPage::Slot;
    using TField = TPrintLayout::TField;
    const auto text = [](const char16_t* caption, const QString& calc, int chars) {
        return TField{QString::fromUtf16(caption), calc, chars, TField::fkText};
    };
    const auto yesNo = [&l](const char16_t* line, const char16_t* caption, const char16_t* calc) {
        CzPage::YesNo(l, line, caption, Calc(calc));
    };
    l.Fields(QString(), {{QString(), Calc(u"ceHeader"), 60}});

    // One value names the method; each box answers for its own letter.
    const QString method = Calc(u"cePg3AcctMethod");
    const std::vector<TQoElement*> methods =
        l.Checks(u"1"_s, u"Check accounting method:"_s,
                 {{u"a  Cash"_s, method}, {u"b  Accrual"_s, method}, {u"c  Other (specify)"_s, method}});
    const std::pair<const char16_t*, const char16_t*> boxes[] = {
        {u"Pg3Cash", u"C"}, {u"Pg3Accrual", u"A"}, {u"Pg3OtherSchK", u"O"}};
    for (size_t i = 0; i < methods.size(); ++i) {
        l.Name(methods[i], QString::fromUtf16(boxes[i].first));
        const QString letter = QString::fromUtf16(boxes[i].second);
        methods[i]->OnPrintX = [letter](ICalcElement* value) { return value && value->Text() == letter; };
    }
    l.Name(l.Fields(QString(), {text(u"Other method:", Slot(60), 40)}).front(), u"Pg3OtherAcctExplanation"_s);

    l.Fields(u"2"_s, {text(u"See the instructions and enter the: a  Business activity code no.", Calc(u"cePg3BusCode"), 8)});
    l.Fields(QString(), {text(u"b  Business activity", Calc(u"cePg3BusActivity"), 50)});
    // As long as the IRS takes it, under its caption across the page: the
    // product is never cut on paper.
    l.Name(l.Lines(QString(), u"c  Product or service"_s, {Calc(u"cePg3Product")}, 100, 8, 14).front(),
           u"QoElement8"_s);
    yesNo(u"3", u"Is the corporation a subsidiary in an affiliated group or a parent-subsidiary controlled group?",
          u"cePg3AffGrp");
    l.Fields(QString(), {text(u"If \"Yes,\" enter name and EIN of the parent corporation:", Slot(62), 40)});
    l.Name(l.Fields(QString(), {text(u"EIN", Slot(61), 11)}).front(), u"Pg3KEIN"_s);
    l.Fields(u"4"_s, {TField{u"At the end of the tax year:"_s, QString()}});
    yesNo(u"a", u"Did any foreign or domestic corporation, partnership (including any entity treated as a "
                u"partnership), trust, or tax-exempt organization own directly 20% or more, or own, directly or "
                u"indirectly, 50% or more of the total voting power of all classes of the corporation's stock "
                u"entitled to vote? If \"Yes,\" complete Part I of Schedule G (Form 1120)",
          u"cePg3KCorpOwnsMe");
    yesNo(u"b", u"Did any individual or estate own directly 20% or more, or own, directly or indirectly, 50% or "
                u"more of the total voting power of all classes of the corporation's stock entitled to vote? If "
                u"\"Yes,\" complete Part II of Schedule G (Form 1120)",
          u"cePg3KIndOwnsMe");

    // The owned entities' rows: name, EIN, country, percentage, four slots
    // a row from the table's first slot.
    const auto owned = [&l](const char16_t* name, const char16_t* country, const char16_t* percent, int first) {
        l.Table(QString(), QString(),
                {{QString::fromUtf16(name), 300}, {u"(ii) Employer\nIdentification No."_s, 120},
                 {QString::fromUtf16(country), 150}, {QString::fromUtf16(percent), 130, TPrintLayout::TColumn::ckNumber}});
        for (int row = 0; row < 3; ++row) {
            const int slot = first + 4 * row;
            l.Row({Slot(slot), Slot(slot + 1), Slot(slot + 2), Slot(slot + 3)});
        }
    };
    l.Fields(u"5"_s, {TField{u"At the end of the tax year, did the corporation:"_s, QString()}});
    yesNo(u"a", u"Own directly 20% or more, or own, directly or indirectly, 50% or more of the total voting power "
                u"of all classes of stock entitled to vote of any foreign or domestic corporation not included on "
                u"Form 851? If \"Yes,\" complete (i) through (iv) below",
          u"cePg3KiOwnCorp");
    owned(u"(i) Name of Corporation", u"(iii) Country of\nIncorporation", u"(iv) Percentage Owned\nin Voting Stock", 1);
    yesNo(u"b", u"Own directly an interest of 20% or more, or own, directly or indirectly, an interest of 50% or "
                u"more in any foreign or domestic partnership (including an entity treated as a partnership) or "
                u"in the beneficial interest of a trust? If \"Yes,\" complete (i) through (iv) below",
          u"cePg3KiOwnPship");
    owned(u"(i) Name of Entity", u"(iii) Country of\nOrganization", u"(iv) Maximum Percentage\nOwned in Profit, Loss, or Capital", 25);

    yesNo(u"6", u"During this tax year, did the corporation pay dividends (other than stock dividends and "
                u"distributions in exchange for stock) in excess of the corporation's current and accumulated "
                u"earnings and profits? (See sections 301 and 316.)",
          u"cePg3PayExcess");
    yesNo(u"7", u"At any time during the tax year, did one foreign person own, directly or indirectly, at least "
                u"25% of the total voting power of all classes of the corporation's stock entitled to vote or at "
                u"least 25% of the total value of all classes of the corporation's stock?",
          u"cePg3KForAt25");
    const std::vector<TQoElement*> foreign = l.Fields(
        QString(), {text(u"If \"Yes,\" enter: (a) Percentage owned", Slot(49), 8), text(u"(b) Owner's country", Slot(50), 30)});
    l.Name(foreign[0], u"Pg3KForAt25Per"_s);
    l.Name(foreign[1], u"Pg3KForAt25Coun"_s);
    l.Name(l.Fields(QString(), {text(u"(c) Number of Forms 5472 attached", Slot(51), 5)}).front(), u"Pg3K5472"_s);
    l.Check(u"8"_s, u"Check this box if the corporation issued publicly offered debt instruments with original "
                    u"issue discount"_s,
            Calc(u"cePg3KPubOffer"));
    l.Fields(u"9"_s, {TField{u"Enter the amount of tax-exempt interest received or accrued during this tax year $"_s,
                             Calc(u"cePg3KExempt"), 14, TField::fkAmount}});
    l.Fields(u"10"_s, {TField{u"Enter the number of shareholders at the end of the tax year (if 100 or fewer)"_s,
                              Calc(u"cePg3K35orLess"), 6, TField::fkNumber}});
    l.Check(u"11"_s, u"If the corporation has an NOL for the tax year and is electing to forego the carryback "
                     u"period, check here"_s,
            Calc(u"cePg3KNOLCarryback"));
    l.Fields(u"12"_s, {TField{u"Available NOL carryover from prior tax years (not reduced by page 1, line 29a) $"_s,
                              Calc(u"cePg3KNOLCarryover"), 14, TField::fkAmount}});
    CzPage::BoldValues(*this);
}
