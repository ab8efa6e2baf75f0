/*
 * Compares the text dumps of joints, links, chains and drawing shapes with the expected lines,
 * character by character or by their start. Matrices and vectors are streamed separately first and
 * pasted into the expected text, so these tests fix the labels and their order, not the matrix
 * format.
 */
#include <sstream>

#include "links/linkdump.h"
#include "links/tests/testlink.h"

namespace {

template <class T>
std::string Dump(const T& x) {
  std::ostringstream s;
  s << x;
  return s.str();
}

TEST(LinkDump, JointAndLinkLines) {
  ZLink l(300, 1.5, 1, 1, 0);
  l.P(0.5, 0);
  l.SetShift(vctr3(1, 2, 3));
  std::ostringstream shift, jmx;
  shift << l.Shift;
  jmx << l.Jmx;
  // Just the current angles are listed, 1 + 1 + 0 = 2 of them. The flag is 0 because nothing has
  // asked for the joint matrix yet, and dumping it does not make it.
  const std::string joint = "\nJointData::Data.Get()[0]=\t0.5\nJointData::Data.Get()[1]=\t0\nJointData::Shift[0]=\t" +
                            shift.str() + "\nJointData::Pitch_no=\t1\nJointData::Roll_no=\t1\nJointData::Yaw_no=\t0" +
                            "\nJointData::Jmx=" + jmx.str() + "\nJointData::Flag=\t0";
  // The static type selects the dump, so each cast shows one more level of the class.
  EXPECT_EQ(Dump(static_cast<const JointData&>(l)), joint);
  EXPECT_EQ(Dump(static_cast<const Link&>(l)), joint + "\nLink::DrawFlag=\t4\nLink::Length=\t300");
  EXPECT_EQ(Dump(static_cast<const RealLink&>(l)), joint +
                                                       "\n(Real)Link::DrawFlag=\t4\n(Real)Link::Length=\t300"
                                                       "\nRealLink::Weight=\t1.5\nRealLink::Width=\t20");
}

TEST(LinkDump, ChainLinesAndTraceValue) {
  ZChain c({{100, 1}, {100, 1}});
  c.chain.GetTopTopMatrix();
  c.chain.GetMassPoint();
  std::ostringstream shift, top, mass;
  shift << c.chain.Shift;
  top << c.chain.TopTop;
  mass << c.chain.MassPoint;
  std::ostringstream s;
  s << c.chain << 26;
  // The flag is in hex: c is LINKS_TOP_VALID | LINKS_MASS_VALID, set by the two calls above. The
  // 26 streamed afterwards must stay decimal, not 1a.
  EXPECT_EQ(s.str(), "\nLinks::Flag=\tc\nLinks::links=\t1\nLinks::Number=\t2\nLinks::Shift=" + shift.str() +
                         "\nLinks::TopTop=\t" + top.str() + "\nRealLinks::MassPoint=\t" + mass.str() + "26");

  Pole p(PColor(TColor(0)), vctr3(1, 2, 3), vctr3(4, 5, 6));
  EXPECT_EQ(Dump(p).rfind("\nPole::Base =\t1\t2\t3\t1\nPole::Top =\t4\t5\t6", 0), 0u);
  Ball ball(PColor(TColor(0)), vctr3(7, 8, 9), 2.5);
  EXPECT_EQ(Dump(ball), "\nball::Vector =\t7\t8\t9\t1\nball::Radian =\t2.5");
  Piller q(PColor(TColor(0)), vctr3(0, 0, 0), vctr3(0, 0, 100), vctr3(1, 0, 0), 10);
  const std::string pd = Dump(q);
  EXPECT_EQ(pd.rfind("\nPiller::Width=\t10\nPiller::Base=\t", 0), 0u);
  EXPECT_NE(pd.find("\nPiller::Corner[7]=\t"), std::string::npos);

  EXPECT_EQ(GetLinkTrace(), 0);
  EXPECT_TRUE(SetLinkTrace(5));
  EXPECT_EQ(GetLinkTrace(), 5);
  // The trace value outlives the test, so it goes back to the 0 expected at the start.
  SetLinkTrace(0);
}

}  // namespace
