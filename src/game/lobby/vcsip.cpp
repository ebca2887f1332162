/*
 * Sends the device, name and rank to the web service and turns the replies into shared state. A
 * check goes through postDevice to applyCheckReply, which fills staticV and the version screen's
 * news, and doneVCSIP tells that screen how it ended. Cheat reports share the same device form,
 * while score posts use scoreForm.
 */
#include "game/lobby/vcsip.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "game/lobby/news_version.h"
#include "game/player/save_and_load.h"

namespace zul {
namespace {

constexpr const char* kCheckPath = "gameScripts/checksZUL.php?";
constexpr const char* kCheatPath = "gameScripts/cheatsubmit2.php?";
constexpr size_t kRequiredFields = 4;

}  // namespace

Form scoreForm(const GameScript& sender) {
  return {{"name", sender.staticV().name},
          {"rank", toText(sender.staticV().rank)},
          {"uniqueID", sender.engine().deviceId()},
          {"deviceModel", sender.engine().devices().model}};
}

void VCSIP::onBuilt() {
  url = settings().mainHost + kCheckPath;
  urlBU = settings().backupHost + kCheckPath;
  urlCheat = settings().mainHost + kCheatPath;
  urlCheatBU = settings().backupHost + kCheatPath;
  ScoreUrl = settings().mainHost + kScorePath;
}

void VCSIP::setup() {
  game = "vetra";
  uid = engine().deviceId();
  deviceModel = engine().devices().model;
}

PendingReply VCSIP::postDevice(const std::string& endpoint) {
  setup();
  const Form form = {{"game", game}, {"deviceModel", deviceModel}, {"uniqueID", uid}, {"name", staticV().name}};
  return fetch(engine(), {endpoint, form});
}

Routine VCSIP::getVCSIP(int server) {
  if (server == kBackup) url = urlBU;
  const PendingReply reply = postDevice(url);
  while (!reply->done) co_await nextFrame();
  // Requests overlap, and each may end either way first. Once one has succeeded, the way forward stays open.
  succeeded = applyCheckReply(reply->body) || succeeded;
  doneVCSIP = succeeded ? Check::Succeeded : Check::Failed;
}

bool VCSIP::applyCheckReply(std::string_view body) {
  vcsipArray = split(repairedText(body), '|');
  if (vcsipArray.size() < kRequiredFields) return false;
  const std::optional<float> version = parseFloat(vcsipArray[0]);
  // An unreadable version refuses the reply, but an empty one is accepted and leaves remoteVersion
  // as it was.
  if (!version && !vcsipArray[0].empty()) return false;

  StaticV& state = staticV();
  state.remoteVersion = version.value_or(state.remoteVersion);
  const std::array targets = {&state.serverIP,         &cheater,        &news, &state.bossIP,
                              &state.connectionTester, &state.serverBIP};
  // Field 1 goes to targets[0] and so on; fields past the sixth are ignored and empty ones keep
  // the old value. From 1.5||no|Hi the version becomes 1.5, serverIP stays, cheater is no and news
  // is Hi.
  for (size_t i = 1; i < vcsipArray.size() && i <= targets.size(); ++i) {
    if (!vcsipArray[i].empty()) *targets[i - 1] = vcsipArray[i];
  }

  // newsVersion must be set by now, as both the news and the ban go through it.
  if (!news.empty()) state.news = newsVersion->news = news;
  if (contains(cheater, "yes")) start(newsVersion->save->fullBan());
  return true;
}

Routine VCSIP::sendCheat(int server) {
  engine().log("send cheat " + toText(server));
  if (server == kBackup) urlCheat = urlCheatBU;
  const PendingReply reply = postDevice(urlCheat);
  while (!reply->done) co_await nextFrame();
  if (contains(reply->body, "done")) staticV().sentCheat = server == kBackup ? kBackup : kMain;
}

Routine VCSIP::PostScore() {
  const PendingReply reply = fetch(engine(), {ScoreUrl, scoreForm(*this)});
  while (!reply->done) co_await nextFrame();
  if (contains(reply->body, "done")) staticV().submitted = true;
}

}  // namespace zul
