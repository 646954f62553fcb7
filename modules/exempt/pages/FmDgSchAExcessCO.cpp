/*
 * Shows the excess distributions carried over from five prior years, one whole-number edit and
 * year label each, joined to the carryover table through a TYearColumn. QoDialogCreate records the
 * carryover total and binds the years before the base saves values. QoDialogClose lets the base
 * close, drops rows left empty, recalculates, and sets OK or Cancel by whether the total moved.
 */
#include "modules/exempt/pages/FmDgSchAExcessCO.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/pages/SchAPageParts.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

TControlDef ExcessYearEdit(const QString& name, TSEdit** member)
{
    // Whole-number entry of up to 9 characters, drawn as wide as the page's other amounts.
    return Edit(name).Type(ftOrdinal).Length(9).Chars(SchAPageParts::kAmountChars).To(member);
}

}  // namespace

TFmDgSchAExcessCO::TFmDgSchAExcessCO(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgSchAExcessCO"_s);
    setWindowTitle(u"Distrib c/o"_s);
    HelpContext = 71;
    InsContext = 9024;
    BuildPage(this, Page(QString(), {Section(QString(), {
        Row({Label(u"GenLabel4"_s).To(&GenLabel4), ExcessYearEdit(u"SEdit3"_s, &SEdit3)}),
        Row({Label(u"GenLabel5"_s).To(&GenLabel5), ExcessYearEdit(u"SEdit4"_s, &SEdit4)}),
        Row({Label(u"GenLabel2"_s).To(&GenLabel2), ExcessYearEdit(u"SEdit2"_s, &SEdit2)}),
        Row({Label(u"GenLabel1"_s).To(&GenLabel1), ExcessYearEdit(u"SEdit1"_s, &SEdit1)}),
        Row({Label(u"GenLabel3"_s).To(&GenLabel3), ExcessYearEdit(u"SEdit58"_s, &SEdit58)}),
        Row({Button(u"bbClose"_s, u"Close"_s).Pressed([this](QAbstractButton*) { bbCloseClick(); })}),
    })}));
    bbClose = findChild<QPushButton*>(u"bbClose"_s);
    // Edits and labels are passed in the row order above, so the top pair gets the first year
    // bound.
    FColumn = std::make_unique<SchAPageParts::TYearColumn>(
        Dm990SchA->soSchAExcessCO, std::array<TSEdit*, 5>{SEdit3, SEdit4, SEdit2, SEdit1, SEdit58},
        std::array<QLabel*, 5>{GenLabel4, GenLabel5, GenLabel2, GenLabel1, GenLabel3});
}

TFmDgSchAExcessCO::~TFmDgSchAExcessCO() = default;

void TFmDgSchAExcessCO::QoDialogCreate()
{
    Total = Dm990SchA->ceA5ExcessDistCO->AsAmount();
    // The years are bound before the values are saved for Cancel, so that
    // Cancel puts back every year's amount.
    const int year = TaxApi->GetReturnYear().GetAsInt();
    // A return year N binds N - 1 to the top row, down to N - 5 at the bottom.
    FColumn->Bind(year - 1, year - 5);
    TQoDialog::QoDialogCreate();
    SetFocusControl(u"SEdit3"_s);
}

void TFmDgSchAExcessCO::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    FColumn->DropEmptyRows();
    Dm990SchA->CalculateAllSchedules(Dm990SchA->csSchAExcessCO);
    // The total is compared with the one recorded at create. For example, 500 becoming 700 gives
    // mrOk. A total still at 500 gives mrCancel even after edits that cancel out.
    SetModalResult(Dm990SchA->ceA5ExcessDistCO->AsAmount() != Total ? mrOk : mrCancel);
}

void TFmDgSchAExcessCO::bbCloseClick()
{
    SetResultByte(2);
    Close();
}
