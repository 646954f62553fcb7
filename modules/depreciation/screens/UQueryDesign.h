#pragma once
// The query designer: named sets of conditions on asset fields that the
// report page can apply to the custom reports. Each condition names a field,
// an operator and one or two values; a list field's value is a set of codes
// joined by "~", typed or picked from the value list. The page edits the
// preparer's query list (Querys) and saves it when another query is chosen,
// a query is made or deleted, or the page is left.

#include "host/runtime/forms/PageForm.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TRkTabbedListBox;
class TSEdit;
class TSpeedButton;
class TZazCustomQuery;

// What is wrong with a condition's value for the field (the message to show),
// empty when nothing is. Dates are checked for their "mm/dd/yy" form only.
// A list field's value is checked code by code ("M~2" is two methods).
QString QueryValueProblem(const QString& key, const QString& text, int tangibleLocations, QChar clientType);

class TFmQueryDesign final : public TPageForm {
public:
    explicit TFmQueryDesign(QWidget* parent = nullptr);

    void DoActivate() override { PageFormActivate(); }
    void DoDeactivate() override { PageFormDeactivate(); }

    void PageFormActivate();
    // Saves; refuses to let the page go while a condition lacks a value.
    void PageFormDeactivate();
    void lsClick(QObject* Sender);
    void bbNewClick();
    void bbDeleteClick();
    void bbHelpClick();
    void bbGotoSchClick();
    void edQueryNameExit();
    void BtLeftToRightClick();
    void BtRightToLeftClick();
    void lsRightClick();
    void rbEqualClick();
    void rbGreaterThanClick();
    void rbLessThanClick();
    void rbRangeClick();
    void sbListClick();

    void FillListBox();
    void FillListAndSetItemIndex();
    void FillInControls();
    void FillInLeftSideListBox();
    void FillInMemo();
    void EnableFields();
    void SetActiveControls();
    QStringList BreakUpString(int index) const;
    void PutTogetherString(const QStringList& values);
    // Refuses the edit's text for the selected condition's field.
    void CheckInput(TSEdit* edit);
    // Writes the list when changed, merging what another running copy saved
    // meanwhile; true when it did so and the list was refilled from it.
    bool SaveQuerys();
    bool SaveQuerysAndMadeNewList(QObject* Sender);

    int OldItemIndex = -1;
    QString OldListItem;

    TRkTabbedListBox* ls;
    QPushButton* bbNew;
    QPushButton* bbDelete;
    QPushButton* BitBtn5;
    QPushButton* bbHelp;
    TSEdit* edQueryName;
    TRkTabbedListBox* lsLeft;
    QPushButton* BtLeftToRight;
    QPushButton* BtRightToLeft;
    TRkTabbedListBox* lsRight;
    QRadioButton* rbEqual;
    TSEdit* edEquals;
    TSpeedButton* sbList;
    QRadioButton* rbGreaterThan;
    TSEdit* edGreaterThan;
    QRadioButton* rbLessThan;
    TSEdit* edLessThan;
    QRadioButton* rbRange;
    TSEdit* edGreaterAnd;
    QLabel* lbAndLess;
    TSEdit* edAndLess;
    QPlainTextEdit* Memo1;

protected:
    bool event(QEvent* e) override;

private:
    TZazCustomQuery* SelectedQuery() const;
    QString SelectedKey() const;
    void SetOperator(const QString& op);
    // Leaving a value edit: checked, then stored as the first or second value.
    void ValueExit(TSEdit* edit, int valueField);
    void Guarded(const std::function<void()>& command);
};
