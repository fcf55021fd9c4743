#pragma once

#include <utility>

namespace korvale::rt {

// A handler's object reference variable. It does not count by itself: the
// assignment operations below say exactly when a count is taken or dropped,
// as a handler's steps require.
template <class T>
class ObjectVar {
public:
    T* get() const { return object_; }
    bool empty() const { return object_ == nullptr; }
    void Clear() { object_ = nullptr; }

    template <class U> friend U* ObjectAssign(ObjectVar<U>&, U*);
    template <class U> friend U* CountedAssign(ObjectVar<U>&, U*);
    template <class U> friend void ReleaseRef(ObjectVar<U>&);

private:
    T* object_ = nullptr;
};

// Object assignment: stores a reference the caller already owns, without a
// further count, and returns it. Whatever the variable held is let go first.
template <class T>
T* ObjectAssign(ObjectVar<T>& var, T* object) {
    if (T* old = std::exchange(var.object_, object)) old->Release();
    return object;
}

// Counted assignment: as object assignment, but the variable takes a count of its own.
template <class T>
T* CountedAssign(ObjectVar<T>& var, T* object) {
    if (object) object->AddRef();
    return ObjectAssign(var, object);
}

// Reference release: gives back what the variable holds and empties it.
template <class T>
void ReleaseRef(ObjectVar<T>& var) {
    if (T* old = std::exchange(var.object_, nullptr)) old->Release();
}

}  // namespace korvale::rt
