// A new corporation's officers through its year: listed on Form 1125-E's
// page, their compensation on page 1's line 12 (or the preparer's own figure
// in its place), printed on the form, e-filed, saved and read back, and
// carried to next year's return without this year's pay.

#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/print/F1125Print.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One officer as typed into the grid's row, with fields in the grid's column order: name, SSN,
// percent of time, common and preferred stock percentages, compensation. An empty string means the
// cell is left untyped.
struct CorpOfficers_Officer {
    const char16_t *Name, *SSN, *TimePct, *CommonPct, *PreferredPct, *Compensation;
};
const CorpOfficers_Officer CorpOfficers_Two[] = {
    {u"Ada Marsh", u"212-55-4821", u"100", u"60", u"", u"80000"},
    {u"Ben Oduya", u"219447310", u"50", u"", u"12.5", u"60000"},
};

TEST(CorpOfficers, ANewCorporationsOfficersReachLine12ThePrintTheEFileAndNextYear)
{
    TCorpPageBed bed;
    bed.StartNewCorporation();
    // The return must be 2024's for the rollover at the end to produce next year's file.
    ASSERT_EQ(DmCClc->ReturnYear(), 2024);
    ASSERT_EQ(Dm1125A->so1125E->RowCount(), 0);
    ASSERT_TRUE(DmCClc->cePg1OfficerComp->IsEmpty());

    // The preparer lists the two officers on the form's page.
    TPageForm* page = bed.Turn(bed.Forms().Input1125E);
    ASSERT_NE(page, nullptr);
    auto* grid = bed.Control<TQoGrid>(u"grso1125E");
    ASSERT_NE(grid, nullptr);
    // The column names are read while the page is open. After the reopen they are used to look up
    // each saved cell, in step with the officer's fields.
    const QStringList columns = grid->ColumnNames();
    for (const CorpOfficers_Officer& o : CorpOfficers_Two) {
        // Each click appends a row, so the officer's row is the last one.
        bed.Click<QAbstractButton>(u"bbAddso1125E");
        const int row = grid->rowCount() - 1;
        const char16_t* cells[] = {o.Name, o.SSN, o.TimePct, o.CommonPct, o.PreferredPct, o.Compensation};
        // Empty fields are skipped, so those cells are never typed into.
        for (int column = 0; column < 6; ++column)
            if (*cells[column])
                grid->item(row, column)->setText(QString::fromUtf16(cells[column]));
    }
    ASSERT_EQ(Dm1125A->so1125E->RowCount(), 2);
    // The totals are read only after a recalculation.
    bed.Return().Recalculate();
    EXPECT_EQ(Dm1125A->ce1125ELine2->Text(), u"140000"_s);
    EXPECT_EQ(DmCClc->cePg1OfficerComp->Text(), u"140000"_s) << "line 12 follows the officers";

    // A figure typed on page 1 stands in for the form's, shown as an override.
    bed.Turn(bed.Forms().InputPg1);
    bed.Type(u"ed1125EOvr", u"130000"_s);
    EXPECT_EQ(DmCClc->cePg1OfficerComp->Text(), u"130000"_s);
    EXPECT_EQ(DmCClc->cePg1OfficerCompOvr->Text(), u"130000"_s);
    EXPECT_EQ(Dm1125A->ce1125ELine4->Text(), u"140000"_s);
    // Typing an empty text clears the override.
    bed.Type(u"ed1125EOvr", QString());
    EXPECT_EQ(DmCClc->cePg1OfficerComp->Text(), u"140000"_s) << "cleared, the form's figure again";

    // Printed: the form's page lists both officers with the totals.
    TfiList& list = TfiList::GetInstance();
    // The guard runs however the test leaves, including on a failed ASSERT, and puts the print
    // list back.
    const auto unprint = qScopeGuard([&list] {
        list.SetupPrinting(false);
        list.MoveToPrintList();
    });
    bed.Return().UpdatePrintList(false);
    // IndexOf gives a negative index when the form is absent, and the message then lists what is
    // printable.
    const int printed = list.PrintList().IndexOf(u"Form 1125-E"_s);
    ASSERT_GE(printed, 0) << bed.Return().GetPrintable().join(u", "_s).toStdString();
    // Printing the form fills DmCommon's print slots. RowSlot maps an officer row and a column to
    // its slot.
    list.PrintList().GetfiPrintForm(printed)->DoOnPrint();
    using E = TFmz1125E;
    const auto slot = [](int n) { return DmCommon->cePrint(n)->Text(); };
    EXPECT_EQ(slot(E::RowSlot(0, E::csName)), u"Ada Marsh"_s);
    // The print keeps the SSN as typed, dashes included, while the e-file below strips them.
    EXPECT_EQ(slot(E::RowSlot(0, E::csSSN)), u"212-55-4821"_s);
    EXPECT_EQ(slot(E::RowSlot(1, E::csName)), u"Ben Oduya"_s);
    EXPECT_EQ(slot(E::RowSlot(1, E::csPreferred)), u"12.5"_s);
    EXPECT_EQ(slot(E::RowSlot(1, E::csCompensation)), u"60000"_s);
    EXPECT_EQ(slot(E::Line2Slot), u"140000"_s);
    EXPECT_EQ(slot(E::Line4Slot), u"140000"_s);

    // E-filed: an officer group each, and page 1's line refers to the form.
    {
        Xml1120Sections r(u"Return"_s, DmCClc);
        r.SetReturnYear(2024);
        const QByteArray xml = r.GenXmlBytes();
        // Page 1's OfficersCompensationAmt must carry this document ID as its referenceDocumentId.
        const QString form = r.GetScheduleDocID(u"IRS1125E"_s);
        ASSERT_FALSE(form.isEmpty());
        // One OfficerTyp group is expected per grid row.
        EXPECT_EQ(xml.count("<OfficerTyp>"), 2) << xml.constData();
        for (const char* expected : {"<OfficerNm>Ada Marsh</OfficerNm>", "<SSN>212554821</SSN>",
                                     "<SSN>219447310</SSN>", "<CompensationAmt>60000</CompensationAmt>",
                                     "<OfficersTotalCompensationAmt>140000</OfficersTotalCompensationAmt>"})
            EXPECT_TRUE(xml.contains(expected)) << expected << "\n" << xml.constData();
        EXPECT_TRUE(
            xml.contains(u"<OfficersCompensationAmt referenceDocumentId=\"%1\">140000<"_s.arg(form).toUtf8()))
            << xml.constData();
        EXPECT_EQ(Xml1120FormTypeErrors(xml, u"IRS1125E"_s), QStringList());
    }

    // Saved and opened again the next day: the officers are read back.
    bed.SaveAndReopen();
    ASSERT_EQ(Dm1125A->so1125E->RowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const CorpOfficers_Officer& o = CorpOfficers_Two[row];
        // column is advanced inside the call, so the failure message reads the name at column - 1.
        int column = 0;
        for (const char16_t* cell : {o.Name, o.SSN, o.TimePct, o.CommonPct, o.PreferredPct, o.Compensation})
            EXPECT_EQ(Dm1125A->so1125E->GetSchItem(row, columns.at(column++))->Text(), QString::fromUtf16(cell))
                << row << " " << columns.at(column - 1).toStdString();
    }
    EXPECT_EQ(DmCClc->cePg1OfficerComp->Text(), u"140000"_s);

    // Rolled over: the officers stay with their shares, this year's pay goes.
    ASSERT_TRUE(bed.Demo.Close());
    QTemporaryDir nextYear;
    bed.Demo.Api().SetTempClFile(bed.Demo.ClientFile());
    bed.Return().Rollover(QString(), nextYear.path(), QString());
    ASSERT_TRUE(QFileInfo::exists(QDir(nextYear.path()).filePath(u"HARBORMA25Z"_s)));
    // After the rollover the data objects hold next year's return.
    ASSERT_EQ(Dm1125A->so1125E->RowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const CorpOfficers_Officer& o = CorpOfficers_Two[row];
        EXPECT_EQ(Dm1125A->so1125E->GetSchItem(row, u"Name")->Text(), QString::fromUtf16(o.Name));
        EXPECT_EQ(Dm1125A->so1125E->GetSchItem(row, u"SSN")->Text(), QString::fromUtf16(o.SSN));
        EXPECT_EQ(Dm1125A->so1125E->GetSchItem(row, u"CommonPct")->Text(), QString::fromUtf16(o.CommonPct));
        // Only compensation is expected to be emptied. Name, SSN and common share carry over, and
        // the time and preferred shares are not checked.
        EXPECT_TRUE(Dm1125A->so1125E->GetSchItem(row, u"Compensation")->IsEmpty());
    }
    EXPECT_TRUE(DmCClc->cePg1OfficerComp->IsEmpty());
}

}  // namespace
