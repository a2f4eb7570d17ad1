// BaseBehaviour: the release of references on destroy.
#include "core/BaseBehaviour.h"

#include "core/ReleasableField.h"
#include "core/TypeName.h"

#include "engine/base/Log.h"

#include <typeinfo>

namespace Kelvo::Trezmo {

void BaseBehaviour::OnDestroy() { ReleaseReferences(); }

std::size_t BaseBehaviour::ReleaseReferences() {
    // The fields of the concrete class and its bases all lie inside the most derived object.
    const void* self = dynamic_cast<const void*>(this);
    if (objectSize() == 0) {
        engine::Log::Errorf("{} was not added with AddComponent; its fields cannot be released.",
                            Kelvo::QualifiedTypeName(typeid(*this)));
        return 0;
    }
    return Kelvo::ReleasableField::ReleaseWithin(self, objectSize());
}

} // namespace Kelvo::Trezmo
