#include "modules/foreign/Dg1118Corp.h"

using namespace Qt::StringLiterals;

TFmDg1118Corp::TFmDg1118Corp(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118Corp"_s);
    HelpContext = 21099;
}

TFmDg1118Corp::~TFmDg1118Corp() = default;
