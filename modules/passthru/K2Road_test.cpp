// The road a preparer takes with Schedules K-2 and K-3 in the real main
// window: a partnership made with New Client and opened from the client
// list, its category, gross income, foreign taxes and assets entered on the
// K-2 pages reached from the side list, saved, and all of it there again
// once the client is opened the next time; an S corporation's pages name its
// shareholders where a partnership's name its partners. Then two partners
// entered on the general page, each one's K-3 share seen and one overridden
// on the K-3 pages, kept over a reopening, and the return printed with Print
// Return into a PDF whose text holds the K-2 and each partner's K-3.

#include "modules/passthru/PassThruClient_fixture.h"

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/pages/PageBed_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/foreign/k2/DgK2Category.h"
#include "modules/foreign/k2/DgK2NewRec.h"
#include "modules/passthru/DgK3Shareholders.h"
#include "modules/passthru/FmPassThruGen.h"
#include "modules/passthru/RetPassThru.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Dmschk3calc.h"
#include "shell/mainform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

class K2Road : public TPassThruClientTest {
protected:
    // The page of the side list's line, clicked as the preparer clicks it.
    QWidget* PickPage(const QString& description)
    {
        TfmSide* side = AReturnPassThru ? AReturnPassThru->SideList() : nullptr;
        if (!side) {
            ADD_FAILURE() << "no side list";
            return nullptr;
        }
        const QList<QListWidgetItem*> items = side->List()->findItems(description, Qt::MatchExactly);
        if (items.isEmpty()) {
            ADD_FAILURE() << "the side list has no " << description.toStdString();
            return nullptr;
        }
        side->List()->scrollToItem(items.first());
        QTest::mouseClick(side->List()->viewport(), Qt::LeftButton, {},
                          side->List()->visualItemRect(items.first()).center());
        QApplication::processEvents();
        QWidget* page = TaxApi->ActivePage() ? TaxApi->ActivePage()->GetPageForm() : nullptr;
        EXPECT_NE(page, nullptr) << description.toStdString();
        // A dialog closed since leaves the window inactive, and the focus
        // would not move in it.
        if (page && !page->window()->isActiveWindow())
            ShowActive(page->window());
        EXPECT_EQ(TaxApi->ActivePage()->Description, description);
        return page;
    }
    template <class T>
    static T* On(QWidget* page, const char16_t* name)
    {
        T* control = page ? page->findChild<T*>(QString::fromUtf16(name)) : nullptr;
        EXPECT_NE(control, nullptr) << QString::fromUtf16(name).toStdString();
        return control;
    }
    static void Press(QWidget* page, const char16_t* name) { TDemoPageBed::Click(On<QAbstractButton>(page, name)); }
    static void Type(QWidget* page, const char16_t* name, const QString& text)
    {
        TSEdit* edit = On<TSEdit>(page, name);
        if (!edit)
            return;
        // A dialog just closed leaves the window inactive.
        if (!edit->window()->isActiveWindow())
            ShowActive(edit->window());
        TDemoPageBed::Type(edit, text);
    }
    static QString Cell(TCalcSchedule* table, int row, const char16_t* column)
    {
        return table->GetSchItem(row, column)->Text();
    }

    // The category, gross income, foreign taxes and assets, each on its
    // page as the preparer enters them.
    void EnterScheduleK2()
    {
        QWidget* page = PickPage(u"Schedule K-2, categories"_s);
        InDialog<TFmDgK2Category>(
            [](TFmDgK2Category& d) {
                TDemoPageBed::Click(d.findChild<TQoCheckBox*>(u"cbGEN"_s));
                TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s));
            },
            [&] { Press(page, u"bbNew"); });

        page = PickPage(u"Schedule K-2, Part II, Section 1"_s);
        EXPECT_EQ(On<QLabel>(page, u"lbTitle")->text(), u"Partners' Distributive Share Items - International"_s);
        InDialog<TFmDgK2NewRec>(
            [](TFmDgK2NewRec& d) {
                TDemoPageBed::Pick(d.cmLine, u"1-"_s);
                TDemoPageBed::Pick(d.cmCountry, u"Canada"_s);
                TDemoPageBed::Pick(d.cmCategory, u"GEN"_s);
                TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s));
            },
            [&] { Press(page, u"bbAddInc"); });
        Type(page, u"edOvr", u"480000"_s);

        page = PickPage(u"Schedule K-2, foreign taxes"_s);
        Press(page, u"bbAddTaxes");
        TDemoPageBed::Pick(On<TQoComboBox>(page, u"cmCountryTaxes"), u"Canada"_s);
        TDemoPageBed::Pick(On<TQoComboBox>(page, u"cmCategoryTaxes"), u"GEN"_s);
        Type(page, u"SEdit2", u"52,000"_s);

        page = PickPage(u"Schedule K-2, Part III, Section 2"_s);
        Type(page, u"edAvgUSSrc", u"8400000"_s);
        Type(page, u"edAvgGEN", u"1900000"_s);
        EXPECT_EQ(On<TSEdit>(page, u"edAvgK2")->text(), u"10,300,000"_s) << "the line's total, shown whole";
    }

    // Save, close, and open again from the client list.
    void SaveCloseAndReopen(const QString& clientFile)
    {
        QToolButton* save = TaxApi->GetTool(u"BM_SAVE"_s);
        ASSERT_NE(save, nullptr);
        save->click();
        EXPECT_TRUE(Demo.TakeMessages().isEmpty());
        ASSERT_TRUE(TaxApi->CloseClient());
        Open(clientFile);
    }

    // What the road left in the schedule.
    static void ExpectEntered()
    {
        TDmSchK2& k2 = *DmSchK2;
        ASSERT_EQ(k2.soK2Categories->RowCount(), 1);
        EXPECT_EQ(Cell(k2.soK2Categories, 0, u"Category"), u"GEN"_s);
        ASSERT_EQ(k2.soK2Income->RowCount(), 1);
        EXPECT_EQ(TTransferToK2::GetLineNumber(Cell(k2.soK2Income, 0, u"LineID")), u"1"_s);
        EXPECT_EQ(Cell(k2.soK2Income, 0, u"CodeCountryOrNA"), u"CA"_s);
        EXPECT_EQ(Cell(k2.soK2Income, 0, u"Category"), u"GEN"_s);
        EXPECT_EQ(Cell(k2.soK2Income, 0, u"Ovr"), u"480000"_s);
        ASSERT_EQ(k2.soK2Taxes->RowCount(), 1);
        EXPECT_EQ(Cell(k2.soK2Taxes, 0, u"Country"), u"CA"_s);
        EXPECT_EQ(Cell(k2.soK2Taxes, 0, u"Category"), u"GEN"_s);
        EXPECT_EQ(Cell(k2.soK2Taxes, 0, u"FrgnSrc"), u"52000"_s);
        const int usAssets = k2.clcAssets->FindRecord(u"AvgValue"_s, u"U.S. source"_s);
        const int genAssets = k2.clcAssets->FindRecord(u"AvgValue"_s, u"GEN"_s);
        ASSERT_GE(usAssets, 0);
        ASSERT_GE(genAssets, 0);
        EXPECT_EQ(Cell(k2.soK2Assets, usAssets, u"Amount"), u"8400000"_s);
        EXPECT_EQ(Cell(k2.soK2Assets, genAssets, u"Amount"), u"1900000"_s);
    }
};

}  // namespace

TEST_F(K2Road, APartnershipsScheduleK2IsEnteredOnItsPagesAndIsThereTheNextTime)
{
    const QString clientFile = NewClient(u"Alder Creek Ventures LP"_s, u'P', u"86-3456789"_s);
    ASSERT_FALSE(clientFile.isEmpty());
    Open(clientFile);
    ASSERT_EQ(DmSchK2->soK2Income->RowCount(), 0);

    EnterScheduleK2();
    ExpectEntered();

    SaveCloseAndReopen(clientFile);
    ExpectEntered();
    QWidget* page = PickPage(u"Schedule K-2, Part II, Section 1"_s);
    auto* income = On<QListWidget>(page, u"lsIncome");
    ASSERT_EQ(income->count(), 1);
    EXPECT_TRUE(income->item(0)->text().contains(u"480,000"_s)) << income->item(0)->text().toStdString();
    EXPECT_TRUE(income->item(0)->text().contains(u"Canada"_s));
}

// The K-2 and K-3 are a client's side work: closing the window saves them
// and goes back to the client list, as File > Exit does; the program stays.
TEST_F(K2Road, ClosingTheWindowSavesTheClientAndLeavesTheProgramAtTheClientList)
{
    const QString clientFile = NewClient(u"Alder Creek Ventures LP"_s, u'P', u"86-3456789"_s);
    Open(clientFile);
    EnterScheduleK2();

    EXPECT_FALSE(Window->close()) << "the program stays";
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_FALSE(TaxApi->GetPack(prPassThrough)->ClientOpen());
    ASSERT_NE(Clients(), nullptr);
    EXPECT_TRUE(Clients()->isVisible()) << "back at the client list";

    Open(clientFile);
    ExpectEntered();
}

// The same pages of an S corporation name its shareholders, and it is not
// offered the sections only a partnership's schedule has.
TEST_F(K2Road, AnSCorporationsPagesNameItsShareholders)
{
    const QString clientFile = NewClient(u"Basalt Ridge Holdings Inc"_s, u'S', u"86-4567890"_s);
    Open(clientFile);
    const QString title = u"Shareholders' Pro Rata Share Items - International"_s;
    for (const QString& description : {u"Schedule K-2, Part II, Section 1"_s, u"Schedule K-2, Part II, Section 2"_s,
                                       u"Schedule K-2, foreign taxes"_s, u"Schedule K-2, Part III, Section 2"_s}) {
        SCOPED_TRACE(description.toStdString());
        QWidget* page = PickPage(description);
        EXPECT_EQ(On<QLabel>(page, u"lbTitle")->text(), title);
    }
    EXPECT_EQ(On<QLabel>(PickPage(u"Schedule K-2, Part II, Section 2"_s), u"lbOverride")->text(), u"Sourced by SH:"_s);
    EXPECT_EQ(On<QLabel>(PickPage(u"Schedule K-2, foreign taxes"_s), u"lbSHa")->text(), u"Shareholder:"_s);
    TfmSide* side = AReturnPassThru->SideList();
    EXPECT_TRUE(side->List()->findItems(u"Schedule K-2, Part III, Section 3"_s, Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(side->List()->findItems(u"Schedule K-2, Part III, Section 5"_s, Qt::MatchExactly).isEmpty());
    QWidget* general = PickPage(u"General Information"_s);
    EXPECT_EQ(On<QAbstractButton>(general, u"bbLoansFromSH")->text(), u"Loans from shareholders..."_s);
}

// A partnership's side list follows the form: each schedule's Part I by
// line, then Parts II and III by section (its foreign taxes are Part III,
// Section 4); and its K-3 pages speak of partners, never of shareholders.
TEST_F(K2Road, APartnershipsPagesFollowTheFormAndNameItsPartners)
{
    const QString clientFile = NewClient(u"Alder Creek Ventures LP"_s, u'P', u"86-3456789"_s);
    Open(clientFile);
    // Part, then section or line, of a page's description.
    const auto place = [](const QString& description) {
        if (description.endsWith(u"foreign taxes"_s))
            return std::pair{3, 4};
        static const QRegularExpression where(u"Part (I+), (?:Section|line) (\\d+)"_s);
        const QRegularExpressionMatch m = where.match(description);
        return m.hasMatch() ? std::pair{int(m.capturedLength(1)), m.captured(2).toInt()} : std::pair{0, 0};
    };
    std::vector<std::pair<int, int>> k2, k3;
    QStringList k3Pages;
    for (const TQoformInfo* page : AReturnPassThru->InputForms()) {
        if (page->Description.startsWith(u"Schedule K-2, Part"_s) || page->Description == u"Schedule K-2, foreign taxes"_s)
            k2.push_back(place(page->Description));
        if (page->Description.startsWith(u"Schedule K-3"_s)) {
            k3.push_back(place(page->Description));
            k3Pages << page->Description;
        }
    }
    ASSERT_GE(k2.size(), 8u);
    ASSERT_GE(k3.size(), 8u);
    EXPECT_TRUE(std::is_sorted(k2.begin(), k2.end()));
    EXPECT_TRUE(std::is_sorted(k3.begin(), k3.end()));
    EXPECT_EQ(On<QLabel>(PickPage(u"Schedule K-2, foreign taxes"_s), u"lbSHa")->text(), u"Partner:"_s);

    static const QRegularExpression shareholder(u"Shareholder|\\bSH\\b"_s);
    for (const QString& description : std::as_const(k3Pages)) {
        SCOPED_TRACE(description.toStdString());
        QWidget* page = PickPage(description);
        ASSERT_NE(page, nullptr);
        for (const QLabel* label : page->findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains(shareholder)) << label->objectName().toStdString() << ": "
                                                              << label->text().toStdString();
        bool foreignTaxes = false;
        for (const QLabel* label : page->findChildren<QLabel*>())
            foreignTaxes = foreignTaxes || label->text().contains(u"Section 3 - Foreign Taxes"_s);
        EXPECT_FALSE(foreignTaxes) << "a partnership's foreign taxes are Section 4";
    }
}

TEST_F(K2Road, APartnershipsK3ForTwoPartnersIsSharedOverriddenKeptAndPrintedWithItsK2)
{
    const QString clientFile = NewClient(u"Alder Creek Ventures LP"_s, u'P', u"86-3456789"_s);
    Open(clientFile);
    EnterScheduleK2();

    auto* general = dynamic_cast<TFmPassThruGen*>(PickPage(u"General Information"_s));
    ASSERT_NE(general, nullptr);
    InDialog<TFmDgK3Shareholders>(
        [](TFmDgK3Shareholders& grid) {
            for (const auto& [name, number, pct] : {std::tuple{u"Juniper Capital LLC"_s, u"12-3456789"_s, u"25"_s},
                                                     std::tuple{u"Willow Family Trust"_s, u"98-7654321"_s, u"75"_s}}) {
                grid.sbInsertClick();
                TCalcSchedule* table = grid.Table();
                const int row = table->RowCount() - 1;
                table->GetSchItem(row, u"Name")->SetText(name);
                table->GetSchItem(row, u"IDNumber")->SetText(number);
                table->GetSchItem(row, u"Pct")->SetText(pct);
            }
            grid.OkClick();
        },
        [&] { Press(general, u"bbK3Shareholders"); });
    ASSERT_EQ(general->cbK3Current->count(), 2);
    EXPECT_TRUE(general->cbK3Current->currentText().startsWith(u"Juniper Capital LLC"_s));

    // Each partner's share of line 1's 480,000 on their own K-3; the first
    // partner's overridden.
    const auto incomeEntry = [this] {
        QWidget* page = PickPage(u"Schedule K-3, Part II, Section 1"_s);
        auto* income = On<QListWidget>(page, u"lsIncome");
        return income && income->count() == 1 ? income->item(0)->text() : QString();
    };
    EXPECT_TRUE(incomeEntry().contains(u"120,000"_s)) << incomeEntry().toStdString();
    Type(PickPage(u"Schedule K-3, Part II, Section 1"_s), u"edOvr", u"130000"_s);
    QString entry = incomeEntry();
    EXPECT_TRUE(entry.contains(u"130,000"_s)) << entry.toStdString();
    EXPECT_TRUE(entry.split(u'\t').contains(u"O"_s)) << "the override is marked";
    general = dynamic_cast<TFmPassThruGen*>(PickPage(u"General Information"_s));
    general->cbK3Current->activated(1);
    entry = incomeEntry();
    EXPECT_TRUE(entry.contains(u"360,000"_s)) << entry.toStdString();
    EXPECT_FALSE(entry.split(u'\t').contains(u"O"_s)) << "the other partner's share is their own";

    SaveCloseAndReopen(clientFile);
    entry = incomeEntry();
    EXPECT_TRUE(entry.contains(u"130,000"_s)) << "the first partner, shown at opening, keeps the override: "
                                             << entry.toStdString();
    EXPECT_TRUE(entry.split(u'\t').contains(u"O"_s));

    QAction* print = MergedItem(Window->xMainMenu1, u"mnPrintReturn"_s);
    ASSERT_NE(print, nullptr);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"return.pdf"_s);
    EXPECT_TRUE(TFmPrDlg::PrintIntoPdf([print] { print->trigger(); }, pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << Demo.TakeMessages().toStdString();
    QProcess reader;
    reader.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    for (const QString& word :
         {u"Schedule K-2 (Form 1065)"_s, u"Alder Creek Ventures LP"_s, u"480,000"_s, u"52,000"_s,
          u"Schedule K-3 (Form 1065)"_s, u"Juniper Capital LLC"_s, u"Willow Family Trust"_s, u"130,000"_s,
          u"360,000"_s, u"39,000"_s})
        EXPECT_TRUE(text.contains(word)) << word.toStdString();
    EXPECT_FALSE(text.contains(u"120,000"_s)) << "the overridden share is not printed";
}
