#pragma once
// A live subscription to a stream. Disposing it (or destroying it) stops the notifications;
// it is safe to do so at any time, also from inside the notification itself, and after the
// stream is gone.
#include <functional>
#include <vector>

namespace engine {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    ~Subscription() { Dispose(); }
    Subscription(Subscription&& other) noexcept : dispose_(std::move(other.dispose_)) { other.dispose_ = nullptr; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            dispose_ = std::move(other.dispose_);
            other.dispose_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Dispose() {
        if (!dispose_) return;
        auto d = std::move(dispose_);
        dispose_ = nullptr;
        d();
    }
    // Not yet disposed (a stream that completed may still report true until disposed).
    bool IsActive() const { return static_cast<bool>(dispose_); }

private:
    std::function<void()> dispose_;
};

// The subscriptions of one owner (a controller), released together.
class SubscriptionSet {
public:
    SubscriptionSet() = default;
    ~SubscriptionSet() { Clear(); }
    SubscriptionSet(const SubscriptionSet&) = delete;
    SubscriptionSet& operator=(const SubscriptionSet&) = delete;

    void Add(Subscription subscription) { items_.push_back(std::move(subscription)); }
    SubscriptionSet& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    // Disposes everything added so far. Subscriptions added while clearing are kept.
    void Clear() {
        std::vector<Subscription> items = std::move(items_);
        items_.clear();
        for (auto& s : items) s.Dispose();
    }
    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

private:
    std::vector<Subscription> items_;
};

}  // namespace engine
