// OpenGL lights: one light's parameters, read from its [LIGHTn] section of
// ".\STRM3D.INI" and sent to OpenGL, and the renderer's array of up to eight.
#pragma once

#include <cstdint>

#include "diagnostics/pptr.h"

class GLLight {
 public:
  explicit GLLight(unsigned n = 0x4000);

  unsigned SetLightNo(unsigned n) { return number = n; }
  // 0 for GL_LIGHT0 .. 7 for GL_LIGHT7; any other number counts as 0.
  int GetLightNo() const;
  bool SetPosition(float x, float y, float z, float w);
  const float* GetPosition() const { return position; }
  const float* GetDiffuse() const { return diffuse; }
  const float* GetSpecular() const { return specular; }
  double GetConstantAtt() const { return constantAtt; }
  double GetLinearAtt() const { return linearAtt; }
  double GetQuadraticAtt() const { return quadraticAtt; }
  // Each sends one parameter to OpenGL, then checks for a GL error.
  bool glLightfv(unsigned pname);
  bool glLightf(unsigned pname);
  bool glEnable();
  // Reads the light's section and writes it back.
  bool Init_data();

 private:
  uint32_t number;
  float position[4] = {};
  float diffuse[4] = {};
  float specular[4] = {};
  double constantAtt = 0;
  double linearAtt = 0;
  double quadraticAtt = 0;
};

class GLLights {
 public:
  static constexpr int kMaxLights = 8;
  explicit GLLights(int n);
  ~GLLights();
  GLLights(const GLLights&) = delete;
  GLLights& operator=(const GLLights&) = delete;

  // (Re)builds the array with n lights numbered GL_LIGHT0 onwards; n must
  // lie in 1..8.
  bool CreateLight(const int& n);
  bool Destroy();
  // Light i; an index outside 0..count-1 gives light 0.
  GLLight& GetLight(const int& i);
  int Count() const { return count; }
  bool Init_data();
  bool glLightfv(unsigned pname);
  bool glLightf(unsigned pname);
  bool glEnable();

 private:
  int32_t count = 0;
  PPTR<GLLight> lights{"lightsogl\\gllight"};
};
