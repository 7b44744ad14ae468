#include <gtest/gtest.h>
#include <cstdio>
#include "support/level_play.h"
#include "platform/engine/game_object.h"
TEST(Dbg, Enemy) {
  LevelPlay play(23);
  ASSERT_TRUE(play.started());
  play.Press(play.Centre("holdArea"));
  play.Run(11);
  auto a = play.Angles("enemyObject"); auto s = play.Scale("enemyObject"); auto p = play.Local("enemyObject");
  printf("angles %f %f %f scale %f %f %f pos %f %f\n", a.x, a.y, a.z, s.x, s.y, s.z, p.x, p.y);
}
#include "platform/engine/draw_list.h"
TEST(Dbg, Corners) {
  LevelPlay play(23);
  ASSERT_TRUE(play.started());
  play.Press(play.Centre("holdArea"));
  play.Run(11);
  engine::Vec2 q[4];
  engine::ScreenCorners(play.Object("enemyObject"), q);
  for (auto& c : q) printf("corner %f %f\n", c.x, c.y);
}
