// The animator: plays the clip of its current state on its object and the children its tracks
// name, and switches states by trigger and by boolean (rules in animator.h). Also the template
// parsing of its clips, states and transitions, and its registration.
//
// Sections: track properties - template values - playing - registration.
#include "platform/engine/animator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/engine_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"

namespace engine {

namespace {

// --- Track properties --------------------------------------------------------------------------

enum class Property { LocalPosition, LocalEulerAngles, LocalScale, Color, Sprite, Active };

// Links the name used in clip data to the enumerator that CheckKeyValue and SampleTrack switch on.
// A new property needs a row in kProperties and a case in both.
struct PropertyInfo {
  const char* name;
  Property property;
  const char* valueForm;  // for messages: what one key's value looks like
};

constexpr PropertyInfo kProperties[] = {
    {"localPosition", Property::LocalPosition, "[x, y, z]"},
    {"localEulerAngles", Property::LocalEulerAngles, "[x, y, z]"},
    {"localScale", Property::LocalScale, "[x, y, z]"},
    {"color", Property::Color, "a colour"},
    {"sprite", Property::Sprite, "a picture name"},
    {"active", Property::Active, "true or false"},
};

// Null for an unknown name: ValidateTrack reports it, while SampleTrack skips the track.
const PropertyInfo* FindProperty(const std::string& name) {
  for (const PropertyInfo& p : kProperties)
    if (name == p.name) return &p;
  return nullptr;
}

std::string PropertyNames() {
  std::string names;
  for (const PropertyInfo& p : kProperties) names += std::string(names.empty() ? "" : ", ") + p.name;
  return names;
}

// "" when the value suits the property, else the problem.
std::string CheckKeyValue(const PropertyInfo& p, const nlohmann::json& v, FieldContext& ctx) {
  switch (p.property) {
    case Property::LocalPosition:
    case Property::LocalEulerAngles:
    case Property::LocalScale: {
      // Only the parser's verdict counts here. Interpolate uses the same parser, so a value that
      // passes can also be read while playing.
      Vec3 unused;
      return ParseVec3(v, unused) ? "" : std::string("expected ") + p.valueForm;
    }
    case Property::Color: {
      Color unused;
      return ParseColor(v, unused) ? "" : "expected a colour: [r, g, b, a] from 0 to 1, or \"#rrggbb\"";
    }
    case Property::Sprite:
      // A null key is allowed and means no picture: SampleTrack turns it into an empty name.
      if (v.is_null()) return "";
      if (!v.is_string()) return "expected a picture name";
      return ctx.CheckPicture(v.get<std::string>());
    case Property::Active:
      return v.is_boolean() ? "" : "expected true or false";
  }
  return "";
}

// Reports the first key that is not in `known`, which catches misspelt optional keys that would
// otherwise be ignored. Callers make sure first that `j` is an object.
std::string UnknownKeys(const nlohmann::json& j, std::initializer_list<const char*> known) {
  for (auto& item : j.items()) {
    const std::string& key = item.key();
    if (std::none_of(known.begin(), known.end(), [&key](const char* k) { return key == k; })) {
      std::string names;
      for (const char* k : known) names += std::string(names.empty() ? "" : ", ") + k;
      return "unknown key '" + key + "' (expected " + names + ")";
    }
  }
  return "";
}

// A value of the wrong type counts as missing, so a caller's single test for an empty result
// covers a missing, a non-text and an empty value.
std::string StringOr(const nlohmann::json& j, const char* key, std::string fallback = "") {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// --- Template values ---------------------------------------------------------------------------

std::string ValidateTrack(const nlohmann::json& j, float length, FieldContext& ctx) {
  if (!j.is_object()) return "expected a track: {\"path\", \"property\", \"keys\"}";
  if (std::string e = UnknownKeys(j, {"path", "property", "keys"}); !e.empty()) return e;
  if (j.contains("path") && !j["path"].is_string()) return "\"path\" must be an object name, or \"\" for this object";
  if (!j.contains("property") || !j["property"].is_string())
    return "\"property\" is missing (one of: " + PropertyNames() + ")";
  const std::string name = j["property"].get<std::string>();
  const PropertyInfo* p = FindProperty(name);
  if (!p) return "unknown property '" + name + "' (one of: " + PropertyNames() + ")";
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    return name + ": \"keys\" must be a list of [time, value] with at least one key";
  // Equal times are allowed and make a jump: with two keys at 0.5 s, the later one applies from
  // 0.5 s on.
  float previous = 0;
  for (size_t i = 0; i < j["keys"].size(); ++i) {
    const nlohmann::json& key = j["keys"][i];
    const std::string where = name + ", key " + std::to_string(i) + ": ";
    if (!key.is_array() || key.size() != 2 || !key[0].is_number())
      return where + "expected [time, " + p->valueForm + "]";
    const float time = key[0].get<float>();
    // Written as a negation so that a NaN is refused as well.
    if (!(time >= 0)) return where + "the time must not be negative";
    if (i > 0 && time < previous) return where + "the keys must be in order of time";
    // A key exactly at the length is accepted. In a looping clip the time wraps before reaching
    // it, so it serves as the value the last stretch runs towards.
    if (time > length) return where + "the time lies past the clip's length (" + std::to_string(length) + " s)";
    previous = time;
    if (std::string e = CheckKeyValue(*p, key[1], ctx); !e.empty()) return where + e;
  }
  return "";
}

}  // namespace

// Returns "" or the first problem found, prefixed with the clip and, where it applies, the track
// and key.
std::string ValidateAnimationClip(const nlohmann::json& j, FieldContext& ctx) {
  if (!j.is_object()) return "expected a clip: {\"name\", \"loop\", \"length\", \"tracks\"}";
  if (std::string e = UnknownKeys(j, {"name", "loop", "length", "tracks"}); !e.empty()) return e;
  const std::string name = StringOr(j, "name");
  if (name.empty()) return "a clip needs a \"name\"";
  const std::string where = "clip '" + name + "': ";
  if (j.contains("loop") && !j["loop"].is_boolean()) return where + "\"loop\" must be true or false";
  // The same default ParseAnimationClip falls back to, so the key times are checked against the
  // length that will be played.
  float length = AnimationClip{}.length;
  if (j.contains("length")) {
    if (!j["length"].is_number() || !(j["length"].get<float>() > 0))
      return where + "\"length\" must be a number of seconds above 0";
    length = j["length"].get<float>();
  }
  if (!j.contains("tracks")) return "";
  if (!j["tracks"].is_array()) return where + "\"tracks\" must be a list";
  for (size_t i = 0; i < j["tracks"].size(); ++i)
    if (std::string e = ValidateTrack(j["tracks"][i], length, ctx); !e.empty())
      return where + "track " + std::to_string(i) + ", " + e;
  return "";
}

std::string ValidateAnimatorState(const nlohmann::json& j) {
  if (!j.is_object()) return "expected a state: {\"name\", \"clip\"}";
  if (std::string e = UnknownKeys(j, {"name", "clip"}); !e.empty()) return e;
  if (StringOr(j, "name").empty()) return "a state needs a \"name\"";
  // The clip is optional: a state without one is valid and writes nothing to the object while it
  // is current.
  if (j.contains("clip") && !j["clip"].is_string())
    return "state '" + StringOr(j, "name") + "': \"clip\" must be a clip name";
  return "";
}

std::string ValidateAnimatorTransition(const nlohmann::json& j) {
  if (!j.is_object())
    return "expected a transition: {\"from\", \"to\", \"trigger\"} or {\"from\", \"to\", \"bool\", \"value\"}";
  if (std::string e = UnknownKeys(j, {"from", "to", "trigger", "bool", "value"}); !e.empty()) return e;
  if (StringOr(j, "from").empty()) return "a transition needs \"from\" (a state name, or \"*\" for any state)";
  if (StringOr(j, "to").empty()) return "a transition needs \"to\" (a state name)";
  const bool byTrigger = j.contains("trigger"), byBool = j.contains("bool");
  // Equal flags mean that both keys are present or neither is; both cases are refused.
  if (byTrigger == byBool) return "a transition needs either a \"trigger\" or a \"bool\" (not both)";
  const char* key = byTrigger ? "trigger" : "bool";
  if (StringOr(j, key).empty()) return std::string("\"") + key + "\" must be a parameter name";
  if (j.contains("value")) {
    if (byTrigger) return "\"value\" goes with \"bool\", not with \"trigger\"";
    if (!j["value"].is_boolean()) return "\"value\" must be true or false";
  }
  return "";
}

// Expects data that ValidateAnimationClip has accepted: malformed keys are dropped without a
// message, and a "loop" or "length" of the wrong type makes value() throw.
AnimationClip ParseAnimationClip(const nlohmann::json& j) {
  AnimationClip clip;
  clip.name = StringOr(j, "name");
  clip.loop = j.value("loop", clip.loop);
  clip.length = j.value("length", clip.length);
  if (auto tracks = j.find("tracks"); tracks != j.end() && tracks->is_array())
    for (const nlohmann::json& t : *tracks) {
      AnimationTrack track;
      track.path = StringOr(t, "path");
      track.property = StringOr(t, "property");
      // The key's value stays raw JSON, because its form depends on the property; it is parsed
      // each time the track is sampled.
      if (auto keys = t.find("keys"); keys != t.end() && keys->is_array())
        for (const nlohmann::json& k : *keys)
          if (k.is_array() && k.size() == 2 && k[0].is_number()) track.keys.push_back({k[0].get<float>(), k[1]});
      clip.tracks.push_back(std::move(track));
    }
  return clip;
}

AnimatorState ParseAnimatorState(const nlohmann::json& j) { return {StringOr(j, "name"), StringOr(j, "clip")}; }

AnimatorTransition ParseAnimatorTransition(const nlohmann::json& j) {
  AnimatorTransition t;
  t.from = StringOr(j, "from");
  t.to = StringOr(j, "to");
  t.trigger = StringOr(j, "trigger");
  t.boolean = StringOr(j, "bool");
  // Without "value" the transition waits for true, so {"bool": "open"} fires once `open` is set.
  // CheckTransitions tells the two kinds apart by whether `trigger` is empty.
  t.value = j.value("value", true);
  return t;
}

// --- Playing -----------------------------------------------------------------------------------

namespace {

// The time within a clip: looping clips wrap, one-shot clips hold their end.
float ClipTime(const AnimationClip& clip, float stateTime) {
  // A length of zero would make fmod return NaN, so such a clip stays at its start.
  if (!(clip.length > 0)) return 0;
  // With a length of 2 s and 5 s spent in the state, a looping clip is at 1 s and a one-shot clip
  // at 2 s.
  return clip.loop ? std::fmod(stateTime, clip.length) : std::min(stateTime, clip.length);
}

// The last key at or before `time` (the first key before it begins).
size_t KeyAt(const std::vector<AnimationKey>& keys, float time) {
  // Needs at least one key, in order of time. For keys at 0, 1, 1 and 2 s and a time of 1 s the
  // result is index 2, the later of the equal pair.
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
  return i;
}

// Linear between the keys around `time`; the first and last keys hold outside them.
template <class V>
V Interpolate(const std::vector<AnimationKey>& keys, float time, bool (*parse)(const nlohmann::json&, V&),
              V (*lerp)(V, V, float)) {
  const size_t i = KeyAt(keys, time);
  V a{}, b{};
  parse(keys[i].value, a);
  // Covers both ends: past the last key there is no next one, and before the first key KeyAt
  // returns 0 although its time is still ahead.
  if (i + 1 >= keys.size() || time <= keys[i].time) return a;
  parse(keys[i + 1].value, b);
  const float span = keys[i + 1].time - keys[i].time;
  // Between keys at 0.5 and 1.5 s, a time of 0.75 s gives a fraction of 0.25.
  return span > 0 ? lerp(a, b, (time - keys[i].time) / span) : b;
}

// Gives the vector Lerp the exact function type that Interpolate takes as a parameter.
Vec3 LerpVec3(Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); }

void SampleTrack(const AnimationTrack& track, float time, GameObject& target) {
  const PropertyInfo* p = FindProperty(track.property);
  // KeyAt and Interpolate read keys[0] without a check, so a track without keys must stop here.
  if (!p || track.keys.empty()) return;
  Transform* tr = target.transform();
  switch (p->property) {
    case Property::LocalPosition:
      tr->SetLocalPosition(Interpolate<Vec3>(track.keys, time, ParseVec3, LerpVec3));
      break;
    case Property::LocalEulerAngles:
      tr->SetLocalEulerAngles(Interpolate<Vec3>(track.keys, time, ParseVec3, LerpVec3));
      break;
    case Property::LocalScale:
      tr->SetLocalScale(Interpolate<Vec3>(track.keys, time, ParseVec3, LerpVec3));
      break;
    case Property::Color:
      // A target without a Graphic is passed over, and the clip's other tracks still play.
      if (auto* g = target.GetComponent<Graphic>())
        g->color = Interpolate<Color>(track.keys, time, ParseColor, Color::Lerp);
      break;
    case Property::Sprite:
      if (auto* image = target.GetComponent<Image>()) {
        // Pictures cannot be blended, so the last key reached holds until the next one.
        const nlohmann::json& v = track.keys[KeyAt(track.keys, time)].value;
        image->sprite.name = v.is_string() ? v.get<std::string>() : "";
      }
      break;
    case Property::Active: {
      const nlohmann::json& v = track.keys[KeyAt(track.keys, time)].value;
      const bool active = v.is_boolean() && v.get<bool>();
      // The track is sampled on every update, so SetActive is called only when the state really
      // changes.
      if (target.activeSelf() != active) target.SetActive(active);
      break;
    }
  }
}

}  // namespace

// The first match wins when names repeat. The pointer leads into `states` and is valid only while
// that vector is unchanged.
const AnimatorState* Animator::FindState(const std::string& name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimationClip* Animator::FindClip(const std::string& name) const {
  for (const AnimationClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

// Checks how the parts refer to each other, which the validators of single clips, states and
// transitions cannot see, and collects every problem instead of stopping at the first.
std::vector<std::string> Animator::SetupProblems() const {
  std::vector<std::string> problems;
  std::set<std::string> seen;
  for (const AnimationClip& c : clips)
    if (!seen.insert(c.name).second) problems.push_back("two clips are named '" + c.name + "'");
  // Clips and states have separate names, so a state may be called the same as a clip.
  seen.clear();
  for (const AnimatorState& s : states) {
    if (!seen.insert(s.name).second) problems.push_back("two states are named '" + s.name + "'");
    if (!s.clip.empty() && !FindClip(s.clip))
      problems.push_back("state '" + s.name + "' plays clip '" + s.clip + "', which is not among the clips");
  }
  if (!defaultState.empty() && !FindState(defaultState))
    problems.push_back("defaultState '" + defaultState + "' is not among the states");
  for (const AnimatorTransition& t : transitions) {
    if (t.from != "*" && !FindState(t.from))
      problems.push_back("a transition starts from state '" + t.from + "', which is not among the states");
    if (!FindState(t.to))
      problems.push_back("a transition leads to state '" + t.to + "', which is not among the states");
  }
  return problems;
}

void Animator::Awake() {
  // The problems are only logged and the animator still runs: a transition to a missing state is
  // passed over, and a missing clip plays nothing.
  for (const std::string& p : SetupProblems()) Debug::LogError("Animator on '" + gameObject()->path() + "': " + p);
}

void Animator::OnEnable() {
  // Enabling starts over completely, so triggers and booleans set while the component was off are
  // lost, as is a state chosen by Play.
  triggers_.clear();
  bools_.clear();
  current_.clear();
  stateTime_ = 0;
  // An empty defaultState means the first state in the list. A name that is not found leaves
  // `current_` empty, and Update then does nothing until Play enters a state.
  const std::string& first = defaultState.empty() && !states.empty() ? states.front().name : defaultState;
  // Sampling at once applies the first pose without waiting for the next Update.
  if (Enter(first)) Sample();
}

void Animator::Update() {
  if (current_.empty()) return;
  // Time advances first, then the state may change, then the pose is written. A state entered in
  // this update is therefore shown from its time 0, not from the old state's time.
  stateTime_ += static_cast<float>(scene().time().deltaTime) * speed;
  CheckTransitions();
  Sample();
}

void Animator::SetTrigger(const std::string& name) {
  // Setting a trigger twice before it is used counts once. It stays pending until a transition
  // takes it, ResetTrigger removes it or the component is enabled again.
  if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  // A boolean that was never set reads as false, so a transition waiting for false can fire
  // without any SetBool.
  return it != bools_.end() && it->second;
}

// Switches at once, without regard to transitions; naming the current state restarts it from time
// 0.
void Animator::Play(const std::string& state) {
  if (!Enter(state)) {
    Debug::LogError("Animator on '" + gameObject()->path() + "': Play('" + state + "'): no such state");
    return;
  }
  // While inactive or disabled only the state is recorded and the object is left untouched.
  if (isActiveAndEnabled()) Sample();
}

bool Animator::Enter(const std::string& state) {
  // An unknown name changes nothing, so the current state and its time carry on.
  if (!FindState(state)) return false;
  current_ = state;
  stateTime_ = 0;
  return true;
}

// Takes the first transition in list order that applies and then stops, so there is at most one
// switch per update and the order of `transitions` sets the priority.
void Animator::CheckTransitions() {
  for (const AnimatorTransition& t : transitions) {
    if (t.from != "*" && t.from != current_) continue;
    if (!t.trigger.empty()) {
      auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
      // When the target state is missing, the trigger is not used up and a later transition in the
      // list may still take it.
      if (it == triggers_.end() || !FindState(t.to)) continue;
      // One SetTrigger moves one step: with A to B and B to C both on the same trigger, reaching C
      // takes a second SetTrigger.
      triggers_.erase(it);
      Enter(t.to);
      return;
    }
    // A boolean keeps its value, so without the test against `current_` a "*" transition would
    // re-enter its own target on every update and hold the clip at time 0. A trigger is used up,
    // so it may restart the current state.
    if (!t.boolean.empty() && t.to != current_ && GetBool(t.boolean) == t.value && Enter(t.to)) return;
  }
}

void Animator::Sample() {
  const AnimatorState* state = FindState(current_);
  const AnimationClip* clip = state ? FindClip(state->clip) : nullptr;
  // Without a clip nothing is written, so the object keeps the values the previous state left.
  if (!clip) return;
  const float time = ClipTime(*clip, stateTime_);
  for (const AnimationTrack& track : clip->tracks) {
    // The target is looked up at every sampling, so a child that is absent now is skipped and can
    // be picked up later.
    GameObject* target = track.path.empty() ? gameObject() : gameObject()->Find(track.path);
    if (target) SampleTrack(track, time, *target);
  }
}

// --- Registration ------------------------------------------------------------------------------

void RegisterAnimatorTypes(Registry& r) {
  // These strings are the names under which the fields and operations are known outside; renaming
  // a C++ member does not change them.
  r.Class<Animator>("Animator")
      .Field("clips", &Animator::clips)
      .Field("states", &Animator::states)
      .Field("transitions", &Animator::transitions)
      .Field("defaultState", &Animator::defaultState)
      .Field("speed", &Animator::speed)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("ResetTrigger", &Animator::ResetTrigger)
      .Operation("Play", &Animator::Play);
}

}  // namespace engine
