// "Save as PDF and email to client" over a small return of a client whose
// permanent file holds its e-mail address: which returns it offers, the
// hints from the client's e-mail log, the PDFs it saves (each as its own
// return), and what it hands the host's send dialog.
#include "modules/exempt/print/Dgemailvelmo.h"

#include "host/app/Help.h"
#include "host/app/AppTestBed_fixture.h"
#include "host/app/PrmFile.h"
#include "host/app/email/DgSendEMail.h"
#include "host/app/email/EMail.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(EMailVelmoChoice, The990AndThe990EZAreOfferedByThe5PercentRule)
{
    const struct {
        qint64 EZ;
        bool Qualifies;
        qint64 Form990;
        bool Enable990;
        bool Enable990EZ;
    } cases[] = {
        {0, true, 90000, true, false},          // no 990-EZ revenue: the 990
        {100000, false, 100000, true, false},   // over the 990-EZ limits: the 990
        {100000, true, 100000, true, true},     // the same revenue: either
        {100000, true, 104999, true, true},     // within 5 %
        {100000, true, 95001, true, true},
        {100000, true, 105000, false, true},    // 5 % exactly is not within
        {100000, true, 95000, false, true},
        {100000, true, 105001, true, false},    // the 990 reports more: the 990
        {100000, true, 0, false, true},         // no 990 figures: the 990-EZ
        {100000, true, -200000, false, true},
        {10, true, 10, true, true},             // 5 % of 10 rounds to 1
        {9, true, 9, false, true},              // 5 % of 9 rounds to 0: nothing is within
    };
    for (const auto& c : cases) {
        bool enable990 = !c.Enable990;
        bool enable990EZ = !c.Enable990EZ;
        TFmDgEMailVelmo::Choose990Or990EZ(c.EZ, c.Qualifies, c.Form990, enable990, enable990EZ);
        EXPECT_EQ(enable990, c.Enable990) << c.EZ << " " << c.Qualifies << " " << c.Form990;
        EXPECT_EQ(enable990EZ, c.Enable990EZ) << c.EZ << " " << c.Qualifies << " " << c.Form990;
    }
}

// A small return: the 990 module's data modules, the federal forms, and the
// application object with the client's permanent file as the client record.
class EMailVelmo : public ::testing::Test {
public:  // the table cases arrange the return through it
    void SetUp() override
    {
        TestApplication();
        Bed.Api();
        CreateFederalForms();
        N = std::make_unique<TDmNClc>();
        T = std::make_unique<TDm990T>();
        DmReturn = N.get();
        SetYear(2024);
        ClientFile = Bed.AddClient(u"RIVERSID"_s, u"Riverside Food Bank"_s, u'E');
        SetClientAddress(u"director@foodbank.org"_s);
        N->ceGenReturnType->SetText(u"990"_s);
        N->ceGenName->SetText(u"Riverside Food Bank"_s);
        N->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
        // Either the 990 or the 990-EZ: revenue within 5 %.
        N->ccPg1TotContOvr->SetText(u"100000"_s);
        N->cecntOther->SetText(u"103000"_s);
    }

    void TearDown() override
    {
        DmReturn = nullptr;
        T.reset();
        N.reset();
        FreeFederalForms();
    }

    // A fresh return for the next case of a table.
    void Reset()
    {
        TearDown();
        OnOther = nullptr;
        SetUp();
    }

    void SetYear(int year)
    {
        Bed.Api().SetReturnYear(year);
        if (DmFed)
            DmFed->ReturnYear = year;
    }

    void SetClientAddress(const QString& address)
    {
        TPrmFile prm;
        prm.Load(ClientFile);
        prm.EMail = address;
        prm.Save();
        Bed.Api().SetTempClFile(ClientFile);
    }

    const TPrmFile& Client() const { return *TaxApi->PrmFile(); }

    void File8868(const QString& id, bool fileIt = true)
    {
        TCalcSchedule* rows = Dm8868->so8868;
        const int row = rows->AddRow();
        rows->GetSchItem(row, u"ID")->SetText(id);
        rows->GetSchItem(row, u"FileIt")->SetText(fileIt ? u"Y"_s : u"N"_s);
    }

    // A saved PDF of the return.
    QString SavePDF(const QString& formCode)
    {
        const QString path = TFmDgEMailVelmo::GetPDFFilename(formCode);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n%%EOF\n");
        return path;
    }

    // Shows the dialog, lets act work in it; other dialogs it opens go to
    // OnOther. Answers the modal result.
    int Run(const std::function<void(TFmDgEMailVelmo*)>& act)
    {
        TFmDgEMailVelmo dialog;
        TDialogDriver driver([&](TQoDialog* shown) {
            if (auto* own = dynamic_cast<TFmDgEMailVelmo*>(shown))
                act(own);
            else if (OnOther)
                OnOther(shown);
        });
        return dialog.ShowModal();
    }

    // The boxes enabled and checked: "990 990EZ 990T 8868" with "-" for a
    // disabled box and "*" after a checked one.
    static QString Boxes(const TFmDgEMailVelmo* d)
    {
        QStringList shown;
        const std::pair<QCheckBox*, const char16_t*> boxes[] = {
            {d->cb990, u"990"}, {d->cb990EZ, u"990EZ"}, {d->cb990T, u"990T"}, {d->cb8868, u"8868"}};
        for (const auto& [box, name] : boxes)
            shown << (box->isEnabled() ? QString::fromUtf16(name) : u"-"_s) + (box->isChecked() ? u"*"_s : QString());
        return shown.join(u' ');
    }

    static void Check(TFmDgEMailVelmo* d, std::initializer_list<QCheckBox*> boxes)
    {
        for (QCheckBox* box : {d->cb990, d->cb990EZ, d->cb990T, d->cb8868}) {
            box->setEnabled(true);
            box->setChecked(std::find(boxes.begin(), boxes.end(), box) != boxes.end());
        }
    }

    TAppTestBed Bed;
    std::unique_ptr<TDmNClc> N;
    std::unique_ptr<TDm990T> T;
    QString ClientFile;
    TMessageRecorder Recorder;
    std::function<void(TQoDialog*)> OnOther;
};

TEST_F(EMailVelmo, OffersTheReturnsTheClientCanFileAndChecksTheFirst)
{
    const struct {
        const char* Name;
        std::function<void(EMailVelmo*)> Arrange;
        const char* Boxes;
    } cases[] = {
        {"990 and 990-EZ within 5 %", [](EMailVelmo*) {}, "990* 990EZ - -"},
        {"the 990 reports more", [](EMailVelmo* t) { t->N->cecntOther->SetText(u"150000"_s); }, "990* - - -"},
        {"the 990 reports less", [](EMailVelmo* t) { t->N->cecntOther->SetText(u"20000"_s); }, "- 990EZ* - -"},
        {"over the 990-EZ's receipts limit",
         [](EMailVelmo* t) {
             t->N->ccPg1TotContOvr->SetText(u"300000"_s);
             t->N->cecntOther->SetText(u"300000"_s);
         },
         "990* - - -"},
        {"a 990-T with a figure",
         [](EMailVelmo* t) {
             t->N->Neighbours.Ubit.Calc990T = [] { Dm990T->ceT2Payments->SetText(u"250"_s); };
         },
         "990* 990EZ 990T -"},
        {"a 990-T with nothing in it",
         [](EMailVelmo* t) {
             t->N->Neighbours.Ubit.Calc990T = [] {
                 for (TCalcElement* e : {Dm990T->ceT1AllUnrelated, Dm990T->ceT2SubTot, Dm990T->ceT2TotTax,
                                         Dm990T->ceT2Payments})
                     e->SetText(u"0"_s);
             };
         },
         "990* 990EZ - -"},
        {"an extension filed", [](EMailVelmo* t) { t->File8868(u"990"_s); }, "990* 990EZ - 8868"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Arrange(this);
        Run([&](TFmDgEMailVelmo* d) { EXPECT_EQ(Boxes(d), QString::fromUtf8(c.Boxes)); });
        EXPECT_EQ(N->ceGenReturnType->Text(), u"990T"_s) << "the menu command puts the return type back";
        Reset();
    }
}

TEST_F(EMailVelmo, TheExtensionIsFoundByTheRowNameOfItsYear)
{
    const struct {
        int Year;
        const char* ID;
        bool FileIt;
        bool Offered;
    } cases[] = {
        {2024, "990", true, true},   {2024, "990T", true, true}, {2024, "1", true, false},
        {2024, "T1", true, false},   {2022, "1", true, true},    {2022, "T1", true, true},
        {2022, "990", true, false},  {2024, "990", false, false}, {2023, "990", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Year) + " " + c.ID);
        SetYear(c.Year);
        File8868(QString::fromUtf8(c.ID), c.FileIt);
        Run([&](TFmDgEMailVelmo* d) { EXPECT_EQ(d->cb8868->isEnabled(), c.Offered); });
        Reset();
    }
}

TEST_F(EMailVelmo, ShowsTheDeleteDefaultAndWhetherTheClientHasAnAddress)
{
    TPARVENEMail mail(Bed.PreparerIni());
    mail.Settings.DeleteAfterMailing = true;
    mail.Save();
    for (const auto& [address, missing] :
         {std::pair{u"director@foodbank.org"_s, false}, std::pair{QString(), true}, std::pair{u"director@"_s, true}}) {
        SetClientAddress(address);
        Run([missing = missing](TFmDgEMailVelmo* d) {
            EXPECT_TRUE(d->cbDelete->isChecked());
            EXPECT_EQ(d->lbNotEntered->isVisible(), missing);
            EXPECT_EQ(d->lbNotEntered->text(), u"Client email has not been entered or is invalid"_s);
            EXPECT_EQ(d->windowTitle(), u"Save as PDF and email to client"_s);
        });
    }
}

TEST_F(EMailVelmo, HintsTellWhenEachReturnWasEmailedAndViewButtonsShowSavedPDFs)
{
    File8868(u"990"_s);
    SavePDF(u"990"_s);
    TDmPrm::AddEMailRecs(Client(), {{u"Director@FoodBank.org"_s, u"2024"_s, u"FD990"_s, u"x.pdf"_s, u"s"_s,
                                     u"04/15/2025 2:30 PM"_s},
                                    {u"director@foodbank.org"_s, u"2023"_s, u"FD8868"_s, u"x.pdf"_s, u"s"_s,
                                     u"04/15/2024 2:30 PM"_s},
                                    {u"other@foodbank.org"_s, u"2024"_s, u"FD990T"_s, u"x.pdf"_s, u"s"_s,
                                     u"04/15/2025 2:30 PM"_s}});
    Run([](TFmDgEMailVelmo* d) {
        EXPECT_EQ(d->cb990->toolTip(), u"Emailed: 04/15/2025 2:30 PM"_s);
        EXPECT_EQ(d->cb990EZ->toolTip(), u"Emailed: 04/15/2025 2:30 PM"_s) << "the 990-EZ is logged as the 990";
        EXPECT_EQ(d->cb990T->toolTip(), u"Return has not been emailed"_s) << "sent to another address";
        EXPECT_EQ(d->cb8868->toolTip(), u"Extension has not been emailed"_s) << "sent for another year";
        EXPECT_TRUE(d->sb990->isVisible());
        EXPECT_FALSE(d->sb990EZ->isVisible()) << "no PDF saved";
        d->cb990->click();
        EXPECT_FALSE(d->sb990->isVisible()) << "unchecked";
        d->cb8868->click();
        EXPECT_FALSE(d->sb8868->isVisible());
    });
}

TEST_F(EMailVelmo, SavesEachCheckedReturnAsItselfAndCopiesTheNames)
{
    struct TSaved {
        int Tag;
        QString Type;
        QString EZ;
    };
    std::vector<TSaved> saved;
    QString cancelAt;  // the form code whose save is cancelled
    const auto save = [&](TFmDgEMailVelmo* d) {
        d->SaveAsPDF = [&](QObject*, int tag) {
            saved.push_back({tag, N->ceGenReturnType->Text(), N->ceFile990EZ->Text()});
            static const QString codes[] = {u"990"_s, u"990EZ"_s, u"990T"_s, u"8868"_s};
            return codes[tag] == cancelAt ? QString() : SavePDF(codes[tag]);
        };
    };

    Run([&](TFmDgEMailVelmo* d) {
        save(d);
        Check(d, {});
        d->bbPrintClick();
        EXPECT_TRUE(saved.empty());
        Check(d, {d->cb990, d->cb990EZ, d->cb990T, d->cb8868});
        N->ceFile990EZ->SetText(u"Y"_s);
        d->bbPrintClick();
        EXPECT_TRUE(d->sb990T->isVisible()) << "the saved PDFs can be opened";
    });
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0].Tag, 0);
    EXPECT_EQ(saved[0].Type, u"990"_s);
    EXPECT_EQ(saved[0].EZ, QString());
    EXPECT_EQ(saved[1].Tag, 1);
    EXPECT_EQ(saved[1].Type, u"990"_s);
    EXPECT_EQ(saved[1].EZ, u"Y"_s);
    EXPECT_EQ(saved[2].Tag, 2);
    EXPECT_EQ(saved[2].Type, u"990T"_s);
    EXPECT_EQ(saved[3].Tag, 3);
    EXPECT_EQ(saved[3].Type, u"990T"_s) << "the 8868 saves with the return as it is";
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringList({TFmDgEMailVelmo::GetPDFFilename(u"990"_s), TFmDgEMailVelmo::GetPDFFilename(u"990EZ"_s),
                           TFmDgEMailVelmo::GetPDFFilename(u"990T"_s), TFmDgEMailVelmo::GetPDFFilename(u"8868"_s)})
                  .join(u';'));
    EXPECT_EQ(Recorder.Texts(),
              (QStringList{u"No returns are checked. Please check a return."_s,
                           u"Returns have been saved and the filenames have been copied to the clipboard"_s}));

    // One return: the singular message; a cancelled save stops there.
    saved.clear();
    Recorder.Messages.clear();
    Run([&](TFmDgEMailVelmo* d) {
        save(d);
        Check(d, {d->cb8868});
        d->bbPrintClick();
        cancelAt = u"990T"_s;
        Check(d, {d->cb990, d->cb990T, d->cb8868});
        d->bbPrintClick();
    });
    EXPECT_EQ(saved.size(), 3u) << "8868, then 990 and the cancelled 990-T; not the 8868 after it";
    EXPECT_EQ(Recorder.Texts(),
              (QStringList{u"Return has been saved and the filename has been copied to the clipboard"_s,
                           u"Save was canceled"_s}));
}

TEST_F(EMailVelmo, HandsTheSendDialogTheSubjectMessageAndFilesOfTheCheckedReturns)
{
    const struct {
        const char* Name;
        std::vector<int> Boxes;  // 0 990, 1 990-EZ, 2 990-T, 3 8868
        const char* Caption;
        const char* Subject;
        const char* Body;
    } cases[] = {
        {"the 990", {0}, "Sending return to client (Riverside Food Bank)", "2024 Federal return",
         "Attached is the 990 return for:\n  Riverside Food Bank."},
        {"the 990 and the 8868", {0, 3}, "Sending return and extension to client (Riverside Food Bank)",
         "2024 Federal return and extension",
         "Attached are the following return and extension (990 and 8868) for:\n  Riverside Food Bank."},
        {"three", {1, 2, 3}, "Sending returns and extension to client (Riverside Food Bank)",
         "2024 Federal returns and extension",
         "Attached are the following returns and extension (990EZ, 990T and 8868) for:\n  Riverside Food Bank."},
        {"two returns", {0, 2}, "Sending returns to client (Riverside Food Bank)", "2024 Federal returns",
         "Attached are the following returns (990 and 990T) for:\n  Riverside Food Bank."},
        {"the 8868 alone", {3}, "Sending extension to client (Riverside Food Bank)", "2024 Federal extension",
         "Attached is the 8868 extension for:\n  Riverside Food Bank."},
    };
    static const QString codes[] = {u"990"_s, u"990EZ"_s, u"990T"_s, u"8868"_s};
    static const QString logIDs[] = {u"FD990"_s, u"FD990"_s, u"FD990T"_s, u"FD8868"_s};
    for (const QString& code : codes)
        SavePDF(code);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int shown = 0;
        OnOther = [&](TQoDialog* other) {
            auto* send = dynamic_cast<TFmDgSendEMail*>(other);
            ASSERT_NE(send, nullptr);
            ++shown;
            EXPECT_EQ(send->windowTitle(), QString::fromUtf8(c.Caption));
            const TPARVENEMailData data = send->Data();
            EXPECT_EQ(data.EMail, u"director@foodbank.org"_s);
            EXPECT_EQ(data.ClientFile, ClientFile);
            EXPECT_EQ(data.Subject, QString::fromUtf8(c.Subject));
            EXPECT_EQ(data.Body, QString::fromUtf8(c.Body));
            ASSERT_EQ(data.Attachments.size(), qsizetype(c.Boxes.size()));
            for (size_t i = 0; i < c.Boxes.size(); ++i) {
                const int box = c.Boxes[i];
                EXPECT_EQ(data.Attachments[i].Path, TFmDgEMailVelmo::GetPDFFilename(codes[box]));
                EXPECT_EQ(data.Attachments[i].Description, u"FD "_s + codes[box]);
                EXPECT_EQ(data.Attachments[i].Year, u"2024"_s);
                EXPECT_EQ(data.Attachments[i].LogID, logIDs[box]);
            }
            EXPECT_TRUE(data.DeleteAfterSending);
            EXPECT_EQ(data.PDFFolder, QDir(Bed.Folder()).filePath(u"PDF"_s));
            send->CancelClick();
        };
        Run([&](TFmDgEMailVelmo* d) {
            d->cbDelete->setChecked(true);
            for (QCheckBox* box : {d->cb990, d->cb990EZ, d->cb990T, d->cb8868})
                box->setChecked(false);
            QCheckBox* const boxes[] = {d->cb990, d->cb990EZ, d->cb990T, d->cb8868};
            for (int box : c.Boxes)
                boxes[box]->setChecked(true);
            d->bbToClientClick();
        });
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(EMailVelmo, NothingIsSentWithoutThePDFOfEachCheckedReturn)
{
    SavePDF(u"990"_s);
    bool shown = false;
    OnOther = [&](TQoDialog*) { shown = true; };
    Run([](TFmDgEMailVelmo* d) {
        Check(d, {});
        d->bbToClientClick();
        Check(d, {d->cb990, d->cb990EZ});
        d->bbToClientClick();
    });
    EXPECT_FALSE(shown);
    EXPECT_EQ(Recorder.Texts(),
              (QStringList{u"No returns are checked. Please check a return."_s,
                           u"filename ("_s + QDir::toNativeSeparators(TFmDgEMailVelmo::GetPDFFilename(u"990EZ"_s))
                               + u") does not exist, exiting"_s}));
}

TEST_F(EMailVelmo, TheSigningOfficerGetsACopyOfThe990WhenTheirAddressIsAnother)
{
    const struct {
        const char* Officer;
        int Box;  // 0 the 990, 1 the 990-EZ
        bool Copied;
    } cases[] = {
        {"treasurer@foodbank.org", 0, true},
        {" treasurer@foodbank.org ", 0, true},
        {"DIRECTOR@FOODBANK.ORG", 0, false},  // the client's own address in other letters
        {"treasurer@foodbank", 0, false},     // not an address
        {"", 0, false},
        {"treasurer@foodbank.org", 1, false}, // only with the 990
    };
    SavePDF(u"990"_s);
    SavePDF(u"990EZ"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Officer);
        DmFed->ceEFOfficerEMail->SetText(QString::fromUtf8(c.Officer));
        QList<TEMailRecipient> recipients;
        OnOther = [&](TQoDialog* other) {
            auto* send = dynamic_cast<TFmDgSendEMail*>(other);
            ASSERT_NE(send, nullptr);
            recipients = send->Data().FurtherRecipients;
            send->CancelClick();
        };
        Run([&](TFmDgEMailVelmo* d) {
            Check(d, {c.Box == 0 ? d->cb990 : d->cb990EZ});
            d->bbToClientClick();
        });
        if (c.Copied) {
            ASSERT_EQ(recipients.size(), 1);
            EXPECT_EQ(recipients[0].Label, u"Signing officer's email"_s);
            EXPECT_EQ(recipients[0].Address, u"treasurer@foodbank.org"_s);
        } else {
            EXPECT_TRUE(recipients.isEmpty());
        }
    }
}

TEST_F(EMailVelmo, AfterSendingTheHintsShowTheTimeSent)
{
    SavePDF(u"990"_s);
    OnOther = [this](TQoDialog* other) {
        auto* send = dynamic_cast<TFmDgSendEMail*>(other);
        ASSERT_NE(send, nullptr);
        // What the send dialog logs once the server accepted the message.
        TDmPrm::AddEMailRecs(Client(), {{u"director@foodbank.org"_s, u"2024"_s, u"FD990"_s, u"x.pdf"_s, u"s"_s,
                                         u"05/01/2025 9:15 AM"_s}});
        send->OkClick();
    };
    Run([](TFmDgEMailVelmo* d) {
        Check(d, {d->cb990});
        EXPECT_EQ(d->cb990->toolTip(), u"Return has not been emailed"_s);
        d->bbToClientClick();
        EXPECT_EQ(d->cb990->toolTip(), u"Emailed: 05/01/2025 9:15 AM"_s);
    });
}

}  // namespace

TEST_F(EMailVelmo, HelpOpensTheGuideAtEMail)
{
    Run([](TFmDgEMailVelmo* d) { d->bbHelp->click(); });
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->CurrentSection(), u"email"_s);
    delete HelpWindow();
}
