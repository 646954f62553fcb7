#pragma once
// The continuation pages of a part whose rows outgrow its official page: one
// temporary print-list page per page of rows past the official page's, each
// holding its first grid row (PageParam) and its page number within the part
// (Tag, from FirstNumber), put into the list after the page that asked.

#include <QString>

#include <vector>

class TQoformInfo;
class TfiList;

struct TContinuation {
    std::vector<int> Rows;  // the grid rows the part prints, in order
    int OnForm;             // rows the official page holds
    int PerPage;            // rows a continuation page holds
    QString Caption;        // the page number follows it
    QString PageClass;
    void (*OnPrint)(TQoformInfo*);
    TQoformInfo* OfficialPage;  // its link is the continuation pages' link
    // With every form printed and no continuation page: the official page
    // again in its place, blank (none when empty).
    QString BlankForm = {};
    QString BlankCaption = {};
    // The number of the first continuation page: 2 where the official page
    // counts as page 1 of the part, 1 where the continuation pages count
    // apart from it.
    int FirstNumber = 2;
};

// Answers the number of continuation pages added.
int PrepareContinuation(const TContinuation& part, TfiList& list);

// The rows from a grid row on.
std::vector<int> RowsFrom(const std::vector<int>& rows, int first);
