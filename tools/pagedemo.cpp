// Shows the demo page (every kind of bound control over the calculation
// fixtures' 990 module) in a window, as the host shows an input page.
//
//   pagedemo [--screenshot=FILE.png]
//
// With --screenshot the window is drawn once, saved as a PNG and the
// program quits.

#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/DemoPage_fixture.h"
#include "host/runtime/forms/PageControl.h"

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(u"Parven page demo"_s);
    QString screenshot;
    for (const QString& arg : QApplication::arguments().mid(1)) {
        if (arg.startsWith(u"--screenshot="_s))
            screenshot = arg.mid(13);
        else {
            std::fprintf(stderr, "usage: pagedemo [--screenshot=FILE.png]\n");
            return 2;
        }
    }

    TFixtureExempt data;
    FillDemoData(data.NClc);
    RegisterDemoPage();

    TQoformInfo descriptor;
    descriptor.Kind = pkInput;
    descriptor.Description = u"General Info - 990"_s;
    descriptor.PageForm = u"tfmdemopage"_s;

    QMainWindow window;
    window.setWindowTitle(u"Parven page demo"_s);
    auto* pages = new TQoPageFormControl;
    window.setCentralWidget(pages);
    window.resize(900, 1000);

    // The host's page turn: created by class name, bound, turned to.
    const TClassFactory factory = FindClass(descriptor.GetFormClass());
    auto* page = factory ? dynamic_cast<TPageForm*>(factory(nullptr)) : nullptr;
    if (!page) {
        std::fprintf(stderr, "pagedemo: the demo page class is not registered\n");
        return 1;
    }
    page->SetDescriptor(&descriptor);
    page->PageCreate();
    pages->SetActivePage(pages->AddPage(&descriptor, page, false));
    page->SetupCalcLayer();
    page->PageTurn(page);
    window.show();
    page->DoActivate();
    if (QWidget* control = page->CurrentControl())
        control->setFocus();

    if (!screenshot.isEmpty()) {
        QTimer::singleShot(300, &window, [&window, &screenshot] {
            const bool saved = window.grab().save(screenshot, "PNG");
            if (!saved)
                std::fprintf(stderr, "pagedemo: cannot write %s\n", qPrintable(screenshot));
            QApplication::exit(saved ? 0 : 1);
        });
    }
    const int result = QApplication::exec();
    page->ReleaseCalcLayer();
    return result;
}
