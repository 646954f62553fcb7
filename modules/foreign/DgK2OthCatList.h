#pragma once
#include "modules/foreign/k2/DgK2OthCatList.h"
