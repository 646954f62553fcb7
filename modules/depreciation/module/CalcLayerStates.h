#pragma once
// The states the return sets a data module's calculation layer to, as the
// loading, the recalculation and the rollover switch it off and on again.

inline constexpr int LayerOn = 0;
inline constexpr int LayerOff = 1;
