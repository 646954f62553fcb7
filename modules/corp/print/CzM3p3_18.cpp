// Schedule M-3, Part III: the expense and deduction items in the form's
// four columns, each cell an element where the IRS's form has its field.
#include "modules/corp/print/CzM3Print.h"

#include "host/runtime/print/PrintElements.h"
#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {

const TRastinClass RegisteredFmCzM3p3_18 = RegisterCorpClass<TFmCzM3p3_18>(u"TFmCzM3p3_18");

// The form's captions of lines 1 to 39, in the order of TCzM3Print::Part3Lines.
const std::array<const char16_t*, 39> CzM33_Captions = {
    u"U.S. current income tax expense",
    u"U.S. deferred income tax expense",
    u"State and local current income tax expense",
    u"State and local deferred income tax expense",
    u"Foreign current income tax expense (other than foreign withholding taxes)",
    u"Foreign deferred income tax expense",
    u"Foreign withholding taxes",
    u"Interest expense (see instructions)",
    u"Stock option expense",
    u"Other equity-based compensation",
    u"Meals and entertainment",
    u"Fines and penalties",
    u"Judgments, damages, awards, and similar costs",
    u"Parachute payments",
    u"Compensation with section 162(m) limitation",
    u"Pension and profit-sharing",
    u"Other post-retirement benefits",
    u"Deferred compensation",
    u"Charitable contribution of cash and tangible property",
    u"Charitable contribution of intangible property",
    u"Charitable contribution limitation/carryforward",
    u"Domestic production activities deduction (see instructions)",
    u"Current year acquisition or reorganization investment banking fees",
    u"Current year acquisition or reorganization legal and accounting fees",
    u"Current year acquisition/reorganization other costs",
    u"Amortization/impairment of goodwill",
    u"Amortization of acquisition, reorganization, and start-up costs",
    u"Other amortization or impairment write-offs",
    u"Reserved",
    u"Depletion",
    u"Depreciation",
    u"Bad debt expense",
    u"Corporate owned life insurance premiums",
    u"Purchase versus lease (for purchasers and/or lessees)",
    u"Research and development costs",
    u"Section 118 exclusion (attach statement)",
    u"Section 162(r) - FDIC premiums paid by certain large financial institutions",
    u"Other expense/deduction items with differences (attach statement)",
    u"Total expense/deduction items. Combine lines 1 through 38. Enter here and on Part II, line 27",
};

}  // namespace

TFmCzM3p3_18::TFmCzM3p3_18(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120 M-3 p3"_s, u"2022"_s);
    SetHeader(u"Schedule M-3 (Form 1120)"_s,
              u"Reconciliation of Net Income (Loss) per Income Statement of Includible Corporations With Taxable "
              u"Income per Return - Expense/Deduction Items"_s,
              u"Page 3"_s);
    TPrintLayout l(*this);
    CzM3PartHeading(l, u"Part III"_s, u"Expense/Deduction Items"_s,
                    {u"(a) Expense per Income Statement"_s, u"(b) Temporary Difference"_s,
                     u"(c) Permanent Difference"_s, u"(d) Deduction per Tax Return"_s});
    for (int position = 1; position <= int(CzM33_Captions.size()); ++position) {
        QStringList cells;
        for (int column = 0; column < 4; ++column) {
            const int slot = TCzM3Print::Part3Slot(position, column);
            cells << (slot > 0 ? u"DmCommon.cePrint"_s + QString::number(slot) : QString());
        }
        if (position == 39)
            l.Skip(3);
        l.Amounts(QString::number(position), QString::fromUtf16(CzM33_Captions[size_t(position - 1)]), cells);
    }

    for (TQoElement* element : Elements())
        element->OnPrint = [this](TQoElement* sender) { ShouldBeBold(sender); };
}
