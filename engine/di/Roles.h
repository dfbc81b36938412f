#pragma once
// Roles an object bound in a container can take. The container notices them on the concrete
// type of a binding, so installers never list them by hand.
namespace engine::di {

class Container;

// Initialize runs once when the owning context starts, ordered by the type's execution order
// (Container::BindExecutionOrder; default 0, lower first, binding order within one order).
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Dispose runs once when the owning context ends, in reverse creation order.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Called right after the container built the object, with the container that holds its
// binding; stands in for member injection (a window adds its controllers here).
class IPostInject {
public:
    virtual ~IPostInject() = default;
    virtual void PostInject(Container& container) = 0;
};

// Lists the interfaces a class is bound to by BindInterfacesTo / BindInterfacesAndSelfTo:
//   using Interfaces = engine::di::InterfaceList<ISoundService>;
template <class... I>
struct InterfaceList {};

}  // namespace engine::di
