#include "modules/passthru/FmPassThruGen.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "modules/passthru/RetPassThru.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TTovinClass RegisteredFmPassThruGen(u"TFmPassThruGen",
                                          [](QWidget* parent) -> QWidget* { return new TFmPassThruGen(parent); });

}  // namespace

TFmPassThruGen::TFmPassThruGen(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"FmPassThruGen"_s);
    BuildPage(this, Page(u"General Information"_s, {
        Section(u"Entity"_s, {
            Row(u"Name:"_s, {Edit(u"edName"_s, u"DmPassThru.ceGenName"_s).Read().To(&edName)}),
            Row(u"EIN:"_s, {Edit(u"edEIN"_s, u"DmPassThru.ceGenEIN"_s).Read().To(&edEIN)}),
            Row(u"Client type:"_s, {Label(u"lbClientType"_s).To(&lbClientType)}),
            Row(u"Tax year:"_s, {Edit(u"edTaxYear"_s, u"DmPassThru.ceGenTaxYear"_s).Read().To(&edTaxYear)}),
            Row(u"Year ends:"_s, {Edit(u"edFYEnd"_s, u"DmPassThru.ceGenFYEnd"_s).Read().To(&edFYEnd)}),
        }),
        Section(QString(), {
            Row({Label(u"lbNotPrepared"_s).To(&lbNotPrepared)}),
        }),
    }));
}

void TFmPassThruGen::PageTurn(QObject* sender)
{
    const QChar type = TaxApi ? TaxApi->GetClType().toUpper() : QChar();
    lbClientType->setText(u"%1 - %2"_s.arg(QString(type), TPrmFile::ClientTypeName(type)));
    lbNotPrepared->setText(
        u"The name, EIN and year end are the client's: change them with Edit in the client list. The %1 return "
        u"itself is not prepared here; its Schedules K-2 and K-3 are."_s.arg(type == u'S' ? u"1120-S"_s
                                                                                          : u"1065"_s));
    TPageForm::PageTurn(sender);
}
