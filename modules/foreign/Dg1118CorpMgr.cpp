#include "modules/foreign/Dg1118CorpMgr.h"

using namespace Qt::StringLiterals;

TFmDg1118CorpMgr::TFmDg1118CorpMgr(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118CorpMgr"_s);
    HelpContext = 21099;
}

TFmDg1118CorpMgr::~TFmDg1118CorpMgr() = default;
