// The save in a browser: the desktop's SQLite store, whose file lives on a folder the browser
// keeps in IndexedDB. The files reach IndexedDB only when the folder is synced, so every save is
// followed by a sync (and the page syncs again when it is hidden or closed).
//
// A phone app saves what is still unsaved when it goes to the background; a tab can be closed
// with no warning the page can still act on (writing to IndexedDB takes a moment), so the page
// saves unsaved changes at the end of the frame that made them (SaveIfChanged).
#pragma once

#include <functional>
#include <string>

#include "platform/engine/services.h"

namespace web {

class SyncedStore : public engine::KeyValueStore {
 public:
  SyncedStore(engine::KeyValueStore& inner, std::function<void()> afterSave)
      : inner_(inner), afterSave_(std::move(afterSave)) {}

  bool HasKey(const std::string& key) const override { return inner_.HasKey(key); }
  int GetInt(const std::string& key, int fallback) const override { return inner_.GetInt(key, fallback); }
  float GetFloat(const std::string& key, float fallback) const override { return inner_.GetFloat(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return inner_.GetString(key, fallback);
  }
  void SetInt(const std::string& key, int value) override {
    inner_.SetInt(key, value);
    changed_ = true;
  }
  void SetFloat(const std::string& key, float value) override {
    inner_.SetFloat(key, value);
    changed_ = true;
  }
  void SetString(const std::string& key, const std::string& value) override {
    inner_.SetString(key, value);
    changed_ = true;
  }
  void DeleteKey(const std::string& key) override {
    inner_.DeleteKey(key);
    changed_ = true;
  }
  void Save() override {
    inner_.Save();
    changed_ = false;
    if (afterSave_) afterSave_();
  }
  // Saves when anything was set since the last save.
  void SaveIfChanged() {
    if (changed_) Save();
  }

 private:
  engine::KeyValueStore& inner_;
  std::function<void()> afterSave_;
  bool changed_ = false;
};

}  // namespace web
