/*
 * Plays a match between a host and Bob, the guest, and follows chat lines from the keyboard, pad
 * or network to what each game keeps and draws. Lines enter either through the guest's controls or
 * through sendRaw, which hands over a text with a sender code and so skips the checks made on
 * typing. Results are read from the histories, the drawn controls and the saved state. Time
 * matters throughout: a line sent too soon after another waits its turn, so tests let kChatPause
 * go by before they look. Later fixtures add a third player, first a newcomer whose name is still
 * unknown, then a moderator whose address Bob compares with his own record.
 */
#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/gui/screen_element.h"
#include "engine/net/network.h"
#include "game/player/network_customisation.h"
#include "ingame/interface_fixture.h"

namespace zul {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ChatTest = InterfaceTest;

TEST_F(ChatTest, ALineIsCensoredShownEverywhereAndCutOnTheHud) {
  host.press(Button::Left);
  // Nothing is typed here: the field starts out holding "hello", which A sends once Left has
  // opened the chat, and B closes it again.
  press(guest, {Button::Left, Button::A, Button::B});
  EXPECT_THAT(history(guest), ElementsAre("Bob: hello"));
  EXPECT_TRUE(host.control("1: Bob: hello")) << "only the host sees the sender's number";
  EXPECT_EQ(host.engine.audio().timesPlayed("receivedSound"), 1);
  EXPECT_EQ(guest.engine.audio().timesPlayed("receivedSound"), 0);
  host.press(Button::B);
  world.run(kChatPause);

  // Each row gives what is typed, what the history keeps and what the HUD shows. The HUD counts
  // characters, not bytes: with "Bob: " in front, the second line has 22 and is shown whole, while
  // the third has 23 and gives up its last one for the dots.
  const std::tuple<const char*, const char*, const char*> lines[] = {
      {"Visit EXAMPLE.c0m", "Bob: bubbles", "Bob: bubbles"},
      {"ж2345678901234567", "Bob: ж2345678901234567", "Bob: ж2345678901234567"},
      {"1234567890123456жж", "Bob: 1234567890123456жж", "Bob: 1234567890123456ж..."},
  };
  for (const auto& [typed, kept, onHud] : lines) {
    say(guest, typed);
    EXPECT_EQ(history(host).back(), kept);
    EXPECT_TRUE(host.control(onHud)) << onHud;
  }
}

TEST_F(ChatTest, ShortAndRepeatedLinesAreRefusedHastyOnesWaitAndTheKeyboardOnlyTypes) {
  const Vec3 place = creatureOf(guest).object().position();
  // The field is emptied first because a refused line stays in it, and new text would be added to
  // the old.
  const auto enter = [&](const char* line) {
    while (!chatOf(guest).inputField.empty()) guest.strike(Key::Backspace);
    guest.type(line);
    guest.strike(Key::Enter);
  };
  guest.strike(Key{'t'});
  // This key steers upwards in a match. The position compared further down shows that it moves
  // nothing while the field is open.
  guest.feed(KeyEvent{Key{'w'}});
  // One character is too short to send, so the history below begins with "ww".
  enter("w");
  EXPECT_FALSE(guest.control("arrowR"));
  enter("ww");
  enter("too soon");
  EXPECT_EQ(chatOf(guest).inputField, "") << "the line waits for its turn, out of the way of the next";
  enter("too soon");
  EXPECT_EQ(chatOf(guest).inputField, "too soon") << "the same line twice in a row";
  world.run(kChatPause);
  EXPECT_THAT(history(host), ElementsAre("Bob: ww", "Bob: too soon"));
  enter("at last");
  world.run(kChatPause);
  EXPECT_THAT(history(host), ElementsAre("Bob: ww", "Bob: too soon", "Bob: at last"));
  EXPECT_EQ(creatureOf(guest).object().position(), place);

  // Sending "at last" has left the field empty, so of these 100 characters the first 75 fit and
  // the other 25 are dropped.
  guest.type(std::string(100, 'z'));
  EXPECT_EQ(chatOf(guest).inputField.size(), 75U);
  guest.strike(Key::Escape);
  EXPECT_TRUE(guest.control("chat_button"));
  EXPECT_FALSE(guest.engine.input().typing());
}

// Typed as a keyboard does it: each key goes down, gives its character and comes up, a fifth of a second apart.
void typeKeys(TestGame& game, std::string_view keys) {
  for (const char key : keys) {
    game.feed(KeyEvent{Key{key}});
    // Without an open field the same key arrives as a bare key event. The tests of blind typing
    // rely on this, as their keys go on after the chat has closed.
    if (game.engine.input().typing()) game.feed(TextEvent{std::string(1, key)});
    game.feed(KeyEvent{Key{key}, false});
    // Each key costs 0.2 seconds of match time, so the length of a text also decides how late the
    // next step comes.
    game.world.run(0.2);
  }
}

TEST_F(ChatTest, EachEnterSendsItsOwnLineHoweverQuicklyTheyCome) {
  guest.press(Button::Left);
  // Removes the "hello" that the field starts with, or the first line typed would be joined to it.
  chatOf(guest).inputField.clear();
  for (const char* line : {"time", "rp waves", "hi all", "bye"}) {
    typeKeys(guest, line);
    guest.strike(Key::Enter);
  }
  // Commands take their turn in the queue like other lines, so four lines need up to four pauses.
  world.run(4 * kChatPause);
  EXPECT_THAT(history(host), ElementsAre(testing::StartsWith(" - The date & time for Bob"), " - Bob waves - ",
                                         "Bob: hi all", "Bob: bye"));
  EXPECT_EQ(chatOf(guest).inputField, "");
}

TEST_F(ChatTest, ADefeatInMidLineLeavesTheRestOfTheLineActingOnNothing) {
  guest.press(Button::Left);
  chatOf(guest).inputField.clear();
  // Goes down and is not released: neither text typed after it contains a w, whose stroke would
  // let the key up and spoil the check of the axis.
  guest.feed(KeyEvent{Key{'w'}});
  typeKeys(guest, "see you");
  defeat(guest);
  ASSERT_FALSE(chatOf(guest).showChat);
  // Past the three seconds after which Respawn shows, and then the Enter that would have sent the line.
  typeKeys(guest, " later, all of you at the reef");
  // The thirty keys above took 6 seconds, so Respawn is already showing, and Enter would press it
  // if it were not taken as the end of the line.
  guest.strike(Key::Enter);
  EXPECT_TRUE(creatureOf(guest).defeated);
  EXPECT_EQ(guest.engine.input().axis(Axis::Vertical), 0) << "a key held at the defeat";

  // A silence after the last key is what turns the next Enter from a part of the line into a press
  // of its own.
  world.run(2.2);
  guest.strike(Key::Enter);
  EXPECT_FALSE(creatureOf(guest).defeated) << "once the player has looked up, Enter respawns";
}

TEST_F(ChatTest, TheRestOfALineTypedBlindAfterALongThoughtActsOnNothingButALonePressDoes) {
  guest.press(Button::Left);
  chatOf(guest).inputField.clear();
  typeKeys(guest, "hello reef");
  defeat(guest);
  // After so long a silence the first key of a line looks just like a lone press. What tells them
  // apart is the next key, 0.2 seconds later, so a press can act only after a short wait.
  world.run(15);
  // Its Space and E would press Respawn, and once swimming its T would open the chat again.
  typeKeys(guest, " and eat kelp wow");
  guest.strike(Key::Enter);
  EXPECT_TRUE(creatureOf(guest).defeated);
  EXPECT_FALSE(chatOf(guest).showChat);
  // The draft outlives the defeat, and none of the keys typed blind were added to it.
  EXPECT_EQ(chatOf(guest).inputField, "hello reef");

  world.run(5);
  guest.strike(Key{'e'});
  // Gives the lone press the moment it needs before it acts.
  world.run(0.2);
  EXPECT_FALSE(creatureOf(guest).defeated) << "one press, once the player has looked up";
}

TEST_F(ChatTest, ThePressThatClosesTheChatDoesNotDropWhatIsHeld) {
  pickUp(guest, spawn(host, "Pearl", {0, kFloor, 0}));
  // B closes the chat here and must not reach the creature as well, or the pearl would be gone
  // from its slot.
  press(guest, {Button::Left, Button::B});
  EXPECT_EQ(creatureOf(guest).inventory.itemName(1), "Pearl");
}

TEST_F(ChatTest, TheColourTravelsOnClosingAndTheBackgroundCycles) {
  guest.tap("chat_button");
  const std::pair<int, Colour> backgrounds[] = {
      {64, {0.5f, 0.5f, 0.5f, 0.25f}}, {1, {0.25f, 0.25f, 0.25f, 0.5f}}, {2, Colour(0.25f)}, {128, Colour(0.5f)}};
  for (const auto& [code, tint] : backgrounds) {
    // Each pass moves one step on from the last, so the rows must stay in this order. One step is
    // made with the pad and the others by tap, which shows that both drive the same cycle.
    code == 1 ? guest.press(Button::X) : guest.tap("scroll");
    EXPECT_EQ(guest.state().chatBG, code);
    EXPECT_EQ(chatOf(guest).chatWindow->colour, tint);
  }
  guest.tap("colour");
  press(guest, {Button::Y, Button::A});
  EXPECT_EQ(guest.state().colour, 2);
  EXPECT_EQ(chatOf(host).entries.back().colour, "aqua");
  // The line sent with A already carries the new colour, while the host's copy of the creature
  // keeps the old one until the chat closes.
  EXPECT_EQ(creatureOn(host, guest)->colourRPC, "white");
  guest.press(Button::B);
  EXPECT_EQ(creatureOn(host, guest)->colourRPC, "aqua");
}

TEST_F(ChatTest, PlayerCommandsTellThePlayerAndTheOthers) {
  const char* time = " - The date & time for Bob is: 2000-01-01 12:00:00 - ";
  const char* help = "Chat commands: clear  rank  time  help  fps  rp\n(example: rp smiles =  - Bob smiles - )";
  // The rows build on each other: the second "fps" hides the counter that the first one showed,
  // and "clear" comes last because it empties Bob's history. "RANK" works in capitals, but "ranks"
  // is no command and goes out as an ordinary line.
  const std::tuple<const char*, const char*, const char*, bool> commands[] = {
      {"rp shows sharp teeth", " - Bob shows sharp teeth - ", " - Bob shows sharp teeth - ", false},
      {"RANK", " - You are rank 1 - ", " - Bob is rank 1 - ", false},
      {"ranks", "Bob: ranks", "Bob: ranks", false},
      {"time", time, time, false},
      {"help", help, help, false},
      {"fps", " - Showing frames per second - ", " - Bob activated their frames per second counter - ", true},
      {"fps", " - Hiding frames per second - ", " - Bob has hidden their frames per second counter - ", false},
      {"clear", " - Chat cleared - ", " - Bob cleared their chat - ", false},
  };
  for (const auto& [typed, own, others, counterShown] : commands) {
    say(guest, typed);
    EXPECT_EQ(history(guest).back(), own);
    EXPECT_EQ(history(host).back(), others);
    const ScreenText* counter = guest.scene().find<ScreenText>("FPS");
    // A counter that does not exist and one with an empty text both count as hidden.
    EXPECT_EQ(counter ? counter->text : "", counterShown ? "FPS: 30" : "");
  }
  // Clearing empties only the chat of the player who asks, and its own notice is then the one line
  // left. The host still has a line for each of the eight commands.
  EXPECT_EQ(history(guest).size(), 1U);
  EXPECT_EQ(history(host).size(), std::size(commands));
}

TEST_F(ChatTest, HostileLinesStayInTheirRowsAndTheHistoryKeepsTheLast25) {
  host.tap("chat_button");
  const Rect window = host.control("empty")->rect;
  // The fish line puts a four-byte character in place of each dot. The last text needs its length
  // of 12 spelled out, since it would otherwise end at the zero byte: six bytes for "Bob: a",
  // three control bytes and three for U+202E.
  const std::string lines[] = {
      "Bob: ",
      "Bob: /ban 0",
      "Bob: " + std::string(900, '\n') + "x",
      "Bob: " + replaceAll(std::string(200, '.'), ".", "\U0001F41F"),
      std::string("Bob: a\0\r\x1b\u202e", 12),
  };
  for (const std::string& text : lines) {
    sendRaw(guest, text, kPlayerLine);
    const std::string kept = history(host).back();
    EXPECT_TRUE(isValidText(kept));
    const DrawnControl* row = host.control("1: " + kept);
    ASSERT_TRUE(row) << kept;
    EXPECT_EQ(row->style, "red");
    EXPECT_LT(row->rect.height, window.height / 2);
  }
  // All five were kept, so "/ban 0" in a player's line is plain text.
  EXPECT_EQ(history(host).size(), std::size(lines));

  for (int line = 1; line <= 26; ++line) sendRaw(guest, "Bob: line " + toText(line), kPlayerLine);
  sendRaw(guest, " - for the moderator - Bob - 1", kReplyToModerator);
  EXPECT_EQ(history(host).size(), 25U);
  EXPECT_EQ(history(host).front(), "Bob: line 2");
  EXPECT_EQ(host.control("1: Bob: line 26")->style, "red");
  EXPECT_GT(host.control("1: Bob: line 26")->rect.height, 0) << "the view should have followed the newest line";
}

TEST_F(ChatTest, AReceivedLineShowsItsTrueAuthorAndPassesTheCensorAgain) {
  struct Forged {
    std::string text;
    int sender;
    const char* colour;
    // What the host keeps; empty when it drops the line.
    const char* kept;
  };
  // Everything here arrives over Bob's link. A line is kept if it names Bob as its author and has
  // a known sender code and colour, and the censor then cleans it once more. The notices are
  // dropped although some name Bob, because nobody has given an order that they could answer.
  const Forged lines[] = {
      {"Ann: I give up", kPlayerLine, "white", ""},
      {"Bob: visit example.c0m", kPlayerLine, "red", "Bob: bubbles"},
      {"Bob: nooo", kPlayerLine, "red", "Bob: nooo"},
      {"Bob: NO {x} \u5350", kPlayerLine, "red", "Bob: no x "},
      {" - Ann waves - ", kPlayerLine, "red", ""},
      {" - Bob waves at example.c0m - ", kPlayerLine, "red", " - Bob bubbles - "},
      {"Chat commands: clear  rank  time  help  fps  rp\n(example: rp smiles =  - Ann smiles - )", kPlayerLine, "red",
       ""},
      {"- Kicked Ann - rank: 1 for being afk -", kNoticeLine, "red", ""},
      {" - Temporary banned Ann - ", kNoticeLine, "red", ""},
      {" - Server closes now - ", kNoticeLine, "red", ""},
      {" - Changed Bob's name to example.c0m - ", kNoticeLine, "red", ""},
      {"Bob: hi", kModeratorLine, "red", "Bob: hi"},
      {"Bob: hi", 4, "red", ""},
      {"Bob: hi", kPlayerLine, "mauve", ""},
  };
  for (const Forged& line : lines) {
    // Emptied for each case, so that the history can hold nothing but the line just sent.
    chatOf(host).entries.clear();
    sendRaw(guest, line.text, line.sender, line.colour);
    const std::vector<std::string> expected =
        line.kept[0] ? std::vector<std::string>{line.kept} : std::vector<std::string>{};
    EXPECT_EQ(history(host), expected) << line.text;
  }
  EXPECT_FALSE(host.shows("Ann: I give up") || host.shows("example"));
}

// Cod has just come in, and its first line is on its way before the others know its name.
struct NewcomersChat : InterfaceTest {
  NewcomersChat() {
    newcomer.state().name = "Cod";
    startJoining(newcomer, host);
    enterMatch(newcomer);
    sendRaw(newcomer, "Cod: first", kPlayerLine);
  }

  // Members are initialised before the constructor's body runs, so the game exists by the time the
  // body names it and lets it join.
  TestGame& newcomer = world.addGame();
};

TEST_F(NewcomersChat, ItsLinesWaitForItsNameAndHoldUpNobodyElse) {
  // Sent after Cod's line but shown before it: a line that waits for a name holds up its own
  // sender and not the others.
  sendRaw(guest, "Bob: meanwhile", kPlayerLine);
  EXPECT_THAT(history(host), ElementsAre("Bob: meanwhile"));
  world.run(3);
  EXPECT_THAT(history(host), ElementsAre("Bob: meanwhile", "Cod: first"));
}

// On a bad line what the host tells a newcomer can be held up behind lost packets while what the newcomer says gets
// through, so its name may come many seconds after its first line.
TEST_F(NewcomersChat, ItsLineWaitsForANameThatComesSecondsLate) {
  // A packet that leaves during the next 3 seconds with a delay of 6 is due by the ninth second.
  // The two runs add up to 10, so the name is known at the last check but not at the first.
  world.network.conditions.delay = 6;
  world.run(3);
  world.network.conditions.delay = 0;
  EXPECT_THAT(history(host), IsEmpty());
  world.run(7);
  EXPECT_THAT(history(host), ElementsAre("Cod: first"));
}

TEST_F(ChatTest, NewsIsTheFirstLineAndNeverACommand) {
  TestGame& reader = world.addGame();
  // Bob is number 1, which makes the reader number 2, so this text would mute the reader itself if
  // it were obeyed.
  reader.state().news = "/mute 2";
  startJoining(reader, host);
  enterMatch(reader);
  say(guest, "hi");
  EXPECT_THAT(history(reader), ElementsAre("/mute 2", "Bob: hi"));
  EXPECT_FALSE(reader.state().muted());
}

TEST_F(ChatTest, AdvertsAreRequestedFromThe21stLineAndTwiceForAMutedPlayer) {
  // Takes the advert manager's place in the scene under its name and writes down each message it
  // is sent.
  struct Listener : Script {
    void onMessage(std::string_view name, int /*value*/) override { heard.emplace_back(name); }
    std::vector<std::string> heard;
  };
  Listener* adverts = nullptr;
  guest.scene().build([&] { adverts = &guest.scene().add(kAdvertManagerName).add<Listener>(); });
  std::vector<std::string> expected(30, "ShowIntVideo");
  expected.insert(expected.end(), 2, "ShowRewardedVideo");
  for (int line = 1; line <= 71; ++line) {
    guest.state().tempMute = line >= 51;
    chatOf(guest).submit();
  }
  EXPECT_EQ(adverts->heard, expected);
}

// A third player, whose lines reach Bob through the host. Only Bob knows the moderator's address.
struct Moderation : InterfaceTest {
  Moderation() {
    guest.state().bossIP = ipText(moderator.ip);
    awaitAnnouncements(world);
  }

  // The latest line that the moderator got, after its sender code.
  std::string answer() {
    // Taking the line also empties its place, so a command that gets no answer reads as "" and not
    // as the answer before it. The sender code in front tells a notice, 2, from a private reply,
    // 3.
    const ChatEntry line = std::exchange(chatOf(moderator).tempChat, {});
    return line.text.empty() ? "" : toText(line.sender) + line.text;
  }
  // Sent to all, so that the moderator's own chat knows what it ordered.
  std::string order(const std::string& command) {
    chatOf(moderator).identity().call("ApplyGlobalChatText", To::All, command, int{kModeratorLine}, "red");
    // Time for the order to reach Bob by way of the host and for his answer to come back.
    world.run(0.4);
    return answer();
  }

  TestGame& moderator = joinMatch(host);
};

TEST_F(Moderation, EveryCommandIsAnsweredAsItShouldBe) {
  StaticV& bob = guest.state();
  bob.rank = 12;
  // The rows run in order on one Bob, so each sees the mutes and the name left by those before it.
  // "/mute 2" and "/mute 11" get no answer since Bob is 1, and a number has to match as a whole.
  const std::pair<const char*, std::string> commands[] = {
      {"/device", "3 - Desktop - Bob - 1"},
      {"/ip", "3 - " + ipText(guest.ip) + " - Bob - 1"},
      {"/rankall", "3 - 12 - Bob - 1"},
      {"/allrank", "2 - Bob is rank 12 - "},
      {"/version", "3 - 3.43 - Bob - 1"},
      {"/name 1|/health", "3 - 100 - Bob - 1"},
      {"/mute 2", ""},
      {"/mute 11", ""},
      {"/ismuted", ""},
      {"/fullmute 1", "2 - Permanently muted Bob - "},
      {"/ismuted", "3 - Fully muted - Bob - 1"},
      {"/mute 1", "2 - Temporary muted Bob - "},
      {"/ismuted", "3 - Temp muted - Bob - 1"},
      {"/unmute 1", "2 - Un muted Bob - "},
      {"/unfullmute 1", "2 - Removed permanent mute on Bob - "},
      {"/ismuted", ""},
      {"/name 1", ""},
      {"/name 0|Kelp", ""},
      {"/name 1|Kelp|more", "2 - Changed Bob's name to Kelp - "},
      {"/pings 0", ""},
      {"/pings soon", ""},
      {"/pings 2", ""},
  };
  for (const auto& [command, reply] : commands) EXPECT_EQ(order(command), reply) << command;
  // The reply to "/pings 2" takes longer than the wait inside order, which is why its row expects
  // nothing.
  world.run(2);
  EXPECT_EQ(answer(), "3 - pinged - Kelp - 1");
  EXPECT_THAT(order("/energy"), testing::MatchesRegex("3 - 9[0-9.]+ - Kelp - 1"));
  EXPECT_THAT(creatureOn(host, guest)->networkCustomisation->text3d, testing::StartsWith("Kelp"));
  // The six are those of /allrank, /fullmute, /mute, /unmute, /unfullmute and the one rename that
  // worked.
  EXPECT_EQ(history(host).size(), 6U) << "the notices, and neither commands nor replies";
  order("/allclear");
  EXPECT_THAT(history(guest), ElementsAre(" - Chats cleared - "));

  order("/fullmute 1");
  // The same 12 that was set as Bob's rank at the start.
  EXPECT_EQ(bob.fullMute, 12);
  say(guest, "let me speak");
  EXPECT_EQ(history(guest).back(), " - You are muted from the chat - ");
  EXPECT_EQ(history(host).back(), " - Permanently muted Kelp - ");
}

// The host knows no moderator here, so it takes the order of anyone but the player who answers it.
TEST_F(Moderation, ANoticeCountsOnlyAsTheAnswerToAnOrderThatCameLately) {
  const std::pair<const char*, int> orders[] = {{"/ban 1", kModeratorLine}, {"/allrank", kNoticeLine}};
  // Bob gives these orders himself, so they cannot vouch for the notices that he sends next.
  for (const auto& [given, sender] : orders) sendRaw(guest, given, sender);
  for (const char* notice : {" - Temporary banned Bob - ", " - Bob is rank 1 - ", " - Temporary muted Bob - "}) {
    sendRaw(guest, notice, kNoticeLine);
  }
  EXPECT_THAT(history(host), IsEmpty()) << "nobody else gave those orders";

  order("/mute 1");
  // The order was to mute, so a notice of a ban does not answer it, although both concern Bob.
  sendRaw(guest, " - Temporary banned Bob - ", kNoticeLine);
  EXPECT_THAT(history(host), ElementsAre(" - Temporary muted Bob - "));
  order("/name 1|example.c0m");
  EXPECT_EQ(history(host).back(), "bubbles") << "a notice passes the censor once more";
  world.run(10);
  sendRaw(guest, " - Temporary muted Bob - ", kNoticeLine);
  EXPECT_EQ(history(host).size(), 2U) << "the order is long past";
}

TEST_F(Moderation, ACommandFromAnyOtherAddressLeavesNoTrace) {
  // The host's address is what Bob's own link sees of every relayed line.
  for (const std::string& bossIP : {std::string(), ipText(host.ip)}) {
    guest.state().bossIP = bossIP;
    for (const int sender : {kModeratorLine, kNoticeLine}) sendRaw(moderator, "/ban 1 high five", sender);
    EXPECT_EQ(order("/mute 1"), "");
  }
  // With the right address on record the next line is still ignored, because it comes from the
  // host and not from the moderator.
  guest.state().bossIP = ipText(moderator.ip);
  sendRaw(host, "/ban 1", kNoticeLine);
  EXPECT_FALSE(guest.state().banned() || guest.state().muted() || guest.shows("/"));
  EXPECT_THAT(history(guest), IsEmpty());
  EXPECT_THAT(history(host), IsEmpty());
}

TEST_F(Moderation, ABannedPlayerDropsEverythingAndLeaves) {
  const SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  pickUp(guest, pearl);
  EXPECT_EQ(order("/ban 1"), "2 - Temporary banned Bob - ");
  EXPECT_TRUE(reachesList(guest));
  EXPECT_TRUE(guest.state().tempBan != 0 && guest.state().fullBan == 0);
  // Looked up in the moderator's game, as Bob has left: the release must have reached the others
  // before he went.
  EXPECT_EQ(itemOn(moderator, pearl).actionStatus, TriggerObject::kFree);
}

TEST_F(Moderation, AFullBanIsStored) {
  EXPECT_EQ(order("/fullban 1"), "2 - Permanently banned Bob - ");
  EXPECT_TRUE(reachesList(guest));
  // Read from a reload and not from the running state, so the ban has to have been written down.
  EXPECT_NE(reloaded(guest).fullBan, 0);
}

}  // namespace
}  // namespace zul
