#pragma once
// Which Parts of Form 990 and Form 990-EZ have a response on Schedule O.
// The Schedule O builder (NSuppSchO) rewrites SchOFrom each time it prepares
// the statements and SchOFromEZ when it prepares a 990-EZ's; the page print
// events read them to tick each Part's "Check if Schedule O contains a
// response" box. A member is set only when a statement of that Part prints,
// so no box promises a response Schedule O does not hold: no 990-EZ
// statement answers Part VI, so opEZ6 is never set.

#include <QFlags>

enum TSchOFromPage { opPart3 = 0x1, opPart5 = 0x2, opPart6 = 0x4, opPart7 = 0x8, opPart10 = 0x10, opPart11 = 0x20, opPart12 = 0x40 };
Q_DECLARE_FLAGS(TSchOFromPageSet, TSchOFromPage)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSchOFromPageSet)

enum TSchOEZPage { opEZ1 = 0x1, opEZ2 = 0x2, opEZ3 = 0x4, opEZ4 = 0x8, opEZ5 = 0x10, opEZ6 = 0x20 };
Q_DECLARE_FLAGS(TSchOEZPageSet, TSchOEZPage)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSchOEZPageSet)

extern TSchOFromPageSet SchOFrom;
extern TSchOEZPageSet SchOFromEZ;
