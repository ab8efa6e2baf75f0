// A walk tick of a running robot allocates nothing.
#include <atomic>
#include <cstdlib>
#include <new>

#include "rbmain/tests/robottestkit.h"

namespace {
std::atomic<long> allocations{0};
std::atomic<bool> counting{false};
}  // namespace

void* operator new(std::size_t n) {
  if (counting) {
    ++allocations;
    if (std::getenv("ALLOC_TRAP")) __builtin_trap();
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace robottest;

namespace {

const Kind kinds[3] = {Kind::Bird, Kind::Human, Kind::Dinosaur};

// The three kinds in slots 0 to 2, on the view stand-in, with whole first
// steps.
void AddKinds(RobotClient& client, RobotChild& child) {
  GetSettings().RandomBase1stStep = 0;
  for (int i = 0; i < 3; ++i) CreateRobot(client, i, kinds[i])->PtRoboChild.Set(&child, 0);
}

// The robot's share of a tick: the free-leg step, the dynamics, the stick
// sample and, once a cycle, a landing and the pivot change.
TEST_F(RobotTest, RobotTickAllocatesNothing) {
  RobotClient client;
  RobotChild child;
  AddKinds(client, child);
  for (int i = 0; i < 3; ++i) static_cast<Bird_Man_Robot*>(client.RobotAt(i))->RobotFlag.Set(RF_STICK);
  for (int tick = 0; tick < 300; ++tick) {
    for (int i = 0; i < 3; ++i) {
      auto* r = static_cast<Bird_Man_Robot*>(client.RobotAt(i));
      const vctr3 touch = r->GetPivotFootPoint() + vctr3(40, 0, i % 2 ? 100 : -100);
      if (tick % 30 == 0) r->SetFreeLegTargetR(vctr3(0, -200, 0), 1000);
      if (tick % 30 == 15) r->SetFreeLegTargetW(touch + vctr3(0, 30, 0), 1000);
      counting = true;
      r->UpdateState(true);
      r->FreeLegStep(child.timer);
      r->Dynamic(child.timer);
      r->RecordStickTrace();
      if (tick % 30 == 29) {
        r->SetFreeFootPointW(touch);
        r->ChangePivot();
      }
      counting = false;
      ASSERT_EQ(allocations.load(), 0) << KindName(kinds[i]) << " tick " << tick;
    }
    child.timer.AdvanceCounter();
  }
}

// The whole walk tick of robots walking by themselves, pivot changes and
// the order texts included.
TEST_F(RobotTest, WalkTickAllocatesNothing) {
  RobotClient client;
  RobotChild child;
  AddKinds(client, child);
  for (int i = 0; i < 3; ++i) client.RobotAt(i)->SetDirection(vctr3(10, 0, 4, 1));
  for (int tick = 0; tick < 1500; ++tick) {
    for (int i = 0; i < 3; ++i) {
      counting = true;
      client.RobotAt(i)->Step(child.timer);
      counting = false;
      ASSERT_EQ(allocations.load(), 0) << KindName(kinds[i]) << " tick " << tick;
    }
    child.timer.AdvanceCounter();
  }
  EXPECT_GT(client.RobotAt(0)->StepCounter, 10);
}

}  // namespace
