#pragma once
// The side forms' printing: the print events of Forms 1120-H, 1120-W and
// 1120-X (Schedule PH and Schedule O fill their slots in their own data
// modules), the statements of Form 1120-H, and what the side forms' readable
// pages share: the paths of their values and the signature block.

#include "host/runtime/print/PrintLayout.h"

#include <QString>

class TQoformInfo;

struct TCzSidePrint {
    // Form 1120-H: the city line, the year, Form 7004's deposit, the paid
    // preparer's block, the return date and the IRS discussion answer.
    static void Print1120HPrint(TQoformInfo* sender);
    // Form 1120-W: the tax period of the year estimated, and with overrides
    // the instalments as figured beside the override label.
    static void LoadForm1120W(TQoformInfo* sender);
    // Form 1120-X page 1: the name block, the year amended, the telephone,
    // the name and address on the original return, the service centre, the
    // paid preparer's block and the return date.
    static void LoadForm1120X(TQoformInfo* sender);

    // The slot of Form 1120-W's "Override" label: its own, as from 2022
    // slot 5 is the calendar year on the heading.
    static constexpr int W_OverrideSlot = 9;

    // Schedule O's other apportionments: a page 2 for every ten members
    // (a blank one when every form prints and there are none).
    static void PrintPrepareSchOOther();
};

// The statements of Form 1120-H (its other income and other deductions),
// one print-list page per statement page, each led back to the 1120-H's
// entries; the print list calls it when the 1120-H prints. Answers the
// pages added.
int PrintPrepareSupp1120H();

// ---- what the side forms' pages share

// A value of the corporation's main data module, of another of its data
// modules ("Dm1120H"), and a print slot.
inline QString CzSide_C(QStringView name) { return QStringLiteral("dmCClc.") + name.toString(); }
inline QString CzSide_M(const char16_t* module, const char16_t* name)
{
    return QString::fromUtf16(module) + u'.' + QString::fromUtf16(name);
}
inline QString CzSide_S(int n) { return QStringLiteral("DmCommon.cePrint") + QString::number(n); }

inline TPrintLayout::TField CzSide_Value(const QString& caption, const QString& calc, int chars)
{
    return {caption, calc, chars, TPrintLayout::TField::fkText};
}
inline TPrintLayout::TField CzSide_Box(const QString& caption, const QString& calc, TBoolPrint boolPrint = bpXTrue)
{
    return {caption, calc, 1, TPrintLayout::TField::fkBox, boolPrint};
}

// The corporation's name and EIN on a row of their own.
void CzSide_NameAndEIN(TPrintLayout& l);

// The officer's signature lines and the paid preparer's block of Forms
// 1120-H and 1120-X, read from the slots their print events fill: 1 the
// return date, 2 self-employed, 3 PTIN, 4 the firm's EIN, 5 to 7 the firm's
// name and address, 109 and 110 the preparer's name (a long one on two
// lines), 111 the signature, and the telephone (a slot or a value); the
// IRS discussion answer (slot 14) on the 1120-H only.
void CzSide_SignatureBlock(TPrintLayout& l, const QString& phoneCalc, bool discuss);
// Every element bold when the preparer asks for bold values, but the
// signature; and the signature in its type.
void CzSide_BoldAllButSignature(TPrintPageForm& page);
