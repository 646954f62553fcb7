// "Save as PDF and email to client" over a small corporation return of a
// client whose permanent file holds its e-mail address: which returns it
// offers, the hints from the e-mail log, the PDFs it saves through the menu
// and what it hands the host's send dialog, and that nothing goes out with
// a PDF that is missing or whose save failed.
#include "modules/corp/print/DgEmailRastin.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/PrmFile.h"
#include "host/app/email/DgSendEMail.h"
#include "host/app/email/EMail.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/DmCCalc.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString RastinEMailNames[] = {u"1120"_s, u"1120-H"_s, u"7004"_s};

class RastinEMail : public ::testing::Test {
public:  // the table cases arrange the return through it
    void SetUp() override
    {
        TestApplication();
        Bed.Api();
        // The federal forms an earlier test's host made give way to this
        // test's own.
        FreeFederalForms();
        CreateFederalForms();
        C = std::make_unique<TDmCClc>();
        H = std::make_unique<TDm1120H>();
        Bed.Api().SetReturnYear(2024);
        C->SetReturnYear(2024);
        ClientFile = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply"_s, u'C');
        SetClientAddress(u"owner@harbormarine.com"_s);
        C->cePg1Name->SetText(u"Harbor Marine Supply"_s);
    }
    void TearDown() override
    {
        H.reset();
        C.reset();
        FreeFederalForms();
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

    // The association qualifies for Form 1120-H: its page prints.
    void Qualify1120H()
    {
        H->ceHOAPERGross->SetText(u"100000"_s);
        H->ceHOAPERExempt->SetText(u"75000"_s);
        H->ceHOAPERTotExp->SetText(u"80000"_s);
        H->ceHOAPEROpExp->SetText(u"76000"_s);
    }

    QString SavePDF(int box)
    {
        const QString path = TFmDgEMailRastin::GetPDFFilename(RastinEMailNames[box]);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n%%EOF\n");
        return path;
    }

    int Run(const std::function<void(TFmDgEMailRastin*)>& act)
    {
        TFmDgEMailRastin dialog;
        TDialogDriver driver([&](TQoDialog* shown) {
            if (auto* own = dynamic_cast<TFmDgEMailRastin*>(shown))
                act(own);
            else if (OnOther)
                OnOther(shown);
        });
        return dialog.ShowModal();
    }

    static void Check(TFmDgEMailRastin* d, std::initializer_list<int> boxes)
    {
        QCheckBox* const all[] = {d->cb1120, d->cb1120H, d->cb7004};
        for (int i = 0; i < 3; ++i) {
            all[i]->setEnabled(true);
            all[i]->setChecked(std::find(boxes.begin(), boxes.end(), i) != boxes.end());
        }
    }

    TAppTestBed Bed;
    std::unique_ptr<TDmCClc> C;
    std::unique_ptr<TDm1120H> H;
    QString ClientFile;
    TMessageRecorder Recorder;
    std::function<void(TQoDialog*)> OnOther;
};

TEST_F(RastinEMail, OffersThe1120AndTheFormsTheReturnHas)
{
    const struct {
        const char* Name;
        bool Qualifies1120H, Filed7004;
        bool Enabled1120H, Enabled7004;
    } cases[] = {
        {"the 1120 alone", false, false, false, false},
        {"an association that qualifies for the 1120-H", true, false, true, false},
        {"an extension filed", false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Qualifies1120H)
            Qualify1120H();
        Dm7004->ce7004FileIt->SetBoolean(c.Filed7004);
        Run([&](TFmDgEMailRastin* d) {
            EXPECT_EQ(d->windowTitle(), u"Save as PDF and email to client"_s);
            EXPECT_TRUE(d->cb1120->isChecked());
            EXPECT_EQ(d->cb1120H->isEnabled(), c.Enabled1120H);
            EXPECT_EQ(d->cb7004->isEnabled(), c.Enabled7004);
            EXPECT_FALSE(d->cb1120H->isChecked());
            EXPECT_FALSE(d->cb7004->isChecked());
        });
        TearDown();
        SetUp();
    }
}

TEST_F(RastinEMail, ShowsTheDeleteDefaultAndWhetherTheClientHasAnAddress)
{
    TPARVENEMail mail(Bed.PreparerIni());
    mail.Settings.DeleteAfterMailing = true;
    mail.Save();
    for (const auto& [address, missing] : {std::pair{u"owner@harbormarine.com"_s, false}, std::pair{QString(), true},
                                           std::pair{u"owner@"_s, true}}) {
        SetClientAddress(address);
        Run([missing = missing](TFmDgEMailRastin* d) {
            EXPECT_TRUE(d->cbDelete->isChecked());
            EXPECT_EQ(d->lbNotEntered->isVisible(), missing);
            EXPECT_EQ(d->lbNotEntered->text(), u"Client email has not been entered or is invalid"_s);
        });
    }
}

TEST_F(RastinEMail, HintsTellWhenEachReturnWasEmailedAndViewButtonsShowSavedPDFs)
{
    Qualify1120H();
    Dm7004->ce7004FileIt->SetBoolean(true);
    SavePDF(0);
    TDmPrm::AddEMailRecs(Client(), {{u"Owner@HarborMarine.com"_s, u"2024"_s, u"FD1120"_s, u"x.pdf"_s, u"s"_s,
                                     u"04/15/2025 2:30 PM"_s},
                                    {u"owner@harbormarine.com"_s, u"2023"_s, u"FD7004"_s, u"x.pdf"_s, u"s"_s,
                                     u"04/15/2024 2:30 PM"_s}});
    Run([](TFmDgEMailRastin* d) {
        EXPECT_EQ(d->cb1120->toolTip(), u"Emailed: 04/15/2025 2:30 PM"_s);
        EXPECT_EQ(d->cb1120H->toolTip(), u"Return has not been emailed"_s);
        EXPECT_EQ(d->cb7004->toolTip(), u"Extension has not been emailed"_s) << "sent for another year";
        EXPECT_TRUE(d->sb1120->isVisible());
        d->cb1120H->click();
        EXPECT_FALSE(d->sb1120H->isVisible()) << "no PDF saved";
        d->cb1120->click();
        EXPECT_FALSE(d->sb1120->isVisible()) << "unchecked";
    });
}

TEST_F(RastinEMail, SavesEachCheckedReturnThroughTheMenuAndCopiesTheNames)
{
    std::vector<std::pair<int, QVariant>> saved;  // the tag handed over and the item's Tag
    int cancelAt = -1;
    const auto save = [&](TFmDgEMailRastin* d) {
        d->SaveAsPDF = [&](QObject* item, int tag) {
            saved.emplace_back(tag, item ? item->property("Tag") : QVariant());
            return tag == cancelAt ? QString() : SavePDF(tag);
        };
    };
    Run([&](TFmDgEMailRastin* d) {
        save(d);
        Check(d, {});
        d->bbPrintClick();
        Check(d, {0, 1, 2});
        d->bbPrintClick();
        EXPECT_TRUE(d->sb7004->isVisible()) << "the saved PDFs can be opened";
    });
    ASSERT_EQ(saved.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(saved[size_t(i)].first, i);
        EXPECT_EQ(saved[size_t(i)].second.toInt(), i) << "the menu reads the return from its item's Tag";
    }
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringList({TFmDgEMailRastin::GetPDFFilename(u"1120"_s), TFmDgEMailRastin::GetPDFFilename(u"1120-H"_s),
                           TFmDgEMailRastin::GetPDFFilename(u"7004"_s)})
                  .join(u';'));
    EXPECT_EQ(Recorder.Texts(),
              (QStringList{u"No returns are checked. Please check a return."_s,
                           u"Returns have been saved and the filenames have been copied to the clipboard"_s}));

    saved.clear();
    Recorder.Messages.clear();
    QApplication::clipboard()->setText(u"untouched"_s);
    Run([&](TFmDgEMailRastin* d) {
        save(d);
        Check(d, {2});
        d->bbPrintClick();
        cancelAt = 1;
        QApplication::clipboard()->setText(u"untouched"_s);
        Check(d, {0, 1, 2});
        d->bbPrintClick();
    });
    EXPECT_EQ(saved.size(), 3u) << "the 7004, then the 1120 and the cancelled 1120-H; not the 7004 after it";
    EXPECT_EQ(QApplication::clipboard()->text(), u"untouched"_s) << "a cancelled save copies nothing";
    EXPECT_EQ(Recorder.Texts(),
              (QStringList{u"Return has been saved and the filename has been copied to the clipboard"_s,
                           u"Save was canceled"_s}));
}

TEST_F(RastinEMail, HandsTheSendDialogTheWordingAndFilesOfTheCheckedReturns)
{
    const struct {
        const char* Name;
        std::vector<int> Boxes;
        const char *Caption, *Subject, *Body;
    } cases[] = {
        {"the 1120", {0}, "Sending return to client (Harbor Marine Supply)", "2024 Federal return",
         "Attached is the 1120 return for:\n  Harbor Marine Supply."},
        {"the 7004 alone", {2}, "Sending extension to client (Harbor Marine Supply)", "2024 Federal extension",
         "Attached is the 7004 extension for:\n  Harbor Marine Supply."},
        {"the 1120 and the 1120-H", {0, 1}, "Sending returns to client (Harbor Marine Supply)", "2024 Federal returns",
         "Attached are the following returns (1120 and 1120-H) for:\n  Harbor Marine Supply."},
        {"all three", {0, 1, 2}, "Sending returns and extension to client (Harbor Marine Supply)",
         "2024 Federal returns and extension",
         "Attached are the following returns and extension (1120, 1120-H and 7004) for:\n  Harbor Marine Supply."},
        {"the 1120-H and the 7004", {1, 2}, "Sending return and extension to client (Harbor Marine Supply)",
         "2024 Federal return and extension",
         "Attached are the following return and extension (1120-H and 7004) for:\n  Harbor Marine Supply."},
    };
    static const QString codes[] = {u"FD1120"_s, u"FD1120H"_s, u"FD7004"_s};
    for (int box = 0; box < 3; ++box)
        SavePDF(box);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int shown = 0;
        OnOther = [&](TQoDialog* other) {
            auto* send = dynamic_cast<TFmDgSendEMail*>(other);
            ASSERT_NE(send, nullptr);
            ++shown;
            EXPECT_EQ(send->windowTitle(), QString::fromUtf8(c.Caption));
            const TPARVENEMailData data = send->Data();
            EXPECT_EQ(data.EMail, u"owner@harbormarine.com"_s);
            EXPECT_EQ(data.Subject, QString::fromUtf8(c.Subject));
            // The send dialog's message box keeps its lines by line feeds.
            EXPECT_EQ(data.Body, QString::fromUtf8(c.Body));
            ASSERT_EQ(data.Attachments.size(), qsizetype(c.Boxes.size()));
            for (size_t i = 0; i < c.Boxes.size(); ++i) {
                const int box = c.Boxes[i];
                EXPECT_EQ(data.Attachments[i].Path, TFmDgEMailRastin::GetPDFFilename(RastinEMailNames[box]));
                EXPECT_EQ(data.Attachments[i].Description, u"FD "_s + RastinEMailNames[box]);
                EXPECT_EQ(data.Attachments[i].Year, u"2024"_s);
                EXPECT_EQ(data.Attachments[i].LogID, codes[box]);
            }
            EXPECT_TRUE(data.DeleteAfterSending);
            EXPECT_EQ(data.FileFilter, u"*.pdf"_s);
            send->CancelClick();
        };
        Run([&](TFmDgEMailRastin* d) {
            d->cbDelete->setChecked(true);
            Check(d, {});
            QCheckBox* const boxes[] = {d->cb1120, d->cb1120H, d->cb7004};
            for (int box : c.Boxes)
                boxes[box]->setChecked(true);
            d->bbToClientClick();
        });
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(RastinEMail, NothingIsSentWithoutTheSavedPDFOfEachCheckedReturn)
{
    const QString path1120 = SavePDF(0);
    const QString path1120H = TFmDgEMailRastin::GetPDFFilename(u"1120-H"_s);
    const QString path7004 = SavePDF(2);
    int shown = 0;
    OnOther = [&](TQoDialog* other) {
        ++shown;
        if (auto* send = dynamic_cast<TFmDgSendEMail*>(other))
            send->CancelClick();
    };
    Run([&](TFmDgEMailRastin* d) {
        Check(d, {});
        d->bbToClientClick();
        // The 1120-H was never saved.
        Check(d, {0, 1});
        d->bbToClientClick();
        // A save that failed leaves last week's 7004 where it was: it stays
        // out of the message, and a later save that succeeds lets it go.
        d->SaveAsPDF = [](QObject*, int) -> QString { throw Exception(u"The disk is full"_s); };
        Check(d, {2});
        d->bbPrintClick();
        d->bbToClientClick();
        // A save that answers a file it did not write is no save either.
        d->SaveAsPDF = [&](QObject*, int) {
            QFile(path1120).resize(0);
            return path1120;
        };
        Check(d, {0});
        d->bbPrintClick();
        d->bbToClientClick();
        d->SaveAsPDF = [&](QObject*, int tag) { return SavePDF(tag); };
        Check(d, {2});
        d->bbPrintClick();
        d->bbToClientClick();
    });
    EXPECT_EQ(shown, 1) << "only the 7004 saved again went out";
    const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
    EXPECT_EQ(Recorder.Texts(),
              (QStringList{u"No returns are checked. Please check a return."_s,
                           u"filename ("_s + native(path1120H) + u") does not exist, exiting"_s,
                           u"filename ("_s + native(path7004) + u") was not saved: The disk is full"_s,
                           u"filename ("_s + native(path7004) + u") was not saved, exiting"_s,
                           u"filename ("_s + native(path1120) + u") was not saved"_s,
                           u"filename ("_s + native(path1120) + u") was not saved, exiting"_s,
                           u"Return has been saved and the filename has been copied to the clipboard"_s}));
}

TEST_F(RastinEMail, TheSigningOfficerGetsACopyOfThe1120WhenTheirAddressIsAnother)
{
    const struct {
        const char* Officer;
        int Box;
        bool Copied;
    } cases[] = {
        {"cfo@harbormarine.com", 0, true},
        {"OWNER@HARBORMARINE.COM", 0, false},  // the client's own address in other letters
        {"cfo@harbormarine", 0, false},        // not an address
        {"", 0, false},
        {"cfo@harbormarine.com", 2, false},    // only with the 1120
    };
    SavePDF(0);
    SavePDF(2);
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
        Run([&](TFmDgEMailRastin* d) {
            Check(d, {c.Box});
            d->bbToClientClick();
        });
        if (c.Copied) {
            ASSERT_EQ(recipients.size(), 1);
            EXPECT_EQ(recipients[0].Label, u"Signing officer's email"_s);
            EXPECT_EQ(recipients[0].Address, u"cfo@harbormarine.com"_s);
        } else {
            EXPECT_TRUE(recipients.isEmpty());
        }
    }
}

}  // namespace
