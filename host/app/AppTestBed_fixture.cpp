/*
 * Builds and tears down what the application tests run in. The constructor points the data-folder
 * variable at a temporary folder, removes any preparer variable and sends the log there. The
 * destructor shuts the application object down and then puts both variables back. Api makes the
 * object on first use and wires its message, confirm and sign-in hooks to the public fields.
 */
#include "host/app/AppTestBed_fixture.h"

#include "host/app/FirmInfo.h"
#include "host/app/PrmFile.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>


using namespace Qt::StringLiterals;

// Writes a one-byte file in a scratch folder, backdates its modification time and reads the stamp
// back in the archive's form; the scratch folder goes away on return.
int PastDosTimeStamp()
{
    QTemporaryDir scratch;
    const QString file = scratch.filePath(u"stamp"_s);
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write("x");
    out.close();
    SetFileModificationTime(file, QDateTime(QDate(2020, 1, 2), QTime(10, 30, 0)));
    return GetDOSTimeStamp(file);
}

// ----------------------------------------------------------- TAppTestBed

TAppTestBed::TAppTestBed()
    : FOldDataDir(qgetenv("PARVEN_DATA_DIR")), FOldPreparer(qgetenv("PARVEN_PREPARER"))
{
    TestApplication();
    QDir().mkpath(ClientFolder());
    qputenv("PARVEN_DATA_DIR", FDir.path().toUtf8());
    qunsetenv("PARVEN_PREPARER");
    // The host logs what it does; keep that out of the developer's own log.
    SetLogFile(FDir.filePath(u"test.log"_s));
}

TAppTestBed::~TAppTestBed()
{
    DestroyApi();
    SetLogFile({});
    // A null old value is taken as unset, so the variable is removed rather than set to empty.
    if (FOldDataDir.isNull())
        qunsetenv("PARVEN_DATA_DIR");
    else
        qputenv("PARVEN_DATA_DIR", FOldDataDir);
    if (FOldPreparer.isNull())
        qunsetenv("PARVEN_PREPARER");
    else
        qputenv("PARVEN_PREPARER", FOldPreparer);
}

void TAppTestBed::AddPreparer(const QString& code, const QString& name, const QString& password)
{
    TFirmInfo record;
    record.Code = code;
    record.PreparerName = name;
    record.FirmName = u"Test Firm"_s;
    record.SetPassword(password);
    record.Save(PreparerIni());
}

QString TAppTestBed::AddClient(const QString& baseName, const QString& name, QChar clientType, int fyEndMonth)
{
    TPrmFile prm;
    prm.ClientFile = ClientFolder() + u'/' + baseName;
    prm.Name = name;
    prm.ClientType = clientType;
    prm.FYEndMonth = fyEndMonth;
    prm.Save();
    return prm.ClientFile;
}

QString TAppTestBed::AddFile(const QString& fileName, const QByteArray& bytes)
{
    const QString path = ClientFolder() + u'/' + fileName;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

TTaxInterface& TAppTestBed::Api()
{
    // Made once; the page control comes first because the object is handed it. The hooks record
    // messages in order and count questions, and they answer whatever ConfirmAnswer and AskAnswer
    // hold at the time of the call.
    if (!FApi) {
        FPageControl = std::make_unique<TQoPageFormControl>();
        FApi = std::make_unique<TTaxInterface>();
        FApi->SetPageControl(FPageControl.get());
        FApi->ShowMessage = [this](TTaxInterface::TMessageKind kind, const QString& text) {
            Messages.push_back({kind, text});
        };
        FApi->Confirm = [this](const QString& question) {
            Questions << question;
            return ConfirmAnswer;
        };
        FApi->AskPreparer = [this](const QString&) {
            ++Asked;
            return AskAnswer;
        };
    }
    return *FApi;
}

void TAppTestBed::DestroyApi()
{
    // The page control is reset after the object that points to it.
    if (FApi)
        FApi->Shutdown();
    FApi.reset();
    FPageControl.reset();
}

// --------------------------------------------------------- TClientHolder

TClientHolder::TClientHolder(const QString& archive) : FHolder(std::make_unique<TClientLockHolder>(archive))
{
    // Read once here, so both answer the same values even after Release.
    FHolding = FHolder->Holding();
    FPid = FHolder->Pid();
}

TClientHolder::~TClientHolder() = default;

void TClientHolder::Release()
{
    if (FHolder)
        FHolder->ReleaseAndWait();
}
