#include "host/fedforms/pages/FmDgContribCO.h"

#include "host/runtime/forms/ClassRegistry.h"

using namespace Qt::StringLiterals;

TFmDgContribCO::TFmDgContribCO(QWidget* parent) : TFmDgSimple(parent)
{
    setObjectName(u"FmDgContribCO"_s);
    SetColumns({u"Year"_s, u"Amount"_s}, {u"Tax year"_s, u"Carryover"_s},
               {u"The tax year the contribution was made"_s, u"What is left of it to carry"_s});
    Grid->SetColumnFormat(1, ftInteger);
}

void RegisterContribCODialog()
{
    RegisterClass(TFmDgContribCO::ClassName(), [](QWidget* parent) -> QWidget* { return new TFmDgContribCO(parent); });
}

void UnRegisterContribCODialog() { UnRegisterClass(TFmDgContribCO::ClassName()); }
