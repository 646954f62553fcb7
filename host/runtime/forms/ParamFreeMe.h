#pragma once
// Lines of text a page hands a dialog it opens by class name (through
// TGridDialog or ShowRegisteredDialog): the dialog reads them as it is
// shown; whoever opened the dialog frees them afterwards.

#include <QObject>
#include <QStringList>

#include <utility>

class TParamFreeMe : public QObject {
public:
    explicit TParamFreeMe(QStringList lines = {}) : Lines(std::move(lines)) {}
    QStringList Lines;
};
