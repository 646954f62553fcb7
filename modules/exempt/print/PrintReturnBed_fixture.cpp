/*
 * Sets up a demo client in the shown main window, prints its return into a PDF, and reads the PDF
 * back against the print list. The constructor installs a static print hook on TReturn and the
 * destructor clears it. Open must run first, since PrintReturnInto reads Window. TPrintedReturn
 * lines up PDF pages with list descriptions by position.
 */
#include "modules/exempt/print/PrintReturnBed_fixture.h"

#include "host/app/ManagerPage.h"
#include "shell/ClientList_fixture.h"
#include "host/app/Package.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/forms/FormTestKit_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TPrintReturnBed::TPrintReturnBed(const QString& client)
{
    Demo.Client = client;
    // As the program sets it up: a page of the print list prints on the
    // current print job.
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
}

TPrintReturnBed::~TPrintReturnBed()
{
    if (TaxApi)
        TaxApi->CloseClient();
    Window.reset();
    // The hook is static, so it is cleared here and later code does not print through it.
    TReturn::HostPrintForm = nullptr;
}

bool TPrintReturnBed::Open()
{
    Demo.FirstSession();
    Window = ShownMainWindow();
    return OpenFromClientList(Demo.ClientFile(), prExempt);
}

bool TPrintReturnBed::PrintReturnInto(const QString& pdf)
{
    QAction* print = MergedItem(Window->xMainMenu1, u"mnPrintReturn"_s);
    // When the menu item is missing, the && stops before any dialog opens and false is returned.
    return print && TFmPrDlg::PrintIntoPdf([print] { print->trigger(); }, pdf);
}

TPrintedReturn::TPrintedReturn(const QString& pdf, const QString& messages)
    : Pages(TfiList::GetInstance().PrintList().Descriptions()), Text(ReadPdfText(pdf))
{
    // Any description found anywhere in the messages text is dropped.
    Pages.removeIf([&messages](const QString& page) { return messages.contains(page); });
    EXPECT_EQ(Text.Pages, Pages.size()) << Pages.join(u", ").toStdString() << "\n" << messages.toStdString();
}

QString TPrintedReturn::Shown(const QString& page) const
{
    // indexOf gives -1 when absent, so at becomes 0; PageText counts from 1, so index 0 maps to
    // page 1.
    const int at = int(Pages.indexOf(page)) + 1;
    EXPECT_GT(at, 0) << page.toStdString() << " is not printed: " << Pages.join(u", ").toStdString();
    return at > 0 ? PageText(Text.Words, at) : QString();
}

void TPrintedReturn::ExpectWords(const std::vector<TPageWords>& pages) const
{
    for (const TPageWords& e : pages) {
        const QString page = Shown(e.Page);
        for (const QString& word : e.Words)
            EXPECT_TRUE(page.contains(word)) << e.Page.toStdString() << ": " << word.toStdString() << "\n"
                                             << page.toStdString();
    }
}
