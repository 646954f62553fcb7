#include "host/fedforms/print/F1116Statement.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/F1116Print.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

// The statement prints only when the module exists and lists at least one form row.
bool TPrint1116::Needed() { return Dm1116 && !Dm1116->FormRows().isEmpty(); }

QString TPrint1116::Title() const { return u"Form 1116 - Foreign Tax Credit Limitation"_s; }

std::vector<TFedFigureLine> TPrint1116::FigureLines() const
{
    if (!Dm1116)
        return {};
    const TDm1116& f = *Dm1116;
    const auto text = [](const ICalcElement* element) { return element ? element->Text().trimmed() : QString(); };
    std::vector<TFedFigureLine> lines;
    for (const int row : f.FormRows()) {
        const auto cell = [&f, row](const char16_t* column) { return f.so1116->GetSchItem(row, QStringView(column)); };
        const QString letter = text(cell(u"Category"));
        // The checked letter, in either case, becomes an index into Categories(): "c" or "C" gives
        // 2. An empty cell, or a letter outside the list, prints "(no category checked)".
        const int category = letter.isEmpty() ? -1 : letter.front().toLower().unicode() - u'a';
        const QString name = category >= 0 && category < TDm1116::Categories().size()
                                 ? TDm1116::Categories()[category]
                                 : u"(no category checked)"_s;
        // A blank line separates each category block from the one before, so the list never starts
        // with a blank.
        if (!lines.empty())
            lines.push_back({});
        lines.push_back({u"Category "_s + (letter.isEmpty() ? QString() : letter + u" - "_s) + name, QString()});
        lines.insert(lines.end(),
                     {{u"  Line 14 - Foreign taxes available for credit"_s, text(cell(u"TaxesAvail"))},
                      {u"  Line 17 - Net foreign source taxable income"_s, text(cell(u"ForeignIncome"))},
                      {u"  Line 18 - Taxable income"_s, text(f.ce1116TaxableIncome)},
                      {u"  Line 19 - Line 17 divided by line 18"_s,
                       ForeignIncomeShare(cell(u"ForeignIncome"), f.ce1116TaxableIncome), false},
                      {u"  Line 20 - Tax against which the credit is taken"_s, text(f.ce1116TotalTax)},
                      {u"  Line 21 - Limitation (line 20 x line 19)"_s, text(cell(u"Limitation"))},
                      {u"  Line 24 - Credit (smaller of lines 14 and 21)"_s, text(cell(u"Credit"))}});
    }
    // The grand credit line always prints, even when no row produced a block.
    lines.push_back({});
    lines.push_back({u"Line 35 - Foreign tax credit of all the forms"_s, text(f.ce1116Credit)});
    return lines;
}
