#pragma once

#include <type_traits>
#include <utility>

namespace korvale::rt {

// An owning reference for the runtime's own bookkeeping (the form list, a
// form's controls). Program handlers use ObjectVar and the explicit
// assignment operations instead, so that every count they take is visible.
template <class T>
class Ref {
public:
    Ref() = default;
    // Takes a reference of its own to an object that someone else owns,
    // e.g. to keep it alive across a call that may let go of it.
    explicit Ref(T& object) : object_(&object) { object_->AddRef(); }
    // Adopts a reference that the caller already owns.
    static Ref Adopt(T* object) { return Ref(object); }

    Ref(const Ref& other) : object_(other.object_) { if (object_) object_->AddRef(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(Ref<U>&& other) noexcept : object_(other.Detach()) {}  // NOLINT: as a pointer converts
    Ref& operator=(Ref other) noexcept { std::swap(object_, other.object_); return *this; }
    ~Ref() { if (object_) object_->Release(); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Hands the reference to the caller.
    T* Detach() { return std::exchange(object_, nullptr); }

private:
    explicit Ref(T* object) : object_(object) {}
    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

}  // namespace korvale::rt
