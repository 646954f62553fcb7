// Form 1120, page 1, laid out line by line as the form reads, each element
// where the form has a field of its own, so that the IRS's page can take
// the same elements through its map.
#include "modules/corp/print/CzPages.h"

#include "host/app/print/PrepSigFont.h"
#include "host/runtime/print/PrintElements.h"
#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {

const TRastinClass RegisteredFmCz11201_18 = RegisterCorpClass<TFmCz11201_18>(u"TFmCz11201_18");

// An element of the corporation's main data module, and a print slot.
QString Cz1_C(const char16_t* name) { return u"dmCClc."_s + QString::fromUtf16(name); }
QString Cz1_S(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }

using Cz1_TField = TPrintLayout::TField;
Cz1_TField Cz1_Caption(const QString& text) { return {text, QString()}; }
Cz1_TField Cz1_Value(const QString& caption, const QString& calc, int chars)
{
    return {caption, calc, chars, Cz1_TField::fkText};
}
Cz1_TField Cz1_Money(const QString& caption, const QString& calc, int chars = 12)
{
    return {caption, calc, chars, Cz1_TField::fkAmount};
}
Cz1_TField Cz1_Box(const QString& caption, const QString& calc, TBoolPrint boolPrint = bpXTrue)
{
    return {caption, calc, 1, Cz1_TField::fkBox, boolPrint};
}

// The corporation's name: the form's box holds 36 characters.
constexpr int Cz1_NameChars = 36;

}  // namespace

TFmCz11201_18::TFmCz11201_18(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120 pg1"_s, u"2023"_s);
    SetHeader(u"Form 1120"_s, u"U.S. Corporation Income Tax Return"_s, u"Page 1"_s);
    TPrintLayout l(*this);

    l.Fields(QString(), {Cz1_Value(u"For calendar year or tax year beginning"_s, Cz1_C(u"cePg1FYBegin"), 5),
                         Cz1_Value(u", ending"_s, Cz1_C(u"cePg1FYEndMo"), 5),
                         Cz1_Value(u", 20"_s, Cz1_C(u"cePg1FYEndYr"), 2),
                         Cz1_Value(u"B  EIN"_s, Cz1_C(u"cePg1EIN"), 11)});
    // Without a second name the print event moves the street and city up
    // into slots 8 and 9 and leaves slot 12 empty.
    l.Fields(QString(), {Cz1_Value(u"Name"_s, Cz1_C(u"cePg1Name"), Cz1_NameChars),
                         Cz1_Value(u"C  Date incorporated"_s, Cz1_C(u"cePg1Incorp"), 10)});
    l.Fields(QString(), {Cz1_Value(u"Number, street, and room or suite no."_s, Cz1_S(8), Cz1_NameChars)});
    l.Fields(QString(), {Cz1_Value(u"City or town, state, and ZIP"_s, Cz1_S(9), 40)});
    l.Fields(QString(), {Cz1_Value(QString(), Cz1_S(12), 40), Cz1_Money(u"D  Total assets $"_s, Cz1_S(15), 14)});
    l.Fields(u"A"_s, {Cz1_Caption(u"Check if:"_s), Cz1_Box(u"1a Consolidated return (attach Form 851)"_s,
                                                           Cz1_C(u"cePg1Consolidated")),
                      Cz1_Box(u"1b Life/nonlife consolidated return"_s, Cz1_C(u"ceGenLifeConsol"))});
    l.Fields(QString(), {Cz1_Box(u"2 Personal holding co. (attach Sch. PH)"_s, Cz1_C(u"cePg1HoldingCo")),
                         Cz1_Box(u"3 Personal service corp."_s, Cz1_C(u"cePg1PersServiceCorp")),
                         Cz1_Box(u"4 Schedule M-3 attached"_s, Cz1_S(16))});
    l.Fields(u"E"_s, {Cz1_Caption(u"Check if:"_s), Cz1_Box(u"(1) Initial return"_s, Cz1_C(u"cePg1InitialRet")),
                      Cz1_Box(u"(2) Final return"_s, Cz1_C(u"cePg1FinalRet")),
                      Cz1_Box(u"(3) Name change"_s, Cz1_C(u"cePg1NameChange")),
                      Cz1_Box(u"(4) Address change"_s, Cz1_C(u"cePg1AddrChange"))});

    // The income lines follow the heading as on the form, under no band;
    // a line's parts share a row to leave the page room for the preparer.
    l.Columns(1, 126);
    l.Fields(u"1a"_s, {Cz1_Money(u"Gross receipts or sales"_s, Cz1_C(u"cePg1GrossSales"), 14),
                       Cz1_Money(u"b  Returns and allowances"_s, Cz1_C(u"cePg1LessReturns"), 14)});
    const auto amount = [&l](const char16_t* line, const char16_t* caption, const QString& calc) {
        l.Amount(QString::fromUtf16(line), QString::fromUtf16(caption), calc);
    };
    amount(u"c", u"Balance. Subtract line 1b from line 1a", Cz1_C(u"cePg1ReceiptsMinusReturns"));
    amount(u"2", u"Cost of goods sold (attach Form 1125-A)", Cz1_C(u"cePg1CostOfGoods"));
    amount(u"3", u"Gross profit. Subtract line 2 from line 1c", Cz1_C(u"cePg1GrossProfit"));
    amount(u"4", u"Dividends and inclusions (Schedule C, line 23)", Cz1_C(u"cePg1Dividends"));
    amount(u"5", u"Interest", Cz1_C(u"cePg1INCInterest"));
    amount(u"6", u"Gross rents", Cz1_C(u"cePg1GrossRents"));
    amount(u"7", u"Gross royalties", Cz1_C(u"cePg1GrossRoy"));
    amount(u"8", u"Capital gain net income (attach Schedule D (Form 1120))", Cz1_C(u"cePg1CGNetInc"));
    amount(u"9", u"Net gain or (loss) from Form 4797, Part II, line 17 (attach Form 4797)",
           Cz1_C(u"cePg1NetGain4797II"));
    amount(u"10", u"Other income (see instructions - attach statement)", Cz1_C(u"cePg1OtherIncome"));
    amount(u"11", u"Total income. Add lines 3 through 10", Cz1_C(u"cePg1TotIncome"));

    l.Part(u"Deductions"_s, u"(See instructions for limitations on deductions.)"_s);
    amount(u"12", u"Compensation of officers (see instructions - attach Form 1125-E)", Cz1_C(u"cePg1OfficerComp"));
    amount(u"13", u"Salaries and wages (less employment credits)", Cz1_C(u"cePg1Salaries"));
    amount(u"14", u"Repairs and maintenance", Cz1_C(u"cePg1Repairs"));
    amount(u"15", u"Bad debts", Cz1_C(u"cePg1BadDebts"));
    amount(u"16", u"Rents", Cz1_C(u"cePg1Rents"));
    amount(u"17", u"Taxes and licenses", Cz1_C(u"cePg1Licenses"));
    // Interest expense: up to 2022 the whole interest, from 2023 the
    // interest after the business interest limitation (the print event picks).
    amount(u"18", u"Interest (see instructions)", Cz1_S(13));
    amount(u"19", u"Charitable contributions", Cz1_C(u"cePg1Charitable"));
    amount(u"20", u"Depreciation from Form 4562 not claimed on Form 1125-A or elsewhere on return (attach Form 4562)",
           Cz1_C(u"cePg1Depreciation"));
    amount(u"21", u"Depletion", Cz1_C(u"cePg1Depletion"));
    amount(u"22", u"Advertising", Cz1_C(u"cePg1Advertising"));
    amount(u"23", u"Pension, profit-sharing, etc., plans", Cz1_C(u"cePg1Pension"));
    amount(u"24", u"Employee benefit programs", Cz1_C(u"cePg1EmpBenefit"));
    amount(u"25", u"Energy efficient commercial buildings deduction (attach Form 7205)", Cz1_S(17));
    amount(u"26", u"Other deductions (attach statement)", Cz1_C(u"cePg1OtherDed"));
    amount(u"27", u"Total deductions. Add lines 12 through 26", Cz1_C(u"cePg1TotDed"));
    amount(u"28",
           u"Taxable income before net operating loss deduction and special deductions. Subtract line 27 from "
           u"line 11",
           Cz1_C(u"cePg1BeforeNetOpLoss"));
    l.Fields(u"29a"_s, {Cz1_Money(u"Net operating loss deduction"_s, Cz1_C(u"cePg1NetOpLoss"), 14),
                        Cz1_Money(u"b  Special deductions (Schedule C, line 24)"_s, Cz1_C(u"cePg1SpecialDed"), 14)});
    amount(u"c", u"Add lines 29a and 29b", Cz1_C(u"cePg1TotSpecialDed"));

    l.Skip(4);
    amount(u"30", u"Taxable income. Subtract line 29c from line 28. See instructions", Cz1_C(u"cePg1TaxableIncome"));
    amount(u"31", u"Total tax (Schedule J, line 12)", Cz1_C(u"cePg1Tax"));
    // The line once carried the net section 965 tax liability paid; only an
    // older return's override fills it, and a figure entered must not go
    // unprinted.
    amount(u"32", u"Reserved for future use (section 965 net tax liability paid)", Cz1_C(u"ceSchJ965BTaxLiabOvr"));
    amount(u"33", u"Total payments and credits (Schedule J, line 23)", Cz1_C(u"cePg1Payments"));
    l.Fields(u"34"_s, {Cz1_Box(u"Estimated tax penalty. Check if Form 2220 is attached"_s, Cz1_S(11))});
    // The penalty's amount stands on the row of its box, in the value column.
    l.Skip(-TPrintLayout::RowHeight);
    amount(u"", u"", Cz1_C(u"cePg1Penalty"));
    amount(u"35", u"Amount owed. If line 33 is smaller than the total of lines 31 and 34, enter amount owed",
           Cz1_C(u"cePg1TaxDue"));
    amount(u"36", u"Overpayment. If line 33 is larger than the total of lines 31 and 34, enter amount overpaid",
           Cz1_C(u"cePg1Overpayment"));
    l.InnerAmounts(u"37"_s, u"Enter amount from line 36 you want: Credited to next year's estimated tax"_s,
                   {Cz1_C(u"cePg1Credited")}, {Cz1_C(u"cePg1Refund")}, 120);


    // The officer signs by hand; the title is the one the return's e-file
    // set-up names.
    l.Name(l.Fields(u"Sign"_s, {Cz1_Value(u"Title of officer"_s, u"DmFed.ceEFOfficerTitle"_s, 30)}).front(),
           u"Pg1OfficerTitle"_s);
    // The form asks about the preparer in its signature block; here the
    // question stands under the preparer it names.
    CzPage::PaidPreparerBlock(l, Cz1_C(u"cePg1PrepPhone"),
                              {Cz1_Caption(u"May the IRS discuss this return with the preparer?"_s),
                               Cz1_Box(u"Yes"_s, Cz1_S(14)), Cz1_Box(u"No"_s, Cz1_S(14), bpXFalse)},
                              CzPage::TFirmCity::OnAddressLine);
    const std::pair<int, const char16_t*> named[] = {{8, u"Pg1Name2"},          {9, u"Pg1Addr"},
                                                     {11, u"Pg12220Attached"}, {12, u"Pg1City"},
                                                     {13, u"Pg1Interest"},      {15, u"Pg1TotAssets"}};
    for (const auto& [slot, name] : named)
        for (TQoElement* element : Elements())
            if (element->CalcNm == Cz1_S(slot))
                l.Name(element, QString::fromUtf16(name));

    for (TQoElement* element : Elements())
        if (element->objectName() != u"elPrepSig"_s)
            element->OnPrint = [this](TQoElement* sender) { ShouldBeBold(sender); };
    PageFormCreate(this);
}

void TFmCz11201_18::PageFormCreate(QObject*)
{
    SetPrepSigFont(Element(u"elPrepSig"_s));
}
