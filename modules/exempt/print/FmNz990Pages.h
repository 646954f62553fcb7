#pragma once
// The print pages of Form 990: pages 1 to 12 and the continuation page of
// Part VII Section A. The host makes each by its registered class name when
// it prints the page, binds its elements and draws it; the page itself is
// layout data laid out as the form reads, and the few handlers its elements
// name (bold print, the check boxes of a group that shares one value, the
// preparer's signature type).

#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPage.h"
#include "modules/exempt/module/Ret990.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class ICalcElement;

// What every Form 990 page shares: the background, the header band, the
// organization's name and EIN, and the paths its elements read.
class TFmNz990Page : public TPrintPageForm {
public:
    // "DmCommon.cePrint" + n: the print slot the page's print event fills.
    static QString Slot(int n);
    // An element of the return's main data module ("DmNClc." + name).
    static QString N(const QString& name);

    // A line of a list of questions: a Yes/No pair, an amount, a count or a
    // text, read from an element of the data module, or from a print slot
    // where the print event decides what the page shows; or a caption alone.
    struct TQuestion {
        enum TKind { qYesNo, qAmount, qNumber, qText, qCaption };
        const char16_t* Line;
        const char16_t* Caption;
        const char16_t* Element = nullptr;
        int Slot = 0;
        TKind Kind = qYesNo;
        int Chars = 30;
    };

protected:
    TFmNz990Page(QWidget* parent, const QString& taxForm, const QString& taxYear, const QString& formName,
                 const QString& pageCaption);
    // The name and EIN under the header band; the EIN right-aligned unless
    // the form puts it at the left.
    void NameAndEIN(TPrintLayout& l, bool einLeft = false);
    // Every element asks the host about bold print, but those named.
    void BoldAll(const QStringList& except = {});
    // The paid preparer's lines the return's signature area fills. The
    // signature, "elPrepSig", prints in the form's "Script" until
    // PreparerSignatureInFamily gives it the preparer's family.
    void PaidPreparer(TPrintLayout& l);
    void PreparerSignatureInFamily();
    // Names a box of a group that shares one element; the page's handler
    // decides whether the box has the X.
    template <class Page>
    void BindX(TPrintLayout& l, TQoElement* box, const QString& name, bool (Page::*handler)(ICalcElement*) const)
    {
        l.Name(box, name);
        const Page* page = static_cast<const Page*>(this);
        box->OnPrintX = [page, handler](ICalcElement* value) { return (page->*handler)(value); };
    }
    // The persons table of Part VII Section A, as pages 7, 8 and the
    // continuation page print it: row k reads slots 12k + 1 to 12k + 12, and
    // 241 + k for the hours for related organizations under the hours.
    void PersonsTable(TPrintLayout& l, int persons);
    // One row each, in order.
    void Questions(TPrintLayout& l, std::initializer_list<TQuestion> questions);

    // Entries of a row of several (TPrintLayout::Fields).
    using TField = TPrintLayout::TField;
    static TField Caption(const QString& text) { return {text, QString()}; }
    static TField Value(const QString& caption, const QString& calc, int chars)
    {
        return {caption, calc, chars, TField::fkText};
    }
    static TField Count(const QString& caption, const QString& calc, int chars)
    {
        return {caption, calc, chars, TField::fkNumber};
    }
    static TField Money(const QString& caption, const QString& calc, int chars = 12)
    {
        return {caption, calc, chars, TField::fkAmount};
    }
    static TField Box(const QString& caption, const QString& calc, TBoolPrint boolPrint = bpXTrue)
    {
        return {caption, calc, 1, TField::fkBox, boolPrint};
    }
};

// Page 1: the heading, Part I (Summary) and Part II (Signature Block).
class TFmNz9901_10 final : public TFmNz990Page {
public:
    explicit TFmNz9901_10(QWidget* parent = nullptr);
    // Gives the preparer's signature the firm's signature type; the page
    // runs it when it is made, before the host binds and draws it.
    void PageFormCreate(QObject* sender);
    void PageCreate() override { PageFormCreate(this); }

    // The tax-exempt status boxes of line I.
    bool QoElement80PrintX(ICalcElement* value) const;
    bool QoElement23PrintX(ICalcElement* value) const;
    bool QoElement24PrintX(ICalcElement* value) const;
    bool QoElement25PrintX(ICalcElement* value) const;
    // The form of organization boxes of line K.
    bool QoElement10PrintX(ICalcElement* value) const;
    bool QoElement11PrintX(ICalcElement* value) const;
    bool QoElement21PrintX(ICalcElement* value) const;
    bool QoElement20PrintX(ICalcElement* value) const;
};

// Page 2: Part III, program service accomplishments.
class TFmNz9902_10 final : public TFmNz990Page {
public:
    explicit TFmNz9902_10(QWidget* parent = nullptr);
};

// Page 3: Part IV, lines 1 to 21.
class TFmNz9903_18 final : public TFmNz990Page {
public:
    explicit TFmNz9903_18(QWidget* parent = nullptr);
};

// Page 4: Part IV, lines 22 to 38, and Part V, line 1.
class TFmNz9904_18 final : public TFmNz990Page {
public:
    explicit TFmNz9904_18(QWidget* parent = nullptr);
};

// Page 5: Part V, lines 2 to 16 (returns up to 2020).
class TFmNz9905_18 final : public TFmNz990Page {
public:
    explicit TFmNz9905_18(QWidget* parent = nullptr);
};

// Page 5 from 2021: Part V with line 17.
class TFmNz9905_21 final : public TFmNz990Page {
public:
    explicit TFmNz9905_21(QWidget* parent = nullptr);
};

// Page 6: Part VI, governance, management and disclosure.
class TFmNz9906_11 final : public TFmNz990Page {
public:
    explicit TFmNz9906_11(QWidget* parent = nullptr);
};

// Page 7: Part VII Section A, the first 14 persons.
class TFmNz9907_19 final : public TFmNz990Page {
public:
    explicit TFmNz9907_19(QWidget* parent = nullptr);
    static constexpr int Persons = 14;
};

// Page 8: Part VII Section A, persons 15 to 25, the totals, and Section B.
class TFmNz9908_12 final : public TFmNz990Page {
public:
    explicit TFmNz9908_12(QWidget* parent = nullptr);
    static constexpr int Persons = 11;
};

// Page 9: Part VIII, statement of revenue.
class TFmNz9909_08 final : public TFmNz990Page {
public:
    explicit TFmNz9909_08(QWidget* parent = nullptr);
};

// Page 10: Part IX, statement of functional expenses, columns (A) to (D).
class TFmNz99010_14 final : public TFmNz990Page {
public:
    explicit TFmNz99010_14(QWidget* parent = nullptr);
};

// Page 11: Part X, balance sheet.
class TFmNz99011_19 final : public TFmNz990Page {
public:
    explicit TFmNz99011_19(QWidget* parent = nullptr);
};

// Page 12: Parts XI (reconciliation of net assets) and XII (financial statements).
class TFmNz99012_12 final : public TFmNz990Page {
public:
    explicit TFmNz99012_12(QWidget* parent = nullptr);

    // The accounting method boxes of Part XII, line 1.
    bool QoElement67PrintX(ICalcElement* value) const;
    bool QoElement68PrintX(ICalcElement* value) const;
    bool QoElement69PrintX(ICalcElement* value) const;
    // The basis of the compiled or reviewed statements (line 2a) ...
    bool QoElement3PrintX(ICalcElement* value) const;
    bool QoElement4PrintX(ICalcElement* value) const;
    bool QoElement5PrintX(ICalcElement* value) const;
    // ... and of the audited ones (line 2b).
    bool QoElement14PrintX(ICalcElement* value) const;
    bool QoElement15PrintX(ICalcElement* value) const;
    bool QoElement16PrintX(ICalcElement* value) const;
};

// The continuation page of Part VII Section A: 20 persons a page after the
// first 25.
class TFmNz990J2_12 final : public TFmNz990Page {
public:
    explicit TFmNz990J2_12(QWidget* parent = nullptr);
    static constexpr int Persons = 20;
};

// What the first page of a 990, 990-EZ or 990-T prints beside its year.
QString ExemptReturnNotice();
QString UnrelatedBusinessReturnNotice();

// The officer's part of a signature block as the official page carries it:
// the declaration under penalties of perjury (the preparer's declaration
// covers all but the declarant: "officer" on the 990 and 990-EZ, "taxpayer"
// on the 990-T), then the lines the officer signs and dates by hand.
void OfficerSignature(TPrintLayout& l, const QString& declarant, const std::vector<std::pair<QString, int>>& lines);

// A print page class registered by its name while the module library is
// loaded (a static of the page's unit).
template <class T>
TVelmoClass RegisterPrintPage(const char16_t* name)
{
    return TVelmoClass(name, [](QWidget* parent) -> QWidget* { return new T(parent); });
}
