// The writing of the "IRS990" section: the form's attributes, the heading
// and Parts I to XII, element by element in the order of the IRS schema.
//
// Where a Part is printed from a page's print preparation, that preparation
// runs first, as for the printed return; the writer then reads the entries
// the preparation prints under the same conditions, so that the XML and the
// printed form carry the same figures without depending on slot numbers.
#include "modules/exempt/efile/Xml990.h"

#include "host/app/efile/IrsTypes.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/efile/XmlElementReads.h"
#include "modules/exempt/efile/XmlSchO.h"
#include "modules/exempt/efile/XmlStateList.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/print/ProgramServiceText.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Prefers the data module the form itself carries when it is the exempt-organization calculation,
// and otherwise falls back to the global DmNClc instance. Each GenPart method and the form-level
// attributes start here, so with neither available an exception stops the Part before any of its
// elements is written.
TDmNClc& Module(const TxmForm& form)
{
    if (auto* module = dynamic_cast<TDmNClc*>(form.DataModule()))
        return *module;
    if (DmNClc)
        return *DmNClc;
    throw Exception(u"The Form 990 is written from the exempt-organization return, which is not open"_s);
}

// Takes the year from the XML return when the form has one and it reports a year above zero; a
// missing return or a year of 0 falls back to the module's own year. The year-gated elements in
// Parts V, VII and IX all read it through here.
int ReturnYear(const TxmForm& form, const TDmNClc& n)
{
    const TxmlReturn* ret = form.GetxmlReturn();
    const int year = ret ? ret->ReturnYear() : 0;
    return year > 0 ? year : n.ReturnYear();
}

using XmlReads::Text;

// Blank text, as IsBlank judges it, counts as no text, so a value of spaces is treated like an
// empty entry.
bool HasText(const QString& text) { return !IsBlank(text); }
// A null element counts as having no text, so callers may pass elements the module has not created
// without checking them first.
bool HasText(const ICalcElement* element) { return element && !element->IsEmpty(); }

// Raises a Form 990 page's print event, as printing the page would.
void Prepare(TQoformInfo* TNDescriptors::*page)
{
    // The page is named by a pointer to member, so the caller picks which page of NForms to
    // prepare. With NForms null nothing is prepared, and the writer reads the entries as they
    // already stand.
    if (NForms)
        TxmlBaseClass::PrintThisPage(NForms->*page);
}

// An element the schema requires: written empty rather than left out, so the
// IRS names what is missing.
void Always(TxmlBaseClass& w, const QString& name, const QString& text)
{
    // Falls back to an empty element both when the text is blank and when AddIt reports that it
    // wrote nothing. Either way the element appears in its place in the schema order.
    if (IsBlank(text) || !w.AddIt(name, text))
        w.AddElement(name, QString());
}
// Reads the element's text through XmlReads::Text and then applies the same empty-element rule as
// the text overload.
void Always(TxmlBaseClass& w, const QString& name, const ICalcElement* element) { Always(w, name, Text(element)); }

// A column of a total the schema requires: the sum of a column without
// entries is 0, which the IRS accepts where it refuses an empty amount.
void ColumnTotal(TxmlBaseClass& w, const QString& name, const QString& text)
{
    // Only a blank column becomes "0"; any text, including "0" or a negative amount, is passed on
    // unchanged to Always.
    Always(w, name, IsBlank(text) ? u"0"_s : text);
}

// The sum of amounts, blank while none of them has text.
QString SumOrBlank(const QStringList& texts)
{
    // Each amount is converted with Dollars and added into a 64-bit total. For example, {"",
    // "1200", "-300"} gives "900", while {"", ""} gives an empty string rather than "0", so
    // callers can still tell that nothing was entered.
    bool any = false;
    qint64 sum = 0;
    for (const QString& text : texts)
        if (HasText(text)) {
            any = true;
            sum += Dollars(text);
        }
    return any ? QString::number(sum) : QString();
}

// A name that is a person's unless the preparer marked it as a business's.
void PersonOrBusiness(TxmlBaseClass& w, const QString& typeOfName, const QString& name)
{
    // Only an exact match with BUS_NAME() selects BusinessName. A blank or any other type marker
    // writes the name as a person's.
    if (typeOfName == BUS_NAME())
        w.AddBusName(u"BusinessName"_s, name);
    else
        w.AddPerson(u"PersonNm"_s, name);
}

// ---- Part VIII revenue lines

struct TRevenueLine {
    // Holds one Part VIII line as text in the order of the schema's columns: total, related or
    // exempt function, unrelated business, and excluded.
    TRevenueLine(QString total, QString related, QString unrelated, QString excluded)
        : Total(std::move(total)), Related(std::move(related)), Unrelated(std::move(unrelated)),
          Excluded(std::move(excluded))
    {
    }
    // The amounts stay text so that blanks survive until writing. A blank Total makes RevenueGroup
    // leave the whole group out.
    QString Total, Related, Unrelated, Excluded;
    // Set to false only for the fundraising-events line, whose group carries no related-or-exempt
    // column. With false, Related is never written even if it has text.
    bool HasRelated = true;
    // Rows of the revenue grids carry their description and business code.
    bool FromRow = false;
    // Written only when FromRow is set, and then ahead of the amounts, as the grid-row groups
    // require.
    QString Desc, BusinessCd;
};

// The whole group is left out when the total column is blank, even if the related, unrelated or
// excluded columns hold text. Otherwise the elements are added in a fixed order: description and
// business code for grid rows, then total, related (unless HasRelated is false), unrelated and
// exclusion.
void RevenueGroup(TxmlBaseClass& w, const QString& group, const TRevenueLine& line)
{
    if (IsBlank(line.Total))
        return;
    w.StartElement(group);
    if (line.FromRow) {
        w.AddIt(u"Desc"_s, line.Desc);
        w.AddIt(u"BusinessCd"_s, line.BusinessCd);
    }
    w.AddIt(u"TotalRevenueColumnAmt"_s, line.Total);
    if (line.HasRelated)
        w.AddIt(u"RelatedOrExemptFuncIncomeAmt"_s, line.Related);
    w.AddIt(u"UnrelatedBusinessRevenueAmt"_s, line.Unrelated);
    w.AddIt(u"ExclusionAmt"_s, line.Excluded);
    w.EndElement(group);
}

// Builds a line from four calculated elements, reading each through Text. It carries no
// description or business code.
TRevenueLine Line(const ICalcElement* total, const ICalcElement* related, const ICalcElement* unrelated,
                  const ICalcElement* excluded)
{
    return TRevenueLine(Text(total), Text(related), Text(unrelated), Text(excluded));
}

// Reads one row of a revenue grid by its column names "Total", "Rl", "Un" and "Ex". The row's
// Description and BusCode are kept for the group's Desc and BusinessCd.
TRevenueLine GridLine(TCalcSchedule* grid, int row)
{
    TRevenueLine line(Cell(grid, row, u"Total"_s), Cell(grid, row, u"Rl"_s), Cell(grid, row, u"Un"_s),
                      Cell(grid, row, u"Ex"_s));
    line.FromRow = true;
    line.Desc = Cell(grid, row, u"Description"_s);
    line.BusinessCd = Cell(grid, row, u"BusCode"_s);
    return line;
}

// The grid rows the form has no line for belong to its "all other" line:
// the entered other amounts plus those rows, column by column.
TRevenueLine OtherLine(TCalcSchedule* grid, int firstRow, const ICalcElement* total, const ICalcElement* related,
                       const ICalcElement* unrelated, const ICalcElement* excluded)
{
    // Each column list starts with the entered "other" amount and then gains one cell per grid row
    // from firstRow on. For example, an entered other total of "500" plus grid rows with totals
    // "200" and "" gives a Total of "700". With no text anywhere the total stays blank and
    // RevenueGroup writes nothing.
    QStringList columns[4] = {{Text(total)}, {Text(related)}, {Text(unrelated)}, {Text(excluded)}};
    // These column names must match the ones GridLine reads, so that the folded rows add the same
    // columns the written rows show.
    static const QString names[4] = {u"Total"_s, u"Rl"_s, u"Un"_s, u"Ex"_s};
    // A null grid skips the loop, and the line then carries only the entered amounts.
    for (int row = firstRow; grid && row < grid->RowCount(); ++row)
        for (int c = 0; c < 4; ++c)
            columns[c] << Cell(grid, row, names[c]);
    return TRevenueLine(SumOrBlank(columns[0]), SumOrBlank(columns[1]), SumOrBlank(columns[2]),
                        SumOrBlank(columns[3]));
}

// Without always, a group whose two amounts are both blank is left out, and the others write only
// what AddIt accepts. With always, the group is written in any case and a blank side becomes 0;
// for example, "1500" and "" give 1500 and 0.
void TwoColumnGroup(TxmlBaseClass& w, const QString& group, const QString& firstName, const QString& first,
                    const QString& secondName, const QString& second, bool always = false)
{
    if (!always && IsBlank(first) && IsBlank(second))
        return;
    w.StartElement(group);
    if (always) {
        ColumnTotal(w, firstName, first);
        ColumnTotal(w, secondName, second);
    } else {
        w.AddIt(firstName, first);
        w.AddIt(secondName, second);
    }
    w.EndElement(group);
}

// ---- Part X

void BalanceGroup(TxmlBaseClass& w, const QString& group, const ICalcElement* boy, const ICalcElement* eoy,
                  bool always = false)
{
    // Beginning of year goes to BOYAmt and end of year to EOYAmt. Setting always is meant for the
    // totals the schema requires.
    TwoColumnGroup(w, group, u"BOYAmt"_s, Text(boy), u"EOYAmt"_s, Text(eoy), always);
}

// ---- Part IX

enum TExpenseColumn { ecTotal = 0, ecProgram = 1, ecManagement = 2, ecFundraising = 3 };

// The column must be 0 to 3, as TExpenseColumn numbers them. The names follow the schema's order
// of columns A to D.
const QString& ExpenseAmountName(int column)
{
    static const QString names[4] = {u"TotalAmt"_s, u"ProgramServicesAmt"_s, u"ManagementAndGeneralAmt"_s,
                                     u"FundraisingAmt"_s};
    return names[column];
}

// A line of the functional expenses: written when its total (column A) has
// text, with the first `columns` columns.
void ExpenseLine(TxmlBaseClass& w, TCalcSchedule* grid, const QString& group, const QString& field, int columns,
                 bool always = false)
{
    // In the functional-expense grid the row index is the form's column (ecTotal to ecFundraising)
    // and the grid column is the form's line, so Cell(grid, ecTotal, field) is column A of that
    // line. A blank column A leaves the group out even when other columns hold amounts.
    if (IsBlank(Cell(grid, ecTotal, field)))
        return;
    w.StartElement(group);
    // Writes columns 0 to columns-1 only. A value of 2 gives columns A and B, and 4 gives all of
    // them.
    for (int column = 0; column < columns; ++column) {
        const QString value = Cell(grid, column, field);
        // With always, a blank column is written as 0 instead of being passed to AddIt.
        if (always)
            ColumnTotal(w, ExpenseAmountName(column), value);
        else
            w.AddIt(ExpenseAmountName(column), value);
    }
    w.EndElement(group);
}

// ---- Part III

void ProgramService(TxmlBaseClass& w, TCalcSchedule* grid, int row)
{
    w.AddIt(u"ActivityCd"_s, Cell(grid, row, u"Code"_s));
    w.AddIt(u"ExpenseAmt"_s, Cell(grid, row, u"Expense"_s));
    w.AddIt(u"GrantAmt"_s, Cell(grid, row, u"Grants"_s));
    w.AddIt(u"RevenueAmt"_s, Cell(grid, row, u"Revenue"_s));
    // The text the printed line shows: the service's name, then its
    // achievements, which the writer joins into one text.
    w.AddIt(u"Desc"_s, ProgramServiceText::Text(grid, row));
}

// ---- Part XII

void StatementBasis(TxmlBaseClass& w, const QString& group, const QString& basis)
{
    // Each radio value of the basis entry maps to its indicator. Any other value, including blank,
    // matches nothing, and neither the group nor a box is written.
    static const std::pair<QString, QString> boxes[] = {{u"sep"_s, u"SeparateBasisFinclStmtInd"_s},
                                                        {u"con"_s, u"ConsolidatedBasisFinclStmtInd"_s},
                                                        {u"both"_s, u"ConsolAndSepBasisFinclStmtInd"_s}};
    for (const auto& [value, name] : boxes)
        if (basis == value) {
            w.StartElement(group);
            // Only the chosen basis gets its box, and the loop stops at the first match.
            w.CheckYes(name, true);
            w.EndElement(group);
            return;
        }
    // No basis chosen: a group without its box would say nothing.
}

// Finds the return's binary-attachment instance and asks it for the document ID of the attachment
// with this description. With no such instance the result is blank.
QString AttachmentDocID(const TxmForm& form, const QString& description)
{
    const TxmBinaryAttachment* pdfs = form.FindClassInstance<TxmBinaryAttachment>();
    return pdfs ? pdfs->DocIDOfDescription(description) : QString();
}

// The group exemption number is four digits; a shorter number is written
// with its leading zeros. Anything else would have to be changed to fit, so
// it is not written (the checks stop such an entry).
QString GroupExemptionNumber(const QString& entry)
{
    // Surrounding spaces are ignored. For example, " 927 " becomes "0927", while "12345" or "12a"
    // become blank.
    const QString digits = entry.trimmed();
    if (digits.isEmpty() || digits.size() > 4)
        return {};
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() > 0x7f)
            return {};
    // Pads on the left to four characters, so "7" becomes "0007".
    return digits.rightJustified(4, u'0');
}

}  // namespace

// ------------------------------------------------------------ the section

bool TIRS990Main::HoldsOtherProgramServices(const TDmNClc& n) { return n.IsC3() || n.IsC4() || n.Is4947(); }

// Sets the attributes of the IRS990 element itself, which the section carries in addition to its
// child elements.
void TIRS990Main::AddOtherFormLevelAttributes()
{
    TDmNClc& n = Module(*this);
    // One space-separated list: the IDs of all binary attachments followed by this return's
    // Schedule O ID.
    AddRefDocID(GetAllScheduleDocIDs(u"BinaryAttachment"_s) + u' ' + GetScheduleDocID(u"IRS990ScheduleO"_s));
    // The accounting-period change attributes are added together and only when the approval entry
    // has text. The change code itself is a fixed text.
    if (HasText(n.ceGenAcctPeriodApprvd)) {
        AddAttr(u"accountingPeriodChangeCd"_s, u"CHANGE OF ACCOUNTING PERIOD"_s);
        AddAttr(u"accountingPeriodChangeApprvCd"_s, Text(n.ceGenAcctPeriodApprvd));
    }
}

// Writes the section's children in the schema's order, so the calls must keep this sequence. Each
// GenPart method looks up the module again and prepares its own pages, and none relies on a page
// another one prepared.
void TIRS990Main::GenXML()
{
    GenHeading();
    GenPart1();
    GenPart3();
    GenPart4();
    GenPart5();
    GenPart6();
    GenPart7();
    GenPart8();
    GenPart9();
    GenPart10();
    GenPart11();
    GenPart12();
}

// ------------------------------------------------------------ heading

void TIRS990Main::GenHeading()
{
    // Writes the heading from page 1 of the printed return. It also throws when no type of
    // organization is entered, which stops the whole section.
    TDmNClc& n = Module(*this);
    // Runs page 1's print preparation first, so calculated entries such as gross receipts hold
    // what the printed page shows.
    Prepare(&TNDescriptors::PrintPage1);

    CheckYes(u"AddressChangeInd"_s, IsTrue(n.ceGenAddrChg));
    CheckYes(u"NameChangeInd"_s, IsTrue(n.ceGenNameChg));
    CheckYes(u"InitialReturnInd"_s, IsTrue(n.ceGenInitRet));
    CheckYes(u"FinalReturnInd"_s, IsTrue(n.ceGenFinalRet));
    CheckYes(u"AmendedReturnInd"_s, IsTrue(n.ceGenAmendRet));
    CheckYes(u"ApplicationPendingInd"_s, IsTrue(n.ceGenAppPend));
    AddBusName(u"DoingBusinessAsName"_s, Text(n.ceGenName2));
    AddPerson(u"PrincipalOfficerNm"_s, n.ceGenOfficer);
    AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, Text(n.ceGenOfficerAddress), Text(n.ceGenOfficerCity),
                  Text(n.ceGenOfficerState), Text(n.ceGenOfficerZip), Text(n.ceGenOfficerProvince),
                  Text(n.ceGenOfficerCountry), Text(n.ceGenOfficerForZip));
    // Gross receipts are required: a blank amount is still written as an empty element.
    Always(*this, u"GrossReceiptsAmt"_s, n.ceGrossReceiptsClc);

    // The affiliate references and the all-included answer are written only for a group return.
    // The group-return answer itself is written either way.
    const bool groupReturn = IsTrue(n.ceGenGroupRet);
    YesOrNo(u"GroupReturnForAffiliatesInd"_s, n.ceGenGroupRet);
    if (groupReturn) {
        // References the affiliate listing and the two subordinate attachments, located by their
        // descriptions. An attachment that is absent contributes a blank ID to the list.
        AddRefDocID(GetScheduleDocID(u"AffiliateListing"_s) + u' ' +
                    AttachmentDocID(*this, u"Subordinates Not Included"_s) + u' ' +
                    AttachmentDocID(*this, u"Subordinates Included"_s));
        YesOrNo(u"AllAffiliatesIncludedInd"_s, n.ceGenAffilIncl);
    }
    // An entry that GroupExemptionNumber rejects reaches AddIt as blank text.
    AddIt(u"GroupExemptionNum"_s, GroupExemptionNumber(Text(n.ceGen4Gen)));

    // The 501(c)(3) test comes before IsOther501c. The other cases add the 501(c) type as an
    // attribute or set one of the remaining boxes.
    const QString status = n.ExemptStatus();
    if (status == u"501(c)(3)") {
        CheckYes(u"Organization501c3Ind"_s, true);
    } else if (IsOther501c(status)) {
        // The section number goes on an attribute named with "organization501cTypeTxt", and
        // Organization501cInd carries the box.
        AddAttr(u"organization501cTypeTxt"_s, Sec501cNumber(status));
        CheckYes(u"Organization501cInd"_s, true);
    } else if (status == u"4947(a)(1)") {
        CheckYes(u"Organization4947a1NotPFInd"_s, true);
    } else if (status == u"527") {
        CheckYes(u"Organization527Ind"_s, true);
    } else {
        throw Exception(u"Type of organization has not been entered"_s);
    }

    AddIt(u"WebsiteAddressTxt"_s, n.ceGenWebSite);
    // Sets at most one of the four boxes, and only when the entry matches one of the four exact
    // values. A blank entry leaves all four unchecked, and the other-description is written only
    // for "Other".
    const QString orgType = Text(n.ceGenOrgType);
    CheckYes(u"TypeOfOrganizationCorpInd"_s, orgType == u"Corporation");
    CheckYes(u"TypeOfOrganizationTrustInd"_s, orgType == u"Trust");
    CheckYes(u"TypeOfOrganizationAssocInd"_s, orgType == u"Association");
    CheckYes(u"TypeOfOrganizationOtherInd"_s, orgType == u"Other");
    if (orgType == u"Other")
        AddIt(u"OtherOrganizationDsc"_s, n.ceGenOrgTypeOtherType);
    AddIt(u"FormationYr"_s, n.ceGenYearOfFormation);
    // Anything but "Country", including a blank choice, is treated as a state. Both branches
    // convert the entry to the IRS code through IrsState or IrsCountry.
    if (Text(n.ceGenStateOrCountry) != u"Country")
        AddIt(u"LegalDomicileStateCd"_s, IrsState(Text(n.ceGenDomicileState)));
    else
        AddIt(u"LegalDomicileCountryCd"_s, IrsCountry(Text(n.ceGenDomicileCountry)));
}

// ------------------------------------------------------------ Part I

void TIRS990Main::GenPart1()
{
    TDmNClc& n = Module(*this);
    Always(*this, u"ActivityOrMissionDesc"_s, NoteXmlText(u"Purpose"_s));
    CheckYes(u"ContractTerminationInd"_s, IsTrue(n.ceSumDiscontinued));
    // The governing-body counts and the employee count are required and so are written empty when
    // blank. The volunteer count is not.
    Always(*this, u"VotingMembersGoverningBodyCnt"_s, n.cegvVotingMembers);
    Always(*this, u"VotingMembersIndependentCnt"_s, n.cegvIndependentVoters);
    Always(*this, u"TotalEmployeeCnt"_s, n.ceifW2Emp);
    AddIt(u"TotalVolunteersCnt"_s, n.ceSumNumVolunteers);
    // Total gross unrelated business income is required; the net taxable income below it is
    // optional.
    Always(*this, u"TotalGrossUBIAmt"_s, n.cervTotalUn);
    AddIt(u"NetUnrelatedBusTxblIncmAmt"_s, n.ceSum990TIncome);

    // The prior-year amount is optional, while the current-year amount is required and written
    // empty when blank. Each pair is written prior before current, as the schema orders them.
    const auto pair = [this](const QString& prior, const ICalcElement* priorValue, const QString& current,
                             const ICalcElement* currentValue) {
        AddIt(prior, priorValue);
        Always(*this, current, currentValue);
    };
    pair(u"PYContributionsGrantsAmt"_s, n.ceSumContribPrior, u"CYContributionsGrantsAmt"_s, n.cecntTotal);
    pair(u"PYProgramServiceRevenueAmt"_s, n.ceSumPSRprior, u"CYProgramServiceRevenueAmt"_s, n.cepsrTotal);
    pair(u"PYInvestmentIncomeAmt"_s, n.ceSumInvIncPrior, u"CYInvestmentIncomeAmt"_s, n.ceSumInvInc);
    pair(u"PYOtherRevenueAmt"_s, n.ceSumOthRevPrior, u"CYOtherRevenueAmt"_s, n.ceSumOthRevenue);
    pair(u"PYTotalRevenueAmt"_s, n.ceSumTotRevenuePrior, u"CYTotalRevenueAmt"_s, n.ceSumTotRevenue);
    pair(u"PYGrantsAndSimilarPaidAmt"_s, n.ceSumGrantsPrior, u"CYGrantsAndSimilarPaidAmt"_s, n.ceSumGrants);
    pair(u"PYBenefitsPaidToMembersAmt"_s, n.ceSumMemBenefitsPrior, u"CYBenefitsPaidToMembersAmt"_s,
         n.ceSumMemBenefits);
    pair(u"PYSalariesCompEmpBnftPaidAmt"_s, n.ceSumSalariesPrior, u"CYSalariesCompEmpBnftPaidAmt"_s,
         n.ceSumSalaries);
    pair(u"PYTotalProfFndrsngExpnsAmt"_s, n.ceSumPFprior, u"CYTotalProfFndrsngExpnsAmt"_s, n.ceSumPF);
    // The current-year total fundraising expense has no prior-year counterpart, so it is written
    // alone between the professional fundraising pair and the other expenses.
    Always(*this, u"CYTotalFundraisingExpenseAmt"_s, n.ceSumC3FRExpense);
    pair(u"PYOtherExpensesAmt"_s, n.ceSumOthExpPrior, u"CYOtherExpensesAmt"_s, n.ceSumOthExp);
    pair(u"PYTotalExpensesAmt"_s, n.ceSumTotExpPrior, u"CYTotalExpensesAmt"_s, n.ceSumTotExp);
    pair(u"PYRevenuesLessExpensesAmt"_s, n.ceSumRevLessExpPrior, u"CYRevenuesLessExpensesAmt"_s,
         n.ceSumRevLessExp);
    pair(u"TotalAssetsBOYAmt"_s, n.cc3IVTotAssetsA, u"TotalAssetsEOYAmt"_s, n.cc3IVTotAssetsB);
    pair(u"TotalLiabilitiesBOYAmt"_s, n.cc3IVTotLiabA, u"TotalLiabilitiesEOYAmt"_s, n.cc3IVTotLiabB);
    pair(u"NetAssetsOrFundBalancesBOYAmt"_s, n.cc3IVNetAssetsA, u"NetAssetsOrFundBalancesEOYAmt"_s,
         n.cc3IVNetAssetsB);
}

// ------------------------------------------------------------ Part III

void TIRS990Main::GenPart3()
{
    TDmNClc& n = Module(*this);
    Prepare(&TNDescriptors::PrintPage2);
    TCalcSchedule* programs = n.sopsaExemptPurpose;
    // With no grid, rows is 0 and no program-service elements are written.
    const int rows = programs ? programs->RowCount() : 0;

    // The box follows what the Schedule O of this return writes of Part III.
    const TIRS990ScheduleO* scheduleO = FindClassInstance<TIRS990ScheduleO>();
    // Stays unchecked when the return has no Schedule O instance.
    CheckYes(u"InfoInScheduleOPartIIIInd"_s, scheduleO && scheduleO->RespondsToPart(3));
    AddIt(u"MissionDesc"_s, NoteXmlText(u"Purpose"_s));
    YesOrNo(u"SignificantNewProgramSrvcInd"_s, n.cepsaNewProgramServices);
    YesOrNo(u"SignificantChangeInd"_s, n.cepsaSignificantChanges);

    if (rows > 0)
        ProgramService(*this, programs, 0);
    static const QString groups[] = {u"ProgSrvcAccomActy2Grp"_s, u"ProgSrvcAccomActy3Grp"_s};
    for (int row = 1; row < 3 && row < rows; ++row) {
        StartElement(groups[row - 1]);
        ProgramService(*this, programs, row);
        EndElement(groups[row - 1]);
    }

    // For other organizations the section ends here, so the rows from the fourth on and the totals
    // are not written at all.
    if (!HoldsOtherProgramServices(n))
        return;
    // Each row from the fourth on gets its own "other" group.
    for (int row = 3; row < rows; ++row) {
        StartElement(u"ProgSrvcAccomActyOtherGrp"_s);
        ProgramService(*this, programs, row);
        EndElement(u"ProgSrvcAccomActyOtherGrp"_s);
    }
    // Line 4d is the other program services only: the totals less what the
    // first three lines report, as the printed page shows it.
    const auto otherThan3 = [&](const ICalcElement* total, const QString& column) -> QString {
        if (!HasText(total))
            return {};
        qint64 rest = total->AsAmount();
        for (int row = 0; row < 3 && row < rows; ++row)
            rest -= Dollars(Cell(programs, row, column));
        return QString::number(rest);
    };
    AddIt(u"TotalOtherProgSrvcExpenseAmt"_s, otherThan3(n.cepsaExemptPurposeTotExp, u"Expense"_s));
    AddIt(u"TotalOtherProgSrvcGrantAmt"_s, otherThan3(n.cepsaExemptPurposeTotGrt, u"Grants"_s));
    AddIt(u"TotalOtherProgSrvcRevenueAmt"_s, otherThan3(n.cepsaExemptPurposeTotRev, u"Revenue"_s));
    // This total is read directly from the module and is not derived from the grid.
    AddIt(u"TotalProgramServiceExpensesAmt"_s, n.cepsaExemptPurpose);
}

// ------------------------------------------------------------ Part IV

void TIRS990Main::GenPart4()
{
    // Part IV spans pages 3 and 4, so both pages are prepared before any answer is read.
    TDmNClc& n = Module(*this);
    Prepare(&TNDescriptors::PrintPage3);
    Prepare(&TNDescriptors::PrintPage4);
    const QString status = n.ExemptStatus();
    const bool c3or4947 = IsTrue(n.cersIsC3or4947);

    // A yes/no answer with the reference to the schedule it calls for, when
    // that schedule is in the return. A question its line does not ask of
    // this organization is left out, as is one nobody answered.
    const auto refer = [this](const QString& schedule) {
        AddRefDocID(GetScheduleDocID(u"IRS990Schedule"_s + schedule));
    };
    // The schedule reference is added before the answer it belongs to. With asked false neither is
    // written.
    const auto answer = [this, refer](const QString& name, const ICalcElement* value, const QString& schedule = {},
                                      bool asked = true) {
        if (!asked)
            return;
        if (!schedule.isEmpty())
            refer(schedule);
        YesOrNo(name, value);
    };
    // A letter names the schedule whose document ID is referenced, through the "IRS990Schedule"
    // prefix.
    answer(u"DescribedInSection501c3Ind"_s, n.cersIsC3or4947, u"A"_s);
    answer(u"ScheduleBRequiredInd"_s, n.cersSchBrequired, u"B"_s);
    answer(u"PoliticalCampaignActyInd"_s, n.cersCampaign, u"C"_s);
    // The lobbying question is asked only of 501(c)(3) and 4947(a)(1) organizations, as
    // cersIsC3or4947 reports.
    answer(u"LobbyingActivitiesInd"_s, n.cersLobby, u"C"_s, c3or4947);
    // Line 5 concerns only these organizations; for any other the program
    // knows the answer is No.
    const bool proxyTaxFiler = status == u"501(c)(4)" || status == u"501(c)(5)" || status == u"501(c)(6)";
    // For all other statuses the Schedule C reference is still added and the answer is written as
    // No.
    if (proxyTaxFiler) {
        answer(u"SubjectToProxyTaxInd"_s, n.cersSec6033, u"C"_s);
    } else {
        refer(u"C"_s);
        YesOrNo(u"SubjectToProxyTaxInd"_s, false);
    }

    // The Schedule D questions in schema order, each paired with its module element. All of them
    // reference Schedule D.
    const std::pair<const char16_t*, TCalcElement*> scheduleD[] = {
        {u"DonorAdvisedFundInd", n.cersDonorAdvised},
        {u"ConservationEasementsInd", n.cersEasement},
        {u"CollectionsOfArtInd", n.cersArtCollection},
        {u"CreditCounselingInd", n.cersCreditRepair},
        {u"DonorRstrOrQuasiEndowmentsInd", n.cersQuasiEndowments},
        {u"ReportLandBuildingEquipmentInd", n.cerscbLandBE},
        {u"ReportInvestmentsOtherSecInd", n.cerscbInvOthrSec},
        {u"ReportProgramRelatedInvstInd", n.cerscbInvProgRel},
        {u"ReportOtherAssetsInd", n.cerscbOthrAsset},
        {u"ReportOtherLiabilitiesInd", n.cerscbOthrLiab},
        {u"IncludeFIN48FootnoteInd", n.cerscbFIN48},
        {u"IndependentAuditFinclStmtInd", n.cersGAAP},
        {u"ConsolidatedAuditFinclStmtInd", n.cersConsolFiler},
    };
    for (const auto& [name, element] : scheduleD)
        answer(QString::fromUtf16(name), element, u"D"_s);

    answer(u"SchoolOperatingInd"_s, n.cersSchool, u"E"_s);
    answer(u"ForeignOfficeInd"_s, n.cersForeignOffice);
    answer(u"ForeignActivitiesInd"_s, n.cersForeignRevenue, u"F"_s);
    answer(u"MoreThan5000KToOrgInd"_s, n.cersForeignOrg, u"F"_s);
    answer(u"MoreThan5000KToIndividualsInd"_s, n.cersForeignInd, u"F"_s);
    answer(u"ProfessionalFundraisingInd"_s, n.cersFundraisingFE, u"G"_s);
    answer(u"FundraisingActivitiesInd"_s, n.cersFundraisingRV, u"G"_s);
    answer(u"GamingActivitiesInd"_s, n.cersGamingRV, u"G"_s);
    answer(u"OperateHospitalInd"_s, n.cersHospital, u"H"_s);
    // The audited-statements question is asked only when the hospital answer is Yes, and it
    // references no schedule.
    answer(u"AuditedFinancialStmtAttInd"_s, n.cersHospitalFinan, {}, IsTrue(n.cersHospital));
    answer(u"GrantsToOrganizationsInd"_s, n.cersGovtGrantsFE, u"I"_s);
    answer(u"GrantsToIndividualsInd"_s, n.cersGrantsToIndFE, u"I"_s);
    answer(u"ScheduleJRequiredInd"_s, n.cersEmpComp, u"J"_s);
    // The bond answer gates the three questions after it; the bond question itself is always
    // asked.
    const bool bonds = IsTrue(n.cersExemptBonds);
    answer(u"TaxExemptBondsInd"_s, n.cersExemptBonds);
    answer(u"InvestTaxExemptBondsInd"_s, n.cersInvestBonds, {}, bonds);
    answer(u"EscrowAccountInd"_s, n.cersEscrow, {}, bonds);
    answer(u"OnBehalfOfIssuerInd"_s, n.cersOnBehalfOf, {}, bonds);
    const bool excessBenefit = c3or4947 || status == u"501(c)(4)" || status == u"501(c)(29)";
    answer(u"EngagedInExcessBenefitTransInd"_s, n.cersExcessBenefitCurrent, u"L"_s, excessBenefit);
    answer(u"PYExcessBenefitTransInd"_s, n.cersExcessBenefitPrior, u"L"_s, excessBenefit);
    answer(u"LoanOutstandingInd"_s, n.cersLoanOutstanding, u"L"_s);
    answer(u"GrantToRelatedPersonInd"_s, n.cersGrantToOfficer, u"L"_s);
    answer(u"BusinessRlnWithOrgMemInd"_s, n.cersBusRelationship, u"L"_s);
    answer(u"BusinessRlnWithFamMemInd"_s, n.cersFamilyBus, u"L"_s);
    answer(u"BusinessRlnWith35CtrlEntInd"_s, n.cersOnRelatedBoard, u"L"_s);
    answer(u"DeductibleNonCashContriInd"_s, n.cersNonCash, u"M"_s);
    answer(u"DeductibleArtContributionInd"_s, n.cersArtContributions, u"M"_s);
    answer(u"TerminateOperationsInd"_s, n.cersOrgTerminated, u"N"_s);
    answer(u"PartialLiquidationInd"_s, n.cersSellOffAssets, u"N"_s);
    answer(u"DisregardedEntityInd"_s, n.cersReg301);
    answer(u"RelatedEntityInd"_s, n.cersRelatedToExemptEnt);
    answer(u"RelatedOrganizationCtrlEntInd"_s, n.cersControlledEntity);
    // The payment question is asked only when the controlled-entity answer is Yes.
    answer(u"TransactionWithControlEntInd"_s, n.cersControlledEntityPymt, {}, IsTrue(n.cersControlledEntity));
    answer(u"TrnsfrExmptNonChrtblRltdOrgInd"_s, n.cersExemptNonChar, {}, c3or4947);
    answer(u"ActivitiesConductedPrtshpInd"_s, n.cersTaxedAsPship);
    // The program's own conclusion, not a question put to the preparer.
    YesOrNo(u"ScheduleORequiredInd"_s, HasNote(u"Review Process"_s) && HasNote(u"PublicDocs"_s));
}

// ------------------------------------------------------------ Part V

void TIRS990Main::GenPart5()
{
    // Writes Part V from page 5. Several answers gate the ones after them, and the blocks specific
    // to a status depend on an exact match with ExemptStatus.
    TDmNClc& n = Module(*this);
    Prepare(&TNDescriptors::PrintPage5);
    const QString status = n.ExemptStatus();

    const bool unrelatedIncome = IsTrue(n.ceifUnrelatedBusIncome);
    const bool tanning = IsTrue(n.ce990IndoorTan);
    // Checked only when a No answer on filing Form 990-T or Form 720 comes with its explaining
    // note. A blank answer does not count as No.
    CheckYes(u"InfoInScheduleOPartVInd"_s,
             (unrelatedIncome && Text(n.ceifFiled990ThisYear) == u"N" && HasNote(u"ReasonNo990T"_s)) ||
                 (tanning && Text(n.ce990IndoorTan720) == u"N" && HasNote(u"No720Filed"_s)));
    // The information-return and employee counts are required and written empty when blank.
    Always(*this, u"IRPDocumentCnt"_s, n.ceif1096Emp);
    Always(*this, u"IRPDocumentW2GCnt"_s, n.ceifW2GEmp);
    YesOrNo(u"BackupWthldComplianceInd"_s, n.ceifBackupWH);
    Always(*this, u"EmployeeCnt"_s, n.ceifW2Emp);
    // Each "if Yes" line follows its gate: asked only then, left out when
    // the gate is No or unanswered, and left out unanswered.
    if (Dollars(n.ceifW2Emp) != 0)
        YesOrNo(u"EmploymentTaxReturnsFiledInd"_s, n.ceifFiledEmploymentReturns);
    YesOrNo(u"UnrelatedBusIncmOverLimitInd"_s, n.ceifUnrelatedBusIncome);
    if (unrelatedIncome)
        YesOrNo(u"Form990TFiledInd"_s, n.ceifFiled990ThisYear);
    const bool foreignAccount = IsTrue(n.ceifForeignAuthority);
    // The country code is written only after a Yes on the foreign-account question.
    YesOrNo(u"ForeignFinancialAccountInd"_s, n.ceifForeignAuthority);
    // The preparer may have typed the country's name: the IRS takes its code.
    if (foreignAccount)
        AddIt(u"ForeignCountryCd"_s, IrsCountry(Text(n.ceifForeignCountry)));
    YesOrNo(u"ProhibitedTaxShelterTransInd"_s, n.ceifProhibTaxShelter);
    YesOrNo(u"TaxablePartyNotificationInd"_s, n.ceifProhibOrgNotified);
    // Form 8886-T is asked when either of the two tax-shelter answers is Yes.
    if (IsTrue(n.ceifProhibTaxShelter) || IsTrue(n.ceifProhibOrgNotified))
        YesOrNo(u"Form8886TFiledInd"_s, n.ceif8886T);
    YesOrNo(u"NondeductibleContributionsInd"_s, n.ceifNonDeducContrib);
    if (IsTrue(n.ceifNonDeducContrib))
        YesOrNo(u"NondeductibleContriDisclInd"_s, n.ceifStateNonDeduc);
    YesOrNo(u"QuidProQuoContributionsInd"_s, n.ceifGoodsAndServices);
    if (IsTrue(n.ceifGoodsAndServices))
        YesOrNo(u"QuidProQuoContriDisclInd"_s, n.ceifDonorNotified);
    const bool form8282 = IsTrue(n.ceifForm8282);
    YesOrNo(u"Form8282PropertyDisposedOfInd"_s, n.ceifForm8282);
    // The number of Forms 8282 filed is written only when the disposal answer is Yes.
    if (form8282)
        AddIt(u"Form8282FiledCnt"_s, n.ceifNumOf8282s);
    YesOrNo(u"RcvFndsToPayPrsnlBnftCntrctInd"_s, n.ceifReceiveFundsPBF);
    YesOrNo(u"PayPremiumsPrsnlBnftCntrctInd"_s, n.ceifPayForPBF);
    YesOrNo(u"Form8899Filedind"_s, n.ceifForm8899);
    YesOrNo(u"Form1098CFiledInd"_s, n.ceifForm1098C);

    // Each block compares with one exact status text, so at most one of these blocks runs for a
    // return.
    if (status == u"501(c)(3)") {
        YesOrNo(u"DAFExcessBusinessHoldingsInd"_s, n.ceifExcessBusHoldings);
        YesOrNo(u"TaxableDistributionsInd"_s, n.ceifAnyTaxableDist);
        YesOrNo(u"DistributionToDonorInd"_s, n.ceifDistToDonor);
    }
    if (status == u"501(c)(7)") {
        AddIt(u"InitiationFeesAndCapContriAmt"_s, n.ceifInitiationFees);
        AddIt(u"GrossReceiptsForPublicUseAmt"_s, n.ceifGrossReceipts);
    }
    if (status == u"501(c)(12)") {
        AddIt(u"MembersAndShrGrossIncomeAmt"_s, n.ceifGrossIncomeSH);
        AddIt(u"OtherSourcesGrossIncomeAmt"_s, n.ceifGrossIncomeOther);
    }
    if (status == u"4947(a)(1)") {
        YesOrNo(u"OrgFiledInLieuOfForm1041Ind"_s, n.ceif990InLieuOf1041);
        // The tax-exempt interest amount is written only after a Yes on filing in lieu of Form
        // 1041.
        if (IsTrue(n.ceif990InLieuOf1041))
            AddIt(u"TaxExemptInterestAmt"_s, n.ceifExemptInterest);
    }
    if (status == u"501(c)(29)") {
        YesOrNo(u"LicensedMoreThanOneStateInd"_s, n.ce990LicSts);
        AddIt(u"StateRequiredReservesAmt"_s, n.ce990LicStsRsrvAmt);
        AddIt(u"ReservesMaintainedAmt"_s, n.ce990LicStsRsrvOnHand);
    }
    YesOrNo(u"IndoorTanningServicesInd"_s, n.ce990IndoorTan);
    // Form 720 is asked only when the tanning answer is Yes, read once above for the Schedule O
    // box as well.
    if (tanning)
        YesOrNo(u"Form720FiledInd"_s, n.ce990IndoorTan720);
    YesOrNo(u"SubjToTaxRmnrtnExPrchtPymtInd"_s, n.ce9904960Tax);
    YesOrNo(u"SubjectToExcsTaxNetInvstIncInd"_s, n.ce9904968Excise);
    // Asked only of 501(c)(21) organizations on returns for years after 2020.
    if (status == u"501(c)(21)" && ReturnYear(*this, n) > 2020)
        YesOrNo(u"ExcsTaxSect4951Or4952Or4953Ind"_s, n.ce990Sec4951);
}

// ------------------------------------------------------------ Part VI

void TIRS990Main::GenPart6()
{
    // Part VI prepares no page; every answer is read directly from the module.
    TDmNClc& n = Module(*this);
    // True when the answer reads as Yes and the named note exists.
    const auto yesWith = [](const ICalcElement* answer, const char16_t* note) {
        return IsTrue(answer) && HasNote(QString::fromUtf16(note));
    };
    // The answer must be exactly "N"; a blank answer does not count as No.
    const auto noWith = [](const ICalcElement* answer, const char16_t* note) {
        return Text(answer) == u"N" && HasNote(QString::fromUtf16(note));
    };
    // Any one of these answers together with its explaining note checks the box. The
    // review-process and public-documents notes check it on their own.
    const bool scheduleO =
        yesWith(n.cegvOfficerRelationship, u"Officer Relationship") ||
        yesWith(n.cegvOffRespOutsourced, u"Delegate Mgt") || yesWith(n.cegvOrgDocumentChanges, u"Change Org Docs") ||
        yesWith(n.cegvDiversionOfAssets, u"Material Diversion") || yesWith(n.cegvMembersOrSH, u"Members And SH") ||
        yesWith(n.cegvMembersCanElect, u"Elect Gov Body") || yesWith(n.cegvDecisSubjToApprov, u"Member Approval") ||
        noWith(n.cegvRecordsOnGovBody, u"Gov Body Docs") || noWith(n.cegvRecordsOnCommittee, u"Committee Docs") ||
        yesWith(n.cegvOfficerNotAtOffice, u"Mailing Addresses") ||
        (IsTrue(n.cegvHasAffil) && noWith(n.cegvHasAffilPolicy, u"Affiliate Policy")) ||
        HasNote(u"Review Process"_s) ||
        (IsTrue(n.ceplConflictOfInterest) && yesWith(n.ceplMonitorCompliance, u"Conflict Policy")) ||
        ((IsTrue(n.ceplCEOsalaryReviewed) || IsTrue(n.ceplOffSalaryReviewed)) &&
         HasNote(u"Compensation Review"_s)) ||
        yesWith(n.cedsOther, u"PublicDocsOth") || HasNote(u"PublicDocs"_s);
    CheckYes(u"InfoInScheduleOPartVIInd"_s, scheduleO);

    Always(*this, u"GoverningBodyVotingMembersCnt"_s, n.cegvVotingMembers);
    Always(*this, u"IndependentVotingMemberCnt"_s, n.cegvIndependentVoters);
    YesOrNo(u"FamilyOrBusinessRlnInd"_s, n.cegvOfficerRelationship);
    YesOrNo(u"DelegationOfMgmtDutiesInd"_s, n.cegvOffRespOutsourced);
    YesOrNo(u"ChangeToOrgDocumentsInd"_s, n.cegvOrgDocumentChanges);
    YesOrNo(u"MaterialDiversionOrMisuseInd"_s, n.cegvDiversionOfAssets);
    YesOrNo(u"MembersOrStockholdersInd"_s, n.cegvMembersOrSH);
    YesOrNo(u"ElectionOfBoardMembersInd"_s, n.cegvMembersCanElect);
    YesOrNo(u"DecisionsSubjectToApprovaInd"_s, n.cegvDecisSubjToApprov);
    YesOrNo(u"MinutesOfGoverningBodyInd"_s, n.cegvRecordsOnGovBody);
    YesOrNo(u"MinutesOfCommitteesInd"_s, n.cegvRecordsOnCommittee);
    YesOrNo(u"OfficerMailingAddressInd"_s, n.cegvOfficerNotAtOffice);
    YesOrNo(u"LocalChaptersInd"_s, n.cegvHasAffil);
    // The chapter-policy question is asked only after a Yes on local chapters.
    if (IsTrue(n.cegvHasAffil))
        YesOrNo(u"PoliciesReferenceChaptersInd"_s, n.cegvHasAffilPolicy);
    YesOrNo(u"Form990ProvidedToGvrnBodyInd"_s, n.cegv990Reviewed);
    YesOrNo(u"ConflictOfInterestPolicyInd"_s, n.ceplConflictOfInterest);
    // Both conflict-of-interest follow-ups are asked only when a policy exists.
    if (IsTrue(n.ceplConflictOfInterest)) {
        YesOrNo(u"AnnualDisclosureCoveredPrsnInd"_s, n.ceplAnnualEmpDisclosure);
        YesOrNo(u"RegularMonitoringEnfrcInd"_s, n.ceplMonitorCompliance);
    }
    YesOrNo(u"WhistleblowerPolicyInd"_s, n.ceplWhistleblower);
    YesOrNo(u"DocumentRetentionPolicyInd"_s, n.ceplDocumentRetention);
    YesOrNo(u"CompensationProcessCEOInd"_s, n.ceplCEOsalaryReviewed);
    YesOrNo(u"CompensationProcessOtherInd"_s, n.ceplOffSalaryReviewed);
    YesOrNo(u"InvestmentInJointVentureInd"_s, n.ceplJointVenture);
    if (IsTrue(n.ceplJointVenture))
        YesOrNo(u"WrittenPolicyOrProcedureInd"_s, n.ceplJointVenturePolicy);

    const QString multipleStates = Text(n.cedsHasMultipleStates);
    // "N" writes the single state's IRS code. "Y" writes the element once for each entry
    // MakeStateList produces. A blank or any other value writes no state.
    if (multipleStates == u"N") {
        AddIt(u"StatesWhereCopyOfReturnIsFldCd"_s, IrsState(Text(n.cedsSingleState)));
    } else if (multipleStates == u"Y") {
        QStringList states;
        MakeStateList(states, Text(n.cedsMultipleStates));
        for (const QString& state : std::as_const(states))
            AddIt(u"StatesWhereCopyOfReturnIsFldCd"_s, state);
    }

    // The four boxes are independent, so any number of them may be checked.
    CheckYes(u"OwnWebsiteInd"_s, IsTrue(n.cedsOwnWebsite));
    CheckYes(u"OtherWebsiteInd"_s, IsTrue(n.cedsOtherWebsite));
    CheckYes(u"UponRequestInd"_s, IsTrue(n.cedsOnRequest));
    CheckYes(u"OtherInd"_s, IsTrue(n.cedsOther));

    // The books-in-care-of group is always written, and its address is always given as a US
    // address.
    StartElement(u"BooksInCareOfDetail"_s);
    PersonOrBusiness(*this, Text(n.cedsBooksTypeOfName), Text(n.cedsBooksName));
    AddPhone(u"PhoneNum"_s, n.cedsBooksPhone);
    AddAddress(u"USAddress"_s, n.cedsBooksAddress, n.cedsBooksCity, n.cedsBooksState, n.cedsBooksZip);
    EndElement(u"BooksInCareOfDetail"_s);
}

// ------------------------------------------------------------ Part VII

void TIRS990Main::GenPart7()
{
    // Writes Part VII from page 8: every listed person, the totals, and up to five contractors.
    TDmNClc& n = Module(*this);
    Prepare(&TNDescriptors::PrintPage8);
    // Read once because it both sets the box and chooses which person's amounts are zero-filled.
    const bool zeroCompensation = IsTrue(n.ceecZeroCompensation);
    CheckYes(u"NoListedPersonsCompensatedInd"_s, zeroCompensation);

    // One person's amounts are always written, zeros included: the first one
    // the return must list.
    TCalcSchedule* persons = n.soEmpComp;
    // On returns after 2020 that report no compensation, the first named row is used; otherwise
    // the first complete row is used. Only the row at that index has its blank amounts written as
    // zeros.
    const int listed = ReturnYear(*this, n) > 2020 && zeroCompensation ? FirstNamedEmpCompRow(persons)
                                                                       : FirstCompleteEmpCompRow(persons);
    const int rows = persons ? persons->RowCount() : 0;
    // Every grid row becomes a group; rows are not checked for content first.
    for (int row = 0; row < rows; ++row) {
        const auto cell = [&](const QString& column) { return Cell(persons, row, column); };
        StartElement(u"Form990PartVIISectionAGrp"_s);
        PersonOrBusiness(*this, cell(u"TypeOfName"_s), cell(u"Name"_s));
        AddIt(u"TitleTxt"_s, cell(u"Title"_s));
        AddIt(u"AverageHoursPerWeekRt"_s, cell(u"AvgHrs"_s));
        AddIt(u"AverageHoursPerWeekRltdOrgRt"_s, cell(u"RelOrgHrs"_s));
        CheckYes(u"IndividualTrusteeOrDirectorInd"_s, IsTrue(cell(u"Director"_s)));
        CheckYes(u"InstitutionalTrusteeInd"_s, IsTrue(cell(u"InstTrustee"_s)));
        CheckYes(u"OfficerInd"_s, IsTrue(cell(u"Officer"_s)));
        CheckYes(u"KeyEmployeeInd"_s, IsTrue(cell(u"KeyEmp"_s)));
        CheckYes(u"HighestCompensatedEmployeeInd"_s, IsTrue(cell(u"BigBucks"_s)));
        CheckYes(u"FormerOfcrDirectorTrusteeInd"_s, IsTrue(cell(u"Former"_s)));
        static const std::pair<QString, QString> amounts[] = {{u"ReportableCompFromOrgAmt"_s, u"Comp"_s},
                                                              {u"ReportableCompFromRltdOrgAmt"_s, u"RelatedComp"_s},
                                                              {u"OtherCompensationAmt"_s, u"OtherComp"_s}};
        for (const auto& [name, column] : amounts)
            AddIt(name, row == listed ? OrZero(cell(column)) : cell(column));
        EndElement(u"Form990PartVIISectionAGrp"_s);
    }

    AddIt(u"TotalReportableCompFromOrgAmt"_s, n.ceecTotComp);
    AddIt(u"TotReportableCompRltdOrgAmt"_s, n.ceecTotRelatedComp);
    AddIt(u"TotalOtherCompensationAmt"_s, n.ceecTotOtherComp);
    // Adds the calculated count and the entered extra count; for example, "3" and "2" give "5",
    // and two blanks give a blank.
    AddIt(u"IndivRcvdGreaterThan100KCnt"_s, SumOrBlank({Text(n.ceecOver100Gclc), Text(n.ceecOver100GOth)}));
    YesOrNo(u"FormerOfcrEmployeesListedInd"_s, n.ceecFormerOfficersListed);
    YesOrNo(u"TotalCompGreaterThan150KInd"_s, n.ceecGT150G);
    YesOrNo(u"CompensationFromOtherSrcsInd"_s, n.ceecPaidBothWays);

    // Section B holds five contractors on the form and in the schema; the
    // printed Schedule O lists every one.
    constexpr int contractorLines = 5;
    TCalcSchedule* contractors = n.soContractor;
    // Rows after the fifth are not written here, and a null grid writes no contractors.
    for (int row = 0; contractors && row < contractorLines && row < contractors->RowCount(); ++row) {
        const auto cell = [&](const QString& column) { return Cell(contractors, row, column); };
        StartElement(u"ContractorCompensationGrp"_s);
        const QString name = cell(u"Name"_s);
        // A blank name leaves out the whole ContractorName group.
        if (HasText(name)) {
            StartElement(u"ContractorName"_s);
            const QString type = cell(u"TypeOfName"_s);
            // Unlike PersonOrBusiness, a type of "B" also selects a business name.
            if (type == BUS_NAME() || type == u"B")
                AddBusName(u"BusinessName"_s, name);
            else
                AddPerson(u"PersonNm"_s, name);
            EndElement(u"ContractorName"_s);
        }
        const QString address = cell(u"Address"_s), city = cell(u"City"_s), state = cell(u"State"_s),
                      zip = cell(u"Zip"_s);
        // The address group is written only when at least one of its four parts has a value, and
        // then always as a US address.
        if (HasValues(QStringList{address, city, state, zip})) {
            StartElement(u"ContractorAddress"_s);
            AddAddress(u"USAddress"_s, address, city, state, zip);
            EndElement(u"ContractorAddress"_s);
        }
        AddIt(u"ServicesDesc"_s, cell(u"Services"_s));
        AddIt(u"CompensationAmt"_s, cell(u"Comp"_s));
        EndElement(u"ContractorCompensationGrp"_s);
    }
    // Combines the calculated and entered contractor counts in the same way as the count for
    // individuals.
    AddIt(u"CntrctRcvdGreaterThan100KCnt"_s, SumOrBlank({Text(n.ceccOver100Gclc), Text(n.ceccOver100GOth)}));
}

// ------------------------------------------------------------ Part VIII

void TIRS990Main::GenPart8()
{
    // Writes Part VIII from page 9. Each revenue group is left out when its total column is blank.
    TDmNClc& n = Module(*this);
    Prepare(&TNDescriptors::PrintPage9);

    AddIt(u"FederatedCampaignsAmt"_s, n.ceCntFedCampaign);
    AddIt(u"MembershipDuesAmt"_s, n.cecntMemDues);
    // cecntFundraising also feeds ContriRptFundraisingEventAmt further down, so one entry fills
    // both elements.
    AddIt(u"FundraisingAmt"_s, n.cecntFundraising);
    AddIt(u"RelatedOrganizationsAmt"_s, n.cecntRelatedOrg);
    AddIt(u"GovernmentGrantsAmt"_s, n.cecntGovGrants);
    AddIt(u"AllOtherContributionsAmt"_s, n.cecntOther);
    AddIt(u"NoncashContributionsAmt"_s, n.cecntNoncash);
    AddIt(u"TotalContributionsAmt"_s, n.cecntTotal);

    // The first five program-service rows get groups of their own with their description and code.
    // Rows from the sixth on are folded into the "all other" group.
    constexpr int programLines = 5;
    for (int row = 0; n.soPrgSrvRev && row < programLines && row < n.soPrgSrvRev->RowCount(); ++row)
        RevenueGroup(*this, u"ProgramServiceRevenueGrp"_s, GridLine(n.soPrgSrvRev, row));
    // OtherLine starts at programLines, so each row is counted exactly once, either in its own
    // group or in the "all other" sum.
    RevenueGroup(*this, u"TotalOthProgramServiceRevGrp"_s,
                 OtherLine(n.soPrgSrvRev, programLines, n.cepsrOther, n.cepsrOtherRl, n.cepsrOtherUn,
                           n.cepsrOtherEx));
    AddIt(u"TotalProgramServiceRevenueAmt"_s, n.cepsrTotal);

    RevenueGroup(*this, u"InvestmentIncomeGrp"_s, Line(n.cervInvInc, n.cervInvIncRl, n.cervInvIncUn, n.cervInvIncEx));
    RevenueGroup(*this, u"IncmFromInvestBondProceedsGrp"_s,
                 Line(n.cervExemptBonds, n.cervExemptBondsRl, n.cervExemptBondsUn, n.cervExemptBondsEx));
    RevenueGroup(*this, u"RoyaltiesRevenueGrp"_s,
                 Line(n.cervRoyalties, n.cervRoyaltiesRl, n.cervRoyaltiesUn, n.cervRoyaltiesEx));

    // Each of the rent groups is left out when both its real and personal amounts are blank.
    const auto realAndPersonal = [this](const QString& group, const ICalcElement* real, const ICalcElement* personal) {
        TwoColumnGroup(*this, group, u"RealAmt"_s, Text(real), u"PersonalAmt"_s, Text(personal));
    };
    realAndPersonal(u"GrossRentsGrp"_s, n.cervGrossRentsR, n.cervGrossRentsP);
    realAndPersonal(u"LessRentalExpensesGrp"_s, n.cervRentExpenseR, n.cervRentExpenseP);
    realAndPersonal(u"RentalIncomeOrLossGrp"_s, n.cervRentsR, n.cervRentsP);
    RevenueGroup(*this, u"NetRentalIncomeOrLossGrp"_s, Line(n.cervRents, n.cervRentsRl, n.cervRentsUn, n.cervRentsEx));

    // The asset-sale groups follow the same rule with securities and other columns.
    const auto securitiesAndOther = [this](const QString& group, const ICalcElement* securities,
                                           const ICalcElement* other) {
        TwoColumnGroup(*this, group, u"SecuritiesAmt"_s, Text(securities), u"OtherAmt"_s, Text(other));
    };
    securitiesAndOther(u"GrossAmountSalesAssetsGrp"_s, n.cervAssetSalesS, n.cervAssetSalesO);
    securitiesAndOther(u"LessCostOthBasisSalesExpnssGrp"_s, n.cervAssetCostS, n.cervAssetCostO);
    securitiesAndOther(u"GainOrLossGrp"_s, n.cervAssetGainS, n.cervAssetGainO);
    RevenueGroup(*this, u"NetGainOrLossInvestmentsGrp"_s,
                 Line(n.cervAssetGain, n.cervAssetGainRl, n.cervAssetGainUn, n.cervAssetGainEx));

    AddIt(u"FundraisingGrossIncomeAmt"_s, n.cervFundRaisingGross);
    AddIt(u"ContriRptFundraisingEventAmt"_s, n.cecntFundraising);
    AddIt(u"FundraisingDirectExpensesAmt"_s, n.cervFundRaisingExpense);
    // The events line has no related column. HasRelated is cleared so the group omits that element
    // entirely.
    TRevenueLine events = Line(n.cervFundRaising, nullptr, n.cervFundRaisingUn, n.cervFundRaisingEx);
    events.HasRelated = false;
    RevenueGroup(*this, u"NetIncmFromFundraisingEvtGrp"_s, events);

    AddIt(u"GamingGrossIncomeAmt"_s, n.cervGamingGross);
    AddIt(u"GamingDirectExpensesAmt"_s, n.cervGamingExpense);
    RevenueGroup(*this, u"NetIncomeFromGamingGrp"_s,
                 Line(n.cervGaming, n.cervGamingRl, n.cervGamingUn, n.cervGamingEx));

    AddIt(u"GrossSalesOfInventoryAmt"_s, n.cervInvenGross);
    AddIt(u"CostOfGoodsSoldAmt"_s, n.cervInvenExpense);
    RevenueGroup(*this, u"NetIncomeOrLossGrp"_s, Line(n.cervInven, n.cervInvenRl, n.cervInvenUn, n.cervInvenEx));

    // The first three miscellaneous rows are written one by one, and later rows join the
    // "miscellaneous" total group together with the entered other amounts.
    constexpr int miscLines = 3;
    for (int row = 0; n.soMiscRev && row < miscLines && row < n.soMiscRev->RowCount(); ++row)
        RevenueGroup(*this, u"OtherRevenueMiscGrp"_s, GridLine(n.soMiscRev, row));
    RevenueGroup(*this, u"MiscellaneousRevenueGrp"_s,
                 OtherLine(n.soMiscRev, miscLines, n.cemrOther, n.cemrOtherRl, n.cemrOtherUn, n.cemrOtherEx));
    AddIt(u"OtherRevenueTotalAmt"_s, n.cemrTotal);

    // The total revenue group follows the same rule as the other lines and is left out when its
    // total is blank.
    RevenueGroup(*this, u"TotalRevenueGrp"_s, Line(n.cervTotal, n.cervTotalRl, n.cervTotalUn, n.cervTotalEx));
}

// ------------------------------------------------------------ Part IX

void TIRS990Main::GenPart9()
{
    // Writes Part IX from page 10. Part IX reads two grids: the functional-expense grid, whose
    // rows are columns A to D, and the other-expense grid of described lines.
    TDmNClc& n = Module(*this);
    Prepare(&TNDescriptors::PrintPage10);
    TCalcSchedule* expenses = n.soFuncExp;
    TCalcSchedule* others = n.soOthExp;
    // A null other-expense grid counts as no rows, so neither 24a to 24d nor 24e is written.
    const int otherRows = others ? others->RowCount() : 0;
    constexpr int otherLines = 4;

    // Line 24e: the other expenses the form has no line for.
    static const QString otherColumns[4] = {u"Total"_s, u"PrgSrv"_s, u"Mgt"_s, u"FundRaise"_s};
    QStringList allOther[4];
    // Collects each later row's four columns for the 24e sums, using the column names of the
    // other-expense grid.
    for (int row = otherLines; row < otherRows; ++row)
        for (int c = 0; c < 4; ++c)
            allOther[c] << Cell(others, row, otherColumns[c]);
    // Whether 24e is written depends only on its total column having a sum.
    const QString allOtherTotal = SumOrBlank(allOther[0]);

    // Line 24e above a tenth of the total sends its list to Schedule O: the
    // box follows what the Schedule O of this return writes.
    const TIRS990ScheduleO* scheduleO = FindClassInstance<TIRS990ScheduleO>();
    CheckYes(u"InfoInScheduleOPartIXInd"_s, scheduleO && scheduleO->RespondsToPart(9));
    // Column A of the total line, read as dollars. A nonzero amount makes the total group write
    // all four columns.
    const qint64 total = Dollars(Cell(expenses, ecTotal, u"Total"_s));

    // These lines take columns A and B only, so ExpenseLine is given 2 columns.
    const std::pair<const char16_t*, const char16_t*> columnsAB[] = {
        {u"GrantsToDomesticOrgsGrp", u"GrantsInUS"},
        {u"GrantsToDomesticIndividualsGrp", u"GrantsToInd"},
        {u"ForeignGrantsGrp", u"GrantsForeign"},
        {u"BenefitsToMembersGrp", u"Benefits"},
    };
    for (const auto& [group, field] : columnsAB)
        ExpenseLine(*this, expenses, QString::fromUtf16(group), QString::fromUtf16(field), 2);

    // The compensation and fee lines take all four columns.
    const std::pair<const char16_t*, const char16_t*> columnsAD[] = {
        {u"CompCurrentOfcrDirectorsGrp", u"OfficerComp"},
        {u"CompDisqualPersonsGrp", u"DisqualComp"},
        {u"OtherSalariesAndWagesGrp", u"OtherSalaries"},
        {u"PensionPlanContributionsGrp", u"PensionContrib"},
        {u"OtherEmployeeBenefitsGrp", u"OtherBenefits"},
        {u"PayrollTaxesGrp", u"PayrollTax"},
        {u"FeesForServicesManagementGrp", u"Mgt"},
        {u"FeesForServicesLegalGrp", u"Legal"},
        {u"FeesForServicesAccountingGrp", u"Accounting"},
        {u"FeesForServicesLobbyingGrp", u"Lobbying"},
    };
    for (const auto& [group, field] : columnsAD)
        ExpenseLine(*this, expenses, QString::fromUtf16(group), QString::fromUtf16(field), 4);

    // Professional fundraising fees have columns A and D only.
    const QString fundraisingTotal = Cell(expenses, ecTotal, u"Fundraising"_s);
    const QString fundraisingD = Cell(expenses, ecFundraising, u"Fundraising"_s);
    TwoColumnGroup(*this, u"FeesForServicesProfFundraising"_s, u"TotalAmt"_s, fundraisingTotal,
                   u"FundraisingAmt"_s, fundraisingD);

    const std::pair<const char16_t*, const char16_t*> moreColumnsAD[] = {
        {u"FeesForSrvcInvstMgmntFeesGrp", u"InvMgt"},
        {u"FeesForServicesOtherGrp", u"OtherFees"},
        {u"AdvertisingGrp", u"Advertising"},
        {u"OfficeExpensesGrp", u"OfficeExpense"},
        {u"InformationTechnologyGrp", u"InformationTech"},
        {u"RoyaltiesGrp", u"Royalties"},
        {u"OccupancyGrp", u"Occupancy"},
        {u"TravelGrp", u"Travel"},
        {u"PymtTravelEntrtnmntPubOfclGrp", u"FedEmpTravel"},
        {u"ConferencesMeetingsGrp", u"Conferences"},
        {u"InterestGrp", u"Interest"},
        {u"PaymentsToAffiliatesGrp", u"AffiliatePayments"},
        {u"DepreciationDepletionGrp", u"Depreciation"},
        {u"InsuranceGrp", u"Insurance"},
    };
    for (const auto& [group, field] : moreColumnsAD)
        ExpenseLine(*this, expenses, QString::fromUtf16(group), QString::fromUtf16(field), 4);

    const bool splitsColumns = n.c3();
    for (int row = 0; row < otherLines && row < otherRows; ++row) {
        // A blank row still uses up one of the four slots. For example, with row 1 blank only
        // three groups are written, and row 4 still goes to 24e.
        if (IsBlank(Cell(others, row, u"Total"_s)))
            continue;
        StartElement(u"OtherExpensesGrp"_s);
        AddIt(u"Desc"_s, Cell(others, row, u"Desc"_s));
        AddIt(u"TotalAmt"_s, Cell(others, row, u"Total"_s));
        if (splitsColumns) {
            AddIt(u"ProgramServicesAmt"_s, Cell(others, row, u"PrgSrv"_s));
            AddIt(u"ManagementAndGeneralAmt"_s, Cell(others, row, u"Mgt"_s));
            AddIt(u"FundraisingAmt"_s, Cell(others, row, u"FundRaise"_s));
        }
        EndElement(u"OtherExpensesGrp"_s);
    }
    // The 24e group always writes all four column sums, whether or not the organization splits its
    // columns.
    if (HasText(allOtherTotal)) {
        StartElement(u"AllOtherExpensesGrp"_s);
        for (int c = 0; c < 4; ++c)
            AddIt(ExpenseAmountName(c), SumOrBlank(allOther[c]));
        EndElement(u"AllOtherExpensesGrp"_s);
    }

    // The organizations that split their expenses report all four columns of
    // the total once there is one.
    ExpenseLine(*this, expenses, u"TotalFunctionalExpensesGrp"_s, u"Total"_s, 4, splitsColumns && total != 0);
    CheckYes(u"JointCostsInd"_s, IsTrue(n.ceFuncExpSOP982));
    // Through 2022 the joint costs group is attempted every time; later only when the
    // educational-campaign answer is Yes. In either case ExpenseLine still leaves it out when
    // column A is blank.
    if (ReturnYear(*this, n) <= 2022 || IsTrue(n.ceFuncExpEducCampaign))
        ExpenseLine(*this, expenses, u"TotalJointCostsGrp"_s, u"JointCosts"_s, 4);
}

// ------------------------------------------------------------ Part X

void TIRS990Main::GenPart10()
{
    // Writes Part X from page 11. Each balance line is left out when both columns are blank,
    // except the totals, which are written with zeros.
    TDmNClc& n = Module(*this);
    Prepare(&TNDescriptors::PrintPage11);
    // The e-file's Schedule O carries no list of Part X: the other assets and
    // liabilities go to Schedule D, Parts IX and X. The box follows what the
    // Schedule O of this return writes, not what the printed one lists.
    const TIRS990ScheduleO* scheduleO = FindClassInstance<TIRS990ScheduleO>();
    CheckYes(u"InfoInScheduleOPartXInd"_s, scheduleO && scheduleO->RespondsToPart(10));

    // Several lines mix ce and cc elements for their two columns. Each column reads the element
    // that page 11's preparation prints.
    BalanceGroup(*this, u"CashNonInterestBearingGrp"_s, n.ce3IVCashA, n.ce3IVCashB);
    BalanceGroup(*this, u"SavingsAndTempCashInvstGrp"_s, n.ce3IVSavingsA, n.ce3IVSavingsB);
    BalanceGroup(*this, u"PledgesAndGrantsReceivableGrp"_s, n.ce3IVNetPlARA, n.cc3IVNetPlARB);
    BalanceGroup(*this, u"AccountsReceivableGrp"_s, n.ce3IVNetARA, n.cc3IVNetARB);
    BalanceGroup(*this, u"ReceivablesFromOfficersEtcGrp"_s, n.ce3IVOfficersARA, n.cc3IVOfficersARB);
    BalanceGroup(*this, u"RcvblFromDisqualifiedPrsnGrp"_s, n.ce3IVDisqualARA, n.cebsDisqualB);
    BalanceGroup(*this, u"OthNotesLoansReceivableNetGrp"_s, n.ce3IVNetNotesARA, n.cc3IVNetNotesARB);
    BalanceGroup(*this, u"InventoriesForSaleOrUseGrp"_s, n.ce3IVInvenA, n.ce3IVInvenB);
    BalanceGroup(*this, u"PrepaidExpensesDefrdChargesGrp"_s, n.ce3IVPrepaidA, n.ce3IVPrepaidB);
    // The cost basis and accumulated depreciation are single amounts, not beginning-of-year and
    // end-of-year groups.
    AddIt(u"LandBldgEquipCostOrOtherBssAmt"_s, n.ce3IVFA);
    AddIt(u"LandBldgEquipAccumDeprecAmt"_s, n.ce3IVFAAccumDepr);
    BalanceGroup(*this, u"LandBldgEquipBasisNetGrp"_s, n.ce3IVNetFAA, n.cc3IVNetFAB);
    BalanceGroup(*this, u"InvestmentsPubTradedSecGrp"_s, n.ce3IVSecuritiesA, n.cc3IVSecuritiesB);
    BalanceGroup(*this, u"InvestmentsOtherSecuritiesGrp"_s, n.ce3IVSecuritiesOthA, n.cc3IVSecuritiesOthB);
    BalanceGroup(*this, u"InvestmentsProgramRelatedGrp"_s, n.cebsProgRelA, n.cebsProgRelB);
    BalanceGroup(*this, u"IntangibleAssetsGrp"_s, n.cebsIntangA, n.cebsIntangB);
    BalanceGroup(*this, u"OtherAssetsTotalGrp"_s, n.ce3IVOtherAssetsA, n.cc3IVOtherAssetsB);
    // Total assets and the other totals pass always, so a blank column is written as 0.
    BalanceGroup(*this, u"TotalAssetsGrp"_s, n.cc3IVTotAssetsA, n.cc3IVTotAssetsB, true);
    BalanceGroup(*this, u"AccountsPayableAccrExpnssGrp"_s, n.ce3IVAcctsPayableA, n.ce3IVAcctsPayableB);
    BalanceGroup(*this, u"GrantsPayableGrp"_s, n.ce3IVGrantsPayableA, n.ce3IVGrantsPayableB);
    BalanceGroup(*this, u"DeferredRevenueGrp"_s, n.ce3IVDefRevA, n.ce3IVDefRevB);
    BalanceGroup(*this, u"TaxExemptBondLiabilitiesGrp"_s, n.ce3IVBondLiabA, n.cebsBondLiabB);
    BalanceGroup(*this, u"EscrowAccountLiabilityGrp"_s, n.cebsEscrowA, n.cebsEscrowB);
    BalanceGroup(*this, u"LoansFromOfficersDirectorsGrp"_s, n.ce3IVOfficerLoansA, n.cc3IVOfficerLoansB);
    BalanceGroup(*this, u"MortgNotesPyblScrdInvstPropGrp"_s, n.ce3IVNotesPayableA, n.cebsNotesPayableB);
    BalanceGroup(*this, u"UnsecuredNotesLoansPayableGrp"_s, n.cebsUnsecNotesA, n.cebsUnsecNotesB);
    BalanceGroup(*this, u"OtherLiabilitiesGrp"_s, n.ce3IVOtherLiabA, n.cc3IVOtherLiabB);
    BalanceGroup(*this, u"TotalLiabilitiesGrp"_s, n.cc3IVTotLiabA, n.cc3IVTotLiabB, true);

    // Exactly one of the two FASB boxes is checked, and only that box's net-asset lines are
    // written.
    const bool followsFasb = IsTrue(n.ce3IVSFAS117);
    CheckYes(u"OrganizationFollowsFASB117Ind"_s, followsFasb);
    if (followsFasb) {
        BalanceGroup(*this, u"NoDonorRestrictionNetAssetsGrp"_s, n.cebsNetwoDonorA, n.cebsNetwoDonorB);
        BalanceGroup(*this, u"DonorRestrictionNetAssetsGrp"_s, n.cebsNetwDonorA, n.cebsNetwDonorB);
    }
    CheckYes(u"OrgDoesNotFollowFASB117Ind"_s, !followsFasb);
    if (!followsFasb) {
        BalanceGroup(*this, u"CapStkTrPrinCurrentFundsGrp"_s, n.ce3IVStockA, n.ce3IVStockB);
        BalanceGroup(*this, u"PdInCapSrplsLandBldgEqpFundGrp"_s, n.ce3IVPaidInSurplusA, n.ce3IVPaidInSurplusB);
        BalanceGroup(*this, u"RtnEarnEndowmentIncmOthFndsGrp"_s, n.ce3IVRetainedEarningsA, n.ce3IVRetainedEarningsB);
    }
    // The net assets total and the liabilities-plus-net-assets total are written in every case,
    // whichever FASB branch ran.
    BalanceGroup(*this, u"TotalNetAssetsFundBalanceGrp"_s, n.cc3IVNetAssetsA, n.cc3IVNetAssetsB, true);
    BalanceGroup(*this, u"TotLiabNetAssetsFundBalanceGrp"_s, n.cc3IVTotLiabFundA, n.cc3IVTotLiabFundB, true);
}

// ------------------------------------------------------------ Part XI

void TIRS990Main::GenPart11()
{
    // Part XI prepares no page and reads the reconciliation entries directly.
    TDmNClc& n = Module(*this);
    // The box follows the presence of the reconciliation note alone.
    CheckYes(u"InfoInScheduleOPartXIInd"_s, HasNote(u"ReconcilChanges"_s));
    // The revenue-less-expenses line is required and written empty when blank; the other changes
    // are optional.
    Always(*this, u"ReconcilationRevenueExpnssAmt"_s, n.ceNARevLessExpense);
    AddIt(u"NetUnrlzdGainsLossesInvstAmt"_s, n.ceNetUnrealGL);
    AddIt(u"DonatedServicesAndUseFcltsAmt"_s, n.ceDonateSvcFac);
    AddIt(u"InvestmentExpenseAmt"_s, n.ceInvExp);
    AddIt(u"PriorPeriodAdjustmentsAmt"_s, n.cePriorPerAdj);
    AddIt(u"OtherChangesInNetAssetsAmt"_s, n.ceNAOtherChanges);
}

// ------------------------------------------------------------ Part XII

void TIRS990Main::GenPart12()
{
    // Writes Part XII from page 12. Its follow-up questions and basis groups are written only
    // after a Yes on the question that gates them.
    TDmNClc& n = Module(*this);
    Prepare(&TNDescriptors::PrintPage12);
    const bool auditRequired = IsTrue(n.cefsAuditRequired);
    // Either note checks the box by itself. The audit-process note counts only when an audit was
    // required and the answer on undergoing it is exactly "N".
    CheckYes(u"InfoInScheduleOPartXIIInd"_s,
             HasNote(u"AcctMethChange"_s) || HasNote(u"OversightProcess"_s) ||
                 (auditRequired && Text(n.cefsUnderwentAudit) == u"N" && HasNote(u"AuditProcess"_s)));

    // "C", "A" and "O" each check one method box; any other value, including blank, leaves all
    // three unchecked.
    const QString method = Text(n.ceGenMeth);
    CheckYes(u"MethodOfAccountingCashInd"_s, method == u"C");
    CheckYes(u"MethodOfAccountingAccrualInd"_s, method == u"A");
    if (method == u"O")
        AddAttr(u"methodOfAccountingOtherDesc"_s, IrsText(Text(n.ceGenMethOther)).left(20).trimmed());
    CheckYes(u"MethodOfAccountingOtherInd"_s, method == u"O");

    const bool reviewed = IsTrue(n.cefsReviewedByAccountant);
    YesOrNo(u"AccountantCompileOrReviewInd"_s, n.cefsReviewedByAccountant);
    // The compilation or review basis is written only after a Yes, from its own basis entry.
    if (reviewed)
        StatementBasis(*this, u"AcctCompileOrReviewBasisGrp"_s, Text(n.cefsIssuedBasis));
    const bool audited = IsTrue(n.cefsAuditedByAccountant);
    YesOrNo(u"FSAuditedInd"_s, n.cefsAuditedByAccountant);
    // The audit basis reads a separate entry from the review basis.
    if (audited)
        StatementBasis(*this, u"FSAuditedBasisGrp"_s, Text(n.cefsIssuedBasis2));
    // The audit committee question is asked when either of the two answers is Yes.
    if (reviewed || audited)
        YesOrNo(u"AuditCommitteeInd"_s, n.cefsCommitteeOverseesAudit);
    YesOrNo(u"FederalGrantAuditRequiredInd"_s, n.cefsAuditRequired);
    // Whether the federal audit was performed is asked only when one was required.
    if (auditRequired)
        YesOrNo(u"FederalGrantAuditPerformedInd"_s, n.cefsUnderwentAudit);
}
