#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

TDemo990Client::TDemo990Client(TControls controls) : TDemoDataClient(u"DEMOFOUN"_s, prExempt, u'N', controls) {}

T990Return& TDemo990Client::Return()
{
    TReturn* ret = Api().GetPack(prExempt)->GetRet();
    ret->GetLoaded();
    auto* exempt = dynamic_cast<T990Return*>(ret);
    if (!exempt)
        throw Exception(u"Program 11 is not the exempt-organization module"_s);
    return *exempt;
}

TNDescriptors& TDemo990Client::Forms() { return *Return().Forms(); }

void TDemo990Client::ReadBack()
{
    Return();
    DmNClc->LoadF(DataFile());
}
