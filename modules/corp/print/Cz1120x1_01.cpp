// Form 1120-X, page 1: the heading, the original return's name and address,
// Part I's three columns, the balance and the signature block.
#include "host/app/print/PrepSigFont.h"
#include "host/runtime/print/PrintLayout.h"
#include "modules/corp/pages/CorpPageDefs.h"
#include "modules/corp/print/CzSidePrint.h"

using namespace Qt::StringLiterals;

class TFmCz1120x1_01 final : public TPrintPageForm {
public:
    explicit TFmCz1120x1_01(QWidget* parent = nullptr);
    // Gives the preparer's signature its type.
    void PageFormCreate(QObject* sender);
    void PageCreate() override { PageFormCreate(this); }
};

namespace {

const TRastinClass RegisteredFmCz1120x1_01 = RegisterCorpClass<TFmCz1120x1_01>(u"TFmCz1120x1_01");

}  // namespace

TFmCz1120x1_01::TFmCz1120x1_01(QWidget* parent) : TPrintPageForm(parent)
{
    SetScrollBack(u"1120x1"_s, u"2022"_s);
    SetHeader(u"Form 1120-X"_s, u"Amended U.S. Corporation Income Tax Return"_s, u"Page 1"_s);
    TPrintLayout l(*this);

    l.Fields(QString(), {CzSide_Value(u"For tax year ending (month and year)"_s, CzSide_S(10), 5)});
    CzSide_NameAndEIN(l);
    // Without a second name the print event moves the street and city up.
    l.Fields(QString(), {CzSide_Value(u"Number, street, and room or suite no."_s, CzSide_S(8), 36),
                         TPrintLayout::TField::Phone(u"Telephone number (optional)"_s, CzSide_S(11), 14)});
    l.Fields(QString(), {CzSide_Value(u"City or town, state, and ZIP"_s, CzSide_S(9), 40)});
    l.Fields(QString(), {CzSide_Value(QString(), CzSide_S(12), 40)});
    l.Note(u"Enter name and address used on original return (if same as above, write \"Same\")."_s);
    l.Lines(QString(), QString(), {CzSide_S(14), CzSide_S(15), CzSide_S(16)}, 40);
    l.Text(QString(), u"Internal Revenue Service Center where original return was filed"_s, CzSide_S(13), 30);

    l.Part(u"Part I"_s, u"Income and Deductions"_s);
    l.Columns({u"(a) As originally reported or as previously adjusted"_s, u"(b) Net change - increase or (decrease)"_s,
               u"(c) Correct amount"_s},
              126);
    // Each line's columns: as reported, the change, correct.
    const auto line = [&l](const char16_t* number, const char16_t* caption, const char16_t* stem) {
        const QString s = QString::fromUtf16(stem);
        l.Amounts(QString::fromUtf16(number), QString::fromUtf16(caption),
                  {CzSide_C(s + u"Clc"_s), CzSide_C(s + u"Chg"_s), CzSide_C(s + u"Rep"_s)});
    };
    line(u"1", u"Total income", u"ceXTotInc");
    line(u"2", u"Total deductions", u"ceXTotDed");
    line(u"3", u"Taxable income. Subtract line 2 from line 1", u"ceXTaxInc");
    line(u"4", u"Total tax", u"ceXTax");
    l.Part(QString(), u"Payments and Credits"_s);
    line(u"5a", u"Overpayment in prior year allowed as a credit", u"ceXPriorYr");
    line(u"b", u"Estimated tax payments", u"ceXEstTax");
    line(u"c", u"Less refund applied for on Form 4466", u"ceXRefund");
    line(u"d", u"Subtract line 5c from the sum of lines 5a and 5b", u"ceXPaid");
    line(u"e", u"Tax deposited with Form 7004", u"ceX7004");
    line(u"f", u"Credit from Form 2439", u"ceXInvCo");
    line(u"g", u"Credit for federal tax on fuels and other refundable credits", u"ceXFuelCred");
    const auto total = [&l](const char16_t* number, const char16_t* caption, const char16_t* name) {
        l.Amounts(QString::fromUtf16(number), QString::fromUtf16(caption), {QString(), QString(), CzSide_C(name)});
    };
    total(u"6", u"Tax deposited or paid with (or after) the filing of the original return", u"ceXTaxPaid");
    total(u"7", u"Add lines 5d through 6, column (c)", u"ceXPayAndCred");
    total(u"8", u"Overpayment, if any, as shown on original return or as later adjusted", u"ceXoverpay");
    total(u"9", u"Subtract line 8 from line 7", u"ceXOwe");
    l.Part(QString(), u"Tax Due or Overpayment"_s);
    total(u"10", u"Tax due. Subtract line 9 from line 4, column (c). If paying by check, make it payable to the "
                 u"\"United States Treasury\"",
          u"ceXDue");
    total(u"11", u"Overpayment. Subtract line 4, column (c) from line 9", u"ceXOverpay2");
    l.Fields(u"12"_s, {CzSide_Value(u"Enter the amount of line 11 you want: Credited to 20"_s, CzSide_S(17), 2),
                       {u"estimated tax"_s, QString()}});
    l.Skip(-TPrintLayout::RowHeight);
    l.Amounts(QString(), QString(), {QString(), CzSide_C(u"ceXCredited"), CzSide_C(u"ceXRefund")});
    l.Note(u"Column (b): the amount credited; column (c): the amount refunded."_s, 9);

    CzSide_SignatureBlock(l, CzSide_S(18), false);
    CzSide_BoldAllButSignature(*this);
}

void TFmCz1120x1_01::PageFormCreate(QObject*)
{
    SetPrepSigFont(Element(u"elPrepSig"_s));
}
