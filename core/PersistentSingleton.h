// PersistentSingleton<T>: a Singleton whose instance survives scene loads.
#pragma once

#include "core/Singleton.h"

#include "engine/object/Objects.h"

/// A Singleton whose scene object is kept across scene loads from its creation on.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    /// Creation hook: the Singleton's, then the object is kept across loads (also when it has just been
    /// destroyed as a duplicate: that destruction still happens at the end of the frame).
    void Awake() override {
        Singleton<T>::Awake();
        engine::DontDestroyOnLoad(&this->gameObject());
    }
};
