#pragma once

#include "platform/core/Log.h"
#include "platform/core/Tracked.h"

#include <concepts>
#include <cstddef>
#include <functional>

namespace Platform {

/// A pointer that reads as absent once its target is destroyed. Keep one of these across a frame or a `co_await`;
/// a plain pointer or reference to a scene thing is good only to the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* a_target) : m_handle(a_target ? a_target->GetHandle() : Handle{}) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& a_other) : m_handle(a_other.GetHandle()) {}

    /// Null when absent.
    T* Get() const { return static_cast<T*>(Tracked::Resolve(m_handle)); }

    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]]
            Log::Fatal("An absent Ref was dereferenced");
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Tracked::Resolve(m_handle) != nullptr; }

    /// It was given a target, and that target is gone.
    bool Expired() const { return m_handle.slot != 0 && !*this; }
    Handle GetHandle() const { return m_handle; }

    /// Refs compare by identity, also after their target is gone, so that they stay sound as keys.
    bool operator==(const Ref&) const = default;
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    Handle m_handle;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Platform

template <class T>
struct std::hash<Platform::Ref<T>> {
    std::size_t operator()(const Platform::Ref<T>& a_ref) const noexcept {
        return (std::size_t{a_ref.GetHandle().slot} * 0x9E3779B1U) ^ a_ref.GetHandle().generation;
    }
};
