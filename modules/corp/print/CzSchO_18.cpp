// Schedule O (Form 1120), page 1: the apportionment plan's answers. The
// boxes are Dm1120SchO's answers; the dates are the print event's slots,
// each as its month and day and its year.
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/print/PrintLayout.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/pages/CorpPageDefs.h"
#include "modules/corp/print/CzSidePrint.h"

using namespace Qt::StringLiterals;

class TFmCzSchO_18 final : public TPrintPageForm {
public:
    explicit TFmCzSchO_18(QWidget* parent = nullptr);
};

namespace {

const TRastinClass RegisteredFmCzSchO_18 = RegisterCorpClass<TFmCzSchO_18>(u"TFmCzSchO_18");

QString CzSchO1_O(const char16_t* name) { return CzSide_M(u"Dm1120SchO", name); }

// Boxes that share one answer: each marks the answer given for it.
void CzSchO1_MarkWhen(TQoElement* box, const char16_t* answer)
{
    box->OnPrintX = [answer = QString::fromUtf16(answer)](ICalcElement* value) {
        return value && value->Text() == answer;
    };
}

}  // namespace

TFmCzSchO_18::TFmCzSchO_18(QWidget* parent) : TPrintPageForm(parent)
{
    SetScrollBack(u"Sch O p1"_s, u"2021"_s);
    SetHeader(u"Schedule O (Form 1120)"_s,
              u"Consent Plan and Apportionment Schedule for a Controlled Group"_s, u"Page 1"_s);
    TPrintLayout l(*this);
    CzSide_NameAndEIN(l);
    l.Part(u"Part I"_s, u"Apportionment Plan Information"_s);

    const QString group = CzSchO1_O(u"ceSchOGroupType");
    l.Fields(u"1"_s, {{u"Type of controlled group:"_s, QString()}});
    const std::vector<TQoElement*> type =
        l.Fields(QString(), {CzSide_Box(u"a  Parent-subsidiary group"_s, group),
                             CzSide_Box(u"b  Brother-sister group"_s, group), CzSide_Box(u"c  Combined group"_s, group),
                             CzSide_Box(u"d  Life insurance companies only"_s, group)});
    const char16_t* const groups[] = {u"Parent", u"Brother", u"Combined", u"Life"};
    for (size_t n = 0; n < type.size(); ++n)
        CzSchO1_MarkWhen(type[n], groups[n]);

    const QString calendar = CzSchO1_O(u"ceSchOCalenderYear");
    l.Fields(u"2"_s, {{u"This corporation has been a member of this group:"_s, QString()}});
    l.Fields(QString(), {CzSide_Box(u"a  For the entire year."_s, calendar),
                         CzSide_Box(u"b  From"_s, calendar, bpXFalse), CzSide_Value(QString(), CzSide_S(1), 5),
                         CzSide_Value(u", 20"_s, CzSide_S(2), 2), CzSide_Value(u"until"_s, CzSide_S(3), 5),
                         CzSide_Value(u", 20"_s, CzSide_S(4), 2)});

    const QString consent = CzSchO1_O(u"ceSchOConsent");
    l.Fields(u"3"_s, {{u"This corporation consents and represents to:"_s, QString()}});
    std::vector<TQoElement*> consents;
    consents.push_back(
        l.Fields(QString(), {CzSide_Box(u"a  Adopt an apportionment plan for the tax year ending"_s, consent),
                             CzSide_Value(QString(), CzSide_S(9), 5), CzSide_Value(u", 20"_s, CzSide_S(10), 2),
                             {u"and all taxable years thereafter."_s, QString()}})[0]);
    consents.push_back(
        l.Fields(QString(), {CzSide_Box(u"b  Amend the current apportionment plan for the tax year ending"_s, consent),
                             CzSide_Value(QString(), CzSide_S(7), 5), CzSide_Value(u", 20"_s, CzSide_S(8), 2),
                             {u"and all taxable years thereafter."_s, QString()}})[0]);
    consents.push_back(l.Fields(
        QString(), {CzSide_Box(u"c  Terminate the current apportionment plan and not adopt a new plan."_s, consent)})[0]);
    consents.push_back(
        l.Fields(QString(),
                 {CzSide_Box(u"d  Terminate the current plan and adopt a new plan for the tax year ending"_s, consent),
                  CzSide_Value(QString(), CzSide_S(11), 5), CzSide_Value(u", 20"_s, CzSide_S(12), 2),
                  {u"and all taxable years thereafter."_s, QString()}})[0]);
    const char16_t* const answers[] = {u"Adopt", u"Amend", u"Terminate", u"Redo"};
    for (size_t n = 0; n < consents.size(); ++n)
        CzSchO1_MarkWhen(consents[n], answers[n]);

    const QString voluntary = CzSchO1_O(u"ceSchOVoluntary");
    l.Fields(u"4"_s, {{u"If you checked box 3c or 3d, the termination of the current plan was:"_s, QString()}});
    const std::vector<TQoElement*> why =
        l.Fields(QString(), {CzSide_Box(u"a  Elected by the component members"_s, voluntary),
                             CzSide_Box(u"b  Required for the component members"_s, voluntary)});
    // Only a plan terminated was elected or required: with any other
    // consent an answer left from before prints nowhere.
    for (const auto& [box, answer] : {std::pair{why[0], u"V"}, std::pair{why[1], u"I"}})
        box->OnPrintX = [answer = QString::fromUtf16(answer)](ICalcElement* value) {
            const QString given = Dm1120SchO ? Dm1120SchO->ceSchOConsent->Text() : QString();
            return value && value->Text() == answer && (given == u"Terminate"_s || given == u"Redo"_s);
        };

    const QString plan = CzSchO1_O(u"ceSchOAppPlan");
    l.Fields(u"5"_s, {{u"If you did not check a box on line 3, the status of the group's apportionment plan:"_s,
                       QString()}});
    const std::vector<TQoElement*> none = l.Fields(
        QString(), {CzSide_Box(u"a  No apportionment plan is in effect and none is being adopted."_s, plan)});
    const std::vector<TQoElement*> exists =
        l.Fields(QString(), {CzSide_Box(u"b  A plan is already in effect. It was adopted for the tax year ending"_s, plan),
                             CzSide_Value(QString(), CzSide_S(5), 5), CzSide_Value(u", 20"_s, CzSide_S(6), 2)});
    CzSchO1_MarkWhen(none[0], u"None");
    CzSchO1_MarkWhen(exists[0], u"Exists");

    l.YesNo(u"6"_s,
            u"If all the members of this group are adopting or amending a plan for a tax year after the due date "
            u"(including extensions) of this corporation's return, is there at least one year remaining on the "
            u"statute of limitations for assessing any resulting deficiency?"_s,
            CzSchO1_O(u"ceSchOOneYearRemaining"));
    l.Fields(QString(), {{u"a  If \"Yes,\" check the applicable box:"_s, QString()}});
    l.Fields(QString(), {CzSide_Box(u"(1) The statute of limitations for this year will expire on"_s, CzSide_S(17),
                                    bpXFalse),
                         CzSide_Value(QString(), CzSide_S(18), 5), CzSide_Value(u", 20"_s, CzSide_S(19), 2)});
    l.Fields(QString(), {CzSide_Box(u"(2) On"_s, CzSide_S(17)), CzSide_Value(QString(), CzSide_S(20), 5),
                         CzSide_Value(u", 20"_s, CzSide_S(21), 2),
                         {u", this corporation agreed with the IRS to extend the statute for assessment until"_s,
                          QString()},
                         CzSide_Value(QString(), CzSide_S(22), 5), CzSide_Value(u", 20"_s, CzSide_S(23), 2)});
    l.Check(u"7"_s, u"The corporation has a short tax year that does not include December 31."_s,
            CzSchO1_O(u"ceSchOShortTaxYr"));
    CzSide_BoldAllButSignature(*this);
}
