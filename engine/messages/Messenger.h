#pragma once

namespace engine {

/// The broadcast message dispatcher; the frame loop delivers delayed messages.
class Messenger {
 public:
  void DeliverDue(double realTime);
};

}  // namespace engine
