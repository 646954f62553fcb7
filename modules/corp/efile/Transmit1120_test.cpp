// The road a preparer walks to e-file the demo marina, in the real main
// window: the client opened from the client list, "Diagnostics" from the
// Tools menu with Go To landing on the field a problem names, and the
// e-file menu's "1120 - Transmit Return" and "7004 - Transmit Return"
// through the e-file set-up to the submission package in the outbox, the
// transmission recorded in the return and listed in Review Transmissions.
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/DgEfileErrors.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/ProblemList_fixture.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/EFileSetupDlg.h"
#include "host/fedforms/efile/F970And3115Schema_fixture.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/Outbox_fixture.h"
#include "host/fedforms/efile/TransmitAsks_fixture.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/fedforms/pages/PageBed_fixture.h"
#include "host/fedforms/DmSchD.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/DgWebService.h"
#include "host/webservice/WsPayment.h"
#include "host/webservice/WsSettings.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"
#include "modules/corp/module/MenuRastin.h"
#include "modules/corp/module/Ret1120c.h"
#include "shell/ClientList_fixture.h"
#include "shell/mainform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString T1120_FirstText(const QByteArray& xml, const QString& name)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            return reader.readElementText();
    return {};
}

// Whether the bytes are one well-formed XML document; the reader's
// complaint when not.
QString T1120_XmlProblem(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

class Transmit1120 : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box = std::make_unique<TScratchOutbox>(Demo.Api().GetProcessingYear().GetAsInt());
        OldPayment = TBankInformation::SetPaymentHook([](TBankInformation&) { return 1; });

        Demo.FirstSession();
        Window = ShownMainWindow();
        TaxApi->Confirm = [this](const QString& question) {
            Questions << question;
            return true;
        };
        ASSERT_TRUE(OpenFromClientList(Demo.ClientFile(), prCorporation)) << Demo.TakeMessages().toStdString();
        ASSERT_NE(AReturn1120, nullptr);
        // The pages' PDF is made as the preparer's transmission makes it;
        // the pauses while waiting for it are the test's own.
        AReturn1120->F1120PDFWaitMs = 0;
        Messages.Messages.clear();
    }

    void TearDown() override
    {
        TQoDialog::SetExecHook(nullptr);
        if (TaxApi)
            TaxApi->CloseClient();
        Window.reset();
        TBankInformation::SetPaymentHook(OldPayment);
        Box.reset();
    }

    QAction* Item(const QString& name) { return MergedItem(Window->xMainMenu1, name); }

    // Runs a menu command while the e-file problem list it shows is answered
    // by `answer` (nothing: closed as it is); answers the listed lines.
    QStringList RunWithProblemList(const QString& item, const std::function<void(TFmDgEfileErrors&)>& answer = {})
    {
        QAction* action = Item(item);
        EXPECT_NE(action, nullptr) << item.toStdString();
        return ::RunWithProblemList(action, answer);
    }

    // The e-file set-up as the officer signed Form 8879-C and the firm
    // enters it; the problem list of a return the checks stop is kept and
    // closed.
    void AnswerSetUp()
    {
        QObject::connect(&ProblemWatch, &QTimer::timeout, [this] {
            if (auto* list = dynamic_cast<TFmDgEfileErrors*>(QApplication::activeModalWidget())) {
                Problems << ListedProblems(*list);
                list->reject();
            }
        });
        ProblemWatch.start(10);
        TQoDialog::SetExecHook([this](TQoDialog* dialog) {
            if (auto* review = dynamic_cast<TFmWebService*>(dialog)) {
                for (int i = 0; i < review->twTransmissions->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* line = review->twTransmissions->topLevelItem(i);
                    Reviewed << line->text(TFmWebService::colType) + u" | "_s +
                                    line->text(TFmWebService::colPackage);
                }
                return;
            }
            if (auto* setup = dynamic_cast<TFmDgEFileSetup*>(dialog))
                TTransmitAsks::FillSetup(setup, u"President"_s, QString());
        });
    }

    QStringList Packages() const { return Box->Packages(); }

    // The package passes `unzip -t`; answers its return XML.
    QByteArray CheckPackage(const QString& name)
    {
        EXPECT_EQ(Box->UnzipProblem(name), QString()) << name.toStdString();
        return Box->ReturnXml(name);
    }

    TDemoDataClient Demo{u"HARBORMA"_s, prCorporation, u'C', TDemoDataClient::ShellControls};
    std::unique_ptr<TfmParven> Window;
    std::unique_ptr<TScratchOutbox> Box;
    TBankInformation::TPaymentHook OldPayment;
    // Answers the message boxes from its queue, then OK to a message and
    // the safe answer to a question.
    TMessageRecorder Messages;
    QStringList Questions, Problems, Reviewed;
    QTimer ProblemWatch;
};

// Go To from a problem shows the page with the field the problem names.
TEST_F(Transmit1120, DiagnosticsGoesToTheFieldTheProblemNames)
{
    DmCClc->cePg1EIN->SetText(QString());
    const QStringList listed = RunWithProblemList(u"mnDiagnostics"_s, [](TFmDgEfileErrors& list) {
        for (int i = 0; i < list.lvErrors->topLevelItemCount(); ++i)
            if (list.lvErrors->topLevelItem(i)->text(2).contains(u"Company EIN"_s))
                list.lvErrors->setCurrentItem(list.lvErrors->topLevelItem(i));
        list.btGoTo->click();
    });
    ASSERT_TRUE(listed.join(u'\n').contains(u"Company EIN"_s)) << listed.join(u'\n').toStdString();
    TQoformInfo* page = TaxApi->GetPack(prCorporation)->GetRet()->GetActivePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), u"InputGen"_s);
    QApplication::processEvents();
    QWidget* focus = Window->focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), u"QoFEIN"_s);
}

// An exchange's problem on Form 8824's list page: listed under the Form
// 8824 screen (not the one of the form checked before it), Go To shows the
// exchange in error with its field focused, and a click on an exchange of
// the list shows its own lines, whatever row the list's table was left on.
TEST_F(Transmit1120, AnExchangesProblemNamesForm8824AndGoToLandsOnTheExchange)
{
    Xml1120FormRows(Dm8824->so8824,
                    {{{u"Desc", u"Warehouse, 12 Dock St"}, {u"DescRcvd", u"Office building, 40 Main St"},
                      {u"Cash", u"20000"}, {u"LikeKindFMV", u"500000"}, {u"Basis", u"300000"}},
                     {{u"Desc", u"Lot 7, Harbor Rd"}, {u"DescRcvd", u"Lot 9, Harbor Rd"}, {u"Related", u"Y"},
                      {u"RelName", u"Pier Holdings LLC"}, {u"RelTIN", u"123"}, {u"Cash", u"1000"},
                      {u"LikeKindFMV", u"90000"}, {u"Basis", u"60000"}}});
    DmCClc->RecalcAll();
    auto* exchanges = dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input8824);
    ASSERT_NE(exchanges, nullptr);
    // The preparer is on the list page when Diagnostics runs.
    TPageForm* page = TurnToShownPage(Demo.Api(), exchanges);
    ASSERT_NE(page, nullptr);
    auto* list = page->findChild<TQoGrid*>(u"grso8824"_s);
    ASSERT_NE(list, nullptr);
    list->setCurrentCell(0, 0);
    const auto shown = [&page](const QString& edit) {
        const auto* e = page->findChild<TSEdit*>(edit);
        return e ? e->text() : u"(no %1)"_s.arg(edit);
    };
    ASSERT_EQ(shown(u"edDesc"_s), u"Warehouse, 12 Dock St"_s);

    const QString problem = u"exchange 2, line 8: \"123\" is no identifying number"_s;
    bool chosen = false;
    const QStringList listed = RunWithProblemList(
        u"mnDiagnostics"_s, [&](TFmDgEfileErrors& errors) { chosen = GoToProblem(errors, problem); });
    ASSERT_TRUE(chosen) << listed.join(u'\n').toStdString();
    EXPECT_EQ(listed.filter(problem).value(0).section(u" | "_s, 0, 1), u"Error | Form 8824 screen"_s);

    EXPECT_EQ(TaxApi->GetPack(prCorporation)->GetRet()->GetActivePage(), exchanges);
    QApplication::processEvents();
    page = Demo.Api().PageControl()->GetActivePage()->PageForm();
    list = page->findChild<TQoGrid*>(u"grso8824"_s);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(Window->focusWidget(), nullptr);
    EXPECT_EQ(Window->focusWidget()->objectName(), u"edRelTIN"_s) << "the field in error";
    EXPECT_EQ(list->currentRow(), 1) << "the exchange in error";
    EXPECT_EQ(shown(u"edDesc"_s), u"Lot 7, Harbor Rd"_s) << "its lines";
    EXPECT_EQ(shown(u"edRelTIN"_s), u"123"_s);

    const auto click = [&list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        QApplication::processEvents();
    };
    click(0);
    EXPECT_EQ(shown(u"edDesc"_s), u"Warehouse, 12 Dock St"_s) << "exchange 1 clicked";
    click(1);
    EXPECT_EQ(shown(u"edDesc"_s), u"Lot 7, Harbor Rd"_s) << "exchange 2 clicked";
    // The table's row moved behind the page's back (a jump, a calculation):
    // the exchange clicked still shows its own lines.
    Dm8824->so8824->SetCurrent(0);
    click(0);
    EXPECT_EQ(shown(u"edDesc"_s), u"Warehouse, 12 Dock St"_s) << "exchange 1 clicked again";
    EXPECT_EQ(Dm8824->so8824->RowCount(), 2) << "no row added";
}

// The return and its extension, each into the outbox, recorded in the
// return, which is saved, and listed in Review Transmissions.
TEST_F(Transmit1120, TheReturnAndItsExtensionLandInTheOutbox)
{
    AnswerSetUp();
    const struct {
        const char16_t* Item;
        const char16_t* Type;
        const char16_t* Document;
    } transmissions[] = {
        {u"mnTransmit", u"1120", u"IRS1120"},
        {u"mnTransmit7004", u"7004", u"IRS7004"},
    };
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    Dm7004->ce7004TentTax->SetText(u"1500"_s);
    Dm7004->ce7004Payments->SetText(u"1500"_s);
    Dm7004->Calc7004();
    FmMenuRastin()->InitMenuItems();
    for (const auto& t : transmissions) {
        const QString type = QString::fromUtf16(t.Type);
        const QStringList before = Packages();
        const int recorded = DmFed->soTransHistory->RowCount();
        Problems.clear();
        QAction* item = Item(QString::fromUtf16(t.Item));
        ASSERT_NE(item, nullptr) << type.toStdString();
        ASSERT_TRUE(item->isEnabled()) << type.toStdString();
        item->trigger();
        QApplication::processEvents();
        ASSERT_EQ(Packages().size(), before.size() + 1)
            << type.toStdString() << Problems.join(u'\n').toStdString() << Messages.Texts().join(u'\n').toStdString()
            << Demo.TakeMessages().toStdString();
        QString package;
        for (const QString& name : Packages())
            if (!before.contains(name))
                package = name;
        const QByteArray xml = CheckPackage(package);
        ASSERT_FALSE(xml.isEmpty()) << type.toStdString();
        EXPECT_EQ(T1120_XmlProblem(xml), QString()) << type.toStdString();
        EXPECT_TRUE(xml.contains(QString(u'<' + QString::fromUtf16(t.Document)).toUtf8())) << type.toStdString();

        ASSERT_EQ(DmFed->soTransHistory->RowCount(), recorded + 1) << type.toStdString();
        EXPECT_EQ(DmFed->soTransHistory->GetSchItem(recorded, u"Kind")->Text(), type);
        EXPECT_EQ(DmFed->soTransHistory->GetSchItem(recorded, u"Status")->Text(), u"Prepared"_s);
        EXPECT_FALSE(DmCClc->dfC1120->Modified()) << type.toStdString() << ": the return is saved with its record";

        if (type == u"7004") {
            EXPECT_EQ(T1120_FirstText(xml, u"ReturnTypeCd"_s), u"7004"_s);
            EXPECT_EQ(T1120_FirstText(xml, u"ExtensionReturnCd"_s), u"12"_s);
            EXPECT_EQ(T1120_FirstText(xml, u"BalanceDueAmt"_s), u"0"_s);
            EXPECT_EQ(Xml1120FormUnknownPaths(xml, u"IRS7004"_s), QStringList());
        }
    }
    Reviewed.clear();
    Item(u"mnLaunchEI"_s)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Reviewed.size(), 2) << Reviewed.join(u'\n').toStdString();
    EXPECT_EQ(Reviewed.filter(QRegularExpression(u"^1120 \\| .+\\.zip$"_s)).size(), 1) << Reviewed.join(u'\n').toStdString();
    EXPECT_EQ(Reviewed.filter(QRegularExpression(u"^7004 \\| .+\\.zip$"_s)).size(), 1) << Reviewed.join(u'\n').toStdString();
}

// The marina's two like-kind exchanges, its Form 8846 with the
// computation for its tipped employees and Form 3800's line detail go to
// the outbox through the e-file menu: a Form 8824 per exchange, the
// computation's statement and each detail row on its line, every element
// one the IRS's stylesheet of the return's year reads.
TEST_F(Transmit1120, TwoExchangesTheTipsComputationAndTheLineDetailReachTheOutbox)
{
    AnswerSetUp();
    Xml1120FormRows(Dm8824->so8824,
                    {{{u"Desc", u"Warehouse, 12 Dock St"}, {u"DescRcvd", u"Office building, 40 Main St"},
                      {u"DateAcq", u"03/01/2012"}, {u"DateGiven", u"05/02/2024"}, {u"DateIdent", u"05/20/2024"},
                      {u"DateRcvd", u"08/15/2024"}, {u"Related", u"N"}, {u"Cash", u"20000"},
                      {u"LikeKindFMV", u"500000"}, {u"Basis", u"300000"}, {u"To4797ST", u"5000"},
                      {u"Basis1250", u"300000"}},
                     {{u"Desc", u"Lot 7, Harbor Rd"}, {u"DescRcvd", u"Lot 9, Harbor Rd"}, {u"Related", u"Y"},
                      {u"RelName", u"Pier Holdings LLC"}, {u"Relationship", u"Subsidiary"},
                      {u"RelTIN", u"98-7654321"}, {u"RelStreet", u"40 Main St"}, {u"RelCity", u"Portland"},
                      {u"RelState", u"ME"}, {u"RelZip", u"04101"}, {u"RelSold", u"N"}, {u"YouSold", u"N"},
                      {u"To4797LT", u"1200"}}});
    DmFed->ce8846CreditEntered->SetText(u"3060"_s);
    DmFed->ce8846ComputationExpln->SetText(u"Tips above the wage base of two servers left out"_s);
    Xml1120FormRows(Dm3800->so3800Lines,
                    {{{u"Line", u"1zz"}, {u"RegNum", u"ABC123"}, {u"EIN", u"12-3456789"}, {u"Credit", u"700"}}});
    DmCClc->RecalcAll();
    // The books record the gains too: Schedule M-1 stays in balance.
    DmCClc->cePg4BookIncome->SetAmount(DmCClc->cePg4BookIncome->AsAmount() + DmCClc->cePg1BeforeNetOpLoss->AsAmount() -
                                       DmCClc->cePg4M1Total->AsAmount());
    DmCClc->RecalcAll();
    Item(u"mnTransmit"_s)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Packages().size(), 1) << Problems.join(u'\n').toStdString() << Messages.Texts().join(u'\n').toStdString()
                                   << Questions.join(u'\n').toStdString() << Demo.TakeMessages().toStdString();
    const QByteArray xml = CheckPackage(Packages().first());
    ASSERT_EQ(T1120_XmlProblem(xml), QString());
    const int year = Demo.Api().GetReturnYear().GetAsInt();
    EXPECT_EQ(xml.count("<IRS8824 "), 2);
    const QByteArray second = xml.mid(xml.indexOf("</IRS8824>") + 10);
    EXPECT_EQ(T1120_FirstText(xml, u"LikeKindPropertyGivenUpDsc"_s), u"Warehouse, 12 Dock St"_s);
    EXPECT_EQ(T1120_FirstText(second, u"LikeKindPropertyGivenUpDsc"_s), u"Lot 7, Harbor Rd"_s);
    for (const QByteArray& from : {xml, second})
        EXPECT_EQ(Xml1120FormUnknownNames(from, u"IRS8824"_s, u"IRS8824"_s, year), QStringList());
    EXPECT_EQ(T1120_FirstText(xml, u"ShortExplanationTxt"_s).isEmpty(), false);
    EXPECT_TRUE(xml.contains("<ComputationForTippedEmplSch "));
    EXPECT_TRUE(xml.contains("<ElectivePaymentRegistrationNum>ABC123</ElectivePaymentRegistrationNum>"));
    EXPECT_EQ(Xml1120FormUnknownNames(xml, u"IRS3800"_s, u"IRS3800"_s, year), QStringList());
    EXPECT_EQ(Problems, QStringList());
}

// The marina changed its method of accounting and elected LIFO for its
// chandlery stock this year: both forms go with the 1120, each with its
// description, every document of them valid against the IRS's 2022
// schemas, and the return data counts what it holds.
TEST_F(Transmit1120, AChangeOfMethodAndALIFOElectionGoWithThe1120)
{
    AnswerSetUp();
    ASSERT_NE(Dm3115, nullptr);
    const int year = TaxApi->GetReturnYear().GetAsInt();
    TCalcSchedule* changes = Dm3115->so3115List;
    for (const auto& change : {std::vector<std::pair<QString, QString>>{{u"Description"_s, u"Change to the accrual method"_s},
                                                                       {u"DCN"_s, u"122"_s},
                                                                       {u"Sec481Adj"_s, u"15000"_s}},
                               std::vector<std::pair<QString, QString>>{{u"Description"_s, u"Repairs of the docks deducted"_s},
                                                                       {u"Sec481Adj"_s, u"-2500"_s}}}) {
        const int row = changes->AddRow();
        changes->GetSchItem(row, u"YearOfChange"_s)->SetText(QString::number(year));
        for (const auto& [column, text] : change)
            changes->GetSchItem(row, column)->SetText(text);
    }
    TCalcSchedule* elections = Dm3115->so970List;
    const int election = elections->AddRow();
    elections->GetSchItem(election, u"Description"_s)->SetText(u"LIFO for the chandlery stock"_s);
    elections->GetSchItem(election, u"FirstYear"_s)->SetText(QString::number(year));
    elections->GetSchItem(election, u"Goods"_s)->SetText(u"Marine hardware and paint held for sale"_s);

    Item(u"mnTransmit"_s)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Packages().size(), 1) << Problems.join(u'\n').toStdString() << Messages.Texts().join(u'\n').toStdString();
    const QByteArray xml = CheckPackage(Packages().first());
    ASSERT_EQ(T1120_XmlProblem(xml), QString());
    EXPECT_EQ(xml.count("<IRS3115 "), 2);
    EXPECT_EQ(xml.count("<IRS970 "), 1);
    EXPECT_EQ(T1120_FirstText(xml, u"LIFOMthdGoodsForFirstTYTxt"_s), u"Marine hardware and paint held for sale"_s);
    EXPECT_TRUE(xml.contains("methodOfAccountingOtherDesc=\"Repairs of the docks deducted\""));
    EXPECT_EQ(TScratchOutbox::DocumentCountProblem(xml), QString());
    EXPECT_EQ(F970And3115SchemaErrors(xml), QStringList());
}

// The superseded return says so; the original does not.
TEST_F(Transmit1120, TheSupersededReturnSaysSo)
{
    AnswerSetUp();
    for (const auto& [item, superseded] : {std::pair{u"mnTransmit"_s, false}, std::pair{u"mnSuperseded"_s, true}}) {
        const QStringList before = Packages();
        Item(item)->trigger();
        QApplication::processEvents();
        const QStringList after = Packages();
        ASSERT_EQ(after.size(), before.size() + 1) << item.toStdString() << Problems.join(u'\n').toStdString();
        QString added;
        for (const QString& name : after)
            if (!before.contains(name))
                added = name;
        const QByteArray xml = CheckPackage(added);
        EXPECT_EQ(xml.contains("<SupersededReturnInd>X</SupersededReturnInd>"), superseded) << item.toStdString();
        EXPECT_FALSE(Is1120SupersededReturn()) << item.toStdString() << ": the mark outlived its submission";
    }
}

// The return keeps the submission id of the original it was filed as: a
// superseded return sent after it leaves the id, and the id is there again
// when the return is opened anew.
TEST_F(Transmit1120, TheReturnKeepsTheIdOfTheOriginalItWasFiledAs)
{
    AnswerSetUp();
    const auto transmit = [this](const QString& item) {
        const int recorded = DmFed->soTransHistory->RowCount();
        Item(item)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(DmFed->soTransHistory->RowCount(), recorded + 1) << item.toStdString()
                                                                    << Problems.join(u'\n').toStdString();
        return DmFed->soTransHistory->GetSchItem(recorded, u"SubmissionId")->Text();
    };
    const QString original = transmit(u"mnTransmit"_s);
    ASSERT_FALSE(original.isEmpty());
    EXPECT_EQ(DmFed->ceSubmissionID->Text(), original);

    const QString superseding = transmit(u"mnSuperseded"_s);
    ASSERT_FALSE(superseding.isEmpty());
    EXPECT_NE(superseding, original);
    EXPECT_EQ(DmFed->ceSubmissionID->Text(), original);

    ASSERT_TRUE(TaxApi->CloseClient());
    ASSERT_TRUE(OpenFromClientList(Demo.ClientFile(), prCorporation)) << Demo.TakeMessages().toStdString();
    EXPECT_EQ(DmFed->ceSubmissionID->Text(), original);
}

// Form 4684 with two casualties, the first with two properties, the second
// held one year or less, and a Ponzi-type scheme of Section C: each goes
// out in the return's IRS4684 under the names its year's stylesheet reads,
// and Form 4797 takes what Part II carries to it.
TEST_F(Transmit1120, Form4684sCasualtiesAndItsSectionCGoOutWithTheReturn)
{
    // The casualties change the income Schedule M-1 balances against: the
    // preparer reads that warning and goes on.
    QObject::connect(&ProblemWatch, &QTimer::timeout, [this] {
        if (auto* list = dynamic_cast<TFmDgEfileErrors*>(QApplication::activeModalWidget())) {
            Problems << ListedProblems(*list);
            if (list->btContinue->isEnabled())
                list->btContinue->click();
            else
                list->reject();
        }
    });
    ProblemWatch.start(10);
    TQoDialog::SetExecHook([](TQoDialog* dialog) {
        if (auto* setup = dynamic_cast<TFmDgEFileSetup*>(dialog))
            TTransmitAsks::FillSetup(setup, u"President"_s, QString());
    });
    TCalcSchedule* casualties = Dm4684->so4684;
    const auto cells = [](TCalcSchedule* table, std::initializer_list<std::pair<const char16_t*, QString>> row) {
        const int r = table->AddRow();
        for (const auto& [column, text] : row)
            table->GetSchItem(r, QStringView(column))->SetText(text);
    };
    cells(casualties, {{u"Casualty", u"Storm, March 2024, Portland yard"_s}});
    cells(Dm4684->Properties(0), {{u"Desc", u"Boat lift, acquired 2018"_s}, {u"Basis", u"30000"_s},
                                  {u"Reimb", u"12000"_s}, {u"Before", u"25000"_s}, {u"After", u"5000"_s}});
    cells(Dm4684->Properties(0), {{u"Desc", u"Fork truck, acquired 2020"_s}, {u"Basis", u"8000"_s},
                                  {u"Reimb", u"9500"_s}, {u"Destroyed", u"Y"_s}});
    cells(casualties, {{u"Casualty", u"Theft of tools, June 2024"_s}, {u"ShortTerm", u"Y"_s}});
    cells(Dm4684->Properties(1), {{u"Desc", u"Hand tools, acquired 2024"_s}, {u"Basis", u"1200"_s},
                                  {u"Destroyed", u"Y"_s}});
    cells(Dm4684->so4684Ponzi, {{u"Scheme", u"Harbor Capital Fund"_s}, {u"Line40", u"50000"_s},
                                {u"Line44", u"5000"_s}, {u"Line46", u"95"_s}, {u"Line48", u"2000"_s}});
    DmCClc->RecalcAll();
    EXPECT_EQ(Dm4797->ce47974684ST->Text(), u"-48450"_s)
        << "lines 31 (-1,200) and 38a (1,500 - 8,000 - 40,750, Section C's theft loss)";

    Item(u"mnTransmit"_s)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Packages().size(), 1) << Problems.join(u'\n').toStdString() << Messages.Texts().join(u'\n').toStdString();
    const QByteArray xml = CheckPackage(Packages().first());
    ASSERT_EQ(T1120_XmlProblem(xml), QString());
    const QStringList leaves = Xml1120FormBed::LeavesOf(xml, u"IRS4684"_s);
    std::printf("IRS4684 as transmitted:\n%s\n", qPrintable(leaves.join(u'\n')));
    const int year = DmCClc->ReturnYear();
    for (const QString& expected :
         {u"BusinessProperties/PropertyDesc=Boat lift, acquired 2018"_s,
          u"BusinessProperties/GainFromCasualtyOrTheftAmt=1500"_s, u"BusinessProperties/PropertyDesc=Hand tools, acquired 2024"_s,
          u"TotalBusPropertyTheftLossAmt=49950"_s, u"ShortTermTheftProperty/TradeOrRentalPropertyAmt=1200"_s,
          u"LongTermTheftProperty/CasualtyOrTheftDesc=Storm, March 2024, Portland yard"_s,
          u"LongTermTheftProperty/GainsFromCasualtiesOrTheftAmt=1500"_s,
          u"LongTermTheftProperty/CasualtyOrTheftDesc=Harbor Capital Fund"_s,
          u"LongTermTheftProperty/TradeOrRentalPropertyAmt=40750"_s,
          u"LongTermPropNetGainOrLossGrp/LongTermPropNetGainOrLossAmt=-47250"_s,
          u"RevenueProcedure200920Grp/ActlOrPotentialClaimsRcvryPct=0.95"_s,
          u"RevenueProcedure200920Grp/TheftLossDeductionAmt=40750"_s})
        EXPECT_TRUE(leaves.contains(expected)) << expected.toStdString();
    EXPECT_EQ(Xml1120FormUnknownNames(xml, u"IRS4684"_s, u"IRS4684"_s, year), QStringList()) << year;
    // Line 9 of the return rests on Form 4797 alone: the casualties' net is a loss.
    EXPECT_FALSE(xml.contains("form4684Cd")) << "no recapture gain carried to Form 4797";
}

// The PDF of the main pages goes in the package as the IRS takes a PDF:
// a "BinaryAttachment" document of the return data naming the file the
// package's attachment folder holds, beside the PDF the preparer attached,
// each counted in the header and in the return data.
TEST_F(Transmit1120, ThePagesPDFTravelsInThePackageAsTheReturnDataNamesIt)
{
    AnswerSetUp();
    QTemporaryDir own;
    const QString minutes = own.filePath(u"Board minutes.pdf"_s);
    {
        QFile pdf(minutes);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n% the board's minutes\n%%EOF\n");
    }
    TCalcSchedule* list = DmFed->soPDFFiles;
    const int row = list->AddRow();
    list->GetSchItem(row, u"Prog")->SetText(u"1120"_s);
    list->GetSchItem(row, u"Description")->SetText(u"Board minutes"_s);
    list->GetSchItem(row, u"FileName")->SetText(minutes);

    Item(u"mnTransmit"_s)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Packages().size(), 1) << Problems.join(u'\n').toStdString() << Messages.Texts().join(u'\n').toStdString();
    const QString package = Packages().first();
    const QByteArray xml = CheckPackage(package);
    ASSERT_EQ(T1120_XmlProblem(xml), QString());

    // What the return data says of its attachments, and its counts.
    QStringList locations, descriptions;
    int documents = 0;
    QString attachmentCount, documentCount;
    QXmlStreamReader reader(xml);
    int depth = 0, dataDepth = -1;
    QString document;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            if (depth == dataDepth)
                dataDepth = -1;
            --depth;
            continue;
        }
        if (!reader.isStartElement())
            continue;
        ++depth;
        if (reader.name() == u"ReturnHeader") {
            attachmentCount = reader.attributes().value(u"binaryAttachmentCnt"_s).toString();
        } else if (reader.name() == u"ReturnData") {
            dataDepth = depth;
            documentCount = reader.attributes().value(u"documentCnt"_s).toString();
        } else if (dataDepth > 0 && depth == dataDepth + 1) {
            ++documents;
            document = reader.name().toString();
        } else if (document == u"BinaryAttachment" && reader.name() == u"AttachmentLocationTxt") {
            locations << reader.readElementText();
            --depth;
        } else if (document == u"BinaryAttachment" && reader.name() == u"Desc") {
            descriptions << reader.readElementText();
            --depth;
        }
    }
    EXPECT_EQ(descriptions, (QStringList{u"Board minutes"_s, T1120xmlReturn::MainPagesDescription()}));
    EXPECT_EQ(attachmentCount, u"2"_s);
    EXPECT_EQ(documentCount, QString::number(documents));

    // The package holds each file under the name the return data gives it,
    // and nothing else besides the manifest and the return.
    QProcess unzip;
    unzip.start(u"unzip"_s, {u"-Z1"_s, Box->Path(package)});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    QStringList entries = QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    entries.sort();
    QStringList expected = {u"manifest/manifest.xml"_s, u"xml/submission.xml"_s};
    for (const QString& location : locations)
        expected << u"attachment/"_s + location;
    expected.sort();
    EXPECT_EQ(entries, expected);
    ASSERT_EQ(locations.size(), 2);
    for (const QString& location : locations) {
        QProcess extract;
        extract.start(u"unzip"_s, {u"-p"_s, Box->Path(package), u"attachment/"_s + location});
        ASSERT_TRUE(extract.waitForFinished(30000));
        EXPECT_TRUE(extract.readAllStandardOutput().startsWith("%PDF")) << location.toStdString();
    }

    // Each attachment document holds to the IRS's own schema.
    if (!IrsSchemaFolder().isEmpty()) {
        const QString schema = WriteTestSchema(
            u"Test/Transmit1120BinaryAttachment.xsd"_s,
            R"(<xsd:schema xmlns="http://www.irs.gov/efile" xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
            R"(targetNamespace="http://www.irs.gov/efile" elementFormDefault="qualified">)"
            R"(<xsd:include schemaLocation="../Common/BinaryAttachment.xsd"/></xsd:schema>)");
        const QString text = QString::fromUtf8(xml);
        for (qsizetype at = text.indexOf(u"<BinaryAttachment "_s); at >= 0;
             at = text.indexOf(u"<BinaryAttachment "_s, at + 1)) {
            const qsizetype end = text.indexOf(u"</BinaryAttachment>"_s, at) + 19;
            QString document = text.mid(at, end - at);
            document.insert(17, u" xmlns=\"http://www.irs.gov/efile\""_s);
            EXPECT_EQ(XsdErrors(document.toUtf8(), schema), QStringList()) << document.toStdString();
        }
    }
}

// The package reached the outbox but the outbox's own list could not take
// it: the return still keeps the submission id it may be filed under, with
// its record, and the preparer is told.
TEST_F(Transmit1120, APackageInTheOutboxKeepsItsIdWhenTheListFails)
{
    AnswerSetUp();
    ASSERT_TRUE(QDir().mkpath(Box->Folder + u"/TransmissionHistory.jsonl"_s));
    DmFed->ceSubmissionID->SetText(QString());
    const int recorded = DmFed->soTransHistory->RowCount();
    Item(u"mnTransmit"_s)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Packages().size(), 1) << Problems.join(u'\n').toStdString();
    const QString id = QFileInfo(Packages().first()).completeBaseName();
    const QString told = Messages.Texts().join(u'\n') + Demo.TakeMessages();
    EXPECT_TRUE(told.contains(u"is in the outbox, but it is not recorded"_s)) << told.toStdString();
    ASSERT_EQ(DmFed->soTransHistory->RowCount(), recorded + 1);
    EXPECT_EQ(DmFed->soTransHistory->GetSchItem(recorded, u"SubmissionId")->Text(), id);
    EXPECT_EQ(DmFed->ceSubmissionID->Text(), id);
    EXPECT_FALSE(DmCClc->dfC1120->Modified()) << "the return is saved with its id";
}

// The PDF of the main pages does not appear and the preparer cancels:
// nothing goes to the outbox, nothing is recorded.
TEST_F(Transmit1120, CancelledForWantOfThePagesNothingIsSent)
{
    AnswerSetUp();
    AReturn1120->F1120PDFExists = [](const QString&) { return false; };
    Messages.Answers = {mrNo, mrCancel};
    const int recorded = DmFed->soTransHistory->RowCount();
    Item(u"mnTransmit"_s)->trigger();
    QApplication::processEvents();
    AReturn1120->F1120PDFExists = {};
    EXPECT_TRUE(Messages.Texts().contains(u"PDF's for 1120 pages 1-5 will not be included in the F1120 efile"_s))
        << Messages.Texts().join(u'\n').toStdString();
    EXPECT_TRUE(Packages().isEmpty());
    EXPECT_EQ(DmFed->soTransHistory->RowCount(), recorded);
}

// A return changed after its e-file is prepared: the preparer is told once,
// at the save, and the client list marks it until it is prepared again.
// Opening it, going from page to page, the print preview and a
// recalculation are no change.
TEST_F(Transmit1120, AReturnChangedAfterItsEFileIsPreparedIsToldOnceAndListedUntilPreparedAgain)
{
    AnswerSetUp();
    const QString today = QDate::currentDate().toString(u"MM/dd/yyyy"_s);
    const QString prepared = u"Prepared "_s + today;
    const QString told = u"The e-file of Form 1120 was prepared on "_s + today +
                         u"; the return has changed since: prepare it again before it is sent."_s;
    const auto transmit = [this] {
        const int recorded = DmFed->soTransHistory->RowCount();
        Item(u"mnTransmit"_s)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(DmFed->soTransHistory->RowCount(), recorded + 1) << Problems.join(u'\n').toStdString();
        Demo.TakeMessages();
    };
    const auto save = [this] {
        Item(u"mnSave"_s)->trigger();
        QApplication::processEvents();
        return Demo.TakeMessages();
    };
    // What the close told and what the client list showed.
    const auto reopen = [this] {
        const QString listed = ReopenedFromClientList(Demo.ClientFile(), prCorporation, u"E-file"_s);
        if (AReturn1120)
            AReturn1120->F1120PDFWaitMs = 0;
        return std::pair{Demo.TakeMessages(), listed};
    };

    transmit();
    EXPECT_EQ(reopen().second, prepared);

    // Looked at, previewed, recalculated and saved: no change.
    T1120CReturn& ret = *AReturn1120;
    TCDescriptors& forms = *ret.Forms();
    for (TQoformInfo* page : {forms.InputSchJ, forms.InputSchK, forms.InputBalSheet, forms.InputPg1}) {
        ret.SetActivePage(page);
        QApplication::processEvents();
    }
    ret.DoPrintPreview();
    QApplication::processEvents();
    ret.DoUserInput();
    DmCClc->RecalcAll();
    EXPECT_EQ(save(), QString());
    auto [atClose, listed] = reopen();
    EXPECT_EQ(atClose, QString());
    EXPECT_EQ(listed, prepared);

    // An entry changes it: told at the save, once.
    DmCClc->cePg1Addr->SetText(u"12 Harbor Way"_s);
    DmCClc->RecalcAll();
    EXPECT_EQ(save(), told);
    DmCClc->cePg1Addr->SetText(u"14 Harbor Way"_s);
    EXPECT_EQ(save(), QString()) << "told once";
    std::tie(atClose, listed) = reopen();
    EXPECT_EQ(atClose, QString());
    EXPECT_EQ(listed, prepared + u", changed since"_s);

    // Prepared again: the mark is gone.
    transmit();
    std::tie(atClose, listed) = reopen();
    EXPECT_EQ(listed, prepared);
    DmCClc->RecalcAll();
    EXPECT_EQ(save(), QString());
}

// The extension is a submission of its own: a change of the return that
// leaves the extension as it was is told as the return's alone; a change
// of the extension's own as Form 7004's.
TEST_F(Transmit1120, TheExtensionIsChangedOnlyByWhatItIsFiledFrom)
{
    AnswerSetUp();
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    Dm7004->ce7004TentTax->SetText(u"1500"_s);
    Dm7004->ce7004Payments->SetText(u"1500"_s);
    Dm7004->Calc7004();
    FmMenuRastin()->InitMenuItems();
    for (const QString& item : {u"mnTransmit"_s, u"mnTransmit7004"_s}) {
        Item(item)->trigger();
        QApplication::processEvents();
    }
    ASSERT_EQ(DmFed->soTransHistory->RowCount(), 2) << Problems.join(u'\n').toStdString();
    Demo.TakeMessages();
    const auto save = [this] {
        Item(u"mnSave"_s)->trigger();
        QApplication::processEvents();
        return Demo.TakeMessages();
    };
    const auto told = [](const char16_t* form) {
        return u"The e-file of Form "_s + QString::fromUtf16(form) + u" was prepared on "_s +
               QDate::currentDate().toString(u"MM/dd/yyyy"_s) +
               u"; the return has changed since: prepare it again before it is sent."_s;
    };

    // Schedule K line 9's tax-exempt interest: no figure of the extension.
    DmCClc->cePg3KExempt->SetText(QString::number(DmCClc->cePg3KExempt->AsAmount() + 1000));
    DmCClc->RecalcAll();
    EXPECT_EQ(save(), told(u"1120"));
    Dm7004->ce7004TentTax->SetText(u"2500"_s);
    Dm7004->Calc7004();
    EXPECT_EQ(save(), told(u"7004"));
}

}  // namespace

// A capital gain entered on Schedule D's page, as the preparer enters it: a
// short-term sale of box A and a long-term sale of box D with an adjustment
// on the Form 8949 list, line 8a as totals. A part's sales entered as one
// total stop the return on the Schedule D screen, whose Go To lands on the
// entry; once listed, the return goes into the outbox with Schedule D and
// Form 8949, the figures those of the page.
TEST_F(Transmit1120, ACapitalGainEnteredOnScheduleDGoesOutWithItsForm8949)
{
    // As a file of an earlier version keeps it.
    DmSchD->ce1120DSTGain->SetText(u"900"_s);
    TQoformInfo* schD = AReturn1120->Forms()->InputSchD;
    TPageForm* page = TurnToShownPage(Demo.Api(), schD);
    ASSERT_NE(page, nullptr);
    AddForm8949Sale(page, {u"A"_s, u"100 sh. Pier Co."_s, u"02/01/2024"_s, u"06/30/2024"_s, u"5,000"_s, u"4,200"_s});
    AddForm8949Sale(page,
               {u"D"_s, u"Harbor lot"_s, u"VARIOUS"_s, u"09/01/2024"_s, u"80,000"_s, u"30,000"_s, u"B"_s, u"-1,000"_s});
    TDemoPageBed::Type(page->findChild<TSEdit*>(u"edce1120D8aProceeds"_s), u"7,000"_s);
    TDemoPageBed::Type(page->findChild<TSEdit*>(u"edce1120D8aCost"_s), u"6,500"_s);
    ASSERT_EQ(DmSchD->ce1120D8aGain->Text(), u"500"_s);

    const QStringList listed = RunWithProblemList(u"mnDiagnostics"_s, [](TFmDgEfileErrors& list) {
        for (int i = 0; i < list.lvErrors->topLevelItemCount(); ++i)
            if (list.lvErrors->topLevelItem(i)->text(2).contains(u"entered as one total"_s))
                list.lvErrors->setCurrentItem(list.lvErrors->topLevelItem(i));
        list.btGoTo->click();
    });
    EXPECT_TRUE(listed.contains(u"Error | Schedule D screen | Schedule D, lines 1a through 3: the sales and exchanges "
                                "entered as one total (900) must be listed on Form 8949 by the box they were reported "
                                "in, or entered as line 1a: the IRS takes them by box"_s))
        << listed.join(u'\n').toStdString();
    EXPECT_EQ(TaxApi->GetPack(prCorporation)->GetRet()->GetActivePage(), schD);
    QApplication::processEvents();
    ASSERT_NE(Window->focusWidget(), nullptr);
    EXPECT_EQ(Window->focusWidget()->objectName(), u"edce1120DSTGain"_s);
    ShowActive(Window.get());
    TDemoPageBed::Type(qobject_cast<TSEdit*>(Window->focusWidget()), QString());
    ASSERT_EQ(DmSchD->ce1120DSTGain->Text(), QString()) << "typed away on the page";

    AnswerSetUp();
    // The schedule's gain is new to the books' reconciliation (Schedule
    // M-1): the preparer goes on past that warning.
    ProblemWatch.stop();
    QTimer goOn;
    QObject::connect(&goOn, &QTimer::timeout, [this] {
        if (auto* list = dynamic_cast<TFmDgEfileErrors*>(QApplication::activeModalWidget())) {
            Problems << ListedProblems(*list);
            list->btContinue->isEnabled() ? list->btContinue->click() : list->reject();
        }
    });
    goOn.start(10);
    const QStringList before = Packages();
    Item(u"mnTransmit"_s)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Packages().size(), before.size() + 1) << Problems.join(u'\n').toStdString();
    QString package;
    for (const QString& name : Packages())
        if (!before.contains(name))
            package = name;
    const QByteArray xml = CheckPackage(package);
    const QStringList schedule = XmlLeavesOf(xml, u"IRS1120ScheduleD"_s);
    for (const QString& leaf :
         {u"TotalSTCGL1099BShowsBasisGrp/TotalProceedsSalesPriceAmt=5000"_s,
          u"TotalSTCGL1099BShowsBasisGrp/TotalCostOrOtherBasisAmt=4200"_s,
          u"TotalSTCGL1099BShowsBasisGrp/TotalGainOrLossAmt=800"_s,
          u"TotalLTCGL1099BBssRptNoAdjGrp/TotalProceedsSalesPriceAmt=7000"_s,
          u"TotalLTCGL1099BBssRptNoAdjGrp/TotalCostOrOtherBasisAmt=6500"_s,
          u"TotalLTCGL1099BBssRptNoAdjGrp/TotalGainOrLossAmt=500"_s,
          u"TotalLTCGL1099BShowsBasisGrp/TotAdjustmentsToGainOrLossAmt=-1000"_s,
          u"TotalLTCGL1099BShowsBasisGrp/TotalGainOrLossAmt=49000"_s,
          u"NetSTCapitalGainOrLossAmt="_s + DmSchD->ce1120DNetST->Text(),
          u"NetLTCapitalGainOrLossAmt="_s + DmSchD->ce1120DNetLT->Text()})
        EXPECT_TRUE(schedule.contains(leaf)) << leaf.toStdString() << "\n" << schedule.join(u'\n').toStdString();
    const QStringList form8949 = XmlLeavesOf(xml, u"IRS8949"_s);
    for (const QString& leaf :
         {u"ShortTermCapitalGainAndLossGrp/CapitalGainAndLossAssetGrp/PropertyDesc=100 sh. Pier Co."_s,
          u"ShortTermCapitalGainAndLossGrp/CapitalGainAndLossAssetGrp/GainOrLossAmt=800"_s,
          u"LongTermCapitalGainAndLossGrp/CapitalGainAndLossAssetGrp/DateAcquiredInheritedCd=VARIOUS"_s,
          u"LongTermCapitalGainAndLossGrp/CapitalGainAndLossAssetGrp/AdjustmentsToGainOrLossCd=B"_s,
          u"LongTermCapitalGainAndLossGrp/CapitalGainAndLossAssetGrp/AdjustmentsToGainOrLossAmt=-1000"_s,
          u"LongTermCapitalGainAndLossGrp/TotalGainOrLossAmt=49000"_s})
        EXPECT_TRUE(form8949.contains(leaf)) << leaf.toStdString() << "\n" << form8949.join(u'\n').toStdString();
    EXPECT_EQ(Xml1120FormUnknownPaths(xml, u"IRS1120ScheduleD"_s), QStringList());
}
