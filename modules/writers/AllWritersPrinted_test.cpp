// The paper return and the e-file return tell the same return: with the
// corporation, and the exempt organization as a 990 and as a 990-T taxed
// either way, filled every way the all-writers test fills them, for each
// year, every form the e-file sends is on the print list too. The print
// figures the return first: the fills that give every amount a box's answer
// ("Y", "N") cannot be figured, and the program knows no Form 8990
// threshold for 2025, so those runs are the e-file's only.

#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/module/Ret1120c.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/writers/AllWritersFill_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/util/Exceptions.h"

#include <QRegularExpression>

#include <functional>
#include <memory>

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

// The document tags of a return's list: its forms, not its statements nor
// the payment.
QStringList FormsSent(TxmlReturn& r)
{
    QStringList tags;
    for (const QString& tag : r.DocumentsSent())
        if (tag.startsWith(u"IRS"_s) && tag != u"IRSPayment")
            tags << tag;
    tags.sort();
    return tags;
}

// How the exempt organization's print list names a page of the form an
// e-file document is.
QString PrintedAsExempt(const QString& tag)
{
    static const struct {
        const char16_t *Tag, *Page;
    } kOwn[] = {
        {u"IRS990", u"990 - Page 1"},        {u"IRS990EZ", u"990-EZ - Page 1"},
        {u"IRS990T", u"990-T  Page 1"},      {u"IRS990TScheduleA", u"990T Sch A"},
        {u"IRS990ScheduleF", u"Sch F part"}, {u"IRS990ScheduleJ", u"Schedule J p"},
        {u"IRS1041ScheduleD", u"1041 Sch D"}, {u"IRS1041ScheduleI", u"1041 Sch I"},
        {u"IRS1120ScheduleD", u"1120 Sch D"}, {u"IRS8995AScheduleC", u"8995-A Sch C"},
    };
    for (const auto& own : kOwn)
        if (tag == QStringView(own.Tag))
            return QString::fromUtf16(own.Page);
    static const QRegularExpression schedule990(u"^IRS990Schedule(\\w)$"_s);
    if (const QRegularExpressionMatch m = schedule990.match(tag); m.hasMatch())
        return u"Sch "_s + m.captured(1);
    // A federal form's pages carry its number ("Form 8936 Sch A", "F970
    // p1", "4562 Pg 1"): "IRS8936ScheduleA" is "8936 Sch A", "IRS8995A"
    // "8995-A".
    static const QRegularExpression federal(u"^IRS(\\d+)([A-Z]?)(?:Schedule(\\w+))?$"_s);
    const QRegularExpressionMatch m = federal.match(tag);
    if (!m.hasMatch())
        return tag;
    QString form = m.captured(1);
    if (!m.captured(2).isEmpty())
        form += u'-' + m.captured(2);
    if (!m.captured(3).isEmpty())
        form += u" Sch "_s + m.captured(3);
    return form;
}

// Each year from 2020 to 2024 with each fill of figures: the return filled
// in and the run made; the demo's year is the return's again after.
void ForEachFill(TTaxInterface& api, const std::function<void(const TFill&, int)>& run)
{
    const auto setYear = [&api](int year) {
        api.SetReturnYear(year);
        if (DmFed)
            DmFed->ReturnYear = year;
    };
    const int demoYear = api.GetReturnYear().GetAsInt();
    for (int year = 2020; year <= 2024; ++year)
        for (const TFill& fill : kFills) {
            if (!fill.Plain.front().isDigit())
                continue;
            setYear(year);
            FillEverything(fill, year);
            run(fill, year);
        }
    setYear(demoYear);
}

}  // namespace

TEST(AllWritersPrinted, EveryFormTheCorporationsEFileSendsIsPrinted)
{
    TCorpPageBed bed;
    QStringList missing;
    int runs = 0;
    ForEachFill(bed.Demo.Api(), [&](const TFill& fill, int year) {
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
            return;
        }
        T1120xmlReturn corp(u"Return"_s, DmCClc);
        corp.SetReturnYear(year);
        ++runs;
        for (const QString& tag : FormsSent(corp)) {
            const QString form = PrintedAs(tag);
            if (!printed.join(u'\n').contains(form))
                missing << u"%1 %2: %3 (\"%4\")"_s.arg(year).arg(QString::fromUtf16(fill.Name), tag, form);
        }
    });
    EXPECT_EQ(runs, 10);
    EXPECT_TRUE(missing.isEmpty()) << "e-filed but not printed:\n" << missing.join(u'\n').toStdString();
}

// The museum filled every way, printed as the 990-T of a corporation and of
// a trust and as a 990 and a 990-EZ: every form the return's own e-file
// sends is on its print list.
TEST(AllWritersPrinted, EveryFormTheExemptOrganizationsEFileSendsIsPrinted)
{
    TPageBed bed(u"BAYSIDEM"_s);
    QStringList missing;
    int runs = 0;
    ForEachFill(bed.Demo.Api(), [&](const TFill& fill, int year) {
        // The 990-T is taxed as its organization is organized.
        const struct {
            const char16_t *Kind, *ReturnType, *OrganizedAs, *EZ;
        } returns[] = {{u"990T", u"990T", u"501(c) corporation", u"N"},
                       {u"990T", u"990T", u"501(c) trust", u"N"},
                       {u"990", u"990", u"501(c) corporation", u"N"},
                       {u"990EZ", u"990", u"501(c) corporation", u"Y"}};
        for (const auto& r : returns) {
            const QString kind = QString::fromUtf16(r.Kind);
            DmNClc->ceGenReturnType->SetText(QString::fromUtf16(r.ReturnType));
            DmNClc->ce990NQualifies->SetText(u"N"_s);
            DmNClc->ceFile990EZ->SetText(QString::fromUtf16(r.EZ));
            if (Dm990T)
                Dm990T->ceGenTType->SetText(QString::fromUtf16(r.OrganizedAs));
            const QString run =
                u"%1 %2 %3 %4"_s.arg(year).arg(QString::fromUtf16(fill.Name), kind, QString::fromUtf16(r.OrganizedAs));
            QStringList printed;
            try {
                bed.Demo.Return().UpdatePrintList();
                printed = bed.Demo.Return().GetPrintable();
            } catch (const Exception& e) {
                ADD_FAILURE() << run.toStdString() << ": the print list was not made: " << e.Message().toStdString();
                continue;
            }
            const std::unique_ptr<TxmlMEFReturn> xml = ExemptEFileReturn(kind);
            xml->SetReturnYear(year);
            ++runs;
            const QString onList = printed.join(u'\n');
            for (const QString& tag : FormsSent(*xml)) {
                const QString form = PrintedAsExempt(tag);
                if (!onList.contains(form))
                    missing << u"%1: %2 (\"%3\")"_s.arg(run, tag, form);
            }
        }
    });
    EXPECT_EQ(runs, 40);
    EXPECT_TRUE(missing.isEmpty()) << "e-filed but not printed:\n" << missing.join(u'\n').toStdString();
}
