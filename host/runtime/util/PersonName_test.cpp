// A name typed in one field, taken apart for a signature's first and last
// name and for a letter's greeting.
#include "host/runtime/util/PersonName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PersonName, TheOfficeAndCourtesyTitleAreNoPartOfTheNameTheyGreetBy)
{
    struct TCase {
        const char16_t* Typed;
        const char16_t* First;
        const char16_t* LastWithSuffix;
        const char16_t* Salutation;
    };
    const TCase cases[] = {
        {u"Ms. Ann Lee, Treasurer", u"Ann", u"Lee", u"Ms. Lee"},
        {u"  Mr.  Thomas   Reyes ,Treasurer ", u"Thomas", u"Reyes", u"Mr. Reyes"},
        {u"Dana Reyes", u"Dana", u"Reyes", u"Dana Reyes"},
        {u"Ann Lee, Treasurer", u"Ann", u"Lee", u"Ann Lee"},
        {u"Dr Mary Ann Lee-Park", u"Mary Ann", u"Lee-Park", u"Dr Lee-Park"},
        {u"John Q. Smith Jr.", u"John Q.", u"Smith Jr.", u"John Q. Smith Jr."},
        {u"Mr. John Smith, Jr., President", u"John", u"Smith Jr.", u"Mr. Smith"},
        {u"Ms. Ana de la Cruz", u"Ana", u"de la Cruz", u"Ms. de la Cruz"},
        {u"Mr. and Mrs. John Smith", u"John", u"Smith", u"Mr. and Mrs. Smith"},
        {u"Mr. & Dr. Smith", u"", u"Smith", u"Mr. & Dr. Smith"},
        {u"Van Morrison", u"Van", u"Morrison", u"Van Morrison"},
        {u"Reyes", u"", u"Reyes", u"Reyes"},
        // A lone courtesy word is a name, never a greeting of nobody.
        {u"Miss", u"", u"Miss", u"Miss"},
        {u"", u"", u"", u""},
    };
    for (const TCase& c : cases) {
        const TPersonName name = TPersonName::Parse(QString::fromUtf16(c.Typed));
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        EXPECT_EQ(name.First, QString::fromUtf16(c.First));
        EXPECT_EQ(name.LastWithSuffix(), QString::fromUtf16(c.LastWithSuffix));
        EXPECT_EQ(name.Salutation(), QString::fromUtf16(c.Salutation));
    }
}
