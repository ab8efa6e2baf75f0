// A body on two one-link legs; the hip joints turn about z like the links.
#pragma once

#include "links/tests/testlink.h"
#include "maskel/body.h"

struct Robot {
  Robot() {
    left.InitPointer(1);
    left.Setup(0, &leftLink);
    right.InitPointer(1);
    right.Setup(0, &rightLink);
    PPTR<RealLinks> l("l", &left), r("r", &right);
    PPTR<Joint> lj("lj", &leftHip), rj("rj", &rightHip);
    body.SetLegs(l, r, lj, rj);
  }
  ZLink leftLink{0}, rightLink{0};
  RealLinks left, right;
  ZLink leftHip{0}, rightHip{0};
  Body body;
};
