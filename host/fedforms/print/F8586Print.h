#pragma once
// Form 8586, the low-income housing credit, and the Forms 8609-A of its
// buildings. The module keeps the year's credit (figured on the forms and
// entered) and no building of its own: Form 8586 prints the credit with
// the other lines blank, and Form 8609-A prints blank when every form
// prints.

#include "host/fedforms/print/FedPrintPage.h"

#include <functional>

class TQoformInfo;

enum : int {
    s8586Credit = 1,  // the year's credit, calculated or as entered
};

// Form 8586's print event: the credit the module holds, else blank.
void Print8586Print(TQoformInfo* sender);

// "Form 8609-A" blank when every form prints (all): the module lists no
// building whose statement the form would carry, so none otherwise.
void PrintPrepare8609A(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
