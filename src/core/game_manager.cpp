// GameManager: start-up, stored counters, level loading, right/wrong feedback and panels.
#include "core/game_manager.h"

#include <algorithm>
#include <string>

#include "audio/sfx_menager.h"
#include "core/level_contract.h"
#include "platform/device/feedback.h"
#include "platform/device/player_prefs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/localised_text.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::Ease;
using engine::GameObject;
using engine::HapticType;
using engine::Vec3;

GameManager* GameManager::Instance = nullptr;
// Static, so it can be read without a manager; each Awake puts it back to StartScreen.
GameState GameManager::gameState = GameState::StartScreen;

namespace {
constexpr const char* kLevelLabelKey = "ui.playing.levelLabel";
constexpr const char* kLevelLabel = "Level {n}";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}
// A level's own words: the translation when the English table holds the same words, else the
// words as given (a test's fixture level, a text changed after the tables).
// Where a level's own texts are in the string tables: "level.N.question", ".hint", ".end".
std::string LevelTextKeys(int levelNo) { return "level." + std::to_string(levelNo) + "."; }

void SetLevelText(const engine::Ref<engine::Text>& label, const engine::TextService* texts, std::string key,
                  const std::string& english) {
  engine::Text* t = label.get();
  if (!t) return;
  const std::string* reference = texts ? texts->FindEnglish(key) : nullptr;
  t->text = engine::TranslatedTemplateText(texts, key, english);
  t->textKey = reference && *reference == english ? std::move(key) : "";
  t->textArgs.clear();
}
void SetActive(const engine::ObjectRef& object, bool active) {
  if (GameObject* o = object.get()) o->SetActive(active);
}
}  // namespace

void GameManager::Awake() {
  Instance = this;
  gameState = GameState::StartScreen;
}

void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

GameManager::~GameManager() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::Start() {
  auto& services = scene().services();
  if (services.display) {
    services.display->SetTargetFrameRate(300);
    services.display->SetNeverSleep(true);
  }

  // First run: all seven defaults, in this order, then one save. A store that already has the
  // level counter is left as it is, even when other keys are missing.
  if (!PlayerPrefs::HasKey("LevelCounter")) {
    PlayerPrefs::SetInt("LevelCounter", 1);
    PlayerPrefs::SetInt("PointCounter", 50);
    PlayerPrefs::SetInt("HintCounter", 0);
    PlayerPrefs::SetInt("SkipCounter", 0);
    PlayerPrefs::SetInt("Sound", 1);
    PlayerPrefs::SetInt("Music", 1);
    PlayerPrefs::SetInt("Vibration", 1);
    PlayerPrefs::Save();
  }

  LastActiveLevel = customLevel ? customLevelNum : PlayerPrefs::GetInt("LevelCounter");
  // A damaged or hand-edited level counter must not lock the player out: take the nearest level
  // that exists. The stored value is corrected with the next save.
  const int clamped = std::clamp(LastActiveLevel, 1, std::max(1, maxLevelCount));
  if (clamped != LastActiveLevel) {
    engine::Debug::LogWarning("Level " + std::to_string(LastActiveLevel) + " does not exist; starting at level " +
                              std::to_string(clamped));
    LastActiveLevel = clamped;
    if (!customLevel) PlayerPrefs::SetInt("LevelCounter", clamped);
  }

  if (_startLevel > 0) {
    // Opened like a level chosen on the map: the progress stays; a level beyond it is reached.
    _startLevel = std::clamp(_startLevel, 1, std::max(1, maxLevelCount));
    if (_startLevel > LastActiveLevel) {
      LastActiveLevel = _startLevel;
      if (!customLevel) PlayerPrefs::SetInt("LevelCounter", LastActiveLevel);
    }
  }

  RepairCounters();
  UpdateLampCounter(0, false);
  UpdateHintCounter(0);
  UpdateSkipCounter(0);
  StartGame();
}

void GameManager::RepairCounters() {
  // Every price and reward is a multiple of 25 and no counter goes below 0; a save that says
  // otherwise (damaged, hand-edited) is brought back in line, never in the player's favour, so the
  // hint and skip rules keep working. Corrections are saved at once like any counter change.
  const int lamps = PlayerPrefs::GetInt("PointCounter");
  // Rounds down to a multiple of 25: 130 becomes 125, and 50 stays 50. Negative amounts are
  // handled apart, since the remainder in C++ takes the sign of the dividend: -30 - (-5) would
  // give -25, still below 0.
  const int fixedLamps = lamps < 0 ? 0 : lamps - lamps % 25;
  const int hints = PlayerPrefs::GetInt("HintCounter");
  const int skips = PlayerPrefs::GetInt("SkipCounter");
  // Sound counters leave without a write or a warning.
  if (fixedLamps == lamps && hints >= 0 && skips >= 0) return;
  engine::Debug::LogWarning("Stored counters out of range (lamps " + std::to_string(lamps) + ", hints " +
                            std::to_string(hints) + ", skips " + std::to_string(skips) + "); corrected");
  PlayerPrefs::SetInt("PointCounter", fixedLamps);
  if (hints < 0) PlayerPrefs::SetInt("HintCounter", 0);
  if (skips < 0) PlayerPrefs::SetInt("SkipCounter", 0);
  PlayerPrefs::Save();
}

void GameManager::StartGame() {
  LoadLevel(_startLevel > 0 ? _startLevel : LastActiveLevel);
  StartSequence(HintButtonAnimation());
}

void GameManager::LoadLevel(int levelNo) {
  gameState = GameState::Playing;
  CurrentActiveLevel = levelNo;
  _levelLoadError.clear();
  _finishedReports = 0;

  GameObject* area = gameArea.get();
  std::string error;
  GameObject* level = scene().InstantiateResource("Levels/Level" + std::to_string(levelNo), area, &error);
  levelObj = level;
  if (!level) ShowLoadError(error.empty() ? "Level " + std::to_string(levelNo) + " could not be loaded" : error);

  _textsLevel = levelNo;
  if (engine::Text* label = textLevelCounter.get())
    engine::ShowLocalised(*label, kLevelLabelKey, kLevelLabel, {{"n", std::to_string(levelNo)}});
  Report("_LOADED");
}

void GameManager::ShowLoadError(const std::string& message) {
  // The player sees what went wrong in the game area and can still skip or pick another level.
  _levelLoadError = message;
  engine::Debug::LogError("Level " + std::to_string(CurrentActiveLevel) + " could not be loaded:\n" + message);
  GameObject* holder = scene().CreateObject("LevelLoadError", gameArea.get());
  holder->transform()->SetSize({960, 900});
  auto* text = holder->AddComponent<engine::Text>();
  engine::ShowLocalised(*text, "ui.error.levelNotLoaded", "This level could not be loaded.\n\n{details}",
                        {{"details", message}});
  text->fontSize = 34;
  text->color = {1, 0.85f, 0.85f, 1};
  scene().InitializeComponent(text);
  levelObj = holder;
}

void GameManager::Report(const std::string& suffix) {
  if (auto* analytics = scene().services().analytics)
    analytics->LogEvent("LEVEL_" + std::to_string(CurrentActiveLevel) + suffix, "Count", 1);
}

void GameManager::OpenLevelFromMap(int levelNum) {
  // A solve still waiting for its success panel counts once: the counters advance past the
  // solved level now, and the panel, meant for that level, stays closed.
  if (_completion.IsRunning()) {
    StopSequence(_completion);
    AdvancePastCurrentLevel();
  }
  if (GameObject* level = levelObj.get()) scene().Destroy(level);
  if (SFXMenager::instance) SFXMenager::instance->PlayButtonPopSound();
  LoadLevel(levelNum);
}

void GameManager::SetLevelSpecialTexts(const std::string& question, const std::string& hint,
                                       const std::string& endInfo) {
  const engine::TextService* texts = scene().services().texts;
  const std::string level = LevelTextKeys(_textsLevel);
  SetLevelText(levelQuestionText, texts, level + "question", question);
  SetLevelText(levelHintText, texts, level + "hint", hint);
  SetLevelText(levelEndText, texts, level + "end", endInfo);
}

std::vector<std::pair<engine::Text*, std::string>> GameManager::LevelLabels(int levelNo, const LevelContract& level) {
  const engine::TextService* texts = scene().services().texts;
  const std::string key = LevelTextKeys(levelNo);
  const LevelTexts handed = level.HandedTexts();
  std::vector<std::pair<engine::Text*, std::string>> labels;
  const auto add = [&](const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) labels.emplace_back(t, std::move(text));
  };
  add(textLevelCounter, engine::Localised(texts, kLevelLabelKey, kLevelLabel, {{"n", std::to_string(levelNo)}}));
  add(levelQuestionText, engine::TranslatedTemplateText(texts, key + "question", handed.question));
  add(levelHintText, engine::TranslatedTemplateText(texts, key + "hint", handed.hint));
  add(levelEndText, engine::TranslatedTemplateText(texts, key + "end", handed.end));
  return labels;
}

void GameManager::ShowLevelCorrectionAlert(GameObject* go, bool isRight) {
  if (!go) return;
  if (isRight) {
    PlayHaptic(HapticType::SoftImpact);
    // A level places the tick clear of what the answer reveals with a "TickPlace" child.
    GameObject* place = go->Find("TickPlace");
    if (GameObject* mark = scene().Instantiate(tick.get(), place ? place : go)) {
      mark->SetActive(true);
      mark->transform()->AnimateScale(Vec3{1, 1, 0}, 0.6f).SetEase(Ease::OutQuint);
    }
    if (SFXMenager::instance) SFXMenager::instance->PlayCorrectSound();
  } else {
    if (GameObject* mark = scene().Instantiate(cross.get(), go)) {
      mark->SetActive(true);
      engine::ObjectRef ref(mark);
      mark->transform()
          ->AnimateScale(Vec3{1, 1, 0}, 0.6f)
          .SetEase(Ease::OutQuint)
          .SetLoops(2, engine::LoopType::Yoyo)
          .OnComplete([this, ref] { StartSequence(DestroyAfter(ref, 1.2)); });
    }
    PlayHaptic(HapticType::Failure);
    if (SFXMenager::instance) SFXMenager::instance->PlayFailSound();
  }
}

// The reference is taken by value because the coroutine outlives the call: a parameter by
// reference could be gone when the wait ends.
engine::Sequence GameManager::DestroyAfter(engine::ObjectRef object, double seconds) {
  co_await engine::WaitForSeconds(seconds);
  // The object may have been destroyed during the wait, so it is looked up again here.
  if (GameObject* o = object.get()) scene().Destroy(o);
}

void GameManager::ButtonAnimation(engine::Transform* goTransform) {
  if (!goTransform) return;
  goTransform->StopAnimations();
  engine::ObjectRef ref(goTransform->gameObject());
  goTransform->AnimateScale(1.1f, 0.1f).OnComplete([ref] {
    if (GameObject* o = ref.get()) o->transform()->AnimateScale(1.f, 0.1f);
  });
}

void GameManager::SetPanelCoverOfLevel(bool covered) {
  // Some levels draw on top of the interface (the rope bridges of the socket level): they hide it
  // while a panel is open.
  if (GameObject* level = levelObj.get())
    if (auto* script = level->GetComponent<LevelContract>()) script->OnPanelCover(covered);
}

void GameManager::OpenTargetPanel(GameObject* go) {
  if (!go) return;
  if (go->name() == "PanelSkip" && GetSkipCounter() > 0) {
    // A stored skip is used at once instead of opening the panel.
    UpdateSkipCounter(-1);
    AdvancePastCurrentLevel();
    NextLevel();
    return;
  }
  go->SetActive(true);
  // A panel opened again while it is still closing: its closing must not hide it afterwards.
  go->transform()->StopAnimations();
  go->transform()->SetLocalScale({0, 0, 0});
  go->transform()->AnimateScale(1.f, 0.3f).SetEase(Ease::OutBack);
  if (SFXMenager::instance) SFXMenager::instance->PlayButtonPopSound();
  SetPanelCoverOfLevel(true);
  PlayHaptic(HapticType::SoftImpact);
}

void GameManager::CloseTargetPanel(GameObject* go) {
  if (!go) return;
  engine::ObjectRef ref(go);
  go->transform()->StopAnimations();  // a panel closed while it is still opening
  go->transform()->AnimateScale(0.f, 0.3f).OnComplete([ref] {
    if (GameObject* o = ref.get()) o->SetActive(false);
  });
  if (SFXMenager::instance) SFXMenager::instance->PlayButtonPopSound();
  SetPanelCoverOfLevel(false);
  PlayHaptic(HapticType::SoftImpact);
}

void GameManager::AdvancePastCurrentLevel() {
  if (CurrentActiveLevel < maxLevelCount) ++CurrentActiveLevel;
  if (LastActiveLevel < CurrentActiveLevel) {
    ++LastActiveLevel;
    PlayerPrefs::SetInt("LevelCounter", LastActiveLevel);
  }
}

// --- Stored counters -------------------------------------------------------------------------

void GameManager::UpdateLampCounter(int amount, bool /*updateText: both texts are always refreshed*/) {
  // A negative amount spends lamps. The sum is not limited here, so a caller has to check the
  // balance before it spends.
  PlayerPrefs::SetInt("PointCounter", PlayerPrefs::GetInt("PointCounter") + amount);
  PlayerPrefs::Save();
  // Read back from the store, so both texts show what was stored rather than a separately kept
  // number.
  const std::string lamps = std::to_string(PlayerPrefs::GetInt("PointCounter"));
  SetText(textLampInGame, lamps);
  SetText(textLampInFinish, lamps);
}

// Takes a change, not a new total: 1 adds a hint, -1 uses one, and 0 only saves and redraws the
// badge.
void GameManager::UpdateHintCounter(int amount) {
  PlayerPrefs::SetInt("HintCounter", PlayerPrefs::GetInt("HintCounter") + amount);
  PlayerPrefs::Save();
  RefreshHintBadge();
}

// Works on the skip counter as UpdateHintCounter does on hints; OpenTargetPanel passes -1 when it
// uses a stored skip.
void GameManager::UpdateSkipCounter(int amount) {
  PlayerPrefs::SetInt("SkipCounter", PlayerPrefs::GetInt("SkipCounter") + amount);
  PlayerPrefs::Save();
  RefreshSkipBadge();
}

void GameManager::RefreshHintBadge() {
  const int hints = PlayerPrefs::GetInt("HintCounter");
  // At zero the whole badge is hidden and its text is left as it was, since it is written again
  // before the badge next matters.
  if (hints == 0) {
    SetActive(hintCounterObject, false);
    return;
  }
  SetActive(hintCounterObject, true);
  SetText(levelHintCounterText, std::to_string(hints));
}

void GameManager::RefreshSkipBadge() {
  const int skips = PlayerPrefs::GetInt("SkipCounter");
  // The same rule as for hints: no badge at zero, otherwise the badge with the number.
  if (skips == 0) {
    SetActive(skipCounterObject, false);
    return;
  }
  SetActive(skipCounterObject, true);
  SetText(levelSkipCounterText, std::to_string(skips));
}

// These three read the store directly and keep no copy, so they also work while no manager exists.
int GameManager::GetLampCounter() { return PlayerPrefs::GetInt("PointCounter"); }
int GameManager::GetHintCounter() { return PlayerPrefs::GetInt("HintCounter"); }
int GameManager::GetSkipCounter() { return PlayerPrefs::GetInt("SkipCounter"); }

// --- Registration ----------------------------------------------------------------------------

void RegisterGameManager(engine::Registry& r) {
  // The strings are the names under which fields and operations are known to the registry. They
  // are separate from the C++ names, so renaming a member does not change its string.
  r.Class<GameManager>("GameManager")
      .Field("maxLevelCount", &GameManager::maxLevelCount)
      .Field("customLevel", &GameManager::customLevel)
      .Field("customLevelNum", &GameManager::customLevelNum)
      .Field("withNoAds", &GameManager::withNoAds)
      .Field("gameArea", &GameManager::gameArea)
      .Field("textLevelCounter", &GameManager::textLevelCounter)
      .Field("levelQuestionText", &GameManager::levelQuestionText)
      .Field("levelHintText", &GameManager::levelHintText)
      .Field("levelEndText", &GameManager::levelEndText)
      .Field("tick", &GameManager::tick)
      .Field("cross", &GameManager::cross)
      .Field("panelHint", &GameManager::panelHint)
      .Field("panelSkip", &GameManager::panelSkip)
      .Field("panelEvidence", &GameManager::panelEvidence)
      .Field("panelVideoWatch", &GameManager::panelVideoWatch)
      .Field("panelNoConnection", &GameManager::panelNoConnection)
      .Field("panelFailedLoadAds", &GameManager::panelFailedLoadAds)
      .Field("panelFinish", &GameManager::panelFinish)
      .Field("panelWheel", &GameManager::panelWheel)
      .Field("confettiPrefab", &GameManager::confettiPrefab)
      .Field("buttonClaim", &GameManager::buttonClaim)
      .Field("buttonProgressGiftClaim", &GameManager::buttonProgressGiftClaim)
      .Field("likeGameObject", &GameManager::likeGameObject)
      .Field("dislikeGameObject", &GameManager::dislikeGameObject)
      .Field("buttonSkip", &GameManager::buttonSkip)
      .Field("buttonHint", &GameManager::buttonHint)
      .Field("textLampInGame", &GameManager::textLampInGame)
      .Field("textLampInFinish", &GameManager::textLampInFinish)
      .Field("hintCounterObject", &GameManager::hintCounterObject)
      .Field("skipCounterObject", &GameManager::skipCounterObject)
      .Field("levelHintCounterText", &GameManager::levelHintCounterText)
      .Field("levelSkipCounterText", &GameManager::levelSkipCounterText)
      .Operation("OpenLevelFromMap", &GameManager::OpenLevelFromMap)
      .Operation("OnLevelFinished", &GameManager::OnLevelFinished)
      .Operation("NextLevel", &GameManager::NextLevel)
      .Operation("ButtonAnimation", &GameManager::ButtonAnimation)
      .Operation("OpenTargetPanel", &GameManager::OpenTargetPanel)
      .Operation("CloseTargetPanel", &GameManager::CloseTargetPanel)
      .Operation("ShowYourEvidence", &GameManager::ShowYourEvidence)
      .Operation("CloseYourEvidence", &GameManager::CloseYourEvidence)
      .Operation("HintButton", &GameManager::HintButton)
      .Operation("SkipButton", &GameManager::SkipButton)
      .Operation("VideoLampButton", &GameManager::VideoLampButton)
      .Operation("CheckInternetConnection", &GameManager::CheckInternetConnection)
      .Operation("ClaimButton", &GameManager::ClaimButton)
      .Operation("LikeDislikeLevel", &GameManager::LikeDislikeLevel);
}

}  // namespace lateral
