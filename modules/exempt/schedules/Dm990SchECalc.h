#pragma once
// Schedule E of Forms 990 and 990-EZ (schools): eighteen yes/no answers on
// the racially nondiscriminatory policy of a private school. The 990 data
// file keeps the one record through the main data module's remote record;
// the answers carry into the next year unchanged, so the module has no
// rollover step.

#include "host/runtime/calc/DataModule.h"

#include <vector>

class TDm990SchE final : public TControlledDataModule {
public:
    TDm990SchE();
    ~TDm990SchE() override;

    // "SCHEDULEE$": the answers in line order, "Y", "N" or blank
    TSimpleHeader* ioSchE = nullptr;
    TCalcElement *ceENoDscrmPolcyYN = nullptr, *ceENoDscrmWritnYN = nullptr, *ceENoDscrmMediaPubYN = nullptr,
                 *ceERecRaclDemogrYN = nullptr, *ceERecRaclFinAwrdYN = nullptr, *ceECpyWrittenPubsYN = nullptr,
                 *ceECpyMatrlSolcitYN = nullptr, *ceEOrgDscrmStudYN = nullptr, *ceEOrgDscrmAdmissYN = nullptr,
                 *ceEOrgDscrmEmployYN = nullptr, *ceEOrgDscrmScholFinYN = nullptr,
                 *ceEOrgDscrmEdPolicyYN = nullptr, *ceEOrgDscrmUseFacilYN = nullptr,
                 *ceEOrgDscrmAthltProgYN = nullptr, *ceEOrgDscrmOthrXcurYN = nullptr,
                 *ceEOrgRecvGovFinAidYN = nullptr, *ceEGovFinAidRevokSuspYN = nullptr,
                 *ceEOrgCertComplyYN = nullptr;

    // One question of the schedule: its line and its answer.
    struct TQuestion {
        QString Line;
        TCalcElement* Answer;
    };
    // The eighteen questions in record order (the form's line order).
    std::vector<TQuestion> Questions() const;

    // A 501(c)(3) organization or a section 4947 trust that runs a school
    // (Form 990 Part IV line 13).
    static bool InputSchEGetInUse();
    // The answers that ask for an explanation: a "No" among lines 4a to 4d
    // (a blank is no "No"), a Yes among lines 5a to 5h, a Yes to 6a or 6b,
    // and a "No" to line 7.
    bool RecordsNotKept() const;
    bool Discriminates() const;
    bool GovernmentAid() const;
    bool NotCompliant() const;

    // The explanations' keys in the notes.
    static inline const QString PubDiscrimKey = QStringLiteral("SchEPubDiscrim");
    static inline const QString MaintainRecsKey = QStringLiteral("SchEMaintainRecs");
    static inline const QString RacismKey = QStringLiteral("SchERacism");
    static inline const QString ReceivesAidKey = QStringLiteral("SchEReceivesAid");
    static inline const QString RaceCompliantKey = QStringLiteral("SchERaceCompliant");

protected:
    void InitializeCalcComponent() override;
};

// The one Schedule E data module while the module library is loaded.
extern TDm990SchE* Dm990SchE;
