#include "modules/writers/AllWritersFill_fixture.h"

#include "modules/exempt/schedules/Dm990SchNCalc.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace allwriters {

void FillExempt(const TFill& /*fill*/, int /*year*/)
{
    // Schedule N's rows go to Part I or Part II by their disposition.
    if (Dm990SchN)
        for (int r = 0; r < Dm990SchN->soSchN->RowCount(); ++r)
            Dm990SchN->soSchN->GetSchItem(r, u"Disposition")->SetText(r % 2 ? TDm990SchN::Significant
                                                                             : TDm990SchN::Total);
}

}  // namespace allwriters
