#include "host/fedforms/efile/PdfAttachDlg.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A PDF document starts with its header "%PDF-" within its first kilobyte.
bool IsPdfDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(1024).contains("%PDF-");
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enter in a field is not OK: only the button the preparer is on acts on it.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TFmDgPdfAttachment::TFmDgPdfAttachment(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgPdfAttachment"_s);
    setWindowTitle(u"Attach PDF Documents"_s);

    cmDescription = new QComboBox(this);
    cmDescription->setObjectName(u"cmDescription"_s);
    cmDescription->setEditable(true);
    cmDescription->setInsertPolicy(QComboBox::NoInsert);
    cmDescription->setMinimumContentsLength(32);
    edFileName = new QLineEdit(this);
    edFileName->setObjectName(u"edFileName"_s);
    edFileName->setMinimumWidth(edFileName->fontMetrics().averageCharWidth() * 48);
    bbBrowse = MakeButton(this, u"bbBrowse"_s, u"&Browse..."_s);
    bbAdd = MakeButton(this, u"bbAdd"_s, u"&Add"_s);
    // A plain list: the dialog's own rows, not a grid bound to the table,
    // which holds the other returns' attachments as well.
    lvFiles = new QTreeWidget(this);
    lvFiles->setObjectName(u"lvFiles"_s);
    lvFiles->setColumnCount(2);
    lvFiles->setHeaderLabels({u"Description"_s, u"File"_s});
    lvFiles->setRootIsDecorated(false);
    lvFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    lvFiles->header()->setStretchLastSection(true);
    // A path too long for its column keeps its file name in sight.
    lvFiles->setTextElideMode(Qt::ElideMiddle);
    bbRemove = MakeButton(this, u"bbRemove"_s, u"&Remove"_s);
    bbOK = MakeButton(this, u"bbOK"_s, u"OK"_s);
    bbCancel = MakeButton(this, u"bbCancel"_s, u"Cancel"_s);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(edFileName, 1);
    fileRow->addWidget(bbBrowse);
    auto* form = new QFormLayout;
    form->addRow(u"&Description:"_s, cmDescription);
    // A row of a field and its button gets no buddy of its own: without
    // one, the label would show its "&" instead of the shortcut.
    auto* fileLabel = new QLabel(u"&PDF file:"_s, this);
    fileLabel->setBuddy(edFileName);
    form->addRow(fileLabel, fileRow);
    auto* addRow = new QHBoxLayout;
    addRow->addStretch();
    addRow->addWidget(bbAdd);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbRemove);
    buttons->addStretch();
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(addRow);
    layout->addWidget(lvFiles, 1);
    layout->addLayout(buttons);
    // Reading order is the order of work: describe, name the file, add; then the list.
    setTabOrder(cmDescription, edFileName);
    setTabOrder(edFileName, bbBrowse);
    setTabOrder(bbBrowse, bbAdd);
    setTabOrder(bbAdd, lvFiles);
    setTabOrder(lvFiles, bbRemove);
    setTabOrder(bbRemove, bbOK);
    setTabOrder(bbOK, bbCancel);
    resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 22)));

    connect(bbBrowse, &QPushButton::clicked, this, [this] { bbBrowseClick(); });
    connect(bbAdd, &QPushButton::clicked, this, [this] { bbAddClick(); });
    connect(bbRemove, &QPushButton::clicked, this, [this] { bbRemoveClick(); });
    connect(bbOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

void TFmDgPdfAttachment::QoDialogCreate()
{
    if (const auto* param = dynamic_cast<const TPdfAttachmentParam*>(Parameter()))
        SetProg(param->Prog);
    if (!DmFed)
        throw Exception(u"PDF documents cannot be attached: the federal forms are not loaded"_s);
    if (FProg.isEmpty())
        throw Exception(u"PDF documents cannot be attached: no return was named"_s);
    setWindowTitle(u"Attach PDF Documents - Form %1"_s.arg(FProg));
    cmDescription->clear();
    cmDescription->addItems(GetPredefinedAttachments(FProg));
    cmDescription->setCurrentIndex(-1);
    cmDescription->setEditText(QString());

    FList.clear();
    FRemoved.clear();
    TCalcSchedule* table = DmFed->soPDFFiles;
    for (const int row : PDFAttachmentRows(FProg))
        FList.push_back({table->GetSchItem(row, u"Description")->Text().trimmed(),
                         table->GetSchItem(row, u"FileName")->Text().trimmed(), table->Row(row)});
    ShowList();
    TQoDialog::QoDialogCreate();
}

bool TFmDgPdfAttachment::Changed() const
{
    return FWritten || !FRemoved.empty()
           || std::any_of(FList.begin(), FList.end(), [](const TAttachment& a) { return a.Row == nullptr; });
}

void TFmDgPdfAttachment::ShowList()
{
    lvFiles->clear();
    for (const TAttachment& attachment : FList) {
        auto* item = new QTreeWidgetItem({attachment.Description, Shown(attachment.FileName)});
        item->setToolTip(0, attachment.Description);
        item->setToolTip(1, Shown(attachment.FileName));
        lvFiles->addTopLevelItem(item);
    }
    // The description whole, up to half the list; the file the rest.
    const int described = lvFiles->header()->sectionSizeHint(0);
    int widest = described;
    for (const TAttachment& attachment : FList)
        widest = std::max(widest, lvFiles->fontMetrics().horizontalAdvance(attachment.Description)
                                      + lvFiles->fontMetrics().averageCharWidth() * 3);
    lvFiles->setColumnWidth(0, std::min(widest, std::max(lvFiles->viewport()->width(), width()) / 2));
    bbRemove->setEnabled(!FList.empty());
}

bool TFmDgPdfAttachment::AddAttachment(const QString& description, const QString& file)
{
    const QString text = description.trimmed();
    const QString given = file.trimmed();
    QString problem;
    QWidget* focus = edFileName;
    const QFileInfo info(given);
    if (text.isEmpty()) {
        problem = u"Enter a description of the attachment; the IRS reads it"_s;
        focus = cmDescription;
    } else if (given.isEmpty()) {
        problem = u"Name the PDF file to attach"_s;
    } else if (!info.exists()) {
        problem = u"The file %1 does not exist"_s.arg(Shown(given));
    } else if (!info.isFile() || !IsPdfDocument(given)) {
        problem = u"The file %1 is not a PDF document"_s.arg(Shown(given));
    } else {
        const QString name = info.fileName();
        for (const TAttachment& attached : FList)
            if (QFileInfo(attached.FileName).fileName().compare(name, Qt::CaseInsensitive) == 0)
                problem = u"A file named %1 is attached already (%2); the submission holds its attachments by "
                          u"file name"_s.arg(name, Shown(attached.FileName));
    }
    if (!problem.isEmpty()) {
        ShowWarning(problem);
        focus->setFocus(Qt::OtherFocusReason);
        return false;
    }
    FList.push_back({text, info.absoluteFilePath(), nullptr});
    ShowList();
    lvFiles->setCurrentItem(lvFiles->topLevelItem(int(FList.size()) - 1));
    return true;
}

void TFmDgPdfAttachment::RemoveAttachment(int line)
{
    if (line < 0 || line >= int(FList.size()))
        return;
    if (TCalcRow* row = FList[size_t(line)].Row)
        FRemoved.push_back(row);
    FList.erase(FList.begin() + line);
    ShowList();
    if (!FList.empty())
        lvFiles->setCurrentItem(lvFiles->topLevelItem(std::min(line, int(FList.size()) - 1)));
}

void TFmDgPdfAttachment::bbAddClick()
{
    if (!AddAttachment(cmDescription->currentText(), edFileName->text()))
        return;
    cmDescription->setCurrentIndex(-1);
    cmDescription->setEditText(QString());
    edFileName->clear();
    cmDescription->setFocus(Qt::OtherFocusReason);
}

void TFmDgPdfAttachment::bbRemoveClick() { RemoveAttachment(lvFiles->indexOfTopLevelItem(lvFiles->currentItem())); }

void TFmDgPdfAttachment::bbBrowseClick()
{
    const QString start = edFileName->text().trimmed().isEmpty() ? QDir::homePath()
                                                                  : QFileInfo(edFileName->text().trimmed()).absolutePath();
    const QString chosen = QFileDialog::getOpenFileName(this, u"Attach PDF Document"_s, start,
                                                        u"PDF documents (*.pdf *.PDF);;All files (*)"_s);
    if (chosen.isEmpty())
        return;
    edFileName->setText(QDir::toNativeSeparators(chosen));
    edFileName->setFocus(Qt::OtherFocusReason);
}

void TFmDgPdfAttachment::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || (event->modifiers() & ~Qt::KeypadModifier)) {
        TQoDialog::keyPressEvent(event);
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(focused))
        button->click();
    else if (focused == cmDescription || (focused && focused->parentWidget() == cmDescription))
        edFileName->setFocus(Qt::TabFocusReason);
    else if (focused == edFileName)
        bbAddClick();
}

void TFmDgPdfAttachment::QoDialogCloseQuery(bool& canClose)
{
    if (ResultByte() == 2)
        WriteBack();
    TQoDialog::QoDialogCloseQuery(canClose);
}

void TFmDgPdfAttachment::WriteBack()
{
    if (!Changed())
        return;
    FWritten = true;
    TCalcSchedule* table = DmFed->soPDFFiles;
    // Rows go by their own identity: indexes move as rows are deleted.
    for (TCalcRow* row : FRemoved)
        for (int index = 0; index < table->RowCount(); ++index)
            if (table->Row(index) == row) {
                table->DeleteRecord(index);
                break;
            }
    FRemoved.clear();
    for (TAttachment& attachment : FList) {
        if (attachment.Row)
            continue;
        const int row = table->AddRow();
        table->GetSchItem(row, u"Prog")->SetText(FProg);
        table->GetSchItem(row, u"Description")->SetText(attachment.Description);
        table->GetSchItem(row, u"FileName")->SetText(attachment.FileName);
        attachment.Row = table->Row(row);
    }
}
