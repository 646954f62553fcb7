// The print pages of Schedule J: page 1 (Part I, read from the schedule's
// data module), page 2 and its continuation pages (Part II, 16 persons a
// page from the print slots) and the statement page of Part III. The Part
// VII continuation page of the 990 itself is FmNz990J2_12.

#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/NPrintSchJ.h"
#include "modules/exempt/schedules/Dm990SchJCalc.h"

using namespace Qt::StringLiterals;
using namespace SchJPrint;

namespace {

// Prefixes a field name with the schedule's data module: J(u"ceClassTrav"_s) gives
// "Dm990SchJ.ceClassTrav".
QString J(const QString& name) { return u"Dm990SchJ."_s + name; }

// Base of the Schedule J pages. It sets the shared header, and its Part II table is laid out
// identically on page 2 and each continuation page.
class TFmNz990SchJPage : public TFmNz990Page {
protected:
    TFmNz990SchJPage(QWidget* parent, const QString& taxForm, const QString& pageCaption)
        : TFmNz990Page(parent, taxForm, u"2023"_s, u"Schedule J (Form 990)"_s, pageCaption)
    {
        SetHeader(u"Schedule J (Form 990)"_s, u"Compensation Information"_s, pageCaption);
    }

    // Part II: per person the name on up to three lines, the organization's
    // figures on row (i) and the related organizations' on row (ii).
    void PartIITable(TPrintLayout& l)
    {
        using TColumn = TPrintLayout::TColumn;
        l.Note(u"For each individual whose compensation must be reported on Schedule J, report compensation from the "
               u"organization on row (i) and from related organizations on row (ii)."_s);
        // Every column from (B)(i) to (F) is a 78-wide amount column, so the table is 110 + 7 × 78
        // = 656 wide.
        const auto amount = [](const QString& heading) { return TColumn{heading, 78, TColumn::ckAmount}; };
        l.Table(QString(), QString(),
                {{u"(A) Name and Title"_s, 110},
                 amount(u"(B)(i) Base compensation"_s),
                 amount(u"(B)(ii) Bonus & incentive compensation"_s),
                 amount(u"(B)(iii) Other reportable compensation"_s),
                 amount(u"(C) Retirement and other deferred compensation"_s),
                 amount(u"(D) Nontaxable benefits"_s),
                 amount(u"(E) Total of columns (B)(i)-(D)"_s),
                 amount(u"(F) Compensation in column (B) reported as deferred on prior Form 990"_s)});
        // Both page 2 and page 4 lay out TDm990SchJ::PersonsAPage persons, so each continuation
        // page holds as many persons as the first Part II page.
        for (int k = 0; k < TDm990SchJ::PersonsAPage; ++k) {
            // s holds 17 slots per person. Index 0 is the name's first line. Then each pair (3,4),
            // (5,6) … (15,16) fills one amount column, the first on row (i) and the second on row
            // (ii). Indexes 1 and 2 continue the name column on the later lines.
            const TLineSlots s = LineSlots(k);
            // top is read before the Row calls, so the (i) and (ii) labels line up with this
            // person's own rows.
            const int top = l.Top();
            // Each label spans from Left to LineNumberRight and is right-justified, so it prints
            // in the line-number margin. Row (ii)'s label is placed one RowHeight below row (i)'s.
            l.Label(u"(i)"_s, TPrintLayout::Left, top + 2, TPrintLayout::LineNumberRight - TPrintLayout::Left, 11,
                    false, taRightJustify);
            l.Label(u"(ii)"_s, TPrintLayout::Left, top + TPrintLayout::RowHeight, 
                    TPrintLayout::LineNumberRight - TPrintLayout::Left, 11, false, taRightJustify);
            l.Row({Slot(s[0]), Slot(s[3]), Slot(s[5]), Slot(s[7]), Slot(s[9]), Slot(s[11]), Slot(s[13]), Slot(s[15])},
                  {Slot(s[1]), Slot(s[4]), Slot(s[6]), Slot(s[8]), Slot(s[10]), Slot(s[12]), Slot(s[14]),
                   Slot(s[16])});
            // The third line holds only s[2], the last line of the name and title.
            l.Row({Slot(s[2])});
        }
    }
};

class TFmNz990SchJ1_11 final : public TFmNz990SchJPage {
public:
    explicit TFmNz990SchJ1_11(QWidget* parent = nullptr)
        : TFmNz990SchJPage(parent, u"990 - Sch J p1"_s, u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part I"_s, u"Questions Regarding Compensation"_s);
        l.Columns(1, 60);
        // A box of lines 1a and 3 holds its own value when checked.
        const auto boxes = [&l](const std::vector<std::pair<QString, QString>>& list) {
            for (TQoElement* box : l.Checks(QString(), QString(), list))
                box->OnPrintX = [](ICalcElement* value) { return TDm990SchJ::Marked(value); };
        };
        l.Lines(u"1a"_s,
                u"Check the appropriate box(es) if the organization provided any of the following to or for a person "
                u"listed on Form 990, Part VII, Section A, line 1a. Complete Part III to provide any relevant "
                u"information regarding these items."_s,
                {});
        boxes({{u"First-class or charter travel"_s, J(u"ceClassTrav"_s)},
               {u"Travel for companions"_s, J(u"ceTravCompans"_s)},
               {u"Tax indemnification and gross-up payments"_s, J(u"ceGrossUpPymt"_s)},
               {u"Discretionary spending account"_s, J(u"ceDiscretAcct"_s)}});
        boxes({{u"Housing allowance or residence for personal use"_s, J(u"ceHousAllow"_s)},
               {u"Payments for business use of personal residence"_s, J(u"cePymt4Res"_s)}});
        boxes({{u"Health or social club dues or initiation fees"_s, J(u"ceClubDues"_s)},
               {u"Personal services (such as maid, chauffeur, chef)"_s, J(u"cePersSrvc"_s)}});
        l.YesNo(u"b"_s,
                u"If any of the boxes on line 1a are checked, did the organization follow a written policy regarding "
                u"payment or reimbursement or provision of all of the expenses described above? If \"No,\" complete "
                u"Part III to explain"_s,
                J(u"ceWritPolicyYN"_s));
        l.YesNo(u"2"_s,
                u"Did the organization require substantiation prior to reimbursing or allowing expenses incurred by "
                u"all directors, trustees, and officers, including the CEO/Executive Director, regarding the items "
                u"checked on line 1a?"_s,
                J(u"ceSubstantReqYN"_s));
        l.Lines(u"3"_s,
                u"Indicate which, if any, of the following the organization used to establish the compensation of the "
                u"organization's CEO/Executive Director. Check all that apply. Do not check any boxes for methods "
                u"used by a related organization to establish compensation of the CEO/Executive Director, but "
                u"explain in Part III."_s,
                {});
        boxes({{u"Compensation committee"_s, J(u"ceCompComm"_s)},
               {u"Independent compensation consultant"_s, J(u"ceIndConsult"_s)},
               {u"Form 990 of other organizations"_s, J(u"ceOthOrg990"_s)}});
        boxes({{u"Written employment contract"_s, J(u"ceEmpContract"_s)},
               {u"Compensation survey or study"_s, J(u"ceCompSurvey"_s)},
               {u"Approval by the board or compensation committee"_s, J(u"ceBoardApprov"_s)}});
        l.Lines(u"4"_s,
                u"During the year, did any person listed on Form 990, Part VII, Section A, line 1a, with respect to "
                u"the filing organization or a related organization:"_s,
                {});
        l.YesNo(u"a"_s, u"Receive a severance payment or change-of-control payment?"_s, J(u"ceSevPaymtYN"_s));
        l.YesNo(u"b"_s, u"Participate in or receive payment from a supplemental nonqualified retirement plan?"_s,
                J(u"ceSuppNonQualYN"_s));
        l.YesNo(u"c"_s, u"Participate in or receive payment from an equity-based compensation arrangement?"_s,
                J(u"ceEquityCompYN"_s));
        l.Note(u"If \"Yes\" to any of lines 4a-c, list the persons and provide the applicable amounts for each item "
               u"in Part III."_s);
        l.Note(u"Only section 501(c)(3), 501(c)(4), and 501(c)(29) organizations must complete lines 5-9."_s);
        l.Lines(u"5"_s,
                u"For persons listed on Form 990, Part VII, Section A, line 1a, did the organization pay or accrue any "
                u"compensation contingent on the revenues of:"_s,
                {});
        l.YesNo(u"a"_s, u"The organization?"_s, J(u"ceCompFilOrgYN"_s));
        l.YesNo(u"b"_s, u"Any related organization?"_s, J(u"ceCompRelOrgYN"_s));
        l.Note(u"If \"Yes\" on line 5a or 5b, describe in Part III."_s);
        l.Lines(u"6"_s,
                u"For persons listed on Form 990, Part VII, Section A, line 1a, did the organization pay or accrue any "
                u"compensation contingent on the net earnings of:"_s,
                {});
        l.YesNo(u"a"_s, u"The organization?"_s, J(u"ceCompNetFilOrgYN"_s));
        l.YesNo(u"b"_s, u"Any related organization?"_s, J(u"ceCompNetRelOrgYN"_s));
        l.Note(u"If \"Yes\" on line 6a or 6b, describe in Part III."_s);
        l.YesNo(u"7"_s,
                u"For persons listed on Form 990, Part VII, Section A, line 1a, did the organization provide any "
                u"nonfixed payments not described on lines 5 and 6? If \"Yes,\" describe in Part III"_s,
                J(u"ceAnyNonFixPymtYN"_s));
        l.YesNo(u"8"_s,
                u"Were any amounts reported on Form 990, Part VII, paid or accrued pursuant to a contract that was "
                u"subject to the initial contract exception described in Regulations section 53.4958-4(a)(3)? If "
                u"\"Yes,\" describe in Part III"_s,
                J(u"ceInitContExcepYN"_s));
        l.YesNo(u"9"_s,
                u"If \"Yes\" on line 8, did the organization also follow the rebuttable presumption procedure "
                u"described in Regulations section 53.4958-6(c)?"_s,
                J(u"ceRebuttProcYN"_s));
    }
};

class TFmNz990SchJ2 final : public TFmNz990SchJPage {
public:
    explicit TFmNz990SchJ2(QWidget* parent = nullptr) : TFmNz990SchJPage(parent, u"990 - Sch J p2"_s, u"Page 2"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part II"_s,
               u"Officers, Directors, Trustees, Key Employees, and Highest Compensated Employees"_s);
        // Page 2 is the only Part II page with the Part heading; page 4 repeats the table without
        // it.
        PartIITable(l);
    }
};

// Part III: the statement's lines print over it from line 7 of its grid.
class TFmNz990SchJ3 final : public TFmNz990SchJPage {
public:
    explicit TFmNz990SchJ3(QWidget* parent = nullptr)
        : TFmNz990SchJPage(parent, u"990 - Sch J p3"_s, u"Part III Supplemental Information"_s)
    {
        // Only the name and EIN line is laid out here.
        TPrintLayout l(*this);
        NameAndEIN(l);
    }
};

class TFmNz990SchJ4 final : public TFmNz990SchJPage {
public:
    explicit TFmNz990SchJ4(QWidget* parent = nullptr)
        : TFmNz990SchJPage(parent, u"990 - Sch J p4"_s, u"Part II (continued)"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        // The same table as page 2. LineSlots takes only the person's index, so the slot layout is
        // the same on every Part II page.
        PartIITable(l);
    }
};

// Each page class is registered under its own class name while this file's statics are
// initialised.
const TVelmoClass RegisteredFmNz990SchJ1_11 = RegisterPrintPage<TFmNz990SchJ1_11>(u"TFmNz990SchJ1_11");
const TVelmoClass RegisteredFmNz990SchJ2 = RegisterPrintPage<TFmNz990SchJ2>(u"TFmNz990SchJ2");
const TVelmoClass RegisteredFmNz990SchJ3 = RegisterPrintPage<TFmNz990SchJ3>(u"TFmNz990SchJ3");
const TVelmoClass RegisteredFmNz990SchJ4 = RegisterPrintPage<TFmNz990SchJ4>(u"TFmNz990SchJ4");

}  // namespace
