#include "platform/headless/memory_store.h"

#include <cmath>

namespace headless {

bool MemoryStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

int MemoryStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  // A number saved as the other kind (an older save, a hand edit) still counts: progress is kept.
  if (const float* f = std::get_if<float>(&it->second))
    if (std::isfinite(*f) && *f > -2e9f && *f < 2e9f) return static_cast<int>(*f);
  return fallback;
}

float MemoryStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
  return fallback;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

void MemoryStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void MemoryStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
void MemoryStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
void MemoryStore::DeleteKey(const std::string& key) { values_.erase(key); }

}  // namespace headless
