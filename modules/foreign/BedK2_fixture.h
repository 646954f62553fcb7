#pragma once
#include "modules/foreign/common/BedK2_fixture.h"
