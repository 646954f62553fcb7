#pragma once
// Schedule B (schedule of contributors): the rule answers of its first page
// and the contributor list of its Parts I to III. The 990 data file keeps both
// records through remote records of the main data module. The module answers
// whether the organization files Schedule B, the page descriptors of its
// input page and print pages, and rolls its data into the next year. Its
// print events and continuation pages are defined with the other print
// events of the 990 (modules/exempt/print), as the main module's are.

#include "host/runtime/calc/DataModule.h"

#include <QString>

class TCalcSchedule;
class TQoformInfo;
class TfiList;

// The organization kinds the rules tell apart, sorted from the exempt
// section text: "c3" is 501(c)(3), "c7810" 501(c)(7), (8) or (10).
enum class TSchBKind { Other, C3, C7810 };
TSchBKind SchBKind(const QString& exemptStatus);

class TDmNClc;
// Schedule B's General Rule left unanswered while the contributions of the
// 990-EZ's line 1 could hold $5,000 from one contributor: nobody has said
// whether the schedule is required.
bool SchBGeneralRuleUnanswered(const TDmNClc& main);
// The 990-EZ's Item H, "Schedule B not required": on the preparer's answer,
// or where the contributions cannot reach $5,000 from anyone.
bool SchBNotRequiredChecked(const TDmNClc& main);

class TDm990SchB final : public TControlledDataModule {
public:
    TDm990SchB();
    ~TDm990SchB() override;

    // "SchB$": the rules answered "Y" or "N" (empty: not answered) and the
    // two totals of the special rules for 501(c)(7), (8) and (10).
    TSimpleHeader* ioSchB = nullptr;
    TCalcElement *ceBrbGen = nullptr, *ceBrbSpec1 = nullptr, *ceBrbSpec2 = nullptr, *ceBrbSpec2Amt = nullptr,
                 *ceBrbSpec3 = nullptr, *ceBrbSpec3Amt = nullptr;
    // "SchBDonors$": one row per contributor; its number on every part of
    // the schedule is its row from 1.
    TEmbeddedSchHeader* ioSchBDonors = nullptr;
    TCalcSchedule* soSchBDonors = nullptr;

    // Whether the organization files Schedule B, for the organization of
    // that exempt section (the main module's when none is given).
    bool FileB(const QString& exemptStatus) const;
    bool FileB() const;
    // Any of the general rule and the three special rules answered Yes.
    bool InputSchBGetInUse() const;
    static QString InputSchBGetClassName() { return QStringLiteral("Tfm990SchB_10"); }

    // A row belongs on the Part II (non-cash) pages; on the Part III pages
    // (a gift of 1,000 or more with its purpose, use, holding or transferee).
    bool IsNonCash(int row) const;
    bool IsPartIII(int row) const;

    // ---- print events and continuation pages (modules/exempt/print)
    void PrintSchB1Print(TQoformInfo* Sender);
    void PrintSchB2Print(TQoformInfo* Sender);
    void PrintSchB3Print(TQoformInfo* Sender);
    void PrintSchB4Print(TQoformInfo* Sender);
    void PrintPrepareSchB2();
    void PrintPrepareSchB3();
    void PrintPrepareSchB4();
    // The rows of Parts I, II and III a page holds.
    static constexpr int ContributorsPerPage = 6, NonCashPerPage = 6, PartIIIPerPage = 4;

    // Carries the rule answers and each contributor's name, address and
    // kind of contribution; empties the amounts and the gift details.
    void Rollover();

    // The cell of a contributor row as text.
    QString Cell(int row, QStringView column) const;

protected:
    void InitializeCalcComponent() override;
};

extern TDm990SchB* Dm990SchB;
TDm990SchB* DmSchB();
