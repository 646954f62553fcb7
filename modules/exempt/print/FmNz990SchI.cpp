// The print pages of Schedule I: page 1 (Part I and the first 12 grants to
// governments and organizations), page 2 (the first 7 grants to
// individuals, with the statement below when there is one), the statement
// page and the continuation pages of Parts II and III.

#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/NPrintSchI.h"

using namespace Qt::StringLiterals;
using namespace SchIPrint;

namespace {

class TFmNz990SchIPage : public TFmNz990Page {
protected:
    TFmNz990SchIPage(QWidget* parent, const QString& taxForm, const QString& pageCaption)
        : TFmNz990Page(parent, taxForm, u"2023"_s, u"Schedule I (Form 990)"_s, pageCaption)
    {
        SetHeader(u"Schedule I (Form 990)"_s,
                  u"Grants and Other Assistance to Organizations, Governments, and Individuals in the United States"_s,
                  pageCaption);
    }

    // Rows of Part II: name and address on three lines, the valuation
    // method on two, the rest on the first.
    void PartIITable(TPrintLayout& l, int rows)
    {
        using TColumn = TPrintLayout::TColumn;
        l.Table(QString(), QString(),
                // (a) holds a name of 25 characters and (c) "501(c)(3)" whole.
                {{u"(a) Name and address of organization or government"_s, 196},
                 {u"(b) EIN"_s, 78},
                 {u"(c) IRC section (if applicable)"_s, 70},
                 {u"(d) Amount of cash grant"_s, 72, TColumn::ckAmount},
                 {u"(e) Amount of non-cash assistance"_s, 72, TColumn::ckAmount},
                 {u"(f) Method of valuation"_s, 62},
                 {u"(g) Description of non-cash assistance"_s, 80},
                 {u"(h) Purpose of grant or assistance"_s, 80}});
        for (int k = 0; k < rows; ++k) {
            // Indexes 0 to 10 of s are used. The first line gets s[0] and s[3] to s[10] except
            // s[8], the second s[1] and s[8], and the third s[2].
            const TRowSlots s = SchIPrint::PartIIRowSlots(k);
            // In the second list, four empty strings pad columns (b) to (e) so that s[8] lands in
            // column (f), the valuation method.
            l.Row({Slot(s[0]), Slot(s[3]), Slot(s[4]), Slot(s[5]), Slot(s[6]), Slot(s[7]), Slot(s[9]), Slot(s[10])},
                  {Slot(s[1]), u""_s, u""_s, u""_s, u""_s, Slot(s[8])});
            l.Row({Slot(s[2])});
        }
    }

    // Rows of Part III: type of grant and description on three lines each,
    // the valuation method on two.
    void PartIIITable(TPrintLayout& l, int rows)
    {
        using TColumn = TPrintLayout::TColumn;
        l.Table(QString(), QString(),
                {{u"(a) Type of grant or assistance"_s, 170},
                 {u"(b) Number of recipients"_s, 70, TColumn::ckNumber},
                 {u"(c) Amount of cash grant"_s, 90, TColumn::ckAmount},
                 {u"(d) Amount of non-cash assistance"_s, 90, TColumn::ckAmount},
                 {u"(e) Method of valuation"_s, 80},
                 {u"(f) Description of non-cash assistance"_s, 170}});
        for (int k = 0; k < rows; ++k) {
            // s is read at indexes 0 to 10, the same spread as in Part II but over six columns.
            const TRowSlots s = SchIPrint::PartIIIRowSlots(k);
            // The second line puts s[1] under (a), s[7] under (e) and s[9] under (f). The third
            // line puts s[2] under (a) and s[10] under (f), with blanks padding (b) to (e).
            l.Row({Slot(s[0]), Slot(s[3]), Slot(s[4]), Slot(s[5]), Slot(s[6]), Slot(s[8])},
                  {Slot(s[1]), u""_s, u""_s, u""_s, Slot(s[7]), Slot(s[9])});
            l.Row({Slot(s[2]), u""_s, u""_s, u""_s, u""_s, Slot(s[10])});
        }
    }
};

class TFmNz990SchI1_10 final : public TFmNz990SchIPage {
public:
    explicit TFmNz990SchI1_10(QWidget* parent = nullptr) : TFmNz990SchIPage(parent, u"990 - Sch I p1"_s, u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part I"_s, u"General Information on Grants and Assistance"_s);
        l.Columns(1, 60);
        l.YesNo(u"1"_s,
                u"Does the organization maintain records to substantiate the amount of the grants or assistance, the "
                u"grantees' eligibility for the grants or assistance, and the selection criteria used to award the "
                u"grants or assistance?"_s,
                u"Dm990SchI.ceSchIRecYN"_s);
        l.Lines(u"2"_s,
                u"Describe in Part IV the organization's procedures for monitoring the use of grant funds in the "
                u"United States."_s,
                {});
        l.Part(u"Part II"_s, u"Grants and Other Assistance to Domestic Organizations and Domestic Governments"_s);
        // Page 1 holds OrgRowsPage1 rows, while page 4 repeats the same table with
        // OrgRowsContinued rows.
        PartIITable(l, OrgRowsPage1);
        l.Columns(1, 60);
        l.Number(u"2"_s,
                 u"Enter total number of section 501(c)(3) and government organizations listed in the line 1 table"_s,
                 Slot(126));
        l.Number(u"3"_s, u"Enter total number of other organizations listed in the line 1 table"_s, Slot(127));
    }
};

class TFmNz990SchI2_10 final : public TFmNz990SchIPage {
public:
    explicit TFmNz990SchI2_10(QWidget* parent = nullptr) : TFmNz990SchIPage(parent, u"990 - Sch I p2"_s, u"Page 2"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part III"_s, u"Grants and Other Assistance to Domestic Individuals"_s);
        // Page 2 uses IndivRowsPage2 rows of Part III, then opens Part IV below them.
        PartIIITable(l, IndivRowsPage2);
        // The statement's lines print below, from line 34 of its grid.
        l.Part(u"Part IV"_s, u"Supplemental Information"_s);
    }
};

// The statement's later pages: Part IV continued from the top.
class TFmNz990SchI3_10 final : public TFmNz990SchIPage {
public:
    explicit TFmNz990SchI3_10(QWidget* parent = nullptr)
        : TFmNz990SchIPage(parent, u"990 - Sch I p3"_s, u"Part IV (continued)"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
    }
};

class TFmNz990SchI4_10 final : public TFmNz990SchIPage {
public:
    explicit TFmNz990SchI4_10(QWidget* parent = nullptr)
        : TFmNz990SchIPage(parent, u"990 - Sch I p4"_s, u"Part II (continued)"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        // Same columns and row layout as page 1's table, without the Part heading.
        PartIITable(l, SchIPrint::OrgRowsContinued);
    }
};

class TFmNz990SchI5_11 final : public TFmNz990SchIPage {
public:
    explicit TFmNz990SchI5_11(QWidget* parent = nullptr)
        : TFmNz990SchIPage(parent, u"990 - Sch I p5"_s, u"Part III (continued)"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        // Same table as page 2, with IndivRowsContinued rows.
        PartIIITable(l, SchIPrint::IndivRowsContinued);
    }
};

// The variable names drop the class suffix, but each registration string matches its class name.
const TVelmoClass RegisteredFmNz990SchI1 = RegisterPrintPage<TFmNz990SchI1_10>(u"TFmNz990SchI1_10");
const TVelmoClass RegisteredFmNz990SchI2 = RegisterPrintPage<TFmNz990SchI2_10>(u"TFmNz990SchI2_10");
const TVelmoClass RegisteredFmNz990SchI3 = RegisterPrintPage<TFmNz990SchI3_10>(u"TFmNz990SchI3_10");
const TVelmoClass RegisteredFmNz990SchI4 = RegisterPrintPage<TFmNz990SchI4_10>(u"TFmNz990SchI4_10");
const TVelmoClass RegisteredFmNz990SchI5 = RegisterPrintPage<TFmNz990SchI5_11>(u"TFmNz990SchI5_11");

}  // namespace
