#include "engine/messages/Messenger.h"

namespace engine {
void Messenger::DeliverDue(double) {}
}  // namespace engine
