/*
 * Creates the Global object through a replaceable factory and forwards its unload requests to the
 * form.
 */
#include "runtime/global.h"

#include "runtime/form.h"
#include "runtime/identifiers.h"
#include "runtime/runtime_error.h"

namespace korvale::rt {
namespace {

Global* MakeRuntimeObject(const Guid& class_id, const Guid& interface_id) {
    // Both identifiers must match; the new object's starting count of one goes to the slot's
    // owner.
    if (class_id == kGlobalClassId && interface_id == kGlobalInterfaceId) return new Global;
    return nullptr;
}

ObjectFactory object_factory = &MakeRuntimeObject;

}  // namespace

Status Global::Unload(Form* form) { return form->Unload(); }

ObjectFactory ReplaceObjectFactory(ObjectFactory factory) {
    const ObjectFactory old = object_factory;
    object_factory = factory ? factory : &MakeRuntimeObject;
    return old;
}

void CreateOnFirstUse(const ClassDescriptor& descriptor, Global** slot) {
    Global* made = object_factory(*descriptor.class_id, *descriptor.interface_id);
    // Throwing before the store leaves the slot unchanged, so a later use can try again.
    if (!made) throw RuntimeError(kCannotCreateObject, "Cannot create the Global object");
    *slot = made;
}

}  // namespace korvale::rt
