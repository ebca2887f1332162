/*
 * Tests the way from SDL's events to the game and back to the pixels. Most tests launch the whole
 * program in an offscreen window, push events into SDL's queue or attach a virtual controller, and
 * run frames so that the program takes them in. They then read the gate, the shared state, the
 * drawn controls or a captured picture. `launch` has to come before anything that asks for the
 * engine. The last test needs no program: it hands events straight to `SdlInput`.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/program.h"
#include "engine/core/text.h"
#include "engine/gui/gui.h"
#include "game/common/key_map.h"
#include "game/menus/pgl.h"
#include "game/player/save_and_load.h"

namespace zul {
namespace {

// A game controller that SDL takes for a real one.
struct VirtualPad {
  VirtualPad()
      : index(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0)),
        stick(SDL_JoystickOpen(index)) {}
  // To the program this is the pad being unplugged.
  ~VirtualPad() {
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
  }

  // Declared before `stick`, which is opened by this index.
  int index;
  SDL_Joystick* stick;
};

void push(SDL_Event event) {
  // SDL copies the event into its queue and returns 1; 0 would mean that a filter dropped it. A
  // failure here leaves only this helper, and the test goes on.
  ASSERT_EQ(SDL_PushEvent(&event), 1);
}

// The point is in the window's own units, cut to whole numbers. `mouse` tells a real mouse from
// the one that SDL makes up for a touch.
SDL_Event mouseEvent(Uint32 type, Vec2 point, Uint32 mouse = 0) {
  const glm::ivec2 pixel = point;
  return {.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = pixel.x, .y = pixel.y}};
}

// SDL gives a finger's place as a fraction of the window, from 0 to 1, and not in pixels.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, Vec2 fraction) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = fraction.x, .y = fraction.y}};
}

// The real program, drawing into memory, with a data folder of its own.
struct RealProgram : testing::Test {
  static constexpr glm::ivec2 kSize{640, 360};

  RealProgram() {
    // Replaces the X's in `folder` itself, so the variables set below name the folder that was
    // really made. They must be set before `launch`.
    EXPECT_TRUE(mkdtemp(folder.data()));
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // A window in memory never has the focus.
    setenv(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1", 1);
  }
  ~RealProgram() override {
    // The program has to be gone before the folder that it keeps its data in.
    program.reset();
    std::filesystem::remove_all(folder);
  }

  // A second launch in one test begins anew on the same data folder, and so finds what the first
  // one saved.
  void launch() {
    program.reset();
    program.emplace(Settings{}, WindowOptions{.size = kSize, .offscreen = true});
    run(0.1);
  }
  void run(double seconds) {
    program->window().setSkipping(true);
    // Rounded, because a quotient such as 0.1 / 0.02 need not come out as exactly 5 and would lose
    // a frame if it were cut.
    for (long frames = std::lround(seconds / 0.02); frames > 0; --frames) program->frame(0.02);
  }
  // The share of a rectangle's pixels that are near a colour.
  float share(const Rect& rect, unsigned colour) {
    // `run` leaves skipping on, so it is turned off here for the one frame that is captured. That
    // frame also moves the game on by 0.02 seconds.
    program->window().setSkipping(false);
    program->frame(0.02);
    const Image image = program->window().capture();
    const glm::ivec4 box(rect.x, rect.y, rect.width, rect.height);
    int near = 0;
    // Goes through the box row by row: in one 210 wide, the 211th step is column 1 of row 1. The
    // rectangle has to lie within the picture and must not be empty, or the division below has no
    // result.
    for (int i = 0; i < box.z * box.w; ++i) {
      near += glm::distance(Vec3(image.at(box.x + i % box.z, box.y + i / box.z)), Vec3(rgb(colour))) < 0.2f;
    }
    return static_cast<float>(near) / static_cast<float>(box.z * box.w);
  }
  Engine& engine() { return program->engine(); }
  PGL& gate() { return *engine().scene().find<PGL>("Gate"); }
  Rect rectOf(const std::string& text) {
    for (const DrawnControl& control : engine().gui().drawn()) {
      if (control.text == text) return control.rect;
    }
    ADD_FAILURE() << "the screen does not show " << text;
    // Not an empty rectangle, so that a test which goes on after the failure can still pass it to
    // `share`.
    return {0, 0, 1, 1};
  }

  std::string folder = testing::TempDir() + "zul-XXXXXX";
  std::optional<Program> program;
};

TEST_F(RealProgram, MouseTouchKeysAndPadAllAnswerTheGate) {
  using Answer = std::function<void(Vec2 button)>;
  // In the order of the gate's buttons: the way at index 2 strikes X and the one at index 3
  // presses Y, while the first two aim at wherever the right number is drawn.
  const std::array<Answer, 4> ways = {
      [](Vec2 button) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) push(mouseEvent(type, button));
      },
      [](Vec2 button) {
        // This finger stays down elsewhere, so the press below is made by a second finger.
        push(fingerEvent(SDL_FINGERDOWN, 70, {0.5f, 0.1f}));
        for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) push(fingerEvent(type, 71, button / Vec2(kSize)));
      },
      [](Vec2) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) push({.key = {.type = type, .keysym = {.sym = SDLK_x}}});
      },
      [this](Vec2) {
        const VirtualPad pad;
        // The program must have noticed the pad before its button goes down, and must see the
        // press before the pad is unplugged at the end of this function.
        run(0.1);
        SDL_JoystickSetVirtualButton(pad.stick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
        run(0.1);
      },
  };
  launch();
  for (size_t way = 0; way < ways.size(); ++way) {
    gate().reply.clear();
    // Only one button then shows the right number, so `rectOf` cannot find another one.
    gate().answers.fill(-1);
    gate().answers[way] = gate().answer;
    // The new numbers have to be drawn before `rectOf` can look for them.
    run(0.4);
    ways[way](rectOf(toText(gate().answer)).centre());
    run(0.1);
    EXPECT_EQ(gate().reply, "Correct!") << "way " << way;
  }
}

TEST_F(RealProgram, ARightAnswerLeadsToTheLoadingPanelWithTheProfileLoaded) {
  constexpr unsigned kButtonBlue = 0x1580BD, kWhite = 0xF2FDFF, kNavy = 0x0B2E4F, kParchment = 0xF7E9C6;
  const Rect tip{90, 100, 210, 140};
  // The first launch finds an empty folder and starts at rank 1. It then saves rank 7, which the
  // second launch has to load.
  for (const int storedRank : {1, 7}) {
    launch();
    const Rect answer = rectOf(toText(gate().answer));
    EXPECT_GT(share(answer, kButtonBlue), 0.4f);
    // The strokes of a number cover little of its button, hence the low bound.
    EXPECT_GT(share(answer, kWhite), 0.002f) << "the number";
    EXPECT_GT(share(tip, kNavy), 0.7f);

    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) push(mouseEvent(type, answer.centre()));
    // The change of scene is due about three seconds after the answer: not yet at 2.9, but done by
    // 3.3.
    run(2.9);
    EXPECT_NE(engine().sceneName(), "-Startup");
    run(0.4);
    ASSERT_EQ(engine().sceneName(), "-Startup");
    EXPECT_GT(share(tip, kParchment), 0.6f);
    EXPECT_GT(share(tip, kNavy), 0.003f) << "the tip";

    auto& state = engine().shared<StaticV>();
    EXPECT_EQ(state.rank, storedRank);
    for (const Quest& quest : state.quest) EXPECT_NE(quest.text, Quest().text);
    state.rank = 7;
    engine().scene().forEachRunning<SaveAndLoad>([](SaveAndLoad& store) { store.save(SaveGroup::Progress); });
  }
}

TEST_F(RealProgram, APadsSticksAndTriggersWorkUntilItIsUnplugged) {
  launch();
  const Input& input = engine().input();
  {
    const VirtualPad pad;
    run(0.1);
    // SDL counts a stick's vertical axis downwards, so the minimum is fully up. The game reads
    // that as 1 on the left stick and as -1 on the right.
    for (const int axis : {SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTY}) {
      SDL_JoystickSetVirtualAxis(pad.stick, axis, SDL_JOYSTICK_AXIS_MIN);
    }
    int pulls = 0;
    // The lowest value is a trigger at rest. The three rising values are one pull, however far it
    // goes, and only after the return to rest does the last value count as a second.
    for (const Sint16 pull : {-32768, 20000, 30000, 32767, -32768, 32767}) {
      SDL_JoystickSetVirtualAxis(pad.stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pull);
      run(0.02);
      pulls += input.pressed(Button::R2);
    }
    EXPECT_EQ(pulls, 2);
    EXPECT_EQ(input.axis(Axis::Vertical), 1);
    EXPECT_EQ(input.axis(Axis::RightV), -1);
  }
  // The pad is gone without its stick having been let go; the axis must fall back to 0 all the
  // same.
  run(0.1);
  EXPECT_EQ(input.axis(Axis::Vertical), 0);
}

TEST_F(RealProgram, AFocusedFieldTurnsOnTextInput) {
  struct Field : Script {
    std::string text;
    // Gathered over all frames, since a press is reported only in the frame in which it happens.
    bool pressedA = false;
    void onFirstFrame() override { engine().gui().focus("field"); }
    void onFrame() override { pressedA |= engine().input().pressed(Button::A); }
    void onGui(Gui& gui) override { gui.textField("field", {0, 0, 200, 40}, text, 10); }
  };
  launch();
  EXPECT_FALSE(SDL_IsTextInputActive());
  Field* field = nullptr;
  engine().scene().build([&] { field = &engine().scene().add("Field").add<Field>(); });
  run(0.1);
  EXPECT_TRUE(SDL_IsTextInputActive());
  // Where Enter would otherwise be `A`: the gate's own keys leave it out.
  engine().input().setKeyMode(KeyMode::Menus);
  push({.text = {.type = SDL_TEXTINPUT, .text = "zül!"}});
  // Backspace takes off the exclamation mark, and Enter then ends the typing.
  for (const SDL_Keycode key : {SDLK_BACKSPACE, SDLK_RETURN}) {
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
  }
  run(0.1);
  EXPECT_EQ(field->text, "zül");
  EXPECT_FALSE(SDL_IsTextInputActive());
  EXPECT_EQ(gate().reply, "") << "Enter went to the field, not to the first answer";
  EXPECT_FALSE(field->pressedA);
}

TEST(SdlInput, AllowsForDensityAndBarsAndCountsATouchOnce) {
  Input input({1, 1});
  SdlInput translator(input);
  // Each window unit is two pixels, and the picture has bars of 100 pixels above and below it.
  translator.beginFrame({.windowSize = {600, 500}, .windowPixels = {1200, 1000}, .screen = {0, 100, 1200, 800}});
  // SDL's made-up mouse event for the touch that follows. It must be left out, or the touch would
  // count twice.
  translator.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, {450, 375}, SDL_TOUCH_MOUSEID));
  translator.handle(fingerEvent(SDL_FINGERDOWN, -5, {0.75f, 0.75f}));
  translator.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, {100, 60}));
  input.beginFrame(0);
  EXPECT_EQ(input.screenSize(), Vec2(1200, 800));
  ASSERT_EQ(input.touches().size(), 2);
  // The finger is at pixel (900, 750). The picture ends at pixel row 900 and heights count from
  // its lower edge, which gives 900 - 750 = 150. The mouse at (100, 60) is at pixel (200, 120),
  // and so at 780.
  EXPECT_EQ(input.touches()[0].position, Vec2(900, 150));
  EXPECT_EQ(input.touches()[1].position, Vec2(200, 780));
}

}  // namespace
}  // namespace zul
