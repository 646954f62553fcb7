// Schedule M-3, Part II: the income and loss items in the form's four
// columns, each cell an element where the IRS's form has its field.
#include "modules/corp/print/CzM3Print.h"

#include "host/runtime/print/PrintElements.h"
#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {

const TRastinClass RegisteredFmCzM3p2_10 = RegisterCorpClass<TFmCzM3p2_10>(u"TFmCzM3p2_10");

QString CzM32_S(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }

// A line's four cells: the slot of each column the line prints, none for
// a column the form shades.
QStringList CzM32_Cells(const TCzM3Part2Line& line)
{
    QStringList cells(4);
    const QStringView columns(line.Columns);
    for (qsizetype i = 0; i < columns.size(); ++i)
        cells[columns[i].unicode() - u'a'] = CzM32_S(line.FirstSlot + int(i));
    return cells;
}

}  // namespace

void CzM3PartHeading(TPrintLayout& l, const QString& part, const QString& note, const QStringList& columns)
{
    using TField = TPrintLayout::TField;
    l.Fields(QString(), {TField{u"Name of corporation (common parent, if consolidated return)"_s,
                                u"dmCClc.cePg1Name"_s, 40, TField::fkText},
                         TField{u"EIN"_s, u"dmCClc.cePg1EIN"_s, 11, TField::fkText}});
    l.Fields(QString(), {TField{u"Check applicable box(es):"_s, QString()},
                         TField{u"(1) Consolidated group"_s, u"dmCClc.ceM31Consol"_s, 1, TField::fkBox},
                         TField{u"(5) Mixed 1120/L/PC group"_s, u"dmCClc.ceM31MixedGroup"_s, 1, TField::fkBox}});
    l.Part(part, u"Reconciliation of Net Income (Loss) With Taxable Income per Return"_s);
    l.Note(note);
    l.Columns(columns, 92);
}

TFmCzM3p2_10::TFmCzM3p2_10(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120 M-3 p2"_s, u"2022"_s);
    SetHeader(u"Schedule M-3 (Form 1120)"_s,
              u"Reconciliation of Net Income (Loss) per Income Statement of Includible Corporations With Taxable "
              u"Income per Return"_s,
              u"Page 2"_s);
    TPrintLayout l(*this);
    CzM3PartHeading(l, u"Part II"_s, u"Income (Loss) Items (attach statements for lines 1 through 12)"_s,
                    {u"(a) Income (Loss) per Income Statement"_s, u"(b) Temporary Difference"_s,
                     u"(c) Permanent Difference"_s, u"(d) Income (Loss) per Tax Return"_s});
    for (const TCzM3Part2Line& line : TCzM3Print::Part2Lines()) {
        const QString number = QString::fromUtf16(line.Line);
        // Lines 23b to 23g stand apart from 23a on the form; so does each total.
        if (number == u"b"_s || number == u"26"_s || number == u"29a"_s)
            l.Skip(3);
        l.Amounts(number, QString::fromUtf16(line.Caption), CzM32_Cells(line));
    }
    // Without the insurance subgroups of a mixed group (lines 29b and 29c),
    // the reconciliation total is line 29a again.
    const TCzM3Part2Line& total = TCzM3Print::Part2Lines().back();
    l.Amounts(u"30"_s, u"Reconciliation totals. Combine lines 29a through 29c"_s, CzM32_Cells(total));

    for (TQoElement* element : Elements())
        element->OnPrint = [this](TQoElement* sender) { ShouldBeBold(sender); };
}
