#pragma once
// A sale a preparer makes in a client's depreciation register, in the main
// window: land the register holds, sold in August 2024, moved to Form 4797
// as a single asset on the register's Form 4797 page (Forms > Form 4797) and
// given its gross sales price in "Other Required Information". For the tests
// of the returns that take the register's sales.

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/fedforms/pages/Fm4797Dialogs.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridTyping_fixture.h"
#include "host/runtime/forms/PageForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

// Opens the client from the client list's Depreciation button, a new
// register's Form 4562 set-up taken as it is offered; "" when the register
// is open, else what went wrong. The grid dialogs of Form 4797 are
// registered as the program's start registers them.
inline QString OpenRegisterFromClientList(const QString& clientFile)
{
    if (!ClassRegistered(QStringLiteral("TFmDg4797")))
        RegisterFed4797Dialogs();
    auto* clients = TaxApi ? dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName())) : nullptr;
    if (!clients)
        return QStringLiteral("no client list");
    clients->SelectClient(clientFile);
    auto* button = clients->findChild<QAbstractButton*>(QStringLiteral("btDepreciation"));
    if (!button)
        return QStringLiteral("no Depreciation button");
    TQoDialog::TExecHook previous = TQoDialog::SetExecHook([](TQoDialog* dialog) { dialog->OkClick(); });
    const TMessageHandler messages =
        SetMessageHandler([](const TMessageRequest& asked) { return asked.Buttons & mbYes ? int(mrYes) : int(mrOk); });
    button->click();
    QApplication::processEvents();
    SetMessageHandler(messages);
    TQoDialog::SetExecHook(previous);
    return TaxApi->GetPack(prDepreciation)->ClientOpen() ? QString() : QStringLiteral("the register did not open");
}

// Adds "Parcel 7 land" to the open register's first group (a group is made
// for it in an empty register): bought 03/01/15, sold 08/01/24, real
// property at a cost of 40,000 that is not depreciated. False without a register.
inline bool AddSoldLandToOpenRegister()
{
    TControlledDataModule* dm = FindDataModule(u"DmDClc");
    auto* groups = dm ? dynamic_cast<TCalcSchedule*>(dm->CalcLayer->GetCalcObject(u"soAssetGroups")) : nullptr;
    if (!groups)
        return false;
    if (groups->RowCount() == 0)
        groups->GetSchItem(groups->AddRow(), u"Description")->SetText(QStringLiteral("Land"));
    TCalcSchedule& assets = *groups->GetEmbSch(0, 0);
    const int land = assets.AddRow();
    for (const auto& [column, value] :
         {std::pair{QStringLiteral("AssetID"), QStringLiteral("9007")},
          std::pair{QStringLiteral("Description"), QStringLiteral("Parcel 7 land")},
          std::pair{QStringLiteral("DateAcq"), QStringLiteral("03/01/15")},
          std::pair{QStringLiteral("Sold"), QStringLiteral("08/01/24")},
          std::pair{QStringLiteral("AssetType"), QStringLiteral("R")}})
        assets.GetSchItem(land, column)->SetText(value);
    TCalcSchedule& books = *assets.GetEmbSch(land, 0);
    const int book = books.AddRow();
    for (const auto& [column, value] :
         {std::pair{QStringLiteral("Book"), QStringLiteral("F")}, std::pair{QStringLiteral("Cost"), QStringLiteral("40000")},
          std::pair{QStringLiteral("Method"), QStringLiteral("N")}})
        books.GetSchItem(book, column)->SetText(value);
    return true;
}

// On the open register's Form 4797 page, reached by Forms > Form 4797 of the
// menu bar: the asset moved to Form 4797 as a single asset, its gross sales
// price typed into "Other Required Information", the page closed. "" when
// all went so, else the step that failed.
inline QString SellOnRegistersForm4797Page(QMenuBar* menu, const QString& asset, const QString& price)
{
    QAction* form4797 = MergedItem(menu, QStringLiteral("mnForm4797"));
    if (!form4797)
        return QStringLiteral("no Forms > Form 4797");
    form4797->trigger();
    QApplication::processEvents();
    TPageForm* page = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!page)
            page = top->findChild<TPageForm*>(QStringLiteral("Fm4797Mgt"));
    if (!page)
        return QStringLiteral("no Form 4797 page");
    const auto find = [page](const char* name) { return page->findChild<QWidget*>(QString::fromLatin1(name)); };
    auto* tabs = qobject_cast<QTabWidget*>(find("pc"));
    auto* sold = qobject_cast<QAbstractButton*>(find("cbSold"));
    auto* assets = dynamic_cast<TRkTabbedListBox*>(find("lsAssets"));
    auto* chosen = dynamic_cast<TRkTabbedListBox*>(find("lsSaleID"));
    auto* move = qobject_cast<QAbstractButton*>(find("BtLeftToRight"));
    auto* other = qobject_cast<QAbstractButton*>(find("bb4797"));
    auto* close = qobject_cast<QAbstractButton*>(find("bbClose"));
    if (!tabs || !sold || !assets || !chosen || !move || !other || !close)
        return QStringLiteral("the Form 4797 page lacks a control");
    tabs->setCurrentWidget(find("ts4797Mgt"));
    QApplication::processEvents();
    sold->click();
    assets->clearSelection();
    for (int line = 0; line < assets->count(); ++line)
        if (assets->GetField(line, 0) == asset)
            assets->item(line)->setSelected(true);
    if (assets->SelectedRows().size() != 1)
        return asset + QStringLiteral(" is not among the assets sold");
    if (!move->isEnabled())
        return QStringLiteral("\">\" is off: ") + move->toolTip();
    move->click();
    if (chosen->count() != 1 || chosen->GetField(0, 0) != asset)
        return asset + QStringLiteral(" did not go to Form 4797");

    QString failed;
    int dialogs = 0;
    TQoDialog::TExecHook previous = TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        ++dialogs;
        auto* grid = dynamic_cast<TFmGridDlg*>(dialog);
        const qsizetype column = grid ? grid->Fields().indexOf(QStringLiteral("SalesPrice")) : -1;
        if (!grid || grid->Table()->RowCount() != 1 || column < 0) {
            failed = QStringLiteral("Other Required Information does not show the one item with its price");
            dialog->reject();
            return;
        }
        ShowActive(dialog);
        grid->Grid->setFocus();
        grid->Grid->setCurrentCell(0, int(column));
        const QStringList said = TypeThenTab(price);
        if (!said.isEmpty())
            failed = said.join(u'\n');
        dialog->OkClick();
    });
    other->click();
    TQoDialog::SetExecHook(previous);
    if (dialogs != 1)
        return QStringLiteral("Other Required Information did not open");
    close->click();
    QApplication::processEvents();
    return failed;
}

// The round a preparer makes: the register opened from the client list,
// "Parcel 7 land" added and sold on its Form 4797 page for 50,000 (a
// section 1231 gain of 10,000), File > Exit. "" when all went so, else the
// step that failed.
inline QString SellLandThroughTheRegister(QMenuBar* menu, const QString& clientFile)
{
    if (const QString failed = OpenRegisterFromClientList(clientFile); !failed.isEmpty())
        return failed;
    if (!AddSoldLandToOpenRegister())
        return QStringLiteral("no register to add the land to");
    if (const QString failed = SellOnRegistersForm4797Page(menu, QStringLiteral("Parcel 7 land"), QStringLiteral("50000"));
        !failed.isEmpty())
        return failed;
    return TaxApi->CloseClient() ? QString() : QStringLiteral("File > Exit did not close the register");
}

// What an e-filed return with the land's sale holds: the sale on Form 4797
// and the return's line 7 of Form 4797 and line 11 of Schedule D as given.
inline QStringList LandSaleXmlElements(qint64 line7, qint64 line11)
{
    return {QStringLiteral("<PropertyDesc>Parcel 7 land</PropertyDesc>"),
            QStringLiteral("<GrossSalesPriceAmt>50000</GrossSalesPriceAmt>"),
            QStringLiteral("<GainOrLossAmt>10000</GainOrLossAmt>"),
            QStringLiteral("<TotalPropertyGainLossAmt>%1</TotalPropertyGainLossAmt>").arg(line7),
            QStringLiteral("<Form4797GainOrLossAmt>%1</Form4797GainOrLossAmt>").arg(line11)};
}
