#pragma once
// What the four Schedule D pages share: controls bound to the Schedule D
// data module, and a page frame whose explanations are marked "Attached" at
// every page turn. All four pages end with the schedule's one supplemental
// information note (Part XIII), so writing it from any page marks it on all.

#include "host/runtime/forms/PageForm.h"
#include "modules/exempt/pages/SchPageParts.h"

#include <QString>

#include <vector>

class QLabel;
class TSEdit;
class TSpeedButtonHelper;

namespace SchDPages {

inline const QString kDm = QStringLiteral("Dm990SchD.");
inline const QString kGroup = QStringLiteral("SchD");

inline TControlDef Money(const QString& name, const QString& element)
{
    return SchPageParts::Money(name, kDm + element);
}
inline TControlDef Count(const QString& name, const QString& element)
{
    return SchPageParts::Count(name, kDm + element);
}
// A result of the schedule: shown, not entered.
TControlDef Result(const QString& name, const QString& element);
inline TRowDef Ask(const QString& caption, const QString& yes, const QString& no, const QString& element,
                   std::function<void()> clicked = {})
{
    return SchPageParts::Ask(caption, yes, no, kDm + element, std::move(clicked));
}

}  // namespace SchDPages

class TSchDPage : public TPageForm {
public:
    void PageCreate() override;
    // The year, each explanation's indicator, then the recalculation.
    void PageTurn(QObject* sender) override;

    // An explanation of the page: its button, its indicator (whose detail key
    // opens it too), the editor's title and the note's key.
    struct TExplained {
        QString Button;
        QString Indicator;
        QString Title;
        QString Key;
    };
    const std::vector<TExplained>& Explanations() const { return FExplained; }
    // Opens the explanation in its editor under its indicator.
    void ExplanationClick(const TExplained& explained);

    QLabel* lbYear = nullptr;

protected:
    // The page's explanations in the order their indicators are marked; the
    // supplemental information is added last.
    TSchDPage(QWidget* parent, const QString& name, int helpContext, int insContext,
              std::vector<TExplained> explained);
    // The indicator and button of the page's explanation with that key.
    TControlDef Indicator(const QString& key);
    // The last line of every Schedule D page.
    TRowDef Supplemental();
    // The year of the return above the first part.
    TRowDef YearRow();

private:
    std::vector<TExplained> FExplained;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
