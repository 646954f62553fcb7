#include "modules/foreign/Dg1118Category.h"

using namespace Qt::StringLiterals;

TFmDg1118Category::TFmDg1118Category(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118Category"_s);
    HelpContext = 21099;
}

TFmDg1118Category::~TFmDg1118Category() = default;
