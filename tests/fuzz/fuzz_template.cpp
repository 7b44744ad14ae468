// Fuzzes the template loader: any text is parsed and checked; a template that passes is also
// instantiated and run for a few frames, then destroyed. Nothing may crash or leak.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/register_game.h"
#include "platform/engine/log.h"
#include "platform/engine/pictures.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/template.h"
#include "platform/headless/memory_store.h"

namespace {

struct Fixture {
  engine::Registry registry;
  engine::AssetNames names;
  headless::MemoryStore store;
  engine::Services services;
  Fixture() {
    engine::Debug::SetEcho(false);
    engine::RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    engine::PictureCatalogue pictures;
    std::string error;
    if (pictures.LoadAssetDir(LATERAL_ASSET_DIR, &error)) names.pictures = pictures.Names();
    services.store = &store;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;  // expensive set-up once
  engine::Debug::ClearLines();
  std::vector<engine::LoadProblem> problems;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto tmpl = engine::Template::Parse(text, "fuzz.json", fixture.registry, &fixture.names, problems);
  if (!tmpl) return 0;
  engine::Scene scene(fixture.registry, fixture.services);
  engine::GameObject* root = scene.Instantiate(tmpl);
  for (int i = 0; i < 3; ++i) scene.Frame(1.0 / 60);
  if (root) scene.Destroy(root);
  scene.Frame(1.0 / 60);
  return 0;
}
