#pragma once
// The return the federal sections' tests write: nothing but the sections a
// test lists, of one fixed year, and no error dialog to stop a run.

#include "host/app/efile/XmlReturn.h"

#include <QString>

#include <functional>
#include <utility>

class TFedReturn : public TxmlReturn {
public:
    explicit TFedReturn(std::function<void(TFedReturn&)> list)
        : TxmlReturn(QStringLiteral("Return"), nullptr), List(std::move(list))
    {
        SetReturnYear(2023);
    }
    void GenFormList() override { List(*this); }
    bool ShowErrorDialog() override { return false; }
    std::function<void(TFedReturn&)> List;
};
