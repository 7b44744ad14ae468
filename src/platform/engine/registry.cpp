#include "platform/engine/registry.h"

#include "platform/engine/log.h"

namespace engine {

const FieldInfo* ClassInfo::FindField(std::string_view n) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (const FieldInfo& f : c->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view n) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (const OperationInfo& op : c->operations)
      if (op.name == n) return &op;
  return nullptr;
}

bool ClassInfo::IsA(std::type_index t) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c->type == t) return true;
  return false;
}

ClassInfo& Registry::Add(std::string name, std::type_index type) {
  auto it = byName_.find(name);
  if (it != byName_.end()) {
    // A second registration under the same name replaces the first (the object stays, so classes
    // that named it as their base keep pointing at it).
    Debug::LogWarning("Registry: class '" + name + "' registered twice; the later registration wins");
    ClassInfo& old = *it->second;
    if (auto t = byType_.find(old.type); t != byType_.end() && t->second == &old) byType_.erase(t);
    old = ClassInfo{};
  } else {
    it = byName_.emplace(name, std::make_unique<ClassInfo>()).first;
  }
  ClassInfo& info = *it->second;
  info.name = std::move(name);
  info.type = type;
  byType_[type] = &info;
  return info;
}

const ClassInfo* Registry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* Registry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

namespace {
int Depth(const ClassInfo* c) {
  int d = 0;
  for (; c; c = c->base) ++d;
  return d;
}
}  // namespace

const ClassInfo* Registry::ClassOf(const Component* c) const {
  if (!c) return nullptr;
  if (const ClassInfo* exact = Find(std::type_index(typeid(*c)))) return exact;
  // An unregistered subclass: the registered class it derives from that is furthest down the
  // chain of declared bases.
  const ClassInfo* best = nullptr;
  for (auto& [name, info] : byName_)
    if (info->isInstance && info->isInstance(c) && (!best || Depth(info.get()) > Depth(best))) best = info.get();
  return best;
}

std::vector<std::string> Registry::ClassNames() const {
  std::vector<std::string> names;
  names.reserve(byName_.size());
  for (auto& [name, info] : byName_) names.push_back(name);
  return names;
}

}  // namespace engine
