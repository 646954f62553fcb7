#pragma once
// The demo food bank's 990 ready for e-file tests: the main data module with
// the 990-T's, the common data module, the federal forms (notes, e-file
// set-up, attachments), the module's page descriptors (NForms), the demo's
// entries recalculated, the explanations every Form 990 needs, an e-file
// set-up that passes, a paid preparer's firm for the transmission and a
// fixed sender's IP address. The return year is 2023, the last year of the
// schema tables; a case may change it.

#include "host/app/DmCommon.h"
#include "host/fedforms/efile/FedEFile.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

class TCalcSchedule;
class TxmlReturn;

class TEfileReturn {
public:
    explicit TEfileReturn(int returnYear = 2023);
    ~TEfileReturn();
    TEfileReturn(const TEfileReturn&) = delete;
    TEfileReturn& operator=(const TEfileReturn&) = delete;

    int Year() const { return FYear; }
    void SetYear(int year);
    // A 990-EZ of the same organization (ceFile990EZ, the 990-EZ pages'
    // figures recalculated).
    void MakeEZ();
    // The demo as a 990-EZ with what the 990-EZ pages alone ask (its figures
    // on the 990-EZ lines, programs, books, answers): a 990-EZ that files
    // (though the food bank's size is past the 990-EZ's limits).
    void FillEZPages();
    // A small organization that keeps only the short form's own figures: no
    // revenue, statement of functional expenses or balance sheet of the 990.
    void DropForm990Figures();
    // Answers "No" the Form 990 questions the demo leaves open (most of Part
    // IV, Part V lines 5b and 14a), as the food bank's preparer would: the
    // writer leaves an unanswered question out, and the schema wants most
    // of them.
    void AnswerOpenQuestionsNo();
    void Recalc();

    // Stores (or replaces) the explanation note of a key.
    void SetNote(const QString& key, const QString& text, const QString& group = {});
    void RemoveNote(const QString& key);
    using TValues = std::initializer_list<std::pair<const char16_t*, QString>>;
    // Writes the columns of a table row, adding rows up to it.
    static void SetRow(TCalcSchedule* table, int row, TValues values);
    static void ClearRows(TCalcSchedule* table);

    // A return of class R over the data module for the fixture's year, its
    // form list made.
    template <class R>
    std::unique_ptr<R> Make()
    {
        auto r = std::make_unique<R>(QStringLiteral("Return"), &N);
        Prepare(*r);
        return r;
    }
    // The checks of a return as a preparer sees them: every problem's
    // line ("Fatal: ...", "Missing: ... (screen)", "Warning: ..."); with
    // diagnostics the run that writes no file.
    static QStringList Problems(TxmlReturn& r, bool diagnostics = false);
    // The checks of the return's sections alone, without the return's own:
    // "page control: text" each, "-" for a problem without page or control.
    static QStringList SectionProblems(TxmlReturn& r);
    // The problem whose text contains `part`; none: an empty kind string.
    struct TFound {
        bool Found = false;
        QString Page;     // the page descriptor's object name
        QString Control;  // the jump text
        QString Text;
    };
    static TFound Find(TxmlReturn& r, const QString& part);

    TDmNClc N;
    TDm990T T;
    TDmCommon Common;
    TNDescriptors Forms;
    std::unique_ptr<TPrepAndERO> Firm;

private:
    void Prepare(TxmlReturn& r);

    int FYear;
    TIPAddressSource FOldIP;
};
