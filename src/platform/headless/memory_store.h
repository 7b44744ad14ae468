// A key-value store held in memory: runs without a store file, and unit tests. Save() only counts,
// so tests can check that a change was saved at once.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/engine/services.h"
#include "platform/engine/stored_value.h"

namespace headless {

class MemoryStore : public engine::KeyValueStore {
 public:
  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void Save() override { ++saveCount_; }

  int saveCount() const { return saveCount_; }

 private:
  // A key holds one type at a time; reading it as another type gives the fallback, as the engine's
  // store does.
  std::map<std::string, engine::StoredValue> values_;
  int saveCount_ = 0;
};

}  // namespace headless
