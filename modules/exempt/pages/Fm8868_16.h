#pragma once
// The Form 8868 page: the extension of time to file the return being
// prepared (a 990-family return, or the 990-T). The extension lives in the
// federal forms library's Form 8868 table, one row per return; the page
// finds (or starts) the row of its return and binds its controls to that
// row's fields at every page turn.

#include "host/runtime/forms/PageForm.h"

#include <QString>

#include <utility>
#include <vector>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TQoComboBox;
class TSEdit;
class TSpeedButton;
class TSpeedButtonHelper;

class TFm8868_16 final : public TPageForm {
public:
    explicit TFm8868_16(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;
    void DoDeactivate() override;

    void cbFileYClick();
    void SEdit1Change(const QString& text);
    void extDateExit(TSEdit* edit);
    void FYBeginExit(TSEdit* edit);
    void sbFEIN1Click();
    void sbForeignClick();
    // The PDF documents that go with the extension when it is e-filed.
    void bbAttachClick();
    void SEdit28Exit(TSEdit* edit);
    void edZipExit(TSEdit* edit);

    // The row's key: the program ("" the 990 family, "T" the 990-T) and
    // its extension, as the Form 8868 table and the return both find it.
    QString Key() const;
    void Setup();
    void EnableEdits(const QString& key);
    void EnableFEINButton(const QString& groupNumber);
    void SetFYEndDate(const QString& key);
    void ShowForeignCountry(bool foreign);

    QLabel* lbYear = nullptr;
    QLabel* lbTitle = nullptr;
    QLabel* lbCalendar = nullptr;
    QLabel* lbTYBegin = nullptr;
    QLabel* QoLabel8 = nullptr;
    QLabel* QoLabel10 = nullptr;
    QWidget* Panel2 = nullptr;
    TQoCheckBox *cbFileY = nullptr, *cbFileN = nullptr, *cbPrinted = nullptr, *cbForeign = nullptr;
    TQoCheckBox *cbInitial = nullptr, *cbFinal = nullptr, *cbChange = nullptr;
    TQoComboBox *cmExtType = nullptr, *cmBusName = nullptr, *cmState1 = nullptr;
    TSEdit *SEdit26 = nullptr, *SEdit50 = nullptr, *SEdit49 = nullptr, *edZip = nullptr, *SEdit28 = nullptr,
           *SEdit30 = nullptr, *SEdit2 = nullptr, *SEdit51 = nullptr, *SEdit11 = nullptr, *SEdit3 = nullptr,
           *SEdit4 = nullptr, *SEdit5 = nullptr;
    QAbstractButton* sbFEIN1 = nullptr;
    TSpeedButton* sbForeign = nullptr;
    QAbstractButton* bbAttach = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

    // The two-digit code of the type of return extended ("01" for a
    // 990/990-EZ, "04" a 990-PF, "07" a 990-T corporation ...); "" unknown.
    static QString TwoDigitCode(const QString& extensionType);

private:
    TCalcSchedule* Table() const;
    int ExtRow() const;
    bool Is990T() const;
    // Whether the row is worked: filed and not frozen as printed.
    bool ShouldRecalc(int row) const;
    QString RowCode(int row) const;
    // The controls bound to the row's fields, and their fields.
    std::vector<std::pair<QWidget*, QString>> Fields() const;
    std::vector<TSEdit*> PaymentEdits() const;

    QString CurrExtCode;
};
