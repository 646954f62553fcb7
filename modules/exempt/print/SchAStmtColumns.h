#pragma once
// The columns of the tables of the 990-T Schedule A statements.

namespace SchAStmt {

// A column's width in characters: amounts right-justified in it, its
// heading and its rules.
constexpr int TableColumnWidth = 12;

}  // namespace SchAStmt
