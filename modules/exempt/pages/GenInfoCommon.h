#pragma once
// What the first pages of a return share. The general information pages of
// Form 990 and Form 990-EZ ask the same heading questions (the boxes of
// item B, the tax-exempt status, the kind of organization, the group
// exemption number) and follow the status the same way: the Schedule A pages
// come and go with it, so the forms menu is rebuilt when the status moves
// into or out of the statuses Schedule A is filed for, and only then.

#include "host/app/ClientSetupPage.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TSpeedButtonHelper;

namespace GenInfo {

// The tax-exempt statuses, "text" + tab + code, the empty one last. The
// 990-EZ does not list 501(c)(28) and 501(c)(29).
QStringList ExemptStatusItems(bool withC28C29);
// The kinds of organization, stored as shown.
QStringList OrgTypeItems();
// Whether the return with this status files Schedule A.
bool StatusFilesSchA(const QString& status);

// Opens a combo box's list as wide as its longest entry.
void WidenDropDown(TQoComboBox* combo);

// Shared with every return's first page (host/app/ClientSetupPage.h).
using ClientSetup::CheckZip;
using ClientSetup::Guarded;
using ClientSetup::ShowForeignCountry;

// The return year, four digits.
QString ReturnYear4();
// A whole-dollar figure with thousands separators ("200,000").
QString Commas(qint64 amount);

}  // namespace GenInfo

// A general information page: its heading controls and the status rules.
class TGenInfoPage : public TPageForm {
public:
    // The class name is the page's caption; both pages share the second context.
    TGenInfoPage(QWidget* parent, const QString& className, int helpContext);

    void PageCreate() override;
    // The page recalculates nothing while it is shown: only the forms menu
    // follows the status.
    void Recalculate(QObject* sender) override;
    // The return is recalculated when the page is left.
    void DoDeactivate() override;

    TQoLabel* lbYear = nullptr;
    TQoComboBox* cmExempt = nullptr;
    TQoComboBox* cmType = nullptr;
    TSEdit* SEdit1 = nullptr;
    TSEdit* SEdit4 = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

protected:
    // The page's first rows: the year and the boxes of item B, whose
    // final-return box is named differently on the two pages.
    std::vector<TRowDef> HeadingRows(const QString& finalReturnName);
    // The page's last sections: the signing officer and the note naming
    // where the other returns are chosen.
    static std::vector<TSectionDef> ClosingSections(const QString& note);
    // At page turn: the year label and the status the menu was built for.
    void TurnHeading();
    // The combo box raises its change once when it first shows the stored
    // status; that one is no choice of the preparer's. Answers whether this
    // change is the preparer's.
    bool StatusPicked();
    bool StatusIs527() const;

    bool Init = true;
    QString FOldOrgType;
};
