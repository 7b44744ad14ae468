// What every level script shares: its three texts, handed to the game manager when the level
// starts; the end sequence; and the recurring shapes of evidence and hidden-object levels.
// A level file then holds only what is its own.
//
// The end sequence (real-time waits):
//   1. _levelFinished is set and the level's solved state is put in place
//   2. wait d seconds (the level's own value)
//   3. a tick on the answer object, the correct sound, a soft haptic
//   4. wait 1 s
//   5. GameManager::OnLevelFinished()
// It starts at most once per level load; every handler checks _levelFinished first.
#pragma once

#include <functional>
#include <string>

#include "core/level_contract.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace engine {
class Registry;
class Transform;
}  // namespace engine

namespace lateral {

class GameManager;

class LevelScript : public LevelContract {
 public:
  std::string levelQuestion;
  std::string levelHint;
  std::string levelEndText;

  // Hands the texts over, then runs the level's own start (OnLevelStart). A level whose start must
  // do something before the texts overrides Start itself and calls HandOverTexts.
  void Start() override;
  LevelTexts HandedTexts() const override { return {levelQuestion, levelHint, levelEndText}; }

 protected:
  virtual void OnLevelStart() {}
  void HandOverTexts();
  static GameManager* Game();
  static bool IsPlaying();  // the shared game state is Playing

  // A wrong try on `go`: a cross, the fail sound, a failure haptic.
  void WrongTry(engine::GameObject* go);
  void Tick(engine::GameObject* go);

  // Starts the end sequence once: `solvedState` runs at step 1, then d seconds (real time), the
  // tick on `answer` (none when null), 1 s, OnLevelFinished. Returns false when it had started already.
  bool StartEndSequence(engine::ObjectRef answer, double d, std::function<void()> solvedState = {});
  // For levels whose end differs: any sequence of the level's own, started once in the same way.
  bool StartEndSequence(engine::Sequence custom);

  // Hidden-object shape: counts the find, switches the object's ClickableObject off, grows its
  // first child (the found-mark) to (1, 1, 0) over 0.6 s OutQuint, plays the evidence sound.
  // Returns the new count.
  int FindHiddenObject(engine::GameObject* clickedObject, int& counter);
  // Evidence shape, step 1: counts the find, grows the mark to 1 over 0.5 s InOutBounce, evidence sound.
  void FoundEvidence(engine::GameObject* evidenceObject, int& counter);

  bool _levelFinished = false;

 private:
  engine::Sequence EndSequence(engine::ObjectRef answer, double d, std::function<void()> solvedState);
  engine::SequenceHandle _endSequence;
  bool _endStarted = false;
};

// The evidence shape: N pieces of evidence must be found before the answer buttons count.
class EvidenceLevel : public LevelScript {
 public:
  void GetLevelEvidence(engine::GameObject* evidenceObject);
  void RightAnswer(engine::GameObject* rightButton);
  void WrongAnswer(engine::GameObject* wrongButton);
  int evidenceCount() const { return _evidenceCounter; }

 protected:
  EvidenceLevel(int needed, bool pulseAnswerButtons, double endDelay = 0.1)
      : _needed(needed), _pulseButtons(pulseAnswerButtons), _endDelay(endDelay) {}
  int _evidenceCounter = 0;

 private:
  int _needed;
  bool _pulseButtons;
  double _endDelay;
};

void RegisterLevelScript(engine::Registry& r);

}  // namespace lateral
