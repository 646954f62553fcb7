#include "modules/foreign/f1118/Dg1118CorpMgr.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/f1118/Dg1118Corp.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

bool CorpMgrNames(TCalcSchedule* rows, const QString& id)
{
    if (!rows)
        return false;
    for (int row = 0; row < rows->RowCount(); ++row)
        if (rows->GetSchItem(row, u"CorpID")->Text().trimmed() == id)
            return true;
    return false;
}

// A Schedule L row's category as the messages name a 1118's.
QString CorpMgrSchLDescription(int row)
{
    TCalcSchedule* schL = Dm1118->so1118SchL;
    const QString category = schL->GetSchItem(row, u"Category")->Text();
    QString text = u"\""_s + Dm1118->GetLongCategoryName(category) + u"\""_s;
    const QString country = schL->GetSchItem(row, u"CategoryCountry")->Text().trimmed();
    if (Dm1118->NeedsCatCountry(category) && !country.isEmpty())
        text += u" associated with \""_s + CountryCodeToName(country) + u"\""_s;
    return text;
}

}  // namespace

TFmDg1118CorpMgr::TFmDg1118CorpMgr(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118CorpMgr"_s);
    setWindowTitle(u"Form 1118 - Foreign Corporations"_s);
    HelpContext = 21099;
    BuildPage(this, Page(QString(), {Section(QString(), {
        Note(u"EIN or Reference ID\tName"_s),
        Row({List(u"ls"_s, {16, 54}).Rows(10).To(&ls).DblClick([this](TRkTabbedListBox*) { bbEditClick(); })}).Across(),
        Row({Button(u"bbNew"_s, u"New"_s).Pressed([this](QAbstractButton*) { bbNewClick(); }),
             Button(u"bbEdit"_s, u"Edit"_s).Pressed([this](QAbstractButton*) { bbEditClick(); }),
             Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteClick(); }),
             Button(u"bbClose"_s, u"&Close"_s).Pressed([this](QAbstractButton*) { OkClick(); })}),
    })}));
}

TFmDg1118CorpMgr::~TFmDg1118CorpMgr() = default;

void TFmDg1118CorpMgr::QoDialogShow()
{
    soThis = Dm1118->so1118Corp;
    FillAndSelect();
}

QString TFmDg1118CorpMgr::Entry(int row) const
{
    return Dm1118->GetEINorRefID(row) + u"\t"_s + soThis->GetSchItem(row, u"Name")->Text() + u"\t"_s +
           soThis->GetSchItem(row, u"ID")->Text().trimmed();
}

void TFmDg1118CorpMgr::FillAndSelect()
{
    F1118::FillList(ls, soThis, [this](int row) { return Entry(row); });
    F1118::SelectRow(ls, soThis);
}

void TFmDg1118CorpMgr::bbNewClick()
{
    TFmDg1118Corp dialog(this);
    dialog.RecID = -1;
    if (dialog.ShowModal() == mrOk)
        FillAndSelect();
}

void TFmDg1118CorpMgr::bbEditClick()
{
    const int row = F1118::SelectedRow(ls);
    if (row < 0) {
        F1118::Inform(u"Please select a foreign corporation to change"_s);
        return;
    }
    TFmDg1118Corp dialog(this);
    dialog.RecID = F1118::EntryField(ls, row, 2).toInt();
    if (dialog.ShowModal() != mrOk)
        return;
    const int corpRow = Dm1118->FindCorpIDIndex(dialog.RecID);
    if (corpRow >= 0)
        F1118::SetEntry(ls, row, Entry(corpRow));
}

QString TFmDg1118CorpMgr::WhereUsed(const QString& id)
{
    for (int form = 0; form < Dm1118->so1118->RowCount(); ++form) {
        if (CorpMgrNames(Dm1118->Getso1118SchAandSchB(form), id))
            return u"Schedule A of the 1118 for "_s + F1118::Form1118Description(form);
        if (CorpMgrNames(Dm1118->GetsoSchI(form), id))
            return u"Schedule I of the 1118 for "_s + F1118::Form1118Description(form);
    }
    for (int row = 0; row < Dm1118->so1118SchL->RowCount(); ++row)
        if (CorpMgrNames(Dm1118->Getso1118SchLIncrease(row), id) || CorpMgrNames(Dm1118->Getso1118SchLDecrease(row), id))
            return u"Schedule L for "_s + CorpMgrSchLDescription(row);
    return {};
}

void TFmDg1118CorpMgr::bbDeleteClick()
{
    const int row = F1118::SelectedRow(ls);
    if (row < 0)
        return;
    const QString id = F1118::EntryField(ls, row, 2);
    const QString name = F1118::EntryField(ls, row, 1);
    // A schedule row left naming no corporation would lose its figures'
    // owner on the form: the corporation stays until no row names it.
    if (const QString where = WhereUsed(id); !where.isEmpty()) {
        F1118::Inform(u"\""_s + name + u"\" is used on "_s + where +
                      u". Remove it from there before deleting the corporation."_s);
        return;
    }
    if (!F1118::AskDelete(u"Delete "_s + name + u"\rAre you sure?"_s))
        return;
    const int corpRow = Dm1118->FindCorpIDIndex(id.toInt());
    if (corpRow < 0)
        return;
    soThis->DeleteRecord(corpRow);
    FillAndSelect();
}
