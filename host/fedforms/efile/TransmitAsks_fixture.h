#pragma once
// What a transmission asks of the preparer, in order, while it lives: a new
// processing year (so the transmission settings are asked), a scratch
// outbox, and every question recorded as it comes: "settings", "set-up",
// "errors", "payment", "address" (the sender's public address, answered
// with a documentation address), "go-ahead" (answered yes), any other
// dialog by its title. The set-up is filled as the firm and the officer
// sign it and confirmed, the payment answered as paid otherwise than by
// withdrawal; the other dialogs are closed as they are.

#include "host/app/TaxInterface.h"
#include "host/app/efile/DgEfileErrors.h"
#include "host/app/efile/ProblemList_fixture.h"
#include "host/fedforms/efile/EFileSetupDlg.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/Outbox_fixture.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/webservice/DgPayment.h"
#include "host/webservice/DgTransSettings.h"
#include "host/webservice/WsSettings.h"

#include <QString>
#include <QStringList>
#include <QApplication>
#include <QTimer>

#include <functional>
#include <utility>

class TTransmitAsks {
public:
    explicit TTransmitAsks(int processingYear) : Box(processingYear)
    {
        wsInfo().ProcessingYear = processingYear - 1;
        FOldIP = SetExternalIPAddressSource([this] {
            Asked << QStringLiteral("address");
            return QStringLiteral("192.0.2.10");
        });
        FOldHook = TQoDialog::SetExecHook([this](TQoDialog* dialog) {
            if (dynamic_cast<TFmDgTransSettings*>(dialog)) {
                Asked << QStringLiteral("settings");
            } else if (auto* setup = dynamic_cast<TFmDgEFileSetup*>(dialog)) {
                Asked << QStringLiteral("set-up");
                FillSetup(setup);
            } else if (auto* payment = dynamic_cast<TFmDgPayment*>(dialog)) {
                // Paid otherwise than by withdrawal.
                Asked << QStringLiteral("payment");
                if (!payment->cbDebitN->isChecked())
                    payment->cbDebitN->click();
                payment->bbOK->click();
            } else {
                Asked << dialog->windowTitle();
            }
        });
        // The problem list is a plain dialog: it is closed from the event
        // loop it runs.
        FProblemWatch.setInterval(10);
        QObject::connect(&FProblemWatch, &QTimer::timeout, [this] {
            auto* list = dynamic_cast<TFmDgEfileErrors*>(QApplication::activeModalWidget());
            if (!list)
                return;
            Asked << QStringLiteral("errors");
            Problems << ListedProblems(*list);
            list->reject();
        });
        FProblemWatch.start();
        if (TaxApi) {
            FOldConfirm = TaxApi->Confirm;
            TaxApi->Confirm = [this](const QString&) {
                Asked << QStringLiteral("go-ahead");
                return true;
            };
        }
    }
    ~TTransmitAsks()
    {
        FProblemWatch.stop();
        if (TaxApi)
            TaxApi->Confirm = FOldConfirm;
        TQoDialog::SetExecHook(std::move(FOldHook));
        SetExternalIPAddressSource(std::move(FOldIP));
    }
    TTransmitAsks(const TTransmitAsks&) = delete;
    TTransmitAsks& operator=(const TTransmitAsks&) = delete;

    // The set-up as the officer signed the authorization and the firm
    // enters it, typed as the preparer types: an entry is taken when the
    // focus leaves it. An entry the set-up does not show, or given no text,
    // is left as it is.
    static void FillSetup(TFmDgEFileSetup* setup, const QString& title = QStringLiteral("Treasurer"),
                          const QString& phone = QStringLiteral("4105550123"))
    {
        ShowActive(setup);
        const std::pair<TSEdit*, QString> entries[] = {
            {setup->edEFIN, QStringLiteral("123456")},      {setup->edEROPIN, QStringLiteral("54321")},
            {setup->edOfficerFirst, QStringLiteral("Dana")}, {setup->edOfficerLast, QStringLiteral("Reyes")},
            {setup->edOfficerTitle, title},                  {setup->edOfficerPIN, QStringLiteral("24680")},
            {setup->edOfficerPhone, phone},                  {setup->edSignatureDate, QStringLiteral("05/01/25")},
        };
        for (const auto& [edit, text] : entries) {
            if (!edit || text.isEmpty() || !edit->isVisibleTo(setup))
                continue;
            edit->setFocus();
            edit->selectAll();
            TypeText(edit, text);
            PressKey(edit, Qt::Key_Tab);
        }
        setup->bbOKClick();
    }

    TScratchOutbox Box;
    QStringList Asked;
    QStringList Problems;  // the lines of the problem lists shown

private:
    TIPAddressSource FOldIP;
    TQoDialog::TExecHook FOldHook;
    std::function<bool(const QString&)> FOldConfirm;
    QTimer FProblemWatch;
};
