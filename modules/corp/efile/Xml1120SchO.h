#pragma once
// Schedule O of Form 1120 (consent plan and apportionment schedule of a
// controlled group) as a document of the corporation's e-file return: the
// group, the membership period, the plan consented to, the statute of
// limitations, and the other apportionments of every member, the filer's
// own apart. Read from DmSchO and DmCClc.

#include "host/app/efile/XmlForm.h"

class TIRS1120SchO final : public TxmFormDocID {
public:
    // The return says the corporation is a controlled-group member.
    bool Needed() override;
    // A member's name or EIN the IRS types refuse.
    bool CheckForErrors() override;
    void GenXML() override;

    // The row of the other apportionments named exactly as the return, -1
    // when none is.
    static int GetFilerIndex();
    // A grid's year end ("yy/mm", or "mm/dd/yy" of older files) as the
    // IRS's year and month ("2023-12"); "" when it holds no year end.
    // returnYear decides the century of a two-digit year.
    static QString GetYearMonth(const QString& yearEnd, int returnYear);

private:
    void GenFApportionment(const QString& element, int row);
    void GenNFApportionment(const QString& element, int row);
};
