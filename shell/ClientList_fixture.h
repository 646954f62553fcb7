#pragma once
// The main window as a preparer starts with it in a test: shown at a
// working size, a client opened from its client list.

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QTreeWidget>

#include <memory>

// The main window, shown and active.
inline std::unique_ptr<TfmParven> ShownMainWindow()
{
    auto window = std::make_unique<TfmParven>(u'N');
    window->resize(1180, 760);
    ShowActive(window.get());
    return window;
}

// Selects the client in the client list and opens it, as the preparer
// does; true when the program's return is open.
inline bool OpenFromClientList(const QString& clientFile, int program)
{
    auto* clients = TaxApi ? dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName())) : nullptr;
    if (!clients)
        return false;
    clients->SelectClient(clientFile);
    clients->OpenSelected();
    QApplication::processEvents();
    const TPackage* pack = TaxApi->GetPack(program);
    return pack && pack->ClientOpen();
}

// What the client list, read anew, shows of the client in the column of
// that caption; "(not listed)" when it lists no such client or column.
inline QString ClientListText(const QString& clientFile, const QString& caption)
{
    auto* clients = TaxApi ? dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName())) : nullptr;
    if (!clients)
        return QStringLiteral("(no client list)");
    clients->RefreshList();
    const QTreeWidget* list = clients->ClientList();
    for (int c = 0; c < list->columnCount(); ++c)
        for (int i = 0; list->headerItem()->text(c) == caption && i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == clientFile)
                return list->topLevelItem(i)->text(c);
    return QStringLiteral("(not listed)");
}

// Closes the client open, as the preparer does, and answers what the client
// list then shows of it in the column of that caption; opens it again from
// the list (" (not opened again)" added when it did not open).
inline QString ReopenedFromClientList(const QString& clientFile, int program, const QString& caption)
{
    TaxApi->CloseClient();
    QApplication::processEvents();
    const QString shown = ClientListText(clientFile, caption);
    return OpenFromClientList(clientFile, program) ? shown : shown + QStringLiteral(" (not opened again)");
}
