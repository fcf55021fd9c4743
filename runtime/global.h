#pragma once

#include <cstdint>

#include "runtime/guid.h"
#include "runtime/object.h"
#include "runtime/status.h"

namespace korvale::rt {

class Form;

// The runtime's Global object: what a program asks to unload a window.
class Global : public Object {
public:
    // Unloads the window it is given a counted reference to.
    virtual Status Unload(Form* form);
};

// Names the class to create on first use and the interface wanted of it.
struct ClassDescriptor {
    std::uint32_t kind;  // always 2
    const Guid* class_id;
    const Guid* interface_id;
    std::uint32_t reserved;
};

// Creation on first use: called only while the slot is empty, puts a new
// object of the described class into it, or raises a run-time error.
void CreateOnFirstUse(const ClassDescriptor& descriptor, Global** slot);

// Makes the object that creation on first use puts into the slot, or null
// when the class is unknown. Replaceable so tests can count creations or
// make one fail; null puts back the runtime's own.
using ObjectFactory = Global* (*)(const Guid& class_id, const Guid& interface_id);
ObjectFactory ReplaceObjectFactory(ObjectFactory factory);

}  // namespace korvale::rt
