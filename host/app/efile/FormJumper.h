#pragma once
// From an e-file problem to the control behind it: the page the problem names
// is shown through the host, the row of a grid it names made current, and
// the control focused by name. A module's jumper overrides SetJumpParameters
// to make rows current in grids the base cannot find from the control alone
// (a detail page of a list, a nested grid).

#include <QString>

class TControlledDataModule;
class TPageForm;
class TQoformInfo;
class TReturn;
struct TErrorItem;

class TFormJumperBase {
public:
    TFormJumperBase(TControlledDataModule* dataModule, TReturn* aReturn);
    virtual ~TFormJumperBase();
    TFormJumperBase(const TFormJumperBase&) = delete;
    TFormJumperBase& operator=(const TFormJumperBase&) = delete;

    // Shows the problem's page (the return's SetActivePage, else TaxApi's),
    // makes its row current and focuses its control. False when the problem
    // names no page or the control cannot take the focus. A page that refuses
    // to be left raises (EInvalidEntry) and nothing changes.
    bool JumpTo(const TErrorItem& entry);

    // Keeps the page, its name and the control text; a text with commas
    // gives the row, the further texts and the control to focus. A row's
    // control may be named by its column ("1,RelTIN"): the page's control
    // bound to that column, or the grid listing it, is the one focused.
    virtual void SetJumpParameters(const TErrorItem& entry);

    // "2,Rent,0,SEdit3" gives row 2, "Rent", "0", "SEdit3"; "0,SEdit4" row 0
    // and "SEdit4"; a plain name row -1. A row that is no number is -1.
    static void SplitItUp(const QString& text, int& row, QString& first, QString& second, QString& control);

    TControlledDataModule* DataModule() const { return FDataModule; }
    TReturn* Return() const { return FReturn; }
    TQoformInfo* Page() const { return FPage; }
    // The component name of the page's descriptor.
    const QString& PageName() const { return FPageName; }
    const QString& ControlText() const { return FControlText; }
    const QString& FocusControl() const { return FFocusControl; }
    void SetFocusControl(const QString& name) { FFocusControl = name; }
    int Row() const { return FRow; }
    const QString& FirstText() const { return FFirst; }
    const QString& SecondText() const { return FSecond; }

protected:
    // Makes the row current in the table of the focus control (a control
    // bound to a column, or a grid) when that table has the row.
    void ShowRow(TPageForm* form);

private:
    TControlledDataModule* FDataModule;
    TReturn* FReturn;
    TQoformInfo* FPage = nullptr;
    QString FPageName;
    QString FControlText;
    QString FFocusControl;
    int FRow = -1;
    QString FFirst;
    QString FSecond;
};
