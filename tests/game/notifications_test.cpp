// Reminder notifications: which texts a phone gets, the catalogue files, and the scheduler.
//
// Sections: fixtures / language selection / catalogue files / fire times / scheduler
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "notifications/mobile_notification_manager.h"
#include "notifications/mobile_notification_manager_ios.h"
#include "notifications/notification_catalogue_file.h"
#include "notifications/notification_languages.h"
#include "notifications/notification_texts.h"
#include "notifications/reminder_schedule.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"
#include "platform/headless/fixed_locale.h"
#include "platform/headless/memory_notifications.h"
#include "platform/services/stored_notifications.h"
#include "support/real_game.h"

namespace {

using engine::NotificationStatus;
using engine::SystemLanguage;
using lateral::MobileNotificationManager;
using lateral::NotificationLanguage;
using lateral::NotificationTexts;
using lateral::SlotAction;

// Checks reminders from the choice of language up to a full start of the game. ReminderScene loads
// the texts while it is constructed and schedules in the single frame run by Start, so a test can
// change the service or clear the log between the two. The scheduler talks either to
// ScriptedNotifications, which records each call and can be told what status to report, or to
// MemoryNotifications, which can outlive a scene and so stand for the phone between two starts.
// The last tests run the real main scene instead. NotificationTexts::instance, the log lines and
// the TZ variable belong to the whole process, so tests clear or restore them.
constexpr int64_t kDay = 24 * 60 * 60;
constexpr int64_t kStart = 1717243200;  // 2024-06-01 12:00 UTC

// --- Fixtures -------------------------------------------------------------------------------

// Sets the process's time zone for one test (POSIX rule strings need no zone database).
class LocalZone {
 public:
  // The old value is copied into a string before setenv, because the pointer from getenv may no
  // longer be valid once the environment changes.
  explicit LocalZone(const char* rule) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", rule, 1);
    // localtime_r need not read TZ again by itself, so the C library is told about the change here
    // and again when it is undone.
    tzset();
  }
  ~LocalZone() {
    // A variable that was not set is removed again rather than set to an empty text, which the C
    // library treats as a different setting.
    if (saved_) setenv("TZ", saved_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// A notification service that answers what a test tells it, numbers its notifications from 0
// (as some phones do) and records what the scheduler asked for.
class ScriptedNotifications : public engine::NotificationService {
 public:
  // One recorded request. Calls without an identifier leave id at 0, which is also the first real
  // identifier, so look at `what` before relying on it.
  struct Call {
    std::string what;  // "channel", "cancelAll", "send", "update", "cancel"
    int id = 0;
    engine::Notification notification;
    std::string channelId;
  };
  std::vector<Call> calls;
  // What the phone would still show in future, as against `calls`, which is the history; tests
  // compare the two to tell a request from its effect.
  std::map<int, engine::Notification> scheduled;
  std::map<int, NotificationStatus> answers;  // overrides the status of these identifiers
  bool unavailable = false;
  engine::NotificationChannel channel;
  // Counts on through cancellations, so an identifier is not given out twice by one service.
  int nextId = 0;
  int64_t now = kStart;

  void RegisterChannel(const engine::NotificationChannel& c) override {
    channel = c;
    Record("channel");
  }
  void CancelAllNotifications() override {
    scheduled.clear();
    Record("cancelAll");
  }
  int SendNotification(const engine::Notification& n, const std::string& channelId) override {
    const int id = nextId++;
    scheduled[id] = n;
    Record("send", id, n, channelId);
    return id;
  }
  void UpdateScheduledNotification(int id, const engine::Notification& n, const std::string& channelId) override {
    // Updating an identifier that is not scheduled creates nothing. A scheduler that updates a
    // lost reminder therefore ends with too few entries in `scheduled`, though the call is still
    // recorded.
    if (scheduled.count(id)) scheduled[id] = n;
    Record("update", id, n, channelId);
  }
  void CancelNotification(int id) override {
    scheduled.erase(id);
    Record("cancel", id);
  }
  NotificationStatus CheckScheduledNotificationStatus(int id) const override {
    // The order decides: unavailable beats the answers of a test, and those beat the map. Without
    // an answer a reminder is Scheduled or Unknown, so Delivered has to be scripted.
    if (unavailable) return NotificationStatus::Unavailable;
    if (auto it = answers.find(id); it != answers.end()) return it->second;
    return scheduled.count(id) ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
  }
  int64_t Now() const override { return now; }

  void Record(std::string what, int id = 0, engine::Notification n = {}, std::string channelId = "") {
    calls.push_back({std::move(what), id, std::move(n), std::move(channelId)});
  }
  std::vector<std::string> CallNames() const {
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.what);
    return names;
  }
};

// One game start: a scene holding the catalogue and the scheduler, as the game scene does.
struct ReminderScene {
  // Registers the component types, wires the services, then builds the object tree and wakes it.
  // The services point at the locale member of this object and at the caller's notification
  // service, which must outlive the scene. With withTexts false, `texts` stays null.
  ReminderScene(engine::NotificationService* notifications, SystemLanguage language,
                const std::string& assetDir = LATERAL_ASSET_DIR, bool withTexts = true)
      : locale(language), library(assetDir, registry, nullptr) {
    // The types have to be in the registry before the scene adds components of them below.
    engine::RegisterEngineTypes(registry);
    lateral::RegisterNotificationTexts(registry);
    lateral::RegisterMobileNotificationManager(registry);
    lateral::RegisterMobileNotificationManagerIOS(registry);
    services.notifications = notifications;
    services.locale = &locale;
    scene = std::make_unique<engine::Scene>(registry, services, &library);
    engine::GameObject* root = scene->CreateObject("Notifications");
    if (withTexts) texts = root->AddComponent<NotificationTexts>();
    manager = root->AddComponent<MobileNotificationManager>();
    root->AddComponent<lateral::MobileNotificationManagerIOS>();
    // The catalogue is read and the list selected by the time this returns, so messages about
    // broken files are already in the log when the constructor ends.
    scene->AwakeTree(root);
  }
  void Start() { scene->Frame(1.0 / 60); }  // the scheduler works in its Start

  engine::Registry registry;
  headless::FixedLocale locale;
  engine::Services services;
  engine::TemplateLibrary library;
  // Declared after the registry, locale, services and library, so it is destroyed before them;
  // moving it up would leave the scene with references to dead members during teardown.
  std::unique_ptr<engine::Scene> scene;
  NotificationTexts* texts = nullptr;
  MobileNotificationManager* manager = nullptr;
};

// Searches every line kept so far, including those of earlier tests, so clear the log before the
// step whose message is wanted.
bool LogMentions(const std::string& fragment) {
  const auto& lines = engine::Debug::Lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

// A catalogue folder of the test's own, removed afterwards.
class TempAssets {
 public:
  // Test name and process id keep test processes running side by side apart. Two of these in one
  // test would share a folder, and the second would wipe what the first had written.
  TempAssets() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("lateral_notifications_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    // Removes what a killed run with the same process id may have left, since Copy throws when its
    // target already exists.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "notifications");
  }
  ~TempAssets() { std::filesystem::remove_all(dir_); }
  std::string path() const { return dir_.string(); }
  void Copy(const std::string& code) {
    std::filesystem::copy_file(std::string(LATERAL_ASSET_DIR) + "/notifications/" + code + ".json",
                               dir_ / "notifications" / (code + ".json"));
  }
  void Write(const std::string& code, const std::string& text) {
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before a scene reads it.
    std::ofstream(dir_ / "notifications" / (code + ".json"), std::ios::binary) << text;
  }

 private:
  std::filesystem::path dir_;
};

// --- Language selection ---------------------------------------------------------------------

using ListMember = std::vector<std::string> NotificationTexts::*;

// The lists are pointers to members rather than addresses, because each case gets a new
// NotificationTexts to which they are applied.
struct SelectionCase {
  SystemLanguage phone;
  NotificationLanguage expected;
  ListMember titles, texts;
  const char* firstTitle;  // row 0 of that language, to catch a file holding another language
};

// Twelve languages with lists of their own, then three phone settings that fall back to English.
const SelectionCase kSelection[] = {
    {SystemLanguage::English, NotificationLanguage::English, &NotificationTexts::TITLE_ENG, &NotificationTexts::TEXT_ENG,
     "We challenge your mind; what's your answer? ⚔️"},
    {SystemLanguage::Turkish, NotificationLanguage::Turkish, &NotificationTexts::TITLE_TR, &NotificationTexts::TEXT_TR,
     "Zihnine meydan okuyoruz; yanıtın ne? ⚔️"},
    {SystemLanguage::Spanish, NotificationLanguage::Spanish, &NotificationTexts::TITLE_ESP, &NotificationTexts::TEXT_ESP,
     "Desafiamos tu mente; ¿cuál es tu respuesta? ⚔️"},
    {SystemLanguage::German, NotificationLanguage::German, &NotificationTexts::TITLE_DE, &NotificationTexts::TEXT_DE,
     "Wir fordern Sie heraus; was ist Ihre Antwort? ⚔️"},
    {SystemLanguage::Russian, NotificationLanguage::Russian, &NotificationTexts::TITLE_RU, &NotificationTexts::TEXT_RU,
     "Мы бросаем вызов вашему интеллекту! Что скажете? ⚔️"},
    {SystemLanguage::Portuguese, NotificationLanguage::Portuguese, &NotificationTexts::TITLE_POR,
     &NotificationTexts::TEXT_POR, "Desafiamos a sua mente; qual a sua resposta? ⚔️"},
    {SystemLanguage::Chinese, NotificationLanguage::Chinese, &NotificationTexts::TITLE_CH, &NotificationTexts::TEXT_CH,
     "我们来挑战你的思维：你准备好了吗？ ⚔️"},
    {SystemLanguage::French, NotificationLanguage::French, &NotificationTexts::TITLE_FR, &NotificationTexts::TEXT_FR,
     "Nous défions votre esprit; Quelle est votre réponse ? ⚔️"},
    {SystemLanguage::Japanese, NotificationLanguage::Japanese, &NotificationTexts::TITLE_JP, &NotificationTexts::TEXT_JP,
     "あなたの精神力を試してみましょう。あなたの答えは何ですか。⚔️"},
    {SystemLanguage::Arabic, NotificationLanguage::Arabic, &NotificationTexts::TITLE_AR, &NotificationTexts::TEXT_AR,
     "⚔️سوف نتحدى عقلك. ما هي إجابتك؟"},
    {SystemLanguage::Korean, NotificationLanguage::Korean, &NotificationTexts::TITLE_KOR, &NotificationTexts::TEXT_KOR,
     "우리는 당신의 마음에 도전하려고 합니다. 당신의 대답은 무엇인가요?⚔️"},
    {SystemLanguage::Italian, NotificationLanguage::Italian, &NotificationTexts::TITLE_IT, &NotificationTexts::TEXT_IT,
     "Sfidiamo la tua mente; qual è la tua risposta? ⚔️"},
    // Only the general Chinese value picks the Chinese texts.
    {SystemLanguage::ChineseSimplified, NotificationLanguage::English, &NotificationTexts::TITLE_ENG,
     &NotificationTexts::TEXT_ENG, "We challenge your mind; what's your answer? ⚔️"},
    {SystemLanguage::ChineseTraditional, NotificationLanguage::English, &NotificationTexts::TITLE_ENG,
     &NotificationTexts::TEXT_ENG, "We challenge your mind; what's your answer? ⚔️"},
    {SystemLanguage::Unknown, NotificationLanguage::English, &NotificationTexts::TITLE_ENG, &NotificationTexts::TEXT_ENG,
     "We challenge your mind; what's your answer? ⚔️"},
};

TEST(NotificationTextsTest, EachPhoneLanguageSelectsItsOwnPairOfLists) {
  for (const SelectionCase& c : kSelection) {
    SCOPED_TRACE(c.firstTitle);
    EXPECT_EQ(lateral::SelectNotificationList(c.phone), c.expected);

    // Must come before the scene is built: the catalogue is read in the constructor, and the check
    // for an empty log below is about that reading.
    engine::Debug::ClearLines();
    ScriptedNotifications service;
    ReminderScene game(&service, c.phone);
    ASSERT_EQ(NotificationTexts::instance, game.texts) << "registered when created";
    EXPECT_EQ(game.texts->selectedLanguage(), c.expected);
    // Compares addresses, not contents, so a copy with equal texts would fail.
    EXPECT_EQ(game.texts->TITLE_SELECTED, &(game.texts->*c.titles)) << "refers to the language's list, no copy";
    EXPECT_EQ(game.texts->TEXT_SELECTED, &(game.texts->*c.texts));
    ASSERT_EQ(game.texts->TITLE_SELECTED->size(), 15u);
    EXPECT_EQ(game.texts->TITLE_SELECTED->front(), c.firstTitle);
    EXPECT_TRUE(engine::Debug::Lines().empty()) << engine::Debug::Lines().front();
  }
  // The loop has destroyed its last scene here, so this sees the state after teardown.
  EXPECT_EQ(NotificationTexts::instance, nullptr) << "a torn-down scene must not leave the instance dangling";
}

TEST(NotificationTextsTest, APhoneWithoutALocaleServiceGetsEnglish) {
  ScriptedNotifications service;
  // Starts in Korean on purpose: the English list found at the end can then only come from the
  // second selection, not be left over from the first.
  ReminderScene game(&service, SystemLanguage::Korean);
  // Takes effect because the scene reads this very Services object; if it kept a copy, the Korean
  // list would be selected again.
  game.services.locale = nullptr;
  game.texts->SetNotificationList();
  EXPECT_EQ(game.texts->TITLE_SELECTED, &game.texts->TITLE_ENG);
}

// --- Catalogue files ------------------------------------------------------------------------

TEST(NotificationCatalogueTest, EveryLanguageHasFifteenFilledRowsAndKeepsTheSharedRows) {
  ScriptedNotifications service;
  ReminderScene game(&service, SystemLanguage::English);
  const NotificationTexts& t = *game.texts;
  const auto& titleEn = t.Titles(NotificationLanguage::English);
  const auto& textEn = t.Texts(NotificationLanguage::English);
  ASSERT_EQ(titleEn.size(), 15u);
  // Walks through all languages, English included. For English the comparison of shared rows is
  // trivially true, but the size and empty-row checks still count.
  for (NotificationLanguage language : lateral::kNotificationLanguages) {
    const auto& titles = t.Titles(language);
    const auto& texts = t.Texts(language);
    SCOPED_TRACE(std::string(lateral::CatalogueCode(language)));
    ASSERT_EQ(titles.size(), 15u);
    ASSERT_EQ(texts.size(), 15u);
    for (int row = 0; row < 15; ++row) {
      EXPECT_FALSE(titles[row].empty()) << "title row " << row;
      EXPECT_FALSE(texts[row].empty()) << "text row " << row;
    }
    // The clock faces, the two picture sums and the row of animals read the same everywhere.
    EXPECT_EQ(titles[14], titleEn[14]);
    for (int row : {9, 10, 12}) EXPECT_EQ(texts[row], textEn[row]) << "text row " << row;
    // English compared with itself would fail every check below.
    if (language == NotificationLanguage::English) continue;
    // Everything else is translated: a row left in English is a slip in the file.
    for (int row = 0; row < 15; ++row) {
      if (row != 14) {
        EXPECT_NE(titles[row], titleEn[row]) << "title row " << row << " left in English";
      }
      // The text rows left out are those required to be equal above. Adding a shared row means
      // changing both places, or one of the checks fails.
      if (row != 9 && row != 10 && row != 12) {
        EXPECT_NE(texts[row], textEn[row]) << "text row " << row << " left in English";
      }
    }
  }
  EXPECT_EQ(textEn[9], "\n⛵️ + ⛵️ + ⛵️ = 12\n⛵️ + ⚓️ + ⚓️ = 8\n⚓️ + 🛶 + 🛶 = 12\n⛵️ + 🛶 x ⚓️ = ❓")
      << "\\n in the file is a line break in the text";
}

TEST(NotificationCatalogueTest, EveryFileReadsWithoutProblems) {
  for (NotificationLanguage language : lateral::kNotificationLanguages) {
    const std::string path =
        std::string(LATERAL_ASSET_DIR) + "/notifications/" + std::string(lateral::CatalogueCode(language)) + ".json";
    lateral::NotificationMessages messages;
    std::vector<std::string> problems;
    EXPECT_TRUE(lateral::ReadNotificationMessages(path, messages, problems)) << path << ": " << problems.front();
    EXPECT_EQ(messages.titles.size(), 15u) << path;
  }
}

// A valid file with one fault put in by `spoil`.
std::string SpoiledCatalogue(const std::function<void(nlohmann::json&)>& spoil) {
  // Starts from 15 filled rows, so the change made by `spoil` is the only fault and the reported
  // problem can be tied to it.
  nlohmann::json doc = {{"language", "Test"}, {"messages", nlohmann::json::array()}};
  for (int row = 0; row < 15; ++row)
    doc["messages"].push_back({{"title", "title " + std::to_string(row)}, {"text", "text " + std::to_string(row)}});
  spoil(doc);
  return doc.dump();
}

TEST(NotificationCatalogueTest, ABrokenFileIsRefusedWithTheFileAndRowNamed) {
  struct Case {
    const char* fault;
    std::string json;
    const char* problem;
  };
  // The first two faults are written out by hand, because dump() produces well-formed JSON and
  // could not express them. In the second, the byte C3 opens a two-byte UTF-8 character but 28
  // cannot continue it.
  const Case cases[] = {
      {"not JSON", "{\"messages\": [", "xx.json: not valid JSON"},
      {"ill-formed UTF-8", "{\"messages\": [{\"title\": \"\xC3\x28\", \"text\": \"x\"}]}", "xx.json: not valid JSON"},
      {"no list", SpoiledCatalogue([](nlohmann::json& d) { d["messages"] = "none"; }), "xx.json: expected an object"},
      {"a row short", SpoiledCatalogue([](nlohmann::json& d) { d["messages"].erase(14); }), "has 14 rows, expected 15"},
      {"a row too many", SpoiledCatalogue([](nlohmann::json& d) { d["messages"].push_back(d["messages"][0]); }),
       "has 16 rows, expected 15"},
      {"title missing", SpoiledCatalogue([](nlohmann::json& d) { d["messages"][3].erase("title"); }),
       "xx.json: messages[3]: \"title\" is missing"},
      {"text empty", SpoiledCatalogue([](nlohmann::json& d) { d["messages"][5]["text"] = ""; }),
       "xx.json: messages[5]: \"text\" is empty"},
      {"text a number", SpoiledCatalogue([](nlohmann::json& d) { d["messages"][7]["text"] = 7; }),
       "xx.json: messages[7]: \"text\" is not a text"},
      {"row not an object", SpoiledCatalogue([](nlohmann::json& d) { d["messages"][2] = "title, text"; }),
       "xx.json: messages[2]: expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Filled beforehand so that the last check can tell an untouched result from one that was
    // emptied or partly overwritten.
    lateral::NotificationMessages messages{{"kept"}, {"kept"}};
    std::vector<std::string> problems;
    EXPECT_FALSE(lateral::ParseNotificationMessages(c.json, "xx.json", messages, problems));
    // Has to stop the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(problems.empty());
    // A substring is enough: the cases fix the file, the row and the kind of fault but leave the
    // rest of the wording free.
    EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    EXPECT_EQ(messages.titles, std::vector<std::string>{"kept"}) << "nothing half-read is handed out";
  }
}

TEST(NotificationCatalogueTest, ALanguageWhoseFileIsBrokenGetsTheEnglishMessages) {
  TempAssets assets;
  // Only the English file is whole. Turkish is cut off and the remaining languages have no file,
  // which gives two different kinds of failure in one scene.
  assets.Copy("en");
  assets.Write("tr", "{\"messages\": [ {\"title\": \"Zihnine");  // cut off mid-file
  engine::Debug::ClearLines();
  ScriptedNotifications service;
  ReminderScene game(&service, SystemLanguage::Turkish, assets.path());
  // The selection still points at the Turkish list; it is the contents of that list that were
  // filled with the English rows, as the next two lines show.
  EXPECT_EQ(game.texts->TITLE_SELECTED, &game.texts->TITLE_TR);
  EXPECT_EQ(game.texts->TITLE_TR, game.texts->TITLE_ENG);
  EXPECT_EQ(game.texts->TEXT_TR, game.texts->TEXT_ENG);
  EXPECT_TRUE(LogMentions("tr.json: not valid JSON"));
  // German is reported although the phone is Turkish, so reading is not limited to the phone's own
  // language.
  EXPECT_TRUE(LogMentions("de.json: cannot be opened"));

  game.Start();
  EXPECT_EQ(service.scheduled.size(), 8u) << "the Turkish player still gets reminders";
}

// --- Fire times -----------------------------------------------------------------------------

TEST(ReminderFireTimesTest, EightRemindersAtTheSameTimeOfDay) {
  // In UTC each day has 86400 seconds, so the expected times can be plain multiples of kDay.
  LocalZone utc("UTC0");
  const std::array<int64_t, 8> expected = {kStart + 1 * kDay,  kStart + 3 * kDay,  kStart + 5 * kDay,
                                           kStart + 7 * kDay,  kStart + 14 * kDay, kStart + 30 * kDay,
                                           kStart + 45 * kDay, kStart + 60 * kDay};
  EXPECT_EQ(lateral::ReminderFireTimes(kStart), expected);
}

TEST(ReminderFireTimesTest, ADaylightSavingChangeKeepsTheLocalClockTime) {
  // The sign in a POSIX rule is reversed: CET-1 is one hour ahead of UTC. Summer time adds an hour
  // from the last Sunday in March, at the default 02:00, to the last Sunday in October at 03:00.
  LocalZone cet("CET-1CEST,M3.5.0,M10.5.0/3");
  struct Case {
    const char* what;
    int64_t start;
    int days;
    int64_t fire;
  };
  // The expected gaps are not whole multiples of 24 hours across a change: the first is 14 days
  // less 3600 seconds, the second 14 days plus 3600, and the third 82800 seconds, a day of 23
  // hours.
  const Case cases[] = {
      {"10:00 in winter, 14 days later 10:00 in summer", 1710925200, 14, 1712131200},
      {"10:00 in summer, 14 days later 10:00 in winter", 1729411200, 14, 1730624400},
      {"23:30 the evening before the change", 1711837800, 1, 1711920600},
      {"no change in between", kStart, 30, kStart + 30 * kDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lateral::AddLocalDays(c.start, c.days), c.fire);
  }
  // And every slot of a start a week before the spring change keeps 10:00 local.
  const int64_t start = 1710925200 - 7 * kDay;
  // The first five slots, up to 14 days, still fall in winter time and the last three, from 30
  // days on, in summer time, so both sides of the change are covered by one start.
  const std::array<int64_t, 8> fires = lateral::ReminderFireTimes(start);
  for (int slot = 0; slot < 8; ++slot) {
    std::time_t t = fires[slot];
    std::tm local{};
    localtime_r(&t, &local);
    // Minutes since midnight, so 10:00 is 600; a slot that ignored the change would show 660.
    EXPECT_EQ(local.tm_hour * 60 + local.tm_min, 10 * 60) << "slot " << slot;
  }
}

// --- Scheduler ------------------------------------------------------------------------------

TEST(MobileNotificationManagerTest, StartRegistersTheChannelCancelsAndSchedulesEightSlots) {
  LocalZone utc("UTC0");
  ScriptedNotifications service;
  ReminderScene game(&service, SystemLanguage::Korean);
  game.Start();

  const std::vector<std::string> expectedCalls = {"channel", "cancelAll", "send", "send", "send", "send",
                                                  "send",    "send",      "send", "send"};
  // The order matters, not just the set of calls. The channel has to exist before something is
  // sent to it, and a cancelAll after the sends would wipe the new reminders. ASSERT also guards
  // the index into the calls below.
  ASSERT_EQ(service.CallNames(), expectedCalls);

  const engine::NotificationChannel& ch = service.channel;
  EXPECT_EQ(ch.id, "default_channel");
  EXPECT_EQ(ch.name, "Default Channel");
  EXPECT_EQ(ch.description, "For Generic Notifications");
  EXPECT_EQ(ch.importance, 3);
  EXPECT_FALSE(ch.canBypassDoNotDisturb);
  EXPECT_FALSE(ch.canShowBadge);
  EXPECT_FALSE(ch.enableLights);
  EXPECT_FALSE(ch.enableVibration);
  EXPECT_EQ(ch.lockScreenVisibility, 0);
  EXPECT_TRUE(ch.vibrationPattern.empty());
  EXPECT_EQ(game.manager->defaultNotificationChannel.id, "default_channel");

  const int days[8] = {1, 3, 5, 7, 14, 30, 45, 60};
  const auto& titles = game.texts->TITLE_KOR;
  const auto& texts = game.texts->TEXT_KOR;
  for (int slot = 0; slot < 8; ++slot) {
    // The first two calls are the channel and cancelAll, so slot 0 is call 2 and slot 7 is call 9.
    const ScriptedNotifications::Call& send = service.calls[2 + slot];
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(send.channelId, "default_channel");
    EXPECT_EQ(send.notification.fireTime, kStart + days[slot] * kDay);
    EXPECT_EQ(send.notification.smallIcon, "icon_small");
    EXPECT_EQ(send.notification.largeIcon, "icon_large");
    EXPECT_EQ(send.notification.style, engine::NotificationStyle::BigText);
    EXPECT_EQ(game.manager->identifiers[slot], send.id);
    // The row is drawn at random, so it is found back from the title and then used to look up the
    // text. This relies on the titles of a language being distinct.
    const auto row = std::find(titles.begin(), titles.end(), send.notification.title);
    ASSERT_NE(row, titles.end()) << "a Korean title";
    EXPECT_EQ(send.notification.text, texts[row - titles.begin()]) << "title and text of one row";
  }
}

TEST(MobileNotificationManagerTest, TitleAndTextAlwaysComeFromTheSameRow) {
  ScriptedNotifications service;
  ReminderScene game(&service, SystemLanguage::Japanese);
  game.Start();
  const auto& titles = *game.texts->TITLE_SELECTED;
  const auto& texts = *game.texts->TEXT_SELECTED;
  // One flag per catalogue row; fewer than 15 set at the end means some row was not drawn.
  std::vector<bool> rowSeen(15, false);
  // Together with the 8 draws at the start this makes 308. If rows are drawn evenly, one given row
  // stays out with a chance of (14/15)^308, less than one in a billion.
  for (int i = 0; i < 300; ++i) game.manager->SendScheduledNotification(i % 8, 1);  // each call draws anew
  for (const ScriptedNotifications::Call& c : service.calls) {
    // The slots already hold reminders after Start, so the repeated calls arrive as updates;
    // counting sends alone would miss nearly all draws.
    if (c.what != "send" && c.what != "update") continue;
    const auto row = std::find(titles.begin(), titles.end(), c.notification.title);
    ASSERT_NE(row, titles.end()) << c.notification.title;
    EXPECT_EQ(c.notification.text, texts[row - titles.begin()]);
    rowSeen[row - titles.begin()] = true;
  }
  EXPECT_EQ(std::count(rowSeen.begin(), rowSeen.end(), true), 15) << "every row can be drawn, the last one too";
}

TEST(MobileNotificationManagerTest, TwoStartsOnOneDayLeaveExactlyTheEightOfTheSecond) {
  LocalZone utc("UTC0");
  int64_t now = kStart;
  // The clock is captured by reference, so moving `now` further down moves the time of this same
  // service.
  headless::MemoryNotifications service([&] { return now; });
  {
    // The inner block ends the first scene while the service lives on, as a phone keeps its
    // reminders after the game is closed.
    ReminderScene first(&service, SystemLanguage::English);
    first.Start();
    ASSERT_EQ(service.pending().size(), 8u);
  }
  now = kStart + 3 * 60 * 60;  // the player comes back three hours later
  ReminderScene second(&service, SystemLanguage::English);
  second.Start();
  // Without the cancelAll of the second start there would be 16 here.
  ASSERT_EQ(service.pending().size(), 8u);
  const int days[8] = {1, 3, 5, 7, 14, 30, 45, 60};
  for (int slot = 0; slot < 8; ++slot) {
    // Measured from the later `now`; a reminder left from the first start would be three hours too
    // early.
    EXPECT_EQ(service.pending()[slot].notification.fireTime, now + days[slot] * kDay) << "slot " << slot;
    EXPECT_EQ(service.pending()[slot].id, second.manager->identifiers[slot]);
  }
  EXPECT_EQ(service.channels().count("default_channel"), 1u);
}

// At a start no slot holds an identifier yet, so each starts out with 0, which is somebody else's:
// an old reminder already shown, or (when the phone numbers from 0) slot 0's brand-new one.
// Updating or cancelling it in the slot's place would leave fewer than eight reminders.
TEST(MobileNotificationManagerTest, AnIdentifierTheSlotDidNotGetIsNeverUpdatedOrCancelled) {
  struct Case {
    const char* what;
    std::map<int, NotificationStatus> answers;
  };
  // A scheduler that trusted the initial 0 would go wrong differently in each case. In the first,
  // later slots would find 0 Scheduled and update slot 0's reminder; in the second they would find
  // it Delivered and cancel it.
  const Case cases[] = {
      {"identifier 0 is slot 0's new reminder", {}},
      {"identifier 0 was shown last week", {{0, NotificationStatus::Delivered}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedNotifications service;
    // The answer for 0 stays Delivered even after slot 0 has been sent under that number, because
    // answers override the map.
    service.answers = c.answers;
    ReminderScene game(&service, SystemLanguage::English);
    game.Start();
    EXPECT_EQ(service.scheduled.size(), 8u);
    const auto names = service.CallNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "send"), 8);
    EXPECT_EQ(std::count(names.begin(), names.end(), "update"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "cancel"), 0);
  }
}

TEST(MobileNotificationManagerTest, ASlotHoldingItsReminderFollowsTheServicesStatus) {
  LocalZone utc("UTC0");
  struct Case {
    NotificationStatus status;
    std::vector<std::string> calls;
    bool newIdentifier;
  };
  // The calls and whether the identifier changes go together: an update keeps it, a send brings a
  // new one, and an unavailable service leaves the slot as it was.
  const Case cases[] = {
      {NotificationStatus::Scheduled, {"update"}, false},
      // Already shown: it goes, and the slot gets a fresh reminder instead of none.
      {NotificationStatus::Delivered, {"cancel", "send"}, true},
      {NotificationStatus::Unknown, {"send"}, true},
      {NotificationStatus::Unavailable, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    ScriptedNotifications service;
    ReminderScene game(&service, SystemLanguage::English);
    game.Start();
    const int held = game.manager->identifiers[2];
    service.answers[held] = c.status;
    // Removing the entry leaves 7, and the send that follows brings it back to 8. If it stayed,
    // the final count would be 9.
    if (c.status == NotificationStatus::Unknown) service.scheduled.erase(held);  // the phone lost it
    // Drops the ten calls of the start, so that the comparison sees only those made for this one
    // slot.
    service.calls.clear();
    // Moves the clock so the new fire time cannot be mistaken for the old one: slot 2 was due 5
    // days after kStart and is now due half a day later.
    service.now += kDay / 2;
    game.manager->SendScheduledNotification(2, 5);
    EXPECT_EQ(service.CallNames(), c.calls);
    // Updates and cancels must name the identifier the slot held; a send has no earlier identifier
    // to compare with.
    if (!c.calls.empty() && c.calls.front() != "send") {
      EXPECT_EQ(service.calls.front().id, held);
    }
    EXPECT_EQ(game.manager->identifiers[2] != held, c.newIdentifier);
    EXPECT_EQ(service.scheduled.size(), 8u) << "still one reminder per slot";
    // The last call is the send or the update, which carries the notification. A cancel carries
    // none, but it is followed by a send.
    if (!service.calls.empty()) {
      EXPECT_EQ(service.calls.back().notification.fireTime, service.now + 5 * kDay);
    }
  }
}

TEST(MobileNotificationManagerTest, SlotDecisions) {
  struct Case {
    bool held;
    NotificationStatus status;
    SlotAction action;
  };
  // The full table of held or not against the four statuses. Without a held identifier the status
  // can merely stop the send, when it is Unavailable; it cannot lead to an update or a cancel.
  const Case cases[] = {
      {false, NotificationStatus::Unknown, SlotAction::Send},
      {false, NotificationStatus::Scheduled, SlotAction::Send},
      {false, NotificationStatus::Delivered, SlotAction::Send},
      {false, NotificationStatus::Unavailable, SlotAction::Skip},
      {true, NotificationStatus::Unknown, SlotAction::Send},
      {true, NotificationStatus::Scheduled, SlotAction::Update},
      {true, NotificationStatus::Delivered, SlotAction::CancelAndSend},
      {true, NotificationStatus::Unavailable, SlotAction::Skip},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lateral::DecideSlotAction(c.held, c.status), c.action)
        << "held " << c.held << ", status " << static_cast<int>(c.status);
}

TEST(MobileNotificationManagerTest, AnUnavailableServiceGetsNoRemindersAndNoFuss) {
  ScriptedNotifications service;
  service.unavailable = true;
  ReminderScene game(&service, SystemLanguage::English);
  // Cleared after the scene is built, so what is checked is that Start adds no lines.
  engine::Debug::ClearLines();
  game.Start();
  // The channel and cancelAll are still requested, because the status is asked slot by slot and
  // stops just the sends.
  EXPECT_EQ(service.CallNames(), (std::vector<std::string>{"channel", "cancelAll"}));
  EXPECT_TRUE(engine::Debug::Lines().empty());
}

TEST(MobileNotificationManagerTest, WithoutTextsNothingIsScheduledAndTheLogSaysWhy) {
  {
    ScriptedNotifications service;
    ReminderScene game(&service, SystemLanguage::English, LATERAL_ASSET_DIR, /*withTexts=*/false);
    // Here the message is expected from Start, so the log is cleared after construction; in the
    // second block one is expected from loading, so it is cleared before.
    engine::Debug::ClearLines();
    game.Start();
    EXPECT_EQ(service.CallNames(), (std::vector<std::string>{"channel", "cancelAll"}));
    EXPECT_TRUE(LogMentions("no NotificationTexts"));
  }
  {
    // The folder exists but holds no files, so English, which the other languages fall back on, is
    // missing as well.
    TempAssets empty;  // no catalogue files at all
    ScriptedNotifications service;
    engine::Debug::ClearLines();
    ReminderScene game(&service, SystemLanguage::English, empty.path());
    EXPECT_TRUE(LogMentions("en.json: cannot be opened"));
    game.Start();
    EXPECT_EQ(service.CallNames(), (std::vector<std::string>{"channel", "cancelAll"}));
    EXPECT_TRUE(LogMentions("reminder texts are missing"));
  }
}

TEST(MobileNotificationManagerTest, ReminderClassesResolveByName) {
  ScriptedNotifications service;
  ReminderScene game(&service, SystemLanguage::English);
  // The names are looked up as strings, so renaming a class without keeping its registered name
  // fails here rather than when something is loaded by name.
  for (const char* name : {"NotificationTexts", "MobileNotificationManager", "MobileNotificationManagerIOS"})
    EXPECT_NE(game.registry.Find(name), nullptr) << name;
  ASSERT_NE(game.registry.Find("NotificationTexts")->FindOperation("SetNotificationList"), nullptr);
}

// --- The game scene ---------------------------------------------------------------------------

// The real main scene, started headless as a player's phone would start it.
struct GameStart {
  // Options is static because it runs in the initializer list, before `host` exists.
  GameStart(SystemLanguage language, const std::string& storePath, int64_t epoch) : host(Options(language, storePath, epoch), RealGameHooks()) {}
  static HostOptions Options(SystemLanguage language, const std::string& storePath, int64_t epoch) {
    // Takes the usual settings of the real game and changes three: language, save path and the
    // time at which the headless clock starts.
    HostOptions o = RealGameOptions();
    o.language = language;
    o.storePath = storePath;
    o.headlessEpoch = epoch;
    return o;
  }
  GameHost host;
};

TEST(RemindersInTheGame, AStartOfTheGameSchedulesEightInThePhonesLanguage) {
  LocalZone utc("UTC0");
  struct Case {
    SystemLanguage phone;
    ListMember titles, texts;
  };
  const Case cases[] = {{SystemLanguage::German, &NotificationTexts::TITLE_DE, &NotificationTexts::TEXT_DE},
                        {SystemLanguage::Japanese, &NotificationTexts::TITLE_JP, &NotificationTexts::TEXT_JP},
                        {SystemLanguage::ChineseTraditional, &NotificationTexts::TITLE_ENG, &NotificationTexts::TEXT_ENG}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phone));
    // Fixes the random draws so that a failure shows the same rows when the test is run again.
    engine::Random::InitState(7);
    GameStart game(c.phone, "", kStart);
    ASSERT_TRUE(game.host.Start());
    ASSERT_NE(NotificationTexts::instance, nullptr) << "no catalogue in the main scene";
    // pending() belongs to the in-memory service and not to the common interface, hence the cast;
    // the check after it fails if the host was given another service.
    const auto* memory = dynamic_cast<headless::MemoryNotifications*>(game.host.services().notifications);
    ASSERT_NE(memory, nullptr);
    ASSERT_EQ(memory->pending().size(), 8u);
    const auto& titles = NotificationTexts::instance->*c.titles;
    const auto& texts = NotificationTexts::instance->*c.texts;
    for (size_t slot = 0; slot < 8; ++slot) {
      const headless::MemoryNotifications::Entry& e = memory->pending()[slot];
      EXPECT_EQ(e.channelId, "default_channel");
      const auto row = std::find(titles.begin(), titles.end(), e.notification.title);
      ASSERT_NE(row, titles.end()) << e.notification.title;
      EXPECT_EQ(e.notification.text, texts[row - titles.begin()]);
      // Uses the game's own table of days. The scheduler test above spells the days out, so a
      // changed table is noticed there and not here.
      EXPECT_EQ(e.notification.fireTime, kStart + lateral::kReminderDays[slot] * kDay);
    }
    EXPECT_EQ(memory->channels().count("default_channel"), 1u);
  }
}

TEST(RemindersInTheGame, ASecondStartOnTheSameSaveReplacesTheEight) {
  LocalZone utc("UTC0");
  // Outlives both starts, so the second finds the save of the first; the folder is removed when
  // the test ends.
  TempAssets dir;  // a folder of the test's own for the save
  const std::string save = dir.path() + "/save.db";
  std::vector<std::vector<int>> ids;
  for (int start = 0; start < 2; ++start) {
    // Rebuilt in each pass: the first game is destroyed before the second opens the same save,
    // with its clock one hour later.
    GameStart game(SystemLanguage::German, save, kStart + start * 3600);
    ASSERT_TRUE(game.host.Start());
    // ReadSchedule reads the file and not the running game, so the schedule must be written first.
    game.host.Save();
    std::vector<int> these;
    for (const services::ScheduledNotification& n : services::ReadSchedule(save)) {
      EXPECT_EQ(n.channel, "default_channel");
      EXPECT_NE(std::find(NotificationTexts::instance->TITLE_DE.begin(), NotificationTexts::instance->TITLE_DE.end(),
                          n.notification.title),
                NotificationTexts::instance->TITLE_DE.end())
          << n.notification.title;
      // One day is the shortest delay. In the second pass a leftover from the first start due at
      // kStart + kDay would be 3600 seconds too early and fail.
      EXPECT_GE(n.notification.fireTime, kStart + start * 3600 + kDay);
      these.push_back(n.id);
    }
    EXPECT_EQ(these.size(), 8u) << "start " << start;
    ids.push_back(these);
  }
  // No identifier may appear in both starts. This shows that all eight were replaced, and it also
  // requires the numbering to go on after a restart instead of beginning again.
  for (int id : ids[1]) EXPECT_EQ(std::count(ids[0].begin(), ids[0].end(), id), 0) << "kept from the first start: " << id;
}

}  // namespace
