#include "modules/passthru/FmPassThruGen.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/passthru/RetPassThru.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TTovinClass RegisteredFmPassThruGen(u"TFmPassThruGen",
                                          [](QWidget* parent) -> QWidget* { return new TFmPassThruGen(parent); });

}  // namespace

TFmPassThruGen::TFmPassThruGen(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFmPassThruGen"_s);
    BuildPage(this, Page(u"General Information"_s, {
        Section(u"Entity"_s, {
            Row(u"Name:"_s, {Edit(u"edName"_s, u"DmPassThru.ceGenName"_s).Read().Chars(40).To(&edName)}),
            Row(u"EIN:"_s, {Edit(u"edEIN"_s, u"DmPassThru.ceGenEIN"_s).Read().Chars(11).To(&edEIN)}),
            Row(u"Client type:"_s, {Label(u"lbClientType"_s).To(&lbClientType)}),
            Row(u"Tax year:"_s, {Edit(u"edTaxYear"_s, u"DmPassThru.ceGenTaxYear"_s).Read().Chars(5).To(&edTaxYear)}),
            Row(u"Year ends:"_s, {Edit(u"edFYEnd"_s, u"DmPassThru.ceGenFYEnd"_s).Read().Chars(10).To(&edFYEnd)}),
        }),
        Section(QString(), {
            Row({Label(u"lbNotPrepared"_s).To(&lbNotPrepared)}),
        }),
        Section(u"Schedule K-2, Part I"_s, {
            Row(u"Line 1 - Gain on personal property sale:"_s,
                {Button(u"bbPersProp"_s, u"Sales..."_s).To(&bbPersProp).Pressed([this](QAbstractButton*) {
                    ShowK2Grid(u"TFmDgK2PersProp"_s, u"Schedule K-2, Part I, Line 1 - Gain on personal property sale"_s);
                })}),
            Row(u"Line 10 - Loan transactions:"_s,
                {Button(u"bbLoansFromSH"_s, u"Loans to the entity..."_s).To(&bbLoansFromSH).Pressed([this](QAbstractButton*) {
                     ShowK2Grid(u"TFmDgK2LoansFromSH"_s, bbLoansFromSH->toolTip());
                 }),
                 Button(u"bbLoansToSH"_s, u"Loans from the entity..."_s).To(&bbLoansToSH).Pressed([this](QAbstractButton*) {
                     ShowK2Grid(u"TFmDgK2LoansToSH"_s, bbLoansToSH->toolTip());
                 })}),
            // What no schedule the program keeps can tell: the preparer says.
            Row(u"Line 6:"_s, {Check(u"cbSec267A"_s, u"DmSchK2.ceK2Sec267A"_s,
                                     u"Section 267A disallowed deduction"_s).To(&cbSec267A)}),
            Row(u"Line 7:"_s, {Check(u"cbForm8858"_s, u"DmSchK2.ceK2Form8858"_s, u"Form 8858 information"_s)
                                   .To(&cbForm8858)})
                .Named(u"lbForm8858"_s),
            Row(u"Line 8:"_s, {Check(u"cbForm5471"_s, u"DmSchK2.ceK2Form5471"_s, u"Form 5471 information"_s)
                                   .To(&cbForm5471)}),
            Row(u"Line 9:"_s, {Check(u"cbOtherForms"_s, u"DmSchK2.ceK2OtherForms"_s, u"Other forms"_s)
                                   .To(&cbOtherForms)}),
            Row(u"Line 13:"_s, {Check(u"cbOtherInternational"_s, u"DmSchK2.ceK2OtherInternational"_s,
                                      u"Other international items"_s).To(&cbOtherInternational)}),
            Row(u"Withholding foreign partnership?"_s,
                YesNo(u"cbFrgnWHPshipY"_s, u"cbFrgnWHPshipN"_s, u"DmSchK2.ceK2FrgnWHPship"_s))
                .Named(u"lbFrgnWHPship"_s),
            Row(u"Qualified derivatives dealer?"_s,
                YesNo(u"cbDerivDealerY"_s, u"cbDerivDealerN"_s, u"DmSchK2.ceK2DerivDealer"_s))
                .Named(u"lbDerivDealer"_s),
        }),
        Section(u"Schedule K-3"_s, {
            Row(u"Partners:"_s, {Button(u"bbK3Shareholders"_s, u"Partners..."_s).To(&bbK3Shareholders).Pressed(
                                    [this](QAbstractButton*) { ShowShareholders(); })})
                .Named(u"lbK3Shareholders"_s),
            Row(u"Schedule K-3 pages show:"_s,
                {Combo(u"cbK3Current"_s, u"DmSchK3.ceK3CurrentSHID"_s, {}).Chars(40).To(&cbK3Current).Change([this](TQoComboBox*) {
                    CurrentShareholderChosen();
                })}),
            Row(u"Other international items:"_s,
                {Button(u"bbK3International"_s, u"Other international items..."_s)
                     .To(&bbK3International)
                     .Pressed([this](QAbstractButton*) { ShowInternational(); })}),
        }),
    }));
    // The note reads within the page rather than widening it.
    lbNotPrepared->setWordWrap(true);
}

void TFmPassThruGen::ShowK2Grid(const QString& dialogClass, const QString& caption)
{
    if (!DmSchK2)
        return;
    TCalcSchedule* table = dialogClass == u"TFmDgK2PersProp"_s     ? DmSchK2->soK2PersProp
                           : dialogClass == u"TFmDgK2LoansFromSH"_s ? DmSchK2->soK2LoansFromSH
                                                                    : DmSchK2->soK2LoansToSH;
    TGridDialog grid(this);
    grid.SetCaption(caption);
    grid.SetDialogClass(dialogClass);
    grid.SetDataModule(DmSchK2);
    grid.SetRecalc([](QObject*) { DmSchK2->CalculateAllSchedules(nullptr); });
    grid.ShowGridDialog(table);
}

void TFmPassThruGen::ShowShareholders()
{
    if (!DmSchK3)
        return;
    TGridDialog grid(this);
    grid.SetCaption(u"Schedule K-3 - "_s + bbK3Shareholders->text().chopped(3));
    grid.SetDialogClass(u"TFmDgK3Shareholders"_s);
    grid.SetDataModule(DmSchK3);
    grid.ShowGridDialog(DmSchK3->soK3Shareholders);
    DmSchK3->KeepCurrentSHID();
    DmSchK3->CalculateAllSchedules(nullptr);
    FillShareholders();
}

void TFmPassThruGen::ShowInternational()
{
    if (!DmSchK3 || DmSchK3->FindSHID(DmSchK3->soK3Shareholders, DmSchK3->GetCurrentSHID()) < 0)
        return;
    ShowRegisteredDialog(u"TFmDgK3International"_s);
}

void TFmPassThruGen::FillShareholders()
{
    if (!DmSchK3)
        return;
    TCalcSchedule* listed = DmSchK3->soK3Shareholders;
    QStringList items;
    for (int row = 0; row < listed->RowCount(); ++row) {
        const QString name = listed->GetSchItem(row, u"Name")->Text().trimmed();
        const QString number = listed->GetSchItem(row, u"IDNumber")->Text().trimmed();
        const QString pct = listed->GetSchItem(row, u"Pct")->Text().trimmed();
        QString shown = name.isEmpty() ? u"(no name)"_s : name;
        if (!number.isEmpty())
            shown += u"  "_s + number;
        if (!pct.isEmpty())
            shown += u"  @"_s + pct + u'%';
        items << shown + u'\t' + listed->GetSchItem(row, u"SHID")->Text().trimmed();
    }
    const QSignalBlocker quiet(cbK3Current);
    cbK3Current->MapList = true;
    cbK3Current->SetItems(items);
    cbK3Current->UpdateFromElement();
    cbK3Current->setEnabled(listed->RowCount() > 0);
    bbK3International->setEnabled(listed->RowCount() > 0 && ClassRegistered(u"TFmDgK3International"_s));
}

void TFmPassThruGen::CurrentShareholderChosen()
{
    // The combo wrote the ID; the module's outer tables follow it.
    if (DmSchK3)
        DmSchK3->SetCurrentSHID(DmSchK3->GetCurrentSHID());
}

void TFmPassThruGen::PageTurn(QObject* sender)
{
    const QChar type = TaxApi ? TaxApi->GetClType().toUpper() : QChar();
    lbClientType->setText(u"%1 - %2"_s.arg(QString(type), TPrmFile::ClientTypeName(type)));
    lbNotPrepared->setText(
        u"The name, EIN and year end are the client's: change them with Edit in the client list. The %1 return "
        u"itself is not prepared here; its Schedules K-2 and K-3 are."_s.arg(type == u'S' ? u"1120-S"_s
                                                                                          : u"1065"_s));
    // The owners are the shareholders of an S corporation, else the partners.
    const QString owners = type == u'S' ? u"shareholders"_s : u"partners"_s;
    bbLoansFromSH->setToolTip(u"Schedule K-2, Part I, Line 10 - Loans from %1 to the entity"_s.arg(owners));
    bbLoansToSH->setToolTip(u"Schedule K-2, Part I, Line 10 - Loans from the entity to %1"_s.arg(owners));
    bbLoansFromSH->setText(u"Loans from %1..."_s.arg(owners));
    bbLoansToSH->setText(u"Loans to %1..."_s.arg(owners));
    // Form 8858 is the S corporation's line 7; the two questions are the
    // partnership's alone.
    const auto show = [this](const QStringList& names, bool visible) {
        for (const QString& name : names)
            if (QWidget* widget = findChild<QWidget*>(name))
                widget->setVisible(visible);
    };
    show({u"cbForm8858"_s, u"lbForm8858"_s}, type == u'S');
    show({u"cbFrgnWHPshipY"_s, u"cbFrgnWHPshipN"_s, u"lbFrgnWHPship"_s, u"cbDerivDealerY"_s, u"cbDerivDealerN"_s,
          u"lbDerivDealer"_s},
         type != u'S');
    const QString ownersCaption = type == u'S' ? u"Shareholders"_s : u"Partners"_s;
    bbK3Shareholders->setText(ownersCaption + u"..."_s);
    if (auto* caption = findChild<QLabel*>(u"lbK3Shareholders"_s))
        caption->setText(ownersCaption + u':');
    if (DmSchK3)
        DmSchK3->KeepCurrentSHID();
    FillShareholders();
    TPageForm::PageTurn(sender);
}
