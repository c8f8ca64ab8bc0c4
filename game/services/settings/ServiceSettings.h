#pragma once
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin::Services {

/// Where a service setting's value came from, from the lowest precedence up.
enum class SettingSource { Default, ShippedFile, DataFolderFile, Environment, CommandLine };

/// One service address and where it came from. An empty `url` means the service is off.
struct ServiceAddress {
  std::string url;
  SettingSource source = SettingSource::Default;
  std::string origin;  // the file, variable or flag that set it; empty for the default

  /// "default", "shipped file Resources/Services.json", "environment TAVRIN_TIME_URL", "--service".
  std::string SourceText() const;
};

/// The addresses of the services the game talks to, which an operator sets
/// without a new build: a settings file shipped in Resources, the same file in
/// the data folder, environment variables and --service NAME=URL flags, each
/// overriding the one before. Every address is checked (RefuseServiceAddress);
/// a refused one is reported and the value below it stays.
class ServiceSettings {
 public:
  /// The name of the settings file, shipped in Resources and optional in the data folder.
  static constexpr std::string_view FILE_NAME = "Services.json";

  /// One setting: its name in the file and in --service, and its environment variable.
  struct Setting {
    std::string_view name;
    std::string_view environment;
  };
  static constexpr std::array<Setting, 5> SETTINGS{{
      {"remote_config", "TAVRIN_REMOTE_CONFIG_URL"},
      {"network_time", "TAVRIN_TIME_URL"},
      {"analytics", "TAVRIN_ANALYTICS_URL"},
      {"privacy", "TAVRIN_PRIVACY_URL"},
      {"terms", "TAVRIN_TERMS_URL"},
  }};

  /// The remote-configuration document (a JSON object of key to value).
  const ServiceAddress& remoteConfig() const { return values_[0]; }
  /// The world clock the start scene asks for the time.
  const ServiceAddress& networkTime() const { return values_[1]; }
  /// The analytics collector events are sent to.
  const ServiceAddress& analytics() const { return values_[2]; }
  /// The privacy policy and terms of service pages the settings screen opens.
  const ServiceAddress& privacy() const { return values_[3]; }
  const ServiceAddress& terms() const { return values_[4]; }

  /// A setting by its name ("remote_config"); nullptr for an unknown name.
  const ServiceAddress* Find(std::string_view name) const;
  /// Sets a setting by name (tests, tools); false for an unknown name or a refused address.
  bool Set(std::string_view name, std::string url, SettingSource source = SettingSource::CommandLine,
           std::string origin = "--service");

  /// What the layers are read from.
  struct Layers {
    std::filesystem::path shippedFile;     // Resources/Services.json
    std::filesystem::path dataFolderFile;  // <data folder>/Services.json; missing is fine
    std::function<const char*(const char*)> environment = [](const char* name) { return std::getenv(name); };
    std::vector<std::string> flags;  // the NAME=URL texts of --service, in order
  };
  /// The game's own layers: the Resources folder's file, the data folder's, the
  /// process environment and these --service texts.
  static Layers GameLayers(std::vector<std::string> flags);
  /// A problem found while reading the layers; the game logs it, a --service one stops the start.
  struct Problem {
    SettingSource source;
    std::string text;
  };
  /// Reads every layer; what could not be taken is in `problems`.
  static ServiceSettings Load(const Layers& layers, std::vector<Problem>& problems);

  /// One line per setting: its name, its address (or "(off)") and its source.
  std::string Describe() const;

  /// The settings in force; all off until the game sets them at start.
  static const ServiceSettings& Current();
  static void SetCurrent(ServiceSettings settings);

 private:
  std::array<ServiceAddress, SETTINGS.size()> values_;
};

}  // namespace Tavrin::Services
