#pragma once

#include <span>
#include <string>

#include "services/web_service.h"

namespace zul {

// What the command line says.
struct Options {
  bool help = false;
  std::string listen = "127.0.0.1";
  // Empty for the defaults.
  std::string dataFolder;
  std::string pictureFile;
  // PEM files; both empty for plain HTTP.
  std::string tlsCertificate;
  std::string tlsKey;
  Announcement announcement;
};

// Throws, with a line for the user, at the first argument that makes no sense.
Options parseOptions(std::span<const std::string> arguments);
std::string usage();

}  // namespace zul
