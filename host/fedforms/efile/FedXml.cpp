/*
 * Writes federal e-file XML sections and the error checks that go with them. These cover PDF
 * binary attachments, general explanation statements, affiliate listings of Form 8868 group
 * members, and the Form 970 and 3115 lists with the 3115 description statement. They also cover
 * the Form 8868 extension, the electronic payment, and helpers for description-and-amount lists,
 * Schedule L rows, other deductions and the section 179 warning. List sections collect their rows
 * in Create and write one row per GenXMLItem. Cells come through CellText, which returns "" for a
 * missing table, row or column. Each check uses TErrorCount, so it reports only the fatal or
 * missing errors it added itself. Data comes from the DmFed, Dm3115, Dm8868 and dm4562 globals and
 * from TBankInformation::Current().
 */
#include "host/fedforms/efile/FedXml.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FedPrint.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "host/webservice/WsPayment.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// A cell's text; "" for a row or column the table does not have (the group
// members of an extension keep only a name and an EIN).
QString CellText(TCalcSchedule* table, int row, const QString& column)
{
    // A null table or an out-of-range row gives "".
    if (!table || row < 0 || row >= table->RowCount())
        return {};
    // A column the table does not define gives "" rather than failing.
    const int index = table->Def().IndexOf(column);
    return index < 0 ? QString() : table->Row(row)->Cell(index).Text();
}

// Example: " pdf " and "PDF" compare equal.
bool SameText(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// Null when the descriptor is not a TQoformInfo.
TQoformInfo* PageOf(QObject* descriptor) { return dynamic_cast<TQoformInfo*>(descriptor); }

// Counts what a check adds, so that it answers for itself and not for the
// checks that ran before it.
class TErrorCount {
public:
    // The count is taken once, at construction. Grew compares the current count against it.
    explicit TErrorCount(const TErrorEntry& errors) : FErrors(errors), FBefore(Count()) {}
    bool Grew() const { return Count() > FBefore; }

private:
    int Count() const
    {
        // Only fatal, missing and pending-missing entries count. Warnings never make a check fail.
        return FErrors.Count(TErrorKind::Fatal) + FErrors.Count(TErrorKind::Missing) + FErrors.PendingMissing();
    }
    const TErrorEntry& FErrors;
    int FBefore;
};

// ---- Forms 970 and 3115

TCalcSchedule* ListOf(const TxmForm& form, TCalcSchedule* TDm3115::*own)
{
    // A table handed to the section wins. Otherwise the member pointer picks the so970List or the
    // so3115List of Dm3115.
    if (auto* ref = dynamic_cast<TxmlTableRef*>(form.DataObject()))
        return ref->Table;
    return Dm3115 ? Dm3115->*own : nullptr;
}

// ---- Form 8868

// The figure a line of the extension uses: the amount used, else the
// preparer's override, else the calculated one; "" when all are blank.
QString UsedAmount(TCalcSchedule* rows, int row, const QString& line)
{
    // Example for line "TentTax": TentTax is tried first, then TentTaxOvr, then TentTaxClc. The
    // first one that is not blank wins.
    for (const QString& column : {line, line + u"Ovr"_s, line + u"Clc"_s})
        if (const QString text = CellText(rows, row, column); !IsBlank(text))
            return text;
    return {};
}

// The sum of the lines' figures, "" when every line is blank. A figure that
// is no amount is handed on as it is: the IRS refuses it visibly, where a
// zero in its place would understate the payments.
QString SumOfAmounts(TCalcSchedule* rows, int row, const QStringList& lines)
{
    // The optional separates "all blank" (which gives "") from a real sum of 0.
    std::optional<qint64> sum;
    for (const QString& line : lines) {
        const QString text = UsedAmount(rows, row, line);
        if (IsBlank(text))
            continue;
        const std::optional<qint64> amount = AmountIn(text);
        // Example: "100", a blank, "25" give "125". "12x" is returned as it is at once.
        if (!amount)
            return text;
        sum = sum.value_or(0) + *amount;
    }
    return sum ? QString::number(*sum) : QString();
}

}  // namespace

// ----------------------------------------------------- TxmBinaryAttachment

void TxmBinaryAttachment::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    // The base Create runs first, so that DataObject() is set before it is read.
    TxmScheduleDocID::Create(xmlTag, std::move(dataObject));
    const auto* param = dynamic_cast<TxmlFreeMeAttachment*>(DataObject());
    // Cleared so that a second Create does not duplicate the items.
    FItems.clear();
    if (!param)
        return;
    // Every row the program counts is written, so that the header's
    // attachment count and the documents agree.
    TCalcSchedule* files = DmFed ? DmFed->soPDFFiles : nullptr;
    if (!param->Prog.isEmpty())
        for (const int row : PDFAttachmentRows(param->Prog))
            FItems << TPDFAttachment{CellText(files, row, u"Description"_s), CellText(files, row, u"FileName"_s)};
    // Attachments the return made follow the program's PDFs.
    FItems << param->Made;
}

int TxmBinaryAttachment::GetItemCount() { return int(FItems.size()); }

void TxmBinaryAttachment::GenXMLItem(int index)
{
    // An index out of range writes an empty item rather than failing.
    const TPDFAttachment item = index >= 0 && index < FItems.size() ? FItems[index] : TPDFAttachment();
    AddIt(u"DocumentTypeCd"_s, u"PDF"_s);
    AddIt(u"Desc"_s, item.Description);
    // The file travels in the submission's attachment folder under its own
    // name: the location is that name without the folder it was taken from,
    // also when a return kept from another system names it with backslashes.
    const QString file = item.FileName.trimmed();
    // Examples: "C:\docs\a.pdf" gives "a.pdf", and "dir/b.pdf" gives "b.pdf". With no separator,
    // lastIndexOf gives -1 and the whole name is kept.
    AddIt(u"AttachmentLocationTxt"_s, file.mid(std::max(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\')) + 1));
}

QString TxmBinaryAttachment::DocIDOfDescription(const QString& description) const
{
    // The first item with a matching description and a non-empty DocID wins. A match without an id
    // is passed over.
    for (int i = 0; i < FItems.size(); ++i)
        if (SameText(FItems[i].Description, description))
            if (const QString id = GetDocIDReference(i); !id.isEmpty())
                return id;
    return {};
}

// ----------------------------------------------- TxmGeneralDependencySmall

void TxmGeneralDependencySmall::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmScheduleDocID::Create(xmlTag, std::move(dataObject));
    // Reset, so that a section created again starts without the previous rows.
    FRows.clear();
    const auto* param = dynamic_cast<TxmGeneralDependencyParam*>(DataObject());
    FNotes = param ? param->Notes : nullptr;
    FNeeded = param && param->NeededFlag;
    if (!FNotes)
        return;
    // Notes are matched by group, ignoring case and surrounding whitespace.
    for (int row = 0; row < FNotes->RowCount(); ++row)
        if (SameText(CellText(FNotes, row, u"Group"_s), param->Group))
            FRows.append(row);
}

int TxmGeneralDependencySmall::GetItemCount() { return int(FRows.size()); }

QString TxmGeneralDependencySmall::Cell(int index, const QString& column) const
{
    // An index outside FRows gives "".
    return index >= 0 && index < FRows.size() ? CellText(FNotes, FRows[index], column) : QString();
}

bool TxmGeneralDependencySmall::NeedItem(int index)
{
    // A note that says nothing is no explanation.
    return FNeeded && HasValues(QStringList{Cell(index, u"LineRef"_s), Cell(index, u"RegRef"_s),
                                            Cell(index, u"Description"_s), Cell(index, u"Explanation"_s)});
}

void WriteGeneralExplanation(TxmlBaseClass& out, const QString& lineReference, const QString& regulation,
                             const QString& description, const QString& explanation)
{
    // Without DmFed, the business name and EIN are left out and the rest is still written.
    if (DmFed) {
        out.AddBusName(u"BusinessName"_s, DmFed->GenInfo.Name, DmFed->GenInfo.Name2);
        out.AddEIN(u"EIN"_s, DmFed->GenInfo.EIN);
    }
    out.AddIt(u"FormLineOrInstructionRefTxt"_s, lineReference);
    out.AddIt(u"RegulationReferenceTxt"_s, regulation);
    out.AddIt(u"Desc"_s, description);
    out.AddIt(u"AttachmentInformationSmllDesc"_s, explanation);
}

void TxmGeneralDependencySmall::GenXMLItem(int index)
{
    WriteGeneralExplanation(*this, Cell(index, u"LineRef"_s), Cell(index, u"RegRef"_s), Cell(index, u"Description"_s),
                            Cell(index, u"Explanation"_s));
}

// ----------------------------------------------------- TxmAffiliateListing

void TxmAffiliateListing::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmFormDocID::Create(xmlTag, std::move(dataObject));
    // A table handed to the section is used as the grid. Otherwise the data object's text names
    // the extension.
    if (auto* ref = dynamic_cast<TxmlTableRef*>(DataObject())) {
        Grid = ref->Table;
        return;
    }
    // An extension for part of a group lists the members with its row.
    const QString extensionID = DataObject() ? DataObject()->Text.trimmed() : QString();
    if (extensionID.isEmpty() || !Dm8868 || !Dm8868->cs8868 || !Dm8868->so8868)
        return;
    // The grid holds the members listed with the row that this extension ID finds.
    Grid = Dm8868->GroupMembers(Dm8868->cs8868->FindProgAndExtPage(extensionID));
}

bool TxmAffiliateListing::Needed()
{
    if (!Grid)
        return false;
    // The listing is needed only if at least one row has a name.
    for (int row = 0; row < Grid->RowCount(); ++row)
        if (!IsBlank(CellText(Grid, row, u"Name"_s)))
            return true;
    return false;
}

void TxmAffiliateListing::GenXML()
{
    // Rows without a name are skipped, by the same rule Needed uses.
    for (int row = 0; Grid && row < Grid->RowCount(); ++row) {
        const auto cell = [&](const QString& column) { return CellText(Grid, row, column); };
        const QString name = cell(u"Name"_s);
        if (IsBlank(name))
            continue;
        StartElement(u"AffiliateListingGrp"_s);
        AddBusName(u"BusinessName"_s, name);
        AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, cell(u"Address"_s), cell(u"City"_s), cell(u"State"_s),
                      cell(u"Zip"_s), cell(u"Province"_s), cell(u"Country"_s), cell(u"ForZip"_s));
        AddEIN(u"EIN"_s, cell(u"FEIN"_s));
        // The name control is taken from the same name that was written.
        AddNmCtrlB(u"BusinessNameControlTxt"_s, name);
        EndElement(u"AffiliateListingGrp"_s);
    }
}

// ------------------------------------------------------- Forms 970 and 3115

void TxmFedFormListDocs::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmScheduleDocID::Create(xmlTag, std::move(dataObject));
    // The kind's number decides which list this section reads.
    const bool is970 = QStringView(Kind().Number) == u"970";
    FList = ListOf(*this, is970 ? &TDm3115::so970List : &TDm3115::so3115List);
    // Begin, End and MaxForms change only when the data object is a TxmlFedFormList. Otherwise
    // they are left as they were.
    if (const auto* list = dynamic_cast<const TxmlFedFormList*>(DataObject())) {
        FBegin = list->Begin;
        FEnd = list->End;
        FMaxForms = list->MaxForms;
    }
}

int TxmFedFormListDocs::GetItemCount() { return FList ? FList->RowCount() : 0; }

QString TxmFedFormListDocs::Cell(int row, const QString& column) const { return CellText(FList, row, column).trimmed(); }

QString TxmFedFormListDocs::Description(int row) const { return Cell(row, u"Description"_s); }

QString TxmFedFormListDocs::Named(int row) const
{
    const QString description = Description(row);
    const QString form = u"Form "_s + QString::fromUtf16(Kind().Number);
    return description.isEmpty() ? u"%1 line %2"_s.arg(form).arg(row + 1) : u"%1 \"%2\""_s.arg(form, description);
}

bool TxmFedFormListDocs::NeedItem(int index)
{
    // Empty records and rows outside the list are never written.
    if (!FList || index < 0 || index >= FList->RowCount() || FList->EmptyRecord(index))
        return false;
    // Another year's form was filed with that year's return.
    const QString year = Cell(index, QString::fromUtf16(Kind().YearColumn));
    const TxmlReturn* ret = GetxmlReturn();
    // Example: for a 2023 return, a row dated 2022 is not written. A row year that is not a number
    // turns into 0 and is not written either.
    return year.isEmpty() || !ret || ret->ReturnYear() <= 0 || year.toInt() == ret->ReturnYear();
}

bool TxmFedFormListDocs::CheckForErrors()
{
    TErrorEntry* errors = GetErrorObj();
    // The count is taken before the loop, so the result covers only this form's rows.
    const TErrorCount count(*errors);
    TQoformInfo* page = PageOf(ListPage());
    const QString number = QString::fromUtf16(Kind().Number);
    const QString yearColumn = QString::fromUtf16(Kind().YearColumn);
    errors->SetScreen(u"Form %1 screen"_s.arg(number));
    for (const int row : Items()) {
        if (Cell(row, yearColumn).isEmpty())
            errors->AddFatal(page, QString::number(row) + u',' + yearColumn,
                             u"%1: enter the %2; the return files the forms of its own year"_s.arg(
                                 Named(row), QString::fromUtf16(Kind().YearCaption)));
        CheckRow(*errors, page, row);
    }
    // Example: with MaxForms 1 and two items, the message reads "one Form ... holds 2". The limit
    // is checked only when a return is present.
    if (FMaxForms > 0 && int(Items().size()) > FMaxForms && GetxmlReturn())
        errors->AddFatal(page, {},
                         u"The IRS takes %1 Form %2 with this return; the client's list holds %3 for %4"_s.arg(
                             FMaxForms == 1 ? u"one"_s : QString::number(FMaxForms), number)
                             .arg(Items().size())
                             .arg(GetxmlReturn()->ReturnYear()));
    return count.Grew();
}

TxmFedFormListDocs::TFormKind TIRS970::Kind() const
{
    // The form number, the row's year column, and the caption used in messages.
    return {u"970", u"FirstYear", u"first tax year LIFO is used"};
}

QObject* TIRS970::ListPage() const { return DmFed ? DmFed->FormInfos.Input970List : nullptr; }

void TIRS970::GenXMLItem(int index)
{
    // The first year LIFO is used is the return's.
    AddDate(u"ElectsLIFOMethodForFrstTYEndDt"_s, FEnd);
    AddIt(u"LIFOMthdGoodsForFirstTYTxt"_s, Cell(index, u"Goods"_s));
}

TxmFedFormListDocs::TFormKind TIRS3115::Kind() const
{
    return {u"3115", u"YearOfChange", u"year of change"};
}

QObject* TIRS3115::ListPage() const { return DmFed ? DmFed->FormInfos.Input3115List : nullptr; }

std::optional<QStringList> TIRS3115::DCNs(const QString& text)
{
    // Separators are whitespace, commas, semicolons and slashes.
    static const QRegularExpression separators(u"[\\s,;/]+"_s);
    static const QRegularExpression number(u"^[0-9]{1,4}$"_s);
    QStringList out;
    // Example: "7, 0012/44" gives "7", "12", "44". "7a" gives nullopt. "" gives an empty list, not
    // nullopt.
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        if (!number.match(part).hasMatch())
            return std::nullopt;
        out << QString::number(part.toInt());
    }
    return out;
}

void TIRS3115::CheckRow(TErrorEntry& errors, TQoformInfo* page, int row)
{
    const QString dcn = Cell(row, u"DCN"_s);
    const QString at = QString::number(row) + u',';
    // A blank DCN passes here, because it parses to an empty list. The next two checks deal with
    // it.
    if (!DCNs(dcn))
        errors.AddFatal(page, at + u"DCN"_s,
                        u"%1: the DCN \"%2\" must be the change's number, of up to four digits (line 1a)"_s.arg(
                            Named(row), dcn));
    // Without a DCN the change is "Other", described on line 1b.
    if (dcn.isEmpty() && Description(row).isEmpty())
        errors.AddFatal(page, at + u"DCN"_s,
                        u"%1: enter the DCN of the change (line 1a), or describe the change (line 1b)"_s.arg(
                            Named(row)));
    if (dcn.isEmpty() && Description(row).size() > 100)
        errors.AddFatal(page, at + u"Description"_s,
                        u"%1: without a DCN the description goes on line 1b, which takes 100 characters; shorten "
                        u"it or enter the DCN"_s.arg(Named(row)));
    // Reported only when something is entered and it is not an amount.
    if (const QString adjustment = Cell(row, u"Sec481Adj"_s); !adjustment.isEmpty() && !AmountIn(adjustment))
        errors.AddFatal(page, at + u"Sec481Adj"_s,
                        u"%1: the section 481(a) adjustment \"%2\" is not an amount"_s.arg(Named(row), adjustment));
}

void TIRS3115::WriteItem(int index)
{
    // The description goes as the form's statement.
    using TStatement = TxmFedFormDescription<TIRS3115>;
    // The reference to the description statement is written first, and only when that section
    // exists.
    if (const auto* statement = FindClassInstance<TStatement>())
        AddRefDocID(statement->GetDocIDReference(index));
    TxmFedFormListDocs::WriteItem(index);
}

void TIRS3115::GenXMLItem(int index)
{
    if (DmFed) {
        AddBusName(u"BusinessName"_s, DmFed->GenInfo.Name, DmFed->GenInfo.Name2);
        AddEIN(u"EIN"_s, DmFed->GenInfo.EIN);
    }
    // The year of change is the return's.
    AddDate(u"TaxYearBeginDt"_s, FBegin);
    AddDate(u"TaxYearEndDt"_s, FEnd);
    // A DCN that does not parse gives no numbers here, so the row is written as "Other".
    const QStringList dcns = DCNs(Cell(index, u"DCN"_s)).value_or(QStringList());
    for (const QString& dcn : dcns)
        AddElement(u"DesignatedAccountingMthdChgNum"_s, dcn);
    if (dcns.isEmpty()) {
        AddAttr(u"methodOfAccountingOtherDesc"_s, Description(index));
        CheckYes(u"MethodOfAccountingOtherInd"_s, true);
    }
    // Line 26 gives the adjustment's size and whether it adds to income.
    if (const std::optional<qint64> adjustment = AmountIn(Cell(index, u"Sec481Adj"_s))) {
        // Example: -1500 gives "-" with 1500. Zero gives "+" with 0.
        AddAttr(u"increaseOrDecreaseCd"_s, *adjustment < 0 ? u"-"_s : u"+"_s);
        AddElement(u"NetSectionAdjustmentAmt"_s, QString::number(std::abs(*adjustment)));
    }
}

template <class TForm>
int TxmFedFormDescription<TForm>::GetItemCount()
{
    TForm* form = Form();
    // With no form, the statement has no items.
    return form ? form->GetItemCount() : 0;
}

template <class TForm>
bool TxmFedFormDescription<TForm>::NeedItem(int index)
{
    TForm* form = Form();
    if (!form)
        return false;
    const std::vector<int>& written = form->Items();
    // A statement is written only for a row the form writes and only when it has a description.
    // This keeps each statement matched to a reference the form makes.
    return std::find(written.begin(), written.end(), index) != written.end() && !form->Description(index).isEmpty();
}

template <class TForm>
void TxmFedFormDescription<TForm>::GenXMLItem(int index)
{
    // The line reference and the description text are fixed. Only the explanation varies by row.
    WriteGeneralExplanation(*this, u"Form 3115"_s, QString(), u"Change in accounting method requested"_s,
                            Form()->Description(index));
}

// Explicit instantiation, so these member definitions exist for TIRS3115 outside this file.
template class TxmFedFormDescription<TIRS3115>;

// Form 970 refers only to statements of what the list does not keep (the
// cost system, the pooling method, last year's inventory methods): it has
// no general statement for the election's description, so the description
// names the election on its printed page and is not sent. A statement no
// form refers to would reach nobody reading the return.
void Gen970SupportingXML(TxmForm*, const QString&) {}

void Gen3115SupportingXML(TxmForm* list, const QString&)
{
    // The statement section is set up only when a TIRS3115 is attached to the list.
    if (list && list->IsAttached<TIRS3115>())
        list->SetupSection<TxmFedFormDescription<TIRS3115>>(u"GeneralDependencySmall"_s,
                                                             u"GeneralDependencySmall"_s);
}

// ---------------------------------------------------------------- TIRS8868

int TIRS8868::ExtensionRow()
{
    // -1 means there is no extension row. The check and GenXML both treat it as not found.
    if (!Dm8868 || !Dm8868->cs8868)
        return -1;
    const Tclc8868& extensions = *Dm8868->cs8868;
    // The row of the extension for the program the extension module currently holds.
    return extensions.FindProgAndExtPage(TDm8868::GetProgAndExtID(extensions.GetProg()));
}

namespace {

// The page offers "Business Name:" and "Person's Name:".
bool BooksKeptByBusiness(const QString& booksBus)
{
    // "Business Name:" matches through "Business" and "Person's Name:" does not. A yes answer also
    // counts as a business.
    return booksBus.contains(u"Business", Qt::CaseInsensitive) || IsYes(booksBus);
}

}  // namespace

bool TIRS8868::CheckForErrors()
{
    TErrorEntry* errors = GetErrorObj();
    const TErrorCount count(*errors);
    const QString screen = u"Form 8868 screen"_s;
    errors->SetScreen(screen);
    TQoformInfo* page = DmFed ? PageOf(DmFed->FormInfos.Input8868) : nullptr;
    const int row = ExtensionRow();
    // Without a row only this one error is added, and the remaining checks are skipped.
    if (row < 0) {
        errors->AddFatal(page, {}, u"Extension record for 8868 not found"_s);
        return count.Grew();
    }
    // A type that maps to no return code is reported as missing.
    if (ReturnCode8868(CellText(Dm8868->so8868, row, u"ExtType"_s)).isEmpty())
        errors->MissingCtrl(page, u"cmExtType"_s, u"Type of return extended"_s);
    // A foreign address goes out only with its country.
    if (CellText(Dm8868->so8868, row, u"BooksState"_s) == u"OC"
        && IsBlank(CellText(Dm8868->so8868, row, u"BooksCountry"_s)))
        errors->MissingCtrl(page, u"sbForeign"_s, u"Books in care of: foreign country"_s);
    // The person-name rules apply only when the books are not kept by a business.
    if (!BooksKeptByBusiness(CellText(Dm8868->so8868, row, u"BooksBus"_s)))
        errors->CheckPersonName(page, u"SEdit26"_s, u"Form 8868, Books are in care of, Name"_s,
                                CellText(Dm8868->so8868, row, u"Books"_s));
    errors->AddMissing(screen);
    return count.Grew();
}

void TIRS8868::GenXML()
{
    const int row = ExtensionRow();
    // GenXML throws where the check would have reported a missing record.
    if (row < 0)
        throw Exception(u"Extension record for 8868 not found"_s);
    TCalcSchedule* rows = Dm8868->so8868;
    const auto cell = [&](const QString& column) { return CellText(rows, row, column); };

    // Until 2023 the form had the exempt organization's extension alone:
    // the return's code went inside its one group, which the form of 2024
    // (with the Form 5330 extension beside it) renamed and left the code out
    // of.
    const TxmlReturn* ret = GetxmlReturn();
    // With no return the year counts as 2024 or later.
    const bool before2024 = ret && ret->ReturnYear() < 2024;
    const QString group = before2024 ? u"Automatic6MonthExtensionOfTime"_s : u"EOAutomaticExtensionFileTmGrp"_s;
    if (!before2024)
        AddIt(u"ExtensionReturnCd"_s, ReturnCode8868(cell(u"ExtType"_s)));
    StartElement(group);
    if (before2024)
        AddIt(u"ExtensionReturnCd"_s, ReturnCode8868(cell(u"ExtType"_s)));

    // The group is written only when a name, address, city, phone or fax is entered. A state or
    // ZIP alone does not trigger it.
    const bool books = HasValues(QStringList{cell(u"Books"_s), cell(u"BooksAddress"_s), cell(u"BooksCity"_s),
                                             cell(u"TelNo"_s), cell(u"FaxNo"_s)});
    if (books) {
        StartElement(u"BooksInCareOfDetail"_s);
        if (BooksKeptByBusiness(cell(u"BooksBus"_s)))
            AddBusName(u"BusinessName"_s, cell(u"Books"_s));
        else
            AddPerson(u"PersonNm"_s, cell(u"Books"_s));
        AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, cell(u"BooksAddress"_s), cell(u"BooksCity"_s),
                      cell(u"BooksState"_s), cell(u"BooksZip"_s), cell(u"BooksProvince"_s),
                      cell(u"BooksCountry"_s), cell(u"BooksForZip"_s));
        AddPhone(u"PhoneNum"_s, cell(u"TelNo"_s));
        AddPhone(u"FaxNum"_s, cell(u"FaxNo"_s));
        EndElement(u"BooksInCareOfDetail"_s);
    }
    CheckYes(u"OrgHasNoOfficeInUSInd"_s, cell(u"NoUSAoffice"_s));

    // The number is four digits; one entered without its leading zeros gets
    // them, anything else goes as entered for the IRS to refuse visibly.
    QString groupNumber = cell(u"GroupNum"_s).trimmed();
    static const QRegularExpression shortNumber(u"^[0-9]{1,4}$"_s);
    // Examples: "12" becomes "0012". "12345" and "A12" are left unchanged.
    if (shortNumber.match(groupNumber).hasMatch())
        groupNumber = groupNumber.rightJustified(4, u'0');
    if (AddIt(u"GroupExemptionNum"_s, groupNumber)) {
        // Members listed with the row: the extension is for them only.
        CheckYes(Dm8868->ForPartOfGroup(row) ? u"PartialGroupInd"_s : u"WholeGroupInd"_s, true);
    }

    QString extendedTo = cell(u"ExtDate"_s);
    // A blank extension date is replaced by the due date the data object computes from the fiscal
    // year end.
    if (IsBlank(extendedTo) && DmFed)
        if (auto* dueDates = dynamic_cast<TxmlFreeMe8868*>(DataObject()); dueDates && dueDates->GetDueDate)
            extendedTo = dueDates->GetDueDate(DmFed->GenInfo.FYEnd, 6);
    AddDate(u"ExtensionDt"_s, extendedTo);

    CheckYes(u"InitialReturnInd"_s, cell(u"InitialRet"_s));
    CheckYes(u"FinalReturnInd"_s, cell(u"FinalRet"_s));
    CheckYes(u"AccountingPeriodChangeInd"_s, cell(u"AcctPer"_s));

    // The figures go through UsedAmount: the amount used, then the override, then the calculated
    // figure.
    AddIt(u"TentativeTaxAmt"_s, UsedAmount(rows, row, u"TentTax"_s));
    // Prior overpayment, estimated tax and credits are added together. "" is written when all
    // three are blank.
    AddIt(u"EstTaxPymtAndRfdblCreditAmt"_s,
          SumOfAmounts(rows, row, {u"PriorOverpay"_s, u"EstTax"_s, u"Credits"_s}));
    AddIt(u"BalanceDueAmt"_s, UsedAmount(rows, row, u"BalDue"_s));

    EndElement(group);
}

// ------------------------------------------------------------- TIRSPayment

bool TIRSPayment::Needed()
{
    // The payment section is needed only when a withdrawal was chosen.
    const TBankInformation* bank = TBankInformation::Current();
    return bank && bank->WithdrawalChosen();
}

bool TIRSPayment::CheckForErrors()
{
    TErrorEntry* errors = GetErrorObj();
    const TErrorCount count(*errors);
    const TBankInformation* bank = TBankInformation::Current();
    // Without a payment record nothing is added and the check passes.
    if (!bank)
        return false;
    const QString screen = u"Electronic payment dialog"_s;
    errors->SetScreen(screen);

    if (const QString problem = bank->PaymentAmountProblem(); !problem.isEmpty())
        errors->AddFatal(problem);

    const QString rtn = bank->RoutingNumber()->Text().trimmed();
    // An empty routing number is reported as missing. A number that is entered is checked for
    // validity.
    if (rtn.isEmpty())
        errors->AppendMissing(u"Routing number"_s);
    else if (!ValidRoutingNumber(rtn))
        errors->AddFatal(u"Routing number %1 is not a bank routing number (9 digits beginning with 01 to 12 or 21 "
                         u"to 32 whose check digit holds) on the "_s.arg(rtn));

    const QString account = bank->AccountNumber()->Text().trimmed();
    if (account.isEmpty())
        errors->AppendMissing(u"Bank account number"_s);
    else if (!ValidBankAccountNumber(account))
        errors->AddFatal(u"Bank account number %1 must be up to 17 letters, digits and hyphens on the "_s.arg(account));

    if (!ValidBankAccountType(bank->AccountType()->Text().trimmed()))
        errors->AppendMissing(u"Account type (checking or savings)"_s);

    const QString phone = bank->Phone()->Text();
    // No digits at all is reported as missing. Digits that do not make 10 are fatal.
    if (IrsDigits(phone).isEmpty())
        errors->AppendMissing(u"Daytime phone number"_s);
    else if (IrsPhone(phone).size() != 10)
        errors->AddFatal(u"Daytime phone number must have 10 digits on the "_s);

    const QString date = bank->DebitDate()->Text();
    if (IsBlank(date)) {
        // A blank debit date is acceptable when the record already holds a valid requested date.
        if (!bank->RequestedPaymentDate().isValid())
            errors->AppendMissing(u"Requested payment date"_s);
    } else if (const QString problem = bank->PaymentDateProblem(date, QDate::currentDate()); !problem.isEmpty()) {
        errors->AddFatal(problem);
    }

    errors->AddMissing(screen);
    return count.Grew();
}

void TIRSPayment::GenXML()
{
    const TBankInformation* bank = TBankInformation::Current();
    if (!bank)
        throw Exception(u"The payment section has no payment record"_s);
    AddIt(u"RoutingTransitNum"_s, bank->RoutingNumber()->Text().trimmed());
    AddIt(u"BankAccountNum"_s, bank->AccountNumber()->Text().trimmed());
    AddIt(u"BankAccountTypeCd"_s, bank->AccountType()->Text().trimmed());
    // What is owed now: a debit amount kept from an earlier answer may be stale.
    AddIt(u"PaymentAmt"_s, QString::number(bank->AmountDue()));
    // The date the preparer asked for, else the due date the record was made with.
    if (!IsBlank(bank->DebitDate()->Text()))
        AddDate(u"RequestedPaymentDt"_s, bank->DebitDate());
    else
        AddDate(u"RequestedPaymentDt"_s, bank->RequestedPaymentDate());
    AddPhone(u"TaxpayerDaytimePhoneNum"_s, bank->Phone());
}

// ---- description-and-amount lists

namespace {

bool SimpleRowHasData(TCalcSchedule* grid, int row)
{
    // A row counts when either its description or its amount is non-blank.
    return !CellText(grid, row, u"Description"_s).trimmed().isEmpty()
        || !CellText(grid, row, u"Amount"_s).trimmed().isEmpty();
}

}  // namespace

bool HasSimpleData(TCalcSchedule* grid)
{
    // A null grid has no data.
    for (int row = 0; grid && row < grid->RowCount(); ++row)
        if (SimpleRowHasData(grid, row))
            return true;
    return false;
}

void WriteSimpleSch(TxmlBaseClass* section, const QString& group, const QString& descriptionTag,
                    const QString& amountTag, TCalcSchedule* grid)
{
    // This uses the same row rule as HasSimpleData, so a section that is needed always writes at
    // least one group.
    for (int row = 0; grid && row < grid->RowCount(); ++row) {
        if (!SimpleRowHasData(grid, row))
            continue;
        section->StartElement(group);
        section->AddIt(descriptionTag, CellText(grid, row, u"Description"_s).trimmed());
        section->AddIt(amountTag, CellText(grid, row, u"Amount"_s).trimmed());
        section->EndElement(group);
    }
}

QString ScheduleCell(TCalcSchedule* grid, int row, const QString& column) { return CellText(grid, row, column); }

void GetSchLSch(TxmlBaseClass* section, const QString& groupTag, const QString& itemTag, TCalcSchedule* grid,
                const QString& name, const QString& name2, const QString& ein)
{
    // The item element, name and EIN are written even when no row has data.
    section->StartElement(itemTag);
    section->AddBusName(u"CorporationName"_s, name, name2);
    section->AddEIN(u"CorporationEIN"_s, ein);
    for (int row = 0; grid && row < grid->RowCount(); ++row) {
        const QString description = CellText(grid, row, u"Description"_s).trimmed();
        const QString begin = CellText(grid, row, u"YrBegin"_s).trimmed();
        const QString end = CellText(grid, row, u"YrEnd"_s).trimmed();
        // A row is skipped only when its description, beginning amount and ending amount are all
        // blank.
        if (description.isEmpty() && begin.isEmpty() && end.isEmpty())
            continue;
        section->StartElement(groupTag);
        section->AddIt(u"Desc"_s, description);
        section->AddIt(u"BeginningAmt"_s, begin);
        section->AddIt(u"EndingAmt"_s, end);
        section->EndElement(groupTag);
    }
    section->EndElement(itemTag);
}

void OtherDeductsSch(TxmlBaseClass* section, const QString& groupTag, qint64 meals, qint64 amortization)
{
    const std::pair<const char16_t*, qint64> lines[] = {{u"Meals", meals}, {u"Amortization", amortization}};
    for (const auto& [description, amount] : lines) {
        // Zero lines are left out. Negative amounts are written.
        if (amount == 0)
            continue;
        section->StartElement(groupTag);
        section->AddIt(u"Desc"_s, QString::fromUtf16(description));
        section->AddIt(u"Amt"_s, QString::number(amount));
        section->EndElement(groupTag);
    }
}

void AddSec179BeyondIncomeWarning(TErrorEntry& errors, TQoformInfo* page4562, qint64 incomeAfterSec179)
{
    // Without dm4562, or when there is nothing beyond income, no warning is added.
    const QString beyond = dm4562 ? dm4562->Sec179BeyondIncomeWarning(incomeAfterSec179) : QString();
    if (beyond.isEmpty())
        return;
    // The check runs after the return's pages: the screen they left is not line 11's.
    const QString screen = errors.Screen();
    errors.SetScreen(u"Form 4562 screen"_s);
    errors.AddWarning(page4562, u"edBrdgIncomeLimitation"_s, beyond);
    errors.SetScreen(screen);
}
