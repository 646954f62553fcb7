#pragma once
// What the two Schedule F pages share: the heading with the "not required"
// explanation and the Part IV button, one list of their grid kept through
// the list binder under one key, and the explanations' indicators.

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TScheduleUpdater;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchFPage : public TPageForm {
public:
    ~TFm990SchFPage() override;

    void PageCreate() override;
    // Leaving the page ends the binder's visit.
    void PageTurning(QObject* sender, QObject* argument) override;

    void SetSection(const QString& key);
    void bbAddClick();
    void bbDeleteClick();
    void lsClick();
    // A field the list line shows was left: the line shows the row again.
    void ListFieldExit();
    void sb1Click();
    void bbSchFPart4Click();

    // The binder of this visit; none while the page is not shown.
    TScheduleUpdater* ScheduleUpdater() const { return FScheduleUpdater.get(); }

protected:
    TFm990SchFPage(QWidget* parent, const QString& className, const QString& listKey);

    // The page's heading section: the year, the "not required" explanation
    // and the Part IV button.
    TSectionDef Heading();
    // The list with its Add and Delete buttons.
    std::vector<TRowDef> ListRows(const QList<int>& tabStops);
    // An explanation's indicator ("Attached" when the note holds text) with
    // the button that opens its editor.
    static TControlDef Indicator(const QString& name, const QString& button, TSEdit** member,
                                 std::function<void()> open);
    // At page turn: the indicators from the notes, then the binder over the
    // grid and the screen filled from it.
    void ShowIndicators(std::initializer_list<std::pair<const QString*, TSEdit*>> notes);
    void StartList(TCalcSchedule* grid, const QString& format, const QStringList& fields,
                   const QList<TSEdit*>& edits, const QList<QWidget*>& inputs);
    void EditNote(const QString& title, const QString& key, TSEdit* indicator);
    // After the list showed another row or changed.
    virtual void RowShown() {}

    QLabel* lbYear = nullptr;
    TSEdit* SEdit25 = nullptr;
    TRkTabbedListBox* ls = nullptr;
    QAbstractButton* bbDelete = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

private:
    QString FKey;
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
};
