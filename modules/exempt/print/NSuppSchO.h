#pragma once
// Schedule O (Supplemental Information) of Form 990 and Form 990-EZ: every
// explanation and overflow list that does not fit on the form, printed as
// the statement pages "Sch O - Page n", and the sets that say which Parts of
// the form have a response there (NSchOFrom.h).
//
// The return's print list hands TSuppSchSchO to
// TPrintSuppBase::PrintPrepare<TSuppSchSchO>(), which prints it at once.

#include "host/app/print/SuppSch.h"

class TDmNClc;

class TSuppSchSchO final : public TPrintSuppBase {
public:
    explicit TSuppSchSchO(TClassParameters* parameters = nullptr);

    // Builds the statement list of the return being printed (kinds 0 to
    // 52) and prints it: the 990-EZ kinds or the Form 990 kinds, then the
    // "IRS Reg" notes. Rewrites SchOFrom, and SchOFromEZ for a 990-EZ.
    void PrintAllPages() override;
    // "Sch O - Page n" on the first Schedule O page class, then the
    // continuation page class.
    void SetFormInfo(TQoformInfo* info) override;

    // The data lines of the statement's pages: the first page's form takes
    // the lines above its first data line, a continuation page fewer.
    static constexpr int FirstPageTopLine = 10;
    static constexpr int ContinuationTopLine = 7;
    static constexpr int BottomLine = 58;

private:
    TDmNClc* FDm;
};

// Rewrite SchOFrom (Form 990 Parts III to XII) and SchOFromEZ (990-EZ Parts
// I to VI) from the return as it stands.
void SetSchOFrom();
void SetSchOFromEZ();
