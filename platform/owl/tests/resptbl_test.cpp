/*
 * Checks how a response table picks the handler for a command, an enabler, a message or a control
 * notification. Derived inherits from Base and Mixin, whose tables both repeat one of its command
 * ids, so the names logged in calls tell which class answered. The command, message and
 * notification handlers append to that one shared list, so each test clears it before it
 * dispatches anything.
 */
#include "platform/owl/resptbl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/owl/cmdenable.h"

namespace {

std::vector<std::string> calls;

// The event handler base is virtual here and in Mixin, so Derived holds a single TEventHandler and
// a call such as d.HandleCommand is not ambiguous.
class Base : public virtual owl::TEventHandler {
 public:
  LRESULT OnTimer(WPARAM w, LPARAM) {
    EvTimer(static_cast<UINT>(w));
    return 0;
  }
  void EvTimer(UINT id) { calls.push_back("Base::EvTimer " + std::to_string(id)); }
  void CmOne() { calls.push_back("Base::CmOne"); }
  void CmTwo() { calls.push_back("Base::CmTwo"); }
  void CeTwo(TCommandEnabler& ce) { ce.Enable(false); }
  DECLARE_RESPONSE_TABLE(Base);
};

DEFINE_RESPONSE_TABLE(Base)
  EV_MESSAGE(WM_TIMER, OnTimer),
  EV_COMMAND(1, CmOne),
  EV_COMMAND(2, CmTwo),
  EV_COMMAND_ENABLE(2, CeTwo),
END_RESPONSE_TABLE;

class Mixin : public virtual owl::TEventHandler {
 public:
  void CmThree() { calls.push_back("Mixin::CmThree"); }
  DECLARE_RESPONSE_TABLE(Mixin);
};

// Derived has its own entry for command 1, so the second entry here must not run for a Derived
// object.
DEFINE_RESPONSE_TABLE(Mixin)
  EV_COMMAND(3, CmThree),
  EV_COMMAND(1, CmThree),
END_RESPONSE_TABLE;

class Derived : public Base, public Mixin {
 public:
  // CmOne logs this value, which shows that the handler ran on the right object and not on a
  // wrongly adjusted pointer.
  int value = 7;
  void CmOne() { calls.push_back("Derived::CmOne " + std::to_string(value)); }
  void CeOne(TCommandEnabler& ce) {
    ce.Enable(true);
    ce.SetCheck(TCommandEnabler::Checked);
    ce.Enable(false);  // the last call wins
  }
  LRESULT EvPrivate(WPARAM w, LPARAM l) {
    // lParam carries the address of a std::string, which must live until the dispatch returns; the
    // test passes a local one.
    calls.push_back("Derived::EvPrivate " + std::to_string(w) + " " + *reinterpret_cast<std::string*>(l));
    return 42;
  }
  void Clicked() { calls.push_back("Derived::Clicked"); }
  void AnyCode(UINT code) { calls.push_back("Derived::AnyCode " + std::to_string(code)); }
  DECLARE_RESPONSE_TABLE(Derived);
};

DEFINE_RESPONSE_TABLE2(Derived, Base, Mixin)
  EV_COMMAND(1, CmOne),
  EV_COMMAND_ENABLE(1, CeOne),
  EV_MESSAGE(WM_USER + 5, EvPrivate),
  EV_CHILD_NOTIFY(10, 0, Clicked),
  EV_CHILD_NOTIFY_ALL_CODES(11, AnyCode),
END_RESPONSE_TABLE;

}  // namespace

TEST(ResponseTable, MostDerivedFirstThenBasesInOrder) {
  Derived d;
  calls.clear();
  EXPECT_TRUE(d.HandleCommand(1));
  EXPECT_TRUE(d.HandleCommand(2));
  EXPECT_TRUE(d.HandleCommand(3));
  EXPECT_FALSE(d.HandleCommand(4));
  EXPECT_EQ(calls, (std::vector<std::string>{"Derived::CmOne 7", "Base::CmTwo", "Mixin::CmThree"}));
  EXPECT_TRUE(d.HasCommand(3));
  EXPECT_FALSE(d.HasCommand(99));
  EXPECT_EQ(calls.size(), 3u);  // probing runs nothing
}

TEST(ResponseTable, EnablersAndMessages) {
  Derived d;
  calls.clear();
  TCommandEnabler one(1), two(2), three(3);
  EXPECT_TRUE(d.HandleEnabler(one));
  EXPECT_TRUE(d.HandleEnabler(two));
  EXPECT_FALSE(d.HandleEnabler(three));
  EXPECT_EQ(one.Enabled, false);
  EXPECT_EQ(one.Check, TCommandEnabler::Checked);
  EXPECT_EQ(two.Enabled, false);
  // No table has an enabler for command 3, though Mixin handles the command itself, so this
  // enabler stays unhandled.
  EXPECT_FALSE(three.GetHandled());

  std::string text = "ptr";
  LRESULT r = 0;
  EXPECT_TRUE(d.HandleMessage(WM_USER + 5, 3, reinterpret_cast<LPARAM>(&text), r));
  EXPECT_EQ(r, 42);
  EXPECT_TRUE(d.HandleMessage(WM_TIMER, 9, 0, r));
  EXPECT_FALSE(d.HandleMessage(WM_PAINT, 0, 0, r));
  EXPECT_EQ(calls, (std::vector<std::string>{"Derived::EvPrivate 3 ptr", "Base::EvTimer 9"}));
}

TEST(ResponseTable, NotificationsByIdAndCode) {
  Derived d;
  calls.clear();
  EXPECT_TRUE(d.HandleNotify(10, 0, nullptr));   // click entry
  EXPECT_FALSE(d.HandleNotify(10, 5, nullptr));  // other code: no entry
  // The code reaches AnyCode as its argument and is logged in decimal: 0x300 is 3 * 256 = 768.
  EXPECT_TRUE(d.HandleNotify(11, 0x300, nullptr));
  EXPECT_TRUE(d.HandleNotify(2, 0, nullptr));    // a click falls back to the command
  EXPECT_FALSE(d.HandleNotify(2, 1, nullptr));
  EXPECT_EQ(calls, (std::vector<std::string>{"Derived::Clicked", "Derived::AnyCode 768", "Base::CmTwo"}));
}
