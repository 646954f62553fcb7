#pragma once
// Form 4562, depreciation and amortization: its two pages, printed for each
// form of the client's activities from the federal Form 4562 module, and the
// Section 179 summary page that carries Part I for the return when the
// client files more than one form.
//
// A return prepares them so (the depreciation module, the 990-T and the
// corporation alike):
//   SetFedNameOnReturn(name, ein);
//   dm4562->PrintSetup = {summaryDescription, linkCallback};
//   TWhich4562::No4562s(...)   // forms the return overrides, if any
//   if (Should4562SummaryPrint()) list.Add(summary descriptor);
//   PrintPrepare4562s();
// and its summary descriptor takes Print4562Pg1GetClassName and Print4562Pg1Print.
// A return whose own statements carry the rows past the forms' room asks
// PrintPrepare4562s(T4562Continued::ReturnStatements) and registers
// TPrint4562 in its statement set.

#include "host/fedforms/print/DeprecListStatement.h"

#include <QString>

class TQoformInfo;

// The summary page prints: Part I holds a figure and more than one form prints.
bool Should4562SummaryPrint();
// The summary page's class and print event (Part I of the return).
QString Print4562Pg1GetClassName();
void Print4562Pg1Print(TQoformInfo* sender);

// One form's pages: PageParam names the form (Form4562PageParam).
void Print4562FormPg1Print(TQoformInfo* sender);
void Print4562FormPg2Print(TQoformInfo* sender);
int Form4562PageParam(int activity, int entry);

// Where the rows past a form's room print.
enum class T4562Continued {
    // A statement of their own after each form's pages ("4562 Supp Schs - ...").
    OwnStatement,
    // Among the return's own statements, by TPrint4562: the return's
    // statement set carries them, and no page of their own is made.
    ReturnStatements,
};

// Adds page 1 of every form that prints, page 2 where the form has listed
// property or amortization, and (OwnStatement) the statement of the rows
// past the form's room, as temporary descriptors ("4562 Pg 1 - ...", "4562
// Pg 2 - ...", "4562 Supp Schs ..."); records whether the summary carries
// Part I. The caller moves them into its list (AddTempToList). Answers the
// forms prepared.
int PrintPrepare4562s(T4562Continued continued = T4562Continued::OwnStatement);

// The rows past the room of every form that prints (and of the summary's
// Part I), as an item of a return's statement set: each list under the
// form's name and the line it continues. The forms are those the last
// PrintPrepare4562s with ReturnStatements prepared.
class TPrint4562 final : public TDeprecListPrinter {
public:
    TPrint4562(TObjSuppSchs* set, TClassParameters* parameters);
};

// When the list (its pages and those still temporary) holds no Form 4562
// page 1 or page 2, adds that page blank ("Blank 4562 pg 1", "Blank 4562 pg
// 2"), owned by `owner`: the full return always carries the form.
class TfiList;
class QObject;
void AddBlank4562PagesWhereMissing(TfiList& list, QObject* owner);
