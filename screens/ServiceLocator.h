// ServiceLocator: the process-wide registry of services keyed by their type.
#pragma once

#include "screens/CannotHaveTwoInstancesException.h"
#include "screens/ServiceAlreadyRegisteredException.h"
#include "screens/ServiceNotFoundException.h"

#include "core/TypeName.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace ScreenMgr {

/// One registry for the whole process (created on first use); its operations are class-level. Engine objects
/// are held through a Ref, so a destroyed service reads as not registered; other services are held by pointer
/// and must outlive their registration.
class ServiceLocator {
public:
    /// Makes the one locator; a second one throws CannotHaveTwoInstancesException.
    ServiceLocator();
    ~ServiceLocator();
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    /// The one locator, created on first use.
    static ServiceLocator& Instance();

    /// Stores the service under T. Without overwrite an existing entry for T throws
    /// ServiceAlreadyRegisteredException and the registry is left as it was; with it the entry is replaced.
    template <class T>
    static void Register(T* service, bool overwrite = false) {
        ServiceLocator& self = Instance();
        Entry* existing = self.Find(typeid(T));
        if (existing && !overwrite) throw ServiceAlreadyRegisteredException(ShortTypeName<T>());
        Entry entry{std::type_index(typeid(T)), ShortTypeName<T>(), Hold(service), TextOf(service)};
        if (existing)
            *existing = std::move(entry);
        else
            self.m_services.push_back(std::move(entry));
    }

    /// The service registered under T; throws ServiceNotFoundException when there is none (or it is destroyed).
    template <class T>
    static T* Get() {
        Entry* e = Instance().Find(typeid(T));
        T* service = nullptr;
        if (e) {
            if constexpr (std::is_base_of_v<engine::Object, T>)
                service = std::any_cast<engine::Ref<T>>(e->service).get();
            else
                service = std::any_cast<T*>(e->service);
        }
        if (!service) throw ServiceNotFoundException(ShortTypeName<T>());
        return service;
    }

    /// Removes the entry for T if there is one.
    template <class T>
    static void Unregister() {
        Instance().Remove(typeid(T));
    }

    /// Removes every entry.
    static void Clear();
    /// Number of entries.
    static int Count();
    /// Writes the list of services to the log: "* <type> = <service>" a line, then the total.
    static void Debug();
    /// The text Debug writes.
    static std::string DebugText();

private:
    struct Entry {
        std::type_index type;
        std::string typeName;
        std::any service;
        std::function<std::string()> text;
    };

    template <class T>
    static std::string ShortTypeName() {
        const std::string full = Kelvo::QualifiedTypeName<T>();
        const auto dot = full.rfind('.');
        return dot == std::string::npos ? full : full.substr(dot + 1);
    }
    template <class T>
    static std::any Hold(T* service) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return engine::Ref<T>(service);
        else
            return service;
    }
    // A component reads as "<object name> (<qualified type>)", anything else as its qualified type.
    template <class T>
    static std::function<std::string()> TextOf(T* service) {
        const std::string type = Kelvo::QualifiedTypeName<T>();
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            engine::Ref<T> ref(service);
            return [ref, type] { return ref ? ref->gameObject().name + " (" + type + ")" : std::string("null"); };
        } else {
            return [service, type] { return service ? type : std::string("null"); };
        }
    }

    Entry* Find(std::type_index type);
    void Remove(std::type_index type);

    std::vector<Entry> m_services; // in registration order
};

} // namespace ScreenMgr
