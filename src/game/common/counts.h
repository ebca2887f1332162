#pragma once

namespace zul {

// How many creatures and accessories a player can choose from. Every table with a row for each is checked against these
// at compile time. Profiles store the numbers, counted from 1, so rows are only ever added at the end.
inline constexpr int kCreatures = 17;
inline constexpr int kAccessories = 30;

}  // namespace zul
