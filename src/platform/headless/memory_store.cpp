/*
 * Keeps typed values in one map, values_, for the life of the object. The setters replace whatever
 * the key held, its type included, and the getters hand the found value, or null for a missing
 * key, to the engine's Read functions together with the fallback.
 */
#include "platform/headless/memory_store.h"

#include "platform/engine/stored_value.h"

namespace headless {

bool MemoryStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

int MemoryStore::GetInt(const std::string& key, int fallback) const {
  // Looks up with find, not operator[], so reading a missing key adds no entry.
  auto it = values_.find(key);
  return engine::ReadInt(it == values_.end() ? nullptr : &it->second, fallback);
}

float MemoryStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  return engine::ReadFloat(it == values_.end() ? nullptr : &it->second, fallback);
}

std::string MemoryStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return engine::ReadString(it == values_.end() ? nullptr : &it->second, fallback);
}

void MemoryStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void MemoryStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
void MemoryStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
void MemoryStore::DeleteKey(const std::string& key) { values_.erase(key); }

}  // namespace headless
