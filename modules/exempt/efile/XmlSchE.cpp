/*
 * Writes the Schedule E e-file section from the Dm990SchE answers. Needed decides whether the
 * section goes into the return. CheckForErrors reports every blank answer as fatal. GenXML writes
 * each answer as a Yes/No element and then the explanations that the answers call for. Both loops
 * walk Dm990SchE->Questions() by position and read QuestionsOut at the same index, so the two must
 * keep the same order.
 */
#include "modules/exempt/efile/XmlSchE.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchECalc.h"

using namespace Qt::StringLiterals;

namespace {

// The Yes box of each question on the input page, and the element each
// answer is written as, in record order.
struct TQuestionOut {
    // Control on the InputSchE page that a fatal error for this question points at.
    const char16_t* Control;
    // XML element that the question's answer is written as.
    const char16_t* Tag;
};
// Indexed by the position of each entry in TDm990SchE::Questions(), so that list must have no more
// than these 18 entries and must keep this order.
const TQuestionOut QuestionsOut[18] = {
    {u"QoCheckBox17", u"NondiscriminatoryPolicyStmtInd"}, {u"QoCheckBox1", u"PolicyStmtInBrochuresEtcInd"},
    {u"QoCheckBox5", u"PlcyPblczdViaBroadcastMediaInd"},  {u"QoCheckBox3", u"MaintainRacialCompRecsInd"},
    {u"QoCheckBox7", u"MaintainScholarshipsRecsInd"},     {u"QoCheckBox9", u"MaintainCpyOfBrochuresEtcInd"},
    {u"QoCheckBox11", u"MaintainCpyOfAllSolInd"},         {u"QoCheckBox13", u"DiscriminateRaceStdntsRghtsInd"},
    {u"QoCheckBox15", u"DiscriminateRaceAdmissPlcyInd"},  {u"QoCheckBox19", u"DiscriminateRaceEmplmFcultyInd"},
    {u"QoCheckBox21", u"DiscriminateRaceSchsInd"},        {u"QoCheckBox23", u"DiscriminateRaceEducPlcyInd"},
    {u"QoCheckBox25", u"DiscriminateRaceUseOfFcltsInd"},  {u"QoCheckBox27", u"DiscriminateRaceAthltProgInd"},
    {u"QoCheckBox29", u"DiscriminateRaceOtherActyInd"},   {u"QoCheckBox31", u"GovernmentFinancialAidRcvdInd"},
    {u"QoCheckBox33", u"GovernmentFinancialAidRvkdInd"},  {u"QoCheckBox35", u"ComplianceWithRevProc7550Ind"},
};

}  // namespace

// Needs both a loaded Schedule E module and the Schedule E input page in use.
bool TIRS990ScheduleE::Needed() { return Dm990SchE && TDm990SchE::InputSchEGetInUse(); }

bool TIRS990ScheduleE::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    // Without NForms the errors are still added, with a null page.
    TQoformInfo* page = NForms ? NForms->InputSchE : nullptr;
    const auto questions = Dm990SchE->Questions();
    for (size_t i = 0; i < questions.size(); ++i)
        if (questions[i].Answer->Text().trimmed().isEmpty())
            errors.AddFatal(page, QString::fromUtf16(QuestionsOut[i].Control),
                            u"Line "_s + questions[i].Line + u" must be answered on Schedule E"_s);
    return errors.HasErrors();
}

void TIRS990ScheduleE::GenXML()
{
    const TDm990SchE& e = *Dm990SchE;
    const auto questions = e.Questions();
    for (size_t i = 0; i < questions.size(); ++i)
        YesOrNo(QString::fromUtf16(QuestionsOut[i].Tag), questions[i].Answer);
    // Writes an explanation only when its answer asks for one and a note exists, so a note that is
    // not asked for is dropped.
    const auto note = [this](const QString& key, bool asked, const QString& reference) {
        if (asked && HasNote(key))
            AddExplanation(reference, NoteXmlText(key));
    };
    note(TDm990SchE::PubDiscrimKey, true, u"Line 3"_s);
    note(TDm990SchE::MaintainRecsKey, e.RecordsNotKept(), u"Line 4"_s);
    note(TDm990SchE::RacismKey, e.Discriminates(), u"Line 5"_s);
    note(TDm990SchE::ReceivesAidKey, e.GovernmentAid(), u"Line 6"_s);
    note(TDm990SchE::RaceCompliantKey, e.NotCompliant(), u"Line 7"_s);
}
