// The web-service settings: kept in the preparers' settings file, confirmed
// once per processing year, edited in the transmission settings dialog; and
// the window over a real outbox's transmission history.
#include "host/webservice/WsSettings.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/FirmInfo.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/DgTransSettings.h"
#include "host/webservice/DgWebService.h"
#include "host/webservice/QStringStream_fixture.h"
#include "host/webservice/SampleReturn_fixture.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsXmlSubmission.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QUrl>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every field differs from the default (LaunchEI false against true, year 2024 against 0, the
// strings non-empty), so a round trip or Equal that dropped any field would show.
TWebServiceInfo Sample()
{
    TWebServiceInfo info;
    info.Outbox = u"/srv/efile/outbox"_s;
    info.IPAddressService = u"https://ip.example.com/text"_s;
    info.PublicAddress = u"203.0.113.9"_s;
    info.LaunchEI = false;
    info.LaunchWebservice = true;
    info.ProcessingYear = 2024;
    return info;
}

// ---------------------------------------------------------------- the settings file

TEST(WebServiceInfo, KeepsItsSectionOfThePreparersSettingsFile)
{
    // The bed's application object gives the preparers' settings file the no-argument Load and
    // Save use.
    TAppTestBed bed;
    bed.Api();
    bed.AddPreparer(u"AB"_s, u"Alice Baker"_s);

    // Nothing kept yet: the defaults.
    TWebServiceInfo read;
    // A value set before Load must not survive: with no section yet, Load resets every field to
    // its default.
    read.Outbox = u"left over"_s;
    read.Load();
    EXPECT_TRUE(read.Equal(TWebServiceInfo()));
    // An empty Outbox falls back to "outbox" under the bed's data folder.
    EXPECT_EQ(read.OutboxFolder(), bed.Folder() + u"/outbox"_s);

    const TWebServiceInfo kept = Sample();
    kept.Save();
    read.Load();
    EXPECT_TRUE(read.Equal(kept));
    EXPECT_EQ(read.OutboxFolder(), u"/srv/efile/outbox"_s);
    // The preparers' own sections are left as they were.
    TFirmInfo preparer;
    // Reading the preparer's own section after Save shows the WebService section was written
    // beside the other groups without replacing them.
    preparer.Load(bed.PreparerIni(), u"AB"_s);
    EXPECT_EQ(preparer.PreparerName, u"Alice Baker"_s);
    EXPECT_EQ(preparer.FirmName, u"Test Firm"_s);
    QSettings ini(bed.PreparerIni(), QSettings::IniFormat);

    // A hand-edited section: flags as preparers write them, a year that is none.
    ini.beginGroup(u"WebService"_s);
    // Values written as text, the way a preparer edits the file by hand; only Y, true or 1 read as
    // true, and a year that is no number reads as 0.
    ini.setValue(u"LaunchEI"_s, u"yes"_s);
    ini.setValue(u"LaunchWebservice"_s, u"0"_s);
    ini.setValue(u"ProcessingYear"_s, u"next"_s);
    ini.endGroup();
    // sync puts the edits on disk before Load reads the file through its own settings object.
    ini.sync();
    read.Load();
    EXPECT_FALSE(read.LaunchEI) << "\"yes\" is none of Y, true, 1";
    EXPECT_FALSE(read.LaunchWebservice);
    EXPECT_EQ(read.ProcessingYear, 0);
}

TEST(WebServiceInfo, WithoutASettingsFileNothingIsSavedAsIfItWere)
{
    TWebServiceInfo info;
    info.Load();  // no application object: the defaults
    EXPECT_TRUE(info.Equal(TWebServiceInfo()));
    // No application object means no data folder, so no default outbox either.
    EXPECT_EQ(info.OutboxFolder(), QString());
    EXPECT_THROW(info.Save(), Exception);

    // A path whose folder is a regular file: no settings file can be made under it, so the
    // explicit-path Save must raise.
    QTemporaryDir dir;
    const QString blocked = dir.path() + u"/file"_s;
    QFile(blocked).open(QIODevice::WriteOnly);
    EXPECT_THROW(info.Save(blocked + u"/Preparer.ini"_s), Exception) << "its folder is a file";
}

TEST(WebServiceInfo, EqualComparesEverySetting)
{
    // Each lambda changes one field of a Sample; Equal must answer false in both directions, so a
    // field it skipped shows as a failing index n.
    const std::function<void(TWebServiceInfo&)> changes[] = {
        [](TWebServiceInfo& i) { i.Outbox += u"2"_s; },
        [](TWebServiceInfo& i) { i.IPAddressService.clear(); },
        [](TWebServiceInfo& i) { i.PublicAddress = u"198.51.100.4"_s; },
        [](TWebServiceInfo& i) { i.LaunchEI = !i.LaunchEI; },
        [](TWebServiceInfo& i) { i.LaunchWebservice = !i.LaunchWebservice; },
        [](TWebServiceInfo& i) { i.ProcessingYear = 2025; },
    };
    EXPECT_TRUE(Sample().Equal(Sample()));
    // n names the field in the failure message; it is advanced in the second expectation so both
    // report the same index.
    int n = 0;
    for (const auto& change : changes) {
        TWebServiceInfo other = Sample();
        change(other);
        EXPECT_FALSE(Sample().Equal(other)) << n;
        EXPECT_FALSE(other.Equal(Sample())) << n++;
    }
}

TEST(WebServiceInfo, TheSettingsAreConfirmedOncePerProcessingYear)
{
    // The application object's processing year is 2025.
    struct TCase {
        int SettingsYear;
        bool Aborts;  // the settings command stops the transmission
        bool Runs;
        int YearAfter;
    };
    // Settings year, whether the command aborts, whether it must run, and the year after. Example:
    // 2024 without abort runs once and stores 2025; 2024 with abort runs once, EAbort escapes and
    // the year stays 2024.
    const TCase cases[] = {
        {2025, false, false, 2025},
        {2024, false, true, 2025},
        {0, false, true, 2025},  // never confirmed
        {2024, true, true, 2024},  // asked again next time
    };
    for (const TCase& c : cases) {
        // A fresh bed per case, so each case starts with an empty settings file.
        TAppTestBed bed;
        bed.Api();
        ASSERT_EQ(TaxApi->GetProcessingYear().GetAsInt(), 2025);
        TWebServiceInfo info = Sample();
        info.ProcessingYear = c.SettingsYear;
        int runs = 0;
        // The command counts its runs and, for an aborting case, raises EAbort through Abort.
        const auto command = [&] {
            ++runs;
            if (c.Aborts)
                Abort();
        };
        if (c.Aborts)
            EXPECT_THROW(info.SetupWebserviceForNewProcessingYear(command), EAbort);
        else
            info.SetupWebserviceForNewProcessingYear(command);
        EXPECT_EQ(runs, c.Runs ? 1 : 0) << c.SettingsYear;
        EXPECT_EQ(info.ProcessingYear, c.YearAfter) << c.SettingsYear;
        // Reading the file back shows what was saved: 0 means nothing was written.
        TWebServiceInfo saved;
        saved.Load();
        // Only a confirmed new year is written; nothing else touches the file.
        EXPECT_EQ(saved.ProcessingYear, c.Runs && !c.Aborts ? 2025 : 0) << c.SettingsYear;
        if (c.Runs && !c.Aborts) {
            // The year now matches, so a second call must not run the command: runs stays 1.
            info.SetupWebserviceForNewProcessingYear(command);
            EXPECT_EQ(runs, 1) << "once a year";
        }
    }

    // Without an application object there is no processing year to confirm.
    TWebServiceInfo info;
    int runs = 0;
    info.SetupWebserviceForNewProcessingYear([&] { ++runs; });
    EXPECT_EQ(runs, 0);
}

// ---------------------------------------------------------------- the settings dialog

class TransSettingsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog widgets need the application object of the test program, and saves need the
        // bed's settings file.
        TestApplication();
        Bed.Api();
        Info = Sample();
    }

    // ask and current become askIfCurrentYear and taxYearIsProcessingYear; act drives the dialog
    // once it is shown, in place of a user, and the dialog's result code is returned.
    int Run(bool ask, bool current, const std::function<void(TFmDgTransSettings*)>& act)
    {
        // The cast relies on ShowTransSettingsDlg showing a TFmDgTransSettings.
        TDialogDriver driver([&](TQoDialog* shown) { act(static_cast<TFmDgTransSettings*>(shown)); });
        return ShowTransSettingsDlg(nullptr, Info, ask, current);
    }

    // A fresh read of the file, so a test can tell what reached disk apart from what Info holds.
    TWebServiceInfo Saved() const
    {
        TWebServiceInfo saved;
        saved.Load();
        return saved;
    }

    TAppTestBed Bed;
    TWebServiceInfo Info;
    // Collects the messages the dialog shows instead of displaying them; the refusal test counts
    // them.
    TMessageRecorder Recorder;
};

TEST_F(TransSettingsDialog, OKKeepsAndSavesTheEntries)
{
    const QString outbox = Bed.Folder() + u"/sent"_s;
    // Without ask, the year label and "Do not transmit" are hidden.
    const int result = Run(false, true, [&](TFmDgTransSettings* d) {
        EXPECT_EQ(d->windowTitle(), u"EFile Transmission Settings"_s);
        EXPECT_FALSE(d->lbYear->isVisible());
        EXPECT_FALSE(d->bbNoTransmit->isVisible());
        // The edit shows the outbox in the platform's native separators.
        EXPECT_EQ(d->edOutbox->text(), QDir::toNativeSeparators(u"/srv/efile/outbox"_s));
        EXPECT_EQ(d->edIPService->text(), u"https://ip.example.com/text"_s);
        EXPECT_FALSE(d->cbLaunchEI->isChecked());
        EXPECT_TRUE(d->cbLaunchWebservice->isChecked());
        // The chooser fills the folder; a cancelled chooser leaves it.
        d->ChooseFolder = [&](QWidget*, const QString& start) {
            EXPECT_EQ(start, QDir::toNativeSeparators(u"/srv/efile/outbox"_s));
            return outbox;
        };
        d->bbBrowseClick();
        // An empty answer stands for a cancelled chooser, which must leave the first choice in
        // place.
        d->ChooseFolder = [](QWidget*, const QString&) { return QString(); };
        d->bbBrowseClick();
        EXPECT_EQ(d->edOutbox->text(), QDir::toNativeSeparators(outbox));
        // Spaces alone are kept as an empty service, which means the default.
        d->edIPService->setText(u"  "_s);
        d->cbLaunchEI->setChecked(true);
        d->bbOK->click();
    });
    EXPECT_EQ(result, mrOk);
    TWebServiceInfo expected = Sample();
    expected.Outbox = outbox;
    expected.IPAddressService.clear();
    expected.LaunchEI = true;
    EXPECT_TRUE(Info.Equal(expected));
    EXPECT_TRUE(Saved().Equal(expected));
    EXPECT_EQ(Saved().ProcessingYear, 2024) << "the dialog confirms no year by itself";
}

TEST_F(TransSettingsDialog, RefusesAnOutboxOrAddressThatCannotBeUsed)
{
    // A regular file in the bed's folder, used as an outbox path that is no folder.
    const QString file = Bed.AddFile(u"notafolder"_s, "x");
    struct TCase {
        QString Outbox;
        QString Service;
        QString Field;
    };
    // Each case: entries OK must refuse, and the field name its one message starts with; an
    // address without scheme, with a scheme other than a web one, and a scheme with no host.
    const TCase cases[] = {
        {u"outbox"_s, QString(), u"Outbox folder: "_s},  // relative to nothing the preparer can see
        {file, QString(), u"Outbox folder: "_s},
        {QString(), u"ip.example.com"_s, u"IP address service: "_s},
        {QString(), u"ftp://ip.example.com"_s, u"IP address service: "_s},
        {QString(), u"https://"_s, u"IP address service: "_s},
    };
    for (const TCase& c : cases) {
        // Cleared per case so exactly one message per refused OK is counted.
        Recorder.Messages.clear();
        const int result = Run(false, true, [&](TFmDgTransSettings* d) {
            d->edOutbox->setText(c.Outbox);
            d->edIPService->setText(c.Service);
            // A refused OK keeps the dialog open, checked next; Cancel then closes it with
            // mrCancel.
            d->OkClick();
            EXPECT_TRUE(d->isVisible()) << c.Outbox << c.Service;
            d->CancelClick();
        });
        EXPECT_EQ(result, mrCancel);
        ASSERT_EQ(Recorder.Messages.size(), 1u) << c.Outbox << c.Service;
        EXPECT_TRUE(Recorder.Messages[0].Text.startsWith(c.Field)) << Recorder.Messages[0].Text;
        EXPECT_TRUE(Info.Equal(Sample()));
        // No case ever wrote the file, so it still reads as the defaults.
        EXPECT_TRUE(Saved().Equal(TWebServiceInfo())) << "nothing saved";
    }
    // Empty is the data folder's outbox, and the program's own address
    // service, which the empty field names.
    EXPECT_EQ(Run(false, true, [](TFmDgTransSettings* d) {
                  // Both fields empty are accepted; the empty service field shows the default
                  // service as its placeholder.
                  d->edOutbox->clear();
                  d->edIPService->clear();
                  EXPECT_EQ(d->edIPService->placeholderText(), TWebServiceInfo::DefaultIPAddressService());
                  d->OkClick();
              }),
              mrOk);
    EXPECT_EQ(Info.OutboxFolder(), Bed.Folder() + u"/outbox"_s);
    EXPECT_EQ(Info.AddressService(), TWebServiceInfo::DefaultIPAddressService());
    EXPECT_EQ(Saved().AddressService(), TWebServiceInfo::DefaultIPAddressService());
    // Parsed strictly, the default service must be an https address with a host.
    const QUrl service(TWebServiceInfo::DefaultIPAddressService(), QUrl::StrictMode);
    EXPECT_EQ(service.scheme(), u"https"_s) << "a web address the transmission can ask";
    EXPECT_FALSE(service.host().isEmpty());
    // A service the preparer set up is the one asked.
    Info.IPAddressService = u" http://127.0.0.1:8080/ip "_s;
    // AddressService trims the spaces around a set-up service.
    EXPECT_EQ(Info.AddressService(), u"http://127.0.0.1:8080/ip"_s);
}

TEST_F(TransSettingsDialog, BeforeATransmissionItTellsTheYearAndCanStopIt)
{
    // Both answers of taxYearIsProcessingYear; only the "is the processing year" sentence depends
    // on it.
    for (const bool current : {true, false}) {
        const int result = Run(true, current, [&](TFmDgTransSettings* d) {
            EXPECT_TRUE(d->lbYear->isVisible());
            // The normal return is of the year before the season: nothing
            // in its year is wrong, and the text says nothing of the kind.
            EXPECT_TRUE(d->lbYear->text().startsWith(u"First transmission of processing year 2025"_s))
                << d->lbYear->text();
            EXPECT_EQ(d->lbYear->text().contains(u"is the processing year"_s), current) << d->lbYear->text();
            EXPECT_FALSE(d->lbYear->text().contains(u"not"_s)) << d->lbYear->text();
            EXPECT_TRUE(d->bbNoTransmit->isVisible());
            EXPECT_EQ(d->bbNoTransmit->text(), u"Do not transmit"_s);
            // An entry changed before "Do not transmit" must be dropped: mrNo keeps Info as Sample
            // and saves nothing.
            d->edOutbox->setText(u"/elsewhere"_s);
            d->bbNoTransmit->click();
        });
        EXPECT_EQ(result, mrNo);
        EXPECT_TRUE(Info.Equal(Sample())) << "nothing entered is kept";
        EXPECT_TRUE(Saved().Equal(TWebServiceInfo()));
    }
    // The close box is a Cancel, never a "do not transmit".
    EXPECT_EQ(Run(true, true, [](TFmDgTransSettings* d) { d->close(); }), mrCancel);
}

// ---------------------------------------------------------------- the outbox's transmissions

// Submissions prepared by TxmlMEFSubmission into the outbox the settings name.
class OutboxWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window and submissions read the program-wide wsInfo, so it is kept to be restored
        // and pointed at a "prepared" folder in the bed; the folder opener is swapped for one that
        // records the folder and answers true.
        TestApplication();
        Bed.Api().SetReturnYear(2023);
        Info = std::make_unique<TMEFEFileInfo>(nullptr, 23);
        Kept = wsInfo();
        wsInfo().Outbox = Bed.Folder() + u"/prepared"_s;
        PreviousOpener = TFmWebService::SetFolderOpener([this](const QString& folder) {
            Opened << folder;
            return true;
        });
    }
    void TearDown() override
    {
        // Opener and settings are program-wide; restoring them keeps this test's outbox from
        // leaking into others.
        TFmWebService::SetFolderOpener(std::move(PreviousOpener));
        wsInfo() = Kept;
    }

    QString Outbox() const { return Bed.Folder() + u"/prepared"_s; }

    // Generates a sample return XML for a filer with this EIN and runs a MEF submission into
    // wsInfo's outbox, returning the record TransmitFile appended.
    TTransmissionRecord Prepare(const QString& ein)
    {
        TSampleFiler filer;
        filer.EIN = ein;
        TSampleReturn ret(filer);
        const QString path = ret.GenFile(u"xml"_s);
        TxmlMEFSubmission submission(u"IRSSubmissionManifest"_s, Info.get());
        submission.SetReturnXmlFile(path);
        submission.SetOutbox(wsInfo().OutboxFolder());
        return submission.TransmitFile();
    }

    // What the window lists, a line per row.
    QStringList Shown(bool review, const std::function<void(TFmWebService*)>& act = {})
    {
        QStringList lines;
        // Each row's cells are joined with " | ", e.g. id | 990 | EIN | date | Prepared | package
        // path; note and title are kept, act runs, then Close.
        TDialogDriver driver([&](TQoDialog* shown) {
            auto* window = static_cast<TFmWebService*>(shown);
            QTreeWidget* list = window->twTransmissions;
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < list->columnCount(); ++column)
                    cells << list->topLevelItem(row)->text(column);
                lines << cells.join(u" | "_s);
            }
            Note = window->lbNote->text();
            Title = window->windowTitle();
            if (act)
                act(window);
            window->bbClose->click();
        });
        // The review takes no callback; the web-service window's callback counts its closings in
        // Callbacks.
        if (review)
            ReviewTransmissions(nullptr);
        else
            ShowWebServiceDlg(nullptr, [this] { ++Callbacks; });
        return lines;
    }

    TAppTestBed Bed;
    std::unique_ptr<TMEFEFileInfo> Info;
    TWebServiceInfo Kept;
    TFmWebService::TFolderOpener PreviousOpener;
    QStringList Opened;
    QString Note, Title;
    int Callbacks = 0;
    TMessageRecorder Recorder;
};

TEST_F(OutboxWindow, ListsEveryPreparedSubmissionNewestFirstWithItsPackage)
{
    // An empty outbox lists nothing, the note says so, and the callback runs once after closing.
    EXPECT_EQ(Shown(false), QStringList());
    EXPECT_TRUE(Note.contains(u"No submission has been prepared"_s));
    EXPECT_EQ(Callbacks, 1);

    const TTransmissionRecord first = Prepare(u"12-3456789"_s);
    const TTransmissionRecord second = Prepare(u"98-7654321"_s);
    // The expected row: the time as MM/dd/yyyy hh:mm and the package path in native separators.
    const auto line = [&](const TTransmissionRecord& r, const QString& ein) {
        return QStringList{r.SubmissionId,
                           u"990"_s,
                           ein,
                           r.Time.toString(u"MM/dd/yyyy hh:mm"_s),
                           u"Prepared"_s,
                           QDir::toNativeSeparators(Outbox() + u'/' + r.SubmissionId + u".zip"_s)}
            .join(u" | "_s);
    };
    // The same second: the order they were prepared in decides.
    const QStringList expected = first.Time.toString(Qt::ISODate) == second.Time.toString(Qt::ISODate)
                                     ? QStringList{line(first, u"12-3456789"_s), line(second, u"98-7654321"_s)}
                                     : QStringList{line(second, u"98-7654321"_s), line(first, u"12-3456789"_s)};
    // A second opening of the web-service window brings Callbacks to 2.
    EXPECT_EQ(Shown(false), expected);
    EXPECT_EQ(Title, u"Web Service"_s);
    EXPECT_EQ(Callbacks, 2);
    // Nothing claims the IRS has them.
    EXPECT_TRUE(Note.contains(u"until the IRS acknowledges it"_s)) << Note;
    // "ccept" matches the word with either case of its first letter.
    EXPECT_FALSE(expected.join(u' ').contains(u"ccept"_s));

    // A record written later, dated after the others (another workstation's
    // clock): listed first, whatever its place in the history.
    TTransmissionRecord later = first;
    // 6 digits, the 4-digit year and "001" make 13 digits, then 7 letters: the form
    // ValidSubmissionId accepts; dated a day after the first.
    later.SubmissionId = u"123456"_s + QDate::currentDate().toString(u"yyyy"_s) + u"001zzzzzzz"_s;
    later.Time = first.Time.addDays(1);
    later.Package = later.SubmissionId + u".zip"_s;
    // Appended straight to the history, last in the file, with no package written for it.
    TTransmissionHistory(Outbox()).Add(later);
    // Opened as the review this time, which runs no callback, so Callbacks stays 2.
    const QStringList listed = Shown(true);
    ASSERT_EQ(listed.size(), 3);
    EXPECT_TRUE(listed[0].startsWith(later.SubmissionId + u" | 990 | 12-3456789 | "_s)) << listed[0];
    EXPECT_EQ(listed.mid(1), expected);
    EXPECT_EQ(Title, u"Review Transmissions"_s);
    EXPECT_EQ(Callbacks, 2);
    // The three records were read into TDmWebSrv when the window opened.
    EXPECT_EQ(TDmWebSrv::Transmissions().size(), 3u);
}

TEST_F(OutboxWindow, ShowsThePackagesFolderAndSaysWhenAPackageIsGone)
{
    const TTransmissionRecord record = Prepare(u"12-3456789"_s);
    // The selected row's package as a full path; the folder button calls the opener installed in
    // SetUp with the outbox.
    Shown(true, [&](TFmWebService* window) {
        EXPECT_EQ(window->SelectedPackage(), Outbox() + u'/' + record.SubmissionId + u".zip"_s);
        window->bbShowFolder->click();
    });
    EXPECT_EQ(Opened, QStringList{Outbox()});

    // A package taken out of the outbox, and a history line a crash cut short.
    ASSERT_TRUE(QFile::remove(Outbox() + u'/' + record.SubmissionId + u".zip"_s));
    QFile history(TTransmissionHistory(Outbox()).FileName());
    ASSERT_TRUE(history.open(QIODevice::Append));
    // A fragment with no closing quote or newline: Records cannot read it and counts one
    // unreadable line.
    history.write("{\"submissionId\":\"12345620");
    history.close();
    const QStringList lines = Shown(true);
    ASSERT_EQ(lines.size(), 1);
    // Only the real record is listed; its package is marked gone while its status is not changed.
    EXPECT_TRUE(lines[0].endsWith(u".zip (no longer in the outbox)"_s)) << lines[0];
    EXPECT_TRUE(lines[0].contains(u"| Prepared |"_s)) << "the history's state stays what it was";
    EXPECT_TRUE(Note.contains(u"1 line(s) of the transmission history could not be read"_s)) << Note;
    EXPECT_EQ(TDmWebSrv::UnreadableLines(), 1);
}

TEST_F(OutboxWindow, TheSeasonFollowsTheSettingsYear)
{
    // The application object's processing year is 2025; only a different settings year is out of
    // date.
    wsInfo().ProcessingYear = 2024;
    EXPECT_TRUE(TDmWebSrv::SeasonOutOfDate());
    wsInfo().ProcessingYear = 2025;
    EXPECT_FALSE(TDmWebSrv::SeasonOutOfDate());

    Prepare(u"12-3456789"_s);
    // ReadMainFile fills Transmissions from the outbox's history.
    TDmWebSrv::ReadMainFile();
    EXPECT_EQ(TDmWebSrv::Transmissions().size(), 1u);
    // A new season forgets what was read and makes the outbox the settings name.
    wsInfo().Outbox = Bed.Folder() + u"/season2026"_s;
    // A new outbox folder is made and the transmissions already read are dropped.
    TDmWebSrv::InitSeason();
    EXPECT_TRUE(TDmWebSrv::Transmissions().empty());
    EXPECT_TRUE(QFileInfo(Bed.Folder() + u"/season2026"_s).isDir());
    // A folder under a regular file cannot be made, so InitSeason raises.
    wsInfo().Outbox = Bed.AddFile(u"blocked"_s, "x") + u"/outbox"_s;
    EXPECT_THROW(TDmWebSrv::InitSeason(), Exception);
}

}  // namespace
