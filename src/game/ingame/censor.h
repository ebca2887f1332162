#pragma once

#include <string>
#include <vector>

#include "engine/scene/script.h"

namespace zul {

// Cleans a text before other players see it. A hit never cuts out a word: it replaces the whole text.
class Censor : public Script {
 public:
  enum class Status { ChatLine, Name };

  static constexpr const char* censorWord1 = "squeaks";
  static constexpr const char* censorWord2 = "bubbles";
  static constexpr const char* censorWord3 = "imposter";
  static constexpr int characterLimit = 13;

  // Entries are matched against a copy in small letters, in which look-alike signs have become letters.
  // Matched with single spaces kept.
  std::vector<std::string> censor1;
  // Matched with all spaces removed.
  std::vector<std::string> censor2;
  // What no player may be called.
  std::vector<std::string> censor3;

  std::string checkWords(std::string_view inputField, Status status) const;
  // Whether the text, as a chat line, would be replaced by a censor word.
  bool hits(std::string_view text) const;
  // Whether the censor passes the text without a hit and leaves every sign of it, capitals aside, as it is.
  bool passes(std::string_view text) const;
  // A chat line from another peer, whose censor has cleaned it already, comes back as it was: a hit still replaces it
  // and the signs that cleaning takes out still go, but runs that one pass of collapsing left stay as their sender saw
  // them.
  std::string checkReceived(std::string_view line) const;
};

}  // namespace zul
