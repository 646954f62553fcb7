#pragma once
// The demo corporation's fixed-asset register: Harbor Marine Supply Inc, a
// calendar-year corporation that keeps the regular and AMT books, with about
// three hundred assets in six groups: its buildings and land, machinery,
// computers and software, furniture, leasehold improvements and vehicles
// (passenger cars with their mileage, trucks, a heavy SUV), a few assets sold
// during the year. The demo tool writes it into the demo archive; tests and
// benchmarks use it as a register a preparer could have entered.

class TDmDClc;
class TZazContext;

// Fills an empty data module for the tax year; answers the number of assets.
int FillCorporationRegister(TDmDClc& dm, int taxYear = 2024);

// The prior depreciation of every asset placed in service before the tax
// year, in every book it has, as the years before would have left it; the
// register's figures then read as a register carried over the years.
void FillPriorDepreciation(TZazContext& ctx, TDmDClc& dm);
