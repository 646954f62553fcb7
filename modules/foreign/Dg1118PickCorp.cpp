#include "modules/foreign/Dg1118PickCorp.h"

using namespace Qt::StringLiterals;

TFmDg1118PickCorp::TFmDg1118PickCorp(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118PickCorp"_s);
    HelpContext = 21099;
}

TFmDg1118PickCorp::~TFmDg1118PickCorp() = default;
