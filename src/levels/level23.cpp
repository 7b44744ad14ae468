/*
 * Plays the shot as a chain of tweens, each starting the next when it completes: StartLevelAction,
 * FlyBack, KnockEnemyOver, end sequence. Update watches the bullet's x beside that chain and can
 * break it by stopping the tween, after which a delayed StartLevelAction begins again. isFailed
 * keeps the two apart in between.
 */
#include "levels/level23.h"

#include "audio/sfx_menager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::Ease;
using engine::GameObject;
using engine::Vec3;

// The chained steps capture `this`: the bullet lives under the level object, so its tweens end
// (without calling back) when the level does.
void Level23::StartLevelAction() {
  isFailed = false;
  SetShown({matrixUp}, true);
  SetShown({matrixLeanUp}, false);
  GameObject* bullet = bulletObject.get();
  if (!bullet) return;
  bullet->transform()->SetLocalPosition({kStartX, 0, 0});
  // A miss on the way back leaves the bullet mirrored at scale x -1, so a restart has to turn it
  // forward again.
  bullet->transform()->SetLocalScale({1, 1, 1});
  if (SFXMenager::instance) SFXMenager::instance->PlayGunSound();
  // 650 units in 4 s is 162.5 a second: the bullet is in the band from about 1.7 s to 2.6 s.
  bullet->transform()->AnimateLocalMoveX(kFarX, kFlightSeconds).SetEase(Ease::Linear).OnComplete([this] {
    if (GameObject* b = bulletObject.get())
      b->transform()->AnimateScale(Vec3{-1, 1, 1}, kTurnSeconds).OnComplete([this] { FlyBack(); });
  });
}

void Level23::FlyBack() {
  if (GameObject* b = bulletObject.get())
    b->transform()->AnimateLocalMoveX(kBackX, kFlightSeconds).SetEase(Ease::Linear).OnComplete([this] { KnockEnemyOver(); });
}

void Level23::KnockEnemyOver() {
  SetShown({bulletObject}, false);
  if (SFXMenager::instance) SFXMenager::instance->PlayPunchSound();
  GameObject* enemy = enemyObject.get();
  if (!enemy) return;
  enemy->transform()->AnimateLocalMove({-375.5f, -50, 0}, 1);
  enemy->transform()->AnimateLocalMove({-400, -221, 0}, 0.5f).SetDelay(1);
  // The turn lasts as long as both moves together (1 + 0.5 s), so its completion also marks the
  // landing.
  enemy->transform()->AnimateLocalRotation({0, 0, 90}, 1.5f).OnComplete([this] { StartEndSequence(holdArea, kEndDelay); });
}

void Level23::Update() {
  if (IsHeld(holdArea)) {
    SetShown({matrixUp}, false);
    SetShown({matrixLeanUp}, true);
    return;
  }
  SetShown({matrixUp}, true);
  SetShown({matrixLeanUp}, false);
  GameObject* bullet = bulletObject.get();
  // The stopped bullet still lies in the band; without this flag every frame until the restart
  // would count another wrong try and queue another shot.
  if (isFailed || !bullet) return;
  const float x = bullet->transform()->localPosition().x;
  if (x < kBandFrom || x > kBandTo) return;
  bullet->transform()->StopAnimations();  // it stays where it is
  isFailed = true;
  WrongTry(holdArea.get());
  Invoke("StartLevelAction", kRetrySeconds);
}

void RegisterLevel23(engine::Registry& r) {
  r.Class<Level23>("Level23")
      .Base<LevelScript>()
      .Field("matrixUp", &Level23::matrixUp)
      .Field("matrixLeanUp", &Level23::matrixLeanUp)
      .Field("bulletObject", &Level23::bulletObject)
      .Field("holdArea", &Level23::holdArea)
      .Field("enemyObject", &Level23::enemyObject)
      .Operation("StartLevelAction", &Level23::StartLevelAction);
}

}  // namespace lateral
