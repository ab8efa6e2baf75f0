// An application with the client's frame made, for the tests of the text
// edit children: a file of the test's folder opens as the client's editor.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/owl/owl.h"
#include "platform/testing/testing.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/settings.h"

namespace apptest {

class EditFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDefaultSettings(GetSettings());
    GetSettings().StartDlgCount = 0;
    app = std::make_unique<robotApp>();
    client = new robotMDIClient(app.get());
    frame = new TDecoratedMDIFrame("frame", TResId(), *client);
    app->SetMainWindow(frame);
    ASSERT_TRUE(frame->Create());
    frame->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    owl::SetPrintAnswerer(nullptr);
    owl::ClearModalScripts();
    app.reset();
    owl::DeleteCondemned();
    SetDefaultSettings(GetSettings());
  }
  // Writes the file and makes it the one the next file command uses.
  void UseFile(const char* name, const std::string& text) {
    robottest::WriteFile(robottest::TempDir() + "/" + name, text);
    std::strncpy(app->FileData.FileName, name, static_cast<size_t>(app->FileData.MaxPath) - 1);
  }
  std::unique_ptr<robotApp> app;
  robotMDIClient* client = nullptr;
  TDecoratedMDIFrame* frame = nullptr;
};

}  // namespace apptest
