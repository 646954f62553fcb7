// Form 7004 and Form 8879-CORP: what their print events take from the
// entity the return handed over and from the e-file set-up.
#include "host/fedforms/print/F7004Print.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"

#include <QDate>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct F7004Print_Entity {
    TFedFormsBed Bed;
    TGenInfo Saved = DmFed->GenInfo;
    ~F7004Print_Entity() { DmFed->GenInfo = Saved; }
    void Year(const QDate& begin, const QDate& end)
    {
        DmFed->GenInfo.FYBegin = begin;
        DmFed->GenInfo.FYEnd = end;
    }
};

TEST(F7004Print, TheFormCodeTheAddressAndTheYearOfTheApplication)
{
    F7004Print_Entity e;
    const struct {
        const char* Case;
        QDate Begin, End;
        QString For1120H, City;
        QString Code, CityLine, Calendar, YearBegin, YearEnd;
    } cases[] = {
        {"a calendar-year Form 1120", QDate(2024, 1, 1), QDate(2024, 12, 31), {}, u"Annapolis"_s, u"12"_s,
         u"Annapolis, MD 21403"_s, u"2024"_s, {}, {}},
        {"a fiscal year", QDate(2024, 7, 1), QDate(2025, 6, 30), u"N"_s, u"Annapolis"_s, u"12"_s,
         u"Annapolis, MD 21403"_s, {}, u"07/01/2024"_s, u"06/30/2025"_s},
        {"the homeowners association's Form 1120-H", QDate(2024, 1, 1), QDate(2024, 12, 31), u"Y"_s, {}, u"17"_s,
         u"MD 21403"_s, u"2024"_s, {}, {}},
        {"no year known: none printed", QDate(), QDate(), {}, u"Annapolis"_s, u"12"_s, u"Annapolis, MD 21403"_s, {},
         {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        e.Year(c.Begin, c.End);
        DmFed->GenInfo.Address = u"45 Dock Street"_s;
        DmFed->GenInfo.City = c.City;
        DmFed->GenInfo.State = u"MD"_s;
        DmFed->GenInfo.Zip = u"21403"_s;
        Dm7004->ce7004UseHOA->SetText(c.For1120H);
        Print7004Print(nullptr);
        const TFedSlotCase slots[] = {
            {s7004Address, u"45 Dock Street"_s, "the street"},
            {s7004CityLine, c.CityLine, "city, state and ZIP"},
            {s7004FormCode, c.Code, "line 1"},
            {s7004Calendar, c.Calendar, "line 5a: calendar year"},
            {s7004YearBegin, c.YearBegin, "line 5a: the tax year's beginning"},
            {s7004YearEnd, c.YearEnd, "and its end"},
        };
        ExpectFedSlots(slots);
    }
    Dm7004->ce7004UseHOA->SetText(QString());
}

TEST(F7004Print, TheApplicationsFiguresPrintAsStoredAndItsPagesAreKnownByName)
{
    F7004Print_Entity e;
    Dm7004->ce7004TentTax->SetText(u"48000"_s);
    Dm7004->ce7004Payments->SetText(u"40000"_s);
    Dm7004->Calc7004();
    TFedPageProbe probe(Print7004GetClassName());
    ASSERT_TRUE(probe.Page);
    Print7004Print(nullptr);
    probe.Print();
    EXPECT_EQ(probe.ValueOf(u"Dm7004.ce7004TentTax"_s), u"48,000"_s);
    EXPECT_EQ(probe.ValueOf(u"Dm7004.ce7004Payments"_s), u"40,000"_s);
    EXPECT_EQ(probe.ValueOf(u"Dm7004.ce7004BalDue"_s), u"8,000"_s);
    EXPECT_EQ(probe.ValueOf(u"Dm7004.ce7004ConsolParent"_s), QString()) << "line 3 unchecked";
    Dm7004->ce7004ConsolParent->SetText(u"Y"_s);
    probe.Print();
    EXPECT_EQ(probe.ValueOf(u"Dm7004.ce7004ConsolParent"_s), u"X"_s) << "line 3 checked";
    Dm7004->ce7004ConsolParent->SetText(QString());
    TFedFormsBed::Empty({Dm7004->ce7004TentTax, Dm7004->ce7004Payments, Dm7004->ce7004BalDue});

    const struct {
        const char16_t* Description;
        bool Extension;
    } pages[] = {{u"Form 7004", true}, {u"7004 supp", true}, {u"Form 1120 - Page 1", false}, {u"Form 8879-C", false}};
    for (const auto& p : pages) {
        TQoformInfo page;
        page.Description = QString::fromUtf16(p.Description);
        EXPECT_EQ(Is7004Page(&page), p.Extension) << page.Description.toStdString();
    }
    EXPECT_FALSE(Is7004Page(nullptr));
}

// The statement line 3 asks for lists each member by name, address and
// EIN, once line 3 is checked and a member is listed.
TEST(F7004Print, TheMembersStatementListsEachMemberLine3Covers)
{
    F7004Print_Entity e;
    const auto clear = qScopeGuard([] {
        Dm7004->so7004Members->Clear();
        Dm7004->ce7004ConsolParent->SetText(QString());
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    });
    const auto prepare = [] {
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(false);
        const int pages = PrintPrepareSupp7004();
        list.MoveToPrintList();
        return pages;
    };
    const auto add = [](const QStringList& member) {
        const int row = Dm7004->so7004Members->AddRow();
        for (qsizetype i = 0; i < member.size(); ++i)
            Dm7004->so7004Members->GetSchItem(row, TDm7004::MemberColumns()[i])->SetText(member[i]);
    };
    Dm7004->ce7004ConsolParent->SetText(u"Y"_s);
    EXPECT_EQ(prepare(), 0) << "line 3 checked, nobody listed";
    add({u"Acme Sub Inc"_s, u"12-3456789"_s, u"1 Main St"_s, u"Dover"_s, u"DE"_s, u"19901"_s});
    add({});
    add({u"Gamma Ltd"_s, u"98-7654321"_s, u"3 King St"_s, u"Toronto"_s, u"ON"_s, u"M5H 1J9"_s, u"Canada"_s});
    Dm7004->ce7004ConsolParent->SetText(QString());
    EXPECT_EQ(prepare(), 0) << "members kept but line 3 not checked";
    Dm7004->ce7004ConsolParent->SetText(u"Y"_s);
    ASSERT_EQ(prepare(), 1);
    TfiList& list = TfiList::GetInstance();
    ASSERT_EQ(list.PrintList().GetPrintListCount(), 1);
    auto* page = dynamic_cast<TImageFormInfo*>(list.PrintList().GetfiPrintForm(0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Description, u"7004 supp p1"_s);
    EXPECT_TRUE(Is7004Page(page));
    const QString text = page->Document()->PageLines(0).join(u'\n');
    for (const QString& shown : {u"Acme Sub Inc"_s, u"12-3456789"_s, u"1 Main St"_s, u"Dover, DE 19901"_s,
                                 u"Gamma Ltd"_s, u"98-7654321"_s, u"Toronto, ON M5H 1J9, Canada"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
}

TEST(F8879CPrint, TheYearPrintsAsCalendarOrAsTheFiscalYearsDays)
{
    F7004Print_Entity e;
    const auto& s = TFmz8879C::YearSlots;
    const struct {
        const char* Case;
        QDate Begin, End;
        QString Slots[5];
    } cases[] = {
        {"calendar year", QDate(2024, 1, 1), QDate(2024, 12, 31), {u"2024"_s, {}, {}, {}, {}}},
        {"fiscal year", QDate(2024, 10, 1), QDate(2025, 9, 30), {{}, u"10/01"_s, u"2024"_s, u"09/30"_s, u"2025"_s}},
        {"a short first year is no calendar year", QDate(2024, 4, 12), QDate(2024, 12, 31),
         {{}, u"04/12"_s, u"2024"_s, u"12/31"_s, u"2024"_s}},
        {"no year known", QDate(), QDate(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        e.Year(c.Begin, c.End);
        ClearFedPrintSlots();
        PrintCalendarOrFiscalYear(s);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(e.Bed.Slot(s[size_t(i)]), c.Slots[i]) << "slot " << s[size_t(i)];
    }
}

TEST(F8879CPrint, PartsIIAndIIIComeFromTheReturnsSignatureOnly)
{
    F7004Print_Entity e;
    TDmFed& fed = *DmFed;
    DmCommon->ceEROFirmName->SetText(u"Chesapeake Tax Partners"_s);
    fed.ceEFOfficerPIN->SetText(u"12345"_s);
    fed.ceEFOfficerTitle->SetText(u"President"_s);
    fed.ceEFSignatureDate->SetText(u"03/10/2025"_s);
    fed.ceEFIN->SetText(u"123456"_s);
    fed.ceEFEROPIN->SetText(u"54321"_s);
    const auto& s = TFmz8879C::SignatureSlots;
    const struct {
        const char* Case;
        int Row;
        QString Option;
        QString Firm, Chosen, EFINPIN;
    } cases[] = {
        {"the officer authorizes the ERO", -1, u"Y"_s, u"Chesapeake Tax Partners"_s, u"Y"_s, u"12345654321"_s},
        {"the officer enters the PIN", -1, u"N"_s, u"Chesapeake Tax Partners"_s, u"N"_s, u"12345654321"_s},
        {"no choice made: neither box", -1, {}, u"Chesapeake Tax Partners"_s, {}, u"12345654321"_s},
        {"a row the return does not keep fills nothing", 0, u"Y"_s, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        fed.ceEFSignatureOption->SetText(c.Option);
        ClearFedPrintSlots();
        Print8879CORPPart2andPart3(s, c.Row);
        EXPECT_EQ(e.Bed.Slot(s[0]), c.Firm);
        EXPECT_EQ(e.Bed.Slot(s[2]), c.Chosen);
        EXPECT_EQ(e.Bed.Slot(s[5]), c.EFINPIN);
        EXPECT_EQ(e.Bed.Slot(s[1]), c.Row == -1 ? u"12345"_s : QString());
        EXPECT_EQ(e.Bed.Slot(s[3]), c.Row == -1 ? u"President"_s : QString());
        EXPECT_EQ(e.Bed.Slot(s[4]), c.Row == -1 ? u"03/10/2025"_s : QString());
    }
    TFedFormsBed::Empty({DmCommon->ceEROFirmName, fed.ceEFOfficerPIN, fed.ceEFOfficerTitle, fed.ceEFSignatureDate,
                         fed.ceEFIN, fed.ceEFEROPIN, fed.ceEFSignatureOption});
    EXPECT_EQ(Print8879CorpGetClassName(), u"TFmz8879C"_s);
}

}  // namespace
