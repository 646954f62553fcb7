#pragma once
// The edits the grid dialogs add to their panels by hand.

#include "host/runtime/forms/BoundControls.h"

#include <QString>

class QWidget;

inline TSEdit* PanelEdit(QWidget* panel, const QString& name, int chars)
{
    auto* edit = new TSEdit(panel);
    edit->setObjectName(name);
    edit->SetDisplayWidth(chars);
    return edit;
}
