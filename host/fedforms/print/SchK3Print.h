#pragma once
// Schedule K-3 of a partnership (Form 1065) or S corporation (Form 1120-S):
// one set of pages per partner or shareholder, each page printed with its
// partner made current in the K-3 module and the shares recalculated.

#include <QString>
#include <QStringList>

class TCalcSchedule;
class TDmSchK3;
class TPrintLayout;

// Adds, for each partner or shareholder in the order of the K-3 module's
// shareholders table, the K-3 pages, their descriptions naming the
// partner. A partner whose share holds nothing prints only with every form
// (all); with no partner at all, every form prints one blank set.
void PrintPrepareK3(bool all);

// The wording of the client's form: an S corporation's shareholder, else a
// partnership's partner.
bool SchK3IsSCorp();
QString SchK3FormName();  // "Schedule K-3 (Form 1065)"
QString SchK3Title();     // "Partner's Share of Income, Deductions, Credits, etc.—International"
QString SchK3Holder();    // "Partner" or "Shareholder"

// Makes the partner current: the rows the page prints are then the
// partner's, as the print preparation calculated them. False when the partner is no longer
// in the table (nothing of anyone else's may print in their place).
bool SchK3MakeCurrent(const QString& shID);

// The current partner's name and identifying number into slots 1 and 2, as
// every page after the first heads them; SchK3HolderRow lays them out.
void SchK3PutPartner();
void SchK3HolderRow(TPrintLayout& l);

// Whether any row of the table has one of the amounts (columns) entered and
// other than zero.
bool SchK3AnyAmount(const TCalcSchedule* table, const QStringList& columns);
