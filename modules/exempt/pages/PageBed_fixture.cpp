#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Side-list lines carry this mark until the list is made anew.
constexpr int SeenRole = Qt::UserRole + 77;

}  // namespace

TPageBed::TPageBed() : TPageBed(u"DEMOFOUN"_s) {}

TPageBed::TPageBed(const QString& client)
{
    Demo.Client = client;
    if (!Demo.Open())
        throw Exception(u"The demo client did not open: "_s + Demo.TakeMessages());
    if (Demo.Window())
        ShowActive(Demo.Window());
}

TPageBed::~TPageBed() = default;

TPageForm* TPageBed::Turn(TQoformInfo* descriptor)
{
    Demo.Api().SetActivePage(descriptor);
    QApplication::processEvents();
    TPageForm* page = Page();
    // A dialog closed since, or a host that holds its pages apart, leaves
    // the page's window inactive, and the focus would not move in it.
    if (page && !page->window()->isActiveWindow())
        ShowActive(page->window());
    return page;
}

TPageForm* TPageBed::TurnFrom(TQoformInfo* before, TQoformInfo* descriptor)
{
    Turn(before);
    return Turn(descriptor);
}

TPageForm* TPageBed::Page() const
{
    TQoPageFormControl* control = const_cast<TPageBed*>(this)->Demo.Api().PageControl();
    TQoTabSheet* sheet = control ? control->GetActivePage() : nullptr;
    return sheet ? sheet->PageForm() : nullptr;
}

void TPageBed::GoBack()
{
    Demo.Api().GoBack();
    QApplication::processEvents();
}

TSEdit* TPageBed::Edit(QStringView name) const { return Control<TSEdit>(name); }

void TPageBed::Type(TSEdit* edit, const QString& text, Qt::Key leave)
{
    if (!edit) {
        ADD_FAILURE() << "no edit to type into";
        return;
    }
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    // Typing nothing over a selection would leave it standing.
    if (text.isEmpty())
        PressKey(edit, Qt::Key_Delete);
    TypeText(edit, text);
    PressKey(edit, leave);
}

void TPageBed::Type(QStringView name, const QString& text, Qt::Key leave)
{
    if (TSEdit* edit = Edit(name))
        Type(edit, text, leave);
}

void TPageBed::Click(QWidget* control)
{
    if (!control) {
        ADD_FAILURE() << "no control to click";
        return;
    }
    QTest::mouseClick(control, Qt::LeftButton);
}

void TPageBed::Detail(QWidget* control)
{
    if (!control) {
        ADD_FAILURE() << "no control to ask for its detail";
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
    PressKey(control, Qt::Key_F11);
}

void TPageBed::Detail(QStringView name)
{
    if (TSEdit* edit = Edit(name))
        Detail(edit);
}

void TPageBed::ExpectEntriesLand(std::initializer_list<TEntry> entries)
{
    for (const TEntry& entry : entries) {
        const QString control = QString::fromUtf16(entry.Control);
        Type(control, QString::fromUtf16(entry.Typed));
        EXPECT_EQ((DmNClc->*entry.Element)->Text(), QString::fromUtf16(entry.Stored)) << control.toStdString();
    }
}

void TPageBed::Select(QStringView listName, int line)
{
    auto* list = Control<TRkTabbedListBox>(listName);
    if (!list)
        return;
    list->setCurrentRow(line);
    if (!list->OnClick) {
        ADD_FAILURE() << "the list " << listName.toString().toStdString() << " takes no click";
        return;
    }
    list->OnClick(list);
}

void TPageBed::Pick(TQoComboBox* combo, const QString& start)
{
    int index = 0;
    while (index < combo->count() && !combo->itemText(index).startsWith(start))
        ++index;
    ASSERT_LT(index, combo->count()) << start.toStdString();
    static_cast<QComboBox*>(combo)->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex item = view->model()->index(index, combo->modelColumn());
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    ASSERT_EQ(combo->currentIndex(), index) << start.toStdString();
}

bool TPageBed::Enabled(QStringView name) const
{
    const QWidget* control = Control<QWidget>(name);
    return control && control->isEnabled();
}

qint64 TPageBed::ShownAmount(QStringView name) const
{
    const TSEdit* edit = Edit(name);
    return edit ? edit->text().remove(u',').toLongLong() : 0;
}

bool TPageBed::InFormsMenu(const TQoformInfo* page) const
{
    const auto& pages = const_cast<TPageBed*>(this)->Demo.Return().SideList()->Pages();
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

bool TPageBed::SideListShows(const TQoformInfo* page) const
{
    const QListWidget* list = const_cast<TPageBed*>(this)->Demo.Return().SideList()->List();
    QString description = page->Description;
    // The descriptor doubles an ampersand that the list shows once.
    description.replace(u"&&"_s, u"&"_s);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == description)
            return true;
    return false;
}

void TPageBed::MarkSideList()
{
    QListWidget* list = Demo.Return().SideList()->List();
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setData(SeenRole, u"seen"_s);
}

bool TPageBed::SideListRebuilt() const
{
    const QListWidget* list = const_cast<TPageBed*>(this)->Demo.Return().SideList()->List();
    return list->count() == 0 || list->item(0)->data(SeenRole).toString() != u"seen"_s;
}

void TPageBed::SaveAndReopen()
{
    FmMenu()->mnSave->trigger();
    if (!Demo.Close())
        throw Exception(u"The demo client did not close: "_s + Demo.TakeMessages());
    Demo.Restart();
    if (!Demo.Open())
        throw Exception(u"The demo client did not open again: "_s + Demo.TakeMessages());
    if (Demo.Window())
        ShowActive(Demo.Window());
}

void TPageBed::MissingControl(QStringView name)
{
    ADD_FAILURE() << "the page shown has no control " << name.toString().toStdString() << " of that class";
}

TMenuRebuilds::TMenuRebuilds() { SetLogFile(FDir.filePath(u"trace.log"_s)); }

TMenuRebuilds::~TMenuRebuilds() { SetLogFile(QString()); }

int TMenuRebuilds::Count() const
{
    QFile log(FDir.filePath(u"trace.log"_s));
    return log.open(QIODevice::ReadOnly) ? int(QString::fromUtf8(log.readAll()).count(u"In RedoForms"_s)) : 0;
}

TPageForm* TPageTest::Turn() { return Bed.Turn(Bed.Forms().*FPage); }

TPageForm* TPageTest::TurnAgain() { return Bed.TurnFrom(Bed.Forms().*FNeighbour, Bed.Forms().*FPage); }
