#pragma once
// The other international items of Schedule K-3 for the current shareholder.
// The entity keeps them as notes of the return ("K2OtherInternational"), each
// with an amount. Per shareholder the preparer chooses how they reach the
// shareholder:
// - K-2 mode: every K-2 note goes to the shareholder at the shareholder's
//   percentage, which the preparer may override row by row; the shares and
//   overrides are kept in the shareholder's override table when the dialog
//   closes.
// - K-3 mode: the shareholder has notes of their own ("K3OtherInternational")
//   in the K-3 module, copies of the K-2 notes at first; a K-3 note belongs to
//   the K-2 note of the same description (letter case aside).
// The K-3 module opens the dialog by its class name; nothing here opens it.

#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/forms/Dialogs.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QPushButton;
class TCalcSchedule;
class TFmNoteGroupEditor;
class TQoCheckBox;
class TRkTabbedListBox;
class TSEdit;

// The rows of the dialog: one tab-separated line each, of eight fields.
class IScreenIntf {
public:
    virtual ~IScreenIntf() = default;
    // The first row whose field holds the text, -1 for none.
    virtual int FindDescripUp(const QString& text) const = 0;
    virtual int FindK2FormID(const QString& text) const = 0;
    virtual int GetCount() const = 0;
    virtual QStringList& Getfs() = 0;
    virtual QString GetDescription(int row) const = 0;
    // An amount field, readable as text or as whole dollars.
    virtual TK3Value GetK2Amount(int row) const = 0;
    virtual TK3Value GetK3Clc(int row) const = 0;
    virtual TK3Value GetK3Ovr(int row) const = 0;
    virtual TK3Value GetK3Amount(int row) const = 0;
    virtual QString GetK2FormID(int row) const = 0;
    virtual QString GetK3FormID(int row) const = 0;
    virtual QString GetDescripUp(int row) const = 0;
    virtual void SetK3Amount(int row, const QString& text) = 0;
    virtual void SetK3Clc(int row, const QString& text) = 0;
    // The override, and with it the amount to the shareholder: the override
    // when there is one, else the calculated share.
    virtual void SetK3Ovr(int row, const QString& text) = 0;
    virtual void SetK3FormID(int row, const QString& text) = 0;
};

class TScreenIntf final : public IScreenIntf {
public:
    // The fields of a row, by number.
    enum TField { fDescription, fK2Amount, fK3Clc, fK3Ovr, fK3Amount, fK2FormID, fK3FormID, fDescripUp, fCount };
    // Works on the rows handed in; they stay the caller's.
    explicit TScreenIntf(QStringList& rows) : FfsList(rows) {}
    static QString MakeRow(const QStringList& fields);

    int FindDescripUp(const QString& text) const override { return Find(fDescripUp, text); }
    int FindK2FormID(const QString& text) const override { return Find(fK2FormID, text); }
    int GetCount() const override { return int(FfsList.size()); }
    QStringList& Getfs() override { return FfsList; }
    QString GetDescription(int row) const override { return Field(row, fDescription); }
    TK3Value GetK2Amount(int row) const override { return Value(row, fK2Amount); }
    TK3Value GetK3Clc(int row) const override { return Value(row, fK3Clc); }
    TK3Value GetK3Ovr(int row) const override { return Value(row, fK3Ovr); }
    TK3Value GetK3Amount(int row) const override { return Value(row, fK3Amount); }
    QString GetK2FormID(int row) const override { return Field(row, fK2FormID); }
    QString GetK3FormID(int row) const override { return Field(row, fK3FormID); }
    QString GetDescripUp(int row) const override { return Field(row, fDescripUp); }
    void SetK3Amount(int row, const QString& text) override { SetField(row, fK3Amount, text); }
    void SetK3Clc(int row, const QString& text) override { SetField(row, fK3Clc, text); }
    void SetK3Ovr(int row, const QString& text) override;
    void SetK3FormID(int row, const QString& text) override { SetField(row, fK3FormID, text); }

    QString Field(int row, int field) const;
    void SetField(int row, int field, const QString& text);

private:
    int Find(int field, const QString& text) const;
    TK3Value Value(int row, int field) const;
    QStringList& FfsList;
};

class TFmDgK3International : public TQoDialog {
public:
    explicit TFmDgK3International(QWidget* parent = nullptr);
    ~TFmDgK3International() override;
    static QString ClassName() { return QStringLiteral("TFmDgK3International"); }

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;
    void bbCloseClick();
    void btK2Click();
    void btK3Click();
    void btUpdateClick();
    void cbK2Click(TQoCheckBox* sender);
    void edOvrExit();
    void lsClick();

    QString BuildK3List();
    void RebuildScreen();
    void UpdateK3ListFromNewK2();
    void FillListBox();
    QString GetListEntry(int row) const;
    void UpdateListItem();
    void EnableEdits();
    bool AllK2sInList() const;
    bool GetUseK3Notes() const;
    bool HasK3Notes() const;
    // The shareholder's notes table, none when the shareholder has no row.
    TCalcSchedule* GetsoK3Notes() const;
    // Copies the source group's notes into the target table; answers for
    // each note copied its source form ID and its new row.
    static std::vector<std::pair<QString, int>> CopyGroupNotes(TCalcSchedule* source, const QString& sourceGroup,
                                                               const QString& targetGroup, TCalcSchedule* target);
    // A K-3 note made from the K-2 note of that form ID (its amount is the
    // caller's); false when there is no such K-2 note.
    static bool CopyK2NoteToK3(TCalcSchedule* source, const QString& k2FormID, QString& newID,
                               const QString& targetGroup, TCalcSchedule* target);
    // The rows of a notes table holding a note of the group, in table order:
    // a note with a description or an amount counts though it has no text.
    static std::vector<int> NoteRows(const TCalcSchedule* notes, const QString& group);
    // The notes editor's layout callback: the item's amount stands on the
    // line of the description's caption.
    static void AdjustInternationalNoteControls(TFmNoteGroupEditor* notes);

    QStringList fsK3;
    std::unique_ptr<IScreenIntf> K3Intf;

    QLabel *lbSH = nullptr, *lbSHPct = nullptr, *lbOvr = nullptr, *lbOnly1 = nullptr, *lbOnly2 = nullptr,
           *lbHeads = nullptr;
    QPushButton *btK2 = nullptr, *btK3 = nullptr, *btUpdate = nullptr, *bbClose = nullptr;
    TQoCheckBox *cbK2 = nullptr, *cbK3 = nullptr;
    TRkTabbedListBox* ls = nullptr;
    TSEdit *edClc = nullptr, *edOvr = nullptr;

private:
    QString SHID() const;
    QString Pct() const;
    // The row of the selected line, -1 with none.
    int SelectedRow() const;
    // Keeps the K-2 mode shares and overrides in the shareholder's override table.
    void StoreOverrides();
    // Whether the rows in hand were built in K-2 mode (with the stored overrides).
    bool FRowsK2 = true;
};
