#pragma once
// Schedule J Part I (questions regarding compensation) with the schedule's
// explanations. A line 1a or line 3 box stores its own value when checked;
// each Yes/No line is one clearable group. An explanation's button is
// enabled while an answer asks for it, and lines 5 to 9 only for a
// 501(c)(3) or 501(c)(4) organization; disabled boxes keep their answers
// and a written explanation is kept either way.

#include "host/runtime/forms/PageForm.h"

#include <QString>

#include <vector>

class QLabel;
class TSpeedButtonHelper;

class TFm990SchJPart1_11 final : public TPageForm {
public:
    explicit TFm990SchJPart1_11(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // An explanation: its button, the editor's title and the note's key,
    // the control the editor opens under and the indicator marked
    // "Attached" (none for most).
    struct TExplained {
        QString Button;
        QString Title;
        QString Key;
        QString Under;
        QString Indicator;
    };
    static const std::vector<TExplained>& Explanations();
    void ExplanationClick(const TExplained& explained);

    // The labels and boxes of lines 5 to 9.
    static const std::vector<QString>& Lines5To9();

private:
    QLabel* lbYear = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
