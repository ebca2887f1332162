#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/records.h"

namespace zul {

// What every player is told. An empty address leaves the one that the game was built with.
struct Announcement {
  std::string version = "3.43";
  std::string masterServer;
  std::string news = "Welcome to Zul!\n\nJoin a game or host your own, and look out for the high tide.";
  std::string privilegedAddress;
  // Anything but an empty text lets hosts use punch-through.
  std::string connectionTester = "on";
  std::string backupMasterServer;
  // A PNG file's contents; without any, games keep their own picture.
  std::string picture;
};

using FormFields = std::map<std::string, std::string>;

struct WebReply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
};

// Answers the game's web requests. It knows nothing of sockets, and takes one request at a time.
class WebService {
 public:
  static constexpr size_t kLargestBody = 2048;

  WebService(Announcement announcement, Records& records) : announcement_(std::move(announcement)), records_(records) {}

  // `path` comes without its query.
  WebReply handle(std::string_view method, std::string_view path, std::string_view body);

 private:
  WebReply check(const FormFields& fields);
  WebReply reportCheat(const FormFields& fields);
  WebReply scores(const FormFields& fields);
  WebReply postScore(const FormFields& fields);
  WebReply listScores(const FormFields& fields);
  WebReply picture(const FormFields& fields);

  Announcement announcement_;
  Records& records_;
};

}  // namespace zul
