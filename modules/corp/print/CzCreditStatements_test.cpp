// The statements the credit, installment sale and exchange forms ask the
// corporation to attach: printed among the return's statements from what
// the forms' pages took, and only then.
#include "modules/corp/print/CzSuppSchs.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every printed line of the statement pages, blank ones left out, and with
// them what each page carries of its own (the corporation's name, its EIN
// and the form atop it, the continuation and page number at its foot, a
// statement's title repeated as continued): a statement that runs over a
// page reads on.
QStringList CzCreditTest_Lines(TCorpPageBed& bed)
{
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    bed.Forms().PrintPrepareSupplementalSchedules();
    list.MoveToPrintList();
    static const QRegularExpression pageFoot(u"^\\s*(Page \\d+|\\(Continued on next page\\)|.* \\(continued\\))$"_s);
    QStringList lines;
    TPrintList& pages = list.PrintList();
    for (int i = 0; i < pages.GetPrintListCount(); ++i)
        if (auto* page = dynamic_cast<TImageFormInfo*>(pages.GetfiPrintForm(i))) {
            int heading = 3;
            for (const QString& line : page->Document()->PageLines(page->Page())) {
                if (line.trimmed().isEmpty())
                    continue;
                if (heading > 0) {
                    --heading;
                    continue;
                }
                if (!pageFoot.match(line).hasMatch())
                    lines << line;
            }
        }
    return lines;
}

// Every line after a title, its spaces evened; none without the title.
QStringList CzCreditTest_After(const QStringList& lines, const QString& title)
{
    const qsizetype at = lines.indexOf(title);
    QStringList s;
    for (const QString& line : lines.mid(at + 1))
        if (at >= 0 && !line.simplified().isEmpty())
            s << line.simplified();
    return s;
}

// The lines after a statement's title up to the next unindented line.
QStringList CzCreditTest_Statement(const QStringList& lines, const QString& title)
{
    QStringList statement;
    const qsizetype at = lines.indexOf(title);
    // The page's number is the page's, not the statement's.
    static const QRegularExpression pageLine(u"^\\s*Page \\d+$"_s);
    for (qsizetype i = at + 1; at >= 0 && i < lines.size() && lines[i].startsWith(u"  "_s); ++i)
        if (!pageLine.match(lines[i]).hasMatch())
            statement << lines[i].trimmed();
    if (at >= 0)
        statement.prepend(title);
    return statement;
}

}  // namespace

// Each explanation prints under its form's title as written, broken to
// the statement's width with the preparer's own line breaks kept.
TEST(CzCreditStatements, EachFormsExplanationPrintsUnderItsTitleAsWritten)
{
    TCorpPageBed bed(u"HARBORMA"_s);
    ASSERT_TRUE(Dm4255 && Dm6252 && Dm8824);
    const QString words = u"The related buyer resold the parcel after the county condemned it for the new road, "
                          u"a conversion threatened only after our sale to it."_s;
    const struct {
        TCalcElement* Explanation;
        QString Title;
    } cases[] = {
        {Dm6252->ce6252NotAvoidTaxExpln, u"Form 6252, Line 29e - Explanation of Disposition Not to Avoid Tax"_s},
        {Dm8824->ce8824PrincipalPurposeExpln,
         u"Form 8824, Line 11c - Principal Purpose of Related Party Exchange"_s},
        {Dm4255->ce4255TherapeuticExpln,
         u"Form 4255 - Recapture Qualifying Therapeutic Discovery Project Credit Statement"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title.toStdString());
        EXPECT_TRUE(CzCreditTest_Statement(CzCreditTest_Lines(bed), c.Title).isEmpty()) << "nothing written";
        c.Explanation->SetText(words + u"\nSee the county's order."_s);
        const QStringList s = CzCreditTest_Statement(CzCreditTest_Lines(bed), c.Title);
        ASSERT_GE(s.size(), 4) << s.join(u'\n').toStdString();
        EXPECT_EQ(s.mid(1, s.size() - 2).join(u' '), words) << s.join(u'\n').toStdString();
        EXPECT_EQ(s.back(), u"See the county's order."_s);
        c.Explanation->SetText(QString());
    }
}

// From 2023 the full set shows how Form 4626's tax is figured once the
// module holds a tentative minimum tax; the preparer's tentative minimum
// tax is shown as the preparer's.
TEST(CzCreditStatements, Form4626ShowsPartTwoFromTheIncomeToTheTax)
{
    TCorpPageBed bed(u"HARBORMA"_s);
    ASSERT_TRUE(Dm4626 && DmCClc);
    DmCClc->SetReturnYear(2023);
    TDm4626& f = *Dm4626;
    const QString title = u"Form 4626 - Corporate Alternative Minimum Tax Computation"_s;
    const auto statement = [&bed, &title] {
        const QStringList lines = CzCreditTest_Lines(bed);
        const qsizetype at = lines.indexOf(title);
        return at < 0 ? QStringList() : lines.mid(at + 1, 13);
    };
    EXPECT_TRUE(statement().isEmpty()) << "no tentative minimum tax";
    f.ce4626L1a->SetText(u"2000000"_s);
    f.ce4626L2z->SetText(u"-100000"_s);
    f.ce4626L5->SetText(u"300000"_s);
    f.ce4626RegTax->SetText(u"100000"_s);
    f.Calc4626();
    const auto figure = [](const QStringList& s, const QString& label) {
        for (const QString& line : s)
            if (line.trimmed().startsWith(label))
                return line.trimmed().mid(label.size()).trimmed();
        return u"(not printed)"_s;
    };
    QStringList s = statement();
    ASSERT_EQ(s.size(), 13);
    EXPECT_EQ(s[0].trimmed(), u"Part II"_s);
    const std::pair<const char16_t*, const char16_t*> lines[] = {
        {u"Line 1f - AFS net income or loss before adjustments", u"2,000,000"},
        {u"Line 3 - Total adjustments", u"-100,000"},
        {u"Line 6 - AFSI", u"1,600,000"},
        {u"Line 9 - Tentative minimum tax", u"240,000"},
        {u"Line 12 - Lines 10 and 11", u"100,000"},
        {u"Line 13 - Corporate alternative minimum tax", u"140,000"},
    };
    for (const auto& [label, amount] : lines)
        EXPECT_EQ(figure(s, QString::fromUtf16(label)), QString::fromUtf16(amount)) << s.join(u'\n').toStdString();
    f.ce4626TentMinTax->SetText(u"250000"_s);
    f.Calc4626();
    s = statement();
    EXPECT_EQ(figure(s, u"Line 9 - Tentative minimum tax entered by the preparer"_s), u"250,000"_s);
    EXPECT_EQ(figure(s, u"Line 13 - Corporate alternative minimum tax"_s), u"150,000"_s);
    f.CalcLayer->ClearCalcElements();
}

// Form 3468's buildings each under their NPS project number, with only what
// was entered of them; the form's other statements each under its name,
// only when something of it was entered.
TEST(CzCreditStatements, Form3468ListsEachCertifiedHistoricStructure)
{
    TCorpPageBed bed(u"HARBORMA"_s);
    ASSERT_NE(Dm3468, nullptr);
    const QString title = u"Form 3468 - Investment Credit"_s;
    TCalcSchedule* buildings = Dm3468->so3468Buildings;
    buildings->Clear(true);
    buildings->AddRow();
    EXPECT_FALSE(CzCreditTest_Lines(bed).contains(title)) << "a row that says nothing";
    buildings->GetSchItem(0, u"NPSProjectNum")->SetText(u"45123"_s);
    buildings->GetSchItem(0, u"RehabEndDt")->SetText(u"06/30/2024"_s);
    buildings->GetSchItem(0, u"Credit")->SetText(u"36000"_s);
    buildings->GetSchItem(buildings->AddRow(), u"QualExpend")->SetText(u"50000"_s);
    const auto statement = [&bed, &title] { return CzCreditTest_After(CzCreditTest_Lines(bed), title); };
    QStringList s = statement();
    ASSERT_GE(s.size(), 6);
    EXPECT_EQ(s.mid(0, 6), (QStringList{u"Certified Historic Structures"_s, u"NPS project number: 45123"_s,
                                        u"Rehabilitation period end date 06/30/2024"_s,
                                        u"Certified historic structure credit 36,000"_s, u"NPS project number:"_s,
                                        u"Qualified rehabilitation expenditures incurred 50,000"_s}));
    EXPECT_FALSE(s.contains(u"Pre 1936 Buildings"_s)) << "no pre-1936 building entered";

    TCalcSchedule* pre1936 = Dm3468->so3468Pre1936;
    pre1936->Clear(true);
    pre1936->GetSchItem(pre1936->AddRow(), u"RehabBeginDt")->SetText(u"01/01/2023"_s);
    pre1936->GetSchItem(0, u"Credit")->SetText(u"2000"_s);
    TCalcSchedule* lessee = Dm3468->so3468Lessee;
    lessee->Clear(true);
    lessee->GetSchItem(lessee->AddRow(), u"Name")->SetText(u"Bayside Holdings LLC"_s);
    lessee->GetSchItem(0, u"AcquiredAmt")->SetText(u"65000"_s);
    Dm3468->ce3468AdjBasisStmt->SetText(u"Basis figured on acquisition"_s);
    s = statement();
    const qsizetype at = s.indexOf(u"Pre 1936 Buildings"_s);
    ASSERT_GE(at, 0);
    EXPECT_EQ(s.mid(at, 8), (QStringList{u"Pre 1936 Buildings"_s, u"Rehabilitation period begin date: 01/01/2023"_s,
                                         u"Pre 1936 building credit 2,000"_s, u"Multiple Lessee Property"_s,
                                         u"Name of lessor: Bayside Holdings LLC"_s,
                                         u"Amount treated as acquired property 65,000"_s,
                                         u"Section 1.48-12(b)(2)(viii) Adjusted Basis of Building Statement"_s,
                                         u"Basis figured on acquisition"_s}));
    EXPECT_FALSE(s.contains(u"Rehabilitation Credit Claimed in Prior Year Explanation"_s));

    buildings->Clear(true);
    pre1936->Clear(true);
    lessee->Clear(true);
    Dm3468->ce3468AdjBasisStmt->SetText(QString());
}

// Form 4136's fuels each under their line with the form's rate and credit
// reference number and the credit their gallons come to; a fuel on a line
// the form has not is left out, and nothing prints without a fuel.
TEST(CzCreditStatements, Form4136ListsEachFuelUnderItsLine)
{
    TCorpPageBed bed(u"HARBORMA"_s);
    ASSERT_NE(Dm4136, nullptr);
    const QString title = u"Form 4136 - Credit for Federal Tax Paid on Fuels"_s;
    TCalcSchedule* fuels = Dm4136->so4136Fuel;
    fuels->Clear(true);
    const auto statement = [&bed, &title] { return CzCreditTest_After(CzCreditTest_Lines(bed), title); };
    Dm4136->ce4136CreditEntered->SetText(u"500"_s);
    EXPECT_FALSE(CzCreditTest_Lines(bed).contains(title)) << "the credit alone, no fuel listed";
    const auto enter = [fuels](int row, const QString& line, const QString& gallons) {
        fuels->EnsureRow(row);
        fuels->GetSchItem(row, u"Line"_s)->SetText(line);
        fuels->GetSchItem(row, u"Gallons"_s)->SetText(gallons);
    };
    enter(0, u"9z"_s, u"100"_s);
    EXPECT_FALSE(CzCreditTest_Lines(bed).contains(title)) << "no line of the form";
    enter(1, u"3b"_s, u"1200"_s);
    enter(2, u"4c"_s, u"300"_s);
    fuels->GetSchItem(2, u"UseType"_s)->SetText(u"5"_s);
    fuels->GetSchItem(2, u"FuelCost"_s)->SetText(u"1150.40"_s);
    const QStringList s = statement();
    ASSERT_GE(s.size(), 17) << s.join(u'\n').toStdString();
    EXPECT_EQ(s.mid(0, 17),
              (QStringList{u"Line 3b - Nontaxable Use of Undyed Diesel Fuel: Use on a farm for"_s,
                           u"farming purposes"_s, u"(a) Type of use 1"_s, u"(b) Rate $.243"_s,
                           u"(c) Gallons 1200"_s, u"(e) Amount of credit 291.60"_s, u"(f) CRN 360"_s,
                           u"Line 4c - Nontaxable Use of Undyed Kerosene (Other Than Kerosene Used"_s,
                           u"in Aviation): Use in certain intercity and local buses (see Caution"_s,
                           u"above line 1)"_s,
                           u"(a) Type of use 5"_s, u"(b) Rate $.170"_s, u"(c) Gallons 300"_s,
                           u"(d) Actual fuel cost from your records 1150.40"_s, u"(e) Amount of credit 51.00"_s,
                           u"(f) CRN 347"_s, u"Line 17 - Total income tax credit claimed 342.60"_s}))
        << s.join(u'\n').toStdString();
    fuels->Clear(true);
    Dm4136->ce4136CreditEntered->SetText(QString());
}

// Form 8283's statements: the returns where the gifts were first reported,
// and Section B's Part II item by item once it is answered for more than
// one item or the terms of a restriction are given; neither otherwise.
TEST(CzCreditStatements, Form8283PrintsTheReturnsOfFirstReportAndPartTwoItemByItem)
{
    TCorpPageBed bed(u"HARBORMA"_s);
    ASSERT_NE(Dm8283, nullptr);
    TDm8283& f = *Dm8283;
    const QString origin = u"Form 8283 - Tax Return Where the Noncash Charitable Contribution Was Originally Reported"_s;
    const QString partTwo = u"Form 8283, Section B, Part II - Partial Interests and Restricted Use Property"_s;
    const auto clear = [&f] {
        f.so8283B->Clear(true);
        f.so8283Orig->Clear(true);
    };
    clear();
    const auto cells = [&f](int row, std::initializer_list<std::pair<const char16_t*, QString>> values) {
        f.so8283B->EnsureRow(row);
        for (const auto& [column, text] : values)
            f.so8283B->GetSchItem(row, QStringView(column))->SetText(text);
    };
    cells(0, {{u"Description", u"Painting"_s}, {u"Claimed", u"30000"_s}, {u"Location", u"Main gallery"_s}});
    cells(1, {{u"Description", u"Farmland"_s}, {u"Claimed", u"80000"_s}});
    QStringList lines = CzCreditTest_Lines(bed);
    EXPECT_FALSE(lines.contains(origin));
    EXPECT_FALSE(lines.contains(partTwo)) << "Part II for one item is the form's own";

    f.so8283Orig->EnsureRow(0);
    f.so8283Orig->GetSchItem(0, u"Name")->SetText(u"Harbour Holdings Inc"_s);
    f.so8283Orig->GetSchItem(0, u"Id")->SetText(u"98-7654321"_s);
    cells(1, {{u"PriorYears", u"5000"_s}});
    lines = CzCreditTest_Lines(bed);
    qsizetype at = lines.indexOf(origin);
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at + 1, 2).replaceInStrings(QRegularExpression(u"\\s+"_s), u" "_s),
              (QStringList{u" Name Harbour Holdings Inc"_s, u" Identifying number 98-7654321"_s}));
    // Each answer under its item, broken to the statement's width.
    EXPECT_EQ(CzCreditTest_Statement(lines, partTwo).mid(1).join(u' '),
              u"Property A 4d For tangible property, enter the place where the property is located or kept: Main "
              u"gallery Property B 4b(2) For any prior tax years: 5000"_s)
        << lines.join(u'\n').toStdString();

    // One item with the terms of its restriction: the statement holds them.
    cells(1, {{u"PriorYears", QString()}});
    cells(0, {{u"Location", QString()}, {u"Restricted", u"Y"_s}, {u"Terms", u"Shown for ten years"_s}});
    EXPECT_EQ(CzCreditTest_Statement(CzCreditTest_Lines(bed), partTwo).mid(1).join(u' '),
              u"Property A 5a Is there a restriction, either temporary or permanent, on the donee's right to use or "
              u"dispose of the donated property? (Y/N): Y Terms of the agreement or understanding regarding the "
              u"restriction: Shown for ten years"_s);
    clear();
}
