#pragma once

#include <string>

namespace zul {

// What is fixed when the game is built. The program fills it from the CMake settings.
struct Settings {
  // Base addresses of the web service, each ending in "/".
  std::string mainHost;
  std::string backupHost;
  // Used when the check service names none.
  std::string masterServer;
  std::string backupMasterServer;
  // The moderator's address until the check service names one.
  std::string bossIP;
  // PEM text of a certificate authority that https addresses may be signed by, besides the system's; empty for none.
  std::string trustedAuthority;

  std::string gamesLink;
  std::string guestbookLink;
  std::string socialLink;
  std::string videoLink;
  std::string contactAddress;
};

}  // namespace zul
