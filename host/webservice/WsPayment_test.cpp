// The payment record: the entries the IRS takes for an electronic
// withdrawal, the payment dialog over DmCommon's bank record (through the
// test hook and driven as the preparer drives it), and which record is the
// current one.
#include "host/webservice/WsPayment.h"

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/DgPayment.h"
#include "host/webservice/QStringStream_fixture.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- the entries the IRS takes

TEST(PaymentEntries, RoutingNumbersNeedTheirPrefixAndCheckDigit)
{
    const std::pair<const char16_t*, bool> cases[] = {
        {u"021000021", true},   // check digit: 3(0+0+0) + 7(2+0+2) + (1+0+1) = 30
        {u"011000015", true},
        {u"121000358", true},
        {u"322271627", true},   // the last prefix taken, 32
        {u"210000007", true},   // the first of the thrift prefixes, 21
        {u"021000022", false},  // one off in the check digit
        {u"121000385", false},  // two digits swapped
        {u"130000006", false},  // the check digit holds, the prefix 13 is no Federal Reserve district
        {u"330000000", false},
        {u"000000000", false},  // holds the check digit, and is no bank
        {u"02100002", false},
        {u"0210000210", false},
        {u"02100002a", false},
        {u" 021000021", false},
        {u"", false},
    };
    for (const auto& [rtn, valid] : cases) {
        const QString text = QString::fromUtf16(rtn);
        EXPECT_EQ(ValidRoutingNumber(text), valid) << text;
        // The problem named for the record says so too, naming the field.
        const QString problem = RoutingNumberProblem(text);
        EXPECT_EQ(problem.isEmpty(), valid || text.trimmed() == u"021000021"_s) << text;
        if (!problem.isEmpty()) {
            EXPECT_TRUE(problem.startsWith(u"Routing number: "_s)) << problem;
        }
    }
}

TEST(PaymentEntries, AccountNumbersAndTypesAsTheIRSTakesThem)
{
    const std::pair<const char16_t*, bool> accounts[] = {
        {u"123456789", true},   {u"ABC-123-xyz", true}, {u"12345678901234567", true}, {u"1", true},
        {u"123456789012345678", false},  // 18
        {u"", false},           {u"12 34", false},      {u"12/34", false},             {u"12.34", false},
    };
    for (const auto& [account, valid] : accounts)
        EXPECT_EQ(ValidBankAccountNumber(QString::fromUtf16(account)), valid) << QString::fromUtf16(account);

    const std::pair<const char16_t*, bool> types[] = {{u"1", true}, {u"2", true}, {u"", false},
                                                      {u"3", false}, {u"C", false}, {u"12", false}};
    for (const auto& [type, valid] : types)
        EXPECT_EQ(ValidBankAccountType(QString::fromUtf16(type)), valid) << QString::fromUtf16(type);

    EXPECT_TRUE(AccountNumberProblem(QString()).startsWith(u"Account number: "_s));
    EXPECT_TRUE(AccountTypeProblem(u"3"_s).startsWith(u"Account type: "_s));
    EXPECT_TRUE(DaytimePhoneProblem(u"(555)123-456"_s).startsWith(u"Daytime phone: "_s));
    EXPECT_EQ(DaytimePhoneProblem(u"(555)123-4567"_s), QString());
}

// A payment record over a common module and an amount due of its own.
class PaymentRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        Due.SetText(u"1250"_s);
    }

    // A complete record of a withdrawal.
    void FillAccount()
    {
        Common.ceBankDirectDebit->SetText(u"Y"_s);
        Common.ceBankRTN->SetText(u"021000021"_s);
        Common.ceBankAcctNo->SetText(u"4455-66"_s);
        Common.ceBankAcctType->SetText(u"2"_s);
        Common.ceBankDebitDate->SetText(DateIntoMDY(QDate::currentDate().addDays(5)));
        Common.ceBankPhone->SetText(u"(410)555-0199"_s);
    }

    QStringList Bank() const
    {
        return {Common.ceBankRTN->Text(),         Common.ceBankAcctNo->Text(),    Common.ceBankAcctType->Text(),
                Common.ceBankDirectDebit->Text(), Common.ceBankDebitDate->Text(), Common.ceBankDebitAmount->Text(),
                Common.ceBankPhone->Text()};
    }

    TDmCommon Common;
    TCalcElement Due{u"ceDue"_s};
};

TEST_F(PaymentRecord, PaymentDatesRunFromTodayToTheDueDate)
{
    TBankInformation record(u"Return"_s, u"990T"_s, &Due);
    record.SetRequestedPaymentDate(QDate(2025, 5, 15));
    const QDate march10(2025, 3, 10);
    struct TCase {
        QDate Today;
        bool SameDay;
        const char16_t* Date;
        const char16_t* Problem;  // a part of the message; none: taken
    };
    const TCase cases[] = {
        {march10, true, u"03/10/25", nullptr},
        {march10, false, u"03/10/25", u"the earliest date the withdrawal can be made is 03/11/2025"},
        {march10, false, u"03/11/25", nullptr},
        {march10, true, u"03/09/25", u"03/09/2025 has passed"},
        {march10, true, u"05/15/2025", nullptr},
        {march10, true, u"05/16/25", u"05/16/2025 is after the due date 05/15/2025"},
        {march10, true, u"", u"enter the date"},
        {march10, true, u"  /  /  ", u"enter the date"},
        {march10, true, u"13/45/25", u"13/45/25 is not a date"},
        // The due date has passed: the withdrawal goes at once.
        {QDate(2025, 6, 2), true, u"06/02/25", nullptr},
        {QDate(2025, 6, 2), true, u"06/03/25", u"the due date has passed"},
        {QDate(2025, 6, 2), true, u"05/15/25", u"has passed"},
    };
    for (const TCase& c : cases) {
        record.SetCanSettleOnSameDay(c.SameDay);
        const QString problem = record.PaymentDateProblem(QString::fromUtf16(c.Date), c.Today);
        if (!c.Problem) {
            EXPECT_EQ(problem, QString()) << QString::fromUtf16(c.Date) << c.SameDay;
            continue;
        }
        EXPECT_TRUE(problem.startsWith(u"Requested payment date: "_s)) << problem;
        EXPECT_TRUE(problem.contains(QString::fromUtf16(c.Problem))) << problem;
    }
}

TEST_F(PaymentRecord, AChosenWithdrawalNamesEveryEntryItStillNeeds)
{
    TBankInformation record(u"Return"_s, u"990T"_s, &Due);
    record.SetRequestedPaymentDate(QDate::currentDate().addDays(30));
    record.SetCanSettleOnSameDay(true);

    // Not chosen, or nothing due: nothing is asked of the account.
    EXPECT_TRUE(record.Problems().empty());
    EXPECT_FALSE(record.WithdrawalChosen());
    Common.ceBankDirectDebit->SetText(u"Y"_s);
    Due.SetText(u"0"_s);
    EXPECT_FALSE(record.WithdrawalChosen());
    EXPECT_TRUE(record.Problems().empty());
    Due.SetText(u"-40"_s);
    EXPECT_EQ(record.AmountDue(), 0);
    EXPECT_FALSE(record.WithdrawalChosen());

    // Chosen with an amount due and nothing entered: every entry, in the
    // dialog's order, each message naming its field.
    Due.SetText(u"1250"_s);
    EXPECT_TRUE(record.WithdrawalChosen()) << "chosen is chosen, complete or not";
    std::vector<TPaymentProblem> problems = record.Problems();
    QStringList controls;
    for (const TPaymentProblem& problem : problems) {
        controls << problem.Control;
        EXPECT_TRUE(problem.Message.startsWith(problem.Field + u": "_s)) << problem.Message;
    }
    EXPECT_EQ(controls, (QStringList{u"edRTN"_s, u"edAcctNo"_s, u"cmAcctType"_s, u"edDebitDate"_s, u"edPhone"_s}));

    FillAccount();
    EXPECT_TRUE(record.Problems().empty());
    Common.ceBankRTN->SetText(u"021000022"_s);
    problems = record.Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Field, u"Routing number"_s);
    EXPECT_TRUE(problems[0].Message.contains(u"021000022"_s));
}

// A payment above the record's limit is reported under its own name, in
// dollars and cents, and never cut down to the limit; without a limit any
// amount goes.
TEST_F(PaymentRecord, AnAmountAboveTheLargestPaymentIsRefused)
{
    TBankInformation record(u"Return"_s, u"1120"_s, &Due);
    record.SetRequestedPaymentDate(QDate::currentDate().addDays(30));
    record.SetCanSettleOnSameDay(true);
    record.SetFormName(u"Form 1120"_s);
    FillAccount();
    const struct {
        const char16_t* Due;
        qint64 Largest;
        bool Refused;
    } cases[] = {
        {u"999999", 99999999, false},
        {u"1000000", 99999999, true},
        {u"1000000", 0, false},
        {u"-2000000", 99999999, false},
    };
    for (const auto& c : cases) {
        Due.SetText(QString::fromUtf16(c.Due));
        record.SetLargestPayment(c.Largest);
        const std::vector<TPaymentProblem> problems = record.Problems();
        EXPECT_EQ(problems.size(), c.Refused ? 1u : 0u) << QString::fromUtf16(c.Due);
        if (c.Refused && !problems.empty()) {
            EXPECT_EQ(problems[0].Field, u"Payment amount"_s);
            EXPECT_EQ(problems[0].Message, u"Payment amount: $1,000,000 is more than the $999,999.99 an electronic "
                                           "withdrawal of Form 1120 can take; pay it another way."_s);
        }
    }
}

TEST_F(PaymentRecord, TheNewestLivingRecordIsCurrentWhateverOrderTheyGoIn)
{
    EXPECT_EQ(TBankInformation::Current(), nullptr);
    auto first = std::make_unique<TBankInformation>(u"Return"_s, u"990T"_s, &Due);
    auto second = std::make_unique<TBankInformation>(u"Extension"_s, u"1"_s, &Due);
    EXPECT_EQ(TBankInformation::Current(), second.get());
    // The older one goes first: the newer stays current, and once it goes
    // too no freed record is left behind as current.
    first.reset();
    EXPECT_EQ(TBankInformation::Current(), second.get());
    second.reset();
    EXPECT_EQ(TBankInformation::Current(), nullptr);
}

TEST(PaymentRecordWithoutCommon, IsRefused)
{
    TCalcElement due(u"ceDue"_s);
    EXPECT_THROW(TBankInformation(u"Return"_s, u"990T"_s, &due), Exception);
    EXPECT_EQ(TBankInformation::Current(), nullptr);
}

// ---------------------------------------------------------------- the payment dialog

// The hook in place of the dialog while it lives.
class TPaymentAnswer {
public:
    explicit TPaymentAnswer(TBankInformation::TPaymentHook hook)
        : FPrevious(TBankInformation::SetPaymentHook(std::move(hook)))
    {
    }
    ~TPaymentAnswer() { TBankInformation::SetPaymentHook(std::move(FPrevious)); }

private:
    TBankInformation::TPaymentHook FPrevious;
};

TEST_F(PaymentRecord, TheHookAnswersForTheDialogAndCancelPutsTheRecordBack)
{
    TBankInformation record(u"Return"_s, u"990T"_s, &Due);
    int asked = 0;
    struct TCase {
        const char16_t* AmountDue;
        const char16_t* Choice;  // what the preparer answers to the withdrawal
        int Answer;
        int Result;
        bool Asked;
        const char16_t* DebitAmount;  // after
    };
    const TCase cases[] = {
        {u"0", u"Y", 1, 1, false, u"75"},  // nothing due: no dialog, the record untouched
        {u"1250", u"Y", 1, 1, true, u"1250"},
        {u"1250", u"N", 1, 1, true, u""},   // no withdrawal: no amount or date is left to be written
        {u"1250", u"Y", 2, 2, true, u"75"},  // cancelled: as it was
    };
    for (const TCase& c : cases) {
        FillAccount();
        Common.ceBankDebitAmount->SetText(u"75"_s);
        Due.SetText(QString::fromUtf16(c.AmountDue));
        const QStringList before = Bank();
        asked = 0;
        TPaymentAnswer answer([&](TBankInformation& shown) {
            ++asked;
            EXPECT_EQ(&shown, &record);
            shown.DirectDebit()->SetText(QString::fromUtf16(c.Choice));
            shown.AccountNumber()->SetText(u"999"_s);
            return c.Answer;
        });
        EXPECT_EQ(record.ShowPaymentIfAmountDue(), c.Result) << QString::fromUtf16(c.AmountDue) << c.Answer;
        EXPECT_EQ(asked, c.Asked ? 1 : 0);
        EXPECT_EQ(Common.ceBankDebitAmount->Text(), QString::fromUtf16(c.DebitAmount));
        if (c.Result == 2 || !c.Asked) {
            EXPECT_EQ(Bank(), before);
        } else if (QString::fromUtf16(c.Choice) == u"N"_s) {
            EXPECT_EQ(Common.ceBankDebitDate->Text(), QString());
        }
    }
    // ShowPayment asks whatever is due.
    Due.SetText(u"0"_s);
    TPaymentAnswer answer([&](TBankInformation&) { ++asked; return 1; });
    asked = 0;
    EXPECT_EQ(record.ShowPayment(), 1);
    EXPECT_EQ(asked, 1);
}

// The real dialog, driven as the preparer drives it.
class PaymentDialog : public PaymentRecord {
protected:
    void SetUp() override
    {
        PaymentRecord::SetUp();
        Record = std::make_unique<TBankInformation>(u"Extension"_s, u"990"_s, &Due);
        Record->SetFormName(u"Form 8868"_s);
        Record->SetDocumentWord(u"extension"_s);
        Record->SetRequestedPaymentDate(QDate::currentDate().addDays(20));
        Record->SetCanSettleOnSameDay(true);
    }

    int Run(const std::function<void(TFmDgPayment*)>& act)
    {
        TDialogDriver driver([&](TQoDialog* shown) { act(static_cast<TFmDgPayment*>(shown)); });
        return Record->ShowPayment();
    }

    // The preparer's typing over what the edit shows.
    static void Type(TSEdit* edit, const QString& text)
    {
        edit->selectAll();
        if (text.isEmpty())
            PressKey(edit, Qt::Key_Backspace);
        else
            TypeText(edit, text);
    }
    // Typing, then leaving the edit.
    static void Enter(TSEdit* edit, const QString& text)
    {
        Type(edit, text);
        edit->MakeExit();
    }

    std::unique_ptr<TBankInformation> Record;
    TMessageRecorder Recorder;
};

TEST_F(PaymentDialog, ShowsTheAmountAndProposesTheDueDate)
{
    const QString due = DateIntoMDY(QDate::currentDate().addDays(20));
    Run([&](TFmDgPayment* d) {
        EXPECT_EQ(d->lbAmountDue->text(), u"The amount due with this extension (Form 8868) is $1,250."_s);
        EXPECT_EQ(d->lbDueDate->text(), u"Due date: "_s + DateIntoMDY(QDate::currentDate().addDays(20), true));
        EXPECT_EQ(d->edDebitDate->text(), due);
        // Without the withdrawal chosen the account is not asked for.
        EXPECT_FALSE(d->edRTN->isEnabled());
        d->cbDebitY->click();
        EXPECT_TRUE(d->edRTN->isEnabled());
        EXPECT_TRUE(d->edPhone->isEnabled());
        d->CancelClick();
    });
    EXPECT_EQ(Common.ceBankDebitDate->Text(), QString()) << "Cancel takes the proposed date back too";
    EXPECT_EQ(Common.ceBankDirectDebit->Text(), QString());
}

TEST_F(PaymentDialog, RefusesAnEntryTheIRSWouldNotTakeAndKeepsTheOldValue)
{
    Common.ceBankDirectDebit->SetText(u"Y"_s);
    Common.ceBankRTN->SetText(u"011000015"_s);
    Common.ceBankAcctNo->SetText(u"778899"_s);
    Common.ceBankPhone->SetText(u"(410)555-0199"_s);
    struct TCase {
        TSEdit* TFmDgPayment::*Edit;
        QString Typed;
        QString Field;
        TCalcElement* TDmCommon::*Element;
        QString Kept;
    };
    const TCase cases[] = {
        {&TFmDgPayment::edRTN, u"021000022"_s, u"Routing number: "_s, &TDmCommon::ceBankRTN, u"011000015"_s},
        {&TFmDgPayment::edAcctNo, u"12/34"_s, u"Account number: "_s, &TDmCommon::ceBankAcctNo, u"778899"_s},
        {&TFmDgPayment::edPhone, u"555123"_s, u"Daytime phone: "_s, &TDmCommon::ceBankPhone, u"(410)555-0199"_s},
        {&TFmDgPayment::edDebitDate, DateIntoMDY(QDate::currentDate().addDays(-1)).remove(u'/'),
         u"Requested payment date: "_s, &TDmCommon::ceBankDebitDate, DateIntoMDY(QDate::currentDate().addDays(20))},
    };
    const int result = Run([&](TFmDgPayment* d) {
        for (const TCase& c : cases) {
            TSEdit* edit = d->*c.Edit;
            Type(edit, c.Typed);
            try {
                edit->MakeExit();
                ADD_FAILURE() << "taken: " << c.Typed;
            } catch (const EInvalidEntry& refused) {
                EXPECT_TRUE(refused.Message().startsWith(c.Field)) << refused.Message();
            }
            EXPECT_EQ((Common.*c.Element)->Text(), c.Kept) << c.Field;
        }
        // Good entries are taken.
        Enter(d->edRTN, u"322271627"_s);
        EXPECT_EQ(Common.ceBankRTN->Text(), u"322271627"_s);
        d->CancelClick();
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(Common.ceBankRTN->Text(), u"011000015"_s) << "Cancel puts the record back";
}

TEST_F(PaymentDialog, OKWithAWithdrawalWaitsForEveryEntryThenSetsTheAmount)
{
    const int result = Run([&](TFmDgPayment* d) {
        d->cbDebitY->click();
        Enter(d->edRTN, u"021000021"_s);
        Enter(d->edAcctNo, u"4455-66"_s);
        d->cmAcctType->SetValue(u"1"_s);
        d->OkClick();
        // The phone is missing: the dialog stays open and says so.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->ResultByte(), 0);
        ASSERT_FALSE(Recorder.Messages.empty());
        EXPECT_TRUE(Recorder.Messages.back().Text.startsWith(u"Daytime phone: "_s)) << Recorder.Messages.back().Text;
        EXPECT_EQ(Common.ceBankDebitAmount->Text(), QString());
        Enter(d->edPhone, u"4105550199"_s);
        d->OkClick();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Common.ceBankRTN->Text(), u"021000021"_s);
    EXPECT_EQ(Common.ceBankAcctNo->Text(), u"4455-66"_s);
    EXPECT_EQ(Common.ceBankAcctType->Text(), u"1"_s);
    EXPECT_EQ(Common.ceBankPhone->Text(), u"410-555-0199"_s);
    EXPECT_EQ(Common.ceBankDebitDate->Text(), DateIntoMDY(QDate::currentDate().addDays(20)));
    EXPECT_EQ(Common.ceBankDebitAmount->Text(), u"1250"_s);
    EXPECT_TRUE(Record->Problems().empty());
}

TEST_F(PaymentDialog, OKWithoutAWithdrawalAsksNothingOfTheAccount)
{
    Common.ceBankDebitAmount->SetText(u"900"_s);
    const int result = Run([](TFmDgPayment* d) {
        d->cbDebitN->click();
        d->OkClick();
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Recorder.Messages.empty());
    EXPECT_EQ(Common.ceBankDirectDebit->Text(), u"N"_s);
    EXPECT_EQ(Common.ceBankDebitAmount->Text(), QString());
    EXPECT_EQ(Common.ceBankDebitDate->Text(), QString());
}

}  // namespace
