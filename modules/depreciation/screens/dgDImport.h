#pragma once
// "Import Data": brings a list of fixed assets from a comma-separated or
// text file into the register's group "Imported Items". The preparer matches
// the file's columns to the register's fields and, in "Import Setup", the
// file's asset-type and method values to the program's letters; the
// matchings are kept in the preparer's settings file as named formats and
// offered again for any file whose header holds the same columns.
//
// Every row of the file is read and checked before anything is written: a
// file with an amount, recovery period, business use or date the program
// cannot read or the asset screens would refuse (an amount longer than the
// amount entries', a cost below zero, a life outside 1 to kMaxLife years,
// prior depreciation or Section 179 above the book's cost, a sale before the
// purchase), or with an asset type or method "Import Setup" matched to
// nothing, imports nothing, and the preparer is told the line and column of
// each.

#include "host/runtime/forms/Dialogs.h"

#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class TRkTabbedListBox;

// The import formats of the preparer's settings file and the value matchings
// of the format in use. One exists while the import dialog does (fmtMgr).
class TFormatManager {
public:
    TFormatManager(QComboBox* cmFormat, TRkTabbedListBox* matchList, QListWidget* importList);

    TRkTabbedListBox* lsRight;
    QListWidget* lsLeft;
    QComboBox* cm;
    QString inifile;
    // Parallel: the stored mapping strings and their format names.
    QStringList slFormats;
    QStringList slFormatNames;
    // "file value\tletter" rows in the fixed order of AssetTypeLetters / MethodLetters.
    QStringList slAssetTypes;
    QStringList slMethods;
    // "Y", "YMM" or "M".
    QString LifeFormat = QStringLiteral("Y");
    // "Address" matches tangible locations by address, anything else by name.
    QString MatchTangLoc;

    static const QStringList& AssetTypeLetters();
    static const QStringList& MethodLetters();

    void ReadFormats();
    // Lists the stored formats whose columns the import column list all holds.
    void FillCombo();
    // Puts the combo box's format into the match rows and the value matchings.
    void FillInSelection();
    QString MakeFormatString() const;
    // Field 0 of each row, joined with "~".
    static QString MakeIniStringEntry(const QStringList& fieldStrings);
    void SaveFormat();
    void DeleteFormat(const QString& name);
    // Splits at every "~"; a text ending in "~" gets a final empty entry.
    static void BreakupFormat(const QString& text, QStringList& list);
    void ChangeSetup(const QStringList& types, const QStringList& methods, const QString& locationMatch,
                     const QString& lifeFormat);

private:
    // Rows up to the letters' count, each "file value\tletter".
    static void SetLetters(QStringList& rows, const QStringList& letters);
};

extern TFormatManager* fmtMgr;

// Moving values between a list of what is not yet matched (left) and a list
// of "value\tfield" rows (right), with the messages of each list pair. Both
// answer whether anything moved.
struct TMatchMessages {
    QString NoLeftItem;
    QString NoRightRow;
};
bool MoveLeftToRight(QListWidget* left, TRkTabbedListBox* right, const TMatchMessages& messages);
bool MoveRightToLeft(QListWidget* left, TRkTabbedListBox* right);
// The row of the list's selected item, -1 when none is selected.
int SelectedRow(const QListWidget* list);
// The file value (field 0) of a "value\tfield" row, and the row with a new value.
QString RowValue(const QString& row);
QString WithRowValue(const QString& row, const QString& value);

class TFmDgDImport : public TQoDialog {
public:
    explicit TFmDgDImport(QWidget* parent = nullptr);
    ~TFmDgDImport() override;

    // The 57 fields a column can be matched to, in match-list order.
    static const QStringList& FieldNames();

    void QoDialogCreate() override;
    void QoDialogShow() override;

    void edSourceFileExit();
    void sbSourceFileClick();
    void ProcessFileToImport(const QString& path);
    void cmFormatClick();
    void mnDeleteFormatClick();
    void BtLeftToRightClick();
    void BtRightToLeftClick();
    void bbSetupClick();
    void bbImportClick();
    void EnableImport();

    bool IsMapped(const QString& displayName) const;
    int GetIndexOf(int field, const QString& displayName) const;
    // The first column matched to a field that the row has no cell for;
    // "" when the row reaches every matched column.
    QString FirstMissingColumn(const QStringList& header, const QStringList& cells) const;
    // The book letter (empty for the asset's own fields) and register column of a field.
    static void GetFieldName(const QString& displayName, QString& book, QString& column);
    // "mm/dd/yy" from "m/d/yyyy", "m-d-yy" and the like; empty when the text holds only "-" and "/".
    static QString GetDate(const QString& text);

    void FillColumnList();
    void AdjustImportList();
    void PopulateTangibleLocations();

    QLineEdit* edSourceFile = nullptr;
    QToolButton* sbSourceFile = nullptr;
    QComboBox* cmFormat = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QPushButton* bbSetup = nullptr;
    QPushButton* bbImport = nullptr;
    QListWidget* lsImport = nullptr;
    TRkTabbedListBox* lsMatch = nullptr;
    QPushButton* BtLeftToRight = nullptr;
    QPushButton* BtRightToLeft = nullptr;
    // "identifier\tKEY" rows: the location's identifier and the upper-case key it is matched by.
    QStringList fsLocs;

private:
    QStringList ReadHeader() const;
    std::unique_ptr<TFormatManager> FFormats;
};
