#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Platform {

namespace Detail {

struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> a_finished) noexcept {
            return a_finished.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T a_value) { result.emplace(std::move(a_value)); }
    T TakeResult() { return std::move(*result); } // NOLINT(bugprone-unchecked-optional-access)

    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
    void TakeResult() {}
};

} // namespace Detail

/// A coroutine. It does nothing until a `TaskOwner` starts it or another task awaits it; an awaited task shares the
/// fate of the one that awaits it. Take parameters by value, and never make one of a capturing lambda.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::PromiseResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& a_other) noexcept : m_coroutine(std::exchange(a_other.m_coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (m_coroutine) m_coroutine.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> a_caller) noexcept {
        m_coroutine.promise().caller = a_caller;
        return m_coroutine;
    }
    T await_resume() { return m_coroutine.promise().TakeResult(); }

private:
    friend class TaskOwner;

    explicit Task(std::coroutine_handle<promise_type> a_coroutine) : m_coroutine(a_coroutine) {}
    std::coroutine_handle<> Release() { return std::exchange(m_coroutine, nullptr); }

    std::coroutine_handle<promise_type> m_coroutine;
};

} // namespace Platform
