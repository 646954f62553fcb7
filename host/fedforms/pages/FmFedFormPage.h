#pragma once
// The entry pages of the federal forms the 990-T reads: one page class for
// every form, built from the form's table of lines. A line is an entry of
// the form's module (an amount the preparer types, stored with the client)
// or a figure the module calculates (shown, never typed over). Each form's
// page is registered by its own class name, so a page descriptor names it
// like any other page.

#include "host/fedforms/FedFormRecords.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class TQoformInfo;

struct TFedLine {
    QString Line;      // the form's line number, "" for none
    QString Caption;   // the line's text
    QString CalcPath;  // "DmSchD.ce1120DSTGain"; "" for a line the return carries no figure to
    bool Entered = true;
    // A Yes/No answer ("Y"/"N") in place of an amount.
    bool YesNo = false;
    // A date in place of an amount.
    bool IsDate = false;
    // A box the preparer checks ("Y") in place of an amount.
    bool Box = false;
    // A text (an identifying number, a percentage) in place of an amount.
    bool IsText = false;
    // The most characters the text takes, and shows, 0 for a short text of
    // no set length.
    int Length = 0;
    // An explanation the form asks to attach: a text across the page.
    bool Explanation = false;
    // The control's name where the page shows the element twice, once by
    // each year's form ("" for the name the element gives).
    QString Name = {};
    // One box of the form's to check (value, caption) in place of an
    // amount: checking one gives the element its value and clears the others.
    std::vector<std::pair<QString, QString>> Choices = {};
};

// A list of the form's (a table of its module) shown under a section's
// lines, with buttons that add and delete its rows.
struct TFedGrid {
    QString TablePath;  // "Dm4626.so4626CFC"
    QStringList Columns;
    QStringList Captions;
    QString RowName;  // what a row is, for the buttons ("member")
    // What each column's cells accept, in column order (none: any text).
    QList<TFieldType> Types = {};
    // Refuses a cell's entry with a message naming the field; "" takes it.
    std::function<QString(int row, const QString& column, const QString& entry)> Check = {};
    // The table path of the grid above whose current row's nested table
    // this grid lists ("" for a table of the module); TablePath then names
    // the nested table under it ("Dm8697.so8697Contracts.Years").
    QString Outer = {};
    // The columns the module figures: shown, never typed over.
    QStringList Figured = {};
    // Where the rows are made when it is not this page: the grid only shows
    // them (every column, no add or delete) and says where they are made.
    QString MadeIn = {};
};

// The grid of a module's list whose columns are declared as the form's
// lines (TListColumn): each column under its line and caption, typed by
// what it takes, the figured ones only shown.
TFedGrid ListGrid(const QString& tablePath, const std::vector<TListColumn>& columns, const QString& rowName,
                  std::function<QString(int row, const QString& column, const QString& entry)> check);

// A button under a section's lines that opens another page.
struct TFedButton {
    QString Name;  // "bb3800LineDetail"
    QString Caption;
    std::function<void()> Pressed;
};

struct TFedSection {
    QString Title;
    std::vector<TFedLine> Lines;
    std::vector<TFedGrid> Grids = {};
    std::vector<TFedButton> Buttons = {};
    // The returns' years the section's lines are the form's (0: no bound).
    // Out of them the page shows it only while it holds an entry, which is
    // kept and can be seen and cleared.
    int FromYear = 0;
    int ToYear = 0;
    // Lines only a file of an earlier version fills: shown only while they
    // hold an entry, which can be seen and cleared.
    bool KeptOnly = false;
};

struct TFedFormPage {
    QString ClassName;    // "TFmFed2220"
    QString Form;         // "2220": the name a return asks for the page by
    QString Title;        // "Form 2220"
    QString Description;  // the descriptor's description
    std::vector<TFedSection> Sections;
    // The class name the returns' descriptors already give the form's page
    // ("TFm4952"), registered for the same page; "" for none.
    QString Alias = {};
};

// Every federal form page, in form order.
const std::vector<TFedFormPage>& FedFormPages();
// The page of a form ("SchD1120", "4797", "2220" ...); none for a form
// without a page.
const TFedFormPage* FindFedFormPage(const QString& form);

// The entries of a section as a page of form shows them: its lines, its
// lists with their buttons, its other buttons.
TSectionDef FedSectionDef(QWidget* form, const TFedSection& section, std::function<void()> changed = {});

class TFmFedForm final : public TPageForm {
public:
    TFmFedForm(const TFedFormPage& page, QWidget* parent = nullptr);
    const TFedFormPage& Form() const { return FPage; }
    // The control of a line: "ed" + the element's name ("edce2220PenaltyOvr").
    static QString ControlName(const TFedLine& line);
    // The title label of the page's section n ("lbSection2").
    static QString SectionName(int n);

    void PageCreate() override;
    void Recalculate(QObject* sender) override;
    void PageTurn(QObject* sender) override;
    void DoDeactivate() override;

private:
    // Each grid of a nested table lists the one of its outer grid's current
    // row (none without a row): the rows, and with them their nested
    // tables, change with the client and with each row added or deleted.
    void ShowNestedTables();
    // Shows a section of other years than the return's only while it holds an entry.
    void ShowSectionsOfTheYear();

    const TFedFormPage& FPage;
};

// What an entry on the page of a descriptor recalculates (the figures the
// page shows come from its return): each entry, a row added or deleted
// included, runs it, and the page then shows what it figured. Without one
// an entry changes only its own element and the figures wait for the next
// page turn. Kept with the descriptor.
void SetFedFormEntryRecalculation(TQoformInfo* descriptor, std::function<void()> recalculate);

// A page descriptor for a form's page, owned by owner: an input page with
// the form's description and class. None for a form without a page. The
// return attaches it to its page list and to the federal forms' links
// (DmFed->FormInfos).
TQoformInfo* MakeFedFormDescriptor(const QString& form, QObject* owner);
// Gives a return's existing descriptor the form's page: its class (unless
// it names the page by the form's alias already), an in-use answer of
// whether an entry of the page holds a figure, and the return's
// recalculation to run on each entry, so that every page's figures follow
// what is typed. Answers whether the form has a page.
bool AttachFedFormPage(TQoformInfo* info, const QString& form, std::function<void()> recalculate);
// An entry of the form's page holds a figure.
bool FedFormPageHoldsEntries(const QString& form);
// An entry of the section holds a figure, or one of its lists a row.
bool FedSectionHoldsEntries(const TFedSection& section);

// How the return turns the host to a detail page (the page shown now kept
// for Back): a button of a form's page opens the detail page of a form
// ("3800Line", "8609A") of the return the federal forms serve; without a
// turner, or a return with that page, the button does nothing.
void SetFedDetailPageTurner(std::function<void(const QString& form)> turn);
void OpenFedDetailPage(const QString& form);

void RegisterFedFormPages();
void UnRegisterFedFormPages();
