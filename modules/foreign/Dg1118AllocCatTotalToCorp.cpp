/*
 * Names the allocation dialog and gives it help context 21099; the constructor adds no controls.
 */
#include "modules/foreign/Dg1118AllocCatTotalToCorp.h"

using namespace Qt::StringLiterals;

TFmDg1118AllocCatTotalToCorp::TFmDg1118AllocCatTotalToCorp(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118AllocCatTotalToCorp"_s);
    HelpContext = 21099;
}

TFmDg1118AllocCatTotalToCorp::~TFmDg1118AllocCatTotalToCorp() = default;
