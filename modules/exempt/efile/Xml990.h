#pragma once
// The "IRS990" section of a Form 990 return: its checks of the Form 990
// input pages (Xml990Checks.cpp) and its writing in the order of the IRS
// schema (Xml990Write.cpp). Each check names the page descriptor and the
// control the preparer is taken to.

#include "host/app/efile/XmlForm.h"

class TCalcSchedule;
class TDmNClc;

class TIRS990Main : public TxmFormDocID {
public:
    // ---- the section's slots
    void AddOtherFormLevelAttributes() override;
    bool CheckForErrors() override;
    bool Needed() override { return true; }
    void GenXML() override;

    // Whether Part III of the organization's Form 990 holds the program
    // services past lines 4a to 4c (501(c)(3), 501(c)(4) and 4947(a)(1)
    // organizations); any other's go to Schedule O.
    static bool HoldsOtherProgramServices(const TDmNClc& n);

    // ---- Part VII rows, shared by the checks and the writer
    // A row with name, title, hours and the three amounts entered and at
    // least one position marked.
    static bool EmpCompRowComplete(TCalcSchedule* grid, int row);
    // The first row with name and title; -1 when none.
    static int FirstNamedEmpCompRow(TCalcSchedule* grid);
    // The first complete row; -1 when none.
    static int FirstCompleteEmpCompRow(TCalcSchedule* grid);

    // ---- the check routines, in the order CheckForErrors runs them
    void CheckGeneral();
    void CheckPage1();
    void CheckPart3();
    void CheckPart4();
    void CheckPart5();
    void CheckPart6();
    void CheckPart7();
    void CheckPart8();
    void CheckPart9();
    void CheckPart10();
    void CheckPart11();
    void CheckPart12();
    // The figures one part carries over from another, and the return's
    // figures its schedules repeat.
    void CheckAgreement();

    // ---- the writing, in the order GenXML runs it
    void GenHeading();
    void GenPart1();
    void GenPart3();
    void GenPart4();
    void GenPart5();
    void GenPart6();
    void GenPart7();
    void GenPart8();
    void GenPart9();
    void GenPart10();
    void GenPart11();
    void GenPart12();
};
