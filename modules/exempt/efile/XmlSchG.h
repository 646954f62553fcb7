#pragma once
// Schedule G of Forms 990 and 990-EZ ("IRS990ScheduleG"): the fundraisers
// and methods of Part I, the events of Part II (the first two by name, the
// rest summed), the gaming of Part III with its answers, and the
// explanations of parts not required. Its checks concern Part III and jump
// to the Part III page.

#include "host/app/efile/XmlForm.h"

class TIRS990ScheduleG final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;

private:
    void GenPart1();
    void GenPart2();
    void GenPart3();
    void Add990Note(const QString& key, const QString& reference);
};
