/*
 * Turns the authored JSON into a list of tutorial steps and answers lookups by event key. FromJson
 * checks the outer shape, then StepFrom fills one step per array entry, with defaults for absent
 * fields, and DialogFrom reads its speech lines. The lookups scan the list in order and return
 * pointers into it, so those pointers last only while the list is alive and unchanged.
 */
#include "game/ui/tutorial/TutorialData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Tavrin::Tutorial {

TutorialType TutorialTypeFrom(std::int64_t value) {
  // The check must come before the cast, and its upper bound has to grow with the enum.
  if (value < 0 || value > 2) throw std::out_of_range("TutorialType " + std::to_string(value));
  return static_cast<TutorialType>(value);
}

// The match is exact, including upper and lower case.
TutorialType TutorialTypeFrom(std::string_view name) {
  if (name == "Dialog") return TutorialType::Dialog;
  if (name == "Tap") return TutorialType::Tap;
  if (name == "Drag") return TutorialType::Drag;
  throw std::out_of_range("TutorialType \"" + std::string(name) + "\"");
}

const TutorialStep* TutorialData::GetStep(std::string_view key) const {
  for (const TutorialStep& step : steps)
    if (step.eventKey == key) return &step;
  return nullptr;
}

const TutorialStep* TutorialData::GetNextStep(std::string_view curKey) const {
  // Writing i + 1 < size() keeps an empty list out of the loop, where size() - 1 would wrap
  // around, and means steps[i + 1] always exists.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i)
    if (steps[i].eventKey == curKey) return &steps[i + 1];
  return nullptr;
}

bool TutorialData::IsLastStep(std::string_view key) const { return !steps.empty() && steps.back().eventKey == key; }

namespace {

Dialog DialogFrom(const nlohmann::json& j) {
  Dialog line;
  line.speakerId = j.value("speakerId", "");
  line.speakerName = j.value("speakerName", "");
  line.speakerAvatar = j.value("speakerAvatar", "");
  line.content = j.value("content", "");
  return line;
}

TutorialStep StepFrom(const nlohmann::json& j) {
  TutorialStep step;
  step.content = j.value("content", "");
  step.enable = j.value("enable", true);
  // Accepts a name or a number, so "Tap" and 1 give the same type; without the key the step stays
  // a Dialog.
  if (const auto type = j.find("type"); type != j.end())
    step.type =
        type->is_string() ? TutorialTypeFrom(type->get<std::string>()) : TutorialTypeFrom(type->get<std::int64_t>());
  step.tutorialtext = j.value("tutorialtext", "");
  step.eventKey = j.value("eventKey", "STEP_");
  // Without the key the optional stays empty; an object without items gives a dialog with no
  // lines.
  if (const auto dialog = j.find("dialog"); dialog != j.end()) {
    DialogData lines;
    for (const nlohmann::json& item : dialog->value("items", nlohmann::json::array()))
      lines.items.push_back(DialogFrom(item));
    step.dialog = std::move(lines);
  }
  step.checkNextTut = j.value("checkNextTut", false);
  step.pauseGame = j.value("pauseGame", false);
  step.delayAppear = j.value("delayAppear", 0.0f);
  return step;
}

}  // namespace

TutorialData TutorialData::FromJson(std::string_view text) {
  // With exceptions off, broken JSON comes back as a discarded value, so it is reported the same
  // way as a wrong outer type.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw std::invalid_argument("the step list is not a JSON object");
  TutorialData data;
  data.version = j.value("version", "");
  const auto steps = j.find("steps");
  if (steps == j.end() || !steps->is_array()) throw std::invalid_argument("the step list has no \"steps\" array");
  try {
    for (const nlohmann::json& step : *steps) data.steps.push_back(StepFrom(step));
  } catch (const nlohmann::json::exception& e) {
    // Only the library's own exceptions are translated. The std::out_of_range from
    // TutorialTypeFrom is not one of them and passes through unchanged.
    throw std::invalid_argument(std::string("a step is malformed: ") + e.what());
  }
  return data;
}

}  // namespace Tavrin::Tutorial
