/*
 * Turns the command line into Options and writes the help text, both from one table. Each row of
 * optionsOf ties an option's name and description to the string that it fills, so parseOptions
 * stores a value through the row that it finds, and usage reads only the texts. Values are kept as
 * strings. Checks on one argument run as it is read, and those that need the final values run
 * after the last one.
 */
#include "services/options.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/text.h"

namespace zul {
namespace {

struct Option {
  std::string_view name;
  std::string_view valueName;
  std::string_view meaning;
  // Points into the Options given to optionsOf and owns nothing, so a row is good only while that
  // object stays where it is.
  std::string* value;
  // It becomes a field of the check reply, where "|" separates.
  bool announced = true;
};

// A new option needs the array's size raised with it: too small a size does not compile, while too
// large a one leaves a row with no name and a null pointer.
std::array<Option, 11> optionsOf(Options& options) {
  Announcement& told = options.announcement;
  return {{
      {"--listen", "ADDRESS", "IPv4 address to serve on (127.0.0.1); 0.0.0.0 serves other machines too",
       &options.listen, false},
      {"--data", "FOLDER", "where scores and cheat reports are kept (~/.local/share/zul-services)", &options.dataFolder,
       false},
      {"--picture", "FILE", "PNG picture behind the news (the game's own)", &options.pictureFile, false},
      {"--tls-cert", "FILE", "PEM certificate chain, to serve HTTPS in place of HTTP (none)", &options.tlsCertificate,
       false},
      {"--tls-key", "FILE", "PEM private key of that certificate", &options.tlsKey, false},
      {"--version", "NUMBER", "oldest game version that may play online (that of this build)", &told.version},
      {"--news", "TEXT", "news text", &told.news},
      {"--master", "ADDRESS", "master server for players to use (the one their game was built with)",
       &told.masterServer},
      {"--backup-master", "ADDRESS", "the same for the backup master server", &told.backupMasterServer},
      {"--privileged", "ADDRESS", "address whose moderator commands are obeyed (none)", &told.privilegedAddress},
      {"--tester", "TEXT", "connection tester (on); an empty text switches punch-through off", &told.connectionTester},
  }};
}

}  // namespace

Options parseOptions(std::span<const std::string> arguments) {
  Options options;
  const auto known = optionsOf(options);
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    // Returns at once, so later arguments are not looked at, but a wrong one before it has already
    // thrown.
    if (name == "--help") return {.help = true};
    const auto* option = std::ranges::find(known, name, &Option::name);
    if (option == known.end()) throw std::invalid_argument("unknown option " + name + "; try --help");
    // Steps on to the value. With "--news" as the sole argument, i becomes 1, which equals the
    // size, and it throws. The value is taken as it stands, even if it starts with dashes, and a
    // repeated option overwrites the earlier value.
    if (++i == arguments.size()) throw std::invalid_argument(name + " needs a value");
    if (option->announced && contains(arguments[i], "|")) throw std::invalid_argument(name + " cannot contain \"|\"");
    *option->value = arguments[i];
  }
  // True when just one of the two is given; an empty value counts as not given.
  if (options.tlsCertificate.empty() != options.tlsKey.empty()) {
    throw std::invalid_argument("--tls-cert and --tls-key go together");
  }
  // Text that is no number becomes 0 and fails with the rest. The default version passes through
  // this check too.
  if (parseFloat(options.announcement.version).value_or(0) <= 0) {
    throw std::invalid_argument("--version must be a number above 0, such as 3.43");
  }
  return options;
}

std::string usage() {
  constexpr size_t kMeaningColumn = 28;
  std::string text =
      "Usage: zul-services [OPTION VALUE]...\n\n"
      "Runs Zul's game list (UDP 23466 and 23468), NAT facilitator (UDP 50005 and 50007) and web service\n"
      "(TCP 23480) until it is interrupted. Defaults are in brackets.\n\n";
  // Gives the table's pointers something to point at; nothing is read from it or written to it.
  Options unused;
  for (const Option& option : optionsOf(unused)) {
    std::string line = "  " + std::string(option.name) + " " + std::string(option.valueName);
    // Pads the names so that the meanings line up: "  --backup-master ADDRESS" has 25 characters
    // and gets 3 spaces. Anything longer than the column would be cut off.
    line.resize(kMeaningColumn, ' ');
    text += line + std::string(option.meaning) + "\n";
  }
  return text + "  --help                    this text\n";
}

}  // namespace zul
