/*
 * Builds the progress window and keeps its abort flag. The constructor lays out four labels over a
 * centred Abort button, and a click or a reject sets the flag, which only SetAborted clears.
 * SetLine and Line check the index, so SetLines can fill all four lines with no checks of its own.
 */
#include "host/app/AbortIt.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFmAbortIt* FmAbortIt = nullptr;

TFmAbortIt::TFmAbortIt(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FmAbortIt"_s);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    // Labels are named one past their array index, so index 0 is Label1 and index 3 is Label4.
    for (size_t i = 0; i < FLines.size(); ++i) {
        FLines[i] = new QLabel(this);
        FLines[i]->setObjectName(u"Label%1"_s.arg(i + 1));
        layout->addWidget(FLines[i]);
    }
    FAbort = new QPushButton(u"&Abort"_s, this);
    FAbort->setObjectName(u"btnAbort"_s);
    layout->addWidget(FAbort, 0, Qt::AlignHCenter);
    connect(FAbort, &QPushButton::clicked, this, [this] { FAborted = true; });
    // Closing the window (its close box, Escape) asks to stop as well.
    connect(this, &QDialog::rejected, this, [this] { FAborted = true; });
}

void TFmAbortIt::SetLine(int line, const QString& text)
{
    if (line >= 0 && line < int(FLines.size()))
        FLines[size_t(line)]->setText(text);
}

QString TFmAbortIt::Line(int line) const
{
    return line >= 0 && line < int(FLines.size()) ? FLines[size_t(line)]->text() : QString();
}

void TFmAbortIt::SetLines(const QString& caption, const QString& first, const QString& second, const QString& third,
                          const QString& fourth)
{
    setWindowTitle(caption);
    SetLine(0, first);
    SetLine(1, second);
    SetLine(2, third);
    SetLine(3, fourth);
}
