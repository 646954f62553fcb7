#pragma once
// Schedule M of Form 990 (noncash contributions): a count, an amount and a
// method for each of the 24 fixed types of property, the other types in
// their grid dialog, the total that goes to Part VIII line 1g, and the
// questions of lines 29 to 33 with their explanations. The fixed lines'
// edits are bound at every page turn to their line's row (every line gets
// one while the page is shown); leaving the page removes the rows of the
// lines left empty, so the file keeps only lines with an entry.

#include "host/runtime/forms/PageForm.h"

#include <QString>

#include <vector>

class QAbstractButton;
class QLabel;
class TQoCheckBox;
class TQoComboBox;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchM final : public TPageForm {
public:
    explicit TFm990SchM(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    // Binds the fixed lines' controls to their rows, every line given one.
    void Setup();
    // The other types' grid dialog; the page recalculates however it closed.
    void sbOtherClick();
    void sb30Click();
    void sb32Click();
    void sb33Click();

    // A fixed line's controls: the count edit (none for lines 4 and 5),
    // the amount edit and the method box, by name.
    struct TLineControls {
        const char16_t* Count;
        const char16_t* Amount;
        const char16_t* Method;
    };
    static const std::vector<TLineControls>& LineControls();

    QLabel* lbYear = nullptr;
    TSEdit* SEdit50 = nullptr;  // the other types' total
    TSEdit* SEdit52 = nullptr;  // "Attached" while line 33 is explained

private:
    // Bold Yes captions of lines 30 and 32 while their explanations exist.
    void ShowExplained();
    void Unbind();
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
