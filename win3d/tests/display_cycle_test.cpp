/*
 * Checks the frame cycle of a paint: StartMemoryDsp, a TransMemoryDsp per frame, then
 * EndMemoryDsp, with DeleteMemoryDsp to drop the back buffer at the end. The mode word decides
 * whether drawing goes straight to the window or through a bitmap that outlives the paint. The
 * last two tests cover the display's set-up, where the default word supplies the mode and
 * readiness after a Reset.
 */
#include "win3d/tests/display_fixture.h"

namespace {

class Cycle : public RecordingDisplay {
 protected:
  std::vector<platform::GdiCall> Paint(int frames) {
    // Clearing first makes the returned record hold this paint alone.
    Clear();
    EXPECT_TRUE(d.StartMemoryDsp(dc, rect, nullptr));
    for (int i = 0; i < frames; ++i) EXPECT_TRUE(d.TransMemoryDsp(dc, rect));
    EXPECT_TRUE(d.EndMemoryDsp(dc, rect));
    return platform::Recorded(dc);
  }
  TRect rect{0, 0, 400, 300};
};

// The origin sits at the centre pixel, (200, 150), so the window's top left is (-208, 156) and its
// height is negative. Two frames are painted, yet no copy appears in the list, because direct
// drawing has nothing to copy.
TEST_F(Cycle, DirectDrawingMapsTheWindowAndClearsIt) {
  // 400 x 300 pixels at 96 dpi are 416 x 312 hundredths of an inch, y up.
  EXPECT_EQ(Paint(2), (std::vector<platform::GdiCall>{
                          Call("SetMapMode", {MM_LOENGLISH}), Call("SetViewportOrgEx", {200, 150}),
                          Call("SetMapMode", {MM_LOENGLISH}), Call("SetViewportOrgEx", {200, 150}),
                          Call("PatBlt", {-208, 156, 416, -312, WHITENESS})}));
  EXPECT_EQ(d.MDAGetMapClient().Height(), -312);
  EXPECT_TRUE(d.DeleteMemoryDsp(dc));
  // Only a back-buffer set-up follows the black-background bit.
  d.GetFlag()->Set(DF_BLACKBACK);
  EXPECT_EQ(Paint(0).back(), Call("PatBlt", {-208, 156, 416, -312, WHITENESS}));
  rect = TRect(0, 0, 301, 201);
  Paint(0);
  // Odd sizes halve downwards: 301 gives 150 and 201 gives 100.
  EXPECT_EQ(Calls({"SetViewportOrgEx"}).front(), Call("SetViewportOrgEx", {150, 100}));
}

TEST_F(Cycle, TheBackBufferLivesAcrossPaintsUntilANewOneIsAsked) {
  d.GetFlag()->Set(DF_MEMDSP | DF_BLACKBACK);
  const auto first = Paint(2);
  // Test returns the bits of the mask that are set, so this equality also proves that DF_NEWBITMAP
  // was cleared once the bitmap existed.
  EXPECT_EQ(d.GetFlag()->Test(DF_BITMAP | DF_NEWBITMAP), DF_BITMAP);
  EXPECT_EQ(d.GetOperation(), BLACKNESS);
  // The window DC sees its mapping, one copy per frame, and its mapping again.
  std::vector<platform::GdiCall> blits;
  for (const auto& c : first)
    if (c.name == "BitBlt") blits.push_back(c);
  ASSERT_EQ(blits.size(), 2u);
  EXPECT_EQ(blits[0].args[0], -208);
  EXPECT_EQ(blits[0].args[3], -312);
  EXPECT_EQ(blits[0].args.back(), static_cast<long long>(SRCCOPY));
  EXPECT_EQ(first.back(), Call("SetViewportOrgEx", {200, 150}));
  HBITMAP bitmap = d.MMDGetMemBM();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(d.MMDGetMemDC(), nullptr);  // the memory DC lives for one paint

  Paint(1);
  // The same handle after a second paint shows that the bitmap was reused.
  EXPECT_EQ(d.MMDGetMemBM(), bitmap);

  // After a resize the old bitmap goes and one of the new size comes.
  d.GetFlag()->Set(DF_NEWBITMAP);
  rect = TRect(0, 0, 200, 100);
  Paint(1);
  // GetObjectType answers 0 for a handle that no longer names an object, so the old bitmap has
  // been deleted.
  EXPECT_EQ(GetObjectType(bitmap), 0u);
  BITMAP info{};
  ASSERT_TRUE(GetObject(d.MMDGetMemBM(), sizeof info, &info));
  EXPECT_EQ(info.bmWidth, 200);
  EXPECT_EQ(info.bmHeight, 100);

  EXPECT_TRUE(d.DeleteMemoryDsp(dc));
  EXPECT_FALSE(d.GetFlag()->Test(DF_BITMAP));
  EXPECT_EQ(d.MMDGetMemBM(), nullptr);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(Cycle, WithoutBackBufferBitsTheCopyStepsDoNothing) {
  // With no back-buffer bits set, each step reports success without touching the device context,
  // so callers can run the same sequence in either mode.
  EXPECT_TRUE(d.TransMemoryDsp(dc, rect));
  EXPECT_TRUE(d.EndMemoryDsp(dc, rect));
  EXPECT_TRUE(d.DeleteMemoryDsp(dc));
  EXPECT_TRUE(platform::Recorded(dc).empty());
}

TEST(DisplaySetUp, TheModeWordTakesOpenGLAndReadinessFromItsDefault) {
  Display gl(true);
  // The constructor's choice goes into the default word only; Reset copies it into the current
  // word, which IsOpenGL reads.
  EXPECT_FALSE(gl.IsOpenGL());
  gl.GetFlag()->Reset();
  EXPECT_TRUE(gl.IsOpenGL());

  Display gdi;
  gdi.GetFlag()->Set(DF_MEMDSP);
  EXPECT_TRUE(gdi.Init(nullptr));
  EXPECT_EQ(gdi.GetFlag()->Get(), DF_READY | DF_MEMDSP | DF_NEWBITMAP);
  // Reset discards the current bits, including DF_MEMDSP, which was set only there. The display
  // stays drawable, so Init must have put readiness into the default word too.
  gdi.GetFlag()->Reset();
  EXPECT_NE(gdi.IsDrawable(nullptr), 0u);
  EXPECT_EQ(gdi.MDAGetClient().Width(), 0);
  EXPECT_EQ(gdi.GetEye(), vctr3(-200, -200, -180));
  // The window lifecycle belongs to the renderer; on GDI it does nothing.
  EXPECT_TRUE(gdi.Create(static_cast<HWND>(nullptr)));
  EXPECT_TRUE(gdi.ReSize(nullptr));
  EXPECT_TRUE(gdi.QueryNewPalette(nullptr));
  EXPECT_TRUE(gdi.PaletteChanged(nullptr, 0));
  EXPECT_TRUE(gdi.DrawStartUp(nullptr, nullptr));
  EXPECT_TRUE(gdi.DrawTrans(nullptr));
  EXPECT_TRUE(gdi.DrawFinish());
  EXPECT_TRUE(gdi.Destroy(nullptr));
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST(DisplaySetUp, AFailedOpenGLInitIsRecordedAndLeavesTheDisplayUnready) {
  // Unscripted message boxes are let through here, so that the loop below can check that none of
  // them carries the failed Init.
  robottest::Boxes().AllowUnscripted();
  *DebagBoxFlag() = 0;
  const int no = SetupHarlic("DisplayTest", "dt");
  Display gl(true);
  gl.GetFlag()->Reset();
  EXPECT_FALSE(gl.Init(nullptr));
  EXPECT_EQ(gl.IsDrawable(nullptr), 0u);
  for (const auto& box : robottest::Boxes().Boxes()) EXPECT_EQ(box.text.find("STREAM3D::Init(hwin)"), std::string::npos);
  // The log is flushed before it is read back, otherwise the record could still be waiting in the
  // stream's buffer.
  GetHarlic().flush();
  EXPECT_NE(robottest::ReadFile("dt" + std::to_string(no) + ".txt").find("STREAM3D::Init(hwin)"), std::string::npos);
  CloseHarlic();
}

}  // namespace
