#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zul::bench {

// Prints figures beside their targets, and remembers whether any was missed. `remark` says where a figure comes from.
class Report {
 public:
  void atMost(std::string_view what, double figure, double target, std::string_view unit, std::string_view remark = {});
  void atLeast(std::string_view what, double figure, double target, std::string_view unit,
               std::string_view remark = {});
  // For a figure that has no target.
  static void mention(std::string_view what, double figure, std::string_view unit, std::string_view remark = {});

  // For figures judged in another process.
  void include(bool met) { allMet_ = allMet_ && met; }
  bool allMet() const { return allMet_; }

 private:
  bool allMet_ = true;
};

// The sample that so large a share of them does not exceed.
double percentile(std::vector<double> samples, double share);
double median(std::vector<double> samples);
// With three digits that count, or all those before the point.
std::string rounded(double figure);
// Throws unless the scene is the one that was to be measured.
void require(bool condition, std::string_view what);

}  // namespace zul::bench
