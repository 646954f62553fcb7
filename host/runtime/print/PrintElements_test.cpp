#include "host/runtime/print/PrintElements.h"

#include "host/runtime/calc/CalcElement.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

class TValue final : public ICalcElement {
public:
    explicit TValue(QString text) : FText(std::move(text)) {}
    const QString& Text() const override { return FText; }
    void SetText(const QString& value) override { FText = value; }
    QString CalcPath() const override { return u"Test.ceValue"_s; }

private:
    QString FText;
};

TEST(FormatAmount, ThousandsSeparatorsAndMinusSign)
{
    struct TCase {
        QString In;
        QString Out;
    };
    const TCase cases[] = {
        {u"0"_s, u"0"_s},
        {u"999"_s, u"999"_s},
        {u"1000"_s, u"1,000"_s},
        {u"-1000"_s, u"-1,000"_s},
        {u"1234567"_s, u"1,234,567"_s},
        {u"-123456"_s, u"-123,456"_s},
        {u" 42 "_s, u"42"_s},
        {u"$1,234"_s, u"1,234"_s},      // pasted with its own punctuation
        {u"(500)"_s, u"-500"_s},        // older files' negatives
        {u"150.50"_s, u"151"_s},        // whole dollars, halves away from zero
        {u"Attached"_s, u"Attached"_s}, // a word in an amount box stays a word
        {u"12-34567"_s, u"12-34567"_s}, // not an amount: printed as written
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatAmount(c.In), c.Out) << c.In.toStdString();
    EXPECT_EQ(FormatAmount(std::numeric_limits<qint64>::min()), u"-9,223,372,036,854,775,808"_s);
}

// Which boxes of a Yes/No pair and of a single box print their X.
TEST(TQoElement, CheckBoxesMarkOnlyWhatTheValueSays)
{
    struct TCase {
        TBoolPrint Mode;
        QString Value;
        bool X;
    };
    const TCase cases[] = {
        {bpXTrue, u"Y"_s, true},     {bpXTrue, u"N"_s, false},     {bpXTrue, u""_s, false},
        {bpXFalse, u"N"_s, true},    {bpXFalse, u"Y"_s, false},    {bpXFalse, u""_s, false},
        {bpXFalse, u"  "_s, false},  // a stray blank is no answer
        {bpXNotTrue, u""_s, true},   // an unanswered question marks its box
        {bpXNotTrue, u"N"_s, true},  {bpXNotTrue, u"Y"_s, false},
    };
    for (const TCase& c : cases) {
        TQoElement element;
        element.BoolPrint = c.Mode;
        element.MaxLength = 1;
        TValue value(c.Value);
        EXPECT_EQ(element.PrintText(&value), c.X ? u"X"_s : QString())
            << "mode " << c.Mode << " value '" << c.Value.toStdString() << "'";
    }
}

TEST(TQoElement, PredicateDecidesItsBoxWhateverTheValueReadsAsBoolean)
{
    TQoElement box;
    box.BoolPrint = bpXTrue;
    box.OnPrintX = [](ICalcElement* v) { return v->AsText() == u"Trust"_s; };
    TValue trust(u"Trust"_s), lower(u"trust"_s), yes(u"Y"_s);
    EXPECT_EQ(box.PrintText(&trust), u"X"_s);
    EXPECT_EQ(box.PrintText(&lower), QString());  // comparisons keep case
    EXPECT_EQ(box.PrintText(&yes), QString());
}

TEST(TQoElement, TextIsCutToItsLengthButAnAmountNeverIs)
{
    TQoElement name;
    name.MaxLength = 5;
    TValue longName(u"Foundation"_s);
    EXPECT_EQ(name.PrintText(&longName), u"Found"_s);

    TQoElement amount;
    amount.Currency = true;
    amount.MaxLength = 7;
    TValue fits(u"123456"_s), tooWide(u"1234567"_s), huge(u"123456789"_s);
    EXPECT_EQ(amount.PrintText(&fits), u"123,456"_s);
    EXPECT_EQ(amount.PrintText(&tooWide), u"1234567"_s);    // separators dropped, digits kept
    EXPECT_EQ(amount.PrintText(&huge), u"123456789"_s);     // a cut amount would be a wrong amount

    TValue blank(u""_s), zero(u"0"_s);
    EXPECT_EQ(amount.PrintText(&blank), QString());
    EXPECT_EQ(amount.PrintText(&zero), u"0"_s);
}

TEST(PrintElementBold, FollowsThePrintSetting)
{
    TQoElement element;
    const bool saved = PrintSettings().BoldPrint;
    PrintSettings().BoldPrint = true;
    PrintElementBold(&element);
    EXPECT_TRUE(element.PrintBold);
    PrintSettings().BoldPrint = false;
    PrintElementBold(&element);
    EXPECT_FALSE(element.PrintBold);
    PrintSettings().BoldPrint = saved;
}

}  // namespace
