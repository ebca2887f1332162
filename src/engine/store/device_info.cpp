/*
 * Supplies a lasting random identifier, kept in the store, and the model name that Linux publishes
 * under /sys.
 */
#include "engine/store/device_info.h"

#include <fstream>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/store/store.h"

namespace zul {

std::string deviceIdentifier(Store& store, std::uint64_t randomSeed) {
  constexpr std::string_view kKey = "deviceIdentifier";
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string identifier = store.getText(kKey);
  if (!identifier.empty()) return identifier;

  // The complement starts this generator from another seed than `randomSeed` itself.
  Random random(~randomSeed);
  while (identifier.size() < 32) identifier += random.pick(kDigits);
  store.setText(kKey, identifier);
  // Flushed at once, so that the identifier does not depend on a later flush.
  store.flush();
  return identifier;
}

std::string machineModel() {
  std::ifstream file("/sys/class/dmi/id/product_name");
  std::string model;
  // If the file cannot be opened, the read fails without throwing and `model` stays empty.
  std::getline(file, model);
  return model.empty() ? "Desktop" : repairedText(model);
}

}  // namespace zul
