// Form 4684's pages: page 2 with the casualty the module keeps, Section C
// only as the blank form of every form's list.
#include "host/fedforms/print/F4684Print.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class F4684Print : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override
    {
        Clear();
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    void Clear()
    {
        TFedFormsBed::Empty({M.ce4684Line20, M.ce4684Line21, M.ce4684Line23, M.ce4684Line24, M.ce4684Destroyed});
        M.Calc4684();
    }
    // Basis, reimbursement, values before and after; "Y" when destroyed.
    void Casualty(const QString& basis, const QString& reimbursed, const QString& before, const QString& after,
                  const QString& destroyed = QString())
    {
        M.ce4684Line20->SetText(basis);
        M.ce4684Line21->SetText(reimbursed);
        M.ce4684Line23->SetText(before);
        M.ce4684Line24->SetText(after);
        M.ce4684Destroyed->SetText(destroyed);
        M.Calc4684();
    }
    QStringList Prepare(bool all)
    {
        QStringList descriptions;
        Pages = PreparedPages([this, all] {
            const auto link = [this](TQoformInfo*) { return &Link; };
            PrintPrepare46842(all, link);
            PrintPrepare4684Ponzi(all, link);
        });
        for (TQoformInfo* page : Pages) {
            descriptions << page->Description;
            EXPECT_EQ(page->OnGetLinkForm(page), &Link);
        }
        return descriptions;
    }

    TFedFormsBed Bed;
    TDm4684& M = *Dm4684;
    TQoformInfo Link;
    std::vector<TQoformInfo*> Pages;
};

TEST_F(F4684Print, PageTwoWithACasualtyAndSectionCOnlyAsABlankForm)
{
    const struct {
        const char* Case;
        QString Basis;
        QString Destroyed;
        bool All;
        QStringList Pages;
    } cases[] = {
        {"nothing entered", {}, {}, false, {}},
        {"nothing entered, every form: both blank", {}, {}, true, {u"Form 4684 Page 2"_s, u"Form 4684 Section C"_s}},
        {"a basis entered", u"5000"_s, {}, false, {u"Form 4684 Page 2"_s}},
        {"only marked destroyed", {}, u"Y"_s, false, {u"Form 4684 Page 2"_s}},
        {"a casualty, every form", u"5000"_s, {}, true, {u"Form 4684 Page 2"_s, u"Form 4684 Section C"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Casualty(c.Basis, {}, {}, {}, c.Destroyed);
        EXPECT_EQ(Prepare(c.All), c.Pages);
        const QStringList classes = {u"TFmz46842"_s, u"TFmz4684Ponzi"_s};
        for (size_t i = 0; i < Pages.size(); ++i) {
            EXPECT_EQ(Pages[i]->GetFormClass(), classes[qsizetype(i)]);
            PutSlot(TFmz46842::sLine20, u"left over"_s);
            Pages[i]->DoOnPrint();
            EXPECT_EQ(Bed.Slot(TFmz46842::sLine20), Pages[i]->GetFormClass() == u"TFmz46842"_s ? c.Basis : QString());
        }
    }
}

TEST_F(F4684Print, PageTwoCarriesTheLossOrTheGainToItsSummary)
{
    const QString none;
    const struct {
        const char* Case;
        QString Basis, Reimbursed, Before, After, Destroyed;
        QStringList Slots;  // lines 22, 25, 26, 27, 28, 34 (b)(i), 34 (c), 35, 36, 37, 38a, 39
    } cases[] = {
        {"damaged: the smaller of the basis and the drop in value, less the insurance",
         u"5000"_s, u"1000"_s, u"8000"_s, u"4500"_s, none,
         {none, u"3500"_s, u"3500"_s, u"2500"_s, u"2500"_s, u"2500"_s, none, u"2500"_s, none, u"2500"_s, u"-2500"_s,
          none}},
        {"destroyed: the basis is the loss", u"5000"_s, none, u"3000"_s, u"0"_s, u"Y"_s,
         {none, u"3000"_s, u"5000"_s, u"5000"_s, u"5000"_s, u"5000"_s, none, u"5000"_s, none, u"5000"_s, u"-5000"_s,
          none}},
        {"insured over the basis: a gain", u"5000"_s, u"7000"_s, none, none, u"Y"_s,
         {u"2000"_s, none, u"5000"_s, u"0"_s, u"0"_s, u"0"_s, u"2000"_s, u"0"_s, u"2000"_s, u"0"_s, none,
          u"2000"_s}},
    };
    const int slots[] = {TFmz46842::sLine22,     TFmz46842::sLine25,     TFmz46842::sLine26, TFmz46842::sLine27,
                         TFmz46842::sLine28,     TFmz46842::sLine34Loss, TFmz46842::sLine34Gain,
                         TFmz46842::sLine35,     TFmz46842::sLine36,     TFmz46842::sLine37,
                         TFmz46842::sLine38a,    TFmz46842::sLine39};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Casualty(c.Basis, c.Reimbursed, c.Before, c.After, c.Destroyed);
        ASSERT_EQ(Prepare(false), QStringList{u"Form 4684 Page 2"_s});
        Pages[0]->DoOnPrint();
        QStringList printed;
        for (int slot : slots)
            printed << Bed.Slot(slot);
        EXPECT_EQ(printed, c.Slots);
        const TFedSlotCase entered[] = {
            {TFmz46842::sLine19, none, "no module keeps the description"},
            {TFmz46842::sLine20, c.Basis, "basis"},
            {TFmz46842::sLine21, c.Reimbursed, "reimbursement"},
            {TFmz46842::sLine23, c.Before, "value before"},
            {TFmz46842::sLine24, c.After, "value after"},
        };
        ExpectFedSlots(entered);
    }
    // A casualty cleared after the list was made must not print as an empty form.
    Clear();
    EXPECT_THROW(Pages[0]->DoOnPrint(), Exception);
}

TEST_F(F4684Print, ThePagesReadAsTheForm)
{
    DmFed->ReturnYear = 2024;
    SetFedNameOnReturn(u"Harbor Marine Supply Inc"_s, u"12-3456789"_s);
    Casualty(u"15000"_s, u"4000"_s, u"20000"_s, u"6500"_s);
    Print46842Print(nullptr);
    const struct {
        QString PageClass;
        QStringList Texts;
    } pages[] = {
        {u"TFmz46842"_s,
         {u"Section B"_s, u"Business and Income-Producing Property"_s, u"20 Cost or adjusted basis"_s, u"15,000"_s,
          u"27 Subtract line 21 from line 26. If zero or less, enter -0- 9,500"_s, u"line 14 -9,500"_s}},
        {u"TFmz4684Ponzi"_s, {u"Section C"_s, u"40 Initial investment"_s, u"51 Deductible theft loss"_s}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.PageClass.toStdString());
        TFedPageProbe probe(p.PageClass);
        ASSERT_TRUE(probe.Page);
        EXPECT_EQ(probe.Problems(), QStringList());
        probe.Print();
        const QString text = probe.Text();
        for (const QString& s : p.Texts)
            EXPECT_TRUE(text.contains(s)) << s.toStdString() << ":\n" << text.toStdString();
    }
}

}  // namespace
