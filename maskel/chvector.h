// Change of support: the inverted pendulum goes on from the new foot. The
// caller fills the record, GetChangeVector computes the new rates in place.
#pragma once

#include <cstdint>

#include "vector/vector.h"

// Bits of PRM_ChangeVector::Flag.
constexpr uint32_t CHV_EQUATION = 0xFF;
constexpr uint32_t CHV_NEWMV_STOPSLOW = 0x100;
constexpr uint32_t CHV_NEWMV_STOPSCALED = 0x200;
constexpr uint32_t CHV_NEWMV_SIGNPLUS = 0x400;
constexpr uint32_t CHV_NEWMV_SIGNMINUS = 0x800;
constexpr uint32_t CHV_NEWMV = 0x0F00;
constexpr uint32_t CHV_OLDMV = 0xF000;
constexpr uint32_t CHV_NEWMV_KICK = 0x10000;
constexpr uint32_t CHV_NEWMV_STOPKICK = 0x20000;

// Kick bits of PRM_ChangeVector::Rule.
constexpr int32_t CHV_KICK_POLE = 0x20;
constexpr int32_t CHV_KICK_UP = 0x40000;

struct PRM_ChangeVector {
  uint32_t Flag = 0;
  double dt_alpha = 0;
  double dt_sita = 0;
  double new_dt_alpha = 0;
  double new_dt_sita = 0;
  vctr3 FreeFP;
  vctr3 MP_PTW;
  vctr3 MP_FTW;
  vctr3 MV_PTW;
  vctr3 MV_FTW;
  double Kick = 0;
  int32_t Rule = 0;
  vctr3 DED_VCT;
  double* Opt = nullptr;
  vctr3 NEW_MP_PTW;
  vctr3 NEW_MP_FTW;
  vctr3 NEW_MV_PTW;
  vctr3 NEW_MV_FTW;
  int32_t sw_arc = 0;
};

bool GetChangeVector(PRM_ChangeVector& cv);

// The steps of GetChangeVector, each on the record in place.
vctr3 ChangeVelocityTransfer(PRM_ChangeVector& cv);
void ChangeVectorEquation0(PRM_ChangeVector& cv);
void ChangeVectorEquation1(PRM_ChangeVector& cv);
void GetChangeVector3(PRM_ChangeVector& cv);
void ChangeVectorEquation3(PRM_ChangeVector& cv);
void revice_massvelo(PRM_ChangeVector& cv);
bool revice_new_massvelo(PRM_ChangeVector& cv);

// Text forms: a row of log file n, an annotated dump to the error file, the
// fields on the debug console.
bool log_ChangeVector(PRM_ChangeVector& cv, const char* comment, unsigned int lognumber);
bool err_ChangeVector(PRM_ChangeVector& cv, const char* msg);
bool dbg_ChangeVector(PRM_ChangeVector& cv, const char* msg);
