// Every input page of the demo returns, the 990, the 990-EZ and the 990-T
// with their schedules: a figure the calculation works out is shown as a
// result, never as an entry the next recalculation would replace, and a
// figure the preparer cannot type stays out of the keyboard's way.
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/Return.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TResultCase {
    const char16_t* Client;
    bool ShortForm;  // filed as a 990-EZ
};
void PrintTo(const TResultCase& c, std::ostream* out)
{
    *out << QString::fromUtf16(c.Client).toStdString() << (c.ShortForm ? " as a 990-EZ" : "");
}

// The organization's name and address come from the client list: the page
// locks them until its override box is checked. Entries, never results.
bool LockedUntilOverridden(const QString& page, const QString& edit)
{
    static const QStringList clientListEntries = {u"QoCorpName"_s, u"QoAddress"_s, u"edCity"_s, u"edZip"_s,
                                                  u"QoFEIN"_s};
    return page == u"DemoType"_s && clientListEntries.contains(edit);
}

class ResultFields : public ::testing::TestWithParam<TResultCase> {};

TEST_P(ResultFields, NoFigureTheCalculationWorksOutTakesTheFocusOrTyping)
{
    const TResultCase& c = GetParam();
    TPageBed bed{QString::fromUtf16(c.Client)};
    if (c.ShortForm) {
        ASSERT_NE(bed.Turn(bed.Forms().DemoType), nullptr);
        auto* shortForm = bed.Control<TQoCheckBox>(u"QoCheckBox1");
        ASSERT_NE(shortForm, nullptr);
        if (!shortForm->isChecked())
            shortForm->click();
        QApplication::processEvents();
        ASSERT_TRUE(DmNClc->ceFile990EZ->AsBoolean());
        bed.Demo.Return().RedoFormsMenu();
    }
    const std::vector<TQoformInfo*> pages = bed.Demo.Return().InputForms();
    QStringList typedOver, focusTaken;
    int probed = 0;
    for (TQoformInfo* descriptor : pages) {
        TPageForm* page = bed.Turn(descriptor);
        if (!page)
            continue;
        const QString name = descriptor->objectName();
        for (TSEdit* edit : page->findChildren<TSEdit*>()) {
            const QString where = name + u": "_s + edit->objectName();
            if (edit->IsResult()) {
                if (edit->focusPolicy() != Qt::NoFocus)
                    focusTaken << where;
                continue;
            }
            // Read-only but reached like an entry: only a figure whose detail
            // key opens where it comes from has a reason to take the focus,
            // and an entry its page locks until the preparer overrides it.
            if (edit->isReadOnly()) {
                if (!edit->OnEnterDetail && !LockedUntilOverridden(name, edit->objectName()))
                    focusTaken << where;
                continue;
            }
            // An amount typed over, then the page's own recalculation.
            ICalcElement* element = edit->Calc();
            if (!element || edit->FieldType != ftInteger || !edit->isEnabled())
                continue;
            const QString before = element->Text();
            const QString typed = u"987654"_s;
            element->SetText(typed);
            page->Recalculate(page);
            if (element->Text() != typed)
                typedOver << where + u" ("_s + element->CalcPath() + u")"_s;
            element->SetText(before);
            page->Recalculate(page);
            ++probed;
        }
    }
    EXPECT_GT(probed, 50);
    EXPECT_TRUE(typedOver.isEmpty()) << "entries the calculation replaces:\n" << typedOver.join(u'\n').toStdString();
    EXPECT_TRUE(focusTaken.isEmpty()) << "figures that take the focus:\n" << focusTaken.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoReturns, ResultFields,
                         ::testing::Values(TResultCase{u"DEMOFOUN", false}, TResultCase{u"DEMOFOUN", true},
                                           TResultCase{u"BAYSIDEM", false}),
                         [](const ::testing::TestParamInfo<TResultCase>& info) {
                             return QString::fromUtf16(info.param.Client).toStdString()
                                    + (info.param.ShortForm ? "_990EZ" : "");
                         });

}  // namespace
