// Schedule G (Form 1120), the owners of the corporation's voting stock: ten
// rows of entities and ten of individuals, which the print event fills or
// replaces by "Schedule attached". No IRS form of it ships, so the page
// prints as the readable substitute in every year.
#include "modules/corp/print/CzPages.h"

#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {
const TRastinClass RegisteredFmCzSchG = RegisterCorpClass<TFmCzSchG>(u"TFmCzSchG");
}  // namespace

TFmCzSchG::TFmCzSchG(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120G pg1"_s, u"2021"_s);
    SetHeader(u"Schedule G (Form 1120)"_s,
              u"Information on Certain Persons Owning the Corporation's Voting Stock"_s, QString());
    TPrintLayout l(*this);
    using CzPage::Slot;
    using TColumn = TPrintLayout::TColumn;
    const std::vector<TQoElement*> identity = CzPage::NameAndEIN(l);
    // The rows: each column's slot follows the one before, a row's first
    // slot the last of the row above.
    const auto rows = [&l](int first, int columns) {
        for (int row = 0; row < 10; ++row) {
            QStringList calcs;
            for (int column = 0; column < columns; ++column)
                calcs << Slot(first + columns * row + column);
            l.Row(calcs);
        }
    };
    l.Part(u"Part I"_s, u"Certain Entities Owning the Corporation's Voting Stock"_s);
    l.Note(u"Complete columns (i) through (v) below for any foreign or domestic corporation, partnership (including "
           u"any entity treated as a partnership), trust, or tax-exempt organization that owns directly 20% or more, "
           u"or owns, directly or indirectly, 50% or more of the total voting power of all classes of the "
           u"corporation's stock entitled to vote (see instructions)."_s);
    l.Table(QString(), QString(),
            {{u"(i) Name of Entity"_s, 236}, {u"(ii) Employer\nIdentification\nNumber (if any)"_s, 106},
             {u"(iii) Type of Entity"_s, 106}, {u"(iv) Country of\nOrganization"_s, 126},
             {u"(v) Percentage\nOwned in\nVoting Stock"_s, 120, TColumn::ckNumber}});
    rows(10, 5);
    l.Part(u"Part II"_s, u"Certain Individuals and Estates Owning the Corporation's Voting Stock"_s);
    l.Note(u"Complete columns (i) through (iv) below for any individual or estate that owns directly 20% or more, "
           u"or owns, directly or indirectly, 50% or more of the total voting power of all classes of the "
           u"corporation's stock entitled to vote (see instructions)."_s);
    l.Table(QString(), QString(),
            {{u"(i) Name of Individual or Estate"_s, 340}, {u"(ii) Identifying\nNumber (if any)"_s, 114},
             {u"(iii) Country of\nCitizenship (see\ninstructions)"_s, 126},
             {u"(iv) Percentage\nOwned in\nVoting Stock"_s, 120, TColumn::ckNumber}});
    rows(60, 4);
    CzPage::BoldValues(*this);
    // The name and EIN head the schedule in plain type, as the form's own.
    for (TQoElement* element : identity)
        element->OnPrint = nullptr;
}
