// Animators: play clips defined in the template, switched by being enabled or disabled, by named
// triggers and by named booleans.
//
//   { "type": "Animator", "enabled": false,
//     "clips": [ { "name": "Chop", "loop": true, "length": 0.6,
//                  "tracks": [ { "path": "", "property": "localEulerAngles",
//                                "keys": [ [0, [0,0,0]], [0.3, [0,0,45]], [0.6, [0,0,0]] ] } ] } ],
//     "states": [ { "name": "Idle", "clip": "Chop" } ],
//     "defaultState": "Idle",
//     "transitions": [ { "from": "Idle", "to": "Open", "trigger": "getIt" },
//                      { "from": "*", "to": "Nod", "bool": "Head", "value": true } ] }
//
// Track properties: localPosition, localEulerAngles, localScale (Vec3 keys, linear between keys),
// color (an Image's or Text's colour), sprite (an Image's picture, stepped), active (stepped).
// "path" names a child (as in references); "" is the animator's own object. A disabled animator
// holds its pose; enabling it restarts the default state (the first state when none is named) and
// clears its triggers and booleans. A one-shot clip holds its last key.
//
// Each frame the animator is active and enabled: its state's time advances by game time * speed,
// then the first transition that applies is taken (the new state starts at time 0), then the
// clip is sampled. A transition applies from its "from" state or from any ("*"): a trigger one
// when its trigger is set (the trigger is used up; it may restart the state it is in), a boolean
// one when the boolean has its "value" and the state is not already its "to". Triggers that no
// transition uses stay set until used, reset, or the animator is enabled again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/component.h"
#include "platform/engine/field_types.h"

namespace engine {

struct AnimationKey {
  float time = 0;
  nlohmann::json value;
};
struct AnimationTrack {
  std::string path;
  std::string property;
  std::vector<AnimationKey> keys;
};
struct AnimationClip {
  std::string name;
  bool loop = true;
  float length = 1;
  std::vector<AnimationTrack> tracks;
};
struct AnimatorState {
  std::string name;
  std::string clip;
};
struct AnimatorTransition {
  std::string from;  // "*" for any state
  std::string to;
  std::string trigger;  // a trigger name, or
  std::string boolean;  // a boolean parameter name with the value to match
  bool value = true;
};
struct AnimatorController {
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;
};

class Animator : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;
  float speed = 1;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void Play(const std::string& state);
  const std::string& currentState() const { return current_; }
  float stateTime() const { return stateTime_; }

  void Awake() override;  // reports states, clips and transitions that do not fit together
  void OnEnable() override;
  void Update() override;

  // What is wrong with the setup (unknown states or clips, duplicate names), one line each.
  std::vector<std::string> SetupProblems() const;

 private:
  bool Enter(const std::string& state);
  void Sample();
  void CheckTransitions();
  const AnimatorState* FindState(const std::string& name) const;
  const AnimationClip* FindClip(const std::string& name) const;
  std::map<std::string, bool> bools_;
  std::vector<std::string> triggers_;
  std::string current_;
  float stateTime_ = 0;
};

// Template values of the animator's lists (animator.cpp). Validation names what is wrong and
// where ("clip 'Chop', track 0, key 2: ..."); applying expects a value that passed validation.
std::string ValidateAnimationClip(const nlohmann::json& j, FieldContext& ctx);
std::string ValidateAnimatorState(const nlohmann::json& j);
std::string ValidateAnimatorTransition(const nlohmann::json& j);
AnimationClip ParseAnimationClip(const nlohmann::json& j);
AnimatorState ParseAnimatorState(const nlohmann::json& j);
AnimatorTransition ParseAnimatorTransition(const nlohmann::json& j);

template <>
struct FieldTraits<AnimationClip> : FieldTraitsBase<AnimationClip> {
  static std::string Validate(const nlohmann::json& j, FieldContext& ctx) { return ValidateAnimationClip(j, ctx); }
  static void Apply(AnimationClip& f, const nlohmann::json& j, FieldContext&) { f = ParseAnimationClip(j); }
};
template <>
struct FieldTraits<AnimatorState> : FieldTraitsBase<AnimatorState> {
  static std::string Validate(const nlohmann::json& j, FieldContext&) { return ValidateAnimatorState(j); }
  static void Apply(AnimatorState& f, const nlohmann::json& j, FieldContext&) { f = ParseAnimatorState(j); }
};
template <>
struct FieldTraits<AnimatorTransition> : FieldTraitsBase<AnimatorTransition> {
  static std::string Validate(const nlohmann::json& j, FieldContext&) { return ValidateAnimatorTransition(j); }
  static void Apply(AnimatorTransition& f, const nlohmann::json& j, FieldContext&) { f = ParseAnimatorTransition(j); }
};

}  // namespace engine
