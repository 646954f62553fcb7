#pragma once
// The e-file sections of the federal forms a return carries beside its own
// (Form 4562, Schedule D, 2220, 4797, the foreign tax credit, minimum tax
// and general business credit forms). Each writes what its federal module
// holds and is needed only when the module holds a figure of its own: the
// figures the return hands a module are shown on the form, but never make
// a form go out on their own.
//
// The modules keep most forms as their totals, so most sections write the
// form's summary lines; the detail the modules do not keep (the sales of
// Form 4797 line 2, the credits' component lines) is not written.

#include "host/app/efile/XmlForm.h"
#include "host/runtime/calc/CalcItem.h"

#include <QString>

#include <vector>

class TErrorEntry;
class TQoformInfo;

class ICalcElement;
class TCalcElement;
class TCalcSchedule;

// ---- figure forms

// One line of a figure form: a leaf written when its element holds a value,
// or the start ("<Tag") or end (">Tag") of a group written only around a
// leaf that is. `Own` lines are the module's own entries and results: a
// form is needed only when one of them holds an amount other than zero.
struct TXmlFigure {
    QString Tag;  // none: a figure that makes the form but has no element of its own
    const ICalcElement* Element = nullptr;  // none when the module is not there
    bool Own = true;
};

// A form written from a list of figures, in schema order.
class TxmFedFigures : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;
    // The lines in schema order; a subclass answers them from its module.
    virtual std::vector<TXmlFigure> Figures() const = 0;

protected:
    // Lines [from, to) of the list.
    void WriteFigures(const std::vector<TXmlFigure>& lines, size_t from, size_t to);
    // One line with a value: its element's text under the tag.
    virtual void WriteFigure(const TXmlFigure& line);
};

// Schedule D of Form 1120 and of Form 1041 (DmSchD). The sales of each
// part go out as lines 1a (8a), the totals of Forms 1099-B with basis
// reported and no adjustment, and by the box of Form 8949 they were reported
// in (lines 1b to 3 and 8b to 10). Sales entered as one total, or on Form
// 8949 without their box, stop the return: they would go out on no line.
class TxmSchDFigures : public TxmFedFigures {
public:
    // Where the checks of Schedule D and Form 8949 send the preparer: the
    // Schedule D page (the 1120's, or the 990-T's of either form), on it
    // the Form 8949 sales list.
    static TQoformInfo* SchDPage();
    static QString SchDScreen() { return QStringLiteral("Schedule D screen"); }
    static QString SalesListControl() { return QStringLiteral("grso8949"); }


protected:
    // A part's line 1a (8a) and its sales entered as one total.
    struct TSalesLines {
        const ICalcElement *Proceeds, *Cost, *Gain;
        const TCalcElement* OneTotal;
    };
    virtual TSalesLines SalesLines(bool longTerm) const = 0;
    void WriteSalesByBox(bool longTerm);
    // The lines with each part's sales ahead of it: Part I's lines are
    // [0, partII), Part II's the rest.
    void WriteParts(const std::vector<TXmlFigure>& lines, size_t partII);
    // Names each total entered as one and each sale naming no box, on the
    // Schedule D page.
    bool CheckSalesByBox();
};
class TIRS1120SchD : public TxmSchDFigures {
public:
    bool CheckForErrors() override;
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;

protected:
    TSalesLines SalesLines(bool longTerm) const override;
};
// Form 1041's schedule, as a trust's 990-T carries it: Parts I and II,
// Part III in columns (2) and (3) (the module's figures are the trust's
// own: nothing of them is the beneficiaries'), Part IV, and Part V's lines
// the module figures (21 to 27, and 45) where the tax is figured in Part V.
class TIRS1041SchD : public TxmSchDFigures {
public:
    bool CheckForErrors() override;
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;

protected:
    TSalesLines SalesLines(bool longTerm) const override;
};
// Schedule I of Form 1041 (Dm1041SchI): lines 1, 3 and 7 of Part I and
// Part III.
class TIRS1041SchI : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};
// Forms 1116 (Dm1116) and 1118 (Dm1118). Form 1118 is one document per
// category: its data object's text is the row of Dm1118.so1118 (none: the
// first); the document writes that 1118's category and its schedules A to
// G as far as the module keeps them, the first also the summary of the
// separate credits.
// Form 1116 is one document per form of Dm1116.so1116 (its data object's
// text the row; none: the first), with its category's box and Part III as
// the module figures it: line 17 is the foreign income entered, line 23
// line 21; the first form carries Part IV: with several forms, each
// category's credit on its line 25 to 31 and their sum on line 32, then
// lines 33 and 35, the credit of all the forms.
class TIRS1116 : public TxmFedFigures {
public:
    // Line 19, the fraction, goes out as the decimal the form takes.
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;
};
// The Form 1116 box of a category ("a" .. "g"); empty for none.
QString Form1116CategoryTag(const QString& letter);
// Form 8801 (Dm8801), a trust's: Parts I, II and III line by line as the
// module figures them (Part III only once one of its entries holds a
// figure), each line the form skips left out.
class TIRS8801 : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;
};
class TIRS1118 : public TxmFedFigures {
public:
    // A single line of Schedule A the IRS's schedule has no code for.
    bool CheckForErrors() override;
    // The category, Schedule A by row with Schedule B Part I's taxes,
    // Schedule B with Part I's totals of the taxes withheld and paid by
    // kind and the box of the basis the credit is claimed on ahead of the
    // figures, then Schedules C to G (FedXml1118.cpp).
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;
};
// A column of a module's table and the IRS's element it goes out as.
struct TXmlColumn {
    const char16_t* Column;
    const char16_t* Tag;
};
// The column's total over the table's rows; empty when no row holds a value.
QString XmlColumnTotal(TCalcSchedule* table, const char16_t* column);
// The row of Dm1118.so1118 a Form 1118 document is written for: the data
// object's text, the first row when it names none; -1 when there is no
// such row.
int Form1118Row(const TxmlFreeMe* dataObject);
// The row of the table a document is written for, the same way.
int DataObjectRow(const TxmlFreeMe* dataObject, const TCalcSchedule* table);
// An identifying number written as a social security number is (123-45-6789):
// a person's; an EIN is a business's.
bool IsSSNFormat(const QString& tin);
// Form 2220 (Dm2220): needed only when a penalty is due and the preparer
// did not say none is.
class TIRS2220 : public TxmFedFigures {
public:
    bool Needed() override;
    std::vector<TXmlFigure> Figures() const override;
};
// Form 4797 (Dm4797): the sales of Part I (line 2: business property
// held more than a year, no depreciation recaptured) and of Part II (line
// 10: held a year or less), and the form's totals. The sales with recapture
// are in the totals only: the register keeps no Part III detail.
class TIRS4797 : public TxmFedFigures {
public:
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;

private:
    void WriteSales(bool heldLong);
};
// Form 4626 (Dm4626), Form 3800 (Dm3800) and the credits. Form 4626 goes
// out under the names of its year: Part II in its group, Part III, Part IV
// Section I with its adjustments, and from 2024 Part VI with the
// corporations of Schedule A.
class TIRS4626 : public TxmFedFigures {
public:
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;

private:
    int Year() const;
};
// Schedule A of Form 4626 (2024 on): each controlled foreign corporation
// of Dm4626.so4626SchA holding an entry, and the schedule's totals.
class TIRS4626ScheduleA : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;
};
// Form 3800 of return years 2023 on: Parts I and II, each credit the module
// gathers on its own line of Part III (the expired ones on their carryforward
// line of Part IV), and the elective payment on Part III's totals.
// The rows of the module's line detail go out one by one after the line's
// own credit, each in the group of its line of the return's year.
class TIRS3800 : public TxmFedFigures {
public:
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;
    // The group of Part III line `line` ("1zz") in the form of `year`
    // (2023 on); "" for a line the year's form reserves.
    static QString LineGroup(const QString& line, int year);

private:
    void WriteLineDetail(const QString& line);
};
// Form 3468: from 2023 one document per form of the module's list (a form
// per facility or property), its data object the row; before, and while
// the return's one form is not in the list, the one form. From 2024 a
// facility's document is its lines (Parts I to VII), in the order of the
// form, each under its element of the year (Xml3468Supp.cpp).
class TIRS3468 : public TxmFedFigures {
public:
    bool Needed() override;
    // From 2024: a line refused as entered, a facility without lines (the
    // IRS takes no total of its own), or a credit entered that its lines do
    // not give, names the facility and the line.
    bool CheckForErrors() override;
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;
    // The documents the return lists.
    static int Forms();
};
// Form 4136: line 17. A fuel listed on no line of the form, or with
// gallons that are no number, would be left out of it: it names the row.
// Form 4136: each line of the fuels listed, at the rates of the return's
// year (its gallons, or a group per fuel where the claimant states the
// type of use, then the credit of the line or of the lines the form
// brackets together), and line 17.
class TIRS4136 : public TxmFedFigures {
public:
    // Fuels listed for a year whose rates are not known bring the form, to
    // be refused rather than left out without a word.
    bool Needed() override;
    // A year whose rates are not known, and a fuel on no line of the form
    // or without gallons that are a number, are named.
    bool CheckForErrors() override;
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;
};
class TIRS4255 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};
// Form 6765 (Dm6765): Sections C and D. The credit of Section A or B is
// line 36 (no credit for differential wage payments is kept) and line 38;
// an election of the payroll tax credit checks line 41's box.
class TIRS6765 : public TxmFedFigures {
public:
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;
};
class TIRS8844 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};
// Form 8845 goes out through return year 2022 only (TDm3800::Form8845Files).
class TIRS8845 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};
// Form 8941 (Dm8941): the credit on the line of the filer's kind, a
// tax-exempt employer's (the data object's text "TaxExempt": the 990-T's)
// on the last line, any other's on the line it carries to Form 3800.
class TIRS8941 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};

// Form 4952 (Dm4952) and Form 8995 (Dm8995).
class TIRS4952 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};
class TIRS8995 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};

// Form 8995-A, where the deduction is figured on it (Using8995A). The module
// keeps the totals of the trades, businesses and aggregations, not each
// one, so the form goes out with its total lines: line 16, Part III's line
// 22 within the phase-in range, and Part IV.
class TIRS8995A : public TxmFedFigures {
public:
    bool Needed() override;
    std::vector<TXmlFigure> Figures() const override;

private:
    // The lines the module does not keep, figured as the print figures them.
    mutable TCalcElement FComponent{QStringLiteral("TotalQBIComponent")};
    mutable TCalcElement FAboveThreshold{QStringLiteral("AboveThreshold")};
    mutable TCalcElement FREITNet{QStringLiteral("REITNet")};
    mutable TCalcElement FREITComponent{QStringLiteral("REITComponent")};
    mutable TCalcElement FBeforeLimit{QStringLiteral("BeforeLimit")};
    mutable TCalcElement FAboveCapGain{QStringLiteral("AboveCapGain")};
};

// Schedule C of Form 8995-A, where its page is in use: the qualified
// business loss carried in from prior years and the one carried to next
// year (the module nets its trades' losses as one).
class TIRS8995AScheduleC : public TxmFedFigures {
public:
    bool Needed() override;
    std::vector<TXmlFigure> Figures() const override;
};

// Form 8283, Section A: one group per donation of property (a row of
// Dm8283's list that is not cash), with its donee, description and value.
// Needed when the property given is over 500 dollars, as the form asks.
// CheckForErrors stops a row that would go out without its donee or its
// description, or with a donee the IRS refuses; each problem
// names the row ("row,column") on the federal contributions list page.
class TIRS8283 : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;

private:
    // Section B: the kind of property, its items with each one's answers to
    // Part II, the appraiser and the donee.
    void GenSectionB();
    // An item without its description, a date acquired that is no month,
    // a text longer than the IRS takes: each names the item and the column.
    // An address the IRS would not take (line 4c's incomplete, a country it
    // does not know) names its field.
    void CheckSectionB(TErrorEntry& errors, TQoformInfo* page);
    // Part III: a row without the letter of a property of Part I or without
    // its description, or a description longer than the IRS takes.
    void CheckPartThree(TErrorEntry& errors, TQoformInfo* page);
};

// One statement per item of Form 8283, Section B, with a Yes to a question
// of line 5 and the terms of the agreement or understanding regarding the
// restriction entered.
class TxmRestrictedUseStatement : public TxmScheduleDocID {
public:
    int GetItemCount() override;
    bool NeedItem(int index) override;
    void GenXMLItem(int index) override;
};

// The tax returns where the contributions were originally reported, one
// statement each.
class Txm8283OrigRptList : public TxmScheduleDocID {
public:
    int GetItemCount() override;
    void GenXMLItem(int index) override;
};

// Part II of Section B answered for more than one item: the form asks for a
// statement, one per item with its answers.
class Txm8283PartialInterestMultiProp : public TxmScheduleDocID {
public:
    int GetItemCount() override;
    void GenXMLItem(int index) override;
};

// The statements Form 8283 calls for, listed on the return (kind "1120" or
// "990T") after its forms, and the form's notes, listed with the return's
// other notes.
void Gen8283SupportingXML(TxmForm* list, const QString& kind);
void Gen8283Notes(TxmForm* list, QStringList& listed);

// ---- Form 4562

// What the return's Form 4562 sections are given: the description of the
// return's Section 179 summary (the activity text of a form without one);
// for the Schedule A forms, the 990-T's activity grid; for the return's own
// forms, the return's overrides of their depreciation and amortization.
class T4562xmlFreeMe : public TxmlFreeMe {
public:
    T4562xmlFreeMe(QString summaryDescription, TCalcSchedule* activities, const ICalcElement* deprecOvr = nullptr,
                   const ICalcElement* amortOvr = nullptr)
        : TxmlFreeMe(std::move(summaryDescription)), Activities(activities), DeprecOvr(deprecOvr), AmortOvr(amortOvr)
    {
    }
    TCalcSchedule* Activities;  // not owned; none for the return's own forms
    const ICalcElement* DeprecOvr;  // not owned; none: the return takes the forms' figures
    const ICalcElement* AmortOvr;
};

// The Forms 4562 of one activity of dm4562: the return's own (listed under
// the name "Return") or the 990-T Schedule A's ("SchA"). Of each activity
// the preparer's forms go out when any holds a figure, else the register's,
// as the return takes its depreciation. Part I, the Section 179 summary of
// the whole return, goes on the return's first form.
//
// Schedule A's forms are one item per activity row, and the row's document
// is found by its row (GetScheduleDocIDNamed("IRS4562", "SchA", row)). A
// form whose depreciation or amortization the return typed over (a row's,
// or the return's own) goes out no more than it prints: the form would not
// be what the return's line says (TWhich4562::Overridden).
class TIRS4562 : public TxmScheduleDocID {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    int GetItemCount() override;
    bool NeedItem(int index) override;
    void GenXMLItem(int index) override;
    // The id of the form of a Schedule A activity (its row), "" when the
    // activity has none.
    QString ActivityDocID(int activityRow) const { return SchA() ? GetDocIDReference(activityRow) : QString(); }

private:
    bool SchA() const { return Name() == u"SchA"; }
    // The activity of the asset register the forms are written for.
    int Activity() const;
    // The forms written for the activity: the preparer's when any holds a
    // figure, else the register's.
    TCalcSchedule* Forms() const;
    bool ManualForms() const;
    // The calculator row of a form: its line 22 and amortization.
    QString CalcFigure(int form, const QString& column) const;
    void WritePart1();

    QString FSummaryDescription;
    TCalcSchedule* FActivities = nullptr;
    const ICalcElement* FDeprecOvr = nullptr;
    const ICalcElement* FAmortOvr = nullptr;
};

// The id of the Form 4562 of a Schedule A activity (its row) in the return
// of the section, "" when the activity has none.
QString Form4562OfActivity(const TxmForm& any, int activityRow);
