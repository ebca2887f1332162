/*
 * Takes the player from the terms through a version check to the game list, with the news beside
 * it. Accepting the terms starts the request in vcsip; its results land in staticV and vcsip, and
 * evaluate turns them into state at the end of a check page pass. The status text and the buttons
 * follow that state from the next pass on. The opening routine runs alongside and turns a check
 * that has not succeeded in time into an error.
 */
#include "game/lobby/news_version.h"

#include "engine/engine.h"
#include "game/common/adverts.h"
#include "game/common/menu_controls.h"
#include "game/lobby/vcsip.h"

namespace zul {
namespace {

using State = NewsVersion::State;

constexpr Rect kPanel{260, 10, 210, 190};
constexpr Rect kOfflineButton{260, 160, 210, 40};
constexpr const char* kTerms =
    "By clicking next you agree to:\n\n- Not use offensive or adult language.\n- To not alter game files in an attempt "
    "to cheat.";

constexpr std::pair<State, const char*> kStatusTexts[] = {
    {State::Banned, "You are banned!\nFor inappropriate language or changing game files.\n\n"},
    {State::Update, "Old version\nPlease update before playing online.\n\n"},
    {State::Ok, "Version OK\nclick next to Play!"},
    {State::Newer, "Newer than offical release\nclick next to play!"},
    {State::Error, "Error, check your internet connection.\n\n"},
    {State::Offline, "Playing Offline.."},
};

}  // namespace

void NewsVersion::onFirstFrame() {
  if (staticV().banned()) state = State::Banned;
  if (staticV().banned() || staticV().playOffline) staticV().readTerms = false;
  start(opening());
}

Routine NewsVersion::opening() {
  co_await seconds(1);
  waitMin = true;
  showPenaltyVideo(*this, staticV().playOffline);
  showRewardedVideo(*this);

  co_await seconds(10);
  // Eleven seconds after the start this gives up on the check. A later good reply still wins,
  // because getVCSIP sets doneVCSIP again and evaluate tests the version before the failure.
  if (vcsip->doneVCSIP != VCSIP::Check::Succeeded && state != State::Banned) {
    vcsip->doneVCSIP = VCSIP::Check::Failed;
    state = State::Error;
  }
}

bool NewsVersion::banned() const {
  return staticV().banned() || vcsip->cheater == "yes" || state == State::Banned;
}

std::string NewsVersion::status() const {
  for (const auto& [when, text] : kStatusTexts) {
    if (when == state) return text;
  }
  // None and Retry have no entry in the table and end up here.
  return "Checking..";
}

void NewsVersion::onGui(Gui& gui) {
  skin->customStyles[kPanelTextStyle].fontSize = fontSize(20);
  skin->customStyles[kFieldTextStyle].fontSize = fontSize(22);
  gui.setSkin(skin);

  headerLine(*this, gui, header);
  gui.label(rectH(25, 10, 175, 190), news, "textJIR");
  if (staticV().readTerms) {
    checkPage(gui);
  } else {
    termsPage(gui);
  }
  if (backButton(*this, gui)) {
    create(buttonSoundBack);
    header = "Exiting";
    engine().loadScene("-Menu");
  }
}

void NewsVersion::termsPage(Gui& gui) {
  textPanel(*this, gui, kPanel, kTerms);
  // The order keeps the next button from being drawn during the first second.
  if (!waitMin || !nextButton(*this, gui)) return;
  staticV().readTerms = true;
  header = "Version Check";
  if (!banned()) start(vcsip->getVCSIP(VCSIP::kMain));
}

void NewsVersion::checkPage(Gui& gui) {
  textPanel(*this, gui, kPanel, "Status:\n\n" + status());

  if (staticV().remoteVersion > StaticV::thisVersion || state == State::Error || state == State::Banned) {
    const bool pressed = plainButton(*this, gui, kOfflineButton, Button::X);
    gui.label(rectW(260, 160, 210, 40), "Play Offline ?", "textPEV");
    if (pressed) {
      create(buttonSound);
      state = State::Offline;
      staticV().playOffline = true;
      engine().loadScene("-List");
    }
  }

  // state can come from a remoteVersion already held in staticV, so a succeeded check is asked for
  // as well.
  const bool mayPlay = (state == State::Ok || state == State::Newer) && vcsip->doneVCSIP == VCSIP::Check::Succeeded;
  if (retryWait && state == State::Error && nextButton(*this, gui, "restart")) {
    create(buttonSoundAlt);
    state = State::Retry;
    // Needed before evaluate runs below: a doneVCSIP still at Failed could set state straight back
    // to Error.
    vcsip->doneVCSIP = VCSIP::Check::Pending;
    start(retrying());
    start(vcsip->getVCSIP(VCSIP::kBackup));
  } else if (mayPlay && waitMin && nextButton(*this, gui)) {
    create(buttonSound);
    engine().loadScene("-List");
  }
  evaluate();
}

void NewsVersion::evaluate() {
  const float remote = staticV().remoteVersion;
  // The first true rule wins, and with none state stays as it is. If thisVersion were 1.5, a
  // remote of 1.6 gives Update, 1.5 Ok and 1.4 Newer, while 0 falls through to the failure test.
  const std::pair<bool, State> rules[] = {
      {banned(), State::Banned},
      {remote > StaticV::thisVersion, State::Update},
      {remote == StaticV::thisVersion, State::Ok},
      {remote > 0, State::Newer},
      {vcsip->doneVCSIP == VCSIP::Check::Failed, State::Error},
  };
  const auto* first = std::ranges::find(rules, true, &std::pair<bool, State>::first);
  if (first != std::end(rules)) state = first->second;
}

}  // namespace zul
