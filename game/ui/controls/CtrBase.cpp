/*
 * Makes the controller that woke last the UIManager's CurrentCtr, replacing any earlier one.
 */
#include "game/ui/controls/CtrBase.h"

#include "game/ui/UIManager.h"

namespace Tavrin::UI {

void CtrBase::Awake() { UIManager::Instance()->CurrentCtr = this; }

}  // namespace Tavrin::UI
