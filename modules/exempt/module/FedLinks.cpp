#include "modules/exempt/module/FedLinks.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "modules/exempt/core/DmNCalc.h"

namespace {

int ReturnYear()
{
    if (TaxApi)
        return TaxApi->GetReturnYear().GetAsInt();
    return DmNClc ? DmNClc->ReturnYear() : 0;
}

}  // namespace

void ConnectFederalForms(TExemptNeighbours& n)
{
    auto& fed = n.Fed;
    if (DmFed)
        DmFed->ReturnYear = ReturnYear();

    fed.SetCorpInfo = [](const QString& name, const QString& name2, const QString& ein, const QString& fourth,
                         const QString& fifth) {
        if (!DmFed)
            return;
        // The federal forms may have been made after the connection; every
        // recalculation tells them the year again.
        DmFed->ReturnYear = ReturnYear();
        DmFed->GenInfo.SetCorpInfo(name, name2, ein, fourth, fifth);
    };
    fed.SetAddress = [](const QString& addr, const QString& city, const QString& state, const QString& zip,
                        const QString& foreignProvince, const QString& foreignCountry, const QString& foreignZip) {
        if (DmFed)
            DmFed->GenInfo.SetAddress(addr, city, state, zip, foreignProvince, foreignCountry, foreignZip);
    };
    fed.SetFYDates = [](const QDate& begin, const QDate& end) {
        if (DmFed)
            DmFed->GenInfo.SetFYDates(begin, end);
    };
    fed.BumpupDueDateForHurricaneToNextYear = [](const QString& due, bool useHurricaneDueDate) {
        return DmFed ? DmFed->BumpupDueDateForHurricaneToNextYear(due, useHurricaneDueDate) : due;
    };
    fed.BumpupDueDateForCoronaVirus = [](const QString& due) {
        return DmFed ? DmFed->BumpupDueDateForCoronaVirus(due) : due;
    };
    fed.QualifiesForFEMAFilingRelief = [] { return DmFed && DmFed->QualifiesForFEMAFilingRelief(ReturnYear()); };
}
