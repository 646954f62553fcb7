// Form 1120, page 5: the rest of Schedule K, as the returns before 2023 ask
// it; the questions 2023 added follow on the later page.
#include "modules/corp/print/CzPages.h"

#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {
const TRastinClass RegisteredFmCz11205_19 = RegisterCorpClass<TFmCz11205_19>(u"TFmCz11205_19");
}  // namespace

void CzPage::ScheduleKQuestions13To26(TPrintLayout& l)
{
    using TField = TPrintLayout::TField;
    const auto yesNo = [&l](const char16_t* line, const char16_t* caption, const QString& calc) {
        YesNo(l, line, caption, calc);
    };
    const auto amount = [&l](const char16_t* caption, int slot) {
        return l.Fields(QString(), {TField{QString::fromUtf16(caption), Slot(slot), 14, TField::fkAmount}}).front();
    };
    l.Fields(QString(), {{QString(), Calc(u"ceHeader"), 60}});
    l.Note(u"Schedule K  Other Information (continued from page 4)"_s, 11);
    yesNo(u"13", u"Are the corporation's total receipts (page 1, line 1a, plus lines 4 through 10) for the tax year "
                 u"and its total assets at the end of the tax year less than $250,000?",
          Calc(u"cePg3TotRec"));
    // The cash and the property distributed, each in its slot.
    TQoElement* cash =
        amount(u"If \"Yes,\": cash distributions and book value of property distributions made in the year $", 52);
    l.Name(cash, u"Pg3CashDist"_s);
    l.Name(l.Fields(QString(), {TField{QString(), Slot(53), 30}}).front(), u"Pg3PropDist"_s);
    yesNo(u"14", u"Is the corporation required to file Schedule UTP (Form 1120), Uncertain Tax Position Statement? "
                 u"See instructions",
          Calc(u"cePg3SchUTP"));
    yesNo(u"15a", u"Did the corporation make any payments that would require it to file Form(s) 1099?",
          Calc(u"ceSchK1099Req"));
    yesNo(u"b", u"If \"Yes,\" did or will the corporation file required Form(s) 1099?", Slot(54));
    yesNo(u"16", u"During this tax year, did the corporation have an 80%-or-more change in ownership, including a "
                 u"change due to redemption of its own stock?",
          Slot(55));
    yesNo(u"17", u"During or subsequent to this tax year, but before the filing of this return, did the corporation "
                 u"dispose of more than 65% (by value) of its assets in a taxable, non-taxable, or tax deferred "
                 u"transaction?",
          Slot(56));
    yesNo(u"18", u"Did the corporation receive assets in a section 351 transfer in which any of the transferred "
                 u"assets had a fair market basis or fair market value of more than $1 million?",
          Slot(57));
    yesNo(u"19", u"During the corporation's tax year, did the corporation make any payments that would require it "
                 u"to file Forms 1042 and 1042-S under chapter 3 (sections 1441 through 1464) or chapter 4 "
                 u"(sections 1471 through 1474) of the Code?",
          Slot(59));
    yesNo(u"20", u"Is the corporation operating on a cooperative basis?", Calc(u"ceKCoopBasis"));
    yesNo(u"21", u"During the tax year, did the corporation pay or accrue any interest or royalty for which the "
                 u"deduction is not allowed under section 267A? See instructions",
          Calc(u"ceKUnallowed267A"));
    amount(u"If \"Yes,\" enter the total amount of the disallowed deductions $", 58);
    yesNo(u"22", u"Does the corporation have gross receipts of at least $500 million in any of the 3 preceding tax "
                 u"years? (See sections 59A(e)(2) and (3).) If \"Yes,\" complete and attach Form 8991",
          Calc(u"ceKNeeds8991"));
    yesNo(u"23", u"Did the corporation have an election under section 163(j) for any real property trade or "
                 u"business or any farming business in effect during the tax year? See instructions",
          Calc(u"ceKSec163jElection"));
    yesNo(u"24", u"Does the corporation satisfy one or more of the following? See instructions. If \"Yes,\" "
                 u"complete and attach Form 8990",
          Calc(u"ceKNeeds8990"));
    yesNo(u"25", u"Is the corporation attaching Form 8996 to certify as a Qualified Opportunity Fund?",
          Calc(u"ceK8996"));
    amount(u"If \"Yes,\" enter amount from Form 8996, line 15 $", 63);
    yesNo(u"26", u"Since December 22, 2017, did a foreign corporation directly or indirectly acquire substantially "
                 u"all of the properties held directly or indirectly by the corporation, and was the ownership "
                 u"percentage (by vote or value) for purposes of section 7874 greater than 50%?",
          Calc(u"ceKForeignCorp"));
    l.Fields(QString(), {TField{u"If \"Yes,\" list the ownership percentage by vote"_s, Slot(64), 8},
                         TField{u"and by value"_s, Slot(65), 8}});
}

TFmCz11205_19::TFmCz11205_19(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120 pg5"_s, u"2022"_s);
    SetHeader(u"Form 1120"_s, u"Schedule K  Other Information (continued)"_s, u"Page 5"_s);
    TPrintLayout l(*this);
    CzPage::ScheduleKQuestions13To26(l);
    CzPage::BoldValues(*this);
}
