// Every JSON file the game reads may be damaged or hand-made. A number out of range, nesting far
// deeper than any real file, or an enormous text is a clear error naming the file, never an
// exception, a stack overflow or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/register_game.h"
#include "notifications/notification_catalogue_file.h"
#include "platform/engine/json_text.h"
#include "platform/engine/log.h"
#include "platform/engine/pictures.h"
#include "platform/engine/registry.h"
#include "platform/engine/template.h"
#include "platform/services/config_file.h"

namespace {

// One reader of the game: the document it reads with "@" where the hostile value goes, and a way
// to read a text as that file. Returns the error it gives ("" if it accepted the text).
struct Reader {
  // Only shown in the trace of a failed check, so the wording is free.
  const char* what;
  const char* document;
  // A std::function, so that the configuration reader can be wrapped in a lambda that adds the
  // file name it is to report.
  std::function<std::string(const std::string& text)> read;
};

// Built once, on the first call, and shared by the template tests afterwards. It needs the
// engine's types as well as the game's, since the levels read here use components such as Image.
const engine::Registry& GameRegistry() {
  static engine::Registry registry = [] {
    engine::Registry r;
    engine::RegisterEngineTypes(r);
    RegisterGameTypes(r);
    return r;
  }();
  return registry;
}

// One line for each problem. The result is empty exactly when the list is, which is how a test
// tells that a text was accepted.
std::string Problems(const std::vector<engine::LoadProblem>& problems) {
  std::string all;
  for (const auto& p : problems) all += p.ToString() + "\n";
  return all;
}

// The parsed template is dropped; the problems alone are the answer.
std::string ReadTemplate(const std::string& text) {
  std::vector<engine::LoadProblem> problems;
  engine::Template::Parse(text, "Levels/Level3.json", GameRegistry(), nullptr, problems);
  return Problems(problems);
}

// The outer template is fixed and sound, so the hostile text reaches the parser only through the
// include.
std::string ReadIncludingTemplate(const std::string& included) {
  // Gives the same text for whatever resource is asked for. The name put into file is the one the
  // included text goes by.
  const engine::IncludeReader includes = [&](const std::string&, std::string& file, std::string& text) {
    file = "MainScene/Settings.json";
    text = included;
    return true;
  };
  std::vector<engine::LoadProblem> problems;
  engine::Template::Parse(R"({ "name": "Main", "children": [ { "include": "MainScene/Settings" } ] })", "MainScene.json",
                          GameRegistry(), nullptr, problems, &includes);
  return Problems(problems);
}

// LoadFromText's own result is not looked at: the error stays "" unless the catalogue writes one.
std::string ReadPictures(const std::string& text) {
  engine::PictureCatalogue pictures;
  std::string error;
  pictures.LoadFromText(text, "pictures/levels_1_10.json", &error);
  return error;
}

// The file name is a parameter because two rows of the table use this reader, for the shipped
// configuration and for the player's settings.
std::string ReadConfig(const std::string& text, const char* file) {
  services::ConfigFile config;
  std::vector<std::string> errors;
  config.LoadText(text, file, &errors);
  std::string all;
  for (const auto& e : errors) all += e + "\n";
  return all;
}

std::string ReadReminders(const std::string& text) {
  lateral::NotificationMessages messages;
  std::vector<std::string> problems;
  lateral::ParseNotificationMessages(text, "notifications/en.json", messages, problems);
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  return all;
}

// The hostile value lands in a different kind of place in each row: a plain field, an element of
// an array, a title. The same four errors are expected everywhere, so the limits must hold
// whatever the field would normally take.
const Reader kReaders[] = {
    {"a level", R"({ "name": "Level3", "components": [ { "type": "Image", "alpha": @ } ] })", ReadTemplate},
    {"an included template", R"({ "name": "Settings", "pos": [@, 0] })", ReadIncludingTemplate},
    {"a picture file", R"({ "sun": { "file": "sun.png", "border": [@, 0, 0, 0] } })", ReadPictures},
    {"the configuration", R"({ "adsSdkKey": @ })", [](const std::string& t) { return ReadConfig(t, "config/lateral.json"); }},
    {"the player's settings file", R"({ "feedbackUrl": @ })",
     [](const std::string& t) { return ReadConfig(t, "Lateral/lateral.json"); }},
    {"the reminder texts", R"({ "messages": [ { "title": @, "text": "x" } ] })", ReadReminders},
};

// The value is a std::string because two of the rows are built at run time, one from brackets and
// one from a million letters.
struct Hostile {
  const char* what;
  std::string value;
  const char* expected;  // part of the error
};

// Nested(3) gives "[[[]]]": well-formed JSON, so depth is the one thing to object to. The depth
// must not be negative, as the cast would turn it into a huge length.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

TEST(JsonReaders, HostileValuesAreClearErrorsNamingTheFile) {
  // Quiet while the errors are provoked on purpose. The checks below are EXPECTs, which do not
  // leave the test, so a failed one still reaches the line that turns the echo on again.
  engine::Debug::SetEcho(false);
  const Hostile hostile[] = {
      {"a number beyond a double", "1e400", "number out of range"},
      {"a negative one", "-1e400", "number out of range"},
      {"nesting 10,000 deep", Nested(10000), "nested deeper than 100 levels"},
      {"a text of a million bytes", "\"" + std::string(1 << 20, 'q') + "\"", "a text longer than 16384 bytes"},
  };
  for (const Reader& reader : kReaders) {
    for (const Hostile& h : hostile) {
      SCOPED_TRACE(std::string(reader.what) + ", " + h.what);
      std::string text = reader.document;
      // For the level and the first value this gives "alpha": 1e400, with no quotes added; a value
      // that is to be a text brings its own.
      text.replace(text.find('@'), 1, h.value);
      const std::string error = reader.read(text);
      // Only the first 300 characters are printed, in case an error quotes the hostile text.
      EXPECT_NE(error.find(h.expected), std::string::npos) << error.substr(0, 300);
      EXPECT_NE(error.find(".json"), std::string::npos) << "names the file: " << error.substr(0, 300);
      EXPECT_NE(error.find("line 1"), std::string::npos) << "and the place: " << error.substr(0, 300);
    }
  }
  engine::Debug::SetEcho(true);
}

TEST(JsonReaders, RealFilesStayWellInsideTheLimits) {
  // Nesting up to the limit and a long question are still read.
  std::string text = R"({ "name": "Level3", "components": [ { "type": "Image", "color": [1, 1, 1, 1] } ], "tag": "@" })";
  // Exactly the limit, which must still pass: a text is refused when it is longer, not when it is
  // equal.
  text.replace(text.find('@'), 1, std::string(engine::kMaxJsonTextBytes, 'q'));
  EXPECT_EQ(ReadTemplate(text), "");
  nlohmann::json doc;
  std::string error;
  EXPECT_TRUE(engine::ParseJson(Nested(engine::kMaxJsonDepth), &doc, &error)) << error;
  // One level more than the line above, so the two together pin the limit from both sides.
  EXPECT_FALSE(engine::ParseJson(Nested(engine::kMaxJsonDepth + 1), &doc, &error));
  // Brackets inside texts and comments are not nesting.
  EXPECT_TRUE(engine::ParseJson("// [[[[\n{ \"a\": \"" + std::string(500, '[') + "\" /* {{{{ */ }", &doc, &error)) << error;
}

TEST(JsonReaders, AQuestionOfAHundredMegabytesIsRefusedAtOnce) {
  std::string text = R"({ "name": "Level3", "tag": "@" })";
  text.replace(text.find('@'), 1, std::string(100u << 20, 'q'));
  // Column 28 is the opening quote of the long text: the name pair and its comma end at column 19,
  // and "tag": fills 21 to 26. The error points at where the text starts, not where it passed the
  // limit.
  EXPECT_NE(ReadTemplate(text).find("Levels/Level3.json: a text longer than 16384 bytes at line 1, column 28"),
            std::string::npos);
}

TEST(JsonReaders, ObjectsNestedThroughIncludesStopAtTheLimit) {
  // Each file nests 45 objects (90 levels of JSON, inside the per-file limit) and includes the next.
  auto chain = [](int depth, const std::string& next) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
      open += "{ \"name\": \"N" + std::to_string(i) + "\", \"children\": [";
      close += "] }";
    }
    return open + "{ \"include\": \"" + next + "\" }" + close;
  };
  const engine::IncludeReader includes = [&](const std::string& resource, std::string& file, std::string& text) {
    // Takes the last character as the part's number, so the parts must stay below ten.
    const int n = resource.back() - '0';
    file = "Deep/Part" + std::to_string(n) + ".json";
    // Parts 1 to 3 include the next one and part 4 ends the chain. The outer object and the first
    // two parts make 1 + 45 + 45 = 91 objects, so the limit of 100 is passed inside part 3
    // although no file is too deep by itself.
    text = n < 4 ? chain(45, "Deep/Part" + std::to_string(n + 1)) : R"({ "name": "Bottom" })";
    return true;
  };
  std::vector<engine::LoadProblem> problems;
  engine::Template::Parse(chain(1, "Deep/Part1"), "Deep.json", GameRegistry(), nullptr, problems, &includes);
  EXPECT_NE(Problems(problems).find("objects nested deeper than 100 levels"), std::string::npos) << Problems(problems);
}

TEST(JsonReaders, AFileLargerThanTheLimitIsNotRead) {
  const auto path = std::filesystem::temp_directory_path() / ("huge_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
  std::filesystem::remove(path);
  { std::ofstream(path) << " "; }
  // The stream above was a temporary and is closed by now. Growing the file makes it one byte too
  // large without writing 16 MB from here.
  std::filesystem::resize_file(path, engine::kMaxJsonFileBytes + 1);
  std::string text, error;
  EXPECT_FALSE(engine::ReadTextFile(path.string(), &text, &error));
  EXPECT_EQ(error, "is larger than 16 MB");
  std::filesystem::remove(path);
}

}  // namespace
