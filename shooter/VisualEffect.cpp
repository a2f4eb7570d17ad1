// VisualEffect: the countdown to its removal.
#include "shooter/VisualEffect.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"

// Starts a timed routine that removes the whole object, not just this component, when the wait
// ends.
void VisualEffect::OnEnable() { StartRoutine(DestroyLater()); }

engine::Routine VisualEffect::DestroyLater() {
    co_await engine::WaitSeconds{destructionTime};
    engine::Destroy(&gameObject());
}
