#pragma once
// Schedule A of Forms 990 and 990-EZ ("IRS990ScheduleA"): why the
// organization is no private foundation, its support schedules, the answers
// of a supporting organization and the distribution requirement of a Type III
// non-functionally integrated one, with the preparer's explanations.
//
// The indicators and conditional answers are read from the print slots that
// the Schedule A print pages fill: the section raises a page's print event
// right before it reads that page's slots (every print page shares the
// slots), so what is filed and checked is what prints.

#include "host/app/efile/XmlForm.h"

#include <QString>

#include <array>

class ICalcElement;
class TErrorEntry;

class TIRS990ScheduleA : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;

    // A supported organization of line 12g is reported only when its row has
    // a name, an EIN with digits, a type, the governing-documents answer and
    // both support amounts.
    static bool ValidSupportingOrg(int row);
    static int TotalSupportedOrgsReported();
    // Part V Section E is filed when there is anything to distribute, carry
    // or make up.
    static bool NeedsPart5SectionE();


private:
    using TFiveYears = std::array<const ICalcElement*, 6>;  // (a) .. (e), total
    void GenSupportByYear(const QString& name, const TFiveYears& values, bool always);
    void GenSupportedOrg(const QString& name);
    void GenPart2();
    void GenPart3();
    void GenPart4();
    void GenPart5();
    void GenNotes();
    void AddNote(const QString& reference, const QString& key);
    // A current-year percentage as a ratio of five decimals, at most 1: zero
    // (and, with emptyIsZero, an empty one) is "0.00000", above 100 is
    // "1.00000".
    void AddCappedRatio(const QString& name, const ICalcElement* percentage, bool emptyIsZero);
    // A yes/no answer only when it was given: an answer that a page leaves
    // empty (its gating question was not "Yes") is left out.
    void Answer(const QString& name, const QString& text);
    void Answer(const QString& name, const ICalcElement* element);

    void CheckPart1(TErrorEntry& errors);
    void CheckPart2(TErrorEntry& errors);
    void CheckPart3(TErrorEntry& errors);
    void ErrorInPart4(TErrorEntry& errors);
    void ErrorInPart5(TErrorEntry& errors);
    // Form 990-EZ Part I line 1, or Form 990 Part VIII line 1h column A.
    static qint64 Contributions();
    static bool IsEZ();
};
