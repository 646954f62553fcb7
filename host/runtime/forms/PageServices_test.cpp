/*
 * Exercises the page services end to end: year marks on each kind of caption, the magnifier and
 * zoom keys of a page in a panel, the foreign-address dialog over a small data module, and the
 * business-code list and chooser. Each dialog is driven by a TDialogDriver callback that receives
 * the shown dialog, works its controls and ends it with OkClick or CancelClick. Each test puts
 * back any process-wide slot it changes (the year source, the zoom handler) from the value that
 * slot's setter answered.
 */
#include "host/runtime/forms/PageServices.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/BusinessCodes.h"
#include "host/runtime/util/Exceptions.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include "host/runtime/forms/FormTestKit_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A data module with one file holding one simple header and the four address elements, so
// GetForeignAddress gets real paths under "DmAddressTest".
class TDmAddressTest final : public TControlledDataModule {
public:
    TDmAddressTest() : TControlledDataModule(u"DmAddressTest"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({
            File(u"dfAddr"_s, &dfAddr, {
                Simple(u"ADDR$"_s, u"ioAddr"_s, &ioAddr, {El(u"ceCity"_s, &ceCity), El(u"ceProvince"_s, &ceProvince),
                    El(u"ceCountry"_s, &ceCountry), El(u"ceForZip"_s, &ceForZip)}),
            }),
        });
    }
    TCalcFile* dfAddr = nullptr;
    TSimpleHeader* ioAddr = nullptr;
    TCalcElement* ceCity = nullptr;
    TCalcElement* ceProvince = nullptr;
    TCalcElement* ceCountry = nullptr;
    TCalcElement* ceForZip = nullptr;
};

TEST(YearCaptions, TheMarksOfEveryKindOfCaptionTakeTheReturnYear)
{
    TestApplication();
    QWidget page;
    auto* label = new QLabel(u"Excess distribution carryover (to $$$$)"_s, &page);
    auto* box = new TQoCheckBox(&page);
    box->setText(u"**** overpayment credited to $$$$"_s);
    auto* edit = new QLineEdit(u"RYr4 to %%%% and ^^^^"_s, &page);
    auto* other = new QListWidget(&page);
    // With 2024, "$$$$" is the year itself, "****" 2023, "^^^^" 2022, "%%%%" 2021 and "RYr4" 2020,
    // as the expectations below read.
    ReplaceYear(label, 2024);
    ReplaceYear(box, 2024);
    ReplaceYear(edit, 2024);
    ReplaceYear(other, 2024);  // a control without a caption is left alone
    // A null control is accepted as well and changes nothing.
    ReplaceYear(nullptr, 2024);
    EXPECT_EQ(label->text(), u"Excess distribution carryover (to 2024)"_s);
    EXPECT_EQ(box->text(), u"2023 overpayment credited to 2024"_s);
    EXPECT_EQ(edit->text(), u"2020 to 2021 and 2022"_s);
}

TEST(YearCaptions, TheYearComesFromTheReturnAndIsNeverGuessed)
{
    TestApplication();
    QLabel label(u"$$$$ estimated tax payments"_s);
    // Clears the source with an empty function and keeps the old one to restore at the end.
    const TReturnYearSource previous = SetReturnYearSource({});
    EXPECT_THROW(ReplaceYear(&label), Exception);
    // The throw comes before the label is touched, so its mark survives.
    EXPECT_EQ(label.text(), u"$$$$ estimated tax payments"_s);
    SetReturnYearSource([] { return 2023; });
    ReplaceYear(&label);
    EXPECT_EQ(label.text(), u"2023 estimated tax payments"_s);
    SetReturnYearSource(previous);
}

TEST(MagGlass, DetailButtonsGetTheMagnifierAndTheZoomKeysZoomThePage)
{
    TestApplication();
    TQoPanel panel;
    auto* page = new TPageForm;
    // One bare button and one with its own caption, to see which one takes the magnifier.
    auto* plain = new TSpeedButton(page);
    auto* captioned = new TSpeedButton(page);
    captioned->setText(u"Attached"_s);
    // The page sits in a panel so that the fallback zoom has a TQoPanel to find.
    panel.SetPage(page);
    // Owned by the page, which frees it with the page.
    TSpeedButtonHelper helper(page);

    ShowMagGlass(page, &helper);
    EXPECT_FALSE(plain->icon().isNull());
    EXPECT_TRUE(captioned->icon().isNull());  // its own caption stays
    EXPECT_EQ(captioned->text(), u"Attached"_s);
    EXPECT_EQ(plain->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(plain->toolTip(), u"Details (F11)"_s);

    // Without the host's zoom, the page's own panel zooms.
    const int before = panel.Zoom();
    PressKey(page, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(panel.Zoom(), before);
    PressKey(page, Qt::Key_Minus, Qt::ControlModifier);
    // One step in and one step out land back on the starting zoom.
    EXPECT_EQ(panel.Zoom(), before);

    // With the host's zoom, the host decides (it remembers the zoom per kind of page).
    std::vector<int> asked;
    const TZoomHandler previous = SetZoomHandler([&](QWidget* zoomed, int direction) {
        EXPECT_EQ(zoomed, page);
        asked.push_back(direction);
    });
    // Ctrl+= counts as zooming in, just like Ctrl+Plus.
    PressKey(page, Qt::Key_Equal, Qt::ControlModifier);
    PressKey(page, Qt::Key_Minus, Qt::ControlModifier);
    PressKey(page, Qt::Key_Minus);  // a minus alone is no zoom
    SetZoomHandler(previous);
    EXPECT_EQ(asked, (std::vector<int>{1, -1}));
    // While a handler is set the panel is not zoomed at all.
    EXPECT_EQ(panel.Zoom(), before);
}

class ForeignAddressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        m = std::make_unique<TDmAddressTest>();
        m->ceCity->SetText(u"Toronto"_s);
        m->ceProvince->SetText(u"ON"_s);
        m->ceCountry->SetText(u"CA"_s);
        m->ceForZip->SetText(u"M5V 2T6"_s);
    }
    // Types new values into every field, then OK or Cancel.
    int Enter(bool ok)
    {
        // The callback first checks that the dialog opened on the elements' values, with the
        // country shown by its code, then replaces every field.
        TDialogDriver driver([ok](TQoDialog* dialog) {
            auto* d = dynamic_cast<TFmForeignAddress*>(dialog);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->edCity->text(), u"Toronto"_s);
            EXPECT_EQ(d->cmCountry->Value(), u"CA"_s);
            // The city goes through focus, a modified text and MakeExit, the path a typed entry
            // takes; the other fields are set directly.
            d->edCity->setFocus();
            d->edCity->setText(u"Lyon"_s);
            d->edCity->setModified(true);
            d->edCity->MakeExit();
            d->edProvince->SetText(u"Rhone"_s);
            d->cmCountry->SetValue(u"FR"_s);
            d->edPostalCode->SetText(u"69001"_s);
            ok ? d->OkClick() : d->CancelClick();
        });
        // The province path spells the module in lower case, so the lookup is expected to ignore
        // case.
        return GetForeignAddress(u"DmAddressTest.ceCity"_s, u"dmaddresstest.ceProvince"_s,
                                 u"DmAddressTest.ceCountry"_s, u"DmAddressTest.ceForZip"_s)
                   ? mrOk
                   : mrCancel;
    }
    std::unique_ptr<TDmAddressTest> m;
};

TEST_F(ForeignAddressTest, OkKeepsTheEntriesAndTheCountryAsItsCode)
{
    EXPECT_EQ(Enter(true), mrOk);
    EXPECT_EQ(m->ceCity->Text(), u"Lyon"_s);
    EXPECT_EQ(m->ceProvince->Text(), u"Rhone"_s);
    // The country element receives "FR", the code rather than a country name.
    EXPECT_EQ(m->ceCountry->Text(), u"FR"_s);
    EXPECT_EQ(m->ceForZip->Text(), u"69001"_s);
}

TEST_F(ForeignAddressTest, CancelLeavesEveryElementAsItWas)
{
    EXPECT_EQ(Enter(false), mrCancel);
    EXPECT_EQ(m->ceCity->Text(), u"Toronto"_s);
    EXPECT_EQ(m->ceProvince->Text(), u"ON"_s);
    EXPECT_EQ(m->ceCountry->Text(), u"CA"_s);
    EXPECT_EQ(m->ceForZip->Text(), u"M5V 2T6"_s);
}

TEST_F(ForeignAddressTest, AMissingElementIsNamed)
{
    try {
        // City, province and postal code are given and only the country is null, so the message
        // must name the country.
        GetForeignAddress(m->ceCity, m->ceProvince, nullptr, m->ceForZip);
        ADD_FAILURE() << "shown without a country";
    } catch (const Exception& error) {
        EXPECT_TRUE(error.Message().contains(u"country"_s));
    }
    // An element name the module lacks must also end in Exception.
    EXPECT_THROW(GetForeignAddress(u"DmAddressTest.ceCity"_s, u"DmAddressTest.ceNoSuch"_s, u"DmAddressTest.ceCountry"_s,
                                   u"DmAddressTest.ceForZip"_s),
                 Exception);
}

TEST(BusinessCodeList, CodesAreSixDigitsInOrderAndFoundByCode)
{
    const auto& codes = BusinessCodes();
    ASSERT_GT(codes.size(), 300u);
    for (size_t i = 0; i < codes.size(); ++i) {
        EXPECT_TRUE(IsBusinessCodeText(QString::fromLatin1(codes[i].Code))) << codes[i].Code;
        if (i > 0)
            EXPECT_LT(std::strcmp(codes[i - 1].Code, codes[i].Code), 0) << codes[i].Code;
    }
    EXPECT_EQ(BusinessCodeDescription(u"813000"_s),
              u"Religious, Grantmaking, Civic, Professional, & Similar Organizations (including condominium and homeowners associations)"_s);
    // Spaces around the code are ignored in the lookup, and an unlisted code gives an empty
    // string.
    EXPECT_EQ(BusinessCodeDescription(u" 722511 "_s), u"Full-Service Restaurants"_s);
    EXPECT_EQ(BusinessCodeDescription(u"123456"_s), QString());
    // Empty text, five digits, a letter in place of a digit and seven digits are all refused.
    for (const QString& bad : {u""_s, u"72251"_s, u"72251a"_s, u"7225111"_s})
        EXPECT_FALSE(IsBusinessCodeText(bad)) << bad.toStdString();
}

TEST(BusinessCodeChooser, WordsNarrowTheListAndOkAnswersTheCode)
{
    TestApplication();
    QString chosen;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgBusCodes*>(dialog);
        ASSERT_NE(d, nullptr);
        // SetCode has made the caller's code the current row by the time the dialog opens.
        EXPECT_EQ(d->lsCodes->currentItem()->data(Qt::UserRole).toString(), u"531110"_s);
        // Two words, given out of their order in the description, narrow the whole list to one
        // row.
        d->edSearch->setText(u"restaurants full"_s);
        int shown = 0;
        for (int i = 0; i < d->lsCodes->count(); ++i)
            shown += d->lsCodes->item(i)->isHidden() ? 0 : 1;
        EXPECT_EQ(shown, 1);
        d->OkClick();
    });
    QString code = u"531110"_s;
    EXPECT_TRUE(ChooseBusinessCode(code));
    EXPECT_EQ(code, u"722511"_s);
}

TEST(BusinessCodeChooser, OkWithNothingFoundKeepsTheChooserOpenAndCancelKeepsTheCode)
{
    TestApplication();
    TMessageRecorder messages;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgBusCodes*>(dialog);
        // A search that nothing matches leaves no current row, so OK is refused.
        d->edSearch->setText(u"zzzz no such trade"_s);
        d->OkClick();
        // The close query threw, so the chooser is still open, and Cancel then ends it.
        EXPECT_TRUE(d->isVisible());
        d->CancelClick();
    });
    QString code = u"111100"_s;
    EXPECT_FALSE(ChooseBusinessCode(code));
    EXPECT_EQ(code, u"111100"_s);
    // The refusal reaches the preparer as exactly one message.
    EXPECT_EQ(messages.Texts(), QStringList{u"Choose a business code from the list"_s});
}

}  // namespace
