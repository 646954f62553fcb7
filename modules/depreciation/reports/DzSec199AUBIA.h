#pragma once
// "Sec 199A UBIA support": the assets that count for the unadjusted basis
// immediately after acquisition of qualified property, with the total the
// return reports, then, for an individual's or a trust's activities, the
// same entry by entry with each entry's basis.

#include "host/app/print/SuppSch.h"

#include <QString>

#include <memory>
#include <vector>

class TAsset;

// The assets of one printer, as the printer prints them.
struct TUBIAItem {
    int Group = 0;
    QString Description;
    QString DateAcq;
    QString Life;
    qint64 Cost = 0;
};

// What both printers share: the columns, the rows of the assets that
// qualify and the total under them.
class TPrintUBIABase : public TPrintGeneric {
public:
    using TPrintGeneric::TPrintGeneric;
    int GetCount() override;
    // Whether the loaded asset is one of this printer's.
    virtual bool Qualifies(const TAsset& asset) = 0;
    // The total under the rows.
    virtual qint64 Total() = 0;
    void PrintIt(TObjSuppSchs* sender) override;

protected:
    std::vector<TUBIAItem> Items();
    // The headings other than the amount's, on line y.
    void PrintColumnHeadings(int y);
};

class TPrintUBIAAll : public TPrintUBIABase {
public:
    TPrintUBIAAll(TObjSuppSchs* set, TClassParameters* parameters);
    bool Qualifies(const TAsset& asset) override;
    // Only for individuals, trusts, partnerships and S corporations.
    bool Needed() override;
    qint64 Total() override;
    int PrintHdr(TObjSuppSchs* sender) override;
};

class TUBIAActivityParameters : public TClassParameters {
public:
    explicit TUBIAActivityParameters(int act) : act(act) {}
    int act;
};

class TPrintUBIAActivityRecord : public TPrintUBIABase {
public:
    TPrintUBIAActivityRecord(TObjSuppSchs* set, TClassParameters* parameters);
    int CurrAct = 0;
    QString CurrIndex4562;
    bool Qualifies(const TAsset& asset) override;
    qint64 Total() override;
    int PrintHdr(TObjSuppSchs* sender) override;
    // The entry's caption: the form's name and the entry's description.
    QString Caption() const;
};

// One block per Form 4562 entry of an activity that holds qualifying assets.
class TPrintUBIAActivity : public TPrintGeneric {
public:
    TPrintUBIAActivity(TObjSuppSchs* set, TClassParameters* parameters);
    int CurrAct = 0;
    // The entries of the activity's qualifying assets, in the order first met.
    std::vector<int> ilRecord;
    bool Needed() override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;

private:
    std::unique_ptr<TPrintUBIAActivityRecord> FRecord;
};

// Prints the statement with the print routines (into the document being rendered).
void PrintSec199AUBIA();
