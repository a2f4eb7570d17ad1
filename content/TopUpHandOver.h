// TopUpHandOver: how other scenes open the top-up, and where it goes back to.
#pragma once

#include <string>

namespace content {

/// What the scene that opens "TopUp" hands over: the pack whose confirmation panel opens at once, and the
/// scene the top-up's back button returns to. The puzzle shop's coin packs open the top-up through it, so
/// puzzle code never knows the top-up.
class TopUpHandOver {
public:
    /// Name of the top-up scene.
    static constexpr const char* SCENE = "TopUp";

    /// True when "TopUp" is in the build list.
    static bool Available();
    /// Opens "TopUp" on the confirmation panel of pack 1 to 4, coming back to `returnScene`, with the shop
    /// to be shown again there. False when the scene is missing or the pack is not one of the four.
    static bool OpenOnPack(int pack, const std::string& returnScene);
    /// The pack of the shop's pack list with that product id (1 to 4), or 0.
    static int PackOfProduct(const std::string& productId);

    /// Taken by the top-up when it is built: the pack to open on (0: none). Reading clears it.
    static int TakePack();
    /// The scene the back button loads ("Home" unless a caller said otherwise).
    static const std::string& returnScene();
    /// Back to the scene the top-up came from; resets the hand-over.
    static void GoBack();
    /// Taken by the puzzle's display when it is built: whether to show the shop again. Reading clears it.
    static bool TakeReopenShop();
};

} // namespace content
