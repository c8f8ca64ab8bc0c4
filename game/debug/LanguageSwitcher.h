#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Tavrin::Debug {

/// A developer's key switch for the display language: V shows Vietnamese and
/// N English (not while a text field has the keyboard). When it first starts
/// it switches to `startLanguage`, unless that is empty.
class LanguageSwitcher : public engine::Component {
 public:
  std::string startLanguage = "vi";

  void Start() override;
  void Update() override;
};

}  // namespace Tavrin::Debug
