#include "modules/corp/pages/CorpPageBed_fixture.h"

#include "host/app/Help.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/MenuRastin.h"
#include "modules/corp/module/Ret1120c.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>

using namespace Qt::StringLiterals;

TCorpPageBed::TCorpPageBed() : TCorpPageBed(u"HARBORMA"_s) {}

TCorpPageBed::TCorpPageBed(const QString& client) : Demo(client, prCorporation, u'C')
{
    if (!Demo.Open())
        throw Exception(u"The demo corporation did not open: "_s + Demo.TakeMessages());
    ShowWindow();
}

TCorpPageBed::~TCorpPageBed() = default;

T1120CReturn& TCorpPageBed::Return()
{
    TReturn* ret = Demo.Api().GetPack(prCorporation)->GetRet();
    ret->GetLoaded();
    auto* corp = dynamic_cast<T1120CReturn*>(ret);
    if (!corp)
        throw Exception(u"Program 4 is not the corporation module"_s);
    return *corp;
}

TCDescriptors& TCorpPageBed::Forms() { return *Return().Forms(); }

TfmSide* TCorpPageBed::SideBar() { return Return().SideList(); }

void TCorpPageBed::ExpectEntriesLand(std::initializer_list<TEntry> entries)
{
    for (const TEntry& entry : entries) {
        const QString control = QString::fromUtf16(entry.Control);
        Type(control, QString::fromUtf16(entry.Typed));
        EXPECT_EQ((DmCClc->*entry.Element)->Text(), QString::fromUtf16(entry.Stored)) << control.toStdString();
    }
}

void TCorpPageBed::SaveAndReopen()
{
    FmMenuRastin()->mnSave->trigger();
    if (!Demo.Close())
        throw Exception(u"The demo corporation did not close: "_s + Demo.TakeMessages());
    Demo.Restart();
    if (!Demo.Open())
        throw Exception(u"The demo corporation did not open again: "_s + Demo.TakeMessages());
    ShowWindow();
}

void TCorpPageBed::StartNewCorporation()
{
    if (!Demo.Close())
        throw Exception(u"The demo corporation did not close: "_s + Demo.TakeMessages());
    QFile::remove(Demo.ArchivePath());
    Demo.Restart();
    if (!Demo.Open())
        throw Exception(u"The new corporation did not open: "_s + Demo.TakeMessages());
    SaveAndReopen();
}

TPageForm* TCorpPageTest::Turn() { return Bed.Turn(Bed.Forms().*FPage); }

TPageForm* TCorpPageTest::TurnAgain() { return Bed.TurnFrom(Bed.Forms().*FNeighbour, Bed.Forms().*FPage); }

void TCorpPageBed::ExpectHelpButtonOpensItsSection(QWidget& dialog, const QString& button)
{
    auto* help = dialog.findChild<QAbstractButton*>(button);
    ASSERT_NE(help, nullptr) << dialog.objectName().toStdString() << " has no Help button";
    const QString section = HelpTopicOf(&dialog).Section;
    delete HelpWindow();
    Click(help);
    ASSERT_NE(HelpWindow(), nullptr) << "Help opened no guide";
    EXPECT_EQ(HelpWindow()->CurrentSection(), section);
    EXPECT_NE(section, u"client-list"_s) << "the dialog is known to the guide";
    delete HelpWindow();
}
