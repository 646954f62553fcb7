#pragma once
// Schedule G of Forms 990 and 990-EZ (fundraising and gaming): the
// professional fundraisers and fundraising methods (Part I), the fundraising
// events (Part II) and gaming (Part III). The 990 data file keeps the five
// records through the main data module's remote records. The module totals
// its grids and hands the event and gaming figures to the return: the 990-EZ
// lines 6b and 6c and the totals the Schedule G pages show.
//
// Every amount is a 64-bit whole-dollar figure; a blank reads zero.

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

#include <QString>

class TDmNClc;

// Part I: one row per professional fundraiser; what the organization kept
// is the gross receipts less what the fundraiser was paid or retained.
class TclcSchGActivities final : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;
    void CalcRecord() override;
    // Each total as text: empty unless above zero.
    QString GetTotGrossRcpt() const;
    QString GetTotAmtToCntr() const;
    QString GetTotNetToOrg() const;
    qint64 TotGrossRcpt() const { return FTotGrossRcpt; }
    qint64 TotAmtToCntr() const { return FTotAmtToCntr; }
    qint64 TotNetToOrg() const { return FTotNetToOrg; }

protected:
    void ZeroTotals() override;
    void AddRecordToTotals() override;

private:
    qint64 FTotGrossRcpt = 0, FTotAmtToCntr = 0, FTotNetToOrg = 0;
};

// Part II: one row per event; gross revenue is the receipts less the
// contributions among them, direct expenses the six expense columns.
class TclcSchGEvents final : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;
    void CalcRecord() override;

    // The nine amount columns of an event, in the form's line order (lines
    // 1 to 9), and the total of each over every event.
    static const QStringList& AmountColumns();
    qint64 Total(QStringView column) const;

    // Each total as text: empty unless above zero.
    QString GetTotalReceipts() const;
    QString GetTotalCharitable() const;
    QString GetTotalRevenue() const;
    QString GetTotalCashPrizes() const;
    QString GetTotalNonCashPrizes() const;
    QString GetTotalFacilityCosts() const;
    QString GetTotalFood() const;
    QString GetTotalEntertainment() const;
    QString GetTotalOtherExpenses() const;
    QString GetTotalExpenses() const;

protected:
    void ZeroTotals() override;
    void AddRecordToTotals() override;

private:
    qint64 FTotReceipts = 0, FTotCharitable = 0, FTotRevenue = 0, FTotCashPrize = 0, FTotNonCashPrize = 0,
           FTotFacilityCost = 0, FTotFood = 0, FTotEntertainment = 0, FTotOtherExp = 0, FTotTotalExp = 0;
};

// Part III: three rows (bingo, pull tabs, other gaming) whose totals are
// the module's column (d) elements.
class TclcSchGGaming final : public TclcSchedule {
public:
    TclcSchGGaming(class TDm990SchG& owner, TCalcSchedule* table) : TclcSchedule(table), G(owner) {}
    void CalcTotals() override;

private:
    TDm990SchG& G;
};

class TDm990SchG final : public TControlledDataModule {
public:
    TDm990SchG();
    ~TDm990SchG() override;

    // "SCHGACTIVITIES$": Part I fundraisers
    TEmbeddedSchHeader* ioSchGActivities = nullptr;
    TCalcSchedule* soSchGActivities = nullptr;

    // "SCHGP1ACTIVITIES$": Part I lines 1 to 3
    TSimpleHeader* ioSchGp1Activities = nullptr;
    TCalcElement *ceGActMailSol = nullptr, *ceGActEMailSol = nullptr, *ceGActPhoneSol = nullptr,
                 *ceGActInPersSol = nullptr, *ceGActNonGovGrant = nullptr, *ceGActGovGrant = nullptr,
                 *ceGActSpeEvent = nullptr, *ceGActAgreemnt = nullptr, *ceGActLicStates = nullptr,
                 *ceGActAllStates = nullptr;

    // "SCHGEVENTS$": Part II events
    TEmbeddedSchHeader* ioSchGEvents = nullptr;
    TCalcSchedule* soSchGEvents = nullptr;

    // "SCHGGAMING$": Part III columns, rows bingo, pull tabs, other gaming
    TEmbeddedSchHeader* ioSchGGaming = nullptr;
    TCalcSchedule* soSchGGaming = nullptr;

    // "SCHGPG3GAMING$": Part III lines 9 to 17, in record order
    TSimpleHeader* ioSchGp3Gaming = nullptr;
    TCalcElement *ceGameHasMultiStates = nullptr, *ceGameSingleState = nullptr, *ceGameMultiStates = nullptr,
                 *ceGameOrgLicensedYN = nullptr, *ceGameOrgLicRevokedYN = nullptr, *ceGameOpNonMbrYN = nullptr,
                 *ceGameOrgAMbrOfYN = nullptr, *ceGamePctOpInFac = nullptr, *ceGamePctOpOutFac = nullptr,
                 *ceGameOpBusPers = nullptr, *ceGameOpName = nullptr, *ceGameOpAddr = nullptr,
                 *ceGameOpCity = nullptr, *ceGameOpState = nullptr, *ceGameOpZip = nullptr,
                 *ceGameOp3rdPartyYN = nullptr, *ceGameOpOrgAmt = nullptr, *ceGameOp3rdPartyAmt = nullptr,
                 *ceGameOp3rdBusPers = nullptr, *ceGameOp3rdName = nullptr, *ceGameOp3rdAddr = nullptr,
                 *ceGameOp3rdCity = nullptr, *ceGameOp3rdState = nullptr, *ceGameOp3rdZip = nullptr,
                 *ceGameMgrBusPers = nullptr, *ceGameMgrName = nullptr, *ceGameMgrComp = nullptr,
                 *ceGameMgrType = nullptr, *ceGameRqqCharityDistYN = nullptr, *ceGameRqqCharityDist = nullptr;

    // Not stored: Part III column (d), line 7 and line 8
    TLimboHeader* ioSchGClc = nullptr;
    TCalcElement *ceTotGrossRev = nullptr, *ceDirExpSum = nullptr, *ceNetGamingIncSum = nullptr,
                 *ceTotCashPrize = nullptr, *ceTotNoncashPrize = nullptr, *ceTotFacilityCost = nullptr,
                 *ceTotOtherExp = nullptr;

    TclcSchGActivities* csSchGActivities = nullptr;
    TclcSchGEvents* csSchGEvents = nullptr;
    TclcSchGGaming* csSchGGaming = nullptr;

    // Recomputes the grids the sender concerns (nil: all) and hands their
    // totals to the return.
    void CalculateAllSchedules(TDmNClc& n, QObject* sender);
    // Next year's schedule keeps who and how, not how much.
    void Rollover();

    QString Cell(TCalcSchedule* table, int row, QStringView column) const;

    // The explanations' keys in the notes.
    static inline const QString NotesGroup = QStringLiteral("SchG");
    static inline const QString Part1NotRequiredKey = QStringLiteral("SchG1NotReq");
    static inline const QString NotRequiredKey = QStringLiteral("SchGNotReq");
    static inline const QString Part3NotRequiredKey = QStringLiteral("SchG3NotReq");
    static inline const QString NoLicenseKey = QStringLiteral("SchGNoGameLicense");
    static inline const QString LicenseRevokedKey = QStringLiteral("SchGGameLicRevoke");
    static inline const QString ManagerServicesKey = QStringLiteral("SchGGameDescSvc");

protected:
    void InitializeCalcComponent() override;
};

// The one Schedule G data module while the module library is loaded.
extern TDm990SchG* Dm990SchG;
TDm990SchG* DmSchG();
