#pragma once
// The host's progress window for a long run a module can be asked to stop:
// a caption, four lines of text and an abort button that sets a flag. The
// window never holds the run up: it is shown without a modal loop, and the
// run asks the flag at points of its own choosing (pumping events before, so
// a click reaches the window).

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

class TFmAbortIt final : public QDialog {
public:
    explicit TFmAbortIt(QWidget* parent = nullptr);

    // Sets the caption and the four lines (index 0 to 3).
    void SetLine(int line, const QString& text);
    QString Line(int line) const;
    void SetLines(const QString& caption, const QString& first, const QString& second, const QString& third,
                  const QString& fourth);

    // Set once the preparer asked to stop; the run clears it when it starts.
    bool Aborted() const { return FAborted; }
    void SetAborted(bool aborted) { FAborted = aborted; }
    QPushButton* AbortButton() const { return FAbort; }

private:
    std::array<QLabel*, 4> FLines{};
    QPushButton* FAbort = nullptr;
    bool FAborted = false;
};

// The progress window of the run in progress; none between runs.
extern TFmAbortIt* FmAbortIt;
