#include "host/app/efile/XmlReturn.h"

#include "host/runtime/archive/SafeWrite.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/DgEfileErrors.h"
#include "host/app/efile/FormJumper.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace {

// The return's document while it is written; gone again however the
// writing ends.
class TDocumentScope {
public:
    TDocumentScope(TxmlBaseClass& owner, TxmlDocument& doc) : FOwner(owner) { owner.SetDocument(&doc); }
    ~TDocumentScope() { FOwner.SetDocument(nullptr); }

private:
    TxmlBaseClass& FOwner;
};

}  // namespace

TxmlReturn::TxmlReturn(const QString& xmlTag, TControlledDataModule* dataObject) : FDataModule(dataObject)
{
    TxmForm::Create(xmlTag, nullptr);
}

TxmlReturn::~TxmlReturn() = default;

void TxmlReturn::RegenList()
{
    ClearObjectList();
    GenFormList();
    FListBuilt = true;
}

QSet<QString> TxmlReturn::DocumentsSent()
{
    RegenList();
    QSet<QString> tags;
    for (int i = 0; i < FormListCount(); ++i)
        if (const TxmForm* section = FormListItem(i); section->DocumentCount() > 0)
            tags.insert(section->XmlTag());
    return tags;
}

namespace {

// A section's checks start on the screen of the section it is written in
// (none for a document of the return), never on the one the section
// checked before it left: a writer that names no screen files its problems
// under the page each one opens. Missing entries it queued are filed before
// the next section's checks run.
void CheckSection(TxmForm& section, TErrorEntry& errors, const QString& screen)
{
    errors.SetScreen(screen);
    section.CheckForErrors();
    if (errors.PendingMissing() > 0)
        errors.AddMissing(errors.Screen());
    const QString own = errors.Screen();
    for (int i = 0; i < section.FormListCount(); ++i)
        CheckSection(*section.FormListItem(i), errors, own);
}

}  // namespace

void TxmlReturn::GenerateErrorsAndWarnings()
{
    ErrorInGenInfo();
    if (FErrors.PendingMissing() > 0)
        FErrors.AddMissing(FErrors.Screen());
    for (int i = 0; i < FormListCount(); ++i)
        CheckSection(*FormListItem(i), FErrors, QString());
    // The return's own checks that follow name their screens or pages.
    FErrors.SetScreen(QString());
}

bool TxmlReturn::CheckForErrors()
{
    FErrors.Clear();
    if (!FListBuilt)
        RegenList();
    GenerateErrorsAndWarnings();
    CheckWrittenValues();
    for (const QString& line : GetErrorsAndWarnings())
        LogData(u"E-file check: "_s + line);
    if (FErrors.IsEmpty())
        return false;
    const bool goOn = ShowErrorDialog();
    return FErrors.HasErrors() || !goOn;
}

void TxmlReturn::RunDiagnosticChecks()
{
    FErrors.Clear();
    FErrors.SetDiagnostics(true);
    RegenList();
    GenerateErrorsAndWarnings();
    CheckWrittenValues();
}

void TxmlReturn::Diagnostics()
{
    RunDiagnosticChecks();
    if (FErrors.IsEmpty())
        ShowHostMessage(TTaxInterface::TMessageKind::Information, u"No e-file errors were found."_s);
    else
        ShowErrorDialog();
}

bool TxmlReturn::StoppedBeforeAsking()
{
    RunDiagnosticChecks();
    // The list is the transmission's: titled and answered as its errors.
    FErrors.SetDiagnostics(false);
    if (!FErrors.HasErrors())
        return false;
    for (const QString& line : GetErrorsAndWarnings())
        LogData(u"E-file check: "_s + line);
    ShowErrorDialog();
    return true;
}

QStringList TxmlReturn::GetErrorsAndWarnings() const
{
    QStringList lines;
    for (const TErrorItem& item : FErrors.Items())
        lines.append(item.Text());
    return lines;
}

bool TxmlReturn::ShowErrorDialog()
{
    QWidget* parent = TaxApi ? TaxApi->MainControls().MainForm : nullptr;
    TFmDgEfileErrors dialog(parent);
    dialog.SetEntries(FErrors.Items(), FErrors.Diagnostics());
    dialog.exec();
    switch (dialog.Choice()) {
    case TFmDgEfileErrors::chContinue:
        return !FErrors.HasErrors();
    case TFmDgEfileErrors::chJump:
        JumpTo(FErrors.Items()[size_t(dialog.SelectedIndex())]);
        return false;
    case TFmDgEfileErrors::chClose:
        break;
    }
    return false;
}

std::unique_ptr<TFormJumperBase> TxmlReturn::CreateFormJumper()
{
    return std::make_unique<TFormJumperBase>(FDataModule, nullptr);
}

bool TxmlReturn::JumpTo(const TErrorItem& item)
{
    try {
        if (!item.Dialog.isEmpty()) {
            const TDialogOpener opener = FDialogOpeners.value(item.Dialog);
            return opener && opener(item.Control);
        }
        return CreateFormJumper()->JumpTo(item);
    } catch (const EAbort&) {
        return false;
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Warning, e.Message());
        return false;
    }
}

QString TxmlReturn::FileName() const
{
    if (!FFileName.isEmpty())
        return FFileName;
    const QString folder = TaxApi ? TaxApi->TempFolder() : QDir::tempPath();
    return folder + u"/efile/"_s + XmlTag() + u".xml"_s;
}

void TxmlReturn::CheckWrittenValues()
{
    if (!FListBuilt)
        RegenList();
    TxmlDocument doc;
    try {
        TDocumentScope scope(*this, doc);
        FReturnAttributesAdded = false;
        GenReturn();
        doc.Finish();
    } catch (const Exception& e) {
        // The checks' own errors already say why (a form this program does
        // not e-file, a missing extension row).
        if (!FErrors.HasErrors())
            FErrors.AddFatal(u"The e-file return cannot be written: "_s + e.Message());
        return;
    }
    // A value a check refused is told there, at its entry, and not again
    // by the element it would have gone into.
    for (const TxmlDocument::TRefusal& r : doc.Refusals())
        if (!FErrors.ToldRefusal(r.Value, r.Problem))
            FErrors.AddFatal(u"%1: the IRS refuses \"%2\" there, %3"_s.arg(r.Path, r.Value, r.Problem));
}

QByteArray TxmlReturn::GenXmlBytes()
{
    if (!FListBuilt)
        RegenList();
    TxmlDocument doc;
    TDocumentScope scope(*this, doc);
    FReturnAttributesAdded = false;
    GenReturn();
    return doc.Finish();
}

void TxmlReturn::GenReturn()
{
    StartElement(XmlTag());
    GenerateXML();
    EndElement(XmlTag());
}

QString TxmlReturn::GenFile(const QString& kind)
{
    if (kind.compare(u"xml", Qt::CaseInsensitive) != 0)
        throw Exception(u"An e-file return is written as \"xml\", not \"%1\""_s.arg(kind));
    FXml = GenXmlBytes();
    const QString path = FileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteFileWhole(path, FXml, u"The e-file return"_s);
    FFileName = path;
    LogData(u"E-file return written: "_s + path);
    return path;
}

int TxmlReturn::ReturnYear() const
{
    if (FReturnYear == 0 && TaxApi)
        return TaxApi->GetReturnYear().GetAsInt();
    return FReturnYear;
}

QString TxmlReturn::FullSchemaVersion() const
{
    if (FSchemaVersion.isEmpty())
        throw Exception(u"The e-file return %1 has no schema version"_s.arg(XmlTag()));
    const int year = ReturnYear();
    if (year < 1000 || year > 9999)
        throw Exception(u"No return year for the schema version of the e-file return"_s);
    return QString::number(year) + u'v' + FSchemaVersion;
}

void TxmlReturn::AddReturnAttributes(const QString& fullSchemaVersion)
{
    AddAttr(u"returnVersion"_s, fullSchemaVersion);
    FReturnAttributesAdded = true;
}
