#pragma once
// What the Schedule K-2 page tests share: a demo pass-through client opened
// through the host as the preparer opens it from the client list (the
// partnership CEDARRID by default, the S corporation GRANITEP), its side
// list, and the K-2 module's pages turned to.

#include "host/fedforms/pages/PageBed_fixture.h"

#include <QString>
#include <QStringList>

class TDmSchK2;
class TDmSchK3;
class TPassThruReturn;

namespace BedK2 {

// A Schedule K-2 as a preparer would leave it, for pictures and walks: the
// general and passive categories, gross income by country and category
// (a totals-only line among them) with an other-income item, deductions
// with a line 32 product line and an other allocable deduction, Canadian
// taxes, a splitter arrangement, a high-tax entry, the asset grid's main
// lines, a 10%-owned corporation and a CFC, a loan from a partner and an
// oil and gas corporation. Everything goes in through the module's tables.
void FillDemoK2();

// Two partners (or shareholders) for Schedule K-3: "Alder Holdings LLC" at
// 25 % and "Birch Family Trust" at 75 %, the first made current, and the K-3
// module calculated. Answers their IDs, first and second.
QStringList AddTwoPartners();

}  // namespace BedK2

class TK2Bed : public TDemoPageBed {
public:
    // Opens the demo client; one that did not open raises Exception.
    explicit TK2Bed(const QString& client = QStringLiteral("CEDARRID"));
    ~TK2Bed() override;
    TK2Bed(const TK2Bed&) = delete;
    TK2Bed& operator=(const TK2Bed&) = delete;

    TDemoDataClient Demo;
    TDemoDataClient& DemoClient() override { return Demo; }
    TfmSide* SideBar() override;
    TPassThruReturn& Return();

    // A page of the K-2 module, turned to as the side list does.
    TPageForm* TurnTo(TQoformInfo* TDmSchK2::*page);
    // A page of the K-3 module, likewise.
    TPageForm* TurnTo(TQoformInfo* TDmSchK3::*page);

    // Saves (the Save button), closes, starts a new session of the host
    // and opens the client again. Raises Exception when a step fails.
    void SaveAndReopen();
};
