// The game in the player's language: the labels the code writes (level, gift bar, wheel button),
// the templates' texts, the level's own texts, and what stays as given.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_manager.h"
#include "game/spine_harness.h"
#include "platform/engine/game_object.h"
#include "platform/engine/localised_text.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "rewards/lucky_wheel_controller.h"
#include "support/real_game.h"

namespace {

using engine::SystemLanguage;
using spine_test::SpineGame;

const engine::TextService& Texts(SpineGame& game) { return *game.host().scene().services().texts; }

// The code's labels as each language writes them. Chinese keeps its three labels exactly, and the
// gift bar puts the sign first in Chinese and Turkish.
struct LabelCase {
  SystemLanguage language;
  std::string level7, bar7, spin, spinAgain;  // "" where the language's table decides
};
const LabelCase kLabelCases[] = {
    {SystemLanguage::English, "Level 7", "7%", "Spin", "Spin again"},
    {SystemLanguage::Chinese, "关卡7", "%7", "转 ", "重试    "},
    {SystemLanguage::Turkish, "", "%7", "", ""},
    // Simplified Chinese, like every language without a table, gets English (as the reminders do).
    {SystemLanguage::ChineseSimplified, "Level 7", "7%", "Spin", "Spin again"},
    {SystemLanguage::Unknown, "Level 7", "7%", "Spin", "Spin again"},
};

TEST(GameLanguage, TheCodesLabelsReadAsTheLanguageWritesThem) {
  for (const LabelCase& c : kLabelCases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    SpineGame game("", c.language);
    game.Preset("LevelCounter", 7);
    game.Start();
    if (!c.level7.empty()) {
      EXPECT_EQ(game.Text("textLevelCounter"), c.level7);
    }
    game.Tap("RightAnswer");  // the first completion of level 7 opens the wheel
    game.Run(3.5);
    EXPECT_EQ(game.Text("progressAmountText"), c.bar7);
    ASSERT_TRUE(game.Active("panelWheel"));
    if (!c.spin.empty()) {
      EXPECT_EQ(game.Text("buttonSpin"), c.spin);
    }
    lateral::LuckyWheelController::Instance->SpinWheel();
    game.Run(4.6);
    if (!c.spinAgain.empty()) {
      EXPECT_EQ(game.Text("buttonSpin"), c.spinAgain);
    }
  }
}

TEST(GameLanguage, TemplateTextsShowTheTranslationAndStillKnowTheirEnglish) {
  SpineGame game("", SystemLanguage::Japanese);
  game.Start();
  const engine::TextService& texts = Texts(game);
  ASSERT_EQ(texts.languageCode(), "ja");
  for (const char* name : {"SettingsTitle", "SuccessTitle", "HintTitle"}) {
    SCOPED_TRACE(name);
    const auto* label = game.Find(name)->GetComponent<engine::Text>();
    ASSERT_FALSE(label->textKey.empty());
    EXPECT_EQ(label->text, *texts.Find(label->textKey));
    EXPECT_NE(label->text, *texts.FindEnglish(label->textKey)) << "not translated";
    EXPECT_EQ(engine::EnglishText(*label), *texts.FindEnglish(label->textKey));
  }
  // Numbers carry no key and stay as they are.
  EXPECT_EQ(game.Text("textLampInGame"), "50");
}

TEST(GameLanguage, ALevelsOwnWordsAreKeptWhenTheTablesDoNotHoldThem) {
  // The fixture level's question is not level 1's English text: it is shown as written, in any
  // language, and carries no key that would give it another level's words.
  SpineGame game("", SystemLanguage::Arabic);
  game.Start(1);
  const auto* question = game.Find("levelQuestionText")->GetComponent<engine::Text>();
  EXPECT_EQ(question->text, "Fixture level 1: which shape is the odd one out?");
  EXPECT_TRUE(question->textKey.empty());
}

TEST(GameLanguage, ARealLevelsQuestionComesFromTheTable) {
  HostOptions options = RealGameOptions();
  options.language = SystemLanguage::German;
  GameHost host(options, RealGameHooks());
  host.Start(1);
  host.Frame();  // the level's start hands its texts over
  const engine::TextService& texts = *host.scene().services().texts;
  const auto* question = host.scene().Find("levelQuestionText")->GetComponent<engine::Text>();
  EXPECT_EQ(question->textKey, "level.1.question");
  EXPECT_EQ(question->text, *texts.Find("level.1.question"));
  EXPECT_EQ(engine::EnglishText(*question), *texts.FindEnglish("level.1.question"));
}

}  // namespace
