#include "host/fedforms/pages/FmDgSchM3.h"

#include "host/fedforms/DmSchM3.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TSchM3Dialogs {
    TSchM3Dialogs()
    {
        TestApplication();
        RegisterSchM3Dialogs();
    }
    ~TSchM3Dialogs() { UnRegisterSchM3Dialogs(); }
    TDmSchM3 m3;
};

// Opens the dialog over the list, presses OK and answers whether it closed
// and what the preparer was told.
bool OkCloses(const QString& className, TCalcSchedule* list, QStringList& told)
{
    TMessageRecorder messages;
    QStringList fields;
    bool closed = false;
    TDialogDriver driver([&](TQoDialog* shown) {
        auto* grid = dynamic_cast<TFmGridDlg*>(shown);
        if (!grid)
            return;
        fields = grid->Fields();
        grid->OkClick();
        closed = !grid->isVisible() || grid->ModalResult() == mrOk;
        if (!closed)
            grid->CancelClick();
    });
    TGridDialog dialog;
    dialog.SetCaption(className);
    dialog.SetDialogClass(className);
    dialog.ShowGridDialog(list);
    told = messages.Texts();
    return closed;
}

}  // namespace

// Every M-3 list opens in the dialog the corporation's pages name for it,
// which shows the list's own columns.
TEST(SchM3Dialogs, EachListOpensInItsDialog)
{
    TSchM3Dialogs bed;
    TDmSchM3& m3 = bed.m3;
    const std::pair<QString, TCalcSchedule*> lists[] = {
        {u"TFmDgM3GainLoss"_s, m3.soM31Foreign},   {u"TFmDgM3GainLoss"_s, m3.soM31Disregarded},
        {u"TFmDgM3IncABC"_s, m3.soM32ForEqMeth},   {u"TFmDgM3IncABC"_s, m3.soM32USEqMeth},
        {u"TFmDgM3IncStock"_s, m3.soM32GrossForDiv}, {u"TFmDgM3IncStock"_s, m3.soM32Div10per},
        {u"TFmDgM3IncPer"_s, m3.soM32USpships},    {u"TFmDgM3IncPer"_s, m3.soM32OtherPassThru},
        {u"TFmDgM3IncBCD"_s, m3.soM32Worthless},   {u"TFmDgM3IncAll"_s, m3.soM32OtherDiff},
        {u"TFmDgM3ExpAll"_s, m3.soM33RandD},       {u"TFmDgM3ExpAll"_s, m3.soM33OtherDiff},
    };
    for (const auto& [className, list] : lists) {
        SCOPED_TRACE(className.toStdString());
        list->AddRow();
        // The list's last amount: "Amount", or the last of its columns (a) to (d).
        int amount = list->Def().IndexOf(u"Amount");
        for (int c = 0; c < list->Def().Count(); ++c)
            if (list->Def().Columns()[size_t(c)]->Name().startsWith(u"Col"_s))
                amount = c;
        list->GetSchItem(0, amount)->SetText(u"1250"_s);
        QStringList told;
        EXPECT_TRUE(OkCloses(className, list, told)) << told.join(u'|').toStdString();
        EXPECT_EQ(list->GetSchItem(0, amount)->Text(), u"1250"_s);
    }
    EXPECT_EQ(TFmDgSchM3List::ClassNames().size(), 7);
}

TEST(SchM3Dialogs, AnAmountThatIsNoNumberIsRefusedNamingItsColumn)
{
    TSchM3Dialogs bed;
    TCalcSchedule* list = bed.m3.soM32USpships;
    list->AddRow();
    list->AddRow();
    list->GetSchItem(1, u"ColC")->SetText(u"12O0"_s);
    QStringList told;
    EXPECT_FALSE(OkCloses(u"TFmDgM3IncPer"_s, list, told));
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.join(u'|').contains(u"(c) Permanent Difference on line 2"_s)) << told.join(u'|').toStdString();
    // Nothing the preparer typed is changed.
    EXPECT_EQ(list->GetSchItem(1, u"ColC")->Text(), u"12O0"_s);
}
