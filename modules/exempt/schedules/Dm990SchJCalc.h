#pragma once
// Schedule J of Form 990: compensation information. The module keeps Part I
// (questions on expense policies, how compensation is set and special forms
// of compensation); the Part II figures of each person live in the main data
// module, in the one-line Schedule J record nested in the person's row of the
// Part VII list, where the Part VII calculator derives base compensation and
// the totals. The 990 data file keeps Part I through the main data module's
// remote record.

#include "host/runtime/calc/DataModule.h"

#include <QString>
#include <QStringList>

#include <vector>

class TCalcSchedule;

class TDm990SchJ final : public TControlledDataModule {
public:
    TDm990SchJ();
    ~TDm990SchJ() override;

    // "SCHJ$": Part I in line order. The line 1a and line 3 boxes hold their
    // checked value or nothing; the "YN" answers "Y", "N" or nothing.
    TSimpleHeader* ioSchJ = nullptr;
    TCalcElement *ceClassTrav = nullptr, *ceTravCompans = nullptr, *ceGrossUpPymt = nullptr,
                 *ceDiscretAcct = nullptr, *ceHousAllow = nullptr, *cePymt4Res = nullptr, *ceClubDues = nullptr,
                 *cePersSrvc = nullptr, *ceWritPolicyYN = nullptr, *ceSubstantReqYN = nullptr,
                 *ceCompComm = nullptr, *ceIndConsult = nullptr, *ceOthOrg990 = nullptr, *ceEmpContract = nullptr,
                 *ceCompSurvey = nullptr, *ceBoardApprov = nullptr, *ceSevPaymtYN = nullptr,
                 *ceSuppNonQualYN = nullptr, *ceEquityCompYN = nullptr, *ceCompFilOrgYN = nullptr,
                 *ceCompRelOrgYN = nullptr, *ceCompNetFilOrgYN = nullptr, *ceCompNetRelOrgYN = nullptr,
                 *ceAnyNonFixPymtYN = nullptr, *ceInitContExcepYN = nullptr, *ceRebuttProcYN = nullptr;

    // The 26 Part I answers in record order.
    std::vector<TCalcElement*> PartI() const;
    // The check boxes of lines 1a and 3 in record order. A box holds its own
    // checked value ("FirstClass", "CompCom" ...), not "Y": it is marked
    // when it holds anything.
    std::vector<TCalcElement*> Line1aBoxes() const;
    std::vector<TCalcElement*> Line3Boxes() const;
    static bool Marked(const ICalcElement* box);
    bool AnyLine1aMarked() const;

    // Form 990 Part IV line 23 answered Yes: both input pages belong to the
    // return.
    static bool InputSchJ2GetInUse();
    // Part I prints once any of its answers is given.
    bool PrintSchJp1GetInUse() const;
    // Part II prints for a Part VII list that has a person.
    static bool PrintSchJp2GetInUse();

    // ---- Part II: the persons of Part VII that have a Schedule J entry
    // The person's Schedule J record, or none when the person has none.
    static TCalcSchedule* Record(int person);
    // The columns the Part VII calculator derives; a record holding only
    // those holds nothing the preparer entered.
    static const QStringList& DerivedColumns();
    // The person's record holds an entry of the preparer's.
    static bool HasEntry(int person);
    // The Part VII rows with an entry, in list order.
    static std::vector<int> EntryRows();
    // The row after walking from `from` past `count` persons with an entry
    // (or to the end of the list).
    static int Advance(int from, int count);
    // The record's field as text; empty when the person has no record.
    static QString Field(int person, QStringView column);

    // Part II lines a page, on the first page and on every continuation page.
    static constexpr int PersonsAPage = 16;

    // Lines 4a and 5a to 9 are answered afresh each year; lines 1 to 3, 4b
    // and 4c carry over.
    void Rollover();

    // The explanations' keys in the notes (group "SchJ").
    static inline const QString NotRequiredKey = QStringLiteral("SchJNotReq");
    static inline const QString OrgProvidedKey = QStringLiteral("SchJOrgProv");
    static inline const QString NoWrittenPolicyKey = QStringLiteral("SchJNoWritPol");
    static inline const QString PaymentInfoKey = QStringLiteral("SchJPmtInfo");
    static inline const QString ContingentRevenueKey = QStringLiteral("SchJContRev");
    static inline const QString ContingentEarningsKey = QStringLiteral("SchJContEarn");
    static inline const QString NonFixedKey = QStringLiteral("SchJNonFix");
    static inline const QString ContractKey = QStringLiteral("SchJContract");
    static inline const QString NotesGroup = QStringLiteral("SchJ");

protected:
    void InitializeCalcComponent() override;
};

// The one Schedule J data module while the module library is loaded.
extern TDm990SchJ* Dm990SchJ;
TDm990SchJ* DmSchJ();
