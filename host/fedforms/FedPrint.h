#pragma once
// Printing the federal forms the returns share: the Form 8868 pages and the
// Form 8879-TE page class.

#include <QString>

class TPrintPageForm;
class TQoformInfo;

// The page class of the e-file signature authorization from return year
// 2021 (Form 8879-TE).
QString Print8879TEGetClassName();

// The body of an e-file signature authorization page, which the 8879-EO
// (return years up to 2020) and the 8879-TE share: the heading with the
// tax year, Part I (the return and its figure), Part II (the officer's
// declaration and PIN) and Part III (the ERO's EFIN and PIN). The print
// slots are those the return's 8879 print event fills; the paths below are
// what differ between the two.
struct T8879Layout {
    QString FormName;       // "Form 8879-EO"
    QString Title;
    QString TaxForm;        // the background
    QString TaxYear;
    QString FYBegin;        // the fiscal year's dates, as the heading prints them
    QString FYEndMonthDay;
    QString FYEndYear;
    // The officer's title on a line of its own; empty when the officer's
    // name slot carries the title too.
    QString OfficerTitle;
};
void Lay8879Page(TPrintPageForm& page, const T8879Layout& layout);

// Makes the federal forms' print pages known to the host by class name.
// CreateFederalForms calls it; a second call changes nothing.
void RegisterFederalPrintPages();

// The print slots of the Form 8868 page ("DmCommon.cePrint" + slot), as
// Print8868Print fills them from the extension's row.
enum T8868Slot {
    s8868CityLine = 1,        // the organization's city, state and ZIP (or foreign city line)
    s8868ReturnCode = 7,      // the two-digit code of the return extended
    s8868BooksName = 8,       // the books are in the care of
    s8868BooksAddress = 9,
    s8868BooksCity = 10,
    s8868Telephone = 11,
    s8868Fax = 12,
    s8868NoUSOffice = 14,     // box: no office or place of business in the U.S.
    s8868GroupNumber = 15,    // the group exemption number (GEN)
    s8868WholeGroup = 16,     // box: the extension is for the whole group
    s8868PartOfGroup = 17,    // box: for part of the group (members listed)
    s8868ExtendedTo = 18,     // line 1: the date the extension runs to
    s8868CalendarBox = 19,
    s8868CalendarYear = 20,
    s8868TaxYearBox = 21,
    s8868TaxYearBegin = 22,
    s8868TaxYearEnd = 23,
    s8868InitialReturn = 24,  // line 2: why the year is shorter than 12 months
    s8868FinalReturn = 25,
    s8868ChangeInPeriod = 31,
    s8868TentativeTax = 32,   // line 3a
    s8868Payments = 33,       // line 3b: refundable credits, estimated tax and prior overpayment
    s8868BalanceDue = 34,     // line 3c
    s8868ReturnType = 35,     // the return extended, in words
    s8868Country = 36,        // "Ctry: " + the organization's foreign country
};

// The print preparation of Form 8868: one page "Form 8868 (990)" or
// "Form 8868 (990T)" for each extension the return files (its row's
// "FileIt"), as temporary descriptors of the host's form list whose
// PageParam is the row; an extension not filed prints nothing.
void PrintPrepare8868();
// The print event of those pages: the print slots of TFmNz8868_16 from
// the extension's row. Raises an Exception when the row is no longer there.
void Print8868Print(TQoformInfo* sender);
// The Form 8868 pages and the supplemental pages of the extension.
bool Is8868Page(const TQoformInfo* page);

// The two-digit code of the return an extension is for ("01" for Form 990
// or 990-EZ, "07" for a corporation's 990-T ...), by the return the preparer
// chose; "" for none.
QString ReturnCode8868(const QString& extensionType);
