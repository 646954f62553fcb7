#pragma once
// The "IRS990EZ" section of a Form 990-EZ return: its checks of the 990-EZ
// input pages and its writing in the order of the IRS schema.

#include "host/app/efile/XmlForm.h"

#include <QString>

class TDmNClc;

class TIRS990EZMain : public TxmFormDocID {
public:
    // The Schedule O reference and, for an approved change of accounting
    // period, its two attributes.
    void AddOtherFormLevelAttributes() override;
    bool CheckForErrors() override;
    bool Needed() override { return true; }
    void GenXML() override;

    // The group exemption number as the IRS takes it: four digits, a shorter
    // number padded with zeros in front. Anything else comes back as
    // entered (trimmed), never cut, so that the IRS rejects it visibly; the
    // checks stop such a number first.
    static QString GroupExemptionNumber(const QString& entered);
    static bool ValidGroupExemptionNumber(const QString& entered);

    // ---- the check routines, in the order CheckForErrors runs them
    void CheckGeneral();
    // Whether the organization may file the 990-EZ by the Form 990's
    // figures, while the 990-EZ's own revenue lines are still empty.
    void CheckQualification();
    void CheckRequiredSchedules();
    void CheckPart1();
    void CheckPart2();
    void CheckPart3();
    void CheckPart4();
    void CheckPart5();
    void CheckPart6();

    // ---- the writing, in the order GenXML runs it
    void GenHeading();
    void GenPart1();
    void GenPart2();
    void GenPart3();
    void GenPart4();
    void GenPart5();
    void GenPart6();

private:
    TDmNClc& N() const;
    // An element written even when its value is empty, in its IRS type.
    void Always(const QString& name, const QString& text);
};
