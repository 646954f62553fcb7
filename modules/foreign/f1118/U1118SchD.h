#pragma once
// Form 1118 Schedule D: the tax deemed paid with respect to section 951A
// income, over all the Schedule A rows of the current 1118.

#include "modules/foreign/common/U1118Frame.h"

class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;

class TFm1118SchD : public TFm1118Page {
public:
    explicit TFm1118SchD(QWidget* parent = nullptr);
    ~TFm1118SchD() override;

    void PageTurn(QObject* sender) override;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    QString Entry(int row) const;
    void FillAndSelect();
    void lsClick();
    void EnableRowFields(bool selected);
    void ForeignCorporationsClick();

    TCalcSchedule* soThis = nullptr;
    TRkTabbedListBox* ls = nullptr;
    QLabel* lbPart1 = nullptr;
    QList<QWidget*> FFormFields;
};
