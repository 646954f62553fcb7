// Every writer's checks, run by the returns that list it with every element
// and table column of the open client's data modules holding a value (so
// that the checks find what they can): the Screen column of each problem
// is the one its own writer gives it, the same whichever writers were
// checked before it.
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/writers/AllWritersFill_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using namespace allwriters;

bool SameProblem(const TErrorItem& a, const TErrorItem& b)
{
    return a.Kind == b.Kind && a.Page == b.Page && a.Control == b.Control && a.Message == b.Message &&
           a.Dialog == b.Dialog;
}

// A document's checks on their own, with nothing checked before them: its
// own and those of the sections written inside it, in order, as a return of
// that one document runs them.
void CheckAlone(TxmForm& section, TErrorEntry& errors)
{
    section.CheckForErrors();
    for (int i = 0; i < section.FormListCount(); ++i)
        CheckAlone(*section.FormListItem(i), errors);
}

// Each problem the return's checks list is under the screen its document's
// checks give it when they run alone. Answers how many problems were held
// to that.
int ExpectOwnScreens(TxmlReturn& r, const QString& what)
{
    r.RegenList();
    r.Errors().Clear();
    r.Errors().SetDiagnostics(true);
    r.GenerateErrorsAndWarnings();
    const std::vector<TErrorItem> listed = r.Errors().Items();
    int held = 0;
    for (int i = 0; i < r.FormListCount(); ++i) {
        TxmForm& document = *r.FormListItem(i);
        r.Errors().Clear();
        r.Errors().SetDiagnostics(true);
        CheckAlone(document, r.Errors());
        if (r.Errors().PendingMissing() > 0)
            r.Errors().AddMissing(r.Errors().Screen());
        for (const TErrorItem& alone : r.Errors().Items()) {
            bool found = false;
            QStringList screens;
            for (const TErrorItem& item : listed)
                if (SameProblem(item, alone)) {
                    found = found || item.Screen == alone.Screen;
                    screens << u'"' + item.Screen + u'"';
                }
            ++held;
            EXPECT_TRUE(found) << qPrintable(what) << ", " << qPrintable(document.XmlTag()) << ": \""
                               << qPrintable(alone.Message) << "\" is listed under " << qPrintable(screens.join(u", "_s))
                               << ", its own writer's screen is \"" << qPrintable(alone.Screen) << '"';
        }
    }
    return held;
}

TEST(AllWriters, EveryWritersProblemsAreListedUnderItsOwnScreen)
{
    const TFill& fill = kFills[0];
    int held = 0;
    {
        TCorpPageBed bed;
        const int year = bed.Demo.Api().GetReturnYear().GetAsInt();
        FillEverything(fill, year);
        T1120xmlReturn corp(u"Return"_s, DmCClc);
        held += ExpectOwnScreens(corp, u"1120"_s);
    }
    for (const QString& client : {u"DEMOFOUN"_s, u"BAYSIDEM"_s}) {
        TPageBed bed(client);
        const int year = bed.Demo.Api().GetReturnYear().GetAsInt();
        FillEverything(fill, year);
        for (const QString& taxedAs : {u"Corp"_s, u"Trust"_s}) {
            if (Dm990T)
                Dm990T->ceGenTaxedAs->SetText(taxedAs);
            T990TxmlReturn unrelated(u"Return"_s, DmNClc);
            held += ExpectOwnScreens(unrelated, client + u" 990-T taxed as "_s + taxedAs);
        }
        DmNClc->ceFile990EZ->SetText(u"N"_s);
        T990xmlReturn full(u"Return"_s, DmNClc);
        held += ExpectOwnScreens(full, client + u" 990"_s);
    }
    EXPECT_GT(held, 20) << "the fill makes the writers' checks find problems";
}

}  // namespace
