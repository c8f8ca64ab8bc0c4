#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "game/services/nettime/TimeManager.h"
#include "game/services/remoteconfig/HttpRemoteConfigService.h"
#include "game/services/settings/ServiceAddress.h"
#include "game/services/settings/ServiceSettings.h"
#include "tests/support/TempFolder.h"

using namespace Tavrin::Services;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

struct Layered : ::testing::Test {
  testsupport::TempFolder folder;
  std::map<std::string, std::string> environment;
  std::vector<ServiceSettings::Problem> problems;
  ServiceSettings saved = ServiceSettings::Current();

  ~Layered() override { ServiceSettings::SetCurrent(saved); }

  ServiceSettings::Layers Layers(std::vector<std::string> flags = {}) {
    ServiceSettings::Layers layers;
    layers.shippedFile = folder / "shipped.json";
    layers.dataFolderFile = folder / "data.json";
    layers.environment = [this](const char* name) -> const char* {
      auto it = environment.find(name);
      return it == environment.end() ? nullptr : it->second.c_str();
    };
    layers.flags = std::move(flags);
    return layers;
  }
  bool Reported(std::string_view text) const {
    for (const auto& p : problems)
      if (p.text.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace

TEST(ServiceAddressRule, TakesHttpsAndLoopbackHttpAndRefusesTheRestNamingTheSetting) {
  struct Case {
    std::string address;
    bool taken;
  };
  for (const Case& c : {
           Case{"", true},
           Case{"https://config.tavrin.example/live/remote-config.json", true},
           Case{"HTTPS://cdn.example:8443/x", true},
           Case{"http://127.0.0.1:8123/remote-config.json", true},
           Case{"http://localhost/x", true},
           Case{"http://[::1]:9000/x", true},
           Case{"http://config.tavrin.example/remote-config.json", false},
           Case{"http://127.0.0.1.example.com/x", false},
           Case{"http://localhost.example.com/x", false},
           Case{"http://[::1]evil.com/x", false},
           Case{"http://localhost:80:evil/x", false},
           Case{"http://127.0.0.1@evil.example/x", false},
           Case{"https://user:secret@cdn.example/x", false},
           Case{"ftp://cdn.example/x", false},
           Case{"file:///etc/passwd", false},
           Case{"cdn.example/x", false},
           Case{"https:///x", false},
           Case{"https://cdn.example/a b", false},
       }) {
    SCOPED_TRACE(c.address);
    const auto why = RefuseServiceAddress("network_time", c.address);
    EXPECT_EQ(!why.has_value(), c.taken);
    if (why) {
      EXPECT_NE(why->find("\"network_time\""), std::string::npos) << *why;
    }
  }
}

TEST_F(Layered, EachLayerOverridesTheOneBeforeAndTheServicesUseTheResult) {
  Write(folder / "shipped.json", R"({"remote_config": "https://shipped/rc", "network_time": "https://shipped/now",
    "analytics": "https://shipped/collect", "privacy": "https://shipped/privacy", "terms": "https://shipped/terms"})");
  Write(folder / "data.json", R"({"network_time": "https://data/now", "analytics": "", "privacy": "https://data/p"})");
  environment = {{"TAVRIN_PRIVACY_URL", "https://env/privacy"}, {"TAVRIN_TERMS_URL", ""}};
  const ServiceSettings s =
      ServiceSettings::Load(Layers({"remote_config=http://127.0.0.1:9/rc", "network_time="}), problems);
  EXPECT_TRUE(problems.empty()) << problems.front().text;

  struct Expect {
    const ServiceAddress& value;
    std::string url;
    SettingSource source;
  };
  for (const Expect& e : {
           Expect{s.remoteConfig(), "http://127.0.0.1:9/rc", SettingSource::CommandLine},
           Expect{s.networkTime(), "", SettingSource::CommandLine},   // switched off on the command line
           Expect{s.analytics(), "", SettingSource::DataFolderFile},  // switched off in the data folder
           Expect{s.privacy(), "https://env/privacy", SettingSource::Environment},
           Expect{s.terms(), "https://shipped/terms", SettingSource::ShippedFile},  // an empty variable is unset
       }) {
    SCOPED_TRACE(e.url);
    EXPECT_EQ(e.value.url, e.url);
    EXPECT_EQ(e.value.source, e.source);
  }
  EXPECT_EQ(s.Find("privacy")->SourceText(), "environment TAVRIN_PRIVACY_URL");
  EXPECT_EQ(s.Find("terms")->SourceText(), "shipped file " + (folder / "shipped.json").string());

  const std::string described = s.Describe();
  EXPECT_NE(described.find("remote_config  http://127.0.0.1:9/rc  (--service)"), std::string::npos) << described;
  EXPECT_NE(described.find("analytics      (off)  (data folder file "), std::string::npos) << described;

  ServiceSettings::SetCurrent(s);
  EXPECT_EQ(RemoteConfigSettings{}.address, "http://127.0.0.1:9/rc");
  EXPECT_EQ(TimeManager{}.uri, "");
}

TEST_F(Layered, ARefusedOrUnreadableLayerIsReportedAndTheValueBelowStays) {
  Write(folder / "shipped.json", R"({"remote_config": "https://shipped/rc", "terms": "https://shipped/terms"})");
  Write(folder / "data.json", R"({"remote_config": "http://cdn.example/rc", "colour": "blue", "terms": 7})");
  environment = {{"TAVRIN_REMOTE_CONFIG_URL", "ftp://cdn.example/rc"}};
  const ServiceSettings s =
      ServiceSettings::Load(Layers({"terms=http://terms.example/", "analytic=https://x/", "privacy"}), problems);

  EXPECT_EQ(s.remoteConfig().url, "https://shipped/rc");
  EXPECT_EQ(s.terms().url, "https://shipped/terms");
  EXPECT_TRUE(Reported("\"remote_config\": \"http://cdn.example/rc\" is refused"));
  EXPECT_TRUE(Reported("\"remote_config\": \"ftp://cdn.example/rc\" is refused"));
  EXPECT_TRUE(Reported("(in TAVRIN_REMOTE_CONFIG_URL)"));
  EXPECT_TRUE(Reported("unknown setting \"colour\""));
  EXPECT_TRUE(Reported("service setting \"terms\" in "));
  EXPECT_TRUE(Reported("\"terms\": \"http://terms.example/\" is refused"));
  EXPECT_TRUE(Reported("not \"analytic=https://x/\""));
  EXPECT_TRUE(Reported("not \"privacy\""));
  int fromCommandLine = 0;
  for (const auto& p : problems) fromCommandLine += p.source == SettingSource::CommandLine;
  EXPECT_EQ(fromCommandLine, 3);

  // A damaged data-folder file is ignored whole; a missing shipped file is reported.
  problems.clear();
  Write(folder / "data.json", R"({"remote_config": "https://data/rc",)");
  std::filesystem::remove(folder / "shipped.json");
  const ServiceSettings damaged = ServiceSettings::Load(Layers(), problems);
  EXPECT_EQ(damaged.remoteConfig().url, "");
  EXPECT_EQ(damaged.remoteConfig().source, SettingSource::Default);
  EXPECT_TRUE(Reported("is not a JSON object: ignored"));
  EXPECT_TRUE(Reported("shipped.json is missing"));
}
