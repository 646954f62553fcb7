#pragma once
// The list of foreign corporations every Form 1118 schedule row may name.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class TFmDg1118CorpMgr : public TQoDialog {
public:
    explicit TFmDg1118CorpMgr(QWidget* parent = nullptr);
    ~TFmDg1118CorpMgr() override;

};
