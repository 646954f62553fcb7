/*
 * Tests the 990 program's transmittal letter against a client bed that supplies the client, firm
 * and preparer records and the client's archive. Letters are built by the Letter helper, filled
 * from its own mnemonics and from the bed's records, and then filled, formatted, saved, loaded or
 * printed. The archive entry is the only store a letter reads from: edited paragraphs are written
 * there, and damaged or newer entries are refused and left byte for byte as they were. Other tests
 * cover the preparer's dated-letters setting, the return's print list, the print-date stamp and
 * the wildcard letter.
 */
#include "host/app/print/TransLtr.h"

#include "host/app/DmCommon.h"
#include "host/app/FirmInfo.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/print/ClientBed_fixture.h"
#include "host/app/print/ClientEntry.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives empty bytes when the file can't be opened, so a missing file fails the byte comparison
// instead of throwing.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lets a test put arbitrary bytes, such as a non-zip archive, where the bed's archive is expected.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE can stand here only because the helper returns void; a failed open marks the
    // test failed and ends just this helper.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The client bed, with the client's copy of the 990 letter as its archive holds it.
class TLetterBed : public TClientBed {
public:
    // The entry's bytes; empty when the archive holds none.
    QByteArray Stored() const
    {
        QByteArray bytes;
        // ReadClientEntry reports whether the entry exists, and its output bytes are used only on
        // success, so a missing entry reads as empty.
        return ReadClientEntry(Archive(), TTransLtr::ClientLetterEntry(prExempt), bytes) ? bytes : QByteArray();
    }
    void Store(const QByteArray& bytes) const
    {
        // Writes raw bytes under the same entry name TTransLtr uses, so a test can plant content
        // the letter code would never write itself.
        WriteClientEntry(Archive(), TTransLtr::ClientLetterEntry(prExempt), bytes);
    }
};

// gtest builds the fixture anew for each test, so each test gets its own TLetterBed.
class LetterTest : public ::testing::Test {
protected:
    TLetterBed Bed;
};

// A letter of the 990 program's paragraphs with a few mnemonics of its own.
std::unique_ptr<TTransLtr> Letter(TTransLtrSettings settings = {})
{
    // A braced {true} or {false} for the settings sets DatedLetters, as the settings tests show; a
    // value-initialized one is the default.
    auto letter = std::make_unique<TTransLtr>(prExempt, settings, nullptr);
    letter->Add(u"@TAXDUE@"_s, u"$1,200"_s, false);
    letter->Add(u"@YY@"_s, u"2024"_s, false);
    // The form the organization files and the page its officer signs are
    // the return's: here a 990-EZ's.
    letter->Add(u"@990FORM@"_s, u"990-EZ"_s, false);
    letter->Add(u"@990SIGNPAGE@"_s, u"page 4"_s, false);
    letter->Add(u"@TAX-YEAR-END@"_s, u"December 31, 2024"_s, false);
    letter->Add(u"@OnOrBeforeDueDate/ASAP@"_s, u"on or before May 15, 2025"_s, false);
    letter->Add(u"@MMMM/DD/YYYY@"_s, u"May 15, 2025"_s, false);
    letter->Add(u"@IRS@"_s, u"Internal Revenue Service"_s, true);
    letter->Add(u"@IRS2@"_s, u"Ogden, UT  84201-0027"_s, false);
    // With null elements and an empty city line, names and address fall back on the bed's client
    // record, as the return-names test shows.
    letter->AddMgrLetterMnemonics(nullptr, nullptr, nullptr, QString());
    return letter;
}

// ---------------------------------------------------------------- mnemonics

TEST_F(LetterTest, MnemonicsAreFilledAndUnknownTextIsLeftAsTyped)
{
    const auto letter = Letter();
    // Mnemonic matching ignores case, adjacent mnemonics fill one after the other, and an
    // @-delimited word that was never added stays as typed. In the fifth case the stray @b@ is
    // left alone and only @TAXDUE@ is filled.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Tax due: @TAXDUE@.", u"Tax due: $1,200."},
        {u"@taxdue@ either way", u"$1,200 either way"},
        {u"@TAXDUE@@IRS@", u"$1,200Internal Revenue Service"},
        {u"Write to jane@acme.org or @Nothing@", u"Write to jane@acme.org or @Nothing@"},
        {u"a@b@TAXDUE@", u"a@b$1,200"},
        {u"@Date@", u"March 14, 2025"},
        {u"Dear @SalutationName@:", u"Dear Jane:"},
        // An address line the client does not have is dropped, not left blank.
        {u"@AddresseeAndCorpName@\n@AddresseeAndCorpName2@\n@AddresseeAndCorpName3@\n@AddressAndCity@\n@AddressAndCity2@",
         u"Ms. Jane Doe\nAcme Foundation\n12 Elm Road\nDover, DE 19901"},
        {u"@FirmNameAddrPhone@\n@FirmNameAddrPhone2@\n@FirmNameAddrPhone3@\n@FirmNameAddrPhone4@",
         u"Harbor Accounting\n100 Main Street\nSpringfield, IL 62701\n217-555-0100"},
        // Only a line made of nothing but empty grouped mnemonics goes.
        {u"Attn: @corpname2@\n\n@corpname2@\nend", u"Attn: \n\nend"},
    };
    // The streamed input names the failing case in gtest's output.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(letter->Fill(QString::fromUtf16(text)), QString::fromUtf16(expected))
            << QString::fromUtf16(text).toStdString();
}

TEST_F(LetterTest, WithoutASalutationTheLetterGreetsTheAddresseeByNameOrSirOrMadam)
{
    TPrmFile& client = *Bed.Bed.Api().PrmFile();
    // Without a salutation, a leading title is kept with the surname only, a name without a title
    // is used whole up to the comma, and an empty addressee gives the fallback greeting.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Ms. Ann Lee, Treasurer", u"Dear Ms. Lee:"},
        {u"Ms. Jane Doe", u"Dear Ms. Doe:"},
        {u"Ann Lee, Treasurer", u"Dear Ann Lee:"},
        {u"", u"Dear Sir or Madam:"},
    };
    // The addressee is read when a letter is built, so each case builds its own letter after
    // changing the record.
    for (const auto& [addressee, greeting] : cases) {
        client.Addressee = QString::fromUtf16(addressee);
        // An empty salutation is what makes the greeting come from the addressee.
        client.SalutationName.clear();
        const auto letter = Letter();
        EXPECT_EQ(letter->Fill(u"Dear @SalutationName@:"_s), QString::fromUtf16(greeting));
        // The address block keeps the name and office as the preparer wrote them.
        EXPECT_EQ(letter->Fill(u"@AddresseeAndCorpName@"_s), QString::fromUtf16(addressee));
    }
    // A salutation the preparer typed is the greeting, whatever it says.
    client.Addressee = u"Ms. Ann Lee, Treasurer"_s;
    // With a salutation typed, the addressee's title and surname are ignored.
    client.SalutationName = u"Ann"_s;
    EXPECT_EQ(Letter()->Fill(u"Dear @SalutationName@:"_s), u"Dear Ann:"_s);
}

TEST_F(LetterTest, NamesAndAddressComeFromTheReturnWhenItHasThem)
{
    // Elements named like the return's general name and address fields; their text is what the
    // mnemonics pick up.
    TCalcElement name(u"ceGenName"_s), name2(u"ceGenName2"_s), address(u"ceGenAddr"_s);
    name.SetText(u"Acme Foundation Inc."_s);
    name2.SetText(u"dba Acme Pantry"_s);
    address.SetText(u"500 Harbor Way"_s);
    TTransLtr letter(prExempt, {}, nullptr);
    // Given elements and a city line, the return wins over the client record: the second name line
    // becomes the third address-block line.
    letter.AddMgrLetterMnemonics(&name, &name2, &address, u"Wilmington, DE  19801"_s);
    EXPECT_EQ(letter.Value(u"@corpname@"_s), u"Acme Foundation Inc."_s);
    EXPECT_EQ(letter.Value(u"@AddresseeAndCorpName3@"_s), u"dba Acme Pantry"_s);
    EXPECT_EQ(letter.Value(u"@AddressAndCity@"_s), u"500 Harbor Way"_s);
    EXPECT_EQ(letter.Value(u"@AddressAndCity2@"_s), u"Wilmington, DE  19801"_s);

    // An empty name line of the return falls back on the client record.
    name.SetText(QString());
    // Whitespace-only text counts as empty, so the second name comes from the client's Name2 field
    // instead.
    name2.SetText(u"  "_s);
    Bed.Bed.Api().PrmFile()->Name2 = u"Acme Pantry"_s;
    TTransLtr fallback(prExempt, {}, nullptr);
    fallback.AddMgrLetterMnemonics(&name, &name2, &address, QString());
    EXPECT_EQ(fallback.Value(u"@corpname@"_s), u"Acme Foundation"_s);
    EXPECT_EQ(fallback.Value(u"@corpname2@"_s), u"Acme Pantry"_s);
    // An empty city string falls back on the client record's city line.
    EXPECT_EQ(fallback.Value(u"@AddressAndCity2@"_s), u"Dover, DE 19901"_s);

    // The firm's other name when the preparer chose it.
    Bed.Bed.Api().FirmInfo()->AltFirmName = u"Harbor Tax Services"_s;
    Bed.Bed.Api().FirmInfo()->UseAltFirmName = true;
    // GetFirmNameOrNull is static and gives the alternate name once UseAltFirmName is set on the
    // bed's firm record.
    EXPECT_EQ(TTransLtr::GetFirmNameOrNull(), u"Harbor Tax Services"_s);
}

TEST_F(LetterTest, AnUndatedLetterLeavesTheDateToThePreparer)
{
    // An undated letter leaves @Date@ empty rather than filling today's date, so the preparer
    // writes it by hand.
    EXPECT_EQ(Letter({true})->Value(u"@Date@"_s), u"March 14, 2025"_s);
    EXPECT_EQ(Letter({false})->Value(u"@Date@"_s), QString());
}

TEST(TransLtrFormat, AmountsAndDatesReadAsALetterWritesThem)
{
    const auto element = [](const char* text) {
        auto e = std::make_unique<TCalcElement>(u"ce"_s);
        e->SetText(QString::fromLatin1(text));
        return e;
    };
    // Dollars prefixes a dollar sign and groups thousands, so 1234567 gives $1,234,567; a minus
    // goes before the sign, and empty text counts as zero. FieldOrNone agrees for positive amounts
    // but gives None for zero, empty or negative text.
    const std::tuple<const char*, const char*, const char*> amounts[] = {
        // text, Dollars, FieldOrNone
        {"1234567", "$1,234,567", "$1,234,567"},
        {"12", "$12", "$12"},
        {"0", "$0", "None"},
        {"", "$0", "None"},
        {"-250", "-$250", "None"},
    };
    for (const auto& [text, dollars, fieldOrNone] : amounts) {
        const auto e = element(text);
        EXPECT_EQ(TTransLtr::Dollars(e.get()), QString::fromLatin1(dollars)) << text;
        EXPECT_EQ(TTransLtr::FieldOrNone(e.get()), QString::fromLatin1(fieldOrNone)) << text;
    }
    // A null element is accepted and reads as None.
    EXPECT_EQ(TTransLtr::FieldOrNone(nullptr), u"None"_s);

    // LongDate reads two-digit-year, four-digit-year and ISO forms; an impossible day such as the
    // thirtieth of February, or empty text, gives empty.
    const std::pair<const char*, const char*> dates[] = {
        {"03/05/25", "March 5, 2025"},  {"11/15/2025", "November 15, 2025"}, {"2025-05-15", "May 15, 2025"},
        {"02/30/25", ""},               {"", ""},
    };
    for (const auto& [text, expected] : dates)
        EXPECT_EQ(TTransLtr::LongDate(QString::fromLatin1(text)), QString::fromLatin1(expected)) << text;
    // DueOrNull passes a valid short date through unchanged and gives empty for an invalid one,
    // such as month 13.
    EXPECT_EQ(TTransLtr::DueOrNull(u"05/15/25"_s), u"05/15/25"_s);
    EXPECT_EQ(TTransLtr::DueOrNull(u"13/15/25"_s), QString());
}

// ---------------------------------------------------------------- the client's copy

TEST_F(LetterTest, AnEditedParagraphIsKeptWithTheClientAndComesBackFromTheArchive)
{
    auto letter = Letter();
    letter->SetParagraphText(4, u"Nothing to pay this year, @SalutationName@."_s);
    // IsEdited compares with the program's default wording, which is why resetting a paragraph
    // below clears the mark.
    EXPECT_TRUE(letter->IsEdited(4));
    EXPECT_FALSE(letter->IsEdited(7));
    letter->Save();

    const QString entry = TTransLtr::ClientLetterEntry(prExempt);
    // The entry name is pinned exactly; the damaged-letter tests look for the same name in their
    // messages.
    EXPECT_EQ(entry, u"ACMEFOUN24N.Trans.ltr"_s);
    TClientZipFile zip(Bed.Archive());
    ASSERT_TRUE(zip.FileexistsInZip(entry));

    auto again = Letter();
    again->Load();
    EXPECT_EQ(again->ParagraphText(4), u"Nothing to pay this year, @SalutationName@."_s);
    // A paragraph never edited comes back equal to DefaultText, not to a stored copy.
    EXPECT_EQ(again->ParagraphText(7), TTransLtr::DefaultText(prExempt, 7)) << "an untouched paragraph follows the program";

    // Back to the program's wording: the client's copy no longer holds it.
    again->SetParagraphText(4, again->DefaultText(4));
    EXPECT_FALSE(again->IsEdited(4));
    again->Save();
    auto third = Letter();
    third->Load();
    EXPECT_FALSE(third->IsEdited(4));
}

// The archive is the one place a letter is read from: what another program
// (or a copy of the client put back) wrote there is what the next letter
// shows, and a client made anew under a deleted client's name starts from
// the program's wording, not from what this run kept of the other.
TEST_F(LetterTest, TheLetterIsReadFromTheClientsArchiveAlone)
{
    auto letter = Letter();
    letter->SetParagraphText(4, u"Acme's own wording"_s);
    letter->Save();
    const QString entry = TTransLtr::ClientLetterEntry(prExempt);
    QByteArray stored;
    ASSERT_TRUE(ReadClientEntry(Bed.Archive(), entry, stored));
    // Saving must not leave a file named like the entry in the temp folder.
    EXPECT_FALSE(QFileInfo::exists(TaxApi->TempFolder() + u'/' + entry)) << "no working copy is left behind";

    // Editing the stored bytes in place works because the saved entry holds the paragraph text
    // verbatim.
    stored.replace("Acme's own wording", "Wording saved elsewhere");
    WriteClientEntry(Bed.Archive(), entry, stored);
    auto changedElsewhere = Letter();
    changedElsewhere->Load();
    EXPECT_EQ(changedElsewhere->ParagraphText(4), u"Wording saved elsewhere"_s);

    // With the archive file gone, a new letter must start from the default wording, not from what
    // this run saved earlier.
    ASSERT_TRUE(QFile::remove(Bed.Archive()));
    auto remade = Letter();
    remade->Load();
    EXPECT_FALSE(remade->IsEdited(4)) << remade->ParagraphText(4).toStdString();
}

TEST_F(LetterTest, ALetterThatCannotBeSavedLeavesTheEarlierCopyAndSaysWhy)
{
    auto letter = Letter();
    letter->SetParagraphText(4, u"First wording"_s);
    letter->Save();

    // A damaged archive is never written over.
    WriteFile(Bed.Archive(), "not a zip archive");
    letter->SetParagraphText(4, u"Second wording"_s);
    // Save reports failure by throwing EArchiveError; FAIL runs only when no exception comes.
    try {
        letter->Save();
        FAIL() << "a save into a damaged archive reported success";
    } catch (const EArchiveError& e) {
        // The message names the archive in native separators and says the earlier letter stays.
        EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(Bed.Archive()))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(u"earlier letter is kept"_s)) << e.Message().toStdString();
    }
    // The damaged bytes survive untouched, and the letter keeps both its edit and its modified
    // flag, so it can be saved again.
    EXPECT_EQ(ReadFile(Bed.Archive()), QByteArray("not a zip archive"));
    EXPECT_TRUE(letter->Modified()) << "the change is still there to save again";
    EXPECT_EQ(letter->ParagraphText(4), u"Second wording"_s);
}

TEST_F(LetterTest, ADamagedClientLetterIsRefusedByNameAndLeftAsItIs)
{
    // Three refusals: JSON that doesn't parse, a format name that isn't the letter's, and a
    // version beyond the reader, reported as a later version.
    const std::pair<const char*, const char*> cases[] = {
        {"{ not json", "damaged"},
        {R"({"format":"Other","version":1})", "damaged"},
        {R"({"format":"ParvenLetter","version":9,"paragraphs":[]})", "later version"},
    };
    for (const auto& [bytes, why] : cases) {
        Bed.Store(bytes);
        auto letter = Letter();
        try {
            // Load throws EBadDataFile, whose message must name the archive, the entry and the
            // reason.
            letter->Load();
            ADD_FAILURE() << "loaded " << bytes;
        } catch (const EBadDataFile& e) {
            EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(Bed.Archive()))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(u"ACMEFOUN24N.Trans.ltr"_s)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(why))) << e.Message().toStdString();
        }
        // Refusing a letter never rewrites its entry.
        EXPECT_EQ(Bed.Stored(), QByteArray(bytes));
        // The dialog is not offered over it: keeping an edit would write over it.
        EXPECT_FALSE(ShowClientLetters(u"990 Transmittal Letter"_s, [] {
            auto l = Letter();
            l->Load();
            return l;
        }));
        EXPECT_TRUE(Bed.Bed.LastMessage().contains(u"ACMEFOUN24N.Trans.ltr"_s));
        EXPECT_EQ(Bed.Stored(), QByteArray(bytes));
    }
}

// ---------------------------------------------------------------- settings

TEST_F(LetterTest, DatedLettersAreThePreparersOwnSettingAndSurviveTheFirmRecord)
{
    // The setting is stored in the preparer's ini file under the preparer's key.
    const QString ini = Bed.Bed.PreparerIni();
    EXPECT_TRUE(TransLtrSettings().DatedLetters) << "letters are dated unless the preparer says not";
    // Saved under a lowercase key but read back under uppercase below, so the key's case doesn't
    // matter.
    TTransLtrSettings{false}.Save(ini, u"demo"_s);
    EXPECT_FALSE(TransLtrSettings().DatedLetters);
    // Another preparer's key still gets the default of dated letters.
    EXPECT_TRUE(TTransLtrSettings::Load(ini, u"OTHER"_s).DatedLetters);

    // The preparer record written again keeps the letter setting.
    TFirmInfo firm;
    firm.Load(ini, u"DEMO"_s);
    firm.Phone = u"(217)555-0199"_s;
    firm.Save(ini);
    // Saving the firm record to the same ini must keep the letter setting's value.
    EXPECT_FALSE(TTransLtrSettings::Load(ini, u"DEMO"_s).DatedLetters);
}

// ---------------------------------------------------------------- printing

TEST_F(LetterTest, ALetterPrintsAsPagesOfTheGridWithItsValuesFilled)
{
    auto letter = Letter();
    // SetParagraphs chooses which paragraphs print.
    letter->SetParagraphs({1, 3, 7});
    const auto document = letter->PrintPages();
    ASSERT_EQ(document->GetCount(), 1);
    const QString page = document->PageLines(0).join(u'\n');
    for (const QString& expected : {u"March 14, 2025"_s, u"Ms. Jane Doe"_s, u"Dear Jane:"_s, u"$1,200"_s,
                                    u"Ogden, UT  84201-0027"_s, u"Harbor Accounting"_s, u"217-555-0100"_s})
        EXPECT_TRUE(page.contains(expected)) << expected.toStdString();
    // No @ left anywhere shows that each mnemonic in the chosen paragraphs was filled.
    EXPECT_FALSE(page.contains(u'@')) << page.toStdString();
    // The opening names the form the organization files and the page its
    // officer signs, whatever line the words fall on.
    const QString flowing = document->PageLines(0).join(u' ').simplified();
    EXPECT_TRUE(flowing.contains(u"Enclosed is the 2024 Form 990-EZ of Acme Foundation"_s)) << flowing.toStdString();
    EXPECT_TRUE(flowing.contains(u"sign and date page 4,"_s)) << flowing.toStdString();
    // The opening prints before the tax due, the closing last.
    EXPECT_LT(page.indexOf(u"Dear Jane:"_s), page.indexOf(u"$1,200"_s));
    EXPECT_LT(page.indexOf(u"$1,200"_s), page.indexOf(u"Sincerely"_s));
    // Every printed line fits within 70 characters once trimmed.
    for (const QString& line : document->PageLines(0))
        EXPECT_LE(line.trimmed().size(), 70) << line.toStdString();

    // A long letter goes on to a second page, nothing lost on the way.
    QString longText;
    // Eighty short lines are more than one page holds, so the letter must break onto exactly two
    // pages.
    for (int i = 1; i <= 80; ++i)
        longText += u"Line %1 of the letter.\n"_s.arg(i);
    letter->SetParagraphText(3, longText);
    letter->SetParagraphs({3});
    const auto longer = letter->PrintPages();
    ASSERT_EQ(longer->GetCount(), 2);
    const QString both = longer->PageLines(0).join(u'\n') + u'\n' + longer->PageLines(1).join(u'\n');
    for (int i = 1; i <= 80; ++i)
        EXPECT_TRUE(both.contains(u"Line %1 of the letter."_s.arg(i))) << i;
}

TEST_F(LetterTest, TheReturnPutsEveryPageOfTheLetterInItsListUnderTheLettersName)
{
    TfiList& list = TfiList::GetInstance();
    // The print list is a shared singleton; the same setup and move run again at the end, as the
    // viewing-hooks fixture does when it is destroyed.
    list.SetupPrinting(false);
    TReturn ret;
    // The factory runs inside PrintPrepareTrans; its 70 lines make a letter longer than the short
    // default paragraphs.
    ret.PrintPrepareTrans(u"Transmittal Letter"_s, true, [] {
        auto letter = Letter();
        QString text;
        for (int i = 1; i <= 70; ++i)
            text += u"Line %1\n"_s.arg(i);
        letter->SetParagraphText(4, text);
        letter->SetParagraphs({4});
        return letter;
    });
    ret.PrintPrepareTrans(u"Not listed"_s, false, [] {
        auto letter = Letter();
        letter->SetParagraphs({4});
        return letter;
    });
    list.MoveToPrintList();
    TPrintList& printList = list.PrintList();
    ASSERT_EQ(printList.GetPrintListCount(), 2);
    EXPECT_EQ(printList.SetThisFormsCopies(u"Transmittal Letter"_s, 2), 2);
    // The first listed form must be an image form whose document starts with the long letter's
    // text.
    auto* first = dynamic_cast<TImageFormInfo*>(printList.GetfiPrintForm(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Document()->PageLines(0).join(u'\n').contains(u"Line 1"_s));
    list.SetupPrinting(false);
    list.MoveToPrintList();
}

TEST_F(LetterTest, PrintingADatedLetterRecordsThePrintDateInTheClientsCopy)
{
    TReturn ret;
    const auto create = [] {
        // The factory reads the preparer's settings each time it runs, so the settings saved
        // between calls take effect.
        auto letter = Letter(TransLtrSettings());
        letter->Load();
        return letter;
    };
    TTransLtrSettings{false}.Save(Bed.Bed.PreparerIni(), u"DEMO"_s);
    ret.UpdateTransWithPrintDate(u"Transmittal Letter"_s, create);
    // With dating off, nothing is written to the archive at all.
    EXPECT_TRUE(Bed.Stored().isEmpty()) << "an undated letter is not stamped";

    TTransLtrSettings{true}.Save(Bed.Bed.PreparerIni(), u"DEMO"_s);
    ret.UpdateTransWithPrintDate(u"Transmittal Letter"_s, create);
    // The stamp is kept as a numeric short date, both in the loaded letter and in the archive
    // entry.
    EXPECT_EQ(create()->StampedDate(), u"03/14/2025"_s);
    TClientZipFile zip(Bed.Archive());
    EXPECT_TRUE(zip.ReadEntry(TTransLtr::ClientLetterEntry(prExempt)).contains("03/14/2025"))
        << "the stamp is in the archive too";

    // A stamp that cannot be written is reported; the archive is left as it was.
    Bed.Common.cePrintDate->SetText(u"03/20/2025"_s);
    WriteFile(Bed.Archive(), "damaged");
    ret.UpdateTransWithPrintDate(u"Transmittal Letter"_s, create);
    EXPECT_TRUE(Bed.Bed.LastMessage().contains(u"print date of the Transmittal Letter was not recorded"_s))
        << Bed.Bed.LastMessage().toStdString();
    EXPECT_EQ(ReadFile(Bed.Archive()), QByteArray("damaged"));
}

TEST_F(LetterTest, ALetterThatCannotBeReadLeavesTheReturnToPrintWithoutIt)
{
    // The planted entry makes Load inside the factory throw.
    Bed.Store("{ damaged");
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    TReturn ret;
    ret.PrintPrepareTrans(u"Transmittal Letter"_s, true, [] {
        auto letter = Letter();
        letter->SetParagraphs({4});
        letter->Load();
        return letter;
    });
    // PrintPrepareTrans catches the failure, adds nothing to either the temporary or the main
    // list, and leaves a message naming the letter and the entry.
    EXPECT_EQ(list.TempCount() + list.Count(), 0);
    EXPECT_TRUE(Bed.Bed.LastMessage().contains(u"Transmittal Letter is not printed"_s));
    EXPECT_TRUE(Bed.Bed.LastMessage().contains(u"ACMEFOUN24N.Trans.ltr"_s));
    EXPECT_EQ(Bed.Stored(), QByteArray("{ damaged"));
    // Moves the temporary list on so that nothing from this test is left in it.
    list.MoveToPrintList();
}

// ---------------------------------------------------------------- the wildcard letter

TEST_F(LetterTest, TheWildcardLetterGoesWithTheReturnOnlyWhenTheClientsCopyHasOne)
{
    // A fresh archive holds no letter, so there is no wildcard letter; prManager has no wildcard
    // paragraphs at all.
    EXPECT_FALSE(TTransLtr::HasWildcardLetter(prExempt));
    EXPECT_FALSE(TTransLtr::HasWildcardLetter(prManager)) << "a program without a wildcard letter";

    auto letter = Letter();
    // Paragraph 8 is a wildcard paragraph of this program; whitespace alone doesn't count as
    // content.
    letter->SetParagraphText(8, u"   \n"_s);
    letter->Save();
    EXPECT_FALSE(TTransLtr::HasWildcardLetter(prExempt)) << "blank is no letter";
    letter->SetParagraphText(8, u"Dear @SalutationName@, our office moves on May 1."_s);
    letter->Save();
    EXPECT_TRUE(TTransLtr::HasWildcardLetter(prExempt));

    // The module's letter class makes it, with the wildcard paragraphs only.
    bool made = false;
    // The factory is registered for the active program and CreateWildcardLetter calls it;
    // registering nullptr right afterwards keeps this lambda from reaching later tests.
    TTransLtr::RegisterLetterClass(Bed.Bed.Api().GetActiveProgram(), [&made] {
        made = true;
        auto l = Letter();
        l->Load();
        return l;
    });
    const auto wildcard = TTransLtr::CreateWildcardLetter();
    TTransLtr::RegisterLetterClass(Bed.Bed.Api().GetActiveProgram(), nullptr);
    EXPECT_TRUE(made);
    // The letter made keeps only the program's wildcard paragraphs.
    EXPECT_EQ(wildcard->Paragraphs(), TTransLtr::GetWildcardParagraphs(wildcard->Program()));
}

}  // namespace
