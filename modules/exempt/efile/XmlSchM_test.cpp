// Schedule M's e-file section: the groups of the lines it reports, in the
// schema's order and fitting the IRS schema, the explanations its answers
// ask for, and the Form 990's Part IV check that asks for the schedule.

#include "modules/exempt/efile/XmlSchM.h"

#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A return whose form list holds Schedule M's section alone, so its problems and XML come from
// that section only.
class TOnlyM : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override { SetupSection<TIRS990ScheduleM>(u"IRS990ScheduleM"_s, u"IRS990ScheduleM"_s); }
};

// F holds the return's answers. M is the schedule's module, kept in an optional so the Part IV
// test can drop it and build it again.
class SchMEfile : public ::testing::Test {
protected:
    TEfileReturn F;
    std::optional<TDm990SchM> M{std::in_place};

    SchMEfile() { F.N.cersNonCash->SetText(u"Y"_s); }

    // The row's ID column holds the line id's number. Empty strings leave a row that was visited
    // but holds nothing.
    void Line(TSchMID id, const QString& count, const QString& amount, const QString& method)
    {
        const int row = M->soSchM->AddRow();
        M->soSchM->GetSchItem(row, u"ID")->SetText(QString::number(int(id)));
        M->soSchM->GetSchItem(row, u"NumItems")->SetText(count);
        M->soSchM->GetSchItem(row, u"Amount")->SetText(amount);
        M->soSchM->GetSchItem(row, u"Method")->SetText(method);
    }
    // Writing at RowCount appends, so each call adds a row after the last one.
    void Other(const QString& description, const QString& count, const QString& amount, const QString& method)
    {
        TEfileReturn::SetRow(M->soSchMOther, M->soSchMOther->RowCount(),
                             {{u"Description", description}, {u"NumItems", count}, {u"Amount", amount},
                              {u"Method", method}});
    }
    // A fresh return is built on each call, so answers changed before the call show up in its XML.
    QByteArray Xml() { return F.Make<TOnlyM>()->GenXmlBytes(); }
};

// Rows are filled as food, books, drugs, art, but the groups must come out in line order: art,
// books, food. The empty drugs row and the empty other row write nothing.
TEST_F(SchMEfile, WritesTheReportedLinesInFormOrderAndFitsTheSchema)
{
    // Rows in the order the preparer filled them, not line order.
    Line(idFood, u"312"_s, u"1250000"_s, u"Fair market value"_s);
    Line(idBooks, u"40"_s, u"2600"_s, u"Comparable sales"_s);
    Line(idDrugs, QString(), QString(), QString());  // visited, left empty
    // With only a method, the art group holds just the checkbox and the method, because empty
    // cells write no element.
    Line(idArtWork, QString(), QString(), u"Expert opinions"_s);
    Other(u"Pallets and shelving"_s, u"6"_s, u"4800"_s, u"Replacement cost"_s);
    Other(QString(), QString(), QString(), QString());
    // 3000000000 is past the largest 32-bit int, 2147483647, and must reach the XML unchanged.
    Other(u"Delivery van fuel cards"_s, u"2"_s, u"3000000000"_s, u"Cost / Selling price"_s);
    M->ceSchMNum8283sReceived->SetText(u"3"_s);
    M->ceSchMHoldFor3Years->SetText(u"N"_s);
    M->ceSchMReviewNonstandard->SetText(u"Y"_s);
    M->ceSchMHired3p->SetText(u"N"_s);

    auto r = F.Make<TOnlyM>();
    // ASSERT stops the test here, so the checks below never run on a return without the section.
    ASSERT_NE(r->FindClassInstance<TIRS990ScheduleM>(), nullptr);
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());
    const QByteArray xml = r->GenXmlBytes();
    // The four answers come after every group, in this order.
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleM"_s),
              (QStringList{u"WorksOfArtGrp"_s, u"BooksAndPublicationsGrp"_s, u"FoodInventoryGrp"_s,
                           u"OtherNonCashContriTableGrp"_s, u"OtherNonCashContriTableGrp"_s,
                           u"Form8283ReceivedCnt"_s, u"AnyPropertyThatMustBeHeldInd"_s,
                           u"ReviewProcessUnusualNCGiftsInd"_s, u"ThirdPartiesUsedInd"_s}));
    // Books have no count on the form.
    EXPECT_EQ(ChildNames(xml, u"BooksAndPublicationsGrp"_s),
              (QStringList{u"NonCashCheckboxInd"_s, u"NoncashContributionsRptF990Amt"_s,
                           u"MethodOfDeterminingRevenuesTxt"_s}));
    EXPECT_EQ(ChildNames(xml, u"FoodInventoryGrp"_s),
              (QStringList{u"NonCashCheckboxInd"_s, u"ContributionCnt"_s, u"NoncashContributionsRptF990Amt"_s,
                           u"MethodOfDeterminingRevenuesTxt"_s}));
    EXPECT_EQ(ChildNames(xml, u"WorksOfArtGrp"_s),
              (QStringList{u"NonCashCheckboxInd"_s, u"MethodOfDeterminingRevenuesTxt"_s}));
    EXPECT_TRUE(xml.contains("<ContributionCnt>312</ContributionCnt>"));
    EXPECT_TRUE(xml.contains("<NoncashContributionsRptF990Amt>3000000000</NoncashContributionsRptF990Amt>"));
    EXPECT_TRUE(xml.contains("<Desc>Pallets and shelving</Desc>"));
    EXPECT_FALSE(xml.contains("DrugsAndMedicalSuppliesGrp"));
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleM"_s), QStringList());
}

TEST_F(SchMEfile, ExplanationsGoOnlyWhereTheirAnswersAskForThem)
{
    // The newline in this note comes out as a blank in ExplanationTxt, as the check after the loop
    // shows.
    F.SetNote(TDm990SchM::HoldFor3YearsKey, u"Land held for a\nfuture pantry."_s);
    F.SetNote(TDm990SchM::Hired3pKey, u"A broker sells donated stock."_s);
    F.SetNote(TDm990SchM::ZeroAmountKey, u"Volunteer services are not reported."_s);
    const struct {
        const char16_t *Line30, *Line32;
        QStringList References;
    } cases[] = {
        {u"N", u"N", {u"Schedule M, Line 33"_s}},
        {u"Y", u"", {u"Schedule M, Line 30"_s, u"Schedule M, Line 33"_s}},
        {u"Y", u"Y", {u"Schedule M, Line 30"_s, u"Schedule M, Line 32"_s, u"Schedule M, Line 33"_s}},
    };
    for (const auto& c : cases) {
        M->ceSchMHoldFor3Years->SetText(QString::fromUtf16(c.Line30));
        M->ceSchMHired3p->SetText(QString::fromUtf16(c.Line32));
        const QByteArray xml = Xml();
        QStringList references;
        // Each pass finds the next reference tag at or after at, reads its text up to the next
        // '<', and steps at past that tag. References are therefore collected in document order.
        for (qsizetype at = 0; (at = xml.indexOf("<FormAndLineReferenceDesc>", at)) >= 0; ++at) {
            const qsizetype from = at + qsizetype(qstrlen("<FormAndLineReferenceDesc>"));
            references << QString::fromUtf8(xml.mid(from, xml.indexOf('<', from) - from));
        }
        EXPECT_EQ(references, c.References) << QString::fromUtf16(c.Line30).toStdString();
        EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleM"_s), QStringList());
    }
    EXPECT_TRUE(Xml().contains("<ExplanationTxt>Land held for a future pantry.</ExplanationTxt>"));
    F.RemoveNote(TDm990SchM::ZeroAmountKey);
    M->ceSchMHoldFor3Years->SetText(u"N"_s);
    M->ceSchMHired3p->SetText(u"N"_s);
    EXPECT_FALSE(Xml().contains("SupplementalInformationDetail"));
}

TEST_F(SchMEfile, TheSectionGoesWithPartIVLine29Or30OfAForm990)
{
    EXPECT_NE(F.Make<TOnlyM>()->FindClassInstance<TIRS990ScheduleM>(), nullptr);
    F.N.cersNonCash->SetText(u"N"_s);
    EXPECT_EQ(F.Make<TOnlyM>()->FindClassInstance<TIRS990ScheduleM>(), nullptr);
    F.N.cersArtContributions->SetText(u"Y"_s);
    EXPECT_NE(F.Make<TOnlyM>()->FindClassInstance<TIRS990ScheduleM>(), nullptr);
    F.N.ceFile990EZ->SetText(u"Y"_s);
    EXPECT_EQ(F.Make<TOnlyM>()->FindClassInstance<TIRS990ScheduleM>(), nullptr);
}

// The Form 990's Part IV check that asks for Schedule M: the schedule's
// module attaches the section wherever line 29 or 30 asks for it.
TEST_F(SchMEfile, PartIVAsksForScheduleMOnlyWhenItCannotBeAttached)
{
    const QString message = u"When Form 990, Part 4, line 29 or 30 is checked \"Yes\", Schedule M must be attached"_s;
    const struct {
        const char* Name;
        bool Module;
        const char16_t *Line29, *Line30;
        bool Problem;
    } cases[] = {
        {"line 29 with the module", true, u"Y", u"N", false},
        {"line 30 with the module", true, u"N", u"Y", false},
        {"line 29 without the module", false, u"Y", u"N", true},
        {"line 30 without the module", false, u"N", u"Y", true},
        {"neither line", false, u"N", u"N", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Module && !M)
            M.emplace();
        if (!c.Module)
            M.reset();
        F.N.cersNonCash->SetText(QString::fromUtf16(c.Line29));
        F.N.cersArtContributions->SetText(QString::fromUtf16(c.Line30));
        // The whole 990 return is built here because the check belongs to Part IV, not to the
        // section.
        auto r = F.Make<T990xmlReturn>();
        const QStringList problems = TEfileReturn::Problems(*r);
        const TEfileReturn::TFound found = TEfileReturn::Find(*r, u"Schedule M"_s);
        EXPECT_EQ(found.Found, c.Problem) << problems.join(u'\n').toStdString();
        if (c.Problem) {
            EXPECT_TRUE(found.Text.contains(message)) << found.Text.toStdString();
            EXPECT_EQ(found.Page, u"InputPart4"_s);
            // The problem points at the Part IV page and its checkbox, so selecting it jumps to
            // the question.
            EXPECT_EQ(found.Control, u"QoCheckBox67"_s);
        }
    }
}

}  // namespace
