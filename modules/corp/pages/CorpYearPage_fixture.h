#pragma once
// The tests of a page whose layout or lines follow the return year: the
// demo corporation opened anew in another year (the host chooses a page's
// class when it makes the page, and a client's pages are made anew when it
// opens), and the year of the host put back afterwards. Also the entries a
// page refuses, each with its message and the value kept.

#include "modules/corp/pages/CorpPageBed_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/corp/core/DmCCalc.h"

#include <initializer_list>

class TCorpYearPageTest : public TCorpPageTest {
protected:
    using TCorpPageTest::TCorpPageTest;
    ~TCorpYearPageTest() override
    {
        Bed.Demo.Api().SetTaxYear(FYear);
        Bed.Demo.Api().SetReturnYear(FYear);
    }

    // Closes the client and opens it as a return of this year; what was
    // entered and not saved is gone.
    void ReopenIn(int year)
    {
        ASSERT_TRUE(Bed.Demo.Close());
        Bed.Demo.Api().SetTaxYear(year);
        ASSERT_TRUE(Bed.Demo.Open()) << Bed.Demo.TakeMessages().toStdString();
        ASSERT_EQ(Bed.Demo.Api().GetReturnYear().GetAsInt(), year);
    }
    // The page of this year, turned to.
    TPageForm* TurnIn(int year)
    {
        ReopenIn(year);
        return TurnAgain();
    }

    // An entry typed (Good, stored as Stored), then a bad one (Bad): the bad
    // one is refused with one message containing Named and the element keeps
    // Stored; the preparer then types the good one again.
    struct TRefusal {
        const char16_t* Control;
        const char16_t* Good;
        const char16_t* Bad;
        TCalcElement* TDmCClc::*Element;
        const char16_t* Stored;
        const char16_t* Named;
    };
    void ExpectRefused(std::initializer_list<TRefusal> cases)
    {
        for (const TRefusal& c : cases) {
            SCOPED_TRACE(QString::fromUtf16(c.Control).toStdString());
            Bed.Type(c.Control, QString::fromUtf16(c.Good));
            TMessageCatcher refused;
            Bed.Type(c.Control, QString::fromUtf16(c.Bad));
            const QString kept = (DmCClc->*c.Element)->Text();
            const QStringList messages = refused.Take();
            // Put right before anything can fail: a bad entry left in the
            // edit would be refused again, with no one to catch the message.
            Bed.Type(c.Control, QString::fromUtf16(c.Good));
            EXPECT_EQ(kept, QString::fromUtf16(c.Stored));
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages.front().contains(QString::fromUtf16(c.Named))) << messages.front().toStdString();
        }
    }

    const int FYear = Bed.Demo.Api().GetReturnYear().GetAsInt();
};
