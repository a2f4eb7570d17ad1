// ProfileControl: the stored profile picture.
#include "shooter/menu/ProfileControl.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"

void ProfileControl::Start() {
    if (!engine::PlayerPrefs::HasKey("Profile")) engine::PlayerPrefs::SetInt("Profile", 0);
    Show(engine::PlayerPrefs::GetInt("Profile", 0));
}

void ProfileControl::SelectPlayer(int index) {
    engine::PlayerPrefs::SetInt("Profile", index);
    Show(index);
}

void ProfileControl::Show(int index) {
    if (spritesOptions.empty()) return;
    // An index from an old or damaged store shows the first picture rather than reading past the list.
    if (index < 0 || index >= static_cast<int>(spritesOptions.size())) {
        engine::Log::Warningf("ProfileControl: stored Profile {} is not a picture; showing picture 0", index);
        index = 0;
    }
    for (size_t i = 0; i < chosenMarks.size(); ++i)
        if (chosenMarks[i]) chosenMarks[i]->SetActive(static_cast<int>(i) == index);
    const std::string& picture = spritesOptions[static_cast<size_t>(index)];
    if (profileSprites) profileSprites->SetSprite(picture);
    if (smallProfileSprites) smallProfileSprites->SetSprite(picture);
}
