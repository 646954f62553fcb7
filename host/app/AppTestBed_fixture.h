#pragma once
// What a test of the application object needs around it: a data folder of
// its own (PARVEN_DATA_DIR) with the preparers' settings file and a client
// folder, an application object whose messages and questions are recorded
// instead of shown, a page control to show pages in, and a second process
// that holds a client.

#include "host/runtime/archive/ClientLockHolder_fixture.h"
#include "host/app/TaxInterface.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

class TQoPageFormControl;

class TAppTestBed {
public:
    TAppTestBed();
    ~TAppTestBed();
    TAppTestBed(const TAppTestBed&) = delete;
    TAppTestBed& operator=(const TAppTestBed&) = delete;

    QString Folder() const { return FDir.path(); }
    QString ClientFolder() const { return FDir.path() + QStringLiteral("/clients"); }
    QString PreparerIni() const { return FDir.path() + QStringLiteral("/Preparer.ini"); }

    void AddPreparer(const QString& code, const QString& name, const QString& password = {});
    // Writes a permanent file; answers the client file.
    QString AddClient(const QString& baseName, const QString& name, QChar clientType, int fyEndMonth = 12);
    // Writes a file of the client folder with these bytes.
    QString AddFile(const QString& fileName, const QByteArray& bytes);

    // The application object (TaxApi while it lives), with a page control
    // and recording hooks; made on first use.
    TTaxInterface& Api();
    TQoPageFormControl* PageControl() const { return FPageControl.get(); }
    void DestroyApi();

    struct TMessage {
        TTaxInterface::TMessageKind Kind;
        QString Text;
    };
    std::vector<TMessage> Messages;
    QStringList Questions;
    bool ConfirmAnswer = true;
    int Asked = 0;          // sign-in questions
    QString AskAnswer;      // what the sign-in question answers
    QString LastMessage() const { return Messages.empty() ? QString() : Messages.back().Text; }

private:
    QTemporaryDir FDir;
    QByteArray FOldDataDir;
    QByteArray FOldPreparer;
    std::unique_ptr<TQoPageFormControl> FPageControl;
    std::unique_ptr<TTaxInterface> FApi;
};

// A time stamp of the past (January 2, 2020) as the client archive keeps
// one: what a file written long ago carries.
int PastDosTimeStamp();

// A second process that holds a client's archive (fork(): it has its own
// pid, which is what the archive's lock tells holders apart by) until
// released or destroyed.
class TClientHolder {
public:
    explicit TClientHolder(const QString& archive);
    ~TClientHolder();
    TClientHolder(const TClientHolder&) = delete;
    TClientHolder& operator=(const TClientHolder&) = delete;

    // True once the child reported that it holds the archive.
    bool Holding() const { return FHolding; }
    qint64 Pid() const { return FPid; }
    void Release();

private:
    std::unique_ptr<TClientLockHolder> FHolder;
    qint64 FPid = -1;
    bool FHolding = false;
};

// Sets an environment variable for one scope and puts the old value back.
class TEnvironmentVariable {
public:
    TEnvironmentVariable(const char* name, const QString& value) : FName(name)
    {
        if (qEnvironmentVariableIsSet(name))
            FOld = qgetenv(name);
        qputenv(name, value.toUtf8());
    }
    ~TEnvironmentVariable()
    {
        if (FOld)
            qputenv(FName, *FOld);
        else
            qunsetenv(FName);
    }
    TEnvironmentVariable(const TEnvironmentVariable&) = delete;
    TEnvironmentVariable& operator=(const TEnvironmentVariable&) = delete;

private:
    const char* FName;
    std::optional<QByteArray> FOld;
};
