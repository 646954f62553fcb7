/*
 * Opens a demo pass-through client, showing its window or throwing with the collected messages on
 * failure. It gives the loaded pass-through return, its side list and any page of the K-2 data
 * module. Its save clicks the Save tool, then closes, restarts and reopens the client.
 */
#include "modules/foreign/BedK2_fixture.h"

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/passthru/RetPassThru.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

TK2Bed::TK2Bed(const QString& client) : Demo(client, prPassThrough, u'K')
{
    if (!Demo.Open())
        throw Exception(u"The demo pass-through client did not open: "_s + Demo.TakeMessages());
    ShowWindow();
}

TK2Bed::~TK2Bed() = default;

TPassThruReturn& TK2Bed::Return()
{
    TReturn* ret = Demo.Api().GetPack(prPassThrough)->GetRet();
    ret->GetLoaded();
    auto* passThru = dynamic_cast<TPassThruReturn*>(ret);
    // The pass-through package's return must be a TPassThruReturn; any other type throws.
    if (!passThru)
        throw Exception(u"Program 15 is not the pass-through module"_s);
    return *passThru;
}

TfmSide* TK2Bed::SideBar() { return Return().SideList(); }

TPageForm* TK2Bed::TurnTo(TQoformInfo* TDmSchK2::*page) { return Turn(DmSchK2->*page); }

void TK2Bed::SaveAndReopen()
{
    QToolButton* save = Demo.Api().GetTool(u"BM_SAVE"_s);
    if (!save)
        throw Exception(u"The pass-through client has no Save button"_s);
    save->click();
    // Any message after Save counts as a failure, so a save that shows a warning stops the caller.
    if (const QString messages = Demo.TakeMessages(); !messages.isEmpty())
        throw Exception(u"The save said: "_s + messages);
    if (!Demo.Close())
        throw Exception(u"The demo pass-through client did not close: "_s + Demo.TakeMessages());
    Demo.Restart();
    if (!Demo.Open())
        throw Exception(u"The demo pass-through client did not open again: "_s + Demo.TakeMessages());
    ShowWindow();
}
