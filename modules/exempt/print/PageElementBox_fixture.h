#pragma once
// Where a print page's element stands, in the page's units: the box the
// tests look for its words in on the printed PDF.

#include "host/runtime/print/PrintElements.h"

#include <QRectF>

namespace PageElementBox {

inline QRectF BoxOf(const TQoElement* element)
{
    return QRectF(element->pLeft, element->pTop, element->pWidth, element->pHeight);
}

}  // namespace PageElementBox
