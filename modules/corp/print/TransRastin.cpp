#include "modules/corp/print/TransRastin.h"

#include "host/app/Programs.h"
#include "modules/corp/core/DmCCalc.h"

namespace Rastin {

TTransLtrRet::TTransLtrRet(TTransLtrSettings settings, TControlledDataModule* dataModule)
    : TTransLtr(prCorporation, std::move(settings), dataModule)
{
}

std::unique_ptr<TTransLtr> TTransLtrRet::Create()
{
    return std::make_unique<TTransLtrRet>(TransLtrSettings(), DmCClc);
}

std::unique_ptr<TTransLtr> TTransLtrRet::CreateMainLetter() { return Create(); }
std::unique_ptr<TTransLtr> TTransLtrRet::CreateAmendedLetter() { return Create(); }
std::unique_ptr<TTransLtr> TTransLtrRet::CreateLetterDialog() { return Create(); }

}  // namespace Rastin
