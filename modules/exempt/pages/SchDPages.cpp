/*
 * Supplies the Schedule D page frame. Each page lists its explanations, and the constructor always
 * appends the supplemental-information note last. Indicator builds the unbound read-only edit and
 * detail button for one key. At each page turn, PageTurn writes the return year and marks every
 * indicator by whether its note has text, then runs the base turn. A click opens the note editor
 * under that indicator. Because the supplemental key is the same on every page, a note written
 * from one page shows as attached on the others at their next turn.
 */
#include "modules/exempt/pages/SchDPages.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace SchDPages {

// A Schedule D amount made display-only: it shows a calculated element and takes no entry.
TControlDef Result(const QString& name, const QString& element) { return Money(name, element).Display(); }

}  // namespace SchDPages

namespace {

const QString kSupplementalKey = u"SchDAdditionalInfo"_s;

}  // namespace

TSchDPage::TSchDPage(QWidget* parent, const QString& name, int helpContext, int insContext,
                     std::vector<TExplained> explained)
    : TPageForm(parent), FExplained(std::move(explained))
{
    setObjectName(name);
    setWindowTitle(name);
    HelpContext = helpContext;
    InsContext = insContext;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    // Appended after the page's own explanations, so every page can call Indicator with the
    // supplemental key and find it.
    FExplained.push_back({u"sbSupp"_s, u"edSupp"_s, u"Additional Supplemental Information"_s, kSupplementalKey});
}

TControlDef TSchDPage::Indicator(const QString& key)
{
    // A linear search by key; the first match wins. The lambda captures the index, not a
    // reference, and reads the entry again when the detail is used.
    for (std::size_t index = 0; index < FExplained.size(); ++index) {
        const TExplained& explained = FExplained[index];
        if (explained.Key != key)
            continue;
        // The indicators show whether the note is there; they are not bound,
        // so marking one never writes an element another page shows.
        return Edit(explained.Indicator).Read().Chars(10).Detail(explained.Button).EnterDetail(
            [this, index](TSEdit*) { ExplanationClick(FExplained[index]); });
    }
    // A key with no explanation is a construction error, reported as an exception while the page
    // is built.
    throw Exception(u"No explanation with key "_s + key);
}

TRowDef TSchDPage::Supplemental() { return Row(u"Supplemental Information (Part 13)"_s, {Indicator(kSupplementalKey)}); }

TRowDef TSchDPage::YearRow() { return Row({Label(u"lbYear"_s).To(&lbYear)}); }

void TSchDPage::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Marks the indicators before the base PageTurn runs, so the recalculation sees the page already
// updated.
void TSchDPage::PageTurn(QObject* sender)
{
    lbYear->setText(QString::number(SchPageParts::ReturnYear()));
    for (const TExplained& explained : FExplained)
        UpdateAttached(SchPageParts::HasNote(explained.Key), FindControl<TSEdit>(this, explained.Indicator));
    TPageForm::PageTurn(sender);
}

void TSchDPage::ExplanationClick(const TExplained& explained)
{
    SchPageParts::EditNote(this, explained.Title, SchDPages::kGroup, explained.Key,
                           FindControl<TSEdit>(this, explained.Indicator));
}
