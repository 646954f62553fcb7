// The Schedule K-2 and K-3 part of the screenshot run: the demo pass-through
// client given a filled K-2, every K-2 page turned to and pictured, then each
// K-2 dialog opened over its page and pictured; then two partners, the
// general page with them, and every K-3 page this build has for the first.

#include "modules/foreign/shot/Shot.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/foreign/k2/DgK2NewRec.h"
#include "modules/foreign/k2/DgK2OthCatList.h"
#include "modules/foreign/k2/K2Common.h"
#include "modules/passthru/RetPassThru.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTableWidgetItem>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

// Needs the pass-through client already open; window is the parent for the dialogs built here.
// Every result is combined as "picture && ok" with the call first, so one failure never skips the
// pictures after it, and the function returns false if any picture failed.
bool PictureK2(QWidget& window, const QString& folder)
{
    bool ok = true;
    // Filled before any page is turned, so every picture shows the demo data.
    BedK2::FillDemoK2();
    const std::pair<const char16_t*, TQoformInfo*> pages[] = {
        {u"01-categories", DmSchK2->InputK2Categories},
        {u"02-income", DmSchK2->InputK2Income},
        {u"03-deductions", DmSchK2->InputK2Deducs},
        {u"04-taxes", DmSchK2->InputK2Taxes},
        {u"05-splitter", DmSchK2->InputK2Splitter},
        {u"06-research", DmSchK2->InputK2RandE},
        {u"07-high-tax", DmSchK2->InputK2HighTax},
        {u"08-assets", DmSchK2->InputK2Assets},
        {u"09-other-tax", DmSchK2->InputK21065OthTax},
        {u"10-fdii", DmSchK2->InputK21065FDII},
        {u"11-oil-and-gas", DmSchK2->InputK2GasNOil},
    };
    for (const auto& [name, descriptor] : pages) {
        // The pages the client is offered: an S corporation has no FDII or
        // other-tax sections.
        if (AReturnPassThru) {
            // Only pages this return offers are pictured; with no pass-through return, every
            // listed page is tried.
            const auto& offered = AReturnPassThru->ScheduleK2K3Pages();
            if (std::find(offered.begin(), offered.end(), descriptor) == offered.end())
                continue;
        }
        // The file name comes from the entry's prefix, e.g. "05-splitter" gives
        // FOLDER/05-splitter.png.
        ok = Shot::PicturePage(descriptor, folder + u'/' + QString::fromUtf16(name) + u".png"_s) && ok;
    }

    // A dialog as the preparer opens it: a button of its page pressed.
    const auto pressed = [&](TQoformInfo* over, const char16_t* name, const char16_t* button) {
        // Turns to the page, finds the button by object name and clicks it inside PictureDialog,
        // so the dialog the click opens is caught by the exec hook. A missing button clears ok and
        // skips only this picture.
        TaxApi->SetActivePage(over);
        QCoreApplication::processEvents();
        QWidget* page = TaxApi->ActivePage() ? TaxApi->ActivePage()->GetPageForm() : nullptr;
        auto* control = page ? page->findChild<QAbstractButton*>(QString::fromUtf16(button)) : nullptr;
        if (!control) {
            Shot::Say(u"no button "_s + QString::fromUtf16(button));
            ok = false;
            return;
        }
        ok = Shot::PictureDialog(folder + u'/' + QString::fromUtf16(name) + u".png"_s, [&] { control->click(); }) && ok;
    };
    pressed(DmSchK2->InputK2Categories, u"20-category", u"bbEdit");
    pressed(DmSchK2->InputK2Income, u"21-new-line-income", u"bbAddInc");
    pressed(DmSchK2->InputK2Income, u"22-new-line-other-income", u"bbAddOth");
    pressed(DmSchK2->InputK2Deducs, u"23-new-line-deductions", u"bbAddDeduc");
    pressed(DmSchK2->InputK2Deducs, u"24-new-line-other-deductions", u"bbAddOther");
    pressed(DmSchK2->InputK2RandE, u"25-new-line-receipts-by-sic", u"bbAddRcpts");
    pressed(DmSchK2->InputK2GasNOil, u"26-new-line-oil-and-gas", u"bbAddDeduc");
    pressed(DmSchK2->InputK2Taxes, u"27-tax-types", u"bbTaxTypes");
    pressed(DmSchK2->InputK2Assets, u"28-stock-10-percent", u"bb10per");
    pressed(DmSchK2->InputK2Assets, u"29-stock-cfc", u"bbCFC");
    // The basis-adjustments button is pressed only for a partnership.
    if (AReturnPassThru && K2::IsPartnership())
        pressed(DmSchK2->InputK21065OthTax, u"30-basis-adjustments", u"BitBtn1");
    // Each entry gives the file prefix, then the ID and the line that are set on a
    // TFmDgK2OthCatList before it is shown.
    for (const auto& [name, id, line] :
         {std::tuple{u"31-other-category-assets", u"Assets"_s, u"1"_s},
          std::tuple{u"32-other-category-fdii", u"FDII"_s, u"1"_s},
          std::tuple{u"33-other-category-other-tax", u"OthTax"_s, u"2"_s}}) {
        // The Assets page is turned to first so the dialog is pictured over it.
        TaxApi->SetActivePage(DmSchK2->InputK2Assets);
        QCoreApplication::processEvents();
        // The init-captures copy this entry's id and line into the closure that builds the dialog.
        ok = Shot::PictureDialog(folder + u'/' + QString::fromUtf16(name) + u".png"_s, [&, id = id, line = line] {
                 TFmDgK2OthCatList d(&window);
                 d.ThisID = id;
                 d.ThisLine = line;
                 d.ShowModal();
             }) && ok;
    }
    if (AReturnPassThru) {
        // These general-page buttons are pressed only when a pass-through return exists, because
        // InputGen is reached through it.
        pressed(AReturnPassThru->InputGen, u"34-personal-property", u"bbPersProp");
        pressed(AReturnPassThru->InputGen, u"35-loans-from-owners", u"bbLoansFromSH");
        pressed(AReturnPassThru->InputGen, u"36-loans-to-owners", u"bbLoansToSH");
    }

    // Dialogs in use: the owners' own sourcing worded by the client type, and
    // a refused TIN open again for its correction.
    const auto inUse = [&](TQoformInfo* over, const char16_t* name, const char16_t* button,
                           const std::function<void(QWidget*)>& use) {
        TaxApi->SetActivePage(over);
        QCoreApplication::processEvents();
        QWidget* page = TaxApi->ActivePage() ? TaxApi->ActivePage()->GetPageForm() : nullptr;
        auto* control = page ? page->findChild<QAbstractButton*>(QString::fromUtf16(button)) : nullptr;
        if (!control) {
            Shot::Say(u"no button "_s + QString::fromUtf16(button));
            ok = false;
            return;
        }
        ok = Shot::PictureDialogInUse(folder + u'/' + QString::fromUtf16(name) + u".png"_s, [&] { control->click(); },
                                      use) &&
             ok;
    };
    inUse(DmSchK2->InputK2Deducs, u"37-new-line-sourced-by-owners", u"bbAddOther", [](QWidget* d) {
        auto* dialog = static_cast<TFmDgK2NewRec*>(d);
        // Picks the last source entry, whose wording the picture shows; on an empty combo the
        // index is -1 and the selection is cleared.
        dialog->cmSrc->setCurrentIndex(dialog->cmSrc->count() - 1);
        Shot::Say(u"offered: "_s + dialog->cmSrc->currentText());
    });
    inUse(DmSchK2->InputK2Deducs, u"38-new-line-charitable-contributions", u"bbAddDeduc", [](QWidget* d) {
        auto* dialog = static_cast<TFmDgK2NewRec*>(d);
        // Leaves the last line whose text starts with "38-" selected; with no match the current
        // line stays, and lbSrc shows the source wording for it.
        for (int item = 0; item < dialog->cmLine->count(); ++item)
            if (dialog->cmLine->itemText(item).startsWith(u"38-"_s))
                dialog->cmLine->setCurrentIndex(item);
        Shot::Say(u"line 38: "_s + dialog->lbSrc->text());
    });
    // A loan's cell refused as it is left by Tab: the message, then the cell
    // as the preparer finds it once the message is answered.
    const auto refused = [&](const char16_t* name, int column, const QString& bad) {
        // Opens the loans-from-owners grid and, inside it, types bad text into a cell of row 0,
        // then leaves the cell by Tab.
        inUse(AReturnPassThru->InputGen, name, u"bbLoansFromSH", [&](QWidget* d) {
            auto* grid = static_cast<TFmGridDlg*>(d)->Grid;
            // Needs a first row with items in column 1 and in the target column; otherwise the
            // case is reported and counted as a failure.
            if (grid->rowCount() == 0 || !grid->item(0, 1) || !grid->item(0, column)) {
                Shot::Say(u"no loan to enter on"_s);
                ok = false;
                return;
            }
            // Column 1 of the first row is given "B" before the target cell is edited.
            grid->item(0, 1)->setText(u"B"_s);
            grid->setCurrentCell(0, column);
            grid->setFocus();
            grid->editItem(grid->item(0, column));
            QCoreApplication::processEvents();
            // The editor the grid opened is found as the focused widget; if focus went elsewhere,
            // this case stops here.
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!editor) {
                Shot::Say(u"the cell did not open"_s);
                ok = false;
                return;
            }
            editor->setText(bad);
            ok = Shot::PictureMessage(folder + u'/' + QString::fromUtf16(name) + u"-message.png"_s, [&] {
                     // Tab sent straight to the editor leaves the cell, which runs the grid's
                     // check; the message box appears during this call and PictureMessage catches
                     // it.
                     QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                     QApplication::sendEvent(editor, &tab);
                 }) &&
                 ok;
            // What the grid does once the message is answered runs from the event loop.
            QEventLoop settle;
            // A 300 ms nested loop lets the queued reopening of the cell run before the grid is
            // inspected.
            QTimer::singleShot(300, &settle, &QEventLoop::quit);
            settle.exec();
            QLineEdit* again = nullptr;
            // The last visible line edit in the viewport is taken as the reopened editor.
            for (QLineEdit* line : grid->viewport()->findChildren<QLineEdit*>())
                if (line->isVisible())
                    again = line;
            Shot::Say(u"focus: "_s + (QApplication::focusWidget() ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className()) : u"none"_s)
                      + u", the dialog's focus is the editor: "_s + (again && d->focusWidget() == again ? u"yes"_s : u"no"_s));
            // Written to the log only; ok does not depend on what the cell or focus turned out to
            // be.
            Shot::Say(u"after the message: cell %1,%2 %3, selected \"%4\""_s.arg(grid->currentRow())
                          .arg(grid->currentColumn())
                          .arg(again ? u"open"_s : u"closed"_s)
                          .arg(again ? again->selectedText() : QString()));
        });
    };
    if (AReturnPassThru) {
        // Column 2 is given a bad identifying number and column 3 a bad date; each case writes
        // NAME-message.png for the box and NAME.png for the dialog.
        refused(u"39-loans-refused-tin", 2, u"1234-5"_s);
        refused(u"39b-loans-refused-date", 3, u"02/30/24"_s);
    }

    // Partners are added only after the K-2 pictures, so those earlier pictures show none.
    BedK2::AddTwoPartners();
    if (AReturnPassThru) {
        int number = 50;
        // K-3 pages are numbered from 50 in the order Pages() returns them, counting only the
        // pages the return offers.
        for (TQoformInfo* descriptor : DmSchK3->Pages()) {
            const auto& offered = AReturnPassThru->ScheduleK2K3Pages();
            if (std::find(offered.begin(), offered.end(), descriptor) == offered.end())
                continue;
            // The file name is the object name without its "InputK3" prefix, lowercased, e.g.
            // "InputK3Part2" gives 50-k3-part2.png.
            const QString name = descriptor->objectName().mid(QStringLiteral("InputK3").size()).toLower();
            ok = Shot::PicturePage(descriptor, folder + u'/' + QString::number(number++) + u"-k3-"_s + name + u".png"_s) &&
                 ok;
        }
        // Turned to afresh: the page shows the partners added.
        TaxApi->SetActivePage(DmSchK2->InputK2Categories);
        ok = Shot::PicturePage(AReturnPassThru->InputGen, folder + u"/40-general-with-partners.png"_s) && ok;
        pressed(AReturnPassThru->InputGen, u"41-partners", u"bbK3Shareholders");
        // The international dialog is pressed only when its class is registered in this build.
        if (ClassRegistered(u"TFmDgK3International"_s))
            pressed(AReturnPassThru->InputGen, u"42-other-international", u"bbK3International");
    }
    return ok;
}
