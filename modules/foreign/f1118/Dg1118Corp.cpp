#include "modules/foreign/f1118/Dg1118Corp.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const QString kCorpRow = u"Dm1118.so1118Corp."_s;

}  // namespace

TFmDg1118Corp::TFmDg1118Corp(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118Corp"_s);
    setWindowTitle(u"Form 1118 - Foreign Corporation"_s);
    HelpContext = 21099;
    const QString qbuHint = u"Schedule C only"_s;
    BuildPage(this, Page(QString(), {Section(QString(), {
        Row(u"ID:"_s, {Edit(u"edID"_s, kCorpRow + u"ID"_s).Display().Chars(6),
                       Check(u"cbBranch"_s, kCorpRow + u"Branch"_s, u"Branch"_s)}),
        Row(u"Name:"_s, {Edit(u"edName"_s, kCorpRow + u"Name"_s).Length(36)}),
        Row(u"Reference ID Number:"_s, {Edit(u"edRefIDNum"_s, kCorpRow + u"RefIDNum"_s).Length(15)}),
        Row(u"OR   EIN:"_s, {Edit(u"edEIN"_s, kCorpRow + u"EIN"_s).Mask(u"99-9999999"_s).Exit([](TSEdit* edit) {
                 F1118::CheckEIN(edit);
             })}),
        Row(u"Foreign Country associated with this Corp/ID:"_s,
            {Combo(u"cbCountry"_s, kCorpRow + u"Country"_s, CountryCodes()).Mapped().To(&cbCountry).Change(
                [this](TQoComboBox* combo) {
                    if (combo->Value().size() == 2)
                        CurrencyStep(combo->Value());
                })}),
        Row(u"Tax Year End (mm/yy):"_s,
            {Edit(u"edTaxYearEnd"_s, kCorpRow + u"TaxYearEnd"_s).Mask(u"99/99"_s).Exit([](TSEdit* edit) {
                 F1118::CheckTaxYearEnd(edit);
             })}),
        Row(u"QBU Name:"_s, {Edit(u"edQBUName"_s, kCorpRow + u"QBUName"_s).Length(15).WithHint(qbuHint)}),
        Row(u"QBU Reference ID:"_s, {Edit(u"edQBURefID"_s, kCorpRow + u"QBURefID"_s).Length(15).WithHint(qbuHint)}),
        Row(u"QBU Branch Name:"_s,
            {Edit(u"edQBUBranchName"_s, kCorpRow + u"QBUBranchName"_s).Length(20).WithHint(qbuHint)}),
        Row(u"Currency:"_s, {Edit(u"edCurrency"_s, kCorpRow + u"Currency"_s).Display().Chars(4),
                             Label(u"lbCurrencyName"_s).To(&lbCurrencyName)}),
        Row({Button(u"bbOK"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { OkClick(); }),
             Button(u"bbCancel"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { CancelClick(); })}),
    })}));
}

TFmDg1118Corp::~TFmDg1118Corp() = default;

void TFmDg1118Corp::QoDialogCreate()
{
    TCalcSchedule* corps = Dm1118->so1118Corp;
    ReleaseCalcLayer();
    if (RecID < 0) {
        FAddedID = Dm1118->GetNewCorpID();
        const int row = corps->AddRow();
        corps->SetCurrent(row);
        corps->GetSchItem(row, u"ID")->SetText(QString::number(FAddedID));
    } else {
        corps->SetCurrent(Dm1118->FindCorpIDIndex(RecID));
    }
    SetupCalcLayer();
    // Saved once the row is bound: Cancel then puts back what this dialog changed in it.
    TQoDialog::QoDialogCreate();
    const int row = corps->Current();
    CurrencyStep(row >= 0 && row < corps->RowCount() ? corps->GetSchItem(row, u"Country")->Text() : QString());
}

void TFmDg1118Corp::CurrencyStep(const QString& country)
{
    TCalcSchedule* corps = Dm1118->so1118Corp;
    const int row = corps->Current();
    if (row < 0 || row >= corps->RowCount())
        return;
    corps->GetSchItem(row, u"Currency")->SetText(Dm1118->GetCurrency(country, u"Abbr"_s));
    if (lbCurrencyName)
        lbCurrencyName->setText(Dm1118->GetCurrency(country, u"Name"_s));
    ForceUpdate();
}

void TFmDg1118Corp::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    if (ResultByte() == 2 || FAddedID <= 0)
        return;
    // A corporation that was never given is no corporation.
    const int row = Dm1118->FindCorpIDIndex(FAddedID);
    if (row < 0)
        return;
    ReleaseCalcLayer();
    Dm1118->so1118Corp->DeleteRecord(row);
}
