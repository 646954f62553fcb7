// The print pages of Schedule E (schools): page 1 in its layouts before and
// from 2022, and the statement page the schedule's statement prints over.

#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/NPrintSchE.h"

using namespace Qt::StringLiterals;

namespace {

// Qualifies an element name with the Schedule E data module. BoldHeaderAndSlots relies on this
// same prefix to tell answers apart from everything else.
QString SchE(const QString& name) { return u"Dm990SchE."_s + name; }

// Base of the Schedule E pages. The subclass passes the tax year, which is how page 1 can print in
// two layouts.
class TFmNz990SchEPage : public TFmNz990Page {
protected:
    TFmNz990SchEPage(QWidget* parent, const QString& taxForm, const QString& taxYear, const QString& pageCaption)
        : TFmNz990Page(parent, taxForm, taxYear, u"Schedule E (Form 990)"_s, pageCaption)
    {
        SetHeader(u"Schedule E (Form 990)"_s, u"Schools"_s, pageCaption);
    }

    // Bold print for the name, the EIN and the explanations; the answers
    // keep the form's own type.
    void BoldHeaderAndSlots()
    {
        // Compares each element's CalcNm with the prefix SchE adds, ignoring case. Elements bound
        // to "Dm990SchE." names keep their print handler, and every other element, such as the
        // slot text areas, gets the bold hook. It sees only elements already placed, so it must
        // run after the last line.
        for (TQoElement* element : Elements())
            if (!element->CalcNm.startsWith(u"Dm990SchE."_s, Qt::CaseInsensitive))
                element->OnPrint = [this](TQoElement* sender) { ShouldBeBold(sender); };
    }
};

class TFmNz990SchE1 : public TFmNz990SchEPage {
protected:
    TFmNz990SchE1(QWidget* parent, const QString& taxYear, const QString& line7)
        : TFmNz990SchEPage(parent, u"990 - Sch E p1"_s, taxYear, u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part I"_s, u"Schools"_s);
        l.Columns(1, 60);
        // Binds a Yes/No line to a schedule element by its short name.
        const auto yesNo = [&l](const QString& line, const QString& caption, const QString& element) {
            l.YesNo(line, caption, SchE(element));
        };
        // Collects slots first to first + lines - 1 and places them as one text area
        // SchEPrint::AreaWidth wide. For example, first 5 with 2 lines reads slots 5 and 6.
        const auto area = [&l](int first, int lines) {
            QStringList slots;
            for (int n = first; n < first + lines; ++n)
                slots << Slot(n);
            l.Lines(QString(), QString(), slots, SchEPrint::AreaWidth);
        };
        yesNo(u"1"_s,
              u"Does the organization have a racially nondiscriminatory policy toward students by statement in its "
              u"charter, bylaws, other governing instrument, or in a resolution of its governing body?"_s,
              u"ceENoDscrmPolcyYN"_s);
        yesNo(u"2"_s,
              u"Does the organization include a statement of its racially nondiscriminatory policy toward students in "
              u"all its brochures, catalogues, and other written communications with the public dealing with student "
              u"admissions, programs, and scholarships?"_s,
              u"ceENoDscrmWritnYN"_s);
        yesNo(u"3"_s,
              u"Has the organization publicized its racially nondiscriminatory policy through newspaper or broadcast "
              u"media during the period of solicitation for students, or during the registration period if it has no "
              u"solicitation program, in a way that makes the policy known to all parts of the general community it "
              u"serves? If \"Yes,\" please describe. If \"No,\" please explain. If you need more space, use Part II."_s,
              u"ceENoDscrmMediaPubYN"_s);
        area(1, SchEPrint::Line3Lines);
        // The empty slot list prints the number and caption with no text under them, as the
        // heading of 4a to 4d.
        l.Lines(u"4"_s, u"Does the organization maintain the following:"_s, {});
        yesNo(u"a"_s, u"Records indicating the racial composition of the student body, faculty, and administrative "
                      u"staff?"_s,
              u"ceERecRaclDemogrYN"_s);
        yesNo(u"b"_s, u"Records documenting that scholarships and other financial assistance are awarded on a racially "
                      u"nondiscriminatory basis?"_s,
              u"ceERecRaclFinAwrdYN"_s);
        yesNo(u"c"_s, u"Copies of all catalogues, brochures, announcements, and other written communications to the "
                      u"public dealing with student admissions, programs, and scholarships?"_s,
              u"ceECpyWrittenPubsYN"_s);
        yesNo(u"d"_s, u"Copies of all material used by the organization or on its behalf to solicit contributions?"_s,
              u"ceECpyMatrlSolcitYN"_s);
        l.Note(u"If you answered \"No\" to any of the above, please explain. If you need more space, use Part II."_s);
        area(5, SchEPrint::Line4Lines);
        l.Lines(u"5"_s, u"Does the organization discriminate by race in any way with respect to:"_s, {});
        yesNo(u"a"_s, u"Students' rights or privileges?"_s, u"ceEOrgDscrmStudYN"_s);
        yesNo(u"b"_s, u"Admissions policies?"_s, u"ceEOrgDscrmAdmissYN"_s);
        yesNo(u"c"_s, u"Employment of faculty or administrative staff?"_s, u"ceEOrgDscrmEmployYN"_s);
        yesNo(u"d"_s, u"Scholarships or other financial assistance?"_s, u"ceEOrgDscrmScholFinYN"_s);
        yesNo(u"e"_s, u"Educational policies?"_s, u"ceEOrgDscrmEdPolicyYN"_s);
        yesNo(u"f"_s, u"Use of facilities?"_s, u"ceEOrgDscrmUseFacilYN"_s);
        yesNo(u"g"_s, u"Athletic programs?"_s, u"ceEOrgDscrmAthltProgYN"_s);
        yesNo(u"h"_s, u"Other extracurricular activities?"_s, u"ceEOrgDscrmOthrXcurYN"_s);
        l.Note(u"If you answered \"Yes\" to any of the above, please explain. If you need more space, use Part II."_s);
        area(7, SchEPrint::Line5Lines);
        yesNo(u"6a"_s, u"Does the organization receive any financial aid or other assistance from any government "
                       u"agency?"_s,
              u"ceEOrgRecvGovFinAidYN"_s);
        yesNo(u"b"_s, u"Has the organization's right to such aid ever been revoked or suspended?"_s,
              u"ceEGovFinAidRevokSuspYN"_s);
        l.Note(u"If you answered \"Yes\" on either line 6a or line 6b, explain on Part II."_s);
        // line7 is spliced into the caption between "covering racial " and the question mark.
        yesNo(u"7"_s,
              u"Does the organization certify that it has complied with the applicable requirements of sections 4.01 "
              u"through 4.05 of Rev. Proc. 75-50, 1975-2 C.B. 587, covering racial "_s
                  + line7 + u"? If \"No,\" explain in Part II."_s,
              u"ceEOrgCertComplyYN"_s);
        // Last step of the constructor, so it sees every element page 1 placed.
        BoldHeaderAndSlots();
    }
};

// Return years up to 2021.
class TFmNz990SchE_20 final : public TFmNz990SchE1 {
public:
    explicit TFmNz990SchE_20(QWidget* parent = nullptr) : TFmNz990SchE1(parent, u"2021"_s, u"nondiscrimination"_s) {}
};

// From 2022 line 7 names the revenue procedure that modified Rev. Proc. 75-50.
class TFmNz990SchE_22 final : public TFmNz990SchE1 {
public:
    explicit TFmNz990SchE_22(QWidget* parent = nullptr)
        : TFmNz990SchE1(parent, u"2023"_s,
                        u"nondiscrimination (as modified by Rev. Proc 2019-22, 2019-22 IRB 1260)"_s)
    {
    }
};

// Part II, supplemental information: the statement's lines print over it
// from line 7 of its grid.
class TFmNz990SchE2 final : public TFmNz990SchEPage {
public:
    // Places no lines beyond the header band and the name and EIN.
    explicit TFmNz990SchE2(QWidget* parent = nullptr)
        : TFmNz990SchEPage(parent, u"990 - Sch E p2"_s, u"2023"_s, u"Part II"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        BoldAll();
    }
};

// Registered through TVelmoClass's constructor with a factory lambda that makes a new page for the
// given parent.
const TVelmoClass RegisteredFmNz990SchE_20(u"TFmNz990SchE_20",
                               [](QWidget* parent) -> QWidget* { return new TFmNz990SchE_20(parent); });
const TVelmoClass RegisteredFmNz990SchE_22(u"TFmNz990SchE_22",
                               [](QWidget* parent) -> QWidget* { return new TFmNz990SchE_22(parent); });
const TVelmoClass RegisteredFmNz990SchE2(u"TFmNz990SchE2", [](QWidget* parent) -> QWidget* { return new TFmNz990SchE2(parent); });

}  // namespace
