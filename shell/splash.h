#pragma once
// The splash shown while the main window and the host start. Its picture
// follows the executable's file name, not the edition the program was built
// as: a copy named like the business edition shows the business picture.

#include <QWidget>

class QLabel;

// One of the two splash pictures, drawn when shown (no image files).
class TSplashImage : public QWidget {
public:
    enum TKind { kiProfessional, kiBusiness };
    TSplashImage(TKind kind, QWidget* parent = nullptr);
    TKind Kind() const { return FKind; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TKind FKind;
};

class TFmSplash : public QWidget {
public:
    explicit TFmSplash(QWidget* parent = nullptr);
    // For a given executable path (tests, renamed copies).
    explicit TFmSplash(const QString& executablePath, QWidget* parent = nullptr);

    QLabel* lbCopyrightDate;
    QLabel* Label1;  // the warranty notice
    TSplashImage* ImageB;
    TSplashImage* ImageP;

    static bool IsBusinessName(const QString& executablePath);

private:
    void FormCreate(const QString& executablePath);
};

// The splash of the running program; the main window hands it to the host.
extern TFmSplash* fmSplash;
