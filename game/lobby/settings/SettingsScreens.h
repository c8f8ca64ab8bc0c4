#pragma once
#include "engine/core/GameObject.h"

namespace Tavrin::UI::Lobby {

class PanelSettings;
class PopupEnterName;

/// The settings screen over the whole lobby canvas, hidden until opened.
PanelSettings* BuildPanelSettings(engine::GameObject& canvas);
/// The name dialog over the whole lobby canvas, hidden until opened.
PopupEnterName* BuildPopupEnterName(engine::GameObject& canvas);
/// Makes the player's card (the home tab's level bar) a button that opens the name dialog, with a pencil on it.
void OpenNameFromCard(engine::GameObject& card, PopupEnterName& popup);

}  // namespace Tavrin::UI::Lobby
