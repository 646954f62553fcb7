#pragma once
// "EFile Transmission Settings": the outbox folder the submissions go to
// (with a folder chooser), the address service the sender's IP address is
// asked of, and whether the menus show the transmission review and the
// web-service window. OK keeps the entries in the settings and saves them;
// an outbox that is no folder, or an address service that is no web
// address, is refused with the field named.
//
// Asked before a transmission (askIfCurrentYear), the dialog also tells
// whether the return's tax year is the processing year and offers "Do not
// transmit", which answers mrNo.

#include "host/runtime/forms/Dialogs.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TWebServiceInfo;

class TFmDgTransSettings final : public TQoDialog {
public:
    TFmDgTransSettings(TWebServiceInfo& info, bool askIfCurrentYear, bool taxYearIsProcessingYear,
                       QWidget* parent = nullptr);

    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;

    // What the dialog holds now (the processing year is the settings').
    TWebServiceInfo Entered() const;
    // What is wrong with the entries, the field named first; empty when nothing.
    QString Problem(QWidget** control = nullptr) const;

    // The folder chooser; tests replace it. Answers the folder chosen, or
    // empty when the preparer cancelled.
    std::function<QString(QWidget* parent, const QString& start)> ChooseFolder;
    void bbBrowseClick();
    void bbNoTransmitClick();

    QLabel* lbYear = nullptr;
    QLineEdit* edOutbox = nullptr;
    QPushButton* bbBrowse = nullptr;
    QLineEdit* edIPService = nullptr;
    QCheckBox* cbLaunchEI = nullptr;
    QCheckBox* cbLaunchWebservice = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbNoTransmit = nullptr;

private:
    TWebServiceInfo& FInfo;
    bool FNoTransmit = false;
};
