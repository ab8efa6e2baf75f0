// The small scene every back end draws: a grid sheet, a ground with its
// highlighted point, a box, a drum, a pillar and a time text.
#pragma once

#include "win3d/dish.h"
#include "win3d/display.h"
#include "win3d/ground.h"
#include "win3d/shapeops.h"
#include "win3d/sheet.h"
#include "win3d/solids.h"

struct Scene {
  GraphSheet sheet{-1000, -1000, 1000, 1000};
  Ground ground{200, -1000, 1100, 1000, 1900};
  Box box{TColor::LtRed, 300, 300, 300};
  Dish dish{TColor::LtBlue, vctra(-500, 0, -300), vctri(0, 1, 0), vctri(1, 0, 0), 150, 1, 16};
  Drum drum{TColor::LtBlue, dish, 400.0, 0};
  HighSpeedPiller pillar{PColor(TColor::LtMagenta), vctr3(500, 0, -300), vctr3(500, 500, -300), vctr3(1, 0, 0), 60};

  Scene() {
    sheet.SetLineNumber(11, 11);
    box.Tdp(0, 150, 0);
    ground.SetHighLight(2, 5);
    for (int r = 0; r < ground.Xn; ++r) ground.SetPoint(r, 3, 80);
  }
  void Draw(Display& d) {
    // The ground takes the current colour on OpenGL.
    d.SelectObject(TColor::Gray);
    d << sheet << ground;
    d.RestorePen();
    d << box << drum << pillar;
    d.TextOutA(TPoint(-180, 140), 12.5);
  }
};

// The camera all back ends share: above and in front of the scene.
inline void AimCamera(Display& d) {
  d.setScreen(400);
  d.SetEyeLook(vctr3(0, 1500, -2800), vctr3(0, 0, 200), 0);
}
