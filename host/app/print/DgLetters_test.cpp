/*
 * Checks the letter dialog with TDialogLetter, a TTransLtr with two fixed mnemonics and tab
 * descriptions that sets hints only when it is made for the dialog. SetUp readies an application,
 * a preparer, a client with its archive, a salutation name and a print date. MakeLetter gives a
 * letter of paragraphs 3, 7 and 8; Stored tells whether the archive holds the letter entry; Row
 * finds a mnemonic's row by its item data. The tests cover tab names and hints, insertion and
 * preview, what OK and Cancel keep, a failed save, the dated-letters setting and
 * ShowClientLetters.
 */
#include "host/app/print/DgLetters.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/DmCommon.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/print/ClientEntry.h"
#include "host/app/print/TransLtr.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A letter class as a module writes one: names for its paragraphs, hints
// on a letter made for the dialog.
class TDialogLetter final : public TTransLtr {
public:
    // Two mnemonics with fixed values and the manager's mnemonics are added, then Load reads the
    // letter.
    explicit TDialogLetter(bool forDialog) : TTransLtr(prExempt, TransLtrSettings(), nullptr), FForDialog(forDialog)
    {
        Add(u"@TAXDUE@"_s, u"$1,200"_s, false);
        Add(u"@firm@"_s, u"Harbor Accounting"_s, false);
        AddMgrLetterMnemonics(nullptr, nullptr, nullptr, QString());
        Load();
    }
    QString GetTabDescriptions() override
    {
        // The dialog calls this before it lists the mnemonics, so these hints reach the list only
        // on a letter made for the dialog.
        if (FForDialog) {
            SetHint(u"@TAXDUE@"_s, u"Tax due with return"_s);
            SetHint(u"@firm@"_s, u"Firm name"_s);
        }
        // Descriptions are separated by "\r" and counted from 1: paragraph 3 takes the third,
        // "990-T Tax Due (P)", and paragraph 8 the eighth, "Wild card letter".
        return u"990 Opening (P)\r990-T Opening (P)\r990-T Tax Due (P)\r990-T No Tax Due\r990-T Overpayment\r"
               u"990-T Estimated Tax\rClosing\rWild card letter"_s;
    }

private:
    bool FForDialog;
};

class LetterDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        Bed.AddPreparer(u"DEMO"_s, u"Demo Preparer"_s);
        qputenv("PARVEN_PREPARER", "DEMO");
        Bed.Api().Initialize2(prManager);
        Bed.Api().SetTempClFile(Bed.AddClient(u"ACMEFOUN"_s, u"Acme Foundation"_s, u'E'));
        // The salutation name is what @SalutationName@ fills in the wildcard preview below.
        Bed.Api().PrmFile()->SalutationName = u"Jane"_s;
        Common.cePrintDate->SetText(u"03/14/2025"_s);
    }

    std::unique_ptr<TDialogLetter> MakeLetter(bool forDialog = true)
    {
        auto letter = std::make_unique<TDialogLetter>(forDialog);
        // Three paragraphs make three tabs, in this order.
        letter->SetParagraphs({3, 7, 8});
        return letter;
    }
    // Whether the client's archive holds a letter of the program.
    static bool Stored()
    {
        QByteArray bytes;
        // True only when the entry exists, so it shows whether anything was written.
        return ReadClientEntry(ClientArchivePath(), TTransLtr::ClientLetterEntry(prExempt), bytes);
    }
    static int Row(const QListWidget* list, const QString& mnemonic)
    {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toString() == mnemonic)
                return row;
        return -1;
    }

    TAppTestBed Bed;
    TDmCommon Common;
};

TEST_F(LetterDialog, EachParagraphHasItsTabAndTheMnemonicsTheirHints)
{
    const auto letter = MakeLetter();
    TFmDgLetters dialog(u"990 Transmittal Letter"_s, *letter);
    EXPECT_EQ(dialog.windowTitle(), u"990 Transmittal Letter"_s);
    ASSERT_EQ(dialog.Tabs->count(), 3);
    const std::tuple<int, int, const char16_t*> tabs[] = {
        {0, 3, u"990-T Tax Due (P)"}, {1, 7, u"Closing"}, {2, 8, u"Wild card letter"}};
    for (const auto& [tab, paragraph, name] : tabs) {
        EXPECT_EQ(dialog.Tabs->tabText(tab), QString::fromUtf16(name));
        EXPECT_EQ(dialog.ParagraphOfTab(tab), paragraph);
        EXPECT_EQ(dialog.Editor(tab)->toPlainText(), letter->ParagraphText(paragraph));
    }
    const int taxDue = Row(dialog.MnemonicList, u"@TAXDUE@"_s);
    ASSERT_GE(taxDue, 0);
    EXPECT_TRUE(dialog.MnemonicList->item(taxDue)->text().contains(u"Tax due with return"_s));
    EXPECT_TRUE(dialog.MnemonicList->item(Row(dialog.MnemonicList, u"@firm@"_s))->text().contains(u"Firm name"_s));
    EXPECT_GE(Row(dialog.MnemonicList, u"@SalutationName@"_s), 0);

    // A letter not made for the dialog has no hints.
    const auto plain = MakeLetter(false);
    TFmDgLetters without(u"Letter"_s, *plain);
    // Without hints an item shows the bare mnemonic.
    EXPECT_EQ(without.MnemonicList->item(Row(without.MnemonicList, u"@TAXDUE@"_s))->text(), u"@TAXDUE@"_s);
}

TEST_F(LetterDialog, AMnemonicGoesInAtTheCursorAndThePreviewShowsItsValue)
{
    const auto letter = MakeLetter();
    TFmDgLetters dialog(u"Letter"_s, *letter);
    dialog.Tabs->setCurrentIndex(0);
    QPlainTextEdit* editor = dialog.Editor(0);
    editor->setPlainText(u"Pay  now."_s);
    QTextCursor cursor = editor->textCursor();
    // Position 4 falls between the two spaces of "Pay  now.", so the insertion leaves one space on
    // each side.
    cursor.setPosition(4);
    editor->setTextCursor(cursor);
    dialog.InsertMnemonic(Row(dialog.MnemonicList, u"@TAXDUE@"_s));
    EXPECT_EQ(editor->toPlainText(), u"Pay @TAXDUE@ now."_s);
    EXPECT_TRUE(dialog.Preview->toPlainText().contains(u"Pay $1,200 now."_s)) << dialog.Preview->toPlainText().toStdString();
    EXPECT_FALSE(dialog.Preview->toPlainText().contains(u"@TAXDUE@"_s));

    // The wildcard letter previews on its own.
    dialog.Editor(2)->setPlainText(u"Dear @SalutationName@, we move in May."_s);
    dialog.Tabs->setCurrentIndex(2);
    EXPECT_EQ(dialog.Preview->toPlainText(), u"Dear Jane, we move in May."_s);
    dialog.Tabs->setCurrentIndex(1);
    EXPECT_FALSE(dialog.Preview->toPlainText().contains(u"we move in May"_s));
}

TEST_F(LetterDialog, OkKeepsAChangedLetterAndCancelOrNoChangeKeepsNothing)
{
    struct TCase {
        const char* Name;
        bool Edit;
        bool Ok;
        bool Kept;
    };
    const TCase cases[] = {
        {"edited, OK", true, true, true},
        {"edited, Cancel", true, false, false},
        {"untouched, OK", false, true, false},
    };
    for (const TCase& c : cases) {
        // The archive is removed, so each case starts with no stored letter.
        QFile::remove(Bed.Api().ArchiveOf(Bed.Api().GetClFile()));
        const auto letter = MakeLetter();
        TFmDgLetters dialog(u"Letter"_s, *letter);
        if (c.Edit)
            dialog.Editor(0)->setPlainText(u"Please pay @TAXDUE@ with the return."_s);
        if (c.Ok)
            dialog.accept();
        else
            dialog.reject();
        EXPECT_EQ(dialog.Kept(), c.Kept) << c.Name;
        EXPECT_EQ(Stored(), c.Kept) << c.Name;
        // A new letter reads the archive, confirming what was stored.
        const auto again = MakeLetter();
        EXPECT_EQ(again->ParagraphText(3) == u"Please pay @TAXDUE@ with the return."_s, c.Kept) << c.Name;
    }

    // Back to the program's wording through Default Text.
    {
        const auto letter = MakeLetter();
        TFmDgLetters dialog(u"Letter"_s, *letter);
        dialog.Editor(0)->setPlainText(u"Our own wording"_s);
        dialog.accept();
        // Paragraph 3 must hold an edit before Default Text is tried.
        ASSERT_TRUE(MakeLetter()->IsEdited(3));
    }
    const auto letter = MakeLetter();
    TFmDgLetters dialog(u"Letter"_s, *letter);
    dialog.Tabs->setCurrentIndex(0);
    // The default differs from the stored edit, so OK counts it as a change and saves, and
    // paragraph 3 is no longer edited.
    dialog.RestoreDefault();
    EXPECT_EQ(dialog.Editor(0)->toPlainText(), letter->DefaultText(3));
    dialog.accept();
    EXPECT_TRUE(dialog.Kept());
    EXPECT_FALSE(MakeLetter()->IsEdited(3));
}

TEST_F(LetterDialog, ALetterThatCannotBeSavedKeepsTheDialogOpenWithTheText)
{
    const auto letter = MakeLetter();
    TFmDgLetters dialog(u"Letter"_s, *letter);
    dialog.show();
    dialog.Editor(1)->setPlainText(u"Regards, @firm@"_s);
    {
        // Non-zip bytes over the archive make the save fail.
        QFile archive(Bed.Api().ArchiveOf(Bed.Api().GetClFile()));
        ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
        archive.write("damaged");
    }
    dialog.accept();
    EXPECT_FALSE(dialog.Kept());
    // The dialog is shown so isVisible tells whether accept closed it.
    EXPECT_TRUE(dialog.isVisible()) << "the preparer's text is still there to keep";
    EXPECT_EQ(dialog.Editor(1)->toPlainText(), u"Regards, @firm@"_s);
    EXPECT_TRUE(Bed.LastMessage().contains(u"earlier letter is kept"_s)) << Bed.LastMessage().toStdString();
}

TEST_F(LetterDialog, TheDatedLettersChoiceIsSavedForThePreparer)
{
    const auto letter = MakeLetter();
    TFmDgLetters dialog(u"Letter"_s, *letter);
    // The box starts from the preparer's setting; unchecking it and pressing OK saves only that
    // setting.
    EXPECT_TRUE(dialog.cbDated->isChecked());
    dialog.cbDated->setChecked(false);
    dialog.accept();
    EXPECT_FALSE(dialog.Kept()) << "the letter itself did not change";
    EXPECT_FALSE(TransLtrSettings().DatedLetters);
}

TEST_F(LetterDialog, ShowClientLettersShowsTheLetterTheClassMakes)
{
    QString shownTitle;
    TTransLtr::TParagraphs shownParagraphs;
    const auto saved = ShowLettersDialog;
    // The replacement records what would be shown instead of opening a dialog.
    ShowLettersDialog = [&](const QString& title, TTransLtr& letter) {
        shownTitle = title;
        shownParagraphs = letter.Paragraphs();
        return true;
    };
    const bool changed = ShowClientLetters(u"990 Transmittal Letter"_s, [this] { return MakeLetter(); });
    // The original is put back before the checks, so a failed expectation leaves no replacement
    // behind.
    ShowLettersDialog = saved;
    EXPECT_TRUE(changed);
    EXPECT_EQ(shownTitle, u"990 Transmittal Letter"_s);
    EXPECT_EQ(shownParagraphs, (TTransLtr::TParagraphs{3, 7, 8}));
}

}  // namespace
