#pragma once
// Schedule D, Parts VI to X: the detail behind the 990's balance sheet (land,
// buildings and equipment; other securities; program-related investments;
// other assets; other liabilities), with the lists of Parts VI to X in their
// grid dialogs. The balance sheet takes its figures from here at once, and
// the forms menu follows when they bring Schedule D into the return or drop it.

#include "modules/exempt/pages/SchDPages.h"

class TclcSchedule;

class TFm990SchDPart6_13 final : public TSchDPage {
public:
    explicit TFm990SchDPart6_13(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    void SpeedButton1Click();  // Part VI line 1e, other fixed assets
    void SpeedButton2Click();  // Part VII, other securities
    void SpeedButton5Click();  // Part VIII, program-related investments
    void SpeedButton7Click();  // Part IX, other assets
    void SpeedButton8Click();  // Part X, other liabilities

    TSEdit* SEdit17 = nullptr;
    TSEdit* SEdit26 = nullptr;
    TSEdit* SEdit27 = nullptr;
    TSEdit* SEdit30 = nullptr;
    TSEdit* SEdit31 = nullptr;

private:
    void ShowList(const QString& caption, const QString& dialogClass, TSEdit* indicator, TclcSchedule* calculator,
                  bool simple);
    bool NeedsSchD = false;
};
