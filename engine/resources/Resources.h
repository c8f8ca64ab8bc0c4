#pragma once

namespace engine {

/// Shipped assets by path.
class Resources {};

}  // namespace engine
