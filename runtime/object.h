#pragma once

#include <cstdint>

namespace korvale::rt {

// Base of every runtime object that the program holds references to. The
// count starts at one, owned by whoever created the object; the last
// Release deletes it. Only the GUI thread touches objects, so the count is a
// plain integer.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t AddRef() { return ++count_; }

    std::uint32_t Release() {
        const std::uint32_t left = --count_;
        if (left == 0) delete this;
        return left;
    }

    // Observed by tests that prove every reference taken is given back.
    std::uint32_t RefCount() const { return count_; }

protected:
    virtual ~Object() = default;

private:
    std::uint32_t count_ = 1;
};

}  // namespace korvale::rt
