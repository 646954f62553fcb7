#pragma once
// The first page of a pass-through client: the entity as its client record
// names it (name, EIN, client type, year end) and the tax year, shown and
// not entered here: they change in the client list's Edit.

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

class TFmPassThruGen final : public TPageForm {
public:
    explicit TFmPassThruGen(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;

    TSEdit* edName = nullptr;
    TSEdit* edEIN = nullptr;
    TSEdit* edTaxYear = nullptr;
    TSEdit* edFYEnd = nullptr;
    TQoLabel* lbClientType = nullptr;
    TQoLabel* lbNotPrepared = nullptr;
};
