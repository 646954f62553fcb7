#pragma once
#include "modules/foreign/k2/K2Common.h"
