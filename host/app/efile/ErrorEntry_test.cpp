#include "host/app/efile/ErrorEntry.h"

#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(ErrorEntry, FatalAndMissingStopTheReturnWarningsDoNot)
{
    TErrorEntry errors;
    EXPECT_FALSE(errors.HasErrors());
    errors.AddWarning(u"You have filled out forms that transfer to Form 3800. Is this correct?"_s);
    EXPECT_FALSE(errors.HasErrors());
    EXPECT_TRUE(errors.HasWarnings());

    errors.AppendMissing(u"Firm EFIN"_s);
    EXPECT_TRUE(errors.HasErrors()) << "a queued missing entry is not yet filed, but it stops the return";
    errors.AddMissing(u"Efile Setup dialog"_s);
    EXPECT_TRUE(errors.HasErrors());
    EXPECT_EQ(errors.PendingMissing(), 0);
    EXPECT_EQ(errors.Count(TErrorKind::Missing), 1);

    errors.Clear();
    errors.AddFatal(u"Can not Efile with Applied For EIN"_s);
    EXPECT_TRUE(errors.HasErrors());
    EXPECT_EQ(errors.Items().front().Text(), u"Error: Can not Efile with Applied For EIN"_s);
}

TEST(ErrorEntry, MissingEntriesAreFiledUnderTheirScreenWithTheirJumps)
{
    TQoformInfo genInfo;
    genInfo.setObjectName(u"InputGen"_s);
    TErrorEntry errors;
    errors.MissingCtrl(&genInfo, u"QoCorpName"_s, u"Company Name"_s);
    errors.MissingCtrl(&genInfo, u"QoFEIN"_s, u"Company EIN"_s);
    errors.AddMissing(u"General information screen"_s);
    errors.AppendMissing(u"Officer Title"_s);
    errors.AddMissing(u"Efile Setup dialog"_s);

    ASSERT_EQ(errors.Items().size(), 3u);
    const TErrorItem& name = errors.Items()[0];
    EXPECT_EQ(name.Kind, TErrorKind::Missing);
    EXPECT_EQ(name.Page, &genInfo);
    EXPECT_EQ(name.Control, u"QoCorpName"_s);
    EXPECT_EQ(name.Screen, u"General information screen"_s);
    EXPECT_EQ(name.Text(), u"Missing: Company Name (General information screen)"_s);
    EXPECT_TRUE(name.CanJump());
    EXPECT_EQ(errors.Items()[2].Screen, u"Efile Setup dialog"_s);
    EXPECT_FALSE(errors.Items()[2].CanJump()) << "queued without a page";
}

TEST(ErrorEntry, MessagesEndingInOnTheNameTheCurrentScreen)
{
    TErrorEntry errors;
    errors.SetScreen(u"Demographics screen"_s);
    errors.AddFatal(u"EIN of the filer cannot be all nines on the "_s);
    errors.AddFatal(u"All information must be entered on Govrnce screen, line 20"_s);
    errors.AddWarning(u"Check the phone number on the "_s);
    EXPECT_EQ(errors.Items()[0].Message, u"EIN of the filer cannot be all nines on the Demographics screen"_s);
    EXPECT_EQ(errors.Items()[1].Message, u"All information must be entered on Govrnce screen, line 20"_s);
    EXPECT_EQ(errors.Items()[2].Message, u"Check the phone number on the Demographics screen"_s);
}

TEST(ErrorEntry, AProblemReportedTwiceIsListedOnce)
{
    TErrorEntry errors;
    errors.AddFatal(u"Schedule O is not attached"_s);
    errors.AddFatal(u"Schedule O is not attached"_s);
    errors.AppendMissing(u"Officer Name"_s);
    errors.AppendMissing(u"Officer Name"_s);
    errors.AddMissing(u"Efile Setup dialog"_s);
    EXPECT_EQ(errors.Items().size(), 2u);
}

TEST(ErrorEntry, AJumpToAPageThatWentAwayIsNoJump)
{
    TErrorEntry errors;
    {
        auto page = std::make_unique<TQoformInfo>();
        errors.AddFatal(page.get(), u"SEdit1"_s, u"Must have an explanation on Part 1, line 1"_s);
        EXPECT_TRUE(errors.Items().front().CanJump());
    }
    EXPECT_FALSE(errors.Items().front().CanJump());
}

TEST(ErrorEntry, APersonNameTheIrsCannotTakeIsAFatalErrorOnItsField)
{
    TErrorEntry errors;
    TQoformInfo part7;
    EXPECT_TRUE(errors.CheckPersonName(&part7, u"0,SEdit6"_s, u"Form 990, Part 7, row 1, (A) Name"_s,
                                       u"Jose O'Brien Jr"_s));
    EXPECT_TRUE(errors.CheckPersonName(&part7, u"1,SEdit6"_s, u"Form 990, Part 7, row 2, (A) Name"_s, u""_s));
    EXPECT_TRUE(errors.IsEmpty());

    EXPECT_FALSE(errors.CheckPersonName(&part7, u"2,SEdit6"_s, u"Form 990, Part 7, row 3, (A) Name"_s,
                                        u"\u674e\u5c0f\u9f8d"_s));
    EXPECT_FALSE(errors.CheckPersonName(nullptr, {}, u"Efile dialog, Signing officer first name"_s,
                                        u"Bartholomew-Alexander"_s, TPersonNameType::FirstOrLast));
    EXPECT_FALSE(errors.CheckPersonName(&part7, u"3,SEdit6"_s, u"Form 990, Part 7, row 4, (A) Name"_s,
                                        u"John & Mary\tRoe"_s));
    ASSERT_EQ(errors.Items().size(), 3u);
    const TErrorItem& chinese = errors.Items()[0];
    EXPECT_EQ(chinese.Kind, TErrorKind::Fatal);
    EXPECT_EQ(chinese.Page, &part7);
    EXPECT_EQ(chinese.Control, u"2,SEdit6"_s);
    for (const QString& piece : {u"Form 990, Part 7, row 3, (A) Name"_s, u"\u674e\u5c0f\u9f8d"_s,
                                 u"35 characters"_s, u"letters A-Z, digits, hyphens, apostrophes"_s})
        EXPECT_TRUE(chinese.Message.contains(piece)) << chinese.Message.toStdString();
    const QString& first = errors.Items()[1].Message;
    EXPECT_TRUE(first.contains(u"21 characters long"_s) && first.contains(u"at most 20 characters"_s))
        << first.toStdString();
    const TErrorItem& joined = errors.Items()[2];
    EXPECT_EQ(joined.Control, u"3,SEdit6"_s);
    EXPECT_EQ(joined.Message, u"Form 990, Part 7, row 4, (A) Name: \"John & Mary Roe\" cannot be e-filed as a "
                              u"person's name, the IRS cannot take \"&\" or a tab. The IRS takes a name of at most "
                              u"35 characters: letters A-Z, digits, hyphens, apostrophes and single blanks"_s);
    EXPECT_TRUE(errors.HasErrors());
}

// Blanks at either end of a name, or two in a row, do not show on the
// screen; the name goes out without them, so the preparer is told, as for
// any other change on the way out, at the entry that holds it.
TEST(ErrorEntry, ANameWhoseBlanksChangeOnTheWayOutIsAWarningShowingItAsItGoesOut)
{
    const QString businessRule =
        u"; a business name holds only the letters A-Z, digits, single blanks and # - ( ) & '"_s;
    const QString personRule = u"; a person's name holds single blanks and none at either end"_s;
    struct TCase {
        const char* what;
        std::function<bool(TErrorEntry&, TQoformInfo*)> check;
        QString told;  // the warning, "" for none
    };
    const TCase cases[] = {
        {"a person's name as it goes out",
         [](TErrorEntry& e, TQoformInfo* p) { return e.CheckPersonName(p, u"0,SEdit6"_s, u"(A) Name"_s, u"Pat Lee"_s); },
         {}},
        {"a person's name with a blank in front",
         [](TErrorEntry& e, TQoformInfo* p) { return e.CheckPersonName(p, u"0,SEdit6"_s, u"(A) Name"_s, u" Pat Lee"_s); },
         u"(A) Name: \" Pat Lee\" is e-filed as \"Pat Lee\""_s + personRule},
        {"a person's name with two blanks in a row",
         [](TErrorEntry& e, TQoformInfo* p) { return e.CheckPersonName(p, u"0,SEdit6"_s, u"(A) Name"_s, u"Pat  Lee"_s); },
         u"(A) Name: \"Pat  Lee\" is e-filed as \"Pat Lee\""_s + personRule},
        {"a last name with a blank behind, in a dialog",
         [](TErrorEntry& e, TQoformInfo*) {
             return e.CheckPersonNameInDialog(u"TFmEfileSetup"_s, u"edOfficerLast"_s, u"Officer's last name"_s,
                                              u"Lee "_s, TPersonNameType::FirstOrLast);
         },
         u"Officer's last name: \"Lee \" is e-filed as \"Lee\""_s + personRule},
        {"a business name with blanks at its ends",
         [](TErrorEntry& e, TQoformInfo* p) {
             return e.CheckBusinessName(p, u"QoCorpName"_s, u"Name of organization"_s, u"  Harbor Marine Fund "_s);
         },
         u"Name of organization: \"  Harbor Marine Fund \" is e-filed as \"Harbor Marine Fund\""_s + businessRule},
        {"a business name as it goes out",
         [](TErrorEntry& e, TQoformInfo* p) {
             return e.CheckBusinessName(p, u"QoCorpName"_s, u"Name of organization"_s, u"Harbor Marine Fund"_s);
         },
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TErrorEntry errors;
        TQoformInfo page;
        EXPECT_TRUE(c.check(errors, &page)) << "a warning lets the return go";
        EXPECT_FALSE(errors.HasErrors());
        QStringList told;
        for (const TErrorItem& item : errors.Items()) {
            told << item.Text();
            EXPECT_TRUE(item.CanJump()) << "it leads to the entry";
        }
        EXPECT_EQ(told, c.told.isEmpty() ? QStringList() : QStringList{u"Warning: "_s + c.told});
    }
}

TEST(ErrorEntryTests, NumbersAllNinesOrZeros)
{
    struct Case {
        QString number;
        bool nines;
        bool zerosOrNines;
    } cases[] = {
        {u"99-9999999"_s, true, true}, {u"999999999"_s, true, true},   {u"00-0000000"_s, false, true},
        {u"12-3456789"_s, false, false}, {u"99-9999990"_s, false, false}, {u""_s, false, false},
        {u"Appld For"_s, false, false},  {u"P99999999"_s, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TErrorEntry::AllNines(c.number), c.nines) << c.number.toStdString();
        EXPECT_EQ(TErrorEntry::AllZerosOrNines(c.number), c.zerosOrNines) << c.number.toStdString();
    }
}

TEST(ErrorEntryTests, ArmedForcesStatesGoWithArmedForcesCities)
{
    struct Case {
        QString city;
        QString state;
        bool valid;
    } cases[] = {
        {u"APO"_s, u"AE"_s, true},      {u"fpo"_s, u"ap"_s, true},    {u"DPO"_s, u"AA"_s, true},
        {u"Dover"_s, u"AE"_s, false},   {u"APO"_s, u"NY"_s, false},   {u"Dover"_s, u"DE"_s, true},
        {u" APO "_s, u" AE "_s, true},  {u""_s, u""_s, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TErrorEntry::ValidForArmedForces(c.city, c.state), c.valid)
            << c.city.toStdString() << ", " << c.state.toStdString();
}

TEST(ErrorEntryTests, TaxPeriodEndsAtAMonthEndOrWithinAFiftyTwoWeekYear)
{
    struct Case {
        QString end;
        bool shortPeriod;
        bool valid;
    } cases[] = {
        {u"12/31/2023"_s, false, true},  {u"06/30/2023"_s, false, true},  {u"02/29/2024"_s, false, true},
        {u"12/25/2023"_s, false, true},   // six days before the month's end
        {u"12/24/2023"_s, false, false},  // seven
        {u"01/03/2024"_s, false, true},   // three days after
        {u"01/04/2024"_s, false, false},  // four
        {u"02/23/2023"_s, false, true},  {u"02/21/2023"_s, false, false},
        {u"06/15/2023"_s, false, false}, {u"06/15/2023"_s, true, true},   // a short period ends any day
        {u"2023-12-31"_s, false, true},  {u""_s, true, false},           {u"13/45/2023"_s, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TErrorEntry::ValidTaxPeriodEndDate(c.shortPeriod, c.end), c.valid)
            << c.end.toStdString() << (c.shortPeriod ? " short" : "");
}

TEST(ErrorEntryTests, ZipCodesMatchTheirStates)
{
    struct Case {
        QString zip;
        QString state;
        bool matches;
    } cases[] = {
        {u"10001"_s, u"NY"_s, true},      {u"10001-1234"_s, u"NY"_s, true}, {u"10001"_s, u"NJ"_s, false},
        {u"06390"_s, u"NY"_s, true},      {u"06390"_s, u"CT"_s, true},      {u"06101"_s, u"CT"_s, true},
        {u"20500"_s, u"DC"_s, true},      {u"20147"_s, u"VA"_s, true},      {u"73301"_s, u"TX"_s, true},
        {u"73301"_s, u"OK"_s, false},     {u"73101"_s, u"OK"_s, true},      {u"96799"_s, u"AS"_s, true},
        {u"96813"_s, u"HI"_s, true},      {u"96910"_s, u"GU"_s, true},      {u"00901"_s, u"PR"_s, true},
        {u"00802"_s, u"VI"_s, true},      {u"09012"_s, u"AE"_s, true},      {u"34002"_s, u"AA"_s, true},
        {u"96201"_s, u"AP"_s, true},      {u"99501"_s, u"AK"_s, true},      {u"83414"_s, u"WY"_s, true},
        {u"1234"_s, u"NY"_s, false},      {u""_s, u"NY"_s, false},          {u"10001"_s, u"ZZ"_s, false},
        {u"10001"_s, u" ny "_s, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TErrorEntry::ZipMatchesState(c.zip, c.state), c.matches)
            << c.zip.toStdString() << " " << c.state.toStdString();

    EXPECT_TRUE(TErrorEntry::ZipEndsIn00(u"10100"_s));
    EXPECT_TRUE(TErrorEntry::ZipEndsIn00(u"10100-1234"_s));
    EXPECT_FALSE(TErrorEntry::ZipEndsIn00(u"10101"_s));
    EXPECT_FALSE(TErrorEntry::ZipEndsIn00(u"100"_s));
}

TEST(ErrorEntryTests, PreparerNumbersAndEfins)
{
    EXPECT_TRUE(TErrorEntry::GoodPTIN(u"P12345678"_s));
    EXPECT_TRUE(TErrorEntry::GoodPTIN(u" p12345678 "_s));
    EXPECT_FALSE(TErrorEntry::GoodPTIN(u"123-45-6789"_s)) << "an SSN";
    EXPECT_FALSE(TErrorEntry::GoodPTIN(u"P1234567"_s));
    EXPECT_FALSE(TErrorEntry::GoodPTIN(u"P1234567X"_s));

    TErrorEntry errors;
    errors.SetScreen(u"Setup menu | efile dialog"_s);
    EXPECT_TRUE(errors.CheckInternetAppEFIN(u"123456"_s));
    EXPECT_TRUE(errors.IsEmpty());
    EXPECT_FALSE(errors.CheckInternetAppEFIN(u"12345A"_s));
    EXPECT_FALSE(errors.CheckInternetAppEFIN(u"000000"_s));
    ASSERT_EQ(errors.Items().size(), 1u) << "the same complaint once";
    EXPECT_EQ(errors.Items().front().Message, u"EFIN must be 6 digits and not all zeros on the Setup menu | efile dialog"_s);
}

}  // namespace
