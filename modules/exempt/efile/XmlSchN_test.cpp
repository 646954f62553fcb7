// Schedule N's e-file section: the recipient checks (message, page,
// control), what each part writes, the explanations its answers ask for,
// and the schedule in the 990 and 990-EZ returns, validated against the
// IRS schema.

#include "modules/exempt/efile/XmlSchN.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/schedules/Dm990SchNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A return made of Schedule N's section alone, so SectionProblems and the XML cover only this
// section.
class TSchNOnly : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override { SetupSection<TIRS990ScheduleN>(u"IRS990ScheduleN"_s, u"IRS990ScheduleN"_s); }
};

// A whole asset of either part.
void Asset(TCalcSchedule* table, int row, const QString& disposition, const QString& description)
{
    // Fills every column: a business recipient with a full address, an EIN and an IRC section, so
    // the row passes every recipient check.
    TEfileReturn::SetRow(table, row,
                         {{u"Disposition", disposition}, {u"Description", description}, {u"DateDist", u"06/30/23"_s},
                          {u"FMVDist", u"125000"_s}, {u"MethValuate", u"Appraisal"_s},
                          {u"BusOrIndiv", u"Business Name:"_s}, {u"Name", u"Harbor Housing Trust"_s},
                          {u"Address1", u"40 Quay St"_s}, {u"City", u"Dover"_s}, {u"State", u"DE"_s},
                          {u"Zip", u"19901"_s}, {u"EIN", u"12-3456789"_s}, {u"IRCcode", u"501(c)(3)"_s}});
}

class SchNEfile : public ::testing::Test {
protected:
    SchNEfile() { F.N.cersOrgTerminated->SetText(u"Y"_s); }
    QByteArray Xml() { return F.Make<TSchNOnly>()->GenXmlBytes(); }

    TEfileReturn F;
    TDm990SchN S;
};

TEST_F(SchNEfile, NeededByTheReturnsOwnQuestionOnly)
{
    EXPECT_NE(F.Make<TSchNOnly>()->FindClassInstance<TIRS990ScheduleN>(), nullptr);
    F.N.cersOrgTerminated->SetText(u"N"_s);
    EXPECT_EQ(F.Make<TSchNOnly>()->FindClassInstance<TIRS990ScheduleN>(), nullptr);
    F.N.cersSellOffAssets->SetText(u"Y"_s);
    EXPECT_NE(F.Make<TSchNOnly>()->FindClassInstance<TIRS990ScheduleN>(), nullptr);
}

TEST_F(SchNEfile, AnAssetWithoutItsRecipientIsFatalAndJumpsToTheRow)
{
    struct TCase {
        const char* Name;
        std::function<void(TCalcSchedule*)> Change;
        QStringList Problems;
    };
    // Each case starts from four whole rows: row 0 is Part I "Office building", row 1 is Part II
    // "Vans", row 2 has no part, and row 3 is Part I "Furniture". The one change a case makes
    // decides which problems are reported.
    const TCase cases[] = {
        {"whole rows", [](TCalcSchedule*) {}, {}},
        {"Part I without a name", [](TCalcSchedule* t) { t->GetSchItem(0, u"Name")->SetText(u"  "_s); },
         {u"InputSchN 0,SEdit1: Error: Schedule N, Part I, \"Office building\": the recipient's name is required"_s}},
        {"Part II without a ZIP code", [](TCalcSchedule* t) { t->GetSchItem(1, u"Zip")->SetText({}); },
         {u"InputSchN 1,SEdit2: Error: Schedule N, Part II, \"Vans\": the recipient's address, city, state and "
          u"ZIP code are required"_s}},
        {"no description", [](TCalcSchedule* t) {
             t->GetSchItem(3, u"Description")->SetText({});
             t->GetSchItem(3, u"City")->SetText({});
             t->GetSchItem(3, u"Name")->SetText({});
         },
         {u"InputSchN 3,SEdit1: Error: Schedule N, Part I, asset #4: the recipient's name is required"_s,
          u"InputSchN 3,SEdit2: Error: Schedule N, Part I, asset #4: the recipient's address, city, state and ZIP "
          u"code are required"_s}},
        // A row of no part is written nowhere and asks for nothing.
        {"row of no part", [](TCalcSchedule* t) { t->GetSchItem(2, u"Name")->SetText({}); }, {}},
        {"a person named in Chinese characters",
         [](TCalcSchedule* t) {
             TEfileReturn::SetRow(t, 1, {{u"BusOrIndiv", u"Person's Name:"_s}, {u"Name", u"\u674e\u5c0f\u9f8d"_s}});
         },
         {u"InputSchN 1,SEdit1: Error: Schedule N, Part II, \"Vans\", (f) Name of recipient: \"\u674e\u5c0f\u9f8d\" "
          u"cannot be e-filed as a person's name, the IRS cannot take \"\u674e\", \"\u5c0f\" or \"\u9f8d\". The IRS takes a name "
          u"of at most 35 characters: letters A-Z, digits, hyphens, apostrophes and single blanks"_s}},
        {"a person whose name the type takes", [](TCalcSchedule* t) {
             // Letters, digits and single blanks pass, so no problem is reported.
             TEfileReturn::SetRow(t, 1, {{u"BusOrIndiv", u"Person's Name:"_s}, {u"Name", u"Jose Ruiz Jr"_s}});
         },
         {}},
        {"a person whose name holds an accent and a period",
         [](TCalcSchedule* t) {
             // The accent, the comma and the period are each rejected and listed in that order.
             TEfileReturn::SetRow(t, 1, {{u"BusOrIndiv", u"Person's Name:"_s}, {u"Name", u"Jos\u00e9 Ruiz, Jr."_s}});
         },
         {u"InputSchN 1,SEdit1: Error: Schedule N, Part II, \"Vans\", (f) Name of recipient: \"Jos\u00e9 Ruiz, Jr.\" "
          u"cannot be e-filed as a person's name, the IRS cannot take \"\u00e9\", \",\" or \".\". The IRS takes a "
          u"name of at most 35 characters: letters A-Z, digits, hyphens, apostrophes and single blanks"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing the table before refilling keeps one case's change from reaching the next.
        S.soSchN->Clear();
        Asset(S.soSchN, 0, u"Total"_s, u"Office building"_s);
        Asset(S.soSchN, 1, u"Significant"_s, u"Vans"_s);
        Asset(S.soSchN, 2, QString(), u"Undecided"_s);
        Asset(S.soSchN, 3, u"Total"_s, u"Furniture"_s);
        c.Change(S.soSchN);
        auto r = F.Make<TSchNOnly>();
        EXPECT_EQ(TEfileReturn::SectionProblems(*r), c.Problems);
    }
}

TEST_F(SchNEfile, BothPartsWriteTheirAssetsAndTheLine2AnswersUnderEachPartsNames)
{
    Asset(S.soSchN, 0, u"Significant"_s, u"Vans"_s);
    Asset(S.soSchN, 1, u"Total"_s, u"Office building"_s);
    Asset(S.soSchN, 2, QString(), u"Undecided"_s);
    Asset(S.soSchN, 3, u"Total"_s, u"Furniture"_s);
    // Row 3 becomes a person with no IRC code and no EIN. Its IRC section falls back to
    // EntityType, "Individual".
    TEfileReturn::SetRow(S.soSchN, 3, {{u"BusOrIndiv", u"Person's Name:"_s}, {u"Name", u"Mara Quill"_s},
                                       {u"IRCcode", {}}, {u"EntityType", u"Individual"_s}, {u"EIN", {}},
                                       // Past what 32 bits hold.
                                       {u"FMVDist", u"3000000000"_s}});
    // A row with both writes its IRC section.
    TEfileReturn::SetRow(S.soSchN, 1, {{u"EntityType", u"Trust"_s}});
    for (TCalcElement* answer : {S.ceDirector, S.ceEmployee, S.ceOwnerSucc, S.ceDistGovYN, S.ceAGNotifyYN,
                                 S.cePaySTLawYN, S.ceDefeaseBondYN})
        answer->SetText(u"N"_s);
    // Lines 5a and 7a "Yes" ask lines 5b and 7b.
    for (TCalcElement* answer : {S.ceRecvComp, S.ceReqNotifyAGYN, S.ceTaxExBondYN})
        answer->SetText(u"Y"_s);

    const QByteArray xml = Xml();
    // Part I's table group and its answers, including 5b and 7b after the Yes on 5a and 7a, come
    // before Part II's detail and its suffixed answers.
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleN"_s),
              (QStringList{u"LiquidationOfAssetsTableGrp"_s, u"DirectorOfSuccessorInd"_s,
                           u"EmployeeOfSuccessorInd"_s, u"OwnerOfSuccessorInd"_s, u"ReceiveCompensationInd"_s,
                           u"AssetsDistributedInd"_s, u"RequiredToNotifyAGInd"_s, u"AttorneyGeneralNotifiedInd"_s,
                           u"LiabilitiesPaidInd"_s, u"BondsOutstandingInd"_s, u"BondLiabilitiesDischargedInd"_s,
                           u"DispositionOfAssetsDetail"_s, u"DirectorOfSuccessor2Ind"_s,
                           u"EmployeeOfSuccessor2Ind"_s, u"OwnerOfSuccessor2Ind"_s, u"ReceiveCompensation2Ind"_s}));
    EXPECT_EQ(ChildNames(xml, u"LiquidationOfAssetsTableGrp"_s),
              (QStringList{u"LiquidationOfAssetsDetail"_s, u"LiquidationOfAssetsDetail"_s}));
    // Table order within the part: the building first.
    EXPECT_EQ(FirstText(xml, u"AssetsDistriOrExpnssPaidDesc"_s), u"Office building"_s);
    EXPECT_EQ(ChildNames(xml, u"LiquidationOfAssetsDetail"_s),
              (QStringList{u"AssetsDistriOrExpnssPaidDesc"_s, u"DistributionDt"_s, u"FairMarketValueOfAssetAmt"_s,
                           u"MethodOfFMVDeterminationTxt"_s, u"EIN"_s, u"BusinessName"_s, u"USAddress"_s,
                           u"IRCSectionTxt"_s}));
    // The entered date "06/30/23" is written as "2023-06-30", and the EIN loses its hyphen.
    EXPECT_EQ(FirstText(xml, u"DistributionDt"_s), u"2023-06-30"_s);
    EXPECT_EQ(FirstText(xml, u"IRCSectionTxt"_s), u"501(c)(3)"_s);
    EXPECT_EQ(FirstText(xml, u"EIN"_s), u"123456789"_s);
    EXPECT_EQ(FirstText(xml, u"PersonNm"_s), u"Mara Quill"_s);
    EXPECT_TRUE(xml.contains("<FairMarketValueOfAssetAmt>3000000000</FairMarketValueOfAssetAmt>"));
    EXPECT_TRUE(xml.contains("<IRCSectionTxt>Individual</IRCSectionTxt>"));
    EXPECT_FALSE(xml.contains("Undecided"));
    EXPECT_EQ(FirstText(xml, u"ReceiveCompensationInd"_s), u"true"_s);
    EXPECT_EQ(FirstText(xml, u"ReceiveCompensation2Ind"_s), u"true"_s);
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleN"_s), QStringList());

    // Answered "No", lines 5a and 7a ask nothing more: their answers stay out.
    S.ceReqNotifyAGYN->SetText(u"N"_s);
    S.ceTaxExBondYN->SetText(u"N"_s);
    const QByteArray noes = Xml();
    EXPECT_FALSE(noes.contains("AttorneyGeneralNotifiedInd"));
    EXPECT_FALSE(noes.contains("BondLiabilitiesDischargedInd"));
    EXPECT_EQ(FirstText(noes, u"RequiredToNotifyAGInd"_s), u"false"_s);
}

TEST_F(SchNEfile, OnlyPartIIAssetsWriteNoPartIGroupOrAnswers)
{
    Asset(S.soSchN, 0, u"Significant"_s, u"Vans"_s);
    S.ceDirector->SetText(u"Y"_s);
    S.ceTaxExBondYN->SetText(u"Y"_s);
    const QByteArray xml = Xml();
    // Lines 2b to 2d, unanswered, are left out rather than written "No".
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleN"_s),
              (QStringList{u"DispositionOfAssetsDetail"_s, u"DirectorOfSuccessor2Ind"_s}));
    EXPECT_EQ(FirstText(xml, u"DirectorOfSuccessor2Ind"_s), u"true"_s);
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleN"_s), QStringList());
}

TEST_F(SchNEfile, ExplanationsAreWrittenOnlyWhileTheirAnswersAskForThem)
{
    Asset(S.soSchN, 0, u"Total"_s, u"Office building"_s);
    // All three notes are stored, so each case shows which answers ask for an explanation.
    F.SetNote(TDm990SchN::PersonRoleKey, u"Ana Reyes, director,\nchairs the successor."_s, TDm990SchN::NoteGroup);
    F.SetNote(TDm990SchN::NotDistributedKey, u"Kept in escrow."_s, TDm990SchN::NoteGroup);
    F.SetNote(TDm990SchN::BondsKey, u"Bonds defeased."_s, TDm990SchN::NoteGroup);
    struct {
        const char* Name;
        const char16_t* Line2a;
        const char16_t* Line2d;
        const char16_t* Line3;
        QStringList References;
    } cases[] = {
        {"line 2a Yes alone", u"Y", u"N", u"Y", {u"Schedule N, Part I Line 6c"_s}},
        {"line 2d Yes, line 3 No", u"N", u"Y", u"N",
         {u"Schedule N, Line 2e"_s, u"Schedule N, Part I Line 3"_s, u"Schedule N, Part I Line 6c"_s}},
        {"line 3 unanswered", u"", u"", u"", {u"Schedule N, Part I Line 6c"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        S.ceDirector->SetText(QString::fromUtf16(c.Line2a));
        S.ceRecvComp->SetText(QString::fromUtf16(c.Line2d));
        S.ceDistGovYN->SetText(QString::fromUtf16(c.Line3));
        const QByteArray xml = Xml();
        QStringList references;
        // Each pass searches from just past the previous tag, so references are collected in
        // document order.
        for (qsizetype at = xml.indexOf("<FormAndLineReferenceDesc>"); at >= 0;
             at = xml.indexOf("<FormAndLineReferenceDesc>", at + 1)) {
            const qsizetype from = at + qsizetype(strlen("<FormAndLineReferenceDesc>"));
            references << QString::fromUtf8(xml.mid(from, xml.indexOf('<', from) - from));
        }
        EXPECT_EQ(references, c.References);
        EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleN"_s), QStringList());
    }
    S.ceRecvComp->SetText(u"Y"_s);
    // The newline in the stored note comes out as a single blank.
    EXPECT_TRUE(Xml().contains("<ExplanationTxt>Ana Reyes, director, chairs the successor.</ExplanationTxt>"));
}

// The schedule in whole returns: the 990's Part IV and the 990-EZ's line 36
// point at it, nothing stops the return on it, and the return fits the schema.
TEST_F(SchNEfile, TheScheduleGoesIntoThe990AndThe990EZReturns)
{
    ConnectScheduleModules(F.N);
    Asset(S.soSchN, 0, u"Total"_s, u"Office building"_s);
    Asset(S.soSchN, 1, u"Significant"_s, u"Vans"_s);
    for (TCalcElement* answer : {S.ceDirector, S.ceEmployee, S.ceOwnerSucc, S.ceRecvComp, S.ceDistGovYN,
                                 S.ceReqNotifyAGYN, S.ceAGNotifyYN, S.cePaySTLawYN, S.ceTaxExBondYN})
        answer->SetText(u"N"_s);
    // Other open questions are answered No and the return is recalculated, so any problem left
    // could only concern Schedule N.
    F.AnswerOpenQuestionsNo();
    F.Recalc();
    {
        SCOPED_TRACE("990");
        auto r = F.Make<T990xmlReturn>();
        for (const QString& problem : TEfileReturn::Problems(*r))
            EXPECT_FALSE(problem.contains(u"Schedule N"_s)) << problem.toStdString();
        const QByteArray xml = r->GenXmlBytes();
        EXPECT_TRUE(ChildNames(xml, u"ReturnData"_s).contains(u"IRS990ScheduleN"_s));
        // Unavailable is checked to be empty so that an empty error list means the schema check
        // really ran.
        const TIrsCheck check = ValidateReturn(xml);
        EXPECT_TRUE(check.Unavailable.isEmpty()) << check.Unavailable.toStdString();
        EXPECT_TRUE(check.Errors.isEmpty()) << check.Errors.join(u'\n').toStdString();
    }
    {
        SCOPED_TRACE("990-EZ");
        F.FillEZPages();
        F.N.ce5Liquidation->SetText(u"Y"_s);
        auto r = F.Make<T990EZxmlReturn>();
        for (const QString& problem : TEfileReturn::Problems(*r))
            EXPECT_FALSE(problem.contains(u"Schedule N"_s)) << problem.toStdString();
        const QByteArray xml = r->GenXmlBytes();
        EXPECT_TRUE(ChildNames(xml, u"ReturnData"_s).contains(u"IRS990ScheduleN"_s));
        EXPECT_TRUE(xml.contains("<OrganizationDissolvedEtcInd referenceDocumentId="));
        const TIrsCheck check = ValidateReturn(xml);
        EXPECT_TRUE(check.Errors.isEmpty()) << check.Errors.join(u'\n').toStdString();
    }
}

}  // namespace
