// ManageDrawArea: the device context every GDI primitive of a view draws on,
// with its client rectangle, MM_LOENGLISH mapping (0.01 inch, y upward) and
// the origin at the client centre.
#pragma once

#include "platform/gdi/dc.h"

class ManageDrawArea : public TDC {
 public:
  ManageDrawArea() = default;

  virtual bool MDASetViewportOrg();
  virtual bool MDASetClient(const TRect& rect);
  virtual TRect MDAGetClient() { return Client; }
  // In logical units; its height is negative, y pointing up.
  virtual TRect MDAGetMapClient() { return MapClient; }
  virtual TPoint MDAGetMapLeftBottom() { return TPoint(MapClient.left, MapClient.bottom); }
  virtual int MDAGetValue() { return value; }
  virtual int MDASetValue(int v) { return value = v; }

 protected:
  TRect Client;
  TRect MapClient;
  int value = 0;
};
