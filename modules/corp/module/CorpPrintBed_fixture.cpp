#include "modules/corp/module/CorpPrintBed_fixture.h"

#include "host/app/ManagerPage.h"
#include "shell/ClientList_fixture.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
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

TCorpPrintBed::TCorpPrintBed(const QString& client)
    : Demo(client, prCorporation, u'C', TDemoDataClient::ShellControls)
{
    // As the program sets it up: a page of the print list prints on the
    // current print job.
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    FOldMessages = SetMessageHandler([this](const TMessageRequest& request) {
        Boxes << request.Text;
        return request.Buttons & mbOK ? int(mrOk) : int(mrNo);
    });
}

TCorpPrintBed::~TCorpPrintBed()
{
    SetMessageHandler(FOldMessages);
    if (TaxApi)
        TaxApi->CloseClient();
    Window.reset();
    TReturn::HostPrintForm = nullptr;
}

bool TCorpPrintBed::Open()
{
    Demo.FirstSession();
    Window = ShownMainWindow();
    return OpenFromClientList(Demo.ClientFile(), prCorporation);
}

bool TCorpPrintBed::PrintReturnInto(const QString& pdf)
{
    QAction* print = MergedItem(Window->xMainMenu1, u"mnPrintReturn"_s);
    return print && PrintInto([print] { print->trigger(); }, pdf);
}

bool TCorpPrintBed::PrintInto(const std::function<void()>& command, const QString& pdf)
{
    return TFmPrDlg::PrintIntoPdf(command, pdf);
}

TCorpPrintedReturn::TCorpPrintedReturn(const QString& pdf, const QString& messages)
    : Pages(TfiList::GetInstance().PrintList().Descriptions()), Text(ReadPdfText(pdf))
{
    // The host names the pages it could not print in one message: "...
    // yet: A, B, C." (a description may hold ", " itself).
    QString names;
    for (const QString& line : messages.split(u'\n')) {
        const qsizetype at = line.indexOf(u"not printed"_s);
        const qsizetype list = at < 0 ? -1 : line.indexOf(u"yet: "_s, at);
        if (list < 0)
            continue;
        names = line.mid(list + 5).trimmed();
        if (names.endsWith(u'.'))
            names.chop(1);
        names = u", "_s + names + u", "_s;
    }
    for (const QString& page : std::as_const(Pages))
        if (names.contains(u", "_s + page + u", "_s) && !LeftOut.contains(page))
            LeftOut << page;
    Pages.removeIf([this](const QString& page) { return LeftOut.contains(page); });
    EXPECT_EQ(Text.Pages, Pages.size()) << Pages.join(u", ").toStdString() << "\n" << messages.toStdString();
}

QString TCorpPrintedReturn::Shown(const QString& page) const
{
    const int at = int(Pages.indexOf(page)) + 1;
    EXPECT_GT(at, 0) << page.toStdString() << " is not printed: " << Pages.join(u", ").toStdString();
    return at > 0 ? PageText(Text.Words, at) : QString();
}
