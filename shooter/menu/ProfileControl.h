// ProfileControl: the player's profile picture, chosen from a few and shown in two places.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

/// The stored "Profile" indexes `spritesOptions`; both images show that picture.
class ProfileControl : public engine::Behaviour {
public:
    std::vector<std::string> spritesOptions;        ///< the pictures to choose from (asset names)
    engine::Ref<engine::Image> profileSprites;      ///< the large profile picture
    engine::Ref<engine::Image> smallProfileSprites; ///< the small one
    std::vector<engine::Ref<engine::GameObject>> chosenMarks; ///< one mark per option, shown on the chosen one (optional)

    /// Writes picture 0 when none is stored, and shows the stored one.
    void Start() override;
    /// Stores and shows the picture at `index`.
    void SelectPlayer(int index);

private:
    void Show(int index);
};
