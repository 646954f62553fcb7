#include "modules/foreign/DgK2NewRec.h"

using namespace Qt::StringLiterals;

void TRequiredInfo::SetDlgType(const QString& value)
{
    DlgType = value;
    const auto bit = [](TEditType type) { return TEditTypes(1u << type); };
    if (value == u"Deducs"_s)
        EditTypes = bit(etLine) | bit(etCategory) | bit(etSource);
    else if (value == u"Income"_s)
        EditTypes = bit(etLine) | bit(etCountry) | bit(etCode) | bit(etCategory) | bit(etSource);
    else if (value == u"OilNGas"_s)
        EditTypes = bit(etCountry) | bit(etCode) | bit(etCategory);
    else if (value == u"OthDed"_s || value == u"RcptsBySIC"_s)
        EditTypes = bit(etCategory) | bit(etSource);
    else if (value == u"OthInc"_s)
        EditTypes = bit(etCountry) | bit(etCode) | bit(etCategory) | bit(etSource);
    else
        EditTypes = 0;
}

// Not built yet: the controls, the enabling and the checks.
TFmDgK2NewRec::TFmDgK2NewRec(QWidget* parent) : TQoDialog(parent), ReqInfo(std::make_unique<TRequiredInfo>())
{
    HelpContext = 21099;
}

TFmDgK2NewRec::~TFmDgK2NewRec() = default;

void TFmDgK2NewRec::QoDialogShow() {}
void TFmDgK2NewRec::QoDialogCloseQuery(bool& canClose) { canClose = true; }
void TFmDgK2NewRec::QoDialogClose() {}
void TFmDgK2NewRec::bbOKClick() {}
void TFmDgK2NewRec::bbCancelClick() { CancelClick(); }
void TFmDgK2NewRec::cmLineDropDown() {}
void TFmDgK2NewRec::cmLineCloseUp() {}
void TFmDgK2NewRec::cmCountryChange() {}
void TFmDgK2NewRec::cmCodeChange() {}
void TFmDgK2NewRec::cmCategoryChange() {}
void TFmDgK2NewRec::cmSrcChange() {}
void TFmDgK2NewRec::EnableEdits() {}
void TFmDgK2NewRec::InitializeLineCombo() {}
void TFmDgK2NewRec::InitializeCategoryCombo() {}
QString TFmDgK2NewRec::IsDeducSingleCategoryLine() const { return {}; }
bool TFmDgK2NewRec::IsIncomeTotalOnlyLine(const QString&) const { return false; }
bool TFmDgK2NewRec::LineEntryComplete() const { return false; }
void TFmDgK2NewRec::ShowEntryRequired() {}
void TFmDgK2NewRec::SetFormResults() {}
