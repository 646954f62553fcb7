#pragma once
// Form 990, Part VI: governance, management and disclosure, with the
// explanations its answers call for, the states the return is filed with
// and the keeper of the books.

#include "host/runtime/forms/PageForm.h"

#include <vector>

class QAbstractButton;
class QLabel;
class TQoCheckBox;
class TQoComboBox;
class TSEdit;

class TFm990Part6_11 final : public TPageForm {
public:
    explicit TFm990Part6_11(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;

    // A question whose explanation belongs to one of its answers: the box
    // of that answer is marked while the explanation holds text.
    struct TExplained {
        QString Button;
        QString Title;
        QString Key;
        QString MarkBox;
        bool MarkYes = true;
    };

private:
    void PageTurnSteps();
    void EnableMultipleStates(bool multiple);
    void QoCheckBox37Click();
    void MarkQuestion(const TExplained& question);
    void EditQuestionNote(const TExplained& question);
    void EditNote(const QString& title, const QString& key, QWidget* under);
    void SpeedButton11Click();

    QLabel* lbYear = nullptr;
    TSEdit *SEdit2 = nullptr, *SEdit6 = nullptr, *SEdit8 = nullptr, *SEdit9 = nullptr, *SEdit10 = nullptr;
    TQoComboBox* cmSingle = nullptr;
    QAbstractButton *SpeedButton11 = nullptr, *sb14 = nullptr;
    std::vector<TExplained> FQuestions;
};
