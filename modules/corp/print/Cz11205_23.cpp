// Form 1120, page 5 of the returns from 2023: the rest of Schedule K with
// the questions on digital assets, the controlled group, the corporate
// minimum tax and the stock repurchase excise tax.
#include "modules/corp/print/CzPages.h"

#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {
const TRastinClass RegisteredFmCz11205_23 = RegisterCorpClass<TFmCz11205_23>(u"TFmCz11205_23");
}  // namespace

TFmCz11205_23::TFmCz11205_23(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120 pg5"_s, u"2023"_s);
    SetHeader(u"Form 1120"_s, u"Schedule K  Other Information (continued)"_s, u"Page 5"_s);
    TPrintLayout l(*this);
    using CzPage::Calc;
    using CzPage::Slot;
    CzPage::ScheduleKQuestions13To26(l);
    const auto yesNo = [&l](const char16_t* line, const char16_t* caption, const QString& calc) {
        CzPage::YesNo(l, line, caption, calc);
    };
    yesNo(u"27", u"At any time during this tax year, did the corporation (a) receive a digital asset (as a reward, "
                 u"award, or payment for property or services); or (b) sell, exchange, or otherwise dispose of a "
                 u"digital asset (or a financial interest in a digital asset)? See instructions",
          Calc(u"ceKDigitalAsset"));
    yesNo(u"28", u"Is the corporation a member of a controlled group? If \"Yes,\" attach Schedule O (Form 1120)",
          Calc(u"cePg3JCtrlGrp"));
    yesNo(u"29a", u"Corporate Alternative Minimum Tax: Was the corporation an applicable corporation under section "
                  u"59(k)(1) in any prior tax year? If \"No,\" skip to question 29c",
          Calc(u"ceKPYSec59k1"));
    yesNo(u"b", u"Is the corporation an applicable corporation under section 59(k)(1) in the current tax year? If "
                u"\"Yes,\" complete and attach Form 4626. If \"No,\" continue to question 29c",
          Slot(66));
    yesNo(u"c", u"Does the corporation meet the requirements of the safe harbor method as provided under section "
                u"59(k)(3)(A) for the current tax year? If \"Yes,\" do not complete Form 4626. If \"No,\" complete "
                u"and attach Form 4626",
          Slot(67));
    yesNo(u"30a", u"Is the corporation required to file Form 7208 relating to the excise tax on repurchase of "
                  u"corporate stock (see instructions): Under the rules for stock repurchased by a covered "
                  u"corporation (as defined in section 4501(b))?",
          Calc(u"ceK7208Repurch"));
    yesNo(u"b", u"Under the applicable foreign corporation rules?", Calc(u"ceK7208FrgnRule"));
    yesNo(u"c", u"Under the covered surrogate foreign corporation rules?", Calc(u"ceK7208Surrogate"));
    yesNo(u"31", u"Is this a consolidated return with gross receipts or sales of $1 billion or more and a "
                 u"subsidiary corporation included in the consolidated return with no gross receipts or sales?",
          Calc(u"ceKConsolBigMoney"));
    CzPage::BoldValues(*this);
}
