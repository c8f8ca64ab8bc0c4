/*
 * Checks that a release manifest survives being written and parsed, and that it then accepts a
 * download only if the folder, name, size and SHA-256 all agree. The manifest must know its own
 * link before it can judge others, because that link gives the release folder.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Bytes.h"
#include "game/content/ReleaseManifest.h"

using engine::crypto::AsBytes;
using Tavrin::Content::ReleaseManifest;

TEST(ReleaseManifest, RoundTripsAndRefusesAnythingButTheListedBytes) {
  ReleaseManifest m;
  m.version = "7";
  m.files = {ReleaseManifest::Describe("world.json", AsBytes("index")),
             ReleaseManifest::Describe("1.json", AsBytes("chapter one"))};
  EXPECT_EQ(m.files[1].size, 11u);
  // The digest was computed by a separate implementation, so an error shared by writing and
  // checking can't go unnoticed.
  EXPECT_EQ(m.files[0].sha256, "1bc04b5291c26a46d918139138b992d2de976d6851d0893b0476b85bfbdfc6e6");  // Python's hashlib
  ReleaseManifest back = ReleaseManifest::Parse(m.ToJsonText());
  EXPECT_EQ(back.version, "7");
  EXPECT_EQ(back.files, m.files);
  EXPECT_EQ(back.TotalBytes(), 16u);

  // The link is assigned after parsing, and LinkBeside must build the same one by replacing the
  // last path segment of the index link.
  back.link = "https://cdn.example/v7/manifest.json";
  EXPECT_EQ(ReleaseManifest::LinkBeside("https://cdn.example/v7/world.json"), back.link);
  struct Case {
    std::string link, bytes, why;
  };
  // Each bad case passes the checks it isn't about. "chapter two" has the same 11 bytes as
  // "chapter one", so only the digest can tell them apart, and the last case has a listed name and
  // the right bytes but lies in another folder.
  for (const Case& c : {
           Case{"https://cdn.example/v7/1.json", "chapter one", ""},
           Case{"https://cdn.example/v7/1.json", "chapter 1", "1.json has 9 bytes where the manifest says 11"},
           Case{"https://cdn.example/v7/1.json", "chapter two", "1.json does not match its SHA-256 in the manifest"},
           Case{"https://cdn.example/v7/2.json", "chapter one", "2.json is not listed in the manifest"},
           Case{"https://elsewhere.example/1.json", "chapter one", "is not in the release at https://cdn.example/v7/"},
       }) {
    SCOPED_TRACE(c.link + " " + c.bytes);
    const auto why = back.Refuse(c.link, AsBytes(c.bytes));
    if (c.why.empty()) {
      // The streamed text is evaluated only on failure, so an empty optional isn't dereferenced
      // here.
      EXPECT_FALSE(why.has_value()) << *why;
    } else {
      ASSERT_TRUE(why.has_value());
      EXPECT_NE(why->find(c.why), std::string::npos) << *why;
    }
  }

  // A lone "{" makes the JSON library throw a type that isn't a std::runtime_error, so Parse has
  // to turn it into one.
  for (const std::string text : {"[]", "{}", R"({"files": [{"name": "1.json", "size": -1, "sha256": ""}]})", "{"})
    EXPECT_THROW(ReleaseManifest::Parse(text), std::runtime_error) << text;
}
