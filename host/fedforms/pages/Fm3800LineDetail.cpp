#include "host/fedforms/pages/Fm3800LineDetail.h"

#include "host/fedforms/Dm3800.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

TFedFormPage Form3800LineDetailPage()
{
    TFedSection rows{u"Part III  Current Year General Business Credits"_s,
                     {{QString(), u"Form 3800 line detail"_s, u"Dm3800.ce3800LineDetail"_s, false}}};
    rows.Grids.push_back({u"Dm3800.so3800Lines"_s,
                          {u"Line"_s, u"RegNum"_s, u"EIN"_s, u"Credit"_s, u"Transfer"_s, u"GrossEPE"_s},
                          // The form's column heads, broken over lines as the form does.
                          {u"Line"_s, u"(b) Elective\npayment or\ntransfer\nregistration\nnumber"_s,
                           u"(c) Pass-\nthrough or\ntransferor\ncredit entity\nEIN"_s,
                           u"(e) Credits\nnot subject\nto the passive\nactivity\nlimits"_s,
                           u"(f) Credit\ntransfer\nelection\namount"_s, u"(h) Gross\nelective\npayment\nelection\namount"_s},
                          u"row"_s});
    return {u"TFm3800LineDetail"_s, u"3800Line"_s, u"Form 3800"_s, u"Form 3800 Line Detail"_s, {rows}};
}

void Open3800LineDetail() { OpenFedDetailPage(u"3800Line"_s); }

IBackEntry Detail3800LineGetBackButtonEntry(TQoformInfo* sender)
{
    if (!Dm3800 || !Dm3800->so3800Lines)
        return nullptr;
    return std::make_shared<TBackEntry>(sender, Dm3800->so3800Lines->Current(), Dm3800->so3800Lines);
}

QString Detail3800LineGetPageSetupString(TQoformInfo*)
{
    return Dm3800 && Dm3800->so3800Lines ? QString::number(Dm3800->so3800Lines->Current()) : QString();
}

void Detail3800LineSetPageSetupString(TQoformInfo*, const QString& text)
{
    if (!Dm3800 || !Dm3800->so3800Lines)
        return;
    // The host hands back the page's class on the first line; a row this
    // client does not have opens the page at its start, and opening a page
    // never adds rows.
    const qsizetype lineBreak = text.lastIndexOf(u'\r');
    bool ok = false;
    const int row = (lineBreak < 0 ? text : text.mid(lineBreak + 1)).trimmed().toInt(&ok);
    TCalcSchedule* rows = Dm3800->so3800Lines;
    rows->SetCurrent(ok && row >= 0 && row < rows->RowCount() ? row : 0);
}
