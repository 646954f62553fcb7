/*
 * Builds a small 990 return for tests and prints Schedule O through the same print list the
 * program uses. The constructor makes the test application, the common data module and the federal
 * forms, empties the notes table and fills the return's header. The destructor empties the print
 * list and the notes and frees the federal forms. SetNote and AddRow write rows into tables.
 * PrintStatements runs a prepare callback, moves the pages onto the print list and copies each
 * image page's description, page form, link and grid lines into TPrintedStatements, whose Text,
 * Has and Find search those lines.
 */
#include "modules/exempt/print/SchOReturn_fixture.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "modules/exempt/core/ExemptNeighbours_fixture.h"
#include "modules/exempt/print/NSuppSchO.h"

using namespace Qt::StringLiterals;

TSchOReturn::TSchOReturn(bool ez)
{
    TestApplication();
    // The common data module is made only when none is present, and FCommon owns it so it goes
    // away with the fixture.
    if (!DmCommon)
        FCommon = std::make_unique<TDmCommon>();
    CreateFederalForms();
    // Notes left by an earlier fixture would otherwise print on this return's Schedule O.
    DmFed->soNotes->Clear();
    N.SetReturnYear(2024);
    N.ceGenName->SetText(u"Acme Community Foundation"_s);
    N.ceGenEIN->SetText(u"12-3456789"_s);
    N.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    N.ceGenReturnType->SetText(u"990"_s);
    N.ceFile990EZ->SetBoolean(ez);
    TfiList::GetInstance().SetupPrinting(false);
}

TSchOReturn::~TSchOReturn()
{
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    list.MoveToPrintList();
    if (DmFed)
        DmFed->soNotes->Clear();
    // The next test of the program may make federal forms of its own.
    FreeFederalForms();
}

void TSchOReturn::SetNote(const QString& key, const QString& text, const QString& group)
{
    AddRow(DmFed->soNotes, {{u"Group", group}, {u"FormID", key}, {u"Explanation", text}});
}

int TSchOReturn::AddRow(TCalcSchedule* table, std::initializer_list<std::pair<const char16_t*, QString>> cells)
{
    const int row = table->AddRow();
    for (const auto& [column, value] : cells)
        table->GetSchItem(row, QStringView(column))->SetText(value);
    return row;
}

void TSchOReturn::AddLines(TCalcSchedule* table, int rows, const QString& prefix, const char16_t* column)
{
    for (int i = 1; i <= rows; ++i)
        AddRow(table, {{column, prefix + u' ' + QString::number(i)}});
}

void TSchOReturn::SetFedIncomeTax(const QString& amount)
{
    if (!FSchD)
        FSchD = std::make_unique<TDmFixtureSchD>();
    FSchD->ceD10OthrLiabFedTax->SetText(amount);
}

TSchOReturn::TPrinted TSchOReturn::PrintSchO()
{
    return PrintStatements([] { return TPrintSuppBase::PrintPrepare<TSuppSchSchO>(); });
}

TPrintedStatements PrintStatements(const std::function<int()>& prepare)
{
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    TPrintedStatements printed;
    printed.Pages = prepare();
    // The loop reads the print list, so the prepared pages are moved onto it first.
    list.MoveToPrintList();
    TPrintList& pages = list.PrintList();
    for (int i = 0; i < pages.GetPrintListCount(); ++i) {
        auto* page = dynamic_cast<TImageFormInfo*>(pages.GetfiPrintForm(i));
        // Only image pages are kept, so the four per-page lists stay the same length as each
        // other, but they may be shorter than Pages.
        if (!page)
            continue;
        printed.Descriptions << page->Description;
        printed.PageForms << page->PageForm;
        printed.Links.push_back(page->OnGetLinkForm ? page->OnGetLinkForm(page) : nullptr);
        printed.Lines.push_back(page->Document()->PageLines(page->Page()));
    }
    return printed;
}

QStringList TPrintedStatements::Text() const
{
    QStringList text;
    for (const QStringList& page : Lines)
        for (const QString& line : page)
            if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(u"Page "_s))
                text << line;
    return text;
}

// Find answers page 0 only when nothing matches, since pages it finds are numbered from 1.
bool TPrintedStatements::Has(const QString& line) const { return Find(line).first > 0; }

std::pair<int, int> TPrintedStatements::Find(const QString& text) const
{
    for (size_t p = 0; p < Lines.size(); ++p)
        for (qsizetype i = 0; i < Lines[p].size(); ++i)
            if (Lines[p][i].trimmed().startsWith(text))
                return {int(p) + 1, int(i) + 1};
    return {0, 0};
}
