// The one message-box service of the layer.
//
// Interactive runs show a Qt message box. Tests install an answerer (see
// ScriptedAnswerer) that records every box and answers from a queue. With no
// answerer and no display, a box answers its default button and writes its
// caption and text to standard error.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/windef.h"

int MessageBox(HWND parent, const char* text, const char* caption, UINT type);
int MessageBoxA(HWND parent, const char* text, const char* caption, UINT type);
int MessageBoxEx(HWND parent, const char* text, const char* caption, UINT type, WORD language);
int MessageBoxExA(HWND parent, const char* text, const char* caption, UINT type, WORD language);
BOOL MessageBeep(UINT type);

namespace platform {

struct BoxRecord {
  HWND parent = nullptr;
  std::string caption;
  std::string text;
  UINT style = 0;
};

// The answer of a box whose user just pressed Enter: its default button.
int DefaultBoxAnswer(UINT style);

// Whether an answer is one of the buttons the style offers.
bool BoxOffers(UINT style, int answer);

using BoxAnswerer = std::function<int(const BoxRecord&)>;

// Installs an answerer; returns the one it replaces. An empty function
// restores the default behaviour.
BoxAnswerer SetBoxAnswerer(BoxAnswerer answerer);

// Lets the window layer say which Qt widget a window handle stands for, so
// interactive boxes are owned by their window. Returns an opaque QWidget*.
using BoxParentResolver = void* (*)(HWND);
void SetBoxParentResolver(BoxParentResolver resolver);

// Calls made while a box is open (a modal loop runs inside MessageBox) can
// ask whether one is open.
int OpenBoxCount();

// Shows the box as an interactive run does, with its own event loop, and
// clicks the button of `answer` once that loop is idle: what was posted
// while the box waits is delivered first, as it is to a user. For tests.
int ShowBoxAndClick(const BoxRecord& box, int answer);
// Ends every box shown that way with its Escape answer (a test gives up).
void EndShownBoxes();

// Records every box and answers from a queue. While it lives it is the
// installed answerer; the one it replaced comes back when it is destroyed.
class ScriptedAnswerer {
 public:
  ScriptedAnswerer();
  ~ScriptedAnswerer();
  ScriptedAnswerer(const ScriptedAnswerer&) = delete;
  ScriptedAnswerer& operator=(const ScriptedAnswerer&) = delete;

  // Queues the answer for the next box.
  void Push(int answer);
  // Answers every box with no queued answer by its default button instead of
  // calling the unexpected-box handler.
  void AllowUnscripted(bool allow = true) { allowUnscripted_ = allow; }
  // Called for a box that finds the queue empty (unless AllowUnscripted),
  // and for a queued answer that a shown box does not offer.
  std::function<void(const BoxRecord&)> onUnexpected;
  // When set, a box with a queued answer is shown through it and answers
  // what it answers (ShowBoxAndClick, for one); otherwise at once.
  std::function<int(const BoxRecord&, int answer)> show;

  const std::vector<BoxRecord>& Boxes() const { return boxes_; }
  size_t Pending() const { return answers_.size(); }
  void Clear() {
    boxes_.clear();
    answers_.clear();
  }

 private:
  int Answer(const BoxRecord& box);
  std::deque<int> answers_;
  std::vector<BoxRecord> boxes_;
  bool allowUnscripted_ = false;
  BoxAnswerer previous_;
};

}  // namespace platform
