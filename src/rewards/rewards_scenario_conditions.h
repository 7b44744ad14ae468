// Scenario conditions for the rewards screens. The game's scenario hook adds them to the runner.
//
//   fill REF AMOUNT                the Image on REF is filled to AMOUNT (0..1, within 0.005)
//   wheel-landed                   the last spin has ended on its drawn section: the wheel's turn is
//                                  the drawn angle, inside the landing range of the draw's section,
//                                  and that section's prize picture shows (section 3: the gift panel)
//   wheel-paid LAMPS HINTS SKIPS   given the counters before the spin, the stored counters hold
//                                  exactly the drawn section's prize on top (section 3: 50, 75 or
//                                  100 lamps)
//   gift-paid LAMPS                given the lamps before the gift, the gift panel shows a payout of
//                                  +50, +75 or +100 and exactly that was added
//   ad-ready yes|no                a rewarded video is (not) loaded and ready to show
#pragma once

class ScenarioContext;

namespace lateral {

void AddRewardsScenarioConditions(ScenarioContext& runner);

}  // namespace lateral
