#pragma once
// The letters a preparer sends a client with the return (the transmittal
// letter, the wildcard letter): paragraphs of text with @mnemonics@ that a
// module's letter class fills with the return's values, default texts that
// ship with the program, the client's own copy when the preparer changed the
// wording for that client, and the letter printed as pages of the statement
// grid into the return's print list.
//
// A module derives its letter class from TTransLtr: its virtual constructor
// adds every mnemonic with its value (Add, AddMgrLetterMnemonics), its class
// functions pick the paragraphs that apply to the return (SetParagraphs).
//
// The client's copy is one file per client and program ("<client file><yy>
// <program letter>.Trans.ltr", beside the program's data file): an entry of
// the client archive, written as soon as the preparer keeps a change, so a
// letter never waits for the return's save, and read from there alone.

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

class ICalcElement;
class QDate;
class QDateTime;
class TControlledDataModule;
class TmetafileSupp;
class TReturn;

// The preparer's letter settings, kept under the preparer's code in the
// preparers' settings file beside the preparer record (keys of their own).
struct TTransLtrSettings {
    // The letter carries the print date ("@Date@"), and printing records
    // that date in the client's copy; off, the preparer dates it by hand.
    bool DatedLetters = true;

    // The signed-in preparer's settings (the defaults when there is none).
    static TTransLtrSettings Load(const QString& iniFile, const QString& preparer);
    // Raises Exception naming the file when it cannot be written.
    void Save(const QString& iniFile, const QString& preparer) const;
};

// The letter settings of a return (TReturn::TransLtrSettings): those of
// the signed-in preparer, who prepares every return the program opens.
TTransLtrSettings TransLtrSettings(const TReturn* ret = nullptr);

class TTransLtr {
public:
    using TParagraphs = std::set<int>;
    // A letter class's virtual constructor or one of its class functions.
    using TFactory = std::function<std::unique_ptr<TTransLtr>()>;

    struct TMnemonic {
        QString Name;   // "@firm@"
        QString Value;  // the return's value, "" when it has none
        QString Hint;   // shown in the letter dialog; set on dialog letters only
        // The first of lines that belong together ("@FirmNameAddr@" and
        // "@FirmNameAddr2@", "@FirmNameAddr3@"): a blank line of its group
        // is dropped from the letter instead of printing as a gap.
        bool FirstOfGroup = false;
    };

    TTransLtr(int program, TTransLtrSettings settings, TControlledDataModule* dataModule);
    virtual ~TTransLtr();
    TTransLtr(const TTransLtr&) = delete;
    TTransLtr& operator=(const TTransLtr&) = delete;

    int Program() const { return FProgram; }
    const TTransLtrSettings& Settings() const { return FSettings; }
    TControlledDataModule* DataModule() const { return FDataModule; }

    // ---- mnemonics, in the order added
    // A mnemonic added again takes the new value and keeps its place.
    void Add(const QString& mnemonic, const QString& value, bool firstOfGroup);
    void SetHint(const QString& mnemonic, const QString& hint);
    const std::vector<TMnemonic>& Mnemonics() const { return FMnemonics; }
    const TMnemonic* FindMnemonic(const QString& mnemonic) const;
    QString Value(const QString& mnemonic) const;
    // The mnemonics every letter has, from the client record and the firm:
    // "@Date@", "@Addressee@", "@SalutationName@", "@corpname@",
    // "@AddressAndCity@", "@AddresseeAndCorpName@", "@FirmNameAddr@",
    // "@FirmNameAddrPhone@" and their further lines. The names and address
    // come from the return when it has them (ReturnOrPrm).
    void AddMgrLetterMnemonics(const ICalcElement* name, const ICalcElement* name2, const ICalcElement* address,
                               const QString& cityLine);
    // The text with every known mnemonic replaced by its value; an unknown
    // one stays as typed, so a misspelling shows on the preview. A line whose
    // only content is a grouped mnemonic with no value is dropped.
    QString Fill(const QString& text) const;

    // A letter made for the letter dialog: its mnemonics carry hints.
    bool ForDialog() const { return FForDialog; }
    void SetForDialog(bool forDialog) { FForDialog = forDialog; }

    // ---- paragraphs
    void SetParagraphs(TParagraphs paragraphs) { FParagraphs = std::move(paragraphs); }
    const TParagraphs& Paragraphs() const { return FParagraphs; }
    // The name of every paragraph of the program, joined by CR, paragraph 1
    // first (a letter for the dialog sets its hints here too).
    virtual QString GetTabDescriptions();
    // Paragraph n's name from GetTabDescriptions; "" when there is none.
    QString TabDescription(int paragraph);
    // The letter's paragraphs in the order they print; by default by number.
    virtual std::vector<int> PrintOrder() const;

    // The text of paragraph n: the client's own when the preparer changed
    // it, else the program's default.
    QString ParagraphText(int paragraph) const;
    QString DefaultText(int paragraph) const;
    static QString DefaultText(int program, int paragraph);
    // Changes the client's text of a paragraph (kept by Save); the default
    // text again, or the same text, makes it follow the default.
    void SetParagraphText(int paragraph, const QString& text);
    bool IsEdited(int paragraph) const;
    // The filled paragraphs of the letter in print order, a blank line
    // between them.
    QString LetterText() const;

    // ---- the client's copy (the open client of TaxApi)
    // Reads the archive's entry when there is one. A copy that cannot be
    // read raises Exception naming it; the letter then has the default texts.
    void Load();
    // Writes the archive's entry; a failure raises Exception naming the
    // archive and why, and leaves the earlier copy as it was.
    void Save();
    bool Modified() const { return FModified; }
    // The date the letter was last printed (stamped), "mm/dd/yyyy" or "".
    const QString& StampedDate() const { return FStamped; }
    void StampPrintDate(const QString& date);

    // Entry name of the client's letters of a program in the archive; ""
    // when no client is open.
    static QString ClientLetterEntry(int program);

    // ---- printing
    // A line of text as lines at most width characters long, broken at
    // blanks; a line's leading blanks indent its continuation lines too.
    static QStringList WrapLine(const QString& line, int width);
    // The letter as pages of the 80-column statement grid.
    std::shared_ptr<TmetafileSupp> PrintPages() const;
    // Hands one temporary descriptor per page, described as given, to the
    // form list being built (when addToList; else the pages are only made).
    // Answers the number of pages.
    int PrintPrepare(const QString& description, bool addToList) const;

    // ---- formatting routines for the letter classes
    // "$1,234"; "None" when not above zero.
    static QString FieldOrNone(const ICalcElement* element);
    // "$1,234" (negative "-$1,234"); "$0" for an empty element.
    static QString Dollars(const ICalcElement* element);
    static QString Dollars(qint64 amount);
    // "March 15, 2025" from "mm/dd/yy", "mm/dd/yyyy" or an ISO date; "" for no date.
    static QString LongDate(const QString& dateText);
    static QString LongDate(const QDate& date);
    // The due date when it is a date, else "".
    static QString DueOrNull(const QString& dueDate);
    // "on or before March 17, 2025" while the due date (moved to a business
    // day) is more than four days after now, else "as soon as possible".
    static QString GetOnOrBefore(const QString& dueDate, const QDateTime& now);
    // The return's name line when it has one, else the client record's:
    // "1st" the name, "2nd" the second name line.
    static QString ReturnOrPrm(const QString& which, const ICalcElement* element);
    // The name the firm goes by (its other name when the preparer chose
    // it); "" when there is no firm record.
    static QString GetFirmNameOrNull();
    // The print date as "@Date@" shows it: LongDate of the element on a
    // dated letter, "" on an undated one.
    QString GetPrintDate(const ICalcElement* printDate) const;

    // ---- the wildcard letter: a letter of the preparer's own wording that
    // goes with the return when the client's copy has one
    static TParagraphs GetWildcardParagraphs(int program);
    static bool HasWildcardLetter(int program);
    // The letter class of the active program (RegisterLetterClass) with the
    // wildcard paragraphs; the host's own mnemonics only when the program
    // registered none.
    static std::unique_ptr<TTransLtr> CreateWildcardLetter();
    // A module's letter class (its virtual constructor), by program number.
    static void RegisterLetterClass(int program, TFactory create);
    static void UnregisterLetterClass(int program);
    static TFactory LetterClass(int program);
    // A module's letter class registered for as long as its library is
    // loaded: the host must not keep a way into unloaded code.
    class TClassRegistration {
    public:
        TClassRegistration(int program, TFactory create) : FProgram(program)
        {
            RegisterLetterClass(program, std::move(create));
        }
        ~TClassRegistration() { UnregisterLetterClass(FProgram); }
        TClassRegistration(const TClassRegistration&) = delete;
        TClassRegistration& operator=(const TClassRegistration&) = delete;

    private:
        int FProgram;
    };

protected:
    using THint = std::pair<const char16_t*, const char16_t*>;
    // For a module's letter class: the letter its virtual constructor made,
    // with the paragraphs choose picks for it, marked for the letter dialog
    // when asked.
    template <class T>
    static std::unique_ptr<TTransLtr> WithParagraphs(std::unique_ptr<TTransLtr> letter,
                                                     TParagraphs (T::*choose)() const, bool forDialog = false)
    {
        auto& own = static_cast<T&>(*letter);
        own.SetForDialog(forDialog);
        own.SetParagraphs((own.*choose)());
        return letter;
    }
    // What GetTabDescriptions answers for these paragraph names; a dialog
    // letter's mnemonics take their hints (mnemonic, hint) first.
    QString TabDescriptions(const QStringList& names, std::span<const THint> hints);
    // The letter's paragraphs in the order given.
    std::vector<int> ParagraphsInOrder(std::initializer_list<int> order) const;
    // The text a paragraph prints from: ParagraphText, unless the letter
    // class words the program's own text another way for the figures.
    virtual QString PrintedText(int paragraph) const { return ParagraphText(paragraph); }

private:
    int FProgram;
    TTransLtrSettings FSettings;
    TControlledDataModule* FDataModule;
    std::vector<TMnemonic> FMnemonics;
    TParagraphs FParagraphs;
    std::map<int, QString> FClientTexts;  // paragraphs the preparer changed
    QString FStamped;
    bool FModified = false;
    bool FForDialog = false;
};

// The letter dialog over the letter that create makes (a letter class's
// dialog letter), titled as given. True when the preparer changed the letter
// and kept it: the client's copy is saved by then.
bool ShowClientLetters(const QString& title, const TTransLtr::TFactory& create);
// What ShowClientLetters shows; by default the modal letter dialog
// (TFmDgLetters). Tests replace it.
extern std::function<bool(const QString& title, TTransLtr& letter)> ShowLettersDialog;
