// The game's stored values, through the running scene's key-value store.
// A missing key reads as 0. Set* does not save; Save() does (see the save discipline in
// GameManager: every counter change saves at once, the level counter and switches do not).
#pragma once

#include <string>

namespace lateral::PlayerPrefs {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void Save();

}  // namespace lateral::PlayerPrefs
