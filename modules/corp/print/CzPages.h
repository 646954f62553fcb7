#pragma once
// The corporation's print pages: each is layout data over the official
// form's page (the readable substitute for a year without the IRS's form,
// the IRS's own page through its map where one ships), and the print
// events that fill the print slots a page reads before it is drawn.

#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPage.h"

#include <QString>

class TQoformInfo;

// Form 1120, page 1: the heading, income, deductions, tax and payments, and
// the signature block. One layout serves every year.
class TFmCz11201_18 final : public TPrintPageForm {
public:
    explicit TFmCz11201_18(QWidget* parent = nullptr);
    // Gives the preparer's signature its type; the page runs it when it is
    // made, before the host binds and draws it.
    void PageFormCreate(QObject* sender);
    void PageCreate() override { PageFormCreate(this); }
};

// The print events of the Form 1120 pages: each clears the print slots and
// fills those its page reads.
struct TCzPrint {
    // Page 1: the name block, the boxes and amounts the page reads from
    // slots, the paid preparer's block and the return date.
    static void LoadFormPage1(TQoformInfo* sender);
    // The corporation's city line: city, state and ZIP, or for a foreign
    // address city, province, country and postal code.
    static QString GetCityLine();
};
