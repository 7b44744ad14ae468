// Texts in the player's language. A text is named by its key in the string tables and may hold
// {placeholders} ("Level {n}"); the values are filled in here. A template's Text with a "textKey"
// shows the translation only while the English table still holds the template's own text, so a
// template whose wording changed (or a test's fixture) keeps its words until the tables follow.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Text;
class TextService;

using TextArgs = std::vector<std::pair<std::string, std::string>>;

// "{name}" replaced by the value of name; an unknown placeholder and unmatched braces stay as written.
std::string FillPlaceholders(std::string_view pattern, const TextArgs& args);

// The key's text in the chosen language with the values filled in; `english` (filled the same way)
// when there is no table or no table has the key.
std::string Localised(const TextService* texts, std::string_view key, std::string_view english,
                      const TextArgs& args = {});

// Shows the key's text on the label and remembers key and values (see EnglishText).
void ShowLocalised(Text& label, std::string key, std::string_view english, TextArgs args = {});

// A text that stands for a key when `templateText` is the key's English text: the translation,
// else `templateText` unchanged.
std::string TranslatedTemplateText(const TextService* texts, std::string_view key, const std::string& templateText);

// A template's Text with a textKey, put into the chosen language (called when it is instantiated).
// A text that differs from its key's English text keeps its words and loses the key.
void LocaliseTemplateText(Text& label);

// What the label says in English: its key's English text with the same values, or its text when
// it has no key (numbers, names) or the English table lacks the key.
std::string EnglishText(const Text& label);

}  // namespace engine
