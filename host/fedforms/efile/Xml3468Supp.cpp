#include "host/fedforms/efile/Xml3468Supp.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlForm.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/PostalAddress.h"
#include "host/fedforms/efile/FedXmlCorpB.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr int X3468_MaxBuildings = 100;
constexpr int X3468_MaxPropertyDesc = 100;

QString X3468_Cell(TCalcSchedule* table, int row, const QString& column)
{
    const ICalcElement* cell = table ? table->GetSchItem(row, column) : nullptr;
    return cell ? cell->Text().trimmed() : QString();
}

TCalcSchedule* X3468_Table(const TxmlFreeMe* data)
{
    const auto* ref = dynamic_cast<const TxmlTableRef*>(data);
    return ref ? ref->Table : nullptr;
}

template <class T>
void X3468_List(TxmForm& list, QStringList& listed, const QString& tag, const QString& name,
                std::unique_ptr<TxmlFreeMe> param)
{
    listed.append(tag);
    list.SetupSection<T>(tag, name, std::move(param));
}

}  // namespace

// ----------------------------------------------- TxmRehabBuildingSchedule

TCalcSchedule* TxmRehabBuildingSchedule::Table() const { return X3468_Table(DataObject()); }

QList<int> TxmRehabBuildingSchedule::Rows() const { return RowsWithEntries(Table(), Columns()); }

bool TxmRehabBuildingSchedule::Needed() { return !Rows().isEmpty(); }

bool TxmRehabBuildingSchedule::CheckForErrors()
{
    const QList<int> rows = Rows();
    bool failed = false;
    if (rows.size() > X3468_MaxBuildings) {
        GetErrorObj()->AddFatal(u"Form 3468, %1: %2 buildings are listed; the IRS takes %3 at most"_s.arg(What())
                                    .arg(rows.size())
                                    .arg(X3468_MaxBuildings));
        failed = true;
    }
    static const QRegularExpression projectNumber(u"^[A-Za-z0-9\\- ]{1,18}$"_s);
    for (const int row : rows) {
        const QString number = X3468_Cell(Table(), row, u"NPSProjectNum"_s);
        if (number.isEmpty() || projectNumber.match(number).hasMatch())
            continue;
        GetErrorObj()->AddFatal(u"Form 3468, %1 %2: the NPS project number \"%3\" may hold only letters, digits, "
                                u"hyphens and spaces, 18 at most"_s.arg(What())
                                    .arg(row + 1)
                                    .arg(number));
        failed = true;
    }
    return failed;
}

void TxmRehabBuildingSchedule::GenXML()
{
    TCalcSchedule* table = Table();
    // A column the list does not have is left out.
    const QStringList& columns = Columns();
    for (const int row : Rows()) {
        const auto cell = [table, row, &columns](const QString& column) {
            return columns.contains(column) ? X3468_Cell(table, row, column) : QString();
        };
        StartElement(GroupName());
        AddIt(CreditName(), cell(u"Credit"_s));
        AddIt(u"NPSProjectNum"_s, cell(u"NPSProjectNum"_s));
        AddDate(u"NPSApprovalDt"_s, cell(u"NPSApprovalDt"_s));
        AddDate(u"RehabilitationPeriodBeginDt"_s, cell(u"RehabBeginDt"_s));
        AddDate(u"RehabilitationPeriodEndDt"_s, cell(u"RehabEndDt"_s));
        AddIt(u"AdjustedBasisOfBuildingAmt"_s, cell(u"AdjBasis"_s));
        AddIt(u"QlfyRehbltExpendIncurredAmt"_s, cell(u"QualExpend"_s));
        AddIt(u"ExplanationTxt"_s, cell(u"Explanation"_s));
        AddDate(u"PriorYearCreditDt"_s, cell(u"PriorYearCreditDt"_s));
        EndElement(GroupName());
    }
}

QString TxmCertifiedHistoricStructuresSchedule::GroupName() const { return u"CertifiedHistoricStructure"_s; }
QString TxmCertifiedHistoricStructuresSchedule::CreditName() const { return u"CertHistoricStructureCrAmt"_s; }
const QStringList& TxmCertifiedHistoricStructuresSchedule::Columns() const { return TDm3468::BuildingColumns(); }
QString TxmCertifiedHistoricStructuresSchedule::What() const { return u"certified historic structure"_s; }

QString TxmOtherCertHistoricStructuresSch::GroupName() const { return u"OtherCertHistoricStructures"_s; }
QString TxmOtherCertHistoricStructuresSch::CreditName() const { return u"OtherCertifiedHistStrctrCrAmt"_s; }
const QStringList& TxmOtherCertHistoricStructuresSch::Columns() const { return TDm3468::OtherBuildingColumns(); }
QString TxmOtherCertHistoricStructuresSch::What() const { return u"other certified historic structure"_s; }

QString TxmPre1936BuildingsSchedule::GroupName() const { return u"Pre1936BuildingCreditsGrp"_s; }
QString TxmPre1936BuildingsSchedule::CreditName() const { return u"Pre1936BuildingCreditAmt"_s; }
const QStringList& TxmPre1936BuildingsSchedule::Columns() const { return TDm3468::Pre1936Columns(); }
QString TxmPre1936BuildingsSchedule::What() const { return u"pre-1936 building"_s; }

// ------------------------------------------------- TxmMultiLesseePropStmt

TCalcSchedule* TxmMultiLesseePropStmt::Table() const { return X3468_Table(DataObject()); }

bool TxmMultiLesseePropStmt::Needed() { return !RowsWithEntries(Table(), TDm3468::LesseeColumns()).isEmpty(); }

bool TxmMultiLesseePropStmt::CheckForErrors()
{
    TCalcSchedule* table = Table();
    bool failed = false;
    for (const int row : RowsWithEntries(table, TDm3468::LesseeColumns())) {
        const TPostalAddress address = PostalAddressOfRow(table, row);
        QString problem;
        if (!address.Empty() && !address.Complete())
            problem = u"the lessor's address is incomplete"_s;
        else if (X3468_Cell(table, row, u"PropertyDesc"_s).size() > X3468_MaxPropertyDesc)
            problem = u"the description of the property takes 100 characters at most"_s;
        if (problem.isEmpty())
            continue;
        GetErrorObj()->AddFatal(u"Form 3468, multiple lessee property %1: "_s.arg(row + 1) + problem);
        failed = true;
    }
    return failed;
}

void TxmMultiLesseePropStmt::GenXML()
{
    TCalcSchedule* table = Table();
    for (const int row : RowsWithEntries(table, TDm3468::LesseeColumns())) {
        StartElement(u"MultipleLesseeProperty"_s);
        AddBusName(u"LessorBusinessName"_s, X3468_Cell(table, row, u"Name"_s));
        AddPostalAddress(*this, u"LessorUSAddress"_s, u"LessorForeignAddress"_s, PostalAddressOfRow(table, row));
        AddIt(u"PropertyDesc"_s, X3468_Cell(table, row, u"PropertyDesc"_s));
        AddIt(u"TreatedAsAcquiredPropertyAmt"_s, X3468_Cell(table, row, u"AcquiredAmt"_s));
        EndElement(u"MultipleLesseeProperty"_s);
    }
}

// ------------------------------------------------------------ explanations

QString TxmRehabilitationCrExplanation::Title() const
{
    return u"Form 3468, rehabilitation credit claimed in a prior year"_s;
}

// The IRS takes this explanation in as many texts as it needs.
bool TxmRehabilitationCrExplanation::CheckForErrors() { return false; }

void TxmRehabilitationCrExplanation::GenXML()
{
    for (const QString& part : BreakupString(Text(), 1000))
        AddIt(u"ShortExplanationTxt"_s, part);
}

QString TxmSect14812b2viiiAdjBssBldgStmt::Title() const
{
    return u"Form 3468, adjusted basis of building (Regulations section 1.48-12(b)(2)(viii))"_s;
}

// ------------------------------------------------------------- the list

void Gen3468SupportingXML(TxmForm& list, QStringList& listed)
{
    TDm3468* f = Dm3468;
    const auto table = [f](TCalcSchedule* TDm3468::* member) {
        return std::make_unique<TxmlTableRef>(f ? f->*member : nullptr);
    };
    const auto text = [f](TCalcElement* TDm3468::* member) {
        return std::make_unique<TxmlTextRef>(f ? f->*member : nullptr);
    };
    X3468_List<TxmCertifiedHistoricStructuresSchedule>(list, listed, u"CertifiedHistoricStructuresSch"_s,
                                                       u"CertifiedHistoricStructuresSchedule"_s,
                                                       table(&TDm3468::so3468Buildings));
    X3468_List<TxmMultiLesseePropStmt>(list, listed, u"MultiLesseePropStmt"_s, u"MultipleLesseePropertyStatement"_s,
                                       table(&TDm3468::so3468Lessee));
    X3468_List<TxmOtherCertHistoricStructuresSch>(list, listed, u"OtherCertHistoricStructuresSch"_s,
                                                  u"OtherCertifiedHistoricStructuresSchedule"_s,
                                                  table(&TDm3468::so3468Other));
    X3468_List<TxmPre1936BuildingsSchedule>(list, listed, u"Pre1936BuildingsSchedule"_s,
                                            u"Pre1936BuildingsSchedule"_s, table(&TDm3468::so3468Pre1936));
    X3468_List<TxmRehabilitationCrExplanation>(list, listed, u"RehabilitationCrExplanation"_s,
                                               u"RehabilitationCreditClaimedInPriorYearExplanation"_s,
                                               text(&TDm3468::ce3468PriorYearExpln));
    X3468_List<TxmSect14812b2viiiAdjBssBldgStmt>(list, listed, u"Sect14812b2viiiAdjBssBldgStmt"_s,
                                                 u"Sect14812b2viiiAdjBasisOfBuildingStatement"_s,
                                                 text(&TDm3468::ce3468AdjBasisStmt));
}
