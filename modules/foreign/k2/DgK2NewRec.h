#pragma once
// What a new Schedule K-2 line row must carry before it is added: its line,
// its country or Form 1118 code, and its category or sourcing method, as
// the dialog type asks. The dialog writes nothing; the opener reads ReqInfo
// after OK and adds the row.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

#include <memory>

class QLabel;
class TQoComboBox;

enum TEditType { etLine, etCountry, etCode, etCategory, etSource };
using TEditTypes = unsigned char;  // bit (1 << TEditType)

class TRequiredInfo {
public:
    QString DlgType;
    TEditTypes EditTypes = 0;
    // Sets the type and the entries it asks for.
    void SetDlgType(const QString& value);
    bool Has(TEditType type) const { return EditTypes & (1u << type); }

    QString LineNum() const { return FLineNum; }
    void SetLineNum(const QString& value) { FLineNum = value; }
    QString CodeOrCountry() const { return FCodeOrCountry; }
    void SetCodeOrCountry(const QString& value) { FCodeOrCountry = value; }
    QString CategoryOrSrc() const { return FCategoryOrSrc; }
    void SetCategoryOrSrc(const QString& value) { FCategoryOrSrc = value; }

    QString FLineNum;
    QString FCodeOrCountry;
    QString FCategoryOrSrc;
};

class TFmDgK2NewRec : public TQoDialog {
public:
    explicit TFmDgK2NewRec(QWidget* parent = nullptr);
    ~TFmDgK2NewRec() override;

    void QoDialogShow() override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;
    void bbOKClick();
    void bbCancelClick();
    void cmLineDropDown();
    void cmLineCloseUp();
    void cmCountryChange();
    void cmCodeChange();
    void cmCategoryChange();
    void cmSrcChange();

    void EnableEdits();
    void InitializeLineCombo();
    void InitializeCategoryCombo();
    // The fixed source of the chosen deduction line, empty for none.
    QString IsDeducSingleCategoryLine() const;
    // Empty: the line chosen in cmLine.
    bool IsIncomeTotalOnlyLine(const QString& lineNumber = {}) const;
    bool LineEntryComplete() const;
    void ShowEntryRequired();
    void SetFormResults();

    std::unique_ptr<TRequiredInfo> ReqInfo;

    QLabel *lbLine = nullptr, *lbCountry = nullptr, *lbCode = nullptr, *lbCategory = nullptr, *lbSrc = nullptr;
    TQoComboBox *cmLine = nullptr, *cmCountry = nullptr, *cmCode = nullptr, *cmCategory = nullptr,
                *cmSrc = nullptr;

    // Escape and the window's close box come here.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Set while the dialog closes by the title bar or Escape, not by a button.
    bool FClosedByWindow = false;
};
