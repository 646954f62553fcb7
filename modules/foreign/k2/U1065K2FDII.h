#pragma once
// Schedule K-2 of a partnership return, Part III Section 3: the
// foreign-derived intangible income deduction's apportionment factors by
// sourcing and category.

#include "modules/foreign/k2/K2GridPage.h"

class TFm1065K2FDII final : public TFmK2GridPage {
public:
    explicit TFm1065K2FDII(QWidget* parent = nullptr);
    ~TFm1065K2FDII() override;

    void sbRcptsOthClick();
    void sbCOGOthClick();
    void sbDeducOthClick();
    void sbOthOthClick();

protected:
    TclcK2Grid* Calculator() const override;
    void CreateAllRecs() override;
    const std::vector<TK2GridLine>& Lines() const override;
    const std::vector<TK2GridColumn>& Columns() const override;
};
