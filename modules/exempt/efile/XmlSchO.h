#pragma once
// Schedule O of Forms 990 and 990-EZ ("IRS990ScheduleO"): the preparer's
// explanations kept in the federal explanation notes under fixed keys and,
// for a 990-EZ, the details of the line 10 grants and of the other
// expenses, assets and liabilities. The return is a 990-EZ return when
// DmNClc.ceFile990EZ is true.
//
// The details are built as lines of "label: value" pairs. The IRS text type
// of an explanation holds no line break at all (a return carrying one fails
// the schema), so the lines reach the XML as one text, each line separated
// from the next by a single blank.

#include "host/app/efile/XmlForm.h"

#include <QString>
#include <QStringList>

class TCalcSchedule;
class TErrorEntry;

class TIRS990ScheduleO : public TxmFormDocID {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;

    // The explanations to write, in collection order: key TAB description
    // TAB line reference.
    const QStringList& NoteIDs() const { return fsNoteIDs; }
    bool HasNoteID(const QString& key) const;
    // Whether the section writes an explanation of a line of Form 990's Part
    // `part` (a line reference naming "Part <part>,"): what the Part's
    // "Schedule O contains a response" box of the e-file may promise.
    bool RespondsToPart(int part) const;
    bool HasGrantsPaid = false;
    bool HasGrantsNotPaid = false;
    bool HasNonCashGrants = false;

    // The line that ends each line of a detail but the last.
    static constexpr QChar kLineBreak = u'\n';
    // The most characters the IRS explanation type holds.
    static constexpr qsizetype kExplanationLength = 9000;
    // An explanation (in the IRS text type) in parts of at most that length,
    // broken between words; none for an empty one.
    static QStringList ExplanationParts(const QString& text);

    // The 990-EZ details as built, lines ending in kLineBreak but the last;
    // empty when there is nothing to say.
    QString GrantsSummaryText();
    QString GrantsNotPaidText();
    QString NonCashDetailText();
    // "Description: ..., 1200; Description: ..., 300" of the rows whose
    // amount is entered and not zero; a blank description is "Misc".
    static QString OtherExpensesText(TCalcSchedule* grid);
    static QString OtherAmountsText(TCalcSchedule* grid);
    // A Part IX list as the printed Schedule O holds it (the other expenses
    // of line 24e, or the other fees of line 11g), when the form sends it
    // there: "Description: ..., Program services: 1000, Management and
    // general: 30, Total: 1030; ..." with the amounts entered; empty when it
    // does not.
    static QString Form990OtherExpensesText(TCalcSchedule* grid);
    // The program services past Part III's lines 4a to 4c of an organization
    // whose Form 990 has no room for them (any but a 501(c)(3), 501(c)(4) or
    // 4947(a)(1) trust): "Code: 104, Description: <name>: <achievements>;
    // ..."; empty when there are none.
    static QString OtherProgramServicesText();
    static inline const QString OtherProgramServicesReference =
        QStringLiteral("Form 990, Part 3, Line 4d - Other program services");
    static inline const QString Form990OtherExpensesReference =
        QStringLiteral("Form 990, Part 9, Line 24e - Other Expenses");
    static inline const QString Form990OtherFeesReference =
        QStringLiteral("Form 990, Part 9, Line 11g - Other Fees");

    // The 990-EZ Part V answers that want an explanation which the notes do
    // not hold, as warnings on the Part V page. The 990-EZ's own checks run
    // them when Schedule O is not in the return.
    static void CheckEZExplanations(TErrorEntry& errors);

private:
    bool IsEZ() const;
    void CollectNotes();
    void SetGrantFlags();
    // The line being built: a pair joins it after "; ".
    void AddPair(const QString& label, const QString& value);
    // Ends the line: it joins the explanation, followed by a line break
    // unless it is the last; an empty line adds nothing.
    void EndLine(bool last);
    void WriteDetail(const QString& reference);

    QStringList fsNoteIDs;
    QString rec;
    QString Expl;
};
