/*
 * Carries a level from its start to its finish: Start hands the three texts to the game manager,
 * the finders count evidence and hidden objects, and one coroutine closes the level. EvidenceLevel
 * builds on this by comparing its count with the number needed before an answer is judged. The
 * counters belong to the level classes and are passed in by reference, while _levelFinished and
 * _endStarted are shared by the whole hierarchy.
 */
#include "levels/level_script.h"

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "interaction/clickable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::Ease;
using engine::GameObject;

GameManager* LevelScript::Game() { return GameManager::Instance; }
bool LevelScript::IsPlaying() { return GameManager::gameState == GameState::Playing; }

void LevelScript::Start() {
  HandOverTexts();
  OnLevelStart();
}

// HandedTexts is virtual, so a level can supply other texts without replacing this step.
void LevelScript::HandOverTexts() {
  const LevelTexts texts = HandedTexts();
  if (Game()) Game()->SetLevelSpecialTexts(texts.question, texts.hint, texts.end);
}

void LevelScript::WrongTry(GameObject* go) {
  if (Game()) Game()->ShowLevelCorrectionAlert(go, false);
}

void LevelScript::Tick(GameObject* go) {
  if (Game()) Game()->ShowLevelCorrectionAlert(go, true);
}

bool LevelScript::StartEndSequence(engine::ObjectRef answer, double d, std::function<void()> solvedState) {
  return StartEndSequence(EndSequence(answer, d, std::move(solvedState)));
}

// The flag is set before the sequence starts, so a call made from within it is already refused. A
// custom sequence must set _levelFinished itself if handlers are to see it, as only EndSequence
// does so here.
bool LevelScript::StartEndSequence(engine::Sequence custom) {
  if (_endStarted) return false;
  _endStarted = true;
  _endSequence = StartSequence(std::move(custom));
  return true;
}

engine::Sequence LevelScript::EndSequence(engine::ObjectRef answer, double d, std::function<void()> solvedState) {
  _levelFinished = true;
  if (solvedState) solvedState();
  co_await engine::WaitForSecondsRealtime(d);
  // The reference is resolved after the wait; if it yields null, the tick is skipped but the level
  // still finishes.
  if (GameObject* a = answer.get()) Tick(a);
  co_await engine::WaitForSecondsRealtime(1);
  if (Game()) Game()->OnLevelFinished();
}

// A null object leaves the count unchanged.
int LevelScript::FindHiddenObject(GameObject* clickedObject, int& counter) {
  if (!clickedObject) return counter;
  ++counter;
  if (auto* clickable = clickedObject->GetComponent<ClickableObject>()) clickable->isClickable = false;
  if (GameObject* mark = clickedObject->GetChild(0))
    mark->transform()->AnimateScale(engine::Vec3{1, 1, 0}, 0.6f).SetEase(Ease::OutQuint);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
  return counter;
}

// The find counts even without a mark to grow, and repeats are not filtered, so callers must
// report each piece once.
void LevelScript::FoundEvidence(GameObject* evidenceObject, int& counter) {
  ++counter;
  if (evidenceObject) evidenceObject->transform()->AnimateScale(1.f, 0.5f).SetEase(Ease::InOutBounce);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

void EvidenceLevel::GetLevelEvidence(GameObject* evidenceObject) { FoundEvidence(evidenceObject, _evidenceCounter); }

void EvidenceLevel::RightAnswer(GameObject* rightButton) {
  if (_levelFinished) return;
  if (_evidenceCounter == _needed) StartEndSequence(rightButton, _endDelay);
  else if (Game()) Game()->ShowYourEvidence();
  // _levelFinished is tested only on entry, so the solving press pulses too.
  if (_pulseButtons && rightButton && Game()) Game()->ButtonAnimation(rightButton->transform());
}

void EvidenceLevel::WrongAnswer(GameObject* wrongButton) {
  if (_levelFinished) return;
  if (_evidenceCounter == _needed) WrongTry(wrongButton);
  else if (Game()) Game()->ShowYourEvidence();
  if (_pulseButtons && wrongButton && Game()) Game()->ButtonAnimation(wrongButton->transform());
}

void RegisterLevelScript(engine::Registry& r) {
  r.Class<LevelScript>("LevelScript")
      .Field("levelQuestion", &LevelScript::levelQuestion)
      .Field("levelHint", &LevelScript::levelHint)
      .Field("levelEndText", &LevelScript::levelEndText);
  r.Class<EvidenceLevel>("EvidenceLevel")
      .Base<LevelScript>()
      .Operation("GetLevelEvidence", &EvidenceLevel::GetLevelEvidence)
      .Operation("RightAnswer", &EvidenceLevel::RightAnswer)
      .Operation("WrongAnswer", &EvidenceLevel::WrongAnswer);
}

}  // namespace lateral
