#pragma once
// The window over the outbox's transmission history: one line per
// submission prepared (submission id, type, EIN, date, state, package),
// the newest first, and "Show package folder", which opens the folder of
// the selected line's package. A package no longer in the outbox is said
// to be so. The state is what the history recorded ("Prepared"): with no
// connection to the IRS here, nothing in this window says a return was
// accepted.

#include "host/runtime/forms/Dialogs.h"
#include "host/webservice/WsTransmissionHistory.h"

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

class TFmWebService final : public TQoDialog {
public:
    enum TColumn { colSubmissionId, colType, colEIN, colDate, colState, colPackage, colCount };

    TFmWebService(const QString& outbox, std::vector<TTransmissionRecord> records, int unreadableLines,
                  QWidget* parent = nullptr);

    // The package of the selected line (its path), empty when none is selected.
    QString SelectedPackage() const;
    void bbShowFolderClick();

    // Opens a folder in the desktop's file manager; tests replace it.
    // Answers whether it was opened.
    using TFolderOpener = std::function<bool(const QString& folder)>;
    static TFolderOpener SetFolderOpener(TFolderOpener opener);

    QLabel* lbOutbox = nullptr;
    QLabel* lbNote = nullptr;
    QTreeWidget* twTransmissions = nullptr;
    QPushButton* bbShowFolder = nullptr;
    QPushButton* bbClose = nullptr;

private:
    QString FOutbox;
    std::vector<TTransmissionRecord> FRecords;
};
