#include "modules/corp/print/DgEmailRastin.h"

int ShowEMailRastin(QWidget*) { return 0; }
