/*
 * Feeds each stored input to its fuzz target, as one test per target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "fuzz/targets.h"

namespace zul {
namespace {

using Corpus = testing::TestWithParam<FuzzTarget>;

TEST_P(Corpus, IsSurvived) {
  const std::filesystem::path folder = std::filesystem::path(ZUL_CORPUS_FOLDER) / GetParam().name;
  // An empty folder would otherwise pass without trying anything.
  ASSERT_FALSE(std::filesystem::is_empty(folder));
  for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
    // Said first, because a fault ends the program.
    std::cout << path << std::endl;
    std::ifstream file(path, std::ios::binary);
    // Nothing is compared afterwards: the input passes if the target returns without a fault.
    GetParam().run(Bytes(std::istreambuf_iterator<char>(file), {}));
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(kFuzzTargets),
                         [](const auto& target) { return std::string(target.param.name); });

}  // namespace
}  // namespace zul
