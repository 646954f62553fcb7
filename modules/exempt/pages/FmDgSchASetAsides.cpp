/*
 * Builds the set-aside dialog: four entered amounts and their display-only total. Each is bound by
 * path to the current investment line of the 990-T's Schedule A. A Close button goes through the
 * base dialog's OK handler. The class registers under its own name, so the activity detail page
 * can create it from that name alone.
 */
#include "modules/exempt/pages/FmDgSchASetAsides.h"

#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/module/Ret990.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

// The activity detail page opens the dialog by its name.
static const TVelmoClass RegisteredFmDgSchASetAsides(u"TFmDgSchASetAsides", [](QWidget* parent) -> QWidget* {
    return new TFmDgSchASetAsides(parent);
});

namespace {

// The current investment-income line of the current activity.
QString SetAsidePath(const QString& field) { return u"Dm990T.so990TSchA.soInvInc."_s + field; }
// Entry is limited to 8 characters and drawn 12 wide. The total uses the same helper and is only
// switched to display.
TControlDef SetAsideMoney(const QString& name, const QString& field) { return Amount(name, SetAsidePath(field)).Length(8).Chars(12); }

}  // namespace

TFmDgSchASetAsides::TFmDgSchASetAsides(QWidget* parent) : T990TDialog(parent)
{
    setObjectName(u"TFmDgSchASetAsides"_s);
    setWindowTitle(u"Amounts set aside for charity"_s);
    BuildPage(this, Page(QString(), {Section(QString(), {
        PageDef::Row(u"Amounts set aside for charitable purposes"_s, {SetAsideMoney(u"SEdit1"_s, u"SetAsideChar"_s)}),
        PageDef::Row(u"Administration cost related to charitable monies set aside"_s,
                     {SetAsideMoney(u"SEdit2"_s, u"SetAsideCharCost"_s)}),
        PageDef::Row(u"Benefits from giving to charitable organizations"_s,
                     {SetAsideMoney(u"SEdit3"_s, u"SetAsideBene"_s)}),
        PageDef::Row(u"Administration cost related to benefits received by giving to charitable organizations"_s,
                     {SetAsideMoney(u"SEdit4"_s, u"SetAsideBeneCost"_s)}),
        PageDef::Row(u"Total amount set aside"_s, {SetAsideMoney(u"SEdit5"_s, u"SetAsides"_s).Display()}),
        PageDef::Row({Button(u"bbClose"_s, u"Close"_s).Pressed([this](QAbstractButton*) { bbOKClick(); })}),
    })}));
}
