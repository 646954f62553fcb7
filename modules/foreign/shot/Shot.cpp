/*
 * Helpers for a screenshot run. Each one reports through Say on stderr and returns false instead
 * of throwing, so a caller can go through every picture and fold all the results into one flag.
 * OpenClient goes through the client list form and then asks the program's package whether a
 * client is open. PicturePage turns the tax interface to a page and checks that the page form
 * shown matches the descriptor before grabbing it. The dialog helpers install an exec hook on
 * TQoDialog for the length of one open call, picture and cancel from inside that hook, then
 * restore the previous hook; PictureMessage polls with a timer for a modal message box while act
 * runs.
 */
#include "modules/foreign/shot/Shot.h"

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Shot {

// Every line gets the "ovarisshot: " prefix, so the run's messages stand apart from other stderr
// output.
void Say(const QString& text) { std::fprintf(stderr, "ovarisshot: %s\n", qPrintable(text)); }

bool OpenClient(const QString& clientFile, int program)
{
    // The client list must already be a shown form: it is looked up by class name, and
    // dynamic_cast gives null if the form found is of another type.
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    if (!clients) {
        Say(u"the client list is not shown"_s);
        return false;
    }
    clients->SelectClient(clientFile);
    clients->OpenSelected();
    // Lets the open, driven through events, take effect before the package is asked whether its
    // client is open.
    QCoreApplication::processEvents();
    TPackage* package = TaxApi->GetPack(program);
    if (!package || !package->ClientOpen()) {
        Say(u"the client %1 did not open"_s.arg(clientFile));
        return false;
    }
    return true;
}

bool SavePicture(QWidget* widget, const QString& file)
{
    // Five rounds of event processing let pending layouts and paints run so the grab shows the
    // finished widget; this is a fixed count, not a wait for any particular event.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // A null widget and a failed PNG write are reported the same way.
    if (!widget || !widget->grab().save(file, "PNG")) {
        Say(u"the picture could not be written to "_s + file);
        return false;
    }
    Say(u"pictured %1 (%2 x %3)"_s.arg(QFileInfo(file).fileName()).arg(widget->width()).arg(widget->height()));
    return true;
}

bool PicturePage(TQoformInfo* descriptor, const QString& file)
{
    if (!descriptor) {
        Say(u"no descriptor for "_s + file);
        return false;
    }
    TaxApi->SetActivePage(descriptor);
    QCoreApplication::processEvents();
    // There may be no page control, or it may have no active sheet; either gives a null page,
    // which is refused just below.
    TQoTabSheet* sheet = TaxApi->PageControl() ? TaxApi->PageControl()->GetActivePage() : nullptr;
    QWidget* page = sheet ? static_cast<QWidget*>(sheet->PageForm()) : nullptr;
    // The shown form's object name is compared case-insensitively with the descriptor's form
    // class; a mismatch means the turn did not land on this page, and nothing is grabbed.
    if (!page || page->objectName().compare(descriptor->GetFormClass(), Qt::CaseInsensitive) != 0) {
        Say(u"the page %1 is not shown"_s.arg(descriptor->GetFormClass()));
        return false;
    }
    return SavePicture(page, file);
}

// Opens a dialog and pictures it while it is up; it closes with Cancel.
bool PictureDialog(const QString& file, const std::function<void()>& open)
{
    bool pictured = false;
    // The hook stands in for the dialog's modal run: the dialog is shown, pictured and cancelled
    // inside the hook, so open returns with no one clicking anything.
    const TQoDialog::TExecHook old = TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        dialog->show();
        pictured = SavePicture(dialog, file);
        dialog->CancelClick();
    });
    // An exception from open is reported and swallowed so the old hook is still restored below;
    // otherwise every later dialog in the run would also be cancelled by this hook.
    try {
        open();
    } catch (const std::exception& error) {
        Say(u"%1: %2"_s.arg(QFileInfo(file).fileName(), QString::fromUtf8(error.what())));
    }
    TQoDialog::SetExecHook(old);
    if (!pictured)
        Say(u"not pictured: "_s + file);
    return pictured;
}

bool PictureDialogInUse(const QString& file, const std::function<void()>& open,
                        const std::function<void(QWidget* dialog)>& use)
{
    bool pictured = false;
    const TQoDialog::TExecHook old = TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        dialog->show();
        // Unlike PictureDialog, events are processed before use, so the dialog's widgets are laid
        // out and filled when use acts on them.
        QCoreApplication::processEvents();
        use(dialog);
        pictured = SavePicture(dialog, file);
        dialog->CancelClick();
    });
    try {
        open();
    } catch (const std::exception& error) {
        Say(u"%1: %2"_s.arg(QFileInfo(file).fileName(), QString::fromUtf8(error.what())));
    }
    TQoDialog::SetExecHook(old);
    if (!pictured)
        Say(u"not pictured: "_s + file);
    return pictured;
}

bool PictureMessage(const QString& file, const std::function<void()>& act)
{
    bool pictured = false;
    // The box runs its own event loop: it is looked for from there.
    QTimer watch;
    // The slot runs every 20 ms, including from inside the box's nested event loop, which is the
    // only place it can find the box while act is blocked.
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If there is no modal widget, if it is not a QMessageBox, or if it is not yet visible,
        // the check runs again on the next tick.
        if (!box || !box->isVisible())
            return;
        // Stopped before anything else, so only the first box found is pictured and answered.
        watch.stop();
        Say(u"message: "_s + box->text());
        pictured = SavePicture(box, file);
        // The box is answered with its OK button when it has one; otherwise it is accepted.
        if (QAbstractButton* okButton = box->button(QMessageBox::Ok))
            okButton->click();
        else
            box->accept();
    });
    watch.start();
    act();
    // Also stops the timer when act returned without any box appearing.
    watch.stop();
    if (!pictured)
        Say(u"no message pictured: "_s + file);
    return pictured;
}

}  // namespace Shot
