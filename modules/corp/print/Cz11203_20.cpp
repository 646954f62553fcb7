// Form 1120, page 3, Schedule J of the returns before 2023.
#include "modules/corp/print/CzPages.h"

#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {
const TRastinClass RegisteredFmCz11203_20 = RegisterCorpClass<TFmCz11203_20>(u"TFmCz11203_20");
}  // namespace

TFmCz11203_20::TFmCz11203_20(QWidget* parent)
    : TPrintPageForm(parent)
{
    CzPage::ScheduleJ(*this, 2022);
}
