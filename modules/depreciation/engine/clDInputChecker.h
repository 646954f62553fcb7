#pragma once
// The checks the depreciation screens run on a value the preparer has just
// typed, before it is accepted, and the method and life lists their combo
// boxes offer per book.
//
// A check answers false when the entry is refused: the caller keeps the
// field open and the stored value stays. Refusals and warnings reach the
// preparer through the notice the screen sets (an information box, or an
// error box for a date that is no date); some warnings leave the entry
// accepted. The engine shows nothing itself, so a checker without a notice
// still refuses what it must.

#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZaz.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <vector>

class TCalcSchedule;
class TZazContext;
class TclcZazGrid;

// text, and whether it is an error (else an information).
using TInputNotice = std::function<void(const QString& text, bool error)>;

// The two checks the asset dialog and the asset grid share.
class TInputChecker {
public:
    explicit TInputChecker(TZazContext& ctx) : FCtx(ctx) {}
    virtual ~TInputChecker() = default;

    TInputNotice OnNotice;

    // Warns, without refusing anything, when the sale date is earlier than the
    // acquisition date; showDateAcqMsg: the acquisition date is the one typed.
    void AlertUserToChangeDate(const QString& dateAcq, const QString& dateSold, bool showDateAcqMsg);
    // A business-use percentage above 100 is refused; a text that is no number counts as 0.
    bool PercentBusInRange(const QString& value);

protected:
    void Notify(const QString& text, bool error = false) const;
    // A date text as a day against the return's year; 0 for no date and for a text that is none.
    TZazDay DayOf(const QString& text) const;
    TZazContext& FCtx;
};

// The checks of one cell of the asset grid, over the grid's table (the shown
// group in the shown book) and the grid's calculator.
class TGridInputChecker : public TInputChecker {
public:
    TGridInputChecker(TZazContext& ctx, TCalcSchedule& grid, TclcZazGrid& clc);

    // The columns that are checked, each between two "$".
    static const QString CheckedFields;

    // The cell is not empty and its column is one of the checked ones.
    static bool NeedToValidateField(const QString& fieldName, const QString& cellText);
    // Checks a cell of a table row: an empty cell is valid.
    bool ColumnInputValid(int row, const QString& fieldName, const QString& cellText);
    // Checks Value for the column InputFieldName names, on a table row.
    // Callers outside the grid set both first (the name between two "$").
    bool InputValid(int row);

    QString InputFieldName;
    QString Value;

    // What the rules are made of, for the row last checked.
    bool PriorAcquisition() const;
    bool CurrentAcquisition() const;
    qint64 fldOrVal(const QString& name) const;
    qint64 FixedZazPrior();
    qint64 FixedZazCurrent();
    double BusPercentage() const;
    qint64 GetAdjustedBasis() const;
    qint64 GetCalculatedSep11() const;
    bool DateValid(const QString& text) const;
    bool IsSep11Asset() const;

private:
    QString Text(const QString& column) const;
    qint64 Amount(const QString& column) const;
    qint64 FixedZaz(bool withPrior);
    bool CostCovers(qint64 fixed);
    bool Sec179Valid();
    bool SpecAllowanceValid();
    bool ITCValid();

    TCalcSchedule& FGrid;
    TclcZazGrid& Fclc;
    QString Fmsg;
    int Findex = 0;
};

// The grid page's checker while the page is open; none otherwise.
extern TGridInputChecker* GridInputChecker;

// A combo box as the method and life lists see it; the screens adapt theirs.
class IZazComboBox {
public:
    virtual ~IZazComboBox() = default;
    // The text shown.
    virtual QString Text() const = 0;
    // Replaces the items by lines "text" + tab + "code" (a line without a tab
    // is its own code); an empty list leaves the box empty.
    virtual void SetItems(const QStringList& lines) = 0;
    // Selects the item whose text equals the text; none when no item does.
    virtual void SelectText(const QString& text) = 0;
};

enum TDropDownField { ddfMethod, ddfLife, ddfAltRecov };

// Which methods and lives each book's combo boxes offer, by the asset type,
// the acquisition date and the methods and lives the other books hold.
class TDropDownLists {
public:
    // Without an alternate-recovery box the lists serve a group's defaults:
    // every date family is open and the AMT and ACE books follow the regular
    // book. The boxes stay the caller's.
    TDropDownLists(TZazContext& ctx, IZazComboBox* cmAlt, IZazComboBox* cmKind);

    // The six books' boxes in book order.
    void SetupMethodCombos(const std::vector<IZazComboBox*>& combos);
    void SetupLifeCombos(const std::vector<IZazComboBox*>& combos);
    void SetDateTypes(const QString& dateAcq);

    bool DoingDefaults() const { return FDoingDefaults; }
    TDateTypes GetDateTypes() const;
    QChar GetAssetType() const;
    // A blank for a book not kept or a box without text.
    QChar GetMethod(int book) const;
    // -1 for a book not kept or a life that is no number.
    int GetLife(int book) const;

    QString GetDropDownMethod(TBookIndex book) const;
    std::set<int> GetDropDownLife(TBookIndex book, TDropDownField field) const;
    // Method lines "text" + tab + "code", each code once; lives as numbers, ascending.
    QStringList GetDropDownList(TDropDownField field, TBookIndex book) const;
    // Refills the box of the field for the book; a life box keeps its text selected.
    void SetDropDownList(TDropDownField field, TBookIndex book);

    // "M - 200% MACRS" for "M"; empty for no method.
    static QString MethodText(QChar code);

private:
    bool Kept(int book) const;
    QString AllowedMethods(QChar code) const;
    QString RestrictByDateTypes(const QString& list) const;
    QString GetRegMethodList(int book, int fallback) const;
    QString ForcedMethod(const QString& list) const;
    std::set<int> BookLives(TBookIndex book, const std::set<int>& lives) const;
    std::set<int> ResidentialAltLives(TDropDownField field) const;

    TZazContext& FCtx;
    std::vector<IZazComboBox*> lstMethod;
    std::vector<IZazComboBox*> lstLife;
    IZazComboBox* cmAltRecov;
    IZazComboBox* cmAssetType;
    TDateTypes FDateTypes;
    bool FDoingDefaults;
};
