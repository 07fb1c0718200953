/*
 * Loads files below one root folder into shared assets and scenes. Assets are made at once on
 * request and cached by path and kind, while scene loads, scene unloads and asynchronous resource
 * loads are queued with the frame they were asked in. Step, hooked into the world's SceneStep
 * phase, works those queues off from the next frame on: loads first, then unloads, then resources.
 * Scenes are kept in the queues by handle, since one may be removed before its turn comes.
 */
#include "engine/data/Content.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneFile.h"
#include "engine/data/SceneManager.h"
#include "engine/data/TextAsset.h"

namespace engine {

namespace {

// Takes out, in request order, the requests made before this frame; those made in it
// (including by the work done on the ones taken) wait for the next.
template <class Request>
std::vector<std::unique_ptr<Request>> TakeDue(std::vector<std::unique_ptr<Request>>& queue, std::int64_t frame) {
  // A request made in frame 10 is left waiting when Step runs in frame 10 and is due in frame 11.
  // The queue is replaced before any request is worked on, so callbacks may add to it freely.
  std::vector<std::unique_ptr<Request>> due, waiting;
  for (auto& r : queue) (r->requestFrame < frame ? due : waiting).push_back(std::move(r));
  queue = std::move(waiting);
  return due;
}

}  // namespace

namespace fs = std::filesystem;

// One scene load in flight. The reader is empty until the first StepLoad, and built turns true
// once the reader has finished; the load can then stay queued for more frames until it may
// activate.
struct Content::SceneLoad {
  std::shared_ptr<AsyncOperation> op;
  int sceneHandle;
  int buildIndex;
  LoadSceneMode mode;
  bool immediate;
  std::int64_t requestFrame;
  std::unique_ptr<SceneReader> reader;
  bool built = false;
};

struct Content::SceneUnload {
  std::shared_ptr<AsyncOperation> op;
  int sceneHandle;
  std::int64_t requestFrame;
};

// One resource load in flight. The path is kept as given, relative to Resources/, and is first
// checked when LoadResource runs in Step.
struct Content::ResourceLoad {
  std::shared_ptr<ResourceRequest> op;
  std::string path;
  AssetKind kind;
  std::function<void(std::shared_ptr<Asset>)> onLoaded;
  std::int64_t requestFrame;
};

namespace {

// Holds the live Contents in the order they were made, which TryCurrent relies on. The constructor
// adds to it and the destructor takes out, so the pointers in it stay valid.
std::vector<Content*>& Instances() {
  static std::vector<Content*> instances;
  return instances;
}

Scene* SceneByHandle(World& world, int handle) {
  for (Scene* s : world.scenes())
    if (s->handle() == handle) return s;
  return nullptr;
}

// "Scenes/Main.json" gives "Main"; the folder and the last ending are dropped.
std::string StemOf(std::string_view path) { return fs::path(path).stem().string(); }

// The suffix keeps one file loaded as text apart from the same file loaded as a template. Make
// settles Any to a real kind before it stores, so no entry ends in "#any": such a request misses
// in LoadAsset and reads the file again before Make finds the cached instance.
const char* KindKey(AssetKind kind) {
  switch (kind) {
    case AssetKind::Text: return "#text";
    case AssetKind::Config: return "#config";
    case AssetKind::Template: return "#template";
    default: return "#any";
  }
}

}  // namespace

Content::Content(World& world, fs::path root) : world_(world), root_(std::move(root)) {
  Instances().push_back(this);
  world_.AddPhaseHook(FramePhase::SceneStep, Delegate<void()>(this, &Content::Step));
  ReadBuildList();
}

// The hook goes first, so Step cannot run on a Content being torn down. The list of all assets
// keeps them in memory through the Forget calls, so their fields can be cleared afterwards.
Content::~Content() {
  world_.RemovePhaseHook(FramePhase::SceneStep, Delegate<void()>(this, &Content::Step));
  std::erase(Instances(), this);
  std::vector<std::shared_ptr<Asset>> all;
  for (const auto& [key, asset] : assets_) all.push_back(asset);
  while (!assets_.empty()) Forget(assets_.begin()->second);
  // Assets that refer to each other would keep each other alive for ever.
  for (const auto& asset : all)
    if (const TypeInfo* info = TypeRegistry::Of(*asset)) info->ClearFields(info->Self<Asset>(*asset));
}

Content* Content::TryCurrent() {
  World* world = World::TryCurrent();
  auto& all = Instances();
  // Searching from the back makes the newest Content win when several share a world.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (&(*it)->world_ == world) return *it;
  return nullptr;
}

// ----- files -----

std::optional<fs::path> Content::Resolve(std::string_view path) const {
  // Normalising first means only paths that really leave the root are refused: "a/../b" becomes
  // "b" and passes, "a/../../b" becomes "../b" and does not.
  const fs::path relative = fs::path(path).lexically_normal();
  // Paths come from content files: they may name files below the root only.
  if (path.empty() || relative.is_absolute() || relative.has_root_name() || *relative.begin() == "..")
    return std::nullopt;
  return root_ / relative;
}

// An empty file gives an empty string, which callers can tell from nothing. Binary mode keeps the
// bytes as they are on disk.
std::optional<std::string> Content::ReadFile(std::string_view path) const {
  const auto full = Resolve(path);
  if (!full) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(*full, ec)) return std::nullopt;
  std::ifstream in(*full, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A missing build.json is no error and leaves the lists empty. The sections are independent, and a
// bad layer entry is skipped alone while the rest are still defined.
void Content::ReadBuildList() {
  const auto text = ReadFile("build.json");
  if (!text) return;
  ReadContext context("build.json");
  Json file;
  if (!context.Parse(*text, file)) return;
  if (!file.is_object()) {
    context.Expected("{\"scenes\": [...], \"layers\": {...}}", file);
    return;
  }
  if (auto scenes = file.find("scenes"); scenes != file.end()) {
    auto at = context.At(std::string_view("scenes"));
    FieldCodec<std::vector<std::string>>::Read(*scenes, buildScenes_, context);
  }
  if (auto preloaded = file.find("preloadedAssets"); preloaded != file.end()) {
    auto at = context.At(std::string_view("preloadedAssets"));
    FieldCodec<std::vector<std::string>>::Read(*preloaded, preloadedPaths_, context);
  }
  if (auto layers = file.find("layers"); layers != file.end()) {
    auto at = context.At(std::string_view("layers"));
    if (!layers->is_object()) {
      context.Expected("an object of layer names and numbers", *layers);
      return;
    }
    for (const auto& [name, number] : layers->items()) {
      auto nameAt = context.At(std::string_view(name));
      int layer = 0;
      if (!FieldCodec<int>::Read(number, layer, context)) continue;
      if (layer < 8 || layer > 31) {
        context.Expected("a project layer number from 8 to 31", number);
        continue;
      }
      LayerMask::Define(layer, name);
    }
  }
}

void Content::PreloadAssets() {
  for (const std::string& path : preloadedPaths_) {
    // A file that is there but cannot be read has had its own line from the reader.
    if (!Resolve(path) || !ReadFile(path)) {
      Log::Error("build.json: the preloaded asset '" + path + "' is missing");
      continue;
    }
    // This second owner raises the use count above one, so UnloadUnusedAssets passes the asset by.
    if (auto asset = LoadAsset(path, AssetKind::Config)) preloaded_.push_back(std::move(asset));
  }
  // With the paths gone, a second call does nothing.
  preloadedPaths_.clear();
}

// Exact paths are tried over the whole list before bare names, so a full path is never taken by an
// earlier scene's name. Among scenes of the same name the first in the list wins.
int Content::BuildIndexOf(std::string_view nameOrPath) const {
  for (std::size_t i = 0; i < buildScenes_.size(); ++i)
    if (buildScenes_[i] == nameOrPath) return static_cast<int>(i);
  for (std::size_t i = 0; i < buildScenes_.size(); ++i)
    if (StemOf(buildScenes_[i]) == nameOrPath) return static_cast<int>(i);
  return -1;
}

// ----- assets -----

std::shared_ptr<Asset> Content::LoadAsset(std::string_view path, AssetKind kind) {
  std::string key = std::string(path) + KindKey(kind);
  if (auto it = assets_.find(key); it != assets_.end()) return it->second;
  return Make(std::string(path), kind);
}

std::shared_ptr<Asset> Content::LoadResource(std::string_view path, AssetKind kind) {
  if (!Resolve(path)) return nullptr;  // it must not climb out of Resources/ either
  // The path was checked before this prefix because the prefix would hide a climb:
  // "../Scenes/Main" would turn into "Resources/../Scenes/Main", which normalises to a path inside
  // the root.
  const std::string full = "Resources/" + std::string(path);
  if (auto it = assets_.find(full + KindKey(kind)); it != assets_.end()) return it->second;
  const auto resolved = Resolve(full);
  if (!resolved) return nullptr;
  std::error_code ec;
  if (fs::is_regular_file(*resolved, ec)) return LoadAsset(full, kind);
  // Without its ending: the first file of that name, in name order.
  const fs::path folder = resolved->parent_path();
  // For "Rides/Intro" this looks in Resources/Rides for files with the stem "Intro". Text and Any
  // take whatever ending is found, the other kinds only ".json".
  const std::string stem = resolved->filename().string();
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    const bool json = p.extension() == ".json";
    if (p.stem() == stem && it->is_regular_file(ec) && (json || kind == AssetKind::Text || kind == AssetKind::Any))
      matches.push_back(p.filename().string());
  }
  if (matches.empty()) return nullptr;
  // Directory order is not specified, so sorting makes the choice the same on every machine.
  std::sort(matches.begin(), matches.end());
  const auto folderPath = fs::path(full).parent_path();
  return LoadAsset((folderPath / matches.front()).generic_string(), kind);
}

std::shared_ptr<Asset> Content::Make(const std::string& path, AssetKind kind) {
  auto bytes = ReadFile(path);
  if (!bytes) return nullptr;
  ReadContext context(path);
  Json file;
  const bool isJson = fs::path(path).extension() == ".json";
  // A broken .json file ends a request for a config or template here; a request for Any goes on
  // and settles the kind below.
  if (kind != AssetKind::Text && isJson && !context.Parse(TextAsset::Decode(*bytes), file) && kind != AssetKind::Any)
    return nullptr;
  if (kind == AssetKind::Any) {
    // "type" is tested first, so a file that has both keys becomes a configuration asset.
    kind = file.is_object() && file.contains("type")    ? AssetKind::Config
           : file.is_object() && file.contains("nodes") ? AssetKind::Template
                                                         : AssetKind::Text;
    // Already loaded as what it turned out to be: one instance per path.
    if (auto it = assets_.find(path + KindKey(kind)); it != assets_.end()) return it->second;
  }

  std::shared_ptr<Asset> asset;
  if (kind == AssetKind::Text) {
    asset = std::make_shared<TextAsset>(std::move(*bytes));
  } else if (kind == AssetKind::Template) {
    if (!file.is_object() || !file.contains("nodes")) {
      context.Expected("a template file {\"nodes\": [...]}", file.is_object() ? Json("{...}") : file);
      return nullptr;
    }
    asset = std::make_shared<NodeTemplate>(std::move(file));
  } else {
    auto type = file.is_object() ? file.find("type") : file.end();
    if (type == file.end()) {
      context.Expected("a configuration asset {\"type\", \"fields\"}", file.is_object() ? Json("{...}") : file);
      return nullptr;
    }
    const TypeInfo* info = type->is_string() ? TypeRegistry::Find(type->get_ref<const std::string&>()) : nullptr;
    std::unique_ptr<Asset> made = info ? info->Create<Asset>() : nullptr;
    // The cast gives null for a name that is not registered, a "type" that is no string, and a
    // registered type of another base, so one message serves them all. The unique_ptr still owns
    // the object at this point and frees it.
    if (!dynamic_cast<ConfigAsset*>(made.get())) {
      auto typeAt = context.At(std::string_view("type"));
      context.Expected("a registered configuration asset type", *type);
      return nullptr;
    }
    // Ownership moves into a shared_ptr of ConfigAsset itself, which is what sets up
    // weak_from_this for the hooks.
    auto config = std::shared_ptr<ConfigAsset>(static_cast<ConfigAsset*>(made.release()));
    config->SetPath(path);
    config->SetName(StemOf(path));
    // Cached before its fields are read, so assets that refer to each other share instances.
    assets_[path + KindKey(AssetKind::Config)] = config;
    if (auto fields = file.find("fields"); fields != file.end()) {
      auto fieldsAt = context.At(std::string_view("fields"));
      info->ReadFields(info->Self<Asset>(*config), *fields, context);
    }
    // The hooks come after the fields so that they see the loaded values. If reading the fields
    // leads back to this path, the other asset gets this instance from the cache before its Awake
    // has run.
    config->Call(ConfigAsset::Hook::Awake);
    config->Call(ConfigAsset::Hook::OnEnable);
    return config;
  }
  asset->SetPath(path);
  asset->SetName(StemOf(path));
  assets_[path + KindKey(kind)] = asset;
  return asset;
}

std::shared_ptr<ResourceRequest> Content::LoadResourceAsync(std::string_view path, AssetKind kind,
                                                            std::function<void(std::shared_ptr<Asset>)> onLoaded) {
  auto op = std::make_shared<ResourceRequest>();
  // The current frame number is stamped on the request; Step takes it up only in a later frame,
  // which leaves the caller time to add listeners to the operation.
  resourceLoads_.push_back(std::make_unique<ResourceLoad>(
      ResourceLoad{op, std::string(path), kind, std::move(onLoaded), world_.time().frameCount}));
  return op;
}

// Leaves the cache before the hooks run, so a hook that loads the same path gets a new instance
// and not the one going away. Other holders keep the object's memory, but it has been through
// Object::Destroy.
void Content::Forget(const std::shared_ptr<Asset>& asset) {
  const std::shared_ptr<Asset> keep = asset;  // the erase below may drop the last owner
  std::erase_if(assets_, [&](const auto& entry) { return entry.second == keep; });
  if (auto* config = dynamic_cast<ConfigAsset*>(keep.get()); config && config->IsAlive()) {
    config->Call(ConfigAsset::Hook::OnDisable);
    config->Call(ConfigAsset::Hook::OnDestroy);
  }
  Object::Destroy(keep.get());
}

// An asset that is not in this cache is ignored. The loop must end after Forget, because the erase
// there removes the entry the iterator stands on.
void Content::Unload(const Asset& asset) {
  for (const auto& [key, held] : assets_)
    if (held.get() == &asset) {
      Forget(held);
      return;
    }
}

// Works in passes, because an asset may be held only by another one. If A holds B, the first pass
// takes A, whose last owner goes with the list at the end of the pass, and the next pass finds B
// free. Candidates are gathered first since Forget erases from the map being walked.
void Content::UnloadUnusedAssets() {
  for (;;) {
    std::vector<std::shared_ptr<Asset>> unused;
    for (const auto& [key, asset] : assets_)
      if (asset.use_count() == 1) unused.push_back(asset);
    if (unused.empty()) return;
    for (const auto& asset : unused) Forget(asset);
  }
}

// ----- scenes -----

std::shared_ptr<AsyncOperation> Content::LoadScene(int buildIndex, LoadSceneMode mode, bool immediate) {
  auto op = std::make_shared<AsyncOperation>();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
    Log::Error(fmt::format("Scene with build index {} couldn't be loaded: the build list (build.json) has {} scenes",
                           buildIndex, buildScenes_.size()));
    // Completed before the caller has the operation, so a listener added afterwards is not raised;
    // isDone already tells the outcome.
    op->Complete();
    return op;
  }
  const std::string& path = buildScenes_[static_cast<std::size_t>(buildIndex)];
  // The scene exists from the request on, so callers can find it, but it stays marked as not
  // loaded until Activate.
  Scene& scene = world_.CreateScene(StemOf(path));
  scene.SetPath(path);
  scene.SetBuildIndex(buildIndex);
  scene.SetLoaded(false);
  loads_.push_back(std::make_unique<SceneLoad>(
      SceneLoad{op, scene.handle(), buildIndex, mode, immediate, world_.time().frameCount, nullptr}));
  return op;
}

std::shared_ptr<AsyncOperation> Content::UnloadScene(Scene& scene) {
  auto op = std::make_shared<AsyncOperation>();
  unloads_.push_back(std::make_unique<SceneUnload>(SceneUnload{op, scene.handle(), world_.time().frameCount}));
  return op;
}

bool Content::IsLoading(const Scene& scene) const {
  return std::any_of(loads_.begin(), loads_.end(), [&](const auto& l) { return l->sceneHandle == scene.handle(); });
}

// Loads are walked by index, not taken out first, because one may need many frames. Once a load
// stays in the queue, those behind it may go on building but not activate.
void Content::Step() {
  const std::int64_t frame = world_.time().frameCount;
  // Requests made during this step wait for the next frame, like every request of this frame.
  // Loads activate in the order they were asked for.
  bool mayActivate = true;
  for (std::size_t i = 0; i < loads_.size();) {
    // The reference points into the heap object and not the vector, so it stays good if a hook run
    // by the activation queues another load.
    SceneLoad& load = *loads_[i];
    if (load.requestFrame >= frame) {
      mayActivate = false;
      ++i;
      continue;
    }
    if (StepLoad(load, mayActivate)) {
      // Taken out of the queue before Complete, so listeners see a queue without it and may ask
      // for new loads.
      auto done = std::move(loads_[i]);
      loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
      done->op->Complete();
    } else {
      mayActivate = false;
      ++i;
    }
  }
  for (auto& unload : TakeDue(unloads_, frame)) {
    // A scene already removed by other means is simply not found, and its operation still
    // completes.
    if (Scene* scene = SceneByHandle(world_, unload->sceneHandle)) {
      // The active role passes to the first other loaded scene before the removal; scenes still
      // loading are not chosen.
      if (&world_.activeScene() == scene) {
        for (Scene* other : world_.scenes())
          if (other != scene && other->isLoaded()) {
            world_.SetActiveScene(*other);
            break;
          }
      }
      world_.RemoveScene(*scene);
    }
    unload->op->Complete();
  }
  for (auto& load : TakeDue(resourceLoads_, frame)) {
    // The asset is stored before Complete, so listeners of completed can already read it; onLoaded
    // runs after them.
    load->op->asset_ = LoadResource(load->path, load->kind);
    load->op->Complete();
    if (load->onLoaded) {
      try {
        load->onLoaded(load->op->asset_);
      } catch (...) {
        LogCurrentException("Resources.LoadAsync callback");
      }
    }
  }
}

// True means the load can leave the queue, either because it was activated or because its scene is
// gone.
bool Content::StepLoad(SceneLoad& load, bool mayActivate) {
  Scene* scene = SceneByHandle(world_, load.sceneHandle);
  if (!scene) return true;  // removed while loading
  if (!load.reader) {
    load.reader = std::make_unique<SceneReader>(*scene, scene->path());
    // Assets named in the scene come from this Content and so share its cache, even if another one
    // is current.
    load.reader->context().assetByPath = [this](std::string_view path, AssetKind kind) { return LoadAsset(path, kind); };
    const auto text = ReadFile(scene->path());
    if (!text) {
      // The failure is reported, but the load goes on, so whoever waits for the operation is not
      // left hanging here.
      load.reader->context().Error("expected a scene file at this path, found none");
    } else {
      load.reader->Parse(TextAsset::Decode(*text));
    }
  }
  if (!load.built) {
    // An immediate load gets no practical limit and can go on to activate in this same step.
    // Others do stepBudget units and come back next frame; a reader at half its work shows as
    // 0.45.
    load.built = load.reader->Step(load.immediate ? SIZE_MAX : stepBudget);
    load.op->Advance(0.9f * load.reader->progress());
    // The step that finishes building does not also activate, so a held load is seen at 0.9.
    if (!load.immediate) return false;
  }
  if (!mayActivate || !load.op->allowSceneActivation()) return false;
  Activate(load);
  return true;
}

// The new scene is marked loaded and made active before its hooks run, and in Single mode the
// other scenes are gone by then. Scenes still in the load queue are spared.
void Content::Activate(SceneLoad& load) {
  Scene* scene = SceneByHandle(world_, load.sceneHandle);
  scene->SetLoaded(true);
  if (load.mode == LoadSceneMode::Single) {
    world_.SetActiveScene(*scene);
    for (Scene* other : world_.scenes())
      if (other != scene && !IsLoading(*other)) world_.RemoveScene(*other);
  }
  load.reader->Activate();
  // Runs after the new scene is activated, so assets it shares with the old scenes are still held
  // and need not be loaded again.
  if (load.mode == LoadSceneMode::Single) UnloadUnusedAssets();
  SceneManager::sceneLoaded.Invoke(*scene, load.mode);
}

}  // namespace engine
