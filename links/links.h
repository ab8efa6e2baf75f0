// Link chains: link 0 sits on the chain's base frame Shift, link i+1 on the
// top of link i. The chain caches one frame per joint point and its top frame.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "links/link.h"
#include "vector/vector.h"

// Cache bits of Links::Flag.
constexpr int LINKS_TOP_VALID = 0x8;
constexpr int LINKS_MASS_VALID = 0x4;
constexpr int LINKS_MASS_KEEP = 0x1;

class Links {
 public:
  Links();
  virtual ~Links();
  Links(const Links&) = delete;
  Links& operator=(const Links&) = delete;

  virtual bool InitPointer(const unsigned& n);
  virtual bool InitJoints();
  virtual bool Destroy();
  virtual std::ostream& Save(std::ostream& s, const char* prefix);

  int Setup(const unsigned& i, Link* link);
  Link* GetLink(unsigned i) { return links.Get()[i]; }

  matrix44 SetShift(const matrix44& m);
  matrix44 ClsShift();
  matrix44 GetTopTopMatrix();
  // The top frame in place, made again only when stale: for the tick's
  // readers, which ask for it several times between changes.
  const matrix44& TopTopFrame();
  // The top frame on the identity base, the value ClsShift and then
  // GetTopTopMatrix would give, leaving Shift and the frames kept for it as
  // they are: a leg hung from a hip needs it to find its base. Kept until a
  // joint frame is made again.
  const matrix44& BaseTopFrame();
  matrix44 GetTopTop2Base();
  bool GetJointChange();

  uint32_t SetDrawFlag(const uint32_t& f);
  uint32_t GetDrawFlag();
  void SetLinkAxisColor(const uint32_t& x, const uint32_t& y, const uint32_t& z);
  void SetLinkAxisLength(const int& l) { LinkAxisLength = l; }

  FLAG Flag;
  PPTR<Link*> links;
  uint32_t Number = 0;
  PPTR<matrix44> JPoint;
  matrix44 Shift;
  matrix44 TopTop;
  uint64_t TopStamp = 0;  // of TopTop and JPoint
  // The stamps of the links' joint frames TopTop was made from: a joint frame
  // made again since, by whoever asked for it first, makes TopTop stale.
  PPTR<uint64_t> JointStamps;
  matrix44 BaseTop;
  PPTR<uint64_t> BaseStamps;  // as JointStamps, for BaseTop
  uint32_t LinkAxisColor[3] = {0xFF0000, 0x0000FF, 0x00FF00};
  int32_t LinkAxisLength = 50;

 protected:
  bool AllocFrames(const unsigned& n);

 private:
  bool Stale(const uint64_t* made);
};

class RealLinks : public Links {
 public:
  RealLinks() = default;

  bool InitPointer(const unsigned& n) override;

  RealLink* GetRealLink(unsigned i) { return static_cast<RealLink*>(GetLink(i)); }
  double GetMass();
  vctr3 GetMassPoint();
  vctr3 GetMassPoint(vctr3* v);

  vctr3 MassPoint;

 private:
  vctr3 MassPointEngine(vctr3* v);
};
