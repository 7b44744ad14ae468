/*
 * Chooses between translated and built-in English words for labels and fills in their values.
 * Lookups go through the scene's text service, and without one the English words stand. A label's
 * stored key and values let EnglishText rebuild its wording later, so text, key and values must be
 * set together.
 */
#include "platform/engine/localised_text.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"

namespace engine {
namespace {

const TextService* TextsOf(const Text& label) {
  // A label not attached to an object has no scene to ask, and is treated as having no table.
  const GameObject* o = label.gameObject();
  return o ? o->scene().services().texts : nullptr;
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, const TextArgs& args) {
  if (args.empty()) return std::string(pattern);
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    const size_t open = pattern.find('{', i);
    if (open == std::string_view::npos) break;
    const size_t close = pattern.find('}', open + 1);
    // Leaving the loop keeps i at the start of the unfinished part, which is then appended as
    // written.
    if (close == std::string_view::npos) break;
    out.append(pattern.substr(i, open - i));
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    const std::pair<std::string, std::string>* value = nullptr;
    // There is no early exit, so if a name is given twice the last value wins.
    for (const auto& arg : args)
      if (arg.first == name) value = &arg;
    if (value) out += value->second;
    else out.append(pattern.substr(open, close - open + 1));
    // Scanning goes on after the brace in the pattern, so braces inside an inserted value are not
    // expanded.
    i = close + 1;
  }
  out.append(pattern.substr(std::min(i, pattern.size())));
  return out;
}

std::string Localised(const TextService* texts, std::string_view key, std::string_view english, const TextArgs& args) {
  const std::string* found = texts ? texts->Find(key) : nullptr;
  return FillPlaceholders(found ? std::string_view(*found) : english, args);
}

void ShowLocalised(Text& label, std::string key, std::string_view english, TextArgs args) {
  // The text is built first, because key and args are moved from in the next two lines.
  label.text = Localised(TextsOf(label), key, english, args);
  label.textKey = std::move(key);
  label.textArgs = std::move(args);
}

std::string TranslatedTemplateText(const TextService* texts, std::string_view key, const std::string& templateText) {
  if (!texts || key.empty()) return templateText;
  const std::string* english = texts->FindEnglish(key);
  // Different wording means the table's translation belongs to another sentence, so the template's
  // words are kept.
  if (!english || *english != templateText) return templateText;
  const std::string* translated = texts->Find(key);
  return translated ? *translated : templateText;
}

void LocaliseTemplateText(Text& label) {
  if (label.textKey.empty()) return;
  const TextService* texts = TextsOf(label);
  const std::string* english = texts ? texts->FindEnglish(label.textKey) : nullptr;
  if (english && *english != label.text) {
    // Without the key, EnglishText returns these words and not the table's.
    label.textKey.clear();  // the template's own words, not the table's: they stand alone
    return;
  }
  label.text = TranslatedTemplateText(texts, label.textKey, label.text);
}

std::string EnglishText(const Text& label) {
  const TextService* texts = TextsOf(label);
  const std::string* english = texts && !label.textKey.empty() ? texts->FindEnglish(label.textKey) : nullptr;
  if (!english) return label.text;
  return FillPlaceholders(*english, label.textArgs);
}

}  // namespace engine
