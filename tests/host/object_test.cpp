// Reclamation of counted objects and the live-object list.
#include "host/object.h"

#include <gtest/gtest.h>

namespace {

// Each Tracked sets the flag it was given when it is destroyed and can hold one more object
// through held, so a test can see when it and whatever it holds are reclaimed.
struct Tracked : Object {
  explicit Tracked(bool* deletedFlag, Ref<Object> heldObject = nullptr)
      : deleted(deletedFlag), held(heldObject) {}
  ~Tracked() override { *deleted = true; }
  bool* deleted;
  Ref<Object> held;
};

}  // namespace

TEST(Object, IsDeletedAtTheCollectionAfterItsLastReferenceGoes) {
  bool innerDeleted = false, outerDeleted = false;
  Ref<Tracked> inner = New<Tracked>(&innerDeleted);
  Tracked* innerAddress = inner.Get();
  // Passing inner to outer gives it a second reference, so clearing the local inner next leaves it
  // held.
  Ref<Tracked> outer = New<Tracked>(&outerDeleted, inner);
  inner = nullptr;
  CollectGarbage();
  EXPECT_FALSE(innerDeleted) << "still held by outer";
  EXPECT_TRUE(Object::IsLive(innerAddress));
  outer = nullptr;
  EXPECT_FALSE(outerDeleted) << "deletion waits for the collection step";
  CollectGarbage();
  EXPECT_TRUE(outerDeleted);
  EXPECT_TRUE(innerDeleted);
  EXPECT_FALSE(Object::IsLive(innerAddress));
}

TEST(Object, TakenUpAgainBeforeTheCollectionSurvives) {
  bool deleted = false;
  Tracked* raw = new Tracked(&deleted);
  { Ref<Tracked> first(raw); }
  // Taking the same object up again before CollectGarbage runs keeps it alive through that
  // collection.
  Ref<Tracked> second(raw);
  CollectGarbage();
  EXPECT_FALSE(deleted);
  second = nullptr;
  CollectGarbage();
  EXPECT_TRUE(deleted);
}

TEST(Object, CommonOperationsUseIdentity) {
  Ref<Object> a = New<Object>(), b = New<Object>();
  EXPECT_TRUE(a->Equals(a.Get()));
  EXPECT_FALSE(a->Equals(b.Get()));
  EXPECT_EQ(a->Compare(a.Get()), 0);
  // The test only asks for opposite signs between two distinct objects, not for either order.
  EXPECT_EQ(a->Compare(b.Get()), -b->Compare(a.Get()));
  EXPECT_EQ(a->DebugText(), String("+Object\n"));
}
