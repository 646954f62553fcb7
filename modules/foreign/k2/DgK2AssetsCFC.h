#pragma once
// Schedule K-2 Part III Section 2 line 8: the stock of each controlled
// foreign corporation, as the line 7 grid keeps it for the 10%-owned ones.

#include "modules/foreign/k2/DgK2Assets10per.h"

class TclcK2AssetsCFC;

class TFmDgK2AssetsCFC final : public TFmDgK2StockByCorp {
public:
    explicit TFmDgK2AssetsCFC(QWidget* parent = nullptr);
    ~TFmDgK2AssetsCFC() override;
    static QString ClassName() { return QStringLiteral("TFmDgK2AssetsCFC"); }

    std::unique_ptr<TclcK2AssetsCFC> clc;

protected:
    void SetCalculatorTable() override;
    void ShowTotals() override;
};
