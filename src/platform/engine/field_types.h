// How template values become component fields: one FieldTraits specialisation per field type.
//
//   JSON in a template              C++ field type
//   true / false                    bool
//   12                              int
//   0.5                             float, double
//   "text"                          std::string
//   [x, y]  [x, y, z]               Vec2, Vec3
//   [r, g, b, a] or "#rrggbb[aa]"   Color
//   "ObjectName" or "A/B" or null   ObjectRef (an object of the same template)
//   "ObjectName"                    Ref<T> (that object's component T)
//   "pictureName"                   Sprite (a picture of the catalogue)
//   "clipName"                      AudioClip (a clip of the sound catalogue)
//   [ {...}, ... ]                  CallbackList (entries: {"target", "call", "arg"}), std::vector<T>
#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/callback_list.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace engine {

// A forward declaration is enough because Transform is used below as a pointer and nothing here
// reads through it.
class Transform;

// Tells code that no longer has the C++ type what a field holds. It is coarser than the type:
// float and double both report Float, and a vector reports List whatever its items are.
enum class FieldKind { Bool, Int, Float, String, Vec2, Vec3, Color, Object, ComponentRef, Sprite, AudioClip,
                       Callbacks, List, Enum };

// A picture of the picture catalogue, by name. Empty means none.
struct Sprite {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const Sprite&) const = default;
};

// A sound clip of the sound catalogue, by name.
struct AudioClip {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

// What the loader offers field parsers: checking references while validating a template, and
// resolving them while instantiating it.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // Validation (return "" when fine, else the problem in plain words).
  virtual std::string CheckObject(const std::string& ref) = 0;
  // The type is the typeid of T from the Ref<T> field being checked, so one virtual function can
  // serve every component type.
  virtual std::string CheckComponent(const std::string& ref, std::type_index type) = 0;
  virtual std::string CheckPicture(const std::string& name) = 0;
  virtual std::string CheckSound(const std::string& name) = 0;
  virtual std::string CheckCallbacks(const nlohmann::json& list) = 0;
  // Instantiation.
  virtual GameObject* ResolveObject(const std::string& ref) = 0;
  // The result comes back as the base class. Ref<T>'s Apply casts it to T, and a null or a
  // component of another class ends up as an empty Ref.
  virtual Component* ResolveComponent(const std::string& ref, std::type_index type) = 0;
  // Writes straight into the field, which Apply passes on without clearing it first, unlike the
  // std::vector case below.
  virtual void BindCallbacks(const nlohmann::json& list, CallbackList& out) = 0;
};

// The three parsers report failure through the return value. Validate runs them on a scratch value
// and turns false into a message, while Apply ignores the result, so a value should have passed
// Validate before it reaches Apply.
bool ParseVec2(const nlohmann::json& j, Vec2& out);
bool ParseVec3(const nlohmann::json& j, Vec3& out);
bool ParseColor(const nlohmann::json& j, Color& out);

// The second parameter exists for the enum specialisation, which matches through enable_if. The
// primary template has no body, so using an unsupported field type stops the build instead of
// failing when a template is loaded.
template <class F, class Enable = void>
struct FieldTraits;  // unsupported field type: add a specialisation

// Supplies the answer for fields that hold no component: typeid(void) stands for "none". Ref<T>
// and std::vector<T> do not derive from this because they report a type of their own.
template <class F>
struct FieldTraitsBase {
  static std::type_index componentType() { return typeid(void); }
};

template <>
struct FieldTraits<bool> : FieldTraitsBase<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  // As in every Validate here, an empty string means the value is fine. The check is strict: 0, 1
  // and "true" in quotes are refused.
  static std::string Validate(const nlohmann::json& j, FieldContext&) { return j.is_boolean() ? "" : "expected true or false"; }
  static void Apply(bool& f, const nlohmann::json& j, FieldContext&) { f = j.get<bool>(); }
};
template <>
struct FieldTraits<int> : FieldTraitsBase<int> {
  static constexpr FieldKind kind = FieldKind::Int;
  // The test is on how the number is written, not on its value: 12 passes, but 12.0 is parsed as
  // floating point and is refused.
  static std::string Validate(const nlohmann::json& j, FieldContext&) { return j.is_number_integer() ? "" : "expected a whole number"; }
  static void Apply(int& f, const nlohmann::json& j, FieldContext&) { f = j.get<int>(); }
};
template <>
struct FieldTraits<float> : FieldTraitsBase<float> {
  static constexpr FieldKind kind = FieldKind::Float;
  // Whole numbers pass too, so a template may say 1 instead of 1.0.
  static std::string Validate(const nlohmann::json& j, FieldContext&) { return j.is_number() ? "" : "expected a number"; }
  static void Apply(float& f, const nlohmann::json& j, FieldContext&) { f = j.get<float>(); }
};
template <>
struct FieldTraits<double> : FieldTraitsBase<double> {
  // Shares Float with the float specialisation, so kind alone does not tell which of the two C++
  // types the field has.
  static constexpr FieldKind kind = FieldKind::Float;
  static std::string Validate(const nlohmann::json& j, FieldContext&) { return j.is_number() ? "" : "expected a number"; }
  static void Apply(double& f, const nlohmann::json& j, FieldContext&) { f = j.get<double>(); }
};
template <>
struct FieldTraits<std::string> : FieldTraitsBase<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  // Null is refused here, unlike for Sprite and AudioClip. An empty text is written as "".
  static std::string Validate(const nlohmann::json& j, FieldContext&) { return j.is_string() ? "" : "expected a text in quotes"; }
  static void Apply(std::string& f, const nlohmann::json& j, FieldContext&) { f = j.get<std::string>(); }
};
template <>
struct FieldTraits<Vec2> : FieldTraitsBase<Vec2> {
  static constexpr FieldKind kind = FieldKind::Vec2;
  static std::string Validate(const nlohmann::json& j, FieldContext&) { Vec2 v; return ParseVec2(j, v) ? "" : "expected [x, y]"; }
  static void Apply(Vec2& f, const nlohmann::json& j, FieldContext&) { ParseVec2(j, f); }
};
template <>
struct FieldTraits<Vec3> : FieldTraitsBase<Vec3> {
  static constexpr FieldKind kind = FieldKind::Vec3;
  static std::string Validate(const nlohmann::json& j, FieldContext&) { Vec3 v; return ParseVec3(j, v) ? "" : "expected [x, y, z]"; }
  static void Apply(Vec3& f, const nlohmann::json& j, FieldContext&) { ParseVec3(j, f); }
};
template <>
struct FieldTraits<Color> : FieldTraitsBase<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
  static std::string Validate(const nlohmann::json& j, FieldContext&) {
    Color c;
    return ParseColor(j, c) ? "" : "expected a colour: [r, g, b, a] from 0 to 1, or \"#rrggbb\"";
  }
  static void Apply(Color& f, const nlohmann::json& j, FieldContext&) { ParseColor(j, f); }
};
template <>
struct FieldTraits<ObjectRef> : FieldTraitsBase<ObjectRef> {
  static constexpr FieldKind kind = FieldKind::Object;
  static std::string Validate(const nlohmann::json& j, FieldContext& ctx) {
    // Null is a deliberate "no object", so it passes without asking the context to look anything
    // up.
    if (j.is_null()) return "";
    if (!j.is_string()) return "expected an object name";
    return ctx.CheckObject(j.get<std::string>());
  }
  static void Apply(ObjectRef& f, const nlohmann::json& j, FieldContext& ctx) {
    // Null has to be handled before get<std::string>(), which throws on a JSON null. The name is
    // looked up at this point, so the object it refers to must already be known to the context.
    f = j.is_null() ? ObjectRef() : ObjectRef(ctx.ResolveObject(j.get<std::string>()));
  }
};
template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr FieldKind kind = FieldKind::ComponentRef;
  // Lets code that sees just FieldKind::ComponentRef find out which component class the field
  // wants.
  static std::type_index componentType() { return typeid(T); }
  static std::string Validate(const nlohmann::json& j, FieldContext& ctx) {
    if (j.is_null()) return "";
    if (!j.is_string()) return "expected an object name";
    return ctx.CheckComponent(j.get<std::string>(), typeid(T));
  }
  static void Apply(Ref<T>& f, const nlohmann::json& j, FieldContext& ctx) {
    // ResolveComponent returns a Component*, so the cast both converts and checks the class. If it
    // yields null, the Ref is built from a null pointer and holds neither object nor component.
    // The cast needs the full definition of T wherever this is instantiated.
    f = j.is_null() ? Ref<T>() : Ref<T>(dynamic_cast<T*>(ctx.ResolveComponent(j.get<std::string>(), typeid(T))));
  }
};
template <>
struct FieldTraits<Sprite> : FieldTraitsBase<Sprite> {
  static constexpr FieldKind kind = FieldKind::Sprite;
  static std::string Validate(const nlohmann::json& j, FieldContext& ctx) {
    if (j.is_null()) return "";
    if (!j.is_string()) return "expected a picture name";
    return ctx.CheckPicture(j.get<std::string>());
  }
  // Stores the name alone and loads nothing. Null becomes the empty name, which Sprite::empty()
  // reports as no picture. Whether the name is in the catalogue is asked in Validate, not here.
  static void Apply(Sprite& f, const nlohmann::json& j, FieldContext&) { f.name = j.is_null() ? "" : j.get<std::string>(); }
};
template <>
struct FieldTraits<AudioClip> : FieldTraitsBase<AudioClip> {
  static constexpr FieldKind kind = FieldKind::AudioClip;
  static std::string Validate(const nlohmann::json& j, FieldContext& ctx) {
    if (j.is_null()) return "";
    if (!j.is_string()) return "expected a sound name";
    return ctx.CheckSound(j.get<std::string>());
  }
  // Works like Sprite: null gives the empty name, and the catalogue is consulted in Validate only.
  static void Apply(AudioClip& f, const nlohmann::json& j, FieldContext&) { f.name = j.is_null() ? "" : j.get<std::string>(); }
};
template <>
struct FieldTraits<CallbackList> : FieldTraitsBase<CallbackList> {
  static constexpr FieldKind kind = FieldKind::Callbacks;
  static std::string Validate(const nlohmann::json& j, FieldContext& ctx) {
    // Null does not count as an empty list here; a field without calls is written as [].
    if (!j.is_array()) return "expected a list of calls";
    return ctx.CheckCallbacks(j);
  }
  static void Apply(CallbackList& f, const nlohmann::json& j, FieldContext& ctx) { ctx.BindCallbacks(j, f); }
};
// Handles a list by handing each item to the traits of T, so any supported type can be an item,
// including another list.
template <class T>
struct FieldTraits<std::vector<T>> {
  static constexpr FieldKind kind = FieldKind::List;
  // Passes on the item's answer: a vector of Ref<T> reports T, a vector of int reports void.
  static std::type_index componentType() { return FieldTraits<T>::componentType(); }
  static std::string Validate(const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_array()) return "expected a list";
    for (size_t i = 0; i < j.size(); ++i) {
      std::string e = FieldTraits<T>::Validate(j[i], ctx);
      // Stops at the first bad item and puts its zero-based index in front. Nested lists add one
      // prefix per level, so a text in a list of number lists may read "item 2: item 0: expected a
      // number".
      if (!e.empty()) return "item " + std::to_string(i) + ": " + e;
    }
    return "";
  }
  static void Apply(std::vector<T>& f, const nlohmann::json& j, FieldContext& ctx) {
    // The list in the template replaces whatever the component put there by default; it is not
    // appended. An empty array therefore leaves the field empty.
    f.clear();
    for (auto& item : j) {
      // Each item starts value-initialised, so a plain number begins at 0 and nothing carries over
      // from the item before.
      T value{};
      FieldTraits<T>::Apply(value, item, ctx);
      f.push_back(std::move(value));
    }
  }
};

// Enums are written by name in templates. Declare a table next to the enum:
//   template <> struct EnumNames<FillMethod> { static constexpr std::pair<const char*, FillMethod> table[] = {...}; };
template <class E>
struct EnumNames;

// Chosen for enum types alone; for other types enable_if removes it from consideration. The enum's
// EnumNames table must be visible where this is instantiated.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : FieldTraitsBase<E> {
  static constexpr FieldKind kind = FieldKind::Enum;
  static std::string Validate(const nlohmann::json& j, FieldContext&) {
    // The string test comes first because get<std::string>() throws on other JSON types. Names
    // must match exactly, including upper and lower case.
    if (j.is_string())
      for (auto& [name, value] : EnumNames<E>::table)
        if (j.get<std::string>() == name) return "";
    // Reached for a non-string as well as for an unknown name. For a table with A and B the
    // message is "expected one of: A, B".
    std::string names;
    for (auto& [name, value] : EnumNames<E>::table) names += std::string(names.empty() ? "" : ", ") + name;
    return "expected one of: " + names;
  }
  static void Apply(E& f, const nlohmann::json& j, FieldContext&) {
    // A name that is not in the table leaves f at its earlier value without an error, so this
    // relies on Validate having accepted the value.
    for (auto& [name, value] : EnumNames<E>::table)
      if (j.get<std::string>() == name) f = value;
  }
};

// Operation arguments.
template <class A>
struct ArgumentTraits;
// In each specialisation, kind names the sort of argument an operation takes and Get reads the
// matching member. Get does not check what the argument really holds, so kind has to be compared
// beforehand.
template <>
struct ArgumentTraits<GameObject*> {
  static constexpr auto kind = CallbackArgument::Kind::Object;
  // The stored reference is turned into a raw pointer at each call, not once when the callback is
  // set up.
  static GameObject* Get(const CallbackArgument& a) { return a.object.get(); }
};
template <>
struct ArgumentTraits<ObjectRef> {
  static constexpr auto kind = CallbackArgument::Kind::Object;
  // Hands over the reference itself, for operations that keep the object beyond the call.
  static ObjectRef Get(const CallbackArgument& a) { return a.object; }
};
template <>
struct ArgumentTraits<Transform*> {
  static constexpr auto kind = CallbackArgument::Kind::Transform;
  // Has no body here because Transform is still an incomplete type at this point.
  static Transform* Get(const CallbackArgument& a);
};
template <>
struct ArgumentTraits<int> {
  static constexpr auto kind = CallbackArgument::Kind::Int;
  static int Get(const CallbackArgument& a) { return a.i; }
};
template <>
struct ArgumentTraits<float> {
  static constexpr auto kind = CallbackArgument::Kind::Float;
  static float Get(const CallbackArgument& a) { return a.f; }
};
template <>
struct ArgumentTraits<bool> {
  static constexpr auto kind = CallbackArgument::Kind::Bool;
  static bool Get(const CallbackArgument& a) { return a.b; }
};
template <>
struct ArgumentTraits<std::string> {
  static constexpr auto kind = CallbackArgument::Kind::String;
  static std::string Get(const CallbackArgument& a) { return a.s; }
};
template <>
struct ArgumentTraits<const std::string&> {
  static constexpr auto kind = CallbackArgument::Kind::String;
  // Returns a reference into the argument, so no text is copied, but the CallbackArgument must
  // outlive its use. The std::string version above returns its own copy.
  static const std::string& Get(const CallbackArgument& a) { return a.s; }
};

}  // namespace engine
