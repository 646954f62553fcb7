#pragma once
// The e-file return: its section list, the checks of the return and of every
// section, the error dialog with its jump, and the XML file. A module derives
// its return from TxmlMEFReturn (host/webservice) and lists its sections in
// GenFormList; the module menu drives it:
//
//   CheckForErrors()  true: stop (the preparer has seen why)
//   RegenList()       when what decides a section's Needed changed
//   GenFile("xml")    writes the file
//
// or Diagnostics(), which checks and shows and writes nothing.

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlForm.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TFormJumperBase;

class TxmlReturn : public TxmForm {
public:
    // The data module stays the module's.
    TxmlReturn(const QString& xmlTag, TControlledDataModule* dataObject);
    ~TxmlReturn() override;

    // ---- the section list
    // Lists the sections in schema order with SetupSection.
    virtual void GenFormList() {}
    // Lists the sections anew.
    void RegenList();
    bool ListBuilt() const { return FListBuilt; }
    // The tags of the documents the return sends as its data stands
    // ("IRS1120ScheduleD"): the list made anew, each section kept by its
    // own test of whether it has figures to file. A return's print takes
    // every form of them too.
    QSet<QString> DocumentsSent();

    // ---- checks
    // Runs the checks; when they find anything, shows it. True means stop:
    // errors or missing entries, or warnings the preparer did not accept.
    bool CheckForErrors() override;
    // Sets the error list's diagnostics flag, runs the checks and shows them.
    void Diagnostics();
    // The checks a transmission runs before it asks the preparer anything:
    // those of Diagnostics, the set-up's and the sender's address standing
    // aside. Errors are shown as the transmission's and answer true: the
    // return cannot go. Warnings wait for the checks of the build.
    bool StoppedBeforeAsking();
    // The return's checks (ErrorInGenInfo) and every section's.
    virtual void GenerateErrorsAndWarnings();
    // Writes the return in memory once: every value the writers met that its
    // IRS type refuses, and a return that cannot be written at all, is a
    // fatal error, so that no file goes out for the IRS to reject. The
    // checks that name a page and field come first; this catches the rest.
    void CheckWrittenValues();
    // The return-level checks; true when they found errors.
    virtual bool ErrorInGenInfo() { return false; }
    // One line per problem.
    QStringList GetErrorsAndWarnings() const;
    // Shows the problems; true when the preparer accepted warnings and goes
    // on. A jump the preparer asks for is made through the form jumper.
    virtual bool ShowErrorDialog();
    // The jumper that takes the preparer from a problem to its control.
    virtual std::unique_ptr<TFormJumperBase> CreateFormJumper();
    // Shows the problem's page and control; a page that refuses to be left
    // is told to the preparer. A problem mended in a dialog opens it through
    // the opener its maker gave for that dialog (false without one).
    bool JumpTo(const TErrorItem& item);
    // Opens the dialog (by registered class name) with the control focused;
    // false when it could not.
    using TDialogOpener = std::function<bool(const QString& focusControl)>;
    void SetDialogOpener(const QString& dialog, TDialogOpener opener) { FDialogOpeners[dialog] = std::move(opener); }
    TErrorEntry& Errors() { return FErrors; }

    // ---- writing
    // Writes the return's XML file ("xml" is the only kind) and answers its
    // path; the list is made first when it was not.
    virtual QString GenFile(const QString& kind);
    // The whole return as XML bytes.
    QByteArray GenXmlBytes();
    // Writes the root element with the sections; the writer is ready.
    virtual void GenReturn();
    // What the last GenFile wrote.
    const QByteArray& XmlBytes() const { return FXml; }
    // The file GenFile writes; by default "<tag>.xml" in an "efile" folder of
    // the host's temporary folder.
    QString FileName() const;
    void SetFileName(const QString& path) { FFileName = path; }

    // ---- schema version
    void SetSchemaVersion(const QString& version) { FSchemaVersion = version; }
    const QString& SchemaVersion() const { return FSchemaVersion; }
    // The return year and the version: "2023v5.1". Raises Exception without
    // a version or a year.
    QString FullSchemaVersion() const;
    // "returnVersion" of the return's element.
    void AddReturnAttributes(const QString& fullSchemaVersion);
    // The host's return year unless one is set.
    int ReturnYear() const;
    void SetReturnYear(int year) { FReturnYear = year; }

protected:
    TErrorEntry* OwnErrors() const override { return const_cast<TErrorEntry*>(&FErrors); }
    TControlledDataModule* OwnModule() const override { return FDataModule; }
    bool ReturnAttributesAdded() const { return FReturnAttributesAdded; }

private:
    // Runs every check with the set-up's and the address's standing aside.
    void RunDiagnosticChecks();

    TControlledDataModule* FDataModule;
    TErrorEntry FErrors;
    bool FListBuilt = false;
    bool FReturnAttributesAdded = false;
    QString FSchemaVersion;
    int FReturnYear = 0;
    QString FFileName;
    QByteArray FXml;
    QHash<QString, TDialogOpener> FDialogOpeners;
};
