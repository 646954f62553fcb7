#pragma once
// The host's common data module (global DmCommon): the numbered print slots
// that print events fill and print pages read ("DmCommon.cePrint1" ..
// "DmCommon.cePrint272"), and what every return reads of the host while it
// prints: the print date, the paid preparer and the firm, the electronic
// return originator's firm name and the return's fiscal-year dates. Nothing
// here is stored in a data file of its own; the returns keep its bank record
// in theirs. The application creates it once; it registers its calculation
// layer as "DmCommon".

#include "host/runtime/calc/DataModule.h"

#include <array>

class TFirmInfo;

class TDmCommon final : public TControlledDataModule {
public:
    static constexpr int PrintSlotCount = 272;

    // The first one made becomes DmCommon until it goes.
    TDmCommon();
    ~TDmCommon() override;

    // Print slot n, 1 to 272; raises ECalcError naming the slot otherwise.
    TCalcElement* cePrint(int n) const;
    // Empties every print slot.
    void ClearPrintElements();
    // The print slots, the return's year and its payment record go with the
    // client; the print date, the preparer and the firm belong to the run.
    void EmptyForNextClient() override;
    // The paid preparer's printed name into the slots of a page's preparer
    // block: a name too long for the name's box (over 21 characters) is
    // broken into two lines, the first over the second; a shorter one takes
    // the second line alone. With the preparer-signature setting on, the
    // name also goes into the signature's slot.
    void PutPreparerName(const QString& name, int firstLineSlot, int secondLineSlot, int signatureSlot);

    // Today as the print date, the fiscal year of the open client (from the
    // application object; the calendar year of the tax year when no client
    // is open) with no short year, and the signed-in preparer's block.
    void InitializeReturnDates();
    // The first day of the return's year: the short year's begin date when
    // one is set, else the fiscal year's.
    QString GetFYBegin() const;
    // The paid-preparer block and the firm names from a preparer record.
    void SetPreparerInformation(const TFirmInfo& firm);

    TLimboHeader* ioPrint = nullptr;
    TLimboHeader* ioCommon = nullptr;
    TCalcElement* cePrintDate = nullptr;    // "mm/dd/yyyy"
    TCalcElement* ceEROFirmName = nullptr;  // electronic return originator's firm
    TCalcElement* cePrintPreparer = nullptr;  // "Y": print the paid-preparer block
    TCalcElement* cePrintSignDate = nullptr;  // "Y": the print date goes beside the preparer's signature
    TCalcElement* cePrintPrepSignature = nullptr;  // "Y": the preparer's name prints as the signature
    TCalcElement* cePrepName = nullptr;
    TCalcElement* cePrepSSN = nullptr;
    TCalcElement* cePrepPTIN = nullptr;
    TCalcElement* cePrepSelfEmployed = nullptr;
    TCalcElement* cePrepPhone = nullptr;
    TCalcElement* ceFirmName = nullptr;  // the name the firm prints under
    TCalcElement* ceFirmAddr = nullptr;
    TCalcElement* ceFirmCity = nullptr;  // "City, ST 12345"
    TCalcElement* ceFirmEIN = nullptr;
    TCalcElement* ceFirmPhone = nullptr;  // the firm's own, else the preparer's
    TCalcElement* ceShortYear = nullptr;  // begin date of a short year, else empty
    TCalcElement* ceFYBegin = nullptr;
    TCalcElement* ceFYEnd = nullptr;

    // "BANKXML$": the electronic payment and refund account, kept by each
    // return in its own data file. Positions beyond the named fields are
    // carried as read.
    TSimpleHeader* ioBank = nullptr;
    TCalcElement* ceBankRTN = nullptr;          // 1: routing transit number
    TCalcElement* ceBankAcctNo = nullptr;       // 2: account number
    TCalcElement* ceBankAcctType = nullptr;     // 3: "1" checking, "2" savings
    TCalcElement* ceBankDirectDebit = nullptr;  // 4: "Y" pay by electronic withdrawal, "N" not
    TCalcElement* ceBankDebitDate = nullptr;    // 5: requested payment date, "mm/dd/yy"
    TCalcElement* ceBankDebitAmount = nullptr;  // 6: whole dollars
    TCalcElement* ceBankPhone = nullptr;        // 7: the taxpayer's daytime phone

    // Whether the open return's payment record asks for an electronic
    // withdrawal ("Y" in ceBankDirectDebit). A record that does not answer
    // yet answers No, unless askPreparer is set: the preparer is then asked
    // (through the application object's Confirm) and the answer is kept in
    // the record, so the question comes once.
    bool NeedsPayment(bool askPreparer);

private:
    std::array<TCalcElement*, PrintSlotCount + 1> FSlots{};
};

extern TDmCommon* DmCommon;
