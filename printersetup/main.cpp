#include "printersetup/PrinterSetup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TFmPrinterSetup form;
    form.show();
    return app.exec();
}
