/*
 * Builds the table of service addresses from its layers and holds the one in force for the
 * process. Load applies the layers from lowest to highest precedence through Set, which checks
 * each address, so a later valid value overwrites an earlier one and a refused one changes
 * nothing. Problems are collected as texts and reading goes on. The result takes effect only once
 * it is passed to SetCurrent.
 */
#include "game/services/settings/ServiceSettings.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoredCheck.h"
#include "game/services/settings/ServiceAddress.h"

namespace Tavrin::Services {
namespace fs = std::filesystem;

namespace {

ServiceSettings& InForce() {
  // Built on first use, so Current works even during static initialization; until SetCurrent runs,
  // every address is empty. Objects that copy an address when constructed, as RemoteConfigSettings
  // does, keep what was in force then.
  static ServiceSettings settings;
  return settings;
}

// The index serves both SETTINGS and values_, and the array size means not found. The named
// accessors in the header use fixed positions, so reordering SETTINGS means changing them too.
std::size_t IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < ServiceSettings::SETTINGS.size(); ++i)
    if (ServiceSettings::SETTINGS[i].name == name) return i;
  return ServiceSettings::SETTINGS.size();
}

std::string KnownNames() {
  std::string names;
  for (const auto& s : ServiceSettings::SETTINGS) names += (names.empty() ? "" : ", ") + std::string(s.name);
  return names;
}

void ReadFile(ServiceSettings& settings, const fs::path& file, SettingSource source, bool required,
              std::vector<ServiceSettings::Problem>& problems) {
  std::error_code ec;
  // The error_code overload keeps a file system error from throwing; such a file is treated as
  // missing.
  if (file.empty() || !fs::exists(file, ec)) {
    if (required) problems.push_back({source, fmt::format("service settings file {0} is missing", file.string())});
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const auto json = engine::stored::ParseOutside(text.str());
  if (!in || !json.is_object()) {
    problems.push_back({source, fmt::format("service settings file {0} is not a JSON object: ignored", file.string())});
    return;
  }
  // Entries are judged one by one, so a bad entry does not stop the good ones in the same file.
  for (const auto& [name, value] : json.items()) {
    if (IndexOf(name) == ServiceSettings::SETTINGS.size()) {
      problems.push_back({source, fmt::format("service settings file {0}: unknown setting \"{1}\" (known: {2})",
                                              file.string(), name, KnownNames())});
      continue;
    }
    if (!value.is_string()) {
      problems.push_back(
          {source, fmt::format("service setting \"{0}\" in {1} is not a text: ignored", name, file.string())});
      continue;
    }
    // The name is known at this point, so false can only mean a refused address. That is why the
    // refusal text can be dereferenced without a check.
    if (!settings.Set(name, value.get<std::string>(), source, file.string()))
      problems.push_back(
          {source, *RefuseServiceAddress(name, value.get<std::string>()) + " (in " + file.string() + ")"});
  }
}

}  // namespace

std::string ServiceAddress::SourceText() const {
  switch (source) {
    case SettingSource::Default: return "default";
    case SettingSource::ShippedFile: return "shipped file " + origin;
    case SettingSource::DataFolderFile: return "data folder file " + origin;
    case SettingSource::Environment: return "environment " + origin;
    case SettingSource::CommandLine: return origin;
  }
  return origin;
}

const ServiceAddress* ServiceSettings::Find(std::string_view name) const {
  const std::size_t i = IndexOf(name);
  // Points into this object: it is valid only while the object lives, and a later Set of that name
  // changes what it shows.
  return i < values_.size() ? &values_[i] : nullptr;
}

bool ServiceSettings::Set(std::string_view name, std::string url, SettingSource source, std::string origin) {
  const std::size_t i = IndexOf(name);
  // An empty url passes the check, so a higher layer can switch off a service that a lower one
  // set.
  if (i == values_.size() || RefuseServiceAddress(name, url)) return false;
  values_[i] = ServiceAddress{std::move(url), source, std::move(origin)};
  return true;
}

ServiceSettings::Layers ServiceSettings::GameLayers(std::vector<std::string> flags) {
  Layers layers;
  layers.shippedFile = engine::Resources().Root() / FILE_NAME;
  layers.dataFolderFile = engine::SaveStore::DataFolder() / FILE_NAME;
  layers.flags = std::move(flags);
  return layers;
}

// The order of the blocks is the precedence: moving one would change which layer wins.
ServiceSettings ServiceSettings::Load(const Layers& layers, std::vector<Problem>& problems) {
  ServiceSettings settings;
  ReadFile(settings, layers.shippedFile, SettingSource::ShippedFile, true, problems);
  ReadFile(settings, layers.dataFolderFile, SettingSource::DataFolderFile, false, problems);

  for (const Setting& s : SETTINGS) {
    const std::string variable(s.environment);
    // The lookup can be left empty to skip the environment altogether.
    const char* value = layers.environment ? layers.environment(variable.c_str()) : nullptr;
    // Unlike a settings file or a flag, a variable therefore cannot switch a service off.
    if (!value || !*value) continue;  // an empty variable counts as unset
    if (!settings.Set(s.name, value, SettingSource::Environment, variable))
      problems.push_back({SettingSource::Environment, *RefuseServiceAddress(s.name, value) + " (in " + variable + ")"});
  }

  for (const std::string& flag : layers.flags) {
    const auto equals = flag.find('=');
    // Without an equals sign this is the whole flag, and the test below rejects it even if it is a
    // known name.
    const std::string name = flag.substr(0, equals);
    if (equals == std::string::npos || IndexOf(name) == SETTINGS.size()) {
      problems.push_back(
          {SettingSource::CommandLine,
           fmt::format("--service takes NAME=URL with NAME one of {0}, not \"{1}\"", KnownNames(), flag)});
      continue;
    }
    // Split at the first equals sign only, so those in a query string stay in the address.
    // "privacy=" gives an empty address and turns that service off.
    const std::string url = flag.substr(equals + 1);
    if (!settings.Set(name, url, SettingSource::CommandLine, "--service"))
      problems.push_back({SettingSource::CommandLine, *RefuseServiceAddress(name, url) + " (in --service)"});
  }
  return settings;
}

std::string ServiceSettings::Describe() const {
  std::string text;
  for (std::size_t i = 0; i < SETTINGS.size(); ++i) {
    const ServiceAddress& v = values_[i];
    text += fmt::format("{0:<14} {1}  ({2})\n", SETTINGS[i].name, v.url.empty() ? "(off)" : v.url, v.SourceText());
  }
  return text;
}

const ServiceSettings& ServiceSettings::Current() { return InForce(); }

// Assigns into the same object, so references obtained from Current stay valid and show the new
// values.
void ServiceSettings::SetCurrent(ServiceSettings settings) { InForce() = std::move(settings); }

}  // namespace Tavrin::Services
