// The Schedule K-2 part of the screenshot run: the demo pass-through client
// given a filled K-2, every K-2 page turned to and pictured, then each K-2
// dialog opened over its page and pictured.

#include "modules/foreign/shot/Shot.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "modules/foreign/BedK2_fixture.h"
#include "modules/foreign/DgK2Category.h"
#include "modules/foreign/DgK2NewRec.h"
#include "modules/foreign/DgK2OthCatList.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

bool PictureK2(QWidget& window, const QString& folder)
{
    bool ok = true;
    BedK2::FillDemoK2();
    const std::pair<const char16_t*, TQoformInfo*> pages[] = {
        {u"01-categories", DmSchK2->InputK2Categories},
        {u"02-income", DmSchK2->InputK2Income},
        {u"03-deductions", DmSchK2->InputK2Deducs},
        {u"04-taxes", DmSchK2->InputK2Taxes},
        {u"05-splitter", DmSchK2->InputK2Splitter},
        {u"06-research", DmSchK2->InputK2RandE},
        {u"07-high-tax", DmSchK2->InputK2HighTax},
        {u"08-assets", DmSchK2->InputK2Assets},
        {u"09-other-tax", DmSchK2->InputK21065OthTax},
        {u"10-fdii", DmSchK2->InputK21065FDII},
        {u"11-oil-and-gas", DmSchK2->InputK2GasNOil},
    };
    for (const auto& [name, descriptor] : pages)
        ok = Shot::PicturePage(descriptor, folder + u'/' + QString::fromUtf16(name) + u".png"_s) && ok;

    const auto dialog = [&](TQoformInfo* over, const char16_t* name, const std::function<void()>& open) {
        TaxApi->SetActivePage(over);
        QCoreApplication::processEvents();
        ok = Shot::PictureDialog(folder + u'/' + QString::fromUtf16(name) + u".png"_s, open) && ok;
    };
    dialog(DmSchK2->InputK2Categories, u"20-category", [&] {
        TFmDgK2Category d(&window);
        d.recIndex = 0;
        d.ShowModal();
    });
    for (const auto& [name, type] : {std::pair{u"21-new-line-income", u"Income"_s},
                                     std::pair{u"22-new-line-deductions", u"Deducs"_s},
                                     std::pair{u"23-new-line-oil-and-gas", u"OilNGas"_s}})
        dialog(DmSchK2->InputK2Income, name, [&] {
            TFmDgK2NewRec d(&window);
            d.setWindowTitle(u"New line for Sch K-2"_s);
            d.ReqInfo->SetDlgType(type);
            d.ShowModal();
        });
    dialog(DmSchK2->InputK2Assets, u"30-other-category-amounts", [&] {
        TFmDgK2OthCatList d(&window);
        d.ThisID = u"Assets"_s;
        d.ThisLine = u"1"_s;
        d.ShowModal();
    });
    return ok;
}
