#pragma once
// A signed-in preparer with a firm (Harbor Accounting of Springfield, IL),
// an open exempt-organization client ACMEFOUN, Acme Foundation, with an
// addressee and address, and the print date of 03/14/2025: what the
// client's letters and bill are made for.

#include "host/app/AppTestBed_fixture.h"
#include "host/app/DmCommon.h"

#include <QString>

class TClientBed {
public:
    TClientBed();

    // The client's archive of 2024.
    QString Archive() const { return ClientFile + QStringLiteral("24Z"); }

    TAppTestBed Bed;
    TDmCommon Common;
    QString ClientFile;
};
