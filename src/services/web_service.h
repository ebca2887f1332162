#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/net/address.h"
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

// Who sends a request, and when, in seconds since 1970.
struct WebCaller {
  Ip ip = 0;
  std::int64_t now = 0;
};

// Answers the game's web requests. It knows nothing of sockets, and takes one request at a time.
class WebService {
 public:
  static constexpr size_t kLargestBody = 2048;
  // Devices that one address may add to the scores and to the cheaters, together, in an hour. A family or a school
  // behind one router adds a few; somebody who invents devices would add thousands.
  static constexpr int kNewDevicesPerHour = 20;

  WebService(Announcement announcement, Records& records) : announcement_(std::move(announcement)), records_(records) {}

  // `path` comes without its query.
  WebReply handle(std::string_view method, std::string_view path, std::string_view body, WebCaller caller = {});

 private:
  struct Allowance {
    std::int64_t since = 0;
    int used = 0;
  };

  // Throws a refusal when the caller has added all the devices that it may for now.
  void takeNewDevice();

  WebReply check(const FormFields& fields);
  WebReply reportCheat(const FormFields& fields);
  WebReply scores(const FormFields& fields);
  WebReply postScore(const FormFields& fields);
  WebReply listScores(const FormFields& fields);
  WebReply picture(const FormFields& fields);

  Announcement announcement_;
  Records& records_;
  // Of the request that is being answered.
  WebCaller caller_;
  // Only of addresses that have added a device within the hour.
  std::map<Ip, Allowance> allowances_;
};

}  // namespace zul
