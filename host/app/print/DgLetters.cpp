/*
 * Builds the letter dialog around a TTransLtr it does not own: one editor tab per paragraph, the
 * mnemonic list, a preview and the dated-letters box. Each edit is written into the letter at once
 * and the preview redrawn, so while the dialog is open the letter holds what was typed; FOriginal
 * keeps the texts the dialog opened with, so OK saves only when a paragraph differs. accept saves
 * the letter and then the preparer's setting, reports a failure and stays open. ShowClientLetters
 * makes the letter through a factory and shows it through the replaceable ShowLettersDialog.
 */
#include "host/app/print/DgLetters.h"

#include "host/app/TaxInterface.h"
#include "host/app/print/TransLtr.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Reports an error through the host.
void Tell(const QString& text) { ShowHostMessage(TTaxInterface::TMessageKind::Error, text); }

}  // namespace

TFmDgLetters::TFmDgLetters(const QString& title, TTransLtr& letter, QWidget* parent)
    : QDialog(parent), FLetter(letter)
{
    setWindowTitle(title);
    setObjectName(u"FmDgLetters"_s);
    resize(980, 640);

    // The descriptions first: a letter for the dialog sets its hints there.
    const QString descriptions = FLetter.GetTabDescriptions();
    // Only the call's effect on the letter counts; each tab's name comes from TabDescription
    // below.
    Q_UNUSED(descriptions);

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(u"Tabs"_s);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Tab i edits FParagraphs[i], since the tabs and the vector grow together.
    for (int paragraph : FLetter.Paragraphs()) {
        auto* editor = new QPlainTextEdit(Tabs);
        editor->setObjectName(u"Paragraph%1"_s.arg(paragraph));
        editor->setFont(fixed);
        editor->setPlainText(FLetter.ParagraphText(paragraph));
        QString name = FLetter.TabDescription(paragraph);
        if (name.isEmpty())
            name = u"Paragraph %1"_s.arg(paragraph);
        Tabs->addTab(editor, name);
        FParagraphs.push_back(paragraph);
        // The text at opening, which LetterChanged compares against and accept refreshes after a
        // save.
        FOriginal[paragraph] = FLetter.ParagraphText(paragraph);
        // Each change goes into the letter right away, so the preview and LetterChanged read the
        // letter rather than the editors.
        connect(editor, &QPlainTextEdit::textChanged, this, [this, paragraph, editor] {
            FLetter.SetParagraphText(paragraph, editor->toPlainText());
            RefreshPreview();
        });
    }

    MnemonicList = new QListWidget(this);
    MnemonicList->setObjectName(u"MnemonicList"_s);
    for (const TTransLtr::TMnemonic& mnemonic : FLetter.Mnemonics()) {
        // The item shows the hint after the name, while its data keeps the bare name, so insertion
        // puts in the mnemonic alone.
        auto* item = new QListWidgetItem(mnemonic.Hint.isEmpty() ? mnemonic.Name
                                                                 : mnemonic.Name + u"  "_s + mnemonic.Hint);
        item->setData(Qt::UserRole, mnemonic.Name);
        // The tooltip shows the mnemonic's value for this client, after the hint when there is
        // one.
        item->setToolTip(mnemonic.Hint.isEmpty() ? mnemonic.Value : mnemonic.Hint + u": "_s + mnemonic.Value);
        MnemonicList->addItem(item);
    }
    connect(MnemonicList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { InsertMnemonic(MnemonicList->row(item)); });

    bbInsert = new QPushButton(u"&Insert"_s, this);
    bbInsert->setObjectName(u"bbInsert"_s);
    connect(bbInsert, &QPushButton::clicked, this, [this] { InsertMnemonic(MnemonicList->currentRow()); });
    bbDefault = new QPushButton(u"&Default Text"_s, this);
    bbDefault->setObjectName(u"bbDefault"_s);
    connect(bbDefault, &QPushButton::clicked, this, [this] { RestoreDefault(); });

    Preview = new QPlainTextEdit(this);
    Preview->setObjectName(u"Preview"_s);
    Preview->setReadOnly(true);
    Preview->setFont(fixed);

    cbDated = new QCheckBox(u"Date letters with the print date"_s, this);
    cbDated->setObjectName(u"cbDated"_s);
    // Kept so that accept saves the preparer's setting only when the box was changed.
    FOriginalDated = FLetter.Settings().DatedLetters;
    cbDated->setChecked(FOriginalDated);
    lbPrinted = new QLabel(this);
    lbPrinted->setObjectName(u"lbPrinted"_s);
    // With no stamped date the label stays empty.
    if (!FLetter.StampedDate().isEmpty())
        lbPrinted->setText(u"Last printed %1"_s.arg(TTransLtr::LongDate(FLetter.StampedDate())));

    auto* buttons = new QDialogButtonBox(this);
    bbOK = buttons->addButton(QDialogButtonBox::Ok);
    bbOK->setObjectName(u"bbOK"_s);
    bbCancel = buttons->addButton(QDialogButtonBox::Cancel);
    bbCancel->setObjectName(u"bbCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFmDgLetters::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFmDgLetters::reject);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel(u"Mnemonics:"_s, side));
    sideLayout->addWidget(MnemonicList, 1);
    auto* sideButtons = new QHBoxLayout;
    sideButtons->addWidget(bbInsert);
    sideButtons->addWidget(bbDefault);
    sideLayout->addLayout(sideButtons);

    auto* top = new QSplitter(Qt::Horizontal, this);
    top->addWidget(Tabs);
    top->addWidget(side);
    top->setStretchFactor(0, 3);
    top->setStretchFactor(1, 2);

    auto* previewBox = new QWidget(this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(new QLabel(u"Preview:"_s, previewBox));
    previewLayout->addWidget(Preview);

    auto* main = new QSplitter(Qt::Vertical, this);
    main->addWidget(top);
    main->addWidget(previewBox);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbDated);
    bottom->addWidget(lbPrinted, 1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(main, 1);
    layout->addLayout(bottom);

    // The preview depends on which letter the current tab belongs to, so a change of tab redraws
    // it.
    connect(Tabs, &QTabWidget::currentChanged, this, [this] { RefreshPreview(); });
    RefreshPreview();
}

TFmDgLetters::~TFmDgLetters() = default;

int TFmDgLetters::ParagraphOfTab(int tab) const
{
    // A tab out of range, such as -1 with no tabs, gives paragraph 0.
    return tab >= 0 && tab < int(FParagraphs.size()) ? FParagraphs[size_t(tab)] : 0;
}

// Null when there is no widget at that index or it is not a text editor.
QPlainTextEdit* TFmDgLetters::Editor(int tab) const { return qobject_cast<QPlainTextEdit*>(Tabs->widget(tab)); }

void TFmDgLetters::InsertMnemonic(int row)
{
    QListWidgetItem* item = MnemonicList->item(row);
    QPlainTextEdit* editor = Editor(Tabs->currentIndex());
    // With no row chosen (currentRow is -1) or no editor, nothing is inserted.
    if (!item || !editor)
        return;
    editor->insertPlainText(item->data(Qt::UserRole).toString());
    editor->setFocus();
}

void TFmDgLetters::RestoreDefault()
{
    const int tab = Tabs->currentIndex();
    if (QPlainTextEdit* editor = Editor(tab))
        editor->setPlainText(FLetter.DefaultText(ParagraphOfTab(tab)));
}

void TFmDgLetters::RefreshPreview()
{
    // The letter the current tab belongs to: the wildcard letter prints on
    // its own, apart from the transmittal letter's paragraphs.
    const TTransLtr::TParagraphs wildcard = TTransLtr::GetWildcardParagraphs(FLetter.Program());
    // Decides which side the current tab is on: the wildcard letter or the transmittal letter.
    const bool onWildcard = wildcard.count(ParagraphOfTab(Tabs->currentIndex())) > 0;
    QStringList parts;
    for (int paragraph : FLetter.PrintOrder()) {
        // Keeps only the paragraphs on the same side as the current tab, in print order.
        if ((wildcard.count(paragraph) > 0) != onWildcard)
            continue;
        QString text = FLetter.Fill(FLetter.ParagraphText(paragraph));
        // Trailing spaces and newlines are cut, so exactly one blank line separates parts; a
        // paragraph that fills to blanks is left out.
        while (text.endsWith(u'\n') || text.endsWith(u' '))
            text.chop(1);
        if (!text.trimmed().isEmpty())
            parts << text;
    }
    Preview->setPlainText(parts.join(u"\n\n"_s));
}

bool TFmDgLetters::LetterChanged() const
{
    // Compares only the paragraphs that have tabs, each against its text at opening.
    for (const auto& [paragraph, text] : FOriginal)
        if (FLetter.ParagraphText(paragraph) != text)
            return true;
    return false;
}

void TFmDgLetters::accept()
{
    try {
        // An unchanged letter is not saved and FKept stays false.
        if (LetterChanged()) {
            FLetter.Save();
            FKept = true;
            // The snapshot follows the save, so if the setting's save below fails and OK is
            // pressed again, the letter is not saved twice.
            for (auto& [paragraph, text] : FOriginal)
                text = FLetter.ParagraphText(paragraph);
        }
        // The setting is saved only when the box changed and an interface is present.
        if (cbDated->isChecked() != FOriginalDated && TaxApi) {
            TTransLtrSettings settings = FLetter.Settings();
            settings.DatedLetters = cbDated->isChecked();
            settings.Save(TaxApi->GetPreparerIniFile(), TaxApi->CurrentPreparer());
            FOriginalDated = settings.DatedLetters;
        }
    } catch (const Exception& e) {
        Tell(e.Message());
        return;
    }
    QDialog::accept();
}

// ---------------------------------------------------------------- the host's entry

std::function<bool(const QString& title, TTransLtr& letter)> ShowLettersDialog = [](const QString& title,
                                                                                    TTransLtr& letter) {
    // Opens over the active window and answers Kept, so the caller learns whether a changed letter
    // was saved.
    TFmDgLetters dialog(title, letter, QApplication::activeWindow());
    dialog.exec();
    return dialog.Kept();
};

bool ShowClientLetters(const QString& title, const TTransLtr::TFactory& create)
{
    // Without a factory or a dialog function nothing is shown.
    if (!create || !ShowLettersDialog)
        return false;
    std::unique_ptr<TTransLtr> letter;
    try {
        // The factory reads the client's letter and may raise Exception.
        letter = create();
    } catch (const Exception& e) {
        // A client's letter that cannot be read is not offered for editing:
        // keeping an edit would write over what might still be recovered.
        Tell(e.Message());
        return false;
    }
    // A null letter answers false without a dialog.
    return letter && ShowLettersDialog(title, *letter);
}
