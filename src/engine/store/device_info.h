#pragma once

#include <cstdint>
#include <string>

namespace zul {

class Store;

// 32 hexadecimal digits, drawn on the first run and stored from then on. They say nothing about the machine.
std::string deviceIdentifier(Store& store, std::uint64_t randomSeed);

// The model name that this machine's firmware reports, or "Desktop".
std::string machineModel();

}  // namespace zul
