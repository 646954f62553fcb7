#pragma once
// The days the depreciation rules turn on, each named dMMDDYY after its day.
// One list for the engine's method and asset sources, so that a day tested in
// several of them is written once.

#include "modules/depreciation/engine/clZaz.h"

inline constexpr TZazDay d062384 = ZazDay(1984, 6, 23);
inline constexpr TZazDay d050985 = ZazDay(1985, 5, 9);
inline constexpr TZazDay d091101 = ZazDay(2001, 9, 11);
inline constexpr TZazDay d013103 = ZazDay(2003, 1, 31);
inline constexpr TZazDay d050603 = ZazDay(2003, 5, 6);
inline constexpr TZazDay d102304 = ZazDay(2004, 10, 23);
inline constexpr TZazDay d123104 = ZazDay(2004, 12, 31);
inline constexpr TZazDay d010108 = ZazDay(2008, 1, 1);
inline constexpr TZazDay d090910 = ZazDay(2010, 9, 9);
inline constexpr TZazDay d123110 = ZazDay(2010, 12, 31);
inline constexpr TZazDay d123111 = ZazDay(2011, 12, 31);
inline constexpr TZazDay d092717 = ZazDay(2017, 9, 27);
inline constexpr TZazDay d123122 = ZazDay(2022, 12, 31);
inline constexpr TZazDay d123123 = ZazDay(2023, 12, 31);
inline constexpr TZazDay d123124 = ZazDay(2024, 12, 31);
inline constexpr TZazDay d011925 = ZazDay(2025, 1, 19);
