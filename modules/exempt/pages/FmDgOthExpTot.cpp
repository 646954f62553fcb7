/*
 * Other expenses entered as a description and total only: the shared grid with two columns, its
 * total an integer column, registered under the class name.
 */
#include "modules/exempt/pages/FmDgOthExpTot.h"

#include "host/runtime/forms/BoundControls.h"
#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

TfmDgOthExpTot::TfmDgOthExpTot(QWidget* parent) : TOthExpDialog(parent)
{
    setObjectName(u"TfmDgOthExpTot"_s);
    InsContext = 1010;
    SetColumns({u"Desc"_s, u"Total"_s}, {u"Description"_s, u"Total"_s});
    Grid->SetColumnFormat(1, ftInteger);
}

static TVelmoClass RegisterFmDgOthExpTot(u"TfmDgOthExpTot",
                                         [](QWidget* parent) -> QWidget* { return new TfmDgOthExpTot(parent); });
