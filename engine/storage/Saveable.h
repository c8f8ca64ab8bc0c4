#pragma once
#include <concepts>
#include <string_view>
#include <utility>

#include "engine/storage/SaveStore.h"

namespace engine {

/// A record the game keeps under one key of the save store. T names its key
/// (`static constexpr std::string_view SAVE_KEY`), maps its public fields to
/// JSON (nlohmann to_json/from_json), and may give `static T CreateDefault()`
/// for a new player's record (otherwise T{} is used).
template <class T>
class Saveable {
 public:
  /// The stored record; when the key is missing (or its value was damaged and
  /// set aside), the default record, saved at once.
  static T Load() { return Load(SaveStore::Shared()); }
  static T Load(SaveStore& store) {
    if (auto stored = store.GetRecord<T>(T::SAVE_KEY)) return std::move(*stored);
    T record = Default();
    record.Save(store);
    return record;
  }

  /// Writes the whole record under its key; false (and logged) when the store cannot take it.
  bool Save() const { return Save(SaveStore::Shared()); }
  bool Save(SaveStore& store) const { return store.SetRecord(T::SAVE_KEY, static_cast<const T&>(*this)); }

 protected:
  static T Default() {
    if constexpr (requires {
                    { T::CreateDefault() } -> std::same_as<T>;
                  })
      return T::CreateDefault();
    else
      return T{};
  }
};

}  // namespace engine
