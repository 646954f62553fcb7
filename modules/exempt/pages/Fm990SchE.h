#pragma once
// Schedule E of Forms 990 and 990-EZ (schools): the eighteen questions on a
// school's racially nondiscriminatory policy, each answer clearable so that
// a line can go back to unanswered, and the five explanations the answers
// call for. An explanation's button and indicator are enabled only while an
// answer asks for it; a written explanation is kept either way.

#include "host/runtime/forms/PageForm.h"

#include <QString>

#include <vector>

class QLabel;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchE final : public TPageForm {
public:
    explicit TFm990SchE(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // An explanation of the schedule: its button, its indicator (whose
    // detail key opens it too), the editor's title and the note's key.
    struct TExplained {
        QString Button;
        QString Indicator;
        QString Title;
        QString Key;
    };
    static const std::vector<TExplained>& Explanations();
    // Opens the explanation of that button in its editor.
    void ExplanationClick(const TExplained& explained);

    QLabel* lbYear = nullptr;
    QLabel* GenLabel63 = nullptr;

private:
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
