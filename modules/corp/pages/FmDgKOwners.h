#pragma once
// The ownership lists of Schedule K lines 4 and 5: the corporations that
// own the filer, the individuals that own it and the corporations it owns
// (one dialog for both), and the partnerships and trusts it owns. A cell
// left with an identifying number or a percentage that cannot be is
// refused, the number the row held kept; the country is chosen from the
// IRS country list; a row added and left empty is not kept.

#include "host/runtime/forms/GridDialog.h"

#include <QString>
#include <QStringList>

// What the three dialogs share: the columns and their checks.
class TFmDgKOwnership : public TFmGridDlg {
public:
    void FormCreate() override;
    void FormShow() override;
    void GridSelectCell(int col, int row, bool& canSelect) override;
    void ChangeStatusBar(int col) override;
    void FormClose(TCloseAction& action) override;
    void sbInsertClick() override;
    void QoDialogCloseQuery(bool& canClose) override;

    // Widens the country editor's list to its items.
    void cmCountryDropDown(QWidget* combo);

protected:
    // fields: the table's columns; the EIN and percent columns are checked,
    // the country column is chosen from a list.
    TFmDgKOwnership(QWidget* parent, const QStringList& fields, const QStringList& captions, int einColumn,
                    int countryColumn, int percentColumn);
    // The status texts of the columns.
    virtual QStringList StatusTexts() const = 0;
    // Raises EInvalidEntry for an identifying number the column cannot hold.
    virtual void CheckNumber(const QString& text) const;

private:
    void CheckCell(int column, int row) const;
    void NoteCell(int col, int row);

    int FEinColumn;
    int FCountryColumn;
    int FPercentColumn;
    // The checked cell the cursor stands on and what it held on arrival.
    int FNotedRow = -1;
    int FNotedColumn = -1;
    QString FNotedText;
};

class TFmDgKCorpOwnsMe final : public TFmDgKOwnership {
public:
    explicit TFmDgKCorpOwnsMe(QWidget* parent = nullptr);

protected:
    QStringList StatusTexts() const override;
};

class TFmDgKiOwnPship final : public TFmDgKOwnership {
public:
    explicit TFmDgKiOwnPship(QWidget* parent = nullptr);

protected:
    QStringList StatusTexts() const override;
};

// Individuals or estates owning the filer ("soIndOwnsMe"), or companies the
// filer owns: an EIN or an SSN.
class TFmDgKVotingStock final : public TFmDgKOwnership {
public:
    explicit TFmDgKVotingStock(QWidget* parent = nullptr);

    void FormCreate() override;

    // The status text of the name column.
    QString DescriptionColumnText;

protected:
    QStringList StatusTexts() const override;
    void CheckNumber(const QString& text) const override;
};
