// The sound manager in the real scene: each effect operation plays its own slot of the scene's
// 22-clip list, the "Sound" switch silences effects (not the two haptics), and the music starts
// 1 s after start-up under the "Music" switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sfx_menager.h"
#include "game/spine_harness.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_audio.h"

namespace {

using lateral::SFXMenager;
using spine_test::SpineGame;

// A row's position in kSlots is the slot number, and the tests compare it with the same index of
// SoundList, so a new row has to go in at the scene's position and not at the end for convenience.
struct Slot {
  void (SFXMenager::*play)();
  const char* clip;  // the scene's clip in that slot
};

// In slot order 0..21.
const Slot kSlots[] = {
    {&SFXMenager::PlayCorrectSound, "correct"},      {&SFXMenager::PlayFailSound, "fail"},
    {&SFXMenager::PlayWinnerSound, "winner"},        {&SFXMenager::PlayCollectCoinSound, "coin"},
    {&SFXMenager::PlaySkipLevelSound, "skip"},       {&SFXMenager::PlayButtonPopSound, "pop"},
    {&SFXMenager::PlayEvidenceSound, "evidence"},    {&SFXMenager::PlayEvidenceScreen, "evidence_screen"},
    {&SFXMenager::PlayWomanScream, "woman_scream"},  {&SFXMenager::PlayCatSound, "cat"},
    {&SFXMenager::PlayPhoneCall, "phone_call"},      {&SFXMenager::PlayLightningSound, "lightning"},
    {&SFXMenager::PlayWindSound, "wind"},            {&SFXMenager::PlayGunSound, "gun"},
    {&SFXMenager::PlayCarHornSound, "car_horn"},     {&SFXMenager::PlayDoorCrashedSound, "door_crash"},
    {&SFXMenager::PlayWolfScreamSound, "wolf"},      {&SFXMenager::PlayBearSound, "bear"},
    {&SFXMenager::PlayLightClose, "light_switch"},   {&SFXMenager::PlayPunchSound, "punch"},
    {&SFXMenager::PlayClockSetted, "clock"},         {&SFXMenager::PlayWheelSpin, "wheel_spin"},
};

// Calls through the member pointer on the current SFXMenager::instance. The instance is read on
// each call because every test starts its own game, and it is dereferenced unchecked, so a game
// has to be started first.
void Play(const Slot& slot) {
  SFXMenager* sfx = SFXMenager::instance;
  (sfx->*slot.play)();
}

// Counts SoftImpact entries in the whole recorded history of the host. The number grows over a
// test, so callers take it before and after an action and compare the difference.
size_t SoftHaptics(SpineGame& game) {
  const auto& played = game.host().services().haptics->played();
  return static_cast<size_t>(std::count(played.begin(), played.end(), engine::HapticType::SoftImpact));
}

TEST(SpineSound, TheSceneHoldsAllTwentyTwoSlots) {
  SpineGame game;
  game.Start();
  ASSERT_NE(SFXMenager::instance, nullptr);
  // This has to be an ASSERT: the loop below indexes SoundList up to the table's last row and
  // would read past the end of a shorter list.
  ASSERT_EQ(SFXMenager::instance->SoundList.size(), std::size(kSlots));
  for (size_t i = 0; i < std::size(kSlots); ++i) EXPECT_EQ(SFXMenager::instance->SoundList[i].name, kSlots[i].clip) << i;
}

TEST(SpineSound, EachOperationPlaysItsOwnSlotOnceAndOnlyTheEvidenceOnesBuzz) {
  SpineGame game;
  game.Start();
  for (size_t i = 0; i < std::size(kSlots); ++i) {
    SCOPED_TRACE(kSlots[i].clip);
    // Both recordings pile up over the loop, so each pass takes fresh counts. For row 6 that means
    // one more effect and one more haptic, for row 5 one more effect and the same haptics.
    const size_t effects = game.Effects().size(), haptics = SoftHaptics(game);
    Play(kSlots[i]);
    // Also guards the next line, since back() on an empty list is undefined.
    ASSERT_EQ(game.Effects().size(), effects + 1);
    EXPECT_EQ(game.Effects().back(), kSlots[i].clip);
    // Rows 6 and 7 of kSlots, PlayEvidenceSound and PlayEvidenceScreen. Moving rows in the table
    // means changing these numbers too.
    const bool buzzes = i == 6 || i == 7;
    EXPECT_EQ(SoftHaptics(game), haptics + (buzzes ? 1 : 0));
  }
}

TEST(SpineSound, SoundOffSilencesEveryEffectButTheEvidenceHapticsStillFire) {
  for (int sound : {0, 2}) {  // any value but 1 is off
    SCOPED_TRACE(sound);
    SpineGame game;
    // A store that already has a level counter is not given the first-run defaults, so the "Sound"
    // value under test is not replaced by the default 1.
    game.Preset("LevelCounter", 1);
    game.Preset("Sound", sound);
    // For the same reason "Vibration" gets no default here and has to be set by hand for the
    // haptics to be expected.
    game.Preset("Vibration", 1);
    game.Start();
    // Adds an effect request that comes from play and not from a direct call. The haptics are
    // counted after it, so anything the tap sets off stays out of the + 2 below.
    game.Tap("WrongAnswer1");
    const size_t haptics = SoftHaptics(game);
    for (const Slot& s : kSlots) Play(s);
    EXPECT_TRUE(game.Effects().empty());
    // One haptic for each of the two evidence rows and none for the other twenty.
    EXPECT_EQ(SoftHaptics(game), haptics + 2);
  }
}

TEST(SpineSound, TwoEffectsInOneFrameBothPlay) {
  SpineGame game;
  game.Start();
  SFXMenager::instance->PlayCatSound();
  SFXMenager::instance->PlayWindSound();
  const auto& shots = game.audio().oneShots();
  // Effects from start-up may come first, so the test asks for at least two and looks at the last
  // two. With fewer, size() - 2 would wrap round, hence the ASSERT.
  ASSERT_GE(shots.size(), 2u);
  EXPECT_EQ(shots[shots.size() - 2].clip, "cat");
  EXPECT_EQ(shots.back().clip, "wind");
}

TEST(SpineMusic, TheMusicStartsOneSecondAfterStartUpLoopingAtThreeTenths) {
  SpineGame game;
  game.Start();
  // 0.9 s and then 0.15 s more reach 1.05 s, so the two checks stand on either side of the
  // one-second mark.
  game.Run(0.9);
  EXPECT_FALSE(game.audio().isMusicPlaying());
  game.Run(0.15);
  EXPECT_TRUE(game.audio().isMusicPlaying());
  EXPECT_EQ(game.audio().musicClip(), "background");
  EXPECT_TRUE(game.audio().musicLoops());
  EXPECT_FLOAT_EQ(game.audio().musicVolume(), 0.3f);
  EXPECT_EQ(game.audio().musicStarts(), 1);

  // Asked again while playing: the track starts over.
  SFXMenager::instance->PlayBGMusic();
  EXPECT_EQ(game.audio().musicStarts(), 2);
  SFXMenager::instance->StopBGMusic();
  EXPECT_FALSE(game.audio().isMusicPlaying());
}

TEST(SpineMusic, MusicOffAtStartPlaysNothingUntilSwitchedOn) {
  SpineGame game;
  game.Preset("LevelCounter", 1);
  game.Preset("Music", 0);
  game.Start();
  // Three seconds is well past the moment the music would start, so the silence is not just a
  // matter of looking too early.
  game.Run(3);
  EXPECT_FALSE(game.audio().isMusicPlaying());
  EXPECT_EQ(game.audio().musicStarts(), 0);

  // Only the stored value changes and the game is not restarted: the next PlayBGMusic is expected
  // to follow the new setting.
  game.store().SetInt("Music", 1);
  SFXMenager::instance->PlayBGMusic();
  EXPECT_TRUE(game.audio().isMusicPlaying());
  EXPECT_FLOAT_EQ(game.audio().musicVolume(), 0.3f);
}

}  // namespace
