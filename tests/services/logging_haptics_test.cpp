/*
 * Checks that haptics played while disabled are dropped, neither recorded nor logged, and not
 * replayed once enabled again, by comparing both lists in full after a played, a dropped and
 * another played effect.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/headless/logging_haptics.h"

namespace {

TEST(LoggingHaptics, RecordsAndLogsOnlyWhileEnabled) {
  engine::Debug::SetEcho(false);
  engine::Debug::ClearLines();
  headless::LoggingHaptics haptics;
  haptics.Play(engine::HapticType::SoftImpact);
  haptics.SetEnabled(false);
  haptics.Play(engine::HapticType::Failure);
  haptics.SetEnabled(true);
  haptics.Play(engine::HapticType::Success);
  EXPECT_EQ(haptics.played(), (std::vector<engine::HapticType>{engine::HapticType::SoftImpact, engine::HapticType::Success}));
  EXPECT_EQ(engine::Debug::Lines(), (std::vector<std::string>{"haptic: soft", "haptic: success"}));
  engine::Debug::SetEcho(true);
}

}  // namespace
