// What the credit, installment sale and exchange forms' pages take for the
// statements the forms ask to attach is kept with the client, in the
// records the returns already store for those forms.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A return's data file holding the forms' records as the returns declare them.
class TCreditFileBed final : public TControlledDataModule {
public:
    // Builds one data file, dfCredits, from thirteen remote entries. Each entry ties a record name
    // in the file to a named element of a form module (Dm3468, Dm4255, Dm6252, Dm8824 or Dm4136).
    // Saving and loading this one file is how the tests below carry the form modules' data out to
    // disk and back. Every test creates the form modules before it creates this bed.
    TCreditFileBed() : TControlledDataModule(u"CreditFileBed"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({File(u"dfCredits"_s, &df,
                               {Remote(u"FORM3468SCH$"_s, u"io3468Sch"_s, &remote[0], u"Dm3468"_s, u"io3468Sch"_s),
                                Remote(u"FORM4255$"_s, u"io4255"_s, &remote[1], u"Dm4255"_s, u"io4255"_s),
                                Remote(u"FORM6252$"_s, u"io6252Sch"_s, &remote[2], u"Dm6252"_s, u"io6252"_s),
                                Remote(u"FORM8824$"_s, u"io8824"_s, &remote[3], u"Dm8824"_s, u"io8824"_s),
                                Remote(u"FORM3468OTHER$"_s, u"io3468Other"_s, &remote[4], u"Dm3468"_s, u"io3468Other"_s),
                                Remote(u"FORM3468PRE1936$"_s, u"io3468Pre1936"_s, &remote[5], u"Dm3468"_s,
                                       u"io3468Pre1936"_s),
                                Remote(u"FORM3468LESSEE$"_s, u"io3468Lessee"_s, &remote[6], u"Dm3468"_s,
                                       u"io3468Lessee"_s),
                                Remote(u"FORM3468STMT$"_s, u"io3468Stmt"_s, &remote[7], u"Dm3468"_s, u"io3468Stmt"_s),
                                Remote(u"FORM3468$"_s, u"io3468"_s, &remote[8], u"Dm3468"_s, u"io3468"_s),
                                Remote(u"FORM4136SCH$"_s, u"io4136Sch"_s, &remote[9], u"Dm4136"_s, u"io4136Sch"_s),
                                Remote(u"FORM4136FUEL$"_s, u"io4136Fuel"_s, &remote[10], u"Dm4136"_s,
                                       u"io4136Fuel"_s),
                                Remote(u"FORM3468PROP$"_s, u"io3468Forms"_s, &remote[11], u"Dm3468"_s,
                                       u"io3468Forms"_s),
                                Remote(u"FORM4136MISC$"_s, u"io4136RegNum"_s, &remote[12], u"Dm4136"_s,
                                       u"io4136RegNum"_s)})});
    }
    // Build fills df and the remote pointers through the addresses passed to it. The array has one
    // slot for each of the thirteen Remote entries.
    TCalcFile* df = nullptr;
    TRemoteHeader* remote[13] = {};
};

}  // namespace

TEST(CreditStatementsKept, TheExplanationsAndBuildingsComeBackWithTheClient)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CLIENT24C"_s);
    TDm3468 f3468;
    TDm4255 f4255;
    TDm6252 f6252;
    TDm8824 f8824;
    TCreditFileBed file;
    // Sets fields on three forms and one Form 3468 building row, so that each kind of record in
    // the file carries a value through the round trip.
    f4255.ce4255TaxEntered->SetText(u"900"_s);
    f4255.ce4255TherapeuticExpln->SetText(u"Grant repaid"_s);
    f6252.ce6252OneFormTo4797LT->SetText(u"4000"_s);
    f6252.ce6252NotAvoidTaxExpln->SetText(u"Involuntary conversion"_s);
    f8824.ce8824PrincipalPurposeExpln->SetText(u"Exchange for business reasons"_s);
    TCalcSchedule* buildings = f3468.so3468Buildings;
    const int row = buildings->AddRow();
    buildings->GetSchItem(row, u"NPSProjectNum")->SetText(u"45123"_s);
    buildings->GetSchItem(row, u"RehabEndDt")->SetText(u"06/30/2024"_s);
    buildings->GetSchItem(row, u"Credit")->SetText(u"36000"_s);

    // The encryption type is set for writing before SaveFile and for reading before LoadFile, the
    // same order ArchivedFile uses.
    file.df->SetEncryptionType(2024, true);
    file.CalcLayer->SaveFile(file.df, path);
    // Clearing every module's elements between the save and the load means each value checked
    // afterwards must have come from the file. The assert that follows confirms the building row
    // really went away.
    for (TControlledDataModule* m : std::initializer_list<TControlledDataModule*>{&f3468, &f4255, &f6252, &f8824})
        m->CalcLayer->ClearCalcElements();
    ASSERT_EQ(buildings->RowCount(), 0);
    file.df->SetEncryptionType(2024, false);
    file.CalcLayer->LoadFile(file.df, path);

    EXPECT_EQ(f4255.ce4255TaxEntered->Text(), u"900"_s);
    EXPECT_EQ(f4255.ce4255TherapeuticExpln->Text(), u"Grant repaid"_s);
    EXPECT_EQ(f6252.ce6252OneFormTo4797LT->Text(), u"4000"_s);
    EXPECT_EQ(f6252.ce6252NotAvoidTaxExpln->Text(), u"Involuntary conversion"_s);
    EXPECT_EQ(f8824.ce8824PrincipalPurposeExpln->Text(), u"Exchange for business reasons"_s);
    ASSERT_EQ(buildings->RowCount(), 1);
    EXPECT_EQ(buildings->GetSchItem(0, u"NPSProjectNum")->Text(), u"45123"_s);
    EXPECT_EQ(buildings->GetSchItem(0, u"RehabEndDt")->Text(), u"06/30/2024"_s);
    EXPECT_EQ(buildings->GetSchItem(0, u"Credit")->Text(), u"36000"_s);
}

// Form 3468's other statements come back with the client, and the next
// year keeps the rehabilitated buildings (their credit is taken over
// several years) while the year's credit, leased property and explanations
// go.
TEST(CreditStatementsKept, Form3468sStatementsComeBackAndItsBuildingsRollOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CLIENT24C"_s);
    TDm3468 f;
    TCreditFileBed file;
    struct TCell {
        TCalcSchedule* Table;
        QString Column;
        QString Text;
        bool Rolls;  // kept for the next year
    };
    // Rolls marks the cells Rollover must keep. The lessee's name and amount are the only ones
    // marked to go.
    const std::vector<TCell> cells = {
        {f.so3468Buildings, u"NPSProjectNum"_s, u"45123"_s, true},
        {f.so3468Buildings, u"Credit"_s, u"36000"_s, true},
        {f.so3468Other, u"NPSProjectNum"_s, u"45-777"_s, true},
        {f.so3468Other, u"Explanation"_s, u"Second phase"_s, true},
        {f.so3468Pre1936, u"AdjBasis"_s, u"80000"_s, true},
        {f.so3468Lessee, u"Name"_s, u"Bayside Holdings LLC"_s, false},
        {f.so3468Lessee, u"AcquiredAmt"_s, u"65000"_s, false},
    };
    for (const TCell& c : cells) {
        // EnsureRow(0) makes sure row 0 exists, so each table ends up with exactly one row, which
        // the check after the load depends on.
        c.Table->EnsureRow(0);
        c.Table->GetSchItem(0, c.Column)->SetText(c.Text);
    }
    f.ce3468PriorYearExpln->SetText(u"Credit claimed in 2023"_s);
    f.ce3468AdjBasisStmt->SetText(u"Basis figured on acquisition"_s);
    f.ce3468CreditEntered->SetText(u"42800"_s);
    // A facility's further lessors, nested under its row, come back; the next
    // year keeps who they are and what they lease, not the year's amounts.
    f.so3468->EnsureRow(0);
    f.so3468->GetSchItem(0, u"PropertyDesc"_s)->SetText(u"Turbines"_s);
    const std::vector<TCell> lessors = {
        {nullptr, u"LessorName"_s, u"Wind Partners"_s, true},
        {nullptr, u"LessorCountry"_s, u"CA"_s, true},
        {nullptr, u"LessorAcquiredAmt"_s, u"50000"_s, false},
        {nullptr, u"LessorInclusionAmt"_s, u"1200"_s, false},
    };
    // EnsureRow(1) on the lessor list nested under facility row 0 gives that list two rows. Only
    // row 1 is filled, so the row count of 2 after the load also shows that the blank row 0 is
    // kept.
    f.FacilityLessors(0)->EnsureRow(1);
    for (const TCell& c : lessors)
        f.FacilityLessors(0)->GetSchItem(1, c.Column)->SetText(c.Text);

    file.df->SetEncryptionType(2024, true);
    file.CalcLayer->SaveFile(file.df, path);
    f.CalcLayer->ClearCalcElements();
    file.df->SetEncryptionType(2024, false);
    file.CalcLayer->LoadFile(file.df, path);
    for (const TCell& c : cells) {
        ASSERT_EQ(c.Table->RowCount(), 1) << c.Column.toStdString();
        EXPECT_EQ(c.Table->GetSchItem(0, c.Column)->Text(), c.Text);
    }
    EXPECT_EQ(f.ce3468PriorYearExpln->Text(), u"Credit claimed in 2023"_s);
    EXPECT_EQ(f.ce3468AdjBasisStmt->Text(), u"Basis figured on acquisition"_s);
    ASSERT_EQ(f.so3468->RowCount(), 1);
    ASSERT_EQ(f.FacilityLessors(0)->RowCount(), 2);
    for (const TCell& c : lessors)
        EXPECT_EQ(f.FacilityLessors(0)->GetSchItem(1, c.Column)->Text(), c.Text) << c.Column.toStdString();

    f.Rollover();
    for (const TCell& c : cells) {
        // A table left with no rows reads as empty text. So a table that Rollover drops entirely
        // and a cell it clears both meet a Rolls value of false.
        const QString kept = c.Table->RowCount() > 0 ? c.Table->GetSchItem(0, c.Column)->Text() : QString();
        EXPECT_EQ(kept, c.Rolls ? c.Text : QString()) << c.Column.toStdString();
    }
    // Rollover keeps both lessor rows and clears only the year's amounts in row 1, while the name
    // and country stay.
    ASSERT_EQ(f.FacilityLessors(0)->RowCount(), 2);
    for (const TCell& c : lessors)
        EXPECT_EQ(f.FacilityLessors(0)->GetSchItem(1, c.Column)->Text(), c.Rolls ? c.Text : QString())
            << c.Column.toStdString();
    EXPECT_EQ(f.ce3468PriorYearExpln->Text(), QString());
    EXPECT_EQ(f.ce3468AdjBasisStmt->Text(), QString());
    EXPECT_EQ(f.ce3468CreditEntered->Text(), QString());
}

// A file of the one-form layout of Form 3468, read for a return of 2023
// on and repaired as the returns repair a file they read, makes its form
// the first of the list: the credit is neither lost nor counted twice, and
// the forms come back with the client.
TEST(CreditStatementsKept, TheOneForm3468OfAnOlderFileBecomesTheFirstForm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CLIENT23C"_s);
    TDmFed fed;
    // The federal module's year is set to 2023, the year of the return this older file is read
    // for.
    fed.ReturnYear = 2023;
    TDm3468 f;
    TCreditFileBed file;
    f.ce3468CreditEntered->SetText(u"42800"_s);
    file.df->SetEncryptionType(2023, true);
    file.CalcLayer->SaveFile(file.df, path);
    f.CalcLayer->ClearCalcElements();
    file.df->SetEncryptionType(2023, false);
    file.CalcLayer->LoadFile(file.df, path);
    // A repair for 2022 leaves the one-form credit where it is, and the list stays empty. The
    // repair for 2023 then moves that credit into a new first row of the list.
    f.TakeOneFormIntoList(2022);
    EXPECT_EQ(f.so3468->RowCount(), 0) << "a return before 2023 keeps its one form";
    f.TakeOneFormIntoList(2023);

    // Calc3468 figures the credit from the list. With the single moved row it is 42,800, and the
    // one-form field is left empty, so the credit is counted once.
    f.Calc3468();
    ASSERT_EQ(f.so3468->RowCount(), 1);
    EXPECT_EQ(f.so3468->GetSchItem(0, u"Credit")->Text(), u"42800"_s);
    EXPECT_EQ(f.ce3468Credit->Text(), u"42800"_s);
    EXPECT_TRUE(f.ce3468CreditEntered->IsEmpty()) << "moved, not copied";
    // Running the repair again must not add a second form or change the credit.
    f.TakeOneFormIntoList(2023);
    EXPECT_EQ(f.so3468->RowCount(), 1) << "a second repair adds no form";
    EXPECT_EQ(f.ce3468Credit->Text(), u"42800"_s);

    // A second form worth 1,200 survives the round trip as row 1, and Calc3468 then totals 42,800
    // + 1,200 = 44,000.
    const int second = f.so3468->AddRow();
    f.so3468->GetSchItem(second, u"PropertyDesc")->SetText(u"Wind turbine"_s);
    f.so3468->GetSchItem(second, u"Credit")->SetText(u"1200"_s);
    file.df->SetEncryptionType(2023, true);
    file.CalcLayer->SaveFile(file.df, path);
    f.CalcLayer->ClearCalcElements();
    file.df->SetEncryptionType(2023, false);
    file.CalcLayer->LoadFile(file.df, path);
    ASSERT_EQ(f.so3468->RowCount(), 2);
    EXPECT_EQ(f.so3468->GetSchItem(1, u"PropertyDesc")->Text(), u"Wind turbine"_s);
    f.Calc3468();
    EXPECT_EQ(f.ce3468Credit->Text(), u"44000"_s);
}

// Form 4136's fuels come back with the client, line 17 adds each one's
// rate times its gallons, and the next year starts without them.
TEST(CreditStatementsKept, Form4136sFuelsComeBackAndLine17AddsThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CLIENT24F"_s);
    TDm4136 f;
    TCreditFileBed file;
    // Each row gives the four fuel columns in the order of FuelColumns.
    const QStringList rows[] = {
        {u"1a"_s, QString(), u"1,000"_s, u"3400"_s},   // 1,000 x $.183 = 183.00
        {u"3C "_s, u"6"_s, u"2500.5"_s, QString()},    // 2,500.5 x $.243 = 607.62
        {u"12a"_s, QString(), u"400"_s, QString()},    // a line the form reserves: kept, no credit
    };
    for (int row = 0; row < 3; ++row) {
        f.so4136Fuel->EnsureRow(row);
        for (int column = 0; column < 4; ++column)
            f.so4136Fuel->GetSchItem(row, TDm4136::FuelColumns()[column])->SetText(rows[row][column]);
    }
    f.ce4136CreditEntered->SetText(u"900"_s);

    file.df->SetEncryptionType(2024, true);
    file.CalcLayer->SaveFile(file.df, path);
    f.CalcLayer->ClearCalcElements();
    file.df->SetEncryptionType(2024, false);
    file.CalcLayer->LoadFile(file.df, path);
    ASSERT_EQ(f.so4136Fuel->RowCount(), 3);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(f.so4136Fuel->GetSchItem(row, TDm4136::FuelColumns()[column])->Text(), rows[row][column]);

    f.Calc4136();
    // Only rows 0 and 1 earn a credit. Row 2's line is one the form reserves, so it stays in the
    // list but is left out.
    EXPECT_EQ(f.CreditRows(), (QList<int>{0, 1}));
    EXPECT_EQ(f.TotalCreditCents(), 18300 + 60762);
    // 18,300 + 60,762 = 79,062 cents, which is 790.62 dollars. The credit field shows it as 791.
    EXPECT_EQ(f.ce4136Credit->Text(), u"791"_s);
    EXPECT_EQ(f.ce4136CreditEntered->Text(), u"900"_s) << "the entry stays as typed";
    EXPECT_EQ(f.so4136Fuel->GetSchItem(2, u"Line"_s)->Text(), u"12a"_s) << "the reserved line is kept";

    // Rollover empties the fuel list and the typed credit.
    f.Rollover();
    EXPECT_EQ(f.so4136Fuel->RowCount(), 0);
    EXPECT_EQ(f.ce4136CreditEntered->Text(), QString());
}

// Form 4136's registration numbers and line 10d's rate come back with the
// client; the next year keeps the numbers, the organization's, and drops the
// rate with the year's fuel.
TEST(CreditStatementsKept, Form4136sRegistrationNumbersStayAndTheFuelRateGoes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CLIENT24R"_s);
    TDm4136 f;
    TCreditFileBed file;
    // Each registration gets "UV" followed by its own line, so every stored number is distinct and
    // a mix-up between lines would show.
    for (const TFuelRegistration& r : TDm4136::Registrations())
        f.RegNumOf(r.Line)->SetText(u"UV"_s + r.Line);
    f.ce4136SafRate->SetText(u"1.40"_s);

    file.df->SetEncryptionType(2024, true);
    file.CalcLayer->SaveFile(file.df, path);
    f.CalcLayer->ClearCalcElements();
    EXPECT_EQ(f.RegNumOf(u"13"_s)->Text(), QString());
    file.df->SetEncryptionType(2024, false);
    file.CalcLayer->LoadFile(file.df, path);
    for (const TFuelRegistration& r : TDm4136::Registrations())
        EXPECT_EQ(f.RegNumOf(r.Line)->Text(), u"UV"_s + r.Line);
    EXPECT_EQ(f.ce4136SafRate->Text(), u"1.40"_s);

    f.Rollover();
    EXPECT_EQ(f.RegNumOf(u"15"_s)->Text(), u"UV15"_s);
    EXPECT_EQ(f.ce4136SafRate->Text(), QString());
}
