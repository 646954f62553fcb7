#pragma once
// Form 7004, the corporation's application for the automatic extension of
// time to file. The return hands over its tentative tax, its payments and
// the extended due date (GetProgramValues, before Calc7004); the balance
// due is what goes with the application. Once the form is printed it has
// been sent as it stood: the return's later changes no longer reach it, so
// its figures are stored with the application.

#include "host/fedforms/PostalAddress.h"
#include "host/runtime/calc/DataModule.h"

#include <QStringList>

#include <functional>
#include <memory>

class IMEFEFileInfo;
class TxmlMEFReturn;
class TCalcSchedule;

class TDm7004 final : public TControlledDataModule {
public:
    TDm7004();
    ~TDm7004() override;
    TSimpleHeader* io7004 = nullptr;         // "C7004SCRN$"
    // "7004SCH$": the members of the group the application covers (line 3),
    // one row each: "Name", "EIN", "Address", "City", "State", "Zip",
    // "Country" (a member abroad).
    TEmbeddedSchHeader* io7004Subsid = nullptr;
    TCalcSchedule* so7004Members = nullptr;
    TSimpleHeader* io7004Printed = nullptr;  // "FORM7004PRINTED$"

    // Entered ("C7004SCRN$" positions 1-2): the extension is filed ("Y");
    // the association files Form 1120-H ("Y"): its extension is for the
    // 1120-H and its transmittal letter quotes the 1120-H's figures, asked
    // on both the Form 7004 and the Form 1120-H pages.
    TCalcElement* ce7004FileIt = nullptr;
    TCalcElement* ce7004UseHOA = nullptr;
    // Handed over by the return and stored (positions 3-5): line 6, the
    // tentative total tax; line 7, total payments and credits; the extended
    // due date ("mm/dd/yy").
    TCalcElement* ce7004TentTax = nullptr;
    TCalcElement* ce7004Payments = nullptr;
    TCalcElement* ce7004ExtDueDate = nullptr;
    // Calculated and stored (position 6): line 8, the balance due.
    TCalcElement* ce7004BalDue = nullptr;
    // Entered (position 7): line 3, the corporation is the common parent of
    // a group that intends to file a consolidated return ("Y").
    TCalcElement* ce7004ConsolParent = nullptr;
    // "Y" once the form was printed ("FORM7004PRINTED$" position 1); set by
    // the return's print, cleared by the preparer to let the figures follow
    // the return again.
    TCalcElement* ce7004Printed = nullptr;

    bool Filed() const;
    bool For1120H() const;
    bool Printed() const;
    bool ConsolidatedParent() const;
    static const QStringList& MemberColumns();
    // The rows of the members' table that hold an entry.
    QList<int> MemberRows() const;
    TPostalAddress MemberAddress(int row) const;
    // The statement of the members goes with the application: line 3 is
    // checked.
    bool Supplement() const;
    // The statement has members to list.
    bool HasMembersStatement() const { return Supplement() && !MemberRows().isEmpty(); }
    // What keeps the members' statement from going out as the form asks
    // (each member's name, address and EIN), one message a fault naming
    // the member's row and field; empty when line 3 is not checked.
    QStringList MemberProblems() const;
    // Line 8: the tentative tax less the payments, not below zero; empty
    // while neither is given.
    void Calc7004();
    // The tax deposited with the extension, which the return carries to its
    // payments: the balance due of a filed application, else empty.
    QString TaxDeposited() const;

    // The application is the year's: its request, figures and print mark
    // go; whether it is made for Form 1120-H, for the common parent of a
    // group, and the group's members stay.
    void Rollover();

    // Checks the extension, offers the payment of its balance due, asks for
    // the go-ahead and writes its e-file return (the e-file writers of the
    // federal forms define it); false, with nothing written, when a check
    // or the preparer stopped it. `supplement`: the affiliated group's
    // members are to go along.
    bool BuildExtension(IMEFEFileInfo* info, bool supplement);
    // The extension's e-file return, which BuildExtension checks and writes.
    std::unique_ptr<TxmlMEFReturn> ExtensionReturn(bool supplement);
};

extern TDm7004* Dm7004;
