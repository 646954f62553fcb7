#pragma once
// What the Form 1118 page tests share: the demo museum's 990-T (a
// corporation) or a demo corporation opened in the real main window, the
// pages of the Form 1118 module turned to, and the rows a test starts from.

#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QString>

class TDm1118;

namespace Bed1118 {

// A foreign corporation; answers its "ID".
QString AddCorporation(const QString& name, const QString& country = {});
// A Form 1118 of the category (and country) made the one worked on, as the
// list page makes it; answers its row of so1118.
int Add1118(const QString& category, const QString& country = {}, const QString& paidOrAccrued = QStringLiteral("Paid"));
// A Schedule A and B row of the 1118 for a corporation (code empty) or a
// single-line code; made current; answers its row.
int AddSchARow(int form, const QString& corpId, const QString& code = {});

// A Form 1118 as a preparer would leave it, for pictures and walks: a
// general-category 1118 on the paid basis with a Norwegian subsidiary's
// income and taxes (two currency conversion lines), a high-tax kickout
// code row, a product line on Schedule H, a Schedule I row and a Schedule L
// redetermination with a contested tax. Answers the 1118's row.
int FillDemo1118();

}  // namespace Bed1118

// The demo museum (BAYSIDEM), whose 990-T is a corporation's.
class T990T1118Bed : public TPageBed {
public:
    T990T1118Bed();
    // The Form 1118 list page, from the 990-T's descriptor.
    TPageForm* TurnToList();
    // A schedule page of the Form 1118 module.
    TPageForm* TurnTo(TQoformInfo* TDm1118::*page);
};

// A demo corporation (the marina by default).
class TCorp1118Bed : public TCorpPageBed {
public:
    TCorp1118Bed() = default;
    explicit TCorp1118Bed(const QString& client) : TCorpPageBed(client) {}
    TPageForm* TurnToList();
    TPageForm* TurnTo(TQoformInfo* TDm1118::*page);
};
