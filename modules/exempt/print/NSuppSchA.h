#pragma once
// The statements of Schedule A (Form 990), printed after its pages as
// "Sch A - Supp n": the supported organizations past the five rows of Part I
// line 12g, the other income of Parts II and III, and the preparer's
// explanations that Parts II, IV and V ask for (Part VI of the form).
//
// The print list hands TSuppSchSchA to TPrintSuppBase::PrintPrepare, with
// the link of the statement pages in TSchALinkParameters.

#include "host/app/print/SuppSch.h"

#include <functional>

class TDmNClc;

// Where a statement page leads when the preparer follows its link.
class TSchALinkParameters : public TClassParameters {
public:
    explicit TSchALinkParameters(std::function<TQoformInfo*(TQoformInfo*)> linkForm)
        : LinkForm(std::move(linkForm))
    {
    }
    std::function<TQoformInfo*(TQoformInfo*)> LinkForm;
};

class TSuppSchSchA final : public TPrintSuppBase {
public:
    explicit TSuppSchSchA(TClassParameters* parameters = nullptr);

    // The statement kinds the return needs (0 to 24), in kind order;
    // nothing when Schedule A is not in use.
    void PrintAllPages() override;
    // A print page of class "TFmNz990SchASupp" named "Sch A - Supp n",
    // linked to the Part II input page.
    void SetFormInfo(TQoformInfo* info) override;

    // The statement's data lines: every page below its band and name row.
    static constexpr int TopLine = 8;
    static constexpr int PageLength = 62;

private:
    TDmNClc* FDm;
    std::function<TQoformInfo*(TQoformInfo*)> FLinkForm;
};

// The supported organizations of Part I line 12g, when there are more than
// the form has rows for.
class TPrintSchASupportedOrg final : public TPrintGeneric {
public:
    TPrintSchASupportedOrg(TObjSuppSchs* set, TClassParameters* parameters);
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};
