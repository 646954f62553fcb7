#include "host/runtime/forms/BoundControls.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/forms/ParvenForm.h"

// ---- IBoundControl

void IBoundControl::SetCalcNm(const QString& path)
{
    FCalcNm = path;
    FGivenElement = false;
    FElement = nullptr;
}

void IBoundControl::SetCalc(ICalcElement* element)
{
    FElement = element;
    FGivenElement = element != nullptr;
    UpdateFromElement();
}

void IBoundControl::Bind()
{
    if (!FGivenElement)
        FElement = FCalcNm.isEmpty() ? nullptr : ResolveCalcPath(FCalcNm);
    UpdateFromElement();
}

void IBoundControl::Unbind()
{
    if (!FGivenElement)
        FElement = nullptr;
}

bool IBoundControl::Commit(const QString& text)
{
    if (!FElement || FElement->Text() == text)
        return false;
    FElement->SetText(text);
    if (TFormBinding* binding = TFormBinding::Of(Widget()))
        binding->EntryChanged(Widget());
    return true;
}
