#pragma once
// The e-file sections of the corporation's credit, casualty, installment,
// exchange and look-back forms. Like the other figure forms, each writes
// what its federal module holds and is needed only for a figure of the
// module's own.
//
// The modules keep each of these forms as the figure it hands the return
// (a credit, a gain, an interest): the lines that figure comes from are
// worked on the form itself and are not written. A form whose module holds
// none of its lines is never needed, so that no empty document stands in
// for one the preparer has to attach.

#include "host/fedforms/PostalAddress.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/fedforms/efile/FedXmlForms.h"

class TQoformInfo;
class TCalcSchedule;

// Form 1118, Schedule I (reduction of foreign oil and gas taxes), one
// document per 1118 like the form: its data object's text is the row of
// Dm1118.so1118 (none: the first). The category, Part I's rows that hold
// an amount (by corporation, or section 863(b)'s single line) with the column totals,
// and Parts II and III from the 1118's figures (FedXml1118Sch.cpp).
// Needed when the schedule holds an amount.
class TIRS1118ScheduleI : public TxmFormDocID {
public:
    bool Needed() override;
    // A row of a single line other than section 863(b) income's.
    bool CheckForErrors() override;
    void GenXML() override;
};
// Schedule L (foreign tax redeterminations), one document per category
// (and country) the schedule is kept for: its data object's text is the
// row of Dm1118.so1118SchL (none: the first). Parts I and II a group per
// payor and relation back year with their totals, Part III a group per
// back year of the changes by tax type, Part IV the U.S. tax liability's
// (FedXml1118Sch.cpp). Needed when the category holds an entry.
class TIRS1118ScheduleL : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;
};

// The statements the preparer attached to the 1118s: the explanations of
// Schedule B, the Schedule I carryover computation, the Schedule G
// reductions and each Schedule I row's taxes, one "GeneralDependencySmall"
// each, naming the 1118's category and the form's line.
class Txm1118Explanations : public TxmScheduleDocID {
public:
    int GetItemCount() override;
    bool NeedItem(int index) override;
    void GenXMLItem(int index) override;

private:
    struct TNote {
        int Form;
        TCalcSchedule* Notes;
        int Row;
        int SchIRow;  // -1: the 1118's own notes
    };
    std::vector<TNote> Collect() const;
    std::vector<TNote> FNotes;
};
// Lists the 1118 statements in the return's list, when it holds a Form 1118.
void Gen1118SupportingXML(TxmForm* list);

// What Form 2439's section is given: the page of Schedule J, where the
// credit for the tax paid is taken (Dm2439 keeps the form as one record of
// figures, read through the module).
class TxmlFreeMe2439 : public TxmlFreeMe {
public:
    explicit TxmlFreeMe2439(TQoformInfo* schJ) : SchJ(schJ) {}
    TQoformInfo* SchJ;  // not owned
};

// Form 2439, the notice of undistributed long-term capital gains, as the
// shareholder (the filer) received it: the filer's name and EIN, the gains
// and the tax the company paid. The company's own name and EIN are not kept.
class TIRS2439 : public TxmFedFigures {
public:
    bool CheckForErrors() override;
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;
};

// Forms 3468 and 3800 of the years before 2023. Form 3800 writes the
// lines the IRS reads under their names (the carryforward into the year,
// the taxes the credit is limited by, the credit allowed); the year's
// credits form by form are not kept apart by the module and are not
// written.
class TIRS3468Old : public TIRS3468 {};
class TIRS3800Old : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};

// Form 4684: Section B, the properties of every casualty (Part I) and each
// casualty's gain or loss with what goes to Form 4797 (Part II); Section C,
// a group for each Ponzi-type scheme.
class TIRS4684 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;

protected:
    // Line 46, typed as a percent, goes out as the ratio the IRS takes.
    void WriteFigure(const TXmlFigure& line) override;
};

// Form 5884, the work opportunity credit (DmFed's).
class TIRS5884 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};

// Form 6252 of one installment sale (the row of the module's list its
// parameter names, the first without one): the sale as lines 1 to 4 give it
// (line 4 from 2024), the year's installment sale income, the part that is
// recapture (to Form 4797 as ordinary gain) and the rest (to Form 4797 or
// Schedule D).
class TIRS6252 : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;
};

// Form 8586, the low-income housing credit, and the Form 8609-A of its
// building: the lines as entered (FedXmlFormLines.cpp), needed when any
// holds an entry.
class TIRS8586 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};
class TIRS8609A : public TxmFormDocID {
public:
    bool Needed() override;
    // Line B's box and the answers C to E the IRS requires, and a rate or a
    // building number it would refuse, each named.
    bool CheckForErrors() override;
    void GenXML() override;
};

// An address of someone other than the filer, abroad or not.
bool AddPostalAddress(TxmlBaseClass& writer, const QString& usName, const QString& foreignName,
                      const TPostalAddress& address);

// The multiple building project schedule of Form 8586: each building of
// the project the module lists, with its name, address, BIN, the project's
// aggregate credit and the credit allocated to it.
class TxmMultipleBuildingsProjectSchedule : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;
};

// Form 8697, the look-back interest: the filing year's income as reported,
// the change, the income and tax recomputed, and the interest owed (a
// refund negative).
// The prior years redetermined go out one group each, with the totals of
// their interest lines.
class TIRS8697 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
    bool Needed() override;
    // A prior year whose year ended is not a month and year is named.
    bool CheckForErrors() override;
    void GenXML() override;

private:
    // A part's totals of interest due and refunded, with the net owed when
    // it is the part in use.
    void WritePartTotals(const QString& group, TCalcSchedule* part, const ICalcElement* owed);
};

// Form 8697's statements, written with the return when the form goes with
// it: the alternative method of interest computation, step by step with
// its amount, and the pass-through entities with their identifying number.
class TxmAltMethodInterestComputationStatement : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;
};
class TxmIdentificationOfPassThroughEntitiesStatement : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;
};

// Form 8697's schedules of the contracts whose look-back adjusts the prior
// years' income (Dm8697.so8697Contracts), one document each, the rows of
// its schedule (TDm8697::ContractRows) each with its years. Needed once a
// row goes on it.
class TxmLongTermContractsScheduleBase : public TxmFormDocID {
public:
    bool Needed() override;
    // A year that is no year, an entry the schedule has no place for.
    bool CheckForErrors() override;
    void GenXML() override;

protected:
    explicit TxmLongTermContractsScheduleBase(int schedule) : FSchedule(schedule) {}

private:
    int FSchedule;
};
template <int Schedule>
class TxmLongTermContractsSchedule final : public TxmLongTermContractsScheduleBase {
public:
    TxmLongTermContractsSchedule() : TxmLongTermContractsScheduleBase(Schedule) {}
};
// The tag and document name of each schedule, by TDm8697::TContractSchedule.
struct TLongTermContractsDocument {
    QString Tag, Name;
};
TLongTermContractsDocument LongTermContractsDocument(int schedule);

// A prior year as the IRS writes a year ("2021" of "2021", "12/2021" or
// "12/21"); empty when it holds none.
QString LookBackYear(const QString& text);

// The year ended a prior year's row holds, as the IRS writes a year and
// month ("2021-12" of "12/2021" or "12/21"); empty when it holds no such date.
QString LookBackYearMonth(const QString& text);

// Form 8824 of one like-kind exchange (the row of the module's list its
// parameter names, the first without one): Parts I to III as entered and
// figured, the lines of the return year's form. Needed when the exchange
// holds an entry.
class TIRS8824 : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;
};

// The credit forms whose module keeps the credit alone: Forms 8826, 8846,
// 8881 (Part I) and 8882, each on the line that goes to Form 3800.
// A negative credit on Forms 8826 and 8846, which the IRS refuses, is
// reported on the form's page.
class TIRS8826 : public TxmFedFigures {
public:
    bool CheckForErrors() override;
    std::vector<TXmlFigure> Figures() const override;
};
// Form 8846. The computation of the tips of employees whose wages passed
// the social security wage base is line 4's statement: with it, line 4's box
// goes out referring to it.
class TIRS8846 : public TxmFedFigures {
public:
    bool CheckForErrors() override;
    std::vector<TXmlFigure> Figures() const override;
    void GenXML() override;
};
class TIRS8881 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};
class TIRS8882 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};

// Form 8827, the credit for prior-year minimum tax (Dm8827): the credit
// carried into the year, the regular tax less credits it is limited by,
// the year's credit (Schedule J, line 5d) and what carries on. Needed when
// a credit is available. From 2024 the form's lines differ (see Figures).
class TIRS8827 : public TxmFedFigures {
public:
    std::vector<TXmlFigure> Figures() const override;
};
// Form 8866, the look-back interest on property depreciated under the
// income forecast method (Dm8866): the net interest owed, line 10, which
// the return takes on Schedule J. The years redetermined are worked on the
// form and not kept by the module. Interest due to the corporation is
// claimed on a Form 8866 filed on its own, never with the return: the
// form goes with the return only for interest owed.
// Form 8866: the filing year's computation, each prior year redetermined
// (Part I's lines 1 to 8), the totals of lines 7 and 8 and line 9.
class TIRS8866 : public TxmFedFigures {
public:
    bool Needed() override;
    // A prior year whose year ended is not a month and year is named.
    bool CheckForErrors() override;
    void GenXML() override;
    std::vector<TXmlFigure> Figures() const override;
};
