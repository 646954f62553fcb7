/*
 * Builds the Schedule D page for Parts III to V from declarative row definitions that bind each
 * edit, check box and indicator to a data-module element, and registers the page class by name.
 * The constructor gives the base page five explanation buttons. It assembles Part V's endowment
 * table from a constant list of lines plus a computed end-of-year row, builds the page, then lines
 * up the statement columns. Recalculate reads the stored answers to enable or disable the "Other"
 * description and the Part IV explanation controls, then has the calculation module recalculate
 * everything. The three percentage edits share one exit check that refuses anything that is not a
 * number from 0 to 100.
 */
#include "modules/exempt/pages/Fm990SchDPart3.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/Fm990Part8_19.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"

#include <QHash>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// A namespace-scope object, so the factory is registered during static initialisation, before any
// page is asked for by the name "TFm990SchDPart3".
const TVelmoClass RegisteredFm990SchDPart3(u"TFm990SchDPart3", [](QWidget* parent) -> QWidget* { return new TFm990SchDPart3(parent); });

// Line 1 of Part V: one edit per year column, (a) the current year to (e)
// four years back; the edits run on from SEdit9 line after line.
struct TEndowmentLine {
    // Text shown at the start of the row.
    const char16_t* Caption;
    // Element-name prefix. Each entry of kYearEndings is appended to it to name one column's
    // element.
    const char16_t* Stem;
    int FirstEdit;
};
constexpr TEndowmentLine kEndowment[] = {
    {u"1a Beginning of year balance", u"ceD5EndowmntBeg", 9},
    {u" b Contributions", u"ceD5EndowmntContr", 14},
    {u" c Net investment earnings, gains, and losses", u"ceD5EndowmntInvest", 19},
    {u" d Grants or scholarships", u"ceD5EndowmntGrant", 24},
    {u" e Other expenditures for facilities and programs", u"ceD5EndowmntOther", 29},
    {u" f Administrative expenses", u"ceD5EndowmntAdmin", 34},
};
// Order matches columns (a) to (e), because YearColumns takes elements[column] by position.
const QStringList kYearEndings = {u"CurrYr"_s, u"YrBack1"_s, u"YrBack2"_s, u"YrBack3"_s, u"YrBack4"_s};
const QStringList kEndOfYear = {u"ceD5EndowmntEOYBal"_s, u"ceD5EndowmntEOYBalBk1"_s, u"ceD5EndowmntEOYBalBk2"_s,
                                u"ceD5EndowmntEOYBalBk3"_s, u"ceD5EndowmntEOYBalBk4"_s};

// For example, 9 gives "SEdit9".
QString EditName(int number) { return u"SEdit"_s + QString::number(number); }

// The form has room for four years; the fifth column's edits are kept bound
// for older returns but not shown.
std::vector<TControlDef> YearColumns(int firstEdit, const QStringList& elements, bool result)
{
    std::vector<TControlDef> edits;
    // Always five columns, so elements must hold at least five names.
    for (int column = 0; column < 5; ++column) {
        // Each column's edit is numbered firstEdit plus its column index and bound to the element
        // at the same index.
        TControlDef edit = SchDPages::Money(EditName(firstEdit + column), elements[column]).Length(8).Chars(13);
        if (result)
            edit.Display();
        if (column == 4)
            edit.Hidden();
        edits.push_back(std::move(edit));
    }
    return edits;
}

TRowDef EndowmentLine(const TEndowmentLine& line)
{
    QStringList elements;
    for (const QString& ending : kYearEndings)
        elements << QString::fromUtf16(line.Stem) + ending;
    return Row(QString::fromUtf16(line.Caption), YearColumns(line.FirstEdit, elements, false));
}

// The character filter admits digits and any number of dots, so text such as "1.2.3" can still be
// typed; the exit handler rejects it. The handler holds the page pointer and routes every
// percentage edit to SEdit44Exit, which tells the lines apart by object name. A "%" label follows
// the edit.
TRowDef Percentage(const QString& caption, const QString& name, const QString& element, TFm990SchDPart3* page)
{
    return Row(caption, {Edit(name, SchDPages::kDm + element)
                             .Special(u"0123456789."_s)
                             .Length(8)
                             .Chars(8)
                             .Exit([page](TSEdit* edit) { page->SEdit44Exit(edit); }),
                         Label(QString(), u"%"_s)});
}

TControlDef Use(const QString& name, const QString& element, const QString& caption)
{
    return Check(name, SchDPages::kDm + element, caption);
}

}  // namespace

// Each entry ties a speed button, an edit, a caption and an explanation key. The keys match the
// Indicator names in the rows below. SpeedButton7/SEdit50 and SpeedButton9/SEdit51 are the pairs
// that Recalculate enables and disables.
TFm990SchDPart3::TFm990SchDPart3(QWidget* parent)
    : TSchDPage(parent, u"TFm990SchDPart3"_s, 141, 9030,
                {{u"SpeedButton2"_s, u"SEdit47"_s, u"Footnote re art in Financial statement"_s, u"SchDFootnoteReArt"_s},
                 {u"SpeedButton6"_s, u"SEdit49"_s, u"How Org's Collections further Exempt Purpose"_s,
                  u"SchDCollections"_s},
                 {u"SpeedButton7"_s, u"SEdit50"_s, u"Is org trustee/custodian for assets not incl on balance sheet?"_s,
                  u"SchDTrustee"_s},
                 {u"SpeedButton9"_s, u"SEdit51"_s, u"Escrow account liability arrangement"_s, u"SchDEscrow"_s},
                 {u"SpeedButton11"_s, u"SEdit52"_s, u"Org's use of endowment funds"_s, u"SchDEndowment"_s}})
{
    // Opened here, not for the whole file: the folder's files are compiled
    // together, and other schedules' page helpers bear the same names.
    using namespace SchDPages;
    // Passed only to the two Part IV questions whose answers gate controls, so that answering
    // either one raises a recalculation of this page.
    const auto recalculate = [this] { RaiseRecalculate(this); };
    // The first row holds only the column headings. LineUp aligns the amount columns beneath them
    // after the page is built.
    std::vector<TRowDef> endowment = {
        Row(QString(), {StatementColumns::Heading(u"(a) Current year"_s), StatementColumns::Heading(u"(b) Prior year"_s),
                        StatementColumns::Heading(u"(c) Two years back"_s),
                        StatementColumns::Heading(u"(d) Three years back"_s),
                        StatementColumns::Heading(u"(e) Four years back"_s)}),
    };
    for (const TEndowmentLine& line : kEndowment)
        endowment.push_back(EndowmentLine(line));
    endowment.push_back(Row(u" g End of year balance"_s, YearColumns(39, kEndOfYear, true)));
    endowment.push_back(Note(u"2  Provide the estimated percentage of the current year end balance (line 1g, column (a)) "
                             u"held as:"_s));
    // SEdit44 to SEdit46 must keep these names, because SEdit44Exit looks up its message by object
    // name.
    endowment.push_back(Percentage(u"2a Board designated or quasi-endowment"_s, u"SEdit44"_s,
                                   u"ceD5EstHeldQuassiEndow"_s, this));
    endowment.push_back(Percentage(u" b Permanent endowment"_s, u"SEdit45"_s, u"ceD5EstHeldPermantEndow"_s, this));
    endowment.push_back(Percentage(u" c Temporarily restricted endowment"_s, u"SEdit46"_s,
                                   u"ceD5EstHeldTermEndow"_s, this));
    endowment.push_back(Note(u"   The percentages on lines 2a, 2b, and 2c should equal 100%."_s));
    endowment.push_back(Note(u"3a Are there endowment funds not in the possession of the organization that are held "
                             u"and administered for the organization by:"_s));
    // Each Ask gives two check boxes, Yes then No, bound to one YN element.
    endowment.push_back(Ask(u"   (i) unrelated organizations"_s, u"QoCheckBox10"_s, u"QoCheckBox11"_s,
                            u"ceD5EndowmntUnrelatedYN"_s));
    endowment.push_back(Ask(u"   (ii) related organizations"_s, u"QoCheckBox12"_s, u"QoCheckBox13"_s,
                            u"ceD5EndowmntRelatedYN"_s));
    endowment.push_back(Ask(u" b If \"Yes\" on line 3a(ii), are the related organizations listed as required on "
                            u"Schedule R?"_s,
                            u"QoCheckBox16"_s, u"QoCheckBox17"_s, u"ceD5ListSchdRYN"_s));
    endowment.push_back(Row(u"4  Describe in Part XIII the intended uses of the organization's endowment funds"_s,
                            {Indicator(u"SchDEndowment"_s)}));

    // The endowment vector is moved into its section here and is not used after this call.
    BuildPage(this, QuestionsAbove(Page(u"Schedule D (Form 990)    Supplemental Financial Statements"_s, {
        Section(u"Part III  Organizations Maintaining Collections of Art, Historical Treasures, or Other Similar "
                u"Assets"_s, {
            YearRow(),
            Row(u"1a If the organization elected not to report in its revenue statement and balance sheet works of "
                u"art, historical treasures, or other similar assets held for public exhibition, education, or "
                u"research in furtherance of public service, provide in Part XIII the text of the footnote to its "
                u"financial statements that describes these items"_s,
                {Indicator(u"SchDFootnoteReArt"_s)}),
            Note(u" b If the organization elected to report in its revenue statement and balance sheet works of art, "
                 u"historical treasures, or other similar assets held for public exhibition, education, or research "
                 u"in furtherance of public service, provide the following amounts relating to these items:"_s),
            Row(u"   (i) Revenue included on Form 990, Part VIII, line 1"_s,
                {Money(u"SEdit1"_s, u"ceD3SFAS116ReportRevIncl"_s)}),
            Row(u"   (ii) Assets included in Form 990, Part X"_s, {Money(u"SEdit2"_s, u"ceD3SFAS116RepportAssetIncl"_s)}),
            Note(u"2  If the organization received or held works of art, historical treasures, or other similar assets "
                 u"for financial gain, provide the following amounts required to be reported under FASB ASC 958 "
                 u"relating to these items:"_s),
            Row(u" a Revenue included on Form 990, Part VIII, line 1"_s, {Money(u"SEdit3"_s, u"ceD3SFAS116RevIncluded"_s)}),
            Row(u" b Assets included in Form 990, Part X"_s, {Money(u"SEdit4"_s, u"ceD3SFAS116AssetIncluded"_s)}),
            Note(u"3  Using the organization's acquisition, accession, and other records, check any of the following "
                 u"that make significant use of its collection items (check all that apply):"_s),
            Row(QString(), {Use(u"QoCheckBox3"_s, u"ceD3SignifUsePublicExhib"_s, u"Public exhibition"_s)}),
            Row(QString(), {Use(u"QoCheckBox4"_s, u"ceD3SignifUseLoanExchProg"_s, u"Loan or exchange programs"_s)}),
            Row(QString(), {Use(u"QoCheckBox5"_s, u"ceD3SignifUseScholResearch"_s, u"Scholarly research"_s)}),
            Row(QString(), {Use(u"QoCheckBox6"_s, u"ceD3SignificantUseOther"_s, u"Other"_s),
                            Edit(u"SEdit48"_s, kDm + u"ceD3SigUseOtherDesc"_s).Length(20).Chars(22)}),
            Row(QString(), {Use(u"QoCheckBox7"_s, u"ceD3SignifUsePresFutureGen"_s,
                                u"Preservation for future generations"_s)}),
            Row(u"4  Provide a description of the organization's collections and explain how they further the "
                u"organization's exempt purpose in Part XIII"_s,
                {Indicator(u"SchDCollections"_s)}),
            Ask(u"5  During the year, did the organization solicit or receive donations of art, historical treasures, "
                u"or other similar assets to be sold to raise funds rather than to be maintained as part of the "
                u"organization's collection?"_s,
                u"QoCheckBox14"_s, u"QoCheckBox15"_s, u"ceD3DonateYN"_s),
        }),
        Section(u"Part IV  Escrow and Custodial Arrangements"_s, {
            Ask(u"1a Is the organization an agent, trustee, custodian or other intermediary for contributions or other "
                u"assets not included on Form 990, Part X?"_s,
                u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"ceD4IntermediaryYN"_s, recalculate),
            Row(u" b If \"Yes,\" explain the arrangement in Part XIII and complete the following table:"_s,
                {Indicator(u"SchDTrustee"_s)}),
            Row(u" c Beginning balance"_s, {Money(u"SEdit5"_s, u"ceD4BeginAssetBal"_s)}),
            Row(u" d Additions during the year"_s, {Money(u"SEdit6"_s, u"ceD4AddAssetYr"_s)}),
            Row(u" e Distributions during the year"_s, {Money(u"SEdit7"_s, u"ceD4DestribAssetYr"_s)}),
            Row(u" f Ending balance"_s, {Result(u"SEdit8"_s, u"ceD4EndAssetBal"_s)}),
            Ask(u"2a Did the organization include an amount on Form 990, Part X, line 21, for escrow or custodial "
                u"account liability?"_s,
                u"QoCheckBox8"_s, u"QoCheckBox9"_s, u"ceD4IncludAmtYN"_s, recalculate),
            Row(u" b If \"Yes,\" explain the arrangement in Part XIII. Check here if the explanation has been "
                u"provided on Part XIII"_s,
                {Indicator(u"SchDEscrow"_s)}),
        }),
        Section(u"Part V  Endowment Funds"_s, std::move(endowment)),
        Section(u"Part XIII  Supplemental Information"_s, {Supplemental()}),
    })));
    // Runs after BuildPage, so it works on controls that already exist.
    StatementColumns::LineUp(this);
}

// Without Dm990SchD the enabling is skipped, but the full recalculation below still runs when
// DmNClc is set.
void TFm990SchDPart3::Recalculate(QObject*)
{
    // The answers decide, not the boxes: a click recalculates before its box
    // shows the new answer.
    if (Dm990SchD) {
        const TDm990SchD& d = *Dm990SchD;
        // Applies one enabled state to every control FindControls returned for the given names.
        const auto enable = [](const QList<QWidget*>& controls, bool enabled) {
            for (QWidget* control : controls)
                EnableControl(control, enabled);
        };
        // The description edit follows the "Other" answer. Its text is left in the element while
        // it is disabled.
        enable(FindControls(this, {u"SEdit48"}), d.ceD3SignificantUseOther->AsBoolean());
        // Only an exact "Y" opens the trustee explanation; "N" and an empty answer both close it.
        enable(FindControls(this, {u"SpeedButton7", u"SEdit50"}), d.ceD4IntermediaryYN->Text() == u"Y"_s);
        enable(FindControls(this, {u"SpeedButton9", u"SEdit51"}), d.ceD4IncludAmtYN->Text() == u"Y"_s);
    }
    // Runs after the enabling and is skipped when there is no calculation module.
    if (DmNClc)
        DmNClc->RecalcAll();
}

void TFm990SchDPart3::SEdit44Exit(TSEdit* edit)
{
    // Built once. The message lead-in comes from the edit's object name; a name missing from the
    // table yields an empty string.
    static const QHash<QString, QString> lines = {
        {u"SEdit44"_s, u"Part V line 2a, the board designated or quasi-endowment percentage"_s},
        {u"SEdit45"_s, u"Part V line 2b, the permanent endowment percentage"_s},
        {u"SEdit46"_s, u"Part V line 2c, the temporarily restricted endowment percentage"_s},
    };
    SchPageParts::CheckPercentage(edit, lines.value(edit->objectName()), u"Percentage can not be greater than 100%"_s);
}
