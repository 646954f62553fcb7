/*
 * Declares the Part XII page: the three framework overrides, the click handlers that keep
 * dependent answers enabled, and the control pointers the constructor fills through To or
 * FindControl, all null until the page is built.
 */
#pragma once
// Form 990, Part XII: the accounting method, the accountant's compilation,
// review or audit of the financial statements, and the single audit.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TQoCheckBox;
class TSEdit;
class TSpeedButton;

class TFm990Part12_12 final : public TPageForm {
public:
    explicit TFm990Part12_12(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

private:
    void QoCheckBox23Click();
    void QoCheckBox1Click();
    void EnableLine2c();
    void QoCheckBox5Click();
    void QoCheckBox7Click();
    void EditNote(const QString& title, const QString& key, TSEdit* under);

    QLabel* lbYear = nullptr;
    TSEdit *SEdit1 = nullptr, *SEdit2 = nullptr, *SEdit3 = nullptr;
    TQoCheckBox *QoCheckBox1 = nullptr, *QoCheckBox3 = nullptr, *QoCheckBox4 = nullptr, *QoCheckBox5 = nullptr,
                *QoCheckBox7 = nullptr, *QoCheckBox8 = nullptr, *QoCheckBox23 = nullptr;
    // The plain names are the 2a basis boxes; those ending in 2 are the 2b ones.
    TQoCheckBox *cbSep = nullptr, *cbCon = nullptr, *cbBoth = nullptr, *cbSep2 = nullptr, *cbCon2 = nullptr,
                *cbBoth2 = nullptr;
    TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
};
