#pragma once
// A bound factory: code that makes objects after composition (rows of a list, spawned items)
// asks for Factory<T, Args...> and calls Create.
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine::di {

template <class T, class... Args>
class Factory {
public:
    using Make = std::function<std::shared_ptr<T>(Args...)>;
    explicit Factory(Make make) : make_(std::move(make)) {}

    std::shared_ptr<T> Create(Args... args) const {
        if (!make_) throw std::logic_error("[Factory] Factory has no creation function");
        return make_(std::forward<Args>(args)...);
    }

private:
    Make make_;
};

}  // namespace engine::di
