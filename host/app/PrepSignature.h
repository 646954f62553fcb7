#pragma once
// How the signed-in preparer's signature prints in the paid preparer's
// block: the print date beside it, the preparer's name as the signature and
// the family the signature prints in. Kept in the preparer's record on OK.

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class TFirmInfo;

class TfmPrepSignature : public QDialog {
public:
    // The preparer of that code in the settings file; the dialog shows its
    // record as kept.
    TfmPrepSignature(const QString& iniFile, const TFirmInfo& record, QWidget* parent = nullptr);

    QCheckBox* PrintDateBox() const { return cbPrintDate; }
    QCheckBox* NameAsSignatureBox() const { return cbNameAsSignature; }
    QComboBox* SigFontBox() const { return cmSigFont; }
    // The family chosen ("" the default).
    QString SigFont() const;
    void SelectSigFont(const QString& family);

    // Writes the three settings into the preparer's record (the rest of it
    // as the file keeps it) and into the signed-in preparer's, then accepts;
    // says why and answers false when the file cannot be written.
    bool TryAccept();

private:
    void ShowSample();

    QString FIniFile;
    QString FCode;
    QString FName;
    QCheckBox* cbPrintDate;
    QCheckBox* cbNameAsSignature;
    QComboBox* cmSigFont;
    QLabel* lbSample;
};
