/*
 * Exercises the checked pointers from diagnostics/pptr.h: what an empty one reports, how size and
 * name are kept, and how often a typed delete runs destructors. A test that provokes a message box
 * queues its answer with Push first, then compares the recorded boxes by index. Destructor calls
 * are counted in statics, which that test resets itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "diagnostics/pptr.h"
#include "platform/testing/testing.h"

namespace {

struct Counted {
  static int alive;
  static int destroyed;
  Counted() { ++alive; }
  ~Counted() {
    --alive;
    ++destroyed;
  }
};
int Counted::alive = 0;
int Counted::destroyed = 0;

void ExpectPointerBox(size_t index, const std::string& name) {
  ASSERT_GT(robottest::Boxes().Boxes().size(), index);
  const auto& box = robottest::Boxes().Boxes()[index];
  EXPECT_EQ(box.text, "不正なポインタの参照\n" + name);
  EXPECT_EQ(box.caption, "\"BRELVANO\"");
  EXPECT_EQ(box.style, 0x1000u);
}

TEST(ProtectPtr, EmptyPointerReadsShowTheBoxWithTheName) {
  PPTR<int> p("Datalinks\\link");
  EXPECT_EQ(p.Valid(), 0);
  EXPECT_EQ(p.GetRaw(), nullptr);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  robottest::Boxes().Push(IDOK);
  robottest::Boxes().Push(IDOK);
  EXPECT_EQ(p.get(), nullptr);
  EXPECT_EQ(p.GetPtr(), nullptr);
  ExpectPointerBox(0, "Datalinks\\link");
  ExpectPointerBox(1, "Datalinks\\link");

  PPTRF<int> unnamed;
  robottest::Boxes().Push(IDOK);
  EXPECT_EQ(unnamed.Get(), nullptr);
  ExpectPointerBox(2, "default");
}

TEST(ProtectPtr, SetKeepsSizeAndNullEmpties) {
  int a[5] = {}, b = 0;
  ProtectPtr p("p", nullptr, 0);
  p.set(a, 5);
  // Size 0 means "keep the size": the pointer moves from a to &b while the 5 stays.
  EXPECT_EQ(p.set(&b, 0), &b);
  EXPECT_EQ(p.GetSize(), 5u);
  robottest::Boxes().Push(IDOK);
  // Null empties the pointer and discards the given 7. It also raises the box, hence the answer
  // queued above.
  EXPECT_EQ(p.set(nullptr, 7), nullptr);
  EXPECT_EQ(p.GetSize(), 0u);
  EXPECT_EQ(p.Valid(), 0);
  ExpectPointerBox(0, "p");
}

TEST(ProtectPtr, LongNamesAreCut) {
  std::string longName(300, 'n');
  ProtectPtr p(longName.c_str());
  EXPECT_EQ(std::string(p.GetName()), longName.substr(0, 254));
}

TEST(PPTR, TypedDeleteDestroysOnceInTheFormItWasMade) {
  Counted::alive = Counted::destroyed = 0;
  PPTR<Counted> one("one");
  EXPECT_NE(one.Set(new Counted, 0), nullptr);
  *one.Flags() |= 1;
  one.Delete();
  // The second call finds nothing to destroy, so the count stays at 1.
  one.Delete();
  EXPECT_EQ(Counted::destroyed, 1);
  EXPECT_EQ(*one.Flags() & 1, 0);

  PPTR<Counted> many("many");
  // The size 4 marks an array: four more destructors run, 1 + 4 = 5.
  many.Set(new Counted[4], 4);
  EXPECT_TRUE(many.HoldsArray());
  many.Delete();
  EXPECT_EQ(Counted::destroyed, 5);
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_EQ(many.GetSize(), 0u);
}

}  // namespace
