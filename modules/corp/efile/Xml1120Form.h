#pragma once
// The "IRS1120" document of the corporation's e-file return: page 1 of
// Form 1120 with its references to the forms and statements its lines rest
// on, and the schedules of the form nested inside it (C, J, K, L, M-1 and
// M-2, listed by Needed). Its checks tie
// page 1 to the schedules and to the federal forms the return attaches.
//
// Every value is read from DmCClc; the return year from the return the
// section belongs to.

#include "host/app/efile/XmlForm.h"

class TCDescriptors;
class TCalcElement;
class TErrorEntry;
class TQoformInfo;

// The return is a superseded one (the menu's "Transmit Superseded Return"):
// the return object sets it on every build, the page 1 writer reads it to
// choose between the superseded and the amended indicator.
void Set1120SupersededReturn(bool superseded);
bool Is1120SupersededReturn();

// What the writers of the 1120 documents read besides DmCClc: a page of
// the module's descriptors (none while no return is loaded), the return
// year of the return a section belongs to, an element's whole dollars (0
// for none).
TQoformInfo* Xml1120Page(TQoformInfo* TCDescriptors::*page);
int Xml1120Year(const TxmForm& section);
qint64 Xml1120Amount(const TCalcElement* element);
// The page a check routine sends the preparer to; the problems it finds
// are listed under that page's screen from here on, so that none is filed
// under a screen checked before it.
TQoformInfo* Xml1120CheckedPage(TErrorEntry& errors, TQoformInfo* TCDescriptors::*page);

class TIRS1120Main final : public TxmFormDocID {
public:
    // The form-level reference to the documents page 1 as a whole rests on.
    void AddOtherFormLevelAttributes() override;
    bool CheckForErrors() override;
    // Always needed; lists the nested schedules the first time.
    bool Needed() override;
    void GenXML() override;
};
