// Schedule B (Form 1120), the additional information of a Schedule M-3
// filer: ten questions, the fourth in two parts. No IRS form of it ships, so
// the page prints as the readable substitute in every year.
#include "modules/corp/print/CzPages.h"

#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {
const TRastinClass RegisteredFmCzSchB = RegisterCorpClass<TFmCzSchB>(u"TFmCzSchB");
}  // namespace

TFmCzSchB::TFmCzSchB(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120 Sch B"_s, u"2021"_s);
    SetHeader(u"Schedule B (Form 1120)"_s, u"Additional Information for Schedule M-3 Filers"_s, QString());
    TPrintLayout l(*this);
    using CzPage::Calc;
    CzPage::NameAndEIN(l);
    const auto yesNo = [&l](const char16_t* line, const char16_t* caption, const char16_t* calc) {
        CzPage::YesNo(l, line, caption, Calc(calc));
    };
    yesNo(u"1", u"Do the amounts reported on Schedule M-3, Part II, lines 11 and 12, reflect allocations to this "
                u"corporation from a partnership that are disproportionate to its ownership interest in the "
                u"partnership's profit, loss, or capital?",
          u"ceM3DisproRatio");
    yesNo(u"2", u"During the tax year, did the corporation sell, exchange, or transfer any interest in an "
                u"intangible asset to a related person as defined in section 267(b)?",
          u"ceM3SellSec267");
    yesNo(u"3", u"During the tax year, did the corporation acquire any interest in an intangible asset from a "
                u"related person as defined in section 267(b)?",
          u"ceM3AcquireSec267");
    yesNo(u"4a", u"During the tax year, did the corporation enter into a cost sharing arrangement for which it is "
                 u"not required to file Form 5471?",
          u"ceM3Form5471a");
    yesNo(u"b", u"During the tax year, was the corporation a participant in a cost sharing arrangement for which it "
                u"is not required to file Form 5471?",
          u"ceM3Form5471b");
    yesNo(u"5", u"During the tax year, did the corporation change its accounting principle (for financial "
                u"accounting) in a way that affects the amounts on Schedule M-3?",
          u"ceM3AcctPrincipleChg");
    yesNo(u"6", u"During the tax year, did the corporation change a method of accounting (for tax purposes)?",
          u"ceM3AcctMethodChg");
    yesNo(u"7", u"At any time during the tax year, did the corporation have a voluntary employees' beneficiary "
                u"association (VEBA) trust for its employees' benefits?",
          u"ceM3VEBA");
    yesNo(u"8", u"During the tax year, did the corporation use an allocation method for indirect costs that "
                u"differs from the one it used in the prior tax year?",
          u"ceM3AllocationMethod");
    yesNo(u"9", u"Does the corporation treat indirect costs as mixed service costs under a simplified service cost "
                u"method?",
          u"ceM3MixedService");
    yesNo(u"10", u"During the tax year, did the corporation receive a contribution to capital to which section "
                 u"118 or 362(c) applies?",
          u"ceM3Sec118");
    CzPage::BoldValues(*this);
}
