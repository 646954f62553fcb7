#pragma once
// Schedule L of Form 1118, foreign tax redeterminations: its page and the
// print preparation that adds it to a return's print list.
//
// No module of this build keeps a foreign tax redetermination: the page
// prints only as the blank form of every form's print list, its boxes
// empty for the preparer.

#include "host/fedforms/print/FedPrintPage.h"

class TFmz1118SchL final : public TFmzPage {
public:
    explicit TFmz1118SchL(QWidget* parent = nullptr);
};

// The blank "Form 1118 Sch L" after the pages listed so far when every form
// prints (all); nothing otherwise, as the return holds nothing to report on it.
void PrintPrepare1118SchL(bool all);
