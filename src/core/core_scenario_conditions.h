// The game flow's scenario conditions: the phase of the game, the levels, the stored counters and
// the sound manager's record.
//
//   state Playing|Finish|StartScreen   GameManager::gameState
//   level N                            CurrentActiveLevel (the level loaded, or the next one)
//   reached N                          LastActiveLevel (the highest level reached)
//   lamps N / hints N / skips N        the stored "PointCounter" / "HintCounter" / "SkipCounter"
//   sound OPERATION                    SFXMenager called that operation (whether or not it was heard)
//   played CLIP / not-played CLIP      the audio service was (not) asked to play that effect clip
//   music playing|stopped              the background music player's state
#pragma once

class ScenarioContext;

namespace lateral {

void AddCoreScenarioConditions(ScenarioContext& scenario);

}  // namespace lateral
