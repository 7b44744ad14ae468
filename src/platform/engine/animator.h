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
// holds its pose; enabling it restarts the default state. A one-shot clip holds its last key.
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

  void OnEnable() override;
  void Update() override;

 private:
  void Enter(const std::string& state);
  void Sample();
  void CheckTransitions();
  std::map<std::string, bool> bools_;
  std::vector<std::string> triggers_;
  std::string current_;
  float stateTime_ = 0;
};

}  // namespace engine
