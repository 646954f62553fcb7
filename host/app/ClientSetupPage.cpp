#include "host/app/ClientSetupPage.h"

#include "host/app/FirmInfo.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"

#include <QKeyEvent>

#include <memory>

using namespace Qt::StringLiterals;

namespace ClientSetup {

QString EditHint()
{
    return u"Press Ctrl-P to bring data in from Program Manager~Press Ctrl-A to replace All fields from Program Manager"_s;
}

QString LockedHint() { return u"Must check override box to enter information"_s; }

bool IsCopyKey(const QKeyEvent* key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier &&
           (key->key() == Qt::Key_P || key->key() == Qt::Key_A);
}

void SetLocked(std::initializer_list<QWidget*> controls, bool editable)
{
    for (QWidget* control : controls) {
        if (auto* edit = dynamic_cast<TSEdit*>(control)) {
            edit->SetReadOnly(!editable);
            edit->SetHint(editable ? EditHint() : LockedHint());
        } else if (auto* combo = dynamic_cast<TQoComboBox*>(control)) {
            combo->SetReadOnly(!editable);
            combo->setToolTip((editable ? EditHint() : LockedHint()).replace(u'~', u'\n'));
        }
        SetTabStop(control, editable);
    }
}

TCopyKeys::TCopyKeys(QWidget* page, TCopy copy) : QObject(page), FPage(page), FCopy(std::move(copy)) {}

void TCopyKeys::Watch(QWidget* control, int group)
{
    FGroups.insert(control, group);
    control->installEventFilter(this);
}

bool TCopyKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsCopyKey(key) || !FGroups.contains(watched))
        return false;
    event->accept();
    if (type == QEvent::KeyPress)
        Guarded(FPage, [&] { FCopy(FGroups.value(watched), key->key() == Qt::Key_A); });
    return true;
}

void CheckShortYearBegin(TSEdit* edit)
{
    if (!edit->ValidDate()) {
        edit->ResumeFocus();
        throw EInvalidEntry(u"Invalid date - Try again"_s);
    }
    const QString text = edit->text();
    if (QString(text).remove(u'/').trimmed().isEmpty())
        return;
    const QString month = text.left(2);
    const QString year = text.right(2);
    const QString returnYear = TaxApi->GetReturnYear().GetAs2str();
    const QString taxYear = TaxApi->GetTaxYear().GetAs2str();
    if (month == u"12") {
        if (year != returnYear) {
            edit->ResumeFocus();
            throw EInvalidEntry(u"Year must be "_s + returnYear);
        }
        return;
    }
    if (year != returnYear && year != taxYear) {
        edit->ResumeFocus();
        throw EInvalidEntry(returnYear == taxYear ? u"Year must be "_s + returnYear
                                                  : u"Year must be "_s + returnYear + u" or "_s + taxYear);
    }
}

QString PreparerName(const QString& ptin)
{
    if (ptin.isEmpty())
        return u"Self-prepared / Non-paid preparer"_s;
    if (!TaxApi)
        return {};
    const TFirmInfo* firm = TaxApi->FirmInfo();
    if (firm && firm->PTIN == ptin)
        return firm->PreparerName;
    if (const std::unique_ptr<TFirmInfo> other = TFirmInfo::LookupPTIN(TaxApi->GetPreparerIniFile(), ptin))
        return other->PreparerName;
    return {};
}

QString SignedInPTIN()
{
    const TFirmInfo* firm = TaxApi ? TaxApi->FirmInfo() : nullptr;
    if (!firm || firm->PTIN.trimmed().isEmpty())
        throw EInvalidEntry(u"No PTIN is on file for the preparer signed in: Preparer's PTIN is unchanged"_s);
    return firm->PTIN.trimmed().toUpper();
}

bool PaidPreparer()
{
    const TFirmInfo* firm = TaxApi ? TaxApi->FirmInfo() : nullptr;
    return firm && firm->PrintPreparer;
}

void ShowForeignCountry(QWidget* sbForeign, QWidget* edZip, bool foreign, bool editable)
{
    ControlVisible(sbForeign, foreign && editable);
    EnableControl(edZip, editable && !foreign);
}

void CheckZip(TSEdit* edit)
{
    if (!GoodZip(edit))
        Abort();
}

void Guarded(QWidget* page, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowEntryMessage(page, e.Message());
    }
}

}  // namespace ClientSetup
