/*
 * Holds the helpers shared by the Form 990 print pages: the first-page notices, the officer's
 * declaration and sign lines, the Slot and N path builders, and the TFmNz990Page steps for the
 * header, name and EIN, paid preparer block, persons table and question lists. Each helper appends
 * elements through the caller's TPrintLayout, so its rows land where the caller has reached. Some
 * then adjust the element just made through Elements().back(). BoldAll reaches only the elements
 * that exist when it runs.
 */
#include "modules/exempt/print/FmNz990Pages.h"

#include "host/app/print/PrepSigFont.h"

using namespace Qt::StringLiterals;

// The newlines break the notice into three printed lines.
QString ExemptReturnNotice() { return u"OMB No. 1545-0047\nOpen to Public\nInspection"_s; }

QString UnrelatedBusinessReturnNotice()
{
    return u"OMB No. 1545-0047\nOpen to Public Inspection\nfor 501(c)(3) Organizations Only"_s;
}

void OfficerSignature(TPrintLayout& l, const QString& declarant, const std::vector<std::pair<QString, int>>& lines)
{
    // %1 takes the declarant: "officer" gives "(other than officer)", and "taxpayer" gives "(other
    // than taxpayer)".
    l.Note(u"Under penalties of perjury, I declare that I have examined this return, including accompanying "
           u"schedules and statements, and to the best of my knowledge and belief, it is true, correct, and "
           u"complete. Declaration of preparer (other than %1) is based on all information of which preparer "
           u"has any knowledge."_s.arg(declarant),
           9);
    l.SignLines(u"Sign"_s, lines);
}

// No range check: Slot(12) is "DmCommon.cePrint12", and any n gives a path.
QString TFmNz990Page::Slot(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }

QString TFmNz990Page::N(const QString& name) { return u"DmNClc."_s + name; }

TFmNz990Page::TFmNz990Page(QWidget* parent, const QString& taxForm, const QString& taxYear, const QString& formName,
                           const QString& pageCaption)
    : TPrintPageForm(parent)
{
    // The scroll-back pair carries the tax form and year given to the constructor, such as "990
    // p7" and "2023".
    SetScrollBack(taxForm, taxYear);
    // Every page gets the same title; only the form name and page caption vary. A page that needs
    // another title calls SetHeader again after this constructor.
    SetHeader(formName, u"Return of Organization Exempt From Income Tax"_s, pageCaption);
}

void TFmNz990Page::PaidPreparer(TPrintLayout& l)
{
    l.Fields(u"Paid"_s, {Value(u"Preparer's name"_s, Slot(163), 24), Value(u"Preparer's signature"_s, Slot(165), 30)});
    // This relies on the signature value being the last element that the Fields row appended. It
    // is named so that PreparerSignatureInFamily can find it later.
    TQoElement* signature = Elements().back();
    l.Name(signature, u"elPrepSig"_s);
    signature->FontName = u"Script"_s;
    // The empty caption lets slot 164 continue the preparer's name on a second line under it.
    l.Fields(QString(), {Value(QString(), Slot(164), 24), Value(u"Date"_s, Slot(153), 10),
                         Box(u"Self-employed"_s, Slot(157)), Value(u"PTIN"_s, Slot(158), 11)});
    l.Fields(QString(), {Value(u"Firm's name"_s, Slot(154), 36), Value(u"Firm's EIN"_s, Slot(159), 11)});
    l.Fields(QString(), {Value(u"Firm's address"_s, Slot(155), 36), TField::Phone(u"Phone no."_s, Slot(160), 14)});
    l.Fields(QString(), {Value(QString(), Slot(156), 36)});
}

void TFmNz990Page::PreparerSignatureInFamily()
{
    // This must run after PaidPreparer, which gives the element the name "elPrepSig".
    SetPrepSigFont(Element(u"elPrepSig"_s));
}

void TFmNz990Page::NameAndEIN(TPrintLayout& l, bool einLeft)
{
    l.NameAndEIN(N(u"ceGenName"_s), N(u"ceGenEIN"_s), 40);
    // The EIN stands in the right-hand box of the form; only page 1 writes
    // it from the box's left edge.
    Elements().back()->Alignment = einLeft ? taLeftJustify : taRightJustify;
}

void TFmNz990Page::BoldAll(const QStringList& except)
{
    for (TQoElement* element : Elements()) {
        // Names are matched without regard to case, so "ELPREPSIG" also excludes "elPrepSig".
        if (except.contains(element->objectName(), Qt::CaseInsensitive))
            continue;
        // Assigning replaces any OnPrint the element already had, including one set earlier on the
        // page.
        element->OnPrint = [this](TQoElement* sender) { ShouldBeBold(sender); };
    }
}

void TFmNz990Page::PersonsTable(TPrintLayout& l, int persons)
{
    using TColumn = TPrintLayout::TColumn;
    // Seven columns of the official table in the width of the page: the six
    // position boxes are too narrow for the form's headings, so they get
    // short ones that a legend above the table spells out.
    l.Note(u"(B) Hours for related organizations on the second line.  (C) Position: Dir = individual trustee or "
           u"director, Inst = institutional trustee, Off = officer, Key = key employee, High = highest compensated "
           u"employee, Form = former"_s);
    // The eleven widths sum to 170 + 52 + 6 × 32 + 3 × 92 = 690.
    const auto box = [](const QString& heading) { return TColumn{heading, 32, TColumn::ckBox}; };
    const auto amount = [](const QString& heading) { return TColumn{heading, 92, TColumn::ckAmount}; };
    l.Table(QString(), QString(),
            {{u"(A) Name and title"_s, 170},
             {u"(B) Avg. hours a week"_s, 52, TColumn::ckNumber},
             box(u"Dir"_s), box(u"Inst"_s), box(u"Off"_s), box(u"Key"_s), box(u"High"_s), box(u"Form"_s),
             amount(u"(D) Reportable comp. from the organization (W-2/ 1099)"_s),
             amount(u"(E) Reportable comp. from related organizations (W-2/ 1099)"_s),
             amount(u"(F) Estimated other comp. from the organization and related orgs."_s)});
    // Each row skips slot 2 of the person's twelve: for k = 1, the eleven cells read slots 13 and
    // 15 to 24. Slot 14 (the title) and slot 242 (the related hours) go on the second line.
    // persons of zero or less adds no rows.
    for (int k = 0; k < persons; ++k) {
        QStringList row;
        for (int n = 1; n <= 12; ++n)
            if (n != 2)
                row << Slot(12 * k + n);
        // The title goes under the name, the hours for related organizations
        // under the hours, as the form's dotted line divides them.
        l.Row(row, {Slot(12 * k + 2), Slot(241 + k)});
    }
}

void TFmNz990Page::Questions(TPrintLayout& l, std::initializer_list<TQuestion> questions)
{
    for (const TQuestion& q : questions) {
        const QString line = QString::fromUtf16(q.Line);
        const QString caption = QString::fromUtf16(q.Caption);
        // Element wins over Slot. When neither is set (Slot 0 or below), the path is empty.
        const QString calc = q.Element ? N(QString::fromUtf16(q.Element)) : q.Slot > 0 ? Slot(q.Slot) : QString();
        switch (q.Kind) {
        case TQuestion::qYesNo:
            l.YesNo(line, caption, calc);
            break;
        case TQuestion::qAmount:
            l.Amount(line, caption, calc);
            break;
        case TQuestion::qNumber:
            l.Number(line, caption, calc);
            break;
        case TQuestion::qText:
            // Chars defaults to 30 when a question doesn't give it.
            l.Text(line, caption, calc, q.Chars);
            break;
        case TQuestion::qCaption:
            // A caption row prints no value, so calc goes unused here.
            l.Lines(line, caption, {});
            break;
        }
    }
}
