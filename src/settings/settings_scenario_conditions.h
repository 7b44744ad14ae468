// Scenario commands and conditions for what the settings panel drives: pictures of switches, the
// music player, effects and haptics since a mark, dialogs shown and web pages opened (headless
// runs record them). The game's scenario hook adds them to the runner, next to its own
// (`music playing|stopped`, `played CLIP` and the like).
//
//   mark                          remembers how many effects and haptics were played so far
//                                 (before the first mark, counts run from the start)
//   effects-since-mark N          N one-shot effects were played since the mark
//   haptics-since-mark N          N haptics were played since the mark
//   last-effect CLIP              the last one-shot effect played was CLIP
//   picture REF NAME              the Image on REF shows the picture NAME
//   music-volume V                the music's volume (within 0.001)
//   music-starts N                the music was started from its beginning N times
//   dialog "TITLE" "MESSAGE" "B1 / B2 / B3"   the last dialog shown, with its buttons
//   opened "URL"                  the last web page opened was URL
//   opened-setting KEY            the last web page opened is the configured address KEY
//   pages-opened N                N web pages were opened (refused ones are not)
#pragma once

class ScenarioContext;

namespace lateral {

void AddSettingsScenarioConditions(ScenarioContext& runner);

}  // namespace lateral
