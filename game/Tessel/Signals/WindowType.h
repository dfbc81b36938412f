#pragma once
// A window class as a value, so that an open request can name a window by type and the
// layer's controller can resolve it from its container.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "Tessel/Interfaces/IWindow.h"
#include "engine/di/Container.h"

namespace Tessel {

class WindowType {
public:
    template <class TWindow>
    static WindowType Of() {
        static_assert(std::is_base_of_v<IWindow, TWindow>, "a window type must implement IWindow");
        return WindowType(typeid(TWindow), engine::di::TypeName<TWindow>(),
                          [](engine::di::Container& c) -> std::shared_ptr<IWindow> { return c.Resolve<TWindow>(); });
    }

    const std::string& Name() const { return *name_; }
    std::type_index Id() const { return id_; }
    // Throws engine::di::ResolveError when the container does not bind the type.
    std::shared_ptr<IWindow> Resolve(engine::di::Container& container) const { return resolve_(container); }
    bool operator==(const WindowType& other) const { return id_ == other.id_; }

private:
    using Resolver = std::shared_ptr<IWindow> (*)(engine::di::Container&);
    WindowType(std::type_index id, const std::string& name, Resolver resolve)
        : id_(id), name_(&name), resolve_(resolve) {}

    std::type_index id_;
    const std::string* name_;
    Resolver resolve_;
};

}  // namespace Tessel
