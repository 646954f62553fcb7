#include "modules/writers/AllWritersFill_fixture.h"

using namespace Qt::StringLiterals;

namespace allwriters {

void FillCorp(const TFill& /*fill*/, int /*year*/) {}

}  // namespace allwriters
