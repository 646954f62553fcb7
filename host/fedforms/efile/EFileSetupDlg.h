#pragma once
// "E-file Set-up": the e-file signature of a return (DmFed's "EFILESIGN$")
// as the header of the return and Form 8879 read it. It is shown by class
// name (ShowRegisteredDialog) with a TEFileParamFreeMe: the set-up text
// says which return it is for, and so which fields it asks (the 990-N has
// no officer; the signing officer and the responsible-party answer belong
// to the 990, 990-EZ and 990-T; the taxpayer's PIN to an extension). A
// control the parameter names has the focus (an e-file problem's entry).
//
// Entries are checked as they are left: an EFIN of 6 digits, PINs of 5
// digits not all zeros, an SSN of 9 digits, a telephone of 10 digits, an
// e-mail address, dates. A refused entry is named in its message and the
// field keeps its former value. OK checks every field shown once more
// (a value kept from an older file included), then has the return fill its
// paid-preparer block (SetPreparerAndFirm); the modal result is mrOk, else
// mrCancel, and Cancel puts every value back. Enter moves on like Tab.

#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/forms/Dialogs.h"

#include <QString>

class QKeyEvent;
class QLabel;
class QPushButton;
class TQoCheckBox;
class TSEdit;
class TCalcElement;

class TFmDgEFileSetup final : public TQoDialog {
public:
    explicit TFmDgEFileSetup(QWidget* parent = nullptr);

    // Reads the parameter (a TEFileParamFreeMe); raises Exception when the
    // federal forms are not loaded or the set-up text names no return.
    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogCloseQuery(bool& canClose) override;

    const TEFileSetupText& Setup() const { return FSetup; }

    // The authorization of the return printed with what is entered now.
    void bbPrintClick();
    void bbOKClick() { OkClick(); }
    void bbCancelClick() { CancelClick(); }

    // What a field's entry rule says of a text: "" when it is good (an empty
    // field is good: what is missing is the return's checks' to tell).
    static QString EntryProblem(const TSEdit* edit, const QString& text);

    QLabel* lbReturn = nullptr;
    TQoCheckBox* cbEFileIt = nullptr;
    TSEdit* edEFIN = nullptr;
    TSEdit* edEROPIN = nullptr;
    TSEdit* edOfficerFirst = nullptr;
    TSEdit* edOfficerLast = nullptr;
    TSEdit* edOfficerTitle = nullptr;
    TSEdit* edOfficerPIN = nullptr;
    TSEdit* edOfficerPhone = nullptr;
    TSEdit* edOfficerEMail = nullptr;
    TQoCheckBox* cbEROEntersPIN = nullptr;
    TSEdit* edSignFirst = nullptr;
    TSEdit* edSignLast = nullptr;
    TSEdit* edSignSSN = nullptr;
    TSEdit* edSignatureDate = nullptr;
    TSEdit* edPrepDate = nullptr;
    TQoCheckBox* cbRespPartyY = nullptr;
    TQoCheckBox* cbRespPartyN = nullptr;
    TSEdit* edTaxpayerPIN = nullptr;
    QPushButton* bbPrint = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TEFileParamFreeMe* Param() const;
    void ShowFieldsOfTheReturn();
    // The first field shown whose value its rule refuses: focused, and its
    // message raised (EInvalidEntry).
    void CheckShownFields();
    static void SetIfOther(TCalcElement* element, const QString& text);
    // What the fields hold of the EFIN and ERO PIN becomes the firm's.
    static void KeepTheFirmsEFIN();

    TEFileSetupText FSetup;
};
