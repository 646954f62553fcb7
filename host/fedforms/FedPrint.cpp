#include "host/fedforms/FedPrint.h"

QString Print8879TEGetClassName() { return QStringLiteral("TFmFed8879TE_21"); }
