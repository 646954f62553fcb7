/*
 * A dialog for one preparer's signature settings: two check boxes and a font list seeded from the
 * given record, and a sample label redrawn in the chosen family each time the list changes. The
 * list starts with a default entry whose data is empty, then holds each non-private installed
 * family, then, when the record names a family this machine lacks, an entry that keeps that name.
 * On OK, TryAccept reloads the record from the settings file, changes only the three settings and
 * saves it. It also copies them into the signed-in preparer's record when the codes match.
 */
#include "host/app/PrepSignature.h"

#include "host/app/FirmInfo.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfmPrepSignature::TfmPrepSignature(const QString& iniFile, const TFirmInfo& record, QWidget* parent)
    : QDialog(parent), FIniFile(iniFile), FCode(record.Code), FName(record.PreparerName),
      cbPrintDate(new QCheckBox(u"Print the &date beside the preparer's signature"_s)),
      cbNameAsSignature(new QCheckBox(u"Print the preparer's &name as the signature"_s)), cmSigFont(new QComboBox),
      lbSample(new QLabel)
{
    setObjectName(u"TfmPrepSignature"_s);
    setWindowTitle(u"Preparer's Signature"_s);
    cbPrintDate->setObjectName(u"cbPrintDate"_s);
    cbNameAsSignature->setObjectName(u"cbNameAsSignature"_s);
    cmSigFont->setObjectName(u"cmSigFont"_s);
    lbSample->setObjectName(u"lbSample"_s);

    cbPrintDate->setChecked(record.PrintDate);
    cbNameAsSignature->setChecked(record.PrintNameAsSignature);
    // The default entry's data is an empty string, which SigFont answers for it. Its label shows
    // the default family only up to " [", so "Family [Maker]" shows as "Family".
    cmSigFont->addItem(u"Default (%1)"_s.arg(TFirmInfo::DefaultSignatureFamily().section(u" ["_s, 0, 0)), QString());
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            cmSigFont->addItem(family, family);
    const QString kept = record.SigFont.trimmed();
    // A family this machine lacks stays the record's until another is chosen.
    if (!kept.isEmpty() && TFirmInfo::InstalledFamily(kept).isEmpty())
        cmSigFont->addItem(u"%1 (not on this computer)"_s.arg(kept), kept);
    SelectSigFont(kept);
    cmSigFont->setMaxVisibleItems(20);

    lbSample->setMinimumHeight(lbSample->fontMetrics().height() * 3);
    lbSample->setFrameShape(QFrame::StyledPanel);
    lbSample->setContentsMargins(8, 4, 8, 4);

    auto* intro = new QLabel(u"How %1's signature prints in the paid preparer's block of the returns."_s.arg(
        FName.isEmpty() ? FCode : FName));
    intro->setWordWrap(true);
    auto* fontLabel = new QLabel(u"Signature &font:"_s);
    fontLabel->setBuddy(cmSigFont);
    auto* form = new QFormLayout;
    form->addRow(cbPrintDate);
    form->addRow(cbNameAsSignature);
    form->addRow(fontLabel, cmSigFont);
    form->addRow(u"Sample:"_s, lbSample);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(cmSigFont, &QComboBox::currentIndexChanged, this, [this] { ShowSample(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { TryAccept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowSample();
}

QString TfmPrepSignature::SigFont() const { return cmSigFont->currentData().toString(); }

void TfmPrepSignature::SelectSigFont(const QString& family)
{
    const QString installed = TFirmInfo::InstalledFamily(family);
    const QString wanted = installed.isEmpty() ? family.trimmed() : installed;
    // An empty name goes to the default entry at index 0 without a search. A name found in no
    // entry's data, compared case-insensitively, also falls back to index 0.
    const int found = wanted.isEmpty() ? 0 : cmSigFont->findData(wanted, Qt::UserRole, Qt::MatchFixedString);
    cmSigFont->setCurrentIndex(found < 0 ? 0 : found);
}

void TfmPrepSignature::ShowSample()
{
    TFirmInfo chosen;
    // A record holding only the choice lets SignatureFamily resolve it, an empty choice to the
    // default family.
    chosen.SigFont = SigFont();
    QFont font(chosen.SignatureFamily());
    font.setPointSizeF(lbSample->font().pointSizeF() * 1.6);
    lbSample->setFont(font);
    lbSample->setText(FName.isEmpty() ? FCode : FName);
}

bool TfmPrepSignature::TryAccept()
{
    TFirmInfo record;
    try {
        // The record is reloaded by code from the file, so every other setting is written back as
        // the file keeps it. If Load or Save fails, the error is shown, the dialog stays open and
        // the answer is false.
        record.Load(FIniFile, FCode);
        record.PrintDate = cbPrintDate->isChecked();
        record.PrintNameAsSignature = cbNameAsSignature->isChecked();
        record.SigFont = SigFont();
        record.Save(FIniFile);
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
        return false;
    }
    // The signed-in record, when there is one and its code matches this one in any case, takes the
    // new settings in memory too.
    if (TFirmInfo* signedIn = TaxApi ? TaxApi->FirmInfo() : nullptr;
        signedIn && signedIn->Code.compare(record.Code, Qt::CaseInsensitive) == 0) {
        signedIn->PrintDate = record.PrintDate;
        signedIn->PrintNameAsSignature = record.PrintNameAsSignature;
        signedIn->SigFont = record.SigFont;
    }
    LogData(u"Signature settings kept for "_s + record.Code);
    accept();
    return true;
}
