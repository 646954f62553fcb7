#pragma once
// The pages a federal form prints a variable number of (one per sale, per
// exchange, per category): each a temporary descriptor of the host's form
// list, placed after the pages listed so far.

#include <QString>

#include <functional>

class TQoformInfo;

struct TFedTempPage {
    QString Description;  // what the print list names it: "Form 6252", "Form 1116 p2"
    QString Hint;
    QString PageForm;     // the page's class
    int PageParam = 0;    // the row or page the print event prints
    std::function<void(TQoformInfo*)> OnPrint;
    // The entry page a jump from the printed page goes to, asked when the
    // jump is made: the return may have handed over other pages since.
    std::function<TQoformInfo*()> Link;
};

// Hands the page to the form list as a temporary descriptor.
void AddFedTempPage(const TFedTempPage& page);
