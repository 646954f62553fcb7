// One client after another in one run of the program: each demo client,
// opened from the client list after the clients of every other kind and
// after every data module of the run was filled, holds what it holds when
// it is the first client opened. The modules of the federal forms and of
// every program are made once for the run; a client's file has records of
// some of them only, and its calculation reads more than it figures.

#include "host/app/DmCommon.h"
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcFileFormat.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "shell/ClientList_fixture.h"
#include "shell/UserSettings_fixture.h"
#include "shell/mainform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct TDemoKind {
    const char16_t* Client;
    int Program;  // the depreciation program: the client's register
    const char16_t* Kind;
};

// Every kind of demo client: the trusts' and the museum's 990-T, the food
// bank's 990 with a depreciation bridge, the corporations' 1120 (one with a
// bridge) and 1120-H, the pass-throughs' K-2/K-3, and the two registers.
const TDemoKind Kinds[] = {
    {u"MILLWORK", prExempt, u"Trust990T"},          {u"BAYSIDEM", prExempt, u"Museum990T"},
    {u"DEMOFOUN", prExempt, u"Exempt990Bridge"},    {u"HARBORMA", prCorporation, u"Corp1120Bridge"},
    {u"CONTINEN", prCorporation, u"Corp1120"},      {u"LAKESIDE", prCorporation, u"Corp1120H"},
    {u"CEDARRID", prPassThrough, u"Partnership"},   {u"GRANITEP", prPassThrough, u"SCorporation"},
    {u"DEMOFOUN", prDepreciation, u"RegisterOf990"}, {u"HARBORMA", prDepreciation, u"RegisterOf1120"},
};

void PrintTo(const TDemoKind& kind, std::ostream* out) { *out << QString::fromUtf16(kind.Kind).toStdString(); }

using THoldings = std::map<QString, QString>;

// What a module holds below an item, by the item's place: each value of a
// record, each table as its file would keep it. The records a file keeps
// for another module are that module's.
void Collect(TCalcItem* item, const QString& place, THoldings& into)
{
    switch (item->Kind()) {
    case TCalcKind::Element:
        if (const QString& text = static_cast<TCalcElement*>(item)->Text(); !text.isEmpty())
            into[place] = text;
        return;
    case TCalcKind::EmbeddedSchHeader: {
        const QJsonObject table = WriteHeaderPayload(*static_cast<TCalcHeader*>(item));
        if (!table.isEmpty())
            into[place] = QString::fromUtf8(QJsonDocument(table).toJson(QJsonDocument::Compact));
        return;
    }
    case TCalcKind::RemoteHeader:
    case TCalcKind::RemoteHeaderBlock:
        return;
    default:
        for (int i = 0; i < item->ChildCount(); ++i) {
            TCalcItem* child = item->Child(i);
            Collect(child, place + u'/' + (child->Name().isEmpty() ? u'#' + QString::number(i) : child->Name()),
                    into);
        }
    }
}

// Every value of every data module of the run, but the preparer and the
// firm the run works for, which a return puts there as it opens and others
// leave as they are.
THoldings Holdings()
{
    THoldings all;
    for (TCalcComponent* layer : CalcLayers())
        Collect(layer, layer->Name(), all);
    std::erase_if(all, [](const auto& held) {
        const QString& place = held.first;
        return place.startsWith(u"DmCommon/ioCommon/"_s) &&
               !(place.endsWith(u"/ceShortYear"_s) || place.endsWith(u"/ceFYBegin"_s) || place.endsWith(u"/ceFYEnd"_s));
    });
    return all;
}

// A client before that filled every data module of the run: every value
// and a row in every table. The preparer and the firm the run works for
// are the run's.
void FillEveryModule()
{
    const QString figure = u"97531"_s;
    std::function<void(TCalcItem*)> fill = [&](TCalcItem* item) {
        switch (item->Kind()) {
        case TCalcKind::Element:
            static_cast<TCalcElement*>(item)->SetText(figure);
            return;
        case TCalcKind::EmbeddedSchHeader: {
            TCalcSchedule* table = static_cast<TEmbeddedSchHeader*>(item)->Schedule();
            const int row = table->AddRow();
            for (const TCalcColumn* column : table->Def().Columns())
                if (!column->IsNested())
                    table->GetSchItem(row, column->Index())->SetText(figure);
            return;
        }
        case TCalcKind::RemoteHeader:
        case TCalcKind::RemoteHeaderBlock:
            return;
        default:
            for (int i = 0; i < item->ChildCount(); ++i)
                fill(item->Child(i));
        }
    };
    for (TCalcComponent* layer : CalcLayers()) {
        if (DmCommon && layer == DmCommon->CalcLayer) {
            fill(DmCommon->ioPrint);
            fill(DmCommon->ioBank);
            continue;
        }
        fill(layer);
    }
}

class ClientAfterClient : public ::testing::TestWithParam<TDemoKind> {
protected:
    ClientAfterClient() : Demo(u"MILLWORK"_s, prExempt, u'N', TDemoDataClient::ShellControls) {}
    void SetUp() override
    {
        Window = ShownMainWindow();
        ASSERT_EQ(TaxApi->CurrentPreparer(), u"DEMO"_s);
        // The time worked on a return is its own: the clock stands still.
        ASSERT_NE(DmFed, nullptr);
        Clock = std::exchange(DmFed->PrepTime.Clock, [] { return qint64(0); });
    }
    void TearDown() override
    {
        if (TaxApi && TaxApi->OpenClientProgram() != 0)
            TaxApi->CloseClient();
        if (DmFed)
            DmFed->PrepTime.Clock = Clock;
        Window.reset();
    }

    // Opened from the client list as the preparer opens it: the return, or
    // the client's register through the list's Depreciation button.
    bool Open(const TDemoKind& kind)
    {
        auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
        if (!clients)
            return false;
        clients->SelectClient(Demo.Bed.ClientFolder() + u'/' + QString::fromUtf16(kind.Client));
        if (kind.Program == prDepreciation)
            clients->OpenSelectedDepreciation();
        else
            clients->OpenSelected();
        QApplication::processEvents();
        const TPackage* pack = TaxApi->GetPack(kind.Program);
        return pack && pack->ClientOpen();
    }
    // File > Exit; a status question is put away unanswered.
    void Close()
    {
        ASSERT_TRUE(TaxApi->CloseClient()) << Demo.TakeMessages().toStdString();
        QApplication::processEvents();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"StatusUpdate" && widget->isVisible())
                widget->close();
        QApplication::processEvents();
    }
    void OpenAndClose(const TDemoKind& kind, THoldings* holdings = nullptr)
    {
        SCOPED_TRACE(QString::fromUtf16(kind.Kind).toStdString());
        ASSERT_TRUE(Open(kind)) << Demo.TakeMessages().toStdString();
        if (holdings)
            *holdings = Holdings();
        ASSERT_NO_FATAL_FAILURE(Close());
    }

    TUserSettingsFolder Settings;
    TDemoDataClient Demo;
    std::unique_ptr<TfmParven> Window;
    std::function<qint64()> Clock;
};

// What differs between the two, a line each (at most a screenful).
QString Differences(const THoldings& first, const THoldings& after)
{
    QStringList lines;
    int more = 0;
    const auto note = [&](const QString& place, const QString& was, const QString& is) {
        if (lines.size() < 40)
            lines << u"%1: %2 -> %3"_s.arg(place, was.isEmpty() ? u"(empty)"_s : was.left(80),
                                         is.isEmpty() ? u"(empty)"_s : is.left(80));
        else
            ++more;
    };
    for (const auto& [place, value] : first)
        if (const auto it = after.find(place); it == after.end() || it->second != value)
            note(place, value, it == after.end() ? QString() : it->second);
    for (const auto& [place, value] : after)
        if (!first.contains(place))
            note(place, QString(), value);
    if (more)
        lines << u"... and %1 more"_s.arg(more);
    return lines.join(u'\n');
}

}  // namespace

TEST_P(ClientAfterClient, HoldsWhatItHoldsWhenOpenedFirst)
{
    QElapsedTimer timer;
    timer.start();
    const TDemoKind& client = GetParam();
    THoldings first;
    ASSERT_NO_FATAL_FAILURE(OpenAndClose(client, &first));
    ASSERT_FALSE(first.empty());

    // Every other kind of client, each filling the modules it uses, then
    // every module of the run filled.
    for (const TDemoKind& other : Kinds) {
        if (QStringView(other.Kind) != QStringView(client.Kind)) {
            ASSERT_NO_FATAL_FAILURE(OpenAndClose(other));
        }
    }
    Demo.TakeMessages();
    FillEveryModule();

    THoldings after;
    ASSERT_NO_FATAL_FAILURE(OpenAndClose(client, &after));
    EXPECT_EQ(Demo.TakeMessages(), QString());
    EXPECT_TRUE(after == first) << "opened after the others, the client holds otherwise:\n"
                                << Differences(first, after).toStdString();
    RecordProperty("milliseconds", int(timer.elapsed()));
}

INSTANTIATE_TEST_SUITE_P(DemoClients, ClientAfterClient, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<TDemoKind>& info) {
                             return QString::fromUtf16(info.param.Kind).toStdString();
                         });
