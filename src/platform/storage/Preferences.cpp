/*
 * Keeps two maps, the current values and those last known to be in the file, and writes JSON only
 * when they differ. Construction loads the file if there is one; the getters read from memory
 * alone, and Save brings the file up to date.
 */
#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/host/Engine.h"
#include "platform/storage/Files.h"

namespace fathom {

using Json = nlohmann::json;

Preferences::Preferences() : Preferences(Engine::Settings().dataFolder + "/preferences.json") {}

Preferences::Preferences(std::string path) : path_(std::move(path)) {
  try {
    if (FileExists(path_)) Load();
  } catch (const std::exception& failure) {
    Log::Warning("The preferences start afresh: {}", failure.what());
  }
}

void Preferences::Load() {
  const Json stored = Json::parse(ReadFile(path_));
  for (const auto& [key, value] : stored.get_ref<const Json::object_t&>()) {
    // Entries of other kinds are passed over, so the next save that writes drops them from the
    // file.
    if (value.is_number_integer()) SetInt(key, value.get<int>());
    if (value.is_string()) SetText(key, value.get<std::string>());
  }
  saved_ = values_;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto entry = values_.find(key);
  return entry != values_.end() && std::holds_alternative<T>(entry->second) ? std::get<T>(entry->second) : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
std::string Preferences::GetText(std::string_view key, std::string fallback) const { return Get(key, fallback); }

void Preferences::Save() {
  if (values_ == saved_) return;
  Json stored = Json::object();
  for (const auto& [key, value] : values_) stored[key] = std::visit([](const auto& held) { return Json(held); }, value);
  try {
    // Malformed UTF-8 is replaced here, because dump would otherwise throw an exception that the
    // handler below doesn't catch.
    WriteFileAtomically(path_, BytesOf(stored.dump(2, ' ', false, Json::error_handler_t::replace) + "\n"));
    saved_ = values_;
  } catch (const StorageError& failure) {
    Log::Error("The preferences were not saved: {}", failure.what());
  }
}

}  // namespace fathom
