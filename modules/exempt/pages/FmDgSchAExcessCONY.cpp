/*
 * Shows two year columns side by side, each a TYearColumn over its own table: the carryover from
 * prior years, display-only, and the carryover to the next year, editable. Creating writes the
 * year captions, binds both columns before the base saves values, and recalculates once. Each
 * recalculation runs the next-year calculations and shows the next-year total minus ceA5Add1 as
 * the amount needed to balance. Closing lets the base close, drops the next-year rows left empty
 * and recalculates again.
 */
#include "modules/exempt/pages/FmDgSchAExcessCONY.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/pages/SchAPageParts.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

TControlDef NextYearEdit(const QString& name, TSEdit** member, bool shown = false)
{
    TControlDef def = Edit(name).Type(ftOrdinal).Length(9).Chars(SchAPageParts::kAmountChars).To(member);
    // shown makes the edit display-only; the lines use it for the prior-year column.
    return shown ? def.Display() : def;
}

TControlDef Total(const QString& name, const QString& element)
{
    // Element names are looked up under Dm990SchA, and the totals are display-only.
    return Amount(name, u"Dm990SchA."_s + element).Chars(SchAPageParts::kAmountChars).Display();
}

}  // namespace

TFmDgSchAExcessCONY::TFmDgSchAExcessCONY(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgSchAExcessCONY"_s);
    HelpContext = 71;
    InsContext = 9024;
    const auto line = [](const QString& label, QLabel** labelMember, const QString& left, TSEdit** leftMember,
                         const QString& right, TSEdit** rightMember) {
        // Each line is a year label, the prior-year edit, then the next-year edit.
        return Row({Label(label).To(labelMember), NextYearEdit(left, leftMember, true),
                    NextYearEdit(right, rightMember)});
    };
    BuildPage(this, Page(QString(), {Section(QString(), {
        Row({Label(u"lbRows"_s), Label(u"lbFrom"_s, u"Distrib c/o from Prior Yrs"_s),
             Label(u"GenLabel10"_s, u"Distrib c/o to ####"_s).To(&GenLabel10)}),
        line(u"GenLabel4"_s, &GenLabel4, u"SEdit9"_s, &SEdit9, u"SEdit3"_s, &SEdit3),
        line(u"GenLabel5"_s, &GenLabel5, u"SEdit8"_s, &SEdit8, u"SEdit4"_s, &SEdit4),
        line(u"GenLabel2"_s, &GenLabel2, u"SEdit10"_s, &SEdit10, u"SEdit2"_s, &SEdit2),
        line(u"GenLabel1"_s, &GenLabel1, u"SEdit11"_s, &SEdit11, u"SEdit1"_s, &SEdit1),
        line(u"GenLabel3"_s, &GenLabel3, u"SEdit12"_s, &SEdit12, u"SEdit58"_s, &SEdit58),
        Row({Label(u"lbTotals"_s, u"Totals:"_s), Total(u"SEdit13"_s, u"ceA5ExcessDistCO"_s),
             Total(u"SEdit7"_s, u"ceA5ExcessDistCONY"_s)}),
        Row({Label(u"lbTotalCO"_s).To(&lbTotalCO), Total(u"SEdit5"_s, u"ceA5Add1"_s)}),
        Row({Label(u"lbBalance"_s, u"Needed to balance:"_s),
             Amount(u"SEdit6"_s).Chars(SchAPageParts::kAmountChars).Display().To(&SEdit6)}),
        Row({Button(u"bbClose"_s, u"Close"_s).Pressed([this](QAbstractButton*) { bbCloseClick(); })}),
    })}));
    bbClose = findChild<QPushButton*>(u"bbClose"_s);
    FLeft = std::make_unique<SchAPageParts::TYearColumn>(
        Dm990SchA->soSchAExcessCO, std::array<TSEdit*, 5>{SEdit9, SEdit8, SEdit10, SEdit11, SEdit12},
        std::array<QLabel*, 5>{GenLabel4, GenLabel5, GenLabel2, GenLabel1, GenLabel3});
    // Both columns take their edits in the same line order. The right one gets five null labels,
    // since the labels beside the lines are given to the left column.
    FRight = std::make_unique<SchAPageParts::TYearColumn>(
        Dm990SchA->soSchAExcessCONY, std::array<TSEdit*, 5>{SEdit3, SEdit4, SEdit2, SEdit1, SEdit58},
        std::array<QLabel*, 5>{});
}

TFmDgSchAExcessCONY::~TFmDgSchAExcessCONY() = default;

void TFmDgSchAExcessCONY::QoDialogCreate()
{
    const int year = TaxApi->GetReturnYear().GetAsInt();
    // The title uses the tax year's four-character form. The captions below use the return year
    // plus one.
    setWindowTitle(u"Distrib c/o to "_s + TaxApi->GetTaxYear().GetAs4str());
    // The carryover goes to the year after the return's; "####" is no mark
    // the year service knows, so the year is written here.
    GenLabel10->setText(u"Distrib c/o to "_s + QString::number(year + 1));
    lbTotalCO->setText(u"Total Excess c/o to "_s + QString::number(year + 1) + u":"_s);
    // Bound before the values are saved for Cancel, so that Cancel puts
    // back every year's amount.
    HookupAndEnableLeftSide();
    HookupAndEnableRightSide();
    TQoDialog::QoDialogCreate();
    QoDialogRecalculate(this);
    SetFocusControl(u"SEdit3"_s);
}

void TFmDgSchAExcessCONY::HookupAndEnableLeftSide()
{
    const int year = TaxApi->GetReturnYear().GetAsInt();
    // The prior years only show here: a year without a row stays empty.
    FLeft->Bind(year - 1, std::max(year - 5, 2013), u"From "_s, false);
}

void TFmDgSchAExcessCONY::HookupAndEnableRightSide()
{
    const int year = TaxApi->GetReturnYear().GetAsInt();
    // The next-year column runs from the return year itself down to year - 4, which is five years.
    FRight->Bind(year, year - 4);
}

void TFmDgSchAExcessCONY::QoDialogRecalculate(QObject*)
{
    Dm990SchA->CalculateAllSchedules(Dm990SchA->csSchAExcessCONY);
    // For example, a breakdown of 900 against ceA5Add1 of 1,000 gives -100, which is shown through
    // AmountDisplay.
    const qint64 needed = Dm990SchA->ceA5ExcessDistCONY->AsAmount() - Dm990SchA->ceA5Add1->AsAmount();
    SEdit6->setText(AmountDisplay(QString::number(needed)));
}

void TFmDgSchAExcessCONY::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    // The prior years' table is only shown here and stays as it was.
    FRight->DropEmptyRows();
    // This recalculates after the empty rows are gone, so the totals are computed without them.
    Dm990SchA->CalculateAllSchedules(Dm990SchA->csSchAExcessCONY);
}

void TFmDgSchAExcessCONY::bbCloseClick()
{
    SetResultByte(2);
    Close();
}
