#include "modules/foreign/Dg1118SchHPart2.h"

using namespace Qt::StringLiterals;

TFmDg1118SchHPart2::TFmDg1118SchHPart2(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118SchHPart2"_s);
    HelpContext = 21099;
}

TFmDg1118SchHPart2::~TFmDg1118SchHPart2() = default;
