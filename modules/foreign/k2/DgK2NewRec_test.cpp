// The new-record dialog of the Schedule K-2 line rows: what each kind of
// line asks for, which choices shut out others, when an entry is whole
// enough to add, and what the opener gets back, on the demo partnership
// and the demo S corporation.

#include "modules/foreign/k2/DgK2NewRec.h"

#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/foreign/k2/K2Common.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QAbstractItemView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString NewRecTest_MsgCategory =
    u"This line must be associated with a category or sourcing method to be passed out correctly"_s;
const QString NewRecTest_MsgLine = u"Please enter the line and the associated information"_s;
const QString NewRecTest_MsgBoth =
    u"All items for this line must be associated with (1) a country or an 1118 code and (2) a category or sourcing method to be passed out correctly"_s;

class K2NewRec : public ::testing::Test {
protected:
    explicit K2NewRec(const QString& client = u"CEDARRID"_s) : Bed(client)
    {
        // The categories of the client: one with a country twice, as the
        // preparer may set up a treaty category for two countries.
        TCalcSchedule* categories = DmSchK2->soK2Categories;
        while (categories->RowCount() > 0)
            categories->DeleteRecord(0);
        for (const auto& [category, country] : {std::pair{u"GEN"_s, QString()}, std::pair{u"PAS"_s, QString()},
                                                std::pair{u"RBT PAS"_s, u"FR"_s}, std::pair{u"RBT PAS"_s, u"GM"_s},
                                                std::pair{u"901j"_s, u"CU"_s}}) {
            const int row = categories->AddRow();
            categories->GetSchItem(row, u"Category")->SetText(category);
            categories->GetSchItem(row, u"CategoryCountry")->SetText(country);
        }
    }

    // The dialog of the type opened as the pages open it, act done in it;
    // whether the preparer's choice came back, and what it was.
    static bool Ask(const QString& type, const std::function<void(TFmDgK2NewRec&)>& act, K2::TNewLine& line,
                    const QString& preset = {})
    {
        bool chosen = false;
        InDialog<TFmDgK2NewRec>([&](TFmDgK2NewRec& d) { act(d); },
                                [&] { chosen = K2::AskNewLine(nullptr, u"New line for Sch K-2, test"_s, type, preset, line); });
        return chosen;
    }
    static void Pick(TQoComboBox* box, const QString& start)
    {
        if (!start.isEmpty())
            TDemoPageBed::Pick(box, start);
    }
    static void Clear(TQoComboBox* box) { QTest::keyClick(box, Qt::Key_Delete); }
    static void Ok(TFmDgK2NewRec& d) { TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s)); }
    static void Cancel(TFmDgK2NewRec& d) { TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbCancel"_s)); }
    static bool Usable(const QWidget* w) { return w->isVisibleTo(w->window()) && w->isEnabled(); }
    static QStringList Items(const TQoComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    static QStringList LineNumbers(const TQoComboBox* box)
    {
        QStringList numbers;
        for (const QString& item : Items(box))
            numbers << item.section(u'-', 0, 0);
        return numbers;
    }

    TK2Bed Bed;
};

class K2NewRecS : public K2NewRec {
protected:
    K2NewRecS() : K2NewRec(u"GRANITEP"_s) {}
};

// Each kind of line asks for its own things; an entry short of them is
// answered by its message and the dialog stays, a whole one comes back as
// the opener stores it.
TEST_F(K2NewRec, EachTypeAddsOnlyAWholeEntryAndAnswersWhatWasChosen)
{
    struct TCase {
        const char16_t* Type;
        const char16_t *Line, *Country, *Code, *Category, *Source;
        QString Message;  // empty: complete
        const char16_t *LineNum, *CodeOrCountry, *CategoryOrSrc;
    } cases[] = {
        {u"Deducs", u"25-", u"", u"", u"GEN", u"", {}, u"25", u"", u"GEN"},
        {u"Deducs", u"44-", u"", u"", u"", u"U.S. source", {}, u"44", u"", u"U.S. source"},
        {u"Deducs", u"38-", u"", u"", u"", u"", {}, u"38", u"", u"Sourced by SH"},
        {u"Deducs", u"41-", u"", u"", u"", u"", NewRecTest_MsgCategory},
        {u"Deducs", u"", u"", u"", u"GEN", u"", NewRecTest_MsgLine},
        {u"Income", u"6-", u"Canada", u"", u"GEN", u"", {}, u"6", u"CA", u"GEN"},
        {u"Income", u"1-", u"", u"HTKO", u"", u"Sourced by ptnr", {}, u"1", u"HTKO", u"Sourced by SH"},
        {u"Income", u"17-", u"", u"", u"", u"U.S. source", {}, u"17", u"N/A", u"U.S. source"},
        {u"Income", u"6-", u"", u"", u"GEN", u"", NewRecTest_MsgBoth},
        {u"Income", u"6-", u"Canada", u"", u"", u"", NewRecTest_MsgBoth},
        {u"Income", u"16-", u"", u"", u"", u"", NewRecTest_MsgCategory},
        {u"Income", u"", u"Canada", u"", u"GEN", u"", NewRecTest_MsgLine},
        {u"OilNGas", u"", u"France", u"", u"RBT PAS(FR", u"", {}, u"", u"FR", u"RBT PAS(FR"},
        {u"OilNGas", u"", u"", u"Sec 863b", u"GEN", u"", {}, u"", u"Sec 863b", u"GEN"},
        {u"OilNGas", u"", u"", u"", u"GEN", u"",
         u"This line must be associated with a category and a country or code to be passed out correctly"_s},
        {u"OthDed", u"", u"", u"", u"", u"U.S. source", {}, u"", u"", u"U.S. source"},
        {u"OthDed", u"", u"", u"", u"", u"", NewRecTest_MsgCategory},
        {u"OthInc", u"", u"", u"NOL", u"PAS", u"", {}, u"", u"NOL", u"PAS"},
        {u"OthInc", u"", u"Canada", u"", u"", u"Sourced by ptnr", {}, u"", u"CA", u"Sourced by SH"},
        {u"OthInc", u"", u"", u"", u"PAS", u"", NewRecTest_MsgBoth},
        {u"RcptsBySIC", u"", u"", u"", u"901j(CU", u"", {}, u"", u"", u"901j(CU"},
        {u"RcptsBySIC", u"", u"", u"", u"", u"",
         u"All items for this line must be associated with a category or sourcing method to be passed out correctly"_s},
    };
    for (const TCase& c : cases) {
        const QString type = QString::fromUtf16(c.Type);
        SCOPED_TRACE((type + u" "_s + QString::fromUtf16(c.Line) + QString::fromUtf16(c.Country) +
                      QString::fromUtf16(c.Code) + QString::fromUtf16(c.Category) + QString::fromUtf16(c.Source))
                         .toStdString());
        TMessageRecorder messages;
        bool stayedOpen = false;
        K2::TNewLine line;
        const bool chosen = Ask(type, [&](TFmDgK2NewRec& d) {
            Pick(d.cmLine, QString::fromUtf16(c.Line));
            Pick(d.cmCountry, QString::fromUtf16(c.Country));
            Pick(d.cmCode, QString::fromUtf16(c.Code));
            Pick(d.cmCategory, QString::fromUtf16(c.Category));
            Pick(d.cmSrc, QString::fromUtf16(c.Source));
            Ok(d);
            stayedOpen = d.isVisible();
            if (stayedOpen)
                Cancel(d);
        }, line);
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
            ASSERT_TRUE(chosen);
            EXPECT_EQ(line.LineNum, QString::fromUtf16(c.LineNum));
            EXPECT_EQ(line.CodeOrCountry, QString::fromUtf16(c.CodeOrCountry));
            EXPECT_EQ(line.CategoryOrSrc, QString::fromUtf16(c.CategoryOrSrc));
        } else {
            EXPECT_EQ(messages.Texts(), QStringList{c.Message});
            EXPECT_TRUE(stayedOpen) << "OK on an entry short of something keeps the dialog";
            EXPECT_FALSE(chosen);
        }
    }
}

TEST_F(K2NewRec, EachTypeShowsTheBoxesItAsksFor)
{
    struct TCase {
        const char16_t* Type;
        bool Line, Country, Code, Category, Source;
    } cases[] = {
        {u"Deducs", true, false, false, true, true},  {u"Income", true, true, true, true, true},
        {u"OilNGas", false, true, true, true, false}, {u"OthDed", false, false, false, true, true},
        {u"OthInc", false, true, true, true, true},   {u"RcptsBySIC", false, false, false, true, true},
        {u"Whatever", false, false, false, false, false},
    };
    for (const TCase& c : cases) {
        const QString type = QString::fromUtf16(c.Type);
        SCOPED_TRACE(type.toStdString());
        TMessageRecorder messages;
        K2::TNewLine line;
        const bool chosen = Ask(type, [&](TFmDgK2NewRec& d) {
            const auto shown = [](QWidget* label, QWidget* box) {
                EXPECT_EQ(label->isVisibleTo(label->window()), box->isVisibleTo(box->window()));
                return box->isVisibleTo(box->window());
            };
            EXPECT_EQ(shown(d.lbLine, d.cmLine), c.Line);
            EXPECT_EQ(shown(d.lbCountry, d.cmCountry), c.Country);
            EXPECT_EQ(shown(d.lbCode, d.cmCode), c.Code);
            EXPECT_EQ(shown(d.lbCategory, d.cmCategory), c.Category);
            EXPECT_EQ(shown(d.lbSrc, d.cmSrc), c.Source);
            if (type == u"OilNGas"_s)
                EXPECT_EQ(Items(d.cmCode), (QStringList{QString(), u"Sec 863b"_s}));
            if (type == u"Income"_s || type == u"OthInc"_s)
                EXPECT_EQ(Items(d.cmCode), (QStringList{QString(), u"B2G"_s, u"G2B"_s, u"HTKO"_s, u"NOL"_s, u"RIC"_s,
                                                        u"Sec 863b"_s, u"Sec 965"_s, u"Sec 951A"_s}));
            Ok(d);  // a type that asks for nothing is never complete
            if (d.isVisible())
                Cancel(d);
        }, line);
        EXPECT_FALSE(chosen && type == u"Whatever"_s);
    }
}

// A country shuts out a code and a code a country, a category a source and
// a source a category; the clear key lets the other back in.
TEST_F(K2NewRec, AChoiceShutsOutItsAlternativeUntilCleared)
{
    for (const QString type : {u"Income"_s, u"OthInc"_s, u"OilNGas"_s}) {
        SCOPED_TRACE(type.toStdString());
        K2::TNewLine line;
        Ask(type, [&](TFmDgK2NewRec& d) {
            Pick(d.cmLine, type == u"Income"_s ? u"6-"_s : QString());
            EXPECT_TRUE(Usable(d.cmCountry) && Usable(d.cmCode));
            Pick(d.cmCountry, u"Canada"_s);
            EXPECT_FALSE(d.cmCode->isEnabled());
            EXPECT_FALSE(d.lbCode->isEnabled());
            Clear(d.cmCountry);
            EXPECT_TRUE(d.cmCountry->Value().isEmpty());
            EXPECT_TRUE(d.cmCode->isEnabled() && d.lbCode->isEnabled());
            Pick(d.cmCode, u"Sec 863b"_s);
            EXPECT_FALSE(d.cmCountry->isEnabled());
            EXPECT_FALSE(d.lbCountry->isEnabled());
            Clear(d.cmCode);
            EXPECT_TRUE(d.cmCountry->isEnabled() && d.lbCountry->isEnabled());

            Pick(d.cmCategory, u"GEN"_s);
            if (type == u"OilNGas"_s) {
                EXPECT_TRUE(d.cmCategory->isEnabled());
            } else {
                EXPECT_FALSE(d.cmSrc->isEnabled());
                EXPECT_FALSE(d.lbSrc->isEnabled());
                Clear(d.cmCategory);
                EXPECT_TRUE(d.cmSrc->isEnabled());
                Pick(d.cmSrc, u"U.S. source"_s);
                EXPECT_FALSE(d.cmCategory->isEnabled());
                EXPECT_FALSE(d.lbCategory->isEnabled());
                Clear(d.cmSrc);
                EXPECT_TRUE(d.cmCategory->isEnabled() && d.lbCategory->isEnabled());
            }
            Cancel(d);
        }, line);
    }
}

// The currency gains go on totals only: no country or code is taken, even
// one chosen before the line was, and the row carries "N/A".
TEST_F(K2NewRec, TotalsOnlyIncomeLineTakesNoCountryAndCarriesNA)
{
    EXPECT_TRUE(K2::InDollarList(TclcK2AllIncome::dlTotalsLineOnly, u"16"_s));
    K2::TNewLine line;
    TMessageRecorder messages;
    const bool chosen = Ask(u"Income"_s, [&](TFmDgK2NewRec& d) {
        Pick(d.cmCountry, u"Canada"_s);
        Pick(d.cmLine, u"16-"_s);
        EXPECT_TRUE(d.IsIncomeTotalOnlyLine());
        EXPECT_TRUE(d.IsIncomeTotalOnlyLine(u"18"_s));
        EXPECT_FALSE(d.IsIncomeTotalOnlyLine(u"6"_s));
        EXPECT_FALSE(d.cmCountry->isEnabled());
        EXPECT_FALSE(d.cmCode->isEnabled());
        Pick(d.cmCategory, u"PAS"_s);
        Ok(d);
    }, line);
    EXPECT_TRUE(messages.Texts().isEmpty());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(line.LineNum, u"16"_s);
    EXPECT_EQ(line.CodeOrCountry, u"N/A"_s);
    EXPECT_EQ(line.CategoryOrSrc, u"PAS"_s);
}

// Categories are chosen without their country: a treaty category set up
// for two countries is offered once, as "RBT"; the oil and gas lines, kept
// per country, take the module's entries as they are.
TEST_F(K2NewRec, CategoryListTakesCategoriesWithoutTheirCountryOnce)
{
    for (const QString type : {u"Income"_s, u"Deducs"_s, u"OthDed"_s, u"OthInc"_s, u"OilNGas"_s, u"RcptsBySIC"_s}) {
        SCOPED_TRACE(type.toStdString());
        K2::TNewLine line;
        Ask(type, [&](TFmDgK2NewRec& d) {
            if (type == u"OilNGas"_s || type == u"RcptsBySIC"_s)
                EXPECT_EQ(Items(d.cmCategory), DmSchK2->GetAllCategoriesAndCountries(false, true));
            else
                EXPECT_EQ(Items(d.cmCategory), (QStringList{u"PAS"_s, u"GEN"_s, u"901j"_s, u"RBT"_s}));
            Cancel(d);
        }, line);
    }
}

// The line preset by the opener is the one shown; one the list lacks
// leaves the choice to the preparer. The list opens wide enough to read.
TEST_F(K2NewRec, PresetLineIsChosenAndTheListOpensWideEnough)
{
    const struct {
        const char16_t *Type, *Preset, *Shown;
    } cases[] = {
        {u"Income", u"12", u"12-Net long-term capital gain"},
        {u"Income", u"9", u""},
        {u"Deducs", u"33", u"33-Allocable rental expenses - depreciation, depletion, and amortization"},
        {u"Deducs", u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Type).toStdString() + " " + QString::fromUtf16(c.Preset).toStdString());
        K2::TNewLine line;
        Ask(QString::fromUtf16(c.Type), [&](TFmDgK2NewRec& d) {
            EXPECT_EQ(d.cmLine->currentText(), QString::fromUtf16(c.Shown));
            d.cmLineDropDown();
            int widest = 0;
            for (const QString& item : Items(d.cmLine))
                widest = std::max(widest, d.cmLine->fontMetrics().horizontalAdvance(item));
            EXPECT_GE(d.cmLine->DropDownWidth, widest);
            Cancel(d);
        }, line, QString::fromUtf16(c.Preset));
    }
}

// Closing by the title bar or Escape: an incomplete entry ends as
// cancelled without a question; a whole one is not lost unasked. Cancel
// asks nothing.
TEST_F(K2NewRec, WindowCloseAsksOnlyForAWholeEntry)
{
    enum TClose { TitleBar, Escape, CancelButton };
    const struct {
        TClose How;
        bool Whole;
        int Answer;
        bool Asked, Chosen;
    } cases[] = {
        {TitleBar, false, mrYes, false, false}, {TitleBar, true, mrYes, true, true},
        {TitleBar, true, mrNo, true, false},    {Escape, true, mrYes, true, true},
        {Escape, false, mrYes, false, false},   {CancelButton, true, mrYes, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.How) + " " + std::to_string(c.Whole) + " " + std::to_string(c.Answer));
        TMessageRecorder messages;
        messages.Answers = {c.Answer};
        K2::TNewLine line;
        const bool chosen = Ask(u"Deducs"_s, [&](TFmDgK2NewRec& d) {
            Pick(d.cmLine, u"25-"_s);
            if (c.Whole)
                Pick(d.cmCategory, u"GEN"_s);
            if (c.How == TitleBar)
                d.close();
            else if (c.How == Escape)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                Cancel(d);
            EXPECT_FALSE(d.isVisible());
        }, line);
        EXPECT_EQ(messages.Texts(), c.Asked ? QStringList{u"Save Information?"_s} : QStringList());
        EXPECT_EQ(chosen, c.Chosen);
        if (chosen) {
            EXPECT_EQ(line.LineNum, u"25"_s);
            EXPECT_EQ(line.CategoryOrSrc, u"GEN"_s);
        }
    }
}

TEST_F(K2NewRec, PartnershipIncomeLinesLeaveOutTheReservedAndOtherIncome)
{
    K2::TNewLine line;
    Ask(u"Income"_s, [&](TFmDgK2NewRec& d) {
        EXPECT_EQ(LineNumbers(d.cmLine), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
                                                      u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"16"_s,
                                                      u"17"_s, u"18"_s, u"19"_s}));
        Cancel(d);
    }, line);
    Ask(u"Deducs"_s, [&](TFmDgK2NewRec& d) {
        QStringList expected;
        for (int n = 25; n <= 48; ++n)
            if (n != 32)  // the R&E expenses have a page of their own
                expected << QString::number(n);
        EXPECT_EQ(LineNumbers(d.cmLine), expected);
        // A partnership's interest expense lines are sourced by category.
        Pick(d.cmLine, u"41-"_s);
        EXPECT_TRUE(Usable(d.cmCategory) && Usable(d.cmSrc));
        EXPECT_EQ(d.lbSrc->text(), u"or Sourced:"_s);
        Cancel(d);
    }, line);
}

TEST_F(K2NewRecS, SCorporationIncomeLinesLeaveOutGuaranteedPayments)
{
    K2::TNewLine line;
    Ask(u"Income"_s, [&](TFmDgK2NewRec& d) {
        EXPECT_EQ(LineNumbers(d.cmLine), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"6"_s, u"7"_s, u"8"_s, u"10"_s,
                                                      u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"16"_s, u"17"_s,
                                                      u"18"_s, u"19"_s, u"21"_s}));
        Cancel(d);
    }, line);
}

// An S corporation's interest expense lines are U.S. source and its
// charitable contributions sourced by the shareholder: nothing to choose,
// and choosing another line brings the boxes back.
TEST_F(K2NewRecS, FixedSourceDeductionLinesNeedNoChoice)
{
    const struct {
        const char16_t *Line, *Source, *Caption;
    } cases[] = {{u"41-", u"U.S. source", u"Sourced: U.S. source"},
                 {u"43-", u"U.S. source", u"Sourced: U.S. source"},
                 {u"38-", u"Sourced by SH", u"Sourced by SH"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Line).toStdString());
        TMessageRecorder messages;
        K2::TNewLine line;
        const bool chosen = Ask(u"Deducs"_s, [&](TFmDgK2NewRec& d) {
            Pick(d.cmLine, u"25-"_s);
            Pick(d.cmCategory, u"GEN"_s);
            Pick(d.cmLine, QString::fromUtf16(c.Line));
            EXPECT_FALSE(d.cmCategory->isVisibleTo(&d));
            EXPECT_FALSE(d.lbCategory->isVisibleTo(&d));
            EXPECT_FALSE(d.cmSrc->isVisibleTo(&d));
            EXPECT_TRUE(Usable(d.lbSrc));
            EXPECT_EQ(d.lbSrc->text().toStdString(), QString::fromUtf16(c.Caption).toStdString()) << "the sourcing named once";
            Pick(d.cmLine, u"25-"_s);
            EXPECT_TRUE(Usable(d.cmCategory) && d.cmSrc->isVisibleTo(&d));
            EXPECT_EQ(d.lbSrc->text(), u"or Sourced:"_s);
            Pick(d.cmLine, QString::fromUtf16(c.Line));
            Ok(d);
        }, line);
        EXPECT_TRUE(messages.Texts().isEmpty());
        ASSERT_TRUE(chosen);
        EXPECT_EQ(line.CategoryOrSrc, QString::fromUtf16(c.Source)) << "the fixed source, not the category chosen before";
    }
}

}  // namespace

// U.S.-source income goes in the form's U.S. column under the code "US":
// the source and the country are one choice, from either box, and leaving
// one leaves the other.
// The owners' own sourcing is offered in the owners' name: a partnership's
// preparer reads "Sourced by ptnr", an S corporation's "Sourced by SH". Both
// store it as "Sourced by SH", so files stay readable by either.
namespace {

void NewRecTest_OwnersSourcingNamedByClientType(const QString& shown)
{
    TMessageRecorder messages;
    K2::TNewLine line;
    InDialog<TFmDgK2NewRec>(
        [&](TFmDgK2NewRec& d) {
            QStringList offered;
            for (int i = 0; i < d.cmSrc->count(); ++i)
                offered << d.cmSrc->itemText(i);
            EXPECT_EQ(offered.join(u'|').toStdString(), (u"|U.S. source|"_s + shown).toStdString());
            TDemoPageBed::Pick(d.cmLine, u"38-"_s);
            EXPECT_EQ(d.lbSrc->text().toStdString(), shown.toStdString())
                << "the charitable contributions' fixed sourcing";
            TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s));
        },
        [&] { K2::AskNewLine(nullptr, u"New line for Sch K-2, test"_s, u"Deducs"_s, {}, line); });
    EXPECT_EQ(line.CategoryOrSrc.toStdString(), "Sourced by SH") << "stored as before, whatever the client type";
    line = {};
    InDialog<TFmDgK2NewRec>(
        [&](TFmDgK2NewRec& d) {
            TDemoPageBed::Pick(d.cmSrc, shown);
            TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s));
        },
        [&] { K2::AskNewLine(nullptr, u"New line for Sch K-2, test"_s, u"OthDed"_s, {}, line); });
    EXPECT_EQ(line.CategoryOrSrc.toStdString(), "Sourced by SH");
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
}

}  // namespace

TEST_F(K2NewRec, APartnershipsOwnersSourcingIsThePartners)
{
    NewRecTest_OwnersSourcingNamedByClientType(u"Sourced by ptnr"_s);
}

TEST_F(K2NewRecS, AnSCorporationsOwnersSourcingIsTheShareholders)
{
    NewRecTest_OwnersSourcingNamedByClientType(u"Sourced by SH"_s);
}

TEST_F(K2NewRec, USSourceIncomeTakesTheUnitedStates)
{
    const struct {
        const char16_t* Type;
        const char16_t* Line;
        bool ByCountry;  // picked by the country box, else by the source box
    } cases[] = {
        {u"Income", u"6-", false},
        {u"Income", u"6-", true},
        {u"OthInc", u"", false},
        {u"OthInc", u"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.Type) + (c.ByCountry ? u" by country"_s : u" by source"_s)).toStdString());
        K2::TNewLine line;
        TMessageRecorder messages;
        const bool chosen = Ask(QString::fromUtf16(c.Type), [&](TFmDgK2NewRec& d) {
            Pick(d.cmLine, QString::fromUtf16(c.Line));
            EXPECT_EQ(d.cmCountry->itemText(0).section(u'\t', 0, 0), u"United States"_s);
            if (c.ByCountry)
                Pick(d.cmCountry, u"United States"_s);
            else
                Pick(d.cmSrc, u"U.S. source"_s);
            EXPECT_EQ(d.cmCountry->Value(), u"US"_s);
            EXPECT_EQ(d.cmSrc->currentText(), u"U.S. source"_s);
            EXPECT_FALSE(d.cmCategory->isEnabled());
            Ok(d);
        }, line);
        EXPECT_TRUE(messages.Texts().isEmpty());
        ASSERT_TRUE(chosen);
        EXPECT_EQ(line.CodeOrCountry, u"US"_s);
        EXPECT_EQ(line.CategoryOrSrc, u"U.S. source"_s);
    }

    // Leaving the source leaves the United States: a foreign category then
    // needs its own country.
    K2::TNewLine line;
    TMessageRecorder messages;
    const bool chosen = Ask(u"Income"_s, [&](TFmDgK2NewRec& d) {
        Pick(d.cmLine, u"6-"_s);
        Pick(d.cmSrc, u"U.S. source"_s);
        Clear(d.cmSrc);
        EXPECT_TRUE(d.cmCountry->Value().isEmpty());
        Pick(d.cmCategory, u"GEN"_s);
        Ok(d);
        EXPECT_EQ(messages.Texts().size(), 1);
        Pick(d.cmCountry, u"Canada"_s);
        Ok(d);
    }, line);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(line.CodeOrCountry, u"CA"_s);
    EXPECT_EQ(line.CategoryOrSrc, u"GEN"_s);
}
