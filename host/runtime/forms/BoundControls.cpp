#include "host/runtime/forms/BoundControls.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/ParvenForm.h"
#include "host/runtime/forms/TabbedListLayout.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QValidator>

#include <utility>

using namespace Qt::StringLiterals;

// ---- entry rules shared by edits and grid cells

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Masks may come in the form "!99/99/99;1;_": only the picture counts.
QString MaskPicture(const QString& mask)
{
    QString picture = mask.section(u';', 0, 0);
    if (picture.startsWith(u'!'))
        picture.remove(0, 1);
    return picture;
}

bool HasDigit(const QString& text) { return std::any_of(text.begin(), text.end(), IsDigit); }

// A masked text holding nothing but the mask's literals and blanks is empty.
bool EmptyForMask(const QString& text, const QString& picture)
{
    return std::all_of(text.begin(), text.end(),
                       [&](QChar c) { return c.isSpace() || (c != u'9' && picture.contains(c)); });
}

// What a date picture shows before anything is typed ("  /  /  "): a blank
// in every digit position, the literals in theirs.
bool IsBlankPicture(const QString& text, const QString& picture)
{
    if (picture.isEmpty() || text.size() != picture.size())
        return false;
    for (qsizetype i = 0; i < picture.size(); ++i)
        if (picture.at(i) == u'9' ? !text.at(i).isSpace() : text.at(i) != picture.at(i))
            return false;
    return true;
}

// The refusal of an amount entry too long for its type ("" when it fits);
// counted in the whole dollars, cents are no part of the length.
QString AmountEntryProblem(const QString& entry, TFieldType type, const QString& field)
{
    if (type != ftInteger && type != ftReal)
        return {};
    const QStringView whole = QStringView(entry).left(type == ftReal ? entry.indexOf(u'.') : -1);
    if (std::count_if(whole.begin(), whole.end(), IsDigit) <= kAmountDigits)
        return {};
    return u"The amount in %1 has more than %2 digits - Try again"_s.arg(field).arg(kAmountDigits);
}

// How a preparer writes a number: blanks around it, a leading minus or
// parentheses for a negative, a dollar sign before the digits, thousands
// separators. What is left once those are read is the figure's own text,
// which must then be a number of the field's type; nothing else is dropped,
// so "12a5x" is never read as 125 nor "(500)" as 500.
struct TNumberTyping {
    bool Negative = false;
    QString Figure;  // the digits, separators and point as typed
};

TNumberTyping ReadNumberTyping(const QString& typed)
{
    TNumberTyping read;
    QString t = typed.trimmed();
    if (t.startsWith(u'$'))
        t = t.mid(1).trimmed();
    if (t.size() >= 2 && t.startsWith(u'(') && t.endsWith(u')')) {
        read.Negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    } else if (t.startsWith(u'-')) {
        read.Negative = true;
        t = t.mid(1).trimmed();
    }
    if (t.startsWith(u'$'))
        t = t.mid(1).trimmed();
    read.Figure = t;
    return read;
}

bool IsNumberType(TFieldType type) { return type == ftInteger || type == ftReal || type == ftOrdinal; }

// The refusal of an amount, percentage or count entry that is no number
// ("" when it is one or empty). A number is never guessed from such an
// entry: "1,5" meant as one and a half must not be kept as fifteen, so
// separators stand only between groups of three digits. A count takes no
// negative, in parentheses or with a minus.
QString NumberEntryProblem(const QString& typed, const QString& entry, TFieldType type, const QString& field)
{
    if (!IsNumberType(type) || entry.isEmpty())
        return {};
    static const QRegularExpression integer(u"^-?\\d+$"_s);
    static const QRegularExpression real(u"^-?(\\d+\\.?\\d*|\\.\\d+)$"_s);
    static const QRegularExpression grouped(u"^\\d{1,3}(,\\d{3})*$"_s);
    const TNumberTyping read = ReadNumberTyping(typed);
    if (type == ftOrdinal && read.Negative && !read.Figure.isEmpty())
        return u"The entry in %1 cannot be negative - Try again"_s.arg(field);
    bool good = (type == ftReal ? real : integer).match(entry).hasMatch();
    if (good && read.Figure.contains(u','))
        good = grouped.match(read.Figure.section(u'.', 0, 0)).hasMatch();
    return good ? QString() : u"The entry in %1 is not a number - Try again"_s.arg(field);
}

// The refusal of a date with more digits than its picture holds (a
// four-digit year in a two-digit field): "" when it fits.
QString DateEntryProblem(const QString& entry, TFieldType type, const QString& picture, const QString& field)
{
    if (type != ftDate || picture.isEmpty() || std::count_if(entry.begin(), entry.end(), IsDigit) <= picture.count(u'9'))
        return {};
    const QStringList parts = picture.split(u'/');
    const QString form = parts.size() == 3 ? u"mm/dd/"_s + QString(parts.at(2).size(), u'y') : picture;
    return u"%1 holds a date as %2: \"%3\" does not fit - Try again"_s.arg(field, form, entry);
}

}  // namespace

QString AmountDisplay(const QString& text)
{
    // A plain figure: an optional minus, digits, and a point with digits
    // after it; any other text is shown as it is. Lists show thousands of
    // amounts at a page turn, so this reads the text once, without a pattern.
    const auto digit = [&text](qsizetype i) { return text.at(i) >= u'0' && text.at(i) <= u'9'; };
    const qsizetype size = text.size();
    const qsizetype first = size > 0 && text.at(0) == u'-' ? 1 : 0;
    qsizetype end = first;
    while (end < size && digit(end))
        ++end;
    if (end == first)
        return text;
    if (end < size) {
        if (text.at(end) != u'.')
            return text;
        for (qsizetype i = end + 1; i < size; ++i)
            if (!digit(i))
                return text;
    }
    const qsizetype digits = end - first;
    if (digits <= 3)
        return text;
    QString shown;
    shown.reserve(size + digits / 3);
    shown.append(QStringView(text).left(first));
    for (qsizetype i = first; i < end; ++i) {
        if (i > first && (end - i) % 3 == 0)
            shown.append(u',');
        shown.append(text.at(i));
    }
    shown.append(QStringView(text).mid(end));
    return shown;
}

namespace {

// The name a preparer knows a control by: its label's caption, else its
// accessible name, else its object name.
QString FieldName(const QWidget* control)
{
    QString caption;
    if (const QWidget* window = control->window())
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == control) {
                caption = label->text();
                break;
            }
    if (caption.isEmpty())
        caption = control->accessibleName();
    // "&Name:" shows as "Name"; "&&" is an ampersand.
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption.at(i);
    }
    plain = plain.trimmed();
    if (plain.endsWith(u':'))
        plain.chop(1);
    return plain.isEmpty() ? control->objectName() : u"\"%1\""_s.arg(plain.trimmed());
}

// The text an entry stores for its field type.
QString NormalizedEntry(QString text, TFieldType type, const QString& mask, bool zeroOnEmpty)
{
    if (!mask.isEmpty() && EmptyForMask(text, mask))
        text.clear();
    switch (type) {
    case ftInteger:
    case ftReal:
    case ftOrdinal: {
        // Separators are the preparer's reading aid, never part of the amount.
        const QString typed = text.trimmed();
        const TNumberTyping read = ReadNumberTyping(typed);
        text = read.Figure;
        text.remove(u',');
        if (type == ftReal && text.endsWith(u'.'))
            text.chop(1);
        if (text == u"."_s)
            text.clear();
        if (read.Negative && !text.isEmpty())
            text.prepend(u'-');
        else if (read.Negative && read.Figure.isEmpty() && !typed.startsWith(u'-'))
            text = typed;  // "()" is no blank: refused as typed
        break;
    }
    case ftDate:
        text = text.trimmed();
        break;
    default:
        break;
    }
    if (text.isEmpty() && zeroOnEmpty)
        text = u"0"_s;
    return text;
}

}  // namespace

// Accepts what a field type or a mask allows. With a mask, the digits typed
// are laid into the mask, its literals coming in as the digits reach them.
// An edit's validator reads the edit's own rules, which pages may set as
// plain fields.
class TEditValidator final : public QValidator {
public:
    struct TRules {
        TFieldType Type = ftGeneral;
        QString Special;
        TEditCharCase Case = ecNormal;
        QString Mask;
    };

    explicit TEditValidator(QObject* parent, const TSEdit* owner = nullptr) : QValidator(parent), FOwner(owner) {}

    TRules Rules;  // without an owner

    State validate(QString& input, int& pos) const override
    {
        const TRules rules =
            FOwner ? TRules{FOwner->FieldType, FOwner->SpecialSet, FOwner->CharCase, MaskPicture(FOwner->EditMask())}
                   : Rules;
        if (rules.Case == ecUpperCase)
            input = input.toUpper();
        else if (rules.Case == ecLowerCase)
            input = input.toLower();
        if (!rules.Mask.isEmpty())
            return ValidateMasked(input, pos, rules.Mask, rules.Type == ftDate);
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            switch (rules.Type) {
            case ftGeneral:
                return Acceptable;
            case ftInteger:
            case ftOrdinal:
            case ftReal:
                // A key dropped here would change the figure without a word
                // ("12a5" kept as 125): every key shows, and the entry's
                // check refuses, naming the field, what is no number.
                return Acceptable;
            case ftDate:
                if (!IsDigit(c) && c != u'/' && c != u'-')
                    return Invalid;
                break;
            case ftSpecial:
                if (!rules.Special.isEmpty() && !rules.Special.contains(c))
                    return Invalid;
                break;
            }
        }
        return Acceptable;
    }

private:
    // A date's digits beyond its picture stay as typed for the entry's check
    // to refuse: laid in, "05/01/2025" would be cut to May 1, 2020.
    static State ValidateMasked(QString& input, int& pos, const QString& mask, bool keepOverflow)
    {
        QString digits;
        int digitsBeforeCursor = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (IsDigit(c)) {
                digits += c;
                if (i < pos)
                    ++digitsBeforeCursor;
            } else if (c.isSpace() || mask.contains(c)) {
                continue;  // literals come back in their places; pasted blanks go
            } else {
                return Invalid;
            }
        }
        if (digits.size() > mask.count(u'9'))
            return keepOverflow ? Acceptable : Invalid;
        QString out;
        int used = 0;
        int cursor = digitsBeforeCursor == 0 ? -1 : 0;
        for (const QChar m : mask) {
            if (used == digits.size())
                break;
            if (m == u'9') {
                out += digits.at(used++);
                if (used == digitsBeforeCursor)
                    cursor = int(out.size());
            } else {
                out += m;
            }
        }
        input = out;
        pos = cursor < 0 ? 0 : cursor;
        return Acceptable;
    }

    const TSEdit* FOwner;
};

// ---- messages and handlers run from events

namespace {

// Through the host's one message box, so one test hook sees every message.
void DefaultEntryMessage(QWidget*, const QString& message) { ShowWarning(message); }

TEntryMessageHook& EntryMessageHook()
{
    static TEntryMessageHook hook = DefaultEntryMessage;
    return hook;
}

// A handler raised by a control's own event: what it raises is shown, never
// let loose in the event loop.
template <class F>
void RunGuarded(QWidget* control, F&& run)
{
    try {
        run();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowEntryMessage(control, e.Message());
    } catch (const std::exception& e) {
        ShowEntryMessage(control, QString::fromUtf8(e.what()));
    }
}

// The edit whose exit is being checked, or whose refused entry takes the
// focus back: the controls the focus passes on the way lose it without
// checks of their own.
QPointer<TSEdit> HoldingEdit;

// After a refused exit caused by a click elsewhere, the click itself must not
// act (a list line would change the row the edit is bound to): the mouse
// events to other widgets are dropped until the button is released.
class TClickBlocker final : public QObject {
public:
    explicit TClickBlocker(QWidget* keep) : FKeep(keep)
    {
        qApp->installEventFilter(this);
        // A release that never comes must not leave the mouse dead.
        QTimer::singleShot(2000, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (FKeep && (widget == FKeep || FKeep->isAncestorOf(widget))))
            return false;
        if (type == QEvent::MouseButtonRelease) {
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return true;
    }

private:
    QPointer<QWidget> FKeep;
};

void SetBold(QWidget* widget, bool bold)
{
    if (!widget || widget->font().bold() == bold)
        return;
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

}  // namespace

TEntryMessageHook SetEntryMessageHook(TEntryMessageHook hook)
{
    TEntryMessageHook previous = std::move(EntryMessageHook());
    EntryMessageHook() = hook ? std::move(hook) : TEntryMessageHook(DefaultEntryMessage);
    return previous;
}

void ShowEntryMessage(QWidget* control, const QString& message)
{
    if (!message.isEmpty())
        EntryMessageHook()(control, message);
}

// ---- IBoundControl

void IBoundControl::SetCalcNm(const QString& path)
{
    FCalcNm = path;
    FGivenElement = false;
    FElement = nullptr;
    TFormBinding* binding = TFormBinding::Of(Widget());
    if (binding && binding->Bound())
        Bind();
}

void IBoundControl::SetCalc(ICalcElement* element)
{
    FElement = element;
    FGivenElement = element != nullptr;
    UpdateFromElement();
}

void IBoundControl::Bind()
{
    if (!FGivenElement)
        FElement = FCalcNm.isEmpty() ? nullptr : ResolveCalcPath(FCalcNm);
    UpdateFromElement();
}

void IBoundControl::Unbind()
{
    if (!FGivenElement)
        FElement = nullptr;
}

bool IBoundControl::WriteElement(const QString& text)
{
    if (!FElement || FElement->Text() == text)
        return false;
    FElement->SetText(text);
    return true;
}

void IBoundControl::EntryMade()
{
    if (TFormBinding* binding = TFormBinding::Of(Widget()))
        binding->EntryChanged(Widget());
}

bool IBoundControl::Commit(const QString& text)
{
    if (!WriteElement(text))
        return false;
    EntryMade();
    return true;
}

// ---- TSEdit

TSEdit::TSEdit(QWidget* parent) : QLineEdit(parent), FValidator(new TEditValidator(this, this))
{
    setValidator(FValidator);
    // QLineEdit forgets its modified state when the entry rules rewrite the
    // text (a literal laid in, upper case): the edit keeps its own.
    QObject::connect(this, &QLineEdit::textEdited, this, [this] {
        FPending = true;
        FExitDone = false;
    });
}

TSEdit::~TSEdit()
{
    if (HoldingEdit == this)
        HoldingEdit = nullptr;
}

void TSEdit::SetFieldType(TFieldType type)
{
    FieldType = type;
    if (type == ftInteger || type == ftReal)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (type == ftDate && FMask.isEmpty() && FEntryLength > 10)
        FEntryLength = 10;
    ApplyMaxLength();
}

void TSEdit::SetSpecialSet(const QString& characters)
{
    SpecialSet = characters;
}

void TSEdit::SetCharCase(TEditCharCase charCase)
{
    CharCase = charCase;
}

void TSEdit::SetEditMask(const QString& mask)
{
    FMask = mask;
    // The mask decides the length: a cut before the literals are laid in
    // would lose the digits of a pasted entry.
    if (!MaskPicture(mask).isEmpty())
        setMaxLength(32767);
}

void TSEdit::SetMaxLength(int length)
{
    if (!MaskPicture(FMask).isEmpty())
        return;
    FEntryLength = length > 0 ? length : 32767;
    ApplyMaxLength();
}

void TSEdit::ApplyMaxLength()
{
    if (!MaskPicture(FMask).isEmpty())
        return;
    int limit = FEntryLength;
    if (ShowsSeparators() && !hasFocus())
        limit = std::min(32767, FEntryLength + (FEntryLength + 2) / 3 + 1);
    // Narrowed as the preparer comes in to type, the limit never cuts the
    // figure he comes to: what is stored stays whole until he changes it.
    if (hasFocus())
        limit = std::max<int>(limit, std::min<qsizetype>(text().size(), 32767));
    if (limit == maxLength())
        return;
    // Qt sets the text again with a new limit, which forgets that it was changed.
    const bool modified = isModified();
    setMaxLength(limit);
    setModified(modified);
}

void TSEdit::SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

void TSEdit::SetResult(bool result)
{
    if (result && hasFocus())
        focusNextChild();
    FResult = result;
    setReadOnly(result);
    setFocusPolicy(result ? Qt::NoFocus : Qt::StrongFocus);
    // The page's colour shows through where an entry is white; the text
    // keeps its own colour, since a result is there to be read.
    QPalette colours = palette();
    colours.setBrush(QPalette::Base, result ? QBrush(Qt::transparent) : QApplication::palette(this).base());
    setPalette(colours);
}

void TSEdit::SetHint(const QString& hint)
{
    QString text = hint;
    text.replace(u'~', u'\n');
    setToolTip(text);
}

void TSEdit::SetDisplayWidth(int characters)
{
    FDisplayChars = std::max(0, characters);
    setSizePolicy(FDisplayChars ? QSizePolicy::Fixed : QSizePolicy::Expanding, sizePolicy().verticalPolicy());
    updateGeometry();
}

QSize TSEdit::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    if (FDisplayChars > 0) {
        // QLineEdit's own hint is 17 "x" wide; the width asked for replaces them.
        const QFontMetrics fm(font());
        size.setWidth(size.width() - fm.horizontalAdvance(u'x') * 17 + fm.horizontalAdvance(u'0') * FDisplayChars);
    }
    return size;
}

QSize TSEdit::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    if (FDisplayChars > 0)
        size.setWidth(sizeHint().width());
    return size;
}

void TSEdit::UpdateFromElement()
{
    ICalcElement* element = Calc();
    if (!element) {
        FShownElement = nullptr;
        return;
    }
    // The entry the preparer is typing stays until he leaves it; a refresh
    // raised meanwhile (a tool button, a timer) must not wipe it.
    if (EntryPending() && element == FShownElement && window()->focusWidget() == this)
        return;
    FShownElement = element;
    const QString shown = hasFocus() && ShowsSeparators() ? element->Text() : DisplayText(element->Text());
    if (text() != shown)
        setText(shown);
    ClearPending();
}

bool TSEdit::ShowsSeparators() const
{
    // A field of four characters or fewer holds a year or a small count: "2,024" would misread.
    return (FieldType == ftInteger || FieldType == ftReal) && FMask.isEmpty() && FEntryLength > 4;
}

QString TSEdit::DisplayText(const QString& value) const
{
    // A telephone number stored in another layout (an older screen's
    // "(410)555-0101") shows as the mask lays one out.
    if (FMask == PhoneMask())
        return PhoneDisplay(value);
    return ShowsSeparators() ? AmountDisplay(value) : value;
}

void TSEdit::ClearPending()
{
    FPending = false;
    setModified(false);
}

void TSEdit::Unbind()
{
    IBoundControl::Unbind();
    FShownElement = nullptr;
    ClearPending();
}

QString TSEdit::EntryText() const { return NormalizedEntry(text(), FieldType, MaskPicture(FMask), ZeroOnEmpty); }

void TSEdit::SetText(const QString& value)
{
    setText(hasFocus() && ShowsSeparators() ? value : DisplayText(value));
    ClearPending();
    WriteElement(value);
    FShownElement = Calc();
}

void TSEdit::MakeExit()
{
    ICalcElement* element = Calc();
    bool changed = false;
    QString before;
    if (EntryPending() && !isReadOnly()) {
        const QString entry = EntryText();
        // Refused before it is written: the element keeps its value.
        if (const QString problem = NumberEntryProblem(text(), entry, FieldType, FieldName(this)); !problem.isEmpty())
            throw EInvalidEntry(problem);
        if (const QString problem = AmountEntryProblem(entry, FieldType, FieldName(this)); !problem.isEmpty())
            throw EInvalidEntry(problem);
        if (const QString problem = DateEntryProblem(entry, FieldType, MaskPicture(FMask), FieldName(this));
            !problem.isEmpty())
            throw EInvalidEntry(problem);
        if (element) {
            before = element->Text();
            changed = WriteElement(entry);
        }
    }
    if (OnExit) {
        try {
            OnExit(this);
        } catch (...) {
            // The element gives the refused entry back; the edit keeps it for
            // the preparer to put right.
            if (changed)
                element->SetText(before);
            throw;
        }
    }
    ClearPending();
    FExitDone = true;
    if (changed)
        EntryMade();
    else
        UpdateFromElement();
}

void TSEdit::ResumeFocus()
{
    if (isEnabled() && isVisible() && !hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void TSEdit::focusInEvent(QFocusEvent* event)
{
    FExitDone = false;
    FDetailKeyRun = false;
    // The preparer edits the figure itself; the separators come back when he leaves.
    if (ShowsSeparators() && !EntryPending() && Calc() && text() != Calc()->Text()) {
        setText(Calc()->Text());
        ClearPending();
    }
    ApplyMaxLength();
    QLineEdit::focusInEvent(event);
}

void TSEdit::focusOutEvent(QFocusEvent* event)
{
    // Room for the separators before the exit shows them.
    ApplyMaxLength();
    QLineEdit::focusOutEvent(event);
    ExitOnFocusLoss(event->reason());
}

void TSEdit::ExitOnFocusLoss(Qt::FocusReason reason)
{
    // A menu or another window takes the focus only for a while: the entry
    // is left when the focus moves to another control.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    // Hidden with its page: the page's own leaving ran the checks.
    if (!isVisible())
        return;
    if (FExitDone || (HoldingEdit && HoldingEdit != this))
        return;
    // A page being put away (its calc layer released) checks nothing.
    if (const TFormBinding* binding = TFormBinding::Of(this); binding && !binding->Bound())
        return;

    QPointer<TSEdit> self(this);
    HoldingEdit = this;
    bool refused = false;
    bool silent = false;
    QString message;
    try {
        MakeExit();
    } catch (const EAbort&) {
        refused = silent = true;
    } catch (const Exception& e) {
        refused = true;
        message = e.Message();
    } catch (const std::exception& e) {
        refused = true;
        message = QString::fromUtf8(e.what());
    }
    if (!self)
        return;
    // An exception after the checks passed comes from the recalculation: the
    // entry stands, the preparer is told.
    if (refused && FExitDone) {
        HoldingEdit = nullptr;
        ShowEntryMessage(this, message);
        return;
    }
    if (refused) {
        if (reason == Qt::MouseFocusReason)
            new TClickBlocker(this);
        if (!silent)
            ShowEntryMessage(this, message);
        if (self)
            ResumeFocus();
    }
    if (HoldingEdit == self)
        HoldingEdit = nullptr;
}

bool TSEdit::EnterDetail()
{
    if (!OnEnterDetail || !isEnabled())
        return false;
    OnEnterDetail(this);
    return true;
}

void TSEdit::SetDetailButton(QAbstractButton* button)
{
    if (FDetailButton)
        QObject::disconnect(FDetailButton, &QAbstractButton::clicked, this, nullptr);
    FDetailButton = button;
    if (button)
        QObject::connect(button, &QAbstractButton::clicked, this,
                         [this] { RunGuarded(this, [this] { EnterDetail(); }); });
}

void TSEdit::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown) {
        bool handled = false;
        RunGuarded(this, [&] { handled = OnKeyDown(this, event); });
        if (handled)
            return;
    }
    if (event->key() == Qt::Key_F11 && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // The main window may have run the detail for this very key already.
        if (!std::exchange(FDetailKeyRun, false))
            RunGuarded(this, [this] { EnterDetail(); });
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        // Enter commits the entry where it stands; moving on is the main
        // window's (a dialog's default button may take the key as well).
        try {
            MakeExit();
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            ShowEntryMessage(this, e.Message());
        } catch (const std::exception& e) {
            ShowEntryMessage(this, QString::fromUtf8(e.what()));
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString picture = MaskPicture(FMask);
    if (!picture.isEmpty() && !hasSelectedText() && !isReadOnly()) {
        // Deleting next to a literal deletes the digit beyond it.
        const auto literalAt = [&](int i) { return i >= 0 && i < picture.size() && picture.at(i) != u'9'; };
        int at = cursorPosition();
        if (event->key() == Qt::Key_Backspace) {
            while (at > 0 && literalAt(at - 1))
                --at;
            setCursorPosition(at);
        } else if (event->key() == Qt::Key_Delete) {
            while (at < text().size() && literalAt(at))
                ++at;
            setCursorPosition(at);
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TSEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (OnEnterDetail && isEnabled()) {
        RunGuarded(this, [this] { EnterDetail(); });
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

bool TSEdit::ValidDate() const
{
    const QString t = text().trimmed();
    if (t.isEmpty())
        return true;
    // Nothing typed into a date's picture is no date yet; separators typed
    // alone ("//") are an entry, and no date.
    if (!HasDigit(t))
        return IsBlankPicture(text(), MaskPicture(FMask)) || IsBlankPicture(text(), u"99/99/99"_s) ||
               IsBlankPicture(text(), u"99/99/9999"_s);
    return mdyToDateTime(t).isValid();
}

QDate TSEdit::GetAsDate() const { return mdyToDateTime(text()); }

QWidget* BoundEditNeighbour(QWidget* edit, bool up)
{
    auto* bound = dynamic_cast<TSEdit*>(edit);
    if (!bound)
        return nullptr;
    return up ? bound->UpNeighbour : bound->DownNeighbour;
}

bool BoundEditEnterDetail(QWidget* edit)
{
    auto* bound = dynamic_cast<TSEdit*>(edit);
    if (!bound || !bound->OnEnterDetail || !bound->isEnabled())
        return false;
    // The key goes on to the edit afterwards; it must not run the detail twice.
    bound->FDetailKeyRun = true;
    RunGuarded(bound, [bound] { bound->EnterDetail(); });
    return true;
}

// ---- TQoCheckBox

TQoCheckBox::TQoCheckBox(QWidget* parent) : QCheckBox(parent)
{
    QObject::connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick && !FReadOnly)
            RunGuarded(this, [this] { OnClick(this); });
    });
}

QString TQoCheckBox::Value() const { return CheckedValue.isEmpty() ? u"Y"_s : CheckedValue; }

bool TQoCheckBox::SameAnswer(const QString& stored, const QString& value)
{
    // As AsBoolean reads "y" and " Y" as Yes, the boxes show them as Yes.
    return stored.trimmed().compare(value.trimmed(), Qt::CaseInsensitive) == 0;
}

void TQoCheckBox::UpdateFromElement()
{
    ICalcElement* element = Calc();
    if (!element)
        return;
    const bool checked = CheckedValue.isEmpty() && RadioGroup.isEmpty() ? element->AsBoolean()
                                                                         : SameAnswer(element->Text(), Value());
    if (isChecked() != checked)
        setChecked(checked);
}

void TQoCheckBox::SetReadOnly(bool readOnly) { FReadOnly = readOnly; }

QString TQoCheckBox::ClickedValue() const
{
    const QString current = Calc()->Text();
    if (!RadioGroup.isEmpty())
        return SameAnswer(current, Value()) ? (AllowClear ? QString() : Value()) : Value();
    if (!CheckedValue.isEmpty())
        return SameAnswer(current, CheckedValue) ? QString() : CheckedValue;
    return BooleanOf(current) ? u"N"_s : u"Y"_s;
}

void TQoCheckBox::nextCheckState()
{
    if (FReadOnly)
        return;
    if (!Calc()) {
        QCheckBox::nextCheckState();
        return;
    }
    RunGuarded(this, [this] { Commit(ClickedValue()); });
    UpdateFromElement();
    ShowGroup();
}

void TQoCheckBox::ShowGroup()
{
    // Inside a form every box is shown again after an entry; a box on its
    // own tells its partners.
    if (TFormBinding::Of(this) || !Calc())
        return;
    for (TQoCheckBox* box : window()->findChildren<TQoCheckBox*>())
        if (box != this && box->Calc() == Calc())
            box->UpdateFromElement();
}

void TQoCheckBox::SetChecked(bool checked)
{
    if (!Calc()) {
        setChecked(checked);
        return;
    }
    const bool valueBox = !CheckedValue.isEmpty() || !RadioGroup.isEmpty();
    if (checked)
        WriteElement(Value());
    else if (!valueBox)
        WriteElement(u"N"_s);
    else if (SameAnswer(Calc()->Text(), Value()))
        WriteElement(QString());  // another box's answer stays
    UpdateFromElement();
    if (TFormBinding::Of(this)) {
        for (TQoCheckBox* box : window()->findChildren<TQoCheckBox*>())
            if (box != this && box->Calc() == Calc())
                box->UpdateFromElement();
    } else {
        ShowGroup();
    }
}

// ---- TQoComboBox

namespace {

constexpr int TextRole = Qt::UserRole;
constexpr int CodeRole = Qt::UserRole + 1;

}  // namespace

TQoComboBox::TQoComboBox(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QComboBox::activated, this, [this](int index) { Picked(index); });
}

QString TQoComboBox::DisplayText(const QString& text, const QString&) const { return text; }

void TQoComboBox::SetItems(const QStringList& items)
{
    FItems = items;
    const QSignalBlocker block(this);
    clear();
    for (const QString& item : items) {
        const qsizetype tab = item.indexOf(u'\t');
        const QString text = tab < 0 ? item : item.left(tab);
        const QString code = tab < 0 ? item : item.mid(tab + 1);
        addItem(DisplayText(text, code));
        setItemData(count() - 1, text, TextRole);
        setItemData(count() - 1, code, CodeRole);
    }
    setCurrentIndex(-1);
    UpdateFromElement();
}

void TQoComboBox::SetStyle(TComboStyle style)
{
    FStyle = style;
    setEditable(style == csDropDown);
    ApplyKeyFilter();
}

namespace {

// What a box with a key filter takes as typed text: each character upper-cased
// when asked, and only the characters accepted.
class TComboKeyValidator final : public QValidator {
public:
    TComboKeyValidator(QString accepted, bool upperCase, QObject* parent)
        : QValidator(parent), FAccepted(std::move(accepted)), FUpper(upperCase)
    {
    }
    State validate(QString& input, int&) const override
    {
        if (FUpper)
            input = input.toUpper();
        for (const QChar c : std::as_const(input))
            if (!FAccepted.contains(c))
                return Invalid;
        return Acceptable;
    }

private:
    QString FAccepted;
    bool FUpper;
};

}  // namespace

void TQoComboBox::SetKeyFilter(const QString& accepted, bool upperCase)
{
    FAcceptedKeys = accepted;
    FUpperCaseKeys = upperCase;
    ApplyKeyFilter();
}

void TQoComboBox::ApplyKeyFilter()
{
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    edit->setValidator(FAcceptedKeys.isEmpty() ? nullptr
                                               : new TComboKeyValidator(FAcceptedKeys, FUpperCaseKeys, edit));
}

bool TQoComboBox::KeyRefused(QKeyEvent* event) const
{
    if (FAcceptedKeys.isEmpty() || event->text().size() != 1 || !event->text()[0].isPrint())
        return false;
    const QChar typed = FUpperCaseKeys ? event->text()[0].toUpper() : event->text()[0];
    return !FAcceptedKeys.contains(typed);
}

void TQoComboBox::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    if (QLineEdit* edit = lineEdit())
        edit->setReadOnly(readOnly);
}

void TQoComboBox::SetDisplayWidth(int characters)
{
    if (characters > 0) {
        setMinimumContentsLength(characters);
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    } else {
        setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    }
}

int TQoComboBox::IndexOfValue(const QString& value) const
{
    const int role = MapList ? CodeRole : TextRole;
    for (int i = 0; i < count(); ++i)
        if (itemData(i, role).toString() == value)
            return i;
    return -1;
}

QString TQoComboBox::Value() const
{
    const int index = currentIndex();
    if (FStyle == csDropDown && (index < 0 || itemText(index) != currentText()))
        return currentText();
    return index < 0 ? QString() : itemData(index, MapList ? CodeRole : TextRole).toString();
}

void TQoComboBox::UpdateFromElement()
{
    ICalcElement* element = Calc();
    if (!element)
        return;
    const QString value = element->Text();
    const int index = IndexOfValue(value);
    if (currentIndex() != index)
        setCurrentIndex(index);
    if (FStyle == csDropDown && index < 0 && currentText() != value)
        setEditText(value);
    if (!std::exchange(FShownOnce, true) && OnChange)
        RunGuarded(this, [this] { OnChange(this); });
}

void TQoComboBox::SetValue(const QString& value)
{
    WriteElement(value);
    const int index = IndexOfValue(value);
    setCurrentIndex(index);
    if (FStyle == csDropDown && index < 0)
        setEditText(value);
}

void TQoComboBox::Picked(int index)
{
    if (FReadOnly) {
        UpdateFromElement();
        return;
    }
    const QString value = index < 0 ? QString() : itemData(index, MapList ? CodeRole : TextRole).toString();
    bool changed = false;
    RunGuarded(this, [&] { changed = Commit(value); });
    if (changed && OnChange)
        RunGuarded(this, [this] { OnChange(this); });
}

void TQoComboBox::CommitTyped()
{
    if (FStyle != csDropDown || FReadOnly || !Calc())
        return;
    const int index = findText(currentText(), Qt::MatchFixedString);
    const QString value = index >= 0 ? itemData(index, MapList ? CodeRole : TextRole).toString() : currentText();
    if (Commit(value) && OnChange)
        OnChange(this);
}

void TQoComboBox::MakeExit() { CommitTyped(); }

void TQoComboBox::showPopup()
{
    if (FReadOnly)
        return;
    if (OnDropDown)
        RunGuarded(this, [this] { OnDropDown(this); });
    if (DropDownWidth > 0)
        view()->setMinimumWidth(DropDownWidth);
    QComboBox::showPopup();
}

void TQoComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (OnCloseUp)
        RunGuarded(this, [this] { OnCloseUp(this); });
}

void TQoComboBox::keyPressEvent(QKeyEvent* event)
{
    if (FReadOnly) {
        // Tab, Enter and the like go on to the form.
        event->ignore();
        return;
    }
    if (FStyle == csDropDown && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        RunGuarded(this, [this] { CommitTyped(); });
        event->ignore();
        return;
    }
    if (BackspaceSelectsEmpty && FStyle == csDropDownList && event->key() == Qt::Key_Backspace) {
        if (const int empty = IndexOfValue(QString()); empty >= 0) {
            setCurrentIndex(empty);
            Picked(empty);
        }
        event->accept();
        return;
    }
    if (KeyRefused(event)) {
        // A letter outside the list must not pick an item by its first letter.
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
    if (OnKeyPress)
        RunGuarded(this, [&] { OnKeyPress(this, event); });
}

void TQoComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        RunGuarded(this, [this] { CommitTyped(); });
}

void TQoComboBox::wheelEvent(QWheelEvent* event)
{
    if (FReadOnly || !hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

// ---- TQoStateComboBox

TQoStateComboBox::TQoStateComboBox(QWidget* parent) : TQoComboBox(parent)
{
    MapList = true;
    QStringList items = StateCodes();
    items << u"Out of Country\tOC"_s;
    SetItems(items);
    SetDisplayWidth(24);
}

QString TQoStateComboBox::DisplayText(const QString& text, const QString& code) const
{
    return code + u" - "_s + text;
}

// ---- TRkTabbedListBox

QList<TTabbedField> TabbedFieldsShown(const QString& line, const QList<int>& stops, const QFont& font, qreal left,
                                      qreal right)
{
    // Fractional widths: a column of n characters is n advances of the
    // font as drawn, not n rounded ones, or a field that fills its column
    // is cut by a fraction of a pixel.
    const QFontMetricsF fm(font);
    const qreal charWidth = fm.horizontalAdvance(u'0');
    const QStringList fields = line.split(u'\t');
    const auto stopOf = [&](qsizetype field) -> qreal {
        return field - 1 < stops.size() ? left + stops.at(field - 1) * charWidth : -1;
    };
    QList<TTabbedField> shown;
    qreal x = left;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            x = std::max(x + charWidth, stopOf(i));
        // A field stays in its column: one longer than the column is cut
        // short ("...") rather than pushing the columns after it aside. The
        // half character kept free parts it from the next column's text.
        const qreal next = i + 1 < fields.size() ? stopOf(i + 1) : -1;
        const qreal width = next > x ? next - x - charWidth / 2 : right - x;
        const QString text = next > x ? fm.elidedText(fields.at(i), Qt::ElideRight, std::max<qreal>(0, width))
                                      : fields.at(i);
        shown.append({x, text});
        x += fm.horizontalAdvance(text);
    }
    return shown;
}

namespace {

// Draws each tab-separated field of a line at its tab stop.
class TTabStopDelegate final : public QStyledItemDelegate {
public:
    explicit TTabStopDelegate(TRkTabbedListBox* list) : QStyledItemDelegate(list), FList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString line = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                          opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        for (const TTabbedField& field : TabbedFieldsShown(line, FList->TabStops, opt.font, area.left(), area.right())) {
            const QRectF cell(field.X, area.top(), std::max<qreal>(0, area.right() - field.X), area.height());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, field.Shown);
        }
        painter->restore();
    }

private:
    TRkTabbedListBox* FList;
};

}  // namespace

TRkTabbedListBox::TRkTabbedListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new TTabStopDelegate(this));
    // Amounts are right-justified by blanks: they line up only in a fixed pitch.
    QFont fixed;
    fixed.setFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont).families());
    fixed.setStyleHint(QFont::Monospace);
    setFont(fixed);
    setUniformItemSizes(true);
}

void TRkTabbedListBox::SetTabStops(const QList<int>& stops)
{
    TabStops = stops;
    viewport()->update();
}

QString TRkTabbedListBox::GetField(int row, int index) const
{
    const QListWidgetItem* line = item(row);
    if (!line || index < 0)
        return {};
    const QStringList fields = line->text().split(u'\t');
    return index < fields.size() ? fields.at(index) : QString();
}

void TRkTabbedListBox::SetLines(const QStringList& lines)
{
    clear();
    addItems(lines);
}

QStringList TRkTabbedListBox::Lines() const
{
    QStringList lines;
    for (int i = 0; i < count(); ++i)
        lines << item(i)->text();
    return lines;
}

void TRkTabbedListBox::SetMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TRkTabbedListBox::SetSorted(bool on) { setSortingEnabled(on); }

QList<int> TRkTabbedListBox::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TRkTabbedListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (OnClick && event->button() == Qt::LeftButton)
        RunGuarded(this, [this] { OnClick(this); });
}

void TRkTabbedListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (OnDblClick && event->button() == Qt::LeftButton)
        RunGuarded(this, [this] { OnDblClick(this); });
}

void TRkTabbedListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (OnClick && currentRow() != before)
        RunGuarded(this, [this] { OnClick(this); });
}

// ---- TQoGrid

namespace {

// A cell editor that accepts what its column's field type and mask allow.
class TGridDelegate final : public QStyledItemDelegate {
public:
    explicit TGridDelegate(TQoGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        const TQoGrid::TColumnFormat format = FGrid->Format(index.column());
        auto* validator = new TEditValidator(editor);
        validator->Rules.Type = format.Type;
        validator->Rules.Mask = MaskPicture(format.Mask);
        editor->setValidator(validator);
        if (format.Type == ftInteger || format.Type == ftReal)
            editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor->setFrame(false);
        return editor;
    }

private:
    TQoGrid* FGrid;
};

}  // namespace

TQoGrid::TQoGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new TGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { CellChanged(item); });
    QObject::connect(this, &QTableWidget::currentCellChanged, this,
                     [this](int row, int, int previousRow, int) {
                         if (row != previousRow)
                             RowChanged(row);
                     });
}

void TQoGrid::SetSchedule(TCalcSchedule* table, const QStringList& columns, const QStringList& captions)
{
    FTable = table;
    FGivenTable = table != nullptr;
    SetColumns(columns, captions);
}

void TQoGrid::SetColumns(const QStringList& columns, const QStringList& captions)
{
    FColumns = columns;
    FCaptions = captions;
    while (FFormats.size() < FColumns.size())
        FFormats.append(TColumnFormat());
    ApplyHeaders();
    Refresh();
}

QString TQoGrid::Caption(int column) const
{
    if (column < 0 || column >= FColumns.size())
        return {};
    return column < FCaptions.size() && !FCaptions.at(column).isEmpty() ? FCaptions.at(column) : FColumns.at(column);
}

namespace {

// Words joined into lines of at most lineChars characters; a longer word
// keeps a line of its own.
QStringList HeadingWrapped(const QString& caption, int lineChars)
{
    QStringList lines;
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= lineChars)
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    return lines;
}

}  // namespace

void TQoGrid::FitHeadings(int lineChars)
{
    FHeadingChars = lineChars;
    ApplyHeaders();
}

void TQoGrid::ApplyHeaders()
{
    const QSignalBlocker block(this);
    setColumnCount(int(FColumns.size()));
    QStringList labels;
    for (int i = 0; i < FColumns.size(); ++i)
        labels << Caption(i);
    if (FHeadingChars <= 0) {
        setHorizontalHeaderLabels(labels);
        return;
    }
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    // The current column's heading is drawn bold, and wider: measured so,
    // it reads whole whichever column is current.
    QFont boldFont = horizontalHeader()->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    const int margins =
        2 * horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    qsizetype mostLines = 1;
    for (int i = 0; i < labels.size(); ++i) {
        const QStringList lines = HeadingWrapped(labels.at(i), FHeadingChars);
        mostLines = std::max(mostLines, lines.size());
        int width = columnWidth(i);
        for (const QString& line : lines)
            width = std::max({width, metrics.horizontalAdvance(line) + 16, bold.horizontalAdvance(line) + margins + 4});
        labels[i] = lines.join(u'\n');
        setColumnWidth(i, width);
    }
    setHorizontalHeaderLabels(labels);
    horizontalHeader()->setMinimumHeight(metrics.height() * int(mostLines) + 8);
}

void TQoGrid::Bind()
{
    if (!FGivenTable) {
        FTable = nullptr;
        const QString& path = CalcNm();
        const qsizetype dot = path.indexOf(u'.');
        if (!path.isEmpty()) {
            TCalcComponent* layer = dot > 0 ? FindCalcLayer(QStringView(path).left(dot)) : nullptr;
            TCalcItem* item = layer ? layer->GetCalcObject(QStringView(path).mid(dot + 1)) : nullptr;
            if (!item || item->Kind() != TCalcKind::Schedule)
                throw ECalcError(u"No calculation table %1"_s.arg(path));
            FTable = static_cast<TCalcSchedule*>(item);
        }
    }
    Refresh();
}

void TQoGrid::Unbind()
{
    if (!FGivenTable)
        FTable = nullptr;
}

void TQoGrid::SetColumnFormat(int column, TFieldType type, const QString& mask)
{
    while (FFormats.size() <= column)
        FFormats.append(TColumnFormat());
    FFormats[column].Type = type;
    FFormats[column].Mask = mask;
    Refresh();
}

void TQoGrid::SetColumnReadOnly(int column, bool readOnly)
{
    while (FFormats.size() <= column)
        FFormats.append(TColumnFormat());
    FFormats[column].ReadOnly = readOnly;
    Refresh();
}

bool TQoGrid::ColumnReadOnly(int column) const { return FReadOnly || Format(column).ReadOnly; }

TQoGrid::TColumnFormat TQoGrid::Format(int column) const
{
    return column >= 0 && column < FFormats.size() ? FFormats.at(column) : TColumnFormat();
}

void TQoGrid::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    Refresh();
}

void TQoGrid::Refresh()
{
    FFilling = true;
    const int rows = FTable ? FTable->RowCount() : 0;
    if (rowCount() != rows)
        setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < FColumns.size(); ++c) {
            ICalcElement* cell = FTable->GetSchItem(r, FColumns.at(c));
            const TColumnFormat format = Format(c);
            const bool amount = (format.Type == ftInteger || format.Type == ftReal) && format.Mask.isEmpty();
            const QString value = !cell ? QString() : amount ? AmountDisplay(cell->Text()) : cell->Text();
            QTableWidgetItem* it = item(r, c);
            if (!it) {
                it = new QTableWidgetItem(value);
                setItem(r, c, it);
            } else if (it->text() != value) {
                it->setText(value);
            }
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            if (!ColumnReadOnly(c))
                flags |= Qt::ItemIsEditable;
            if (it->flags() != flags)
                it->setFlags(flags);
            const Qt::Alignment align = Format(c).Type == ftInteger || Format(c).Type == ftReal
                                            ? Qt::AlignRight | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter;
            if (it->textAlignment() != int(align))
                it->setTextAlignment(align);
        }
    }
    if (FTable && FTable->Current() < rows && currentRow() != FTable->Current())
        setCurrentCell(FTable->Current(), std::max(0, currentColumn()));
    FFilling = false;
}

void TQoGrid::CellChanged(QTableWidgetItem* changed)
{
    if (FFilling || !FTable)
        return;
    const int row = changed->row();
    const int column = changed->column();
    if (row < 0 || row >= FTable->RowCount() || column < 0 || column >= FColumns.size())
        return;
    const TColumnFormat format = Format(column);
    const QString value = NormalizedEntry(changed->text(), format.Type, MaskPicture(format.Mask), false);
    const QString field = u"\"%1\" on line %2"_s.arg(Caption(column)).arg(row + 1);
    QString problem = NumberEntryProblem(changed->text(), value, format.Type, field);
    if (problem.isEmpty())
        problem = AmountEntryProblem(value, format.Type, field);
    if (problem.isEmpty())
        problem = DateEntryProblem(value, format.Type, MaskPicture(format.Mask), field);
    if (problem.isEmpty() && OnCheckCell)
        problem = OnCheckCell(row, FColumns.at(column), value);
    if (!problem.isEmpty()) {
        // The cell shows its value again; the table never held the entry.
        // Typed into an open editor, the cell is held for the retyping.
        if (state() == QAbstractItemView::EditingState)
            FRefused = TRefusedCell{row, column, changed->text()};
        ShowEntryMessage(this, problem);
        Refresh();
        return;
    }
    ICalcElement* cell = FTable->GetSchItem(row, FColumns.at(column));
    if (!cell || cell->Text() == value) {
        Refresh();
        return;
    }
    cell->SetText(value);
    RunGuarded(this, [this] { EntryMade(); });
    if (OnChanged)
        RunGuarded(this, [this] { OnChanged(this); });
    Refresh();
}

void TQoGrid::RowChanged(int row)
{
    if (FFilling || !FTable || row < 0 || row >= FTable->RowCount())
        return;
    // The row moved to may be the table's current one already (made so
    // elsewhere, by a jump or a calculation) while the page still shows
    // another's: the page shows the row moved to whichever way.
    FTable->SetCurrent(row);
    // The controls bound to the table's columns show the row now current.
    if (TFormBinding* binding = TFormBinding::Of(this))
        binding->ForceUpdate();
    if (OnSelect)
        RunGuarded(this, [this] { OnSelect(this); });
}

void TQoGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const std::optional<TRefusedCell> refused = std::exchange(FRefused, std::nullopt);
    if (!refused) {
        QTableWidget::closeEditor(editor, hint);
        return;
    }
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // After the closing has run its course: a mouse click that took the
    // focus away moves the cursor only once this returns.
    QTimer::singleShot(0, this, [this, cell = *refused] { EditRefusedAgain(cell.Row, cell.Column, cell.Typed); });
}

QModelIndex TQoGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (action == MoveNext && OnTabPastEnd && current.isValid() && current.row() == rowCount() - 1
        && current.column() == columnCount() - 1 && OnTabPastEnd()) {
        Refresh();
        return model()->index(rowCount() - 1, 0);
    }
    if (TabPassesReadOnly && current.isValid() && (action == MoveNext || action == MovePrevious)) {
        // The cells in the order Tab takes them, row after row.
        const int columns = columnCount();
        const int step = action == MoveNext ? 1 : -1;
        for (int at = current.row() * columns + current.column() + step; at >= 0 && at < rowCount() * columns;
             at += step) {
            const int row = at / columns, column = at % columns;
            if (!isRowHidden(row) && !isColumnHidden(column) && !ColumnReadOnly(column))
                return model()->index(row, column);
        }
        return {};
    }
    return QTableWidget::moveCursor(action, modifiers);
}

void TQoGrid::EditRefusedAgain(int row, int column, const QString& typed)
{
    QTableWidgetItem* cell = item(row, column);
    if (!isVisible() || !cell || !(cell->flags() & Qt::ItemIsEditable))
        return;
    setCurrentCell(row, column);
    if (currentRow() != row || currentColumn() != column)
        return;
    setFocus(Qt::OtherFocusReason);
    editItem(cell);
    // The cell shows what it holds, selected: the next typing replaces it,
    // and leaving it untouched takes nothing new.
    Q_UNUSED(typed);
    for (auto* editor : viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible()) {
            editor->selectAll();
            editor->setFocus(Qt::OtherFocusReason);
        }
}

void TQoGrid::MakeExit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = QApplication::focusWidget(); editor && viewport()->isAncestorOf(editor)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// ---- TSpeedButton

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setText(u"..."_s);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint())) {
        // The entry being typed counts before the button acts on it.
        if (auto* edit = dynamic_cast<TSEdit*>(window()->focusWidget())) {
            try {
                edit->MakeExit();
            } catch (const EAbort&) {
                setDown(false);
                return;
            } catch (const Exception& e) {
                setDown(false);
                ShowEntryMessage(edit, e.Message());
                return;
            }
        }
    }
    QToolButton::mouseReleaseEvent(event);
}

// ---- helpers

void EnableControl(QWidget* control, bool enabled)
{
    if (control)
        control->setEnabled(enabled);
}

void EnableControls(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        EnableControl(control, enabled);
}

void ControlVisible(QWidget* control, bool visible)
{
    if (control)
        control->setVisible(visible);
}

void ControlsVisible(std::initializer_list<QWidget*> controls, bool visible)
{
    for (QWidget* control : controls)
        ControlVisible(control, visible);
}

void SetTabStop(QWidget* control, bool tabStop)
{
    if (control)
        control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void UpdateAttached(bool attached, TSEdit* indicator)
{
    if (!indicator)
        return;
    if (indicator->Calc()) {
        SetBold(indicator, attached);
        return;
    }
    const QString text = attached ? u"Attached"_s : QString();
    if (indicator->text() != text)
        indicator->setText(text);
}

void UpdateAttached(const TCalcSchedule* table, TSEdit* indicator)
{
    UpdateAttached(table && table->RowCount() > 0, indicator);
}

void InitCbSbPair(std::initializer_list<TQoCheckBox*> boxes)
{
    for (TQoCheckBox* box : boxes)
        if (box && box->OnClick)
            box->OnClick(box);
}

namespace {

void MarkExplanation(bool mark, TQoCheckBox* box, QAbstractButton* detail)
{
    SetBold(box, mark);
    SetBold(detail, mark);
}

}  // namespace

void CheckTextBold(bool hasExplanation, TQoCheckBox* box, QAbstractButton* detail)
{
    if (!box)
        return;
    MarkExplanation(hasExplanation && box->isChecked(), box, detail);
}

void CheckTextBoldNo(bool hasExplanation, TQoCheckBox* box, QAbstractButton* detail)
{
    if (!box)
        return;
    bool answeredNo = box->isChecked();
    if (box->CheckedValue.isEmpty() && box->RadioGroup.isEmpty())
        answeredNo = box->Calc() ? TQoCheckBox::SameAnswer(box->Calc()->Text(), u"N"_s) : !box->isChecked();
    MarkExplanation(hasExplanation && answeredNo, box, detail);
}

bool GoodZip(const TSEdit* edit)
{
    if (!edit)
        return true;
    int digits = 0;
    bool stray = false;
    for (const QChar c : edit->text()) {
        if (IsDigit(c))
            ++digits;
        else if (c != u'-' && !c.isSpace())
            stray = true;
    }
    if (!stray && (digits == 0 || digits == 5 || digits == 9))
        return true;
    ShowEntryMessage(const_cast<TSEdit*>(edit), u"Invalid ZIP code - Try again"_s);
    return false;
}

bool TextFitsMask(const QString& text, const QString& mask)
{
    const QString picture = MaskPicture(mask);
    if (picture.isEmpty() || EmptyForMask(text, picture))
        return true;
    if (text.size() != picture.size())
        return false;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar m = picture.at(i);
        if (m == u'9' ? !IsDigit(text.at(i)) : text.at(i) != m)
            return false;
    }
    return true;
}

bool MaskMatches(QWidget* control, const QString& description)
{
    auto* edit = dynamic_cast<TSEdit*>(control);
    if (!edit || TextFitsMask(edit->text(), edit->EditMask()))
        return true;
    ShowEntryMessage(control, u"Invalid %1 - Try again"_s.arg(description));
    return false;
}
