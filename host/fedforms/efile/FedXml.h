#pragma once
// The federal sections the exempt-organization returns list, and their
// parameter objects (each section's list owns its parameter):
//
//   TxmlFreeMe1120Hdr          the return header's parameters
//   TxmBinaryAttachment        "BinaryAttachment": one document per PDF
//                              attached to the program's return
//   TxmGeneralDependencySmall  "GeneralDependencySmall": one document per
//                              explanation note of a group ("IRS Reg")
//   TxmAffiliateListing        "AffiliateListing": the affiliates of a group
//                              return (grid Name, FEIN, Address, City, State,
//                              Zip, Province, Country, ForZip); for an
//                              extension, the group members listed with its
//                              8868 row
//   TIRS970, TIRS3115          "IRS970", "IRS3115" over the client's lists
//   TIRS8868                   "IRS8868": the extension of the current program
//   TIRSPayment                "IRSPayment": the electronic withdrawal

#include "host/app/efile/XmlForm.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class TCalcSchedule;
class TErrorEntry;
class TQoformInfo;

// ---- parameter objects

class TxmlFreeMe1120Hdr : public TxmlFreeMe {
public:
    TxmlFreeMe1120Hdr(TQoformInfo* demoType, QString returnID, QString irsDiscuss)
        : DemoType(demoType), ReturnID(std::move(returnID)), IRSDiscuss(std::move(irsDiscuss))
    {
    }
    TQoformInfo* DemoType;  // the demographics page: jumps of the header's errors
    QString ReturnID;       // "990", "990EZ", "990N", "990T", "8868", "1120"
    QString IRSDiscuss;     // "Y": the IRS may discuss the return with the preparer
};

// A PDF that goes with a return: the description the return data gives it
// and its file (full path).
struct TPDFAttachment {
    QString Description;
    QString FileName;
};

// The attachments of a program ("990", "990T", "8868", "1120") from DmFed's
// list, and after them the PDFs the program made for this return (the
// 1120's main pages), which are in no list the preparer keeps.
class TxmlFreeMeAttachment : public TxmlFreeMe {
public:
    explicit TxmlFreeMeAttachment(QString prog, QList<TPDFAttachment> made = {})
        : Prog(std::move(prog)), Made(std::move(made))
    {
    }
    QString Prog;
    QList<TPDFAttachment> Made;
};

class TxmGeneralDependencyParam : public TxmlFreeMe {
public:
    TxmGeneralDependencyParam(TCalcSchedule* notes, QString group, bool needed)
        : Notes(notes), Group(std::move(group)), NeededFlag(needed)
    {
    }
    TCalcSchedule* Notes;
    QString Group;
    bool NeededFlag;  // false: the section is never written
};

// The 8868's due-date routine: the return's due date for a fiscal-year end
// and extra months ("mm/dd/yyyy").
class TxmlFreeMe8868 : public TxmlFreeMe {
public:
    explicit TxmlFreeMe8868(std::function<QString(const QDate& fyEnd, int extraMonths)> getDueDate)
        : GetDueDate(std::move(getDueDate))
    {
    }
    std::function<QString(const QDate& fyEnd, int extraMonths)> GetDueDate;
};

// ---- sections

// One "BinaryAttachment" document per attached PDF: its description and
// file name (the file itself travels in the submission package).
class TxmBinaryAttachment : public TxmScheduleDocID {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    int GetItemCount() override;
    void GenXMLItem(int index) override;
    // The document id of the attachment of that description, "" when there
    // is none.
    QString DocIDOfDescription(const QString& description) const;
    // The attachments written, in order.
    const QList<TPDFAttachment>& Attachments() const { return FItems; }

private:
    QList<TPDFAttachment> FItems;
};

// One "GeneralDependencySmall" document per note of the group that says
// anything: the filer's name and EIN, the note's line and regulation
// references, its description and its text.
class TxmGeneralDependencySmall : public TxmScheduleDocID {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    int GetItemCount() override;
    bool NeedItem(int index) override;
    void GenXMLItem(int index) override;

private:
    QString Cell(int index, const QString& column) const;

    TCalcSchedule* FNotes = nullptr;
    bool FNeeded = false;
    QList<int> FRows;
};

// A general explanation of the filer ("GeneralDependencySmall"): its name
// and EIN, the form line or instruction and regulation it explains, its
// description and its text.
void WriteGeneralExplanation(TxmlBaseClass& out, const QString& lineReference, const QString& regulation,
                             const QString& description, const QString& explanation);

// One "AffiliateListingGrp" per affiliate with a name. The grid is the one
// handed over as a TxmlTableRef, or the one a subclass sets in its Create;
// a data object naming an 8868 row (its program-and-extension identifier)
// lists the group members kept with that row.
class TxmAffiliateListing : public TxmFormDocID {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    bool Needed() override;
    void GenXML() override;
    // The affiliates' grid; not owned.
    TCalcSchedule* Grid = nullptr;
};

// A cell's text; "" for a row or a column the list does not have.
QString ScheduleCell(TCalcSchedule* grid, int row, const QString& column);

// A description-and-amount list ("Description", "Amount") as one group per
// row, each with the description and the amount under the tags given. A row
// with neither is left out: an empty group is no entry and fails the schema.
void WriteSimpleSch(TxmlBaseClass* section, const QString& group, const QString& descriptionTag,
                    const QString& amountTag, TCalcSchedule* grid);
// Whether any row of the list holds a description or an amount.
bool HasSimpleData(TCalcSchedule* grid);

// A Schedule L "other" line's statement: one item under itemTag for the
// filer (its name, on one or two lines, and its EIN), holding one group per
// row of the list ("Description", "YrBegin", "YrEnd") with a description or
// an amount: "Desc", "BeginningAmt", "EndingAmt". An amount of 0 typed in a
// row is written: the preparer gave it.
void GetSchLSch(TxmlBaseClass* section, const QString& groupTag, const QString& itemTag, TCalcSchedule* grid,
                const QString& name, const QString& name2, const QString& ein);
// The other deductions Form 1120 figures outside the preparer's list, as
// groups of that list ("Desc", "Amt"): the meals deductible and the
// amortization, each only when it is not zero.
void OtherDeductsSch(TxmlBaseClass* section, const QString& groupTag, qint64 meals, qint64 amortization);

// The client's list of Forms 970 or 3115 as a return files it: the list,
// the return's tax period and how many of the form the return's kind takes
// (0: any number).
class TxmlFedFormList : public TxmlTableRef {
public:
    TxmlFedFormList(TCalcSchedule* table, QDate begin, QDate end, int maxForms = 0)
        : TxmlTableRef(table), Begin(begin), End(end), MaxForms(maxForms)
    {
    }
    QDate Begin, End;
    int MaxForms;
};

// Forms 970 and 3115 of the client's lists, one document per form. The lists
// keep the client's history, carried from year to year: a return files the
// forms of its own year (the year LIFO is first used, the year of change),
// and a form whose year is not given stops it until the preparer gives
// the year. The list is the
// data object's table (TxmlTableRef, with the period and limit of a
// TxmlFedFormList), else Dm3115's.
class TxmFedFormListDocs : public TxmScheduleDocID {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    int GetItemCount() override;
    bool NeedItem(int index) override;
    bool CheckForErrors() override;
    // The row's description, trimmed.
    QString Description(int row) const;

protected:
    struct TFormKind {
        const char16_t* Number;      // "970"
        const char16_t* YearColumn;  // "FirstYear"
        const char16_t* YearCaption; // "first tax year LIFO is used"
    };
    virtual TFormKind Kind() const = 0;
    virtual QObject* ListPage() const = 0;
    // Checks of a row of its own form.
    virtual void CheckRow(TErrorEntry& errors, TQoformInfo* page, int row) {}
    QString Cell(int row, const QString& column) const;
    // "Form 3115 \"Change to accrual\"" or "Form 3115 line 2".
    QString Named(int row) const;
    TCalcSchedule* FList = nullptr;
    QDate FBegin, FEnd;
    int FMaxForms = 0;
};

// Form 970 of each LIFO election: the end of the first tax year LIFO is
// used (the return's) and the goods it applies to.
class TIRS970 : public TxmFedFormListDocs {
public:
    void GenXMLItem(int index) override;

protected:
    TFormKind Kind() const override;
    QObject* ListPage() const override;
};

// Form 3115 of each change of method: the filer, the tax year of change
// (the return's), the change's DCN (line 1a) or, without one, "Other" with
// its description (line 1b), and the net section 481(a) adjustment (line
// 26). The description goes with it as its statement.
class TIRS3115 : public TxmFedFormListDocs {
public:
    void GenXMLItem(int index) override;
    // The DCNs of a line as the IRS takes them (numbers of up to four
    // digits), or none when the text holds anything else.
    static std::optional<QStringList> DCNs(const QString& text);

protected:
    void WriteItem(int index) override;
    TFormKind Kind() const override;
    QObject* ListPage() const override;
    void CheckRow(TErrorEntry& errors, TQoformInfo* page, int row) override;
};

// The description of each form written of a list, as a general explanation
// ("GeneralDependencySmall"): the form, what the description is on it, and
// the text. The form's section is the one its list gives.
template <class TForm>
class TxmFedFormDescription : public TxmScheduleDocID {
public:
    int GetItemCount() override;
    bool NeedItem(int index) override;
    void GenXMLItem(int index) override;

private:
    TForm* Form() const { return FindClassInstance<TForm>(); }
};

// With Form 4562 line 11 blank and a Section 179 deduction beyond the
// return's income (Tdm4562::Sec179BeyondIncomeWarning), a warning filed
// under the screen that holds line 11, "Form 4562": `page4562` is the
// return's Form 4562 page, where the jump lands on line 11.
void AddSec179BeyondIncomeWarning(TErrorEntry& errors, TQoformInfo* page4562, qint64 incomeAfterSec179);

// The supporting documents of Forms 970 and 3115 for a return kind ("990"):
// the descriptions of the Forms 3115 the return holds (a Form 970 has
// nothing the IRS takes as its statement).
void Gen970SupportingXML(TxmForm* list, const QString& kind);
void Gen3115SupportingXML(TxmForm* list, const QString& kind);

// Form 8868 from the extension row of the current program (Dm8868): the
// return code, then the exempt organization's automatic extension (books in
// care of, group, extended due date, short-year reasons, tentative tax,
// payments and balance due). The extended due date is the row's, else the
// return's due date plus six months from the data object's routine
// (TxmlFreeMe8868).
class TIRS8868 : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    void GenXML() override;
    // The row of the current program's extension, -1 when there is none.
    static int ExtensionRow();
};

// The electronic withdrawal of the payment record of the build under way
// (TBankInformation::Current); not needed without one, without the
// withdrawal chosen or without an amount due. A withdrawal chosen with the
// account incomplete is reported by CheckForErrors, never left out.
class TIRSPayment : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;
};
