/*
 * Lays out page 7 of Form 990 for printing: the organization's name and EIN, the heading of Part
 * VII with its Schedule O check and the no-compensation box, then the first Persons rows of the
 * Section A table. A static registers the page under its class name so the host can make it. The
 * constructor places each element in reading order through one TPrintLayout. BoldAll runs last so
 * that it reaches every element made before it.
 */
#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

const TVelmoClass RegisteredFmNz9907_19(u"TFmNz9907_19", [](QWidget* parent) -> QWidget* { return new TFmNz9907_19(parent); });

}  // namespace

TFmNz9907_19::TFmNz9907_19(QWidget* parent)
    : TFmNz990Page(parent, u"990 p7"_s, u"2023"_s, u"Form 990"_s, u"Page 7"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part VII"_s,
           u"Compensation of Officers, Directors, Trustees, Key Employees, and Independent Contractors"_s);
    l.Check(QString(), u"Check if Schedule O contains a response or note to any line in this Part VII"_s, Slot(193));
    l.Note(u"Section A. Officers, Directors, Trustees, Key Employees, and Highest Compensated Employees"_s);
    l.Lines(u"1a"_s,
            u"Complete this table for all persons required to be listed. Report compensation for the calendar year "
            u"ending with or within the organization's tax year."_s,
            {});
    l.Check(QString(),
            u"Check this box if neither the organization nor any related organization compensated any current "
            u"officer, director, or trustee."_s,
            N(u"ceecZeroCompensation"_s));
    // With Persons = 14, the rows read slots 1 to 168 (12 per person) and 241 to 254 for the hours
    // for related organizations.
    PersonsTable(l, Persons);
    BoldAll();
}
