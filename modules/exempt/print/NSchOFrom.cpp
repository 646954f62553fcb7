/*
 * Storage for the Schedule O part flags declared in NSchOFrom.h.
 */
#include "modules/exempt/print/NSchOFrom.h"

TSchOFromPageSet SchOFrom;
TSchOEZPageSet SchOFromEZ;
