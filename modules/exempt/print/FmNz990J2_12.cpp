#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

const TVelmoClass RegisteredFmNz990J2_12(u"TFmNz990J2_12", [](QWidget* parent) -> QWidget* { return new TFmNz990J2_12(parent); });

}  // namespace

TFmNz990J2_12::TFmNz990J2_12(QWidget* parent)
    : TFmNz990Page(parent, u"990 - Sch J-2"_s, u"2021"_s, u"Form 990"_s, u"Continuation"_s)
{
    // The header band holds the form's name in a narrow place: the part it
    // continues goes in the title.
    SetHeader(u"Form 990"_s, u"Part VII Section A (continued)"_s, u"Continuation"_s);
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part VII"_s,
           u"Section A. Officers, Directors, Trustees, Key and Highest Compensated Employees (continued)"_s);
    PersonsTable(l, Persons);
    BoldAll();
}
