/*
 * Runs typed text through the censor's checkWords, one call per case, and compares the exact
 * string that comes back. The fixture builds the censor into the scene of a fresh test game. The
 * first test puts two short lists of its own in place to pin down single cases; the other two read
 * the lists that addCensor left there, and so follow any change to them.
 */
#include <gmock/gmock.h>

#include "content/scenes/word_censor.h"
#include "content/templates/item_shapes.h"
#include "engine/core/text.h"
#include "game/common/match_settings.h"
#include "support/test_world.h"

namespace zul {
namespace {

using enum Censor::Status;

struct CensorTest : testing::Test {
  CensorTest() {
    Scene& scene = world.addGame().scene();
    scene.build([&] { censor = &addCensor(scene); });
  }

  TestWorld world;
  Censor* censor = nullptr;
};

TEST_F(CensorTest, CleansLinesAndNamesAndReplacesTheWholeOfAHit) {
  // A hit on the first list gives "squeaks" and one on the second "bubbles", which wins when a
  // line holds both, as "barnacle.COM" does. The space that begins " sea" ties it to the start of
  // a word, so "undersea" passes.
  censor->censor1 = {"barnacle", " sea"};
  censor->censor2 = {"bilge", ".com"};
  const std::tuple<Censor::Status, const char*, const char*> cases[] = {
      {ChatLine, "Hello Everyone!!!", "hello everyone!!!"},
      {ChatLine, "Coooool wwwhat a//b", "coool what a/b"},
      {ChatLine, "x {b}\t<y>|\n\u2022", "x by"},
      {ChatLine, "çráßé d\u0308\u0454 É", "crabe de É"},
      {ChatLine, "you 8&rn-acl3!", "squeaks"},
      {ChatLine, "bar  nacle", "squeaks"},
      {ChatLine, "bar nacle undersea", "bar nacle undersea"},
      {ChatLine, "the $ea", "squeaks"},
      {ChatLine, "b 1 l g @", "bubbles"},
      {ChatLine, "barnacle.COM", "bubbles"},
      {ChatLine, "admin, moderator", "admin, moderator"},
      {Name, "Mr. Adm1n", "imposter"},
      {Name, "tor the mod", "imposter"},
      {Name, "Tamsin Quell", "imposter"},
      {Name, "Modern Eel", "modern eel"},
      {Name, "Sharky.Fin,99", "sharkyfin99"},
      {Name, "abcdefghijklжжжж", "abcdefghijklж"},
      {Name, "a very long bar nacle", "squeaks"},
  };
  for (const auto& [status, typed, shown] : cases) EXPECT_EQ(censor->checkWords(typed, status), shown) << typed;
}

TEST_F(CensorTest, EveryEntryOfTheGamesListsCanMatch) {
  for (const auto* list : {&censor->censor1, &censor->censor2, &censor->censor3}) ASSERT_FALSE(list->empty());
  for (const std::string& entry : censor->censor1) {
    // Set between two letters with no space added. Both answers are accepted, since an entry may
    // contain a hit of the second list too.
    EXPECT_THAT(censor->checkWords("x" + entry + "x", ChatLine), testing::AnyOf("squeaks", "bubbles")) << entry;
  }
  for (const std::string& entry : censor->censor2) EXPECT_EQ(censor->checkWords(entry, ChatLine), "bubbles") << entry;
  for (const std::string& entry : censor->censor3) EXPECT_EQ(censor->checkWords(entry, Name), "imposter") << entry;
  EXPECT_EQ(censor->checkWords("see www.example.com", ChatLine), "bubbles");
}

TEST_F(CensorTest, TheGamesOwnWordsPass) {
  std::vector<std::string> words = split(
      "hello,high five,enter name,clear,rank,time,help,fps,rp smiles,whale,eel,crab,goldfish,bluefin,shark,angler,"
      "serpent,piranha,seaweed,cake,fish cracker,saltwater",
      ',');
  for (const ItemShape& item : itemShapes()) words.push_back(lowerCase(item.name));
  for (const std::string_view map : kMapTypes) words.push_back(lowerCase(map));
  for (const std::string& word : words) {
    EXPECT_EQ(censor->checkWords("a " + word + " it is", ChatLine), "a " + word + " it is");
    // A name comes back cut to characterLimit, so a longer item name has to be cut the same way
    // before comparing.
    EXPECT_EQ(censor->checkWords(word, Name), firstCharacters(word, Censor::characterLimit));
  }
}

}  // namespace
}  // namespace zul
