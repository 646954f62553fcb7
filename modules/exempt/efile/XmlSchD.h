#pragma once
// Schedule D of Form 990 ("IRS990ScheduleD"): the parts that Form 990 Part
// IV's answers call for, from the Schedule D module, the balance sheet's
// lists of other assets and liabilities, and the notes attached to Schedule
// D lines. The 990-EZ has no Schedule D.

#include "host/app/efile/XmlForm.h"

class TCalcSchedule;
class ICalcElement;

class TIRS990ScheduleD final : public TxmFormDocID {
public:
    // Any of Form 990 Part IV lines 6 to 12b answered Yes.
    bool Needed() override;
    // Part III's "other" use needs its description.
    bool CheckForErrors() override;
    void GenXML() override;

private:
    // A "SupplementalInformationDetail" group for the note, when there is one.
    void Add990Note(const QString& key, const QString& reference);
    // An investment group: its description, book value and method ("M",
    // market value, is the IRS's "F", fair value); nothing without a value
    // or a method.
    void Invest(const QString& group, const QString& description, const QString& method, const QString& bookValue);
    void GenInvest(const QString& group, TCalcSchedule* grid);
};
