// The PDF attachment dialog of a return: what it takes and refuses, that
// only OK changes the list and only the return's own rows, and that the
// attachment command answers whether anything changed.
#include "host/fedforms/efile/PdfAttachDlg.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class PdfAttachmentDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CreateFederalForms();
        Pdf = Write(u"Signed 8453.pdf"_s, "%PDF-1.7\n1 0 obj\n<<>>\nendobj\n%%EOF\n");
        Pdf2 = Write(u"board minutes.PDF"_s, "\xEF\xBB\xBF%PDF-1.4\n%%EOF\n");
        Text = Write(u"notes.txt"_s, "Notes for the IRS\n");
        Disguised = Write(u"scan.pdf"_s, "GIF89a not a pdf");
        Reset();
    }
    static void Reset()
    {
        DmFed->soPDFFiles->Clear();
        AddRow(u"990T"_s, u"8453 Signature Document"_s, u"/docs/8453T.pdf"_s);
        AddRow(u"990"_s, u"Subordinates Included"_s, u"/docs/subordinates.pdf"_s);
    }
    void TearDown() override { FreeFederalForms(); }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = Dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static void AddRow(const QString& prog, const QString& description, const QString& file)
    {
        TCalcSchedule* table = DmFed->soPDFFiles;
        const int row = table->AddRow();
        table->GetSchItem(row, u"Prog")->SetText(prog);
        table->GetSchItem(row, u"Description")->SetText(description);
        table->GetSchItem(row, u"FileName")->SetText(file);
    }
    static QStringList Rows()
    {
        QStringList rows;
        TCalcSchedule* table = DmFed->soPDFFiles;
        for (int row = 0; row < table->RowCount(); ++row)
            rows << table->GetSchItem(row, u"Prog")->Text() + u'|' + table->GetSchItem(row, u"Description")->Text()
                        + u'|' + QDir::fromNativeSeparators(table->GetSchItem(row, u"FileName")->Text());
        return rows;
    }

    bool Show(const QString& prog, const std::function<void(TFmDgPdfAttachment*)>& act)
    {
        TDialogDriver driver([&](TQoDialog* shown) {
            auto* dialog = dynamic_cast<TFmDgPdfAttachment*>(shown);
            ASSERT_NE(dialog, nullptr);
            ShowActive(dialog);
            act(dialog);
        });
        return ShowPdfAttachments(nullptr, prog);
    }

    QTemporaryDir Dir;
    QString Pdf, Pdf2, Text, Disguised;
    TMessageRecorder Boxes;
};

TEST_F(PdfAttachmentDialog, RefusesWhatCannotGoAsAnAttachment)
{
    struct TCase {
        QString Description, File;
        QString Message;  // empty: taken
    };
    const QString missing = Dir.filePath(u"gone.pdf"_s);
    const TCase cases[] = {
        {u"8453 Signature Document"_s, Pdf, {}},
        {u"  "_s, Pdf, u"Enter a description of the attachment; the IRS reads it"_s},
        {u"Board minutes"_s, {}, u"Name the PDF file to attach"_s},
        {u"Board minutes"_s, missing, u"The file %1 does not exist"_s.arg(QDir::toNativeSeparators(missing))},
        {u"Board minutes"_s, Text, u"The file %1 is not a PDF document"_s.arg(QDir::toNativeSeparators(Text))},
        {u"Board minutes"_s, Disguised,
         u"The file %1 is not a PDF document"_s.arg(QDir::toNativeSeparators(Disguised))},
        {u"Board minutes"_s, Dir.path(),
         u"The file %1 is not a PDF document"_s.arg(QDir::toNativeSeparators(Dir.path()))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Description + u'|' + c.File).toStdString());
        Boxes.Messages.clear();
        Reset();
        const bool changed = Show(u"990"_s, [&](TFmDgPdfAttachment* d) {
            d->cmDescription->setEditText(c.Description);
            d->edFileName->setText(c.File);
            d->bbAdd->click();
            EXPECT_EQ(int(d->Attachments().size()), c.Message.isEmpty() ? 2 : 1);
            d->bbOK->click();
        });
        EXPECT_EQ(changed, c.Message.isEmpty());
        EXPECT_EQ(Boxes.Texts(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
    }
    // A second file of the same name would meet the first in the package.
    Boxes.Messages.clear();
    Reset();
    Show(u"990"_s, [&](TFmDgPdfAttachment* d) {
        EXPECT_TRUE(d->AddAttachment(u"Signed"_s, Pdf));
        EXPECT_FALSE(d->AddAttachment(u"Again"_s, Pdf));
        EXPECT_TRUE(d->AddAttachment(u"Other"_s, Pdf2)) << "another name";
    });
    ASSERT_EQ(Boxes.Texts().size(), 1);
    EXPECT_TRUE(Boxes.Texts().at(0).startsWith(u"A file named Signed 8453.pdf is attached already"_s))
        << Boxes.Texts().at(0).toStdString();
}

TEST_F(PdfAttachmentDialog, OKChangesOnlyTheReturnsOwnRows)
{
    const bool changed = Show(u"990"_s, [&](TFmDgPdfAttachment* d) {
        EXPECT_EQ(d->windowTitle(), u"Attach PDF Documents - Form 990"_s);
        ASSERT_EQ(d->lvFiles->topLevelItemCount(), 1) << "the 990's attachment, not the 990-T's";
        EXPECT_EQ(d->lvFiles->topLevelItem(0)->text(0), u"Subordinates Included"_s);
        // The descriptions the IRS looks for are offered; another may be typed.
        QStringList offered;
        for (int i = 0; i < d->cmDescription->count(); ++i)
            offered << d->cmDescription->itemText(i);
        EXPECT_EQ(offered, GetPredefinedAttachments(u"990"_s));
        d->cmDescription->setCurrentIndex(0);
        d->edFileName->setText(Pdf);
        d->bbAdd->click();
        EXPECT_TRUE(d->AddAttachment(u"Board minutes"_s, Pdf2));
        d->lvFiles->setCurrentItem(d->lvFiles->topLevelItem(0));
        d->bbRemove->click();
        EXPECT_EQ(DmFed->soPDFFiles->RowCount(), 2) << "nothing written before OK";
        d->bbOK->click();
    });
    EXPECT_TRUE(changed);
    EXPECT_EQ(Rows(), (QStringList{u"990T|8453 Signature Document|/docs/8453T.pdf"_s,
                                   u"990|8453 Signature Document|"_s + QDir::fromNativeSeparators(Pdf),
                                   u"990|Board minutes|"_s + QDir::fromNativeSeparators(Pdf2)}));
    EXPECT_TRUE(HasPDFAttachment(u"990"_s, u"8453 Signature Document"_s));
    EXPECT_EQ(BinaryAttachmentCount(u"990T"_s), 1);
}

TEST_F(PdfAttachmentDialog, CancelChangesNothing)
{
    const QStringList before = Rows();
    for (const bool closeBox : {false, true}) {
        const bool changed = Show(u"990T"_s, [&](TFmDgPdfAttachment* d) {
            EXPECT_TRUE(d->AddAttachment(u"8453 Signature Document"_s, Pdf));
            d->RemoveAttachment(0);
            if (closeBox)
                d->close();
            else
                d->bbCancel->click();
        });
        EXPECT_FALSE(changed);
        EXPECT_EQ(Rows(), before);
    }
    // OK without a change is no change either.
    EXPECT_FALSE(Show(u"990T"_s, [](TFmDgPdfAttachment* d) { d->bbOK->click(); }));
    // Added and taken away again: nothing to write.
    EXPECT_FALSE(Show(u"990T"_s, [&](TFmDgPdfAttachment* d) {
        EXPECT_TRUE(d->AddAttachment(u"Minutes"_s, Pdf));
        d->RemoveAttachment(1);
        d->bbOK->click();
    }));
    EXPECT_EQ(Rows(), before);
}

TEST_F(PdfAttachmentDialog, TheKeyboardDescribesNamesAndAddsTheAttachment)
{
    Show(u"8868"_s, [&](TFmDgPdfAttachment* d) {
        EXPECT_EQ(d->cmDescription->count(), 0) << "the IRS looks for no description of an extension";
        d->cmDescription->setFocus();
        TypeText(d->cmDescription->lineEdit(), u"Explanation"_s);
        PressKey(d->cmDescription->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->edFileName) << "Enter moves on to the file";
        TypeText(d->edFileName, Pdf);
        PressKey(d->edFileName, Qt::Key_Return);
        ASSERT_EQ(d->Attachments().size(), 1u);
        EXPECT_EQ(d->Attachments()[0].Description, u"Explanation"_s);
        EXPECT_TRUE(d->isVisible()) << "Enter is not OK";
        EXPECT_TRUE(d->edFileName->text().isEmpty()) << "ready for the next one";
        EXPECT_TRUE(d->cmDescription->hasFocus());
        d->bbOK->click();
    });
    EXPECT_EQ(GetPDFAttachmentNames(u"8868"_s), QStringList{QFileInfo(Pdf).absoluteFilePath()});
}

TEST_F(PdfAttachmentDialog, TheRegisteredDialogTakesItsReturnFromItsParameter)
{
    RegisterFedEFileDialogs();
    int shown = 0;
    TDialogDriver driver([&](TQoDialog* dialog) {
        ++shown;
        auto* d = dynamic_cast<TFmDgPdfAttachment*>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Prog(), u"990T"_s);
        EXPECT_EQ(d->lvFiles->topLevelItemCount(), 1);
    });
    ShowRegisteredDialog(u"TFmDgPdfAttachment"_s, std::make_unique<TPdfAttachmentParam>(u"990T"_s));
    EXPECT_EQ(shown, 1);
    EXPECT_THROW(ShowRegisteredDialog(u"TFmDgPdfAttachment"_s), Exception) << "no return named";
    EXPECT_EQ(shown, 1);
}

}  // namespace
