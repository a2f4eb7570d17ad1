// UpgradeControl: the upgrade panel's choice of target, stored in "PlayerNumber" (nothing reads it yet).
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

/// Stores the selected upgrade target; reset to 0 each time its panel is shown.
class UpgradeControl : public engine::Behaviour {
public:
    /// The newest UpgradeControl.
    static engine::Ref<UpgradeControl> instance;

    /// Becomes `instance`.
    void Awake() override;
    /// Writes 0 to "PlayerNumber".
    void OnEnable() override;
    /// Writes 0 to "PlayerNumber" when absent.
    void Start() override;
    /// Stores `index` in "PlayerNumber".
    void SelectPlayer(int index);
    /// Buying an upgrade target is not offered; does nothing.
    void BuyPlayer();
};
