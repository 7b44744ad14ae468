// The central component of the game scene: start-up and stored counters, loading one level at a
// time under the game area, right and wrong feedback, panels, the completion sequence, hints,
// skips and the evidence panel. Level scripts and reward screens reach it through Instance.
//
// Sections of game_manager*.cpp:
//   game_manager.cpp           start-up, counters, level loading, feedback, panels
//   game_manager_completion.cpp  the completion sequence, claim, like/dislike, next level
//   game_manager_hints.cpp     hints, skips, video offer, evidence panel, connection check, pulse
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace engine {
class Registry;
class Text;
class Transform;
}  // namespace engine

namespace lateral {

class LevelContract;

class GameManager : public engine::Component {
 public:
  static GameManager* Instance;
  static GameState gameState;

  // Configured in the scene.
  int maxLevelCount = 101;
  bool customLevel = false;
  int customLevelNum = 1;
  bool withNoAds = false;
  engine::ObjectRef gameArea;
  engine::Ref<engine::Text> textLevelCounter;
  engine::Ref<engine::Text> levelQuestionText, levelHintText, levelEndText;
  engine::ObjectRef tick, cross;
  engine::ObjectRef panelHint, panelSkip, panelEvidence, panelVideoWatch, panelNoConnection, panelFailedLoadAds;
  engine::ObjectRef panelFinish, panelWheel, confettiPrefab, buttonClaim, buttonProgressGiftClaim;
  engine::ObjectRef likeGameObject, dislikeGameObject;
  engine::ObjectRef buttonSkip;
  engine::ObjectRef buttonHint;  // its child 1 is the price mark
  engine::Ref<engine::Text> textLampInGame, textLampInFinish;
  engine::ObjectRef hintCounterObject, skipCounterObject;
  engine::Ref<engine::Text> levelHintCounterText, levelSkipCounterText;

  // Run time.
  int CurrentActiveLevel = 0;
  int LastActiveLevel = 0;
  engine::ObjectRef levelObj;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A scene torn down as a whole runs no OnDestroy: the shared instance must not outlive it.
  ~GameManager() override;

  // Levels and feedback.
  void OpenLevelFromMap(int levelNum);
  // Before start: load this level instead of the last one reached (a level named on the command
  // line or in a script). It opens like a level chosen on the map, so the progress is kept; a
  // level beyond it counts as reached.
  void OpenAtStart(int levelNum) { _startLevel = levelNum; }
  void ShowLevelCorrectionAlert(engine::GameObject* go, bool isRight);
  void SetLevelSpecialTexts(const std::string& question, const std::string& hint, const std::string& endInfo);
  // What the labels of the playing screen and its panels say once level `levelNo` has loaded and
  // `level` (its script) has started: its number, question, hint and closing remark. A window
  // prepares them while the level before is finishing.
  std::vector<std::pair<engine::Text*, std::string>> LevelLabels(int levelNo, const LevelContract& level);
  void OnLevelFinished();
  void NextLevel();
  void ButtonAnimation(engine::Transform* goTransform);
  void OpenTargetPanel(engine::GameObject* go);
  void CloseTargetPanel(engine::GameObject* go);

  // Stored counters.
  void UpdateLampCounter(int amount, bool updateText);
  void UpdateHintCounter(int amount);
  void UpdateSkipCounter(int amount);
  static int GetLampCounter();
  static int GetHintCounter();
  static int GetSkipCounter();

  // Hints, skips, evidence.
  void ShowYourEvidence();
  void CloseYourEvidence();
  void HintButton();
  void SkipButton();
  void VideoLampButton();
  bool CheckInternetConnection();

  // Success panel.
  void ClaimButton();
  void LikeDislikeLevel(bool status);
  static void ShowSuccessPanelButtonsWithDelay(float delay);

  // The last level-load problem (file, object, field), shown in the game area; empty when fine.
  const std::string& levelLoadError() const { return _levelLoadError; }
  bool completionRunning() const { return _completion.IsRunning(); }
  // How many times OnLevelFinished ran for the level now loaded (a level reports once).
  int finishedReportsOfThisLoad() const { return _finishedReports; }

 private:
  void StartGame();
  void RepairCounters();
  void LoadLevel(int levelNo);
  void ShowLoadError(const std::string& message);
  void OpenHint();
  void AdvancePastCurrentLevel();
  void SetPanelCoverOfLevel(bool covered);
  void RefreshHintBadge();
  void RefreshSkipBadge();
  engine::Sequence CompletionSequence();
  void PanelOpenStep();
  engine::Sequence HintButtonAnimation();
  engine::Sequence ShowButtonsAfter(float delay);
  engine::Sequence DestroyAfter(engine::ObjectRef object, double seconds);
  void Report(const std::string& suffix);

  engine::SequenceHandle _completion;
  int _startLevel = 0;  // 0: the last level reached
  int _finishedReports = 0;
  int _textsLevel = 0;  // the level whose texts are shown (its keys are "level.N....")
  std::string _levelLoadError;
};

void RegisterGameManager(engine::Registry& r);

}  // namespace lateral
