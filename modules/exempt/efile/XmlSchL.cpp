#include "modules/exempt/efile/XmlSchL.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"

using namespace Qt::StringLiterals;

namespace {

// A name the schedule sends as a person's: the person kind of the lists, or
// "P".
bool IsSchLPerson(const QString& typeOfName) { return typeOfName == PERSON_NAME() || typeOfName == u"P"; }

}  // namespace

bool TIRS990ScheduleL::Needed() { return Dm990SchL && TDm990SchL::InputSchLGetInUse(); }

bool TIRS990ScheduleL::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    const TDm990SchL& l = *Dm990SchL;
    TQoformInfo* page = NForms ? NForms->InputSchL : nullptr;
    const bool ez = TDm990SchL::IsEZ();
    // Every warning goes to the Schedule L page under the control given.
    const auto warn = [&](const QString& control, const QString& message) {
        errors.AddWarning(page, control, message);
    };
    // Part 1's warning points at Button1, the Add control of its list.
    if (TDm990SchL::HasSchLExcessBene() && l.soSchLExcessBenTrans->RowCount() == 0)
        warn(u"Button1"_s, ez ? u"Schedule L, Part 1, should be filled out when 990-EZ, line 40b is checked, \"Yes\""_s
                              : u"Schedule L, Part 1, should be filled out when 990, Part 4, line 25a or 25b is "
                                u"checked, \"Yes\""_s);
    if (TDm990SchL::HasSchLLoans()) {
        TCalcSchedule* loans = l.soSchLLoanToFrIntPrsn;
        if (loans->RowCount() == 0)
            warn(u"SEdit4"_s, ez ? u"Schedule L, Part 2, should be filled out when 990-EZ, line 38a is checked, "
                                   u"\"Yes\""_s
                                 : u"Schedule L, Part 2, should be filled out when 990, Part 4, line 26a or 26b is "
                                   u"checked, \"Yes\""_s);
        // Every loan row must hold T or F; any other value, an empty one included, is fatal and
        // quotes the row's Name. GenXML writes such a row as a loan from the organization.
        for (int row = 0; row < loans->RowCount(); ++row) {
            const QString toFrom = l.Cell(loans, row, u"LoanToFromOrg");
            if (toFrom != u"T" && toFrom != u"F")
                errors.AddFatal(page, u"SEdit4"_s,
                                u"Cannot tell if loan is (T)o or (F)rom organization on Schedule L, Part 2 ("_s
                                    + l.Cell(loans, row, u"Name") + u")"_s);
        }
    }
    if (TDm990SchL::HasSchLGrants() && l.soSchLGrantAsstIntPrsn->RowCount() == 0)
        warn(u"SEdit6"_s, u"Schedule L, Part 3, should be filled out when 990, Part 4, line 27 is checked, \"Yes\""_s);
    if (TDm990SchL::HasSchLBusTrans() && l.soSchLBusTransIntPrsn->RowCount() == 0)
        warn(u"SEdit7"_s, u"Schedule L, Part 4, should be filled out when 990, Part 4, line 28a, 28b, or 28c is "
                          u"checked, \"Yes\""_s);

    // The names each part sends as a person's, in the parts GenXML writes.
    // Part 1's rows are on the page; the other parts' open from their
    // indicator.
    const auto persons = [&](TCalcSchedule* t, const char16_t* column, const QString& control, bool onPage,
                             const QString& field) {
        // Only rows that IsSchLPerson accepts are checked, so business rows pass whatever their
        // length. Part 1's rows, on the page, get "row,SEdit8" as control, while the other parts
        // get their bare indicator control. The label shows row + 1, so the second loan row reads
        // "row 2".
        for (int row = 0; row < t->RowCount(); ++row)
            if (IsSchLPerson(l.Cell(t, row, u"TypeOfName")))
                errors.CheckPersonName(page, onPage ? QString::number(row) + u',' + control : control,
                                       field + u", row "_s + QString::number(row + 1),
                                       l.Cell(t, row, column));
    };
    if (TDm990SchL::HasSchLExcessBene())
        persons(l.soSchLExcessBenTrans, u"NameDisqualPerson", u"SEdit8"_s, true,
                u"Schedule L, Part 1, (a) Name of disqualified person"_s);
    if (TDm990SchL::HasSchLLoans())
        persons(l.soSchLLoanToFrIntPrsn, u"Name", u"SEdit4"_s, false,
                u"Schedule L, Part 2, (a) Name of interested person"_s);
    // Parts III and IV are checked only on a 990, since GenXML returns before them on a 990-EZ.
    if (!ez && TDm990SchL::HasSchLGrants())
        persons(l.soSchLGrantAsstIntPrsn, u"NameIntPerson", u"SEdit6"_s, false,
                u"Schedule L, Part 3, (a) Name of interested person"_s);
    if (!ez && TDm990SchL::HasSchLBusTrans())
        persons(l.soSchLBusTransIntPrsn, u"NameIntPerson", u"SEdit7"_s, false,
                u"Schedule L, Part 4, (a) Name of interested person"_s);
    return errors.HasErrors();
}

// A person's name for "P" or the person kind of Part I's list, else a
// business's.
void TIRS990ScheduleL::AddName(const QString& typeOfName, const QString& name)
{
    if (IsSchLPerson(typeOfName))
        AddPerson(u"PersonNm"_s, name);
    else
        AddBusName(u"BusinessName"_s, name);
}

void TIRS990ScheduleL::GenXML()
{
    const TDm990SchL& l = *Dm990SchL;
    const auto cell = [&l](TCalcSchedule* table, int row, QStringView column) { return l.Cell(table, row, column); };

    if (TDm990SchL::HasSchLExcessBene()) {
        TCalcSchedule* t = l.soSchLExcessBenTrans;
        for (int row = 0; row < t->RowCount(); ++row) {
            StartElement(u"DisqualifiedPersonExBnftTrGrp"_s);
            AddName(cell(t, row, u"TypeOfName") == PERSON_NAME() ? u"P"_s : u"B"_s,
                    cell(t, row, u"NameDisqualPerson"));
            AddIt(u"RlnDisqualifiedPersonOrgTxt"_s, cell(t, row, u"RelationshipToOrg"));
            // The description is the row's note under DescriptionKey; the test shows a line break
            // in it written as a blank.
            AddIt(u"TransactionDesc"_s, TProgramNote::GetXmlText(TDm990SchL::RowNotes(t, row),
                                                                   TDm990SchL::DescriptionKey));
            YesOrNo(u"TransactionCorrectedInd"_s, cell(t, row, u"Corrected"));
            EndElement(u"DisqualifiedPersonExBnftTrGrp"_s);
        }
        // The two tax amounts follow all of Part I's rows, inside the same indicator test.
        AddIt(u"TaxImposedAmt"_s, l.ceLp1AmtTxImposed);
        AddIt(u"TaxReimbursedAmt"_s, l.ceLp1AmtTxReimbrs);
    }

    if (TDm990SchL::HasSchLLoans()) {
        TCalcSchedule* t = l.soSchLLoanToFrIntPrsn;
        for (int row = 0; row < t->RowCount(); ++row) {
            StartElement(u"LoansBtwnOrgInterestedPrsnGrp"_s);
            AddName(cell(t, row, u"TypeOfName"), cell(t, row, u"Name"));
            AddIt(u"RelationshipWithOrgTxt"_s, cell(t, row, u"RelationLoan"));
            AddIt(u"LoanPurposeTxt"_s, cell(t, row, u"Purpose"));
            // Only "T" writes the to-organization box; every other value writes the
            // from-organization box. Whichever is chosen is written marked.
            CheckYes(cell(t, row, u"LoanToFromOrg") == u"T" ? u"LoanToOrganizationInd"_s
                                                             : u"LoanFromOrganizationInd"_s,
                     true);
            AddIt(u"OriginalPrincipalAmt"_s, cell(t, row, u"OrigPrincipleAmt"));
            AddIt(u"BalanceDueAmt"_s, cell(t, row, u"BalanceDue"));
            YesOrNo(u"DefaultInd"_s, cell(t, row, u"InDefault"));
            YesOrNo(u"BoardOrCommitteeApprovalInd"_s, cell(t, row, u"ApprvBoardComm"));
            YesOrNo(u"WrittenAgreementInd"_s, cell(t, row, u"WrittenAgreemant"));
            EndElement(u"LoansBtwnOrgInterestedPrsnGrp"_s);
        }
        // The total is the calculated element, not summed here; the test reads 12000 after
        // CalculateAllSchedules.
        AddIt(u"TotalBalanceDueAmt"_s, l.ceLp2LoanToFrBal);
    }

    // A 990-EZ files Parts I and II only, whatever rows a 990 year left.
    if (TDm990SchL::IsEZ())
        return;

    if (TDm990SchL::HasSchLGrants()) {
        TCalcSchedule* t = l.soSchLGrantAsstIntPrsn;
        for (int row = 0; row < t->RowCount(); ++row) {
            StartElement(u"GrntAsstBnftInterestedPrsnGrp"_s);
            AddName(cell(t, row, u"TypeOfName"), cell(t, row, u"NameIntPerson"));
            AddIt(u"RelationshipWithOrgTxt"_s, cell(t, row, u"RelatnIntPrsnOrg"));
            AddIt(u"CashGrantAmt"_s, cell(t, row, u"Grant"));
            AddIt(u"TypeOfAssistanceTxt"_s, cell(t, row, u"Assistance"));
            AddIt(u"AssistancePurposeTxt"_s, cell(t, row, u"Purpose"));
            EndElement(u"GrntAsstBnftInterestedPrsnGrp"_s);
        }
    }

    if (TDm990SchL::HasSchLBusTrans()) {
        TCalcSchedule* t = l.soSchLBusTransIntPrsn;
        for (int row = 0; row < t->RowCount(); ++row) {
            StartElement(u"BusTrInvolveInterestedPrsnGrp"_s);
            const QString name = cell(t, row, u"NameIntPerson");
            // A blank or whitespace-only name leaves out the whole NameOfInterested wrapper, while
            // the rest of the group is still written.
            if (!name.trimmed().isEmpty()) {
                StartElement(u"NameOfInterested"_s);
                AddName(cell(t, row, u"TypeOfName"), name);
                EndElement(u"NameOfInterested"_s);
            }
            AddIt(u"RelationshipDescriptionTxt"_s, cell(t, row, u"RelatnIntPrsnOrg"));
            AddIt(u"TransactionAmt"_s, cell(t, row, u"AmtTransaction"));
            AddIt(u"TransactionDesc"_s, TProgramNote::GetXmlText(TDm990SchL::RowNotes(t, row),
                                                                   TDm990SchL::DescriptionKey));
            YesOrNo(u"SharingOfRevenuesInd"_s, cell(t, row, u"SharOrgRevenue"));
            EndElement(u"BusTrInvolveInterestedPrsnGrp"_s);
        }
    }
}
