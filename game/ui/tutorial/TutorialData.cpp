/*
 * Turns a JSON step list into TutorialData and answers lookups by step key. FromJson drives the
 * reading: StepFrom handles one array element and calls on the other helpers for its nested parts,
 * and the resumeAt links are checked once the whole list is in memory. A bad step ends the load
 * with an exception, so no partial list is returned. The lookups are linear scans, and the step
 * pointers they give point into the steps vector, so changing that vector can invalidate them.
 */
#include "game/ui/tutorial/TutorialData.h"

#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Tavrin::Tutorial {

TutorialType TutorialTypeFrom(std::int64_t value) {
  // The bounds are the first and last enumerators: 4 is Hold, while 5 and -1 throw before the
  // cast.
  if (value < 0 || value > 4) throw std::out_of_range("TutorialType " + std::to_string(value));
  return static_cast<TutorialType>(value);
}

TutorialType TutorialTypeFrom(std::string_view name) {
  // Names match exactly, case included, so "tap" throws.
  if (name == "Dialog") return TutorialType::Dialog;
  if (name == "Tap") return TutorialType::Tap;
  if (name == "Drag") return TutorialType::Drag;
  if (name == "TapEnemy") return TutorialType::TapEnemy;
  if (name == "Hold") return TutorialType::Hold;
  throw std::out_of_range("TutorialType \"" + std::string(name) + "\"");
}

const TutorialStep* TutorialData::GetStep(std::string_view key) const {
  for (const TutorialStep& step : steps)
    if (step.eventKey == key) return &step;
  return nullptr;
}

const TutorialStep* TutorialData::GetNextStep(std::string_view curKey) const {
  // Testing i + 1 keeps steps[i + 1] in range and, unlike size() - 1, cannot wrap round on an
  // empty list.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i)
    if (steps[i].eventKey == curKey) return &steps[i + 1];
  return nullptr;
}

bool TutorialData::IsLastStep(std::string_view key) const { return !steps.empty() && steps.back().eventKey == key; }

int TutorialData::IndexOf(std::string_view key) const {
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i].eventKey == key) return static_cast<int>(i);
  return -1;
}

namespace {

Dialog DialogFrom(const nlohmann::json& j) {
  Dialog line;
  line.speakerId = j.value("speakerId", "");
  line.speakerName = j.value("speakerName", "");
  line.speakerAvatar = j.value("speakerAvatar", "");
  line.content = j.value("content", "");
  return line;
}

/// A positive whole number of a goal, or std::invalid_argument naming the goal.
std::int32_t PositiveFrom(const nlohmann::json& value, std::string_view goal) {
  // The type test comes first because get on a string would throw the library's own exception. The
  // upper bound keeps the later cast within 32 bits.
  if (!value.is_number_integer() || value.get<std::int64_t>() < 1 || value.get<std::int64_t>() > 1000000)
    throw std::invalid_argument("\"doneWhen\" " + std::string(goal) + " needs a positive whole number");
  return static_cast<std::int32_t>(value.get<std::int64_t>());
}

/// {"wonLevel": "1-2"}, {"ownsHero": 1} or {"heroInSquad": 1}.
TutorialGoal GoalFrom(const nlohmann::json& j) {
  if (!j.is_object() || j.size() != 1)
    throw std::invalid_argument("\"doneWhen\" is an object with one of wonLevel, ownsHero, heroInSquad");
  TutorialGoal goal;
  const auto item = j.items().begin();
  const std::string name = item.key();
  const nlohmann::json& value = item.value();
  if (name == "wonLevel") {
    goal.kind = TutorialGoal::Kind::WonLevel;
    // A value that is not a string becomes empty text, which fails the scan and so gets the same
    // message.
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    int chapter = 0, level = 0, used = 0;
    // %n stores the characters read so far and is not counted in the result, so 2 means both
    // numbers were found. For "1-2" used is 3, the whole text; for "1-2x" it is still 3 against a
    // size of 4, which throws.
    if (std::sscanf(text.c_str(), "%d-%d%n", &chapter, &level, &used) != 2 || used != static_cast<int>(text.size()) ||
        chapter < 1 || level < 1)
      throw std::invalid_argument("\"doneWhen\" wonLevel is \"chapter-level\", as \"1-2\"");
    goal.chapter = chapter;
    goal.level = level;
  } else if (name == "ownsHero") {
    goal.kind = TutorialGoal::Kind::OwnsHero;
    goal.hero = PositiveFrom(value, name);
  } else if (name == "heroInSquad") {
    goal.kind = TutorialGoal::Kind::HeroInSquad;
    goal.hero = PositiveFrom(value, name);
  } else {
    throw std::invalid_argument("\"doneWhen\" has no goal \"" + name + "\"");
  }
  return goal;
}

TutorialStep StepFrom(const nlohmann::json& j) {
  TutorialStep step;
  // value() falls back to the default only when the key is missing; a value of the wrong type
  // throws.
  step.content = j.value("content", "");
  step.enable = j.value("enable", true);
  if (const auto type = j.find("type"); type != j.end())
    step.type =
        type->is_string() ? TutorialTypeFrom(type->get<std::string>()) : TutorialTypeFrom(type->get<std::int64_t>());
  step.tutorialtext = j.value("tutorialtext", "");
  step.eventKey = j.value("eventKey", "STEP_");
  // A dialog object without items still sets step.dialog, to an empty list.
  if (const auto dialog = j.find("dialog"); dialog != j.end()) {
    DialogData lines;
    for (const nlohmann::json& item : dialog->value("items", nlohmann::json::array()))
      lines.items.push_back(DialogFrom(item));
    step.dialog = std::move(lines);
  }
  step.checkNextTut = j.value("checkNextTut", false);
  step.pauseGame = j.value("pauseGame", false);
  step.delayAppear = j.value("delayAppear", 0.0f);
  if (const auto goal = j.find("doneWhen"); goal != j.end()) step.doneWhen = GoalFrom(*goal);
  step.resumeAt = j.value("resumeAt", "");
  step.doneByStart = j.value("doneByStart", false);
  return step;
}

}  // namespace

TutorialData TutorialData::FromJson(std::string_view text) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw std::invalid_argument("the step list is not a JSON object");
  TutorialData data;
  data.version = j.value("version", "");
  const auto steps = j.find("steps");
  if (steps == j.end() || !steps->is_array()) throw std::invalid_argument("the step list has no \"steps\" array");
  // Only the library's exceptions are reworded here; those thrown by TutorialTypeFrom, GoalFrom
  // and PositiveFrom pass through with their own type and message.
  try {
    for (const nlohmann::json& step : *steps) data.steps.push_back(StepFrom(step));
  } catch (const nlohmann::json::exception& e) {
    throw std::invalid_argument(std::string("a step is malformed: ") + e.what());
  }
  for (std::size_t i = 0; i < data.steps.size(); ++i) {
    // IndexOf gives the first step with the key, and its place must be below i: a step at 2 may go
    // back to 0 or 1, but not to itself.
    const std::string& back = data.steps[i].resumeAt;
    const int at = data.IndexOf(back);
    if (!back.empty() && (at < 0 || at >= static_cast<int>(i)))
      throw std::invalid_argument("step \"" + data.steps[i].eventKey + "\" resumes at \"" + back +
                                  "\", which is not an earlier step");
  }
  return data;
}

}  // namespace Tavrin::Tutorial
