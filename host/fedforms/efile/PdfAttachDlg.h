#pragma once
// "Attach PDF Documents": the PDF files that go with one return ("990",
// "990T", "8868") as binary attachments, kept in DmFed's "PDFFILES$". The
// preparer picks a description the IRS looks for (GetPredefinedAttachments)
// or types one, names the file and adds it; a file that is not there or is
// no PDF, a file of a name already attached (the package holds attachments
// by file name) and an attachment without a description are refused with a
// message naming them. Attachments can be removed. The list changes only
// with OK; the rows of the other returns are never touched.

#include "host/runtime/forms/Dialogs.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TCalcRow;

// The parameter of the registered dialog: the return whose attachments it shows.
class TPdfAttachmentParam : public QObject {
public:
    explicit TPdfAttachmentParam(QString prog) : Prog(std::move(prog)) {}
    QString Prog;
};

class TFmDgPdfAttachment final : public TQoDialog {
public:
    explicit TFmDgPdfAttachment(QWidget* parent = nullptr);

    // The return, before the dialog is shown (or through TPdfAttachmentParam).
    void SetProg(const QString& prog) { FProg = prog.trimmed(); }
    const QString& Prog() const { return FProg; }

    // Reads the return's attachments; raises Exception when the federal
    // forms are not loaded or no return is named.
    void QoDialogCreate() override;
    void QoDialogCloseQuery(bool& canClose) override;

    // Adds an attachment to the list shown; false (and the preparer told
    // why) when it is refused.
    bool AddAttachment(const QString& description, const QString& file);
    // Removes the attachment of that line of the list.
    void RemoveAttachment(int line);
    // The list shown: description and full path of each attachment.
    struct TAttachment {
        QString Description;
        QString FileName;
        TCalcRow* Row = nullptr;  // the table row it was read from; none when added here
    };
    const std::vector<TAttachment>& Attachments() const { return FList; }
    // Attachments were added or removed since the dialog was opened.
    bool Changed() const;

    void bbAddClick();
    void bbRemoveClick();
    void bbBrowseClick();

    QComboBox* cmDescription = nullptr;
    QLineEdit* edFileName = nullptr;
    QPushButton* bbBrowse = nullptr;
    QPushButton* bbAdd = nullptr;
    QTreeWidget* lvFiles = nullptr;
    QPushButton* bbRemove = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

protected:
    // Enter in the description moves on to the file, in the file adds the
    // attachment, on a button presses it; it is never OK by itself.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowList();
    void WriteBack();

    QString FProg;
    std::vector<TAttachment> FList;
    std::vector<TCalcRow*> FRemoved;
    bool FWritten = false;
};
