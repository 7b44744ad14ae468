/*
 * Gives scenario scripts a way to check what the game played, showed and opened, by reading
 * services that record calls instead of performing them. The single entry point registers one
 * command and a set of conditions on the runner it is given. Each condition returns a verdict
 * together with the value actually found, so a failed expectation can say what was there. Effects
 * and haptics can be counted from a point set by `mark`, which must run before the action under
 * test; the other conditions look at the latest record or the whole total.
 */
#include "settings/settings_scenario_conditions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/scenario_context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_dialogs.h"

namespace lateral {

namespace {

using Check = ScenarioContext::Check;

// Sizes of the two recordings at the last `mark`. Both start at zero, so without a `mark` the
// counts cover everything recorded.
struct Marks {
  size_t effects = 0;
  size_t haptics = 0;
};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Gives the button list the form a script writes it in: "Rate Now", "Later", "No, Thanks" become
// "Rate Now / Later / No, Thanks".
std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : " / ") + item;
  return out;
}

// Recording services exist only headless; a window run has real ones, which record nothing.
const headless::RecordingAudio* Audio(ScenarioContext& r) {
  // The cast also gives null when there is no audio service at all, so that case ends in the same
  // error.
  const auto* audio = dynamic_cast<const headless::RecordingAudio*>(r.services().audio);
  if (!audio) throw ScenarioError("the music player's state is recorded only in headless runs");
  return audio;
}

const headless::RecordingDialogs* Dialogs(ScenarioContext& r) {
  const auto* dialogs = dynamic_cast<const headless::RecordingDialogs*>(r.services().dialogs);
  if (!dialogs) throw ScenarioError("dialogs and web pages are recorded only in headless runs");
  return dialogs;
}

std::string LastOpened(const headless::RecordingDialogs& d) {
  return d.openedUrls().empty() ? "no page opened" : Quoted(d.openedUrls().back());
}

// The lambdas hold the shared pointer by value: they see the same counters, and these live on
// after this function returns.
void AddCountingConditions(ScenarioContext& runner, const std::shared_ptr<Marks>& marks) {
  runner.AddCommand("mark", "", [marks](ScenarioContext& r, const ScenarioStep&) {
    // Only the sizes are noted and nothing is cleared, so `last-effect` still sees effects played
    // before the mark.
    marks->effects = r.services().audio->playedEffects().size();
    marks->haptics = r.services().haptics->played().size();
  });
  runner.AddCondition("effects-since-mark", "INT:count", [marks](ScenarioContext& r, const ScenarioArgs& a) -> Check {
    const std::vector<std::string>& played = r.services().audio->playedEffects();
    // With 5 effects at the mark and 7 now, this gives 2. The sizes are unsigned, so the min keeps
    // a list that has become shorter than the mark at 0 instead of wrapping to a huge number.
    const size_t since = played.size() - std::min(marks->effects, played.size());
    std::string got = std::to_string(since);
    if (since > 0) got += " (last: " + played.back() + ")";
    return {since == static_cast<size_t>(a.Int("count")), got};
  });
  runner.AddCondition("haptics-since-mark", "INT:count", [marks](ScenarioContext& r, const ScenarioArgs& a) -> Check {
    const size_t played = r.services().haptics->played().size();
    const size_t since = played - std::min(marks->haptics, played);
    return {since == static_cast<size_t>(a.Int("count")), std::to_string(since)};
  });
  runner.AddCondition("last-effect", "WORD:clip", [](ScenarioContext& r, const ScenarioArgs& a) -> Check {
    const std::vector<std::string>& played = r.services().audio->playedEffects();
    if (played.empty()) return {false, "no effect played"};
    return {played.back() == a.Text("clip"), played.back()};
  });
}

void AddPictureAndMusicConditions(ScenarioContext& runner) {
  runner.AddCondition("picture", "REF WORD:picture", [](ScenarioContext& r, const ScenarioArgs& a) -> Check {
    engine::GameObject* o = r.FindObject(a.Text("ref"));
    if (!o) return ScenarioContext::Missing(a.Text("ref"));
    const engine::Image* image = o->GetComponent<engine::Image>();
    if (!image) return {false, "no Image on '" + a.Text("ref") + "'"};
    // An image without a sprite is reported in words, since an empty name would leave the result
    // blank.
    return {image->sprite.name == a.Text("picture"), image->sprite.empty() ? "no picture" : image->sprite.name};
  });
  runner.AddCondition("music-volume", "NUM:volume", [](ScenarioContext& r, const ScenarioArgs& a) -> Check {
    const float volume = Audio(r)->musicVolume();
    std::ostringstream got;
    got << volume;
    // The volume is a float and the script's number a double: 0.3 stored as a float is about
    // 0.300000012, so an exact comparison would fail.
    return {std::fabs(volume - a.Number("volume")) <= 1e-3, got.str()};
  });
  // Counts the recorder's total; `mark` has no effect on it.
  runner.AddCondition("music-starts", "INT:count", [](ScenarioContext& r, const ScenarioArgs& a) -> Check {
    const int starts = Audio(r)->musicStarts();
    return {starts == a.Int("count"), std::to_string(starts)};
  });
}

void AddDialogConditions(ScenarioContext& runner) {
  runner.AddCondition("dialog", "TEXT:title TEXT:message TEXT:buttons",
                      [](ScenarioContext& r, const ScenarioArgs& a) -> Check {
                        const auto& shown = Dialogs(r)->dialogs();
                        if (shown.empty()) return {false, "no dialog shown"};
                        // Only the latest dialog counts, and title, message and joined buttons
                        // must all match exactly, button order included.
                        const auto& d = shown.back();
                        const bool same = d.title == a.Text("title") && d.message == a.Text("message") &&
                                          Joined(d.buttons) == a.Text("buttons");
                        return {same, Quoted(d.title) + " " + Quoted(d.message) + " " + Quoted(Joined(d.buttons))};
                      });
  runner.AddCondition("opened", "TEXT:url", [](ScenarioContext& r, const ScenarioArgs& a) -> Check {
    const headless::RecordingDialogs& d = *Dialogs(r);
    return {!d.openedUrls().empty() && d.openedUrls().back() == a.Text("url"), LastOpened(d)};
  });
  runner.AddCondition("opened-setting", "WORD:key", [](ScenarioContext& r, const ScenarioArgs& a) -> Check {
    const headless::RecordingDialogs& d = *Dialogs(r);
    const std::string wanted = r.services().config ? r.services().config->Get(a.Text("key")) : "";
    // A missing key or configuration fails here by name, so it is not mistaken for a wrong page.
    if (wanted.empty()) return {false, "no setting '" + a.Text("key") + "' in the configuration"};
    return {!d.openedUrls().empty() && d.openedUrls().back() == wanted, LastOpened(d)};
  });
  runner.AddCondition("pages-opened", "INT:count", [](ScenarioContext& r, const ScenarioArgs& a) -> Check {
    const size_t opened = Dialogs(r)->openedUrls().size();
    return {opened == static_cast<size_t>(a.Int("count")), std::to_string(opened)};
  });
}

}  // namespace

void AddSettingsScenarioConditions(ScenarioContext& runner) {
  // One Marks is made per call, so runners set up separately do not share their marks.
  AddCountingConditions(runner, std::make_shared<Marks>());
  AddPictureAndMusicConditions(runner);
  AddDialogConditions(runner);
}

}  // namespace lateral
