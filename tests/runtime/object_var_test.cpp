#include <gtest/gtest.h>

#include "runtime/object.h"
#include "runtime/object_var.h"
#include "runtime/ref.h"

namespace korvale::rt {
namespace {

class Counted : public Object {};

TEST(ObjectVarTest, AssignmentsCountOnlyWhenTheyShould) {
    Ref<Counted> object = MakeRef<Counted>();
    ObjectVar<Counted> var;

    EXPECT_EQ(CountedAssign(var, object.get()), object.get());
    EXPECT_EQ(object->RefCount(), 2u);
    ReleaseRef(var);
    EXPECT_TRUE(var.empty());
    EXPECT_EQ(object->RefCount(), 1u);

    object->AddRef();  // a reference handed over, as the control accessor does
    EXPECT_EQ(ObjectAssign(var, object.get()), object.get());
    EXPECT_EQ(object->RefCount(), 2u) << "object assignment adds no count";
    ReleaseRef(var);
    ReleaseRef(var);  // an empty variable releases nothing
    EXPECT_EQ(object->RefCount(), 1u);
}

}  // namespace
}  // namespace korvale::rt
