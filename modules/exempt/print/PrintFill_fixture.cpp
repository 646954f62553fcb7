/*
 * Builds a small 990 return and offers helpers that read its print slots back and check print
 * pages. TPrintFill owns the main, 990-T and common data modules. Its constructor points the
 * global DmReturn at N, and its destructor releases that pointer before freeing the federal forms.
 * The page checks chain together: ExpectSchedulePrintPages creates each page by class name, runs
 * ExpectPageBasics (scroll-back form and year, layout, text fit, slot set), counts the module's
 * own elements, runs an optional extra check and binds. PrepareSchedulePages drives the TfiList
 * singleton through setup, schedule preparation and the move to its print list, then copies out
 * each page.
 */
#include "modules/exempt/print/PrintFill_fixture.h"

#include <gtest/gtest.h>

#include "host/app/FirmInfo.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppPrinters.h"
#include "modules/exempt/module/SchPages.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPage.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/NSchOFrom.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

TPrintFill::TPrintFill(int returnYear)
{
    // Federal forms are created before SetYear, which writes DmFed's year only when DmFed is
    // non-null.
    CreateFederalForms();
    DmReturn = &N;
    SetYear(returnYear);
    SchOFrom = {};
    SchOFromEZ = {};

    N.ceGenReturnType->SetText(u"990"_s);
    N.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    N.ceGenName->SetText(u"Harbor Food Bank"_s);
    N.ceGenEIN->SetText(u"52-1234567"_s);
    N.ceGenAddr->SetText(u"100 Dock Street"_s);
    N.ceGenCity->SetText(u"Annapolis"_s);
    N.ceGenState->SetText(u"MD"_s);
    N.ceGenZip->SetText(u"214011234"_s);
    N.ceGenSigningOfficer->SetText(u"Dana Reyes"_s);
    N.ceGenSigningOfficerTitle->SetText(u"Treasurer"_s);
    // Prepared by the firm's preparer, whom the return names by her PTIN.
    N.ceGenPrepSSN->SetText(u"P01234567"_s);

    TFirmInfo firm;
    firm.PreparerName = u"Pat Preparer"_s;
    firm.PrintPreparer = true;
    firm.FirmName = u"Ledger & Sons LLP"_s;
    firm.EIN = u"36-7654321"_s;
    firm.Address = u"5 Main St"_s;
    firm.City = u"Peoria"_s;
    firm.State = u"IL"_s;
    firm.Zip = u"61602"_s;
    firm.Phone = u"309-555-0100"_s;
    Common.SetPreparerInformation(firm);
    Common.cePrintDate->SetText(u"05/01/2024"_s);
}

TPrintFill::~TPrintFill()
{
    // Cleared only while it still points at N, so a return set elsewhere since is left as it is;
    // otherwise the global would dangle once N is destroyed.
    if (DmReturn == &N)
        DmReturn = nullptr;
    FreeFederalForms();
}

void TPrintFill::SetYear(int year)
{
    N.SetReturnYear(year);
    if (DmFed)
        DmFed->ReturnYear = year;
}

QString TPrintFill::Slot(int n) const { return Common.cePrint(n)->Text(); }

std::map<int, QString> TPrintFill::Filled() const
{
    std::map<int, QString> filled;
    // Slots run from 1 to PrintSlotCount inclusive; empty ones are left out, so the map holds only
    // slots with text.
    for (int n = 1; n <= TDmCommon::PrintSlotCount; ++n)
        if (!Common.cePrint(n)->Text().isEmpty())
            filled[n] = Common.cePrint(n)->Text();
    return filled;
}

void TPrintFill::SetRow(TCalcSchedule* table, int row, TValues values)
{
    // Rows up to `row` exist before any column is written, so a row past the table's end can be
    // filled.
    table->EnsureRow(row);
    for (const auto& [column, value] : values)
        table->GetSchItem(row, QStringView(column))->SetText(value);
}

void TPrintFill::SetMission(const QString& text) { SetNote(u"Purpose"_s, text, u"Part 1"_s); }

void TPrintFill::SetNote(const QString& key, const QString& text, const QString& group)
{
    TCalcSchedule* notes = DmFed->soNotes;
    // Each call appends a row, so setting the same key twice leaves two notes.
    const int row = notes->AddRow();
    notes->GetSchItem(row, kNoteGroup)->SetText(group);
    notes->GetSchItem(row, kNoteKey)->SetText(key);
    notes->GetSchItem(row, kNoteExplanation)->SetText(text);
}

std::string Show(const TSlots& slots)
{
    std::string out;
    // For {3: "A", 7: ""} this gives `3="A" 7="" ` with a trailing space.
    for (const auto& [n, text] : slots)
        out += std::to_string(n) + "=\"" + text.toStdString() + "\" ";
    return out;
}

void ExpectSlots(const TPrintFill& r, const TSlots& expected, const std::string& what)
{
    // Only the listed slots are compared; any other filled slot goes unchecked.
    for (const auto& [n, text] : expected)
        EXPECT_EQ(r.Slot(n), text) << what << " slot " << n;
}

std::set<int> SlotRanges(const QString& text)
{
    std::set<int> numbers;
    // For "1-3, 7": "1-3" gives 1, 2, 3, and "7" splits to one end, so front and back are both 7.
    // A reversed range such as "5-3" adds nothing, and a non-number reads as 0.
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.trimmed().split(u'-');
        for (int n = ends.front().toInt(); n <= ends.back().toInt(); ++n)
            numbers.insert(n);
    }
    return numbers;
}

std::set<int> SlotsRead(const TPrintPageForm& page)
{
    // The pattern is anchored and case-insensitive, so only an element whose whole calc name is a
    // print slot counts; it is compiled once.
    static const QRegularExpression slot(u"^DmCommon\\.cePrint(\\d+)$"_s, QRegularExpression::CaseInsensitiveOption);
    std::set<int> numbers;
    for (const TQoElement* element : page.Elements())
        if (const QRegularExpressionMatch m = slot.match(element->CalcNm); m.hasMatch())
            numbers.insert(m.captured(1).toInt());
    return numbers;
}

int ElementsReading(const TPrintPageForm& page, const QString& prefix)
{
    int count = 0;
    for (const TQoElement* element : page.Elements())
        if (element->CalcNm.startsWith(prefix, Qt::CaseInsensitive))
            ++count;
    return count;
}

void ExpectPageBasics(const TPrintPageForm& page, const QString& taxForm, const QString& taxYear,
                      const QString& slots)
{
    EXPECT_EQ(page.xScrollBack1.TaxForm, taxForm);
    if (!taxYear.isEmpty()) {
        EXPECT_EQ(page.xScrollBack1.TaxYear, taxYear);
    }
    // An empty list from each check means no problems were found.
    EXPECT_EQ(CheckLayout(page), QStringList());
    EXPECT_EQ(CheckTextFits(page), QStringList());
    EXPECT_EQ(SlotsRead(page), SlotRanges(slots));
}

std::vector<TScheduleListPage> PrepareSchedulePages(TNDescriptors& forms, const QString& schedule, bool* statements,
                                                bool all)
{
    TfiList& list = TfiList::GetInstance();
    // Setup comes first, then the schedule's preparation; the pages are read only after
    // MoveToPrintList.
    list.SetupPrinting(all);
    const bool added = PrintPrepareSchedule(schedule, forms, list, all);
    if (statements)
        *statements = added;
    list.MoveToPrintList();
    std::vector<TScheduleListPage> pages;
    TPrintList& printed = list.PrintList();
    for (int i = 0; i < printed.GetPrintListCount(); ++i) {
        TQoformInfo* info = printed.GetfiPrintForm(i);
        TScheduleListPage page{info->Description, info->PageForm, info->PageParam, info->Tag, {}};
        // Only image form pages carry lines; every other page keeps an empty Lines list.
        if (auto* image = dynamic_cast<TImageFormInfo*>(info))
            page.Lines = image->Document()->PageLines(image->Page());
        pages.push_back(page);
    }
    return pages;
}

QStringList Descriptions(const std::vector<TScheduleListPage>& pages)
{
    QStringList d;
    for (const TScheduleListPage& p : pages)
        d << p.Description;
    return d;
}

bool PagesShow(const std::vector<TScheduleListPage>& pages, const QString& text)
{
    // A substring match on any line of any page; pages without lines never match.
    for (const TScheduleListPage& p : pages)
        for (const QString& line : p.Lines)
            if (line.contains(text))
                return true;
    return false;
}

void ExpectSchedulePrintPages(const std::vector<TSchedulePrintPage>& pages, const QString& module,
                              const std::function<void(const TPrintPageForm&, const TSchedulePrintPage&)>& more)
{
    for (const TSchedulePrintPage& c : pages) {
        const QString name = QString::fromUtf16(c.Class);
        // The trace names the class in every failure. A page that cannot be created ends the whole
        // loop, because ASSERT_TRUE returns from this function.
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(name);
        ASSERT_TRUE(page);
        ExpectPageBasics(*page, QString::fromUtf16(c.TaxForm), u"2023"_s, c.Slots);
        EXPECT_EQ(ElementsReading(*page, module), c.Direct);
        if (more)
            more(*page, c);
        // Binding comes last, after the element checks.
        EXPECT_NO_THROW(page->BindElements());
    }
}

void ExpectNoPrintEvents(const TPrintPageForm& page, const TSchedulePrintPage&)
{
    for (const TQoElement* element : page.Elements())
        EXPECT_FALSE(element->OnPrint) << element->CalcNm.toStdString();
}
