#pragma once
// The letter dialog: one tab per paragraph of the letter, named by its
// description, with the client's text to edit; the mnemonics with their
// hints, one inserted at the cursor by a double click or Insert; a preview of
// the letter with the client's values filled in; and the preparer's choice of
// dated letters. OK keeps the client's letter (saved with the client at
// once); Cancel leaves it as it was.

#include <QDialog>
#include <QString>

#include <map>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TTransLtr;

class TFmDgLetters final : public QDialog {
public:
    TFmDgLetters(const QString& title, TTransLtr& letter, QWidget* parent = nullptr);
    ~TFmDgLetters() override;

    QTabWidget* Tabs = nullptr;
    QListWidget* MnemonicList = nullptr;  // each item's data: the mnemonic
    QPlainTextEdit* Preview = nullptr;
    QCheckBox* cbDated = nullptr;
    QLabel* lbPrinted = nullptr;
    QPushButton* bbInsert = nullptr;
    QPushButton* bbDefault = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

    // The paragraph a tab edits, and the editor of a tab.
    int ParagraphOfTab(int tab) const;
    QPlainTextEdit* Editor(int tab) const;
    // Puts the mnemonic of a row of the list at the cursor of the current
    // tab's text.
    void InsertMnemonic(int row);
    // The current tab's paragraph goes back to the program's wording.
    void RestoreDefault();
    void RefreshPreview();
    // Whether a paragraph differs from what the client's letter held when
    // the dialog opened.
    bool LetterChanged() const;
    // True once OK kept a changed letter.
    bool Kept() const { return FKept; }

    // Saves what changed; a letter that cannot be saved is reported and the
    // dialog stays open, with nothing the preparer typed lost.
    void accept() override;

private:
    TTransLtr& FLetter;
    std::vector<int> FParagraphs;
    std::map<int, QString> FOriginal;
    bool FOriginalDated = true;
    bool FKept = false;
};
