/*
 * Judges figures against their targets and prints each as one aligned row, with the numbers
 * shortened by rounded. A single miss leaves the report unmet for good, while mentioned figures
 * leave the verdict alone.
 */
#include "report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace zul::bench {
namespace {

void print(const char* verdict, std::string_view what, double figure, std::string_view unit, const std::string& target,
           std::string_view remark) {
  std::printf("%-4s %-44s %7s %-8s %-16s %s\n", verdict, std::string(what).c_str(), rounded(figure).c_str(),
              std::string(unit).c_str(), target.c_str(), std::string(remark).c_str());
  // A forked child that leaves through _exit would otherwise lose the rows still in its buffer.
  std::fflush(stdout);
}

}  // namespace

void Report::atMost(std::string_view what, double figure, double target, std::string_view unit,
                    std::string_view remark) {
  // A figure that is not a number compares false, and so counts as a miss.
  allMet_ &= figure <= target;
  print(figure <= target ? "ok" : "MISS", what, figure, unit, "at most " + rounded(target), remark);
}

void Report::atLeast(std::string_view what, double figure, double target, std::string_view unit,
                     std::string_view remark) {
  allMet_ &= figure >= target;
  print(figure >= target ? "ok" : "MISS", what, figure, unit, "at least " + rounded(target), remark);
}

void Report::mention(std::string_view what, double figure, std::string_view unit, std::string_view remark) {
  print("", what, figure, unit, "", remark);
}

double percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // For 21 samples and a share of 0.5, ceil(10.5) - 1 gives index 10, the middle one; of 4 samples
  // it takes the lower middle. With no samples the index wraps around and at() throws.
  return samples.at(static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

double median(std::vector<double> samples) {
  return percentile(std::move(samples), 0.5);
}

std::string rounded(double figure) {
  std::array<char, 32> text{};
  // From 100 on, %.3g could turn to exponents, such as 1.23e+03 for 1234.
  std::snprintf(text.data(), text.size(), std::abs(figure) < 100 ? "%.3g" : "%.0f", figure);
  return text.data();
}

void require(bool condition, std::string_view what) {
  if (!condition) throw std::runtime_error("it is not true that " + std::string(what));
}

}  // namespace zul::bench
