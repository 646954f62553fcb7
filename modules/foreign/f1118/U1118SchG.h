#pragma once
// Form 1118 Schedule G: the reductions of taxes paid, accrued or deemed paid
// of the current 1118.

#include "modules/foreign/common/U1118Frame.h"

class QLabel;
class TSEdit;

class TFm1118SchG : public TFm1118Page {
public:
    explicit TFm1118SchG(QWidget* parent = nullptr);
    ~TFm1118SchG() override;

    void PageTurn(QObject* sender) override;

private:
    void ExplainLine(const QString& title, const QString& key, TSEdit* box);
    void ShowAttached();

    QLabel* lbLines = nullptr;
    TSEdit* edSec901eExpl = nullptr;
    TSEdit* edSec6038cExpl = nullptr;
    TSEdit* edSchGOtherExpl = nullptr;
    TSEdit* edSchGFromSchI = nullptr;
};
