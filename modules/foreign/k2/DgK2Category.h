#pragma once
// One entry of the Schedule K-2 categories: a category of income and, where
// the category takes one, its sanctioned or treaty country. The dialog
// writes nothing: the opener reads ThisCategory and ThisCountry on OK and
// writes the row. A category (and country) another row already has closes
// the dialog as cancelled, so the list never holds it twice.

#include "host/runtime/forms/Dialogs.h"

#include <QList>
#include <QString>

class TQoCheckBox;
class TQoComboBox;

class TFmDgK2Category : public TQoDialog {
public:
    explicit TFmDgK2Category(QWidget* parent = nullptr);
    ~TFmDgK2Category() override;

    void QoDialogShow() override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;
    void cbCategoryClick(TQoCheckBox* box);
    void cbPaidClick() {}
    void cmTreatyCloseUp();

    // The row of the category table being changed, -1 for a new one.
    int recIndex = -1;
    QString ThisCategory;
    QString ThisCountry;

    TQoComboBox* cmTreaty = nullptr;

private:
    QList<TQoCheckBox*> FCategoryBoxes;
};
