#pragma once
// The supporting statements of the corporation's e-file return behind the
// "other" lines of Form 1120: other income and other deductions of page 1,
// the noncash contributions, the other refundable credits of Schedule J,
// the "other" lines of Schedule L and the other increases and decreases of
// Schedule M-2. Each is one document the return lists; its Needed says
// whether the return has anything for it to say, and the form line it
// explains refers to it by its document id.
//
// Every statement reads DmCClc. Its checks stop a return whose entries the
// IRS types refuse, sending the preparer to the line the list belongs to.

#include "host/app/efile/XmlForm.h"

class TErrorEntry;
class TQoformInfo;

// ---- values entered for the IRS
// Why a value the preparer entered cannot go into its IRS type, "" when it
// fits or nothing was entered: an amount (whole dollars, 15 digits), an
// EIN (nine digits), a business name (one or two lines of 75 characters).
QString Xml1120AmountRefusal(const QString& text);
QString Xml1120EINRefusal(const QString& text);
QString Xml1120NameRefusal(const QString& line1, const QString& line2 = {});
// A refusal as a fatal error on the page and control where the value was
// entered, `what` naming the entry ("Other income, row 2, amount"). True
// when there was one.
bool Xml1120Refuse(TErrorEntry& errors, TQoformInfo* page, const QString& control, const QString& what,
                   const QString& refusal);

// ---- statements

// "ItemizedOtherIncomeSchedule": one group per row with an amount; a row
// naming a partnership (its EIN, address or city) is written as one.
class TxmItemizedOtherIncomeSchedule final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
};

// "ItemizedOtherDeductionSchedule": the preparer's list, then the meals
// and the amortization Form 1120 adds to line 26.
class TxmItemizedOtherDeductionSchedule final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
    // The meals deductible on line 26 in the return year.
    static qint64 Meals(int year);
};

// "CharitableContriStatement": the noncash contributions that need no
// Form 8283.
class TxmCharitableContributionStatement final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
};

// "OtherRefundableCreditsSchedule" of Schedule J.
class TxmOtherRefundableCreditsSchedule final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
};

// A description-and-amount list of Schedule M-2 with its total.
class TxmSchM2ListStatement : public TxmFormDocID {
public:
    enum class TList { Increases, Decreases };
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;

protected:
    explicit TxmSchM2ListStatement(TList list) : FList(list) {}

private:
    TList FList;
};

class TxmItemizedOtherIncreasesSchedule final : public TxmSchM2ListStatement {
public:
    TxmItemizedOtherIncreasesSchedule() : TxmSchM2ListStatement(TList::Increases) {}
};
class TxmItemizedOtherDecreasesSchedule final : public TxmSchM2ListStatement {
public:
    TxmItemizedOtherDecreasesSchedule() : TxmSchM2ListStatement(TList::Decreases) {}
};

// The list behind an "other" line of Schedule L, needed when the line has
// a beginning or an end of the year amount.
class TxmSchLListStatement : public TxmFormDocID {
public:
    enum class TLine { CurrentAssets, Investments, OtherAssets, CurrentLiabilities, OtherLiabilities, Retained };
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;

protected:
    explicit TxmSchLListStatement(TLine line) : FLine(line) {}

private:
    TLine FLine;
};

class TxmItemizedOtherCurrentAssetsSchedule final : public TxmSchLListStatement {
public:
    TxmItemizedOtherCurrentAssetsSchedule() : TxmSchLListStatement(TLine::CurrentAssets) {}
};
class TxmItemizedOtherInvestmentsSch final : public TxmSchLListStatement {
public:
    TxmItemizedOtherInvestmentsSch() : TxmSchLListStatement(TLine::Investments) {}
};
class TxmItemizedOtherAssetsSchedule final : public TxmSchLListStatement {
public:
    TxmItemizedOtherAssetsSchedule() : TxmSchLListStatement(TLine::OtherAssets) {}
};
class TxmItemizedOtherCurrentLiabilitiesSchedule final : public TxmSchLListStatement {
public:
    TxmItemizedOtherCurrentLiabilitiesSchedule() : TxmSchLListStatement(TLine::CurrentLiabilities) {}
};
class TxmItemizedOtherLiabilitiesSchedule final : public TxmSchLListStatement {
public:
    TxmItemizedOtherLiabilitiesSchedule() : TxmSchLListStatement(TLine::OtherLiabilities) {}
};
class TxmRetainedEarningsAppropriatedSchedule final : public TxmSchLListStatement {
public:
    TxmRetainedEarningsAppropriatedSchedule() : TxmSchLListStatement(TLine::Retained) {}
};
