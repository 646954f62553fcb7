// Each check of the page 1 and balance-sheet writers takes the preparer to
// the line its message names: the jump from the error in the return's list
// lands on the control of that line of the page.

#include "modules/corp/efile/Cljumpto1120.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>

#include <algorithm>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool XJ_Holds(QLayoutItem* item, QWidget* control)
{
    if (item->widget())
        return item->widget() == control;
    if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (XJ_Holds(layout->itemAt(i), control))
                return true;
    return false;
}

// The caption of the page's line that holds the control: the text its row
// of the page's grid starts with.
QString XJ_LineOf(QWidget* page, QWidget* control)
{
    if (!page || !control)
        return u"(no control)"_s;
    for (QGridLayout* grid : page->findChildren<QGridLayout*>())
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (column == 0 || !XJ_Holds(grid->itemAt(i), control))
                continue;
            QLayoutItem* caption = grid->itemAtPosition(row, 0);
            auto* label = caption ? qobject_cast<QLabel*>(caption->widget()) : nullptr;
            return label ? label->text().trimmed() : QString();
        }
    return u"(not on a line)"_s;
}

}  // namespace

TEST(Xml1120CheckJumps, EachCheckLandsOnTheLineItNames)
{
    using Set = std::initializer_list<std::pair<TCalcElement* TDmCClc::*, const char16_t*>>;
    const struct {
        const char* Message;  // how the check's message starts
        Set Enter;
        QStringList Attached;
        const char* Line;     // how the caption of the line landed on starts
        const char* Element;  // what the control landed on shows
    } cases[] = {
        {"If Page 1, line 8", {{&TDmCClc::cePg1CGNetInc, u"50"}}, {}, "8  Capital gain", "cePg1CGNetInc"},
        {"If Page 1, line 9", {{&TDmCClc::cePg1NetGain4797II, u"-80"}}, {}, "9  Net gain", "cePg1NetGain4797II"},
        {"If Page 1, line 20",
         {{&TDmCClc::cePg1Depreciation, u"900"}, {&TDmCClc::ceDEDZazOvr, u"900"}},
         {u"IRS4562|Return"_s},
         "20  Depreciation from Form 4562",
         "cePg1Depreciation"},
        {"Page 1, line 29b",
         {{&TDmCClc::cePg1SpecialDed, u"700"}, {&TDmCClc::cePg2CDedTot, u"600"}},
         {},
         "29b  Special deductions",
         "cePg1SpecialDed"},
        {"Page 1, line 31", {{&TDmCClc::cePg3JTotTax, u"1"}}, {}, "31  Total tax", "cePg1Tax"},
        {"If Page 1, line 34",
         {{&TDmCClc::cePg1Penalty, u"40"}},
         {},
         "34  Estimated tax penalty",
         "cePg1Penalty"},
        {"Page 1, Line 35",
         {{&TDmCClc::cePg1Tax, u"1000"}, {&TDmCClc::cePg1Payments, u"600"}, {&TDmCClc::cePg1Penalty, u"0"},
          {&TDmCClc::ceSchJ965BTaxLiabOvr, u""}, {&TDmCClc::cePg1TaxDue, u"300"}},
         {},
         "35  Amount owed",
         "cePg1TaxDue"},
        {"Page 1, Line 36",
         {{&TDmCClc::cePg1Tax, u"1000"}, {&TDmCClc::cePg1Payments, u"1600"}, {&TDmCClc::cePg1Penalty, u"0"},
          {&TDmCClc::ceSchJ965BTaxLiabOvr, u""}, {&TDmCClc::cePg1Overpayment, u"500"}},
         {},
         "36  Overpayment",
         "cePg1Overpayment"},
        {"Page 1, line D",
         {{&TDmCClc::cePg1TotAssets, u"5000"}, {&TDmCClc::cePg4TotAssetsD, u"5001"}},
         {u"IRS1120ScheduleL"_s},
         "15  Total assets",
         "cePg4TotAssetsD"},
        {"Schedule L, line 15d",
         {{&TDmCClc::cePg3TotRec, u"N"}, {&TDmCClc::cePg4TotAssetsD, u""}, {&TDmCClc::cePg4TotAssetsB, u"10"}},
         {},
         "15  Total assets",
         "cePg4TotAssetsD"},
        {"Schedule M-1, line 10",
         {{&TDmCClc::cePg3TotRec, u"N"}, {&TDmCClc::cePg4BookIncome, u""}, {&TDmCClc::cePg4M1FedIncTax, u""},
          {&TDmCClc::cePg4M1Total, u"0"}},
         {},
         "10  Income",
         "cePg4M1Total"},
        {"Schedule M-2, line 8",
         {{&TDmCClc::cePg3TotRec, u"N"}, {&TDmCClc::cePg4M2Total, u""}},
         {},
         "8  Balance at end of year",
         "cePg4M2Total"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        Xml1120FormBed bed;
        for (const auto& [element, text] : c.Enter)
            (DmCClc->*element)->SetText(QString::fromUtf16(text));

        // The error as the return's checks list it.
        Xml1120FormReturn r(c.Attached, 2023);
        r.RegenList();
        r.Errors().Clear();
        r.ForEachSection([](TxmForm* section) { section->CheckForErrors(); });
        std::optional<TErrorItem> error;
        for (const TErrorItem& item : r.Errors().Items())
            if (!error && item.Message.startsWith(QString::fromLatin1(c.Message)))
                error = item;
        ASSERT_TRUE(error) << Xml1120FormMessages(r).join(u'\n').toStdString();

        // The jump the error list makes.
        Rastin::TFormJumper jumper(DmCClc, &bed.Bed.Return());
        ASSERT_TRUE(jumper.JumpTo(*error)) << error->Control.toStdString();
        TPageForm* page = TaxApi->FormByClass(error->Page->GetFormClass());
        ASSERT_NE(page, nullptr);
        QWidget* at = page->focusWidget();
        EXPECT_TRUE(XJ_LineOf(page, at).startsWith(QString::fromLatin1(c.Line)))
            << error->Control.toStdString() << " is on \"" << XJ_LineOf(page, at).toStdString() << "\"";
        auto* bound = dynamic_cast<IBoundControl*>(at);
        EXPECT_TRUE(bound && bound->CalcNm().endsWith(QString::fromLatin1(c.Element)))
            << error->Control.toStdString() << " shows " << (bound ? bound->CalcNm().toStdString() : "nothing");
    }
}

// Every amount of Schedules L, M-1 and M-2 that is no amount: the jump from
// its error lands on the control that shows that very amount.
TEST(Xml1120CheckJumps, AnAmountThatIsNoAmountLandsOnItsOwnControl)
{
    Xml1120FormBed bed;
    DmCClc->cePg3TotRec->SetText(u"N"_s);
    Rastin::TFormJumper jumper(DmCClc, &bed.Bed.Return());
    TErrorItem sheet;
    sheet.Page = Xml1120Page(&TCDescriptors::InputBalSheet);
    ASSERT_TRUE(jumper.JumpTo(sheet));
    TPageForm* page = TaxApi->FormByClass(sheet.Page->GetFormClass());
    ASSERT_NE(page, nullptr);

    // Each amount of the page a text of its own that is no amount; the
    // total assets at the end keep Schedule L on the return.
    QHash<QString, QString> shownBy;  // text -> the element that holds it
    for (TSEdit* edit : page->findChildren<TSEdit*>()) {
        ICalcElement* element = edit->Calc();
        if (!element || !edit->CalcNm().contains(u"cePg4"_s) || edit->CalcNm().endsWith(u"cePg4TotAssetsD"_s))
            continue;
        const QString text = u"no amount %1"_s.arg(shownBy.size() + 1);
        element->SetText(text);
        shownBy.insert(text, edit->CalcNm());
    }
    ASSERT_GT(shownBy.size(), 60);

    Xml1120FormReturn r({}, 2023);
    r.RegenList();
    r.Errors().Clear();
    r.ForEachSection([](TxmForm* section) { section->CheckForErrors(); });
    const std::vector<TErrorItem> errors = r.Errors().Items();
    int amounts = 0;
    for (const TErrorItem& error : errors) {
        const QString quoted = error.Message.section(u'"', 1, 1);
        if (!shownBy.contains(quoted))
            continue;
        ++amounts;
        SCOPED_TRACE(error.Message.toStdString());
        ASSERT_TRUE(jumper.JumpTo(error)) << error.Control.toStdString();
        auto* bound = dynamic_cast<IBoundControl*>(page->focusWidget());
        EXPECT_EQ(bound ? bound->CalcNm() : QString(), shownBy.value(quoted)) << error.Control.toStdString();
    }
    EXPECT_GT(amounts, 60);
}

// The Section 179 deduction beyond the corporation's income, line 11 of
// Form 4562 blank: the warning is filed under the screen that holds line
// 11, not under whatever page the checks before it were on, and Go To lands
// on line 11 itself. The side list does not list the Form 4562 page: it
// marks page 1, whose depreciation line leads there, and Back returns to
// the page Go To was chosen on.
TEST(Xml1120CheckJumps, TheSection179WarningNamesAndLandsOnLine11OfForm4562)
{
    Xml1120FormBed bed;
    // The return's checks ask the sender's address: none from the network.
    TIPAddressSource ip = SetExternalIPAddressSource([] { return u"192.0.2.10"_s; });
    const auto restore = qScopeGuard([&ip] { SetExternalIPAddressSource(std::move(ip)); });
    ASSERT_TRUE(dm4562);
    dm4562->ceBrdgOvrSec179->SetText(u"50000"_s);
    dm4562->ceBrdgIncomeLimitation->SetText(QString());
    DmCClc->cePg1BeforeNetOpLoss->SetText(u"-20000"_s);

    T1120xmlReturn r(u"Return"_s, DmCClc);
    r.SetReturnYear(DmCClc->ReturnYear());
    r.RegenList();
    r.Errors().Clear();
    r.GenerateErrorsAndWarnings();
    std::optional<TErrorItem> warning;
    for (const TErrorItem& item : r.Errors().Items())
        if (item.Message.startsWith(u"Form 4562, line 11"_s))
            warning = item;
    ASSERT_TRUE(warning) << r.GetErrorsAndWarnings().join(u'\n').toStdString();
    EXPECT_EQ(warning->Screen, u"Form 4562 screen"_s);
    ASSERT_TRUE(warning->CanJump()) << "Go To leads nowhere";

    TCDescriptors& forms = bed.Bed.Forms();
    bed.Bed.Turn(forms.InputGen);
    Rastin::TFormJumper jumper(DmCClc, &bed.Bed.Return());
    ASSERT_TRUE(jumper.JumpTo(*warning)) << warning->Control.toStdString();
    TPageForm* page = TaxApi->FormByClass(warning->Page->GetFormClass());
    ASSERT_NE(page, nullptr);
    auto* bound = dynamic_cast<IBoundControl*>(page->focusWidget());
    EXPECT_TRUE(bound && bound->CalcNm().endsWith(u"ceBrdgIncomeLimitation"_s))
        << "landed on " << (bound ? bound->CalcNm().toStdString() : "nothing");
    TfmSide* side = bed.Bed.SideBar();
    ASSERT_NE(side, nullptr);
    const std::vector<TQoformInfo*> listed = side->Pages();
    ASSERT_EQ(std::find(listed.begin(), listed.end(), warning->Page), listed.end());
    const auto page1 = std::find(listed.begin(), listed.end(), forms.InputPg1);
    ASSERT_NE(page1, listed.end());
    EXPECT_EQ(side->SelectedIndex(), int(page1 - listed.begin())) << "the side list marks page 1";
    bed.Bed.GoBack();
    EXPECT_EQ(TaxApi->ActivePage(), forms.InputGen);
    dm4562->ceBrdgOvrSec179->SetText(QString());
}
