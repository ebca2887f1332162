/*
 * Turns one web request into one reply. `handle` finds the endpoint by its path, parses the body
 * as a form and calls the member that answers. The helpers throw a `Refusal` at bad input, however
 * deep they are, and `handle` alone turns it into a status and a reason. Posts that would add a
 * device first draw on an hourly allowance of the sender's address, and only then touch the
 * records. The caller is kept in a member while its request is answered, so requests must come one
 * after another.
 */
#include "services/web_service.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/text.h"

namespace zul {
namespace {

constexpr int kHighestRank = 999;
constexpr int kLongestScoreList = 100;
// In characters, not bytes. It bounds the "game" field as well as players' names.
constexpr int kLongestName = 32;
constexpr int kLongestDeviceText = 128;
constexpr std::int64_t kHour = 3600;
// Addresses whose allowance is remembered; past that, addresses that have added nothing lately are forgotten.
constexpr size_t kMostAllowances = 100'000;

// A request that is turned down. The game takes "done" or "updated" anywhere in a reply for success, so a reason
// never repeats anything that the request said.
struct Refusal {
  int status;
  std::string reason;
};

// Undoes form encoding: "a+b%21" becomes "a b!". An escape needs two hexadecimal digits, so "%4g"
// and a lone "%" are refused.
std::string decoded(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    // At a "%" that ends the text, `substr` starts exactly at the end, which is allowed and gives
    // an empty view; the digit count below then refuses it.
    const std::string_view digits = text.substr(i + 1, 2);
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    if (end - digits.data() != 2) throw Refusal{400, "malformed form"};
    plain += static_cast<char>(byte);
    i += 2;
  }
  // Checked after decoding, because escapes can spell bytes that are not valid text.
  if (!isValidText(plain)) throw Refusal{400, "malformed text"};
  return plain;
}

// Splits before it decodes, so an escaped "&" or "=" stays part of a name or value. A repeated
// name is refused, as in "a=1&a=2", and so is a second bare "=", as in "a=b=c".
FormFields parseForm(std::string_view body) {
  FormFields fields;
  if (body.empty()) return fields;
  for (const std::string& field : split(body, '&')) {
    const std::vector<std::string> sides = split(field, '=');
    if (sides.size() != 2 || !fields.emplace(decoded(sides[0]), decoded(sides[1])).second) {
      throw Refusal{400, "malformed form"};
    }
  }
  return fields;
}

// The result refers into `fields`, so it lasts only as long as the form does. The name in the
// reason is the one the code asked for, not text from the request.
const std::string& field(const FormFields& fields, const std::string& name) {
  const auto found = fields.find(name);
  if (found == fields.end()) throw Refusal{400, "missing field " + name};
  return found->second;
}

// Covers tabs, line breaks and the Unicode line and paragraph separators. `listScores` relies on
// this: a name with a tab or a line break in it would break up its rows.
bool isControl(char32_t character) {
  return character < U' ' || (character >= 0x7f && character < 0xa0) || character == 0x2028 || character == 0x2029;
}

// A field that is one line of text.
const std::string& line(const FormFields& fields, const std::string& name, int shortest, int longest) {
  const std::string& text = field(fields, name);
  const std::u32string characters = toCharacters(text);
  // Lengths count characters, so a name of 32 "ñ" passes though it takes 64 bytes.
  if (std::ssize(characters) < shortest || std::ssize(characters) > longest ||
      std::ranges::any_of(characters, isControl)) {
    throw Refusal{400, "malformed field " + name};
  }
  return text;
}

// For a highest of 999, 1 and 999 pass, while 0, 1000 and text that is no number are refused.
int number(const FormFields& fields, const std::string& name, int highest) {
  const std::optional<int> value = parseInt(field(fields, name));
  if (!value || *value < 1 || *value > highest) throw Refusal{400, name + " must be 1.." + toText(highest)};
  return *value;
}

// The identifier of the device that the request comes from.
const std::string& device(const FormFields& fields) {
  // These two must be present, but their values are not looked at here.
  field(fields, "deviceModel");
  field(fields, "name");
  return line(fields, "uniqueID", 1, kLongestDeviceText);
}

}  // namespace

WebReply WebService::handle(std::string_view method, std::string_view path, std::string_view body, WebCaller caller) {
  // Must be set before the call below, since `takeNewDevice` and `postScore` read it.
  caller_ = caller;
  struct Endpoint {
    std::string_view path;
    std::string_view method;
    WebReply (WebService::*answer)(const FormFields&);
  };
  static constexpr Endpoint kEndpoints[] = {
      {"/gameScripts/checksZUL.php", "POST", &WebService::check},
      {"/gameScripts/cheatsubmit2.php", "POST", &WebService::reportCheat},
      {"/highScores/scoresZUL.php", "POST", &WebService::scores},
      {"/news/newsZUL.png", "GET", &WebService::picture},
  };

  // The path must match exactly. It is looked at before the method, so an unknown page gives 404
  // whatever the method.
  const auto* endpoint = std::ranges::find(kEndpoints, path, &Endpoint::path);
  if (endpoint == std::end(kEndpoints)) return {404, "no such page"};
  if (endpoint->method != method) return {405, "wrong method"};
  if (body.size() > kLargestBody) return {413, "request too large"};
  try {
    return (this->*endpoint->answer)(parseForm(body));
  } catch (const Refusal& refusal) {
    return {refusal.status, refusal.reason};
  } catch (const Database::Error&) {
    return {500, "the records cannot be reached"};
  }
}

// Replies with seven parts in a fixed order, told apart only by their place, so a "|" inside one
// would shift those after it.
WebReply WebService::check(const FormFields& fields) {
  line(fields, "game", 1, kLongestName);
  const char* cheater = records_.isCheater(device(fields)) ? "yes" : "no";
  const Announcement& told = announcement_;
  return {.body = told.version + "|" + told.masterServer + "|" + cheater + "|" + told.news + "|" +
                  told.privilegedAddress + "|" + told.connectionTester + "|" + told.backupMasterServer};
}

// The hour runs from an address's first new device and does not slide. With a first device at
// second 1000, the twenty-first is refused until second 4600, when a new hour starts with nothing
// used.
void WebService::takeNewDevice() {
  if (allowances_.size() >= kMostAllowances) {
    // Goes through the whole map, so it is done only when the map is full. If nothing has expired,
    // new addresses are refused while known ones carry on.
    std::erase_if(allowances_, [&](const auto& entry) { return caller_.now - entry.second.since >= kHour; });
  }
  const auto known = allowances_.find(caller_.ip);
  if (known == allowances_.end() && allowances_.size() >= kMostAllowances) throw Refusal{429, "too busy"};
  // A new address starts with `since` at 0, which is over an hour ago by any present-day clock, so
  // the next line starts its hour now.
  Allowance& allowance = allowances_[caller_.ip];
  if (caller_.now - allowance.since >= kHour) allowance = {.since = caller_.now};
  if (allowance.used == kNewDevicesPerHour) throw Refusal{429, "too many new devices from one address"};
  ++allowance.used;
}

WebReply WebService::reportCheat(const FormFields& fields) {
  line(fields, "game", 1, kLongestName);
  const std::string& reporter = device(fields);
  // Reporting a known cheater again costs no allowance and still gets "done".
  if (!records_.isCheater(reporter)) {
    takeNewDevice();
    records_.addCheater(reporter);
  }
  return {.body = "done"};
}

// Both uses share one path; a "limit" field, whatever its value, asks for the list.
WebReply WebService::scores(const FormFields& fields) {
  return fields.contains("limit") ? listScores(fields) : postScore(fields);
}

WebReply WebService::postScore(const FormFields& fields) {
  const Score score{line(fields, "name", 1, kLongestName), number(fields, "rank", kHighestRank)};
  const std::string& poster = device(fields);
  // Only a device without a score uses up allowance, so a returning player can post as often as
  // they like.
  if (!records_.hasScore(poster)) takeNewDevice();
  if (!records_.setScore(poster, score, caller_.now)) throw Refusal{429, "the high scores are full"};
  // A returning player's load-time post takes only "done" for success, so a changed score says it too.
  return {.body = "done"};
}

// One row for each score, such as "Ann", a tab, "12" and a line break. Without scores the body is
// empty and the status still 200.
WebReply WebService::listScores(const FormFields& fields) {
  std::string list;
  for (const Score& score : records_.bestScores(number(fields, "limit", kLongestScoreList))) {
    list += score.name + "\t" + toText(score.rank) + "\n";
  }
  return {.body = list};
}

WebReply WebService::picture(const FormFields& /*fields*/) {
  if (announcement_.picture.empty()) return {404, "no picture"};
  return {.body = announcement_.picture, .contentType = "image/png"};
}

}  // namespace zul
