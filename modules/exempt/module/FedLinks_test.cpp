#include "modules/exempt/module/FedLinks.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/NDates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A 990 return connected to the federal forms, for an organization of a
// state, with a fiscal year ending June 30, 2024.
struct TConnectedReturn {
    explicit TConnectedReturn(const QString& state)
    {
        Api.SetReturnYear(2024);
        CreateFederalForms();
        ConnectFederalForms(N.Neighbours);
        N.ceGenName->SetText(u"Acme Foundation"_s);
        N.ceGenEIN->SetText(u"52-1234567"_s);
        N.ceGenState->SetText(state);
        N.ceFYEnd->SetText(u"06/30/24"_s);
        N.RecalcAll();
    }
    ~TConnectedReturn() { FreeFederalForms(); }

    TTaxInterface Api;
    TDmNClc N;
};

TEST(FedLinks, TheReturnHandsItsIdentityAddressAndYearToTheFederalForms)
{
    TConnectedReturn r(u"FL"_s);
    ASSERT_NE(DmFed, nullptr);
    EXPECT_EQ(DmFed->GenInfo.Name, u"Acme Foundation"_s);
    EXPECT_EQ(DmFed->GenInfo.EIN, u"52-1234567"_s);
    EXPECT_EQ(DmFed->GenInfo.State, u"FL"_s);
    EXPECT_EQ(DmFed->GenInfo.FYBegin, QDate(2023, 7, 1));
    EXPECT_EQ(DmFed->GenInfo.FYEnd, QDate(2024, 6, 30));
    EXPECT_EQ(DmFed->ReturnYear, 2024);
}

TEST(FedLinks, TheModulesDueDateTakesTheDisasterPostponementOfTheOrganizationsState)
{
    struct TCase {
        const char16_t* State;
        bool UseHurricaneDueDate;
        int ExtraMonths;
        const char16_t* Due;
        bool Qualifies;
    };
    const TCase cases[] = {
        {u"FL", true, 0, u"05/01/25", true},   // Helene
        {u"FL", false, 0, u"11/15/24", true},  // offered, not chosen
        {u"FL", true, 6, u"05/15/25", true},   // extended past the relief
        {u"CA", true, 6, u"10/15/25", true},   // the Los Angeles fires
        {u"TX", true, 0, u"02/03/25", true},   // Beryl
        {u"NY", true, 0, u"11/15/24", false},
    };
    for (const TCase& c : cases) {
        TConnectedReturn r(QString::fromUtf16(c.State));
        r.N.ceUseHurricaneDueDate->SetBoolean(c.UseHurricaneDueDate);
        const std::string label = QString::fromUtf16(c.State).toStdString() + " +" + std::to_string(c.ExtraMonths);
        EXPECT_EQ(GetDueDate(r.N.ceFYEnd->AsDate(), c.ExtraMonths, QString()), QString::fromUtf16(c.Due)) << label;
        EXPECT_EQ(QualifiesForFEMAFilingRelief(), c.Qualifies) << label;
    }
}

TEST(FedLinks, FederalFormsMadeAfterTheConnectionLearnTheYearAtTheNextRecalculation)
{
    TTaxInterface api;
    api.SetReturnYear(2022);
    TDmNClc n;
    ConnectFederalForms(n.Neighbours);
    CreateFederalForms();
    n.RecalcAll();
    ASSERT_NE(DmFed, nullptr);
    EXPECT_EQ(DmFed->ReturnYear, 2022);
    EXPECT_EQ(TDm8868::GetProgAndExtID(u"T"_s), u"T1"_s);
    FreeFederalForms();
}

TEST(FedLinks, WithoutTheFederalFormsTheDueDateStaysWhereTheBusinessDayPutsIt)
{
    TTaxInterface api;
    api.SetReturnYear(2024);
    TDmNClc n;
    ConnectFederalForms(n.Neighbours);
    n.ceGenState->SetText(u"FL"_s);
    n.ceUseHurricaneDueDate->SetBoolean(true);
    n.RecalcAll();
    EXPECT_EQ(GetDueDate(QDate(2024, 6, 30), 0, QString()), u"11/15/24"_s);
    EXPECT_FALSE(QualifiesForFEMAFilingRelief());
}

}  // namespace
