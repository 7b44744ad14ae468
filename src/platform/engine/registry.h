// The registry: every component class, its template fields and its bindable operations, by name.
// Each class registers itself in one function next to the class (RegisterDraggableObject, ...),
// and one central list calls them all (see register_engine.cpp and the game's registration list).
// The template loader resolves component types, fields and callback operations only through here.
//
//   void RegisterDraggableObject(Registry& r) {
//     r.Class<DraggableObject>("DraggableObject")
//         .Field("isDraggable", &DraggableObject::isDraggable)
//         .Field("FunctionOnClick", &DraggableObject::FunctionOnClick)
//         .Operation("SetCanClicked", &DraggableObject::SetCanClicked);
//   }
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/callback_list.h"
#include "platform/engine/component.h"
#include "platform/engine/field_types.h"

namespace engine {

struct ClassInfo;

struct FieldInfo {
  std::string name;
  FieldKind kind;
  std::type_index componentType = typeid(void);  // for kind ComponentRef: the class referred to
  // Checks a template value without instantiating; returns an empty string or the problem.
  std::function<std::string(const nlohmann::json&, FieldContext&)> validate;
  // Writes the template value into a component being instantiated.
  std::function<void(Component*, const nlohmann::json&, FieldContext&)> apply;
};

struct OperationInfo {
  std::string name;
  CallbackArgument::Kind argument = CallbackArgument::Kind::None;  // what the operation takes
  std::function<void(Component*, const CallbackArgument&)> call;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::function<bool(const Component*)> isInstance;  // dynamic type test
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  const ClassInfo* base = nullptr;

  const FieldInfo* FindField(std::string_view n) const;          // includes the base's
  const OperationInfo* FindOperation(std::string_view n) const;  // includes the base's
  bool IsA(std::type_index t) const;
};

class Registry {
 public:
  template <class T>
  class Builder;

  template <class T>
  Builder<T> Class(std::string name);

  const ClassInfo* Find(std::string_view name) const;
  const ClassInfo* Find(std::type_index type) const;
  // The registered class of a live component (its most derived registered class).
  const ClassInfo* ClassOf(const Component* c) const;
  std::vector<std::string> ClassNames() const;

 private:
  ClassInfo& Add(std::string name, std::type_index type);
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::map<std::type_index, ClassInfo*> byType_;
};

// Fills a ClassInfo from member pointers. Field types supported: see field_types.h.
template <class T>
class Registry::Builder {
 public:
  Builder(Registry& r, ClassInfo& info) : registry_(r), info_(info) {}

  template <class B>
  Builder& Base() {
    info_.base = registry_.Find(std::type_index(typeid(B)));
    return *this;
  }
  // A base class that templates name only through its subclasses (fields typed by it still check).
  Builder& NoCreate() {
    info_.create = nullptr;
    return *this;
  }

  // `member` may belong to a base class of T.
  template <class F, class U>
  Builder& Field(std::string name, F U::*member) {
    static_assert(std::is_base_of_v<U, T>, "the field must belong to the class or a base");
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldTraits<F>::kind;
    f.componentType = FieldTraits<F>::componentType();
    f.validate = [](const nlohmann::json& j, FieldContext& ctx) { return FieldTraits<F>::Validate(j, ctx); };
    f.apply = [member](Component* c, const nlohmann::json& j, FieldContext& ctx) {
      FieldTraits<F>::Apply(static_cast<T*>(c)->*member, j, ctx);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // Operations taking nothing or one of: GameObject*, Transform*, ObjectRef, int, float, bool,
  // std::string / const std::string&. A return value is ignored.
  template <class R, class U>
  Builder& Operation(std::string name, R (U::*fn)()) {
    static_assert(std::is_base_of_v<U, T>, "the operation must belong to the class or a base");
    info_.operations.push_back({std::move(name), CallbackArgument::Kind::None,
                                [fn](Component* c, const CallbackArgument&) { (static_cast<T*>(c)->*fn)(); }});
    return *this;
  }
  template <class R, class U, class A>
  Builder& Operation(std::string name, R (U::*fn)(A)) {
    static_assert(std::is_base_of_v<U, T>, "the operation must belong to the class or a base");
    info_.operations.push_back({std::move(name), ArgumentTraits<A>::kind,
                                [fn](Component* c, const CallbackArgument& a) {
                                  (static_cast<T*>(c)->*fn)(ArgumentTraits<A>::Get(a));
                                }});
    return *this;
  }

 private:
  Registry& registry_;
  ClassInfo& info_;
};

template <class T>
Registry::Builder<T> Registry::Class(std::string name) {
  ClassInfo& info = Add(std::move(name), std::type_index(typeid(T)));
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info.create = [] { return std::make_unique<T>(); };
  info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  return Builder<T>(*this, info);
}

// The engine's own classes (widgets, colliders, bodies, animator, line renderer, canvas...).
void RegisterEngineTypes(Registry& r);

}  // namespace engine
