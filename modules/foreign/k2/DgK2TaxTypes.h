#pragma once
// The tax type each reduction line of Schedule K-2's line 2 is reported
// under: one choice per line, stored in the K-2 module's own elements. Close
// keeps the choices; Escape or the window's close box puts back what the
// lines had when the dialog opened.

#include "host/runtime/forms/Dialogs.h"

#include <QList>

class TQoComboBox;

class TFmDgK2TaxTypes : public TQoDialog {
public:
    explicit TFmDgK2TaxTypes(QWidget* parent = nullptr);
    ~TFmDgK2TaxTypes() override;

    void QoDialogShow() override;
    void cmDropDown(TQoComboBox* combo);
    void bbCloseClick();

    // The nine tax types as the combo boxes list them: description, tab, code.
    static QStringList TaxTypeItems();

    // cmA, cmC, cmD, cmE, cmF, cmG in the order of the reduction lines.
    QList<TQoComboBox*> Combos;
};
