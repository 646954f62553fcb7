// The road a preparer walks to e-file the food bank's 990, in the real main
// window: the client opened from the client list, "Diagnostics" from the
// Tools menu, a problem of the list gone to and mended on the page it opens,
// and "990 - Transmit Return" from the e-File menu through the e-file set-up
// to the submission package in the outbox, read back as the IRS reads it.
//
// The food bank is filed for the program's own year, 2024, as the demo is
// shipped. As a 501(c)(3) with land and buildings, other
// liabilities and fundraising events it needs Schedules A, B, D and G, whose
// writers come with the schedules. The shipped return goes out as it comes;
// the tests leave entries out to meet the problems a preparer meets.
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/DgEfileErrors.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/ProblemList_fixture.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/PageBed_fixture.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/efile/F970And3115Schema_fixture.h"
#include "host/fedforms/efile/EFileSetupDlg.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/Outbox_fixture.h"
#include "host/fedforms/efile/SideFormPaths_fixture.h"
#include "host/fedforms/efile/TransmitAsks_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/WsSettings.h"
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "shell/ClientList_fixture.h"
#include "shell/mainform.h"

#include <QAbstractButton>
#include <QAction>
#include <QXmlStreamReader>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class Transmit990 : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box = std::make_unique<TScratchOutbox>(Demo.Api().GetProcessingYear().GetAsInt());
        Outbox = Box->Folder;

        Window = ShownMainWindow();
        TaxApi->Confirm = [this](const QString& question) {
            Questions << question;
            return true;
        };
        ASSERT_TRUE(OpenFromClientList(Demo.ClientFile(), prExempt)) << Demo.TakeMessages().toStdString();
        ASSERT_EQ(TaxApi->GetReturnYear().GetAsInt(), 2024);
    }

    void TearDown() override
    {
        TQoDialog::SetExecHook(nullptr);
        if (TaxApi)
            TaxApi->CloseClient();
        Window.reset();
        Box.reset();
    }

    // Runs a menu command while the e-file problem list it shows is answered
    // by `answer` (nothing: closed as it is); answers the listed lines.
    QStringList RunWithProblemList(const QString& item, const std::function<void(TFmDgEfileErrors&)>& answer = {})
    {
        QAction* action = MergedItem(Window->xMainMenu1, item);
        EXPECT_NE(action, nullptr) << item.toStdString();
        return ::RunWithProblemList(action, answer);
    }

    // The e-file set-up as the officer signed Form 8879-EO and the firm
    // enters it.
    static void FillSetup(TQoDialog* dialog)
    {
        if (auto* setup = dynamic_cast<TFmDgEFileSetup*>(dialog))
            TTransmitAsks::FillSetup(setup);
    }

    // The museum's gift shop as its preparer enters it on the 990-T; the
    // computation takes it to UBTI of 9,000 after the specific deduction,
    // 1,890 tax and 110 refunded of the 2,000 estimated tax paid.
    static void EnterTheShop()
    {
        TDm990T& t = *Dm990T;
        t.ceGenTType->SetText(u"501(c) corporation"_s);
        t.ceGenTExmptSec->SetText(u"501(c)(3)"_s);
        t.so990TSchA->EnsureRow(0);
        const std::pair<const char16_t*, const char16_t*> shop[] = {
            {u"BusCode", u"453220"}, {u"TradeDesc", u"Museum gift shop"}, {u"Receipts", u"50000"},
            {u"COGPurchases", u"20000"}, {u"Salaries", u"20000"}};
        for (const auto& [column, value] : shop)
            t.so990TSchA->GetSchItem(0, QStringView(column))->SetText(QString::fromUtf16(value));
        ASSERT_NE(Dm2220, nullptr);
        Dm2220->ceEstTaxPaid1->SetText(u"2000"_s);
        t.ceTSpecDedSmall->SetText(u"1000"_s);
        DmNClc->RecalcAll();
    }

    TDemo990Client Demo{TDemo990Client::ShellControls};
    std::unique_ptr<TfmParven> Window;
    std::unique_ptr<TScratchOutbox> Box;
    QString Outbox;
    QStringList Questions;
};


TEST_F(Transmit990, DiagnosticsGoesToTheFieldAndTheMendedReturnLandsInTheOutbox)
{
    // Part IV's excess benefit questions and the reportable compensation the
    // executive director had from related organizations left unanswered.
    DmNClc->cersExcessBenefitCurrent->SetText(QString());
    DmNClc->cersExcessBenefitPrior->SetText(QString());
    ICalcElement* related = DmNClc->soEmpComp->GetSchItem(0, u"RelatedComp");
    related->SetText(QString());
    DmNClc->RecalcAll();

    // ---- Diagnostics: the problems of the return, before any set-up.
    const QStringList first = RunWithProblemList(u"mnDiagnostics"_s, [](TFmDgEfileErrors& list) {
        for (int i = 0; i < list.lvErrors->topLevelItemCount(); ++i)
            if (list.lvErrors->topLevelItem(i)->text(2).contains(u"line 25a and 25b"_s))
                list.lvErrors->setCurrentItem(list.lvErrors->topLevelItem(i));
        list.btGoTo->click();
    });
    const QString excessBenefit = u"501(c)(3), 501(c)(4) and 4947(a)(1) organizations must answer Form 990, Part 4, "
                                  u"line 25a and 25b"_s;
    ASSERT_TRUE(first.join(u'\n').contains(excessBenefit)) << first.join(u'\n').toStdString();
    // The food bank's fundraising events have their Schedule G.
    EXPECT_FALSE(first.join(u'\n').contains(u"Schedule G must be attached"_s));
    EXPECT_FALSE(first.join(u'\n').contains(u"Officer"_s)) << "the set-up is no part of the diagnostics";

    // ---- The jump: Part IV shown, line 25a's "Yes" box focused.
    TQoformInfo* page = TaxApi->GetPack(prExempt)->GetRet()->GetActivePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), u"InputPart4"_s);
    QApplication::processEvents();
    // The window's own focus child: the list that closed may leave the
    // window inactive on a screen without a window manager.
    QWidget* focus = Window->focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), u"QoCheckBox51"_s);

    // ---- The mend, as the preparer makes it: "No" to lines 25a and 25b.
    QWidget* form = focus->window();
    for (const QString& no : {u"QoCheckBox52"_s, u"QoCheckBox62"_s}) {
        auto* box = form->findChild<TQoCheckBox*>(no);
        ASSERT_NE(box, nullptr) << no.toStdString();
        box->click();
        QApplication::processEvents();
    }
    EXPECT_EQ(DmNClc->cersExcessBenefitCurrent->Text(), u"N"_s);
    EXPECT_EQ(DmNClc->cersExcessBenefitPrior->Text(), u"N"_s);
    const QStringList second = RunWithProblemList(u"mnDiagnostics"_s);
    EXPECT_FALSE(second.join(u'\n').contains(excessBenefit)) << second.join(u'\n').toStdString();

    // ---- Transmit: the checks stop the return on the problem left in it
    // before the set-up is asked; nothing goes out.
    TQoDialog::SetExecHook(&FillSetup);
    const QStringList stopped = RunWithProblemList(u"mnTransmitReturn"_s);
    EXPECT_TRUE(stopped.join(u'\n').contains(u"Key Employee schedule must contain"_s))
        << stopped.join(u'\n').toStdString();
    EXPECT_FALSE(QDir(Outbox).exists() && !QDir(Outbox).entryList({u"*.zip"_s}).isEmpty());
    EXPECT_EQ(DmFed->soTransHistory->RowCount(), 0);
    EXPECT_EQ(DmFed->ceEFOfficerPIN->Text(), QString()) << "the set-up was not asked";

    // ---- The last entry made: the set-up is asked and the return goes.
    related->SetText(u"0"_s);
    DmNClc->RecalcAll();
    const QStringList none = RunWithProblemList(u"mnTransmitReturn"_s);
    EXPECT_TRUE(none.isEmpty()) << none.join(u'\n').toStdString();
    ASSERT_EQ(Questions.size(), 1) << "the go-ahead is asked once";

    const QStringList packages = QDir(Outbox).entryList({u"*.zip"_s}, QDir::Files);
    ASSERT_EQ(packages.size(), 1) << Demo.TakeMessages().toStdString();
    const QString package = Box->Path(packages.first());
    EXPECT_EQ(Box->UnzipProblem(packages.first()), QString());
    const QByteArray submission = Box->ReturnXml(packages.first());
    ASSERT_FALSE(submission.isEmpty());
    EXPECT_EQ(FirstText(submission, u"ReturnTypeCd"_s), u"990"_s);
    EXPECT_EQ(FirstText(submission, u"TaxYr"_s), u"2024"_s);
    EXPECT_TRUE(submission.contains("returnVersion=\"2024v5.0\"")) << submission.left(400).toStdString();
    // Valid against the 2022v5.0 package, its returnVersion set to the
    // package's.
    const TIrsCheck check = ValidateReturn(submission);
    ASSERT_TRUE(check.Unavailable.isEmpty()) << check.Unavailable.toStdString();
    EXPECT_TRUE(check.Errors.isEmpty()) << check.Errors.join(u'\n').toStdString();
    EXPECT_TRUE(check.Stripped.isEmpty()) << check.Stripped.join(u'\n').toStdString();
    EXPECT_TRUE(XPathProblems(submission, u"IRS990"_s).isEmpty())
        << XPathProblems(submission, u"IRS990"_s).join(u'\n').toStdString();

    // Recorded as prepared, with the return saved; the preparer told where
    // the package is and that the IRS has not yet received it.
    ASSERT_EQ(DmFed->soTransHistory->RowCount(), 1);
    EXPECT_EQ(DmFed->soTransHistory->GetSchItem(0, u"Kind")->Text(), u"990"_s);
    EXPECT_EQ(DmFed->soTransHistory->GetSchItem(0, u"Status")->Text(), u"Prepared"_s);
    EXPECT_FALSE(DmNClc->df990->Modified());
    const QString told = Demo.TakeMessages();
    EXPECT_TRUE(told.contains(packages.first()) || told.contains(package)) << told.toStdString();
}

// The food bank changed its method of accounting and elected LIFO for its
// stock this year: both forms go with the 990, the change with its
// description as a statement its form refers to, and the return holds to
// the IRS's 2022 package (one of each is what the 990 takes). Form 970
// refers to no statement that could hold the election's description, and
// a statement nothing refers to is not sent.
TEST_F(Transmit990, AChangeOfMethodAndALIFOElectionGoWithThe990)
{
    ASSERT_NE(Dm3115, nullptr);
    TCalcSchedule* changes = Dm3115->so3115List;
    const int change = changes->AddRow();
    for (const auto& [column, text] : {std::pair{u"Description"_s, u"Change to the accrual method"_s},
                                       std::pair{u"DCN"_s, u"122"_s}, std::pair{u"YearOfChange"_s, u"2024"_s},
                                       std::pair{u"Sec481Adj"_s, u"-4200"_s}})
        changes->GetSchItem(change, column)->SetText(text);
    TCalcSchedule* elections = Dm3115->so970List;
    const int election = elections->AddRow();
    for (const auto& [column, text] : {std::pair{u"Description"_s, u"LIFO for the resale stock"_s},
                                       std::pair{u"FirstYear"_s, u"2024"_s},
                                       std::pair{u"Goods"_s, u"Donated goods bought for resale in the thrift shop"_s}})
        elections->GetSchItem(election, column)->SetText(text);

    TQoDialog::SetExecHook(&FillSetup);
    const QStringList problems = RunWithProblemList(u"mnTransmitReturn"_s);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    const QStringList packages = QDir(Outbox).entryList({u"*.zip"_s}, QDir::Files);
    ASSERT_EQ(packages.size(), 1) << Demo.TakeMessages().toStdString();
    const QByteArray submission = Box->ReturnXml(packages.first());
    const QStringList documents = ChildNames(submission, u"ReturnData"_s);
    EXPECT_EQ(documents.count(u"IRS970"_s), 1) << documents.join(u' ').toStdString();
    EXPECT_EQ(documents.count(u"IRS3115"_s), 1) << documents.join(u' ').toStdString();
    EXPECT_EQ(FirstText(submission, u"DesignatedAccountingMthdChgNum"_s), u"122"_s);
    EXPECT_EQ(FirstText(submission, u"LIFOMthdGoodsForFirstTYTxt"_s),
              u"Donated goods bought for resale in the thrift shop"_s);
    EXPECT_TRUE(submission.contains("Change to the accrual method")) << "the change's description as its statement";
    EXPECT_FALSE(submission.contains("LIFO for the resale stock")) << "the election's description, referred to by nothing";
    static const QRegularExpression statementId(u"<GeneralDependencySmall[^>]*documentId=\"([^\"]+)\""_s);
    static const QRegularExpression referenceIds(u"referenceDocumentId=\"([^\"]+)\""_s);
    QStringList referred;
    for (const QRegularExpressionMatch& m : referenceIds.globalMatch(QString::fromUtf8(submission)))
        referred += m.captured(1).split(u' ', Qt::SkipEmptyParts);
    for (const QRegularExpressionMatch& m : statementId.globalMatch(QString::fromUtf8(submission)))
        EXPECT_TRUE(referred.contains(m.captured(1))) << m.captured(1).toStdString() << " is referred to by no document";
    EXPECT_EQ(TScratchOutbox::DocumentCountProblem(submission), QString());
    const TIrsCheck check = ValidateReturn(submission);
    ASSERT_TRUE(check.Unavailable.isEmpty()) << check.Unavailable.toStdString();
    EXPECT_TRUE(check.Errors.isEmpty()) << check.Errors.join(u'\n').toStdString();
    EXPECT_EQ(F970And3115SchemaErrors(submission), QStringList());
}

// Each transmit command of the 990 family checks the return before it asks
// anything: with errors the list shows them and nothing else is asked,
// nothing goes out; mended, the settings of a new processing year, the
// set-up (its officer still to be typed), the sender's address and the
// go-ahead come in that order and the return reaches the outbox.
TEST_F(Transmit990, TransmitChecksTheReturnBeforeItAsksAnything)
{
    const QString ein = DmNClc->ceGenEIN->Text();
    const QStringList goes = {u"settings"_s, u"set-up"_s, u"address"_s, u"go-ahead"_s};
    const struct {
        const char16_t* Item;
        std::function<void()> Prepare;
    } commands[] = {
        {u"mnTransmitReturn", [] {}},
        // The food bank's extension of its 990.
        {u"mn88681",
         [] {
             TCalcSchedule* table = Dm8868->so8868;
             const int row = table->AddRow();
             table->GetSchItem(row, u"ID")->SetText(TDm8868::GetProgAndExtID(Dm8868->cs8868->GetProg()));
             table->GetSchItem(row, u"FileIt")->SetText(u"Y"_s);
             table->GetSchItem(row, u"ExtType")->SetText(u"Form 990/Form 990-EZ"_s);
         }},
        {u"mn990TTransmitReturn",
         [] {
             DmNClc->ceGenReturnType->SetText(u"990T"_s);
             FmMenu()->InitMenuItems();
             EnterTheShop();
         }},
    };
    for (const auto& command : commands) {
        command.Prepare();
        for (const bool errors : {true, false}) {
            SCOPED_TRACE(QString::fromUtf16(command.Item).toStdString() + (errors ? " with errors" : " without"));
            DmNClc->ceGenEIN->SetText(errors ? u"99-9999999"_s : ein);
            DmNClc->RecalcAll();
            // Each transmission's officer is the preparer's to type.
            for (TCalcElement* officer : {DmFed->ceEFOfficerFirst, DmFed->ceEFOfficerLast, DmFed->ceEFOfficerTitle,
                                          DmFed->ceEFOfficerPIN})
                officer->SetText(QString());
            TTransmitAsks asks(Demo.Api().GetProcessingYear().GetAsInt());
            MergedItem(Window->xMainMenu1, QString::fromUtf16(command.Item))->trigger();
            QApplication::processEvents();
            EXPECT_EQ(asks.Asked, errors ? QStringList{u"errors"_s} : goes)
                << asks.Problems.join(u'\n').toStdString() << Demo.TakeMessages().toStdString();
            EXPECT_EQ(asks.Box.Packages().size(), errors ? 0 : 1);
            if (errors)
                EXPECT_TRUE(asks.Problems.join(u'\n').contains(u"nines"_s)) << asks.Problems.join(u'\n').toStdString();
            Demo.TakeMessages();
        }
    }
}

// The shipped food bank's figures agree from part to part: Diagnostics lists
// no error that says they do not (none at all), until an entry breaks one.
TEST_F(Transmit990, TheShippedDemoBalancesUntilAnEntryBreaksIt)
{
    const auto listing = [](const QStringList& lines, const QString& part) {
        return lines.filter(part).join(u'\n');
    };
    // The shipped return has no problem at all.
    Demo.TakeMessages();
    const QStringList shipped = RunWithProblemList(u"mnDiagnostics"_s);
    EXPECT_EQ(shipped, QStringList());
    EXPECT_TRUE(Demo.TakeMessages().contains(u"No e-file errors were found."_s));

    // Other changes in net assets entered on Part XI line 9 without the
    // balance sheet that shows them.
    DmNClc->ceNAOtherChanges->SetText(u"1800"_s);
    DmNClc->RecalcAll();
    const QStringList broken = RunWithProblemList(u"mnDiagnostics"_s);
    EXPECT_EQ(listing(broken, u"Part 11, line 10"_s),
              u"Error | Reconcil net assets screen | Form 990, Part 11, line 10, Net assets or fund balances at end "
              u"of year must equal Part 10, line 33, column B, Total net assets or fund balances (1,309,200 and "
              u"1,307,400): -1,800 to reconcile"_s);
    // A program's expense typed without the year's depreciation.
    DmNClc->ceNAOtherChanges->SetText(QString());
    ICalcElement* food = DmNClc->sopsaExemptPurpose->GetSchItem(0, u"Expense");
    food->SetText(u"2078400"_s);
    DmNClc->RecalcAll();
    const QStringList programs = RunWithProblemList(u"mnDiagnostics"_s);
    EXPECT_EQ(listing(programs, u"Part 11, line 10"_s), QString());
    EXPECT_EQ(listing(programs, u"Part 3, line 4e"_s),
              u"Error | Prg Srv Accom screen | Form 990, Part 3, line 4e, Total program service expenses must equal "
              u"Part 9, line 25, column B, Program service expenses (2,519,610 and 2,531,265)"_s);
}

// Go To from a problem shows the page with the field the problem names
// focused: the person of Part VII whose entry is missing, the first line of
// Part XI the preparer enters.
TEST_F(Transmit990, GoToFocusesTheFieldTheProblemNames)
{
    DmNClc->soEmpComp->GetSchItem(0, u"RelatedComp")->SetText(QString());
    DmNClc->ceNAOtherChanges->SetText(u"1800"_s);
    DmNClc->RecalcAll();
    const struct {
        QString Problem;
        QString Page;
        QString Focus;
    } jumps[] = {
        {u"Maria Alvarez has no (E) Reportable compensation from related organizations"_s, u"InputPart7"_s,
         u"SEdit2"_s},
        {u"Part 11, line 10"_s, u"InputPart11"_s, u"SEdit9"_s},
    };
    for (const auto& jump : jumps) {
        SCOPED_TRACE(jump.Problem.toStdString());
        bool chosen = false;
        RunWithProblemList(u"mnDiagnostics"_s,
                           [&](TFmDgEfileErrors& list) { chosen = GoToProblem(list, jump.Problem); });
        ASSERT_TRUE(chosen);
        TQoformInfo* page = TaxApi->GetPack(prExempt)->GetRet()->GetActivePage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), jump.Page);
        QApplication::processEvents();
        QWidget* focus = Window->focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), jump.Focus);
    }
    EXPECT_EQ(DmNClc->soEmpComp->Current(), 0) << "the row of the person named";
}

// The same organization filing its 990-T for a museum shop: Diagnostics from
// the Tools menu checks the 990-T, and "990-T - Transmit Return" sends it.
TEST_F(Transmit990, The990TIsCheckedAndTransmittedFromItsOwnMenuItem)
{
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    FmMenu()->InitMenuItems();
    TDm990T& t = *Dm990T;

    const QStringList first = RunWithProblemList(u"mnDiagnostics"_s);
    EXPECT_TRUE(first.join(u'\n').contains(u"Organization type must be entered on the General Information screen"_s))
        << first.join(u'\n').toStdString();

    EnterTheShop();
    EXPECT_EQ(t.ceT2CorpTax->Text(), u"1890"_s);
    EXPECT_EQ(t.ceT2Refund->Text(), u"110"_s);

    // More credited to next year than was overpaid: the entry stays, the
    // return credits only the overpayment, and the diagnostics say so.
    t.ceT2Credited->SetText(u"500"_s);
    DmNClc->RecalcAll();
    EXPECT_EQ(t.ceT2Credited->Text(), u"500"_s);
    EXPECT_EQ(t.ceT2CreditedApplied->Text(), u"110"_s);
    EXPECT_EQ(t.ceT2Refund->Text(), u"0"_s);
    const QStringList warned = RunWithProblemList(u"mnDiagnostics"_s);
    EXPECT_TRUE(warned.join(u'\n').contains(u"is more than the overpayment (110)"_s)) << warned.join(u'\n').toStdString();
    t.ceT2Credited->SetText(u"100"_s);
    DmNClc->RecalcAll();

    // The firm's EFIN and PIN are entered in the e-file set-up the
    // transmission opens: the return is checked with them.
    TQoDialog::SetExecHook(&FillSetup);
    const QStringList sent = RunWithProblemList(u"mn990TTransmitReturn"_s);
    EXPECT_TRUE(sent.isEmpty()) << sent.join(u'\n').toStdString();

    const QStringList packages = QDir(Outbox).entryList({u"*.zip"_s}, QDir::Files);
    ASSERT_EQ(packages.size(), 1) << Demo.TakeMessages().toStdString();
    const QByteArray submission = Box->ReturnXml(packages.first());
    EXPECT_EQ(XmlParseError(submission), QString());
    EXPECT_EQ(FirstText(submission, u"ReturnTypeCd"_s), u"990T"_s);
    EXPECT_EQ(FirstText(submission, u"PrincipalBusinessActivityCd"_s), u"453220"_s);
    EXPECT_EQ(FirstText(submission, u"Organization501cTypeTxt"_s), u"c3"_s);
    EXPECT_EQ(FirstText(submission, u"AppliedToESTaxAmt"_s), u"100"_s);
    EXPECT_EQ(FirstText(submission, u"RefundAmt"_s), u"10"_s);
    EXPECT_TRUE(submission.contains("returnVersion=\"2024v5.0\""));
    const TIrsCheck check = ValidateReturn(submission);
    ASSERT_TRUE(check.Unavailable.isEmpty()) << check.Unavailable.toStdString();
    EXPECT_TRUE(check.Errors.isEmpty()) << check.Errors.join(u'\n').toStdString();
    ASSERT_EQ(DmFed->soTransHistory->RowCount(), 1);
    EXPECT_EQ(DmFed->soTransHistory->GetSchItem(0, u"Status")->Text(), u"Prepared"_s);
}

// The demo trust of the 990-T.
class Transmit990Trust : public Transmit990 {
protected:
    Transmit990Trust() { Demo.Client = u"MILLWORK"_s; }
};

// The trust's Form 8801 with Part I entered goes out through the 990-T's
// menu item with the return: Parts I and II line by line, every element on
// a path the year's stylesheet reads, and the return still the IRS's.
TEST_F(Transmit990Trust, Form8801sPartIGoesOutWithTheTrustsReturn)
{
    ASSERT_EQ(DmNClc->ceGenReturnType->Text(), u"990T"_s);
    ASSERT_TRUE(Dm990T->TaxedAsATrust());
    Dm8801->ce8801Line1->SetText(u"150000"_s);
    Dm8801->ce8801Line2->SetText(u"20000"_s);
    Dm8801->ce8801Line14->SetText(u"5000"_s);
    Dm8801->ce8801Line16->SetText(u"30000"_s);
    Dm8801->ce8801Available->SetText(u"12000"_s);
    DmNClc->RecalcAll();

    TQoDialog::SetExecHook(&FillSetup);
    const QStringList sent = RunWithProblemList(u"mn990TTransmitReturn"_s);
    EXPECT_TRUE(sent.isEmpty()) << sent.join(u'\n').toStdString();
    const QStringList packages = QDir(Outbox).entryList({u"*.zip"_s}, QDir::Files);
    ASSERT_EQ(packages.size(), 1) << Demo.TakeMessages().toStdString();
    const QByteArray submission = Box->ReturnXml(packages.first());
    EXPECT_EQ(XmlParseError(submission), QString());
    const QStringList leaves = XmlLeavesOf(submission, u"IRS8801"_s);
    for (const QString& line : {u"NetMinTaxTaxableIncomeLossAmt=150000"_s, u"SumMinTaxCreditLossAndDedAmt=170000"_s,
                                u"MinTaxCreditExemptionAmt=28400"_s, u"NetMinTaxOnExclusionItemsAmt=36717"_s,
                                u"PYAlternativeMinimumTaxAmt=30000"_s, u"AMTPriorYearCarryforwardAmt=12000"_s})
        EXPECT_TRUE(leaves.contains(line)) << line.toStdString() << "\n" << leaves.join(u'\n').toStdString();
    EXPECT_EQ(SideFormUnknownPaths(submission, u"IRS8801"_s, 2024), QStringList());
    // The credit the 990-T takes is the form's line 25.
    const QString credit = leaves.filter(u"MinAMTCrAmt="_s).value(0).section(u'=', 1);
    EXPECT_FALSE(credit.isEmpty());
    EXPECT_EQ(Dm990T->ceT2From8801->Text(), credit);
    const TIrsCheck check = ValidateReturn(submission);
    ASSERT_TRUE(check.Unavailable.isEmpty()) << check.Unavailable.toStdString();
    EXPECT_TRUE(check.Errors.isEmpty()) << check.Errors.join(u'\n').toStdString();
}

// The trust's Form 8801 credit on line 1d of Part III is the form's: with
// Part I entered, or with last year's carryforward alone, Diagnostics asks
// for no Form 8801, since the return holds one.
TEST_F(Transmit990Trust, DiagnosticsFindsTheForm8801BehindLine1d)
{
    const struct {
        const char* Entered;
        std::vector<std::pair<TCalcElement*, QString>> Lines;
    } cases[] = {
        {"Part I and last year's tax",
         {{Dm8801->ce8801Line1, u"150000"_s}, {Dm8801->ce8801Line2, u"20000"_s}, {Dm8801->ce8801Line14, u"5000"_s},
          {Dm8801->ce8801Line16, u"30000"_s}, {Dm8801->ce8801Available, u"12000"_s}}},
        {"the carryforward alone", {{Dm8801->ce8801Available, u"2000"_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entered);
        for (TCalcElement* line : {Dm8801->ce8801Line1, Dm8801->ce8801Line2, Dm8801->ce8801Line14,
                                   Dm8801->ce8801Line16, Dm8801->ce8801Available})
            line->SetText(QString());
        for (const auto& [line, figure] : c.Lines)
            line->SetText(figure);
        DmNClc->RecalcAll();
        ASSERT_GT(Dm990T->ceT2PriorMinTax->AsAmount(), 0);
        const QStringList diagnosed = RunWithProblemList(u"mnDiagnostics"_s);
        EXPECT_EQ(diagnosed.filter(u"Form 8801"_s), QStringList()) << diagnosed.join(u'\n').toStdString();
    }
}

// The 990-T is a submission of its own, filed from its records and the
// organization's general information: a change elsewhere in the 990 leaves
// it, a change of its own is told at the save, once, and the client list
// of a client that files the 990-T alone marks it until it is prepared
// again.
TEST_F(Transmit990, A990TChangedAfterItsEFileIsPreparedIsToldOnceAndListed)
{
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    FmMenu()->InitMenuItems();
    EnterTheShop();
    TQoDialog::SetExecHook(&FillSetup);
    const auto transmit = [this] {
        const int recorded = DmFed->soTransHistory->RowCount();
        EXPECT_TRUE(RunWithProblemList(u"mn990TTransmitReturn"_s).isEmpty());
        EXPECT_EQ(DmFed->soTransHistory->RowCount(), recorded + 1) << Demo.TakeMessages().toStdString() ;
        Demo.TakeMessages();
    };
    const auto save = [this] {
        MergedItem(Window->xMainMenu1, u"mnSave"_s)->trigger();
        QApplication::processEvents();
        return Demo.TakeMessages();
    };
    // What the close told, then what the client list showed.
    const auto listed = [this] {
        const QString shown = ReopenedFromClientList(Demo.ClientFile(), prExempt, u"E-file"_s);
        return Demo.TakeMessages() + shown;
    };
    const QString prepared = u"Prepared "_s + QDate::currentDate().toString(u"MM/dd/yyyy"_s);

    transmit();
    DmNClc->cersExcessBenefitCurrent->SetText(DmNClc->cersExcessBenefitCurrent->Text() == u"Y" ? u"N"_s : u"Y"_s);
    DmNClc->RecalcAll();
    EXPECT_EQ(save(), QString()) << "the 990's own answers are not the 990-T's";
    EXPECT_EQ(listed(), prepared);

    // The trade described anew: no figure changes, the 990-T does.
    const auto describe = [](const QString& trade) {
        Dm990T->so990TSchA->GetSchItem(0, u"TradeDesc")->SetText(trade);
        DmNClc->RecalcAll();
    };
    describe(u"Museum shop and cafe"_s);
    EXPECT_EQ(save(), u"The e-file of Form 990-T was prepared on "_s + QDate::currentDate().toString(u"MM/dd/yyyy"_s) +
                          u"; the return has changed since: prepare it again before it is sent."_s);
    describe(u"Museum shop"_s);
    EXPECT_EQ(listed(), prepared + u", changed since"_s) << "told once: nothing more at the close";

    transmit();
    EXPECT_EQ(listed(), prepared);
}

}  // namespace

// A trust's 990-T with a capital gain entered on its Schedule D (Form 1041)
// page, as the preparer enters it: a short-term sale of box A and a
// long-term sale of box D with an adjustment on the Form 8949 list, and line
// 8a as totals. The return goes into the outbox with the schedule's lines
// by box, the figures those of the page, valid against the IRS's schemas.
TEST_F(Transmit990, ATrustsCapitalGainEnteredOnScheduleDGoesOutByBox)
{
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    FmMenu()->InitMenuItems();
    EnterTheShop();
    Dm990T->ceGenTType->SetText(u"501(c) trust"_s);
    Dm990T->ceGenTaxedAs->SetText(u"Trust"_s);
    // Paid ahead: the gain's tax leaves no balance to pay with the return.
    Dm2220->ceEstTaxPaid1->SetText(u"9000"_s);
    DmNClc->RecalcAll();
    TPageForm* page = TurnToShownPage(Demo.Api(), dynamic_cast<TQoformInfo*>(DmFed->FormInfos.InputSchD));
    ASSERT_NE(page, nullptr);
    AddForm8949Sale(page, {u"A"_s, u"Alder Co. shares"_s, u"01/15/2024"_s, u"05/20/2024"_s, u"6,000"_s, u"5,000"_s});
    AddForm8949Sale(page,
               {u"D"_s, u"Bond fund"_s, u"03/01/2019"_s, u"10/01/2024"_s, u"20,000"_s, u"14,000"_s, u"W"_s, u"500"_s});
    TDemoPageBed::Type(page->findChild<TSEdit*>(u"edce1041D8aProceeds"_s), u"3,000"_s);
    TDemoPageBed::Type(page->findChild<TSEdit*>(u"edce1041D8aCost"_s), u"2,000"_s);
    // The page shows each box's line and the part's sales at once.
    const auto shown = [page](const QString& edit) {
        const TSEdit* control = page->findChild<TSEdit*>(edit);
        return control ? control->text() : u"(none)"_s;
    };
    EXPECT_EQ(shown(u"edceSchD8949BoxAGain"_s), u"1,000"_s);
    EXPECT_EQ(shown(u"edceSchD8949BoxDGain"_s), u"6,500"_s);
    EXPECT_EQ(shown(u"edce1041D8aGain"_s), u"1,000"_s);
    EXPECT_EQ(shown(u"edce1041DSTSales"_s), u"1,000"_s);
    EXPECT_EQ(shown(u"edce1041DLTSales"_s), u"7,500"_s);

    const QStringList diagnosed = RunWithProblemList(u"mnDiagnostics"_s);
    EXPECT_TRUE(diagnosed.isEmpty()) << diagnosed.join(u'\n').toStdString();
    TQoDialog::SetExecHook(&FillSetup);
    FmMenu()->InitMenuItems();
    QAction* transmit = MergedItem(Window->xMainMenu1, u"mn990TTransmitReturn"_s);
    ASSERT_NE(transmit, nullptr);
    ASSERT_TRUE(transmit->isEnabled());
    const QStringList sent = RunWithProblemList(u"mn990TTransmitReturn"_s);
    EXPECT_TRUE(sent.isEmpty()) << sent.join(u'\n').toStdString();

    const QStringList packages = QDir(Outbox).entryList({u"*.zip"_s}, QDir::Files);
    ASSERT_EQ(packages.size(), 1) << Demo.TakeMessages().toStdString();
    const QByteArray submission = Box->ReturnXml(packages.first());
    const QStringList schedule = XmlLeavesOf(submission, u"IRS1041ScheduleD"_s);
    for (const QString& leaf :
         {u"TotalSTCGL1099BShowsBasisGrp/TotalProceedsSalesPriceAmt=6000"_s,
          u"TotalSTCGL1099BShowsBasisGrp/TotalCostOrOtherBasisAmt=5000"_s,
          u"TotalSTCGL1099BShowsBasisGrp/TotalGainOrLossAmt=1000"_s,
          u"TotalLTCGL1099BBssRptNoAdjGrp/TotalProceedsSalesPriceAmt=3000"_s,
          u"TotalLTCGL1099BBssRptNoAdjGrp/TotalCostOrOtherBasisAmt=2000"_s,
          u"TotalLTCGL1099BBssRptNoAdjGrp/TotalGainOrLossAmt=1000"_s,
          u"TotalLTCGL1099BShowsBasisGrp/TotAdjustmentsToGainOrLossAmt=500"_s,
          u"TotalLTCGL1099BShowsBasisGrp/TotalGainOrLossAmt=6500"_s,
          u"NetSTCapitalGainOrLossAmt="_s + DmSchD->ce1041DNetST->Text(),
          u"NetLTCapitalGainOrLossAmt="_s + DmSchD->ce1041DNetLT->Text()})
        EXPECT_TRUE(schedule.contains(leaf)) << leaf.toStdString() << "\n" << schedule.join(u'\n').toStdString();
    const TIrsCheck check = ValidateReturn(submission);
    ASSERT_TRUE(check.Unavailable.isEmpty()) << check.Unavailable.toStdString();
    EXPECT_TRUE(check.Errors.isEmpty()) << check.Errors.join(u'\n').toStdString();
}
