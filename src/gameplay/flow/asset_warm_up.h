#pragma once

namespace Core::Gameplay::Managers {

/// Initialises the asset catalogue and then, whatever came of that, starts loading the difficulty
/// and next-feature tables. It returns at once, and nothing waits for it.
void WarmUpAssets();

}  // namespace Core::Gameplay::Managers
