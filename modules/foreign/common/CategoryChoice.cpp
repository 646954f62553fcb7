#include "modules/foreign/common/CategoryChoice.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "modules/foreign/common/U1118Frame.h"

using namespace Qt::StringLiterals;

namespace CategoryChoice {

QString BoxName(const QString& code) { return u"cb"_s + QString(code).remove(u' '); }

std::vector<TSectionDef> Sections(const std::function<TControlDef(const QString& code, const QString& caption)>& box)
{
    std::vector<TRowDef> earned, resourced;
    for (const QString& entry : TDm1118::CategoryCodes()) {
        const QString code = entry.section(u'\t', 0, 0);
        (code.startsWith(u"RBT"_s) ? resourced : earned).push_back(PageDef::Row({box(code, entry.section(u'\t', 1))}));
    }
    return {PageDef::Section(u"Category of Income"_s, std::move(earned)),
            PageDef::Section(u"U.S. Source Income resourced by treaty as Foreign Income"_s, std::move(resourced))};
}

void CheckClose(TQoDialog& dialog, bool& canClose, const QString& category, const QString& country,
                TCalcSchedule* table, int recIndex)
{
    if (!canClose || dialog.ResultByte() != 2)
        return;
    const bool needsCountry = Dm1118->NeedsCatCountry(category);
    const auto refuse = [&](const QString& message) {
        canClose = false;
        dialog.SetResultByte(0);
        F1118::Inform(message);
    };
    if (category.isEmpty())
        return refuse(u"No category selected. Please select a category"_s);
    if (needsCountry && country.trimmed().isEmpty())
        return refuse(u"A sanctioned/treaty country is required when using this category."_s);
    for (int row = 0; row < table->RowCount(); ++row) {
        if (row == recIndex || table->GetSchItem(row, u"Category")->Text() != category)
            continue;
        if (needsCountry && table->GetSchItem(row, u"CategoryCountry")->Text() != country)
            continue;
        QString message = recIndex < 0 ? u"You are trying to add a category of income ("_s
                                       : u"You are trying to change the current record to a category of income ("_s;
        message += category + u")"_s;
        if (needsCountry)
            message += u" and Sanctioned/Treaty country ("_s + country + u")"_s;
        dialog.SetResultByte(1);
        F1118::Inform(message + u" that already exists. Canceling add"_s);
        return;
    }
}

}  // namespace CategoryChoice
