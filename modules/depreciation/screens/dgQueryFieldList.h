#pragma once
// The value list of a query condition on a list field: the preparer picks
// the asset types, conventions, methods, answers, Form 4562 schedules or
// tangible locations the condition lets through instead of typing their
// codes. The result is the codes of the chosen entries joined by "~".

#include "host/runtime/forms/Dialogs.h"

#include <QString>

#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class TRkTabbedListBox;

// The entries (label, code) a list field offers, in order; "field not
// found" is raised for a key that is no list field.
std::vector<std::pair<QString, QString>> QueryFieldEntries(const QString& fieldname);

class TFmDgQueryFieldList final : public TQoDialog {
public:
    explicit TFmDgQueryFieldList(QWidget* parent = nullptr);

    // Fills the list for the field, sets lb's caption and selects the
    // entries whose codes Selections holds ("~" between them).
    void SetupList(const QString& fieldname, const QString& Selections, QLabel* lb);
    // The codes of the selected entries in list order, joined by "~".
    QString GetListSelections() const;
    void bbAllClick();

    void QoDialogClose() override;

    QLabel* lbUser;
    TRkTabbedListBox* ls;
    QPushButton* bbAll;
    QPushButton* OKButton;
    QPushButton* bbCancel;
};
