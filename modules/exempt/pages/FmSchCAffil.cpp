#include "modules/exempt/pages/FmSchCAffil.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/SchCPages.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TVelmoClass Registered(u"TFmSchCAffil", [](QWidget* parent) -> QWidget* { return new TFmSchCAffil(parent); });

const QString dm = u"Dm990SchC.soSchCAffil."_s;

TControlDef AffilFigure(const QString& name, const QString& field, bool computed)
{
    TControlDef control = Amount(name, dm + field);
    if (computed)
        control.Display();
    return control;
}

// The entries of a row; the computed figures follow them.
const QStringList Entries = {u"edName"_s, u"edEIN"_s, u"edAddr"_s, u"edCity"_s, u"cmState"_s, u"edZip"_s,
                             u"cbSec501"_s, u"SEdit6"_s, u"SEdit8"_s, u"SEdit10"_s};

}  // namespace

TFmSchCAffil::TFmSchCAffil(QWidget* parent) : TDetailListPage(parent)
{
    setObjectName(u"TFmSchCAffil"_s);
    setWindowTitle(u"Schedule C - Affiliated group"_s);
    InsContext = 0;
    const auto entered = [this](TSEdit*) { RaiseRecalculate(this); };

    BuildPage(this, Page(u"Schedule C, Part II-A    Affiliated Group Members"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row({List(u"ls"_s, {60}).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"bbAdd"_s, u"Add"_s).Pressed([this](QAbstractButton*) { AddClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { DeleteClick(); })}),
        }),
        Section(u"Affiliate"_s, {
            Row(u"Affiliate"_s, {Edit(u"edName"_s, dm + u"Name"_s).Length(35).Exit([this](TSEdit*) { RewriteList(); })}),
            Row(u"EIN:"_s, {Edit(u"edEIN"_s, dm + u"FEIN"_s).Mask(u"99-9999999"_s).Exit([](TSEdit* e) {
                if (!MaskMatches(e, u"SSN"_s) && !QString(e->text()).remove(u'-').trimmed().isEmpty())
                    throw EAbort();
            })}),
            Row(u"Address"_s, {Edit(u"edAddr"_s, dm + u"Address"_s).Length(35)}),
            Row(u"City"_s, {Edit(u"edCity"_s, dm + u"City"_s).Length(27)}),
            Row(u"State"_s, {StateCombo(u"cmState"_s, dm + u"State"_s).Change([this](TQoComboBox*) {
                ShowForeignCountry(Foreign());
            })}),
            Row(u"Zip"_s, {Edit(u"edZip"_s, dm + u"Zip"_s).Mask(u"99999-9999"_s).Exit([](TSEdit* e) {
                if (!GoodZip(e))
                    throw EAbort();
            })}),
            Row(u"Foreign address"_s, {Edit(u"edProvince"_s, dm + u"Province"_s).Length(17).WithHint(u"Province"_s),
                                       Edit(u"edCountry"_s, dm + u"Country"_s).Length(2).Upper().WithHint(u"Country"_s),
                                       Edit(u"edForZip"_s, dm + u"ForZip"_s).Length(16).WithHint(u"Postal code"_s)})
                .Named(u"sbForeign"_s),
            Row({Check(u"cbSec501"_s, dm + u"Sec501h"_s, u"Affiliate is making the section 501(h) election"_s)}),
            Row(u"1a Total grassroots lobbying expenditures"_s, {AffilFigure(u"SEdit6"_s, u"GrassRoots"_s, false).Exit(entered)}),
            Row(u" b Total direct lobbying expenditures"_s, {AffilFigure(u"SEdit8"_s, u"Direct"_s, false).Exit(entered)}),
            Row(u" c Total lobbying expenditures"_s, {AffilFigure(u"SEdit9"_s, u"TotalLobby"_s, true)}),
            // The affiliate's own: its Part IX is not the filing organization's.
            Row(u" d Other exempt purpose expenditures"_s, {AffilFigure(u"SEdit10"_s, u"Other"_s, false).Exit(entered)}),
            Row(u" e Total exempt purpose expenditures"_s, {AffilFigure(u"SEdit11"_s, u"PurposeExp"_s, true)}),
            Row(u" f Non-exempt expenditures"_s, {AffilFigure(u"SEdit12"_s, u"NonExAll"_s, true)}),
            Row(u" g Grassroots non-exempt (25%)"_s, {AffilFigure(u"SEdit13"_s, u"NonExGrass"_s, true)}),
            Row(u" h Excess/taxable grassroots expenditures"_s, {AffilFigure(u"SEdit15"_s, u"ExcessGrass"_s, true)}),
            Row(u" i Excess other taxable expenditures"_s, {AffilFigure(u"SEdit14"_s, u"ExcessOther"_s, true)}),
            Row(u"Total excess lobbying expenditures"_s, {AffilFigure(u"SEdit7"_s, u"Excess"_s, true)}),
        }),
    }));
}

TCalcSchedule* TFmSchCAffil::Table() const { return Dm990SchC ? Dm990SchC->soSchCAffil : nullptr; }

QString TFmSchCAffil::MakeListEntry(int row) const { return Table()->GetSchItem(row, u"Name")->Text(); }

void TFmSchCAffil::NewRow(int row) { Table()->GetSchItem(row, u"Name")->SetText(u"Name"_s); }

bool TFmSchCAffil::Foreign() const
{
    const int row = SelectedRow();
    return row >= 0 && Table()->GetSchItem(row, u"State")->Text() == u"OC";
}

void TFmSchCAffil::ShowForeignCountry(bool foreign)
{
    const bool selected = SelectedRow() >= 0;
    for (const char16_t* name : {u"edProvince", u"edCountry", u"edForZip"})
        EnableControl(findChild<QWidget*>(QString::fromUtf16(name)), selected && foreign);
    EnableControl(findChild<QWidget*>(u"edZip"_s), selected && !foreign);
}

void TFmSchCAffil::EnableEdits(bool selected)
{
    for (const QString& name : Entries)
        EnableControl(findChild<QWidget*>(name), selected);
    EnableControl(findChild<QWidget*>(u"bbDelete"_s), selected);
    ShowForeignCountry(Foreign());
}

void TFmSchCAffil::PageTurn(QObject* sender)
{
    lbYear->setText(QString::number(SchCPages::ReturnYear()));
    // A jump to an affiliate made its row current: the page shows it.
    FillList(Table() ? Table()->Current() : 0);
    TPageForm::PageTurn(sender);
}

void TFmSchCAffil::Recalculate(QObject*)
{
    if (Dm990SchC)
        Dm990SchC->CalcSchCpart2();
    RewriteList();
}
