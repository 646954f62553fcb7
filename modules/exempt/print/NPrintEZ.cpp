// The print events of the short form (990-EZ pages 1 to 4), the 990-N
// print-out and the e-file signature authorization (Form 8879-EO up to 2020,
// Form 8879-TE from 2021), with the preparation of the authorization's pages.
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"
#include "host/fedforms/FirmEFile.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FedPrint.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/print/NSchOFrom.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PrintSlots;

namespace {


// Parts of an address line joined by ", ", a part left empty leaving no
// stray comma.
QString Joined(std::initializer_list<QString> parts)
{
    // Parts that IsBlank rejects are dropped and the kept ones trimmed. {"A", " ", "B"} joins to
    // "A, B".
    QStringList kept;
    for (const QString& part : parts)
        if (!IsBlank(part))
            kept << part.trimmed();
    return kept.join(u", "_s);
}

// The title of the signature authorization by return year.
QString Title8879(int year) { return year <= 2020 ? u"Form 8879-EO"_s : u"Form 8879-TE"_s; }

// Which return an authorization page is for (its PageParam).
enum T8879Return { r990 = 0, r990EZ = 1, r990T = 2, r8868 = 3, r8868T = 4 };

// A link answered when the page is asked, so a page the print list keeps
// never holds a descriptor the module has let go.
std::function<TQoformInfo*(TQoformInfo*)> LinkOf(TQoformInfo* TNDescriptors::*page, bool itself)
{
    // NForms is read when the link is asked, not when the page is made, so a null NForms then
    // gives null. With `itself` the descriptor is returned; otherwise it is whatever that
    // descriptor links to, or null when it has no link.
    return [page, itself](TQoformInfo*) -> TQoformInfo* {
        TQoformInfo* info = NForms ? NForms->*page : nullptr;
        if (!info || itself)
            return info;
        return info->OnGetLinkForm ? info->OnGetLinkForm(info) : nullptr;
    };
}

// The class name and the print routine are resolved through DmNClc only when asked; with no
// DmNClc, the class name is empty and nothing prints. PageParam carries the T8879Return value that
// Print8879DlgPrint switches on.
TQoformInfo* New8879Page(const QString& description, int param)
{
    auto* info = new TQoformInfo(NForms);
    info->Kind = pkForm;
    info->Description = description;
    info->PageParam = param;
    info->OnGetClassName = [](TQoformInfo* sender) {
        return DmNClc ? DmNClc->Print8879GetClassName(sender) : QString();
    };
    info->OnPrint = [](TQoformInfo* sender) {
        if (DmNClc)
            DmNClc->Print8879DlgPrint(sender);
    };
    return info;
}

// The return an extension was filed for, as the authorization names it:
// "990" for the 990 family, "990T" for the 990-T.
QString ExtensionFor(const QString& prog) { return u"990"_s + prog; }

}  // namespace

// ---------------------------------------------------------------- 990-EZ page 1

void TDmNClc::PrintZ1Print(TQoformInfo*)
{
    // Page 1: address, fiscal year, exempt status, method, website and the Schedule B and Schedule
    // O boxes.
    Common().ClearPrintElements();
    PrintAddressLines();
    PrintFYBeginYear();
    const QString status = ExemptStatus();
    // For a 501(c) status other than (c)(3), the text inside the last parentheses goes to slot 4:
    // "501(c)(4)" prints "4".
    if (status.contains(u"501(c)") && !status.contains(u"501(c)(3)")) {
        const qsizetype open = status.lastIndexOf(u'(');
        const qsizetype close = status.lastIndexOf(u')');
        if (open >= 0 && close > open)
            Put(4, status.mid(open + 1, close - open - 1));
    }
    // The "other" accounting text prints only when the method answer is "O".
    if (ceGenMeth->Text() == u"O")
        Put(5, ceGenMethOther);
    // An empty website prints "N/A" rather than a blank.
    Put(6, ceGenWebSite->IsEmpty() ? u"N/A"_s : ceGenWebSite->Text());
    Put(7, status);
    PutFlag(15, SchBNotRequiredChecked(*this));
    // Box 8 is checked on a "No" answer, but for status 527 it stays unchecked.
    if (status != u"527")
        PutFlag(8, ceGenRecTest->Text() == u"No");
    if (ceGenOrgType->Text() == u"Other")
        Put(10, ceGenOrgTypeOtherType);
    // The flag tracks whether Schedule O carries text for this part of page 1.
    PutFlag(9, SchOFromEZ.testFlag(opEZ1));
}

// ---------------------------------------------------------------- 990-EZ page 2

void TDmNClc::PrintZ2Print(TQoformInfo*)
{
    // Page 2: the exempt purpose, the Schedule O boxes and the officer list.
    Common().ClearPrintElements();
    // The primary exempt purpose has one line; a longer one is on Schedule O.
    if (ceEZUseMissionStmt->AsBoolean()) {
        // The mission-statement note goes to slot 97 at 30 characters a line, or "Attached" when
        // it does not fit.
        TProgramNote(DmFed ? DmFed->soNotes : nullptr, u"Purpose"_s).PrintOnForm({Slot(97)}, 30, u"Attached"_s);
    } else {
        // An empty purpose gives no lines and leaves slot 97 cleared.
        const QStringList lines = BustupNote(ce2IIIExemptPurpose->Text(), 30, 30);
        if (lines.size() > 1)
            Put(97, u"Attached"_s);
        else if (lines.size() == 1)
            Put(97, lines.first());
    }
    PutFlag(96, SchOFromEZ.testFlag(opEZ2));
    PutFlag(95, SchOFromEZ.testFlag(opEZ3));
    PutFlag(94, SchOFromEZ.testFlag(opEZ4));
    PrintOfficers();
}

void TDmNClc::PrintOfficers()
{
    const int count = soEmpComp->RowCount();
    if (count > GetKeyEmpItemsOnForm()) {
        // Every person is then listed on Schedule O, none here.
        Put(38, u"Schedule"_s);
        Put(40, u"Attached"_s);
        return;
    }
    for (int person = 0; person < count; ++person) {
        // The page's lines skip two slots after the fourth person.
        const int base = person <= 3 ? 1 + 7 * person : 3 + 7 * person;
        Put(base, soEmpComp->GetSchItem(person, u"Name"));
        Put(base + 1, soEmpComp->GetSchItem(person, u"Title"));
        // Each person's third slot is always written empty.
        Put(base + 2, QString());
        Put(base + 3, soEmpComp->GetSchItem(person, u"AvgHrs"));
        Put(base + 4, soEmpComp->GetSchItem(person, u"Comp"));
        Put(base + 5, soEmpComp->GetSchItem(person, u"EZBenefits"));
        Put(base + 6, soEmpComp->GetSchItem(person, u"OtherComp"));
    }
}

// ---------------------------------------------------------------- 990-EZ page 3

void TDmNClc::PrintZ3Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    // Part V's own Schedule O box (it once showed Part III's).
    PutFlag(1, SchOFromEZ.testFlag(opEZ5));
    // Slot 26 prints only when the loans answer is yes and the Schedule L element is found by its
    // path.
    if (cePgZ2Loans->AsBoolean())
        if (const ICalcElement* balance = FindCalcPath(u"Dm990SchL.ceLp2LoanToFrBal"))
            Put(26, balance);

    // A state other than "OC" prints place, city and state on slot 27 and the zip on slot 25. "OC"
    // takes the country and foreign postal code instead, each line marked with "* " and slot 25
    // left empty.
    if (ce5HasBooksState->Text() != u"OC") {
        Put(27, Joined({ce5HasBooksAt->Text(), ce5HasBooksCity->Text(), ce5HasBooksState->Text()}));
        Put(25, GetZip(ce5HasBooksZip->Text(), 0));
    } else {
        const QString place = Joined({ce5HasBooksAt->Text(), ce5HasBooksCity->Text()});
        if (!place.isEmpty())
            Put(27, u"* "_s + place);
        const QString country =
            (CountryCodeToName(ce5HasBooksCountry->Text()) + u"  "_s + ce5HasBooksForZip->Text()).trimmed();
        if (!country.isEmpty())
            Put(28, u"* "_s + country);
    }

    const QString status = ExemptStatus();
    if (status == u"501(c)(7)") {
        Put(15, ce5InitFees);
        Put(16, ce5GrossPubUse);
    }
    if (status == u"501(c)(3)") {
        // For (c)(3) organizations, a blank tax prints as "0" rather than an empty box.
        const auto taxOrZero = [](const TCalcElement* tax) {
            const QString text = tax->Text().trimmed();
            return text.isEmpty() ? u"0"_s : text;
        };
        Put(19, taxOrZero(ce54911Tax));
        Put(20, taxOrZero(ce54912Tax));
        Put(21, taxOrZero(ce54955Tax));
    }
    // The status is matched inside the "$"-delimited list, so either (c)(3) or (c)(4) prints the
    // excess-benefit answer.
    if (InDollarList(status, u"$501(c)(3)$501(c)(4)$"_s))
        Put(22, ce5ExcessBeneTrans);
    if (status == u"4947(a)(1)") {
        Put(23, ce5CharTrust);
        Put(24, ce5TaxExemptInt);
    }
    // The Form 720 answer prints only when the tanning answer is yes.
    if (ceEZ3Tanning->AsBoolean())
        Put(2, ceEZ3Form720);
    Put(6, cersControlledEntityPymt);
}

// ---------------------------------------------------------------- 990-EZ page 4

void TDmNClc::PrintZ4Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    // Part VI's own Schedule O box (it once showed Part IV's).
    PutFlag(7, SchOFromEZ.testFlag(opEZ6));
    Put(2, cersCampaign);
    if (cersIsC3or4947->AsBoolean()) {
        Put(3, cersLobby);
        Put(4, cersSchool);
        Put(5, ceezTransToNonchar);
        if (ceezTransToNonchar->AsBoolean())
            Put(1, ceezNonchar527);
    }

    if (ceezNoEmployees->AsBoolean()) {
        // "None" takes the first row's name slot.
        Put(31, u"None"_s);
    } else {
        // At most five rows print at 31 + 7k; the fifth takes slots 59 to 65. The expense-account
        // column is left out when ceKEoption1 is set.
        const int rows = std::min(soKeyEmpEZ->RowCount(), 5);
        for (int row = 0; row < rows; ++row) {
            const int base = 31 + 7 * row;
            Put(base, soKeyEmpEZ->GetSchItem(row, u"Name"));
            Put(base + 1, soKeyEmpEZ->GetSchItem(row, u"Title"));
            Put(base + 3, soKeyEmpEZ->GetSchItem(row, u"Hours"));
            Put(base + 4, soKeyEmpEZ->GetSchItem(row, u"Comp"));
            Put(base + 5, soKeyEmpEZ->GetSchItem(row, u"Bene"));
            if (!ceKEoption1->AsBoolean())
                Put(base + 6, soKeyEmpEZ->GetSchItem(row, u"ExpAcct"));
        }
    }

    if (ceezNoContractors->AsBoolean()) {
        Put(100, u"None"_s);
    } else {
        // At most five contractors print. Name, address and city line are broken at 38 characters,
        // and the first two pieces go to 100 + 4k and 101 + 4k; the fifth contractor uses slots
        // 116 to 119.
        const int rows = std::min(soContractor->RowCount(), 5);
        for (int row = 0; row < rows; ++row) {
            const auto cell = [&](QStringView column) { return soContractor->GetSchItem(row, column)->Text(); };
            const QStringList who = BreakupString(
                Joined({cell(u"Name"), cell(u"Address"), csz(cell(u"City"), cell(u"State"), cell(u"Zip"))}), 38);
            if (!who.isEmpty())
                Put(100 + 4 * row, who[0]);
            if (who.size() > 1)
                Put(101 + 4 * row, who[1]);
            // The services box has one narrow line; a second line goes below.
            const QStringList services = BreakupString(cell(u"Services"), 14);
            // A single 14-character piece goes to 121 + row. With more pieces, the first goes to
            // 102 + 4k and the second to 121 + row, and any later pieces do not print.
            if (services.size() == 1) {
                Put(121 + row, services[0]);
            } else if (services.size() > 1) {
                Put(102 + 4 * row, services[0]);
                Put(121 + row, services[1]);
            }
            Put(103 + 4 * row, cell(u"Comp"));
        }
    }

    const QString status = ExemptStatus();
    // NForms decides the Schedule A box when it exists; without it, the box follows IsC3() or
    // Is4947().
    if (status == u"501(c)(3)" || status == u"4947(a)(1)")
        PutFlag(120, NForms ? NForms->IsSchAInUse() : IsC3() || Is4947());
    // The signature area fills last, after the page's other slots.
    FillInSignatureArea();
}

// ---------------------------------------------------------------- 990-N

void TDmNClc::Print990NPrint(TQoformInfo*)
{
    TDmCommon& common = Common();
    common.ClearPrintElements();
    // The year prints when either the fiscal-year beginning or the ending month is entered.
    if (!cePg1FYBegin->IsEmpty() || !cePg1FyEndMo->IsEmpty())
        Put(10, QString::number(ReturnYear()));
    if (ceGenState->Text() != u"OC") {
        // Domestic addresses use csz. A state of "OC" prints city, province and foreign postal
        // code through cpz, plus the country on slot 16.
        Put(1, csz(ceGenCity->Text(), ceGenState->Text(), ceGenZip->Text()));
    } else {
        Put(1, cpz(ceGenCity->Text(), ceGenForeignProvince->Text(), ceGenForeignZip->Text()));
        Put(16, u"Ctry: "_s + CountryCodeToName(ceGenForeignCountry->Text()));
    }
    Put(2, u"Printed: "_s + common.cePrintDate->Text());
    if (DmFed)
        Put(9, (DmFed->ceEFOfficerFirst->Text() + u' ' + DmFed->ceEFOfficerLast->Text()).trimmed());
    Put(3, common.cePrepName);
    Put(4, common.cePrepPhone);
    Put(5, common.ceFirmName->Text());
    Put(6, common.ceFirmAddr->Text());
    Put(7, common.ceFirmCity->Text());
    // Slot 8 stays cleared when the firm has no phone.
    if (!common.ceFirmPhone->IsEmpty())
        Put(8, common.ceFirmPhone);
}

// ---------------------------------------------------------------- Form 8879-EO / 8879-TE

QString TDmNClc::Print8879GetClassName(TQoformInfo*) const
{
    // Returns up to 2020 use one fixed page class; later years take the class from
    // Print8879TEGetClassName.
    return ReturnYear() <= 2020 ? u"TFmNz8879E_20"_s : Print8879TEGetClassName();
}

void TDmNClc::PrintPrepare8879()
{
    const int year = ReturnYear();
    const QString title = Title8879(year);
    TfiList& list = TfiList::GetInstance();
    // `before` lets the blank-page test below see whether this call added any authorization page.
    const int before = list.TempCount();

    // No authorization pages are made unless the return is set to be e-filed.
    if (DmFed && DmFed->ceEFileIt->AsBoolean()) {
        // A 990-N filer signs no authorization for its return, only for an
        // extension it files.
        if (!ce990NQualifies->AsBoolean()) {
            QString form = u"990"_s;
            T8879Return param = r990;
            TQoformInfo* TNDescriptors::*linkOf = &TNDescriptors::PrintPage1;
            // Any return type other than "990" is treated as the 990-T and linked to its page 1. A
            // 990 filed as the short form links to 990-EZ page 1; otherwise it links to 990 page
            // 1.
            if (ceGenReturnType->Text() != u"990") {
                form = u"990T"_s;
                param = r990T;
                linkOf = &TNDescriptors::PrintT1;
            } else if (ceFile990EZ->AsBoolean()) {
                form = u"990EZ"_s;
                param = r990EZ;
                linkOf = &TNDescriptors::PrintZ1;
            }
            // For a 2021 EZ return, the description is "Form 8879-TE (990EZ)".
            TQoformInfo* page = New8879Page(title + u" ("_s + form + u')', param);
            page->OnGetLinkForm = LinkOf(linkOf, false);
            list.AddTemp(page);
        }
        if (Dm8868 && Dm8868->cs8868) {
            const QString prog = Dm8868->cs8868->GetProg();
            // An extension page is made only when the 8868 for this program is set to be filed.
            // Program "T" gives "990T" and the r8868T parameter; any other gives "990" followed by
            // the program text, with r8868.
            if (Dm8868->cs8868->FileIt(TDm8868::GetProgAndExtID(prog))) {
                // The 990-T's extension is the one the program "T" files.
                TQoformInfo* page = New8879Page(title + u" (8868 for "_s + ExtensionFor(prog) + u')',
                                                prog == u"T" ? r8868T : r8868);
                page->Hint = u"IRS efile Signature Authorization for an Exempt Organization"_s;
                // Extension pages link to the 8868 input form itself, not to a page it links on
                // to.
                page->OnGetLinkForm = LinkOf(&TNDescriptors::Input8868, true);
                list.AddTemp(page);
            }
        }
    }
    // The blank form is added only when printing every form and no authorization page was made
    // above.
    if (list.PrintAllForms() && list.TempCount() == before) {
        if (year <= 2020)
            list.AddBlankPages(NForms, {u"8879-EO"_s}, {u"Blank 8879-EO"_s});
        else
            list.AddBlankPages(NForms, {u"8879-TE"_s}, {u"Blank 8879-TE"_s});
    }
    list.AddTempToList();
}

void TDmNClc::PrintPrepare8879Dlg(const QString& SpecificPageID)
{
    const QString title = Title8879(ReturnYear());
    QString description;
    T8879Return param = r990;
    // Each accepted identifier maps to one T8879Return value; any other identifier throws. Pages
    // made here get no link form.
    if (SpecificPageID == u"990" || SpecificPageID == u"990EZ" || SpecificPageID == u"990T") {
        description = title + u" ("_s + SpecificPageID + u')';
        param = SpecificPageID == u"990" ? r990 : SpecificPageID == u"990EZ" ? r990EZ : r990T;
    } else if (SpecificPageID == u"8868") {
        description = title + u" (8868 for "_s + ExtensionFor(QString()) + u')';
        param = r8868;
    } else if (SpecificPageID == u"8868T") {
        description = title + u" (8868 for "_s + ExtensionFor(u"T"_s) + u')';
        param = r8868T;
    } else {
        throw Exception(u"unknown SpecificPageID ("_s + SpecificPageID + u')');
    }
    TfiList& list = TfiList::GetInstance();
    list.AddTemp(New8879Page(description, param));
    list.AddTempToList();
}

void TDmNClc::Print8879DlgPrint(TQoformInfo* Sender)
{
    TDmCommon& common = Common();
    common.ClearPrintElements();
    const int year = ReturnYear();
    Put(21, cePg1FYBegin);
    Put(23, cePg1FyEndMo);
    Put(24, cePg1FYEndYr);

    const TDmFed* fed = DmFed;
    const QString officerTitle = fed ? fed->ceEFOfficerTitle->Text() : QString();
    if (fed) {
        const QString officer = (fed->ceEFOfficerFirst->Text() + u' ' + fed->ceEFOfficerLast->Text()).trimmed();
        // Up to 2020, officer and title share slot 11 separated by " / "; later years put the
        // title in slot 27.
        if (year <= 2020) {
            Put(11, officer + u" / "_s + officerTitle);
        } else {
            Put(11, officer);
            Put(27, officerTitle);
        }
    }

    // The extension's balance due, from its row of the 8868 table: the row
    // is found by the identifier the 8868 itself files under for the year.
    const auto extension = [&](const QString& prog, const QString& caption) {
        // The extension's box is always checked. The balance due prints only when the 8868 table
        // has a row for the program's identifier (row ≥ 0).
        PutFlag(9, true);
        if (Dm8868 && Dm8868->cs8868) {
            const int row = Dm8868->cs8868->FindProgAndExtPage(TDm8868::GetProgAndExtID(prog));
            if (row >= 0)
                Put(10, Dm8868->so8868->GetSchItem(row, u"BalDue"));
        }
        Put(15, caption);
    };
    // A null sender prints as the 990 page.
    switch (Sender ? Sender->PageParam : r990) {
    case r990:
        PutFlag(4, true);
        Put(6, ceSumTotRevenue);
        break;
    case r990EZ:
        PutFlag(7, true);
        Put(8, cePgZ1TotRev);
        break;
    case r990T:
        PutFlag(12, true);
        if (Dm990T)
            Put(13, Dm990T->ceT2TotTax);
        break;
    case r8868:
        extension(QString(), u"(8868 for 990)"_s);
        break;
    case r8868T:
        extension(u"T"_s, u"(8868 for 990T)"_s);
        break;
    default:
        break;
    }

    if (fed) {
        Put(17, fed->ceEFSignatureOption);
        // The organization's name and EIN print only when the signature option is set.
        if (fed->ceEFSignatureOption->AsBoolean()) {
            Put(18, ceGenName);
            Put(19, ceGenEIN);
        }
    }
    PutFlag(1, true);
    Put(2, common.ceEROFirmName);
    if (fed) {
        Put(3, fed->ceEFOfficerPIN);
        // The signature date prints only when its raw value is not empty.
        if (!RawDate(fed->ceEFSignatureDate).isEmpty())
            Put(16, fed->ceEFSignatureDate);
        Put(14, officerTitle);
        // The firm's EFIN and PIN are concatenated into the single slot 5.
        Put(5, FirmsOwnEFIN() + FirmsOwnPIN());
    }
}
