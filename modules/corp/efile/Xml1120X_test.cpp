// The "IRS1120X" document of the marina's amended 2023 return (HARBORMA):
// what it writes, that the IRS knows its names and types, the old name and
// address, the overpayment, the explanations and the checks of its entries.

#include "modules/corp/efile/Xml1120X.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/app/DmCommon.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/IrsTypes.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test starts from the amended return the fixture enters for 2023 and puts the demo's return
// year back afterwards.
class Xml1120X : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the year is changed, so TearDown restores the demo's own year.
        Year = Bed.Bed.Demo.Api().GetReturnYear().GetAsInt();
        Bed.Bed.Demo.Api().SetReturnYear(2023);
        // Fills C with the amended figures whose written values the first test lists.
        Xml1120FormEnterAmended(C);
    }
    void TearDown() override { Bed.Bed.Demo.Api().SetReturnYear(Year); }

    Xml1120FormBed Bed;
    // Bound after Bed is built, since members are initialized in declaration order.
    TDmCClc& C = *DmCClc;
    int Year = 0;

    static void Set(std::initializer_list<std::pair<TCalcElement*, const char16_t*>> values)
    {
        for (const auto& [element, text] : values)
            element->SetText(QString::fromUtf16(text));
    }
    // Registers only this document, so each built return holds the IRS1120X section alone.
    static void List(TxmlReturn& r) { r.SetupSection<TIRS1120X>(u"IRS1120X"_s, u"IRS1120X"_s); }
    // A new return is built on each call, so the XML reflects the entries at that moment.
    static QByteArray Xml(int year = 2023)
    {
        Xml1120FormSections r(&Xml1120X::List, year);
        return r.GenXmlBytes();
    }
    // The document's leaves as "path=value", with paths relative to IRS1120X.
    static QStringList Leaves(int year = 2023) { return Xml1120FormBed::LeavesOf(Xml(year), u"IRS1120X"_s); }
    // Refusals and warnings of the same one-section return, for 2023.
    static QStringList Problems()
    {
        Xml1120FormSections r(&Xml1120X::List, 2023);
        return r.Problems();
    }
};

}  // namespace

TEST_F(Xml1120X, TheMarinasAmendedReturnOf2023)
{
    const QStringList expected = {
        u"TaxYearEndMonthYr=2023-12"_s,
        u"SameAsAboveCd=SAME"_s,
        u"ServiceCenterWhereRetFiledCd=Ogden"_s,
        u"TotalIncomeOriginallyRptAmt=3500000"_s,
        u"TotalIncomeNetChangeAmt=34650"_s,
        u"TotalIncomeCorrectAmt=3534650"_s,
        u"TotalDeductionOriginallyRptAmt=2734154"_s,
        u"TotalDeductionNetChangeAmt=0"_s,
        u"TotalDeductionCorrectAmt=2734154"_s,
        u"TaxableIncomeOriginallyRptAmt=765846"_s,
        u"TaxableIncomeNetChangeAmt=34650"_s,
        u"TaxableIncomeCorrectAmt=800496"_s,
        u"TotalTaxOriginallyRptAmt=160000"_s,
        u"TotalTaxNetChangeAmt=8104"_s,
        u"TotalTaxCorrectAmt=168104"_s,
        u"PYOvpmtCrOriginallyRptAmt=12000"_s,
        u"PYOvpmtCrNetChangeAmt=0"_s,
        u"PYOvpmtCrCorrectAmt=12000"_s,
        u"EsPaymentsOriginallyRptAmt=160000"_s,
        u"EsPaymentsNetChangeAmt=0"_s,
        u"EsPaymentsCorrectAmt=160000"_s,
        u"DifferenceOriginallyRptAmt=172000"_s,
        u"DifferenceNetChangeAmt=0"_s,
        u"DifferenceCorrectAmt=172000"_s,
        u"OriginalReturnTaxPaidAmt=0"_s,
        u"SubtotalPaymentsAndCreditsAmt=172000"_s,
        u"OriginalReturnOverpaymentAmt=12000"_s,
        u"TotalPaymentsAndCreditsAmt=160000"_s,
        u"TaxDueAmt=8104"_s,
        u"ChangeExplanationGrp/ChangeItemLineNum=1"_s,
        u"ChangeExplanationGrp/ChangeExplanationTxt=A customer's invoice of December was left out of sales."_s,
        u"ChangeExplanationGrp/ChangeItemLineNum=4"_s,
        u"ChangeExplanationGrp/ChangeExplanationTxt=The tax on the income left out."_s,
    };
    // Joined into one string so a mismatch shows both whole lists.
    EXPECT_EQ(Leaves().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(Xml1120X, EveryElementIsOneTheIrsReadsAndOfItsType)
{
    Set({{C.ceXPrintPhone, u"Y"}, {C.ceXAddrChange, u"Y"}, {C.ceXOldName, u"Old Harbor Inc"},
         {C.ceXOldAddr, u"9 Pier Rd"}, {C.ceXOldCity, u"Baltimore"}, {C.ceXOldState, u"MD"}, {C.ceXOldZip, u"21201"},
         {C.ceXCreditedOvr, u"100"}, {C.ceXDueToNOL, u"Y"}, {C.ceXTaxRep, u"150000"}});
    // Recalculated so the computed columns and totals follow the new entries.
    C.RecalcAll();
    const QByteArray xml = Xml();
    // Each optional element must appear; on failure the whole XML is printed.
    for (const char* name : {"<PhoneNum>", "<NameAndAddress>", "<CreditElectionYr>", "<CarrybackClaimsInd>"})
        EXPECT_TRUE(xml.contains(name)) << name << '\n' << xml.constData();
    // The stylesheet reads the address and explanation groups whole.
    QStringList unknown;
    for (const QString& path : Xml1120FormUnknownPaths(xml, u"IRS1120X"_s))
        if (!path.startsWith(u"/IRS1120X/NameAndAddress/USAddress/"_s) &&
            !path.startsWith(u"/IRS1120X/ChangeExplanationGrp/"_s))
            unknown << path;
    EXPECT_EQ(unknown.join(u'\n').toStdString(), "");
    // Every value written must also be of the schema type its element takes.
    EXPECT_EQ(Xml1120FormTypeErrors(xml, u"IRS1120X"_s).join(u'\n').toStdString(), "");
}

TEST_F(Xml1120X, TheNameAndAddressOfTheOriginalReturn)
{
    struct Case {
        const char* Why;
        const char16_t *Change, *Name, *Street, *City, *State, *Zip, *Country;
        QStringList Expected;  // the leaves of the name and address
    };
    // The two US cases share one old address and differ only in the change box; the empty cases
    // show that neither branch writes on the state or the city alone.
    const Case cases[] = {
        {"the same address", u"N", u"Old Harbor Inc", u"9 Pier Rd", u"Baltimore", u"MD", u"21201", u"",
         {u"SameAsAboveCd=SAME"_s}},
        {"a US address",
         u"Y",
         u"Old Harbor Inc",
         u"9 Pier Rd",
         u"Baltimore",
         u"MD",
         u"21201",
         u"",
         {u"NameAndAddress/BusinessName/BusinessNameLine1Txt=Old Harbor Inc"_s,
          u"NameAndAddress/USAddress/AddressLine1Txt=9 Pier Rd"_s, u"NameAndAddress/USAddress/CityNm=Baltimore"_s,
          u"NameAndAddress/USAddress/StateAbbreviationCd=MD"_s, u"NameAndAddress/USAddress/ZIPCd=21201"_s}},
        {"a change with nothing of the old US address", u"Y", u"", u"", u"", u"MD", u"", u"", {}},
        {"abroad without a city",
         u"Y",
         u"",
         u"12 Harbour Lane",
         u"",
         u"OC",
         u"",
         u"CA",
         {u"NameAndAddress/ForeignAddress/AddressLine1Txt=12 Harbour Lane"_s,
          u"NameAndAddress/ForeignAddress/CountryCd=CA"_s}},
        {"abroad with nothing of the old address", u"Y", u"", u"", u"Toronto", u"OC", u"", u"", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        // Every address field is set in every case, with the province and foreign postal code
        // blanked, so no case inherits an earlier one's entries.
        Set({{C.ceXAddrChange, k.Change}, {C.ceXOldName, k.Name}, {C.ceXOldAddr, k.Street}, {C.ceXOldCity, k.City},
             {C.ceXOldState, k.State}, {C.ceXOldZip, k.Zip}, {C.ceXOldCountry, k.Country},
             {C.ceXOldProvince, u""}, {C.ceXOldForZip, u""}});
        QStringList written;
        // Only the address leaves are compared, so the rest of the document does not matter here.
        for (const QString& leaf : Leaves())
            if (leaf.startsWith(u"NameAndAddress/"_s) || leaf.startsWith(u"SameAsAboveCd"_s))
                written << leaf;
        EXPECT_EQ(written.join(u'\n').toStdString(), k.Expected.join(u'\n').toStdString());
    }
}

TEST_F(Xml1120X, TheOverpaymentAndTheCreditElection)
{
    struct Case {
        const char* Why;
        const char16_t *Credited, *Refund;
        QStringList Expected;
    };
    // With 300 credited and 400 refunded the overpayment is their sum, 700, and the election year
    // is 2023 + 1.
    const Case cases[] = {
        {"tax due: no overpayment and no election", u"", u"", {}},
        {"refunded", u"", u"700", {u"OverpaymentAmt=700"_s, u"RefundAmt=700"_s}},
        {"credited to next year's estimated tax",
         u"300",
         u"400",
         {u"OverpaymentAmt=700"_s, u"CreditElectionYr=2024"_s, u"CreditElectionAmt=300"_s, u"RefundAmt=400"_s}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        // Only the two entries change between cases; both blank stands for a return that owes.
        Set({{C.ceXCredited, k.Credited}, {C.ceXRefund, k.Refund}});
        QStringList written;
        for (const QString& leaf : Leaves())
            if (leaf.startsWith(u"Overpayment"_s) || leaf.startsWith(u"CreditElection"_s) ||
                leaf.startsWith(u"RefundAmt"_s))
                written << leaf;
        EXPECT_EQ(written.join(u'\n').toStdString(), k.Expected.join(u'\n').toStdString());
    }
}

TEST_F(Xml1120X, OneExplanationPerNoteInNoteOrder)
{
    Xml1120FormNotes(u"1120X"_s, {{u"1"_s, u"Sales of\r\nDecember & January <late>"_s},
                                  {u"2"_s, u""_s},
                                  {u"4"_s, u"Tax\non the sales."_s},
                                  {u"5b"_s, u"Estimated payment of 04/15 posted twice."_s}});
    QStringList written;
    for (const QString& leaf : Leaves())
        if (leaf.startsWith(u"ChangeExplanationGrp/"_s))
            written << leaf.mid(21);
    const QStringList expected = {
        u"ChangeItemLineNum=1"_s, u"ChangeExplanationTxt=Sales of December & January <late>"_s,
        u"ChangeItemLineNum=4"_s, u"ChangeExplanationTxt=Tax on the sales."_s,
        u"ChangeItemLineNum=5b"_s, u"ChangeExplanationTxt=Estimated payment of 04/15 posted twice."_s,
    };
    EXPECT_EQ(written.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    const QByteArray xml = Xml();
    // The escaped text must end at the closing tag, with the line breaks gone and each special
    // character escaped exactly once, which the next line checks from the other side.
    EXPECT_TRUE(xml.contains("Sales of December &amp; January &lt;late&gt;<")) << xml.constData();
    EXPECT_FALSE(xml.contains("&amp;amp;")) << xml.constData();
}

TEST_F(Xml1120X, TheTelephoneIsThePrintedOne)
{
    ASSERT_TRUE(TaxApi && TaxApi->PrmFile());
    // The parameter file's number in the form the IRS takes, as the leaf should hold it.
    const QString phone = IrsPhone(TaxApi->PrmFile()->GetPhone());
    ASSERT_FALSE(phone.isEmpty());
    Set({{C.ceXPrintPhone, u"N"}});
    // Box off: no phone element at all.
    EXPECT_FALSE(Xml().contains("<PhoneNum>"));
    Set({{C.ceXPrintPhone, u"Y"}});
    EXPECT_TRUE(Leaves().contains(u"PhoneNum="_s + phone));
    // Writing the XML leaves the raw number in print slot 1.
    EXPECT_EQ(DmCommon->cePrint(1)->Text(), TaxApi->PrmFile()->GetPhone());
}

TEST_F(Xml1120X, WrittenOnlyForAnAmendedReturn)
{
    EXPECT_TRUE(Xml().contains("<IRS1120X"));
    // The originally reported column amounts and the two single entries; once they are blank, the
    // page is no longer in use.
    for (TCalcElement* e : {C.ceXTotIncRep, C.ceXTotDedRep, C.ceXTaxRep, C.ceXPriorYrRep, C.ceXEstTaxRep,
                            C.ceXRefundRep, C.ceX7004Rep, C.ceXInvCoRep, C.ceXFuelCredRep, C.ceXTaxPaid, C.ceXoverpay})
        e->SetText(QString());
    // With them blank, Needed is false and the section is not written.
    EXPECT_FALSE(Xml().contains("<IRS1120X"));
}

TEST_F(Xml1120X, EntriesTheIrsRefusesStopTheReturnAtTheirEdit)
{
    // The fixture's entries raise nothing, so each case's problem list holds only its own message.
    EXPECT_EQ(Problems().join(u'\n').toStdString(), "");
    struct Case {
        const char* Why;
        TCalcElement* Element;
        const char16_t* Entered;
        QString Expected;
    };
    // The second case has sixteen digits, one over the limit; the first has letters where digits
    // belong.
    const Case cases[] = {
        {"no number", C.ceXTotIncClc, u"34OO",
         u"Input1120X SEdit6: Form 1120-X, line 1, column (a): \"34OO\" is not an amount in whole dollars of at most "
         "15 digits"_s},
        {"beyond 15 digits", C.ceXFuelCredRep, u"1234567890123456",
         u"Input1120X SEdit37: Form 1120-X, line 5g, column (c): \"1234567890123456\" is not an amount in whole "
         "dollars of at most 15 digits"_s},
        {"the credit typed", C.ceXCreditedOvr, u"five",
         u"Input1120X SEdit42: Form 1120-X, line 12, credited to estimated tax: \"five\" is not an amount in whole "
         "dollars of at most 15 digits"_s},
        {"an old name of no letter the IRS has", C.ceXOldName, u"\u6771\u4eac\u5546\u4f1a",
         u"Input1120X QoCorpName: Form 1120-X, name on the original return: the name \"\u6771\u4eac\u5546\u4f1a\" "
         "holds no letter or digit a business name may have"_s},
    };
    // The address change is on so that the old-name check of the last case runs.
    Set({{C.ceXAddrChange, u"Y"}});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        // Each entry is put back right after its problems are read and before any expectation, so
        // one case's bad entry never reaches the next.
        const QString before = k.Element->Text();
        k.Element->SetText(QString::fromUtf16(k.Entered));
        const QStringList problems = Problems();
        k.Element->SetText(before);
        EXPECT_EQ(problems.join(u'\n').toStdString(), k.Expected.toStdString());
    }
}

// Line 3, column (c), apart from the return's taxable income is said before
// transmission, naming both figures and the difference; it stops nothing.
TEST_F(Xml1120X, ACorrectTaxableIncomeApartFromTheReturnsIsSaid)
{
    struct Case {
        const char* Why;
        const char16_t* Deductions;  // line 2, column (c)
        QString Expected;
    };
    const Case cases[] = {
        {"with the net operating loss and special deductions", u"2734154", {}},
        {"without them",
         u"2627354",
         u"Input1120X SEdit3: Form 1120-X line 3, column (c), taxable income 907,296 differs from the taxable income "
         u"of Form 1120, line 30, 800,496, by 106,800: line 2, column (c), takes the total deductions with the net "
         u"operating loss and special deductions (Form 1120, lines 27 and 29c)."_s},
        {"line 3 blank", nullptr, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        if (k.Deductions) {
            Set({{C.ceXTotDedRep, k.Deductions}});
        } else {
            Set({{C.ceXTotDedRep, u""}, {C.ceXTotIncRep, u""}});
        }
        C.RecalcAll();
        // The return's own taxable income stays 800,496 in every case; only the Form 1120-X figure
        // moves.
        EXPECT_EQ(C.cePg1TaxableIncome->Text(), u"800496"_s);
        EXPECT_EQ(Problems().join(u'\n').toStdString(), k.Expected.toStdString());
        // The warning never stops the document from being written.
        EXPECT_TRUE(Xml().contains("<IRS1120X")) << "a check that stops nothing";
    }
}
