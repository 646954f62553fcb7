#pragma once
// Schedule K-3's foreign oil and gas taxes for the current partner or
// shareholder, laid out as Form 1118 Schedule I: per category and foreign
// corporation the lines of Part 1, per category Part 2 (the reduction
// under section 907(a)) and Part 3 (the carryover to the current year).
// Each amount shows the K-2 figure, the share the K-3 module calculated,
// the preparer's override and what goes to the shareholder. The list shows
// every corporation of every category with the parts that are overridden.

#include "modules/foreign/k3/K3Common.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFmSK3GasNOil final : public TFmK3Page {
public:
    explicit TFmSK3GasNOil(QWidget* parent = nullptr);
    ~TFmSK3GasNOil() override;

    void PageTurn(QObject* sender) override;
    void lsClick();

    void FillListBox();
    QString GetListEntry(int row) const;
    void SelectListItem();
    void Setup();
    void EnableEdits();
    void UpdateListItem();
    // The shareholder's Part 1 row and oil and gas row of a list line.
    int GetActivePart1Rec(int line) const;
    int GetActivePart2Rec(int line) const;
    static QString GetHasOvr(const QString& part, const QString& override_);
    static QString GetHasPart1Overrides(TCalcSchedule* part1, int row, const QString& part);
    // The overridden parts, ", " between them; empty for none.
    static QString CombineOverrides(const QString& part1, const QString& part2, const QString& part3);

    TRkTabbedListBox* ls = nullptr;
    QLabel *lbSH = nullptr, *lbSHPct = nullptr, *lbSHPct2 = nullptr, *lbCorpName = nullptr, *lbCategory = nullptr,
           *lbCategory2 = nullptr;
    TCalcSchedule* soThis = nullptr;
    // One row per list line: category, EIN or reference ID, code or country,
    // overrides, oil and gas row, Part 1 row, corporation name.
    QStringList fsThis;

private:
    QString OverridesOf(int i, int j) const;
    int SelectedLine() const;
    QList<TSEdit*> AmountEdits() const;
};
