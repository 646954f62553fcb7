/*
 * Checks and writes the e-file section for Schedule B, using the global Dm990SchB module and its
 * soSchBDonors table. CheckForErrors and GenXML both run the page-1 print event through FillPage1
 * first. That way the DmCommon print slots read by SlotYes and Slot hold the organization-type
 * boxes before anything is judged or written. Checks go to the shared error object: page-level
 * ones first, then CheckContributor and CheckContributorNames for each donor row. Writing emits
 * the page-1 indicators, one contributor group per row, then the filtered non-cash and Part 3
 * groups, each tagged with the row's 1-based number so the groups of different parts can be
 * matched.
 */
#include "modules/exempt/efile/XmlSchB.h"

#include "host/app/DmCommon.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/XmlModuleReads.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"

using namespace Qt::StringLiterals;

namespace {

// Dereferences Dm990SchB without a check, so the pointer must be set. Needed returns false without
// it, and CheckForErrors tests it before the first call.
TDm990SchB& B() { return *Dm990SchB; }
QString DonorCell(int row, QStringView column) { return B().Cell(row, column); }
// A cell counts as filled by its schedule item's IsEmpty, not by the text DonorCell returns.
bool DonorFilled(int row, QStringView column) { return !B().soSchBDonors->GetSchItem(row, column)->IsEmpty(); }
using XmlModule::Slot;
// Reads print slot n as a yes/no box. Without DmCommon every slot reads No, so the
// exactly-one-type check fails.
bool SlotYes(int n) { return DmCommon && DmCommon->cePrint(n)->AsBoolean(); }
// Null when NForms is unset; the error calls then receive no page.
TQoformInfo* InputSchB() { return NForms ? NForms->InputSchB : nullptr; }
using XmlModule::Status;
// Only these two kinds carry a name and an address. Every other kind, such as Anonymous or Pd.
// 527(j)(1), is handled as a nameless contributor.
bool IsName(const QString& kind) { return kind == BUS_NAME() || kind == PERSON_NAME(); }

// The kinds of organization boxes of page 1, as its print event fills them.
void FillPage1()
{
    // Must run before any SlotYes or Slot read, since those slots hold only what the last print
    // event put there.
    B().PrintSchB1Print(NForms ? NForms->PrintSchB1 : nullptr);
}

}  // namespace

// The schedule is sent only when the module exists and reports its input page in use.
bool TIRS990ScheduleB::Needed() { return Dm990SchB && B().InputSchBGetInUse(); }

bool TIRS990ScheduleB::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    // Without the module no Schedule B check runs, and the result reflects only errors already on
    // the shared object.
    if (!Dm990SchB)
        return errors.HasErrors();
    TDm990SchB& b = B();
    FillPage1();
    const QString status = Status();
    // C7810 stands for the 501(c)(7), (8) and (10) statuses. These are the only ones allowed more
    // than one rule box and the 2nd special rule.
    const bool c7810 = SchBKind(status) == TSchBKind::C7810;
    TQoformInfo* page = InputSchB();

    // Exactly one of the three type boxes must be Yes. None, as with an empty exempt status, gives
    // this fatal error, and so would two.
    if (int(SlotYes(1)) + int(SlotYes(2)) + int(SlotYes(3)) != 1)
        errors.AddFatal(page, u"rbGenY"_s,
                        u"You must be a 501(c), 4947(a)(1), or 527 organization to file Schedule B"_s);
    // Counts the checked rule boxes. For example, General and 1st special rule both Yes gives 2,
    // which is fatal for a 501(c)(3) but allowed for a 501(c)(7).
    const int rules = int(b.ceBrbGen->AsBoolean()) + int(b.ceBrbSpec1->AsBoolean()) + int(b.ceBrbSpec2->AsBoolean())
                    + int(b.ceBrbSpec3->AsBoolean());
    if (!c7810 && rules > 1)
        errors.AddFatal(page, u"rbGenY"_s,
                        u"Organizations other than 501(c)(7), 501(c)(8) and 501(c)(10) cannot have more than one box "
                        u"checked under the General rule and Special Rules on Schedule B, Page 1"_s);
    // The status is compared as exact text, so only the string "501(c)(3)" passes.
    if (b.ceBrbSpec1->AsBoolean() && status != u"501(c)(3)")
        errors.AddFatal(page, u"rbSpec1Y"_s, u"Schedule B, 1st special rule only applies to 501(c)(3) organizations"_s);
    if (b.ceBrbSpec2->AsBoolean() && !c7810)
        errors.AddFatal(page, u"rbSpec2Y"_s,
                        u"Schedule B, 2nd special rule only applies to 501(c)(7), 501(c)(8) & 501(c)(10) "
                        u"organizations"_s);
    // A total of 0 or less fails; the tests show an empty amount failing too. The 3rd rule alone
    // needs no contributor rows, since the check below leaves it out.
    if (b.ceBrbSpec3->AsBoolean() && b.ceBrbSpec3Amt->AsAmount() <= 0)
        errors.AddFatal(page, u"rbSpec3Y"_s,
                        u"When Schedule B, 3rd special rule is checked, there must also be a value for the total "
                        u"contribution amount"_s);
    if ((b.ceBrbGen->AsBoolean() || b.ceBrbSpec1->AsBoolean() || b.ceBrbSpec2->AsBoolean())
        && b.soSchBDonors->RowCount() == 0)
        errors.AddFatal(page, u"btAdd"_s,
                        u"There must be at least one contributor on Schedule B when (1) the General rule is checked; "
                        u"or (2) one of the first two special rules is checked"_s);

    // Rows are checked even after page-level errors. Within a row, completeness errors come before
    // name errors.
    for (int row = 0; row < b.soSchBDonors->RowCount(); ++row) {
        CheckContributor(row);
        CheckContributorNames(row);
    }
    return errors.HasErrors();
}

void TIRS990ScheduleB::CheckContributorNames(int row)
{
    TErrorEntry& errors = *GetErrorObj();
    // Control ids use the 0-based row and messages the 1-based one: row 0 gives "0,SEdit26" and
    // "contributor #1".
    const QString at = QString::number(row) + u',';
    const QString n = QString::number(row + 1);
    // Only a name sent as a person's is held to the person-name rules; business and nameless kinds
    // are not checked here.
    if (DonorCell(row, u"TypeOfName") == PERSON_NAME())
        errors.CheckPersonName(InputSchB(), at + u"SEdit26"_s,
                               u"Schedule B, Part 1, contributor #"_s + n + u", (b) Name"_s, DonorCell(row, u"Name"));
    // Mirrors GenReligious, which writes a transferee only for Part 3 rows and writes it as a
    // person only for the person kind. A 999 row is therefore never checked.
    if (B().ceBrbSpec2->AsBoolean() && ReligiousRow(row) && DonorCell(row, u"TransfereeType") == PERSON_NAME())
        errors.CheckPersonName(InputSchB(), at + u"SEdit18"_s,
                               u"Schedule B, Part 3, contributor #"_s + n + u", (e) Transferee's name"_s,
                               DonorCell(row, u"Transferee1"));
}

bool TIRS990ScheduleB::ReligiousRow(int row)
{
    // A row belongs to Part 3 at 1,000 or more (1,000 qualifies, 999 does not) and when HasValues
    // accepts Purpose1 and Use1. The 2nd special rule is not tested here; each caller tests it.
    return B().soSchBDonors->GetSchItem(row, u"Cont")->AsAmount() >= 1000 &&
           HasValues(B().soSchBDonors, row, {u"Purpose1"_s, u"Use1"_s});
}

void TIRS990ScheduleB::CheckContributor(int row)
{
    TErrorEntry& errors = *GetErrorObj();
    TQoformInfo* page = InputSchB();
    const QString at = QString::number(row) + u',';
    const QString n = QString::number(row + 1);
    const QString name = DonorCell(row, u"Name");
    const QString kind = DonorCell(row, u"TypeOfName");
    const QString status = Status();

    if (!IsName(kind)) {
        // Anonymous is allowed for 501(c)(3), for 527, and for organizations DmNClc reports as
        // 4947. Its error carries no page or control, so it points at no field.
        const bool anonymousAllowed = status == u"501(c)(3)" || (DmNClc && DmNClc->Is4947()) || status == u"527";
        if (!anonymousAllowed && kind == u"Anonymous")
            errors.AddFatal(u"Schedule B, Contributors, Item "_s + n
                            + u", \"Anonymous\" is a name used for 501(c)(3), 4947(a) and 527 organizations."_s);
        // A nameless contributor needs only a type and an amount. This runs even after the
        // Anonymous error.
        if (!DonorFilled(row, u"Type") || !DonorFilled(row, u"Cont"))
            errors.AddFatal(page, at + u"SEdit28"_s,
                            u"Schedule B, contributor information is incomplete for "_s + name
                                + u".  Aggregate contributions, and type of contributions must be entered"_s);
    } else {
        // Without a name the remaining checks of the row are skipped. A row lacking both name and
        // amount therefore reports only the name.
        if (!DonorFilled(row, u"Name")) {
            errors.AddFatal(page, at + u"SEdit26"_s, u"Schedule B, contributor #"_s + n + u" does not have a name"_s);
            return;
        }
        // State "OC" marks a foreign address, where Country replaces State and City. A foreign row
        // without a city passes, but one without a country is incomplete.
        const bool foreign = DonorCell(row, u"State") == u"OC";
        const QStringList needed = foreign ? QStringList{u"Addr1"_s, u"Country"_s, u"Type"_s, u"Cont"_s}
                                           : QStringList{u"Addr1"_s, u"State"_s, u"City"_s, u"Type"_s, u"Cont"_s};
        if (!AllHaveValues(B().soSchBDonors, row, needed))
            errors.AddFatal(page, at + u"SEdit28"_s,
                            u"Schedule B, contributor information is incomplete for "_s + name
                                + u".  Address, aggregate contributions, and type of contributions must be entered"_s);
    }

    // Uses the same IsNonCash test GenNoncash uses to pick rows, so every non-cash group written
    // has passed this check.
    if (B().IsNonCash(row) && (!DonorFilled(row, u"Desc1") || !DonorFilled(row, u"FMV")))
        errors.AddFatal(page, at + u"SEdit2"_s,
                        u"Noncash property section must include a \"description\" and \"fair market value\" for "_s
                            + name + u" on Schedule B"_s);

    // Part 3 checks apply only under the 2nd special rule and at 1,000 or more, the same threshold
    // as ReligiousRow.
    if (B().ceBrbSpec2->AsBoolean() && B().soSchBDonors->GetSchItem(row, u"Cont")->AsAmount() >= 1000) {
        if (!DonorFilled(row, u"Purpose1") || !DonorFilled(row, u"Use1"))
            errors.AddFatal(page, at + u"SEdit6"_s,
                            u"Part 3 of Schedule B must include a \"Purpose\" and \"Use\" for "_s + name);
        const QStringList place{u"TransfereeAddr"_s, u"TransfereeState"_s, u"TransfereeCity"_s};
        // The transferee address is judged only when HasValues accepts the place fields. A failure
        // gives a warning, not a fatal error.
        if (HasValues(B().soSchBDonors, row, place)) {
            // A foreign transferee needs street and country. A domestic one is flagged only when
            // the three place fields are not all filled and RawEIN of the ZIP is non-empty: street
            // and city without a ZIP pass, while adding ZIP 19901 warns.
            const bool incomplete = DonorCell(row, u"TransfereeState") == u"OC"
                                      ? !DonorFilled(row, u"TransfereeAddr") || !DonorFilled(row, u"TransfereeCountry")
                                      : !AllHaveValues(B().soSchBDonors, row, place)
                                            && !RawEIN(DonorCell(row, u"TransfereeZip")).isEmpty();
            if (incomplete)
                errors.AddWarning(page, at + u"SEdit19"_s,
                                  u"Transferee Address for "_s + name + u" is not complete on Schedule B, Part 3"_s);
        }
    }
}

void TIRS990ScheduleB::GenXML()
{
    TDm990SchB& b = B();
    FillPage1();
    // The attribute is added before the element it belongs to; the tests show it on
    // Organization501cInd, e.g. "3" for a 501(c)(3).
    if (SlotYes(1))
        AddAttr(u"organization501cTypeTxt"_s, Slot(4));
    // CheckYes with a false value writes no element, so only the Yes boxes appear, in this order.
    CheckYes(u"Organization501cInd"_s, SlotYes(1));
    CheckYes(u"Organization4947a1NotPFInd"_s, SlotYes(2));
    CheckYes(u"Organization527Ind"_s, SlotYes(3));
    CheckYes(u"GeneralRuleInd"_s, b.ceBrbGen);
    CheckYes(u"SpclRuleMetOne3rdSuprtTestInd"_s, b.ceBrbSpec1);
    CheckYes(u"TotContriRcvdMore1000Ind"_s, b.ceBrbSpec2);
    // Slot 7 holds the 3rd rule's total, which becomes the attribute of TotContriRcvdUpTo1000Ind,
    // e.g. "825".
    if (b.ceBrbSpec3->AsBoolean())
        AddAttr(u"totalContributionsAmt"_s, Slot(7));
    CheckYes(u"TotContriRcvdUpTo1000Ind"_s, b.ceBrbSpec3);
    // Contributor groups come before non-cash groups. Part 3 follows only under the 2nd special
    // rule.
    GenContributors(u"ContributorInformationGrp"_s);
    GenNoncash(u"NonCashPropertyContributionGrp"_s);
    if (b.ceBrbSpec2->AsBoolean()) {
        AddIt(u"TotalUnder1000ContributionsAmt"_s, b.ceBrbSpec2Amt);
        GenReligious(u"CharitableContributionsDetail"_s);
    }
}

void TIRS990ScheduleB::GenContributors(const QString& group)
{
    // Every row is written, whatever its kind.
    for (int row = 0; row < B().soSchBDonors->RowCount(); ++row) {
        StartElement(group);
        AddIt(u"ContributorNum"_s, QString::number(row + 1));
        const QString kind = DonorCell(row, u"TypeOfName");
        if (IsName(kind)) {
            if (kind == BUS_NAME())
                AddBusName(u"ContributorBusinessName"_s, DonorCell(row, u"Name"));
            else
                AddPerson(u"ContributorPersonNm"_s, DonorCell(row, u"Name"));
            // AddAddressGrp picks the US or foreign element from the fields; the tests show State
            // "OC" producing ContributorForeignAddress.
            AddAddressGrp(u"ContributorUSAddress"_s, u"ContributorForeignAddress"_s, DonorCell(row, u"Addr1"),
                          DonorCell(row, u"City"), DonorCell(row, u"State"), DonorCell(row, u"Zip"),
                          DonorCell(row, u"Province"), DonorCell(row, u"Country"), DonorCell(row, u"ForZip"));
        } else if (kind == u"Pd. 527(j)(1)") {
            // Gets only the indicator, with no name, no address and no N/A codes.
            CheckYes(u"Paid527j1Ind"_s, true);
        } else {
            // Any other kind, Anonymous included, sends N/A codes, and its Name cell is not
            // written.
            AddIt(u"NameNotApplicableCd"_s, u"N/A"_s);
            AddIt(u"AddressNotApplicableCd"_s, u"N/A"_s);
        }
        // The cell text is passed through, so an amount such as 5000000000 arrives unchanged.
        AddIt(u"TotalContributionsAmt"_s, DonorCell(row, u"Cont"));
        const QString type = DonorCell(row, u"Type");
        // Exact string matches: at most one indicator is written, and a Type matching none writes
        // none.
        CheckYes(u"PersonContributionInd"_s, type == u"Person");
        CheckYes(u"PayrollContributionInd"_s, type == u"Payroll");
        CheckYes(u"NoncashContributionInd"_s, type == u"NonCash");
        EndElement(group);
    }
}

void TIRS990ScheduleB::GenNoncash(const QString& group)
{
    for (int row = 0; row < B().soSchBDonors->RowCount(); ++row) {
        // Same IsNonCash test as CheckContributor, so each group written here was required to have
        // a description and a value.
        if (!B().IsNonCash(row))
            continue;
        StartElement(group);
        // Keeps the row's own number, not a count of groups written, so the group matches its
        // ContributorInformationGrp: the second row gives 2.
        AddIt(u"ContributorNum"_s, QString::number(row + 1));
        // Cut to 100 characters; a 150-character description is sent as its first 100.
        AddElement(u"NoncashPropertyDesc"_s, strLeft(DonorCell(row, u"Desc1"), 100));
        AddElement(u"FairMarketValueAmt"_s, DonorCell(row, u"FMV"));
        // AddDate converts the entered date; the tests show 06/30/23 written as 2023-06-30.
        AddDate(u"ReceivedDt"_s, DonorCell(row, u"Date"));
        EndElement(group);
    }
}

void TIRS990ScheduleB::GenReligious(const QString& group)
{
    for (int row = 0; row < B().soSchBDonors->RowCount(); ++row) {
        // Reached only under the 2nd special rule, since GenXML tests it and ReligiousRow does
        // not.
        if (!ReligiousRow(row))
            continue;
        StartElement(group);
        AddIt(u"ContributorNum"_s, QString::number(row + 1));
        AddElement(u"GiftPurposeTxt"_s, DonorCell(row, u"Purpose1"));
        AddElement(u"GiftUseTxt"_s, DonorCell(row, u"Use1"));
        AddIt(u"HowGiftIsHeldDesc"_s, DonorCell(row, u"Held1"));
        // Any other TransfereeType, an empty one included, sends the name as a business.
        if (DonorCell(row, u"TransfereeType") == PERSON_NAME())
            AddPerson(u"TransfereeNameIndividual"_s, DonorCell(row, u"Transferee1"));
        else
            AddBusName(u"TransfereeNameBusiness"_s, DonorCell(row, u"Transferee1"));
        AddAddressGrp(u"TransfereeUSAddress"_s, u"TransfereeForeignAddress"_s, DonorCell(row, u"TransfereeAddr"),
                      DonorCell(row, u"TransfereeCity"), DonorCell(row, u"TransfereeState"),
                      DonorCell(row, u"TransfereeZip"), DonorCell(row, u"TransfereeProvince"),
                      DonorCell(row, u"TransfereeCountry"), DonorCell(row, u"TransfereeForZip"));
        // Also cut to 100 characters.
        AddIt(u"RlnOfTransferorToTransfereeTxt"_s, strLeft(DonorCell(row, u"Relation1"), 100));
        EndElement(group);
    }
}
