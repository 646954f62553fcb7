// Form 1120-H, laid out line by line as the form reads. The association's
// lines are Dm1120H's; the heading is the return's.
#include "modules/corp/print/Cz1120H.h"

#include "host/app/print/PrepSigFont.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/print/PrintLayout.h"
#include "modules/corp/pages/CorpPageDefs.h"
#include "modules/corp/print/CzSidePrint.h"

using namespace Qt::StringLiterals;

namespace {

const TRastinClass RegisteredFmCz1120H_03 = RegisterCorpClass<TFmCz1120H_03>(u"TFmCz1120H_03");

QString Cz1120H_H(const char16_t* name) { return CzSide_M(u"Dm1120H", name); }

}  // namespace

TFmCz1120HPage::TFmCz1120HPage(QWidget* parent, bool from2023) : TPrintPageForm(parent)
{
    SetScrollBack(u"1120-H"_s, from2023 ? u"2023"_s : u"2022"_s);
    SetHeader(u"Form 1120-H"_s, u"U.S. Income Tax Return for Homeowners Associations"_s, QString());
    TPrintLayout l(*this);

    l.Fields(QString(), {CzSide_Value(u"For calendar year or tax year beginning"_s, CzSide_C(u"cePg1FYBegin"), 5),
                         CzSide_Value(u", ending"_s, CzSide_C(u"cePg1FYEndMo"), 5),
                         CzSide_Value(u", 20"_s, CzSide_S(8), 2)});
    l.Fields(QString(), {CzSide_Value(u"Name"_s, CzSide_C(u"cePg1Name"), 40),
                         CzSide_Value(u"A  EIN"_s, CzSide_C(u"cePg1EIN"), 11)});
    l.Fields(QString(), {CzSide_Value(u"Number, street, and room or suite no."_s, CzSide_C(u"cePg1Addr"), 36),
                         CzSide_Value(u"B  Date association formed"_s, CzSide_C(u"cePg1Incorp"), 10)});
    l.Fields(QString(), {CzSide_Value(u"City or town, state, and ZIP"_s, CzSide_S(15), 40)});
    // One type, three boxes: each marks its own.
    const std::vector<TQoElement*> type =
        l.Checks(u"C"_s, u"Type of association:"_s,
                 {{u"Condominium management"_s, Cz1120H_H(u"ceHOAPerType")},
                  {u"Residential real estate management"_s, Cz1120H_H(u"ceHOAPerType")},
                  {u"Timeshare"_s, Cz1120H_H(u"ceHOAPerType")}});
    for (int n = 0; n < 3; ++n)
        type[size_t(n)]->OnPrintX = [mark = QString::number(n + 1)](ICalcElement* value) {
            return value && value->Text() == mark;
        };
    l.Columns(1, 126);
    l.Amount(u"D"_s, u"Total exempt function income"_s, Cz1120H_H(u"ceHOAPERExempt"));
    l.Checks(u"E"_s, u"Check if:"_s,
             {{u"Final return"_s, CzSide_C(u"cePg1FinalRet")},
              {u"Name change"_s, CzSide_C(u"cePg1NameChange")},
              {u"Address change"_s, CzSide_C(u"cePg1AddrChange")},
              {u"Amended return"_s, Cz1120H_H(u"ceHOAPERAmended")}});
    l.Amount(QString(), u"Expenditures made for the association's exempt purposes (90% test)"_s,
             Cz1120H_H(u"ceHOAPEROpExp"));
    l.Amount(QString(), u"Total expenditures of the association for the tax year"_s, Cz1120H_H(u"ceHOAPERTotExp"));
    l.Amount(QString(), u"Tax-exempt interest received or accrued during the tax year"_s,
             Cz1120H_H(u"ceHOAPERExemptInt"));

    const auto amount = [&l](const char16_t* line, const char16_t* caption, const char16_t* name) {
        l.Amount(QString::fromUtf16(line), QString::fromUtf16(caption), Cz1120H_H(name));
    };
    l.Part(u"Gross Income"_s, u"(excluding exempt function income)"_s);
    amount(u"1", u"Dividends", u"ceHOAINCdiv");
    amount(u"2", u"Taxable interest", u"ceHOAINCint");
    amount(u"3", u"Gross rents", u"ceHOAINCrents");
    amount(u"4", u"Gross royalties", u"ceHOAINCroy");
    amount(u"5", u"Capital gain net income (attach Schedule D (Form 1120))", u"ceHOAINCSchD");
    amount(u"6", u"Net gain or (loss) from Form 4797, Part II, line 17 (attach Form 4797)", u"ceHOAINC4797");
    amount(u"7", u"Other income (excluding exempt function income) (attach statement)", u"ceHOAINCoth");
    amount(u"8", u"Gross income. Add lines 1 through 7", u"ceHOATOTincome");
    l.Part(u"Deductions"_s, u"(directly connected to the production of gross income)"_s);
    amount(u"9", u"Salaries and wages", u"ceHOADEDwages");
    amount(u"10", u"Repairs and maintenance", u"ceHOADEDmaint");
    amount(u"11", u"Rents", u"ceHOADEDrents");
    amount(u"12", u"Taxes", u"ceHOADEDtaxes");
    amount(u"13", u"Interest", u"ceHOADEDint");
    amount(u"14", u"Depreciation (attach Form 4562)", u"ceHOADEDdep");
    amount(u"15", u"Other deductions (attach statement)", u"ceHOADEDoth");
    amount(u"16", u"Total deductions. Add lines 9 through 15", u"ceHOATOTdeduc");
    amount(u"17", u"Taxable income before specific deduction of $100. Subtract line 16 from line 8",
           u"ceHOATOTbeforeSpec");
    l.Amounts(u"18"_s, u"Specific deduction of $100"_s, {});
    amount(u"19", u"Taxable income. Subtract line 18 from line 17", u"ceHOATOTtaxInc");
    l.Part(u"Tax and Payments"_s, QString());
    amount(u"20", u"Tax (see instructions)", u"ceHOATOT30per");
    amount(u"21", u"Credits (see instructions)", u"ceHOATAXCred");
    amount(u"22", u"Total tax. Subtract line 21 from line 20", u"ceHOATOTtax");
    // Both layouts: the payments' parts in an inner column, their total in
    // the column of the lines.
    const auto part = [&l](const char16_t* line, const char16_t* caption, const QString& calc) {
        l.InnerAmounts(QString::fromUtf16(line), QString::fromUtf16(caption), {calc}, {}, 120);
    };
    part(u"23a", u"Payments: Overpayment from the prior year credited to this year", Cz1120H_H(u"ceHOATAXoverpay"));
    part(u"b", u"Estimated tax payments", Cz1120H_H(u"ceHOATAXestTax"));
    if (!from2023) {
        part(u"c", u"Add lines 23a and 23b", Cz1120H_H(u"ceHOAPaymentsC"));
        part(u"d", u"Tax deposited with Form 7004", CzSide_S(13));
        part(u"e", u"Credit from regulated investment companies (attach Form 2439)", Cz1120H_H(u"ceHOATAXinvCred"));
        part(u"f", u"Credit for federal tax on fuels (attach Form 4136)", Cz1120H_H(u"ceHOATAXfuelCred"));
    } else {
        part(u"c", u"Tax deposited with Form 7004", CzSide_S(13));
        part(u"d", u"Credit from regulated investment companies (attach Form 2439)", Cz1120H_H(u"ceHOATAXinvCred"));
        part(u"e", u"Credit for federal tax on fuels (attach Form 4136)", Cz1120H_H(u"ceHOATAXfuelCred"));
        // The elective payment counts in the total from 2023: printed on
        // its own line so that the parts add up to the total.
        part(u"f", u"Elective payment election amount from Form 3800", Cz1120H_H(u"ceHOATAX3800Pymt"));
    }
    amount(u"g", u"Total payments", u"ceHOATOTpay");
    amount(u"24", u"Amount owed. If line 23g is smaller than line 22, enter amount owed", u"ceHOATOTdue");
    amount(u"25", u"Overpayment. If line 23g is larger than line 22, enter amount overpaid", u"ceHOATOToverpay");
    l.InnerAmounts(u"26"_s, u"Line 25: Credited to next year's estimated tax; Refunded"_s,
                   {Cz1120H_H(u"ceHOATOTcredited")}, {Cz1120H_H(u"ceHOATOTrefund")}, 120);

    CzSide_SignatureBlock(l, CzSide_S(9), true);
    CzSide_BoldAllButSignature(*this);
}

void TFmCz1120HPage::PageFormCreate(QObject*)
{
    SetPrepSigFont(Element(u"elPrepSig"_s));
}
