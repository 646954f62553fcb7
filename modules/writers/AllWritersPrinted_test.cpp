// The paper return and the e-file return tell the same return: with the
// corporation filled every way the all-writers test fills it, for each year,
// every form the e-file sends is on the print list too. The print figures
// the return first: the fills that give every amount a box's answer ("Y",
// "N") cannot be figured, and the program knows no Form 8990 threshold for
// 2025, so those runs are the e-file's only.

#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/module/Ret1120c.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/writers/AllWritersFill_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/util/Exceptions.h"

#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace allwriters;

// How the print list names a page of the form an e-file document is: the
// form's number as the pages' descriptions carry it.
QString PrintedAs(const QString& tag)
{
    static const QRegularExpression schedule(u"^IRS(\\d+)Schedule(\\w+)$"_s);
    if (tag == u"IRS1120")
        return u"1120 - Page 1"_s;
    if (tag == u"IRS1120X")
        return u"1120X"_s;
    if (tag == u"IRS1120SchedulePH")
        return u"1120-PH"_s;
    if (tag == u"IRS1120ScheduleM3")
        return u"Sch M-3"_s;
    if (const QRegularExpressionMatch m = schedule.match(tag); m.hasMatch())
        return m.captured(1) == u"1120" ? u"Sch "_s + m.captured(2) : m.captured(1) + u" Sch "_s + m.captured(2);
    // "IRS1125A" is "Form 1125-A".
    static const QRegularExpression lettered(u"^(\\d+)([A-Z])$"_s);
    const QString form = tag.mid(3);
    if (const QRegularExpressionMatch m = lettered.match(form); m.hasMatch())
        return m.captured(1) + u'-' + m.captured(2);
    return form;
}

// Forms the e-file sends that the print does not carry yet, and why; each
// must still be missing (a form mended comes off the list).
struct TNotPrintedYet {
    const char16_t* Tag;
    int From, To;
    const char16_t* Why;
};
const TNotPrintedYet kNotPrintedYet[] = {
    {u"IRS2439", 2020, 2024, u"the program has no print page of Form 2439"},
    {u"IRS4562", 2020, 2024, u"the depreciation forms of these fills print from the register, which the fill leaves "
                             u"without the forms the e-file lists"},
    {u"IRS8845", 2023, 2024, u"Form 8845 prints for returns before 2023 only"},
};

bool NotPrintedYet(const QString& tag, int year)
{
    return std::any_of(std::begin(kNotPrintedYet), std::end(kNotPrintedYet), [&](const TNotPrintedYet& n) {
        return tag == QStringView(n.Tag) && year >= n.From && year <= n.To;
    });
}

// The document tags of a return's list: its forms, not its statements.
QStringList FormsSent(T1120xmlReturn& r)
{
    QStringList tags;
    for (int i = 0; i < r.FormListCount(); ++i) {
        TxmForm* section = r.FormListItem(i);
        if (section->DocumentCount() > 0 && section->XmlTag().startsWith(u"IRS"_s) && !tags.contains(section->XmlTag()))
            tags << section->XmlTag();
    }
    return tags;
}

}  // namespace

TEST(AllWritersPrinted, EveryFormTheCorporationsEFileSendsIsPrinted)
{
    TCorpPageBed bed;
    TTaxInterface& api = bed.Demo.Api();
    const int demoYear = api.GetReturnYear().GetAsInt();
    QStringList missing;
    int runs = 0;
    for (int year = 2020; year <= 2024; ++year)
        for (const TFill& fill : kFills) {
            if (!fill.Plain.front().isDigit())
                continue;
            api.SetReturnYear(year);
            if (DmFed)
                DmFed->ReturnYear = year;
            FillEverything(fill, year);
            // The share of the cash gifts under the special limits is never
            // more than the gifts: the fill's figures would stop the
            // recalculation before anything is printed.
            DmCClc->cePg1CashContrib25Per->SetText(QString());
            DmCClc->cePg1CashContrib100Per->SetText(QString());
            // Nor is a return filed late without its due date.
            if (Dm2220)
                Dm2220->ce2220LateFilingDate->SetText(QString());
            // The print list figures the return first, as printing does.
            QStringList printed;
            try {
                bed.Return().UpdatePrintList(false);
                printed = bed.Return().GetPrintable();
            } catch (const Exception& e) {
                ADD_FAILURE() << year << " " << QString::fromUtf16(fill.Name).toStdString()
                              << ": the print list was not made: " << e.Message().toStdString();
                continue;
            }
            T1120xmlReturn corp(u"Return"_s, DmCClc);
            corp.SetReturnYear(year);
            corp.RegenList();
            ++runs;
            for (const QString& tag : FormsSent(corp)) {
                const QString form = PrintedAs(tag);
                const bool onPaper = printed.join(u'\n').contains(form);
                if (NotPrintedYet(tag, year))
                    EXPECT_FALSE(onPaper) << qPrintable(tag) << " " << year << " prints now: take it off the list";
                else if (!onPaper)
                    missing << u"%1 %2: %3 (\"%4\")"_s.arg(year).arg(QString::fromUtf16(fill.Name), tag, form);
            }
        }
    api.SetReturnYear(demoYear);
    if (DmFed)
        DmFed->ReturnYear = demoYear;
    EXPECT_EQ(runs, 10);
    EXPECT_TRUE(missing.isEmpty()) << "e-filed but not printed:\n" << missing.join(u'\n').toStdString();
}
